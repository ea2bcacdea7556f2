// Random steps of a user on Velmora's main window, checked against a model of what the user did:
// defects added with "+" and edited in the defect editor (photos added from it; a plan chosen,
// its markers edited or the plan taken away), each ended with OK or Cancel, defects removed with
// "−", the company list with companies added, renamed and removed, ended with OK, Cancel or
// Escape, the plan list with plans added, given a new version and deleted, the plan editor with
// markers dragged, turned, given another kind, deleted and their texts edited, ended with OK or
// Cancel, saves, the project opened again, and File › New without saving first. After every save
// the complete rows of the project file, read by Python's sqlite3, are those of the model
// (columns the steps do not touch keep the value they were first saved with; plans with their
// name, date and picture size, markers with their kind, the point they mark and their turn);
// after every step the defect table shows the model's defects. File › New asks to save exactly
// when the model holds what the file lacks, or held it when the working copy was last written
// (each step's edits are written as it ends, the plan list's one by one); Save leaves the work in
// the file, Discard leaves the file as last saved, Cancel keeps the work.
//
// The runs are seeded and bounded by steps: ctest runs fixed seeds; OVX_STRESS_SEED=<n> runs
// that seed alone, OVX_STRESS_SEED=random a random one (told at the start); OVX_STRESS_STEPS sets
// the length (a few hundred by default; thousands for a long run, with QTEST_FUNCTION_TIMEOUT
// raised above Qt Test's five minutes), OVX_STRESS_VERBOSE tells each step as it runs.
#include "filechooser.h"
#include "masterdatafixture.h"
#include "ovxtest.h"
#include "recordedboxes.h"
#include "sqlitereader.h"
#include "stressrun.h"
#include "woxdefecteditor.h"
#include "woxmarkeritem.h"
#include "woxmarkertextitem.h"
#include "woxmasterdatadialog.h"
#include "woxplangraphicsview.h"
#include "woxproject.h"
#include "woxsqltablemodel.h"
#include "woxtableview.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSettings>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

#include <memory>

namespace {

// Used in failure messages and in modelState(), where NULL, an empty text and a number must stay
// apart: an invalid or null value gives NULL, an empty text gives "" with its quotes, the text 1
// gives "1" and the number 1 gives 1.
QString shown(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QStringLiteral("NULL");
    if (value.type() == QVariant::String)
        return QLatin1Char('"') + value.toString() + QLatin1Char('"');
    return value.toString();
}

// Plain text of a stored description: rich text converted, plain text as it is.
QString plainDescription(const QString &stored)
{
    // Plain text must not go through setHtml(), which would collapse its line breaks and runs of
    // spaces; it is returned untouched.
    if (!Qt::mightBeRichText(stored))
        return stored;
    QTextDocument document;
    document.setHtml(stored);
    return document.toPlainText();
}

// What the user did, as the project must hold it after a save.
struct Defect {
    // 0 until the table shows the new row; addDefect() takes an id that is still 0 as a defect
    // that was not made.
    int id = 0;
    QString description;
    QVariant company; // id, or null
    QString type, room, roomBook, priority, instruction;
    // A defect the user gives no status is expected in the file with 1, since fieldsOf() hands
    // this default to the comparison.
    int status = 1; // status_id
    // Goes from 0 to 1 in editInEditor() when a confirmed edit changed certain fields; no step
    // sets it back.
    int diaryDataChanged = 0; // ostrel_data_modified
    // The count is checked twice after a save: against the image_cnt column and against the number
    // of photo_info rows.
    int photos = 0; // image_cnt, and the defect's rows of photo_info
    int planInfo = 0; // plan_info_id and plan_id, 0 for none
    int plan = 0;
};

// A plan of the plan list: its name, date and the size its picture is stored with.
struct Plan {
    int id = 0; // plan_info
    int picture = 0; // plan
    QString name;
    QDate date;
    QSize size;
    int versions = 0; // new pictures loaded: each is a change of the file, whatever its size and date
};

// A marker on a plan: where it points (its position and turning point), its kind, its turn.
struct Marker {
    int id = 0;
    int defect = 0;
    int planInfo = 0;
    int kind = 0;
    // In the plan's coordinates, as pointOf() reads it from an item. The file comparison builds
    // the same sum from the position and turning point columns.
    QPointF point;
    double rotation = 0;
};

// A marker text; the text the user last typed into it, if any.
struct MarkerText {
    int id = 0;
    int defect = 0;
    int planInfo = 0;
    // Empty as long as the user typed nothing; compareMarkers() then checks only which defect and
    // plan the text belongs to, not its wording.
    QString typed;
};

// What a run of the plan editor left: whether it ended with OK and changed anything, and the
// markers and texts as the editor shows them at the end.
struct PlanEditorRun {
    // Callers assign a fresh PlanEditorRun before the click that should open the editor, and
    // planEditor() sets this to true. It thus tells whether that very click opened one.
    bool ran = false;
    bool accepted = false;
    bool changed = false;
    int defect = 0;
    QMap<int, Marker> markers;
    QMap<int, MarkerText> texts;
};

// The three companies of start() keep modified at 0 until the company list touches them. One added
// in the list has 1 from the beginning, and no step takes it back to 0.
struct Company {
    int id = 0;
    QString name;
    QString trade;
    int modified = 0; // a cell of it changed in the company list
};

const QStringList DefectFields{"description", "company_id",      "type",     "roomname",
                               "roombook_number", "priority", "correction_instruction", "ostrel_data_modified"};
const QStringList CompanyFields{"company", "type"};

// A text column: never NULL, an empty text when the user typed none.
QVariant text(const QString &value)
{
    // A QString that was never assigned is null. Turned into an empty text here, it cannot be
    // taken for NULL by shown() or by compareTable(), which treats a null expectation as a demand
    // for NULL in the file.
    return value.isNull() ? QStringLiteral("") : value;
}

// The keys are column names of the defect table. start() writes its defects through them,
// modelState() lists them and compareTable() checks each one. A column not named here is held to
// its first stored value instead, except the plan columns, which comparePlans() checks.
QVariantMap fieldsOf(const Defect &defect)
{
    return {{"description", text(defect.description)},
            {"company_id", defect.company},
            {"type", text(defect.type)},
            {"roomname", text(defect.room)},
            {"roombook_number", text(defect.roomBook)},
            {"priority", text(defect.priority)},
            {"correction_instruction", text(defect.instruction)},
            {"status_id", defect.status},
            {"ostrel_data_modified", defect.diaryDataChanged},
            {"image_cnt", defect.photos}};
}

// Same role for the company table: a column added here is compared with the model after each save
// and becomes part of modelState().
QVariantMap fieldsOf(const Company &company)
{
    return {{"company", text(company.name)}, {"type", text(company.trade)}, {"modified", company.modified}};
}

// Closes a completion list the typing opened.
void closePopups()
{
    // Popups can lie on top of each other, so this goes on until none is active. One left open
    // would take the next key or click, which is meant for the dialog under it.
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
}

// Types a text key by key, letters beyond ASCII (ä, ü, ß) as the keyboard sends them.
void typeKeys(QWidget *widget, const QString &text)
{
    // QTest::keyClick() takes a plain char, which cannot carry an umlaut. Those letters are sent
    // as a key event whose key code is the upper case letter and whose text is the letter itself:
    // ä (U+00E4) goes out as key 0xC4 with the text "ä". ß has no single upper case letter and
    // keeps 0xDF.
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }
}

// Types into a field as the user does: into it, everything selected, the text typed.
void typeInto(QWidget *field, const QString &text)
{
    // Selecting everything first makes the first typed key replace the old text. An empty text has
    // no first key, so Delete has to remove the selection; without it the old text would stay in
    // the field while the model holds an empty one.
    field->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    else
        typeKeys(field, text);
    closePopups();
}

// Takes the list by value, so sorting leaves the caller's list alone. Because both sides of a
// comparison are sorted, the order of rows in a grid does not matter, while a duplicate id would
// still show: 12, 3, 7 gives [3 7 12].
QString idsText(QList<int> ids)
{
    std::sort(ids.begin(), ids.end());
    QStringList texts;
    for (int id : ids)
        texts << QString::number(id);
    return QLatin1Char('[') + texts.join(QLatin1Char(' ')) + QLatin1Char(']');
}

// Ids of a grid's rows, rows marked for removal left out; the shown row of each.
QMap<int, int> shownRows(WOXTableView *grid)
{
    // A QMap keeps its keys in ascending order, so keys() gives the ids sorted and value(id, -1)
    // gives the row or -1. A row number holds only until the grid changes, which is why callers
    // ask again before each click.
    QMap<int, int> rows;
    QAbstractItemModel *model = grid->model();
    auto *table = qobject_cast<WOXSqlTableModel *>(grid->sqlTableModel());
    if (!model || !table)
        return rows;
    // The column number comes from the table model but is used on the grid's own model two lines
    // on, so both have to number their columns alike.
    const int idColumn = table->fieldIndex(QStringLiteral("id"));
    for (int row = 0; row < model->rowCount(); ++row) {
        // QSqlTableModel shows "!" in the vertical header of a row that is marked for deletion but
        // not yet submitted. To the user such a row is gone, and so it is to the comparison.
        if (model->headerData(row, Qt::Vertical).toString() == QLatin1String("!"))
            continue;
        rows.insert(model->index(row, idColumn).data(Qt::EditRole).toInt(), row);
    }
    return rows;
}

// Plays one seeded run. step() picks an action, the action drives the window and makes the same
// change in defects, companies, plans, markers and texts, and fileMatches() and tableMatches()
// compare that model with the file and the table. start() has to come first, since it makes the
// first rows and the saved state that the later steps measure against. A step that goes wrong
// calls fail(), which fills failure; the caller has to stop then, as model and window may no
// longer agree.
class ProjectRun
{
public:
    // The window and the recorded boxes are kept as references and must outlive the run. The seed
    // goes both into the generator and into the messages, so that a failure names the seed it came
    // from.
    ProjectRun(woxtest::Window &w, ovxtest::RecordedBoxes &recorded, quint32 seed, const QString &path)
        : w(w), recorded(recorded), seed(seed), random(seed), path(path)
    {
        clock.start();
    }

    // A few companies and defects made through the project, the first save.
    bool start()
    {
        // The companies are written before the defects are made, because each defect refers to a
        // company by the id read back from its row.
        WOXProject *project = w.project();
        WOXSqlTableModel *companies = project->models().companyModel();
        for (const auto &entry : QList<QPair<QString, QString>>{{"Maler Roth", "Maler"}, {"Fliesen Kern", "Fliesenleger"},
                                                               {"Elektro Blitz", "Elektriker"}}) {
            // appendCompany() is given the trade, the name is set on the returned row. Both are
            // then recorded in the model together with the id the table model holds for the row.
            const int row = project->records().appendCompany(entry.second);
            companies->setFieldData(row, QStringLiteral("company"), entry.first);
            this->companies << Company{companies->fieldData(row, QStringLiteral("id")).toInt(), entry.first, entry.second};
        }
        if (!companies->submitChanges(false))
            return fail(QStringLiteral("the companies of the start were not written"));
        WOXSqlTableModel *defectModel = project->models().defectModel();
        const QStringList texts{"Riss im Putz", "Fleck an der Decke", "Fliese gebrochen"};
        for (int i = 0; i < texts.size(); ++i) {
            const int row = project->records().appendNewDefect();
            Defect defect;
            defect.id = defectModel->fieldData(row, QStringLiteral("id")).toInt();
            defect.description = texts.at(i);
            // Defect i gets company i, so there may be no more texts here than companies above.
            defect.company = this->companies.at(i).id;
            defect.room = QStringLiteral("Flur");
            const QVariantMap fields = fieldsOf(defect);
            // All modelled columns are written, also those still at their defaults, so the first
            // comparison finds a defined value in each of them.
            for (auto it = fields.constBegin(); it != fields.constEnd(); ++it)
                defectModel->setFieldData(row, it.key(), it.value());
            defects << defect;
        }
        if (!defectModel->submitChanges(false))
            return fail(QStringLiteral("the defects of the start were not written"));
        // This first save sets the saved state for File › New and lets compareTable() remember the
        // columns the model does not cover.
        return save();
    }

    // Out of 100 steps about 18 add a defect, 24 edit one, 8 remove one, 16 open the company list,
    // 12 the plan list, 8 save, 7 use File › New without saving and 7 save and reopen. The edits
    // come before the saves in this chain, so the limit 78 further down separates the two groups;
    // a new kind of edit has to be put below it.
    bool step(int number)
    {
        stepNumber = number;
        // toldFailures() goes through all recorded boxes. Without clearing them here, a warning
        // from an earlier step would be blamed on this one.
        recorded.asked.clear();
        const int kind = pick(100);
        bool done = true;
        if (kind < 18)
            done = addDefect();
        else if (kind < 42)
            done = editDefect();
        else if (kind < 50)
            done = removeDefect();
        else if (kind < 66)
            done = companyList();
        else if (kind < 78)
            done = planList();
        else if (kind < 86)
            done = save();
        else if (kind < 93)
            done = newWithoutSaving();
        else
            done = saveAndReopen();
        // Each kind of edit writes its work to the working copy as it ends.
        if (kind < 78)
            noteWritten();
        // An answer queued for a question that did not come must not answer the first question of
        // the next step.
        recorded.answers.clear();
        if (!done)
            return false;
        // Here for the edits, whose methods do not look at the boxes themselves. A critical or
        // warning box counts as a failure even when the data agree.
        const QStringList failures = toldFailures();
        if (!failures.isEmpty())
            return fail(QStringLiteral("a failure was told: ") + failures.join(QLatin1Char('\n')));
        return tableMatches();
    }

    // The working copy was written: what the model holds beyond the file then stays work to
    // save, also when a later edit takes it back.
    void noteWritten()
    {
        // Once true, this stays so until a save or a reload. Example: a defect is saved with
        // status 1, one step sets it to 2, the next sets it back to 1. modelState() equals
        // savedState again, yet File › New is still expected to ask, because the working copy was
        // written in between.
        if (modelState() != savedState)
            written = true;
    }

