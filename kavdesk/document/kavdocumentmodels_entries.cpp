// The twenty category models of a report: created together on the first request for the
// report, filtered to its rows, sorted by pos, and kept until the document releases them.
#include "kavdocumentmodels.h"

#include "ovxsqlerror.h"

#include "kavdocument.h"
#include "kavtableids.h"
#include "kavdocumenttransactions.h"
#include "kavreportnumbers.h"
#include "kavallentrytablemodel.h"

#include "kavcolumns.h"
#include "kavsqltablemodel.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <memory>

namespace {
using namespace KavColumns;

// Several rows name the same table and differ only in type, so type alone parts delays (1) from
// defects (4) in entry_progress. Rows are reached by index from createEntryModel and by tableKind
// from categoryRowLayout, so the order must follow the enumeration and a tableKind may appear once
// only. A new category also needs its case in setupColumns.
struct CategorySpec {
    int tableKind;
    const char *table;
    // Because 0 switches the type condition off in createEntryModel, a category cannot be filtered
    // for rows whose stored type is 0.
    int type;     // value of column type, 0 for the untyped tables
    // With 0 createEntryModel leaves setCategory uncalled. Several rows carry 0, so this number
    // does not identify a row.
    int category; // category number of the model
};

// In the order of KAVDocumentModels::EntryCategory.
const CategorySpec Categories[] = {
    {KAVSqlTableModel::KindAttendees, "entry_attendee", 0, 7},
    {KAVSqlTableModel::KindWorkforce, "entry_workforce", 0, 8},
    {KAVSqlTableModel::KindTimeRecording, "entry_time_recording", 0, 0},
    {KAVSqlTableModel::KindDelays, "entry_progress", 1, 3},
    {KAVSqlTableModel::KindObstructions, "entry_progress", 2, 1},
    {KAVSqlTableModel::KindDefects, "entry_progress", 4, 2},
    {KAVSqlTableModel::KindAcceptances, "entry_progress", 3, 4},
    {KAVSqlTableModel::KindPhotosProgress, "entry_photo", 1, 0},
    {KAVSqlTableModel::KindPhotosDefects, "entry_photo", 2, 0},
    {KAVSqlTableModel::KindPhotosObstructions, "entry_photo", 3, 0},
    {KAVSqlTableModel::KindPhotosMeasures, "entry_photo", 4, 0},
    {KAVSqlTableModel::KindPhotosMaterials, "entry_photo", 5, 0},
    {KAVSqlTableModel::KindDirectives, "entry_task", 1, 6},
    {KAVSqlTableModel::KindAuxiliaryServices, "entry_task", 2, 5},
    {KAVSqlTableModel::KindTelephoneNotices, "entry_telephone_notice", 0, 9},
    {KAVSqlTableModel::KindConcerns, "entry_concern", 0, 10},
    {KAVSqlTableModel::KindConstructionMeasures, "entry_constructionmeasure", 0, 0},
    {KAVSqlTableModel::KindConstructionMaterials, "entry_constructionmaterial", 0, 0},
    {KAVSqlTableModel::KindScheduledDeliveries, "entry_scheduleddelivery", 0, 0},
    {KAVSqlTableModel::KindEquipment, "entry_equipment", 0, 0},
};

// QT_TRANSLATE_NOOP leaves the literal as it is and only marks it for the translation tools in the
// context KAVDocument. The German text is therefore the key of its translations, and changing it
// here detaches them.
const ColumnSpec AttendeeColumns[] = {
    {"id", nullptr, Int, 0},
    {"entry_id", nullptr, Int, 0},
    {"company_id", QT_TRANSLATE_NOOP("KAVDocument", "Anwesende Person"), Int, 1},
    {"comment", QT_TRANSLATE_NOOP("KAVDocument", "Kommentar"), Text, 0},
};

// The kinds given in these tables matter beyond display: categoryRowLayout builds its model
// through setupColumns, so insertTableRow and updateTableRow convert their values by the same
// kinds, here Int for person_count and Double for man_hours.
const ColumnSpec WorkforceColumns[] = {
    {"id", nullptr, Int, 0},
    {"entry_id", nullptr, Int, 0},
    {"company_id", QT_TRANSLATE_NOOP("KAVDocument", "Firma"), Int, 2},
    {"comment", QT_TRANSLATE_NOOP("KAVDocument", "Tagewerk"), Text, 0},
    {"person_count", Sigma, Int, 0},
    {"person_type", QT_TRANSLATE_NOOP("KAVDocument", "Personen"), Text, 0},
    {"man_hours", QT_TRANSLATE_NOOP("KAVDocument", "Mannstunden"), Double, 0},
};

// hours is a Double, while breaks is an Int with a lookup of its own. There is no company_id here,
// which is why companyModelsOfEntry passes this category over.
const ColumnSpec TimeRecordingColumns[] = {
    {"id", nullptr, Int, 0},
    {"entry_id", nullptr, Int, 0},
    {"workforce_id", nullptr, Int, 0},
    {"person_count", Sigma, Int, 0},
    {"person_type", QT_TRANSLATE_NOOP("KAVDocument", "Personen"), Text, 0},
    {"time_from", QT_TRANSLATE_NOOP("KAVDocument", "von"), Time, 0},
    {"time_to", QT_TRANSLATE_NOOP("KAVDocument", "bis"), Time, 0},
    {"breaks", QT_TRANSLATE_NOOP("KAVDocument", "Pausen"), Int, 8},
    {"hours", QT_TRANSLATE_NOOP("KAVDocument", "Mannstunden"), Double, 0},
};

// Shared by delays, obstructions, defects and acceptances; the company lookup and the
// date column follow per category.
const ColumnSpec ProgressColumns[] = {
    {"id", nullptr, Int, 0},
    {"entry_id", nullptr, Int, 0},
    {"type", nullptr, Int, 0},
    {"company_id", QT_TRANSLATE_NOOP("KAVDocument", "Firma"), Int, 0},
    {"image_cnt", nullptr, Int, 0},
    {"roomname", nullptr, Text, 0},
    {"roombook_number", nullptr, Text, 0},
    {"description", QT_TRANSLATE_NOOP("KAVDocument", "Beschreibung"), Text, 0},
};

// Applied after ProgressColumns, which names the same three columns without a title. In the other
// order the entries without titles would come last. The kinds stay 0 here because ProgressColumns
// has already stated them.
const ColumnSpec DefectExtraColumns[] = {
    {"roomname", QT_TRANSLATE_NOOP("KAVDocument", "Raumname"), 0, 0},
    {"roombook_number", QT_TRANSLATE_NOOP("KAVDocument", "Raumbuch-Nr."), 0, 0},
    {"image_cnt", QT_TRANSLATE_NOOP("KAVDocument", "Bilder"), 0, 0},
};

// Shared by the five photo categories; company_id and relation_id follow.
const ColumnSpec PhotoColumns[] = {
    {"id", nullptr, Int, 0},
    {"entry_id", nullptr, Int, 0},
    {"pos", QT_TRANSLATE_NOOP("KAVDocument", "Position"), Int, 0},
    {"type", nullptr, Int, 0},
    {"photo_image_id", nullptr, Int, 0},
    {"caption", QT_TRANSLATE_NOOP("KAVDocument", "Titel"), Text, 0},
    {"comment", QT_TRANSLATE_NOOP("KAVDocument", "Kommentar"), Text, 0},
    {"date", QT_TRANSLATE_NOOP("KAVDocument", "Datum"), Date, 0},
};

// Serves directives and auxiliary services alike. The two read the same table and are kept apart
// by the type filter from Categories, 1 and 2, not by their columns.
const ColumnSpec TaskColumns[] = {
    {"id", nullptr, Int, 0},
    {"entry_id", nullptr, Int, 0},
    {"type", nullptr, Int, 0},
    {"description", QT_TRANSLATE_NOOP("KAVDocument", "Beschreibung"), Text, 0},
    {"company_id", QT_TRANSLATE_NOOP("KAVDocument", "Firma"), Int, 3},
};

// company_id uses lookup 5 here, as in DeliveryColumns, and not the 2 of most other company
// columns.
const ColumnSpec TelephoneNoticeColumns[] = {
    {"id", nullptr, Int, 0},
    {"entry_id", nullptr, Int, 0},
    {"description", QT_TRANSLATE_NOOP("KAVDocument", "Beschreibung"), Text, 0},
    {"company_id", QT_TRANSLATE_NOOP("KAVDocument", "Firma"), Int, 5},
    {"time", QT_TRANSLATE_NOOP("KAVDocument", "Uhrzeit"), Time, 0},
};

// Close to TelephoneNoticeColumns, but without a time and with lookup 2 for the company, so the
// two cannot share one table.
const ColumnSpec ConcernColumns[] = {
    {"id", nullptr, Int, 0},
    {"entry_id", nullptr, Int, 0},
    {"description", QT_TRANSLATE_NOOP("KAVDocument", "Beschreibung"), Text, 0},
    {"company_id", QT_TRANSLATE_NOOP("KAVDocument", "Firma"), Int, 2},
};

// location and kks are the only Text columns with a lookup; the other lookups sit on Int columns.
// The names timefrom and timeto have no underscore, unlike time_from and time_to of the time
// recording, and have to stay as the database table spells them.
const ColumnSpec MeasureColumns[] = {
    {"id", nullptr, Int, 0},
    {"entry_id", nullptr, Int, 0},
    {"description", QT_TRANSLATE_NOOP("KAVDocument", "Beschreibung"), Text, 0},
    {"timefrom", QT_TRANSLATE_NOOP("KAVDocument", "Von (Uhrzeit)"), Time, 0},
    {"timeto", QT_TRANSLATE_NOOP("KAVDocument", "Bis (Uhrzeit)"), Time, 0},
    {"location", QT_TRANSLATE_NOOP("KAVDocument", "Ort"), Text, 6},
    {"kks", QT_TRANSLATE_NOOP("KAVDocument", "Notiz"), Text, 7},
    {"company_id", QT_TRANSLATE_NOOP("KAVDocument", "Firma"), Int, 2},
};

// quantity is a Double and material_temperature an Int, although both hold measured numbers.
// Changing a kind here also changes what the row statements store.
const ColumnSpec MaterialColumns[] = {
    {"id", nullptr, Int, 0},
    {"entry_id", nullptr, Int, 0},
    {"company_id", QT_TRANSLATE_NOOP("KAVDocument", "Firma"), Int, 2},
    {"material", QT_TRANSLATE_NOOP("KAVDocument", "Baustoff"), Text, 0},
    {"quantity", QT_TRANSLATE_NOOP("KAVDocument", "Menge"), Double, 0},
    {"unit", QT_TRANSLATE_NOOP("KAVDocument", "Einheit"), Text, 0},
    {"process", QT_TRANSLATE_NOOP("KAVDocument", "Vorgang"), Text, 0},
    {"note", QT_TRANSLATE_NOOP("KAVDocument", "Memo"), Text, 0},
    {"material_temperature", QT_TRANSLATE_NOOP("KAVDocument", "°C"), Int, 0},
    {"conditions", QT_TRANSLATE_NOOP("KAVDocument", "Verarbeitung"), Text, 0},
    {"workflow", QT_TRANSLATE_NOOP("KAVDocument", "Arbeitsablauf"), Text, 0},
    {"document", QT_TRANSLATE_NOOP("KAVDocument", "Dokument"), Text, 0},
};

// deliverynumber and deliveryindex are Text in spite of their names, so they are not to be treated
// as numbers by code that fills them.
const ColumnSpec DeliveryColumns[] = {
    {"id", nullptr, Int, 0},
    {"entry_id", nullptr, Int, 0},
    {"deliverynumber", QT_TRANSLATE_NOOP("KAVDocument", "Nummer"), Text, 0},
    {"deliveryindex", QT_TRANSLATE_NOOP("KAVDocument", "Index"), Text, 0},
    {"deliverydate", QT_TRANSLATE_NOOP("KAVDocument", "Datum"), Date, 0},
    {"company_id", QT_TRANSLATE_NOOP("KAVDocument", "Eingegangen bei"), Int, 5},
    {"comment", QT_TRANSLATE_NOOP("KAVDocument", "Kommentar"), Text, 0},
    {"document", QT_TRANSLATE_NOOP("KAVDocument", "Dokument"), Text, 0},
};

// entry_time and exit_time are of kind Time, whereas operating_time and downtime are Int. The four
// look alike but take different values.
const ColumnSpec EquipmentColumns[] = {
    {"id", nullptr, Int, 0},
    {"entry_id", nullptr, Int, 0},
    {"equipment", QT_TRANSLATE_NOOP("KAVDocument", "Gerät"), Text, 0},
    {"operating_zone", QT_TRANSLATE_NOOP("KAVDocument", "Einsatzbereich"), Text, 0},
    {"company_id", QT_TRANSLATE_NOOP("KAVDocument", "Firma"), Int, 2},
    {"entry_time", QT_TRANSLATE_NOOP("KAVDocument", "Zugang"), Time, 0},
    {"exit_time", QT_TRANSLATE_NOOP("KAVDocument", "Abgang"), Time, 0},
    {"operating_time", QT_TRANSLATE_NOOP("KAVDocument", "Einsatzzeit"), Int, 0},
    {"downtime", QT_TRANSLATE_NOOP("KAVDocument", "Stillstand"), Int, 0},
    {"downtime_reasons", QT_TRANSLATE_NOOP("KAVDocument", "Stillstandsgründe"), Text, 0},
    {"comment", QT_TRANSLATE_NOOP("KAVDocument", "Notiz"), Text, 0},
};

// Applies the shared columns first, then what differs by category, and the company lookup last.
// Expects setTable to have run on the model.
void setupProgressColumns(KAVSqlTableModel *model, int tableKind)
{
    applyColumns(model, ProgressColumns);
    switch (tableKind) {
    case KAVSqlTableModel::KindDelays:
        applyColumn(model, {"date", QT_TRANSLATE_NOOP("KAVDocument", "Aufarbeitung"), Date, 0});
        break;
    case KAVSqlTableModel::KindObstructions:
        applyColumn(model, {"date", QT_TRANSLATE_NOOP("KAVDocument", "Beseitigung"), Date, 0});
        break;
    case KAVSqlTableModel::KindDefects:
        applyColumn(model, {"date", QT_TRANSLATE_NOOP("KAVDocument", "Beseitigung"), Date, 0});
        applyColumns(model, DefectExtraColumns);
        break;
    // Acceptances arrive here: they get the shared columns and the lookup below, but no title for
    // date.
    default:
        break;
    }
    // ProgressColumns gives company_id the lookup 0, so this line must follow it. Defects end up
    // with 11; delays, obstructions and acceptances with 2.
    model->setColumnLookup(QStringLiteral("company_id"), tableKind == KAVSqlTableModel::KindDefects ? 11 : 2);
}

// Adapts to the table it finds: company_id is set up only where the table has that column. This
// needs the field list of the model, so setTable has to come first.
void setupPhotoColumns(KAVSqlTableModel *model, int tableKind)
{
    applyColumns(model, PhotoColumns);
    const bool defectPhotos = tableKind == KAVSqlTableModel::KindPhotosDefects;
    // fieldIndex gives -1 for a column the table lacks. Such a table is accepted, and its photos
    // simply have no company column.
    const bool hasCompany = model->fieldIndex(QStringLiteral("company_id")) >= 0;
    if (hasCompany)
        applyColumn(model, {"company_id", QT_TRANSLATE_NOOP("KAVDocument", "Firma"), Int, defectPhotos ? 10 : 2});
    // For defect photos the lookup of relation_id depends on the company column: with company_id
    // the pair is 10 for the company and 9 for the relation, without it relation_id gets 0. The
    // other photo kinds get 2 for the company and leave relation_id alone.
    if (defectPhotos)
        applyColumn(model, {"relation_id", QT_TRANSLATE_NOOP("KAVDocument", "Mängelbeschreibung"), Int,
                            hasCompany ? 9 : 0});
}

// Picks the column table by kind. Kinds that share a database table also share a case or a helper,
// which then settles their differences.
void setupColumns(KAVSqlTableModel *model, int tableKind)
{
    switch (tableKind) {
    case KAVSqlTableModel::KindAttendees: applyColumns(model, AttendeeColumns); break;
    case KAVSqlTableModel::KindWorkforce: applyColumns(model, WorkforceColumns); break;
    case KAVSqlTableModel::KindTimeRecording: applyColumns(model, TimeRecordingColumns); break;
    case KAVSqlTableModel::KindDelays:
    case KAVSqlTableModel::KindObstructions:
    case KAVSqlTableModel::KindDefects:
    case KAVSqlTableModel::KindAcceptances: setupProgressColumns(model, tableKind); break;
    case KAVSqlTableModel::KindPhotosProgress:
    case KAVSqlTableModel::KindPhotosDefects:
    case KAVSqlTableModel::KindPhotosObstructions:
    case KAVSqlTableModel::KindPhotosMeasures:
    case KAVSqlTableModel::KindPhotosMaterials: setupPhotoColumns(model, tableKind); break;
    case KAVSqlTableModel::KindDirectives:
    case KAVSqlTableModel::KindAuxiliaryServices: applyColumns(model, TaskColumns); break;
    case KAVSqlTableModel::KindTelephoneNotices: applyColumns(model, TelephoneNoticeColumns); break;
    case KAVSqlTableModel::KindConcerns: applyColumns(model, ConcernColumns); break;
    case KAVSqlTableModel::KindConstructionMeasures: applyColumns(model, MeasureColumns); break;
    case KAVSqlTableModel::KindConstructionMaterials: applyColumns(model, MaterialColumns); break;
    case KAVSqlTableModel::KindScheduledDeliveries: applyColumns(model, DeliveryColumns); break;
    case KAVSqlTableModel::KindEquipment: applyColumns(model, EquipmentColumns); break;
    // A kind without a case gets no titles, kinds or lookups and raises no error, so a forgotten
    // case shows only in the finished model.
    default: break;
    }
}
} // namespace

