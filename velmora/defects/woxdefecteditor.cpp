// The defect editor: its form, the values it opens with, the combo boxes of company and status,
// the photos, and what OK and Cancel keep. The plan assignment is in woxdefecteditor_plan.cpp.
#include "woxdefecteditor.h"

#include "windowport.h"
#include "dialogrunner.h"
#include "kavspellcheckercompletertextedit.h"
#include "ovxtextdocument.h"
#include "ovxwindowstaterestore.h"
#include "woxcompleter.h"
#include "woxdateedit.h"
#include "woxdefecthost.h"
#include "woxhelpers.h"
#include "woxproject.h"
#include "woxsqltablemodel.h"
#include "woxtextinputdialog.h"
#include "woxtooltips.h"
#include "woxwindowhost.h"

#include <optional>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDataWidgetMapper>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRegExpValidator>
#include <QSettings>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QToolTip>
#include <QVBoxLayout>

namespace {
// The constructor restores the window geometry from this key, and both slotAccepted() and
// slotRejected() store it there, so the size and place are kept whichever way the dialog ends.
const QString GeometryKey = QStringLiteral("DefectDialog/Geometry");
const QString NewStatusColor = QStringLiteral("#859FAF");

// The opening values that OK compares, in the order of the comparison.
const char *const DiaryFields[] = {"description",     "company_id",      "user_id",   "creation_date",
                                   "roomname",        "roombook_number", "image_cnt", "correction_date"};
// A difference in one of these fields counts as a change but leaves ostrel_data_modified alone,
// unlike one in DiaryFields. The two lists also decide which values fillComboBoxes() copies into
// m_opening, so a field added to the form must join one of them or noteChangedFields() will not
// notice an edit to it.
const char *const OtherFields[] = {"number",     "type",       "plan_info_id", "correction_instruction",
                                   "priority",   "deadline_1", "deadline_2",   "deadline_3",
                                   "status_id",  "reduction",  "plan_id"};
// These fields are compared as numbers, so NULL, an empty text and 0 count as the same value. A
// form field may hand back text where the row held a number or nothing, and that alone must not
// look like an edit.
const char *const IntegerFields[] = {"company_id", "image_cnt", "plan_info_id", "status_id", "reduction", "plan_id"};

bool isIntegerField(const QString &field)
{
    for (const char *name : IntegerFields)
        if (field == QLatin1String(name))
            return true;
    return false;
}

// A stored value as the comparison sees it: dates in ISO form, everything else as trimmed text.
QString comparable(const QVariant &value)
{
    // A date and a text holding the same day in ISO form compare equal, for example QDate(2020, 3,
    // 5) and "2020-03-05". An invalid date becomes a null string, which Qt treats as equal to an
    // empty one, so a cleared date matches a NULL column.
    if (value.type() == QVariant::Date)
        return value.toDate().isValid() ? value.toDate().toString(Qt::ISODate) : QString();
    // Blanks at either end do not count: "Flur " and "Flur" are the same value here.
    return value.toString().trimmed();
}

// The description field: it shows a plain description as plain text (so its line breaks stay)
// and rich text as such, and it writes its HTML only after the user changed the text; pasted
// or dropped text arrives as plain text.
class DescriptionEdit : public WOXSpellCheckerCompleterTextEdit
{
public:
    using WOXSpellCheckerCompleterTextEdit::WOXSpellCheckerCompleterTextEdit;

protected:
    // Data without a text form, such as a bare image, is refused here, so insertFromMimeData() can
    // rely on source->text().
    bool canInsertFromMimeData(const QMimeData *source) const override { return source->hasText(); }
    void insertFromMimeData(const QMimeData *source) override { insertPlainText(source->text()); }
};

// The mapper uses this one delegate for all its widgets; only the description gets its own
// treatment. The document's modified flag links the two halves: setEditorData() clears it after
// loading, and setModelData() writes only if it has been set since.
class MapperDelegate : public QStyledItemDelegate
{
public:
    MapperDelegate(QTextEdit *description, QObject *parent) : QStyledItemDelegate(parent), m_description(description) {}

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        if (editor != m_description) {
            QStyledItemDelegate::setEditorData(editor, index);
            return;
        }
        const QString stored = index.data(Qt::EditRole).toString();
        if (ovx::isStoredRichText(stored))
            m_description->setHtml(stored);
        else
            m_description->setPlainText(stored);
        // Loading must not count as typing. If the flag stayed set, opening a defect with a plain
        // description and pressing OK would replace the stored text with HTML.
        m_description->document()->setModified(false);
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        if (editor != m_description) {
            QStyledItemDelegate::setModelData(editor, model, index);
            return;
        }
        // An untouched description leaves the model as it is, so plain text in the row stays
        // plain. Once edited, it is stored as HTML, which is why every comparison of descriptions
        // goes through woxDescriptionPlainText().
        if (m_description->document()->isModified())
            model->setData(index, m_description->toHtml(), Qt::EditRole);
    }

    // Escape goes on to the dialog, which cancels; the base class would take it to revert the field.
    bool eventFilter(QObject *editor, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Cancel))
            return false;
        // The base class commits an editor when it loses the focus. With the mapper's AutoSubmit
        // policy, that is how a field's text reaches the row before OK is pressed.
        return QStyledItemDelegate::eventFilter(editor, event);
    }

