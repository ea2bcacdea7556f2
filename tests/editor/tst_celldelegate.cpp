// The report editor's cell editor: what cells show, which editor each kind opens (and none in a
// finished report), and how the edited values go back into the model.
#include "cellfixture.h"
#include "covxcompanycombobox.h"
#include "kavcelleditordelegate.h"
#include "kavcompleter.h"
#include "kavcompleterlineedit.h"
#include "kavdateedit.h"
#include "kavdocument.h"
#include "kaveditmarks.h"
#include "kavfilefield.h"
#include "kavspellcheckercompletertextedit.h"
#include "kavsqltablemodel.h"
#include "kavtexteditcombobox.h"
#include "kavtimeedit.h"
#include "recordedboxes.h"

#include <QDoubleValidator>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QSpinBox>

using namespace celltest;

namespace {
// Every name other than "es" and "en" yields German, so the "de" rows need no branch of their own,
// and a mistyped name in a data row would run as German too.
QLocale localeNamed(const QString &name)
{
    if (name == "es")
        return QLocale(QLocale::Spanish, QLocale::Spain);
    if (name == "en")
        return QLocale(QLocale::English, QLocale::UnitedKingdom);
    return QLocale(QLocale::German, QLocale::Germany);
}

// Finds the cell by record id and field name, so a test does not depend on the row order or on the
// column positions of the model.
QModelIndex cellOf(KAVSqlTableModel *model, int id, const char *field)
{
    return model->fieldCellIndexById(id, QString::fromLatin1(field));
}

// A value as the tests compare it: null as an invalid value, the rest as text.
void compareValue(const QVariant &actual, const QVariant &expected, const char *field)
{
    // Comparing as text lets a data row give a plain number, time or date without matching the
    // type held by the model: an expected 2.0 becomes "2" and equals a stored integer 2. On a
    // failure the macros return from this helper alone; the caller's loop goes on with the next
    // field, with the test already marked as failed.
    if (!expected.isValid())
        QVERIFY2(actual.isNull() || !actual.isValid(), field);
    else
        QCOMPARE(actual.toString(), expected.toString());
}

// A document field for the tests: what the attached-documents part will make.
class FakeFileField : public QLineEdit, public KAVFileField
{
public:
    // The flag is just recorded for the tests to read; the line edit itself stays writable either
    // way.
    FakeFileField(QWidget *parent, bool readOnly)
        : QLineEdit(parent)
        , readOnlyField(readOnly)
    {
    }
    bool isBusy() const override { return busy; }
    int changeState() const override { return state; }
    // Puts the field back to Unchanged, the state it also starts with, so that an attachment
    // already dealt with is not reported again.
    void resetChangeState() override { state = Unchanged; }
    QString fileName() const override { return text(); }
    bool readOnlyField;
    // A test sets this by hand to act as if the field had its own dialog open.
    bool busy = false;
    // Typing does not touch the state: a test that wants its text taken as an attached document
    // has to set DocumentInserted itself.
    int state = Unchanged;
};
} // namespace

