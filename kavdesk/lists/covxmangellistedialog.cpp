/*
 * Lets the user pick the entries, firms, dates and sort order of one of ten diary lists and prints
 * it or saves it as PDF. The constructor builds the widgets that the list kind needs; on showing,
 * the firm list is filled from the database and the stored choices are laid over it. Both output
 * buttons end in printList, which turns the widgets into flags, ids and dates, saves them and runs
 * the printout class of the kind. Widgets that a kind lacks are not created, so code shared by the
 * kinds tests the kind or the pointer before using them.
 */
#include "covxmangellistedialog.h"

#include "windowport.h"
#include "covxcategoryprintouts.h"
#include "covxcompanychecklist.h"
#include "covxlistchoices.h"
#include "covxmangelprintout.h"
#include "covxprintoutequipment.h"
#include "covxprintouttimerecording.h"
#include "kavdateedit.h"
#include "kavdocument.h"
#include "kavhelpers.h"
#include "ovxerrorboxes.h"
#include "ovxoutputfile.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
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

#include <memory>

namespace {

// The texts of one list kind, kept as untranslated literals. QT_TRANSLATE_NOOP only marks them for
// the translation files; tr() looks them up when they are used, so the language need not be loaded
// when this table is initialised.
struct KindTexts {
    const char *window;
    const char *group;
    const char *all;
    const char *current;
    const char *firm;
    const char *noFirm;
    const char *pdf;
    const char *printTitle;
};

// Indexed by m_kind, so the order of the rows must follow the numbers of the list kinds, beginning
// with the defects at 0 and ending with the equipment at 9. A new kind needs a row here and a
// wider bound in the constructor.
const KindTexts Texts[10] = {
    {QT_TRANSLATE_NOOP("COvxMangelListeDialog", "Mängelliste drucken"), QT_TRANSLATE_NOOP("COvxMangelListeDialog", "Auswahl der Mängel"), QT_TRANSLATE_NOOP("COvxMangelListeDialog", "&Mängel aller Bauberichte"),
     QT_TRANSLATE_NOOP("COvxMangelListeDialog", "Mängel aus aktuellem &Baubericht"), QT_TRANSLATE_NOOP("COvxMangelListeDialog", "Nur Mängel der &Firma"),
     QT_TRANSLATE_NOOP("COvxMangelListeDialog", "Mängel &ohne Firmenzuordnung"), QT_TRANSLATE_NOOP("COvxMangelListeDialog", " Mängelliste.pdf"), QT_TRANSLATE_NOOP("COvxMangelListeDialog", "Mängelliste drucken")},
    {QT_TRANSLATE_NOOP("COvxMangelListeDialog", "Liste der Behinderungen drucken"), QT_TRANSLATE_NOOP("COvxMangelListeDialog", "Auswahl der Behinderungen"),
     QT_TRANSLATE_NOOP("COvxMangelListeDialog", "B&ehinderungen aller Bauberichte"), QT_TRANSLATE_NOOP("COvxMangelListeDialog", "&Behinderungen aus aktuellem Baubericht"),
     QT_TRANSLATE_NOOP("COvxMangelListeDialog", "Nur Behinderungen der &Firma"), QT_TRANSLATE_NOOP("COvxMangelListeDialog", "Behinderungen &ohne Firmenzuordnung"),
     QT_TRANSLATE_NOOP("COvxMangelListeDialog", " Behinderungen.pdf"), QT_TRANSLATE_NOOP("COvxMangelListeDialog", "Liste der Behinderungen drucken")},
    {QT_TRANSLATE_NOOP("COvxMangelListeDialog", "Liste der Verzüge drucken"), QT_TRANSLATE_NOOP("COvxMangelListeDialog", "Auswahl der Verzüge"), QT_TRANSLATE_NOOP("COvxMangelListeDialog", "&Verzüge aller Bauberichte"),
     QT_TRANSLATE_NOOP("COvxMangelListeDialog", "Verzüge aus aktuellem &Baubericht"), QT_TRANSLATE_NOOP("COvxMangelListeDialog", "Nur Verzüge der &Firma"),
     QT_TRANSLATE_NOOP("COvxMangelListeDialog", "Verzüge &ohne Firmenzuordnung"), QT_TRANSLATE_NOOP("COvxMangelListeDialog", " Verzüge.pdf"), QT_TRANSLATE_NOOP("COvxMangelListeDialog", "Liste der Verzüge drucken")},
    {QT_TRANSLATE_NOOP("COvxMangelListeDialog", "Liste der Weisungen drucken"), QT_TRANSLATE_NOOP("COvxMangelListeDialog", "Auswahl der Weisungen"),
     QT_TRANSLATE_NOOP("COvxMangelListeDialog", "&Weisungen aller Bauberichte"), QT_TRANSLATE_NOOP("COvxMangelListeDialog", "Weisungen aus aktuellem &Baubericht"),
     QT_TRANSLATE_NOOP("COvxMangelListeDialog", "Nur Weisungen der &Firma"), QT_TRANSLATE_NOOP("COvxMangelListeDialog", "Weisungen &ohne Firmenzuordnung"),
     QT_TRANSLATE_NOOP("COvxMangelListeDialog", " Weisungen.pdf"), QT_TRANSLATE_NOOP("COvxMangelListeDialog", "Liste der Weisungen drucken")},
    {QT_TRANSLATE_NOOP("COvxMangelListeDialog", "Liste der Zusatzleistungen drucken"), QT_TRANSLATE_NOOP("COvxMangelListeDialog", "Auswahl der Zusatzleistungen"),
     QT_TRANSLATE_NOOP("COvxMangelListeDialog", "&Zusatzleistungen aller Bauberichte"), QT_TRANSLATE_NOOP("COvxMangelListeDialog", "Zusatzleistungen aus aktuellem &Baubericht"),
     QT_TRANSLATE_NOOP("COvxMangelListeDialog", "Nur Zusatzleistungen der &Firma"), QT_TRANSLATE_NOOP("COvxMangelListeDialog", "Zusatzleistungen &ohne Firmenzuordnung"),
     QT_TRANSLATE_NOOP("COvxMangelListeDialog", " Zusatzleistungen.pdf"), QT_TRANSLATE_NOOP("COvxMangelListeDialog", "Liste der Zusatzleistungen drucken")},
    {QT_TRANSLATE_NOOP("COvxMangelListeDialog", "Liste der Baustoffe drucken"), QT_TRANSLATE_NOOP("COvxMangelListeDialog", "Auswahl der Baustoffe"),
     QT_TRANSLATE_NOOP("COvxMangelListeDialog", "Ba&ustoffe aller Bauberichte"), QT_TRANSLATE_NOOP("COvxMangelListeDialog", "&Baustoffe aus aktuellem Baubericht"),
     QT_TRANSLATE_NOOP("COvxMangelListeDialog", "Nur Baustoffe der &Firma"), QT_TRANSLATE_NOOP("COvxMangelListeDialog", "Baustoffe &ohne Firmenzuordnung"),
     QT_TRANSLATE_NOOP("COvxMangelListeDialog", " Baustoffe.pdf"), QT_TRANSLATE_NOOP("COvxMangelListeDialog", "Liste der Baustoffe drucken")},
    {QT_TRANSLATE_NOOP("COvxMangelListeDialog", "Liste der wichtigen Baumaßnahmen drucken"), QT_TRANSLATE_NOOP("COvxMangelListeDialog", "Auswahl der Baumaßnahmen"),
     QT_TRANSLATE_NOOP("COvxMangelListeDialog", "Ba&umaßnahmen aller Bauberichte"), QT_TRANSLATE_NOOP("COvxMangelListeDialog", "&Baumaßnahmen aus aktuellem Baubericht"),
     QT_TRANSLATE_NOOP("COvxMangelListeDialog", "Nur Baumaßnahmen der &Firma"), QT_TRANSLATE_NOOP("COvxMangelListeDialog", "Baumaßnahmen &ohne Firmenzuordnung"),
     QT_TRANSLATE_NOOP("COvxMangelListeDialog", " Baumaßnahmen.pdf"), QT_TRANSLATE_NOOP("COvxMangelListeDialog", "Liste der wichtigen Baumaßnahmen drucken")},
    {QT_TRANSLATE_NOOP("COvxMangelListeDialog", "Liste der Pläne und Dokumente drucken"), QT_TRANSLATE_NOOP("COvxMangelListeDialog", "Auswahl der Pläne und Dokumente"),
     QT_TRANSLATE_NOOP("COvxMangelListeDialog", "Pläne &und Dokumente aller Bauberichte"), QT_TRANSLATE_NOOP("COvxMangelListeDialog", "Pläne und Dokumente aus aktuellem &Baubericht"),
     QT_TRANSLATE_NOOP("COvxMangelListeDialog", "Nur Pläne und Dokumente der &Firma"), QT_TRANSLATE_NOOP("COvxMangelListeDialog", "Pläne und Dokumente &ohne Firmenzuordnung"),
     QT_TRANSLATE_NOOP("COvxMangelListeDialog", " Pläne_Dokumente.pdf"), QT_TRANSLATE_NOOP("COvxMangelListeDialog", "Liste der Pläne und Dokumente drucken")},
    {QT_TRANSLATE_NOOP("COvxMangelListeDialog", "Baubesetzung und Stundenlisten"), QT_TRANSLATE_NOOP("COvxMangelListeDialog", "Auswahl der Baubesetzung"),
     QT_TRANSLATE_NOOP("COvxMangelListeDialog", "Ba&ubesetzung aller Bauberichte"), QT_TRANSLATE_NOOP("COvxMangelListeDialog", "Baubesetzung aus aktuellem &Baubericht"),
     QT_TRANSLATE_NOOP("COvxMangelListeDialog", "Nur Baubesetzung der &Firma"), QT_TRANSLATE_NOOP("COvxMangelListeDialog", "Auch Baubesetzung &ohne Firmenzuordnung"),
     QT_TRANSLATE_NOOP("COvxMangelListeDialog", " Baubesetzung.pdf"), QT_TRANSLATE_NOOP("COvxMangelListeDialog", "Baubesetzung drucken")},
    {QT_TRANSLATE_NOOP("COvxMangelListeDialog", "Geräteeinsatz"), QT_TRANSLATE_NOOP("COvxMangelListeDialog", "Auswahl der Geräte und Maschinen"),
     QT_TRANSLATE_NOOP("COvxMangelListeDialog", "&Geräte und Maschinen aller Bauberichte"), QT_TRANSLATE_NOOP("COvxMangelListeDialog", "Geräte und Maschinen aus aktuellem &Baubericht"),
     QT_TRANSLATE_NOOP("COvxMangelListeDialog", "Nur Geräte und Maschinen der &Firma"), QT_TRANSLATE_NOOP("COvxMangelListeDialog", "Auch Geräte und Maschinen &ohne Firmenzuordnung"),
     QT_TRANSLATE_NOOP("COvxMangelListeDialog", " Geräteeinsatz.pdf"), QT_TRANSLATE_NOOP("COvxMangelListeDialog", "Geräteeinsatz drucken")},
};

// Comes without a parent; the layout it is added to hands it to the widget of that layout.
QFrame *separator()
{
    auto *line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setMidLineWidth(0);
    line->setEnabled(false);
    return line;
}

// The ten kinds share this one settings group, so choices made for one list are offered again when
// the dialog opens for another.
const QString Group = QStringLiteral("MangelPrintDialog/");
const COvxListChoices::Keys SortKeys{QStringLiteral("Sort Criteria"), QStringLiteral("Sort By Date"),
                                     QStringLiteral("Sort Ascending")};
} // namespace