private:
    // Not owned. It is also compared with the editor the mapper passes in, so it must be the same
    // widget that is mapped to the description column.
    QTextEdit *m_description;
};

QLabel *fieldLabel(const QString &text, const char *name, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    return label;
}

// Returning the pointer with its own type lets buildForm() create, name and assign a widget in one
// expression without a cast.
template <typename T> T *named(T *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}
} // namespace

// Used on the opening description as well as on the current one, so that the same words stored
// once as plain text and once as HTML compare equal.
QString woxDescriptionPlainText(const QString &stored)
{
    return ovx::shownText(stored);
}

// The project and the defect model must not be null, as both are used at once; the host may be
// null, and its uses here are guarded. The index serves only to open the form: later access finds
// the row through defectId. The steps build on each other: widgets first, then completers and
// mapping, then signals, and last the opening values and the combo boxes.
WOXDefectEditor::WOXDefectEditor(const QModelIndex &index, WOXProject *project, WOXDefectHost *host,
                                 WOXSqlTableModel *defectModel, WOXPlanGraphicsScene *previewScene, int defectId,
                                 QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_project(project)
    , m_host(host)
    , m_defectId(defectId)
    , m_previewScene(previewScene)
    , m_defectModel(defectModel)
    , m_planInfoModel(project->models().planInfoModel())
    , m_statusModel(project->models().statusModel())
    , m_companyModel(project->models().companyModel())
{
    buildForm();
    buttonBox->button(QDialogButtonBox::Ok)->setIcon(QIcon(QStringLiteral(":/WOXMainWindow/Resources/icon-allgemein-ok.png")));
    buttonBox->button(QDialogButtonBox::Cancel)
        ->setIcon(QIcon(QStringLiteral(":/WOXMainWindow/Resources/icon-allgemein-cancel.png")));
    pbPlanDialog->setText(tr("Planverwaltung"));
    // Must follow buildForm(), whose resize() to the default size would otherwise overwrite the
    // restored geometry.
    ovx::restoreStoredGeometry(this, GeometryKey);

    // Each of the two repetitions may also match nothing, so an empty field, "a" and "AB" are
    // accepted, while digits, umlauts and a third letter are refused. Lower case has to be allowed
    // because capitaliseUserId() converts it only after it was typed.
    leUserId->setValidator(new QRegExpValidator(QRegExp(QStringLiteral("([a-z]|[A-Z]|){2}")), leUserId));

    const QString table = defectModel->objectName();
    const int tableId = defectModel->tableKind();
    teDescription->setCompleter(new WOXCompleter(table, tableId, tr("Beschreibung"), 2, teDescription));
    if (WOXWindowHost *window = m_project->windowHost())
        window->connectSpellCheckField(teDescription);
    leType->createCompleter(table, tableId, tr("Typ"), 4);
    leUserId->createCompleter(table, tableId, tr("Autor"), 5);
    leRoomName->createCompleter(table, tableId, tr("Raumname"), 7);
    leRoomBookNo->createCompleter(table, tableId, tr("Raumbuch-Nr."), 8);
    leCorrectionInstruction->createCompleter(table, tableId, tr("Beseitigungsanweisung"), 11);
    lePriority->createCompleter(table, tableId, tr("Priorität"), 12);

    // A NULL count converts to 0 and so gets the caption for adding photos.
    // slotImageEditorButtonClicked() changes the caption again when the count changes.
    pbPhotoEditor->setText(defectModel->fieldData(index.row(), QStringLiteral("image_cnt")).toInt() < 1
                               ? tr("Fotos hinzufügen")
                               : tr("Fotos bearbeiten"));

    m_mapper = new QDataWidgetMapper(this);
    // The order matters: setModel() clears existing mappings, and addMapping() installs the
    // delegate that is current at that moment as the widget's event filter. A delegate set after
    // the mappings would miss the key and focus events of the fields.
    m_mapper->setModel(defectModel);
    m_mapper->setItemDelegate(new MapperDelegate(teDescription, this));
    // Fields write to the model as the user leaves them, not just on OK. The model can therefore
    // hold edits the user has not confirmed, and slotRejected() has to revert them.
    m_mapper->setSubmitPolicy(QDataWidgetMapper::AutoSubmit);
    const auto column = [defectModel](const char *field) { return defectModel->fieldIndex(QString::fromLatin1(field)); };
    m_mapper->addMapping(teDescription, column("description"));
    m_mapper->addMapping(leNumber, column("number"));
    m_mapper->addMapping(leType, column("type"));
    m_mapper->addMapping(leUserId, column("user_id"));
    m_mapper->addMapping(leRoomName, column("roomname"));
    m_mapper->addMapping(leRoomBookNo, column("roombook_number"));
    m_mapper->addMapping(lePhotos, column("image_cnt"));
    m_mapper->addMapping(leCorrectionInstruction, column("correction_instruction"));
    m_mapper->addMapping(lePriority, column("priority"));
    m_mapper->addMapping(cbReduction, column("reduction"));
    // The date fields exchange dates, shown in the system's short format.
    m_mapper->addMapping(deCreationDate, column("creation_date"), "date");
    // The captions run one step apart from the column names: "Frist" stands over correction_date,
    // "1. Nachfrist" over deadline_1 and "2. Nachfrist" over deadline_2. The label object names
    // are shifted too, lblDeadline1 being the label above deCorrectionDate.
    m_mapper->addMapping(deCorrectionDate, column("correction_date"), "date");
    m_mapper->addMapping(deDeadline1, column("deadline_1"), "date");
    m_mapper->addMapping(deDeadline2, column("deadline_2"), "date");
    // This loads the row into the mapped widgets, so it comes after the last addMapping(). The
    // company, status and plan boxes are not mapped; their slots write to the row instead.
    m_mapper->setCurrentModelIndex(index);

    connect(buttonBox, &QDialogButtonBox::accepted, this, &WOXDefectEditor::slotAccepted);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Connected to the dialog's own signal rather than to the button, so Escape and the title
    // bar's close button undo the edits in the same way as Cancel.
    connect(this, &QDialog::rejected, this, &WOXDefectEditor::slotRejected);
    connect(pbPhotoEditor, &QPushButton::clicked, this, &WOXDefectEditor::slotImageEditorButtonClicked);
    connect(pbPlanDialog, &QPushButton::clicked, this, &WOXDefectEditor::slotPlanDialogButtonClicked);
    connect(pbPlanEditor, &QPushButton::clicked, this, &WOXDefectEditor::slotPlanEditorButtonClicked);
    // activated() is emitted for a choice by the user, not when code changes the index.
    // fillComboBoxes() and selectData() can thus set the boxes without writing to the row or
    // opening the dialog behind "Neu...".
    connect(cbxStatus, QOverload<int>::of(&QComboBox::activated), this, &WOXDefectEditor::slotSelectedStatusChanged);
    connect(cbxCompany, QOverload<int>::of(&QComboBox::activated), this, &WOXDefectEditor::slotSelectedCompanyChanged);
    connect(cbxPlan, QOverload<int>::of(&QComboBox::activated), this, &WOXDefectEditor::slotSelectedPlanChanged);
    connect(leType, &QLineEdit::editingFinished, this, &WOXDefectEditor::slotTypeEditingFinished);
    connect(leRoomName, &QLineEdit::editingFinished, this, &WOXDefectEditor::slotRoomNameEditingFinished);
    connect(leRoomBookNo, &QLineEdit::editingFinished, this, &WOXDefectEditor::slotRoomBookNoEditingFinished);
    connect(lePriority, &QLineEdit::editingFinished, this, &WOXDefectEditor::slotPriorityEditingFinished);

    // It reads the check box, so the mapper must have loaded it already. It also runs before
    // fillComboBoxes() records the opening values: a reduction cleared here is part of those
    // values and does not count as the user's change.
    updateReductionOption();
    pbPlanEditor->setEnabled(false);
    setupToolTips();
    fillComboBoxes();
}

WOXDefectEditor::~WOXDefectEditor()
{
    // The fields go after the editor's own members; one that loses the focus as it goes must
    // not reach the editor or the row then.
    detachFields();
    // The action was created without a parent, and adding it to lePhotos does not pass on
    // ownership, so the editor has to delete it.
    delete m_photoAction;
}

// After this, leaving a field neither runs a trim slot nor commits to the row. It runs from done()
// and again from the destructor, which covers an editor destroyed without being closed; the second
// run finds nothing left to disconnect or unmap.
void WOXDefectEditor::detachFields()
{
    for (QLineEdit *field : {static_cast<QLineEdit *>(leType), static_cast<QLineEdit *>(leRoomName),
                             static_cast<QLineEdit *>(leRoomBookNo), static_cast<QLineEdit *>(lePriority)})
        disconnect(field, &QLineEdit::editingFinished, this, nullptr);
    if (m_mapper)
        m_mapper->clearMapping();
}

// Both accept() and reject() pass through here. QDialog::done() hides the window, which takes the
// focus from the current field, and only then emits rejected(). Were the mapper still attached,
// that loss of focus could commit text at a moment when nothing is meant to reach the row.
void WOXDefectEditor::done(int result)
{
    // OK has submitted what the fields hold; Cancel reverts the row after this.
    detachFields();
    QDialog::done(result);
}

// Creates and arranges the widgets but loads no values; the mapper and fillComboBoxes() do that
// later. The members set here are used by the rest of the constructor, so nothing that touches a
// field may run earlier.
void WOXDefectEditor::buildForm()
{
    setObjectName(QStringLiteral("WOXDefectEditorClass"));
    setWindowTitle(tr("Mangel bearbeiten"));
    setWindowIcon(QIcon(QStringLiteral(":/WOXMainWindow/Resources/icon-defect-editor.ico")));
    resize(535, 637);
    setSizeGripEnabled(false);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(6);

    auto *collection = named(new QGroupBox(tr("Erfassung"), this), "gbCollection");
    auto *collectionLayout = new QVBoxLayout(collection);
    teDescription = named(new DescriptionEdit(collection), "teDescription");
    teDescription->setMinimumHeight(45);
    // This restricts what the user can put in; stored rich text is still shown as such, because
    // the delegate loads it with setHtml().
    teDescription->setAcceptRichText(false);
    cbxCompany = named(new QComboBox(collection), "cbxCompany");
    cbxCompany->setFixedHeight(20);
    leType = named(new WOXCompleterLineEdit(collection), "leType");
    leType->setFixedHeight(20);
    leUserId = named(new WOXCompleterLineEdit(collection), "leUserId");
    pbUserIdInfo = named(new QPushButton(collection), "pbUserIdInfo");
    pbUserIdInfo->setFlat(true);
    pbUserIdInfo->setFixedSize(16, 16);
    pbUserIdInfo->setIcon(QIcon(QStringLiteral(":/WOXMainWindow/Resources/icon-info.ico")));
    connect(pbUserIdInfo, &QPushButton::clicked, this, &WOXDefectEditor::showUserIdHelp);
    connect(leUserId, &QLineEdit::textEdited, this, &WOXDefectEditor::capitaliseUserId);
    deCreationDate = named(new WOXDateEdit(collection), "deCreationDate");
    collectionLayout->addWidget(fieldLabel(tr("Beschreibung"), "lblDescription", collection));
    collectionLayout->addWidget(teDescription);
    // Company and type, author and date: each pair in a row, labels beside their fields, so that
    // the form fits a screen 768 pixels high.
    auto *collectionGrid = new QGridLayout;
    collectionGrid->addWidget(fieldLabel(tr("Firma"), "lblCompany", collection), 0, 0);
    collectionGrid->addWidget(cbxCompany, 0, 1);
    collectionGrid->addWidget(fieldLabel(tr("Typ"), "lblType", collection), 0, 2);
    collectionGrid->addWidget(leType, 0, 3);
    collectionGrid->addWidget(fieldLabel(tr("Erfasst von"), "lblUserId", collection), 1, 0);
    auto *authorRow = new QHBoxLayout;
    authorRow->addWidget(leUserId);
    authorRow->addWidget(pbUserIdInfo);
    collectionGrid->addLayout(authorRow, 1, 1);
    collectionGrid->addWidget(fieldLabel(tr("am"), "lblCreationDate", collection), 1, 2);
    auto *dateRow = new QHBoxLayout;
    dateRow->addWidget(deCreationDate);
    dateRow->addStretch();
    collectionGrid->addLayout(dateRow, 1, 3);
    collectionGrid->setColumnStretch(1, 3);
    collectionGrid->setColumnStretch(3, 2);
    collectionLayout->addLayout(collectionGrid);
    layout->addWidget(collection);
    layout->addSpacing(4);

    auto *localization = named(new QGroupBox(tr("Lokalisierung"), this), "gbLocalization");
    auto *localGrid = new QGridLayout(localization);
    leNumber = named(new QLineEdit(localization), "leNumber");
    leNumber->setEnabled(false);
    leNumber->setMaximumWidth(60);
    leRoomName = named(new WOXCompleterLineEdit(localization), "leRoomName");
    leRoomBookNo = named(new WOXCompleterLineEdit(localization), "leRoomBookNo");
    cbxPlan = named(new QComboBox(localization), "cbxPlan");
    // This caption does not last: the constructor replaces it with "Planverwaltung" once the form
    // is built.
    pbPlanDialog = named(new QPushButton(tr("Plan austauschen"), localization), "pbPlanDialog");
    // The buttons keep their whole captions (the system's fonts may be wider than the form's).
    pbPlanEditor = named(new QPushButton(tr("Marker bearbeiten"), localization), "pbPlanEditor");
    // Disabled, yet mapped to image_cnt. The number changes through
    // slotImageEditorButtonClicked(), which writes to the row, and the mapper then refreshes the
    // field.
    lePhotos = named(new QLineEdit(localization), "lePhotos");
    lePhotos->setEnabled(false);
    lePhotos->setMaximumWidth(60);
    pbPhotoEditor = named(new QPushButton(localization), "pbPhotoEditor");
    localGrid->addWidget(fieldLabel(tr("Nummer"), "lblNumber", localization), 0, 0);
    localGrid->addWidget(fieldLabel(tr("Raumname"), "lblRoomName", localization), 0, 1);
    localGrid->addWidget(fieldLabel(tr("Raumbuch-Nr."), "lblRoomBookNo", localization), 0, 2);
    localGrid->addWidget(leNumber, 1, 0);
    localGrid->addWidget(leRoomName, 1, 1);
    localGrid->addWidget(leRoomBookNo, 1, 2, 1, 2);
    localGrid->addWidget(fieldLabel(tr("Plan"), "lblPlanName", localization), 2, 0);
    localGrid->addWidget(cbxPlan, 3, 0, 1, 3);
    localGrid->addWidget(pbPlanDialog, 3, 3);
    localGrid->addWidget(pbPlanEditor, 3, 4);
    localGrid->addWidget(fieldLabel(tr("Fotos"), "lblPhotos", localization), 4, 0);
    localGrid->addWidget(lePhotos, 5, 0);
    localGrid->addWidget(pbPhotoEditor, 5, 1, Qt::AlignLeft);
    layout->addWidget(localization);
    layout->addSpacing(4);

    auto *management = named(new QGroupBox(tr("Management"), this), "gbManagement");
    auto *managementLayout = new QVBoxLayout(management);
    leCorrectionInstruction = named(new WOXCompleterLineEdit(management), "leCorrectionInstruction");
    lePriority = named(new WOXCompleterLineEdit(management), "lePriority");
    lePriority->setMinimumWidth(205);
    cbxStatus = named(new QComboBox(management), "cbxStatus");
    cbxStatus->setEditable(false);
    cbxStatus->setMinimumWidth(205);
    cbxStatus->setFixedHeight(20);
    cbReduction = named(new QCheckBox(tr("Minderung"), management), "cbReduction");
    deCorrectionDate = named(new WOXDateEdit(management), "deCorrectionDate");
    deDeadline1 = named(new WOXDateEdit(management), "deDeadline1");
    deDeadline2 = named(new WOXDateEdit(management), "deDeadline2");
    for (WOXDateEdit *date : {deCorrectionDate, deDeadline1, deDeadline2})
        date->setFixedWidth(date->sizeHint().width());
    managementLayout->addWidget(fieldLabel(tr("Beseitigungsanweisung"), "lblCorrectionInstruction", management));
    managementLayout->addWidget(leCorrectionInstruction);
    auto *managementGrid = new QGridLayout;
    managementGrid->addWidget(fieldLabel(tr("Priorität"), "lblPriority", management), 0, 0);
    managementGrid->addWidget(fieldLabel(tr("Status"), "lblStatus", management), 0, 1);
    managementGrid->addWidget(lePriority, 1, 0);
    managementGrid->addWidget(cbxStatus, 1, 1);
    managementGrid->addWidget(cbReduction, 1, 2);
    managementGrid->addWidget(fieldLabel(tr("Frist"), "lblDeadline1", management), 2, 0);
    managementGrid->addWidget(fieldLabel(tr("1. Nachfrist"), "lblDeadline2", management), 2, 1);
    managementGrid->addWidget(fieldLabel(tr("2. Nachfrist"), "lblDeadline3", management), 2, 2);
    managementGrid->addWidget(deCorrectionDate, 3, 0);
    managementGrid->addWidget(deDeadline1, 3, 1);
    managementGrid->addWidget(deDeadline2, 3, 2);
    managementLayout->addLayout(managementGrid);
    layout->addWidget(management);
    layout->addSpacing(4);

    buttonBox = named(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this),
                      "buttonBox");
    buttonBox->setMaximumHeight(23);
    layout->addWidget(buttonBox);
}

