// Report numbers: the text rules, the width and its limits, and the document's operations on
// the numbers of a diary.
#include "diaryfixture.h"
#include "kavallentrytablemodel.h"
#include "kavdocument.h"
#include "kavreportnumbers.h"
#include "kavdocumentmodels.h"
#include "kavreportnumber.h"
#include "ovxtest.h"
#include "recordedboxes.h"

#include <QApplication>
#include <climits>

namespace {
// Reports with the given numbers, locked so that the draft marks are kept as written.
void insertLockedReports(ovxtest::DiaryFixture &diary, const QStringList &numbers)
{
    // Rows go in one by one, so the place of a number in the list is also its row in the reports
    // model and its place in storedNumbers().
    for (const QString &number : numbers)
        diary.insert("entry", {{"number", number}, {"locked", 1}});
}

QStringList storedNumbers(ovxtest::DiaryFixture &diary)
{
    // Read with SQL past the models, so pending edits and display marks do not show here.
    return ovxtest::columnValues(diary.db(), "SELECT number FROM entry ORDER BY id");
}
} // namespace

// These tests call the text functions directly with strings and numbers and need no diary.
// TestReportNumbers covers the same rules on stored reports.
class TestReportNumberText : public QObject
{
    Q_OBJECT
private slots:
    void pieces_data()
    {
        // digits is the length of the leading run of digits, with -1 for none. text adds the index
        // letter to that run, and value is the run as an integer.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("letter");
        QTest::newRow("draft") << "042 (Entwurf)" << 3 << "042" << 42 << QString();
        QTest::newRow("draft with letter") << "042a (Entwurf)" << 3 << "042a" << 42 << "a";
        QTest::newRow("letter") << "042a" << 3 << "042a" << 42 << "a";
        QTest::newRow("plain") << "042" << 3 << "042" << 42 << QString();
        QTest::newRow("four digits") << "1000" << 4 << "1000" << 1000 << QString();
        // Recognising the number does not depend on the language of the mark, since reading stops
        // behind the digits and the letter.
        QTest::newRow("translated mark") << "042 (Draft)" << 3 << "042" << 42 << QString();
        QTest::newRow("letter before mark without blank") << "042b(Entwurf)" << 3 << "042b" << 42 << "b";
        QTest::newRow("empty") << "" << -1 << "" << 0 << QString();
        // Digits count at the start of the text alone, so the 5 further on is not found and the
        // number reads as empty.
        QTest::newRow("no digits") << "Nr. 5 (Entwurf)" << -1 << "" << 0 << QString();
        // Digits of other scripts count for the length and the text, but they give the value 0.
        QTest::newRow("other decimal digits") << QString::fromUtf8("\u0664\u0662 (Entwurf)") << 2
                                              << QString::fromUtf8("\u0664\u0662") << 0 << QString();
        // A value too large for an int is held at INT_MAX instead of falling back to 0, so such a
        // number still ranks as the highest and is caught by the limit.
        QTest::newRow("beyond int") << "99999999999" << 11 << "99999999999" << INT_MAX << QString();
    }
    void pieces()
    {
        QFETCH(QString, stored);
        QFETCH(int, digits);
        QFETCH(QString, text);
        QFETCH(int, value);
        QFETCH(QString, letter);
        QCOMPARE(KavReportNumber::prefixLength(stored), digits);
        // The document's class offers the same count and has to agree with the text function.
        QCOMPARE(KAVReportNumbers::numberPrefixLength(stored), digits);
        QCOMPARE(KavReportNumber::numberText(stored), text);
        QCOMPARE(KavReportNumber::value(stored), value);
        const QChar c = KavReportNumber::indexLetter(stored);
        // A null QChar is turned into an empty string by hand, because QString(QChar()) would be a
        // string of one character.
        QCOMPARE(c.isNull() ? QString() : QString(c), letter);
    }