// A listKind outside 0 to 9 is pulled to the nearest end, which keeps the lookups in Texts within
// the table. The document must be there by the time the dialog is shown, as read_data asks it for
// its connection.
COvxMangelListeDialog::COvxMangelListeDialog(QWidget *parent, int entryId, int listKind, KAVDocument *document)
    : QDialog(parent)
    , m_kind(qBound(0, listKind, 9))
    , m_entryId(entryId)
    , m_document(document)
{
    const KindTexts &t = Texts[m_kind];
    setWindowTitle(tr(t.window));
    setWindowIcon(QIcon(QStringLiteral(":/KAVMainWindow/Resources/2 Drucken/06-drucken-listen.ico")));

    auto *selection = new QGroupBox(tr(t.group));
    currentReportRadio = new QRadioButton(tr(t.current));
    allReportsRadio = new QRadioButton(tr(t.all));
    auto *scope = new QButtonGroup(this);
    scope->addButton(allReportsRadio, 0);
    scope->addButton(currentReportRadio, 1);
    firmFilterBox = new QCheckBox(tr(t.firm));
    noFirmBox = new QCheckBox(tr(t.noFirm));
    dateFilterBox = new QCheckBox(tr("Nach Da&tum"));
    fromDateEdit = new KAVDateEdit;
    toDateEdit = new KAVDateEdit;
    auto *selectionLayout = new QVBoxLayout(selection);
    selectionLayout->addWidget(currentReportRadio);
    selectionLayout->addWidget(allReportsRadio);
    selectionLayout->addWidget(separator());
    selectionLayout->addWidget(firmFilterBox);
    selectionLayout->addWidget(noFirmBox);
    selectionLayout->addWidget(separator());
    selectionLayout->addWidget(dateFilterBox);
    selectionLayout->addLayout(dateRangeRow(tr("von"), fromDateEdit, tr("bis"), toDateEdit));

    auto *sort = new QGroupBox(tr("Sortierung"));
    auto *sortLayout = new QGridLayout(sort);
    sortLayout->setColumnMinimumWidth(0, 10);
    // The key radios and the direction radios sit in the same group box, where Qt would treat them
    // as one exclusive set. The two button groups separate them; without them, choosing a
    // direction would clear the sort key.
    auto *keys = new QButtonGroup(this);
    auto *directions = new QButtonGroup(this);
    ascendingRadio = new QRadioButton(tr("Aufsteigend"));
    descendingRadio = new QRadioButton(tr("Absteigend"));
    directions->addButton(ascendingRadio);
    directions->addButton(descendingRadio);
    firstKeyRadio = new QRadioButton(m_kind <= Delays ? tr("Nach Erfassungsdatum") : tr("Nach Datum"));
    companyKeyRadio = new QRadioButton(tr("Nach Firmenname"));
    keys->addButton(firstKeyRadio);
    keys->addButton(companyKeyRadio);
    // Counts the grid rows across the branches, so that the two direction radios land below
    // whatever keys the kind shows.
    int row = 0;
    // Only the first three kinds have a second date to sort by. The same comparison decides in
    // loadSettings and saveSettings which settings key is used, so the three places must change
    // together.
    if (m_kind <= Delays) {
        secondDateRadio =
            new QRadioButton(m_kind == Delays ? tr("Nach Aufarbeitungsdatum") : tr("Nach Beseitigungsdatum"));
        keys->addButton(secondDateRadio);
        sortLayout->addWidget(firstKeyRadio, row++, 0);
        sortLayout->addWidget(secondDateRadio, row++, 0);
        sortLayout->addWidget(companyKeyRadio, row++, 0);
        sortLayout->addWidget(separator(), row++, 0);
    } else if (m_kind <= Deliveries) {
        sortLayout->addWidget(firstKeyRadio, row++, 0);
        sortLayout->addWidget(companyKeyRadio, row++, 0);
        sortLayout->addWidget(separator(), row++, 0);
    } else {
        // Time recording and equipment keep the key radios hidden; they still carry "Sort By Date".
        firstKeyRadio->setParent(this);
        // No layout takes these radios up, so the dialog itself becomes their parent and deletes
        // them with itself. Hidden or not, they stay in the keys group, and printList and the
        // settings can read them as for the other kinds.
        companyKeyRadio->setParent(this);
        firstKeyRadio->hide();
        companyKeyRadio->hide();
    }
    sortLayout->addWidget(ascendingRadio, row++, 0);
    sortLayout->addWidget(descendingRadio, row++, 0);

    auto *left = new QVBoxLayout;
    left->addWidget(selection);
    left->addWidget(sort);
    if (m_kind == TimeRecording || m_kind == Equipment) {
        auto *output = new QGroupBox(tr("Ausgabe"));
        companyListBox = new QCheckBox(m_kind == Equipment ? tr("&Zusätzliche Firmenliste mit Gesamtleistungszeiten")
                                                           : tr("&Zusätzliche Firmenliste mit Gesamtstundenanzahl"));
        companyListBox->setChecked(true);
        (new QVBoxLayout(output))->addWidget(companyListBox);
        left->addWidget(output);
    }
    if (m_kind == Defects) {
        auto *images = new QGroupBox(tr("Bilder"));
        imagesInListBox = new QCheckBox(tr("Ausgabe der Bilder innerhalb der Liste"));
        imagesAsAnnexBox = new QCheckBox(tr("Ausgabe der Bilder als Anhang"));
        unrelatedImagesBox = new QCheckBox(tr("Bilder ohne Mangelzuordnung"));
        auto *imagesLayout = new QVBoxLayout(images);
        for (QCheckBox *box : {imagesInListBox, imagesAsAnnexBox, unrelatedImagesBox}) {
            box->setChecked(true);
            imagesLayout->addWidget(box);
        }
        left->addWidget(images);
    }
    left->addStretch();

    firmList = new QListWidget;
    auto *checkAll = new QPushButton(tr("Alle wählen"));
    auto *uncheckAll = new QPushButton(tr("Auswahl aufheben"));
    auto *reverse = new QPushButton(tr("Auswahl umkehren"));
    QGroupBox *firms = firmListGroup(tr("Firmen"), firmList, {checkAll, uncheckAll, reverse});

    pdfButton = new QPushButton(QIcon(QStringLiteral(":/KAVMainWindow/Resources/icon-datei-pdf.png")),
                                tr("&PDF speichern"));
    printButton = new QPushButton(QIcon(QStringLiteral(":/KAVMainWindow/Resources/2 Drucken/06-drucken-listen.ico")),
                                  tr("&Drucken"));
    cancelButton = new QPushButton(QIcon(QStringLiteral(":/KAVMainWindow/Resources/icon-allgemein-cancel.png")),
                                   tr("&Abbrechen"));
    auto *columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addWidget(firms);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(pdfButton);
    buttons->addWidget(printButton);
    buttons->addWidget(cancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttons);

    // Needs the radios, the date filter box and the date edits, because choices() copies the
    // pointers as they are at this moment.
    choices().setFirstState(firmList, {checkAll, uncheckAll, reverse});

    // The connections come after the first state and the ticks set above, so those do not run the
    // slots. Later changes do, including the ones loadSettings makes through setChecked.
    connect(firmFilterBox, &QCheckBox::stateChanged, this, &COvxMangelListeDialog::firma_changed);
    connect(firmFilterBox, &QCheckBox::toggled, checkAll, &QWidget::setEnabled);
    connect(firmFilterBox, &QCheckBox::toggled, uncheckAll, &QWidget::setEnabled);
    connect(firmFilterBox, &QCheckBox::toggled, reverse, &QWidget::setEnabled);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(checkAll, &QPushButton::clicked, this, &COvxMangelListeDialog::check_clicked);
    connect(uncheckAll, &QPushButton::clicked, this, &COvxMangelListeDialog::uncheck_clicked);
    connect(reverse, &QPushButton::clicked, this, &COvxMangelListeDialog::reverse_clicked);
    connect(pdfButton, &QPushButton::clicked, this, &COvxMangelListeDialog::pdf_output_clicked);
    connect(printButton, &QPushButton::clicked, this, &COvxMangelListeDialog::print_clicked);
    connect(dateFilterBox, &QCheckBox::stateChanged, this, &COvxMangelListeDialog::dateFilterChanged);
    // Created only for time recording and equipment; connecting a null sender would merely produce
    // a runtime warning and no connection.
    if (companyListBox)
        connect(companyListBox, &QCheckBox::stateChanged, this, &COvxMangelListeDialog::companyListOutputChanged);
    if (m_kind == Defects) {
        connect(imagesInListBox, &QCheckBox::stateChanged, this, &COvxMangelListeDialog::imagesInListOutputChanged);
        connect(imagesAsAnnexBox, &QCheckBox::stateChanged, this, &COvxMangelListeDialog::imagesAsAnnexOutputChanged);
        connect(unrelatedImagesBox, &QCheckBox::stateChanged, this,
                &COvxMangelListeDialog::unrelatedImagesOutputChanged);
    }
}

