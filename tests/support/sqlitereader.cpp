/*
 * Runs SQL queries on a database file through a Python child process that lives as long as the
 * reader. Each read() writes one line of JSON to the child and waits for one line back, so calls
 * are answered strictly in turn. Failures come back as an empty list with the reason in m_error.
 */
#include "sqlitereader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace ovxtest {

namespace {
// The path is made absolute because as_uri() demands it, and mode=ro makes a missing file an error
// instead of creating it. An exception in any query replaces the whole answer, and the loop goes
// on with the next request. The lines use repr, so the row 1, 'a', NULL reads 1|'a'|None and a
// number differs from the same digits as text. Without the flush, the answer would sit in the
// pipe's buffer while read() waits.
const char *const Script = R"(
import json, pathlib, sqlite3, sys
for request in sys.stdin:
    request = json.loads(request)
    answer = {'tables': []}
    try:
        uri = pathlib.Path(request['path']).resolve().as_uri() + '?mode=ro'
        db = sqlite3.connect(uri, uri=True)
        try:
            for sql in request['queries']:
                cursor = db.execute(sql)
                rows = [list(row) for row in cursor]
                answer['tables'].append({'columns': [d[0] for d in cursor.description], 'rows': rows,
                                         'lines': ['|'.join(repr(v) for v in row) for row in rows]})
        finally:
            db.close()
    except Exception as e:
        answer = {'error': '%s: %s' % (type(e).__name__, e)}
    sys.stdout.write(json.dumps(answer) + '\n')
    sys.stdout.flush()
)";
} // namespace

SqliteReader::SqliteReader()
{
    m_python.setProgram(QStringLiteral("python3"));
    m_python.setArguments({QStringLiteral("-c"), QString::fromLatin1(Script)});
    // Keeps Python's error output out of the JSON lines, and lets it be quoted in m_error.
    m_python.setProcessChannelMode(QProcess::SeparateChannels);
    m_python.start();
    if (!m_python.waitForStarted(60000))
        m_error = QStringLiteral("python3 did not start: ") + m_python.errorString();
}

SqliteReader::~SqliteReader()
{
    if (m_python.state() == QProcess::NotRunning)
        return;
    // End of input ends the script's loop, so the child normally exits by itself; it is killed
    // only after 30 seconds.
    m_python.closeWriteChannel();
    if (!m_python.waitForFinished(30000)) {
        m_python.kill();
        m_python.waitForFinished(30000);
    }
}

QList<SqliteReader::Table> SqliteReader::read(const QString &path, const QStringList &queries)
{
    if (m_python.state() != QProcess::Running) {
        m_error = QStringLiteral("python3 is not running: ") + QString::fromUtf8(m_python.readAllStandardError());
        return {};
    }
    QJsonObject request{{QStringLiteral("path"), path}, {QStringLiteral("queries"), QJsonArray::fromStringList(queries)}};
    // Compact JSON escapes line breaks inside strings, so the added newline is the only one and
    // ends the request.
    m_python.write(QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
    // An answer may arrive in pieces, so this waits for a full line. The 60 seconds apply to each
    // wait for more data, not to the whole answer.
    while (!m_python.canReadLine()) {
        if (!m_python.waitForReadyRead(60000)) {
            m_error = QStringLiteral("python3 gave no answer: ") + QString::fromUtf8(m_python.readAllStandardError());
            return {};
        }
    }
    const QJsonObject answer = QJsonDocument::fromJson(m_python.readLine()).object();
    if (answer.contains(QStringLiteral("error"))) {
        m_error = answer.value(QStringLiteral("error")).toString();
        return {};
    }
    QList<Table> tables;
    for (const QJsonValue &value : answer.value(QStringLiteral("tables")).toArray()) {
        const QJsonObject object = value.toObject();
        Table table;
        for (const QJsonValue &column : object.value(QStringLiteral("columns")).toArray())
            table.columns << column.toString();
        for (const QJsonValue &row : object.value(QStringLiteral("rows")).toArray())
            table.rows << row.toArray().toVariantList();
        for (const QJsonValue &line : object.value(QStringLiteral("lines")).toArray())
            table.lines << line.toString();
        tables << table;
    }
    // A successful read wipes the message of an earlier failure.
    m_error.clear();
    return tables;
}

} // namespace ovxtest