// Tests each category by itself and creates only what is missing, so repeated calls cost twenty
// look-ups and leave existing models, with their pending edits, untouched.
void KAVDocumentModels::ensureEntryModels(int entryId)
{
    for (int category = 0; category < EntryCategoryCount; ++category) {
        if (!m_entryModels[category].contains(entryId))
            m_entryModels[category].insert(entryId, createEntryModel(EntryCategory(category), entryId));
    }
}

// Deletes the models of one report in all categories, which keeps the categories in step as
// entryIdsInUse requires. Pointers handed out for this report are invalid afterwards, and edits
// not yet submitted are lost. A later request builds new models.
void KAVDocumentModels::dropEntryModels(int entryId)
{
    // take gives a null pointer for a report without a model, and deleting null does nothing, so
    // an unknown id is harmless.
    for (auto &models : m_entryModels)
        delete models.take(entryId);
}

// Builds one model without storing it: the caller owns the result, be it ensureEntryModels, which
// puts it into m_entryModels, or categoryRowLayout, which deletes it at once. With read false the
// model knows its table and columns but holds no rows.
KAVSqlTableModel *KAVDocumentModels::createEntryModel(EntryCategory category, int entryId, bool read)
{
    const CategorySpec &spec = Categories[category];
    auto *model = new KAVSqlTableModel(spec.tableKind, &m_document, m_document.connection());
    if (spec.category != 0)
        model->setCategory(spec.category);
    // Edits stay in the model until they are submitted explicitly; moving to another row does not
    // write them.
    model->setEditStrategy(QSqlTableModel::OnManualSubmit);
    // Has to precede the filter, the sort and the columns: setTable resets filter and sort order,
    // and fieldIndex finds nothing before the table's fields are known.
    model->setTable(QString::fromLatin1(spec.table));
    // Numbers, not quoted texts: a text compared with an integer column is converted again for
    // every row of the table.
    QString filter = QStringLiteral("entry_id = %1").arg(entryId);
    // For report 12 the defects get "entry_id = 12 AND type = 4", while the attendees, with type
    // 0, get "entry_id = 12" alone.
    if (spec.type != 0)
        filter += QStringLiteral(" AND type = %1").arg(spec.type);
    model->setFilter(filter);
    // For a table without a pos column fieldIndex gives -1, and the query then has no ORDER BY.
    model->setSort(model->fieldIndex(QStringLiteral("pos")), Qt::AscendingOrder);
    setupColumns(model, spec.tableKind);
    if (read)
        model->select();
    connectIdGenerator(model);
    return model;
}

