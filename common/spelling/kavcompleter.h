#pragma once
// The learning word list behind a text field or a grid column: offers earlier texts in a
// popup, learns committed texts, lets the user delete a suggestion with Delete, and keeps the
// list in the settings per language, table and column.
#include <QCompleter>
#include <QStringList>
#include <QVector>

class CompleterProfile;
class QAbstractItemView;
class QMouseEvent;
class QStringListModel;

class KAVCompleter : public QCompleter
{
    Q_OBJECT
public:
    // An empty column name stands for "simple".
    KAVCompleter(int regIdx, const QString &tableName, int tableId, const QString &columnName, int columnId,
                 QObject *parent = nullptr);
    // Writes the list when it was modified.
    ~KAVCompleter() override;

    // Where the list is stored and what the fields do around it.
    const CompleterProfile &profile() const { return *m_profile; }

    void readSettings();
    void writeSettings(bool onlyIfModified);
    void writeRegIdx(int value);
    void updateStoredTableId();
    void refreshModel();

    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    bool isModified() const { return m_modified; }

    int entryCount() const { return m_entries.size(); }
    // Drops one entry from the list and the popup; it leaves the stored list at the next write.
    void removeEntry(int position);
    // The full text of a popup text, or the text itself when the popup does not hold it.
    QString fullEntry(const QString &displayText) const;
    QString fullText(const QString &displayText) const { return fullEntry(displayText); }

    QStringList entries() const { return m_entries; }
    QStringList displayList() const { return m_displayList; }
    int regIdx() const { return m_regIdx; }
    QString tableName() const { return m_tableName; }
    QString columnName() const { return m_columnName; }
    int tableId() const { return m_tableId; }
    int columnId() const { return m_columnId; }
    bool tableIdStored() const { return m_tableIdStored; }
    bool columnIdStored() const { return m_columnIdStored; }

public slots:
    void appendEntry(const QString &entry);
    void updateFromWidget();

protected:
    // A list of another program's settings layout (profile lives as long as the program).
    KAVCompleter(const CompleterProfile &profile, int regIdx, const QString &tableName, int tableId,
                 const QString &columnName, int columnId, QObject *parent);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A press outside the popup: the popup closes and the press goes on to the widget of the
    // field's window under it. False for a press inside the popup.
    bool passOnPressOutsidePopup(QAbstractItemView *list, QMouseEvent *press);
    // Changes made here since the last write. They are applied to the stored list as it is at
    // writing time, so two lists over the same group never drop each other's words.
    struct Change {
        bool added;
        QString text;
    };
    static QStringList applyChanges(QStringList list, const QVector<Change> &changes);
    // Writes the list (pending changes applied to the stored words) and returns the words written.
    QStringList store();
    void setEntries(const QStringList &entries);
    void rebuildModel();
    void notifyField();

    const CompleterProfile *m_profile;
    bool m_enabled = true;
    bool m_modified = false;
    QStringList m_entries;
    QStringList m_displayList;
    int m_regIdx;
    QString m_tableName;
    QString m_columnName;
    int m_tableId;
    bool m_tableIdStored = false;
    int m_columnId;
    bool m_columnIdStored = false;
    QStringListModel *m_model = nullptr;
    QVector<Change> m_pending;
};
