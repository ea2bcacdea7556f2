// Random steps of a user on the report editor of the real main window, checked against a model
// of what the user did: report times typed, workforce rows added, given a day's work and
// removed, their time recording edited and confirmed or cancelled, reports switched through the
// report list, saves, and the diary closed and opened again, also without saving first. After
// every save the complete rows of the diary file, read by Python's sqlite3, are those of the
// model; after every step the grids show the model's rows. Closing without saving asks to save
// exactly when the model holds what the file lacks, or held it when the working copy was last
// written (a report switched); edits taken back before their report was written, such as a row
// added and removed again, leave nothing to save. Save leaves the work in the file, Discard
// leaves the file as last saved, Cancel keeps the work.
//
// The runs are seeded and bounded by steps: ctest runs fixed seeds; OVX_STRESS_SEED=<n> runs
// that seed alone, OVX_STRESS_SEED=random a random one (told at the start); OVX_STRESS_STEPS sets
// the length (a few hundred by default; thousands for a long run, with QTEST_FUNCTION_TIMEOUT
// raised above Qt Test's five minutes), OVX_STRESS_VERBOSE tells each step as it runs.
#include "cellfixture.h"
#include "dialogrunner.h"
#include "entryfixture.h"
#include "kavcelleditordelegate.h"
#include "kavdocument.h"
#include "kaventrywidget.h"
#include "kavmainwindow.h"
#include "kavsqltablemodel.h"
#include "kavtableview.h"
#include "kavtimeedit.h"
#include "kavtimerecordingwidget.h"
#include "ovxtest.h"
#include "recordedboxes.h"
#include "reportsteps.h"
#include "sqlitereader.h"
#include "stressrun.h"
#include "windowdiary.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTime>
#include <QToolButton>

#include <cmath>
#include <memory>

using namespace editortest;
using namespace reportsteps;

