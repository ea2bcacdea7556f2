#pragma once
// Where the shell meets subsystems that are wired in from outside: the document store's
// lifecycle, the cloud synchronisation, the spell checker, the report editor with its report
// list and calendar, and the dialogs the enlarged grid opens. main fills the hooks before it
// builds the main window; an empty hook means the subsystem is not there, and the commands
// that need it stay disabled.
#include <QString>

#include <functional>

class KAVCloudSync;
class KAVDocument;
class KAVDocumentLifecycle;
class KAVMainWindow;
class KAVReportEditorPort;
class QWidget;

// What the time-recording dialog of a workforce row gives back when it was confirmed.
struct KAVTimeRecordingResult {
    int personCount = 0;
    // Every row of the time recording gave valid hours.
    bool hasValidTotal = false;
    double totalHours = 0.0;
    QString personType;
};

struct KAVShellHooks {
    // An adapter over the window's document (owned by the window).
    std::function<KAVDocumentLifecycle *(KAVDocument *document)> documentLifecycle;
    // The synchronisation (owned by the window); without it nothing is synchronised.
    std::function<KAVCloudSync *()> cloudSync;
    // Before the update check: the word-list folder, the spell checker and its dialog position.
    std::function<void()> setUpSpellChecker;
    // After the main window is shown: the warning about a missing or failed dictionary.
    std::function<void()> reportSpellCheckerProblems;
    // A spell checker exists and is switched on.
    std::function<bool()> spellCheckerActive;

    // The contents of the report-list and report-calendar docks, built with the dock as parent.
    // The window connects them by their signals' and slots' names; without them the docks
    // stay empty.
    std::function<QWidget *(QWidget *parent)> createEntryListWidget;
    std::function<QWidget *(QWidget *parent)> createEntryDateWidget;
    // The report editor's commands on the report shown (not owned; lives as long as the
    // window). Without it the report commands of the list and the calendar stay disabled.
    std::function<KAVReportEditorPort *(KAVMainWindow *window)> reportEditor;
    // The time-recording dialog of a workforce row, run modally; true when it was confirmed,
    // with its results.
    std::function<bool(QWidget *parent, KAVDocument *document, int workforceId, int entryId,
                       KAVTimeRecordingResult *result)>
        runTimeRecording;
    // The photo manager of a photo category (1 to 5) for a report, run modally under a title.
    std::function<void(QWidget *parent, KAVDocument *document, int category, int entryId, const QString &title)>
        runPhotoManager;
};

KAVShellHooks &kavShellHooks();
