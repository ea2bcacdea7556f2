#pragma once
// The main window over the real document store, as kavdesk builds it: the adapter handed over
// by the document service; a test may set up more (a cloud sync, other services) before it is
// built.
#include "fakeservices.h"
#include "kavdocument.h"
#include "kavdocumentadapter.h"
#include "kavmainwindow.h"

#include <QTest>
#include <QToolBar>

#include <functional>
#include <memory>

namespace shelltest {

struct RealWindow {
    ovxtest::FakeDocuments documents;
    std::unique_ptr<KAVMainWindow> window;
    explicit RealWindow(const std::function<void(ovxtest::FakeDocuments &)> &setUp = {})
    {
        documents.onCreateLifecycle = [](KAVDocument *document) -> KAVDocumentLifecycle * {
            return new KAVDocumentAdapter(document, qobject_cast<KAVMainWindow *>(document->parent()));
        };
        if (setUp)
            setUp(documents);
        window = std::make_unique<KAVMainWindow>();
    }
    ~RealWindow()
    {
        window->closeDocument(false);
        window.reset();
        kavServices() = KAVServices();
    }
    KAVMainWindow *operator->() const { return window.get(); }
    // Shows the window and returns its tool bar's button "Neu" once it is on screen; null when
    // the window does not come up.
    QWidget *showWithNewButton()
    {
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return nullptr;
        QWidget *button = window->form().mainToolBar->widgetForAction(window->form().actionFileNew);
        return button && button->isVisible() ? button : nullptr;
    }
};

} // namespace shelltest
