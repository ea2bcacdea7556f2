// The report editor inside the real main window: what the window wires at start and what its
// commands and notices leave behind.
#include "windowport.h"
#include "actionnamed.h"
#include "completereditor.h"
#include "completereditormodels.h"
#include "diaryfixture.h"
#include "documentresults.h"
#include "entryfixture.h"
#include "fixtures.h"
#include "kavallentrytablemodel.h"
#include "kavdocument.h"
#include "kavreportnumbers.h"
#include "kavdocumentmodels.h"
#include "kaveditorwiring.h"
#include "advancedcalendar.h"
#include "kaventrydatewidget.h"
#include "kaventrylistwidget.h"
#include "kaventryselectorwidget.h"
#include "fakeservices.h"
#include "ovxpiemenu.h"
#include "kavcompleter.h"
#include "kavcompleterlineedit.h"
#include "kavitemdelegate.h"
#include "kavcelleditordelegate.h"
#include "covxcompanycombobox.h"
#include "cellfixture.h"
#include "dialogrunner.h"
#include "filerights.h"
#include "kavrichtextedit.h"
#include "kavrichtexteditdialog.h"
#include "kavspellcheckercompletertextedit.h"
#include "kavmainwindow.h"
#include "kavstartup.h"
#include "kavreportcommands.h"
#include "realboxes.h"
#include "kavsqltablemodel.h"
#include "kavtableview.h"
#include "kavshellglobals.h"
#include "kavwiring.h"
#include "languagefixture.h"
#include "ovxsqlerror.h"
#include "ovxtest.h"
#include "realboxes.h"
#include "reportactionsfixture.h"
#include "recordedboxes.h"
#include "windowdiary.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QToolButton>
#include <QPushButton>
#include <QProcess>
#include <QSettings>
#include <QSqlQuery>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>
#include <functional>
#include <memory>

using namespace editortest;

namespace {

// Fills a diary with a single unfinished report of id 1, the least a test needs to have a report
// shown. It can be handed to WindowDiary as the setup function or called from a longer setup, as
// refusedNewReport() does. It leaves entrycounter alone, so a test that depends on the counter has
// to set it itself.
void oneReport(ovxtest::DiaryFixture &diary)
{
    diary.insert("entry", {{"id", 1}, {"number", "001 (Entwurf)"}, {"locked", 0}, {"user_id", ""},
                           {"inspection_date", "2024-03-04"}});
}

// Goes through the top-level widgets and keeps the message boxes that are on screen. A box that
// was closed but still exists is not counted, and an empty list means that none is showing.
QList<QMessageBox *> visibleMessageBoxes()
{
    QList<QMessageBox *> boxes;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible())
            boxes << box;
    return boxes;
}

QString outputName(KAVReportOutput output)
{
    // Preview leaves the switch and shares the return below it, so the function has a result on
    // every path. There is no default label, which lets the compiler warn when the enumeration
    // gains a value that has no name here.
    switch (output) {
    case KAVReportOutput::Viewer:
        return QStringLiteral("viewer");
    case KAVReportOutput::PdfFile:
        return QStringLiteral("pdf");
    case KAVReportOutput::Preview:
        break;
    }
    return QStringLiteral("preview");
}

} // namespace

// Kept apart from the other window tests because it answers a real message box and then looks for
// widgets left over in the whole application.
class TestWindowNotices : public EntryTestCase
{
    Q_OBJECT
private slots:
    // Report 1000 widens the diary under a notice that stays until the user closes it; no box
    // is left after it.
    void wideningNoticeStaysUntilClosed()
    {
        WindowDiary d([](ovxtest::DiaryFixture &diary) {
            // With the counter at 999 the next report gets 1000, the first number with four
            // digits. One lower and the command would create 999 without having to widen anything.
            diary.exec("UPDATE kav SET entrycounter = 999 WHERE id = 1");
            diary.insert("entry", {{"id", 1}, {"number", "999 (Entwurf)"}, {"locked", 0}, {"user_id", ""},
                                   {"inspection_date", "2024-03-04"}});
        });
        QVERIFY(d.isValid());
        {
            // The answer has to be in place before the command is triggered, because the notice
            // comes up while trigger() is running. Comparing the whole title list below also
            // proves that there was exactly one box.
            ovxtest::RealBoxes boxes({{ovxtest::RealBoxes::Escape, QString()}});
            d.action("actionEntryNew")->trigger();
            QCOMPARE(boxes.titles, QStringList{"Umstellung der Datenbank"});
            QVERIFY(boxes.texts.first().contains("4-stellige Berichtsnummern"));
        }
        QCOMPARE(d.doc->numbers().entryNumberText(d.form->currentRow()), QStringLiteral("1000"));
        // An object given to deleteLater() goes only when its DeferredDelete event is delivered.
        // No event loop runs here to do that, so the events are sent by hand before the boxes are
        // counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(visibleMessageBoxes().isEmpty());
    }
};

