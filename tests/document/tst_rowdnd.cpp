// Row drag and drop on the table model: the payload, moving a block of photos, moving and
// copying rows (pending until written with the grid's other edits), and the refusal of drops
// that come from another grid, report or program.
#include "diaryfixture.h"
#include "kavdocument.h"
#include "kaveditmarks.h"
#include "kavdocumenttransactions.h"
#include "kavdocumentmodels.h"
#include "kavsqltablemodel.h"
#include "ovxtest.h"
#include "recordedboxes.h"

#include <QMimeData>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlError>
#include <QtEndian>

#include <memory>

namespace {
// Entry is the report whose grids are tested. Rows inserted under OtherEntry lie in the same
// tables and serve as drag sources that the grids of Entry must refuse.
constexpr int Entry = 10;
constexpr int OtherEntry = 11;

// Photos 101-105 (pos 1-5), concerns 201-204 (pos 1-4), two workforce rows with their time
// recordings, defects and delays of the report, a defect of another report, three persons.
KAVDocument *openReport(ovxtest::DiaryFixture &diary)
{
    // The id is always 100 plus the position, so a photo shown in row n before a move has the id
    // 101 + n. photoBlock() relies on this to find the dragged photo again.
    for (int i = 1; i <= 5; ++i)
        diary.insert("entry_photo", {{"id", 100 + i}, {"entry_id", Entry}, {"type", 2}, {"pos", i},
                                     {"caption", QStringLiteral("Bild %1").arg(i)}});
    for (int i = 1; i <= 4; ++i)
        diary.insert("entry_concern", {{"id", 200 + i}, {"entry_id", Entry}, {"pos", i},
                                       {"description", QStringLiteral("Bedenken %1").arg(i)}});
    // The two workforce rows differ in company, comment, head count, type and hours, so after a
    // copy each column tells which of the two rows its value came from.
    diary.insert("entry_workforce", {{"id", 301}, {"entry_id", Entry}, {"company_id", 2}, {"comment", "Elektro"},
                                     {"person_count", 3}, {"person_type", "Monteure"}, {"man_hours", 24.0}, {"pos", 1}});
    diary.insert("entry_workforce", {{"id", 302}, {"entry_id", Entry}, {"company_id", 1}, {"comment", "Rohbau"},
                                     {"person_count", 5}, {"person_type", "Maurer"}, {"man_hours", 40.0}, {"pos", 2}});
    diary.insert("entry_time_recording", {{"id", 401}, {"entry_id", Entry}, {"workforce_id", 301},
                                          {"time_from", "07:00:00.000"}, {"time_to", "16:00:00.000"},
                                          {"breaks", 30}, {"hours", 8.5}, {"pos", 1}});
    diary.insert("entry_time_recording", {{"id", 402}, {"entry_id", Entry}, {"workforce_id", 302},
                                          {"time_from", "06:00:00.000"}, {"time_to", "14:00:00.000"},
                                          {"breaks", 45}, {"hours", 7.25}, {"pos", 2}});
    // Defects (type 4) and delays (type 1) share the table entry_progress, and each kind counts
    // pos from 1. Row 521 is a defect of the other report, so nothing done to the grids of Entry
    // may touch it.
    diary.insert("entry_progress", {{"id", 501}, {"entry_id", Entry}, {"type", 4}, {"description", "Riss"}, {"pos", 1}});
    diary.insert("entry_progress", {{"id", 502}, {"entry_id", Entry}, {"type", 4}, {"description", "Fleck"}, {"pos", 2}});
    diary.insert("entry_progress", {{"id", 511}, {"entry_id", Entry}, {"type", 1}, {"description", "Verzug"}, {"pos", 1}});
    diary.insert("entry_progress", {{"id", 512}, {"entry_id", Entry}, {"type", 1}, {"description", "Stau"}, {"pos", 2}});
    diary.insert("entry_progress", {{"id", 521}, {"entry_id", OtherEntry}, {"type", 4}, {"description", "Alt"}, {"pos", 1}});
    for (int i = 1; i <= 3; ++i)
        diary.insert("company", {{"id", i}, {"category", 1}, {"lastname", QStringLiteral("Person %1").arg(i)}, {"pos", i}});
    // The rows are in the file before the document opens. A null document is handed on to the
    // caller without setting up the master models.
    KAVDocument *doc = diary.open();
    if (doc)
        doc->models().setupMasterModels();
    return doc;
}

// "id:pos" of every row of a table of the report, by id.
QStringList positions(ovxtest::DiaryFixture &diary, const QString &table, const QString &filter = QString())
{
    // This reads the file and not the model, so pending edits do not show here. Sorting by id
    // keeps each row in its place in the list, and a move appears only as a changed number after
    // the colon. The filter is pasted in behind the first condition and has to start with AND.
    return ovxtest::columnValues(diary.db(),
                                 QStringLiteral("SELECT id || ':' || pos FROM %1 WHERE entry_id = ? %2 ORDER BY id")
                                     .arg(table, filter),
                                 {Entry});
}

// Rows are taken in model order, which is not the order shown while a move is pending:
// displayOrder() gives that one. The two agree again after a submit, when the model rows
// themselves stand in the new order.
QStringList idsInRowOrder(KAVSqlTableModel *model)
{
    QStringList ids;
    for (int row = 0; row < model->rowCount(); ++row)
        ids << model->valueAt(row, "id", Qt::EditRole).toString();
    return ids;
}

// What a grid hands over when the rows are dragged: every cell of each row.
std::unique_ptr<QMimeData> drag(KAVSqlTableModel *model, const QList<int> &rows)
{
    // The indexes follow the order of the given rows, so {3, 1} also tests a selection that does
    // not arrive sorted. The mime data belongs to the caller, hence the unique_ptr.
    QModelIndexList indexes;
    for (int row : rows) {
        for (int column = 0; column < model->columnCount(); ++column)
            indexes << model->cellIndex(row, column);
    }
    return std::unique_ptr<QMimeData>(model->mimeData(indexes));
}

bool drop(KAVSqlTableModel *model, const QMimeData *data, Qt::DropAction action, int targetRow, const QString &field)
{
    // Qt reports a drop right on a cell with row and column -1 and that cell as the parent. A
    // negative targetRow gives an invalid parent, which stands for a drop that hits no row.
    const QModelIndex parent = targetRow < 0 ? QModelIndex() : model->fieldCellIndex(targetRow, field);
    return model->dropMimeData(data, action, -1, -1, parent);
}
} // namespace

