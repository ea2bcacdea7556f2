/*
 * Lets the user choose lists, separator and field order for the company list export and writes the
 * result to a file. The constructor fills the widgets from the stored options, and the button
 * slots move items within and between the two field lists, whose labels are the only record of the
 * selection until OK. takeOptions then copies the widgets into the members, stores them and calls
 * exportCompanyList, which reads the members and not the widgets. The dialog closes with success
 * only after the file was written.
 */
#include "kavexportoptionsdialog.h"

#include "windowport.h"
#include "kavcompanylistexport.h"
#include "ovxfiledialogs.h"
#include "ui_kavexportoptionsdialog.h"

#include <QSettings>

namespace {
const QString SettingKey = QStringLiteral("exportoptions_companylist");
// Same order as the combo box entries, because the index is used for both: 0 is the semicolon, 1
// the tab, 2 the bar. A new separator has to be added at the same place in both.
const QList<QChar> Separators{QLatin1Char(';'), QLatin1Char('\t'), QLatin1Char('|')};
} // namespace

KAVExportoptionsDialog::KAVExportoptionsDialog(KAVDocument *document, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , ui(std::make_unique<Ui::KavExportoptionsDialogClass>())
    , m_document(document)
{
    ui->setupUi(this);
    connect(ui->add, &QPushButton::clicked, this, &KAVExportoptionsDialog::addField);
    connect(ui->substract, &QPushButton::clicked, this, &KAVExportoptionsDialog::removeField);
    connect(ui->up, &QPushButton::clicked, this, &KAVExportoptionsDialog::moveFieldUp);
    connect(ui->down, &QPushButton::clicked, this, &KAVExportoptionsDialog::moveFieldDown);
    connect(ui->ok, &QPushButton::clicked, this, &KAVExportoptionsDialog::takeOptions);
    connect(ui->cancel, &QPushButton::clicked, this, &KAVExportoptionsDialog::reject);
    connect(ui->listWidgetAvail, &QListWidget::itemDoubleClicked, this, &KAVExportoptionsDialog::addField);
    connect(ui->listWidgetSelected, &QListWidget::itemDoubleClicked, this, &KAVExportoptionsDialog::removeField);
    ui->ok->setText(tr("Export"));
    ui->label_4->setText(tr("Hier können Sie einstellen, welche Felder exportiert werden"));
    ui->comboBoxSeperator->addItems({QStringLiteral(";"), tr("tab"), QStringLiteral("|")});

    bool valid = false;
    const QString stored = KAVCompanyExportOptions::storedText();
    const KAVCompanyExportOptions options = KAVCompanyExportOptions::fromText(stored, &valid);
    if (!valid)
        return;
    // lists is a bit mask: 1 stands for the first check box, 2 for the second, so 3 ticks both.
    ui->checkBoxCat1->setChecked(options.lists & 1);
    ui->checkBoxCat2->setChecked(options.lists & 2);
    const int separator = Separators.indexOf(options.separator);
    // A stored separator that is not in Separators gives -1 and falls back to the semicolon at
    // index 0.
    ui->comboBoxSeperator->setCurrentIndex(separator < 0 ? 0 : separator);
    for (const QString &column : kavExportFieldNames()) {
        if (!options.columns.contains(column))
            ui->listWidgetAvail->addItem(kavExportFieldLabel(column));
    }
    // Added in stored order, since the row order of this list becomes the column order of the
    // export.
    for (const QString &column : options.columns)
        ui->listWidgetSelected->addItem(kavExportFieldLabel(column));
}

KAVExportoptionsDialog::~KAVExportoptionsDialog() = default;

void KAVExportoptionsDialog::addField()
{
    QListWidgetItem *item = ui->listWidgetAvail->currentItem();
    if (!item)
        return;
    // takeItem hands the item over without deleting it, and addItem gives it to the other list, so
    // the same object moves and nothing has to be freed.
    ui->listWidgetAvail->takeItem(ui->listWidgetAvail->row(item));
    ui->listWidgetSelected->addItem(item);
    // Keeps the moved field current, so the up and down buttons act on it at once.
    ui->listWidgetSelected->setCurrentItem(item);
}

void KAVExportoptionsDialog::removeField()
{
    QListWidgetItem *item = ui->listWidgetSelected->currentItem();
    if (!item)
        return;
    ui->listWidgetSelected->takeItem(ui->listWidgetSelected->row(item));
    ui->listWidgetAvail->addItem(item);
}

void KAVExportoptionsDialog::moveFieldUp()
{
    QListWidget *list = ui->listWidgetSelected;
    const int row = list->currentRow();
    // Covers both the first row and -1, which means that no row is current.
    if (row <= 0)
        return;
    QListWidgetItem *item = list->takeItem(row);
    list->insertItem(row - 1, item);
    list->setCurrentItem(item);
}

void KAVExportoptionsDialog::moveFieldDown()
{
    QListWidget *list = ui->listWidgetSelected;
    const int row = list->currentRow();
    // Stops without a current row and on the last one: with 4 rows, row 3 cannot go further down.
    if (row < 0 || row >= list->count() - 1)
        return;
    QListWidgetItem *item = list->takeItem(row);
    // Taking the item moves the later rows up by one, so row + 1 lies behind the former successor:
    // A B C with A current becomes B C, and inserting at 1 gives B A C.
    list->insertItem(row + 1, item);
    list->setCurrentItem(item);
}

void KAVExportoptionsDialog::takeOptions()
{
    // The same bits the constructor reads: both boxes give 3, only the second 2, none 0.
    m_lists = (ui->checkBoxCat2->isChecked() ? 2 : 0) + (ui->checkBoxCat1->isChecked() ? 1 : 0);
    const int separator = ui->comboBoxSeperator->currentIndex();
    if (separator < 0)
        return;
    m_separator = Separators.value(separator);
    m_columns.clear();
    // The widget holds labels only, so each one is translated back to its field name; this needs
    // labels that differ from field to field.
    for (int row = 0; row < ui->listWidgetSelected->count(); ++row)
        m_columns << kavExportFieldName(ui->listWidgetSelected->item(row)->text());
    KAVCompanyExportOptions options;
    options.lists = m_lists;
    options.separator = m_separator;
    options.columns = m_columns;
    // Stored before the file is chosen, so the selection is kept for the next time even when the
    // export is cancelled.
    QSettings().setValue(SettingKey, options.toText());
    if (exportCompanyList())
        accept();
}

bool KAVExportoptionsDialog::exportCompanyList()
{
    const QString file = ovx::chooseSaveFile(this, tr("Firmenliste exportieren"), QString(),
                                             tr("Export-Dateien (*.txt *.csv)"),
                                             ovx::FolderPurpose::ImportExport);
    if (file.isEmpty())
        return false;
    KAVCompanyExportOptions options;
    options.lists = m_lists;
    options.separator = m_separator;
    options.columns = m_columns;
    QStringList lossy;
    const QString text = kavCompanyListString(m_document, options, &lossy);
    QByteArray bytes = kavWindows1252(text);
    // Windows-1252 would turn what it lacks into "?" without a word: the user chooses.
    if (!lossy.isEmpty()) {
        constexpr int Shown = 15;
        // At most 15 names are shown so that the message box stays readable; 18 affected addresses
        // give 15 names and "... und 3 weitere".
        QStringList names = lossy.mid(0, Shown);
        if (lossy.size() > Shown)
            names << tr("... und %1 weitere").arg(lossy.size() - Shown);
        const ovx::BoxButton answer = ovx::question(
            this, tr("Firmenliste exportieren"),
            tr("Diese Adressen enthalten Zeichen, die der Windows-Zeichensatz (Windows-1252) der Exportdatei nicht "
               "kennt:\n%1\n\nSoll die Datei als UTF-8 gespeichert werden? Mit \"Nein\" werden diese Zeichen als "
               "\"?\" geschrieben.")
                .arg(names.join(QLatin1Char('\n'))),
            ovx::BoxButton::Yes | ovx::BoxButton::No | ovx::BoxButton::Cancel);
        // Returning false leaves the options dialog open, with its selection intact.
        if (answer == ovx::BoxButton::Cancel)
            return false;
        // "Nein" keeps the Windows-1252 bytes made above; only "Ja" replaces them.
        if (answer == ovx::BoxButton::Yes)
            bytes = kavUtf8WithMark(text);
    }
    if (!kavWriteExportFile(this, file, bytes))
        return false;
    ovx::information(this, tr("Export"), tr("Export wurde erfolgreich abgeschlossen!"));
    return true;
}
