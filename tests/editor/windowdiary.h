#pragma once
// A main window as main builds it (report editor, report list and calendar), with a diary made
// by code opened into the window's document. Report ids start at 1.
#include "diaryfixture.h"

#include <functional>
#include <memory>

class KAVDocument;
class KAVEntryWidget;
class KAVMainWindow;
class QAction;

namespace editortest {

class WindowDiary
{
public:
    explicit WindowDiary(const std::function<void(ovxtest::DiaryFixture &)> &fill);
    ~WindowDiary();
    bool isValid() const;
    QAction *action(const char *name) const;

    ovxtest::DiaryFixture diary;
    std::unique_ptr<KAVMainWindow> window;
    KAVEntryWidget *form = nullptr;
    KAVDocument *doc = nullptr;
    bool opened = false;
};

} // namespace editortest
