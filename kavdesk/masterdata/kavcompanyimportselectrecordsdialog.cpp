/*
 * Shows the records from the first one on as table rows and turns the target chosen for each into
 * new rows of the two company lists. A row's target lives in its item of column 0, as a number
 * under TargetRole beside the visible text; the constructor, the delegate and the set-all buttons
 * write both, and the import reads back the number. Import collects the rows in a
 * KAVCompanyListImport, writes them in one call and then accepts or rejects the dialog. Back and
 * Cancel both reject, so the caller needs backFlag() to tell them apart.
 */
#include "kavcompanyimportselectrecordsdialog.h"

#include "windowport.h"
#include "kavcompanylistimport.h"
#include "kavdocument.h"
#include "kavhelpers.h"
#include "ovxaddressfile.h"
#include "ovxhelpers.h"
#include "ui_kavcompanyimportselectrecordsdialog.h"
#include "ovxerrorboxes.h"

#include <QComboBox>
#include <QHeaderView>
#include <QStyledItemDelegate>

namespace {
const QString ImportIcon = QStringLiteral(":/KAVMainWindow/Resources/4 Stammdaten/04-stammdaten-firmenimport-ex.ico");
constexpr int TargetRole = Qt::UserRole;

// The position of a text is its target number: 0 none, 1 and 2 the list that the import passes to
// addRecord, so the order must not change. The texts are translated on each call and not once at
// program start, when no translator may be installed yet.
QStringList targetTexts()
{
    return {KAVCompanyImportSelectRecordsDialog::tr("nicht importieren"),
            KAVCompanyImportSelectRecordsDialog::tr("Am Bau beteiligte Person"),
            KAVCompanyImportSelectRecordsDialog::tr("Gewerk/Baufirma")};
}

// The cell of an undecided row stays empty.
void showTarget(QTableWidgetItem *item, int entry, const QStringList &texts)
{
    // The number is kept apart from the text, so an empty cell still reads back as 0 and
    // translated texts never have to be compared.
    item->setData(TargetRole, entry);
    item->setText(entry == 0 ? QString() : texts.value(entry));
}

// The combo box of the target column, opened on the cell being edited; a choice is taken at once.
class TargetDelegate : public QStyledItemDelegate
{
public:
    TargetDelegate(const QStringList &texts, QObject *parent)
        : QStyledItemDelegate(parent)
        , m_texts(texts)
    {
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *combo = new QComboBox(parent);
        combo->addItems(m_texts);
        combo->setMaxVisibleItems(3);
        // createEditor is const, but the signals commitData and closeEditor are not, hence the
        // cast. The combo box emits activated for a choice by the user and not for
        // setCurrentIndex, so filling the editor does not close it again. The commit has to come
        // first, while the combo box still exists and holds the choice.
        auto *self = const_cast<TargetDelegate *>(this);
        connect(combo, qOverload<int>(&QComboBox::activated), self, [self, combo] {
            emit self->commitData(combo);
            emit self->closeEditor(combo);
        });
        return combo;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        // An undecided row holds 0, so the editor opens on "nicht importieren" although the cell
        // itself is empty.
        static_cast<QComboBox *>(editor)->setCurrentIndex(index.data(TargetRole).toInt());
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        const int entry = static_cast<QComboBox *>(editor)->currentIndex();
        // Writes the same pair as showTarget: number and text have to change together, or the cell
        // would show another target than the one imported.
        model->setData(index, entry, TargetRole);
        model->setData(index, entry == 0 ? QString() : m_texts.value(entry), Qt::DisplayRole);
    }

private:
    QStringList m_texts;
};

// The cases are field numbers, the keys of the field map, in the order of the import's field
// table. Field 10 and any number not listed get the e-mail heading.
QString fieldHeader(int fieldNumber)
{
    switch (fieldNumber) {
    case 0:
        return KAVCompanyImportSelectRecordsDialog::tr("Typ/Gewerk");
    case 1:
        return KAVCompanyImportSelectRecordsDialog::tr("Vorname");
    case 2:
        return KAVCompanyImportSelectRecordsDialog::tr("Nachname");
    case 3:
        return KAVCompanyImportSelectRecordsDialog::tr("Firma");
    case 4:
        return KAVCompanyImportSelectRecordsDialog::tr("Straße");
    case 5:
        return KAVCompanyImportSelectRecordsDialog::tr("PLZ");
    case 6:
        return KAVCompanyImportSelectRecordsDialog::tr("Stadt");
    case 7:
        return KAVCompanyImportSelectRecordsDialog::tr("Telefon");
    case 8:
        return KAVCompanyImportSelectRecordsDialog::tr("Fax");
    case 9:
        return KAVCompanyImportSelectRecordsDialog::tr("Handy");
    default:
        return KAVCompanyImportSelectRecordsDialog::tr("E-Mail");
    }
}
} // namespace

