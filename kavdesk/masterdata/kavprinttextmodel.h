#pragma once
// The user's own wording of the numbered printout texts, per interface language: one row per
// distinct default text (default, text to print), stored in the settings group
// "printTexts_<language>", and the lookup by caption number that the printouts use.
#include <QAbstractTableModel>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

class KAVPrintTextModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // Copies the defaults (index n = caption n), makes one row per distinct text, loads the
    // stored texts of the current language and sorts the rows.
    KAVPrintTextModel(const QStringList &defaults, QObject *parent = nullptr);

    // One row (text, text) per distinct text of the list, in list order, then sorted; the
    // stored settings are not touched, nor is the modified flag.
    void setDefaults(const QStringList &defaults);
    // Replaces the rows' texts by those stored for the current language; false (and nothing
    // changed) when the group is missing, older than version 3 or empty. Does not sort.
    bool load();
    // Writes every row to the current language's group, replacing what was there.
    bool save();
    // Ascending by the trimmed upper-case default text, compared by character code.
    void sortRows();
    // The state at program start: the defaults, the stored texts, sorted; not modified.
    void discardChanges();

    // The text a printout prints for caption n: the row of its default text, or the default
    // itself; empty for an index outside the defaults.
    QString printText(int index) const;
    // Default text -> text to print, for every row.
    QMap<QString, QString> printTextMap() const;

    const QStringList &defaults() const { return m_defaults; }
    bool isModified() const { return m_modified; }
    void setModified(bool modified) { m_modified = modified; }

    // The settings group of the current interface language ("printTexts_<language>").
    static QString settingsGroup();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // Column 1 with the edit role only; a text whose %n parameters differ from its default's
    // is taken only after the user confirms.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The %n parameters of a text, in order of appearance.
    static QStringList textParameters(const QString &text);
    // Every parameter of the one text pairs with an equal one of the other, none left over.
    static bool parametersAgree(const QString &defaultText, const QString &newText);

private:
    using Row = QPair<QString, QString>;
    void setRowsFromDefaults(const QStringList &defaults);

    QList<Row> m_rows;
    bool m_modified = false;
    QStringList m_defaults;
};