namespace {

// A value as Python's repr() shows it, the way the file is read back.
QString pyText(const QString &text)
{
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

QString pyValue(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QStringLiteral("None");
    if (value.type() == QVariant::Double) {
        QString text = QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
        if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')))
            text += QStringLiteral(".0");
        return text;
    }
    if (value.type() == QVariant::Int)
        return QString::number(value.toInt());
    return pyText(value.toString());
}

// What the user did, as the diary must hold it after a save.
struct Recording {
    int id = 0;
    int persons = 0;
    QString kind;
    QTime from, to; // invalid: empty
    QVariant breaks; // minutes, or null
    QVariant hours; // double, or null

    bool operator==(const Recording &o) const
    {
        return id == o.id && persons == o.persons && kind == o.kind && from == o.from && to == o.to
               && breaks == o.breaks && hours == o.hours;
    }
    bool operator!=(const Recording &o) const { return !(*this == o); }

    // The hours the dialog computes from persons, times and breaks; null without both times.
    void computeHours()
    {
        if (!from.isValid() || !to.isValid()) {
            hours = QVariant();
            return;
        }
        int seconds = from.secsTo(to);
        if (seconds < 0)
            seconds += 86400;
        hours = (seconds / 3600.0 - breaks.toInt() / 60.0) * persons;
    }
};

struct Crew {
    int id = 0;
    QString comment;
    int persons = 0;
    QString kinds;
    QVariant manHours; // double, or null
    QList<Recording> recordings;
};

struct Report {
    int id = 0;
    QTime timeFrom; // invalid: empty
    QList<Crew> crews;
};

// The diary of twoReports as the model holds it.
QList<Report> initialReports()
{
    QList<Report> reports;
    for (int report = 1; report <= 2; ++report) {
        Crew crew;
        crew.id = report * 10 + 1;
        crew.persons = 3;
        crew.kinds = QStringLiteral("Maurer, Helfer");
        crew.manHours = 24.0;
        Recording masons;
        masons.id = crew.id * 10 + 1;
        masons.persons = 2;
        masons.kind = QStringLiteral("Maurer");
        masons.from = QTime(7, 0);
        masons.to = QTime(11, 0);
        masons.hours = 8.0;
        Recording helper;
        helper.id = crew.id * 10 + 2;
        helper.persons = 1;
        helper.kind = QStringLiteral("Helfer");
        helper.from = QTime(7, 0);
        helper.to = QTime(23, 0);
        helper.hours = 16.0;
        crew.recordings = {masons, helper};
        reports << Report{report, QTime(8, 0), {crew}};
    }
    return reports;
}

// The diary of twoReports with the start of each report's inspection at 08:00.
void twoReportsFromEight(ovxtest::DiaryFixture &diary)
{
    twoReports(diary);
    diary.exec(QStringLiteral("UPDATE entry SET inspection_time_from = '08:00:00'"));
}

QString pyTime(const QTime &time)
{
    return time.isValid() ? pyText(time.toString(QStringLiteral("hh:mm:ss"))) : QStringLiteral("None");
}

// A stored time as "hh:mm:ss" whether it was written with milliseconds or without; any other
// text marked with "?".
QString timeRead(const char *column)
{
    return QStringLiteral("iif(%1 IS NULL, NULL, coalesce(time(%1), '?' || %1))").arg(QLatin1String(column));
}

const QStringList FileQueries{
    QStringLiteral("SELECT id, %1 FROM entry ORDER BY id").arg(timeRead("inspection_time_from")),
    QStringLiteral("SELECT id, entry_id, company_id, comment, person_count, person_type, man_hours FROM entry_workforce "
                   "ORDER BY entry_id, pos, id"),
    QStringLiteral("SELECT id, entry_id, workforce_id, person_count, person_type, %1, %2, breaks, hours "
                   "FROM entry_time_recording ORDER BY entry_id, workforce_id, pos, id")
        .arg(timeRead("time_from"), timeRead("time_to"))};

// The model's rows as the file queries read them.
QList<QStringList> expectedRows(const QList<Report> &reports)
{
    QStringList entries, crews, recordings;
    for (const Report &report : reports) {
        entries << QStringList{QString::number(report.id), pyTime(report.timeFrom)}.join('|');
        for (const Crew &crew : report.crews) {
            crews << QStringList{QString::number(crew.id), QString::number(report.id), QStringLiteral("None"),
                                 pyText(crew.comment), QString::number(crew.persons), pyText(crew.kinds),
                                 pyValue(crew.manHours)}
                         .join('|');
            for (const Recording &r : crew.recordings)
                recordings << QStringList{QString::number(r.id), QString::number(report.id), QString::number(crew.id),
                                          QString::number(r.persons), pyText(r.kind), pyTime(r.from), pyTime(r.to),
                                          pyValue(r.breaks), pyValue(r.hours)}
                                  .join('|');
        }
    }
    return {entries, crews, recordings};
}

// Lines of the one list not in the other, marked "-" (expected, missing) and "+" (in the file).
QString difference(const QStringList &expected, const QStringList &actual)
{
    QStringList lines;
    for (const QString &line : expected)
        if (!actual.contains(line))
            lines << QStringLiteral("  - ") + line;
    for (const QString &line : actual)
        if (!expected.contains(line))
            lines << QStringLiteral("  + ") + line;
    if (lines.isEmpty() && expected != actual)
        lines << QStringLiteral("  order: expected ") + expected.join(QStringLiteral(", "))
                     + QStringLiteral("; in the file ") + actual.join(QStringLiteral(", "));
    return lines.join(QLatin1Char('\n'));
}

// Ids of a grid's rows in shown order, rows marked for removal left out.
QList<int> shownIds(KAVTableView *grid)
{
    QList<int> ids;
    QAbstractItemModel *model = grid->model();
    if (!model)
        return ids;
    const int idColumn = grid->tableModel()->fieldIndex(QStringLiteral("id"));
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->headerData(row, Qt::Vertical).toString() == QLatin1String("!"))
            continue;
        ids << model->index(row, idColumn).data(Qt::EditRole).toInt();
    }
    return ids;
}

// The shown row of an id, -1 when not shown.
int shownRow(KAVTableView *grid, int id)
{
    QAbstractItemModel *model = grid->model();
    const int idColumn = grid->tableModel()->fieldIndex(QStringLiteral("id"));
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->headerData(row, Qt::Vertical).toString() != QLatin1String("!")
            && model->index(row, idColumn).data(Qt::EditRole).toInt() == id)
            return row;
    return -1;
}

// One run of random steps on one window.
class ReportRun
{
public:
    ReportRun(WindowDiary &d, ovxtest::RecordedBoxes &recorded, quint32 seed)
        : d(d), recorded(recorded), seed(seed), random(seed), reports(initialReports()), savedReports(reports)
    {
        path = d.doc->filepath();
        clock.start();
    }

