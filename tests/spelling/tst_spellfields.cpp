/*
 * Tests how misspelled words are found, underlined, corrected and added to the user word list in
 * the spell-checking text fields, using a real German dictionary. The first class compares the
 * word finder's output with the underlines a field draws; the second drives context menus, the
 * whole-text check and the large-editor button. Both share the global spellChecker, which init
 * sets up and cleanup drops around each test. Modal dialogs are answered by a function installed
 * through setDialogRunner, so a runner has to be in place before a slot that may open one is
 * called.
 */
#include "dialogrunner.h"
#include "fixtures.h"
#include "kavcompleter.h"
#include "kavresources.h"
#include "kavrichtextedit.h"
#include "kavrichtexteditdialog.h"
#include "kavspellchecker.h"
#include "kavspellcheckercompletertextedit.h"
#include "kavspellcheckerdialog.h"
#include "kavspellcheckerhighlighter.h"
#include "kavspellcheckertextedit.h"
#include "ovxwindowstate.h"
#include "ovxtest.h"
#include "reportfixture.h"
#include "recordedboxes.h"
#include "spellingfixtures.h"

#include <QAbstractTextDocumentLayout>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolButton>

using namespace spellingtest;

namespace {

using Ranges = QVector<spelling::TextRange>;

// "word@start" for each range, for readable comparisons.
QStringList described(const QString &text, const Ranges &ranges)
{
    QStringList out;
    for (const spelling::TextRange &r : ranges)
        out << QStringLiteral("%1@%2").arg(text.mid(r.start, r.length)).arg(r.start);
    return out;
}

// The wave-underlined ranges the highlighter left on the first block.
QStringList underlined(QTextEdit &field)
{
    // Looks at one block only, so positions count from the block's start and match text offsets as
    // long as the test text is a single paragraph.
    const QTextBlock block = field.document()->firstBlock();
    QStringList out;
    // A syntax highlighter puts its formats into the block's layout and leaves the document's
    // character formats alone, so the marks have to be read from here.
    for (const QTextLayout::FormatRange &r : block.layout()->formats()) {
        if (r.format.underlineStyle() == QTextCharFormat::WaveUnderline && r.format.underlineColor() == Qt::red)
            out << QStringLiteral("%1@%2").arg(block.text().mid(r.start, r.length)).arg(r.start);
    }
    return out;
}

// A point inside the character at position, in viewport coordinates.
QPoint pointAt(QTextEdit &field, int position)
{
    // A separate cursor on the same document leaves the field's own caret and selection untouched.
    // The position has to lie within the text.
    QTextCursor cursor(field.document());
    cursor.setPosition(position);
    // cursorRect is the thin caret box in front of the character; one pixel to the right of its
    // centre lands on the character itself. The callers resize and show the field first so that
    // the layout is real.
    return field.cursorRect(cursor).center() + QPoint(1, 0);
}

// The context menu of either spell-checking field.
QMenu *menuOf(QTextEdit &field, const QPoint &pos)
{
    // The menu function is called on the concrete class, so the type is found by cast. The second
    // cast is not tested: a field passed in has to be one of these two classes.
    if (auto *completerField = qobject_cast<KAVSpellCheckerCompleterTextEdit *>(&field))
        return completerField->createSpellContextMenu(pos);
    return qobject_cast<KAVSpellCheckerTextEdit *>(&field)->createSpellContextMenu(pos);
}

// Starts from a fresh cursor, so any earlier selection is gone, and hands it back with
// setTextCursor because a QTextCursor moves nothing in the widget by itself.
void setCaret(QTextEdit &field, int position)
{
    QTextCursor cursor(field.document());
    cursor.setPosition(position);
    field.setTextCursor(cursor);
}

// Separators become "--", so one list comparison covers the entries, their order and the dividers.
QStringList actionTexts(const QMenu &menu)
{
    QStringList texts;
    for (const QAction *a : menu.actions())
        texts << (a->isSeparator() ? QStringLiteral("--") : a->text());
    return texts;
}

// Finds an entry by the word stored in its data, not by its caption. Gives null when no entry
// matches, so callers check the result before triggering it.
QAction *suggestion(const QMenu &menu, const QString &text)
{
    for (QAction *a : menu.actions()) {
        if (a->data().toString() == text)
            return a;
    }
    return nullptr;
}

// One answer of the scripted spell-check dialog: the button and, for the replace buttons,
// the text typed into "Ersetzen durch".
struct Answer {
    // Object name of the QPushButton to click, not its caption.
    QString button;
    // Null and empty differ: a null string, written {} in the rows, leaves the line edit as the
    // dialog filled it, while "" clears it and so replaces the word with nothing.
    QString replacement;
};

// Answers the spell-check dialogs in order, recording the words they showed.
struct ScriptedCheck {
    // Used up from the front, one for each dialog that is still alive after whileOpen.
    QList<Answer> answers;
    QStringList shownWords;
    // Runs while the dialog is up and before it is answered. It may inspect the field, start
    // another check or destroy the field together with the dialog.
    std::function<void(QDialog *)> whileOpen;

