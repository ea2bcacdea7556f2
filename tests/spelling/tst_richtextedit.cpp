/*
 * Checks the field for formatted text by clicking its tool bar buttons and inspecting the
 * resulting HTML or character formats, then checks the enlarged dialog that edits the same kind of
 * text from a report. Positions in the small sample texts carry the meaning, since the tool bar
 * judges a selection by one character that depends on its direction. The colour chooser and the
 * dialog are answered by a runner that has to be installed before they open. In the dialog cases
 * text travels from the report into the editor at a larger size and back through OK, and is read
 * from storage once the model has been submitted.
 */
#include "dialogrunner.h"
#include "kavcompleter.h"
#include "kavresources.h"
#include "kavrichtextedit.h"
#include "kavrichtexteditdialog.h"
#include "kavspellcheckercompletertextedit.h"
#include "languagefixture.h"
#include "ovxwindowstate.h"
#include "ovxtest.h"
#include "reportfixture.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextList>
#include <QToolButton>
#include <QVBoxLayout>

using namespace spellingtest;

namespace {

// Buttons are found by object name, and by default as any kind of button. A name that does not
// match gives a null pointer, which the callers use without checking.
template <typename Button = QAbstractButton> Button *button(KAVRichTextEdit &field, const char *name)
{
    return field.findChild<Button *>(QLatin1String(name));
}

// The first call moves both ends of the cursor, the second only the position. A position below the
// anchor thus gives a backward selection, and equal values give a bare cursor; several cases
// depend on that difference.
void select(KAVRichTextEdit &field, int anchor, int position)
{
    QTextCursor cursor(field.editor()->document());
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    field.editor()->setTextCursor(cursor);
}

QTextCharFormat formatAt(KAVRichTextEdit &field, int position)
{
    QTextCursor cursor(field.editor()->document());
    // A cursor reports the format of the character before it, so it is put one step further. For
    // "Ein Wort hier", position 4 sets the cursor to 5 and reads the "W".
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

// Answers the colour dialog with a colour, or cancels it for an invalid one.
void answerColourDialog(const QColor &colour)
{
    // The colour is captured by value because the runner is called long after this function has
    // returned.
    ovx::setDialogRunner([colour](QDialog *d) {
        auto *dialog = qobject_cast<QColorDialog *>(d);
        if (!colour.isValid()) {
            dialog->reject();
        } else {
            // The colour is set before accepting, because the chooser takes its current colour as
            // the result at that moment.
            dialog->setCurrentColor(colour);
            dialog->accept();
        }
        return dialog->result();
    });
}

// The body of the edit's HTML, without the document's head.
QString body(KAVRichTextEdit &field)
{
    const QString html = field.editor()->toHtml();
    return html.mid(html.indexOf(QStringLiteral("<body")));
}

// The plain paragraph start of a text without indentation.
QString p0()
{
    // The text is compared literally with what QTextDocument::toHtml() writes, including the blank
    // after the opening quote. It holds indentation 0, so finding it also shows that a paragraph
    // is not indented.
    return QStringLiteral("<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; "
                          "-qt-block-indent:0; text-indent:0px;\">");
}

// A shown, active window holding the field and a line edit to leave it for.
struct FieldWindow {
    QWidget window;
    // Both widgets start without a parent. The layout hands them to the window, which deletes
    // them, so no case frees them itself.
    KAVRichTextEdit *field = new KAVRichTextEdit;
    QLineEdit *other = new QLineEdit;
    FieldWindow()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        layout->addWidget(other);
        window.resize(600, 300);
        window.show();
        window.activateWindow();
        // The focus goes to the inner editor and not to the surrounding field, since that is where
        // keys are typed and where leaving the field begins.
        field->editor()->setFocus();
    }
};

} // namespace