// A negative first record counts as 0, and one past the end gives an empty table. Table row r
// stands for record m_firstRecord + r: with 10 records and first record 1 there are 9 rows, and
// row 0 shows record 1.
KAVCompanyImportSelectRecordsDialog::KAVCompanyImportSelectRecordsDialog(KAVDocument *document,
                                                                         const QMap<int, int> &fieldMap,
                                                                         const QList<QStringList> &records,
                                                                         int firstRecord, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , ui(std::make_unique<Ui::KAVCompanyImportSelectRecordsDialog>())
    , m_document(document)
    , m_fieldMap(fieldMap)
    , m_records(records)
    , m_firstRecord(qMax(0, firstRecord))
    , m_rowCount(qMax(0, records.size() - qMax(0, firstRecord)))
{
    ui->setupUi(this);
    QTableWidget *table = ui->twAssignTable;
    table->setRowCount(m_rowCount);
    table->setColumnCount(m_fieldMap.size() + 1);
    table->setHorizontalHeaderItem(0, new QTableWidgetItem(tr("Import-Ziel")));
    int column = 1;
    // The map runs in ascending field number, and the cells below are filled by the same loop,
    // which keeps headings and values aligned. With the map 1 -> 3 and 6 -> 0, column 1 is
    // "Vorname" from file column 3 and column 2 is "Stadt" from file column 0.
    for (auto it = m_fieldMap.constBegin(); it != m_fieldMap.constEnd(); ++it)
        table->setHorizontalHeaderItem(column++, new QTableWidgetItem(fieldHeader(it.key())));
    const QStringList targets = targetTexts();
    // The table does not take ownership of a delegate; as its parent it deletes it all the same.
    table->setItemDelegateForColumn(0, new TargetDelegate(targets, table));
    table->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::DoubleClicked |
                           QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    // The header is sized once after the table is filled, not again for every cell.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table->setUpdatesEnabled(false);
    for (int row = 0; row < m_rowCount; ++row) {
        auto *target = new QTableWidgetItem;
        target->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        showTarget(target, 0, targets);
        table->setItem(row, 0, target);
        const QStringList &record = m_records.at(m_firstRecord + row);
        column = 1;
        for (auto it = m_fieldMap.constBegin(); it != m_fieldMap.constEnd(); ++it) {
            auto *cell = new QTableWidgetItem(OvxAddressFile::field(record, it.value()));
            // The edit triggers apply to the whole table, so the field cells have to refuse
            // editing themselves.
            cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
            table->setItem(row, column++, cell);
        }
    }
    table->setUpdatesEnabled(true);
    table->resizeColumnsToContents();
    // The combo box needs room for its longest entry.
    QComboBox measure;
    measure.addItems(targets);
    // The target cells are all still empty here, so the sizing above saw little more than the
    // heading of this column.
    table->setColumnWidth(0, qMax(table->columnWidth(0), measure.sizeHint().width()));
    table->horizontalHeader()->setStretchLastSection(true);

    connect(ui->pbSelectAll2Company1, &QPushButton::clicked, this,
            &KAVCompanyImportSelectRecordsDialog::slot_pbSelectAll2Company1_clicked);
    connect(ui->pbSelectAll2Company2, &QPushButton::clicked, this,
            &KAVCompanyImportSelectRecordsDialog::slot_pbSelectAll2Company2_clicked);
    connect(ui->pbClearSelection, &QPushButton::clicked, this,
            &KAVCompanyImportSelectRecordsDialog::slot_pbClearSelection_clicked);
    connect(ui->pbBack, &QPushButton::clicked, this, &KAVCompanyImportSelectRecordsDialog::slot_pbBack_clicked);
    connect(ui->pbImport, &QPushButton::clicked, this, &KAVCompanyImportSelectRecordsDialog::slot_pbImport_clicked);
    connect(ui->pbCancel, &QPushButton::clicked, this, &KAVCompanyImportSelectRecordsDialog::slot_pbCancel_clicked);
}

KAVCompanyImportSelectRecordsDialog::~KAVCompanyImportSelectRecordsDialog() = default;

// A row without an item counts as 0, that is, not imported.
int KAVCompanyImportSelectRecordsDialog::target(int row) const
{
    const QTableWidgetItem *item = ui->twAssignTable->item(row, 0);
    return item ? item->data(TargetRole).toInt() : 0;
}

void KAVCompanyImportSelectRecordsDialog::setTarget(int row, int entry)
{
    if (QTableWidgetItem *item = ui->twAssignTable->item(row, 0))
        showTarget(item, entry, targetTexts());
}

// Replaces choices already made for single rows too. The texts are fetched once for the whole
// loop.
void KAVCompanyImportSelectRecordsDialog::setAllTargets(int entry)
{
    const QStringList texts = targetTexts();
    for (int row = 0; row < m_rowCount; ++row) {
        if (QTableWidgetItem *item = ui->twAssignTable->item(row, 0))
            showTarget(item, entry, texts);
    }
}

void KAVCompanyImportSelectRecordsDialog::slot_pbSelectAll2Company1_clicked()
{
    setAllTargets(1);
}

void KAVCompanyImportSelectRecordsDialog::slot_pbSelectAll2Company2_clicked()
{
    setAllTargets(2);
}

void KAVCompanyImportSelectRecordsDialog::slot_pbClearSelection_clicked()
{
    setAllTargets(0);
}

void KAVCompanyImportSelectRecordsDialog::slot_pbBack_clicked()
{
    // Set before reject(), so that the flag is right when the caller gets control back.
    m_back = true;
    reject();
}

void KAVCompanyImportSelectRecordsDialog::slot_pbCancel_clicked()
{
    m_back = false;
    reject();
}

void KAVCompanyImportSelectRecordsDialog::slot_pbImport_clicked()
{
    m_back = false;
    setWaitCursor();
    KAVCompanyListImport import(m_document);
    for (int row = 0; row < m_rowCount; ++row) {
        const int list = target(row);
        // Rows without a target are passed over, so the import counts only those that were
        // assigned.
        if (list == 1 || list == 2)
            import.addRecord(list, m_records.at(m_firstRecord + row), m_fieldMap);
    }
    // Called even when no row has a target; pending edits of both lists are then still submitted.
    const bool written = import.write();
    // The cursor is restored before any message box opens.
    restoreCursor();
    if (!written) {
        reportSqlError(tr("Die Firmen wurden nicht importiert."), import.error());
        // m_back is false here, so the caller sees the same result as after Cancel.
        reject();
        return;
    }
    m_document->changes().mark();
    kavReportImport(this, tr("Import von Adressen"), ImportIcon, import.added(), import.cutFields());
    accept();
}
