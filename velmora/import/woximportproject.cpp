/*
 * Keeps the project's companies, reports, defects, photos and deletion records in memory during an
 * import and writes each change through to the database. load() has to run first; lookups are then
 * answered from memory. The changing methods write to the database first and touch the memory copy
 * only after success, so the two stay in step. A failure recorded by fail() makes exec() and
 * drawId() refuse further work. Before the commit, storeCounters() must hand back the ids drawn.
 */
#include "woximportproject.h"

#include "ovxidgenerator.h"
#include "ovxtextdocument.h"
#include "woximportvalues.h"
#include "woxmarkerlabel.h"
#include "woxproject.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

namespace {
// Dates travel as ISO text, as the table models store them; no date is NULL.
QVariant dateValue(const QDate &date)
{
    return date.isValid() ? QVariant(date.toString(Qt::ISODate)) : QVariant(QVariant::String);
}

QVariant dateTimeValue(const QDateTime &dateTime)
{
    // An invalid time is bound as a typed null, so the column gets NULL rather than an empty text.
    return dateTime.isValid() ? QVariant(dateTime) : QVariant(QVariant::DateTime);
}

// In memory 0 means "no reference", in the database NULL does. load() makes the way back, as
// toInt() of a NULL is 0.
QVariant idOrNull(int id)
{
    return id == 0 ? QVariant(QVariant::Int) : QVariant(id);
}

// The six values an imported report row keeps of its diary report.
void takeReportValues(ProjectReport &row, const OstrelReport &report)
{
    row.number = report.number;
    row.locked = report.locked;
    row.userId = report.userId;
    row.creationDate = report.creationDate;
    row.exportedByApp = report.exportedByApp;
    row.importVersion = report.importVersion;
}

// The same order as the ORDER BY that load() uses for photos. insertPhoto() searches the list with
// it, so the two must be changed together.
bool photoBefore(const ProjectPhoto &a, const ProjectPhoto &b)
{
    return a.pos != b.pos ? a.pos < b.pos : a.id < b.id;
}

// The deleted-record bookkeeping keeps its records by report or defect (group) and knows the
// group of each record id.
template <typename Record>
void setGroupedRestore(QHash<int, QList<Record>> &groups, const QHash<int, int> &groupOf, int id, int value)
{
    // An id without a known group falls to group 0, where operator[] creates an empty list if
    // there is none; the loop then finds nothing to change.
    for (Record &record : groups[groupOf.value(id)])
        if (record.id == id)
            record.restoreOnImport = value;
}

// Takes the record out of its group and then forgets the group of its id. The order matters, as
// the first step needs the entry that the second removes.
template <typename Record> void removeGrouped(QHash<int, QList<Record>> &groups, QHash<int, int> &groupOf, int id)
{
    QList<Record> &list = groups[groupOf.value(id)];
    for (int i = 0; i < list.size(); ++i)
        if (list.at(i).id == id) {
            list.removeAt(i);
            break;
        }
    groupOf.remove(id);
}
} // namespace

WOXImportProject::WOXImportProject(QSqlDatabase db) : m_db(db) {}

// The defect assign dialog uses this too, so a change here also alters the descriptions it shows.
QString WOXImportProject::plainDescription(const QString &stored)
{
    return ovx::shownText(stored);
}

// Keeps the first error, since later ones are mostly its consequences. It returns false every time
// so that callers can record and leave in one statement.
bool WOXImportProject::fail(const QString &text)
{
    if (m_error.isEmpty())
        m_error = text;
    return false;
}

// Each statement is prepared once for the run and executed again with new values.
bool WOXImportProject::exec(const QString &sql, const QVariantList &values, QVariant *insertId)
{
    // After a failure no further statement reaches the database, so callers may chain calls and
    // check the result once.
    if (failed())
        return false;
    // The SQL text is the key, so calls share a statement only if their texts are identical.
    // Values belong in bound parameters; written into the text, each would add a statement to the
    // cache.
    auto statement = m_statements.find(sql);
    if (statement == m_statements.end()) {
        QSqlQuery query(m_db);
        if (!query.prepare(sql))
            return fail(query.lastError().text());
        statement = m_statements.insert(sql, query);
    }
    QSqlQuery &query = statement.value();
    // Binding is by position, and a cached statement still carries the values of its last run. The
    // list must therefore have one value per placeholder, in the order of the question marks.
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values.at(i));
    if (!query.exec())
        return fail(query.lastError().text());
    // Read right after execution, because the next use of the cached statement replaces it.
    if (insertId)
        *insertId = query.lastInsertId();
    return true;
}