    // One step; false with a reason when the window or the file left the model.
    bool step(int number)
    {
        stepNumber = number;
        settle();
        recorded.asked.clear();
        // The window system gives the window back the focus when a dialog closes.
        if (QApplication::activeWindow() != d.window.get()) {
            d.window->activateWindow();
            if (!QTest::qWaitForWindowActive(d.window.get()))
                return fail(QStringLiteral("the main window did not become active"));
        }
        const int kind = pick(100);
        bool done = true;
        if (kind < 10)
            done = switchReport();
        else if (kind < 18)
            done = typeReportTime();
        else if (kind < 28)
            done = addCrew();
        else if (kind < 37)
            done = removeCrew();
        else if (kind < 47)
            done = typeComment();
        else if (kind < 84)
            done = timeRecording();
        else if (kind < 90)
            done = save();
        else if (kind < 95)
            done = closeWithoutSaving();
        else
            done = saveAndReopen();
        // Switching reports writes the report left to the working copy: what the model then holds
        // beyond the file stays work to save, also when later steps take it back.
        if (kind < 10 && expectedRows(reports) != expectedRows(savedReports))
            written = true;
        recorded.answers.clear();
        if (verbose)
            qInfo("step %d (%lld ms): report %d shown, list row %d", number, clock.restart(), d.form->currentEntryId(),
                  reportList(d)->currentIndex().row());
        if (!done)
            return false;
        const QStringList failures = failuresTold(recorded);
        if (!failures.isEmpty())
            return fail(QStringLiteral("a failure was told: ") + failures.join(QLatin1Char('\n')));
        return gridMatches();
    }

    bool saveAndReopen()
    {
        note(QStringLiteral("save, close, open"));
        if (!save())
            return false;
        if (!d.window->closeDocument(true))
            return fail(QStringLiteral("closing the saved diary was refused"));
        if (d.window->openDocument(path, false, true) != ovx::OpenResult::Opened)
            return fail(QStringLiteral("the saved diary did not open"));
        return fileMatches(QStringLiteral("after opening again"));
    }

    // The diary closed without saving first: the question to save comes exactly when the model
    // holds work the file lacks. Cancel keeps the diary and the work; Save leaves the work in the
    // file; Discard (or no question) leaves the file as it was last saved. The file is opened
    // again.
    bool closeWithoutSaving()
    {
        const int choice = pick(6);
        const ovx::BoxButton answer = choice < 3   ? ovx::BoxButton::Discard
                                      : choice < 5 ? ovx::BoxButton::Save
                                                   : ovx::BoxButton::Cancel;
        note(QStringLiteral("close without saving, %1 if asked")
                 .arg(answer == ovx::BoxButton::Discard ? "Discard" : answer == ovx::BoxButton::Save ? "Save" : "Cancel"));
        recorded.answer(answer);
        const bool closed = d.window->closeDocument(true);
        recorded.answers.clear();
        const bool asked = recorded.titles().contains(QStringLiteral("Dokument geändert"));
        const bool unsaved = written || expectedRows(reports) != expectedRows(savedReports);
        if (asked != unsaved)
            return fail(unsaved ? QStringLiteral("closing did not ask to save the unsaved work")
                                : QStringLiteral("closing asked to save, but the file holds all the work"));
        if (asked && answer == ovx::BoxButton::Cancel) {
            // Closing wrote the report first.
            written = unsaved;
            return !closed || fail(QStringLiteral("Cancel closed the diary"));
        }
        if (!closed)
            return fail(QStringLiteral("closing without saving was refused"));
        if (asked && answer == ovx::BoxButton::Save) {
            const QStringList failures = failuresTold(recorded);
            if (!failures.isEmpty())
                return fail(QStringLiteral("saving at the question told a failure: ") + failures.join(QLatin1Char('\n')));
            if (!fileMatches(QStringLiteral("after Save at the question")))
                return false;
            savedReports = reports;
        }
        reports = savedReports;
        written = false;
        if (d.window->openDocument(path, false, true) != ovx::OpenResult::Opened)
            return fail(QStringLiteral("the saved diary did not open"));
        return fileMatches(QStringLiteral("after closing and opening again"));
    }

