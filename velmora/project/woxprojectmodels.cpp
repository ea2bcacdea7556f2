// The table models of the project, the standard statuses, the colour of a defect's status and
// the table definitions of the project file.
#include "woxprojectmodels.h"

#include "woxproject.h"
#include "woxprojectids.h"
#include "woxprojecttransactions.h"

#include "windowport.h"
#include "woxconstants.h"
#include "woxsqltablemodel.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>

namespace {
using VT = WOXSqlTableModel::ValueType;

// One column as describe registers it. The titles are only marked for translation in the tables
// below and looked up when describe runs, so a header gets the language in force when its model is
// made.
struct Column {
    const char *field;
    int type;
    const char *title; // translated in the context of WOXProject; null for none
};

// Columns that hold the id of another row have a title only where createTableModels also sets a
// flag on them: company_id, plan_info_id and status_id. user_id is text, unlike the other columns
// ending in _id.
const Column DefectColumns[] = {
    {"id", VT::TypeInt, nullptr},
    {"number", VT::TypeText, QT_TRANSLATE_NOOP("WOXProject", "Nr.")},
    {"description", VT::TypeText, QT_TRANSLATE_NOOP("WOXProject", "Beschreibung")},
    {"company_id", VT::TypeInt, QT_TRANSLATE_NOOP("WOXProject", "Firma")},
    {"type", VT::TypeText, QT_TRANSLATE_NOOP("WOXProject", "Typ")},
    {"user_id", VT::TypeText, QT_TRANSLATE_NOOP("WOXProject", "Autor")},
    {"creation_date", VT::TypeDate, QT_TRANSLATE_NOOP("WOXProject", "Erfasst am")},
    {"roomname", VT::TypeText, QT_TRANSLATE_NOOP("WOXProject", "Raum")},
    {"roombook_number", VT::TypeText, QT_TRANSLATE_NOOP("WOXProject", "Raumbuch-Nr.")},
    {"plan_info_id", VT::TypeInt, QT_TRANSLATE_NOOP("WOXProject", "Plan")},
    {"image_cnt", VT::TypeInt, QT_TRANSLATE_NOOP("WOXProject", "Fotos")},
    {"correction_instruction", VT::TypeText, QT_TRANSLATE_NOOP("WOXProject", "Beseitigungsanweisung")},
    {"priority", VT::TypeText, QT_TRANSLATE_NOOP("WOXProject", "Priorität")},
    {"correction_date", VT::TypeDate, QT_TRANSLATE_NOOP("WOXProject", "Frist")},
    {"deadline_1", VT::TypeDate, QT_TRANSLATE_NOOP("WOXProject", "1. Nachfrist")},
    {"deadline_2", VT::TypeDate, QT_TRANSLATE_NOOP("WOXProject", "2. Nachfrist")},
    {"deadline_3", VT::TypeDate, nullptr},
    {"status_id", VT::TypeInt, QT_TRANSLATE_NOOP("WOXProject", "Status")},
    {"reduction", VT::TypeBool, QT_TRANSLATE_NOOP("WOXProject", "Minderung")},
    {"plan_id", VT::TypeInt, nullptr},
    {"ostrel_data_modified", VT::TypeInt, nullptr},
    {"imported_report_id", VT::TypeInt, nullptr},
    {"ostrel_id", VT::TypeInt, nullptr},
    {"delete_on_import", VT::TypeInt, nullptr},
};
// insertDefaultStatuses fills all six of these columns by its own SQL, so a column added here may
// need a value there too.
const Column StatusColumns[] = {
    {"id", VT::TypeInt, nullptr},
    {"status", VT::TypeText, QT_TRANSLATE_NOOP("WOXProject", "Status")},
    {"color", VT::TypeText, QT_TRANSLATE_NOOP("WOXProject", "Farbe")},
    {"type", VT::TypeInt, QT_TRANSLATE_NOOP("WOXProject", "Typ")},
    {"reduction_option", VT::TypeInt, nullptr},
    {"pos", VT::TypeInt, nullptr},
};
const Column PlanInfoColumns[] = {
    {"id", VT::TypeInt, nullptr},
    {"plan_name", VT::TypeText, QT_TRANSLATE_NOOP("WOXProject", "Plan-Name oder Nummer")},
    {"plan_index", VT::TypeText, QT_TRANSLATE_NOOP("WOXProject", "Index")},
    {"date", VT::TypeDate, QT_TRANSLATE_NOOP("WOXProject", "Datum")},
    {"plan_id", VT::TypeInt, nullptr},
    {"pos", VT::TypeInt, nullptr},
};
// createTableModels sorts the photos by pos, so that column decides the order in which the rows
// are loaded.
const Column PhotoInfoColumns[] = {
    {"id", VT::TypeInt, nullptr},
    {"caption", VT::TypeText, QT_TRANSLATE_NOOP("WOXProject", "Titel")},
    {"comment", VT::TypeText, QT_TRANSLATE_NOOP("WOXProject", "Kommentar")},
    {"date", VT::TypeDate, QT_TRANSLATE_NOOP("WOXProject", "Datum")},
    {"defect_id", VT::TypeInt, nullptr},
    {"image_id", VT::TypeInt, nullptr},
    {"pos", VT::TypeInt, QT_TRANSLATE_NOOP("WOXProject", "Position")},
    {"ostrel_data_modified", VT::TypeInt, nullptr},
    {"ostrel_id", VT::TypeInt, nullptr},
    {"delete_on_import", VT::TypeInt, nullptr},
};
const Column CompanyColumns[] = {
    {"id", VT::TypeInt, nullptr},
    {"type", VT::TypeText, QT_TRANSLATE_NOOP("WOXProject", "Gewerk")},
    {"firstname", VT::TypeText, QT_TRANSLATE_NOOP("WOXProject", "Vorname")},
    {"lastname", VT::TypeText, QT_TRANSLATE_NOOP("WOXProject", "Nachname")},
    {"company", VT::TypeText, QT_TRANSLATE_NOOP("WOXProject", "Firma")},
    {"street", VT::TypeText, QT_TRANSLATE_NOOP("WOXProject", "Straße")},
    {"plz", VT::TypeText, QT_TRANSLATE_NOOP("WOXProject", "PLZ")},
    {"city", VT::TypeText, QT_TRANSLATE_NOOP("WOXProject", "Stadt")},
    {"telephone", VT::TypeText, QT_TRANSLATE_NOOP("WOXProject", "Telefon")},
    {"telefax", VT::TypeText, QT_TRANSLATE_NOOP("WOXProject", "Fax")},
    {"mobile", VT::TypeText, QT_TRANSLATE_NOOP("WOXProject", "Mobil")},
    {"email", VT::TypeText, QT_TRANSLATE_NOOP("WOXProject", "E-Mail")},
    {"pos", VT::TypeInt, nullptr},
    {"modified", VT::TypeInt, nullptr},
    {"ostrel_id", VT::TypeInt, nullptr},
    {"delete_on_import", VT::TypeInt, nullptr},
};
const Column AddresslistColumns[] = {
    {"id", VT::TypeInt, nullptr},
    {"name", VT::TypeText, QT_TRANSLATE_NOOP("WOXProject", "Adressenliste")},
};
// The table has no id column, which is why its model is made without generated ids. Both columns
// are text, so numbers are converted on writing and on reading.
const Column MetaColumns[] = {{"key", VT::TypeText, nullptr}, {"value", VT::TypeText, nullptr}};
const Column ProjectColumns[] = {
    {"id", VT::TypeInt, nullptr},           {"projectname", VT::TypeText, nullptr},
    {"projectnumber", VT::TypeText, nullptr}, {"logo_image_id", VT::TypeInt, nullptr},
    {"logo_align", VT::TypeInt, nullptr},   {"logo2_image_id", VT::TypeInt, nullptr},
    {"logo2_align", VT::TypeInt, nullptr},  {"headline_left", VT::TypeText, nullptr},
    {"headline_center", VT::TypeText, nullptr}, {"headline_right", VT::TypeText, nullptr},
    {"footer_left", VT::TypeText, nullptr}, {"footer_center", VT::TypeText, nullptr},
    {"footer_right", VT::TypeText, nullptr}, {"email_subject", VT::TypeText, nullptr},
    {"email_body", VT::TypeText, nullptr},  {"project_data_modified", VT::TypeInt, nullptr},
};
// Positions, scale, angle and line width are registered as reals and so map to doubles in
// variantType. No column has a title, so describe sets no headers.
const Column MarkerColumns[] = {
    {"id", VT::TypeInt, nullptr},          {"type", VT::TypeInt, nullptr},
    {"pos_x", VT::TypeReal, nullptr},      {"pos_y", VT::TypeReal, nullptr},
    {"scale_factor", VT::TypeReal, nullptr}, {"rotation_angle", VT::TypeReal, nullptr},
    {"color1", VT::TypeText, nullptr},     {"color2", VT::TypeText, nullptr},
    {"linewidth", VT::TypeReal, nullptr},  {"transform_point_x", VT::TypeReal, nullptr},
    {"transform_point_y", VT::TypeReal, nullptr}, {"plan_info_id", VT::TypeInt, nullptr},
    {"defect_id", VT::TypeInt, nullptr},
};
const Column MarkerTextColumns[] = {
    {"id", VT::TypeInt, nullptr},          {"pos_x", VT::TypeReal, nullptr},
    {"pos_y", VT::TypeReal, nullptr},      {"scale_factor", VT::TypeReal, nullptr},
    {"rotation_angle", VT::TypeReal, nullptr}, {"transform_point_x", VT::TypeReal, nullptr},
    {"transform_point_y", VT::TypeReal, nullptr}, {"text", VT::TypeText, nullptr},
    {"color", VT::TypeText, nullptr},      {"text_properties", VT::TypeInt, nullptr},
    {"font_family", VT::TypeText, nullptr}, {"font_size", VT::TypeInt, nullptr},
    {"plan_info_id", VT::TypeInt, nullptr}, {"defect_id", VT::TypeInt, nullptr},
};
// creation_date carries a time here, while the defect table registers its column of the same name
// as a plain date.
const Column ImportedReportColumns[] = {
    {"id", VT::TypeInt, nullptr},       {"ostrel_id", VT::TypeInt, nullptr},
    {"number", VT::TypeText, nullptr},  {"locked", VT::TypeInt, nullptr},
    {"user_id", VT::TypeText, nullptr}, {"creation_date", VT::TypeDateTime, nullptr},
    {"exported_by_app", VT::TypeInt, nullptr}, {"import_version", VT::TypeDateTime, nullptr},
    {"delete_on_import", VT::TypeInt, nullptr},
};
const Column ClosedReportCompanyColumns[] = {
    {"id", VT::TypeInt, nullptr}, {"ostrel_id", VT::TypeInt, nullptr}, {"velmora_id", VT::TypeInt, nullptr}};
const Column DeletedDefectColumns[] = {
    {"id", VT::TypeInt, nullptr},     {"ostrel_id", VT::TypeInt, nullptr},
    {"number", VT::TypeText, nullptr}, {"imported_report_id", VT::TypeInt, nullptr},
    {"restore_on_import", VT::TypeInt, nullptr},
};
const Column DeletedPhotoColumns[] = {
    {"id", VT::TypeInt, nullptr},
    {"defect_id", VT::TypeInt, nullptr},
    {"ostrel_id", VT::TypeInt, nullptr},
    {"restore_on_import", VT::TypeInt, nullptr},
};
const Column DeletedCompanyColumns[] = {
    {"id", VT::TypeInt, nullptr}, {"ostrel_id", VT::TypeInt, nullptr}, {"restore_on_import", VT::TypeInt, nullptr}};

// Gives the variant type that describe registers beside the model's own value type. Text has no
// case of its own: it reaches the default like any type not listed, so a new value type is treated
// as a string until it gets a case here.
QVariant::Type variantType(int type)
{
    switch (type) {
    case VT::TypeInt:
        return QVariant::Int;
    case VT::TypeDate:
        return QVariant::Date;
    case VT::TypeDateTime:
        return QVariant::DateTime;
    case VT::TypeReal:
        return QVariant::Double;
    case VT::TypeBool:
        return QVariant::Bool;
    default:
        return QVariant::String;
    }
}

// Registers each column and sets a header where there is a title; the others keep the header the
// model gives them. The array is taken by reference so that its length N comes from its type, and
// a plain pointer would not compile. Field names are ASCII and fit Latin-1, whereas translate
// reads the titles as UTF-8, which their umlauts need.
template <size_t N> void describe(WOXSqlTableModel *model, const Column (&columns)[N])
{
    for (const Column &column : columns) {
        const QString field = QString::fromLatin1(column.field);
        model->registerColumn(field, column.type, variantType(column.type));
        if (column.title)
            model->setHeaderDataByName(field, Qt::Horizontal, QCoreApplication::translate("WOXProject", column.title),
                                       Qt::EditRole);
    }
}

// A completer list's number and the title of a column that belongs to it. Several columns may
// carry the same number, as Beschreibung and Autor both do with 0.
struct CompleterColumn {
    int list;
    const char *title;
};
} // namespace

