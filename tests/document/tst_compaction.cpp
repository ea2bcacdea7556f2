// The attached-documents database's compaction: the thresholds of the offer, the size report,
// the offer and the compaction on a real file, a compaction that fails, and the clean-up of
// rows whose record is gone.
#include "fixtures.h"
#include "kavdocument.h"
#include "kavattacheddocuments.h"
#include "lifecycle.h"
#include "debuglines.h"
#include "ovxtest.h"
#include "recordedboxes.h"

#include <QFileInfo>

using namespace lifecycle;

namespace {
// This unit is 1000 * 1024 bytes, neither 1000000 nor 1048576. Expected sizes have to be computed
// with it: 30 MB are 30720000 bytes.
constexpr qint64 ProgramMB = 1024000;

// Holds paths only and creates no database. The members are initialised in the order of their
// declaration, so dir must stay first; each object gets a folder of its own from freshDir. Both
// files share the name Bau, and tests open only the diary: the documents database is found beside
// it.
struct OpenDiary {
    QString dir = ovxtest::freshDir();
    QString path = dir + QStringLiteral("/Bau.qk2");
    QString documents = dir + QStringLiteral("/Bau.qkb");
};
} // namespace

class TestDocumentsCompaction : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }

    void offerThresholds_data()
    {
        QTest::addColumn<qint64>("fileBytes");
        QTest::addColumn<qint64>("documentBytes");
        QTest::addColumn<qint64>("offered");
        // One byte below 30 MB counts as 29 whole MB and brings no offer, even though nothing in
        // the file is in use. The value -1 means "no offer", other values are the MB that would be
        // freed.
        QTest::newRow("29 MB, nothing in it") << qint64(30719999) << qint64(0) << qint64(-1);
        // At exactly 30 MB the offer starts: 30 - 28 leaves 2 MB to free.
        QTest::newRow("30 MB with 28 MB of documents") << qint64(30720000) << 28 * ProgramMB << qint64(2);
        // Here 4 MB of 100 are free and that is too little, while 2 MB of 30 were enough above.
        // The share of the file decides, not the plain amount: 4 % is refused, 5 % in the next row
        // is offered.
        QTest::newRow("100 MB with 96 MB of documents") << 100 * ProgramMB << 96 * ProgramMB << qint64(-1);
        QTest::newRow("100 MB with 95 MB of documents") << 100 * ProgramMB << 95 * ProgramMB << qint64(5);
        // The file has 5120000000 bytes, more than 32 bits can hold, so the whole calculation has
        // to stay in qint64.
        QTest::newRow("beyond 2 GB") << 5000 * ProgramMB << 3000 * ProgramMB << qint64(2000);
    }
    void offerThresholds()
    {
        QFETCH(qint64, fileBytes);
        QFETCH(qint64, documentBytes);
        QFETCH(qint64, offered);
        QCOMPARE(KAVAttachedDocuments::compactionOfferMB(fileBytes, documentBytes), offered);
    }

    void report_data()
    {
        QTest::addColumn<qint64>("before");
        QTest::addColumn<qint64>("after");
        QTest::addColumn<QString>("text");
        const QString reduced = QStringLiteral(
            "Die Dokumente-Datenbank wurde erfolgreich bereinigt.\nDie Dateigröße wurde von %1 auf %2 reduziert.");
        // Sizes below one MB are shown in KB of 1024 bytes with the fraction cut off: 800000 /
        // 1024 is 781.25 and gives 781.
        QTest::newRow("KB to KB") << qint64(800000) << qint64(500000) << reduced.arg("781 KB", "488 KB");
        // Each size picks its own unit. 900000 / 1024 is 878.9 and appears as 878, so the value is
        // cut and not rounded.
        QTest::newRow("MB to KB") << qint64(2048000) << qint64(900000) << reduced.arg("2 MB", "878 KB");
        QTest::newRow("MB to MB") << 9 * ProgramMB << 4 * ProgramMB << reduced.arg("9 MB", "4 MB");
        // The file grew by 1000 bytes. Without a reduction the report leaves out the sizes and
        // uses the shorter sentence.
        QTest::newRow("unchanged") << 5 * ProgramMB << 5 * ProgramMB + 1000 << "Die Datenbank wurde erfolgreich bereinigt.\n";
    }
    void report()
    {
        QFETCH(qint64, before);
        QFETCH(qint64, after);
        QFETCH(QString, text);
        QCOMPARE(KAVAttachedDocuments::compactionReport(before, after), text);
    }

    void offerAndCompaction()
    {
        ovxtest::RecordedBoxes recorded;
        OpenDiary diary;
        QVERIFY(makeDiary(diary.path) && createDocuments(diary.documents));
        QList<DocumentRow> rows;
        // Writes 31 documents of one program MB each, so the file is above the 30 MB from which an
        // offer is made.
        for (int id = 1; id <= 31; ++id)
            rows << DocumentRow{id, 1, "entry_constructionmaterial", id, 0, "plan.pdf", QByteArray(int(ProgramMB), 'p')};
        QVERIFY(addDocuments(diary.documents, rows));
        // SQLite keeps the pages of deleted rows in the file as free pages. The file stays as
        // large as before while only 28 MB of documents remain, and this difference is what the
        // compaction can win back.
        QVERIFY(ovxtest::execSql(diary.documents, {"DELETE FROM documents WHERE id > 28"}));
        const qint64 before = QFileInfo(diary.documents).size();
        // Computed from the real size because SQLite adds its own overhead. A file of 31 whole MB
        // gives 31 - 28 = 3.
        const qint64 freeMB = before / ProgramMB - 28;
        QVERIFY(before / ProgramMB >= 30);

        Document d;
        QVERIFY(d.open(diary.path));
        // The rows were written past the open document, so the flag is set by hand. It must
        // survive a refusal and be cleared by a successful compaction.
        d->attachments().setDocumentsChanged(true);
        // The offer and the compaction write no debug lines.
        ovxtest::DebugLines debug;
        // The answer is the index of the button: 1 is "Abbrechen", 0 further down is "Datenbank
        // komprimieren". It has to be set before the call that asks.
        recorded.answerCustom(1);
        d->attachments().offerDocumentsDatabaseCompaction(false);
        QCOMPARE(recorded.titles(), QStringList{"Dokumente-Datenbank bereinigen"});
        QCOMPARE(recorded.texts(), QStringList{QStringLiteral("Sie können jetzt die Dokumente-Datenbank komprimieren, um "
                                                           "Speicherplatz zu sparen.\nDadurch werden ca. %1 MB "
                                                           "freigegeben.")
                                                .arg(freeMB)});
        QCOMPARE(recorded.asked.at(0).customButtons, QStringList({"Datenbank komprimieren", "Abbrechen"}));
        QVERIFY(d->attachments().documentsChanged());
        QCOMPARE(QFileInfo(diary.documents).size(), before);

        // Drops the box of the refused offer, so that the lists below describe the second round
        // alone.
        recorded.asked.clear();
        recorded.answerCustom(0);
        d->attachments().offerDocumentsDatabaseCompaction(false);
        const qint64 after = QFileInfo(diary.documents).size();
        QVERIFY(after < before);
        // Three boxes in order: the offer, the notice shown during the work and the report. That
        // no notice is open afterwards shows that the middle one was closed again.
        QCOMPARE(recorded.titles(), QStringList({"Dokumente-Datenbank bereinigen", "Dokumente-Datenbank komprimieren",
                                              "Dokumente-Datenbank bereinigen"}));
        QCOMPARE(recorded.openNotices, 0);
        QCOMPARE(recorded.texts().at(2), KAVAttachedDocuments::compactionReport(before, after));
        QVERIFY(!d->attachments().documentsChanged());
        // Compacting takes only the free space; the 28 remaining documents are all still there.
        QCOMPARE(documentNames(diary.documents).size(), 28);
        QVERIFY2(debug.lines().isEmpty(), qPrintable(debug.lines().join('|')));
    }

    void failedCompactionIsNoSuccess()
    {
        ovxtest::RecordedBoxes recorded;
        OpenDiary diary;
        QVERIFY(makeDiary(diary.path));
        // The file exists but is no database, so the compaction gets as far as working on it and
        // then fails.
        QVERIFY(ovxtest::writeFile(diary.documents, QByteArray(100000, 'x')));
        Document d;
        QVERIFY(d.open(diary.path));
        d->attachments().setDocumentsChanged(true);
        // The first argument decides about message boxes: with false the failure is seen only in
        // the return value, with true the notice and an error box appear.
        QVERIFY(!d->attachments().compactDocumentsDatabase(false, false));
        QVERIFY(recorded.asked.isEmpty());
        QVERIFY(!d->attachments().compactDocumentsDatabase(true, false));
        QCOMPARE(recorded.titles(), QStringList({"Dokumente-Datenbank komprimieren", "Dokumente-Datenbank komprimieren"}));
        // Only the start is compared, as further text follows the line break.
        QVERIFY(recorded.texts().at(1).startsWith(
            QStringLiteral("Die Dokumente-Datenbank %1 konnte nicht komprimiert werden.\n").arg(diary.documents)));
        QCOMPARE(recorded.asked.at(1).icon, ovx::BoxIcon::Critical);
        // After a failure the documents still count as changed, and the notice must be closed here
        // as well.
        QVERIFY(d->attachments().documentsChanged());
        QCOMPARE(recorded.openNotices, 0);
    }

    void missingDatabase()
    {
        ovxtest::RecordedBoxes recorded;
        OpenDiary diary;
        QVERIFY(makeDiary(diary.path));
        Document d;
        QVERIFY(d.open(diary.path));
        // Bau.qkb was never created. The message names the path derived from the diary's, which
        // was not passed in.
        QVERIFY(!d->attachments().compactDocumentsDatabase(true, false));
        QCOMPARE(recorded.texts().last(), QStringLiteral("Die Dokumente-Datenbank %1 existiert nicht.").arg(diary.documents));
    }

    // Rows whose record is gone from its report go; others stay, whatever table they name.
    void cleanUp()
    {
        ovxtest::RecordedBoxes recorded;
        OpenDiary diary;
        QVERIFY(makeDiary(diary.path) && createDocuments(diary.documents));
        // Two records exist in the diary: material 1 in report 1 and delivery 2 in report 2. The
        // rows below are measured against these.
        QVERIFY(ovxtest::execSql(
            diary.path,
            {"INSERT INTO entry_constructionmaterial (id, entry_id, material, process, material_temperature, conditions, "
             "workflow, note, document, pos) VALUES (1, 1, '', '', 0, '', '', '', 'a.pdf', 1)",
             "INSERT INTO entry_scheduleddelivery (id, entry_id, deliverynumber, deliveryindex, deliverydate, comment, "
             "document, pos) VALUES (2, 2, '', '', '2020-01-01', '', 'b.pdf', 1)"}));
        // A row stays if its record exists in the report it names. Row 2 names material 9, which
        // does not exist. Row 4 names delivery 2, which exists but belongs to report 2 and not to
        // 5, so it goes too. Row 5 names a table the clean-up does not handle and is left alone.
        QVERIFY(addDocuments(diary.documents, {{1, 1, "entry_constructionmaterial", 1, 0, "kept-material"},
                                               {2, 1, "entry_constructionmaterial", 9, 0, "gone-material"},
                                               {3, 2, "entry_scheduleddelivery", 2, 0, "kept-delivery"},
                                               {4, 5, "entry_scheduleddelivery", 2, 0, "other-report"},
                                               {5, 1, "x", 1, 0, "other-table"}}));
        Document d;
        QVERIFY(d.open(diary.path));
        // The second argument asks for the clean-up; the first keeps it silent, hence no recorded
        // box.
        QVERIFY(d->attachments().compactDocumentsDatabase(false, true));
        QCOMPARE(documentNames(diary.documents), QStringList({"kept-material:0", "kept-delivery:0", "other-table:0"}));
        QVERIFY(recorded.asked.isEmpty());
    }
};

OVX_TEST_CLASS(TestDocumentsCompaction)
#include "tst_compaction.moc"
