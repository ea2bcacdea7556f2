#pragma once
// The company field map of both programs: the numbers under which the company output formats
// store their fields, and the column names of table company they stand for: 0 "empty" (no
// column), 1 "type", 2 "firstname", 3 "lastname", 4 "company", 5 "street", 6 "plz", 7 "city",
// 8 "telephone", 9 "telefax", 10 "mobile", 11 "email".
#include <QString>

// (Re)builds the field map.
void initCompanyFieldNames();
// The column name of a number; "empty" for a number that is not in the map.
QString companyFieldName(int index);
// The smallest number whose name equals the text exactly (with case); 0 when none does.
int companyFieldIndex(const QString &name);
