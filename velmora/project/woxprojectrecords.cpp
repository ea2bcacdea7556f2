// Appends of every record kind with the program's defaults, and the lookups and removals of a
// defect's markers. Nothing here submits: the rows reach the working copy when the caller or a
// later save submits the model.
#include "woxprojectrecords.h"

#include "ovxstorednumber.h"
#include "woxkeys.h"
#include "woxproject.h"
#include "woxprojectmodels.h"
#include "woxprojecttransactions.h"

#include "ovxcompanyrows.h"
#include "woxmarkerlabel.h"
#include "woxsqltablemodel.h"

#include <QColor>
#include <QSettings>
#include <QSqlError>

#include <algorithm>

namespace {
// Builds new rows for the project's table models from column maps and finds, counts, removes or
// rewrites the rows that belong to one defect. An append gives back the row of the new record, or
// -1 when there is no model or the append fails. Lookups fetch all rows before they scan, because
// a model may hold only part of its table until then. Adding companies in bulk takes another path:
// it inserts on the connection inside a transaction and then has the model read again. Connection,
// models and transactions all come from the project.
const QString IdField = QStringLiteral("id");
const QString DefectIdField = QStringLiteral("defect_id");
const QString PosField = QStringLiteral("pos");

// Zero stands for no reference and becomes a typed NULL: an image_id of 0 is stored as NULL, while
// 7 and -1 pass unchanged.
QVariant nullIfZero(int value)
{
    return value == 0 ? QVariant(QVariant::Int) : QVariant(value);
}

// An invalid date becomes a NULL of type Date, so the column says that no date is set.
QVariant dateOrNull(const QDate &date)
{
    return date.isValid() ? QVariant(date) : QVariant(QVariant::Date);
}

// The position after the rows the model holds, all fetched.
int nextRowPos(WOXSqlTableModel *model)
{
    // rowCount() covers only the rows loaded so far. With 300 rows and only some of them loaded,
    // the position would come out too low and repeat one already in use.
    fetchAllRows(model);
    return model->rowCount() + 1;
}

// A null model is allowed here and gives -1. The field map is built before this call, though, so a
// method whose values read the model has to test it for null first.
int append(WOXSqlTableModel *model, const QVariantMap &fields)
{
    return model ? model->appendRecord(fields) : -1;
}
} // namespace

// Four digits are the minimum width, not a limit: 7 gives 0007 and 12345 stays 12345.
QString WOXProjectRecords::defectNumberText(int id)
{
    return QStringLiteral("%1").arg(id, 4, 10, QLatin1Char('0'));
}

int WOXProjectRecords::appendCompany(const QString &type)
{
    // maxPos() below is called on the model while the map is built, before append() could catch a
    // null model.
    if (!models().companyModel())
        return -1;
    // Empty but not null: Qt binds a null QString as SQL NULL.
    const QString empty = QStringLiteral("");
    // The text columns of a company are NOT NULL: no trade given is an empty trade.
    return append(models().companyModel(), {{QStringLiteral("type"), type.isNull() ? empty : type},
                                   {QStringLiteral("firstname"), empty},
                                   {QStringLiteral("lastname"), empty},
                                   {QStringLiteral("company"), empty},
                                   {QStringLiteral("street"), empty},
                                   {QStringLiteral("plz"), empty},
                                   {QStringLiteral("city"), empty},
                                   {QStringLiteral("telephone"), empty},
                                   {QStringLiteral("telefax"), empty},
                                   {QStringLiteral("mobile"), empty},
                                   {QStringLiteral("email"), empty},
                                   {PosField, models().companyModel()->maxPos() + 1},
                                   {QStringLiteral("modified"), 0},
                                   {QStringLiteral("ostrel_id"), -1},
                                   {QStringLiteral("delete_on_import"), 1}});
}

