// Opening and closing a diary: the working copy and the lock file, a working copy left by an
// earlier run, the file version, a damaged file and its backups, the sample diary in a
// read-only folder, the clean-up after a failed open, and a diary held by a second process.
#include "documentresults.h"
#include "durablefile.h"
#include "fixtures.h"
#include "identity.h"
#include "kavdocument.h"
#include "kavdocumentupgrade.h"
#include "kavdocumentmeta.h"
#include "kavdocumentsdb.h"
#include "kavdocumentimages.h"
#include "lifecycle.h"
#include "ovxdocfiles.h"
#include "ovxdates.h"
#include "ovxtest.h"
#include "ovxworkingcopy.h"
#include "plantedname.h"
#include "privatetemp.h"
#include "filerights.h"
#include "realboxes.h"
#include "recordedboxes.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QThread>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace lifecycle;

namespace {
const QString Recovery = QStringLiteral(
    "Die letzte Bearbeitung der Ostrand-Datei wurde nicht ordnungsgemäß abgeschlossen.\nDer letzte Bearbeitungsstand "
    "wird geöffnet. Speichern Sie die Datei, wenn Sie diesen Stand behalten wollen.");
const QString DamagedTitle = QStringLiteral("Beschädigte Datenbank-Datei");

// True when a second connection may write the file (it is not held).
bool writableByOthers(const QString &path)
{
    bool written = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        if (db.open()) {
            QSqlQuery query(db);
            written = query.exec(QStringLiteral("INSERT INTO meta (key, value) VALUES ('other', 'x')")) &&
                      query.exec(QStringLiteral("DELETE FROM meta WHERE key = 'other'"));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    return written;
}

QStringList lockLines(const QString &lockFile)
{
    QStringList lines;
    OvxDocFiles::readLockFile(lockFile, &lines);
    return lines;
}

QStringList connections()
{
    QStringList names = QSqlDatabase::connectionNames();
    names.sort();
    return names;
}

QString movedAsideText(const QString &aside)
{
    return QStringLiteral("Die Working Copy der letzten Bearbeitung ist beschädigt. Sie wurde umbenannt in\n%1\nDie "
                          "Datei wird im zuletzt gespeicherten Stand geöffnet.")
        .arg(aside);
}

QString foreignKeptText(const QStringList &lock, const QString &aside)
{
    return QStringLiteral("Die nicht abgeschlossene Bearbeitung des Bautagebuchs von\nUser: %1\nComputer: %2\nwurde "
                          "unter\n%3\ngesichert. Die Datei wird im zuletzt gespeicherten Stand geöffnet.")
        .arg(lock.value(0), lock.value(1), aside);
}

QString firstValue(const KAVDocument &document, const QString &sql)
{
    QSqlQuery query(document.connection());
    return query.exec(sql) && query.next() ? query.value(0).toString() : QString();
}

// A diary with SQLite's own side files, made by SQLite: with wal, a log holding the commit of
// content "committed" that was never folded into the file; else the journal of a writer that
// died in the middle of a transaction after some of its pages reached the file.
bool makeSideFileDiary(const QString &dir, const QString &path, bool wal)
{
    const QString work = dir + QStringLiteral("/make/S.qk2");
    if (!makeDiary(work) || !addBulk(work, 300, 6000))
        return false;
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("writer"));
        db.setDatabaseName(work);
        if (db.open()) {
            QSqlQuery query(db);
            if (wal) {
                ok = query.exec(QStringLiteral("PRAGMA journal_mode = WAL")) &&
                     query.exec(QStringLiteral("PRAGMA wal_autocheckpoint = 0")) &&
                     query.exec(QStringLiteral("UPDATE meta SET value = 'committed' WHERE key = 'content'"));
            } else {
                // A small cache makes SQLite write changed pages into the file before the commit.
                ok = query.exec(QStringLiteral("PRAGMA cache_size = 5")) && query.exec(QStringLiteral("BEGIN")) &&
                     query.exec(QStringLiteral("UPDATE meta SET value = 'half' WHERE key = 'content'")) &&
                     query.exec(QStringLiteral("UPDATE audio SET recording_status = 7, recording = randomblob(6000)"));
            }
            // The files as a program killed now leaves them.
            for (const QString &suffix : {QString(), QStringLiteral("-journal"), QStringLiteral("-wal")})
                if (ok && QFileInfo::exists(work + suffix))
                    ok = QFile::copy(work + suffix, path + suffix);
            if (!wal)
                query.exec(QStringLiteral("ROLLBACK"));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("writer"));
    if (!ok)
        return false;
    // The file alone holds pages of the half transaction: without its journal it is wrong.
    if (!wal) {
        const QString alone = dir + QStringLiteral("/alone/S.qk2");
        QDir().mkpath(dir + QStringLiteral("/alone"));
        QFile::copy(path, alone);
        const QStringList spilled =
            ovxtest::queryColumn(alone, QStringLiteral("SELECT count(*) FROM audio WHERE recording_status = 7"));
        if (spilled.value(0).toInt() == 0 && quickCheck(alone) == QLatin1String("ok")) {
            qWarning("the half transaction did not reach the file");
            return false;
        }
    }
    return true;
}

int roleOf(const ovx::Message &request, const QString &button)
{
    const int index = request.customButtons.indexOf(button);
    return index < 0 ? -1 : int(request.customRoles.value(index));
}
} // namespace

