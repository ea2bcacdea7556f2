// The main window's Hilfe and Einstellungen commands (update check against a real HTTP server
// on 127.0.0.1 with vercheck started detached, about box, help tool tips, spell checking), the
// language choice with its restart, and the commands that open the other subsystems' dialogs
// and imports through their hooks, all through the window's own actions.
#include "dialogrunner.h"
#include "actionnamed.h"
#include "documentresults.h"
#include "windowfixture.h"
#include "kavspellchecker.h"
#include "ovxstartup.h"
#include "ovxtest.h"
#include "recordedboxes.h"
#include "testhttpserver.h"
#include "filechooser.h"
#include "woxlanguagedialog.h"
#include "woxplaninfodialog.h"
#include "woxmainwindow.h"
#include "woxproject.h"
#include "woxsqltablemodel.h"
#include "woxtableview.h"
#include "woxtooltips.h"

#include <QAction>
#include <QDate>
#include <QGraphicsView>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>

// Drives a real WOXMainWindow through its actions and checks what each command leaves behind:
// message boxes, settings, recorded service calls, requests at a local server or files in a
// folder. Dialogs get their clicks or results from a dialog runner, and questions get theirs from
// answers queued beforehand, so no test waits for a user. Settings, the dialog runner and the
// spellChecker pointer are shared by the whole process, which is why the settings are cleared
// before each test and data row. The metatype lets WOXAutomaticImport serve as a column in the
// data-driven import test.
Q_DECLARE_METATYPE(WOXAutomaticImport)

namespace {
// The update page of a test server.
QUrl updatePage(const ovxtest::TestHttpServer &server)
{
    // The port is known only once the server runs, so the address is put together for each server.
    return QUrl(QStringLiteral("http://127.0.0.1:%1/update.php").arg(server.port()));
}

// A program folder with the three files the update check looks for; the stand-in vercheck
// writes its arguments beside itself.
QString programFolder(const QStringList &files)
{
    // Each call gets its own folder, so an arguments.txt from an earlier row cannot be taken for a
    // new one. Names left out of the list are simply not there, and config.txt and versions.txt
    // are created empty. An empty result means that a file could not be created.
    const QString folder = ovxtest::freshDir();
    for (const QString &name : files) {
        // The QFile is closed at the end of each pass, which writes the script out before the
        // window can start it. Linux refuses to run a program that is still open for writing.
        QFile file(folder + "/" + name);
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        if (name == "vercheck") {
            // printf puts each argument on a line of its own, so a start with -vq leaves "-vq\n".
            // The output path comes from $0 and so does not depend on the directory the script is
            // started in.
            file.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/arguments.txt\"\n");
            // A newly created file is not executable, and without this bit the script could not be
            // started.
            file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        }
    }
    return folder;
}

// Runs the window's language command in the application's own event loop (an exit ends it with
// its code); the dialog runner ticks a choice (none for an empty name) and presses a button.
int chooseLanguage(WOXMainWindow *window, const QString &choice, const QString &button = QStringLiteral("pbOk"))
{
    // The lambda holds references to this function's parameters. That works because exec() returns
    // before they go, and the runner is replaced right after it.
    ovx::setDialogRunner([&](QDialog *shown) {
        if (!choice.isEmpty())
            shown->findChild<QRadioButton *>(choice)->setChecked(true);
        shown->findChild<QPushButton *>(button)->click();
        return shown->result();
    });
    // The timer fires only when exec() is running, since an exit needs a running loop to end. The
    // command runs to its end inside the trigger, and only then is the exit with -1 queued. An
    // exit requested by the command itself therefore comes first and its code is returned, while
    // -1 means that the command asked for none. With the window as context, a timer still waiting
    // is dropped when the window is destroyed.
    QTimer::singleShot(0, window, [window] {
        window->commands().actionSettingsLanguage->trigger();
        QTimer::singleShot(0, window, [] { QCoreApplication::exit(-1); });
    });
    const int code = QCoreApplication::exec();
    ovx::setDialogRunner(ovx::DialogRunner());
    return code;
}
} // namespace

