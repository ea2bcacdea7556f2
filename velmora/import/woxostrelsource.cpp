/*
 * Opens an SQLite file read-only under one fixed connection name, checks that its tables and
 * columns fit, and loads reports, defects, photos and companies into vectors. Hashes filled in the
 * same pass map ids to positions in those vectors, so the lookups need no further queries. open
 * must succeed before read, and read must succeed before the lookups can be relied on. Pictures
 * stay in the file until readImage fetches one through a prepared statement, which has to be
 * dropped before the connection is removed.
 */
#include "woxostrelsource.h"

#include "woximportvalues.h"
#include "woxostreldataimport.h"

#include "ovxdocfiles.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QScopeGuard>
#include <QVariant>

#include <functional>

// Qt keeps connections by name for the whole process, so two objects of this class share this one,
// and opening the second replaces the connection of the first.
const QString WOXOstrelSource::ConnectionName = QStringLiteral("OSTREL_DB");

// The order must match the columns of CompanyTable after id and category, because read() fills the
// texts by position. The list is built on the first call and the same reference is handed out
// afterwards.
const QStringList &woxCompanyTextFields()
{
    static const QStringList fields{
        QStringLiteral("type"),   QStringLiteral("firstname"), QStringLiteral("lastname"),  QStringLiteral("company"),
        QStringLiteral("street"), QStringLiteral("plz"),       QStringLiteral("city"),      QStringLiteral("telephone"),
        QStringLiteral("telefax"), QStringLiteral("mobile"),   QStringLiteral("email")};
    return fields;
}

namespace {

// How a column the import reads belongs to the diary's layout: every diary has it; the diary
// program adds it when it brings an older diary up to date; or it may be missing (read as NULL).
enum class ColumnKind { Base, Added, Optional };

struct Column {
    const char *name;
    ColumnKind kind;
};

// columns refers to an array it does not own. The tables below are initialised in place at
// namespace scope, which keeps their arrays alive as long as they are; a Table built inside a
// function and returned could be left dangling.
struct Table {
    const char *name;
    std::initializer_list<Column> columns;
};

constexpr ColumnKind B = ColumnKind::Base;
constexpr ColumnKind A = ColumnKind::Added;
constexpr ColumnKind O = ColumnKind::Optional;

// The tables and columns the import reads, in the order of the queries below.
const Table EntryTable{"entry",
                       {{"id", B}, {"number", B}, {"locked", B}, {"user_id", O}, {"creation_date", O},
                        {"exported_by_app", O}, {"import_version", O}, {"inspection_date", B}}};
// The columns marked A are certain to exist once rows are fetched, since read() refuses a file for
// which layout() finds one of them missing. Reading goes by position, so a column inserted here
// shifts the indexes in read().
const Table ProgressTable{"entry_progress",
                          {{"id", B}, {"entry_id", B}, {"description", B}, {"company_id", B}, {"date", A},
                           {"roomname", A}, {"roombook_number", A}, {"image_cnt", A}, {"type", B}}};
const Table PhotoTable{"entry_photo",
                       {{"id", B}, {"relation_id", A}, {"caption", B}, {"date", B}, {"photo_image_id", B},
                        {"type", B}}};
const Table CompanyTable{"company",
                         {{"id", B}, {"category", B}, {"type", B}, {"firstname", B}, {"lastname", B}, {"company", B},
                          {"street", B}, {"plz", B}, {"city", B}, {"telephone", B}, {"telefax", B}, {"mobile", B},
                          {"email", B}}};
// read() loads nothing from this table. It is listed so that layout() turns down a file whose
// pictures readImage could not fetch later.
const Table ImageTable{"image",
                       {{"id", B}, {"image", B}, {"image_ct", B}, {"image_width", B}, {"image_height", B},
                        {"thumbnail", B}, {"thumbnail_ct", B}, {"thumbnail_width", B}, {"thumbnail_height", B}}};
// layout() checks just the tables named here; a new table the import reads has to be added as
// well.
const Table *const Tables[] = {&EntryTable, &ProgressTable, &PhotoTable, &CompanyTable, &ImageTable};

// The select list of a table: a missing optional column is read as NULL. Names come from the
// fixed lists here, never from the file.
QString selectList(QSqlDatabase db, const Table &table)
{
    // A missing table gives an empty record, which would turn the whole list into NULL columns;
    // read() has ruled that out through layout() before it gets here.
    const QSqlRecord record = db.record(QString::fromLatin1(table.name));
    QStringList parts;
    for (const Column &column : table.columns) {
        const QString name = QString::fromLatin1(column.name);
        // The NULL keeps the later columns in place. Without user_id the list for entry begins
        // "id, number, locked, NULL AS user_id, creation_date", so creation_date is still value 4.
        parts << (record.indexOf(name) >= 0 ? name : QStringLiteral("NULL AS ") + name);
    }
    return parts.join(QStringLiteral(", "));
}
} // namespace

