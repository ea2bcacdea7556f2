#pragma once
// One run of a real program (build/testbin/<name>) as a user starts it, in a process group of
// its own: every box answered with its first button and written to its standard error, every
// dialog of our own accepted, the main window's actions of the names given triggered once the
// event loop runs. The run is then ended from outside, as at logout.
#include "fixtures.h"
#include "ovxtest.h"
#include "processgroup.h"

#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTest>

#include <csignal>

namespace ovxtest {

class ProgramRun
{
public:
    // stopAt: the step of opening a document at which the program stops (OVX_TEST_STOP_AT).
    ProgramRun(const QString &name, const QStringList &arguments, const QStringList &actions = {},
               const QString &stopAt = QString())
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("OVX_TEST_ANSWER_ALL"), QStringLiteral("1"));
        environment.insert(QStringLiteral("OVX_TEST_ACTIONS"), actions.join(QLatin1Char(',')));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        if (!stopAt.isEmpty())
            environment.insert(QStringLiteral("OVX_TEST_STOP_AT"), stopAt);
        m_process.setProcessEnvironment(environment);
        m_process.start(buildDir() + QStringLiteral("/testbin/") + name, arguments);
        if (m_process.waitForStarted())
            m_process.noteGroup();
    }
    ~ProgramRun() { m_process.endGroup(); }
    ProgramRun(const ProgramRun &) = delete;
    ProgramRun &operator=(const ProgramRun &) = delete;

    // The program runs its event loop, the actions triggered.
    bool waitUntilReady() { return waitForLine(m_process, "ready"); }
    // The program stopped at the step it was told to stop at.
    bool waitUntilStopped(const QString &step) { return waitForLine(m_process, step.toUtf8()); }
    // The program goes on from the step it stopped at.
    bool goOn() { return m_process.write("\n") == 1 && m_process.waitForBytesWritten(30000); }

    // Sends the signal and waits for the end: true when the program ended by itself with 0.
    bool endBy(int signalNumber)
    {
        if (m_process.state() != QProcess::Running || ::kill(pid_t(m_process.processId()), signalNumber) != 0)
            return false;
        if (!m_process.waitForFinished(60000))
            return false;
        return m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
    }

    // The boxes the program showed, as it wrote them.
    QString boxes()
    {
        m_boxes += QString::fromUtf8(m_process.readAllStandardError());
        return m_boxes;
    }

private:
    GroupProcess m_process;
    QString m_boxes;
};

// The rows of a table of an SQLite file as Python's sqlite3 counts them; -1 when it cannot.
inline int sqliteRowCount(const QString &path, const QString &table)
{
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sqlite3, sys\n"
                                 "c = sqlite3.connect('file:' + sys.argv[1] + '?mode=ro', uri=True)\n"
                                 "print(c.execute('SELECT count(*) FROM ' + sys.argv[2]).fetchone()[0])"),
                  path, table});
    if (!python.waitForFinished(30000) || python.exitCode() != 0)
        return -1;
    bool ok = false;
    const int count = python.readAllStandardOutput().trimmed().toInt(&ok);
    return ok ? count : -1;
}

// A program ended from outside (SIGTERM, SIGHUP) with a document open, then started again on it.
struct EndRequest {
    QString program;        // "kavdesk", "velmora"
    QString document;       // a saved document
    QString unsavedCommand; // the main window's action that makes unsaved work
    QString saveCommand;    // its action File > Save
    QString table;          // where the unsaved command adds a row
    QString saveQuestion;   // the start of the question about unsaved changes
    QString recoveredText;  // the start of the notice that the last run did not end properly
};

// What the working copy and lock file of the document left beside it.
inline QStringList leftBeside(const QString &document)
{
    const QFileInfo file(document);
    return QDir(file.absolutePath())
        .entryList({file.fileName() + QStringLiteral(".workingcopy*"), QStringLiteral("*.udf")}, QDir::Files);
}

