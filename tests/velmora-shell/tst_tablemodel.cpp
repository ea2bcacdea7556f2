// The project table model's display, the helpers of the program, the help texts, and deleting
// a defect through the grid of the real main window.
#include "documentresults.h"
#include "actionnamed.h"
#include "fixtures.h"
#include "ovxwindowstate.h"
#include "ovxtest.h"
#include "realboxes.h"
#include "recordedboxes.h"
#include "filechooser.h"
#include "woxhelpers.h"
#include "woxmainwindow.h"
#include "woxproject.h"
#include "woxsqltablemodel.h"
#include "woxtableview.h"
#include "woxtooltips.h"

#include <QAction>
#include <QHeaderView>
#include <QSqlQuery>
#include <QToolBar>
#include <QToolButton>

namespace {
// Sets the whole company format in one call. The setters belong to no object, so the format
// outlives the test that set it and has to be put back afterwards.
void setFormat(int field1, int field2, int field3, bool bracket2, bool bracket3)
{
    setCompanyOutputFormatFieldIdx1(field1);
    setCompanyOutputFormatFieldIdx2(field2);
    setCompanyOutputFormatFieldIdx3(field3);
    setCompanyOutputFormatField2InBracket(bracket2);
    setCompanyOutputFormatField3InBracket(bracket3);
}
} // namespace

