/*
 * Copies rows of the image table from one SQLite database to another, one per call, with a select
 * and an insert prepared in the constructor. copy() steps the select, binds its eight values to
 * the insert in the same column order, steps the insert and resets both for the next call. The
 * bound pictures and texts still lie in the select's current row, so the insert has to run before
 * the select is reset.
 */
#include "woxpicturecopy.h"

#include "ovxsqlite.h"

#include <sqlite3.h>

namespace {
using ovx::sqliteHandle;

// Returns null for a missing connection as well as for SQL that does not compile; isValid() relies
// on that. Finalizing a null statement does nothing.
sqlite3_stmt *prepare(sqlite3 *db, const char *sql)
{
    sqlite3_stmt *statement = nullptr;
    if (!db || sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return nullptr;
    }
    return statement;
}

// SQLite keeps the message of the latest call on a connection, so it has to be fetched before
// further calls on the same one.
QString errorText(sqlite3 *db)
{
    return QString::fromUtf8(sqlite3_errmsg(db));
}
} // namespace

WOXPictureCopy::WOXPictureCopy(QSqlDatabase source, QSqlDatabase project)
    : m_source(sqliteHandle(source))
    , m_project(sqliteHandle(project))
{
    m_select = prepare(m_source, "SELECT image, image_ct, image_width, image_height, thumbnail, thumbnail_ct, "
                                 "thumbnail_width, thumbnail_height FROM image WHERE id = ?1");
    m_insert = prepare(m_project, "INSERT INTO image (image, image_ct, image_width, image_height, thumbnail, "
                                  "thumbnail_ct, thumbnail_width, thumbnail_height) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, "
                                  "?8)");
}

WOXPictureCopy::~WOXPictureCopy()
{
    sqlite3_finalize(m_select);
    sqlite3_finalize(m_insert);
}

WOXPictureCopy::Result WOXPictureCopy::copy(int imageId, int *newId, QString *error)
{
    if (!isValid()) {
        if (error)
            *error = QStringLiteral("no SQLite connection");
        return Result::NotWritten;
    }
    sqlite3_bind_int(m_select, 1, imageId);
    const int read = sqlite3_step(m_select);
    if (read != SQLITE_ROW) {
        // SQLITE_DONE means there is no such row and gives an empty text; other results carry the
        // message of the source.
        if (error)
            *error = read == SQLITE_DONE ? QString() : errorText(m_source);
        sqlite3_reset(m_select);
        return Result::Unreadable;
    }
    // Every value goes over as it is stored; pictures and texts are bound where the reading
    // statement holds them, valid until it is reset.
    for (int column = 0; column < 8; ++column) {
        // SQLite counts result columns from 0 and parameters from 1: image_width is column 2 and
        // goes to ?3.
        const int parameter = column + 1;
        switch (sqlite3_column_type(m_select, column)) {
        case SQLITE_BLOB: {
            // An empty picture comes as a null pointer, which would bind NULL.
            const void *bytes = sqlite3_column_blob(m_select, column);
            if (bytes)
                sqlite3_bind_blob(m_insert, parameter, bytes, sqlite3_column_bytes(m_select, column), SQLITE_STATIC);
            else
                sqlite3_bind_zeroblob(m_insert, parameter, 0);
            break;
        }
        case SQLITE_TEXT: {
            // The text is fetched before its length, because sqlite3_column_bytes then gives the
            // byte count of this UTF-8 form.
            const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_select, column));
            sqlite3_bind_text(m_insert, parameter, text, sqlite3_column_bytes(m_select, column), SQLITE_STATIC);
            break;
        }
        case SQLITE_INTEGER:
            sqlite3_bind_int64(m_insert, parameter, sqlite3_column_int64(m_select, column));
            break;
        case SQLITE_FLOAT:
            sqlite3_bind_double(m_insert, parameter, sqlite3_column_double(m_select, column));
            break;
        default:
            sqlite3_bind_null(m_insert, parameter);
            break;
        }
    }
    const int written = sqlite3_step(m_insert);
    // Asked only after a successful insert; otherwise it would return the id of an earlier row.
    if (written == SQLITE_DONE && newId)
        *newId = int(sqlite3_last_insert_rowid(m_project));
    if (written != SQLITE_DONE && error)
        *error = errorText(m_project);
    sqlite3_reset(m_insert);
    // A reset alone keeps the bindings. They are cleared before the select is reset, as that ends
    // the life of the memory they point to.
    sqlite3_clear_bindings(m_insert);
    sqlite3_reset(m_select);
    return written == SQLITE_DONE ? Result::Copied : Result::NotWritten;
}