class TestOpenDiary : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        ovxtest::clearSettings();
    }

    void opensThroughWorkingCopyAndClosesWithoutTrace()
    {
        ovxtest::RecordedBoxes recorded;
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/Haus.qk2");
        QVERIFY(makeDiary(path));
        const QByteArray before = ovxtest::readFile(path);
        Document d;
        QSignalSpy opened(d.doc, &KAVDocument::documentOpened);
        QSignalSpy closed(d.doc, &KAVDocument::documentClosed);
        // Opening decides the state, whatever it was.
        d->changes().mark();

        QVERIFY(d.open(path));
        QVERIFY(recorded.asked.isEmpty());
        QCOMPARE(opened.count(), 1);
        QVERIFY(d->isValid() && !d->isNew() && !d->isSaved());
        QCOMPARE(d->filepath(), path);
        QCOMPARE(d->filepathWorkingCopy(), path + QStringLiteral(".workingcopy"));
        QCOMPARE(d->lockFilePath(), dir + QStringLiteral("/Haus.udf"));
        QCOMPARE(filesIn(dir), QStringList({"Haus.qk2", "Haus.qk2.workingcopy", "Haus.udf"}));
        const QStringList lines = lockLines(d->lockFilePath());
        QCOMPARE(lines.mid(0, 3), QStringList({ovx::userName(), ovx::computerName(),
                                               ovx::shortDateText(QDate::currentDate())}));
        QCOMPARE(lines.at(3).size(), 5);
        QVERIFY(!d->changes().isChanged());
        QCOMPARE(connections(), QStringList{"OVXDOC"});
        QVERIFY(QFileInfo(d->images().imageFolder()).isDir());
        QCOMPARE(openContent(*d.doc), QStringLiteral("old"));
        // The working copy is held: nobody else writes it; the diary file itself is untouched.
        QVERIFY(!writableByOthers(d->filepathWorkingCopy()));
        QCOMPARE(ovxtest::readFile(path), before);

        const QString images = d->images().imageFolder();
        QVERIFY(d->close());
        QCOMPARE(closed.count(), 1);
        QVERIFY(!d->isValid());
        QCOMPARE(d->filepath(), path);
        QCOMPARE(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList{"Haus.qk2"});
        QVERIFY(!QFileInfo::exists(images));
        QVERIFY(connections().isEmpty());
        QVERIFY(!d->close());
        QCOMPARE(closed.count(), 1);
    }

    void openWhileOpenChangesNothing()
    {
        ovxtest::RecordedBoxes recorded;
        const QString dir = ovxtest::freshDir();
        QVERIFY(makeDiary(dir + QStringLiteral("/a.qk2")) && makeDiary(dir + QStringLiteral("/b.qk2")));
        Document d;
        QVERIFY(d.open(dir + QStringLiteral("/a.qk2")));
        QVERIFY(!d.open(dir + QStringLiteral("/b.qk2")));
        QVERIFY(d.reportFailure);
        QCOMPARE(d->filepath(), dir + QStringLiteral("/a.qk2"));
        QVERIFY(!QFileInfo::exists(dir + QStringLiteral("/b.qk2.workingcopy")));
    }

    void missingFile()
    {
        ovxtest::RecordedBoxes recorded;
        const QString path = ovxtest::freshDir() + QStringLiteral("/weg.qk2");
        Document d;
        QVERIFY(!d.open(path));
        QVERIFY(!d.reportFailure);
        QCOMPARE(recorded.titles(), QStringList{"Dateifehler"});
        QCOMPARE(recorded.texts(), QStringList{QStringLiteral("Die Datei\n%1\nexistiert nicht.").arg(path)});
        QCOMPARE(d.shell.removedRecent, QStringList{path});
    }

    // Only a regular file is opened; a FIFO would hold SQLite inside open() for ever.
    void notARegularFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("fifo") << "fifo";
        QTest::newRow("folder") << "folder";
    }
    void notARegularFile()
    {
        QFETCH(QString, kind);
        ovxtest::RecordedBoxes recorded;
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/Rohr.qk2");
        if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            QVERIFY(QDir().mkpath(path));
        Document d;
        QVERIFY(!d.open(path));
        QVERIFY(!d.reportFailure);
        QCOMPARE(recorded.titles(), QStringList{"Dateifehler"});
        QCOMPARE(recorded.texts(), QStringList{QStringLiteral("Die Datei\n%1\nist keine gewöhnliche Datei und kann nicht "
                                                           "geöffnet werden.")
                                                .arg(path)});
        QCOMPARE(QDir(dir).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"Rohr.qk2"});
        QVERIFY(connections().isEmpty());
    }

    // A diary the user may not read says so in plain words (not SQLite's "unable to open"), and
    // nothing is made beside it.
    void unreadableDiarySaysSo()
    {
        ovxtest::RealBoxes boxes({});
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/Gesperrt.qk2");
        QVERIFY(makeDiary(path));
        QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
        {
            ovxtest::FileRightsApply rights;
            Document d;
            QVERIFY(!d.open(path));
            QVERIFY(!d.reportFailure);
        }
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QCOMPARE(boxes.titles, QStringList{"Dateifehler"});
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("Die Datei\n%1\nkann nicht gelesen werden: Sie haben keine "
                                                         "Leserechte für diese Datei.")
                                              .arg(path)});
        QCOMPARE(filesIn(dir), QStringList{"Gesperrt.qk2"});
        QVERIFY(connections().isEmpty());
    }

    // Files that are no diary say so (not SQLite's error, nor a newer version), and nothing is
    // made beside them.
    void noDiarySaysSo_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("empty file") << "empty";
        QTest::newRow("defect project") << "project";
        QTest::newRow("text") << "text";
    }
    void noDiarySaysSo()
    {
        QFETCH(QString, kind);
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/Bau.qk2");
        if (kind == QLatin1String("empty"))
            QVERIFY(ovxtest::writeFile(path, QByteArray()));
        else if (kind == QLatin1String("text"))
            QVERIFY(ovxtest::writeFile(path, QByteArray("Name;Firma\n").repeated(300)));
        else // a project of the defect-tracking program, in a format number above the diary's
            QVERIFY(ovxtest::createSqliteFile(path, {"CREATE TABLE meta (key TEXT PRIMARY KEY, value TEXT)",
                                                     "INSERT INTO meta VALUES ('fileversion', '9.1')",
                                                     "CREATE TABLE wox (id INTEGER PRIMARY KEY, projectname TEXT)"}));
        ovxtest::RecordedBoxes recorded;
        Document d;
        QVERIFY(!d.open(path));
        QVERIFY(!d.reportFailure);
        QCOMPARE(recorded.titles(), QStringList{"Datei öffnen"});
        QCOMPARE(recorded.texts(), QStringList{QStringLiteral("Die Datei\n%1\nist kein Ostrand-Bautagebuch und kann nicht "
                                                           "geöffnet werden.")
                                                .arg(path)});
        QCOMPARE(filesIn(dir), QStringList{"Bau.qk2"});
        QVERIFY(connections().isEmpty());
    }

    void fileVersion_data()
    {
        QTest::addColumn<QVariant>("version"); // invalid: no row
        QTest::addColumn<bool>("opens");
        QTest::newRow("0.5") << QVariant("0.5") << false;
        QTest::newRow("1.0") << QVariant("1.0") << false;
        QTest::newRow("0.4") << QVariant("0.4") << true;
        QTest::newRow("0.3") << QVariant("0.3") << true;
        QTest::newRow("no key") << QVariant() << true;
        QTest::newRow("empty") << QVariant("") << true;
        QTest::newRow("not numbers") << QVariant("x.5") << true;
    }
    void fileVersion()
    {
        QFETCH(QVariant, version);
        QFETCH(bool, opens);
        ovxtest::RecordedBoxes recorded;
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/V.qk2");
        QVERIFY(makeDiary(path));
        QVERIFY(ovxtest::execSql(path, {QStringLiteral("DELETE FROM meta WHERE key = 'fileversion'")}));
        if (version.isValid())
            QVERIFY(ovxtest::execSql(path, {QStringLiteral("INSERT INTO meta (key, value) VALUES ('fileversion', '%1')")
                                                .arg(version.toString())}));
        const QByteArray before = ovxtest::readFile(path);
        Document d;
        QCOMPARE(d.open(path), opens);
        if (opens)
            return;
        QVERIFY(!d.reportFailure);
        QCOMPARE(recorded.titles(), QStringList{"Datei öffnen"});
        QCOMPARE(recorded.texts(), QStringList{"Die Datei kann nicht geöffnet werden, da sie mit einer neueren "
                                            "Programmversion erstellt wurde."});
        QCOMPARE(filesIn(dir), QStringList{"V.qk2"});
        QCOMPARE(ovxtest::readFile(path), before);
    }

    // The version read from the diary opened before does not stay for one without a version.
    void fileVersionOfPreviousDiaryIsForgotten()
    {
        ovxtest::RecordedBoxes recorded;
        const QString dir = ovxtest::freshDir();
        QVERIFY(makeDiary(dir + QStringLiteral("/alt.qk2")) && makeDiary(dir + QStringLiteral("/ohne.qk2")));
        QVERIFY(ovxtest::execSql(dir + QStringLiteral("/alt.qk2"),
                                 {QStringLiteral("UPDATE meta SET value = '0.1' WHERE key = 'fileversion'")}));
        QVERIFY(ovxtest::execSql(dir + QStringLiteral("/ohne.qk2"),
                                 {QStringLiteral("DELETE FROM meta WHERE key = 'fileversion'")}));
        Document d;
        QVERIFY(d.open(dir + QStringLiteral("/alt.qk2")));
        QCOMPARE(d->meta().fileVersionText(), QStringLiteral("0.1"));
        QVERIFY(d->close());
        QVERIFY(d.open(dir + QStringLiteral("/ohne.qk2")));
        QCOMPARE(d->meta().fileVersionText(), QString());
    }

    // A lock file is four short lines: a foreign file's endless first line is not read whole.
    void lockFileIsReadShort()
    {
        const QString lock = ovxtest::freshDir() + QStringLiteral("/X.udf");
        QVERIFY(ovxtest::writeFile(lock, QByteArray(4 * 1024 * 1024, 'x') + "\nrechner\n"));
        QStringList lines;
        QVERIFY(OvxDocFiles::readLockFile(lock, &lines));
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines.at(0).size() <= 512);
        QVERIFY(ovxtest::writeFile(lock, "anna\r\nrechner\r\n01.02.20\r\n08:00\r\nmehr\r\n"));
        QVERIFY(OvxDocFiles::readLockFile(lock, &lines));
        QCOMPARE(lines, QStringList({"anna", "rechner", "01.02.20", "08:00"}));
    }

    // A working copy left behind: reopened for this user on this computer or when no lock file
    // claims it; another user's or computer's is kept under a name of its own, with a word, and
    // the diary opens as last saved.
    void leftoverWorkingCopy_data()
    {
        QTest::addColumn<QVariant>("lock"); // lines, or invalid for no lock file
        QTest::addColumn<bool>("damaged");
        QTest::addColumn<QString>("expected");
        const QString user = ovx::userName();
        const QString computer = ovx::computerName();
        QTest::newRow("this user here") << QVariant(QStringList{user, computer, "1.2.20", "08:00"}) << false << "unsaved";
        QTest::newRow("other user") << QVariant(QStringList{user + "x", computer, "1.2.20", "08:00"}) << false
                                    << "kept";
        QTest::newRow("other computer") << QVariant(QStringList{user, computer + "x", "1.2.20", "08:00"}) << false
                                        << "kept";
        QTest::newRow("other user, other computer")
            << QVariant(QStringList{user + "x", computer + "x", "1.2.20", "08:00"}) << false << "kept";
        // A copy that holds what the diary lacks is work to recover, whatever the lock file says.
        QTest::newRow("no lock file") << QVariant() << false << "unsaved";
        // Left by an open that ended before its copy was on the disk.
        QTest::newRow("this user here, copy pending")
            << QVariant(QStringList{user, computer, "1.2.20", "08:00", "pending"}) << false << "unsaved";
        QTest::newRow("one line") << QVariant(QStringList{"someone"}) << false << "unsaved";
        QTest::newRow("damaged") << QVariant(QStringList{user, computer, "1.2.20", "08:00"}) << true << "old";
    }
    void leftoverWorkingCopy()
    {
        QFETCH(QVariant, lock);
        QFETCH(bool, damaged);
        QFETCH(QString, expected);
        ovxtest::RecordedBoxes recorded;
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/L.qk2");
        const QString workingCopy = path + QStringLiteral(".workingcopy");
        QVERIFY(makeDiary(path) && makeDiary(workingCopy, "unsaved"));
        if (damaged)
            QVERIFY(addBulk(workingCopy) && damage(workingCopy));
        if (lock.isValid())
            QVERIFY(ovxtest::writeFile(dir + QStringLiteral("/L.udf"), (lock.toStringList().join('\n') + '\n').toUtf8()));

        Document d;
        d->changes().mark();
        QVERIFY(d.open(path));
        const bool kept = expected == QLatin1String("kept");
        QCOMPARE(openContent(*d.doc), kept ? QStringLiteral("old") : expected);
        const QString aside = dir + QStringLiteral("/L.RECOVERED.qk2");
        if (damaged)
            QCOMPARE(recorded.texts(), QStringList{movedAsideText(dir + QStringLiteral("/L.WORKINGCOPY-ERROR.qk2"))});
        else if (kept)
            QCOMPARE(recorded.texts(), QStringList{foreignKeptText(lock.toStringList(), aside)});
        else
            QCOMPARE(recorded.texts(), expected == QLatin1String("unsaved") ? QStringList{Recovery} : QStringList());
        QCOMPARE(lockLines(dir + QStringLiteral("/L.udf")).mid(0, 2), QStringList({ovx::userName(), ovx::computerName()}));
        // Recovered work is unsaved work: closing asks to save it.
        QCOMPARE(d->changes().isChanged(), expected == QLatin1String("unsaved"));
        QVERIFY(d->close());
        QCOMPARE(filesIn(dir), damaged ? QStringList({"L.WORKINGCOPY-ERROR.qk2", "L.qk2"})
                               : kept  ? QStringList({"L.RECOVERED.qk2", "L.qk2"})
                                       : QStringList{"L.qk2"});
        // The other's work, read on a connection of its own: the kept copy holds it, the diary not.
        if (kept) {
            QCOMPARE(contentOf(aside), QStringLiteral("unsaved"));
            QCOMPARE(contentOf(path), QStringLiteral("old"));
        }
    }

    // The attached documents another user's lost run added or deleted stay with the copy kept
    // aside (a copy of the documents file under its name, as a save of that copy leaves it), and
    // the diary's own documents file returns to the saved state; an earlier kept copy and its
    // documents are left as they are.
    void foreignWorkKeepsItsDocuments_data()
    {
        QTest::addColumn<QStringList>("lock");
        QTest::addColumn<bool>("earlierKept");
        QTest::addColumn<QString>("asideName");
        const QString user = ovx::userName();
        const QString computer = ovx::computerName();
        QTest::newRow("other user") << QStringList{user + "x", computer, "1.2.20", "08:00"} << false
                                    << "L.RECOVERED";
        QTest::newRow("other computer") << QStringList{user, computer + "x", "1.2.20", "08:00"} << false
                                        << "L.RECOVERED";
        QTest::newRow("other user, a copy kept before")
            << QStringList{user + "x", computer, "1.2.20", "08:00"} << true << "L.RECOVERED.01";
    }

    // A documents file left alone under the kept copy's documents name is not overwritten: the
    // kept copy and its documents take the next free name together, and the diary opens as saved.
    void foreignWorkBesideAnOrphanedDocumentsFile()
    {
        ovxtest::RecordedBoxes recorded;
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/L.qk2");
        const QString documents = dir + QStringLiteral("/L.qkb");
        const QString orphan = dir + QStringLiteral("/L.RECOVERED.qkb");
        QVERIFY(makeDiary(path) && makeDiary(path + QStringLiteral(".workingcopy"), "unsaved"));
        QVERIFY(createDocuments(documents) && createDocuments(orphan));
        QVERIFY(addDocuments(documents, {{1, 6, "entry_document", 3, KavDocuments::Added, "neu.pdf"}}));
        QVERIFY(addDocuments(orphan, {{1, 9, "entry_document", 9, KavDocuments::Saved, "frueher.pdf"}}));
        const QByteArray orphanBytes = ovxtest::readFile(orphan);
        const QStringList lock{ovx::userName() + "x", ovx::computerName(), "1.2.20", "08:00"};
        QVERIFY(ovxtest::writeFile(dir + QStringLiteral("/L.udf"), (lock.join('\n') + '\n').toUtf8()));
        {
            Document d;
            QVERIFY(d.open(path));
            QCOMPARE(openContent(*d.doc), QStringLiteral("old"));
            QCOMPARE(recorded.texts(), QStringList{foreignKeptText(lock, dir + QStringLiteral("/L.RECOVERED.01.qk2"))});
            QVERIFY(d->close());
        }
        QCOMPARE(filesIn(dir),
                 QStringList({"L.RECOVERED.01.qk2", "L.RECOVERED.01.qkb", "L.RECOVERED.qkb", "L.qk2", "L.qkb"}));
        QCOMPARE(ovxtest::readFile(orphan), orphanBytes);
        QCOMPARE(contentOf(dir + QStringLiteral("/L.RECOVERED.01.qk2")), QStringLiteral("unsaved"));
        QCOMPARE(documentNames(dir + QStringLiteral("/L.RECOVERED.01.qkb")), QStringList{"neu.pdf:0"});
        QCOMPARE(documentNames(documents), QStringList());
    }

    // Something other than a regular file at a name the kept copy would take with its side files
    // and its documents (its journal or log, the documents file and its journal): the kept copy
    // and its documents take the next free name together, beside which nothing stands that
    // SQLite would read as theirs; what was planted stays as it was, and the kept copy opens.
    void foreignWorkAvoidsPlantedNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        for (const QString name : {"L.RECOVERED.qk2-journal", "L.RECOVERED.qk2-wal", "L.RECOVERED.qkb",
                                   "L.RECOVERED.qkb-journal"})
            for (const QString &kind : ovxtest::plantedKinds())
                QTest::newRow(qPrintable(name + QLatin1Char(' ') + kind)) << name << kind;
    }
    void foreignWorkAvoidsPlantedNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        ovxtest::RecordedBoxes recorded;
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/share/L.qk2");
        const QString documents = dir + QStringLiteral("/share/L.qkb");
        QVERIFY(QDir().mkpath(dir + QStringLiteral("/share")));
        QVERIFY(makeDiary(path) && makeDiary(path + QStringLiteral(".workingcopy"), "unsaved"));
        QVERIFY(createDocuments(documents));
        QVERIFY(addDocuments(documents, {{1, 6, "entry_document", 3, KavDocuments::Added, "neu.pdf", "inhalt"}}));
        const QStringList lock{ovx::userName() + "x", ovx::computerName(), "1.2.20", "08:00"};
        QVERIFY(ovxtest::writeFile(dir + QStringLiteral("/share/L.udf"), (lock.join('\n') + '\n').toUtf8()));
        const QString planted = dir + QStringLiteral("/share/") + name;
        const QString victim = dir + QStringLiteral("/other/victim");
        QVERIFY(ovxtest::plant(kind, planted, victim));
        const QString aside = dir + QStringLiteral("/share/L.RECOVERED.01.qk2");
        const QString asideDocuments = dir + QStringLiteral("/share/L.RECOVERED.01.qkb");
        {
            Document d;
            QVERIFY(d.open(path));
            QCOMPARE(openContent(*d.doc), QStringLiteral("old"));
            QCOMPARE(recorded.texts(), QStringList{foreignKeptText(lock, aside)});
            QVERIFY(d->close());
        }
        QVERIFY(ovxtest::stillPlanted(kind, planted, victim));
        const auto everything = QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot;
        QStringList expected{QFileInfo(planted).fileName(), "L.RECOVERED.01.qk2", "L.RECOVERED.01.qkb", "L.qk2", "L.qkb"};
        expected.sort();
        QStringList files = QDir(dir + QStringLiteral("/share")).entryList(everything);
        files.sort();
        QCOMPARE(files, expected);
        // Read back by another reader.
        QCOMPARE(ovxtest::sqliteRows(aside, QStringLiteral("SELECT value FROM meta WHERE key = 'content'")),
                 QStringList{"unsaved"});
        QCOMPARE(ovxtest::sqliteRows(asideDocuments, QStringLiteral("SELECT documentname, status, "
                                                                    "CAST(document_content AS TEXT) FROM documents")),
                 QStringList{"neu.pdf|0|inhalt"});
        QCOMPARE(ovxtest::sqliteRows(documents, QStringLiteral("SELECT count(*) FROM documents")), QStringList{"0"});
        // The kept copy opens as a diary of its own.
        Document again;
        QVERIFY(again.open(aside));
        QCOMPARE(openContent(*again.doc), QStringLiteral("unsaved"));
        QVERIFY(again->close());
    }

    void foreignWorkKeepsItsDocuments()
    {
        QFETCH(QStringList, lock);
        QFETCH(bool, earlierKept);
        QFETCH(QString, asideName);
        ovxtest::RecordedBoxes recorded;
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/L.qk2");
        const QString documents = dir + QStringLiteral("/L.qkb");
        QVERIFY(makeDiary(path) && makeDiary(path + QStringLiteral(".workingcopy"), "unsaved"));
        QVERIFY(createDocuments(documents));
        // Saved, deleted by the lost run, added by the lost run.
        QVERIFY(addDocuments(documents, {{1, 5, "entry_document", 1, KavDocuments::Saved, "plan.pdf"},
                                         {2, 5, "entry_document", 2, KavDocuments::SavedDeleted, "alt.pdf"},
                                         {3, 6, "entry_document", 3, KavDocuments::Added, "neu.pdf", "inhalt"}}));
        QVERIFY(ovxtest::writeFile(dir + QStringLiteral("/L.udf"), (lock.join('\n') + '\n').toUtf8()));
        if (earlierKept) {
            QVERIFY(makeDiary(dir + QStringLiteral("/L.RECOVERED.qk2"), "earlier"));
            QVERIFY(createDocuments(dir + QStringLiteral("/L.RECOVERED.qkb")));
            QVERIFY(addDocuments(dir + QStringLiteral("/L.RECOVERED.qkb"),
                                 {{1, 9, "entry_document", 9, KavDocuments::Added, "frueher.pdf"}}));
        }
        const QString aside = dir + QLatin1Char('/') + asideName + QStringLiteral(".qk2");
        const QString asideDocuments = dir + QLatin1Char('/') + asideName + QStringLiteral(".qkb");
        {
            Document d;
            QVERIFY(d.open(path));
            QCOMPARE(openContent(*d.doc), QStringLiteral("old"));
            QCOMPARE(recorded.texts(), QStringList{foreignKeptText(lock, aside)});
            QVERIFY(d->close());
        }
        QStringList files{"L.RECOVERED.qk2", "L.RECOVERED.qkb", "L.qk2", "L.qkb"};
        if (earlierKept)
            files = QStringList{"L.RECOVERED.01.qk2", "L.RECOVERED.01.qkb"} + files;
        QCOMPARE(filesIn(dir), files);
        // Read back on connections of their own.
        QCOMPARE(contentOf(aside), QStringLiteral("unsaved"));
        QCOMPARE(documentNames(asideDocuments), QStringList({"plan.pdf:0", "neu.pdf:0"}));
        QCOMPARE(ovxtest::queryColumn(asideDocuments, QStringLiteral("SELECT document_content FROM documents WHERE id = 3")),
                 QStringList{"inhalt"});
        QCOMPARE(documentNames(documents), QStringList({"plan.pdf:0", "alt.pdf:0"}));
        if (earlierKept) {
            QCOMPARE(contentOf(dir + QStringLiteral("/L.RECOVERED.qk2")), QStringLiteral("earlier"));
            QCOMPARE(documentNames(dir + QStringLiteral("/L.RECOVERED.qkb")), QStringList{"frueher.pdf:1"});
        }
        // The kept copy opens as a diary of its own, its documents with it.
        Document again;
        QVERIFY(again.open(aside));
        QCOMPARE(openContent(*again.doc), QStringLiteral("unsaved"));
        QVERIFY(again->close());
        QCOMPARE(documentNames(asideDocuments), QStringList({"plan.pdf:0", "neu.pdf:0"}));
    }

    // The lock file takes the diary's permission bits, like every other file written beside it.
    void lockFileTakesTheDiaryPermissions_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("private") << 0600;
        QTest::newRow("group") << 0640;
    }
    void lockFileTakesTheDiaryPermissions()
    {
        QFETCH(int, mode);
        ovxtest::RecordedBoxes recorded;
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/P.qk2");
        QVERIFY(makeDiary(path));
        QVERIFY(::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0);
        const auto modeOf = [](const QString &file) {
            struct stat info;
            return ::stat(QFile::encodeName(file).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
        };
        Document d;
        QVERIFY(d.open(path));
        QCOMPARE(modeOf(dir + QStringLiteral("/P.udf")), mode);
        QCOMPARE(modeOf(path + QStringLiteral(".workingcopy")), mode);
        // Saved under a new name, the lock file moves with the diary and follows it.
        QCOMPARE(d->save(dir + QStringLiteral("/Q.qk2")), ovx::SaveResult::Saved);
        QCOMPARE(modeOf(dir + QStringLiteral("/Q.udf")), modeOf(dir + QStringLiteral("/Q.qk2")));
        QVERIFY(recorded.asked.isEmpty());
    }

    // Temporary files a killed save left beside other diaries of the folder go too, once no
    // program holds their diary and they are not being written; files of held diaries stay.
    void leftoversOfOtherDiariesGo()
    {
        ovxtest::RecordedBoxes recorded;
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/A.qk2");
        QVERIFY(makeDiary(path));
        QVERIFY(makeDiary(dir + QStringLiteral("/B.qk2")));
        QVERIFY(makeDiary(dir + QStringLiteral("/H.qk2")));
        const QDateTime old = QDateTime::currentDateTime().addSecs(-3600);
        const QStringList stale{"B.qk2.0123abcd.tmp", "B.qk2.bak.0123abcd.tmp", "Gone.qk2.fedcba98.tmp",
                                "Gone.qk2.fedcba98.tmp-journal", "P.fxp.workingcopy.01234567.tmp"};
        const QStringList kept{"H.qk2.0123abcd.tmp", "notes.txt.0123abcd.tmp"};
        QProcess holder;
        holder.start(ovxtest::buildDir() + QStringLiteral("/tests/diarychild"),
                     {QStringLiteral("hold"), dir + QStringLiteral("/H.qk2")});
        QVERIFY(holder.waitForStarted());
        QVERIFY(ovxtest::waitForLine(holder, "open"));
        for (const QString &name : stale + kept) {
            QFile file(dir + QLatin1Char('/') + name);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("x") == 1 && file.flush());
            QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
        }
        // Just written: a save under that name may be at work.
        QVERIFY(ovxtest::writeFile(dir + QStringLiteral("/New.qk2.89abcdef.tmp"), "x"));
        {
            Document d;
            QVERIFY(d.open(path));
            for (const QString &name : stale)
                QVERIFY2(!QFileInfo::exists(dir + QLatin1Char('/') + name), qPrintable(name));
            for (const QString &name : kept + QStringList{"New.qk2.89abcdef.tmp"})
                QVERIFY2(QFileInfo::exists(dir + QLatin1Char('/') + name), qPrintable(name));
            QVERIFY(d->close());
        }
        holder.closeWriteChannel();
        QVERIFY(holder.waitForFinished(30000));
        QVERIFY(recorded.asked.isEmpty());
    }

    // A working copy cut short by a crash (a copy made without a flush, or a program killed
    // while copying) is no diary in use: it is kept under a name that says so, and the
    // diary opens from its file.
    void truncatedLeftoverIsMovedAside_data()
    {
        QTest::addColumn<QString>("cut");
        QTest::addColumn<bool>("lockFile");
        QTest::newRow("4 KB") << "4k" << true;
        QTest::newRow("4 KB, no lock file") << "4k" << false;
        QTest::newRow("half") << "half" << true;
        QTest::newRow("all but 4 KB") << "tail" << true;
        QTest::newRow("empty, no lock file") << "empty" << false;
    }
    void truncatedLeftoverIsMovedAside()
    {
        QFETCH(QString, cut);
        QFETCH(bool, lockFile);
        ovxtest::RecordedBoxes recorded;
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/T.qk2");
        const QString workingCopy = path + QStringLiteral(".workingcopy");
        QVERIFY(makeDiary(path) && makeDiary(workingCopy, "unsaved") && addBulk(workingCopy, 200, 3000));
        if (lockFile)
            QVERIFY(OvxDocFiles::writeLockFile(dir + QStringLiteral("/T.udf")));
        const qint64 size = QFileInfo(workingCopy).size();
        const qint64 keep = cut == QLatin1String("4k") ? 4096 : cut == QLatin1String("half") ? size / 2
                            : cut == QLatin1String("tail") ? size - 4096 : 0;
        QVERIFY(QFile::resize(workingCopy, keep));
        const QByteArray truncated = ovxtest::readFile(workingCopy);
        const QString aside = dir + QStringLiteral("/T.WORKINGCOPY-ERROR.qk2");

        Document d;
        QVERIFY2(d.open(path), qPrintable(recorded.texts().join('|')));
        QCOMPARE(recorded.texts(), QStringList{movedAsideText(aside)});
        QCOMPARE(openContent(*d.doc), QStringLiteral("old"));
        QCOMPARE(ovxtest::readFile(aside), truncated);
        QVERIFY(d->close());
        QCOMPARE(filesIn(dir), QStringList({"T.WORKINGCOPY-ERROR.qk2", "T.qk2"}));
    }

    // Whether a leftover copy may hold what the diary lacks is told from its bytes: a copy made
    // as opening makes it and never written has the diary's bytes, at any size; one byte changed
    // anywhere, or a page more, tells a change. Beside a diary with a journal or log its bytes
    // are not what SQLite reads from it: such a copy is never taken for an unchanged one.
    void copyHoldsChanges_data()
    {
        QTest::addColumn<QString>("diary");
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("holds");
        QTest::newRow("copied") << "plain" << "none" << false;
        QTest::newRow("header byte") << "plain" << "header" << true;
        QTest::newRow("middle byte") << "plain" << "middle" << true;
        QTest::newRow("last byte") << "plain" << "last" << true;
        QTest::newRow("a page more") << "plain" << "page" << true;
        QTest::newRow("copied beside a hot journal") << "journal" << "none" << true;
        QTest::newRow("copied beside a write-ahead log") << "wal" << "none" << true;
    }
    void copyHoldsChanges()
    {
        QFETCH(QString, diary);
        QFETCH(QString, change);
        QFETCH(bool, holds);
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/S.qk2");
        const QString copy = path + QStringLiteral(".workingcopy");
        if (diary == QLatin1String("plain"))
            QVERIFY(makeDiary(path) && addBulk(path, 400, 6000));
        else
            QVERIFY(makeSideFileDiary(dir, path, diary == QLatin1String("wal")));
        QVERIFY(OvxWorkingCopy::copyDocument(path, copy));
        // More than one block of the comparison.
        const qint64 size = QFileInfo(copy).size();
        QVERIFY(size > 1024 * 1024);
        QFile file(copy);
        QVERIFY(file.open(QIODevice::ReadWrite));
        if (change == QLatin1String("page")) {
            QVERIFY(file.seek(size) && file.write(QByteArray(4096, '\0')) == 4096);
        } else if (change != QLatin1String("none")) {
            const qint64 at = change == QLatin1String("header") ? 24 : change == QLatin1String("middle") ? size / 2 + 17
                                                                                                          : size - 1;
            QVERIFY(file.seek(at));
            const char byte = file.read(1).at(0);
            QVERIFY(file.seek(at) && file.write(QByteArray(1, char(byte ^ 0x5a))) == 1);
        }
        file.close();
        QCOMPARE(OvxWorkingCopy::mayHoldChanges(copy, path), holds);
        if (diary == QLatin1String("plain"))
            QCOMPARE(OvxWorkingCopy::mayHoldChanges(path, copy), holds);
    }

    // A diary with what SQLite keeps beside it is read as SQLite reads it: the journal of a
    // writer that died mid-transaction is rolled back, the committed pages of a log are taken
    // in. Saving then moves the side files aside, so that none is applied to the new file.
    void diaryWithSideFiles_data()
    {
        QTest::addColumn<bool>("wal");
        QTest::newRow("hot journal") << false;
        QTest::newRow("write-ahead log") << true;
    }
    void diaryWithSideFiles()
    {
        QFETCH(bool, wal);
        ovxtest::RecordedBoxes recorded;
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/S.qk2");
        QVERIFY(makeSideFileDiary(dir, path, wal));
        const QStringList sides = wal ? QStringList{"-wal"} : QStringList{"-journal"};
        for (const QString &side : sides)
            QVERIFY(QFileInfo::exists(path + side));

        {
            Document d;
            QVERIFY2(d.open(path), qPrintable(recorded.texts().join('|')));
            QVERIFY2(recorded.asked.isEmpty(), qPrintable(recorded.texts().join('|')));
            // The log's commit is there; the dead writer's half transaction is not.
            QCOMPARE(openContent(*d.doc), wal ? QStringLiteral("committed") : QStringLiteral("old"));
            QCOMPARE(firstValue(*d.doc, QStringLiteral("SELECT count(*) FROM audio WHERE recording_status = 7")),
                     QStringLiteral("0"));
            QVERIFY(setOpenContent(*d.doc, "saved"));
            QCOMPARE(d->save(QString()), ovx::SaveResult::Saved);
            for (const QString &side : sides) {
                QVERIFY(!QFileInfo::exists(path + side));
                QVERIFY(QFileInfo::exists(path + side + QStringLiteral(".stale")));
            }
            // The backup is the diary as SQLite read it before the save, complete by itself.
            const QString backup = path + QStringLiteral(".bak");
            QVERIFY(!QFileInfo::exists(backup + QStringLiteral("-journal")));
            QVERIFY(!QFileInfo::exists(backup + QStringLiteral("-wal")));
            QCOMPARE(ovxtest::queryColumn(backup, QStringLiteral("PRAGMA integrity_check")), QStringList{"ok"});
            QCOMPARE(contentOf(backup), wal ? QStringLiteral("committed") : QStringLiteral("old"));
            QCOMPARE(ovxtest::queryColumn(backup, QStringLiteral("SELECT count(*) FROM audio WHERE recording_status = 7")),
                     QStringList{"0"});
            QVERIFY(d->close());
        }
        QCOMPARE(quickCheck(path), QStringLiteral("ok"));
        QCOMPARE(contentOf(path), QStringLiteral("saved"));
        Document again;
        QVERIFY(again.open(path));
        QCOMPARE(openContent(*again.doc), QStringLiteral("saved"));
    }

    // Opening checks the diary itself while it copies it only when its bytes are all there is:
    // a journal or log beside it sends the check to the copy, which has them applied.
    void documentCheck_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("started");
        QTest::addColumn<bool>("intact");
        QTest::newRow("intact") << "intact" << true << true;
        QTest::newRow("damaged") << "damaged" << true << false;
        QTest::newRow("empty journal") << "empty journal" << true << true;
        QTest::newRow("hot journal") << "hot journal" << false << false;
        QTest::newRow("write-ahead log") << "wal" << false << false;
    }
    void documentCheck()
    {
        QFETCH(QString, kind);
        QFETCH(bool, started);
        QFETCH(bool, intact);
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/C.qk2");
        if (kind == QLatin1String("hot journal") || kind == QLatin1String("wal")) {
            QVERIFY(makeSideFileDiary(dir, path, kind == QLatin1String("wal")));
        } else {
            QVERIFY(makeDiary(path) && addBulk(path));
            if (kind == QLatin1String("damaged"))
                QVERIFY(damage(path));
            if (kind == QLatin1String("empty journal"))
                QVERIFY(ovxtest::writeFile(path + QStringLiteral("-journal"), QByteArray()));
        }
        const QStringList before = connections();
        {
            OvxWorkingCopy::DocumentCheck check;
            QCOMPARE(check.start(path), started);
            QCOMPARE(check.isStarted(), started);
            if (started)
                QCOMPARE(check.result() == QLatin1String("ok"), intact);
        }
        QCOMPARE(connections(), before);
    }

    // From start to release no SQLite writer changes the diary, even when the check is done.
    void documentCheckKeepsWritersOffUntilReleased()
    {
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/W.qk2");
        QVERIFY(makeDiary(path, "old") && addBulk(path));
        const auto write = [&path](const QString &content) {
            bool ok = false;
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("writer"));
                db.setDatabaseName(path);
                db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
                ok = db.open() && QSqlQuery(db).exec(
                                      QStringLiteral("UPDATE meta SET value = '%1' WHERE key = 'content'").arg(content));
                db.close();
            }
            QSqlDatabase::removeDatabase(QStringLiteral("writer"));
            return ok;
        };
        OvxWorkingCopy::DocumentCheck check;
        QVERIFY(check.start(path));
        QCOMPARE(check.result(), QStringLiteral("ok"));
        QVERIFY(!write(QStringLiteral("changed")));
        QCOMPARE(contentOf(path), QStringLiteral("old"));
        check.release();
        QTRY_VERIFY(write(QStringLiteral("changed")));
        QCOMPARE(contentOf(path), QStringLiteral("changed"));
    }

    // Working copy, its journal, temporary copies and backups are as private as the diary.
    void copiesTakeTheDiarysPermissions()
    {
        ovxtest::RecordedBoxes recorded;
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/Privat.qk2");
        QVERIFY(makeDiary(path));
        const QFileDevice::Permissions diary = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ReadGroup;
        QVERIFY(QFile::setPermissions(path, diary));
        Document d;
        QVERIFY(d.open(path));
        QCOMPARE(QFile::permissions(d->filepathWorkingCopy()), diary);
        QVERIFY(setOpenContent(*d.doc, "new"));
        QCOMPARE(QFile::permissions(d->filepathWorkingCopy() + QStringLiteral("-journal")), diary);
        QCOMPARE(d->save(QString()), ovx::SaveResult::Saved);
        QCOMPARE(QFile::permissions(path), diary);
        QCOMPARE(QFile::permissions(path + QStringLiteral(".bak")), diary);
        // A fresh file beside the diary is private until it takes its source's bits.
        const QString fresh = ovx::createFileBeside(path);
        QCOMPARE(QFile::permissions(fresh), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                                                QFileDevice::WriteUser);
        QVERIFY(QFile::remove(fresh));
    }

    // Temporary files that a killed open or save left beside the diary go when it is opened
    // or saved; files of other names stay.
    void leftoverTemporaryFilesGo()
    {
        ovxtest::RecordedBoxes recorded;
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/D.qk2");
        QVERIFY(makeDiary(path));
        const QStringList ours{"D.qk2.0123abcd.tmp", "D.qk2.workingcopy.89abcdef.tmp",
                               "D.qk2.workingcopy.89abcdef.tmp-journal", "D.qk2.bak.00000000.tmp", "D.qkb.11111111.tmp"};
        const QStringList foreign{"D.qk2.tmp", "E.qk2.0123abcd.tmp", "D.qk2.0123ABCD.tmp", "D.qk2.0123abcd.tmp.x"};
        for (const QString &name : ours + foreign)
            QVERIFY(ovxtest::writeFile(dir + QLatin1Char('/') + name, "x"));
        Document d;
        QVERIFY(d.open(path));
        QStringList expected = foreign + QStringList{"D.qk2", "D.qk2.workingcopy", "D.udf"};
        expected.sort();
        QCOMPARE(filesIn(dir), expected);
        QVERIFY(ovxtest::writeFile(dir + QStringLiteral("/D.qk2.fedcba98.tmp"), "x"));
        QCOMPARE(d->save(QString()), ovx::SaveResult::Saved);
        QVERIFY(!QFileInfo::exists(dir + QStringLiteral("/D.qk2.fedcba98.tmp")));
        QCOMPARE(filesIn(dir).filter(QStringLiteral(".tmp")).size(), foreign.size());
    }

    void damagedFileRestoredFromNewestIntactBackup()
    {
        ovxtest::RecordedBoxes recorded;
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/P.qk2");
        QVERIFY(makeDiary(path, "broken") && addBulk(path) && damage(path));
        QVERIFY(makeDiary(path + QStringLiteral(".bak"), "bak") && addBulk(path + QStringLiteral(".bak")) &&
                damage(path + QStringLiteral(".bak")));
        QVERIFY(makeDiary(path + QStringLiteral(".01.bak"), "backup01"));
        const QByteArray damagedBytes = ovxtest::readFile(path);
        recorded.answerCustom(0);

        Document d;
        QVERIFY(d.open(path));
        QCOMPARE(recorded.titles(), QStringList({DamagedTitle, "Backup wiederherstellen"}));
        // The backup's day with the whole year.
        const QDate day = QFileInfo(path + ".01.bak").lastModified().date();
        const QString date = ovx::shortDateText(day);
        QVERIFY2(date.contains(QString::number(day.year())), qPrintable(date));
        QCOMPARE(recorded.asked.at(0).text,
                 QStringLiteral("Die interne Struktur der Datenbank ist beschädigt.\nWenn Sie mit dieser Datenbank "
                                "weiterarbeiten, drohen Datenverluste!\nDas neueste unbeschädigte Backup stammt vom "
                                "%1.\nSoll dieses Backup wiederhergestellt werden (empfohlen)?")
                     .arg(date));
        QCOMPARE(recorded.asked.at(1).text,
                 QStringLiteral("Die Datei wurde erfolgreich wiederhergestellt und wird jetzt geöffnet.\nDie "
                                "beschädigte Datei wurde umbenannt in %1/P.ERROR.qk2.")
                     .arg(dir));
        QCOMPARE(openContent(*d.doc), QStringLiteral("backup01"));
        QCOMPARE(contentOf(path), QStringLiteral("backup01"));
        QCOMPARE(ovxtest::readFile(dir + QStringLiteral("/P.ERROR.qk2")), damagedBytes);
        QCOMPARE(contentOf(path + QStringLiteral(".01.bak")), QStringLiteral("backup01"));
    }

    // Escape, closing the box and "Abbrechen" cancel; the damaged file is never opened then.
    void damagedQuestionCancels_data()
    {
        QTest::addColumn<QString>("backups"); // "intact", "damaged" or "none"
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("middle");
        QTest::newRow("backup, escape") << "intact" << -1 << "Das neueste unbeschädigte Backup stammt vom ";
        QTest::newRow("backup, Abbrechen") << "intact" << 2 << "Das neueste unbeschädigte Backup stammt vom ";
        QTest::newRow("no backup, escape") << "none" << -1 << "Es existieren keine Backup-Dateien. ";
        QTest::newRow("no backup, Abbrechen") << "none" << 0 << "Es existieren keine Backup-Dateien. ";
        QTest::newRow("backups damaged, escape") << "damaged" << -1 << "Die Backup-Dateien sind ebenfalls beschädigt. ";
    }
    void damagedQuestionCancels()
    {
        QFETCH(QString, backups);
        QFETCH(int, answer);
        QFETCH(QString, middle);
        ovxtest::RecordedBoxes recorded;
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/P.qk2");
        QVERIFY(makeDiary(path, "broken") && addBulk(path) && damage(path));
        if (backups != QLatin1String("none")) {
            QVERIFY(makeDiary(path + ".bak", "bak") && addBulk(path + ".bak"));
            if (backups == QLatin1String("damaged"))
                QVERIFY(damage(path + ".bak"));
        }
        const QStringList files = filesIn(dir);
        const QByteArray before = ovxtest::readFile(path);
        recorded.answerCustom(answer);

        Document d;
        QVERIFY(!d.open(path));
        QVERIFY(!d.reportFailure);
        QCOMPARE(recorded.asked.size(), 1);
        const ovx::Message &question = recorded.asked.at(0);
        QCOMPARE(question.title, DamagedTitle);
        QCOMPARE(question.icon, ovx::BoxIcon::Critical);
        QVERIFY2(question.text.contains(middle), qPrintable(question.text));
        QCOMPARE(roleOf(question, "Abbrechen"), int(ovx::BoxRole::Reject));
        QVERIFY(roleOf(question, "Beschädigte Datei öffnen") != int(ovx::BoxRole::Reject));
        // Return never opens the damaged file: it restores the backup, or cancels without one.
        QCOMPARE(question.customButtons.value(question.defaultCustomButton),
                 backups == QLatin1String("intact") ? QStringLiteral("Backup wiederherstellen")
                                                    : QStringLiteral("Abbrechen"));
        QCOMPARE(filesIn(dir), files);
        QCOMPARE(ovxtest::readFile(path), before);
        QVERIFY(connections().isEmpty());
    }

    void damagedFileOpenedWhenChosen()
    {
        ovxtest::RecordedBoxes recorded;
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/P.qk2");
        QVERIFY(makeDiary(path, "broken") && addBulk(path) && damage(path));
        recorded.answerCustom(1);
        Document d;
        QVERIFY(d.open(path));
        QCOMPARE(openContent(*d.doc), QStringLiteral("broken"));
        QCOMPARE(recorded.asked.at(0).customButtons, QStringList({"Abbrechen", "Beschädigte Datei öffnen"}));
    }

    // The sample diary is worked on in a temporary copy, also from a folder that takes no file;
    // it is never saved, so its read-only file is no reason for a warning.
    void sampleInReadOnlyFolder()
    {
        ovxtest::RecordedBoxes recorded;
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/Muster.qk2");
        QVERIFY(makeDiary(path));
        QVERIFY(ovxtest::execSql(path, {QStringLiteral("INSERT INTO meta (key, value) VALUES ('isdp', '42')")}));
        WritableScope readOnly([dir](const QString &p) { return !p.startsWith(dir); });
        Document d;
        QVERIFY(d.open(path));
        QVERIFY(d->isSampleDocument());
        const QString workingCopy = d->filepathWorkingCopy();
        QCOMPARE(QFileInfo(workingCopy).absolutePath(), ovx::privateTempDir());
        QVERIFY(workingCopy.endsWith(QLatin1String(".qk2")));
        QVERIFY(!QFileInfo::exists(path + QStringLiteral(".workingcopy")));
        QCOMPARE(lifecycle::filesIn(dir), QStringList{"Muster.qk2"});
        QVERIFY(recorded.asked.isEmpty());
        QCOMPARE(openContent(*d.doc), QStringLiteral("old"));

        QCOMPARE(d->save(QString()), ovx::SaveResult::Cancelled);
        QCOMPARE(recorded.texts().last(), QStringLiteral("Das Musterprojekt kann nicht gespeichert werden."));
        QVERIFY(d->close());
        QVERIFY(!QFileInfo::exists(workingCopy));
    }

    void otherDiaryInReadOnlyFolderIsRefused()
    {
        ovxtest::RecordedBoxes recorded;
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/Haus.qk2");
        QVERIFY(makeDiary(path));
        WritableScope readOnly([dir](const QString &p) { return !p.startsWith(dir); });
        Document d;
        QVERIFY(!d.open(path));
        // The message is the only one: nothing is left to report.
        QVERIFY(!d.reportFailure);
        QCOMPARE(recorded.texts(), QStringList{QStringLiteral("Die Working Copy Datei konnte nicht erstellt werden.\n\nDer "
                                                           "Ordner\n%1\nist schreibgeschützt. Kopieren Sie die Datei "
                                                           "zum Bearbeiten in einen Ordner, in dem Sie schreiben dürfen.")
                                                .arg(dir)});
        QCOMPARE(filesIn(dir), QStringList{"Haus.qk2"});
    }

    // Work kept after a failed save, in a folder that still takes no file when the diary is
    // opened again: one box says that the folder cannot be written and that the work waits
    // there, nothing is opened, and the working copy and its lock file stay as they were; once
    // the folder takes files again, the next open reopens the work.
    void keptWorkBehindReadOnlyFolder()
    {
        const QString dir = ovxtest::freshDir() + QStringLiteral("/Baustelle");
        const QString path = dir + QStringLiteral("/K.qk2");
        const QString workingCopy = path + QStringLiteral(".workingcopy");
        QVERIFY(QDir().mkpath(dir) && makeDiary(path) && makeDiary(workingCopy, "unsaved"));
        QVERIFY(ovxtest::writeFile(dir + QStringLiteral("/K.udf"),
                                   (QStringList{ovx::userName(), ovx::computerName(), "1.2.20", "08:00"}.join('\n') + '\n')
                                       .toUtf8()));
        const QByteArray copy = ovxtest::readFile(workingCopy);
        const QByteArray lock = ovxtest::readFile(dir + QStringLiteral("/K.udf"));
        QVERIFY(::chmod(QFile::encodeName(dir).constData(), 0555) == 0);
        const auto writable = qScopeGuard([&dir] { ::chmod(QFile::encodeName(dir).constData(), 0755); });
        {
            ovxtest::RecordedBoxes recorded;
            ovxtest::FileRightsApply rights;
            Document d;
            QVERIFY(!d.open(path));
            QVERIFY(!d.reportFailure);
            QVERIFY2(recorded.titles() == QStringList{"Datei öffnen"}, qPrintable(recorded.texts().join('|')));
            QCOMPARE(recorded.texts(),
                     QStringList{QStringLiteral("In den Ordner\n%1\nkann nicht geschrieben werden. Die Working Copy der "
                                                "letzten Bearbeitung\n%2\nmit den Änderungen, die noch nicht gespeichert "
                                                "sind, bleibt dort erhalten und wartet auf das nächste Öffnen der Datei, "
                                                "wenn in den Ordner wieder geschrieben werden kann. Die Datei wird jetzt "
                                                "nicht geöffnet.")
                                     .arg(dir, workingCopy)});
            QVERIFY(!d->isValid());
        }
        QCOMPARE(filesIn(dir), QStringList({"K.qk2", "K.qk2.workingcopy", "K.udf"}));
        QCOMPARE(ovxtest::readFile(workingCopy), copy);
        QCOMPARE(ovxtest::readFile(dir + QStringLiteral("/K.udf")), lock);

        QVERIFY(::chmod(QFile::encodeName(dir).constData(), 0755) == 0);
        ovxtest::RecordedBoxes recorded;
        Document d;
        QVERIFY(d.open(path));
        QCOMPARE(recorded.texts(), QStringList{Recovery});
        QCOMPARE(openContent(*d.doc), QStringLiteral("unsaved"));
    }

    // The working copy of a write-protected file is made writable; it stays readable.
    void workingCopyKeepsReadPermission()
    {
        ovxtest::RecordedBoxes recorded;
        const QString path = ovxtest::freshDir() + QStringLiteral("/R.qk2");
        QVERIFY(makeDiary(path));
        WritableScope check([](const QString &p) {
            if (!p.endsWith(QLatin1String(".workingcopy")))
                return true;
            QFile::setPermissions(p, QFileDevice::ReadOwner | QFileDevice::ReadUser | QFileDevice::ReadGroup);
            return false;
        });
        Document d;
        QVERIFY(d.open(path));
        QCOMPARE(QFile::permissions(d->filepathWorkingCopy()),
                 QFileDevice::ReadOwner | QFileDevice::ReadUser | QFileDevice::ReadGroup | QFileDevice::WriteOwner |
                     QFileDevice::WriteUser);
    }

    // After a failed open nothing of it stays: the next open fails the same way, not as locked.
    void failedOpenLeavesNothing_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("reportFailure");
        QTest::newRow("missing table") << "DROP TABLE entry_photo" << "Datenbankfehler" << "Tabelle entry_photo fehlt"
                                       << false;
        // No diary at all: told as such, not by SQLite's error on the missing table.
        QTest::newRow("no meta table") << "DROP TABLE meta" << "Datei öffnen" << "" << false;
    }
    void failedOpenLeavesNothing()
    {
        QFETCH(QString, statement);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(bool, reportFailure);
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/F.qk2");
        QVERIFY(makeDiary(path));
        QVERIFY(ovxtest::execSql(path, {statement}));
        for (int attempt = 0; attempt < 2; ++attempt) {
            ovxtest::RecordedBoxes recorded;
            Document d;
            QVERIFY(!d.open(path));
            QCOMPARE(d.reportFailure, reportFailure);
            QCOMPARE(recorded.titles(), QStringList{title});
            if (!text.isEmpty())
                QCOMPARE(recorded.texts(), QStringList{text});
            QCOMPARE(filesIn(dir), QStringList{"F.qk2"});
            QVERIFY(connections().isEmpty());
            QVERIFY(!d->isValid());
        }
    }

    // A diary without one of the columns a new diary has: added when SQLite can add it to a
    // table with rows, else the open is refused with table and column.
    void missingOriginalColumn_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<bool>("opens");
        QTest::newRow("nullable") << "tests" << true;
        QTest::newRow("not null without default") << "progress" << false;
    }
    void missingOriginalColumn()
    {
        QFETCH(QString, column);
        QFETCH(bool, opens);
        ovxtest::RecordedBoxes recorded;
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/C.qk2");
        QVERIFY(makeDiary(path));
        QVERIFY(ovxtest::execSql(path, {QStringLiteral("ALTER TABLE entry DROP COLUMN %1").arg(column)}));
        const QByteArray before = ovxtest::readFile(path);
        Document d;
        QCOMPARE(d.open(path), opens);
        if (opens) {
            QVERIFY(d->upgrade().tableSchemas().value(QStringLiteral("entry")).contains(column));
            QVERIFY(recorded.asked.isEmpty());
            return;
        }
        QVERIFY(!d.reportFailure);
        QCOMPARE(recorded.texts(), QStringList{QStringLiteral("Tabelle entry: Spalte %1 fehlt").arg(column)});
        QCOMPARE(filesIn(dir), QStringList{"C.qk2"});
        QCOMPARE(ovxtest::readFile(path), before);
    }

    // A recovered working copy keeps its unsaved work when the open fails.
    void failedOpenKeepsRecoveredWorkingCopy()
    {
        ovxtest::RecordedBoxes recorded;
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/F.qk2");
        const QString workingCopy = path + QStringLiteral(".workingcopy");
        QVERIFY(makeDiary(path) && makeDiary(workingCopy, "unsaved"));
        QVERIFY(ovxtest::execSql(workingCopy, {QStringLiteral("DROP TABLE entry_scheduleddelivery")}));
        QVERIFY(OvxDocFiles::writeLockFile(dir + QStringLiteral("/F.udf")));
        Document d;
        QVERIFY(!d.open(path));
        QCOMPARE(recorded.texts(), QStringList({Recovery, "Tabelle entry_scheduleddelivery fehlt"}));
        QCOMPARE(filesIn(dir), QStringList({"F.qk2", "F.qk2.workingcopy", "F.udf"}));
        QCOMPARE(contentOf(workingCopy), QStringLiteral("unsaved"));
        QVERIFY(connections().isEmpty());
    }
};

