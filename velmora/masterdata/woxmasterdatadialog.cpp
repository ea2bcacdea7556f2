/*
 * Edits the project's texts, its company list and the output format for companies on three tabs.
 * The line edits are mapped to the project model and the table shows the company model through a
 * sort proxy, so edits gather in the models until OK submits them or Cancel reverts them. The
 * output format lives outside the dialog: the slots change it at once, OK saves it and Cancel
 * loads the saved one again. After construction loadData must run, since it holds the texts
 * against which later changes are measured.
 */
#include "woxmasterdatadialog.h"

#include "windowport.h"
#include "dialogrunner.h"
#include "ovxhelpers.h"
#include "ovxwidgethelpers.h"
#include "ovxpendingchanges.h"
#include "woxcompanyimportselectdialog.h"
#include "woxhelpers.h"
#include "woxproject.h"
#include "woxsqltablemodel.h"
#include "woxtableview.h"
#include "woxtooltips.h"
#include "woxwindowhost.h"
#include "ovxerrorboxes.h"
#include "ovxwindowstaterestore.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDataWidgetMapper>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QSqlError>
#include <QSortFilterProxyModel>
#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QToolTip>
#include <QVBoxLayout>

namespace {
const QString GeometryKey = QStringLiteral("MasterDataDialog/Geometry");
const QString IdField = QStringLiteral("id");
const QString ProjectDataModifiedField = QStringLiteral("project_data_modified");
// A value of the id column, not a row number; actionSubmit turns it into a model row with rowOfId.
constexpr int ProjectRowId = 1;
// The same number as the table's entry in setHelpToolTips; eventFilter needs it to show the text
// itself, so the two must stay equal.
constexpr int CompanyGridHelpText = 149;

// The project-data columns in the order of the held values.
const QStringList &projectDataFields()
{
    // Positions matter: 0 is the project name, 1 the number, 2 to 4 the header and 5 to 7 the
    // footer. The edit lists in the constructor and hasPendingChanges, and the numbers in
    // actionSubmit, rely on this order.
    static const QStringList fields{QStringLiteral("projectname"),     QStringLiteral("projectnumber"),
                                    QStringLiteral("headline_left"),   QStringLiteral("headline_center"),
                                    QStringLiteral("headline_right"),  QStringLiteral("footer_left"),
                                    QStringLiteral("footer_center"),   QStringLiteral("footer_right")};
    return fields;
}

// A field's text is written only where it differs from the stored one: an empty field over a
// text stored as NULL is no change.
bool isStoredText(const QVariant &stored, const QString &text)
{
    return stored.toString() == text;
}

// The project data's fields written back by the mapper, each only when it changed.
class ChangedTextDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        // The mapper's auto submit comes here when an edit loses the focus. Without the
        // comparison, merely passing through a field could replace a stored NULL with an empty
        // text and leave the row dirty.
        auto *edit = qobject_cast<QLineEdit *>(editor);
        if (edit && isStoredText(model->data(index, Qt::EditRole), edit->text()))
            return;
        QStyledItemDelegate::setModelData(editor, model, index);
    }
};

// Looks the text up under the form's own context, not the one tr() uses. Callers wrap the literal
// in QT_TRANSLATE_NOOP with that same context so that the translation tools can find it.
QString formText(const char *text)
{
    return QCoreApplication::translate("WOXMasterDataDialogClass", text);
}

QLineEdit *lineEdit(const QString &name, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    return edit;
}

QPushButton *button(const QString &name, const QString &text, const QString &icon, QWidget *parent)
{
    auto *b = new QPushButton(QIcon(icon), text, parent);
    b->setObjectName(name);
    // With auto-default off, Enter in a line edit finishes the editing and does not press a
    // button.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}
} // namespace

