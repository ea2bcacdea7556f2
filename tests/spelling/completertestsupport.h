#pragma once
// Settings helpers for the word-list tests: store a list, read one back exactly as stored.
#include <QSettings>
#include <QString>
#include <QStringList>

namespace spellingtest {

inline QString listGroup(const QString &table, const QString &column, int language = 42)
{
    return QStringLiteral("completer_%1/%2/%3").arg(language).arg(table, column);
}

// Every stored element of "values", blank ones included.
inline QStringList storedValues(const QString &table, const QString &column, int language = 42)
{
    QSettings s;
    s.beginGroup(listGroup(table, column, language));
    QStringList values;
    const int n = s.beginReadArray(QStringLiteral("values"));
    for (int i = 0; i < n; ++i) {
        s.setArrayIndex(i);
        values << s.value(QStringLiteral("centry")).toString();
    }
    s.endArray();
    return values;
}

inline void storeValues(const QString &table, const QString &column, const QStringList &values, int language = 42)
{
    QSettings s;
    s.beginGroup(listGroup(table, column, language));
    s.remove(QStringLiteral("values"));
    s.beginWriteArray(QStringLiteral("values"), values.size());
    for (int i = 0; i < values.size(); ++i) {
        s.setArrayIndex(i);
        s.setValue(QStringLiteral("centry"), values.at(i));
    }
    s.endArray();
}

inline QVariant storedKey(const QString &key)
{
    return QSettings().value(key);
}

} // namespace spellingtest