    // The runner captures this, so the object has to stay where it is and outlive each check it
    // answers. A later ScriptedCheck replaces the runner of an earlier one.
    explicit ScriptedCheck(QList<Answer> list)
        : answers(std::move(list))
    {
        ovx::setDialogRunner([this](QDialog *d) {
            // The label shows the word in bold; without the tags it can be compared with plain
            // text.
            shownWords << d->findChild<QLabel *>(QStringLiteral("lblUnknownWord"))->text().remove(QStringLiteral("<b>")).remove(
                QStringLiteral("</b>"));
            // whileOpen may delete the field, and the dialog is its child and goes with it. The
            // guarded pointer notices this, and the runner then returns Rejected without touching
            // the dialog or using up an answer.
            const QPointer<QDialog> alive(d);
            if (whileOpen)
                whileOpen(d);
            if (!alive)
                return int(QDialog::Rejected);
            // When the answers run out the dialog is cancelled, so an unexpected extra dialog ends
            // the check and shows up in shownWords instead of looping on.
            const Answer a = answers.isEmpty() ? Answer{QStringLiteral("btnCancel"), QString()} : answers.takeFirst();
            if (!a.replacement.isNull())
                d->findChild<QLineEdit *>(QStringLiteral("ledtReplaceWith"))->setText(a.replacement);
            // click() runs the button's directly connected slots before it returns, so the result
            // can be read straight afterwards with no event loop.
            d->findChild<QPushButton *>(a.button)->click();
            return d->result();
        });
    }
    // Removes the runner before the captured object disappears.
    ~ScriptedCheck() { ovx::setDialogRunner({}); }
};

// Calls the slot by name because the fields are passed as plain QObjects. In the same thread the
// call is direct, so it returns when the check is over. A failed QVERIFY leaves only this helper,
// not the calling test.
void check(QObject *field)
{
    QVERIFY(QMetaObject::invokeMethod(field, "slot_checkSpelling"));
}

// Closing message once at least one word was shown, even if the user cancelled at the first; the
// other text is for a check that had nothing to show.
const QString Finished = QStringLiteral("Die Rechtschreibprüfung ist beendet.");
const QString NothingFound = QStringLiteral("Die Rechtschreibprüfung konnte keinen Fehler finden.");

} // namespace

// Lets QList<Answer> be a test data column. The macro has to stand at global scope, outside the
// unnamed namespace.
Q_DECLARE_METATYPE(Answer)

// The word finder and the underlines, with the German dictionary of the build tree.
class TestSpellHighlighter : public QObject
{
    Q_OBJECT
    QString m_userList;

private slots:
    void initTestCase() { ovxtest::clearSettings(); }
    // Runs before each test and each data row, so no row sees words or switches left by another.
    void init()
    {
        m_userList = ovxtest::freshDir() + QStringLiteral("/kav_userDict_DE.txt");
        // Written before the dictionary is set up with this path; the row "word in the user list"
        // relies on Kranzl being accepted.
        ovxtest::writeFile(m_userList, "Kranzl\n");
        QVERIFY(useGermanDictionary(m_userList)->isReady());
    }
    void cleanup() { dropSpellChecker(); }

