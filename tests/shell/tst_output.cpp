// Output of chosen reports: the report chooser, the report selection with its order and its
// proposed PDF names, and "Baubericht" printing through the main window.
#include "diaryfixture.h"
#include "actionnamed.h"
#include "dialogrunner.h"
#include "documentresults.h"
#include "kavdocument.h"
#include "kaventryselectorwidget.h"
#include "kavmainwindow.h"
#include "kavoutputcommands.h"
#include "kavoutputselectdialog.h"
#include "kavresources.h"
#include "ovxtest.h"
#include "realwindow.h"
#include "recordedboxes.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QCheckBox>
#include <QSettings>
#include <QToolBar>

using shelltest::RealWindow;

namespace {
// One row of the entry table as a test wants it. The number is text, so leading zeros and a suffix
// such as "(Entwurf)" reach the database unchanged; locked 0 makes the report a draft, 1 a
// finished one.
struct Report {
    QString number;
    int locked;
    QString userId;
};

// A diary of the project "Neubau" with the reports in this order of the report model.
bool makeReports(ovxtest::DiaryFixture &diary, const QList<Report> &reports)
{
    // Stops at the first statement that fails and returns false, so callers wrap the call in
    // QVERIFY. It has to run before the window opens the diary.
    if (!diary.isValid() || !diary.exec(QStringLiteral("INSERT INTO meta (key, value) VALUES ('fileversion', '0.4')")))
        return false;
    if (diary.insert(QStringLiteral("kav"), {{QStringLiteral("id"), 1}, {QStringLiteral("name"), "Neubau"}}) < 0)
        return false;
    // No id is given here, so the database numbers the rows in list order. The ids the tests
    // expect are therefore places in the list, counted from 1; reordering a list changes them.
    for (const Report &report : reports)
        if (diary.insert(QStringLiteral("entry"), {{QStringLiteral("number"), report.number},
                                                   {QStringLiteral("locked"), report.locked},
                                                   {QStringLiteral("user_id"), report.userId}})
            < 0)
            return false;
    return true;
}

// Searches the dialog's children at any depth and gives null when no push button has that object
// name. Callers use the result at once, so the name must match the dialog's form exactly.
QPushButton *pushButton(QDialog *dialog, const char *name)
{
    return dialog->findChild<QPushButton *>(QString::fromLatin1(name));
}

// How the chooser is answered; what it was shown is recorded.
struct ChooserAnswer {
    // The fields up to accept are the answer, the shown ones and runs the record. The runner reads
    // the answer when a chooser opens, so a test can change fields between two runs of the same
    // object.
    KAVReportChoice mode = KAVReportChoice::All;
    // Null leaves the number the chooser proposes; any other text, even an empty one, is written
    // into the field.
    QString from;
    QString to;
    bool pdf = false;
    bool accept = true;
    QString shownFrom;
    QString shownTo;
    // Starts at None so that a test expecting Current fails if no chooser was ever opened.
    KAVReportChoice shownMode = KAVReportChoice::None;
    int runs = 0;