// Each test builds its own fixture and fills it through openReport(), so the ids and positions
// start out the same every time and no test depends on the moves of another.
class TestRowDragDrop : public QObject
{
    Q_OBJECT
private slots:
    void mimeTypesAndActions()
    {
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = openReport(diary);
        QCOMPARE(doc->models().modelEntryPhoto2(Entry)->mimeTypes(), QStringList{"application/vnd.ostrand2.entry_photo"});
        QCOMPARE(doc->models().modelCompany1()->mimeTypes(), QStringList{"application/vnd.ostrand2.company"});
        // The actions belong to the grid and not to the table: defects and delays are both rows of
        // entry_progress, yet a defect can only be moved while a delay can also be copied.
        QCOMPARE(doc->models().modelEntryPhoto2(Entry)->supportedDropActions(), Qt::DropActions(Qt::MoveAction));
        QCOMPARE(doc->models().modelEntryDfcy(Entry)->supportedDropActions(), Qt::DropActions(Qt::MoveAction));
        QCOMPARE(doc->models().modelEntryDelay(Entry)->supportedDropActions(), Qt::CopyAction | Qt::MoveAction);
        QCOMPARE(doc->models().modelEntryConcern(Entry)->supportedDropActions(), Qt::CopyAction | Qt::MoveAction);
        const std::unique_ptr<QMimeData> data = drag(doc->models().modelEntryConcern(Entry), {1});
        // The payload has this one format and no plain text beside it.
        QCOMPARE(data->formats(), QStringList{"application/vnd.ostrand2.entry_concern"});
    }