    void tokens_data()
    {
        QTest::addColumn<QString>("text");
        // Each expected entry is the token and its start in UTF-16 units. In "  Ein\tHaus " the
        // blanks are 0 and 1, Ein covers 2 to 4, the tab is 5 and Haus starts at 6.
        QTest::addColumn<QStringList>("tokens");
        QTest::newRow("blanks and tabs") << "  Ein\tHaus " << QStringList{"Ein@2", "Haus@6"};
        QTest::newRow("comma after a word") << "Haus, Wand" << QStringList{"Haus@0", "Wand@6"};
        QTest::newRow("decimal comma") << "3,5 m" << QStringList{"3,5@0", "m@4"};
        QTest::newRow("umlauts and ß") << "Größe über Maß" << QStringList{"Größe@0", "über@6", "Maß@11"};
        // The combining mark is a unit of its own and must not split the word: T, u, mark and r
        // take 0 to 3, the blank 4, so zu starts at 5.
        QTest::newRow("decomposed umlaut") << QString("Tu\u0308r zu") << QStringList{QString("Tu\u0308r@0"), "zu@5"};
        // Both characters separate tokens: geht ends at 3, the apostrophe is 4, s is 5. A comma
        // between digits, as in the decimal row, does not.
        QTest::newRow("apostrophe and hyphen") << "geht's Bau-Plan" << QStringList{"geht@0", "s@5", "Bau@7", "Plan@11"};
        QTest::newRow("backslash starts a token") << "a\\par b" << QStringList{"a@0", "\\par@1", "b@6"};
        QTest::newRow("caret inside") << "m^2 (x)" << QStringList{"m^2@0", "x@5"};
        QTest::newRow("only punctuation") << " .,;- " << QStringList();
    }
    void tokens()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, tokens);
        QCOMPARE(described(text, spelling::tokens(text)), tokens);
    }

    void underlinedRanges_data()
    {
        // The same expected marks serve the bare word finder and the field's highlighter.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("marks");
        QTest::newRow("all known") << "Das Haus hat eine Wand." << QStringList();
        QTest::newRow("word before a comma") << "Die Baustele, das Haus" << QStringList{"Baustele@4"};
        QTest::newRow("word before a full stop") << "Das ist eine Baustele." << QStringList{"Baustele@13"};
        // Repeated words are reported at each place: 0, then 10 after " und ", then 17 after the
        // comma and the blank at 15 and 16.
        QTest::newRow("three times") << "Hauss und Hauss, Hauss" << QStringList{"Hauss@0", "Hauss@10", "Hauss@17"};
        QTest::newRow("not inside a longer word") << "Hauss Haustür" << QStringList{"Hauss@0"};
        QTest::newRow("umlaut word, whole") << "Die Brüke über den Fluss" << QStringList{"Brüke@4"};
        QTest::newRow("known umlaut words") << "Größe, Tür, Übergabe" << QStringList();
        QTest::newRow("numbers") << "Am 12.03. kamen 3,5 m und 1.000 Steine" << QStringList();
        QTest::newRow("word in the user list") << "Polier Kranzl kommt" << QStringList();
        QTest::newRow("one-letter words") << "x q z" << QStringList();
        // The backslash stays part of the token, and such a token is left unmarked although Hauss
        // alone would be rejected.
        QTest::newRow("backslash token") << "\\Hauss und \\Wandd" << QStringList();
        // Here the token is rejected as a whole, caret included. It contains a regular expression
        // character, so it has to be located by position or literally, not as a pattern.
        QTest::newRow("caret token, not a pattern") << "Maß a^Hauss" << QStringList{"a^Hauss@4"};
        QTest::newRow("hyphenated, part by part") << "Baustele-Plan" << QStringList{"Baustele@0"};
        QTest::newRow("leading blanks") << "   Fenstr" << QStringList{"Fenstr@3"};
    }
    void underlinedRanges()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, marks);
        // Checks the word finder first and the highlighter after it, so a failure shows which of
        // the two is at fault. The texts are single paragraphs, which makes both kinds of offset
        // equal.
        QCOMPARE(described(text, spelling::rejectedWords(text, *spellChecker)), marks);

        KAVSpellCheckerTextEdit field;
        field.setPlainText(text);
        QCOMPARE(underlined(field), marks);
    }

    void nothingUnderlinedWithoutActiveEngine()
    {
        KAVSpellCheckerTextEdit field;
        field.setPlainText(QStringLiteral("Die Baustele"));
        QCOMPARE(underlined(field), QStringList{"Baustele@4"});

        // Switching the checker off is followed by an explicit rehighlight, after which the
        // earlier mark has to be gone.
        spellChecker->setActive(false);
        field.slot_rehighlight();
        QCOMPARE(underlined(field), QStringList());

        // Dropped while the first field still exists; the second is then created with no checker
        // at all and has to cope with that.
        dropSpellChecker();
        KAVSpellCheckerCompleterTextEdit other;
        other.setPlainText(QStringLiteral("Die Baustele"));
        QCOMPARE(underlined(other), QStringList());
    }
};

// Context menus, replacing, the user word list, the whole-text check and the large-editor
// button of the two spell-checking fields.
class TestSpellCheckerFields : public QObject
{
    Q_OBJECT
    QString m_userList;

private slots:
    void initTestCase() { kavInitResources(); }
    void init()
    {
        ovxtest::clearSettings();
        // Base value for the tests here; standardMenu overwrites it from its rows before it builds
        // a field.
        QSettings().setValue(QStringLiteral("language"), 42);
        // Unlike in the class above, no list is written here, so Kranzl starts out as a rejected
        // word and the tests can add it.
        m_userList = ovxtest::freshDir() + QStringLiteral("/kav_userDict_DE.txt");
        QVERIFY(useGermanDictionary(m_userList)->isReady());
    }
    // Runs even after a failed test. It removes what would otherwise reach into the next one: a
    // runner capturing the test's locals, a pointer to a local main window and a changed
    // application name.
    void cleanup()
    {
        ovx::setDialogRunner({});
        setOvxMainWindow(nullptr);
        dropSpellChecker();
        QCoreApplication::setApplicationName(QStringLiteral("Ostrand"));
    }

