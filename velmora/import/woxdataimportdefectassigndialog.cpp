/*
 * Shows one diary defect above the project defects it may belong to and keeps the user's decision
 * in m_assignedDefectId. The constructor fills m_shownIds, m_radios, m_descriptions and m_details
 * together, so one index means the same defect in all four. The two slots and eventFilter() rely
 * on that to get from a widget to a defect id. Both slots set the decision just before accept(),
 * so a dialog closed in another way still reports -1.
 */
#include "woxdataimportdefectassigndialog.h"

#include "windowport.h"
#include "ovxdates.h"
#include "ovxwidgethelpers.h"
#include "woxhelpers.h"
#include "woximportproject.h"
#include "woxproject.h"
#include "woxsqltablemodel.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>

namespace {
const QString DialogIcon = QStringLiteral(":/WOXMainWindow/Resources/icon-datenimport-initial-import.ico");

QString plainText(const QString &stored)
{
    return WOXImportProject::plainDescription(stored);
}

// Trimming only decides whether the text counts as empty; the text itself is returned untouched.
// With trim, "  " becomes "-" while " A " stays " A "; without trim, "  " stays as it is.
QString orDash(const QString &text, bool trim)
{
    return (trim ? text.trimmed() : text).isEmpty() ? QStringLiteral("-") : text;
}

// A stored value as the table holds it: a date column's ISO text stays as it is.
QString storedText(WOXSqlTableModel *model, int row, const QString &field)
{
    // Naming the base class in the call bypasses an override of data() in the project's own model
    // class, so the value arrives without that class's formatting. NULL becomes an empty string,
    // which the callers turn into a dash or read as "no id".
    const QVariant value = model->QSqlTableModel::data(model->index(row, model->fieldIndex(field)), Qt::EditRole);
    return value.isNull() ? QString() : value.toString();
}
} // namespace