QString COvxMangelListeDialog::printTitle() const
{
    return tr(Texts[m_kind].printTitle);
}

QString COvxMangelListeDialog::defaultPdfName() const
{
    return ovx::projectOutputName(projectName, tr(Texts[m_kind].pdf));
}

// The firms must be in the list before loadSettings can tick the stored ones. Since this hangs on
// the show event, a further show event reads the firms afresh and applies the stored choices
// again.
void COvxMangelListeDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    read_data();
    loadSettings();
}

void COvxMangelListeDialog::firma_changed(int state)
{
    const bool on = state == Qt::Checked;
    firmList->setEnabled(on);
    // For time recording and equipment, the choice of firms and the entries without a firm exclude
    // each other: switching the filter on clears and locks noFirmBox, and switching it off unlocks
    // the box but leaves it unticked. For the other kinds both can be ticked together.
    if (m_kind == TimeRecording || m_kind == Equipment) {
        noFirmBox->setEnabled(!on);
        if (on)
            noFirmBox->setChecked(false);
    }
}

void COvxMangelListeDialog::dateFilterChanged(int state)
{
    choices().enableDates(state == Qt::Checked);
}

// The values fill the struct by position, so they must stand in the order of its fields. Several
// neighbours have the same type, and swapping two of them would compile and only show as wrong
// choices. secondDateRadio is null for kinds without a second date.
COvxListChoices COvxMangelListeDialog::choices() const
{
    return {currentReportRadio, firstKeyRadio, secondDateRadio, companyKeyRadio, ascendingRadio,
            descendingRadio,    dateFilterBox, fromDateEdit,    toDateEdit};
}