// The pending changes of the list and the new rows go into one transaction, so they are kept
// together or not at all. The error pointer must not be null, since it is reset before anything
// else happens. On false it holds a valid error, which may have a type but no text.
bool WOXProjectRecords::appendCompanies(const OvxCompanyRows &rows, QSqlError *error)
{
    WOXSqlTableModel *companies = models().companyModel();
    *error = QSqlError();
    if (!companies) {
        *error = QSqlError(QString(), QString(), QSqlError::StatementError);
        return false;
    }
    // From here on the flag carries the outcome: each step runs only if the ones before it
    // succeeded, and it decides between commit and rollback at the end.
    bool written = beginTransaction();
    // Changes the list holds are written first: reading the list again would drop them.
    if (written && companies->isDirty() && !companies->submitChanges(true)) {
        // The error is copied at once, before the model is reverted and submitted again below.
        written = false;
        *error = companies->lastError();
    }
    if (written) {
        // The highest position is read after the pending rows were written, so they count as well.
        // If it is 8, the first new company is inserted from position 9 on; a negative value means
        // that the query failed.
        const int highest = OvxCompanyRows::highestPos(connection(), {}, error);
        written = highest >= 0 && rows.insert(connection(), highest + 1, error);
        // These rows were inserted past the model, so the project is told separately that the
        // table was written.
        if (written)
            m_project.markWritten(QStringLiteral("company"));
    }
    // A failed commit also clears the flag, so the clean-up below covers it in the same way as a
    // failed insert.
    if (written)
        written = endTransaction();
    else
        rollbackTransaction();
    // A failure also drops the changes the list held before the call. When starting or committing
    // the transaction fails, no step has filled in the error, so a general transaction error is
    // put there.
    if (!written) {
        companies->revertAll();
        if (!error->isValid())
            *error = QSqlError(QString(), QString(), QSqlError::TransactionError);
    }
    // Nothing is pending now: the list is only read again, between the notices to its views.
    companies->submitChanges(true);
    return written;
}

// Takes over the values of a given record. Invalid dates and a company id of 0 are stored as NULL,
// while the two import ids are copied as they are.
int WOXProjectRecords::appendDefect(const WOXDefectRecord &defect)
{
    const QString empty = QStringLiteral("");
    return appendNumberedDefect({{QStringLiteral("description"), defect.description},
                                 {QStringLiteral("user_id"), defect.user_id},
                                 {QStringLiteral("creation_date"), dateOrNull(defect.creation_date)},
                                 {QStringLiteral("roomname"), defect.roomname},
                                 {QStringLiteral("roombook_number"), defect.roombook_number},
                                 {QStringLiteral("correction_date"), dateOrNull(defect.correction_date)},
                                 {QStringLiteral("imported_report_id"), defect.imported_report_id},
                                 {QStringLiteral("ostrel_id"), defect.ostrel_id},
                                 {QStringLiteral("company_id"), nullIfZero(defect.company_id)},
                                 {QStringLiteral("type"), empty},
                                 {QStringLiteral("priority"), tr("Normal")},
                                 {QStringLiteral("correction_instruction"), empty}});
}

// Starts a blank defect dated today. Its texts are empty rather than NULL, the priority is left
// empty where appendDefect() sets one, and both import ids are -1.
int WOXProjectRecords::appendNewDefect()
{
    const QString empty = QStringLiteral("");
    return appendNumberedDefect({{QStringLiteral("description"), empty},
                                 {QStringLiteral("type"), empty},
                                 {QStringLiteral("user_id"), empty},
                                 {QStringLiteral("roomname"), empty},
                                 {QStringLiteral("roombook_number"), empty},
                                 {QStringLiteral("correction_instruction"), empty},
                                 {QStringLiteral("priority"), empty},
                                 {QStringLiteral("company_id"), QVariant(QVariant::Int)},
                                 {QStringLiteral("creation_date"), QDate::currentDate()},
                                 {QStringLiteral("correction_date"), QVariant(QVariant::Date)},
                                 {QStringLiteral("imported_report_id"), -1},
                                 {QStringLiteral("ostrel_id"), -1}});
}

// The columns both defect appends fill alike, then the number from the drawn id.
int WOXProjectRecords::appendNumberedDefect(QVariantMap fields)
{
    if (!models().defectModel())
        return -1;
    // The number is made from the id, which exists only once the row is appended, so the column
    // starts out empty. insert() replaces an existing key, so the values set here win over those
    // the caller passed.
    fields.insert(QStringLiteral("number"), QStringLiteral(""));
    fields.insert(QStringLiteral("plan_info_id"), QVariant(QVariant::Int));
    fields.insert(QStringLiteral("image_cnt"), 0);
    for (const char *deadline : {"deadline_1", "deadline_2", "deadline_3"})
        fields.insert(QString::fromLatin1(deadline), QVariant(QVariant::Date));
    fields.insert(QStringLiteral("status_id"), 1);
    fields.insert(QStringLiteral("reduction"), 0);
    fields.insert(QStringLiteral("ostrel_data_modified"), 0);
    fields.insert(QStringLiteral("delete_on_import"), 1);
    const int row = models().defectModel()->appendRecord(fields);
    // Without a row there is no id to read, and the number step must not run.
    if (row < 0)
        return -1;
    // The id can be read from the appended row before anything is submitted. An id of 42 gives the
    // number 0042, set as a second change to the same row.
    const int id = models().defectModel()->fieldData(row, IdField).toInt();
    models().defectModel()->setFieldData(row, QStringLiteral("number"), defectNumberText(id));
    return row;
}

