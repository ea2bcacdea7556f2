/*
 * Gathers what an image export needs from the user. The larger dialog collects report ids, photo
 * categories, a target folder and a file format into its members, and checks them in that order
 * when OK is pressed. The smaller one asks for the format alone. Both number the formats by their
 * place in one shared list, starting at 1. The report choice reads the document's report model
 * and, for the current report, the main window.
 */
#include "kavimageexportdialogs.h"

#include "windowport.h"
#include "kavallentrytablemodel.h"
#include "kavdocument.h"
#include "kavreportnumbers.h"
#include "kavdocumentmodels.h"
#include "kavimagemanagerwidget.h"
#include "kavmainwindow.h"
#include "kavphotoexport.h"
#include "ovxfiledialogs.h"
#include "kavshellglobals.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
const QString IconPrefix = QStringLiteral(":/KAVMainWindow/Resources/");

// Returns the pointer with its own type, so a widget can be created, named and passed to a layout
// or member in one expression.
template <typename T> T *named(T *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QPushButton *button(QWidget *parent, const char *name, const QString &text, const QString &icon = QString())
{
    auto *b = named(new QPushButton(text, parent), name);
    if (!icon.isEmpty())
        b->setIcon(QIcon(IconPrefix + icon));
    // Keeps the Enter key, pressed in a number field for example, from triggering one of the
    // dialog's buttons.
    b->setAutoDefault(false);
    return b;
}
} // namespace

// The order is binding: both dialogs store the index plus 1 as the format, and their lists of
// radio button names follow the same order. Both use the texts under one translation context.
QStringList kavImageFormatFilters()
{
    return {QCoreApplication::translate("KAVImageExportSelectorDialog", "Portable Network Graphics (*.png)"),
            QCoreApplication::translate("KAVImageExportSelectorDialog", "Joint Photographic Experts Group (*.jpg)"),
            QCoreApplication::translate("KAVImageExportSelectorDialog", "Tagged Image File (*.tif)"),
            QCoreApplication::translate("KAVImageExportSelectorDialog", "Windows Bitmap (*.bmp)")};
}

