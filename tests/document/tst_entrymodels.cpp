// The category models of a report and the model of all reports with its date list.
#include "diaryfixture.h"
#include "kavallentrytablemodel.h"
#include "kavdocument.h"
#include "kavdocumenttransactions.h"
#include "kavdocumentmodels.h"
#include "kavsqltablemodel.h"
#include "ovxtest.h"

#include <QRegularExpression>

#include <QSignalSpy>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {
// The getters in the order in which the document creates the models.
using Getter = KAVSqlTableModel *(*)(KAVDocument *, int);
// A lambda without captures converts to the plain function pointer type Getter, so a data row can
// carry just an index and still reach the typed call on models().
#define OVX_GETTER(name) [](KAVDocument *doc, int id) { return doc->models().name(id); }
// An entry is picked by its position through the enum below, so both lists must keep the same
// order and length. Inserting a getter here without its enumerator makes the later data rows test
// the wrong model.
const Getter Getters[] = {
    OVX_GETTER(modelEntryAttendee),
    OVX_GETTER(modelEntryWorkforce),
    OVX_GETTER(modelEntryTimeRecording),
    OVX_GETTER(modelEntryDelay),
    OVX_GETTER(modelEntryObstruction),
    OVX_GETTER(modelEntryDfcy),
    OVX_GETTER(modelEntryAcceptance),
    OVX_GETTER(modelEntryPhoto1),
    OVX_GETTER(modelEntryPhoto2),
    OVX_GETTER(modelEntryPhoto3),
    OVX_GETTER(modelEntryPhoto4),
    OVX_GETTER(modelEntryPhoto5),
    OVX_GETTER(modelEntryDirective),
    OVX_GETTER(modelEntryAuxiliaryservice),
    OVX_GETTER(modelEntryTelephoneNotice),
    OVX_GETTER(modelEntryConcern),
    OVX_GETTER(modelEntryConstructionmeasure),
    OVX_GETTER(modelEntryConstructionmaterial),
    OVX_GETTER(modelEntryScheduleddelivery),
    OVX_GETTER(modelEntryEquipment),
};
#undef OVX_GETTER
// Counting starts at 0 and gives the index into Getters: Attendee is 0 and yields
// modelEntryAttendee, Defect is 5 and yields modelEntryDfcy, Equipment is 19, the last entry.
// These numbers are neither the table kinds nor the type values in the filters.
enum { Attendee, Workforce, TimeRecording, Delay, Obstruction, Defect, Acceptance, Photo1, Photo2, Photo3, Photo4,
       Photo5, Directive, AuxiliaryService, TelephoneNotice, Concern, Measure, Material, Delivery, Equipment };

// Counts on the document being the direct QObject parent of its models, which categories() checks
// too. Models parented to some other object would not be found, so the expected totals hold for
// the document's own models only.
QList<KAVSqlTableModel *> tableModels(KAVDocument *doc)
{
    return doc->findChildren<KAVSqlTableModel *>(QString(), Qt::FindDirectChildrenOnly);
}

// An unknown field gives column -1 and no useful title, so columns() checks the index before it
// compares the header.
QString header(KAVSqlTableModel *model, const QString &field)
{
    return model->headerData(model->fieldIndex(field), Qt::Horizontal).toString();
}
} // namespace

