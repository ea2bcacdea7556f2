// The schema upgrade of older diaries: old layouts end with the current columns, the data
// conversions of the rebuilds, the messages, and a failure that leaves the file as it was.
#include "diaryfixture.h"
#include "fixtures.h"
#include "kavdocument.h"
#include "kavdocumentupgrade.h"
#include "kaveditmarks.h"
#include "kavdocumenttransactions.h"
#include "kavschemaupgrade.h"
#include "oldlayouts.h"
#include "openpass.h"
#include "ovxtest.h"
#include "recordedboxes.h"

#include <QSqlQuery>

using openpass::OpenPass;
using Schemas = KavSchemaUpgrade::Schemas;

namespace {
// The definitions the upgrade writes where the creation script declares less: columns added
// with ALTER TABLE need a DEFAULT, and the time recording is created with a nullable count.
const QHash<QString, QString> UpgradeDefinitions = {
    {"company.pos", "INTEGER NOT NULL DEFAULT 0"},
    {"entry_attendee.pos", "INTEGER NOT NULL DEFAULT 0"},
    {"entry_workforce.pos", "INTEGER NOT NULL DEFAULT 0"},
    {"entry_time_recording.pos", "INTEGER NOT NULL DEFAULT 0"},
    {"entry_time_recording.person_count", "INTEGER"},
    {"entry_progress.pos", "INTEGER NOT NULL DEFAULT 0"},
    {"entry_progress.roomname", "TEXT NOT NULL DEFAULT \"\""},
    {"entry_progress.roombook_number", "TEXT NOT NULL DEFAULT \"\""},
    {"entry_task.pos", "INTEGER NOT NULL DEFAULT 0"},
    {"entry_constructionmeasure.pos", "INTEGER NOT NULL DEFAULT 0"},
    {"entry_constructionmaterial.pos", "INTEGER NOT NULL DEFAULT 0"},
    {"entry_scheduleddelivery.pos", "INTEGER NOT NULL DEFAULT 0"},
    {"entry_telephone_notice.pos", "INTEGER NOT NULL DEFAULT 0"},
    {"entry_concern.pos", "INTEGER NOT NULL DEFAULT 0"},
    {"entry_equipment.pos", "INTEGER NOT NULL DEFAULT 0"},
    {"entry.print_notice", "INTEGER NOT NULL DEFAULT 1"},
    {"entry.print_telephone_notice", "INTEGER NOT NULL DEFAULT 1"},
    {"entry.exported_by_app", "INTEGER DEFAULT 0"},
    {"audio.recording_status", "INTEGER NOT NULL DEFAULT 0"},
};

// entry_progress of a file whose date was still required while the later columns were added.
const QStringList ProgressWithNotNullDate = {
    "DROP TABLE entry_progress",
    "CREATE TABLE entry_progress (id INTEGER NOT NULL PRIMARY KEY, entry_id INTEGER NOT NULL, type INTEGER NOT NULL, "
    "description TEXT NOT NULL, company_id INTEGER, date DATE NOT NULL, roomname TEXT NOT NULL DEFAULT \"\", "
    "roombook_number TEXT NOT NULL DEFAULT \"\", pos INTEGER NOT NULL DEFAULT 0, image_cnt INTEGER)",
};

// Title of the box that announces the structure extension. layouts() compares the whole list of
// titles with it, so a second box beside this one fails the test as well.
const QString StructureTitle = QStringLiteral("Datei-Warnung");

// Reads the table definitions through a connection of its own, so it sees what is in the file and
// not what a document object holds. If the file can't be opened the result stays empty.
Schemas schemasOf(const QString &path)
{
    const QString name = QStringLiteral("upgrade-schema-read");
    Schemas schemas;
    {
        // The inner block matters: db must be destroyed before removeDatabase() is called, because
        // Qt warns about a connection still in use and leaves any remaining handle unusable. The
        // name can be used again for the next call once it is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (db.open())
            schemas = KavSchemaUpgrade::tableSchemas(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return schemas;
}

// Creates a new diary for each call and reads it back, so the reference follows the current
// creation script instead of a list kept here. An empty result means that the diary could not be
// created or read; the caller has to check for it.
Schemas freshSchemas()
{
    const QString path = ovxtest::freshDir() + QStringLiteral("/fresh.qk2");
    return ovxtest::createDiaryFile(path) ? schemasOf(path) : Schemas();
}

// QHash gives its keys in no defined order. Sorting them lets two column sets be compared as
// lists, and a failure shows the first name that differs.
QStringList sortedKeys(const QHash<QString, QString> &hash)
{
    QStringList keys = hash.keys();
    keys.sort();
    return keys;
}

// Same tables and columns as a new diary; each definition is the new diary's or the one the
// upgrade step writes for that column.
void compareWithFreshDiary(const Schemas &upgraded)
{
    const Schemas fresh = freshSchemas();
    // A failed check in this helper returns from the helper only. The test is marked as failed,
    // but layouts() goes on with its next lines.
    QVERIFY(!fresh.isEmpty());
    QStringList tables = upgraded.keys();
    QStringList freshTables = fresh.keys();
    tables.sort();
    freshTables.sort();
    QCOMPARE(tables, freshTables);
    for (const QString &table : qAsConst(freshTables)) {
        const auto &columns = upgraded.value(table);
        const auto &freshColumns = fresh.value(table);
        // Comparing the names first catches missing and surplus columns, and the loop below can
        // then rely on finding each new-diary column in the upgraded table too.
        QCOMPARE(sortedKeys(columns), sortedKeys(freshColumns));
        for (auto it = freshColumns.constBegin(); it != freshColumns.constEnd(); ++it) {
            const QString key = table + QLatin1Char('.') + it.key();
            const QString definition = columns.value(it.key());
            // Names the column and the definition found in the failure text, for example
            // "company.pos: INTEGER NOT NULL DEFAULT 0". Without it a failure in this loop would
            // not tell which column was meant.
            const QByteArray what = (key + QStringLiteral(": ") + definition).toUtf8();
            // A column that is not listed in UpgradeDefinitions yields an empty string there, so
            // its definition has to equal the new diary's. The comparison is textual: a changed
            // DEFAULT or a different spelling of the same type fails. An upgrade step that writes
            // another definition than the creation script needs an entry in that table.
            QVERIFY2(definition == it.value() || definition == UpgradeDefinitions.value(key), what.constData());
        }
    }
}

// The first layout with a little of everything the conversions touch.
const QStringList FirstLayoutRows = {
    "INSERT INTO meta VALUES ('fileversion', '0.1')",
    "INSERT INTO kav VALUES (1, 'Haus', NULL, 1, '', '', '', '', '', '', '2020-01-01T00:00:00', 2, '', '', 0)",
    "INSERT INTO company VALUES (1, 1, 'Bauleiter', 'Eva', 'Berg', '', 'Weg 1', '12345', 'Ort', '01', '02', '03', "
    "'eva@example.org')",
    "INSERT INTO company VALUES (2, 2, 'Rohbau', '', '', 'Stein GmbH', '', '', '', '', '', '', '')",
    "INSERT INTO company VALUES (3, 2, 'Elektro', '', '', 'Strom AG', '', '', '', '', '', '', '')",
    "INSERT INTO entry VALUES (1, 1, NULL, NULL, '001', '2020-03-02', '07:00:00', '16:00:00', '07:00:00', '', '', "
    "'', '', '', '', 'Riss in der Wand', NULL, NULL, NULL, 0)",
    "INSERT INTO entry VALUES (2, 0, NULL, NULL, '002', '2020-03-03', '07:00:00', '16:00:00', '07:00:00', '', '', "
    "'', '', '', '', '', NULL, NULL, NULL, 0)",
    "INSERT INTO entry_attendee VALUES (1, 1, 1, '')",
    "INSERT INTO entry_workforce VALUES (1, 1, 2, 'Rohbau', 2, 'Maurer', 1, 'Maurer', 0, '')",
    "INSERT INTO entry_workforce VALUES (2, 2, 3, 'Kabel', 0, '', 0, '', 4, 'Helfer')",
    "INSERT INTO entry_workforce VALUES (3, 2, 3, 'Kabel', 1, 'Meister', 2, 'Geselle', 0, 'Meister')",
    "INSERT INTO entry_progress VALUES (1, 1, 4, 'Putz fehlt', 2)",
    "INSERT INTO entry_photo VALUES (1, 1, 1, 2, NULL, 'Foto', 'Putz fehlt', '2020-03-02')",
    "INSERT INTO entry_constructionmaterial VALUES (1, 1, 'Beton', '', 2, 12, 'trocken', 1, '', 1, '')",
    "INSERT INTO entry_constructionmaterial VALUES (2, 1, 'Mörtel', '', 2, 8, 'nass', 0, 'zügig', 0, '')",
    "INSERT INTO id_generator VALUES ('entry', 2), ('company', 3), ('entry_progress', 1), ('entry_photo', 1), "
    "('entry_workforce', 3), ('entry_attendee', 1), ('entry_constructionmaterial', 2)",
};

// Writes the old tables and the sample rows but does not open the diary, so the caller gets a file
// no upgrade has touched. The path is empty when creating it failed, and callers check that before
// they go on.
QString firstLayoutDiary()
{
    const QString path = ovxtest::freshDir() + QStringLiteral("/first.qk2");
    if (!oldlayouts::createFile(path, oldlayouts::firstLayout() + FirstLayoutRows))
        return QString();
    return path;
}

// The first-layout diary after one pass of opening; empty when a step failed.
QString openedFirstLayout()
{
    const QString path = firstLayoutDiary();
    // Has to exist before the pass starts, since upgrading this layout brings up the structure
    // message. The recorded boxes are not looked at here; layouts() checks them.
    ovxtest::RecordedBoxes recorded;
    OpenPass pass(path);
    return !path.isEmpty() && pass.run() ? path : QString();
}

// Returns one string per result row, which is why the queries below join their columns with ||. In
// SQLite a single NULL operand makes the whole joined value NULL, so columns that may be NULL are
// wrapped in quote(), which turns NULL into the text "NULL".
QStringList rows(const QString &path, const QString &sql)
{
    return ovxtest::queryColumn(path, sql);
}
} // namespace

// Tests the upgrade from outside: each document test builds an old file, lets a pass work on it
// inside a block, and reads the file again through a separate connection after the block has ended
// the pass. Functions ending in _data supply the rows for the test of the same name.
class TestSchemaUpgrade : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and each data row, so settings left by one case
    // can't influence the next.
    void init()
    {
        ovxtest::clearSettings();
    }

    // The expected lists are in alphabetical order, not in the order of the statement, because the
    // test sorts what it gets.
    void tableColumns_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QStringList>("columns");
        QTest::newRow("not null date") << "CREATE TABLE t(id INTEGER NOT NULL PRIMARY KEY, date DATE NOT NULL)"
                                       << QStringList({"date=DATE NOT NULL", "id=INTEGER NOT NULL PRIMARY KEY"});
        // Runs of blanks, tabs and line breaks become one blank, and those at the ends of a
        // definition disappear. The blank inside "VARCHAR (64)" stays, so "VARCHAR(64)" would
        // count as a different definition.
        QTest::newRow("white space collapses") << "CREATE TABLE t (\r\n\tname  VARCHAR (64)\tNOT NULL,\r\n\tx TEXT\r\n)"
                                               << QStringList({"name=VARCHAR (64) NOT NULL", "x=TEXT"});
        QTest::newRow("bare names are left out") << "CREATE TABLE sqlite_sequence(name,seq)" << QStringList();
        // SQLite would refuse this statement. It is only parsed as text here, and pins down that
        // the second "a" overwrites the first instead of being ignored.
        QTest::newRow("a later name replaces") << "CREATE TABLE t(a INTEGER, a TEXT)" << QStringList({"a=TEXT"});
        QTest::newRow("added columns") << "CREATE TABLE t(a INTEGER, b TEXT NOT NULL DEFAULT \"\")"
                                       << QStringList({"a=INTEGER", "b=TEXT NOT NULL DEFAULT \"\""});
    }
    void tableColumns()
    {
        QFETCH(QString, statement);
        QFETCH(QStringList, columns);
        const QHash<QString, QString> result = KAVDocumentUpgrade::tableColumns(statement);
        // The hash has no defined order, so each entry becomes "name=definition" and the list is
        // sorted before it is compared.
        QStringList pairs;
        for (auto it = result.constBegin(); it != result.constEnd(); ++it)
            pairs << it.key() + QLatin1Char('=') + it.value();
        pairs.sort();
        QCOMPARE(pairs, columns);
    }

