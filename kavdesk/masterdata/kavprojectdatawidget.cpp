/*
 * Runs the dialog around one form and three shared models of the open diary: the project row and
 * the two company lists. slotDocumentOpened binds the models and calls actionRevert, which fills
 * the form; actionSubmit carries the form's differences and the lists' pending edits back in one
 * transaction. Both renew m_formSnapshot, against which hasPendingChanges compares the form before
 * printing or importing. exec narrows the lists to live rows, and actionSubmit and actionRevert
 * widen them again, so a write that leaves the dialog open has to narrow them once more, as
 * submitWhileRunning does.
 */
#include "kavprojectdatawidget.h"

#include "allcompanymodel.h"
#include "windowport.h"
#include "dialogrunner.h"
#include "ovxdatatextedit.h"
#include "kavcompanysort.h"
#include "kavdocument.h"
#include "kaveditmarks.h"
#include "kavdocumenttransactions.h"
#include "kavdocumentmodels.h"
#include "kavhelpers.h"
#include "kavimportselectdialog.h"
#include "kavspellcheckerhighlighter.h"
#include "kavsqltablemodel.h"
#include "ui_kavprojectdatawidget.h"
#include "ovxerrorboxes.h"
#include "ovxwindowstaterestore.h"

#include <QCheckBox>
#include <QMetaMethod>
#include <QSettings>
#include <QStandardItemModel>

namespace {
// The project data sits in a single row; each valueById and setValueById here addresses it by this
// id.
constexpr int ProjectRowId = 1;
const QString GeometryKey = QStringLiteral("Geometries/ProjectData/Geometry");
const QString ProjectIcon = QStringLiteral(":/KAVMainWindow/Resources/4 Stammdaten/01-stammdaten-projektdaten.ico");
const QString CompanyListIcon = QStringLiteral(":/KAVMainWindow/Resources/4 Stammdaten/02-stammdaten-firmenliste.ico");
const QString NameField = QStringLiteral("name");

// The check boxes of the project data sheet with their columns, in writing order.
struct FlagColumn {
    const char *column;
    // A pointer to member names the box without an instance, so the table can be constant;
    // (*ui).*(flag.box) resolves it against the live form.
    QCheckBox *Ui::KAVProjectDataWidgetClass::*box;
};
// clearForm, actionRevert and actionSubmit all loop over this table, so one entry covers clearing,
// reading and writing a box. checkBoxEmptyCategories is not in it and is read and written by lines
// of its own.
const FlagColumn SheetFlags[] = {
    {"show_projectname", &Ui::KAVProjectDataWidgetClass::cb_projectname},
    {"show_projectnumber", &Ui::KAVProjectDataWidgetClass::cb_projectnumber},
    {"show_headleft", &Ui::KAVProjectDataWidgetClass::cb_headleft},
    {"show_headcenter", &Ui::KAVProjectDataWidgetClass::cb_headcenter},
    {"show_headright", &Ui::KAVProjectDataWidgetClass::cb_headright},
    {"show_footerleft", &Ui::KAVProjectDataWidgetClass::cb_footleft},
    {"show_footercenter", &Ui::KAVProjectDataWidgetClass::cb_footcenter},
    {"show_footerright", &Ui::KAVProjectDataWidgetClass::cb_footright},
    {"show_projectaddress", &Ui::KAVProjectDataWidgetClass::cb_projectaddress},
    {"show_projectdescription", &Ui::KAVProjectDataWidgetClass::cb_projectdescription},
    {"show_address1", &Ui::KAVProjectDataWidgetClass::cb_address1},
    {"show_address2", &Ui::KAVProjectDataWidgetClass::cb_address2},
    {"show_address3", &Ui::KAVProjectDataWidgetClass::cb_address3},
};

// The one-line texts besides the project name, in writing order.
struct LineColumn {
    const char *column;
    QLineEdit *Ui::KAVProjectDataWidgetClass::*edit;
};
// formSnapshot also walks this table. The project name is left out because actionSubmit compares
// it separately, before anything is stored.
const LineColumn LineTexts[] = {
    {"headline_left", &Ui::KAVProjectDataWidgetClass::lineEditHeadlineLeft},
    {"headline_center", &Ui::KAVProjectDataWidgetClass::lineEditHeadlineCenter},
    {"headline_right", &Ui::KAVProjectDataWidgetClass::lineEditHeadlineRight},
    {"footer_left", &Ui::KAVProjectDataWidgetClass::lineEditFooterLeft},
    {"footer_center", &Ui::KAVProjectDataWidgetClass::lineEditFooterCenter},
    {"footer_right", &Ui::KAVProjectDataWidgetClass::lineEditFooterRight},
    {"projectnumber", &Ui::KAVProjectDataWidgetClass::lineEditProjectNumber},
};

// Paired by index with participantCombos(): entry 0 belongs to the first combo. Both must keep the
// same order and length.
const char *const ParticipantColumns[] = {"address1", "address2", "address3"};

QString column(const char *name)
{
    return QString::fromLatin1(name);
}
} // namespace

