// Plan management: adding image and PDF plans, new plan versions, removing plans with their
// defects' locations, assigning a plan to a defect, and the plan commands of the main window.
#include "dialogrunner.h"
#include "documentresults.h"
#include "fixtures.h"
#include "cellwidth.h"
#include "languagefixture.h"
#include "ovxwindowstate.h"
#include "ovxtest.h"
#include "planfixture.h"
#include "realboxes.h"
#include "recordedboxes.h"
#include "resourcetraps.h"
#include "filechooser.h"
#include "woxmainwindow.h"
#include "woxmarkeritem.h"
#include "woxplaneditor.h"
#include "woxplangraphicsview.h"
#include "woxplaninfodialog.h"
#include "woxsqltablemodel.h"
#include "woxtableview.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QPushButton>
#include <QSqlQuery>
#include <QtMath>

using plantest::PlanProject;

namespace {
// Finds the button by its object name and clicks it synchronously, so the slot and the dialogs it
// opens have finished when this returns. Answers, file choices and dialog runners must therefore
// be set before the call. A failed QVERIFY2 leaves only this helper: the test is marked as failed,
// but the calling function goes on with its next line.
void click(QWidget *dialog, const char *name)
{
    auto *button = dialog->findChild<QPushButton *>(QString::fromLatin1(name));
    QVERIFY2(button, name);
    button->click();
}

// The files the next file dialogs choose.
void choose(const QStringList &files)
{
    // The hook returns one string, so several paths are passed joined by line breaks. The lambda
    // holds its own copy of the list and gives the same answer at every call until another chooser
    // is set.
    ovx::setFileChooser([files](const ovx::FileChoice &) { return files.join(QLatin1Char('\n')); });
}

// Takes an id of the plan table, not of plan_info; callers convert with planIdOf(). A NULL width
// or height reads as 0.
QSize storedSize(PlanProject &p, int planId)
{
    return QSize(p.stored("plan", planId, "plan_width").toInt(), p.stored("plan", planId, "plan_height").toInt());
}

// Counts the markers drawn in a scene, which shows whether a preview was rebuilt without losing or
// doubling them. The scene must not be null.
int markerCount(QGraphicsScene *scene)
{
    int count = 0;
    // qgraphicsitem_cast compares the type() of the item and gives null for the plan picture,
    // texts and other items, so these add 0.
    for (QGraphicsItem *item : scene->items())
        count += qgraphicsitem_cast<WOXMarkerItem *>(item) ? 1 : 0;
    return count;
}

// Selects exactly these rows of the dialog's table, leaving the current row as it is.
void selectOnly(WOXPlanInfoDialog &dialog, const QList<int> &rows)
{
    // Rows are positions in the table, not ids. Select adds to what is already selected, which is
    // why the old selection is cleared first; the Rows flag widens the one index in column 1 to
    // its whole row. An empty list leaves nothing selected.
    QItemSelectionModel *selection = dialog.table()->selectionModel();
    selection->clearSelection();
    for (int row : rows)
        selection->select(dialog.table()->model()->index(row, 1), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// The file last changed on that day (noon); the path.
QString changedOn(const QString &path, const QDate &day)
{
    QFile file(path);
    // setFileTime() works only on an open file, and ReadWrite opens it without truncating its
    // content. Noon keeps a shift of a few hours from moving the file to a neighbouring day. On
    // failure the result is an empty path, which callers can check.
    if (!file.open(QIODevice::ReadWrite)
        || !file.setFileTime(QDateTime(day, QTime(12, 0)), QFileDevice::FileModificationTime))
        return QString();
    return path;
}
} // namespace

// Runs the plan dialog against a fresh project in each test. A test fills a PlanProject, queues
// the answers to the expected message boxes, opens the dialog with -1 or with the id of a defect
// that is to get a plan, and clicks its buttons. It then compares the boxes shown, the models and
// the database rows. Ids come in two kinds: plan_info holds the name and date of a plan, and its
// plan_id leads to the plan row with the picture and its size.
class TestPlanManagement : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // QtTest calls this before every test function and every data row, so no test sees
        // settings that an earlier one left behind.
        ovxtest::clearSettings();
        WOXProjectImages::setConverterPath(ovxtest::buildDir() + "/bin/ptc/ptc");
    }
    void cleanup()
    {
        // These hooks outlive a test, and some runners capture local variables of their test by
        // reference. Left in place, they would be called later with references to variables that
        // no longer exist. QtTest calls cleanup() after a failed test too.
        ovx::setFileChooser({});
        ovx::setDialogRunner({});
        WOXProjectImages::setConverterPath(QString());
    }

