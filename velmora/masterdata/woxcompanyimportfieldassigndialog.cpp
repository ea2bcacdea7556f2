/*
 * Lets the user match the columns of an address file with the fields of the company list and
 * appends the records accordingly. Each file column is a table row: cell 0 previews its text, cell
 * 1 holds a chooser with entry 0 for no assignment and entries 1 to 11 for the fields in the order
 * of field(). A chooser that loses focus takes its entry away from the others and has the dialog
 * recompute m_assigned, which drives the colours. Browsing changes the preview alone; the import
 * runs from m_firstRecord to the last record, whichever one is shown.
 */
#include "woxcompanyimportfieldassigndialog.h"

#include "windowport.h"
#include "ovxaddressfile.h"
#include "ovxcompanyrows.h"
#include "ovxhelpers.h"
#include "woxhelpers.h"
#include "woxproject.h"
#include "woxsqltablemodel.h"
#include "woxtooltips.h"
#include "ovxerrorboxes.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
const QString BlackText = QStringLiteral("QComboBox{color:black;}");
const QString BlueText = QStringLiteral("QComboBox{color:blue;}");
// The fields plus entry 0, "nicht zuordnen"; also the size of m_assigned, so an entry number can
// be used directly as its index.
constexpr int ItemCount = WOXCompanyImportFieldAssignDialog::FieldCount + 1;

// Selecting entry 0 writes its text into the line edit, so the text has to be cleared afterwards.
// The chooser then looks blank while its index stays 0.
void showNone(QComboBox *chooser)
{
    chooser->setCurrentIndex(0);
    chooser->setEditText(QString());
}

QPushButton *button(const QString &name, const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}
} // namespace

// Column name and greatest text length for a chooser entry. Entries count from 1, the array from
// 0: entry 4 gives fields[3], company with 128. Numbers out of range are clamped, so 0 yields type
// and 12 yields email; callers have to sort out entry 0 themselves.
const WOXCompanyImportFieldAssignDialog::Field &WOXCompanyImportFieldAssignDialog::field(int item)
{
    static const Field fields[FieldCount] = {{"type", 64},      {"firstname", 64}, {"lastname", 64}, {"company", 128},
                                             {"street", 128},   {"plz", 16},       {"city", 64},     {"telephone", 64},
                                             {"telefax", 64},   {"mobile", 64},    {"email", 128}};
    return fields[qBound(1, item, FieldCount) - 1];
}

// Made without a parent; setCellWidget later gives it to the table.
WOXCompanyImportFieldAssignComboBox::WOXCompanyImportFieldAssignComboBox(QTableWidget *table,
                                                                         WOXCompanyImportFieldAssignDialog *dialog)
    : QComboBox(nullptr)
    , m_table(table)
    , m_dialog(dialog)
{
}

// Settles the choice on leaving the chooser. claimItem has to come before updateAssignedFlags,
// because the flags are computed from the current entries of all choosers. If rows 0 and 3 both
// stand on entry 4 and row 3 is left, row 0 falls back to entry 0 and entry 4 stays marked through
// row 3.
void WOXCompanyImportFieldAssignComboBox::focusOutEvent(QFocusEvent *event)
{
    // The text is cleared again because choosing entry 0 from the list shows "nicht zuordnen".
    if (currentIndex() == 0) {
        setEditText(QString());
        m_dialog->updateAssignedFlags();
    } else {
        m_dialog->claimItem(this);
        m_dialog->updateAssignedFlags();
        setStyleSheet(BlackText);
    }
    QComboBox::focusOutEvent(event);
}

// The base class turns the entry first, so the colour is that of the new one. Blue warns that the
// entry was assigned at the last update of the flags; nothing is taken from another chooser until
// the focus leaves.
void WOXCompanyImportFieldAssignComboBox::wheelEvent(QWheelEvent *event)
{
    QComboBox::wheelEvent(event);
    setStyleSheet(m_dialog->isAssigned(currentIndex()) ? BlueText : BlackText);
}

