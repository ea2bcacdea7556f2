// The main window's docks and view commands, the report list's commands on the report editor,
// the calendar's jump and the script-error box.
#include "actionnamed.h"
#include "fakereporteditor.h"
#include "kavmainwindow.h"
#include "kavreportcommands.h"
#include "kavresources.h"
#include "fakeservices.h"
#include "ovxtest.h"
#include "recordedboxes.h"
#include "shellfakes.h"

#include <QAbstractButton>
#include <QAction>
#include <QDockWidget>
#include <QMenu>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>

using namespace shelltest;

namespace {
// The settings keys under which the main window keeps whether the two docks are shown. They are
// repeated here as text, so a renamed key has to be changed here as well.
const QString ListKey = QStringLiteral("MainWindow/showDockWidgetEntryList");
const QString DateKey = QStringLiteral("MainWindow/showDockWidgetEntryDate");
const QString ListHintTitle = QStringLiteral("Bautagesberichte wieder einschalten");
const QString DateHintTitle = QStringLiteral("Bauberichts-Kalender wieder einschalten");

// A shown window over a fake diary, with or without a report editor.
struct Window {
    // Handed to the window by the onCreateLifecycle callback below; nothing in this struct deletes
    // it. Tests set its "valid" flag to play an open or a missing document.
    FakeLifecycle *doc = new FakeLifecycle;
    // Declared before the window, so it is destroyed after it and the port given to the window
    // stays valid for the window's whole life.
    ovxtest::FakeReportEditor editor;
    std::unique_ptr<KAVMainWindow> window;

    // The two service fakes are locals and end with this constructor, so the window has to take
    // its document and its editor while it is being built. Without an editor the port is left
    // unset, which is the case "no report editor" in calendarJump.
    explicit Window(bool withEditor = true)
    {
        ovxtest::FakeDocuments documents;
        documents.onCreateLifecycle = [this](KAVDocument *) { return doc; };
        ovxtest::FakeReportEditorService editorService;
        if (withEditor)
            editorService.port = &editor;
        window = std::make_unique<KAVMainWindow>();
        // Empties the service table once the window is built, so nothing later in the test reaches
        // the local fakes through it.
        kavServices() = KAVServices();
        window->show();
    }
    // Returns null for an unknown object name, and the tests use the result unchecked.
    QDockWidget *dock(const char *name) const { return window->findChild<QDockWidget *>(QString::fromLatin1(name)); }
    QDockWidget *list() const { return dock("dockWidgetEntryList"); }
    QDockWidget *calendar() const { return dock("dockWidgetEntryDate"); }
    QAction *action(const char *name) const { return ovxtest::actionNamed(window->form().actions(), name); }
    // Calls a slot of the window by its name through the meta-object. A renamed slot or a changed
    // signature still compiles and shows up as a false return, so callers wrap this in QVERIFY.
    bool invoke(const char *slot, QGenericArgument argument = QGenericArgument())
    {
        return QMetaObject::invokeMethod(window.get(), slot, argument);
    }
};

// This is the object name Qt itself gives the close button in a dock's title bar. Clicking it
// takes the user's path, which calling close() on the dock would bypass.
QAbstractButton *closeButton(QDockWidget *dock)
{
    return dock->findChild<QAbstractButton *>(QStringLiteral("qt_dockwidget_closebutton"));
}

// An absent key counts as shown, so a false result proves that the window really wrote false.
bool stored(const QString &key)
{
    return QSettings().value(key, true).toBool();
}
} // namespace

