#include "ovxaddressimportdialog.h"

#include "asker.h"
#include "ui_ovxaddressimportdialog.h"

#include <QHeaderView>

OvxAddressImportDialog::OvxAddressImportDialog(const QString &fileName, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , ui(std::make_unique<Ui::OvxAddressImportDialog>())
    , m_fileName(fileName)
    , m_codecName(OvxAddressFile::codecName(OvxAddressFile::WindowsOrigin))
{
    ui->setupUi(this);
    ui->cbxCodec->addItem(QStringLiteral("Windows"));
    ui->cbxCodec->addItem(QStringLiteral("Apple"));
    ui->tableWidgetPreview->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    connect(ui->rbComma, &QRadioButton::clicked, this, &OvxAddressImportDialog::slot_rbComma_clicked);
    connect(ui->rbTabStop, &QRadioButton::clicked, this, &OvxAddressImportDialog::slot_rbTabStop_clicked);
    connect(ui->rbSemicolon, &QRadioButton::clicked, this, &OvxAddressImportDialog::slot_rbSemicolon_clicked);
    connect(ui->rbOther, &QRadioButton::clicked, this, &OvxAddressImportDialog::slot_rbOther_clicked);
    connect(ui->leSeparator, &QLineEdit::textEdited, this, &OvxAddressImportDialog::slot_leSeparator_changed);
    connect(ui->cbxCodec, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &OvxAddressImportDialog::slot_cbxCodec_changed);
    connect(ui->pbNext, &QPushButton::clicked, this, &OvxAddressImportDialog::slot_pbNext_clicked);
    connect(ui->pbCancel, &QPushButton::clicked, this, &OvxAddressImportDialog::slot_pbCancel_clicked);

    if (!readAddressFile())
        ovx::warning(parent, tr("Dateifehler"), tr("Die Datei konnte nicht geöffnet werden."), QMessageBox::Ok);
    refreshPreview();
}

OvxAddressImportDialog::~OvxAddressImportDialog() = default;

QWidget *OvxAddressImportDialog::formWidget(const char *objectName) const
{
    return findChild<QWidget *>(QString::fromLatin1(objectName));
}

bool OvxAddressImportDialog::readAddressFile()
{
    return OvxAddressFile::readText(m_fileName, m_codecName, m_fileText);
}

void OvxAddressImportDialog::refreshPreview()
{
    m_split = OvxAddressFile::splitRecords(m_fileText, m_separator);
    QTableWidget *table = ui->tableWidgetPreview;
    table->clear();
    table->setRowCount(m_split.records.size());
    table->setColumnCount(m_split.columnCount);
    for (int row = 0; row < m_split.records.size(); ++row) {
        const QStringList &record = m_split.records.at(row);
        for (int column = 0; column < record.size(); ++column) {
            auto *cell = new QTableWidgetItem(record.at(column));
            cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
            table->setItem(row, column, cell);
        }
    }
    ui->spinBoxFirstRow->setMaximum(qMax(1, m_split.records.size()));
    table->horizontalHeader()->resizeSections(QHeaderView::ResizeToContents);
    // A quote that never closes is told, not passed over: the rest of the file is missing.
    ui->lblWarning->setVisible(m_split.unclosedQuoteLine > 0);
    if (m_split.unclosedQuoteLine > 0)
        ui->lblWarning->setText(tr("In Zeile %1 der Datei wird ein Anführungszeichen nicht geschlossen. Die Datei "
                                   "ab dieser Zeile fehlt in der Vorschau und wird nicht importiert.")
                                    .arg(m_split.unclosedQuoteLine));
}

void OvxAddressImportDialog::setSeparator(QChar separator)
{
    m_separator = separator;
    refreshPreview();
}

void OvxAddressImportDialog::slot_rbComma_clicked()
{
    ui->leSeparator->setEnabled(false);
    setSeparator(QLatin1Char(','));
}

void OvxAddressImportDialog::slot_rbTabStop_clicked()
{
    ui->leSeparator->setEnabled(false);
    setSeparator(QLatin1Char('\t'));
}

void OvxAddressImportDialog::slot_rbSemicolon_clicked()
{
    ui->leSeparator->setEnabled(false);
    setSeparator(QLatin1Char(';'));
}

void OvxAddressImportDialog::slot_rbOther_clicked()
{
    ui->leSeparator->setEnabled(true);
    const QString text = ui->leSeparator->text();
    setSeparator(text.isEmpty() ? m_separator : text.at(0));
}

void OvxAddressImportDialog::slot_leSeparator_changed(const QString &separator)
{
    if (!separator.isEmpty())
        setSeparator(separator.at(0));
}

void OvxAddressImportDialog::slot_cbxCodec_changed(int index)
{
    m_codecName = OvxAddressFile::codecName(index);
    if (!readAddressFile()) {
        ovx::warning(this, tr("Dateifehler"), tr("Die Datei konnte nicht geöffnet werden."), QMessageBox::Ok);
        reject();
        return;
    }
    refreshPreview();
}

void OvxAddressImportDialog::slot_pbNext_clicked()
{
    hide();
    const int result = runNextStep(m_split.records, m_split.columnCount, ui->spinBoxFirstRow->value() - 1);
    show();
    if (result == QDialog::Accepted)
        accept();
    else
        reject();
}

void OvxAddressImportDialog::slot_pbCancel_clicked()
{
    reject();
}