// The model is tested here because nextPhotoPos() uses it without a check of its own.
int WOXProjectRecords::appendPhotoInfo(const WOXPhotoRecord &photo)
{
    if (!models().photoInfoModel())
        return -1;
    return append(models().photoInfoModel(), {{DefectIdField, photo.defect_id},
                                     {QStringLiteral("date"), dateOrNull(photo.date)},
                                     {QStringLiteral("caption"), photo.caption},
                                     {QStringLiteral("comment"), photo.comment},
                                     {QStringLiteral("ostrel_id"), photo.ostrel_id},
                                     {QStringLiteral("image_id"), nullIfZero(photo.image_id)},
                                     {PosField, nextPhotoPos(photo.defect_id)},
                                     {QStringLiteral("delete_on_import"), 1},
                                     {QStringLiteral("ostrel_data_modified"), 0}});
}

// The position after the defect's photos: two photos of one defect never share a position,
// whatever other defects hold.
int WOXProjectRecords::nextPhotoPos(int defectId)
{
    // Only photos of this defect count. If defect 5 has photos at positions 1 and 4 and defect 9
    // has one at 7, the next position for defect 5 is 5. A defect without photos starts at 1. The
    // photo model must exist.
    fetchAllRows(models().photoInfoModel());
    int largest = 0;
    for (int row = 0; row < models().photoInfoModel()->rowCount(); ++row)
        if (models().photoInfoModel()->fieldData(row, DefectIdField).toInt() == defectId)
            largest = qMax(largest, models().photoInfoModel()->fieldData(row, PosField).toInt());
    return largest + 1;
}

int WOXProjectRecords::appendPlanInfo(int planId, const QString &planName, const QString &planIndex, const QDate &date)
{
    // nextRowPos() reads the model while the map is built, so a missing model has to be caught
    // before that. With three plans in the model the new one gets position 4.
    if (!models().planInfoModel())
        return -1;
    return append(models().planInfoModel(), {{QStringLiteral("plan_id"), planId},
                                     {QStringLiteral("plan_name"), planName},
                                     {QStringLiteral("plan_index"), planIndex},
                                     {QStringLiteral("date"), dateOrNull(date)},
                                     {PosField, nextRowPos(models().planInfoModel())}});
}

int WOXProjectRecords::appendStatus(const QString &status, const QString &color, int type, int reductionOption)
{
    // Needed for the same reason as in appendPlanInfo(): the position is worked out from the model
    // before append() is entered.
    if (!models().statusModel())
        return -1;
    return append(models().statusModel(), {{QStringLiteral("status"), status},
                                  {QStringLiteral("color"), color},
                                  {QStringLiteral("type"), type},
                                  {QStringLiteral("reduction_option"), reductionOption},
                                  {PosField, nextRowPos(models().statusModel())}});
}

// The values come from the record alone and do not touch the model, so the null test in append()
// is enough.
int WOXProjectRecords::appendMarker(const WOXMarkerRecord &m)
{
    return append(models().markerModel(), {{QStringLiteral("type"), m.type},
                                  {QStringLiteral("pos_x"), m.pos_x},
                                  {QStringLiteral("pos_y"), m.pos_y},
                                  {QStringLiteral("scale_factor"), m.scale_factor},
                                  {QStringLiteral("rotation_angle"), m.rotation_angle},
                                  {QStringLiteral("color1"), m.color1},
                                  {QStringLiteral("color2"), m.color2},
                                  {QStringLiteral("linewidth"), m.linewidth},
                                  {QStringLiteral("transform_point_x"), m.transform_point_x},
                                  {QStringLiteral("transform_point_y"), m.transform_point_y},
                                  {QStringLiteral("plan_info_id"), m.plan_info_id},
                                  {DefectIdField, m.defect_id}});
}

