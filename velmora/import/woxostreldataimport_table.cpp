// The main window's defect table during the update import: a separate model of the defects,
// loaded once, stands in for the project's model while the import changes the project; after
// the import the table gets the project's model back with its sort order and current defect.
#include "woxostreldataimport.h"

#include "woxproject.h"
#include "woxsqltablemodel.h"
#include "woxtableview.h"
#include "woxwindowhost.h"

#include <QHeaderView>

namespace {
// Pairs a column of the defect table with its German header text. The text is only marked for
// translation here and is translated when the header is set.
struct Title {
    const char *field;
    const char *text;
};

// The context in each entry has to be the class whose tr() later looks the text up, otherwise no
// translation is found.
const Title Titles[] = {
    {"description", QT_TRANSLATE_NOOP("WOXOstrelDataImport", "Beschreibung")},
    {"company_id", QT_TRANSLATE_NOOP("WOXOstrelDataImport", "Firma")},
    {"type", QT_TRANSLATE_NOOP("WOXOstrelDataImport", "Typ")},
    {"user_id", QT_TRANSLATE_NOOP("WOXOstrelDataImport", "Autor")},
    {"creation_date", QT_TRANSLATE_NOOP("WOXOstrelDataImport", "Erfasst am")},
    {"number", QT_TRANSLATE_NOOP("WOXOstrelDataImport", "Nr.")},
    {"roomname", QT_TRANSLATE_NOOP("WOXOstrelDataImport", "Raum")},
    {"roombook_number", QT_TRANSLATE_NOOP("WOXOstrelDataImport", "Raumbuch-Nr.")},
    {"plan_info_id", QT_TRANSLATE_NOOP("WOXOstrelDataImport", "Plan")},
    {"image_cnt", QT_TRANSLATE_NOOP("WOXOstrelDataImport", "Fotos")},
    {"correction_instruction", QT_TRANSLATE_NOOP("WOXOstrelDataImport", "Beseitigungsanweisung")},
    {"priority", QT_TRANSLATE_NOOP("WOXOstrelDataImport", "Priorität")},
    {"correction_date", QT_TRANSLATE_NOOP("WOXOstrelDataImport", "Frist")},
    {"deadline_1", QT_TRANSLATE_NOOP("WOXOstrelDataImport", "1. Nachfrist")},
    {"deadline_2", QT_TRANSLATE_NOOP("WOXOstrelDataImport", "2. Nachfrist")},
    {"status_id", QT_TRANSLATE_NOOP("WOXOstrelDataImport", "Status")},
    {"reduction", QT_TRANSLATE_NOOP("WOXOstrelDataImport", "Minderung")},
};

using VT = WOXSqlTableModel::ValueType;
// Pairs a column with the value type under which the import model registers it.
struct Registered {
    const char *field;
    int type;
};
// Holds every column from Titles and seven more without a header text of their own: id,
// deadline_3, plan_id, ostrel_data_modified, imported_report_id, ostrel_id and delete_on_import. A
// column added to Titles needs an entry here too if it is to be registered.
const Registered Columns[] = {
    {"id", VT::TypeInt},          {"description", VT::TypeText},     {"company_id", VT::TypeInt},
    {"type", VT::TypeText},       {"user_id", VT::TypeText},         {"creation_date", VT::TypeDate},
    {"number", VT::TypeText},     {"roomname", VT::TypeText},        {"roombook_number", VT::TypeText},
    {"plan_info_id", VT::TypeInt}, {"image_cnt", VT::TypeInt},       {"correction_instruction", VT::TypeText},
    {"priority", VT::TypeText},   {"correction_date", VT::TypeDate}, {"deadline_1", VT::TypeDate},
    {"deadline_2", VT::TypeDate}, {"deadline_3", VT::TypeDate},      {"status_id", VT::TypeInt},
    {"reduction", VT::TypeBool},  {"plan_id", VT::TypeInt},          {"ostrel_data_modified", VT::TypeInt},
    {"imported_report_id", VT::TypeInt}, {"ostrel_id", VT::TypeInt}, {"delete_on_import", VT::TypeInt},
};

} // namespace