    // Old layouts end with the columns of a new diary; the marks and messages follow the
    // steps that ran.
    void layouts_data()
    {
        QTest::addColumn<QStringList>("statements");
        // Decides how the statements are used: false means they create the whole old file, true
        // means they are applied to a diary of the current layout. With true and an empty list the
        // file is simply current.
        QTest::addColumn<bool>("fromCurrent");
        QTest::addColumn<bool>("upgraded");
        QTest::addColumn<bool>("structureMessage");
        QTest::addColumn<bool>("defectLink");
        QTest::newRow("first layout") << oldlayouts::firstLayout() << false << true << true << true;
        QTest::newRow("middle layout") << oldlayouts::middleLayout() << false << true << true << true;
        QTest::newRow("current") << QStringList() << true << false << false << false;
        // One missing column is enough for the structure message, but the defect link is reported
        // only for the two really old layouts.
        QTest::newRow("only import_version missing")
            << QStringList({"ALTER TABLE entry DROP COLUMN import_version"}) << true << true << true << false;
        // Counterpart to the row above: this column is added as well and the file counts as
        // upgraded, yet no structure message appears. The older-version notice is due instead.
        QTest::newRow("only logo2_align missing")
            << QStringList({"ALTER TABLE kav DROP COLUMN logo2_align"}) << true << true << false << false;
        // No column is missing here. The NOT NULL on the date alone makes the upgrade rebuild the
        // table, and that rebuild counts as an upgrade.
        QTest::newRow("date not null with later columns")
            << ProgressWithNotNullDate << true << true << false << false;
    }
    void layouts()
    {
        QFETCH(QStringList, statements);
        QFETCH(bool, fromCurrent);
        QFETCH(bool, upgraded);
        QFETCH(bool, structureMessage);
        QFETCH(bool, defectLink);
        const QString path = ovxtest::freshDir() + QStringLiteral("/old.qk2");
        QVERIFY(fromCurrent ? oldlayouts::createCurrentWith(path, statements) : oldlayouts::createFile(path, statements));
        ovxtest::RecordedBoxes recorded;
        {
            // The block destroys the pass and its document before the file is read through other
            // connections below.
            OpenPass pass(path);
            QVERIFY(pass.upgrade());
            QCOMPARE(pass.doc->upgrade().isUpgraded(), upgraded);
            QCOMPARE(pass.doc->upgrade().isStructureExtended(), structureMessage);
            QCOMPARE(pass.doc->upgrade().defectLinkAdded(), defectLink);
            // The two messages exclude each other. With the rows above the notice is due for the
            // missing logo2_align and the required date, but not for the old layouts, which have
            // already shown the structure message, nor for the current file, where nothing ran.
            QCOMPARE(pass.doc->upgrade().olderVersionNoticeDue(), upgraded && !structureMessage);
        }
        QCOMPARE(recorded.asked.size(), structureMessage ? 1 : 0);
        if (structureMessage)
            QCOMPARE(recorded.titles(), QStringList({StructureTitle}));
        compareWithFreshDiary(schemasOf(path));
        // The backup tables were temporary; nothing is left over.
        QCOMPARE(rows(path, "SELECT name FROM sqlite_master WHERE name LIKE '%backup%'"), QStringList());

        // A second pass finds nothing to do.
        recorded.asked.clear();
        {
            OpenPass again(path);
            QVERIFY(again.upgrade());
            QVERIFY(!again.doc->upgrade().isUpgraded());
        }
        // The list was emptied before the second pass; otherwise the structure box of the first
        // one would still be counted here.
        QCOMPARE(recorded.asked.size(), 0);
    }

