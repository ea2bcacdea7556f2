/*
 * Drives text fields that offer stored words while the user types, and then the dialog in which
 * those word lists are edited, by sending real key, focus and click events. Word lists and their
 * switches live in QSettings, so a case usually stores its values first, builds the field or
 * dialog next, and reads the settings back at the end. Modal dialogs and message boxes do not wait
 * for a user: a runner or a recorded answer is installed before the click that opens them. The
 * fixtures undo that shared state before and after each case.
 */
#include "completereditor.h"
#include "completereditormodels.h"
#include "completerlists.h"
#include "completertestsupport.h"
#include "dialogrunner.h"
#include "kavcompleter.h"
#include "kavcompleterlineedit.h"
#include "kavcompleterprofile.h"
#include "kavcompletertextedit.h"
#include "ovxwindowstate.h"
#include "ovxtest.h"
#include "recordedboxes.h"

#include <QAbstractItemView>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using namespace spellingtest;

namespace {
// The settings are cleared first, since clearing after the language is set would remove it again.
// The flag for changed texts outlives a single case, so it is lowered here; otherwise an earlier
// save could satisfy the check in okWritesChangedLists().
void startLanguage()
{
    ovxtest::clearSettings();
    QSettings().setValue("language", 42);
    setCompleterTextsChanged(false);
}

// A shown, active window holding one field with the focus.
struct FieldWindow {
    QWidget window;
    // Adding the field to the layout makes the window its parent, and the window deletes it.
    // Callers therefore pass a field made with new; one on the stack would be destroyed twice.
    explicit FieldWindow(QWidget *field)
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        window.show();
        window.activateWindow();
        // The focus comes last, once the window is shown and activated, because a widget in an
        // inactive window does not really hold the keyboard focus.
        field->setFocus();
    }
};

void useWindList(KAVCompleterLineEdit &field)
{
    // The list has to be named before createCompleter() builds from it. The column is passed as an
    // empty string, yet the values belong to the settings group "simple", which is where these
    // cases store and read them.
    field.setCompleterInfo(0, "Witterung Wind", 14, QString(), 3);
    field.createCompleter();
}
} // namespace

class TestCompleterFields : public QObject
{
    Q_OBJECT
private slots:
    void init() { startLanguage(); }
    void cleanup()
    {
        // The runner and the main window pointer are shared by the whole program. Runners capture
        // locals of a case by reference and the main window is a local too, so both must be
        // dropped before the next case starts.
        ovx::setDialogRunner({});
        setOvxMainWindow(nullptr);
    }