WOXMasterDataDialog::WOXMasterDataDialog(WOXProject *project, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_project(project)
    , m_companyModel(project ? project->models().companyModel() : nullptr)
{
    // Without a project there is no step object, which is why restoreOnCancel tests the pointer
    // before using it.
    if (project)
        m_pendingEdits = std::make_unique<OvxChangesStep>(project->changes());
    buildForm();
    setEnabled(true);

    m_sortProxy = new QSortFilterProxyModel(this);
    // Sorting happens on request only; otherwise a row could jump away as soon as an edit in the
    // sorted column is committed.
    m_sortProxy->setDynamicSortFilter(false);
    m_sortProxy->setSourceModel(m_companyModel);
    m_tvCompanies->setModel(m_sortProxy);
    m_tvCompanies->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                                   | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    m_tvCompanies->setSortingEnabled(true);
    m_tvCompanies->setDragEnabled(false);
    m_tvCompanies->setAcceptDrops(false);
    m_tvCompanies->setDropIndicatorShown(false);
    m_tvCompanies->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tvCompanies->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tvCompanies->setCopyButtonVisible(false);
    m_tvCompanies->installEventFilter(this);
    // The list starts in the order of the pos column, although loadData hides that column; a click
    // on a header replaces this order.
    if (m_companyModel)
        m_tvCompanies->sortByColumn(m_companyModel->fieldIndex(QStringLiteral("pos")), Qt::AscendingOrder);
    // Connected after the first sort, so that the initial ordering does not run the scroll slot.
    connect(m_tvCompanies->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            &WOXMasterDataDialog::slotScrollAfterSorting);

    keepLayoutWhole(this);
    ovx::restoreStoredGeometry(this, GeometryKey);
    connect(m_pbImport, &QPushButton::clicked, this, &WOXMasterDataDialog::slotImportCompanyData);
    // QDialog::reject emits rejected, so the models are reverted after restoreOnCancel has
    // finished; accept does not emit it and leaves the submitted data alone.
    connect(this, &QDialog::rejected, this, &WOXMasterDataDialog::actionRevert);

    // The format is loaded before the boxes are filled, and the slots are connected after both.
    // Adding items to an empty box moves its index from -1 to 0, and a connected slot would store
    // that 0 over the loaded choice.
    loadCompanyOutputFormat();
    fillCompanyOutputSamples();
    // The item index is the number the format stores, and it is also the index into the samples:
    // item 4, "Firma", belongs to the sample "Mustermann & Söhne". A new entry has to go into both
    // lists at the same place.
    const QStringList labels{tr("- leer -"), tr("Typ") + QLatin1Char('/') + tr("Gewerk"), tr("Vorname"), tr("Nachname"),
                             tr("Firma"),    tr("Straße"), tr("PLZ"),     tr("Stadt"),   tr("Telefon"),
                             tr("Fax"),      tr("Handy"),  tr("E-Mail")};
    for (QComboBox *box : {m_cbxField1, m_cbxField2, m_cbxField3})
        box->addItems(labels);
    showCompanyOutputFormat();
    connect(m_cbxField1, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &WOXMasterDataDialog::slotUpdateCompanyOutputFormatFieldIdx1);
    connect(m_cbxField2, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &WOXMasterDataDialog::slotUpdateCompanyOutputFormatFieldIdx2);
    connect(m_cbxField3, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &WOXMasterDataDialog::slotUpdateCompanyOutputFormatFieldIdx3);
    connect(m_chbxField2InBrackets, &QCheckBox::stateChanged, this,
            &WOXMasterDataDialog::slotUpdateCompanyOutputFormatField2InBrackets);
    connect(m_chbxField3InBrackets, &QCheckBox::stateChanged, this,
            &WOXMasterDataDialog::slotUpdateCompanyOutputFormatField3InBrackets);
    connect(m_tvCompanies, &WOXTableView::signalAddButtonClicked, this, &WOXMasterDataDialog::slotAddCompany);
    // No slot was connected while the boxes were set, so the example line has to be filled
    // explicitly once.
    updateCompanyOutputExample();

    if (WOXSqlTableModel *data = m_project ? m_project->models().projectModel() : nullptr) {
        m_mapper = new QDataWidgetMapper(this);
        m_mapper->setModel(data);
        // Set before the mappings, because addMapping installs the current delegate as the event
        // filter of each edit.
        m_mapper->setItemDelegate(new ChangedTextDelegate(m_mapper));
        m_mapper->setSubmitPolicy(QDataWidgetMapper::AutoSubmit);
        const QList<QLineEdit *> edits{m_leProjectName, m_leProjectNumber, m_leHeaderLeft,  m_leHeaderCenter,
                                       m_leHeaderRight,  m_leFooterLeft,    m_leFooterCenter, m_leFooterRight};
        // Edit n is paired with field n, so this list must keep the order of projectDataFields.
        for (int n = 0; n < edits.size(); ++n)
            m_mapper->addMapping(edits.at(n), data->fieldIndex(projectDataFields().at(n)));
        fetchAllRows(data);
        // Moving to the row is what fills the edits, so it follows the mappings. The mapper takes
        // just the row from the index; the column only has to make the index valid.
        m_mapper->setCurrentModelIndex(data->index(0, data->fieldIndex(projectDataFields().first())));
    }
    setHelpToolTips();
}

// Creates the widgets and their fixed connections. The constructor calls it first, since
// everything after it uses the members set here. Tab pages are made without a parent because
// addTab takes them over.
void WOXMasterDataDialog::buildForm()
{
    setObjectName(QStringLiteral("WOXMasterDataDialogClass"));
    setWindowTitle(formText(QT_TRANSLATE_NOOP("WOXMasterDataDialogClass", "Projektdaten")));
    resize(665, 500);
    setMinimumSize(665, 500);
    setSizeGripEnabled(true);
    auto *layout = new QVBoxLayout(this);
    m_tabWidget = new QTabWidget(this);
    m_tabWidget->setObjectName(QStringLiteral("tabWidget"));
    layout->addWidget(m_tabWidget);

    auto *projectTab = new QWidget;
    projectTab->setObjectName(QStringLiteral("tabProjectdata"));
    auto *projectLayout = new QVBoxLayout(projectTab);
    auto *projectBox = new QGroupBox(formText(QT_TRANSLATE_NOOP("WOXMasterDataDialogClass", "Projektdaten")), projectTab);
    projectBox->setObjectName(QStringLiteral("gbxProjectData"));
    auto *projectForm = new QFormLayout(projectBox);
    m_leProjectName = lineEdit(QStringLiteral("leProjectName"), projectBox);
    m_leProjectNumber = lineEdit(QStringLiteral("leProjectNumber"), projectBox);
    projectForm->addRow(formText(QT_TRANSLATE_NOOP("WOXMasterDataDialogClass", "Projektname:")), m_leProjectName);
    projectForm->addRow(formText(QT_TRANSLATE_NOOP("WOXMasterDataDialogClass", "Projektnummer:")), m_leProjectNumber);
    projectLayout->addWidget(projectBox);
    auto *outputBox = new QGroupBox(formText(QT_TRANSLATE_NOOP("WOXMasterDataDialogClass", "Druckausgabe")), projectTab);
    outputBox->setObjectName(QStringLiteral("gbxOutput"));
    auto *outputGrid = new QGridLayout(outputBox);
    outputGrid->setVerticalSpacing(10);
    m_leHeaderLeft = lineEdit(QStringLiteral("leHeaderLeft"), outputBox);
    m_leHeaderCenter = lineEdit(QStringLiteral("leHeaderCenter"), outputBox);
    m_leHeaderRight = lineEdit(QStringLiteral("leHeaderRight"), outputBox);
    m_leFooterLeft = lineEdit(QStringLiteral("leFooterLeft"), outputBox);
    m_leFooterCenter = lineEdit(QStringLiteral("leFooterCenter"), outputBox);
    m_leFooterRight = lineEdit(QStringLiteral("leFooterRight"), outputBox);
    int row = 0;
    // Puts a title and three labelled edits into the grid and leaves the row counter behind them.
    // The header block takes title row 0 and edit rows 1 to 3, so the footer's title lands in row
    // 4 and its edits in rows 5 to 7.
    const auto addBlock = [&](const QString &title, QLineEdit *left, QLineEdit *centre, QLineEdit *right) {
        outputGrid->addWidget(new QLabel(title, outputBox), row++, 0, 1, 2);
        const QList<QPair<QString, QLineEdit *>> rows{
            {formText(QT_TRANSLATE_NOOP("WOXMasterDataDialogClass", "Links:")), left}, {formText(QT_TRANSLATE_NOOP("WOXMasterDataDialogClass", "Mitte:")), centre}, {formText(QT_TRANSLATE_NOOP("WOXMasterDataDialogClass", "Rechts:")), right}};
        for (const auto &entry : rows) {
            outputGrid->addWidget(new QLabel(entry.first, outputBox), row, 0);
            // The counter moves on only here, after the label, so that label and edit share a row.
            outputGrid->addWidget(entry.second, row++, 1);
        }
    };
    addBlock(formText(QT_TRANSLATE_NOOP("WOXMasterDataDialogClass", "Kopfzeile:")), m_leHeaderLeft, m_leHeaderCenter, m_leHeaderRight);
    addBlock(formText(QT_TRANSLATE_NOOP("WOXMasterDataDialogClass", "Fußzeile:")), m_leFooterLeft, m_leFooterCenter, m_leFooterRight);
    projectLayout->addWidget(outputBox);
    projectLayout->addStretch();
    m_tabWidget->addTab(projectTab, formText(QT_TRANSLATE_NOOP("WOXMasterDataDialogClass", "Projektdaten")));

    auto *companiesTab = new QWidget;
    companiesTab->setObjectName(QStringLiteral("tabCompanies"));
    auto *companiesLayout = new QVBoxLayout(companiesTab);
    auto *companiesBox = new QGroupBox(formText(QT_TRANSLATE_NOOP("WOXMasterDataDialogClass", "Firmendaten")), companiesTab);
    companiesBox->setObjectName(QStringLiteral("gbxCompanies"));
    auto *companiesBoxLayout = new QVBoxLayout(companiesBox);
    m_tvCompanies = new WOXTableView(companiesBox);
    m_tvCompanies->setObjectName(QStringLiteral("tvCompanies"));
    m_tvCompanies->setFocusPolicy(Qt::WheelFocus);
    companiesBoxLayout->addWidget(m_tvCompanies);
    companiesLayout->addWidget(companiesBox);
    m_tabWidget->addTab(companiesTab, formText(QT_TRANSLATE_NOOP("WOXMasterDataDialogClass", "Firmenliste")));

    auto *formatTab = new QWidget;
    formatTab->setObjectName(QStringLiteral("tabCompanyOutputFormat"));
    auto *formatLayout = new QVBoxLayout(formatTab);
    auto *formatBox = new QGroupBox(formText(QT_TRANSLATE_NOOP("WOXMasterDataDialogClass", "Ausgabeformat für Firmendaten")), formatTab);
    formatBox->setObjectName(QStringLiteral("gbxCompaniesOutputFormat"));
    auto *formatGrid = new QGridLayout(formatBox);
    m_cbxField1 = new QComboBox(formatBox);
    m_cbxField1->setObjectName(QStringLiteral("cbxCompaniesOutputFormatField1"));
    m_cbxField2 = new QComboBox(formatBox);
    m_cbxField2->setObjectName(QStringLiteral("cbxCompaniesOutputFormatField2"));
    m_cbxField2->setMinimumWidth(200);
    m_cbxField3 = new QComboBox(formatBox);
    m_cbxField3->setObjectName(QStringLiteral("cbxCompaniesOutputFormatField3"));
    m_chbxField2InBrackets = new QCheckBox(formText(QT_TRANSLATE_NOOP("WOXMasterDataDialogClass", "Dieses Feld in Klammern setzen")), formatBox);
    m_chbxField2InBrackets->setObjectName(QStringLiteral("chbxCompaniesOutputFormatField2InBrackets"));
    m_chbxField3InBrackets = new QCheckBox(formText(QT_TRANSLATE_NOOP("WOXMasterDataDialogClass", "Dieses Feld in Klammern setzen")), formatBox);
    m_chbxField3InBrackets->setObjectName(QStringLiteral("chbxCompaniesOutputFormatField3InBrackets"));
    m_leExample = lineEdit(QStringLiteral("leCompaniesOutputFormatExample"), formatBox);
    m_leExample->setReadOnly(true);
    formatGrid->addWidget(new QLabel(formText(QT_TRANSLATE_NOOP("WOXMasterDataDialogClass", "Text 1:")), formatBox), 0, 0);
    formatGrid->addWidget(m_cbxField1, 0, 1);
    formatGrid->addWidget(new QLabel(formText(QT_TRANSLATE_NOOP("WOXMasterDataDialogClass", "Text 2:")), formatBox), 1, 0);
    formatGrid->addWidget(m_cbxField2, 1, 1);
    formatGrid->addWidget(m_chbxField2InBrackets, 1, 2);
    formatGrid->addWidget(new QLabel(formText(QT_TRANSLATE_NOOP("WOXMasterDataDialogClass", "Text 3:")), formatBox), 2, 0);
    formatGrid->addWidget(m_cbxField3, 2, 1);
    formatGrid->addWidget(m_chbxField3InBrackets, 2, 2);
    formatGrid->addWidget(new QLabel(formText(QT_TRANSLATE_NOOP("WOXMasterDataDialogClass", "Beispiel:")), formatBox), 3, 0);
    formatGrid->addWidget(m_leExample, 3, 1, 1, 2);
    m_pbDefaults = button(QStringLiteral("pbCompaniesOutputFormatDefaults"), formText(QT_TRANSLATE_NOOP("WOXMasterDataDialogClass", "Auf Werkseinstellungen zurücksetzen")),
                          QStringLiteral(":/WOXMainWindow/Resources/icon-allgemein-standardeinstellungen.png"), formatBox);
    formatGrid->addWidget(m_pbDefaults, 4, 1);
    formatLayout->addWidget(formatBox);
    formatLayout->addStretch();
    m_tabWidget->addTab(formatTab, formText(QT_TRANSLATE_NOOP("WOXMasterDataDialogClass", "Firmendaten Ausgabeformat")));
    // The output format tab is in front until setCurrentTab chooses another.
    m_tabWidget->setCurrentIndex(2);

    auto *buttons = new QHBoxLayout;
    m_pbImport = button(QStringLiteral("pbImport"), formText(QT_TRANSLATE_NOOP("WOXMasterDataDialogClass", "Firmen importieren")),
                        QStringLiteral(":/WOXMainWindow/Resources/icon-companyimport-cvs.ico"), this);
    m_pbOk = button(QStringLiteral("pbOk"), formText(QT_TRANSLATE_NOOP("WOXMasterDataDialogClass", "OK")), QStringLiteral(":/WOXMainWindow/Resources/icon-allgemein-ok.png"),
                    this);
    m_pbCancel = button(QStringLiteral("pbCancel"), formText(QT_TRANSLATE_NOOP("WOXMasterDataDialogClass", "Abbrechen")),
                        QStringLiteral(":/WOXMainWindow/Resources/icon-allgemein-cancel.png"), this);
    buttons->addWidget(m_pbImport);
    buttons->addStretch();
    buttons->addWidget(m_pbOk);
    buttons->addWidget(m_pbCancel);
    layout->addLayout(buttons);
    connect(m_leHeaderLeft, &QLineEdit::editingFinished, this, &WOXMasterDataDialog::remindOfProjectNameInHeader);
    connect(m_pbDefaults, &QPushButton::clicked, this, &WOXMasterDataDialog::restoreCompanyOutputFormatDefaults);
    connect(m_pbOk, &QPushButton::clicked, this, &WOXMasterDataDialog::submitAndAccept);
    connect(m_pbCancel, &QPushButton::clicked, this, &WOXMasterDataDialog::reject);
}

void WOXMasterDataDialog::loadData()
{
    if (m_companyModel) {
        // These columns stay in the model for the program's use, so they are hidden from the view
        // and not removed.
        for (const char *field : {"id", "pos", "modified", "ostrel_id", "delete_on_import"})
            m_tvCompanies->setColumnHidden(m_companyModel->fieldIndex(QString::fromLatin1(field)), true);
        // Widths stored earlier win; the shares below apply as long as nothing is stored under the
        // key.
        if (QSettings().contains(m_tvCompanies->columnWidthsKey())) {
            m_tvCompanies->restoreColumnWidths();
        } else {
            // Ten columns with 9 and the company with 10 add up to 100, so the shares can be read
            // as percentages. A new column should take its share from the others to keep that sum.
            const QList<QPair<const char *, int>> shares{{"type", 9},      {"firstname", 9}, {"lastname", 9},
                                                         {"company", 10},  {"street", 9},    {"plz", 9},
                                                         {"city", 9},      {"telephone", 9}, {"telefax", 9},
                                                         {"mobile", 9},    {"email", 9}};
            for (const auto &share : shares)
                m_tvCompanies->setColumnWidthByName(QString::fromLatin1(share.first), ovx::ColumnWidth::ShareOfRest, share.second);
            // Every value whole (a postcode, a mail address): without room for all, the list
            // scrolls sideways.
            m_tvCompanies->setValuesAlwaysWhole(true);
            m_tvCompanies->columnRulesChanged = true;
            // On first start the dialog is as wide as the list's headers and values need
            // ("First name", "Postcode" whole), as far as the screen has room for it (showEvent).
            m_widenForHeaders = !QSettings().contains(GeometryKey);
        }
    }
    // Runs without a company model too, because the change tests need the held texts in either
    // case.
    holdProjectData();
}

void WOXMasterDataDialog::holdProjectData()
{
    m_heldProjectData.clear();
    WOXSqlTableModel *data = m_project ? m_project->models().projectModel() : nullptr;
    // One entry is added per field even without a model, as an empty text, so the positions keep
    // matching projectDataFields.
    for (const QString &field : projectDataFields())
        m_heldProjectData << (data ? data->fieldData(0, field).toString() : QString());
}

bool WOXMasterDataDialog::hasPendingChanges() const
{
    if (!m_project)
        return false;
    if (m_project->records().companyListPending())
        return true;
    WOXSqlTableModel *data = m_project->models().projectModel();
    if (data && data->isDirty())
        return true;
    // The edits are compared as well because the mapper writes a text to the model when its edit
    // loses the focus; what is being typed right now is known to the edit alone. value(n) gives an
    // empty text if nothing has been held yet.
    const QList<QLineEdit *> edits{m_leProjectName, m_leProjectNumber, m_leHeaderLeft,  m_leHeaderCenter,
                                   m_leHeaderRight,  m_leFooterLeft,    m_leFooterCenter, m_leFooterRight};
    for (int n = 0; n < edits.size(); ++n)
        if (edits.at(n)->text() != m_heldProjectData.value(n))
            return true;
    return false;
}

void WOXMasterDataDialog::setCurrentTab(int tab)
{
    if (tab == 0) {
        m_tabWidget->setCurrentIndex(0);
        setWindowIcon(QIcon(QStringLiteral(":/WOXMainWindow/Resources/icon-projektdaten.ico")));
    } else {
        // Any number other than 0 and 1 opens the output format tab, which shares its icon with
        // the company list.
        m_tabWidget->setCurrentIndex(tab == 1 ? 1 : 2);
        setWindowIcon(QIcon(QStringLiteral(":/WOXMainWindow/Resources/icon-firmenliste.ico")));
    }
}

void WOXMasterDataDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_widenForHeaders || !m_companyModel)
        return;
    // Cleared before the measuring, so that showing the dialog again does not undo a size the user
    // has chosen since.
    m_widenForHeaders = false;
    // What the list's width rules share out (WOXTableView::applyWidthRules), against what the
    // headers and values need.
    int headers = 0;
    // Each visible column counts with the larger of its header and its widest value.
    for (int column = 0; column < m_companyModel->columnCount(); ++column)
        if (!m_tvCompanies->isColumnHidden(column))
            headers += qMax(m_tvCompanies->headerWidth(column), m_tvCompanies->valuesWidth(column));
    // The scroll bar is subtracted even while hidden, so that its later appearance takes no room
    // from the columns.
    const int available = m_tvCompanies->width() - m_tvCompanies->verticalScrollBar()->width()
                          - m_tvCompanies->verticalHeader()->sizeHint().width() - 5;
    if (headers > available)
        resize(qMin(width() + headers - available, availableScreenSize().width() * 9 / 10), height());
}