// The connection belongs to Qt's list and not to this object, so it would outlive the object
// without this call.
WOXOstrelSource::~WOXOstrelSource()
{
    close();
}

bool WOXOstrelSource::open(const QString &path, QSqlError *error)
{
    // A query holds on to its connection, and Qt requires that none is left when the connection is
    // removed, so this goes first.
    m_imageQuery.reset();
    if (QSqlDatabase::contains(ConnectionName)) {
        // The argument false asks for the handle without opening the connection. The handle is a
        // temporary that is gone by the end of the statement, before the removal.
        QSqlDatabase::database(ConnectionName, false).close();
        QSqlDatabase::removeDatabase(ConnectionName);
    }
    // By now the former connection is gone, so a failure further down leaves the source closed
    // rather than on its old file.
    m_open = false;
    // A non-empty text means refusal. It is wrapped as a connection error, so the caller gets it
    // the same way as an error of the driver, and the file is not opened here.
    if (const QString refusal = OvxDocFiles::databaseRefusal(path); !refusal.isEmpty()) {
        if (error)
            *error = QSqlError(QString(), refusal, QSqlError::ConnectionError);
        return false;
    }
    // The result is carried out of the inner block, because db must be destroyed before
    // removeDatabase may be called for its name.
    bool opened = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), ConnectionName);
        db.setDatabaseName(path);
        // Read-only: the source is only read, and a missing file is not created.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        opened = db.open();
        if (!opened) {
            if (error)
                *error = db.lastError();
        } else {
            // From the first read on the file stays locked until the connection closes. A file
            // that is no database fails at that first read.
            QSqlQuery(db).exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
            QSqlQuery probe(db);
            if (!probe.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"))) {
                if (error)
                    *error = probe.lastError();
                opened = false;
            }
        }
        // Also reached when the open worked but the probe failed; the probe query has already been
        // destroyed at this point.
        if (!opened)
            db.close();
    }
    if (!opened) {
        QSqlDatabase::removeDatabase(ConnectionName);
        return false;
    }
    m_open = true;
    return true;
}

// The records loaded by read() stay in memory and can still be looked up; only readImage needs the
// connection again. The query is dropped before the connection, as in open().
void WOXOstrelSource::close()
{
    m_imageQuery.reset();
    if (QSqlDatabase::contains(ConnectionName)) {
        QSqlDatabase::database(ConnectionName, false).close();
        QSqlDatabase::removeDatabase(ConnectionName);
    }
    m_open = false;
}

bool WOXOstrelSource::isOpen() const
{
    return m_open;
}

// Gives an invalid handle while the source is closed, which read() catches with isOpen(). Callers
// must let go of the handle before close() removes the connection.
QSqlDatabase WOXOstrelSource::database() const
{
    return m_open ? QSqlDatabase::database(ConnectionName, false) : QSqlDatabase();
}

// A missing base column or table decides at once, while a missing added column is noted and the
// search goes on. If entry_photo lacks relation_id and image lacks thumbnail, the result is first
// OlderDiary and in the end NotADiary. A closed source gives empty records and therefore NotADiary
// too.
WOXOstrelSource::Layout WOXOstrelSource::layout() const
{
    QSqlDatabase db = database();
    Layout result = Layout::Diary;
    for (const Table *table : Tables) {
        const QSqlRecord record = db.record(QString::fromLatin1(table->name));
        if (record.isEmpty())
            return Layout::NotADiary;
        for (const Column &column : table->columns) {
            if (record.indexOf(QString::fromLatin1(column.name)) >= 0)
                continue;
            if (column.kind == ColumnKind::Base)
                return Layout::NotADiary;
            if (column.kind == ColumnKind::Added)
                result = Layout::OlderDiary;
        }
    }
    return result;
}

