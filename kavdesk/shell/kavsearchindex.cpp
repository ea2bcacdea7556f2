/*
 * Searches the reports of a diary from a copy held in memory. load() takes the reports from the
 * document's model, then runs through the category tables and appends each searched column as a
 * value under its report and category, with dates and times turned into shown text by ValueTexts
 * and rich text reduced by plainText(). search() compares the connection's change count and the
 * locale name with those of the last load, loads again if either differs, and then counts the
 * matching values per category. The category numbers 0 to 8 tie together Titles, Sources,
 * EntryFields, Report::values and the result counts.
 */
#include "kavsearchindex.h"

#include "kavallentrytablemodel.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "ovxdates.h"
#include "ovxtextdocument.h"
#include "ovxtextmatch.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QStringRef>
#include <QSqlQuery>
#include <QTextDocument>
#include <QTime>

namespace {
// Indexed by category number, so the order must agree with Source::category and with the positions
// in EntryFields. QT_TRANSLATE_NOOP only marks the texts for translation; categoryTitle() looks up
// the translation at each call and so follows the current language.
const char *const Titles[KAVSearchIndex::CategoryCount] = {
    QT_TRANSLATE_NOOP("KAVSearchWidget", "Bautenstand"),  QT_TRANSLATE_NOOP("KAVSearchWidget", "Anwesende"),
    QT_TRANSLATE_NOOP("KAVSearchWidget", "Störungen"),    QT_TRANSLATE_NOOP("KAVSearchWidget", "Vermerke"),
    QT_TRANSLATE_NOOP("KAVSearchWidget", "Bauablauf"),    QT_TRANSLATE_NOOP("KAVSearchWidget", "Baustoffe"),
    QT_TRANSLATE_NOOP("KAVSearchWidget", "Planlieferung"), QT_TRANSLATE_NOOP("KAVSearchWidget", "Geräte und Maschinen"),
    QT_TRANSLATE_NOOP("KAVSearchWidget", "Bilder"),
};

// The searched columns of a category table: its rows of one type (0: all; -1: photo types
// 1 to 5), the category, and the columns ("company_id" is matched as a company).
struct Source {
    const char *table;
    int type;
    int category;
    // Names parted by exactly one space: load() splits without dropping empty parts, so a double
    // space would put an empty name into the SELECT and make the whole load fail.
    const char *columns;
};

// A table may stand here several times with different types, each entry being a query of its own.
// A row of entry_progress with type 3 goes to category 0, for example, while those with types 1, 2
// and 4 go to category 2.
const Source Sources[] = {
    {"entry_progress", 3, 0, "description company_id"},
    {"entry_attendee", 0, 1, "company_id comment"},
    {"entry_workforce", 0, 1, "company_id comment person_count person_type man_hours"},
    {"entry_progress", 2, 2, "description company_id"},
    {"entry_progress", 4, 2, "roomname roombook_number description company_id"},
    {"entry_progress", 1, 2, "description company_id"},
    {"entry_concern", 0, 2, "description company_id"},
    {"entry_task", 2, 3, "description company_id"},
    {"entry_telephone_notice", 0, 3, "description company_id time"},
    {"entry_constructionmeasure", 0, 4, "description timefrom timeto company_id"},
    {"entry_task", 1, 4, "description company_id"},
    {"entry_constructionmaterial", 0, 5,
     "material quantity unit process company_id material_temperature conditions workflow note"},
    {"entry_scheduleddelivery", 0, 6, "deliverynumber deliveryindex deliverydate company_id comment"},
    {"entry_equipment", 0, 7,
     "equipment operating_zone company_id entry_time exit_time operating_time downtime downtime_reasons comment"},
    {"entry_photo", -1, 8, "caption comment company_id"},
};

// The report's own fields by category.
const char *const EntryFields[] = {
    "user_id inspection_date inspection_time_from inspection_time_to env_time env_weather1 env_weather2 "
    "env_weather3 env_temperature env_humidity progress special_incidents",
    "", "deficiencies", "tests notice", "interventions", "", "", "", ""};

// Columns of this name take another path in load(): the id is stored instead of a text, and the
// names behind it are looked up when matching.
const QString CompanyField = QStringLiteral("company_id");

// Text must stay first: columnKinds() results are read with QHash::value(), which gives the zero
// enumerator for a column that is not in the hash. The numbers also index ValueTexts::m_caches.
enum class Kind { Text, Date, Time, DateTime };

// The declared kinds of a table's columns.
QHash<QString, Kind> columnKinds(QSqlDatabase db, const QString &table)
{
    QHash<QString, Kind> kinds;
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table)))
        return kinds;
    while (query.next()) {
        const QString type = query.value(2).toString().trimmed().toUpper();
        const Kind kind = type == QLatin1String("DATE")       ? Kind::Date
                          : type == QLatin1String("TIME")     ? Kind::Time
                          : type == QLatin1String("DATETIME") ? Kind::DateTime
                                                              : Kind::Text;
        kinds.insert(query.value(1).toString(), kind);
    }
    return kinds;
}

