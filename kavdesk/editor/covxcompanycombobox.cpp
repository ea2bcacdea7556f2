/*
 * Lets the user pick a person or company or, through item 0, enter a new one. A choice arrives in
 * the slot that setEditorKind connected; on item 0 with a document set, createEntry runs the
 * dialog, inserts the item, has storeEntry write the row and then gives the item its id or takes
 * it out again. The item is thus in the list before it is stored, with -1 as its id until then.
 */
#include "covxcompanycombobox.h"

#include "windowport.h"
#include "dialogrunner.h"
#include "kavcompanydialog.h"
#include "kavcompanyformat.h"
#include "kavdocument.h"
#include "kaveditmarks.h"
#include "kavdocumentmodels.h"
#include "kavhelpers.h"
#include "kavitemdelegate.h"
#include "kavsqltablemodel.h"
#include "ovxerrorboxes.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QSqlError>

namespace {
const QString Blank = QStringLiteral(" ");
const QString IdField = QStringLiteral("id");
constexpr int PersonList = 1;
constexpr int CompanyList = 2;
} // namespace

COvxCompanyComboBox::COvxCompanyComboBox(QWidget *parent)
    : QComboBox(parent)
{
    // The signal clear hides QComboBox::clear, so calling clear() on this class empties the edit
    // text and leaves the items.
    connect(this, &COvxCompanyComboBox::clear, this, &QComboBox::clearEditText);
}

void COvxCompanyComboBox::setEditorKind(int kind)
{
    m_editorKind = kind;
    // Drops the slot of an earlier kind; without this a second call could leave two slots
    // connected, and one choice would open two dialogs.
    disconnect(this, qOverload<int>(&QComboBox::activated), this, nullptr);
    switch (kind) {
    case KAVItemDelegate::PersonChooser:
        connect(this, qOverload<int>(&QComboBox::activated), this, &COvxCompanyComboBox::slot_selectedPersonChanged);
        break;
    case KAVItemDelegate::PersonOrCompanyChooser:
        connect(this, qOverload<int>(&QComboBox::activated), this, &COvxCompanyComboBox::slot_selectedEntryChanged);
        break;
    default:
        connect(this, qOverload<int>(&QComboBox::activated), this,
                &COvxCompanyComboBox::slot_selectedCompanyChanged);
        break;
    }
}

void COvxCompanyComboBox::slot_selectedCompanyChanged(int index)
{
    if (index == 0 && m_document)
        createEntry(KAVCompanyDialog::Choice::Company);
}

void COvxCompanyComboBox::slot_selectedPersonChanged(int index)
{
    if (index == 0 && m_document)
        createEntry(KAVCompanyDialog::Choice::Person);
}

void COvxCompanyComboBox::slot_selectedEntryChanged(int index)
{
    if (index == 0 && m_document)
        createEntry(KAVCompanyDialog::Choice::PersonOrCompany);
}

void COvxCompanyComboBox::createEntry(KAVCompanyDialog::Choice choice)
{
    KAVCompanyDialog dialog(choice, this);
    if (ovx::execDialog(&dialog) != QDialog::Accepted) {
        // "Neu..." stays current, so the cell keeps its value: nothing changed.
        setEditable(true);
        // An edit text exists only while the box is editable, hence the switch around it.
        clearEditText();
        emit clear();
        setEditable(false);
        return;
    }
    const QString company = dialog.enteredCompanyText();
    const QString name = dialog.enteredNameText();
    const QString type = dialog.enteredTypeText();
    int list = CompanyList;
    if (choice == KAVCompanyDialog::Choice::Person)
        list = PersonList;
    else if (choice == KAVCompanyDialog::Choice::PersonOrCompany)
        list = dialog.enteredKind() == KAVCompanyDialog::PersonKind ? PersonList : CompanyList;
    // The new item takes the format that fillCompanyChooser uses for the kind, so it reads like
    // the items already in the list.
    const bool format1 = choice == KAVCompanyDialog::Choice::Company && m_editorKind != KAVItemDelegate::CompanyChooserFormat2;
    const QString text = format1 ? formatCompanyOutput1ForCombo(company, name, type, Blank)
                                 : formatCompanyOutput2ForCombo(company, name, type, Blank);
    // A person chosen in the dialog for both lists goes right after "Neu...".
    const int position = choice == KAVCompanyDialog::Choice::PersonOrCompany && list == PersonList ? 1 : count();
    insertItem(position, QIcon(), text, -1);
    // Emits no activated signal, which comes from user choices only, so the slots do not run
    // again.
    setCurrentIndex(position);

    const int id = storeEntry(list, company, name, type);
    if (id < 0) {
        removeItem(position);
        setCurrentIndex(0);
    } else {
        setItemData(position, id);
        if (choice != KAVCompanyDialog::Choice::PersonOrCompany)
            m_document->marks().setMasterDataChanged();
    }
}

int COvxCompanyComboBox::storeEntry(int list, const QString &company, const QString &name, const QString &type)
{
    KAVSqlTableModel *model = list == PersonList ? m_document->models().modelCompany1() : m_document->models().modelCompany2();
    if (!model)
        return -1;
    // Only the new row is written: the list's model may hold pending edits of the project data.
    const int id = m_document->models().insertCompanyNow(list, company, name, type);
    // An id of 0 counts as a failure too; the caller sees either -1 or a positive id.
    if (id > 0)
        return id;
    const QSqlError error = model->lastError();
    if (error.type() != QSqlError::NoError)
        reportSqlError(tr("Der neue Eintrag konnte nicht gespeichert werden."), error);
    else
        ovx::critical(this, tr("Fehler"), tr("Der neue Eintrag konnte nicht gespeichert werden."));
    return -1;
}

void COvxCompanyComboBox::showEvent(QShowEvent *event)
{
    QComboBox::showEvent(event);
    // A made-up left press just inside the corner makes QComboBox open its list through its own
    // mouse handling.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(this, &press);
}

void COvxCompanyComboBox::showPopup()
{
    // The list may be wider than the cell, so long names are not cut to the column's width.
    view()->setMinimumWidth(view()->sizeHintForColumn(0));
    QComboBox::showPopup();
}
