// The report import and the master-data import of exchange files, and the import runs with
// their result report, deletion of imported files and cancelling.
#include "documentresults.h"
#include "kavdocumentmodels.h"
#include "kavdocumentmeta.h"
#include "kavdocumentimages.h"
#include "exchangefixture.h"
#include "exchangetest.h"
#include "fixtures.h"
#include "kavallentrytablemodel.h"
#include "kavdocumentsdb.h"
#include "kavexchangehost.h"
#include "kavsqltablemodel.h"
#include "ovxtest.h"
#include "recordedboxes.h"
#include "userport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QUuid>
#include <QTimer>
#include <QTest>
#include <QFile>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

using namespace exchangetest;
using Status = KAVReportSynchronisationResult::Status;
using Statuses = QList<Status>;

// Makes the status usable as a column type of the test tables: QTest::addColumn and QFETCH carry
// values in a QVariant, which needs a registered type. The macro specialises a template of Qt, so
// it has to stay at global scope, outside the unnamed namespace, and ahead of the first
// addColumn<Status>.
Q_DECLARE_METATYPE(KAVReportSynchronisationResult::Status)

namespace {
// Short names for the statuses the tables below use most. A row then reads as one line, and
// Statuses{Imported} compares a whole run at once: its order and its length count, not just the
// presence of a status.
constexpr Status Imported = Status::Imported;
constexpr Status SkippedClosed = Status::SkippedClosed;
constexpr Status DatabaseError = Status::DatabaseError;
constexpr Status SkippedNewerVersion = Status::SkippedNewerVersion;
constexpr Status SkippedDeleted = Status::SkippedDeleted;
const QDateTime Creation(QDate(2016, 5, 4), QTime(10, 22, 33));
const QString FileName = QStringLiteral("Baustelle.2016-05-04T10-22-33.qkz");

// Creation time of a report, told apart by the minute alone. Together with the author it
// identifies a report, so the same number in the diary and in the file means "the same report".
// Keep the argument within 0 to 59: beyond that the QTime is invalid, the time falls back to
// midnight, and different reports would share one stamp.
QDateTime stamp(int minute)
{
    return QDateTime(QDate(2016, 5, 1), QTime(7, minute));
}

// The window side: saves are recorded and answered as set; a save answered Saved leaves the
// diary unchanged, as the window's save does.
class RecordingHost : public KAVExchangeHost
{
public:
    // Both flags go into the record as 0 or 1, so a forced plain save reads "save:0:1". The
    // changes are cleared only for the answer Saved and only if the test has set the document;
    // with Failed the diary stays modified, which is how the engine sees a save that did not work.
    ovx::SaveResult saveDocument(bool saveAs, bool force) override
    {
        calls << QStringLiteral("save:%1:%2").arg(saveAs).arg(force);
        if (saveResult == ovx::SaveResult::Saved && document)
            document->changes().clear();
        return saveResult;
    }
    void refreshEntryWidget() override { calls << QStringLiteral("refresh"); }
    void addRecentFile(const QString &path) override { calls << QStringLiteral("recent:") + path; }
    bool switchToManualSync(const QString &path) override
    {
        calls << QStringLiteral("manual:") + path;
        return manualSync;
    }
    QString askSaveFileName(const QString &, const QString &, const QString &,
                            ovx::FolderPurpose) override { return saveName; }
    // The engine's boxes go to the port the test installed.
    ovx::UserPort &userPort() override { return ovxtest::installedPort(); }

    // The answers below are set by the test before the engine runs; the defaults describe a window
    // where saving succeeds.
    ovx::SaveResult saveResult = ovx::SaveResult::Saved;
    // Not owned. The diary has to outlive the host's use, so a test declares its OpenDiary before
    // the host.
    KAVDocument *document = nullptr;
    bool manualSync = true;
    QString saveName;
    // Calls in the order they came. Tests compare the whole list, so an extra call, a lost one or
    // a changed order fails, for example a save ahead of the refresh.
    QStringList calls;
};

// Imports the file once with a fresh engine; the results before they are cleared.
struct ImportRun {
    KAVReportSynchronisation::ImportOutcome outcome = KAVReportSynchronisation::ImportOutcome::Ok;
    // The four lists run in parallel: index i of each belongs to the i-th result of the engine, so
    // a status can be read together with the number and the reason at the same index.
    QList<KAVReportSynchronisationResult::Status> statuses;
    QStringList numbers;
    // The number the report has in the diary afterwards. For a replaced report that is the diary's
    // own number: 007 from the file over 003 (Entwurf) gives 003 (Entwurf) here.
    QStringList newNumbers;
    QStringList reasons;
    bool masterData = false;
};

// The results are copied out because the engine is local and ends with this call. No host is set,
// so a test that needs a save, the result box, the list of imported files or several files in one
// run has to build its own engine instead.
ImportRun importOnce(OpenDiary &diary, const QString &path)
{
    KAVReportSynchronisation engine(diary.doc);
    ImportRun run;
    // importOneFile takes this count and the master-data flag by reference. The flag is handed on
    // in the run, the count is not used any further here.
    int reports = 0;
    run.outcome = engine.importOneFile(path, 10, 0, reports, run.masterData);
    for (const KAVReportSynchronisationResult &result : engine.results()) {
        run.statuses << result.status;
        run.numbers << result.number;
        run.newNumbers << result.newNumber;
        run.reasons << result.reason;
    }
    return run;
}

// A report of the file with rows of every category, positions out of order and empty values
// (no document names: a new report starts without them, a replaced one keeps them).
void addFullReport(ExchangeFile &file)
{
    // The ids of the file are small and fixed, while the diary hands out its own. Every link
    // written below (entry 5, workforce 3, defect 14) therefore has to be translated on import,
    // and checkLinks looks for exactly these links afterwards.
    file.addReport(5, "007", QDate(2016, 5, 3), QTime(8, 0), "AB", stamp(1));
    // The two attendees are inserted with positions 4 and 1, so the order by id and the order by
    // position differ. The second has a NULL company and an empty comment, which reportRows tells
    // apart.
    file.insert("entry_attendee", {{"id", 1}, {"entry_id", 5}, {"company_id", 3}, {"comment", "da"}, {"pos", 4}});
    file.insert("entry_attendee", {{"id", 2}, {"entry_id", 5}, {"company_id", QVariant()}, {"comment", ""}, {"pos", 1}});
    file.insert("entry_workforce", {{"id", 3}, {"entry_id", 5}, {"company_id", 2}, {"comment", "Mauern"}, {"person_count", 3},
                                    {"person_type", "Maurer"}, {"man_hours", 24.5}, {"pos", 1}});
    // Refers to the workforce row with id 3 just above. The import must carry the link over to the
    // id that row gets in the diary; checkLinks counts one such pair.
    file.insert("entry_time_recording", {{"id", 4}, {"entry_id", 5}, {"workforce_id", 3}, {"person_count", 3},
                                         {"person_type", "Maurer"}, {"time_from", "07:00:00"}, {"time_to", "15:30:00"},
                                         {"breaks", 30}, {"hours", 24.5}, {"pos", 1}});
    // One row for each type from 1 to 4, with ids 11 to 14. Type 2 has no date, so a NULL date
    // passes through the import as well. Row 14, of type 4, is the defect that the photos of type
    // 2 point to.
    for (int type = 1; type <= 4; ++type)
        file.insert("entry_progress", {{"id", 10 + type}, {"entry_id", 5}, {"type", type}, {"description", "Riss"},
                                       {"company_id", type}, {"date", type == 2 ? QVariant() : QVariant("2016-06-01")},
                                       {"roomname", "R1"}, {"roombook_number", ""}, {"pos", type}, {"image_cnt", 1}});
    // Photo ids run from 20 to 34: five types with three photos each.
    int photo = 20;
    for (int type = 1; type <= 5; ++type) {
        // Neither sorted nor without gaps on purpose: the import numbers the photos of a category
        // 1, 2, 3 in the order of these positions. Foto 2 becomes 1, Foto 7 becomes 2 and Foto 9
        // becomes 3, while the caption keeps the old position readable for the test.
        for (const int pos : {7, 2, 9}) {
            // Each photo gets a picture of its own, so the diary must hold 15 different pictures
            // for this report. Two photos that ended up at the same picture would lower the
            // distinct count in checkLinks.
            const int image = int(file.addImage());
            file.addPhoto(photo++, 5, type, image, pos,
                          {{"caption", QString("Foto %1").arg(pos)}, {"comment", ""}, {"company_id", QVariant()},
                           {"relation_id", type == 2 ? QVariant(14) : QVariant()}});
        }
    }
    // Two tasks, one of each type the import accepts here; other tests use the types 7 and 9 to
    // make a report fail.
    file.insert("entry_task", {{"id", 40}, {"entry_id", 5}, {"type", 1}, {"description", "Weisung"}, {"company_id", 2}, {"pos", 1}});
    file.insert("entry_task", {{"id", 41}, {"entry_id", 5}, {"type", 2}, {"description", ""}, {"company_id", QVariant()}, {"pos", 2}});
    file.insert("entry_constructionmeasure", {{"id", 42}, {"entry_id", 5}, {"description", "Schalung"}, {"timefrom", "08:00:00"},
                                              {"timeto", "09:15:00"}, {"company_id", 2}, {"location", "Achse 3"}, {"kks", QVariant()},
                                              {"pos", 1}});
    file.insert("entry_constructionmaterial", {{"id", 43}, {"entry_id", 5}, {"material", "Beton"}, {"quantity", 12.25},
                                               {"unit", "m3"}, {"process", "Einbau"}, {"company_id", 2},
                                               {"material_temperature", 12}, {"conditions", ""}, {"workflow", "A"},
                                               {"note", "N"}, {"document", ""}, {"pos", 1}});
    file.insert("entry_scheduleddelivery", {{"id", 44}, {"entry_id", 5}, {"deliverynumber", "P-1"}, {"deliveryindex", "b"},
                                            {"deliverydate", "2016-05-02"}, {"company_id", 2}, {"comment", ""},
                                            {"document", ""}, {"pos", 1}});
    file.insert("entry_telephone_notice", {{"id", 45}, {"entry_id", 5}, {"description", "Anruf"}, {"company_id", 2},
                                           {"time", "10:30:00"}, {"pos", 1}});
    file.insert("entry_concern", {{"id", 46}, {"entry_id", 5}, {"description", "Bedenken"}, {"company_id", 2}, {"pos", 1}});
    file.insert("entry_equipment", {{"id", 47}, {"entry_id", 5}, {"equipment", "Kran"}, {"operating_zone", "Nord"},
                                    {"company_id", 2}, {"entry_time", "07:00:00"}, {"exit_time", "16:00:00"},
                                    {"operating_time", 480}, {"downtime", 30}, {"downtime_reasons", ""},
                                    {"comment", "gut"}, {"pos", 1}});
}

// The rows of a report's categories as stored and as its models show them, without the ids.
QStringList reportRows(OpenDiary &diary, int entryId)
{
    // Left out of the comparison because ids differ between a new report and a replaced one even
    // if everything else is equal. The links these columns hold are checked apart from this, by
    // checkLinks.
    const QStringList ids{"id", "entry_id", "workforce_id", "relation_id", "photo_image_id"};
    QStringList rows;
    for (const char *table : {"entry_attendee", "entry_workforce", "entry_time_recording", "entry_progress", "entry_photo",
                              "entry_task", "entry_constructionmeasure", "entry_constructionmaterial",
                              "entry_scheduleddelivery", "entry_telephone_notice", "entry_concern", "entry_equipment"}) {
        QSqlQuery query(diary.db());
        // Sorted by id, that is by the order in which ids were given, so two imports compare equal
        // only if they also wrote their rows in the same order.
        query.prepare(QString("SELECT * FROM %1 WHERE entry_id = ? ORDER BY id").arg(table));
        query.addBindValue(entryId);
        // A failed query gives its error text as the one row of the result. The comparison then
        // fails with the database's message in the test output, where an empty list could look
        // like a report without rows.
        if (!query.exec())
            return {query.lastError().text()};
        while (query.next()) {
            QStringList cells{table};
            for (int i = 0; i < query.record().count(); ++i) {
                // The null flag is appended because toString gives the same empty text for NULL
                // and for an empty string. An empty comment reads "comment=:0", a NULL one
                // "comment=:1".
                if (!ids.contains(query.record().fieldName(i)))
                    cells << query.record().fieldName(i) + "=" + query.value(i).toString() + ":"
                                 + QString::number(query.value(i).isNull());
            }
            rows << cells.join(' ');
        }
    }
    using Getter = KAVSqlTableModel *(KAVDocumentModels::*)(int);
    // The second half reads the same rows through the models. Some tables are spread over several
    // of them: entry_progress over four, entry_photo over five and entry_task over two. A row that
    // a model leaves out or shows twice therefore changes the list although the table is right.
    for (const Getter getter :
         {&KAVDocumentModels::modelEntryAttendee, &KAVDocumentModels::modelEntryWorkforce, &KAVDocumentModels::modelEntryTimeRecording,
          &KAVDocumentModels::modelEntryDelay, &KAVDocumentModels::modelEntryObstruction, &KAVDocumentModels::modelEntryAcceptance,
          &KAVDocumentModels::modelEntryDfcy, &KAVDocumentModels::modelEntryPhoto1, &KAVDocumentModels::modelEntryPhoto2,
          &KAVDocumentModels::modelEntryPhoto3, &KAVDocumentModels::modelEntryPhoto4, &KAVDocumentModels::modelEntryPhoto5,
          &KAVDocumentModels::modelEntryDirective, &KAVDocumentModels::modelEntryAuxiliaryservice,
          &KAVDocumentModels::modelEntryConstructionmeasure, &KAVDocumentModels::modelEntryConstructionmaterial,
          &KAVDocumentModels::modelEntryScheduleddelivery, &KAVDocumentModels::modelEntryTelephoneNotice,
          &KAVDocumentModels::modelEntryConcern, &KAVDocumentModels::modelEntryEquipment}) {
        KAVSqlTableModel *model = (diary.doc->models().*getter)(entryId);
        // A model with unsaved changes adds a line of its own. It shows even if both compared runs
        // have it, because the caller also checks the total number of lines.
        if (model->isDirty())
            rows << model->tableName() + " pending";
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList cells{model->objectName()};
            for (int column = 0; column < model->columnCount(); ++column) {
                const QString field = model->record().fieldName(column);
                if (!ids.contains(field))
                    cells << field + "=" + model->data(model->index(row, column)).toString();
            }
            rows << cells.join(' ');
        }
    }
    return rows;
}