// One column of one row; table and column names are the fixed ones of this file.
bool WOXImportProject::setValue(const char *table, const char *column, int id, const QVariant &value)
{
    // Names can't be bound as parameters, so they go into the text, while the value and the id are
    // bound. Each pair of table and column gives one cached statement.
    return exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE id = ?").arg(QLatin1String(table), QLatin1String(column)),
                {value, id});
}

bool WOXImportProject::deleteRow(const char *table, int id)
{
    return exec(QStringLiteral("DELETE FROM %1 WHERE id = ?").arg(QLatin1String(table)), {id});
}

// Ids of defects, photos and companies come from the project's id generator, as every insert
// through a table model draws them; the counters reach the generator with storeCounters()
// before the run is committed.
int WOXImportProject::drawId(const QString &table)
{
    if (failed())
        return -1;
    // Only the first draw for a table asks the generator; later ones count on in memory. If it
    // answers 41, that id is returned and 42 noted; the next call returns 42 and notes 43.
    int id = m_nextIds.value(table, 0);
    if (id <= 0)
        id = OvxIdGenerator::nextId(m_db, table);
    if (id <= 0) {
        fail(QCoreApplication::translate("WOXOstrelDataImport", "Für die Tabelle %1 konnte keine neue Id vergeben "
                                                                "werden.")
                 .arg(table));
        return -1;
    }
    m_nextIds.insert(table, id + 1);
    return id;
}

bool WOXImportProject::storeCounters()
{
    for (auto it = m_nextIds.constBegin(); it != m_nextIds.constEnd() && !failed(); ++it) {
        // The map holds the next free id, the generator wants the last one used, hence the minus
        // one. After ids 41 and 42 the map holds 43 and 42 is stored.
        if (!OvxIdGenerator::storeCounter(m_db, it.key(), it.value() - 1))
            fail(QCoreApplication::translate("WOXOstrelDataImport", "Für die Tabelle %1 konnte keine neue Id vergeben "
                                                                    "werden.")
                     .arg(it.key()));
    }
    return !failed();
}