// Reached from rowLayout for kinds that have no model of their own in this class. A kind missing
// from Categories gives null, which insertTableRow and updateTableRow report as an unknown table.
KAVDocumentModels::TableRowLayout *KAVDocumentModels::categoryRowLayout(int tableKind)
{
    int category = -1;
    for (int c = 0; c < EntryCategoryCount; ++c) {
        if (Categories[c].tableKind == tableKind)
            category = c;
    }
    if (category < 0)
        return nullptr;
    // The category's model, built once without reading rows, tells the table and the kinds.
    std::unique_ptr<KAVSqlTableModel> model(createEntryModel(EntryCategory(category), 0, false));
    // The layout copies names and kinds out of the model, so the model may be deleted on return.
    // Report 0 serves only to complete the filter, which is never run here.
    return rowLayoutOf(tableKind, model.get());
}

// Lets new rows of the model take their id from the document's generator. primeInsert is emitted
// while a row is being inserted, so fillNewId can still change the record before the row is filled
// in further.
void KAVDocumentModels::connectIdGenerator(KAVSqlTableModel *model)
{
    model->setIdFromGenerator(true);
    // With the document as context the connection ends when either the model or the document is
    // destroyed, so the captured model pointer is not used after its deletion.
    QObject::connect(model, &QSqlTableModel::primeInsert, &m_document,
                     [this, model](int, QSqlRecord &record) { m_document.ids().fillNewId(model, record); });
}