// The links inside an imported report: time recording to workforce, defect photos to their
// defect, photos to their pictures; the ids within the generator's count.
void checkLinks(OpenDiary &diary, int id)
{
    // Each join also compares entry_id, so a link that leads into another report does not count. A
    // failed QCOMPARE leaves just this helper; the failure is recorded, but the calling test goes
    // on with its next line.
    QCOMPARE(diary.scalar("SELECT count(*) FROM entry_time_recording t JOIN entry_workforce w ON w.id = t.workforce_id "
                          "AND w.entry_id = t.entry_id WHERE t.entry_id = ?", {id}).toInt(), 1);
    // The three photos of type 2 were written with relation 14 and must now point to the report's
    // own row of type 4.
    QCOMPARE(diary.scalar("SELECT count(*) FROM entry_photo p JOIN entry_progress d ON d.id = p.relation_id AND "
                          "d.entry_id = p.entry_id AND d.type = 4 WHERE p.entry_id = ?", {id}).toInt(), 3);
    // Five categories with three photos each give 15 pictures; DISTINCT makes a shared picture
    // visible.
    QCOMPARE(diary.scalar("SELECT count(DISTINCT i.id) FROM entry_photo p JOIN image i ON i.id = p.photo_image_id "
                          "WHERE p.entry_id = ?", {id}).toInt(), 15);
    // A counter behind the highest id of its table could hand out an id that is already taken. The
    // four tables stand for the different kinds of rows the import writes.
    for (const char *table : {"entry_attendee", "entry_photo", "entry_progress", "entry_equipment"}) {
        QVERIFY(diary.scalar(QString("SELECT max(id) FROM %1").arg(table)).toInt()
                <= diary.scalar("SELECT id_counter FROM id_generator WHERE id_table = ?", {QString(table)}).toInt());
    }
}

// A diary report as the diary stores it.
QVariantMap diaryReport(int id, const QString &number, const QString &userId, const QDateTime &creation,
                        const QVariantMap &more = QVariantMap())
{
    // The caller's extra values go in first and the five fixed columns over them, so "more" can
    // add columns such as locked or import_version but cannot change the id, number, date, author
    // or creation time. An invalid creation time is stored as NULL, which makes the report an
    // unstamped one.
    QVariantMap values = more;
    values.insert("id", id);
    values.insert("number", number);
    values.insert("inspection_date", "2016-04-01");
    values.insert("user_id", userId);
    values.insert("creation_date", creation.isValid() ? QVariant(creation.toString(Qt::ISODate)) : QVariant());
    return values;
}
// Every cell of the report list as the views get it, with the row marks.
QStringList shownReports(KAVAllEntryTableModel *reports)
{
    // Flattens the list into strings row by row, so a different order, number of rows, text, raw
    // value or colour each shows in one comparison. Call it before select(): reading again
    // replaces whatever the import had left in the model.
    QStringList cells;
    for (int row = 0; row < reports->rowCount(); ++row) {
        cells << reports->headerData(row, Qt::Vertical).toString();
        for (int column = 0; column < reports->columnCount(); ++column) {
            for (const int role : {int(Qt::DisplayRole), int(Qt::EditRole), int(Qt::BackgroundRole)})
                cells << reports->index(row, column).data(role).toString();
        }
    }
    return cells;
}

// The diary's reports before an import and the file's, and whether the report list then reads
// only the new reports behind its rows (else it reads every row again).
struct ListCase {
    const char *name;
    // A plain function pointer, so the lambdas below cannot capture anything; all they need comes
    // in as arguments.
    void (*prepare)(OpenDiary &diary, ExchangeFile &file);
    // Compared with the text of the model's last query: "rowid >" in it means that only rows
    // behind the known ones were read.
    bool onlyNewRead;
};
// Every case starts from the same two diary reports of AB, 40 with number 001 and stamp 1, and 41
// with number 002 and stamp 2. A file report with one of these stamps replaces, any other stamp
// brings a new report, so new ones here begin at stamp 3.
const ListCase ListCases[] = {
    {"new reports behind the diary's",
     [](OpenDiary &, ExchangeFile &file) {
         // Stamps 3 and 4 match nothing in the diary, so both reports are added behind the
         // existing rows and these need no second reading.
         file.addReport(5, "003", QDate(2016, 5, 2), QTime(8, 0), "AB", stamp(3));
         file.addReport(6, "004", QDate(2016, 5, 3), QTime(8, 0), "AB", stamp(4));
     },
     true},
    {"a report refused between new ones",
     [](OpenDiary &, ExchangeFile &file) {
         file.addReport(5, "003", QDate(2016, 5, 2), QTime(8, 0), "AB", stamp(3));
         file.addReport(6, "004", QDate(2016, 5, 2), QTime(8, 0), "AB", stamp(4));
         // Month 13 cannot be given through addReport, which takes a QDate, so the value is
         // written into the file's table afterwards. The diary refuses this report while the ones
         // before and after it go in.
         QVERIFY(QSqlQuery(file.db()).exec("UPDATE entry SET inspection_date = '2016-13-45' WHERE id = 6"));
         file.addReport(7, "005", QDate(2016, 5, 3), QTime(8, 0), "AB", stamp(5));
         // Has to be registered before the import runs. It also works as a check: QtTest fails the
         // test if the announced warning does not come.
         QTest::ignoreMessage(QtWarningMsg, QRegularExpression("report 004 refused"));
     },
     true},
    {"a report replaced",
     [](OpenDiary &, ExchangeFile &file) {
         // Stamp 1 belongs to diary report 40, so this one is replaced. A row in the middle of the
         // list changes, which reading behind the last row would not show, so the whole list is
         // expected to be read again.
         file.addReport(5, "001", QDate(2016, 5, 2), QTime(8, 0), "AB", stamp(1));
         file.addReport(6, "004", QDate(2016, 5, 3), QTime(8, 0), "AB", stamp(4));
     },
     false},
    {"numbers widened",
     [](OpenDiary &diary, ExchangeFile &file) {
         // The diary's highest number has three digits and the file brings 1000, so the numbers
         // are widened during the run. Rows the list already shows change with it, 999 to 0999,
         // and still only the new reports are read; the comparison with a full reading proves that
         // the old rows are shown correctly.
         diary.addReport(diaryReport(42, "999", "XY", stamp(9)));
         file.addReport(5, "998", QDate(2016, 5, 2), QTime(8, 0), "AB", stamp(3));
         file.addReport(6, "1000", QDate(2016, 5, 2), QTime(8, 0), "AB", stamp(4));
     },
     true},
    {"numbers widened twice, odd ones",
     [](OpenDiary &diary, ExchangeFile &file) {
         // A number that begins with a digit outside ASCII and ends in a letter. The list must
         // show it after widening just as a fresh reading does.
         diary.addReport(diaryReport(42, "٣4x", "XY", stamp(8)));
         // Numbers of three and four digits stand side by side, and 10000 then calls for five. The
         // second import of the test stores its report 1009 as 01009 for this reason.
         diary.addReport(diaryReport(43, "9999", "XY", stamp(9)));
         file.addReport(5, "10000", QDate(2016, 5, 2), QTime(8, 0), "AB", stamp(3));
     },
     true},
    {"the list left pending",
     [](OpenDiary &diary, ExchangeFile &file) {
         // The value is set in the model and not submitted, so the list is dirty when the import
         // starts. The list has to be read completely in this case, and the pending value must
         // reach the database: the end of the test looks for Regen at report 41.
         QVERIFY(diary.doc->models().modelEntryAll()->setValueById(41, "env_weather1", "Regen"));
         file.addReport(5, "003", QDate(2016, 5, 2), QTime(8, 0), "AB", stamp(3));
     },
     false},
};
} // namespace

