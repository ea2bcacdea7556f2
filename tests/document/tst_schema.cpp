// The diary file format: the schema resource and the file it creates.
#include "diaryfixture.h"
#include "kavconstants.h"
#include "kavschema.h"
#include "ovxtest.h"

#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {
// Returns the script exactly as stored, line endings included, because the file is opened without
// QIODevice::Text. A failed open gives an empty array, which resourceText() checks for first.
QByteArray schemaBytes()
{
    // Runs before the open, so that the resources are set up by the time the script path is used.
    kavInitResources();
    QFile file(KavSchema::DiaryCreateScript);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Column name and definition of every column of a CREATE TABLE text, in order.
QStringList columnDefinitions(const QString &createStatement)
{
    // Takes the first opening and the last closing parenthesis, so that inner pairs as in VARCHAR
    // (64) stay part of their column. An empty text finds neither, and the result is a list
    // holding one empty string, which matches no expected table.
    const int open = createStatement.indexOf(QLatin1Char('('));
    const int close = createStatement.lastIndexOf(QLatin1Char(')'));
    QStringList result;
    // simplified() turns each run of line breaks and tabs into one space, so the layout of the
    // script does not matter here. For example, "CREATE TABLE meta (\r\n\tkey TEXT PRIMARY
    // KEY,\r\n\tvalue TEXT NOT NULL\r\n)" becomes "key TEXT PRIMARY KEY, value TEXT NOT NULL" and
    // then two parts. Each comma separates columns, so a definition with a comma of its own, such
    // as DECIMAL(10,2), would be cut in two.
    const QStringList parts = createStatement.mid(open + 1, close - open - 1).simplified().split(QLatin1Char(','));
    for (const QString &part : parts)
        result << part.trimmed();
    // The second and later parts begin with the space that followed the comma. Trimming removes
    // it, so that they equal the pieces of the expected text, which is split at comma plus space.
    return result;
}
} // namespace

// Checks the format at three levels: the bytes of the script, the table definitions SQLite keeps
// in a created file, and the behaviour of defaults and ids when rows are inserted. Qt Test runs
// each private slot as a test of its own, and a slot ending in _data supplies the rows for the
// slot with the same name. The tests that need a database build their own DiaryFixture, so none
// depends on rows left by another.
class TestDiarySchema : public QObject
{
    Q_OBJECT
private slots:
    // Pins the script as bytes, because SQLite keeps the text of a CREATE TABLE statement in
    // sqlite_master, so a change of spacing or line ending also changes what is stored in new
    // files.
    void resourceText()
    {
        const QByteArray bytes = schemaBytes();
        QVERIFY(!bytes.isEmpty());
        // The cast matters where char is signed: a byte such as 0xC3 would be negative there and
        // pass the comparison with 0x80.
        for (const char c : bytes)
            QVERIFY2(static_cast<unsigned char>(c) < 0x80, "schema is plain ASCII");
        // Equal counts mean that each line feed has a carriage return before it. A single bare
        // line feed makes the first count larger.
        QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
        // Also keeps the comparison above from passing as 0 against 0 on a script without line
        // breaks.
        QVERIFY(bytes.count('\n') > 200);
        // One semicolon for each table. A semicolon inside a comment or a string literal would be
        // counted too, and would also break the split below.
        QCOMPARE(bytes.count(';'), 22);
        // Samples the exact layout on the first table: a line break after the parenthesis, a tab
        // before the column and a line break after the comma.
        QVERIFY(bytes.contains("(\r\n\tid_table TEXT PRIMARY KEY,\r\n"));
        // Every statement creates a table: no index, trigger or view.
        int statements = 0;
        for (const QByteArray &piece : bytes.split(';')) {
            // The 22 semicolons give 23 pieces. The one after the last semicolon holds at most
            // white space and is not a statement.
            if (piece.trimmed().isEmpty())
                continue;
            ++statements;
            QVERIFY2(piece.trimmed().startsWith("CREATE TABLE "), piece.constData());
        }
        // Together with the semicolon count, this shows that the last statement is terminated as
        // well: an unterminated one would make 23 statements.
        QCOMPARE(statements, 22);
    }