// Runs the program on the document (with unsaved work made by its own command or without),
// ends it by the signal, then opens the document again. Empty when the first run ended by itself
// without a question, leaving nothing beside the document when nothing was unsaved, and the
// second run recovered the unsaved work (saved through File > Save) or opened the document
// without the notice of a lost run; else what went wrong.
inline QString checkEndRequest(const EndRequest &test, int signalNumber, bool unsaved)
{
    const int rows = sqliteRowCount(test.document, test.table);
    QString boxes;
    {
        ProgramRun run(test.program, {test.document}, unsaved ? QStringList{test.unsavedCommand} : QStringList());
        if (!run.waitUntilReady())
            return QStringLiteral("the first run did not start: ") + run.boxes();
        if (!run.endBy(signalNumber))
            return QStringLiteral("the first run did not end by itself: ") + run.boxes();
        boxes = run.boxes();
    }
    if (boxes.contains(test.saveQuestion))
        return QStringLiteral("the first run asked: ") + boxes;
    const QStringList left = leftBeside(test.document);
    if (unsaved != !left.isEmpty())
        return QStringLiteral("left beside the document: ") + left.join(QLatin1Char(' '));

    ProgramRun again(test.program, {test.document}, unsaved ? QStringList{test.saveCommand} : QStringList());
    if (!again.waitUntilReady())
        return QStringLiteral("the second run did not start: ") + again.boxes();
    if (again.boxes().contains(test.recoveredText) != unsaved)
        return QStringLiteral("the second run showed: ") + again.boxes();
    if (!again.endBy(signalNumber))
        return QStringLiteral("the second run did not end by itself: ") + again.boxes();
    if (!leftBeside(test.document).isEmpty())
        return QStringLiteral("left beside the document after the second run: ") +
               leftBeside(test.document).join(QLatin1Char(' '));
    const int saved = sqliteRowCount(test.document, test.table);
    if (saved != rows + (unsaved ? 1 : 0))
        return QStringLiteral("rows in %1: %2 before, %3 after").arg(test.table).arg(rows).arg(saved);
    return QString();
}

// The program with unsaved work made by its own command is ended from outside, which leaves the
// working copy and the lock file; the lock file is then removed ("missing") or marked pending
// ("pending") as a sync client or a run cut short may leave it. The next run must bring the work
// back with the notice of a lost run; with save it saves it (File > Save), else it is ended
// again and the work still waits beside the document. Empty when so; else what went wrong.
inline QString checkWorkBesideLockFile(const EndRequest &test, const QString &lockFile, bool save)
{
    const int rows = sqliteRowCount(test.document, test.table);
    {
        ProgramRun run(test.program, {test.document}, {test.unsavedCommand});
        if (!run.waitUntilReady())
            return QStringLiteral("the first run did not start: ") + run.boxes();
        if (!run.endBy(SIGTERM))
            return QStringLiteral("the first run did not end by itself: ") + run.boxes();
    }
    const QFileInfo file(test.document);
    const QStringList locks = QDir(file.absolutePath()).entryList({QStringLiteral("*.udf")}, QDir::Files);
    if (locks.size() != 1 || sqliteRowCount(test.document + QStringLiteral(".workingcopy"), test.table) != rows + 1)
        return QStringLiteral("the first run left: ") + leftBeside(test.document).join(QLatin1Char(' '));
    const QString lock = file.absolutePath() + QLatin1Char('/') + locks.first();
    if (lockFile == QLatin1String("missing") ? !QFile::remove(lock)
                                             : !writeFile(lock, readFile(lock) + QByteArrayLiteral("pending\n")))
        return QStringLiteral("the lock file could not be changed");

    ProgramRun again(test.program, {test.document}, save ? QStringList{test.saveCommand} : QStringList());
    if (!again.waitUntilReady())
        return QStringLiteral("the second run did not start: ") + again.boxes();
    if (!again.boxes().contains(test.recoveredText))
        return QStringLiteral("the second run showed: ") + again.boxes();
    if (!again.endBy(SIGTERM))
        return QStringLiteral("the second run did not end by itself: ") + again.boxes();
    const int saved = sqliteRowCount(test.document, test.table);
    if (saved != rows + (save ? 1 : 0))
        return QStringLiteral("rows in %1: %2 before, %3 after").arg(test.table).arg(rows).arg(saved);
    const int waiting = sqliteRowCount(test.document + QStringLiteral(".workingcopy"), test.table);
    if (save ? !leftBeside(test.document).isEmpty() : waiting != rows + 1)
        return QStringLiteral("left beside the document after the second run: ") +
               leftBeside(test.document).join(QLatin1Char(' ')) + QStringLiteral(" (%1 rows waiting)").arg(waiting);
    return QString();
}

// The rows of checkFolderMovedWhileOpening: columns "step" and "recovered", each step of the open,
// and the two after which a lost run's work is reopened.
inline void addFolderMovedRows()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("recovered");
    for (const char *step : {"copy made", "copy named", "connection open", "set up"})
        QTest::newRow(step) << QString::fromLatin1(step) << false;
    for (const char *step : {"connection open", "set up"})
        QTest::newRow(qPrintable(QStringLiteral("lost run's work, ") + QLatin1String(step)))
            << QString::fromLatin1(step) << true;
}