    QString failure;
    QStringList journal;

private:
    int pick(int n) { return int(random.bounded(n)); }
    Report &current()
    {
        const int id = d.form->currentEntryId();
        for (Report &report : reports)
            if (report.id == id)
                return report;
        return reports.first();
    }
    KAVTableView *workforceGrid() const
    {
        return d.form->findChild<KAVTableView *>(QStringLiteral("entrydataWorkforce"));
    }
    void note(const QString &what)
    {
        journal << QStringLiteral("%1: report %2: %3").arg(stepNumber).arg(d.form->currentEntryId()).arg(what);
        if (verbose)
            qInfo("%s", qPrintable(journal.last()));
    }
    bool fail(const QString &why)
    {
        failure = QStringLiteral("seed %1 step %2: %3\nsteps since the last good file:\n%4")
                      .arg(seed)
                      .arg(stepNumber)
                      .arg(why, journal.join(QLatin1Char('\n')));
        return false;
    }

    // The other report chosen in the report list, by a click or with the arrow keys.
    bool switchReport()
    {
        const int other = current().id == 1 ? 2 : 1;
        const bool keys = pick(3) == 0;
        note(QStringLiteral("report %1 chosen in the report list%2").arg(other).arg(keys ? " with the arrow keys" : ""));
        KAVTableView *list = reportList(d);
        const int listRowBefore = list->currentIndex().row();
        bool shown = false;
        if (keys) {
            int target = -1;
            for (int row = 0; row < list->model()->rowCount(); ++row)
                if (list->model()->index(row, list->tableModel()->fieldIndex("id")).data(Qt::EditRole).toInt() == other)
                    target = row;
            list->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(list, target > listRowBefore ? Qt::Key_Down : Qt::Key_Up);
            shown = QTest::qWaitFor([this, other] { return d.form->currentEntryId() == other; }, 5000);
        } else {
            shown = showReport(d, other);
        }
        if (!shown) {
            QStringList boxes;
            for (const ovx::Message &message : recorded.asked)
                boxes << message.title + QStringLiteral(": ") + message.text;
            return fail(QStringLiteral("the report list did not show report %1; the form shows %2, the list's "
                                       "current row is %4 (before %5); boxes: %3")
                            .arg(other)
                            .arg(d.form->currentEntryId())
                            .arg(boxes.join(QStringLiteral(" / ")))
                            .arg(list->currentIndex().row())
                            .arg(listRowBefore));
        }
        return true;
    }

    bool typeReportTime()
    {
        const QTime time(6 + pick(12), 15 * pick(4));
        const bool digits = pick(2);
        // The field is left with Tab, or the next step leaves it.
        const bool tab = pick(2);
        note(QStringLiteral("\"Uhrzeit von\" %1%2").arg(time.toString(digits ? "hhmm" : "hh:mm"), tab ? " Tab" : ""));
        auto *from = d.form->findChild<KAVTimeEdit *>(QStringLiteral("entrydataInspectionTimeFrom"));
        QTest::mouseClick(from, Qt::LeftButton);
        if (!from->hasFocus())
            return fail(QStringLiteral("a click on \"Uhrzeit von\" gave it no focus"));
        typeTime(from, time.toString(digits ? QStringLiteral("hhmm") : QStringLiteral("hh:mm")));
        if (tab)
            QTest::keyClick(from, Qt::Key_Tab);
        current().timeFrom = time;
        return true;
    }

    bool addCrew()
    {
        KAVTableView *grid = workforceGrid();
        const QList<int> before = shownIds(grid);
        note(QStringLiteral("workforce row added with \"+\""));
        QTest::mouseClick(gridButton(grid, QStringLiteral("Eintrag hinzufügen")), Qt::LeftButton);
        const QList<int> after = shownIds(grid);
        if (after.size() != before.size() + 1 || after.mid(0, before.size()) != before)
            return fail(QStringLiteral("\"+\" showed the workforce rows %1 after %2").arg(idsText(after), idsText(before)));
        Crew crew;
        crew.id = after.last();
        current().crews << crew;
        journal.last() += QStringLiteral(" (%1)").arg(crew.id);
        return true;
    }

    bool removeCrew()
    {
        Report &report = current();
        if (report.crews.isEmpty())
            return true;
        const int index = pick(report.crews.size());
        const int id = report.crews.at(index).id;
        const bool yes = pick(3) > 0;
        note(QStringLiteral("workforce row %1 \"−\", %2").arg(id).arg(yes ? "Yes" : "No"));
        KAVTableView *grid = workforceGrid();
        const int row = shownRow(grid, id);
        if (row < 0)
            return fail(QStringLiteral("workforce row %1 is not shown").arg(id));
        removeRow(recorded, grid, row, yes ? ovx::BoxButton::Yes : ovx::BoxButton::No);
        if (yes)
            report.crews.removeAt(index);
        return true;
    }