    // Everything the model holds, as one text: what the file must hold after a save.
    QString modelState() const
    {
        // The text is compared with savedState, so it has to be the same for the same content.
        // Defects, companies and plans keep their order in the lists, markers and texts come in
        // the order of their ids, and the points are cut to one decimal.
        QStringList lines;
        for (const Defect &defect : defects) {
            QStringList values;
            const QVariantMap fields = fieldsOf(defect);
            for (auto it = fields.constBegin(); it != fields.constEnd(); ++it)
                values << it.key() + QLatin1Char('=') + shown(it.value());
            lines << QStringLiteral("defect %1 %2 plan %3/%4").arg(defect.id).arg(values.join(QLatin1Char(' '))).arg(defect.planInfo).arg(defect.plan);
        }
        for (const Company &company : companies)
            lines << QStringLiteral("company %1 %2 %3 %4").arg(company.id).arg(shown(text(company.name)), shown(text(company.trade))).arg(company.modified);
        // The number of versions is part of the line, because a new picture that happens to have
        // the size and date of the old one would otherwise look like no change at all.
        for (const Plan &plan : plans)
            lines << QStringLiteral("plan %1 %2 %3 %4 %5x%6 v%7")
                         .arg(plan.id)
                         .arg(plan.picture)
                         .arg(plan.name, plan.date.toString(Qt::ISODate))
                         .arg(plan.size.width())
                         .arg(plan.size.height())
                         .arg(plan.versions);
        for (const Marker &marker : markers)
            lines << QStringLiteral("marker %1 %2 %3 %4 (%5, %6) %7")
                         .arg(marker.id)
                         .arg(marker.defect)
                         .arg(marker.planInfo)
                         .arg(marker.kind)
                         .arg(marker.point.x(), 0, 'f', 1)
                         .arg(marker.point.y(), 0, 'f', 1)
                         .arg(marker.rotation);
        for (const MarkerText &text : texts)
            lines << QStringLiteral("text %1 %2 %3 %4").arg(text.id).arg(text.defect).arg(text.planInfo).arg(text.typed);
        return lines.join(QLatin1Char('\n'));
    }

    bool saveAndReopen()
    {
        // Saved first, so that the project is opened again from a file that holds everything in
        // the model; the comparisons after it can then use the current model as it stands.
        if (!save())
            return false;
        note(QStringLiteral("File › Open of the project"));
        w.trigger(QStringLiteral("actionOpenFile"));
        // Both parts are needed: the path alone would also match a project that was opened but
        // cannot be used.
        if (w.project()->filepath() != path || !w.project()->isValid())
            return fail(QStringLiteral("the saved project did not open"));
        return fileMatches(QStringLiteral("after opening it again")) && tableMatches();
    }

    // File › New without saving first: the question to save comes exactly when the model holds
    // work the file lacks. Cancel keeps the work; Save leaves it in the file; Discard (or no
    // question) leaves the file as it was last saved. The file is then opened again.
    bool newWithoutSaving()
    {
        // 0 to 2 answer Discard, 3 and 4 Save and 5 Cancel, so half of the runs throw the work
        // away, a third save it and a sixth go back.
        const int choice = pick(6);
        const ovx::BoxButton answer = choice < 3   ? ovx::BoxButton::Discard
                                      : choice < 5 ? ovx::BoxButton::Save
                                                   : ovx::BoxButton::Cancel;
        note(QStringLiteral("File › New, %1 if asked")
                 .arg(answer == ovx::BoxButton::Discard ? "Discard" : answer == ovx::BoxButton::Save ? "Save" : "Cancel"));
        // The answer has to wait in the queue before the command runs, since the question comes
        // up, if it does, while trigger() is still at work.
        recorded.answer(answer);
        w.trigger(QStringLiteral("actionCreateFile"));
        recorded.answers.clear();
        // The question is recognised by its title, and only among the boxes of this step, because
        // step() cleared the list.
        const bool asked = recorded.titles().contains(QStringLiteral("Projekt geändert"));
        ++tally[asked ? QStringLiteral("File › New asked") : QStringLiteral("File › New not asked")];
        // Worked out before the model is put back below. Either condition is enough: the model
        // differs from the last save now, or it did when the working copy was last written.
        const bool unsaved = written || modelState() != savedState;
        if (asked != unsaved)
            return fail(unsaved ? QStringLiteral("File › New did not ask to save the unsaved work")
                                : QStringLiteral("File › New asked to save, but the file holds all the work"));
        // The model, the saved state and written all stay as they are after Cancel, so a later
        // File › New is expected to ask again.
        if (asked && answer == ovx::BoxButton::Cancel)
            return w.project()->filepath() == path || fail(QStringLiteral("Cancel did not keep the project"));
        // Any other outcome must have replaced the project. If the path were still the same,
        // opening it below would prove nothing.
        if (w.project()->filepath() == path)
            return fail(QStringLiteral("File › New kept the project"));
        // The file is compared with the current model before that model becomes the saved one. In
        // the other order, work lost by the save would slip through as the new expectation.
        if (asked && answer == ovx::BoxButton::Save) {
            ++tally[QStringLiteral("File › New, Save")];
            const QStringList failures = toldFailures();
            if (!failures.isEmpty())
                return fail(QStringLiteral("saving at the question told a failure: ") + failures.join(QLatin1Char('\n')));
            if (!fileMatches(QStringLiteral("after Save at the question")))
                return false;
            savedDefects = defects;
            savedCompanies = companies;
            savedPlans = plans;
            savedMarkers = markers;
            savedTexts = texts;
            savedState = modelState();
        }
        // After Discard this takes the model back to the last save. After Save the saved copies
        // were renewed just above, and without a question the model already equals them, so in
        // those cases nothing changes.
        defects = savedDefects;
        companies = savedCompanies;
        plans = savedPlans;
        markers = savedMarkers;
        texts = savedTexts;
        written = false;
        note(QStringLiteral("File › Open of the project"));
        w.trigger(QStringLiteral("actionOpenFile"));
        if (w.project()->filepath() != path || !w.project()->isValid())
            return fail(QStringLiteral("the saved project did not open"));
        // The table is checked too: the window shows a freshly opened project, and its rows have
        // to be those of the file again.
        return fileMatches(QStringLiteral("after opening it again")) && tableMatches();
    }

    QString failure;
    // How often each kind of step ran, told at the end of a run.
    QMap<QString, int> tally;

private:
    // Gives 0 to n - 1, so n must be above 0 and callers check for an empty list first. The
    // model's random choices come from this one generator: a call added, left out or moved changes
    // what the same seed does from that point on.
    int pick(int n) { return int(random.bounded(n)); }
    WOXSqlTableModel *defectModel() const { return w.project()->models().defectModel(); }
    WOXTableView *defectTable() const { return w.window.defectTable(); }

    // Begins a journal entry with the step number. The details of a step are appended to the
    // journal directly, indented by two spaces, and fileMatches() empties it once the file agrees,
    // which keeps a failure report short.
    void note(const QString &what)
    {
        journal << QStringLiteral("%1: %2").arg(stepNumber).arg(what);
        // restart() gives the time since the last told step and sets the clock to zero. It runs
        // only with verbose on, which is the only use of the clock.
        if (verbose)
            qInfo("%s (%lld ms since the step before)", qPrintable(journal.last()), clock.restart());
    }
    bool fail(const QString &why)
    {
        // Returns false so that a caller can write "return fail(...)". The reason comes first and
        // the journal after it, as the test shows just the first line in its verdict. A second
        // call replaces the text of the first.
        failure = QStringLiteral("seed %1 step %2: %3\nsteps since the last good file:\n%4")
                      .arg(seed)
                      .arg(stepNumber)
                      .arg(why, journal.join(QLatin1Char('\n')));
        return false;
    }
    QStringList toldFailures() const
    {
        // Looks at the boxes recorded since the step began. Questions are left out, as they belong
        // to the steps; warnings and critical messages do not.
        QStringList texts;
        for (const ovx::Message &message : recorded.asked)
            if (message.icon == ovx::BoxIcon::Critical || message.icon == ovx::BoxIcon::Warning)
                texts << message.title + QStringLiteral(": ") + message.text;
        return texts;
    }
    int defectIndex(int id) const
    {
        for (int i = 0; i < defects.size(); ++i)
            if (defects.at(i).id == id)
                return i;
        return -1;
    }
    // The counter rises through the whole run and is shared by all prefixes, so "Firma 1" may be
    // followed by "Gewerk 2". No text comes twice, and a rename is thus a real change each time.
    QString nextText(const char *prefix) { return QStringLiteral("%1 %2").arg(QLatin1String(prefix)).arg(++counter); }

