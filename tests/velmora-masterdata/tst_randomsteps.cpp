// Random steps of a user on Velmora's main window, checked against a model of what the user did:
// defects added with "+" and edited in the defect editor, each ended with OK or Cancel, defects
// removed with "−", the company list with companies added, renamed and removed, ended with OK,
// Cancel or Escape, saves, the project opened again, and File › New without saving first. After
// every save the complete rows of the project file, read by Python's sqlite3, are those of the
// model (columns the steps do not touch keep the value they were first saved with); after every
// step the defect table shows the model's defects. File › New asks to save exactly when the
// model holds work the file lacks; Discard leaves the file as last saved, Cancel keeps the work.
//
// The run is seeded and bounded by steps: OVX_STRESS_SEED repeats a run, OVX_STRESS_STEPS sets
// its length (a few hundred by default; thousands for a long run, with QTEST_FUNCTION_TIMEOUT
// raised above Qt Test's five minutes), OVX_STRESS_VERBOSE tells each step as it runs.
#include "filechooser.h"
#include "masterdatafixture.h"
#include "ovxtest.h"
#include "recordedboxes.h"
#include "sqlitereader.h"
#include "woxdefecteditor.h"
#include "woxmasterdatadialog.h"
#include "woxproject.h"
#include "woxsqltablemodel.h"
#include "woxtableview.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSettings>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

#include <memory>

namespace {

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
    if (!Qt::mightBeRichText(stored))
        return stored;
    QTextDocument document;
    document.setHtml(stored);
    return document.toPlainText();
}

// What the user did, as the project must hold it after a save.
struct Defect {
    int id = 0;
    QString description;
    QVariant company; // id, or null
    QString type, room, roomBook, priority, instruction;
    int status = 1; // status_id
    int diaryDataChanged = 0; // ostrel_data_modified
};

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
    return value.isNull() ? QStringLiteral("") : value;
}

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
            {"ostrel_data_modified", defect.diaryDataChanged}};
}

QVariantMap fieldsOf(const Company &company)
{
    return {{"company", text(company.name)}, {"type", text(company.trade)}, {"modified", company.modified}};
}

// Closes a completion list the typing opened.
void closePopups()
{
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
}

// Types a text key by key, letters beyond ASCII (ä, ü, ß) as the keyboard sends them.
void typeKeys(QWidget *widget, const QString &text)
{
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
    field->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    else
        typeKeys(field, text);
    closePopups();
}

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
    QMap<int, int> rows;
    QAbstractItemModel *model = grid->model();
    auto *table = qobject_cast<WOXSqlTableModel *>(grid->sqlTableModel());
    if (!model || !table)
        return rows;
    const int idColumn = table->fieldIndex(QStringLiteral("id"));
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->headerData(row, Qt::Vertical).toString() == QLatin1String("!"))
            continue;
        rows.insert(model->index(row, idColumn).data(Qt::EditRole).toInt(), row);
    }
    return rows;
}

class ProjectRun
{
public:
    ProjectRun(woxtest::Window &w, ovxtest::RecordedBoxes &recorded, quint32 seed, const QString &path)
        : w(w), recorded(recorded), seed(seed), random(seed), path(path)
    {
        clock.start();
    }

    // A few companies and defects made through the project, the first save.
    bool start()
    {
        WOXProject *project = w.project();
        WOXSqlTableModel *companies = project->models().companyModel();
        for (const auto &entry : QList<QPair<QString, QString>>{{"Maler Roth", "Maler"}, {"Fliesen Kern", "Fliesenleger"},
                                                               {"Elektro Blitz", "Elektriker"}}) {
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
            defect.company = this->companies.at(i).id;
            defect.room = QStringLiteral("Flur");
            const QVariantMap fields = fieldsOf(defect);
            for (auto it = fields.constBegin(); it != fields.constEnd(); ++it)
                defectModel->setFieldData(row, it.key(), it.value());
            defects << defect;
        }
        if (!defectModel->submitChanges(false))
            return fail(QStringLiteral("the defects of the start were not written"));
        return save();
    }

