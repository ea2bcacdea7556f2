/*
 * Keeps one word list in step across the settings group of its table and column, the full texts in
 * m_entries, and the shortened popup texts in m_displayList with the model built from them. The
 * two lists run in parallel: a position in one means the same word in the other, so a change has
 * to touch both. Learned and deleted words are also queued in m_pending, and reading or storing
 * replays that queue over the words found in the settings. A learned word is stored at once, while
 * one deleted in the popup waits for the next write, at the latest the one in the destructor.
 */
#include "kavcompleter.h"

#include "completerlists.h"
#include "kavcompleterprofile.h"
#include "kavcompleterlineedit.h"
#include "kavcompletertextedit.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSettings>
#include <QStringListModel>
#include <QWindow>

KAVCompleter::KAVCompleter(int regIdx, const QString &tableName, int tableId, const QString &columnName,
                           int columnId, QObject *parent)
    : KAVCompleter(kavCompleterProfile(), regIdx, tableName, tableId, columnName, columnId, parent)
{
}

KAVCompleter::KAVCompleter(const CompleterProfile &profile, int regIdx, const QString &tableName, int tableId,
                           const QString &columnName, int columnId, QObject *parent)
    : QCompleter(parent)
    , m_profile(&profile)
    , m_regIdx(regIdx)
    , m_tableName(tableName)
    , m_columnName(columnName.isEmpty() ? profile.simpleGroup : columnName)
    , m_tableId(tableId)
    , m_columnId(columnId)
{
    profile.writeFactoryWords(m_tableName, m_columnName, m_tableId, m_columnId);
    readSettings();
    m_model = new QStringListModel(m_displayList, this);
    setModel(m_model);
    setCaseSensitivity(Qt::CaseInsensitive);
    setCompletionMode(QCompleter::PopupCompletion);
    // Only a line edit teaches the list by itself, when its editing finishes; a text edit is just
    // told whether the list is enabled.
    if (auto *lineEdit = qobject_cast<KAVCompleterLineEdit *>(parent)) {
        connect(lineEdit, &QLineEdit::editingFinished, this, &KAVCompleter::updateFromWidget);
        lineEdit->updateCompleterModel(m_enabled);
    } else if (auto *textEdit = qobject_cast<KAVCompleterTextEdit *>(parent)) {
        textEdit->updateCompleterModel(m_enabled);
    }
    popup()->installEventFilter(this);
}

KAVCompleter::~KAVCompleter()
{
    // writeSettings(true), without refreshing a popup that goes away.
    if (m_modified)
        store();
}

// Replays the changes in the order they were made, newest word to the front. Stored words A, B
// with the changes "add C, remove A" become C, A, B and then C, B. Adding a word that is already
// there leaves its place unchanged, and removing one that is gone does nothing.
QStringList KAVCompleter::applyChanges(QStringList list, const QVector<Change> &changes)
{
    for (const Change &c : changes) {
        if (c.added) {
            if (!list.contains(c.text))
                list.prepend(c.text);
        } else {
            list.removeOne(c.text);
        }
    }
    return list;
}

void KAVCompleter::setEntries(const QStringList &entries)
{
    m_entries = entries;
    m_displayList.clear();
    for (const QString &e : entries)
        m_displayList << completerDisplayText(e);
}

void KAVCompleter::rebuildModel()
{
    // The completer deletes the model it owns when it gets a new one.
    m_model = new QStringListModel(m_displayList, this);
    setModel(m_model);
}

void KAVCompleter::readSettings()
{
    QSettings settings;
    settings.beginGroup(completerLanguageGroup(*m_profile));
    settings.beginGroup(m_tableName);
    // The table id lies in the table's group and the column id one level deeper, so each is read
    // before or after the column group is opened. An id of -1 counts as not stored.
    m_tableIdStored = settings.value(m_profile->tableIdKey, -1).toInt() != -1;
    settings.beginGroup(m_columnName);
    m_enabled = settings.value(m_profile->enabledKey, true).toBool();
    if (m_profile->registrationIndex)
        m_regIdx = settings.value(QStringLiteral("regIdx"), m_regIdx).toInt();
    m_columnIdStored = settings.value(m_profile->columnIdKey, -1).toInt() != -1;
    // Replaying the unsaved changes keeps a word just deleted in the popup from coming back when
    // the list is read again before a write.
    setEntries(applyChanges(readCompleterValues(settings, *m_profile), m_pending));
}

