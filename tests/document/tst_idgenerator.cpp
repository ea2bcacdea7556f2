// Row ids from the id_generator table and the nesting transaction bracket.
#include "diaryfixture.h"
#include "kavdocument.h"
#include "kavtableids.h"
#include "kavdocumenttransactions.h"
#include "kavdocumentmodels.h"
#include "kavsqltablemodel.h"
#include "ovxtest.h"
#include "recordedboxes.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {
// True while a transaction is open on the connection: BEGIN is refused then.
bool inTransaction(QSqlDatabase db)
{
    // The probe works by side effect: SQLite refuses a BEGIN inside a transaction. Since a BEGIN
    // that fails for another reason also reads as true, the connection has to be open and usable.
    QSqlQuery probe(db);
    if (!probe.exec("BEGIN"))
        return true;
    // The probe has just opened a transaction of its own. Left open, it would make the next call
    // return true and pull the test's later statements into it.
    probe.exec("ROLLBACK");
    return false;
}

// Reads the counter with plain SQL instead of asking KAVTableIds, so a test can hold the id that
// was handed out against what the table really stores.
QVariant counterOf(ovxtest::DiaryFixture &diary, const QString &table)
{
    return diary.scalar("SELECT id_counter FROM id_generator WHERE id_table = ?", {table});
}

// Appends a concern to report 1 and submits it; the new row's id, or -1.
int appendConcern(KAVSqlTableModel *model, const QHash<QString, QVariant> &extra = {})
{
    QHash<QString, QVariant> fields{{"entry_id", 1}, {"description", "Bedenken"}, {"pos", model->maxPos() + 1}};
    // QHash::insert replaces the value of an existing key, so extra can override a default above
    // as well as add a column such as id.
    for (auto it = extra.constBegin(); it != extra.constEnd(); ++it)
        fields.insert(it.key(), it.value());
    const int row = model->appendRow(fields);
    if (row < 0 || !model->submitAllFetched())
        return -1;
    // The id is taken from the model's last row after the submit, which is right only as long as
    // the new row stays at the end.
    return model->valueAt(model->rowCount() - 1, "id", Qt::EditRole).toInt();
}
} // namespace

// Each test builds its own DiaryFixture, so the expected ids can be counted from a fresh diary.
// Rows and counters that a draw should find are written before open().
class TestIdGenerator : public QObject
{
    Q_OBJECT
private slots:
    void firstIdsStartAtOne()
    {
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = diary.open();
        QVERIFY(doc);
        KAVSqlTableModel *concerns = doc->models().modelEntryConcern(1);
        QCOMPARE(appendConcern(concerns), 1);
        QCOMPARE(counterOf(diary, "entry_concern").toInt(), 1);
        QCOMPARE(appendConcern(concerns), 2);
        QCOMPARE(counterOf(diary, "entry_concern").toInt(), 2);
        // Two draws leave one counter row: the first creates it, the second moves it from 1 to 2
        // instead of adding another.
        QCOMPARE(diary.scalar("SELECT COUNT(*) FROM id_generator").toInt(), 1);
        QCOMPARE(doc->transactions().depth(), 0);
        QVERIFY(!inTransaction(doc->connection()));
    }

    // An id given in the fields wins over a drawn one: the first row draws 1, the second keeps its
    // 57 in the model and in the table.
    void appendedIdIsKept()
    {
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = diary.open();
        KAVSqlTableModel *concerns = doc->models().modelEntryConcern(1);
        QCOMPARE(appendConcern(concerns), 1);
        QCOMPARE(appendConcern(concerns, {{"id", 57}}), 57);
        QCOMPARE(diary.scalar("SELECT COUNT(*) FROM entry_concern WHERE id = 57").toInt(), 1);
    }

    // What the slot makes of the id a record brings along.
    void primedRecord_data()
    {
        QTest::addColumn<QVariant>("preset");
        QTest::addColumn<int>("expected");
        // The counter is preset to 3. Null, 0 and the text "0" each count as no id, so 4 is drawn;
        // 57 is kept and the counter stays at 3.
        QTest::newRow("null") << QVariant() << 4;
        QTest::newRow("zero") << QVariant(0) << 4;
        QTest::newRow("zero text") << QVariant("0") << 4;
        QTest::newRow("own id") << QVariant(57) << 57;
    }
    void primedRecord()
    {
        QFETCH(QVariant, preset);
        QFETCH(int, expected);
        ovxtest::DiaryFixture diary;
        diary.insert("id_generator", {{"id_table", "entry_concern"}, {"id_counter", 3}});
        KAVDocument *doc = diary.open();
        KAVSqlTableModel *concerns = doc->models().modelEntryConcern(1);
        QSqlRecord record = doc->connection().record("entry_concern");
        record.setValue("id", preset);
        // The signal passes the record by reference, so what the connected slot writes into it can
        // be read here once emit returns. No row is appended or submitted.
        emit concerns->primeInsert(0, record);
        QCOMPARE(record.value("id").toInt(), expected);
        QCOMPARE(counterOf(diary, "entry_concern").toInt(), expected == 57 ? 3 : 4);
    }