    // The structure message names the synchronisation when the file is on the list.
    void structureMessage_data()
    {
        QTest::addColumn<bool>("synchronised");
        QTest::newRow("not synchronised") << false;
        QTest::newRow("synchronised") << true;
    }
    void structureMessage()
    {
        QFETCH(bool, synchronised);
        const QString path = ovxtest::freshDir() + QStringLiteral("/old.qk2");
        // Dropping this column is the smallest change that brings up the structure message, as the
        // rows of layouts_data() show.
        QVERIFY(oldlayouts::createCurrentWith(path, {"ALTER TABLE entry DROP COLUMN import_version"}));
        openpass::SyncShell shell;
        // The shell is handed over in both cases and only its list differs, so the text depends on
        // whether this path is listed and not on whether a shell exists.
        if (synchronised)
            shell.syncFiles << path;
        ovxtest::RecordedBoxes recorded;
        {
            OpenPass pass(path, &shell);
            QVERIFY(pass.upgrade());
        }
        QCOMPARE(recorded.asked.size(), 1);
        const QString text = recorded.asked.first().text;
        QVERIFY(text.startsWith("Sie öffnen ein Dokument, das mit einer früheren Programmversion erstellt wurde.\n"
                                "Die Struktur des Dokuments wird jetzt erweitert.\n"));
        // Exactly one of the two sentences may appear: the first for a listed file, the second,
        // checked below, for any other.
        QCOMPARE(text.contains("Für dieses Dokument ist die Synchronisation mit einem mobilen Endgerät eingeschaltet."),
                 synchronised);
        QCOMPARE(text.contains("Wenn Sie das Dokument mit einem mobilen Endgerät synchronisieren wollen"), !synchronised);
        QCOMPARE(recorded.asked.first().icon, ovx::BoxIcon::Warning);
    }