KAVImageExportSelectorDialog::KAVImageExportSelectorDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("KAVImageExportSelectorDialogClass"));
    setWindowTitle(tr("Bilder Export"));
    setWindowIcon(QIcon(IconPrefix + QStringLiteral("1 Datei/09-datei-bildexport.ico")));
    setMinimumWidth(500);
    auto *layout = new QVBoxLayout(this);

    layout->addWidget(named(new QLabel(tr("Bitte wählen Sie hier die Bautagesberichte aus:"), this), "lblReports"));
    // Radio buttons with the same parent exclude each other. The report choices and the file
    // formats each have their own group box, so a choice in one leaves the other alone.
    auto *entries = named(new QGroupBox(this), "groupBoxEntries");
    auto *entryLayout = new QGridLayout(entries);
    m_all = named(new QRadioButton(tr("Alle Bautagesberichte"), entries), "rbAllEntries");
    m_locked = named(new QRadioButton(tr("Alle abgeschlossenen Bautagesberichte"), entries), "rbAllLockedEntries");
    m_drafts = named(new QRadioButton(tr("Alle Entwürfe"), entries), "rbAllDraftEntries");
    m_current = named(new QRadioButton(tr("Aktuellen Bautagesbericht"), entries), "rbActualEntry");
    m_range = named(new QRadioButton(tr("Bestimmte Bautagesberichte (Bautagesbericht-Nr.):"), entries), "rbEntriesByRange");
    m_from = named(new QLineEdit(entries), "leFromEntry");
    m_to = named(new QLineEdit(entries), "leToEntry");
    for (QLineEdit *edit : {m_from, m_to}) {
        edit->setMaximumWidth(100);
        // Limits the input to numbers of up to five digits. An empty field is still possible and
        // is read as 0 in collectEntryIds(). Both fields stay disabled until the range choice is
        // checked.
        edit->setValidator(new QIntValidator(0, 99999, edit));
        edit->setEnabled(false);
    }
    int row = 0;
    // The four simple choices take rows 0 to 3 across the five columns. The range choice then
    // shares row 4 with its two labels and number fields.
    for (QRadioButton *choice : {m_all, m_locked, m_drafts, m_current})
        entryLayout->addWidget(choice, row++, 0, 1, 5);
    entryLayout->addWidget(m_range, row, 0);
    entryLayout->addWidget(named(new QLabel(tr("Von:"), entries), "label_2"), row, 1);
    entryLayout->addWidget(m_from, row, 2);
    entryLayout->addWidget(named(new QLabel(tr("Bis:"), entries), "label_3"), row, 3);
    entryLayout->addWidget(m_to, row, 4);
    m_all->setChecked(true);
    layout->addWidget(entries);

    layout->addWidget(named(new QLabel(tr("Bitte wählen Sie hier die Fotokategorien aus:"), this), "lblCategories"));
    auto *categories = named(new QGroupBox(this), "groupBoxCategories");
    auto *categoryLayout = new QVBoxLayout(categories);
    const char *boxNames[] = {"cbxPerformanceLevel", "cbxDeficiencies", "cbxObstructions", "cbxConstructionMeasures",
                              "cbxConstructionMaterial"};
    const QStringList boxTexts{tr("Leistungsstand"), tr("Mängel"), tr("Behinderungen"), tr("Wichtige Baumaßnahmen"),
                               tr("Baustoffe")};
    // A box's position is its bit number in m_categories, from 0 for "Leistungsstand" to 4 for
    // "Baustoffe", so names and texts must stay in the same order. The boxes start checked.
    for (int i = 0; i < 5; ++i) {
        auto *box = named(new QCheckBox(boxTexts.at(i), categories), boxNames[i]);
        box->setChecked(true);
        categoryLayout->addWidget(box);
        m_categoryBoxes.append(box);
    }
    layout->addWidget(categories);

    layout->addWidget(named(new QLabel(tr("Bitte wählen Sie hier das Datei-Format aus:"), this), "lblFormat"));
    auto *formats = named(new QGroupBox(this), "groupBoxFileFormat");
    auto *formatLayout = new QVBoxLayout(formats);
    const char *formatNames[] = {"rbFormatPNG", "rbFormatJPG", "rbFormatTIF", "rbFormatBMP"};
    const QStringList filters = kavImageFormatFilters();
    for (int i = 0; i < 4; ++i) {
        auto *choice = named(new QRadioButton(filters.at(i), formats), formatNames[i]);
        formatLayout->addWidget(choice);
        m_formats.append(choice);
    }
    // With one format checked from the start, and radio buttons that a click cannot clear, a
    // format is chosen whenever OK is pressed.
    m_formats.first()->setChecked(true);
    layout->addWidget(formats);

    auto *buttons = new QHBoxLayout;
    QPushButton *folder = button(this, "pbExportFolder", tr("Export-Ordner wählen"));
    QPushButton *ok = button(this, "pbOk", tr("OK"), QStringLiteral("icon-allgemein-ok.png"));
    QPushButton *cancel = button(this, "pbCancel", tr("Abbrechen"), QStringLiteral("icon-allgemein-cancel.png"));
    buttons->addWidget(folder);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    connect(folder, &QPushButton::clicked, this, &KAVImageExportSelectorDialog::chooseExportFolder);
    connect(ok, &QPushButton::clicked, this, &KAVImageExportSelectorDialog::acceptChoice);
    connect(cancel, &QPushButton::clicked, this, &KAVImageExportSelectorDialog::cancel);
    // toggled fires both when the range choice is checked and when another choice replaces it, so
    // one slot fills the fields and clears them again.
    connect(m_range, &QRadioButton::toggled, this, &KAVImageExportSelectorDialog::slotEntriesByRangeToggled);
}