void WOXMasterDataDialog::submitAndAccept()
{
    // An editing-finished notice of the focused field comes first; a second click on OK waits.
    ovx::letWindowsDraw();
    // After a failed write the dialog stays open with its texts, and neither the format nor the
    // settings are stored.
    if (!actionSubmit())
        return;
    saveCompanyOutputFormat();
    storeDialogSettings();
    accept();
}


// The Cancel button, Escape and the close button all end here, the last one through
// QDialog::closeEvent. The restoring comes before the base call because that one hides the dialog
// and emits rejected, which starts actionRevert.
void WOXMasterDataDialog::reject()
{
    restoreOnCancel();
    QDialog::reject();
}

void WOXMasterDataDialog::restoreOnCancel()
{
    // The slots have put each choice straight into the shared format, so the saved one must be
    // loaded before it is shown. Showing it runs the slots again, but they write back the values
    // just loaded.
    loadCompanyOutputFormat();
    showCompanyOutputFormat();
    // The pending edits are dropped, and their marks with them; what was written meanwhile (an
    // import) stays marked.
    if (m_pendingEdits)
        m_pendingEdits->cancelled();
    storeDialogSettings();
}

void WOXMasterDataDialog::closeEvent(QCloseEvent *event)
{
    QSettings().setValue(GeometryKey, saveGeometry());
    // The close button ends the dialog like Cancel, so no edit stays pending in the models.
    QDialog::closeEvent(event);
}

