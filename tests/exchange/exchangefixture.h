#pragma once
// Report exchange files made by code, as the mobile app writes them: the exchange schema of the
// program's resources, the meta rows, and rows of every table with empty values for the columns
// a test leaves out. The tests' only source of exchange files.
#include <QByteArray>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QVariantMap>

namespace exchangetest {

class ExchangeFile
{
public:
    // A new file at path with meta "database", "fileversion" and "creationDateTime" (a null
    // value leaves the row out).
    ExchangeFile(const QString &path, const QString &database, const QDateTime &creation,
                 const QString &fileVersion = QStringLiteral("0.2"));
    ~ExchangeFile();
    ExchangeFile(const ExchangeFile &) = delete;
    ExchangeFile &operator=(const ExchangeFile &) = delete;

    bool isValid() const { return m_valid; }
    QString path() const { return m_path; }
    QSqlDatabase db();
    // Closes the file so that the program may open it.
    void close();

    // A row of a table; the new rowid, -1 on failure.
    qint64 insert(const QString &table, const QVariantMap &values);
    bool exec(const QString &sql);
    // A report: id, number, date and time, author and creation time, more columns in values.
    qint64 addReport(int id, const QString &number, const QDate &date, const QTime &from, const QString &userId,
                     const QDateTime &creation, const QVariantMap &values = QVariantMap());
    // A picture (a small JPEG unless given) and a photo of a report showing it; the image id.
    qint64 addImage(const QByteArray &jpeg = QByteArray());
    qint64 addPhoto(int id, int entryId, int type, int imageId, int pos, const QVariantMap &values = QVariantMap());
    // The project row and a company.
    qint64 addProject(int id, const QString &name, const QVariantMap &values = QVariantMap());
    qint64 addCompany(int id, int category, const QString &company, const QVariantMap &values = QVariantMap());

private:
    QString m_path;
    QString m_connection;
    bool m_valid = false;
};

// A small JPEG of one colour.
QByteArray smallJpeg(int width = 40, int height = 30);

} // namespace exchangetest
