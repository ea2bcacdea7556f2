// The company merge of the update import and the order and identity rules of both merges.
#include "importfixture.h"
#include "kavallentrytablemodel.h"
#include "kavdocument.h"
#include "kavreportoperations.h"
#include "kavdocumentmodels.h"
#include "ovxtest.h"
#include "updatefixture.h"
#include "woxmergeentries.h"
#include "woxproject.h"
#include "woxsqltablemodel.h"

#include <algorithm>

using namespace woxtest;

// Lets QList<ReportMergeEntry> serve as a test data column: Qt registers the list type itself once
// its element type is declared, and the declaration has to stand outside any namespace.
Q_DECLARE_METATYPE(ReportMergeEntry)

namespace {
// The whole text of the result box when there is nothing more to tell; remarks about companies are
// appended to it.
const QString Updated = QStringLiteral("Die Daten wurden aktualisiert.");

// Expected question for a company of which only the type "Rohbau" and the company name are set.
// The other lines are expected blank, so a test that fills in more fields cannot use it.
QString deleteQuestion(const QString &company)
{
    return QStringLiteral("Die Firma\n\nGewerk: Rohbau\nVorname: \nNachname: \nFirma: %1\nStraße: \nPLZ: \nStadt: "
                          "\nTelefon: \nFax: \nMobil: \nE-Mail: \n\nwurde im Ostrand gelöscht.\nSoll diese Firma auch "
                          "im Fendrix gelöscht werden?\n")
        .arg(company);
}
} // namespace

// Checks the comparison, pairing and sorting functions on hand-made entries, without a diary or
// window. In a ReportMergeEntry the first member is 0 for the diary and 1 for the project,
// followed by id, author and creation time; the last is the index that reportOrder() reads back.
class TestMergeEntries : public QObject
{
    Q_OBJECT
private slots:
    // Two dated reports are the same when time and author agree, whatever their ids; two undated
    // ones when their ids agree, whatever their authors. A dated and an undated report are never
    // the same, even with equal id and author.
    void sameReport_data()
    {
        QTest::addColumn<QDateTime>("createdA");
        QTest::addColumn<QString>("userA");
        QTest::addColumn<int>("idA");
        QTest::addColumn<QDateTime>("createdB");
        QTest::addColumn<QString>("userB");
        QTest::addColumn<int>("idB");
        QTest::addColumn<bool>("same");
        const QDateTime t(QDate(2021, 5, 1), QTime(8, 30));
        QTest::newRow("same time and author, other id") << t << "ab" << 4 << t << "ab" << 9 << true;
        QTest::newRow("same time, other author") << t << "ab" << 4 << t << "cd" << 4 << false;
        QTest::newRow("other time") << t << "ab" << 4 << t.addSecs(1) << "ab" << 4 << false;
        QTest::newRow("undated, same id") << QDateTime() << "ab" << 4 << QDateTime() << "cd" << 4 << true;
        QTest::newRow("undated, other id") << QDateTime() << "ab" << 4 << QDateTime() << "ab" << 5 << false;
        QTest::newRow("one undated") << t << "ab" << 4 << QDateTime() << "ab" << 4 << false;
    }

    void sameReport()
    {
        QFETCH(QDateTime, createdA);
        QFETCH(QString, userA);
        QFETCH(int, idA);
        QFETCH(QDateTime, createdB);
        QFETCH(QString, userB);
        QFETCH(int, idB);
        QFETCH(bool, same);
        const ReportMergeEntry a{0, idA, userA, createdA, 0, QDateTime(), 0};
        const ReportMergeEntry b{1, idB, userB, createdB, 0, QDateTime(), 0};
        // The leading :: is needed because the test slot of the same name hides the free function.
        // Both directions are compared, since the answer must not depend on which side comes
        // first.
        QCOMPARE(::sameReport(a, b), same);
        QCOMPARE(::sameReport(b, a), same);
    }

