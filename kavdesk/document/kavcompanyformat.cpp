/*
 * Builds the display text of a company or person from two configurable formats, the first with
 * three positions and the second with four. One shared set of values holds a field index per
 * position and the bracket flags; it is loaded from and saved to QSettings, and the setters change
 * it only in memory. Each output function turns the field indexes into positions filled from a
 * map, a model row or three given texts, and a Joiner strings them together. Load the settings
 * before the first output, or the built-in values apply.
 */
#include "kavcompanyformat.h"

#include "kavconstants.h"
#include "kavsqltablemodel.h"

#include <QSettings>
#include <QVector>

#include <vector>

namespace {
// The values before the settings are loaded.
struct Formats {
    // Field indexes as companyFieldName understands them; 0 marks an unused position. The bracket
    // flags start off here, whereas the settings default to brackets around the last position.
    int format1[3] = {0, 3, 4};
    bool format1Field2InBrackets = false;
    bool format1Field3InBrackets = false;
    int format2[4] = {0, 3, 4, 1};
    bool format2Field3InBrackets = false;
    bool format2Field4InBrackets = false;
};

Formats &formats()
{
    // Created on first use and kept until the program ends, so the references handed out by the
    // settings tables below stay valid.
    static Formats values;
    return values;
}

// One position of a format: whether it takes part and its text.
struct Position {
    bool used = false;
    QString value;
};

// Map puts ", " between positions and can break the line before the last; Record and Combo use the
// caller's separator. Map and Record drop empty values, while Combo keeps them with their gaps and
// brackets.
enum class Form { Map, Record, Combo };

// Joins the positions of a format: the first one leads, the middle ones follow after a gap,
// the last two may share one pair of brackets.
class Joiner
{
public:
    Joiner(Form form, const QString &separator, bool lineBreak)
        : m_form(form)
        , m_separator(separator)
        , m_lineBreak(lineBreak)
    {
    }

    // Needs at least two positions, and a Joiner serves for one call only, as its result and
    // bracket state are not reset. With a first position unused, then "Firm" and "Trade", brackets
    // on the last and the form Map, it gives "Firm (Trade)".
    QString join(const QVector<Position> &positions, bool secondLastInBrackets, bool lastInBrackets)
    {
        const int count = positions.size();
        if (positions.at(0).used)
            m_result = positions.at(0).value;
        for (int i = 1; i < count - 2; ++i)
            plain(positions.at(i));
        secondLast(positions.at(count - 2), secondLastInBrackets, lastInBrackets);
        last(positions.at(count - 1), lastInBrackets);
        // Closes the bracket that secondLast left open when the last position is unused and last
        // returned early.
        if (m_open)
            m_result += QLatin1Char(')');
        return m_result;
    }

private:
    bool skipped(const Position &position) const
    {
        return !position.used || (m_form != Form::Combo && position.value.isEmpty());
    }

    QString gap() const { return m_form == Form::Map ? QStringLiteral(", ") : m_separator; }

    QString lastGap() const
    {
        // The line break stands only before a last position outside an open bracket; inside one
        // the values are listed with ", ".
        if (m_form == Form::Map) {
            if (m_open)
                return QStringLiteral(", ");
            return m_lineBreak ? QStringLiteral("\n") : QStringLiteral(" ");
        }
        // A separator of mere blanks gets a comma inside the bracket, so that " " gives "(A, B)"
        // and not "(A B)".
        if (m_open && (m_separator == QLatin1String(" ") || m_separator == QLatin1String("  ")))
            return QLatin1Char(',') + m_separator;
        return m_separator;
    }

    void plain(const Position &position)
    {
        if (skipped(position))
            return;
        if (!m_result.isEmpty())
            m_result += gap();
        m_result += position.value;
    }

    void secondLast(const Position &position, bool inBrackets, bool lastInBrackets)
    {
        if (skipped(position))
            return;
        if (!m_result.isEmpty())
            m_result += gap();
        if (inBrackets) {
            m_result += QLatin1Char('(');
            m_open = true;
        }
        m_result += position.value;
        // With both flags on, the bracket stays open so that the last position can share it.
        if (inBrackets && !lastInBrackets) {
            m_result += QLatin1Char(')');
            m_open = false;
        }
    }

    void last(const Position &position, bool inBrackets)
    {
        if (!position.used)
            return;
        // A used but empty last value adds no gap and no bracket of its own, yet still has to
        // close a bracket left open: "Firm (A" becomes "Firm (A)".
        const bool shown = !skipped(position);
        if (shown) {
            if (!m_result.isEmpty())
                m_result += lastGap();
            // Opens a bracket of its own when the second last position was skipped or has none.
            if (inBrackets && !m_open)
                m_result += QLatin1Char('(');
        }
        m_result += position.value;
        if ((shown && inBrackets) || m_open) {
            m_result += QLatin1Char(')');
            m_open = false;
        }
    }