    bool typeComment()
    {
        Report &report = current();
        if (report.crews.isEmpty())
            return true;
        Crew &crew = report.crews[pick(report.crews.size())];
        static const QStringList works{QStringLiteral("Mauerwerk EG"), QStringLiteral("Schalung Decke"),
                                       QStringLiteral("Estrich"), QString()};
        const QString text = works.at(pick(works.size()));
        note(QStringLiteral("day's work of %1 typed: \"%2\"").arg(crew.id).arg(text));
        KAVTableView *grid = workforceGrid();
        const int row = shownRow(grid, crew.id);
        if (row < 0)
            return fail(QStringLiteral("workforce row %1 is not shown").arg(crew.id));
        if (!celltest::typeIntoCell(delegateOf(grid), grid, cellOf(grid, row, "comment"), text))
            return fail(QStringLiteral("the day's work cell of %1 opened no editor").arg(crew.id));
        crew.comment = text;
        return true;
    }

    // The time recording of a workforce row: a few edits, then OK or Cancel.
    bool timeRecording()
    {
        Report &report = current();
        if (report.crews.isEmpty())
            return true;
        const int crewIndex = pick(report.crews.size());
        Crew &crew = report.crews[crewIndex];
        const int end = pick(10); // 0-5 OK, 6-8 Cancel, 9 Cancel kept by Abort, then OK
        note(QStringLiteral("time recording of %1").arg(crew.id));
        const int row = shownRow(workforceGrid(), crew.id);
        if (row < 0)
            return fail(QStringLiteral("workforce row %1 is not shown").arg(crew.id));
        QList<Recording> draft = crew.recordings;
        bool stepsOk = true;
        bool confirmed = false;
        bool touched = false;
        const bool ran = clickTimeRecording(d, row, [&](KAVTimeRecordingWidget *dialog) {
            dialog->show();
            stepsOk = editRecordings(dialog, draft, touched);
            if (!stepsOk)
                return;
            const auto click = [dialog](const char *name) {
                QTest::mouseClick(dialog->findChild<QPushButton *>(QString::fromLatin1(name)), Qt::LeftButton);
            };
            // Any change in the dialog, also one undone again, makes Cancel ask.
            const bool changed = touched;
            if (end == 9) {
                // Cancel asks before dropping changes; Abort keeps the dialog open.
                journal << QStringLiteral("  Cancel, Abort");
                recorded.answer(ovx::BoxButton::Abort);
                click("pushButtonCancel");
                recorded.answers.clear();
                if (dialog->isVisible() != changed) {
                    stepsOk = fail(changed ? QStringLiteral("Cancel dropped changes without asking, or Abort ended the dialog")
                                           : QStringLiteral("Cancel without changes did not end the dialog"));
                    return;
                }
                if (!changed)
                    return;
            }
            if (end < 6 || end == 9) {
                journal << QStringLiteral("  OK");
                click("pushButtonOk");
                confirmed = true;
            } else {
                journal << QStringLiteral("  Cancel, Ok");
                recorded.answer(ovx::BoxButton::Ok);
                click("pushButtonCancel");
                recorded.answers.clear();
            }
            if (dialog->isVisible())
                stepsOk = fail(QStringLiteral("the time recording stayed open"));
        });
        if (!stepsOk)
            return false;
        if (!ran)
            return fail(QStringLiteral("the click on workforce row %1 opened no time recording").arg(crew.id));
        if (confirmed) {
            crew.recordings = draft;
            crew.persons = 0;
            QStringList kinds;
            double total = 0;
            bool anyHours = false;
            for (const Recording &r : draft) {
                crew.persons += r.persons;
                if (!r.kind.isEmpty() && !kinds.contains(r.kind))
                    kinds << r.kind;
                if (!r.hours.isNull()) {
                    total += r.hours.toDouble();
                    anyHours = true;
                }
            }
            crew.kinds = kinds.join(QStringLiteral(", "));
            crew.manHours = anyHours ? QVariant(total) : QVariant();
        }
        return true;
    }

