// Locking, deleting and copying a report on a small diary: what each writes, and that a
// failed step rolls the whole operation back and is reported.
#include "diaryfixture.h"
#include "fixtures.h"
#include "kavallentrytablemodel.h"
#include "kavconstants.h"
#include "kavdocument.h"
#include "kaveditmarks.h"
#include "kavdocumenttransactions.h"
#include "kavreportoperations.h"
#include "kavdocumentmodels.h"
#include "kavdocumentimages.h"
#include "kavattacheddocuments.h"
#include "kavdocumentsdb.h"
#include "kavsqltablemodel.h"
#include "ovxtest.h"
#include "recordedboxes.h"
#include "userport.h"

#include <QSettings>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {
// Persons 1 (list 1) and companies 2, 3 and the archived copy 4 (list 2). Report 1 "042
// (Entwurf)" names person 1 and companies 2, 3 and 4; report 2 names none.
void fillDiary(ovxtest::DiaryFixture &diary)
{
    // The counter matches the two reports inserted below. A successful copy is expected to raise
    // it to 3, a failed one to leave it at 2.
    diary.insert("kav", {{"id", 1}, {"name", "Haus"}, {"entrycounter", 2}});
    // Every text column is filled here so that the lock test can tell whether a column was lost on
    // the way to the archived copy. Position 4 is the highest in list 1, so that copy is expected
    // at position 5.
    diary.insert("company", {{"id", 1}, {"category", 1}, {"type", "Bauleiter"}, {"firstname", "Eva"}, {"lastname", "Berg"},
                             {"street", "Weg 1"}, {"plz", "12345"}, {"city", "Ort"}, {"telephone", "01"},
                             {"telefax", "02"}, {"mobile", "03"}, {"email", "eva@example.org"}, {"pos", 4}});
    diary.insert("company", {{"id", 2}, {"category", 2}, {"type", "Rohbau"}, {"company", "Stein GmbH"}, {"pos", 1}});
    diary.insert("company", {{"id", 3}, {"category", 2}, {"type", "Elektro"}, {"company", "Strom AG"}, {"pos", 2}});
    // An archived copy carries its list number negated, here -2 for list 2. Its position 3 is the
    // highest in that list, which is why the copies made by locking are expected at 4 and 5.
    diary.insert("company", {{"id", 4}, {"category", -2}, {"type", "Maler"}, {"company", "Farbe KG"}, {"pos", 3}});
    // This report has something for each operation to handle: the draft suffix that locking
    // strips, the user id that copying replaces, and dictation 5 that deleting removes.
    diary.insert("entry", {{"id", 1}, {"number", "042 (Entwurf)"}, {"locked", 0}, {"inspection_date", "2021-04-05"},
                           {"env_weather1", "sonnig"}, {"progress", "<html><body><p>Wände</p></body></html>"}, {"user_id", "7"},
                           {"progress_audio_id", 5}});
    // An audio id of 0 stands for no dictation. The delete test relies on it to show that table
    // audio is left alone for such a report.
    diary.insert("entry", {{"id", 2}, {"number", "043 (Entwurf)"}, {"locked", 0}, {"progress_audio_id", 0}});
    diary.insert("entry_attendee", {{"id", 1}, {"entry_id", 1}, {"company_id", 1}, {"comment", "da"}, {"pos", 1}});
    diary.insert("entry_attendee", {{"id", 2}, {"entry_id", 1}, {"company_id", 2}, {"pos", 2}});
    diary.insert("entry_workforce", {{"id", 1}, {"entry_id", 1}, {"company_id", 2}, {"person_count", 3},
                                     {"person_type", "Maurer"}, {"pos", 1}});
    diary.insert("entry_workforce", {{"id", 2}, {"entry_id", 1}, {"company_id", 3}, {"person_count", 1},
                                     {"person_type", "Elektriker"}, {"pos", 2}});
    diary.insert("entry_time_recording", {{"id", 1}, {"entry_id", 1}, {"workforce_id", 1}, {"person_count", 3},
                                          {"person_type", "Maurer"}, {"time_from", "07:00:00.000"}, {"pos", 1}});
    // No start time is given, so the copy test can check that a missing time is still NULL in the
    // copied row.
    diary.insert("entry_time_recording", {{"id", 2}, {"entry_id", 1}, {"workforce_id", 2}, {"person_count", 1},
                                          {"person_type", "Elektriker"}, {"pos", 2}});
    // A time row whose workforce row is not one of the report's.
    diary.insert("entry_time_recording", {{"id", 3}, {"entry_id", 1}, {"workforce_id", 99}, {"pos", 3}});
    // Belongs to report 2 and must outlive the deletion of report 1. Its workforce id 5 matches no
    // row either, so an operation that cleans up by workforce instead of by report would show
    // here.
    diary.insert("entry_time_recording", {{"id", 4}, {"entry_id", 2}, {"workforce_id", 5}, {"pos", 1}});
    // The ids run against the type order on purpose of the checks: this row has id 1 but type 4,
    // and the copy test expects the new rows in the order of types 1, 2, 4. The picture count 2
    // must become 0 in the copy, which gets no pictures.
    diary.insert("entry_progress", {{"id", 1}, {"entry_id", 1}, {"type", 4}, {"description", "Riss"}, {"company_id", 3},
                                    {"pos", 5}, {"image_cnt", 2}});
    // Names the company that is already archived, so locking has to keep the reference to 4
    // instead of making a copy of a copy.
    diary.insert("entry_progress", {{"id", 2}, {"entry_id", 1}, {"type", 1}, {"description", "Verzug"},
                                    {"company_id", 4}, {"pos", 1}});
    diary.insert("entry_progress", {{"id", 3}, {"entry_id", 1}, {"type", 2}, {"description", "Regen"}, {"pos", 1}});
    diary.insert("entry_progress", {{"id", 4}, {"entry_id", 2}, {"type", 4}, {"description", "Fleck"}, {"pos", 1}});
    // The document name is there to be dropped: a copied report keeps the material but starts with
    // an empty document. The delivery below works the same way.
    diary.insert("entry_constructionmaterial", {{"id", 1}, {"entry_id", 1}, {"material", "Beton"}, {"company_id", 2},
                                                {"document", "plan.pdf"}, {"pos", 1}});
    diary.insert("entry_scheduleddelivery", {{"id", 1}, {"entry_id", 1}, {"deliverynumber", "P-1"},
                                             {"document", "lief.pdf"}, {"pos", 1}});
    for (int id = 1; id <= 3; ++id)
        diary.insert("image", {{"id", id}});
    diary.insert("audio", {{"id", 5}});
    // Picture 1 is shared with report 2, picture 2 is report 1's alone, picture 3 is used twice by report 1.
    diary.insert("entry_photo", {{"id", 1}, {"entry_id", 1}, {"pos", 1}, {"type", 2}, {"photo_image_id", 1},
                                 {"company_id", 3}, {"relation_id", 1}});
    diary.insert("entry_photo", {{"id", 2}, {"entry_id", 1}, {"pos", 1}, {"type", 1}, {"photo_image_id", 2}});
    diary.insert("entry_photo", {{"id", 3}, {"entry_id", 1}, {"pos", 2}, {"type", 1}, {"photo_image_id", 3}});
    diary.insert("entry_photo", {{"id", 4}, {"entry_id", 1}, {"pos", 1}, {"type", 3}, {"photo_image_id", 3}});
    diary.insert("entry_photo", {{"id", 5}, {"entry_id", 2}, {"pos", 1}, {"type", 1}, {"photo_image_id", 1}});
    // The rows above carry fixed ids, so the generator has to be set to the highest id of each of
    // these tables. The next company is then 5 and the next report or workforce row 3, the ids the
    // tests expect. Adding a row to one of these tables means raising its value here too.
    diary.exec("INSERT INTO id_generator VALUES ('company', 4), ('entry', 2), ('entry_progress', 4), "
               "('entry_workforce', 2), ('entry_time_recording', 4), ('entry_attendee', 2), ('entry_photo', 5), "
               "('entry_constructionmaterial', 1), ('entry_scheduleddelivery', 1)");
}

