// The table model: kinds, access by field name and id, fetching beyond the first batch,
// appending, submitting, the company-id and relation operations, and value conversions.
#include "diaryfixture.h"
#include "kavdocument.h"
#include "kavdocumenttransactions.h"
#include "kavdocumentmodels.h"
#include "kavsqltablemodel.h"
#include "ovxtest.h"
#include "recordedboxes.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlRecord>
#include <QHeaderView>
#include <QSortFilterProxyModel>
#include <QTableView>

#include <memory>

namespace {
// A model over a whole table, set up the way the document sets up its models.
KAVSqlTableModel *tableModel(KAVDocument *doc, const QString &table, int kind = KAVSqlTableModel::KindMeta)
{
    // Only the first batch of rows is read here, so rowCount may be smaller than the table. No
    // column kinds are set, so values come as the driver delivers them until a test calls
    // setColumnKind.
    auto *model = new KAVSqlTableModel(kind, doc, doc->connection());
    // Edits stay pending until the test submits or writes them, which nearly everything below
    // depends on.
    model->setEditStrategy(QSqlTableModel::OnManualSubmit);
    model->setTable(table);
    model->select();
    return model;
}
} // namespace

// Edits of a model over the concerns 201-204 of report 1; "writing" runs them before
// writePendingRows (which may be called on the way), else before a submit.
struct PendingStep {
    const char *name;
    // A plain function pointer, so the steps are lambdas without captures. QVERIFY inside a step
    // returns only from the step: the test is marked as failed, but its caller goes on.
    void (*run)(KAVSqlTableModel *model, bool writing);
};
// The steps rely on concerns 201 to 204 being rows 0 to 3 when they start. Two tests run them, so
// a step has to make sense both when it is stored and when only the row count is watched.
const PendingStep PendingSteps[] = {
    {"changes",
     [](KAVSqlTableModel *m, bool) {
         QVERIFY(m->setValueById(202, "description", "zwei neu"));
         QVERIFY(m->setValueById(204, "pos", 9));
     }},
    {"appends and removals",
     [](KAVSqlTableModel *m, bool) {
         QVERIFY(m->appendRow({{"entry_id", 1}, {"description", "fünf"}, {"pos", 5}}) >= 0);
         // A stored row stays in place, marked for removal, until the submit, so the append after
         // it still lands behind all the rows.
         QVERIFY(m->removeRows(m->rowById(203), 1));
         QVERIFY(m->appendRow({{"entry_id", 1}, {"description", "sechs"}, {"pos", 6}}) >= 0);
     }},
    {"an append taken back moves the later ones",
     [](KAVSqlTableModel *m, bool) {
         // With stored rows 0 to 3 the appends become rows 4, 5 and 6.
         for (const char *text : {"a", "b", "c"})
             QVERIFY(m->appendRow({{"entry_id", 1}, {"description", text}, {"pos", 7}}) >= 0);
         // Row 4 is "a", a pending insert, so it vanishes at once. "b" moves to row 4 and "c" to
         // row 5, which is why the next line reaches "c" through row 5.
         QVERIFY(m->removeRows(4, 1));
         QVERIFY(m->setValueAt(5, "description", "c neu"));
     }},
    {"a row inserted before the stored ones",
     [](KAVSqlTableModel *m, bool) {
         QVERIFY(m->setValueById(201, "description", "eins neu"));
         // The changed concern 201 moves from row 0 to row 1. Its pending change has to move with
         // it, or the text would end up in the wrong row.
         QVERIFY(m->insertRows(0, 1));
         QVERIFY(m->setValueAt(0, "entry_id", 1));
         // The word null as ordinary text. It must be stored as that text; a real NULL would show
         // as "-" in the dump that writesEveryPendingRow compares.
         QVERIFY(m->setValueAt(0, "description", "null"));
         QVERIFY(m->setValueAt(0, "pos", 0));
     }},
    {"read again, then changed",
     [](KAVSqlTableModel *m, bool) {
         QVERIFY(m->setValueById(201, "description", "verworfen"));
         // Selecting again drops the pending change of 201, so only the change of 203 made
         // afterwards may be stored.
         QVERIFY(m->select());
         m->fetchAll();
         QVERIFY(m->setValueById(203, "description", "drei neu"));
     }},
    {"pending rows put back",
     [](KAVSqlTableModel *m, bool) {
         QVERIFY(m->setValueById(202, "description", "zwei neu"));
         QVERIFY(m->appendRow({{"entry_id", 1}, {"description", "fünf"}, {"pos", 5}}) >= 0);
         QVERIFY(m->removeRows(m->rowById(204), 1));
         // The filter accepts every row, so the change of 202, the append and the removal of 204
         // are all read out and put back: one pending row of each sort.
         const auto all = [](int) { return true; };
         const QVector<KAVSqlTableModel::PendingRow> rows = m->pendingRows(all);
         m->restorePendingRows(rows, all);
     }},
    {"written and kept, then more",
     [](KAVSqlTableModel *m, bool writing) {
         QVERIFY(m->appendRow({{"entry_id", 1}, {"description", "fünf"}, {"pos", 5}}) >= 0);
         QVERIFY(m->setValueById(201, "description", "eins neu"));
         // When writing, the first append and the change of 201 go to the database here, and the
         // caller's later write must add the rest without storing these two again. Otherwise
         // everything stays pending for the one submit. Both ways have to end with the same six
         // concerns.
         if (writing) {
             QVERIFY(m->writePendingRows());
             m->keepWrittenRows();
         }
         QVERIFY(m->setValueById(202, "description", "zwei neu"));
         QVERIFY(m->appendRow({{"entry_id", 1}, {"description", "sechs"}, {"pos", 6}}) >= 0);
     }},
};

// Edits of a model over "sample" before its pending rows are written and kept in one
// transaction (and, with "after", once they were kept), and whether settling them leaves the
// rows read as they are instead of reading every row again.
struct SettleCase {
    const char *name;
    // Runs inside the transaction, before the test itself calls writePendingRows and
    // keepWrittenRows.
    void (*edit)(KAVSqlTableModel *model);
    // Runs after the rows were kept but before the transaction ends; nullptr when the case has
    // nothing to do there.
    void (*after)(KAVSqlTableModel *model);
    // True expects no model reset while settling, false exactly one.
    bool settled;
};
// Leaves out count, so the table's default 7 applies, a value the model did not supply itself. The
// label is the id as a number, which the TEXT column stores as text, and the day is a text that
// the model shows as a date.
int appendSample(KAVSqlTableModel *m, int id) { return m->appendRow({{"id", id}, {"label", id}, {"day", "2024-03-05"}}); }
// Rows are read in id order, and the last id read is 50. Settling in place can match a new read
// only if the new rows belong behind that one.
const SettleCase SettleCases[] = {
    {"appended", [](KAVSqlTableModel *m) { QVERIFY(appendSample(m, 60) >= 0 && appendSample(m, 70) >= 0); }, nullptr, true},
    {"changed and appended",
     [](KAVSqlTableModel *m) {
         QVERIFY(m->setValueById(20, "label", "zwanzig"));
         QVERIFY(appendSample(m, 60) >= 0);
     },
     nullptr, true},
    {"written and kept twice",
     [](KAVSqlTableModel *m) {
         QVERIFY(appendSample(m, 60) >= 0);
         // This write comes in addition to the one in the test, so row 60 is already kept when row
         // 30 is changed and row 70 appended. Settling has to cover both rounds.
         QVERIFY(m->writePendingRows());
         m->keepWrittenRows();
         QVERIFY(m->setValueById(30, "day", QDate(2025, 1, 2)));
         QVERIFY(appendSample(m, 70) >= 0);
     },
     nullptr, true},
    {"an id below the last read", [](KAVSqlTableModel *m) { QVERIFY(appendSample(m, 5) >= 0); }, nullptr, false},
    {"ids out of order", [](KAVSqlTableModel *m) { QVERIFY(appendSample(m, 80) >= 0 && appendSample(m, 60) >= 0); },
     nullptr, false},
    {"a removal",
     [](KAVSqlTableModel *m) {
         // The append alone could be settled, as the first case shows; the removal beside it is
         // what makes the model read again.
         QVERIFY(m->removeRows(m->rowById(20), 1));
         QVERIFY(appendSample(m, 60) >= 0);
     },
     nullptr, false},
    {"a change after the write", [](KAVSqlTableModel *m) { QVERIFY(appendSample(m, 60) >= 0); },
     [](KAVSqlTableModel *m) { QVERIFY(m->setValueById(10, "label", "nicht geschrieben")); }, false},
    {"nothing written", [](KAVSqlTableModel *) {}, nullptr, false},
    {"more than a tenth of the rows",
     [](KAVSqlTableModel *m) {
         // The ids -60 to -54 are 7 rows. The model holds 60 + 5 = 65 rows, a tenth of that is
         // 6.5, so 7 changes are just over the limit.
         for (int id = -60; id < -53; ++id)
             QVERIFY(m->setValueById(id, "label", "geändert"));
     },
     nullptr, false},
};

