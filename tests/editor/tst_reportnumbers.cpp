// Report numbers: the two number dialogs with their letter box, new and inserted reports, a new
// number for a report, the checks against numbers in use and in predecessor files, the counter,
// and the widening of all numbers at 1000.
#include "signallog.h"
#include "entryfixture.h"
#include "kavallentrytablemodel.h"
#include "kavdocument.h"
#include "kavdocumenttransactions.h"
#include "kavdocumentmodels.h"
#include "kaventrynumberdialogs.h"
#include "ovxtest.h"
#include "kavletterspinbox.h"
#include "reportactionsfixture.h"
#include "recordedboxes.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

using namespace editortest;

namespace {
// The letter box's two conversions, open to the test.
class LetterBox : public KAVLetterSpinBox
{
public:
    using KAVLetterSpinBox::textFromValue;
    using KAVLetterSpinBox::valueFromText;
};

// The lookup goes by object name, so both dialogs must keep a spin box called "spinBoxNumber". The
// callers use the result without a check: findChild gives null for another name, and the test
// would crash instead of failing.
QSpinBox *numberBox(QDialog &dialog)
{
    return dialog.findChild<QSpinBox *>(QStringLiteral("spinBoxNumber"));
}

// Both ends are included: numbers(1, 60) gives sixty entries from "001 (Entwurf)" to "060
// (Entwurf)", and a from above to gives an empty list. The 3 is a least width with zeros in front,
// so 1000 would come out with four digits. The suffix marks a draft; finishedReportKeepsItsNumber
// shows that a report without it gets no number dialog.
QStringList numbers(int from, int to)
{
    QStringList list;
    for (int n = from; n <= to; ++n)
        list << QStringLiteral("%1 (Entwurf)").arg(n, 3, 10, QLatin1Char('0'));
    return list;
}
} // namespace