// Returns null when the diary does not open, so callers check the result before using it. They do
// not delete the document.
KAVDocument *openDiary(ovxtest::DiaryFixture &diary)
{
    // The rows are written before the diary is opened, so the models find them on their first read
    // and need no extra select.
    fillDiary(diary);
    KAVDocument *doc = diary.open();
    if (doc) {
        doc->models().setupMasterModels();
        doc->markOpened(diary.path(), diary.path());
    }
    return doc;
}

// The attached-documents database beside the diary with rows (id, entry_id, name, status);
// its path, or empty on failure.
QString documentsOf(ovxtest::DiaryFixture &diary, const QString &rows)
{
    // The rows text goes into the INSERT as it stands, so it must be complete SQL tuples such as
    // "(1, 1, 'a.pdf', 0)". The insert runs only if the file was newly created; another result of
    // create ends in the empty path.
    const QString path = KAVAttachedDocuments::documentsPath(diary.path());
    if (KavDocuments::create(path, ovxtest::installedPort()) != KavDocuments::Created ||
        !ovxtest::execSql(path, {"INSERT INTO documents (id, entry_id, documentname, status) VALUES " + rows}))
        return QString();
    return path;
}

// The report operations take a row of the model of all reports, not an id. Look the row up right
// before the call, because a select or a deletion can shift it.
int rowOfEntry(KAVDocument *doc, int entryId)
{
    return doc->models().modelEntryAll()->rowById(entryId);
}

