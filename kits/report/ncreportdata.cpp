#include "ncreportdata.h"

#include "ncreportdefinition.h"
#include "ovxdates.h"

#include <QDate>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {
// Switches a connection to read-only for its lifetime and back to what it was.
class ReadOnlyConnection
{
public:
    explicit ReadOnlyConnection(const QSqlDatabase &db)
        : m_db(db)
    {
        QSqlQuery query(m_db);
        if (query.exec(QStringLiteral("PRAGMA query_only")) && query.next()) {
            m_before = query.value(0).toInt();
            QSqlQuery set(m_db);
            m_on = set.exec(QStringLiteral("PRAGMA query_only = 1"));
            QSqlQuery check(m_db);
            m_on = m_on && check.exec(QStringLiteral("PRAGMA query_only")) && check.next() && check.value(0).toInt();
        }
    }
    ~ReadOnlyConnection()
    {
        if (m_on && !m_before)
            QSqlQuery(m_db).exec(QStringLiteral("PRAGMA query_only = 0"));
    }
    bool isOn() const { return m_on; }

private:
    QSqlDatabase m_db;
    int m_before = 0;
    bool m_on = false;
};

QString textOf(const QVariant &value)
{
    if (value.isNull() || value.type() == QVariant::ByteArray)
        return QString();
    return value.toString();
}

void collectReferences(const QVector<NCReportItem> &items, QVector<QPair<QString, QString>> &references)
{
    for (const NCReportItem &item : items) {
        QStringList texts{item.text.plain, item.value, item.visible};
        texts += item.text.translations.values();
        for (const QString &text : qAsConst(texts))
            references += NCReportDefinition::references(text);
        collectReferences(item.items, references);
    }
}
} // namespace

bool NCReportData::isQuery(const QString &sql)
{
    int i = 0;
    const int n = sql.size();
    while (i < n) {
        if (sql.at(i).isSpace()) {
            ++i;
        } else if (sql.midRef(i, 2) == QLatin1String("--")) {
            while (i < n && sql.at(i) != QLatin1Char('\n'))
                ++i;
        } else if (sql.midRef(i, 2) == QLatin1String("/*")) {
            const int end = sql.indexOf(QLatin1String("*/"), i + 2);
            if (end < 0)
                return false;
            i = end + 2;
        } else {
            break;
        }
    }
    static const QRegularExpression keyword(QStringLiteral("^(SELECT|WITH)\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    return keyword.match(sql.midRef(i)).hasMatch();
}

bool NCReportData::read(const NCReportDefinition &definition, QString *error)
{
    m_tables.clear();
    m_current.clear();
    for (const NCReportDataSource &source : definition.dataSources) {
        if (!QSqlDatabase::contains(source.connection) || !QSqlDatabase::database(source.connection, false).isOpen()) {
            *error = tr("Die Datenquelle \"%1\" nennt die Datenbankverbindung \"%2\", die nicht geöffnet ist.")
                         .arg(source.id, source.connection);
            return false;
        }
        if (!isQuery(source.sql)) {
            *error = tr("Die Datenquelle \"%1\" darf die Datenbank nur lesen: Ihre Abfrage muss mit SELECT oder "
                        "WITH beginnen.")
                         .arg(source.id);
            return false;
        }
        const QSqlDatabase db = QSqlDatabase::database(source.connection, false);
        const ReadOnlyConnection readOnly(db);
        if (!readOnly.isOn()) {
            *error = tr("Die Datenbankverbindung \"%1\" der Datenquelle \"%2\" lässt sich nicht schreibgeschützt "
                        "öffnen.")
                         .arg(source.connection, source.id);
            return false;
        }
        QSqlQuery query(db);
        query.setForwardOnly(true);
        NCReportTable table;
        if (query.exec(source.sql)) {
            const QSqlRecord record = query.record();
            for (int i = 0; i < record.count(); ++i)
                table.columns << record.fieldName(i);
            while (query.next()) {
                QStringList row;
                for (int i = 0; i < table.columns.size(); ++i)
                    row << textOf(query.value(i));
                table.rows << row;
            }
        }
        if (query.lastError().isValid() && query.lastError().type() != QSqlError::NoError) {
            *error = tr("Die Datenquelle \"%1\" konnte nicht gelesen werden:\n%2").arg(source.id, query.lastError().text());
            return false;
        }
        m_tables.insert(source.id, table);
    }
    QVector<QPair<QString, QString>> references;
    collectReferences(definition.pageHeader, references);
    collectReferences(definition.body, references);
    collectReferences(definition.pageFooter, references);
    for (const auto &reference : qAsConst(references)) {
        if (reference.second.isEmpty())
            continue;
        const NCReportTable *found = table(reference.first);
        if (found && !found->columns.contains(reference.second)) {
            *error = tr("Die Datenquelle \"%1\" hat keine Spalte \"%2\".").arg(reference.first, reference.second);
            return false;
        }
    }
    return true;
}

const NCReportTable *NCReportData::table(const QString &id) const
{
    const auto it = m_tables.constFind(id);
    return it == m_tables.constEnd() ? nullptr : &it.value();
}

QString NCReportData::fill(const QString &text, int page, int pages) const
{
    if (!text.contains(QLatin1Char('{')))
        return text;
    QString result;
    int last = 0;
    auto matches = NCReportDefinition::referencePattern().globalMatch(text);
    while (matches.hasNext()) {
        const auto match = matches.next();
        result += text.midRef(last, match.capturedStart() - last);
        last = match.capturedEnd();
        const QString name = match.captured(1);
        const QString column = match.captured(2);
        if (column.isEmpty()) {
            if (name == QLatin1String("page"))
                result += QString::number(page);
            else if (name == QLatin1String("pages"))
                result += QString::number(pages);
            else if (name == QLatin1String("date"))
                result += ovx::shortDateText(QDate::currentDate());
            else
                result += match.captured(0);
            continue;
        }
        const NCReportTable *source = table(name);
        if (!source)
            continue;
        const int row = m_current.value(name, 0);
        const int index = source->columns.indexOf(column);
        if (row >= 0 && row < source->rows.size() && index >= 0)
            result += source->rows.at(row).at(index);
    }
    result += text.midRef(last);
    return result;
}

bool NCReportData::isVisible(const QString &visible) const
{
    if (visible.isEmpty())
        return true;
    const QString value = fill(visible).trimmed();
    return !value.isEmpty() && value != QLatin1String("0");
}