// The dialogs by themselves: they are built on the stack and read or set through their boxes,
// never opened with exec(). What the form does with a chosen number is left to TestReportNumbers.
class TestNumberDialogs : public EntryTestCase
{
    Q_OBJECT
private slots:
    // The value is the letter's place in the alphabet, and 0 stands for no letter and an empty
    // text. The rows take both ends of the range, 0 and 26.
    void letterBox_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("no letter") << 0 << "";
        QTest::newRow("a") << 1 << "a";
        QTest::newRow("c") << 3 << "c";
        QTest::newRow("z") << 26 << "z";
    }
    // Each row is checked in both directions, so a text made from a value must lead back to the
    // same value.
    void letterBox()
    {
        QFETCH(int, value);
        QFETCH(QString, text);
        LetterBox box;
        QCOMPARE(box.textFromValue(value), text);
        QCOMPARE(box.valueFromText(text), value);
    }

    // The first character decides: "cd" reads as c, which is 3. The null character and the euro
    // sign, U+20AC and so without a Latin-1 code, both count as no letter instead of giving a
    // value outside 0 to 26.
    void letterBoxReadsOnlyLatin1()
    {
        LetterBox box;
        QCOMPARE(box.valueFromText(QStringLiteral("cd")), 3);
        QCOMPARE(box.valueFromText(QString(QChar(0))), 0);
        QCOMPARE(box.valueFromText(QStringLiteral("€")), 0);
    }

    // The width of the diary's numbers decides the box's range and the padding; a diary is
    // widened by appending after 999.
    void numberWidth_data()
    {
        // The column "seven" is the text expected for number 7, which shows the padding. In the
        // widened row one report is appended after 999; it needs four digits, so the maximum rises
        // from 999 to 9999 and 7 reads "0007" instead of "007". A diary without reports falls back
        // to three digits.
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<int>("appends");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QString>("seven");
        QTest::newRow("three digits") << QStringList{"012", "999 (Entwurf)"} << 0 << 999 << "007";
        QTest::newRow("widened to four") << QStringList{"012", "999 (Entwurf)"} << 1 << 9999 << "0007";
        QTest::newRow("five digits") << QStringList{"00012"} << 0 << 99999 << "00007";
        QTest::newRow("no reports") << QStringList{} << 0 << 999 << "007";
    }
    void numberWidth()
    {
        QFETCH(QStringList, stored);
        QFETCH(int, appends);
        QFETCH(int, maximum);
        QFETCH(QString, seven);
        // Widening raises a message box, so the recorder has to be in place before the reports are
        // appended.
        ovxtest::RecordedBoxes recorded;
        NumberedDiary d(stored);
        for (int i = 0; i < appends; ++i) {
            // Appending gives the row of the new report, or a negative value on failure. The
            // submit then writes the report, so the dialog below meets a diary whose widened
            // numbers are stored.
            QVERIFY(d.doc->models().appendEntry() >= 0);
            QVERIFY(d.reports()->submitAllFetched());
        }
        // Built after the appends, since the range and the padding are to follow the width the
        // diary has by now.
        KAVEntryNumberDialog dialog(d.form.get(), d.doc);
        QCOMPARE(numberBox(dialog)->maximum(), maximum);
        QCOMPARE(numberBox(dialog)->minimum(), 1);
        numberBox(dialog)->setValue(7);
        QCOMPARE(dialog.numberText(), seven);
    }

    // With neither form nor diary the dialog works at a width of three digits. Setting the text
    // has no effect then: "045" leaves the box at its minimum of 1, though with a diary the same
    // kind of text is taken over. The box and numberText still work, as 45 reads "045".
    void withoutDiary()
    {
        KAVEntryInsertDialog dialog(nullptr, nullptr);
        QCOMPARE(dialog.diaryWidth(), 3);
        QCOMPARE(numberBox(dialog)->maximum(), 999);
        dialog.setNumberText(QStringLiteral("045"));
        QCOMPARE(numberBox(dialog)->value(), 1);
        numberBox(dialog)->setValue(45);
        QCOMPARE(dialog.numberText(), QStringLiteral("045"));
    }

    // The digits go to the number box and a letter behind them does not disturb: "012a" gives 12.
    // A text without digits in front, empty or "ab", gives 1, the least number the box allows.
    void setNumberText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("with letter") << "012a" << 12;
        QTest::newRow("digits") << "012" << 12;
        QTest::newRow("no number") << "" << 1;
        QTest::newRow("letters only") << "ab" << 1;
    }
    void setNumberText()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        NumberedDiary d({"001"});
        KAVEntryInsertDialog dialog(d.form.get(), d.doc);
        dialog.setNumberText(text);
        QCOMPARE(numberBox(dialog)->value(), value);
    }

    // The letter travels as a char in the dialog's interface and as 0 to 26 in the box: 3 gives
    // 'c', and 'b' sets 2. No letter is the char 0, not a blank or the digit '0', and the box then
    // shows an empty text.
    void indexLetter()
    {
        NumberedDiary d({"001"});
        KAVEntryNumberDialog dialog(d.form.get(), d.doc);
        auto *letter = dialog.findChild<KAVLetterSpinBox *>(QStringLiteral("spinBoxLetter"));
        QCOMPARE(letter->minimum(), 0);
        QCOMPARE(letter->maximum(), 26);
        // The cast makes both sides int, since QCOMPARE wants operands of one type and a failure
        // then prints a number instead of a null character.
        QCOMPARE(int(dialog.indexLetter()), 0);
        QCOMPARE(letter->text(), QString());
        letter->setValue(3);
        QCOMPARE(dialog.indexLetter(), 'c');
        QCOMPARE(letter->text(), QStringLiteral("c"));
        dialog.setIndexLetter('b');
        QCOMPARE(letter->value(), 2);
        dialog.setIndexLetter(0);
        QCOMPARE(letter->value(), 0);
    }

    // Both dialogs share title, icon and index label and differ in the text of "label". The texts
    // are the German source texts, so the test relies on no translation being installed.
    void forms()
    {
        NumberedDiary d({"001"});
        KAVEntryInsertDialog insert(d.form.get(), d.doc);
        KAVEntryNumberDialog number(d.form.get(), d.doc);
        QCOMPARE(insert.findChild<QLabel *>("label")->text(), QStringLiteral("Geben Sie die neue Bauberichtsnummer ein"));
        QCOMPARE(number.findChild<QLabel *>("label")->text(),
                 QStringLiteral("Vergeben Sie hier eine neue Bauberichtsnummer, sofern gewünscht."));
        // The casts give the list one element type; from pointers to two different classes the
        // compiler could not deduce it.
        for (QDialog *dialog : {static_cast<QDialog *>(&insert), static_cast<QDialog *>(&number)}) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Nummer vergeben"));
            QVERIFY(!dialog->windowIcon().isNull());
            QVERIFY(!(dialog->windowFlags() & Qt::WindowContextHelpButtonHint));
            QCOMPARE(dialog->findChild<QLabel *>("label_3")->text(), QStringLiteral("Index (optional):"));
            // The buttons are clicked though the dialog was never shown, as click() works on a
            // hidden widget too. Cancel comes first and OK second, so the second check also shows
            // that the earlier result is replaced.
            dialog->findChild<QPushButton *>("pushButtonCancel")->click();
            QCOMPARE(dialog->result(), int(QDialog::Rejected));
            dialog->findChild<QPushButton *>("pushButtonOK")->click();
            QCOMPARE(dialog->result(), int(QDialog::Accepted));
        }
    }
};