// Qt Test runs a slot once for each row of the slot with the same name and the ending _data. Each
// run opens a diary of its own, so model counts and generated ids start afresh and no test depends
// on another.
class TestEntryModels : public QObject
{
    Q_OBJECT
private slots:
    // The kind, the filter's type and the category are three separate numberings and cannot be
    // derived from each other. The filter is compared as text, so even a change of spacing or of
    // the order of its conditions fails here.
    void categories_data()
    {
        QTest::addColumn<int>("getter");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<int>("category");
        QTest::newRow("attendees") << int(Attendee) << 19 << "entry_attendee" << "entry_id = 17" << 7;
        QTest::newRow("workforce") << int(Workforce) << 0 << "entry_workforce" << "entry_id = 17" << 8;
        QTest::newRow("time recording") << int(TimeRecording) << 23 << "entry_time_recording" << "entry_id = 17" << 0;
        QTest::newRow("delays") << int(Delay) << 1 << "entry_progress" << "entry_id = 17 AND type = 1" << 3;
        QTest::newRow("obstructions") << int(Obstruction) << 2 << "entry_progress" << "entry_id = 17 AND type = 2" << 1;
        // Kind and type cross over here: defects are kind 3 but stored with type 4, while
        // acceptances are kind 4 with type 3. Deriving one number from the other would show
        // acceptances among the defects.
        QTest::newRow("defects") << int(Defect) << 3 << "entry_progress" << "entry_id = 17 AND type = 4" << 2;
        QTest::newRow("acceptances") << int(Acceptance) << 4 << "entry_progress" << "entry_id = 17 AND type = 3" << 4;
        QTest::newRow("photos 1") << int(Photo1) << 5 << "entry_photo" << "entry_id = 17 AND type = 1" << 0;
        QTest::newRow("photos 2") << int(Photo2) << 6 << "entry_photo" << "entry_id = 17 AND type = 2" << 0;
        QTest::newRow("photos 3") << int(Photo3) << 7 << "entry_photo" << "entry_id = 17 AND type = 3" << 0;
        // The kinds of the photo categories are not consecutive: types 1 to 3 have kinds 5 to 7,
        // types 4 and 5 have kinds 25 and 26. Computing the kind as type plus 4 would give 8 here,
        // which is the kind of the directives.
        QTest::newRow("photos 4") << int(Photo4) << 25 << "entry_photo" << "entry_id = 17 AND type = 4" << 0;
        QTest::newRow("photos 5") << int(Photo5) << 26 << "entry_photo" << "entry_id = 17 AND type = 5" << 0;
        // Directives and auxiliary services share the table entry_task, so only the type in the
        // filter keeps them apart.
        QTest::newRow("directives") << int(Directive) << 8 << "entry_task" << "entry_id = 17 AND type = 1" << 6;
        QTest::newRow("auxiliary services") << int(AuxiliaryService) << 9 << "entry_task" << "entry_id = 17 AND type = 2" << 5;
        QTest::newRow("telephone notes") << int(TelephoneNotice) << 20 << "entry_telephone_notice" << "entry_id = 17" << 9;
        QTest::newRow("concerns") << int(Concern) << 21 << "entry_concern" << "entry_id = 17" << 10;
        QTest::newRow("measures") << int(Measure) << 10 << "entry_constructionmeasure" << "entry_id = 17" << 0;
        QTest::newRow("materials") << int(Material) << 11 << "entry_constructionmaterial" << "entry_id = 17" << 0;
        QTest::newRow("deliveries") << int(Delivery) << 12 << "entry_scheduleddelivery" << "entry_id = 17" << 0;
        QTest::newRow("equipment") << int(Equipment) << 24 << "entry_equipment" << "entry_id = 17" << 0;
    }
    void categories()
    {
        QFETCH(int, getter);
        QFETCH(int, kind);
        QFETCH(QString, table);
        QFETCH(QString, filter);
        QFETCH(int, category);
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = diary.open();
        // No report 17 is stored in this diary. The models depend on the id alone, which goes into
        // the filter text.
        KAVSqlTableModel *model = Getters[getter](doc, 17);
        QVERIFY(model);
        QCOMPARE(model->tableKind(), kind);
        QCOMPARE(model->objectName(), KAVSqlTableModel::kindName(kind));
        QCOMPARE(model->tableName(), table);
        QCOMPARE(model->filter(), filter);
        QCOMPARE(model->category(), category);
        // With manual submit, edits stay in the model until they are submitted. Another strategy
        // would write them to the file on its own, at a change of field or row.
        QCOMPARE(model->editStrategy(), QSqlTableModel::OnManualSubmit);
        QCOMPARE(model->parent(), doc);
        QCOMPARE(model->database().connectionName(), QString("OVXDOC"));
        QVERIFY(model->idFromGenerator());
        // The first request creates all twenty models of the report, later ones return them.
        QCOMPARE(tableModels(doc).size(), 20);
        // Asks for the same report through all the getters. The count that stays at 20 shows that
        // none of them adds a second model, and the pointer comparison after it shows that the
        // first model was not replaced by a new one.
        for (const Getter g : Getters)
            g(doc, 17);
        QCOMPARE(tableModels(doc).size(), 20);
        QCOMPARE(Getters[getter](doc, 17), model);
    }

