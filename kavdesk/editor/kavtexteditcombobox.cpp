/*
 * Ties a text editor, a drop-down list and their model into one floating window. A click in the
 * list sets id and text together; an edited text is looked up in the model when the text part
 * loses the focus, and a miss leaves the id alone. The parts call back from their show and hide
 * events, upon which the window is moved or resized with the help of the placement object. One
 * event filter on the combo and both parts handles tool tips, Escape and the loss of focus.
 */
#include "kavtexteditcombobox.h"

#include "kavintmodel.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QToolButton>

KAVTextEditComboBox::KAVTextEditComboBox(QWidget *parent, bool withHelpTooltip)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
    , m_anchor(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    installEventFilter(this);

    m_model = new KAVIntModel(this);
    m_textPart = new KAVTextEditComboBoxTextEdit(this);
    m_textPart->setFocusPolicy(Qt::StrongFocus);
    m_textPart->installEventFilter(this);
    if (withHelpTooltip) {
        m_textPart->setToolTip(
            tr("<p style='white-space:pre'><b>Ein Foto einem vorhandenen Mangel zuordnen:</b><br>Wählen Sie einen "
               "Mangel durch Klick auf den Pfeil rechts oben in diesem Feld.<br><br><b>Die Zuordnung wieder "
               "aufheben:</b><br>Löschen Sie den Text im Feld Mängelbeschreibung.<br><br><b>Einen neuen Mangel "
               "erfassen:</b><br>Geben Sie eine neue Mängelbeschreibung ein. Das Foto wird dem neuen Mangel "
               "zugeordnet.<br><br><b>Die Mängelbeschreibung ändern:</b><br>Ändern Sie den "
               "Mängelbeschreibungstext.<br>Der Mängelbeschreibungstext wird im Mangel<br>und bei allen dem "
               "Mangel zugeordneten Fotos geändert."));
    }
    m_textPart->setTooltipOnce(true);

    m_list = new KAVTextEditComboBoxListView(this);
    m_list->setModel(m_model);
    m_list->installEventFilter(this);
    m_list->setToolTip(tr("Wählen Sie den Mangel aus, dem das Foto zugeordnet werden soll."));
    m_list->hide();

    connect(m_textPart->openButton(), &QToolButton::clicked, this, &KAVTextEditComboBox::slot_tbOpenBoxClicked);
    connect(m_list, &QListView::clicked, this, &KAVTextEditComboBox::slot_itemClicked);
    connect(m_textPart, &KAVTextEditComboBoxTextEdit::textModifiedByUser, this,
            &KAVTextEditComboBox::slot_checkModifiedText);
}

KAVTextEditComboBox::~KAVTextEditComboBox()
{
    // The parts report their focus, showing and hiding to the combo; they go while it is whole.
    removeEventFilter(this);
    m_textPart->removeEventFilter(this);
    m_list->removeEventFilter(this);
    delete m_list;
    delete m_textPart;
}

void KAVTextEditComboBox::addItem(const QString &text, int id)
{
    if (!text.trimmed().isEmpty())
        m_model->appendItem(id, text);
}

QStringList KAVTextEditComboBox::texts() const
{
    return m_model->texts();
}

bool KAVTextEditComboBox::setCurrentId(int id)
{
    const QModelIndex index = m_model->indexOfId(id);
    if (!index.isValid()) {
        m_currentId = -1;
        return false;
    }
    // Setting the index in code does not emit clicked, so slot_itemClicked() stays out and the
    // text is set here.
    m_list->setCurrentIndex(index);
    m_currentId = id;
    m_textPart->setPlainText(index.data(Qt::EditRole).toString());
    return true;
}

bool KAVTextEditComboBox::selectByText(const QString &text)
{
    const int id = m_model->idOfText(text);
    if (id == -1)
        return false;
    m_list->setCurrentIndex(m_model->indexOfId(id));
    m_currentId = id;
    // setPlainText() would reset the cursor and the undo history, so an equal text, as after
    // typing, is left in place.
    if (m_textPart->toPlainText() != text)
        m_textPart->setPlainText(text);
    return true;
}

QString KAVTextEditComboBox::text() const
{
    return m_textPart->toPlainText();
}

