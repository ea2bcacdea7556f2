// The attached-document field of the material and delivery rows: attaching into the documents
// database beside the diary, unique names per report, the size limit, removing by status, and
// opening a private copy.
#include "dictationfixture.h"
#include "fixtures.h"
#include "kavdocument.h"
#include "kavattacheddocuments.h"
#include "kavdocumentsdb.h"
#include "kavfilelineedit.h"
#include "kavresources.h"
#include "lifecycle.h"
#include "ovxtest.h"
#include "platformfakes.h"
#include "privatetemp.h"
#include "recordedboxes.h"

#include <QFile>
#include <QFileInfo>
#include <QToolButton>

using namespace dictationtest;

namespace {
// Together with the report id and the record id, this table name tells which row a document
// belongs to.
const QString Materials = QStringLiteral("entry_constructionmaterial");

// Two open reports, so that names can be compared within one report and across two.
QList<QVariantMap> twoReports()
{
    return {{{"id", 10}, {"number", "007"}, {"locked", 0}, {"user_id", "AB"}},
            {{"id", 20}, {"number", "008"}, {"locked", 0}, {"user_id", ""}}};
}

// A file of that size, sparse where the system allows.
QString fileOfSize(const QString &name, qint64 size)
{
    // A fresh folder for each call lets tests use the same file name without meeting an earlier
    // file.
    const QString path = ovxtest::freshDir() + QLatin1Char('/') + name;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write("%PDF-1.4\n");
        // Sets the exact length after the nine bytes of the header: a size of 10 leaves one more
        // byte, and 51,200,000 is reached without writing that much.
        file.resize(size);
    }
    return path;
}

// A field bound to one material record, without a grid around it. It works on the document it is
// given, so tests declare it after the diary and it is destroyed first.
struct Field {
    KAVFileLineEdit edit;
    Field(KAVDocument *doc, int entryId, int recordId, bool readOnly = false)
        : edit(nullptr, readOnly)
    {
        edit.setRecord(doc, entryId, Materials, recordId);
    }
};
} // namespace