    void suggestionMenu()
    {
        KAVSpellCheckerTextEdit field;
        field.resize(400, 200);
        field.show();
        field.setPlainText(QStringLiteral("Das Hauss steht"));
        // Character 6 lies inside Hauss, which covers 4 to 8. The menu belongs to the caller.
        std::unique_ptr<QMenu> menu(field.createSpellContextMenu(pointAt(field, 6)));
        const QStringList suggestions = spellChecker->suggest(QStringLiteral("Hauss"));
        QVERIFY(suggestions.contains(QStringLiteral("Haus")));
        // Compares the complete menu: over a rejected word the edit's standard entries do not
        // appear.
        QCOMPARE(actionTexts(*menu), (suggestions + QStringList{"--", "Zum Wörterbuch hinzufügen"}));
        for (int i = 0; i < suggestions.size(); ++i)
            QCOMPARE(menu->actions().at(i)->font().weight(), int(QFont::Bold));
    }
    void wordWithoutSuggestions()
    {
        KAVSpellCheckerTextEdit field;
        field.resize(400, 200);
        field.show();
        field.setPlainText(QStringLiteral("Qxzvbtkq"));
        // Makes sure the premise holds for the dictionary in use; with a suggestion the menu below
        // would look different.
        QVERIFY(spellChecker->suggest(QStringLiteral("Qxzvbtkq")).isEmpty());
        std::unique_ptr<QMenu> menu(field.createSpellContextMenu(pointAt(field, 3)));
        // With no suggestions the separator is dropped too, leaving a single entry.
        QCOMPARE(actionTexts(*menu), QStringList{"Zum Wörterbuch hinzufügen"});
    }
    void standardMenu_data()
    {
        QTest::addColumn<bool>("completerField");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("selectAll");
        QTest::addColumn<bool>("engine");
        QTest::addColumn<bool>("active");
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("checkEntry");
        QTest::newRow("known word") << false << "Das Haus" << false << true << true << 42 << true;
        // The pointer is over a rejected word, yet an existing selection brings the standard menu,
        // so copying and cutting stay reachable.
        QTest::newRow("selection over a rejected word") << false << "Hauss" << true << true << true << 42 << true;
        QTest::newRow("switched off") << false << "Hauss" << false << true << false << 42 << true;
        QTest::newRow("no engine") << false << "Hauss" << false << false << true << 42 << true;
        QTest::newRow("language 36, plain field") << false << "Haus" << false << true << true << 36 << true;
        QTest::newRow("completer field") << true << "Haus" << false << true << true << 42 << true;
        // The language setting matters together with the field type: the same value 36 keeps the
        // check entry in the plain field two rows above.
        QTest::newRow("language 36, completer field") << true << "Haus" << false << true << true << 36 << false;
    }
    void standardMenu()
    {
        QFETCH(bool, completerField);
        QFETCH(QString, text);
        QFETCH(bool, selectAll);
        QFETCH(bool, engine);
        QFETCH(bool, active);
        QFETCH(int, language);
        QFETCH(bool, checkEntry);
        QSettings().setValue(QStringLiteral("language"), language);
        // Has to come before the drop below, since it needs the checker object.
        spellChecker->setActive(active);
        if (!engine)
            dropSpellChecker();
        std::unique_ptr<QTextEdit> field;
        if (completerField)
            field.reset(new KAVSpellCheckerCompleterTextEdit);
        else
            field.reset(new KAVSpellCheckerTextEdit);
        field->resize(400, 200);
        field->show();
        field->setPlainText(text);
        if (selectAll)
            field->selectAll();
        QMenu *menu = menuOf(*field, pointAt(*field, 1));
        std::unique_ptr<QMenu> owned(menu);
        const QStringList texts = actionTexts(*menu);
        QVERIFY(!texts.contains(QStringLiteral("Zum Wörterbuch hinzufügen")));
        // The check entry, where offered, is the last one, with a separator directly in front of
        // it.
        QCOMPARE(texts.endsWith(QStringLiteral("Rechtschreibung prüfen")), checkEntry);
        if (checkEntry)
            QCOMPARE(texts.at(texts.size() - 2), QStringLiteral("--"));
        QVERIFY(texts.size() > 3); // the edit's own entries
    }