// Tests of the helpers that build texts. The company texts depend on the format shared by the
// whole process, the plan and SQL error texts only on their arguments.
class TestVelmoraHelpers : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this after each data row too, even a failed one. The values equal the "start
    // values" row, so the formats tried in companyTexts() never reach printAndRowTexts().
    void cleanup() { setFormat(0, 4, 1, false, true); }

    void companyTexts_data()
    {
        QTest::addColumn<QList<int>>("format"); // field1, field2, field3, bracket2, bracket3
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("text");
        // The brackets are kept as 0 and 1 to fit into the int list and become bool in the call of
        // setFormat().
        const QList<int> start{0, 4, 1, 0, 1};
        QTest::newRow("start values") << start << "Bau AG" << "Elektro" << "  " << "Bau AG  (Elektro)";
        QTest::newRow("empty trade") << start << "Bau AG" << "" << "  " << "Bau AG";
        QTest::newRow("empty company") << start << "" << "Elektro" << "  " << "(Elektro)";
        // Two bracketed fields share one pair of parentheses. A separator of blanks then gets a
        // comma in front, "Bau AG" + "," + two blanks + "Elektro", while the slash of the next row
        // stands alone.
        QTest::newRow("both in brackets") << QList<int>{0, 4, 1, 1, 1} << "Bau AG" << "Elektro" << "  "
                                          << "(Bau AG,  Elektro)";
        QTest::newRow("both in brackets, slash") << QList<int>{0, 4, 1, 1, 1} << "Bau AG" << "Elektro" << "/"
                                                 << "(Bau AG/Elektro)";
        QTest::newRow("field 2 in brackets") << QList<int>{0, 4, 1, 1, 0} << "Bau AG" << "Elektro" << "  "
                                             << "(Bau AG)  Elektro";
        // With 0 as field 3 the trade is left out although the company has one, and no separator
        // is left dangling.
        QTest::newRow("slot 3 empty") << QList<int>{0, 4, 0, 1, 1} << "Bau AG" << "Elektro" << "  " << "(Bau AG)";
    }
    void companyTexts()
    {
        QFETCH(QList<int>, format);
        QFETCH(QString, company);
        QFETCH(QString, type);
        QFETCH(QString, separator);
        QFETCH(QString, text);
        setFormat(format.at(0), format.at(1), format.at(2), format.at(3), format.at(4));
        WOXProject project;
        QVERIFY(project.createProject());
        // The trade goes in with the append, the name by a separate edit. Neither is submitted, so
        // the display text has to come from the model's pending values and not from the database.
        const int row = project.records().appendCompany(type);
        project.models().companyModel()->setFieldData(row, "company", company);
        QCOMPARE(companyDisplayText(project.models().companyModel(), row, separator), text);
        // Only emptiness is compared, because the print text joins its parts in its own way: one
        // blank where the display text has the separator passed in.
        QCOMPARE(companyPrintText({{"company", company}, {"type", type}}, false).isEmpty(), text.isEmpty());
        QVERIFY(project.closeProject());
    }

    void printAndRowTexts()
    {
        QCOMPARE(companyPrintText({{"company", "Bau AG"}, {"type", "Elektro"}}, true), QStringLiteral("Bau AG\n(Elektro)"));
        QCOMPARE(companyPrintText({{"company", "Bau AG"}, {"type", "Elektro"}}, false), QStringLiteral("Bau AG (Elektro)"));
        QCOMPARE(companyPrintText({}, false), QString());
        // Here an empty trade keeps its parentheses, unlike in companyDisplayText(), where the
        // "empty trade" row gives just "Bau AG".
        QCOMPARE(companyDisplayTextOfRow("Bau AG", "", "", "  "), QStringLiteral("Bau AG  ()"));
        // The first argument is the one that ends up in parentheses, behind the second. When the
        // second is empty, the first stands alone without them.
        QCOMPARE(joinWithParentheses("Elektro", "Bau AG", false), QStringLiteral("Bau AG (Elektro)"));
        QCOMPARE(joinWithParentheses("Elektro", "Bau AG", true), QStringLiteral("Bau AG\n(Elektro)"));
        QCOMPARE(joinWithParentheses("Elektro", "", false), QStringLiteral("Elektro"));
        // An index outside the fields yields a usable name, not an empty string.
        QCOMPARE(companyFieldName(99), QStringLiteral("empty"));
        QCOMPARE(companyFieldIndex("email"), 11);
    }

    void sqlErrorText()
    {
        // What failed, then the database's own text as the reason.
        const QSqlError same("T", "T", QSqlError::StatementError);
        QCOMPARE(sqlErrorReportText("Tun", same), QStringLiteral("Tun\n\nT"));
        // With two different texts only the database's "D" is reported; the driver's "Unable to
        // fetch row" is dropped.
        const QSqlError differ("Unable to fetch row", "D", QSqlError::StatementError);
        QCOMPARE(sqlErrorReportText("Tun", differ), QStringLiteral("Tun\n\nD"));
        // A default QSqlError means that no error happened, so even the given "Tun" must not
        // produce a report.
        QCOMPARE(sqlErrorReportText("Tun", QSqlError()), QString());
    }

    void planText()
    {
        WOXProject project;
        QVERIFY(project.createProject());
        const int row = project.records().appendPlanInfo(1, "EG", "b", QDate(2024, 1, 1));
        // planDisplayText() looks the plan up by its id, not by its row, so the id is read back
        // from the appended row.
        const int id = project.models().planInfoModel()->fieldData(row, "id").toInt();
        QCOMPARE(planDisplayText(project.models().planInfoModel(), id, "/"), QStringLiteral("EG/b"));
        // An empty index takes the separator with it: "EG", not "EG/".
        project.models().planInfoModel()->setFieldData(row, "plan_index", "");
        QCOMPARE(planDisplayText(project.models().planInfoModel(), id, "/"), QStringLiteral("EG"));
        QVERIFY(project.closeProject());
    }
};

class TestVelmoraTooltips : public QObject
{
    Q_OBJECT
private slots:
    void table()
    {
        WOXTooltips *tips = WOXTooltips::instance();
        // With 245 texts the valid numbers run from 0 to 244. The checks below use 245, the first
        // number past the end, and -1; both must give an empty string.
        QCOMPARE(tips->count(), 245);
        QCOMPARE(tips->text(41), QStringLiteral("Eintrag hinzufügen"));
        QVERIFY(tips->text(36).startsWith("In dieser Tabelle werden die Mängel erfasst."));
        QCOMPARE(tips->text(73), tips->text(28));
        QCOMPARE(tips->text(245), QString());
        QCOMPARE(tips->text(-1), QString());
    }
};

