// The filter dialog: its form, the selection lists and their filter boxes, the help tips, the
// reset, and the run that hands the filtered records to the printout. The stored filter state
// is in woxfilterdialog_state.cpp.
#include "woxfilterdialog.h"

#include "windowport.h"
#include "ovxhelpers.h"
#include "ovxwidgethelpers.h"
#include "woxconstants.h"
#include "woxdateedit.h"
#include "woxhelpers.h"
#include "woxproject.h"
#include "woxtooltips.h"
#include "ovxerrorboxes.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStandardItemModel>
#include <QToolTip>
#include <QVBoxLayout>

namespace {
const QString ListIcon = QStringLiteral(":/WOXMainWindow/Resources/icon-liste-drucken.ico");

// Returns the widget it has just named, so that creating, naming and storing a widget fit in one
// expression. T is deduced, so the result keeps its concrete type and needs no cast. The name is
// read as Latin-1.
template <typename T> T *named(T *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}
} // namespace

// The order of the steps matters: widgets first, then defaults, then the filled lists, then the
// stored state, and only then the slots of the list filter boxes. The host is kept as a plain
// pointer and may be null; the project is used at once and must not be null.
WOXFilterDialog::WOXFilterDialog(WOXProject *project, WOXDefectHost *host, WOXDefectListLayout layout,
                                 QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_project(project)
    , m_host(host)
    , m_listLayout(layout)
{
    // Creates the widgets that all following lines use, so it has to stay first. The window title
    // and icon it sets are placeholders that both branches below replace.
    buildForm();
    if (layout == WOXDefectListLayout::Compact) {
        setWindowTitle(tr("Mängelliste kompakt"));
        setWindowIcon(QIcon(ListIcon));
        pbPrint->setIcon(QIcon(ListIcon));
    } else {
        const QIcon longList(QStringLiteral(":/WOXMainWindow/Resources/icon-liste drucken lang.ico"));
        setWindowTitle(tr("Mängelliste detailliert"));
        setWindowIcon(longList);
        pbPrint->setIcon(longList);
    }

    resetDatesAndReduction();
    rbSortByDeadline->setChecked(true);
    // The three sort keys form an exclusive group, so this call takes the tick from
    // rbSortByDeadline, and the creation date is the default key when the stored state is read.
    rbSortByCreationDate->setChecked(true);
    cbReduction->setChecked(false);
    rbSortAsc->setChecked(true);
    for (QCheckBox *option : {cbPrintPhotosInList, cbPrintPhotosAsAnnex, cbPrintPlansAsAnnex})
        option->setChecked(true);

    // Focus on one of these controls empties the selection list, see eventFilter(). The six boxes
    // that own a list, cbDefectsWithoutCompany and the three list buttons are left out on purpose
    // of that rule: watching the buttons would take the list away as soon as one of them got the
    // focus.
    for (QWidget *watched : std::initializer_list<QWidget *>{
             cbCreationDate, deCreationDateFrom, deCreationDateTo, cbDeadline, deDeadline, cbReduction,
             rbWithReduction, rbWithoutReduction, rbSortByCreationDate, rbSortByDeadline, rbSortByCompany, rbSortAsc,
             rbSortDesc, cbPrintPhotosInList, cbPrintPhotosAsAnnex, cbPrintPlansAsAnnex})
        watched->installEventFilter(this);
    // These two are connected before restoreFilterState(), unlike the list filter boxes, so a tick
    // that changes during the restore also enables or disables its date fields.
    connect(cbCreationDate, &QCheckBox::stateChanged, this, &WOXFilterDialog::slotCreationDateStateChanged);
    connect(cbDeadline, &QCheckBox::stateChanged, this, &WOXFilterDialog::slotDeadlineStateChanged);

    const QSqlDatabase db = m_project->connection();
    // The view is the parent of all the models and frees them with itself. Setting a model on a
    // view does not transfer ownership, so lists can be swapped in and out of the view without
    // being lost.
    for (QStandardItemModel **list : {&m_companies, &m_statuses, &m_types, &m_roomnames, &m_roombookNos, &m_priorities})
        *list = new QStandardItemModel(lvSelectionList);
    populate(m_companies, WOXFilterChoices::companies(db));
    populate(m_statuses, WOXFilterChoices::statuses(db));
    populate(m_types, WOXFilterChoices::types(db));
    populate(m_roomnames, WOXFilterChoices::roomNames(db));
    populate(m_roombookNos, WOXFilterChoices::roombookNumbers(db));
    populate(m_priorities, WOXFilterChoices::priorities(db));

    // Runs after the lists have their rows and before connectListFilters(true). With the slots
    // already connected, a box changed here would go through the first-click logic of
    // listFilterStateChanged(), which switches lists and can put a removed tick back.
    restoreFilterState();

    m_emptyList = new QStandardItemModel(lvSelectionList);
    showFirstTickedList();
    lvSelectionList->installEventFilter(this);
    // The company slot that normally keeps this in step is not connected yet, so the state is set
    // by hand from the restored tick.
    cbDefectsWithoutCompany->setEnabled(cbCompany->isChecked());

    connectListFilters(true);
    connect(cbDefectsWithoutCompany, &QCheckBox::stateChanged, this,
            &WOXFilterDialog::slotDefectsWithoutCompanyStateChanged);
    connect(pbSelectionListCheckAll, &QPushButton::clicked, this, &WOXFilterDialog::slotSelectionListCheckAllClicked);
    connect(pbSelectionListUncheckAll, &QPushButton::clicked, this,
            &WOXFilterDialog::slotSelectionListUncheckAllClicked);
    connect(pbSelectionListReverseSeletion, &QPushButton::clicked, this,
            &WOXFilterDialog::slotSelectionListReverseSeletionClicked);
    connect(pbResetFilters, &QPushButton::clicked, this, &WOXFilterDialog::slotResetFiltersClicked);
    connect(pbPDF, &QPushButton::clicked, this, &WOXFilterDialog::slotPDFClicked);
    connect(pbPrint, &QPushButton::clicked, this, &WOXFilterDialog::slotPrintClicked);
    connect(pbPrintPreview, &QPushButton::clicked, this, &WOXFilterDialog::slotPrintPreviewClicked);
    connect(pbSave, &QPushButton::clicked, this, &WOXFilterDialog::slotSaveClicked);
    connect(pbCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cbPrintPhotosInList, &QCheckBox::stateChanged, this, &WOXFilterDialog::slotPrintPhotosInListChanged);
    connect(cbPrintPhotosAsAnnex, &QCheckBox::stateChanged, this, &WOXFilterDialog::slotPrintPhotosAsAnnexChanged);
    connect(cbPrintPlansAsAnnex, &QCheckBox::stateChanged, this, &WOXFilterDialog::slotPrintPlansAsAnnexChanged);
    connect(deCreationDateFrom, &QLineEdit::editingFinished, this,
            &WOXFilterDialog::slotCreationDateFromEditingFinished);
    connect(deCreationDateTo, &QLineEdit::editingFinished, this, &WOXFilterDialog::slotCreationDateToEditingFinished);

    // The printout is a part of its own; without it the three print buttons stay disabled.
    const bool printout = m_host != nullptr;
    for (QPushButton *print : {pbPrintPreview, pbPDF, pbPrint})
        print->setEnabled(printout);
    updateToolTips();
}

// Creates the widgets and layouts without reading any data or connecting any slot. Each widget
// gets a Qt parent on creation, and the nested layouts get theirs when they are added, so nothing
// here has to be deleted by hand.
void WOXFilterDialog::buildForm()
{
    setObjectName(QStringLiteral("WOXFilterDialogClass"));
    setWindowModality(Qt::WindowModal);
    setWindowTitle(tr("Mängelliste drucken"));
    setWindowIcon(QIcon(ListIcon));
    resizeWithinScreen(this, 1044, 528);
    auto *layout = new QVBoxLayout(this);
    auto *groups = new QHBoxLayout;

    auto *selection = named(new QGroupBox(tr("Filtern der Mängel"), this), "gbxDefectSelection");
    auto *selectionGrid = new QGridLayout(selection);
    cbCreationDate = named(new QCheckBox(tr("Nach Erfassungsdatum"), selection), "cbCreationDate");
    deCreationDateFrom = named(new WOXDateEdit(selection), "deCreationDateFrom");
    deCreationDateTo = named(new WOXDateEdit(selection), "deCreationDateTo");
    cbDeadline = named(new QCheckBox(tr("Nach Fristablauf spätestens:"), selection), "cbDeadline");
    deDeadline = named(new WOXDateEdit(selection), "deDeadline");
    cbCompany = named(new QCheckBox(tr("Nach Firma"), selection), "cbCompany");
    cbDefectsWithoutCompany = named(new QCheckBox(tr("Mängel ohne Firmenzuordnung"), selection), "cbDefectsWithoutCompany");
    cbStatus = named(new QCheckBox(tr("Nach Status"), selection), "cbStatus");
    cbType = named(new QCheckBox(tr("Nach Typ"), selection), "cbType");
    cbRoomname = named(new QCheckBox(tr("Nach Raum"), selection), "cbRoomname");
    cbRoombookNo = named(new QCheckBox(tr("Nach Raumbuch-Nr."), selection), "cbRoombookNo");
    cbPriority = named(new QCheckBox(tr("Nach Priorität"), selection), "cbPriority");
    cbReduction = named(new QCheckBox(tr("Nach Minderung"), selection), "cbReduction");
    // The two reduction buttons exclude each other only because they share the parent widget:
    // radio buttons without a group are auto-exclusive among siblings. Another independent pair in
    // this box would need a QButtonGroup.
    rbWithReduction = named(new QRadioButton(tr("mit Minderung"), selection), "rbWithReduction");
    rbWithoutReduction = named(new QRadioButton(tr("ohne Minderung"), selection), "rbWithoutReduction");
    // The last widget of a grid row advances the counter with row++. Creation date takes row 0,
    // deadline 1, company 2, the five boxes of the loop 3 to 7 and reduction 8, which leaves 9 for
    // the stretch. A new filter has to keep to this, or two rows land on top of each other.
    int row = 0;
    selectionGrid->addWidget(cbCreationDate, row, 0);
    selectionGrid->addWidget(named(new QLabel(tr("von"), selection), "lblCreationDateFrom"), row, 1);
    selectionGrid->addWidget(deCreationDateFrom, row, 2);
    selectionGrid->addWidget(named(new QLabel(tr("bis"), selection), "lblCreationDateTo"), row, 3);
    selectionGrid->addWidget(deCreationDateTo, row++, 4);
    selectionGrid->addWidget(cbDeadline, row, 0);
    selectionGrid->addWidget(deDeadline, row++, 2);
    selectionGrid->addWidget(cbCompany, row, 0);
    selectionGrid->addWidget(cbDefectsWithoutCompany, row++, 1, 1, 4);
    for (QCheckBox *box : {cbStatus, cbType, cbRoomname, cbRoombookNo, cbPriority})
        selectionGrid->addWidget(box, row++, 0);
    selectionGrid->addWidget(cbReduction, row, 0);
    selectionGrid->addWidget(rbWithReduction, row, 1, 1, 2);
    selectionGrid->addWidget(rbWithoutReduction, row++, 3, 1, 2);
    // The empty row after the last filter takes the spare height, so the filters stay together at
    // the top.
    selectionGrid->setRowStretch(row, 1);
    groups->addWidget(selection);

    auto *listBox = named(new QGroupBox(tr("Auswahl"), this), "gbxSelectionList");
    auto *listLayout = new QVBoxLayout(listBox);
    lvSelectionList = named(new QListView(listBox), "lvSelectionList");
    lvSelectionList->setAlternatingRowColors(true);
    lvSelectionList->setSpacing(1);
    lvSelectionList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pbSelectionListCheckAll = named(new QPushButton(tr("Alle wählen"), listBox), "pbSelectionListCheckAll");
    pbSelectionListUncheckAll = named(new QPushButton(tr("Auswahl aufheben"), listBox), "pbSelectionListUncheckAll");
    pbSelectionListReverseSeletion =
        named(new QPushButton(tr("Auswahl umkehren"), listBox), "pbSelectionListReverseSeletion");
    listLayout->addWidget(lvSelectionList);
    auto *listButtons = new QHBoxLayout;
    // Return in the dialog never changes the selection on show.
    for (QPushButton *b : {pbSelectionListCheckAll, pbSelectionListUncheckAll, pbSelectionListReverseSeletion}) {
        b->setAutoDefault(false);
        listButtons->addWidget(b);
    }
    listLayout->addLayout(listButtons);

    auto *right = new QVBoxLayout;
    auto *sort = named(new QGroupBox(tr("Sortierung"), this), "gbxSort");
    auto *sortGrid = new QGridLayout(sort);
    rbSortByCreationDate = named(new QRadioButton(tr("nach Erfassungsdatum"), sort), "rbSortByCreationDate");
    rbSortByDeadline = named(new QRadioButton(tr("nach Frist"), sort), "rbSortByDeadline");
    rbSortByCompany = named(new QRadioButton(tr("nach Firmenname"), sort), "rbSortByCompany");
    rbSortAsc = named(new QRadioButton(tr("aufsteigend"), sort), "rbSortAsc");
    rbSortDesc = named(new QRadioButton(tr("absteigend"), sort), "rbSortDesc");
    // Two groups are needed because all five buttons have the same parent. Without them Qt would
    // treat the five as one exclusive set, and choosing a direction would clear the sort key.
    buttonGroup = named(new QButtonGroup(this), "buttonGroup");
    buttonGroup_2 = named(new QButtonGroup(this), "buttonGroup_2");
    for (QRadioButton *b : {rbSortByCreationDate, rbSortByDeadline, rbSortByCompany})
        buttonGroup->addButton(b);
    buttonGroup_2->addButton(rbSortAsc);
    buttonGroup_2->addButton(rbSortDesc);
    sortGrid->addWidget(rbSortByCreationDate, 0, 0);
    sortGrid->addWidget(rbSortByDeadline, 1, 0);
    sortGrid->addWidget(rbSortByCompany, 2, 0);
    sortGrid->addWidget(rbSortAsc, 0, 1);
    sortGrid->addWidget(rbSortDesc, 1, 1);
    right->addWidget(sort);
    auto *photos = named(new QGroupBox(tr("Fotos und Pläne"), this), "gbxPhotosAndPlans");
    auto *photosLayout = new QVBoxLayout(photos);
    cbPrintPhotosInList = named(new QCheckBox(tr("Ausgabe der Fotos innerhalb der Liste"), photos), "cbPrintPhotosInList");
    cbPrintPhotosAsAnnex = named(new QCheckBox(tr("Ausgabe der Fotos als Anhang"), photos), "cbPrintPhotosAsAnnex");
    cbPrintPlansAsAnnex = named(new QCheckBox(tr("Ausgabe der Pläne als Anhang"), photos), "cbPrintPlansAsAnnex");
    for (QCheckBox *b : {cbPrintPhotosInList, cbPrintPhotosAsAnnex, cbPrintPlansAsAnnex})
        photosLayout->addWidget(b);
    right->addWidget(photos);
    right->addStretch();
    groups->addLayout(right);
    layout->addLayout(groups);
    // The list below the filter, so that the dialog fits a narrow screen.
    layout->addWidget(listBox);

    lblFilterText = named(new QLabel(tr("Um nur bestimmte Mängel zu drucken, setzen Sie bitte die entsprechenden "
                                        "Filter. \nUm alle Mängel zu drucken, entfernen Sie sämtliche Häkchen."),
                                     this),
                          "lblFilterText");
    layout->addWidget(lblFilterText);
    auto *buttons = new QHBoxLayout;
    pbResetFilters = named(new QPushButton(tr("Alle Filter zurücksetzen"), this), "pbResetFilters");
    pbPrintPreview = named(new QPushButton(QIcon(QStringLiteral(":/WOXMainWindow/Resources/icon-druckvorschau.ico")),
                                           tr("Druckvorschau"), this),
                           "pbPrintPreview");
    pbPDF = named(new QPushButton(QIcon(QStringLiteral(":/WOXMainWindow/Resources/icon-pdf.png")), tr("PDF speichern"),
                                  this),
                  "pbPDF");
    pbPrint = named(new QPushButton(tr("Drucken"), this), "pbPrint");
    pbSave = named(new QPushButton(QIcon(QStringLiteral(":/WOXMainWindow/Resources/icon-allgemein-ok.png")),
                                   tr("Speichern und beenden"), this),
                   "pbSave");
    pbCancel = named(new QPushButton(QIcon(QStringLiteral(":/WOXMainWindow/Resources/icon-allgemein-cancel.png")),
                                     tr("Abbrechen"), this),
                     "pbCancel");
    buttons->addWidget(pbResetFilters);
    buttons->addStretch();
    for (QPushButton *b : {pbPrintPreview, pbPDF, pbPrint, pbSave, pbCancel}) {
        // Push buttons in a QDialog are auto-default unless told otherwise. Switched off here, so
        // that Return pressed in a date field does not start a printout, save or cancel.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
}

// Sets the three dates to today and disables them along with the reduction buttons. It leaves the
// check boxes alone, so a caller has to see to it that cbCreationDate, cbDeadline and cbReduction
// are unticked as well; otherwise a filter would be on with its fields locked.
void WOXFilterDialog::resetDatesAndReduction()
{
    for (WOXDateEdit *date : {deCreationDateFrom, deCreationDateTo, deDeadline}) {
        date->setDate(QDate::currentDate());
        date->setEnabled(false);
    }
    rbWithReduction->setChecked(true);
    rbWithReduction->setEnabled(false);
    rbWithoutReduction->setEnabled(false);
}

void WOXFilterDialog::populate(QStandardItemModel *list, const QVector<WOXFilterChoice> &choices)
{
    for (const WOXFilterChoice &choice : choices) {
        auto *item = new QStandardItem(choice.text);
        item->setCheckable(true);
        item->setCheckState(Qt::Unchecked);
        item->setEditable(false);
        // Only an id of 0 or more is stored with the row. A choice with a negative id is known by
        // its text alone and has to be read through selectedTexts().
        if (choice.id >= 0)
            item->setData(choice.id, Qt::UserRole);
        list->appendRow(item);
    }
}

// Ids of the ticked rows, in list order. Meant for lists whose rows carry an id, as settings()
// does with companies and statuses: a row without one would come out as 0, because toInt() on an
// empty QVariant gives 0.
QList<int> WOXFilterDialog::selectedIds(QStandardItemModel *list) const
{
    QList<int> ids;
    for (int row = 0; row < list->rowCount(); ++row) {
        const QStandardItem *item = list->item(row);
        if (item->checkState() == Qt::Checked)
            ids << item->data(Qt::UserRole).toInt();
    }
    return ids;
}

// Counterpart of selectedIds() for the types, room names, room book numbers and priorities, where
// the visible text itself is the filter value. Whatever changes the text of a row therefore
// changes what is filtered for.
QStringList WOXFilterDialog::selectedTexts(QStandardItemModel *list) const
{
    QStringList texts;
    for (int row = 0; row < list->rowCount(); ++row) {
        const QStandardItem *item = list->item(row);
        if (item->checkState() == Qt::Checked)
            texts << item->text();
    }
    return texts;
}

// Takes a snapshot of the form for WOXDefectFilter::run(). The ticked rows are collected even when
// the box of their filter is off, so the flag and the selection have to be read together: company
// false with two companyIds means that no company filter is switched on.
WOXDefectFilterSettings WOXFilterDialog::settings() const
{
    WOXDefectFilterSettings s;
    s.creationDate = cbCreationDate->isChecked();
    s.creationDateFrom = deCreationDateFrom->date();
    s.creationDateTo = deCreationDateTo->date();
    s.deadline = cbDeadline->isChecked();
    s.deadlineDate = deDeadline->date();
    s.company = cbCompany->isChecked();
    s.withoutCompany = cbDefectsWithoutCompany->isChecked();
    s.companyIds = selectedIds(m_companies);
    s.status = cbStatus->isChecked();
    s.statusIds = selectedIds(m_statuses);
    s.type = cbType->isChecked();
    s.types = selectedTexts(m_types);
    s.roomname = cbRoomname->isChecked();
    s.roomnames = selectedTexts(m_roomnames);
    s.roombookNo = cbRoombookNo->isChecked();
    s.roombookNos = selectedTexts(m_roombookNos);
    s.priority = cbPriority->isChecked();
    s.priorities = selectedTexts(m_priorities);
    s.reduction = cbReduction->isChecked();
    s.withReduction = rbWithReduction->isChecked();
    // The creation date is also the fallback should no key be chosen.
    s.sortKey = rbSortByCreationDate->isChecked() ? WOXDefectFilterSettings::SortByCreationDate
                : rbSortByDeadline->isChecked()   ? WOXDefectFilterSettings::SortByDeadline
                : rbSortByCompany->isChecked()    ? WOXDefectFilterSettings::SortByCompany
                                                  : WOXDefectFilterSettings::SortByCreationDate;
    // Descending only when rbSortDesc alone is chosen; with neither button chosen the order is
    // ascending.
    s.ascending = rbSortAsc->isChecked() || !rbSortDesc->isChecked();
    return s;
}

// Puts a list on show and records it in m_currentList, which listFilterStateChanged() and
// setAllEntries() rely on. Change the view's model only through here, or that pointer no longer
// matches what the user sees. The ticks live in the models and so survive the swap.
void WOXFilterDialog::showList(QStandardItemModel *list)
{
    if (m_currentList == list)
        return;
    // setModel() gives the view a new selection model but does not delete the old one. It is
    // fetched before the swap and deleted after it, when the view no longer uses it; otherwise one
    // would pile up with each switch. Deleting a null pointer on the first call does no harm.
    QItemSelectionModel *previous = lvSelectionList->selectionModel();
    lvSelectionList->setModel(list);
    delete previous;
    m_currentList = list;
}

// The order of the table decides: with Status and Type both ticked, the statuses are shown, and
// the types wait until their box is clicked. With no box ticked, the empty list is shown and the
// list area disabled.
void WOXFilterDialog::showFirstTickedList()
{
    // The stored selection that a printout would use is on show, not hidden behind the empty
    // list. Its box holds the focus, so that the dialog's first focus does not empty the list.
    const QList<QPair<QCheckBox *, QStandardItemModel *>> filters{
        {cbCompany, m_companies}, {cbStatus, m_statuses},        {cbType, m_types},
        {cbRoomname, m_roomnames}, {cbRoombookNo, m_roombookNos}, {cbPriority, m_priorities}};
    for (const auto &filter : filters) {
        if (filter.first->isChecked()) {
            showList(filter.second);
            setListEnabled(true);
            filter.first->setFocus();
            return;
        }
    }
    showList(m_emptyList);
    setListEnabled(false);
}

// The view and its three buttons are switched as one, so the buttons cannot act on a list that is
// locked. The ticks in the list stay, and are there again when the filter is switched back on.
void WOXFilterDialog::setListEnabled(bool enabled)
{
    for (QWidget *w : std::initializer_list<QWidget *>{lvSelectionList, pbSelectionListCheckAll,
                                                       pbSelectionListUncheckAll, pbSelectionListReverseSeletion})
        w->setEnabled(enabled);
}

// Connects or disconnects the boxes as a block, so that slotResetFiltersClicked() can untick them
// silently. Calls with true and false must alternate: Qt does not merge equal connections, so
// connecting twice would run each slot twice per change. cbReduction has no list but belongs here
// because the reset unticks it too.
void WOXFilterDialog::connectListFilters(bool on)
{
    const QList<QPair<QCheckBox *, void (WOXFilterDialog::*)(int)>> boxes{
        {cbCompany, &WOXFilterDialog::slotCompanyStateChanged},
        {cbType, &WOXFilterDialog::slotTypeStateChanged},
        {cbRoomname, &WOXFilterDialog::slotRoomnameStateChanged},
        {cbRoombookNo, &WOXFilterDialog::slotRoombookNoStateChanged},
        {cbPriority, &WOXFilterDialog::slotPriorityStateChanged},
        {cbStatus, &WOXFilterDialog::slotStatusStateChanged},
        {cbReduction, &WOXFilterDialog::slotReductionStateChanged}};
    for (const auto &box : boxes) {
        if (on)
            connect(box.first, &QCheckBox::stateChanged, this, box.second);
        else
            disconnect(box.first, &QCheckBox::stateChanged, this, box.second);
    }
}

// Shared by the six boxes that own a list. Example: Company and Status are ticked and the statuses
// are on show. A click on Company arrives as Unchecked, but its list is not the current one, so
// the companies are shown and the tick is put back. The next click finds the list already current,
// the box stays unticked and the list is disabled. A click on an unticked box shows and enables
// its list at once.
void WOXFilterDialog::listFilterStateChanged(QCheckBox *box, QStandardItemModel *list, int state)
{
    if (m_currentList != list) {
        showList(list);
        // The first click on a ticked box brings up its list; the second one removes the tick.
        if (state == Qt::Unchecked) {
            // Keeps setChecked(true) from calling this slot again from within itself. The blocker
            // lives to the end of the block, so the box is also silent while the notice is open.
            const QSignalBlocker blocker(box);
            box->setChecked(true);
            showFilterUncheckNotice();
        }
    }
    if (box == cbCompany)
        cbDefectsWithoutCompany->setEnabled(cbCompany->isChecked());
    // Reads the box and not the state argument, because the tick may just have been put back:
    // state is then Unchecked although the filter is still on.
    setListEnabled(box->isChecked());
}

void WOXFilterDialog::slotCompanyStateChanged(int state)
{
    listFilterStateChanged(cbCompany, m_companies, state);
}

// The option refines the company filter, so changing it brings up the companies, whichever list
// was on show before. Whether they can be edited still depends on cbCompany.
void WOXFilterDialog::slotDefectsWithoutCompanyStateChanged(int)
{
    showList(m_companies);
    setListEnabled(cbCompany->isChecked());
}

void WOXFilterDialog::slotStatusStateChanged(int state)
{
    listFilterStateChanged(cbStatus, m_statuses, state);
}

void WOXFilterDialog::slotTypeStateChanged(int state)
{
    listFilterStateChanged(cbType, m_types, state);
}

void WOXFilterDialog::slotRoomnameStateChanged(int state)
{
    listFilterStateChanged(cbRoomname, m_roomnames, state);
}

void WOXFilterDialog::slotRoombookNoStateChanged(int state)
{
    listFilterStateChanged(cbRoombookNo, m_roombookNos, state);
}

void WOXFilterDialog::slotPriorityStateChanged(int state)
{
    listFilterStateChanged(cbPriority, m_priorities, state);
}

void WOXFilterDialog::slotCreationDateStateChanged(int state)
{
    deCreationDateFrom->setEnabled(state == Qt::Checked);
    deCreationDateTo->setEnabled(state == Qt::Checked);
}

void WOXFilterDialog::slotDeadlineStateChanged(int state)
{
    deDeadline->setEnabled(state == Qt::Checked);
}

// Only the two buttons follow the box; there is no list to show. The list area has already been
// emptied by eventFilter() when cbReduction took the focus.
void WOXFilterDialog::slotReductionStateChanged(int state)
{
    rbWithReduction->setEnabled(state != Qt::Unchecked);
    rbWithoutReduction->setEnabled(state != Qt::Unchecked);
}

// Applies to the list on show only; the ticks of the other filters stay. Qt::Checked and
// Qt::Unchecked are set as they are, while Qt::PartiallyChecked turns each row round: ticked,
// unticked, ticked becomes unticked, ticked, unticked.
void WOXFilterDialog::setAllEntries(Qt::CheckState state)
{
    // The empty list stands for "no filter on show", and the pointer is tested for null as well,
    // so there is nothing to change in either case.
    if (m_currentList == m_emptyList || !m_currentList)
        return;
    for (int row = 0; row < m_currentList->rowCount(); ++row) {
        QStandardItem *item = m_currentList->item(row);
        if (state == Qt::PartiallyChecked)
            item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        else
            item->setCheckState(state);
    }
}

void WOXFilterDialog::slotSelectionListCheckAllClicked()
{
    setAllEntries(Qt::Checked);
}

void WOXFilterDialog::slotSelectionListUncheckAllClicked()
{
    setAllEntries(Qt::Unchecked);
}

void WOXFilterDialog::slotSelectionListReverseSeletionClicked()
{
    // PartiallyChecked stands for "reverse" here.
    setAllEntries(Qt::PartiallyChecked);
}

// Explains why the tick came back after the first click. It appears only if
// showFilterUncheckMsgOnce is set and dontShowFilterUncheckMsg is not. A missing
// showFilterUncheckMsgOnce counts as false, so without that entry nothing is shown.
void WOXFilterDialog::showFilterUncheckNotice()
{
    QSettings settings;
    if (settings.value(QStringLiteral("Messages/dontShowFilterUncheckMsg"), false).toBool()
        || !settings.value(QStringLiteral("Messages/showFilterUncheckMsgOnce"), false).toBool())
        return;
    ovx::Message request;
    request.window = this;
    request.icon = ovx::BoxIcon::Information;
    request.windowIcon = ListIcon;
    request.title = tr("Datenauswahl zur Mängelliste");
    request.text = tr("Möchten Sie das Häkchen entfernen?\n\nDann klicken Sie bitte nochmals. Beim ersten Klick wird "
                      "die Auswahl-Liste des Filters geladen, erst beim zweiten Klick wird das Häkchen entfernt.\n");
    request.checkBoxText = tr("Diese Meldung nicht mehr anzeigen");
    const ovx::Reply answer = m_project->userPort().ask(request);
    if (answer.checkBoxChecked)
        settings.setValue(QStringLiteral("Messages/dontShowFilterUncheckMsg"), true);
    // Cleared after each display, whatever the answer, so the notice stays away until the flag is
    // set again. The ticked check box above silences it even then.
    settings.setValue(QStringLiteral("Messages/showFilterUncheckMsgOnce"), false);
}

// Does two separate jobs: it limits the help tip of the selection list to one display per visit of
// the mouse, and it empties that list when the focus moves to a control that has no list of its
// own.
bool WOXFilterDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lvSelectionList) {
        if (event->type() == QEvent::Enter) {
            m_listTipShown = false;
        } else if (event->type() == QEvent::ToolTip) {
            // The tip is shown once after the mouse enters the list; later tool tip events hide
            // it, so it does not keep covering the rows while the user ticks them. The next Enter
            // event allows it again.
            if (helpToolTipsActive() && !m_listTipShown) {
                QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), WOXTooltips::instance()->text(180));
                m_listTipShown = true;
            } else {
                QToolTip::hideText();
                event->ignore();
            }
            // Stops the event here in both cases. Passed on, it would let the view show the tool
            // tip that updateToolTips() has set on it, past the limit above.
            return true;
        }
        return QDialog::eventFilter(watched, event);
    }
    if (event->type() == QEvent::FocusIn) {
        const bool guarded = watched == deCreationDateFrom || watched == deCreationDateTo || watched == deDeadline
                             || watched == rbWithReduction || watched == rbWithoutReduction;
        // The date fields and reduction buttons count only while enabled. A focus event for one
        // that its filter has locked leaves the list as it is; for the other watched controls the
        // list is always emptied.
        if (!(guarded && !static_cast<QWidget *>(watched)->isEnabled())) {
            showList(m_emptyList);
            setListEnabled(false);
        }
    }
    // The focus event is only observed, never consumed, so the control still gets the focus in the
    // usual way.
    return QDialog::eventFilter(watched, event);
}

