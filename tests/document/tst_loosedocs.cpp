// Opening moves the documents that older versions kept in "<diary>_files" into the
// attached-documents database, once: the size limit, missing files, names that are no plain
// file names, and the meta key that stops it for good.
#include "diaryfixture.h"
#include "fixtures.h"
#include "kavdocument.h"
#include "kavattacheddocuments.h"
#include "lifecycle.h"
#include "ovxtest.h"
#include "recordedboxes.h"

#include <QDir>
#include <QFile>

using namespace lifecycle;

namespace {
// A diary "Bau.qk2" whose move has not run yet, with the given material and delivery rows
// (document texts) of report 1, and its "Bau_files" folder.
struct LooseDiary {
    // Declared first on purpose: members are initialised in declaration order, and path and files
    // are both built from dir. Moved below them, it would still be unset when they read it.
    QString dir;
    QString path;
    QString files;

    // Builds the folder and the diary first and then runs all statements in one call. The document
    // texts go into the SQL as they are, so a name given here must not hold a single quote.
    explicit LooseDiary(const QStringList &materials, const QStringList &deliveries = QStringList(),
                        const QString &key = QString())
        : dir(ovxtest::freshDir())
        , path(dir + QStringLiteral("/Bau.qk2"))
        , files(dir + QStringLiteral("/Bau_files"))
    {
        QDir().mkpath(files);
        makeDiary(path);
        // The key is removed in every case, which leaves the move still to be run. A test that
        // wants a certain key gets it inserted afterwards, so no second row for the same key can
        // arise.
        QStringList statements{QStringLiteral("DELETE FROM meta WHERE key = 'documentImport'")};
        if (!key.isEmpty())
            statements << QStringLiteral("INSERT INTO meta (key, value) VALUES ('documentImport', '%1')").arg(key);
        // One counter runs through both loops. With two materials and two deliveries the materials
        // get ids 1 and 2 and the deliveries 103 and 104, so an id in an expected row tells which
        // table and which place in the list it came from.
        int id = 0;
        for (const QString &document : materials)
            statements << QStringLiteral("INSERT INTO entry_constructionmaterial (id, entry_id, material, process, "
                                         "material_temperature, conditions, workflow, note, document, pos) VALUES "
                                         "(%1, 1, '', '', 0, '', '', '', '%2', %1)")
                              .arg(++id)
                              .arg(document);
        // Deliveries hang on entry 2 and materials on entry 1, so the first field of a moved row
        // shows whether the entry was carried over correctly.
        for (const QString &document : deliveries)
            statements << QStringLiteral("INSERT INTO entry_scheduleddelivery (id, entry_id, deliverynumber, "
                                         "deliveryindex, deliverydate, comment, document, pos) VALUES "
                                         "(%1, 2, '', '', '2020-01-01', '', '%2', %1)")
                              .arg(100 + ++id)
                              .arg(document);
        ovxtest::execSql(path, statements);
    }
    QString file(const QString &name) const { return files + QLatin1Char('/') + name; }
    // The database the move writes to, beside the diary. Tests also check that it does not exist,
    // as proof that nothing was moved.
    QString documents() const { return dir + QStringLiteral("/Bau.qkb"); }
    // Gives each stored document as one string, so that a single comparison covers entry, table,
    // name, length, record and status. In SQL a NULL in any of these fields would make the whole
    // string NULL.
    QStringList rows() const
    {
        return ovxtest::queryColumn(documents(), QStringLiteral("SELECT entry_id || '|' || tablename || '|' || "
                                                                "documentname || '|' || length(document_content) || '|' "
                                                                "|| record_id || '|' || status FROM documents ORDER BY id"));
    }
};

// Sets the length without writing the contents, so a file of about 50 MB costs the test next to
// nothing. False means that opening or resizing failed.
bool sparseFile(const QString &path, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(size);
}

// Joins all values found: a missing key gives an empty string, and a key stored twice would show
// as "done,done" and fail the comparison.
QString metaKey(const KAVDocument &document)
{
    return ovxtest::columnValues(document.connection(),
                                 QStringLiteral("SELECT value FROM meta WHERE key = 'documentImport'"))
        .join(QLatin1Char(','));
}
} // namespace