WOXTableView *WOXOstrelDataImport::attachImportDefectModel()
{
    WOXWindowHost *window = project ? project->windowHost() : nullptr;
    WOXTableView *table = window ? window->defectTable() : nullptr;
    if (!table || !project || !project->models().defectModel() || m_importDefectModel)
        return table;
    // Has to be kept before setModel, which gives the view a new selection model. Qt does not
    // delete the old one, so it can be put back afterwards.
    savedSelectionModel = table->selectionModel();

    m_importDefectModel = new WOXSqlTableModel(2, project, project->connection());
    // Edits stay in the model until they are submitted explicitly, so changing a cell does not
    // write to the database by itself.
    m_importDefectModel->setEditStrategy(QSqlTableModel::OnManualSubmit);
    m_importDefectModel->setTable(QStringLiteral("defect"));
    for (const Title &title : Titles)
        m_importDefectModel->setHeaderDataByName(QString::fromLatin1(title.field), Qt::Horizontal, tr(title.text),
                                                 Qt::EditRole);
    for (const Registered &column : Columns)
        m_importDefectModel->registerColumn(QString::fromLatin1(column.field), column.type, 0);
    m_importDefectModel->setColumnFlag(QStringLiteral("description"), WOXSqlTableModel::KindDescription);
    m_importDefectModel->setColumnFlag(QStringLiteral("plan_info_id"), WOXSqlTableModel::KindPlan);
    for (const char *field : {"correction_date", "deadline_1", "deadline_2"})
        m_importDefectModel->setColumnFlag(QString::fromLatin1(field), WOXSqlTableModel::KindDate);
    m_importDefectModel->setColumnFlag(QStringLiteral("status_id"), WOXSqlTableModel::KindStatus);
    m_importDefectModel->setColumnFlag(QStringLiteral("reduction"), WOXSqlTableModel::KindReduction);
    m_importDefectModel->setColumnFlag(QStringLiteral("company_id"), WOXSqlTableModel::KindCompany);
    m_importDefectModel->select();
    // select() may fetch only the first block of rows on databases that do not report the size of
    // a result; this loads the rest.
    fetchAllRows(m_importDefectModel);

    // Sort column and order are read while the header still shows the project's model, because
    // changing the model can alter them.
    savedSortColumn = table->horizontalHeader()->sortIndicatorSection();
    savedSortOrder = table->horizontalHeader()->sortIndicatorOrder();
    table->setModel(m_importDefectModel);
    window->applyDefectTableLayout();
    table->sortByColumn(savedSortColumn, savedSortOrder);

    // -1 stands for no current defect and also clears the value of an earlier import.
    savedCurrentDefectId = -1;
    if (savedSelectionModel) {
        const QModelIndex current = savedSelectionModel->currentIndex();
        // The defect is remembered by id because its row can differ between the models: the defect
        // in row 4 of the project's model may be in row 9 of this one.
        if (current.isValid())
            savedCurrentDefectId = project->models().defectModel()->fieldData(current.row(), QStringLiteral("id")).toInt();
        const int row = current.isValid() ? m_importDefectModel->rowOfId(savedCurrentDefectId) : -1;
        if (row >= 0) {
            const QModelIndex same = m_importDefectModel->index(row, qMax(0, current.column()));
            table->selectionModel()->setCurrentIndex(same, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        }
    }
    return table;
}

// Undoes attachImportDefectModel and uses the state saved there. Without a table or an attached
// model it does nothing, so calling it twice does no harm.
void WOXOstrelDataImport::detachImportDefectModel()
{
    WOXWindowHost *window = project ? project->windowHost() : nullptr;
    WOXTableView *table = window ? window->defectTable() : nullptr;
    if (!table || !m_importDefectModel)
        return;
    // Fetched before setModel, after which the view no longer gives access to it.
    QItemSelectionModel *importSelection = table->selectionModel();
    WOXSqlTableModel *defects = project ? project->models().defectModel() : nullptr;
    table->setModel(defects);
    // The view leaves replaced selection models alive, so the one made for the import is deleted
    // here. The comparison spares the saved one, which may be put back below.
    if (importSelection && importSelection != savedSelectionModel)
        delete importSelection;
    // Deleted only now that the table no longer shows it. The null pointer lets the next import
    // attach again.
    delete m_importDefectModel;
    m_importDefectModel = nullptr;
    // With no project model the table is left without a model, and there is nothing to sort or
    // select.
    if (!defects)
        return;
    // The project's model may have been made anew meanwhile (a save); its own selection model
    // then stays.
    if (savedSelectionModel && savedSelectionModel->model() == defects)
        table->setSelectionModel(savedSelectionModel);
    window->applyDefectTableLayout();
    table->sortByColumn(savedSortColumn, savedSortOrder);
    // Looked up after sorting, since sorting moves rows. A defect that the import deleted has no
    // row any more, and the focus then goes to the first row.
    const int row = defects->rowOfId(savedCurrentDefectId);
    if (row >= 0) {
        const QModelIndex cell = defects->index(row, 1);
        table->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        table->scrollTo(cell, QAbstractItemView::PositionAtCenter);
    } else {
        table->slotSetItemFocus(0, 1);
    }
}