QStringList column(ovxtest::DiaryFixture &diary, const QString &sql)
{
    return ovxtest::columnValues(diary.db(), sql);
}

// In SQLite one NULL operand makes a whole concatenation NULL. A row that reads as
// "4|-2|Maler|||Farbe KG||||||||3" therefore also shows that its unused columns hold empty text
// and not NULL.
const QString Companies = QStringLiteral(
    "SELECT id || '|' || category || '|' || type || '|' || firstname || '|' || lastname || '|' || company || '|' || "
    "street || '|' || plz || '|' || city || '|' || telephone || '|' || telefax || '|' || mobile || '|' || email || "
    "'|' || pos FROM company ORDER BY id");

// Every row of report 1 in every table, to compare before and after a failed operation.
QStringList everything(ovxtest::DiaryFixture &diary)
{
    // The dump has no filter: it takes the rows of both reports from the thirteen tables listed.
    // Having id_generator and kav among them means that ids drawn and counters raised by a failed
    // operation must be taken back too. Tables outside the list, such as meta, need a check of
    // their own.
    QStringList rows;
    for (const char *table : {"entry", "company", "entry_attendee", "entry_workforce", "entry_time_recording",
                              "entry_progress", "entry_photo", "entry_constructionmaterial", "entry_scheduleddelivery",
                              "image", "audio", "id_generator", "kav"}) {
        // The table name goes in as a separator, so a failed comparison shows which table differs
        // and equal rows of two tables cannot be confused.
        rows << QString::fromLatin1(table);
        QSqlQuery query(diary.db());
        // The fixed order by rowid makes two dumps of the same content equal line by line.
        query.exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QLatin1String(table)));
        while (query.next()) {
            QStringList values;
            for (int i = 0; i < query.record().count(); ++i)
                values << query.value(i).toString();
            rows << values.join(QLatin1Char('|'));
        }
    }
    return rows;
}
} // namespace