// Drops the models of all reports together with the row layouts and the prepared statements. Model
// pointers and layout pointers obtained earlier are invalid afterwards; both are built again on
// the next request.
void KAVDocumentModels::releaseEntryModels()
{
    m_rowLayouts.clear();
    m_document.transactions().statements().clear();
    for (auto &models : m_entryModels) {
        // qDeleteAll deletes the models but leaves their pointers in the container, so the clear
        // that follows is needed to keep entryModel from returning them.
        qDeleteAll(models);
        models.clear();
    }
}

// Asking for one category creates and reads the models of all twenty for this report, so the first
// call for a report is the expensive one.
KAVSqlTableModel *KAVDocumentModels::entryModel(EntryCategory category, int entryId)
{
    ensureEntryModels(entryId);
    return m_entryModels[category].value(entryId);
}

// These accessors differ only in the category passed on. The models stay the property of this
// class: callers must not delete them, and should ask again after dropEntryModels or
// releaseEntryModels instead of keeping the pointer.
KAVSqlTableModel *KAVDocumentModels::modelEntryAttendee(int entryId) { return entryModel(CatAttendee, entryId); }
KAVSqlTableModel *KAVDocumentModels::modelEntryWorkforce(int entryId) { return entryModel(CatWorkforce, entryId); }
KAVSqlTableModel *KAVDocumentModels::modelEntryTimeRecording(int entryId) { return entryModel(CatTimeRecording, entryId); }
KAVSqlTableModel *KAVDocumentModels::modelEntryDelay(int entryId) { return entryModel(CatDelay, entryId); }
KAVSqlTableModel *KAVDocumentModels::modelEntryObstruction(int entryId) { return entryModel(CatObstruction, entryId); }
KAVSqlTableModel *KAVDocumentModels::modelEntryDfcy(int entryId) { return entryModel(CatDefect, entryId); }
KAVSqlTableModel *KAVDocumentModels::modelEntryAcceptance(int entryId) { return entryModel(CatAcceptance, entryId); }
KAVSqlTableModel *KAVDocumentModels::modelEntryPhoto1(int entryId) { return entryModel(CatPhoto1, entryId); }
KAVSqlTableModel *KAVDocumentModels::modelEntryPhoto2(int entryId) { return entryModel(CatPhoto2, entryId); }
KAVSqlTableModel *KAVDocumentModels::modelEntryPhoto3(int entryId) { return entryModel(CatPhoto3, entryId); }
KAVSqlTableModel *KAVDocumentModels::modelEntryPhoto4(int entryId) { return entryModel(CatPhoto4, entryId); }
KAVSqlTableModel *KAVDocumentModels::modelEntryPhoto5(int entryId) { return entryModel(CatPhoto5, entryId); }
KAVSqlTableModel *KAVDocumentModels::modelEntryDirective(int entryId) { return entryModel(CatDirective, entryId); }
KAVSqlTableModel *KAVDocumentModels::modelEntryAuxiliaryservice(int entryId) { return entryModel(CatAuxiliaryService, entryId); }
KAVSqlTableModel *KAVDocumentModels::modelEntryTelephoneNotice(int entryId) { return entryModel(CatTelephoneNotice, entryId); }
KAVSqlTableModel *KAVDocumentModels::modelEntryConcern(int entryId) { return entryModel(CatConcern, entryId); }
KAVSqlTableModel *KAVDocumentModels::modelEntryConstructionmeasure(int entryId) { return entryModel(CatConstructionMeasure, entryId); }
KAVSqlTableModel *KAVDocumentModels::modelEntryConstructionmaterial(int entryId) { return entryModel(CatConstructionMaterial, entryId); }
KAVSqlTableModel *KAVDocumentModels::modelEntryScheduleddelivery(int entryId) { return entryModel(CatScheduledDelivery, entryId); }
KAVSqlTableModel *KAVDocumentModels::modelEntryEquipment(int entryId) { return entryModel(CatEquipment, entryId); }

