// Appending reports and rows: each new row gets its defaults and its place at the end of its
// list and stays pending in its model until the caller submits.
#include "kavdocumentmodels.h"

#include "kavdocument.h"
#include "kavtableids.h"
#include "kavreportnumbers.h"
#include "kavallentrytablemodel.h"

#include "kavallentrytablemodel.h"
#include "kavconstants.h"
#include "kavreportnumber.h"
#include "kavsqltablemodel.h"
#include "userport.h"

#include <QSettings>
#include <QTime>

namespace {
// Column names that more than one function here writes or reads; a name used in a single place
// stays a literal there.
const QString PosField = QStringLiteral("pos");
const QString EntryIdField = QStringLiteral("entry_id");
const QString TypeField = QStringLiteral("type");
const QString CompanyIdField = QStringLiteral("company_id");
const QString FilepathField = QStringLiteral("filepath");
const QString EntryCounterField = QStringLiteral("entrycounter");
// The id of the project row whose entrycounter appendEntry counts up.
constexpr int ProjectRowId = 1;

// A non-null empty text and the typed nulls of the columns.
const QString Empty = QStringLiteral("");
// Each of these is null but keeps its column type: toInt on NullInt gives 0, yet isNull tells it
// from a stored 0. The rows use them where "nothing entered" must differ from zero, midnight or an
// empty text.
const QVariant NullInt = QVariant(QVariant::Int);
const QVariant NullText = QVariant(QVariant::String);
const QVariant NullDouble = QVariant(QVariant::Double);
const QVariant NullDate = QVariant(QVariant::Date);
const QVariant NullTime = QVariant(QVariant::Time);
const QVariant NullDateTime = QVariant(QVariant::DateTime);

using Values = QHash<QString, QVariant>;

// The columns of a defect-like row (delays, obstructions, acceptances, defects).
Values progressValues(int entryId, int type)
{
    // No pos here: appendAtEnd adds it. The type tells the four kinds of row apart that share
    // these columns: 1 for delays, 2 for obstructions, 3 for acceptances, 4 for the rows of
    // modelEntryDfcy. The null company id refers to no company, which an id of 0 would not say as
    // clearly.
    return {{EntryIdField, entryId}, {TypeField, type},     {QStringLiteral("roomname"), Empty},
            {QStringLiteral("roombook_number"), Empty},     {QStringLiteral("description"), Empty},
            {CompanyIdField, NullInt},                      {QStringLiteral("date"), NullDate},
            {QStringLiteral("image_cnt"), 0}};
}

// A row with a description and a company, as directives, auxiliary services and concerns have.
Values describedValues(int entryId)
{
    // No type among these values: directives and auxiliary services add their own, while
    // construction measures, telephone notices and concerns go without one.
    return {{EntryIdField, entryId}, {QStringLiteral("description"), Empty}, {CompanyIdField, NullInt}};
}

// The full set of contact columns for either company list, so that a new row has no contact column
// left unset. Callers that know more overwrite single fields afterwards, since inserting an
// existing key into a QHash replaces its value.
Values companyValues(int category, const QString &type)
{
    Values values{{QStringLiteral("category"), category}, {TypeField, type}};
    for (const char *field : {"firstname", "lastname", "company", "street", "plz", "city", "telephone", "telefax",
                              "mobile", "email"})
        values.insert(QString::fromLatin1(field), Empty);
    return values;
}

// Callers pass a positive difference of two digit counts; 2 gives "00".
QString zeros(int count)
{
    return QString(count, QLatin1Char('0'));
}
} // namespace

