/*
 * Keeps the decoded text in m_fileText and its split form in m_split, and derives the display from
 * them. The constructor reads the file and fills both; a new separator splits the kept text again,
 * while a new origin reads the file anew first. Each of these paths ends in refreshPreview(),
 * which renews the table, the preset first record, the warning and the pbNext button together.
 * pbNext then hands the records to runNextStep(), whose result decides whether this dialog is
 * accepted.
 */
#include "ovxaddressimportdialog.h"

#include "windowport.h"
#include "dialogrunner.h"
#include "ui_ovxaddressimportdialog.h"

#include <QAbstractTableModel>
#include <QDir>
#include <QHeaderView>
#include <QSignalBlocker>

namespace {
constexpr int PreviewMeasuredRows = 200;
} // namespace

// The records as the preview table shows them: one row per record, one column per file column,
// read from the records themselves, so a file of any size is shown without a cell object each.
class OvxAddressPreviewModel : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The list is implicitly shared with the caller's, so the records are not copied. The reset
    // makes the view drop its old indexes, which matters because data() does not check the row
    // against the list.
    void setRecords(const QList<QStringList> &records, int columnCount)
    {
        beginResetModel();
        m_records = records;
        m_columnCount = columnCount;
        endResetModel();
    }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : m_records.size();
    }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : m_columnCount;
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return QVariant();
        const QStringList &record = m_records.at(index.row());
        // Cells beyond a record's last field stay empty.
        return index.column() < record.size() ? QVariant(record.at(index.column())) : QVariant();
    }
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

private:
    QList<QStringList> m_records;
    int m_columnCount = 0;
};

