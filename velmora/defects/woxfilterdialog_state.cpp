// The stored filter of the filter dialog: every date, checked control and selected list entry
// as rows of table filter_state, written before each printout and on "Speichern und beenden",
// read back while the dialog is built.
#include "woxfilterdialog.h"

#include "woxconstants.h"
#include "woxdateedit.h"
#include "woxfilterstate.h"
#include "woxproject.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QStandardItemModel>

namespace {
using Row = WOXFilterState::Row;

// A checked control becomes one row holding WOXFilterState::Checked, the text that
// WOXFilterState::flag compares with. An unchecked control gets no row, so a missing row means
// off.
Row flagRow(const QString &key)
{
    return {key, false, QDate(), WOXFilterState::Checked, QStringLiteral("saveSelectedFilter")};
}

// With isDate false, store() fills the value column and leaves the invalid date aside. Several
// rows may share one key, which is how a list with more than one selected entry is kept.
Row valueRow(const QString &key, const QVariant &value, const QString &operation)
{
    return {key, false, QDate(), value, operation};
}
} // namespace

// Collects the rows in a fixed order and hands them over in one call, because store() replaces the
// whole table. The order matters: store() compares old and new rows in sequence, so unchanged
// settings must give the same sequence if the project is to stay unmarked.
void WOXFilterDialog::saveFilterStates()
{
    QVector<Row> rows;
    // The dates are saved even while their check boxes are off, so an entered date is still there
    // when its filter is ticked again in a later session.
    rows << Row{WoxConst::CreationDateFrom, true, deCreationDateFrom->date(), QVariant(), QStringLiteral("saveFilterStates")}
         << Row{WoxConst::CreationDateTo, true, deCreationDateTo->date(), QVariant(), QStringLiteral("saveFilterStates")}
         << Row{WoxConst::DeadlineDate, true, deDeadline->date(), QVariant(), QStringLiteral("saveFilterStates")};
    // The flags, in this order; exactly one sort key and one direction.
    const QList<QPair<QAbstractButton *, QString>> flags{
        {cbCreationDate, WoxConst::CreationDateFilter},
        {cbDeadline, WoxConst::DeadlineFilter},
        {cbCompany, WoxConst::CompanyFilter},
        {cbDefectsWithoutCompany, WoxConst::DefectsWithoutCompanyFilter},
        {cbType, WoxConst::TypeFilter},
        {cbRoomname, WoxConst::RoomnameFilter},
        {cbRoombookNo, WoxConst::RoombookNoFilter},
        {cbPriority, WoxConst::PriorityFilter},
        {cbStatus, WoxConst::StatusFilter},
        {cbReduction, WoxConst::ReductionKey},
        {rbWithReduction, WoxConst::WithReductionKey},
        {rbWithoutReduction, WoxConst::WithoutReductionKey}};
    for (const auto &flag : flags)
        if (flag.first->isChecked())
            rows << flagRow(flag.second);
    if (rbSortByCreationDate->isChecked())
        rows << flagRow(WoxConst::SortByCreationDate);
    else if (rbSortByDeadline->isChecked())
        rows << flagRow(WoxConst::SortByDeadline);
    else if (rbSortByCompany->isChecked())
        rows << flagRow(WoxConst::SortByCompany);
    if (rbSortAsc->isChecked())
        rows << flagRow(WoxConst::SortAsc);
    else if (rbSortDesc->isChecked())
        rows << flagRow(WoxConst::SortDesc);
    for (const auto &option : {qMakePair(cbPrintPhotosInList, WoxConst::PrintPhotosInList),
                               qMakePair(cbPrintPhotosAsAnnex, WoxConst::PrintPhotosAsAnnex),
                               qMakePair(cbPrintPlansAsAnnex, WoxConst::PrintPlansAsAnnex)})
        if (option.first->isChecked())
            rows << flagRow(option.second);
    // The selections as they are now, whether or not their filter is on.
    for (int id : selectedIds(m_companies))
        rows << valueRow(WoxConst::CompanyList, id, QStringLiteral("saveFilterStates"));
    for (int id : selectedIds(m_statuses))
        rows << valueRow(WoxConst::StatusList, id, QStringLiteral("saveFilterStates"));
    // These four lists are stored by entry text, companies and statuses by id, and the restore has
    // to match in the same way. Two selected rooms, for example, give two rows with the key
    // RoomnameList and different texts.
    const QList<QPair<QString, QStandardItemModel *>> lists{{WoxConst::TypeList, m_types},
                                                            {WoxConst::RoomnameList, m_roomnames},
                                                            {WoxConst::RoombookNoList, m_roombookNos},
                                                            {WoxConst::PriorityList, m_priorities}};
    for (const auto &list : lists)
        for (const QString &text : selectedTexts(list.second))
            rows << valueRow(list.first, text, QStringLiteral("saveFilterListSelection"));
    WOXFilterState::store(*m_project, rows);
}