// Both tests write their settings before the window is built, since they are about what the window
// makes of stored settings at start. Moving a setValue() below the WindowDiary would change what
// is tested.
class TestWindowWiring : public EntryTestCase
{
    Q_OBJECT
private slots:
    // The company cells of the report form show the output formats stored in the settings.
    void companyFormatsFromSettings()
    {
        QSettings settings;
        // The second field gives "Meier" and the third "Bau GmbH", which the InBrackets flag turns
        // into "(Bau GmbH)". The two blanks between them are part of the text expected below.
        settings.setValue("CompanyOutputFormats/format1Field2", "lastname");
        settings.setValue("CompanyOutputFormats/format1Field3", "company");
        settings.setValue("CompanyOutputFormats/format1Field3InBrackets", true);
        WindowDiary d([](ovxtest::DiaryFixture &diary) {
            diary.insert("company", {{"id", 5}, {"category", 2}, {"company", "Bau GmbH"}, {"lastname", "Meier"},
                                     {"type", "Elektro"}, {"pos", 1}});
            diary.insert("entry", {{"id", 1}, {"number", "001 (Entwurf)"}, {"locked", 0}, {"user_id", ""},
                                   {"inspection_date", "2024-03-04"}});
            // The workforce row refers to company 5 by its id alone. The cell of company_id must
            // therefore show the text composed from the company row and not the stored 5.
            diary.insert("entry_workforce", {{"id", 11}, {"entry_id", 1}, {"company_id", 5}, {"pos", 1}});
        });
        QVERIFY(d.isValid());
        KAVTableView *grid = d.form->findChild<KAVTableView *>("entrydataWorkforce");
        // The column is looked up by field name in the workforce model of report 1 and then used
        // on the grid's own model, so both have to number their columns alike.
        const QModelIndex cell = grid->model()->index(0, d.form->document()->models().modelEntryWorkforce(1)->fieldIndex("company_id"));
        QCOMPARE(cell.data().toString(), QStringLiteral("Meier  (Bau GmbH)"));
    }

    // The window registers the grid columns' word lists at start and the menu command opens
    // the word-list editor, which lists them; the tab numbers of two text lists are mended.
    void wordListsRegisteredAndEditorReachable()
    {
        QSettings settings;
        settings.setValue("language", 42);
        // The two tab numbers are stored the wrong way round on purpose, Prüfungen with 3 and
        // Eingriffe with 4. After the window has started they must have changed places, which the
        // first two comparisons check.
        settings.setValue("completer_42/Prüfungen/simple/regIdx", 3);
        settings.setValue("completer_42/Eingriffe/simple/regIdx", 4);
        WindowDiary d(oneReport);
        QVERIFY(d.isValid());
        // QSettings objects of one process that use the same storage see each other's changes at
        // once, so this object can read what the window wrote without a sync().
        QCOMPARE(settings.value("completer_42/Prüfungen/simple/regIdx").toInt(), 4);
        QCOMPARE(settings.value("completer_42/Eingriffe/simple/regIdx").toInt(), 3);
        QCOMPARE(settings.value("completer_42/Weisungen/tableID").toInt(), 8);
        QCOMPARE(settings.value("completer_42/Weisungen/Beschreibung/regIdx").toInt(), 3);
        // The expected column is asked from the model and not written as a number, so the test
        // still holds when the workforce table gains or moves a column.
        QCOMPARE(settings.value("completer_42/Bau-Besetzung/Tagewerk/columnID").toInt(),
                 d.doc->models().modelEntryWorkforce(1)->fieldIndex("comment"));

        QAction *command = d.action("actionVorschlagtexte");
        QVERIFY(command->isEnabled());
        QStringList lists;
        QWidget *parent = nullptr;
        // The script runs in place of the user while the command has its dialog open. Parent and
        // list texts are copied out here, as the editor need not outlive the command. Any other
        // dialog is rejected at once, which leaves the list empty and lets the checks below fail
        // instead of waiting for input.
        DialogScript script([&](QDialog *dialog) {
            auto *editor = qobject_cast<CompleterEditor *>(dialog);
            if (!editor)
                return int(QDialog::Rejected);
            parent = editor->parentWidget();
            for (int row = 0; row < editor->listModel()->rowCount(); ++row)
                lists << editor->listModel()->index(row, 0).data().toString();
            return int(QDialog::Rejected);
        });
        command->trigger();
        QCOMPARE(script.runs, 1);
        // QCOMPARE takes two values of the same type, hence the cast of the window to QWidget.
        QCOMPARE(parent, static_cast<QWidget *>(d.window.get()));
        for (const char *list : {"Bau-Besetzung - Tagewerk", "Weisungen - Beschreibung", "Mängel - Raumbuch-Nr.",
                                    "Baustoffe - Verarbeitung", "Geräte und Maschinen - Stillstandsgründe",
                                    "Witterung Wind", "Notizen"}) {
            // Only the end of each text is compared, so whatever an entry puts before the list's
            // name does not matter. The names hold umlauts and are therefore converted from UTF-8.
            const bool listed = std::any_of(lists.cbegin(), lists.cend(),
                                            [&](const QString &text) { return text.endsWith(QString::fromUtf8(list)); });
            QVERIFY2(listed, list);
        }
    }
};

// These tests drive the window through its actions or, where no window is needed, the report form
// alone through EntryFixture. Answers to boxes and dialogs are always set up before the step that
// raises them.
class TestWindowCommands : public EntryTestCase
{
    Q_OBJECT
private slots:
    // The commands on whole reports are offered while a diary is open, and only then.
    void reportCommandsFollowTheDiary()
    {
        WindowDiary d(oneReport);
        QVERIFY(d.isValid());
        // The names come from the program's own list, so a command added there is covered here
        // without a change to the test. The failing command's name is printed.
        for (const QString &name : KAVReportCommands::names())
            QVERIFY2(ovxtest::actionNamed(d.window->form().actions(), name)->isEnabled(), qPrintable(name));
        QVERIFY(d.window->closeDocument(false));
        for (const QString &name : KAVReportCommands::names())
            QVERIFY2(!ovxtest::actionNamed(d.window->form().actions(), name)->isEnabled(), qPrintable(name));
        // The same file is opened again after it was closed, to show that the commands come back
        // and are not merely switched on once at start.
        QCOMPARE(d.window->openDocument(d.diary.path(), false, true), ovx::OpenResult::Opened);
        for (const QString &name : KAVReportCommands::names())
            QVERIFY2(ovxtest::actionNamed(d.window->form().actions(), name)->isEnabled(), qPrintable(name));
    }