    void tables()
    {
        ovxtest::DiaryFixture diary;
        QVERIFY(diary.isValid());
        QSqlQuery query(diary.db());
        // The name filter leaves out SQLite's own tables, such as sqlite_sequence, which exists
        // because image and audio use AUTOINCREMENT. Ordering by rowid gives the tables in the
        // order they were created.
        QVERIFY(query.exec("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"
                           " ORDER BY rowid"));
        QStringList names;
        int columns = 0;
        while (query.next()) {
            names << query.value(0).toString();
            columns += diary.db().record(names.last()).count();
        }
        // Compares the order as well as the names, so moving a table within the script fails here
        // too.
        QCOMPARE(names,
                 QStringList({"id_generator", "meta", "image", "kav", "company", "entry", "entry_attendee",
                              "entry_workforce", "entry_time_recording", "entry_progress", "entry_photo", "entry_task",
                              "entry_constructionmeasure", "entry_constructionmaterial", "entry_scheduleddelivery",
                              "addresslist", "addresslist_item", "external_entry_number", "entry_telephone_notice",
                              "entry_concern", "entry_equipment", "audio"}));
        // The sum over all tables, equal to the number of definitions listed in columns_data(): 2
        // for id_generator, 2 for meta, 9 for image, 36 for kav and so on. A new column has to be
        // added in both places.
        QCOMPARE(columns, 211);
        // Only the implicit indexes of the text primary keys, no index, trigger or view of its own.
        QCOMPARE(diary.scalar("SELECT COUNT(*) FROM sqlite_master WHERE type IN ('index', 'trigger', 'view')"
                              " AND sql IS NOT NULL")
                     .toInt(),
                 0);
    }