// Each widget is paired with the number of its help text. When help tips are off, an empty text is
// set, which in Qt means no tip, so a repeated call also removes tips shown before.
void WOXDefectEditor::setupToolTips()
{
    const bool on = helpToolTipsActive();
    const QList<QPair<QWidget *, int>> tips{
        {teDescription, 44}, {cbxCompany, 45},     {leType, 46},        {leUserId, 47},
        {deCreationDate, 48}, {leNumber, 49},      {leRoomName, 50},    {leRoomBookNo, 51},
        {cbxPlan, 52},       {pbPlanDialog, 53},   {pbPlanEditor, 54},  {lePhotos, 55},
        {pbPhotoEditor, 56}, {leCorrectionInstruction, 57}, {lePriority, 58}, {cbxStatus, 59},
        {cbReduction, 60},   {deCorrectionDate, 61}, {deDeadline1, 62}, {deDeadline2, 63},
        {buttonBox->button(QDialogButtonBox::Ok), 64}, {buttonBox->button(QDialogButtonBox::Cancel), 65}};
    for (const auto &tip : tips)
        tip.first->setToolTip(on ? WOXTooltips::instance()->text(tip.second) : QString());
}

// Looked up by id on each use instead of being stored, because a row number stops being right as
// soon as rows are added, removed or reordered, while the id stays with the defect.
int WOXDefectEditor::defectRow()
{
    return m_defectModel->rowOfId(m_defectId);
}