    void photoBlock_data()
    {
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<int>("target");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("firstRow"); // -1: refused
        const QStringList before{"101:1", "102:2", "103:3", "104:4", "105:5"};
        // Rows 2 to 4 are photos 103 to 105. They take positions 1 to 3, and the two photos they
        // push aside go up by three, 101 from 1 to 4 and 102 from 2 to 5.
        QTest::newRow("three onto the first") << QList<int>{2, 3, 4} << 0
                                              << QStringList{"101:4", "102:5", "103:1", "104:2", "105:3"} << 0;
        // Moving down, the block ends at the target row instead of starting there. Two rows
        // dropped onto row 3 begin at 3 - 2 + 1 = 2, and photos 103 and 104 close up to positions
        // 1 and 2.
        QTest::newRow("two onto a later row") << QList<int>{0, 1} << 3
                                              << QStringList{"101:3", "102:4", "103:1", "104:2", "105:5"} << 2;
        QTest::newRow("one onto the last") << QList<int>{0} << 4
                                           << QStringList{"101:5", "102:1", "103:2", "104:3", "105:4"} << 4;
        // A target inside the dragged block is accepted as a move that changes no position. The
        // block is still selected again, from its own first row.
        QTest::newRow("onto its own row") << QList<int>{1, 2} << 2 << before << 1;
        QTest::newRow("between rows") << QList<int>{0} << -1 << before << -1;
    }
    void photoBlock()
    {
        QFETCH(QList<int>, rows);
        QFETCH(int, target);
        QFETCH(QStringList, after);
        QFETCH(int, firstRow);
        ovxtest::DiaryFixture diary;
        ovxtest::RecordedBoxes recorded;
        KAVDocument *doc = openReport(diary);
        KAVSqlTableModel *photos = doc->models().modelEntryPhoto2(Entry);
        // Photos report the focus as a row and a column, whereas the row moves further down use
        // the overload with a model index. QOverload picks the one meant, since the signal name
        // alone is ambiguous.
        QSignalSpy focus(photos, QOverload<int, int>::of(&KAVSqlTableModel::setItemFocus));
        QSignalSpy reselect(photos, &KAVSqlTableModel::reselectRows);
        QSignalSpy changed(photos, &QAbstractItemModel::dataChanged);

        const std::unique_ptr<QMimeData> data = drag(photos, rows);
        QCOMPARE(drop(photos, data.get(), Qt::MoveAction, target, "caption"), firstRow >= 0);
        // No submit comes before this check: a block of photos is written to the file by the drop
        // itself, unlike the moves of single rows in other grids.
        QCOMPARE(positions(diary, "entry_photo"), after);
        // If the drop left the model's signals blocked, the views would hear of no later change.
        // This has to hold after a refused drop as well.
        QVERIFY(!photos->signalsBlocked());
        // A drop that hits no row is refused silently. Only a selection with a gap brings up a
        // message, see photoSelectionWithGap().
        QVERIFY(recorded.asked.isEmpty());
        if (firstRow < 0) {
            QCOMPARE(focus.count(), 0);
            return;
        }
        QCOMPARE(reselect.count(), 1);
        // The arguments are the first row of the block at its new place and the number of rows, so
        // three photos dropped onto the first give 0 and 3.
        QCOMPARE(reselect.first().at(0).toInt(), firstRow);
        QCOMPARE(reselect.first().at(1).toInt(), rows.size());
        QCOMPARE(focus.count(), 1);
        QCOMPARE(focus.first().at(0).toInt(), firstRow);
        QCOMPARE(focus.first().at(1).toInt(), photos->fieldIndex("caption"));
        // The views hear of the rewritten rows once, after the drop.
        QCOMPARE(changed.count(), 1);
        // The model has to show the new order already. With rows 2 to 4 dropped onto row 0, row 0
        // now holds photo 103, which is 101 + 2.
        QCOMPARE(photos->valueAt(firstRow, "id", Qt::EditRole).toInt(), 101 + rows.first());
    }

