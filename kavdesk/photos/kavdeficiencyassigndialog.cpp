/*
 * Lets the user pick one defect of a report as the target for photos. The constructor reads the
 * defect ids from the report's model and builds one radio button and one details button per id. An
 * id's position in m_defectIds is also the button group id and the index in m_detailButtons, so
 * the three must stay in step. Assigning stores the chosen id and accepts the dialog, while a
 * mouse release on a details button reaches the dialog through its event filter and opens a
 * message box with text read anew from the models.
 */
#include "kavdeficiencyassigndialog.h"

#include "windowport.h"
#include "kavcompanyformat.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "ovxdates.h"
#include "kavshellglobals.h"
#include "kavmainwindow.h"
#include "kavsqltablemodel.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {
const QString IconPath = QStringLiteral(":/KAVMainWindow/Resources/icon-fotos.ico");
// Counts the characters kept before the three dots, so a shortened line is 100 characters long.
constexpr int MaxDescription = 97;

// Text made up of spaces alone counts as empty. Other text is returned as it is, with its outer
// spaces.
QString orDash(const QString &text)
{
    return text.trimmed().isEmpty() ? QStringLiteral("-") : text;
}
} // namespace

VerticalScrollArea::VerticalScrollArea(QWidget *parent)
    : QScrollArea(parent)
{
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

// As the horizontal scroll bar is off, content wider than the area could not be reached, so the
// area's minimum width follows the content. The width of the vertical bar is added even while it
// is hidden, so that it covers nothing when it appears: 400 for the content and 17 for the bar
// give 417. The event still goes to QScrollArea, which updates its scroll range from it.
bool VerticalScrollArea::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == widget() && event->type() == QEvent::Resize)
        setMinimumWidth(widget()->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width());
    return QScrollArea::eventFilter(watched, event);
}

KAVDeficiencyAssignDialog::KAVDeficiencyAssignDialog(KAVDocument *document, int entryId, bool imported,
                                                     const QString &hint, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint)
    , m_document(document)
    , m_entryId(entryId)
{
    setWindowTitle(tr("Bilder einem Mangel zuordnen"));
    setWindowIcon(QIcon(IconPath));
    KAVSqlTableModel *defects = m_document ? m_document->models().modelEntryDfcy(m_entryId) : nullptr;
    // Without a document or model the dialog stays without content: m_group is null and
    // m_defectIds empty, which slotAssignDeficiencyClicked() copes with.
    if (!defects)
        return;
    // The rows are fetched completely first, so that the loop's row count covers the whole list.
    defects->fetchAll();
    for (int row = 0; row < defects->rowCount(); ++row)
        m_defectIds.append(defects->valueAt(row, QStringLiteral("id"), Qt::EditRole).toInt());

    auto *intro = new QLabel(
        imported ? tr("\nSie können die importierten Bilder einem Mangel zuordnen.\nWählen Sie dazu einen Mangel aus der "
                      "Liste und klicken Sie auf 'Bilder dem Mangel zuordnen'.\nKlicken Sie auf 'Abbrechen', um die "
                      "importierten Bilder keinem Mangel zuzuordnen.\n")
                 : tr("\nWählen Sie den Mangel aus, dem die Bilder zugeordnet werden sollen.\n"),
        this);
    // The label is created here but joins the layout last, below the buttons. It stays null for an
    // empty hint, and the layout code checks for that.
    QLabel *hintLabel = nullptr;
    if (!hint.isEmpty()) {
        hintLabel = new QLabel(hint, this);
        hintLabel->setObjectName(QStringLiteral("hintLabel"));
        QFont font = hintLabel->font();
        font.setPointSize(font.pointSize() - 1);
        hintLabel->setFont(font);
    }

    auto *box = new QGroupBox(this);
    auto *rows = new QVBoxLayout(box);
    m_group = new QButtonGroup(box);
    m_group->setExclusive(true);
    for (int i = 0; i < m_defectIds.size(); ++i) {
        const int row = defects->rowById(m_defectIds.at(i));
        auto *choice = new QRadioButton(
            shownDescription(defects->valueAt(row, QStringLiteral("description"), Qt::EditRole).toString()), box);
        auto *details = new QPushButton(tr("Details"), box);
        // Push buttons in a QDialog are auto-default, so without this the Enter key could trigger
        // a details button.
        details->setAutoDefault(false);
        details->installEventFilter(this);
        m_detailButtons.append(details);
        // The group id is the index in m_defectIds, which lets checkedId() lead straight to the
        // defect. No button is checked at the start, so the user has to choose.
        m_group->addButton(choice, i);
        auto *line = new QHBoxLayout;
        line->addWidget(choice);
        line->addStretch();
        line->addWidget(details);
        rows->addLayout(line);
    }
    auto *scroll = new VerticalScrollArea(this);
    scroll->setWidget(box);
    box->installEventFilter(scroll);
    const QWidget *window = kavMainWindow();
    // Keeps a long list 50 pixels lower than the main window, for example 850 for a height of 900,
    // and the rest is scrolled. Without a main window there is no limit.
    if (window)
        scroll->setMaximumHeight(window->height() - 50);
    scroll->setFrameShadow(QFrame::Plain);
    scroll->setFrameShape(QFrame::NoFrame);

    auto *assign = new QPushButton(tr("Bilder dem Mangel zuordnen"), this);
    assign->setObjectName(QStringLiteral("pushButtonAssign"));
    auto *cancel = new QPushButton(tr("Abbrechen"), this);
    cancel->setObjectName(QStringLiteral("pushButtonCancel"));
    connect(assign, &QPushButton::clicked, this, &KAVDeficiencyAssignDialog::slotAssignDeficiencyClicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(assign);
    buttons->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(intro);
    layout->addSpacing(4);
    layout->addWidget(new QLabel(tr("Mängel im Bericht:"), this));
    layout->addSpacing(3);
    layout->addWidget(scroll);
    layout->addSpacing(10);
    layout->addLayout(buttons);
    if (hintLabel) {
        layout->addSpacing(10);
        layout->addWidget(hintLabel);
    }
}

// "\r\n" is replaced before the single characters, so that a Windows line break becomes one space
// and not two. A text of 97 characters stays whole, and one of 120 is cut to 97 plus "...".
QString KAVDeficiencyAssignDialog::shownDescription(const QString &description)
{
    QString line = description;
    line.replace(QLatin1String("\r\n"), QLatin1String(" "));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    if (line.size() > MaxDescription)
        line = line.left(MaxDescription) + QStringLiteral("...");
    return line;
}

void KAVDeficiencyAssignDialog::slotAssignDeficiencyClicked()
{
    // checkedId() is -1 when nothing is checked, the same value as for a missing group, so both
    // cases lead to the message below.
    const int checked = m_group ? m_group->checkedId() : -1;
    if (checked >= 0 && checked < m_defectIds.size()) {
        // The id is set just before accept(), so chosenDeficiencyId() still gives -1 after a
        // cancel. In the other case neither accept() nor reject() is called, and the dialog stays
        // open for another try.
        m_chosenId = m_defectIds.at(checked);
        accept();
        return;
    }
    ovx::Message request;
    request.icon = ovx::BoxIcon::Warning;
    request.window = this;
    request.title = tr("Bilder einem Mangel zuordnen");
    request.text = tr("Sie haben keinen Mangel ausgewählt.");
    request.windowIcon = IconPath;
    request.buttons = ovx::BoxButton::None;
    request.customButtons = QStringList{tr("Schließen")};
    request.customRoles = {ovx::BoxRole::Reject};
    ovx::WindowPort(this).ask(request);
}

// The details buttons have no clicked connection; the dialog is installed as their event filter
// instead. An object that is no push button casts to null, which is not in the list and gives -1.
// Returning false lets the button handle the release itself as well.
bool KAVDeficiencyAssignDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const int index = m_detailButtons.indexOf(qobject_cast<QPushButton *>(watched));
        if (index >= 0)
            showDeficiencyDetails(m_defectIds.at(index));
    }
    return false;
}