// Checks what importing reports does to a diary: which reports are taken, replaced or skipped,
// which rows and pictures change, and what the open models show. The usual order is diary, file,
// recorded boxes, import, comparison. The ExchangeFile stands in a block of its own so that it is
// destroyed before the engine opens the same path.
class TestReportImport : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this before every test function and every row of its table, so no setting left
    // by one row can influence the next.
    void init()
    {
        ovxtest::clearSettings();
    }

    // The rows spell out how a report is recognised. Author and creation time decide together;
    // without an author the creation time alone; without both, the id. The diary's report has id
    // 40 while the stamped file report has id 5, so those matches cannot come from the id.
    void cases_data()
    {
        QTest::addColumn<QVariantMap>("local");    // a diary report (empty: none)
        QTest::addColumn<QVariantMap>("exchange"); // the report of the file
        QTest::addColumn<Status>("status");
        QTest::addColumn<QString>("storedNumber"); // number of the diary's report afterwards
        QTest::addColumn<int>("entries");

        const QVariantMap ex{{"id", 5}, {"number", "007"}, {"user", "AB"}, {"creation", stamp(1)}};
        // An empty map stands for a diary without reports.
        QTest::newRow("new") << QVariantMap() << ex << Imported << "007" << 1;
        // The number 007 from the file is dropped: a replaced report keeps its id 40 and its
        // number, including the text behind the digits.
        QTest::newRow("replaced keeps id and number")
            << diaryReport(40, "003 (Entwurf)", "AB", stamp(1)) << ex << Imported << "003 (Entwurf)" << 1;
        QTest::newRow("closed") << diaryReport(40, "003", "AB", stamp(1), {{"locked", 1}}) << ex << SkippedClosed << "003" << 1;
        // One second newer than the file's 10:22:33, so the older content must not overwrite it.
        // The next row has the same second and is replaced: only a version that is really newer
        // blocks the import.
        QTest::newRow("newer version imported before")
            << diaryReport(40, "003 (Entwurf)", "AB", stamp(1), {{"import_version", "2016-05-04T10:22:34"}}) << ex << SkippedNewerVersion
            << "003 (Entwurf)" << 1;
        QTest::newRow("same version again replaces")
            << diaryReport(40, "003 (Entwurf)", "AB", stamp(1), {{"import_version", "2016-05-04T10:22:33.000"}}) << ex
            << Imported << "003 (Entwurf)" << 1;
        // The creation time is the same but the author differs, so the report is added and the
        // diary holds two.
        QTest::newRow("other author is new") << diaryReport(40, "003 (Entwurf)", "XY", stamp(1)) << ex << Imported << "003 (Entwurf)" << 2;
        // A report without author and creation time, as a diary itself can hold one. It is matched
        // by id 40. If the diary no longer has that id, it counts as deleted there and is not
        // brought back.
        const QVariantMap fromDiary{{"id", 40}, {"number", "003"}, {"user", ""}, {"creation", QDateTime()}};
        QTest::newRow("unstamped from the diary replaces by id")
            << diaryReport(40, "003 (Entwurf)", "", QDateTime()) << fromDiary << Imported << "003 (Entwurf)" << 1;
        QTest::newRow("unstamped deleted in the diary") << QVariantMap() << fromDiary << SkippedDeleted << QString() << 0;
        // Has the id 40 of the diary's report but also a creation time. The id must no longer
        // decide: next to an unstamped report 40 this becomes a second report, and only a diary
        // report with the same creation time is replaced.
        const QVariantMap noUser{{"id", 40}, {"number", "009"}, {"user", ""}, {"creation", stamp(2)}};
        QTest::newRow("empty user id is never deleted")
            << diaryReport(40, "003 (Entwurf)", "", QDateTime()) << noUser << Imported << "003 (Entwurf)" << 2;
        // Without an author the creation time alone tells the report.
        QTest::newRow("empty user id matches its creation time")
            << diaryReport(40, "003 (Entwurf)", "", stamp(2)) << noUser << Imported << "003 (Entwurf)" << 1;
        QTest::newRow("empty user id, other creation time is new")
            << diaryReport(40, "003 (Entwurf)", "", stamp(3)) << noUser << Imported << "003 (Entwurf)" << 2;
    }
    void cases()
    {
        QFETCH(QVariantMap, local);
        QFETCH(QVariantMap, exchange);
        QFETCH(Status, status);
        QFETCH(QString, storedNumber);
        QFETCH(int, entries);
        OpenDiary diary(1000);
        if (!local.isEmpty()) {
            diary.addReport(local);
            // The attendee "alt" marks the diary's old content and "neu" the file's. Which of the
            // two is left shows whether the rows below the report were replaced, something the
            // status alone does not prove.
            diary.fixture.insert("entry_attendee", {{"id", 900}, {"entry_id", local.value("id")}, {"comment", "alt"}, {"pos", 1}});
        }
        const QString path = diary.dir() + "/" + FileName;
        {
            ExchangeFile file(path, "Baustelle.qk2", Creation);
            file.addReport(exchange.value("id").toInt(), exchange.value("number").toString(), QDate(2016, 5, 3),
                           QTime(8, 0), exchange.value("user").toString(), exchange.value("creation").toDateTime());
            file.insert("entry_attendee", {{"id", 1}, {"entry_id", exchange.value("id")}, {"comment", "neu"}, {"pos", 1}});
        }
        ovxtest::RecordedBoxes recorded;
        const ImportRun run = importOnce(diary, path);
        QCOMPARE(run.outcome, KAVReportSynchronisation::ImportOutcome::Ok);
        QCOMPARE(run.statuses, Statuses{status});
        QCOMPARE(diary.count("entry"), entries);
        if (!local.isEmpty())
            QCOMPARE(diary.scalar("SELECT number FROM entry WHERE id = ?", {local.value("id")}).toString(), storedNumber);
        // Imported covers both a new and a replaced report. One report in the diary although there
        // was one before means it was replaced; with "other author is new" there are two, and this
        // is false.
        const bool replaced = status == Imported && entries == 1 && !local.isEmpty();
        if (replaced) {
            QCOMPARE(diary.column("SELECT comment FROM entry_attendee"), QStringList{"neu"});
            QCOMPARE(run.newNumbers, QStringList{storedNumber});
        } else if (status != Imported && !local.isEmpty()) {
            QCOMPARE(diary.column("SELECT comment FROM entry_attendee"), QStringList{"alt"});
        }
        // The skipped report is still listed with the number it has in the file, so the user can
        // be told which one it was.
        if (status == SkippedDeleted)
            QCOMPARE(run.numbers, QStringList{"003"});
        // None of these cases may ask or tell the user anything; an unexpected box would show up
        // here with its text.
        QCOMPARE(recorded.texts(), QStringList());
    }

    // Replacing a report has to remove the pictures that no other report shows, and nothing else.
    // Picture 1 goes, 2 stays because report 41 shows it, and 3 stays although no photo refers to
    // it, since it was never part of the replaced report. Pictures 4 and 5 are the file's two.
    void replacementRemovesOldPicturesOnly()
    {
        OpenDiary diary(1000);
        // The audio row belongs to this report alone and has to go with its old content.
        diary.addReport(diaryReport(40, "003 (Entwurf)", "AB", stamp(1), {{"progress_audio_id", 1}}));
        diary.addReport(diaryReport(41, "004 (Entwurf)", "AB", stamp(2)));
        for (int image = 1; image <= 3; ++image)
            diary.fixture.insert("image", {{"id", image}});
        diary.fixture.insert("audio", {{"id", 1}});
        // Picture 1 only this report shows, twice; picture 2 the other report too.
        diary.fixture.insert("entry_photo", {{"id", 50}, {"entry_id", 40}, {"type", 1}, {"photo_image_id", 1}, {"pos", 1}});
        diary.fixture.insert("entry_photo", {{"id", 51}, {"entry_id", 40}, {"type", 2}, {"photo_image_id", 1}, {"pos", 1}});
        diary.fixture.insert("entry_photo", {{"id", 52}, {"entry_id", 40}, {"type", 1}, {"photo_image_id", 2}, {"pos", 2}});
        diary.fixture.insert("entry_photo", {{"id", 53}, {"entry_id", 41}, {"type", 1}, {"photo_image_id", 2}, {"pos", 1}});
        const QString path = diary.dir() + "/" + FileName;
        {
            ExchangeFile file(path, "Baustelle.qk2", Creation);
            file.addReport(5, "007", QDate(2016, 5, 3), QTime(8, 0), "AB", stamp(1));
            file.addPhoto(1, 5, 3, int(file.addImage()), 4);
            file.addPhoto(2, 5, 3, int(file.addImage()), 9);
        }
        // Taken before the import and compared at the end: removing picture 1 by a replacement
        // must not change this count.
        const int deletedImages = diary.doc->images().deletedImageCount();
        ovxtest::RecordedBoxes recorded;
        QCOMPARE(importOnce(diary, path).statuses, Statuses{Imported});
        QCOMPARE(diary.column("SELECT id FROM image ORDER BY id"), QStringList({"2", "3", "4", "5"}));
        QCOMPARE(diary.count("audio"), 0);
        // The file's positions 4 and 9 come in as 1 and 2, and no photo of the old categories 1
        // and 2 is left at the report.
        QCOMPARE(diary.column("SELECT type || ':' || pos FROM entry_photo WHERE entry_id = 40 ORDER BY pos"),
                 QStringList({"3:1", "3:2"}));
        QCOMPARE(diary.doc->images().deletedImageCount(), deletedImages);
    }

    // A new report's rows are written straight into the tables, a replaced report's through its
    // models: both store and show the same rows and values, linked within the report.
    void newAndReplacedReportHoldTheSameRows()
    {
        // The first pass imports into an empty diary, the second over a report with the same
        // author and stamp. Both passes use the same file content, so a difference between the two
        // lists can only come from the way the rows were written.
        QStringList rows[2];
        for (int replacing = 0; replacing < 2; ++replacing) {
            OpenDiary diary(1000);
            if (replacing)
                diary.addReport(diaryReport(40, "003 (Entwurf)", "AB", stamp(1)));
            {
                ExchangeFile file(diary.dir() + "/" + FileName, "Baustelle.qk2", Creation);
                addFullReport(file);
            }
            ovxtest::RecordedBoxes recorded;
            QCOMPARE(importOnce(diary, diary.dir() + "/" + FileName).statuses, Statuses{Imported});
            const int id = diary.scalar("SELECT id FROM entry").toInt();
            // Confirms that the pass took the intended way: a replaced report keeps id 40, a new
            // one gets another id. Without this check both passes could run through the same code
            // and compare equal for no reason.
            QCOMPARE(id == 40, bool(replacing));
            rows[replacing] = reportRows(diary, id);
            // The report list shows what reading it again shows, nothing pending.
            KAVAllEntryTableModel *reports = diary.doc->models().modelEntryAll();
            // Read before select() is called, as that would put right whatever the import had
            // failed to show.
            const QStringList imported = shownReports(reports);
            QVERIFY(!reports->isDirty());
            QVERIFY(reports->select());
            QCOMPARE(imported, shownReports(reports));
            // The photos of each category are numbered 1, 2, 3 in the order of their positions.
            QCOMPARE(diary.column("SELECT caption || ':' || pos FROM entry_photo WHERE type = 3 ORDER BY pos"),
                     QStringList({"Foto 2:1", "Foto 7:2", "Foto 9:3"}));
            checkLinks(diary, id);
        }
        // One report has 2 attendees, 1 workforce row, 1 time recording, 4 progress rows, 15
        // photos, 2 tasks and 1 row in each of six more tables, 31 in all. They are counted once
        // from the tables and once from the models, which gives 62. The count keeps two equally
        // incomplete lists from passing as equal.
        QCOMPARE(rows[0].size(), 2 * (2 + 1 + 1 + 4 + 15 + 2 + 1 + 1 + 1 + 1 + 1 + 1));
        QCOMPARE(rows[0], rows[1]);
    }

    // After an import the report list shows what reading every row again shows, whether it read
    // only the new reports behind its rows or all of them, and a new report is edited through it
    // like any other; a second file's reports come behind those of the first.
    void reportListShowsTheDiaryAfterAnImport_data()
    {
        // The table carries just the index, as ListCase is not a type QtTest can store in a
        // column; the case itself is looked up in the test.
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(ListCases)); ++i)
            QTest::newRow(ListCases[i].name) << i;
    }
    void reportListShowsTheDiaryAfterAnImport()
    {
        QFETCH(int, index);
        const ListCase &step = ListCases[index];
        OpenDiary diary(1000);
        diary.addReport(diaryReport(40, "001", "AB", stamp(1)));
        diary.addReport(diaryReport(41, "002", "AB", stamp(2)));
        KAVAllEntryTableModel *reports = diary.doc->models().modelEntryAll();
        const QString path = diary.dir() + "/" + FileName;
        {
            ExchangeFile file(path, "Baustelle.qk2", Creation);
            step.prepare(diary, file);
        }
        ovxtest::RecordedBoxes recorded;
        // Only asks that some report came in, because one case has a refused report among the new
        // ones and so more than one status.
        QVERIFY(importOnce(diary, path).statuses.contains(Imported));
        // The model's last query tells how the list was brought up to date. This has to be asked
        // before select() further down, which replaces that query by a complete one.
        QCOMPARE(reports->query().lastQuery().contains("rowid >"), step.onlyNewRead);
        QVERIFY(!reports->isDirty());
        const QStringList shown = shownReports(reports);
        QVERIFY(reports->select());
        QCOMPARE(shown, shownReports(reports));

        // A second file, one day later, with a report of a stamp not used so far. Since nothing is
        // pending or replaced now, every case must read just the new row, including those that had
        // to read everything the first time.
        const QDateTime later = Creation.addDays(1);
        const QString secondPath = diary.dir() + "/Baustelle." + later.toString("yyyy-MM-ddThh-mm-ss") + ".qkz";
        {
            ExchangeFile file(secondPath, "Baustelle.qk2", later);
            file.addReport(8, "1009", QDate(2016, 5, 9), QTime(8, 0), "AB", stamp(20));
        }
        QCOMPARE(importOnce(diary, secondPath).statuses, Statuses{Imported});
        QVERIFY(reports->query().lastQuery().contains("rowid >"));
        const QStringList shownTwice = shownReports(reports);
        QVERIFY(reports->select());
        QCOMPARE(shownTwice, shownReports(reports));

        const int newest = diary.scalar("SELECT max(id) FROM entry").toInt();
        const QString newestNumber = diary.scalar(QString("SELECT number FROM entry WHERE id = %1").arg(newest)).toString();
        // The last file's number 1009 has four digits, but in the case widened to five it is
        // stored as 01009.
        QVERIFY(newestNumber == "1009" || newestNumber == "01009");
        QCOMPARE(reports->valueById(newest, "number", Qt::EditRole).toString(), newestNumber);
        // Edits one row that was added by the import and one that was there from the start, both
        // through the same list. The check by id below shows that each value reached its own
        // report, so the added row is tied to the right record.
        QVERIFY(reports->setValueById(newest, "env_weather1", "Schnee"));
        QVERIFY(reports->setValueById(40, "env_weather1", "Sonne"));
        QVERIFY(reports->submitAllFetched());
        QCOMPARE(diary.column("SELECT id || ':' || env_weather1 FROM entry WHERE env_weather1 IN ('Schnee', 'Sonne') ORDER BY id"),
                 QStringList({"40:Sonne", QString("%1:Schnee").arg(newest)}));
        // Report 41 was not edited here. It holds Regen only in the case where the value was
        // pending before the first import, which shows that the import did not lose it.
        QCOMPARE(diary.column("SELECT env_weather1 FROM entry WHERE id = 41"),
                 QStringList{QByteArray(step.name) == "the list left pending" ? "Regen" : ""});
    }

    // A file of thousands of reports through the real engine, read back from the closed diary by
    // Python's sqlite3: every report and row counted, a sample compared field by field. Reports
    // of the diary's stamps are replaced (a closed one stays), the numbers widen to four digits
    // past 999, deficiencies texts become defects, every 100th report brings a photo.
    void thousandsOfReportsReadBackByAnotherReader()
    {
        constexpr int Reports = 3000;
        constexpr int InDiary = 40; // reports 1 to 40 replace the diary's; the 40th is closed
        // One second per report gives each its own stamp; 3000 seconds are 50 minutes, so all stay
        // within the same day. The stamp is also the key by which the reports are found again
        // after the import.
        const auto creation = [](int i) { return QDateTime(QDate(2016, 5, 1), QTime(0, 0)).addSecs(i); };
        const auto date = [](int i) { return QDate(2010, 1, 1).addDays(i); };
        OpenDiary diary(1000);
        for (int i = 1; i <= InDiary; ++i) {
            // Numbers 001 to 040 with the stamps of the file's first forty reports. The last one
            // is locked, so it must be skipped while the other 39 are replaced.
            QVERIFY(diary.fixture.insert("entry", diaryReport(i, QString("%1").arg(i, 3, 10, QLatin1Char('0')), "AB",
                                                              creation(i), {{"locked", i == InDiary ? 1 : 0}}))
                    >= 0);
            QVERIFY(diary.fixture.insert("entry_attendee", {{"id", i}, {"entry_id", i}, {"comment", "alt"}, {"pos", 1}}) >= 0);
        }
        // The rows were inserted through the fixture, not through the diary's models, so the diary
        // has to read them before the import.
        diary.reload();
        const QString path = diary.dir() + "/" + FileName;
        {
            ExchangeFile file(path, "Baustelle.qk2", Creation);
            // One transaction around some 15,000 inserts. Without it SQLite would commit every row
            // by itself and building the file would take far longer.
            QVERIFY(file.db().transaction());
            int image = 0;
            for (int i = 1; i <= Reports; ++i) {
                // The values depend on i, so rows mixed up between reports are noticed. Times
                // change with i % 60, the notice with i % 2, the sample with i % 3, and every
                // seventh report has a deficiencies text.
                QVERIFY(file.addReport(i, QString::number(i), date(i), QTime(7, i % 60), "AB", creation(i),
                                       {{"inspection_time_to", "16:30:00"}, {"env_time", "08:15:00"},
                                        {"env_weather1", QString("Wetter %1").arg(i)}, {"env_temperature", "20"},
                                        {"progress", QString("Fortschritt am Tag %1").arg(i)},
                                        {"deficiencies", i % 7 == 0 ? QVariant(QString("Mangel %1").arg(i)) : QVariant("")},
                                        {"print_notice", i % 2}, {"construction_material_sample", i % 3 == 0}})
                        >= 0);
                // Ten ids are set aside per report, of which 10 * i to 10 * i + 4 are used. Report
                // 3000 thus has the ids 30000 to 30004, and no two reports collide.
                const int row = 10 * i;
                QVERIFY(file.insert("entry_attendee", {{"id", row}, {"entry_id", i}, {"company_id", i % 5},
                                                       {"comment", QString("da %1").arg(i)}, {"pos", 1}})
                        >= 0);
                QVERIFY(file.insert("entry_workforce", {{"id", row + 1}, {"entry_id", i}, {"company_id", QVariant()},
                                                        {"comment", ""}, {"person_count", i % 9 + 1},
                                                        {"person_type", "Maurer"}, {"man_hours", 7.5}, {"pos", 1}})
                        >= 0);
                QVERIFY(file.insert("entry_time_recording",
                                    {{"id", row + 2}, {"entry_id", i}, {"workforce_id", row + 1}, {"person_count", 2},
                                     {"person_type", "Maurer"}, {"time_from", "07:00:00"}, {"time_to", "15:30:00"},
                                     {"breaks", 30}, {"hours", 8}, {"pos", 1}})
                        >= 0);
                QVERIFY(file.insert("entry_progress", {{"id", row + 3}, {"entry_id", i}, {"type", 4},
                                                       {"description", QString("Riss %1").arg(i)}, {"company_id", 2},
                                                       {"date", "2016-06-01"}, {"roomname", "R1"},
                                                       {"roombook_number", ""}, {"pos", 1}, {"image_cnt", 0}})
                        >= 0);
                if (i % 100 == 0) {
                    image = int(file.addImage());
                    QVERIFY(file.addPhoto(row + 4, i, 1, image, 1, {{"caption", QString("Foto %1").arg(i)}}) >= 0);
                }
            }
            QVERIFY(file.db().commit());
        }
        ovxtest::RecordedBoxes recorded;
        const ImportRun run = importOnce(diary, path);
        // 2999 reports come in, 39 of them over a diary report, and the locked 40th is skipped.
        QCOMPARE(run.statuses.count(Imported), Reports - 1);
        QCOMPARE(run.statuses.count(SkippedClosed), 1);
        // Closed before it is read from outside, so the checks below see what is really in the
        // database file and not what the open diary still holds.
        diary.fixture.close();

        // Read back in a few runs of the reader: the counts, then whole tables keyed by report.
        const QString file = diary.fixture.path();
        QCOMPARE(ovxtest::sqliteRows(file, "PRAGMA integrity_check"), QStringList{"ok"});
        QStringList counts;
        // Two columns per table: the number of rows without a report, which must be 0, and whether
        // the id counter has reached the highest id, which must be 1. That makes the five pairs of
        // 0 and 1 at the end of the expected row.
        for (const char *table : {"entry_attendee", "entry_workforce", "entry_time_recording", "entry_progress", "entry_photo"})
            counts << QString("(SELECT count(*) FROM %1 WHERE entry_id NOT IN (SELECT id FROM entry))").arg(table)
                   << QString("(SELECT max(id) <= (SELECT id_counter FROM id_generator WHERE id_table = '%1') FROM %1)")
                          .arg(table);
        // All counts come as one row. Attendees stay at 3000: 2999 from the file and the old one
        // of report 40, the only entry_id left with "alt". Progress rows of type 4 are 2999 plus
        // 428, as 3000 / 7 rounds down to 428 and 40 is no multiple of 7. Photos and pictures are
        // 30 each.
        QCOMPARE(ovxtest::sqliteRows(
                     file, "SELECT (SELECT count(*) FROM entry), (SELECT count(DISTINCT number) FROM entry WHERE "
                           "length(number) = 4), (SELECT count(*) FROM entry WHERE user_id = 'AB' AND creation_date IS NOT "
                           "NULL), (SELECT max(id) = (SELECT id_counter FROM id_generator WHERE id_table = 'entry') FROM "
                           "entry), (SELECT entrycounter = (SELECT max(id) FROM entry) FROM kav), (SELECT count(*) FROM "
                           "entry_attendee), (SELECT group_concat(entry_id) FROM entry_attendee WHERE comment = 'alt'), "
                           "(SELECT count(*) FROM entry_workforce), (SELECT count(*) FROM entry_time_recording t JOIN "
                           "entry_workforce w ON w.id = t.workforce_id AND w.entry_id = t.entry_id), (SELECT count(*) "
                           "FROM entry_progress WHERE type = 4), (SELECT count(*) FROM entry_photo p JOIN image i ON i.id "
                           "= p.photo_image_id), (SELECT count(*) FROM image), "
                           + counts.join(", ")),
                 QStringList{QStringList({QString::number(Reports), QString::number(Reports), QString::number(Reports), "1",
                                          "1", QString::number(Reports), QString::number(InDiary),
                                          QString::number(Reports - 1), QString::number(Reports - 1),
                                          QString::number(Reports - 1 + Reports / 7), QString::number(Reports / 100),
                                          QString::number(Reports / 100), "0", "1", "0", "1", "0", "1", "0", "1", "0", "1"})
                                 .join('|')});
        // The rows of a table by the report's id (the first field).
        const auto byReport = [&file](const QString &sql) {
            // The first field is the key and the rest of the line the value. Several rows of one
            // report collect in the order of the query, so the queries that can give more than one
            // sort by position. This works because no value in the test contains the separator.
            QHash<QString, QStringList> rows;
            for (const QString &row : ovxtest::sqliteRows(file, sql))
                rows[row.section('|', 0, 0)] << row.section('|', 1);
            return rows;
        };
        // Found by creation time, cut to whole seconds, since new reports get ids that have
        // nothing to do with i. Line breaks in the progress text are replaced because the reader
        // gives one line per row. If two reports shared a stamp, their fields would be joined
        // under one key and the check for 15 fields would fail.
        QHash<QString, QStringList> reports;
        for (const QString &row : ovxtest::sqliteRows(
                 file, "SELECT substr(creation_date, 1, 19), id, number, locked, inspection_date, "
                       "substr(inspection_time_from, 1, 8), substr(inspection_time_to, 1, 8), substr(env_time, 1, 8), "
                       "env_weather1, env_temperature, deficiencies, print_notice, construction_material_sample, user_id, "
                       "import_version IS NOT NULL, replace(progress, char(10), ' ') FROM entry"))
            reports[row.section('|', 0, 0)] << row.section('|', 1).split('|');
        const QHash<QString, QStringList> attendees =
            byReport("SELECT entry_id, company_id, comment, pos FROM entry_attendee ORDER BY entry_id, pos");
        const QHash<QString, QStringList> workforce =
            byReport("SELECT w.entry_id, w.company_id, w.comment, w.person_count, w.person_type, w.man_hours, "
                     "t.person_count, t.person_type, t.time_from, t.time_to, t.breaks, t.hours FROM entry_workforce w "
                     "JOIN entry_time_recording t ON t.workforce_id = w.id AND t.entry_id = w.entry_id");
        const QHash<QString, QStringList> defects =
            byReport("SELECT entry_id, description, company_id, date, roomname, roombook_number, pos FROM entry_progress "
                     "WHERE type = 4 ORDER BY entry_id, pos");
        const QHash<QString, QStringList> photos =
            byReport("SELECT p.entry_id, p.caption, p.pos, p.type, length(i.image) > 0 FROM entry_photo p JOIN image i "
                     "ON i.id = p.photo_image_id");
        QCOMPARE(reports.size(), Reports);

        // A sample compared field by field: the first and the last, replaced and closed ones, both
        // sides of the widening, reports with a deficiencies text and with a photo.
        for (const int i : {1, 2, 7, 39, InDiary, 41, 100, 998, 999, 1000, 1001, 2100, 2999, Reports}) {
            const QStringList fields = reports.value(creation(i).toString(Qt::ISODate));
            QCOMPARE(fields.size(), 15);
            const QString id = fields.at(0);
            // All numbers have four digits after the run, those of the replaced and the closed
            // reports too: report 1 is 0001 and report 40 is 0040.
            QCOMPARE(fields.at(1), QString("%1").arg(i, 4, 10, QLatin1Char('0')));
            if (i == InDiary) {
                // Left as the diary held it.
                QCOMPARE(fields.at(2), "1");
                // Field 7 is the weather. The diary's report had none, so a text here would mean
                // the file's values got into a closed report.
                QCOMPARE(fields.at(7), "");
                QCOMPARE(attendees.value(id), QStringList{"NULL|alt|1"});
                QCOMPARE(workforce.value(id), QStringList());
                continue;
            }
            // Fields 2 to 13, from the lock to the import version. The deficiencies between the
            // temperature and the notice are expected empty even for every seventh report, because
            // their text has moved to a defect row checked further down.
            QCOMPARE(fields.mid(2, 12),
                     QStringList({"0", date(i).toString(Qt::ISODate), QTime(7, i % 60).toString("hh:mm:ss"), "16:30:00",
                                  "08:15:00", QString("Wetter %1").arg(i), "20", "", QString::number(i % 2),
                                  QString::number(i % 3 == 0), "AB", "1"}));
            // The file holds the progress as plain text; the diary stores it as an HTML document.
            // The brackets around the expected text make sure it is the complete content of an
            // element, so day 1 is not found in day 10.
            QVERIFY2(fields.at(14).startsWith("<!DOCTYPE HTML") && fields.at(14).contains(QString(">Fortschritt am Tag %1<").arg(i)),
                     qPrintable(fields.at(14)));
            // Replaced reports keep their diary id, which here equals i. New ones just need an id
            // that leads to their rows.
            if (i <= InDiary)
                QCOMPARE(id, QString::number(i));
            QCOMPARE(attendees.value(id), QStringList{QString("%1|da %2|1").arg(i % 5).arg(i)});
            // Workforce and time recording in one line, joined by the translated link. The file's
            // 07:00:00 is stored with milliseconds and the hours 8 as 8.0.
            QCOMPARE(workforce.value(id),
                     QStringList{QString("NULL||%1|Maurer|7.5|2|Maurer|07:00:00.000|15:30:00.000|30|8.0").arg(i % 9 + 1)});
            // Each report has its own defect at position 1. A deficiencies text is added behind it
            // at position 2, with company and date NULL: report 7 has "Riss 7" and then "Mangel
            // 7".
            QStringList expectedDefects{QString("Riss %1|2|2016-06-01|R1||1").arg(i)};
            if (i % 7 == 0)
                expectedDefects << QString("Mangel %1|NULL|NULL|||2").arg(i);
            QCOMPARE(defects.value(id), expectedDefects);
            QCOMPARE(photos.value(id), i % 100 == 0 ? QStringList{QString("Foto %1|1|1|1").arg(i)} : QStringList());
        }
        // The one box of the run: the widening, told once.
        QCOMPARE(recorded.texts(), QStringList{"Der Baubericht Nr. 1000 wird importiert. Die Datenbank wird jetzt auf "
                                            "4-stellige Berichtsnummern umgestellt.\nDieser Vorgang kann einige Minuten dauern."});
    }

    // A new report that fails after many of its rows and pictures were written leaves the diary
    // as it was, the id counters included, and its models nothing pending.
    void failedNewReportLeavesDiaryAsBefore()
    {
        OpenDiary diary(1000);
        diary.addReport(diaryReport(40, "003 (Entwurf)", "XY", stamp(9)));
        {
            ExchangeFile file(diary.dir() + "/" + FileName, "Baustelle.qk2", Creation);
            addFullReport(file);
            // A photo of category 7, while the accepted ones in addFullReport are 1 to 5. It is
            // added last and at position 99, so the report fails after other rows and pictures
            // were already written.
            file.addPhoto(90, 5, 7, int(file.addImage()), 99);
        }
        // A text of the diary's content before the import. Comparing it afterwards covers rows,
        // pictures and id counters at once, without naming a table.
        const QString before = diary.dump();
        ovxtest::RecordedBoxes recorded;
        QCOMPARE(importOnce(diary, diary.dir() + "/" + FileName).statuses, Statuses{DatabaseError});
        QCOMPARE(diary.dump(), before);
        QCOMPARE(diary.doc->models().modelEntryAll()->rowCount(), 1);
        QVERIFY(!diary.doc->models().modelEntryAll()->isDirty());
        QVERIFY(!diary.doc->models().modelKav()->isDirty());
    }

    // The same promise for a report that was to be replaced: the unknown task type 7 makes the
    // import fail, and the old attendee must be back both in the tables and in the model, although
    // replacing had begun to take the old content away.
    void failedReplacementLeavesReport()
    {
        OpenDiary diary(1000);
        diary.addReport(diaryReport(40, "003 (Entwurf)", "AB", stamp(1)));
        diary.fixture.insert("entry_attendee", {{"id", 900}, {"entry_id", 40}, {"comment", "alt"}, {"pos", 1}});
        const QString path = diary.dir() + "/" + FileName;
        {
            ExchangeFile file(path, "Baustelle.qk2", Creation);
            file.addReport(5, "007", QDate(2016, 5, 3), QTime(8, 0), "AB", stamp(1));
            file.insert("entry_task", {{"id", 1}, {"entry_id", 5}, {"type", 7}, {"pos", 1}});
        }
        const QString before = diary.dump();
        ovxtest::RecordedBoxes recorded;
        const ImportRun run = importOnce(diary, path);
        QCOMPARE(run.statuses, Statuses{DatabaseError});
        QCOMPARE(diary.dump(), before);
        QCOMPARE(diary.doc->models().modelEntryAttendee(40)->rowCount(), 1);
    }

    // A failed report between two good ones is taken back alone; the models show the file's
    // state afterwards, with nothing pending.
    void failedReportBetweenOthersIsTakenBackAlone()
    {
        OpenDiary diary(1000);
        const QString path = diary.dir() + "/" + FileName;
        {
            ExchangeFile file(path, "Baustelle.qk2", Creation);
            for (int id = 1; id <= 3; ++id) {
                file.addReport(id, QString("00%1").arg(id), QDate(2016, 5, id), QTime(8, 0), "AB", stamp(id));
                file.insert("entry_attendee", {{"id", id}, {"entry_id", id}, {"comment", QString("da %1").arg(id)}, {"pos", 1}});
                file.addPhoto(10 + id, id, 1, int(file.addImage()), 1);
            }
            // Only report 2 gets a task of the unknown type 9. Reports 1 and 3 of the same file
            // have to come in completely.
            file.insert("entry_task", {{"id", 1}, {"entry_id", 2}, {"type", 9}, {"pos", 1}});
        }
        ovxtest::RecordedBoxes recorded;
        const ImportRun run = importOnce(diary, path);
        QCOMPARE(run.statuses, Statuses({Imported, DatabaseError, Imported}));
        // Sorted by inspection date, so the check does not depend on which ids the diary gave. The
        // counts of photos and pictures below show that the failed report left neither behind.
        QCOMPARE(diary.column("SELECT number FROM entry ORDER BY inspection_date"), QStringList({"001", "003"}));
        QCOMPARE(diary.column("SELECT comment FROM entry_attendee ORDER BY comment"), QStringList({"da 1", "da 3"}));
        QCOMPARE(diary.count("entry_photo"), 2);
        QCOMPARE(diary.count("image"), 2);
        KAVAllEntryTableModel *reports = diary.doc->models().modelEntryAll();
        QCOMPARE(reports->rowCount(), 2);
        QVERIFY(!reports->isDirty());
        QVERIFY(!diary.doc->models().modelKav()->isDirty());
        // The id is looked up by number because the diary does not keep the file's id 3.
        const int third = diary.scalar("SELECT id FROM entry WHERE number = '003'").toInt();
        KAVSqlTableModel *attendees = diary.doc->models().modelEntryAttendee(third);
        QCOMPARE(attendees->rowCount(), 1);
        QVERIFY(!attendees->isDirty());
        QCOMPARE(attendees->valueAt(0, "comment").toString(), QString("da 3"));
    }

    // Two diary reports with one stamp (one stored with milliseconds): the report of the file
    // replaces the one that comes first in the report list, whichever of the two that is.
    void sameStampTwiceInTheDiary_data()
    {
        QTest::addColumn<QString>("firstNumber");
        QTest::newRow("lower id first") << "003 (Entwurf)";
        QTest::newRow("higher id first") << "001 (Entwurf)";
    }
    void sameStampTwiceInTheDiary()
    {
        QFETCH(QString, firstNumber);
        OpenDiary diary(1000);
        diary.addReport(diaryReport(40, firstNumber, "AB", stamp(1)));
        // Built without a creation time, which is then written with milliseconds, so the two
        // reports have the same moment in different spelling: 07:01:00 and 07:01:00.000. Comparing
        // the stored texts would find just one of them.
        QVariantMap other = diaryReport(41, firstNumber.startsWith("003") ? "001 (Entwurf)" : "003 (Entwurf)", "AB",
                                        QDateTime());
        other.insert("creation_date", stamp(1).toString(Qt::ISODateWithMs));
        diary.addReport(other);
        for (int id = 40; id <= 41; ++id)
            diary.fixture.insert("entry_attendee", {{"id", 900 + id}, {"entry_id", id}, {"comment", "alt"}, {"pos", 1}});
        KAVAllEntryTableModel *reports = diary.doc->models().modelEntryAll();
        // All rows have to be read, or the one looked for could still be outside the part the
        // model holds.
        reports->fetchAll();
        int firstId = -1;
        // The expected report is taken from the list itself instead of being assumed from the sort
        // order. The test therefore states just that the first one shown is replaced, in both rows
        // of the table.
        for (int row = 0; row < reports->rowCount() && firstId < 0; ++row) {
            const int id = reports->valueAt(row, "id").toInt();
            if (id == 40 || id == 41)
                firstId = id;
        }
        QVERIFY(firstId > 0);
        const QString path = diary.dir() + "/" + FileName;
        {
            ExchangeFile file(path, "Baustelle.qk2", Creation);
            file.addReport(5, "007", QDate(2016, 5, 3), QTime(8, 0), "AB", stamp(1));
            file.insert("entry_attendee", {{"id", 1}, {"entry_id", 5}, {"comment", "neu"}, {"pos", 1}});
        }
        ovxtest::RecordedBoxes recorded;
        QCOMPARE(importOnce(diary, path).statuses, Statuses{Imported});
        QCOMPARE(diary.count("entry"), 2);
        // Exactly one of the two reports has the new attendee; the other keeps its own, so the
        // match replaces a single report and not every one with that stamp.
        QCOMPARE(diary.column("SELECT entry_id || ':' || comment FROM entry_attendee ORDER BY entry_id"),
                 QStringList({QString("40:%1").arg(firstId == 40 ? "neu" : "alt"),
                              QString("41:%1").arg(firstId == 41 ? "neu" : "alt")}));
    }

    // A file that holds one report twice (same author and creation time): the second replaces
    // what the first wrote in the same run.
    void reportTwiceInOneFile()
    {
        OpenDiary diary(1000);
        const QString path = diary.dir() + "/" + FileName;
        {
            ExchangeFile file(path, "Baustelle.qk2", Creation);
            // Both reports have number 007, author AB and stamp 1, and differ in their start,
            // 08:01 and 08:02, and in their attendee. The second finds the first as a diary report
            // although the run has not ended, so one report with 08:02 and "da 2" is left.
            for (int id = 1; id <= 2; ++id) {
                file.addReport(id, "007", QDate(2016, 5, 3), QTime(8, id), "AB", stamp(1));
                file.insert("entry_attendee", {{"id", id}, {"entry_id", id}, {"comment", QString("da %1").arg(id)}, {"pos", 1}});
            }
        }
        ovxtest::RecordedBoxes recorded;
        const ImportRun run = importOnce(diary, path);
        QCOMPARE(run.statuses, Statuses({Imported, Imported}));
        QCOMPARE(diary.count("entry"), 1);
        QCOMPARE(diary.column("SELECT comment FROM entry_attendee"), QStringList{"da 2"});
        QCOMPARE(diary.column("SELECT inspection_time_from FROM entry"), QStringList{"08:02:00.000"});
        QVERIFY(!diary.doc->models().modelEntryAll()->isDirty());
    }
};