// Suggests the full span of report numbers when the range is chosen, and empties the fields when
// it is left or there are no reports to read from. What the user typed before is replaced each
// time the range is chosen again.
void KAVImageExportSelectorDialog::slotEntriesByRangeToggled(bool checked)
{
    m_from->setEnabled(checked);
    m_to->setEnabled(checked);
    KAVAllEntryTableModel *reports = m_document ? m_document->models().modelEntryAll() : nullptr;
    if (!checked || !reports) {
        m_from->clear();
        m_to->clear();
        return;
    }
    reports->fetchAll();
    // The search starts from opposite ends so that the first report replaces the values. For the
    // numbers 12, 7 and 30, lowest goes from 99999 to 12 and then 7, and highest from 1 to 12 and
    // then 30, which suggests 7 to 30.
    int lowest = 99999;
    int highest = 1;
    for (int row = 0; row < reports->rowCount(); ++row) {
        const int number = m_document->numbers().entryNumberValue(row);
        lowest = qMin(lowest, number);
        highest = qMax(highest, number);
    }
    m_from->setText(QString::number(lowest));
    m_to->setText(QString::number(highest));
}

// Rebuilds the id list from the current choice on each call, so a second press of OK adds no
// duplicates. The list stays empty without a document or model, and acceptChoice() treats that as
// no report chosen.
void KAVImageExportSelectorDialog::collectEntryIds()
{
    m_entryIds.clear();
    KAVAllEntryTableModel *reports = m_document ? m_document->models().modelEntryAll() : nullptr;
    if (!reports)
        return;
    reports->fetchAll();
    const auto idAt = [reports](int row) { return reports->valueAt(row, QStringLiteral("id"), Qt::EditRole).toInt(); };
    const auto lockedAt = [reports](int row) {
        return reports->valueAt(row, QStringLiteral("locked"), Qt::EditRole).toInt();
    };
    // The current report is a single row known to the main window, so no search is needed. Without
    // a window or a current row, which is -1, nothing is added.
    if (m_current->isChecked()) {
        KAVMainWindow *window = kavMainWindow();
        const int row = window ? window->currentEntryRow() : -1;
        if (row != -1)
            m_entryIds.append(idAt(row));
        return;
    }
    const int from = m_from->text().toInt();
    const int to = m_to->text().toInt();
    for (int row = 0; row < reports->rowCount(); ++row) {
        // locked must be exactly 1 for a closed report and exactly 0 for a draft. A row with
        // another value is taken by neither choice, though still by "all" or a fitting range.
        if (m_all->isChecked() || (m_locked->isChecked() && lockedAt(row) == 1)
            || (m_drafts->isChecked() && lockedAt(row) == 0)) {
            m_entryIds.append(idAt(row));
        } else if (m_range->isChecked()) {
            const int number = m_document->numbers().entryNumberValue(row);
            // Both ends belong to the range: 7 to 12 takes reports 7 and 12 but not 6 or 13. If
            // the first number is larger than the second, no report fits.
            if (number >= from && number <= to)
                m_entryIds.append(idAt(row));
        }
    }
}