    Form m_form;
    QString m_separator;
    bool m_lineBreak;
    QString m_result;
    // True only while both bracket flags are on and the second last position has been written but
    // the bracket not yet closed.
    bool m_open = false;
};

QVector<int> format1Fields()
{
    const Formats &f = formats();
    return {f.format1[0], f.format1[1], f.format1[2]};
}

QVector<int> format2Fields()
{
    const Formats &f = formats();
    return {f.format2[0], f.format2[1], f.format2[2], f.format2[3]};
}

// The column of a field index for the record and combo forms: "empty" names no column.
QString columnOf(int index)
{
    const QString name = companyFieldName(index);
    return name == KavConst::EmptyField ? QString() : name;
}

QVector<Position> fromMap(const QVector<int> &fields, const QMap<QString, QString> &values)
{
    QVector<Position> positions;
    // A key that the map lacks gives an empty value, which the form Map skips.
    for (int index : fields)
        positions.append({index != 0, values.value(companyFieldName(index))});
    return positions;
}

QVector<Position> fromRecord(const QVector<int> &fields, const KAVSqlTableModel *model, int row)
{
    QVector<Position> positions;
    // An unused position is read with an empty column name too, but its value is never shown.
    for (int index : fields)
        positions.append({index != 0, model->valueAt(row, columnOf(index)).toString()});
    return positions;
}

QVector<Position> fromCombo(const QVector<int> &fields, const QString &company, const QString &lastname,
                            const QString &type)
{
    const QMap<QString, QString> texts{{QStringLiteral("company"), company},
                                       {QStringLiteral("lastname"), lastname},
                                       {QStringLiteral("type"), type}};
    QVector<Position> positions;
    // Only the three given texts can appear; a position set to a different field counts as unused.
    for (int index : fields) {
        const QString column = columnOf(index);
        positions.append({texts.contains(column), texts.value(column)});
    }
    return positions;
}

QString joinFormat1(Form form, const QVector<Position> &positions, const QString &separator, bool lineBreak)
{
    return Joiner(form, separator, lineBreak)
        .join(positions, formats().format1Field2InBrackets, formats().format1Field3InBrackets);
}

QString joinFormat2(Form form, const QVector<Position> &positions, const QString &separator, bool lineBreak)
{
    return Joiner(form, separator, lineBreak)
        .join(positions, formats().format2Field3InBrackets, formats().format2Field4InBrackets);
}

// Keys of the settings group with the default of each position and bracket flag.
struct FieldSetting {
    // key and value are references: writing value changes the shared set directly, even through a
    // const FieldSetting.
    const QString &key;
    int &value;
    const char *defaultName;
};

struct BracketSetting {
    const QString &key;
    bool &value;
    bool defaultValue;
};

std::vector<FieldSetting> fieldSettings()
{
    Formats &f = formats();
    // With these defaults and the bracket defaults below, format 1 gives "Firm (Type)" and format
    // 2 gives "Name, Firm (Type)" in the form Map.
    return {{KavKeys::Format1Field1, f.format1[0], "empty"},    {KavKeys::Format1Field2, f.format1[1], "company"},
            {KavKeys::Format1Field3, f.format1[2], "type"},     {KavKeys::Format2Field1, f.format2[0], "empty"},
            {KavKeys::Format2Field2, f.format2[1], "lastname"}, {KavKeys::Format2Field3, f.format2[2], "company"},
            {KavKeys::Format2Field4, f.format2[3], "type"}};
}

std::vector<BracketSetting> bracketSettings()
{
    Formats &f = formats();
    return {{KavKeys::Format1Field2InBrackets, f.format1Field2InBrackets, false},
            {KavKeys::Format1Field3InBrackets, f.format1Field3InBrackets, true},
            {KavKeys::Format2Field3InBrackets, f.format2Field3InBrackets, false},
            {KavKeys::Format2Field4InBrackets, f.format2Field4InBrackets, true}};
}
} // namespace

int companyFormat1Field1() { return formats().format1[0]; }
int companyFormat1Field2() { return formats().format1[1]; }
int companyFormat1Field3() { return formats().format1[2]; }
bool companyFormat1Field2InBrackets() { return formats().format1Field2InBrackets; }
bool companyFormat1Field3InBrackets() { return formats().format1Field3InBrackets; }
int companyFormat2Field1() { return formats().format2[0]; }
int companyFormat2Field2() { return formats().format2[1]; }
int companyFormat2Field3() { return formats().format2[2]; }
int companyFormat2Field4() { return formats().format2[3]; }
bool companyFormat2Field3InBrackets() { return formats().format2Field3InBrackets; }
bool companyFormat2Field4InBrackets() { return formats().format2Field4InBrackets; }
// The setters take the index unchecked and act on the next output at once; without a save the
// change is lost when the program ends.
void setCompanyFormat1Field1(int index) { formats().format1[0] = index; }
void setCompanyFormat1Field2(int index) { formats().format1[1] = index; }
void setCompanyFormat1Field3(int index) { formats().format1[2] = index; }
void setCompanyFormat1Field2InBrackets(bool inBrackets) { formats().format1Field2InBrackets = inBrackets; }
void setCompanyFormat1Field3InBrackets(bool inBrackets) { formats().format1Field3InBrackets = inBrackets; }
void setCompanyFormat2Field1(int index) { formats().format2[0] = index; }
void setCompanyFormat2Field2(int index) { formats().format2[1] = index; }
void setCompanyFormat2Field3(int index) { formats().format2[2] = index; }
void setCompanyFormat2Field4(int index) { formats().format2[3] = index; }
void setCompanyFormat2Field3InBrackets(bool inBrackets) { formats().format2Field3InBrackets = inBrackets; }
void setCompanyFormat2Field4InBrackets(bool inBrackets) { formats().format2Field4InBrackets = inBrackets; }