// Returns the model with its table set but not yet loaded, so that the caller can still add the
// sort order, columns and flags before select. The model stays in use until deleteTableModels
// deletes it. The ids argument switches two things together: whether the model draws ids, and
// whether a new row is passed to the project's id generator.
WOXSqlTableModel *WOXProjectModels::makeModel(int kind, const QString &table, bool manualSubmit, bool ids)
{
    auto *model = new WOXSqlTableModel(kind, &m_project, connection());
    // With manual submit, edits stay in the model's cache until they are submitted, which is why
    // the setters of WOXProjectMeta end with submitChanges. Otherwise the strategy set by the
    // constructor stands.
    if (manualSubmit)
        model->setEditStrategy(QSqlTableModel::OnManualSubmit);
    model->setTable(table);
    model->setDrawsIds(ids);
    // primeInsert is emitted when a row is being inserted and hands over its record for changing,
    // so the generator can fill in the id before the row is written.
    if (ids)
        QObject::connect(model, &WOXSqlTableModel::primeInsert, &m_project.ids(), &WOXProjectIds::sqlTableIdGenerator);
    return model;
}

// Makes and loads each model whose pointer is null and leaves the existing ones alone. After
// deleteTableModels all pointers are null, so a call then builds the full set. The kind numbers
// are distinct and do not follow the order of creation, so a new model needs an unused number, not
// the next one in the code.
void WOXProjectModels::createTableModels()
{
    // Cleared first so that fields are not listed twice when the models are built again.
    m_completerFields.clear();
    // For models that need nothing between registering the columns and loading the rows. The
    // defect and status models set flags in between and therefore call describe and select
    // themselves.
    const auto finish = [](WOXSqlTableModel *model, const auto &columns) {
        describe(model, columns);
        model->select();
    };
    // Records each column as the model's object name, a slash and the translated title, so a model
    // named x with the title Typ gives x/Typ under its list number. A model without an object name
    // records nothing.
    const auto addCompleterFields = [this](WOXSqlTableModel *model, std::initializer_list<CompleterColumn> columns) {
        if (model->objectName().isEmpty())
            return;
        for (const CompleterColumn &column : columns)
            m_completerFields.append(
                {column.list, model->objectName() + QLatin1Char('/') + tr(column.title)});
    };
    if (!m_metaModel) {
        m_metaModel = makeModel(0, QStringLiteral("meta"), true, false);
        finish(m_metaModel, MetaColumns);
    }
    // This model and the address list are the two made without manual submit.
    if (!m_projectModel) {
        m_projectModel = makeModel(1, QStringLiteral("wox"), false, true);
        finish(m_projectModel, ProjectColumns);
    }
    if (!m_defectModel) {
        m_defectModel = makeModel(2, QStringLiteral("defect"), true, true);
        describe(m_defectModel, DefectColumns);
        m_defectModel->setColumnFlag(QStringLiteral("company_id"), WOXSqlTableModel::KindCompany);
        m_defectModel->setColumnFlag(QStringLiteral("description"), WOXSqlTableModel::KindDescription);
        // deadline_3 has no title and gets no date flag either.
        for (const char *field : {"correction_date", "deadline_1", "deadline_2"})
            m_defectModel->setColumnFlag(QString::fromLatin1(field), WOXSqlTableModel::KindDate);
        m_defectModel->setColumnFlag(QStringLiteral("status_id"), WOXSqlTableModel::KindStatus);
        m_defectModel->setColumnFlag(QStringLiteral("plan_info_id"), WOXSqlTableModel::KindPlan);
        m_defectModel->setColumnFlag(QStringLiteral("reduction"), WOXSqlTableModel::KindReduction);
        m_defectModel->select();
        // The titles repeat those in DefectColumns word for word but are separate texts, so a
        // title changed there has to be changed here as well to stay the same.
        addCompleterFields(m_defectModel, {{0, QT_TR_NOOP("Beschreibung")},
                                           {3, QT_TR_NOOP("Typ")},
                                           {0, QT_TR_NOOP("Autor")},
                                           {1, QT_TR_NOOP("Raum")},
                                           {2, QT_TR_NOOP("Raumbuch-Nr.")},
                                           {0, QT_TR_NOOP("Beseitigungsanweisung")},
                                           {4, QT_TR_NOOP("Priorität")}});
    }
    if (!m_statusModel) {
        m_statusModel = makeModel(5, QStringLiteral("status"), true, true);
        describe(m_statusModel, StatusColumns);
        m_statusModel->setColumnFlag(QStringLiteral("type"), WOXSqlTableModel::KindStatusType);
        m_statusModel->setColumnFlag(QStringLiteral("color"), WOXSqlTableModel::KindColor);
        m_statusModel->setBackgroundColumn(QStringLiteral("color"), 1);
        m_statusModel->select();
    }
    if (!m_planInfoModel) {
        m_planInfoModel = makeModel(3, QStringLiteral("plan_info"), true, true);
        finish(m_planInfoModel, PlanInfoColumns);
        addCompleterFields(m_planInfoModel,
                           {{0, QT_TR_NOOP("Plan-Name oder Nummer")}, {0, QT_TR_NOOP("Index")}});
    }
    if (!m_photoInfoModel) {
        m_photoInfoModel = makeModel(4, QStringLiteral("photo_info"), true, true);
        // makeModel has already set the table, so fieldIndex can find pos. The order must be set
        // before finish, because setSort does not reload anything and takes effect with the next
        // select.
        m_photoInfoModel->setSort(m_photoInfoModel->fieldIndex(QStringLiteral("pos")), Qt::AscendingOrder);
        finish(m_photoInfoModel, PhotoInfoColumns);
        addCompleterFields(m_photoInfoModel, {{0, QT_TR_NOOP("Kommentar")}});
    }
    if (!m_companyModel) {
        m_companyModel = makeModel(9, QStringLiteral("company"), true, true);
        // Sorted before loading for the same reason as the photos.
        m_companyModel->setSort(m_companyModel->fieldIndex(QStringLiteral("pos")), Qt::AscendingOrder);
        finish(m_companyModel, CompanyColumns);
    }
    if (!m_markerModel) {
        m_markerModel = makeModel(6, QStringLiteral("marker"), true, true);
        finish(m_markerModel, MarkerColumns);
    }
    if (!m_markerTextModel) {
        m_markerTextModel = makeModel(7, QStringLiteral("marker_text"), true, true);
        finish(m_markerTextModel, MarkerTextColumns);
    }
    if (!m_addresslistModel) {
        m_addresslistModel = makeModel(8, QStringLiteral("addresslist"), false, true);
        finish(m_addresslistModel, AddresslistColumns);
    }
    // The five models from here on have an id column but pass false for ids, so the project's id
    // generator is not connected to them and whoever inserts a row has to see to its id.
    if (!m_importedReportModel) {
        m_importedReportModel = makeModel(11, QStringLiteral("imported_report"), true, false);
        finish(m_importedReportModel, ImportedReportColumns);
    }
    if (!m_importedClosedReportCompanyModel) {
        m_importedClosedReportCompanyModel = makeModel(19, QStringLiteral("imported_closed_report_company"), true, false);
        finish(m_importedClosedReportCompanyModel, ClosedReportCompanyColumns);
    }
    if (!m_deletedOstrelDefectModel) {
        m_deletedOstrelDefectModel = makeModel(16, QStringLiteral("deleted_ostrel_defect"), true, false);
        finish(m_deletedOstrelDefectModel, DeletedDefectColumns);
    }
    if (!m_deletedOstrelPhotoInfoModel) {
        m_deletedOstrelPhotoInfoModel = makeModel(17, QStringLiteral("deleted_ostrel_photo_info"), true, false);
        finish(m_deletedOstrelPhotoInfoModel, DeletedPhotoColumns);
    }
    if (!m_deletedOstrelCompanyModel) {
        m_deletedOstrelCompanyModel = makeModel(18, QStringLiteral("deleted_ostrel_company"), true, false);
        finish(m_deletedOstrelCompanyModel, DeletedCompanyColumns);
    }
    initDefaultCompleterLists();
}

