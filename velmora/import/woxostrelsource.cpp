#include "woxostrelsource.h"

#include "woximportvalues.h"
#include "woxostreldataimport.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <functional>

const QString WOXOstrelSource::ConnectionName = QStringLiteral("OSTREL_DB");

const QStringList &woxCompanyTextFields()
{
    static const QStringList fields{
        QStringLiteral("type"),   QStringLiteral("firstname"), QStringLiteral("lastname"),  QStringLiteral("company"),
        QStringLiteral("street"), QStringLiteral("plz"),       QStringLiteral("city"),      QStringLiteral("telephone"),
        QStringLiteral("telefax"), QStringLiteral("mobile"),   QStringLiteral("email")};
    return fields;
}

namespace {

struct Column {
    const char *name;
    bool required;
};

// The select list of a table: a required column that is missing makes the file unusable; an
// optional one is read as NULL. Names come from the fixed lists here, never from the file.
bool selectList(QSqlDatabase db, const QString &table, std::initializer_list<Column> columns, QString *list,
                QString *missing)
{
    const QSqlRecord record = db.record(table);
    if (record.isEmpty()) {
        *missing = table;
        return false;
    }
    QStringList parts;
    for (const Column &column : columns) {
        const QString name = QString::fromLatin1(column.name);
        if (record.indexOf(name) >= 0)
            parts << name;
        else if (column.required) {
            *missing = table + QLatin1Char('.') + name;
            return false;
        } else
            parts << QStringLiteral("NULL AS ") + name;
    }
    *list = parts.join(QStringLiteral(", "));
    return true;
}
} // namespace

WOXOstrelSource::~WOXOstrelSource()
{
    close();
}

