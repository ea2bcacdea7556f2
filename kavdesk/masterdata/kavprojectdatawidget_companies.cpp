// The company lists of the project data dialog: the two tables with their column widths, adding
// and removing rows, and the participants chosen from both lists.
#include "kavprojectdatawidget.h"

#include "allcompanymodel.h"
#include "windowport.h"
#include "kavcompanytableview.h"
#include "kavconstants.h"
#include "kavdocument.h"
#include "kaveditmarks.h"
#include "kavdocumentmodels.h"
#include "kavhelpers.h"
#include "kavsettingsexchange.h"
#include "kavsqltablemodel.h"
#include "ui_kavprojectdatawidget.h"

#include <QHeaderView>
#include <QSettings>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {
// Must equal the key in kavprojectdatawidget.cpp: the geometry is written under it here and
// restored there.
const QString GeometryKey = QStringLiteral("Geometries/ProjectData/Geometry");
const QString CompanyIdField = QStringLiteral("company_id");
// Widths are stored from this section on, so entry 0 of a stored list belongs to section 2.
constexpr int FirstStoredSection = 2; // type

// A report row names the company: some table besides company has it in company_id. A table
// that cannot be read counts as naming it.
bool companyIsNamed(QSqlDatabase db, int id)
{
    for (const QString &table : db.tables()) {
        if (table == QLatin1String("company") || db.record(table).indexOf(CompanyIdField) < 0)
            continue;
        QSqlQuery query(db);
        // A table name cannot be bound as a value, so it is escaped and put into the text; the id
        // is bound.
        const QString name = db.driver()->escapeIdentifier(table, QSqlDriver::TableName);
        if (!query.prepare(QStringLiteral("SELECT 1 FROM %1 WHERE company_id = :id LIMIT 1").arg(name)))
            return true;
        query.bindValue(QStringLiteral(":id"), id);
        if (!query.exec() || query.next())
            return true;
    }
    return false;
}
} // namespace

void KAVProjectDataWidget::setUpCompanyTables()
{
    for (KAVCompanyTableView *view : {ui->tableViewCompanies1, ui->tableViewCompanies2}) {
        view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                              QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
        view->setSortingEnabled(false);
        view->setDragEnabled(true);
        view->setAcceptDrops(true);
        view->setDropIndicatorShown(true);
        // One whole row at most is selected, so removeCompany1 can take the row of the first
        // selected index.
        view->setSelectionMode(QAbstractItemView::SingleSelection);
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
    }
}

// The model is set first because columns are hidden by name, which needs the model's fields. A
// null model just unbinds the table.
void KAVProjectDataWidget::bindCompanyTable(KAVCompanyTableView *view, KAVSqlTableModel *model,
                                            bool removesRowsItself)
{
    view->setModel(model);
    if (!model)
        return;
    for (const char *field : {"id", "category", "pos"})
        view->setColumnHiddenByName(QString::fromLatin1(field), true);
    view->setRemovesRowsItself(removesRowsItself);
    view->applyCompanyRules();
    view->adjustColumnWidths();
    view->setSortingEnabled(false);
}

void KAVProjectDataWidget::saveGeometryAndColumnWidths()
{
    QSettings().setValue(GeometryKey, saveGeometry());
    saveColumnWidths(ui->tableViewCompanies1, KavKeys::Company1ColumnWidths);
    saveColumnWidths(ui->tableViewCompanies2, KavKeys::Company2ColumnWidths);
}

// A header of 5 sections stores three widths, for sections 2, 3 and 4; a hidden section has size 0
// and is stored as 0. Without a model there are no sections, and returning early keeps the stored
// widths from being replaced by an empty list.
void KAVProjectDataWidget::saveColumnWidths(KAVCompanyTableView *view, const QString &key)
{
    if (!view->model())
        return;
    const QHeaderView *header = view->horizontalHeader();
    QStringList widths;
    for (int section = FirstStoredSection; section < header->count(); ++section)
        widths << QString::number(header->sectionSize(section));
    COvxSettings().writeSetting(key, widths);
}

// Runs on each show but acts only while the changed flag is set, then clears it. A table without
// stored widths keeps its present ones.
void KAVProjectDataWidget::reapplyImportedColumnWidths()
{
    if (!kavCompanyColumnWidthsChanged())
        return;
    for (KAVCompanyTableView *view : {ui->tableViewCompanies1, ui->tableViewCompanies2}) {
        if (!view->hasStoredCompanyWidths())
            continue;
        view->applyCompanyRules();
        view->adjustColumnWidths();
    }
    kavSetCompanyColumnWidthsChanged(false);
}