// Checks the numbers that imported reports get. If a report is later in date than the diary's
// highest numbered one but has a lower number, the user is asked whether to rename it to the next
// number. Further tests cover widening the numbers by a digit, the upper limit, and documents that
// move to a replaced row. Answer 0 stands for the first button, rename, and 1 for the second,
// keep.
class TestRenumbering : public QObject
{
    Q_OBJECT
private:
    // A diary whose highest report is 012 of 2016-05-01 08:00, and a file of new reports.
    static QString prepare(OpenDiary &diary, const QList<QPair<QString, QDate>> &reports)
    {
        diary.addReport({{"id", 1}, {"number", "012"}, {"inspection_date", "2016-05-01"}, {"inspection_time_from", "08:00:00"}});
        const QString path = diary.dir() + "/" + FileName;
        ExchangeFile file(path, "Baustelle.qk2", Creation);
        int id = 10;
        for (const auto &report : reports) {
            // The running id also serves as the stamp's minute, starting at 10, so each report has
            // its own stamp and none is taken for another.
            file.addReport(id, report.first, report.second, QTime(9, 0), "AB", stamp(id));
            ++id;
        }
        return path;
    }

private slots:
    void init() { ovxtest::clearSettings(); }

    // The file holds 004, 003 and 005 in this order, but they come in by date: 005 of April first
    // and without a question. 004 is newer than 012 and is renamed to 013. That makes 013 the
    // highest number, so the next question offers 014 for 003; it is declined and 003 stays.
    void questionAndAnswers()
    {
        OpenDiary diary;
        const QString path = prepare(diary, {{"004", QDate(2016, 5, 2)}, {"003", QDate(2016, 5, 3)},
                                             {"005", QDate(2016, 4, 1)}});
        ovxtest::RecordedBoxes recorded;
        // The answers are used in the order they are queued: rename for the first question, keep
        // for the second.
        recorded.answerCustom(0);
        recorded.answerCustom(1);
        KAVReportSynchronisation engine(diary.doc);
        bool masterData = false;
        int reports = 0;
        engine.importOneFile(path, 3, 0, reports, masterData);
        QCOMPARE(recorded.texts(),
                 QStringList({"Der importierte Baubericht 004 ist neuer als der Baubericht mit der höchsten "
                              "Bauberichts-Nummer: 012.\nSoll er fortlaufend nummeriert und in 013 umbenannt werden?",
                              "Der importierte Baubericht 003 ist neuer als der Baubericht mit der höchsten "
                              "Bauberichts-Nummer: 013.\nSoll er fortlaufend nummeriert und in 014 umbenannt werden?"}));
        QCOMPARE(recorded.asked.first().title, QString("Baubericht-Synchronisation"));
        QCOMPARE(recorded.asked.first().checkBoxText, QString("Alle weiteren genauso behandeln"));
        QCOMPARE(recorded.asked.first().customButtons, QStringList({"Baubericht umbenennen", "Nein"}));
        // 005 is older than the highest report: no question, its number stays; the reports come
        // in by date.
        QCOMPARE(diary.column("SELECT number FROM entry ORDER BY id"),
                 QStringList({"012", "005", "013", "003"}));
        // The result text names the file's number and the diary's, so the rename shows as 004 to
        // 013, while the declined one keeps the same number on both sides.
        QCOMPARE(engine.resultGroupsText(),
                 QString("Folgende Bauberichte wurden erfolgreich importiert:\n\nBericht 005-AB als Bericht 005-AB \n"
                         "Bericht 004-AB als Bericht 013-AB \nBericht 003-AB als Bericht 003-AB \n\n"));
    }

