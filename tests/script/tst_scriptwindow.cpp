// The layout scripts in the real main window: the search command and dock, a double-clicked
// hit previewed in the print-preview dock, and the photo-album command.
#include "../shell/realwindow.h"
#include "kavdocumentmodels.h"
#include "diaryfixture.h"
#include "documentresults.h"
#include "fixtures.h"
#include "kavallentrytablemodel.h"
#include "dialogrunner.h"
#include "kavphotoalbumdialog.h"
#include "kavprintoutwiring.h"
#include "kavprintpreviewwidget.h"
#include "kavscriptwiring.h"
#include "kaveditorwiring.h"
#include "kavmasterdatawiring.h"
#include "filechooser.h"
#include "kavsearchwidget.h"
#include "languagefixture.h"
#include "ovxtest.h"
#include "recordedboxes.h"

#include <optional>
#include "scriptfolder.h"

#include <QAction>
#include <QMenu>
#include <QDockWidget>
#include <QFileInfo>
#include <QScopeGuard>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

// Drives the real main window through its menu actions and docks, with a small diary made for each
// test. The callback given to RealWindow wires just the parts a test needs, then the diary is
// opened and an action triggered. Replaceable handlers stand in for the user: one answers file
// dialogs, one answers modal dialogs, and RecordedBoxes answers and keeps message boxes. These
// handlers are global, so each test that sets one takes it away again. One test lets a real
// message box appear and closes it from a timer.
class TestScriptWindow : public QObject
{
    Q_OBJECT
private slots:
    // The Pocket PC commands of the "Manuell" menu: the report goes out to the file the user
    // picks after the ActiveSync reminder and comes back as a new report without a question;
    // the company list goes out through its writer; No writes nothing; without a diary or a
    // report nothing runs.
    void pocketPcCommands()
    {
        ovxtest::DiaryFixture diary;
        diary.insert("kav", {{"id", 1}, {"name", "Haus"}});
        // The number 0001 is also what the proposed file name is built from in the language test
        // below.
        diary.insert("entry", {{"id", 1}, {"number", "0001"}, {"special_incidents", "Kran ausgefallen"}});
        diary.insert("company", {{"id", 50}, {"category", 2}, {"company", "Maurer GmbH"}, {"type", "Rohbau"}});
        diary.close();
        shelltest::RealWindow real([](ovxtest::FakeDocuments &) {
            kavWireReportEditor();
            kavWireMasterData();
            kavWireScripts();
        });
        QCOMPARE(real->openDocument(diary.path(), false, true), ovx::OpenResult::Opened);
        QAction *exportReport = real->form().actionEntryExportPocketPC;
        QAction *importReport = real->form().actionEntryImportPocketPC;
        QAction *exportCompanies = real->form().actionEntryExportPocketPCCompany;
        const QList<QAction *> manual = real->form().menuManuelle_Synchronisation->actions();
        // The object name is given as the message, so a failure tells which of the three actions
        // it was.
        for (QAction *action : {exportReport, importReport, exportCompanies}) {
            QVERIFY2(action->isEnabled(), qPrintable(action->objectName()));
            QVERIFY2(manual.contains(action), qPrintable(action->objectName()));
        }
        const QString folder = ovxtest::freshDir("activesync");
        const QString reportFile = folder + "/bericht.ppc";
        const QString companyFile = folder + "/firmen.qkx";
        QStringList captions;
        // The caption tells the dialogs apart. The company export gets its own file; the report's
        // export and import share one, so the import reads back what the export wrote.
        ovx::setFileChooser([&](const ovx::FileChoice &choice) {
            captions << choice.caption;
            return choice.caption == "Firmenliste nach Pocket PC exportieren" ? companyFile : reportFile;
        });
        const QString activeSync = "Bitte speichern Sie die Datei in dem von ActiveSync zur Verfügung gestellten Pocket PC "
                                   "Ordner. Fortsetzen?";
        {
            ovxtest::RecordedBoxes recorded;
            recorded.answer(ovx::BoxButton::No);
            exportReport->trigger();
            exportCompanies->trigger();
            QCOMPARE(recorded.texts(), QStringList({activeSync, activeSync}));
            // The reminder comes before the file dialog, so after No the chooser must not have
            // been called.
            QVERIFY(captions.isEmpty());
        }
        {
            ovxtest::RecordedBoxes recorded;
            recorded.answer(ovx::BoxButton::Yes);
            exportReport->trigger();
            // First the reminder, then the message of success. The order shows that the question
            // was asked before anything was written.
            QCOMPARE(recorded.texts(), QStringList({activeSync, "Der Bautagesbericht wurde exportiert."}));
            QCOMPARE(recorded.asked.first().title, QString("Export"));
            QVERIFY(QFile::exists(reportFile));
        }
        {
            ovxtest::RecordedBoxes recorded;
            importReport->trigger();
            // No answer is prepared here: the import shows its closing message and asks nothing
            // before it.
            QCOMPARE(recorded.texts(), QStringList{"Der Bautagesbericht wurde importiert."});
            // One report from the fixture and the imported one. The import adds a report and does
            // not overwrite the one with the same number.
            QCOMPARE(real->document()->models().modelEntryAll()->rowCount(), 2);
        }
        {
            ovxtest::RecordedBoxes recorded;
            recorded.answer(ovx::BoxButton::Yes);
            exportCompanies->trigger();
            QCOMPARE(recorded.texts(), QStringList({activeSync, "Export wurde erfolgreich abgeschlossen!"}));
            // The company name comes from the fixture, so finding it proves that the list was
            // filled from the diary.
            QVERIFY(ovxtest::readFile(companyFile).contains("Maurer GmbH"));
        }
        // Emptied so that the check at the end covers only the part that follows, in which no file
        // dialog may open.
        captions.clear();
        {
            // A diary without reports: the report export stops before the reminder.
            real->closeDocument(false);
            ovxtest::RecordedBoxes recorded;
            for (QAction *action : {exportReport, importReport, exportCompanies})
                action->trigger();
            // With no diary open, none of the three commands may show a box, not even the
            // reminder.
            QCOMPARE(recorded.texts(), QStringList());
            ovxtest::DiaryFixture empty(QStringLiteral("empty"));
            empty.insert("kav", {{"id", 1}, {"name", "Leer"}});
            empty.close();
            QCOMPARE(real->openDocument(empty.path(), false, true), ovx::OpenResult::Opened);
            exportReport->trigger();
            // The hint is the only box: the command stops at the missing report and does not get
            // as far as the ActiveSync reminder.
            QCOMPARE(recorded.texts(), QStringList{"Sie haben keinen Bautagesbericht ausgewählt!"});
            QCOMPARE(recorded.titles(), QStringList{"Hinweis"});
        }
        ovx::setFileChooser({});
        QVERIFY(captions.isEmpty());
    }