    void lineEditWithSwitchedOffList()
    {
        // The switch is stored before the field is set up, because createCompleter() decides then.
        // A line edit whose list is off gets no completer object at all, whereas a text edit keeps
        // its completer and disables it, as textEditPopup() shows.
        QSettings().setValue(listGroup("Witterung Wind", "simple") + "/enabled", false);
        auto *field = new KAVCompleterLineEdit;
        FieldWindow w(field);
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        useWindList(*field);
        QVERIFY(!field->completer());
        QTest::keyClicks(field, "wi");
        QCOMPARE(field->text(), QStringLiteral("wi"));
        // isHidden() reports the button's own hidden state and not that of its parents, so the
        // check means something only because the window is really shown.
        QVERIFY(field->autotextButton()->isHidden());
    }
    void lineEditWithoutListStaysPlain()
    {
        KAVCompleterLineEdit field;
        field.createCompleter();   // no list named
        QVERIFY(!field.completer());
        // The comma matters: in a field with a list it ends a word and closes the popup. Without a
        // completer the same key has to pass through as plain text.
        QTest::keyClicks(&field, "Nebel,");
        QCOMPARE(field.text(), QStringLiteral("Nebel,"));
    }
    void buttonFollowsFocus()
    {
        auto *field = new KAVCompleterLineEdit;
        auto *other = new QLineEdit;
        // The window starts with the focus in the other line edit, so the list is attached while
        // the field is unfocused and the button's appearance can be traced to the focus change
        // alone.
        FieldWindow w(other);
        w.window.layout()->addWidget(field);
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        useWindList(*field);
        QVERIFY(field->completer());
        field->setFocus();
        QVERIFY(field->autotextButton()->isVisible());
        other->setFocus();
        QVERIFY(field->autotextButton()->isHidden());
        field->resize(200, 24);
        // The button hugs the right edge with a margin of one pixel. For a field of 200 by 24 that
        // gives x = 200 - 14 - 1 = 185, y = 1 and a height of 24 - 2 = 22.
        QCOMPARE(field->autotextButton()->geometry(), QRect(185, 1, 14, 22));
    }
    void endOfWordClosesPopup_data()
    {
        QTest::addColumn<char>("key");
        QTest::newRow("comma") << ',';
        QTest::newRow("full stop") << '.';
        QTest::newRow("minus") << '-';
    }
    // The popup is opened by one letter and then has to close on a character that ends a word,
    // while that character still arrives in the text, so "w" and a comma leave "w,".
    void endOfWordClosesPopup()
    {
        QFETCH(char, key);
        auto *field = new KAVCompleterLineEdit;
        FieldWindow w(field);
        useWindList(*field);
        QTest::keyClick(field, 'w');
        QVERIFY(field->completer()->popup()->isVisible());
        // Two of the list's four words are offered for "w"; buttonShowsWholeList() sees all four
        // when nothing is typed. Changing the default words of this list changes both numbers.
        QCOMPARE(field->completer()->completionCount(), 2);
        QTest::keyClick(field, key);
        QVERIFY(!field->completer()->popup()->isVisible());
        QCOMPARE(field->text(), QStringLiteral("w") + QLatin1Char(key));
    }
    // Escape passes through two receivers: the field has to refuse it while its popup is open, and
    // the popup then closes on it. The typed letter must survive in both kinds of field.
    void escapeInPopupClosesIt()
    {
        auto *line = new KAVCompleterLineEdit;
        auto *text = new KAVCompleterTextEdit;
        FieldWindow w(line);
        w.window.layout()->addWidget(text);
        useWindList(*line);
        text->setCompleter(new KAVCompleter(0, "Witterung Wind", 14, QString(), 3, text));
        QTest::keyClick(line, 'w');
        QAbstractItemView *popup = line->completer()->popup();
        QVERIFY(popup->isVisible());
        // The event is built by hand because its accepted flag is read after delivery. A new event
        // starts out accepted, so a false value afterwards proves that the line edit turned it
        // down.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(line, &escape);
        QVERIFY(!escape.isAccepted());   // left to the popup
        QTest::keyClick(popup, Qt::Key_Escape);
        QVERIFY(!popup->isVisible());
        QCOMPARE(line->text(), QStringLiteral("w"));

        // The text edit goes through the same steps from the start. Its popup belongs to a
        // different completer, so the pointer is fetched again.
        text->setFocus();
        QTest::keyClick(text, 'w');
        popup = text->completer()->popup();
        QVERIFY(popup->isVisible());
        QTest::keyClick(popup, Qt::Key_Escape);
        QVERIFY(!popup->isVisible());
        QCOMPARE(text->toPlainText(), QStringLiteral("w"));
    }
    void wholeWordTypedClosesPopup()
    {
        // One word is the beginning of the other. That separates a popup that closes because
        // nothing is left to complete from one that closes as soon as any entry has been typed
        // out.
        storeValues("Witterung Wind", "simple", {"Sturm", "Sturmwind"});
        auto *field = new KAVCompleterLineEdit;
        FieldWindow w(field);
        useWindList(*field);
        QTest::keyClicks(field, "Stur");
        QVERIFY(field->completer()->popup()->isVisible());
        // At "Sturmw" the entry "Sturm" is out, but "Sturmwind" can still be completed, so the
        // popup is open. With "ind" the text equals that entry and there is nothing left to offer.
        QTest::keyClicks(field, "mw");
        QVERIFY(field->completer()->popup()->isVisible());
        QTest::keyClicks(field, "ind");
        QVERIFY(!field->completer()->popup()->isVisible());
    }
    void lineEditLearnsWhenEditingFinishes()
    {
        auto *field = new KAVCompleterLineEdit;
        FieldWindow w(field);
        useWindList(*field);
        // The spaces around the word are part of the case: the list receives "Orkan" without them.
        QTest::keyClicks(field, "  Orkan ");
        QTest::keyClick(field, Qt::Key_Return);
        // Return finishes the editing, and the word is already in the settings right after it, at
        // the front of the list. No focus change or destruction of the field is needed for that.
        QCOMPARE(storedValues("Witterung Wind", "simple").first(), QStringLiteral("Orkan"));
    }
    void choosingACompletion()
    {
        storeValues("Witterung Wind", "simple", {"windig", QString(70, 'b')});
        KAVCompleterLineEdit field;
        useWindList(field);
        // The signal carries just the first 60 characters of the 70-character entry, as a
        // shortened line in the popup would. The field must find the full entry from it and insert
        // all 70 characters.
        emit field.completer()->activated(QString(60, 'b'));
        QCOMPARE(field.text(), QString(70, 'b'));
    }
    void buttonShowsWholeList()
    {
        auto *field = new KAVCompleterLineEdit;
        FieldWindow w(field);
        useWindList(*field);
        // Nothing has been typed, so the click opens the popup without a filter and all four words
        // are counted.
        field->autotextButton()->click();
        QVERIFY(field->completer()->popup()->isVisible());
        QCOMPARE(field->completer()->completionCount(), 4);
    }
    // The number in "button" indexes the custom buttons of the box: 0 is "Autotexte bearbeiten"
    // and 1 is "Schließen". The last three columns are what must follow: boxes shown, hint stored
    // as switched off, and editor openings.
    void emptyListHint_data()
    {
        QTest::addColumn<bool>("hintOff");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<int>("boxes");
        QTest::addColumn<bool>("storedOff");
        QTest::addColumn<int>("editorRuns");
        QTest::newRow("close") << false << 1 << false << 1 << false << 0;
        QTest::newRow("close, ticked") << false << 1 << true << 1 << true << 0;
        QTest::newRow("edit word lists") << false << 0 << false << 1 << false << 1;
        // With the hint switched off the prepared answer 0 is never used. The click shows no box
        // and, unlike the row before, does not open the editor either.
        QTest::newRow("hint switched off") << true << 0 << false << 0 << true << 0;
    }
    // A click on the button of a field with an empty list brings up a hint instead of a popup. The
    // same steps run for each row, first on a line edit and then on a text edit.
    void emptyListHint()
    {
        QFETCH(bool, hintOff);
        QFETCH(int, button);
        QFETCH(bool, ticked);
        QFETCH(int, boxes);
        QFETCH(bool, storedOff);
        QFETCH(int, editorRuns);
        if (hintOff)
            QSettings().setValue("Messages/dontShowCompleterMsg", true);
        QWidget mainWindow;
        setOvxMainWindow(&mainWindow);
        int runs = 0;
        // This stands in for running a dialog modally. It counts editors only, and returns
        // Rejected at once so that none of them waits for input.
        ovx::setDialogRunner([&](QDialog *d) {
            runs += qobject_cast<CompleterEditor *>(d) ? 1 : 0;
            return int(QDialog::Rejected);
        });
        ovxtest::RecordedBoxes recorded;
        // The answer must be queued before the click, because the box is answered inside that call
        // and there is no later moment to press its buttons.
        recorded.answerCustom(button, ticked);

        auto *line = new KAVCompleterLineEdit(&mainWindow);
        line->setCompleterInfo(4, "Notizen", 14, QString(), 9);
        line->createCompleter();
        QCOMPARE(line->completer()->entryCount(), 0);
        line->autotextButton()->click();
        QCOMPARE(recorded.asked.size(), boxes);
        // Ticking the box alone decides this value. In the row "close, ticked" it turns true,
        // while plain closing and opening the editor leave it false.
        QCOMPARE(QSettings().value("Messages/dontShowCompleterMsg", false).toBool(), storedOff);
        QCOMPARE(runs, editorRuns);
        if (boxes) {
            const ovx::Message &r = recorded.asked.first();
            QCOMPARE(r.title, QStringLiteral("Autotexte"));
            QCOMPARE(r.icon, ovx::BoxIcon::Information);
            QCOMPARE(r.window, &mainWindow);
            QCOMPARE(r.customButtons, QStringList({"Autotexte bearbeiten", "Schließen"}));
            QCOMPARE(r.checkBoxText, QStringLiteral("Diese Meldung nicht mehr anzeigen"));
            QVERIFY(r.text.startsWith("Diese Funktion erlaubt das automatische Einfügen der Texte, die bisher in "
                                      "dieses Feld eingetragen wurden.\nFür dieses Feld stehen noch keine"));
            QVERIFY(r.text.endsWith("oder manuell neue Texte hinzufügen.\n"));
        }
        // The text field shows the same hint.
        QSettings().setValue("Messages/dontShowCompleterMsg", false);
        // Some rows have left the hint switched off, so it has just been switched on again. That
        // makes the text edit add exactly one box in each row: 0 + 1 when the hint began switched
        // off, otherwise 1 + 1.
        auto *text = new KAVCompleterTextEdit(&mainWindow);
        text->setCompleter(new KAVCompleter(4, "Notizen", 14, QString(), 9, text));
        recorded.answerCustom(1);
        text->autotextButton()->click();
        QCOMPARE(recorded.asked.size(), boxes + 1);
    }
    void textEditWithoutListStaysPlain()
    {
        KAVCompleterTextEdit field;
        QTest::keyClicks(&field, "Nebel, dann Regen.");
        QCOMPARE(field.toPlainText(), QStringLiteral("Nebel, dann Regen."));
        // The button can be clicked although no completer was set. Nothing is checked afterwards;
        // the call merely has to return.
        field.autotextButton()->click();
    }
    // Letters open the popup and set the prefix, a full stop closes it. The second half disables
    // the same completer and repeats the typing.
    void textEditPopup()
    {
        auto *field = new KAVCompleterTextEdit;
        FieldWindow w(field);
        auto *c = new KAVCompleter(0, "Witterung Wind", 14, QString(), 3, field);
        field->setCompleter(c);
        QTest::keyClicks(field, "wi");
        QVERIFY(c->popup()->isVisible());
        QCOMPARE(c->completionPrefix(), QStringLiteral("wi"));
        QTest::keyClick(field, '.');
        QVERIFY(!c->popup()->isVisible());
        // Switched off: plain typing.
        field->updateCompleterModel(false);
        // Disabling leaves the completer attached to the field, so c can still be asked. The field
        // is emptied before typing again, so that the popup's absence is due to the switch and not
        // to the earlier "wi.".
        QVERIFY(!c->isEnabled());
        field->clear();
        QTest::keyClicks(field, "wi");
        QVERIFY(!c->popup()->isVisible());
    }
    void textEditButtonTakesWordUnderCursor()
    {
        auto *field = new KAVCompleterTextEdit;
        FieldWindow w(field);
        auto *c = new KAVCompleter(0, "Witterung Wind", 14, QString(), 3, field);
        field->setCompleter(c);
        // The prefix is taken from the word to the left of the cursor and not from the whole text:
        // with the cursor at the end, "Heute wi" yields "wi".
        field->setPlainText("Heute wi");
        field->moveCursor(QTextCursor::End);
        field->autotextButton()->click();
        QCOMPARE(c->completionPrefix(), QStringLiteral("wi"));
        QVERIFY(c->popup()->isVisible());
        c->popup()->hide();
        QTextCursor atStart = field->textCursor();
        // Position 6 lies after "Heute " and directly before "wi". No part of a word is to the
        // left of it, so the prefix is empty even though a word follows.
        atStart.setPosition(6);
        field->setTextCursor(atStart);
        field->autotextButton()->click();
        QCOMPARE(c->completionPrefix(), QString());
    }
    void textEditCompletionKeepsFollowingText()
    {
        // The entry spans two lines on purpose. The choice has to bring its line break into the
        // field and still leave the neighbouring text alone.
        storeValues("Notizen", "simple", {"Riss in Wand\nzweite Zeile"});
        KAVCompleterTextEdit field;
        auto *c = new KAVCompleter(4, "Notizen", 14, QString(), 9, &field);
        field.setCompleter(c);
        field.setPlainText("Erste Zeile\nRi xyz");
        QTextCursor cursor = field.textCursor();
        // The cursor is placed behind "Ri", which is 11 + 1 + 2 = 14 characters in. Only those two
        // letters give way to the entry, and " xyz" stays behind it.
        cursor.setPosition(QStringLiteral("Erste Zeile\nRi").size());
        field.setTextCursor(cursor);
        emit c->activated(c->displayList().first());
        QCOMPARE(field.toPlainText(), QStringLiteral("Erste Zeile\nRiss in Wand\nzweite Zeile xyz"));
    }
    void textEditLearnsOnFocusOut()
    {
        KAVCompleterTextEdit field;
        auto *c = new KAVCompleter(4, "Notizen", 14, QString(), 9, &field);
        field.setCompleter(c);
        field.setPlainText("  Baustelle geräumt\n");
        // Sending the focus event directly avoids the need for a shown window. The text is stored
        // without its leading spaces and its final line break, both in the completer and in the
        // settings.
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(&field, &out);
        QCOMPARE(c->entries(), QStringList("Baustelle geräumt"));
        QCOMPARE(storedValues("Notizen", "simple"), QStringList("Baustelle geräumt"));
        // Replacing the list disconnects the old one; it is not deleted.
        field.setCompleter(nullptr);
        // The old list is still alive as a child of the field, so it can be inspected. If it were
        // still connected, the second focus loss would add "anders" to it.
        field.setPlainText("anders");
        QApplication::sendEvent(&field, &out);
        QCOMPARE(c->entries(), QStringList("Baustelle geräumt"));
    }
};