    // The highest report moves with the run: a report that came in before (with a higher number,
    // a letter, or taken back after a failure) decides the next question.
    void highestFollowsTheRun_data()
    {
        QTest::addColumn<QStringList>("numbers");  // reports of the file, one day apart
        QTest::addColumn<int>("failing");          // index of a report that fails, -1 none
        QTest::addColumn<QString>("highest");      // highest number named by the one question
        QTest::addColumn<QStringList>("stored");
        // 020 is above 012 and comes in without a question. It is then the highest, so 004 of the
        // following day is offered 021 and not 013.
        QTest::newRow("higher number") << QStringList({"020", "004"}) << -1 << "020"
                                       << QStringList({"012", "020", "021"});
        // 020b ranks behind 020 and is the one named in the question, but the next number goes by
        // the digits alone and is still 021.
        QTest::newRow("letter") << QStringList({"020", "020b", "004"}) << -1 << "020b"
                                << QStringList({"012", "020", "020b", "021"});
        // 030 would lead to 031. Its import fails and is taken back, so the question has to name
        // 020 again and offer 021.
        QTest::newRow("failed report taken back") << QStringList({"020", "030", "004"}) << 1 << "020"
                                                  << QStringList({"012", "020", "021"});
    }
    void highestFollowsTheRun()
    {
        QFETCH(QStringList, numbers);
        QFETCH(int, failing);
        QFETCH(QString, highest);
        QFETCH(QStringList, stored);
        OpenDiary diary;
        diary.addReport({{"id", 1}, {"number", "012"}, {"inspection_date", "2016-05-01"}, {"inspection_time_from", "08:00:00"}});
        const QString path = diary.dir() + "/" + FileName;
        {
            ExchangeFile file(path, "Baustelle.qk2", Creation);
            for (int i = 0; i < numbers.size(); ++i) {
                // One day apart and all after the diary's report, so the order of the list is also
                // the order in which the reports come in.
                file.addReport(10 + i, numbers.at(i), QDate(2016, 5, 2 + i), QTime(9, 0), "AB", stamp(10 + i));
                // With -1 no index matches and every report is valid. Otherwise the unknown task
                // type 9 makes exactly this one fail.
                if (i == failing)
                    file.insert("entry_task", {{"id", 1}, {"entry_id", 10 + i}, {"type", 9}, {"pos", 1}});
            }
        }
        ovxtest::RecordedBoxes recorded;
        recorded.answerCustom(0);
        const ImportRun run = importOnce(diary, path);
        // The complete list of boxes is compared, so the test also states that the reports before
        // 004 raised no question.
        QCOMPARE(recorded.texts(), QStringList({QString("Der importierte Baubericht 004 ist neuer als der Baubericht mit der "
                                                     "höchsten Bauberichts-Nummer: %1.\nSoll er fortlaufend nummeriert und "
                                                     "in 021 umbenannt werden?")
                                                 .arg(highest)}));
        QCOMPARE(run.statuses.count(DatabaseError), failing < 0 ? 0 : 1);
        QCOMPARE(diary.column("SELECT number FROM entry ORDER BY id"), stored);
        QVERIFY(!diary.doc->models().modelEntryAll()->isDirty());
    }

    // 012a is later in date than 012, but its number is not lower: the digits are equal and the
    // letter puts it behind. It therefore comes in unchanged and without a question.
    void sameNumberWithLetterIsNotAsked()
    {
        OpenDiary diary;
        const QString path = prepare(diary, {{"012a", QDate(2016, 5, 2)}});
        ovxtest::RecordedBoxes recorded;
        QCOMPARE(importOnce(diary, path).statuses, Statuses{Imported});
        QCOMPARE(recorded.texts(), QStringList());
        QCOMPARE(diary.column("SELECT number FROM entry ORDER BY id"), QStringList({"012", "012a"}));
    }