    // "Löschen" and "Nummer ändern" follow the report shown, however it came to be shown.
    void deleteAndRenumberFollowTheReportShown()
    {
        ovxtest::RecordedBoxes recorded;
        WindowDiary d([](ovxtest::DiaryFixture &diary) {
            // The counter matches the three reports inserted below, so the new report made later
            // in this test is number 004.
            diary.exec("UPDATE kav SET entrycounter = 3 WHERE id = 1");
            diary.insert("entry", {{"id", 1}, {"number", "001 (Entwurf)"}, {"locked", 0}, {"user_id", ""},
                                   {"inspection_date", "2024-03-04"}});
            diary.insert("entry", {{"id", 2}, {"number", "002"}, {"locked", 1}, {"user_id", ""},
                                   {"inspection_date", "2024-03-05"}});
            diary.insert("entry", {{"id", 3}, {"number", "003 (Entwurf)"}, {"locked", 0}, {"user_id", ""},
                                   {"inspection_date", "2024-03-06"}});
        });
        QVERIFY(d.isValid());
        QAction *remove = d.action("actionEntryDelete");
        QAction *renumber = d.action("actionEntryAlterNumber");
        // Both commands have to be in the state asked for. If only one of them is enabled the
        // result is false for true and for false alike, so draftCommands(false) is more than the
        // opposite of draftCommands(true).
        const auto draftCommands = [&](bool enabled) {
            return remove->isEnabled() == enabled && renumber->isEnabled() == enabled;
        };
        QCOMPARE(d.form->currentEntryId(), 3);
        QVERIFY(draftCommands(true));

        auto *calendar = d.window->findChild<KAVEntryDateWidget *>();
        QVERIFY(calendar);
        // The signal is emitted directly, as a click on that day would do. 5 March is the date of
        // report 2 alone, which is finished, so the commands must go off.
        emit calendar->calendar()->clicked(QDate(2024, 3, 5));
        QCOMPARE(d.form->currentEntryId(), 2);
        QVERIFY(draftCommands(false));

        d.action("actionEntryNew")->trigger();
        QCOMPARE(d.doc->numbers().entryNumberText(d.form->currentRow()), QStringLiteral("004"));
        QVERIFY(draftCommands(true));

        // Finishing asks for confirmation, so the answer is queued before the click. The report
        // then counts as locked and the draft commands go off without any change of the report
        // shown.
        recorded.answer(ovx::BoxButton::Yes);
        d.form->findChild<QPushButton *>("pushButtonFinish")->click();
        QVERIFY(d.doc->models().modelEntryAll()->valueAt(d.form->currentRow(), "locked", Qt::EditRole).toBool());
        QVERIFY(draftCommands(false));

        // The report copied is the finished 004, yet the copy has to start as a draft. This checks
        // that the lock is not copied along with the content.
        d.action("actionEntryCopy")->trigger();
        QVERIFY(!d.doc->models().modelEntryAll()->valueAt(d.form->currentRow(), "locked", Qt::EditRole).toBool());
        QVERIFY(draftCommands(true));
    }

    // The report list's pie menu prints or writes as PDF the report of its row (here not the
    // one shown), named after that report; mail waits for its subsystem. "Baubericht" for the current report proposes
    // that report's name.
    void reportOutputFromThePieMenu()
    {
        ovxtest::RecordedBoxes recorded;
        QStringList printed;
        ovxtest::FakePrinting printing;
        // Instead of printing, each job is noted as one line of ids, output, file name and folder,
        // such as "1|pdf|Halle - Bericht 001.pdf|" and the folder. Name and folder go into one
        // arg() call, so a percent sign followed by a digit in the file name is not taken for the
        // folder's place.
        printing.onPrintReports = [&printed](QWidget *, const QList<int> &ids, KAVReportOutput output,
                                             const QString &name, const QString &folder) {
            QStringList idTexts;
            for (int id : ids)
                idTexts << QString::number(id);
            printed << QStringLiteral("%1|%2|%3|%4").arg(idTexts.join(',')).arg(outputName(output)).arg(name, folder);
        };
        WindowDiary d([](ovxtest::DiaryFixture &diary) {
            diary.insert("entry", {{"id", 1}, {"number", "001"}, {"locked", 1}, {"user_id", ""},
                                   {"inspection_date", "2024-03-04"}});
            diary.insert("entry", {{"id", 2}, {"number", "002 (Entwurf)"}, {"locked", 0}, {"user_id", "MB"},
                                   {"inspection_date", "2024-03-05"}});
        });
        QVERIFY(d.isValid());
        // The pie menu is opened by a mouse press at a cell's position and then asked whether it
        // is visible. Both need a window that is on screen and laid out.
        d.window->show();
        QCoreApplication::processEvents();
        QCOMPARE(d.form->currentEntryId(), 2);

        // "Baubericht" with the current report as a PDF.
        ovx::setDialogRunner([](QDialog *dialog) {
            auto *chooser = qobject_cast<KAVEntrySelectorWidget *>(dialog);
            if (!chooser || chooser->selectionMode() != KAVReportChoice::Current)
                return int(QDialog::Rejected);
            chooser->findChild<QPushButton *>("pushButtonPDF")->click();
            return chooser->result();
        });
        d.action("actionFilePrintEntries")->trigger();
        // The proposed name carries the user mark "MB" and the draft mark of report 2. Report 1
        // has neither, so its name further down is just "Bericht 001". The folder is the one the
        // diary lies in.
        QCOMPARE(printed, QStringList{"2|pdf|Halle - Bericht 002-MB (Entwurf).pdf|" + d.diary.dir()});
        printed.clear();
        // The runner is set for the whole program and would outlive this test, so it is taken out
        // as soon as the dialog part is over.
        ovx::setDialogRunner({});

        auto *list = d.window->findChild<KAVEntryListWidget *>();
        QVERIFY(list);
        KAVTableView *table = list->tableView();
        KAVAllEntryTableModel *reports = d.doc->models().modelEntryAll();
        // The row is searched by id because the test does not rely on the order of the list. It
        // stays at -1 when report 1 is missing, which the check after the loop catches.
        int row = -1;
        for (int r = 0; r < reports->rowCount(); ++r)
            if (reports->valueAt(r, "id").toInt() == 1)
                row = r;
        QVERIFY(row >= 0);
        const QModelIndex cell = table->model()->index(row, reports->fieldIndex("number"));
        OvxPieMenu *pie = list->pieMenu();
        // The press goes to the viewport, since an item view takes its mouse events there and
        // visualRect() gives viewport coordinates. The menu is opened anew for each item
        // activated.
        const auto openPie = [&] {
            table->setCurrentIndex(cell);
            QTest::mousePress(table->viewport(), Qt::RightButton, Qt::NoModifier, table->visualRect(cell).center());
            return pie->isVisible();
        };
        QVERIFY(openPie());
        QVERIFY(pie->isItemEnabled(KAVEntryListWidget::PiePrint));
        QVERIFY(pie->isItemEnabled(KAVEntryListWidget::PiePdf));
        QVERIFY(!pie->isItemEnabled(KAVEntryListWidget::PieMail));
        pie->activateItem(KAVEntryListWidget::PiePdf);
        QVERIFY(openPie());
        pie->activateItem(KAVEntryListWidget::PiePrint);
        // The order is that of the two activations. The printed report goes to the viewer with
        // neither file name nor folder, hence the two empty fields at the end of "1|viewer||".
        QCOMPARE(printed, QStringList({"1|pdf|Halle - Bericht 001.pdf|" + d.diary.dir(), "1|viewer||"}));
        QVERIFY(recorded.asked.isEmpty());
    }