    bool step(int number)
    {
        stepNumber = number;
        recorded.asked.clear();
        const int kind = pick(100);
        bool done = true;
        if (kind < 22)
            done = addDefect();
        else if (kind < 44)
            done = editDefect();
        else if (kind < 54)
            done = removeDefect();
        else if (kind < 78)
            done = companyList();
        else if (kind < 86)
            done = save();
        else if (kind < 93)
            done = newWithoutSaving();
        else
            done = saveAndReopen();
        recorded.answers.clear();
        if (!done)
            return false;
        const QStringList failures = toldFailures();
        if (!failures.isEmpty())
            return fail(QStringLiteral("a failure was told: ") + failures.join(QLatin1Char('\n')));
        return tableMatches();
    }

    bool saveAndReopen()
    {
        if (!save())
            return false;
        note(QStringLiteral("File › Open of the project"));
        w.trigger(QStringLiteral("actionOpenFile"));
        if (w.project()->filepath() != path || !w.project()->isValid())
            return fail(QStringLiteral("the saved project did not open"));
        return fileMatches(QStringLiteral("after opening it again")) && tableMatches();
    }

    // File › New without saving first: the question to save comes exactly when the model holds
    // work the file lacks. Cancel keeps the work; Discard (or no question) leaves the file as it
    // was last saved, which is then opened again.
    bool newWithoutSaving()
    {
        const bool discard = pick(3) > 0;
        note(QStringLiteral("File › New, %1 if asked").arg(discard ? "Discard" : "Cancel"));
        recorded.answer(discard ? ovx::BoxButton::Discard : ovx::BoxButton::Cancel);
        w.trigger(QStringLiteral("actionCreateFile"));
        recorded.answers.clear();
        const bool asked = recorded.titles().contains(QStringLiteral("Projekt geändert"));
        if (asked != unsaved)
            return fail(unsaved ? QStringLiteral("File › New did not ask to save the unsaved work")
                                : QStringLiteral("File › New asked to save, but the file holds all the work"));
        if (asked && !discard)
            return w.project()->filepath() == path || fail(QStringLiteral("Cancel did not keep the project"));
        if (w.project()->filepath() == path)
            return fail(QStringLiteral("File › New kept the project"));
        defects = savedDefects;
        companies = savedCompanies;
        unsaved = false;
        note(QStringLiteral("File › Open of the project"));
        w.trigger(QStringLiteral("actionOpenFile"));
        if (w.project()->filepath() != path || !w.project()->isValid())
            return fail(QStringLiteral("the saved project did not open"));
        return fileMatches(QStringLiteral("after opening it again")) && tableMatches();
    }

    QString failure;

private:
    int pick(int n) { return int(random.bounded(n)); }
    WOXSqlTableModel *defectModel() const { return w.project()->models().defectModel(); }
    WOXTableView *defectTable() const { return w.window.defectTable(); }

