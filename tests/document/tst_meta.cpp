// The keys of the meta table: getters with their empty values, setters that submit at once,
// and the user-input-modified flag of the Velmora link.
#include "diaryfixture.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "kavdocumentmeta.h"
#include "kavsqltablemodel.h"
#include "ovxtest.h"

#include <QSignalSpy>
#include <QSqlQuery>

namespace {
// Tests the keys of a diary's meta table from both sides: values planted in the table are read
// through the document's getters, and values written by its setters are read back from the table
// by SQL. Each test fills a fresh fixture through openWithMeta, which opens the diary and sets up
// the models before a getter or setter is used, and metaRows then shows what reached the database.
// A table of reader functions lets one data-driven test cover getters with different return types.
// The changed state of the document is checked beside the stored values, since only some setters
// may touch it.
QMap<QString, QString> metaRows(ovxtest::DiaryFixture &diary)
{
    QMap<QString, QString> rows;
    QSqlQuery query(diary.db());
    query.exec("SELECT key, value FROM meta");
    // The map holds one value per key, so two rows with the same key would look like one here.
    // Tests that care about duplicates count the rows by SQL instead.
    while (query.next())
        rows.insert(query.value(0).toString(), query.value(1).toString());
    return rows;
}

// Plants the rows before open(), so the document finds them already in place. When open() gives
// null, the models are not set up and the null is handed to the caller.
KAVDocument *openWithMeta(ovxtest::DiaryFixture &diary, const QMap<QString, QString> &rows)
{
    for (auto it = rows.constBegin(); it != rows.constEnd(); ++it)
        diary.insert("meta", {{"key", it.key()}, {"value", it.value()}});
    KAVDocument *doc = diary.open();
    if (doc)
        doc->models().setupMasterModels();
    return doc;
}

using Reader = QVariant (*)(KAVDocument *);
// Wraps one getter in a lambda without captures, which converts to the plain function pointer
// Reader. QVariant gives text, date, number and flag getters the same return type.
#define OVX_READER(name) [](KAVDocument *doc) { return QVariant(doc->meta().name()); }
const Reader Readers[] = {
    OVX_READER(velmoraDatabasePath),
    OVX_READER(masterDataImportVersion),
    OVX_READER(noFileSizeWarning),
    OVX_READER(imageUploadAdvertisingMessage1Shown),
    OVX_READER(imageUploadAdvertisingMessage2Shown),
    OVX_READER(isExportedCopy),
};
#undef OVX_READER
// Indexes into Readers, so both lists must keep the same order: ImportVersion is 1 and picks
// masterDataImportVersion. A new getter needs its entry at the same position in both.
enum { VelmoraPath, ImportVersion, NoSizeWarning, Message1, Message2, ExportedCopy };
} // namespace