// Goes over the addresses of the member pointers, so that each model is deleted and its member set
// to null in one step. The null matters: createTableModels makes only what is null, and
// statusColorOfDefect tests for it. Deleting a null pointer does nothing, so a second call is
// harmless. Model pointers fetched earlier are invalid afterwards, and a new model member must be
// added to this list.
void WOXProjectModels::deleteTableModels()
{
    for (WOXSqlTableModel **model :
         {&m_metaModel, &m_projectModel, &m_defectModel, &m_statusModel, &m_planInfoModel, &m_photoInfoModel,
          &m_companyModel, &m_markerModel, &m_markerTextModel, &m_addresslistModel, &m_importedReportModel,
          &m_importedClosedReportCompanyModel, &m_deletedOstrelDefectModel, &m_deletedOstrelPhotoInfoModel,
          &m_deletedOstrelCompanyModel}) {
        delete *model;
        *model = nullptr;
    }
}

// Fills an empty status table with eight statuses; a table that holds even one row is left as it
// is. The rows are written by SQL past the status model, so a model loaded before shows them only
// after its next select.
void WOXProjectModels::insertDefaultStatuses()
{
    QWidget *window = mainWindow();
    QSqlQuery count(connection());
    if (!count.exec(QStringLiteral("SELECT COUNT(*) as cnt FROM status")))
        ovx::critical(window, tr("Datenbankfehler"), count.lastError().text());
    if (count.next() && count.value(0).toInt() >= 1)
        return;
    // Ends the SELECT so that it is no longer open on the connection while the transaction writes.
    count.finish();
    const QStringList colours = WoxConst::defaultStatusColors();
    beginTransaction();
    // The statuses count from 1 and the colours from 0, so the colour list needs at least eight
    // entries. For n = 5 the row gets id and pos 5, the colour at index 4 and reduction_option 1;
    // for n = 4 the option is still 0.
    for (int n = 1; n <= 8; ++n) {
        QSqlQuery insert(connection());
        // The first arg replaces both places of %1, id and pos, with n, and the second fills %2.
        // Only numbers made here go into the statement's text; the status text and colour are
        // bound.
        insert.prepare(QStringLiteral("INSERT INTO status (id, status, color, type, reduction_option, pos) "
                                      "VALUES (%1, :status, :color, :type, %2, %1)")
                           .arg(n)
                           .arg(n <= 4 ? 0 : 1));
        insert.bindValue(QStringLiteral(":status"), WoxConst::defaultStatusText(n));
        insert.bindValue(QStringLiteral(":color"), colours.at(n - 1));
        insert.bindValue(QStringLiteral(":type"), 1);
        if (!insert.exec())
            ovx::critical(window, tr("Datenbankfehler"), insert.lastError().text());
    }
    // These inserts did not pass through the model's primeInsert, so the counter of the status
    // table is entered by hand. Its 8 equals the highest id given above and has to change along
    // with the loop's limit.
    QSqlQuery counter(connection());
    counter.prepare(QStringLiteral("INSERT INTO id_generator (id_table, id_counter) VALUES (:tablename, 8)"));
    counter.bindValue(QStringLiteral(":tablename"), QStringLiteral("status"));
    if (!counter.exec())
        ovx::critical(window, tr("Datenbankfehler"), counter.lastError().text());
    endTransaction();
}