    // Column titles, kinds and lookup codes that differ between the categories.
    void columns_data()
    {
        // A title equal to the field name means that no header was set, because Qt's SQL models
        // fall back to the field name. Kind 0 and lookup 0 are what such an untouched column
        // reports.
        QTest::addColumn<int>("getter");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("lookup");
        QTest::newRow("attendee person") << int(Attendee) << "company_id" << "Anwesende Person" << 2 << 1;
        QTest::newRow("workforce count") << int(Workforce) << "person_count" << "\u03a3" << 2 << 0;
        QTest::newRow("workforce hours") << int(Workforce) << "man_hours" << "Mannstunden" << 6 << 0;
        QTest::newRow("breaks in minutes") << int(TimeRecording) << "breaks" << "Pausen" << 2 << 8;
        QTest::newRow("time from") << int(TimeRecording) << "time_from" << "von" << 15 << 0;
        QTest::newRow("delay date") << int(Delay) << "date" << "Aufarbeitung" << 14 << 0;
        QTest::newRow("obstruction date") << int(Obstruction) << "date" << "Beseitigung" << 14 << 0;
        // The lookup of company_id depends on the category and not on the field: 11 for defects, 2
        // for acceptances, 10 for the second photo category, 3 for directives and 5 for telephone
        // notes.
        QTest::newRow("defect company") << int(Defect) << "company_id" << "Firma" << 2 << 11;
        QTest::newRow("defect room") << int(Defect) << "roombook_number" << "Raumbuch-Nr." << 10 << 0;
        QTest::newRow("defect photos count") << int(Defect) << "image_cnt" << "Bilder" << 2 << 0;
        // Title and kind are set independently: this column has kind 10 but keeps its field name
        // as header.
        QTest::newRow("delay room untitled") << int(Delay) << "roomname" << "roomname" << 10 << 0;
        // Delays, obstructions and acceptances all live in entry_progress, yet date has kind 14 in
        // the first two and stays untouched here. The set-up therefore has to go by category, not
        // by table.
        QTest::newRow("acceptance date untouched") << int(Acceptance) << "date" << "date" << 0 << 0;
        QTest::newRow("acceptance company") << int(Acceptance) << "company_id" << "Firma" << 2 << 2;
        QTest::newRow("photo position") << int(Photo1) << "pos" << "Position" << 2 << 0;
        QTest::newRow("photo company") << int(Photo3) << "company_id" << "Firma" << 2 << 2;
        QTest::newRow("defect photo company") << int(Photo2) << "company_id" << "Firma" << 2 << 10;
        // Of the photo categories tested here, the second gets a title and a lookup for
        // relation_id, while the first leaves the same column alone.
        QTest::newRow("defect photo relation") << int(Photo2) << "relation_id" << "Mängelbeschreibung" << 2 << 9;
        QTest::newRow("photo relation untouched") << int(Photo1) << "relation_id" << "relation_id" << 0 << 0;
        QTest::newRow("directive company") << int(Directive) << "company_id" << "Firma" << 2 << 3;
        QTest::newRow("telephone company") << int(TelephoneNotice) << "company_id" << "Firma" << 2 << 5;
        QTest::newRow("telephone time") << int(TelephoneNotice) << "time" << "Uhrzeit" << 15 << 0;
        QTest::newRow("measure note") << int(Measure) << "kks" << "Notiz" << 10 << 7;
        QTest::newRow("material temperature") << int(Material) << "material_temperature" << "°C" << 2 << 0;
        QTest::newRow("delivery received by") << int(Delivery) << "company_id" << "Eingegangen bei" << 2 << 5;
        QTest::newRow("equipment downtime") << int(Equipment) << "downtime" << "Stillstand" << 2 << 0;
        QTest::newRow("pos untitled") << int(Equipment) << "pos" << "pos" << 0 << 0;
    }
    void columns()
    {
        QFETCH(int, getter);
        QFETCH(QString, field);
        QFETCH(QString, title);
        QFETCH(int, kind);
        QFETCH(int, lookup);
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = diary.open();
        // Report 1 has no rows, which does not matter: fields, titles, kinds and lookups belong to
        // the columns and exist for an empty result as well.
        KAVSqlTableModel *model = Getters[getter](doc, 1);
        const int column = model->fieldIndex(field);
        // Stops at a misspelt or missing field, for which fieldIndex returns -1, before that index
        // is used for the kind and the lookup.
        QVERIFY(column >= 0);
        QCOMPARE(header(model, field), title);
        QCOMPARE(model->columnKind(column), kind);
        QCOMPARE(model->columnLookup(column), lookup);
    }

