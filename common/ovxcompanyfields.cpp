/*
 * Translates field numbers to fixed names and back; a name's position in FieldNames is its number,
 * and the shared map is filled by the first lookup unless initCompanyFieldNames() ran before.
 */
#include "ovxcompanyfields.h"

#include <QMap>

namespace {
const char *const FieldNames[] = {"empty",     "type",      "firstname", "lastname", "company", "street",
                                  "plz",       "city",      "telephone", "telefax",  "mobile",  "email"};

QMap<int, QString> &fieldMap()
{
    static QMap<int, QString> map;
    return map;
}

const QMap<int, QString> &filledFieldMap()
{
    if (fieldMap().isEmpty())
        initCompanyFieldNames();
    return fieldMap();
}
} // namespace

void initCompanyFieldNames()
{
    QMap<int, QString> &map = fieldMap();
    map.clear();
    int index = 0;
    for (const char *name : FieldNames)
        map.insert(index++, QString::fromLatin1(name));
}

QString companyFieldName(int index)
{
    return filledFieldMap().value(index, QStringLiteral("empty"));
}

// The comparison is case-sensitive. An unknown name gives 0, which is also the index of "empty",
// so the caller cannot tell the two apart.
int companyFieldIndex(const QString &name)
{
    const QMap<int, QString> &map = filledFieldMap();
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        if (it.value() == name)
            return it.key();
    }
    return 0;
}
