/*
 * Builds the one-line and printed texts of companies and plans and finds the dates of imported
 * files. The company texts share one process-wide format, which the accessors read and change and
 * the load and save functions exchange with the settings. Each company function wraps its data
 * source in a reader of field values, turns the three slots into texts and hands them to
 * joinSlots(), which alone places separators and parentheses. A null text there means that the
 * slot takes no part, while an empty one may still count.
 */
#include "woxhelpers.h"

#include "windowport.h"
#include "ovxexif.h"
#include "woxsqltablemodel.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <functional>

namespace {
// Field numbers of the three slots, where 0 means no field. These start values match the defaults
// in loadCompanyOutputFormat(), so a program that never loads and one with no stored settings use
// the same format.
struct OutputFormat {
    int field1 = 0;
    int field2 = 4;
    int field3 = 1;
    bool field2InBracket = false;
    bool field3InBracket = true;
};

OutputFormat &format()
{
    // Created on first use and returned by reference, so the setters write straight into the
    // shared format.
    static OutputFormat value;
    return value;
}

QString slotName(int number)
{
    // "empty" is the name of the number without a field; it becomes a null string, so that callers
    // can test for a missing slot with isEmpty().
    const QString name = companyFieldName(number);
    return name == QLatin1String("empty") ? QString() : name;
}

// The common steps of the company texts: slot values (null for a slot that takes no part),
// the separator before slot 2 and the one before slot 3.
QString joinSlots(const QString &first, const QString &second, const QString &third, bool skipEmptySecond,
                  bool skipEmptyThird, const QString &beforeSecond, const std::function<QString(bool)> &beforeThird)
{
    // With both brackets on, the separator " " and the texts "North", "Miller" and "Roofing", a
    // display text grows to "North (Miller", stays open, takes ", Roofing" and ends as "North
    // (Miller, Roofing)". With only the third bracket on it is "North Miller (Roofing)".
    const OutputFormat &f = format();
    QString result = first.isNull() ? QString() : first;
    bool open = false;
    if (!second.isNull() && !(skipEmptySecond && second.isEmpty())) {
        // No separator goes before the first text that is actually written, so a missing first
        // slot leaves no leading separator.
        if (!result.isEmpty())
            result += beforeSecond;
        if (f.field2InBracket) {
            result += QLatin1Char('(');
            open = true;
        }
        result += second;
        // When the third slot is bracketed too, the parenthesis stays open for both to share;
        // otherwise it closes right after the second text.
        if (f.field2InBracket && !f.field3InBracket) {
            result += QLatin1Char(')');
            open = false;
        }
    }
    if (!third.isNull()) {
        if (!(skipEmptyThird && third.isEmpty())) {
            // The separator depends on whether the parenthesis is still open, so the caller
            // decides it through the callback at this point.
            if (!result.isEmpty())
                result += beforeThird(open);
            // A parenthesis left open by the second slot is reused, never doubled.
            if (f.field3InBracket && !open)
                result += QLatin1Char('(');
            result += third;
            if (f.field3InBracket) {
                result += QLatin1Char(')');
                open = false;
            }
        } else if (open) {
            result += QLatin1Char(')');
            open = false;
        }
    }
    // Reached with an open parenthesis when the third slot has no field, as in "North (Miller".
    if (open)
        result += QLatin1Char(')');
    return result;
}
} // namespace

QString joinWithParentheses(const QString &addition, const QString &text, bool onNewLine)
{
    // If either text is empty the other is returned without parentheses. Otherwise the addition
    // "Roof" and the text "Plan" give "Plan (Roof)", or "(Roof)" on a second line.
    if (text.isEmpty())
        return addition;
    if (addition.isEmpty())
        return text;
    return text + (onNewLine ? QStringLiteral("\n(") : QStringLiteral(" (")) + addition + QLatin1Char(')');
}


int companyOutputFormatFieldIdx1() { return format().field1; }
int companyOutputFormatFieldIdx2() { return format().field2; }
int companyOutputFormatFieldIdx3() { return format().field3; }
bool companyOutputFormatField2InBracket() { return format().field2InBracket; }
bool companyOutputFormatField3InBracket() { return format().field3InBracket; }
// The setters change only the format in memory; it reaches the settings through
// saveCompanyOutputFormat(). Field numbers are taken without a range check.
void setCompanyOutputFormatFieldIdx1(int number) { format().field1 = number; }
void setCompanyOutputFormatFieldIdx2(int number) { format().field2 = number; }
void setCompanyOutputFormatFieldIdx3(int number) { format().field3 = number; }
void setCompanyOutputFormatField2InBracket(bool on) { format().field2InBracket = on; }
void setCompanyOutputFormatField3InBracket(bool on) { format().field3InBracket = on; }
QString companyOutputFieldName1() { return slotName(format().field1); }
QString companyOutputFieldName2() { return slotName(format().field2); }
QString companyOutputFieldName3() { return slotName(format().field3); }

void loadCompanyOutputFormat()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("MasterDataDialog/CompanyOutputFormats"));
    OutputFormat &f = format();
    // A missing key falls back to the name of the default number, so stored and default values
    // take the same way from name to number.
    f.field1 = companyFieldIndex(settings.value(QStringLiteral("FormatField1"), companyFieldName(0)).toString());
    f.field2 = companyFieldIndex(settings.value(QStringLiteral("FormatField2"), companyFieldName(4)).toString());
    f.field3 = companyFieldIndex(settings.value(QStringLiteral("FormatField3"), companyFieldName(1)).toString());
    f.field2InBracket = settings.value(QStringLiteral("FormatField2InBrackets"), false).toBool();
    f.field3InBracket = settings.value(QStringLiteral("FormatField3InBrackets"), true).toBool();
    settings.endGroup();
}