// The tool bar of the formatted-text field and what it leaves in the field's HTML.
class TestRichTextEdit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { kavInitResources(); }
    void init()
    {
        ovxtest::clearSettings();
        QSettings().setValue(QStringLiteral("language"), 42);
    }
    void cleanup()
    {
        ovx::setDialogRunner({});
        // A translator installed by colourDialogTitle() stays active in the whole application and
        // would otherwise change the texts that later cases compare.
        ovxtest::removeTranslators();
    }

    void toolBarActions_data()
    {
        QTest::addColumn<QString>("buttonName");
        QTest::addColumn<QString>("fragment");
        // The placeholder is the paragraph's indentation. The inline rows use 0, and the
        // indentation rows fill in what they expect.
        const QString p = QStringLiteral("<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; "
                                         "margin-right:0px; -qt-block-indent:%1; text-indent:0px;\">");
        const QString li = QStringLiteral("<li style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; "
                                          "margin-right:0px; -qt-block-indent:0; text-indent:0px;\">Ein Wort hier</li>");
        const QString list = QStringLiteral("style=\"margin-top: 0px; margin-bottom: 0px; margin-left: 0px; "
                                            "margin-right: 0px; -qt-list-indent: 1;\">");
        const auto span = [&](const QString &style) {
            // The second arg() applies to the span literal alone, as the call binds tighter than
            // the plus. The two placeholders named %1 therefore never meet in one string.
            return p.arg(0) + QStringLiteral("Ein <span style=\" %1\">Wort</span> hier</p>").arg(style);
        };
        QTest::newRow("Fett") << "btnBold" << span("font-weight:600;");
        QTest::newRow("Kursiv") << "btnItalic" << span("font-style:italic;");
        QTest::newRow("Unterstrichen") << "btnUnderline" << span("text-decoration: underline;");
        QTest::newRow("Durchgestrichen") << "btnStrikeOut" << span("text-decoration: line-through;");
        QTest::newRow("Textfarbe") << "btnForegroundColor" << span("color:#ff0000;");
        QTest::newRow("Text markieren") << "btnMarker" << span("background-color:#ffff00;");
        QTest::newRow("Aufzählung Punkt") << "btnListBullet" << "<ul " + list + li + "</ul>";
        QTest::newRow("Aufzählung Quadrat") << "btnListSquare" << "<ul type=\"square\" " + list + li + "</ul>";
        QTest::newRow("Nummerierung") << "btnListNum" << "<ol " + list + li + "</ol>";
        QTest::newRow("Alphabetisch") << "btnListAbc" << "<ol type=\"a\" " + list + li + "</ol>";
        QTest::newRow("Einzug vergrößern") << "btnIncreaseIndent" << p.arg(1) + "Ein Wort hier</p>";
        // At indentation 0 there is nothing to take away, so the expected paragraph is the
        // unchanged one.
        QTest::newRow("Einzug verkleinern at 0") << "btnDecreaseIndent" << p.arg(0) + "Ein Wort hier</p>";
    }
    void toolBarActions()
    {
        QFETCH(QString, buttonName);
        QFETCH(QString, fragment);
        // Only the text colour button opens a chooser, but the answer is prepared for each row, so
        // the body can stay the same for all of them.
        answerColourDialog(Qt::red);
        KAVRichTextEdit field;
        field.editor()->setPlainText(QStringLiteral("Ein Wort hier"));
        // Characters 4 to 7 are "Wort". Inline buttons change just these, while list and
        // indentation buttons act on the whole paragraph around them.
        select(field, 4, 8);
        button(field, qPrintable(buttonName))->click();
        QVERIFY2(body(field).contains(fragment), qPrintable(body(field)));
        // One undo step takes it back.
        field.editor()->undo();
        // setPlainText() starts a fresh undo history, so this single step concerns the click
        // alone. Each button must group its edits into one step, and the three checks cover spans,
        // lists and indentation together.
        QVERIFY(!body(field).contains(QStringLiteral("<span")));
        QVERIFY(!body(field).contains(QStringLiteral("<li")));
        QVERIFY(body(field).contains(p0()));
    }
    // Without a selection the buttons change the format for the next typed text. Bold and italic
    // add up, and the second click on bold takes away only that one, so the "!" stays italic.
    void typedTextTakesTheFormat()
    {
        KAVRichTextEdit field;
        field.editor()->setPlainText(QStringLiteral("Ein "));
        field.editor()->moveCursor(QTextCursor::End);
        button(field, "btnBold")->click();
        button(field, "btnItalic")->click();
        field.editor()->insertPlainText(QStringLiteral("Wort"));
        QVERIFY(body(field).contains(QStringLiteral("Ein <span style=\" font-weight:600; font-style:italic;\">Wort</span>")));
        button(field, "btnBold")->click();
        field.editor()->insertPlainText(QStringLiteral("!"));
        QVERIFY(body(field).contains(QStringLiteral("<span style=\" font-style:italic;\">!</span>")));
    }
    void baseFontOfTheReportTexts()
    {
        KAVRichTextEdit field;
        QCOMPARE(field.editor()->font().pointSizeF(), 8.25);
        field.editor()->setPlainText(QStringLiteral("Text"));
        QVERIFY(field.editor()->toHtml().contains(QStringLiteral("font-size:8.25pt;")));
        // Qt's default indent width is 40, so the value 20 has to be set on the document by the
        // field.
        QCOMPARE(field.editor()->document()->indentWidth(), 20.0);
        QCOMPARE(button(field, "btnBold")->toolTip(), QStringLiteral("Fett"));
        QCOMPARE(button(field, "btnCopyFormat")->toolTip(), QStringLiteral("Format übertragen"));
        // The three focus policies differ: bold is reached by a click but not with Tab, strike-out
        // with Tab but not by a click, and the format painter by both.
        QCOMPARE(button(field, "btnBold")->focusPolicy(), Qt::ClickFocus);
        QCOMPARE(button(field, "btnStrikeOut")->focusPolicy(), Qt::TabFocus);
        QCOMPARE(button(field, "btnCopyFormat")->focusPolicy(), Qt::StrongFocus);
    }

    void toolBarFollowsTheCursor()
    {
        KAVRichTextEdit field;
        QTextEdit *edit = field.editor();
        // The plain text is "a fett unter weg gelb z". Bold covers characters 2 to 5, the
        // underline 7 to 11, the strike-out 13 to 15 and the marking 17 to 20.
        edit->setHtml(QStringLiteral("<p>a <b><i>fett</i></b> <u>unter</u> <s>weg</s> "
                                     "<span style=\"background-color:#ffff00\">gelb</span> z</p>"));
        const auto at = [&](int position) {
            QTextCursor cursor(edit->document());
            cursor.setPosition(position);
            edit->setTextCursor(cursor);
        };
        at(4); // inside "fett"
        QVERIFY(button(field, "btnBold")->isChecked());
        QVERIFY(button(field, "btnItalic")->isChecked());
        QVERIFY(!button(field, "btnUnderline")->isChecked());
        at(9); // inside "unter"
        QVERIFY(!button(field, "btnBold")->isChecked());
        QVERIFY(button(field, "btnUnderline")->isChecked());
        at(15); // inside "weg"
        QVERIFY(button(field, "btnStrikeOut")->isChecked());
        QCOMPARE(field.markingColor(), QColor(Qt::yellow));
        at(19); // inside "gelb"
        // markingColor() is the colour the next click would apply, not the one under the cursor.
        // On yellow text it is therefore white, and on unmarked text yellow.
        QCOMPARE(field.markingColor(), QColor(Qt::white));
        // A selection made backwards reads the character before the cursor.
        select(field, 8, 3);
        // The cursor stands at 3, so the bold "f" at 2 decides, although it lies outside the
        // selection. In the next selection the cursor is at 7 and the plain space at 6 decides.
        QVERIFY(button(field, "btnBold")->isChecked());
        select(field, 12, 7);
        QVERIFY(!button(field, "btnBold")->isChecked());
        select(field, 2, 8); // forwards: the first selected character
        // Going forwards, the character before the cursor would be the "u" at 7, which is not
        // bold. The button is checked because the first selected character, the "f" at 2, counts
        // instead.
        QVERIFY(button(field, "btnBold")->isChecked());
    }
    void markerToggles()
    {
        KAVRichTextEdit field;
        field.editor()->setPlainText(QStringLiteral("Ein Wort hier"));
        select(field, 4, 8);
        button(field, "btnMarker")->click();
        QCOMPARE(formatAt(field, 5).background().color(), QColor(Qt::yellow));
        // The cursor ends at 5, so the marked "W" at 4 is read and the next click applies white.
        // That click covers 5 to 7 only and leaves the "W" yellow.
        select(field, 8, 5); // backwards over marked text
        QCOMPARE(field.markingColor(), QColor(Qt::white));
        button(field, "btnMarker")->click();
        // Taking the marking away paints the background white and does not clear it, so a later
        // reader must treat white as unmarked.
        QCOMPARE(formatAt(field, 5).background().color(), QColor(Qt::white));
        QCOMPARE(formatAt(field, 4).background().color(), QColor(Qt::yellow));
        select(field, 5, 8);
        // The same range selected forwards reads the "o" at 5, which is now white, and so the next
        // colour is yellow again.
        QCOMPARE(field.markingColor(), QColor(Qt::yellow));
    }

    // Colouring must give the same HTML whichever way the text was selected, and must not turn the
    // selection round: the anchor stays at 8 and the position at 4.
    void colourBothDirections()
    {
        answerColourDialog(Qt::blue);
        KAVRichTextEdit forwards;
        KAVRichTextEdit backwards;
        for (KAVRichTextEdit *field : {&forwards, &backwards})
            field->editor()->setPlainText(QStringLiteral("Ein Wort hier"));
        select(forwards, 4, 8);
        select(backwards, 8, 4);
        button(forwards, "btnForegroundColor")->click();
        button(backwards, "btnForegroundColor")->click();
        QCOMPARE(body(backwards), body(forwards));
        QCOMPARE(backwards.editor()->textCursor().anchor(), 8);
        QCOMPARE(backwards.editor()->textCursor().position(), 4);
    }
    void colourEveryCharacter()
    {
        answerColourDialog(Qt::red);
        KAVRichTextEdit field;
        QTextEdit *edit = field.editor();
        // The sample puts a non-ASCII character, a paragraph break and an image inside one
        // selection, because each of them could interrupt colouring that goes from one character
        // to the next.
        edit->setPlainText(QStringLiteral("Preis 5€ ok\nBild "));
        QTextCursor end(edit->document());
        end.movePosition(QTextCursor::End);
        QTextImageFormat image;
        image.setName(QStringLiteral(":/KAVMainWindow/Resources/icon-texte.png"));
        end.insertImage(image);
        end.insertText(QStringLiteral(" ende"));
        const int breakAt = edit->toPlainText().indexOf(QLatin1Char('\n'));
        // Counted from the end, the document holds the closing paragraph separator (1), " ende"
        // (5) and the image (1). With 24 characters in all, the image is at 24 - 7 = 17, which the
        // next line confirms.
        const int imageAt = edit->document()->characterCount() - 7;
        QCOMPARE(edit->document()->characterAt(imageAt), QChar(QChar::ObjectReplacementCharacter));
        const QTextCharFormat breakBefore = edit->document()->findBlockByNumber(0).charFormat();
        const QTextCharFormat imageBefore = formatAt(field, imageAt);

        // The selection begins at the "5" and runs to the last valid cursor position. That is one
        // less than the character count, because the count includes the final separator.
        select(field, 6, edit->document()->characterCount() - 1);
        button(field, "btnForegroundColor")->click();
        QCOMPARE(formatAt(field, 7).foreground().color(), QColor(Qt::red)); // the euro sign
        QCOMPARE(formatAt(field, 6).foreground().color(), QColor(Qt::red));
        QCOMPARE(formatAt(field, breakAt + 1).foreground().color(), QColor(Qt::red));
        // The image keeps its format entirely, while the text after it is coloured again: imageAt
        // + 1 is the space and imageAt + 2 the "e" of "ende".
        QCOMPARE(formatAt(field, imageAt), imageBefore);
        QCOMPARE(formatAt(field, imageAt + 2).foreground().color(), QColor(Qt::red));
        // The space just before the selection is still without any brush, so the colour has not
        // spilled over to the left.
        QCOMPARE(formatAt(field, 5).foreground().style(), Qt::NoBrush);
        // The paragraph break lies inside the selection too, but its own format must stay as it
        // was.
        QCOMPARE(edit->document()->findBlockByNumber(1).charFormat(), breakBefore);
    }
    void cancelledColourChangesNothing()
    {
        answerColourDialog(Qt::red);
        KAVRichTextEdit field;
        field.editor()->setPlainText(QStringLiteral("Ein Wort hier"));
        select(field, 4, 8);
        button(field, "btnForegroundColor")->click();
        const QString red = body(field);
        QVERIFY(red.contains(QStringLiteral("color:#ff0000;")));
        // An invalid colour makes the runner reject the chooser. The selection from before is
        // still there, so a colour applied by mistake would show up in the HTML.
        answerColourDialog(QColor());
        button(field, "btnForegroundColor")->click();
        QCOMPARE(body(field), red);
        // Without a selection neither.
        field.editor()->moveCursor(QTextCursor::End);
        // With a bare cursor a click could still alter the format for the next typed text, which
        // the HTML would not reveal. That format is therefore compared directly.
        const QTextCharFormat typing = field.editor()->currentCharFormat();
        button(field, "btnForegroundColor")->click();
        QCOMPARE(field.editor()->currentCharFormat(), typing);
    }

    // The text colour's chooser keeps Qt's own title, in the program's language.
    void colourDialogTitle_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("title");
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "Farbauswahl";
        QTest::newRow("British English") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "Select Color";
        QTest::newRow("Spanish") << QLocale(QLocale::Spanish, QLocale::Spain) << "Selecciona color";
    }
    void colourDialogTitle()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, title);
        // The translation has to be in place before the click, as the chooser takes its title when
        // it is created. The file name is put together from the locale, for instance
        // "qtBase_de_DE" for German.
        QVERIFY(ovxtest::useLanguage(locale, QStringLiteral("qtBase_") + locale.name()));
        QString shown;
        ovx::setDialogRunner([&shown](QDialog *dialog) {
            // The title is copied while the dialog still exists, and rejecting it lets the click
            // return.
            shown = dialog->windowTitle();
            dialog->reject();
            return dialog->result();
        });
        KAVRichTextEdit field;
        button(field, "btnForegroundColor")->click();
        QCOMPARE(shown, title);
    }

    void numberedListFromBulletList()
    {
        KAVRichTextEdit field;
        QTextEdit *edit = field.editor();
        edit->setPlainText(QStringLiteral("eins\nzwei"));
        edit->selectAll();
        button(field, "btnListBullet")->click();
        button(field, "btnIncreaseIndent")->click();
        QTextList *bullets = edit->textCursor().currentList();
        QVERIFY(bullets);
        QCOMPARE(bullets->count(), 2);
        // setFormat() replaces the whole format, so the present one is copied and only its indent
        // changed. The value 2 differs from that of a new list, which lets the later check prove
        // that the indent is carried over.
        bullets->setFormat([&] {
            QTextListFormat f = bullets->format();
            f.setIndent(2);
            return f;
        }());
        select(field, 1, 1);
        QVERIFY(button(field, "btnListBullet")->isChecked());
        edit->selectAll();
        // Changing the kind of list must turn both paragraphs into one numbered list and move the
        // checked state from one button to the other.
        button(field, "btnListNum")->click();
        QVERIFY(!button(field, "btnListBullet")->isChecked());
        QVERIFY(button(field, "btnListNum")->isChecked());
        QTextList *numbers = edit->document()->firstBlock().textList();
        QVERIFY(numbers);
        QCOMPARE(numbers->format().style(), QTextListFormat::ListDecimal);
        QCOMPARE(numbers->format().indent(), 2);
        QCOMPARE(numbers->count(), 2);
    }
    void uncheckingTheListEndsIt()
    {
        KAVRichTextEdit field;
        QTextEdit *edit = field.editor();
        edit->setPlainText(QStringLiteral("eins\nzwei"));
        edit->selectAll();
        button(field, "btnListAbc")->click();
        QVERIFY(edit->document()->lastBlock().textList());
        button(field, "btnListAbc")->click();
        QVERIFY(!button(field, "btnListAbc")->isChecked());
        // Taking a paragraph out of a QTextList adds the list's indent to the paragraph's own. The
        // text would remain shifted unless the field takes that back, hence the check for 0 on
        // each paragraph.
        for (QTextBlock b = edit->document()->firstBlock(); b.isValid(); b = b.next()) {
            QVERIFY(!b.textList());
            QCOMPARE(b.blockFormat().indent(), 0);
        }
    }
    void indentationStopsAtZero()
    {
        KAVRichTextEdit field;
        field.editor()->setPlainText(QStringLiteral("eins\nzwei"));
        field.editor()->selectAll();
        button(field, "btnIncreaseIndent")->click();
        button(field, "btnIncreaseIndent")->click();
        QCOMPARE(field.editor()->document()->lastBlock().blockFormat().indent(), 2);
        // Two steps in and three steps out: the surplus step must stop at 0 for both paragraphs
        // and not go to -1.
        for (int i = 0; i < 3; ++i)
            button(field, "btnDecreaseIndent")->click();
        QCOMPARE(field.editor()->document()->firstBlock().blockFormat().indent(), 0);
        QCOMPARE(field.editor()->document()->lastBlock().blockFormat().indent(), 0);
    }

    void formatPainter()
    {
        KAVRichTextEdit field;
        QTextEdit *edit = field.editor();
        field.resize(400, 200);
        field.show();
        edit->setHtml(QStringLiteral("<p><span style=\"font-weight:600; color:#ff0000;\">Rot</span> andere Worte</p>"));
        // A bare cursor behind the "R" is enough to pick up the format, which is then held until
        // it has been applied once.
        select(field, 1, 1);
        button(field, "btnCopyFormat")->click();
        QVERIFY(!field.pickedUpFormat().properties().isEmpty());
        const QTextCharFormat picked = field.pickedUpFormat();
        select(field, 4, 10); // "andere", as a drag leaves it
        // Only the release is sent, since a press would drop the selection made above. Mouse
        // events of a text edit arrive at its viewport, so the target is the viewport and not the
        // edit.
        QTest::mouseRelease(edit->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(formatAt(field, 5), picked);
        QCOMPARE(formatAt(field, 5).fontWeight(), int(QFont::Bold));
        // The painter works once. Applying the format empties the stored one, so the second
        // release below leaves "Worte" uncoloured.
        QVERIFY(field.pickedUpFormat().properties().isEmpty());
        select(field, 11, 16);
        QTest::mouseRelease(edit->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(formatAt(field, 12).foreground().style(), Qt::NoBrush);
    }

    void toolBarDoesNotTeachTheList()
    {
        FieldWindow w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        KAVRichTextEdit *field = w.field;
        field->setCompleter(new KAVCompleter(3, QStringLiteral("Leistungsstand"), 12, QString(), 4));
        KAVCompleter *list = field->completer();
        const int before = list->entryCount();
        QTest::keyClicks(field->editor(), QStringLiteral("Beton geliefert"));
        // The click moves the focus from the text into the field's own tool bar. That does not
        // count as leaving the field, so the half-written text is not added to the list, and the
        // editor has the focus again afterwards.
        QTest::mouseClick(button(*field, "btnBold"), Qt::LeftButton);
        QCOMPARE(list->entryCount(), before);
        QVERIFY(!list->entries().contains(QStringLiteral("Beton geliefert")));
        QVERIFY(field->editor()->hasFocus());
        // A click on the free part of the tool bar too.
        QTest::keyClicks(field->editor(), QStringLiteral(" heute"));
        QWidget *toolbar = field->findChild<QWidget *>(QStringLiteral("toolbar"));
        QTest::mouseClick(toolbar, Qt::LeftButton, {}, QPoint(toolbar->width() - 5, 5));
        QCOMPARE(list->entryCount(), before);
        // Back in the text, leaving the field for another one teaches it.
        field->editor()->setFocus();
        // This is the first time the focus goes outside the field. Exactly one entry is added,
        // with the full text including the words typed after the tool bar was used.
        w.other->setFocus();
        QCOMPARE(list->entryCount(), before + 1);
        QCOMPARE(list->entries().first(), QStringLiteral("Beton geliefert heute"));
    }
};


// The enlarged editor over a report of a real diary file.
class TestRichTextEditDialog : public QObject
{
    Q_OBJECT
    // Runs the dialog over the report's progress cell; the runner types and presses the button.
    static void runDialog(ReportFixture &report, QDialogButtonBox::StandardButton pressed, const QString &typed,
                          QString *shownHtml = nullptr)
    {
        // The dialog works directly on the report's model and cell, so what it stores can be read
        // from the fixture after this function has returned.
        KAVRichTextEditDialog dialog(report.model(), QStringLiteral("progress"), report.progressIndex(), 0, nullptr);
        // The runner is called from within execDialog(). It takes the HTML before typing, so the
        // caller sees what the dialog loaded, and then writes at the end of the text and presses
        // the requested button. It refers to locals, which is why it is removed before returning.
        ovx::setDialogRunner([&](QDialog *d) {
            auto *dlg = qobject_cast<KAVRichTextEditDialog *>(d);
            QTextEdit *edit = dlg->richTextEdit()->editor();
            if (shownHtml)
                *shownHtml = edit->toHtml();
            edit->moveCursor(QTextCursor::End);
            edit->insertPlainText(typed);
            dlg->buttonBox()->button(pressed)->click();
            return dlg->result();
        });
        ovx::execDialog(&dialog);
        ovx::setDialogRunner({});
    }

private slots:
    void initTestCase() { kavInitResources(); }
    void init()
    {
        ovxtest::clearSettings();
    }
    void cleanup()
    {
        // A failed check leaves a case early, so the shared pointers are reset here and not at the
        // end of the cases themselves.
        ovx::setDialogRunner({});
        setOvxMainWindow(nullptr);
    }

    void titleByKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("title");
        QTest::newRow("0") << 0 << "Leistungsstand";
        QTest::newRow("1") << 1 << "Besondere Vorkommnisse";
        QTest::newRow("2") << 2 << "Eingriffe in Tragwerke";
        QTest::newRow("3") << 3 << "Prüfungen / Messungen";
        QTest::newRow("4") << 4 << "Sonstige Notizen";
        // Kinds outside 0 to 4 give an empty title on either side of the range, and the dialog can
        // still be built.
        QTest::newRow("-1") << -1 << "";
        QTest::newRow("5") << 5 << "";
    }
    void titleByKind()
    {
        QFETCH(int, kind);
        QFETCH(QString, title);
        // A null model with an invalid index is accepted, which lets title and size be checked
        // without a report.
        KAVRichTextEditDialog dialog(nullptr, QStringLiteral("progress"), QModelIndex(), kind, nullptr);
        QCOMPARE(dialog.windowTitle(), title);
    }
    void sizeOfTheMainWindow()
    {
        QWidget mainWindow;
        mainWindow.resize(1001, 603);
        setOvxMainWindow(&mainWindow);
        KAVRichTextEditDialog dialog(nullptr, QStringLiteral("progress"), QModelIndex(), 0, &mainWindow);
        // The dialog takes three quarters of the main window and drops the fraction: 1001 * 0.75 =
        // 750.75 becomes 750, and 603 * 0.75 = 452.25 becomes 452. The odd sizes are chosen so
        // that rounding up would be noticed.
        QCOMPARE(dialog.size(), QSize(750, 452));
        QVERIFY(dialog.windowFlags() & Qt::Window);
    }
    // Follows the font size on its way there and back: 8.25pt in the report, 10.25pt in the
    // dialog, and 8.25pt again after OK, for the old words as well as the typed ones.
    void okStoresAtTheBaseSize()
    {
        ReportFixture report(storedHtml(QStringLiteral("Rohbau fertig")));
        QVERIFY(report.isValid());
        QVERIFY(report.storedProgress().contains(QStringLiteral("font-size:8.25pt;")));
        QString shown;
        runDialog(report, QDialogButtonBox::Ok, QStringLiteral(", Dach folgt"), &shown);
        QVERIFY(shown.contains(QStringLiteral("font-size:10.25pt;")));
        // The HTML is loaded into a second field to read the size that really applies to the first
        // character, since a matching string could also stand in an outer element.
        KAVRichTextEdit shownField;
        shownField.editor()->setHtml(shown);
        QCOMPARE(formatAt(shownField, 0).fontPointSize(), 10.25);
        // The report holds the text now; written with it, it changes the diary.
        QVERIFY(report.model()->isDirty());
        QVERIFY(report.model()->isDirty());
        // OK only changes the model. The stored text is read after submitting, because until then
        // the diary still holds the old one.
        QVERIFY(report.model()->submitAll());
        const QString stored = report.storedProgress();
        QVERIFY(stored.contains(QStringLiteral("font-size:8.25pt;")));
        QVERIFY(!stored.contains(QStringLiteral("10.25pt")));
        QCOMPARE(QTextDocumentFragment::fromHtml(stored).toPlainText(), QStringLiteral("Rohbau fertig, Dach folgt"));
        // The typed words are at the base size too, not at the platform's default.
        KAVRichTextEdit reread;
        reread.editor()->setHtml(stored);
        QTextCursor last(reread.editor()->document());
        // At the end of the document the cursor reports the format of the last character, which
        // belongs to the typed ", Dach folgt".
        last.movePosition(QTextCursor::End);
        QCOMPARE(last.charFormat().fontPointSize(), 8.25);
    }
    void emptyCellTypedAtTheShownSize()
    {
        // An empty cell brings no font size of its own, so the typed word gets the dialog's
        // 10.25pt. That size has to be brought back to 8.25pt even though there was no old text to
        // take it from.
        ReportFixture report(QStringLiteral(""));
        QVERIFY(report.isValid());
        QString shown;
        runDialog(report, QDialogButtonBox::Ok, QStringLiteral("Neu"), &shown);
        QVERIFY(report.model()->submitAll());
        const QString stored = report.storedProgress();
        QVERIFY(stored.contains(QStringLiteral("font-size:8.25pt;")));
        QVERIFY(!stored.contains(QStringLiteral("10.25pt")));
        QCOMPARE(QTextDocumentFragment::fromHtml(stored).toPlainText(), QStringLiteral("Neu"));
    }
    void otherSizesStay()
    {
        ReportFixture report(QStringLiteral("<p><span style=\" font-size:14pt;\">Groß</span></p>"));
        QVERIFY(report.isValid());
        // Nothing is typed, but OK still writes the text back. A size that was set on purpose,
        // here 14pt, must come through unchanged while the base size is converted.
        runDialog(report, QDialogButtonBox::Ok, QString());
        QVERIFY(report.model()->submitAll());
        QVERIFY(report.storedProgress().contains(QStringLiteral("font-size:14pt;")));
    }
    void cancelLeavesTheCell()
    {
        const QString before = storedHtml(QStringLiteral("Rohbau fertig"));
        ReportFixture report(before);
        QVERIFY(report.isValid());
        runDialog(report, QDialogButtonBox::Cancel, QStringLiteral(" und mehr"));
        QVERIFY(!report.model()->isDirty());
        // The cell must equal the original string exactly. If the dialog had written its HTML
        // back, even unedited text would differ at least in its markup.
        QCOMPARE(report.model()->data(report.progressIndex()).toString(), before);
        // Submitting without pending changes has to succeed and leave the stored text alone, so
        // the typed " und mehr" is gone for good.
        QVERIFY(report.model()->submitAll());
        QCOMPARE(report.storedProgress(), before);
    }
};

OVX_TEST_CLASS(TestRichTextEdit)
OVX_TEST_CLASS(TestRichTextEditDialog)

#include "tst_richtextedit.moc"
