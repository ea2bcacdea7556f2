/*
 * Builds a small modal form for a plan's name, index and date and hands the entries to its caller.
 * The widgets hold what is being typed, while separate members hold the values the getters return;
 * the two meet in the setters, which fill both, and in the slots of the two buttons. A caller
 * therefore prefills first, runs the dialog, and reads the getters afterwards.
 */
#include "woxplaninfoeditor.h"

#include "woxdateedit.h"
#include "woxtooltips.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr int HelpText = 66;

// Looks the text up at run time. The QT_TRANSLATE_NOOP around each literal only marks it for the
// translation tools, so its context must stay equal to the one used here, or the lookup finds
// nothing and the German source text is shown.
QString formText(const char *text)
{
    return QCoreApplication::translate("WOXPlanInfoEditorClass", text);
}

// Callers pass only the horizontal alignment; vertical centring is added here. The parent owns the
// label.
QLabel *rowLabel(const QString &name, const QString &text, Qt::Alignment alignment, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setMinimumWidth(60);
    return label;
}
} // namespace

WOXPlanInfoEditor::WOXPlanInfoEditor(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("WOXPlanInfoEditorClass"));
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(formText(QT_TRANSLATE_NOOP("WOXPlanInfoEditorClass", "Plandaten eingeben")));
    resize(450, 150);
    setMinimumSize(450, 150);
    setSizeGripEnabled(true);

    auto *grid = new QGridLayout(this);
    m_lePlanName = new QLineEdit(this);
    m_lePlanName->setObjectName(QStringLiteral("lePlanName"));
    m_lePlanIndex = new QLineEdit(this);
    m_lePlanIndex->setObjectName(QStringLiteral("lePlanIndex"));
    m_deDate = new WOXDateEdit(this);
    m_deDate->setObjectName(QStringLiteral("deDate"));
    m_deDate->setMaximumWidth(m_deDate->sizeHint().width());
    grid->addWidget(rowLabel(QStringLiteral("lblPlanName"), formText(QT_TRANSLATE_NOOP("WOXPlanInfoEditorClass", "Plan-Name oder Nummer:")), Qt::AlignLeft, this), 0, 0);
    grid->addWidget(m_lePlanName, 0, 1);
    grid->addWidget(rowLabel(QStringLiteral("lblPlanIndex"), formText(QT_TRANSLATE_NOOP("WOXPlanInfoEditorClass", "Planindex:")), Qt::AlignRight, this), 1, 0);
    grid->addWidget(m_lePlanIndex, 1, 1);
    grid->addWidget(rowLabel(QStringLiteral("lblDate"), formText(QT_TRANSLATE_NOOP("WOXPlanInfoEditorClass", "Datum:")), Qt::AlignRight, this), 2, 0);
    grid->addWidget(m_deDate, 2, 1, Qt::AlignLeft);

    // Created without a parent: addLayout below hands it to the grid. The stretch comes first and
    // so pushes both buttons to the right.
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *ok = new QPushButton(formText(QT_TRANSLATE_NOOP("WOXPlanInfoEditorClass", "OK")), this);
    ok->setObjectName(QStringLiteral("pbOk"));
    ok->setFixedHeight(24);
    auto *cancel = new QPushButton(formText(QT_TRANSLATE_NOOP("WOXPlanInfoEditorClass", "Abbrechen")), this);
    cancel->setObjectName(QStringLiteral("pbCancel"));
    cancel->setFixedHeight(24);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 3, 0, 1, 2);
    connect(ok, &QPushButton::clicked, this, &WOXPlanInfoEditor::takeEntries);
    connect(cancel, &QPushButton::clicked, this, &WOXPlanInfoEditor::discardEntries);

    m_lePlanName->setFocus(Qt::OtherFocusReason);
    setToolTip(helpToolTipsActive() ? WOXTooltips::instance()->text(HelpText) : QString());
}

void WOXPlanInfoEditor::setPlanName(const QString &name)
{
    m_planName = name;
    m_lePlanName->setText(name);
}

void WOXPlanInfoEditor::setDate(const QDate &date)
{
    m_date = date;
    m_deDate->setDate(date);
}

// An index alone, such as "B", is enough to accept. With all three missing the dialog ends as
// rejected, so an accepted dialog has at least one value. The texts are not trimmed: a single
// blank counts as an entry.
void WOXPlanInfoEditor::takeEntries()
{
    m_planName = m_lePlanName->text();
    m_planIndex = m_lePlanIndex->text();
    m_date = m_deDate->date();
    if (!m_planName.isEmpty() || !m_planIndex.isEmpty() || m_date.isValid())
        accept();
    else
        reject();
}

// Clears prefilled values too, so that the getters do not return what setPlanName or setDate put
// in.
void WOXPlanInfoEditor::discardEntries()
{
    m_planName.clear();
    m_planIndex.clear();
    m_date = QDate();
    reject();
}

bool WOXPlanInfoEditor::event(QEvent *event)
{
    // An event the help tooltip has handled does not reach QDialog.
    return showHelpToolTipOnce(event, HelpText, m_helpToolTipShown) || QDialog::event(event);
}
