// Velmora's word completion: the lists under "Completer_<language>", the factory lists of the
// defect fields, learning, the popup, the first-use notice, and the word-list editor.
#include "defectfixture.h"
#include "dialogrunner.h"
#include "ovxwindowstate.h"
#include "ovxtest.h"
#include "recordedboxes.h"
#include "woxcompleter.h"
#include "woxcompleterdialog.h"
#include "woxtooltips.h"

#include <QAbstractItemView>
#include <QAction>
#include <QListView>
#include <QPushButton>
#include <QSettings>
#include <QStringListModel>
#include <QTableView>
#include <QToolButton>

namespace {
// Table name as it appears in the settings groups and in the rows of the word-list editor.
const QString Defects = QStringLiteral("Mängel");

// Builds the settings path of one list: group("Mängel", "Typ") gives "Completer_42/Mängel/Typ".
// The words lie below it in the array "Values"; "Enabled" and "ColumnID" are keys beside that
// array.
QString group(const QString &table, const QString &field, int language = 42)
{
    return QStringLiteral("Completer_%1/%2/%3").arg(language).arg(table, field);
}

// Reads through a QSettings object of its own, so it shows what was written, not what a completer
// holds in memory. A missing array and one of size 0 both give an empty list; tests that must tell
// them apart look at the "size" key.
QStringList stored(const QString &table, const QString &field, int language = 42)
{
    QSettings settings;
    settings.beginGroup(group(table, field, language));
    QStringList values;
    const int size = settings.beginReadArray("Values");
    for (int i = 0; i < size; ++i) {
        settings.setArrayIndex(i);
        values << settings.value("Centry").toString();
    }
    settings.endArray();
    return values;
}

void store(const QString &table, const QString &field, const QStringList &values)
{
    QSettings settings;
    settings.beginGroup(group(table, field));
    // Passing the size makes Qt write it even when it is 0. An empty list therefore leaves a trace
    // in the settings, which emptiedListStaysEmpty depends on.
    settings.beginWriteArray("Values", values.size());
    for (int i = 0; i < values.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue("Centry", values.at(i));
    }
    settings.endArray();
}

// A shown window holding one field.
struct FieldWindow {
    // The field becomes a child of the window, which deletes it, so callers must create it with
    // new. The popup tests need a shown window with the focus in the field.
    explicit FieldWindow(QWidget *field)
    {
        field->setParent(&window);
        window.resize(300, 120);
        field->setGeometry(10, 10, 250, 24);
        window.show();
        // A failed check here returns from this constructor only; the test goes on with a field
        // that was not given the focus.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        field->setFocus();
        QApplication::setActiveWindow(&window);
    }
    QWidget window;
};
} // namespace

// Covers the completer and its line and text fields. Each test begins with cleared settings, so
// the words it meets are factory words, words it stored beforehand or words it made the completer
// learn.
class TestWoxCompleter : public QObject
{
    Q_OBJECT
private slots:
    void init() { woxdefecttest::startGerman(); }
    void cleanup()
    {
        woxdefecttest::resetServices();
        // firstUseNotice registers a local widget as main window. That widget is gone by now, so
        // the pointer must not stay for the next test.
        setOvxMainWindow(nullptr);
    }