    void userId_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("userId");
        QTest::addColumn<QString>("expected");
        // The id goes in front of the blank and the bracket: 012, then -MB, then the mark.
        QTest::newRow("before the draft mark") << "012 (Entwurf)" << "MB" << "012-MB (Entwurf)";
        QTest::newRow("letter and mark") << "012a (Entwurf)" << "MB" << "012a-MB (Entwurf)";
        QTest::newRow("at the end") << "012a" << "MB" << "012a-MB";
        // A bracket at the very start has no number before it and is not taken for a mark, so the
        // id goes to the end.
        QTest::newRow("bracket first") << "(x)" << "MB" << "(x)-MB";
        QTest::newRow("no id") << "012 (Entwurf)" << "" << "012 (Entwurf)";
    }
    void userId()
    {
        QFETCH(QString, stored);
        QFETCH(QString, userId);
        QFETCH(QString, expected);
        QCOMPARE(KavReportNumber::withUserId(stored, userId), expected);
    }

    // A diary stores the number alone; the shown number carries the mark of the language while
    // the report is not locked, whatever mark an older diary stored.
    void draftMark_data()
    {
        // kept is what the diary stores and shown is what the user sees.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("shown");
        QTest::newRow("older draft") << "042 (Entwurf)" << false << "042" << "042 (draft)";
        QTest::newRow("older draft of another language") << "042a (borrador)" << false << "042a" << "042a (draft)";
        QTest::newRow("locked with an older mark") << "042 (Entwurf)" << true << "042" << "042";
        QTest::newRow("draft") << "042" << false << "042" << "042 (draft)";
        QTest::newRow("draft with letter") << "042a" << false << "042a" << "042a (draft)";
        QTest::newRow("locked") << "042a" << true << "042a" << "042a";
        // A text without leading digits is left whole: its bracket is not removed, and no second
        // mark is added.
        QTest::newRow("no number of this program") << "Nr. 5 (Entwurf)" << false << "Nr. 5 (Entwurf)"
                                                   << "Nr. 5 (Entwurf)";
        QTest::newRow("empty") << "" << false << "" << "";
    }
    void draftMark()
    {
        QFETCH(QString, stored);
        QFETCH(bool, locked);
        QFETCH(QString, kept);
        QFETCH(QString, shown);
        QCOMPARE(KavReportNumber::withoutDraftMark(stored), kept);
        // The mark is passed in with its leading blank, so the result does not depend on the
        // language of the program.
        QCOMPARE(KavReportNumber::shown(stored, locked, " (draft)"), shown);
    }

    // The width after the highest number: widening from the diary's width one digit at a time
    // as far as the next number needs, also when the highest number passed 999 or 9999.
    void width_data()
    {
        // firstWidth is the digit count of the diary's first number, -1 if there is none. steps
        // lists the widths to pass through, and width is where the next number ends up.
        QTest::addColumn<int>("highest");
        QTest::addColumn<int>("firstWidth");
        QTest::addColumn<QList<int>>("steps");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("refused");
        QTest::newRow("empty diary") << 0 << -1 << QList<int>() << 3 << false;
        QTest::newRow("three digits") << 42 << 3 << QList<int>() << 3 << false;
        // The next number decides, not the highest: after 998 comes 999, which still fits three
        // digits, while after 999 comes 1000 and asks for a step to 4.
        QTest::newRow("998") << 998 << 3 << QList<int>() << 3 << false;
        QTest::newRow("999") << 999 << 3 << QList<int>({4}) << 4 << false;
        QTest::newRow("passed 999") << 1200 << 3 << QList<int>({4}) << 4 << false;
        QTest::newRow("999 in a wide diary") << 999 << 4 << QList<int>() << 4 << false;
        QTest::newRow("999 in a five-digit diary") << 999 << 5 << QList<int>() << 5 << false;
        QTest::newRow("9999") << 9999 << 4 << QList<int>({5}) << 5 << false;
        QTest::newRow("passed 9999") << 12000 << 4 << QList<int>({5}) << 5 << false;
        // Next is 10000 with five digits, and from three digits the way leads over 4 to 5.
        QTest::newRow("9999 in three digits") << 9999 << 3 << QList<int>({4, 5}) << 5 << false;
        // Without a width to start from there is nothing to widen, so no steps result, yet 1201
        // still gets four digits.
        QTest::newRow("foreign first number") << 1200 << -1 << QList<int>() << 4 << false;
        QTest::newRow("99998") << 99998 << 5 << QList<int>() << 5 << false;
        // 99999 is the last number allowed. The next would need six digits, so it is refused,
        // while 99998 above still passes.
        QTest::newRow("99999") << 99999 << 5 << QList<int>() << 6 << true;
        QTest::newRow("above 99999") << 150000 << 6 << QList<int>() << 6 << true;
        // One more than INT_MAX does not fit an int, so this row holds the functions to an answer
        // at the very edge of the type. The number itself has ten digits.
        QTest::newRow("largest int") << INT_MAX << 10 << QList<int>() << 10 << true;
    }
    void width()
    {
        QFETCH(int, highest);
        QFETCH(int, firstWidth);
        QFETCH(QList<int>, steps);
        QFETCH(int, width);
        QFETCH(bool, refused);
        QCOMPARE(KavReportNumber::exceedsLimit(highest), refused);
        // For a refused number no widening is due, so the empty steps of those rows are
        // placeholders and are not compared.
        if (!refused)
            QCOMPARE(KavReportNumber::wideningSteps(highest, firstWidth), steps);
        QCOMPARE(KavReportNumber::nextNumberWidth(highest, firstWidth), width);
    }

    void padding()
    {
        QCOMPARE(KavReportNumber::padded(1, 3), QString("001"));
        QCOMPARE(KavReportNumber::padded(43, 4), QString("0043"));
        // The width is a minimum: a longer number is not cut.
        QCOMPARE(KavReportNumber::padded(1000, 3), QString("1000"));
    }

    // Widening pads the digits of shorter numbers only; index letter and draft mark stay.
    void widened_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("expected");
        QTest::newRow("three to four") << "012a (Entwurf)" << 4 << "0012a (Entwurf)";
        QTest::newRow("two to four") << "12" << 4 << "0012";
        QTest::newRow("as wide") << "1200" << 4 << "1200";
        // A number already wider than asked for keeps its digits, so widening does not shorten
        // anything.
        QTest::newRow("wider") << "10005 (Entwurf)" << 4 << "10005 (Entwurf)";
        QTest::newRow("four to five") << "0999" << 5 << "00999";
        // Without leading digits there is nothing to pad, and no zeros are put before the text.
        QTest::newRow("no digits") << "abc" << 4 << "abc";
        QTest::newRow("empty") << "" << 4 << "";
    }
    void widened()
    {
        QFETCH(QString, stored);
        QFETCH(int, width);
        QFETCH(QString, expected);
        QCOMPARE(KavReportNumber::widened(stored, width), expected);
    }
};