    // The photo list the defect editor opens (false for another dialog): a picture added, then
    // Close.
    bool photoList(QDialog *dialog)
    {
        if (QLatin1String(dialog->metaObject()->className()) != QLatin1String("WOXPhotoInfoDialog"))
            return false;
        // editInEditor() compares this count before and after its click to learn whether the photo
        // button really opened a list.
        ++photoListRuns;
        dialog->show();
        // The picture is made once a run and used for every photo after that. Its content is of no
        // interest, because the comparison looks at the number of photos.
        if (picture.isEmpty()) {
            QImage image(64, 48, QImage::Format_RGB32);
            image.fill(Qt::darkGreen);
            picture = ovxtest::freshDir() + QStringLiteral("/Foto.jpg");
            image.save(picture, "JPG");
        }
        // The chooser is global. It gives the photo just for the click on the add button and then
        // the project path again; left as it was, the next save or open would be sent to the
        // picture file.
        const QString chosen = picture;
        ovx::setFileChooser([chosen](const ovx::FileChoice &) { return chosen; });
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("pbAddImages")), Qt::LeftButton);
        const QString project = path;
        ovx::setFileChooser([project](const ovx::FileChoice &) { return project; });
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("pbClose")), Qt::LeftButton);
        // Ends the dialog in case Close did not, so that the defect editor behind it goes on.
        if (dialog->isVisible())
            dialog->reject();
        return true;
    }
    // Works on a copy of the list. What remains must be the single defect editor, so an unexpected
    // dialog stays in the list and makes the caller's check fail.
    static QStringList withoutPhotoLists(QStringList seen)
    {
        // The photo list, the plan editor and its text editor, which the editor's steps open.
        seen.removeAll(QStringLiteral("WOXPhotoInfoDialog"));
        seen.removeAll(QStringLiteral("WOXPlanEditor"));
        seen.removeAll(QStringLiteral("WOXTextEditor"));
        return seen;
    }

    // The editor's steps on one defect; true when the steps went as the user meant.
    bool editInEditor(QDialog *dialog, Defect &defect, bool ok)
    {
        dialog->show();
        QApplication::setActiveWindow(dialog);
        // Keys reach a field only in the active window, so typing before this would go astray and
        // leave the model ahead of the dialog.
        if (!QTest::qWaitForWindowActive(dialog))
            return fail(QStringLiteral("the defect editor did not come to the front"));
        // The state at opening. Cancel goes back to it, and OK compares with it to decide whether
        // the diary flag has to be set.
        const Defect opening = defect;
        static const QStringList descriptions{"Riss im Putz", "Fleck an der Wand", "Fliese gebrochen", "Tür klemmt",
                                              "Silikonfuge fehlt"};
        // The empty text is among the choices, so a field that had a value gets emptied now and
        // then.
        static const QStringList words{"", "Flur", "Küche", "Bad", "Hoch", "Niedrig", "Nacharbeit"};
        int photosAdded = 0;
        // One plan step a run of the editor; whether its plan editor's OK made the plan stay
        // also when the editor is cancelled, and whether the plan was taken away.
        bool planActed = false;
        bool planConfirmed = false;
        bool unassigned = false;
        // One to three edits. The same field may come twice, in which case the text typed last is
        // the one that counts, in the dialog and in the model.
        for (int edit = 1 + pick(3); edit > 0; --edit) {
            // 0 to 9. The number 6 has no case of its own and lands in the default, the correction
            // instruction.
            const int field = pick(10);
            switch (field) {
            case 0:
                defect.description = descriptions.at(pick(descriptions.size()));
                journal << QStringLiteral("  description \"%1\"").arg(defect.description);
                typeInto(dialog->findChild<QTextEdit *>(QStringLiteral("teDescription")), defect.description);
                break;
            case 1:
            case 7: {
                // A company or a status chosen in its box; not "Neu...", which makes one.
                const bool company = field == 1;
                auto *box = dialog->findChild<QComboBox *>(company ? QStringLiteral("cbxCompany") : QStringLiteral("cbxStatus"));
                // Only entries whose data is above 0 stand for a stored row. The others are
                // commands, which would open something the step does not expect.
                QList<int> choices;
                for (int i = 0; i < box->count(); ++i)
                    if (box->itemData(i).toInt() > 0)
                        choices << i;
                if (choices.isEmpty())
                    break;
                const int index = choices.at(pick(choices.size()));
                const int id = box->itemData(index).toInt();
                if (company)
                    defect.company = id;
                else
                    defect.status = id;
                journal << QStringLiteral("  %1 %2 chosen").arg(company ? "company" : "status").arg(id);
                box->setFocus(Qt::MouseFocusReason);
                box->setCurrentIndex(index);
                // setCurrentIndex() called from code does not send activated(), which QComboBox
                // sends for a choice made by the user. It is therefore sent by hand, or whatever
                // the editor does on activated() would not happen.
                emit box->activated(index);
                break;
            }
            case 2:
                defect.type = words.at(pick(words.size()));
                journal << QStringLiteral("  type \"%1\"").arg(defect.type);
                typeInto(dialog->findChild<QLineEdit *>(QStringLiteral("leType")), defect.type);
                break;
            case 3:
                defect.room = words.at(pick(words.size()));
                journal << QStringLiteral("  room \"%1\"").arg(defect.room);
                typeInto(dialog->findChild<QLineEdit *>(QStringLiteral("leRoomName")), defect.room);
                break;
            case 4:
                defect.roomBook = words.at(pick(words.size()));
                journal << QStringLiteral("  room book \"%1\"").arg(defect.roomBook);
                typeInto(dialog->findChild<QLineEdit *>(QStringLiteral("leRoomBookNo")), defect.roomBook);
                break;
            case 5:
                defect.priority = words.at(pick(words.size()));
                journal << QStringLiteral("  priority \"%1\"").arg(defect.priority);
                typeInto(dialog->findChild<QLineEdit *>(QStringLiteral("lePriority")), defect.priority);
                break;
            case 8: {
                // A photo added in the photo list the editor opens: written at once, kept also
                // when the editor is cancelled (and deleted with a new defect cancelled).
                journal << QStringLiteral("  photo added");
                const int before = photoListRuns;
                QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("pbPhotoEditor")), Qt::LeftButton);
                if (photoListRuns != before + 1)
                    return fail(QStringLiteral("the photo button ran no photo list"));
                ++photosAdded;
                // Counted on the working copy of the defect at once, and in photosAdded as well,
                // because Cancel restores the opening state and then has to add these photos
                // again.
                ++defect.photos;
                break;
            }
            case 9: {
                // A plan chosen for a defect without one (the plan editor opens with a new
                // marker), "Marker bearbeiten" for one with a plan, or its plan taken away.
                if (planActed)
                    break;
                // Set before it is known whether there is a plan to choose, so a project without
                // plans uses up the plan step of this run too.
                planActed = true;
                auto *box = dialog->findChild<QComboBox *>(QStringLiteral("cbxPlan"));
                if (defect.planInfo <= 0) {
                    QList<int> choices;
                    for (int i = 0; i < box->count(); ++i)
                        if (box->itemData(i).toInt() > 0)
                            choices << i;
                    if (choices.isEmpty())
                        break;
                    const int index = choices.at(pick(choices.size()));
                    const int id = box->itemData(index).toInt();
                    // The box has to offer just the plans of the model. The index also gives the
                    // picture id, which the defect takes along with the plan id.
                    const int known = planIndex(id);
                    if (known < 0)
                        return fail(QStringLiteral("the plan box offers plan %1, which the user deleted or never made").arg(id));
                    journal << QStringLiteral("  plan %1 chosen").arg(id);
                    // Reset just before the plan is chosen. An editor run of an earlier defect
                    // would otherwise look like the one expected here.
                    editorRun = PlanEditorRun();
                    box->setFocus(Qt::MouseFocusReason);
                    box->setCurrentIndex(index);
                    emit box->activated(index);
                    // planEditor() returns true for a plan editor even when something went wrong
                    // in it, as its result only says whose dialog it was. Trouble inside shows in
                    // failure alone.
                    if (!failure.isEmpty())
                        return false;
                    if (!editorRun.ran)
                        return fail(QStringLiteral("choosing a plan opened no plan editor"));
                    // The defect takes the plan whether the plan editor ended with OK or Cancel.
                    // The difference shows when the defect editor is cancelled: the plan stays
                    // after a confirmed plan editor and is taken back after a cancelled one.
                    defect.planInfo = id;
                    defect.plan = plans.at(known).picture;
                    planConfirmed = editorRun.accepted;
                } else if (pick(3) > 0) {
                    // The plan stays the same here, so planConfirmed is left alone. If the plan
                    // editor ends with OK, its markers and texts are taken over below.
                    journal << QStringLiteral("  \"Marker bearbeiten\"");
                    editorRun = PlanEditorRun();
                    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("pbPlanEditor")), Qt::LeftButton);
                    if (!failure.isEmpty())
                        return false;
                    if (!editorRun.ran)
                        return fail(QStringLiteral("\"Marker bearbeiten\" opened no plan editor"));
                } else {
                    // The command that takes the plan away carries -3 as its data, where the plans
                    // carry their ids.
                    const int index = box->findData(-3);
                    if (index < 0)
                        return fail(QStringLiteral("the plan box offers no \"Planzuordnung aufheben\""));
                    journal << QStringLiteral("  \"Planzuordnung aufheben\"");
                    box->setFocus(Qt::MouseFocusReason);
                    box->setCurrentIndex(index);
                    emit box->activated(index);
                    // The markers are not dropped yet, since Cancel would bring the plan back with
                    // them. The break leaves the switch before editorRun is read, which may still
                    // hold the result of an earlier run.
                    defect.planInfo = defect.plan = 0;
                    unassigned = true;
                    break;
                }
                // The plan editor's OK writes its markers and texts at once.
                if (editorRun.accepted) {
                    // Goes into the model of the run, not into the working copy of the defect, so
                    // that a later Cancel of the defect editor does not take it back.
                    markers = editorRun.markers;
                    texts = editorRun.texts;
                }
                break;
            }
            default:
                defect.instruction = words.at(pick(words.size()));
                journal << QStringLiteral("  instruction \"%1\"").arg(defect.instruction);
                typeInto(dialog->findChild<QLineEdit *>(QStringLiteral("leCorrectionInstruction")), defect.instruction);
                break;
            }
        }
        journal << (ok ? QStringLiteral("  OK") : QStringLiteral("  Cancel"));
        auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QTest::mouseClick(buttons->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel), Qt::LeftButton);
        if (dialog->isVisible())
            return fail(QStringLiteral("the defect editor stayed open"));
        if (!ok) {
            // Cancel restores the opening state except for what was already written: the added
            // photos and a plan whose editor ended with OK. Example: a defect with 1 photo and no
            // plan gets a photo and a plan confirmed in its editor, and its room is changed. After
            // Cancel it has 2 photos and the plan, but the old room.
            const Defect edited = defect;
            defect = opening;
            defect.photos += photosAdded;
            if (planConfirmed) {
                defect.planInfo = edited.planInfo;
                defect.plan = edited.plan;
            }
        } else if (unassigned) {
            // With the plan taken away and confirmed by OK, the markers and texts of this defect
            // go from the file as well.
            dropMarkersOf(defect.id);
        }
        // Only OK can set the flag, and only when the description, company, room, room book number
        // or number of photos differs from the opening state. A new status, type, priority,
        // instruction or plan does not set it. The companies are compared as numbers, so none and
        // 0 count as equal.
        if (!ok) {
        } else if (defect.description != opening.description || defect.company.toInt() != opening.company.toInt()
                   || defect.room != opening.room || defect.roomBook != opening.roomBook
                   || defect.photos != opening.photos) {
            // What the diary exchanges changed.
            defect.diaryDataChanged = 1;
        }
        return true;
    }

    bool addDefect()
    {
        // Seven in ten new defects are confirmed.
        const bool ok = pick(10) < 7;
        note(QStringLiteral("defect added with \"+\""));
        // The click tells no id. The new defect is found as the one id that was not in the table
        // before.
        const QList<int> before = shownRows(defectTable()).keys();
        Defect defect;
        bool stepsOk = true;
        // The script is called for each dialog that opens, also for those opened while
        // editInEditor() is still at work on the defect editor. The helpers therefore come first,
        // each taking just its own kind of dialog and leaving the others by returning false.
        woxtest::DialogScript script([&](QDialog *dialog) {
            if (photoList(dialog) || planEditor(dialog) || textEditor(dialog))
                return dialog->result();
            // A dialog nobody expects is rejected so that the run can go on; its name stays in
            // script.seen and makes the check after the click fail.
            if (!qobject_cast<WOXDefectEditor *>(dialog))
                return int(QDialog::Rejected);
            for (int id : shownRows(defectTable()).keys())
                if (!before.contains(id))
                    defect.id = id;
            // The id is known only now, so it is added to the entry note() made before the click.
            journal.last() += QStringLiteral(" (%1)").arg(defect.id);
            stepsOk = editInEditor(dialog, defect, ok);
            return dialog->result();
        });
        QTest::mouseClick(defectTable()->findChild<QToolButton *>(QStringLiteral("addButton")), Qt::LeftButton);
        // A wrong step inside the dialog has already filled failure. Returning at once keeps the
        // checks below from replacing that reason with a weaker one.
        if (!stepsOk)
            return false;
        if (withoutPhotoLists(script.seen) != QStringList{"WOXDefectEditor"})
            return fail(QStringLiteral("\"+\" ran the dialogs %1").arg(script.seen.join(QLatin1Char(' '))));
        if (defect.id <= 0)
            return fail(QStringLiteral("\"+\" showed no new defect in the table"));
        if (ok) {
            // Added after the checks, so the model holds the defect just when its editor was
            // confirmed. Its photos need no undoing on Cancel, as they are counted in the defect
            // itself.
            defects << defect;
        } else {
            // The cancelled new defect goes with everything made for it.
            dropMarkersOf(defect.id);
        }
        return true;
    }

    bool editDefect()
    {
        if (defects.isEmpty())
            return true;
        const int index = pick(defects.size());
        // The steps work on a copy, which goes back into the list when the dialog has ended as
        // expected. What Cancel keeps or takes back is already settled in it by then.
        Defect defect = defects.at(index);
        const bool ok = pick(20) < 13;
        note(QStringLiteral("defect %1 opened with a double click").arg(defect.id));
        const int row = shownRows(defectTable()).value(defect.id, -1);
        if (row < 0)
            return fail(QStringLiteral("defect %1 is not in the table").arg(defect.id));
        bool stepsOk = true;
        woxtest::DialogScript script([&](QDialog *dialog) {
            if (photoList(dialog) || planEditor(dialog) || textEditor(dialog))
                return dialog->result();
            if (!qobject_cast<WOXDefectEditor *>(dialog))
                return int(QDialog::Rejected);
            stepsOk = editInEditor(dialog, defect, ok);
            return dialog->result();
        });
        WOXTableView *table = defectTable();
        const QModelIndex cell = table->model()->index(row, defectModel()->fieldIndex(QStringLiteral("description")));
        // The cell may lie outside the visible part. visualRect() gives a place a click can reach
        // only after scrolling there.
        table->scrollTo(cell);
        // A double click as the window system sends it: a click, then the second press.
        const QPoint centre = table->visualRect(cell).center();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, centre);
        if (!stepsOk)
            return false;
        if (withoutPhotoLists(script.seen) != QStringList{"WOXDefectEditor"})
            return fail(QStringLiteral("the double click ran the dialogs [%1]").arg(script.seen.join(QLatin1Char(' '))));
        defects[index] = defect;
        return true;
    }

    bool removeDefect()
    {
        if (defects.isEmpty())
            return true;
        const int index = pick(defects.size());
        const int id = defects.at(index).id;
        // Two of three questions are answered with Yes. After No the table check at the end of the
        // step has to find the defect still there.
        const bool yes = pick(3) > 0;
        note(QStringLiteral("defect %1 \"−\", %2").arg(id).arg(yes ? "Yes" : "No"));
        WOXTableView *table = defectTable();
        const int row = shownRows(table).value(id, -1);
        if (row < 0)
            return fail(QStringLiteral("defect %1 is not in the table").arg(id));
        const QModelIndex cell = table->model()->index(row, defectModel()->fieldIndex(QStringLiteral("description")));
        table->scrollTo(cell);
        // The click makes this row the current one, so that the button below removes this defect.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(cell).center());
        recorded.answer(yes ? ovx::BoxButton::Yes : ovx::BoxButton::No);
        QTest::mouseClick(table->findChild<QToolButton *>(QStringLiteral("deleteButton")), Qt::LeftButton);
        if (yes) {
            // The id was copied out above, because the entry of the list is gone after this line
            // while the markers still have to be found by it.
            defects.removeAt(index);
            dropMarkersOf(id);
        }
        return true;
    }

    // The company list: companies added, renamed and removed, then OK, Cancel or Escape.
    // "Firmen importieren" asks before it writes what the list holds pending; answered No, it
    // writes and imports nothing, so that Cancel still takes every change back.
    bool companyList()
    {
        const int end = pick(20); // 0-10 OK, 11-16 Cancel, 17-18 Escape and Yes, 19 Escape and No, then OK
        note(QStringLiteral("company list"));
        // Edits go into this draft and reach the companies of the run only after OK, so after
        // Cancel or a confirmed Escape the model needs no undoing.
        QList<Company> draft = companies;
        // Collected apart from the draft, because the defects may lose a company only when the
        // list is confirmed.
        QList<int> removed;
        bool stepsOk = true;
        bool accepted = false;
        woxtest::DialogScript script([&](QDialog *dialog) {
            auto *masterData = qobject_cast<WOXMasterDataDialog *>(dialog);
            if (!masterData) {
                // The source chooser of "Firmen importieren", left with Escape.
                journal << QStringLiteral("  %1, Escape").arg(QLatin1String(dialog->metaObject()->className()));
                dialog->reject();
                return int(QDialog::Rejected);
            }
            dialog->show();
            QApplication::setActiveWindow(dialog);
            if (!QTest::qWaitForWindowActive(dialog)) {
                stepsOk = fail(QStringLiteral("the company list did not come to the front"));
                return int(QDialog::Rejected);
            }
            stepsOk = editCompanies(masterData, draft, removed);
            if (!stepsOk)
                return dialog->result();
            const auto click = [dialog](const char *name) {
                QTest::mouseClick(dialog->findChild<QPushButton *>(QString::fromLatin1(name)), Qt::LeftButton);
            };
            WOXTableView *grid = masterData->companyGrid();
            if (end >= 17) {
                journal << (end == 19 ? QStringLiteral("  Escape, No") : QStringLiteral("  Escape, Yes"));
                recorded.answer(end == 19 ? ovx::BoxButton::No : ovx::BoxButton::Yes);
                grid->setFocus(Qt::OtherFocusReason);
                QTest::keyClick(grid, Qt::Key_Escape);
                recorded.answers.clear();
                // After Escape and Yes the dialog is done. After Escape and No it should still be
                // open, and the run goes on to press OK below.
                if (end != 19 || !dialog->isVisible())
                    return dialog->result();
            }
            if (end <= 10 || end == 19) {
                journal << QStringLiteral("  OK");
                click("pbOk");
                // Set only here, so it tells that the draft counts. That covers 0 to 10 and 19,
                // twelve of the twenty endings.
                accepted = true;
            } else {
                journal << QStringLiteral("  Cancel");
                click("pbCancel");
            }
            if (dialog->isVisible())
                stepsOk = fail(QStringLiteral("the company list stayed open"));
            return dialog->result();
        });
        w.trigger(QStringLiteral("actionEditCompanyTable"));
        if (!stepsOk)
            return false;
        // The first dialog must be the company list and each further one the source chooser of the
        // import: with n dialogs seen, n - 1 have to be choosers.
        if (script.seen.value(0) != QLatin1String("WOXMasterDataDialog")
            || script.seen.count(QStringLiteral("WOXCompanyImportSelectDialog")) != script.seen.size() - 1)
            return fail(QStringLiteral("the command ran the dialogs [%1]").arg(script.seen.join(QLatin1Char(' '))));
        if (accepted) {
            companies = draft;
            // A defect whose company was removed is expected with NULL in company_id. Its diary
            // flag stays as it was, unlike after a change of company in the defect editor.
            for (Defect &defect : defects)
                if (!defect.company.isNull() && removed.contains(defect.company.toInt()))
                    defect.company = QVariant();
        }
        return true;
    }

    bool editCompanies(WOXMasterDataDialog *dialog, QList<Company> &draft, QList<int> &removed)
    {
        WOXTableView *grid = dialog->companyGrid();
        WOXSqlTableModel *model = w.project()->models().companyModel();
        // Types into one cell as the user does and confirms with Return. The cell is found by the
        // company's id each time, as the rows may have moved since the last edit. Returns false,
        // with failure filled, when the row or its editor is not there.
        const auto typeCell = [&](int id, const char *field, const QString &text) {
            const int row = shownRows(grid).value(id, -1);
            if (row < 0)
                return fail(QStringLiteral("company %1 is not in the list").arg(id));
            const QModelIndex index = grid->model()->index(row, model->fieldIndex(QString::fromLatin1(field)));
            grid->scrollTo(index);
            grid->setCurrentIndex(index);
            grid->edit(index);
            // indexWidget() gives the editor that edit() has just opened in the cell, or null when
            // the cell did not open one.
            auto *editor = qobject_cast<QLineEdit *>(grid->indexWidget(index));
            if (!editor)
                return fail(QStringLiteral("the %1 cell of company %2 opened no editor").arg(QLatin1String(field)).arg(id));
            editor->selectAll();
            if (text.isEmpty())
                QTest::keyClick(editor, Qt::Key_Delete);
            else
                typeKeys(editor, text);
            // Closed before Return is sent, since an open completion list would take that key for
            // itself and the cell would keep its old text.
            closePopups();
            QTest::keyClick(editor, Qt::Key_Return);
            return true;
        };
        // Compares the ids in the grid with the draft when the list opens and after each edit, so
        // a wrong row is blamed on the edit that caused it and not on the save much later.
        const auto matches = [&](const QString &after) {
            QList<int> ids;
            for (const Company &company : draft)
                ids << company.id;
            const QList<int> shownIds = shownRows(grid).keys();
            if (idsText(shownIds) == idsText(ids))
                return true;
            return fail(QStringLiteral("the company list shows %1 %2, the user made %3")
                            .arg(idsText(shownIds), after, idsText(ids)));
        };
        if (!matches(QStringLiteral("when opened")))
            return false;
        for (int edit = 1 + pick(3); edit > 0; --edit) {
            // 0 adds a company, 1 renames one, 2 changes its trade, 3 removes it and 4 tries the
            // import. With no company left only adding is possible, and pick() must not be given
            // an empty list.
            const int what = draft.isEmpty() ? 0 : pick(5);
            if (what == 0) {
                const QList<int> before = shownRows(grid).keys();
                QTest::mouseClick(grid->findChild<QToolButton *>(QStringLiteral("addButton")), Qt::LeftButton);
                Company company;
                for (int id : shownRows(grid).keys())
                    if (!before.contains(id))
                        company.id = id;
                if (company.id <= 0)
                    return fail(QStringLiteral("\"+\" showed no new company"));
                company.name = nextText("Firma");
                company.modified = 1;
                journal << QStringLiteral("  company %1 added: \"%2\"").arg(company.id).arg(company.name);
                if (!typeCell(company.id, "company", company.name))
                    return false;
                // Half of the new companies get no trade. The file must then hold an empty text in
                // the type column, which fieldsOf() expects for them.
                if (pick(2)) {
                    company.trade = nextText("Gewerk");
                    journal.last() += QStringLiteral(", trade \"%1\"").arg(company.trade);
                    if (!typeCell(company.id, "type", company.trade))
                        return false;
                }
                draft << company;
            } else if (what == 1) {
                // A reference into the draft, so the new name is recorded before it is typed. If
                // typing fails the whole run ends, and the early entry does no harm.
                Company &company = draft[pick(draft.size())];
                company.name = nextText("Firma");
                company.modified = 1;
                journal << QStringLiteral("  company %1 renamed \"%2\"").arg(company.id).arg(company.name);
                if (!typeCell(company.id, "company", company.name))
                    return false;
            } else if (what == 4) {
                journal << QStringLiteral("  \"Firmen importieren\", No");
                recorded.answer(ovx::BoxButton::No);
                QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("pbImport")), Qt::LeftButton);
                recorded.answers.clear();
            } else if (what == 2) {
                // Another trade, or none.
                Company &company = draft[pick(draft.size())];
                // A company without a trade gets a new one, and one with a trade gets a new one or
                // loses it. Either way the cell really changes, which fits modified being set to
                // 1.
                const QString trade = company.trade.isEmpty() || pick(2) ? nextText("Gewerk") : QString();
                company.modified = 1;
                company.trade = trade;
                journal << QStringLiteral("  company %1 trade \"%2\"").arg(company.id).arg(trade);
                if (!typeCell(company.id, "type", trade))
                    return false;
            } else {
                const int index = pick(draft.size());
                const int id = draft.at(index).id;
                const bool yes = pick(3) > 0;
                journal << QStringLiteral("  company %1 \"−\", %2").arg(id).arg(yes ? "Yes" : "No");
                const int row = shownRows(grid).value(id, -1);
                if (row < 0)
                    return fail(QStringLiteral("company %1 is not in the list").arg(id));
                // The row chosen by its header: a click into a chosen cell would open its editor.
                const QModelIndex cell = grid->model()->index(row, model->fieldIndex(QStringLiteral("company")));
                grid->scrollTo(cell);
                QHeaderView *rows = grid->verticalHeader();
                // The place is worked out in the header: half its width across, and down to the
                // start of the row plus half its height.
                QTest::mouseClick(rows->viewport(), Qt::LeftButton, {},
                                  QPoint(rows->width() / 2, rows->sectionViewportPosition(row) + rows->sectionSize(row) / 2));
                // key() looks up the id that belongs to the current row. Without this check, a
                // click that missed would remove another company, and the reason would be hard to
                // see.
                if (shownRows(grid).key(grid->currentIndex().row(), -1) != id)
                    return fail(QStringLiteral("a click on the row header did not choose company %1").arg(id));
                recorded.answer(yes ? ovx::BoxButton::Yes : ovx::BoxButton::No);
                QTest::mouseClick(grid->findChild<QToolButton *>(QStringLiteral("deleteButton")), Qt::LeftButton);
                recorded.answers.clear();
                if (yes) {
                    draft.removeAt(index);
                    // After No neither list changes, and the check below expects the company to be
                    // shown still.
                    removed << id;
                }
            }
            if (!matches(QStringLiteral("after ") + journal.last().trimmed()))
                return false;
        }
        return true;
    }

    // A picture for the plan list's file dialog, dated by its modification time.
    QString planPicture(const QSize &size, const QDate &date)
    {
        if (pictureFolder.isEmpty())
            pictureFolder = ovxtest::freshDir();
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        for (int x = 0; x < size.width(); x += 40)
            for (int y = 0; y < size.height(); ++y)
                image.setPixel(x, y, qRgb(0, 0, 0));
        // The number makes the file name unique within the run. That matters because the plan list
        // names a new plan after its file: "Plan 1.png", "Plan 2.png" and so on.
        const QString file = pictureFolder + QStringLiteral("/Plan %1.png").arg(++pictureCount);
        if (!image.save(file, "PNG"))
            return QString();
        QFile opened(file);
        // The modification time is what dates a picture without an EXIF date. It is set last,
        // because writing the picture would change it again, and at noon to stay clear of
        // midnight. An empty result tells the caller that no picture could be made.
        if (!opened.open(QIODevice::ReadWrite)
            || !opened.setFileTime(QDateTime(date, QTime(12, 0)), QFileDevice::FileModificationTime))
            return QString();
        return file;
    }
    QSize randomPlanSize()
    {
        // Sizes that scale to each other's longer side without rounding.
        static const QList<QSize> sizes{{400, 300}, {300, 400}, {240, 160}, {480, 240}, {320, 320}};
        return sizes.at(pick(sizes.size()));
    }
    // From 1 January 2020 to 8 February 2024, the day 1499 days later.
    QDate randomDate() { return QDate(2020, 1, 1).addDays(pick(1500)); }
    // The size a picture is stored with when its longer side may be at most that long.
    static QSize boundedSize(const QSize &picture, int longest)
    {
        // A limit of 0 or less means none, and a picture that already fits is not enlarged.
        // Otherwise it is scaled into a square of that side: 400x300 with a limit of 240 becomes
        // 240x180.
        if (longest <= 0 || qMax(picture.width(), picture.height()) <= longest)
            return picture;
        return picture.scaled(longest, longest, Qt::KeepAspectRatio);
    }
    int planIndex(int id) const
    {
        for (int i = 0; i < plans.size(); ++i)
            if (plans.at(i).id == id)
                return i;
        return -1;
    }
    // The markers and texts of a defect gone, as when it leaves its plan.
    void dropMarkersOf(int defect)
    {
        // erase() gives the iterator after the removed entry, so the loop must not step on by
        // itself then. The texts go in the same way, as a text without its defect would be left
        // over in the model.
        for (auto it = markers.begin(); it != markers.end();)
            it = it->defect == defect ? markers.erase(it) : std::next(it);
        for (auto it = texts.begin(); it != texts.end();)
            it = it->defect == defect ? texts.erase(it) : std::next(it);
    }
    static void clickButton(QWidget *dialog, const QString &name)
    {
        QTest::mouseClick(dialog->findChild<QPushButton *>(name), Qt::LeftButton);
    }

    // The plan editor's items of one defect.
    static QList<WOXMarkerItem *> markerItems(QGraphicsScene *scene, int defect)
    {
        // type() is asked before the cast, since the scene also holds other items and static_cast
        // checks nothing.
        QList<WOXMarkerItem *> found;
        for (QGraphicsItem *item : scene->items())
            if (item->type() == WOXMarkerItem::Type && static_cast<WOXMarkerItem *>(item)->defectId == defect)
                found << static_cast<WOXMarkerItem *>(item);
        return found;
    }
    static QList<WOXMarkerTextItem *> textItems(QGraphicsScene *scene, int defect)
    {
        QList<WOXMarkerTextItem *> found;
        for (QGraphicsItem *item : scene->items())
            if (auto *text = dynamic_cast<WOXMarkerTextItem *>(item))
                if (text->defectId == defect)
                    found << text;
        return found;
    }
    static WOXMarkerItem *markerItem(QGraphicsScene *scene, int id)
    {
        // Looks the marker up by its id in the scene as it is now. After a drag this does not rely
        // on the pointer from before, and a marker that has gone gives null.
        for (QGraphicsItem *item : scene->items())
            if (item->type() == WOXMarkerItem::Type && static_cast<WOXMarkerItem *>(item)->markerId == id)
                return static_cast<WOXMarkerItem *>(item);
        return nullptr;
    }
    // An item turns around its transform origin, so this point stays where it is when the marker
    // is turned, unlike the corners of its outline. With a position of (100, 50) and an origin of
    // (10, 20) it is (110, 70) at every angle.
    static QPointF pointOf(const QGraphicsItem *item) { return item->pos() + item->transformOriginPoint(); }
    // A point of the view where a click reaches the item, not another one above it.
    static bool reachable(QGraphicsView *view, QGraphicsItem *item, QPoint *at)
    {
        // Tries the middle of the item, its turning point and the middle of each child, since
        // another item may cover some of these.
        QList<QPointF> candidates{item->boundingRect().center(), item->transformOriginPoint()};
        for (QGraphicsItem *child : item->childItems())
            candidates << child->mapToParent(child->boundingRect().center());
        for (const QPointF &candidate : candidates) {
            const QPoint p = view->mapFromScene(item->mapToScene(candidate));
            // itemAt() gives the topmost item, which may be a child of the wanted one. Going up
            // through the parents makes a hit on a child count as a hit on the item.
            for (QGraphicsItem *top = view->itemAt(p); top; top = top->parentItem()) {
                if (top == item) {
                    *at = p;
                    return true;
                }
            }
        }
        return false;
    }
    // Chosen as a click on it chooses it: the only item selected, the view with the focus.
    static void choose(QGraphicsView *view, QGraphicsItem *item)
    {
        // Selecting from code also works for an item that lies under another one. The old
        // selection has to go first, or the buttons would act on several markers; the focus is
        // needed for the Delete key.
        view->scene()->clearSelection();
        item->setSelected(true);
        view->setFocus(Qt::MouseFocusReason);
    }
    // A mouse position is a whole pixel while scene points are fractions, so a difference below
    // 1.5 on each axis counts as the same place.
    static bool near(const QPointF &a, const QPointF &b) { return qAbs(a.x() - b.x()) < 1.5 && qAbs(a.y() - b.y()) < 1.5; }

    // The text editor a double click on a marker text opens (false for another dialog): the
    // text typed over, then OK.
    bool textEditor(QDialog *dialog)
    {
        // The dialog is recognised by these two widgets. When either is absent it belongs to
        // someone else, and nothing in it has been touched yet.
        auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("pushButtonOk"));
        auto *edit = dialog->findChild<QPlainTextEdit *>(QStringLiteral("textEdit"));
        if (!ok || !edit)
            return false;
        ++textEditorRuns;
        // In front as the modal editor comes: the plan editor behind it loses the mouse.
        dialog->show();
        QApplication::setActiveWindow(dialog);
        if (!QTest::qWaitForWindowActive(dialog)) {
            // Returns true in spite of the failure, because the result only says that the dialog
            // was handled. planEditor() looks at failure after its double click.
            fail(QStringLiteral("the text editor did not come to the front"));
            dialog->reject();
            return true;
        }
        edit->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        // planEditor() sets typedText before the double click, since the text editor opens and
        // ends while that click is still being sent.
        typeKeys(edit, typedText);
        QTest::mouseClick(ok, Qt::LeftButton);
        if (dialog->isVisible()) {
            fail(QStringLiteral("the text editor stayed open"));
            dialog->reject();
        }
        return true;
    }

    // The plan editor (false for another dialog): markers dragged, turned, given another kind or
    // deleted and marker texts edited, then OK or Cancel. What it leaves is in editorRun.
    bool planEditor(QDialog *dialog)
    {
        if (QLatin1String(dialog->metaObject()->className()) != QLatin1String("WOXPlanEditor"))
            return false;
        editorRun = PlanEditorRun();
        editorRun.ran = true;
        dialog->show();
        QApplication::setActiveWindow(dialog);
        auto *view = dialog->findChild<WOXPlanGraphicsView *>(QStringLiteral("gvPlanEditor"));
        if (!QTest::qWaitForWindowActive(dialog) || !view || !view->scene()) {
            fail(QStringLiteral("the plan editor did not come to the front"));
            dialog->reject();
            return true;
        }
        QGraphicsScene *scene = view->scene();
        // Which defect and plan are being edited is read from the view itself, because this editor
        // opens from the defect editor as well as from the plan list.
        const int defect = view->currentDefectId();
        const int planInfo = view->planInfoId();
        editorRun.defect = defect;
        // All edits go into copies. The caller takes them over only when the editor ended with OK,
        // so after Cancel the model is still right.
        QMap<int, Marker> draft = markers;
        QMap<int, MarkerText> draftTexts = texts;
        bool changed = false;
        // A marker and a text made as the editor opened, where the defect had none.
        for (WOXMarkerItem *item : markerItems(scene, defect)) {
            if (draft.contains(item->markerId))
                continue;
            draft.insert(item->markerId, Marker{item->markerId, defect, planInfo, item->kind, pointOf(item), item->rotation()});
            journal << QStringLiteral("  plan editor of defect %1: new marker %2").arg(defect).arg(item->markerId);
            changed = true;
        }
        for (WOXMarkerTextItem *item : textItems(scene, defect)) {
            if (draftTexts.contains(item->markerTextId))
                continue;
            // With the typed text left empty, the wording the editor gave the new text is not
            // checked until the user types over it.
            draftTexts.insert(item->markerTextId, MarkerText{item->markerTextId, defect, planInfo, QString()});
            journal << QStringLiteral("  plan editor of defect %1: new text %2").arg(defect).arg(item->markerTextId);
            changed = true;
        }
        // Drawn once for the whole run of the editor, so two turns of one marker add up to 30 or
        // -30 and cannot cancel each other out.
        const int turn = pick(2) ? 15 : -15;
        // One way a run as well: drags that bring a marker back would be no change.
        const QPoint drag(pick(2) ? 10 : -10, pick(2) ? 10 : -10);
        // None to three edits, so now and then the editor is just opened and closed.
        for (int edit = pick(4); edit > 0; --edit) {
            // 0 drags a marker, 1 turns it, 2 changes its kind, 3 deletes it and 4 edits a text.
            const int what = pick(5);
            if (what == 4) {
                const QList<WOXMarkerTextItem *> mine = textItems(scene, defect);
                if (mine.isEmpty())
                    continue;
                WOXMarkerTextItem *item = mine.at(pick(mine.size()));
                QPoint at;
                if (!reachable(view, item, &at)) {
                    journal << QStringLiteral("  text %1 lies under another item").arg(item->markerTextId);
                    continue;
                }
                // Copied before the double click, so that nothing is read from the item after the
                // text editor has run.
                const int id = item->markerTextId;
                typedText = nextText("Notiz");
                journal << QStringLiteral("  text %1 double clicked, \"%2\" typed, OK").arg(id).arg(typedText);
                const int before = textEditorRuns;
                // A double click as the window system sends it: a click, the second press, its
                // release (without it the text would keep holding the mouse).
                QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
                QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
                QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
                if (!failure.isEmpty())
                    return true;
                if (textEditorRuns != before + 1) {
                    fail(QStringLiteral("a double click on marker text %1 opened no text editor").arg(id));
                    dialog->reject();
                    return true;
                }
                // The text editor has taken the activation, and later keys such as Delete need the
                // plan editor active again.
                QApplication::setActiveWindow(dialog);
                if (!QTest::qWaitForWindowActive(dialog)) {
                    fail(QStringLiteral("the plan editor did not come to the front again"));
                    dialog->reject();
                    return true;
                }
                draftTexts[id].typed = typedText;
                ++tally[QStringLiteral("marker texts edited")];
                changed = true;
                continue;
            }
            const QList<WOXMarkerItem *> mine = markerItems(scene, defect);
            if (mine.isEmpty())
                continue;
            WOXMarkerItem *item = mine.at(pick(mine.size()));
            const int id = item->markerId;
            // The draft had all the markers of this defect added as the editor opened. One that is
            // unknown now was deleted earlier in this run and must not be shown any more.
            if (!draft.contains(id)) {
                fail(QStringLiteral("the plan editor shows marker %1, which the user deleted").arg(id));
                dialog->reject();
                return true;
            }
            Marker &marker = draft[id];
            if (what == 0) {
                QPoint from;
                if (!reachable(view, item, &from)) {
                    journal << QStringLiteral("  marker %1 lies under another item").arg(id);
                    continue;
                }
                const QPoint by = drag;
                journal << QStringLiteral("  marker %1 dragged by (%2, %3) x 4").arg(id).arg(by.x()).arg(by.y());
                QWidget *viewport = view->viewport();
                // Press, four moves and release, since a single jump could be taken for a plain
                // click. With a drag of (10, -10) the mouse ends 40 pixels to the right of the
                // start and 40 above it.
                QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
                QPoint to = from;
                for (int i = 0; i < 4; ++i) {
                    to += by;
                    // A move with the button held (QTest's own move carries no buttons).
                    QMouseEvent move(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                                     Qt::NoModifier);
                    QApplication::sendEvent(viewport, &move);
                }
                QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, to);
                // The path is measured in the scene, not in pixels, so the zoom is taken into
                // account: shown at half size, 40 pixels are 80 units of the plan.
                marker.point += view->mapToScene(to) - view->mapToScene(from);
                WOXMarkerItem *moved = markerItem(scene, id);
                // Checked at once against the marker in the scene. A wrong place is reported with
                // the drag that caused it instead of after the next save.
                if (!moved || !near(pointOf(moved), marker.point)) {
                    fail(QStringLiteral("marker %1 dragged to (%2, %3) is shown at (%4, %5)")
                             .arg(id)
                             .arg(marker.point.x())
                             .arg(marker.point.y())
                             .arg(moved ? pointOf(moved).x() : -1)
                             .arg(moved ? pointOf(moved).y() : -1));
                    dialog->reject();
                    return true;
                }
                ++tally[QStringLiteral("markers dragged")];
                changed = true;
            } else if (what == 1) {
                journal << QStringLiteral("  marker %1 turned %2").arg(id).arg(turn);
                choose(view, item);
                clickButton(dialog, turn > 0 ? QStringLiteral("pbRotateRight") : QStringLiteral("pbRotateLeft"));
                // The angle is summed up and not brought into a range, as the comparison with the
                // stored angle is a plain difference.
                marker.rotation += turn;
                ++tally[QStringLiteral("markers turned")];
                changed = true;
            } else if (what == 2) {
                const int kind = 1 + pick(4);
                journal << QStringLiteral("  marker %1 exchanged for kind %2").arg(id).arg(kind);
                choose(view, item);
                // Two clicks: the first asks for the exchange of the chosen marker, the second
                // names the new kind by its button, from pbMarker1 to pbMarker4.
                clickButton(dialog, QStringLiteral("pbExchangeMarker"));
                clickButton(dialog, QStringLiteral("pbMarker%1").arg(kind));
                // The kind drawn may be the one the marker has, and then nothing has changed.
                if (kind != marker.kind) {
                    ++tally[QStringLiteral("markers given another kind")];
                    changed = true;
                }
                marker.kind = kind;
            } else {
                const bool yes = pick(3) > 0;
                journal << QStringLiteral("  marker %1 Delete, %2").arg(id).arg(yes ? "OK" : "Abort");
                choose(view, item);
                recorded.answer(yes ? ovx::BoxButton::Ok : ovx::BoxButton::Abort);
                QTest::keyClick(view, Qt::Key_Delete);
                recorded.answers.clear();
                ++tally[yes ? QStringLiteral("markers deleted") : QStringLiteral("marker deletions answered Abort")];
                if (yes) {
                    // The reference marker points into this map, so it must not be used after the
                    // entry is removed.
                    draft.remove(id);
                    changed = true;
                }
            }
        }
        const bool ok = pick(4) > 0;
        journal << (ok ? QStringLiteral("  plan editor OK") : QStringLiteral("  plan editor Cancel, discarded"));
        if (ok) {
            clickButton(dialog, QStringLiteral("pbOk"));
        } else {
            // Cancel may ask whether the changes are to be thrown away. OK confirms that, and the
            // answer is cleared afterwards in case no question came.
            recorded.answer(ovx::BoxButton::Ok);
            clickButton(dialog, QStringLiteral("pbCancel"));
            recorded.answers.clear();
        }
        if (dialog->isVisible()) {
            fail(QStringLiteral("the plan editor stayed open"));
            dialog->reject();
            return true;
        }
        ++tally[ok ? QStringLiteral("plan editor OK") : QStringLiteral("plan editor Cancel")];
        editorRun.accepted = ok;
        editorRun.changed = changed;
        // The drafts are handed over after Cancel too. It is the caller who has to look at
        // accepted before using them.
        editorRun.markers = draft;
        editorRun.texts = draftTexts;
        return true;
    }

    // Edit › Plans: plans added, given a new version (with and without the plan editor after it)
    // and deleted, and the cancelled forms (no file chosen, the question answered Abort), then
    // Close.
    bool planList()
    {
        note(QStringLiteral("Edit › Plans"));
        // Stays false when the command opens no dialog at all, which no check inside the script
        // could notice.
        bool listed = false;
        woxtest::DialogScript script([&](QDialog *dialog) {
            if (planEditor(dialog) || textEditor(dialog))
                return dialog->result();
            if (QLatin1String(dialog->metaObject()->className()) != QLatin1String("WOXPlanInfoDialog")) {
                fail(QStringLiteral("the plan list ran the dialog %1").arg(QLatin1String(dialog->metaObject()->className())));
                return int(QDialog::Rejected);
            }
            listed = true;
            dialog->show();
            QApplication::setActiveWindow(dialog);
            if (!QTest::qWaitForWindowActive(dialog)) {
                fail(QStringLiteral("the plan list did not come to the front"));
                return int(QDialog::Rejected);
            }
            // The result is not needed here. After a failed edit the list still has to be closed,
            // and failure is looked at once the command has returned.
            editPlans(dialog);
            journal << QStringLiteral("  Close");
            clickButton(dialog, QStringLiteral("pbClose"));
            if (dialog->isVisible()) {
                fail(QStringLiteral("the plan list stayed open"));
                dialog->reject();
            }
            return dialog->result();
        });
        // The file dialogs of the plan list give the picture of the step.
        chosenPicture.clear();
        // This chooser reads chosenPicture at the moment a file dialog asks, so editPlans() can
        // set another picture for each edit without putting in a new chooser.
        ovx::setFileChooser([this](const ovx::FileChoice &) { return chosenPicture; });
        w.trigger(QStringLiteral("actionEditPlanTable"));
        const QString project = path;
        // Back to the project path, which the save and open commands of the later steps ask for.
        ovx::setFileChooser([project](const ovx::FileChoice &) { return project; });
        if (!failure.isEmpty())
            return false;
        if (!listed)
            return fail(QStringLiteral("Edit › Plans showed no plan list"));
        return true;
    }

    bool editPlans(QDialog *dialog)
    {
        auto *grid = dialog->findChild<WOXTableView *>(QStringLiteral("tvPlanInfo"));
        WOXSqlTableModel *model = w.project()->models().planInfoModel();
        // Later buttons act on the row chosen here. The plan is found by its id, since earlier
        // edits may have changed the row numbers.
        const auto chooseRow = [&](int id) {
            const int row = shownRows(grid).value(id, -1);
            if (row < 0)
                return fail(QStringLiteral("plan %1 is not in the plan list").arg(id));
            const QModelIndex cell = grid->model()->index(row, model->fieldIndex(QStringLiteral("plan_name")));
            grid->scrollTo(cell);
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
            return true;
        };
        const auto matches = [&](const QString &after) {
            QList<int> ids;
            for (const Plan &plan : plans)
                ids << plan.id;
            const QList<int> shownIds = shownRows(grid).keys();
            if (idsText(shownIds) == idsText(ids))
                return true;
            return fail(QStringLiteral("the plan list shows %1 %2, the user made %3").arg(idsText(shownIds), after, idsText(ids)));
        };
        if (!matches(QStringLiteral("when opened")))
            return false;
        for (int edit = 1 + pick(2); edit > 0; --edit) {
            // 0 adds a plan and 1 leaves the file dialog without a file. 2 loads a new version
            // without the plan editor, 3 with it, and 4 chooses no file. 5 and 6 delete, so
            // deleting is twice as likely as each of the others. Without plans only the first two
            // are possible.
            const int what = plans.isEmpty() ? pick(2) : pick(7);
            QString &chosen = chosenPicture;
            // An empty path is how a file dialog left without a choice looks to the program, so
            // this is the state for the steps that choose nothing.
            chosen.clear();
            if (what <= 1) {
                // A plan added, or no file chosen.
                const QList<int> before = shownRows(grid).keys();
                Plan plan;
                if (what == 0) {
                    const QSize size = randomPlanSize();
                    plan.date = randomDate();
                    chosen = planPicture(size, plan.date);
                    if (chosen.isEmpty())
                        return fail(QStringLiteral("no picture file could be made"));
                    // The name expected for the plan is the file name with its ending, and its
                    // date is the modification date planPicture() gave the file.
                    plan.name = QFileInfo(chosen).fileName();
                    plan.size = size;
                    journal << QStringLiteral("  \"Pläne hinzufügen\", %1 %2x%3 of %4")
                                   .arg(plan.name)
                                   .arg(size.width())
                                   .arg(size.height())
                                   .arg(plan.date.toString(Qt::ISODate));
                } else {
                    journal << QStringLiteral("  \"Pläne hinzufügen\", no file chosen");
                }
                clickButton(dialog, QStringLiteral("pbAddPlans"));
                for (int id : shownRows(grid).keys())
                    if (!before.contains(id))
                        plan.id = id;
                if (what == 0) {
                    if (plan.id <= 0)
                        return fail(QStringLiteral("the added plan is not in the plan list"));
                    // The id of the picture is made by the program and can only be read back.
                    // Defects put on this plan later take it as their plan id, and comparePlans()
                    // looks for it in the file.
                    plan.picture = model->fieldData(model->rowOfId(plan.id), QStringLiteral("plan_id")).toInt();
                    journal.last() += QStringLiteral(": plan %1").arg(plan.id);
                    plans << plan;
                    ++tally[QStringLiteral("plans added")];
                }
            } else if (what <= 4) {
                // A new version of a plan, the plan editor opened after it or not; or no file chosen.
                Plan &plan = plans[pick(plans.size())];
                if (!chooseRow(plan.id))
                    return false;
                if (what == 4) {
                    journal << QStringLiteral("  plan %1 \"Neue Planversion laden\", no file chosen").arg(plan.id);
                    clickButton(dialog, QStringLiteral("pbNewPlanVersion"));
                } else {
                    const bool editor = what == 3;
                    const QSize picture = randomPlanSize();
                    const QDate date = randomDate();
                    chosen = planPicture(picture, date);
                    if (chosen.isEmpty())
                        return fail(QStringLiteral("no picture file could be made"));
                    // The longer side of the plan so far limits the new picture. A 400x300 picture
                    // for a plan of 240x160 is stored as 240x180, while 320x320 for a plan of
                    // 400x300 stays as it is.
                    const QSize size = boundedSize(picture, qMax(plan.size.width(), plan.size.height()));
                    journal << QStringLiteral("  plan %1 \"Neue Planversion laden\", %2x%3 of %4, plan editor: %5")
                                   .arg(plan.id)
                                   .arg(picture.width())
                                   .arg(picture.height())
                                   .arg(date.toString(Qt::ISODate))
                                   .arg(editor ? "OK" : "Abort");
                    // The markers on the plan move with its picture.
                    const double sx = double(size.width()) / plan.size.width();
                    const double sy = double(size.height()) / plan.size.height();
                    for (Marker &marker : markers)
                        if (marker.planInfo == plan.id)
                            marker.point = QPointF(marker.point.x() * sx, marker.point.y() * sy);
                    plan.size = size;
                    plan.date = date;
                    ++plan.versions;
                    ++tally[QStringLiteral("new plan versions")];
                    // The plan editor can open only for a plan that some defect lies on. For an
                    // empty plan none may open, even though OK is waiting as the answer.
                    bool onPlan = false;
                    for (const Defect &defect : defects)
                        onPlan = onPlan || defect.planInfo == plan.id;
                    editorRun = PlanEditorRun();
                    recorded.answer(editor ? ovx::BoxButton::Ok : ovx::BoxButton::Abort);
                    // The markers have to be moved before this click. A plan editor opening after
                    // it starts its draft from them and checks its drags against the new picture.
                    clickButton(dialog, QStringLiteral("pbNewPlanVersion"));
                    recorded.answers.clear();
                    if (!failure.isEmpty())
                        return false;
                    if (editorRun.ran != (editor && onPlan))
                        return fail(editorRun.ran ? QStringLiteral("the plan editor opened for a plan without defects")
                                                  : QStringLiteral("OK to open the plan editor opened none"));
                    if (editorRun.accepted) {
                        markers = editorRun.markers;
                        texts = editorRun.texts;
                    }
                }
            } else {
                // A plan deleted: asked, and asked again when defects lie on it.
                const int index = pick(plans.size());
                // The id is copied because it is still needed for the defects after the plan has
                // left the list.
                const int id = plans.at(index).id;
                QList<int> onPlan;
                for (const Defect &defect : defects)
                    if (defect.planInfo == id)
                        onPlan << defect.id;
                const bool yes = pick(4) > 0;
                const bool yesAgain = pick(4) > 0;
                journal << QStringLiteral("  plan %1 \"Pläne entfernen\", %2").arg(id).arg(yes ? "OK" : "Abort");
                if (yes && !onPlan.isEmpty())
                    journal.last() += QStringLiteral(", defects %1 on it, %2").arg(idsText(onPlan), yesAgain ? "OK" : "Abort");
                if (!chooseRow(id))
                    return false;
                // Two answers wait in order. The second is used only when defects lie on the plan
                // and the first was OK; otherwise it is left over and cleared after the click.
                recorded.answer(yes ? ovx::BoxButton::Ok : ovx::BoxButton::Abort);
                recorded.answer(yesAgain ? ovx::BoxButton::Ok : ovx::BoxButton::Abort);
                clickButton(dialog, QStringLiteral("pbRemovePlans"));
                recorded.answers.clear();
                ++tally[onPlan.isEmpty() ? QStringLiteral("plan deletions, no defect on it")
                                         : QStringLiteral("plan deletions, defects on it")];
                // An empty plan goes after one OK, one with defects needs both. In every other
                // case plan, defects and markers all have to stay.
                if (yes && (onPlan.isEmpty() || yesAgain)) {
                    ++tally[QStringLiteral("plans deleted")];
                    plans.removeAt(index);
                    for (Defect &defect : defects) {
                        if (defect.planInfo == id) {
                            // The defects stay but lose their plan, and with it their markers and
                            // texts. Their diary flag is not touched.
                            defect.planInfo = defect.plan = 0;
                            dropMarkersOf(defect.id);
                        }
                    }
                }
            }
            if (!failure.isEmpty())
                return false;
            // The row must be there or gone right after the edit. What the edit wrote is compared
            // with the file at the next save.
            if (!matches(QStringLiteral("after ") + journal.last().trimmed()))
                return false;
            // The plan list writes each edit at once.
            noteWritten();
        }
        return true;
    }

    bool save()
    {
        note(QStringLiteral("File › Save"));
        w.trigger(QStringLiteral("actionSaveFile"));
        // The path comes from the file chooser at the first save. At later saves this makes sure
        // that the project still belongs to the same file.
        if (w.project()->filepath() != path)
            return fail(QStringLiteral("the project was not saved as %1").arg(path));
        const QStringList failures = toldFailures();
        if (!failures.isEmpty())
            return fail(QStringLiteral("the save told a failure: ") + failures.join(QLatin1Char('\n')));
        if (!fileMatches(QStringLiteral("after the save")))
            return false;
        // The copies are taken only after the file has proved equal to the model. They are what
        // File › New goes back to, and savedState is what unsaved work is measured by.
        savedDefects = defects;
        savedCompanies = companies;
        savedPlans = plans;
        savedMarkers = markers;
        savedTexts = texts;
        savedState = modelState();
        written = false;
        return true;
    }

    // The rows of one table against the model's; columns not in the model keep their first
    // stored value.
    QStringList compareTable(const ovxtest::SqliteReader::Table &table, const QString &name, const QMap<int, QVariantMap> &expected,
                             QHash<int, QVariantMap> &untouched)
    {
        QStringList differences;
        const int idColumn = table.columns.indexOf(QStringLiteral("id"));
        // Collects the ids met in the file. An id met again is reported as a double row, and the
        // loop at the end finds the rows of the model that were not met.
        QSet<int> seen;
        for (const QVariantList &row : table.rows) {
            const int id = row.value(idColumn).toInt();
            if (seen.contains(id))
                differences << QStringLiteral("%1 %2 is in the file twice").arg(name).arg(id);
            seen << id;
            if (!expected.contains(id)) {
                differences << QStringLiteral("%1 %2 is in the file, the user removed it or never made it").arg(name).arg(id);
                continue;
            }
            const QVariantMap fields = expected.value(id);
            // Has to be asked before the next line, as operator[] makes an entry for an id it does
            // not know. After that each row would look known, and its first values would not be
            // stored.
            const bool known = untouched.contains(id);
            QVariantMap &others = untouched[id];
            for (int c = 0; c < table.columns.size(); ++c) {
                const QString &column = table.columns.at(c);
                QVariant value = row.value(c);
                // The defect's plan is compared on its own (no plan may be stored as -1 or 0).
                if (column == QLatin1String("id") || column == QLatin1String("plan_info_id")
                    || column == QLatin1String("plan_id"))
                    continue;
                if (fields.contains(column)) {
                    // The description may be stored as rich text while the model holds what was
                    // typed, so it is compared as plain text.
                    if (column == QLatin1String("description"))
                        value = plainDescription(value.toString());
                    const QVariant want = fields.value(column);
                    // A null expectation is met by NULL alone, and NULL meets no other, not even
                    // an empty text. All other values are compared as texts, so the number 1 from
                    // the model equals 1 however the reader delivers it.
                    const bool same = want.isNull() ? value.isNull() : !value.isNull() && value.toString() == want.toString();
                    if (!same)
                        differences << QStringLiteral("%1 %2 %3: %4 in the file, the user made %5")
                                           .arg(name)
                                           .arg(id)
                                           .arg(column, shown(value), shown(want));
                } else if (!known) {
                    // First time this row is seen: the value is remembered and not judged. From
                    // the next comparison on, a column the steps do not touch must still hold it.
                    others.insert(column, value);
                } else if (others.value(column) != value) {
                    differences << QStringLiteral("%1 %2 %3: %4 in the file, first saved as %5")
                                       .arg(name)
                                       .arg(id)
                                       .arg(column, shown(value), shown(others.value(column)));
                }
            }
        }
        // The other direction: rows the user made that the file does not have.
        for (auto it = expected.constBegin(); it != expected.constEnd(); ++it)
            if (!seen.contains(it.key()))
                differences << QStringLiteral("%1 %2 is missing from the file").arg(name).arg(it.key());
        return differences;
    }

    // The defects' plans, the plan list and the plans' pictures against the model.
    QStringList comparePlans(const ovxtest::SqliteReader::Table &defectPlans, const ovxtest::SqliteReader::Table &list,
                             const ovxtest::SqliteReader::Table &pictures) const
    {
        QStringList differences;
        for (const QVariantList &row : defectPlans.rows) {
            const int index = defectIndex(row.value(0).toInt());
            if (index < 0)
                continue; // told by the defect table's comparison
            const Defect &defect = defects.at(index);
            // Both columns must agree, the entry of the plan list and the picture. The query has
            // already turned NULL and negative numbers into 0, which is how the model writes a
            // defect without a plan.
            if (row.value(1).toInt() != defect.planInfo || row.value(2).toInt() != defect.plan)
                differences << QStringLiteral("defect %1 lies on plan %2 (picture %3) in the file, the user made %4 (%5)")
                                   .arg(defect.id)
                                   .arg(row.value(1).toInt())
                                   .arg(row.value(2).toInt())
                                   .arg(defect.planInfo)
                                   .arg(defect.plan);
        }
        // Each plan becomes one line of text on both sides, so a single comparison covers count,
        // name, date, picture and size, and a failure shows the two lists under each other. A plan
        // without its picture row comes out as 0x0.
        QStringList stored, made;
        for (const QVariantList &row : list.rows)
            stored << QStringLiteral("%1 (picture %2) \"%3\" of %4, %5x%6")
                          .arg(row.value(0).toInt())
                          .arg(row.value(1).toInt())
                          .arg(row.value(2).toString(), row.value(3).toString())
                          .arg(row.value(4).toInt())
                          .arg(row.value(5).toInt());
        QStringList pictureIds, madePictureIds;
        for (const QVariantList &row : pictures.rows)
            pictureIds << row.value(0).toString();
        QList<Plan> sorted = plans;
        // The query sorts by id, so the model has to be sorted too before the lists are compared.
        // A copy is sorted, because the order of plans itself goes into modelState().
        std::sort(sorted.begin(), sorted.end(), [](const Plan &a, const Plan &b) { return a.id < b.id; });
        QList<int> madePictures;
        for (const Plan &plan : sorted) {
            made << QStringLiteral("%1 (picture %2) \"%3\" of %4, %5x%6")
                        .arg(plan.id)
                        .arg(plan.picture)
                        .arg(plan.name, plan.date.toString(Qt::ISODate))
                        .arg(plan.size.width())
                        .arg(plan.size.height());
            madePictures << plan.picture;
        }
        // Sorted on their own, since picture ids need not rise in the order of the plan ids.
        std::sort(madePictures.begin(), madePictures.end());
        for (int id : madePictures)
            madePictureIds << QString::number(id);
        if (stored != made)
            differences << QStringLiteral("plans in the file:\n    %1\n  the user made:\n    %2")
                               .arg(stored.join(QStringLiteral("\n    ")), made.join(QStringLiteral("\n    ")));
        // Finds pictures left in the file after their plan was deleted, which the list of plans
        // alone would not show.
        if (pictureIds != madePictureIds)
            differences << QStringLiteral("plan pictures [%1] in the file, the plans hold [%2]")
                               .arg(pictureIds.join(QLatin1Char(' ')), madePictureIds.join(QLatin1Char(' ')));
        return differences;
    }

    // The markers (kind, where they point, their turn) and marker texts against the model.
    QStringList compareMarkers(const ovxtest::SqliteReader::Table &markerRows, const ovxtest::SqliteReader::Table &textRows) const
    {
        QStringList differences;
        QSet<int> seen;
        for (const QVariantList &row : markerRows.rows) {
            const int id = row.value(0).toInt();
            seen << id;
            // Put together before the checks, because both kinds of difference begin with it.
            const QString stored = QStringLiteral("marker %1 of defect %2 on plan %3, kind %4 at (%5, %6) turned %7")
                                       .arg(id)
                                       .arg(row.value(1).toInt())
                                       .arg(row.value(2).toInt())
                                       .arg(row.value(3).toInt())
                                       .arg(row.value(4).toDouble(), 0, 'f', 1)
                                       .arg(row.value(5).toDouble(), 0, 'f', 1)
                                       .arg(row.value(6).toDouble());
            if (!markers.contains(id)) {
                differences << stored + QStringLiteral(" is in the file, the user deleted it or never made it");
                continue;
            }
            const Marker &marker = markers.value(id);
            // The ids and the kind must be equal. The point may be off as near() allows and the
            // angle by 0.01, since both are stored as fractions.
            if (row.value(1).toInt() != marker.defect || row.value(2).toInt() != marker.planInfo
                || row.value(3).toInt() != marker.kind
                || !near(QPointF(row.value(4).toDouble(), row.value(5).toDouble()), marker.point)
                || qAbs(row.value(6).toDouble() - marker.rotation) > 0.01)
                differences << stored
                                   + QStringLiteral(" in the file, the user made defect %1, plan %2, kind %3 at (%4, %5) turned %6")
                                         .arg(marker.defect)
                                         .arg(marker.planInfo)
                                         .arg(marker.kind)
                                         .arg(marker.point.x(), 0, 'f', 1)
                                         .arg(marker.point.y(), 0, 'f', 1)
                                         .arg(marker.rotation);
        }
        for (const Marker &marker : markers)
            if (!seen.contains(marker.id))
                differences << QStringLiteral("marker %1 of defect %2 is missing from the file").arg(marker.id).arg(marker.defect);
        // Used again for the texts. Marker ids left in it could hide a marker text that is not in
        // the file.
        seen.clear();
        for (const QVariantList &row : textRows.rows) {
            const int id = row.value(0).toInt();
            seen << id;
            if (!texts.contains(id)) {
                differences << QStringLiteral("marker text %1 of defect %2 is in the file, the user deleted it or never made it")
                                   .arg(id)
                                   .arg(row.value(1).toInt());
                continue;
            }
            const MarkerText &text = texts.value(id);
            if (row.value(1).toInt() != text.defect || row.value(2).toInt() != text.planInfo)
                differences << QStringLiteral("marker text %1 belongs to defect %2 on plan %3 in the file, the user made %4 on %5")
                                   .arg(id)
                                   .arg(row.value(1).toInt())
                                   .arg(row.value(2).toInt())
                                   .arg(text.defect)
                                   .arg(text.planInfo);
            const QString plain = plainDescription(row.value(3).toString());
            // Only a text the user typed is held to its wording. Space around it does not count,
            // as the stored form may be rich text that was converted.
            if (!text.typed.isEmpty() && plain.trimmed() != text.typed)
                differences << QStringLiteral("marker text %1 reads \"%2\" in the file, the user typed \"%3\"")
                                   .arg(id)
                                   .arg(plain, text.typed);
        }
        for (const MarkerText &text : texts)
            if (!seen.contains(text.id))
                differences << QStringLiteral("marker text %1 of defect %2 is missing from the file").arg(text.id).arg(text.defect);
        return differences;
    }

    bool fileMatches(const QString &when)
    {
        // The order of the eight queries is the order in which tables.at() is used below. The plan
        // columns pass through max(coalesce(..., 0), 0), which makes 0 of NULL and of -1. Markers
        // are read as position plus turning point, the same sum pointOf() uses for an item.
        const QList<ovxtest::SqliteReader::Table> tables = reader.read(
            path, {QStringLiteral("SELECT * FROM defect ORDER BY id"), QStringLiteral("SELECT * FROM company ORDER BY id"),
                   QStringLiteral("SELECT defect_id || ':' || COUNT(*) FROM photo_info GROUP BY defect_id ORDER BY defect_id"),
                   QStringLiteral("SELECT id, max(coalesce(plan_info_id, 0), 0), max(coalesce(plan_id, 0), 0) FROM defect "
                                  "ORDER BY id"),
                   QStringLiteral("SELECT i.id, i.plan_id, i.plan_name, i.date, p.plan_width, p.plan_height FROM plan_info i "
                                  "LEFT JOIN plan p ON p.id = i.plan_id ORDER BY i.id"),
                   QStringLiteral("SELECT id FROM plan ORDER BY id"),
                   QStringLiteral("SELECT id, defect_id, plan_info_id, type, pos_x + transform_point_x, "
                                  "pos_y + transform_point_y, rotation_angle FROM marker ORDER BY id"),
                   QStringLiteral("SELECT id, defect_id, plan_info_id, text FROM marker_text ORDER BY id")});
        if (tables.size() != 8)
            return fail(QStringLiteral("the file could not be read: ") + reader.error());
        QMap<int, QVariantMap> expectedDefects, expectedCompanies;
        for (const Defect &defect : defects)
            expectedDefects.insert(defect.id, fieldsOf(defect));
        for (const Company &company : companies)
            expectedCompanies.insert(company.id, fieldsOf(company));
        QStringList differences = compareTable(tables.at(0), QStringLiteral("defect"), expectedDefects, untouchedDefects)
                                  + compareTable(tables.at(1), QStringLiteral("company"), expectedCompanies,
                                                 untouchedCompanies);
        // Defects without photos are left out, because GROUP BY gives no line for them. The map
        // sorts by id, as the query does.
        QMap<int, int> photos;
        for (const Defect &defect : defects)
            if (defect.photos > 0)
                photos.insert(defect.id, defect.photos);
        QStringList expectedPhotos;
        // The reader shows a text value in single quotes, so two photos of defect 3 are expected
        // as '3:2' with the quotes.
        for (auto it = photos.constBegin(); it != photos.constEnd(); ++it)
            expectedPhotos << QStringLiteral("'%1:%2'").arg(it.key()).arg(it.value());
        if (tables.at(2).lines != expectedPhotos)
            differences << QStringLiteral("photos of defects (id:count) in the file [%1], the user added [%2]")
                               .arg(tables.at(2).lines.join(QLatin1Char(' ')), expectedPhotos.join(QLatin1Char(' ')));
        // All comparisons run before the verdict, so one report holds each difference found and
        // not just the first.
        differences += comparePlans(tables.at(3), tables.at(4), tables.at(5)) + compareMarkers(tables.at(6), tables.at(7));
        if (!differences.isEmpty())
            return fail(QStringLiteral("the file %1 differs from what the user did:\n  ").arg(when)
                        + differences.join(QStringLiteral("\n  ")));
        // The file is known to be good here, so the steps so far are not needed to explain a later
        // failure.
        journal.clear();
        return true;
    }

    // The defect table shows the model's defects.
    bool tableMatches()
    {
        // Looks at the ids alone; the contents of the defects are compared after a save.
        QList<int> ids;
        for (const Defect &defect : defects)
            ids << defect.id;
        const QList<int> shownIds = shownRows(defectTable()).keys();
        if (idsText(shownIds) != idsText(ids))
            return fail(QStringLiteral("the defect table shows %1, the user made %2").arg(idsText(shownIds), idsText(ids)));
        return true;
    }

    woxtest::Window &w;
    ovxtest::RecordedBoxes &recorded;
    // Kept for the failure messages; the generator next to it has been seeded with it and moves on
    // with each choice.
    quint32 seed;
    QRandomGenerator random;
    QString path;
    QList<Defect> defects;
    QList<Company> companies;
    // The model as last saved, and whether the working copy was written since while the model
    // held more than the file: File › New asks then, or when the model holds more than the file.
    QList<Defect> savedDefects;
    QList<Company> savedCompanies;
    QList<Plan> savedPlans;
    QMap<int, Marker> savedMarkers;
    QMap<int, MarkerText> savedTexts;
    // modelState() at the last good save. Comparing texts spares a comparison operator for each of
    // the structs.
    QString savedState;
    bool written = false;
    QList<Plan> plans;
    QMap<int, Marker> markers;
    QMap<int, MarkerText> texts;
    // The last run of the plan editor, and the turn of this run's rotations (one way a run).
    PlanEditorRun editorRun;
    // chosenPicture is what the file dialogs of the plan list return; empty means that no file was
    // chosen. The folder is made with the first picture and kept for the run.
    QString pictureFolder, chosenPicture;
    int pictureCount = 0;
    // The text the next text editor gets, and how often a text editor ran.
    QString typedText;
    int textEditorRuns = 0;
    // The picture the photo lists add, and how often a photo list ran.
    QString picture;
    int photoListRuns = 0;
    // The first stored values of the columns outside the model, by row id. They live as long as
    // the run, so a value that changes many saves later is still noticed.
    QHash<int, QVariantMap> untouchedDefects, untouchedCompanies;
    ovxtest::SqliteReader reader;
    QStringList journal;
    int stepNumber = 0;
    // Source of the numbers in nextText(); it is not set back between steps.
    int counter = 0;
    // OVX_STRESS_VERBOSE: each step told as it begins.
    const bool verbose = qEnvironmentVariableIsSet("OVX_STRESS_VERBOSE");
    QElapsedTimer clock;
};

} // namespace