void saveCompanyOutputFormat()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("MasterDataDialog/CompanyOutputFormats"));
    const OutputFormat &f = format();
    settings.setValue(QStringLiteral("FormatField1"), companyFieldName(f.field1));
    settings.setValue(QStringLiteral("FormatField2"), companyFieldName(f.field2));
    settings.setValue(QStringLiteral("FormatField3"), companyFieldName(f.field3));
    settings.setValue(QStringLiteral("FormatField2InBrackets"), f.field2InBracket);
    settings.setValue(QStringLiteral("FormatField3InBrackets"), f.field3InBracket);
    settings.endGroup();
}

namespace {
// The one-line text from a reader of field values. A slot without field takes no part (a null
// text), one with a field gives its value.
QString displayTextOf(const std::function<QString(const QString &)> &read, const QString &separator)
{
    // Null is reserved for a slot without a field, so a null value read from a real field is
    // turned into an empty text.
    const auto value = [&read](const QString &field) {
        if (field.isEmpty())
            return QString();
        const QString text = read(field);
        return text.isNull() ? QStringLiteral("") : text;
    };
    // A blank alone would run two texts together inside a shared parenthesis, so a comma goes
    // before it: "(Miller, Roofing)". Another separator, such as " - ", is used unchanged.
    const bool blanks = separator == QLatin1String(" ") || separator == QLatin1String("  ");
    return joinSlots(value(companyOutputFieldName1()), value(companyOutputFieldName2()),
                     value(companyOutputFieldName3()), true, true, separator, [&separator, blanks](bool open) {
                         return open && blanks ? QStringLiteral(",") + separator : separator;
                     });
}
} // namespace

QString companyDisplayText(WOXSqlTableModel *companyModel, int row, const QString &separator)
{
    if (!companyModel || row < 0)
        return QString();
    return displayTextOf([companyModel, row](const QString &field) { return companyModel->fieldData(row, field).toString(); },
                         separator);
}

QString companyDisplayTextOfValues(const QMap<QString, QString> &values, const QString &separator)
{
    // A field absent from the map counts as empty and is left out of the text.
    return displayTextOf([&values](const QString &field) { return values.value(field, QStringLiteral("")); },
                         separator);
}

QString companyDisplayTextOfValues(const QStringList &valuesByField, const QString &separator)
{
    return displayTextOf(
        [&valuesByField](const QString &field) { return valuesByField.value(companyFieldIndex(field), QStringLiteral("")); },
        separator);
}

QString companyDisplayTextOfRow(const QString &company, const QString &lastname, const QString &type,
                                const QString &separator)
{
    // Only these three fields are at hand. A slot set to another field yields null and takes no
    // part.
    const auto valueOf = [&](const QString &field) -> QString {
        if (field == QLatin1String("company"))
            return company.isNull() ? QStringLiteral("") : company;
        if (field == QLatin1String("lastname"))
            return lastname.isNull() ? QStringLiteral("") : lastname;
        if (field == QLatin1String("type"))
            return type.isNull() ? QStringLiteral("") : type;
        return QString();
    };
    const bool blanks = separator == QLatin1String(" ") || separator == QLatin1String("  ");
    // Unlike the other company texts, empty second and third values are not skipped here; they
    // keep their place, including their parentheses.
    return joinSlots(valueOf(companyOutputFieldName1()), valueOf(companyOutputFieldName2()),
                     valueOf(companyOutputFieldName3()), false, false, separator, [&separator, blanks](bool open) {
                         return open && blanks ? QStringLiteral(",") + separator : separator;
                     });
}

QString companyPrintText(const QMap<QString, QString> &values, bool lineBreakBeforeThird)
{
    if (values.isEmpty())
        return QString();
    const OutputFormat &f = format();
    // Works on field numbers, so 0 is tested directly instead of through the slot names.
    const auto valueOf = [&values](int number) -> QString {
        if (number == 0)
            return QString();
        return values.value(companyFieldName(number), QStringLiteral(""));
    };
    return joinSlots(valueOf(f.field1), valueOf(f.field2), valueOf(f.field3), true, true, QStringLiteral(", "),
                     [lineBreakBeforeThird](bool open) {
                         // Inside a shared parenthesis a comma always separates the texts, even
                         // when a line break is asked for. Otherwise "Miller" and "Roofing" come
                         // out as "Miller", then "(Roofing)" on the next line or after a blank.
                         return open ? QStringLiteral(", ")
                                     : (lineBreakBeforeThird ? QStringLiteral("\n") : QStringLiteral(" "));
                     });
}

QString planDisplayText(WOXSqlTableModel *planInfoModel, int planInfoId, const QString &separator)
{
    if (!planInfoModel)
        return QString();
    const int row = planInfoModel->rowOfId(planInfoId);
    const QString name = planInfoModel->fieldData(row, QStringLiteral("plan_name")).toString();
    const QString index = planInfoModel->fieldData(row, QStringLiteral("plan_index")).toString();
    // The separator appears only with an index: "Ground floor" and "B" with " - " give "Ground
    // floor - B".
    return index.isEmpty() ? name : name + separator + index;
}

QDateTime readExifDateTime(const QString &path)
{
    return OvxExif::dateTimeOriginalOfFile(path);
}

QDate captureDate(const QString &path)
{
    return OvxExif::captureDateOfFile(path);
}

QDate planFileDate(const QString &path)
{
    // A PDF carries no EXIF block: it is not read whole for one.
    const QFileInfo file(path);
    // The suffix alone decides, in upper or lower case, so "PLAN.PDF" takes its last modification
    // date.
    if (file.suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0)
        return file.lastModified().date();
    return OvxExif::captureDateOfFile(path);
}