class TestProjectTableModel : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }

    // Contrasts what a cell shows with what is stored: ids appear as names, empty markup as
    // nothing, dates as local text, while the database keeps plain values.
    void displayKinds()
    {
        // The default locale is shared by the whole process, so it is set back to the system's at
        // the end.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        WOXProject project;
        QVERIFY(project.createProject());
        WOXSqlTableModel *defects = project.models().defectModel();
        const int company = project.records().appendCompany("Elektro");
        project.models().companyModel()->setFieldData(company, "company", "Bau AG");
        const int companyId = project.models().companyModel()->fieldData(company, "id").toInt();
        QVERIFY(project.models().companyModel()->submitChanges(false));
        const int status = project.records().appendStatus("Mit Minderung", "#123456", 2, 1);
        QVERIFY(project.models().statusModel()->submitChanges(false));
        const int statusId = project.models().statusModel()->fieldData(status, "id").toInt();
        const int row = project.records().appendNewDefect();
        defects->setFieldData(row, "company_id", companyId);
        defects->setFieldData(row, "status_id", statusId);
        defects->setFieldData(row, "reduction", 1);
        // Markup without any text in it; the cell must show an empty string and not the tags.
        defects->setFieldData(row, "description", "<p><b></b></p>");
        defects->setFieldData(row, "correction_date", "2015-03-01");
        // An empty date has to reach the database as NULL, which the query below checks with
        // deadline_1 IS NULL.
        defects->setFieldData(row, "deadline_1", "");
        QVERIFY(defects->submitChanges(false));
        // Asks for the display text as a view would. fieldData() further down returns the value
        // itself, so correction_date can be read there as a date.
        const auto shown = [defects, row](const char *field) {
            return defects->index(row, defects->fieldIndex(field)).data(Qt::DisplayRole).toString();
        };
        QCOMPARE(shown("company_id"), QStringLiteral("Bau AG  (Elektro)"));
        QCOMPARE(shown("status_id"), QStringLiteral("Mit Minderung - mit Minderung"));
        QCOMPARE(shown("description"), QString());
        QCOMPARE(defects->fieldData(row, "correction_date").toDate(), QDate(2015, 3, 1));
        QVERIFY(shown("correction_date").contains("2015"));
        // Goes past the model to the table itself, to see the form in which the values were
        // written: the date as ISO text, the empty one as NULL.
        QSqlQuery query(project.connection());
        QVERIFY(query.exec("SELECT correction_date, deadline_1 IS NULL FROM defect") && query.next());
        QCOMPARE(query.value(0).toString(), QStringLiteral("2015-03-01"));
        QCOMPARE(query.value(1).toInt(), 1);
        // The flags are compared as one number, so one flag too many fails as surely as one
        // missing.
        QCOMPARE(int(defects->flags(defects->index(row, defects->fieldIndex("reduction")))), 147);
        QCOMPARE(project.models().statusModel()->index(status, project.models().statusModel()->fieldIndex("type")).data().toString(),
                 QStringLiteral("Benutzerstatus"));
        QVERIFY(project.closeProject());
        QLocale::setDefault(QLocale::system());
    }

    // Follows one row through its states: green while it is appended but not submitted, no colour
    // once submitted, red when marked for removal.
    void rowColours()
    {
        WOXProject project;
        QVERIFY(project.createProject());
        WOXSqlTableModel *defects = project.models().defectModel();
        // The checks below address row 0 directly, which holds only because this is the project's
        // first defect.
        QVERIFY(project.records().appendNewDefect() == 0);
        QCOMPARE(defects->index(0, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(120, 255, 120));
        QVERIFY(defects->submitChanges(false));
        QVERIFY(!defects->index(0, 1).data(Qt::BackgroundRole).isValid());
        // The submitted row is only marked and stays in the model until the next submit, so its
        // cell can still be asked for a colour.
        defects->removeRow(0);
        QCOMPARE(defects->index(0, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 120, 120));
        // A status row's colour cell is painted in the status's own colour, not in one that tells
        // its state.
        QCOMPARE(project.models().statusModel()->index(0, project.models().statusModel()->fieldIndex("color")).data(Qt::BackgroundRole)
                     .value<QColor>(),
                 QColor("#f3752c"));
        QCOMPARE(defects->maxPos(), 0);
        QVERIFY(project.closeProject());
    }

    // The ids' rows follow appends, removals, sorts, edited ids and reverts.
    void rowsOfIds()
    {
        WOXProject project;
        QVERIFY(project.createProject());
        WOXSqlTableModel *defects = project.models().defectModel();
        QList<int> ids;
        for (int i = 0; i < 3; ++i)
            ids << defects->fieldData(project.records().appendNewDefect(), "id").toInt();
        // The new ids are found before anything is submitted, so the lookup has to know pending
        // rows as well.
        QCOMPARE(defects->rowOfId(ids[2]), 2);
        QVERIFY(defects->submitChanges(false));
        // setSort() takes effect only with the following select(). In descending order the last of
        // the three ids moves to row 0 and the first to row 2.
        defects->setSort(defects->fieldIndex("id"), Qt::DescendingOrder);
        QVERIFY(defects->select());
        QCOMPARE(defects->rowOfId(ids[2]), 0);
        QCOMPARE(defects->rowOfId(ids[0]), 2);
        // A pending edit of the id counts at once: 999 is found in row 0 and the old id gives -1,
        // until revertAll() restores it.
        defects->setFieldData(0, "id", 999);
        QCOMPARE(defects->rowOfId(999), 0);
        QCOMPARE(defects->rowOfId(ids[2]), -1);
        defects->revertAll();
        QCOMPARE(defects->rowOfId(ids[2]), 0);
        // An appended row goes to the end, row 3, despite the descending sort, because nothing is
        // selected anew.
        const int added = defects->fieldData(project.records().appendNewDefect(), "id").toInt();
        QCOMPARE(defects->rowOfId(added), 3);
        // The row was never submitted, so removing it takes it out of the model right away and its
        // id is no longer found.
        QVERIFY(defects->removeRow(3));
        QCOMPARE(defects->rowOfId(added), -1);
        QCOMPARE(defects->rowOfId(12345), -1);
        QVERIFY(project.closeProject());
    }

    void dateTextsAreFourDigit()
    {
        // The text must survive being read back. With a two-digit year, "31" could return as 1931
        // and not 2031.
        QCOMPARE(WOXSqlTableModel::parseShortDate(WOXSqlTableModel::shortDateText(QDate(2031, 12, 24))),
                 QDate(2031, 12, 24));
        QVERIFY(WOXSqlTableModel::shortDateText(QDate(2031, 12, 24)).contains("2031"));
    }
};