QStringList KAVCompleter::store()
{
    QSettings settings;
    settings.beginGroup(completerLanguageGroup(*m_profile));
    settings.beginGroup(m_tableName);
    settings.setValue(m_profile->tableIdKey, m_tableId);
    settings.beginGroup(m_columnName);
    settings.setValue(m_profile->enabledKey, m_enabled);
    if (m_profile->registrationIndex)
        settings.setValue(QStringLiteral("regIdx"), m_regIdx);
    settings.setValue(m_profile->columnIdKey, m_columnId);
    const QStringList merged = applyChanges(readCompleterValues(settings, *m_profile), m_pending);
    // The changes are now part of merged. Left in the queue, they would be replayed at the next
    // write and could undo what another list over the same group has stored since.
    m_pending.clear();
    writeCompleterValues(settings, merged, *m_profile);
    setCompleterTextsChanged(true);
    return merged;
}

void KAVCompleter::writeSettings(bool onlyIfModified)
{
    if (onlyIfModified && !m_modified)
        return;
    const QStringList merged = store();
    // They differ when the stored words were changed elsewhere since the last read; only then do
    // the popup texts and the model have to be replaced.
    if (merged != m_entries) {
        setEntries(merged);
        rebuildModel();
    }
}

void KAVCompleter::writeRegIdx(int value)
{
    QSettings settings;
    settings.beginGroup(completerLanguageGroup(*m_profile));
    settings.beginGroup(m_tableName);
    settings.beginGroup(m_columnName);
    settings.setValue(QStringLiteral("regIdx"), value);
}

void KAVCompleter::updateStoredTableId()
{
    QSettings settings;
    settings.beginGroup(completerLanguageGroup(*m_profile));
    settings.beginGroup(m_tableName);
    const int stored = settings.value(m_profile->tableIdKey, -1).toInt();
    // Corrects an id that is already stored but creates none, so a table without a stored list
    // gets no entry.
    if (stored != -1 && stored != m_tableId)
        settings.setValue(m_profile->tableIdKey, m_tableId);
}

void KAVCompleter::refreshModel()
{
    readSettings();
    m_model->setStringList(m_displayList);
    notifyField();
}

void KAVCompleter::notifyField()
{
    if (auto *lineEdit = qobject_cast<KAVCompleterLineEdit *>(parent()))
        lineEdit->updateCompleterModel(m_enabled);
    else if (auto *textEdit = qobject_cast<KAVCompleterTextEdit *>(parent()))
        textEdit->updateCompleterModel(m_enabled);
}

void KAVCompleter::setEnabled(bool enabled)
{
    m_enabled = enabled;
    popup()->setEnabled(enabled);
}

void KAVCompleter::removeEntry(int position)
{
    if (position >= 0 && position < m_entries.size()) {
        // The text has to be queued before removeAt, after which the position belongs to the next
        // word.
        m_pending.append({false, m_entries.at(position)});
        m_entries.removeAt(position);
    }
    if (position >= 0 && position < m_displayList.size()) {
        m_displayList.removeAt(position);
        m_model->removeRow(position);
    }
}

QString KAVCompleter::fullEntry(const QString &displayText) const
{
    // Takes the first match: of several entries with the same popup text, the one nearest the
    // front is returned.
    const int pos = m_displayList.indexOf(displayText);
    if (pos >= 0 && pos < m_entries.size())
        return m_entries.at(pos);
    return displayText;
}