    void photoSelectionWithGap()
    {
        ovxtest::DiaryFixture diary;
        ovxtest::RecordedBoxes recorded;
        KAVDocument *doc = openReport(diary);
        KAVSqlTableModel *photos = doc->models().modelEntryPhoto2(Entry);
        // This edit is here to be left alone. A photo move writes to the file at once, so the edit
        // still being pending at the end shows that the refusal came before any writing.
        photos->setValueAt(0, "comment", "noch nicht gespeichert");
        // Row 2 is missing between the two, so they form no closed block. They are also handed
        // over in descending order.
        const std::unique_ptr<QMimeData> data = drag(photos, {3, 1});
        QVERIFY(!drop(photos, data.get(), Qt::MoveAction, 0, "caption"));
        QCOMPARE(recorded.titles(), QStringList{"Drag&Drop-Fehler"});
        QCOMPARE(recorded.texts(), QStringList{"Sie können nur einzelne Bilder oder geschlossene Bereiche verschieben!"});
        QCOMPARE(recorded.asked.first().buttons, ovx::BoxButtons(ovx::BoxButton::Ok));
        QCOMPARE(recorded.asked.first().window, nullptr);
        QCOMPARE(positions(diary, "entry_photo"), (QStringList{"101:1", "102:2", "103:3", "104:4", "105:5"}));
        QVERIFY(photos->isDirty()); // nothing was submitted
        QVERIFY(!photos->signalsBlocked());
    }