// One row of data is one run with its seed. Each builds its own window, boxes and project file, so
// a seed can be run alone with the same result.
class TestWoxRandomSteps : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        ovxtest::clearSettings();
        QSettings().setValue(QStringLiteral("Language"), 42);
    }
    void cleanup()
    {
        // The chooser of the test refers to a local path that is gone when the test returns. Taken
        // away here, it cannot be called later. Qt Test runs cleanup() also after a check has
        // failed.
        ovx::setDialogRunner({});
        ovx::setFileChooser({});
    }

    void randomStepsMatchTheFile_data()
    {
        QTest::addColumn<quint32>("seed");
        quint32 asked = 0;
        // A seed asked for replaces the fixed ones, so the run has a single row.
        if (ovxtest::askedStressSeed(&asked)) {
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(asked))) << asked;
            return;
        }
        for (const quint32 seed : {1u, 2u})
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    }
    void randomStepsMatchTheFile()
    {
        QFETCH(quint32, seed);
        ovxtest::RecordedBoxes recorded;
        woxtest::Window w;
        w.window.resize(1200, 800);
        w.window.show();
        QApplication::setActiveWindow(&w.window);
        // The steps send keys and move the focus, which works only in an active window.
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        const QString path = ovxtest::freshDir() + QStringLiteral("/Zufall.fxp");
        ovx::setFileChooser([&path](const ovx::FileChoice &) { return path; });
        const int steps = ovxtest::stressSteps(300);
        qInfo("seed %u, %d steps (OVX_STRESS_SEED=%u OVX_STRESS_STEPS=%d repeat this run)", seed, steps, seed, steps);
        // Made after the window and the boxes, which it refers to, and therefore destroyed before
        // them.
        ProjectRun run(w, recorded, seed, path);
        QVERIFY2(run.start(), qPrintable(run.failure));
        for (int step = 1; step <= steps; ++step) {
            // The whole journal told first: Qt Test cuts long failure messages short.
            if (!run.step(step))
                qInfo("%s", qPrintable(run.failure));
            // Ends the test at the first failure. Further steps would start from a model that no
            // longer fits the window and would report only what follows from it.
            QVERIFY2(run.failure.isEmpty(), qPrintable(run.failure.section(QLatin1Char('\n'), 0, 0)));
        }
        // The last steps may have been edits, which nothing has compared with the file yet.
        QVERIFY2(run.saveAndReopen(), qPrintable(run.failure));
        for (auto it = run.tally.constBegin(); it != run.tally.constEnd(); ++it)
            qInfo("%s: %d", qPrintable(it.key()), it.value());
    }
};