QString KAVDeficiencyAssignDialog::deficiencyDetails(int defectId) const
{
    KAVSqlTableModel *defects = m_document ? m_document->models().modelEntryDfcy(m_entryId) : nullptr;
    const int row = defects ? defects->rowById(defectId) : -1;
    // A missing document, a missing model and an unknown id all end here. Past this point
    // m_document is known to be set, so it is used without another check.
    if (row < 0)
        return QString();
    const auto value = [defects, row](const char *field) {
        return defects->valueAt(row, QLatin1String(field), Qt::EditRole).toString();
    };
    KAVSqlTableModel *companies = m_document->models().modelCompany2();
    const int companyRow = companies ? companies->rowById(value("company_id").toInt()) : -1;
    const QString company =
        companyRow >= 0 ? formatCompanyOutput1FromRecord(companies, companyRow, QStringLiteral(" ")) : QString();
    QString deadline;
    const QString dateText = value("date").trimmed();
    if (!dateText.isEmpty()) {
        const QDate date = QDate::fromString(dateText, Qt::ISODate);
        // A valid ISO date such as 2024-03-05 is shown in the short form. Text that cannot be read
        // as a date is shown unchanged, and an empty field leaves deadline empty, which orDash()
        // turns into "-".
        deadline = date.isValid() ? ovx::shortDateText(date) : dateText;
    }
    // The description appears in full with its line breaks, unlike in the list. An empty image
    // count becomes 0 through toInt().
    return tr("\nBeschreibung:\n") + value("description") + tr("\nRaumname: ") + orDash(value("roomname"))
           + tr("\nRaumbuch-Nr.: ") + orDash(value("roombook_number")) + tr("\nFirma: ") + orDash(company)
           + tr("\nFrist: ") + orDash(deadline) + tr("\nAnzahl Bilder: ") + QString::number(value("image_cnt").toInt());
}

void KAVDeficiencyAssignDialog::showDeficiencyDetails(int defectId)
{
    const QString text = deficiencyDetails(defectId);
    if (text.isEmpty())
        return;
    ovx::Message request;
    request.icon = ovx::BoxIcon::Information;
    request.window = this;
    request.title = tr("Bilder einem Mangel zuordnen");
    request.text = text;
    request.windowIcon = IconPath;
    request.buttons = ovx::BoxButton::None;
    request.customButtons = QStringList{tr("Schließen")};
    request.customRoles = {ovx::BoxRole::Accept};
    ovx::WindowPort(this).ask(request);
}