    // The workforce groups of the first layout: one time-recording row per staffed group,
    // the groups merged into one count and one type.
    void workforceGroups()
    {
        const QString path = openedFirstLayout();
        QVERIFY(!path.isEmpty());
        // Each old row holds three pairs of count and type. Row 1 (2 Maurer, 1 Maurer, 0 and no
        // type) gives two recordings, row 2 gives one for its 4 Helfer, and row 3 gives three,
        // because its last pair has a type although its count is 0. Only a pair with neither count
        // nor type is dropped. Ids and pos run on from 1 to 6 across both entries.
        QCOMPARE(rows(path, "SELECT id || ':' || entry_id || ':' || workforce_id || ':' || person_count || ':' || "
                            "person_type || ':' || pos FROM entry_time_recording ORDER BY id"),
                 QStringList({"1:1:1:2:Maurer:1", "2:1:1:1:Maurer:2", "3:2:2:4:Helfer:3", "4:2:3:1:Meister:4",
                              "5:2:3:2:Geselle:5", "6:2:3:0:Meister:6"}));
        // The counter has to end at the highest id handed out, 6, so that the next recording
        // doesn't get an id already in use.
        QCOMPARE(rows(path, "SELECT id_counter FROM id_generator WHERE id_table = 'entry_time_recording'"),
                 QStringList({"6"}));
        // The counts are added and equal types named once, in order of appearance. Row 1: 2 + 1 +
        // 0 = 3 and "Maurer"; row 3: 1 + 2 + 0 = 3 and "Meister, Geselle", without the second
        // "Meister". The old rows know no hours, so man_hours stays NULL instead of becoming 0.
        QCOMPARE(rows(path, "SELECT id || ':' || person_count || ':' || person_type || ':' || pos || ':' || "
                            "quote(man_hours) FROM entry_workforce ORDER BY id"),
                 QStringList({"1:3:Maurer:1:NULL", "2:4:Helfer:2:NULL", "3:3:Meister, Geselle:3:NULL"}));
    }