    // Installs a runner that holds this object's address, so the object must stay where it is
    // while the runner is in place. The runner is shared by the program: a later ChooserAnswer or
    // a direct setDialogRunner call replaces this one.
    ChooserAnswer()
    {
        ovx::setDialogRunner([this](QDialog *dialog) {
            auto *chooser = qobject_cast<KAVEntrySelectorWidget *>(dialog);
            // A dialog of another type is turned down without being counted, so it shows up as a
            // cancelled run and an unchanged runs.
            if (!chooser)
                return int(QDialog::Rejected);
            // Counting and recording come before the accept check and before the answer is
            // written: a cancelled run counts too, and the shown values are the chooser's own
            // proposals.
            ++runs;
            shownFrom = chooser->fromNumberText();
            shownTo = chooser->toNumberText();
            shownMode = chooser->selectionMode();
            if (!accept)
                return int(QDialog::Rejected);
            // The mode goes first; the numbers set after it by the program do not switch the
            // choice, which modes() checks for the upper number.
            chooser->setSelectionMode(mode);
            if (!from.isNull())
                chooser->setFromNumberText(from);
            if (!to.isNull())
                chooser->setToNumberText(to);
            (pdf ? pushButton(chooser, "pushButtonPDF") : pushButton(chooser, "pushButtonPrint"))->click();
            // The dialog is not executed here. The click closes it through its own handlers, and
            // the result they set is handed back as the answer.
            return chooser->result();
        });
    }
    // The runner must not outlive the object it points to. This clears whichever runner is
    // installed at that moment, even one set after this object was made.
    ~ChooserAnswer() { ovx::setDialogRunner({}); }
};

using Selection = KAVOutputCommands::ReportSelection;
using Result = Selection::Result;
constexpr KAVReportChooserPurpose Output = KAVReportChooserPurpose::Output;

// ids of the reports: 1 "012" MB, 2 "003", 3 "007 (Entwurf)" KL, 4 "001" MB, 5 "003" X.
const QList<Report> MixedReports{{"012", 1, "MB"}, {"003", 1, ""}, {"007 (Entwurf)", 0, "KL"}, {"001", 1, "MB"},
                                 {"003", 1, "X"}};
} // namespace

// QTest::addColumn and QFETCH can carry only types known to the meta type system. The macro has to
// stand at global scope, hence after the unnamed namespace and ahead of the first data function.
Q_DECLARE_METATYPE(KAVReportChoice)
Q_DECLARE_METATYPE(KAVReportChooserPurpose)
Q_DECLARE_METATYPE(Result)

class TestReportChooser : public QObject
{
    Q_OBJECT
private slots:
    // QTest calls this once before the first test of the class. Both classes do it for themselves,
    // so neither depends on the other having run.
    void initTestCase() { kavInitResources(); }

    void buttons_data()
    {
        QTest::addColumn<KAVReportChooserPurpose>("purpose");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("pdf");
        // PDF and print both end with 1 (Accepted), so only the pdf column tells the two apart.
        QTest::newRow("PDF") << KAVReportChooserPurpose::Output << "pushButtonPDF" << 1 << true;
        QTest::newRow("print") << KAVReportChooserPurpose::Output << "pushButtonPrint" << 1 << false;
        QTest::newRow("cancel") << KAVReportChooserPurpose::Output << "pushButtonCancel" << 0 << false;
        QTest::newRow("album OK") << KAVReportChooserPurpose::PhotoAlbum << "pushButtonOk" << 1 << false;
    }
    void buttons()
    {
        QFETCH(KAVReportChooserPurpose, purpose);
        QFETCH(QString, button);
        QFETCH(int, result);
        QFETCH(bool, pdf);
        KAVEntrySelectorWidget chooser(purpose, nullptr);
        QCOMPARE(chooser.windowTitle(), QStringLiteral("Bautagesberichte auswählen"));
        const bool printing = purpose == KAVReportChooserPurpose::Output;
        // The chooser is never shown, so isVisible() would be false for each button. isVisibleTo()
        // asks whether the button would appear if the chooser did.
        QCOMPARE(pushButton(&chooser, "pushButtonPDF")->isVisibleTo(&chooser), printing);
        QCOMPARE(pushButton(&chooser, "pushButtonPrint")->isVisibleTo(&chooser), printing);
        // The OK button is the counterpart of the two output buttons: it appears exactly when they
        // do not.
        QCOMPARE(pushButton(&chooser, "pushButtonOk")->isVisibleTo(&chooser), !printing);
        QVERIFY(!chooser.windowIcon().isNull());
        chooser.findChild<QPushButton *>(button)->click();
        QCOMPARE(chooser.result(), result);
        QCOMPARE(chooser.pdfRequested, pdf);
    }

