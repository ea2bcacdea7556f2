/*
 * Runs the queries of a report's data sources, keeps their rows as text and fills them into the
 * template's texts. For each source, read checks the connection and the statement, then
 * readStoppable starts a thread that runs readTable while the calling thread turns an event loop
 * and may show a progress dialog. Both threads share a QueryStop, through which Cancel, the time
 * limit and the row limit end the query. Once all tables are there, the columns named by the texts
 * are checked; fill and isVisible then work on the stored rows alone.
 */
#include "ncreportdata.h"

#include "ncreportdefinition.h"
#include "ovxdates.h"
#include "ovxsqlite.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include "windowport.h"
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimer>
#include <QUrl>
#include <QUuid>

#include <sqlite3.h>

#include <atomic>
#include <limits>
#include <memory>
#include <thread>

namespace {
// The query of a data source stops when the user cancels it or when it runs past its limit.
int queryTimeLimit = 60000;
// More rows than any printout holds: a query that goes on making rows stops there rather than
// filling the memory before its time is up.
constexpr int MaxRows = 1000000;
// How long a read goes on before its progress dialog shows (milliseconds).
constexpr int ProgressDelay = 400;

// Shared by the waiting thread and the reading one. Cancel is set while the query runs and is
// therefore atomic; limit and clock are set before the thread starts, and tooManyRows is looked at
// by the waiting side only after the join.
struct QueryStop {
    std::atomic<bool> cancelled{false};
    bool tooManyRows = false;
    QElapsedTimer clock;
    qint64 limit = 0;
    bool timedOut() const { return limit > 0 && clock.hasExpired(limit); }
};

// SQLite calls this from inside a running statement; a result other than 0 interrupts it, and the
// query then ends with an error.
int stopRequested(void *data)
{
    const auto *stop = static_cast<const QueryStop *>(data);
    return stop->cancelled.load() || stop->timedOut() ? 1 : 0;
}

// The file of an SQLite connection the program has open; empty for any other connection.
QString databaseFile(const QSqlDatabase &db)
{
    // An in-memory database exists only within its own connection, so a second connection could
    // not see its rows. Such names, and names already given as a URI, yield an empty text, which
    // read reports as an error.
    if (db.driverName() != QLatin1String("QSQLITE"))
        return QString();
    const QString name = db.databaseName();
    if (name.isEmpty() || name == QLatin1String(":memory:") || name.startsWith(QLatin1String("file:")))
        return QString();
    return QFileInfo(name).absoluteFilePath();
}

QString textOf(const QVariant &value)
{
    // NULL and binary values both become an empty text, so a visible text naming such a column
    // hides its item.
    if (value.isNull() || value.type() == QVariant::ByteArray)
        return QString();
    return value.toString();
}

// Reads the rows of a query through a connection of its own to the file, opened read-only on
// the calling thread. The program's connection holds the file locked while the program waits
// for the rows, so this one reads without locking.
bool readTable(const QString &file, const QString &sql, QueryStop *stop, NCReportTable *table, QString *error)
{
    // Qt allows a connection to be used only in the thread that created it, hence a new one for
    // each read, under a name that cannot clash with another.
    const QString name = QStringLiteral("NCREPORT-") + QUuid::createUuid().toString(QUuid::Id128);
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        QUrl url = QUrl::fromLocalFile(file);
        url.setQuery(QStringLiteral("mode=ro&nolock=1"));
        // Full encoding keeps characters of the path from being taken for parts of the URI: a
        // blank becomes %20, and a # or ? in a folder name does not cut the path short.
        db.setDatabaseName(url.toString(QUrl::FullyEncoded));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
        sqlite3 *handle = db.open() ? ovx::sqliteHandle(db) : nullptr;
        if (!handle) {
            *error = db.lastError().text();
        } else {
            // The handler runs about every 1000 steps of SQLite's virtual machine, so even a query
            // that yields no row for a long time, such as a big sort or join, can be stopped.
            sqlite3_progress_handler(handle, 1000, stopRequested, stop);
            QSqlQuery query(db);
            query.setForwardOnly(true);
            if (query.exec(sql)) {
                const QSqlRecord record = query.record();
                for (int i = 0; i < record.count(); ++i)
                    table->columns << record.fieldName(i);
                while (!stop->tooManyRows && query.next()) {
                    // Exactly MaxRows rows are still accepted; only one row more sets the flag.
                    // The query itself has no error then, so the caller has to look at the flag to
                    // choose its message.
                    if (table->rows.size() == MaxRows) {
                        stop->tooManyRows = true;
                        break;
                    }
                    QStringList row;
                    for (int i = 0; i < table->columns.size(); ++i)
                        row << textOf(query.value(i));
                    table->rows << row;
                }
            }
            // next() returns false at the end of the rows and on an error alike, so only lastError
            // tells a complete table from an interrupted one.
            ok = !stop->tooManyRows && (!query.lastError().isValid() || query.lastError().type() == QSqlError::NoError);
            if (!ok)
                *error = query.lastError().text();
            query.finish();
            sqlite3_progress_handler(handle, 0, nullptr, nullptr);
        }
        db.close();
    }
    // Qt requires that no database or query object of the connection is left when it is removed,
    // which is why they live in the block above.
    QSqlDatabase::removeDatabase(name);
    return ok;
}