class TestVelmoraHelpMenu : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init() before every test function and every data row, so no row sees settings
    // written by another.
    void init() { ovxtest::clearSettings(); }

    void missingFiles_data()
    {
        // Each row leaves out one of the three files and expects its quoted name in the box, for
        // example 'config.txt' when only vercheck and versions.txt are there.
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("named");
        QTest::newRow("vercheck") << QStringList{"config.txt", "versions.txt"} << "'vercheck'";
        QTest::newRow("config") << QStringList{"vercheck", "versions.txt"} << "'config.txt'";
        QTest::newRow("versions") << QStringList{"vercheck", "config.txt"} << "'versions.txt'";
    }
    void missingFiles()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, named);
        // Declared before the window and so destroyed after it, which keeps the recorder in place
        // for the window's whole life.
        ovxtest::RecordedBoxes recorded;
        ovxtest::TestHttpServer server;
        QVERIFY(server.isRunning());
        // The server would answer properly, so a request sent in spite of the missing file would
        // arrive and be counted.
        server.setReply("HTTP/1.0 200 OK\r\nContent-Length: 0\r\n\r\n");
        Window w;
        w->setProgramFolder(programFolder(present));
        w->setUpdatePage(updatePage(server));
        w->commands().actionUpdateTest->trigger();
        QCOMPARE(recorded.titles(), QStringList{"Update Test"});
        QVERIFY(recorded.texts().first().contains(named));
        QVERIFY(recorded.texts().first().contains(QDir::toNativeSeparators(w->programFolder())));
        // A request would go out through the event loop, so the count of 0 says something only
        // after the loop has had time to run.
        QTest::qWait(100);
        QCOMPARE(server.requestCount(), 0);
    }

    void updateCheck_data()
    {
        // An empty message stands for success, where vercheck must start. Status 200 starts it,
        // 204 gives the text about the unreachable server although it is a success code in HTTP,
        // and 404 gives the text about the missing connection.
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("message");
        QTest::newRow("page there") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok") << "";
        QTest::newRow("other status") << QByteArray("HTTP/1.1 204 No Content\r\n\r\n")
                                      << "Der Updateserver ist nicht erreichbar.\nBitte versuchen sie es später erneut.";
        QTest::newRow("error status") << QByteArray("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n")
                                      << "Die Prüfung auf Updates ist eine Internetverbindung erforderlich.\nBitte "
                                         "stellen Sie die Verbindung her und versuchen Sie es anschließend erneut.";
    }
    void updateCheck()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, message);
        ovxtest::RecordedBoxes recorded;
        ovxtest::TestHttpServer server;
        QVERIFY(server.isRunning());
        server.setReply(reply);
        const QString folder = programFolder({"vercheck", "config.txt", "versions.txt"});
        Window w;
        w->setProgramFolder(folder);
        w->setUpdatePage(updatePage(server));
        w->commands().actionUpdateTest->trigger();
        if (message.isEmpty()) {
            // The detached script leaves no process to wait for, so its file is the only sign of
            // the start. The lambda gives an empty array while the file is missing or still empty,
            // and the comparison below calls it again until "-vq\n" is there or ten seconds have
            // passed.
            const auto arguments = [&folder] {
                QFile file(folder + "/arguments.txt");
                return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            };
            QTRY_COMPARE_WITH_TIMEOUT(arguments(), QByteArray("-vq\n"), 10000);
            QVERIFY(recorded.asked.isEmpty());
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(recorded.texts(), QStringList{message}, 10000);
            // Gives a wrongly started script time to write its file, as its absence right after
            // the box would prove little.
            QTest::qWait(200);
            QVERIFY(!QFile::exists(folder + "/arguments.txt"));
        }
        // One check must lead to exactly one request, whatever the reply was.
        QTRY_COMPARE(server.requestCount(), 1);
        QVERIFY(server.lastRequest().startsWith("GET /update.php HTTP/1.1\r\n"));
    }

    void updateCheckWithoutServer()
    {
        ovxtest::RecordedBoxes recorded;
        const quint16 port = ovxtest::closedPort();
        const QString folder = programFolder({"vercheck", "config.txt", "versions.txt"});
        Window w;
        w->setProgramFolder(folder);
        w->setUpdatePage(QUrl(QStringLiteral("http://127.0.0.1:%1/update.php").arg(port)));
        w->commands().actionUpdateTest->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(recorded.titles(), QStringList{"Update Test"}, 10000);
        // The same text as in the 404 row: a failed connection and an HTTP error are reported
        // alike, unlike the 204 reply.
        QVERIFY(recorded.texts().first().startsWith("Die Prüfung auf Updates ist eine Internetverbindung erforderlich."));
        QVERIFY(!QFile::exists(folder + "/arguments.txt"));
    }

    void aboutBox()
    {
        ovxtest::RecordedBoxes recorded;
        Window w;
        w->commands().actionProgramInfoDialog->trigger();
        QCOMPARE(recorded.titles(), QStringList{"Fendrix"});
        // The version is the build date of the window's own code, which an incremental build may
        // have compiled on another day than this test.
        const QRegularExpressionMatch version =
            QRegularExpression(QStringLiteral("Version (\\d{4}-\\d{2}-\\d{2})")).match(recorded.texts().first());
        QVERIFY2(version.hasMatch(), qPrintable(recorded.texts().first()));
        // The pattern checks only the shape and would accept 2024-13-40, so the captured text must
        // also be a real calendar date.
        QVERIFY(QDate::fromString(version.captured(1), Qt::ISODate).isValid());
    }

    void helpSwitchRestoresEveryTip()
    {
        // With cleared settings the help starts switched on, so the first trigger switches it off
        // and the second on again. The action's text names what the next trigger will do.
        Window w;
        auto *toolBar = w->findChild<QToolBar *>("mainToolBar");
        QAction *save = w->commands().actionSaveFile;
        QAction *help = w->commands().actionTooltipHelp;
        QWidget *saveButton = toolBar->widgetForAction(save);
        QWidget *helpButton = toolBar->widgetForAction(help);
        const QString saveTip = WOXTooltips::instance()->text(3);
        QCOMPARE(saveButton->toolTip(), saveTip);
        QVERIFY(w->findChild<QMenu *>("menuFile")->toolTipsVisible());
        help->trigger();
        QCOMPARE(help->text(), QStringLiteral("Hilfetexte einschalten"));
        QCOMPARE(saveButton->toolTip(), QString());
        // The switch's own button keeps a tip while the others are empty, so the user can find the
        // way back. It changes with the state: text 31 while help is off, text 32 while it is on.
        QCOMPARE(helpButton->toolTip(), WOXTooltips::instance()->text(31));
        // Menus have their own flag for showing tips, so clearing the buttons' tips would not
        // silence the menu entries.
        QVERIFY(!w->findChild<QMenu *>("menuFile")->toolTipsVisible());
        QCOMPARE(w->defectTable()->toolTip(), QString());
        help->trigger();
        QCOMPARE(help->text(), QStringLiteral("Hilfetexte ausschalten"));
        QCOMPARE(saveButton->toolTip(), saveTip);
        QCOMPARE(helpButton->toolTip(), WOXTooltips::instance()->text(32));
        QCOMPARE(w->defectTable()->toolTip(), WOXTooltips::instance()->text(36));
        QVERIFY(QSettings().value("TooltipHelpActive").toBool());
    }

    void tableTipOncePerEntry()
    {
        Window w;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
        WOXTableView *table = w->defectTable();
        // Sends the tool tip event straight to the viewport, as Qt does for a mouse at rest,
        // without moving the real pointer. No visible tip becomes an empty string, so shown and
        // not shown can be compared in the same way.
        const auto tip = [table] {
            const QPoint at(20, 20);
            QHelpEvent event(QEvent::ToolTip, at, table->viewport()->mapToGlobal(at));
            QApplication::sendEvent(table->viewport(), &event);
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        // The enter event goes to the table itself and allows one tip. The next one needs another
        // enter event, which the end of the test sends.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(table, &enter);
        QCOMPARE(tip(), WOXTooltips::instance()->text(36));
        // Resting in the table: the tip goes and does not come again.
        tip();
        // QToolTip hides after a short delay and not at once, so this has to wait.
        QTRY_VERIFY(!QToolTip::isVisible());
        QCOMPARE(tip(), QString());
        QApplication::sendEvent(table, &enter);
        QCOMPARE(tip(), WOXTooltips::instance()->text(36));
        // The tip belongs to the whole application and would otherwise still be showing when the
        // next test starts.
        QToolTip::hideText();
    }

    void spellCheckingSwitch()
    {
        ovxtest::RecordedBoxes recorded;
        Window w;
        QAction *spelling = w->commands().actionStartSpellChecking;
        // Counts the requests to highlight again: none for the refused command, then one for each
        // of the two real switches, which makes the 2 at the end.
        QSignalSpy rehighlight(w.window.get(), &WOXMainWindow::rehighlightAllSpellCheckerWidgets);
        // No dictionary loaded: the command says so and stays "ein".
        spelling->trigger();
        QCOMPARE(recorded.texts(), QStringList{"Das Modul Rechtschreibprüfung ist nicht geladen!"});
        QCOMPARE(spelling->text(), QStringLiteral("Rechtschreibprüfung ein"));
        QCOMPARE(rehighlight.count(), 0);
        QVERIFY(!QSettings().contains("SpellCheckerActive"));

        KAVSpellChecker checker{QString()};
        // Needs the German hunspell dictionary at this path. Without it the test ends here, before
        // the global pointer is set.
        QVERIFY(checker.init("/usr/share/hunspell/de_DE"));
        checker.setActive(true);
        // The command reaches the checker through this global pointer, which was still unset in
        // the refused case above. The checker is already active, so the next trigger switches it
        // off and the text offers "ein".
        spellChecker = &checker;
        spelling->trigger();
        QCOMPARE(spelling->text(), QStringLiteral("Rechtschreibprüfung ein"));
        QVERIFY(!checker.isActive());
        QCOMPARE(QSettings().value("SpellCheckerActive").toBool(), false);
        spelling->trigger();
        QCOMPARE(spelling->text(), QStringLiteral("Rechtschreibprüfung aus"));
        QCOMPARE(QSettings().value("SpellCheckerActive").toBool(), true);
        QCOMPARE(rehighlight.count(), 2);
        // The checker is a local object and is destroyed before the window, so the pointer is
        // cleared while both still exist.
        spellChecker = nullptr;
    }
};

