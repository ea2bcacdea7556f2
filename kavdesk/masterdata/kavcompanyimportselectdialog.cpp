/*
 * Lets the user assign the columns of an address file to the fields of the company list and then
 * imports the records. Each file column is a table row with a sample value on the left and a combo
 * box on the right. When a combo box loses focus it takes its field away from the other rows, and
 * the dialog recounts and recolours the assigned fields. The import button turns the combo boxes
 * into a field map, which goes either straight to KAVCompanyListImport or, for both lists, to a
 * further dialog.
 */
#include "kavcompanyimportselectdialog.h"

#include "windowport.h"
#include "dialogrunner.h"
#include "kavcompanyimportselectrecordsdialog.h"
#include "kavcompanylistimport.h"
#include "kavdocument.h"
#include "kavhelpers.h"
#include "ovxaddressfile.h"
#include "ovxhelpers.h"
#include "ui_kavcompanyimportselectdialog.h"
#include "ovxerrorboxes.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QStandardItemModel>

namespace {
// Entry 0 means unassigned and entries 1 to 11 are the fields, so entry e stands for field e - 1.
// It must match the entries in fillFieldCombos.
constexpr int EntryCount = 12;
const QString BlackText = QStringLiteral("QComboBox{color:black;}");
const QString BlueText = QStringLiteral("QComboBox{color:blue;}");

// An unassigned combo box shows nothing.
void showEntry(QComboBox *combo, int entry)
{
    // Selecting entry 0 would show its text "nicht zuordnen"; clearing the edit text hides it
    // while the index stays 0.
    combo->setCurrentIndex(entry);
    if (entry == 0)
        combo->setEditText(QString());
}
} // namespace

KAVCompanyImportSelectComboBox::KAVCompanyImportSelectComboBox(QTableWidget *table, KAVCompanyImportSelectDialog *dialog,
                                                               int row)
    : QComboBox(table)
    , m_table(table)
    , m_dialog(dialog)
{
    setProperty("row", row);
}

void KAVCompanyImportSelectComboBox::wheelEvent(QWheelEvent *event)
{
    // The base class moves the selection first, so the colour is chosen for the new entry.
    // Scrolling alone claims nothing; that waits until the focus leaves.
    QComboBox::wheelEvent(event);
    setStyleSheet(m_dialog->isEntryAssigned(currentIndex()) ? BlueText : BlackText);
}

void KAVCompanyImportSelectComboBox::focusInEvent(QFocusEvent *event)
{
    QComboBox::focusInEvent(event);
}

void KAVCompanyImportSelectComboBox::focusOutEvent(QFocusEvent *event)
{
    QComboBox::focusOutEvent(event);
    if (currentIndex() == 0) {
        setEditText(QString());
    } else {
        // The combo box left last wins the field. Claiming comes before updateAssignedFields so
        // that the recount sees the rows that were just released.
        m_dialog->claimEntry(this);
        setStyleSheet(BlackText);
    }
    m_dialog->updateAssignedFields();
}