// The list models must be filled before this runs, because the restore ticks entries that exist
// and adds none.
void WOXFilterDialog::restoreFilterState()
{
    const QSqlDatabase db = m_project->connection();
    const QList<QPair<QString, WOXDateEdit *>> dates{{WoxConst::CreationDateFrom, deCreationDateFrom},
                                                     {WoxConst::CreationDateTo, deCreationDateTo},
                                                     {WoxConst::DeadlineDate, deDeadline}};
    // Without a stored row the field keeps the date it already has. If a key had several rows, the
    // last one would win.
    for (const auto &date : dates)
        for (const QDate &stored : WOXFilterState::dates(db, date.first))
            date.second->setDate(stored);
    loadFilterStates();
    restoreIds(m_companies, WoxConst::CompanyList);
    restoreIds(m_statuses, WoxConst::StatusList);
    for (const QString &key : {WoxConst::TypeList, WoxConst::RoomnameList, WoxConst::RoombookNoList,
                               WoxConst::PriorityList})
        restoreListSelection(key);
}

// Sets the controls one after the other, each from its own query. setChecked emits the change
// signals when the state differs, so slots connected by then run in the middle of the restore,
// while later controls still hold their old state.
void WOXFilterDialog::loadFilterStates()
{
    const QSqlDatabase db = m_project->connection();
    // flag() is false for a missing row and for a failed query alike, so a check box is cleared in
    // both cases.
    const auto restore = [&db](QAbstractButton *control, const QString &key) {
        control->setChecked(WOXFilterState::flag(db, key));
    };
    restore(cbCreationDate, WoxConst::CreationDateFilter);
    restore(cbDeadline, WoxConst::DeadlineFilter);
    restore(cbCompany, WoxConst::CompanyFilter);
    restore(cbDefectsWithoutCompany, WoxConst::DefectsWithoutCompanyFilter);
    restore(cbType, WoxConst::TypeFilter);
    restore(cbRoomname, WoxConst::RoomnameFilter);
    restore(cbRoombookNo, WoxConst::RoombookNoFilter);
    restore(cbPriority, WoxConst::PriorityFilter);
    restore(cbStatus, WoxConst::StatusFilter);
    restore(cbReduction, WoxConst::ReductionKey);
    // Set directly instead of relying on a change signal of cbReduction, which is not emitted when
    // the box already had the restored state.
    rbWithReduction->setEnabled(cbReduction->isChecked());
    rbWithoutReduction->setEnabled(cbReduction->isChecked());
    // A radio button of an exclusive group cannot be unchecked: the choice made at construction
    // stays unless another choice is stored.
    restore(rbWithReduction, WoxConst::WithReductionKey);
    // With only WithoutReductionKey stored, the previous call cannot clear the checked first
    // choice; this one checks the second, and the group then releases the first.
    restore(rbWithoutReduction, WoxConst::WithoutReductionKey);
    restore(rbSortByCreationDate, WoxConst::SortByCreationDate);
    restore(rbSortByDeadline, WoxConst::SortByDeadline);
    restore(rbSortByCompany, WoxConst::SortByCompany);
    restore(rbSortAsc, WoxConst::SortAsc);
    restore(rbSortDesc, WoxConst::SortDesc);
    restore(cbPrintPhotosInList, WoxConst::PrintPhotosInList);
    restore(cbPrintPhotosAsAnnex, WoxConst::PrintPhotosAsAnnex);
    restore(cbPrintPlansAsAnnex, WoxConst::PrintPlansAsAnnex);
}

// Ticks the entries whose id under Qt::UserRole is among the stored ones. It unticks nothing, and
// a stored id without an entry in the list is passed over.
void WOXFilterDialog::restoreIds(QStandardItemModel *list, const QString &key)
{
    QList<int> ids;
    for (const QString &value : WOXFilterState::values(m_project->connection(), key))
        ids << value.toInt();
    for (int row = 0; row < list->rowCount(); ++row) {
        QStandardItem *item = list->item(row);
        if (ids.contains(item->data(Qt::UserRole).toInt()))
            item->setCheckState(Qt::Checked);
    }
}

// The counterpart of restoreIds for the lists that are stored by text; a key of another kind
// changes nothing.
void WOXFilterDialog::restoreListSelection(const QString &key)
{
    // These pairs must agree with the ones in saveFilterStates: a list missing here would be saved
    // but not ticked again.
    QStandardItemModel *list = key == WoxConst::TypeList         ? m_types
                               : key == WoxConst::RoomnameList   ? m_roomnames
                               : key == WoxConst::RoombookNoList ? m_roombookNos
                               : key == WoxConst::PriorityList   ? m_priorities
                                                                 : nullptr;
    if (!list)
        return;
    const QStringList stored = WOXFilterState::values(m_project->connection(), key);
    // The texts are compared exactly, including case, so an entry renamed since the last save
    // stays unticked.
    for (int row = 0; row < list->rowCount(); ++row) {
        QStandardItem *item = list->item(row);
        if (stored.contains(item->text()))
            item->setCheckState(Qt::Checked);
    }
}