// Locking freezes the companies a report names: each one still in a live list is copied to the
// negated list, and the references of the report are moved to the copy.
class TestLockEntry : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function, so a setting written by one test, such as the
    // user id in the copy test, does not reach the next.
    void init() { ovxtest::clearSettings(); }

    void locking()
    {
        // Declared before the diary and so destroyed after it: boxes shown while the diary closes
        // are still recorded instead of waiting for a click.
        ovxtest::RecordedBoxes recorded;
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = openDiary(diary);
        QVERIFY(doc);
        doc->models().ensureEntryModels(1);
        QVERIFY(doc->reports().setEntryLocked(rowOfEntry(doc, 1), true));
        // Locking removes the draft suffix from the number in the same step that sets the flag:
        // "042 (Entwurf)" becomes "042".
        QCOMPARE(column(diary, "SELECT number || ':' || locked FROM entry WHERE id = 1"), QStringList({"042:1"}));
        // Company list 2 first in list order (2, 3), then list 1; the archived copy 4 stays.
        QCOMPARE(column(diary, Companies),
                 QStringList({"1|1|Bauleiter|Eva|Berg||Weg 1|12345|Ort|01|02|03|eva@example.org|4",
                              "2|2|Rohbau|||Stein GmbH||||||||1", "3|2|Elektro|||Strom AG||||||||2",
                              "4|-2|Maler|||Farbe KG||||||||3", "5|-2|Rohbau|||Stein GmbH||||||||4",
                              "6|-2|Elektro|||Strom AG||||||||5",
                              "7|-1|Bauleiter|Eva|Berg||Weg 1|12345|Ort|01|02|03|eva@example.org|5"}));
        // The attendee and the workforce row naming company 2 share its one copy.
        QCOMPARE(column(diary, "SELECT company_id FROM entry_attendee ORDER BY id"), QStringList({"7", "5"}));
        // Companies 2 and 3 have become 5 and 6, the ids that the generator gave out after 4.
        QCOMPARE(column(diary, "SELECT company_id FROM entry_workforce ORDER BY id"), QStringList({"5", "6"}));
        // The rows without a company are filtered out. Row 1 moves from company 3 to its copy 6,
        // while row 2 stays on 4, which was archived before.
        QCOMPARE(column(diary, "SELECT id || ':' || company_id FROM entry_progress WHERE company_id IS NOT NULL "
                               "ORDER BY id"),
                 QStringList({"1:6", "2:4"}));
        QCOMPARE(column(diary, "SELECT company_id FROM entry_photo WHERE id = 1"), QStringList({"6"}));
        QCOMPARE(column(diary, "SELECT company_id FROM entry_constructionmaterial"), QStringList({"5"}));
        // The mark is set because this lock made new copies. The report without companies below
        // leaves it unset.
        QVERIFY(doc->marks().lockedReportArchived());
        // Locking touches company references only, so the worker type and the start time of the
        // recording have to come through unchanged.
        QCOMPARE(column(diary, "SELECT COUNT(*) FROM entry_time_recording WHERE person_type = 'Maurer' AND "
                               "time_from = '07:00:00.000'"),
                 QStringList({"1"}));
        QVERIFY(recorded.asked.isEmpty());

        // Renaming the company afterwards does not reach the locked report.
        KAVSqlTableModel *list2 = doc->models().modelCompany2();
        // The edit goes through the list model, as a later change by the user would, and has to be
        // submitted before the query can see it in the file.
        QVERIFY(list2->setValueById(2, "company", "Stein & Sohn"));
        QVERIFY(list2->submitAllFetched());
        QCOMPARE(column(diary, "SELECT company || ':' || category FROM company WHERE id = 5"),
                 QStringList({"Stein GmbH:-2"}));

        // Locking again makes no new copies.
        QVERIFY(doc->reports().setEntryLocked(rowOfEntry(doc, 1), true));
        // Seven is the four companies of the fixture plus the three copies from the first lock.
        // The references already point at archived rows, so the second lock finds nothing to copy.
        QCOMPARE(column(diary, "SELECT COUNT(*) FROM company"), QStringList({"7"}));
    }

    // With no company to archive, locking comes down to the number and the flag: the four
    // companies stay four and the mark is not set.
    void reportWithoutCompanies()
    {
        ovxtest::RecordedBoxes recorded;
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = openDiary(diary);
        QVERIFY(doc);
        doc->models().ensureEntryModels(2);
        QVERIFY(doc->reports().setEntryLocked(rowOfEntry(doc, 2), true));
        QCOMPARE(column(diary, "SELECT number FROM entry WHERE id = 2"), QStringList({"043"}));
        QCOMPARE(column(diary, "SELECT COUNT(*) FROM company"), QStringList({"4"}));
        QVERIFY(!doc->marks().lockedReportArchived());
    }

    // A failed copy of a company rolls the locking back: nothing written, the failure shown.
    void failureRollsBack()
    {
        ovxtest::RecordedBoxes recorded;
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = openDiary(diary);
        QVERIFY(doc);
        // The trigger lets list 2 pass and fails on the person. Since list 2 is copied first,
        // copies 5 and 6 are already written when the error comes, so the rollback has real rows
        // to undo.
        QVERIFY(diary.exec("CREATE TRIGGER fail_here BEFORE INSERT ON company WHEN NEW.category = -1 "
                           "BEGIN SELECT RAISE(ABORT, 'injected'); END"));
        const QStringList before = everything(diary);
        doc->models().ensureEntryModels(1);
        QVERIFY(!doc->reports().setEntryLocked(rowOfEntry(doc, 1), true));
        // Depth 0 means the bracket opened for the locking was closed on the failure path as well.
        // A bracket left open would swallow later writes to the diary.
        QCOMPARE(doc->transactions().depth(), 0);
        QCOMPARE(everything(diary), before);
        QCOMPARE(recorded.asked.size(), 1);
        QVERIFY(recorded.texts().first().contains("injected"));
        // The text is one sentence for the user, an empty line and then the message of the
        // database, here the one raised by the trigger.
        QCOMPARE(recorded.texts().first(), QStringLiteral("Der Bericht konnte nicht abgeschlossen werden.\n\ninjected"));
        // The models show the file again, not the rolled-back edits.
        QCOMPARE(doc->models().modelEntryAll()->valueById(1, "locked", Qt::EditRole).toInt(), 0);
        QCOMPARE(doc->models().modelEntryAll()->valueById(1, "number").toString(), QString("042 (Entwurf)"));
        // Three rows are companies 2, 3 and the archived 4. If the model still held the undone
        // copies 5 and 6, it would show five.
        QCOMPARE(doc->models().modelCompany2()->rowCount(), 3);
        // The reference is back on company 2, not on copy 5, which no longer exists.
        QCOMPARE(doc->models().modelEntryAttendee(1)->valueById(2, "company_id", Qt::EditRole).toInt(), 2);
    }
};