namespace {
// The keys of format 1 or 2 begin "format1" or "format2"; 0 stands for both.
bool ofFormat(const QString &key, int format)
{
    return format == 0 || key.startsWith(QStringLiteral("format%1").arg(format));
}

// A key missing from the settings gets its default, which also replaces a value set in memory but
// not saved.
void loadFormats(int format)
{
    QSettings settings;
    settings.beginGroup(KavKeys::CompanyOutputFormats);
    for (const FieldSetting &field : fieldSettings()) {
        if (ofFormat(field.key, format))
            field.value =
                companyFieldIndex(settings.value(field.key, QString::fromLatin1(field.defaultName)).toString());
    }
    for (const BracketSetting &bracket : bracketSettings()) {
        if (ofFormat(bracket.key, format))
            bracket.value = settings.value(bracket.key, bracket.defaultValue).toBool();
    }
    settings.endGroup();
}

void saveFormats(int format)
{
    QSettings settings;
    settings.beginGroup(KavKeys::CompanyOutputFormats);
    for (const FieldSetting &field : fieldSettings()) {
        // Fields are stored by name, not by index, and loading turns the name back into an index.
        if (ofFormat(field.key, format))
            settings.setValue(field.key, companyFieldName(field.value));
    }
    for (const BracketSetting &bracket : bracketSettings()) {
        if (ofFormat(bracket.key, format))
            settings.setValue(bracket.key, bracket.value);
    }
    settings.endGroup();
}
} // namespace

void loadCompanyOutputFormats()
{
    loadFormats(0);
}

void saveCompanyOutputFormats()
{
    saveFormats(0);
}

void loadCompanyOutputFormat(int format)
{
    loadFormats(format);
}

void saveCompanyOutputFormat(int format)
{
    saveFormats(format);
}

QString formatCompanyOutput1(const QMap<QString, QString> &values, bool lineBreak)
{
    // The form Map brings its own gaps, so the separator stays empty.
    return joinFormat1(Form::Map, fromMap(format1Fields(), values), QString(), lineBreak);
}

QString formatCompanyOutput2(const QMap<QString, QString> &values, bool lineBreak)
{
    return joinFormat2(Form::Map, fromMap(format2Fields(), values), QString(), lineBreak);
}

QString formatCompanyOutput1FromRecord(const KAVSqlTableModel *model, int row, const QString &separator)
{
    // No model or a negative row, as when nothing is selected, gives an empty text.
    if (!model || row < 0)
        return QString();
    return joinFormat1(Form::Record, fromRecord(format1Fields(), model, row), separator, false);
}

QString formatCompanyOutput2FromRecord(const KAVSqlTableModel *model, int row, const QString &separator)
{
    if (!model || row < 0)
        return QString();
    return joinFormat2(Form::Record, fromRecord(format2Fields(), model, row), separator, false);
}

QString formatCompanyOutput1ForCombo(const QString &company, const QString &lastname, const QString &type,
                                     const QString &separator)
{
    return joinFormat1(Form::Combo, fromCombo(format1Fields(), company, lastname, type), separator, false);
}

QString formatCompanyOutput2ForCombo(const QString &company, const QString &lastname, const QString &type,
                                     const QString &separator)
{
    return joinFormat2(Form::Combo, fromCombo(format2Fields(), company, lastname, type), separator, false);
}

// Works without the formats. "A" leading and "B" bracketed give "A (B)", or "(B)" on a second line
// with lineBreak. If only one is filled, it stands alone without brackets; if both are empty, so
// is the result.
QString joinNameAndCompany(const QString &bracketed, const QString &leading, bool lineBreak)
{
    QString result;
    if (!leading.isEmpty())
        result += leading;
    if (!bracketed.isEmpty()) {
        if (!leading.isEmpty())
            result += lineBreak ? QStringLiteral("\n(") : QStringLiteral(" (");
        result += bracketed;
        if (!leading.isEmpty())
            result += QLatin1Char(')');
    }
    return result;
}