// Tries the form with milliseconds first, then the plain ISO form; if neither fits, the returned
// time is invalid.
QTime timeOf(const QString &text)
{
    QTime time = QTime::fromString(text, Qt::ISODateWithMs);
    return time.isValid() ? time : QTime::fromString(text, Qt::ISODate);
}

// Stored values as the texts they are matched as: dates as the program shows them, with the
// forms of a two-digit year beside them. Dates and times repeat from report to report, so each
// stored form is converted once.
class ValueTexts
{
public:
    struct Texts {
        QString shown;
        // The other accepted forms, one a line; empty for most values.
        QString alternate;
    };

    Texts textsOf(const QVariant &value, Kind kind)
    {
        // NULL becomes two empty texts, which search() never counts as a hit.
        if (value.isNull())
            return Texts();
        const QString text = value.toString();
        // Plain and rich text return before the cache, as only dates and times are worth keeping.
        if (kind == Kind::Text)
            return {ovx::isStoredRichText(text) ? KAVSearchIndex::plainText(text) : text, QString()};
        QHash<QString, Texts> &cache = m_caches[int(kind)];
        const auto known = cache.constFind(text);
        if (known != cache.constEnd())
            return known.value();
        Texts converted;
        switch (kind) {
        case Kind::Date: {
            // Only the first ten characters, yyyy-MM-dd, are read, so a time stored behind the
            // date does not spoil the parsing.
            const QDate date = QDate::fromString(text.left(10), Qt::ISODate);
            converted = {ovx::shortDateText(date, m_locale),
                         ovx::twoDigitYearDateTexts(date, m_locale).join(QLatin1Char('\n'))};
            break;
        }
        case Kind::Time:
            converted.shown = m_locale.toString(timeOf(text), QLocale::ShortFormat);
            break;
        default: {
            const QDateTime dateTime = QDateTime::fromString(text, Qt::ISODate);
            converted.shown = ovx::shortDateTimeText(dateTime, m_locale);
            // The short time is put behind each two-digit-year form, so that a date and time typed
            // together can match there as well as in the shown form.
            const QString time = QLatin1Char(' ') + m_locale.toString(dateTime.time(), QLocale::ShortFormat);
            QStringList others = ovx::twoDigitYearDateTexts(dateTime.date(), m_locale);
            for (QString &other : others)
                other += time;
            converted.alternate = others.join(QLatin1Char('\n'));
            break;
        }
        }
        cache.insert(text, converted);
        return converted;
    }

private:
    // Default-constructed, so it takes the program's locale at that moment. load() makes a new
    // ValueTexts each time, and texts of an earlier language are not carried over.
    QLocale m_locale;
    // One cache per Kind, because the same stored string converts differently as a date and as a
    // date with time. The size must cover the Kind values; the slot of Text stays empty.
    QHash<QString, Texts> m_caches[4];
};
} // namespace

// Reads nothing yet; the first search() loads. The document may be null, in which case loading
// fails and searches give no results.
KAVSearchIndex::KAVSearchIndex(KAVDocument *document)
    : m_document(document)
{
}

