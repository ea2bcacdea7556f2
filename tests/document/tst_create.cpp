// Creating a new diary: its rows, its state and the factory word lists through the installed
// writer.
#include "diaryfixture.h"
#include "kavallentrytablemodel.h"
#include "kavdocument.h"
#include "kaveditmarks.h"
#include "kavdocumenttransactions.h"
#include "kavdocumentmodels.h"
#include "kavdocumentmeta.h"
#include "kavattacheddocuments.h"
#include "kavsqltablemodel.h"
#include "ovxtest.h"
#include "privatetemp.h"
#include "recordedboxes.h"

#include <QDir>
#include <QLocale>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {
// One call of the word-list writer, as text: "index|group|list|entry,entry,...".
QStringList g_writtenLists;

// Matches the signature that setCompleterListWriter takes. The three strings go into one arg call,
// so a percent sign with a digit inside a group or an entry would not be taken for a placeholder.
void recordList(int listIndex, const QString &group, const QString &list, const QStringList &entries)
{
    g_writtenLists << QStringLiteral("%1|%2|%3|%4").arg(listIndex).arg(group, list, entries.join(QLatin1Char(',')));
}

// The expected calls are compared as whole strings, so the list index, the names and the order of
// the entries all count.
const QString UnitList = QStringLiteral("5|Baustoffe|Einheit|m,m²,m³,kg,t");
const QString RoomNameList = QStringLiteral("2|Mängel|Raumname|Büro,Küche,WC,Flur,Treppenhaus,Zimmer");
const QString RoomBookList = QStringLiteral("2|Mängel|Raumbuch-Nr.|UG-001,EG-001,OG-001,DG-001");

// A document that owns the connection OVXDOC while the test runs and leaves nothing behind.
class CreatedDiary
{
public:
    // Creating the object opens no diary yet; the tests call create themselves and check its
    // result.
    CreatedDiary()
        : doc(new KAVDocument(ovxtest::installedPort()))
    {
    }
    // Runs also when a failed check leaves the test function early, so the next test finds the
    // connection name free.
    ~CreatedDiary()
    {
        // The path has to be read while the document still exists. The models go before the
        // document, the connection is closed after both, and the files are removed last, because
        // some platforms refuse to delete a file that is still open.
        const QString workingCopy = doc->filepathWorkingCopy();
        doc->models().releaseModels();
        delete doc;
        KAVDocument::closeDocumentConnection();
        if (!workingCopy.isEmpty()) {
            QFile::remove(workingCopy);
            QFile::remove(workingCopy + QStringLiteral("-journal"));
        }
    }
    // The destructor deletes the document, so a copy would delete it a second time.
    CreatedDiary(const CreatedDiary &) = delete;
    CreatedDiary &operator=(const CreatedDiary &) = delete;

    KAVDocument *doc;
};

// A failing statement is logged and the query is returned all the same; its next() then gives
// false.
QSqlQuery run(const KAVDocument *document, const QString &sql)
{
    QSqlQuery query(document->connection());
    if (!query.exec(sql))
        qWarning("%s failed", qPrintable(sql));
    return query;
}

// Gives the first column of the first row, or an invalid QVariant when the statement fails or
// finds no row.
QVariant scalar(const KAVDocument *document, const QString &sql)
{
    QSqlQuery query = run(document, sql);
    return query.next() ? query.value(0) : QVariant();
}

QStringList column(const KAVDocument *document, const QString &sql)
{
    return ovxtest::columnValues(document->connection(), sql);
}

// Sorted by name, so two listings of an unchanged folder compare equal. Folders are listed along
// with files, since create adds one of both.
QStringList tempEntries()
{
    return QDir(ovx::privateTempDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
}
} // namespace