    // "Datenbank bereinigen" under the report editor and its lists, in a diary with more
    // reports than a model reads at once: the compacted diary is saved and the report shown
    // stays shown.
    void compactionUnderTheReportEditor()
    {
        ovxtest::RecordedBoxes recorded;
        WindowDiary d([](ovxtest::DiaryFixture &diary) {
            diary.exec("INSERT INTO meta (key, value) VALUES ('fileversion', '0.4')");
            diary.exec("UPDATE kav SET entrycounter = 300 WHERE id = 1");
            // Qt's SQL models read from SQLite in batches of 255 rows, so 300 reports leave some
            // unread in a model that has just been filled. The numbers are padded to three digits,
            // from 001 to 300.
            for (int id = 1; id <= 300; ++id)
                diary.insert("entry", {{"id", id}, {"number", QString::asprintf("%03d", id)}, {"locked", 1},
                                       {"user_id", ""}, {"inspection_date", "2024-03-04"}});
            // No report of this setup uses the image, so compaction removes it. Its 1,500,000
            // bytes make the difference between the 2 MB and 1 MB that the last box reports.
            diary.insert("image", {{"id", 1}, {"image", QByteArray(1500000, 'x')}, {"image_ct", "image/jpeg"},
                                   {"thumbnail", QByteArray(10, 't')}});
        });
        QVERIFY(d.isValid());
        const int shown = d.form->currentEntryId();
        QAction *compact = d.action("actionCompactDB");
        QVERIFY(compact->isEnabled());
        // The answer must be waiting before the command starts, because all three boxes come up
        // within trigger(). The third is the one that tells the sizes.
        recorded.answerCustom(0);
        compact->trigger();
        QCOMPARE(recorded.titles(), QStringList({"Datenbank bereinigen", "Datenbank bereinigen", "Datenbank bereinigen"}));
        QVERIFY2(recorded.asked.at(2).text.endsWith(QStringLiteral("von 2 MB auf 1 MB reduziert.")),
                 qPrintable(recorded.asked.at(2).text));
        // The counts are read through the diary's path and not from the open models, so they show
        // what reached the file: the image is gone and all 300 reports are kept.
        QCOMPARE(ovxtest::queryColumn(d.diary.path(), "SELECT COUNT(*) FROM image"), QStringList{"0"});
        QCOMPARE(ovxtest::queryColumn(d.diary.path(), "SELECT COUNT(*) FROM entry"), QStringList{"300"});
        QVERIFY(d.doc->isValid());
        QCOMPARE(d.form->currentEntryId(), shown);
    }

    // A workforce row removed in the grid leaves the count before the report is written.
    void workforceCountLeavesOutRemovedRows()
    {
        ovxtest::RecordedBoxes recorded;
        EntryFixture f;
        QVERIFY(f.isValid());
        auto *count = f.widget<QLabel>("labelWorkforceCount");
        QCOMPARE(count->text(), QStringLiteral("7 Personen"));
        KAVTableView *grid = f.grid("entrydataWorkforce");
        grid->selectRow(0);
        QToolButton *removeButton = nullptr;
        // The button is recognised by its tooltip, as the grid may hold several tool buttons. If
        // the text changes the pointer stays null and the test stops at the check below.
        for (QToolButton *button : grid->findChildren<QToolButton *>())
            if (button->toolTip() == QStringLiteral("Eintrag entfernen"))
                removeButton = button;
        QVERIFY(removeButton);
        recorded.answer(ovx::BoxButton::Yes);
        removeButton->click();
        QCOMPARE(recorded.titles(), QStringList{"Eintrag entfernen"});
        // The removed first row stands for three of the seven persons, which leaves four. Nothing
        // has been saved between the click and this check.
        QCOMPARE(count->text(), QStringLiteral("4 Personen"));
    }