QString KAVSearchIndex::categoryTitle(int category)
{
    return category >= 0 && category < CategoryCount ? QCoreApplication::translate("KAVSearchWidget", Titles[category])
                                                     : QString();
}

// Decoding in a single pass keeps escaped entities intact: "&amp;lt;" gives "&lt;" and not "<",
// because reading goes on behind the first semicolon.
QString KAVSearchIndex::plainText(const QString &storedText)
{
    // One pass: markup left out (the head with its style sheet entirely), line breaks and
    // paragraph ends as line feeds, the entities of the stored HTML decoded.
    static const QHash<QString, QChar> entities = {{QStringLiteral("amp"), QLatin1Char('&')},
                                                   {QStringLiteral("lt"), QLatin1Char('<')},
                                                   {QStringLiteral("gt"), QLatin1Char('>')},
                                                   {QStringLiteral("quot"), QLatin1Char('"')},
                                                   {QStringLiteral("apos"), QLatin1Char('\'')},
                                                   {QStringLiteral("nbsp"), QLatin1Char(' ')}};
    QString text;
    text.reserve(storedText.size());
    const int size = storedText.size();
    int i = 0;
    bool skipping = false; // inside <head> or <style>
    while (i < size) {
        const QChar c = storedText.at(i);
        if (c == QLatin1Char('<')) {
            // With no closing bracket the reading stops, and the text collected so far is the
            // result.
            const int end = storedText.indexOf(QLatin1Char('>'), i);
            if (end < 0)
                break;
            const QStringRef tag = storedText.midRef(i + 1, end - i - 1).trimmed();
            // The name must end where the word ends: "br" fits "br" and "br /", while "head" does
            // not fit "header" because a letter follows.
            auto named = [&tag](const char *name) {
                const QLatin1String word(name);
                return tag.startsWith(word, Qt::CaseInsensitive)
                       && (tag.size() == word.size() || !tag.at(word.size()).isLetterOrNumber());
            };
            if (named("head") || named("style"))
                skipping = true;
            else if (named("/head") || named("/style"))
                skipping = false;
            else if (!skipping && (named("br") || named("/p")))
                text += QLatin1Char('\n');
            i = end + 1;
            continue;
        }
        if (skipping) {
            ++i;
            continue;
        }
        if (c == QLatin1Char('&')) {
            const int end = storedText.indexOf(QLatin1Char(';'), i);
            // The semicolon must come within ten characters of the ampersand, so a lone ampersand
            // in running text does not swallow a long stretch up to some later semicolon.
            if (end > i && end - i <= 10) {
                const QString name = storedText.mid(i + 1, end - i - 1);
                bool ok = false;
                uint code = 0;
                // Numeric entities in both bases: "&#8364;" is read as decimal 8364 and "&#x20AC;"
                // as hexadecimal 20AC, both giving the euro sign.
                if (name.startsWith(QLatin1Char('#')))
                    code = name.startsWith(QLatin1String("#x"), Qt::CaseInsensitive) ? name.mid(2).toUInt(&ok, 16)
                                                                                       : name.mid(1).toUInt(&ok, 10);
                if (ok) {
                    text += QString::fromUcs4(&code, 1);
                    i = end + 1;
                    continue;
                }
                const auto entity = entities.constFind(name);
                if (entity != entities.constEnd()) {
                    text += entity.value();
                    i = end + 1;
                    continue;
                }
            }
        }
        // Also reached by an ampersand that begins no known entity: it is kept as it stands, and
        // the characters after it are read normally.
        text += c;
        ++i;
    }
    return text.trimmed();
}

// Both tests are needed: a text that parses as a date but is not one of its two-digit-year forms
// comes back exactly as typed, surrounding blanks included.
QString KAVSearchIndex::shownForm(const QString &text)
{
    const QDate date = ovx::parseShortDate(text);
    return date.isValid() && ovx::twoDigitYearDateTexts(date).contains(text.trimmed()) ? ovx::shortDateText(date) : text;
}