    void note(const QString &what)
    {
        journal << QStringLiteral("%1: %2").arg(stepNumber).arg(what);
        if (verbose)
            qInfo("%s (%lld ms since the step before)", qPrintable(journal.last()), clock.restart());
    }
    bool fail(const QString &why)
    {
        failure = QStringLiteral("seed %1 step %2: %3\nsteps since the last good file:\n%4")
                      .arg(seed)
                      .arg(stepNumber)
                      .arg(why, journal.join(QLatin1Char('\n')));
        return false;
    }
    QStringList toldFailures() const
    {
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
    QString nextText(const char *prefix) { return QStringLiteral("%1 %2").arg(QLatin1String(prefix)).arg(++counter); }

    // The editor's steps on one defect; true when the steps went as the user meant.
    bool editInEditor(QDialog *dialog, Defect &defect, bool ok)
    {
        dialog->show();
        QApplication::setActiveWindow(dialog);
        if (!QTest::qWaitForWindowActive(dialog))
            return fail(QStringLiteral("the defect editor did not come to the front"));
        const Defect opening = defect;
        static const QStringList descriptions{"Riss im Putz", "Fleck an der Wand", "Fliese gebrochen", "Tür klemmt",
                                              "Silikonfuge fehlt"};
        static const QStringList words{"", "Flur", "Küche", "Bad", "Hoch", "Niedrig", "Nacharbeit"};
        for (int edit = 1 + pick(3); edit > 0; --edit) {
            const int field = pick(8);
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
            defect = opening;
        } else if (defect.description != opening.description || defect.company.toInt() != opening.company.toInt()
                   || defect.room != opening.room || defect.roomBook != opening.roomBook) {
            // What the diary exchanges changed.
            defect.diaryDataChanged = 1;
        }
        return true;
    }

    bool addDefect()
    {
        const bool ok = pick(10) < 7;
        note(QStringLiteral("defect added with \"+\""));
        const QList<int> before = shownRows(defectTable()).keys();
        Defect defect;
        bool stepsOk = true;
        woxtest::DialogScript script([&](QDialog *dialog) {
            if (!qobject_cast<WOXDefectEditor *>(dialog))
                return int(QDialog::Rejected);
            for (int id : shownRows(defectTable()).keys())
                if (!before.contains(id))
                    defect.id = id;
            journal.last() += QStringLiteral(" (%1)").arg(defect.id);
            stepsOk = editInEditor(dialog, defect, ok);
            return dialog->result();
        });
        QTest::mouseClick(defectTable()->findChild<QToolButton *>(QStringLiteral("addButton")), Qt::LeftButton);
        if (!stepsOk)
            return false;
        if (script.seen != QStringList{"WOXDefectEditor"})
            return fail(QStringLiteral("\"+\" ran the dialogs %1").arg(script.seen.join(QLatin1Char(' '))));
        if (defect.id <= 0)
            return fail(QStringLiteral("\"+\" showed no new defect in the table"));
        if (ok) {
            defects << defect;
            unsaved = true;
        }
        return true;
    }

    bool editDefect()
    {
        if (defects.isEmpty())
            return true;
        const int index = pick(defects.size());
        Defect defect = defects.at(index);
        const bool ok = pick(20) < 13;
        note(QStringLiteral("defect %1 opened with a double click").arg(defect.id));
        const int row = shownRows(defectTable()).value(defect.id, -1);
        if (row < 0)
            return fail(QStringLiteral("defect %1 is not in the table").arg(defect.id));
        bool stepsOk = true;
        woxtest::DialogScript script([&](QDialog *dialog) {
            if (!qobject_cast<WOXDefectEditor *>(dialog))
                return int(QDialog::Rejected);
            stepsOk = editInEditor(dialog, defect, ok);
            return dialog->result();
        });
        WOXTableView *table = defectTable();
        const QModelIndex cell = table->model()->index(row, defectModel()->fieldIndex(QStringLiteral("description")));
        table->scrollTo(cell);
        // A double click as the window system sends it: a click, then the second press.
        const QPoint centre = table->visualRect(cell).center();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, centre);
        if (!stepsOk)
            return false;
        if (script.seen != QStringList{"WOXDefectEditor"})
            return fail(QStringLiteral("the double click ran the dialogs [%1]").arg(script.seen.join(QLatin1Char(' '))));
        if (differs(fieldsOf(defects.at(index)), fieldsOf(defect)))
            unsaved = true;
        defects[index] = defect;
        return true;
    }