// The folder of the document is renamed (by a file manager, a sync client) while the program
// opens the document, at the named step of the open; the program's unsaved command then runs and
// the program is ended from outside. With recovered, the document has unsaved work of the last
// run (ended from outside after the unsaved command), which this open reopens. Empty when one box
// said that the folder was moved during the open and where it is now, no box spoke of the file or
// the database besides, and the moved folder holds what it held before: the document as it was
// and, when recovered, the lost run's work, which the next open there brings back and saves; else
// what went wrong.
inline QString checkFolderMovedWhileOpening(const EndRequest &test, const QString &step, bool recovered)
{
    const QFileInfo document(test.document);
    const QString folder = document.absolutePath();
    const QString moved = folder + QStringLiteral("-moved");
    const QString movedDocument = moved + QLatin1Char('/') + document.fileName();
    const int rows = sqliteRowCount(test.document, test.table);
    QDir(moved).removeRecursively();
    if (recovered) {
        ProgramRun lost(test.program, {test.document}, {test.unsavedCommand});
        if (!lost.waitUntilReady() || !lost.endBy(SIGTERM))
            return QStringLiteral("the lost run did not end by itself: ") + lost.boxes();
    }
    const QByteArray bytes = readFile(test.document);
    const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    QString boxes;
    {
        ProgramRun run(test.program, {test.document}, {test.unsavedCommand}, step);
        if (!run.waitUntilStopped(step))
            return QStringLiteral("the open did not stop at ") + step + QStringLiteral(": ") + run.boxes();
        if (!QDir().rename(folder, moved))
            return QStringLiteral("the folder could not be renamed");
        if (!run.goOn() || !run.waitUntilReady())
            return QStringLiteral("the run did not go on: ") + run.boxes();
        if (!run.endBy(SIGTERM))
            return QStringLiteral("the run did not end by itself: ") + run.boxes();
        boxes = run.boxes();
    }
    const QString box = QStringLiteral("Datei öffnen: Die Datei\n%1\nwurde nicht geöffnet: ihr Ordner\n%2\nwurde während "
                                       "des Öffnens umbenannt, verschoben oder gelöscht. Er steht jetzt unter\n%3\nÖffnen "
                                       "Sie die Datei dort erneut.%4\n")
                            .arg(test.document, folder, moved,
                                 recovered ? QStringLiteral(" Die Arbeitskopie mit Ihren noch nicht gespeicherten "
                                                            "Änderungen liegt dort und wird dabei wiederhergestellt.")
                                           : QString());
    // Besides, only the notice of the lost run's work came (before the folder moved).
    const QString opening = QStringLiteral("Datei öffnen: ");
    if (boxes.count(box) != 1 || boxes.count(opening) != (recovered ? 2 : 1) ||
        (recovered && !boxes.contains(opening + test.recoveredText)))
        return QStringLiteral("the run showed: ") + boxes;
    const QString besides = QString(boxes).remove(box);
    for (const QString &word : {QStringLiteral("Dateifehler"), QStringLiteral("Datei-Warnung"), QStringLiteral("Datenbank"),
                                QStringLiteral("database"), QStringLiteral("constraint"), QStringLiteral("fetch row")})
        if (besides.contains(word))
            return QStringLiteral("the run showed besides: ") + besides;
    if (QFileInfo::exists(folder))
        return QStringLiteral("the old folder is back");
    const QStringList after = QDir(moved).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    if (after != before)
        return QStringLiteral("the moved folder holds %1 instead of %2").arg(after.join(QLatin1Char(' ')), before.join(QLatin1Char(' ')));
    if (readFile(movedDocument) != bytes)
        return QStringLiteral("the document changed");
    if (!recovered)
        return QString();
    if (sqliteRowCount(movedDocument + QStringLiteral(".workingcopy"), test.table) != rows + 1)
        return QStringLiteral("the lost run's work is not in the moved folder: ") + after.join(QLatin1Char(' '));
    ProgramRun again(test.program, {movedDocument}, {test.saveCommand});
    if (!again.waitUntilReady() || !again.boxes().contains(test.recoveredText))
        return QStringLiteral("the open in the moved folder showed: ") + again.boxes();
    if (!again.endBy(SIGTERM))
        return QStringLiteral("the open in the moved folder did not end by itself: ") + again.boxes();
    if (sqliteRowCount(movedDocument, test.table) != rows + 1 || !leftBeside(movedDocument).isEmpty())
        return QStringLiteral("the work was not saved in the moved folder: ") + leftBeside(movedDocument).join(QLatin1Char(' '));
    return QString();
}

} // namespace ovxtest