void KAVCompleter::appendEntry(const QString &entry)
{
    const QString text = entry.trimmed();
    // Duplicates are compared by the trimmed full text, so two long texts that look alike in the
    // popup are both kept.
    if (m_entries.contains(text) || text.simplified().isEmpty())
        return;
    m_modified = true;
    m_entries.prepend(text);
    m_displayList.prepend(completerDisplayText(text));
    m_pending.append({true, text});
    rebuildModel();
    // Writes without asking m_modified; store() takes the new word from m_pending, so it must be
    // queued before this call.
    writeSettings(false);
}

void KAVCompleter::updateFromWidget()
{
    if (auto *lineEdit = qobject_cast<QLineEdit *>(parent()))
        appendEntry(lineEdit->text());
}

bool KAVCompleter::passOnPressOutsidePopup(QAbstractItemView *list, QMouseEvent *press)
{
    if (list->rect().contains(press->pos()))
        return false;
    // The popup shows up unasked while the user types: a click beside it goes where it was
    // aimed (the next field, a button) once the popup is closed, on every platform alike.
    list->setAttribute(Qt::WA_NoMouseReplay);
    // Closed before the press is sent on, so that the popup no longer takes the mouse input meant
    // for the window below.
    list->hide();
    QWidget *target = QApplication::widgetAt(press->globalPos());
    QWindow *window = target && widget() && target->window() == widget()->window()
                          ? target->window()->windowHandle()
                          : nullptr;
    // Without a target in the field's own window the press ends here and has only closed the
    // popup.
    if (window) {
        // Sent at once, before the release of the same click reaches the window.
        const QPointF local = window->mapFromGlobal(press->globalPos());
        QMouseEvent again(QEvent::MouseButtonPress, local, local, press->screenPos(), press->button(), press->buttons(),
                          press->modifiers(), Qt::MouseEventSynthesizedByApplication);
        again.setTimestamp(press->timestamp());
        QCoreApplication::sendEvent(window, &again);
    }
    return true;
}

bool KAVCompleter::eventFilter(QObject *watched, QEvent *event)
{
    // (popup() is not called here: it makes the popup when there is none, which sends events.)
    if (event->type() == QEvent::MouseButtonPress) {
        auto *list = qobject_cast<QAbstractItemView *>(watched);
        if (list && list->isWindow() && passOnPressOutsidePopup(list, static_cast<QMouseEvent *>(event)))
            return true;
    }
    // From here on only Delete pressed in the popup is handled; everything else keeps the normal
    // completer behaviour.
    if (event->type() != QEvent::KeyPress || watched == this
        || static_cast<QKeyEvent *>(event)->key() != Qt::Key_Delete)
        return QCompleter::eventFilter(watched, event);
    auto *view = qobject_cast<QAbstractItemView *>(watched);
    if (!view)
        return QCompleter::eventFilter(watched, event);

    const QModelIndex current = view->currentIndex();
    // The popup shows the filtered list: its row is mapped to the entry it stands for, so that
    // entries with the same popup text are told apart.
    QModelIndex source = current;
    // With a prefix typed, row 0 of the popup may be row 3 of m_model; removing by the popup's row
    // would delete the wrong word.
    if (auto *filtered = qobject_cast<const QAbstractProxyModel *>(current.model()))
        source = filtered->mapToSource(current);
    const int pos = source.isValid() && source.model() == m_model ? source.row() : -1;
    if (current.isValid() && pos >= 0 && pos < m_displayList.size()) {
        m_displayList.removeAt(pos);
        if (pos < m_entries.size()) {
            m_pending.append({false, m_entries.at(pos)});
            m_entries.removeAt(pos);
        }
        m_model->removeRow(pos);
    }
    QAbstractItemModel *shown = view->model();
    // After the removal the same row holds the following word. If the last of three rows (row 2)
    // was deleted, that index is invalid and row 1 is selected instead.
    QModelIndex next = shown->index(current.row(), current.column());
    if (!next.isValid())
        next = shown->index(qMax(0, current.row() - 1), current.column());
    if (next.isValid())
        view->setCurrentIndex(next);
    // Nothing is stored yet; the flag makes the destructor or writeSettings(true) write the queued
    // deletion. Returning true keeps the key from deleting text in the field as well.
    m_modified = true;
    return true;
}