// Reads the models again in place, so pointers and connections to them stay valid. Edits that have
// not been submitted are discarded, so they have to be written before this call if they are to
// survive.
void KAVDocumentModels::reloadModels(const QList<int> &entryIds)
{
    const auto reload = [](KAVSqlTableModel *model) {
        if (!model)
            return;
        model->revertAll();
        model->select();
    };
    reload(m_modelKav);
    reload(m_modelCompany1);
    reload(m_modelCompany2);
    reload(m_modelEntryAll);
    for (const int entryId : entryIds) {
        // Looks up with value and not through entryModel: a report whose models were not requested
        // gives null, which reload skips, and no models are created for it.
        for (auto &models : m_entryModels)
            reload(models.value(entryId));
    }
}

// Returns the models already present and creates none, so a report that was not requested gives an
// empty list. The result follows the order array, not the order of the enumeration.
QList<KAVSqlTableModel *> KAVDocumentModels::companyModelsOfEntry(int entryId) const
{
    // Nineteen of the twenty categories; time recording is absent since its columns include no
    // company. A photo model is listed even if its table lacks company_id, so callers should check
    // for the column.
    static const EntryCategory order[] = {
        CatAttendee,         CatWorkforce,        CatDelay,           CatObstruction,        CatDefect,
        CatAcceptance,       CatPhoto1,           CatPhoto2,          CatPhoto3,             CatPhoto4,
        CatPhoto5,           CatDirective,        CatAuxiliaryService, CatConstructionMeasure,
        CatConstructionMaterial, CatScheduledDelivery, CatTelephoneNotice, CatConcern,        CatEquipment,
    };
    QList<KAVSqlTableModel *> models;
    for (const EntryCategory category : order) {
        if (KAVSqlTableModel *model = m_entryModels[category].value(entryId))
            models << model;
    }
    return models;
}

QList<int> KAVDocumentModels::entryIdsInUse() const
{
    // One category is enough, because ensureEntryModels, dropEntryModels and releaseEntryModels
    // treat all categories of a report alike. Code that filled or emptied a single category would
    // make this answer wrong.
    return m_entryModels[0].keys();
}
