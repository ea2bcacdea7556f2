// Appending reports (numbering, widening, the limit, predecessor numbers, the counter, the
// defaults) and rows of every category and list (defaults and place).
#include "diaryfixture.h"
#include "kavallentrytablemodel.h"
#include "kavconstants.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "kavsqltablemodel.h"
#include "ovxtest.h"
#include "recordedboxes.h"

#include <QSettings>
#include <QSqlQuery>
#include <QSqlRecord>
#include <functional>

namespace {
// Placeholders for expected values that depend on the clock. compareColumns recognises them by
// their text, so a column expected to hold literally "<now>" or "<today>" cannot be checked.
const QString Now = QStringLiteral("<now>");
const QString Today = QStringLiteral("<today>");

// The kav row is written before the file is opened, so the models start with a project whose
// entrycounter is known. Returns null when opening fails; the master models are set up only for an
// open document.
KAVDocument *openWithProject(ovxtest::DiaryFixture &diary, int entryCounter = 0)
{
    diary.insert("kav", {{"id", 1}, {"name", "Haus"}, {"entrycounter", entryCounter}});
    KAVDocument *doc = diary.open();
    if (doc)
        doc->models().setupMasterModels();
    return doc;
}

// Reads the file through SQL and not through the model, so rows that are still pending do not
// appear. The order is by id, not by number.
QStringList storedNumbers(ovxtest::DiaryFixture &diary)
{
    return ovxtest::columnValues(diary.db(), "SELECT number FROM entry ORDER BY id");
}

// One row as stored in the file, by column name.
QSqlRecord storedRow(ovxtest::DiaryFixture &diary, const QString &sql, const QVariantList &values = {})
{
    QSqlQuery query(diary.db());
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    // Only the first match is used. A failed statement and a query without rows both give an empty
    // record, which compareColumns rejects first of all, so callers need no check of their own.
    if (!query.exec() || !query.next())
        return QSqlRecord();
    return query.record();
}

// Compares stored columns: an invalid expectation means NULL, Now a stored time, Today the
// current date, anything else the text form.
void compareColumns(const QSqlRecord &record, const QVariantMap &expected)
{
    // The QVERIFY macros return from this helper alone: a mismatch marks the test as failed, but
    // the calling test function carries on with its next line.
    QVERIFY(!record.isEmpty());
    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it) {
        const QVariant value = record.value(it.key());
        const QByteArray what = it.key().toUtf8() + " = " + value.toString().toUtf8();
        // An unknown column name yields an invalid value that also counts as null, so without this
        // check a misspelt or missing column would pass as an expected NULL.
        QVERIFY2(record.indexOf(it.key()) >= 0, what.constData());
        if (!it.value().isValid())
            QVERIFY2(value.isNull(), what.constData());
        else if (it.value().userType() == QMetaType::QString && it.value().toString() == Now)
            QVERIFY2(QTime::fromString(value.toString(), "hh:mm:ss.zzz").isValid(), what.constData());
        else if (it.value().userType() == QMetaType::QString && it.value().toString() == Today)
            QVERIFY2(value.toDate() == QDate::currentDate(), what.constData());
        else {
            // NULL turns into an empty string in toString(), so an expected "" would also accept
            // NULL without this line.
            QVERIFY2(!value.isNull(), what.constData());
            QCOMPARE(value.toString(), it.value().toString());
        }
    }
}
} // namespace