// Sets the tips once per call from the current setting; after the setting changes, this has to run
// again. Switched off, each tip is overwritten with an empty string, which removes a tip set
// earlier. The number is the key of the text in WOXTooltips, and the 180 of the selection list is
// also used in eventFilter(), so change both together.
void WOXFilterDialog::updateToolTips()
{
    const bool on = helpToolTipsActive();
    const QList<QPair<QWidget *, int>> tips{
        {cbCreationDate, 165},        {deCreationDateFrom, 166},      {deCreationDateTo, 167},
        {cbDeadline, 168},            {deDeadline, 169},              {cbCompany, 170},
        {cbDefectsWithoutCompany, 171}, {cbType, 172},                {cbRoomname, 173},
        {cbRoombookNo, 174},          {cbPriority, 175},              {cbStatus, 176},
        {cbReduction, 177},           {rbWithReduction, 178},         {rbWithoutReduction, 179},
        {lvSelectionList, 180},       {pbSelectionListCheckAll, 181}, {pbSelectionListUncheckAll, 182},
        {pbSelectionListReverseSeletion, 183}, {rbSortByCreationDate, 184}, {rbSortByDeadline, 185},
        {rbSortByCompany, 186},       {rbSortAsc, 187},               {rbSortDesc, 188},
        {cbPrintPhotosInList, 189},   {cbPrintPhotosAsAnnex, 190},    {cbPrintPlansAsAnnex, 191},
        {pbResetFilters, 192},        {pbPrintPreview, 193},          {pbPDF, 194},
        {pbPrint, 195},               {pbSave, 196},                  {pbCancel, 197}};
    for (const auto &tip : tips)
        tip.first->setToolTip(on ? WOXTooltips::instance()->text(tip.second) : QString());
}