    // The check boxes of the old materials become "OK, " in front of their texts.
    void materialChecks()
    {
        const QString path = openedFirstLayout();
        QVERIFY(!path.isEmpty());
        // A set check box leaves its mark even without a text: the empty workflow of row 1 becomes
        // "OK, " with the trailing blank. In row 2 the boxes are not set and the texts stay as
        // they were. Quantity and unit have no old value and are NULL.
        QCOMPARE(rows(path, "SELECT id || '|' || conditions || '|' || workflow || '|' || quote(quantity) || '|' || "
                            "quote(unit) || '|' || material FROM entry_constructionmaterial ORDER BY id"),
                 QStringList({"1|OK, trocken|OK, |NULL|NULL|Beton", "2|nass|zügig|NULL|NULL|Mörtel"}));
    }

    // The old free-text defects become one defect row; opening the file again adds nothing.
    void deficienciesText()
    {
        const QString path = firstLayoutDiary();
        QVERIFY(!path.isEmpty());
        const QString defects = QStringLiteral(
            "SELECT id || '|' || type || '|' || description || '|' || quote(company_id) || '|' || quote(date) || "
            "'|' || pos || '|' || quote(image_cnt) || '|' || roomname || '|' || roombook_number "
            "FROM entry_progress WHERE entry_id = 1 ORDER BY id");
        const QStringList expected = {
            // The old defect, its company now the archived copy made for the locked report.
            "1|4|Putz fehlt|4|NULL|1|NULL||",
            // The defect photo's comment, which matched no defect of its company.
            "2|4|Putz fehlt|NULL|NULL|2|1||",
            "3|4|Riss in der Wand|NULL|NULL|3|0||",
        };
        ovxtest::RecordedBoxes recorded;
        // Both passes are held to the same expectation. If the first one left the old text in
        // place, the second would convert it again and add a row 4.
        for (int pass = 0; pass < 2; ++pass) {
            {
                OpenPass open(path);
                QVERIFY(open.run());
            }
            QCOMPARE(rows(path, defects), expected);
            // The converted text is cleared from its entry. Entry 2 had no text, so it gets no
            // defect row either.
            QCOMPARE(rows(path, "SELECT deficiencies FROM entry ORDER BY id"), QStringList({"", ""}));
            QCOMPARE(rows(path, "SELECT id_counter FROM id_generator WHERE id_table = 'entry_progress'"),
                     QStringList({"3"}));
        }
        // The photo now points to defect 2, made from its comment, and the comment itself is
        // emptied because its text lives on in that row.
        QCOMPARE(rows(path, "SELECT relation_id || '|' || comment FROM entry_photo"), QStringList({"2|"}));
    }