// Tests appendEntry through its effects: the number given to the new report, the numbers of the
// older ones, the entrycounter in kav, the stored defaults and the message boxes. RecordedBoxes
// stands in for the boxes, so a test can count them, read their text and set the answer.
class TestAppendEntry : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init before every test function and every data row, so no setting such as the
    // user id carries over from one to the next.
    void init() { ovxtest::clearSettings(); }

    // Existing numbers (locked, so kept as written) and the numbers after the append.
    void numbering_data()
    {
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("notices");
        QTest::newRow("first report") << QStringList() << QStringList({"001"}) << 0;
        QTest::newRow("after 042") << QStringList({"042"}) << QStringList({"042", "043"}) << 0;
        // The letter itself is ignored, but its digits count: 042b supplies 42 as the highest
        // number, so the new report gets 043 although 041 is the last row.
        QTest::newRow("letters do not count") << QStringList({"042b", "041"})
                                              << QStringList({"042b", "041", "043"}) << 0;
        // 999 + 1 = 1000 needs four digits, so each older number gets a leading zero and keeps its
        // letter: 012a becomes 0012a. One notice is expected for the widening.
        QTest::newRow("999 widens to 4") << QStringList({"001", "012a", "999"})
                                         << QStringList({"0001", "0012a", "0999", "1000"}) << 1;
        QTest::newRow("9999 widens to 5") << QStringList({"0001", "9999"})
                                          << QStringList({"00001", "09999", "10000"}) << 1;
        // Numbers that have the new width already keep their digits.
        QTest::newRow("passed 999") << QStringList({"001", "1200"}) << QStringList({"0001", "1200", "1201"})
                                    << 1;
        // The highest number already has five digits, so 001 goes from three digits to five at
        // once, and two notices are expected instead of one.
        QTest::newRow("passed 9999 in three digits")
            << QStringList({"001", "10005"}) << QStringList({"00001", "10005", "10006"}) << 2;
        // The width follows the numbers already in the diary: 0999 leads to 1000 in the four
        // digits in use, so no older number changes and no box appears.
        QTest::newRow("wide diary stays") << QStringList({"0001", "0999"})
                                          << QStringList({"0001", "0999", "1000"}) << 0;
        QTest::newRow("five digits stay") << QStringList({"00001", "00999"})
                                          << QStringList({"00001", "00999", "01000"}) << 0;
    }
    void numbering()
    {
        QFETCH(QStringList, numbers);
        QFETCH(QStringList, after);
        QFETCH(int, notices);
        ovxtest::RecordedBoxes recorded;
        ovxtest::DiaryFixture diary;
        for (const QString &number : numbers)
            diary.insert("entry", {{"number", number}, {"locked", 1}});
        KAVDocument *doc = openWithProject(diary);
        const int row = doc->models().appendEntry();
        // The returned row index equals the number of older reports, since the new one comes last.
        // The numbers in the file are compared only after submitAllFetched has written the pending
        // rows.
        QCOMPARE(row, numbers.size());
        QVERIFY(doc->models().modelEntryAll()->submitAllFetched());
        QCOMPARE(storedNumbers(diary), after);
        QCOMPARE(recorded.asked.size(), notices);
        for (const QString &title : recorded.titles())
            QCOMPARE(title, QString("Umstellung der Datenbank"));
        QCOMPARE(recorded.openNotices, 0);
    }

    // A diary of many reports, ids with gaps and some numbers with an index letter: every number
    // is widened, the last ones too, whatever the order of the rows in the file.
    void numberingWidensEveryReportOfALargeDiary()
    {
        ovxtest::RecordedBoxes recorded;
        ovxtest::DiaryFixture diary;
        QStringList expected;
        // Ids from the top down and spaced, so that neither the order of insertion nor
        // consecutive ids carry the widening.
        for (int n = 1; n <= 999; ++n) {
            // Every 97th number carries a letter, ten of them from 097a to 970a. 999 has none, and
            // the next number is 1000. Number 001 gets id 4997 and 999 gets id 2003, in steps of
            // three.
            const QString number = QStringLiteral("%1%2").arg(n, 3, 10, QLatin1Char('0')).arg(n % 97 == 0 ? "a" : "");
            diary.insert("entry", {{"id", 5000 - 3 * n}, {"number", number}, {"locked", 1}});
        }
        KAVDocument *doc = openWithProject(diary);
        QVERIFY(doc);
        QCOMPARE(doc->models().appendEntry(), 999);
        QVERIFY(doc->models().modelEntryAll()->submitAllFetched());
        QCOMPARE(recorded.asked.size(), 1);
        // storedNumbers sorts by id, so the expectation runs from 0999 at the lowest id down to
        // 0001. The new report comes last, which also requires its id to be above 4997.
        for (int n = 999; n >= 1; --n)
            expected << QStringLiteral("%1%2").arg(n, 4, 10, QLatin1Char('0')).arg(n % 97 == 0 ? "a" : "");
        expected << QStringLiteral("1000");
        QCOMPARE(storedNumbers(diary), expected);
    }

    // No number above 99999: the message, -1, and nothing changed.
    void limit_data()
    {
        // The successor of 99999 would be 100000, the first number over the limit; 123456 is over
        // it from the start, so the check has to hold for both.
        QTest::addColumn<QString>("highest");
        QTest::newRow("99999") << "99999";
        QTest::newRow("above 99999") << "123456";
    }
    void limit()
    {
        QFETCH(QString, highest);
        ovxtest::RecordedBoxes recorded;
        ovxtest::DiaryFixture diary;
        diary.insert("entry", {{"number", "001"}, {"locked", 1}});
        diary.insert("entry", {{"number", highest}, {"locked", 1}});
        // The counter starts at 7 so that the last check can tell an untouched counter from one
        // that was raised or reset.
        KAVDocument *doc = openWithProject(diary, 7);
        QCOMPARE(doc->models().appendEntry(), -1);
        QCOMPARE(recorded.asked.size(), 1);
        const ovx::Message box = recorded.asked.first();
        QCOMPARE(box.icon, ovx::BoxIcon::Critical);
        QCOMPARE(box.window, nullptr);
        QCOMPARE(box.title, QString("Bauberichtnummer ungültig "));
        QCOMPARE(box.text, QString("Sie können keinen Baubericht mit einer Bauberichtnummer größer 99999 anlegen.\n"
                                   "Reduzieren Sie die höchste Bauberichtnummer oder legen Sie eine neue Datei an."));
        QCOMPARE(box.buttons, ovx::BoxButtons(ovx::BoxButton::Ok));
        // A refused append must leave nothing behind: no row in the model, no pending change, no
        // widened 001 in the file and the counter still at 7.
        QCOMPARE(doc->models().modelEntryAll()->rowCount(), 2);
        QVERIFY(!doc->models().modelEntryAll()->isDirty());
        QCOMPARE(storedNumbers(diary), QStringList({"001", highest}));
        QCOMPARE(diary.scalar("SELECT entrycounter FROM kav").toInt(), 7);
    }

    void counterAndDefaults()
    {
        QSettings().setValue(KavKeys::EntryUid, "MB");
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = openWithProject(diary, 5);
        const int row = doc->models().appendEntry();
        QCOMPARE(row, 0);
        // The counter is submitted at once, the report stays pending.
        QCOMPARE(diary.scalar("SELECT entrycounter FROM kav WHERE id = 1").toInt(), 6);
        // An empty table here shows that the report so far exists only in the model, while the
        // counter has already gone from 5 to 6 in the file.
        QCOMPARE(diary.scalar("SELECT COUNT(*) FROM entry").toInt(), 0);
        QVERIFY(doc->models().modelEntryAll()->isDirty());
        QVERIFY(doc->models().modelEntryAll()->submitAllFetched());
        const int id = doc->models().modelEntryAll()->valueAt(row, "id").toInt();
        QCOMPARE(id, diary.scalar("SELECT id_counter FROM id_generator WHERE id_table = 'entry'").toInt());
        // NULL and empty text are told apart: an invalid QVariant, as for creation_date, must be
        // stored as NULL, "" as empty text. Columns left out of the map, such as env_weather2, are
        // not compared.
        compareColumns(storedRow(diary, "SELECT * FROM entry WHERE id = ?", {id}),
                       {{"locked", 0},
                        {"persistent_document", QVariant()},
                        {"persistent_document_ct", QVariant()},
                        {"number", "001"},
                        {"inspection_date", Today},
                        {"inspection_time_from", Now},
                        {"inspection_time_to", Now},
                        {"env_time", Now},
                        {"env_weather1", ""},
                        {"env_weather3", ""},
                        {"env_temperature", ""},
                        {"env_humidity", ""},
                        {"progress", ""},
                        {"deficiencies", ""},
                        {"tests", ""},
                        {"interventions", ""},
                        {"special_incidents", ""},
                        {"construction_material_sample", 0},
                        {"notice", ""},
                        {"print_notice", 1},
                        {"print_telephone_notice", 1},
                        {"progress_audio_id", 0},
                        {"user_id", "MB"},
                        {"creation_date", QVariant()},
                        {"exported_by_app", 0},
                        {"import_version", QVariant()}});
    }

    void userIdUnset()
    {
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = openWithProject(diary);
        QCOMPARE(doc->models().appendEntry(), 0);
        QVERIFY(doc->models().modelEntryAll()->submitAllFetched());
        compareColumns(storedRow(diary, "SELECT * FROM entry"), {{"user_id", ""}});
    }

    // Predecessor numbers compared with the next number at the longer width; the number
    // given keeps the diary's width.
    void predecessor_data()
    {
        // The diary holds 042, so the next number is 043 in each row. Where asked is empty no
        // question may come up; those rows answer No, so an unexpected question would also show as
        // a refused append with -1.
        QTest::addColumn<QStringList>("used");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<int>("row");
        QTest::newRow("43 refused") << QStringList({"43"}) << int(ovx::BoxButton::No) << "043" << -1;
        QTest::newRow("43 accepted") << QStringList({"43"}) << int(ovx::BoxButton::Yes) << "043" << 1;
        // The longer width is four here: 043 is compared and shown as 0043, yet the report is
        // stored as 043. The text in brackets after the digits does not prevent the match, unlike
        // the letter in 043a below.
        QTest::newRow("0043 accepted") << QStringList({"0043 (Entwurf)"}) << int(ovx::BoxButton::Yes) << "0043" << 1;
        QTest::newRow("two matches, asked once") << QStringList({"043", "43"}) << int(ovx::BoxButton::Yes) << "043" << 1;
        QTest::newRow("letter never matches") << QStringList({"043a"}) << int(ovx::BoxButton::No) << "" << 1;
        QTest::newRow("no digits never match") << QStringList({"x", ""}) << int(ovx::BoxButton::No) << "" << 1;
        QTest::newRow("other numbers") << QStringList({"042", "0044"}) << int(ovx::BoxButton::No) << "" << 1;
    }
    void predecessor()
    {
        QFETCH(QStringList, used);
        QFETCH(int, answer);
        QFETCH(QString, asked);
        QFETCH(int, row);
        ovxtest::RecordedBoxes recorded;
        recorded.answer(ovx::BoxButton(answer));
        ovxtest::DiaryFixture diary;
        diary.insert("entry", {{"number", "042"}, {"locked", 1}});
        for (const QString &number : used)
            diary.insert("external_entry_number", {{"number", number}, {"filepath", "/alt/bau 1.qk2"}});
        KAVDocument *doc = openWithProject(diary, 1);
        QCOMPARE(doc->models().appendEntry(), row);
        if (asked.isEmpty()) {
            QVERIFY(recorded.asked.isEmpty());
        } else {
            QCOMPARE(recorded.asked.size(), 1);
            const ovx::Message box = recorded.asked.first();
            QCOMPARE(box.icon, ovx::BoxIcon::Question);
            QCOMPARE(box.title, QString("Warnung"));
            QCOMPARE(box.text, QString("Die Nummer %1 ist bereits in der Vorgänger-Datei /alt/bau 1.qk2 vergeben!\n"
                                       "Nummer trotzdem vergeben?")
                                   .arg(asked));
            QCOMPARE(box.buttons, ovx::BoxButton::Yes | ovx::BoxButton::No);
        }
        // Submitting is done in the refused case too, to show that nothing was pending: only 042
        // remains and the counter stays at 1, against 2 after an accepted append.
        QVERIFY(doc->models().modelEntryAll()->submitAllFetched());
        if (row < 0) {
            QCOMPARE(storedNumbers(diary), QStringList({"042"}));
            QCOMPARE(diary.scalar("SELECT entrycounter FROM kav").toInt(), 1);
        } else {
            QCOMPARE(storedNumbers(diary), QStringList({"042", "043"}));
            QCOMPARE(diary.scalar("SELECT entrycounter FROM kav").toInt(), 2);
        }
    }
};