    // The rows are inserted with ids, positions, types and reports mixed, so that neither
    // insertion order nor id order gives the right answer by chance.
    void defectsOfOneReportSortedByPos()
    {
        ovxtest::DiaryFixture diary;
        struct Row { int id, entry, type, pos; };
        for (const Row &r : {Row{1, 17, 4, 3}, Row{2, 17, 3, 1}, Row{3, 17, 4, 1}, Row{4, 18, 4, 2},
                             Row{5, 17, 1, 2}, Row{6, 17, 4, 2}, Row{7, 17, 2, 4}})
            diary.insert("entry_progress", {{"id", r.id}, {"entry_id", r.entry}, {"type", r.type}, {"pos", r.pos}});
        KAVDocument *doc = diary.open();
        // Reads the ids row by row in the order of the model, so the comparisons below check the
        // filter and the sorting at once.
        const auto ids = [](KAVSqlTableModel *model) {
            QList<int> result;
            for (int row = 0; row < model->rowCount(); ++row)
                result << model->valueAt(row, "id").toInt();
            return result;
        };
        // Report 17 has three rows of type 4: id 1 at position 3, id 3 at position 1 and id 6 at
        // position 2. Sorted by pos this gives 3, 6, 1. Id 4 has the same type but belongs to
        // report 18.
        QCOMPARE(ids(doc->models().modelEntryDfcy(17)), QList<int>({3, 6, 1}));
        QCOMPARE(ids(doc->models().modelEntryAcceptance(17)), QList<int>({2}));
        QCOMPARE(ids(doc->models().modelEntryDelay(17)), QList<int>({5}));
        QCOMPARE(ids(doc->models().modelEntryObstruction(17)), QList<int>({7}));
        QCOMPARE(ids(doc->models().modelEntryDfcy(18)), QList<int>({4}));
    }

    // Two reports have disjoint models; an edit in one does not reach the other.
    void reportsHaveTheirOwnModels()
    {
        ovxtest::DiaryFixture diary;
        diary.insert("entry_workforce", {{"entry_id", 1}, {"comment", "eins"}, {"pos", 1}});
        diary.insert("entry_workforce", {{"entry_id", 2}, {"comment", "zwei"}, {"pos", 1}});
        KAVDocument *doc = diary.open();
        // Asking for a single photo model already creates the twenty models of report 1.
        // ensureEntryModels() does the same for report 2 without returning one, which makes 40 in
        // all.
        doc->models().modelEntryPhoto3(1);
        doc->models().ensureEntryModels(2);
        QCOMPARE(tableModels(doc).size(), 40);
        KAVSqlTableModel *first = doc->models().modelEntryWorkforce(1);
        KAVSqlTableModel *second = doc->models().modelEntryWorkforce(2);
        QVERIFY(first != second);
        // The edit is not submitted, so it exists only inside the first model. The second must
        // neither show it nor count it as a pending change of its own.
        QVERIFY(first->setValueAt(0, "comment", "geändert"));
        QCOMPARE(second->valueAt(0, "comment").toString(), QString("zwei"));
        QVERIFY(!second->isDirty());
    }

    // A report id without a report row gives empty models; their rows still get ids.
    void unknownReport()
    {
        ovxtest::DiaryFixture diary;
        // The counter holds the last id handed out for a table, so 41 makes 42 the id of the next
        // row in entry_task.
        diary.insert("id_generator", {{"id_table", "entry_task"}, {"id_counter", 41}});
        KAVDocument *doc = diary.open();
        KAVSqlTableModel *directives = doc->models().modelEntryDirective(999);
        QCOMPARE(directives->rowCount(), 0);
        // appendRow() returns the index of the new row, which is 0 in an empty model. The caller
        // has to supply entry_id and type itself so that the row matches the model's filter.
        const int row = directives->appendRow({{"entry_id", 999}, {"type", 1}, {"description", "d"}, {"pos", 1}});
        QCOMPARE(row, 0);
        // The id is compared only after the submit, when the row is in the file under its final
        // number.
        QVERIFY(directives->submitAllFetched());
        QCOMPARE(directives->valueAt(0, "id").toInt(), 42);
        // The new directive sits in the same table but has type 1, and this model filters on type
        // 2, so it stays empty.
        QCOMPARE(doc->models().modelEntryAuxiliaryservice(999)->rowCount(), 0);
    }