    // One answer with the check box ticked covers all three reports. Renaming gives 013, 014 and
    // 015, so each step starts from the number given just before; keeping leaves 001, 002 and 003.
    void sameAnswerForAllFurther_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("numbers");
        QTest::newRow("rename all") << 0 << QStringList({"012", "013", "014", "015"});
        QTest::newRow("keep all") << 1 << QStringList({"012", "001", "002", "003"});
    }
    void sameAnswerForAllFurther()
    {
        QFETCH(int, answer);
        QFETCH(QStringList, numbers);
        OpenDiary diary;
        const QString path = prepare(diary, {{"001", QDate(2016, 5, 2)}, {"002", QDate(2016, 5, 3)},
                                             {"003", QDate(2016, 5, 4)}});
        ovxtest::RecordedBoxes recorded;
        // The second argument ticks the box "Alle weiteren genauso behandeln". Only one answer is
        // queued, and the count of boxes below makes sure it was needed just once.
        recorded.answerCustom(answer, true);
        KAVReportSynchronisation engine(diary.doc);
        bool masterData = false;
        int reports = 0;
        engine.importOneFile(path, 3, 0, reports, masterData);
        QCOMPARE(recorded.asked.size(), 1);
        QCOMPARE(diary.column("SELECT number FROM entry ORDER BY id"), numbers);
    }

    // The number 1000 in the file no longer fits three digits, so the diary's numbers get a
    // leading zero before it comes in. Only the digits change: 999 (Entwurf) becomes 0999
    // (Entwurf) and keeps its text.
    void reaching999WidensToFourDigits()
    {
        OpenDiary diary;
        diary.addReport({{"id", 1}, {"number", "998"}, {"inspection_date", "2016-04-01"}});
        diary.addReport({{"id", 2}, {"number", "999 (Entwurf)"}, {"inspection_date", "2016-04-02"}});
        const QString path = diary.dir() + "/" + FileName;
        {
            ExchangeFile file(path, "Baustelle.qk2", Creation);
            file.addReport(10, "1000", QDate(2016, 5, 2), QTime(9, 0), "AB", stamp(1));
        }
        ovxtest::RecordedBoxes recorded;
        QCOMPARE(importOnce(diary, path).statuses, Statuses{Imported});
        QCOMPARE(diary.column("SELECT number FROM entry ORDER BY id"), QStringList({"0998", "0999 (Entwurf)", "1000"}));
        QVERIFY(recorded.texts().first().contains("4-stellige Berichtsnummern"));
    }

    // The numbers are widened before the report that needs them, as the report editor widens
    // them, and stay widened when that report then fails.
    void wideningStaysWhenTheReportFails()
    {
        OpenDiary diary;
        diary.addReport({{"id", 1}, {"number", "998"}, {"inspection_date", "2016-04-01"}});
        diary.addReport({{"id", 2}, {"number", "999"}, {"inspection_date", "2016-04-02"}});
        // The trigger makes the database refuse the report's task after the numbers were widened.
        // RAISE(ABORT) undoes just the refused statement and leaves the transaction open, so
        // taking the report back is up to the import.
        QVERIFY(QSqlQuery(diary.db()).exec("CREATE TRIGGER refuse BEFORE INSERT ON entry_task BEGIN "
                                           "SELECT RAISE(ABORT, 'refused'); END"));
        const QString path = diary.dir() + "/" + FileName;
        {
            ExchangeFile file(path, "Baustelle.qk2", Creation);
            file.addReport(10, "1000", QDate(2016, 5, 2), QTime(9, 0), "AB", stamp(1));
            file.insert("entry_task", {{"id", 1}, {"entry_id", 10}, {"type", 1}, {"description", "Weisung"}, {"pos", 1}});
        }
        KAVAllEntryTableModel *reports = diary.doc->models().modelEntryAll();
        // The list has been read with three digits before the import. The later check for 0998
        // thus proves that the list was brought up to date, and not merely read for the first
        // time.
        QCOMPARE(reports->valueById(1, "number", Qt::EditRole).toString(), QString("998"));
        ovxtest::RecordedBoxes recorded;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("report 1000.*refused"));
        QCOMPARE(importOnce(diary, path).statuses, Statuses{DatabaseError});
        QCOMPARE(diary.column("SELECT number FROM entry ORDER BY id"), QStringList({"0998", "0999"}));
        // Widening is announced once, and the failed report brings no box of its own in
        // importOneFile; its failure is in the results and in the log.
        QCOMPARE(recorded.texts().size(), 1);
        QVERIFY(recorded.texts().first().contains("4-stellige Berichtsnummern"));
        // The report list shows the numbers as they stay.
        QCOMPARE(reports->valueById(1, "number", Qt::EditRole).toString(), QString("0998"));
        const QStringList shown = shownReports(reports);
        QVERIFY(reports->select());
        QCOMPARE(shown, shownReports(reports));
    }

    // A write refused where no savepoint of a report can take it back keeps nothing of the run:
    // the file's reports written before it go with it, each told why, and the diary is as it was.
    // A widening refused half-way cannot stay; the id counters are written once when the run ends.
    void refusedOutsideAReportKeepsNothing_data()
    {
        QTest::addColumn<QStringList>("diaryNumbers");
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<QStringList>("fileNumbers");
        QTest::addColumn<QString>("warning");
        // Report 999 still fits three digits and is written. 1000 needs four, and the trigger
        // refuses the change of the second diary report's number. Neither the widening nor the
        // report 999 may stay, and both reports get the same status and reason.
        QTest::newRow("widening refused half-way")
            << QStringList({"997", "998"})
            << "CREATE TRIGGER refuse BEFORE UPDATE OF number ON entry WHEN OLD.id = 2 BEGIN SELECT RAISE(ABORT, "
               "'refused'); END"
            << QStringList({"999", "1000"}) << "report 1000.*refused";
        // Here both reports were written without trouble, and the refusal comes when the counters
        // are stored at the end. The expected warning has no number behind "report", since no
        // single report caused it.
        QTest::newRow("counters refused at the end")
            << QStringList({"001"})
            << "CREATE TRIGGER refuse BEFORE UPDATE ON id_generator BEGIN SELECT RAISE(ABORT, 'refused'); END"
            << QStringList({"002", "003"}) << "Exchange import, report : .*refused";
    }
    void refusedOutsideAReportKeepsNothing()
    {
        QFETCH(QStringList, diaryNumbers);
        QFETCH(QString, trigger);
        QFETCH(QStringList, fileNumbers);
        QFETCH(QString, warning);
        OpenDiary diary;
        for (int i = 0; i < diaryNumbers.size(); ++i)
            diary.addReport({{"id", i + 1}, {"number", diaryNumbers.at(i)}, {"inspection_date", QDate(2016, 4, 1 + i).toString(Qt::ISODate)}});
        // Created before the dump is taken, so both dumps are made of the same database, trigger
        // included.
        QVERIFY(QSqlQuery(diary.db()).exec(trigger));
        const QString path = diary.dir() + "/" + FileName;
        {
            ExchangeFile file(path, "Baustelle.qk2", Creation);
            for (int i = 0; i < fileNumbers.size(); ++i)
                file.addReport(10 + i, fileNumbers.at(i), QDate(2016, 5, 2 + i), QTime(9, 0), "AB", stamp(1 + i));
        }
        const QString before = diary.dump();
        ovxtest::RecordedBoxes recorded;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        const ImportRun run = importOnce(diary, path);
        QCOMPARE(run.statuses, Statuses({DatabaseError, DatabaseError}));
        // The reason is given in the user's words and is the same for each report of the file; the
        // word from the trigger appears in the log alone.
        const QString why = "Der Bericht enthält einen Wert, den das Ostrand nicht annehmen kann (eine fehlende oder "
                            "ungültige Angabe).";
        QCOMPARE(run.reasons, QStringList({why, why}));
        QCOMPARE(diary.dump(), before);
        QCOMPARE(diary.column("SELECT number FROM entry ORDER BY id"), diaryNumbers);
    }

    // The diary already has 99999 as its highest number. The first file report matches the diary's
    // author and stamp and replaces it, which needs no new number. The second would be a new
    // report and is refused with a single box, so the limit applies only where a report is added.
    void limitRefusesOnlyNewReports()
    {
        OpenDiary diary;
        diary.addReport(diaryReport(1, "99999 (Entwurf)", "AB", stamp(1)));
        const QString path = diary.dir() + "/" + FileName;
        {
            ExchangeFile file(path, "Baustelle.qk2", Creation);
            file.addReport(10, "001", QDate(2016, 3, 2), QTime(9, 0), "AB", stamp(1));
            file.addReport(11, "002", QDate(2016, 3, 3), QTime(9, 0), "AB", stamp(2));
        }
        ovxtest::RecordedBoxes recorded;
        const ImportRun run = importOnce(diary, path);
        QCOMPARE(run.statuses, Statuses({Imported, DatabaseError}));
        // The blank at the end belongs to the title and is part of the comparison.
        QCOMPARE(recorded.titles(), QStringList{"Bauberichtnummer ungültig "});
        QCOMPARE(diary.column("SELECT number FROM entry"), QStringList{"99999 (Entwurf)"});
    }

    // Documents of a diary are listed in a database of their own, tied to a row by table name and
    // record id. Replacing a report gives its rows new ids, so the entries have to follow by
    // document name: plan.pdf is in the file again and must move to the new row, alt.pdf is not
    // and keeps its old record.
    void documentsRelinked()
    {
        OpenDiary diary(1000);
        diary.addReport(diaryReport(40, "003 (Entwurf)", "AB", stamp(1)));
        diary.fixture.insert("entry_constructionmaterial", {{"id", 60}, {"entry_id", 40}, {"document", "plan.pdf"}, {"pos", 1}});
        diary.fixture.insert("entry_scheduleddelivery", {{"id", 61}, {"entry_id", 40}, {"document", "alt.pdf"}, {"pos", 1}});
        const QString documents = KavDocuments::documentsPath(diary.path);
        QCOMPARE(int(KavDocuments::create(documents, ovxtest::installedPort())), int(KavDocuments::Created));
        {
            // The handle lives in a block of its own: Qt wants every copy of a connection gone
            // before removeDatabase, and warns that the connection is still in use otherwise.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "docs-fixture");
            db.setDatabaseName(documents);
            QVERIFY(db.open());
            ovxtest::insertRow(db, "documents", {{"id", 1}, {"entry_id", 40}, {"tablename", "entry_constructionmaterial"},
                                                 {"documentname", "plan.pdf"}, {"record_id", 60}, {"status", 0}});
            ovxtest::insertRow(db, "documents", {{"id", 2}, {"entry_id", 40}, {"tablename", "entry_scheduleddelivery"},
                                                 {"documentname", "alt.pdf"}, {"record_id", 61}, {"status", 0}});
            db.close();
        }
        QSqlDatabase::removeDatabase("docs-fixture");
        const QString path = diary.dir() + "/" + FileName;
        {
            ExchangeFile file(path, "Baustelle.qk2", Creation);
            file.addReport(5, "007", QDate(2016, 5, 3), QTime(8, 0), "AB", stamp(1));
            file.insert("entry_constructionmaterial", {{"id", 1}, {"entry_id", 5}, {"document", "plan.pdf"}, {"pos", 1}});
            // The file names weg.pdf, which has no entry in the documents database, so there is
            // nothing the new row could refer to and its document field ends up empty.
            file.insert("entry_scheduleddelivery", {{"id", 2}, {"entry_id", 5}, {"document", "weg.pdf"}, {"pos", 1}});
        }
        ovxtest::RecordedBoxes recorded;
        QCOMPARE(importOnce(diary, path).statuses, Statuses{Imported});
        const QString material = diary.scalar("SELECT id FROM entry_constructionmaterial").toString();
        // The replaced row has an id above the 1000 the diary was opened with, so it is a new row
        // and not the old 60.
        QVERIFY(material.toInt() > 1000);
        // The entry of plan.pdf points to the new record, still belongs to report 40, keeps status
        // 0 and remembers 60 as its earlier record. The entry of alt.pdf stays at record 61, and
        // its status goes from 0 to 2.
        QCOMPARE(ovxtest::queryColumn(documents, "SELECT record_id || ':' || entry_id || ':' || status || ':' || "
                                                 "orig_record_id FROM documents ORDER BY id"),
                 QStringList({material + ":40:0:60", "61:40:2:61"}));
        // A name no documents row holds is taken from the row.
        QCOMPARE(diary.column("SELECT document FROM entry_scheduleddelivery"), QStringList{""});
        QCOMPARE(diary.column("SELECT document FROM entry_constructionmaterial"), QStringList{"plan.pdf"});
    }
};

// Checks the import of the project row and the company list. The file's companies replace the
// diary's with their ids, except that a company still named by a report stays. Each test fills its
// file with a project row, and several compare a dump from before to show that a refused import
// changes nothing.
class TestMasterDataImport : public QObject
{
    Q_OBJECT
private:
    // Fills the file through the callback while it is open. The ExchangeFile is local, so it is
    // destroyed on return, and the caller gets the path of a file that nothing in the test holds
    // open any more.
    static QString fileWith(OpenDiary &diary, const std::function<void(ExchangeFile &)> &fill)
    {
        const QString path = diary.dir() + "/" + FileName;
        ExchangeFile file(path, "Baustelle.qk2", Creation);
        fill(file);
        return path;
    }

private slots:
    void init() { ovxtest::clearSettings(); }

    void companiesWithTheirIds()
    {
        OpenDiary diary(10);
        diary.fixture.insert("company", {{"id", 2}, {"category", 1}, {"company", "Alt"}});
        // The company was put into the database behind the open diary, so the diary has to read it
        // before the import works with its list.
        diary.reload();
        const QString path = fileWith(diary, [](ExchangeFile &file) {
            file.addProject(1, "Neubau", {{"headline_center", "Mitte"}});
            // Blanks around company and last name must be trimmed on import: " Maier " and "
            // Kurz" are stored as Maier and Kurz.
            file.addCompany(4, 1, " Maier ", {{"lastname", "  Kurz"}});
            file.addCompany(9, -1, "Archiv P");
            file.addCompany(12, 2, "Bau GmbH");
            file.addCompany(20, -2, "Archiv F");
            // Category 3 is none of 1, -1, 2 and -2, so this company is not taken over. Its id
            // still counts: the company counter has to reach 31 and not stop at 20, the highest id
            // stored.
            file.addCompany(31, 3, "Fremd");
        });
        ovxtest::RecordedBoxes recorded;
        const ImportRun run = importOnce(diary, path);
        QCOMPARE(run.outcome, KAVReportSynchronisation::ImportOutcome::Ok);
        QVERIFY(run.masterData);
        QCOMPARE(diary.column("SELECT id || ':' || category || ':' || company || ':' || lastname FROM company ORDER BY id"),
                 QStringList({"4:1:Maier:Kurz", "9:-1:Archiv P:", "12:2:Bau GmbH:", "20:-2:Archiv F:"}));
        QCOMPARE(diary.scalar("SELECT id_counter FROM id_generator WHERE id_table = 'company'").toInt(), 31);
        QCOMPARE(diary.scalar("SELECT name FROM kav").toString(), QString("Neubau"));
        QCOMPARE(diary.scalar("SELECT headline_center FROM kav").toString(), QString("Mitte"));
        // The file's time is remembered as the version of the master data;
        // olderMasterDataKeepsReports depends on this value being compared later.
        QCOMPARE(diary.doc->meta().masterDataImportVersion(), Creation);
        // The list of category 1 also shows the archived category -1, so it has the two rows with
        // ids 4 and 9.
        QCOMPARE(diary.doc->models().modelCompany1()->rowCount(), 2);
    }

    // A list of 3,000 companies replaced by a file's 4,000 (most ids shared, the texts changed,
    // archived copies and a foreign category among them): the diary, read by a connection of its
    // own once closed, holds the file's companies of both lists with their ids, trimmed, and the
    // two that the report still names and the file lacks.
    void aWholeListAtRealSize()
    {
        OpenDiary diary(100);
        // Companies 1 to 3000, created by one recursive query instead of single inserts. Every
        // tenth gets category -2, of the others every third gets 1 and the rest 2. All texts start
        // with "Alt", so a row left over from the old list is easy to see.
        QVERIFY(diary.fixture.exec(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) INSERT INTO company (id, "
            "category, type, firstname, lastname, company, street, plz, city, telephone, telefax, mobile, email, pos) "
            "SELECT i, CASE WHEN i % 10 = 0 THEN -2 WHEN i % 3 = 0 THEN 1 ELSE 2 END, 'Alt', '', 'Alt ' || i, "
            "'Alt GmbH', '', '', '', '', '', '', '', i FROM n"));
        diary.addReport(diaryReport(40, "001", "AB", stamp(1)));
        // The report names three companies. The file holds the ids 11 to 4010, so 5 and 7 are not
        // in it and must stay as they are, while 3000 is in both and has to take the file's values
        // although it is named.
        for (const int named : {5, 7, 3000})
            QVERIFY(diary.fixture.insert("entry_workforce", {{"id", named}, {"entry_id", 40}, {"company_id", named}, {"pos", 1}}) > 0);
        const QString path = fileWith(diary, [](ExchangeFile &file) {
            file.addProject(1, "Neubau");
            // 4000 companies, ids 11 to 4010, with blanks around first name details to trim and
            // positions that run against the ids. Multiples of 997 get the foreign category 3
            // first, before the other rules apply: 997, 1994, 2991 and 3988.
            QVERIFY(file.exec(
                "WITH RECURSIVE n(i) AS (SELECT 11 UNION ALL SELECT i + 1 FROM n WHERE i < 4010) INSERT INTO company (id, "
                "category, type, firstname, lastname, company, street, plz, city, telephone, telefax, mobile, email, "
                "pos) SELECT i, CASE WHEN i % 997 = 0 THEN 3 WHEN i % 10 = 0 THEN -2 WHEN i % 3 = 0 THEN -1 WHEN i % 2 "
                "= 0 THEN 1 ELSE 2 END, 'Gewerk ' || (i % 40), ' Jürgen', 'Müller ' || i || ' ', ' Bau ' || i || ' "
                "GmbH ', 'Weg ' || (i % 300), 10000 + i, 'Köln', '0221 ' || i, '', '0171 ' || i, 'm' || i || "
                "'@bau.example', 4011 - i FROM n"));
        });
        // All compared columns joined to one text per company, used for the file and for the diary
        // alike. Joining with || gives NULL as soon as one column is NULL, so a value lost as NULL
        // would not go unnoticed.
        const QString row = "id || '|' || category || '|' || pos || '|' || type || '|' || firstname || '|' || lastname || "
                            "'|' || company || '|' || street || '|' || plz || '|' || city || '|' || telephone || '|' || "
                            "telefax || '|' || mobile || '|' || email";
        // The expectation is read from the file itself, with the trimming of the three name
        // columns done by SQL. The replacement of "company ||" touches just the column in the
        // list, as the table name stands in the outer text.
        QStringList expected = ovxtest::queryColumn(
            path, QStringLiteral("SELECT %1 FROM company WHERE category IN (1, -1, 2, -2) ORDER BY id")
                      .arg(QString(row).replace("firstname", "trim(firstname)")
                               .replace("lastname", "trim(lastname)")
                               .replace("company ||", "trim(company) ||")));
        // 4000 companies less the four of the foreign category.
        QCOMPARE(expected.size(), 4000 - 4);
        // The companies the report names and the file lacks.
        for (const int kept : {7, 5})
            expected.prepend(QStringLiteral("%1|2|%1|Alt||Alt %1|Alt GmbH").arg(kept) + QString(7, QLatin1Char('|')));

        ovxtest::RecordedBoxes recorded;
        const ImportRun run = importOnce(diary, path);
        QCOMPARE(run.outcome, KAVReportSynchronisation::ImportOutcome::Ok);
        QVERIFY(run.masterData);
        QVERIFY(recorded.asked.isEmpty());
        // The two models together must show every stored company, the archived ones included,
        // before the diary is closed and read from outside.
        QCOMPARE(diary.doc->models().modelCompany1()->rowCount() + diary.doc->models().modelCompany2()->rowCount(),
                 expected.size());
        diary.fixture.close();
        const QStringList stored =
            ovxtest::queryColumn(diary.fixture.path(), QStringLiteral("SELECT %1 FROM company ORDER BY id").arg(row));
        QCOMPARE(stored.size(), expected.size());
        // Compared one by one so that a failure shows the two differing companies instead of two
        // lists of almost 4000 rows.
        for (int i = 0; i < stored.size(); ++i)
            QCOMPARE(stored.at(i), expected.at(i));
        QCOMPARE(ovxtest::queryColumn(diary.fixture.path(), "SELECT id_counter FROM id_generator WHERE id_table = 'company'"),
                 QStringList{"4010"});
        QCOMPARE(ovxtest::queryColumn(diary.fixture.path(), "SELECT name FROM kav"), QStringList{"Neubau"});
    }