bool WOXOstrelSource::read(QString *errorText)
{
    // Vectors and indexes are cleared together, since the indexes hold positions in the vectors.
    // This invalidates pointers handed out by the lookups. A read that fails midway leaves the
    // rows loaded so far, so the result must be checked before the data is used.
    m_reports.clear();
    m_defects.clear();
    m_photos.clear();
    m_companies.clear();
    m_reportIndex.clear();
    m_defectIndex.clear();
    m_defectsOfReport.clear();
    m_photoIndex.clear();
    m_photosOfDefect.clear();
    m_companyIndex.clear();
    m_lockedCompanyIds.clear();

    QSqlDatabase db = database();
    // Returns false so that a failing step can report its reason and leave in one statement.
    const auto fail = [errorText](const QString &reason) {
        if (errorText)
            *errorText = reason;
        return false;
    };
    if (!db.isOpen())
        return fail(WOXOstrelDataImport::tr("Die Datenbank ist nicht geöffnet."));
    // A file that is no database at all fails here already.
    {
        QSqlQuery probe(db);
        if (!probe.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")))
            return fail(probe.lastError().text());
    }
    // open() does not check the layout, so it happens here. An older diary is refused just like a
    // file that is no diary.
    if (layout() != Layout::Diary)
        return fail(WOXOstrelDataImport::tr("Die Datei ist kein lesbares Ostrand."));
    // Every row of a query over the columns of a table.
    const auto readRows = [&db, &fail](const Table &table, const QString &rest,
                                       const std::function<void(const QSqlQuery &)> &take) {
        QSqlQuery query(db);
        // The rows are visited once from first to last, so the driver need not keep the ones
        // already passed.
        query.setForwardOnly(true);
        if (!query.exec(QStringLiteral("SELECT %1 FROM %2 %3")
                            .arg(selectList(db, table), QString::fromLatin1(table.name), rest)))
            return fail(query.lastError().text());
        while (query.next())
            take(query);
        // next() returns false at the end of the rows and also on an error; only lastError tells
        // the two apart.
        return query.lastError().isValid() ? fail(query.lastError().text()) : true;
    };
    namespace V = WoxImportValues;
    // The chain stops at the first query that fails, so the error text is that of the failing
    // table.
    const bool read =
        readRows(EntryTable, QStringLiteral("ORDER BY inspection_date ASC, id ASC"),
                 [this](const QSqlQuery &query) {
                     // The positions follow EntryTable. A missing optional number arrives as NULL
                     // and becomes 0 through toInt().
                     const OstrelReport r{query.value(0).toInt(),       V::text(query.value(1)),
                                          query.value(2).toInt(),       V::text(query.value(3)),
                                          V::dateTime(query.value(4)), query.value(5).toInt(),
                                          V::dateTime(query.value(6)), V::date(query.value(7))};
                     // Taken before the append, the size is the position the record is about to
                     // get: 0 for the first report. The other tables do the same.
                     m_reportIndex.insert(r.id, m_reports.size());
                     m_reports.append(r);
                 })
        && readRows(ProgressTable, QStringLiteral("WHERE type = 4 ORDER BY id ASC"),
                    [this](const QSqlQuery &query) {
                        // A negative company id is raised to 0, which stands for no company; -2
                        // becomes 0 and 7 stays 7.
                        const OstrelDefect d{query.value(0).toInt(),  query.value(1).toInt(),
                                             V::text(query.value(2)), qMax(0, query.value(3).toInt()),
                                             V::date(query.value(4)), V::text(query.value(5)),
                                             V::text(query.value(6)), query.value(7).toInt()};
                        m_defectIndex.insert(d.id, m_defects.size());
                        m_defectsOfReport[d.entryId].append(m_defects.size());
                        m_defects.append(d);
                    })
        && readRows(PhotoTable, QStringLiteral("WHERE type = 2 ORDER BY id ASC"),
                    [this](const QSqlQuery &query) {
                        const OstrelPhoto p{query.value(0).toInt(),
                                            query.value(1).isNull() ? -1 : query.value(1).toInt(),
                                            V::text(query.value(2)), V::date(query.value(3)), query.value(4).toInt()};
                        m_photoIndex.insert(p.id, m_photos.size());
                        // A photo with relation 0, or with NULL, read as -1, joins no defect's
                        // list but can still be found through photoById.
                        if (p.relationId > 0)
                            m_photosOfDefect[p.relationId].append(m_photos.size());
                        m_photos.append(p);
                    })
        && readRows(CompanyTable, QStringLiteral("WHERE category = 2 OR category = -2 ORDER BY id ASC"),
                    [this](const QSqlQuery &query) {
                        OstrelCompany c;
                        c.id = query.value(0).toInt();
                        c.category = query.value(1).toInt();
                        // The texts start at value 2, behind id and category: i = 1 reads value 3,
                        // the first name.
                        for (int i = 0; i < woxCompanyTextFields().size(); ++i)
                            c.texts << V::text(query.value(2 + i));
                        m_companyIndex.insert(c.id, m_companies.size());
                        m_companies.append(c);
                    });
    if (!read)
        return false;
    // The companies that defects of finished reports use.
    {
        // Uses the same type 4 as the defects above, restricted to entries whose locked value is
        // 1.
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (!query.exec(QStringLiteral("SELECT DISTINCT company_id FROM entry INNER JOIN entry_progress ON entry.id = "
                                       "entry_progress.entry_id WHERE entry.locked = '1' AND entry_progress.type = 4")))
            return fail(query.lastError().text());
        while (query.next()) {
            const int id = query.value(0).toInt();
            // A NULL company reads as 0 and drops out with the other ids below 1. DISTINCT
            // compares stored values, so a number and its text form could both arrive; the
            // contains test keeps the converted id single.
            if (id > 0 && !m_lockedCompanyIds.contains(id))
                m_lockedCompanyIds << id;
        }
    }
    return true;
}

namespace {
// The record with that id through the index of id to position; null when there is none.
template <typename Record> const Record *byId(const QVector<Record> &records, const QHash<int, int> &index, int id)
{
    // The pointer leads into the vector itself and is valid until the next read() or the end of
    // the source object.
    const auto it = index.constFind(id);
    return it == index.constEnd() ? nullptr : &records.at(it.value());
}

// Keeps the order of the positions. Since read() appends them as the rows arrive, the result is in
// ascending id order.
template <typename Record> QList<const Record *> atPositions(const QVector<Record> &records, const QList<int> &positions)
{
    QList<const Record *> result;
    for (int position : positions)
        result << &records.at(position);
    return result;
}
} // namespace

const OstrelReport *WOXOstrelSource::reportById(int id) const
{
    return byId(m_reports, m_reportIndex, id);
}

// value() returns an empty list for an unknown report without adding an entry to the hash.
QList<const OstrelDefect *> WOXOstrelSource::defectsOfReport(int entryId) const
{
    return atPositions(m_defects, m_defectsOfReport.value(entryId));
}

const OstrelDefect *WOXOstrelSource::defectById(int id) const
{
    return byId(m_defects, m_defectIndex, id);
}

// An id of 0 or below gives an empty list, because read() records only relations above 0.
QList<const OstrelPhoto *> WOXOstrelSource::photosOfDefect(int defectId) const
{
    return atPositions(m_photos, m_photosOfDefect.value(defectId));
}

const OstrelPhoto *WOXOstrelSource::photoById(int id) const
{
    return byId(m_photos, m_photoIndex, id);
}

const OstrelCompany *WOXOstrelSource::companyById(int id) const
{
    return byId(m_companies, m_companyIndex, id);
}

// The fields of image are set only after a row was found, so a result of -1 leaves them as they
// were.
int WOXOstrelSource::readImage(int imageId, WOXImageData *image, QSqlError *error)
{
    // Prepared once while the source is open.
    if (!m_imageQuery) {
        m_imageQuery.reset(new QSqlQuery(database()));
        if (!m_imageQuery->prepare(QStringLiteral("SELECT image, image_ct, image_width, image_height, thumbnail, "
                                                  "thumbnail_ct, thumbnail_width, thumbnail_height FROM image WHERE "
                                                  "id=:id"))) {
            if (error)
                *error = m_imageQuery->lastError();
            // Dropping the failed query lets the next call prepare it afresh instead of running an
            // unusable statement.
            m_imageQuery.reset();
            return -1;
        }
    }
    QSqlQuery &query = *m_imageQuery;
    query.bindValue(QStringLiteral(":id"), imageId);
    // Ends the active result on each way out from here, so the kept statement holds no open row
    // between calls and can be bound again.
    const auto done = qScopeGuard([&query] { query.finish(); });
    if (!query.exec()) {
        if (error)
            *error = query.lastError();
        return -1;
    }
    // A missing row returns -1 without touching error, unlike a failed query.
    if (!query.next())
        return -1;
    image->image = query.value(0).toByteArray();
    image->imageCt = query.value(1).toString();
    image->imageWidth = query.value(2).toInt();
    image->imageHeight = query.value(3).toInt();
    image->thumbnail = query.value(4).toByteArray();
    image->thumbnailCt = query.value(5).toString();
    image->thumbnailWidth = query.value(6).toInt();
    image->thumbnailHeight = query.value(7).toInt();
    return 0;
}

// Works on the handle it is given and shares nothing with an open source object, so it also serves
// another connection that has an image table. The statement is prepared anew on each call.
int WOXOstrelSource::readThumbnail(QSqlDatabase db, int imageId, QByteArray *thumbnail, QSqlError *error)
{
    if (!db.isValid() || !db.isOpen())
        return -1;
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT thumbnail FROM image WHERE id=:id"));
    query.bindValue(QStringLiteral(":id"), imageId);
    if (!query.exec()) {
        if (error)
            *error = query.lastError();
        return -1;
    }
    if (!query.next())
        return -1;
    *thumbnail = query.value(0).toByteArray();
    return 0;
}