QVariant WOXDefectEditor::defectValue(const QString &field)
{
    return m_defectModel->fieldData(defectRow(), field, Qt::EditRole);
}

// Changes the model only. The value becomes lasting with submitChanges() in slotAccepted() and is
// dropped by revertAll() in slotRejected().
void WOXDefectEditor::setDefectValue(const QString &field, const QVariant &value)
{
    m_defectModel->setFieldData(defectRow(), field, value, Qt::EditRole);
}

// Records the state that OK and Cancel compare against, then fills the boxes. It is meant to run
// once, before the user can edit: a second call would take edited values as the opening ones,
// append the company and status entries again and lose the first photo action.
void WOXDefectEditor::fillComboBoxes()
{
    const int row = defectRow();
    const auto open = [this, row](const char *name) {
        const QString field = QString::fromLatin1(name);
        m_opening.insert(field, m_defectModel->fieldData(row, field, Qt::EditRole));
    };
    for (const char *name : DiaryFields)
        open(name);
    for (const char *name : OtherFields)
        open(name);
    // The raw description is replaced by its plain text, since noteChangedFields() compares
    // wording and not markup.
    m_opening.insert(QStringLiteral("description"),
                     woxDescriptionPlainText(m_opening.value(QStringLiteral("description")).toString()));
    m_openingOstrelDataModified = m_defectModel->fieldData(row, QStringLiteral("ostrel_data_modified")).toInt();
    // Taken now because the edits may alter what the label is made from. slotAccepted() passes
    // this earlier label to followDefaultMarkerTexts().
    m_formerLabels = QStringList{m_project->records().defaultMarkerLabelOfDefect(m_defectId)};
    // NULL converts to 0, so an id below 1 stands for a defect without a plan throughout the
    // editor.
    m_currentPlanInfoId = m_opening.value(QStringLiteral("plan_info_id")).toInt();
    m_currentPlanId = m_opening.value(QStringLiteral("plan_id")).toInt();
    m_newMarker = m_currentPlanInfoId < 1;

    m_photoAction = new QAction(QIcon(QStringLiteral(":/WOXMainWindow/Resources/icon-camera.png")), QString(), nullptr);
    lePhotos->addAction(m_photoAction, QLineEdit::TrailingPosition);

    fillStatusComboBox();
    selectData(cbxStatus, m_opening.value(QStringLiteral("status_id")).toInt());
    fillCompanyComboBox();
    selectData(cbxCompany, m_opening.value(QStringLiteral("company_id")).toInt());
    fillPlanComboBox();
    selectData(cbxPlan, m_currentPlanInfoId);

    for (WOXDateEdit *date : {deCorrectionDate, deDeadline1, deDeadline2})
        date->popupPlacement = 2;
    updatePlanEditorButton();
}