// Deleting reaches beyond the rows of the report: pictures and the dictation go only when nothing
// else needs them, and attached documents are marked in their own database.
class TestDeleteEntry : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }

    void deleting()
    {
        ovxtest::RecordedBoxes recorded;
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = openDiary(diary);
        QVERIFY(doc);
        // Two documents of report 1 with different statuses, and one of report 2 that must not
        // change.
        const QString documents = documentsOf(diary, "(1, 1, 'a.pdf', 0), (2, 1, 'b.pdf', 1), (3, 2, 'c.pdf', 0)");
        QVERIFY(!documents.isEmpty());

        QVERIFY(doc->reports().deleteEntry(rowOfEntry(doc, 1)));
        QCOMPARE(column(diary, "SELECT id FROM entry"), QStringList({"2"}));
        for (const char *table : {"entry_attendee", "entry_workforce", "entry_time_recording", "entry_progress",
                                  "entry_photo", "entry_constructionmaterial", "entry_scheduleddelivery"})
            QCOMPARE(column(diary, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE entry_id = 1").arg(table)),
                     QStringList({"0"}));
        // Report 2 keeps its rows, its time recording and the picture it shares.
        QCOMPARE(column(diary, "SELECT id FROM entry_time_recording"), QStringList({"4"}));
        QCOMPARE(column(diary, "SELECT id FROM entry_progress"), QStringList({"4"}));
        // Report 1 used pictures 1, 2 and 3. Picture 1 is still needed by report 2, so two are
        // deleted, and picture 3 counts once although two photo rows named it.
        QCOMPARE(column(diary, "SELECT id FROM image"), QStringList({"1"}));
        QCOMPARE(doc->images().deletedImageCount(), 2);
        QCOMPARE(column(diary, "SELECT COUNT(*) FROM audio"), QStringList({"0"}));
        QCOMPARE(doc->images().deletedAudioCount(), 1);
        // Archived companies stay.
        QCOMPARE(column(diary, "SELECT COUNT(*) FROM company"), QStringList({"4"}));
        // The rows are kept and marked: 0 becomes 2 and 1 becomes 3, so the two former states can
        // still be told apart.
        QCOMPARE(ovxtest::queryColumn(documents, "SELECT id || ':' || status FROM documents ORDER BY id"),
                 QStringList({"1:2", "2:3", "3:0"}));
        QVERIFY(recorded.asked.isEmpty());

        // A report without dictation leaves table audio and the count alone.
        QVERIFY(diary.exec("INSERT INTO audio (id, recording, recording_date, recording_time, recording_status) "
                           "VALUES (8, x'00', '2021-01-01', '00:00', 1)"));
        QVERIFY(doc->reports().deleteEntry(rowOfEntry(doc, 2)));
        QCOMPARE(column(diary, "SELECT id FROM audio"), QStringList({"8"}));
        QCOMPARE(doc->images().deletedAudioCount(), 1);
        // Picture 1 goes now, because its last user has been deleted.
        QCOMPARE(column(diary, "SELECT COUNT(*) FROM image"), QStringList({"0"}));
    }

    // A failed submit part-way rolls every deleted row back; the failure is shown.
    void failureRollsBack()
    {
        ovxtest::RecordedBoxes recorded;
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = openDiary(diary);
        QVERIFY(doc);
        const QString documents = documentsOf(diary, "(1, 1, 'a.pdf', 0)");
        QVERIFY(!documents.isEmpty());
        // Photo row 4 is the only one of type 3, so the deletion of the other photo rows does not
        // set off the trigger.
        QVERIFY(diary.exec("CREATE TRIGGER fail_here BEFORE DELETE ON entry_photo WHEN OLD.type = 3 "
                           "BEGIN SELECT RAISE(ABORT, 'injected'); END"));
        const QStringList before = everything(diary);
        QVERIFY(!doc->reports().deleteEntry(rowOfEntry(doc, 1)));
        QCOMPARE(doc->transactions().depth(), 0);
        QCOMPARE(everything(diary), before);
        // The counts live in the document and not in a table, so the dump does not cover them;
        // they must not include deletions that were rolled back.
        QCOMPARE(doc->images().deletedImageCount(), 0);
        QCOMPARE(doc->images().deletedAudioCount(), 0);
        // The documents are in a separate database file that the dump does not read, so the status
        // is checked directly: it must still be 0.
        QCOMPARE(ovxtest::queryColumn(documents, "SELECT status FROM documents"), QStringList({"0"}));
        QCOMPARE(recorded.asked.size(), 1);
        QVERIFY(recorded.texts().first().contains("injected"));
        QCOMPARE(doc->models().modelEntryAttendee(1)->rowCount(), 2);
        QCOMPARE(doc->models().modelEntryAll()->rowCount(), 2);
    }
};