    // Going from report to report keeps one cell editor per grid.
    void oneDelegatePerGrid()
    {
        EntryFixture f;
        QVERIFY(f.isValid());
        // Three rounds of going to another report and back would pile up delegates if each visit
        // added its own without releasing the one before.
        for (int round = 0; round < 3; ++round) {
            f.form->actionGoto(1);
            f.form->actionGoto(0);
        }
        // Delegates already given up but waiting for deletion would still be found as children of
        // the document, so the pending deletions are carried out before counting.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(f.doc->findChildren<KAVItemDelegate *>().size(), 14);
        for (const char *name : GridNames) {
            auto *delegate = qobject_cast<KAVItemDelegate *>(f.grid(name)->itemDelegate());
            // The delegate belongs to the model its grid shows now and so is deleted with it. A
            // delegate whose parent is a model shown earlier would fail here.
            QVERIFY2(delegate && delegate->parent() == f.grid(name)->model(), name);
        }
    }

    // Delete in the popup of a report field removes the entry highlighted, also when another
    // entry shows the same popup text.
    void deleteInThePopupRemovesTheHighlightedEntry()
    {
        QSettings settings;
        settings.setValue("language", 42);
        settings.beginGroup("completer_42/Witterung Niederschlag/simple");
        // The first and the last entry differ only in the number of blanks between the words. They
        // must be stored before the fixture is built, because the form's completer takes its
        // entries from these settings.
        const QStringList words{"Regen  stark", "Schnee", "Regen stark"};
        settings.beginWriteArray("values", words.size());
        for (int i = 0; i < words.size(); ++i) {
            settings.setArrayIndex(i);
            settings.setValue("centry", words[i]);
        }
        settings.endArray();
        settings.endGroup();
        EntryFixture f;
        QVERIFY(f.isValid());
        KAVCompleter *words2 = f.widget<KAVCompleterLineEdit>("entrydataEnvWeather2")->completer();
        QVERIFY(words2);
        QCOMPARE(words2->entries(), words);
        // The prefix keeps the two "Regen" entries and drops "Schnee". Row 1 of the popup is thus
        // the entry at position 2 of the full list, so neither the row number nor the shown text
        // is enough to find the entry to delete.
        words2->setCompletionPrefix("Regen");
        words2->complete();
        QAbstractItemView *popup = words2->popup();
        QCOMPARE(popup->model()->rowCount(), 2);
        popup->setCurrentIndex(popup->model()->index(1, 0));
        QTest::keyClick(popup, Qt::Key_Delete);
        // The entry with two blanks has to survive. A search for the first entry with the same
        // popup text would have removed that one.
        QCOMPARE(words2->entries(), (QStringList{"Regen  stark", "Schnee"}));
        QCOMPARE(popup->model()->rowCount(), 1);
    }

    // A plain report text stored as rich text on opening names the form's base size, which the
    // large editor enlarges.
    void convertedTextsAtTheBaseSize()
    {
        EntryFixture f;
        QVERIFY(f.isValid());
        const QString stored = f.stored(Report1, "progress").toString();
        QVERIFY2(stored.contains("font-size:8.25pt;"), qPrintable(stored));
        QString shown;
        qreal shownSize = 0;
        DialogScript script([&](QDialog *dialog) {
            if (auto *large = qobject_cast<KAVRichTextEditDialog *>(dialog)) {
                QTextEdit *edit = large->richTextEdit()->editor();
                shown = edit->toPlainText();
                QTextCursor cursor(edit->document());
                // charFormat() gives the format of the character before the cursor, so position 1
                // reads the first letter of the text.
                cursor.setPosition(1);
                shownSize = cursor.charFormat().font().pointSizeF();
            }
            return int(QDialog::Rejected);
        });
        auto *progress = f.widget<KAVRichTextEdit>("entrydataProgress");
        progress->editor()->findChild<QPushButton *>("largeEditorButton")->click();
        QCOMPARE(script.runs, 1);
        QCOMPARE(shown, QStringLiteral("Erdarbeiten"));
        // The large editor shows the text two points above the base size: 8.25 + 2 = 10.25.
        QCOMPARE(shownSize, 10.25);
    }

    // "Neu..." in a company cell of the form writes the new company alone: edits pending in
    // the company list (those of the project data) stay pending.
    void newCompanyLeavesPendingEditsAlone()
    {
        QSettings().setValue("language", 31);
        // The fixture builds the report form without the main window, so the wiring of the report
        // editor is called here, before the form exists.
        kavWireReportEditor();
        EntryFixture f;
        QVERIFY(f.isValid());
        KAVSqlTableModel *companies = f.doc->models().modelCompany2();
        // The appended row exists only in the model but already has an id. It stands for an edit
        // of the project data that the user has not saved yet.
        const int pendingRow = f.doc->models().appendCompany2();
        QVERIFY(pendingRow >= 0);
        companies->setValueAt(pendingRow, "company", "Noch offen GmbH");
        const int pendingId = companies->valueAt(pendingRow, "id", Qt::EditRole).toInt();
        QVERIFY(companies->isDirty());

        ovx::setDialogRunner([](QDialog *dialog) {
            dialog->findChild<QLineEdit *>("le_company")->setText("Neu GmbH");
            dialog->findChild<QLineEdit *>("le_name")->setText("Neumann");
            dialog->findChild<QLineEdit *>("le_type")->setText("Elektro");
            dialog->findChild<QPushButton *>("pBt_ok")->click();
            return dialog->result();
        });
        KAVTableView *grid = f.grid("entrydataWorkforce");
        auto *delegate = qobject_cast<KAVCellEditorDelegate *>(grid->itemDelegate());
        QVERIFY(delegate);
        const QModelIndex cell =
            grid->model()->index(0, f.doc->models().modelEntryWorkforce(Report1)->fieldIndex("company_id"));
        int newId = -1;
        QVERIFY(celltest::editCell(delegate, grid, cell, [&](QWidget *editor) {
            auto *chooser = qobject_cast<COvxCompanyComboBox *>(editor);
            // A combo box emits activated() only for a choice made by the user, so the test emits
            // it for the first entry. The dialog runner set above fills in the new company before
            // the signal returns, and the box then holds the new id as its current data.
            emit chooser->activated(0);
            newId = chooser->currentData().toInt();
        }));
        ovx::setDialogRunner({});
        QVERIFY(newId > 0);
        QCOMPARE(f.diary.scalar("SELECT company FROM company WHERE id = ?", {newId}).toString(),
                 QStringLiteral("Neu GmbH"));
        QCOMPARE(f.diary.scalar("SELECT type FROM company WHERE id = ?", {newId}).toString(),
                 QStringLiteral("Elektro"));
        // An invalid value means that the query found no row, so the pending company has not been
        // written along with the new one.
        QVERIFY(!f.diary.scalar("SELECT id FROM company WHERE id = ?", {pendingId}).isValid());
        QVERIFY(companies->isDirty());
        QCOMPARE(companies->valueAt(pendingRow, "company", Qt::EditRole).toString(),
                 QStringLiteral("Noch offen GmbH"));
        // The pending row's id is unknown to the database. An id worked out from the stored rows
        // alone could be the same one and would clash when the pending row is saved.
        QVERIFY(newId != pendingId);
    }