void COvxMangelListeDialog::check_clicked()
{
    checkAllFirms(firmList);
}

void COvxMangelListeDialog::uncheck_clicked()
{
    uncheckAllFirms(firmList);
}

void COvxMangelListeDialog::reverse_clicked()
{
    reverseFirmSelection(firmList);
}

void COvxMangelListeDialog::companyListOutputChanged(int state)
{
    // Keeps the check state itself, not a bool: 0 for unticked and 2 for ticked. The number goes
    // on to the time recording and equipment printouts as it is.
    companyListOutput = state;
}

void COvxMangelListeDialog::imagesInListOutputChanged(int state)
{
    imagesInListOutput = state != Qt::Unchecked;
}

void COvxMangelListeDialog::imagesAsAnnexOutputChanged(int state)
{
    imagesAsAnnexOutput = state != Qt::Unchecked;
    // Images without a defect can be chosen only along with the annex. Disabling the box does not
    // untick it, so unrelatedImagesOutput keeps its value and the choice is back when the annex is
    // ticked again.
    unrelatedImagesBox->setEnabled(state == Qt::Checked);
}

void COvxMangelListeDialog::unrelatedImagesOutputChanged(int state)
{
    unrelatedImagesOutput = state != Qt::Unchecked;
}

void COvxMangelListeDialog::print_clicked()
{
    printList(ovx::PrintOutput::Printer);
}