// The text is stored as HTML, with font and text properties also in columns of their own.
// followDefaultMarkerTexts() reads those columns again when it rebuilds the text, so they should
// agree with the HTML passed in here.
int WOXProjectRecords::appendMarkerText(const WOXMarkerTextRecord &t)
{
    return append(models().markerTextModel(), {{QStringLiteral("pos_x"), t.pos_x},
                                      {QStringLiteral("pos_y"), t.pos_y},
                                      {QStringLiteral("scale_factor"), t.scale_factor},
                                      {QStringLiteral("rotation_angle"), t.rotation_angle},
                                      {QStringLiteral("transform_point_x"), t.transform_point_x},
                                      {QStringLiteral("transform_point_y"), t.transform_point_y},
                                      {QStringLiteral("text"), t.text},
                                      {QStringLiteral("color"), t.color},
                                      {QStringLiteral("text_properties"), t.text_properties},
                                      {QStringLiteral("font_family"), t.font_family},
                                      {QStringLiteral("font_size"), t.font_size},
                                      {QStringLiteral("plan_info_id"), t.plan_info_id},
                                      {DefectIdField, t.defect_id}});
}

int WOXProjectRecords::appendImportedReport(const WOXReportRecord &r)
{
    return append(models().importedReportModel(), {{QStringLiteral("ostrel_id"), r.ostrel_id},
                                          {QStringLiteral("number"), r.number},
                                          {QStringLiteral("locked"), r.locked},
                                          {QStringLiteral("user_id"), r.user_id},
                                          {QStringLiteral("creation_date"), r.creation_date},
                                          {QStringLiteral("exported_by_app"), r.exported_by_app},
                                          {QStringLiteral("import_version"), r.import_version},
                                          {QStringLiteral("delete_on_import"), 1}});
}

int WOXProjectRecords::appendImportedClosedReportCompany(int ostrelId, int velmoraId)
{
    return append(models().importedClosedReportCompanyModel(),
                  {{QStringLiteral("ostrel_id"), ostrelId}, {QStringLiteral("velmora_id"), velmoraId}});
}

// The three appends for deleted records set restore_on_import to 1, where those for companies,
// defects, photos and imported reports set delete_on_import.
int WOXProjectRecords::appendDeletedOstrelDefect(int ostrelId, const QString &number, int importedReportId)
{
    return append(models().deletedOstrelDefectModel(), {{QStringLiteral("ostrel_id"), ostrelId},
                                               {QStringLiteral("number"), number},
                                               {QStringLiteral("imported_report_id"), importedReportId},
                                               {QStringLiteral("restore_on_import"), 1}});
}

int WOXProjectRecords::appendDeletedOstrelPhotoInfo(int defectId, int ostrelId)
{
    return append(models().deletedOstrelPhotoInfoModel(), {{DefectIdField, defectId},
                                                  {QStringLiteral("ostrel_id"), ostrelId},
                                                  {QStringLiteral("restore_on_import"), 1}});
}

int WOXProjectRecords::appendDeletedOstrelCompany(int ostrelId)
{
    return append(models().deletedOstrelCompanyModel(),
                  {{QStringLiteral("ostrel_id"), ostrelId}, {QStringLiteral("restore_on_import"), 1}});
}

namespace {
// Gives ids instead of row numbers, because a row number may stop being right as soon as another
// row is removed. Without a model the list is empty.
QList<int> idsOfDefect(WOXSqlTableModel *model, int defectId)
{
    QList<int> ids;
    if (!model)
        return ids;
    fetchAllRows(model);
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->fieldData(row, DefectIdField).toInt() == defectId)
            ids << model->fieldData(row, IdField).toInt();
    return ids;
}

// The row is looked up again for each id, since every removal can move the rows after it. With ids
// 4 and 5 in rows 0 and 1, removing 4 may leave 5 in row 0. An id that is no longer found is
// skipped.
void removeIds(WOXSqlTableModel *model, const QList<int> &ids)
{
    for (int id : ids) {
        const int row = model->rowOfId(id);
        if (row >= 0)
            model->removeRow(row);
    }
}
} // namespace

QList<int> WOXProjectRecords::markerIdsOfDefect(int defectId)
{
    return idsOfDefect(models().markerModel(), defectId);
}

// Counts the rows in the model, so photos appended but not yet submitted are included. Without a
// model the count is 0.
int WOXProjectRecords::photoCountOfDefect(int defectId)
{
    return idsOfDefect(models().photoInfoModel(), defectId).size();
}

QList<int> WOXProjectRecords::markerTextIdsOfDefect(int defectId)
{
    return idsOfDefect(models().markerTextModel(), defectId);
}

// The ids are all collected before the first removal, so the scan does not run over rows that are
// shifting. The removals stay pending until the model is submitted.
void WOXProjectRecords::removeMarkersOfDefect(int defectId)
{
    if (models().markerModel())
        removeIds(models().markerModel(), markerIdsOfDefect(defectId));
}

void WOXProjectRecords::removeMarkerTextsOfDefect(int defectId)
{
    if (models().markerTextModel())
        removeIds(models().markerTextModel(), markerTextIdsOfDefect(defectId));
}

