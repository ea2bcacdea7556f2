/*
 * Lays out the word-list editor and leaves the list work to WordListEditor. The constructor
 * creates the widgets, hands them over in setUpWidgets and then connects them; the slots only
 * forward to the base class. The help texts are handled here: updateToolTips sets them for each
 * widget, and eventFilter limits the two views to one tip per visit of the mouse, with a flag for
 * each view.
 */
#include "woxcompleterdialog.h"

#include "woxcompleter.h"
#include "woxtooltips.h"

#include <QEvent>
#include <QGridLayout>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSpacerItem>
#include <QTableView>
#include <QToolTip>

namespace {
QPushButton *makeButton(QWidget *parent, const char *name, const QString &text)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    // Buttons in a QDialog are auto-default unless told otherwise, and Return in one of the views
    // could then click one of them.
    button->setAutoDefault(false);
    return button;
}
} // namespace

WOXCompleterDialog::WOXCompleterDialog(QWidget *parent) : WordListEditor(woxCompleterProfile(), parent)
{
    setObjectName(QStringLiteral("WOXCompleterDialogClass"));
    setWindowTitle(tr("Autovervollständigen bearbeiten"));
    setWindowIcon(QIcon(QStringLiteral(":/WOXMainWindow/Resources/icon-completer.ico")));
    resize(758, 397);
    auto *grid = new QGridLayout(this);
    auto *label = new QLabel(tr("Textvorschläge aktivieren:"), this);
    label->setObjectName(QStringLiteral("lblCompleter"));
    m_allOn = makeButton(this, "pbAllCompletersOn", tr("Alle"));
    m_allOff = makeButton(this, "pbAllCompletersOff", tr("Keine"));
    for (QPushButton *b : {m_allOn, m_allOff}) {
        b->setMinimumSize(40, 20);
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    m_addItem = makeButton(this, "pbAddItem", tr("Eintrag hinzufügen"));
    m_deleteItem = makeButton(this, "pbDeleteItem", tr("Eintrag löschen"));
    m_deleteAllItems = makeButton(this, "pbDeleteAllItems", tr("Alles löschen"));
    m_resetDefaults = makeButton(this, "pbResetDefaults", tr("Zurücksetzen"));
    for (QPushButton *b : {m_addItem, m_deleteItem, m_deleteAllItems, m_resetDefaults})
        b->setFixedHeight(20);
    auto *top = new QHBoxLayout;
    top->addWidget(label);
    top->addWidget(m_allOn);
    top->addWidget(m_allOff);
    top->addStretch();
    for (QPushButton *b : {m_addItem, m_deleteItem, m_deleteAllItems, m_resetDefaults})
        top->addWidget(b);
    grid->addLayout(top, 0, 0, 1, 8);

    m_fields = new QTableView(this);
    m_fields->setObjectName(QStringLiteral("tvFields"));
    m_fields->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_fields->setSortingEnabled(false);
    // Columns 0 to 3 hold the fields, 4 to 7 the words; the button rows span all eight.
    grid->addWidget(m_fields, 1, 0, 1, 4);
    m_values = new QListView(this);
    m_values->setObjectName(QStringLiteral("lvValues"));
    m_values->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                              | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    m_values->setDragEnabled(true);
    // Words change their order by dragging within this view. It takes no drops from other widgets,
    // and the move action takes the row from its old place instead of leaving a copy.
    m_values->setDragDropMode(QAbstractItemView::InternalMove);
    m_values->setDefaultDropAction(Qt::MoveAction);
    m_values->setAlternatingRowColors(true);
    grid->addWidget(m_values, 1, 4, 1, 4);

    m_ok = makeButton(this, "pbOk", tr("OK"));
    m_ok->setIcon(QIcon(QStringLiteral(":/WOXMainWindow/Resources/icon-allgemein-ok.png")));
    m_cancel = makeButton(this, "pbCancel", tr("Abbrechen"));
    m_cancel->setIcon(QIcon(QStringLiteral(":/WOXMainWindow/Resources/icon-allgemein-cancel.png")));
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(m_ok);
    bottom->addWidget(m_cancel);
    grid->addLayout(bottom, 2, 0, 1, 8);

    Widgets w;
    w.fields = m_fields;
    w.words = m_values;
    w.addItem = m_addItem;
    w.deleteItem = m_deleteItem;
    w.deleteAllItems = m_deleteAllItems;
    w.resetDefaults = m_resetDefaults;
    w.allOn = m_allOn;
    w.allOff = m_allOff;
    // Must come before the connection to selectionModel() below: a view has no selection model
    // until it gets a model, and setting another model replaces it, which would lose that
    // connection.
    setUpWidgets(w);
    connect(m_addItem, &QPushButton::clicked, this, &WOXCompleterDialog::slotAddItem);
    connect(m_deleteItem, &QPushButton::clicked, this, &WOXCompleterDialog::slotDeleteItem);
    connect(m_deleteAllItems, &QPushButton::clicked, this, &WOXCompleterDialog::slotDeleteAllItems);
    connect(m_resetDefaults, &QPushButton::clicked, this, &WOXCompleterDialog::slotResetToDefaults);
    connect(m_allOn, &QPushButton::clicked, this, &WOXCompleterDialog::slotToggleAll);
    connect(m_allOff, &QPushButton::clicked, this, &WOXCompleterDialog::slotToggleAll);
    connect(m_fields->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &WOXCompleterDialog::slotActivateFields4Table);
    // woxOpenWordListEditor has the fields reread their lists only when the dialog ends as
    // accepted; Cancel goes to reject and skips that.
    connect(m_ok, &QPushButton::clicked, this, &WOXCompleterDialog::saveAndAccept);
    connect(m_cancel, &QPushButton::clicked, this, &WOXCompleterDialog::reject);
    m_fields->installEventFilter(this);
    m_values->installEventFilter(this);
    updateToolTips();
}

// Clears the texts when help tips are off, so a repeated call follows the setting. The numbers
// pick the text, for example 216 for OK; 210 and 215 also stand in eventFilter and have to agree
// with it.
void WOXCompleterDialog::updateToolTips()
{
    const bool on = helpToolTipsActive();
    const QList<QPair<QWidget *, int>> tips{{m_allOn, 208},   {m_allOff, 209},         {m_fields, 210},
                                           {m_addItem, 211}, {m_deleteItem, 212},     {m_deleteAllItems, 213},
                                           {m_resetDefaults, 214}, {m_values, 215},   {m_ok, 216},
                                           {m_cancel, 217}};
    for (const auto &tip : tips)
        tip.first->setToolTip(on ? WOXTooltips::instance()->text(tip.second) : QString());
}

// Enter clears the flag of the view, the first ToolTip event shows the text and sets the flag, a
// second one hides the tip, and the next Enter starts over. Events of other objects go straight to
// the base class.
bool WOXCompleterDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_fields && watched != m_values)
        return WordListEditor::eventFilter(watched, event);
    bool &shown = watched == m_fields ? m_fieldsTipShown : m_valuesTipShown;
    if (event->type() == QEvent::Enter) {
        shown = false;
        return true;
    }
    if (event->type() == QEvent::ToolTip) {
        if (shown || !helpToolTipsActive()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(),
                               WOXTooltips::instance()->text(watched == m_fields ? 210 : 215));
            shown = true;
        }
        // The event is used up in both cases, else the view would go on to show the tool tip set
        // by updateToolTips.
        return true;
    }
    return WordListEditor::eventFilter(watched, event);
}

void WOXCompleterDialog::slotActivateFields4Table(const QModelIndex &index)
{
    activateList(index);
}

void WOXCompleterDialog::slotAddItem()
{
    addItem();
}

void WOXCompleterDialog::slotDeleteItem()
{
    deleteItem();
}

void WOXCompleterDialog::slotDeleteAllItems()
{
    deleteAllItems();
}

void WOXCompleterDialog::slotResetToDefaults()
{
    resetToDefaults();
}

void WOXCompleterDialog::slotToggleAll()
{
    // Both buttons end here and the sender tells them apart: m_allOn gives true, anything else
    // false. In a direct call sender() is null, so that would switch all lists off.
    setAllEnabled(sender() == m_allOn);
}

void WOXCompleterDialog::slotUpdateButtons()
{
    updateButtons();
}
