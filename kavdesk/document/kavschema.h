#pragma once
// The schema scripts compiled into the program and the loader that runs them: the text is
// split at every ";" and each trimmed, non-empty piece is executed on its own.
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

namespace KavSchema {
// Schema of a new diary.
extern const QString DiaryCreateScript; // ":/KAVDatabase/Resources/database_create.sql"
// Schema of a new attached-documents database.
extern const QString DocumentsCreateScript; // ":/KAVDatabase/Resources/documentDB_create.sql"

enum class ScriptResult {
    Ok,
    ResourceMissing, // the script cannot be opened
    StatementFailed, // a statement failed; the ones before it stay executed
};

// Runs the script on the open connection; error receives the failed statement's error.
ScriptResult runScript(QSqlDatabase db, const QString &resourcePath, QSqlError *error = nullptr);
} // namespace KavSchema
