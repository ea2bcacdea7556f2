// The section readers of the daily report: every category of one report read by SQL into
// columns of text blocks, rows with and without a company merged by their position.
#include "covxprintoutreport.h"

#include "covxtexts.h"
#include "kavcompanyformat.h"
#include "kavreportnumbers.h"
#include "kavhelpers.h"
#include "kavreportnumber.h"
#include "ovxerrorboxes.h"

#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>

namespace {
const QString ClassName = QStringLiteral("COvxPrintoutReport");
// Used both to build the company part of a SELECT and to read it back by name, so a new field
// reaches both through this list. get_workforce spells out its company columns by hand and must be
// extended along with it.
const QStringList CompanyFields{QStringLiteral("type"),   QStringLiteral("firstname"), QStringLiteral("lastname"),
                                QStringLiteral("company"), QStringLiteral("street"),   QStringLiteral("plz"),
                                QStringLiteral("city"),    QStringLiteral("telephone"), QStringLiteral("telefax"),
                                QStringLiteral("mobile"),  QStringLiteral("email")};

// NULL and blank values both come back as an empty string, which is why the readers test only
// isEmpty().
QString text(const QSqlQuery &query, const char *column)
{
    return query.value(QLatin1String(column)).toString().trimmed();
}

// Collects the company columns of the current row and hands them to one of two formatters: format
// 1 takes the first, another number the second. Call it only on rows of a statement that selects
// the company columns.
QString companyText(const QSqlQuery &query, int format, bool lineBreak, const QString &typeColumn = QString())
{
    QMap<QString, QString> fields;
    for (const QString &field : CompanyFields) {
        const QString column = field == QLatin1String("type") && !typeColumn.isEmpty() ? typeColumn : field;
        fields.insert(field, query.value(column).toString().trimmed());
    }
    return format == 1 ? formatCompanyOutput1(fields, lineBreak) : formatCompanyOutput2(fields, lineBreak);
}

// Gives one block even for an empty text, so the row still has a cell in that column.
COvxTextBlockList cell(const QString &text)
{
    return {COvxTextBlock(text)};
}

// Rows of the two queries of a section, ordered by pos; rows of the first query come before
// rows of the second at an equal pos, and every row is kept.
class RowMerge
{
public:
    void add(int pos, const QList<COvxTextBlockList> &cells) { m_rows.append({pos, m_rows.size(), cells}); }
    // Sorts the rows and spreads their cells over the columns. Rows at 1 and 3 with a company and
    // at 2 and 3 without one come out as 1, 2, 3 with company, 3 without.
    void appendTo(const QList<COvxSectionColumn *> &columns)
    {
        // The sort must be stable: only pos is compared, and the order in which rows were added
        // settles equal positions.
        std::stable_sort(m_rows.begin(), m_rows.end(), [](const Row &a, const Row &b) { return a.pos < b.pos; });
        for (const Row &row : qAsConst(m_rows)) {
            // value() returns an empty list for a cell the row does not have. Each column thus
            // grows by one entry per row, and entries with the same index keep belonging together.
            for (int c = 0; c < columns.size(); ++c)
                columns.at(c)->append(row.cells.value(c));
        }
    }

private:
    struct Row {
        int pos;
        int seq;
        QList<COvxTextBlockList> cells;
    };
    QList<Row> m_rows;
};

// Prepares, binds and runs a statement; the error (if any) goes to the reporter.
bool run(QSqlQuery &query, const QString &sql, const QVariantMap &values, const QString &reader, int line)
{
    // A failure to prepare and a failure to execute both return false, so callers can put run() in
    // front of next() in one condition.
    bool ok = query.prepare(sql);
    if (ok) {
        for (auto it = values.constBegin(); it != values.constEnd(); ++it)
            query.bindValue(it.key(), it.value());
        ok = query.exec();
    }
    if (!ok)
        qCDebug(ovxDiagnostics) << ClassName << reader << line;
    // Also reached after success, when lastError() holds no valid error.
    reportSqlError(ovx::printDataNotRead(), query.lastError());
    return ok;
}

QString companySelect(const QString &table)
{
    QStringList columns;
    for (const QString &field : CompanyFields)
        columns << QStringLiteral("company.") + field;
    Q_UNUSED(table)
    return columns.join(QStringLiteral(", "));
}

// The two statements of a table section: rows joined to an existing company, and rows whose
// company is NULL or names no row. The table and column names are fixed by the callers.
QString companyRows(const QString &table, const QString &columns, const QString &condition)
{
    // The names are split at exactly comma and blank, so callers must write them that way. "id,
    // pos" for entry_task becomes "entry_task.id, entry_task.pos"; a bare id would be ambiguous
    // next to company.id.
    QStringList qualified;
    for (const QString &column : columns.split(QStringLiteral(", ")))
        qualified << table + QLatin1Char('.') + column;
    // The table name is put before the condition once only, so the condition has to be a single
    // comparison that starts with a column name: "type=:type" becomes "entry_task.type=:type". The
    // arg() call with several strings fills the marks in one pass, so inserted text is not
    // searched for marks again.
    return QStringLiteral("SELECT %1, %2 FROM %3,company ON company.id=%3.company_id WHERE %3.entry_id=:entry_id%4 "
                          "ORDER BY %3.pos ASC")
        .arg(qualified.join(QStringLiteral(", ")), companySelect(table), table,
             condition.isEmpty() ? QString() : QStringLiteral(" AND ") + table + QLatin1Char('.') + condition);
}

// The counterpart of companyRows for rows without a usable company. Both must get the same table,
// columns and condition, or rows would be lost or read differently. The company columns are not
// selected here, so companyText cannot be used on these rows.
QString plainRows(const QString &table, const QString &columns, const QString &condition)
{
    return QStringLiteral("SELECT %1 FROM %2 WHERE entry_id=:entry_id AND (company_id IS NULL OR NOT EXISTS (SELECT * "
                          "FROM company where company.id=%2.company_id))%3 ORDER BY %2.pos ASC")
        .arg(columns, table, condition.isEmpty() ? QString() : QStringLiteral(" AND ") + condition);
}

// One of the four entry_progress sections: companies, descriptions and (for all but
// acceptances) deadlines.
enum class Deadline { None, Removal, Recovery };

// Puts a line about the place and the pictures above the description. Room "Cellar", number "K1"
// and two images give "Cellar (K1) - " followed by text 83 with 2, then a line break and the
// description.
QString defectDescription(const QSqlQuery &query)
{
    QString result = text(query, "roomname");
    const QString number = text(query, "roombook_number");
    // The conditional covers the whole sum after the colon: without a room name the number stands
    // alone, with one it follows in brackets.
    if (!number.isEmpty())
        result += result.isEmpty() ? number : QStringLiteral(" (") + number + QLatin1Char(')');
    const int images = query.value(QStringLiteral("image_cnt")).toInt();
    if (images > 0) {
        // The dash separates only where a room name or number stands before it.
        if (!result.isEmpty())
            result += QStringLiteral(" - ");
        // Text 82 is the wording for a single image and takes no number; text 83 has a place for
        // the count.
        result += images == 1 ? COvxTexts::instance()->text(82) : COvxTexts::instance()->text(83).arg(images);
    }
    const QString description = text(query, "description");
    // The line break appears only between two non-empty parts, so a defect without room and images
    // starts directly with its description.
    if (!result.isEmpty() && !description.isEmpty())
        result += QLatin1Char('\n');
    return result + description;
}

// Reads the entry_progress rows of one type with both statements and merges them by pos. If one
// statement fails, the rows of the other are still printed. Pass a deadlines column exactly when
// deadline is not None, so that the third cell and its target come together.
void readProgress(const QSqlDatabase &db, int entryId, int type, const QString &reader, Deadline deadline, bool defects,
                  COvxSectionColumn &companies, COvxSectionColumn &descriptions, COvxSectionColumn *deadlines)
{
    // The column list grows with what the section prints; rowCells may read only names that were
    // added here under the same condition.
    QString columns = QStringLiteral("id, pos, description");
    if (deadline != Deadline::None)
        columns += QStringLiteral(", date");
    if (defects)
        columns += QStringLiteral(", roomname, roombook_number, image_cnt");
    // The type is an int written straight into the statement, so the entry id remains the only
    // value to bind and one map serves both statements.
    const QString condition = QStringLiteral("type=%1").arg(type);
    RowMerge merge;
    QSqlQuery query(db);
    const QVariantMap values{{QStringLiteral(":entry_id"), entryId}};
    // Captures the query by reference and reads its current row, so it has to be called after
    // next() and before the query moves on.
    auto rowCells = [&](const QString &company) {
        QList<COvxTextBlockList> cells{cell(company), cell(defects ? defectDescription(query) : text(query, "description"))};
        if (deadline == Deadline::Removal)
            cells << cell(COvxPrintoutReport::format_removal_deadline(text(query, "date")));
        else if (deadline == Deadline::Recovery)
            cells << cell(COvxPrintoutReport::format_recovery_deadline(text(query, "date")));
        return cells;
    };
    // For defects the name in the diagnostics gets .1 or .2, which tells the statement with a
    // company from the one without.
    if (run(query, companyRows(QStringLiteral("entry_progress"), columns, condition), values,
            defects ? reader + QStringLiteral(".1") : reader, __LINE__)) {
        while (query.next())
            merge.add(query.value(QStringLiteral("pos")).toInt(), rowCells(companyText(query, 1, true)));
    }
    if (run(query, plainRows(QStringLiteral("entry_progress"), columns, condition), values,
            defects ? reader + QStringLiteral(".2") : reader, __LINE__)) {
        while (query.next())
            merge.add(query.value(QStringLiteral("pos")).toInt(), rowCells(QString()));
    }
    // The targets must stand in the order in which rowCells builds its cells, since appendTo pairs
    // them by index.
    QList<COvxSectionColumn *> targets{&companies, &descriptions};
    if (deadlines)
        targets << deadlines;
    merge.appendTo(targets);
}

// Two-column sections of company and description (tasks, concerns).
void readCompanyDescription(const QSqlDatabase &db, const QString &table, int entryId, const QString &condition,
                            const QVariantMap &extra, int format, const QString &reader, COvxSectionColumn &companies,
                            COvxSectionColumn &descriptions)
{
    // pos has to stay in the list, because the merge reads it by name from both statements.
    const QString columns = QStringLiteral("id, pos, description");
    RowMerge merge;
    QSqlQuery query(db);
    // The extra values are bound in both statements, which works because both carry the same
    // condition and so the same placeholders.
    QVariantMap values = extra;
    values.insert(QStringLiteral(":entry_id"), entryId);
    if (run(query, companyRows(table, columns, condition), values, reader, __LINE__)) {
        while (query.next())
            merge.add(query.value(QStringLiteral("pos")).toInt(),
                      {cell(companyText(query, format, true)), cell(text(query, "description"))});
    }
    if (run(query, plainRows(table, columns, condition), values, reader, __LINE__)) {
        while (query.next())
            merge.add(query.value(QStringLiteral("pos")).toInt(), {cell(QString()), cell(text(query, "description"))});
    }
    merge.appendTo({&companies, &descriptions});
}

// Writes minutes as hours and minutes: 135 gives "2:15" and 65 gives "1:05". The sign comes from
// the flag and not from the number, since division and remainder of a negative value would each
// carry their own; pass the absolute value.
QString duration(int minutes, bool negative = false)
{
    return QStringLiteral("%1%2:%3")
        .arg(negative ? QStringLiteral("-") : QString())
        .arg(minutes / 60)
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

// Follows the default locale, so 7.5 prints as "7,50" under a German one and "7.50" under an
// English one.
QString hours(double value)
{
    return QLocale().toString(value, 'f', 2);
}
} // namespace

// Type 3 of entry_progress, the one type here without a deadline, hence no third column.
void COvxPrintoutReport::get_acceptance(int entryId, COvxSectionColumn &companies, COvxSectionColumn &descriptions)
{
    readProgress(database(), entryId, 3, QStringLiteral("get_acceptance"), Deadline::None, false, companies,
                 descriptions, nullptr);
}

// Type 4 of entry_progress, the only one read with room, room number and image count in front of
// the description.
void COvxPrintoutReport::get_defects(int entryId, COvxSectionColumn &companies, COvxSectionColumn &descriptions,
                                     COvxSectionColumn &deadlines)
{
    readProgress(database(), entryId, 4, QStringLiteral("get_defects"), Deadline::Removal, true, companies,
                 descriptions, &deadlines);
}

// Type 1 of entry_progress; its date goes through the recovery format, unlike that of types 2 and
// 4.
void COvxPrintoutReport::get_advantage(int entryId, COvxSectionColumn &companies, COvxSectionColumn &descriptions,
                                       COvxSectionColumn &deadlines)
{
    readProgress(database(), entryId, 1, QStringLiteral("get_advantage"), Deadline::Recovery, false, companies,
                 descriptions, &deadlines);
}

// Type 2 of entry_progress, with the same removal deadline as defects but the plain description.
void COvxPrintoutReport::get_invalidities(int entryId, COvxSectionColumn &companies, COvxSectionColumn &descriptions,
                                          COvxSectionColumn &deadlines)
{
    readProgress(database(), entryId, 2, QStringLiteral("get_invalidities"), Deadline::Removal, false, companies,
                 descriptions, &deadlines);
}

// One table holds several kinds of task, so the caller's type is bound as a value beside the entry
// id. Companies use the second format here.
void COvxPrintoutReport::get_tasks(int entryId, int type, COvxSectionColumn &companies,
                                   COvxSectionColumn &descriptions)
{
    readCompanyDescription(database(), QStringLiteral("entry_task"), entryId, QStringLiteral("type=:type"),
                           {{QStringLiteral(":type"), type}}, 2, QStringLiteral("get_tasks"), companies, descriptions);
}

// Has no condition beyond the entry: the empty string makes both statement builders leave out
// their AND part. Companies use the first format.
void COvxPrintoutReport::get_concerns(int entryId, COvxSectionColumn &companies, COvxSectionColumn &descriptions)
{
    readCompanyDescription(database(), QStringLiteral("entry_concern"), entryId, QString(), {}, 1,
                           QStringLiteral("get_concerns"), companies, descriptions);
}

void COvxPrintoutReport::get_attendee(int entryId, COvxSectionColumn &persons, COvxSectionColumn &comments)
{
    const QString table = QStringLiteral("entry_attendee");
    const QString columns = QStringLiteral("id, pos, comment");
    const QVariantMap values{{QStringLiteral(":entry_id"), entryId}};
    RowMerge merge;
    QSqlQuery query(database());
    // The comment cell carries the small font in its block. It is built by a function because its
    // text must come from the row the query stands on at that moment.
    auto comment = [&] { return COvxTextBlockList{COvxTextBlock(text(query, "comment"), small_font)}; };
    if (run(query, companyRows(table, columns, QString()), values, QStringLiteral("get_attendee"), __LINE__)) {
        while (query.next())
            merge.add(query.value(QStringLiteral("pos")).toInt(), {cell(companyText(query, 2, true)), comment()});
    }
    // The same query object is prepared anew; rows of the first statement are already copied into
    // the merge, so nothing of them is lost.
    if (run(query, plainRows(table, columns, QString()), values, QStringLiteral("get_attendee"), __LINE__)) {
        while (query.next())
            merge.add(query.value(QStringLiteral("pos")).toInt(), {cell(QString()), comment()});
    }
    merge.appendTo({&persons, &comments});
}

// Three columns per call: company, description and time. The company is asked for without line
// breaks, and a row without a company gets an empty first cell so the other two stay beside it.
void COvxPrintoutReport::get_telephone_notice(int entryId, COvxSectionColumn &companies,
                                              COvxSectionColumn &descriptions, COvxSectionColumn &times)
{
    const QString table = QStringLiteral("entry_telephone_notice");
    const QString columns = QStringLiteral("id, pos, description, time");
    const QVariantMap values{{QStringLiteral(":entry_id"), entryId}};
    RowMerge merge;
    QSqlQuery query(database());
    auto timeCell = [&] {
        QString time = format_time(text(query, "time"));
        // The word from text 4 follows only a time that is there; otherwise the cell would show
        // the word alone.
        if (!time.isEmpty())
            time += QLatin1Char(' ') + COvxTexts::instance()->text(4);
        return cell(time);
    };
    if (run(query, companyRows(table, columns, QString()), values, QStringLiteral("get_telephone_notice"), __LINE__)) {
        while (query.next())
            merge.add(query.value(QStringLiteral("pos")).toInt(),
                      {cell(companyText(query, 2, false)), cell(text(query, "description")), timeCell()});
    }
    if (run(query, plainRows(table, columns, QString()), values, QStringLiteral("get_telephone_notice"), __LINE__)) {
        while (query.next())
            merge.add(query.value(QStringLiteral("pos")).toInt(),
                      {cell(QString()), cell(text(query, "description")), timeCell()});
    }
    merge.appendTo({&companies, &descriptions, &times});
}

// Three columns per delivery: number with document, weekday date, and recipient with comment. With
// a company the last cell has two blocks, the company worded by text 33 and then the comment;
// without one it holds the comment only.
void COvxPrintoutReport::get_documents(int entryId, COvxSectionColumn &documents, COvxSectionColumn &dates,
                                       COvxSectionColumn &recipients)
{
    const QString table = QStringLiteral("entry_scheduleddelivery");
    const QString columns = QStringLiteral("id, pos, deliverynumber, deliveryindex, document, deliverydate, comment");
    const QVariantMap values{{QStringLiteral(":entry_id"), entryId}};
    RowMerge merge;
    QSqlQuery query(database());
    auto documentCell = [&] {
        // Trimming the joined text removes the blank that remains when the number or the index is
        // missing: "" and "b" give "b", "12" and "" give "12".
        const QString number =
            (text(query, "deliverynumber") + QLatin1Char(' ') + text(query, "deliveryindex")).trimmed();
        return COvxTextBlockList{COvxTextBlock(number), COvxTextBlock(text(query, "document"))};
    };
    auto dateCell = [&] { return cell(format_date_with_weekday(text(query, "deliverydate"))); };
    if (run(query, companyRows(table, columns, QString()), values, QStringLiteral("get_documents"), __LINE__)) {
        while (query.next())
            merge.add(query.value(QStringLiteral("pos")).toInt(),
                      {documentCell(), dateCell(),
                       COvxTextBlockList{COvxTextBlock(COvxTexts::instance()->text(33).arg(companyText(query, 2, false))),
                                         COvxTextBlock(text(query, "comment"))}});
    }
    if (run(query, plainRows(table, columns, QString()), values, QStringLiteral("get_documents"), __LINE__)) {
        while (query.next())
            merge.add(query.value(QStringLiteral("pos")).toInt(), {documentCell(), dateCell(), cell(text(query, "comment"))});
    }
    merge.appendTo({&documents, &dates, &recipients});
}

// Counts the photos under the key category, the key that get_photo_idents assigns. A missing key
// yields an empty list and so no reference; one photo takes text 87, several take text 88 with
// their count.
QString COvxPrintoutReport::get_photo_reference(const COvxPhotoIdentMap &photos, int category)
{
    const int count = photos.value(category).size();
    if (count == 0)
        return QString();
    if (count == 1)
        return COvxTexts::instance()->text(87);
    return COvxTexts::instance()->text(88).arg(count);
}

namespace {
// The trimmed text of one column of the report's entry row; false without a row.
bool entryValue(const QSqlDatabase &db, int entryId, const QString &sql, const char *column, const QString &reader,
                QVariant &value)
{
    QSqlQuery query(db);
    bool found = false;
    // value is written only when a row was read, so callers have to look at the result first. A
    // row whose column is NULL counts as found and gives a null value.
    if (query.prepare(sql)) {
        query.bindValue(QStringLiteral(":id"), entryId);
        if (query.exec() && query.next()) {
            value = query.value(QLatin1String(column));
            found = true;
        }
    }
    if (query.lastError().isValid())
        qCDebug(ovxDiagnostics) << reader;
    reportSqlError(ovx::printDataNotRead(), query.lastError());
    return found;
}

// An existing entry adds one cell even when its text is empty, a missing entry adds none. The
// column name is placed into the statement as it is, so pass only fixed names, as the methods
// below do.
void entryText(const QSqlDatabase &db, int entryId, const char *column, const QString &reader,
               COvxSectionColumn &target)
{
    QVariant value;
    if (entryValue(db, entryId, QStringLiteral("SELECT %1 FROM entry WHERE id=:id").arg(QLatin1String(column)), column,
                   reader, value))
        target.append(cell(value.toString().trimmed()));
}
} // namespace

void COvxPrintoutReport::get_progress(int entryId, COvxSectionColumn &column)
{
    entryText(database(), entryId, "progress", QStringLiteral("get_progress"), column);
}

void COvxPrintoutReport::get_incidents(int entryId, COvxSectionColumn &column)
{
    entryText(database(), entryId, "special_incidents", QStringLiteral("get_incidents"), column);
}

void COvxPrintoutReport::get_interventions(int entryId, COvxSectionColumn &column)
{
    entryText(database(), entryId, "interventions", QStringLiteral("get_interventions"), column);
}

void COvxPrintoutReport::get_tests(int entryId, COvxSectionColumn &column)
{
    entryText(database(), entryId, "tests", QStringLiteral("get_tests"), column);
}

void COvxPrintoutReport::get_notice(int entryId, COvxSectionColumn &column)
{
    entryText(database(), entryId, "notice", QStringLiteral("get_notice"), column);
}

// A sample that was not taken still adds an empty cell; the column stays untouched only when the
// entry row cannot be read.
void COvxPrintoutReport::get_sample(int entryId, COvxSectionColumn &column)
{
    QVariant value;
    if (entryValue(database(), entryId, QStringLiteral("SELECT construction_material_sample FROM entry WHERE id=:id"),
                   "construction_material_sample", QStringLiteral("get_sample"), value))
        column.append(cell(value.toBool() ? COvxTexts::instance()->text(31) : QString()));
}

// False when the flag is off or NULL and also when the row cannot be read, so a failed read prints
// no notice.
bool COvxPrintoutReport::get_printStatus4Notice(int entryId)
{
    QVariant value;
    return entryValue(database(), entryId, QStringLiteral("SELECT print_notice FROM entry WHERE id=:id"),
                      "print_notice", QStringLiteral("get_printStatus4Notice"), value)
           && value.toBool();
}

// Works as the status for the notice does, on its own flag: without a readable row the answer is
// false.
bool COvxPrintoutReport::get_printStatus4TelephoneNotice(int entryId)
{
    QVariant value;
    return entryValue(database(), entryId, QStringLiteral("SELECT print_telephone_notice FROM entry WHERE id=:id"),
                      "print_telephone_notice", QStringLiteral("get_printStatus4TelephoneNotice"), value)
           && value.toBool();
}

// Builds one line from up to three weather words, temperature and humidity, with the reading time
// at the end. The entry row alone decides whether a cell is added.
void COvxPrintoutReport::get_weather(int entryId, COvxSectionColumn &column)
{
    QSqlQuery query(database());
    if (run(query,
            QStringLiteral("SELECT env_time, env_weather1, env_weather2, env_weather3, env_temperature, env_humidity, "
                           "inspection_time_from, inspection_time_to FROM entry WHERE id=:id"),
            {{QStringLiteral(":id"), entryId}}, QStringLiteral("get_weather"), __LINE__)
        && query.next()) {
        QString time = format_time(text(query, "env_time"));
        // Only a reading time the user set prints. A new report holds midnight, the time fields'
        // empty time, which the formatter leaves empty; a report of an older diary held its
        // creation time in the reading time and both inspection times alike: while all three
        // are still that one time, none was set.
        if (time == format_time(text(query, "inspection_time_from"))
            && time == format_time(text(query, "inspection_time_to")))
            time.clear();
        QString line = text(query, "env_weather1");
        // Puts a comma only between parts that exist. "sunny", an empty second word and "windy"
        // give "sunny, windy", not two commas in a row.
        auto add = [&line](const QString &part) {
            if (part.isEmpty())
                return;
            if (!line.isEmpty())
                line += QStringLiteral(", ");
            line += part;
        };
        add(text(query, "env_weather2"));
        add(text(query, "env_weather3"));
        const QString temperature = text(query, "env_temperature");
        if (!temperature.isEmpty())
            add(COvxTexts::instance()->text(1).arg(temperature));
        const QString humidity = text(query, "env_humidity");
        if (!humidity.isEmpty())
            add(COvxTexts::instance()->text(2).arg(humidity));
        // A time with no reading to belong to is left out, so the line is never a bare time.
        if (!time.isEmpty() && !line.isEmpty())
            line += QLatin1Char(' ') + COvxTexts::instance()->text(3).arg(time);
        // Reached with an empty line too: an entry without weather data still gets its cell.
        column.append(cell(line));
    }
}

// Puts each material into one sentence of comma-separated parts, with a second block for its
// document. All of it goes into a single column, so the merge has one cell per row.
void COvxPrintoutReport::get_materials(int entryId, COvxSectionColumn &column)
{
    const QString table = QStringLiteral("entry_constructionmaterial");
    const QString columns = QStringLiteral(
        "id, pos, material, quantity, unit, process, material_temperature, conditions, workflow, note, document");
    const QVariantMap values{{QStringLiteral(":entry_id"), entryId}};
    RowMerge merge;
    QSqlQuery query(database());
    COvxTexts *texts = COvxTexts::instance();
    auto materialCell = [&](bool withCompany) {
        QString quantity = text(query, "quantity");
        // Only a quantity stored with a decimal point is reformatted: "2.5" becomes "2,50" under a
        // German locale, while "3" prints as it is stored.
        if (quantity.contains(QLatin1Char('.')))
            quantity = QLocale().toString(query.value(QStringLiteral("quantity")).toDouble(), 'f', 2);
        QString result = text(query, "material");
        // Empty parts are skipped, so optional columns leave no stray commas in the sentence.
        auto add = [&result](const QString &part) {
            if (part.isEmpty())
                return;
            if (!result.isEmpty())
                result += QStringLiteral(", ");
            result += part;
        };
        const QString unit = text(query, "unit");
        if (!quantity.isEmpty() || !unit.isEmpty())
            add(quantity + QLatin1Char(' ') + unit);
        add(text(query, "process"));
        // The flag must match the statement being read: plainRows selects no company columns, so
        // there is nothing to format for its rows.
        if (withCompany) {
            const QString company = companyText(query, 1, false);
            if (!company.isEmpty())
                add(texts->text(26).arg(company));
        }
        // New rows hold 0 for "no temperature"; frost readings below 0 °C are printed.
        bool isNumber = false;
        // An empty reading does not convert, and isNumber then keeps it out in the same way as the
        // stored 0.
        const int temperature = text(query, "material_temperature").toInt(&isNumber);
        if (isNumber && temperature != 0)
            add(texts->text(27).arg(temperature));
        const QString conditions = text(query, "conditions");
        if (!conditions.isEmpty())
            add(texts->text(28).arg(conditions));
        const QString workflow = text(query, "workflow");
        if (!workflow.isEmpty())
            add(texts->text(29).arg(workflow));
        add(text(query, "note"));
        // The full stop closes the sentence after the last part, so anything to be added to it has
        // to go above this line.
        result += QLatin1Char('.');
        COvxTextBlockList blocks{COvxTextBlock(result)};
        const QString document = text(query, "document");
        if (!document.isEmpty())
            blocks << COvxTextBlock(texts->text(46).arg(document));
        return blocks;
    };
    if (run(query, companyRows(table, columns, QString()), values, QStringLiteral("get_materials"), __LINE__)) {
        while (query.next())
            merge.add(query.value(QStringLiteral("pos")).toInt(), {materialCell(true)});
    }
    if (run(query, plainRows(table, columns, QString()), values, QStringLiteral("get_materials"), __LINE__)) {
        while (query.next())
            merge.add(query.value(QStringLiteral("pos")).toInt(), {materialCell(false)});
    }
    merge.appendTo({&column});
}

// Two columns: the first stacks company, location, kks and description as blocks, the second holds
// the time span.
void COvxPrintoutReport::get_measures(int entryId, COvxSectionColumn &companies, COvxSectionColumn &times)
{
    const QString table = QStringLiteral("entry_constructionmeasure");
    const QString columns = QStringLiteral("id, pos, description, timefrom, timeto, location, kks");
    const QVariantMap values{{QStringLiteral(":entry_id"), entryId}};
    RowMerge merge;
    QSqlQuery query(database());
    auto cells = [&](const QString &company) {
        // The company block is there even when empty, while location and kks get a block only when
        // filled, so blocks after the first have no fixed position.
        COvxTextBlockList a{COvxTextBlock(company)};
        const QString location = text(query, "location");
        if (!location.isEmpty())
            a << COvxTextBlock(location);
        const QString kks = text(query, "kks");
        if (!kks.isEmpty())
            a << COvxTextBlock(kks);
        a << COvxTextBlock(text(query, "description"), small_font);
        QString time = format_time(text(query, "timefrom"));
        const QString to = format_time(text(query, "timeto"));
        if (!to.isEmpty()) {
            // The dash needs both ends. "08:00" and "10:30" give "08:00 - 10:30", and a single
            // time stands alone.
            if (!time.isEmpty())
                time += QStringLiteral(" - ");
            time += to;
        }
        // Checked after both ends were joined, so the word follows a span and a single time alike.
        if (!time.isEmpty())
            time += QLatin1Char(' ') + COvxTexts::instance()->text(4);
        return QList<COvxTextBlockList>{a, cell(time)};
    };
    if (run(query, companyRows(table, columns, QString()), values, QStringLiteral("get_measures"), __LINE__)) {
        while (query.next())
            merge.add(query.value(QStringLiteral("pos")).toInt(), cells(companyText(query, 1, true)));
    }
    if (run(query, plainRows(table, columns, QString()), values, QStringLiteral("get_measures"), __LINE__)) {
        while (query.next())
            merge.add(query.value(QStringLiteral("pos")).toInt(), cells(QString()));
    }
    merge.appendTo({&companies, &times});
}

// Reads the entry named by current_report_id, not one passed in, so that member must be set first.
// When the row cannot be read the caption is still returned, with an empty number.
QString COvxPrintoutReport::get_report_number()
{
    QString base;
    QString addition;
    QSqlQuery query(database());
    if (run(query, QStringLiteral("SELECT number, user_id, locked FROM entry WHERE id=:id"),
            {{QStringLiteral(":id"), current_report_id}}, QStringLiteral("get_report_number"), __LINE__)
        && query.next()) {
        // The draft mark of the current language; an older diary's stored one is passed over.
        const QString number = query.value(QStringLiteral("number")).toString();
        const QString author = query.value(QStringLiteral("user_id")).toString();
        base = KavReportNumber::withoutDraftMark(number).trimmed();
        // The draft mark needs two things: the report is not locked, and its number has a prefix
        // of some length.
        if (!query.value(QStringLiteral("locked")).toBool() && KAVReportNumbers::numberPrefixLength(number) > 0)
            addition = KAVReportNumbers::draftMark().trimmed();
        // The author joins the number with a hyphen: number "12" and user "7" give "12-7".
        if (!author.isEmpty())
            base += QLatin1Char('-') + author;
    }
    const QString caption = COvxTexts::instance()->text(39);
    // A caption without %2 has no place for the draft mark, so it gets the number alone; a second
    // argument would find no mark to fill.
    if (caption.contains(QStringLiteral("%2")))
        return caption.arg(base.trimmed(), addition);
    return caption.arg(base.trimmed());
}

// Gives the weekday date and, when set, the time span of the report in current_report_id: the
// date, then " 07:30-16:00" and text 4. The result is empty if the row cannot be read.
QString COvxPrintoutReport::get_inspection_datime()
{
    QString result;
    QSqlQuery query(database());
    if (run(query,
            QStringLiteral("SELECT inspection_date, inspection_time_from, inspection_time_to FROM entry WHERE id=:id"),
            {{QStringLiteral(":id"), current_report_id}}, QStringLiteral("get_inspection_datime"), __LINE__)
        && query.next()) {
        result = format_date_with_weekday(text(query, "inspection_date"));
        QString from = format_time(text(query, "inspection_time_from"));
        QString to = format_time(text(query, "inspection_time_to"));
        // A span that ends where it begins is no span: both times are still the defaults of
        // a new report (its creation time), never set, and print as no time.
        if (from == to) {
            from.clear();
            to.clear();
        }
        if (!from.isEmpty())
            result += QLatin1Char(' ') + from;
        // An end time follows the start with a hyphen, or the date with a blank if there is no
        // start.
        if (!to.isEmpty())
            result += (from.isEmpty() ? QStringLiteral(" ") : QStringLiteral("-")) + to;
        if (!from.isEmpty())
            result += QLatin1Char(' ') + COvxTexts::instance()->text(4);
    }
    return result;
}

// Inserts the page numbers as the members hold them at the moment of the call, so page_count must
// already have its final value when the head is drawn for good.
QString COvxPrintoutReport::head_page_text() const
{
    QString result = COvxTexts::instance()->text(41).trimmed();
    result.replace(QStringLiteral("${page.cur}"), QString::number(page_number));
    result.replace(QStringLiteral("${page.count}"), QString::number(page_count));
    return result;
}

// Adds to the two minute counters without resetting them, so the caller sets their starting
// values; get_workforce, in contrast, sets its total to zero itself.
void COvxPrintoutReport::get_equipment(int entryId, COvxSectionColumn &a, COvxSectionColumn &b,
                                       COvxSectionColumn &c, int &operatingMinutes, int &downtimeMinutes)
{
    const QString table = QStringLiteral("entry_equipment");
    const QString columns = QStringLiteral("id, pos, equipment, operating_zone, entry_time, exit_time, operating_time, "
                                           "downtime, downtime_reasons, comment");
    const QVariantMap values{{QStringLiteral(":entry_id"), entryId}};
    RowMerge merge;
    QSqlQuery query(database());
    COvxTexts *texts = COvxTexts::instance();
    const QString hoursWord = tr("Stunden");
    // Besides building the cells this function adds to the totals, so it must run exactly once per
    // row.
    auto cells = [&](bool withCompany) {
        const int operating = query.value(QStringLiteral("operating_time")).toInt();
        const int downtime = query.value(QStringLiteral("downtime")).toInt();
        operatingMinutes += operating;
        downtimeMinutes += downtime;
        COvxTextBlockList first{COvxTextBlock(text(query, "equipment"), caption_font)};
        // As in the other sections, company columns exist only in the rows of the first statement,
        // and the flag says which one is being read.
        if (withCompany)
            first << COvxTextBlock(companyText(query, 1, true));
        const QString zone = text(query, "operating_zone");
        if (!zone.isEmpty())
            first << COvxTextBlock(zone, small_font);
        COvxTextBlockList second;
        QString times;
        // The raw value goes to the formatter here, not the trimmed text that the other time
        // columns use.
        const QString entry = format_stored_time(query.value(QStringLiteral("entry_time")));
        const QString exit = format_stored_time(query.value(QStringLiteral("exit_time")));
        if (!entry.isEmpty())
            times = texts->text(60).arg(entry);
        if (!times.isEmpty())
            times += QStringLiteral("  ");
        if (!exit.isEmpty())
            times += texts->text(61).arg(exit);
        if (!times.isEmpty())
            second << COvxTextBlock(times);
        if (downtime != 0)
            second << COvxTextBlock(texts->text(62) + duration(downtime) + QLatin1Char(' ') + hoursWord);
        if (operating != 0)
            second << COvxTextBlock(texts->text(63) + duration(operating) + QLatin1Char(' ') + hoursWord);
        // The net time is shown only for a machine that ran and whose two times differ. 480
        // minutes of operation with 30 of downtime give "7:30"; 60 with 90 give -30 and print as
        // "-0:30".
        if (operating > 0) {
            const int difference = operating - downtime;
            if (difference != 0)
                second << COvxTextBlock(texts->text(67) + duration(qAbs(difference), difference < 0) + QLatin1Char(' ')
                                        + hoursWord);
        }
        COvxTextBlockList third;
        const QString reasons = text(query, "downtime_reasons");
        if (!reasons.isEmpty())
            third << COvxTextBlock(texts->text(64).arg(reasons));
        const QString note = text(query, "comment");
        if (!note.isEmpty())
            third << COvxTextBlock(texts->text(68) + note);
        return QList<COvxTextBlockList>{first, second, third};
    };
    if (run(query, companyRows(table, columns, QString()), values, QStringLiteral("get_equipment"), __LINE__)) {
        while (query.next())
            merge.add(query.value(QStringLiteral("pos")).toInt(), cells(true));
    }
    if (run(query, plainRows(table, columns, QString()), values, QStringLiteral("get_equipment"), __LINE__)) {
        while (query.next())
            merge.add(query.value(QStringLiteral("pos")).toInt(), cells(false));
    }
    merge.appendTo({&a, &b, &c});
}

// Makes one printed row per workforce entry and stacks its time recordings as blocks inside that
// row. Column 0 holds company and comment; columns 1 to 5 hold persons, kind, time range, breaks
// and hours. Returns the persons of all recordings and sets totalHours to the sum of their hours.
int COvxPrintoutReport::get_workforce(int entryId, QList<COvxSectionColumn> &columns, double &totalHours)
{
    // Missing columns are added up to the six that are indexed below; columns already there keep
    // their content and are appended to.
    while (columns.size() < 6)
        columns.append(COvxSectionColumn());
    totalHours = 0.0;
    int totalPersons = 0;
    QSqlQuery query(database());
    // The outer joins keep an entry without recordings or company: it arrives as one row with NULL
    // in those columns. Both tables have a person_count, so the one of the recording is renamed.
    // The loop finds groups by a change of id between neighbouring rows and depends on this order.
    const QString sql = QStringLiteral(
        "SELECT entry_workforce.id, entry_workforce.comment, entry_workforce.person_count, entry_workforce.man_hours, "
        "company.type, company.firstname, company.lastname, company.company, company.street, company.plz, "
        "company.city, company.telephone, company.telefax, company.mobile, company.email, "
        "entry_time_recording.person_count AS tr_person_count, entry_time_recording.person_type, "
        "entry_time_recording.time_from, entry_time_recording.time_to, entry_time_recording.breaks, "
        "entry_time_recording.hours FROM entry_workforce LEFT JOIN entry_time_recording ON "
        "entry_time_recording.workforce_id=entry_workforce.id LEFT JOIN company ON "
        "company.id=entry_workforce.company_id WHERE entry_workforce.entry_id=:entry_id ORDER BY entry_workforce.pos, "
        "entry_time_recording.pos ASC");
    // The error is already reported by run(); the caller gets no persons and no hours, and the
    // columns receive no entries.
    if (!run(query, sql, {{QStringLiteral(":entry_id"), entryId}}, QStringLiteral("get_workforce"), __LINE__))
        return 0;
    // Collects the blocks of the current entry for columns 1 to 5. They can be appended only once
    // its last recording has been read, which shows when the next id or the end of the result
    // arrives.
    COvxTextBlockList open[5];
    int groupPersons = 0;
    double groupHours = 0.0;
    bool haveGroup = false;
    int previousId = 0;
    // Puts the sums under a group after an empty block as spacing. Recordings of 3 persons with 24
    // hours and 2 persons with 16 hours end in 5 and 40 hours. A group with neither persons nor
    // hours gets no sum lines, but the counters are reset in either case.
    auto closeGroup = [&] {
        if (groupPersons > 0 || groupHours > 0) {
            open[0] << COvxTextBlock() << COvxTextBlock(groupPersons > 0 ? QString::number(groupPersons) : QString());
            open[1] << COvxTextBlock()
                    << COvxTextBlock(groupPersons > 0 ? tr("Personen", "after a count", groupPersons) : QString());
            open[4] << COvxTextBlock()
                    << COvxTextBlock(groupHours > 0 ? tr("%1 Mannstunden").arg(hours(groupHours)) : QString());
        }
        groupPersons = 0;
        groupHours = 0.0;
    };
    while (query.next()) {
        const int id = query.value(QStringLiteral("id")).toInt();
        const int persons = query.value(QStringLiteral("tr_person_count")).toInt();
        QString kind = text(query, "person_type");
        const double h = query.value(QStringLiteral("hours")).toDouble();
        const QString from = format_stored_time(query.value(QStringLiteral("time_from")));
        const QString to = format_stored_time(query.value(QStringLiteral("time_to")));
        const int breaks = query.value(QStringLiteral("breaks")).toInt();
        totalPersons += persons;
        totalHours += h;
        // The flag covers the first row, where previousId holds no id that was read.
        const bool starts = !haveGroup || id != previousId;
        // Must come before the blocks in open are moved out below, or the sums of the finished
        // entry would land under the next one.
        if (haveGroup && id != previousId)
            closeGroup();
        if (starts) {
            // Column 0 is written when an entry starts, the other five when it ends, so column 0
            // runs one row ahead within the loop. For ids 7, 7, 9 the blocks of 7 are moved at the
            // third row and those of 9 after the loop, which leaves two rows in all six columns.
            columns[0].append({COvxTextBlock(companyText(query, 1, true)), COvxTextBlock(text(query, "comment"), small_font)});
            if (haveGroup) {
                for (int k = 0; k < 5; ++k) {
                    columns[k + 1].append(open[k]);
                    open[k].clear();
                }
            }
        }
        haveGroup = true;
        previousId = id;
        // A kind longer than 25 characters is cut to 22 plus three dots, so it is 25 characters
        // long at most.
        if (kind.size() > 25)
            kind = kind.left(22) + QStringLiteral("...");
        // A range needs both ends; with only one of them the block stays empty, and the breaks
        // below are left out as well.
        const QString range = !from.isEmpty() && !to.isEmpty()
                                  ? from + QLatin1Char('-') + to + QLatin1Char(' ') + COvxTexts::instance()->text(4)
                                  : QString();
        // Each recording adds one block to all five lists, empty where there is nothing to show,
        // so that its values stay on the same line across the columns.
        open[0] << COvxTextBlock(persons > 0 ? QString::number(persons) : QString());
        open[1] << COvxTextBlock(kind);
        open[2] << COvxTextBlock(range, small_font);
        open[3] << COvxTextBlock(!range.isEmpty() && breaks > 0
                                     ? QStringLiteral("(- %1 %2)").arg(breaks).arg(tr("min"))
                                     : QString(),
                                 small_font);
        open[4] << COvxTextBlock(h > 0 ? tr("%1 Mannstunden").arg(hours(h)) : QString());
        groupPersons += persons;
        groupHours += h;
    }
    // The last group has no following row to close it, so its sums are added here, before its
    // blocks are appended.
    if (haveGroup)
        closeGroup();
    for (int k = 0; k < 5; ++k)
        columns[k + 1].append(open[k]);
    return totalPersons;
}