// Everything that can refuse a report (missing models, the limit, a failed widening, a No from the
// user) comes before the counter is raised and the row appended, so a refused report leaves no
// counted number and no row. Keep new checks above the counter for the same reason.
int KAVDocumentModels::appendEntry()
{
    KAVAllEntryTableModel *reports = m_modelEntryAll;
    if (!reports || !m_modelKav)
        return -1;
    // The number of the new report is this plus one, so numbers freed below the highest are not
    // given again.
    const int highest = m_document.numbers().maxEntryNumber();
    if (KavReportNumber::exceedsLimit(highest)) {
        ovx::WithoutWindow port(m_document.userPort());
        ovx::critical(port, tr("Bauberichtnummer ungültig "),
                      tr("Sie können keinen Baubericht mit einer Bauberichtnummer größer 99999 anlegen.\n"
                         "Reduzieren Sie die höchste Bauberichtnummer oder legen Sie eine neue Datei an."));
        return -1;
    }
    // A widening that failed has told the user; no report comes without the numbers widened.
    for (const int width : KavReportNumber::wideningSteps(highest, m_document.numbers().entryNumberDigitCount(0))) {
        // The steps run in order and the first failure ends the call, so later steps are not
        // tried.
        if (!m_document.numbers().widenEntryNumbers(width))
            return -1;
    }

    // The digit count is asked for again instead of being kept from before the loop, because the
    // widening steps may just have changed it.
    const int width = KavReportNumber::nextNumberWidth(highest, m_document.numbers().entryNumberDigitCount(0));
    // Asked after the widening, since the comparison needs the width the new number will really
    // have.
    if (!confirmPredecessorNumbers(highest, width))
        return -1;

    // An empty counter reads as 0, so the first report makes it 1. It is separate from the report
    // number: the number follows the highest report, the counter goes up by one with each report
    // appended here.
    const int counter = m_modelKav->valueById(ProjectRowId, EntryCounterField).toInt();
    m_modelKav->setValueById(ProjectRowId, EntryCounterField, counter + 1);
    // Submitted on its own before the report row is appended, as the counter lives in another
    // model than the report.
    m_modelKav->submitAllFetched();

    // A setting that was never written gives a null string here; the value list below turns it
    // into the non-null empty text.
    const QString userId = QSettings().value(KavKeys::EntryUid).toString();
    const Values values{
        {QStringLiteral("locked"), 0},
        {QStringLiteral("persistent_document"), NullInt},
        {QStringLiteral("persistent_document_ct"), NullText},
        {QStringLiteral("number"), KavReportNumber::padded(highest + 1, width)},
        {QStringLiteral("inspection_date"), QDate::currentDate()},
        {QStringLiteral("inspection_time_from"), QTime::currentTime()},
        {QStringLiteral("inspection_time_to"), QTime::currentTime()},
        // No reading yet: midnight, the time fields' empty time, until the user sets one.
        {QStringLiteral("env_time"), QTime(0, 0)},
        {QStringLiteral("env_weather1"), Empty},
        {QStringLiteral("env_weather2"), Empty},
        {QStringLiteral("env_weather3"), Empty},
        {QStringLiteral("env_temperature"), Empty},
        {QStringLiteral("env_humidity"), Empty},
        {QStringLiteral("progress"), Empty},
        {QStringLiteral("deficiencies"), Empty},
        {QStringLiteral("tests"), Empty},
        {QStringLiteral("interventions"), Empty},
        {QStringLiteral("special_incidents"), Empty},
        {QStringLiteral("construction_material_sample"), false},
        {QStringLiteral("notice"), Empty},
        {QStringLiteral("print_notice"), true},
        {QStringLiteral("print_telephone_notice"), true},
        {QStringLiteral("progress_audio_id"), 0},
        {QStringLiteral("user_id"), userId.isEmpty() ? Empty : userId},
        {QStringLiteral("creation_date"), NullDateTime},
        {QStringLiteral("exported_by_app"), 0},
        {QStringLiteral("import_version"), NullDateTime},
    };
    // The index of the row in the model of all reports, not its id; -1 when it could not be
    // appended.
    const int row = reports->appendRow(values);
    reports->submit();
    return row;
}