// A copy takes over the content of a report but not what belongs to the original alone: lock,
// user, dictation, pictures and document names.
class TestCopyEntry : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }

    void copying()
    {
        ovxtest::RecordedBoxes recorded;
        // Differs from the user id 7 of the source, so the check below can tell that the copy
        // belongs to the current user.
        QSettings().setValue(KavKeys::EntryUid, "9");
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = openDiary(diary);
        QVERIFY(doc);
        // Written past the model, which is why the select after it is needed. The locked source
        // shows that a copy starts unlocked.
        QVERIFY(diary.exec("UPDATE entry SET locked = 1, number = '042' WHERE id = 1"));
        doc->models().modelEntryAll()->select();
        const int row = doc->reports().copyEntry(rowOfEntry(doc, 1));
        // Rows count from 0, so the copy is the third row, after the two existing reports.
        QCOMPARE(row, 2);
        QCOMPARE(doc->transactions().depth(), 0);
        // The new number follows the highest in the diary, not that of the source: 43 gives "044",
        // filled up to three digits. The audio id is 0, so the copy does not share dictation 5.
        QCOMPARE(column(diary, "SELECT id || '|' || number || '|' || locked || '|' || inspection_date || '|' || "
                               "env_weather1 || '|' || progress || '|' || quote(progress_audio_id) || '|' || user_id "
                               "FROM entry WHERE id = 3"),
                 QStringList({"3|044|0|2021-04-05|sonnig|<html><body><p>Wände</p></body></html>|0|9"}));
        QCOMPARE(column(diary, "SELECT entrycounter FROM kav"), QStringList({"3"}));
        // Rows of every category with their companies, texts and positions.
        QCOMPARE(column(diary, "SELECT company_id || ':' || comment || ':' || pos FROM entry_attendee WHERE "
                               "entry_id = 3 ORDER BY id"),
                 QStringList({"1:da:1", "2::2"}));
        // quote() turns NULL into the word NULL, which keeps the concatenation readable. The
        // picture count is reset to 0 for type 4 and stays NULL for the other rows.
        QCOMPARE(column(diary, "SELECT type || ':' || description || ':' || quote(company_id) || ':' || pos || ':' || "
                               "quote(image_cnt) FROM entry_progress WHERE entry_id = 3 ORDER BY id"),
                 QStringList({"1:Verzug:4:1:NULL", "2:Regen:NULL:1:NULL", "4:Riss:3:5:0"}));
        QCOMPARE(column(diary, "SELECT material || ':' || quote(document) FROM entry_constructionmaterial WHERE "
                               "entry_id = 3"),
                 QStringList({"Beton:''"}));
        QCOMPARE(column(diary, "SELECT deliverynumber || ':' || quote(document) FROM entry_scheduleddelivery WHERE "
                               "entry_id = 3"),
                 QStringList({"P-1:''"}));
        // The time recording points at the new workforce rows; the foreign row stays behind.
        QCOMPARE(column(diary, "SELECT id || ':' || person_type FROM entry_workforce WHERE entry_id = 3 ORDER BY id"),
                 QStringList({"3:Maurer", "4:Elektriker"}));
        // Old workforce ids are mapped to new ones, 1 to 3 and 2 to 4. A row whose workforce has
        // no counterpart cannot be mapped, so two rows arrive and not three.
        QCOMPARE(column(diary, "SELECT workforce_id || ':' || person_type || ':' || quote(time_from) FROM "
                               "entry_time_recording WHERE entry_id = 3 ORDER BY id"),
                 QStringList({"3:Maurer:'07:00:00.000'", "4:Elektriker:NULL"}));
        QCOMPARE(column(diary, "SELECT COUNT(*) FROM entry_photo WHERE entry_id = 3"), QStringList({"0"}));
        QVERIFY(recorded.asked.isEmpty());

        // Locking the copy keeps the archived company of the source (4) and archives the rest.
        doc->models().ensureEntryModels(3);
        QVERIFY(doc->reports().setEntryLocked(rowOfEntry(doc, 3), true));
        QCOMPARE(column(diary, "SELECT company_id FROM entry_progress WHERE entry_id = 3 AND type = 1"),
                 QStringList({"4"}));
    }

    // At the number limit nothing is made and the diary stays as it was.
    void limit()
    {
        ovxtest::RecordedBoxes recorded;
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = openDiary(diary);
        QVERIFY(doc);
        // Report 2 holds the limit while report 1 is copied, which shows that the highest number
        // in the diary decides and not the number of the source.
        QVERIFY(diary.exec("UPDATE entry SET number = '99999', locked = 1 WHERE id = 2"));
        doc->models().modelEntryAll()->select();
        const QStringList before = everything(diary);
        // -1 is the failure result in place of a row. Callers must test for it before using the
        // value as a row.
        QCOMPARE(doc->reports().copyEntry(rowOfEntry(doc, 1)), -1);
        QCOMPARE(everything(diary), before);
        QCOMPARE(recorded.asked.size(), 1);
        QCOMPARE(doc->transactions().depth(), 0);
    }

    // A failed category rolls back the whole copy: no report, counters as they were.
    void failureRollsBack()
    {
        ovxtest::RecordedBoxes recorded;
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = openDiary(diary);
        QVERIFY(doc);
        QVERIFY(diary.exec("CREATE TRIGGER fail_here BEFORE INSERT ON entry_time_recording "
                           "BEGIN SELECT RAISE(ABORT, 'injected'); END"));
        const QStringList before = everything(diary);
        QCOMPARE(doc->reports().copyEntry(rowOfEntry(doc, 1)), -1);
        QCOMPARE(doc->transactions().depth(), 0);
        // The dump includes the generator, so ids drawn for the copy are free again and the next
        // attempt starts at the same ones.
        QCOMPARE(everything(diary), before);
        QCOMPARE(recorded.asked.size(), 1);
        QVERIFY(recorded.texts().first().contains("injected"));
        QCOMPARE(recorded.texts().first(), QStringLiteral("Der Bericht konnte nicht kopiert werden.\n\ninjected"));
        QCOMPARE(doc->models().modelEntryAll()->rowCount(), 2);
        // The model has to show the old counter too, or the next copy would count on from a value
        // that is not in the file.
        QCOMPARE(doc->models().modelKav()->valueById(1, "entrycounter", Qt::EditRole).toInt(), 2);
    }

    // Inside a caller's bracket the failed copy leaves the rollback to the caller's end,
    // which takes the caller's own writes with it.
    void failureInsideCallersBracket()
    {
        ovxtest::RecordedBoxes recorded;
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = openDiary(diary);
        QVERIFY(doc);
        QVERIFY(diary.exec("INSERT INTO entry_equipment (id, entry_id, equipment, operating_zone, downtime_reasons, "
                           "comment, pos) VALUES (1, 1, 'Kran', '', '', '', 1)"));
        // Created after the insert above, which it would otherwise abort. The fixture has no
        // equipment, so that row is what makes the copy reach the trigger.
        QVERIFY(diary.exec("CREATE TRIGGER fail_here BEFORE INSERT ON entry_equipment "
                           "BEGIN SELECT RAISE(ABORT, 'injected'); END"));
        const QStringList before = everything(diary);
        QVERIFY(doc->transactions().begin());
        QVERIFY(diary.exec("INSERT INTO meta (key, value) VALUES ('caller', 'x')"));
        QCOMPARE(doc->reports().copyEntry(rowOfEntry(doc, 1)), -1);
        // The bracket of the copy was nested in that of the caller and is closed; the remaining
        // level is the caller's.
        QCOMPARE(doc->transactions().depth(), 1);
        // A failure inside makes the outer end return false and roll back, so a caller has to
        // check this result even if its own writes went well.
        QVERIFY(!doc->transactions().end());
        QCOMPARE(doc->transactions().depth(), 0);
        QCOMPARE(everything(diary), before);
        // Table meta is not in the dump, so the caller's row is looked up separately.
        QCOMPARE(column(diary, "SELECT COUNT(*) FROM meta WHERE key = 'caller'"), QStringList({"0"}));
    }
};

OVX_TEST_CLASS(TestLockEntry)
OVX_TEST_CLASS(TestDeleteEntry)
OVX_TEST_CLASS(TestCopyEntry)
#include "tst_entryops.moc"