    // The definitions as the schema upgrade reads them back from the file.
    void columns_data()
    {
        // The tag of each row is also the table name that columns() looks up, so it must be
        // spelled as in the schema. Definitions are separated by a comma and exactly one space,
        // and both their order and their wording count.
        QTest::addColumn<QString>("expected");
        QTest::newRow("id_generator")
            << QStringLiteral(
                "id_table TEXT PRIMARY KEY, id_counter INTEGER NOT NULL");
        QTest::newRow("meta")
            << QStringLiteral(
                "key TEXT PRIMARY KEY, value TEXT NOT NULL");
        // AUTOINCREMENT is part of the compared text here and for audio; blobIdsAreNotReused()
        // tests its effect. The other tables with an integer key do without it.
        QTest::newRow("image")
            << QStringLiteral(
                "id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, image BLOB NOT NULL, "
                "image_ct TEXT NOT NULL, image_width INT NOT NULL, image_height INT NOT NULL, "
                "thumbnail BLOB NOT NULL, thumbnail_ct TEXT NOT NULL, thumbnail_width INT NOT NULL, "
                "thumbnail_height INT NOT NULL");
        // The columns with a DEFAULT clause are the ones kavDefaults() reads back. show_address1
        // to show_address3 and address1 to address3 have a default but no NOT NULL, so an explicit
        // NULL can still be stored in them.
        QTest::newRow("kav")
            << QStringLiteral(
                "id INTEGER NOT NULL PRIMARY KEY, name VARCHAR (64) NOT NULL, logo_image_id INTEGER, "
                "logo_align INTEGER NOT NULL, logo2_image_id INTEGER NOT NULL DEFAULT 0, "
                "logo2_align INTEGER NOT NULL DEFAULT 0, headline_left TEXT NOT NULL, "
                "headline_center TEXT NOT NULL, headline_right TEXT NOT NULL, footer_left TEXT NOT NULL, "
                "footer_center TEXT NOT NULL, footer_right TEXT NOT NULL, createdate DATETIME NOT NULL, "
                "entrycounter INTEGER NOT NULL, email_subject TEXT NOT NULL, email_body TEXT NOT NULL, "
                "display_empty_categories INTEGER NOT NULL, projectnumber TEXT, projectaddress TEXT, "
                "projectdescription TEXT, show_projectname INTEGER NOT NULL DEFAULT 0, "
                "show_projectnumber INTEGER NOT NULL DEFAULT 0, show_headleft INTEGER NOT NULL DEFAULT 0, "
                "show_headcenter INTEGER NOT NULL DEFAULT 0, show_headright INTEGER NOT NULL DEFAULT 0, "
                "show_footerleft INTEGER NOT NULL DEFAULT 0, show_footercenter INTEGER NOT NULL DEFAULT 0, "
                "show_footerright INTEGER NOT NULL DEFAULT 0, "
                "show_projectaddress INTEGER NOT NULL DEFAULT 0, "
                "show_projectdescription INTEGER NOT NULL DEFAULT 0, show_address1 INTEGER DEFAULT 0, "
                "show_address2 INTEGER DEFAULT 0, show_address3 INTEGER DEFAULT 0, "
                "address1 INTEGER DEFAULT -1, address2 INTEGER DEFAULT -1, address3 INTEGER DEFAULT -1");
        // The space in VARCHAR (64) belongs to the compared text. SQLite does not enforce the
        // length, so longer values are stored uncut.
        QTest::newRow("company")
            << QStringLiteral(
                "id INTEGER NOT NULL PRIMARY KEY, category INTEGER NOT NULL, type VARCHAR (64) NOT NULL, "
                "firstname VARCHAR (64) NOT NULL, lastname VARCHAR (64) NOT NULL, "
                "company VARCHAR (128) NOT NULL, street VARCHAR (128) NOT NULL, plz VARCHAR (16) NOT NULL, "
                "city VARCHAR (64) NOT NULL, telephone VARCHAR (64) NOT NULL, "
                "telefax VARCHAR (64) NOT NULL, mobile VARCHAR (64) NOT NULL, "
                "email VARCHAR (128) NOT NULL, pos INTEGER NOT NULL");
        QTest::newRow("entry")
            << QStringLiteral(
                "id INTEGER NOT NULL PRIMARY KEY, locked INTEGER NOT NULL, persistent_document BLOB, "
                "persistent_document_ct TEXT, number TEXT NOT NULL, inspection_date DATE NOT NULL, "
                "inspection_time_from TIME NOT NULL, inspection_time_to TIME NOT NULL, "
                "env_time TIME NOT NULL, env_weather1 TEXT NOT NULL, env_weather2 TEXT NOT NULL, "
                "env_weather3 TEXT NOT NULL, env_temperature TEXT NOT NULL, env_humidity TEXT NOT NULL, "
                "progress TEXT NOT NULL, deficiencies TEXT NOT NULL, tests TEXT, interventions TEXT, "
                "special_incidents TEXT, construction_material_sample INTEGER NOT NULL, notice TEXT, "
                "print_notice INTEGER NOT NULL, print_telephone_notice INTEGER NOT NULL, "
                "progress_audio_id INTEGER, user_id TEXT, creation_date DATETIME, exported_by_app INTEGER, "
                "import_version DATETIME");
        // As in the other tables with an entry_id, the column has no REFERENCES clause. SQLite
        // therefore neither checks that the entry exists nor deletes these rows along with it.
        QTest::newRow("entry_attendee")
            << QStringLiteral(
                "id INTEGER NOT NULL PRIMARY KEY, entry_id INTEGER NOT NULL, company_id INTEGER, "
                "comment TEXT NOT NULL, pos INTEGER NOT NULL");
        QTest::newRow("entry_workforce")
            << QStringLiteral(
                "id INTEGER NOT NULL PRIMARY KEY, entry_id INTEGER NOT NULL, company_id INTEGER, "
                "comment TEXT NOT NULL, person_count INTEGER NOT NULL, person_type TEXT NOT NULL, "
                "man_hours REAL, pos INTEGER NOT NULL");
        QTest::newRow("entry_time_recording")
            << QStringLiteral(
                "id INTEGER NOT NULL PRIMARY KEY, entry_id INTEGER NOT NULL, "
                "workforce_id INTEGER NOT NULL, person_count INTEGER NOT NULL, person_type TEXT NOT NULL, "
                "time_from TIME, time_to TIME, breaks INTEGER, hours REAL, pos INTEGER NOT NULL");
        QTest::newRow("entry_progress")
            << QStringLiteral(
                "id INTEGER NOT NULL PRIMARY KEY, entry_id INTEGER NOT NULL, type INTEGER NOT NULL, "
                "description TEXT NOT NULL, company_id INTEGER, date DATE, roomname TEXT NOT NULL, "
                "roombook_number TEXT NOT NULL, pos INTEGER NOT NULL, image_cnt INTEGER");
        QTest::newRow("entry_photo")
            << QStringLiteral(
                "id INTEGER NOT NULL PRIMARY KEY, entry_id INTEGER NOT NULL, pos INTEGER NOT NULL, "
                "type INTEGER NOT NULL, photo_image_id INTEGER, caption TEXT NOT NULL, "
                "comment TEXT NOT NULL, company_id INTEGER, date DATE NOT NULL, relation_id INTEGER");
        QTest::newRow("entry_task")
            << QStringLiteral(
                "id INTEGER NOT NULL PRIMARY KEY, entry_id INTEGER NOT NULL, type INTEGER NOT NULL, "
                "description TEXT NOT NULL, company_id INTEGER, pos INTEGER NOT NULL");
        QTest::newRow("entry_constructionmeasure")
            << QStringLiteral(
                "id INTEGER NOT NULL PRIMARY KEY, entry_id INTEGER NOT NULL, description TEXT NOT NULL, "
                "timefrom TIME NOT NULL, timeto TIME NOT NULL, company_id INTEGER, location TEXT, "
                "kks TEXT, pos INTEGER NOT NULL");
        QTest::newRow("entry_constructionmaterial")
            << QStringLiteral(
                "id INTEGER NOT NULL PRIMARY KEY, entry_id INTEGER NOT NULL, material TEXT NOT NULL, "
                "quantity REAL, unit TEXT, process TEXT NOT NULL, company_id INTEGER, "
                "material_temperature INTEGER NOT NULL, conditions TEXT NOT NULL, workflow TEXT NOT NULL, "
                "note TEXT NOT NULL, document TEXT, pos INTEGER NOT NULL");
        QTest::newRow("entry_scheduleddelivery")
            << QStringLiteral(
                "id INTEGER NOT NULL PRIMARY KEY, entry_id INTEGER NOT NULL, deliverynumber TEXT NOT NULL, "
                "deliveryindex TEXT NOT NULL, deliverydate DATE NOT NULL, company_id INTEGER, "
                "comment TEXT NOT NULL, document TEXT, pos INTEGER NOT NULL");
        QTest::newRow("addresslist")
            << QStringLiteral(
                "id INTEGER NOT NULL PRIMARY KEY, name TEXT NOT NULL");
        QTest::newRow("addresslist_item")
            << QStringLiteral(
                "id INTEGER NOT NULL PRIMARY KEY, addresslist_id INTEGER NOT NULL, "
                "active INTEGER NOT NULL, bcc INTEGER NOT NULL, type VARCHAR (64) NOT NULL, "
                "lastname VARCHAR (64) NOT NULL, company VARCHAR (128) NOT NULL, "
                "email VARCHAR (128) NOT NULL");
        // The only table without a primary key. Nothing in its definition prevents two rows with
        // the same number.
        QTest::newRow("external_entry_number")
            << QStringLiteral(
                "number TEXT NOT NULL, filepath TEXT NOT NULL");
        QTest::newRow("entry_telephone_notice")
            << QStringLiteral(
                "id INTEGER NOT NULL PRIMARY KEY, entry_id INTEGER NOT NULL, description TEXT NOT NULL, "
                "company_id INTEGER, time TIME NOT NULL, pos INTEGER NOT NULL");
        QTest::newRow("entry_concern")
            << QStringLiteral(
                "id INTEGER NOT NULL PRIMARY KEY, entry_id INTEGER NOT NULL, description TEXT NOT NULL, "
                "company_id INTEGER, pos INTEGER NOT NULL");
        QTest::newRow("entry_equipment")
            << QStringLiteral(
                "id INTEGER NOT NULL PRIMARY KEY, entry_id INTEGER NOT NULL, equipment TEXT NOT NULL, "
                "operating_zone TEXT NOT NULL, company_id INTEGER, entry_time TIME, exit_time TIME, "
                "operating_time INTEGER, downtime INTEGER, downtime_reasons TEXT NOT NULL, "
                "comment TEXT NOT NULL, pos INTEGER NOT NULL");
        QTest::newRow("audio")
            << QStringLiteral(
                "id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, recording BLOB NOT NULL, "
                "recording_date DATE NOT NULL, recording_time TIME NOT NULL, "
                "recording_status INTEGER NOT NULL");
    }
    // Runs once for each row of columns_data(), every time on a new diary. The text comes from
    // sqlite_master, so the test sees what the file really holds and not the script. A missing,
    // extra, moved or reworded column fails the comparison.
    void columns()
    {
        QFETCH(QString, expected);
        ovxtest::DiaryFixture diary;
        const QString sql = diary.scalar("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?",
                                         {QString::fromLatin1(QTest::currentDataTag())})
                                .toString();
        QCOMPARE(columnDefinitions(sql), expected.split(QStringLiteral(", ")));
    }

