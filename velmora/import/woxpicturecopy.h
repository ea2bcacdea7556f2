#pragma once
// Copies picture rows (table image: picture, thumbnail, their content types and sizes) from the
// diary into the project through SQLite's own statements on both connections, each picture's
// bytes handed from the reading statement to the writing one without a copy in between. The
// statements are prepared once; the object must be destroyed before either connection closes.
#include <QSqlDatabase>
#include <QString>

struct sqlite3;
struct sqlite3_stmt;

class WOXPictureCopy
{
public:
    WOXPictureCopy(QSqlDatabase source, QSqlDatabase project);
    ~WOXPictureCopy();
    WOXPictureCopy(const WOXPictureCopy &) = delete;
    WOXPictureCopy &operator=(const WOXPictureCopy &) = delete;

    // False when a connection is no SQLite connection or a statement cannot be prepared.
    bool isValid() const { return m_select && m_insert; }

    enum class Result { Copied, Unreadable, NotWritten };
    // Copies the row with the id; newId receives the project's new row id. Unreadable: the
    // diary has no such row or it cannot be read there (error then says why); NotWritten: the
    // project did not take it (error says why).
    Result copy(int imageId, int *newId, QString *error);

private:
    sqlite3 *m_source = nullptr;
    sqlite3 *m_project = nullptr;
    sqlite3_stmt *m_select = nullptr;
    sqlite3_stmt *m_insert = nullptr;
};