// The numbers that the predecessor file used: the next number, compared at the longer of the
// two widths, may be given again only when the user says so.
bool KAVDocumentModels::confirmPredecessorNumbers(int highest, int width)
{
    // A diary without this model has no predecessor numbers to compare with, so the number counts
    // as free.
    KAVSqlTableModel *predecessors = m_modelExternalEntryNumber;
    if (!predecessors)
        return true;
    // With 6 as the highest number and a width of 3, the candidate is "007".
    QString candidate = KavReportNumber::padded(highest + 1, width);
    // Qt's SQL models load long results in blocks, and rowCount counts only the loaded rows;
    // without this, numbers further down would be missed.
    predecessors->fetchAll();
    for (int row = 0; row < predecessors->rowCount(); ++row) {
        // The whole text is compared below, not its numeric value, so a number with something
        // after its digits does not match a plain one.
        QString used = m_document.numbers().externalEntryNumberText(row);
        // Only the digits count for the width; the zeros go in front, and whatever follows the
        // digits stays.
        const int digits = KavReportNumber::prefixLength(used);
        // A number without digits matches no candidate.
        if (digits < 0)
            continue;
        // At a width of 3, a used "07" has two digits, gets one zero and equals the candidate
        // "007".
        if (digits < width)
            used.prepend(zeros(width - digits));
        else if (digits > width) {
            // A used "0007" is longer than "007", so the candidate grows to "0007" instead. Both
            // candidate and width keep the longer form for the remaining rows, where a later "07"
            // is then filled to four digits. The caller's width is untouched, as it was passed by
            // value: the report is still numbered "007".
            candidate.prepend(zeros(digits - width));
            width = digits;
        }
        if (used != candidate)
            continue;
        // Names the predecessor file in the question, so the user can tell where the number was
        // used.
        const QString path = predecessors->valueAt(row, FilepathField).toString();
        ovx::WithoutWindow port(m_document.userPort());
        const ovx::BoxButton answer = ovx::question(
            port, tr("Warnung"),
            tr("Die Nummer %1 ist bereits in der Vorgänger-Datei %2 vergeben!\nNummer trotzdem vergeben?")
                .arg(candidate, path),
            ovx::BoxButtons(ovx::BoxButton::Yes) | ovx::BoxButton::No);
        // The first match decides, and further matches are not asked about. Anything but Yes
        // counts as a refusal.
        return answer == ovx::BoxButton::Yes;
    }
    return true;
}

// Shared end of the append functions for rows ordered by pos. The values are taken by copy so that
// pos can be added to them here.
int KAVDocumentModels::appendAtEnd(KAVSqlTableModel *model, QHash<QString, QVariant> values)
{
    // Without an open diary there is nothing to append to.
    if (!model || !m_document.connection().isOpen())
        return -1;
    // One after the largest pos, not after the row count: with the positions 1, 2 and 5 the new
    // row gets 6, so a gap left by a removed row cannot produce a pos twice.
    values.insert(PosField, model->maxPos() + 1);
    return model->appendRow(values);
}

int KAVDocumentModels::appendEntryAttendee(int entryId)
{
    // The row starts without a company: null, not 0.
    return appendAtEnd(modelEntryAttendee(entryId),
                       {{EntryIdField, entryId}, {CompanyIdField, NullInt}, {QStringLiteral("comment"), Empty}});
}

int KAVDocumentModels::appendEntryWorkforce(int entryId)
{
    return appendAtEnd(modelEntryWorkforce(entryId), {{EntryIdField, entryId},
                                                      {CompanyIdField, NullInt},
                                                      {QStringLiteral("comment"), Empty},
                                                      {QStringLiteral("person_count"), 0},
                                                      {QStringLiteral("person_type"), Empty}});
}

int KAVDocumentModels::appendEntryTimeRecording(int entryId, int workforceId)
{
    // The model holds the time recordings of the whole report, so pos runs on across its workforce
    // rows; workforce_id ties the row to one of them. The times are null rather than midnight,
    // since 00:00 would be a valid time.
    return appendAtEnd(modelEntryTimeRecording(entryId), {{EntryIdField, entryId},
                                                          {QStringLiteral("workforce_id"), workforceId},
                                                          {QStringLiteral("person_count"), 0},
                                                          {QStringLiteral("person_type"), Empty},
                                                          {QStringLiteral("time_from"), NullTime},
                                                          {QStringLiteral("time_to"), NullTime},
                                                          {QStringLiteral("breaks"), NullInt},
                                                          {QStringLiteral("hours"), NullDouble}});
}

int KAVDocumentModels::appendEntryDelay(int entryId)
{
    return appendAtEnd(modelEntryDelay(entryId), progressValues(entryId, 1));
}

int KAVDocumentModels::appendEntryObstruction(int entryId)
{
    return appendAtEnd(modelEntryObstruction(entryId), progressValues(entryId, 2));
}

int KAVDocumentModels::appendEntryAcceptance(int entryId)
{
    Values values = progressValues(entryId, 3);
    // Acceptances share the other columns of these rows but are written without a date column.
    values.remove(QStringLiteral("date"));
    return appendAtEnd(modelEntryAcceptance(entryId), values);
}