    void rowMove_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("target");
        QTest::addColumn<QStringList>("after");
        // Model rows in the order they are shown, without the fifth row that rowMove() adds. The
        // list is empty where no move takes place, as displayOrder() is empty then.
        QTest::addColumn<QList<int>>("shown");
        QTest::addColumn<bool>("moved");
        const QStringList before{"201:1", "202:2", "203:3", "204:4"};
        // Row 3 (204) takes position 2 from row 1, and 202 and 203 go up by one to 3 and 4. Read
        // by position, the rows are 0, 3, 1, 2.
        QTest::newRow("up") << 3 << 1 << QStringList{"201:1", "202:3", "203:4", "204:2"} << QList<int>{0, 3, 1, 2}
                            << true;
        // Row 0 (201) takes position 3 from row 2, and the rows passed on the way, 202 and 203, go
        // down by one. Row 204 lies beyond the target and keeps its position.
        QTest::newRow("down") << 0 << 2 << QStringList{"201:3", "202:1", "203:2", "204:4"} << QList<int>{1, 2, 0, 3}
                              << true;
        // The dragged row takes the place of its target, so neighbours swap. Putting it in front
        // of the target would leave the order as it was.
        QTest::newRow("next row") << 1 << 2 << QStringList{"201:1", "202:3", "203:2", "204:4"}
                                  << QList<int>{0, 2, 1, 3} << true;
        QTest::newRow("onto itself") << 2 << 2 << before << QList<int>() << false;
        QTest::newRow("between rows") << 2 << -1 << before << QList<int>() << false;
    }
    // A move changes pos in the pending rows only: the rows keep their place in the model and
    // are shown in the new order; the file changes with the submit, and a revert takes it back.
    void rowMove()
    {
        QFETCH(int, source);
        QFETCH(int, target);
        QFETCH(QStringList, after);
        QFETCH(QList<int>, shown);
        QFETCH(bool, moved);
        ovxtest::DiaryFixture diary;
        // A fifth row outside every move. It carries an ordinary edit, so the test can see that a
        // revert drops edits and positions together.
        diary.insert("entry_concern", {{"id", 205}, {"entry_id", Entry}, {"pos", 5}, {"description", "offen"}});
        KAVDocument *doc = openReport(diary);
        KAVSqlTableModel *concerns = doc->models().modelEntryConcern(Entry);
        QVERIFY(concerns->setValueById(205, "description", "geändert"));
        const QStringList before = positions(diary, "entry_concern");
        QSignalSpy focus(concerns, QOverload<const QModelIndex &>::of(&KAVSqlTableModel::setItemFocus));
        const std::unique_ptr<QMimeData> data = drag(concerns, {source});
        QCOMPARE(drop(concerns, data.get(), Qt::MoveAction, target, "description"), moved);
        // The file still has the old positions although the drop succeeded.
        QCOMPARE(positions(diary, "entry_concern"), before);
        QCOMPARE(idsInRowOrder(concerns), (QStringList{"201", "202", "203", "204", "205"}));
        QVERIFY(!concerns->signalsBlocked());
        QCOMPARE(focus.count(), moved ? 1 : 0);
        if (!moved) {
            QVERIFY(concerns->displayOrder().isEmpty());
            return;
        }
        // Row 4 is record 205, which no move reaches, so it is always shown last.
        QCOMPARE(concerns->displayOrder(), QVector<int>::fromList(shown + QList<int>{4}));
        // The focus follows the dragged record, and as rows keep their model place until the
        // submit, that is still the source row and not the target row.
        QCOMPARE(focus.first().first().value<QModelIndex>(), concerns->fieldCellIndex(source, "description"));

        concerns->revertAll();
        QVERIFY(concerns->displayOrder().isEmpty());
        QCOMPARE(concerns->valueById(205, "description", Qt::EditRole).toString(), QString("offen"));
        // The payload from before the revert is used a second time. It still fits, because the
        // revert put the rows back into the state they were dragged in.
        QVERIFY(drop(concerns, data.get(), Qt::MoveAction, target, "description"));
        QVERIFY(concerns->submitAllFetched());
        QCOMPARE(positions(diary, "entry_concern"), after + QStringList{"205:5"});
        QVERIFY(concerns->displayOrder().isEmpty());
        QStringList order;
        // Turns model rows back into ids, as row n held record 201 + n before the submit. For
        // example 0, 3, 1, 2 becomes 201, 204, 202, 203, which must now be the real row order.
        for (int row : shown)
            order << QString::number(201 + row);
        QCOMPARE(idsInRowOrder(concerns), order + QStringList{"205"});
    }

    // Moves follow one another in the order shown, before anything is written.
    void movesInARow()
    {
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = openReport(diary);
        KAVSqlTableModel *concerns = doc->models().modelEntryConcern(Entry);
        std::unique_ptr<QMimeData> data = drag(concerns, {3});
        QVERIFY(drop(concerns, data.get(), Qt::MoveAction, 0, "description"));
        QCOMPARE(concerns->displayOrder(), (QVector<int>{3, 0, 1, 2}));
        // The row shown last now (row 2, "Bedenken 3") goes to the place shown second.
        data = drag(concerns, {2});
        QVERIFY(drop(concerns, data.get(), Qt::MoveAction, 0, "description"));
        // After the first move the pending positions are 204:1, 201:2, 202:3, 203:4. Record 203
        // takes position 2 from row 0 (201), and 201 and 202 go up to 3 and 4. Reckoning with the
        // positions in the file would give another order.
        QCOMPARE(concerns->displayOrder(), (QVector<int>{3, 2, 0, 1}));
        QVERIFY(concerns->submitAllFetched());
        QCOMPARE(idsInRowOrder(concerns), (QStringList{"204", "203", "201", "202"}));
    }

    // The positions of a move are written with the grid's other edits: a failure leaves every
    // one of them unwritten and pending.
    void rowMoveIsOneTransaction()
    {
        ovxtest::DiaryFixture diary;
        // The trigger refuses a new position for record 204 only. Moving that record to the top
        // changes all four positions, so the submit fails on one row while the other three could
        // be written.
        QVERIFY(diary.exec("CREATE TRIGGER refuse BEFORE UPDATE OF pos ON entry_concern WHEN NEW.id = 204 "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        KAVDocument *doc = openReport(diary);
        KAVSqlTableModel *concerns = doc->models().modelEntryConcern(Entry);
        const std::unique_ptr<QMimeData> data = drag(concerns, {3});
        QVERIFY(drop(concerns, data.get(), Qt::MoveAction, 0, "description"));
        QSqlError error;
        QVERIFY(!doc->transactions().submitTogether({concerns}, &error));
        QCOMPARE(positions(diary, "entry_concern"), (QStringList{"201:1", "202:2", "203:3", "204:4"}));
        // The failed submit must not lose the move: the order shown and the pending positions
        // stay, so that the user can try again.
        QCOMPARE(concerns->displayOrder(), (QVector<int>{3, 0, 1, 2}));
        QVERIFY(concerns->isDirty());
        // Depth 0 means that the failed submit left no transaction open.
        QCOMPARE(doc->transactions().depth(), 0);
        // The diary takes further changes.
        QVERIFY(diary.exec("DROP TRIGGER refuse"));
        // The same pending move is submitted again without another drop, now that nothing refuses
        // it.
        QVERIFY(doc->transactions().submitTogether({concerns}, &error));
        QCOMPARE(positions(diary, "entry_concern"), (QStringList{"201:2", "202:3", "203:4", "204:1"}));
    }

    // Pending removals stay pending; the rows the user saw are moved.
    void movedAmongPendingRemovals()
    {
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = openReport(diary);
        KAVSqlTableModel *concerns = doc->models().modelEntryConcern(Entry);
        // Record 201 is only marked for removal and stays in the model as row 0 until the submit,
        // so the row numbers used below do not shift.
        QVERIFY(concerns->removeRows(0, 1));
        const std::unique_ptr<QMimeData> data = drag(concerns, {3});
        QVERIFY(drop(concerns, data.get(), Qt::MoveAction, 2, "description"));
        QVERIFY(concerns->isPendingRemoval(0));
        QVERIFY(concerns->submitAllFetched());
        // Record 204 from row 3 swaps with 203 in row 2. The removed row leaves a gap, as the
        // positions start at 2: a move hands round existing positions and does not number the rows
        // anew.
        QCOMPARE(positions(diary, "entry_concern"), (QStringList{"202:2", "203:4", "204:3"}));
        QCOMPARE(idsInRowOrder(concerns), (QStringList{"202", "204", "203"}));
    }

    void rowMoveOntoEqualPosition()
    {
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = openReport(diary);
        QVERIFY(diary.exec("UPDATE entry_concern SET pos = 2 WHERE id = 203"));
        KAVSqlTableModel *concerns = doc->models().modelEntryConcern(Entry);
        // Records 202 and 203 now share position 2, so their order in the model is not certain and
        // the rows are looked up by id.
        const int source = concerns->rowById(202);
        const int target = concerns->rowById(203);
        const std::unique_ptr<QMimeData> data = drag(concerns, {source});
        // Source and target have the same position, so there is nothing to exchange and the drop
        // counts as refused, although the rows are different ones.
        QVERIFY(!drop(concerns, data.get(), Qt::MoveAction, target, "description"));
        QCOMPARE(positions(diary, "entry_concern"), (QStringList{"201:1", "202:2", "203:2", "204:4"}));
    }

    void companyMoveMarksTheOrder()
    {
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = openReport(diary);
        KAVSqlTableModel *persons = doc->models().modelCompany1();
        const std::unique_ptr<QMimeData> data = drag(persons, {0});
        QVERIFY(!drop(persons, data.get(), Qt::MoveAction, -1, "lastname"));
        // The mark is expected after a drop that moved nothing, so it says that a reordering was
        // tried and not that positions have changed.
        QVERIFY(doc->marks().companyOrderChanged());
        QVERIFY(drop(persons, data.get(), Qt::MoveAction, 2, "lastname"));
        // Person 1 takes position 3 from row 2, and persons 2 and 3 move up to 1 and 2.
        QCOMPARE(persons->displayOrder(), (QVector<int>{1, 2, 0}));
        QVERIFY(persons->submitAllFetched());
        QCOMPARE(idsInRowOrder(persons), (QStringList{"2", "3", "1"}));
    }

    void copyKeepsTheWorkforceCounts()
    {
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = openReport(diary);
        KAVSqlTableModel *workforce = doc->models().modelEntryWorkforce(Entry);
        QSignalSpy focus(workforce, QOverload<const QModelIndex &>::of(&KAVSqlTableModel::setItemFocus));
        const std::unique_ptr<QMimeData> data = drag(workforce, {0});
        QVERIFY(drop(workforce, data.get(), Qt::CopyAction, 1, "comment"));
        // Pending with the grid's other edits.
        QCOMPARE(diary.scalar("SELECT comment FROM entry_workforce WHERE id = 302").toString(), QString("Rohbau"));
        QVERIFY(workforce->isDirty());
        QVERIFY(workforce->submitAllFetched());
        // Record 302 takes over company and comment from 301 but keeps its own head count, type
        // and hours, besides its id and position.
        QCOMPARE(ovxtest::columnValues(diary.db(),
                                       "SELECT id || '|' || entry_id || '|' || company_id || '|' || comment || '|' || "
                                       "person_count || '|' || person_type || '|' || man_hours || '|' || pos "
                                       "FROM entry_workforce ORDER BY id"),
                 (QStringList{"301|10|2|Elektro|3|Monteure|24.0|1", "302|10|2|Elektro|5|Maurer|40.0|2"}));
        // Counted after the submit, so writing the rows must not set the focus a second time.
        QCOMPARE(focus.count(), 1);
    }

    void copyOfATimeRecordingStaysPending()
    {
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = openReport(diary);
        KAVSqlTableModel *times = doc->models().modelEntryTimeRecording(Entry);
        QSignalSpy hours(times, &KAVSqlTableModel::calculateHours4TimeRecording);
        const std::unique_ptr<QMimeData> data = drag(times, {0});
        QVERIFY(drop(times, data.get(), Qt::CopyAction, 1, "time_from"));
        // A copy sets several fields of the target row, yet the signal comes once for the whole
        // drop.
        QCOMPARE(hours.count(), 1);
        QCOMPARE(times->valueAt(1, "time_from", Qt::EditRole).toTime(), QTime(7, 0));
        QCOMPARE(times->valueAt(1, "breaks", Qt::EditRole).toInt(), 30);
        // The times and breaks are copied, but the recording stays with its own workforce row.
        // Taking over 301 here would attach it to the wrong one.
        QCOMPARE(times->valueAt(1, "workforce_id", Qt::EditRole).toInt(), 302);
        QVERIFY(times->isDirty());
        QCOMPARE(diary.scalar("SELECT breaks FROM entry_time_recording WHERE id = 402").toInt(), 45);
    }

    void copyOntoItselfIsRefused()
    {
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = openReport(diary);
        KAVSqlTableModel *concerns = doc->models().modelEntryConcern(Entry);
        const std::unique_ptr<QMimeData> data = drag(concerns, {1});
        // Unlike the row moves, this is a copy, and here too both the source row itself and a drop
        // without a target are turned down.
        QVERIFY(!drop(concerns, data.get(), Qt::CopyAction, 1, "description"));
        QVERIFY(!drop(concerns, data.get(), Qt::CopyAction, -1, "description"));
        QVERIFY(!concerns->signalsBlocked());
        QCOMPARE(concerns->valueAt(1, "description").toString(), QString("Bedenken 2"));
    }

    // Drops whose rows are not rows of the grid dropped on change nothing.
    void foreignDropsAreRefused_data()
    {
        // Both names are keys of the model map in the test. "foreign concerns" and "digits" start
        // from the grid dropped on itself and differ only in the payload, which is altered before
        // the drop.
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("onto");
        QTest::addColumn<int>("action");
        // Defects and delays have the same mime type because they share a table, so the type alone
        // cannot tell the two grids apart.
        QTest::newRow("defect onto a delay, copy") << "defects" << "delays" << int(Qt::CopyAction);
        QTest::newRow("defect onto a delay, move") << "defects" << "delays" << int(Qt::MoveAction);
        QTest::newRow("defect of another report") << "other defects" << "defects" << int(Qt::MoveAction);
        QTest::newRow("row of another report, copy") << "other concerns" << "concerns" << int(Qt::CopyAction);
        QTest::newRow("another program") << "foreign concerns" << "concerns" << int(Qt::MoveAction);
        QTest::newRow("payload of digits only") << "digits" << "concerns" << int(Qt::CopyAction);
    }
    void foreignDropsAreRefused()
    {
        QFETCH(QString, from);
        QFETCH(QString, onto);
        QFETCH(int, action);
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = openReport(diary);
        diary.insert("entry_concern", {{"id", 299}, {"entry_id", OtherEntry}, {"pos", 1}, {"description", "fremd"}});
        const QMap<QString, KAVSqlTableModel *> models{
            {"defects", doc->models().modelEntryDfcy(Entry)},        {"delays", doc->models().modelEntryDelay(Entry)},
            {"other defects", doc->models().modelEntryDfcy(OtherEntry)}, {"concerns", doc->models().modelEntryConcern(Entry)},
            {"other concerns", doc->models().modelEntryConcern(OtherEntry)}, {"foreign concerns", doc->models().modelEntryConcern(Entry)},
            {"digits", doc->models().modelEntryConcern(Entry)}};
        KAVSqlTableModel *target = models.value(onto);
        std::unique_ptr<QMimeData> data = drag(models.value(from), {0});
        const QString type = target->mimeTypes().first();
        if (from == "foreign concerns") {
            // The same grid's payload, dragged in another process.
            QByteArray bytes = data->data(type);
            // Bytes 8 to 15 of the payload hold a big-endian 64-bit number that ties it to the
            // running program. One more than the real value makes it look like another process,
            // and the rest stays valid. The offset has to follow the layout that mimeData()
            // writes.
            qToBigEndian(qFromBigEndian<qint64>(bytes.constData() + 8) + 1, bytes.data() + 8);
            data->setData(type, bytes);
        } else if (from == "digits") {
            // The type is the accepted one, so the refusal has to come from reading the payload,
            // which with a single character is far too short for the number at byte 8.
            data->setData(type, "0");
        } else {
            // Grids of one table share the type; the payload is what differs.
            const QByteArray bytes = data->data(data->formats().first());
            data->setData(type, bytes);
        }
        const auto descriptions = [target] {
            QStringList texts;
            for (int row = 0; row < target->rowCount(); ++row)
                texts << target->valueAt(row, "description").toString();
            return texts;
        };
        const QStringList before = descriptions();
        // The drop goes onto row 1 while the dragged row is row 0 of its grid. The target thus
        // needs two rows, and the refusal cannot be put down to a row dropped onto itself.
        QVERIFY(target->rowCount() >= 2);
        QVERIFY(!target->dropMimeData(data.get(), Qt::DropAction(action), -1, -1, target->fieldCellIndex(1, "description")));
        QCOMPARE(descriptions(), before);
        // A refused drop must not leave a pending edit either, since the next submit would write
        // it.
        QVERIFY(!target->isDirty());
        QVERIFY(!target->signalsBlocked());
        QCOMPARE(positions(diary, "entry_concern", "AND id < 299"),
                 (QStringList{"201:1", "202:2", "203:3", "204:4"}));
        QCOMPARE(positions(diary, "entry_progress"), (QStringList{"501:1", "502:2", "511:1", "512:2"}));
    }

    void otherDataAndActions()
    {
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = openReport(diary);
        KAVSqlTableModel *photos = doc->models().modelEntryPhoto2(Entry);
        QMimeData text;
        text.setText("101");
        // Plain text is not a format of the model, even when it reads like the id of a photo.
        QVERIFY(!photos->dropMimeData(&text, Qt::MoveAction, -1, -1, photos->cellIndex(0, 0)));
        // The ignore action is answered before the format is looked at, so the same foreign data
        // now gives true.
        QVERIFY(photos->dropMimeData(&text, Qt::IgnoreAction, -1, -1, photos->cellIndex(0, 0)));
        // An action that the table does not take is done with nothing changed.
        const std::unique_ptr<QMimeData> data = drag(photos, {0});
        QVERIFY(photos->dropMimeData(data.get(), Qt::CopyAction, -1, -1, photos->cellIndex(2, 0)));
        QVERIFY(photos->dropMimeData(data.get(), Qt::LinkAction, -1, -1, photos->cellIndex(2, 0)));
        // The return value of true says nothing about a change here, so the positions and the
        // dirty state are checked on their own.
        QCOMPARE(positions(diary, "entry_photo"), (QStringList{"101:1", "102:2", "103:3", "104:4", "105:5"}));
        QVERIFY(!photos->isDirty());
    }
};

// The class with Q_OBJECT is defined in a source file and not in a header, so the generated moc
// code has to be included below it.
OVX_TEST_CLASS(TestRowDragDrop)
#include "tst_rowdnd.moc"