void COvxMangelListeDialog::pdf_output_clicked()
{
    printList(ovx::PrintOutput::PdfFile);
}

// Offers only the companies of category 2, in whatever order the database returns them, as the
// statement has no ORDER BY. The ids go along with the items, and lookupCompany reads them from
// Qt::UserRole.
void COvxMangelListeDialog::read_data()
{
    firmList->clear();
    QSqlQuery query(m_document->connection());
    if (query.exec(QStringLiteral("SELECT id,type,company FROM company WHERE category=2"))) {
        while (query.next())
            addFirmListItem(firmList, query.value(0).toInt(), query.value(1).toString(), query.value(2).toString());
    }
    reportSqlError(tr("Die Liste der Firmen konnte nicht gelesen werden."), query.lastError());
}

// Widens the ticked firms to all company rows of the same name. If id 5 is ticked and row 9
// carries the same name, ids becomes 5 and 9. Two ticked items of one name add the set twice,
// which an SQL IN list tolerates. Every ticked item adds at least one id, so the result is false
// only when nothing is ticked.
bool COvxMangelListeDialog::lookupCompany(QList<int> &ids)
{
    ids.clear();
    for (int i = 0; i < firmList->count(); ++i) {
        const QListWidgetItem *item = firmList->item(i);
        if (item->checkState() != Qt::Checked)
            continue;
        const int id = item->data(Qt::UserRole).toInt();
        bool found = false;
        QSqlQuery name(m_document->connection());
        name.prepare(QStringLiteral("SELECT company FROM company WHERE id=:id"));
        name.bindValue(QStringLiteral(":id"), id);
        if (name.exec() && name.next()) {
            // Every row of the same firm name counts, whatever its category; the name is bound.
            QSqlQuery same(m_document->connection());
            same.prepare(QStringLiteral("SELECT id FROM company WHERE company=:company"));
            same.bindValue(QStringLiteral(":company"), name.value(0).toString());
            if (same.exec()) {
                while (same.next()) {
                    ids << same.value(0).toInt();
                    found = true;
                }
            }
        }
        // If a statement fails or the row has gone since the list was filled, the ticked id itself
        // still counts, so the choice is not lost silently.
        if (!found)
            ids << id;
    }
    return !ids.isEmpty();
}