// Rows written into "sample" past the model (and what the model holds meanwhile) before it
// shows the rows appended behind those it read, and whether it reads only those rather than
// every row again.
struct AppendCase {
    const char *name;
    // Writes through the fixture, so the model does not learn of the new rows until
    // selectAppendedRows is called.
    void (*change)(ovxtest::DiaryFixture &diary, KAVSqlTableModel *model);
    // Checked against the text of the model's last query, which contains "rowid >" only when it
    // reads just the rows behind.
    bool onlyAppendedRead;
};
// True when the row was inserted. As with appendSample, count is left to its default 7.
bool insertSample(ovxtest::DiaryFixture &diary, int id)
{
    return diary.insert("sample", {{"id", id}, {"label", QString("neu %1").arg(id)}, {"day", "2025-02-03"}}) >= 0;
}
const AppendCase AppendCases[] = {
    {"appended", [](ovxtest::DiaryFixture &d, KAVSqlTableModel *) { QVERIFY(insertSample(d, 60) && insertSample(d, 70)); },
     true},
    {"appended twice",
     [](ovxtest::DiaryFixture &d, KAVSqlTableModel *m) {
         QVERIFY(insertSample(d, 60));
         // The first call already shows row 60. The next one has to continue behind 60, and must
         // neither show it twice nor lose it when the query is replaced by one for 70 and 80.
         QVERIFY(m->selectAppendedRows());
         QVERIFY(insertSample(d, 70) && insertSample(d, 80));
     },
     true},
    {"an id below the last read", [](ovxtest::DiaryFixture &d, KAVSqlTableModel *) { QVERIFY(insertSample(d, 5)); },
     false},
    {"a row removed",
     [](ovxtest::DiaryFixture &d, KAVSqlTableModel *) {
         // The append alone would allow the short read, but that would go on showing row 20, which
         // is gone from the table.
         QVERIFY(d.exec("DELETE FROM sample WHERE id = 20"));
         QVERIFY(insertSample(d, 60));
     },
     false},
    {"the last row read removed",
     [](ovxtest::DiaryFixture &d, KAVSqlTableModel *) {
         // Row 50 is the one the new rows are expected to follow. With it gone, 60 and 70 cannot
         // simply be put behind the rows already read.
         QVERIFY(d.exec("DELETE FROM sample WHERE id = 50"));
         QVERIFY(insertSample(d, 60) && insertSample(d, 70));
     },
     false},
    {"a change pending",
     [](ovxtest::DiaryFixture &d, KAVSqlTableModel *m) {
         // The pending label is dropped by the full read; afterwards the model must not be dirty.
         QVERIFY(m->setValueById(20, "label", "verworfen"));
         QVERIFY(insertSample(d, 60));
     },
     false},
    {"rows settled",
     [](ovxtest::DiaryFixture &d, KAVSqlTableModel *m) {
         // Row 60 gets into the model by being written and settled, not by being read from the
         // table. With such a row in the model, the next call is expected to read everything
         // again.
         QVERIFY(m->document()->transactions().begin());
         QVERIFY(appendSample(m, 60) >= 0);
         QVERIFY(m->writePendingRows());
         m->keepWrittenRows();
         QVERIFY(m->document()->transactions().end());
         QVERIFY(m->settleKeptRows());
         QVERIFY(insertSample(d, 70));
     },
     false},
    {"sorted",
     [](ovxtest::DiaryFixture &d, KAVSqlTableModel *m) {
         // setSort changes nothing until the next select. The rows read so far are in id order,
         // with the "alt" rows first; ordered by label, "10" to "50" come before "alt", so adding
         // new rows at the end would not do.
         m->setSort(m->fieldIndex("label"), Qt::AscendingOrder);
         QVERIFY(insertSample(d, 60));
     },
     false},
};

// A model over "sample" with the ids 10 to 50 behind 60 older rows (ids -60 to -1), set up
// like the report list: the whole table without order, dates converted.
KAVSqlTableModel *sampleModel(ovxtest::DiaryFixture &diary, KAVDocument **doc)
{
    // An INTEGER PRIMARY KEY is SQLite's rowid itself. Reading the table without an order
    // therefore gives the rows by id, and a comparison with rowid finds those behind the last one.
    // A failure returns nullptr, which the tests check before they use the model.
    if (!diary.exec("CREATE TABLE sample (id INTEGER NOT NULL PRIMARY KEY, label TEXT, count INTEGER DEFAULT 7, "
                    "day DATE)"))
        return nullptr;
    // Negative ids keep these rows in front of 10 to 50. They bring the model to 65 rows, few
    // enough for the first batch, so a select reads the whole table at once.
    for (int id = -60; id < 0; ++id)
        diary.insert("sample", {{"id", id}, {"label", "alt"}, {"count", 0}, {"day", "2023-01-01"}});
    // Steps of ten leave gaps for an id such as 5. The count is id / 10, so row 30 has 3, which
    // differs from the default 7 of rows added later.
    for (int id = 10; id <= 50; id += 10)
        diary.insert("sample", {{"id", id}, {"label", id}, {"count", id / 10}, {"day", "2024-01-01"}});
    *doc = diary.open();
    KAVSqlTableModel *model = tableModel(*doc, "sample");
    // Cells of these columns are converted when read, so an appended or settled row has to show
    // the same type as a row read from the table, not just the same text.
    model->setColumnKind("day", QVariant::Date);
    model->setColumnKind("count", QVariant::Int);
    return model;
}

// Every cell as the views get it, with the row marks.
QStringList shownRows(KAVSqlTableModel *model)
{
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        // The vertical header comes first because a pending insert shows "*" there;
        // settlesKeptRows looks for it at the start of the line.
        QStringList cells{model->headerData(row, Qt::Vertical).toString(),
                          model->hasPendingChange(row) ? QStringLiteral("pending") : QString()};
        for (int column = 0; column < model->columnCount(); ++column) {
            for (const int role : {int(Qt::DisplayRole), int(Qt::EditRole), int(Qt::BackgroundRole)}) {
                const QVariant value = model->index(row, column).data(role);
                // The type name goes in with the value, so that the number 7 and the text "7"
                // count as different. An invalid value gives just "=".
                cells << QString::fromLatin1(value.typeName()) + QLatin1Char('=') + value.toString();
            }
        }
        rows << cells.join(QLatin1Char(' '));
    }
    return rows;
}