// Goes from the defect's row to its status_id, from there to the status row, and returns that
// row's color text as stored. A missing model, defect or status gives the colour for unknown. A
// defect with no status_id looks for id 0, which the default statuses, numbered from 1, do not
// use.
QString WOXProjectModels::statusColorOfDefect(int defectId)
{
    const QString unknown = WoxConst::UnknownStatusColor;
    if (!m_defectModel || !m_statusModel)
        return unknown;
    const int defectRow = m_defectModel->rowOfId(defectId);
    if (defectRow < 0)
        return unknown;
    // Rows are found by id and not by position, since a status's row number need not match its id.
    const int statusRow = m_statusModel->rowOfId(m_defectModel->fieldData(defectRow, QStringLiteral("status_id")).toInt());
    if (statusRow < 0)
        return unknown;
    return m_statusModel->fieldData(statusRow, QStringLiteral("color")).toString();
}

// SQLite keeps the CREATE statement of each table in sqlite_master; this reads them and gives, for
// each table name, its columns with their definitions. Indexes and views are left out by the type.
// A failed query gives an empty map without a message, so the caller cannot tell it from a file
// without tables.
QMap<QString, QMap<QString, QString>> WOXProjectModels::readTableDefinitions()
{
    QMap<QString, QMap<QString, QString>> tables;
    QSqlQuery query(connection());
    query.prepare(QStringLiteral("SELECT name,sql FROM sqlite_master WHERE type=:type"));
    query.bindValue(QStringLiteral(":type"), QStringLiteral("table"));
    if (!query.exec())
        return tables;
    while (query.next())
        tables.insert(query.value(0).toString(), parseColumnDefinitions(query.value(1).toString()));
    return tables;
}