void COvxMangelListeDialog::checkCompaniesById(const QList<int> &ids)
{
    checkFirmsById(firmList, ids);
}

QStringList COvxMangelListeDialog::intListToStringList(const QList<int> &ids)
{
    QStringList texts;
    for (int id : ids)
        texts << QString::number(id);
    return texts;
}

// Text that is not a whole number within the range of int is dropped: "4", "x", "9" gives 4 and 9.
QList<int> COvxMangelListeDialog::stringListToIntList(const QStringList &texts)
{
    QList<int> ids;
    for (const QString &text : texts) {
        bool ok = false;
        const int id = text.toInt(&ok);
        if (ok)
            ids << id;
    }
    return ids;
}

// Gives an empty string both for an unknown id and for a failed statement; the callers cannot tell
// the two apart.
QString COvxMangelListeDialog::firmName(int id) const
{
    QSqlQuery query(m_document->connection());
    query.prepare(QStringLiteral("SELECT company FROM company WHERE id=:id"));
    query.bindValue(QStringLiteral(":id"), id);
    if (query.exec() && query.next())
        return query.value(0).toString();
    return QString();
}

// A setting that was not stored leaves its widget in the state the constructor gave it. The order
// matters: setChecked runs the connected slots at once, so restoring the firm filter has already
// enabled or disabled noFirmBox when "Anonymous" is read.
void COvxMangelListeDialog::loadSettings()
{
    COvxSettings settings;
    QVariant value;
    if (settings.readSetting(Group + QStringLiteral("Current Report"), value)) {
        // Both radios are set because the checked one of an exclusive group ignores
        // setChecked(false); with false stored, only the second call moves the choice.
        currentReportRadio->setChecked(value.toBool());
        allReportsRadio->setChecked(!value.toBool());
    }
    if (settings.readSetting(Group + QStringLiteral("Selected Firma"), value)) {
        firmFilterBox->setChecked(value.toBool());
        // Stored ids check only the firms that still carry the stored names: ids chosen in
        // another diary name other firms there.
        QVariant firms;
        QVariant names;
        // Ids and names are read as a pair and compared position by position. With ids 4 and 7
        // stored under the names "A" and "B", a diary in which 7 is called "C" gets only firm 4
        // ticked. Without either of the two settings, no firm is ticked.
        if (settings.readSetting(Group + QStringLiteral("Firms"), firms)
            && settings.readSetting(Group + QStringLiteral("FirmNames"), names)) {
            const QList<int> ids = stringListToIntList(firms.toStringList());
            const QStringList stored = names.toStringList();
            QList<int> same;
            // Stops at the shorter of the two lists, so an id without a stored name is left out.
            for (int i = 0; i < ids.size() && i < stored.size(); ++i) {
                if (firmName(ids.at(i)) == stored.at(i))
                    same << ids.at(i);
            }
            checkCompaniesById(same);
        }
    }
    if (settings.readSetting(Group + QStringLiteral("Anonymous"), value)) {
        // For these two kinds noFirmBox is locked while the firm filter is on, and a stored tick
        // must not bring back the combination that firma_changed rules out.
        if (m_kind == TimeRecording || m_kind == Equipment)
            noFirmBox->setChecked(noFirmBox->isEnabled() && value.toBool());
        else
            noFirmBox->setChecked(value.toBool());
    }
    // Restoring a ticked date filter also enables the two date edits, through dateFilterChanged.
    choices().loadSortAndDates(settings, Group, SortKeys, m_kind <= Delays);
    if (settings.readSetting(Group + QStringLiteral("companyOutput"), value) && companyListBox)
        companyListBox->setChecked(value.toBool());
    if (m_kind == Defects) {
        if (settings.readSetting(Group + QStringLiteral("imagesInListOutput"), value))
            imagesInListBox->setChecked(value.toBool());
        // A change made here runs imagesAsAnnexOutputChanged, which enables or disables the box
        // for unrelated images. The order with the next setting is free, because a disabled box
        // can still be ticked from code.
        if (settings.readSetting(Group + QStringLiteral("imagesAsAnnexOutput"), value))
            imagesAsAnnexBox->setChecked(value.toBool());
        if (settings.readSetting(Group + QStringLiteral("unrelatedImagesOutput"), value))
            unrelatedImagesBox->setChecked(value.toBool());
    }
}