// Covers the reading side of the delegate: cellText is checked value by value, while the painting
// is checked through pixels of the grabbed viewport.
class TestCellDisplay : public CellTestCase
{
    Q_OBJECT
private slots:
    void cellTexts_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("finished");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("placeholder");
        // An invalid value stands for "leave the fixture's value alone"; cellTexts writes into the
        // model just when the column holds a valid one.
        const QVariant keep;
        QTest::newRow("delivery date, German") << "deliveries" << 95 << "deliverydate" << keep << "de" << false
                                               << "05.03.2024" << false;
        QTest::newRow("delivery date, Spanish") << "deliveries" << 95 << "deliverydate" << keep << "es" << false
                                                << "05/03/2024" << false;
        QTest::newRow("delay date, German") << "delays" << 52 << "date" << keep << "de" << false << "05.03.2024"
                                            << false;
        // Durations are held in minutes: 135 is 2 * 60 + 15 and shows as 2:15.
        QTest::newRow("operating time 135") << "equipment" << 90 << "operating_time" << QVariant(135) << "de"
                                            << false << "2:15" << false;
        // The sign goes in front of the whole duration, and hours and minutes come from the
        // absolute value: -75 is 1 hour and 15 minutes with a minus, not -2:45.
        QTest::newRow("negative downtime") << "equipment" << 90 << "downtime" << QVariant(-75) << "de" << false
                                           << "-1:15" << false;
        // The same 0 is shown in two ways. An editable cell gives the format as a placeholder to
        // invite input; a finished report, where nothing can be entered, leaves the cell blank.
        QTest::newRow("operating time 0, editable") << "equipment" << 90 << "operating_time" << QVariant(0) << "de"
                                                    << false << "hh:mm" << true;
        QTest::newRow("operating time 0, finished") << "equipment" << 90 << "operating_time" << QVariant(0) << "de"
                                                    << true << "" << false;
        // Midnight counts as "no time given" and shows nothing. The next row, one minute later,
        // pins the boundary: 00:01 is already a real time.
        QTest::newRow("telephone at 00:00") << "telephone notices" << 80 << "time" << keep << "de" << false << ""
                                            << false;
        QTest::newRow("telephone at 00:01") << "telephone notices" << 81 << "time" << keep << "de" << false
                                            << "00:01" << false;
        QTest::newRow("hours, German") << "time recording" << 40 << "hours" << keep << "de" << false << "7,50"
                                       << false;
        QTest::newRow("hours, English") << "time recording" << 40 << "hours" << keep << "en" << false << "7.50"
                                        << false;
        QTest::newRow("quantity, German") << "materials" << 96 << "quantity" << keep << "de" << false << "2,00"
                                          << false;
        // A count of 0 is left blank instead of showing the digit.
        QTest::newRow("defect without photos") << "defects" << 51 << "image_cnt" << QVariant(0) << "de" << false
                                               << "" << false;
        QTest::newRow("defect with photos") << "defects" << 50 << "image_cnt" << keep << "de" << false << "3"
                                            << false;
    }
    void cellTexts()
    {
        QFETCH(QString, model);
        QFETCH(int, id);
        QFETCH(QString, field);
        QFETCH(QVariant, value);
        QFETCH(QString, locale);
        QFETCH(bool, finished);
        QFETCH(QString, text);
        QFETCH(bool, placeholder);
        // The default locale is set before the fixture, the model and the delegate are built, so
        // whatever they read from it on creation already belongs to the language of this row.
        QLocale::setDefault(localeNamed(locale));
        CellFixture f;
        KAVSqlTableModel *m = f.model(model);
        Grid grid(m);
        QVERIFY(grid.delegate);
        grid.delegate->setReadOnly(finished);
        const QModelIndex index = m->fieldCellIndexById(id, field);
        // A QVariant holding 0 is valid, so the zero cases are written as well; the test must not
        // ask for a non-zero value here.
        if (value.isValid())
            QVERIFY(m->setData(index, value));
        const KAVCellEditorDelegate::CellText shown = grid.delegate->cellText(index);
        QCOMPARE(shown.text, text);
        QCOMPARE(shown.placeholder, placeholder);
    }

    // Every kind of cell paints, editable and finished (the drawing itself goes to a picture).
    // Every grid paints its cells; a finished report's cells get the read-only background.
    void paintsEveryGrid()
    {
        CellFixture f;
        for (const char *name : {"defects", "delays", "equipment", "telephone notices", "time recording",
                                 "deliveries", "defect photos", "workforce"}) {
            Grid grid(f.model(name));
            grid.view->resize(600, 300);
            grid.view->show();
            // Without a first row there would be no cell rectangle to take the sample pixels from.
            QVERIFY2(grid.view->model()->rowCount() > 0, name);
            // A spot of the first cell (the id, without editor kind) that its text leaves free.
            const QRect cell = grid.view->visualRect(grid.view->model()->index(0, 0));
            // The rectangle is in viewport coordinates and the image below is a grab of the
            // viewport, so the position serves as a pixel position directly. This holds for a
            // device pixel ratio of 1.
            const QPoint spot = cell.bottomRight() - QPoint(2, 2);
            // The expected background is read from the view's own palette, so the comparison
            // follows the style in use instead of a fixed colour.
            const QRgb readOnly = grid.view->palette().color(QPalette::Midlight).rgb();
            const QImage editable = grid.view->viewport()->grab().toImage();
            // The editable state is sampled first: if the spot had the read-only colour already,
            // the check after setReadOnly would prove nothing.
            QVERIFY2(editable.pixel(spot) != readOnly, name);
            grid.delegate->setReadOnly(true);
            // grab() renders the viewport anew, so the changed state shows up without waiting for
            // a paint event.
            const QImage locked = grid.view->viewport()->grab().toImage();
            QCOMPARE(locked.pixel(spot), readOnly);
            // The text is drawn: the cell is not one colour.
            bool drawn = false;
            // The first pixel that differs from the background ends both loops, since both
            // conditions test the flag.
            for (int x = cell.left(); x < cell.right() && !drawn; ++x)
                for (int y = cell.top(); y < cell.bottom() && !drawn; ++y)
                    drawn = locked.pixel(x, y) != readOnly;
            QVERIFY2(drawn, name);
        }
    }
};