// The form's actions from the command to the file. A DialogScript answers the number dialog and
// RecordedBoxes takes in the message boxes; then the stored numbers, the counter, the change mark
// and the report shown are compared. Both helpers must be alive before the action starts, because
// the action opens its dialogs and boxes while it runs.
class TestReportNumbers : public EntryTestCase
{
    Q_OBJECT
private slots:
    // The new report follows the highest number and is shown, also where the list sorts the
    // reports newest first and the report's row moves when it is written.
    void newReport_data()
    {
        // The column "shown" is expected both on the form and as the last stored number. The sort
        // order is carried as an int and turned back into Qt::SortOrder in the test.
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<int>("sort");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ascending") << QStringList{"041", "042", "043"} << int(Qt::AscendingOrder) << "044";
        QTest::newRow("newest first") << QStringList{"041", "042", "043"} << int(Qt::DescendingOrder) << "044";
        // Numbers once widened whose higher reports are gone since: "0043" has more digits than 43.
        QTest::newRow("widened earlier") << QStringList{"0041", "0043"} << int(Qt::DescendingOrder) << "0044";
    }
    void newReport()
    {
        QFETCH(QStringList, stored);
        QFETCH(int, sort);
        QFETCH(QString, shown);
        // The author's sign for new reports comes from the settings; the query on user_id below
        // expects it in the row written.
        QSettings().setValue("entry/UID", "KM");
        // The counter starts at 3, far from the highest number, so the two cannot be mixed up: the
        // new report must be 044, from 43 + 1, while the counter goes to 4, from 3 + 1.
        NumberedDiary d(stored, 3);
        d.sortByNumber(Qt::SortOrder(sort));
        d.form->actionToFirst();
        ovxtest::SignalLog selects;
        selects.record(d.form.get(), &KAVEntryWidget::listRowSelected, "select");
        QSignalSpy authors(d.doc, &KAVDocument::showUserIds);
        // Cleared after the set-up, so that the change mark checked below can come from actionNew
        // alone. The other tests do the same for their action.
        d.doc->changes().clear();

        const int row = d.form->actionNew();
        QCOMPARE(d.shownNumber(), shown);
        QCOMPARE(row, d.form->currentRow());
        // storedNumbers keeps the order in which the reports were added, not that of the numbers
        // or of the list, so the new report is last under either sort order.
        QCOMPARE(d.storedNumbers().last(), shown);
        QCOMPARE(d.diary.scalar("SELECT user_id FROM entry WHERE id = ?", {d.form->currentEntryId()}).toString(),
                 QStringLiteral("KM"));
        QCOMPARE(d.storedCounter(), 4);
        QVERIFY(d.doc->changes().isChanged());
        QCOMPARE(authors.count(), 1);
        // Selections still waiting in the event loop are let through first. There may be several
        // while the row moves, but the last one has to name the row where the report ended up.
        QCoreApplication::processEvents();
        QCOMPARE(selects.values.last(), row);
    }

    // After 99999 the next number would need six digits. The action gives -1 with one message box,
    // and neither a report nor a change mark is left behind.
    void newReportRefused()
    {
        ovxtest::RecordedBoxes recorded;
        NumberedDiary d({"99999"});
        d.form->actionToFirst();
        d.doc->changes().clear();
        QCOMPARE(d.form->actionNew(), -1);
        QCOMPARE(recorded.asked.size(), 1);
        QCOMPARE(d.storedNumbers(), QStringList{"99999"});
        QVERIFY(!d.doc->changes().isChanged());
    }