    void factoryLists_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("type") << 4 << "Typ"
                              << QStringList{"Mangel vor Abnahme (§ 4 Nr. 7 VOB/B)",
                                             "Gewährleistungsmangel (§ 13 Abs. 5 Nr. 1 VOB/B)", "Mangelfolgeschaden",
                                             "Mangel im Bestand"};
        QTest::newRow("room") << 7 << "Raumname"
                              << QStringList{"Büro", "Küche", "WC", "Flur", "Treppenhaus", "Zimmer"};
        QTest::newRow("room book") << 8 << "Raumbuch-Nr." << QStringList{"UG-001", "EG-001", "OG-001", "DG-001"};
        QTest::newRow("priority") << 12 << "Priorität" << QStringList{"Hoch", "Normal", "Niedrig"};
        // Column 5 has no factory words; this row checks that nothing is made up for it and that
        // no "Enabled" key is written.
        QTest::newRow("author: none") << 5 << "Autor" << QStringList();
    }
    void factoryLists()
    {
        QFETCH(int, column);
        QFETCH(QString, title);
        QFETCH(QStringList, values);
        WOXCompleterLineEdit line;
        // The names form the settings path; the two numbers come back below as TableID and
        // ColumnID.
        line.createCompleter(Defects, 2, title, column);
        QVERIFY(line.completer());
        QCOMPARE(line.completer()->entries(), values);
        // Factory words are written when the completer is created, not just offered, so the
        // settings must already hold them in the same order.
        QCOMPARE(stored(Defects, title), values);
        QSettings settings;
        QCOMPARE(settings.contains(group(Defects, title) + "/Enabled"), !values.isEmpty());
        if (!values.isEmpty()) {
            // TableID lies on the table's level, shared by its fields, while ColumnID lies with
            // the single field.
            QCOMPARE(settings.value(QStringLiteral("Completer_42/%1/TableID").arg(Defects)).toInt(), 2);
            QCOMPARE(settings.value(group(Defects, title) + "/ColumnID").toInt(), column);
        }
        // Nothing in kavdesk's layout.
        QVERIFY(!settings.childGroups().contains("completer_42"));
    }
    void factoryListOnlyForTheDefectTable()
    {
        // Title and column are those of the defects' room names, but the table is another one. No
        // words appear, and not even an empty array is written.
        WOXCompleter completer("Pläne", 3, "Raumname", 7);
        QVERIFY(completer.entries().isEmpty());
        QVERIFY(!QSettings().contains(group("Pläne", "Raumname") + "/Values/size"));
    }
    void emptiedListStaysEmpty()
    {
        // A stored list of size 0 means that the user removed the words. Factory words fill in for
        // a missing list, not for an empty one.
        store(Defects, "Raumname", {});
        WOXCompleter completer(Defects, 2, "Raumname", 7);
        QVERIFY(completer.entries().isEmpty());
        QVERIFY(stored(Defects, "Raumname").isEmpty());
    }
    void listsPerLanguage()
    {
        // Must be set before the completer is built. The three priorities then land under
        // Completer_31 and the lists of language 42 stay untouched.
        QSettings().setValue("Language", 31);
        WOXCompleter completer(Defects, 2, "Priorität", 12);
        QCOMPARE(stored(Defects, "Priorität", 31).size(), 3);
        QVERIFY(stored(Defects, "Priorität", 42).isEmpty());
    }
    void learning()
    {
        WOXCompleter completer(Defects, 2, "Autor", 5);
        // Blanks at both ends are cut off, and the entry is written at once.
        completer.appendEntry("  Flur Nord ");
        QCOMPARE(completer.entries(), QStringList{"Flur Nord"});
        QCOMPARE(stored(Defects, "Autor"), QStringList{"Flur Nord"});
        // An exact duplicate is ignored, and so is an entry that is empty after trimming.
        completer.appendEntry("Flur Nord");
        completer.appendEntry(" \t ");
        QCOMPARE(stored(Defects, "Autor"), QStringList{"Flur Nord"});
        // Duplicates are compared with case, so this counts as a new word; new words go to the
        // front.
        completer.appendEntry("flur Nord");
        QCOMPARE(stored(Defects, "Autor"), QStringList({"flur Nord", "Flur Nord"}));
        // No "Enabled" key exists for this list at first, as it has no factory words; learning the
        // first word switches it on.
        QCOMPARE(QSettings().value(group(Defects, "Autor") + "/Enabled").toBool(), true);
    }
    void displayForm()
    {
        WOXCompleter completer(Defects, 2, "Beschreibung", 2);
        // The popup shows a shortened form: 80 characters are cut to 60, and a line break becomes
        // " | ". fullValue leads from the shown form back to the stored text, so choosing a
        // shortened entry loses nothing.
        const QString longText(80, QLatin1Char('x'));
        completer.appendEntry("Riss in Wand\nzweite Zeile");
        completer.appendEntry(longText);
        QCOMPARE(completer.displayList(), QStringList({QString(60, QLatin1Char('x')), "Riss in Wand | zweite Zeile"}));
        QCOMPARE(completer.fullValue(QString(60, QLatin1Char('x'))), longText);
        QCOMPARE(completer.fullValue("Riss in Wand | zweite Zeile"), QStringLiteral("Riss in Wand\nzweite Zeile"));
    }
    void popupMatchesCaseInsensitively()
    {
        auto *line = new WOXCompleterLineEdit;
        FieldWindow w(line);
        line->createCompleter(Defects, 2, "Raumname", 7);
        // Lower and upper case are mixed on purpose: "fL" must still find "Flur".
        QTest::keyClicks(line, "fL");
        QVERIFY(line->completer()->popup()->isVisible());
        QCOMPARE(line->completer()->currentCompletion(), QStringLiteral("Flur"));
        QTest::keyClick(line->completer()->popup(), Qt::Key_Escape);
        line->clear();
        // No room name contains "Flur.", so the popup must be gone after the full stop although
        // "Flur" matched one key earlier.
        QTest::keyClicks(line, "Flur.");
        QVERIFY(!line->completer()->popup()->isVisible());
        line->clear();
        // Ctrl+E in an empty field opens the popup unfiltered, with all six factory room names.
        QTest::keyClick(line, Qt::Key_E, Qt::ControlModifier);
        QVERIFY(line->completer()->popup()->isVisible());
        QCOMPARE(line->completer()->completionCount(), 6);
    }
    void choosingACompletion()
    {
        WOXCompleterLineEdit line;
        line.createCompleter(Defects, 2, "Raumname", 7);
        // Emits the signal that Qt sends when an entry is chosen, so the line's reaction is tested
        // without a window or popup.
        emit line.completer()->activated(QStringLiteral("Küche"));
        QCOMPARE(line.text(), QStringLiteral("Küche"));
    }
    void switchedOffListHasNoCompleter()
    {
        // Written before createCompleter, which has to find the list switched off and then sets no
        // completer at all.
        QSettings().setValue(group(Defects, "Raumname") + "/Enabled", false);
        WOXCompleterLineEdit line;
        line.createCompleter(Defects, 2, "Raumname", 7);
        QVERIFY(!line.completer());
        // A switched-off list gets no factory words either.
        QVERIFY(stored(Defects, "Raumname").isEmpty());
    }
    void deleteFromPopup()
    {
        auto *line = new WOXCompleterLineEdit;
        FieldWindow w(line);
        line->createCompleter(Defects, 2, "Raumname", 7);
        // "Zimmer" is the one room name with a z, so Delete in the popup can only mean that entry.
        QTest::keyClicks(line, "z");
        QAbstractItemView *popup = line->completer()->popup();
        QVERIFY(popup->isVisible());
        QTest::keyClick(popup, Qt::Key_Delete);
        QVERIFY(!line->completer()->entries().contains("Zimmer"));
        // Written when the completer goes.
        QVERIFY(stored(Defects, "Raumname").contains("Zimmer"));
        // Learned words are written at once, but a removal waits in memory. Destroying the
        // completer writes it, which is why "Zimmer" is still stored just before this line and
        // gone after it.
        delete line->completer();
        QCOMPARE(stored(Defects, "Raumname"), QStringList({"Büro", "Küche", "WC", "Flur", "Treppenhaus"}));
    }
    void textEditLearnsOnFocusOut()
    {
        WOXCompleterTextEdit field;
        field.setCompleter(new WOXCompleter(Defects, 2, "Beschreibung", 2, &field));
        field.setPlainText("  Riss im Putz\n");
        // The focus event is sent by hand, so the field needs no window. Losing the focus is the
        // moment the text is learned, trimmed like other entries.
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(&field, &out);
        QCOMPARE(stored(Defects, "Beschreibung"), QStringList{"Riss im Putz"});
    }
    void firstUseNotice_data()
    {
        // button is the index of the box's own buttons: 0 opens the word-list editor, 1 closes the
        // notice. boxes and editorRuns are the expected numbers of notices and editor calls.
        QTest::addColumn<bool>("switchedOff");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<int>("boxes");
        QTest::addColumn<int>("editorRuns");
        QTest::newRow("close") << false << 1 << false << 1 << 0;
        QTest::newRow("close, ticked") << false << 1 << true << 1 << 0;
        QTest::newRow("edit word lists") << false << 0 << false << 1 << 1;
        QTest::newRow("switched off") << true << 0 << false << 0 << 0;
    }
    void firstUseNotice()
    {
        QFETCH(bool, switchedOff);
        QFETCH(int, button);
        QFETCH(bool, ticked);
        QFETCH(int, boxes);
        QFETCH(int, editorRuns);
        if (switchedOff)
            QSettings().setValue("Messages/DontShowCompleterMsg", true);
        QWidget mainWindow;
        setOvxMainWindow(&mainWindow);
        auto *line = new WOXCompleterLineEdit(&mainWindow);
        line->createCompleter(Defects, 2, "Autor", 5);
        // A second completer on another list. "Estrich" goes to the front, so removeEntry(0) takes
        // out that word and leaves the four factory types, with the removal not yet written.
        auto *learned = new WOXCompleter(Defects, 2, "Typ", 4, &mainWindow);
        learned->appendEntry("Estrich"); // written at once
        learned->removeEntry(0);         // pending until written
        int runs = 0;
        QStringList typesSeen;
        // Takes the place of running the dialog: it notes which words the editor would find in the
        // settings, changes one switch as the editor would, and returns Accepted as OK does.
        ovx::setDialogRunner([&](QDialog *d) {
            auto *editor = qobject_cast<WOXCompleterDialog *>(d);
            runs += editor ? 1 : 0;
            if (editor) {
                typesSeen = stored(Defects, "Typ");
                // The editor switches the author list off.
                QSettings().setValue(group(Defects, "Autor") + "/Enabled", false);
                return int(QDialog::Accepted);
            }
            // A dialog other than the word-list editor is turned away and not counted.
            return int(QDialog::Rejected);
        });
        ovxtest::RecordedBoxes recorded;
        recorded.answerCustom(button, ticked);
        line->autotextButton()->click();
        QCOMPARE(recorded.asked.size(), boxes);
        QCOMPARE(runs, editorRuns);
        // A tick counts with the closing button too; in the switched-off row the flag was set
        // beforehand and must stay.
        QCOMPARE(QSettings().value("Messages/DontShowCompleterMsg", false).toBool(), switchedOff || ticked);
        if (boxes) {
            const ovx::Message &r = recorded.asked.first();
            QCOMPARE(r.title, QStringLiteral("Autotexte"));
            QCOMPARE(r.window, &mainWindow);
            QCOMPARE(r.customButtons, QStringList({"Autotexte bearbeiten", "Schließen"}));
            QCOMPARE(r.checkBoxText, QStringLiteral("Diese Meldung nicht mehr anzeigen"));
        }
        if (editorRuns) {
            // The pending deletion was written before the editor read the lists; after OK every
            // completer reread its list.
            QCOMPARE(typesSeen.size(), 4);
            QVERIFY(!typesSeen.contains("Estrich"));
            QVERIFY(!line->completer()->isEnabled());
        }
    }
};