    void addsImageAndPdfPlans()
    {
        ovxtest::RecordedBoxes recorded;
        PlanProject p;
        // The JPEG carries a capture date of its own, while the PNG is given only a file date, so
        // the two take their plan dates from different sources.
        const QString jpeg = plantest::jpegFile(800, 600, "Erdgeschoss.jpg", "2014:05:03 17:22:10");
        const QString png = plantest::pngFile(600, 400, "Keller.png", QDate(2019, 8, 7));
        const QString missing = ovxtest::freshDir() + "/fehlt.jpg";
        // The missing file stands in the middle, so the two files after it show that one failure
        // does not stop the import of the rest.
        choose({jpeg, changedOn(plantest::pdfFile("Dach.PDF"), QDate(2018, 1, 2)), missing, png,
                changedOn(plantest::pdfFile("Garage.pdf"), QDate(2017, 6, 5))});
        WOXPlanInfoDialog dialog(&p.project, -1);
        dialog.initTableView();
        dialog.show();
        click(&dialog, "pbAddPlans");
        // Five files give exactly one box, for the missing one.
        QCOMPARE(recorded.titles(), QStringList{"Fehler Plan Import"});
        QCOMPARE(recorded.texts(), QStringList{"Der Plan " + missing
                                            + " konnte nicht importiert werden.\n\nexistiert nicht."});
        WOXSqlTableModel *plans = p->models().planInfoModel();
        QCOMPARE(plans->rowCount(), 4);
        QCOMPARE(p.storedCount("plan_info"), 4);
        // Dates are looked up by plan name, so the check does not depend on the row order. A plan
        // that is absent yields an invalid date and fails the comparison.
        QHash<QString, QVariant> dates;
        for (int row = 0; row < plans->rowCount(); ++row) {
            dates.insert(plans->fieldData(row, "plan_name").toString(), plans->fieldData(row, "date"));
            QCOMPARE(plans->fieldData(row, "plan_index").toString(), QString());
            // The picture is read through plan_id, which proves that the plan_info row leads to a
            // stored, readable picture.
            QVERIFY(!p->images().readPlanPixmap(plans->fieldData(row, "plan_id").toInt()).isNull());
        }
        QCOMPARE(dates.value("Erdgeschoss.jpg").toDate(), QDate(2014, 5, 3));
        QCOMPARE(dates.value("Keller.png").toDate(), QDate(2019, 8, 7));
        // Both spellings of the suffix go through the converter; a PDF plan is dated by its file
        // as a picture without a capture date is.
        QCOMPARE(dates.value("Dach.PDF").toDate(), QDate(2018, 1, 2));
        QCOMPARE(dates.value("Garage.pdf").toDate(), QDate(2017, 6, 5));
        // The last plan added is current.
        QCOMPARE(plans->fieldData(dialog.table()->currentIndex().row(), "plan_name").toString(),
                 QStringLiteral("Garage.pdf"));
        QVERIFY(p->changes().isChanged());
    }

    void removesPlansAndUnlocatesTheirDefects()
    {
        ovxtest::RecordedBoxes recorded;
        PlanProject p;
        const int a = p.addPlan(300, 300, "A");
        const int b = p.addPlan(300, 300, "B");
        const int c = p.addPlan(300, 300, "C");
        // Taken before the removal, because the plan_info rows that lead to these plan ids are
        // gone afterwards.
        const int planA = p.planIdOf(a), planC = p.planIdOf(c);
        const int onA = p.addDefect("Auf A", a);
        const int markerA = p.addMarker(onA, a, 1, QPointF(5, 5));
        const int textA = p.addMarkerText(onA, a, "Auf A", QPointF(5, 5));
        const int onB1 = p.addDefect("Auf B", b);
        p.addDefect("Auch auf B", b);
        // B gets a marker as well, so that the refused removal can be shown to leave its locations
        // untouched.
        const int markerB = p.addMarker(onB1, b, 1, QPointF(5, 5));
        WOXPlanInfoDialog dialog(&p.project, -1);
        dialog.initTableView();
        dialog.show();
        // The count goes by the defects assigned to the plan, not by markers: the second defect on
        // B has none.
        QCOMPARE(dialog.countDefectsOnPlan(b), 2);
        selectOnly(dialog, {0, 1, 2});
        // Answers are used in the order of the questions. After the common question the plans are
        // handled from the last row up: C has no defects and raises no question, then B is asked
        // about, then A. Swapping the last two answers would keep A and delete B.
        recorded.answer(ovx::BoxButton::Ok);    // the three plans
        recorded.answer(ovx::BoxButton::Abort); // B carries two defects: kept
        recorded.answer(ovx::BoxButton::Ok);    // A carries one defect: removed
        click(&dialog, "pbRemovePlans");
        QCOMPARE(recorded.titles(), QStringList({"Pläne löschen", "Plan löschen", "Plan löschen"}));
        QCOMPARE(recorded.texts().at(0), QStringLiteral("Sie haben 3 Pläne zum Löschen ausgewählt:\nA\nB\nC\n\nSollen "
                                                     "diese Pläne tatsächlich gelöscht werden?"));
        // The number is worded by case: two defects are counted in figures, a single one is
        // written out.
        QVERIFY(recorded.texts().at(1).startsWith("Der Plan B ist 2 Mängeln zugeordnet."));
        QVERIFY(recorded.texts().at(2).startsWith("Der Plan A ist einem Mangel zugeordnet."));
        QCOMPARE(p.storedCount("plan_info"), 1);
        QCOMPARE(p.stored("plan_info", b, "plan_name").toString(), QStringLiteral("B"));
        // Removing a plan deletes its picture row along with its plan_info row. A row that does
        // not exist reads as a null value.
        QVERIFY(p.stored("plan", planA, "id").isNull());
        QVERIFY(p.stored("plan", planC, "id").isNull());
        // The defect itself survives. Both of its references go back to -1, the value for a defect
        // without a plan, so neither points to a deleted row.
        QCOMPARE(p.stored("defect", onA, "plan_info_id").toInt(), -1);
        QCOMPARE(p.stored("defect", onA, "plan_id").toInt(), -1);
        QVERIFY(p.stored("marker", markerA, "id").isNull());
        QVERIFY(p.stored("marker_text", textA, "id").isNull());
        QCOMPARE(p.stored("defect", onB1, "plan_info_id").toInt(), b);
        QCOMPARE(p.stored("marker", markerB, "id").toInt(), markerB);
        // The first row is selected and shown.
        QCOMPARE(dialog.table()->currentIndex().row(), 0);
        // B has moved from row 1 to row 0, so the preview has to follow the new first row.
        QCOMPARE(dialog.lastPlanShown(), p.planIdOf(b));
        QVERIFY(p->changes().isChanged());
    }