class TestFileField : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { kavInitResources(); }
    void init()
    {
        ovxtest::clearSettings();
    }

    // plan.pdf twice in one report and table is plan.pdf and plan_1.pdf; another report keeps
    // plan.pdf.
    void attachUniqueNames()
    {
        DictationDiary d(twoReports());
        QVERIFY(d.isValid());
        const QString plan = fileOfSize(QStringLiteral("plan.pdf"), 2000);
        ovxtest::ScriptedFileChooser chooser;
        // One answer for each of the three clicks; the same source file is chosen every time, so
        // differing names can come only from the field.
        chooser.answers = QStringList{plan, plan, plan};
        ovxtest::RecordedBoxes recorded;
        // The first two share report 10 and differ in their record; the third has the same table
        // but report 20.
        Field first(d.doc, 10, 501), second(d.doc, 10, 502), other(d.doc, 20, 503);
        // The order of the clicks matters: the first to attach gets the plain name, the second
        // gets the number.
        first.edit.completer_clicked();
        second.edit.completer_clicked();
        other.edit.completer_clicked();
        QVERIFY2(recorded.asked.isEmpty(), qPrintable(recorded.texts().join('\n')));
        QCOMPARE(first.edit.text(), QStringLiteral("plan.pdf"));
        QCOMPARE(second.edit.text(), QStringLiteral("plan_1.pdf"));
        QCOMPARE(other.edit.text(), QStringLiteral("plan.pdf"));
        // Each entry is the stored name and its status; 1 means added since the last save.
        QCOMPARE(lifecycle::documentNames(d.documentsPath()),
                 (QStringList{"plan.pdf:1", "plan_1.pdf:1", "plan.pdf:1"}));
        QCOMPARE(ovxtest::queryColumn(d.documentsPath(), "SELECT length(document_content) FROM documents"),
                 (QStringList{"2000", "2000", "2000"}));
        // Three inserts have moved the id counter of the documents table to 3.
        QCOMPARE(ovxtest::queryColumn(d.documentsPath(), "SELECT id_counter FROM id_generator WHERE id_table = 'documents'"),
                 QStringList{"3"});
        QCOMPARE(first.edit.changeState(), int(KAVFileField::DocumentInserted));
        // The content goes into the documents database, yet the diary itself counts as changed, so
        // that a save is due.
        QVERIFY(d.doc->changes().isChanged());
        QVERIFY(d.doc->attachments().documentsChanged());
        // isHidden() and not isVisible(): the field is never shown here, so its buttons would all
        // count as not visible. With a document attached, choosing gives way to opening and
        // removing.
        QVERIFY(first.edit.chooseButton()->isHidden());
        QVERIFY(!first.edit.openButton()->isHidden());
        QVERIFY(!first.edit.removeButton()->isHidden());
        QCOMPARE(chooser.asked.first().caption, QStringLiteral("Dokument auswählen"));
    }

    // A new document for the record replaces its saved one, which stays until the diary is saved.
    void replaceKeepsTheSavedRowForADiscard()
    {
        DictationDiary d(twoReports());
        QVERIFY(lifecycle::createDocuments(d.documentsPath()));
        // Report 10, the table and record 501 match the field below; the 0 is the status of a
        // document saved with the diary.
        QVERIFY(lifecycle::addDocuments(d.documentsPath(), {{1, 10, Materials, 501, 0, "plan.pdf"}}));
        ovxtest::ScriptedFileChooser chooser;
        chooser.answers = QStringList{fileOfSize(QStringLiteral("plan.pdf"), 10)};
        Field field(d.doc, 10, 501);
        // The text is set by hand because no grid row supplies it here.
        field.edit.setText(QStringLiteral("plan.pdf"));
        field.edit.completer_clicked();
        QCOMPARE(field.edit.text(), QStringLiteral("plan.pdf"));
        // The saved row goes from 0 to 2 and the new one comes in as 1. The new document keeps
        // plan.pdf and does not become plan_1.pdf, so a replaced row no longer takes up its name.
        QCOMPARE(lifecycle::documentNames(d.documentsPath()), (QStringList{"plan.pdf:2", "plan.pdf:1"}));
    }

    // 50 MB of 1,024,000 bytes go in; 51 are refused.
    void sizeLimit_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("accepted");
        // 51,200,000 is 50 times 1,024,000, exactly the limit, so the limit itself is still
        // accepted. 52,224,000 is 51 times that and gives the "51 MB" in the message.
        QTest::newRow("50 MB") << qint64(51200000) << true;
        QTest::newRow("51 MB") << qint64(52224000) << false;
    }
    void sizeLimit()
    {
        QFETCH(qint64, size);
        QFETCH(bool, accepted);
        DictationDiary d(twoReports());
        ovxtest::ScriptedFileChooser chooser;
        chooser.answers = QStringList{fileOfSize(QStringLiteral("gross.pdf"), size)};
        ovxtest::RecordedBoxes recorded;
        // Button 1 is "Abbrechen", which ends the choosing after a refusal. The accepted size asks
        // nothing and leaves this answer unused.
        recorded.answerCustom(1);
        Field field(d.doc, 10, 501);
        field.edit.completer_clicked();
        QCOMPARE(field.edit.text().isEmpty(), !accepted);
        QCOMPARE(recorded.asked.isEmpty(), accepted);
        if (!accepted) {
            QCOMPARE(recorded.asked.first().title, QStringLiteral("Dokument importieren"));
            QCOMPARE(recorded.asked.first().text,
                     QStringLiteral("Die gewählte Datei kann aufgrund der Dateigröße (51 MB) nicht importiert "
                                    "werden.\nDie maximale Dateigröße für den Import von Dokumenten beträgt 50 MB.\n"));
            QCOMPARE(recorded.asked.first().customButtons, (QStringList{"Neues Dokument wählen", "Abbrechen"}));
            // The size is checked before the documents database is created, so a refused first
            // document leaves no file beside the diary.
            QVERIFY(!QFileInfo::exists(d.documentsPath()));
        }
        // The field must leave its busy state on both ways out, after an import and after a
        // refusal.
        QVERIFY(!field.edit.isBusy());
    }

    // "Neues Dokument wählen" goes back to the file dialog.
    void chooseAnotherAfterTheLimit()
    {
        DictationDiary d(twoReports());
        ovxtest::ScriptedFileChooser chooser;
        chooser.answers = QStringList{fileOfSize(QStringLiteral("gross.pdf"), 52224000),
                                      fileOfSize(QStringLiteral("klein.pdf"), 100)};
        ovxtest::RecordedBoxes recorded;
        // Button 0 is "Neues Dokument wählen"; the second file of 100 bytes then passes, so one
        // click leads to two file dialogs.
        recorded.answerCustom(0);
        Field field(d.doc, 10, 501);
        field.edit.completer_clicked();
        QCOMPARE(chooser.asked.size(), 2);
        QCOMPARE(field.edit.text(), QStringLiteral("klein.pdf"));
    }

    // The documents database lies beside the diary's file, so a diary without a file has no place
    // for one. The field asks for a save first and does not even open the file dialog.
    void neverSavedDiary()
    {
        DictationDiary d(twoReports());
        d.doc->markOpened(QString(), d.diary.path());
        ovxtest::ScriptedFileChooser chooser;
        ovxtest::RecordedBoxes recorded;
        Field field(d.doc, 10, 501);
        field.edit.completer_clicked();
        QCOMPARE(recorded.titles(), QStringList{"Projekt speichern"});
        QVERIFY(chooser.asked.isEmpty());
        QCOMPARE(field.edit.changeState(), int(KAVFileField::Unchanged));
    }

    // A failed insert leaves the record's document as it was.
    void failedInsertKeepsTheDocument()
    {
        DictationDiary d(twoReports());
        QVERIFY(lifecycle::createDocuments(d.documentsPath()));
        QVERIFY(lifecycle::addDocuments(d.documentsPath(), {{1, 10, Materials, 501, 0, "alt.pdf"}}));
        // The trigger makes every later insert fail with this text. It is created after the saved
        // row is added, since it would refuse that row too.
        QVERIFY(ovxtest::execSql(d.documentsPath(), {"CREATE TRIGGER refuse BEFORE INSERT ON documents BEGIN "
                                                     "SELECT RAISE(ABORT, 'kein Platz'); END"}));
        ovxtest::ScriptedFileChooser chooser;
        chooser.answers = QStringList{fileOfSize(QStringLiteral("neu.pdf"), 10)};
        ovxtest::RecordedBoxes recorded;
        Field field(d.doc, 10, 501);
        field.edit.setText(QStringLiteral("alt.pdf"));
        field.edit.completer_clicked();
        QCOMPARE(recorded.titles(), QStringList{"Datenbankfehler"});
        QVERIFY(recorded.asked.first().text.contains(QStringLiteral("kein Platz")));
        // The status is still 0 and not 2: the old row must not stay marked as replaced when its
        // successor could not be stored.
        QCOMPARE(lifecycle::documentNames(d.documentsPath()), QStringList{"alt.pdf:0"});
        QCOMPARE(field.edit.text(), QStringLiteral("alt.pdf"));
        QCOMPARE(field.edit.changeState(), int(KAVFileField::Unchanged));
    }

    // Removing marks the live row: added since the save 3, saved with the diary 2.
    void removeByStatus_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("after");
        // In both cases the row stays in the table and just its status changes, from 1 to 3 or
        // from 0 to 2.
        QTest::newRow("added") << 1 << "plan.pdf:3";
        QTest::newRow("saved") << 0 << "plan.pdf:2";
    }
    void removeByStatus()
    {
        QFETCH(int, status);
        QFETCH(QString, after);
        DictationDiary d(twoReports());
        QVERIFY(lifecycle::createDocuments(d.documentsPath()));
        QVERIFY(lifecycle::addDocuments(d.documentsPath(), {{1, 10, Materials, 501, status, "plan.pdf"}}));
        ovxtest::RecordedBoxes recorded;
        // Removing asks first; without a queued Yes the document would not be removed.
        recorded.answer(ovx::BoxButton::Yes);
        Field field(d.doc, 10, 501);
        field.edit.setText(QStringLiteral("plan.pdf"));
        field.edit.remover_clicked();
        QCOMPARE(recorded.titles(), QStringList{"Dokument löschen"});
        QCOMPARE(lifecycle::documentNames(d.documentsPath()), QStringList{after});
        QVERIFY(field.edit.text().isEmpty());
        // The field reports the same change for both statuses; the difference between them lies in
        // the stored row alone.
        QCOMPARE(field.edit.changeState(), int(KAVFileField::DocumentRemoved));
        QVERIFY(d.doc->attachments().documentsChanged());
        // With the document gone the buttons swap back: choosing is offered again and opening is
        // hidden.
        QVERIFY(!field.edit.chooseButton()->isHidden());
        QVERIFY(field.edit.openButton()->isHidden());
    }

    // Opening twice writes plan.pdf and then plan (1).pdf into the private temporary folder.
    void openWritesPrivateCopies()
    {
        DictationDiary d(twoReports());
        QVERIFY(lifecycle::createDocuments(d.documentsPath()));
        const QByteArray content("%PDF-1.4 Plan");
        lifecycle::DocumentRow row{1, 10, Materials, 501, 0, "plan.pdf"};
        row.content = content;
        QVERIFY(lifecycle::addDocuments(d.documentsPath(), {row}));
        ovxtest::UrlRecordingOpener opener;
        ovxtest::RecordedBoxes recorded;
        Field field(d.doc, 10, 501, true);
        field.edit.setText(QStringLiteral("plan.pdf"));
        // A read-only field has no choose button at all, so the pointer is null and must be
        // checked before use.
        QVERIFY(!field.edit.chooseButton());
        field.edit.opener_clicked();
        field.edit.opener_clicked();
        QVERIFY(recorded.asked.isEmpty());
        const QString folder = ovx::privateTempDir();
        // The second opening takes a new name instead of writing over the first copy, which a
        // viewer may still have open. The number goes before the suffix, so the file type is kept.
        QCOMPARE(opener.urls, (QList<QUrl>{QUrl::fromLocalFile(folder + QStringLiteral("/plan.pdf")),
                                           QUrl::fromLocalFile(folder + QStringLiteral("/plan (1).pdf"))}));
        QCOMPARE(ovxtest::readFile(folder + QStringLiteral("/plan (1).pdf")), content);
        // Neither the group nor others may read the copy, so nothing is left of the permissions
        // after the mask.
        QCOMPARE(QFileInfo(folder + QStringLiteral("/plan.pdf")).permissions() & (QFile::ReadOther | QFile::ReadGroup),
                 QFile::Permissions());
        // The names depend on what lies in the folder: a plan.pdf left behind would make the next
        // opening start at plan (1).pdf.
        QFile::remove(folder + QStringLiteral("/plan.pdf"));
        QFile::remove(folder + QStringLiteral("/plan (1).pdf"));
    }

    // A stored name cannot lead out of the folder, and a launcher is not handed over unasked.
    void openUnsafeName()
    {
        DictationDiary d(twoReports());
        QVERIFY(lifecycle::createDocuments(d.documentsPath()));
        lifecycle::DocumentRow row{1, 10, Materials, 501, 0, "../../start.desktop"};
        row.content = "[Desktop Entry]\nExec=rm -rf ~\n";
        QVERIFY(lifecycle::addDocuments(d.documentsPath(), {row}));
        ovxtest::UrlRecordingOpener opener;
        ovxtest::RecordedBoxes recorded;
        Field field(d.doc, 10, 501);
        field.edit.setText(QStringLiteral("../../start.desktop"));
        // No answer is queued for this first click, so the question is not answered with Yes and
        // nothing reaches the opener.
        field.edit.opener_clicked();
        QCOMPARE(recorded.titles(), QStringList{"Dokument anzeigen"});
        QVERIFY(recorded.asked.first().text.contains(QStringLiteral("start.desktop")));
        QVERIFY(opener.urls.isEmpty());
        // The folder parts of the stored name are dropped, so the copy lies directly in the
        // temporary folder. It is written before the question and therefore exists even though the
        // opening was declined.
        const QString copy = ovx::privateTempDir() + QStringLiteral("/start.desktop");
        QVERIFY(QFileInfo::exists(copy));
        // Without this removal the second opening would find the name taken and write to a
        // numbered one.
        QFile::remove(copy);

        // With Yes the same copy is handed over; the opener just records its address, so nothing
        // is started.
        recorded.answer(ovx::BoxButton::Yes);
        field.edit.opener_clicked();
        QCOMPARE(opener.urls, QList<QUrl>{QUrl::fromLocalFile(copy)});
        QFile::remove(copy);
    }

    // The rules by example: only the part after the last slash or backslash counts, a leading dot
    // is dropped, a control character becomes an underscore, and a name with nothing left becomes
    // "Dokument".
    void safeNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("safe");
        QTest::newRow("plain") << "plan.pdf" << "plan.pdf";
        QTest::newRow("folders") << "../../etc/passwd" << "passwd";
        QTest::newRow("windows folders") << "C:\\Bau\\plan.pdf" << "plan.pdf";
        QTest::newRow("hidden") << ".bashrc" << "bashrc";
        QTest::newRow("nothing left") << ".." << "Dokument";
        QTest::newRow("control") << QStringLiteral("a\nb.pdf") << "a_b.pdf";
    }
    void safeNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, safe);
        QCOMPARE(KAVFileLineEdit::safeFileName(name), safe);
    }

    // Two ways to have a name without content: first there is no documents database at all, which
    // is an error of its own, then there is one without a row for this record.
    void openWithoutData()
    {
        DictationDiary d(twoReports());
        ovxtest::RecordedBoxes recorded;
        Field field(d.doc, 10, 501);
        field.edit.setText(QStringLiteral("plan.pdf"));
        field.edit.opener_clicked();
        QCOMPARE(recorded.titles(), QStringList{"Fehler Dokumente-Datenbank"});
        QVERIFY(lifecycle::createDocuments(d.documentsPath()));
        field.edit.opener_clicked();
        // The box of the first click is still recorded, so the last text is the one of the second.
        QCOMPARE(recorded.texts().last(), QStringLiteral("Das Dokument enthält keine Daten."));
    }
};

OVX_TEST_CLASS(TestFileField)
#include "tst_filefield.moc"