class TestDocks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { kavInitResources(); }
    // Clears both kinds of state that outlive a test function, the settings and the global service
    // table.
    void init()
    {
        ovxtest::clearSettings();
        kavServices() = KAVServices();
    }

    void viewTogglesAreAvailable()
    {
        Window w;
        for (const char *name : {"actionViewToolbar", "actionViewStatusbar", "actionViewEntryList",
                                 "actionEntrySearchByDate"}) {
            // A command has to be in the window's list and its action enabled; the name is passed
            // along so that a failure tells which of the four it was.
            QVERIFY2(KAVMainWindow::availableCommands().contains(QString::fromLatin1(name)), name);
            QVERIFY2(w.action(name)->isEnabled(), name);
            QVERIFY(!w.action(name)->isCheckable());
        }
        // The photo album needs the script environment.
        QVERIFY(!w.action("actionViewPhotoAlbum")->isEnabled());
        QVERIFY(!w.action("actionUploadPhotoAlbum")->isEnabled());
    }

    // An invalid QVariant leaves the key unset, as on a first start. The rows store no value but
    // false, and the test relies on this when it works out the expected visibility.
    void storedSettingsCloseTheDocksAtStart_data()
    {
        QTest::addColumn<QVariant>("list");
        QTest::addColumn<QVariant>("calendar");
        QTest::newRow("first start") << QVariant() << QVariant();
        QTest::newRow("list off") << QVariant(false) << QVariant();
        QTest::newRow("both off") << QVariant(false) << QVariant(false);
    }
    void storedSettingsCloseTheDocksAtStart()
    {
        QFETCH(QVariant, list);
        QFETCH(QVariant, calendar);
        QSettings settings;
        if (list.isValid())
            settings.setValue(ListKey, list);
        if (calendar.isValid())
            settings.setValue(DateKey, calendar);
        ovxtest::RecordedBoxes recorded;
        Window w;
        // A valid column means a stored false, hence a hidden dock. A row that stored true would
        // need a different expectation here.
        QCOMPARE(w.list()->isVisible(), !list.isValid());
        QCOMPARE(w.calendar()->isVisible(), !calendar.isValid());
        QVERIFY(!w.dock("dockWidgetPrintPreview")->isVisible());
        QVERIFY(!w.dock("dockWidgetSearch")->isVisible());
        // Docks hidden by the settings at start must not bring the hint that closing them by hand
        // brings.
        QVERIFY(recorded.asked.isEmpty());
    }

    // The search panel left open comes up hidden after a restart, its entry in the docks' menu
    // off, and the search button's first press shows it.
    void searchPanelStartsHiddenAfterRestart()
    {
        ovxtest::RecordedBoxes recorded;
        {
            Window w;
            w.action("actionSettingsSearch")->trigger();
            QVERIFY(w.dock("dockWidgetSearch")->isVisible());
            // Closing the window is what saves its state, here with the search panel open. The
            // scope then destroys the window before the second one is built.
            QVERIFY(w.window->close());
        }
        // Makes sure there is a saved state at all; otherwise the panel would be hidden below
        // merely because nothing was restored.
        QVERIFY(!QSettings().value("MainWindow/windowState").toByteArray().isEmpty());
        Window again;
        // The Window constructor has already shown the window, so it is hidden first and the state
        // is restored before the window appears, as at a program start.
        again.window->hide();
        again.window->restoreWindowSettings();
        again.window->show();
        QDockWidget *search = again.dock("dockWidgetSearch");
        QVERIFY(!search->isVisible());
        // The dock's menu entry has to agree with the hidden panel. If the two differed, the first
        // press could switch the panel off instead of showing it.
        QVERIFY(!search->toggleViewAction()->isChecked());
        again.action("actionSettingsSearch")->trigger();
        QVERIFY(search->isVisible());
        QVERIFY(search->toggleViewAction()->isChecked());
    }

    // The first dock closed by its button brings the hint; the second one does not.
    void closingHintOnce()
    {
        ovxtest::RecordedBoxes recorded;
        {
            Window w;
            // The calendar goes first here and the list goes first in toggleActions, so between
            // them both hint texts are covered.
            closeButton(w.calendar())->click();
            QVERIFY(!w.calendar()->isVisible());
            QCOMPARE(recorded.titles(), QStringList{DateHintTitle});
            QCOMPARE(recorded.texts(), QStringList{"Sie können den Bauberichts-Kalender über einen rechten Mausklick auf "
                                                "die Symbolleiste oder die Menüleiste wieder einschalten."});
            QCOMPARE(recorded.asked.first().icon, ovx::BoxIcon::Information);
            QCOMPARE(recorded.asked.first().window, w.window.get());
            QCOMPARE(recorded.asked.first().buttons, ovx::BoxButtons(ovx::BoxButton::Ok));
            closeButton(w.list())->click();
            QVERIFY(!w.list()->isVisible());
            // Still one box after the second dock is closed: the hint is given once for both docks
            // together, not once for each.
            QCOMPARE(recorded.asked.size(), 1);
            QVERIFY(!stored(ListKey));
            QVERIFY(!stored(DateKey));
        }
        // A new window reads the two keys written by the first and must start with both docks
        // hidden.
        Window again;
        QVERIFY(!again.list()->isVisible());
        QVERIFY(!again.calendar()->isVisible());
    }

    // The docks' own toggle actions, which the context menu offers, must store the state and give
    // the hint just as the close button does.
    void toggleActions()
    {
        ovxtest::RecordedBoxes recorded;
        Window w;
        w.list()->toggleViewAction()->trigger();
        QVERIFY(!w.list()->isVisible());
        QCOMPARE(recorded.titles(), QStringList{ListHintTitle});
        QCOMPARE(recorded.texts(), QStringList{"Sie können die Liste der Bautagesberichte über einen rechten Mausklick "
                                            "auf die Symbolleiste oder die Menüleiste wieder einschalten."});
        QVERIFY(!stored(ListKey));
        // Showing the dock again must write true back, or it would be hidden at the next start.
        w.list()->toggleViewAction()->trigger();
        QVERIFY(w.list()->isVisible());
        QVERIFY(stored(ListKey));
        // Hiding again after a hint was shown: no second hint.
        w.calendar()->toggleViewAction()->trigger();
        QVERIFY(!stored(DateKey));
        QCOMPARE(recorded.asked.size(), 1);
        // The window's context menu offers the docks' toggle actions and the tool bar's.
        std::unique_ptr<QMenu> menu(w.window->createPopupMenu());
        QVERIFY(menu->actions().contains(w.list()->toggleViewAction()));
        QVERIFY(menu->actions().contains(w.calendar()->toggleViewAction()));
    }

    // The view commands store the docks' state like the other ways of closing, but without a hint.
    void viewMenuToggles()
    {
        ovxtest::RecordedBoxes recorded;
        Window w;
        w.action("actionViewEntryList")->trigger();
        QVERIFY(!w.list()->isVisible());
        QVERIFY(!stored(ListKey));
        w.action("actionViewEntryList")->trigger();
        QVERIFY(w.list()->isVisible());
        QVERIFY(stored(ListKey));
        w.action("actionEntrySearchByDate")->trigger();
        QVERIFY(!w.calendar()->isVisible());
        QVERIFY(!stored(DateKey));
        // Both docks were hidden above by the commands, and no box may have come up.
        QVERIFY(recorded.asked.isEmpty());

        QToolBar *toolBar = w.window->findChild<QToolBar *>(QStringLiteral("mainToolBar"));
        w.action("actionViewToolbar")->trigger();
        // isHidden() tells whether the bar itself was hidden, whatever the state of its parent;
        // isVisible() would also depend on the window.
        QVERIFY(toolBar->isHidden());
        w.action("actionViewToolbar")->trigger();
        QVERIFY(!toolBar->isHidden());
        w.action("actionViewStatusbar")->trigger();
        QVERIFY(w.window->statusBar()->isHidden());
        w.action("actionViewStatusbar")->trigger();
        QVERIFY(!w.window->statusBar()->isHidden());
        // Unlike the docks, the tool bar must leave no entry under this key after it was switched
        // off and on.
        QVERIFY(!QSettings().contains(QStringLiteral("MainWindow/showToolBar")));
    }

    void scriptErrorBox_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("text");
        QTest::newRow("error") << "print-entries.js" << 42 << "ReferenceError: page is not defined"
                               << "Fehler in Datei print-entries.js Zeile 42!\n\nNachricht:\nReferenceError: page is "
                                  "not defined";
        // The heading "Nachricht:" and its line break stay even when nothing follows them.
        QTest::newRow("empty message") << "common.js" << 7 << "" << "Fehler in Datei common.js Zeile 7!\n\nNachricht:\n";
        // Guards against filling the text by chained arg() calls: the "%2" in the file name would
        // then be taken as a place for the line number, and the "%1" in the message could be
        // replaced as well.
        QTest::newRow("percent signs stay") << "a%2.js" << 1 << "100%1"
                                            << "Fehler in Datei a%2.js Zeile 1!\n\nNachricht:\n100%1";
    }
    void scriptErrorBox()
    {
        QFETCH(QString, file);
        QFETCH(int, line);
        QFETCH(QString, message);
        QFETCH(QString, text);
        ovxtest::RecordedBoxes recorded;
        // A bare window without the fakes is enough, since the slot is called directly.
        KAVMainWindow window;
        window.slot_scriptEnv_scriptErrorOccurred(file, line, message);
        QCOMPARE(recorded.texts(), QStringList{text});
        QCOMPARE(recorded.titles(), QStringList{"Fehler"});
        QCOMPARE(recorded.asked.first().icon, ovx::BoxIcon::Critical);
        QCOMPARE(recorded.asked.first().window, &window);
        QCOMPARE(recorded.asked.first().buttons, ovx::BoxButtons(ovx::BoxButton::Ok));
    }

    // The report list's pie commands. Copy, delete and author change: submit, go to the row,
    // select it everywhere, command.
    void pieCommands_data()
    {
        // "calls" is the exact order in which the fake editor must be called, and "selected" the
        // rows selected in it. The submit comes first so that the report shown is written before
        // another row becomes current.
        QTest::addColumn<QByteArray>("slot");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QList<int>>("selected");
        QTest::newRow("copy") << QByteArray("copyListReport")
                              << QStringList{"submit", "goto:4:-1", "copy"} << QList<int>{4};
        QTest::newRow("delete") << QByteArray("deleteListReport")
                                << QStringList{"submit", "goto:4:-1", "delete"} << QList<int>{4};
        QTest::newRow("author") << QByteArray("changeListReportAuthor")
                                << QStringList{"submit", "goto:4:-1", "changeUID"} << QList<int>{4};
        // This command works on the report already shown, so no goto and no selection may come
        // between the submit and the command.
        QTest::newRow("number: the row is the current report")
            << QByteArray("alterListReportNumber") << QStringList{"submit", "alterNumber"}
            << QList<int>{};
        // A report that cannot be written stays shown, selected again in the list; no command.
        QTest::newRow("copy, report not written") << QByteArray("copyListReport")
                                                  << QStringList{"submit"} << QList<int>{2};
        // Nothing was moved or selected for this command, so there is nothing to select back,
        // unlike the copy row above with its 2.
        QTest::newRow("number, report not written")
            << QByteArray("alterListReportNumber") << QStringList{"submit"} << QList<int>{};
    }
    void pieCommands()
    {
        QFETCH(QByteArray, slot);
        QFETCH(QStringList, calls);
        QFETCH(QList<int>, selected);
        Window w;
        // The current row 2 differs from the row 4 passed to the command, so the recorded calls
        // show which of the two was used: 4 when the command goes through, 2 when the report
        // cannot be written.
        w.editor.row_ = 2;
        // The row's name steers the test: a name containing "not written" makes the editor refuse
        // the submit. Renaming such a row changes what it tests.
        w.editor.submits = !QByteArray(QTest::currentDataTag()).contains("not written");
        QVERIFY(QMetaObject::invokeMethod(w.window->reportCommands(), slot.constData(), Q_ARG(int, 4)));
        // Delivers posted events before the comparison, so that work a command has put off is
        // recorded too.
        QCoreApplication::processEvents();
        QCOMPARE(w.editor.calls, calls);
        QCOMPARE(w.editor.selected, selected);
    }

    // The window's report commands stop when the report shown cannot be written.
    void reportCommandsStopAtAnUnwrittenReport()
    {
        // With a valid document the commands get as far as the submit, which the editor then
        // refuses.
        Window w;
        w.doc->valid = true;
        w.editor.submits = false;
        for (const char *name : {"actionEntryNew", "actionEntryInsert", "actionEntryCopy", "actionEntryDelete"})
            w.action(name)->trigger();
        // One submit for each of the four commands and nothing after it: no new, inserted, copied
        // or deleted report.
        QCOMPARE(w.editor.calls, (QStringList{"submit", "submit", "submit", "submit"}));
    }

    // "valid" is the answer the calendar gets back, and "calls" shows how far the jump came before
    // it stopped.
    void calendarJump_data()
    {
        QTest::addColumn<bool>("documentOpen");
        QTest::addColumn<bool>("withEditor");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QStringList>("calls");
        const QDate report(2024, 5, 6);
        QTest::newRow("date with a report") << true << true << report << true
                                            << QStringList{"submit", "gotoDate:2024-05-06"};
        // The day after the report, 7 May, is still asked for; the editor finds nothing there and
        // the answer is false.
        QTest::newRow("date without a report") << true << true << report.addDays(1) << false
                                               << QStringList{"submit", "gotoDate:2024-05-07"};
        // Without a document or an editor not even a submit may be made, so the call list is
        // empty.
        QTest::newRow("no document") << false << true << report << false << QStringList{};
        QTest::newRow("no report editor") << true << false << report << false << QStringList{};
        QTest::newRow("report not written") << true << true << report << false << QStringList{"submit"};
    }
    void calendarJump()
    {
        QFETCH(bool, documentOpen);
        QFETCH(bool, withEditor);
        QFETCH(QDate, date);
        QFETCH(bool, valid);
        QFETCH(QStringList, calls);
        Window w(withEditor);
        // Has to be the same day as "report" in the data function, or the first row finds nothing.
        w.editor.reportDates = {QDate(2024, 5, 6)};
        // Here the whole row name is compared, so it must match the data row letter for letter.
        w.editor.submits = QByteArray(QTest::currentDataTag()) != "report not written";
        w.doc->valid = documentOpen;
        bool found = false;
        // The slot answers through its reference parameter. This works because the call is direct,
        // within one thread, and because the argument is declared as "bool &", as in the slot's
        // signature. "found" starts as false, so a true answer must come from the slot.
        QVERIFY(QMetaObject::invokeMethod(w.window.get(), "slot_dockWidgetEntryDate_dateSelected", Q_ARG(QDate, date),
                                          Q_ARG(bool &, found)));
        QCOMPARE(found, valid);
        QCOMPARE(w.editor.calls, calls);
    }

    // The list's finished report greys "Löschen" and "Nummer ändern"; a draft gives them back
    // as far as the report editor carries them out.
    void finishedReportsGreyTheirCommands()
    {
        // The two slots are what the report list calls when a finished report or a draft is
        // selected; they are invoked here by name, without a list selection.
        Window w;
        QAction *remove = w.action("actionEntryDelete");
        QAction *number = w.action("actionEntryAlterNumber");
        QVERIFY(remove->isEnabled());
        QVERIFY(w.invoke("slot_dockWidgetEntryList_doEntryDisableDelete"));
        QVERIFY(!remove->isEnabled());
        QVERIFY(!number->isEnabled());
        QVERIFY(w.invoke("slot_dockWidgetEntryList_doEntryEnableDelete"));
        QVERIFY(remove->isEnabled());
        QVERIFY(number->isEnabled());
        // Both actions are enabled at this point. The same "enable" call must now switch them off,
        // which shows that it asks the editor anew instead of just turning them on.
        w.editor.reportCommands = false;
        QVERIFY(w.invoke("slot_dockWidgetEntryList_doEntryEnableDelete"));
        QVERIFY(!remove->isEnabled());
        QVERIFY(!number->isEnabled());
        // The tool bar shows the same action.
        QVERIFY(w.window->findChild<QToolBar *>(QStringLiteral("mainToolBar"))->actions().contains(remove));
    }
};

OVX_TEST_CLASS(TestDocks)
#include "tst_docks.moc"