// The label is made from the defect's number and description, so a change to either can change it.
// A null string means that the defect or the model is missing.
QString WOXProjectRecords::defaultMarkerLabelOfDefect(int defectId)
{
    const int row = models().defectModel() ? models().defectModel()->rowOfId(defectId) : -1;
    if (row < 0)
        return QString();
    return woxDefectMarkerLabel(models().defectModel()->fieldData(row, QStringLiteral("number")).toString(),
                                models().defectModel()->fieldData(row, QStringLiteral("description")).toString());
}

// Brings marker texts up to date after a defect's label has changed, and leaves wording of the
// user's own alone. The defect must already hold its new values, because the current label is
// worked out here, so callers have to note the former labels before they change it. If the label
// went from A to B, a text reading A is rewritten to B and counted, while texts reading B or C
// stay as they are. The result is the number of texts rewritten.
int WOXProjectRecords::followDefaultMarkerTexts(int defectId, const QStringList &formerLabels)
{
    const QString label = defaultMarkerLabelOfDefect(defectId);
    // The defect is looked up separately because a missing one gives an empty label, which would
    // otherwise be written over texts that match a former label.
    if (!models().markerTextModel() || !models().defectModel() || models().defectModel()->rowOfId(defectId) < 0)
        return 0;
    int changed = 0;
    for (int id : markerTextIdsOfDefect(defectId)) {
        const int row = models().markerTextModel()->rowOfId(id);
        const QString html = models().markerTextModel()->fieldData(row, QStringLiteral("text")).toString();
        // A text that already shows the current label is left out, so it keeps its markup, is not
        // marked as changed and does not count.
        if (woxMarkerTextReads(html, label))
            continue;
        // The stored text is HTML, so it is compared through woxMarkerTextReads() and not as a
        // plain string. Matching any one of the former labels is enough.
        const bool former = std::any_of(formerLabels.cbegin(), formerLabels.cend(),
                                         [&html](const QString &old) { return woxMarkerTextReads(html, old); });
        if (!former)
            continue;
        // The HTML is built anew from the label, with font family, font size and text properties
        // taken from the same row, so the text keeps the look recorded in those columns.
        models().markerTextModel()->setFieldData(
            row, QStringLiteral("text"),
            woxMarkerTextHtml(label, models().markerTextModel()->fieldData(row, QStringLiteral("font_family")).toString(),
                              models().markerTextModel()->fieldData(row, QStringLiteral("font_size")).toInt(),
                              models().markerTextModel()->fieldData(row, QStringLiteral("text_properties")).toInt()));
        ++changed;
    }
    return changed;
}

// Gives -1 without a model and 0 when there are no defects, so callers can tell the two apart. Ids
// 3, 9 and 5 give 9, whatever the order of the rows.
int WOXProjectRecords::maxDefectId()
{
    if (!models().defectModel())
        return -1;
    fetchAllRows(models().defectModel());
    int largest = 0;
    for (int row = 0; row < models().defectModel()->rowCount(); ++row)
        largest = qMax(largest, models().defectModel()->fieldData(row, IdField, Qt::DisplayRole).toInt());
    return largest;
}

// The marker defaults are read from the settings once, when the object is made. If no colour is
// stored, the name of yellow is used, which is #ffff00.
WOXProjectRecords::WOXProjectRecords(WOXProject &project) : m_project(project)
{
    QSettings settings;
    m_standardMarkerType = ovx::storedNumber(WoxKeys::StandardMarkerType, {1, 4}, 1);
    m_standardMarkerColor = settings.value(WoxKeys::StandardMarkerColor, QColor(Qt::yellow).name()).toString();
}

// Asked from the project on each call and not kept in a member, so no copy of the connection is
// held beyond the use of it.
QSqlDatabase WOXProjectRecords::connection() const
{
    return m_project.connection();
}

QWidget *WOXProjectRecords::mainWindow() const
{
    return m_project.mainWindow();
}

// The reference is to the project's own object. The single model pointers in it start out null and
// are dropped at close, which is why the methods above test them before use.
WOXProjectModels &WOXProjectRecords::models() const
{
    return m_project.models();
}

// A transaction begun here has to be finished with endTransaction() or rollbackTransaction() on
// every path, as appendCompanies() does.
bool WOXProjectRecords::beginTransaction()
{
    return m_project.transactions().begin();
}

bool WOXProjectRecords::endTransaction()
{
    return m_project.transactions().end();
}

bool WOXProjectRecords::rollbackTransaction()
{
    return m_project.transactions().rollback();
}