int KAVDocumentModels::appendEntryDfcy(int entryId)
{
    return appendAtEnd(modelEntryDfcy(entryId), progressValues(entryId, 4));
}

int KAVDocumentModels::appendEntryDirective(int entryId)
{
    Values values = describedValues(entryId);
    // Directives and auxiliary services have the same columns; type 1 marks a directive, type 2 an
    // auxiliary service.
    values.insert(TypeField, 1);
    return appendAtEnd(modelEntryDirective(entryId), values);
}

int KAVDocumentModels::appendEntryAuxiliaryservice(int entryId)
{
    Values values = describedValues(entryId);
    values.insert(TypeField, 2);
    return appendAtEnd(modelEntryAuxiliaryservice(entryId), values);
}

int KAVDocumentModels::appendEntryConstructionmeasure(int entryId)
{
    Values values = describedValues(entryId);
    // Start and end both begin at the current time, so the new measure has practically no duration
    // until they are edited.
    values.insert(QStringLiteral("timefrom"), QTime::currentTime());
    values.insert(QStringLiteral("timeto"), QTime::currentTime());
    // These two begin as null, unlike the description, which begins as an empty text.
    values.insert(QStringLiteral("location"), NullText);
    values.insert(QStringLiteral("kks"), NullText);
    return appendAtEnd(modelEntryConstructionmeasure(entryId), values);
}

int KAVDocumentModels::appendEntryConstructionmaterial(int entryId)
{
    // The quantity begins as null, meaning not given, while the temperature begins as 0.
    Values values{{EntryIdField, entryId},
                  {QStringLiteral("quantity"), NullDouble},
                  {QStringLiteral("material_temperature"), 0},
                  {CompanyIdField, NullInt}};
    for (const char *field : {"material", "unit", "process", "note", "conditions", "workflow", "document"})
        values.insert(QString::fromLatin1(field), Empty);
    return appendAtEnd(modelEntryConstructionmaterial(entryId), values);
}

int KAVDocumentModels::appendEntryScheduleddelivery(int entryId)
{
    // The delivery date is preset to today, not left null.
    Values values{{EntryIdField, entryId}, {QStringLiteral("deliverydate"), QDate::currentDate()}, {CompanyIdField, NullInt}};
    for (const char *field : {"deliverynumber", "deliveryindex", "comment", "document"})
        values.insert(QString::fromLatin1(field), Empty);
    return appendAtEnd(modelEntryScheduleddelivery(entryId), values);
}

int KAVDocumentModels::appendEntryTelephoneNotice(int entryId)
{
    Values values = describedValues(entryId);
    values.insert(QStringLiteral("time"), QTime::currentTime());
    return appendAtEnd(modelEntryTelephoneNotice(entryId), values);
}

int KAVDocumentModels::appendEntryConcern(int entryId)
{
    return appendAtEnd(modelEntryConcern(entryId), describedValues(entryId));
}

int KAVDocumentModels::appendEntryEquipment(int entryId)
{
    // Times and durations begin as null, so a row not yet filled in differs from one with a
    // downtime of 0.
    Values values{{EntryIdField, entryId},
                  {CompanyIdField, NullInt},
                  {QStringLiteral("entry_time"), NullTime},
                  {QStringLiteral("exit_time"), NullTime},
                  {QStringLiteral("operating_time"), NullInt},
                  {QStringLiteral("downtime"), NullInt}};
    for (const char *field : {"equipment", "operating_zone", "downtime_reasons", "comment"})
        values.insert(QString::fromLatin1(field), Empty);
    return appendAtEnd(modelEntryEquipment(entryId), values);
}

// Photos take their place by count: pos is the number of the category's rows plus one.
int KAVDocumentModels::appendEntryPhoto(KAVSqlTableModel *model, int type, int entryId, const QDate &date,
                                  const QString &caption, int imageId)
{
    // The same conditions as in appendAtEnd, repeated because photos set their own pos and do not
    // pass through it.
    if (!model || !m_document.connection().isOpen())
        return -1;
    // The count below covers loaded rows only; without loading the rest, a long photo list would
    // give a pos that is already taken.
    model->fetchAll();
    // With three photos in the category the new one gets pos 4. An image id of 0 means no image
    // and is stored as null, so the row does not refer to an image with the id 0.
    return model->appendRow({{EntryIdField, entryId},
                             {PosField, model->rowCount() + 1},
                             {TypeField, type},
                             {QStringLiteral("photo_image_id"), imageId == 0 ? NullInt : QVariant(imageId)},
                             {QStringLiteral("caption"), caption},
                             {QStringLiteral("comment"), Empty},
                             {QStringLiteral("date"), date},
                             {QStringLiteral("relation_id"), -1}});
}