    // Return in a cell editor commits the cell and leaves the dialog open.
    // A PDF whose page content is damaged renders blank: it is refused with the converter's
    // complaint, and nothing is stored.
    void damagedPdfIsRefused()
    {
        ovxtest::RecordedBoxes recorded;
        PlanProject p;
        const QString path = ovxtest::freshDir() + "/Kaputt.pdf";
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The objects and the page tree are well formed; only the page content is wrong, as it is
        // declared FlateDecode but holds plain text. The error therefore shows up when the page is
        // drawn, not when the file is opened.
        file.write("%PDF-1.4\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n"
                   "2 0 obj<</Type/Pages/Kids[3 0 R]/Count 1>>endobj\n"
                   "3 0 obj<</Type/Page/Parent 2 0 R/MediaBox[0 0 200 100]/Contents 4 0 R>>endobj\n"
                   "4 0 obj<</Length 40/Filter/FlateDecode>>stream\nthis is not deflate data at all!!!!!!!!\n"
                   "endstream endobj\ntrailer<</Root 1 0 R>>\n%%EOF\n");
        // Closing writes out the buffered bytes; the converter reads the file by its path and
        // might otherwise find it incomplete.
        file.close();
        choose({path});
        WOXPlanInfoDialog dialog(&p.project, -1);
        dialog.initTableView();
        dialog.show();
        click(&dialog, "pbAddPlans");
        // The emptiness check comes first because first() on an empty list asserts. It also guards
        // the two lines below, since a failed check ends the test here.
        QVERIFY2(!recorded.titles().isEmpty() && recorded.titles().first() == "PDF-Fehler", qPrintable(recorded.titles().join('|')));
        QVERIFY2(recorded.texts().first().contains(path), qPrintable(recorded.texts().first()));
        QVERIFY2(recorded.asked.first().detailedText.contains("compression"), qPrintable(recorded.asked.first().detailedText));
        QCOMPARE(p.storedCount("plan_info"), 0);
        QCOMPARE(p.storedCount("plan"), 0);
    }