// Covers the opening side of the delegate: which widget createEditor returns for a cell, how that
// widget is prepared and filled, and which keys and focus changes make the delegate commit it.
class TestCellEditorKinds : public CellTestCase
{
    Q_OBJECT
private slots:
    void editorOfKind_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("field");
        // An empty class name means that createEditor has to return null for the cell.
        QTest::addColumn<QString>("editorClass");
        QTest::newRow("person") << "attendees" << 20 << "company_id" << "COvxCompanyComboBox";
        QTest::newRow("defect description") << "defects" << 50 << "description"
                                            << "KAVSpellCheckerCompleterTextEdit";
        QTest::newRow("delay date") << "delays" << 52 << "date" << "KAVDateEdit";
        QTest::newRow("telephone time") << "telephone notices" << 80 << "time" << "KAVTimeEdit";
        QTest::newRow("persons") << "time recording" << 40 << "person_count" << "QSpinBox";
        QTest::newRow("person kind") << "time recording" << 40 << "person_type" << "KAVCompleterLineEdit";
        QTest::newRow("breaks") << "time recording" << 40 << "breaks" << "QSpinBox";
        QTest::newRow("hours") << "time recording" << 40 << "hours" << "QLineEdit";
        QTest::newRow("operating time") << "equipment" << 90 << "operating_time" << "QLineEdit";
        QTest::newRow("defect of a photo") << "defect photos" << 64 << "relation_id" << "KAVTextEditComboBox";
        QTest::newRow("image count") << "defects" << 50 << "image_cnt" << "";
        // The field name alone does not decide the editor: person_count opens a spin box in the
        // time recording and a line edit here.
        QTest::newRow("workforce persons") << "workforce" << 30 << "person_count" << "QLineEdit";
        // This test sets no fileFields function, so the document cell has nothing to open. The
        // same cell does get an editor in finishedReportOpensNothing, which sets one.
        QTest::newRow("document without its part") << "materials" << 96 << "document" << "";
        QTest::newRow("caption without kind") << "progress photos" << 65 << "caption" << "QExpandingLineEdit";
    }
    void editorOfKind()
    {
        QFETCH(QString, model);
        QFETCH(int, id);
        QFETCH(QString, field);
        QFETCH(QString, editorClass);
        CellFixture f;
        Grid grid(f.model(model));
        const QModelIndex index = f.model(model)->fieldCellIndexById(id, field);
        // The editor is a child of the viewport, but the pointer is declared after the grid and
        // therefore deletes it first. With the order reversed the viewport would delete the child
        // and the pointer would delete it a second time.
        std::unique_ptr<QWidget> editor(grid.delegate->createEditor(grid.view->viewport(), QStyleOptionViewItem(), index));
        if (editorClass.isEmpty()) {
            QVERIFY(!editor);
            return;
        }
        QVERIFY(editor);
        // The name of the exact class is compared, not the inheritance: a KAVCompleterLineEdit
        // would not pass for a QLineEdit, although a cast would accept it.
        QCOMPARE(QString(editor->metaObject()->className()), editorClass);
    }

    void editorsAreSetUp()
    {
        CellFixture f;
        Grid times(f.model("time recording"));
        // Creates the editor without loading the cell's value; each check that looks at the
        // content calls grid_setEditorData afterwards, as a view would do.
        const auto open = [](Grid &grid, const QModelIndex &index) {
            return std::unique_ptr<QWidget>(
                grid.delegate->createEditor(grid.view->viewport(), QStyleOptionViewItem(), index));
        };
        auto breaks = open(times, cellOf(f.model("time recording"), 40, "breaks"));
        auto *spin = qobject_cast<QSpinBox *>(breaks.get());
        QCOMPARE(spin->singleStep(), 5);
        QCOMPARE(spin->suffix(), QString(" min"));
        QVERIFY(spin->alignment() & Qt::AlignRight);
        // An empty break leaves the spin box empty.
        grid_setEditorData(times, spin, cellOf(f.model("time recording"), 40, "breaks"));
        // cleanText leaves out the " min" suffix, so an empty result means that no number is shown
        // at all, not even 0.
        QCOMPARE(spin->cleanText(), QString());

        auto hours = open(times, cellOf(f.model("time recording"), 40, "hours"));
        auto *line = qobject_cast<QLineEdit *>(hours.get());
        QVERIFY(qobject_cast<const QDoubleValidator *>(line->validator()));
        grid_setEditorData(times, line, cellOf(f.model("time recording"), 40, "hours"));
        QCOMPARE(line->text(), QString("7,50"));

        Grid equipment(f.model("equipment"));
        // The value has to be in the model before setEditorData reads it; 135 minutes then appear
        // as 2:15, the same form the closed cell shows.
        f.model("equipment")->setValueById(90, "operating_time", 135);
        auto duration = open(equipment, cellOf(f.model("equipment"), 90, "operating_time"));
        grid_setEditorData(equipment, duration.get(), cellOf(f.model("equipment"), 90, "operating_time"));
        QCOMPARE(qobject_cast<QLineEdit *>(duration.get())->text(), QString("2:15"));

        // A photo caption (no kind) learns into the list of entry_photo / caption.
        Grid photos(f.model("progress photos"));
        auto caption = open(photos, cellOf(f.model("progress photos"), 65, "caption"));
        auto *completer = qobject_cast<KAVCompleter *>(qobject_cast<QLineEdit *>(caption.get())->completer());
        QVERIFY(completer);
        QCOMPARE(completer->tableName(), QString("entry_photo"));
        QCOMPARE(completer->columnName(), QString("caption"));

        // An empty date cell opens empty: closing it keeps the cell empty.
        Grid delays(f.model("delays"));
        f.model("delays")->setValueById(52, "date", QVariant());
        auto date = open(delays, cellOf(f.model("delays"), 52, "date"));
        grid_setEditorData(delays, date.get(), cellOf(f.model("delays"), 52, "date"));
        QCOMPARE(qobject_cast<KAVDateEdit *>(date.get())->text(), QString());
    }

    // A finished report: no cell opens, those without a kind included; documents open read-only.
    void finishedReportOpensNothing()
    {
        CellFixture f;
        // Stands in for the part that makes document fields. Of the arguments the delegate hands
        // over, just the parent and the read-only flag matter to the fake.
        fileFields = [](QWidget *parent, bool readOnly, KAVDocument *, int, const QString &, int) -> QWidget * {
            return new FakeFileField(parent, readOnly);
        };
        for (const auto &cell : QList<QPair<QString, QString>>{{"defects", "description"},
                                                               {"progress photos", "caption"},
                                                               {"attendees", "company_id"},
                                                               {"equipment", "entry_time"}}) {
            KAVSqlTableModel *m = f.model(cell.first);
            Grid grid(m);
            grid.delegate->setReadOnly(true);
            // The rows are loaded first so that row 0 is a real cell. Without one, a missing
            // editor would say nothing about the read-only state.
            m->fetchAll();
            const QModelIndex index = m->fieldCellIndex(0, cell.second);
            QVERIFY2(!grid.delegate->createEditor(grid.view->viewport(), QStyleOptionViewItem(), index),
                     qPrintable(cell.second));
        }
        Grid materials(f.model("materials"));
        materials.delegate->setReadOnly(true);
        std::unique_ptr<QWidget> editor(materials.delegate->createEditor(
            materials.view->viewport(), QStyleOptionViewItem(), cellOf(f.model("materials"), 96, "document")));
        // The fake has no Q_OBJECT macro of its own, so qobject_cast cannot find it and a
        // dynamic_cast is needed.
        auto *field = dynamic_cast<FakeFileField *>(editor.get());
        QVERIFY(field);
        QVERIFY(field->readOnlyField);
    }

    void eventFilterKeys()
    {
        CellFixture f;
        Grid grid(f.model("defects"));
        std::unique_ptr<QWidget> editor(grid.delegate->createEditor(grid.view->viewport(), QStyleOptionViewItem(),
                                                                    cellOf(f.model("defects"), 50, "description")));
        QSignalSpy commits(grid.delegate, &QAbstractItemDelegate::commitData);
        QKeyEvent ret(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // The filter is called through QObject, where eventFilter is public; in Qt's delegate
        // classes it is protected. The result false leaves Return to the text edit, which needs it
        // for a new line.
        QVERIFY(!static_cast<QObject *>(grid.delegate)->eventFilter(editor.get(), &ret));
        QCOMPARE(commits.count(), 0);
        // The Enter key of the number pad has its own key code, so it can close the multi-line
        // editor while Return stays a line break.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(static_cast<QObject *>(grid.delegate)->eventFilter(editor.get(), &enter));
        QCOMPARE(commits.count(), 1);
        // Tab is consumed like Enter and commits once more, which brings the count from 1 to 2.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QVERIFY(static_cast<QObject *>(grid.delegate)->eventFilter(editor.get(), &tab));
        QCOMPARE(commits.count(), 2);

        // A document field with its own dialog open is neither committed nor closed.
        auto *field = new FakeFileField(grid.view->viewport(), false);
        // Deletes the field before the grid goes, so the viewport does not delete it as its child
        // as well.
        std::unique_ptr<QWidget> owner(field);
        field->busy = true;
        QFocusEvent out(QEvent::FocusOut);
        // While busy is set, the loss of focus and the Tab key both pass through with false, and
        // the count stays at the 2 commits made above. Otherwise the field's own dialog, by taking
        // the focus, would end the editor that opened it.
        QVERIFY(!static_cast<QObject *>(grid.delegate)->eventFilter(field, &out));
        QVERIFY(!static_cast<QObject *>(grid.delegate)->eventFilter(field, &tab));
        QCOMPARE(commits.count(), 2);
    }

private:
    static void grid_setEditorData(Grid &grid, QWidget *editor, const QModelIndex &index)
    {
        grid.delegate->setEditorData(editor, index);
    }
};