    // The one-line input dialogs are as high as their wrapped texts.
    void inputDialogShowsItsWholeText()
    {
        WindowDiary d(oneReport);
        QVERIFY(d.isValid());
        QStringList cut;
        DialogScript script([&](QDialog *dialog) {
            // A label has its real width and height only after the dialog was shown and laid out.
            // A wrapped label that needs 48 pixels at its width but has only 32 would be noted as
            // cut.
            dialog->show();
            QCoreApplication::processEvents();
            for (QLabel *label : dialog->findChildren<QLabel *>())
                if (label->isVisible() && !label->text().isEmpty() && label->wordWrap()
                    && label->height() < label->heightForWidth(label->width()))
                    cut << label->text();
            return int(QDialog::Rejected);
        });
        d.action("actionSettingsChangeUID")->trigger();
        d.action("actionEntryChangeUID")->trigger();
        d.action("actionEntryAlterNumber")->trigger();
        // Without this count the test would also pass if none of the commands opened a dialog,
        // since the list of cut texts would then be empty too.
        QCOMPARE(script.runs, 3);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(" | ")));
    }

    // At the window's default size the report list shows whole numbers and dates.
    void reportListShowsWholeNumbersAndDates()
    {
        WindowDiary d([](ovxtest::DiaryFixture &diary) {
            diary.insert("entry", {{"id", 1}, {"number", "001a (Entwurf)"}, {"locked", 0}, {"user_id", "KM"},
                                   {"inspection_date", "2026-12-13"}});
        });
        QVERIFY(d.isValid());
        d.window->resize(1130, 610);
        d.window->show();
        QCoreApplication::processEvents();
        auto *list = d.window->findChild<KAVEntryListWidget *>();
        KAVTableView *table = list->tableView();
        // The dock as narrow as it gets; the list lays out its columns again.
        auto *dock = d.window->findChild<QDockWidget *>("dockWidgetEntryList");
        d.window->resizeDocks({dock}, {dock->minimumSizeHint().width()}, Qt::Horizontal);
        QCoreApplication::processEvents();
        list->slotShowUserIds(d.doc);
        for (const char *field : {"number", "inspection_date"}) {
            const int column = d.doc->models().modelEntryAll()->fieldIndex(field);
            // The text as the cell draws it (dates in the locale's own form).
            const QModelIndex index = table->model()->index(0, column);
            // A delegate set for the column takes precedence over the one of the whole view, as it
            // does when Qt paints the cell, so the text measured is the one drawn.
            auto *delegate = qobject_cast<KAVCellEditorDelegate *>(table->itemDelegateForColumn(column));
            if (!delegate)
                delegate = qobject_cast<KAVCellEditorDelegate *>(table->itemDelegate());
            QVERIFY(delegate);
            const QString text = delegate->cellText(index).text;
            QVERIFY(!text.isEmpty());
            const int needed = table->fontMetrics().horizontalAdvance(text);
            // The column has to be wider than the bare text, not just equal to it, because a cell
            // also needs some room around what it draws.
            QVERIFY2(table->columnWidth(column) > needed, qPrintable(text));
        }
    }

    // The report list and the report editor through the window's wiring: a move in the list
    // shows that report, the editor's navigation selects its row in the list, and the form's
    // grids follow the editable state of the report shown.
    void listAndEditorFollowEachOther()
    {
        WindowDiary d([](ovxtest::DiaryFixture &diary) {
            diary.insert("entry", {{"id", 1}, {"number", "001"}, {"locked", 1}, {"user_id", ""},
                                   {"inspection_date", "2024-03-04"}});
            diary.insert("entry", {{"id", 2}, {"number", "002 (Entwurf)"}, {"locked", 0}, {"user_id", ""},
                                   {"inspection_date", "2024-03-05"}});
        });
        QVERIFY(d.isValid());
        auto *list = d.window->findChild<KAVEntryListWidget *>();
        QVERIFY(list);
        KAVTableView *table = list->tableView();
        KAVAllEntryTableModel *reports = d.doc->models().modelEntryAll();
        // The row is looked up again on each use and not kept, so the test does not depend on the
        // list staying in the same order.
        const auto rowOf = [reports](int id) { return reports->rowById(id); };
        const auto cellOf = [&](int id) { return table->model()->index(rowOf(id), reports->fieldIndex("number")); };
        auto *grid = d.form->findChild<KAVTableView *>("entrydataAcceptance");
        QVERIFY(grid);
        // The grid's button for adding a row stands for the editable state of the grids: on for
        // the draft, off for the finished report.
        QToolButton *add = nullptr;
        for (QToolButton *button : grid->findChildren<QToolButton *>())
            if (button->toolTip() == QStringLiteral("Eintrag hinzufügen"))
                add = button;
        QVERIFY(add);

        // The list may pass its move on through the event loop, so the checks after it wait and
        // process events. Starting with report 2 gives the next move to report 1 a known state to
        // leave.
        table->setCurrentIndex(cellOf(2));
        QTRY_COMPARE(d.form->currentEntryId(), 2);
        QTRY_VERIFY(add->isEnabled());
        table->setCurrentIndex(cellOf(1));
        QTRY_COMPARE(d.form->currentEntryId(), 1);
        QTRY_VERIFY(!add->isEnabled());

        QVERIFY(d.form->actionGotoNumber(QStringLiteral("002")));
        // The editor itself must have changed when actionGotoNumber() returns, so this is a plain
        // comparison. Only the list's selection and the button may follow later.
        QCOMPARE(d.form->currentEntryId(), 2);
        QTRY_COMPARE(table->currentIndex().row(), rowOf(2));
        QTRY_VERIFY(add->isEnabled());
        // Selecting the row for the editor is no move of the list's own.
        QCoreApplication::processEvents();
        QCOMPARE(d.form->currentEntryId(), 2);
    }

    // Opening or creating a diary shows or hides the report form's synchronisation button.
    void synchronisationButtonFollowsTheDiary()
    {
        WindowDiary d(oneReport);
        QVERIFY(d.isValid());
        auto *synch = d.form->findChild<QPushButton *>("pbSynch");
        // The button is switched on by hand before each step, so that its being hidden afterwards
        // can only come from the step. isHidden() is asked because the window is not on screen,
        // where isVisible() would be false for any child.
        d.form->setSynchButtonVisible(true);
        QVERIFY(d.window->newDocument(true));
        QVERIFY(synch->isHidden());
        d.form->setSynchButtonVisible(true);
        QCOMPARE(d.window->openDocument(d.diary.path(), false, true), ovx::OpenResult::Opened);
        QVERIFY(synch->isHidden());
    }
};