// What the random steps found in the company list, each as the user met it.
class TestWoxCompanyListSteps : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        ovxtest::clearSettings();
        QSettings().setValue(QStringLiteral("Language"), 42);
    }
    void cleanup()
    {
        ovx::setDialogRunner({});
        ovx::setFileChooser({});
    }

    // A company added with "+" and given only a name is written with OK: its trade is an empty
    // text, not NULL, which the trade column refuses ("NOT NULL constraint failed").
    void aNewCompanyWithoutATradeIsWritten()
    {
        ovxtest::RecordedBoxes recorded;
        woxtest::Window w;
        // The checks stand outside the script, because QVERIFY returns without a value and the
        // script has to give a dialog result. This flag carries the outcome out; it also stays
        // false when the cell opened no editor.
        bool closed = false;
        woxtest::DialogScript script([&](QDialog *dialog) {
            auto *masterData = qobject_cast<WOXMasterDataDialog *>(dialog);
            dialog->show();
            WOXTableView *grid = masterData->companyGrid();
            QTest::mouseClick(grid->findChild<QToolButton *>(QStringLiteral("addButton")), Qt::LeftButton);
            WOXSqlTableModel *companies = w.project()->models().companyModel();
            // The project is new, so the added company is its only one and stands in row 0.
            const QModelIndex cell = grid->model()->index(0, companies->fieldIndex(QStringLiteral("company")));
            grid->setCurrentIndex(cell);
            grid->edit(cell);
            auto *editor = qobject_cast<QLineEdit *>(grid->indexWidget(cell));
            if (!editor)
                return int(QDialog::Rejected);
            QTest::keyClicks(editor, QStringLiteral("Dach Meier"));
            QTest::keyClick(editor, Qt::Key_Return);
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("pbOk")), Qt::LeftButton);
            closed = !dialog->isVisible();
            return dialog->result();
        });
        w.trigger(QStringLiteral("actionEditCompanyTable"));
        QVERIFY(closed);
        // Looked at before the save, so a refusal told while OK wrote the company is not mixed up
        // with one from the save.
        QCOMPARE(toldFailures(recorded), QStringList());
        const QString path = ovxtest::freshDir() + QStringLiteral("/Firmen.fxp");
        ovx::setFileChooser([&path](const ovx::FileChoice &) { return path; });
        w.trigger(QStringLiteral("actionSaveFile"));
        ovxtest::SqliteReader reader;
        const QList<ovxtest::SqliteReader::Table> tables = reader.read(path, {QStringLiteral("SELECT company, type FROM company")});
        QVERIFY2(tables.size() == 1, qPrintable(reader.error()));
        // The reader joins the columns with "|" and quotes texts, so an empty trade shows as ''
        // and could not be taken for NULL.
        QCOMPARE(tables.first().lines, QStringList{QStringLiteral("'Dach Meier'|''")});
    }