    void replaceKeepsCaret_data()
    {
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("expected");
        // "Das Hausx steht fest": the word spans 4..9, "Haus" replaces it.
        QTest::newRow("ten after the word's start") << 14 << 13;
        // Haus is one character shorter than Hausx, so carets from the old word end 9 onwards move
        // back by one: 20 becomes 19, 9 becomes 8.
        QTest::newRow("at the text's end") << 20 << 19;
        QTest::newRow("right after the word") << 9 << 8;
        QTest::newRow("before the word") << 1 << 1;
        QTest::newRow("at the word's start") << 4 << 4;
        // The old place inside the word has no counterpart, so the caret goes to the end of the
        // new word: 4 + 4 = 8.
        QTest::newRow("inside the word") << 6 << 8;
    }
    void replaceKeepsCaret()
    {
        QFETCH(int, caret);
        QFETCH(int, expected);
        KAVSpellCheckerTextEdit field;
        field.resize(400, 200);
        field.show();
        field.setPlainText(QStringLiteral("Das Hausx steht fest"));
        setCaret(field, caret);
        // The menu is opened over the word while the caret is elsewhere; the replacement follows
        // the pointer, not the caret.
        std::unique_ptr<QMenu> menu(field.createSpellContextMenu(pointAt(field, 6)));
        QAction *haus = suggestion(*menu, QStringLiteral("Haus"));
        QVERIFY(haus);
        haus->trigger();
        QCOMPARE(field.toPlainText(), QStringLiteral("Das Haus steht fest"));
        QCOMPARE(field.textCursor().position(), expected);
        QVERIFY(!field.textCursor().hasSelection());
        // A single undo has to bring the old word back, so the replacement must form one undo
        // step.
        field.undo();
        QCOMPARE(field.toPlainText(), QStringLiteral("Das Hausx steht fest"));
    }

    void addToDictionary()
    {
        KAVSpellCheckerCompleterTextEdit field;
        field.resize(400, 200);
        field.show();
        field.setPlainText(QStringLiteral("Polier Kranzl kommt"));
        setCaret(field, 2);
        QCOMPARE(underlined(field), QStringList{"Kranzl@7"});
        std::unique_ptr<QMenu> menu(field.createSpellContextMenu(pointAt(field, 9)));
        QCOMPARE(menu->actions().constLast()->text(), QStringLiteral("Zum Wörterbuch hinzufügen"));
        // One trigger has to write the word to the list file, make the checker accept it and
        // refresh the underlines; the test does not rehighlight by hand.
        menu->actions().constLast()->trigger();
        QCOMPARE(fileLines(m_userList), QStringList{"Kranzl"});
        QVERIFY(spellChecker->spell(QStringLiteral("Kranzl")));
        QCOMPARE(underlined(field), QStringList());
        QCOMPARE(field.textCursor().position(), 2);
    }

