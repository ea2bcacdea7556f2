/*
 * Lets the user pick a table, a scope, companies, a date range and a sort order, and turns these
 * into the options for kavRunCsvExport. The number in m_category drives everything: it selects the
 * sort labels, the kind of company list, the proposed file name and the writer. The constructor
 * builds the widgets and settles the category; each show then fills the company list and lays the
 * stored settings over it, in that order. A click on export checks the company choice, saves the
 * settings and runs the writer.
 */
#include "kavcsvexportdialog.h"

#include "windowport.h"
#include "covxcompanychecklist.h"
#include "covxlistchoices.h"
#include "kavcsvexport.h"
#include "kavdateedit.h"
#include "kavdocument.h"
#include "kavhelpers.h"
#include "ovxhelpers.h"
#include "ovxerrorboxes.h"
#include "ovxoutputfile.h"

#include <QBitArray>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QVBoxLayout>

namespace {
// Prefix of the keys this dialog builds itself. SortKeys hold bare names, because the prefix is
// passed beside them to the functions that load and save the sort order and dates.
const QString Group = QStringLiteral("DataExportDialog/");
const COvxListChoices::Keys SortKeys{QStringLiteral("SortCriteria"), QStringLiteral("SortByDate"),
                                     QStringLiteral("SortAscending")};

// Both texts are untranslated source strings that go through tr() at the point of use.
struct Category {
    const char *entry;
    const char *fileName;
};

// The index is the category number: it is stored as "selectedTable", kept as item data and used in
// the switch of kavRunCsvExport. Append new entries at the end, and raise the 13 in fileNamePart
// and fillTableChoice with them.
const Category Categories[13] = {
    {QT_TRANSLATE_NOOP("KAVCDataExportDialog", "Abnahmen"), QT_TRANSLATE_NOOP("KAVCDataExportDialog", "Abnahmen.csv")},
    {QT_TRANSLATE_NOOP("KAVCDataExportDialog", "Anwesende Personen"),
     QT_TRANSLATE_NOOP("KAVCDataExportDialog", "Anwesende Personen.csv")},
    {QT_TRANSLATE_NOOP("KAVCDataExportDialog", "Mängel"), QT_TRANSLATE_NOOP("KAVCDataExportDialog", "Mängel.csv")},
    {QT_TRANSLATE_NOOP("KAVCDataExportDialog", "Verzüge"), QT_TRANSLATE_NOOP("KAVCDataExportDialog", "Verzüge.csv")},
    {QT_TRANSLATE_NOOP("KAVCDataExportDialog", "Behinderungen"),
     QT_TRANSLATE_NOOP("KAVCDataExportDialog", "Behinderungen.csv")},
    {QT_TRANSLATE_NOOP("KAVCDataExportDialog", "Wichtige Baumaßnahmen"),
     QT_TRANSLATE_NOOP("KAVCDataExportDialog", "Wichtige Baumaßnahmen.csv")},
    {QT_TRANSLATE_NOOP("KAVCDataExportDialog", "Weisungen"), QT_TRANSLATE_NOOP("KAVCDataExportDialog", "Weisungen.csv")},
    {QT_TRANSLATE_NOOP("KAVCDataExportDialog", "Zusatzleistungen"),
     QT_TRANSLATE_NOOP("KAVCDataExportDialog", "Zusatzleistungen.csv")},
    {QT_TRANSLATE_NOOP("KAVCDataExportDialog", "Telefonnotizen"),
     QT_TRANSLATE_NOOP("KAVCDataExportDialog", "Telefonnotizen.csv")},
    {QT_TRANSLATE_NOOP("KAVCDataExportDialog", "Bedenkenanmeldungen"),
     QT_TRANSLATE_NOOP("KAVCDataExportDialog", "Bedenkenanmeldungen.csv")},
    {QT_TRANSLATE_NOOP("KAVCDataExportDialog", "Baustoffe"), QT_TRANSLATE_NOOP("KAVCDataExportDialog", "Baustoffe.csv")},
    {QT_TRANSLATE_NOOP("KAVCDataExportDialog", "Pläne und Dokumente"),
     QT_TRANSLATE_NOOP("KAVCDataExportDialog", "Pläne und Dokumente.csv")},
    {QT_TRANSLATE_NOOP("KAVCDataExportDialog", "Geräte und Maschinen"),
     QT_TRANSLATE_NOOP("KAVCDataExportDialog", "Geräte und Maschinen.csv")},
};

// Returned without a parent; the layout it is added to hands it to the group box, which then
// deletes it.
QFrame *separator()
{
    auto *line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// Maps a category to the list it needs: 1 persons, 2 companies, 3 both. Attendees take persons,
// telephone notices and deliveries take both.
int listKindOf(int category)
{
    switch (category) {
    case 1:
        return 1;
    case 8:
    case 11:
        return 3;
    default:
        return 2;
    }
}

// One key per kind, so ticks made among persons don't overwrite those made among companies. An
// empty key tells the callers that there is nothing to load or save.
QString selectionKey(int kind)
{
    switch (kind) {
    case 1:
        return Group + QStringLiteral("SelectedPersons");
    case 2:
        return Group + QStringLiteral("SelectedCompanies");
    case 3:
        return Group + QStringLiteral("SelectedPersonsAndCompanies");
    default:
        return QString();
    }
}
} // namespace

// A tableIndex of -1 asks for the table used last; another value is a category number. The company
// list is left empty until showEvent.
KAVCDataExportDialog::KAVCDataExportDialog(QWidget *parent, int entryId, int tableIndex, KAVDocument *document)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_entryId(entryId)
    , m_document(document)
{
    const QIcon icon(QStringLiteral(":/KAVMainWindow/Resources/6 Einstellungen/07-einstellungen-texte-druck.ico"));
    setWindowTitle(tr("Tabellen exportieren"));
    setWindowIcon(icon);

    auto *data = new QGroupBox(tr("Datenauswahl"));
    tableChoice = new QComboBox;
    currentReportRadio = new QRadioButton(tr("Daten aus aktuellem Baubericht"));
    allReportsRadio = new QRadioButton(tr("Daten aller Bauberichte"));
    auto *scope = new QButtonGroup(this);
    scope->addButton(currentReportRadio);
    scope->addButton(allReportsRadio);
    companyFilterBox = new QCheckBox(tr("Nur Daten der Firma"));
    noCompanyBox = new QCheckBox(tr("Daten ohne Firmenzuordnung"));
    dateFilterBox = new QCheckBox(tr("Nach Datum"));
    fromDateEdit = new KAVDateEdit;
    toDateEdit = new KAVDateEdit;
    auto *dataLayout = new QVBoxLayout(data);
    dataLayout->addWidget(new QLabel(tr("Tabelle für den Export auswählen")));
    dataLayout->addWidget(tableChoice);
    dataLayout->addWidget(separator());
    dataLayout->addWidget(currentReportRadio);
    dataLayout->addWidget(allReportsRadio);
    dataLayout->addWidget(separator());
    dataLayout->addWidget(companyFilterBox);
    dataLayout->addWidget(noCompanyBox);
    dataLayout->addWidget(separator());
    dataLayout->addWidget(dateFilterBox);
    dataLayout->addLayout(dateRangeRow(tr("von"), fromDateEdit, tr("bis"), toDateEdit));

    auto *sort = new QGroupBox(tr("Sortierung"));
    auto *sortLayout = new QGridLayout(sort);
    sortLayout->setColumnMinimumWidth(0, 10);
    firstKeyRadio = new QRadioButton;
    secondKeyRadio = new QRadioButton;
    companyKeyRadio = new QRadioButton(tr("Nach Firmenname"));
    ascendingRadio = new QRadioButton(tr("Aufsteigend"));
    descendingRadio = new QRadioButton(tr("Absteigend"));
    // Six radio buttons share one parent, and Qt would let only one of them be checked. The two
    // groups allow one sort key and one direction at the same time.
    auto *keys = new QButtonGroup(this);
    keys->addButton(firstKeyRadio);
    keys->addButton(secondKeyRadio);
    keys->addButton(companyKeyRadio);
    auto *directions = new QButtonGroup(this);
    directions->addButton(ascendingRadio);
    directions->addButton(descendingRadio);
    int row = 0;
    // The casts give the braced list a single element type, without which the loop wouldn't
    // compile. Keys land in rows 0 to 2, the line in 3, the directions in 4 and 5.
    for (QWidget *widget : {static_cast<QWidget *>(firstKeyRadio), static_cast<QWidget *>(secondKeyRadio),
                            static_cast<QWidget *>(companyKeyRadio), static_cast<QWidget *>(separator()),
                            static_cast<QWidget *>(ascendingRadio), static_cast<QWidget *>(descendingRadio)})
        sortLayout->addWidget(widget, row++, 0);

    companyList = new QListWidget;
    checkAllButton = new QPushButton(tr("Alle auswählen"));
    uncheckAllButton = new QPushButton(tr("Auswahl aufheben"));
    reverseButton = new QPushButton(tr("Auswahl umkehren"));
    QGroupBox *companies =
        firmListGroup(tr("Firmen"), companyList, {checkAllButton, uncheckAllButton, reverseButton});

    exportButton = new QPushButton(icon, tr("Daten exportieren"));
    cancelButton =
        new QPushButton(QIcon(QStringLiteral(":/KAVMainWindow/Resources/icon-allgemein-cancel.png")), tr("Abbrechen"));
    auto *left = new QVBoxLayout;
    left->addWidget(data);
    left->addWidget(sort);
    left->addStretch();
    auto *columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addWidget(companies);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(exportButton);
    buttons->addWidget(cancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttons);

    fillTableChoice();
    // Nothing stored, or a stored -1, leads to the first table.
    if (tableIndex == -1) {
        COvxSettings settings;
        QVariant stored;
        tableIndex = settings.readSetting(Group + QStringLiteral("selectedTable"), stored) ? stored.toInt() : 0;
        if (tableIndex == -1)
            tableIndex = 0;
    }
    // Looked up by the category number kept as item data rather than by position in the box.
    const int entry = tableChoice->findData(tableIndex);
    if (entry >= 0)
        tableChoice->setCurrentIndex(entry);
    // Set by hand because the box's change signal isn't connected yet.
    m_category = tableIndex;

    // Sets the starting state that remains for each setting not found later in loadSettings. The
    // labels depend on m_category and so come after it.
    choices().setFirstState(companyList, {checkAllButton, uncheckAllButton, reverseButton});
    labelSortKeys();

    // Connected last, so that filling and presetting the widgets runs no slot. QOverload picks the
    // int version of a signal that is overloaded in Qt 5.
    connect(tableChoice, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &KAVCDataExportDialog::tableSelectionIndexChanged);
    connect(companyFilterBox, &QCheckBox::stateChanged, this, &KAVCDataExportDialog::companyFilterChanged);
    connect(dateFilterBox, &QCheckBox::stateChanged, this, &KAVCDataExportDialog::dateFilterChanged);
    connect(exportButton, &QPushButton::clicked, this, &KAVCDataExportDialog::exportDataClicked);
    connect(checkAllButton, &QPushButton::clicked, this, &KAVCDataExportDialog::pbCheckAllCompaniesClicked);
    connect(uncheckAllButton, &QPushButton::clicked, this, &KAVCDataExportDialog::pbUncheckAllCompaniesClicked);
    connect(reverseButton, &QPushButton::clicked, this, &KAVCDataExportDialog::pbReverseCompanySelectionClicked);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Valid numbers are 0 to 12; others give nullptr, which proposedFileName turns into an empty
// string.
const char *KAVCDataExportDialog::fileNamePart(int category)
{
    return category >= 0 && category < 13 ? Categories[category].fileName : nullptr;
}

QString KAVCDataExportDialog::proposedFileName() const
{
    const char *part = fileNamePart(m_category);
    return part ? ovx::projectFileName(QStringLiteral("%1 - %2"), projectName, {tr(part)}) : QString();
}

void KAVCDataExportDialog::fillTableChoice()
{
    for (int i = 0; i < 13; ++i)
        tableChoice->addItem(QIcon(), tr(Categories[i].entry), i);
}

// Categories 2, 3 and 4 are those whose writers have a second sort position (6, 4 and 4); the
// others have -1. Both sides must change together.
bool KAVCDataExportDialog::hasSecondKey() const
{
    return m_category >= 2 && m_category <= 4;
}

// Must run after each change of m_category. The second key is named after the extra date column of
// the writer: "Beseitigung" for 2 and 4, "Aufarbeitung" for 3.
void KAVCDataExportDialog::labelSortKeys()
{
    switch (m_category) {
    case 2:
    case 4:
        firstKeyRadio->setText(tr("Nach Erfassungsdatum"));
        secondKeyRadio->setText(tr("Nach Beseitigungsdatum"));
        break;
    case 3:
        firstKeyRadio->setText(tr("Nach Erfassungsdatum"));
        secondKeyRadio->setText(tr("Nach Aufarbeitungsdatum"));
        break;
    default:
        firstKeyRadio->setText(tr("Nach Datum"));
        // A hidden key stays not chosen: the order falls back to the first key.
        if (secondKeyRadio->isChecked())
            firstKeyRadio->setChecked(true);
        break;
    }
    secondKeyRadio->setVisible(hasSecondKey());
}

// The list has to be filled before loadSettings, which ticks stored companies among the existing
// items.
void KAVCDataExportDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    populateCompanyList();
    loadSettings();
}

// The new category must be stored first, since both calls below read it.
void KAVCDataExportDialog::tableSelectionIndexChanged(int index)
{
    m_category = tableChoice->itemData(index).toInt();
    labelSortKeys();
    populateCompanyList();
}

// Tables of the same kind share a list, so going from category 0 to 2 keeps the items and ticks.
// Going from 0 to 8 changes kind 2 to 3 and reads the list anew.
void KAVCDataExportDialog::populateCompanyList()
{
    const int kind = listKindOf(m_category);
    if (kind == m_listKind)
        return;
    // Must precede the clearing and the new m_listKind: it saves the ticks still in the list under
    // the key of the old kind.
    saveCompanySelection();
    companyList->clear();
    m_listKind = kind;
    QString sql = QStringLiteral("SELECT id,type,company FROM company WHERE");
    // Each part begins with a space because the text before it ends in WHERE.
    sql += kind == 1 ? QStringLiteral(" category=1")
                     : kind == 2 ? QStringLiteral(" category=2") : QStringLiteral(" (category=1 OR category=2)");
    QSqlQuery query(m_document->connection());
    if (query.exec(sql)) {
        while (query.next())
            addFirmListItem(companyList, query.value(0).toInt(), query.value(1).toString(),
                            query.value(2).toString());
    }
    reportSqlError(tr("Die Liste der Firmen konnte nicht gelesen werden."), query.lastError());
    // Stored ticks are applied only after a query without error, when the list is complete.
    if (!(query.lastError().isValid() && query.lastError().type() != QSqlError::NoError))
        loadCompanySelection();
}

// The list and its three buttons are usable only while the filter is on.
void KAVCDataExportDialog::companyFilterChanged(int state)
{
    const bool on = state == Qt::Checked;
    companyList->setEnabled(on);
    for (QPushButton *button : {checkAllButton, uncheckAllButton, reverseButton})
        button->setEnabled(on);
}

void KAVCDataExportDialog::dateFilterChanged(int state)
{
    choices().enableDates(state == Qt::Checked);
}

// Built afresh from the widgets on each call. The order is fixed, and as the radio buttons share a
// type, a mix-up among them would compile.
COvxListChoices KAVCDataExportDialog::choices() const
{
    return {currentReportRadio, firstKeyRadio,  secondKeyRadio, companyKeyRadio, ascendingRadio,
            descendingRadio,    dateFilterBox,  fromDateEdit,   toDateEdit};
}

void KAVCDataExportDialog::pbCheckAllCompaniesClicked()
{
    checkAllFirms(companyList);
}

void KAVCDataExportDialog::pbUncheckAllCompaniesClicked()
{
    uncheckAllFirms(companyList);
}

void KAVCDataExportDialog::pbReverseCompanySelectionClicked()
{
    reverseFirmSelection(companyList);
}

// Replaces the content of ids and returns false if nothing is ticked.
bool KAVCDataExportDialog::checkedCompanyIds(QList<int> &ids) const
{
    ids = checkedFirmIds(companyList);
    return !ids.isEmpty();
}

void KAVCDataExportDialog::loadCompanySelection()
{
    const QString key = selectionKey(m_listKind);
    COvxSettings settings;
    QVariant stored;
    if (!key.isEmpty() && settings.readSetting(key, stored))
        checkFirmsById(companyList, stringListToIntList(stored.toStringList()));
}

// With nothing ticked, an empty list is written and replaces the earlier selection.
void KAVCDataExportDialog::saveCompanySelection()
{
    const QString key = selectionKey(m_listKind);
    if (key.isEmpty())
        return;
    COvxSettings settings;
    settings.writeSetting(key, intListToStringList(checkedFirmIds(companyList)));
}

// A setting that isn't stored leaves its widget unchanged.
void KAVCDataExportDialog::loadSettings()
{
    COvxSettings settings;
    QVariant value;
    if (settings.readSetting(Group + QStringLiteral("CurrentReport"), value)) {
        // Both buttons are set because Qt ignores unchecking the checked button of an exclusive
        // group; for a stored false, the second line makes the switch.
        currentReportRadio->setChecked(value.toBool());
        allReportsRadio->setChecked(!value.toBool());
    }
    // If this changes the box, companyFilterChanged runs and enables or disables the list.
    if (settings.readSetting(Group + QStringLiteral("CompanyFilter"), value))
        companyFilterBox->setChecked(value.toBool());
    loadCompanySelection();
    if (settings.readSetting(Group + QStringLiteral("Anonymous"), value))
        noCompanyBox->setChecked(value.toBool());
    choices().loadSortAndDates(settings, Group, SortKeys, hasSecondKey());
}

void KAVCDataExportDialog::saveSettings()
{
    COvxSettings settings;
    settings.writeSetting(Group + QStringLiteral("selectedTable"), tableChoice->currentData());
    settings.writeSetting(Group + QStringLiteral("CurrentReport"), currentReportRadio->isChecked());
    settings.writeSetting(Group + QStringLiteral("CompanyFilter"), companyFilterBox->isChecked());
    // With the filter off, the stored selection stays as it was.
    if (companyFilterBox->isChecked())
        saveCompanySelection();
    settings.writeSetting(Group + QStringLiteral("Anonymous"), noCompanyBox->isChecked());
    choices().saveSortAndDates(settings, Group, SortKeys, hasSecondKey());
}

// The options must arrive with at least three filter bits and two sort bits, as setBit doesn't
// enlarge the array.
void KAVCDataExportDialog::exportDataClicked()
{
    KAVCDataExport::Options options;
    options.filter.setBit(0, currentReportRadio->isChecked());
    options.filter.setBit(1, noCompanyBox->isChecked());
    options.filter.setBit(2, companyFilterBox->isChecked());
    // Stops before anything is saved and leaves the dialog open for another try.
    if (options.filter.testBit(2) && !checkedCompanyIds(options.companyIds)) {
        ovx::information(this, tr("Tabellen exportieren"), tr("Sie haben keine Firma gewählt!"), ovx::BoxButton::Ok);
        return;
    }
    options.dateFilter = dateFilterBox->isChecked();
    if (options.dateFilter) {
        options.fromDate = fromDateEdit->date();
        options.toDate = toDateEdit->date();
    }
    options.sortFlags.setBit(0, firstKeyRadio->isChecked());
    options.sortFlags.setBit(1, ascendingRadio->isChecked());
    // Saved before the export, so the choices are kept whatever its result.
    saveSettings();
    // Mode 0 is the inspection date, 1 the second date, 2 the company name. For category 3 with
    // the second key checked, the result is 1.
    if (firstKeyRadio->isChecked())
        options.sortMode = 0;
    else if (hasSecondKey() && secondKeyRadio->isChecked())
        options.sortMode = 1;
    else
        options.sortMode = 2;
    options.proposedFileName = proposedFileName();
    kavRunCsvExport(m_category, this, m_document->connection(), m_entryId, options);
}
