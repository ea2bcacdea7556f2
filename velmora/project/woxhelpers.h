#pragma once
// Helpers of the defect-tracking program: joining a text with an addition in parentheses, and
// the one-line texts of companies and plans in the configurable company output format (up to
// three company fields of ovxcompanyfields.h, the second and the third optionally in
// parentheses). The SQL error report (ovxsqlerror.h) and the cursor, window-size and list
// helpers (ovxhelpers.h) are shared with the diary program.
#include "ovxcompanyfields.h"
#include "ovxsqlerror.h"

#include <QDateTime>
#include <QMap>
#include <QSqlError>
#include <QString>

class WOXSqlTableModel;

QString joinWithParentheses(const QString &addition, const QString &text, bool onNewLine);

// The company output format: three field numbers and whether fields 2 and 3 stand in
// parentheses; at start no field, "company", "type", false, true.
int companyOutputFormatFieldIdx1();
int companyOutputFormatFieldIdx2();
int companyOutputFormatFieldIdx3();
bool companyOutputFormatField2InBracket();
bool companyOutputFormatField3InBracket();
void setCompanyOutputFormatFieldIdx1(int number);
void setCompanyOutputFormatFieldIdx2(int number);
void setCompanyOutputFormatFieldIdx3(int number);
void setCompanyOutputFormatField2InBracket(bool on);
void setCompanyOutputFormatField3InBracket(bool on);
// The field names of the three slots; empty for a slot without field.
QString companyOutputFieldName1();
QString companyOutputFieldName2();
QString companyOutputFieldName3();

// The stored format (settings group "MasterDataDialog/CompanyOutputFormats", field names, not
// numbers) read into the process-wide format, and the process-wide format stored there.
void loadCompanyOutputFormat();
void saveCompanyOutputFormat();

// The one-line text of a company row.
QString companyDisplayText(WOXSqlTableModel *companyModel, int row, const QString &separator);
// The same from the values of a company record (field name to text), e.g. a diary's company.
QString companyDisplayTextOfValues(const QMap<QString, QString> &values, const QString &separator);
// The same from the three texts company, last name and trade.
QString companyDisplayTextOfRow(const QString &company, const QString &lastname, const QString &type,
                                const QString &separator);
// The same from one value per field number (0 to 11), as the format's example shows it.
QString companyDisplayTextOfValues(const QStringList &valuesByField, const QString &separator);
// The company text of the printout from a map of field name to text.
QString companyPrintText(const QMap<QString, QString> &values, bool lineBreakBeforeThird);
// The EXIF DateTimeOriginal of an image file; invalid when there is none.
QDateTime readExifDateTime(const QString &path);
// The capture date of an image file entering the project: its EXIF date of origin when valid,
// else the day of its last modification.
QDate captureDate(const QString &path);
// The date of a plan entering the project, one rule for every kind of file: the capture date
// a picture carries, otherwise (a PDF, a picture without one) the day of the file's last change.
QDate planFileDate(const QString &path);

// Plan name, followed by the separator and the plan index when there is one.
QString planDisplayText(WOXSqlTableModel *planInfoModel, int planInfoId, const QString &separator);