// Works on the word list editor through its named child widgets, as a user would. The dialog reads
// the settings when it is built, so each case prepares them before creating it, and results are
// checked in the settings after OK, Cancel or reset.
class TestCompleterEditor : public QObject
{
    Q_OBJECT
    static QModelIndex rowOf(CompleterEditor &editor, const QString &table, const QString &column)
    {
        // The table shows the lists through a sorting proxy, so a row number of the list model is
        // not a row of the view. The list is searched in the source model and then mapped; an
        // unknown pair gives an invalid index.
        auto *view = editor.findChild<QTableView *>("tvFields");
        auto *proxy = static_cast<QSortFilterProxyModel *>(view->model());
        const QList<CompleterInfo *> infos = editor.listModel()->infos();
        for (int i = 0; i < infos.size(); ++i) {
            if (infos.at(i)->tableGroup == table && infos.at(i)->columnGroup == column)
                return proxy->mapFromSource(editor.listModel()->index(i, 0));
        }
        return QModelIndex();
    }
    // Setting the current index acts like a click on the row and fills the word view on the way.
    // It has to come before any use of the word buttons.
    static void selectList(CompleterEditor &editor, const QString &table, const QString &column)
    {
        editor.findChild<QTableView *>("tvFields")->setCurrentIndex(rowOf(editor, table, column));
    }
    static QToolButton *button(CompleterEditor &editor, const char *name)
    {
        return editor.findChild<QToolButton *>(name);
    }

private slots:
    void init()
    {
        // Clearing the settings comes first, since anything the default lists put there would
        // otherwise be lost.
        startLanguage();
        initDefaultCompleterLists(true);
        setReportTabTitles({"Bautenstand", "Anwesende", "Aktionen", "Ausführung", "Prüfungen", "Baustoffe",
                            "Planlieferung", "Geräte und Maschinen"});
    }
    void cleanup()
    {
        ovx::setDialogRunner({});
        setOvxMainWindow(nullptr);
        // One case registers a local object with the shared profile. Without this reset the
        // profile would keep a pointer to it after that case has returned.
        kavCompleterProfile().setFields(nullptr);
    }
    void listTable()
    {
        storeValues("Fremd", "Spalte", {"x"});
        // The index 9 lies beyond the eight report titles, which cover 0 to 7. The row therefore
        // sorts to the end and its text starts with an empty title: " - Fremd - Spalte".
        QSettings().setValue(listGroup("Fremd", "Spalte") + "/regIdx", 9);
        QSettings().setValue(listGroup("Mängel", "Raumname") + "/enabled", false);
        CompleterEditor editor;
        QAbstractItemModel *shown = editor.findChild<QTableView *>("tvFields")->model();
        // Eleven default lists and the foreign one stored above make 12.
        QCOMPARE(shown->rowCount(), 12);
        QCOMPARE(shown->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Feld"));
        QCOMPARE(shown->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Aktiv"));
        QStringList texts;
        int previous = -1;
        for (int row = 0; row < shown->rowCount(); ++row) {
            const int regIdx = shown->index(row, 1).data(CompleterModel::RegIdxRole).toInt();
            // Equal values are allowed because several lists share one report tab; the order only
            // must not go backwards.
            QVERIFY(regIdx >= previous);
            previous = regIdx;
            texts << shown->index(row, 0).data().toString();
        }
        QVERIFY(texts.contains("Bautenstand - Witterung Wind"));
        QVERIFY(texts.contains("Aktionen - Mängel - Raumname"));
        QVERIFY(texts.contains("Baustoffe - Baustoffe - Einheit"));
        QCOMPARE(texts.last(), QStringLiteral(" - Fremd - Spalte"));
        const QModelIndex rooms = rowOf(editor, "Mängel", "Raumname");
        QCOMPARE(rooms.siblingAtColumn(1).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        QCOMPARE(rowOf(editor, "Mängel", "Raumbuch-Nr.").siblingAtColumn(1).data(Qt::CheckStateRole).toInt(),
                 int(Qt::Checked));
        QVERIFY(shown->flags(rooms.siblingAtColumn(1)) & Qt::ItemIsUserCheckable);
        // The check box belongs to the second column alone, and the text in the first refuses
        // edits. The refused setData() must not mark the editor as changed, which the last check
        // covers.
        QVERIFY(!(shown->flags(rooms) & Qt::ItemIsUserCheckable));
        QVERIFY(!shown->setData(rooms, "x"));
        QVERIFY(!editor.hasChanges());
    }
    void geometryVersion()
    {
        QVERIFY(!QSettings().contains("Geometries/CompleterEditor/Version"));
        {
            // The inner scope matters: the editor's geometry is read back from the settings only
            // after its destructor has run, without the dialog ever being shown.
            CompleterEditor editor;
            QCOMPARE(editor.size(), QSize(758, 397));
            QCOMPARE(editor.windowTitle(), QStringLiteral("Autovervollständigen bearbeiten"));
            editor.resize(900, 500);
        }
        QCOMPARE(QSettings().value("Geometries/CompleterEditor/Version").toInt(), 3);
        QVERIFY(!QSettings().value("Geometries/CompleterEditor/Geometry").toByteArray().isEmpty());
        QVERIFY(QSettings().contains("Geometries/CompleterEditor/HeaderFieldsV"));
        {
            CompleterEditor editor;
            QCOMPARE(editor.size(), QSize(900, 500));
        }
        // A stored version lower than the current 3 makes the editor ignore the saved 900 by 500
        // and open at its default 758 by 397.
        QSettings().setValue("Geometries/CompleterEditor/Version", 2);
        CompleterEditor editor;
        QCOMPARE(editor.size(), QSize(758, 397));
    }
    void wordButtons()
    {
        CompleterEditor editor;
        QToolButton *add = button(editor, "tb_addItem");
        QToolButton *del = button(editor, "tb_deleteItem");
        QToolButton *all = button(editor, "tb_deleteAllItems");
        QVERIFY(!add->isEnabled() && !del->isEnabled() && !all->isEnabled());
        selectList(editor, "Mängel", "Raumname");
        auto *words = editor.findChild<QListView *>("lvValues");
        QCOMPARE(words->model()->rowCount(), 6);
        QVERIFY(add->isEnabled());
        // Selecting a list enables adding only. Both delete buttons, even the one for all words,
        // wait until a word is current.
        QVERIFY(!del->isEnabled() && !all->isEnabled());
        words->setCurrentIndex(words->model()->index(2, 0));
        QVERIFY(del->isEnabled() && all->isEnabled());
        all->click();
        QCOMPARE(words->model()->rowCount(), 0);
        QVERIFY(!del->isEnabled());
    }
    void okWritesChangedLists()
    {
        CompleterEditor editor;
        QSignalSpy accepted(&editor, &QDialog::accepted);
        selectList(editor, "Mängel", "Raumname");
        auto *words = editor.findChild<QListView *>("lvValues");
        words->setCurrentIndex(words->model()->index(0, 0));
        button(editor, "tb_deleteItem")->click();                    // "Büro"
        // The row is chosen anew after the deletion, which has moved "WC" from row 2 to row 1. The
        // new entry goes in directly behind it at row 2 and pushes "Flur" to row 3.
        words->setCurrentIndex(words->model()->index(1, 0));          // "WC"
        button(editor, "tb_addItem")->click();
        words->model()->setData(words->model()->index(3, 0), QString());   // "Flur" emptied
        QAbstractItemModel *shown = editor.findChild<QTableView *>("tvFields")->model();
        QVERIFY(shown->setData(rowOf(editor, "Witterung Wind", "simple").siblingAtColumn(1), Qt::Unchecked,
                               Qt::CheckStateRole));
        QVERIFY(editor.hasChanges());
        editor.findChild<QPushButton *>("pushButtonOk")->click();
        QCOMPARE(accepted.size(), 1);
        QVERIFY(completerTextsChanged());
        // The emptied word is written as an empty string and keeps its place, so six values are
        // stored: six at the start, one deleted, one added.
        QCOMPARE(storedValues("Mängel", "Raumname"),
                 QStringList({"Küche", "WC", "<Neuer Eintrag>", "", "Treppenhaus", "Zimmer"}));
        QVERIFY(QSettings().contains(listGroup("Mängel", "Raumname") + "/updateTime"));
        // Saving is selective. A list with changed words gets no switch stored, a list that was
        // merely switched keeps its four words, and an untouched list gets no update time.
        QVERIFY(!QSettings().contains(listGroup("Mängel", "Raumname") + "/enabled"));
        QCOMPARE(QSettings().value(listGroup("Witterung Wind", "simple") + "/enabled").toBool(), false);
        QCOMPARE(storedValues("Witterung Wind", "simple").size(), 4);
        QVERIFY(!QSettings().contains(listGroup("Mängel", "Raumbuch-Nr.") + "/updateTime"));
        // The emptied word is dropped at the next load.
        CompleterEditor again;
        selectList(again, "Mängel", "Raumname");
        QCOMPARE(static_cast<QStringListModel *>(again.findChild<QListView *>("lvValues")->model())->stringList(),
                 QStringList({"Küche", "WC", "<Neuer Eintrag>", "Treppenhaus", "Zimmer"}));
    }
    void cancelAsksAboutChanges_data()
    {
        QTest::addColumn<bool>("change");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("boxes");
        QTest::addColumn<int>("rejected");
        // Without changes no box appears, so the answer in this row is not used and the dialog
        // closes straight away.
        QTest::newRow("no changes") << false << int(ovx::BoxButton::Ok) << 0 << 1;
        QTest::newRow("toggled, discard") << true << int(ovx::BoxButton::Ok) << 1 << 1;
        QTest::newRow("toggled, keep open") << true << int(ovx::BoxButton::Abort) << 1 << 0;
    }
    void cancelAsksAboutChanges()
    {
        QFETCH(bool, change);
        QFETCH(int, answer);
        QFETCH(int, boxes);
        QFETCH(int, rejected);
        CompleterEditor editor;
        QSignalSpy spy(&editor, &QDialog::rejected);
        if (change)
            button(editor, "tb_allCompletersOff")->click();
        ovxtest::RecordedBoxes recorded;
        recorded.answer(ovx::BoxButton(answer));
        editor.findChild<QPushButton *>("pushButtonCancel")->click();
        QCOMPARE(recorded.asked.size(), boxes);
        if (boxes) {
            QCOMPARE(recorded.titles(), QStringList("Änderungen verwerfen"));
            QCOMPARE(recorded.texts(), QStringList("Sollen die Änderungen verworfen werden?"));
            QCOMPARE(recorded.asked.first().buttons, ovx::BoxButton::Ok | ovx::BoxButton::Abort);
        }
        // Answering Abort keeps the dialog open, so rejected() is not emitted. Either way nothing
        // has been written, because switching the lists off changes only the editor's own copies
        // until OK.
        QCOMPARE(spy.size(), rejected);
        QVERIFY(!QSettings().contains(listGroup("Witterung Wind", "simple") + "/enabled"));
    }
    void allOnAndOff()
    {
        QSettings().setValue(listGroup("Mängel", "Raumname") + "/enabled", false);
        CompleterEditor editor;
        button(editor, "tb_allCompletersOn")->click();
        const QList<CompleterInfo *> infos = editor.listModel()->infos();
        for (const CompleterInfo *info : infos) {
            QVERIFY(info->enabled);
            // Switching all lists on marks only those whose state really flips. Just one list was
            // stored as off, so it alone counts as changed.
            QCOMPARE(info->changed, info->tableGroup == "Mängel" && info->columnGroup == "Raumname");
        }
        button(editor, "tb_allCompletersOff")->click();
        editor.findChild<QPushButton *>("pushButtonOk")->click();
        QCOMPARE(QSettings().value(listGroup("Baustoffe", "Memo") + "/enabled").toBool(), false);
        QCOMPARE(QSettings().value(listGroup("Mängel", "Raumname") + "/enabled").toBool(), false);
    }
    void resetToFactoryLists_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("reset");
        QTest::newRow("OK") << int(ovx::BoxButton::Ok) << true;
        QTest::newRow("Cancel") << int(ovx::BoxButton::Cancel) << false;
    }
    void resetToFactoryLists()
    {
        QFETCH(int, answer);
        QFETCH(bool, reset);
        // These stored values add a twelfth list to the eleven defaults. Its disappearance is what
        // tells a reset from a cancelled one.
        storeValues("Mängel", "Beschreibung", {"Riss"});
        CompleterEditor editor;
        QCOMPARE(editor.listModel()->rowCount(), 12);
        selectList(editor, "Mängel", "Beschreibung");
        ovxtest::RecordedBoxes recorded;
        recorded.answer(ovx::BoxButton(answer));
        button(editor, "tb_resetDefaults")->click();
        QCOMPARE(recorded.titles(), QStringList("Alle Completer zurücksetzen"));
        QCOMPARE(recorded.texts(), QStringList("Alle Completer werden auf den Auslieferungszustand zurückgesetzt.\n"
                                            "Alle eingegebenen Textvorschläge werden dabei gelöscht!"));
        // The settings are read right after the click, with no OK in between: the reset takes
        // effect at once and cannot be undone with Cancel. It also drops the selected list, which
        // is why adding is disabled afterwards.
        QCOMPARE(storedValues("Mängel", "Beschreibung"), reset ? QStringList() : QStringList("Riss"));
        QCOMPARE(editor.listModel()->rowCount(), reset ? 11 : 12);
        QCOMPARE(button(editor, "tb_addItem")->isEnabled(), !reset);
    }
    // Follows one opening of the editor from outside: existing completers go in with unsaved
    // edits, the user switches a list off, and the fields of the main window have to reflect that
    // on return.
    void openEditorOverMainWindow()
    {
        QWidget mainWindow;
        setOvxMainWindow(&mainWindow);
        struct CountedFields : KAVCompleterFields {
            int runs = 0;
            void setUpCompleterFields() override { ++runs; }
        } fields;
        kavCompleterProfile().setFields(&fields);
        auto *weather = new KAVCompleterLineEdit(&mainWindow);
        useWindList(*weather);
        QVERIFY(weather->completer());
        auto *rooms = new KAVCompleter(2, "Mängel", 3, "Raumname", 5, &mainWindow);
        rooms->appendEntry("Dachboden");
        rooms->removeEntry(0);   // pending until written
        QStringList roomsSeen;
        // The runner plays the user while openWordListEditor() is still running. It notes the
        // words the editor has loaded, switches the wind list off and confirms.
        ovx::setDialogRunner([&](QDialog *d) {
            auto *editor = qobject_cast<CompleterEditor *>(d);
            selectList(*editor, "Mängel", "Raumname");
            roomsSeen = static_cast<QStringListModel *>(editor->findChild<QListView *>("lvValues")->model())->stringList();
            QAbstractItemModel *shown = editor->findChild<QTableView *>("tvFields")->model();
            // Here the switch is set with a plain bool under the default edit role, not as a check
            // state. The column has to accept both forms.
            shown->setData(rowOf(*editor, "Witterung Wind", "simple").siblingAtColumn(1), false);
            editor->findChild<QPushButton *>("pushButtonOk")->click();
            return d->result();
        });
        openWordListEditor();
        // The removal above must have taken effect before the editor loads its words. Otherwise
        // "Dachboden" would show up here.
        QVERIFY(!roomsSeen.contains("Dachboden"));
        QCOMPARE(roomsSeen.size(), 6);
        // Two calls are counted in total from setFields() on, so registering the fields and
        // opening the editor together must not set them up more often.
        QCOMPARE(fields.runs, 2);
        QVERIFY(!weather->completer());   // its list was switched off
        QVERIFY(mainWindow.findChildren<CompleterEditor *>().isEmpty());
    }
};

// Both classes use Q_OBJECT inside a source file, so the generated moc code has to be included at
// its end; without it their meta objects would be undefined.
OVX_TEST_CLASS(TestCompleterFields)
OVX_TEST_CLASS(TestCompleterEditor)
#include "tst_completerfields.moc"