    // Checks that the mode set is the mode read back, and how the number fields act on it. Drafts
    // is set again before the numbers are tried, so that a switch to the range is a visible
    // change.
    void modes()
    {
        KAVEntrySelectorWidget chooser(KAVReportChooserPurpose::Output, nullptr);
        chooser.setSelectionMode(KAVReportChoice::Drafts);
        QCOMPARE(chooser.selectionMode(), KAVReportChoice::Drafts);
        chooser.setSelectionMode(KAVReportChoice::None);
        QCOMPARE(chooser.selectionMode(), KAVReportChoice::None);
        chooser.setSelectionMode(KAVReportChoice::Drafts);
        // A number set by the program keeps the choice; one typed chooses the range.
        chooser.setToNumberText(QStringLiteral("4"));
        QCOMPARE(chooser.selectionMode(), KAVReportChoice::Drafts);
        // Key events go through the line edit as a user's typing would. The cursor stands behind
        // the "4" set above, so the typed "2" makes "42".
        QTest::keyClicks(chooser.findChild<QLineEdit *>(QStringLiteral("lineEditEntry5To")), QStringLiteral("2"));
        QCOMPARE(chooser.selectionMode(), KAVReportChoice::NumberRange);
        QCOMPARE(chooser.toNumberText(), QStringLiteral("42"));
    }

    // The output choice remembers its check box when a button is clicked, false when the box
    // is not shown, and nothing when the dialog is closed.
    void outputChoice_data()
    {
        QTest::addColumn<bool>("checkBoxShown");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("stored");
        // The choice is 1 for PDF and 0 for the printer. Closing and cancelling leave 0 as well,
        // so a caller must look at the result before it trusts the choice.
        QTest::newRow("PDF, lists apart") << true << "pdf" << 1 << 1 << false;
        QTest::newRow("printer without the box") << false << "print" << 1 << 0 << false;
        QTest::newRow("closed") << true << "" << 0 << 0 << true;
        QTest::newRow("cancelled without the box") << false << "cancel" << 0 << 0 << true;
    }
    void outputChoice()
    {
        QFETCH(bool, checkBoxShown);
        QFETCH(QString, button);
        QFETCH(int, result);
        QFETCH(int, choice);
        QFETCH(bool, stored);
        ovxtest::clearSettings();
        // Starts from true because the box is unticked further down: false afterwards means that
        // the dialog wrote the setting, true that it left it alone.
        QSettings().setValue(QStringLiteral("OutputSelectDialog/checkboxState"), true);
        KAVOutputSelectDialog dialog(QIcon(), checkBoxShown, nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Ausgabe wählen"));
        QCOMPARE(dialog.checkBox->isVisibleTo(&dialog), checkBoxShown);
        QCOMPARE(dialog.cancelButton->isVisibleTo(&dialog), !checkBoxShown);
        // The stored true ticks the box only when it is shown; a hidden box starts unticked
        // despite the setting.
        QCOMPARE(dialog.checkBox->isChecked(), checkBoxShown);
        // Clicked with the box unticked: the state stored is the box's.
        dialog.checkBox->setChecked(false);
        if (button == QLatin1String("pdf"))
            dialog.pdfButton->click();
        else if (button == QLatin1String("print"))
            dialog.printButton->click();
        else if (button == QLatin1String("cancel"))
            dialog.cancelButton->click();
        else
            dialog.reject();
        // For "printer without the box" the values are 1, 0 and false: accepted, printer, and the
        // stored true overwritten although no box was on view.
        QCOMPARE(dialog.result(), result);
        QCOMPARE(dialog.outputChoice, choice);
        QCOMPARE(QSettings().value(QStringLiteral("OutputSelectDialog/checkboxState")).toBool(), stored);
    }
};

// Each test writes a diary, opens it in a real main window and asks for reports either straight
// from the output commands or through the window's actions. Dialogs are answered by the installed
// runner, message boxes are recorded, and the printing itself is replaced by fakes that note their
// arguments.
class TestReportSelection : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { kavInitResources(); }
    // Runs before every test function and every data row, so nothing a dialog stored in one row
    // can shape the next.
    void init()
    {
        ovxtest::clearSettings();
    }