WOXDataImportDefectAssignDialog::WOXDataImportDefectAssignDialog(WOXProject *project,
                                                                 const OstrelDefectRecord &record, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint), m_project(project)
{
    setObjectName(QStringLiteral("WOXDataImportDefectAssignDialog"));
    auto *intro = new QLabel(this);
    auto *ostrelBox = new QGroupBox(tr("Mangel im Ostrand"), this);
    auto *projectBox = new QGroupBox(tr("Mängel im Fendrix"), this);
    // Both buttons are created ahead of the model check below, so newDefectButton() and
    // assignButton() return real widgets even if the constructor stops there.
    m_newButton = new QPushButton(tr("Als neuen Mangel importieren"), this);
    m_assignButton = new QPushButton(tr("Dem ausgewählten Mangel zuweisen"), this);
    setWindowTitle(tr("Zuordnen eines Mangels"));
    setWindowIcon(QIcon(DialogIcon));
    WOXSqlTableModel *defects = project ? project->models().defectModel() : nullptr;
    // Without a defect model there are no rows, no layout and no connections. The buttons then do
    // nothing, which also means that the slots can use m_project without a null check.
    if (!defects)
        return;

    intro->setText(tr("\nFür folgenden Ostrand-Mangel ist beim Import ein Konflikt entstanden.\nDer Mangel konnte "
                      "keinem Mangel im Fendrix zugeordnet werden.\nSie können\n- den Ostrand-Mangel als neuen Mangel "
                      "importieren oder\n- den Ostrand-Mangel einem im Fendrix bestehenden Mangel zuordnen,\n um "
                      "diesen zu aktualisieren.\n\n"));
    const QString deadline = ovx::shortDateText(record.deadline);
    m_ostrelText = tr("Bericht: ") + record.reportNumber + tr("\nBeschreibung:\n") + record.description
                   + tr("\nRaumname: ") + orDash(record.roomName, true) + tr("\nRaumbuch-Nr.: ")
                   + orDash(record.roombookNumber, true) + tr("\nFirma: ") + record.companyText + tr("\nFrist: ")
                   + orDash(deadline, true) + tr("\nAnzahl Fotos: ") + QString::number(record.photoCount);
    auto *ostrelLabel = new QLabel(ostrelBox);
    // Plain text keeps characters such as "<" in a description visible instead of letting the
    // label read them as markup.
    ostrelLabel->setTextFormat(Qt::PlainText);
    ostrelLabel->setWordWrap(true);
    ostrelLabel->setText(m_ostrelText);
    ostrelLabel->setObjectName(QStringLiteral("lblOstrelDefect"));
    auto *ostrelLayout = new QVBoxLayout(ostrelBox);
    ostrelLayout->addWidget(ostrelLabel);

    // The offered defects scroll inside their box; each description wraps below its choice.
    auto *offered = new QWidget;
    auto *rows = new QVBoxLayout(offered);
    rows->setContentsMargins(0, 0, 0, 0);
    m_group = new QButtonGroup(projectBox);
    // In an exclusive group a click can move the choice but not take it back. After a first choice
    // the user can't return to "none chosen", which is why slotNewDefectClicked() asks instead of
    // refusing.
    m_group->setExclusive(true);
    // Width of the radio indicator plus its gap to the label, so that the description starts right
    // below the text of its radio button.
    const int indent = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth)
                       + style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
    for (int id : record.candidateDefectIds) {
        const int row = defects->rowOfId(id);
        // A candidate that the model doesn't hold is left out, so positions here can differ from
        // those in the record. With candidates 4, 7 and 9 and no row for 7, m_shownIds is 4, 9 and
        // index 1 means defect 9.
        if (row < 0)
            continue;
        const QString number = storedText(defects, row, QStringLiteral("number"));
        const QString description = plainText(storedText(defects, row, QStringLiteral("description")));
        auto *radio = new QRadioButton(tr("Mangel ") + number + QStringLiteral(":"), offered);
        auto *text = new QLabel(offered);
        text->setTextFormat(Qt::PlainText);
        text->setWordWrap(true);
        text->setText(description);
        text->setContentsMargins(indent, 0, 0, 0);
        // A click on the description chooses the defect as one on its number does.
        text->installEventFilter(this);
        auto *details = new QPushButton(tr("Details"), offered);
        // "Details" has no clicked() connection; eventFilter() opens the details when the mouse is
        // released on it.
        details->installEventFilter(this);
        auto *choice = new QVBoxLayout;
        choice->setSpacing(0);
        choice->addWidget(radio);
        choice->addWidget(text);
        auto *line = new QHBoxLayout;
        line->addLayout(choice, 1);
        line->addWidget(details, 0, Qt::AlignTop);
        rows->addLayout(line);
        // The size before the append is the index this row gets, so the group's button id equals
        // the position in the four lists.
        m_group->addButton(radio, m_radios.size());
        m_radios << radio;
        m_descriptions << text;
        m_details << details;
        m_shownIds << id;
    }
    rows->addStretch();
    auto *scroll = new QScrollArea(projectBox);
    scroll->setObjectName(QStringLiteral("saOfferedDefects"));
    scroll->setFrameShape(QFrame::NoFrame);
    // The content takes the width of the viewport and never scrolls sideways, which is what makes
    // the long descriptions wrap.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area takes ownership of the widget, which was created without a parent. Its
    // layout has to be set before this call for the content to show.
    scroll->setWidget(offered);
    auto *projectLayout = new QVBoxLayout(projectBox);
    projectLayout->addWidget(scroll);

    connect(m_newButton, &QPushButton::clicked, this, &WOXDataImportDefectAssignDialog::slotNewDefectClicked);
    connect(m_assignButton, &QPushButton::clicked, this, &WOXDataImportDefectAssignDialog::slotAssignDefectClicked);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(intro);
    layout->addWidget(ostrelBox);
    layout->addSpacing(10);
    layout->addWidget(projectBox);
    layout->addSpacing(10);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_newButton);
    buttons->addWidget(m_assignButton);
    layout->addLayout(buttons);
    layout->setStretchFactor(projectBox, 1);
    // Has to stay last, since sizeHint() is only meaningful once the layout holds all the parts.
    resizeWithinScreen(this, sizeHint().width(), sizeHint().height());
}

// Takes the defect at the position of the checked radio button. With none checked it only tells
// the user so, and the dialog stays open with its decision unset.
void WOXDataImportDefectAssignDialog::slotAssignDefectClicked()
{
    for (int i = 0; i < m_radios.size(); ++i) {
        if (m_radios.at(i)->isChecked()) {
            m_assignedDefectId = m_shownIds.at(i);
            accept();
            return;
        }
    }
    ovx::Message request;
    request.window = this;
    request.title = tr("Mangel zuweisen");
    request.windowIcon = DialogIcon;
    request.icon = ovx::BoxIcon::Question;
    request.text = tr("Sie haben keinen Mangel ausgewählt.");
    request.buttons = ovx::BoxButton::None;
    request.customButtons = QStringList{tr("Schließen")};
    request.customRoles = {ovx::BoxRole::Reject};
    m_project->userPort().ask(request);
}

// Imports as new at once if no defect is chosen. A chosen one suggests that the user meant to
// assign, so the import then needs a confirmation.
void WOXDataImportDefectAssignDialog::slotNewDefectClicked()
{
    bool checked = false;
    for (QRadioButton *radio : qAsConst(m_radios))
        checked = checked || radio->isChecked();
    if (checked) {
        ovx::Message request;
        request.window = this;
        request.title = tr("Neuer Mangel");
        request.windowIcon = DialogIcon;
        request.icon = ovx::BoxIcon::Question;
        request.text = tr("Sie haben einen Mangel ausgewählt.\nSoll der Ostrand-Mangel trotzdem als ein neuer Mangel "
                          "importiert werden?");
        request.buttons = ovx::BoxButton::None;
        request.customButtons = QStringList{tr("Als neuen Mangel importieren"), tr("Abbrechen")};
        request.customRoles = {ovx::BoxRole::Accept, ovx::BoxRole::Reject};
        // Only 0, the index of the import button in customButtons, goes on. Another answer returns
        // to the dialog with the choice intact.
        if (m_project->userPort().ask(request).customButton != 0)
            return;
    }
    // 0 is the decision "new defect" and must stay distinct from the initial -1, which means that
    // nothing was decided.
    m_assignedDefectId = 0;
    accept();
}