// If no entry carries the value, findData() returns -1 and the box ends up with nothing selected.
// That is what a defect without a company or with an id missing from the list shows.
void WOXDefectEditor::selectData(QComboBox *box, const QVariant &data)
{
    box->setCurrentIndex(box->findData(data, Qt::UserRole, Qt::MatchExactly));
}

namespace {
// The leading "Neu..." entry (data -1 or -2) and a separator; disabled when the dialog that
// creates the record is not available.
void addNewEntry(QComboBox *box, int data, bool available)
{
    // The new entry is the last one at this point, which the count() - 1 below relies on; the
    // callers therefore add the separator afterwards. Disabling works through QStandardItemModel,
    // the model a QComboBox has by default.
    box->addItem(QIcon(QStringLiteral(":/WOXMainWindow/Resources/tableview-plus.png")),
                 QCoreApplication::translate("WOXDefectEditor", "Neu..."), data);
    if (!available) {
        if (auto *model = qobject_cast<QStandardItemModel *>(box->model()))
            model->item(box->count() - 1)->setEnabled(false);
    }
}
} // namespace

// "Neu..." must remain at index 0, because slotSelectedCompanyChanged() recognises it by position.
// The separator takes index 1 and the companies start at 2. A company whose display text is empty
// is left out.
void WOXDefectEditor::fillCompanyComboBox()
{
    addNewEntry(cbxCompany, -1, m_host != nullptr);
    cbxCompany->insertSeparator(cbxCompany->count());
    if (!m_companyModel)
        return;
    fetchAllRows(m_companyModel);
    for (int row = 0; row < m_companyModel->rowCount(); ++row) {
        const QString text = companyDisplayText(m_companyModel, row, QStringLiteral(" "));
        if (!text.isEmpty())
            cbxCompany->addItem(text, m_companyModel->fieldData(row, QStringLiteral("id")).toInt());
    }
}