    void kavDefaults()
    {
        ovxtest::DiaryFixture diary;
        // SQLite refuses a row that omits a NOT NULL column without a default, such as
        // headline_left, so this insert depends on the fixture to supply those. The columns
        // checked below are not named here.
        QVERIFY(diary.insert("kav", {{"id", 1}, {"name", "P"}, {"logo_align", 2}}) == 1);
        QSqlQuery query(diary.db());
        QVERIFY(query.exec("SELECT * FROM kav"));
        QVERIFY(query.next());
        const QSqlRecord row = query.record();
        // The null check is needed because toInt() turns NULL into 0, which would look like the
        // default. isNull() is also true for a field the record does not have, so a renamed column
        // fails as well, and the message gives its name.
        for (const char *field : {"logo2_image_id", "logo2_align", "show_projectname", "show_projectnumber",
                                  "show_headleft", "show_headcenter", "show_headright", "show_footerleft",
                                  "show_footercenter", "show_footerright", "show_projectaddress",
                                  "show_projectdescription", "show_address1", "show_address2", "show_address3"}) {
            QVERIFY2(!row.isNull(field) && row.value(field).toInt() == 0, field);
        }
        for (const char *field : {"address1", "address2", "address3"})
            QVERIFY2(!row.isNull(field) && row.value(field).toInt() == -1, field);
        // logo_image_id has neither a default nor NOT NULL and stays NULL, whereas logo2_image_id
        // starts as 0. Code reading both has to expect the two different values.
        QVERIFY(row.isNull("logo_image_id"));
    }