// The draft mark is the program's, not the diary's: a diary stores the number alone, an older
// diary's mark in whatever language is read past, and the report list and the report's heading
// show the mark of the language the program runs in, for reports not yet finished.
class TestDraftMark : public EntryTestCase
{
    Q_OBJECT
private slots:
    // Each row pairs a locale and its catalogue with the mark and the heading expected. The mark
    // begins with a blank so that it can be appended straight to a number, as in "001 (draft)".
    void markOfTheLanguage_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("heading");
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << QString() << " (Entwurf)"
                                << "Baubericht 005 (Entwurf) vom";
        QTest::newRow("British English") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "kav_en"
                                         << " (draft)" << "site report 005 (draft) of";
        QTest::newRow("Spanish") << QLocale(QLocale::Spanish, QLocale::Spain) << "kav_es" << " (borrador)"
                                 << "informe de obra 005 (borrador) del";
    }
    void markOfTheLanguage()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, catalogue);
        QFETCH(QString, mark);
        QFETCH(QString, heading);
        // A failed check returns from the function at once, so the translators are removed by a
        // destructor and not by a last line. Declared first, it is destroyed last, after the
        // window that uses the translations.
        const struct GermanAgain {
            ~GermanAgain() { ovxtest::removeTranslators(); }
        } germanAgain;
        QVERIFY(ovxtest::useLanguage(locale, catalogue));
        ovxtest::RecordedBoxes recorded;
        // Written by earlier versions in Spanish, German and English (a finished report that
        // kept its mark), and one as the diary stores it now.
        WindowDiary d([](ovxtest::DiaryFixture &diary) {
            const char *const numbers[] = {"001 (borrador)", "002 (Entwurf)", "003 (draft)", "004"};
            // Only the third report, at i == 2, is finished. The new report made after opening
            // follows these four as 005.
            for (int i = 0; i < 4; ++i)
                diary.insert("entry", {{"id", i + 1}, {"number", numbers[i]}, {"locked", i == 2 ? 1 : 0},
                                       {"user_id", ""}, {"inspection_date", "2024-03-04"}});
        });
        QVERIFY(d.isValid());
        d.action("actionEntryNew")->trigger();

        auto *list = d.window->findChild<KAVEntryListWidget *>();
        QVERIFY(list);
        const int column = d.doc->models().modelEntryAll()->fieldIndex("number");
        // Reads the texts the list displays and sorts them, so the comparisons do not depend on
        // how the list orders its rows. The model is fetched on each call.
        const auto shownNumbers = [list, column] {
            QAbstractItemModel *model = list->tableView()->model();
            QStringList numbers;
            for (int row = 0; row < model->rowCount(); ++row)
                numbers << model->index(row, column).data().toString();
            numbers.sort();
            return numbers;
        };
        // Report 003 is finished and shows no mark although one is stored with it, while 004 gets
        // a mark although none is stored.
        QCOMPARE(shownNumbers(), (QStringList{"001" + mark, "002" + mark, "003", "004" + mark, "005" + mark}));
        const QString info = d.form->findChild<QLabel *>("labelEntryInfo")->text();
        QVERIFY2(info.contains(heading), qPrintable(info));

        // Finished by its button: the mark goes from the list.
        recorded.answer(ovx::BoxButton::Yes);
        QTest::mouseClick(d.form->findChild<QPushButton *>("pushButtonFinish"), Qt::LeftButton);
        QCOMPARE(shownNumbers(), (QStringList{"001" + mark, "002" + mark, "003", "004" + mark, "005"}));

        // The saved diary holds the numbers alone, as sqlite3 reads them.
        d.action("actionFileSave")->trigger();
        // A separate process sees only what was really written to the file. The program sqlite3
        // has to be on the search path; if it cannot be started, waitForFinished() returns false
        // and the test fails.
        QProcess sqlite;
        sqlite.start("sqlite3", {d.diary.path(), "SELECT number || '|' || locked FROM entry ORDER BY id"});
        QVERIFY(sqlite.waitForFinished(30000));
        // Each line joins number and lock, so "003|1" is the finished report without its old mark.
        // The output ends with a line break, whose empty remainder is skipped in the split.
        QCOMPARE(QString::fromUtf8(sqlite.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
                 (QStringList{"001|0", "002|0", "003|1", "004|0", "005|1"}));
    }
};