// Each test creates a diary through CreatedDiary and then looks at its rows, its state or the
// recorded word lists. Settings, recorded calls and the writer are shared by the whole process, so
// init sets them up afresh before each test.
class TestCreateDiary : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        ovxtest::clearSettings();
        // This number becomes part of the settings group that create looks in, here completer_42,
        // which the keys in completerLists_data rely on.
        QSettings().setValue("language", 42);
        g_writtenLists.clear();
        KAVDocument::setCompleterListWriter(recordList);
    }
    // The writer is a static setting of KAVDocument and would otherwise stay installed after this
    // class is done.
    void cleanup() { KAVDocument::setCompleterListWriter(nullptr); }

    void contents()
    {
        CreatedDiary created;
        KAVDocument *doc = created.doc;
        QVERIFY(doc->create());

        // Sorting by key makes the check independent of the order in which the rows were inserted,
        // and comparing the full list also rules out further meta rows.
        QCOMPARE(column(doc, "SELECT key || '=' || value FROM meta ORDER BY key"),
                 QStringList({"documentImport=noAction", "fileversion=0.4"}));
        QCOMPARE(scalar(doc, "SELECT COUNT(*) FROM kav").toInt(), 1);
        QSqlQuery kav = run(doc, "SELECT * FROM kav");
        QVERIFY(kav.next());
        const QSqlRecord project = kav.record();
        // The values are compared as text, so numbers and strings can stand in one map.
        const QVariantMap expected{
            {"id", 1},
            {"name", "Neues Ostrand"},
            {"logo_align", 2},
            {"logo2_image_id", 0},
            {"headline_left", "Neues Ostrand"},
            {"headline_center", ""},
            {"headline_right", ""},
            {"footer_left", "Tarvelo"},
            {"footer_center", "Ostrand"},
            {"footer_right", "www.tarvelo.de"},
            {"entrycounter", 1},
            {"email_subject", ""},
            {"email_body", ""},
            {"display_empty_categories", 0},
            {"show_projectname", 0},
            {"address1", -1},
        };
        for (auto it = expected.constBegin(); it != expected.constEnd(); ++it) {
            // The null check is needed besides the comparison: a NULL turns into an empty string
            // and would pass for fields such as headline_center, where an empty text is expected.
            QVERIFY2(!project.value(it.key()).isNull(), qPrintable(it.key()));
            QCOMPARE(project.value(it.key()).toString(), it.value().toString());
        }
        // The two logo references start differently: logo_image_id is NULL, while logo2_image_id
        // is 0 in the map above.
        QVERIFY(project.value("logo_image_id").isNull());
        // Just the date is compared, as the time of day depends on when the test runs.
        QCOMPARE(project.value("createdate").toDateTime().date(), QDate::currentDate());

        // In SQL, joining a NULL with || makes the whole result NULL. A row reading "1:Bauherr:1:"
        // therefore shows that its ten name and address columns hold empty texts and not NULL.
        QCOMPARE(column(doc,
                        "SELECT category || ':' || type || ':' || pos || ':' || firstname || lastname || company || "
                        "street || plz || city || telephone || telefax || mobile || email FROM company ORDER BY pos"),
                 QStringList({"1:Bauherr:1:", "1:Bauleitung:2:", "1:Architekt:3:"}));
        QCOMPARE(column(doc, "SELECT number FROM entry"), QStringList({"001"}));
        QCOMPARE(scalar(doc, "SELECT locked FROM entry").toInt(), 0);
        // The counters agree with the rows created above: three companies, one report and one
        // project row.
        QCOMPARE(column(doc, "SELECT id_table || '=' || id_counter FROM id_generator ORDER BY id_table"),
                 QStringList({"company=3", "entry=1", "kav=1"}));
        // These tables have to exist but stay empty. The table name doubles as the failure
        // message, so a failing pass of the loop names its table.
        for (const char *table : {"image", "addresslist", "addresslist_item", "external_entry_number", "entry_attendee",
                                  "entry_workforce", "entry_time_recording", "entry_progress", "entry_photo",
                                  "entry_task", "entry_constructionmeasure", "entry_constructionmaterial",
                                  "entry_scheduleddelivery", "entry_telephone_notice", "entry_concern",
                                  "entry_equipment", "audio"})
            QVERIFY2(scalar(doc, QString("SELECT COUNT(*) FROM %1").arg(table)).toInt() == 0, table);
        QCOMPARE(scalar(doc, "PRAGMA integrity_check").toString(), QString("ok"));

        // Everything is written; the models hold nothing pending.
        QVERIFY(!doc->models().modelMeta()->isDirty());
        QVERIFY(!doc->models().modelKav()->isDirty());
        QVERIFY(!doc->models().modelCompany1()->isDirty());
        QVERIFY(!doc->models().modelEntryAll()->isDirty());
        // A depth of 0 means that create has ended every transaction it began.
        QCOMPARE(doc->transactions().depth(), 0);
        QCOMPARE(doc->meta().fileVersionText(), QString("0.4"));
    }

    void state()
    {
        CreatedDiary created;
        KAVDocument *doc = created.doc;
        // All these marks are set beforehand so that finding them cleared at the end proves that
        // create resets them. On a fresh document they could be clear without any reset.
        doc->marks().setMasterDataChanged();
        doc->marks().setCompanyOrderChanged();
        doc->marks().setLockedReportArchived();
        doc->attachments().setDocumentsChanged(true);
        doc->changes().mark();
        // Taken before create, so that the difference afterwards is what create added.
        const QStringList before = tempEntries();
        // The spy has to be connected before create, which emits the signal while it runs.
        QSignalSpy opened(doc, &KAVDocument::documentOpened);

        QVERIFY(doc->create());
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.first().first().value<KAVDocument *>(), doc);
        QCOMPARE(doc->property("state_valid").toBool(), true);
        // A created diary is valid and new but not saved: it has a working copy, yet no file path
        // of its own and no lock file.
        QCOMPARE(doc->property("state_new").toBool(), true);
        QCOMPARE(doc->property("state_saved").toBool(), false);
        QCOMPARE(doc->property("filepath").toString(), QString(""));
        QVERIFY(doc->lockFilePath().isEmpty());
        QVERIFY(!doc->isSampleDocument());
        const QFileInfo workingCopy(doc->property("filepath_working_copy").toString());
        QVERIFY(workingCopy.isFile());
        QCOMPARE(workingCopy.absolutePath(), ovx::privateTempDir());
        // Two groups of digits follow the fixed prefix, as in ovx_temp.123.4. The image folder is
        // held to the same pattern below.
        const QRegularExpression tempName("^ovx_temp\\.\\d+\\.\\d+$");
        QVERIFY2(tempName.match(workingCopy.fileName()).hasMatch(), qPrintable(workingCopy.fileName()));

        // The working copy and the image folder are new in the temporary folder (beside the
        // journal that SQLite keeps in exclusive locking mode).
        QStringList added = tempEntries();
        // Removes the names that were there before, whatever earlier runs or other programs left
        // in the folder.
        for (const QString &entry : before)
            added.removeOne(entry);
        // The result is ignored on purpose, since the check holds with or without a journal file.
        added.removeOne(workingCopy.fileName() + "-journal");
        QVERIFY2(added.size() == 2, qPrintable(added.join(' ')));
        // Once the working copy is taken out of the two remaining names, the one left in first()
        // must be the image folder.
        QVERIFY(added.removeOne(workingCopy.fileName()));
        const QFileInfo imageFolder(ovx::privateTempDir() + QLatin1Char('/') + added.first());
        QVERIFY(imageFolder.isDir());
        QVERIFY(tempName.match(imageFolder.fileName()).hasMatch());

        // Counterpart to the marks set at the start of this test.
        QVERIFY(!doc->changes().isChanged());
        QVERIFY(!doc->marks().masterDataChanged());
        QVERIFY(!doc->marks().companyOrderChanged());
        QVERIFY(!doc->marks().lockedReportArchived());
        QVERIFY(!doc->attachments().documentsChanged());
        QDir(imageFolder.filePath()).removeRecursively();
    }

    void refusedWhileOpen()
    {
        CreatedDiary created;
        KAVDocument *doc = created.doc;
        QVERIFY(doc->create());
        const QString workingCopy = doc->filepathWorkingCopy();
        const QStringList files = tempEntries();
        // The first create has recorded its lists already; clearing them means that whatever shows
        // up later comes from the refused call.
        g_writtenLists.clear();
        // Sets a pending change that the refused call must keep, because the open diary still
        // holds unsaved work.
        doc->changes().mark();
        QSignalSpy opened(doc, &KAVDocument::documentOpened);

        QVERIFY(!doc->create());
        QCOMPARE(opened.count(), 0);
        // The same names as before mean that the refused call left behind neither a second working
        // copy nor a second image folder.
        QCOMPARE(tempEntries(), files);
        QCOMPARE(doc->filepathWorkingCopy(), workingCopy);
        QVERIFY(g_writtenLists.isEmpty());
        QVERIFY(doc->changes().isChanged());
        // The open diary still answers queries and has not received a second first report.
        QCOMPARE(scalar(doc, "SELECT COUNT(*) FROM entry").toInt(), 1);
    }

    // Each factory list is written only where the language's group lacks it.
    void completerLists_data()
    {
        // The first column holds settings keys present before create, the second the calls
        // expected from it, in the order units, room names, room-book numbers.
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QStringList>("written");
        QTest::newRow("none") << QStringList() << QStringList({UnitList, RoomNameList, RoomBookList});
        // One key below the group of a list is enough for the list to count as existing. This row
        // uses regIdx, the next one values/size.
        QTest::newRow("units exist") << QStringList({"completer_42/Baustoffe/Einheit/regIdx"})
                                     << QStringList({RoomNameList, RoomBookList});
        QTest::newRow("room names exist") << QStringList({"completer_42/Mängel/Raumname/values/size"})
                                          << QStringList({UnitList, RoomBookList});
        QTest::newRow("room-book numbers exist") << QStringList({"completer_42/Mängel/Raumbuch-Nr./regIdx"})
                                                 << QStringList({UnitList, RoomNameList});
        QTest::newRow("all exist") << QStringList({"completer_42/Baustoffe/Einheit/regIdx",
                                                   "completer_42/Mängel/Raumname/regIdx",
                                                   "completer_42/Mängel/Raumbuch-Nr./regIdx"})
                                   << QStringList();
        // The language number is part of the group name, so a list under completer_31 does not
        // stop one for language 42.
        QTest::newRow("another language") << QStringList({"completer_31/Baustoffe/Einheit/regIdx"})
                                          << QStringList({UnitList, RoomNameList, RoomBookList});
        // Here the name of the list is itself a key with a value and has nothing below it. That
        // does not count as a list, so all three are written.
        QTest::newRow("a key, no list") << QStringList({"completer_42/Baustoffe/Einheit"})
                                        << QStringList({UnitList, RoomNameList, RoomBookList});
    }
    void completerLists()
    {
        QFETCH(QStringList, existing);
        QFETCH(QStringList, written);
        // The keys must be in the settings before create runs, as that is when it decides which
        // lists are missing.
        for (const QString &key : existing)
            QSettings().setValue(key, 1);
        CreatedDiary created;
        QVERIFY(created.doc->create());
        // Compares the order of the calls too, not just which lists were written.
        QCOMPARE(g_writtenLists, written);
    }

    // Without a language setting the lists belong to the system locale's language.
    void completerListsOfTheSystemLanguage()
    {
        // Removes the language that init has set, which leaves the system locale to decide.
        QSettings().remove("language");
        // The group name is built from the locale of the machine, so the test holds on any system
        // language. With the unit list present there, the two room lists remain to be written.
        QSettings().setValue(QString("completer_%1/Baustoffe/Einheit/regIdx").arg(int(QLocale::system().language())), 5);
        CreatedDiary created;
        QVERIFY(created.doc->create());
        QCOMPARE(g_writtenLists, QStringList({RoomNameList, RoomBookList}));
    }

    // Until the program installs the writer, create writes no lists and still succeeds.
    void withoutWriter()
    {
        // Takes out the recorder that init has installed, so create runs with no writer at all.
        KAVDocument::setCompleterListWriter(nullptr);
        CreatedDiary created;
        QVERIFY(created.doc->create());
        QVERIFY(g_writtenLists.isEmpty());
        // childGroups lists the top level of the settings, where the completer groups lie. None
        // being there shows that create does not write the lists to the settings by itself when
        // the writer is missing.
        QVERIFY(QSettings().childGroups().filter("completer_").isEmpty());
    }
};

OVX_TEST_CLASS(TestCreateDiary)
#include "tst_create.moc"