KAVCompanyImportSelectDialog::KAVCompanyImportSelectDialog(KAVDocument *document, const QList<QStringList> &records,
                                                           int columnCount, int firstRecord, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , ui(std::make_unique<Ui::KAVCompanyImportSelectDialog>())
    , m_document(document)
    , m_records(records)
    , m_columnCount(columnCount)
    , m_firstRecord(firstRecord)
    , m_recordLabel(tr("Angezeigter Datensatz der Import-Datei: %1"))
{
    ui->setupUi(this);
    // setChecked does not emit clicked, so setTarget does not run here; the first label of the
    // type entry follows from the initial m_target.
    ui->rbCompany2->setChecked(true);
    QTableWidget *table = ui->twAssignTable;
    table->setRowCount(m_columnCount);
    table->setColumnCount(2);
    table->setHorizontalHeaderItem(0, new QTableWidgetItem(tr("Import-Datei")));
    table->setHorizontalHeaderItem(1, new QTableWidgetItem(tr("Firmenliste")));
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    showRecord(0);
    fillFieldCombos();

    connect(ui->pbFirstRecord, &QPushButton::clicked, this, &KAVCompanyImportSelectDialog::slot_pbFirstRecord_clicked);
    connect(ui->pbNextRecord, &QPushButton::clicked, this, &KAVCompanyImportSelectDialog::slot_pbNextRecord_clicked);
    connect(ui->pbPrevRecord, &QPushButton::clicked, this, &KAVCompanyImportSelectDialog::slot_pbPrevRecord_clicked);
    connect(ui->pbCancel, &QPushButton::clicked, this, &KAVCompanyImportSelectDialog::slot_pbCancel_clicked);
    connect(ui->pbImport, &QPushButton::clicked, this, &KAVCompanyImportSelectDialog::slot_pbImport_clicked);
    connect(ui->rbCompany1, &QRadioButton::clicked, this, &KAVCompanyImportSelectDialog::slot_rbCompany1_clicked);
    connect(ui->rbCompany2, &QRadioButton::clicked, this, &KAVCompanyImportSelectDialog::slot_rbCompany2_clicked);
    connect(ui->rbAssignRecords, &QRadioButton::clicked, this,
            &KAVCompanyImportSelectDialog::slot_rbAssignRecords_clicked);
    for (int entry = 1; entry < EntryCount; ++entry)
        m_assigned.insert(entry, false);
}

KAVCompanyImportSelectDialog::~KAVCompanyImportSelectDialog() = default;

KAVCompanyImportSelectComboBox *KAVCompanyImportSelectDialog::comboBox(int column) const
{
    // Null until fillFieldCombos has placed the boxes. The callers use the result unchecked, so
    // they may run only after that.
    return qobject_cast<KAVCompanyImportSelectComboBox *>(ui->twAssignTable->cellWidget(column, 1));
}

void KAVCompanyImportSelectDialog::fillFieldCombos()
{
    // The order after entry 0 is the field order of the import. Entry 1 is left blank because its
    // label depends on the target list; relabelTypeEntry fills it in below.
    const QStringList entries{tr("nicht zuordnen"), QString(), tr("Vorname"), tr("Nachname"), tr("Firma"),
                              tr("Straße"), tr("PLZ"), tr("Stadt"), tr("Telefon"), tr("Fax"), tr("Handy"),
                              tr("E-Mail")};
    for (int row = 0; row < m_columnCount; ++row) {
        auto *combo = new KAVCompanyImportSelectComboBox(ui->twAssignTable, this, row);
        combo->addItems(entries);
        combo->setEditable(true);
        // Editable only so that the shown text can differ from the selected entry; typing is
        // blocked.
        combo->lineEdit()->setReadOnly(true);
        combo->setMaxVisibleItems(EntryCount);
        showEntry(combo, 0);
        ui->twAssignTable->setCellWidget(row, 1, combo);
    }
    relabelTypeEntry();
}

void KAVCompanyImportSelectDialog::relabelTypeEntry()
{
    const QString label = m_target == PersonsList ? tr("Typ")
                          : m_target == TradesList ? tr("Gewerk")
                                                   : tr("Typ") + QLatin1Char('/') + tr("Gewerk");
    for (int row = 0; row < m_columnCount; ++row) {
        QComboBox *combo = comboBox(row);
        // A box standing on the type entry gets its visible text renewed too, while unassigned
        // boxes keep their empty text.
        const bool shown = combo->currentIndex() == 1;
        combo->setItemText(1, label);
        if (shown)
            combo->setEditText(label);
    }
}

void KAVCompanyImportSelectDialog::showRecord(int record)
{
    m_shownRecord = record;
    const QStringList fields = m_records.value(record);
    for (int column = 0; column < m_columnCount; ++column) {
        auto *cell = new QTableWidgetItem(OvxAddressFile::field(fields, column));
        cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
        ui->twAssignTable->setItem(column, 0, cell);
    }
    // Records count from 0 inside and from 1 on the label.
    ui->lblActRowIdx->setText(m_recordLabel.arg(record + 1));
}

void KAVCompanyImportSelectDialog::slot_pbFirstRecord_clicked()
{
    showRecord(0);
}

void KAVCompanyImportSelectDialog::slot_pbNextRecord_clicked()
{
    if (m_records.isEmpty())
        return;
    // Wraps round at the end: with three records, record 2 is followed by record 0, and going back
    // from 0 leads to 2.
    showRecord(m_shownRecord + 1 < m_records.size() ? m_shownRecord + 1 : 0);
}

void KAVCompanyImportSelectDialog::slot_pbPrevRecord_clicked()
{
    if (m_records.isEmpty())
        return;
    showRecord(m_shownRecord > 0 ? m_shownRecord - 1 : m_records.size() - 1);
}

void KAVCompanyImportSelectDialog::slot_pbCancel_clicked()
{
    reject();
}

// Keeps target, button text and type label in step. Fields already assigned stay as they are.
void KAVCompanyImportSelectDialog::setTarget(int target, const QString &importText)
{
    m_target = target;
    ui->pbImport->setText(importText);
    relabelTypeEntry();
}

void KAVCompanyImportSelectDialog::slot_rbCompany1_clicked()
{
    setTarget(PersonsList, tr("Importieren"));
}

void KAVCompanyImportSelectDialog::slot_rbCompany2_clicked()
{
    setTarget(TradesList, tr("Importieren"));
}

void KAVCompanyImportSelectDialog::slot_rbAssignRecords_clicked()
{
    setTarget(BothLists, tr("Weiter"));
}

// Resets every other row that shows the owner's entry, so a field gets at most one file column.
// The owner must not stand on entry 0.
void KAVCompanyImportSelectDialog::claimEntry(KAVCompanyImportSelectComboBox *owner)
{
    const int entry = owner->currentIndex();
    for (int row = 0; row < m_columnCount; ++row) {
        QComboBox *combo = comboBox(row);
        if (combo != owner && combo->currentIndex() == entry)
            showEntry(combo, 0);
    }
}

void KAVCompanyImportSelectDialog::updateAssignedFields()
{
    // Recounted from scratch, since a row may have given up its entry since the last call.
    for (int entry = 1; entry < EntryCount; ++entry)
        m_assigned[entry] = false;
    for (int row = 0; row < m_columnCount; ++row) {
        const int entry = comboBox(row)->currentIndex();
        if (entry >= 1 && entry < EntryCount)
            m_assigned[entry] = true;
    }
    updateFieldColors();
}

void KAVCompanyImportSelectDialog::updateFieldColors()
{
    for (int row = 0; row < m_columnCount; ++row) {
        // Each combo box has its own item model, so the colours are set in every one of them. The
        // cast holds for the model a QComboBox creates itself; another kind is skipped.
        auto *items = qobject_cast<QStandardItemModel *>(comboBox(row)->model());
        if (!items)
            continue;
        for (int entry = 1; entry < EntryCount; ++entry)
            items->item(entry)->setForeground(m_assigned.value(entry) ? Qt::blue : Qt::black);
    }
}

// Maps field to file column: if the file's first column is set to "Firma", entry 4, the map gets 3
// -> 0. Unassigned columns are left out.
QMap<int, int> KAVCompanyImportSelectDialog::fieldMap() const
{
    QMap<int, int> map;
    for (int row = 0; row < m_columnCount; ++row) {
        const int entry = comboBox(row)->currentIndex();
        if (entry > 0)
            map.insert(entry - 1, row);
    }
    return map;
}

void KAVCompanyImportSelectDialog::slot_pbImport_clicked()
{
    const QMap<int, int> map = fieldMap();
    if (map.isEmpty()) {
        ovx::information(this, tr("fehlerhafte Zuordnung der Felder"),
                         tr("Sie haben keine Felder der Firmenliste ausgewählt!"), ovx::BoxButton::Ok);
        return;
    }
    // Nothing is written here for both lists; the next step gets the map and the records. Going
    // back returns to this dialog with its assignment intact, otherwise this dialog ends with the
    // same result as the step.
    if (m_target == BothLists) {
        KAVCompanyImportSelectRecordsDialog step(m_document, map, m_records, m_firstRecord, this);
        const int result = ovx::execDialog(&step);
        if (step.backFlag())
            return;
        if (result == QDialog::Accepted)
            accept();
        else
            reject();
        return;
    }

    setWaitCursor();
    KAVCompanyListImport import(m_document);
    import.reserve(m_target, m_records.size() - qMax(0, m_firstRecord));
    // Starts at m_firstRecord, with a negative value taken as 0: with five records and a first
    // record of 1, records 1 to 4 are imported. The preview is not bound by this and also shows
    // the earlier ones.
    for (int record = qMax(0, m_firstRecord); record < m_records.size(); ++record)
        import.addRecord(m_target, m_records.at(record), map);
    const bool written = import.write();
    restoreCursor();
    // After a failed write the dialog closes as rejected, before the document is marked as
    // changed.
    if (!written) {
        reportSqlError(tr("Die Firmen wurden nicht importiert."), import.error());
        reject();
        return;
    }
    m_document->changes().mark();
    kavReportImport(this, tr("Import von Adressen"), QString(), import.added(), import.cutFields());
    accept();
}