    // The scripts speak the user's language: Synchronisation > Manual > "Site report for Pocket
    // PC" > Yes offers the exchange file under its type and name in English or Spanish, and the
    // script's message follows; the report comes back with the message in that language too.
    void pocketPcInTheUsersLanguage_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("exported");
        QTest::addColumn<QStringList>("imported");
        // The last two columns each hold the title and the text of the message that closes the
        // export and the import.
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "kav_en"
                                 << "Pocket PC report (*.ppc)" << "Report 0001"
                                 << QStringList{"Export", "The daily site report has been exported."}
                                 << QStringList{"Import", "The daily site report has been imported."};
        QTest::newRow("Spanish") << QLocale(QLocale::Spanish, QLocale::Spain) << "kav_es"
                                 << "Informe de Pocket PC (*.ppc)" << "Informe 0001"
                                 << QStringList{"Exportar", "Se ha exportado el parte diario de obra."}
                                 << QStringList{"Importación", "Se ha importado el parte diario de obra."};
    }
    void pocketPcInTheUsersLanguage()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, catalogue);
        QFETCH(QString, filter);
        QFETCH(QString, name);
        QFETCH(QStringList, exported);
        QFETCH(QStringList, imported);
        // Loaded before the window is built, so that whatever is created from here on finds the
        // catalogue.
        QVERIFY(ovxtest::useLanguage(locale, catalogue));
        // A failing check returns from the function at once, so a guard is used to bring the
        // German texts back on that way too. The other tests compare with German wording.
        const auto german = qScopeGuard([] { ovxtest::removeTranslators(); });
        ovxtest::DiaryFixture diary;
        diary.insert("kav", {{"id", 1}, {"name", "Haus"}});
        diary.insert("entry", {{"id", 1}, {"number", "0001"}, {"special_incidents", "Kran ausgefallen"}});
        diary.close();
        shelltest::RealWindow real([](ovxtest::FakeDocuments &) {
            kavWireReportEditor();
            kavWireMasterData();
            kavWireScripts();
        });
        QCOMPARE(real->openDocument(diary.path(), false, true), ovx::OpenResult::Opened);
        QAction *exportReport = real->form().actionEntryExportPocketPC;
        QAction *importReport = real->form().actionEntryImportPocketPC;
        QVERIFY(real->form().menuManuelle_Synchronisation->actions().contains(exportReport));
        const QString reportFile = ovxtest::freshDir("activesync") + "/report.ppc";
        QList<ovx::FileChoice> choices;
        // Keeps the whole request, since both the filter and the proposed start path are compared.
        // Export and import get the same file, so the import reads the report just exported.
        ovx::setFileChooser([&](const ovx::FileChoice &choice) {
            choices << choice;
            return reportFile;
        });
        // Declared after choices and reportFile, so it runs before they are destroyed and the
        // chooser never outlives what it refers to.
        const auto chooser = qScopeGuard([] { ovx::setFileChooser({}); });
        {
            ovxtest::RecordedBoxes recorded;
            recorded.answer(ovx::BoxButton::Yes);
            exportReport->trigger();
            QCOMPARE(choices.size(), 1);
            QCOMPARE(choices.first().filter, filter);
            // The start value is a path; only its file name matters here. Its beginning and its
            // ending are checked, and what lies between them is left open.
            const QString proposed = QFileInfo(choices.first().start).fileName();
            QVERIFY2(proposed.startsWith(name) && proposed.endsWith(".ppc"), qPrintable(proposed));
            // The reminder and the script's message. The second one is compared, as its title and
            // text come from the script.
            QCOMPARE(recorded.asked.size(), 2);
            QCOMPARE(QStringList({recorded.asked.last().title, recorded.asked.last().text}), exported);
        }
        {
            ovxtest::RecordedBoxes recorded;
            importReport->trigger();
            // Counted over both commands: one dialog from the export, one from the import.
            QCOMPARE(choices.size(), 2);
            QCOMPARE(choices.last().filter, filter);
            QCOMPARE(recorded.asked.size(), 1);
            QCOMPARE(QStringList({recorded.asked.last().title, recorded.asked.last().text}), imported);
        }
    }

    // Called before each test and each data row, which keeps a stored setting from reaching the
    // next one.
    void init() { ovxtest::clearSettings(); }

    void searchAndPreview()
    {
        ovxtest::DiaryFixture diary;
        diary.insert("kav", {{"id", 1}, {"name", "Haus"}});
        diary.insert("entry", {{"id", 1}, {"number", "0001"}, {"progress", "Estrich im Keller verlegt"}});
        diary.close();
        shelltest::RealWindow real([](ovxtest::FakeDocuments &) {
            kavWirePrintout();
            kavWireScripts();
        });
        QCOMPARE(real->openDocument(diary.path(), false, true), ovx::OpenResult::Opened);
        QAction *search = real->form().actionSettingsSearch;
        QVERIFY(search->isEnabled());
        auto *dock = real->findChild<QDockWidget *>("dockWidgetSearch");
        // The search dock exists from the start but is hidden, so the action only has to show it.
        QVERIFY(dock && dock->isHidden());
        search->trigger();
        QVERIFY(!dock->isHidden());
        auto *widget = qobject_cast<KAVSearchWidget *>(dock->widget());
        QVERIFY(widget && widget->isEnabled());
        // Written in lower case although the report says "Estrich": the search must not depend on
        // case.
        widget->searchField()->setText("estrich");
        widget->searchButton()->click();
        QCOMPARE(widget->resultTree()->topLevelItemCount(), 1);
        ovxtest::RecordedBoxes recorded;
        // Emitting the signal stands in for a double click with the mouse. The item is the first
        // one below the top-level entry; the error test below uses the top-level entry itself.
        emit widget->resultTree()->itemDoubleClicked(widget->resultTree()->topLevelItem(0)->child(0), 0);
        // A box here would mean that a layout script had failed, so its text becomes the failure
        // message. That message may be evaluated even when the check holds, hence the condition
        // that keeps first() away from an empty list.
        QVERIFY2(recorded.asked.isEmpty(), recorded.asked.isEmpty() ? "" : qPrintable(recorded.asked.first().text));
        auto *previewDock = real->findChild<QDockWidget *>("dockWidgetPrintPreview");
        QVERIFY(!previewDock->isHidden());
        auto *preview = qobject_cast<KAVPrintPreviewWidget *>(previewDock->widget());
        QVERIFY(preview);
        QCOMPARE(preview->pageLabelText(), QString("<b>Seite 1/1</b>"));
        // The label alone could be right with nothing drawn, so the picture is checked as well.
        QVERIFY(!preview->pageWidget()->picture().isNull());
        // The same action hides the dock again when it is visible.
        search->trigger();
        QVERIFY(dock->isHidden());
    }

    // A layout script that fails during a hit's preview is shown in a real critical box over the
    // window with its file and line; the preview dock still gets the page that was made.
    void previewErrorIsShown()
    {
        ScriptFolder scripts;
        QVERIFY(scripts.write("common.js", ""));
        QVERIFY(scripts.write("print-common.js", ""));
        QVERIFY(scripts.write("print-entries.js", "var a = 1;\nkeineFunktion();\n"));
        ovxtest::DiaryFixture diary;
        diary.insert("kav", {{"id", 1}, {"name", "Haus"}});
        diary.insert("entry", {{"id", 1}, {"number", "0001"}, {"progress", "Estrich im Keller verlegt"}});
        diary.close();
        shelltest::RealWindow real([](ovxtest::FakeDocuments &) {
            kavWirePrintout();
            kavWireScripts();
        });
        QCOMPARE(real->openDocument(diary.path(), false, true), ovx::OpenResult::Opened);
        auto *widget = qobject_cast<KAVSearchWidget *>(real->findChild<QDockWidget *>("dockWidgetSearch")->widget());
        QVERIFY(widget);
        widget->searchField()->setText("Estrich");
        widget->searchButton()->click();
        QCOMPARE(widget->resultTree()->topLevelItemCount(), 1);

        // Held in an optional so that reset() can end it as soon as the double click is handled,
        // before the results are checked.
        std::optional<ovxtest::DesktopBoxes> boxes;
        boxes.emplace();
        QStringList shown;
        QWidget *boxParent = nullptr;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QTimer closer;
        // A modal box runs its own event loop, and the emit below does not return until the box is
        // closed. The timer still fires inside that loop, so it can read the box and press its
        // button; without it the test would hang.
        QObject::connect(&closer, &QTimer::timeout, [&] {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<QMessageBox *>(top);
                // The list of top-level widgets also holds the main window and hidden widgets.
                // Asking for visibility keeps a box that was already closed from being counted a
                // second time.
                if (!box || !box->isVisible())
                    continue;
                // Title and text are joined with a bar so that one comparison covers both.
                shown << box->windowTitle() + QLatin1Char('|') + box->text();
                // Parent and icon have to be read now, since the box may be gone once the click
                // has ended it.
                boxParent = box->parentWidget();
                icon = box->icon();
                box->button(QMessageBox::Ok)->click();
            }
        });
        closer.start(20);
        // Returns only after the error box has been closed by the timer.
        emit widget->resultTree()->itemDoubleClicked(widget->resultTree()->topLevelItem(0), 0);
        closer.stop();
        boxes.reset();
        // One error must give exactly one box.
        QCOMPARE(shown.size(), 1);
        // Compared up to "ReferenceError:" only, as the words after it come from the script
        // engine.
        QVERIFY2(shown.first().startsWith(QString("Fehler|Fehler in Datei %1 Zeile 2!\n\nNachricht:\nReferenceError:")
                                              .arg(scripts.path("print-entries.js"))),
                 qPrintable(shown.first()));
        // QCOMPARE needs the same type on both sides, so the window pointer is cast to QWidget.
        QCOMPARE(boxParent, static_cast<QWidget *>(real.operator->()));
        QCOMPARE(icon, QMessageBox::Critical);
        auto *previewDock = real->findChild<QDockWidget *>("dockWidgetPrintPreview");
        QVERIFY(!previewDock->isHidden());
        auto *preview = qobject_cast<KAVPrintPreviewWidget *>(previewDock->widget());
        QVERIFY(preview);
        // The page is there although its script stopped on the second line.
        QCOMPARE(preview->pageLabelText(), QString("<b>Seite 1/1</b>"));
    }

    void photoAlbumCommand()
    {
        ovxtest::DiaryFixture diary;
        diary.insert("kav", {{"id", 1}, {"name", "Haus"}});
        diary.close();
        shelltest::RealWindow real([](ovxtest::FakeDocuments &) { kavWireScripts(); });
        QAction *album = real->form().actionViewPhotoAlbum;
        // Enabled already before a diary is opened.
        QVERIFY(album->isEnabled());
        QStringList shown;
        // Takes the place of showing the dialog: the class name is noted and Rejected returned at
        // once, so the command goes on as if the user had cancelled.
        ovx::setDialogRunner([&](QDialog *dialog) {
            shown << QString::fromLatin1(dialog->metaObject()->className());
            return int(QDialog::Rejected);
        });
        QCOMPARE(real->openDocument(diary.path(), false, true), ovx::OpenResult::Opened);
        album->trigger();
        // The runner refers to the local list, so it is taken away before the function ends.
        ovx::setDialogRunner({});
        QCOMPARE(shown, QStringList{"KAVPhotoAlbumDialog"});
    }

    // "Fotoalbum hochladen" of the only report: refused without photos, else the upload dialog.
    void photoAlbumUploadCommand_data()
    {
        QTest::addColumn<bool>("photo");
        QTest::newRow("no photo") << false;
        QTest::newRow("photo") << true;
    }
    void photoAlbumUploadCommand()
    {
        QFETCH(bool, photo);
        ovxtest::DiaryFixture diary;
        diary.insert("kav", {{"id", 1}, {"name", "Haus"}});
        diary.insert("entry", {{"id", 1}, {"number", "0001"}, {"inspection_date", "2024-03-05"}});
        // This row is the only difference between the two cases; window, report and command are
        // the same.
        if (photo)
            diary.insert("entry_photo", {{"id", 100}, {"entry_id", 1}, {"type", 2}, {"pos", 1}});
        diary.close();
        shelltest::RealWindow real([](ovxtest::FakeDocuments &) { kavWireScripts(); });
        QAction *upload = real->form().actionUploadPhotoAlbum;
        // The command is enabled in both cases. Whether there are photos is decided when it is
        // triggered.
        QVERIFY(upload->isEnabled());
        QStringList shown;
        ovx::setDialogRunner([&](QDialog *dialog) {
            shown << QString::fromLatin1(dialog->metaObject()->className());
            return int(QDialog::Rejected);
        });
        ovxtest::RecordedBoxes recorded;
        QCOMPARE(real->openDocument(diary.path(), false, true), ovx::OpenResult::Opened);
        upload->trigger();
        ovx::setDialogRunner({});
        // The two outcomes exclude each other: with a photo there is the dialog and no box,
        // without one there is the box and no dialog.
        if (photo) {
            QCOMPARE(shown, QStringList{"KAVPhotoAlbumUploadDialog"});
            QVERIFY(recorded.asked.isEmpty());
        } else {
            QVERIFY(shown.isEmpty());
            QCOMPARE(recorded.texts(), QStringList{"Der Bautagesbericht enthält keine Fotos!"});
            QCOMPARE(recorded.titles(), QStringList{"Fotoalbum hochladen"});
        }
    }
};
OVX_TEST_CLASS(TestScriptWindow)

#include "tst_scriptwindow.moc"