private:
    // Takes the boxes from the caller, as this class has no run of its own, and gives the texts
    // without their titles.
    static QStringList toldFailures(const ovxtest::RecordedBoxes &recorded)
    {
        QStringList texts;
        for (const ovx::Message &message : recorded.asked)
            if (message.icon == ovx::BoxIcon::Critical || message.icon == ovx::BoxIcon::Warning)
                texts << message.text;
        return texts;
    }
};

// What the random steps found in the defect editor, as the user met it.
class TestWoxDefectEditorCancel : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        ovxtest::clearSettings();
        QSettings().setValue(QStringLiteral("Language"), 42);
    }
    void cleanup()
    {
        ovx::setDialogRunner({});
        ovx::setFileChooser({});
    }

    // A text typed into a field (its word list open and closed on the way) and thrown away
    // with Cancel is not in the saved file, also when the field still held the focus.
    void cancelKeepsTheSavedText_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("typed");
        QTest::newRow("room") << "leRoomName" << "roomname" << "Küche";
        // Emptying a field goes another way than typing, with Delete on the selected text, and has
        // to be taken back just the same.
        QTest::newRow("room emptied") << "leRoomName" << "roomname" << "";
        QTest::newRow("room book") << "leRoomBookNo" << "roombook_number" << "EG-001";
        QTest::newRow("type") << "leType" << "type" << "Mangel im Bestand";
        QTest::newRow("priority") << "lePriority" << "priority" << "Hoch";
        QTest::newRow("instruction") << "leCorrectionInstruction" << "correction_instruction" << "Nacharbeit";
        QTest::newRow("description") << "teDescription" << "description" << "Tür klemmt";
    }
    void cancelKeepsTheSavedText()
    {
        QFETCH(QString, field);
        QFETCH(QString, column);
        QFETCH(QString, typed);
        ovxtest::RecordedBoxes recorded;
        woxtest::Window w;
        w.window.resize(1200, 800);
        w.window.show();
        QApplication::setActiveWindow(&w.window);
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        WOXProject *project = w.project();
        WOXSqlTableModel *defects = project->models().defectModel();
        const int row = project->records().appendNewDefect();
        // Each stored value differs from the text typed into its field, so a cancelled text that
        // reached the file could not go unnoticed.
        const QVariantMap stored{{"description", "Riss im Putz"}, {"roomname", "Flur"}, {"roombook_number", "OG-001"},
                                 {"type", "Mangelfolgeschaden"}, {"priority", "Niedrig"},
                                 {"correction_instruction", "Prüfen"}};
        for (auto it = stored.constBegin(); it != stored.constEnd(); ++it)
            defects->setFieldData(row, it.key(), it.value());
        // Read now, since the row is looked up in the window by this id after the save.
        const int id = defects->fieldData(row, QStringLiteral("id")).toInt();
        QVERIFY(defects->submitChanges(false));
        const QString path = ovxtest::freshDir() + QStringLiteral("/Abbruch.fxp");
        ovx::setFileChooser([&path](const ovx::FileChoice &) { return path; });
        // The first save puts the stored values into the file. The second one, after Cancel, is
        // the one that could bring the typed text in.
        w.trigger(QStringLiteral("actionSaveFile"));

        bool cancelled = false;
        woxtest::DialogScript script([&](QDialog *dialog) {
            dialog->show();
            QApplication::setActiveWindow(dialog);
            if (!QTest::qWaitForWindowActive(dialog))
                return int(QDialog::Rejected);
            auto *edit = dialog->findChild<QWidget *>(field);
            if (!edit)
                return int(QDialog::Rejected);
            typeInto(edit, typed);
            // The field keeps the focus up to this click, so its text is still being edited when
            // the editor is cancelled.
            auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
            QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
            // When the window did not come to the front or the field was not found, the script
            // returned earlier and this stays false, so a case that typed nothing cannot pass.
            cancelled = !dialog->isVisible();
            return dialog->result();
        });
        // The save may have given the project new models.
        defects = w.project()->models().defectModel();
        WOXTableView *table = w.window.defectTable();
        const int shownRow = shownRows(table).value(id, -1);
        QVERIFY(shownRow >= 0);
        const QModelIndex cell = table->model()->index(shownRow, defects->fieldIndex(QStringLiteral("description")));
        const QPoint centre = table->visualRect(cell).center();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, centre);
        QCOMPARE(script.seen, QStringList{"WOXDefectEditor"});
        QVERIFY(cancelled);
        // Another change, so that the save writes the project.
        w.project()->changes().mark();
        w.trigger(QStringLiteral("actionSaveFile"));

        ovxtest::SqliteReader reader;
        // Reads the one column this row of data is about; its name comes from the fixed list
        // above.
        const QList<ovxtest::SqliteReader::Table> tables =
            reader.read(path, {QStringLiteral("SELECT %1 FROM defect").arg(column)});
        QVERIFY2(tables.size() == 1, qPrintable(reader.error()));
        QCOMPARE(tables.first().rows.size(), 1);
        // Every column goes through plainDescription(). For the plain texts of the other fields
        // that changes nothing.
        QCOMPARE(plainDescription(tables.first().rows.first().value(0).toString()), stored.value(column).toString());
    }
};