void WOXMasterDataDialog::keyPressEvent(QKeyEvent *event)
{
    // The question appears only if the company model has unsaved edits; changed project texts
    // alone do not raise it. Any answer but Yes swallows the key and keeps the dialog open, while
    // Yes lets the base class reject. The Cancel button does not pass through here.
    if (event->matches(QKeySequence::Cancel) && m_companyModel && m_companyModel->isDirty()
        && ovx::question(this, tr("Änderungen verwerfen"), tr("Sollen die Änderungen verworfen werden?"))
               != ovx::BoxButton::Yes) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Called on OK and on Cancel alike: size and column widths are kept even when the edits are
// dropped.
void WOXMasterDataDialog::storeDialogSettings()
{
    QSettings().setValue(GeometryKey, saveGeometry());
    m_tvCompanies->saveColumnWidths();
}

// Writes the company list first and then the project data. A failure in the first does not stop
// the second; the result is true only if both succeeded, and also when there is no project to
// write to.
bool WOXMasterDataDialog::actionSubmit()
{
    if (!m_project)
        return true;
    bool written = true;
    QSqlError error;
    if (!m_project->records().submitCompanyList(&error)) {
        // A failed commit has been told already.
        if (error.isValid())
            reportSqlError(tr("Die Firmenliste konnte nicht gespeichert werden."), error);
        written = false;
    }
    WOXSqlTableModel *data = m_project->models().projectModel();
    if (!data)
        return written;
    const int row = data->rowOfId(ProjectRowId);
    // Skips equal texts, so a field the mapper has already written is not set twice.
    const auto setText = [data, row](const QString &field, const QString &text) {
        if (!isStoredText(data->fieldData(row, field), text))
            data->setFieldData(row, field, text);
    };
    const QString name = m_leProjectName->text();
    // Compared with the held text, not with the model: the mapper may already have put the new
    // name there when the edit lost the focus, and the change would then go unnoticed.
    const bool nameChanged = name != m_heldProjectData.value(0);
    if (nameChanged)
        data->setFieldData(row, ProjectDataModifiedField, 1);
    setText(projectDataFields().at(0), name);
    // A left header that still shows the former project name follows the new one; a header the
    // user wrote stays.
    if (nameChanged && m_leHeaderLeft->text() == m_heldProjectData.value(0))
        m_leHeaderLeft->setText(name);
    // The number is the position in projectDataFields and in the held texts. The loop must follow
    // the header adjustment above: if name and left header were both "Alt" and the name is now
    // "Neu", the header edit already reads "Neu" and is written as such.
    const QList<QPair<int, QLineEdit *>> others{{2, m_leHeaderLeft}, {3, m_leHeaderCenter}, {4, m_leHeaderRight},
                                                {5, m_leFooterLeft}, {6, m_leFooterCenter}, {7, m_leFooterRight},
                                                {1, m_leProjectNumber}};
    for (const auto &entry : others) {
        const QString text = entry.second->text();
        // The flag follows the first change of an unchanged project.
        if (!m_project->changes().isChanged() && text != m_heldProjectData.value(entry.first))
            data->setFieldData(row, ProjectDataModifiedField, 1);
        setText(projectDataFields().at(entry.first), text);
    }
    // A failure here does not take back the company list written above; it turns the result to
    // false, which keeps the dialog open after OK.
    if (!data->submitChanges(true)) {
        reportSqlError(tr("Die Projektdaten wurden nicht gespeichert."), data->lastError());
        written = false;
    }
    if (nameChanged) {
        if (WOXWindowHost *window = m_project->windowHost())
            window->updateProjectLabel();
    }
    return written;
}

// Reached through the rejected signal. Both models drop their unsubmitted rows, so that the next
// reader of these shared models does not meet edits the user has cancelled.
void WOXMasterDataDialog::actionRevert()
{
    if (!m_project)
        return;
    m_project->records().revertCompanyList();
    if (WOXSqlTableModel *data = m_project->models().projectModel())
        data->revertAll();
}

void WOXMasterDataDialog::remindOfProjectNameInHeader()
{
    // The texts must match exactly, so a header holding the name plus other words also brings the
    // reminder. It is advice only and changes nothing.
    if (m_leHeaderLeft->text() != m_leProjectName->text())
        ovx::information(this, tr("Projektname"),
                         tr("Bitte denken Sie daran, den Projektnamen in der Kopfzeile zu platzieren (empfohlen)!"));
}

void WOXMasterDataDialog::slotAddCompany()
{
    if (!m_project || !m_companyModel)
        return;
    const int row = m_project->records().appendCompany(QString());
    // A negative row means that no company was added, so there is nothing to select.
    if (row >= 0) {
        // The new row is counted in the source model, while the view shows the proxy's sorted
        // order; without the mapping another company could be selected.
        const QModelIndex index = m_sortProxy->mapFromSource(m_companyModel->index(row, 1));
        m_tvCompanies->setCurrentIndex(index);
    }
    m_project->showDataProtectionNotice();
    m_project->records().setCompanyListChanged();
    // A company the list holds pending is unsaved work until Cancel drops it.
    m_project->changes().markStepWork();
}

void WOXMasterDataDialog::slotImportCompanyData()
{
    // The imports write into the project and read the company list again: what the dialog holds
    // pending is written first, and only when the user agrees, since Cancel can no longer take it
    // back then (a removed company's defects lose it at once).
    ovx::letWindowsDraw();
    if (hasPendingChanges()) {
        // The order of the two tests matters: nothing is written before the user agrees. A refusal
        // or a failed write ends the import here, with the edits still in the dialog.
        if (!OvxPendingChanges::agreeToWrite(this, OvxPendingChanges::Use::Import) || !actionSubmit())
            return;
        // Without new held texts, the next hasPendingChanges would compare with the old ones and
        // report the texts just written as pending again.
        holdProjectData();
    }
    WOXCompanyImportSelectDialog chooser(m_project, this);
    ovx::execDialog(&chooser);
}

void WOXMasterDataDialog::slotScrollAfterSorting(int, Qt::SortOrder)
{
    // The selection moves with its rows during sorting, so these indexes already name the new
    // positions. One row is selected at most, and its first index is enough to find it.
    const QModelIndexList selected = m_tvCompanies->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    const QModelIndex first = selected.first();
    m_tvCompanies->setCurrentIndex(first);
    m_tvCompanies->selectRow(first.row());
    m_tvCompanies->scrollTo(first, QAbstractItemView::EnsureVisible);
}

bool WOXMasterDataDialog::eventFilter(QObject *obj, QEvent *event)
{
    // Events of other objects pass on untouched.
    if (obj != m_tvCompanies)
        return false;
    if (event->type() == QEvent::Enter) {
        // Entering the table resets the flag, which allows the help text once more for each visit
        // of the mouse.
        m_toolTipShown = false;
        return true;
    }
    if (event->type() == QEvent::ToolTip) {
        // If the help text is not shown this time, a tip still visible is hidden. The event counts
        // as handled either way, so the table does not show a tip of its own.
        if (!showHelpToolTipOnce(event, CompanyGridHelpText, m_toolTipShown)) {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return false;
}

// The :: is essential in this method and in saveCompanyOutputFormat: without it each would call
// itself without end instead of the free function.
void WOXMasterDataDialog::loadCompanyOutputFormat()
{
    ::loadCompanyOutputFormat();
}

void WOXMasterDataDialog::saveCompanyOutputFormat()
{
    ::saveCompanyOutputFormat();
}

void WOXMasterDataDialog::showCompanyOutputFormat()
{
    m_cbxField1->setCurrentIndex(companyOutputFormatFieldIdx1());
    m_cbxField2->setCurrentIndex(companyOutputFormatFieldIdx2());
    m_cbxField3->setCurrentIndex(companyOutputFormatFieldIdx3());
    m_chbxField2InBrackets->setChecked(companyOutputFormatField2InBracket());
    m_chbxField3InBrackets->setChecked(companyOutputFormatField3InBracket());
}

// Sample values in the order of the format boxes' items; the empty first one stands for "- leer
// -".
void WOXMasterDataDialog::fillCompanyOutputSamples()
{
    m_samples.clear();
    m_samples << QString() << QCoreApplication::translate("QObject", "Architekt")
              << QCoreApplication::translate("QObject", "Karl") << QCoreApplication::translate("QObject", "Mustermann")
              << QCoreApplication::translate("QObject", "Mustermann & Söhne")
              << QCoreApplication::translate("QObject", "Musterstraße. 99")
              << QCoreApplication::translate("QObject", "12345") << QCoreApplication::translate("QObject", "Musterstadt")
              << QCoreApplication::translate("QObject", "Tel. 0123-45678")
              << QCoreApplication::translate("QObject", "Fax 0123-456789")
              << QCoreApplication::translate("QObject", "Mobil 0178-7654321")
              << QCoreApplication::translate("QObject", "info@mustermann-soehne.example");
}

void WOXMasterDataDialog::updateCompanyOutputExample()
{
    if (m_samples.isEmpty())
        fillCompanyOutputSamples();
    // The display function receives the values but no format, so the slots below must store the
    // new choice before they call this.
    m_leExample->setText(companyDisplayTextOfValues(m_samples, QStringLiteral("  ")));
}

void WOXMasterDataDialog::slotUpdateCompanyOutputFormatFieldIdx1(int index)
{
    setCompanyOutputFormatFieldIdx1(index);
    updateCompanyOutputExample();
}

void WOXMasterDataDialog::slotUpdateCompanyOutputFormatFieldIdx2(int index)
{
    setCompanyOutputFormatFieldIdx2(index);
    updateCompanyOutputExample();
}

void WOXMasterDataDialog::slotUpdateCompanyOutputFormatFieldIdx3(int index)
{
    setCompanyOutputFormatFieldIdx3(index);
    updateCompanyOutputExample();
}

void WOXMasterDataDialog::slotUpdateCompanyOutputFormatField2InBrackets(int state)
{
    // Qt reports 0 for unchecked and 2 for checked, hence the test against 0.
    setCompanyOutputFormatField2InBracket(state != 0);
    updateCompanyOutputExample();
}

void WOXMasterDataDialog::slotUpdateCompanyOutputFormatField3InBrackets(int state)
{
    setCompanyOutputFormatField3InBracket(state != 0);
    updateCompanyOutputExample();
}

void WOXMasterDataDialog::restoreCompanyOutputFormatDefaults()
{
    // Setting the widgets runs the slots, which store the values and renew the example; the
    // defaults become permanent only with OK. Field 1 stays empty, field 2 is the company and
    // field 3 the type in brackets, so the sample uses "Mustermann & Söhne" and "Architekt".
    m_cbxField1->setCurrentIndex(0);
    m_cbxField2->setCurrentIndex(4);
    m_cbxField3->setCurrentIndex(1);
    m_chbxField2InBrackets->setChecked(false);
    m_chbxField3InBrackets->setChecked(true);
}

// Pairs each widget with the number of its help text. The format group box is looked up by object
// name because buildForm keeps no member for it, so the name must match the one set there.
void WOXMasterDataDialog::setHelpToolTips()
{
    ::setHelpToolTips({
        {m_leProjectName, 141},       {m_leProjectNumber, 142},      {m_leHeaderLeft, 143},
        {m_leHeaderCenter, 144},      {m_leHeaderRight, 145},        {m_leFooterLeft, 146},
        {m_leFooterCenter, 147},      {m_leFooterRight, 148},        {m_tvCompanies, 149},
        {findChild<QWidget *>(QStringLiteral("gbxCompaniesOutputFormat")), 150},
        {m_cbxField1, 151},           {m_cbxField2, 152},            {m_cbxField3, 153},
        {m_chbxField2InBrackets, 154}, {m_chbxField3InBrackets, 155}, {m_leExample, 156},
        {m_pbDefaults, 157},          {m_pbImport, 158},             {m_pbOk, 159},
        {m_pbCancel, 160}});
}