// Here "Neu..." is enabled even without a host, since the editor runs the dialog for a new status
// itself. As in the company box, its slot expects it at index 0.
void WOXDefectEditor::fillStatusComboBox()
{
    addNewEntry(cbxStatus, -1, true);
    cbxStatus->insertSeparator(cbxStatus->count());
    if (!m_statusModel)
        return;
    fetchAllRows(m_statusModel);
    for (int row = 0; row < m_statusModel->rowCount(); ++row)
        cbxStatus->addItem(m_statusModel->fieldData(row, QStringLiteral("status")).toString(),
                           m_statusModel->fieldData(row, QStringLiteral("id")).toInt());
}

// Clears the box first, so it can be refilled after the plan changed. The entry for removing the
// plan exists only while one is assigned, which moves the others: with plan 7 the order is -3, -2,
// separator, plans; without a plan it is -2, separator, plans. Entries have to be told apart by
// their data, not by their index.
void WOXDefectEditor::fillPlanComboBox()
{
    cbxPlan->clear();
    if (m_currentPlanInfoId > 0)
        cbxPlan->addItem(QIcon(QStringLiteral(":/WOXMainWindow/Resources/tableview-minus.png")),
                         tr("Planzuordnung aufheben"), -3);
    addNewEntry(cbxPlan, -2, m_host != nullptr);
    cbxPlan->insertSeparator(cbxPlan->count());
    if (!m_planInfoModel)
        return;
    fetchAllRows(m_planInfoModel);
    for (int row = 0; row < m_planInfoModel->rowCount(); ++row) {
        const int id = m_planInfoModel->fieldData(row, QStringLiteral("id")).toInt();
        const QString text = planDisplayText(m_planInfoModel, id, QStringLiteral("/"));
        if (!text.isEmpty())
            cbxPlan->addItem(text, id);
    }
}

// The status in the row decides whether a reduction may be set, so the row must already hold a new
// status when this is called. Without a status model the option stays 0 and the check box is
// disabled.
void WOXDefectEditor::updateReductionOption()
{
    int option = 0;
    if (m_statusModel) {
        const int statusRow = m_statusModel->rowOfId(defectValue(QStringLiteral("status_id")).toInt());
        option = m_statusModel->fieldData(statusRow, QStringLiteral("reduction_option")).toInt();
    }
    cbReduction->setEnabled(option != 0);
    if (option == 0 && cbReduction->isChecked()) {
        // Both steps are needed: setChecked() from code does not make the mapper commit, so the
        // row would keep the reduction if it were not written as well.
        cbReduction->setChecked(false);
        setDefectValue(QStringLiteral("reduction"), false);
    }
}

// Connected to textEdited(), which setText() does not emit, so replacing the text here does not
// call this slot again.
void WOXDefectEditor::capitaliseUserId(const QString &str)
{
    leUserId->setText(str.toUpper());
}