// companyIds is the widened list from lookupCompany, so the stored ids can include rows that the
// firm list does not show.
void COvxMangelListeDialog::saveSettings(const QList<int> &companyIds)
{
    COvxSettings settings;
    settings.writeSetting(Group + QStringLiteral("Current Report"), currentReportRadio->isChecked());
    settings.writeSetting(Group + QStringLiteral("Selected Firma"), firmFilterBox->isChecked());
    // With the filter off, the firms stored earlier stay in the settings and are untouched by this
    // output. When it is on, "Firms" and "FirmNames" must be written together and in the same
    // order, as loadSettings matches them by position.
    if (firmFilterBox->isChecked()) {
        settings.writeSetting(Group + QStringLiteral("Firms"), intListToStringList(companyIds));
        QStringList names;
        for (int id : companyIds)
            names << firmName(id);
        settings.writeSetting(Group + QStringLiteral("FirmNames"), names);
    }
    settings.writeSetting(Group + QStringLiteral("Anonymous"), noFirmBox->isChecked());
    choices().saveSortAndDates(settings, Group, SortKeys, m_kind <= Delays);
    settings.writeSetting(Group + QStringLiteral("companyOutput"), companyListBox ? companyListBox->isChecked() : true);
    if (m_kind == Defects) {
        settings.writeSetting(Group + QStringLiteral("imagesInListOutput"), imagesInListBox->isChecked());
        settings.writeSetting(Group + QStringLiteral("imagesAsAnnexOutput"), imagesAsAnnexBox->isChecked());
        settings.writeSetting(Group + QStringLiteral("unrelatedImagesOutput"), unrelatedImagesBox->isChecked());
    }
}