// Empties all the state first, including the recorded error and the cached statements, so a new
// run doesn't inherit from an earlier one. It stops at the first query that fails and leaves the
// rest unread, so after false the memory copy must not be used.
bool WOXImportProject::load()
{
    m_error.clear();
    m_nextIds.clear();
    m_statements.clear();
    m_companies.clear();
    m_closed.clear();
    m_deletedCompanies.clear();
    m_reports.clear();
    m_defects.clear();
    m_defectsOfReport.clear();
    m_photosOfDefect.clear();
    m_deletedDefects.clear();
    m_reportOfDeletedDefect.clear();
    m_deletedPhotos.clear();
    m_defectOfDeletedPhoto.clear();
    m_maxCompanyPos = 0;

    const auto run = [this](QSqlQuery &query, const QString &sql) {
        // The rows are read once from first to last, so the driver needn't keep them. The setting
        // only works if it is made before the query is executed.
        query.setForwardOnly(true);
        if (!query.exec(sql))
            return fail(query.lastError().text());
        return true;
    };
    {
        // Each table is read in a block of its own, so that its query is finished before the next
        // one starts.
        QSqlQuery query(m_db);
        // Values are read by column position below: five fixed columns, then the texts in the
        // order of woxCompanyTextFields(). A new fixed column would shift the 5 that the text loop
        // starts from.
        if (!run(query, QStringLiteral("SELECT id, pos, modified, ostrel_id, delete_on_import, ")
                            + woxCompanyTextFields().join(QStringLiteral(", "))
                            + QStringLiteral(" FROM company ORDER BY pos ASC, id ASC")))
            return false;
        while (query.next()) {
            ProjectCompany c;
            c.id = query.value(0).toInt();
            c.pos = query.value(1).toInt();
            c.modified = query.value(2).toInt();
            // -1 marks a company without a diary id, since toInt() would make NULL look like the
            // id 0. A NULL in the next column counts as 1, so rows without a stored flag may be
            // deleted by an import.
            c.ostrelId = query.value(3).isNull() ? -1 : query.value(3).toInt();
            c.deleteOnImport = query.value(4).isNull() ? 1 : query.value(4).toInt();
            for (int i = 0; i < woxCompanyTextFields().size(); ++i)
                c.texts << WoxImportValues::text(query.value(5 + i));
            // insertCompany() continues from this highest position.
            m_maxCompanyPos = qMax(m_maxCompanyPos, c.pos);
            m_companies.append(c);
        }
    }
    {
        QSqlQuery query(m_db);
        if (!run(query, QStringLiteral("SELECT id, ostrel_id, velmora_id FROM imported_closed_report_company")))
            return false;
        while (query.next())
            m_closed.append({query.value(0).toInt(), query.value(1).toInt(), query.value(2).toInt()});
    }
    {
        QSqlQuery query(m_db);
        if (!run(query, QStringLiteral("SELECT id, ostrel_id, restore_on_import FROM deleted_ostrel_company")))
            return false;
        while (query.next())
            m_deletedCompanies.append({query.value(0).toInt(), query.value(1).toInt(),
                                       query.value(2).isNull() ? 1 : query.value(2).toInt(), false});
    }
    {
        QSqlQuery query(m_db);
        if (!run(query, QStringLiteral("SELECT id, ostrel_id, number, locked, user_id, creation_date, exported_by_app, "
                                       "import_version, delete_on_import FROM imported_report")))
            return false;
        while (query.next()) {
            ProjectReport r;
            r.id = query.value(0).toInt();
            r.ostrelId = query.value(1).isNull() ? -1 : query.value(1).toInt();
            r.number = WoxImportValues::text(query.value(2));
            r.locked = query.value(3).isNull() ? -1 : query.value(3).toInt();
            r.userId = WoxImportValues::text(query.value(4));
            r.creationDate = WoxImportValues::dateTime(query.value(5));
            r.exportedByApp = query.value(6).isNull() ? -1 : query.value(6).toInt();
            r.importVersion = WoxImportValues::dateTime(query.value(7));
            r.deleteOnImport = query.value(8).isNull() ? 1 : query.value(8).toInt();
            m_reports.append(r);
        }
    }
    {
        QSqlQuery query(m_db);
        if (!run(query, QStringLiteral("SELECT id, number, description, company_id, user_id, creation_date, roomname, "
                                       "roombook_number, correction_date, image_cnt, ostrel_data_modified, "
                                       "imported_report_id, ostrel_id, delete_on_import FROM defect ORDER BY id ASC")))
            return false;
        while (query.next()) {
            ProjectDefect d;
            d.id = query.value(0).toInt();
            d.number = WoxImportValues::text(query.value(1));
            d.description = WoxImportValues::text(query.value(2));
            d.companyId = query.value(3).toInt();
            d.userId = WoxImportValues::text(query.value(4));
            d.creationDate = WoxImportValues::date(query.value(5));
            d.roomname = WoxImportValues::text(query.value(6));
            d.roombookNumber = WoxImportValues::text(query.value(7));
            d.correctionDate = WoxImportValues::date(query.value(8));
            d.imageCnt = query.value(9).toInt();
            d.ostrelDataModified = query.value(10).toInt();
            // Defects that come from no report are collected under -1, so they form a group of
            // their own in m_defectsOfReport.
            d.importedReportId = query.value(11).isNull() ? -1 : query.value(11).toInt();
            d.ostrelId = query.value(12).isNull() ? -1 : query.value(12).toInt();
            d.deleteOnImport = query.value(13).isNull() ? 1 : query.value(13).toInt();
            // The defect has to be in m_defects before it is indexed, because indexDefect() looks
            // its report up there.
            m_defects.insert(d.id, d);
            indexDefect(d.id);
        }
    }
    {
        QSqlQuery query(m_db);
        if (!run(query, QStringLiteral("SELECT id, caption, date, defect_id, image_id, pos, ostrel_data_modified, "
                                       "ostrel_id, delete_on_import FROM photo_info ORDER BY pos ASC, id ASC")))
            return false;
        while (query.next()) {
            ProjectPhoto p;
            p.id = query.value(0).toInt();
            p.caption = WoxImportValues::text(query.value(1));
            p.date = WoxImportValues::date(query.value(2));
            p.defectId = query.value(3).toInt();
            p.imageId = query.value(4).toInt();
            p.pos = query.value(5).toInt();
            p.ostrelDataModified = query.value(6).toInt();
            p.ostrelId = query.value(7).isNull() ? -1 : query.value(7).toInt();
            p.deleteOnImport = query.value(8).isNull() ? 1 : query.value(8).toInt();
            // The query's order by position and id carries over to the list of each defect, and
            // insertPhoto() depends on it.
            m_photosOfDefect[p.defectId].append(p);
        }
    }
    {
        QSqlQuery query(m_db);
        if (!run(query, QStringLiteral("SELECT id, ostrel_id, number, imported_report_id, restore_on_import FROM "
                                       "deleted_ostrel_defect ORDER BY id ASC")))
            return false;
        while (query.next()) {
            const ProjectDeletedDefect d{query.value(0).toInt(), query.value(1).toInt(),
                                         WoxImportValues::text(query.value(2)),
                                         query.value(3).toInt(), query.value(4).isNull() ? 1 : query.value(4).toInt()};
            m_deletedDefects[d.importedReportId].append(d);
            // The second map leads from a record to its group, so that the methods that get only
            // an id needn't search all the groups.
            m_reportOfDeletedDefect.insert(d.id, d.importedReportId);
        }
    }
    {
        QSqlQuery query(m_db);
        if (!run(query, QStringLiteral("SELECT id, defect_id, ostrel_id, restore_on_import FROM "
                                       "deleted_ostrel_photo_info ORDER BY id ASC")))
            return false;
        while (query.next()) {
            const ProjectDeletedPhoto p{query.value(0).toInt(), query.value(1).toInt(), query.value(2).toInt(),
                                        query.value(3).isNull() ? 1 : query.value(3).toInt()};
            m_deletedPhotos[p.defectId].append(p);
            m_defectOfDeletedPhoto.insert(p.id, p.defectId);
        }
    }
    return true;
}