    void checkLoop_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing to find") << "Das Haus hat eine Wand." << QList<Answer>() << QStringList()
                                         << "Das Haus hat eine Wand." << NothingFound;
        // Cancelling leaves Wandd unseen but still counts as a finished check, not as one without
        // errors.
        QTest::newRow("Abbrechen on the first word")
            << "Das Hauss und die Wandd" << QList<Answer>{{"btnCancel", {}}} << QStringList{"Hauss"}
            << "Das Hauss und die Wandd" << Finished;
        QTest::newRow("Ändern, then Ignorieren")
            << "Das Hauss und die Wandd" << QList<Answer>{{"btnReplaceOnce", "Haus"}, {"btnIgnoreOnce", {}}}
            << QStringList{"Hauss", "Wandd"} << "Das Haus und die Wandd" << Finished;
        // The replacement is empty but not null, so the word goes and the blanks on both sides of
        // it remain.
        QTest::newRow("Ändern to nothing deletes the word")
            << "Das Hauss steht" << QList<Answer>{{"btnReplaceOnce", ""}} << QStringList{"Hauss"} << "Das  steht"
            << Finished;
        QTest::newRow("leading parenthesis stripped")
            << "Die (Baustele) ruht" << QList<Answer>{{"btnIgnoreOnce", {}}} << QStringList{"Baustele"}
            << "Die (Baustele) ruht" << Finished;
        // The first Hauss was ignored once and stays. The replacement at the third word also
        // covers the final "Hauss." but neither hauss, which differs in case, nor the longer
        // Haussx; both of these still get a dialog.
        QTest::newRow("Alle ändern: later ones, same spelling, whole words")
            << "Hauss Wandd Hauss hauss Haussx Hauss."
            << QList<Answer>{{"btnIgnoreOnce", {}}, {"btnIgnoreOnce", {}}, {"btnReplaceAll", "Haus"}, {"btnIgnoreOnce", {}},
                             {"btnCancel", {}}}
            << QStringList{"Hauss", "Wandd", "Hauss", "hauss", "Haussx"} << "Hauss Wandd Haus hauss Haussx Haus."
            << Finished;
        QTest::newRow("Alle ignorieren skips the later ones")
            << "Wandd und Wandd und Hauss" << QList<Answer>{{"btnIgnoreAll", {}}, {"btnIgnoreOnce", {}}}
            << QStringList{"Wandd", "Hauss"} << "Wandd und Wandd und Hauss" << Finished;
        // The check goes on across the paragraph break and replaces in the second block.
        QTest::newRow("two paragraphs")
            << "Erste Zeile\nzweite Zeyle" << QList<Answer>{{"btnReplaceOnce", "Zeile"}} << QStringList{"Zeyle"}
            << "Erste Zeile\nzweite Zeile" << Finished;
    }
    void checkLoop()
    {
        QFETCH(QString, text);
        QFETCH(QList<Answer>, answers);
        QFETCH(QStringList, shown);
        QFETCH(QString, result);
        QFETCH(QString, message);
        // Has to exist before the check so that the closing message is recorded.
        ovxtest::RecordedBoxes recorded;
        KAVSpellCheckerTextEdit field;
        field.setPlainText(text);
        // The check moves the caret as it goes and has to put it back. In each row the replaced
        // words start after position 3, so the expected place does not shift.
        setCaret(field, 3);
        spellChecker->setActive(false); // the check runs all the same
        ScriptedCheck script(answers);
        check(&field);
        QCOMPARE(script.shownWords, shown);
        QCOMPARE(field.toPlainText(), result);
        QCOMPARE(recorded.texts(), QStringList{message});
        QCOMPARE(recorded.titles(), QStringList{"Rechtschreibprüfung"});
        QCOMPARE(recorded.asked.first().icon, ovx::BoxIcon::Information);
        QCOMPARE(field.textCursor().position(), 3);
        // The colour mark on the current word has to be gone once the check ends.
        QVERIFY(field.extraSelections().isEmpty());
    }
    void checkShowsTheWord()
    {
        ovxtest::RecordedBoxes recorded;
        KAVSpellCheckerCompleterTextEdit field;
        field.setPlainText(QStringLiteral("Ein Hauss"));
        ScriptedCheck script(QList<Answer>{{"btnIgnoreOnce", {}}});
        QString marked;
        // An impossible position, so the comparison at the end fails if the callback did not run.
        int caret = -1;
        script.whileOpen = [&](QDialog *d) {
            QCOMPARE(d->parentWidget(), &field);
            const QList<QTextEdit::ExtraSelection> extra = field.extraSelections();
            // A failing comparison returns from the lambda, which also keeps first() off an empty
            // list; the comparisons after the check then fail as well.
            QCOMPARE(extra.size(), 1);
            marked = extra.first().cursor.selectedText();
            QCOMPARE(extra.first().format.background().color(), QColor("#ff6060"));
            QCOMPARE(extra.first().format.foreground().color(), QColor("#000000"));
            // While the dialog is open the caret stands at the word's start, 4 in "Ein Hauss".
            caret = field.textCursor().position();
        };
        check(&field);
        QCOMPARE(marked, QStringLiteral("Hauss"));
        QCOMPARE(caret, 4);
    }
    void addToDictionaryFromTheCheck()
    {
        ovxtest::RecordedBoxes recorded;
        KAVSpellCheckerTextEdit field;
        field.setPlainText(QStringLiteral("Kranzl und Kranzl"));
        ScriptedCheck script(QList<Answer>{{"btnAdd2Dictionary", {}}});
        check(&field);
        // The second Kranzl brings no dialog: once added, the word is accepted for the rest of the
        // running check.
        QCOMPARE(script.shownWords, QStringList{"Kranzl"});
        QCOMPARE(fileLines(m_userList), QStringList{"Kranzl"});
    }
    void checkWithoutEngineDoesNothing()
    {
        ovxtest::RecordedBoxes recorded;
        dropSpellChecker();
        KAVSpellCheckerTextEdit field;
        field.setPlainText(QStringLiteral("Hauss"));
        ScriptedCheck script(QList<Answer>{});
        check(&field);
        QVERIFY(script.shownWords.isEmpty());
        // Without a checker there is not even a closing message.
        QVERIFY(recorded.asked.isEmpty());
    }
    void fieldDestroyedDuringTheCheck()
    {
        ovxtest::RecordedBoxes recorded;
        // On the heap because the callback deletes it in the middle of the check. The pointer
        // dangles afterwards and must not be used again.
        auto *field = new KAVSpellCheckerTextEdit;
        field->setPlainText(QStringLiteral("Hauss und Wandd"));
        ScriptedCheck script(QList<Answer>{{"btnIgnoreOnce", {}}});
        script.whileOpen = [&](QDialog *) { delete field; };
        check(field);
        QCOMPARE(script.shownWords, QStringList{"Hauss"});
        // After the dialog returns, the check has to notice that its field is gone and stop
        // without a message or a second word.
        QVERIFY(recorded.asked.isEmpty());
    }
    void fieldLeftForDeletionDuringTheCheck()
    {
        ovxtest::RecordedBoxes recorded;
        // The guarded pointer shows at the end whether the field still exists.
        QPointer<KAVSpellCheckerTextEdit> field = new KAVSpellCheckerTextEdit;
        field->setPlainText(QStringLiteral("Hauss und Wandd"));
        ScriptedCheck script(QList<Answer>{{"btnIgnoreOnce", {}}, {"btnIgnoreOnce", {}}});
        script.whileOpen = [&](QDialog *) { field->deleteLater(); };
        check(field);
        // The check runs no event loop of its own: the field lives until the check is over.
        QCOMPARE(script.shownWords, (QStringList{"Hauss", "Wandd"}));
        QCOMPARE(recorded.texts(), QStringList{Finished});
        QVERIFY(field);
        // Deferred deletions wait for an event loop, and none runs here, so they are delivered by
        // hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!field);
    }
    void noSecondCheckWhileOneRuns()
    {
        ovxtest::RecordedBoxes recorded;
        KAVSpellCheckerCompleterTextEdit field;
        field.setPlainText(QStringLiteral("Hauss und Wandd"));
        ScriptedCheck script(QList<Answer>{{"btnIgnoreOnce", {}}, {"btnIgnoreOnce", {}}});
        // Starts a check from inside the open dialog. The call itself succeeds but must open
        // nothing; otherwise extra words would appear in shownWords.
        script.whileOpen = [&](QDialog *) { check(&field); };
        check(&field);
        QCOMPARE(script.shownWords, (QStringList{"Hauss", "Wandd"}));
        QCOMPARE(recorded.texts(), QStringList{Finished});
        // Over: a new check may start.
        ScriptedCheck again(QList<Answer>{{"btnCancel", {}}});
        // The text is unchanged and ignoring once is not remembered, so Hauss comes up again.
        check(&field);
        QCOMPARE(again.shownWords, QStringList{"Hauss"});
    }

    void largeEditorButtonPlace()
    {
        KAVSpellCheckerCompleterTextEdit field;
        field.resize(300, 120);
        field.show();
        QPushButton *button = field.largeEditorButton();
        QVERIFY(button);
        QVERIFY(button->isHidden());
        QCOMPARE(button->size(), QSize(16, 16));
        QCOMPARE(button->toolTip(), QStringLiteral("Editor vergrößern"));
        field.setLargeEditorButtonEnabled(true);
        // isHidden reads the button's own state, whereas isVisible would also depend on its
        // parents.
        QVERIFY(!button->isHidden());
        field.placeLargeEditorButton();
        const int f = field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        // A visible vertical scroll bar pushes the button left by its width plus 2. The same value
        // is used after the resize below.
        const int v = field.verticalScrollBar()->isVisible() ? field.verticalScrollBar()->width() + 2 : 0;
        QCOMPARE(button->pos(), QPoint(300 - 16 - f - v, 120 - 16 + 1 - f));
        field.resize(400, 150);
        // A resize places the button by itself but keeps three frame widths of distance instead of
        // one. With a frame of 1 and no scroll bar the first place is (283, 104) and this one
        // (381, 132).
        QCOMPARE(button->pos(), QPoint(400 - 16 - 3 * f - v, 150 - 16 + 1 - 3 * f));
        field.setLargeEditorButtonEnabled(false);
        QVERIFY(button->isHidden());
    }
    void largeEditorOpensTheDialog()
    {
        ReportFixture report(storedHtml(QStringLiteral("Alter Stand")));
        QVERIFY(report.isValid());
        QWidget mainWindow;
        mainWindow.resize(1000, 800);
        setOvxMainWindow(&mainWindow);
        KAVSpellCheckerCompleterTextEdit field;
        // The field is the completer's parent and so deletes it.
        field.setCompleter(new KAVCompleter(3, QStringLiteral("Leistungsstand"), 12, QString(), 4, &field));
        field.setModel(report.model());
        field.setModelIndex(report.progressIndex());
        field.setColumnName(QStringLiteral("progress"));
        field.setTitleKind(0);
        field.setLargeEditorButtonEnabled(true);

        // Copied out while the dialog is open, because it may be gone when click() returns.
        // dialogList and parent are compared later but not dereferenced.
        QString title;
        QSize size;
        KAVCompleter *dialogList = nullptr;
        QWidget *parent = nullptr;
        ovx::setDialogRunner([&](QDialog *d) {
            auto *dialog = qobject_cast<KAVRichTextEditDialog *>(d);
            title = dialog->windowTitle();
            size = dialog->size();
            dialogList = dialog->richTextEdit()->completer();
            parent = dialog->parentWidget();
            dialog->richTextEdit()->editor()->setPlainText(QStringLiteral("Neuer Stand"));
            dialog->buttonBox()->button(QDialogButtonBox::Ok)->click();
            return dialog->result();
        });
        field.largeEditorButton()->click();
        QCOMPARE(title, QStringLiteral("Leistungsstand"));
        QCOMPARE(parent, &mainWindow);
        // Three quarters of the main window's 1000 by 800.
        QCOMPARE(size, QSize(750, 600));
        QVERIFY(dialogList);
        // The dialog has to work with a completer of its own, not the field's.
        QVERIFY(dialogList != field.completer());
        // Accepting the dialog writes the text through to the model. The stored value may carry
        // markup around it, hence contains.
        QVERIFY(report.model()->data(report.progressIndex()).toString().contains(QStringLiteral("Neuer Stand")));
    }
    void largeEditorWithoutModelOpensNothing()
    {
        KAVSpellCheckerCompleterTextEdit field;
        field.setLargeEditorButtonEnabled(true);
        int opened = 0;
        // Counts the dialogs instead of showing them; the field was given no model, so the click
        // has to end without one.
        ovx::setDialogRunner([&](QDialog *) { return ++opened; });
        field.largeEditorButton()->click();
        QCOMPARE(opened, 0);
    }
    void mouseReleaseSignal()
    {
        KAVSpellCheckerCompleterTextEdit field;
        field.resize(200, 100);
        QSignalSpy spy(&field, &KAVSpellCheckerCompleterTextEdit::mouseReleased);
        // Sent to the viewport, because that is the widget of a scroll area that receives the
        // mouse events.
        QTest::mouseRelease(field.viewport(), Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(spy.count(), 1);
    }
    void compactAutotextButton()
    {
        KAVSpellCheckerCompleterTextEdit field;
        field.showAutoTextCaption();
        QToolButton *button = field.autotextButton();
        QCOMPARE(button->text(), QStringLiteral("AutoText"));
        QCOMPARE(button->size(), QSize(51, 17));
        QCOMPARE(button->font().pointSize(), 7);
        QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextOnly);
    }

    void velmoraField()
    {
        // A default QSettings picks its store by application name, so the name has to change
        // before the settings are cleared and filled. The key is also spelled with a capital L
        // here.
        QCoreApplication::setApplicationName(QStringLiteral("Velmora"));
        ovxtest::clearSettings();
        QSettings().setValue(QStringLiteral("Language"), 36);
        WOXSpellCheckerCompleterTextEdit field;
        field.resize(400, 200);
        field.show();
        QVERIFY(!field.largeEditorButton());
        // This field has no such button, and asking for one must be ignored and not crash on the
        // null pointer.
        field.setLargeEditorButtonEnabled(true);
        QVERIFY(!field.largeEditorButtonEnabled());
        field.setPlainText(QStringLiteral("Das Haus"));
        std::unique_ptr<QMenu> menu(field.createSpellContextMenu(pointAt(field, 5)));
        QVERIFY(!actionTexts(*menu).contains(QStringLiteral("Rechtschreibung prüfen")));

        ovxtest::RecordedBoxes recorded;
        field.setPlainText(QStringLiteral("Das Hauss"));
        ScriptedCheck script(QList<Answer>{{"btnIgnoreOnce", {}}});
        // The entry is missing from the menu, but the slot itself still runs the check.
        check(&field);
        QCOMPARE(script.shownWords, QStringList{"Hauss"});
        // The two keys differ in the case of the first letter alone, so the pair holds only in a
        // settings store that tells case apart.
        QVERIFY(QSettings().contains(QStringLiteral("SpellCheckerDialogX")));
        QVERIFY(!QSettings().contains(QStringLiteral("spellCheckerDialogX")));
    }
};

// Both classes declare Q_OBJECT inside a .cpp, so the moc output has to be included at the end,
// after their definitions.
OVX_TEST_CLASS(TestSpellHighlighter)
OVX_TEST_CLASS(TestSpellCheckerFields)

#include "tst_spellfields.moc"