// Covers the way back into the model: a text is entered through the real editor of a cell, then
// the cell, the fields that depend on it, the signals and the message boxes are checked.
class TestCellWriteBack : public CellTestCase
{
    Q_OBJECT
private slots:
    void writeBack_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("field");
        // Presets go into the row before the edit and set up the fields that the edited one
        // depends on.
        QTest::addColumn<QVariantMap>("presets");
        QTest::addColumn<QString>("typed");
        // Just the fields named here are compared afterwards; a null entry asks for an empty
        // field.
        QTest::addColumn<QVariantMap>("expected");
        // The full list of messages in their order. An empty list therefore asserts that the edit
        // raised no message.
        QTest::addColumn<QStringList>("messages");
        const QString invalid = QString::fromUtf8("Sie haben eine ungültigen Wert eingegeben.");
        const QVariant null;
        // An exit earlier than the entry counts as the next day: 90 minutes up to midnight plus
        // 375 up to 06:15 make 465.
        QTest::newRow("entry 22:30, exit 06:15")
            << "equipment" << 90 << "entry_time" << QVariantMap{{"exit_time", QTime(6, 15)}} << "22:30"
            << QVariantMap{{"entry_time", QTime(22, 30)}, {"operating_time", 465}} << QStringList();
        // Equal times give a duration of 0, not a full day of 1440 minutes.
        QTest::newRow("exit equal to entry")
            << "equipment" << 90 << "exit_time" << QVariantMap{{"entry_time", QTime(8, 0)}} << "08:00"
            << QVariantMap{{"operating_time", 0}} << QStringList();
        // A duration typed by hand replaces the calculated one. The times 7:00 and 9:00 would
        // still say 120 minutes and contradict the new 90, so both are emptied.
        QTest::newRow("operating time 1:30")
            << "equipment" << 90 << "operating_time"
            << QVariantMap{{"entry_time", QTime(7, 0)}, {"exit_time", QTime(9, 0)}, {"operating_time", 120}}
            << "1:30" << QVariantMap{{"operating_time", 90}, {"entry_time", null}, {"exit_time", null}}
            << QStringList();
        // A bare number is not read as minutes: "90" is refused with a message, and neither the
        // old 120 nor the times change.
        QTest::newRow("operating time without colon")
            << "equipment" << 90 << "operating_time"
            << QVariantMap{{"entry_time", QTime(7, 0)}, {"exit_time", QTime(9, 0)}, {"operating_time", 120}} << "90"
            << QVariantMap{{"operating_time", 120}, {"entry_time", QTime(7, 0)}} << QStringList{invalid};
        QTest::newRow("downtime 0:05") << "equipment" << 90 << "downtime" << QVariantMap() << "0:05"
                                       << QVariantMap{{"downtime", 5}} << QStringList();
        // An emptied duration is stored as null, not as 0 minutes.
        QTest::newRow("downtime emptied") << "equipment" << 90 << "downtime" << QVariantMap{{"downtime", 30}} << ""
                                          << QVariantMap{{"downtime", null}} << QStringList();
        // Clearing one of the times does not calculate again, so the 120 minutes remain although
        // one end of the span is gone. The next row checks the same for the exit time.
        QTest::newRow("entry time cleared: only it")
            << "equipment" << 90 << "entry_time"
            << QVariantMap{{"entry_time", QTime(7, 0)}, {"exit_time", QTime(9, 0)}, {"operating_time", 120}} << ""
            << QVariantMap{{"entry_time", null}, {"exit_time", QTime(9, 0)}, {"operating_time", 120}}
            << QStringList();
        QTest::newRow("exit time cleared: only it")
            << "equipment" << 90 << "exit_time"
            << QVariantMap{{"entry_time", QTime(7, 0)}, {"exit_time", QTime(9, 0)}, {"operating_time", 120}} << ""
            << QVariantMap{{"entry_time", QTime(7, 0)}, {"exit_time", null}, {"operating_time", 120}}
            << QStringList();
        QTest::newRow("quantity 2,5") << "materials" << 96 << "quantity" << QVariantMap() << "2,5"
                                      << QVariantMap{{"quantity", 2.5}} << QStringList();
        QTest::newRow("quantity emptied") << "materials" << 96 << "quantity" << QVariantMap() << ""
                                          << QVariantMap{{"quantity", null}} << QStringList();
        // A refused text leaves the old quantity of 2 in place, unlike an empty text, which is
        // accepted and stores null.
        QTest::newRow("quantity not a number") << "materials" << 96 << "quantity" << QVariantMap() << "zwei"
                                               << QVariantMap{{"quantity", 2.0}} << QStringList{invalid};
        // Zero minutes means "no break" and is stored as null, so the earlier 30 must not survive
        // either.
        QTest::newRow("break of 0") << "time recording" << 40 << "breaks" << QVariantMap{{"breaks", 30}} << "0"
                                    << QVariantMap{{"breaks", null}} << QStringList();
        QTest::newRow("break of 45") << "time recording" << 40 << "breaks" << QVariantMap() << "45"
                                     << QVariantMap{{"breaks", 45}} << QStringList();
        // From 8:00 to 9:00 there are 60 minutes, so a break of 90 is turned down and the field
        // ends up empty.
        QTest::newRow("breaks longer than the working time")
            << "time recording" << 40 << "breaks" << QVariantMap{{"time_from", QTime(8, 0)}, {"time_to", QTime(9, 0)}}
            << "90" << QVariantMap{{"breaks", null}}
            << QStringList{QString::fromUtf8("Die Pausen dürfen nicht länger als die Arbeitszeit sein.")};
        // The same rule met from the other side: the break of 90 is there first, and it is the
        // typed end of the working time that is turned down and ends up empty.
        QTest::newRow("working time shorter than the breaks")
            << "time recording" << 40 << "time_to" << QVariantMap{{"time_from", QTime(8, 0)}, {"breaks", 90}}
            << "09:00" << QVariantMap{{"time_to", null}}
            << QStringList{QString::fromUtf8("Die Pausen dürfen nicht länger als die Arbeitszeit sein.")};
        QTest::newRow("delay date emptied") << "delays" << 52 << "date" << QVariantMap() << ""
                                            << QVariantMap{{"date", null}} << QStringList();
        QTest::newRow("delay date typed") << "delays" << 52 << "date" << QVariantMap() << "6.3.2024"
                                          << QVariantMap{{"date", QDate(2024, 3, 6)}} << QStringList();
        // Unlike the date of a delay, the date of a photo is required: an empty text brings a
        // message and the old date stays.
        QTest::newRow("photo date may not be emptied")
            << "progress photos" << 65 << "date" << QVariantMap() << "" << QVariantMap{{"date", QDate(2024, 3, 4)}}
            << QStringList{"Das eingegebene Datum ist nicht korrekt. Bitte verwenden Sie das Format TT.MM.JJJJ!"};
        QTest::newRow("description blanks collapse") << "delays" << 52 << "description" << QVariantMap()
                                                     << "Lieferung   fehlt" << QVariantMap{{"description", "Lieferung fehlt"}}
                                                     << QStringList();
        QTest::newRow("telephone time") << "telephone notices" << 80 << "time" << QVariantMap() << "9:15"
                                        << QVariantMap{{"time", QTime(9, 15)}} << QStringList();
    }
    void writeBack()
    {
        QFETCH(QString, model);
        QFETCH(int, id);
        QFETCH(QString, field);
        QFETCH(QVariantMap, presets);
        QFETCH(QString, typed);
        QFETCH(QVariantMap, expected);
        QFETCH(QStringList, messages);
        // Has to exist before the edit, so that each message raised on the way is recorded.
        ovxtest::RecordedBoxes recorded;
        CellFixture f;
        KAVSqlTableModel *m = f.model(model);
        // The presets go directly into the model, past the delegate. The map yields them sorted by
        // key, so entry_time comes before exit_time and operating_time whatever order the data row
        // lists them in.
        for (auto it = presets.constBegin(); it != presets.constEnd(); ++it)
            QVERIFY(m->setValueById(id, it.key(), it.value()));
        Grid grid(m);
        QVERIFY(typeIntoCell(grid.delegate, grid.view.get(), m->fieldCellIndexById(id, field), typed));
        // Handles queued events before values and messages are read, so that work put off to the
        // event loop counts as well.
        QCoreApplication::processEvents();
        for (auto it = expected.constBegin(); it != expected.constEnd(); ++it)
            compareValue(m->valueById(id, it.key(), Qt::EditRole), it.value(), qPrintable(it.key()));
        QCOMPARE(recorded.texts(), messages);
    }

    // Opening and closing an unchanged hours cell changes nothing and says nothing.
    void unchangedHoursStayUntouched()
    {
        CellFixture f;
        KAVSqlTableModel *times = f.model("time recording");
        Grid grid(times);
        QSignalSpy hours(times, &KAVSqlTableModel::hoursChangedByUser);
        const QModelIndex index = cellOf(times, 40, "hours");
        // With no function given the editor is opened and closed as it stands. Its text "7,50" has
        // to be recognised as the stored value; otherwise just visiting the cell would mark the
        // report as changed.
        QVERIFY(editCell(grid.delegate, grid.view.get(), index, nullptr));
        QCOMPARE(hours.count(), 0);
        QVERIFY(!times->isDirty());
        QVERIFY(typeIntoCell(grid.delegate, grid.view.get(), index, "8,25"));
        QCOMPARE(hours.count(), 1);
        QCOMPARE(times->valueById(40, "hours", Qt::EditRole).toDouble(), 8.25);
    }

    void timeRecordingSignals()
    {
        CellFixture f;
        KAVSqlTableModel *times = f.model("time recording");
        Grid grid(times);
        QSignalSpy changed(times, &KAVSqlTableModel::timeRecordingTimeChangedByUser);
        const QModelIndex from = cellOf(times, 40, "time_from");
        // Empty before and after: nothing to tell.
        QVERIFY(typeIntoCell(grid.delegate, grid.view.get(), from, ""));
        QCOMPARE(changed.count(), 0);
        QVERIFY(typeIntoCell(grid.delegate, grid.view.get(), from, "7:00"));
        QCOMPARE(changed.count(), 1);
        // The second argument of the signal tells whether the time was emptied: false after
        // "7:00", true after the empty text below.
        QCOMPARE(changed.last().at(1).toBool(), false);
        QVERIFY(typeIntoCell(grid.delegate, grid.view.get(), from, ""));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.last().at(1).toBool(), true);
        // A break of 0 is stored empty and still tells.
        QVERIFY(typeIntoCell(grid.delegate, grid.view.get(), cellOf(times, 40, "breaks"), "0"));
        QCOMPARE(changed.count(), 3);
    }

    void lineEditsLearnTheirText()
    {
        CellFixture f;
        KAVSqlTableModel *equipment = f.model("equipment");
        Grid grid(equipment);
        const QModelIndex index = cellOf(equipment, 90, "equipment");
        QVERIFY(typeIntoCell(grid.delegate, grid.view.get(), index, "Radlader"));
        QCOMPARE(equipment->valueById(90, "equipment", Qt::EditRole).toString(), QString("Radlader"));
        // The text is looked for in a newly created editor, so it must have been learned beyond
        // the editor it was typed into.
        std::unique_ptr<QWidget> editor(grid.delegate->createEditor(grid.view->viewport(), QStyleOptionViewItem(), index));
        QVERIFY(qobject_cast<KAVCompleterLineEdit *>(editor.get())->completer()->entries().contains("Radlader"));
    }

    void companyCellMarksTheListsEdited()
    {
        CellFixture f;
        KAVSqlTableModel *companies = f.model("companies");
        Grid grid(companies);
        QVERIFY(typeIntoCell(grid.delegate, grid.view.get(), cellOf(companies, 2, "company"), "Elektro Blitz"));
        // The mark is read between the two edits. It is still off after the first, so passing
        // through the cell editor is not what sets it; the new name is.
        QVERIFY(!f.doc->marks().companyListsEdited());
        QVERIFY(typeIntoCell(grid.delegate, grid.view.get(), cellOf(companies, 2, "company"), "Elektro Funke"));
        QVERIFY(f.doc->marks().companyListsEdited());
        QCOMPARE(companies->valueById(2, "company", Qt::EditRole).toString(), QString("Elektro Funke"));
    }

    // The document field writes the new name into the row and leaves the saving to the report.
    void documentFieldStaysPending()
    {
        CellFixture f;
        fileFields = [](QWidget *parent, bool readOnly, KAVDocument *, int, const QString &, int) -> QWidget * {
            return new FakeFileField(parent, readOnly);
        };
        KAVSqlTableModel *materials = f.model("materials");
        Grid grid(materials);
        const QModelIndex index = cellOf(materials, 96, "document");
        // The text changes but the state stays Unchanged, and the delegate has to go by the state.
        QVERIFY(editCell(grid.delegate, grid.view.get(), index, [](QWidget *editor) {
            auto *field = dynamic_cast<FakeFileField *>(editor);
            field->setText("plan.pdf");
        }));
        // Nothing attached: nothing written.
        QVERIFY(materials->valueById(96, "document", Qt::EditRole).toString().isEmpty());
        // Starts as true so that the check below also proves that the function ran and read the
        // flag from the field.
        bool readOnly = true;
        QVERIFY(editCell(grid.delegate, grid.view.get(), index, [&readOnly](QWidget *editor) {
            auto *field = dynamic_cast<FakeFileField *>(editor);
            field->setText("plan.pdf");
            field->state = KAVFileField::DocumentInserted;
            readOnly = field->readOnlyField;
        }));
        QVERIFY(!readOnly);
        QCOMPARE(materials->valueById(96, "document", Qt::EditRole).toString(), QString("plan.pdf"));
        // The model already holds the new name while the database column is still empty: the edit
        // waits for the report to be saved.
        QVERIFY(f.stored("entry_constructionmaterial", 96, "document").toString().isEmpty());
    }
};

OVX_TEST_CLASS(TestCellDisplay)
OVX_TEST_CLASS(TestCellEditorKinds)
OVX_TEST_CLASS(TestCellWriteBack)
#include "tst_celldelegate.moc"