bool WOXDataImportDefectAssignDialog::eventFilter(QObject *object, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        // The cast gives null for an object of another class, and as the lists hold no null
        // pointers, indexOf() then returns -1. One filter can thus serve both the buttons and the
        // labels.
        const int index = m_details.indexOf(qobject_cast<QPushButton *>(object));
        if (index >= 0)
            showDefectDetails(m_shownIds.at(index));
        const int described = m_descriptions.indexOf(qobject_cast<QLabel *>(object));
        if (described >= 0)
            m_radios.at(described)->setChecked(true);
    }
    // The event is passed on in every case, so the button and the label still handle the release
    // themselves.
    return false;
}

// Reads the defect from the model on each call, so the text follows the model's current content.
// Company, plan and status are looked up by id in their own models and stay "-" if the model, the
// id or the row is missing.
QString WOXDataImportDefectAssignDialog::defectDetailsText(int defectId) const
{
    WOXSqlTableModel *defects = m_project ? m_project->models().defectModel() : nullptr;
    if (!defects)
        return QString();
    const int row = defects->rowOfId(defectId);
    if (row < 0)
        return QString();
    const auto value = [defects, row](const char *field) { return storedText(defects, row, QString::fromLatin1(field)); };

    QString company = QStringLiteral("-");
    if (WOXSqlTableModel *companies = m_project->models().companyModel()) {
        const QString id = value("company_id");
        // An empty id must not reach toInt(), which would turn it into 0 and look for a row with
        // that id.
        const int companyRow = id.isEmpty() ? -1 : companies->rowOfId(id.toInt());
        if (companyRow >= 0)
            company = companyDisplayText(companies, companyRow, QStringLiteral(" "));
    }
    QString plan = QStringLiteral("-");
    if (WOXSqlTableModel *plans = m_project->models().planInfoModel()) {
        const QString id = value("plan_info_id");
        const int planRow = id.isEmpty() ? -1 : plans->rowOfId(id.toInt());
        if (planRow >= 0)
            plan = plans->fieldData(planRow, QStringLiteral("plan_name")).toString();
    }
    QString status = QStringLiteral("-");
    if (WOXSqlTableModel *statuses = m_project->models().statusModel()) {
        const QString id = value("status_id");
        const int statusRow = id.isEmpty() ? -1 : statuses->rowOfId(id.toInt());
        if (statusRow >= 0)
            status = statuses->fieldData(statusRow, QStringLiteral("status")).toString();
    }
    // Added after the lookup, so it shows even without a status: the line then reads "- - mit
    // Minderung".
    if (value("reduction").toInt() != 0)
        status += tr(" - mit Minderung");

    // The date fields are tested trimmed, so blanks alone count as no date. The dates appear in
    // their stored form, unlike the deadline of the diary defect, which goes through
    // shortDateText().
    return tr("Mangel ") + value("number") + tr("\nBeschreibung:\n") + plainText(value("description"))
           + tr("\nFirma: ") + company + tr("\nTyp: ") + orDash(value("type"), false) + tr("\nAutor: ")
           + orDash(value("user_id"), false) + tr("\nErfasst am: ") + orDash(value("creation_date"), true)
           + tr("\nRaumname: ") + orDash(value("roomname"), false) + tr("\nRaumbuch-Nr.: ")
           + orDash(value("roombook_number"), false) + tr("\nPlan: ") + plan + tr("\nAnzahl Fotos: ")
           + QString::number(value("image_cnt").toInt()) + tr("\nBeseitigungsanweisung:\n")
           + orDash(value("correction_instruction"), false) + tr("\nPriorität: ") + orDash(value("priority"), false)
           + tr("\nFrist: ") + orDash(value("correction_date"), true) + tr("\n1.Nachfrist: ")
           + orDash(value("deadline_1"), true) + tr("\n2.Nachfrist: ") + orDash(value("deadline_2"), true)
           + tr("\nStatus: ") + status;
}

void WOXDataImportDefectAssignDialog::showDefectDetails(int defectId)
{
    const QString text = defectDetailsText(defectId);
    // Also covers a missing project, for which the text is empty, so m_project is set when it is
    // used below.
    if (text.isEmpty())
        return;
    ovx::Message request;
    request.window = this;
    request.title = tr("Mangel im Fendrix");
    request.windowIcon = DialogIcon;
    request.icon = ovx::BoxIcon::Information;
    request.text = text;
    request.buttons = ovx::BoxButton::None;
    request.customButtons = QStringList{tr("Schließen")};
    request.customRoles = {ovx::BoxRole::Accept};
    m_project->userPort().ask(request);
}
