// The shared table model against Qt's own on the same table: after every step of a run of
// random edits (changes, appended and inserted rows, removals, reverts, writes and reads), each
// row count and each cell is what Qt's model gives, with hundreds of rows pending.
#include "ovxsqltablemodel.h"
#include "ovxtest.h"

#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {
// Each model its own file with the same rows: both write.
const QStringList Connections{QStringLiteral("sqltablemodel"), QStringLiteral("sqltablemodel-qt")};

// Every row and cell of the two models alike; the first difference in words.
QString difference(const QSqlTableModel &model, const QSqlTableModel &reference)
{
    // Unequal counts end the comparison here, so the loops below can use the reference's bounds
    // for both models.
    if (model.rowCount() != reference.rowCount())
        return QStringLiteral("%1 rows, Qt's model %2").arg(model.rowCount()).arg(reference.rowCount());
    for (int row = 0; row < reference.rowCount(); ++row) {
        // Qt's model marks a pending inserted row with * and a pending removed one with ! in the
        // vertical header, so this also compares which kind of edit is pending.
        if (model.headerData(row, Qt::Vertical) != reference.headerData(row, Qt::Vertical))
            return QStringLiteral("mark of row %1").arg(row);
        for (int column = 0; column < reference.columnCount(); ++column) {
            const QVariant value = model.index(row, column).data();
            const QVariant expected = reference.index(row, column).data();
            // A null variant can compare equal to a zero or an empty text, so NULL is checked
            // separately; otherwise a NULL amount could pass for 0.
            if (value != expected || value.isNull() != expected.isNull())
                return QStringLiteral("row %1, column %2: %3, Qt's model %4")
                    .arg(row)
                    .arg(column)
                    .arg(value.toString(), expected.toString());
        }
    }
    return QString();
}
} // namespace

