/*
 * Writes a SQLite exchange file at a given path: the schema and the meta rows in the constructor,
 * then report, picture, project and company rows, which all go through insert. The work is done on
 * a named Qt connection that close removes; after that the file can be handed to the code under
 * test and takes no further rows. A failed schema or meta row shows in isValid, a failed later row
 * in the returned id.
 */
#include "exchangefixture.h"

#include "diaryfixture.h"
#include "kavreportsynchronisation.h"
#include "kavschema.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace exchangetest {

ExchangeFile::ExchangeFile(const QString &path, const QString &database, const QDateTime &creation,
                           const QString &fileVersion)
    : m_path(path)
    , m_connection(QStringLiteral("exchange-fixture-") + QUuid::createUuid().toString())
{
    // An earlier file would bring its own tables and rows, so the script starts on a path without
    // one. The random connection name lets several fixtures be open in one process.
    QFile::remove(path);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(path);
    QSqlError error;
    m_valid = db.open()
              && KavSchema::runScript(db, KAVReportSynchronisation::ExchangeSchema, &error) == KavSchema::ScriptResult::Ok;
    if (!m_valid)
        qWarning("fixture: cannot create exchange file %s: %s", qPrintable(path), qPrintable(error.text()));
    // A null value leaves its row out. The first failure keeps m_valid false, and the rows after
    // it are then skipped.
    const auto meta = [this](const QString &key, const QString &value) {
        if (!value.isNull())
            m_valid = m_valid && insert(QStringLiteral("meta"), {{QStringLiteral("key"), key}, {QStringLiteral("value"), value}}) >= 0;
    };
    meta(QStringLiteral("database"), database);
    meta(QStringLiteral("fileversion"), fileVersion);
    meta(QStringLiteral("creationDateTime"), creation.isValid() ? creation.toString(Qt::ISODate) : QString());
}

ExchangeFile::~ExchangeFile()
{
    close();
}

QSqlDatabase ExchangeFile::db()
{
    // With false Qt does not open the connection again, as it would by default.
    return QSqlDatabase::database(m_connection, false);
}

void ExchangeFile::close()
{
    // The destructor comes here after a test's own close as well; the second call finds no
    // connection and returns.
    if (!QSqlDatabase::contains(m_connection))
        return;
    QSqlDatabase::database(m_connection, false).close();
    // Qt wants no handle of the connection alive at this point; the temporary above ends with its
    // statement.
    QSqlDatabase::removeDatabase(m_connection);
}

qint64 ExchangeFile::insert(const QString &table, const QVariantMap &values)
{
    return ovxtest::insertRow(db(), table, values);
}

bool ExchangeFile::exec(const QString &sql)
{
    QSqlQuery query(db());
    if (query.exec(sql))
        return true;
    qWarning("fixture: %s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
    return false;
}

qint64 ExchangeFile::addReport(int id, const QString &number, const QDate &date, const QTime &from,
                               const QString &userId, const QDateTime &creation, const QVariantMap &values)
{
    // The extra columns go in first, so the named arguments win where a key is in both.
    QVariantMap row = values;
    row.insert(QStringLiteral("id"), id);
    row.insert(QStringLiteral("number"), number);
    row.insert(QStringLiteral("inspection_date"), date.toString(Qt::ISODate));
    row.insert(QStringLiteral("inspection_time_from"), from.toString(QStringLiteral("hh:mm:ss")));
    // A null author becomes SQL NULL, while an empty string is stored as an empty string.
    row.insert(QStringLiteral("user_id"), userId.isNull() ? QVariant(QVariant::String) : QVariant(userId));
    row.insert(QStringLiteral("creation_date"),
               creation.isValid() ? QVariant(creation.toString(Qt::ISODate)) : QVariant(QVariant::String));
    return insert(QStringLiteral("entry"), row);
}

qint64 ExchangeFile::addImage(const QByteArray &jpeg)
{
    const QByteArray bytes = jpeg.isEmpty() ? smallJpeg() : jpeg;
    // Picture and thumbnail hold the same bytes, with the size smallJpeg gives by default.
    return insert(QStringLiteral("image"), {{QStringLiteral("image"), bytes},
                                            {QStringLiteral("image_ct"), QStringLiteral("image/jpeg")},
                                            {QStringLiteral("image_width"), 40},
                                            {QStringLiteral("image_height"), 30},
                                            {QStringLiteral("thumbnail"), bytes},
                                            {QStringLiteral("thumbnail_ct"), QStringLiteral("image/jpeg")},
                                            {QStringLiteral("thumbnail_width"), 40},
                                            {QStringLiteral("thumbnail_height"), 30}});
}

qint64 ExchangeFile::addPhoto(int id, int entryId, int type, int imageId, int pos, const QVariantMap &values)
{
    QVariantMap row = values;
    row.insert(QStringLiteral("id"), id);
    row.insert(QStringLiteral("entry_id"), entryId);
    row.insert(QStringLiteral("type"), type);
    row.insert(QStringLiteral("photo_image_id"), imageId);
    row.insert(QStringLiteral("pos"), pos);
    // The fixed date is used only where the caller's map has no such key, so an explicit null is
    // kept.
    if (!row.contains(QStringLiteral("date")))
        row.insert(QStringLiteral("date"), QStringLiteral("2016-05-04"));
    return insert(QStringLiteral("entry_photo"), row);
}

qint64 ExchangeFile::addProject(int id, const QString &name, const QVariantMap &values)
{
    QVariantMap row = values;
    row.insert(QStringLiteral("id"), id);
    row.insert(QStringLiteral("name"), name);
    if (!row.contains(QStringLiteral("createdate")))
        row.insert(QStringLiteral("createdate"), QStringLiteral("2016-01-01T08:00:00"));
    return insert(QStringLiteral("kav"), row);
}

qint64 ExchangeFile::addCompany(int id, int category, const QString &company, const QVariantMap &values)
{
    QVariantMap row = values;
    row.insert(QStringLiteral("id"), id);
    row.insert(QStringLiteral("category"), category);
    row.insert(QStringLiteral("company"), company);
    return insert(QStringLiteral("company"), row);
}

QByteArray smallJpeg(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 80);
    return bytes;
}

} // namespace exchangetest