void KAVProjectDataWidget::appendCompany1()
{
    if (!m_document || !m_listModel1)
        return;
    // All rows are loaded first, so the new one is appended to the complete list.
    m_listModel1->fetchAll();
    m_document->models().appendCompany1(QStringLiteral(""));
    ovx::WindowPort port(this);
    KAVDocument::showDataProtectionNotice(port);
    // actionSubmit reads this mark to decide whether the master data count as changed.
    m_document->marks().setCompanyListsEdited(true);
}

void KAVProjectDataWidget::appendCompany2()
{
    if (!m_document || !m_listModel2)
        return;
    m_listModel2->fetchAll();
    m_document->models().appendCompany2();
    ovx::WindowPort port(this);
    KAVDocument::showDataProtectionNotice(port);
    m_document->marks().setCompanyListsEdited(true);
}

void KAVProjectDataWidget::removeCompany1()
{
    if (!m_document || !m_listModel1)
        return;
    const QModelIndexList selected = ui->tableViewCompanies1->selectionModel()
                                         ? ui->tableViewCompanies1->selectionModel()->selectedIndexes()
                                         : QModelIndexList();
    if (!selected.isEmpty()) {
        if (ovx::question(this, tr("Eintrag entfernen"), tr("Soll der gewählte Eintrag tatsächlich entfernt werden?"),
                          ovx::BoxButton::Yes | ovx::BoxButton::No) == ovx::BoxButton::No)
            return;
        // The row is not deleted yet: it stays marked in the model until actionSubmit, where
        // archiveReferencedRemovals may still turn the removal into an archived row. Answering No
        // returns before the mark is set.
        m_listModel1->removeRow(selected.first().row());
    }
    m_document->marks().setCompanyListsEdited(true);
}

void KAVProjectDataWidget::markCompanies2Removed()
{
    if (m_document)
        m_document->marks().setCompanyListsEdited(true);
}

bool KAVProjectDataWidget::archiveReferencedRemovals(KAVSqlTableModel *model, int archivedCategory)
{
    for (int row = 0; row < model->rowCount(); ++row) {
        // Qt's SQL table model shows "!" in the vertical header of a row waiting to be deleted;
        // other rows are passed over.
        if (model->headerData(row, Qt::Vertical, Qt::DisplayRole).toString() != QLatin1String("!"))
            continue;
        const int id = model->valueAt(row, QStringLiteral("id"), Qt::EditRole).toInt();
        if (!companyIsNamed(m_document->connection(), id))
            continue;
        // Closed and open reports keep showing the company; the lists no longer offer it.
        model->revertRow(row);
        // The deletion is undone first, then the category is changed as a pending edit that
        // submitAll writes. Take company 7 in the first list, named by a report: its category goes
        // from 1 to -1, the row survives, and the live filter hides it. A company no report names
        // stays marked and is deleted.
        if (!model->setValueAt(row, QStringLiteral("category"), archivedCategory))
            return false;
    }
    return true;
}

QList<QComboBox *> KAVProjectDataWidget::participantCombos() const
{
    // Same order as ParticipantColumns, which is matched by index.
    return {ui->combo_address1, ui->combo_address2, ui->combo_address3};
}

// Replacing the model loses the combos' choice, and QComboBox then picks the first enabled entry
// by itself. The caller therefore has to set each index afterwards, as actionRevert and
// rebuildAddressModel do.
void KAVProjectDataWidget::createAddressModel()
{
    delete m_addressModel;
    m_addressModel = nullptr;
    if (!m_document)
        return;
    m_addressModel = new AllCompanyModel(this, m_document->connection());
    for (QComboBox *combo : participantCombos()) {
        combo->setModel(m_addressModel);
        combo->setModelColumn(1);
    }
}

// The choice is carried over by company id because row numbers may shift. If id 12 was on row 3
// and the new list has it on row 4, the combo is set to row 4. The ids must be read before
// createAddressModel deletes the old model.
void KAVProjectDataWidget::rebuildAddressModel()
{
    if (!m_document)
        return;
    QList<int> ids;
    for (QComboBox *combo : participantCombos())
        ids << companyIdAtRow(m_addressModel, combo->currentIndex());
    createAddressModel();
    const QList<QComboBox *> combos = participantCombos();
    for (int i = 0; i < combos.size(); ++i)
        combos.at(i)->setCurrentIndex(companyRowOfId(m_addressModel, ids.at(i)));
}