// Collects the choices, saves them and then runs the output, so the choices are kept even if the
// printing fails or is cancelled.
void COvxMangelListeDialog::printList(ovx::PrintOutput output)
{
    // Bit 0 stands for the current report only, bit 1 for entries without a firm, bit 2 for the
    // firm filter. The printouts read them by position.
    QBitArray flags(3);
    flags.setBit(0, currentReportRadio->isChecked());
    flags.setBit(1, noFirmBox->isChecked());
    flags.setBit(2, firmFilterBox->isChecked());
    QList<int> companyIds;
    // lookupCompany runs only with the filter on; otherwise companyIds stays empty. A filter
    // without any ticked firm ends here, before anything is saved, and the dialog stays open for
    // another try.
    if (flags.testBit(2) && !lookupCompany(companyIds)) {
        ovx::information(nullptr, printTitle(), tr("Sie haben keine Firma gewählt!"), ovx::BoxButton::Ok);
        return;
    }
    // Without the date filter the printouts receive null dates, whatever the disabled edits show.
    const bool dateFilter = dateFilterBox->isChecked();
    const QDate from = dateFilter ? fromDateEdit->date() : QDate();
    const QDate to = dateFilter ? toDateEdit->date() : QDate();
    // Bit 0 says whether the first key is chosen, bit 1 whether the order is ascending. Bit 0
    // alone cannot tell the second date from the company name, hence the separate sortKey:
    // choosing the second date gives a false bit 0 and sortKey 1, choosing the company name a
    // false bit 0 and sortKey 2.
    QBitArray sortBits(2);
    sortBits.setBit(0, firstKeyRadio->isChecked());
    sortBits.setBit(1, ascendingRadio->isChecked());
    const int sortKey = firstKeyRadio->isChecked() ? 0 : (secondDateRadio && secondDateRadio->isChecked()) ? 1 : 2;
    saveSettings(companyIds);
    const QString pdfName = defaultPdfName();
    // The folder of the diary file, or empty while the document has no path.
    const QString folder =
        m_document && !m_document->filepath().isEmpty() ? QFileInfo(m_document->filepath()).absolutePath() : QString();
    const bool toPdf = output == ovx::PrintOutput::PdfFile;

    // These two printouts report whether they are done, and only then does the dialog close; after
    // a false it stays open with its choices. Each lives on the stack and is gone before accept()
    // runs.
    if (m_kind == TimeRecording || m_kind == Equipment) {
        bool done = false;
        if (m_kind == TimeRecording) {
            COvxPrintoutTimeRecording printout(this, m_document->connection(), m_entryId, {});
            done = printout.print(toPdf, flags, sortBits, dateFilter, from, to, companyIds, companyListOutput, pdfName,
                                  folder);
        } else {
            COvxPrintoutEquipment printout(this, m_document->connection(), m_entryId, {});
            done = printout.print(output, flags, sortBits, dateFilter, from, to, companyIds, companyListOutput, pdfName,
                                  folder);
        }
        if (done)
            accept();
        return;
    }

    // Owns the printout although the dialog is also its QObject parent. That does not delete
    // twice, because a QObject deleted first takes itself off its parent's list.
    std::unique_ptr<COvxTablePrintout> printout;
    switch (m_kind) {
    case Defects: {
        auto *defects = new COvxMangelPrintout(this, m_document->connection(), m_entryId);
        // Ownership passes on before the first read, so the object is freed on every way out;
        // defects remains as a typed view for the calls that the base pointer may not offer.
        printout.reset(defects);
        if (defects->read_data(flags, dateFilter, from, to, companyIds, imagesAsAnnexOutput)) {
            // Reading, sorting and filling the album come before the table is printed, and
            // printRowImages must be set by then too. If the reading returns false, none of this
            // happens and the dialog closes below.
            defects->sortRowsWithDeadline(sortKey, sortBits);
            defects->fillImageAlbum(flags, dateFilter, from, to, companyIds, imagesAsAnnexOutput,
                                    unrelatedImagesOutput);
            defects->printRowImages = imagesInListOutput;
            // The four numbers are the columns' shares of the width and add up to 1: 0.28 + 0.28 +
            // 0.2 + 0.24. The other tables below keep to the same sum, so a change to one share
            // needs a counterpart in another.
            defects->printFourColumnTable(toPdf, pdfName, 0.28, 0.28, 0.2, 0.24, folder);
        }
        break;
    }
    default: {
        COvxCategoryPrintout *list = nullptr;
        switch (m_kind) {
        case Obstructions:
            list = new COvxPrintoutObstructions(this, m_document->connection(), m_entryId);
            break;
        case Delays:
            list = new COvxPrintoutDelays(this, m_document->connection(), m_entryId);
            break;
        case Directives:
            list = new COvxPrintoutDirectives(this, m_document->connection(), m_entryId);
            break;
        case AuxiliaryServices:
            list = new COvxPrintoutAuxiliaryServices(this, m_document->connection(), m_entryId);
            break;
        case Materials:
            list = new COvxPrintoutMaterials(this, m_document->connection(), m_entryId);
            break;
        case Measures:
            list = new COvxPrintoutMeasures(this, m_document->connection(), m_entryId);
            break;
        // Only the deliveries reach this branch: the defects have their own case above, and time
        // recording and equipment have already returned.
        default:
            list = new COvxPrintoutDeliveries(this, m_document->connection(), m_entryId);
            break;
        }
        printout.reset(list);
        // This break leaves the outer switch, not one of the inner ones, and skips sorting and
        // printing. The dialog still closes.
        if (!list->read_data(flags, dateFilter, from, to, companyIds))
            break;
        // Kinds with a second date need the three-way sortKey; for the others the two sort bits
        // say everything, as they choose between date and company name only.
        if (m_kind <= Delays)
            list->sortRowsWithDeadline(sortKey, sortBits);
        else
            list->sortRows(sortBits);
        switch (m_kind) {
        case Obstructions:
        case Delays:
            list->printFourColumnTable(toPdf, pdfName, 0.3, 0.3, 0.2, 0.2, folder);
            break;
        case Measures:
            list->printFourColumnTable(toPdf, pdfName, 0.325, 0.325, 0.15, 0.2, folder);
            break;
        case Deliveries:
            list->printFourColumnTable(toPdf, pdfName, 0.3, 0.15, 0.4, 0.15, folder);
            break;
        // Directives, auxiliary services and materials share the table of three columns.
        default:
            list->printThreeColumnTable(toPdf, pdfName, 0.4, 0.4, 0.2, folder);
            break;
        }
        break;
    }
    }
    // The printout is destroyed before the dialog closes, so nothing of it is left when the caller
    // continues. Unlike time recording and equipment, these lists close the dialog whether or not
    // anything was printed.
    printout.reset();
    accept();
}