// Negative counts are raised to 0, so the loops over columns and records need no check of their
// own. The preview starts with record 0 even if the import starts later, so a heading line in the
// file can be seen while assigning.
WOXCompanyImportFieldAssignDialog::WOXCompanyImportFieldAssignDialog(WOXProject *project,
                                                                     const QList<QStringList> &records,
                                                                     int columnCount, int firstRecord, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_project(project)
    , m_records(records)
    , m_columnCount(qMax(0, columnCount))
    , m_firstRecord(qMax(0, firstRecord))
    , m_recordLabelFormat(tr("Angezeigter Datensatz der Import-Datei: %1"))
    , m_assigned(ItemCount, false)
{
    setObjectName(QStringLiteral("WOXCompanyImportFieldAssignDialog"));
    setWindowTitle(tr("Zuordnung zur Firmenliste"));
    setWindowIcon(QIcon(QStringLiteral(":/WOXMainWindow/Resources/icon-companyimport-cvs.ico")));
    resize(498, 544);
    auto *layout = new QVBoxLayout(this);
    auto *description =
        new QLabel(tr("Ordnen Sie in der Tabelle die Felder der Import-Datei den Feldern der Firmenliste zu."), this);
    description->setObjectName(QStringLiteral("lblDescription"));
    description->setWordWrap(true);
    description->setMinimumHeight(24);
    layout->addWidget(description);
    auto *browse = new QHBoxLayout;
    m_lblActRowIdx = new QLabel(this);
    m_lblActRowIdx->setObjectName(QStringLiteral("lblActRowIdx"));
    m_lblActRowIdx->setFixedHeight(23);
    m_pbFirstRecord = button(QStringLiteral("pbFirstRecord"), QStringLiteral("|<<"), this);
    m_pbPrevRecord = button(QStringLiteral("pbPrevRecord"), QStringLiteral("<"), this);
    m_pbNextRecord = button(QStringLiteral("pbNextRecord"), QStringLiteral(">"), this);
    browse->addWidget(m_lblActRowIdx);
    browse->addStretch();
    browse->addWidget(m_pbFirstRecord);
    browse->addWidget(m_pbPrevRecord);
    browse->addWidget(m_pbNextRecord);
    layout->addLayout(browse);
    m_table = new QTableWidget(this);
    m_table->setObjectName(QStringLiteral("twAssignTable"));
    layout->addWidget(m_table);
    auto *buttons = new QHBoxLayout;
    m_pbImport = button(QStringLiteral("pbImport"), tr("&Importieren"), this);
    m_pbImport->setIcon(QIcon(QStringLiteral(":/WOXMainWindow/Resources/icon-allgemein-ok.png")));
    m_pbCancel = button(QStringLiteral("pbCancel"), tr("&Abbrechen"), this);
    m_pbCancel->setIcon(QIcon(QStringLiteral(":/WOXMainWindow/Resources/icon-datei-beenden.png")));
    buttons->addStretch();
    buttons->addWidget(m_pbImport);
    buttons->addWidget(m_pbCancel);
    layout->addLayout(buttons);
    setTabOrder(m_pbFirstRecord, m_pbPrevRecord);
    setTabOrder(m_pbPrevRecord, m_pbNextRecord);
    setTabOrder(m_pbNextRecord, m_pbImport);
    setTabOrder(m_pbImport, m_pbCancel);

    // Rows and columns must exist before showRecord and setCellWidget, since the table takes
    // contents only for cells it has.
    m_table->setRowCount(m_columnCount);
    m_table->setColumnCount(2);
    showRecord(0);
    // The order has to match field(): the position in this list is the number the import hands to
    // it.
    const QStringList items{tr("nicht zuordnen"), tr("Gewerk"), tr("Vorname"), tr("Nachname"), tr("Firma"),
                            tr("Straße"),         tr("PLZ"),    tr("Stadt"),   tr("Telefon"),  tr("Fax"),
                            tr("Handy"),          tr("E-Mail")};
    for (int row = 0; row < m_columnCount; ++row) {
        auto *chooser = new WOXCompanyImportFieldAssignComboBox(m_table, this);
        chooser->setProperty("row", row);
        chooser->addItems(items);
        // Editable for the sake of the line edit, which can show a blank text although entry 0 is
        // current; read-only keeps the user from typing. lineEdit() is null until setEditable has
        // run.
        chooser->setEditable(true);
        chooser->lineEdit()->setReadOnly(true);
        chooser->setMaxVisibleItems(ItemCount);
        showNone(chooser);
        m_table->setCellWidget(row, 1, chooser);
    }
    m_table->setHorizontalHeaderItem(0, new QTableWidgetItem(tr("Import-Datei")));
    m_table->setHorizontalHeaderItem(1, new QTableWidgetItem(tr("Firmenliste")));
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    setHelpToolTips();
    connect(m_pbFirstRecord, &QPushButton::clicked, this, &WOXCompanyImportFieldAssignDialog::slot_pbFirstRecord_clicked);
    connect(m_pbNextRecord, &QPushButton::clicked, this, &WOXCompanyImportFieldAssignDialog::slot_pbNextRecord_clicked);
    connect(m_pbPrevRecord, &QPushButton::clicked, this, &WOXCompanyImportFieldAssignDialog::slot_pbPrevRecord_clicked);
    connect(m_pbImport, &QPushButton::clicked, this, &WOXCompanyImportFieldAssignDialog::slot_pbImport_clicked);
    connect(m_pbCancel, &QPushButton::clicked, this, &WOXCompanyImportFieldAssignDialog::slot_pbCancel_clicked);
}

void WOXCompanyImportFieldAssignDialog::setHelpToolTips()
{
    if (!helpToolTipsActive())
        setToolTip(QString());
    ::setHelpToolTips({{m_pbFirstRecord, 233}, {m_pbNextRecord, 234}, {m_pbPrevRecord, 235}, {m_table, 236},
                       {m_pbCancel, 237}, {m_pbImport, 238}});
}

// Null when the cell holds no chooser of this class, hence the tests in the callers. The file
// column is the table row.
WOXCompanyImportFieldAssignComboBox *WOXCompanyImportFieldAssignDialog::chooser(int column) const
{
    return qobject_cast<WOXCompanyImportFieldAssignComboBox *>(m_table->cellWidget(column, 1));
}

// Puts the texts of one record into cell 0 of each row and leaves the choosers alone. value()
// gives an empty list for an index out of range, so the constructor can ask for record 0 of an
// empty file. setItem deletes the item it replaces.
void WOXCompanyImportFieldAssignDialog::showRecord(int index)
{
    m_currentRecord = index;
    const QStringList record = m_records.value(index);
    for (int column = 0; column < m_columnCount; ++column) {
        auto *item = new QTableWidgetItem(OvxAddressFile::field(record, column));
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        m_table->setItem(column, 0, item);
    }
    // Counted from 1 for the user: index 0 is shown as 1.
    m_lblActRowIdx->setText(m_recordLabelFormat.arg(index + 1));
}

void WOXCompanyImportFieldAssignDialog::slot_pbFirstRecord_clicked()
{
    showRecord(0);
}

void WOXCompanyImportFieldAssignDialog::slot_pbNextRecord_clicked()
{
    // Wraps around: with 5 records, index 4 is followed by 0. Without records the index must not
    // move.
    if (!m_records.isEmpty())
        showRecord(m_currentRecord + 1 < m_records.size() ? m_currentRecord + 1 : 0);
}

void WOXCompanyImportFieldAssignDialog::slot_pbPrevRecord_clicked()
{
    // Wraps the other way: from index 0 to the last record, which is index 4 of 5.
    if (!m_records.isEmpty())
        showRecord(m_currentRecord > 0 ? m_currentRecord - 1 : m_records.size() - 1);
}

void WOXCompanyImportFieldAssignDialog::slot_pbCancel_clicked()
{
    reject();
}

// Resets each other chooser that stands on the owner's entry, so a company field gets its text
// from one file column. Meant for a real entry: with entry 0 it would merely blank choosers that
// are unassigned already.
void WOXCompanyImportFieldAssignDialog::claimItem(WOXCompanyImportFieldAssignComboBox *owner)
{
    const int item = owner->currentIndex();
    for (int row = 0; row < m_columnCount; ++row) {
        QComboBox *other = chooser(row);
        if (other && other != owner && other->currentIndex() == item)
            showNone(other);
    }
}

// Rebuilds the flags from scratch in a first pass over all choosers, then colours the lists in a
// second. The passes cannot be merged, because a chooser in an early row must also show what a
// later row has taken.
void WOXCompanyImportFieldAssignDialog::updateAssignedFlags()
{
    m_assigned.fill(false);
    for (int row = 0; row < m_columnCount; ++row) {
        const int item = chooser(row) ? chooser(row)->currentIndex() : 0;
        // Entry 0 may be chosen in many rows and is never marked as taken; the test also keeps out
        // -1, the index of a chooser without a selection.
        if (item >= 1 && item < ItemCount)
            m_assigned[item] = true;
    }
    for (int row = 0; row < m_columnCount; ++row) {
        auto *items = chooser(row) ? qobject_cast<QStandardItemModel *>(chooser(row)->model()) : nullptr;
        if (!items)
            continue;
        // The colour is set on the entries of the open list; the closed chooser gets its own from
        // the style sheet.
        for (int item = 1; item < ItemCount; ++item)
            items->item(item)->setForeground(m_assigned.at(item) ? Qt::blue : Qt::black);
    }
}

// Turns the choosers into a map from field to file column, builds one company row per record and
// appends them together. With row 0 on entry 4 and row 3 on entry 1 the map is {1: 3, 4: 0}: type
// comes from file column 3, company from column 0, and the other nine fields are empty texts.
// Without any assignment the dialog stays open.
void WOXCompanyImportFieldAssignDialog::slot_pbImport_clicked()
{
    // Item -> file column; a later column naming the same item wins.
    QMap<int, int> columns;
    for (int row = 0; row < m_columnCount; ++row) {
        const int item = chooser(row) ? chooser(row)->currentIndex() : 0;
        if (item > 0)
            columns.insert(item, row);
    }
    if (columns.isEmpty()) {
        ovx::information(this, tr("fehlerhafte Zuordnung der Felder"),
                         tr("Sie haben keine Felder der Firmenliste ausgewählt!"));
        return;
    }
    WOXSqlTableModel *companies = m_project ? m_project->models().companyModel() : nullptr;
    if (!companies)
        return;
    setWaitCursor();
    // One pass over the records and one transaction: the rows follow the list's last one.
    QStringList rowColumns;
    for (int item = 1; item <= FieldCount; ++item)
        rowColumns << QString::fromLatin1(field(item).column);
    rowColumns << QStringLiteral("modified") << QStringLiteral("ostrel_id") << QStringLiteral("delete_on_import");
    OvxCompanyRows rows(rowColumns);
    rows.reserve(qMax(0, m_records.size() - m_firstRecord));
    // With 10 records and a first record of 1 this is 9. A start beyond the end gives 0 instead of
    // a negative number, and the loop below does not run.
    const int imported = qMax(0, m_records.size() - m_firstRecord);
    int cutTexts = 0;
    for (int record = m_firstRecord; record < m_records.size(); ++record) {
        QVector<QVariant> values;
        values.reserve(rows.columnCount());
        // Goes through all fields, assigned or not, because the values must follow the order of
        // rowColumns.
        for (int item = 1; item <= FieldCount; ++item) {
            const auto mapped = columns.constFind(item);
            // Declared inside the loop, so a shortened text does not count again for the next
            // field.
            bool cut = false;
            values << (mapped == columns.constEnd()
                           ? QStringLiteral("")
                           : OvxAddressFile::truncated(OvxAddressFile::field(m_records.at(record), mapped.value()),
                                                       field(item).width, &cut));
            if (cut)
                ++cutTexts;
        }
        // Values for modified, ostrel_id and delete_on_import, in the order the columns were added
        // above.
        values << 0 << -1 << 1;
        rows.append(values);
    }
    QSqlError error;
    const bool written = m_project->records().appendCompanies(rows, &error);
    restoreCursor();
    // The cursor is back to normal by now, so neither this box nor the later ones appear under the
    // wait cursor.
    if (!written) {
        reportSqlError(tr("Die Firmen wurden nicht importiert."), error);
        reject();
        return;
    }
    ovx::information(this, tr("Import von Adressen"), tr("%1 Adressen wurden der Firmenliste hinzugefügt.").arg(imported));
    // Counts texts, not records: one address with two shortened fields adds 2.
    if (cutTexts > 0)
        ovx::information(this, tr("Import von Adressen"),
                         tr("Für %1 Adressfelder wurden Texte gekürzt, da sie für die Firmenliste zu lang waren.")
                             .arg(cutTexts));
    accept();
}