class TestLooseDocuments : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and each of its data rows, so settings left by
    // one case cannot change the next.
    void init()
    {
        ovxtest::clearSettings();
    }

    // Two neighbouring sizes pin the limit to the byte: 52223999 is moved, 52224000 is refused.
    // The latter is exactly 51 × 1024 × 1000, which agrees with the 51 MB in the expected message.
    void sizeLimit_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("moved");
        QTest::newRow("50 MB of the program") << qint64(52223999) << true;
        QTest::newRow("51 MB of the program") << qint64(52224000) << false;
    }
    void sizeLimit()
    {
        QFETCH(qint64, size);
        QFETCH(bool, moved);
        // Has to exist before the diary is opened, since the message boxes under test appear
        // during opening.
        ovxtest::RecordedBoxes recorded;
        LooseDiary diary({QStringLiteral("plan_00017.pdf")});
        QVERIFY(sparseFile(diary.file("plan_00017.pdf"), size));
        Document d;
        // Opening decides the state, whatever it was.
        d->changes().mark();
        QVERIFY(d.open(diary.path));
        // The key becomes "done" for the refused file too, so a file that is too large is reported
        // once and not at every opening.
        QCOMPARE(metaKey(*d.doc), QStringLiteral("done"));
        // Only a real move leaves the diary changed. As the mark was set before opening, the
        // refused case also shows that opening clears it.
        QCOMPARE(d->changes().isChanged(), moved);
        QVERIFY(!d->attachments().documentsChanged());
        if (moved) {
            QVERIFY(recorded.asked.isEmpty());
            QCOMPARE(diary.rows(), QStringList{QStringLiteral("1|entry_constructionmaterial|plan_00017.pdf|%1|1|1").arg(size)});
            // The diary's own row keeps the file name; the move adds a copy to the other database
            // and does not rewrite the reference.
            QCOMPARE(ovxtest::columnValues(d.doc->connection(), "SELECT document FROM entry_constructionmaterial"),
                     QStringList{"plan_00017.pdf"});
        } else {
            QCOMPARE(recorded.titles(), QStringList{"Dokument importieren"});
            QCOMPARE(recorded.texts(),
                     QStringList{QStringLiteral("Die Dokument-Datei %1 kann aufgrund der Dateigröße (51 MB) nicht "
                                                "importiert werden.\nDie maximale Dateigröße für den Import von "
                                                "Dokumenten beträgt 50 MB.\n")
                                     .arg(diary.file("plan_00017.pdf"))});
            QVERIFY(diary.rows().isEmpty());
        }
        // The move is not run again; closing without saving takes the added rows back.
        QVERIFY(d->close());
        QVERIFY(diary.rows().isEmpty());
    }

    // Three of four files are absent, spread over both tables. They must come in one box,
    // materials before deliveries, and must not keep the fourth from being moved.
    void missingFilesInOneMessage()
    {
        ovxtest::RecordedBoxes recorded;
        LooseDiary diary({"a_00001.pdf", "b_00002.pdf"}, {"c_00003.pdf", "d_00004.pdf"});
        QVERIFY(ovxtest::writeFile(diary.file("d_00004.pdf"), "delivery"));
        Document d;
        QVERIFY(d.open(diary.path));
        QCOMPARE(recorded.titles(), QStringList{"Dateifehler"});
        QCOMPARE(recorded.texts(), QStringList{QStringLiteral("Folgende externe Dokumente konnten nicht importiert werden, "
                                                           "da sie nicht existieren:\n\n%1\n%2\n%3\n")
                                                .arg(diary.file("a_00001.pdf"), diary.file("b_00002.pdf"),
                                                     diary.file("c_00003.pdf"))});
        // "delivery" has 8 bytes, and the fourth row of the shared counter has id 104.
        QCOMPARE(diary.rows(), QStringList{"2|entry_scheduleddelivery|d_00004.pdf|8|104|1"});
        QCOMPARE(metaKey(*d.doc), QStringLiteral("done"));
    }

    // Only plain file names of the folder are read: nothing outside it, whatever the name says.
    void namesStayInsideTheFolder()
    {
        ovxtest::RecordedBoxes recorded;
        // Each name stands for one case: a parent folder, a subfolder, a symbolic link, a name
        // without a number, a plain name, and one whose two dots are no path step.
        LooseDiary diary({"../out_00001.pdf", "sub/in_00002.pdf", "link_00003.pdf", "plan.pdf", "ok_00004.pdf",
                          "Plan..Rev_00005.pdf"});
        // All six targets exist, so a file left out here was refused for its name or place and not
        // because it was missing.
        QVERIFY(ovxtest::writeFile(diary.dir + QStringLiteral("/out_00001.pdf"), "secret"));
        QVERIFY(ovxtest::writeFile(diary.file("sub/in_00002.pdf"), "nested"));
        QVERIFY(QFile::link(diary.dir + QStringLiteral("/out_00001.pdf"), diary.file("link_00003.pdf")));
        QVERIFY(ovxtest::writeFile(diary.file("plan.pdf"), "current"));
        QVERIFY(ovxtest::writeFile(diary.file("ok_00004.pdf"), "fine"));
        QVERIFY(ovxtest::writeFile(diary.file("Plan..Rev_00005.pdf"), "dots"));
        Document d;
        QVERIFY(d.open(diary.path));
        // Every file left behind is named before the move counts as done.
        QCOMPARE(recorded.titles(), QStringList{"Dateifehler"});
        // Names with a path are listed as stored, the link with its full path. plan.pdf is neither
        // moved nor listed.
        QCOMPARE(recorded.texts(),
                 QStringList{QStringLiteral("Folgende externe Dokumente wurden nicht importiert, da ihr Name oder ihr "
                                            "Ort außerhalb des Ordners %1 liegt:\n\n../out_00001.pdf\nsub/in_00002.pdf\n%2\n")
                                 .arg(diary.files, diary.file("link_00003.pdf"))});
        // The records are 5 and 6, the places of the two names in the list above; both contents
        // are 4 bytes long.
        QCOMPARE(diary.rows(), QStringList({"1|entry_constructionmaterial|ok_00004.pdf|4|5|1",
                                            "1|entry_constructionmaterial|Plan..Rev_00005.pdf|4|6|1"}));
        QCOMPARE(
            ovxtest::columnValues(d.doc->connection(), "SELECT document FROM entry_constructionmaterial ORDER BY id"),
            QStringList({"../out_00001.pdf", "sub/in_00002.pdf", "link_00003.pdf", "plan.pdf", "ok_00004.pdf",
                         "Plan..Rev_00005.pdf"}));
        QCOMPARE(metaKey(*d.doc), QStringLiteral("done"));
    }

    // Any stored value stops the move, even one like "x" that has no meaning of its own; only a
    // missing key lets it run.
    void keyStopsTheMove_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("noAction") << "noAction";
        QTest::newRow("done") << "done";
        QTest::newRow("other") << "x";
    }
    void keyStopsTheMove()
    {
        QFETCH(QString, key);
        ovxtest::RecordedBoxes recorded;
        LooseDiary diary({"a_00001.pdf"}, {}, key);
        // The file is there and small, so the key alone can be what prevents the move.
        QVERIFY(ovxtest::writeFile(diary.file("a_00001.pdf"), "x"));
        Document d;
        // Opening decides the state, whatever it was.
        d->changes().mark();
        QVERIFY(d.open(diary.path));
        QCOMPARE(metaKey(*d.doc), key);
        QVERIFY(!QFileInfo::exists(diary.documents()));
        QVERIFY(!d->changes().isChanged());
    }

    // Without any rows the key is still set to "done", yet this counts as no change to the diary
    // and creates no documents database.
    void nothingToMove()
    {
        ovxtest::RecordedBoxes recorded;
        LooseDiary diary({});
        Document d;
        // Opening decides the state, whatever it was.
        d->changes().mark();
        QVERIFY(d.open(diary.path));
        QCOMPARE(metaKey(*d.doc), QStringLiteral("done"));
        QVERIFY(!d->changes().isChanged());
        QVERIFY(!QFileInfo::exists(diary.documents()));
        QVERIFY(recorded.asked.isEmpty());
    }
};

// The class has Q_OBJECT inside a .cpp file, so the moc output has to be included after the class
// definition.
OVX_TEST_CLASS(TestLooseDocuments)
#include "tst_loosedocs.moc"