// Tests the word-list editor without showing it: widgets are found by object name and buttons
// clicked in code. Lists are stored before the dialog is built, because it takes its rows from the
// settings.
class TestWoxCompleterDialog : public QObject
{
    Q_OBJECT
    static QAbstractItemModel *fields(WOXCompleterDialog &dialog)
    {
        return dialog.findChild<QTableView *>("tvFields")->model();
    }
    // Column 0 holds the name of each list and column 1 its check box; the texts come in the order
    // of the model.
    static QStringList rows(WOXCompleterDialog &dialog)
    {
        QStringList texts;
        for (int row = 0; row < fields(dialog)->rowCount(); ++row)
            texts << fields(dialog)->index(row, 0).data().toString();
        return texts;
    }
    // Making a row current is what brings its words into lvValues, so word tests call this first.
    // A failed check returns from this helper only, not from the test.
    static void select(WOXCompleterDialog &dialog, const QString &text)
    {
        auto *view = dialog.findChild<QTableView *>("tvFields");
        const int row = rows(dialog).indexOf(text);
        QVERIFY(row >= 0);
        view->setCurrentIndex(view->model()->index(row, 0));
    }
    // findChild returns null for a name that does not exist, and the callers use the result
    // unchecked.
    static QPushButton *button(WOXCompleterDialog &dialog, const char *name)
    {
        return dialog.findChild<QPushButton *>(name);
    }
    static QStringListModel *words(WOXCompleterDialog &dialog)
    {
        return qobject_cast<QStringListModel *>(dialog.findChild<QListView *>("lvValues")->model());
    }

private slots:
    void init() { woxdefecttest::startGerman(); }
    void cleanup()
    {
        woxdefecttest::resetServices();
        // The switch for help tips is shared by the whole process, and helpTips turns it off; it
        // is restored for the tests that follow.
        setHelpToolTipsActive(true);
    }