// Checks the choices one after another. A missing report or category shows a warning and returns,
// which leaves the dialog open with its settings. accept() is reached once reports, categories and
// a folder are set.
void KAVImageExportSelectorDialog::acceptChoice()
{
    const QString title = tr("Bilder-Export");
    collectEntryIds();
    if (m_entryIds.isEmpty()) {
        ovx::warning(this, title, tr("Sie haben keinen Bericht ausgewählt."));
        return;
    }
    // setBit() does not enlarge the array, so m_categories must already hold at least five bits.
    // Each bit is written, set or not, so nothing is left from an earlier attempt.
    for (int i = 0; i < 5; ++i)
        m_categories.setBit(i, m_categoryBoxes.at(i)->isChecked());
    if (m_categories.count(true) == 0) {
        ovx::warning(this, title, tr("Sie haben keine Foto-Kategorie ausgewählt."));
        return;
    }
    // The folder is asked for here if the folder button was not used before. If it is still empty
    // afterwards, the whole dialog is cancelled, not just this step.
    if (m_folder.isEmpty())
        chooseExportFolder();
    if (m_folder.isEmpty()) {
        cancel();
        return;
    }
    // Stores the index plus 1: PNG 1, JPG 2, TIF 3 and BMP 4. That leaves 0 free for no format,
    // the value cancel() sets.
    m_format = 0;
    for (int i = 0; i < m_formats.size(); ++i) {
        if (m_formats.at(i)->isChecked())
            m_format = i + 1;
    }
    accept();
}

// Empties the results before rejecting, so that a caller who reads them afterwards finds nothing
// to export. fill(false) clears the bits but keeps the array's size, which acceptChoice() relies
// on.
void KAVImageExportSelectorDialog::cancel()
{
    m_entryIds.clear();
    m_categories.fill(false);
    m_folder.clear();
    m_format = 0;
    reject();
}

void KAVImageExportSelectorDialog::chooseExportFolder()
{
    if (!m_document)
        return;
    // The folder of the document's own file is handed over as the basis for the starting folder.
    const QString start = kavImageExportStartFolder(QFileInfo(m_document->filepath()).absolutePath());
    const QString folder = ovx::chooseFolder(this, tr("Export-Ordner wählen"), start, ovx::FolderPurpose::None);
    // A null string means that the selection was cancelled. A folder chosen earlier is kept in
    // that case.
    if (folder.isNull())
        return;
    // The path is held with forward slashes, Qt's own form. It is also saved at once as the export
    // path, so it stays remembered even if the dialog is cancelled later.
    m_folder = QDir::fromNativeSeparators(folder);
    KAVImageManagerWidget::saveImageExportPath(m_folder);
}

// The window flags give a title bar without a close button, and OK is the one button. The height
// is fixed while the width can be changed. The four radio buttons have the dialog itself as parent
// and so exclude each other.
KAVImageFileFormatDialog::KAVImageFileFormatDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("KAVImageFileFormatDialogClass"));
    setWindowTitle(tr("Bilder Export"));
    setWindowIcon(QIcon(IconPrefix + QStringLiteral("1 Datei/09-datei-bildexport.ico")));
    setFixedHeight(190);
    resize(260, 190);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(named(new QLabel(tr("Wählen Sie das Dateiformat für den Bilder-Export"), this), "label_1"));
    const char *names[] = {"radioButtonFormatPNG", "radioButtonFormatJPG", "radioButton_FormatTIF", "radioButtonFormatBMP"};
    const QStringList filters = kavImageFormatFilters();
    for (int i = 0; i < 4; ++i) {
        auto *choice = named(new QRadioButton(filters.at(i), this), names[i]);
        layout->addWidget(choice);
        m_formats.append(choice);
    }
    m_formats.first()->setChecked(true);
    auto *row = new QHBoxLayout;
    row->addStretch();
    QPushButton *ok = button(this, "pushButtonOK", tr("OK"), QStringLiteral("icon-allgemein-ok.png"));
    connect(ok, &QPushButton::clicked, this, &KAVImageFileFormatDialog::acceptFormat);
    row->addWidget(ok);
    layout->addLayout(row);
}

// Numbers the formats as the larger dialog does: the third button, TIF, has index 2 and gives 3.
// m_format is written here and not when a button is clicked, so a dialog left without OK keeps its
// earlier value.
void KAVImageFileFormatDialog::acceptFormat()
{
    for (int i = 0; i < m_formats.size(); ++i) {
        if (m_formats.at(i)->isChecked())
            m_format = i + 1;
    }
    accept();
}
