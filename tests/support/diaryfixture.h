#pragma once
// Small diaries made by code for tests: a file built from the diary schema in a fresh folder,
// rows inserted with bound values, and the file attached to a KAVDocument as its connection
// OVXDOC so that the document's models work on it.
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

class KAVDocument;

namespace ovxtest {

// Creates a diary file from the schema resource, its texts in the encoding given to SQLite
// ("UTF-16le"; none: SQLite's UTF-8); false and a warning on failure.
bool createDiaryFile(const QString &path, const QString &encoding = QString());

// The first column of every row of a query with positional bound values, as text; empty and a
// warning when the query fails.
QStringList columnValues(QSqlDatabase db, const QString &sql, const QVariantList &values = QVariantList());

// Inserts a row into any SQLite database as DiaryFixture::insert does; the new rowid, -1 on
// failure.
qint64 insertRow(QSqlDatabase db, const QString &table, const QVariantMap &values);

class DiaryFixture
{
public:
    // Creates "diary.qk2" from the schema in a fresh folder of the sandbox.
    explicit DiaryFixture(const QString &dirName = QString());
    // Deletes the document and closes OVXDOC.
    ~DiaryFixture();
    DiaryFixture(const DiaryFixture &) = delete;
    DiaryFixture &operator=(const DiaryFixture &) = delete;

    bool isValid() const { return m_valid; }
    QString dir() const { return m_dir; }
    QString path() const { return m_path; }

    // The connection rows go through: OVXDOC while the document is open (the working copy is
    // held exclusively then), else the fixture's own connection to the file.
    QSqlDatabase db();

    // Inserts a row with bound values. NOT NULL columns without default that are left out get
    // an empty value of their type (0, "", 2000-01-01, 00:00). Returns the new rowid, -1 on
    // failure. Table and column names are checked against the schema.
    qint64 insert(const QString &table, const QVariantMap &values);
    // Runs one statement with positional bound values; false and a warning on failure.
    bool exec(const QString &sql, const QVariantList &values = QVariantList());
    // First column of the first row; invalid when there is none or the query fails.
    QVariant scalar(const QString &sql, const QVariantList &values = QVariantList());

    // Creates the document and attaches the file as its connection OVXDOC; null on failure.
    KAVDocument *open();
    KAVDocument *document() const { return m_document; }
    // Deletes the document and closes OVXDOC; the file can then be used again.
    void close();

private:
    void closeOwnConnection();

    QString m_dir;
    QString m_path;
    QString m_ownConnection;
    bool m_valid = false;
    KAVDocument *m_document = nullptr;
};

} // namespace ovxtest