    // Pairing of diary reports (D) with imported reports (P) in the sorted list: the same
    // creation time and author first; then the same creation time and diary id, so that a report
    // whose author was changed stays the same report. Result per entry: the partner's index, -1
    // none, -2 a further import of a report that is paired already (left alone).
    void pairReports_data()
    {
        QTest::addColumn<QList<ReportMergeEntry>>("entries");
        QTest::addColumn<QVector<int>>("partners");
        const QDateTime t(QDate(2021, 5, 1), QTime(8, 30));
        QTest::newRow("same author")
            << QList<ReportMergeEntry>{{0, 4, "ab", t, 0, {}, 0}, {1, 4, "ab", t, 0, {}, 0}} << QVector<int>{1, 0};
        // Time and author fail here (ab against xy), and the second pass pairs the two by time and
        // id 4. The project's entry stands first, so the pairing must work in either order.
        QTest::newRow("author changed")
            << QList<ReportMergeEntry>{{1, 4, "ab", t, 0, {}, 0}, {0, 4, "xy", t, 0, {}, 0}} << QVector<int>{1, 0};
        // Authors ab and xy differ and so do ids 4 and 9, so neither pass finds a partner,
        // although the time is equal.
        QTest::newRow("other author and other id")
            << QList<ReportMergeEntry>{{1, 4, "ab", t, 0, {}, 0}, {0, 9, "xy", t, 0, {}, 0}} << QVector<int>{-1, -1};
        // Entries 0 and 1 share time and author and pair despite ids 9 and 4. Entry 2 has the time
        // and id of entry 1 but comes too late and gets -1. Were ids tried first, entries 1 and 2
        // would pair and the result would be -1, 2, 1.
        QTest::newRow("author's own report first")
            << QList<ReportMergeEntry>{{0, 9, "ab", t, 0, {}, 0}, {1, 4, "ab", t, 0, {}, 0}, {0, 4, "xy", t, 0, {}, 0}}
            << QVector<int>{1, 0, -1};
        QTest::newRow("other time")
            << QList<ReportMergeEntry>{{0, 4, "ab", t, 0, {}, 0}, {1, 4, "ab", t.addSecs(60), 0, {}, 0}}
            << QVector<int>{-1, -1};
        // Without a time only the id counts: 3 pairs with 3 across the authors ab and cd, while id
        // 5 stays alone although its author matches entry 0.
        QTest::newRow("undated by id")
            << QList<ReportMergeEntry>{{0, 3, "ab", {}, 0, {}, 0}, {1, 3, "cd", {}, 0, {}, 0}, {1, 5, "ab", {}, 0, {}, 0}}
            << QVector<int>{1, 0, -1};
        // Entry 2 fits diary entry 0 as well, but that one is taken by entry 1. The -2 keeps it
        // apart from an imported report that has no counterpart in the diary, which would get -1.
        QTest::newRow("two imports of one report")
            << QList<ReportMergeEntry>{{0, 4, "ab", t, 0, {}, 0}, {1, 4, "ab", t, 0, {}, 0}, {1, 4, "ab", t, 0, {}, 0}}
            << QVector<int>{1, 0, -2};
    }

    void pairReports()
    {
        QFETCH(QList<ReportMergeEntry>, entries);
        QFETCH(QVector<int>, partners);
        QCOMPARE(::pairReports(entries), partners);
    }

    // Undated first by id, then dated by time and author; the diary's entry before the
    // project's.
    void reportOrder()
    {
        const QDateTime t(QDate(2021, 5, 1), QTime(8, 30));
        // The last member is the entry's place in this list, so the expected order reads as
        // places: undated id 2 from diary and project (4, 3), the day before t (5), then at t
        // author ab from diary and project (1, 0) and author cd (2).
        QList<ReportMergeEntry> entries{{1, 7, "ab", t, 0, {}, 0},           {0, 7, "ab", t, 0, {}, 1},
                                        {0, 3, "cd", t, 0, {}, 2},           {1, 2, "", QDateTime(), 0, {}, 3},
                                        {0, 2, "", QDateTime(), 0, {}, 4},   {0, 1, "zz", t.addDays(-1), 0, {}, 5}};
        std::stable_sort(entries.begin(), entries.end(), reportEntryLessThan);
        QList<int> order;
        for (const ReportMergeEntry &e : entries)
            order << e.index;
        QCOMPARE(order, QList<int>({4, 3, 5, 1, 0, 2}));
    }

    void companyOrder()
    {
        // Sorted by the first member, the id, then by the second, the side. The fourth is the row
        // that is read back: (3,0), (3,1), (5,0), (5,1) are rows 1, 3, 2, 0.
        QList<CompanyMergeEntry> entries{{5, 1, 0, 0, 0}, {3, 0, 2, 1, 0}, {5, 0, 2, 2, 0}, {3, 1, 0, 3, 1}};
        std::stable_sort(entries.begin(), entries.end(), companyEntryLessThan);
        QList<int> order;
        for (const CompanyMergeEntry &e : entries)
            order << e.row;
        QCOMPARE(order, QList<int>({1, 3, 2, 0}));
    }
};

