#pragma once
// The stock texts of KAVTextEditComboBox: a list of texts, each with an integer id, in the order
// they were appended. The display and edit roles give the text, the user role the id.
#include <QAbstractListModel>
#include <QString>
#include <QVector>

class KAVIntModel : public QAbstractListModel
{
public:
    explicit KAVIntModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    void appendItem(int id, const QString &text);
    QStringList texts() const;
    // The id of the first item with exactly this text (letter case counts); -1 when none.
    int idOfText(const QString &text) const;
    // The index of the first item with this id; invalid when none.
    QModelIndex indexOfId(int id) const;

private:
    struct Item {
        int id;
        QString text;
    };
    QVector<Item> m_items;
};
