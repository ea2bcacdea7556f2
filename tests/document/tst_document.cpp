// The diary document object: state, instance pointer, temporary files, small operations,
// the personal-data notice and the connection OVXDOC.
#include "diaryfixture.h"
#include "fixtures.h"
#include "kavdocument.h"
#include "kavtempfiles.h"
#include "kaveditmarks.h"
#include "kavdocumenttransactions.h"
#include "kavreportnumbers.h"
#include "kavdocumentmodels.h"
#include "kavdocumentmeta.h"
#include "kavdocumentimages.h"
#include "kavattacheddocuments.h"
#include "ovxtest.h"
#include "privatetemp.h"
#include "recordedboxes.h"

#include <QFileInfo>
#include <QMetaProperty>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextDocument>

// Exercises a KAVDocument built on the installed port, mostly with no diary behind it, so many
// checks look at the defaults its parts hand back. Data-driven tests come in pairs: the _data slot
// fills the rows and Qt Test runs the slot of the plain name once per row. Some state lies outside
// the document and is shared between tests: the application settings, the private temporary folder
// and the connection name OVXDOC. Tests that use the settings therefore clear them first, and
// those that open OVXDOC close it at the end.
class TestDocumentObject : public QObject
{
    Q_OBJECT
private slots:
    // Without an open diary the operations that need one fail quietly.
    void withoutDiaryOperationsFail()
    {
        // Bare calls in this test pass by simply returning; the compared ones show the fallback
        // value a caller gets.
        KAVDocument doc(ovxtest::installedPort());
        doc.changes().clear();
        doc.meta().fileVersion();
        QCOMPARE(doc.meta().fileVersionText(), QString());
        doc.meta().setFileVersion(QStringLiteral("0.4"));
        QCOMPARE(doc.meta().velmoraDatabasePath(), QString());
        doc.meta().setVelmoraDatabasePath(QStringLiteral("/x.qdb"));
        doc.meta().clearVelmoraDatabasePath();
        // Covers everything since changes().clear() at the top: a setter that finds no diary must
        // not mark the document as changed.
        QVERIFY(!doc.changes().isChanged());
        QVERIFY(!doc.meta().masterDataImportVersion().isValid());
        doc.meta().setMasterDataImportVersion(QDateTime::currentDateTime());
        QCOMPARE(doc.meta().noFileSizeWarning(), 0);
        doc.meta().setNoFileSizeWarning();
        doc.meta().setImageUploadAdvertisingMessage1Shown();
        doc.meta().setImageUploadAdvertisingMessage2Shown();
        // Read after both setters have run; a flag stored as 1 by either would lift the sum above
        // 0.
        QCOMPARE(doc.meta().imageUploadAdvertisingMessage1Shown() + doc.meta().imageUploadAdvertisingMessage2Shown(), 0);
        QVERIFY(!doc.meta().isExportedCopy());
        // The appends report failure as -1, so callers have to test for it before using the result
        // as an id.
        QCOMPARE(doc.models().appendEntry(), -1);
        QCOMPARE(doc.models().appendEntryAttendee(1), -1);
        QCOMPARE(doc.models().appendEntryTimeRecording(1, 1), -1);
        QCOMPARE(doc.models().appendEntryPhoto1(1, QDate(2020, 1, 1), QString(), 0), -1);
        QCOMPARE(doc.models().appendAddresslist(), -1);
        QCOMPARE(doc.models().appendAddresslistItem(1, true, false), -1);
        QCOMPARE(doc.models().appendCompany1(QString()), -1);
        QCOMPARE(doc.models().appendCompany2(), -1);
        // Zero here, unlike the -1 of the appends: with no entries to look at, the highest number
        // is 0.
        QCOMPARE(doc.numbers().maxEntryNumber(), 0);
        QVERIFY(!doc.numbers().hasUserIds());
        doc.numbers().widenEntryNumbers(5);
        doc.models().releaseModels();
    }