    void emptySettingsGiveAnEmptyTable()
    {
        WOXCompleterDialog dialog;
        QCOMPARE(fields(dialog)->rowCount(), 0);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Autovervollständigen bearbeiten"));
        // With no list chosen there is nothing a new word could be added to.
        QVERIFY(!button(dialog, "pbAddItem")->isEnabled());
    }
    void resetWritesTheFourFactoryLists_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("rows");
        QTest::newRow("OK") << int(ovx::BoxButton::Ok) << 4;
        QTest::newRow("Cancel") << int(ovx::BoxButton::Cancel) << 1;
    }
    void resetWritesTheFourFactoryLists()
    {
        QFETCH(int, answer);
        QFETCH(int, rows);
        // A list that is not a factory list tells the two answers apart: Cancel keeps it as the
        // single row, while OK removes it and leaves the four factory lists.
        store("Pläne", "Index", {"A"});
        WOXCompleterDialog dialog;
        ovxtest::RecordedBoxes recorded;
        recorded.answer(ovx::BoxButton(answer));
        button(dialog, "pbResetDefaults")->click();
        QCOMPARE(recorded.titles(), QStringList("Alle Completer zurücksetzen"));
        QCOMPARE(recorded.asked.first().window, nullptr);
        QCOMPARE(fields(dialog)->rowCount(), rows);
        if (rows == 4) {
            QCOMPARE(rowsOf(dialog), QSet<QString>({"Mängel - Raumname", "Mängel - Raumbuch-Nr.", "Mängel - Typ",
                                                    "Mängel - Priorität"}));
            for (int row = 0; row < 4; ++row)
                QCOMPARE(fields(dialog)->index(row, 1).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
            QCOMPARE(QSettings().value("init").toInt(), 1);
            QCOMPARE(stored(Defects, "Priorität"), QStringList({"Hoch", "Normal", "Niedrig"}));
            QVERIFY(stored("Pläne", "Index").isEmpty());
            // Written at once: Cancel keeps it.
            dialog.reject();
            QCOMPARE(stored(Defects, "Raumname").size(), 6);
        }
    }
    void tableNamesOrderTheLists()
    {
        store("Pläne", "Index", {"A"});
        store(Defects, "Typ", {"x"});
        // The field name "Simple" is left out of the row's text, which is then just the table's
        // name, "Fotos". The lists are stored in another order than expected, so the rows must
        // have been sorted by name.
        store("Fotos", "Simple", {"y"});
        WOXCompleterDialog dialog;
        QCOMPARE(rows(dialog), QStringList({"Fotos", "Mängel - Typ", "Pläne - Index"}));
        QCOMPARE(fields(dialog)->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Feld"));
        QCOMPARE(fields(dialog)->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Aktiv"));
    }
    void allAndNoneWriteOnlyWhatChanged()
    {
        store(Defects, "Typ", {"x"});
        store(Defects, "Priorität", {"y"});
        // One list is switched off, the other has no "Enabled" key and counts as on. Switching all
        // on changes the first alone, so OK must write a key for "Typ" and none for "Priorität".
        QSettings().setValue(group(Defects, "Typ") + "/Enabled", false);
        WOXCompleterDialog dialog;
        button(dialog, "pbAllCompletersOn")->click();
        for (int row = 0; row < 2; ++row)
            QCOMPARE(fields(dialog)->index(row, 1).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        button(dialog, "pbOk")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(QSettings().value(group(Defects, "Typ") + "/Enabled").toBool(), true);
        QVERIFY(!QSettings().contains(group(Defects, "Priorität") + "/Enabled"));
        QVERIFY(!QSettings().contains(group(Defects, "Typ") + "/updateTime"));

        // A second dialog starts from what the first one wrote. Now both lists change, and both
        // get their key.
        WOXCompleterDialog again;
        button(again, "pbAllCompletersOff")->click();
        button(again, "pbOk")->click();
        QCOMPARE(QSettings().value(group(Defects, "Typ") + "/Enabled").toBool(), false);
        QCOMPARE(QSettings().value(group(Defects, "Priorität") + "/Enabled").toBool(), false);
    }
    void editingWords()
    {
        // The list goes from Büro, Küche, WC to Büro, new, Küche, WC, new after the two additions.
        // Deleting row 2 takes out Küche, and row 0 is then edited, which leaves the four entries
        // checked after OK.
        store(Defects, "Raumname", {"Büro", "Küche", "WC"});
        WOXCompleterDialog dialog;
        select(dialog, "Mängel - Raumname");
        auto *view = dialog.findChild<QListView *>("lvValues");
        QVERIFY(button(dialog, "pbAddItem")->isEnabled());
        // Choosing a list is not enough for this button; it is enabled once a word is current, as
        // checked further down.
        QVERIFY(!button(dialog, "pbDeleteAllItems")->isEnabled());
        button(dialog, "pbAddItem")->click(); // no current entry: at the end
        QCOMPARE(words(dialog)->stringList(), QStringList({"Büro", "Küche", "WC", "<Neuer Eintrag>"}));
        view->setCurrentIndex(words(dialog)->index(0));
        button(dialog, "pbAddItem")->click(); // right after the current one
        QCOMPARE(words(dialog)->stringList().at(1), QStringLiteral("<Neuer Eintrag>"));
        view->setCurrentIndex(words(dialog)->index(2));
        QVERIFY(button(dialog, "pbDeleteAllItems")->isEnabled());
        button(dialog, "pbDeleteItem")->click(); // "Küche"
        // A word may contain a line break. It is stored as it is and shown as " | " by the
        // completer built at the end of the test.
        words(dialog)->setData(words(dialog)->index(0), "Büro\nOst");
        button(dialog, "pbOk")->click();
        QCOMPARE(stored(Defects, "Raumname"), QStringList({"Büro\nOst", "<Neuer Eintrag>", "WC", "<Neuer Eintrag>"}));
        WOXCompleter completer(Defects, 2, "Raumname", 7);
        QCOMPARE(completer.displayList().first(), QStringLiteral("Büro | Ost"));
    }
    void cancelAsksBeforeDiscarding_data()
    {
        QTest::addColumn<bool>("change");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("boxes");
        QTest::addColumn<bool>("closed");
        QTest::newRow("no change") << false << int(ovx::BoxButton::Ok) << 0 << true;
        QTest::newRow("discard") << true << int(ovx::BoxButton::Ok) << 1 << true;
        QTest::newRow("keep open") << true << int(ovx::BoxButton::Abort) << 1 << false;
    }
    void cancelAsksBeforeDiscarding()
    {
        QFETCH(bool, change);
        QFETCH(int, answer);
        QFETCH(int, boxes);
        QFETCH(bool, closed);
        store(Defects, "Typ", {"x"});
        WOXCompleterDialog dialog;
        // The dialog is not shown, so its visibility says nothing about closing; the rejected
        // signal does.
        QSignalSpy rejected(&dialog, &QDialog::rejected);
        if (change)
            button(dialog, "pbAllCompletersOff")->click();
        ovxtest::RecordedBoxes recorded;
        // Ok confirms discarding and closes the dialog, while Abort keeps it open. In neither case
        // may the switched-off state reach the settings.
        recorded.answer(ovx::BoxButton(answer));
        button(dialog, "pbCancel")->click();
        QCOMPARE(recorded.asked.size(), boxes);
        if (boxes)
            QCOMPARE(recorded.texts(), QStringList("Sollen die Änderungen verworfen werden?"));
        QCOMPARE(rejected.size(), closed ? 1 : 0);
        QVERIFY(!QSettings().contains(group(Defects, "Typ") + "/Enabled"));
    }
    void geometryIsKept()
    {
        {
            // The inner block destroys the first dialog, so its geometry must have been written by
            // the time the keys are checked. Without stored geometry the size is 758 by 397; the
            // second dialog must come up with 900 by 500.
            WOXCompleterDialog dialog;
            QCOMPARE(dialog.size(), QSize(758, 397));
            dialog.resize(900, 500);
        }
        QVERIFY(QSettings().contains("CompleterDialog/Geometry"));
        QVERIFY(QSettings().contains("CompleterDialog/HeaderFieldsV"));
        WOXCompleterDialog dialog;
        QCOMPARE(dialog.size(), QSize(900, 500));
    }
    void helpTips_data()
    {
        QTest::addColumn<bool>("on");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }
    void helpTips()
    {
        QFETCH(bool, on);
        // The switch is set before the dialog is built. The expected texts are fetched by number
        // from WOXTooltips, so the wording is not repeated here.
        setHelpToolTipsActive(on);
        WOXCompleterDialog dialog;
        QCOMPARE(button(dialog, "pbAllCompletersOn")->toolTip(), on ? WOXTooltips::instance()->text(208) : QString());
        QCOMPARE(button(dialog, "pbCancel")->toolTip(), on ? WOXTooltips::instance()->text(217) : QString());
    }
    void mainWindowCommand()
    {
        woxdefecttest::Window w;
        QAction *action = w.window.commands().actionSettingsCompleter;
        QVERIFY(action->isEnabled());
        int runs = 0;
        ovx::setDialogRunner([&](QDialog *d) {
            // Counts the editor only if the main window is its parent; another dialog or parent
            // leaves runs at 0.
            runs += qobject_cast<WOXCompleterDialog *>(d) && d->parent() == &w.window ? 1 : 0;
            return int(QDialog::Rejected);
        });
        action->trigger();
        QCOMPARE(runs, 1);
    }

private:
    // A set, because the reset test cares which lists exist and not about their order;
    // tableNamesOrderTheLists checks the order.
    static QSet<QString> rowsOf(WOXCompleterDialog &dialog)
    {
        // The list is kept in a variable because begin and end must belong to the same object; two
        // calls of rows would give two different lists.
        const QStringList list = rows(dialog);
        return QSet<QString>(list.begin(), list.end());
    }
};

OVX_TEST_CLASS(TestWoxCompleter)
OVX_TEST_CLASS(TestWoxCompleterDialog)
#include "tst_completer.moc"
