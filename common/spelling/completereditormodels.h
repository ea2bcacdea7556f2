#pragma once
// What the word-list editor shows: one CompleterInfo per stored list, the table of lists
// (CompleterModel), the words of one list (CompleterStringListModel) and their multi-line
// cell editor (CompleterDelegate).
#include <QAbstractTableModel>
#include <QItemDelegate>
#include <QList>
#include <QStringListModel>

class CompleterStringListModel;
class CompleterProfile;

// One stored list as the editor holds it.
class CompleterInfo : public QObject
{
    Q_OBJECT
public:
    CompleterInfo(int regIdx, const QString &tableGroup, const QString &columnGroup, bool simple, bool enabled,
                  const QStringList &values, QObject *parent);

    int regIdx;
    QString tableGroup;
    QString columnGroup;
    bool enabled;
    bool simple;
    bool changed = false;   // the enabled flag was toggled in the editor
    QStringList values;
    CompleterStringListModel *wordModel = nullptr;   // created on first selection
};

class CompleterModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // The sort key: the registration index (kavdesk) or the table group name (Velmora).
    static constexpr int RegIdxRole = Qt::UserRole + 1;

    explicit CompleterModel(const CompleterProfile &profile, QObject *parent = nullptr);

    // Replaces the lists (the old ones and their word models are deleted).
    void setInfos(const QList<CompleterInfo *> &infos);
    QList<CompleterInfo *> infos() const { return m_infos; }
    CompleterInfo *info(int row) const { return m_infos.value(row); }
    // Tells the view that a list's "Aktiv" cell changed.
    void refreshEnabled(int row);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

private:
    const CompleterProfile *m_profile;
    QList<CompleterInfo *> m_infos;
};

class CompleterStringListModel : public QStringListModel
{
    Q_OBJECT
public:
    CompleterStringListModel(const QStringList &words, QObject *parent);
    bool changed = false;

public slots:
    void sl_dataChanged();
};

class CompleterDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    using QItemDelegate::QItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

protected:
    bool eventFilter(QObject *editor, QEvent *event) override;
};