class TestSecondProcess : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }

    void lockedByAnotherProcess_data()
    {
        QTest::addColumn<bool>("lockFile");
        QTest::newRow("with lock file") << true;
        QTest::newRow("without lock file") << false;
    }
    void lockedByAnotherProcess()
    {
        QFETCH(bool, lockFile);
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/Haus.qk2");
        QVERIFY(makeDiary(path));
        // The holder runs in American English: the message gives its date with the whole year.
        QProcess holder;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
        environment.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
        holder.setProcessEnvironment(environment);
        const QDate day = QDate::currentDate();
        holder.start(ovxtest::buildDir() + QStringLiteral("/tests/diarychild"), {QStringLiteral("hold"), path});
        QVERIFY(holder.waitForStarted());
        QVERIFY(holder.waitForReadyRead(30000));
        QCOMPARE(holder.readLine().trimmed(), QByteArray("open"));
        const QString lock = dir + QStringLiteral("/Haus.udf");
        const QStringList lines = lockLines(lock);
        QCOMPARE(lines.size(), 4);
        const QLocale american(QLocale::English, QLocale::UnitedStates);
        QVERIFY2(lines.at(2) == ovx::shortDateText(day, american) || lines.at(2) == ovx::shortDateText(day.addDays(1), american),
                 qPrintable(lines.at(2)));
        if (!lockFile)
            QVERIFY(QFile::remove(lock));
        const QByteArray workingCopy = ovxtest::readFile(path + QStringLiteral(".workingcopy"));

        {
            ovxtest::RecordedBoxes recorded;
            Document d;
            QElapsedTimer timer;
            timer.start();
            QVERIFY(!d.open(path));
            QVERIFY(timer.elapsed() < 4000); // reported at once, no waiting for the lock
            QVERIFY(!d.reportFailure);
            QCOMPARE(recorded.titles(), QStringList{"Datenbank in Bearbeitung"});
            QCOMPARE(recorded.texts(),
                     QStringList{lockFile ? QStringLiteral("Die Datei konnte nicht geöffnet werden, da sie in "
                                                           "Bearbeitung ist von\nUser: %1\nComputer: %2\nseit dem %3 %4 "
                                                           "Uhr.")
                                                .arg(lines.at(0), lines.at(1), lines.at(2), lines.at(3))
                                          : QStringLiteral("Die Datei konnte nicht geöffnet werden, da sie in "
                                                           "Bearbeitung ist.")});
            QCOMPARE(ovxtest::readFile(path + QStringLiteral(".workingcopy")), workingCopy);
            QCOMPARE(QFileInfo::exists(lock), lockFile);
            QVERIFY(connections().isEmpty());
        }

        holder.closeWriteChannel();
        QVERIFY(holder.waitForFinished(30000));
        QCOMPARE(holder.exitCode(), 0);
        QCOMPARE(filesIn(dir), QStringList{"Haus.qk2"});
        ovxtest::RecordedBoxes recorded;
        Document d;
        QVERIFY(d.open(path));
        QVERIFY(recorded.asked.isEmpty());
    }

    // Something other than a regular file at a name that opening writes beside the diary (the
    // lock file, the working copy, the attached documents and SQLite's journals of both) or that
    // SQLite reads beside the diary itself (its journal and log, also beside the sample diary,
    // which is only looked at), as another user of a shared folder may plant it: the open in a
    // real second program is refused with one box (a FIFO does not hold it), nothing is written
    // through a link, and what was planted stays as it was.
    void notRegularBesideTheDiary_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("sample");
        for (const QString name : {"D.udf", "D.qk2.workingcopy", "D.qkb", "D.qkb-journal", "D.qk2.workingcopy-journal",
                                   "D.qk2-journal", "D.qk2-wal", "D.qk2-shm"})
            for (const QString &kind : ovxtest::plantedKinds())
                QTest::newRow(qPrintable(name + QLatin1Char(' ') + kind)) << name << kind << false;
        for (const QString name : {"D.qk2-journal", "D.qk2-wal"})
            for (const QString &kind : ovxtest::plantedKinds())
                QTest::newRow(qPrintable(QStringLiteral("sample diary, ") + name + QLatin1Char(' ') + kind))
                    << name << kind << true;
    }
    void notRegularBesideTheDiary()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(bool, sample);
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/share/D.qk2");
        QVERIFY(QDir().mkpath(dir + QStringLiteral("/share")) && makeDiary(path));
        if (sample)
            QVERIFY(ovxtest::execSql(path, {QStringLiteral("INSERT INTO meta (key, value) VALUES ('isdp', '42')")}));
        if (name != QLatin1String("D.qkb"))
            QVERIFY(createDocuments(dir + QStringLiteral("/share/D.qkb")));
        const QString planted = dir + QStringLiteral("/share/") + name;
        const QString victim = dir + QStringLiteral("/other/victim.qk2");
        QVERIFY(ovxtest::plant(kind, planted, victim));
        const QDir share(dir + QStringLiteral("/share"));
        const auto everything = QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot;
        const QStringList before = share.entryList(everything);
        const QByteArray diary = ovxtest::readFile(path);

        const ovxtest::ChildOpen opened = ovxtest::openInChild(QStringLiteral("diarychild"), path);
        QCOMPARE(opened.exitCode, 3);
        const QString box = QStringLiteral("Datei öffnen: Die Datei\n%1\nwird nicht geöffnet: unter dem Namen\n%2\nsteht "
                                           "neben ihr keine gewöhnliche Datei, sondern eine Verknüpfung, ein Ordner oder "
                                           "ein Gerät. Das Programm schreibt nicht dorthin. Entfernen Sie es oder geben "
                                           "Sie ihm einen anderen Namen und öffnen Sie die Datei dann erneut.\n")
                                .arg(path, planted);
        QVERIFY2(opened.boxes.count(box) == 1, qPrintable(opened.boxes));
        QVERIFY2(!QString(opened.boxes).remove(box).contains(QStringLiteral("Datei")), qPrintable(opened.boxes));
        QVERIFY(ovxtest::stillPlanted(kind, planted, victim));
        QCOMPARE(share.entryList(everything), before);
        // Its bytes: SQLite would read what stands beside it.
        QCOMPARE(ovxtest::readFile(path), diary);
    }

    // Every name of a diary leads to its one file: a link opens the real file, whose working
    // copy, lock file and backups stay beside it, and saving keeps the link.
    void linkLeadsToTheRealFile()
    {
        ovxtest::RecordedBoxes recorded;
        const QString dir = ovxtest::freshDir();
        const QString real = dir + QStringLiteral("/real/D.qk2");
        const QString link = dir + QStringLiteral("/links/link.qk2");
        QVERIFY(makeDiary(real) && QDir().mkpath(dir + QStringLiteral("/links")));
        QVERIFY(QFile::link(QStringLiteral("../real/D.qk2"), link));
        Document d;
        QVERIFY(d.open(link));
        QCOMPARE(d->filepath(), real);
        QCOMPARE(d->filepathWorkingCopy(), real + QStringLiteral(".workingcopy"));
        QCOMPARE(d->lockFilePath(), dir + QStringLiteral("/real/D.udf"));
        QCOMPARE(QDir(dir + QStringLiteral("/links")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{"link.qk2"});
        QVERIFY(setOpenContent(*d.doc, "new"));
        QCOMPARE(d->save(QString()), ovx::SaveResult::Saved);
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(contentOf(link), QStringLiteral("new"));
        QVERIFY(!QFileInfo(real + QStringLiteral(".bak")).isSymLink());
        QCOMPARE(contentOf(real + QStringLiteral(".bak")), QStringLiteral("old"));
        QVERIFY(d->close());
        QCOMPARE(filesIn(dir + QStringLiteral("/real")), QStringList({"D.qk2", "D.qk2.bak"}));
    }

    // A program that holds the diary under one name keeps every other name out.
    void heldUnderAnotherName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("symbolic link") << "link.qk2";
        QTest::newRow("hard link") << "hard.qk2";
    }
    void heldUnderAnotherName()
    {
        QFETCH(QString, name);
        const QString dir = ovxtest::freshDir();
        const QString real = dir + QStringLiteral("/D.qk2");
        QVERIFY(makeDiary(real));
        QVERIFY(QFile::link(QStringLiteral("D.qk2"), dir + QStringLiteral("/link.qk2")));
        QVERIFY(::link(QFile::encodeName(real).constData(), QFile::encodeName(dir + "/hard.qk2").constData()) == 0);
        QProcess holder;
        holder.start(ovxtest::buildDir() + QStringLiteral("/tests/diarychild"), {QStringLiteral("hold"), real});
        QVERIFY(holder.waitForStarted());
        QVERIFY(holder.waitForReadyRead(30000));
        QCOMPARE(holder.readLine().trimmed(), QByteArray("open"));
        const QStringList files = filesIn(dir);
        {
            ovxtest::RecordedBoxes recorded;
            Document d;
            QVERIFY(!d.open(dir + QLatin1Char('/') + name));
            QVERIFY(!d.reportFailure);
            QCOMPARE(recorded.titles(), QStringList{"Datenbank in Bearbeitung"});
            QCOMPARE(filesIn(dir), files);
        }
        holder.closeWriteChannel();
        QVERIFY(holder.waitForFinished(30000));
        QCOMPARE(holder.exitCode(), 0);
    }

    // Once the working copy of an open diary is on the disk, its lock file loses the pending
    // mark, and the working copy of a program killed then is reopened.
    void killedHolderLeavesItsWorkingCopy()
    {
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/Haus.qk2");
        QVERIFY(makeDiary(path) && addBulk(path, 200, 3000));
        const QString lock = dir + QStringLiteral("/Haus.udf");
        QProcess holder;
        holder.start(ovxtest::buildDir() + QStringLiteral("/tests/diarychild"), {QStringLiteral("hold"), path});
        QVERIFY(holder.waitForStarted());
        QVERIFY(holder.waitForReadyRead(30000));
        QCOMPARE(holder.readLine().trimmed(), QByteArray("open"));
        QTRY_VERIFY_WITH_TIMEOUT(!OvxDocFiles::isPendingLockFile(lock), 30000);
        QCOMPARE(ovxtest::readFile(lock).count('\n'), 4);
        ::kill(pid_t(holder.processId()), SIGKILL);
        holder.waitForFinished(30000);

        ovxtest::RecordedBoxes recorded;
        Document d;
        QVERIFY(d.open(path));
        QCOMPARE(recorded.texts(), QStringList{Recovery});
        QVERIFY(d->close());
        QCOMPARE(filesIn(dir), QStringList{"Haus.qk2"});
    }

    // A change written right after opening, while the fresh working copy may still be on its
    // way to the disk, survives a kill: the next open reopens the working copy with it.
    void changeRightAfterOpeningSurvivesAKill()
    {
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/Haus.qk2");
        QVERIFY(makeDiary(path) && addBulk(path, 400, 6000));
        const QString lock = dir + QStringLiteral("/Haus.udf");
        QProcess writer;
        writer.start(ovxtest::buildDir() + QStringLiteral("/tests/diarychild"),
                     {QStringLiteral("write"), path, QStringLiteral("unsaved")});
        QVERIFY(writer.waitForStarted());
        QVERIFY(ovxtest::waitForLine(writer, "written"));
        // The kill comes at once, not after waiting for the lock file to be confirmed.
        ::kill(pid_t(writer.processId()), SIGKILL);
        writer.waitForFinished(30000);
        const bool pending = OvxDocFiles::isPendingLockFile(lock);

        ovxtest::RecordedBoxes recorded;
        Document d;
        QVERIFY(d.open(path));
        QCOMPARE(recorded.texts(), QStringList{Recovery});
        QCOMPARE(openContent(*d.doc), QStringLiteral("unsaved"));
        QVERIFY(d->close());
        QVERIFY(!pending);
    }

    // The diary's folder is renamed (by a file manager, a sync client) while the working copy
    // an open made is still on its way to the disk; a report is then added and the program is
    // killed. The lock file was confirmed through its descriptor, not by its old name: the next
    // open of the diary in its new folder reopens the work.
    void changeAfterFolderMovedWhileOpeningSurvivesAKill()
    {
        const QString dir = ovxtest::freshDir();
        QVERIFY(QDir().mkpath(dir + QStringLiteral("/before")));
        const QString path = dir + QStringLiteral("/before/Haus.qk2");
        QVERIFY(makeDiary(path) && addBulk(path, 200, 6000));
        QProcess writer;
        writer.start(ovxtest::buildDir() + QStringLiteral("/tests/diarychild"),
                     {QStringLiteral("moved"), path, QStringLiteral("unsaved")});
        QVERIFY(writer.waitForStarted());
        const auto killWriter = qScopeGuard([&writer] {
            if (writer.state() != QProcess::NotRunning && writer.processId() > 0)
                ::kill(pid_t(writer.processId()), SIGKILL);
            writer.waitForFinished(30000);
        });
        QVERIFY(ovxtest::waitForLine(writer, "flushing"));
        QVERIFY(QDir().rename(dir + QStringLiteral("/before"), dir + QStringLiteral("/after")));
        writer.write("\n");
        QVERIFY(ovxtest::waitForLine(writer, "written"));
        QVERIFY(writer.processId() > 0);
        ::kill(pid_t(writer.processId()), SIGKILL);
        writer.waitForFinished(30000);
        const QString moved = dir + QStringLiteral("/after/Haus.qk2");
        QVERIFY(!OvxDocFiles::isPendingLockFile(dir + QStringLiteral("/after/Haus.udf")));

        ovxtest::RecordedBoxes recorded;
        Document d;
        QVERIFY(d.open(moved));
        QCOMPARE(recorded.texts(), QStringList{Recovery});
        QCOMPARE(openContent(*d.doc), QStringLiteral("unsaved"));
        QVERIFY(d->close());
        QCOMPARE(contentOf(moved), QStringLiteral("old"));
    }

    // A program killed with its diary open leaves a working copy; its lock file may then be gone
    // (deleted by hand, not carried along by a sync) or still carry the pending mark. A copy that
    // holds nothing the diary lacks goes without a word only then; a copy holding a change is
    // reopened as unsaved work, whatever the lock file says, and saving puts the change into the
    // diary, while closing without saving leaves the diary as it was.
    // The copy is "copied" (made from the diary as opening makes it, never written), "opened" (a
    // real program opened the diary, which writes into its copy, and was killed) or "changed" (a
    // real program wrote a change and was killed).
    void killedRunBesideAnyLockFile_data()
    {
        QTest::addColumn<QString>("lockFile");
        QTest::addColumn<QString>("copy");
        QTest::addColumn<bool>("save");
        QTest::addColumn<bool>("reopened");
        for (const QString lockFile : {"missing", "pending", "own"}) {
            const bool own = lockFile == QLatin1String("own");
            QTest::newRow(qPrintable(lockFile + ", copied")) << lockFile << "copied" << false << own;
            // What opening wrote cannot be told from work: the copy is offered, not dropped.
            QTest::newRow(qPrintable(lockFile + ", opened")) << lockFile << "opened" << false << true;
            QTest::newRow(qPrintable(lockFile + ", changed, saved")) << lockFile << "changed" << true << true;
            QTest::newRow(qPrintable(lockFile + ", changed, not saved")) << lockFile << "changed" << false << true;
        }
        // Another user's run: its copy is kept aside with a word, the diary opens as saved.
        QTest::newRow("other user, opened") << "other user" << "opened" << false << false;
        QTest::newRow("other user, changed") << "other user" << "changed" << false << false;
    }
    void killedRunBesideAnyLockFile()
    {
        QFETCH(QString, lockFile);
        QFETCH(QString, copy);
        QFETCH(bool, save);
        QFETCH(bool, reopened);
        const bool changed = copy == QLatin1String("changed");
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/Haus.qk2");
        // More than one block of the comparison.
        QVERIFY(makeDiary(path) && addBulk(path, 400, 6000));
        const QString lock = dir + QStringLiteral("/Haus.udf");
        const QString workingCopy = path + QStringLiteral(".workingcopy");
        QProcess child;
        const auto killChild = qScopeGuard([&child] {
            if (child.state() != QProcess::NotRunning && child.processId() > 0)
                ::kill(pid_t(child.processId()), SIGKILL);
            child.waitForFinished(30000);
        });
        if (copy == QLatin1String("copied")) {
            QVERIFY(OvxWorkingCopy::copyDocument(path, workingCopy) && OvxDocFiles::writeLockFile(lock, false));
            QCOMPARE(ovxtest::readFile(workingCopy), ovxtest::readFile(path));
        } else {
            child.start(ovxtest::buildDir() + QStringLiteral("/tests/diarychild"),
                        changed ? QStringList{QStringLiteral("write"), path, QStringLiteral("unsaved")}
                                : QStringList{QStringLiteral("hold"), path});
            QVERIFY(child.waitForStarted());
            QVERIFY(ovxtest::waitForLine(child, changed ? "written" : "open"));
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(lock) && !OvxDocFiles::isPendingLockFile(lock), 30000);
            QVERIFY(child.processId() > 0);
            ::kill(pid_t(child.processId()), SIGKILL);
            QVERIFY(child.waitForFinished(30000));
        }
        QCOMPARE(contentOf(workingCopy), changed ? QStringLiteral("unsaved") : QStringLiteral("old"));
        if (lockFile == QLatin1String("missing"))
            QVERIFY(QFile::remove(lock));
        else if (lockFile == QLatin1String("pending"))
            QVERIFY(ovxtest::writeFile(lock, ovxtest::readFile(lock) + "pending\n") && OvxDocFiles::isPendingLockFile(lock));
        const bool foreign = lockFile == QLatin1String("other user");
        QStringList lines = lockLines(lock);
        if (foreign) {
            QVERIFY(lines.size() >= 4);
            lines[0] = lines.at(0) + QStringLiteral("x");
            QVERIFY(ovxtest::writeFile(lock, (lines.join('\n') + '\n').toUtf8()));
        }
        const QString aside = dir + QStringLiteral("/Haus.RECOVERED.qk2");
        const QByteArray diary = ovxtest::readFile(path);

        {
            ovxtest::RecordedBoxes recorded;
            Document d;
            QVERIFY(d.open(path));
            QCOMPARE(recorded.texts(), reopened  ? QStringList{Recovery}
                                       : foreign ? QStringList{foreignKeptText(lines, aside)}
                                                 : QStringList());
            QCOMPARE(openContent(*d.doc), changed && !foreign ? QStringLiteral("unsaved") : QStringLiteral("old"));
            // Reopened work is unsaved work.
            QCOMPARE(d->changes().isChanged(), reopened);
            QCOMPARE(ovxtest::readFile(path), diary);
            if (save)
                QCOMPARE(d->save(QString()), ovx::SaveResult::Saved);
            QVERIFY(d->close());
        }
        QCOMPARE(contentOf(path), save ? QStringLiteral("unsaved") : QStringLiteral("old"));
        if (!save)
            QCOMPARE(ovxtest::readFile(path), diary);
        QVERIFY(!QFileInfo::exists(workingCopy) && !QFileInfo::exists(lock));
        // The other's run, read back on a connection of its own under the name it was kept under.
        QCOMPARE(QFileInfo::exists(aside), foreign);
        if (foreign)
            QCOMPARE(contentOf(aside), changed ? QStringLiteral("unsaved") : QStringLiteral("old"));
    }

    // Another user's lost run is kept aside by a second program that is killed at a step of
    // keeping it: whatever step, the run's work and its attached documents end up together under
    // one kept name (the next open finishes what the kill left), the diary's own documents file
    // is as last saved, and a save of the diary then takes none of the run's documents. The
    // three files are read back by another reader.
    void killedWhileKeepingForeignWork_data()
    {
        QTest::addColumn<QString>("step");
        for (const QString step : {"documents copied", "documents kept", "copy kept", "lock removed", "documents reset"})
            QTest::newRow(qPrintable(step)) << step;
    }
    void killedWhileKeepingForeignWork()
    {
        QFETCH(QString, step);
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/L.qk2");
        const QString documents = dir + QStringLiteral("/L.qkb");
        QVERIFY(makeDiary(path) && makeDiary(path + QStringLiteral(".workingcopy"), "unsaved"));
        QVERIFY(createDocuments(documents));
        // Saved, deleted by the lost run, added by the lost run.
        QVERIFY(addDocuments(documents, {{1, 5, "entry_document", 1, KavDocuments::Saved, "plan.pdf", "plan"},
                                         {2, 5, "entry_document", 2, KavDocuments::SavedDeleted, "alt.pdf", "alt"},
                                         {3, 6, "entry_document", 3, KavDocuments::Added, "neu.pdf", "inhalt"}}));
        const QStringList lock{ovx::userName() + "x", ovx::computerName(), "1.2.20", "08:00"};
        QVERIFY(ovxtest::writeFile(dir + QStringLiteral("/L.udf"), (lock.join('\n') + '\n').toUtf8()));

        QProcess child;
        const auto killChild = qScopeGuard([&child] {
            if (child.state() != QProcess::NotRunning && child.processId() > 0)
                ::kill(pid_t(child.processId()), SIGKILL);
            child.waitForFinished(30000);
        });
        child.start(ovxtest::buildDir() + QStringLiteral("/tests/diarychild"), {QStringLiteral("aside"), path, step});
        QVERIFY(child.waitForStarted());
        QVERIFY(ovxtest::waitForLine(child, step.toUtf8()));
        QVERIFY(child.processId() > 0);
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(30000));

        {
            ovxtest::RecordedBoxes recorded;
            Document d;
            QVERIFY2(d.open(path), qPrintable(recorded.texts().join('|')));
            QCOMPARE(openContent(*d.doc), QStringLiteral("old"));
            QVERIFY(setOpenContent(*d.doc, "saved"));
            QCOMPARE(d->save(QString()), ovx::SaveResult::Saved);
            QVERIFY(d->close());
        }
        const auto rows = [](const QString &file) {
            return ovxtest::sqliteRows(file, QStringLiteral("SELECT documentname, status, CAST(document_content AS "
                                                            "TEXT) FROM documents ORDER BY id"));
        };
        QCOMPARE(ovxtest::sqliteRows(path, QStringLiteral("SELECT value FROM meta WHERE key = 'content'")),
                 QStringList{"saved"});
        QCOMPARE(rows(documents), QStringList({"plan.pdf|0|plan", "alt.pdf|0|alt"}));
        // One kept copy with its documents; a documents file kept before the kill holds them too.
        const QStringList files = filesIn(dir);
        const QStringList kept = files.filter(QRegularExpression(QStringLiteral("^L\\.RECOVERED.*\\.qk2$")));
        QCOMPARE(kept.size(), 1);
        QCOMPARE(ovxtest::sqliteRows(dir + QLatin1Char('/') + kept.first(),
                                     QStringLiteral("SELECT value FROM meta WHERE key = 'content'")),
                 QStringList{"unsaved"});
        QVERIFY2(files.contains(kept.first().chopped(4) + QStringLiteral(".qkb")), qPrintable(files.join(',')));
        for (const QString &file : files.filter(QRegularExpression(QStringLiteral("^L\\.RECOVERED.*\\.qkb$"))))
            QCOMPARE(rows(dir + QLatin1Char('/') + file), QStringList({"plan.pdf|0|plan", "neu.pdf|0|inhalt"}));
        for (const QString &file : files)
            QVERIFY2(file.startsWith(QStringLiteral("L.")) && !file.contains(QStringLiteral(".tmp")) &&
                         file != QStringLiteral("L.udf") && !file.contains(QStringLiteral("workingcopy")),
                     qPrintable(files.join(',')));
    }

    // A program killed at random moments while it opens a diary leaves nothing that keeps the
    // next open out: no partial working copy, no temporary copy.
    void killedWhileOpening()
    {
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/K.qk2");
        QVERIFY(makeDiary(path) && addBulk(path, 600, 20000));
        const QString child = ovxtest::buildDir() + QStringLiteral("/tests/diarychild");
        qint64 openTime = 0;
        {
            QProcess holder;
            QElapsedTimer timer;
            timer.start();
            holder.start(child, {QStringLiteral("hold"), path});
            QVERIFY(holder.waitForStarted());
            QVERIFY(holder.waitForReadyRead(30000));
            openTime = qMax<qint64>(timer.elapsed(), 5);
            holder.closeWriteChannel();
            QVERIFY(holder.waitForFinished(30000));
        }
        int killedBeforeOpen = 0;
        for (int round = 0; round < 15; ++round) {
            QProcess holder;
            holder.start(child, {QStringLiteral("hold"), path});
            QVERIFY(holder.waitForStarted());
            QThread::msleep(QRandomGenerator::global()->bounded(int(openTime * 12 / 10) + 1));
            ::kill(pid_t(holder.processId()), SIGKILL);
            holder.waitForFinished(30000);
            killedBeforeOpen += !holder.readAll().contains("open");

            ovxtest::RecordedBoxes recorded;
            Document d;
            QVERIFY2(d.open(path), qPrintable(recorded.texts().join('|') + filesIn(dir).join(',')));
            QCOMPARE(openContent(*d.doc), QStringLiteral("old"));
            QVERIFY(d->close());
            QCOMPARE(filesIn(dir), QStringList{"K.qk2"});
        }
        qInfo("killed before the open ended in %d of 15 rounds (an open takes about %lld ms)", killedBeforeOpen,
              openTime);
    }
};

OVX_TEST_CLASS(TestOpenDiary)
OVX_TEST_CLASS(TestSecondProcess)
#include "tst_open.moc"