    bool editRecordings(KAVTimeRecordingWidget *dialog, QList<Recording> &draft, bool &touched)
    {
        KAVTableView *grid = dialog->tableView();
        static const QStringList kinds{QString(), QStringLiteral("Maurer"), QStringLiteral("Helfer"),
                                       QStringLiteral("Maler"), QStringLiteral("Polier")};
        const auto matches = [&](const QString &after) {
            QList<int> ids;
            for (const Recording &r : draft)
                ids << r.id;
            if (shownIds(grid) == ids)
                return true;
            return fail(QStringLiteral("the time recording shows %1 %2, the user made %3")
                            .arg(idsText(shownIds(grid)), after, idsText(ids)));
        };
        if (!matches(QStringLiteral("when opened")))
            return false;
        for (int edit = 1 + pick(4); edit > 0; --edit) {
            const int what = draft.isEmpty() ? 0 : pick(6);
            touched = touched || what != 1;
            if (what == 0) {
                Recording r;
                r.persons = 1 + pick(5);
                r.kind = kinds.at(pick(kinds.size()));
                r.from = QTime(6 + pick(3), 15 * pick(4));
                r.to = QTime(14 + pick(4), 15 * pick(4));
                const QList<int> before = shownIds(grid);
                QTest::mouseClick(gridButton(grid, QStringLiteral("Eintrag hinzufügen")), Qt::LeftButton);
                const QList<int> after = shownIds(grid);
                if (after.size() != before.size() + 1)
                    return fail(QStringLiteral("\"+\" in the time recording showed %1 after %2")
                                    .arg(idsText(after), idsText(before)));
                r.id = after.last();
                // Rows marked for removal stay listed until the report is written.
                const int row = shownRow(grid, r.id);
                journal << QStringLiteral("  row %1 added: %2 \"%3\" %4-%5")
                               .arg(r.id)
                               .arg(r.persons)
                               .arg(r.kind, r.from.toString("hh:mm"), r.to.toString("hh:mm"));
                celltest::typeIntoCell(delegateOf(grid), grid, cellOf(grid, row, "person_count"), QString::number(r.persons));
                celltest::typeIntoCell(delegateOf(grid), grid, cellOf(grid, row, "person_type"), r.kind);
                typeTimeIntoCell(grid, row, "time_from", r.from.toString(QStringLiteral("hhmm")));
                typeTimeIntoCell(grid, row, "time_to", r.to.toString(QStringLiteral("hhmm")));
                if (pick(2)) {
                    r.breaks = 15 * (1 + pick(4));
                    journal.last() += QStringLiteral(", breaks %1").arg(r.breaks.toInt());
                    celltest::typeIntoCell(delegateOf(grid), grid, cellOf(grid, row, "breaks"), r.breaks.toString());
                }
                r.computeHours();
                draft << r;
            } else {
                const int index = pick(draft.size());
                Recording &r = draft[index];
                const int row = shownRow(grid, r.id);
                if (row < 0)
                    return fail(QStringLiteral("time-recording row %1 is not shown").arg(r.id));
                if (what == 1) {
                    const bool yes = pick(3) > 0;
                    journal << QStringLiteral("  row %1 \"−\", %2").arg(r.id).arg(yes ? "Yes" : "No");
                    removeRow(recorded, grid, row, yes ? ovx::BoxButton::Yes : ovx::BoxButton::No);
                    recorded.answers.clear();
                    if (yes)
                        draft.removeAt(index);
                    touched = touched || yes;
                } else if (what == 2) {
                    // Each edit changes the cell: an edit to the same value changes nothing.
                    r.kind = kinds.at((kinds.indexOf(r.kind) + 1 + pick(kinds.size() - 1)) % kinds.size());
                    journal << QStringLiteral("  row %1 kind \"%2\"").arg(r.id).arg(r.kind);
                    celltest::typeIntoCell(delegateOf(grid), grid, cellOf(grid, row, "person_type"), r.kind);
                } else if (what == 3) {
                    // Another number than before: the same one changes nothing.
                    r.persons = (r.persons + 1 + pick(4)) % 6;
                    journal << QStringLiteral("  row %1 persons %2").arg(r.id).arg(r.persons);
                    celltest::typeIntoCell(delegateOf(grid), grid, cellOf(grid, row, "person_count"),
                                           QString::number(r.persons));
                    r.computeHours();
                } else if (what == 4) {
                    QTime to(15 + pick(5), 15 * pick(4));
                    if (to == r.to)
                        to = to.addSecs(900);
                    journal << QStringLiteral("  row %1 to %2").arg(r.id).arg(to.toString("hh:mm"));
                    typeTimeIntoCell(grid, row, "time_to", to.toString(QStringLiteral("hhmm")));
                    r.to = to;
                    if (r.from.isValid())
                        r.computeHours();
                } else {
                    // Typed hours, other than before, replace the times and breaks.
                    int hours = 1 + pick(9);
                    if (!r.hours.isNull() && r.hours.toDouble() == hours)
                        hours = hours % 9 + 1;
                    journal << QStringLiteral("  row %1 hours typed %2").arg(r.id).arg(hours);
                    celltest::typeIntoCell(delegateOf(grid), grid, cellOf(grid, row, "hours"), QString::number(hours));
                    r.hours = double(hours);
                    r.from = QTime();
                    r.to = QTime();
                    r.breaks = QVariant();
                }
            }
            if (!matches(QStringLiteral("after ") + journal.last().trimmed()))
                return false;
        }
        return true;
    }