// Warns when the range is reversed: from 10 May to 3 May warns, while equal dates pass, and so
// does a range with an invalid date. This is only a hint during input, as the date order is judged
// again when the filter runs.
void WOXFilterDialog::creationDateEdited(WOXDateEdit *edited)
{
    // With the calendar open the choice is not finished yet, so nothing is checked. The calendar
    // is found by its object name among the children of the field, so that name must not change in
    // WOXDateEdit.
    if (edited->findChild<QWidget *>(QStringLiteral("calendarWidget"))->isVisible())
        return;
    const QDate from = deCreationDateFrom->date();
    const QDate to = deCreationDateTo->date();
    if (m_dateWarningPending && from.isValid() && to.isValid() && from > to) {
        // Cleared before the message opens: the message can take the focus from the field, which
        // may raise editingFinished again, and the warning would then be asked for a second time.
        m_dateWarningPending = false;
        ovx::Message request;
        request.window = this;
        request.icon = ovx::BoxIcon::Warning;
        request.windowIcon = ListIcon;
        request.title = tr("Datenauswahl zur Mängelliste");
        request.text = tr("Beachten Sie, dass das Von-Datum vor dem Bis-Datum liegen muss.");
        m_project->userPort().ask(request);
        // Goes back to the field that was edited last, which may be either end of the range.
        edited->setFocus();
    }
}