    // Rows written straight into a category table: ids drawn or given, values converted as the
    // model stores them; a failing row writes nothing and the next one of the same columns
    // still goes in, in this transaction and the next, and outside any.
    void rowsWrittenStraight()
    {
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = diary.open();
        const int kind = KAVSqlTableModel::KindEquipment;
        // Varies only the equipment and the start time. The set of columns stays the same, so a
        // good row that follows a failing one goes through an insert of exactly the same shape.
        const auto row = [](const QVariant &equipment, const QTime &from) {
            return QHash<QString, QVariant>{{"entry_id", 7}, {"equipment", equipment}, {"operating_zone", "Nord"},
                                            {"entry_time", from}, {"downtime_reasons", ""}, {"comment", ""},
                                            {"pos", 1}};
        };
        QVERIFY(doc->transactions().begin());
        QCOMPARE(doc->models().insertEntryRow(kind, row("Kran", QTime(7, 30))), 1);
        // A null string differs from an empty one: the empty texts in the other columns are
        // accepted, while a null equipment makes the row fail and returns 0 instead of an id.
        QCOMPARE(doc->models().insertEntryRow(kind, row(QVariant(QVariant::String), QTime(8, 0))), 0);
        QCOMPARE(doc->models().insertEntryRow(kind, {{"entry_id", 7}, {"no_such_column", 1}}), 0);
        // An id passed as third argument is used as it is and returned, and must not push the
        // generator on to 41.
        QCOMPARE(doc->models().insertEntryRow(kind, row("Bagger", QTime(9, 0)), 40), 40);
        QVERIFY(doc->transactions().end());
        QVERIFY(doc->transactions().begin());
        // Id 1 went to the first row. The expected 4 fits two failing rows that used up 2 and 3,
        // and a given id of 40 that left the counter alone. Gaps in the ids are therefore normal.
        QCOMPARE(doc->models().insertEntryRow(kind, row("Walze", QTime(10, 0))), 4);
        QVERIFY(doc->transactions().rollback());
        // The rollback also took back the step of the counter, so 4 is handed out again, this time
        // outside any transaction.
        QCOMPARE(doc->models().insertEntryRow(kind, row("Walze", QTime(10, 15))), 4);
        // Times are stored as text with milliseconds. The start 10:15 for id 4 shows that the row
        // in the file is the one from after the rollback and not the discarded one from 10:00.
        QCOMPARE(ovxtest::columnValues(diary.db(), "SELECT id || ' ' || equipment || ' ' || entry_time FROM "
                                                   "entry_equipment ORDER BY id"),
                 (QStringList{"1 Kran 07:30:00.000", "4 Walze 10:15:00.000", "40 Bagger 09:00:00.000"}));
        // Looks the row up by its id, so its position in the model does not matter. The edit role
        // gives the value itself, and the stored text 09:00:00.000 must convert back to the time
        // that was written.
        QCOMPARE(doc->models().modelEntryEquipment(7)->valueById(40, "entry_time", Qt::EditRole).toTime(), QTime(9, 0));
    }