    bool save()
    {
        note(QStringLiteral("File › Save"));
        d.action("actionFileSave")->trigger();
        const QStringList failures = failuresTold(recorded);
        if (!failures.isEmpty())
            return fail(QStringLiteral("the save told a failure: ") + failures.join(QLatin1Char('\n')));
        if (!fileMatches(QStringLiteral("after the save")))
            return false;
        savedReports = reports;
        written = false;
        return true;
    }

    bool fileMatches(const QString &when)
    {
        const QList<ovxtest::SqliteReader::Table> actual = reader.read(path, FileQueries);
        if (actual.size() != FileQueries.size())
            return fail(QStringLiteral("the file %1 could not be read: %2").arg(when, reader.error()));
        const QList<QStringList> expected = expectedRows(reports);
        static const char *const tables[] = {"entry", "entry_workforce", "entry_time_recording"};
        QStringList differences;
        for (int table = 0; table < 3; ++table) {
            const QStringList rows = actual.at(table).lines;
            if (rows != expected.at(table))
                differences << QStringLiteral("%1:\n%2").arg(QLatin1String(tables[table]), difference(expected.at(table), rows));
        }
        if (!differences.isEmpty())
            return fail(QStringLiteral("the file %1 differs from what the user did:\n").arg(when)
                        + differences.join(QLatin1Char('\n')));
        journal.clear();
        return true;
    }

    // The report form shows the model's workforce rows of its report.
    bool gridMatches()
    {
        QList<int> ids;
        for (const Crew &crew : current().crews)
            ids << crew.id;
        const QList<int> shown = shownIds(workforceGrid());
        if (shown != ids)
            return fail(QStringLiteral("report %1 shows the workforce rows %2, the user made %3")
                            .arg(current().id)
                            .arg(idsText(shown), idsText(ids)));
        return true;
    }

    static QString idsText(const QList<int> &ids)
    {
        QStringList texts;
        for (int id : ids)
            texts << QString::number(id);
        return QLatin1Char('[') + texts.join(QLatin1Char(' ')) + QLatin1Char(']');
    }

    WindowDiary &d;
    ovxtest::RecordedBoxes &recorded;
    quint32 seed;
    QRandomGenerator random;
    QList<Report> reports;
    // The model as last saved, and whether the working copy was written since while the model
    // held more than the file: closing asks then, or when the model holds more than the file now.
    QList<Report> savedReports;
    bool written = false;
    QString path;
    ovxtest::SqliteReader reader;
    int stepNumber = 0;
    // OVX_STRESS_VERBOSE: each step told as it ends, with its time.
    const bool verbose = qEnvironmentVariableIsSet("OVX_STRESS_VERBOSE");
    QElapsedTimer clock;
};

} // namespace

class TestReportStress : public EntryTestCase
{
    Q_OBJECT
private slots:
    void cleanup() { ovx::setDialogRunner({}); }

    // Fixed seeds, each with its number of steps, among them runs that meet a row added and
    // removed again: seed 4 at step 258 and seed 20 at step 39 (a workforce row taken back before
    // its report was written), seed 12 at step 339 (a time-recording row, OK).
    void randomStepsMatchTheFile_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("steps");
        quint32 asked = 0;
        if (ovxtest::askedStressSeed(&asked)) {
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(asked))) << asked << ovxtest::stressSteps(300);
            return;
        }
        for (const auto &run : {qMakePair(4u, 300), qMakePair(12u, 400), qMakePair(20u, 300)})
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(run.first))) << run.first << ovxtest::stressSteps(run.second);
    }
    void randomStepsMatchTheFile()
    {
        QFETCH(quint32, seed);
        QFETCH(int, steps);
        ovxtest::RecordedBoxes recorded;
        std::unique_ptr<WindowDiary> d = shownWindow(twoReportsFromEight);
        QVERIFY(d);
        qInfo("seed %u, %d steps (OVX_STRESS_SEED=%u OVX_STRESS_STEPS=%d repeat this run)", seed, steps, seed, steps);
        ReportRun run(*d, recorded, seed);
        for (int step = 1; step <= steps; ++step)
            QVERIFY2(run.step(step), qPrintable(run.failure));
        QVERIFY2(run.saveAndReopen(), qPrintable(run.failure));
    }
};