    void selection_data()
    {
        QTest::addColumn<KAVReportChoice>("mode");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("pdf");
        QTest::addColumn<Result>("result");
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<QString>("pdfName");
        // Ordered by number; of the two reports 003 the later one in the model comes first.
        QTest::newRow("all") << KAVReportChoice::All << "" << "" << false << Result::Chosen << QList<int>{4, 5, 2, 3, 1} << "";
        // The model's last report sorts before its first: the two swap, each with its author.
        QTest::newRow("all as PDF") << KAVReportChoice::All << "" << "" << true << Result::Chosen << QList<int>{4, 5, 2, 3, 1}
                                    << "Neubau - Berichte 003-X-012-MB.pdf";
        // Report 3 is the only one with locked 0, so it is missing here and is the sole result of
        // the drafts row. For these two choices the PDF name carries a fixed wording instead of
        // numbers and authors.
        QTest::newRow("finished") << KAVReportChoice::Finished << "" << "" << true << Result::Chosen << QList<int>{4, 5, 2, 1}
                                  << "Neubau - geschlossene Berichte.pdf";
        QTest::newRow("drafts") << KAVReportChoice::Drafts << "" << "" << true << Result::Chosen << QList<int>{3} << "Neubau - Entwürfe.pdf";
        // "3" and "7" are compared as 003 and 007; the author of the last report numbered 003.
        QTest::newRow("range") << KAVReportChoice::NumberRange << "3" << "7" << true << Result::Chosen << QList<int>{5, 2, 3}
                               << "Neubau - Berichte 003-X-007-KL.pdf";
        // No report is numbered 004 to 006, so there is no author to add. The padded name and the
        // PDF wish are still filled in when nothing matched; callers have to go by the result.
        QTest::newRow("range without authors") << KAVReportChoice::NumberRange << "4" << "6" << true << Result::NoneMatched << QList<int>{}
                                               << "Neubau - Berichte 004-006.pdf";
        QTest::newRow("no current report") << KAVReportChoice::Current << "" << "" << false << Result::NoneMatched << QList<int>{} << "";
    }
    void selection()
    {
        QFETCH(KAVReportChoice, mode);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, pdf);
        QFETCH(Result, result);
        QFETCH(QList<int>, ids);
        QFETCH(QString, pdfName);
        ovxtest::RecordedBoxes recorded;
        ovxtest::DiaryFixture diary;
        QVERIFY(makeReports(diary, MixedReports));
        RealWindow real;
        QCOMPARE(real->openDocument(diary.path(), false, true), ovx::OpenResult::Opened);