// The codes are checked on the dialog alone, the rest mostly through the whole command in
// chooseLanguage(). There the returned code tells the outcome: OvxRestartExitCode for a restart,
// -1 when the program goes on running.
class TestVelmoraLanguageChoice : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }

    void codes_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<int>("code");
        QTest::newRow("German") << "radioButtonLangGerman" << 42;
        QTest::newRow("English USA") << "radioButtonLangEnglishUS" << 51;
        QTest::newRow("English") << "radioButtonLangEnglish" << 31;
        QTest::newRow("Spanish") << "radioButtonLangSpanish" << 111;
    }
    void codes()
    {
        QFETCH(QString, choice);
        QFETCH(int, code);
        Window w;
        WOXLanguageDialog dialog(w.window.get());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Sprachauswahl"));
        dialog.findChild<QRadioButton *>(choice)->setChecked(true);
        dialog.findChild<QPushButton *>("pbOk")->click();
        QCOMPARE(QSettings().value("Language").toInt(), code);
        // After loading again the ticked choice must still give the code just stored, for example
        // 111 for Spanish, so buttons and codes have to match in both directions.
        dialog.actionLoad();
        QCOMPARE(dialog.checkedLanguage(), code);
    }

    void sameLanguageAsksNothing()
    {
        QSettings().setValue("Language", 42);
        ovxtest::RecordedBoxes recorded;
        Window w;
        // German is already stored as 42, so OK changes nothing and there is no reason to ask
        // about a restart.
        QCOMPARE(chooseLanguage(w.window.get(), "radioButtonLangGerman"), -1);
        QVERIFY(recorded.asked.isEmpty());
    }

    void cancelKeepsTheSetting()
    {
        QSettings().setValue("Language", 42);
        ovxtest::RecordedBoxes recorded;
        Window w;
        // Spanish is ticked before the cancel, which shows that a tick alone stores nothing.
        QCOMPARE(chooseLanguage(w.window.get(), "radioButtonLangSpanish", "pbCancel"), -1);
        QCOMPARE(QSettings().value("Language").toInt(), 42);
        QVERIFY(recorded.asked.isEmpty());
    }

    void restartLater()
    {
        QSettings().setValue("Language", 42);
        ovxtest::RecordedBoxes recorded;
        Window w;
        // The question comes up inside chooseLanguage(), so its answer has to be queued first. The
        // number is the button's index: 0 is "Jetzt neu starten", 1 is "Später neu starten".
        recorded.answerCustom(1);
        QCOMPARE(chooseLanguage(w.window.get(), "radioButtonLangEnglish"), -1);
        QCOMPARE(recorded.titles(), QStringList{"Sprache wurde geändert"});
        QCOMPARE(recorded.asked.first().customButtons, (QStringList{"Jetzt neu starten", "Später neu starten"}));
        // The new language is stored even though the restart is put off, while the project stays
        // open and no file is noted for reopening.
        QCOMPARE(QSettings().value("Language").toInt(), 31);
        QVERIFY(w->project()->isValid());
        QVERIFY(!QSettings().contains("File/ReopenFilename"));
    }

    void restartNowReopensTheProject()
    {
        QSettings().setValue("Language", 42);
        ovxtest::RecordedBoxes recorded;
        const QString path = savedProject("Haus.fxp");
        Window w;
        QCOMPARE(w->openProjectFile(path, false, true), ovx::OpenResult::Opened);
        recorded.answerCustom(0);
        QCOMPARE(chooseLanguage(w.window.get(), "radioButtonLangSpanish"), OvxRestartExitCode);
        QCOMPARE(QSettings().value("Language").toInt(), 111);
        // The path is handed to the next start through this setting, which woxTakeStartRequest()
        // reads and removes. The project is already closed when the loop ends.
        QCOMPARE(QSettings().value("File/ReopenFilename").toString(), path);
        QVERIFY(!w->project()->isValid());
    }

    void restartCancelledAtTheSaveQuestion()
    {
        QSettings().setValue("Language", 42);
        ovxtest::RecordedBoxes recorded;
        Window w;
        // A changed project brings up a second question when the restart wants to close it. The
        // two answers are queued in the order of the boxes: restart now, then cancel at saving.
        w->project()->changes().mark();
        recorded.answerCustom(0);
        recorded.answer(ovx::BoxButton::Cancel);
        QCOMPARE(chooseLanguage(w.window.get(), "radioButtonLangEnglishUS"), -1);
        QCOMPARE(recorded.titles(), (QStringList{"Sprache wurde geändert", "Projekt geändert"}));
        QVERIFY(w->project()->isValid());
        QVERIFY(!QSettings().contains("File/ReopenFilename"));
        // Cancelling stops the restart but does not take the language back: 51 was stored before
        // the project was to be closed.
        QCOMPARE(QSettings().value("Language").toInt(), 51);
    }

    void unsavedProjectReopensNothing()
    {
        QSettings().setValue("Language", 42);
        ovxtest::RecordedBoxes recorded;
        Window w;
        recorded.answerCustom(0);
        QCOMPARE(chooseLanguage(w.window.get(), "radioButtonLangEnglish"), OvxRestartExitCode);
        // The new project has no file yet, so there is no path to hand over. The restart still
        // happens, and a missing key and an empty value both read as an empty string here.
        QCOMPARE(QSettings().value("File/ReopenFilename").toString(), QString());
    }

    void foreignCodeTicksNothing()
    {
        QSettings().setValue("Language", 36);
        ovxtest::RecordedBoxes recorded;
        Window w;
        WOXLanguageDialog dialog(w.window.get());
        // 36 belongs to none of the four choices, so no button is ticked and the dialog reports 0.
        // Pressing OK in that state must leave the stored 36 alone and not write the 0.
        QCOMPARE(dialog.checkedLanguage(), 0);
        QCOMPARE(chooseLanguage(w.window.get(), QString()), -1);
        QCOMPARE(QSettings().value("Language").toInt(), 36);
        QVERIFY(recorded.asked.isEmpty());
    }
};