OVX_TEST_CLASS(TestReportStress)

// The report list after a report was written: switching to another report, with a click or
// with the arrow keys, shows it, and the list's current row is the report shown. Writing read
// the reports again and left the list without a current row; the next click or arrow key then
// marked the other report in the list while the form went on showing the first.
class TestReportListSwitch : public EntryTestCase
{
    Q_OBJECT
private slots:
    void cleanup() { ovx::setDialogRunner({}); }

    void switchingAfterAnEdit_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<bool>("keys");
        for (const char *edit : {"nothing", "time", "workforce row", "day's work", "time recording", "save",
                                 "time and save"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, click").arg(QLatin1String(edit)))) << edit << false;
            QTest::newRow(qPrintable(QStringLiteral("%1, arrow key").arg(QLatin1String(edit)))) << edit << true;
        }
    }
    void switchingAfterAnEdit()
    {
        QFETCH(QString, edit);
        QFETCH(bool, keys);
        ovxtest::RecordedBoxes recorded;
        std::unique_ptr<WindowDiary> d = shownWindow();
        QVERIFY(d);
        KAVTableView *grid = d->form->findChild<KAVTableView *>(QStringLiteral("entrydataWorkforce"));
        KAVTableView *list = reportList(*d);
        const auto listReport = [list] {
            return list->model()->index(list->currentIndex().row(), list->tableModel()->fieldIndex("id")).data().toInt();
        };
        for (int round = 0; round < 4; ++round) {
            settle();
            const int from = d->form->currentEntryId();
            const int to = from == 1 ? 2 : 1;
            if (edit.startsWith("time") && edit != "time recording") {
                auto *field = d->form->findChild<KAVTimeEdit *>(QStringLiteral("entrydataInspectionTimeFrom"));
                QTest::mouseClick(field, Qt::LeftButton);
                typeTime(field, QStringLiteral("09%1").arg(round * 10 + 10));
                QTest::keyClick(field, Qt::Key_Tab);
            } else if (edit == "workforce row") {
                QTest::mouseClick(gridButton(grid, QStringLiteral("Eintrag hinzufügen")), Qt::LeftButton);
            } else if (edit == "day's work") {
                QVERIFY(celltest::typeIntoCell(delegateOf(grid), grid, cellOf(grid, 0, "comment"),
                                               QStringLiteral("Estrich %1").arg(round)));
            } else if (edit == "time recording") {
                QVERIFY(clickTimeRecording(*d, 0, [](KAVTimeRecordingWidget *dialog) {
                    QTest::mouseClick(gridButton(dialog->tableView(), QStringLiteral("Eintrag hinzufügen")),
                                      Qt::LeftButton);
                    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("pushButtonOk")), Qt::LeftButton);
                }));
            }
            if (edit.endsWith("save"))
                d->action("actionFileSave")->trigger();
            settle();
            if (keys) {
                int target = -1;
                for (int row = 0; row < list->model()->rowCount(); ++row)
                    if (list->model()->index(row, list->tableModel()->fieldIndex("id")).data(Qt::EditRole).toInt() == to)
                        target = row;
                list->setFocus(Qt::TabFocusReason);
                QTest::keyClick(list, target > list->currentIndex().row() ? Qt::Key_Down : Qt::Key_Up);
                QVERIFY2(QTest::qWaitFor([&] { return d->form->currentEntryId() == to; }, 5000),
                         qPrintable(QStringLiteral("round %1: report %2 still shown").arg(round).arg(from)));
            } else {
                QVERIFY2(showReport(*d, to), qPrintable(QStringLiteral("round %1: report %2 still shown").arg(round).arg(from)));
            }
            settle();
            QCOMPARE(listReport(), to);
            QCOMPARE(failuresTold(recorded), QStringList());
        }
    }
};

OVX_TEST_CLASS(TestReportListSwitch)
#include "tst_reportstress.moc"