    // Report and company rows written straight store what their models store: a report appended
    // through the model and one written straight with the same values hold the same in the
    // file, column by column; an update changes the named fields only; a missing row, an
    // unknown column or a table without a model changes nothing.
    void masterRowsWrittenStraight()
    {
        ovxtest::DiaryFixture diary;
        diary.insert("kav", {{"id", 1}, {"name", "Haus"}, {"entrycounter", 0}});
        KAVDocument *doc = diary.open();
        QVERIFY(doc);
        doc->models().setupMasterModels();
        // Mixes dates, times, booleans, numbers, empty texts and one null text, because each of
        // these could be converted differently on the two ways into the file.
        const QHash<QString, QVariant> report{
            {"locked", 0}, {"number", "007"}, {"inspection_date", QDate(2016, 5, 4)},
            {"inspection_time_from", QTime(7, 30)}, {"inspection_time_to", QTime(16, 0)}, {"env_time", QTime(8, 0)},
            {"env_weather1", "sonnig"}, {"env_weather2", ""}, {"env_weather3", ""}, {"env_temperature", "20"},
            {"env_humidity", ""}, {"progress", "<p>Decke</p>"}, {"deficiencies", ""}, {"tests", QVariant(QVariant::String)},
            {"construction_material_sample", false}, {"print_notice", true}, {"print_telephone_notice", true},
            {"progress_audio_id", 0}, {"user_id", "AB"}, {"creation_date", QDateTime(QDate(2016, 5, 1), QTime(7, 0))},
            {"exported_by_app", 0}, {"import_version", QDateTime(QDate(2016, 5, 4), QTime(10, 22, 33))}};
        KAVAllEntryTableModel *reports = doc->models().modelEntryAll();
        QVERIFY(reports->appendRow(report) >= 0);
        QVERIFY(reports->submitAllFetched());
        // The appended report is the only one so far, so it is found in row 0.
        const int modelId = reports->valueAt(0, "id", Qt::EditRole).toInt();
        QVERIFY(doc->transactions().begin());
        // Takes the very same values as the model did. A failed insert returns 0, which the
        // comparison with modelId below would catch as well.
        const int straightId = doc->models().insertTableRow(KAVSqlTableModel::KindEntryAll, report);
        QVERIFY(doc->transactions().end());
        QVERIFY(straightId > modelId);
        // Describes a stored report as one text per column, such as number=text:'007'. typeof()
        // tells an integer 0 from a text '0', and quote() tells NULL from an empty text,
        // differences that a plain read through QVariant can hide.
        const auto stored = [&](int id) {
            QStringList values;
            QSqlQuery query(doc->connection());
            const QSqlRecord columns = doc->connection().record("entry");
            for (int c = 0; c < columns.count(); ++c) {
                // The id is left out because it is the one column in which the two reports must
                // differ.
                if (columns.fieldName(c) == "id")
                    continue;
                const QString field = columns.fieldName(c);
                if (!query.exec(QString("SELECT typeof(%1) || ':' || quote(%1) FROM entry WHERE id = %2").arg(field).arg(id))
                    || !query.next())
                    return QStringList{"unread"};
                values << field + "=" + query.value(0).toString();
            }
            return values;
        };
        QCOMPARE(stored(straightId), stored(modelId));

        QVERIFY(doc->models().updateTableRow(KAVSqlTableModel::KindEntryAll, straightId,
                                             {{"number", "008"}, {"inspection_time_from", QTime(9, 0)}}));
        // In SQL an UPDATE that matches no row is not an error, so updateTableRow() has to notice
        // the missing report itself, return false and leave a text in lastRowError().
        QVERIFY(!doc->models().updateTableRow(KAVSqlTableModel::KindEntryAll, 9999, {{"number", "009"}}));
        QVERIFY(!doc->models().lastRowError().text().isEmpty());
        QVERIFY(!doc->models().updateTableRow(KAVSqlTableModel::KindEntryAll, straightId, {{"no_such_column", 1}}));
        // The expected state starts from the report written through the model, which the update
        // did not touch. Only the two named fields are replaced, so a change to any further column
        // of the updated report shows up as a difference.
        QStringList expected = stored(modelId);
        expected.replaceInStrings("number=text:'007'", "number=text:'008'");
        expected.replaceInStrings("inspection_time_from=text:'07:30:00.000'", "inspection_time_from=text:'09:00:00.000'");
        QCOMPARE(stored(straightId), expected);
        // A table model shows the result of its last select, so it is read again before the report
        // that was written past it is looked up.
        reports->select();
        QCOMPARE(reports->valueById(straightId, "inspection_time_from", Qt::EditRole).toTime(), QTime(9, 0));

        // With a given id, here 55, the return value is that id, as with insertEntryRow().
        QCOMPARE(doc->models().insertTableRow(KAVSqlTableModel::KindCompany2,
                                              {{"category", 2}, {"type", ""}, {"firstname", ""}, {"lastname", ""}, {"company", "Maier"},
                                               {"street", ""}, {"plz", ""}, {"city", ""}, {"telephone", ""},
                                               {"telefax", ""}, {"mobile", ""}, {"email", ""}, {"pos", 1}},
                                              55),
                 55);
        QCOMPARE(ovxtest::columnValues(doc->connection(), "SELECT category || ' ' || company FROM company WHERE id = 55"),
                 QStringList{"2 Maier"});
        QCOMPARE(doc->models().insertTableRow(KAVSqlTableModel::KindAddresslistItem, {{"id", 1}}), 0);
        QCOMPARE(doc->models().insertTableRow(KAVSqlTableModel::KindEntryAll, {{"no_such_column", 1}}), 0);
    }