bool WOXOstrelSource::open(const QString &path, QSqlError *error)
{
    if (QSqlDatabase::contains(ConnectionName)) {
        QSqlDatabase::database(ConnectionName, false).close();
        QSqlDatabase::removeDatabase(ConnectionName);
    }
    m_open = false;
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

void WOXOstrelSource::close()
{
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

QSqlDatabase WOXOstrelSource::database() const
{
    return m_open ? QSqlDatabase::database(ConnectionName, false) : QSqlDatabase();
}

bool WOXOstrelSource::read(QString *errorText)
{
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
    // Every row of a query over the columns of a table (one missing makes the file no diary).
    const QString notADiary = WOXOstrelDataImport::tr("Die Datei ist kein Ostrand-Dokument (es fehlt %1).");
    const auto readRows = [&db, &fail, &notADiary](const QString &table, std::initializer_list<Column> columns,
                                                   const QString &rest,
                                                   const std::function<void(const QSqlQuery &)> &take) {
        QString list;
        QString missing;
        if (!selectList(db, table, columns, &list, &missing))
            return fail(notADiary.arg(missing));
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (!query.exec(QStringLiteral("SELECT %1 FROM %2 %3").arg(list, table, rest)))
            return fail(query.lastError().text());
        while (query.next())
            take(query);
        return query.lastError().isValid() ? fail(query.lastError().text()) : true;
    };
    namespace V = WoxImportValues;
    const bool read =
        readRows(QStringLiteral("entry"),
                 {{"id", true}, {"number", true}, {"locked", true}, {"user_id", false}, {"creation_date", false},
                  {"exported_by_app", false}, {"import_version", false}, {"inspection_date", true}},
                 QStringLiteral("ORDER BY inspection_date ASC, id ASC"),
                 [this](const QSqlQuery &query) {
                     const OstrelReport r{query.value(0).toInt(),       V::text(query.value(1)),
                                          query.value(2).toInt(),       V::text(query.value(3)),
                                          V::dateTime(query.value(4)), query.value(5).toInt(),
                                          V::dateTime(query.value(6)), V::date(query.value(7))};
                     m_reportIndex.insert(r.id, m_reports.size());
                     m_reports.append(r);
                 })
        && readRows(QStringLiteral("entry_progress"),
                    {{"id", true}, {"entry_id", true}, {"description", true}, {"company_id", true}, {"date", true},
                     {"roomname", true}, {"roombook_number", true}, {"image_cnt", false}, {"type", true}},
                    QStringLiteral("WHERE type = 4 ORDER BY id ASC"),
                    [this](const QSqlQuery &query) {
                        const OstrelDefect d{query.value(0).toInt(),  query.value(1).toInt(),
                                             V::text(query.value(2)), qMax(0, query.value(3).toInt()),
                                             V::date(query.value(4)), V::text(query.value(5)),
                                             V::text(query.value(6)), query.value(7).toInt()};
                        m_defectIndex.insert(d.id, m_defects.size());
                        m_defectsOfReport[d.entryId].append(m_defects.size());
                        m_defects.append(d);
                    })
        && readRows(QStringLiteral("entry_photo"),
                    {{"id", true}, {"relation_id", false}, {"caption", true}, {"date", true}, {"photo_image_id", true},
                     {"type", true}},
                    QStringLiteral("WHERE type = 2 ORDER BY id ASC"),
                    [this](const QSqlQuery &query) {
                        const OstrelPhoto p{query.value(0).toInt(),
                                            query.value(1).isNull() ? -1 : query.value(1).toInt(),
                                            V::text(query.value(2)), V::date(query.value(3)), query.value(4).toInt()};
                        m_photoIndex.insert(p.id, m_photos.size());
                        if (p.relationId > 0)
                            m_photosOfDefect[p.relationId].append(m_photos.size());
                        m_photos.append(p);
                    })
        && readRows(QStringLiteral("company"),
                    {{"id", true},        {"category", true}, {"type", true},   {"firstname", true},
                     {"lastname", true},  {"company", true},  {"street", true}, {"plz", true},
                     {"city", true},      {"telephone", true}, {"telefax", true}, {"mobile", true},
                     {"email", true}},
                    QStringLiteral("WHERE category = 2 OR category = -2 ORDER BY id ASC"),
                    [this](const QSqlQuery &query) {
                        OstrelCompany c;
                        c.id = query.value(0).toInt();
                        c.category = query.value(1).toInt();
                        for (int i = 0; i < woxCompanyTextFields().size(); ++i)
                            c.texts << V::text(query.value(2 + i));
                        m_companyIndex.insert(c.id, m_companies.size());
                        m_companies.append(c);
                    });
    if (!read)
        return false;
    // The companies that defects of finished reports use.
    {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (!query.exec(QStringLiteral("SELECT DISTINCT company_id FROM entry INNER JOIN entry_progress ON entry.id = "
                                       "entry_progress.entry_id WHERE entry.locked = '1' AND entry_progress.type = 4")))
            return fail(query.lastError().text());
        while (query.next()) {
            const int id = query.value(0).toInt();
            if (id > 0 && !m_lockedCompanyIds.contains(id))
                m_lockedCompanyIds << id;
        }
    }
    // Pictures are read one by one while importing; their table must be there.
    QString list;
    QString missing;
    if (!selectList(db, QStringLiteral("image"),
                    {{"id", true}, {"image", true}, {"image_ct", true}, {"image_width", true}, {"image_height", true},
                     {"thumbnail", true}, {"thumbnail_ct", true}, {"thumbnail_width", true}, {"thumbnail_height", true}},
                    &list, &missing))
        return fail(notADiary.arg(missing));
    return true;
}

namespace {
// The record with that id through the index of id to position; null when there is none.
template <typename Record> const Record *byId(const QVector<Record> &records, const QHash<int, int> &index, int id)
{
    const auto it = index.constFind(id);
    return it == index.constEnd() ? nullptr : &records.at(it.value());
}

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

QList<const OstrelDefect *> WOXOstrelSource::defectsOfReport(int entryId) const
{
    return atPositions(m_defects, m_defectsOfReport.value(entryId));
}

const OstrelDefect *WOXOstrelSource::defectById(int id) const
{
    return byId(m_defects, m_defectIndex, id);
}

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

int WOXOstrelSource::readImage(int imageId, WOXImageData *image, QSqlError *error) const
{
    QSqlQuery query(database());
    query.prepare(QStringLiteral("SELECT image, image_ct, image_width, image_height, thumbnail, thumbnail_ct, "
                                 "thumbnail_width, thumbnail_height FROM image WHERE id=:id"));
    query.bindValue(QStringLiteral(":id"), imageId);
    if (!query.exec()) {
        if (error)
            *error = query.lastError();
        return -1;
    }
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
