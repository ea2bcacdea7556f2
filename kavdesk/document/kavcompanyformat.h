#pragma once
// How a person or company of table company is shown in one line: the positions of the two
// display formats (field numbers of ovxcompanyfields.h), the process-wide format values, and
// the formatters used by printouts, exports, cells and combos.
#include "ovxcompanyfields.h"

#include <QMap>
#include <QString>

class KAVSqlTableModel;

// Format 1 has three positions, format 2 four; a position holds a field-map index (0 unused).
int companyFormat1Field1();
int companyFormat1Field2();
int companyFormat1Field3();
bool companyFormat1Field2InBrackets();
bool companyFormat1Field3InBrackets();
int companyFormat2Field1();
int companyFormat2Field2();
int companyFormat2Field3();
int companyFormat2Field4();
bool companyFormat2Field3InBrackets();
bool companyFormat2Field4InBrackets();
void setCompanyFormat1Field1(int index);
void setCompanyFormat1Field2(int index);
void setCompanyFormat1Field3(int index);
void setCompanyFormat1Field2InBrackets(bool inBrackets);
void setCompanyFormat1Field3InBrackets(bool inBrackets);
void setCompanyFormat2Field1(int index);
void setCompanyFormat2Field2(int index);
void setCompanyFormat2Field3(int index);
void setCompanyFormat2Field4(int index);
void setCompanyFormat2Field3InBrackets(bool inBrackets);
void setCompanyFormat2Field4InBrackets(bool inBrackets);

// The settings group CompanyOutputFormats (native store): loading turns the stored column names
// into indexes, a missing key takes its default (format 1: company, type in brackets; format 2:
// last name, company, type in brackets); saving writes the names and the bracket flags.
void loadCompanyOutputFormats();
void saveCompanyOutputFormats();
// The same for the keys of one format (1 or 2) only.
void loadCompanyOutputFormat(int format);
void saveCompanyOutputFormat(int format);

// A row read into a map from column name to text; the line break goes before the last
// position when it is not in brackets with the one before.
QString formatCompanyOutput1(const QMap<QString, QString> &values, bool lineBreak);
QString formatCompanyOutput2(const QMap<QString, QString> &values, bool lineBreak);
// A row of a company model, positions joined by the separator; empty for a null model or a
// negative row.
QString formatCompanyOutput1FromRecord(const KAVSqlTableModel *model, int row, const QString &separator);
QString formatCompanyOutput2FromRecord(const KAVSqlTableModel *model, int row, const QString &separator);
// Only the columns company, lastname and type can appear; every used position is shown, even
// with an empty text.
QString formatCompanyOutput1ForCombo(const QString &company, const QString &lastname, const QString &type,
                                     const QString &separator);
QString formatCompanyOutput2ForCombo(const QString &company, const QString &lastname, const QString &type,
                                     const QString &separator);

// The leading text, then the bracketed text in brackets (" (" or "\n(" before it); without a
// leading text the bracketed text alone.
QString joinNameAndCompany(const QString &bracketed, const QString &leading, bool lineBreak);