void WOXDefectEditor::showUserIdHelp()
{
    // The same text as the tooltip of leUserId, but shown on a click even when help tips are
    // switched off.
    QToolTip::showText(pbUserIdInfo->mapToGlobal(QPoint(0, 0)), WOXTooltips::instance()->text(47));
}

// Works on the row, not on the widget: when a field loses the focus, the delegate commits it
// before QLineEdit emits editingFinished(). With the opening value "Flur", an entry of "Flur 2 "
// is stored as "Flur 2". A value that came with blanks and was not changed is left alone, so
// merely passing through a field does not alter the row.
void WOXDefectEditor::trimField(const QString &field, const QString &openingValue)
{
    const QString text = defectValue(field).toString();
    if (text != openingValue && text != text.trimmed())
        setDefectValue(field, text.trimmed());
}

void WOXDefectEditor::slotTypeEditingFinished()
{
    trimField(QStringLiteral("type"), m_opening.value(QStringLiteral("type")).toString());
}

void WOXDefectEditor::slotRoomNameEditingFinished()
{
    trimField(QStringLiteral("roomname"), m_opening.value(QStringLiteral("roomname")).toString());
}

void WOXDefectEditor::slotRoomBookNoEditingFinished()
{
    trimField(QStringLiteral("roombook_number"), m_opening.value(QStringLiteral("roombook_number")).toString());
}

void WOXDefectEditor::slotPriorityEditingFinished()
{
    trimField(QStringLiteral("priority"), m_opening.value(QStringLiteral("priority")).toString());
}

// An ordinary entry just writes its id to the row. "Neu..." at index 0 starts from the present
// company and replaces it only if a new record was really created, so its own data value of -1
// never reaches the defect.
void WOXDefectEditor::slotSelectedCompanyChanged(int index)
{
    int companyId = cbxCompany->itemData(index).toInt();
    if (index == 0) {
        const int previous = defectValue(QStringLiteral("company_id")).toInt();
        companyId = previous;
        WOXNewCompany entered;
        WOXDefectHost *host = m_host;
        // The row stays -1 if there is no host, the dialog is cancelled or there is no company
        // model. The box then returns to the previous company and the same id is written back,
        // which changes nothing.
        const int row = host && host->runCompanyDialog(this, &entered) && m_companyModel ? m_project->records().appendCompany(QStringLiteral(""))
                                                                            : -1;
        if (row >= 0) {
            // The text columns of a company are NOT NULL.
            const auto text = [](const QString &value) { return value.isNull() ? QStringLiteral("") : value; };
            m_companyModel->setFieldData(row, QStringLiteral("lastname"), text(entered.lastname));
            m_companyModel->setFieldData(row, QStringLiteral("firstname"), text(entered.firstname));
            m_companyModel->setFieldData(row, QStringLiteral("company"), text(entered.company));
            m_companyModel->setFieldData(row, QStringLiteral("type"), text(entered.type));
            m_companyModel->setFieldData(row, QStringLiteral("modified"), 1);
            // The id is read before submitting, while the row number is still the one
            // appendCompany() returned. The company is submitted at once, on its own: cancelling
            // the defect editor afterwards does not take it back.
            const int newId = m_companyModel->fieldData(row, QStringLiteral("id")).toInt();
            m_companyModel->submitChanges(true);
            cbxCompany->addItem(companyDisplayTextOfRow(entered.company, entered.lastname, entered.type,
                                                        QStringLiteral(" ")),
                                newId);
            cbxCompany->setCurrentIndex(cbxCompany->count() - 1);
            companyId = newId;
        } else {
            selectData(cbxCompany, previous);
        }
    }
    setDefectValue(QStringLiteral("company_id"), companyId);
}

// Follows the same pattern as the company slot, with the previous status as the fallback if the
// input dialog is cancelled or no record is created. A new status is likewise submitted
// immediately and outlives a later Cancel.
void WOXDefectEditor::slotSelectedStatusChanged(int index)
{
    int statusId = cbxStatus->itemData(index).toInt();
    if (index == 0) {
        const int previous = defectValue(QStringLiteral("status_id")).toInt();
        statusId = previous;
        WOXTextInputDialog dialog(this);
        dialog.setup(tr("Neuen Status anlegen"), QIcon(QStringLiteral(":/WOXMainWindow/Resources/icon-status-editor.ico")),
                     tr("Sie können hier einen neuen Status für dieses Projekt anlegen"), tr("Status:"), QString(), 100,
                     100, QRegExp());
        const int row = ovx::execDialog(&dialog) == QDialog::Accepted
                            ? m_project->records().appendStatus(dialog.text(), NewStatusColor, 2, 1)
                            : -1;
        if (row >= 0) {
            const int newId = m_statusModel->fieldData(row, QStringLiteral("id")).toInt();
            cbxStatus->addItem(dialog.text(), newId);
            cbxStatus->setCurrentIndex(cbxStatus->count() - 1);
            m_statusModel->submitChanges(true);
            statusId = newId;
        } else {
            selectData(cbxStatus, previous);
        }
    }
    // The row has to hold the new status before the next two steps: the host is given only the
    // defect id, and updateReductionOption() reads status_id from the row. Choosing a status whose
    // reduction_option is 0 also clears a ticked reduction.
    setDefectValue(QStringLiteral("status_id"), statusId);
    if (WOXDefectHost *host = m_host)
        host->updatePreviewMarkerColors(m_defectId);
    updateReductionOption();
}