OvxAddressImportDialog::OvxAddressImportDialog(const QString &fileName, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , ui(std::make_unique<Ui::OvxAddressImportDialog>())
    , m_preview(new OvxAddressPreviewModel(this))
    , m_fileName(fileName)
    , m_codecName(OvxAddressFile::codecName(OvxAddressFile::WindowsOrigin))
{
    ui->setupUi(this);
    // The items stand in the order of OvxAddressFile::Origin, because their index is used as the
    // origin. They are added before currentIndexChanged is connected: the first item changes the
    // current index and would start a read.
    ui->cbxCodec->addItem(QStringLiteral("Windows"));
    ui->cbxCodec->addItem(QStringLiteral("Apple"));
    ui->tableWidgetPreview->setModel(m_preview);
    // Sized to the contents once per preview, not again for every cell, and by the rows in view
    // and a few hundred more, not by all.
    ui->tableWidgetPreview->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    ui->tableWidgetPreview->horizontalHeader()->setResizeContentsPrecision(PreviewMeasuredRows);

    connect(ui->rbComma, &QRadioButton::clicked, this, &OvxAddressImportDialog::slot_rbComma_clicked);
    connect(ui->rbTabStop, &QRadioButton::clicked, this, &OvxAddressImportDialog::slot_rbTabStop_clicked);
    connect(ui->rbSemicolon, &QRadioButton::clicked, this, &OvxAddressImportDialog::slot_rbSemicolon_clicked);
    connect(ui->rbOther, &QRadioButton::clicked, this, &OvxAddressImportDialog::slot_rbOther_clicked);
    connect(ui->leSeparator, &QLineEdit::textEdited, this, &OvxAddressImportDialog::slot_leSeparator_changed);
    connect(ui->cbxCodec, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &OvxAddressImportDialog::slot_cbxCodec_changed);
    connect(ui->pbNext, &QPushButton::clicked, this, &OvxAddressImportDialog::slot_pbNext_clicked);
    connect(ui->pbCancel, &QPushButton::clicked, this, &OvxAddressImportDialog::slot_pbCancel_clicked);
    // refreshPreview() raises m_presettingFirstRow around its own setValue(), so that its preset
    // is not taken for a choice.
    connect(ui->spinBoxFirstRow, qOverload<int>(&QSpinBox::valueChanged), this, [this] {
        if (!m_presettingFirstRow)
            m_firstRowChosen = true;
        updateNextButton();
    });

    // The file proposes its origin: one that is valid UTF-8 is read as UTF-8 from the start.
    OvxAddressFile::Origin origin = OvxAddressFile::WindowsOrigin;
    // The message box gets the caller's window as its parent, since this dialog is not on screen
    // yet.
    m_fileRead = report(OvxAddressFile::readProposed(m_fileName, m_fileText, origin, &m_readReason), parent);
    m_codecName = OvxAddressFile::codecName(origin);
    {
        // Without the blocker, slot_cbxCodec_changed() would read the file a second time and could
        // reject a dialog that is still being built.
        const QSignalBlocker quiet(ui->cbxCodec);
        ui->cbxCodec->setCurrentIndex(origin);
    }
    refreshPreview();
}

int OvxAddressImportDialog::exec()
{
    // A file that could not be read was told already: no empty dialog follows.
    if (!m_fileRead)
        return QDialog::Rejected;
    // The base class is named in full: a plain exec() in the lambda would call this override again
    // without end.
    return ovx::execDialog(this, [this] { return QDialog::exec(); });
}

// Defined here, where the form's class is complete, because unique_ptr needs the full type to
// delete it.
OvxAddressImportDialog::~OvxAddressImportDialog() = default;

QWidget *OvxAddressImportDialog::formWidget(const char *objectName) const
{
    return findChild<QWidget *>(QString::fromLatin1(objectName));
}

bool OvxAddressImportDialog::readAddressFile(QWidget *messageParent)
{
    return report(OvxAddressFile::read(m_fileName, m_codecName, m_fileText, &m_readReason), messageParent);
}

bool OvxAddressImportDialog::report(OvxAddressFile::ReadResult result, QWidget *messageParent)
{
    switch (result) {
    case OvxAddressFile::Text:
        return true;
    case OvxAddressFile::NotText:
        ovx::warning(messageParent, tr("Dateifehler"),
                     tr("Die Datei %1 ist keine Textdatei mit Adressen (sie enthält Binärdaten, etwa eine "
                        "Tabellenkalkulation). Speichern Sie die Adressen als CSV- oder Textdatei. Es wird nichts "
                        "importiert.")
                         .arg(QDir::toNativeSeparators(m_fileName)),
                     ovx::BoxButton::Ok);
        return false;
    case OvxAddressFile::UnknownEncoding:
        ovx::warning(messageParent, tr("Dateifehler"),
                     tr("Die Zeichenkodierung der Datei %1 wurde nicht erkannt: sie ist weder UTF-8 noch Windows-1252. "
                        "Speichern Sie die Adressen als CSV- oder Textdatei in einer dieser Kodierungen. Es wird nichts "
                        "importiert.")
                         .arg(QDir::toNativeSeparators(m_fileName)),
                     ovx::BoxButton::Ok);
        return false;
    case OvxAddressFile::Unreadable:
        break;
    }
    // The reason is set in after the file name and has to complete that sentence. arg() with two
    // strings replaces both places in one pass, so a file name that itself contains %2 stays as it
    // is.
    ovx::warning(messageParent, tr("Dateifehler"),
                 m_readReason.isEmpty() ? tr("Die Datei konnte nicht geöffnet werden.")
                                        : tr("Die Datei %1 %2 Es wird nichts importiert.")
                                              .arg(QDir::toNativeSeparators(m_fileName), m_readReason),
                 ovx::BoxButton::Ok);
    return false;
}

void OvxAddressImportDialog::refreshPreview()
{
    QTableView *table = ui->tableWidgetPreview;
    table->setUpdatesEnabled(false);
    // The old records go first: a large file is held once, not twice.
    m_preview->setRecords({}, 0);
    // Model and m_split share one list, so both have to let go of it: clearing just one would keep
    // the old records in memory during the split.
    m_split = OvxAddressFile::Records();
    m_split = OvxAddressFile::splitRecords(m_fileText, m_separator);
    m_headerOnly = m_split.records.size() == 1 && OvxAddressFile::isHeaderRecord(m_split.records.first());
    m_preview->setRecords(m_split.records, m_split.columnCount);
    table->horizontalHeader()->resizeSections(QHeaderView::ResizeToContents);
    table->setUpdatesEnabled(true);
    // The maximum is set before the preset below, because setValue(2) would be held at 1 by the
    // maximum of an earlier one-record split. It stays at 1 when there are no records.
    ui->spinBoxFirstRow->setMaximum(qMax(1, m_split.records.size()));
    // Until the user chooses, a file whose first line holds column names starts with the second.
    if (!m_firstRowChosen) {
        m_presettingFirstRow = true;
        // The answer can change with the separator. The first line "Vorname;Nachname" is a single
        // unknown field when split at commas and presets 1; split at semicolons it has two known
        // names and presets 2, provided that more records follow.
        const bool header = m_split.records.size() > 1 && OvxAddressFile::isHeaderRecord(m_split.records.first());
        ui->spinBoxFirstRow->setValue(header ? 2 : 1);
        m_presettingFirstRow = false;
    }

    QStringList warnings;
    // A quote that never closes is told, not passed over: the rest of the file is missing.
    if (m_split.unclosedQuoteLine > 0)
        warnings << tr("In Zeile %1 der Datei wird ein Anführungszeichen nicht geschlossen. Die Datei "
                       "ab dieser Zeile fehlt in der Vorschau und wird nicht importiert.")
                        .arg(m_split.unclosedQuoteLine);
    // A successful read leaves at least one LF in m_fileText, so an empty text means a failed
    // read, which report() has told already.
    if (m_split.records.isEmpty() && !m_fileText.isEmpty())
        warnings << tr("Die Datei enthält keine Adressen.");
    else if (m_headerOnly)
        warnings << tr("Die Datei enthält nur die Zeile mit den Spaltennamen und keine Adressen.");
    ui->lblWarning->setVisible(!warnings.isEmpty());
    ui->lblWarning->setText(warnings.join(QLatin1Char('\n')));
    updateNextButton();
}

// Without records, a first record of 1 fails the comparison 1 <= 0 and the button is off.
// m_headerOnly needs its own test, because there 1 <= 1 would hold.
void OvxAddressImportDialog::updateNextButton()
{
    // Only records from the first chosen one on are imported: without any there is nothing to
    // assign.
    ui->pbNext->setEnabled(!m_headerOnly && ui->spinBoxFirstRow->value() <= m_split.records.size());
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

// While the field is empty during retyping, the last separator stays in force. Of a longer text
// only the first character counts.
void OvxAddressImportDialog::slot_leSeparator_changed(const QString &separator)
{
    if (!separator.isEmpty())
        setSeparator(separator.at(0));
}

void OvxAddressImportDialog::slot_cbxCodec_changed(int index)
{
    m_codecName = OvxAddressFile::codecName(index);
    // The failed read has been reported and has emptied m_fileText, so the dialog closes instead
    // of going on with an empty preview.
    if (!readAddressFile(this)) {
        reject();
        return;
    }
    refreshPreview();
}

void OvxAddressImportDialog::slot_pbNext_clicked()
{
    if (!ui->pbNext->isEnabled())
        return;
    hide();
    // The spin box counts from 1 and runNextStep() from 0: a preset of 2 becomes 1, which passes
    // over the line of column names.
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