    // Files of the first versions: the companies of locked reports are archived at open.
    void lockedReportsOfFirstVersions()
    {
        const QString path = firstLayoutDiary();
        QVERIFY(!path.isEmpty());
        ovxtest::RecordedBoxes recorded;
        const QString companies = QStringLiteral(
            "SELECT id || '|' || category || '|' || type || '|' || firstname || '|' || lastname || '|' || company || "
            "'|' || street || '|' || email || '|' || pos FROM company ORDER BY id");
        // Rows 1 to 3 stay untouched. The copies get the next ids and the negated category:
        // company 2 becomes 4 with category -2, company 1 becomes 5 with category -1. Their pos
        // follows the highest one in the category they came from, 4 after 2 and 3, and 2 after 1.
        // Company 3 is used only by the second report, which isn't locked, and so has no copy.
        const QStringList expected = {
            "1|1|Bauleiter|Eva|Berg||Weg 1|eva@example.org|1",
            "2|2|Rohbau|||Stein GmbH|||2",
            "3|2|Elektro|||Strom AG|||3",
            "4|-2|Rohbau|||Stein GmbH|||4",
            "5|-1|Bauleiter|Eva|Berg||Weg 1|eva@example.org|2",
        };
        for (int pass = 0; pass < 2; ++pass) {
            {
                OpenPass open(path);
                QVERIFY(open.run());
                // Expected on the second pass too, although the company rows no longer change
                // then. The mark therefore doesn't tell whether this opening added copies.
                QVERIFY(open.doc->marks().lockedReportArchived());
                // Opening changed the file: closing asks to save it.
                QVERIFY(open.doc->changes().isChanged());
            }
            QCOMPARE(rows(path, companies), expected);
            QCOMPARE(rows(path, "SELECT company_id FROM entry_attendee"), QStringList({"5"}));
            // Only the locked report is moved to the copy: its workforce row goes from company 2
            // to 4, while both rows of the second report keep company 3.
            QCOMPARE(rows(path, "SELECT entry_id || ':' || company_id FROM entry_workforce ORDER BY id"),
                     QStringList({"1:4", "2:3", "2:3"}));
        }
    }