void WOXFilterDialog::slotCreationDateFromEditingFinished()
{
    creationDateEdited(deCreationDateFrom);
}

void WOXFilterDialog::slotCreationDateToEditingFinished()
{
    creationDateEdited(deCreationDateTo);
}

void WOXFilterDialog::slotResetFiltersClicked()
{
    const ovx::Reply answer = ovx::askWithButtons(
        ovx::BoxIcon::Information, this, tr("Datenauswahl zur Mängelliste"),
        tr("Wollen Sie wirklich alle Filter, Daten und Auswahllisten zurücksetzen?"),
        {tr("Fortfahren"), tr("Abbrechen")}, {ovx::BoxRole::Accept, ovx::BoxRole::Reject});
    // customButton is the index in the button list above: 0 is "Fortfahren". Anything else leaves
    // the form untouched.
    if (answer.customButton != 0)
        return;
    resetDatesAndReduction();
    // Done by hand because the company slot, which otherwise does it, is disconnected while the
    // boxes are unticked.
    cbDefectsWithoutCompany->setEnabled(false);
    // Without this the reset would undo itself. With Company and Status ticked and the statuses on
    // show, unticking Company would look like a first click: listFilterStateChanged() would tick
    // it again and might open the notice.
    connectListFilters(false);
    for (QCheckBox *box : {cbCreationDate, cbDeadline, cbCompany, cbStatus, cbType, cbRoomname, cbRoombookNo, cbPriority,
                           cbReduction})
        box->setChecked(false);
    connectListFilters(true);
    for (QStandardItemModel *list : {m_companies, m_statuses, m_types, m_roomnames, m_roombookNos, m_priorities})
        for (int row = 0; row < list->rowCount(); ++row)
            list->item(row)->setCheckState(Qt::Unchecked);
    // Sort order and print options keep their values. The reset changes the form only; the stored
    // state follows when saveFilterStates() runs, on saving or after a filter run that found
    // defects.
    showList(m_emptyList);
    setListEnabled(false);
}