class TestTableModel : public QObject
{
    Q_OBJECT
private slots:
    void kindName_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::newRow("0") << 0 << "Bau-Besetzung";
        QTest::newRow("3") << 3 << "Mängel";
        QTest::newRow("4") << 4 << "Abnahmen";
        QTest::newRow("14") << 14 << "KAV";
        QTest::newRow("21") << 21 << "Bedenkenanmeldungen";
        // Number 22 is a gap between named kinds. It gives an empty name, as do 27 and -1, so a
        // caller can ask for any of these numbers.
        QTest::newRow("22") << 22 << QString();
        QTest::newRow("23") << 23 << "Zeiterfassung";
        QTest::newRow("26") << 26 << "Bilder Baustoffe";
        QTest::newRow("27") << 27 << QString();
        QTest::newRow("-1") << -1 << QString();
    }
    void kindName()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        QCOMPARE(KAVSqlTableModel::kindName(kind), name);
        KAVDocument doc(ovxtest::installedPort());
        // Neither an opened diary nor a valid connection is needed: name, kind, document and
        // category are there right after construction.
        KAVSqlTableModel model(kind, &doc, QSqlDatabase());
        QCOMPARE(model.objectName(), name);
        QCOMPARE(model.tableKind(), kind);
        QCOMPARE(model.document(), &doc);
        QCOMPARE(model.category(), 0);
    }

    // Rows beyond the first batch of the query are found by id and seen by maxPos.
    void rowsBeyondTheFirstFetch()
    {
        ovxtest::DiaryFixture diary;
        // One transaction for the 300 inserts, instead of a commit for each.
        QVERIFY(diary.exec("BEGIN"));
        // Ids run from 1001 to 1300 and positions from 1 to 300, so row n holds id 1001 + n and
        // position n + 1.
        for (int i = 1; i <= 300; ++i)
            diary.insert("entry_progress", {{"id", 1000 + i}, {"entry_id", 17}, {"type", 4}, {"pos", i}});
        QVERIFY(diary.exec("COMMIT"));
        KAVDocument *doc = diary.open();
        KAVSqlTableModel *defects = doc->models().modelEntryDfcy(17);
        // Makes sure the case is the intended one: if the first batch already held all 300 rows,
        // the lookups below would prove nothing.
        QVERIFY(defects->rowCount() < 300);
        // 1295 - 1001 = 294, which lies beyond the first batch, so rowById has to go on fetching
        // before it may answer -1.
        QCOMPARE(defects->rowById(1295), 294);
        QCOMPARE(defects->rowCount(), 300);
        QCOMPARE(defects->valueById(1299, "pos").toInt(), 299);

        // A new model for each question, since the lookup above has fetched everything in the
        // first one. maxPos, and maxId below, must do their own fetching.
        KAVSqlTableModel *again = tableModel(doc, "entry_progress");
        QVERIFY(again->rowCount() < 300);
        QCOMPARE(again->maxPos(), 300);
        KAVSqlTableModel *third = tableModel(doc, "entry_progress");
        QCOMPARE(third->maxId(), 1300);
    }

    void maxPos_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QVariantList>("positions");
        QTest::addColumn<int>("expected");
        QTest::newRow("empty table") << "entry_concern" << QVariantList() << 0;
        // The table has no pos column; the answer is 0 and not an error.
        QTest::newRow("no pos column") << "addresslist" << QVariantList({1, 2}) << 0;
        // The largest position present is -1, but the result does not go below 0.
        QTest::newRow("negative positions") << "entry_concern" << QVariantList({-3, -1}) << 0;
        QTest::newRow("largest") << "entry_concern" << QVariantList({3, 7, 5}) << 7;
    }
    void maxPos()
    {
        QFETCH(QString, table);
        QFETCH(QVariantList, positions);
        QFETCH(int, expected);
        ovxtest::DiaryFixture diary;
        for (const QVariant &pos : positions) {
            // Without a pos column the values are stored as names, just so that the table is not
            // empty.
            if (table == "addresslist")
                diary.insert(table, {{"name", pos}});
            else
                diary.insert(table, {{"entry_id", 1}, {"pos", pos}});
        }
        KAVDocument *doc = diary.open();
        QCOMPARE(tableModel(doc, table)->maxPos(), expected);
    }

    void accessByIdAndRow()
    {
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = diary.open();
        KAVSqlTableModel *concerns = doc->models().modelEntryConcern(1);
        // On an empty model both lookups answer -1.
        QCOMPARE(concerns->rowById(1), -1);
        QCOMPARE(concerns->rowByFirstColumn(1), -1);
        QCOMPARE(concerns->appendRow({{"id", 5}, {"entry_id", 1}, {"description", "a"}, {"pos", 1}}), 0);
        // The same id twice is possible here because both rows are only pending and never
        // submitted.
        QCOMPARE(concerns->appendRow({{"id", 5}, {"entry_id", 1}, {"description", "b"}, {"pos", 2}}), 1);
        // Two rows of one id: the first is found.
        QCOMPARE(concerns->rowById(5), 0);
        QCOMPARE(concerns->rowByFirstColumn(5), 0);
        QCOMPARE(concerns->valueById(5, "description").toString(), QString("a"));
        // Goes through the same lookup as reading, so it changes row 0 and leaves the second row
        // with id 5 alone.
        QVERIFY(concerns->setValueById(5, "description", "c"));
        QCOMPARE(concerns->valueAt(0, "description").toString(), QString("c"));
        // An unknown id is refused without adding a row: false for the write, an invalid value for
        // the read, an invalid index for the cell.
        QVERIFY(!concerns->setValueById(6, "description", "d"));
        QVERIFY(!concerns->valueById(6, "description").isValid());
        QVERIFY(!concerns->fieldCellIndexById(6, "description").isValid());

        // The first row number behind the last row. Reading there gives an invalid value and
        // writing false, as with an unknown field name.
        const int past = concerns->rowCount();
        QVERIFY(!concerns->valueAt(past, "description").isValid());
        QVERIFY(!concerns->setValueAt(past, "description", "x"));
        QVERIFY(!concerns->valueAt(0, "no_such_field").isValid());
        QVERIFY(!concerns->fieldCellIndex(0, "no_such_field").isValid());
    }

    // A field the table lacks fails the append and leaves the inserted row pending.
    void appendRowWithUnknownField()
    {
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = diary.open();
        KAVSqlTableModel *concerns = doc->models().modelEntryConcern(1);
        // A caller that gets -1 cannot assume the model is unchanged; if the row is not wanted, it
        // has to take it back itself.
        QCOMPARE(concerns->appendRow({{"no_such_field", 1}}), -1);
        QCOMPARE(concerns->rowCount(), 1);
        QCOMPARE(concerns->headerData(0, Qt::Vertical).toString(), QString("*"));
        QCOMPARE(diary.scalar("SELECT COUNT(*) FROM entry_concern").toInt(), 0);
    }

    // A failed submit goes to the debug log only and keeps the pending edits.
    void failedSubmitIsLogged()
    {
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = diary.open();
        // Records the message boxes that would be shown, so the test can tell that the failed
        // submit asked the user nothing.
        ovxtest::RecordedBoxes recorded;
        KAVSqlTableModel *concerns = doc->models().modelEntryConcern(1);
        // The description is missing, and that is why the insert fails: once it is set below, the
        // same row is accepted.
        QCOMPARE(concerns->appendRow({{"entry_id", 1}, {"pos", 1}}), 0);
        QVERIFY(!concerns->submitAllFetched());
        QCOMPARE(recorded.asked.size(), 0);
        QCOMPARE(concerns->rowCount(), 1);
        QVERIFY(concerns->isDirty());
        QVERIFY(concerns->setValueAt(0, "description", "jetzt"));
        QVERIFY(concerns->submitAllFetched());
        QCOMPARE(diary.scalar("SELECT description FROM entry_concern").toString(), QString("jetzt"));
    }

    // Models written together: a failure anywhere writes nothing and leaves every pending row
    // pending (a scheduled clean-up too); the next attempt writes them all.
    void submitTogetherIsAllOrNone()
    {
        ovxtest::DiaryFixture diary;
        diary.insert("entry_workforce", {{"id", 301}, {"entry_id", 10}, {"comment", "Rohbau"}, {"pos", 1}});
        // Time row 401 belongs to workforce row 301; the clean-up scheduled below is expected to
        // take it along.
        diary.insert("entry_time_recording", {{"id", 401}, {"entry_id", 10}, {"workforce_id", 301}, {"pos", 1}});
        diary.insert("entry_concern", {{"id", 201}, {"entry_id", 10}, {"description", "eins"}, {"pos", 1}});
        diary.insert("entry_concern", {{"id", 202}, {"entry_id", 10}, {"description", "zwei"}, {"pos", 2}});
        // Refuses inserts into entry_concern only. The other changes can reach the database before
        // the append fails, so just rolling back the transaction restores them.
        QVERIFY(diary.exec("CREATE TRIGGER refuse BEFORE INSERT ON entry_concern "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        KAVDocument *doc = diary.open();
        KAVSqlTableModel *times = doc->models().modelEntryTimeRecording(10);
        KAVSqlTableModel *workforce = doc->models().modelEntryWorkforce(10);
        KAVSqlTableModel *concerns = doc->models().modelEntryConcern(10);
        QVERIFY(times->setValueAt(0, "breaks", 30));
        // Scheduled while row 0 still names workforce 301, before its removal. The clean-up is
        // then found by that id, not by the row.
        workforce->scheduleLinkedCleanup(0);
        QVERIFY(workforce->removeRows(0, 1));
        QVERIFY(concerns->setValueById(201, "description", "eins neu"));
        QVERIFY(concerns->removeRows(concerns->rowById(202), 1));
        QVERIFY(concerns->appendRow({{"entry_id", 10}, {"description", "drei"}, {"pos", 3}}) >= 0);
        // The letters w, t and c keep the rows of the three tables apart, and "-" stands for
        // breaks that are NULL. The same query after the failure must give the same list.
        const QStringList before = ovxtest::columnValues(
            diary.db(), "SELECT 'w' || id FROM entry_workforce UNION ALL SELECT 't' || id || ':' || "
                        "ifnull(breaks, '-') FROM entry_time_recording UNION ALL SELECT 'c' || id || ':' || "
                        "description FROM entry_concern");

        QSqlError error;
        QVERIFY(!doc->transactions().submitTogether({times, workforce, concerns}, &error));
        QVERIFY(error.text().contains("refused"));
        // The failed attempt has to close its transaction, or the second submitTogether would run
        // inside one left open.
        QCOMPARE(doc->transactions().depth(), 0);
        QCOMPARE(ovxtest::columnValues(diary.db(), "SELECT 'w' || id FROM entry_workforce UNION ALL SELECT 't' || id "
                                                   "|| ':' || ifnull(breaks, '-') FROM entry_time_recording UNION ALL "
                                                   "SELECT 'c' || id || ':' || description FROM entry_concern"),
                 before);
        // The change, the removal, the scheduled clean-up and the append must each still be
        // pending, since the next attempt is made without editing anything again.
        QCOMPARE(times->valueAt(0, "breaks", Qt::EditRole).toInt(), 30);
        QVERIFY(workforce->isPendingRemoval(0));
        QVERIFY(workforce->hasLinkedCleanup(301));
        QCOMPARE(concerns->rowCount(), 3);
        QCOMPARE(concerns->valueById(201, "description", Qt::EditRole).toString(), QString("eins neu"));
        QVERIFY(concerns->isPendingRemoval(concerns->rowById(202)));
        // The append is row 2, behind concerns 201 and 202; the removed 202 still takes up its
        // row.
        QVERIFY(concerns->isPendingInsert(2));

        QVERIFY(diary.exec("DROP TRIGGER refuse"));
        QVERIFY(doc->transactions().submitTogether({times, workforce, concerns}, &error));
        // Only two descriptions are left: the w and t rows are both missing, so the clean-up
        // deleted time row 401 together with workforce 301, in spite of the breaks edited in it.
        QCOMPARE(ovxtest::columnValues(diary.db(), "SELECT 'w' || id FROM entry_workforce UNION ALL SELECT 't' || id "
                                                   "FROM entry_time_recording UNION ALL SELECT description FROM "
                                                   "entry_concern ORDER BY 1"),
                 (QStringList{"drei", "eins neu"}));
        for (KAVSqlTableModel *model : {times, workforce, concerns})
            QVERIFY(!model->isDirty());
        // The time model edited nothing away itself, yet it must no longer show the row that the
        // clean-up deleted.
        QCOMPARE(times->rowCount(), 0);
        QCOMPARE(concerns->rowCount(), 2);
    }

    // Writing the pending rows stores what submitting them would, whatever moved the rows
    // before: every case runs on two equal diaries, written one way and the other.
    void writesEveryPendingRow_data()
    {
        QTest::addColumn<int>("steps");
        // Only the index travels as test data. A step added to PendingSteps is thereby run by this
        // test and by rowCountFollowsThePendingRows, without a change here.
        for (int i = 0; i < int(std::size(PendingSteps)); ++i)
            QTest::newRow(PendingSteps[i].name) << i;
    }

    void writesEveryPendingRow()
    {
        QFETCH(int, steps);
        // The ids are part of the dump, so both ways must also number the new rows alike. A NULL
        // description shows as "-".
        const QString dump = QStringLiteral("SELECT id || ':' || entry_id || ':' || ifnull(description, '-') || ':' || "
                                            "pos FROM entry_concern ORDER BY id");
        QStringList stored[2];
        QStringList before;
        // The first way writes the pending rows, the second submits them. Each has a diary of its
        // own, so nothing stored by one can influence the other.
        for (int way = 0; way < 2; ++way) {
            ovxtest::DiaryFixture diary;
            for (int i = 1; i <= 4; ++i)
                diary.insert("entry_concern", {{"id", 200 + i}, {"entry_id", 1}, {"description", i}, {"pos", i}});
            // The same starting counter in both diaries, above the ids in use, so that the
            // appended rows get equal ids and the dumps can be compared.
            diary.insert("id_generator", {{"id_table", "entry_concern"}, {"id_counter", 300}});
            KAVDocument *doc = diary.open();
            before = ovxtest::columnValues(diary.db(), dump);
            KAVSqlTableModel *concerns = doc->models().modelEntryConcern(1);
            const bool writing = way == 0;
            PendingSteps[steps].run(concerns, writing);
            if (writing)
                QVERIFY(concerns->writePendingRows());
            else
                QVERIFY(concerns->submitAllFetched());
            stored[way] = ovxtest::columnValues(diary.db(), dump);
        }
        // Without this, two ways that both stored nothing would pass as equal.
        QVERIFY(stored[1] != before);
        QCOMPARE(stored[0], stored[1]);
    }

    // The row count the model keeps instead of counting its pending inserts at each call is the
    // base class's count after every step: while rows are appended, taken back, removed, put
    // back, written and read again, with a view and a proxy asking meanwhile and the model
    // tester checking every signal against the counts.
    void rowCountFollowsThePendingRows_data()
    {
        writesEveryPendingRow_data();
    }
    void rowCountFollowsThePendingRows()
    {
        QFETCH(int, steps);
        ovxtest::DiaryFixture diary;
        for (int i = 1; i <= 4; ++i)
            diary.insert("entry_concern", {{"id", 200 + i}, {"entry_id", 1}, {"description", i}, {"pos", i}});
        diary.insert("id_generator", {{"id_table", "entry_concern"}, {"id_counter", 300}});
        KAVDocument *doc = diary.open();
        KAVSqlTableModel *concerns = doc->models().modelEntryConcern(1);
        QSortFilterProxyModel proxy;
        // The proxy and the view keep row counts of their own, built from the model's signals. A
        // signal missing or sent with wrong rows shows up as a difference there.
        proxy.setSourceModel(concerns);
        QTableView view;
        view.setModel(&proxy);
        view.show();
        const auto sameCount = [&] {
            // The qualified call skips the override and gives the count of QSqlTableModel, the
            // reference for the kept one.
            const int counted = concerns->QSqlTableModel::rowCount();
            return concerns->rowCount() == counted && proxy.rowCount() == counted
                   && view.verticalHeader()->count() == counted;
        };
        // What a view is told, and the count it reads when told.
        QStringList told;
        QObject listener;
        // Notes both counts at the moment a signal arrives, for example "inserted 4-4: 5 of 5".
        // They are compared at the end of the test, because a failing check in this lambda would
        // only leave the lambda.
        const auto tell = [&](const char *signal, int first = -1, int last = -1) {
            told << QStringLiteral("%1 %2-%3: %4 of %5")
                        .arg(QLatin1String(signal))
                        .arg(first)
                        .arg(last)
                        .arg(concerns->rowCount())
                        .arg(concerns->QSqlTableModel::rowCount());
        };
        // Listeners read the count during the "about to" signals too, so the kept count must not
        // run ahead of the base class's while a change is only announced.
        connect(concerns, &QAbstractItemModel::rowsAboutToBeInserted, &listener,
                [&](const QModelIndex &, int first, int last) { tell("about to insert", first, last); });
        connect(concerns, &QAbstractItemModel::rowsInserted, &listener,
                [&](const QModelIndex &, int first, int last) { tell("inserted", first, last); });
        connect(concerns, &QAbstractItemModel::rowsAboutToBeRemoved, &listener,
                [&](const QModelIndex &, int first, int last) { tell("about to remove", first, last); });
        connect(concerns, &QAbstractItemModel::rowsRemoved, &listener,
                [&](const QModelIndex &, int first, int last) { tell("removed", first, last); });
        connect(concerns, &QAbstractItemModel::modelReset, &listener, [&] { tell("reset"); });
        // With writing false nothing is written on the way, and the step leaves its rows pending.
        PendingSteps[steps].run(concerns, false);
        QVERIFY(sameCount());
        // The count is compared after every single append, so a drift shows at the row that causes
        // it. These rows are also what the later removals and the size of the list rely on.
        for (int i = 0; i < 40; ++i) {
            QVERIFY(doc->models().appendEntryConcern(1) >= 0);
            QVERIFY(sameCount());
        }
        // Each append goes behind the largest position, so the last row must hold the maximum.
        QCOMPARE(concerns->maxPos(), concerns->valueAt(concerns->rowCount() - 1, "pos").toInt());
        // The last ten rows are all among the 40 just appended. As pending inserts the three
        // vanish at once, unlike stored rows, which stay until the submit.
        QVERIFY(concerns->removeRows(concerns->rowCount() - 10, 3));
        QVERIFY(sameCount());
        // Reverting a pending insert takes the whole row away, so this changes the count as a
        // removal does.
        concerns->revertRow(concerns->rowCount() - 1);
        QVERIFY(sameCount());
        // The two rows go between the others, as rows 2 and 3, and move everything behind them.
        QVERIFY(concerns->insertRows(2, 2));
        QVERIFY(sameCount());
        for (const int row : {2, 3}) {
            // The new rows need their report and a description to be accepted by the submit.
            // Position 0 keeps them from affecting maxPos.
            QVERIFY(concerns->setValueAt(row, "entry_id", 1));
            QVERIFY(concerns->setValueAt(row, "description", "dazwischen"));
            QVERIFY(concerns->setValueAt(row, "pos", 0));
        }
        QVERIFY(concerns->appendRow({{"entry_id", 1}, {"description", "zuletzt"}, {"pos", 99}}) >= 0);
        QVERIFY(sameCount());
        // The rows stay but those whose removal is pending.
        int shown = concerns->rowCount();
        // Rows marked for removal still count until the submit, so they are subtracted to get the
        // number expected afterwards.
        for (int row = 0; row < concerns->rowCount(); ++row)
            shown -= concerns->isPendingRemoval(row) ? 1 : 0;
        QSqlError error;
        QVERIFY2(doc->transactions().submitTogether({concerns}, &error), qPrintable(error.text()));
        QVERIFY(sameCount());
        QCOMPARE(concerns->rowCount(), shown);
        QCOMPARE(diary.scalar("SELECT COUNT(*) FROM entry_concern WHERE entry_id = 1").toInt(), shown);
        QCOMPARE(concerns->maxPos(), 99);
        concerns->revertAll();
        QVERIFY(concerns->appendRow({{"entry_id", 1}, {"pos", 3}}) >= 0);
        QVERIFY(sameCount());
        // An append with a smaller position must leave the maximum at 99.
        QCOMPARE(concerns->maxPos(), 99);
        QVERIFY(concerns->setValueAt(0, "pos", 100));
        QCOMPARE(concerns->maxPos(), 100);
        // Takes back the 100 in row 0 along with the append. The maximum has to fall to 99 again,
        // so it cannot merely be the largest position ever set.
        concerns->revertAll();
        QVERIFY(sameCount());
        QCOMPARE(concerns->maxPos(), 99);
        // Makes sure the signals were really recorded; with an empty list the loop below would
        // pass without checking anything.
        QVERIFY(told.size() > 40);
        for (const QString &line : qAsConst(told)) {
            // "inserted 4-4: 5 of 5" gives the counts 5 and 5, which must be the same.
            const QStringList counts = line.section(QStringLiteral(": "), 1).split(QStringLiteral(" of "));
            QVERIFY2(counts.first() == counts.last(), qPrintable(line));
        }
    }

    // Kept rows settled after the commit show what reading every row again would show; the
    // whole table is read again only where a read would differ.
    void settlesKeptRows_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(SettleCases)); ++i)
            QTest::newRow(SettleCases[i].name) << i;
    }
    void settlesKeptRows()
    {
        QFETCH(int, index);
        const SettleCase &step = SettleCases[index];
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = nullptr;
        KAVSqlTableModel *model = sampleModel(diary, &doc);
        QVERIFY(model);
        // Writing, keeping and any later edit happen in one open transaction; the rows are settled
        // only after it has ended.
        QVERIFY(doc->transactions().begin());
        step.edit(model);
        QVERIFY(model->writePendingRows());
        model->keepWrittenRows();
        if (step.after)
            step.after(model);
        QVERIFY(doc->transactions().end());
        // Taken after the commit and compared again at the end, to show that settling and
        // selecting write nothing.
        const QStringList stored = ovxtest::columnValues(diary.db(), "SELECT * FROM sample");

        // Created after the edits, so it counts only the resets caused by settling.
        QSignalSpy resets(model, &QAbstractItemModel::modelReset);
        QVERIFY(model->settleKeptRows());
        QCOMPARE(resets.count(), step.settled ? 0 : 1);
        QVERIFY(!model->isDirty());
        QVERIFY(!model->hasKeptRows());
        const QStringList shown = shownRows(model);
        // A row settled in place must lose its "*" and its pending mark, as if it had been read.
        for (const QString &row : shown)
            QVERIFY2(!row.startsWith('*') && !row.contains("pending"), qPrintable(row));
        // The select gives the reference. All the rows fit into the first batch, so nothing has to
        // be fetched before comparing.
        QVERIFY(model->select());
        QCOMPARE(shown, shownRows(model));
        QCOMPARE(ovxtest::columnValues(diary.db(), "SELECT * FROM sample"), stored);
    }

    // Rows written behind the rows read show as a read of every row shows them, whether only they
    // are read or every row again, and are edited and written like rows read.
    void showsRowsAppendedBehind_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(AppendCases)); ++i)
            QTest::newRow(AppendCases[i].name) << i;
    }
    void showsRowsAppendedBehind()
    {
        QFETCH(int, index);
        const AppendCase &step = AppendCases[index];
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = nullptr;
        KAVSqlTableModel *model = sampleModel(diary, &doc);
        QVERIFY(model);
        step.change(diary, model);
        // Created after the change, because one case already calls selectAppendedRows there and
        // its reset must not count.
        QSignalSpy resets(model, &QAbstractItemModel::modelReset);
        QVERIFY(model->selectAppendedRows());
        // One reset in either case: views are told the same way whether only the new rows or all
        // of them were read.
        QCOMPARE(resets.count(), 1);
        // The reset does not tell the two ways apart, but the condition in the query does.
        QCOMPARE(model->query().lastQuery().contains("rowid >"), step.onlyAppendedRead);
        QVERIFY(!model->isDirty());
        const QStringList shown = shownRows(model);
        QVERIFY(model->select());
        model->fetchAll();
        QCOMPARE(shown, shownRows(model));

        // Rows read and appended ones edited, removed and appended to.
        QVERIFY(insertSample(diary, 100) && insertSample(diary, 110));
        QVERIFY(model->selectAppendedRows());
        QVERIFY(model->setValueById(100, "label", "geändert"));
        QVERIFY(model->setValueById(30, "count", 9));
        // Row 40 was there from the start and row 110 was just appended; both have to be found and
        // deleted by the submit.
        QVERIFY(model->removeRows(model->rowById(40), 1));
        QVERIFY(model->removeRows(model->rowById(110), 1));
        QVERIFY(appendSample(model, 990) >= 0);
        QVERIFY(model->submitAllFetched());
        // Rows 40 and 110 are gone. Row 100 has its new label and the default count 7, row 30 only
        // its new count, and row 990 came in through the model itself.
        QCOMPARE(ovxtest::columnValues(diary.db(), "SELECT id || ':' || label || ':' || count FROM sample WHERE "
                                                   "id IN (30, 40, 100, 110, 990) ORDER BY id"),
                 QStringList({"30:30:9", "100:geändert:7", "990:990:7"}));
    }

    // A field the table changed in every row it held (as the report numbers are widened) is
    // shown changed in the rows read before, those appended by an earlier call too, with or
    // without rows appended now, as a read of every row shows it; a field the model does not
    // have reads every row again.
    void showsAFieldTheTableChanged()
    {
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = nullptr;
        KAVSqlTableModel *model = sampleModel(diary, &doc);
        QVERIFY(model);
        // The function must turn a value read earlier into just what the UPDATE statements below
        // make of it in the table. The model applies it to its own rows and does not read them
        // again.
        const KAVSqlTableModel::FieldChange marked{"label", [](const QVariant &label) {
                                                       return QVariant(label.toString() + "+");
                                                   }};
        // Compares with a second model, so the first one is not selected again and its next call
        // can still read only the appended rows. The column kinds have to match those of
        // sampleModel, as shownRows compares types too.
        const auto showsWhatSelectShows = [&] {
            const QStringList shown = shownRows(model);
            std::unique_ptr<KAVSqlTableModel> fresh(tableModel(doc, "sample"));
            fresh->setColumnKind("day", QVariant::Date);
            fresh->setColumnKind("count", QVariant::Int);
            if (!fresh->select())
                return false;
            fresh->fetchAll();
            return shown == shownRows(fresh.get());
        };
        QVERIFY(insertSample(diary, 60));
        QVERIFY(model->selectAppendedRows());
        QVERIFY(diary.exec("UPDATE sample SET label = label || '+'"));
        // Inserted after the update, so its label has no "+" yet. The change may only be applied
        // to the rows read before, not to those this call reads.
        QVERIFY(insertSample(diary, 70));
        QVERIFY(model->selectAppendedRows(marked));
        QVERIFY(model->query().lastQuery().contains("rowid >"));
        QVERIFY(showsWhatSelectShows());
        QVERIFY(diary.exec("UPDATE sample SET label = label || '+'"));
        QSignalSpy resets(model, &QAbstractItemModel::modelReset);
        // No row was appended this time; the call must still change the labels of the rows it
        // already shows, row 70 now among them.
        QVERIFY(model->selectAppendedRows(marked));
        QCOMPARE(resets.count(), 1);
        QVERIFY(showsWhatSelectShows());
        // Two updates give "10++", and "neu 60++" for the row that came with an earlier call. Row
        // 70 missed the first update and has one "+", as the stored rows below show.
        QCOMPARE(model->valueById(10, "label", Qt::EditRole).toString(), QString("10++"));
        QCOMPARE(model->valueById(60, "label", Qt::EditRole).toString(), QString("neu 60++"));

        // An edit of count in a row whose label was only changed in the model must leave the
        // stored label "neu 60++" as it is.
        QVERIFY(model->setValueById(60, "count", 3));
        QVERIFY(model->setValueById(20, "label", "zwanzig"));
        QVERIFY(model->submitAllFetched());
        QCOMPARE(ovxtest::columnValues(diary.db(), "SELECT id || ':' || label || ':' || count FROM sample WHERE "
                                                   "id IN (10, 20, 60, 70) ORDER BY id"),
                 QStringList({"10:10++:1", "20:zwanzig:2", "60:neu 60++:3", "70:neu 70+:7"}));

        // The update touches count, while the call names a field the model does not have. Only
        // reading all rows again can show the new counts, so the query must be without the rowid
        // condition.
        QVERIFY(diary.exec("UPDATE sample SET count = count + 1"));
        QVERIFY(model->selectAppendedRows({"nothing", marked.changed}));
        QVERIFY(!model->query().lastQuery().contains("rowid >"));
        QVERIFY(showsWhatSelectShows());
    }

    // Settled rows are changed, removed and put back like rows read, whether written through
    // the document's transaction or submitted.
    void settledRowsEditedAsRead()
    {
        // Both rounds start with settled rows; they differ in how the second set of edits is
        // stored, by a submit first and through the transaction in the next round.
        for (int writing = 0; writing < 2; ++writing) {
            ovxtest::DiaryFixture diary;
            KAVDocument *doc = nullptr;
            KAVSqlTableModel *model = sampleModel(diary, &doc);
            QVERIFY(model);
            QVERIFY(doc->transactions().begin());
            QVERIFY(model->setValueById(20, "label", "zwanzig"));
            QVERIFY(appendSample(model, 60) >= 0 && appendSample(model, 70) >= 0);
            QVERIFY(model->writePendingRows());
            model->keepWrittenRows();
            QVERIFY(doc->transactions().end());
            QVERIFY(model->settleKeptRows());
            // The append gave no count. The 7 is the table's default, which the settled row has to
            // show although the table was not read again.
            QCOMPARE(model->valueById(60, "count", Qt::EditRole).toInt(), 7);

            QVERIFY(model->setValueById(70, "label", "verworfen"));
            // Row 70 goes back to the values it was written with. Were it still held as a pending
            // insert, reverting would remove it.
            model->revertRow(model->rowById(70));
            QCOMPARE(model->valueById(70, "label", Qt::EditRole).toString(), QString("70"));
            QVERIFY(!model->isDirty());

            QVERIFY(model->setValueById(60, "label", "sechzig"));
            QVERIFY(model->setValueById(20, "count", 9));
            // One settled row and one read row are removed, so both sorts go through the same
            // deletion.
            QVERIFY(model->removeRows(model->rowById(70), 1));
            QVERIFY(model->removeRows(model->rowById(10), 1));
            QVERIFY(appendSample(model, 80) >= 0);
            if (writing) {
                QVERIFY(doc->transactions().begin());
                QVERIFY(model->writePendingRows());
                model->keepWrittenRows();
                QVERIFY(doc->transactions().end());
                QVERIFY(model->settleKeptRows());
            } else {
                QVERIFY(model->submitAllFetched());
            }
            // Rows 10 and 70 are gone. Row 20 keeps the label of the first round and takes the
            // count of the second, and rows 60 and 80 have the default 7. The condition leaves out
            // the old rows with negative ids.
            QCOMPARE(ovxtest::columnValues(diary.db(), "SELECT id || ':' || label || ':' || count FROM sample WHERE id > 0 ORDER BY id"),
                     QStringList({"20:zwanzig:9", "30:30:3", "40:40:4", "50:50:5", "60:sechzig:7", "80:80:7"}));
            const QStringList shown = shownRows(model);
            QVERIFY(model->select());
            QCOMPARE(shown, shownRows(model));
        }
    }

    void collectAndReplaceCompanyIds()
    {
        ovxtest::DiaryFixture diary;
        int pos = 0;
        // Covers a repeated id, 0, -1 and NULL beside ordinary ids; only 3 and 4 are to be
        // collected.
        for (const QVariant &company : {QVariant(3), QVariant(0), QVariant(-1), QVariant(4), QVariant(), QVariant(3)})
            diary.insert("entry_concern", {{"entry_id", 1}, {"company_id", company}, {"pos", ++pos}});
        diary.insert("addresslist", {{"name", "Liste"}});
        KAVDocument *doc = diary.open();

        // Starts with an entry, so the test sees that collecting adds to the map and keeps the
        // replacement already set for 4.
        QMap<int, int> ids{{4, 9}};
        tableModel(doc, "addresslist")->collectCompanyIds(ids);
        QCOMPARE(ids, (QMap<int, int>{{4, 9}}));
        // company_id must be an int column of the model.
        tableModel(doc, "entry_concern")->collectCompanyIds(ids);
        QCOMPARE(ids, (QMap<int, int>{{4, 9}}));

        KAVSqlTableModel *concerns = doc->models().modelEntryConcern(1);
        concerns->collectCompanyIds(ids);
        // Company 3 is new and gets -1, meaning no replacement yet; 4 keeps its 9; 0, -1 and NULL
        // add nothing.
        QCOMPARE(ids, (QMap<int, int>{{3, -1}, {4, 9}}));
        concerns->replaceCompanyId(ids);
        // The model is clean and the database already has the new id, so replaceCompanyId submits
        // its changes itself. Only 4 became 9: the -1 for company 3 is not written into the rows.
        QVERIFY(!concerns->isDirty());
        QCOMPARE(diary.scalar("SELECT group_concat(IFNULL(company_id, 'null'), ' ') FROM "
                              "(SELECT company_id FROM entry_concern ORDER BY pos)")
                     .toString(),
                 QString("3 0 -1 9 null 3"));
    }

    void relations()
    {
        ovxtest::DiaryFixture diary;
        int pos = 0;
        // Rows 0 and 2 have relation 5, row 1 has relation 6 and row 3 has none. All four start
        // with company 1.
        for (const QVariant &relation : {QVariant(5), QVariant(6), QVariant(5), QVariant()})
            diary.insert("entry_photo",
                         {{"entry_id", 1}, {"type", 2}, {"relation_id", relation}, {"company_id", 1}, {"pos", ++pos}});
        KAVDocument *doc = diary.open();
        KAVSqlTableModel *photos = doc->models().modelEntryPhoto2(1);

        // No row has relation 7, so neither call may leave a pending change.
        photos->clearRelation(7);
        photos->setCompanyOfRelatedRows(7, 8, -1);
        QVERIFY(!photos->isDirty());

        // Rows 0 and 2 match relation 5, but the last argument excludes row 2. Only row 0 gets
        // company 8.
        photos->setCompanyOfRelatedRows(5, 8, 2);
        QCOMPARE(photos->valueAt(0, "company_id", Qt::EditRole).toInt(), 8);
        QCOMPARE(photos->valueAt(1, "company_id", Qt::EditRole).toInt(), 1);
        QCOMPARE(photos->valueAt(2, "company_id", Qt::EditRole).toInt(), 1);

        photos->clearRelation(5);
        // A cleared relation is -1, not NULL, whereas row 3, which never had one, keeps its NULL.
        QCOMPARE(photos->valueAt(0, "relation_id", Qt::EditRole).toInt(), -1);
        QCOMPARE(photos->valueAt(1, "relation_id", Qt::EditRole).toInt(), 6);
        QCOMPARE(photos->valueAt(2, "relation_id", Qt::EditRole).toInt(), -1);
        QVERIFY(photos->valueAt(3, "relation_id", Qt::EditRole).isNull());
        // Nothing is submitted.
        QCOMPARE(diary.scalar("SELECT COUNT(*) FROM entry_photo WHERE relation_id = 5").toInt(), 2);
    }
};