    // The letter is given as its place in the alphabet: 12 with 2 is 012b, and 13 with 0 is 013.
    // 012b is stored and a plain 012 is not, so the number and the letter are compared together.
    void numberInUse_data()
    {
        QTest::addColumn<bool>("insert");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("letter");
        QTest::addColumn<QString>("text");
        QTest::newRow("insert with letter") << true << 12 << 2 << "Die Nummer 012b ist bereits vergeben!";
        QTest::newRow("insert") << true << 13 << 0 << "Die Nummer 013 ist bereits vergeben!";
        QTest::newRow("renumber") << false << 12 << 2 << "Die Nummer 012b ist bereits vergeben!";
    }
    void numberInUse()
    {
        QFETCH(bool, insert);
        QFETCH(int, number);
        QFETCH(int, letter);
        QFETCH(QString, text);
        ovxtest::RecordedBoxes recorded;
        NumberedDiary d({"011 (Entwurf)", "012b (Entwurf)", "013 (Entwurf)"}, 13);
        d.form->actionToFirst();
        DialogScript script(chooseNumber(number, letter));
        // Both commands run the same check. The dialog opens once and is not offered again after
        // the refusal, which the count of runs confirms.
        insert ? d.form->actionInsert() : d.form->actionAlterNumber();
        QCOMPARE(script.runs, 1);
        QCOMPARE(recorded.titles(), QStringList{"Fehler"});
        QCOMPARE(recorded.texts(), QStringList{text});
        QCOMPARE(recorded.asked.first().icon, ovx::BoxIcon::Critical);
        // The suffix " (Entwurf)" given to the fixture does not appear in storedNumbers, which
        // gives the bare number with its letter.
        QCOMPARE(d.storedNumbers(), (QStringList{"011", "012b", "013"}));
        QCOMPARE(d.storedCounter(), 13);
    }

    // Inserted reports take the chosen number; the counter follows the highest choice.
    void insertRaisesTheCounter()
    {
        // Sixty reports with the counter at 60. The first choice, 100, lies above the counter and
        // raises it; the second, 050a, lies below and leaves it at 100. Number 050 exists already,
        // so the letter is what makes the second choice free.
        NumberedDiary d(numbers(1, 60), 60);
        d.sortByNumber(Qt::DescendingOrder);
        d.form->actionToFirst();
        {
            // Each script has a block of its own, so the first is gone before the next one is set
            // up with another answer.
            DialogScript script(chooseNumber(100, 0));
            d.form->actionInsert();
        }
        QCOMPARE(d.storedNumbers().size(), 61);
        QCOMPARE(d.storedNumbers().last(), QStringLiteral("100"));
        QCOMPARE(d.storedCounter(), 100);
        QCOMPARE(d.shownNumber(), QStringLiteral("100"));

        ovxtest::SignalLog selects;
        selects.record(d.form.get(), &KAVEntryWidget::listRowSelected, "select");
        d.doc->changes().clear();
        {
            DialogScript script(chooseNumber(50, 1));
            d.form->actionInsert();
        }
        QCOMPARE(d.storedNumbers().size(), 62);
        // The report added last is the last entry, though 050a is lower than the 100 stored before
        // it.
        QCOMPARE(d.storedNumbers().last(), QStringLiteral("050a"));
        QCOMPARE(d.storedCounter(), 100);
        QCOMPARE(d.shownNumber(), QStringLiteral("050a"));
        QVERIFY(d.doc->changes().isChanged());
        QCoreApplication::processEvents();
        QCOMPARE(selects.values.last(), d.form->currentRow());
    }

    // The report appended for an insertion after 999 is number 1000 and widens the diary; the
    // three-digit choice is widened with it.
    void insertAtTheThousand()
    {
        ovxtest::RecordedBoxes recorded;
        NumberedDiary d({"998", "999 (Entwurf)"}, 999);
        d.form->actionToFirst();
        DialogScript script(chooseNumber(12, 0));
        d.form->actionInsert();
        QCOMPARE(recorded.titles(), QStringList{"Umstellung der Datenbank"});
        // The two old numbers got a leading zero, and the chosen 12 follows at the new width. No
        // 1000 is left in the file.
        QCOMPARE(d.storedNumbers(), (QStringList{"0998", "0999", "0012"}));
        QCOMPARE(d.shownNumber(), QStringLiteral("0012"));
        // The number 1000 held only for the moment of the insertion is not counted.
        QCOMPARE(d.storedCounter(), 999);
    }