// The preview leaves the dialog open, so the filter can be adjusted and tried again.
void WOXFilterDialog::slotPrintPreviewClicked()
{
    filterDefectRecords(ovx::PrintOutput::Preview);
}

void WOXFilterDialog::slotPDFClicked()
{
    filterDefectRecords(ovx::PrintOutput::PdfFile);
    accept();
}

void WOXFilterDialog::slotPrintClicked()
{
    filterDefectRecords(ovx::PrintOutput::Printer);
    accept();
}

// Stores the form without running the filter, so the settings are kept even if they match no
// defect or lack a selection. The print commands store them only after a run that found records.
void WOXFilterDialog::slotSaveClicked()
{
    saveFilterStates();
    accept();
}

void WOXFilterDialog::slotPrintPhotosInListChanged(int)
{
}

void WOXFilterDialog::slotPrintPhotosAsAnnexChanged(int)
{
}

void WOXFilterDialog::slotPrintPlansAsAnnexChanged(int)
{
}

// Common path of preview, PDF and print: filter, report a failed or empty result, store the state,
// then hand the records to the host. Every way out must undo the wait cursor exactly once, and
// where that happens differs between the branches.
void WOXFilterDialog::filterDefectRecords(ovx::PrintOutput output)
{
    setWaitCursor();
    const WOXDefectFilter::Result result = WOXDefectFilter::run(settings(), m_project->connection(), m_project->models().companyModel());
    // Restores the cursor before it asks, so that the user does not face a message with the wait
    // cursor still on. A branch that calls warn() must therefore not restore it again.
    const auto warn = [this](const QString &title, const QString &text) {
        restoreCursor();
        ovx::Message request;
        request.window = this;
        request.icon = ovx::BoxIcon::Warning;
        request.windowIcon = ListIcon;
        request.title = title;
        request.text = text;
        m_project->userPort().ask(request);
    };
    switch (result.outcome) {
    case WOXDefectFilter::Outcome::DateOrder:
        warn(tr("Fehleingabe bei der Datenauswahl der Mängelliste"),
             tr("Fehler bei den Erfassungsdaten:\n Das Von-Datum muss vor dem Bis-Datum liegen."));
        return;
    case WOXDefectFilter::Outcome::MissingSelection:
        warn(tr("Fehleingabe bei der Datenauswahl der Mängelliste"),
             tr("Sie haben folgende Filter eingeschaltet ohne eine Auswahl zu treffen:\n")
                 + result.missingSelections.join(QString()));
        return;
    case WOXDefectFilter::Outcome::QueryFailed:
        restoreCursor();
        reportSqlError(tr("Die Mängel für die Liste konnten nicht ausgewählt werden."), result.error);
        return;
    case WOXDefectFilter::Outcome::NoDefect:
        warn(tr("Datenauswahl zur Mängelliste"), tr("Die Liste der ausgewählten Mängel ist leer, da kein Mangel die "
                                                   "eingestellten Auswahlkriterien erfüllt."));
        return;
    case WOXDefectFilter::Outcome::Records:
        break;
    }
    // Reached only with records, so a run that ended in a message leaves the stored state as it
    // was.
    saveFilterStates();
    // A preview is worked with while it is open, so the cursor is normal again before the host is
    // called. For printer and PDF it stays until printDefects() has returned.
    if (output == ovx::PrintOutput::Preview)
        restoreCursor();
    if (WOXDefectHost *host = m_host) {
        // The job lives on the stack for the length of the call. The print options are read from
        // the boxes here because settings() carries only filter and sort order.
        WOXDefectPrintJob job;
        job.project = m_project;
        job.parent = this;
        job.output = output;
        job.records = result.records;
        job.layout = m_listLayout;
        job.photosInList = cbPrintPhotosInList->isChecked();
        job.photosAsAnnex = cbPrintPhotosAsAnnex->isChecked();
        job.plansAsAnnex = cbPrintPlansAsAnnex->isChecked();
        host->printDefects(job);
    }
    if (output != ovx::PrintOutput::Preview)
        restoreCursor();
}