qint64 KAVSearchIndex::changeCount() const
{
    if (!m_document)
        return -2;
    QSqlQuery query(m_document->connection());
    // SQLite's total_changes() counts the rows inserted, updated or deleted through this
    // connection since it was opened, so any such write raises it. A new connection counts afresh
    // and could reach an old number again, which is why invalidate() is needed when a diary is
    // opened anew. The result -2 means the count is unknown.
    return query.exec(QStringLiteral("SELECT total_changes()")) && query.next() ? query.value(0).toLongLong() : -2;
}

bool KAVSearchIndex::load()
{
    // Emptied before anything can fail. After a false return the reports may be missing or half
    // filled, so search() must not use them.
    m_reports.clear();
    m_companies.clear();
    KAVAllEntryTableModel *all = m_document ? m_document->models().modelEntryAll() : nullptr;
    if (!all)
        return false;
    // Must come before rowCount() is read below, as only the rows counted there become reports.
    all->fetchAll();
    QHash<int, int> indexOfId;
    for (int row = 0; row < all->rowCount(); ++row) {
        Report report;
        report.id = all->valueAt(row, QStringLiteral("id"), Qt::EditRole).toInt();
        report.row = row;
        // The size before the append is the position the report is about to get. The queries below
        // return rows in no set order and find their report through this hash.
        indexOfId.insert(report.id, m_reports.size());
        m_reports.append(report);
    }
    QSqlDatabase db = m_document->connection();
    ValueTexts texts;
    const auto valueOf = [](const ValueTexts::Texts &converted) { return Value{converted.shown, converted.alternate}; };

    // The report's own fields.
    {
        const QHash<QString, Kind> kinds = columnKinds(db, QStringLiteral("entry"));
        // id, the sample flag, then the fields of the categories in order.
        QStringList fields{QStringLiteral("id"), QStringLiteral("construction_material_sample")};
        // Entry i describes query column i + 2, as the id and the sample flag come first. Category
        // 0 has twelve fields in columns 2 to 13, so "deficiencies" of category 2 is entry 12 and
        // column 14.
        QVector<QPair<int, Kind>> columns; // category, kind
        for (int category = 0; category < CategoryCount; ++category)
            for (const QString &field : QString::fromLatin1(EntryFields[category]).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                fields << field;
                columns.append({category, kinds.value(field)});
            }
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (!query.exec(QStringLiteral("SELECT %1 FROM entry").arg(fields.join(QStringLiteral(", ")))))
            return false;
        const int idColumn = 0;
        const int sampleColumn = 1;
        const QString sample = QCoreApplication::translate("KAVSearchWidget", "Probekörper");
        while (query.next()) {
            // Rows whose report is not in the model are passed over here and in the queries below,
            // so each result has a valid model row.
            const int index = indexOfId.value(query.value(idColumn).toInt(), -1);
            if (index < 0)
                continue;
            Report &report = m_reports[index];
            for (int i = 0; i < columns.size(); ++i)
                report.values[columns.at(i).first].append(valueOf(texts.textsOf(query.value(i + 2), columns.at(i).second)));
            // The flag is searched as a translated word: when it is set the word counts in
            // category 5, otherwise the empty text can never match. As the word is stored in the
            // current language, a change of language calls for a new load.
            report.values[5].append({query.value(sampleColumn).toInt() != 0 ? sample : QString(), QString(), -1});
        }
    }

    // The rows of the categories.
    for (const Source &source : Sources) {
        const QString table = QString::fromLatin1(source.table);
        const QHash<QString, Kind> kinds = columnKinds(db, table);
        const QStringList fields = QString::fromLatin1(source.columns).split(QLatin1Char(' '));
        QString sql = QStringLiteral("SELECT entry_id, %1 FROM %2").arg(fields.join(QStringLiteral(", ")), table);
        if (source.type > 0)
            sql += QStringLiteral(" WHERE type = %1").arg(source.type);
        else if (source.type < 0)
            sql += QStringLiteral(" WHERE type BETWEEN 1 AND 5");
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (!query.exec(sql))
            return false;
        while (query.next()) {
            const int index = indexOfId.value(query.value(0).toInt(), -1);
            if (index < 0)
                continue;
            QVector<Value> &values = m_reports[index].values[source.category];
            for (int i = 0; i < fields.size(); ++i) {
                const QVariant value = query.value(i + 1);
                // A NULL company becomes -1 with an empty text, which search() takes for an empty
                // text value and never counts.
                if (fields.at(i) == CompanyField)
                    values.append({QString(), QString(), value.isNull() ? -1 : value.toInt()});
                else
                    values.append(valueOf(texts.textsOf(value, kinds.value(fields.at(i)))));
            }
        }
    }

    // Defect photos also count the description of their defect.
    {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        // The description is added once per photo. A matching defect with two photos gives one hit
        // in category 2, from its own row, and two more in category 8. The join also demands the
        // same entry_id, so a photo takes no text from a defect of another report.
        if (!query.exec(QStringLiteral("SELECT p.entry_id, d.description FROM entry_photo p JOIN entry_progress d "
                                       "ON d.id = p.relation_id AND d.entry_id = p.entry_id AND d.type = 4 "
                                       "WHERE p.type = 2 AND p.relation_id > 0")))
            return false;
        while (query.next()) {
            const int index = indexOfId.value(query.value(0).toInt(), -1);
            if (index >= 0)
                m_reports[index].values[8].append(valueOf(texts.textsOf(query.value(1), Kind::Text)));
        }
    }

    QSqlQuery companies(db);
    companies.setForwardOnly(true);
    // Only companies of these categories can match; an id outside them is not found in the hash
    // and gives no hit.
    if (!companies.exec(QStringLiteral("SELECT id, lastname, company, type FROM company WHERE category IN (1, -1, 2, -2)")))
        return false;
    while (companies.next())
        m_companies.insert(companies.value(0).toInt(), {companies.value(1).toString(), companies.value(2).toString(),
                                                        companies.value(3).toString()});
    return true;
}