int KAVDocumentModels::appendEntryPhoto1(int entryId, const QDate &date, const QString &caption, int imageId)
{
    // The type must match the model: photo categories 1 to 5 each pass their own number, which is
    // stored in the row.
    return appendEntryPhoto(modelEntryPhoto1(entryId), 1, entryId, date, caption, imageId);
}

int KAVDocumentModels::appendEntryPhoto2(int entryId, const QDate &date, const QString &caption, int imageId)
{
    return appendEntryPhoto(modelEntryPhoto2(entryId), 2, entryId, date, caption, imageId);
}

int KAVDocumentModels::appendEntryPhoto3(int entryId, const QDate &date, const QString &caption, int imageId)
{
    return appendEntryPhoto(modelEntryPhoto3(entryId), 3, entryId, date, caption, imageId);
}

int KAVDocumentModels::appendEntryPhoto4(int entryId, const QDate &date, const QString &caption, int imageId)
{
    return appendEntryPhoto(modelEntryPhoto4(entryId), 4, entryId, date, caption, imageId);
}

int KAVDocumentModels::appendEntryPhoto5(int entryId, const QDate &date, const QString &caption, int imageId)
{
    return appendEntryPhoto(modelEntryPhoto5(entryId), 5, entryId, date, caption, imageId);
}

int KAVDocumentModels::appendAddresslist()
{
    if (!m_modelAddresslist)
        return -1;
    // Address lists get no pos, so appendAtEnd is not used; the name is a translated default for
    // the user to change.
    return m_modelAddresslist->appendRow({{QStringLiteral("name"), tr("Neue Adressliste")}});
}

int KAVDocumentModels::appendAddresslistItem(int addresslistId, bool active, bool bcc)
{
    // Checked before the model is asked for, because modelAddresslistItem builds a missing model
    // on first use and its result is used without a null check.
    if (!m_document.connection().isOpen())
        return -1;
    return modelAddresslistItem(addresslistId)->appendRow({{QStringLiteral("addresslist_id"), addresslistId},
                                                           {QStringLiteral("active"), active},
                                                           {QStringLiteral("bcc"), bcc},
                                                           {TypeField, Empty},
                                                           {QStringLiteral("lastname"), Empty},
                                                           {QStringLiteral("company"), Empty},
                                                           {QStringLiteral("email"), Empty}});
}

int KAVDocumentModels::appendCompany1(const QString &type)
{
    // A null type is replaced by the non-null empty text, as in the other text columns of the row.
    return appendAtEnd(m_modelCompany1, companyValues(1, type.isNull() ? Empty : type));
}

int KAVDocumentModels::appendCompany2()
{
    return appendAtEnd(m_modelCompany2, companyValues(2, Empty));
}

// Unlike the append functions, this returns the row's id, not its index: the model does not show
// the row until it is read again, so there may be no index to give.
int KAVDocumentModels::insertCompanyNow(int category, const QString &company, const QString &lastname, const QString &type)
{
    // Every category other than 1 selects list 2, while the category itself is stored as given;
    // callers must pass 1 or 2.
    KAVSqlTableModel *model = category == 1 ? m_modelCompany1 : m_modelCompany2;
    if (!model)
        return -1;
    Values values = companyValues(category, type);
    // Replaces the empty text that companyValues put in; the same goes for the last name.
    values.insert(QStringLiteral("company"), company);
    values.insert(QStringLiteral("lastname"), lastname);
    values.insert(PosField, model->maxPos() + 1);
    // The id is drawn here and put among the values, so it is known to the caller without reading
    // the row back.
    values.insert(QStringLiteral("id"), m_document.ids().drawTableId(model->tableName()));
    return model->insertRowNow(values) ? values.value(QStringLiteral("id")).toInt() : -1;
}