    // A plan file that cannot be read, added or loaded as a new version through the real
    // dialog: one box says what failed and why, and no second one follows; nothing is stored.
    void unreadablePlanIsToldOnce_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        // The texts keep their %1 because the path is known only in the test itself, which creates
        // a new directory for each row.
        const QString unreadable = "Die PDF-Datei %1 konnte nicht gelesen werden: sie ist beschädigt oder keine "
                                   "PDF-Datei.\nDer Plan wurde nicht importiert.";
        const QString noPicture = "Der Plan %1 konnte nicht importiert werden.\n\nDie Datei enthält kein lesbares Bild.";
        QTest::newRow("no PDF, added") << "pbAddPlans" << "Plan.pdf" << "PDF-Fehler" << unreadable;
        QTest::newRow("no PDF, new version") << "pbNewPlanVersion" << "Plan.pdf" << "PDF-Fehler" << unreadable;
        QTest::newRow("no picture, added") << "pbAddPlans" << "Plan.jpg" << "Fehler Plan Import" << noPicture;
        QTest::newRow("no picture, new version")
            << "pbNewPlanVersion" << "Plan.jpg" << "Fehler Plan Import" << noPicture;
    }
    void unreadablePlanIsToldOnce()
    {
        QFETCH(QString, button);
        QFETCH(QString, file);
        QFETCH(QString, title);
        QFETCH(QString, text);
        PlanProject p;
        const int plan = p.addPlan(300, 200, "EG");
        // The picture bytes before the attempt, to show at the end that a failed new version did
        // not overwrite the plan in use.
        const QByteArray before = p->images().readPlanBytes(p.planIdOf(plan));
        const QString path = ovxtest::freshDir() + "/" + file;
        // Both kinds of file get the same plain text. The suffix alone sends Plan.pdf to the
        // converter and Plan.jpg to the picture reader, and each of them has to refuse it in its
        // own words.
        QVERIFY(ovxtest::writeFile(path, QByteArray("Name;Firma;Ort\n").repeated(40)));
        choose({path});
        WOXPlanInfoDialog dialog(&p.project, -1);
        dialog.initTableView();
        dialog.show();
        // A new version needs exactly one selected plan, otherwise the click would end in a
        // different message.
        selectOnly(dialog, {0});
        ovxtest::RealBoxes boxes({});
        click(&dialog, qPrintable(button));
        // Comparing the whole list also catches a second box after the first.
        QCOMPARE(boxes.titles, QStringList{title});
        QCOMPARE(boxes.texts.value(0), text.arg(path));
        if (title == "PDF-Fehler")
            QVERIFY2(!boxes.detailedTexts.value(0).isEmpty(), "the converter's complaint in the details");
        // The one plan is the existing one, so the same counts hold for adding and for a new
        // version.
        QCOMPARE(p.storedCount("plan_info"), 1);
        QCOMPARE(p.storedCount("plan"), 1);
        QCOMPARE(p->images().readPlanBytes(p.planIdOf(plan)), before);
    }

    // A damaged page with a complaint of the converter for each of its 200 drawing commands: the
    // real box keeps its button on the screen and holds every line in its details.
    void damagedPdfBoxFitsTheScreen()
    {
        PlanProject p;
        const QString path = ovxtest::freshDir() + "/Unlesbar.pdf";
        // 200 invented operators, zz0 to zz199, each on a line of its own. As their names differ,
        // every complaint can be looked up separately.
        QByteArray content;
        for (int i = 0; i < 200; ++i)
            content += "zz" + QByteArray::number(i) + "\n";
        // The stream length is computed from the content, so the stream itself is intact and the
        // unknown operators are what the converter complains about.
        QVERIFY(ovxtest::writeFile(path, "%PDF-1.4\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n"
                                         "2 0 obj<</Type/Pages/Kids[3 0 R]/Count 1>>endobj\n"
                                         "3 0 obj<</Type/Page/Parent 2 0 R/MediaBox[0 0 200 100]/Contents 4 0 R>>endobj\n"
                                         "4 0 obj<</Length "
                                             + QByteArray::number(content.size()) + ">>stream\n" + content
                                             + "endstream endobj\ntrailer<</Root 1 0 R>>\n%%EOF\n"));
        choose({path});
        ovxtest::RealBoxes boxes({});
        WOXPlanInfoDialog dialog(&p.project, -1);
        dialog.initTableView();
        dialog.show();
        click(&dialog, "pbAddPlans");
        // value(0) gives an empty string when no box appeared, so this check fails cleanly; the
        // at(0) calls below rely on it.
        QCOMPARE(boxes.titles.value(0), QString("PDF-Fehler"));
        QVERIFY2(boxes.texts.at(0).contains(path), qPrintable(boxes.texts.at(0)));
        QVERIFY2(boxes.onScreen.at(0), qPrintable(boxes.texts.at(0)));
        // The closing quote belongs to the searched text: without it, zz1 would also be found in
        // the line for zz10.
        for (int i = 0; i < 200; ++i)
            QVERIFY2(boxes.detailedTexts.at(0).contains(QString("Unknown operator 'zz%1'").arg(i)),
                     qPrintable(boxes.detailedTexts.at(0)));
        QCOMPARE(p.storedCount("plan"), 0);
    }

    void returnInDateCellKeepsTheDate()
    {
        ovxtest::RecordedBoxes recorded;
        PlanProject p;
        const int plan = p.addPlan(300, 300, "A");
        WOXPlanInfoDialog dialog(&p.project, -1);
        dialog.initTableView();
        dialog.show();
        // The editor is found through the focus widget below, and focus needs a window that is
        // really on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *model = qobject_cast<WOXSqlTableModel *>(dialog.table()->model());
        QVERIFY(model);
        // Row and column are looked up by id and field name, so the test does not depend on
        // sorting or column order.
        const QModelIndex cell = model->index(model->rowOfId(plan), model->fieldIndex("date"));
        dialog.table()->setCurrentIndex(cell);
        dialog.table()->edit(cell);
        // edit() opens the cell editor and gives it the focus. If the cell were read-only, another
        // widget would have the focus, and the cast or the check would fail.
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(editor);
        // The text is built by the model's own formatter, so it is in the form the model shows for
        // dates.
        editor->setText(WOXSqlTableModel::shortDateText(QDate(2021, 2, 3)));
        QTest::keyClick(editor, Qt::Key_Return);
        // Qt's standard item delegate commits on Return through a queued call, so the value
        // reaches the model only after the event loop has run.
        QCoreApplication::processEvents();
        // A Return that got past the editor to the dialog would press its default button.
        QVERIFY(dialog.isVisible());
        // The edited value is checked twice: here as a date in the model, and after closing as ISO
        // text in the database.
        QCOMPARE(model->fieldData(model->rowOfId(plan), "date", Qt::EditRole).toDate(), QDate(2021, 2, 3));
        click(&dialog, "pbClose");
        QCOMPARE(p.stored("plan_info", plan, "date").toString(), QStringLiteral("2021-02-03"));
    }

    // The first question names the plans it would delete, as the real box shows it; Escape
    // keeps them.
    void deleteQuestionNamesThePlans_data()
    {
        QTest::addColumn<QStringList>("plans");
        QTest::addColumn<QList<int>>("chosen");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("one")
            << QStringList{"Keller West"} << QList<int>{0} << "Plan löschen"
            << "Sie haben den Plan Keller West zum Löschen ausgewählt.\nSoll dieser Plan tatsächlich gelöscht werden?";
        QTest::newRow("the second of three")
            << QStringList{"Dach", "EG", "OG 1"} << QList<int>{1} << "Plan löschen"
            << "Sie haben den Plan EG zum Löschen ausgewählt.\nSoll dieser Plan tatsächlich gelöscht werden?";
        // Rows 0 and 2 leave out the middle one, so the question must list Dach and OG 1 but not
        // EG.
        QTest::newRow("two")
            << QStringList{"Dach", "EG", "OG 1"} << QList<int>{0, 2} << "Pläne löschen"
            << "Sie haben 2 Pläne zum Löschen ausgewählt:\nDach\nOG 1\n\nSollen diese Pläne tatsächlich gelöscht "
               "werden?";
        QStringList twelve;
        QList<int> all;
        // Two-digit numbers, Plan 01 to Plan 12, make the order by name the same as the order of
        // adding. Rows count from 0, so Plan 12 is row 11.
        for (int i = 1; i <= 12; ++i) {
            twelve << QString("Plan %1").arg(i, 2, 10, QLatin1Char('0'));
            all << i - 1;
        }
        // At most ten names are listed; of twelve plans the last two are summed up as "und 2
        // weitere".
        QTest::newRow("twelve") << twelve << all << "Pläne löschen"
                                << "Sie haben 12 Pläne zum Löschen ausgewählt:\n" + twelve.mid(0, 10).join('\n')
                                       + "\nund 2 weitere\n\nSollen diese Pläne tatsächlich gelöscht werden?";
    }
    void deleteQuestionNamesThePlans()
    {
        QFETCH(QStringList, plans);
        QFETCH(QList<int>, chosen);
        QFETCH(QString, title);
        QFETCH(QString, text);
        PlanProject p;
        for (const QString &name : plans)
            p.addPlan(300, 300, name);
        WOXPlanInfoDialog dialog(&p.project, -1);
        dialog.initTableView();
        dialog.show();
        selectOnly(dialog, chosen);
        ovxtest::RealBoxes boxes({});
        // The key goes to the table, which shows that the Delete key asks the same question as the
        // button for removing plans.
        QTest::keyClick(dialog.table(), Qt::Key_Delete);
        // Exactly one box: once the first question is declined, nothing further is asked and all
        // plans stay.
        QCOMPARE(boxes.titles, QStringList{title});
        QCOMPARE(boxes.texts, QStringList{text});
        QCOMPARE(p.storedCount("plan_info"), plans.size());
    }

    // A plan whose name holds a picture tag, removed, and a chosen file whose name holds one,
    // refused: the real boxes show the names as typed and open nothing they name.
    void boxesShowNamesAsText_data()
    {
        QTest::addColumn<int>("trap");
        QTest::addColumn<QString>("button");
        // Two buttons with three traps each give six rows. Removing puts the plan name into the
        // box, adding puts the file name there.
        for (const QString &button : {QString("pbRemovePlans"), QString("pbAddPlans")}) {
            QTest::newRow(qPrintable(button + ", picture")) << int(ovxtest::ResourceTraps::PrivatePicture) << button;
            QTest::newRow(qPrintable(button + ", FIFO")) << int(ovxtest::ResourceTraps::Fifo) << button;
            QTest::newRow(qPrintable(button + ", device")) << int(ovxtest::ResourceTraps::Device) << button;
        }
    }
    void boxesShowNamesAsText()
    {
        QFETCH(int, trap);
        QFETCH(QString, button);
        ovxtest::ResourceTraps traps;
        // If the traps could not be set up, nothing could be opened and the checks below would
        // prove nothing.
        QVERIFY(traps.isValid());
        const auto named = ovxtest::ResourceTraps::Trap(trap);
        PlanProject p;
        const QString name = traps.tagNaming(named, "EG ");
        p.addPlan(300, 300, name);
        // The file is named .png but holds plain text, so the import refuses it and has to show
        // its name in the box.
        const QString file = traps.fileNaming(named, "plan", ".png", QByteArray("Name;Firma;Ort\n").repeated(40));
        QVERIFY(!file.isEmpty());
        choose({file});
        WOXPlanInfoDialog dialog(&p.project, -1);
        dialog.initTableView();
        dialog.show();
        selectOnly(dialog, {0});
        ovxtest::RealBoxes boxes({});
        // grab() lays out and paints the box. Rich text loads its pictures during that work, so
        // without it a name taken as markup might go unnoticed.
        boxes.whenShown = [](QMessageBox *box) { box->grab(); };
        click(&dialog, qPrintable(button));
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts.first().contains(button == "pbAddPlans" ? file : name), qPrintable(boxes.texts.first()));
        QVERIFY2(traps.opened().isEmpty(), qPrintable(traps.opened()));
        QCOMPARE(boxes.html, QList<bool>{false});
        // The plan is still there in both cases: its removal was not confirmed, and the refused
        // file added none.
        QCOMPARE(p.storedCount("plan_info"), 1);
    }

    // The plan list on first start, and made narrower: every date whole ("03.02.202" before),
    // in each language.
    void planDatesWholeOnFirstStart_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("catalogue");
        // German needs no catalogue, since the texts in the program are German already.
        QTest::newRow("de") << QLocale(QLocale::German, QLocale::Germany) << QString();
        QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "wox_en";
        QTest::newRow("es") << QLocale(QLocale::Spanish, QLocale::Spain) << "wox_es";
    }
    void planDatesWholeOnFirstStart()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, catalogue);
        QVERIFY(ovxtest::useLanguage(locale, catalogue));
        // The guard also runs when a failed check leaves the function early, so no translation is
        // carried over into later tests.
        const auto restore = qScopeGuard([] { ovxtest::removeTranslators(); });
        PlanProject p;
        WOXSqlTableModel *plans = p->models().planInfoModel();
        // One day below ten and one above, because a short date format may write a single digit
        // with or without a leading zero.
        for (int day : {3, 28}) {
            const int id = p.addPlan(300, 200, QStringLiteral("Erdgeschoss Ost %1").arg(day));
            QVERIFY(plans->setFieldData(plans->rowOfId(id), "date", QDate(2024, 12, day)));
        }
        // Writes the dates before the dialog is opened on them.
        QVERIFY(plans->submitChanges(false));
        WOXPlanInfoDialog dialog(&p.project, -1);
        dialog.initTableView();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        WOXTableView *table = dialog.table();
        // Column widths are settled only after the first paint and once no change of the column
        // rules is pending; measured earlier, they would be provisional.
        QTRY_VERIFY(table->firstPaintDone() && !table->columnRulesChanged);
        const int column = plans->fieldIndex("date");
        // Returns an empty string when all dates fit, otherwise a description of the first cell
        // that does not, such as "03.12.2024" needs 80 of 72. Comparing it with QString() puts
        // that text into the failure message. An empty cell counts as a failure, so missing dates
        // cannot pass as fitting. Each call measures anew.
        const auto datesWhole = [&] {
            for (int row = 0; row < table->model()->rowCount(); ++row) {
                const QString shown = table->model()->index(row, column).data().toString();
                const int needed = ovxtest::cellWidthNeeded(table, table->model()->index(row, column));
                if (shown.isEmpty() || needed > table->columnWidth(column))
                    return QStringLiteral("\"%1\" needs %2 of %3").arg(shown).arg(needed).arg(table->columnWidth(column));
            }
            return QString();
        };
        QCOMPARE(datesWhole(), QString());
        dialog.resize(dialog.minimumWidth(), dialog.height());
        // The window system may apply a new size with a delay, so the test waits for it before
        // measuring again.
        QTRY_COMPARE(dialog.width(), dialog.minimumWidth());
        QCOMPARE(datesWhole(), QString());
    }

    // A plan takes its file's date by one rule, whatever the kind of the file: a PDF and a PNG
    // (no capture date in either) take the day the file last changed, as added and as a new
    // version of a plan.
    void planDatesFollowOneRule_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("newVersion");
        // Two kinds of file, each added and loaded as a new version, give four rows.
        for (const char *kind : {"png", "pdf"}) {
            QTest::addRow("%s added", kind) << kind << false;
            QTest::addRow("%s as a new version", kind) << kind << true;
        }
    }
    void planDatesFollowOneRule()
    {
        QFETCH(QString, kind);
        QFETCH(bool, newVersion);
        ovxtest::RecordedBoxes recorded;
        PlanProject p;
        const QDate day(2016, 9, 14);
        const QString file = kind == "pdf" ? changedOn(plantest::pdfFile("Plan.pdf"), day)
                                           : plantest::pngFile(600, 400, "Plan.png", day);
        // changedOn() returns an empty path when the date could not be set.
        QVERIFY(!file.isEmpty());
        const int existing = newVersion ? p.addPlan(300, 300, "EG") : -1;
        WOXPlanInfoDialog dialog(&p.project, -1);
        dialog.initTableView();
        dialog.show();
        choose({file});
        if (newVersion) {
            selectOnly(dialog, {0});
            recorded.answer(ovx::BoxButton::Abort); // no plan editor now
            click(&dialog, "pbNewPlanVersion");
        } else {
            click(&dialog, "pbAddPlans");
        }
        WOXSqlTableModel *plans = p->models().planInfoModel();
        // One row in either case: an added plan is the first in the project, and a new version
        // replaces the picture of the existing plan instead of adding a row.
        QCOMPARE(plans->rowCount(), 1);
        const int id = plans->fieldData(0, "id").toInt();
        if (newVersion)
            QCOMPARE(id, existing);
        QCOMPARE(p.stored("plan_info", id, "date").toString(), day.toString(Qt::ISODate));
    }

    void newVersion_data()
    {
        QTest::addColumn<QSize>("file");
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<double>("sx");
        QTest::addColumn<double>("sy");
        // The old plan is 2000 x 1000. The new picture is halved to that same size, so both
        // factors are 1 and the markers keep their places.
        QTest::newRow("larger") << QSize(4000, 2000) << QSize(2000, 1000) << 1.0 << 1.0;
        // This picture is stored as it is. Against the old 2000 x 1000 the factors are 1500 / 2000
        // = 0.75 across and 1500 / 1000 = 1.5 down, so a mix-up of the two axes shows.
        QTest::newRow("square") << QSize(1500, 1500) << QSize(1500, 1500) << 0.75 << 1.5;
    }
    void newVersion()
    {
        QFETCH(QSize, file);
        QFETCH(QSize, stored);
        QFETCH(double, sx);
        QFETCH(double, sy);
        ovxtest::RecordedBoxes recorded;
        PlanProject p;
        const int plan = p.addPlan(2000, 1000, "EG");
        const int planId = p.planIdOf(plan);
        const int defect = p.addDefect("Riss", plan);
        const int marker = p.addMarker(defect, plan, 1, QPointF(240, 88), 0.15);
        const int text = p.addMarkerText(defect, plan, "Riss", QPointF(300, 400));
        WOXPlanInfoDialog dialog(&p.project, -1);
        dialog.initTableView();
        dialog.show();
        choose({plantest::jpegFile(file.width(), file.height(), "neu.jpg", "2021:02:03 10:00:00")});
        recorded.answer(ovx::BoxButton::Abort);
        // No row is selected by hand: opened without a defect, the dialog has already selected its
        // first plan.
        click(&dialog, "pbNewPlanVersion");
        QCOMPARE(recorded.titles(), QStringList{"Neue Planversion laden"});
        QCOMPARE(storedSize(p, planId), stored);
        // The picture is exchanged in place. Both ids and the name stay, so defects and markers
        // keep their plan; the name does not become that of the file.
        QCOMPARE(p->models().planInfoModel()->fieldData(0, "plan_id").toInt(), planId);
        QCOMPARE(p->models().planInfoModel()->fieldData(0, "id").toInt(), plan);
        QCOMPARE(p->models().planInfoModel()->fieldData(0, "plan_name").toString(), QStringLiteral("EG"));
        QCOMPARE(p.stored("plan_info", plan, "date").toString(), QStringLiteral("2021-02-03"));
        // pos + transformation point scaled (160, 512 for markers; 0, 0 for texts).
        QCOMPARE(p.stored("marker", marker, "pos_x").toDouble(), (240 + 160) * sx - 160);
        QCOMPARE(p.stored("marker", marker, "pos_y").toDouble(), (88 + 512) * sy - 512);
        // A marker has a single scale factor, and it follows the height: 0.15 * 1.5 = 0.225 in the
        // square row.
        QCOMPARE(p.stored("marker", marker, "scale_factor").toDouble(), 0.15 * sy);
        QCOMPARE(p.stored("marker_text", text, "pos_x").toDouble(), 300 * sx);
        QCOMPARE(p.stored("marker_text", text, "pos_y").toDouble(), 400 * sy);
        QCOMPARE(markerCount(dialog.planScene()), 1);
    }

    // Without a shown picture of that plan the old size is the stored one; without any
    // stored size the markers stay as they are.
    void newVersionWithoutPreview_data()
    {
        QTest::addColumn<bool>("storedSizeKnown");
        QTest::newRow("stored size") << true;
        QTest::newRow("no size") << false;
    }
    void newVersionWithoutPreview()
    {
        QFETCH(bool, storedSizeKnown);
        ovxtest::RecordedBoxes recorded;
        PlanProject p;
        // A takes the first row and is shown on opening, so the picture of B is never loaded into
        // the preview.
        p.addPlan(600, 600, "A");
        const int b = p.addPlan(2000, 1000, "B");
        const int defect = p.addDefect("Riss", b);
        const int marker = p.addMarker(defect, b, 1, QPointF(240, 88), 0.15);
        if (!storedSizeKnown) {
            // Written directly in SQL to produce a plan row that has a picture but no recorded
            // size.
            QSqlQuery query(p->connection());
            QVERIFY(query.exec(QStringLiteral("UPDATE plan SET plan_width = NULL, plan_height = NULL WHERE id = %1")
                                   .arg(p.planIdOf(b))));
        }
        WOXPlanInfoDialog dialog(&p.project, -1);
        dialog.initTableView();
        dialog.show();
        QCOMPARE(dialog.lastPlanShown(), p.planIdOf(p->models().planInfoModel()->fieldData(0, "id").toInt()));
        // Selects B without making it the current row, so the preview stays on A and the old size
        // of B cannot come from a shown picture.
        selectOnly(dialog, {1});
        choose({plantest::jpegFile(1500, 1500, "neu.jpg")});
        recorded.answer(ovx::BoxButton::Abort);
        click(&dialog, "pbNewPlanVersion");
        const double x = p.stored("marker", marker, "pos_x").toDouble();
        const double y = p.stored("marker", marker, "pos_y").toDouble();
        const double scale = p.stored("marker", marker, "scale_factor").toDouble();
        // Dividing by an unknown size of 0 would store infinity or NaN; this holds for both rows
        // of data.
        QVERIFY(qIsFinite(x) && qIsFinite(y) && qIsFinite(scale));
        if (storedSizeKnown) {
            QCOMPARE(storedSize(p, p.planIdOf(b)), QSize(1500, 1500));
            // The stored 2000 x 1000 gives the factors 0.75 and 1.5, so x is 140 and the scale
            // 0.225, as with a shown picture.
            QCOMPARE(x, (240 + 160) * 0.75 - 160);
            QCOMPARE(scale, 0.15 * 1.5);
        } else {
            // No limit: the plan-size setting applies.
            QCOMPARE(storedSize(p, p.planIdOf(b)), QSize(1500, 1500));
            QCOMPARE(x, 240.0);
            QCOMPARE(scale, 0.15);
        }
    }

    void newVersionOpensThePlanEditor()
    {
        ovxtest::RecordedBoxes recorded;
        PlanProject p;
        // Old and new picture have the same size, so no scaling takes part here.
        const int plan = p.addPlan(1000, 1000, "EG");
        p.addDefect("Erster", plan);
        const int last = p.addDefect("Letzter", plan);
        WOXPlanInfoDialog dialog(&p.project, -1);
        dialog.initTableView();
        dialog.show();
        choose({plantest::jpegFile(1000, 1000, "neu.jpg")});
        recorded.answer(ovx::BoxButton::Ok);
        int editedDefect = 0;
        // Takes the place of running the dialog: it notes the defect being edited, presses OK and
        // returns the result. Any other dialog is rejected. The reference to editedDefect holds
        // because the runner is called during the click below.
        ovx::setDialogRunner([&editedDefect](QDialog *d) {
            auto *editor = qobject_cast<WOXPlanEditor *>(d);
            if (!editor)
                return int(QDialog::Rejected);
            editedDefect = editor->view()->currentDefectId();
            editor->findChild<QPushButton *>("pbOk")->click();
            return editor->result();
        });
        click(&dialog, "pbNewPlanVersion");
        // The last defect of the plan without a marker got one.
        QCOMPARE(editedDefect, last);
        // One marker for the last defect and one in the whole table: the first defect got none.
        QCOMPARE(p->records().markerIdsOfDefect(last).size(), 1);
        QCOMPARE(p.storedCount("marker"), 1);
        QCOMPARE(markerCount(dialog.planScene()), 1);
    }

    void newVersionNeedsOnePlan()
    {
        ovxtest::RecordedBoxes recorded;
        PlanProject p;
        p.addPlan(300, 300, "A");
        p.addPlan(300, 300, "B");
        WOXPlanInfoDialog dialog(&p.project, -1);
        dialog.initTableView();
        dialog.show();
        // An empty list clears the selection the dialog made on opening.
        selectOnly(dialog, {});
        click(&dialog, "pbNewPlanVersion");
        selectOnly(dialog, {0, 1});
        click(&dialog, "pbNewPlanVersion");
        QCOMPARE(recorded.texts(), QStringList({"Wählen Sie zunächst per Mausklick einen Plan aus.",
                                             "Sie haben mehrere Pläne ausgewählt. Wählen Sie nur einen Plan aus."}));
    }

    void assignsAPlanToADefect()
    {
        ovxtest::RecordedBoxes recorded;
        PlanProject p;
        const int a = p.addPlan(300, 300, "A");
        const int b = p.addPlan(300, 300, "B");
        const int unlocated = p.addDefect("Ohne Plan");
        {
            // The id of a defect opens the dialog in its assigning mode. The inner block destroys
            // this dialog before a second one is opened for the same defect.
            WOXPlanInfoDialog dialog(&p.project, unlocated);
            dialog.initTableView();
            dialog.show();
            QVERIFY(dialog.findChild<QPushButton *>("pbAssignPlanToDefect")->isVisible());
            QVERIFY(dialog.findChild<QPushButton *>("pbAssignPlanToDefect")->isDefault());
            // Nothing is selected for a defect without plan.
            QVERIFY(dialog.table()->selectionModel()->selectedRows().isEmpty());
            // Row 1 is plan B.
            dialog.table()->selectRowAndFocus(1);
            click(&dialog, "pbAssignPlanToDefect");
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        }
        WOXSqlTableModel *defects = p->models().defectModel();
        const int row = defects->rowOfId(unlocated);
        // A defect refers both to the plan_info row and to the plan row; the two must change
        // together.
        QCOMPARE(defects->fieldData(row, "plan_info_id").toInt(), b);
        QCOMPARE(defects->fieldData(row, "plan_id").toInt(), p.planIdOf(b));
        // Assigning changes only the model. The row stays dirty until it is submitted, which is
        // done here before the marker is added.
        QVERIFY(defects->isDirty());
        QVERIFY(defects->submitChanges(false));

        // The marker gives the defect a location that is lost when its plan is exchanged.
        const int marker = p.addMarker(unlocated, b, 1, QPointF(1, 1));
        WOXPlanInfoDialog dialog(&p.project, unlocated);
        dialog.initTableView();
        dialog.show();
        // Opened on the defect's plan; assigning the same plan does nothing.
        QCOMPARE(p->models().planInfoModel()->fieldData(dialog.table()->currentIndex().row(), "id").toInt(), b);
        QCOMPARE(markerCount(dialog.planScene()), 1);
        click(&dialog, "pbAssignPlanToDefect");
        QVERIFY(dialog.isVisible());
        // Covers the first dialog as well: giving a plan to a defect that had none asks nothing
        // either.
        QVERIFY(recorded.asked.isEmpty());
        dialog.table()->selectRowAndFocus(0);
        recorded.answer(ovx::BoxButton::Ok);
        click(&dialog, "pbAssignPlanToDefect");
        QCOMPARE(recorded.titles(), QStringList{"Plan austauschen"});
        // The position of the marker was valid only on plan B, so the marker is deleted with the
        // exchange.
        QVERIFY(p.stored("marker", marker, "id").isNull());
        QCOMPARE(defects->fieldData(defects->rowOfId(unlocated), "plan_info_id").toInt(), a);
    }

    void mainWindowCommands()
    {
        ovxtest::RecordedBoxes recorded;
        const QString path = ovxtest::freshDir() + "/Haus.fxp";
        int unlocated = 0, plan = 0;
        {
            // The project exists only in this block, so the saved file is no longer in use by it
            // when the main window opens it.
            PlanProject p;
            plan = p.addPlan(600, 600, "EG");
            unlocated = p.addDefect("Ohne Plan");
            QCOMPARE(p->saveProject(path), ovx::SaveResult::Saved);
        }
        WOXMainWindow window;
        setOvxMainWindow(&window);
        window.startWithNewProject();
        QCOMPARE(window.openProjectFile(path, false, true), ovx::OpenResult::Opened);
        QStringList shown;
        // Serves both dialogs and notes them in the order they open. The mode is written as a
        // number: "plans 0" is plain plan management, "plans 1" assigns a plan to a defect. Any
        // other dialog is rejected.
        ovx::setDialogRunner([&shown](QDialog *d) {
            if (auto *plans = qobject_cast<WOXPlanInfoDialog *>(d)) {
                shown << QStringLiteral("plans %1").arg(plans->assignMode());
                plans->show();
                plans->table()->selectRowAndFocus(0);
                // Assigning closes the dialog with Accepted, which the main window needs in order
                // to go on to the plan editor.
                if (plans->assignMode())
                    plans->findChild<QPushButton *>("pbAssignPlanToDefect")->click();
                else
                    plans->findChild<QPushButton *>("pbClose")->click();
                return plans->result();
            }
            if (auto *editor = qobject_cast<WOXPlanEditor *>(d)) {
                shown << QStringLiteral("editor %1").arg(editor->view()->currentDefectId());
                editor->findChild<QPushButton *>("pbOk")->click();
                return editor->result();
            }
            return int(QDialog::Rejected);
        });
        QAction *action = window.commands().actionEditPlanTable;
        QVERIFY(action->isEnabled());
        action->trigger();
        QCOMPARE(shown, QStringList{"plans 0"});
        // A double click on the hint of a defect without plan: plan management for it, then
        // the plan editor on the plan it got.
        WOXSqlTableModel *defects = window.project()->models().defectModel();
        window.defectTable()->selectRowAndFocus(defects->rowOfId(unlocated));
        // The selected defect has no plan, so its preview holds no item.
        QVERIFY(window.planPreviewScene()->items().isEmpty());
        // A graphics view receives its mouse events through its viewport, so the double click has
        // to be sent there.
        QTest::mouseDClick(window.planPreview()->viewport(), Qt::LeftButton);
        QCOMPARE(shown, QStringList({"plans 0", "plans 1", QStringLiteral("editor %1").arg(unlocated)}));
        QCOMPARE(defects->fieldData(defects->rowOfId(unlocated), "plan_info_id").toInt(), plan);
        // The marker made in the plan editor appears in the preview of the main window without
        // selecting the defect again.
        QCOMPARE(markerCount(window.planPreviewScene()), 1);
        window.closeProject(false);
        // The window is a local variable; the global pointer must not outlive it.
        setOvxMainWindow(nullptr);
    }
};

// The class is declared in this source file and uses Q_OBJECT, so the moc output has to be
// included here, after the declaration.
OVX_TEST_CLASS(TestPlanManagement)
#include "tst_planinfodialog.moc"