// The conversions that every read and write of a cell goes through.
class TestValueConversion : public QObject
{
    Q_OBJECT
private slots:
    void write_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("stored"); // as SQLite holds it; invalid for NULL
        QTest::addColumn<QVariant>("read");   // edit role after submitting

        const QDateTime moment(QDate(2024, 3, 5), QTime(13, 45, 10));
        // The kinds are numbers of QVariant::Type, as passed to setColumnKind. A value with more
        // than the column holds is cut to fit: the date drops the time and, below, the time drops
        // the date.
        QTest::newRow("date and time into a date") << "date" << 14 << QVariant(moment) << QVariant("2024-03-05")
                                                   << QVariant(QDate(2024, 3, 5));
        QTest::newRow("date and time into a time") << "time" << 15 << QVariant(moment)
                                                   << QVariant("13:45:10.000") << QVariant(QTime(13, 45, 10));
        // No valid time of day, so NULL is stored and a null value of type time is read back; the
        // write itself still succeeds.
        QTest::newRow("25:00 into a time") << "time" << 15 << QVariant("25:00") << QVariant()
                                           << QVariant(QVariant::Time);
        QTest::newRow("07:30 into a time") << "time" << 15 << QVariant("07:30") << QVariant("07:30:00.000")
                                           << QVariant(QTime(7, 30));
        // February 30 does not exist and becomes NULL, while the 29th of the leap year 2024 below
        // is kept.
        QTest::newRow("no date text") << "date" << 14 << QVariant("2024-02-30") << QVariant()
                                      << QVariant(QVariant::Date);
        QTest::newRow("text into a date") << "date" << 14 << QVariant("2024-02-29") << QVariant("2024-02-29")
                                          << QVariant(QDate(2024, 2, 29));
        QTest::newRow("null into an int") << "count" << 2 << QVariant() << QVariant() << QVariant(QVariant::Int);
        QTest::newRow("number text into an int") << "count" << 2 << QVariant("12") << QVariant(12) << QVariant(12);
        // Stored as NULL and not as 0, so a text that is no number cannot pass for a count.
        QTest::newRow("other text into an int") << "count" << 2 << QVariant("zwölf") << QVariant()
                                                << QVariant(QVariant::Int);
        // Unlike the int above, which reads back as a null value of its type, a NULL double reads
        // as an invalid value.
        QTest::newRow("null into a double") << "amount" << 6 << QVariant() << QVariant() << QVariant();
        QTest::newRow("text into a double") << "amount" << 6 << QVariant("2.5") << QVariant(2.5) << QVariant(2.5);
        // SQLite holds the truth value as the integer 1; the column kind makes it a bool again
        // when read.
        QTest::newRow("true into a bool") << "count" << 1 << QVariant(true) << QVariant(1) << QVariant(true);
        QTest::newRow("text into a date and time")
            << "stamp" << 16 << QVariant("2024-03-05T08:00:00") << QVariant("2024-03-05T08:00:00.000")
            << QVariant(QDateTime(QDate(2024, 3, 5), QTime(8, 0)));
        QTest::newRow("other text into a date and time") << "stamp" << 16 << QVariant("gestern") << QVariant()
                                                         << QVariant(QVariant::DateTime);
        QTest::newRow("int into a text") << "label" << 10 << QVariant(42) << QVariant("42") << QVariant("42");
    }
    void write()
    {
        QFETCH(QString, field);
        QFETCH(int, kind);
        QFETCH(QVariant, value);
        QFETCH(QVariant, stored);
        QFETCH(QVariant, read);

        ovxtest::DiaryFixture diary;
        QVERIFY(diary.exec("CREATE TABLE sample (id INTEGER NOT NULL PRIMARY KEY, date DATE, time TIME, "
                           "count INTEGER, amount REAL, stamp DATETIME, label TEXT)"));
        // All columns but the id start as NULL, so a NULL found afterwards could also mean that
        // nothing was written; the cases with a stored value show that writing works.
        diary.insert("sample", {{"id", 1}});
        KAVDocument *doc = diary.open();
        auto *model = new KAVSqlTableModel(KAVSqlTableModel::KindMeta, doc, doc->connection());
        model->setEditStrategy(QSqlTableModel::OnManualSubmit);
        model->setTable("sample");
        // Only the column under test gets a kind.
        model->setColumnKind(field, kind);
        QVERIFY(model->select());

        QVERIFY(model->setValueAt(0, field, value, Qt::EditRole));
        QVERIFY(model->submitAllFetched());
        // Asks the database directly, since the model would convert the value on reading.
        const QVariant raw = diary.scalar(QStringLiteral("SELECT %1 FROM sample").arg(field));
        if (stored.isValid()) {
            QVERIFY2(!raw.isNull(), "stored value expected");
            // Compared as text, so the width of the integer type the driver returns does not
            // matter.
            QCOMPARE(raw.toString(), stored.toString());
        } else {
            QVERIFY2(raw.isNull(), qPrintable(raw.toString()));
        }
        const QVariant edit = model->valueAt(0, field, Qt::EditRole);
        // Validity, type and null state are checked separately, because comparing two QVariants
        // may convert one of them, so that 12 and "12" could pass as equal.
        QCOMPARE(edit.isValid(), read.isValid());
        QCOMPARE(edit.userType(), read.userType());
        QCOMPARE(edit.isNull(), read.isNull());
        QCOMPARE(edit, read);
        // The display role of a column without lookup reads the same.
        QCOMPARE(model->valueAt(0, field, Qt::DisplayRole), read);
    }

    // Date and time texts read as Qt's conversion reads them, those in the stored forms and every
    // other text alike: valid, out of range, other separators, digits and lengths.
    void dateAndTimeTextsReadAsQtReadsThem_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        // Beside proper dates: a month and days that do not exist, both ends of the year range,
        // missing zeros, blanks, other separators, an added time, full-width digits, a letter
        // among the digits, and no text at all.
        for (const char *text : {"2016-05-04", "1999-12-31", "2016-13-01", "2016-02-30", "2016-02-29", "2015-02-29",
                                 "0000-01-01", "0001-01-01", "9999-12-31", "2016-5-4", " 2016-05-04", "2016/05/04",
                                 "2016-05-04T10:00:00", "2016-05-04 ", "20160504", "２０１６-05-04", "2016-0a-04", ""})
            QTest::newRow(text) << QString::fromUtf8(text) << int(QVariant::Date);
        // Likewise for times: with and without milliseconds, values just past the limits such as
        // 24:00:00 and 07:00:60, fractions of one and four digits, other separators and a zone
        // letter.
        for (const char *text : {"07:00:00", "07:00:00.123", "23:59:59.999", "00:00:00.000", "24:00:00", "24:00:00.000",
                                 "7:00:00", "07:00", "07:60:00", "07:00:60", "07:00:00.1", "07:00:00.1234",
                                 "07:00:00,123", "07-00-00", "０7:00:00", "07:00:00Z", ""})
            QTest::newRow(text) << QString::fromUtf8(text) << int(QVariant::Time);
    }
    void dateAndTimeTextsReadAsQtReadsThem()
    {
        QFETCH(QString, text);
        QFETCH(int, kind);
        // The expected value comes from QVariant's own conversion, not from a list, so the reading
        // is held to whatever Qt makes of the text.
        QVariant expected(text);
        if (!expected.convert(kind))
            expected = QVariant(QVariant::Type(kind));
        const QVariant read = KAVSqlTableModel::toReadValue(text, kind);
        QCOMPARE(read.userType(), expected.userType());
        QCOMPARE(read.isNull(), expected.isNull());
        QCOMPARE(read, expected);
    }

    void columnsWithoutKindPassValuesThrough()
    {
        ovxtest::DiaryFixture diary;
        diary.insert("entry_concern", {{"entry_id", 1}, {"description", "x"}, {"pos", 1}});
        KAVDocument *doc = diary.open();
        auto *model = new KAVSqlTableModel(KAVSqlTableModel::KindConcerns, doc, doc->connection());
        model->setTable("entry_concern");
        model->setEditStrategy(QSqlTableModel::OnManualSubmit);
        model->select();
        // The kind of the table alone converts nothing. Without setColumnKind the position comes
        // as the 64-bit integer the SQLite driver delivers.
        QCOMPARE(model->valueAt(0, "pos", Qt::EditRole).userType(), int(QMetaType::LongLong));
        // The text is held as it was given; a column of kind int would turn it into a number.
        QVERIFY(model->setValueAt(0, "pos", "7"));
        QCOMPARE(model->valueAt(0, "pos", Qt::EditRole), QVariant("7"));
        // Other roles are not converted.
        model->setColumnKind("pos", QVariant::Int);
        // Even with a kind set, the tool tip role answers with an invalid value and not with a
        // null int.
        QCOMPARE(model->valueAt(0, "pos", Qt::ToolTipRole), QVariant());
    }
};

OVX_TEST_CLASS(TestTableModel)
OVX_TEST_CLASS(TestValueConversion)
#include "tst_tablemodel.moc"