    // A widening the diary refuses is told, with the reason, and every number stays as it was:
    // no report 1000 comes, in a diary with nothing pending in the report list and in one that
    // holds an edit of a report.
    void failedWideningIsTold_data()
    {
        // The numbers have to stay in both cases; the pending edit adds unsaved data in the report
        // list that the failed widening has to cope with.
        QTest::addColumn<bool>("pending");
        QTest::newRow("nothing pending") << false;
        QTest::newRow("an edit pending") << true;
    }
    void failedWideningIsTold()
    {
        QFETCH(bool, pending);
        ovxtest::RecordedBoxes recorded;
        NumberedDiary d({"998", "999 (Entwurf)"}, 999);
        // In SQLite RAISE(ABORT) undoes the statement and hands its text on as the error, which is
        // how "numbers locked" gets into the message. The trigger fires for updates that name the
        // column number, so inserting a report is not refused by it.
        QVERIFY(d.diary.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE OF number ON entry "
                                            "BEGIN SELECT RAISE(ABORT, 'numbers locked'); END")));
        d.form->actionToFirst();
        // The edit is set in the model and not submitted, so it is still pending when actionNew
        // begins.
        if (pending)
            QVERIFY(d.reports()->setValueById(1, "env_weather1", "Regen"));
        d.doc->changes().clear();
        QCOMPARE(d.form->actionNew(), -1);
        // The first box is that of the widening itself, the second tells that it failed and why.
        QCOMPARE(recorded.asked.size(), 2);
        QCOMPARE(recorded.asked.first().title, QStringLiteral("Umstellung der Datenbank"));
        const QString told = recorded.asked.last().text;
        QVERIFY2(told.contains(QStringLiteral("Die Berichtsnummern konnten nicht auf 4 Stellen umgestellt werden. "
                                              "Alle Nummern bleiben, wie sie waren.")),
                 qPrintable(told));
        QVERIFY2(told.contains(QStringLiteral("numbers locked")), qPrintable(told));
        QCOMPARE(d.storedNumbers(), (QStringList{"998", "999"}));
        QCOMPARE(d.storedCounter(), 999);
        // The file was compared above; here the model must agree with it, with no appended row
        // left and no number kept at four digits.
        QCOMPARE(d.reports()->rowCount(), 2);
        QCOMPARE(d.reports()->valueById(1, "number", Qt::EditRole).toString(), QStringLiteral("998"));
        QCOMPARE(d.reports()->valueById(2, "number", Qt::EditRole).toString(), QStringLiteral("999"));
        // With an edit pending the model may still be dirty, so a clean model is asked for in the
        // other case alone.
        QVERIFY(!d.reports()->isDirty() || pending);
        // Depth 0 means that no transaction stayed open after the failure; an open one would take
        // in whatever is written next.
        QCOMPARE(d.doc->transactions().depth(), 0);
        QVERIFY(!d.doc->changes().isChanged());

        // Once the diary allows it, the next new report widens the numbers.
        QVERIFY(d.diary.exec(QStringLiteral("DROP TRIGGER refuse")));
        QVERIFY(d.form->actionNew() >= 0);
        QCOMPARE(d.storedNumbers(), (QStringList{"0998", "0999", "1000"}));
    }

    // The value the script returns counts as the dialog's result. On Rejected no report is added
    // and the first one stays on the form.
    void insertCancelled()
    {
        NumberedDiary d({"001 (Entwurf)"}, 1);
        d.form->actionToFirst();
        DialogScript script([](QDialog *) { return int(QDialog::Rejected); });
        d.form->actionInsert();
        QCOMPARE(d.storedNumbers(), QStringList{"001"});
        QCOMPARE(d.shownNumber(), QStringLiteral("001"));
    }

    // A number of a predecessor file is given again only when the user says so.
    void predecessorNumbers_data()
    {
        // "stored" is the whole list expected afterwards. With yes, an insertion adds 015 at the
        // end, while a renumbering puts it in the place of 001, the report shown. With no, both
        // commands leave the list alone.
        QTest::addColumn<bool>("insert");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("stored");
        QTest::newRow("insert, no") << true << int(ovx::BoxButton::No) << QStringList{"001", "002"};
        QTest::newRow("insert, yes") << true << int(ovx::BoxButton::Yes)
                                     << QStringList{"001", "002", "015"};
        QTest::newRow("renumber, no") << false << int(ovx::BoxButton::No)
                                      << QStringList{"001", "002"};
        QTest::newRow("renumber, yes") << false << int(ovx::BoxButton::Yes)
                                       << QStringList{"015", "002"};
    }
    void predecessorNumbers()
    {
        QFETCH(bool, insert);
        QFETCH(int, answer);
        QFETCH(QStringList, stored);
        ovxtest::RecordedBoxes recorded;
        // The third argument fills further tables of the diary. There are two predecessor files,
        // and the number chosen is in the second, so the message must name the file that holds 015
        // and not just the first entry.
        NumberedDiary d({"001 (Entwurf)", "002 (Entwurf)"}, 2, [](ovxtest::DiaryFixture &diary) {
            diary.insert("external_entry_number", {{"number", "014"}, {"filepath", "/bau/alt.qk2"}});
            diary.insert("external_entry_number", {{"number", "015"}, {"filepath", "/bau/vorher.qk2"}});
        });
        d.form->actionToFirst();
        DialogScript script(chooseNumber(15, 0));
        // The answer to the warning has to be set before the command, which asks while it runs.
        recorded.answer(ovx::BoxButton(answer));
        insert ? d.form->actionInsert() : d.form->actionAlterNumber();
        QCOMPARE(recorded.titles(), QStringList{"Warnung"});
        QCOMPARE(recorded.texts(), QStringList{"Die Nummer 015 ist bereits in der Vorgänger-Datei /bau/vorher.qk2 "
                                            "vergeben!\nNummer trotzdem vergeben?"});
        // The warning of an insertion has no parent window, that of a renumbering belongs to the
        // form.
        QCOMPARE(recorded.asked.first().window, insert ? nullptr : static_cast<QWidget *>(d.form.get()));
        QCOMPARE(d.storedNumbers(), stored);
    }

    // Sorted newest first the rows are 003, 002, 001, so row 1 is report 002. As 070 it becomes
    // the highest and moves to row 0, while in storedNumbers it keeps its middle place. The
    // counter follows the choice from 3 to 70.
    void renumber()
    {
        NumberedDiary d({"001 (Entwurf)", "002 (Entwurf)", "003"}, 3);
        d.sortByNumber(Qt::DescendingOrder);
        d.form->actionGoto(1);
        QCOMPARE(d.shownNumber(), QStringLiteral("002"));
        ovxtest::SignalLog selects;
        // Recording starts after actionGoto, so the list compared at the end holds what the
        // renumbering selects: row 0, once.
        selects.record(d.form.get(), &KAVEntryWidget::listRowSelected, "select");
        d.doc->changes().clear();
        DialogScript script(chooseNumber(70, 0));
        d.form->actionAlterNumber();
        QCOMPARE(d.storedNumbers(), (QStringList{"001", "070", "003"}));
        QCOMPARE(d.storedCounter(), 70);
        // Newest first: the renumbered report moved to the top.
        QCOMPARE(d.form->currentRow(), 0);
        QCOMPARE(d.shownNumber(), QStringLiteral("070"));
        QVERIFY(d.doc->changes().isChanged());
        QCoreApplication::processEvents();
        QCOMPARE(selects.values, QList<int>{0});
    }

    // The dialog starts from the report's number; the same number again writes nothing but the
    // edits committed before the dialog opened.
    void renumberToItself()
    {
        NumberedDiary d({"001 (Entwurf)", "002b (Entwurf)"}, 2);
        d.form->actionGoto(1);
        // Set in the model and not yet written. actionAlterNumber has to commit it before the
        // dialog opens, and the query on the weather below finds it in the file.
        d.reports()->setValueAt(1, "env_weather1", "Regen");
        int shownValue = 0;
        char shownLetter = 0;
        // What the dialog shows is read while it is open and kept in the two variables for the
        // checks below. It is then accepted untouched, so the choice is 002b again. The cast
        // relies on actionAlterNumber opening a KAVEntryNumberDialog.
        DialogScript script([&](QDialog *dialog) {
            auto *numberDialog = static_cast<KAVEntryNumberDialog *>(dialog);
            shownValue = numberBox(*dialog)->value();
            shownLetter = numberDialog->indexLetter();
            numberDialog->accept();
            return numberDialog->result();
        });
        d.doc->changes().clear();
        d.form->actionAlterNumber();
        QCOMPARE(shownValue, 2);
        QCOMPARE(shownLetter, 'b');
        QCOMPARE(d.storedNumbers(), (QStringList{"001", "002b"}));
        QCOMPARE(d.diary.scalar("SELECT env_weather1 FROM entry WHERE id = 2").toString(), QStringLiteral("Regen"));
        QCOMPARE(d.storedCounter(), 2);
        // The weather written is a change; the number alone, asked again, is none.
        QVERIFY(d.doc->changes().isChanged());
        d.doc->changes().clear();
        // The same script answers a second time. Nothing is pending now and the number is the
        // same, so no change mark may appear.
        d.form->actionAlterNumber();
        QCOMPARE(d.storedNumbers(), (QStringList{"001", "002b"}));
        QVERIFY(!d.doc->changes().isChanged());
    }

    // Counter, report row and number reach the file together or not at all: a write refused
    // by the diary (a trigger here) leaves every number and the counter as they were.
    void numberWritesAreAtomic_data()
    {
        // "trigger" is the part of the CREATE TRIGGER statement that says when to refuse. The
        // condition LIKE '050%' lets a report pass that is inserted under another number, such as
        // the next one, 004. The insertion is refused there only if its INSERT already carries the
        // chosen 50; writing 004 first and changing it afterwards would not trip it.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("trigger");
        QTest::newRow("new report") << "new" << "BEFORE INSERT ON entry";
        QTest::newRow("inserted report") << "insert" << "BEFORE INSERT ON entry";
        // The inserted report is written once, with its chosen number.
        QTest::newRow("inserted report, chosen number")
            << "insert" << "BEFORE INSERT ON entry WHEN NEW.number LIKE '050%'";
        QTest::newRow("new number") << "renumber" << "BEFORE UPDATE OF number ON entry";
    }
    void numberWritesAreAtomic()
    {
        QFETCH(QString, command);
        QFETCH(QString, trigger);
        ovxtest::RecordedBoxes recorded;
        NumberedDiary d({"001 (Entwurf)", "002 (Entwurf)", "003 (Entwurf)"}, 3);
        QVERIFY(d.diary.exec(QStringLiteral("CREATE TRIGGER refuse %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                                 .arg(trigger)));
        d.form->actionGoto(1);
        d.doc->changes().clear();
        // Set up for each command, though "new" opens no number dialog; for that reason the runs
        // are not counted here.
        DialogScript script(chooseNumber(50, 0));
        if (command == "new")
            QCOMPARE(d.form->actionNew(), -1);
        else if (command == "insert")
            d.form->actionInsert();
        else
            d.form->actionAlterNumber();
        QCOMPARE(recorded.asked.size(), 1);
        QVERIFY(recorded.asked.first().text.contains("refused"));
        QCOMPARE(d.storedNumbers(), (QStringList{"001", "002", "003"}));
        QCOMPARE(d.storedCounter(), 3);
        QCOMPARE(d.doc->transactions().depth(), 0);
        QVERIFY(!d.doc->changes().isChanged());
        // Nothing waits in the models, and the report shown before is shown again.
        QVERIFY(!d.reports()->isDirty());
        // The counter is held in the file and in this model. storedCounter was compared above; the
        // model must also be back at 3 with nothing pending, or a later submit could write a
        // counter for a report that does not exist.
        QVERIFY(!d.doc->models().modelKav()->isDirty());
        QCOMPARE(d.doc->models().modelKav()->valueById(1, "entrycounter", Qt::EditRole).toInt(), 3);
        QCOMPARE(d.reports()->rowCount(), 3);
        // The failed command may have shown another row in between; the form must be back on row
        // 1, chosen before the command.
        QCOMPARE(d.shownNumber(), QStringLiteral("002"));
    }

    // The number stands without " (Entwurf)", so the report is no draft. The command then ends
    // before the dialog, with no run of the script and no message box either.
    void finishedReportKeepsItsNumber()
    {
        ovxtest::RecordedBoxes recorded;
        NumberedDiary d({"001"}, 1);
        d.form->actionToFirst();
        DialogScript script(chooseNumber(5, 0));
        d.form->actionAlterNumber();
        QCOMPARE(script.runs, 0);
        QVERIFY(recorded.asked.isEmpty());
        QCOMPARE(d.storedNumbers(), QStringList{"001"});
    }
};

// Both classes use Q_OBJECT in a source file instead of a header, so the moc output has to be
// included below, after their definitions; without it their meta-objects would be missing when
// linking.
OVX_TEST_CLASS(TestNumberDialogs)
OVX_TEST_CLASS(TestReportNumbers)
#include "tst_reportnumbers.moc"