KAVProjectDataWidget::KAVProjectDataWidget(QWidget *parent)
    : KAVProjectDataView(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , ui(std::make_unique<Ui::KAVProjectDataWidgetClass>())
{
    ui->setupUi(this);
    // The stored address is shown as the text it is; a picture it names is not loaded.
    ovx::useTextDocumentForData(ui->te_projectaddress);
    connect(ui->lineEditHeadlineLeft, &QLineEdit::editingFinished, this, &KAVProjectDataWidget::remindOfProjectName);
    // accept and reject are virtual, so naming the QDialog slots still runs the overrides of this
    // class.
    connect(ui->pushButtonOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->pushButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->tableViewCompanies1, &KAVTableView::signalButtonAddClicked, this, &KAVProjectDataWidget::appendCompany1);
    connect(ui->tableViewCompanies2, &KAVTableView::signalButtonAddClicked, this, &KAVProjectDataWidget::appendCompany2);
    // The lists differ in who removes the row: removeCompany1 asks and removes it itself, while
    // the second table is bound as removing its rows itself and its slot just sets the edit mark.
    connect(ui->tableViewCompanies1, &KAVTableView::signalButtonDeleteClicked, this,
            &KAVProjectDataWidget::removeCompany1);
    connect(ui->tableViewCompanies2, &KAVTableView::signalButtonDeleteClicked, this,
            &KAVProjectDataWidget::markCompanies2Removed);
    connect(ui->pbFormat1Defaults, &QPushButton::clicked, this, &KAVProjectDataWidget::restoreFormat1Defaults);
    connect(ui->pbFormat2Defaults, &QPushButton::clicked, this, &KAVProjectDataWidget::restoreFormat2Defaults);
    // Without a diary there is nothing to edit; slotDocumentOpened enables the dialog and
    // slotDocumentClosed disables it again.
    setEnabled(false);
    setUpCompanyTables();
    // The form's size leaves too little room for its inputs with larger fonts.
    if (!ovx::restoreStoredGeometry(this, GeometryKey))
        resize(size().expandedTo(minimumSizeHint()));

    // Each box of the sheet's choice switches the input beside it.
    connect(ui->cb_projectaddress, &QCheckBox::toggled, ui->te_projectaddress, &QWidget::setEnabled);
    // toggled also fires for setChecked in code, so actionRevert and clearForm switch these inputs
    // too. It fires on a change of state alone; until the first change the form's own enabled
    // state holds.
    connect(ui->cb_projectdescription, &QCheckBox::toggled, ui->te_projectdescription, &QWidget::setEnabled);
    connect(ui->cb_address1, &QCheckBox::toggled, ui->combo_address1, &QWidget::setEnabled);
    connect(ui->cb_address2, &QCheckBox::toggled, ui->combo_address2, &QWidget::setEnabled);
    connect(ui->cb_address3, &QCheckBox::toggled, ui->combo_address3, &QWidget::setEnabled);

    connect(ui->pbPrint, &QPushButton::clicked, this, &KAVProjectDataWidget::sl_printProjectData);
    connect(ui->pbImport, &QPushButton::clicked, this, &KAVProjectDataWidget::sl_importCompanyData);
    connect(ui->tabWidget, &QTabWidget::currentChanged, this, &KAVProjectDataWidget::slot_tabChanged);
    setUpOutputFormats();
    updatePrintButton();
}

KAVProjectDataWidget::~KAVProjectDataWidget() = default;

// Changing the page emits currentChanged, so slot_tabChanged updates the print button and, for the
// first page, the participants. Choosing the page already shown emits nothing; showEvent covers
// that case.
void KAVProjectDataWidget::showTab(int tab)
{
    switch (tab) {
    case 0:
        ui->tabWidget->setCurrentWidget(ui->tab_projectdata);
        setWindowIcon(QIcon(ProjectIcon));
        break;
    case 1:
        ui->tabWidget->setCurrentWidget(ui->tab_companylist);
        setWindowIcon(QIcon(CompanyListIcon));
        break;
    default:
        ui->tabWidget->setCurrentWidget(ui->tab_company_output_format);
        setWindowIcon(QIcon(CompanyListIcon));
        break;
    }
}

// The wide filter is not restored here but by actionSubmit or actionRevert, one of which accept
// and reject each run. The print button is checked again because its signals may have been
// connected after construction. The qualified QDialog::exec keeps the call from coming back to
// this override.
int KAVProjectDataWidget::exec()
{
    setListFilters(true);
    updatePrintButton();
    return ovx::execDialog(this, [this] { return QDialog::exec(); });
}

// Reading a Qt SQL table model again discards edits not yet submitted. The lists therefore have to
// be written or reverted before the filter changes, as actionSubmit and actionRevert do.
void KAVProjectDataWidget::setListFilters(bool liveOnly)
{
    // The archived copies stay in the shared models for the closed reports that name them;
    // the dialog shows only the live rows. A filter takes effect when the list is read.
    const struct {
        KAVSqlTableModel *model;
        const char *live;
        const char *all;
    } lists[] = {{m_listModel1, "category = '1'", "category = '1' OR category = '-1'"},
                 {m_listModel2, "category = '2'", "category = '2' OR category = '-2'"}};
    for (const auto &list : lists) {
        if (!list.model)
            continue;
        const QString filter = QString::fromLatin1(liveOnly ? list.live : list.all);
        // An unchanged filter leaves the list alone: no second read, and the rows stay as they
        // are.
        if (list.model->filter() == filter)
            continue;
        list.model->setFilter(filter);
        list.model->select();
        // Qt's SQL models may load rows in batches; loops up to rowCount() would miss rows not
        // fetched yet.
        list.model->fetchAll();
    }
}

// The formats are not part of actionSubmit's transaction. They are saved after it succeeded, so a
// failed write returns before any format, geometry or column width is stored.
void KAVProjectDataWidget::accept()
{
    if (!actionSubmit())
        return;
    saveCompanyFormat2();
    saveCompanyFormat1();
    saveGeometryAndColumnWidths();
    QDialog::accept();
}

// Each format is loaded before its widgets are set from it. Geometry and column widths are kept on
// Cancel as well, since they belong to the window and not to the diary.
void KAVProjectDataWidget::reject()
{
    loadCompanyFormat2();
    setFormat2Widgets();
    loadCompanyFormat1();
    setFormat1Widgets();
    saveGeometryAndColumnWidths();
    actionRevert();
    QDialog::reject();
}

// The order matters: the models are bound first, and the address model must exist before
// actionRevert, which looks up the participants' rows in it. With a null document the tables are
// unbound, the address model is deleted, actionRevert returns at once and the dialog stays
// disabled.
void KAVProjectDataWidget::slotDocumentOpened(KAVDocument *document)
{
    m_document = document;
    m_listModel1 = document ? document->models().modelCompany1() : nullptr;
    m_listModel2 = document ? document->models().modelCompany2() : nullptr;
    bindCompanyTable(ui->tableViewCompanies1, m_listModel1, false);
    bindCompanyTable(ui->tableViewCompanies2, m_listModel2, true);
    createAddressModel();
    actionRevert();
    setEnabled(m_document != nullptr);
}

// The views let go of the shared models before the pointers are cleared, and the combos get empty
// models of their own before the address model they showed is deleted.
void KAVProjectDataWidget::slotDocumentClosed(KAVDocument *)
{
    m_document = nullptr;
    setEnabled(false);
    ui->tableViewCompanies1->setModel(nullptr);
    ui->tableViewCompanies2->setModel(nullptr);
    m_listModel1 = nullptr;
    m_listModel2 = nullptr;
    clearForm();
    for (QComboBox *combo : participantCombos())
        combo->setModel(new QStandardItemModel(combo));
    delete m_addressModel;
    m_addressModel = nullptr;
}

void KAVProjectDataWidget::clearForm()
{
    ui->lineEditProjectname->clear();
    for (const LineColumn &text : LineTexts)
        ((*ui).*(text.edit))->clear();
    ui->te_projectaddress->clear();
    ui->te_projectdescription->clear();
    // Unticking a box also disables the input connected to its toggled signal.
    for (const FlagColumn &flag : SheetFlags)
        ((*ui).*(flag.box))->setChecked(false);
}

// Pending edits are dropped first, so valueById returns stored values and not what was typed or
// set before. Without a document nothing is touched.
void KAVProjectDataWidget::actionRevert()
{
    if (!m_document)
        return;
    if (m_listModel1)
        m_listModel1->revertAll();
    if (m_listModel2)
        m_listModel2->revertAll();
    KAVSqlTableModel *kav = m_document->models().modelKav();
    if (kav) {
        kav->revertAll();
        ui->lineEditProjectname->setText(kav->valueById(ProjectRowId, NameField, Qt::EditRole).toString());
        for (const LineColumn &text : LineTexts)
            ((*ui).*(text.edit))->setText(kav->valueById(ProjectRowId, column(text.column), Qt::EditRole).toString());
        ui->te_projectaddress->setText(kav->valueById(ProjectRowId, QStringLiteral("projectaddress"), Qt::EditRole).toString());
        ui->te_projectdescription->setText(
            kav->valueById(ProjectRowId, QStringLiteral("projectdescription"), Qt::EditRole).toString());
        ui->checkBoxEmptyCategories->setChecked(
            kav->valueById(ProjectRowId, QStringLiteral("display_empty_categories"), Qt::EditRole).toBool());
        for (const FlagColumn &flag : SheetFlags)
            ((*ui).*(flag.box))->setChecked(kav->valueById(ProjectRowId, column(flag.column), Qt::EditRole).toBool());
        const QList<QComboBox *> combos = participantCombos();
        for (int i = 0; i < combos.size(); ++i) {
            // A NULL column becomes 0 here before its row is looked up.
            const int id = kav->valueById(ProjectRowId, column(ParticipantColumns[i]), Qt::EditRole).toInt();
            combos.at(i)->setCurrentIndex(companyRowOfId(m_addressModel, id));
        }
    }
    // Taken once all inputs are set; taken earlier, the freshly read form would count as changed.
    m_formSnapshot = formSnapshot();
    // The models are shared, so the archived rows must be back in them when the dialog is closed.
    setListFilters(false);
    kavResetCompanyListSorts();
}

// Archives removed companies that reports still name, submits both lists, stores the differing
// fields of the project row, and commits. Marks, snapshot and signal follow after the commit.
// Without a document or one of the three models there is nothing to write and the result is true,
// so OK still closes the dialog.
bool KAVProjectDataWidget::actionSubmit()
{
    KAVSqlTableModel *kav = m_document ? m_document->models().modelKav() : nullptr;
    if (!kav || !m_listModel1 || !m_listModel2)
        return true;

    // What the marks will say once the form is written.
    const bool nameChanged =
        kav->valueById(ProjectRowId, NameField, Qt::EditRole).toString() != ui->lineEditProjectname->text();
    // The name goes through store and not storeText, so its change is counted here. Boxes and
    // participants alone leave this false.
    bool textChanged = nameChanged;
    // Only a value the form changed is written: an empty field over a NULL the diary holds, an
    // unticked box over 0, is no change of the diary.
    auto store = [&](const QString &field, const QVariant &value) {
        const QVariant stored = kav->valueById(ProjectRowId, field, Qt::EditRole);
        bool same = false;
        // The form value's type decides the comparison. For an id, a stored -1 differs from 0 and
        // is overwritten, while a NULL reads as 0 and counts as equal.
        switch (value.userType()) {
        case QMetaType::Bool:
            same = stored.toBool() == value.toBool();
            break;
        case QMetaType::Int:
            same = stored.toInt() == value.toInt();
            break;
        default:
            same = stored.toString() == value.toString();
        }
        if (!same)
            kav->setValueById(ProjectRowId, field, value);
        return !same;
    };
    auto storeText = [&](const QString &field, const QString &text) {
        if (store(field, text))
            textChanged = true;
    };

    m_document->transactions().begin();
    // Must run before submitAll: it turns pending deletions into category changes, which is
    // impossible once the rows are gone. If the first list fails, the second is not examined.
    bool ok = archiveReferencedRemovals(m_listModel1, -1) && archiveReferencedRemovals(m_listModel2, -2);
    QSqlError error;
    for (KAVSqlTableModel *list : {m_listModel1, m_listModel2}) {
        list->fetchAll();
        // After a failure the other list is not submitted, so error keeps the first cause.
        if (ok && !list->submitAll()) {
            ok = false;
            error = list->lastError();
        }
    }
    if (ok) {
        // A left header that still shows the former project name (a new diary's "Neues
        // Ostrand") follows the new one; a header the user wrote stays.
        const QString formerName = kav->valueById(ProjectRowId, NameField, Qt::EditRole).toString();
        // Has to happen before the name is stored and before the line texts are read from the
        // form. With the name changed from "A" to "B", a header "A" becomes "B" here and is
        // written by the loop below; a header "C" stays. setText does not emit editingFinished, so
        // no reminder pops up.
        if (nameChanged && ui->lineEditHeadlineLeft->text() == formerName)
            ui->lineEditHeadlineLeft->setText(ui->lineEditProjectname->text());
        store(NameField, ui->lineEditProjectname->text());
        for (const LineColumn &text : LineTexts)
            storeText(column(text.column), ((*ui).*(text.edit))->text());
        storeText(QStringLiteral("projectaddress"), ui->te_projectaddress->toPlainText());
        storeText(QStringLiteral("projectdescription"), ui->te_projectdescription->toPlainText());
        store(QStringLiteral("display_empty_categories"), ui->checkBoxEmptyCategories->isChecked());
        for (const FlagColumn &flag : SheetFlags)
            store(column(flag.column), ((*ui).*(flag.box))->isChecked());
        const QList<QComboBox *> combos = participantCombos();
        // No participant is 0; a -1 or NULL the diary holds means the same and becomes 0 only
        // when the row is written for a change of the user's.
        QList<QPair<QString, int>> noneWritten;
        for (int i = 0; i < combos.size(); ++i) {
            const QString field = column(ParticipantColumns[i]);
            const int id = companyIdAtRow(m_addressModel, combos.at(i)->currentIndex());
            // A chosen company, or the clearing of a stored one, is a real change: stored 7 with
            // no choice writes 0. With neither side above 0 the field is put aside.
            if (id > 0 || kav->valueById(ProjectRowId, field, Qt::EditRole).toInt() > 0)
                store(field, id);
            else
                noneWritten.append({field, id});
        }
        // Asked after all other fields went through store, so it tells whether the row is written
        // anyway.
        if (kav->isDirty()) {
            for (const auto &none : noneWritten)
                store(none.first, none.second);
        }
        if (!kav->submitAll()) {
            ok = false;
            error = kav->lastError();
        }
    }
    if (!ok) {
        m_document->transactions().rollback();
    } else if (!m_document->transactions().end()) {
        ok = false;
        // A failed commit leaves its error on the connection, not on a model.
        error = m_document->connection().lastError();
    }
    if (!ok) {
        // The rollback undid the database, but the models may still show submitted rows. The
        // inputs are not touched, so the user's texts stay for another try, while edits in the
        // lists are lost.
        reloadModels();
        // A failed archiving leaves no SQL error behind; an unknown error is passed on in that
        // case.
        reportSqlError(tr("Die Projektdaten wurden nicht gespeichert."),
                       error.isValid() ? error : QSqlError(QString(), QString(), QSqlError::UnknownError));
        return false;
    }
    kav->fetchAll();

    if (m_document->marks().companyListsEdited() || textChanged)
        m_document->marks().setMasterDataChanged(true);
    m_formSnapshot = formSnapshot();
    setListFilters(false);
    // Emitted after the commit, so receivers that read the project name get the new one.
    if (nameChanged)
        emit si_updateEntryWidget();
    return true;
}

// Needs an open document, which actionSubmit has checked before calling; a null model is skipped.
void KAVProjectDataWidget::reloadModels()
{
    for (KAVSqlTableModel *model : {m_listModel1, m_listModel2, m_document->models().modelKav()}) {
        if (!model)
            continue;
        model->revertAll();
        model->select();
        model->fetchAll();
    }
}

// Compares with the name as typed in the form, which may not be stored yet.
void KAVProjectDataWidget::remindOfProjectName()
{
    if (ui->lineEditHeadlineLeft->text() == ui->lineEditProjectname->text())
        return;
    ovx::information(this, tr("Projektname"),
                     tr("Bitte denken Sie daran, den Projektnamen in der Kopfzeile zu platzieren (empfohlen)!"),
                     ovx::BoxButton::Ok);
}

// Shifts one bit in per box, in the order findChildren returns them: ticked, unticked, ticked
// gives 1, 10, 101, which is 5. It covers all check boxes inside the dialog, whatever their page.
// 64 boxes fit; with more, the first ones would be shifted out and their changes missed.
quint64 KAVProjectDataWidget::checkBoxSnapshot() const
{
    quint64 snapshot = 0;
    for (const QCheckBox *box : findChildren<QCheckBox *>()) {
        snapshot <<= 1;
        if (box->isChecked())
            snapshot |= 1;
    }
    return snapshot;
}

// The order of the values is fixed, so two snapshots can be compared as lists. Edits in the
// company tables are not in it; hasPendingChanges asks the models for those.
QStringList KAVProjectDataWidget::formSnapshot() const
{
    QStringList values{ui->lineEditProjectname->text(), ui->te_projectaddress->toPlainText(),
                       ui->te_projectdescription->toPlainText()};
    for (const LineColumn &text : LineTexts)
        values << ((*ui).*(text.edit))->text();
    values << QString::number(checkBoxSnapshot());
    // The participants by their ids: reading the address list again may move their rows.
    for (QComboBox *combo : participantCombos())
        values << QString::number(companyIdAtRow(m_addressModel, combo->currentIndex()));
    return values;
}

bool KAVProjectDataWidget::hasPendingChanges() const
{
    KAVSqlTableModel *kav = m_document ? m_document->models().modelKav() : nullptr;
    for (KAVSqlTableModel *model : {m_listModel1, m_listModel2, kav})
        if (model && model->isDirty())
            return true;
    // Form edits reach the project row's model in actionSubmit at the earliest, so isDirty cannot
    // see them and the snapshot has to.
    return kav && formSnapshot() != m_formSnapshot;
}

bool KAVProjectDataWidget::submitWhileRunning(OvxPendingChanges::Use use)
{
    // Nothing the user could still cancel is written without asking.
    if (hasPendingChanges() && !OvxPendingChanges::agreeToWrite(this, use))
        return false;
    if (!actionSubmit())
        return false;
    // actionSubmit has just widened the filters for a closing dialog; this one stays open.
    setListFilters(true);
    return true;
}

void KAVProjectDataWidget::sl_printProjectData()
{
    // The printouts read the diary: the form is written first, so they show what the dialog does.
    if (!submitWhileRunning(OvxPendingChanges::Use::Print))
        return;
    // The output formats page has no printout, so neither signal is sent for it.
    if (ui->tabWidget->currentWidget() == ui->tab_projectdata)
        emit si_printProjectdata();
    else if (ui->tabWidget->currentWidget() == ui->tab_companylist)
        emit si_printCompanyList();
}

void KAVProjectDataWidget::sl_importCompanyData()
{
    // The imports write the lists themselves, together with what the form holds: written
    // first, nothing of it waits for OK, and Cancel drops nothing the import reported added.
    if (!m_document || !submitWhileRunning(OvxPendingChanges::Use::Import))
        return;
    KAVImportSelectDialog choice(m_document, this);
    ovx::execDialog(&choice);
}

// The button is enabled when something is connected to the current page's print signal. On the
// output formats page connected stays false.
void KAVProjectDataWidget::updatePrintButton()
{
    const QWidget *tab = ui->tabWidget->currentWidget();
    bool connected = false;
    if (tab == ui->tab_projectdata)
        connected = isSignalConnected(QMetaMethod::fromSignal(&KAVProjectDataWidget::si_printProjectdata));
    else if (tab == ui->tab_companylist)
        connected = isSignalConnected(QMetaMethod::fromSignal(&KAVProjectDataWidget::si_printCompanyList));
    ui->pbPrint->setEnabled(connected);
}

void KAVProjectDataWidget::slot_tabChanged(int index)
{
    updatePrintButton();
    // The lists may have changed while another page was shown, so the participants' choice is read
    // anew.
    if (index == 0)
        rebuildAddressModel();
}

// Opening on the first page may not emit currentChanged, hence the participants are read here as
// well.
void KAVProjectDataWidget::showEvent(QShowEvent *event)
{
    reapplyImportedColumnWidths();
    if (ui->tabWidget->currentIndex() == 0)
        rebuildAddressModel();
    updatePrintButton();
    QDialog::showEvent(event);
    refreshCompanyFormatWidgets();
}

void KAVProjectDataWidget::slot_rehighlight()
{
    if (KAVSpellCheckerHighlighter *highlighter = ui->te_projectdescription->highlighter())
        highlighter->rehighlight();
}