QList<KAVSearchResult> KAVSearchIndex::search(const QString &text, bool caseSensitive, bool wholeWord)
{
    QList<KAVSearchResult> results;
    // Taken before loading, so a write that comes later raises the count above the remembered one
    // and leads to a new load.
    const qint64 version = changeCount();
    // Dates are read in the form of the language the program runs in.
    const QString localeName = QLocale().name();
    // A negative version means the count could not be read, so the diary is loaded at every
    // search. The stored -1, at the start, after invalidate() or after a failed load, never equals
    // a real count and forces a load too.
    if (version != m_version || version < 0 || localeName != m_localeName) {
        if (!load()) {
            m_version = -1;
            return results;
        }
        m_version = version;
        m_localeName = localeName;
    }
    const OvxTextMatch match(text, caseSensitive, wholeWord);
    auto matches = [&match](const QString &value) { return match.matches(value); };
    QHash<int, bool> companyMatches;
    // Looks up each company once per search and remembers the answer, since the same company may
    // stand in many rows. An unknown id is remembered as no match.
    auto companyMatch = [&](int id) {
        const auto known = companyMatches.constFind(id);
        if (known != companyMatches.constEnd())
            return known.value();
        const auto company = m_companies.constFind(id);
        const bool match = company != m_companies.constEnd()
                           && (matches(company->lastname) || matches(company->company) || matches(company->type));
        companyMatches.insert(id, match);
        return match;
    };
    for (const Report &report : qAsConst(m_reports)) {
        KAVSearchResult result;
        for (int category = 0; category < CategoryCount; ++category) {
            int count = 0;
            // A value counts once however often the text occurs in it, and the alternate forms are
            // tried only when the shown text does not match. One table row can still give several
            // hits: a task whose description and company both match counts two.
            for (const Value &value : report.values[category])
                if (value.companyId >= 0 ? companyMatch(value.companyId)
                                         : !value.text.isEmpty()
                                               && (matches(value.text) || (!value.alternate.isEmpty() && matches(value.alternate))))
                    ++count;
            // Zeros are appended too, so counts always has CategoryCount entries and can be
            // indexed by category.
            result.counts.append(count);
            result.total += count;
        }
        if (result.total > 0) {
            result.entryId = report.id;
            result.row = report.row;
            results.append(result);
        }
    }
    return results;
}