    // The file's highest company id is 4, far below the 500 the diary starts with. Taking over the
    // file's value would later hand out ids that were used before, so the counter may rise but not
    // fall.
    void counterNeverGoesBack()
    {
        OpenDiary diary(500);
        const QString path = fileWith(diary, [](ExchangeFile &file) {
            file.addProject(1, "Neubau");
            file.addCompany(4, 1, "Maier");
        });
        ovxtest::RecordedBoxes recorded;
        importOnce(diary, path);
        QVERIFY(diary.scalar("SELECT id_counter FROM id_generator WHERE id_table = 'company'").toInt() >= 500);
    }

    // The file holds neither of the diary's two companies. Genannt is named by a workforce row of
    // report 40 and has to stay, or that row would point to nothing; Ungenannt is not named and
    // goes.
    void referencedCompanyStays()
    {
        OpenDiary diary(100);
        diary.fixture.insert("company", {{"id", 2}, {"category", 2}, {"company", "Genannt"}});
        diary.fixture.insert("company", {{"id", 3}, {"category", 2}, {"company", "Ungenannt"}});
        diary.addReport(diaryReport(40, "001", "AB", stamp(1)));
        diary.fixture.insert("entry_workforce", {{"id", 1}, {"entry_id", 40}, {"company_id", 2}, {"pos", 1}});
        const QString path = fileWith(diary, [](ExchangeFile &file) {
            file.addProject(1, "Neubau");
            file.addCompany(12, 2, "Bau GmbH");
        });
        ovxtest::RecordedBoxes recorded;
        importOnce(diary, path);
        QCOMPARE(diary.column("SELECT id || ':' || company FROM company ORDER BY id"),
                 QStringList({"2:Genannt", "12:Bau GmbH"}));
    }

    // The diary has two archived companies, with negative categories, and the file brings just one
    // of them. That means the mobile side has not had the current master data yet, so the whole
    // file is refused: the project row, the companies and also its report 007, for which there is
    // not even a result.
    void refusedAfterClosedReports()
    {
        OpenDiary diary;
        diary.fixture.insert("company", {{"id", 2}, {"category", -1}, {"company", "A"}});
        diary.fixture.insert("company", {{"id", 3}, {"category", -2}, {"company", "B"}});
        diary.reload();
        const QString path = fileWith(diary, [](ExchangeFile &file) {
            file.addProject(1, "Neubau");
            file.addCompany(2, -1, "A");
            file.addReport(5, "007", QDate(2016, 5, 3), QTime(8, 0), "AB", stamp(1));
        });
        const QString before = diary.dump();
        ovxtest::RecordedBoxes recorded;
        const ImportRun run = importOnce(diary, path);
        QCOMPARE(run.outcome, KAVReportSynchronisation::ImportOutcome::MasterDataFailed);
        QVERIFY(run.statuses.isEmpty());
        QCOMPARE(recorded.texts(), QStringList{"Der Import ist nicht möglich, da nach dem Abschließen von Berichten der "
                                            "Stammdatenexport an das mobile Gerät nicht durchgeführt wurde.\nBitte "
                                            "aktualisieren Sie zunächst die Stammdaten in der App und wiederholen Sie "
                                            "anschließend die Synchronisation."});
        QCOMPARE(diary.dump(), before);
    }

    // A file with a project row but no companies could wipe the whole list, so the user is asked
    // first. Answer 0 deletes the list, 1 keeps it. The import goes on in both cases: the outcome
    // is Ok and the project's name is taken over.
    void emptyCompanyList_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("companies");
        QTest::newRow("Abbrechen keeps them") << 1 << QStringList{"Alt"};
        QTest::newRow("Firmenliste löschen") << 0 << QStringList();
    }
    void emptyCompanyList()
    {
        QFETCH(int, answer);
        QFETCH(QStringList, companies);
        OpenDiary diary;
        diary.fixture.insert("company", {{"id", 2}, {"category", 1}, {"company", "Alt"}});
        diary.reload();
        const QString path = fileWith(diary, [](ExchangeFile &file) { file.addProject(1, "Neubau"); });
        ovxtest::RecordedBoxes recorded;
        recorded.answerCustom(answer);
        QCOMPARE(importOnce(diary, path).outcome, KAVReportSynchronisation::ImportOutcome::Ok);
        QCOMPARE(recorded.texts(), QStringList{"Die Firmenliste in der Importdatei ist leer.\nSoll die gesamte "
                                            "Firmenliste des Ostrands gelöscht werden?"});
        QCOMPARE(diary.column("SELECT company FROM company"), companies);
        QCOMPARE(diary.scalar("SELECT name FROM kav").toString(), QString("Neubau"));
    }

    // The diary's project row has id 1, and a row with id 2 is not accepted. Nothing of the file
    // may stay, not even its valid company, and the message names the file by its full path.
    void projectRowOfAnotherId()
    {
        OpenDiary diary;
        const QString path = fileWith(diary, [](ExchangeFile &file) {
            file.addProject(2, "Neubau");
            file.addCompany(4, 1, "Maier");
        });
        const QString before = diary.dump();
        ovxtest::RecordedBoxes recorded;
        QCOMPARE(importOnce(diary, path).outcome, KAVReportSynchronisation::ImportOutcome::MasterDataFailed);
        QCOMPARE(recorded.texts(), QStringList{QString("Fehlerhafte Projektdaten in der Austauschdatei \n%1.\nDie "
                                                    "Projektdaten konnten nicht importiert werden.")
                                                .arg(path)});
        QCOMPARE(diary.dump(), before);
    }

    void olderMasterDataKeepsReports()
    {
        OpenDiary diary;
        // One second later than the file, so the file's master data is older than what the diary
        // already has. It is left out with a box, the project keeps the name Haus, and the file's
        // report is imported all the same.
        diary.doc->meta().setMasterDataImportVersion(Creation.addSecs(1));
        const QString path = fileWith(diary, [](ExchangeFile &file) {
            file.addProject(1, "Neubau");
            file.addReport(5, "007", QDate(2016, 5, 3), QTime(8, 0), "AB", stamp(1));
        });
        ovxtest::RecordedBoxes recorded;
        const ImportRun run = importOnce(diary, path);
        QCOMPARE(run.statuses, Statuses{Imported});
        QCOMPARE(recorded.titles(), QStringList{"Stammdaten Synchronisation"});
        QCOMPARE(diary.scalar("SELECT name FROM kav").toString(), QString("Haus"));
    }
};