// Companies.

int WOXImportProject::companyIndexOfId(int id) const
{
    // Removed companies stay in the list with a flag, so that indexes already handed out keep
    // their meaning. The search has to pass over them.
    for (int i = 0; i < m_companies.size(); ++i)
        if (m_companies.at(i).id == id && !m_companies.at(i).removed)
            return i;
    return -1;
}

// The texts must come in the order and number of woxCompanyTextFields(). The new company goes
// behind all the others and is returned by id, not by index; -1 means failure.
int WOXImportProject::insertCompany(const QStringList &texts, int ostrelId)
{
    const int id = drawId(QStringLiteral("company"));
    if (id < 0)
        return -1;
    const int pos = m_maxCompanyPos + 1;
    QVariantList values{id};
    for (const QString &value : texts)
        values << value;
    // Position, modified flag and diary id follow the texts, as in the column list. The fixed run
    // of placeholders below has to be adjusted whenever a text field is added or dropped.
    values << pos << 0 << ostrelId;
    if (!exec(QStringLiteral("INSERT INTO company (id, ") + woxCompanyTextFields().join(QStringLiteral(", "))
                  + QStringLiteral(", pos, modified, ostrel_id) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              values))
        return -1;
    // Raised only after the insert succeeded, so a failed one uses up no position.
    m_maxCompanyPos = pos;
    ProjectCompany c;
    c.id = id;
    c.texts = texts;
    c.pos = pos;
    c.ostrelId = ostrelId;
    m_companies.append(c);
    return id;
}

bool WOXImportProject::updateCompanyTexts(int index, const QStringList &texts)
{
    ProjectCompany &c = m_companies[index];
    QStringList assignments;
    for (const QString &field : woxCompanyTextFields())
        assignments << field + QStringLiteral(" = ?");
    QVariantList values;
    for (const QString &value : texts)
        values << value;
    // The id comes last because its placeholder stands in the WHERE clause, behind the
    // assignments.
    values << c.id;
    if (!exec(QStringLiteral("UPDATE company SET ") + assignments.join(QStringLiteral(", "))
                  + QStringLiteral(" WHERE id = ?"),
              values))
        return false;
    c.texts = texts;
    return true;
}

bool WOXImportProject::setCompanyDeleteOnImport(int index, int value)
{
    ProjectCompany &c = m_companies[index];
    if (!setValue("company", "delete_on_import", c.id, value))
        return false;
    c.deleteOnImport = value;
    return true;
}

bool WOXImportProject::removeCompany(int index)
{
    ProjectCompany &c = m_companies[index];
    // Defects lose their reference together with the company, in the table as NULL and in memory
    // as 0. Otherwise they would point to a row that is gone.
    if (!deleteRow("company", c.id)
        || !exec(QStringLiteral("UPDATE defect SET company_id = NULL WHERE company_id = ?"), {c.id}))
        return false;
    for (ProjectDefect &d : m_defects)
        if (d.companyId == c.id)
            d.companyId = 0;
    // Only flagged, not taken out, as this would shift the indexes of the companies behind it.
    c.removed = true;
    return true;
}

bool WOXImportProject::insertClosedReportCompany(int ostrelId, int velmoraId)
{
    QVariant id;
    if (!exec(QStringLiteral("INSERT INTO imported_closed_report_company (ostrel_id, velmora_id) VALUES (?, ?)"),
              {ostrelId, velmoraId}, &id))
        return false;
    // The database assigns the id of this table on insert; it isn't drawn from the id generator.
    m_closed.append({id.toInt(), ostrelId, velmoraId});
    return true;
}

bool WOXImportProject::setDeletedCompanyRestore(int index, int value)
{
    ProjectDeletedCompany &d = m_deletedCompanies[index];
    if (!setValue("deleted_ostrel_company", "restore_on_import", d.id, value))
        return false;
    d.restoreOnImport = value;
    return true;
}

bool WOXImportProject::removeDeletedCompany(int index)
{
    ProjectDeletedCompany &d = m_deletedCompanies[index];
    if (!deleteRow("deleted_ostrel_company", d.id))
        return false;
    // The entry stays in the list with its flag, so code that walks the list must check it.
    d.removed = true;
    return true;
}

// Reports.

int WOXImportProject::insertReport(const OstrelReport &report)
{
    // Returns the row id that the database assigned, which is the one defects refer to in
    // imported_report_id. The diary's own id is kept apart as ostrelId.
    QVariant id;
    if (!exec(QStringLiteral("INSERT INTO imported_report (ostrel_id, number, locked, user_id, creation_date, "
                             "exported_by_app, import_version, delete_on_import) VALUES (?, ?, ?, ?, ?, ?, ?, 1)"),
              {report.id, report.number, report.locked, report.userId, dateTimeValue(report.creationDate),
               report.exportedByApp, dateTimeValue(report.importVersion)},
              &id))
        return -1;
    ProjectReport r;
    r.id = id.toInt();
    r.ostrelId = report.id;
    takeReportValues(r, report);
    m_reports.append(r);
    return r.id;
}

bool WOXImportProject::updateReport(int index, const OstrelReport &report)
{
    ProjectReport &r = m_reports[index];
    // The diary id and the delete flag are left as they are; only the values that
    // takeReportValues() copies are written.
    if (!exec(QStringLiteral("UPDATE imported_report SET number = ?, locked = ?, user_id = ?, creation_date = ?, "
                             "exported_by_app = ?, import_version = ? WHERE id = ?"),
              {report.number, report.locked, report.userId, dateTimeValue(report.creationDate), report.exportedByApp,
               dateTimeValue(report.importVersion), r.id}))
        return false;
    takeReportValues(r, report);
    return true;
}

bool WOXImportProject::setReportDeleteOnImport(int index, int value)
{
    ProjectReport &r = m_reports[index];
    if (!setValue("imported_report", "delete_on_import", r.id, value))
        return false;
    r.deleteOnImport = value;
    return true;
}

bool WOXImportProject::removeReport(int index)
{
    ProjectReport &r = m_reports[index];
    if (!deleteRow("imported_report", r.id))
        return false;
    // Touches neither the report's defects nor their entry in m_defectsOfReport; the caller has to
    // deal with those separately.
    r.removed = true;
    return true;
}

// Defects.

ProjectDefect *WOXImportProject::defect(int id)
{
    // The pointer leads into m_defects itself, so a change made through it alters the memory copy
    // but not the database. Don't keep it across an insert or a delete.
    const auto it = m_defects.find(id);
    return it == m_defects.end() ? nullptr : &it.value();
}

void WOXImportProject::indexDefect(int id)
{
    // If the id isn't in m_defects, value() gives a default record and the defect would be filed
    // under that record's report.
    m_defectsOfReport[m_defects.value(id).importedReportId].append(id);
}

// Writes a new defect with fixed starting values: no plan, no extended deadlines, status 1, no
// reduction and an image count of 0. Adding photos doesn't raise that count, so
// setDefectImageCount() has to follow. Returns the new id, or -1 on failure.
int WOXImportProject::insertDefect(const ImportedDefectValues &v)
{
    const int id = drawId(QStringLiteral("defect"));
    if (id < 0)
        return -1;
    // The visible number is derived from the id, so the id has to be drawn first.
    const QString number = WOXProjectRecords::defectNumberText(id);
    // An empty but not null string: a null QString would be bound as NULL, while type and
    // correction instruction are to hold an empty text.
    const QString empty = QStringLiteral("");
    if (!exec(QStringLiteral("INSERT INTO defect (id, number, description, company_id, type, user_id, creation_date, "
                             "roomname, roombook_number, plan_info_id, image_cnt, correction_instruction, priority, "
                             "correction_date, deadline_1, deadline_2, deadline_3, status_id, reduction, "
                             "ostrel_data_modified, imported_report_id, ostrel_id, delete_on_import) VALUES (?, ?, ?, "
                             "?, ?, ?, ?, ?, ?, NULL, 0, ?, ?, ?, NULL, NULL, NULL, 1, 0, 0, ?, ?, 1)"),
              {id, number, v.description, idOrNull(v.companyId), empty, v.userId, dateValue(v.creationDate),
               v.roomname, v.roombookNumber, empty, QCoreApplication::translate("WOXProject", "Normal"),
               dateValue(v.correctionDate), v.importedReportId, v.ostrelId}))
        return -1;
    ProjectDefect d;
    d.id = id;
    d.number = number;
    d.description = v.description;
    d.companyId = v.companyId;
    d.userId = v.userId;
    d.creationDate = v.creationDate;
    d.roomname = v.roomname;
    d.roombookNumber = v.roombookNumber;
    d.correctionDate = v.correctionDate;
    d.importedReportId = v.importedReportId;
    d.ostrelId = v.ostrelId;
    m_defects.insert(id, d);
    indexDefect(id);
    return id;
}

// Expects a changed copy of the record, not the one defect() points to. The old state is compared
// with the new one further down, and if both were the same object, neither the marker texts nor
// the grouping by report would follow. Only the columns named in the statement are saved, yet the
// whole record is taken over in memory, so its other fields must arrive unchanged.
bool WOXImportProject::writeDefect(const ProjectDefect &values)
{
    ProjectDefect *d = defect(values.id);
    if (!d)
        return fail(QStringLiteral("defect %1").arg(values.id));
    if (!exec(QStringLiteral("UPDATE defect SET description = ?, roomname = ?, roombook_number = ?, correction_date = "
                             "?, user_id = ?, creation_date = ?, company_id = ?, ostrel_id = ?, imported_report_id = ? "
                             "WHERE id = ?"),
              {values.description, values.roomname, values.roombookNumber, dateValue(values.correctionDate),
               values.userId, dateValue(values.creationDate), idOrNull(values.companyId), values.ostrelId,
               values.importedReportId, values.id}))
        return false;
    // The former label has to be built from the old record, before the assignment at the end
    // overwrites it.
    const QString formerLabel = woxDefectMarkerLabel(d->number, d->description);
    if (formerLabel != woxDefectMarkerLabel(values.number, values.description)
        && !followDefaultMarkerTexts(values.id, formerLabel, woxDefectMarkerLabel(values.number, values.description)))
        return false;
    if (d->importedReportId != values.importedReportId) {
        // Moves the id to its new report's list. It is appended there, so after a move the list
        // need no longer be in ascending order of id.
        m_defectsOfReport[d->importedReportId].removeAll(values.id);
        m_defectsOfReport[values.importedReportId].append(values.id);
    }
    *d = values;
    return true;
}

// Rewrites only the marker texts that still read as the former default label, so a text the user
// worded differently is kept. Font family, size and text properties are carried over into the new
// text.
bool WOXImportProject::followDefaultMarkerTexts(int defectId, const QString &formerLabel, const QString &label)
{
    QList<QPair<int, QString>> texts;
    {
        // A query of its own, since exec() returns no rows. Matches are collected first and
        // written after the block, so no read of marker_text is open while the table is being
        // changed.
        QSqlQuery query(m_db);
        query.prepare(
            QStringLiteral("SELECT id, text, font_family, font_size, text_properties FROM marker_text WHERE defect_id = ?"));
        query.addBindValue(defectId);
        if (!query.exec())
            return fail(query.lastError().text());
        while (query.next())
            if (woxMarkerTextReads(query.value(1).toString(), formerLabel))
                texts.append({query.value(0).toInt(), woxMarkerTextHtml(label, query.value(2).toString(),
                                                                         query.value(3).toInt(), query.value(4).toInt())});
    }
    for (const auto &text : qAsConst(texts))
        if (!setValue("marker_text", "text", text.first, text.second))
            return false;
    return true;
}

bool WOXImportProject::setDefectDeleteOnImport(int id, int value)
{
    if (!setValue("defect", "delete_on_import", id, value))
        return false;
    if (ProjectDefect *d = defect(id))
        d->deleteOnImport = value;
    return true;
}

bool WOXImportProject::setDefectImageCount(int id, int count)
{
    if (!setValue("defect", "image_cnt", id, count))
        return false;
    // A defect that isn't held in memory is no error here; its row was addressed all the same.
    if (ProjectDefect *d = defect(id))
        d->imageCnt = count;
    return true;
}

// Deletes what belongs to the defect before the defect itself: markers, marker texts, then each
// photo with its image. deletedPhotos is added to, not reset, so one counter can run over several
// calls.
bool WOXImportProject::deleteDefectWithPhotos(int id, int &deletedPhotos)
{
    if (!exec(QStringLiteral("DELETE FROM marker WHERE defect_id = ?"), {id})
        || !exec(QStringLiteral("DELETE FROM marker_text WHERE defect_id = ?"), {id}))
        return false;
    // The photos are looked up in the file, not in a model that shows a part of them.
    QList<QPair<int, QVariant>> photos;
    {
        QSqlQuery query(m_db);
        query.prepare(QStringLiteral("SELECT id, image_id FROM photo_info WHERE defect_id = ?"));
        query.addBindValue(id);
        if (!query.exec())
            return fail(query.lastError().text());
        while (query.next())
            photos.append({query.value(0).toInt(), query.value(1)});
    }
    for (const auto &photo : qAsConst(photos)) {
        if (!deleteRow("photo_info", photo.first))
            return false;
        // A photo may have no image, and then there is no image row to delete.
        if (!photo.second.isNull() && !deleteRow("image", photo.second.toInt()))
            return false;
        ++deletedPhotos;
    }
    if (!deleteRow("defect", id))
        return false;
    m_photosOfDefect.remove(id);
    // The report must be read before the defect leaves m_defects, or its id would remain in the
    // report's list.
    const int report = m_defects.value(id).importedReportId;
    m_defectsOfReport[report].removeAll(id);
    m_defects.remove(id);
    return true;
}

// Photos.

const ProjectPhoto *WOXImportProject::photo(int defectId, int photoId) const
{
    // constFind() keeps a lookup from creating an empty list for an unknown defect. The pointer
    // returned leads into the list and is good only until photos of this defect are added or
    // removed.
    const auto it = m_photosOfDefect.constFind(defectId);
    if (it == m_photosOfDefect.constEnd())
        return nullptr;
    for (const ProjectPhoto &p : it.value())
        if (p.id == photoId)
            return &p;
    return nullptr;
}

int WOXImportProject::insertPhoto(int defectId, const QDate &date, const QString &caption, int imageId, int ostrelId)
{
    const int id = drawId(QStringLiteral("photo_info"));
    if (id < 0)
        return -1;
    int pos = 0;
    // The new photo follows the highest position in use, gaps included: after 1, 2 and 5 it gets
    // 6, and the first photo of a defect gets 1.
    for (const ProjectPhoto &p : m_photosOfDefect.value(defectId))
        pos = qMax(pos, p.pos);
    ++pos;
    if (!exec(QStringLiteral("INSERT INTO photo_info (id, caption, comment, date, defect_id, image_id, pos, "
                             "ostrel_data_modified, ostrel_id, delete_on_import) VALUES (?, ?, '', ?, ?, ?, ?, 0, ?, 1)"),
              {id, caption, dateValue(date), defectId, idOrNull(imageId), pos, ostrelId}))
        return -1;
    ProjectPhoto p;
    p.id = id;
    p.caption = caption;
    p.date = date;
    p.defectId = defectId;
    p.imageId = imageId;
    p.pos = pos;
    p.ostrelId = ostrelId;
    QList<ProjectPhoto> &list = m_photosOfDefect[defectId];
    // Inserting at the upper bound keeps the list sorted by position and id without sorting it
    // again.
    list.insert(std::upper_bound(list.begin(), list.end(), p, photoBefore), p);
    return id;
}

bool WOXImportProject::setPhotoDeleteOnImport(int defectId, int photoId, int value)
{
    if (!setValue("photo_info", "delete_on_import", photoId, value))
        return false;
    for (ProjectPhoto &p : m_photosOfDefect[defectId])
        if (p.id == photoId)
            p.deleteOnImport = value;
    return true;
}

bool WOXImportProject::deletePhoto(int defectId, int photoId)
{
    const ProjectPhoto *p = photo(defectId, photoId);
    // An unknown photo counts as an error of the whole run, because memory and database would no
    // longer agree.
    if (!p)
        return fail(QStringLiteral("photo_info %1").arg(photoId));
    // The image id is read through p, which points into the list, so both deletions must come
    // before the entry is removed below. The defect's image count isn't adjusted here.
    if ((p->imageId != 0 && !deleteRow("image", p->imageId)) || !deleteRow("photo_info", photoId))
        return false;
    QList<ProjectPhoto> &list = m_photosOfDefect[defectId];
    for (int i = 0; i < list.size(); ++i)
        if (list.at(i).id == photoId) {
            list.removeAt(i);
            break;
        }
    return true;
}

QByteArray WOXImportProject::thumbnail(int imageId)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT thumbnail FROM image WHERE id = ?"));
    query.addBindValue(imageId);
    // A missing image or a failed query gives an empty array and isn't recorded with fail(), so a
    // thumbnail that can't be read doesn't end the import.
    if (!query.exec() || !query.next())
        return QByteArray();
    return query.value(0).toByteArray();
}

// Deleted-record bookkeeping.

QList<ProjectDeletedDefect> WOXImportProject::deletedDefectsOfReport(int reportId) const
{
    // Returns a copy, so a caller may remove records with removeDeletedDefect() while looping over
    // it. An unknown report gives an empty list.
    return m_deletedDefects.value(reportId);
}

bool WOXImportProject::setDeletedDefectRestore(int id, int value)
{
    // The record is addressed by its id, not by an index as with the deleted companies, since
    // these records are kept in groups.
    if (!setValue("deleted_ostrel_defect", "restore_on_import", id, value))
        return false;
    setGroupedRestore(m_deletedDefects, m_reportOfDeletedDefect, id, value);
    return true;
}

bool WOXImportProject::removeDeletedDefect(int id)
{
    if (!deleteRow("deleted_ostrel_defect", id))
        return false;
    removeGrouped(m_deletedDefects, m_reportOfDeletedDefect, id);
    return true;
}

QList<ProjectDeletedPhoto> WOXImportProject::deletedPhotosOfDefect(int defectId) const
{
    // Also a copy, which stays intact while removeDeletedPhoto() changes the group.
    return m_deletedPhotos.value(defectId);
}

bool WOXImportProject::setDeletedPhotoRestore(int id, int value)
{
    if (!setValue("deleted_ostrel_photo_info", "restore_on_import", id, value))
        return false;
    setGroupedRestore(m_deletedPhotos, m_defectOfDeletedPhoto, id, value);
    return true;
}

bool WOXImportProject::removeDeletedPhoto(int id)
{
    if (!deleteRow("deleted_ostrel_photo_info", id))
        return false;
    removeGrouped(m_deletedPhotos, m_defectOfDeletedPhoto, id);
    return true;
}

// Stores picture and thumbnail in one row and returns the id given by the database, or -1 on
// failure. insertPhoto() takes that id, so the image has to be stored before its photo.
int WOXImportProject::insertImage(const WOXImageData &image)
{
    QVariant id;
    if (!exec(QStringLiteral("INSERT INTO image (image, image_ct, image_width, image_height, thumbnail, thumbnail_ct, "
                             "thumbnail_width, thumbnail_height) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
              {image.image, image.imageCt, image.imageWidth, image.imageHeight, image.thumbnail, image.thumbnailCt,
               image.thumbnailWidth, image.thumbnailHeight},
              &id))
        return -1;
    return id.toInt();
}