// Failures reach the user as one box each, in the program's language and words: what failed and
// why, titled with the program's name; nothing of the code's inside (class, function, line).
class TestFailureBoxes : public EntryTestCase
{
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function and each of its data rows, failed ones included,
    // so a language or program name set by one row does not reach the next.
    void cleanup()
    {
        ovxtest::removeTranslators();
        ovx::setProgramName(QString());
    }

    // Site report > New on a diary whose trigger refuses new reports: the box names the command
    // and the trigger's reason; the counter and the report rows stay as they were.
    void refusedNewReport_data()
    {
        // The title is the program's name in the language of the row, and the last column is the
        // first paragraph of the box. The reason below it stays German in all rows, because it
        // comes from the trigger in the diary.
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("doing");
        QTest::newRow("German") << 42 << "Ostrand" << "Der neue Bericht konnte nicht angelegt werden.";
        QTest::newRow("British English") << 31 << "Ostrel" << "The new report could not be created.";
        QTest::newRow("Spanish") << 111 << "Ostrano" << "No se ha podido crear el informe nuevo.";
    }
    void refusedNewReport()
    {
        QFETCH(int, language);
        QFETCH(QString, title);
        QFETCH(QString, doing);
        // The language is taken the way a start of the program takes it, from the setting, so it
        // has to be stored before kavReadLanguageSetting() is called.
        QSettings().setValue(QStringLiteral("language"), language);
        kavApplyLanguage(kavLanguage(kavReadLanguageSetting()), ovxtest::buildDir() + QStringLiteral("/bin"));
        WindowDiary d([](ovxtest::DiaryFixture &diary) {
            // The order matters: the trigger refuses any insert into entry, so the fixture's own
            // report has to be there before the trigger is created.
            oneReport(diary);
            diary.exec("UPDATE kav SET entrycounter = 1 WHERE id = 1");
            diary.exec("CREATE TRIGGER refuse_reports BEFORE INSERT ON entry BEGIN "
                       "SELECT RAISE(ABORT, 'Keine neuen Berichte in diesem Tagebuch'); END");
        });
        QVERIFY(d.isValid());
        // Gives reports and counter as one text, "1/1" for one report and counter 1. It asks on
        // the document's own connection, so a change left there without a commit would show as
        // well. A failed query gives a text that matches no expected value.
        const auto stored = [&d] {
            QSqlQuery query(d.doc->connection());
            return query.exec("SELECT (SELECT COUNT(*) FROM entry) || '/' || (SELECT entrycounter FROM kav)")
                           && query.next()
                       ? query.value(0).toString()
                       : QStringLiteral("unreadable");
        };
        QCOMPARE(stored(), QStringLiteral("1/1"));

        ovxtest::RealBoxes boxes({{ovxtest::RealBoxes::Click, QStringLiteral("OK")}});
        d.action("actionEntryNew")->trigger();

        QCOMPARE(boxes.titles, QStringList{title});
        QCOMPARE(boxes.texts, QStringList{doing + "\n\nKeine neuen Berichte in diesem Tagebuch"});
        QCOMPARE(boxes.detailedTexts, QStringList{QString()});
        for (const char *inside : {"Class name", "Function name", "Line", "KAVEntryWidget", "actionNew",
                                   "Unable to fetch row"})
            QVERIFY2(!boxes.texts.first().contains(QLatin1String(inside)), inside);
        // Rolled back: no report, no counter step, and the report shown before is shown again.
        QCOMPARE(stored(), QStringLiteral("1/1"));
        QCOMPARE(d.doc->models().modelEntryAll()->rowCount(), 1);
        QCOMPARE(d.form->currentEntryId(), 1);
    }

    // A diary in a folder the user may not write to: one box saying why, and no second, general
    // one after it.
    void readOnlyFolderOneBox()
    {
        WindowDiary d(oneReport);
        QVERIFY(d.isValid());
        // A second diary in a folder of its own, so that the rights can be taken away without
        // touching the diary that is already open. It is closed first, to have the file written
        // while the folder still allows it.
        ovxtest::DiaryFixture other(QStringLiteral("readonly"));
        other.insert("kav", {{"id", 1}, {"name", "Halle"}});
        other.close();
        // Read and execute let the folder be listed and entered, but no new file can be made in
        // it.
        QVERIFY(QFile::setPermissions(other.dir(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        // Gives the write permission back even when a check fails and returns early. Being
        // declared after the fixture it is destroyed before it, so the folder is writable again
        // when the fixture goes.
        const struct Writable {
            QString dir;
            ~Writable() { QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner); }
        } writable{other.dir()};
        const ovxtest::FileRightsApply rights;
        // The boxes are recorded from here on, before the attempt to open. Just one text may be
        // there afterwards, and only its beginning is compared, which leaves the reason that
        // follows it open.
        ovxtest::RealBoxes boxes({});
        QCOMPARE(d.window->openDocument(other.path(), false, true), ovx::OpenResult::Failed);
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts.first().startsWith("Die Arbeitskopie konnte nicht erstellt werden."),
                 qPrintable(boxes.texts.first()));
    }
};

// Each test class of this file has its line here. The moc output is included after them because
// classes with Q_OBJECT that are defined in a .cpp file need it in the same translation unit,
// below their definitions.
OVX_TEST_CLASS(TestWindowNotices)
OVX_TEST_CLASS(TestWindowCommands)
OVX_TEST_CLASS(TestWindowWiring)
OVX_TEST_CLASS(TestDraftMark)
OVX_TEST_CLASS(TestFailureBoxes)
#include "tst_windowwiring.moc"