// Reads the rows on a thread of their own. The window is drawn meanwhile; a short read keeps
// the user's input for later, a longer one shows a progress dialog with Cancel that holds it.
bool readStoppable(const QString &file, const QString &sql, QueryStop *stop, NCReportTable *table, QString *error)
{
    // Limit and clock have to be set before the thread starts, because the progress handler reads
    // them there.
    stop->limit = queryTimeLimit;
    stop->clock.start();
    QEventLoop loop;
    bool ok = false;
    std::atomic<bool> finished{false};
    // The thread works on references to this function's locals and to the caller's table and
    // error, so every way out must pass the join below.
    std::thread reader([&] {
        ok = readTable(file, sql, stop, table, error);
        // Set before the quit is posted, so a loop woken by that quit finds the flag true. The
        // quit is queued and thus not lost if the thread finishes before the loop has started.
        finished = true;
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    {
        ovx::WindowPort port(QApplication::activeWindow());
        ovx::ProgressRequest request;
        request.name = QStringLiteral("reportDataProgress");
        request.title = NCReportData::tr("Bericht");
        request.label = NCReportData::tr("Die Daten der Berichtsvorlage werden gelesen...");
        request.cancelText = NCReportData::tr("Abbrechen");
        request.minimum = 0;
        request.maximum = 0;
        request.applicationModal = true;
        // Shown below once the read takes longer than ProgressDelay.
        request.minimumDuration = std::numeric_limits<int>::max();
        const std::unique_ptr<ovx::Progress> progress = port.startProgress(request);
        progress->setCanceledHandler([stop] { stop->cancelled = true; });
        QTimer showLater;
        showLater.setSingleShot(true);
        QObject::connect(&showLater, &QTimer::timeout, &loop, &QEventLoop::quit);
        showLater.start(ProgressDelay);
        // Ends when the read is done or after ProgressDelay, whichever is first. Timers and posted
        // events go on being handled meanwhile, so other code of the program can run before this
        // call returns.
        if (!finished)
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        if (!finished) {
            progress->show();
            // Accepts input again so that Cancel can be pressed. Cancelling does not quit the
            // loop; it only sets the flag, and the loop ends once the thread has stopped and
            // posted its quit.
            loop.exec();
        }
    }
    // Only after the join may ok, the table and the error text be read here, as nothing else
    // guards them.
    reader.join();
    return ok;
}

void collectReferences(const QVector<NCReportItem> &items, QVector<QPair<QString, QString>> &references)
{
    for (const NCReportItem &item : items) {
        QStringList texts{item.text.plain, item.value, item.visible};
        texts += item.text.translations.values();
        // All translations are searched, not just the current language, so a wrong column shows up
        // whichever language is printed.
        for (const QString &text : qAsConst(texts))
            references += NCReportDefinition::references(text);
        collectReferences(item.items, references);
    }
}
} // namespace

void NCReportData::setQueryTimeLimit(int milliseconds)
{
    queryTimeLimit = milliseconds;
}

bool NCReportData::isQuery(const QString &sql)
{
    int i = 0;
    const int n = sql.size();
    while (i < n) {
        if (sql.at(i).isSpace()) {
            ++i;
        } else if (sql.midRef(i, 2) == QLatin1String("--")) {
            while (i < n && sql.at(i) != QLatin1Char('\n'))
                ++i;
        } else if (sql.midRef(i, 2) == QLatin1String("/*")) {
            const int end = sql.indexOf(QLatin1String("*/"), i + 2);
            // A block comment without an end swallows the rest, so no statement is left to accept.
            if (end < 0)
                return false;
            i = end + 2;
        } else {
            break;
        }
    }
    // The word boundary refuses names that merely begin alike, such as SELECTED. WITH can also
    // introduce a DELETE or INSERT; the read-only connection makes such a statement fail.
    static const QRegularExpression keyword(QStringLiteral("^(SELECT|WITH)\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    return keyword.match(sql.midRef(i)).hasMatch();
}

bool NCReportData::read(const NCReportDefinition &definition, QString *error)
{
    m_tables.clear();
    m_current.clear();
    for (const NCReportDataSource &source : definition.dataSources) {
        // Passing false asks for the connection without opening it, so a closed one is reported
        // and not opened as a side effect.
        if (!QSqlDatabase::contains(source.connection) || !QSqlDatabase::database(source.connection, false).isOpen()) {
            *error = tr("Die Datenquelle \"%1\" nennt die Datenbankverbindung \"%2\", die nicht geöffnet ist.")
                         .arg(source.id, source.connection);
            return false;
        }
        if (!isQuery(source.sql)) {
            *error = tr("Die Datenquelle \"%1\" darf die Datenbank nur lesen: Ihre Abfrage muss mit SELECT oder "
                        "WITH beginnen.")
                         .arg(source.id);
            return false;
        }
        const QString file = databaseFile(QSqlDatabase::database(source.connection, false));
        if (file.isEmpty()) {
            *error = tr("Die Datenbankverbindung \"%1\" der Datenquelle \"%2\" lässt sich nicht schreibgeschützt "
                        "öffnen.")
                         .arg(source.connection, source.id);
            return false;
        }
        NCReportTable table;
        QString reason;
        QueryStop stop;
        // A read that succeeded counts even if Cancel came at the last moment; the stop reasons
        // are looked at only after a failure. Seconds are rounded up in the message: a limit of
        // 1500 ms is shown as 2.
        if (!readStoppable(file, source.sql, &stop, &table, &reason)) {
            if (stop.cancelled)
                *error = tr("Das Lesen der Datenquelle \"%1\" wurde abgebrochen.").arg(source.id);
            else if (stop.tooManyRows)
                *error = tr("Die Datenquelle \"%1\" wurde nach %2 Zeilen angehalten: Ihre Abfrage endet nicht.")
                             .arg(source.id)
                             .arg(MaxRows);
            else if (stop.timedOut())
                *error = tr("Die Datenquelle \"%1\" wurde nach %2 Sekunden angehalten: Ihre Abfrage endet nicht.")
                             .arg(source.id)
                             .arg((stop.limit + 999) / 1000);
            else
                *error = tr("Die Datenquelle \"%1\" konnte nicht gelesen werden:\n%2").arg(source.id, reason);
            return false;
        }
        m_tables.insert(source.id, table);
    }
    QVector<QPair<QString, QString>> references;
    collectReferences(definition.pageHeader, references);
    collectReferences(definition.body, references);
    collectReferences(definition.pageFooter, references);
    for (const auto &reference : qAsConst(references)) {
        // Placeholders such as {date} have no column to check.
        if (reference.second.isEmpty())
            continue;
        const NCReportTable *found = table(reference.first);
        if (found && !found->columns.contains(reference.second)) {
            *error = tr("Die Datenquelle \"%1\" hat keine Spalte \"%2\".").arg(reference.first, reference.second);
            return false;
        }
    }
    return true;
}

const NCReportTable *NCReportData::table(const QString &id) const
{
    const auto it = m_tables.constFind(id);
    return it == m_tables.constEnd() ? nullptr : &it.value();
}

QString NCReportData::fill(const QString &text, int page, int pages) const
{
    // Without a brace there can be no reference, which spares plain texts the pattern search.
    if (!text.contains(QLatin1Char('{')))
        return text;
    QString result;
    int last = 0;
    auto matches = NCReportDefinition::referencePattern().globalMatch(text);
    while (matches.hasNext()) {
        const auto match = matches.next();
        result += text.midRef(last, match.capturedStart() - last);
        last = match.capturedEnd();
        const QString name = match.captured(1);
        const QString column = match.captured(2);
        if (column.isEmpty()) {
            if (name == QLatin1String("page"))
                result += QString::number(page);
            else if (name == QLatin1String("pages"))
                result += QString::number(pages);
            else if (name == QLatin1String("date"))
                result += ovx::shortDateText(QDate::currentDate());
            else
                result += match.captured(0);
            // A name without a column that is none of the three placeholders stays in the text as
            // written, braces included.
            continue;
        }
        const NCReportTable *source = table(name);
        if (!source)
            continue;
        // Without a current row the first one is used. If the table is empty or the row out of
        // range, the reference is replaced by nothing: "Sum: {s.total}" becomes "Sum: ".
        const int row = m_current.value(name, 0);
        const int index = source->columns.indexOf(column);
        if (row >= 0 && row < source->rows.size() && index >= 0)
            result += source->rows.at(row).at(index);
    }
    result += text.midRef(last);
    return result;
}

bool NCReportData::isVisible(const QString &visible) const
{
    if (visible.isEmpty())
        return true;
    const QString value = fill(visible).trimmed();
    return !value.isEmpty() && value != QLatin1String("0");
}