// Runs whole imports: a diary is written and closed, imported initially, changed on one or both
// sides, and then updated. Outcomes are read from the project's tables, the texts returned by
// runUpdate() and the project's change record. The diary is closed before each import, and
// scripted box answers are queued in the order in which the questions will come.
class TestCompanyMerge : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test function and each data row, so settings left by one import cannot
    // steer the next.
    void init() { ovxtest::clearSettings(); }

    // One diary company (Stein GmbH), imported; then changes on either side.
    void changes_data()
    {
        // The diary's city arrives only if it changed there, the project's company is unedited and
        // the update is not limited to new companies. The company is listed as not updated only
        // when both sides changed and existing companies are updated at all.
        QTest::addColumn<bool>("changeInDiary");
        QTest::addColumn<bool>("editedInProject");
        QTest::addColumn<bool>("onlyNew");
        QTest::addColumn<QString>("city");   // in the project afterwards
        QTest::addColumn<QString>("result"); // the result box
        QTest::newRow("unchanged") << false << false << false << "Ulm" << Updated;
        QTest::newRow("changed in the diary") << true << false << false << "Bonn" << Updated;
        QTest::newRow("changed in the diary, only new") << true << false << true << "Ulm" << Updated;
        QTest::newRow("edited in the project")
            << true << true << false << "Köln"
            << Updated + "\nFolgende Firmen wurden nicht aktualisiert, da sie bereits im Fendrix geändert "
                         "wurden:\n\nStein GmbH\n";
        QTest::newRow("edited in the project, only new") << true << true << true << "Köln" << Updated;
        // The edit mark alone is no conflict: the diary still has what was imported, so there is
        // nothing to hold back and nothing to list.
        QTest::newRow("edited, diary unchanged") << false << true << false << "Ulm" << Updated;
    }

    void changes()
    {
        QFETCH(bool, changeInDiary);
        QFETCH(bool, editedInProject);
        QFETCH(bool, onlyNew);
        QFETCH(QString, city);
        QFETCH(QString, result);
        DiaryBuilder diary;
        const int stein = diary.addCompany({{"type", "Rohbau"}, {"company", "Stein GmbH"}, {"city", "Ulm"}});
        diary.close();
        VelmoraWindow velmora;
        QVERIFY(importInitially(velmora, diary.path()));
        if (changeInDiary) {
            QVERIFY(diary.open());
            QVERIFY(diary.setCompanyValue(stein, "city", "Bonn"));
            diary.close();
        }
        if (editedInProject)
            QVERIFY(projectExec("UPDATE company SET modified = 1, city = ? WHERE ostrel_id = ?",
                                {changeInDiary ? "Köln" : "Ulm", stein}));
        ovxtest::RecordedBoxes recorded;
        QCOMPARE(runUpdate(velmora, recorded, onlyNew), QStringList({result}));
        QCOMPARE(velmora.column("SELECT city FROM company"), QStringList({city}));
        QCOMPARE(velmora.column("SELECT COUNT(*) FROM company"), QStringList({"1"}));
        // Only the row that ends with Bonn took something over from the diary; in the other five
        // the update must not leave the project marked as changed.
        QCOMPARE(velmora.project()->changes().isChanged(), city == "Bonn");
    }

    // A company without a company name is listed under its first and last name.
    void listedByName()
    {
        DiaryBuilder diary;
        const int eva = diary.addCompany({{"type", "Statik"}, {"firstname", "Eva"}, {"lastname", "Berg"}});
        diary.close();
        VelmoraWindow velmora;
        QVERIFY(importInitially(velmora, diary.path()));
        QVERIFY(diary.open());
        // A change on the diary side is needed too, since an edited company is listed only if
        // there was something to update.
        QVERIFY(diary.setCompanyValue(eva, "telephone", "0731"));
        diary.close();
        QVERIFY(projectExec("UPDATE company SET modified = 1"));
        ovxtest::RecordedBoxes recorded;
        // value(0) yields an empty text when no box was shown, so the comparison fails instead of
        // reading past the end of the list.
        QCOMPARE(runUpdate(velmora, recorded, false, 0).value(0),
                 Updated + "\nFolgende Firmen wurden nicht aktualisiert, da sie bereits im Fendrix geändert "
                           "wurden:\n\nEva Berg\n");
    }

    void newCompany()
    {
        DiaryBuilder diary;
        diary.addCompany({{"type", "Rohbau"}, {"company", "Stein GmbH"}});
        diary.close();
        VelmoraWindow velmora;
        QVERIFY(importInitially(velmora, diary.path()));
        QVERIFY(diary.open());
        const int neu = diary.addCompany({{"type", "Dach"}, {"company", "Ziegel OHG"}});
        diary.close();
        ovxtest::RecordedBoxes recorded;
        // Limited to new companies, the update still has to add Ziegel OHG.
        runUpdate(velmora, recorded, true);
        // The new company is placed behind the existing one, at pos 2, and carries its diary id in
        // ostrel_id. Stein's own id is read back from the project, so for that row only name and
        // position are really tested.
        QCOMPARE(velmora.column("SELECT company || '|' || pos || '|' || ostrel_id FROM company ORDER BY pos"),
                 QStringList({"Stein GmbH|1|" + velmora.column("SELECT ostrel_id FROM company").value(0),
                              "Ziegel OHG|2|" + QString::number(neu)}));
        QVERIFY(velmora.project()->changes().isChanged());
    }

    // Deleted in the diary: asked once per company; "Nein" keeps it and is never asked again;
    // an edited company stays without a question.
    void deletedInDiary()
    {
        DiaryBuilder diary;
        const int stein = diary.addCompany({{"type", "Rohbau"}, {"company", "Stein GmbH"}});
        const int kalk = diary.addCompany({{"type", "Rohbau"}, {"company", "Kalk KG"}});
        const int edited = diary.addCompany({{"type", "Rohbau"}, {"company", "Sand AG"}});
        diary.close();
        VelmoraWindow velmora;
        QVERIFY(importInitially(velmora, diary.path()));
        // A defect of Kalk loses its company with it.
        QVERIFY(projectExec("INSERT INTO defect (id, number, description, company_id) SELECT 99, '0099', 'Riss', id "
                            "FROM company WHERE ostrel_id = ?",
                            {kalk}));
        QVERIFY(projectExec("UPDATE company SET modified = 1 WHERE ostrel_id = ?", {edited}));
        QVERIFY(diary.open());
        // Removed by plain SQL; the ids match the ostrel_id values in the project, which is how
        // the update notices that the companies are gone.
        for (int id : {stein, kalk, edited})
            QVERIFY(diary.exec("DELETE FROM company WHERE id = ?", {id}));
        diary.close();

        ovxtest::RecordedBoxes recorded;
        // Answers are button indexes, 0 for deleting and 1 for "Nein". They are used up in the
        // order of the questions, Stein before Kalk; Sand AG needs none because it is marked as
        // edited.
        recorded.answerCustom(1); // Stein: Nein
        recorded.answerCustom(0); // Kalk: delete
        const QStringList texts = runUpdate(velmora, recorded, false);
        QCOMPARE(texts.mid(0, 2), QStringList({deleteQuestion("Stein GmbH"), deleteQuestion("Kalk KG")}));
        QCOMPARE(recorded.asked.at(0).customButtons, QStringList({"Firma im Fendrix löschen", "Nein"}));
        QCOMPARE(recorded.asked.at(0).checkBoxText, QString("Alle weiteren gelöschten Firmen genauso behandeln"));
        // The preselected button is "Nein", so confirming the box without a choice keeps the
        // company.
        QCOMPARE(recorded.asked.at(0).defaultCustomButton, 1);
        QCOMPARE(recorded.asked.at(0).windowIcon,
                 QString(":/WOXMainWindow/Resources/icon-datenimport-update-import.ico"));
        // Two questions and the result box; a third question, for Sand AG, would make it four.
        QCOMPARE(texts.size(), 3);
        // Kalk is gone. Stein's 0 records the "Nein", while Sand AG still has 1 because it was
        // never asked about.
        QCOMPARE(velmora.column("SELECT company || '|' || delete_on_import FROM company ORDER BY pos"),
                 QStringList({"Stein GmbH|0", "Sand AG|1"}));
        // The defect itself survives the deletion of its company and merely loses the reference.
        QCOMPARE(velmora.column("SELECT IFNULL(company_id, 'NULL') FROM defect WHERE id = 99"), QStringList({"NULL"}));

        velmora.project()->changes().clear();
        // Stein is held back by its stored answer and Sand AG by its edit mark, so only the result
        // box is left.
        QCOMPARE(runUpdate(velmora, recorded, false), QStringList({Updated}));
    }

    // The check box answers every further deletion question of the run, and each company is
    // still marked as answered.
    void deletedAllTheSame()
    {
        DiaryBuilder diary;
        QList<int> ids;
        for (const char *name : {"A GmbH", "B GmbH", "C GmbH"})
            ids << diary.addCompany({{"type", "Rohbau"}, {"company", name}});
        diary.close();
        VelmoraWindow velmora;
        QVERIFY(importInitially(velmora, diary.path()));
        QVERIFY(diary.open());
        for (int id : ids)
            QVERIFY(diary.exec("DELETE FROM company WHERE id = ?", {id}));
        diary.close();
        ovxtest::RecordedBoxes recorded;
        // The second argument ticks the check box, so this one answer has to do for all three
        // companies: one question plus the result box makes two texts.
        recorded.answerCustom(1, true);
        QCOMPARE(runUpdate(velmora, recorded, false).size(), 2);
        // Each company stores the "Nein", not just the one that was asked about; otherwise a later
        // run would ask about B and C again.
        QCOMPARE(velmora.column("SELECT delete_on_import FROM company"), QStringList({"0", "0", "0"}));
    }

    // Deleted in the project: imported again on request; "Nein" is remembered.
    void deletedInProject()
    {
        DiaryBuilder diary;
        diary.addCompany({{"type", "Rohbau"}, {"company", "Stein GmbH"}});
        diary.addCompany({{"type", "Rohbau"}, {"company", "Kalk KG"}});
        diary.close();
        VelmoraWindow velmora;
        QVERIFY(importInitially(velmora, diary.path()));
        WOXProject *project = velmora.project();
        // Companies are deleted by row below, so both rows have to be loaded into the model first.
        fetchAllRows(project->models().companyModel());
        // The higher row goes first; deleting row 0 before it would move Kalk from row 1 to row 0.
        QVERIFY(project->records().deleteCompany(1));
        QVERIFY(project->records().deleteCompany(0));
        QVERIFY(project->models().companyModel()->submitChanges(true));
        // The deletion is kept in two tables: the company's row disappears and
        // deleted_ostrel_company remembers it. Both models must be submitted, as the update tells
        // a deleted company from a new one by that record.
        QVERIFY(project->models().deletedOstrelCompanyModel()->submitChanges(true));
        velmora.project()->changes().clear();

        ovxtest::RecordedBoxes recorded;
        recorded.answerCustom(0); // Stein again
        recorded.answerCustom(1); // not Kalk
        const QStringList texts = runUpdate(velmora, recorded, false);
        QVERIFY(texts.value(0).startsWith("Die Firma\n\nGewerk: Rohbau\nVorname: \nNachname: \nFirma: Stein GmbH\n"));
        QVERIFY(texts.value(0).endsWith("wurde im Fendrix gelöscht.\nSoll diese Firma erneut importiert werden?\n"));
        QCOMPARE(recorded.asked.at(0).customButtons, QStringList({"Firma erneut importieren", "Nein"}));
        // The third text follows the two questions and counts their answers: Stein added, none
        // paired, Kalk left out.
        QCOMPARE(texts.value(2), Updated + "\n\nFirmen aus dem Ostrand: 1 hinzugefügt, 0 mit derselben Firma des "
                                           "Projekts gepaart, 1 ausgelassen.");
        QCOMPARE(velmora.column("SELECT company FROM company"), QStringList({"Stein GmbH"}));
        // One row is left, Kalk's with the refusal stored as 0. Stein's record is gone because the
        // company exists again.
        QCOMPARE(velmora.column("SELECT restore_on_import FROM deleted_ostrel_company"), QStringList({"0"}));

        velmora.project()->changes().clear();
        // No question comes up this time: Stein is present on both sides and Kalk's refusal is
        // remembered.
        QCOMPARE(runUpdate(velmora, recorded, false), QStringList({Updated}));
        QCOMPARE(velmora.column("SELECT company FROM company"), QStringList({"Stein GmbH"}));
    }

    // A defect naming an archived company that no finished report needs gets no company, from
    // the initial import as from the update, so the first update finds nothing changed.
    void skippedArchivedCompany()
    {
        DiaryBuilder diary;
        diary.addCompany({{"type", "Rohbau"}, {"company", "Stein GmbH"}});
        const int kalk = diary.addCompany({{"type", "Rohbau"}, {"company", "Kalk KG"}});
        // Finished and opened again: the report keeps the archived copy of Kalk.
        const int reopened = diary.addReport(QDate(2021, 6, 2), "ab", QDateTime(QDate(2021, 6, 2), QTime(9, 0)));
        diary.addDefect(reopened, "Fleck", "", "", QDate(), kalk);
        // Locking makes the defect point to an archived copy of Kalk, and unlocking on the next
        // line does not undo that.
        QVERIFY(diary.lock(reopened));
        QVERIFY(diary.document()->reports().setEntryLocked(diary.document()->models().modelEntryAll()->rowById(reopened), false));
        diary.close();
        VelmoraWindow velmora;
        QVERIFY(importInitially(velmora, diary.path()));
        // Kalk itself is in the project, but the defect names the archived copy, and that is not
        // replaced by the listed company.
        QCOMPARE(velmora.column("SELECT IFNULL(company_id, 'NULL') FROM defect"), QStringList({"NULL"}));
        ovxtest::RecordedBoxes recorded;
        // If the initial import had linked the defect to a company and the update had not, the
        // update would see a difference here, show a text and mark the project as changed.
        QVERIFY(runUpdate(velmora, recorded, false, 0).isEmpty());
        QVERIFY(!velmora.project()->changes().isChanged());
        QCOMPARE(velmora.column("SELECT IFNULL(company_id, 'NULL') FROM defect"), QStringList({"NULL"}));
    }

    // An archived company of a finished report with an equal project company (blanks aside) is
    // paired once and never imported; one only unfinished reports use takes no part.
    void archivedCompanies()
    {
        DiaryBuilder diary;
        const int stein = diary.addCompany({{"type", "Rohbau"}, {"company", "Stein GmbH"}});
        const int kalk = diary.addCompany({{"type", "Rohbau"}, {"company", "Kalk KG"}});
        diary.close();
        VelmoraWindow velmora;
        QVERIFY(importInitially(velmora, diary.path()));
        // The blanks around the name make the texts unequal, so the archived Stein GmbH is paired
        // only if the comparison ignores them.
        QVERIFY(projectExec("UPDATE company SET company = ' Stein GmbH ' WHERE ostrel_id = ?", {stein}));
        QVERIFY(diary.open());
        const int locked = diary.addReport(QDate(2021, 6, 1));
        diary.addDefect(locked, "Riss", "", "", QDate(), stein);
        QVERIFY(diary.lock(locked));
        // A report finished and opened again keeps its archived Kalk, which no finished report uses.
        const int reopened = diary.addReport(QDate(2021, 6, 2));
        diary.addDefect(reopened, "Fleck", "", "", QDate(), kalk);
        QVERIFY(diary.lock(reopened));
        QVERIFY(diary.document()->reports().setEntryLocked(diary.document()->models().modelEntryAll()->rowById(reopened), false));
        diary.close();

        ovxtest::RecordedBoxes recorded;
        // Pairing an archived company must happen even when the update is limited to new
        // companies, because the new finished report refers to it.
        runUpdate(velmora, recorded, true);
        // Still just Stein and Kalk: neither archived copy became a company of its own. The single
        // row checked next is the pairing of Stein's copy.
        QCOMPARE(velmora.column("SELECT COUNT(*) FROM company"), QStringList({"2"}));
        QCOMPARE(velmora.column("SELECT COUNT(*) FROM imported_closed_report_company"), QStringList({"1"}));
        // The join drops defects without a company, so Riss alone shows that its archived Stein
        // was resolved to the project's company.
        QCOMPARE(velmora.column("SELECT d.description FROM defect d JOIN company c ON d.company_id = c.id ORDER BY "
                                "d.id"),
                 QStringList({"Riss"}));
        QCOMPARE(velmora.column("SELECT IFNULL(company_id, 'NULL') FROM defect WHERE description = 'Fleck'"),
                 QStringList({"NULL"}));
        // A second, unrestricted run finds the stored pairing and must add neither another one nor
        // a company.
        runUpdate(velmora, recorded, false);
        QCOMPARE(velmora.column("SELECT COUNT(*) FROM imported_closed_report_company"), QStringList({"1"}));
        QCOMPARE(velmora.column("SELECT COUNT(*) FROM company"), QStringList({"2"}));
    }
};

OVX_TEST_CLASS(TestMergeEntries)
OVX_TEST_CLASS(TestCompanyMerge)
#include "tst_companymerge.moc"
