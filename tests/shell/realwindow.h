#pragma once
// The main window over the real document store, as kavdesk builds it: the adapter installed
// through the shell hook; further hooks (printout, cloud) may be set before it is built.
#include "kavdocument.h"
#include "kavdocumentadapter.h"
#include "kavmainwindow.h"
#include "kavshellhooks.h"

#include <functional>
#include <memory>

namespace shelltest {

struct RealWindow {
    std::unique_ptr<KAVMainWindow> window;
    explicit RealWindow(const std::function<void(KAVShellHooks &)> &moreHooks = {})
    {
        KAVShellHooks &hooks = kavShellHooks();
        hooks.documentLifecycle = [](KAVDocument *document) -> KAVDocumentLifecycle * {
            return new KAVDocumentAdapter(document, qobject_cast<KAVMainWindow *>(document->parent()));
        };
        if (moreHooks)
            moreHooks(hooks);
        window = std::make_unique<KAVMainWindow>();
    }
    ~RealWindow()
    {
        window->closeDocument(false);
        window.reset();
        kavShellHooks() = KAVShellHooks();
    }
    KAVMainWindow *operator->() const { return window.get(); }
};

} // namespace shelltest