    // A table that has rows but no counter row continues after its highest id.
    void missingCounterStartsAfterHighestId()
    {
        // The two rows belong to different reports. The highest id counts over the whole table, so
        // a row for report 1 gets 10, not 6 after that report's own 5.
        ovxtest::DiaryFixture diary;
        diary.insert("entry_concern", {{"id", 5}, {"entry_id", 1}, {"pos", 1}});
        diary.insert("entry_concern", {{"id", 9}, {"entry_id", 2}, {"pos", 1}});
        KAVDocument *doc = diary.open();
        QCOMPARE(appendConcern(doc->models().modelEntryConcern(1)), 10);
        QCOMPARE(counterOf(diary, "entry_concern").toInt(), 10);
    }

    // A counter that cannot be read hands out no id: the insert fails, nothing is written.
    void unreadableCounterRefusesTheInsert_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("no id_generator table") << "DROP TABLE id_generator";
        // SQLite's loose column typing lets the text 'x' be stored as a counter, so here the query
        // succeeds and it is the value that cannot be used.
        QTest::newRow("counter not a number")
            << "INSERT INTO id_generator (id_table, id_counter) VALUES ('entry_concern', 'x')";
    }
    void unreadableCounterRefusesTheInsert()
    {
        QFETCH(QString, damage);
        ovxtest::DiaryFixture diary;
        QVERIFY(diary.exec(damage));
        KAVDocument *doc = diary.open();
        ovxtest::RecordedBoxes recorded;
        KAVSqlTableModel *concerns = doc->models().modelEntryConcern(1);
        // The append itself still succeeds and returns row 0; the refusal shows in the submit that
        // follows.
        QVERIFY(concerns->appendRow({{"entry_id", 1}, {"description", "Bedenken"}, {"pos", 1}}) == 0);
        QVERIFY(!concerns->submitAllFetched());
        QCOMPARE(diary.scalar("SELECT COUNT(*) FROM entry_concern").toInt(), 0);
        QCOMPARE(recorded.asked.size(), 0);
        // The failed draw must also close its bracket, or later edits would collect in a
        // transaction that nobody commits.
        QCOMPARE(doc->transactions().depth(), 0);
        QVERIFY(!inTransaction(doc->connection()));
    }

    // Only the outermost pair opens and commits: the depth goes 1, 2, 1, 0, and the transaction is
    // still open after the first end().
    void nestedBracket()
    {
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = diary.open();
        QSqlDatabase db = doc->connection();
        QVERIFY(doc->transactions().begin());
        QVERIFY(inTransaction(db));
        QVERIFY(doc->transactions().begin());
        QVERIFY(doc->transactions().end());
        QVERIFY(inTransaction(db));
        QVERIFY(doc->transactions().end());
        QVERIFY(!inTransaction(db));
        // An end without a begin leaves the depth at 0; the next begin opens a transaction.
        QVERIFY(!doc->transactions().end());
        QCOMPARE(doc->transactions().depth(), 0);
        QVERIFY(doc->transactions().begin());
        QVERIFY(inTransaction(db));
        QVERIFY(doc->transactions().end());
    }

    // Ids drawn inside an open bracket are committed with it, not one by one.
    void idsJoinTheOpenBracket()
    {
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = diary.open();
        KAVSqlTableModel *concerns = doc->models().modelEntryConcern(1);
        // With the depth already at 1, the submits below nest inside this bracket and their own
        // ends cannot commit it.
        QVERIFY(doc->transactions().begin());
        QCOMPARE(appendConcern(concerns), 1);
        QCOMPARE(appendConcern(concerns), 2);
        QVERIFY(inTransaction(doc->connection()));
        QVERIFY(doc->transactions().end());
        QVERIFY(!inTransaction(doc->connection()));
        QCOMPARE(counterOf(diary, "entry_concern").toInt(), 2);
    }

    // A block of ids moves the counter past its last id; the next id follows the block.
    void blockOfIds()
    {
        ovxtest::DiaryFixture diary;
        // The highest id is 40, so a block of 20 covers 41 to 60, the counter becomes 60 and the
        // next single id is 61.
        diary.insert("entry_photo", {{"id", 40}, {"entry_id", 1}, {"pos", 1}});
        KAVDocument *doc = diary.open();
        // Asking for no ids returns 0 and uses none up: the next block still starts at 41. A
        // refused draw returns 0 as well.
        QCOMPARE(doc->ids().drawTableIds("entry_photo", 0), 0);
        QCOMPARE(doc->ids().drawTableIds("entry_photo", 20), 41);
        QCOMPARE(counterOf(diary, "entry_photo").toInt(), 60);
        QCOMPARE(doc->ids().drawTableId("entry_photo"), 61);
        // 2147483600 + 100 would pass the largest 32-bit int, 2147483647. The block is refused as
        // a whole and the counter stays where it was.
        QVERIFY(diary.exec("UPDATE id_generator SET id_counter = 2147483600 WHERE id_table = 'entry_photo'"));
        QCOMPARE(doc->ids().drawTableIds("entry_photo", 100), 0);
        QCOMPARE(counterOf(diary, "entry_photo").toInt(), 2147483600);
        QCOMPARE(doc->transactions().depth(), 0);
        // In one bracket: a table without a counter row gets one, then its counter moves on;
        // another table's draws go between.
        QVERIFY(doc->transactions().begin());
        // The first block is 1 and 2, the second 3 to 5, so entry_concern ends at 5 although
        // entry_task draws its 1 in between.
        QCOMPARE(doc->ids().drawTableIds("entry_concern", 2), 1);
        QCOMPARE(doc->ids().drawTableId("entry_task"), 1);
        QCOMPARE(doc->ids().drawTableIds("entry_concern", 3), 3);
        QVERIFY(doc->transactions().end());
        QCOMPARE(counterOf(diary, "entry_concern").toInt(), 5);
        QCOMPARE(counterOf(diary, "entry_task").toInt(), 1);
        QVERIFY(doc->transactions().begin());
        QCOMPARE(doc->ids().drawTableId("entry_concern"), 6);
        // The rollback takes the counter back from 6 to 5, so the same id is drawn again. A
        // counter remembered across the rollback would give 7.
        QVERIFY(doc->transactions().rollback());
        QCOMPARE(doc->ids().drawTableId("entry_concern"), 6);
        QVERIFY(!inTransaction(doc->connection()));
    }

    // The pair used for the documents table of the attached-documents database.
    void readAndWriteCounter()
    {
        ovxtest::DiaryFixture diary;
        QSqlDatabase db = diary.db();
        // The read returns the next id to use, not the stored counter, and stores nothing itself.
        // The caller has to write that id back before the following read moves on to 2.
        QCOMPARE(KAVTableIds::readIdCounter(db, "entry_task"), 1);
        QVERIFY(KAVTableIds::writeIdCounter(db, "entry_task", 1));
        QCOMPARE(counterOf(diary, "entry_task").toInt(), 1);
        QCOMPARE(KAVTableIds::readIdCounter(db, "entry_task"), 2);
        QVERIFY(KAVTableIds::writeIdCounter(db, "entry_task", 2));
        QCOMPARE(counterOf(diary, "entry_task").toInt(), 2);

        // Without a counter row the read continues after the highest id, 7, and the write of 8
        // then creates the row.
        diary.insert("entry_equipment", {{"id", 7}, {"entry_id", 1}, {"pos", 1}});
        QCOMPARE(KAVTableIds::readIdCounter(db, "entry_equipment"), 8);
        QVERIFY(KAVTableIds::writeIdCounter(db, "entry_equipment", 8));
        QCOMPARE(counterOf(diary, "entry_equipment").toInt(), 8);
        QVERIFY(!inTransaction(db));

        // Without the table the read reports 0, which is no valid id, and the write returns false.
        // Neither leaves a transaction open.
        QVERIFY(diary.exec("DROP TABLE id_generator"));
        QCOMPARE(KAVTableIds::readIdCounter(db, "entry_task"), 0);
        QVERIFY(!KAVTableIds::writeIdCounter(db, "entry_task", 3));
        QVERIFY(!inTransaction(db));
    }
};

OVX_TEST_CLASS(TestIdGenerator)
#include "tst_idgenerator.moc"