class TestVelmoraDialogCommands : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }

    void withoutHooksDisabled()
    {
        // A window built without services has nobody to carry out these commands, so they must be
        // disabled. The action's name doubles as the failure message and shows which one was not.
        Window w;
        for (const char *name : {"actionEditStatusTable", "actionEditProjectData", "actionInitialDataImport",
                                 "actionImportCSVCompanies", "actionAutomaticUpdateImport"})
            QVERIFY2(!ovxtest::actionNamed(w->actionsInOrder(), name)->isEnabled(), name);
    }

    void dialogs_data()
    {
        // Each command must end in exactly one recorded call. The number tells apart commands that
        // share a call: master 0, 1 and 2 for project data, companies and company format, size 1
        // for photos and size 0 for plans.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("call");
        QTest::newRow("statuses") << "actionEditStatusTable" << "statuses";
        QTest::newRow("project data") << "actionEditProjectData" << "master 0";
        QTest::newRow("companies") << "actionEditCompanyTable" << "master 1";
        QTest::newRow("company format") << "actionEditCompanyFormat" << "master 2";
        QTest::newRow("logos") << "actionEditLogos" << "logos";
        QTest::newRow("marker texts") << "actionStandardMarkerText" << "marker text";
        QTest::newRow("photo size") << "actionSettingsImageSize" << "size 1";
        QTest::newRow("plan size") << "actionSettingsPlanSize" << "size 0";
        QTest::newRow("app import") << "actionImportFromApp" << "app";
        QTest::newRow("first import") << "actionInitialDataImport" << "first import";
    }
    void dialogs()
    {
        QFETCH(QString, action);
        QFETCH(QString, call);
        // The window is given a pointer to the services, so they are declared first and outlive
        // it.
        RecordingServices services;
        Window w(&services);
        QAction *command = ovxtest::actionNamed(w->actionsInOrder(), action);
        QVERIFY(command->isEnabled());
        command->trigger();
        QCOMPARE(services.calls, QStringList{call});
        // Not every call records a project. Where one does, it must be the window's own project
        // and not another object.
        if (services.seen)
            QCOMPARE(services.seen, w->project());
    }

    void updateImportQuestion_data()
    {
        // A stored automatic import decides by itself, and only Off or nothing stored leads to the
        // question. There button 0 with the box ticked gives "only new", without the tick
        // "updates", and button 1 imports nothing even with the tick set.
        QTest::addColumn<bool>("stored");
        QTest::addColumn<WOXAutomaticImport>("automatic");
        QTest::addColumn<int>("answer"); // custom button, -1 for no question
        QTest::addColumn<bool>("onlyNewTicked");
        QTest::addColumn<QString>("imported");
        QTest::newRow("updates, no question") << true << WOXAutomaticImport::Updates << -1 << false << "updates";
        QTest::newRow("new records, no question") << true << WOXAutomaticImport::NewRecords << -1 << false << "only new";
        QTest::newRow("asked, OK") << true << WOXAutomaticImport::Off << 0 << false << "updates";
        QTest::newRow("asked, only new") << true << WOXAutomaticImport::Off << 0 << true << "only new";
        QTest::newRow("nothing stored, asked, cancelled") << false << WOXAutomaticImport::Off << 1 << true << "";
    }
    void updateImportQuestion()
    {
        QFETCH(bool, stored);
        QFETCH(WOXAutomaticImport, automatic);
        QFETCH(int, answer);
        QFETCH(bool, onlyNewTicked);
        QFETCH(QString, imported);
        ovxtest::RecordedBoxes recorded;
        RecordingServices services;
        Window w(&services);
        if (stored)
            w->project()->meta().setAutomaticImport(automatic);
        if (answer >= 0)
            recorded.answerCustom(answer, onlyNewTicked);
        w->commands().actionUpdateDataImport->trigger();
        // An empty expectation must become an empty list, as a list holding one empty string would
        // stand for a call.
        QCOMPARE(services.calls, imported.isEmpty() ? QStringList() : QStringList{imported});
        QCOMPARE(recorded.asked.size(), answer >= 0 ? 1 : 0);
        if (answer >= 0) {
            QCOMPARE(recorded.asked.first().title, QStringLiteral("Mängel und Firmen aus dem Ostrand aktualisieren"));
            QCOMPARE(recorded.asked.first().checkBoxText, QStringLiteral("Nur neue Mängel und Firmen importieren"));
            QCOMPARE(recorded.asked.first().customButtons, (QStringList{"OK", "Abbrechen"}));
        }
    }

    void automaticImportSwitches()
    {
        RecordingServices services;
        Window w(&services);
        WOXProject *project = w->project();
        // Both switches share one value with three states, so turning one on turns the other off.
        // The triggers below lead from Off to NewRecords, Updates, NewRecords and back to Off, the
        // last step because the active switch is triggered again.
        QCOMPARE(project->meta().automaticImport(), WOXAutomaticImport::Off);
        QAction *newRecords = w->commands().actionAutomaticNewRecordsImport;
        QAction *updates = w->commands().actionAutomaticUpdateImport;
        newRecords->trigger();
        QCOMPARE(project->meta().automaticImport(), WOXAutomaticImport::NewRecords);
        // The choice is kept in the project and not in the settings, so changing it must mark the
        // project as changed.
        QVERIFY(w->project()->changes().isChanged());
        QCOMPARE(newRecords->text(), QStringLiteral("Automatischen Import neuer Mängel und Firmen ausschalten"));
        updates->trigger();
        QCOMPARE(project->meta().automaticImport(), WOXAutomaticImport::Updates);
        newRecords->trigger();
        QCOMPARE(project->meta().automaticImport(), WOXAutomaticImport::NewRecords);
        newRecords->trigger();
        QCOMPARE(project->meta().automaticImport(), WOXAutomaticImport::Off);
    }

    void companyImports()
    {
        RecordingServices services;
        Window w(&services);
        w->commands().actionImportOstrelCompanies->trigger();
        w->commands().actionImportVelmoraCompanies->trigger();
        w->commands().actionImportCSVCompanies->trigger();
        // The calls appear in the order of the triggers. The first two imports differ only by the
        // number passed on, and the CSV import is recorded as "file".
        QCOMPARE(services.calls, (QStringList{"1", "0", "file"}));
    }

    void planPreviewDoubleClickAssignsAPlan()
    {
        int opened = 0;
        // Counts only the plan dialog, so any other dialog leaves opened at 0. Returning Rejected
        // at once means that no dialog waits for input.
        ovx::setDialogRunner([&](QDialog *dialog) {
            opened += qobject_cast<WOXPlanInfoDialog *>(dialog) ? 1 : 0;
            return int(QDialog::Rejected);
        });
        Window w;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
        WOXProject *project = w->project();
        // A negative row means that no defect was added, and then nothing is submitted. The
        // preview below needs this defect in row 0, still without a plan.
        QVERIFY(project->records().appendNewDefect() >= 0 && project->models().defectModel()->submitChanges(true));
        w->defectTable()->selectRowAndFocus(0);
        w->showPlanPreview(0);
        auto *hint = w->findChild<QLabel *>("noPlanLabel");
        QVERIFY(hint->isVisible());
        // The hint covers the preview, and a double click on it opens the plan management.
        QCOMPARE(hint->size(), w->findChild<QGraphicsView *>("gvPlan")->size() - QSize(4, 4));
        QTest::mouseDClick(hint, Qt::LeftButton);
        ovx::setDialogRunner({});
        QCOMPARE(opened, 1);
    }

    void sortingKeepsTheDefect()
    {
        Window w;
        WOXProject *project = w->project();
        WOXSqlTableModel *defects = project->models().defectModel();
        // The rooms are entered out of order, so that sorting by room really moves rows.
        for (const char *room : {"C", "A", "B"}) {
            const int row = project->records().appendNewDefect();
            QVERIFY(row >= 0 && defects->setFieldData(row, "roomname", QString::fromLatin1(room)));
        }
        QVERIFY(defects->submitChanges(true));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
        w->defectTable()->selectRowAndFocus(defects->rowOfId(defects->fieldData(0, "id").toInt()));
        // The id identifies the defect across the sorting, as its row number is about to change.
        const int id = defects->fieldData(0, "id").toInt();
        QHeaderView *header = w->defectTable()->horizontalHeader();
        const int column = defects->fieldIndex("roomname");
        // The click has to land inside the section: 5 pixels past its left edge, clear of the
        // border where a drag would resize the column, and at half height. The section's position
        // already takes horizontal scrolling into account.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
        QCOMPARE(defects->fieldData(w->defectTable()->currentIndex().row(), "id").toInt(), id);
        QCOMPARE(defects->fieldData(w->defectTable()->currentIndex().row(), "roomname").toString(),
                 QStringLiteral("C"));
        // Sorted as A, B, C the selected defect moves from row 0 to row 2. Without this check a
        // click that sorted nothing would pass as well.
        QVERIFY(w->defectTable()->currentIndex().row() != 0);
    }
};

OVX_TEST_CLASS(TestVelmoraHelpMenu)
OVX_TEST_CLASS(TestVelmoraLanguageChoice)
OVX_TEST_CLASS(TestVelmoraDialogCommands)
#include "tst_mainwindowcommands.moc"