// Takes the text between the first opening and the last closing bracket and cuts each piece at its
// first space into name and definition. CREATE TABLE t (id INTEGER PRIMARY KEY, color TEXT) gives
// id with INTEGER PRIMARY KEY and color with TEXT. The map sorts by name, so the order of the
// columns in the statement is lost.
QMap<QString, QString> WOXProjectModels::parseColumnDefinitions(const QString &statement)
{
    QMap<QString, QString> columns;
    const int open = statement.indexOf(QLatin1Char('('));
    const int close = statement.lastIndexOf(QLatin1Char(')'));
    // Without an opening bracket the text is read from its start, and without a closing one behind
    // it up to its end, so the length taken is never negative.
    const int from = open < 0 ? 0 : open + 1;
    const int to = close < 0 || close < from ? statement.size() : close;
    // Turns line breaks, tabs and runs of blanks into single spaces, so that a statement written
    // over several lines is cut in the same way and the search for a space below finds the end of
    // the name.
    const QString inner = statement.mid(from, to - from).simplified();
    for (const QString &piece : inner.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString definition = piece.trimmed();
        const int space = definition.indexOf(QLatin1Char(' '));
        // A piece of one word, such as a column declared without a type, has no definition and is
        // left out.
        if (space < 0)
            continue;
        columns.insert(definition.left(space).trimmed(), definition.mid(space + 1).trimmed());
    }
    return columns;
}

// After a rolled-back change the models show what the working copy holds again.
void WOXProjectModels::reloadModels()
{
    // Only these six models are reloaded; the others, such as those of the companies and plans,
    // keep their rows and unsubmitted edits. Models not made yet are skipped.
    for (WOXSqlTableModel *model :
         {m_defectModel, m_statusModel, m_photoInfoModel, m_markerModel, m_markerTextModel, m_deletedOstrelDefectModel}) {
        if (model) {
            // Drops the unsubmitted edits, reads the table again and then fetches the rest, since
            // select alone may load only the first block of a large table.
            model->revertAll();
            model->select();
            fetchAllRows(model);
        }
    }
}

// Asked of the project at each use, so no handle is kept here that could outlast the project's
// connection.
QSqlDatabase WOXProjectModels::connection() const
{
    return m_project.connection();
}

QWidget *WOXProjectModels::mainWindow() const
{
    return m_project.mainWindow();
}

// Goes through the project's transaction object and not straight to the database connection. Each
// begin needs its endTransaction, as in insertDefaultStatuses.
bool WOXProjectModels::beginTransaction()
{
    return m_project.transactions().begin();
}

bool WOXProjectModels::endTransaction()
{
    return m_project.transactions().end();
}