// Checks whole runs as the user starts them: all files of a folder or a single one, the box with
// the result, the offer to save and to delete the file, and cancelling. The engine deletes a file
// of a folder run only through removeImportedFiles, which the caller uses after the diary was
// saved; importedFiles lists the files ready for it.
class TestImportRuns : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        ovxtest::clearSettings();
    }

    // The first file belongs to another diary, Anders.qk2, and fails as a whole; the second is
    // still imported. Its report 012a is one day later than the diary's highest, 014, but has a
    // lower number, so the user is asked and it becomes 015.
    void allFilesOfAFolder()
    {
        OpenDiary diary;
        const QString folder = ovxtest::freshDir();
        {
            ExchangeFile broken(folder + "/Baustelle.2016-05-01T08-00-00.qkz", "Anders.qk2", Creation);
            broken.addReport(1, "001", QDate(2016, 5, 1), QTime(8, 0), "AB", stamp(1));
            ExchangeFile good(folder + "/Baustelle.2016-05-02T08-00-00.qkz", "Baustelle.qk2", Creation);
            good.addReport(2, "012a", QDate(2016, 5, 2), QTime(8, 0), "AB", stamp(2));
        }
        diary.addReport({{"id", 3}, {"number", "014"}, {"inspection_date", "2016-05-01"}});
        const QStringList names = KAVReportSynchronisation::pendingExchangeFiles(diary.path, folder);
        QCOMPARE(names.size(), 2);
        ovxtest::RecordedBoxes recorded;
        // The first answer is for the box about the refused file and the second for the question
        // of the number. The third box is the result.
        recorded.answer(ovx::BoxButton::Ok);
        recorded.answerCustom(0);
        KAVReportSynchronisation engine(diary.doc);
        bool masterData = false;
        engine.importAllExchangeFiles(folder, names, masterData);
        QCOMPARE(recorded.asked.size(), 3);
        QCOMPARE(recorded.asked.last().title, QString("Ergebnis der Synchronisation"));
        QCOMPARE(recorded.texts().last(),
                 QString("Aufgrund eines Import-Fehlers konnten nicht alle Austauschdateien importiert werden.\n\n"
                         "Folgende Austauschdateien wurden importiert:\n\nBaustelle.2016-05-02T08-00-00.qkz\n\n"
                         "\nFolgende Austauschdateien wurden nicht oder nur teilweise importiert:\n\n"
                         "Baustelle.2016-05-01T08-00-00.qkz\n\n\nFolgende Bauberichte wurden erfolgreich importiert:"
                         "\n\nBericht 012a-AB als Bericht 015-AB \n\n"));
        // Nothing is deleted before the diary was saved; the caller deletes the imported file.
        QCOMPARE(ovxtest::filesIn(folder).size(), 2);
        // Only the second file is listed as imported, with its full path in the platform's own
        // notation.
        QCOMPARE(engine.importedFiles(), QStringList{QDir::toNativeSeparators(folder + "/" + names.last())});
        QVERIFY(diary.doc->changes().isChanged());
        KAVReportSynchronisation::removeImportedFiles(engine.importedFiles(), engine.userPort());
        QCOMPARE(ovxtest::filesIn(folder), QStringList{names.first()});
    }

    // The first name in the list has no file behind it. Such a failure ends the run: the second
    // file is valid but is not imported either, and the result names both as not imported. No
    // report may have reached the diary.
    void firstFileCannotBeOpened()
    {
        OpenDiary diary;
        const QString folder = ovxtest::freshDir();
        {
            ExchangeFile good(folder + "/Baustelle.2016-05-02T08-00-00.qkz", "Baustelle.qk2", Creation);
            good.addReport(2, "001", QDate(2016, 5, 2), QTime(8, 0), "AB", stamp(2));
        }
        const QStringList names{"Baustelle.2016-05-01T08-00-00.qkz", "Baustelle.2016-05-02T08-00-00.qkz"};
        ovxtest::RecordedBoxes recorded;
        KAVReportSynchronisation engine(diary.doc);
        bool masterData = false;
        engine.importAllExchangeFiles(folder, names, masterData);
        QCOMPARE(recorded.titles(), QStringList({"Datenbankfehler", "Synchronisationsfehler", "Ergebnis der Synchronisation"}));
        QVERIFY(recorded.texts().at(1).startsWith("Aufgrund von Fehlern beim Import der Austauschdatei \n"));
        QVERIFY(recorded.texts().last().contains("nicht oder nur teilweise importiert:\n\n" + names.join("\n")));
        QCOMPARE(diary.count("entry"), 0);
        QVERIFY(engine.importedFiles().isEmpty());
    }

    // Without reports there is nothing to show in a result, so the run ends without any box. The
    // master-data flag tells the caller what happened, and the file still counts as imported.
    void masterDataOnlyShowsNoReport()
    {
        OpenDiary diary;
        const QString folder = ovxtest::freshDir();
        {
            ExchangeFile file(folder + "/" + FileName, "Baustelle.qk2", Creation);
            file.addProject(1, "Neubau");
            file.addCompany(4, 1, "Maier");
        }
        ovxtest::RecordedBoxes recorded;
        KAVReportSynchronisation engine(diary.doc);
        bool masterData = false;
        engine.importAllExchangeFiles(folder, {FileName}, masterData);
        QCOMPARE(recorded.texts(), QStringList());
        QVERIFY(masterData);
        QCOMPARE(engine.importedFiles().size(), 1);
    }

    // One failed report is enough to keep the file out of importedFiles, and so from being
    // deleted, as it still holds something the diary lacks. The report that did come in stays in
    // the diary.
    void fileWithFailedReportIsKept()
    {
        OpenDiary diary;
        const QString folder = ovxtest::freshDir();
        {
            ExchangeFile file(folder + "/" + FileName, "Baustelle.qk2", Creation);
            file.addReport(1, "001", QDate(2016, 5, 2), QTime(8, 0), "AB", stamp(1));
            file.addReport(2, "002", QDate(2016, 5, 3), QTime(8, 0), "AB", stamp(2));
            file.insert("entry_task", {{"id", 1}, {"entry_id", 2}, {"type", 9}, {"pos", 1}});
        }
        ovxtest::RecordedBoxes recorded;
        KAVReportSynchronisation engine(diary.doc);
        bool masterData = false;
        engine.importAllExchangeFiles(folder, {FileName}, masterData);
        QVERIFY(engine.importedFiles().isEmpty());
        QVERIFY(recorded.texts().last().contains("nicht oder nur teilweise importiert:\n\n" + FileName));
        QVERIFY2(recorded.texts().last().contains("aufgrund von Datenbankfehlern nicht importiert:\n\nBericht 002-AB: Der "
                                               "Bericht enthält einen Eintrag unbekannter Art (9) in der Tabelle "
                                               "entry_task.\n"),
                 qPrintable(recorded.texts().last()));
        QCOMPARE(diary.column("SELECT number FROM entry"), QStringList{"001"});
    }

    // A report the diary refuses says why in the result list in the user's words; the
    // database's own message goes to the log only.
    void failedReportSaysWhy()
    {
        OpenDiary diary;
        // The text in RAISE becomes the message of the database error. It stands for any technical
        // message: the test expects it in the log and makes sure that the user's box does not
        // contain it.
        QVERIFY(QSqlQuery(diary.db()).exec("CREATE TRIGGER refuse BEFORE INSERT ON entry_task BEGIN "
                                           "SELECT RAISE(ABORT, 'database or disk is full'); END"));
        const QString folder = ovxtest::freshDir();
        {
            ExchangeFile file(folder + "/" + FileName, "Baustelle.qk2", Creation);
            file.addReport(1, "001", QDate(2016, 5, 2), QTime(8, 0), "AB", stamp(1));
            file.addReport(2, "002", QDate(2016, 5, 3), QTime(8, 0), "AB", stamp(2));
            file.insert("entry_task", {{"id", 1}, {"entry_id", 2}, {"type", 1}, {"description", "Weisung"}, {"pos", 1}});
        }
        ovxtest::RecordedBoxes recorded;
        KAVReportSynchronisation engine(diary.doc);
        bool masterData = false;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("report 002.*database or disk is full"));
        engine.importAllExchangeFiles(folder, {FileName}, masterData);
        QVERIFY2(recorded.texts().last().contains("aufgrund von Datenbankfehlern nicht importiert:\n\nBericht 002-AB: "
                                               "Der Bericht enthält einen Wert, den das Ostrand nicht annehmen kann "
                                               "(eine fehlende oder ungültige Angabe).\n"),
                 qPrintable(recorded.texts().last()));
        QVERIFY(!recorded.texts().last().contains("database or disk is full"));
        QCOMPARE(diary.column("SELECT number FROM entry"), QStringList{"001"});
    }

    void oneFile_data()
    {
        QTest::addColumn<int>("button");      // 0 Jetzt speichern, 1 Später speichern
        QTest::addColumn<bool>("tick");       // the deletion check box
        QTest::addColumn<ovx::SaveResult>("saveResult");  // what the window's save answers
        QTest::addColumn<bool>("deletedNow");
        QTest::addColumn<bool>("deletedLater");
        QTest::addColumn<bool>("modified");
        // Saved at once and ticked: the file is deleted right away, nothing is left to delete
        // later, and the diary is no longer modified.
        QTest::newRow("save now, delete") << 0 << true << ovx::SaveResult::Saved << true << false << false;
        // The save fails, so the reports exist only in the open diary. The file has to stay and is
        // listed for deletion after the next successful save.
        QTest::newRow("save now fails, kept for the next save") << 0 << true << ovx::SaveResult::Failed << false << true << true;
        QTest::newRow("save later, delete after it") << 1 << true << ovx::SaveResult::Saved << false << true << true;
        // Without the tick the file is neither deleted nor listed for later, whatever happens to
        // the diary.
        QTest::newRow("unticked keeps the file") << 1 << false << ovx::SaveResult::Saved << false << false << true;
    }
    void oneFile()
    {
        QFETCH(int, button);
        QFETCH(bool, tick);
        QFETCH(ovx::SaveResult, saveResult);
        QFETCH(bool, deletedNow);
        QFETCH(bool, deletedLater);
        QFETCH(bool, modified);
        OpenDiary diary;
        // The box offers to delete the file only outside the temporary folder, so the usual test
        // folder would not do.
        const QString path = folderOutsideTemp() + "/" + FileName;
        {
            ExchangeFile file(path, "Baustelle.qk2", Creation);
            file.addReport(1, "001", QDate(2016, 5, 2), QTime(8, 0), "AB", stamp(1));
        }
        RecordingHost host;
        host.saveResult = saveResult;
        // Lets the recorded save clear the diary's changes as a real one would; the last check of
        // the test depends on it.
        host.document = diary.doc;
        ovxtest::RecordedBoxes recorded;
        recorded.answerCustom(button, tick);
        KAVReportSynchronisation engine(diary.doc);
        engine.setHost(&host);
        bool masterData = false;
        QCOMPARE(engine.importExchangeFile(path, masterData), KAVReportSynchronisation::FileImportResult::Imported);
        const ovx::Message box = recorded.asked.last();
        QCOMPARE(box.title, QString("Ergebnis der Synchronisation"));
        QCOMPARE(box.customButtons, QStringList({"Jetzt speichern", "Später speichern"}));
        QCOMPARE(box.checkBoxText, QString("Importierte Austauschdatei %1 löschen").arg(FileName));
        // The deletion is ticked when the box appears, so the user has to act to keep the file.
        QVERIFY(box.checkBoxChecked);
        QVERIFY(box.text.endsWith("\nNach dem Import von Berichten sollte das Ostrand gespeichert werden.\n"));
        // With "save now" the entry view is refreshed before the save, which is a plain one (0)
        // that is forced (1). With "save later" the host is not called at all.
        QCOMPARE(host.calls, button == 0 ? QStringList({"refresh", "save:0:1"}) : QStringList());
        QCOMPARE(QFile::exists(path), !deletedNow);
        QCOMPARE(engine.importedFiles(), deletedLater ? QStringList{path} : QStringList());
        QCOMPARE(diary.doc->changes().isChanged(), modified);
    }

    // A file in the temporary folder or a folder inside it (an attachment opened from mail) is
    // never offered for deletion; one in a folder of the user named "tmp" is.
    void deletionOfferedOutsideTheTemporaryFolder_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("offered");
        QTest::newRow("temporary folder") << QDir::tempPath() << false;
        // A new name for each run, so a folder left over from an earlier run cannot get in the
        // way.
        QTest::newRow("folder inside it") << QDir::tempPath() + "/anhang-" + QUuid::createUuid().toString(QUuid::Id128) << false;
        QTest::newRow("user folder tmp") << folderOutsideTemp() + "/tmp" << true;
        // The temporary path occurs in the middle of this path but not at its start. A check that
        // merely searches for the text would take the folder for a temporary one.
        QTest::newRow("user folder beneath one named as the temporary folder")
            << folderOutsideTemp() + QDir::tempPath() + "/baustelle" << true;
    }
    void deletionOfferedOutsideTheTemporaryFolder()
    {
        QFETCH(QString, folder);
        QFETCH(bool, offered);
        QVERIFY(QDir().mkpath(folder));
        OpenDiary diary;
        const QString path = folder + "/" + FileName;
        {
            ExchangeFile file(path, "Baustelle.qk2", Creation);
            file.addReport(1, "001", QDate(2016, 5, 2), QTime(8, 0), "AB", stamp(1));
        }
        ovxtest::RecordedBoxes recorded;
        // Save later and leave the box unticked, so the file stays in every row of the table and
        // the test removes it by itself.
        recorded.answerCustom(1, false);
        KAVReportSynchronisation engine(diary.doc);
        bool masterData = false;
        engine.importExchangeFile(path, masterData);
        QCOMPARE(recorded.asked.last().checkBoxText.isEmpty(), !offered);
        QVERIFY(QFile::exists(path));
        QFile::remove(path);
        // The temporary folder itself must stay. For the others rmdir removes just the last
        // folder, and only if it is empty.
        if (folder != QDir::tempPath())
            QDir().rmdir(folder);
    }

    void cancelKeepsDiaryAsBeforeTheReport()
    {
        OpenDiary diary(1000);
        const QString path = diary.dir() + "/" + FileName;
        {
            ExchangeFile file(path, "Baustelle.qk2", Creation);
            for (int i = 1; i <= 3; ++i) {
                file.addReport(i, QString("00%1").arg(i), QDate(2016, 5, i), QTime(8, 0), "AB", stamp(i));
                file.addPhoto(10 + i, i, 1, int(file.addImage()), 1);
            }
        }
        ovxtest::RecordedBoxes recorded;
        KAVReportSynchronisation engine(diary.doc);
        // The id counters and the project row's count of reports are written when the run ends.
        const QStringList counters{"id_generator", "kav"};
        QString afterFirst;
        // The connected function runs inside the engine's own call, as sender and receiver share a
        // thread. The text for report 2 therefore comes at a known point: report 1 is done and
        // report 2 not yet written.
        connect(&engine, &KAVReportSynchronisation::progressTextChanged, this, [&](const QString &text) {
            if (text == "Baubericht 2 von 3 wird importiert ...") {
                // The state to which the cancelled import must return: the diary with report 1.
                // The two tables with counters are left out, since they are not written until the
                // run ends.
                afterFirst = diary.dump(counters);
                QProgressDialog *progress = nullptr;
                // The engine does not hand out its progress box, so the visible one is looked up
                // among the application's windows.
                for (QWidget *window : QApplication::topLevelWidgets()) {
                    if (auto *dialog = qobject_cast<QProgressDialog *>(window); dialog && dialog->isVisible())
                        progress = dialog;
                }
                // A failed QVERIFY leaves only this lambda. The import would then run to its end,
                // and the checks after it would fail as well.
                QVERIFY(progress);
                progress->cancel();
            }
        });
        bool masterData = false;
        QCOMPARE(engine.importExchangeFile(path, masterData), KAVReportSynchronisation::FileImportResult::Failed);
        QVERIFY(engine.wasCancelled());
        QCOMPARE(diary.dump(counters), afterFirst);
        QCOMPARE(diary.column("SELECT number FROM entry"), QStringList{"001"});
        // The counters stand at the first report's ids, none of the cancelled report's taken.
        QCOMPARE(diary.scalar("SELECT entrycounter FROM kav WHERE id = 1").toInt(),
                 diary.scalar("SELECT max(id) FROM entry").toInt());
        // Checked against the highest id really stored. A counter further on would mean that the
        // cancelled reports had used up ids.
        for (const QString table : {"entry", "entry_photo"})
            QCOMPARE(diary.scalar("SELECT id_counter FROM id_generator WHERE id_table = ?", {table}).toInt(),
                     diary.scalar("SELECT max(id) FROM " + table).toInt());
        QCOMPARE(diary.count("image"), 1);
        QVERIFY(recorded.texts().last().startsWith("Der Import wurde abgebrochen."));
        // The file holds reports the diary did not take, so its deletion is not offered.
        QVERIFY(recorded.asked.last().checkBoxText.isEmpty());
        QVERIFY(QFile::exists(path));
    }

    // A click on Cancel of a large file's progress box reaches the engine through the event loop
    // while it runs: the run stops long before its end and keeps the reports before the cancel.
    void cancelClickAnsweredInALargeFile()
    {
        constexpr int Reports = 2000;
        OpenDiary diary(1000);
        const QString path = diary.dir() + "/" + FileName;
        {
            ExchangeFile file(path, "Baustelle.qk2", Creation);
            // Keeps the 2000 inserts in one transaction, so that building the file does not
            // dominate the time of the test.
            QVERIFY(file.db().transaction());
            for (int i = 1; i <= Reports; ++i)
                QVERIFY(file.addReport(i, QString::number(i), QDate(2010, 1, 1).addDays(i), QTime(8, 0), "AB",
                                       QDateTime(QDate(2016, 5, 1), QTime(0, 0)).addSecs(i))
                        >= 0);
            QVERIFY(file.db().commit());
        }
        ovxtest::RecordedBoxes recorded;
        KAVReportSynchronisation engine(diary.doc);
        bool clickQueued = false;
        connect(&engine, &KAVReportSynchronisation::progressTextChanged, this, [&](const QString &text) {
            // Acts once, at report 100 of 2000: late enough that reports are there to be kept and
            // early enough that most of the file is still to come.
            if (clickQueued || text != "Baubericht 100 von 2000 wird importiert ...")
                return;
            QAbstractButton *cancel = nullptr;
            for (QWidget *window : QApplication::topLevelWidgets()) {
                if (auto *dialog = qobject_cast<QProgressDialog *>(window); dialog && dialog->isVisible())
                    cancel = dialog->findChild<QAbstractButton *>();
            }
            QVERIFY(cancel);
            clickQueued = true;
            // The click comes only when the engine lets events run.
            QTimer::singleShot(0, cancel, [cancel]() { QTest::mouseClick(cancel, Qt::LeftButton); });
        });
        bool masterData = false;
        QCOMPARE(engine.importExchangeFile(path, masterData), KAVReportSynchronisation::FileImportResult::Failed);
        QVERIFY(clickQueued);
        QVERIFY(engine.wasCancelled());
        const int kept = diary.count("entry");
        // When the text for report 100 appears, 99 reports are in. The click is handled a little
        // later, so the exact number is open, but it has to stay below the full 2000.
        QVERIFY2(kept >= 99 && kept < Reports, qPrintable(QString::number(kept)));
        QVERIFY(recorded.texts().last().startsWith("Der Import wurde abgebrochen."));
    }
};

// The test classes carry Q_OBJECT and are defined in a source file, so the moc output has to be
// included here, after their definitions; without it their meta objects and slots would not be
// built.
OVX_TEST_CLASS(TestReportImport)
OVX_TEST_CLASS(TestRenumbering)
OVX_TEST_CLASS(TestMasterDataImport)
OVX_TEST_CLASS(TestImportRuns)
#include "tst_reportimport.moc"