// Three tests delete through the grid of a real main window, the last one through the project's
// records alone. Each window is a local object registered with setOvxMainWindow(), so the
// registration is taken back before the window goes. A file chooser that holds references to
// locals is likewise reset before the test ends.
class TestDefectDeletion : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }

    void diaryDefectGoesWithEverythingOfIt()
    {
        ovxtest::RecordedBoxes recorded;
        WOXMainWindow window;
        setOvxMainWindow(&window);
        window.startWithNewProject();
        WOXProject *project = window.project();
        WOXDefectRecord record;
        record.description = "Riss";
        // These two values mark the defect as one whose deletion must be remembered; they are
        // looked for again in deleted_ostrel_defect at the end.
        record.ostrel_id = 77;
        record.imported_report_id = 5;
        const int row = project->records().appendDefect(record);
        const int defectId = project->models().defectModel()->fieldData(row, "id").toInt();
        // A second defect that must survive, so that the count of 1 below tells deleting one
        // defect from emptying the table.
        QVERIFY(project->records().appendNewDefect() >= 0);
        QVERIFY(project->models().defectModel()->submitChanges(false));
        WOXMarkerRecord marker;
        marker.defect_id = defectId;
        QVERIFY(project->records().appendMarker(marker) >= 0);
        WOXMarkerTextRecord text;
        text.defect_id = defectId;
        QVERIFY(project->records().appendMarkerText(text) >= 0);
        QImage image(50, 50, QImage::Format_RGB32);
        image.fill(Qt::red);
        const QString file = ovxtest::freshDir() + "/p.jpg";
        QVERIFY(image.save(file));
        WOXPhotoRecord photo;
        photo.defect_id = defectId;
        // The photo record only refers to the image, which has a table of its own. The test
        // expects the image row to go together with its photo.
        photo.image_id = project->images().insertImage(file);
        QVERIFY(project->records().appendPhotoInfo(photo) >= 0);
        QVERIFY(project->models().markerModel()->submitChanges(false) && project->models().markerTextModel()->submitChanges(false)
                && project->models().photoInfoModel()->submitChanges(false));

        WOXTableView *table = window.defectTable();
        table->selectRowAndFocus(project->models().defectModel()->rowOfId(defectId));
        QSignalSpy deleted(table, &WOXTableView::signalDeleteButtonClicked);
        // The answer has to be ready before the click, since the question is asked and the
        // deletion done before click() returns.
        recorded.answer(ovx::BoxButton::Yes);
        table->findChild<QToolButton *>("deleteButton")->click();
        QCOMPARE(deleted.count(), 1);
        QCOMPARE(recorded.titles(), QStringList{"Eintrag entfernen"});
        // A failed query gives -1 and not 0; otherwise a mistyped table name would look like a
        // table that was properly emptied.
        const auto count = [project](const QString &sql) {
            QSqlQuery query(project->connection());
            return query.exec(sql) && query.next() ? query.value(0).toInt() : -1;
        };
        QCOMPARE(count("SELECT COUNT(*) FROM defect"), 1);
        QCOMPARE(count("SELECT COUNT(*) FROM marker"), 0);
        QCOMPARE(count("SELECT COUNT(*) FROM marker_text"), 0);
        QCOMPARE(count("SELECT COUNT(*) FROM photo_info"), 0);
        QCOMPARE(count("SELECT COUNT(*) FROM image"), 0);
        QSqlQuery kept(project->connection());
        // Of the deleted defect, its foreign id, its number and its report id must remain in a
        // table of their own.
        QVERIFY(kept.exec("SELECT ostrel_id, number, imported_report_id FROM deleted_ostrel_defect") && kept.next());
        QCOMPARE(kept.value(0).toInt(), 77);
        QCOMPARE(kept.value(1).toString(), WOXProjectRecords::defectNumberText(defectId));
        QCOMPARE(kept.value(2).toInt(), 5);
        QVERIFY(window.project()->changes().isChanged());
        window.closeProject(false);
        setOvxMainWindow(nullptr);
    }

    // After "Speichern" the one row the user had chosen is the one selected, and "−" deletes
    // that defect, not another one the save left highlighted.
    void deleteAfterSaveRemovesTheChosenDefect()
    {
        ovxtest::RecordedBoxes recorded;
        WOXMainWindow window;
        setOvxMainWindow(&window);
        window.startWithNewProject();
        WOXProject *project = window.project();
        QList<int> ids;
        for (const char *text : {"Riss", "Fleck", "Kratzer"}) {
            WOXDefectRecord record;
            record.description = QString::fromLatin1(text);
            ids << project->models().defectModel()->fieldData(project->records().appendDefect(record), "id").toInt();
        }
        QVERIFY(project->models().defectModel()->submitChanges(false));
        WOXTableView *table = window.defectTable();
        // The middle of three defects is chosen, so a selection that falls back to the first or
        // last row is noticed.
        table->selectRowAndFocus(project->models().defectModel()->rowOfId(ids.at(1)));
        const QString path = ovxtest::freshDir() + "/Sel.fxp";
        // The new project has no file yet, so the save asks for one. Any other kind of choice gets
        // an empty path. The lambda refers to the local path and is therefore replaced before the
        // test ends.
        ovx::setFileChooser([&path](const ovx::FileChoice &choice) {
            return choice.kind == ovx::FileChoice::SaveFile ? path : QString();
        });
        window.commands().actionSaveFile->trigger();
        QCOMPARE(window.project()->filepath(), path);
        // Project and table are asked for again, so that the checks look at what the window shows
        // after the save and not at pointers from before it.
        project = window.project();
        table = window.defectTable();
        QCOMPARE(table->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(project->models().defectModel()->fieldData(table->selectionModel()->selectedRows().first().row(), "id").toInt(),
                 ids.at(1));
        recorded.answer(ovx::BoxButton::Yes);
        table->findChild<QToolButton *>("deleteButton")->click();
        QSqlQuery left(project->connection());
        QVERIFY(left.exec("SELECT id FROM defect ORDER BY id"));
        QList<int> kept;
        while (left.next())
            kept << left.value(0).toInt();
        QCOMPARE(kept, (QList<int>{ids.at(0), ids.at(2)}));
        ovx::setFileChooser({});
        window.closeProject(false);
        setOvxMainWindow(nullptr);
    }

    // The user sorts the table by "Beschreibung" with a click on its header, clicks a defect and
    // runs a command that makes the project's models anew; the table keeps its sort and the
    // defect chosen, and "−" asks about and deletes that defect, not the one that stood in its
    // row before the sort.
    void deleteAfterReopenInASortedTable_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("headerClicks");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("chosen"); // index into the defects made
        QTest::addColumn<QStringList>("boxes"); // buttons clicked before the delete question
        QTest::addColumn<QString>("question");
        // In each row the table row differs from the index of the chosen defect. Ascending order
        // is Fliese, Riss, Steckdose, so row 1 is defect 0; descending, row 0 is defect 1. A row
        // number remembered from before the sort would thus hit another defect.
        QTest::newRow("Speichern") << "actionSaveFile" << 1 << 1 << 0 << QStringList()
                                   << "Mangel 0001 \u201ERiss im Putz\u201C entfernen?";
        QTest::newRow("Speichern unter") << "actionFileSaveAs" << 2 << 0 << 1 << QStringList()
                                         << "Mangel 0002 \u201ESteckdose locker\u201C mit 2 Fotos entfernen?";
        // Cleaning up the database brings two boxes of its own before the delete question: one
        // answered by the named button, one, given as an empty string, by Escape.
        QTest::newRow("Datenbank bereinigen")
            << "actionCompactDB" << 1 << 0 << 2 << QStringList{"Datenbank bereinigen", QString()}
            << "Mangel 0003 \u201EFliese gesprungen\u201C mit 1 Foto entfernen?";
    }
    void deleteAfterReopenInASortedTable()
    {
        QFETCH(QString, command);
        QFETCH(int, headerClicks);
        QFETCH(int, row);
        QFETCH(int, chosen);
        QFETCH(QStringList, boxes);
        QFETCH(QString, question);
        WOXMainWindow window;
        setOvxMainWindow(&window);
        window.startWithNewProject();
        WOXProject *project = window.project();
        // 0002 has a marker and two photos, 0003 one photo.
        QList<int> ids;
        for (const char *text : {"Riss im Putz", "Steckdose locker", "Fliese gesprungen"}) {
            WOXDefectRecord record;
            record.description = QString::fromUtf8(text);
            ids << project->models().defectModel()->fieldData(project->records().appendDefect(record), "id").toInt();
        }
        QVERIFY(project->models().defectModel()->submitChanges(false));
        QImage image(40, 40, QImage::Format_RGB32);
        image.fill(Qt::blue);
        const QString file = ovxtest::freshDir() + "/p.jpg";
        QVERIFY(image.save(file));
        // The second defect is listed twice to get two photos, which the question must count as "2
        // Fotos", against "1 Foto" for the third.
        for (int owner : {ids.at(1), ids.at(1), ids.at(2)}) {
            WOXPhotoRecord photo;
            photo.defect_id = owner;
            photo.image_id = project->images().insertImage(file);
            QVERIFY(project->records().appendPhotoInfo(photo) >= 0);
        }
        WOXMarkerRecord marker;
        marker.defect_id = ids.at(1);
        QVERIFY(project->records().appendMarker(marker) >= 0);
        QVERIFY(project->models().photoInfoModel()->submitChanges(false) && project->models().markerModel()->submitChanges(false));
        const QString folder = ovxtest::freshDir();
        // The project gets its file here, so the plain save has a place to write to; the chooser
        // below supplies the copy's path for "Speichern unter".
        QCOMPARE(project->saveProject(folder + "/Sortiert.fxp"), ovx::SaveResult::Saved);
        ovx::setFileChooser([&folder](const ovx::FileChoice &choice) {
            return choice.kind == ovx::FileChoice::SaveFile ? folder + "/Kopie.fxp" : QString();
        });
        window.show();
        // The clicks below are aimed at header and cell positions, which need a window that is
        // really laid out and shown.
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        WOXTableView *table = window.defectTable();
        WOXSqlTableModel *defects = project->models().defectModel();
        const int descriptionColumn = defects->fieldIndex("description");
        QHeaderView *header = table->horizontalHeader();
        // The first click sorts ascending, the second reverses the order. The 10 pixels keep the
        // click inside the section, away from the edge where columns are resized.
        for (int click = 0; click < headerClicks; ++click)
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(header->sectionViewportPosition(descriptionColumn) + 10, header->height() / 2));
        const Qt::SortOrder order = headerClicks == 1 ? Qt::AscendingOrder : Qt::DescendingOrder;
        QCOMPARE(header->sortIndicatorSection(), descriptionColumn);
        QCOMPARE(header->sortIndicatorOrder(), order);
        // Fetches the model through the window at each call, so the same lambda works before and
        // after the command replaces the models.
        const auto shownIds = [&window] {
            QList<int> shown;
            WOXSqlTableModel *model = window.project()->models().defectModel();
            for (int r = 0; r < model->rowCount(); ++r)
                shown << model->fieldData(r, "id").toInt();
            return shown;
        };
        const QList<int> sorted = shownIds();
        QCOMPARE(sorted, order == Qt::AscendingOrder ? (QList<int>{ids.at(2), ids.at(0), ids.at(1)})
                                                     : (QList<int>{ids.at(1), ids.at(0), ids.at(2)}));
        // Checks the data row itself: if row and chosen did not name the same defect, everything
        // after this would test the wrong one.
        QCOMPARE(sorted.at(row), ids.at(chosen));
        const QRect cell = table->visualRect(defects->index(row, defects->fieldIndex("number")));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(defects->fieldData(table->currentIndex().row(), "id").toInt(), ids.at(chosen));

        // The boxes are answered in this order, an empty name meaning Escape. The "&Yes" for the
        // delete question comes last, and all steps must be set before the command opens its first
        // box.
        QList<ovxtest::RealBoxes::Step> steps;
        for (const QString &button : boxes)
            steps << ovxtest::RealBoxes::Step{button.isEmpty() ? ovxtest::RealBoxes::Escape : ovxtest::RealBoxes::Click,
                                              button};
        steps << ovxtest::RealBoxes::Step{ovxtest::RealBoxes::Click, "&Yes"};
        ovxtest::RealBoxes answers(steps);
        // Uses a real click where the toolbar has a button for the action; widgetForAction() gives
        // null for an action without one, which is then triggered directly.
        if (QWidget *button = window.findChild<QToolBar *>("mainToolBar")->widgetForAction(ovxtest::actionNamed(window.actionsInOrder(), command)))
            QTest::mouseClick(button, Qt::LeftButton);
        else
            ovxtest::actionNamed(window.actionsInOrder(), command)->trigger();
        QVERIFY(window.project()->isSaved());
        table = window.defectTable();
        header = table->horizontalHeader();
        QCOMPARE(header->sortIndicatorSection(), descriptionColumn);
        QCOMPARE(header->sortIndicatorOrder(), order);
        QCOMPARE(shownIds(), sorted);
        // The selection and the current index are separate things in Qt's views, so both are
        // checked: one selected row in its old place, and the current row holding the chosen id.
        QCOMPARE(table->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(table->selectionModel()->selectedRows().first().row(), row);
        QCOMPARE(window.project()->models().defectModel()->fieldData(table->currentIndex().row(), "id").toInt(), ids.at(chosen));

        table->findChild<QToolButton *>("deleteButton")->click();
        // Only the last text is compared, because the command may have shown boxes of its own
        // before.
        QCOMPARE(answers.texts.last(), question);
        QSqlQuery left(project->connection());
        // Counts photos and markers for each remaining defect. If the first is deleted, the second
        // must still have 2 photos and 1 marker and the third 1 photo, so the deletion took
        // nothing from its neighbours.
        QVERIFY(left.exec("SELECT id, (SELECT COUNT(*) FROM photo_info p WHERE p.defect_id = d.id), "
                          "(SELECT COUNT(*) FROM marker m WHERE m.defect_id = d.id) FROM defect d ORDER BY id"));
        QList<int> kept;
        while (left.next()) {
            const int id = left.value(0).toInt();
            kept << id;
            QCOMPARE(left.value(1).toInt(), id == ids.at(1) ? 2 : id == ids.at(2) ? 1 : 0);
            QCOMPARE(left.value(2).toInt(), id == ids.at(1) ? 1 : 0);
        }
        QList<int> expected = ids;
        expected.removeOne(ids.at(chosen));
        QCOMPARE(kept, expected);
        ovx::setFileChooser({});
        window.closeProject(false);
        setOvxMainWindow(nullptr);
    }

    // Deletes a status and a company that three defects refer to. The two references are cleared
    // differently: the status becomes 0, the company NULL.
    void deletedCompanyAndStatusLeaveNoDanglingIds()
    {
        ovxtest::RecordedBoxes recorded;
        WOXProject project;
        QVERIFY(project.createProject());
        const int company = project.records().appendCompany("Maler");
        const int companyId = project.models().companyModel()->fieldData(company, "id").toInt();
        QVERIFY(project.models().companyModel()->submitChanges(false));
        for (int i = 0; i < 3; ++i) {
            const int row = project.records().appendNewDefect();
            project.models().defectModel()->setFieldData(row, "company_id", companyId);
            project.models().defectModel()->setFieldData(row, "status_id", 3);
        }
        QVERIFY(project.models().defectModel()->submitChanges(false));
        // Both delete functions take a row, so the ids are first turned into rows of their models.
        QVERIFY(project.records().deleteStatus(project.models().statusModel()->rowOfId(3)));
        QVERIFY(project.records().deleteCompany(project.models().companyModel()->rowOfId(companyId)));
        // The query below reads the database, so by the end of this call the defects' changed
        // references must have been written, not just held in the models.
        QVERIFY(project.records().submitCompanyList());
        QSqlQuery query(project.connection());
        QVERIFY(query.exec("SELECT COUNT(*) FROM defect WHERE status_id = 0 AND company_id IS NULL") && query.next());
        QCOMPARE(query.value(0).toInt(), 3);
        QVERIFY(query.exec("SELECT COUNT(*) FROM status") && query.next());
        QCOMPARE(query.value(0).toInt(), 7);
        // Submitting the list does not reset this mark: the company list still counts as changed
        // afterwards.
        QVERIFY(project.records().companyListChanged());
        QVERIFY(project.closeProject());
    }
};

// The classes are declared in a .cpp file, so moc's output for them is included below, after their
// full declarations.
OVX_TEST_CLASS(TestVelmoraHelpers)
OVX_TEST_CLASS(TestVelmoraTooltips)
OVX_TEST_CLASS(TestProjectTableModel)
OVX_TEST_CLASS(TestDefectDeletion)
#include "tst_tablemodel.moc"