    void blobIdsAreNotReused_data()
    {
        // Covers the two AUTOINCREMENT tables. Each row map gives only some of the NOT NULL
        // columns and leaves the rest to the fixture.
        QTest::addColumn<QString>("table");
        QTest::addColumn<QVariantMap>("row");
        QTest::newRow("image") << "image" << QVariantMap{{"image", QByteArray("jpg")}, {"image_ct", "image/jpeg"}};
        QTest::newRow("audio") << "audio" << QVariantMap{{"recording", QByteArray("wav")}, {"recording_status", 1}};
    }
    // An id once given out must not return for another blob, or a stored reference to a deleted
    // one would silently lead to the new content.
    void blobIdsAreNotReused()
    {
        QFETCH(QString, table);
        QFETCH(QVariantMap, row);
        ovxtest::DiaryFixture diary;
        QCOMPARE(diary.insert(table, row), 1);
        QCOMPARE(diary.insert(table, row), 2);
        QCOMPARE(diary.insert(table, row), 3);
        // The highest id has to be the one deleted. A plain INTEGER PRIMARY KEY takes the largest
        // existing id plus one, so it would give 3 again, while AUTOINCREMENT remembers 3 and
        // continues with 4. Deleting id 2 would lead to 4 in both cases and prove nothing. The
        // table name is put into the text because SQL parameters can stand only for values.
        QVERIFY(diary.exec(QStringLiteral("DELETE FROM %1 WHERE id = 3").arg(table)));
        QCOMPARE(diary.insert(table, row), 4);
    }
};

OVX_TEST_CLASS(TestDiarySchema)
#include "tst_schema.moc"