    // An older diary without entry_photo.company_id: no company set-up, the models still work.
    void photosWithoutCompanyColumn()
    {
        ovxtest::DiaryFixture diary;
        // The table is replaced before the document is opened, so the models meet the older set of
        // columns from the start.
        QVERIFY(diary.exec("DROP TABLE entry_photo"));
        QVERIFY(diary.exec("CREATE TABLE entry_photo (id INTEGER NOT NULL PRIMARY KEY, entry_id INTEGER NOT NULL, "
                           "pos INTEGER NOT NULL, type INTEGER NOT NULL, photo_image_id INTEGER, caption TEXT NOT NULL, "
                           "comment TEXT NOT NULL, date DATE NOT NULL, relation_id INTEGER)"));
        diary.insert("entry_photo", {{"entry_id", 3}, {"type", 2}, {"pos", 1}, {"caption", "Riss"}});
        KAVDocument *doc = diary.open();
        for (const int g : {int(Photo1), int(Photo2), int(Photo5)}) {
            KAVSqlTableModel *photos = Getters[g](doc, 3);
            // fieldIndex() returns -1 for the missing company_id. Finding -1 here would mean that
            // a kind or a lookup had been set without checking that the column exists.
            QVERIFY(!photos->columnKinds().contains(-1));
            QVERIFY(!photos->columnLookups().contains(-1));
            // Goes through all the columns because a title set with a wrong index could end up on
            // any of them.
            for (int column = 0; column < photos->columnCount(); ++column)
                QVERIFY(photos->headerData(column, Qt::Horizontal).toString() != "Firma");
        }
        KAVSqlTableModel *defectPhotos = doc->models().modelEntryPhoto2(3);
        const int relation = defectPhotos->fieldIndex("relation_id");
        QCOMPARE(header(defectPhotos, "relation_id"), QString("Mängelbeschreibung"));
        QCOMPARE(defectPhotos->columnKind(relation), 2);
        // With company_id present this column has lookup 9, as columns_data() expects. Without it
        // the lookup stays 0, while the title and kind 2 are still set.
        QCOMPARE(defectPhotos->columnLookup(relation), 0);
        QCOMPARE(defectPhotos->valueAt(0, "caption").toString(), QString("Riss"));
        // The row names neither relation_id nor photo_image_id, which may be null in this table,
        // but must fill the other columns. The caption Riss is row 0, so the new row gets index 1.
        QVERIFY(defectPhotos->appendRow({{"entry_id", 3}, {"type", 2}, {"pos", 2}, {"caption", "b"}, {"comment", ""},
                                         {"date", QDate(2024, 1, 2)}})
                == 1);
        QVERIFY(defectPhotos->submitAllFetched());
        QCOMPARE(defectPhotos->rowCount(), 2);
    }
};

// Most of these tests depend on the event loop: an edit only schedules the new date list, and
// reportDatesChanged comes once events are processed. Every check of the signal count after an
// edit therefore has to state whether events have run.
class TestAllEntryModel : public QObject
{
    Q_OBJECT
private:
    // Builds a separate model on the table entry instead of taking the document's own. The table
    // has to be set before select(), and manual submit keeps the edits of the tests out of the
    // file. The document is the parent and deletes the model.
    static KAVAllEntryTableModel *reportsModel(KAVDocument *doc)
    {
        auto *model = new KAVAllEntryTableModel(KAVSqlTableModel::KindEntryAll, doc, doc->connection());
        model->setEditStrategy(QSqlTableModel::OnManualSubmit);
        model->setTable("entry");
        model->select();
        return model;
    }

private slots:
    // QSignalSpy stores signal arguments by their meta type. Without this registration it could
    // not record the date list that the tests read back.
    void initTestCase() { qRegisterMetaType<QList<QDate>>(); }