class TestMetaKeys : public QObject
{
    Q_OBJECT
private slots:
    // Each row gives a getter, the key and text to store, the result expected with that row
    // present, and the result without it.
    void getters_data()
    {
        QTest::addColumn<int>("reader");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QVariant>("expected");
        QTest::addColumn<QVariant>("missing");
        QTest::newRow("velmora path") << int(VelmoraPath) << "velmoraDatabasePath" << "/p/projekt.fxp"
                                      << QVariant("/p/projekt.fxp") << QVariant(QString());
        QTest::newRow("import version") << int(ImportVersion) << "masterDataImportVersion" << "2024-03-05T07:08:09"
                                        << QVariant(QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9)))
                                        << QVariant(QDateTime());
        // Text that is not in the ISO form gives an invalid date, the same result as a missing
        // row.
        QTest::newRow("import version in another form") << int(ImportVersion) << "masterDataImportVersion"
                                                        << "05.03.2024 07:08" << QVariant(QDateTime())
                                                        << QVariant(QDateTime());
        QTest::newRow("no size warning") << int(NoSizeWarning) << "NoFileSizeWarning" << "1" << QVariant(1) << QVariant(0);
        QTest::newRow("no size warning not a number") << int(NoSizeWarning) << "NoFileSizeWarning" << "ja" << QVariant(0)
                                                      << QVariant(0);
        QTest::newRow("message 1") << int(Message1) << "ImageUploadAdvertisingMessage1Shown" << "1" << QVariant(1)
                                   << QVariant(0);
        QTest::newRow("message 2") << int(Message2) << "ImageUploadAdvertisingMessage2Shown" << "1" << QVariant(1)
                                   << QVariant(0);
        // The presence of the row decides, not its value: an empty text still gives true.
        QTest::newRow("exported copy with empty value") << int(ExportedCopy) << "exportedTo" << "" << QVariant(true)
                                                        << QVariant(false);
        // Keys are matched with their case. The "1" stored under the lower-case key is not found,
        // so the getter returns 0 as if there were no row.
        QTest::newRow("keys with case") << int(NoSizeWarning) << "nofilesizewarning" << "1" << QVariant(0) << QVariant(0);
    }
    void getters()
    {
        QFETCH(int, reader);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QVariant, expected);
        QFETCH(QVariant, missing);
        {
            // The inner block destroys the first fixture and its diary before the second one is
            // made, so the planted key cannot reach the check for a missing row.
            ovxtest::DiaryFixture diary;
            KAVDocument *doc = openWithMeta(diary, {{"fileversion", "0.4"}, {key, stored}});
            QCOMPARE(Readers[reader](doc), expected);
        }
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = openWithMeta(diary, {{"fileversion", "0.4"}});
        QCOMPARE(Readers[reader](doc), missing);
    }

    void setNoFileSizeWarningTwice()
    {
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = openWithMeta(diary, {{"fileversion", "0.4"}});
        doc->meta().setNoFileSizeWarning();
        doc->meta().setNoFileSizeWarning();
        // Counted by SQL because metaRows would hide a second row: the second call must reuse the
        // row that the first one added.
        QCOMPARE(diary.scalar("SELECT COUNT(*) FROM meta WHERE key = 'NoFileSizeWarning'").toInt(), 1);
        QCOMPARE(metaRows(diary).value("NoFileSizeWarning"), QString("1"));
        QCOMPARE(doc->meta().noFileSizeWarning(), 1);
        QVERIFY(!doc->changes().isChanged());
    }

    // Each flag setter writes "1" over any value and submits at once.
    void flagSetters()
    {
        ovxtest::DiaryFixture diary;
        // Message 1 starts as "0" and message 2 has no row, so the setters are tried once on an
        // existing row and once on a missing one. That makes two keys at the end.
        KAVDocument *doc = openWithMeta(diary, {{"ImageUploadAdvertisingMessage1Shown", "0"}});
        doc->meta().setImageUploadAdvertisingMessage1Shown();
        doc->meta().setImageUploadAdvertisingMessage2Shown();
        const auto rows = metaRows(diary);
        QCOMPARE(rows.value("ImageUploadAdvertisingMessage1Shown"), QString("1"));
        QCOMPARE(rows.value("ImageUploadAdvertisingMessage2Shown"), QString("1"));
        QCOMPARE(rows.size(), 2);
        // A setter that left its edit waiting in the model would leave it dirty.
        QVERIFY(!doc->models().modelMeta()->isDirty());
    }

    void fileVersion()
    {
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = openWithMeta(diary, {{"fileversion", "0.3"}});
        // The result is dropped here; the call comes before fileVersionText() so that the text
        // compared is the one just read. It is repeated after setFileVersion() for the same
        // reason.
        doc->meta().fileVersion();
        QCOMPARE(doc->meta().fileVersionText(), QString("0.3"));
        doc->meta().setFileVersion("0.4");
        QCOMPARE(metaRows(diary).value("fileversion"), QString("0.4"));
        doc->meta().fileVersion();
        QCOMPARE(doc->meta().fileVersionText(), QString("0.4"));
    }

    // Without the key nothing is written and the text read before stays.
    void fileVersionMissing()
    {
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = openWithMeta(diary, {{"documentImport", "done"}});
        doc->meta().setFileVersion("0.4");
        // Comparing the whole map shows both that no fileversion row was added and that the other
        // key kept its value.
        QCOMPARE(metaRows(diary), (QMap<QString, QString>{{"documentImport", "done"}}));
        doc->meta().fileVersion();
        QCOMPARE(doc->meta().fileVersionText(), QString());
    }

    void importVersion()
    {
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = openWithMeta(diary, {{"masterDataImportVersion", "2020-01-01T00:00:00"}});
        // An invalid date must not overwrite the stored version.
        doc->meta().setMasterDataImportVersion(QDateTime());
        QCOMPARE(metaRows(diary).value("masterDataImportVersion"), QString("2020-01-01T00:00:00"));
        // Whole seconds, because the stored text has no smaller part: 23:59:58 comes back equal,
        // while milliseconds would be lost.
        const QDateTime version(QDate(2024, 12, 31), QTime(23, 59, 58));
        doc->meta().setMasterDataImportVersion(version);
        QCOMPARE(metaRows(diary).value("masterDataImportVersion"), QString("2024-12-31T23:59:58"));
        QCOMPARE(doc->meta().masterDataImportVersion(), version);
    }

    // The Velmora link marks the diary as changed, but only when something was written.
    void velmoraLink()
    {
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = openWithMeta(diary, {{"fileversion", "0.4"}});
        // There is no link to remove yet, so nothing is written, the document stays unchanged and
        // fileversion remains the only row.
        doc->meta().clearVelmoraDatabasePath();
        QVERIFY(!doc->changes().isChanged());
        QCOMPARE(metaRows(diary).size(), 1);

        doc->meta().setVelmoraDatabasePath("/projekte/haus.fxp");
        QVERIFY(doc->changes().isChanged());
        QCOMPARE(metaRows(diary).value("velmoraDatabasePath"), QString("/projekte/haus.fxp"));
        doc->meta().setVelmoraDatabasePath("/projekte/neu.fxp");
        QCOMPARE(diary.scalar("SELECT COUNT(*) FROM meta WHERE key = 'velmoraDatabasePath'").toInt(), 1);
        QCOMPARE(doc->meta().velmoraDatabasePath(), QString("/projekte/neu.fxp"));

        // Setting the link has marked the document. Without this reset the next check would pass
        // even if clearing the link marked nothing.
        doc->changes().clear();
        doc->meta().clearVelmoraDatabasePath();
        QVERIFY(doc->changes().isChanged());
        // Clearing deletes the row instead of storing an empty text, a difference the getter's
        // empty result alone would not show.
        QVERIFY(!metaRows(diary).contains("velmoraDatabasePath"));
        QCOMPARE(doc->meta().velmoraDatabasePath(), QString());
    }

    // The other setters leave the changed state alone.
    void settersLeaveTheFlag()
    {
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = openWithMeta(diary, {{"fileversion", "0.4"}});
        // Checked in both directions: the first two setters must not reset a mark that is already
        // there, and after clear() the other two must not set one.
        doc->changes().mark();
        doc->meta().setNoFileSizeWarning();
        doc->meta().setMasterDataImportVersion(QDateTime::currentDateTime());
        QVERIFY(doc->changes().isChanged());
        doc->changes().clear();
        doc->meta().setImageUploadAdvertisingMessage2Shown();
        doc->meta().setFileVersion("0.4");
        QVERIFY(!doc->changes().isChanged());
    }
};

OVX_TEST_CLASS(TestMetaKeys)
#include "tst_meta.moc"