    bool removeDefect()
    {
        if (defects.isEmpty())
            return true;
        const int index = pick(defects.size());
        const int id = defects.at(index).id;
        const bool yes = pick(3) > 0;
        note(QStringLiteral("defect %1 \"−\", %2").arg(id).arg(yes ? "Yes" : "No"));
        WOXTableView *table = defectTable();
        const int row = shownRows(table).value(id, -1);
        if (row < 0)
            return fail(QStringLiteral("defect %1 is not in the table").arg(id));
        const QModelIndex cell = table->model()->index(row, defectModel()->fieldIndex(QStringLiteral("description")));
        table->scrollTo(cell);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(cell).center());
        recorded.answer(yes ? ovx::BoxButton::Yes : ovx::BoxButton::No);
        QTest::mouseClick(table->findChild<QToolButton *>(QStringLiteral("deleteButton")), Qt::LeftButton);
        if (yes) {
            defects.removeAt(index);
            unsaved = true;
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
        QList<Company> draft = companies;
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
                if (end != 19 || !dialog->isVisible())
                    return dialog->result();
            }
            if (end <= 10 || end == 19) {
                journal << QStringLiteral("  OK");
                click("pbOk");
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
        if (script.seen.value(0) != QLatin1String("WOXMasterDataDialog")
            || script.seen.count(QStringLiteral("WOXCompanyImportSelectDialog")) != script.seen.size() - 1)
            return fail(QStringLiteral("the command ran the dialogs [%1]").arg(script.seen.join(QLatin1Char(' '))));
        if (accepted) {
            QMap<int, QVariantMap> before, after;
            for (const Company &company : companies)
                before.insert(company.id, fieldsOf(company));
            for (const Company &company : draft)
                after.insert(company.id, fieldsOf(company));
            if (before.keys() != after.keys())
                unsaved = true;
            for (auto it = after.constBegin(); it != after.constEnd(); ++it)
                if (differs(before.value(it.key()), it.value()))
                    unsaved = true;
            companies = draft;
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
        const auto typeCell = [&](int id, const char *field, const QString &text) {
            const int row = shownRows(grid).value(id, -1);
            if (row < 0)
                return fail(QStringLiteral("company %1 is not in the list").arg(id));
            const QModelIndex index = grid->model()->index(row, model->fieldIndex(QString::fromLatin1(field)));
            grid->scrollTo(index);
            grid->setCurrentIndex(index);
            grid->edit(index);
            auto *editor = qobject_cast<QLineEdit *>(grid->indexWidget(index));
            if (!editor)
                return fail(QStringLiteral("the %1 cell of company %2 opened no editor").arg(QLatin1String(field)).arg(id));
            editor->selectAll();
            if (text.isEmpty())
                QTest::keyClick(editor, Qt::Key_Delete);
            else
                typeKeys(editor, text);
            closePopups();
            QTest::keyClick(editor, Qt::Key_Return);
            return true;
        };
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
                if (pick(2)) {
                    company.trade = nextText("Gewerk");
                    journal.last() += QStringLiteral(", trade \"%1\"").arg(company.trade);
                    if (!typeCell(company.id, "type", company.trade))
                        return false;
                }
                draft << company;
            } else if (what == 1) {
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
                QTest::mouseClick(rows->viewport(), Qt::LeftButton, {},
                                  QPoint(rows->width() / 2, rows->sectionViewportPosition(row) + rows->sectionSize(row) / 2));
                if (shownRows(grid).key(grid->currentIndex().row(), -1) != id)
                    return fail(QStringLiteral("a click on the row header did not choose company %1").arg(id));
                recorded.answer(yes ? ovx::BoxButton::Yes : ovx::BoxButton::No);
                QTest::mouseClick(grid->findChild<QToolButton *>(QStringLiteral("deleteButton")), Qt::LeftButton);
                recorded.answers.clear();
                if (yes) {
                    draft.removeAt(index);
                    removed << id;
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
        w.trigger(QStringLiteral("actionSaveFile"));
        if (w.project()->filepath() != path)
            return fail(QStringLiteral("the project was not saved as %1").arg(path));
        const QStringList failures = toldFailures();
        if (!failures.isEmpty())
            return fail(QStringLiteral("the save told a failure: ") + failures.join(QLatin1Char('\n')));
        if (!fileMatches(QStringLiteral("after the save")))
            return false;
        savedDefects = defects;
        savedCompanies = companies;
        unsaved = false;
        return true;
    }

    // Whether two rows of the model differ in a value.
    static bool differs(const QVariantMap &a, const QVariantMap &b)
    {
        if (a.keys() != b.keys())
            return true;
        for (auto it = a.constBegin(); it != a.constEnd(); ++it)
            if (it.value().isNull() != b.value(it.key()).isNull() || it.value().toString() != b.value(it.key()).toString())
                return true;
        return false;
    }

    // The rows of one table against the model's; columns not in the model keep their first
    // stored value.
    QStringList compareTable(const ovxtest::SqliteReader::Table &table, const QString &name, const QMap<int, QVariantMap> &expected,
                             QHash<int, QVariantMap> &untouched)
    {
        QStringList differences;
        const int idColumn = table.columns.indexOf(QStringLiteral("id"));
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
            const bool known = untouched.contains(id);
            QVariantMap &others = untouched[id];
            for (int c = 0; c < table.columns.size(); ++c) {
                const QString &column = table.columns.at(c);
                QVariant value = row.value(c);
                if (column == QLatin1String("id"))
                    continue;
                if (fields.contains(column)) {
                    if (column == QLatin1String("description"))
                        value = plainDescription(value.toString());
                    const QVariant want = fields.value(column);
                    const bool same = want.isNull() ? value.isNull() : !value.isNull() && value.toString() == want.toString();
                    if (!same)
                        differences << QStringLiteral("%1 %2 %3: %4 in the file, the user made %5")
                                           .arg(name)
                                           .arg(id)
                                           .arg(column, shown(value), shown(want));
                } else if (!known) {
                    others.insert(column, value);
                } else if (others.value(column) != value) {
                    differences << QStringLiteral("%1 %2 %3: %4 in the file, first saved as %5")
                                       .arg(name)
                                       .arg(id)
                                       .arg(column, shown(value), shown(others.value(column)));
                }
            }
        }
        for (auto it = expected.constBegin(); it != expected.constEnd(); ++it)
            if (!seen.contains(it.key()))
                differences << QStringLiteral("%1 %2 is missing from the file").arg(name).arg(it.key());
        return differences;
    }

    bool fileMatches(const QString &when)
    {
        const QList<ovxtest::SqliteReader::Table> tables = reader.read(
            path, {QStringLiteral("SELECT * FROM defect ORDER BY id"), QStringLiteral("SELECT * FROM company ORDER BY id")});
        if (tables.size() != 2)
            return fail(QStringLiteral("the file could not be read: ") + reader.error());
        QMap<int, QVariantMap> expectedDefects, expectedCompanies;
        for (const Defect &defect : defects)
            expectedDefects.insert(defect.id, fieldsOf(defect));
        for (const Company &company : companies)
            expectedCompanies.insert(company.id, fieldsOf(company));
        const QStringList differences = compareTable(tables.at(0), QStringLiteral("defect"), expectedDefects, untouchedDefects)
                                        + compareTable(tables.at(1), QStringLiteral("company"), expectedCompanies,
                                                       untouchedCompanies);
        if (!differences.isEmpty())
            return fail(QStringLiteral("the file %1 differs from what the user did:\n  ").arg(when)
                        + differences.join(QStringLiteral("\n  ")));
        journal.clear();
        return true;
    }

    // The defect table shows the model's defects.
    bool tableMatches()
    {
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
    quint32 seed;
    QRandomGenerator random;
    QString path;
    QList<Defect> defects;
    QList<Company> companies;
    // The model as last saved, and whether a step since changed what the file holds.
    QList<Defect> savedDefects;
    QList<Company> savedCompanies;
    bool unsaved = false;
    QHash<int, QVariantMap> untouchedDefects, untouchedCompanies;
    ovxtest::SqliteReader reader;
    QStringList journal;
    int stepNumber = 0;
    int counter = 0;
    // OVX_STRESS_VERBOSE: each step told as it begins.
    const bool verbose = qEnvironmentVariableIsSet("OVX_STRESS_VERBOSE");
    QElapsedTimer clock;
};

quint32 stressSeed()
{
    bool given = false;
    const quint32 seed = qEnvironmentVariable("OVX_STRESS_SEED").toUInt(&given);
    return given ? seed : QRandomGenerator::global()->generate();
}

int stressSteps(int ciSteps)
{
    const int steps = qEnvironmentVariableIntValue("OVX_STRESS_STEPS");
    return steps > 0 ? steps : ciSteps;
}

} // namespace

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
        ovx::setDialogRunner({});
        ovx::setFileChooser({});
    }

    void randomStepsMatchTheFile()
    {
        ovxtest::RecordedBoxes recorded;
        woxtest::Window w;
        w.window.resize(1200, 800);
        w.window.show();
        QApplication::setActiveWindow(&w.window);
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        const QString path = ovxtest::freshDir() + QStringLiteral("/Zufall.fxp");
        ovx::setFileChooser([&path](const ovx::FileChoice &) { return path; });
        const quint32 seed = stressSeed();
        const int steps = stressSteps(300);
        qInfo("seed %u, %d steps (OVX_STRESS_SEED=%u OVX_STRESS_STEPS=%d repeat this run)", seed, steps, seed, steps);
        ProjectRun run(w, recorded, seed, path);
        QVERIFY2(run.start(), qPrintable(run.failure));
        for (int step = 1; step <= steps; ++step)
            QVERIFY2(run.step(step), qPrintable(run.failure));
        QVERIFY2(run.saveAndReopen(), qPrintable(run.failure));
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
        bool closed = false;
        woxtest::DialogScript script([&](QDialog *dialog) {
            auto *masterData = qobject_cast<WOXMasterDataDialog *>(dialog);
            dialog->show();
            WOXTableView *grid = masterData->companyGrid();
            QTest::mouseClick(grid->findChild<QToolButton *>(QStringLiteral("addButton")), Qt::LeftButton);
            WOXSqlTableModel *companies = w.project()->models().companyModel();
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
        QCOMPARE(toldFailures(recorded), QStringList());
        const QString path = ovxtest::freshDir() + QStringLiteral("/Firmen.fxp");
        ovx::setFileChooser([&path](const ovx::FileChoice &) { return path; });
        w.trigger(QStringLiteral("actionSaveFile"));
        ovxtest::SqliteReader reader;
        const QList<ovxtest::SqliteReader::Table> tables = reader.read(path, {QStringLiteral("SELECT company, type FROM company")});
        QVERIFY2(tables.size() == 1, qPrintable(reader.error()));
        QCOMPARE(tables.first().lines, QStringList{QStringLiteral("'Dach Meier'|''")});
    }

private:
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
        const QVariantMap stored{{"description", "Riss im Putz"}, {"roomname", "Flur"}, {"roombook_number", "OG-001"},
                                 {"type", "Mangelfolgeschaden"}, {"priority", "Niedrig"},
                                 {"correction_instruction", "Prüfen"}};
        for (auto it = stored.constBegin(); it != stored.constEnd(); ++it)
            defects->setFieldData(row, it.key(), it.value());
        const int id = defects->fieldData(row, QStringLiteral("id")).toInt();
        QVERIFY(defects->submitChanges(false));
        const QString path = ovxtest::freshDir() + QStringLiteral("/Abbruch.fxp");
        ovx::setFileChooser([&path](const ovx::FileChoice &) { return path; });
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
            auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
            QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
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
        const QList<ovxtest::SqliteReader::Table> tables =
            reader.read(path, {QStringLiteral("SELECT %1 FROM defect").arg(column)});
        QVERIFY2(tables.size() == 1, qPrintable(reader.error()));
        QCOMPARE(tables.first().rows.size(), 1);
        QCOMPARE(plainDescription(tables.first().rows.first().value(0).toString()), stored.value(column).toString());
    }
};

OVX_TEST_CLASS(TestWoxRandomSteps)
OVX_TEST_CLASS(TestWoxCompanyListSteps)
OVX_TEST_CLASS(TestWoxDefectEditorCancel)
#include "tst_randomsteps.moc"