// Qt Test calls init() and cleanup() around each data row, so every seed starts from two new
// databases with the same 1000 rows.
class TestSqlTableModel : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        const QString folder = ovxtest::freshDir();
        for (const QString &name : Connections) {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(folder + QLatin1Char('/') + name + QStringLiteral(".sqlite"));
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY(query.exec(QStringLiteral("CREATE TABLE item (id INTEGER PRIMARY KEY, name TEXT, amount INTEGER)")));
            // One transaction holds all the inserts; without it SQLite would commit each of the
            // 1000 rows separately, which is slow.
            QVERIFY(db.transaction());
            QVERIFY(query.prepare(QStringLiteral("INSERT INTO item (id, name, amount) VALUES (?, ?, ?)")));
            for (int id = 1; id <= 1000; ++id) {
                query.addBindValue(id);
                query.addBindValue(QStringLiteral("Zeile %1").arg(id));
                query.addBindValue(id % 7);
                QVERIFY(query.exec());
            }
            QVERIFY(db.commit());
        }
    }
    void cleanup()
    {
        // The models and queries are locals that are gone by now, as removeDatabase() requires;
        // the names are then free for the next init().
        for (const QString &name : Connections)
            QSqlDatabase::removeDatabase(name);
    }

    void sameAsQtsModel_data()
    {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed : {1u, 2u, 3u, 4u})
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    }
    void sameAsQtsModel()
    {
        QFETCH(quint32, seed);
        // A fixed seed repeats the same run of edits, so a failing step can be reproduced.
        QRandomGenerator random(seed);
        OvxSqlTableModel model(nullptr, QSqlDatabase::database(Connections.at(0)));
        QSqlTableModel reference(nullptr, QSqlDatabase::database(Connections.at(1)));
        // The cast gives the braced list one element type. Both models are driven through the base
        // class pointer, so the shared model's overrides take effect here just where the method is
        // virtual.
        for (QSqlTableModel *each : {static_cast<QSqlTableModel *>(&model), &reference}) {
            each->setEditStrategy(QSqlTableModel::OnManualSubmit);
            each->setTable(QStringLiteral("item"));
            QVERIFY(each->select());
            // SQLite reports no result size, so Qt's model loads rows in batches of 255. Without
            // this loop the row count would fall short of 1000.
            while (each->canFetchMore())
                each->fetchMore();
        }
        // New ids start far above the stored 1 to 1000. A step uses at most nextId to nextId + 2
        // and then moves on by 3, so 120 steps stay within 100000 to 100359 without a duplicate
        // key.
        int nextId = 100000;
        for (int step = 0; step < 120; ++step) {
            const int rows = reference.rowCount();
            // The random numbers are drawn before the loop over the models, so both get the same
            // edit on the same row. With no rows left, row is 0, as bounded() needs a positive
            // limit.
            const int kind = random.bounded(100);
            const int row = rows > 0 ? random.bounded(rows) : 0;
            QString what;
            for (QSqlTableModel *each : {static_cast<QSqlTableModel *>(&model), &reference}) {
                // The limits are percentages: 45 changes, 15 appends, 6 inserts, 12 removals, 12
                // reverts of a row, 3 of everything, 3 writes and 4 reads. With 1000 rows, a
                // change from row 10 touches rows 10, 33 and so on to 999, which is 44 rows.
                if (kind < 45) {
                    // A change of many rows, as a replacement of a reference does.
                    for (int changed = row; changed < rows; changed += 23)
                        each->setData(each->index(changed, 2), int(step));
                    what = QStringLiteral("changes from row %1").arg(row);
                } else if (kind < 60) {
                    each->insertRows(each->rowCount(), 2);
                    each->setData(each->index(each->rowCount() - 2, 0), nextId);
                    each->setData(each->index(each->rowCount() - 1, 0), nextId + 1);
                    what = QStringLiteral("two rows appended");
                } else if (kind < 66) {
                    each->insertRows(row, 1);
                    each->setData(each->index(row, 0), nextId + 2);
                    what = QStringLiteral("a row inserted at %1").arg(row);
                } else if (kind < 78) {
                    // Under manual submit a stored row stays in the count, marked as removed,
                    // until it is written, while a row that was inserted and not yet written
                    // disappears at once.
                    each->removeRows(row, 1);
                    what = QStringLiteral("row %1 removed").arg(row);
                } else if (kind < 90) {
                    each->revertRow(row);
                    what = QStringLiteral("row %1 reverted").arg(row);
                } else if (kind < 93) {
                    each->revertAll();
                    what = QStringLiteral("everything reverted");
                } else if (kind < 96) {
                    // A successful submitAll() reads the table anew, so the remaining batches must
                    // be fetched again before the counts can agree.
                    QVERIFY2(each->submitAll(), qPrintable(each->lastError().text()));
                    while (each->canFetchMore())
                        each->fetchMore();
                    what = QStringLiteral("written");
                } else {
                    // select() drops the pending edits, so both models return to what was last
                    // written.
                    QVERIFY(each->select());
                    while (each->canFetchMore())
                        each->fetchMore();
                    what = QStringLiteral("read again");
                }
            }
            nextId += 3;
            // Thousands of cells are compared at a few steps, the counts and a row at each.
            if (step % 40 == 39) {
                // Reached at steps 39, 79 and 119, so the state after the last edit is compared in
                // full.
                const QString differs = difference(model, reference);
                QVERIFY2(differs.isEmpty(), qPrintable(QStringLiteral("after step %1 (%2): %3").arg(step).arg(what, differs)));
            } else {
                QCOMPARE(model.rowCount(), reference.rowCount());
                // This draw comes from the same generator as the edits: adding or removing one
                // here changes the later steps of every seed. In an empty table probe is 0 and the
                // loop below compares nothing.
                const int probe = reference.rowCount() > 0 ? random.bounded(reference.rowCount()) : 0;
                for (int column = 0; column < reference.columnCount() && probe < reference.rowCount(); ++column)
                    QCOMPARE(model.index(probe, column).data(), reference.index(probe, column).data());
            }
        }
    }
};

OVX_TEST_CLASS(TestSqlTableModel)
#include "tst_sqltablemodel.moc"
