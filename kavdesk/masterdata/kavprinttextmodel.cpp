/*
 * Keeps the user's wording of the printout texts as rows of default text and text to print, and
 * serves them to a table view and to the printouts. The default text is the key throughout: stored
 * entries are matched by it, edits never change it, and a caption number is first turned into its
 * default text. Rows are built from the defaults, overlaid by load with the stored texts and then
 * sorted, in that order, because load only fills rows that exist. Edits stay in memory until save
 * writes them or discardChanges rebuilds the rows.
 */
#include "kavprinttextmodel.h"
#include "ovxstorednumber.h"

#include "windowport.h"
#include "ovxlanguagecode.h"

#include <QBrush>
#include <QLocale>
#include <QRegularExpression>
#include <QSettings>

#include <algorithm>

namespace {
const QString VersionKey = QStringLiteral("version");
const QString ValuesKey = QStringLiteral("values");
const QString DefaultKey = QStringLiteral("centry");
const QString TextKey = QStringLiteral("transEntry");
constexpr int StoredVersion = 3;

// Ignores case and outer blanks, so " Datum" and "DATUM" compare as equal; the stable sorts then
// leave such rows in their previous order.
QString sortKey(const QString &text)
{
    return text.trimmed().toUpper();
}
} // namespace

KAVPrintTextModel::KAVPrintTextModel(const QStringList &defaults, QObject *parent)
    : QAbstractTableModel(parent)
    , m_defaults(defaults)
{
    setDefaults(m_defaults);
    load();
    sortRows();
}

QString KAVPrintTextModel::settingsGroup()
{
    const int language = ovx::storedLanguageCode(QSettings(), QStringLiteral("language"));
    return QStringLiteral("printTexts_%1").arg(language);
}

void KAVPrintTextModel::setRowsFromDefaults(const QStringList &defaults)
{
    m_rows.clear();
    QStringList seen;
    for (const QString &text : defaults) {
        // Captions with the same default share one row and so one wording. The comparison is
        // exact: "Datum" and "datum" get a row each.
        if (seen.contains(text))
            continue;
        seen.append(text);
        m_rows.append(Row(text, text));
    }
    std::stable_sort(m_rows.begin(), m_rows.end(),
                     [](const Row &a, const Row &b) { return sortKey(a.first) < sortKey(b.first); });
}

void KAVPrintTextModel::setDefaults(const QStringList &defaults)
{
    beginResetModel();
    setRowsFromDefaults(defaults);
    endResetModel();
}

bool KAVPrintTextModel::load()
{
    QSettings settings;
    settings.beginGroup(settingsGroup());
    // A missing version reads as 0, so a group that was never written is turned down like an
    // outdated one, before any row is touched.
    if (settings.value(VersionKey, 0).toInt() < StoredVersion)
        return false;
    const int count = ovx::beginReadStoredArray(settings, ValuesKey);
    if (count <= 0) {
        settings.endArray();
        return false;
    }
    beginResetModel();
    const QList<Row> before = m_rows;
    // The default texts that no stored entry has claimed yet; what remains after the loop gets its
    // previous row back.
    QStringList pending;
    for (const Row &row : before)
        pending.append(row.first);
    m_rows.clear();
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        const QString defaultText = settings.value(DefaultKey).toString();
        const int at = pending.indexOf(defaultText);
        // Skips entries whose default text no longer exists and a second entry for a text already
        // taken, so the rows stay distinct.
        if (at < 0)
            continue;
        pending.removeAt(at);
        m_rows.append(Row(defaultText, settings.value(TextKey).toString()));
    }
    settings.endArray();
    // Texts without a stored entry keep their rows where they stood.
    for (int position = 0; position < before.size(); ++position) {
        if (!pending.contains(before.at(position).first))
            continue;
        if (position <= m_rows.size())
            m_rows.insert(position, before.at(position));
        else
            m_rows.append(before.at(position));
    }
    endResetModel();
    return true;
}

bool KAVPrintTextModel::save()
{
    QSettings settings;
    settings.beginGroup(settingsGroup());
    // Clears the group first; otherwise entries of an earlier, longer array would remain behind
    // the new ones.
    settings.remove(QString());
    settings.setValue(VersionKey, StoredVersion);
    settings.beginWriteArray(ValuesKey, m_rows.size());
    for (int i = 0; i < m_rows.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(DefaultKey, m_rows.at(i).first);
        settings.setValue(TextKey, m_rows.at(i).second);
    }
    settings.endArray();
    settings.endGroup();
    m_modified = false;
    return true;
}