void KAVTextEditComboBox::resizeTextPart(int width, int height)
{
    m_textPart->resize(width, height);
}

void KAVTextEditComboBox::resizeList(int width, int height)
{
    m_list->resize(width, height);
}

QRect KAVTextEditComboBox::screenArea()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void KAVTextEditComboBox::slot_tbOpenBoxClicked()
{
    if (m_model->rowCount() == 0)
        return;
    m_list->show();
    setGeometry(QRect(pos(), m_list->size()));
    m_list->move(0, 0);
    m_list->raise();
    m_list->setFocus();
}

void KAVTextEditComboBox::slot_itemClicked(const QModelIndex &index)
{
    m_currentId = index.data(Qt::UserRole).toInt();
    // The text goes in before the focus, so the text part takes it as its starting text and does
    // not report it as a change on leaving. A second lookup could give a duplicate text the id of
    // its first item.
    m_textPart->setPlainText(index.data(Qt::DisplayRole).toString());
    m_textPart->setFocus();
    m_textPart->moveCursor(QTextCursor::End);
    m_list->hide();
}

void KAVTextEditComboBox::slot_checkModifiedText(const QString &newText)
{
    // A miss needs no handling: with id 7 current, changing "Riss" to "Riss, lang" keeps 7 unless
    // a stock text reads exactly like that.
    selectByText(newText);
}

bool KAVTextEditComboBox::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ToolTip:
        // The help on the text part shows once per field; the list's tool tip always.
        if (watched == m_textPart) {
            if (!m_textPart->tooltipOnce())
                return true;
            m_textPart->setTooltipOnce(false);
            return false;
        }
        return watched != m_list;
    case QEvent::KeyPress:
        if (watched == m_list && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            // Id and text stay as they were. The focus moves first, since Qt would choose the next
            // widget itself if the focused list were hidden.
            m_textPart->setFocus();
            m_list->hide();
            return true;
        }
        break;
    case QEvent::FocusOut:
        // The owner watches the combo: it must see the editor lose the focus its text part had.
        if (watched == m_textPart) {
            // The event sent on passes this filter again, but with the combo as watched, so it is
            // not forwarded twice. The filter runs before the text part's focusOutEvent(), so the
            // combo sees the loss before textModifiedByUser is emitted.
            QFocusEvent focusOut(QEvent::FocusOut, static_cast<QFocusEvent *>(event)->reason());
            QCoreApplication::sendEvent(this, &focusOut);
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void KAVTextEditComboBox::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    m_textPart->setFocus(event->reason());
    m_textPart->moveCursor(QTextCursor::End);
}

void KAVTextEditComboBox::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    mapGeometry();
}

void KAVTextEditComboBox::mapGeometry()
{
    if (m_geometryMapped)
        return;
    // A second pass would add the anchor's offset again: with the anchor at (300, 200), position
    // (40, 60) becomes (340, 260) and would then become (640, 460).
    m_geometryMapped = true;
    const QPoint global = m_anchor ? m_anchor->mapToGlobal(pos()) : pos();
    setGeometry(QRect(global, size()));
}

void KAVTextEditComboBox::textPartShown()
{
    // The part's show event can come before the combo's own, and the placement works in screen
    // coordinates.
    mapGeometry();
    const QRect screen = screenArea();
    if (!screen.isEmpty())
        move(m_placement.textPartShown(pos(), m_textPart->size(), screen));
}

void KAVTextEditComboBox::textPartHidden()
{
    m_placement.textPartHidden();
}

void KAVTextEditComboBox::listShown()
{
    mapGeometry();
    // The list is a child widget and would be cut off at the edge of a smaller window.
    resize(m_list->size());
    const QRect screen = screenArea();
    if (!screen.isEmpty())
        move(m_placement.listShown(pos(), m_list->size(), screen));
}

void KAVTextEditComboBox::listHidden()
{
    // The window takes half the list's size, not the size it had before: a list of 400 by 300
    // leaves 200 by 150, and a larger text part would be cut off.
    resize(m_list->width() / 2, m_list->height() / 2);
    move(m_placement.listHidden(pos()));
}