        ChooserAnswer answer;
        answer.mode = mode;
        // The data columns hold empty but non-null texts. They are turned into null here, since
        // ChooserAnswer would otherwise blank the proposed numbers.
        answer.from = from.isEmpty() ? QString() : from;
        answer.to = to.isEmpty() ? QString() : to;
        answer.pdf = pdf;
        // Without an initial choice the chooser starts at the current report.
        const Selection chosen =
            real->outputCommands()->selectReportsForOutput(KAVReportChoice::None, QStringLiteral("Welche?"), Output);
        QCOMPARE(chosen.result, result);
        QCOMPARE(answer.shownMode, KAVReportChoice::Current);
        // The chooser proposes the lowest and highest number of the diary without leading zeros:
        // 001 becomes "1", 012 becomes "12".
        QCOMPARE(answer.shownFrom, QStringLiteral("1"));
        QCOMPARE(answer.shownTo, QStringLiteral("12"));
        QCOMPARE(chosen.pdf, pdf);
        QCOMPARE(chosen.entryIds, ids);
        QCOMPARE(chosen.pdfFileName, pdfName);
        // Even the rows where nothing matched raise no box here. The hint to the user comes when
        // the window's print action is used, as printThroughTheWindow() checks.
        QVERIFY(recorded.asked.isEmpty());
    }

    // The number width comes from the diary: "7" in a diary of four-digit numbers is 0007.
    void fourDigitRange()
    {
        ovxtest::RecordedBoxes recorded;
        ovxtest::DiaryFixture diary;
        // In list order the ids are 1 for 0100, 2 for 0012, 3 for 0007 and 4 for 0000, the reverse
        // of the order by number.
        QVERIFY(makeReports(diary, {{"0100", 1, ""}, {"0012", 1, ""}, {"0007", 1, ""}, {"0000", 1, ""}}));
        RealWindow real;
        QCOMPARE(real->openDocument(diary.path(), false, true), ovx::OpenResult::Opened);
        ChooserAnswer answer;
        answer.mode = KAVReportChoice::NumberRange;
        answer.from = QStringLiteral("7");
        answer.to = QStringLiteral("12");
        Selection chosen = real->outputCommands()->selectReportsForOutput(KAVReportChoice::NumberRange, QString(), Output);
        QCOMPARE(chosen.result, Result::Chosen);
        // Stripping the zeros leaves one digit standing: 0000 is shown as "0", not as an empty
        // field.
        QCOMPARE(answer.shownFrom, QStringLiteral("0"));
        QCOMPARE(answer.shownTo, QStringLiteral("100"));
        // 7 to 12 is compared as 0007 to 0012, which takes ids 3 and 2 and leaves out 0000 and
        // 0100.
        QCOMPARE(chosen.entryIds, (QList<int>{3, 2}));

        // The photo album's chooser has no output buttons and asks for no PDF.
        ovx::setDialogRunner([](QDialog *dialog) {
            auto *chooser = qobject_cast<KAVEntrySelectorWidget *>(dialog);
            // A visible PDF button makes the runner reject, so the selection comes back as
            // Cancelled and the comparison with Chosen below fails.
            if (!chooser || pushButton(chooser, "pushButtonPDF")->isVisibleTo(chooser))
                return int(QDialog::Rejected);
            pushButton(chooser, "pushButtonOk")->click();
            return chooser->result();
        });
        chosen = real->outputCommands()->selectReportsForOutput(KAVReportChoice::All, QString(),
                                                                KAVReportChooserPurpose::PhotoAlbum);
        QCOMPARE(chosen.result, Result::Chosen);
        QVERIFY(!chosen.pdf);
        QCOMPARE(chosen.entryIds, (QList<int>{4, 3, 2, 1}));

        // Takes over from the runner set above. The proposals are still recorded, but no button is
        // clicked.
        ChooserAnswer cancel;
        cancel.accept = false;
        chosen = real->outputCommands()->selectReportsForOutput(KAVReportChoice::All, QString(), Output);
        QCOMPARE(chosen.result, Result::Cancelled);
        QVERIFY(chosen.entryIds.isEmpty());
    }

    // "Baubericht" in the print menu and on the tool bar: the chosen reports to the printout.
    void printThroughTheWindow()
    {
        ovxtest::RecordedBoxes recorded;
        ovxtest::DiaryFixture diary;
        QVERIFY(makeReports(diary, MixedReports));
        struct Printed {
            QList<int> ids;
            KAVReportOutput output;
            QString name;
            QString folder;
        };
        // Declared ahead of the fake that refers to it, so it is destroyed after the fake.
        QList<Printed> printed;
        ovxtest::FakePrinting printing;
        printing.onPrintReports = [&printed](QWidget *, const QList<int> &ids, KAVReportOutput output,
                                             const QString &name, const QString &folder) {
            printed.append({ids, output, name, folder});
        };
        RealWindow real;
        QAction *action = real->form().actionFilePrintEntries;
        // Checked before a diary is opened: the action is already enabled in the empty window.
        QVERIFY(action->isEnabled());
        QVERIFY(real->form().mainToolBar->actions().contains(action));
        QCOMPARE(real->openDocument(diary.path(), false, true), ovx::OpenResult::Opened);

        ChooserAnswer answer;
        answer.mode = KAVReportChoice::NumberRange;
        answer.from = QStringLiteral("1");
        answer.to = QStringLiteral("3");
        answer.pdf = true;
        action->trigger();
        QCOMPARE(printed.size(), 1);
        // 1 to 3 takes 001 and both reports 003, the later one of the model first: ids 4, 5, 2.
        // The name ends with X, the author of that later 003.
        QCOMPARE(printed.at(0).ids, (QList<int>{4, 5, 2}));
        QCOMPARE(printed.at(0).output, KAVReportOutput::PdfFile);
        QCOMPARE(printed.at(0).name, QStringLiteral("Neubau - Berichte 001-MB-003-X.pdf"));
        QCOMPARE(printed.at(0).folder, diary.dir());

        // The same answer object serves the next trigger; only the output changes. Without a PDF
        // the reports go to the viewer, and neither a file name nor a folder is proposed.
        answer.pdf = false;
        action->trigger();
        QCOMPARE(printed.size(), 2);
        QCOMPARE(printed.at(1).output, KAVReportOutput::Viewer);
        QVERIFY(printed.at(1).name.isEmpty() && printed.at(1).folder.isEmpty());

        // Nothing matched: told; cancelled: nothing.
        answer.from = QStringLiteral("50");
        // The highest number is 012, so 50 to 60 matches nothing. The window then shows its hint
        // and does not call the printout.
        answer.to = QStringLiteral("60");
        action->trigger();
        QCOMPARE(recorded.texts(), QStringList{"Sie haben keinen Bautagesbericht ausgewählt!"});
        QCOMPARE(recorded.titles(), QStringList{"Hinweis"});
        answer.accept = false;
        action->trigger();
        QCOMPARE(printed.size(), 2);
        QCOMPARE(recorded.asked.size(), 1);
        // Four triggers, four choosers: PDF, viewer, nothing matched, cancelled. This shows that
        // the last trigger did reach the chooser, which the unchanged counts above could not.
        QCOMPARE(answer.runs, 4);
    }

    // A project name too long for a file name, or a blank one, in the PDF names the window
    // proposes for reports and for the company list: the name is shortened until the whole fits
    // (255 bytes), or left out with its " - ".
    void longAndBlankProjectNames_data()
    {
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("reports");
        QTest::addColumn<QString>("companies");
        // The phrase has 43 characters, all of one byte. Five repeats make 215, so byte 227 is the
        // blank after "Erweiterung" and is dropped, leaving 226. The company list has 255 - 18 =
        // 237 bytes, which end inside "Schulzentrum", so nothing more goes.
        const QString name = QStringLiteral("Erweiterung Schulzentrum Nord Bauabschnitt ").repeated(8).left(305);
        // " - Berichte 001-MB-003-X.pdf" takes 28 bytes, " - Firmenliste.pdf" 18; the 227 bytes
        // left for the reports' name end in a blank, which goes.
        QTest::newRow("305 characters") << name << name.left(226) + " - Berichte 001-MB-003-X.pdf"
                                        << name.left(237) + " - Firmenliste.pdf";
        QTest::newRow("three blanks") << "   "
                                      << "Berichte 001-MB-003-X.pdf"
                                      << "Firmenliste.pdf";
    }
    void longAndBlankProjectNames()
    {
        QFETCH(QString, project);
        QFETCH(QString, reports);
        QFETCH(QString, companies);
        ovxtest::RecordedBoxes recorded;
        ovxtest::DiaryFixture diary;
        QVERIFY(makeReports(diary, MixedReports));
        // Replaces the "Neubau" written by makeReports(); this must happen before the window opens
        // the diary.
        QVERIFY(diary.exec(QStringLiteral("UPDATE kav SET name = ? WHERE id = 1"), {project}));
        QStringList printed;
        ovxtest::FakePrinting printing;
        printing.onPrintReports = [&printed](QWidget *, const QList<int> &, KAVReportOutput, const QString &name,
                                             const QString &) { printed << name; };
        ovxtest::FakeLists lists;
        lists.onPrintCompanyList = [&printed](QWidget *, bool, bool, const QString &name, const QString &) {
            printed << name;
        };
        RealWindow real;
        QCOMPARE(real->openDocument(diary.path(), false, true), ovx::OpenResult::Opened);
        ChooserAnswer answer;
        answer.mode = KAVReportChoice::NumberRange;
        answer.from = QStringLiteral("1");
        answer.to = QStringLiteral("3");
        answer.pdf = true;
        // The reports are printed while the ChooserAnswer runner is still installed. The company
        // list opens another dialog type, which that runner would reject, so the runner is swapped
        // only after this trigger.
        real->form().actionFilePrintEntries->trigger();
        ovx::setDialogRunner([](QDialog *dialog) {
            auto *choice = qobject_cast<KAVOutputSelectDialog *>(dialog);
            if (!choice)
                return int(QDialog::Rejected);
            choice->pdfButton->click();
            return choice->result();
        });
        real->form().actionFilePrintCompanyList->trigger();
        ovx::setDialogRunner({});
        // Both fakes append to one list, so its order is the order of the two triggers.
        QCOMPARE(printed, (QStringList{reports, companies}));
        // The limit is counted in UTF-8 bytes, not characters; an umlaut would take two.
        for (const QString &name : qAsConst(printed))
            QVERIFY(name.toUtf8().size() <= 255);
        QVERIFY(recorded.asked.isEmpty());
    }

    // "Firmenliste" in the print menu and on the tool bar: the output choice first; a PDF is
    // proposed as "<project> - Firmenliste.pdf" in the diary's folder; closing prints nothing.
    void companyListThroughTheWindow()
    {
        ovxtest::RecordedBoxes recorded;
        ovxtest::DiaryFixture diary;
        QVERIFY(makeReports(diary, MixedReports));
        QStringList printed;
        ovxtest::FakeLists lists;
        lists.onPrintCompanyList = [&printed](QWidget *, bool separate, bool pdf, const QString &name,
                                              const QString &folder) {
            // The flags become 1 or 0. Name and folder are filled in by one arg() call, so a
            // percent sign in the name cannot be taken for a place marker.
            printed << QStringLiteral("%1|%2|%3|%4").arg(separate).arg(pdf).arg(name, folder);
        };
        RealWindow real;
        QCOMPARE(real->openDocument(diary.path(), false, true), ovx::OpenResult::Opened);
        QVERIFY(real->form().mainToolBar->actions().contains(
            real->form().actionToolbarPrintCompanyList));
        bool close = false;
        // The runner refers to the local flag, so the test can switch it from answering to closing
        // without installing another one. It has to be removed before the flag goes out of scope.
        ovx::setDialogRunner([&close](QDialog *dialog) {
            auto *choice = qobject_cast<KAVOutputSelectDialog *>(dialog);
            // A dialog without a window icon is rejected as well; nothing is then printed and the
            // size check in the loop fails.
            if (!choice || close || choice->windowIcon().isNull())
                return int(QDialog::Rejected);
            choice->checkBox->setChecked(true);
            choice->pdfButton->click();
            return choice->result();
        });
        const QString expected = QStringLiteral("1|1|Neubau - Firmenliste.pdf|") + diary.dir();
        for (const char *name : {"actionFilePrintCompanyList", "actionToolbarPrintCompanyList"}) {
            // The menu and the tool bar have separate actions, looked up by object name; both must
            // lead to the same printout.
            QAction *action = ovxtest::actionNamed(real->form().actions(), name);
            QVERIFY2(action->isEnabled(), name);
            action->trigger();
            QCOMPARE(printed.size(), 1);
            // Taking the entry out empties the list, so the size check holds for the second action
            // and for the closing run after the loop.
            QCOMPARE(printed.takeFirst(), expected);
        }
        close = true;
        // The PDF clicks with a ticked box left true in the settings. Setting false here gives a
        // known value that closing the dialog must leave as it is.
        QSettings().setValue(QStringLiteral("OutputSelectDialog/checkboxState"), false);
        real->form().actionFilePrintCompanyList->trigger();
        QVERIFY(printed.isEmpty());
        QCOMPARE(QSettings().value(QStringLiteral("OutputSelectDialog/checkboxState")).toBool(), false);
        ovx::setDialogRunner({});
        QVERIFY(recorded.asked.isEmpty());
    }
};

// The classes carry Q_OBJECT inside a .cpp file, so the moc output included below is needed for
// their meta objects and must come after their definitions.
OVX_TEST_CLASS(TestReportChooser)
OVX_TEST_CLASS(TestReportSelection)
#include "tst_output.moc"