    // Rebuilding entry_progress for a nullable date keeps every column and value.
    void nullableDateKeepsColumns()
    {
        const QString path = ovxtest::freshDir() + QStringLiteral("/recent.qk2");
        // The insert names its columns because their order in this table differs from the creation
        // order of a diary. Row 7 has a different value in nearly every column, so values that
        // slip into a neighbouring column during the rebuild show up; row 9 covers the NULLs and
        // empty texts.
        QVERIFY(oldlayouts::createCurrentWith(
            path, ProgressWithNotNullDate + QStringList{
                   "INSERT INTO entry_progress (id, entry_id, type, description, company_id, roomname, "
                   "roombook_number, pos, image_cnt, date) VALUES (7, 1, 4, 'Fliese', 3, 'Bad', 'EG-01', 2, 5, "
                   "'2021-05-06'), (9, 1, 1, 'Verzug', NULL, '', '', 1, NULL, '2021-05-07')"}));
        const QString all = QStringLiteral("SELECT id || '|' || entry_id || '|' || type || '|' || description || '|' || "
                                           "quote(company_id) || '|' || roomname || '|' || roombook_number || '|' || "
                                           "pos || '|' || quote(image_cnt) || '|' || date FROM entry_progress "
                                           "ORDER BY id");
        const QStringList before = rows(path, all);
        // Guards the comparison after the upgrade: two empty results would be equal as well and
        // prove nothing.
        QCOMPARE(before.size(), 2);
        ovxtest::RecordedBoxes recorded;
        {
            OpenPass pass(path);
            QVERIFY(pass.upgrade());
            QVERIFY(pass.doc->upgrade().isUpgraded());
        }
        QCOMPARE(rows(path, all), before);
        QCOMPARE(schemasOf(path).value("entry_progress").value("date"), QString("DATE"));
        // Tries the constraint itself in addition to its text: with the old NOT NULL this insert
        // without a date would be refused.
        QVERIFY(ovxtest::execSql(path, {"INSERT INTO entry_progress (id, entry_id, type, description, roomname, "
                                        "roombook_number, pos) VALUES (10, 1, 4, 'ohne Datum', '', '', 3)"}));
    }

    // A failure in the middle rolls the whole upgrade back: the file is byte for byte as it was.
    void failureLeavesFile_data()
    {
        QTest::addColumn<QStringList>("injection");
        QTest::addColumn<int>("boxes");
        // The trigger fires when the upgrade fills pos for the existing companies. RAISE(ABORT)
        // undoes only the failing statement and leaves the transaction open, so the earlier steps
        // vanish only if the upgrade itself rolls back.
        QTest::newRow("pos of the companies") << QStringList(
            {"CREATE TRIGGER fail_here BEFORE UPDATE ON company BEGIN SELECT RAISE(ABORT, 'injected'); END"})
                                              << 1;
        // The WHEN clause lets other counters pass and stops at the one for the time recordings,
        // so a failure in a different conversion is covered too.
        QTest::newRow("time-recording counter")
            << QStringList({"CREATE TRIGGER fail_here BEFORE INSERT ON id_generator WHEN NEW.id_table = "
                            "'entry_time_recording' BEGIN SELECT RAISE(ABORT, 'injected'); END"})
            << 1;
        // No statement fails here: the table is missing from the start. The upgrade refuses the
        // file without a box of its own.
        QTest::newRow("required table missing") << QStringList({"DROP TABLE entry_progress"}) << 0;
    }
    void failureLeavesFile()
    {
        QFETCH(QStringList, injection);
        QFETCH(int, boxes);
        const QString path = firstLayoutDiary();
        QVERIFY(!path.isEmpty());
        QVERIFY(ovxtest::execSql(path, injection));
        // Read after the injection, since the trigger or the dropped table changes the file too
        // and must not count as a change by the upgrade.
        const QByteArray before = ovxtest::readFile(path);
        QVERIFY(!before.isEmpty());
        ovxtest::RecordedBoxes recorded;
        {
            OpenPass pass(path);
            QVERIFY(!pass.upgrade());
            QVERIFY(!pass.doc->upgrade().isUpgraded());
            QVERIFY(!pass.doc->upgrade().isStructureExtended());
            // A depth other than 0 would mean that the failed upgrade left a transaction open, and
            // later changes to the document would end up inside it.
            QCOMPARE(pass.doc->transactions().depth(), 0);
        }
        QCOMPARE(recorded.asked.size(), boxes);
        if (boxes) {
            // The database error is the only box. The structure message that this layout otherwise
            // brings up must not appear when the extension didn't happen.
            QCOMPARE(recorded.titles(), QStringList({"Datenbankfehler"}));
            QVERIFY(recorded.texts().first().contains("injected"));
        }
        // Compares the raw bytes after the pass has ended, which is stricter than comparing tables
        // and rows: a rebuilt table with the same content would still be noticed.
        QVERIFY(ovxtest::readFile(path) == before);
    }
};

OVX_TEST_CLASS(TestSchemaUpgrade)
#include "tst_upgrade.moc"