    void freshState()
    {
        KAVDocument doc(ovxtest::installedPort());
        // Properties are read by name, and an unknown name yields an invalid variant whose
        // toBool() is false. The checks for false would thus pass for a missing property too; the
        // name list further down closes that gap.
        QCOMPARE(doc.property("state_valid").toBool(), false);
        QCOMPARE(doc.property("state_new").toBool(), true);
        QCOMPARE(doc.property("state_saved").toBool(), false);
        QCOMPARE(doc.property("state_modified").toBool(), true);
        QCOMPARE(doc.property("filepath").toString(), QString());
        QCOMPARE(doc.property("filepath_working_copy").toString(), QString());
        QVERIFY(!doc.isSampleDocument());
        QVERIFY(doc.lockFilePath().isEmpty());
        QVERIFY(!doc.attachments().documentsChanged());
        QCOMPARE(doc.transactions().depth(), 0);

        QStringList properties;
        const QMetaObject *meta = doc.metaObject();
        // Starting at propertyOffset() skips what QObject brings along, such as objectName, so the
        // list holds only the properties KAVDocument declares. None may be writable, which keeps
        // the state from being set from outside through setProperty().
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            QVERIFY(!meta->property(i).isWritable());
            properties << QString::fromLatin1(meta->property(i).name());
        }
        // The order is that of the declarations, so adding, renaming or moving a property fails
        // here.
        QCOMPARE(properties, QStringList({"state_valid", "state_new", "state_modified", "filepath",
                                          "filepath_working_copy", "state_saved"}));
        QStringList signalNames;
        // The method table also holds slots and invokable methods, hence the filter on signals.
        // Signatures are compared with their argument types, because string-based connections
        // depend on them.
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            if (meta->method(i).methodType() == QMetaMethod::Signal)
                signalNames << QString::fromLatin1(meta->method(i).methodSignature());
        }
        QCOMPARE(signalNames, QStringList({"documentOpened(KAVDocument*)", "documentClosed(KAVDocument*)",
                                           "checkForSubmit()", "showUserIds(KAVDocument*)"}));
    }

    void tempFileName_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("pattern");
        // Qt tells a null string from an empty one, and so does create(): null ends the name after
        // the second number, as in ovx_temp.12.3, while empty still adds the dot, as in
        // "ovx_temp.12.3." with nothing behind it.
        QTest::newRow("null suffix") << QString() << "^ovx_temp\\.\\d+\\.\\d+$";
        QTest::newRow("empty suffix") << QString("") << "^ovx_temp\\.\\d+\\.\\d+\\.$";
        QTest::newRow("pdf") << "pdf" << "^ovx_temp\\.\\d+\\.\\d+\\.pdf$";
    }
    void tempFileName()
    {
        QFETCH(QString, suffix);
        QFETCH(QString, pattern);
        KAVDocument doc(ovxtest::installedPort());
        // Two calls with the same suffix must give two names, although the first file still exists
        // and nothing else differs.
        const QString first = doc.tempFiles().create(suffix);
        const QString second = doc.tempFiles().create(suffix);
        QVERIFY(first != second);
        for (const QString &path : {first, second}) {
            const QFileInfo info(path);
            QVERIFY2(QRegularExpression(pattern).match(info.fileName()).hasMatch(), qPrintable(path));
            QCOMPARE(info.absolutePath(), ovx::privateTempDir());
            // Created at once, so nobody else can take the name.
            QVERIFY(info.exists());
            QCOMPARE(info.size(), 0);
        }
        // Masks out the read and write bits of group and others; an empty result means none of the
        // four is set. Execute bits are not looked at.
        QCOMPARE(QFileInfo(ovx::privateTempDir()).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup),
                 QFile::Permissions());
    }

    // Files kept by createKept and handed in by removeLater go with the document.
    void temporaryFilesGoWithTheDocument()
    {
        // Created on the heap so that the delete below decides when the destructor runs and the
        // files can be checked on both sides of it.
        auto *doc = new KAVDocument(ovxtest::installedPort());
        const QString kept = doc->tempFiles().createKept("pdf");
        const QString plain = doc->tempFiles().create();
        const QString handed = ovxtest::freshDir() + "/viewed.pdf";
        QVERIFY(ovxtest::writeFile(handed, "x"));
        doc->tempFiles().removeLater(handed);
        // A path with no file behind it is handed in as well; the cleanup must get past it and the
        // checks below still hold.
        doc->tempFiles().removeLater(ovxtest::freshDir() + "/missing.pdf");
        QVERIFY(QFile::exists(kept));
        delete doc;
        QVERIFY(!QFile::exists(kept));
        QVERIFY(!QFile::exists(handed));
        // The counterpart: a file from create() belongs to the caller and outlives the document,
        // so callers must remove it themselves or use createKept().
        QVERIFY(QFile::exists(plain));
    }

    void readFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("result");
        QTest::newRow("empty path") << QString() << QByteArray() << -1;
        // A null content means that no file is written. The next row passes "" instead, which is
        // empty but not null, so there an empty file does exist and reading it succeeds.
        QTest::newRow("missing file") << "missing.bin" << QByteArray() << -1;
        QTest::newRow("empty file") << "empty.bin" << QByteArray("") << 0;
        // The length 5 is given because the data holds a zero byte; without it the array would end
        // after "a". The \r\n must come back untranslated.
        QTest::newRow("bytes") << "data.bin" << QByteArray("a\0b\r\n", 5) << 0;
    }
    void readFile()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(int, result);
        QString path;
        if (!name.isEmpty()) {
            path = ovxtest::freshDir() + QLatin1Char('/') + name;
            if (!content.isNull())
                QVERIFY(ovxtest::writeFile(path, content));
        }
        // Preset so that both outcomes show: on -1 the buffer must keep this text, on 0 it must be
        // replaced and not appended to, even by an empty file.
        QByteArray data("unchanged");
        QCOMPARE(KAVTempFiles::read(path, data), result);
        QCOMPARE(data, result == 0 ? content : QByteArray("unchanged"));
    }

    void counters()
    {
        KAVDocument doc(ovxtest::installedPort());
        // Taking one away from a count of 0 must leave 0 and not -1.
        doc.images().decrementDeletionCount();
        QCOMPARE(doc.images().deletedImageCount(), 0);
        doc.images().resetDeletionCount();
        QCOMPARE(doc.images().deletedAudioCount(), 0);

        doc.marks().setMasterDataChanged();
        doc.marks().setCompanyOrderChanged();
        doc.marks().setLockedReportArchived();
        // All three marks are set before any is tested, so one mark overwriting another would be
        // noticed, as would a clear() that forgets one.
        QVERIFY(doc.marks().masterDataChanged() && doc.marks().companyOrderChanged() && doc.marks().lockedReportArchived());
        doc.marks().clear();
        QVERIFY(!doc.marks().masterDataChanged() && !doc.marks().companyOrderChanged() && !doc.marks().lockedReportArchived());
    }

    void dataProtectionNotice_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("shown");
        // Of the user translations 53 shows the notice and its neighbour 54 does not, so the
        // choice goes by single numbers and not by a range.
        QTest::newRow("German") << 42 << true;
        QTest::newRow("user translation 53") << 53 << true;
        QTest::newRow("British English") << 31 << false;
        QTest::newRow("Spanish") << 111 << false;
        QTest::newRow("user translation 54") << 54 << false;
    }
    void dataProtectionNotice()
    {
        QFETCH(int, language);
        QFETCH(bool, shown);
        // A "do not show again" left in the settings by another test would suppress the notice and
        // make the rows that expect it fail.
        ovxtest::clearSettings();
        QSettings().setValue("language", language);
        ovxtest::RecordedBoxes recorded;
        KAVDocument doc(ovxtest::installedPort());
        doc.showDataProtectionNotice();
        QCOMPARE(recorded.asked.size(), shown ? 1 : 0);
        // Without a message there is nothing to inspect, and first() must not be called on an
        // empty list.
        if (!shown)
            return;
        const ovx::Message &box = recorded.asked.first();
        QCOMPARE(box.icon, ovx::BoxIcon::Information);
        QCOMPARE(box.title, QString("Erfassung personenbezogener Daten"));
        QCOMPARE(box.checkBoxText, QString("Diese Meldung nicht mehr anzeigen"));
        QVERIFY(!box.checkBoxChecked);
        QCOMPARE(box.buttons, ovx::BoxButtons(ovx::BoxButton::Ok));
        QVERIFY(Qt::mightBeRichText(box.text));
        // Its link: the box lays the text out as HTML.
        QVERIFY(box.richText);
        QVERIFY(box.text.contains("(gem. Art. 4 DSGVO)"));
        QVERIFY(box.text.contains("<br><br>Muster-Einwilligungserklärung: <a href=\""));
        QVERIFY(box.text.contains("color:#0000ff"));
        // Quotation marks have to arrive as entities, since the text is laid out as HTML.
        QVERIFY(box.text.contains("z.B.: &quot;Architekt&quot;, &quot;Bauherr&quot;"));
        QVERIFY(box.text.contains("&quot;Firma Müller Mitarbeiter AB&quot;. <br>"));
    }

    void dataProtectionNoticeCheckBox()
    {
        ovxtest::clearSettings();
        QSettings().setValue("language", 42);
        ovxtest::RecordedBoxes recorded;
        KAVDocument doc(ovxtest::installedPort());
        // Three calls, two boxes: confirming without the tick stores no key at all, confirming
        // with it stores true, and the third call finds that value and asks nothing.
        recorded.answer(ovx::BoxButton::Ok, false);
        doc.showDataProtectionNotice();
        QVERIFY(!QSettings().contains("Messages/dontShowDataProtectionMsg"));
        recorded.answer(ovx::BoxButton::Ok, true);
        doc.showDataProtectionNotice();
        QCOMPARE(QSettings().value("Messages/dontShowDataProtectionMsg").toBool(), true);
        doc.showDataProtectionNotice();
        QCOMPARE(recorded.asked.size(), 2);
    }

    // The connection is the document's own: another document has none.
    void documentConnection()
    {
        ovxtest::DiaryFixture diary;
        {
            // The block ends the lives of db and query, which refer to the connection, before it
            // is closed; Qt complains when a connection is removed while still in use.
            KAVDocument doc(ovxtest::installedPort());
            QVERIFY(!doc.connection().isValid());
            QVERIFY(doc.openDocumentConnection(diary.path()));
            // Created while the first document has OVXDOC open: the name is known throughout the
            // process, yet connection() must not hand it to a second document.
            KAVDocument other(ovxtest::installedPort());
            QVERIFY(!other.connection().isValid());
            QSqlDatabase db = doc.connection();
            QCOMPARE(db.connectionName(), QString("OVXDOC"));
            QVERIFY(db.isOpen());
            QCOMPARE(db.databaseName(), diary.path());
            QSqlQuery query(db);
            // In exclusive mode SQLite keeps its file lock after a transaction ends, so other
            // connections stay locked out of the diary as long as it is open.
            QVERIFY(query.exec("PRAGMA locking_mode"));
            QVERIFY(query.next());
            QCOMPARE(query.value(0).toString(), QString("exclusive"));
        }
        KAVDocument::closeDocumentConnection();
        QVERIFY(!QSqlDatabase::contains("OVXDOC"));
    }

    // A connection that does not open stays registered as the document's, with its error.
    void documentConnectionFailure()
    {
        const QString folder = ovxtest::freshDir();
        {
            // SQLite creates a missing file but not a missing folder, so this open is bound to
            // fail.
            KAVDocument doc(ovxtest::installedPort());
            QVERIFY(!doc.openDocumentConnection(folder + "/missing/diary.qk2"));
            QVERIFY(QSqlDatabase::contains("OVXDOC"));
            // Callers can still fetch the reason from the connection after the failure, which is
            // why it may not be unregistered at once.
            QVERIFY(doc.connection().lastError().isValid());
        }
        QVERIFY(!QFile::exists(folder + "/missing/diary.qk2"));
        KAVDocument::closeDocumentConnection();
        QVERIFY(!QSqlDatabase::contains("OVXDOC"));
    }
};

OVX_TEST_CLASS(TestDocumentObject)
#include "tst_document.moc"