// The document's operations on a real diary. The rows are inserted before the diary is opened, so
// they pass through the tidying at open, and the master models are set up before numbers() is
// asked by row.
class TestReportNumbers : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }

    void rowsOfTheDiary()
    {
        ovxtest::DiaryFixture diary;
        diary.insert("entry", {{"number", "042 (Entwurf)"}, {"locked", 0}, {"user_id", "MB"}});
        diary.insert("entry", {{"number", "042a"}, {"locked", 1}});
        diary.insert("entry", {{"number", "012 (Entwurf)"}, {"locked", 0}, {"user_id", "MB"}});
        // External numbers lie in a table of their own. This one is 99 and higher than all
        // reports, yet maxEntryNumber() below must answer 42.
        diary.insert("external_entry_number", {{"number", "0099b (Entwurf)"}, {"filepath", "/alt/alt.qk2"}});
        KAVDocument *doc = diary.open();
        doc->models().setupMasterModels();
        QCOMPARE(doc->numbers().entryNumberDigitCount(0), 3);
        QCOMPARE(doc->numbers().entryNumberText(0), QString("042"));
        QCOMPARE(doc->numbers().entryNumberValue(0), 42);
        QVERIFY(doc->numbers().entryNumberIndexLetter(0).isNull());
        QCOMPARE(doc->numbers().entryNumberIndexLetter(1), QChar('a'));
        // The id goes between the number and the shown mark. Report 1 has no id, so its number
        // comes back without a hyphen.
        QCOMPARE(doc->numbers().entryNumberWithUserId(2), QString("012-MB (Entwurf)"));
        QCOMPARE(doc->numbers().entryNumberWithUserId(1), QString("042a"));
        QCOMPARE(doc->numbers().externalEntryNumberText(0), QString("0099b"));
        QCOMPARE(doc->numbers().maxEntryNumber(), 42);
        // A missing row reads as an empty number.
        QCOMPARE(doc->numbers().entryNumberDigitCount(7), -1);
        QCOMPARE(doc->numbers().entryNumberValue(7), 0);
        QVERIFY(doc->numbers().entryNumberIndexLetter(7).isNull());
    }

    void highestEntry_data()
    {
        // row is the place in the reports model. The value decides first, then the letter, and
        // among equals the first row.
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("maxNumber");
        QTest::addColumn<QString>("maxLetter");
        QTest::newRow("greatest letter") << QStringList({"007", "007b", "007a"}) << 1 << 7 << "b";
        QTest::newRow("equal numbers: the first") << QStringList({"007", "007"}) << 0 << 7 << QString();
        QTest::newRow("letter beats none") << QStringList({"007", "007a"}) << 1 << 7 << "a";
        QTest::newRow("letter first") << QStringList({"007a", "007"}) << 0 << 7 << "a";
        QTest::newRow("equal letters: the first") << QStringList({"007a", "005", "007a"}) << 0 << 7 << "a";
        // 12 is greater than 5, so the letter z does not count.
        QTest::newRow("value beats letter") << QStringList({"005z", "012", "009"}) << 1 << 12 << QString();
        // Without reports both the row and the number are -1, while maxEntryNumber() answers 0.
        QTest::newRow("no reports") << QStringList() << -1 << -1 << QString();
        // Texts without digits have the value 0 but are still reports, so the first of them is
        // found.
        QTest::newRow("no digits") << QStringList({"Nr. x", "Nr. y"}) << 0 << 0 << QString();
    }
    void highestEntry()
    {
        QFETCH(QStringList, numbers);
        QFETCH(int, row);
        QFETCH(int, maxNumber);
        QFETCH(QString, maxLetter);
        ovxtest::DiaryFixture diary;
        insertLockedReports(diary, numbers);
        KAVDocument *doc = diary.open();
        doc->models().setupMasterModels();
        // Start values that no case expects, so an output left unwritten would be noticed, above
        // all in the case without reports.
        int number = 99;
        QChar letter('q');
        QCOMPARE(doc->numbers().highestEntry(number, letter), row);
        QCOMPARE(number, maxNumber);
        QCOMPARE(letter.isNull() ? QString() : QString(letter), maxLetter);
        QCOMPARE(doc->numbers().maxEntryNumber(), qMax(0, maxNumber));
    }

    // The shown draft mark follows the locked flag of the model's record, pending edits
    // included; the diary keeps the numbers alone, an older mark dropped when it is opened.
    void draftMarkFollowsLock()
    {
        ovxtest::DiaryFixture diary;
        diary.insert("entry", {{"number", "042 (Entwurf)"}, {"locked", 0}});
        diary.insert("entry", {{"number", "043"}, {"locked", 1}});
        KAVDocument *doc = diary.open();
        doc->models().setupMasterModels();
        // Opening has already removed the older mark from the first report.
        QCOMPARE(storedNumbers(diary), QStringList({"042", "043"}));
        KAVAllEntryTableModel *reports = doc->models().modelEntryAll();
        QCOMPARE(reports->valueAt(0, "number").toString(), QString("042 (Entwurf)"));
        // Both flags change in the model without being submitted, and the marks have to follow
        // these pending values.
        QVERIFY(reports->setValueAt(0, "locked", 1));
        QVERIFY(reports->setValueAt(1, "locked", 0));
        doc->numbers().updateEntryDraftMark(0);
        doc->numbers().updateEntryDraftMark(1);
        // The lock takes the mark away from the first report, and the unlocked second one gains
        // it. The mark exists for display alone: the edit role and the diary keep the bare number.
        QCOMPARE(reports->valueAt(0, "number").toString(), QString("042"));
        QCOMPARE(reports->valueAt(1, "number").toString(), QString("043 (Entwurf)"));
        QCOMPARE(reports->valueAt(1, "number", Qt::EditRole).toString(), QString("043"));
        QCOMPARE(storedNumbers(diary), QStringList({"042", "043"}));
    }

    void userIds_data()
    {
        // An empty id and a NULL id both count as none, and a single real one is enough for true.
        QTest::addColumn<QVariantList>("userIds");
        QTest::addColumn<bool>("expected");
        QTest::newRow("no reports") << QVariantList() << false;
        QTest::newRow("empty and null") << QVariantList({"", QVariant(QVariant::String)}) << false;
        QTest::newRow("one id") << QVariantList({"", "MB", QVariant(QVariant::String)}) << true;
    }
    void userIds()
    {
        QFETCH(QVariantList, userIds);
        QFETCH(bool, expected);
        ovxtest::DiaryFixture diary;
        for (const QVariant &id : userIds)
            diary.insert("entry", {{"number", "001"}, {"locked", 1}, {"user_id", id}});
        KAVDocument *doc = diary.open();
        doc->models().setupMasterModels();
        QCOMPARE(doc->numbers().hasUserIds(), expected);
    }

    void widening()
    {
        ovxtest::RecordedBoxes recorded;
        ovxtest::DiaryFixture diary;
        // Three widths of need in one diary: plain numbers, a number with a letter, and below a
        // draft whose older mark is dropped at open before the widening.
        insertLockedReports(diary, {"001", "012a", "999"});
        diary.insert("entry", {{"number", "998b (Entwurf)"}, {"locked", 0}});
        KAVDocument *doc = diary.open();
        doc->models().setupMasterModels();
        doc->numbers().widenEntryNumbers(4);
        QCOMPARE(storedNumbers(diary), QStringList({"0001", "0012a", "0999", "0998b"}));
        QCOMPARE(doc->numbers().entryNumberDigitCount(0), 4);
        QCOMPARE(recorded.titles(), QStringList({"Umstellung der Datenbank"}));
        // The text names 1000, the first number that needs four digits.
        QCOMPARE(recorded.texts(), QStringList({"Der Baubericht Nr. 1000 wird angelegt. Die Datenbank wird jetzt auf "
                                             "4-stellige Berichtsnummern umgestellt.\nDieser Vorgang kann einige "
                                             "Minuten dauern."}));
        QCOMPARE(recorded.asked.first().buttons, ovx::BoxButtons(ovx::BoxButton::Ok));
        // The notice shown during the work must be closed again and the cursor set for it taken
        // back; otherwise they would outlast the operation.
        QCOMPARE(recorded.openNotices, 0);
        QVERIFY(!QApplication::overrideCursor());

        // Width 5 names 10000; a number as wide already keeps its digits.
        diary.insert("entry", {{"number", "12000"}, {"locked", 1}});
        // The row was inserted past the model, so the model has to read the table again before the
        // next widening.
        doc->models().modelEntryAll()->select();
        doc->numbers().widenEntryNumbers(5);
        QCOMPARE(storedNumbers(diary), QStringList({"00001", "00012a", "00999", "00998b", "12000"}));
        // The number named comes from the width, not from the highest report: 12000 exists
        // already, yet the text says 10000.
        QVERIFY(recorded.texts().last().startsWith("Der Baubericht Nr. 10000 wird angelegt. Die Datenbank wird jetzt "
                                                "auf 5-stellige"));
    }

    // Every stored number (as the opening tidied it) is widened as KavReportNumber::widened
    // widens it alone, in a file of any text encoding: Unicode digits, ASCII digits running into
    // them or into characters beyond ASCII, more digits than an integer holds.
    void wideningOfEveryKindOfNumber_data()
    {
        // An empty name leaves SQLite's default, UTF-8. In the UTF-16 files the same text is
        // stored as other bytes, which must not change the result.
        QTest::addColumn<QString>("encoding");
        QTest::newRow("UTF-8") << "";
        QTest::newRow("UTF-16le") << "UTF-16le";
        QTest::newRow("UTF-16be") << "UTF-16be";
    }
    void wideningOfEveryKindOfNumber()
    {
        QFETCH(QString, encoding);
        // This digit lies beyond the 16-bit range and takes two QChar units in a QString, though
        // it is one character to SQLite.
        const QString mathDigitZero = QString::fromUcs4(U"\U0001D7D8");
        // The first entry has three digits, which makes both widths a real widening. The others
        // probe where the run of digits ends: at a blank, a line break, a point, a control
        // character or a NUL, where SQLite's length() stops counting.
        const QStringList numbers{"001", "12", "٣٤", "12٣", "７", "1２", "12a", "12b-c", "", "abc",
                                  "0999", "9 ", "1é", " 12", "12345", "1200", "9٣x", "x12", "1\n2",
                                  "12.5", QString("1") + QChar(0x80), QString("1") + QChar(0x80) + "x",
                                  mathDigitZero + "12", "123456789012345678901234", "٣٤٥٦٧", "0", "9999",
                                  QString("1") + QChar(0) + "2", "1٣2٣"};
        // Each width starts from a new diary, so 5 is reached straight from three digits and not
        // by way of 4.
        for (const int width : {4, 5}) {
            ovxtest::RecordedBoxes recorded;
            ovxtest::DiaryFixture diary;
            QVERIFY(ovxtest::createDiaryFile(diary.path(), encoding));
            // Makes sure the file really has the wanted encoding; otherwise the UTF-16 rows would
            // just repeat the UTF-8 one.
            QCOMPARE(diary.scalar("PRAGMA encoding").toString(), encoding.isEmpty() ? QString("UTF-8") : encoding);
            insertLockedReports(diary, numbers);
            KAVDocument *doc = diary.open();
            doc->models().setupMasterModels();
            doc->numbers().widenEntryNumbers(width);
            // The expected numbers come from the text functions, one at a time. The mark is
            // removed first because the opening does the same before the widening starts.
            QStringList expected;
            for (const QString &number : numbers)
                expected << KavReportNumber::widened(KavReportNumber::withoutDraftMark(number), width);
            QCOMPARE(storedNumbers(diary), expected);
        }
    }

    void wideningRefused_data()
    {
        // The first number gives the width of the diary, so it decides whether a widening is due.
        QTest::addColumn<QString>("first");
        QTest::addColumn<int>("width");
        QTest::newRow("already four digits") << "0001" << 4;
        // Five digits are the most a number may have, so 6 is refused although it would be wider
        // than the first number.
        QTest::newRow("width 6") << "00001" << 6;
        // 3 is wider than the two digits of the first number and is refused all the same.
        QTest::newRow("width 3") << "01" << 3;
    }
    void wideningRefused()
    {
        QFETCH(QString, first);
        QFETCH(int, width);
        ovxtest::RecordedBoxes recorded;
        ovxtest::DiaryFixture diary;
        insertLockedReports(diary, {first, "0042"});
        KAVDocument *doc = diary.open();
        doc->models().setupMasterModels();
        doc->numbers().widenEntryNumbers(width);
        QCOMPARE(storedNumbers(diary), QStringList({first, "0042"}));
        // A refused widening must also be silent: no box announces work that is not done.
        QVERIFY(recorded.asked.isEmpty());
    }
};

OVX_TEST_CLASS(TestReportNumberText)
OVX_TEST_CLASS(TestReportNumbers)
#include "tst_reportnumber.moc"
