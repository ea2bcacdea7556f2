#include "kavcompanyimportselectrecordsdialog.h"

#include "asker.h"
#include "kavcompanylistimport.h"
#include "kavhelpers.h"
#include "kavuserinput.h"
#include "ovxaddressfile.h"
#include "ovxhelpers.h"
#include "ui_kavcompanyimportselectrecordsdialog.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>

namespace {
const QString ImportIcon = QStringLiteral(":/KAVMainWindow/Resources/4 Stammdaten/04-stammdaten-firmenimport-ex.ico");

void showTarget(QComboBox *combo, int entry)
{
    combo->setCurrentIndex(entry);
    if (entry == 0)
        combo->setEditText(QString());
}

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
    for (auto it = m_fieldMap.constBegin(); it != m_fieldMap.constEnd(); ++it)
        table->setHorizontalHeaderItem(column++, new QTableWidgetItem(fieldHeader(it.key())));
    const QStringList targets{tr("nicht importieren"), tr("Am Bau beteiligte Person"), tr("Gewerk/Baufirma")};
    for (int row = 0; row < m_rowCount; ++row) {
        auto *combo = new QComboBox(table);
        combo->addItems(targets);
        combo->setEditable(true);
        combo->lineEdit()->setReadOnly(true);
        combo->setMaxVisibleItems(3);
        combo->setProperty("row", row);
        showTarget(combo, 0);
        connect(combo, qOverload<int>(&QComboBox::activated), this,
                &KAVCompanyImportSelectRecordsDialog::slot_comboboxIndex_changed);
        table->setCellWidget(row, 0, combo);
        const QStringList &record = m_records.at(m_firstRecord + row);
        column = 1;
        for (auto it = m_fieldMap.constBegin(); it != m_fieldMap.constEnd(); ++it) {
            auto *cell = new QTableWidgetItem(OvxAddressFile::field(record, it.value()));
            cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
            table->setItem(row, column++, cell);
        }
    }
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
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

QComboBox *KAVCompanyImportSelectRecordsDialog::targetBox(int row) const
{
    return qobject_cast<QComboBox *>(ui->twAssignTable->cellWidget(row, 0));
}

void KAVCompanyImportSelectRecordsDialog::setAllTargets(int entry)
{
    for (int row = 0; row < m_rowCount; ++row)
        showTarget(targetBox(row), entry);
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

void KAVCompanyImportSelectRecordsDialog::slot_comboboxIndex_changed(int index)
{
    if (index == 0)
        if (auto *combo = qobject_cast<QComboBox *>(sender()))
            combo->setEditText(QString());
}

void KAVCompanyImportSelectRecordsDialog::slot_pbBack_clicked()
{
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
    int persons = 0;
    int trades = 0;
    for (int row = 0; row < m_rowCount; ++row) {
        const int target = targetBox(row)->currentIndex();
        if (target != 1 && target != 2)
            continue;
        if (!import.appendRecord(target, m_records.at(m_firstRecord + row), m_fieldMap))
            continue;
        ++(target == 1 ? persons : trades);
    }
    const bool written = !m_writesLists || import.writeLists();
    restoreCursor();
    if (!written) {
        reportSqlError(import.error(), QStringLiteral("KAVCompanyImportSelectRecordsDialog"),
                       QStringLiteral("slot_pbImport_clicked"), import.errorLine());
        reject();
        return;
    }
    setUserInputModified(true);
    kavReportImport(this, tr("Import von Adressen"), ImportIcon, persons + trades, import.cutFields());
    accept();
}