namespace {
using Append = std::function<int(KAVDocument *)>;
using ModelOf = std::function<KAVSqlTableModel *(KAVDocument *)>;
// Pairs an append with the model it fills, so that one test function can run every category. Both
// take the document when called, because each data row opens its own.
struct Category {
    Append append;
    ModelOf model;
};
// Pastes the name into the appendEntry and modelEntry calls. 17 is the report id that categories()
// uses for its rows, so the two must change together.
#define OVX_CATEGORY(name)                                                                                        \
    Category                                                                                                     \
    {                                                                                                             \
        [](KAVDocument *doc) { return doc->models().appendEntry##name(17); },                                              \
            [](KAVDocument *doc) { return doc->models().modelEntry##name(17); }                                            \
    }
// Indexed by the enum below, so both lists need the same order: Defect is 6 and Categories[6] is
// the Dfcy entry. Time recording is written out because its append takes a second argument, 23,
// which the test expects back as workforce_id.
const Category Categories[] = {
    OVX_CATEGORY(Attendee),
    OVX_CATEGORY(Workforce),
    Category{[](KAVDocument *doc) { return doc->models().appendEntryTimeRecording(17, 23); },
             [](KAVDocument *doc) { return doc->models().modelEntryTimeRecording(17); }},
    OVX_CATEGORY(Delay),
    OVX_CATEGORY(Obstruction),
    OVX_CATEGORY(Acceptance),
    OVX_CATEGORY(Dfcy),
    OVX_CATEGORY(Directive),
    OVX_CATEGORY(Auxiliaryservice),
    OVX_CATEGORY(Constructionmeasure),
    OVX_CATEGORY(Constructionmaterial),
    OVX_CATEGORY(Scheduleddelivery),
    OVX_CATEGORY(TelephoneNotice),
    OVX_CATEGORY(Concern),
    OVX_CATEGORY(Equipment),
};
#undef OVX_CATEGORY
enum { Attendee, Workforce, TimeRecording, Delay, Obstruction, Acceptance, Defect, Directive, AuxiliaryService,
       Measure, Material, Delivery, TelephoneNotice, Concern, Equipment };
} // namespace

// Tests appends other than reports: the rows of a report's categories, photos, companies and
// address lists. What counts is the returned row index, the defaults and the pos that puts a new
// row behind those it belongs with.
class TestAppendRows : public QObject
{
    Q_OBJECT
private slots:
    // Every category append: its defaults, the report id and the place after the largest pos
    // of the report's rows of that category.
    void categories_data()
    {
        // A type of 0 means that the test neither sets nor checks a type column; the values 1 to 4
        // tell categories apart that share one table. The expected maps leave out entry_id, pos
        // and type, since categories() adds them.
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("type");
        QTest::addColumn<QVariantMap>("expected");
        const QVariant null;
        const QVariantMap progress{{"roomname", ""}, {"roombook_number", ""}, {"description", ""},
                                   {"company_id", null}, {"date", null}, {"image_cnt", 0}};
        const QVariantMap described{{"description", ""}, {"company_id", null}};
        QTest::newRow("attendee") << int(Attendee) << "entry_attendee" << 0
                                  << QVariantMap{{"company_id", null}, {"comment", ""}};
        QTest::newRow("workforce") << int(Workforce) << "entry_workforce" << 0
                                   << QVariantMap{{"company_id", null}, {"comment", ""}, {"person_count", 0},
                                                  {"person_type", ""}, {"man_hours", null}};
        QTest::newRow("time recording") << int(TimeRecording) << "entry_time_recording" << 0
                                        << QVariantMap{{"workforce_id", 23}, {"person_count", 0}, {"person_type", ""},
                                                       {"time_from", null}, {"time_to", null}, {"breaks", null},
                                                       {"hours", null}};
        QTest::newRow("delay") << int(Delay) << "entry_progress" << 1 << progress;
        QTest::newRow("obstruction") << int(Obstruction) << "entry_progress" << 2 << progress;
        QTest::newRow("acceptance") << int(Acceptance) << "entry_progress" << 3 << progress;
        QTest::newRow("defect") << int(Defect) << "entry_progress" << 4 << progress;
        QTest::newRow("directive") << int(Directive) << "entry_task" << 1 << described;
        QTest::newRow("auxiliary service") << int(AuxiliaryService) << "entry_task" << 2 << described;
        QTest::newRow("measure") << int(Measure) << "entry_constructionmeasure" << 0
                                 << QVariantMap{{"description", ""}, {"timefrom", Now}, {"timeto", Now},
                                                {"location", null}, {"kks", null}, {"company_id", null}};
        QTest::newRow("material") << int(Material) << "entry_constructionmaterial" << 0
                                  << QVariantMap{{"material", ""}, {"unit", ""}, {"process", ""}, {"note", ""},
                                                 {"conditions", ""}, {"workflow", ""}, {"document", ""},
                                                 {"quantity", null}, {"material_temperature", 0},
                                                 {"company_id", null}};
        QTest::newRow("delivery") << int(Delivery) << "entry_scheduleddelivery" << 0
                                  << QVariantMap{{"deliverynumber", ""}, {"deliveryindex", ""}, {"comment", ""},
                                                 {"document", ""}, {"deliverydate", Today}, {"company_id", null}};
        QTest::newRow("telephone") << int(TelephoneNotice) << "entry_telephone_notice" << 0
                                   << QVariantMap{{"description", ""}, {"company_id", null}, {"time", Now}};
        QTest::newRow("concern") << int(Concern) << "entry_concern" << 0 << described;
        QTest::newRow("equipment") << int(Equipment) << "entry_equipment" << 0
                                   << QVariantMap{{"equipment", ""}, {"operating_zone", ""}, {"downtime_reasons", ""},
                                                  {"comment", ""}, {"company_id", null}, {"entry_time", null},
                                                  {"exit_time", null}, {"operating_time", null}, {"downtime", null}};
    }
    void categories()
    {
        QFETCH(int, category);
        QFETCH(QString, table);
        QFETCH(int, type);
        QFETCH(QVariantMap, expected);
        ovxtest::DiaryFixture diary;
        const auto insert = [&](int entryId, int rowType, int pos) {
            QVariantMap values{{"entry_id", entryId}, {"pos", pos}};
            if (type)
                values.insert("type", rowType);
            diary.insert(table, values);
        };
        // The largest pos, 7, is neither in the last row nor equal to the count, so the expected 8
        // cannot come from counting three rows (4) or from following the last one (3).
        for (const int pos : {1, 7, 2})
            insert(17, type, pos);
        // Rows of another report and of another category of the same table do not count.
        insert(18, type, 40);
        // Uses the other type of the same table: 2 for type 1, otherwise 1. Its pos of 30, like
        // the 40 of report 18, would lead to 31 or 41 if the append looked beyond its own
        // category.
        if (type)
            insert(17, type == 1 ? 2 : 1, 30);
        KAVDocument *doc = diary.open();
        const Category &c = Categories[category];
        const int row = c.append(doc);
        QCOMPARE(row, 3);
        KAVSqlTableModel *model = c.model(doc);
        QVERIFY(model->isDirty());
        QVERIFY(model->submitAllFetched());
        const int id = model->valueAt(row, "id").toInt();
        QCOMPARE(id, diary.scalar("SELECT id_counter FROM id_generator WHERE id_table = ?", {table}).toInt());
        expected.insert("entry_id", 17);
        expected.insert("pos", 8);
        if (type)
            expected.insert("type", type);
        compareColumns(storedRow(diary, QString("SELECT * FROM %1 WHERE id = ?").arg(table), {id}), expected);
    }

    // With no rows there is no largest pos, and numbering starts at 1. The value is read from the
    // pending row in the model, so nothing needs submitting.
    void firstRowOfACategory()
    {
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = diary.open();
        QCOMPARE(doc->models().appendEntryConcern(4), 0);
        QCOMPARE(doc->models().modelEntryConcern(4)->valueAt(0, "pos").toInt(), 1);
    }

    // Photos take their place by count, not after the largest pos.
    void photos_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("imageId");
        QTest::addColumn<QVariant>("stored");
        for (int type = 1; type <= 5; ++type)
            QTest::addRow("category %d", type) << type << 33 << QVariant(33);
        // An imageId of 0 stands for no picture and must be stored as NULL, while 33 is stored as
        // given. The test inserts no image row with id 33, so the append is not expected to check
        // for one.
        QTest::newRow("no image") << 3 << 0 << QVariant();
    }
    void photos()
    {
        QFETCH(int, type);
        QFETCH(int, imageId);
        QFETCH(QVariant, stored);
        ovxtest::DiaryFixture diary;
        // Three photos exist with a gap up to 9, so the new one gets 3 + 1 = 4 and not 10.
        for (const int pos : {1, 2, 9})
            diary.insert("entry_photo", {{"entry_id", 17}, {"type", type}, {"pos", pos}});
        // A photo of another category already has pos 4, so the query further down needs the type
        // as well to find the new row.
        diary.insert("entry_photo", {{"entry_id", 17}, {"type", type == 1 ? 2 : 1}, {"pos", 4}});
        KAVDocument *doc = diary.open();
        const QDate date(2024, 6, 1);
        // One append and, below, one model per category, picked with type - 1. The lambdas capture
        // by reference and run only inside this function, while doc, date and imageId exist.
        const std::function<int()> appends[] = {
            [&] { return doc->models().appendEntryPhoto1(17, date, "Zeichnung", imageId); },
            [&] { return doc->models().appendEntryPhoto2(17, date, "Zeichnung", imageId); },
            [&] { return doc->models().appendEntryPhoto3(17, date, "Zeichnung", imageId); },
            [&] { return doc->models().appendEntryPhoto4(17, date, "Zeichnung", imageId); },
            [&] { return doc->models().appendEntryPhoto5(17, date, "Zeichnung", imageId); },
        };
        const std::function<KAVSqlTableModel *()> models[] = {
            [&] { return doc->models().modelEntryPhoto1(17); }, [&] { return doc->models().modelEntryPhoto2(17); },
            [&] { return doc->models().modelEntryPhoto3(17); }, [&] { return doc->models().modelEntryPhoto4(17); },
            [&] { return doc->models().modelEntryPhoto5(17); },
        };
        QCOMPARE(appends[type - 1](), 3);
        KAVSqlTableModel *model = models[type - 1]();
        QVERIFY(model->submitAllFetched());
        compareColumns(storedRow(diary, "SELECT * FROM entry_photo WHERE type = ? AND pos = 4", {type}),
                       {{"entry_id", 17},
                        {"pos", 4},
                        {"type", type},
                        {"photo_image_id", stored},
                        {"caption", "Zeichnung"},
                        {"comment", ""},
                        {"date", "2024-06-01"},
                        {"relation_id", -1},
                        {"company_id", QVariant()}});
    }

    void companies()
    {
        ovxtest::DiaryFixture diary;
        // Categories 1 and -1 count together for appendCompany1: the two rows give index 2, and
        // the largest pos, 6, leads to 7. The second append takes the pending row into account and
        // gets 8. Category 2 is counted apart, from 9 to 10.
        diary.insert("company", {{"category", 1}, {"pos", 4}});
        diary.insert("company", {{"category", -1}, {"pos", 6}});
        diary.insert("company", {{"category", 2}, {"pos", 9}});
        KAVDocument *doc = diary.open();
        doc->models().setupMasterModels();
        QCOMPARE(doc->models().appendCompany1("Bauherr"), 2);
        QCOMPARE(doc->models().appendCompany1(""), 3);
        QCOMPARE(doc->models().appendCompany2(), 1);
        QVERIFY(doc->models().modelCompany1()->submitAllFetched());
        QVERIFY(doc->models().modelCompany2()->submitAllFetched());
        QVariantMap empty;
        for (const char *field : {"firstname", "lastname", "company", "street", "plz", "city", "telephone", "telefax",
                                  "mobile", "email"})
            empty.insert(field, "");
        QVariantMap person = empty;
        person.insert("category", 1);
        person.insert("type", "Bauherr");
        person.insert("pos", 7);
        compareColumns(storedRow(diary, "SELECT * FROM company WHERE pos = 7"), person);
        person.insert("type", "");
        person.insert("pos", 8);
        compareColumns(storedRow(diary, "SELECT * FROM company WHERE pos = 8"), person);
        QVariantMap company = empty;
        company.insert("category", 2);
        company.insert("type", "");
        compareColumns(storedRow(diary, "SELECT * FROM company WHERE pos = 10"), company);
    }

    void addresslists()
    {
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = diary.open();
        doc->models().setupMasterModels();
        QCOMPARE(doc->models().appendAddresslist(), 0);
        QVERIFY(doc->models().modelAddresslist()->submitAllFetched());
        compareColumns(storedRow(diary, "SELECT * FROM addresslist"), {{"id", 1}, {"name", "Neue Adressliste"}});

        // The two flags become active and bcc in that order; opposite values in the two calls
        // would reveal a swap.
        QCOMPARE(doc->models().appendAddresslistItem(1, true, false), 0);
        QCOMPARE(doc->models().appendAddresslistItem(1, false, true), 1);
        QVERIFY(doc->models().modelAddresslistItem(1)->submitAllFetched());
        const QVariantMap item{{"addresslist_id", 1}, {"type", ""}, {"lastname", ""}, {"company", ""}, {"email", ""}};
        QVariantMap first = item;
        first.insert("active", 1);
        first.insert("bcc", 0);
        // In a new file the ids start at 1, so the items can be fetched as 1 and 2 in the order of
        // the appends.
        compareColumns(storedRow(diary, "SELECT * FROM addresslist_item WHERE id = 1"), first);
        QVariantMap second = item;
        second.insert("active", 0);
        second.insert("bcc", 1);
        compareColumns(storedRow(diary, "SELECT * FROM addresslist_item WHERE id = 2"), second);
    }
};

// Both classes carry Q_OBJECT in a .cpp file, so the moc output has to be included here, after
// their definitions; without it their meta objects would be missing at link time.
OVX_TEST_CLASS(TestAppendEntry)
OVX_TEST_CLASS(TestAppendRows)
#include "tst_append.moc"