void WOXDefectEditor::slotImageEditorButtonClicked()
{
    WOXDefectHost *host = m_host;
    if (!host)
        return;
    const int oldCount = defectValue(QStringLiteral("image_cnt")).toInt();
    const int newCount = host->runPhotoList(m_project, m_defectId, this);
    // Taken from the project again after the photo list has run, so that the following writes go
    // to the model the project holds now.
    m_defectModel = m_project->models().defectModel();
    if (newCount == oldCount || newCount < 0)
        return;
    // Remembered besides being written to the row, because Cancel reverts the row but not the
    // photos. If the count went from 2 to 5, slotRejected() first gets 2 back through the revert
    // and then writes 5 again.
    m_newPhotoCount = newCount;
    m_photoCountChanged = true;
    setDefectValue(QStringLiteral("image_cnt"), newCount);
    pbPhotoEditor->setText(newCount > 0 ? tr("Fotos bearbeiten") : tr("Fotos hinzufügen"));
}

// Stops at the first difference, so the order of the lists matters: DiaryFields come first because
// a change there must also set ostrel_data_modified. If both the description and the priority
// changed, the flag is set; if only the priority changed, the result is true and the flag stays as
// it was.
bool WOXDefectEditor::noteChangedFields()
{
    const int row = defectRow();
    const auto differs = [this, row](const QString &field) {
        const QVariant now = m_defectModel->fieldData(row, field, Qt::EditRole);
        const QVariant then = m_opening.value(field);
        if (field == QLatin1String("description"))
            return woxDescriptionPlainText(now.toString()).trimmed() != then.toString().trimmed();
        if (isIntegerField(field))
            return now.toInt() != then.toInt();
        return comparable(now) != comparable(then);
    };
    for (const char *name : DiaryFields) {
        if (differs(QString::fromLatin1(name))) {
            // A flag that was already set when the editor opened is not written again.
            if (m_openingOstrelDataModified == 0)
                m_defectModel->setFieldData(row, QStringLiteral("ostrel_data_modified"), 1);
            return true;
        }
    }
    for (const char *name : OtherFields)
        if (differs(QString::fromLatin1(name)))
            return true;
    return false;
}

// The order is fixed: the fields go into the row, the row is compared with the opening values, and
// only then is it submitted. noteChangedFields() may itself write ostrel_data_modified, which has
// to be part of the same submit.
void WOXDefectEditor::slotAccepted()
{
    // What the fields hold now reaches the row, also when a commit of the last field is queued.
    m_mapper->submit();
    const bool changed = noteChangedFields();
    const bool textsFollowed = m_project->records().followDefaultMarkerTexts(m_defectId, m_formerLabels) > 0;
    {
        // A row that differs only in how its texts are stored (a description as rich text,
        // blanks the fields trim) holds no work of the user's: written, it changes nothing.
        std::optional<OvxChangesKept> kept;
        // The optional creates the guard only when nothing differs, and the enclosing block ends
        // right after the submit. The guard thus spans the defect row alone and not the plan,
        // marker and text models submitted below.
        if (!changed)
            kept.emplace(m_project->changes());
        m_defectModel->submitChanges(true);
    }
    if (m_planInfoModel)
        m_planInfoModel->submitChanges(true);
    if (WOXSqlTableModel *markers = m_project->models().markerModel())
        markers->submitChanges(true);
    if (WOXSqlTableModel *texts = m_project->models().markerTextModel())
        texts->submitChanges(true);
    if (textsFollowed)
        showPreviewOfRow();
    QSettings().setValue(GeometryKey, saveGeometry());
    // Comes last because it leads to done(), which unmaps the fields and closes the dialog.
    accept();
}

// Runs after done() has detached the fields, so the reverted values cannot be overwritten by what
// the widgets still show. All pending edits are dropped first, and what must outlast a Cancel is
// written afterwards; the other way round, revertAll() would discard it.
void WOXDefectEditor::slotRejected()
{
    m_defectModel->revertAll();
    if (m_planInfoModel)
        m_planInfoModel->revertAll();
    if (WOXSqlTableModel *markers = m_project->models().markerModel())
        markers->revertAll();
    if (WOXSqlTableModel *texts = m_project->models().markerTextModel())
        texts->revertAll();
    if (m_photoCountChanged && m_newPhotoCount >= 0) {
        setDefectValue(QStringLiteral("image_cnt"), m_newPhotoCount);
        m_defectModel->submitChanges(true);
    }
    // The plan a plan editor confirmed stays with its written markers; the opening plan needs
    // no write.
    if (m_planConfirmed && m_confirmedPlanInfoId != m_opening.value(QStringLiteral("plan_info_id")).toInt()) {
        setDefectValue(QStringLiteral("plan_info_id"), m_confirmedPlanInfoId);
        setDefectValue(QStringLiteral("plan_id"), m_confirmedPlanId);
        m_defectModel->submitChanges(true);
    }
    // Done on every Cancel, since a status chosen meanwhile has already recoloured the preview
    // markers. It follows the writes above so that the preview shows the row in its final state.
    showPreviewOfRow();
    QSettings().setValue(GeometryKey, saveGeometry());
}