    void dateList_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QList<QDate>>("expected");
        QTest::newRow("no reports") << QStringList() << QList<QDate>();
        // The five stored dates contain three different ones. The list keeps the order of first
        // occurrence, 2 May, 30 April, 1 May, and is not sorted.
        QTest::newRow("first occurrence order")
            << QStringList({"2024-05-02", "2024-04-30", "2024-05-02", "2024-05-01", "2024-04-30"})
            << QList<QDate>({QDate(2024, 5, 2), QDate(2024, 4, 30), QDate(2024, 5, 1)});
        // An empty text, a month 13 and plain words give no valid date and are dropped, which
        // leaves 31 January alone.
        QTest::newRow("empty and invalid dates")
            << QStringList({"", "2024-13-01", "kein Datum", "2024-01-31"}) << QList<QDate>({QDate(2024, 1, 31)});
    }
    void dateList()
    {
        QFETCH(QStringList, stored);
        QFETCH(QList<QDate>, expected);
        ovxtest::DiaryFixture diary;
        // The dates are inserted as raw text, past the model, because a QDate could not carry the
        // invalid ones.
        for (const QString &date : stored)
            diary.insert("entry", {{"number", "001"}, {"inspection_date", date}});
        KAVDocument *doc = diary.open();
        KAVAllEntryTableModel *reports = reportsModel(doc);
        // The spy is attached after the first select, so only signals caused by the test itself
        // are counted.
        QSignalSpy spy(reports, &KAVAllEntryTableModel::reportDatesChanged);
        // A direct call sends the signal at once, with no events processed in between, unlike the
        // scheduled updates tested further down.
        reports->updateDates();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().value<QList<QDate>>(), expected);
        // The dates are the same as before, yet a second signal is expected: updateDates() does
        // not compare with the list it sent last.
        reports->updateDates();
        QCOMPARE(spy.count(), 2);
    }

    // While held, date changes send nothing; the release sends one update with the new list.
    void heldUpdatesComeOnceAtRelease()
    {
        ovxtest::DiaryFixture diary;
        diary.insert("entry", {{"number", "001"}, {"inspection_date", "2024-05-02"}});
        diary.insert("entry", {{"number", "002"}, {"inspection_date", "2024-05-03"}});
        KAVDocument *doc = diary.open();
        KAVAllEntryTableModel *reports = reportsModel(doc);
        QSignalSpy spy(reports, &KAVAllEntryTableModel::reportDatesChanged);
        reports->holdDateUpdates(true);
        QVERIFY(reports->setValueAt(0, "inspection_date", "2024-06-01"));
        QVERIFY(reports->setValueAt(1, "inspection_date", "2024-06-01"));
        // Gives a wrongly scheduled update the chance to run. Without this the count of 0 would
        // prove nothing, since updates arrive only through the event loop.
        QCoreApplication::processEvents();
        QCOMPARE(spy.count(), 0);
        reports->holdDateUpdates(false);
        QCoreApplication::processEvents();
        QCOMPARE(spy.count(), 1);
        // Both reports now have 1 June, so the list has a single entry. The edits were never
        // submitted, which shows that the list comes from the model's current values and not from
        // the file.
        QCOMPARE(spy.last().first().value<QList<QDate>>(), QList<QDate>({QDate(2024, 6, 1)}));
        // Nothing changed while held: the release sends nothing.
        reports->holdDateUpdates(true);
        // The first release must have cleared the note of a pending change. If it were still set,
        // this second pair would send the list again and the count would be 2.
        reports->holdDateUpdates(false);
        QCoreApplication::processEvents();
        QCOMPARE(spy.count(), 1);
    }

    // Only a change that spans the inspection date schedules an update, one per change.
    void changesScheduleUpdates()
    {
        ovxtest::DiaryFixture diary;
        diary.insert("entry", {{"number", "001"}, {"inspection_date", "2024-05-02"}});
        diary.insert("entry", {{"number", "002"}, {"inspection_date", "2024-05-03"}});
        KAVDocument *doc = diary.open();
        KAVAllEntryTableModel *reports = reportsModel(doc);
        QSignalSpy spy(reports, &KAVAllEntryTableModel::reportDatesChanged);

        // The change covers only the column number, so the date list cannot be affected and
        // nothing is scheduled.
        QVERIFY(reports->setValueAt(0, "number", "003"));
        QCoreApplication::processEvents();
        QCOMPARE(spy.count(), 0);

        QVERIFY(reports->setValueAt(1, "inspection_date", "2024-05-02"));
        // Still 0 right after the edit, because the update waits for the event loop.
        QCOMPARE(spy.count(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.last().first().value<QList<QDate>>(), QList<QDate>({QDate(2024, 5, 2)}));

        // Two edits before the events run still give two signals, from 1 to 3. Updates are merged
        // only while they are held.
        QVERIFY(reports->setValueAt(0, "inspection_date", "2024-06-01"));
        QVERIFY(reports->setValueAt(1, "inspection_date", "2024-06-02"));
        QCoreApplication::processEvents();
        QCOMPARE(spy.count(), 3);

        // Sends the signal by hand without changing a value. The range covers all the columns and
        // thus the date, and the two rows count as one change, so the count goes from 3 to 4.
        emit reports->dataChanged(reports->index(0, 0), reports->index(1, reports->columnCount() - 1));
        QCoreApplication::processEvents();
        QCOMPARE(spy.count(), 4);
        const int date = reports->fieldIndex("inspection_date");
        // This range starts just to the right of the date column and must schedule nothing. It
        // needs at least two columns after inspection_date in the table, or the indexes would be
        // invalid.
        emit reports->dataChanged(reports->index(0, date + 1), reports->index(1, date + 2));
        QCoreApplication::processEvents();
        QCOMPARE(spy.count(), 4);
    }
};

// Both classes are declared in a .cpp file with Q_OBJECT, so the moc output has to be included
// after their definitions. Without it their meta objects would be missing at link time.
OVX_TEST_CLASS(TestEntryModels)
OVX_TEST_CLASS(TestAllEntryModel)
#include "tst_entrymodels.moc"