// The defect editor's plan steps, one after another in one run of the editor: what the file
// holds after the editor's OK or Cancel. A plan editor ended with OK writes its markers at once
// and keeps the defect on that plan also when the defect editor is then cancelled; what came
// after it and was not confirmed is taken back.
class TestWoxDefectEditorPlans : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        ovxtest::clearSettings();
        QSettings().setValue(QStringLiteral("Language"), 42);
    }
    void cleanup()
    {
        ovx::setDialogRunner({});
        ovx::setFileChooser({});
    }

    void planStepsInOneRun_data()
    {
        // Steps in the defect editor: "A"/"B" the plan chosen in the plan box (a question to
        // replace the plan answered OK), "markers" the button
        // "Marker bearbeiten"; each plan editor they open ends as "editors" says, then the
        // defect editor with OK or Cancel. In the file: the defect's plan, the plans of its
        // markers.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("editors");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("plan");
        QTest::addColumn<QStringList>("markerPlans");
        QTest::newRow("A confirmed, Cancel") << QStringList{"A"} << QStringList{"ok"} << false << "A" << QStringList{"A"};
        // OK in the defect editor keeps the chosen plan although its plan editor was cancelled;
        // only the marker is not there.
        QTest::newRow("A not confirmed, OK") << QStringList{"A"} << QStringList{"cancel"} << true << "A" << QStringList{};
        QTest::newRow("A not confirmed, Cancel") << QStringList{"A"} << QStringList{"cancel"} << false << ""
                                                 << QStringList{};
        QTest::newRow("A confirmed, B confirmed, Cancel")
            << QStringList{"A", "B"} << QStringList{"ok", "ok"} << false << "B" << QStringList{"B"};
        QTest::newRow("A confirmed, B not confirmed, OK")
            << QStringList{"A", "B"} << QStringList{"ok", "cancel"} << true << "B" << QStringList{};
        // Cancel goes back to the last confirmed state, which is plan A with its marker, and not
        // to the state in which the defect editor was opened.
        QTest::newRow("A confirmed, B not confirmed, Cancel")
            << QStringList{"A", "B"} << QStringList{"ok", "cancel"} << false << "A" << QStringList{"A"};
        QTest::newRow("A confirmed, B not confirmed, its markers not confirmed, OK")
            << QStringList{"A", "B", "markers"} << QStringList{"ok", "cancel", "cancel"} << true << "B" << QStringList{};
        // The later OK counts for the plan as well: confirming markers on B makes B stay, though B
        // itself was not confirmed when it was chosen.
        QTest::newRow("A confirmed, B not confirmed, its markers confirmed, Cancel")
            << QStringList{"A", "B", "markers"} << QStringList{"ok", "cancel", "ok"} << false << "B" << QStringList{"B"};
    }
    void planStepsInOneRun()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, editors);
        QFETCH(bool, ok);
        QFETCH(QString, plan);
        QFETCH(QStringList, markerPlans);
        ovxtest::RecordedBoxes recorded;
        woxtest::Window w;
        w.window.resize(1200, 800);
        w.window.show();
        QApplication::setActiveWindow(&w.window);
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        WOXProject *project = w.project();
        // From the name used in the data to the id in plan_info, which is also the data of the
        // plan's entry in the plan box.
        QMap<QString, int> plans;
        for (const QString &name : {QStringLiteral("A"), QStringLiteral("B")}) {
            const QString picture = ovxtest::freshDir() + QStringLiteral("/%1.png").arg(name);
            QImage image(300, 200, QImage::Format_RGB32);
            image.fill(Qt::white);
            QVERIFY(image.save(picture));
            const int planId = project->images().importPlan(picture, -1, false, -1);
            QVERIFY(planId > 0);
            const int row = project->records().appendPlanInfo(planId, name, QString(), QDate(2024, 3, 1));
            plans.insert(name, project->models().planInfoModel()->fieldData(row, QStringLiteral("id")).toInt());
        }
        QVERIFY(project->models().planInfoModel()->submitChanges(false));
        const int id = woxtest::addDefects(project, {1}).value(0);
        QVERIFY(id > 0);
        const QString path = ovxtest::freshDir() + QStringLiteral("/Plaene.fxp");
        ovx::setFileChooser([&path](const ovx::FileChoice &) { return path; });
        w.trigger(QStringLiteral("actionSaveFile"));

        // A copy to take entries from, one for each plan editor that opens. What is left at the
        // end are editors that did not come.
        QStringList editorEnds = editors;
        QStringList ran;
        woxtest::DialogScript script([&](QDialog *dialog) {
            dialog->show();
            QApplication::setActiveWindow(dialog);
            if (!QTest::qWaitForWindowActive(dialog))
                return int(QDialog::Rejected);
            if (QLatin1String(dialog->metaObject()->className()) == QLatin1String("WOXPlanEditor")) {
                // An editor beyond those expected is cancelled, so that it writes nothing.
                const QString end = editorEnds.isEmpty() ? QStringLiteral("cancel") : editorEnds.takeFirst();
                ran << QStringLiteral("plan editor ") + end;
                // Waits for the question Cancel may bring up. It is cleared after the click, or it
                // would answer a question of the defect editor.
                recorded.answer(ovx::BoxButton::Ok);
                QTest::mouseClick(dialog->findChild<QPushButton *>(end == QLatin1String("ok") ? QStringLiteral("pbOk")
                                                                                               : QStringLiteral("pbCancel")),
                                  Qt::LeftButton);
                recorded.answers.clear();
                return dialog->result();
            }
            if (!qobject_cast<WOXDefectEditor *>(dialog))
                return int(QDialog::Rejected);
            auto *box = dialog->findChild<QComboBox *>(QStringLiteral("cbxPlan"));
            for (const QString &step : steps) {
                if (step == QLatin1String("markers")) {
                    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("pbPlanEditor")), Qt::LeftButton);
                    continue;
                }
                const int index = box->findData(plans.value(step));
                if (index < 0) {
                    // Noted instead of checked here, since QVERIFY cannot return the result the
                    // script needs. The check comes after the double click.
                    ran << QStringLiteral("no entry for ") + step;
                    continue;
                }
                // The question to replace the plan, where one comes, answered OK.
                recorded.answer(ovx::BoxButton::Ok);
                box->setFocus(Qt::MouseFocusReason);
                box->setCurrentIndex(index);
                emit box->activated(index);
                recorded.answers.clear();
            }
            auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
            QTest::mouseClick(buttons->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel), Qt::LeftButton);
            return dialog->result();
        });
        WOXTableView *table = w.window.defectTable();
        const int shownRow = shownRows(table).value(id, -1);
        QVERIFY(shownRow >= 0);
        const QModelIndex cell =
            table->model()->index(shownRow, w.project()->models().defectModel()->fieldIndex(QStringLiteral("description")));
        const QPoint centre = table->visualRect(cell).center();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, centre);
        // Only the first dialog is compared, because the plan editors opened from it follow in the
        // same list.
        QCOMPARE(script.seen.value(0), QStringLiteral("WOXDefectEditor"));
        QCOMPARE(ran.filter(QStringLiteral("no entry")), QStringList());
        // Every editor end of the data has been used up. Otherwise a step opened no plan editor,
        // and the file would be judged for steps that did not happen.
        QVERIFY2(editorEnds.isEmpty(), qPrintable(ran.join(QLatin1Char(','))));
        // Another change, so that the save writes the project.
        w.project()->changes().mark();
        w.trigger(QStringLiteral("actionSaveFile"));

        ovxtest::SqliteReader reader;
        // A defect without a plan gives an empty name, as the data writes it. A marker whose plan
        // is not in the file gives "?", which no row of the data expects.
        const QList<ovxtest::SqliteReader::Table> tables = reader.read(
            path, {QStringLiteral("SELECT coalesce((SELECT plan_name FROM plan_info WHERE id = d.plan_info_id), '') FROM defect d "
                                  "WHERE id = %1")
                       .arg(id),
                   QStringLiteral("SELECT coalesce((SELECT plan_name FROM plan_info WHERE id = m.plan_info_id), '?') FROM marker m "
                                  "WHERE defect_id = %1 ORDER BY id")
                       .arg(id)});
        QVERIFY2(tables.size() == 2, qPrintable(reader.error()));
        QCOMPARE(tables.at(0).rows.value(0).value(0).toString(), plan);
        QStringList stored;
        for (const QVariantList &row : tables.at(1).rows)
            stored << row.value(0).toString();
        // Compares the number of markers as well: one left over from a plan that was replaced
        // would add a second name to the list.
        QCOMPARE(stored, markerPlans);
    }
};

OVX_TEST_CLASS(TestWoxRandomSteps)
OVX_TEST_CLASS(TestWoxCompanyListSteps)
OVX_TEST_CLASS(TestWoxDefectEditorCancel)
OVX_TEST_CLASS(TestWoxDefectEditorPlans)
#include "tst_randomsteps.moc"