void KAVPrintTextModel::sortRows()
{
    beginResetModel();
    std::stable_sort(m_rows.begin(), m_rows.end(),
                     [](const Row &a, const Row &b) { return sortKey(a.first) < sortKey(b.first); });
    endResetModel();
}

void KAVPrintTextModel::discardChanges()
{
    // The rows go back to the defaults before loading, because load keeps the present row of a
    // text without a stored entry, and that row could hold an unsaved edit.
    setDefaults(m_defaults);
    load();
    sortRows();
    m_modified = false;
}

QString KAVPrintTextModel::printText(int index) const
{
    if (index < 0 || index >= m_defaults.size())
        return QString();
    // The number indexes m_defaults and not m_rows, which is sorted and without duplicates, so row
    // 5 need not be caption 5. The default text links the two.
    const QString &defaultText = m_defaults.at(index);
    for (const Row &row : m_rows) {
        if (row.first == defaultText)
            return row.second;
    }
    return defaultText;
}

QMap<QString, QString> KAVPrintTextModel::printTextMap() const
{
    QMap<QString, QString> map;
    for (const Row &row : m_rows)
        map.insert(row.first, row.second);
    return map;
}

int KAVPrintTextModel::rowCount(const QModelIndex &parent) const
{
    // A table has no child rows, so a valid parent gives 0; columnCount follows the same rule.
    return parent.isValid() ? 0 : m_rows.size();
}

int KAVPrintTextModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant KAVPrintTextModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size() || index.column() > 1)
        return QVariant();
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return index.column() == 0 ? row.first : row.second;
    case Qt::ForegroundRole:
        return QBrush(index.column() == 0 ? Qt::black : Qt::red);
    default:
        return QVariant();
    }
}

QStringList KAVPrintTextModel::textParameters(const QString &text)
{
    static const QRegularExpression parameter(QStringLiteral("(%[0-9]+)"));
    QStringList found;
    int from = 0;
    while (true) {
        const QRegularExpressionMatch match = parameter.match(text, from);
        if (!match.hasMatch())
            break;
        found.append(match.captured(1));
        // Continues one character after the "%". The digits just captured cannot match again
        // without it, so "%12" is found once, and "%1 von %2" gives "%1" and "%2".
        from = match.capturedStart(1) + 1;
    }
    return found;
}

bool KAVPrintTextModel::parametersAgree(const QString &defaultText, const QString &newText)
{
    QStringList unpaired = textParameters(newText);
    for (const QString &parameter : textParameters(defaultText)) {
        // Removes a single occurrence for each parameter, so the order is free but the number
        // counts: "%1 von %2" agrees with "%2 / %1", while "%1 %1" and "%1" do not agree.
        if (!unpaired.removeOne(parameter))
            return false;
    }
    return unpaired.isEmpty();
}

bool KAVPrintTextModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.column() != 1 || role != Qt::EditRole || index.row() >= m_rows.size())
        return false;
    const QString defaultText = m_rows.at(index.row()).first;
    const QString newText = value.toString();
    if (!parametersAgree(defaultText, newText)) {
        const ovx::Reply answer = ovx::askWithButtons(
            ovx::BoxIcon::Warning, nullptr, tr("Fehler in Parametern"),
            tr("Anzahl oder Format der Parameter stimmt nicht!\nMöchten Sie den Text trotzdem ändern?"),
            {tr("Text ändern"), tr("Abbrechen")}, {ovx::BoxRole::Accept, ovx::BoxRole::Reject});
        // Index 0 is "Text ändern"; with another answer the row and the modified flag stay as they
        // were.
        if (answer.customButton != 0)
            return false;
    }
    // Only the second half changes. The sort depends on the first, so the row keeps its place and
    // the index stays right for dataChanged.
    m_rows[index.row()] = Row(defaultText, newText);
    m_modified = true;
    emit dataChanged(index, index);
    return true;
}

QVariant KAVPrintTextModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    // Rows are numbered from 0 in the vertical header.
    if (orientation == Qt::Vertical)
        return section;
    if (section == 0)
        return tr("Vorlage");
    if (section == 1)
        return tr("Druckausgabe");
    return QVariant();
}

Qt::ItemFlags KAVPrintTextModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (index.column() == 1)
        return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}
