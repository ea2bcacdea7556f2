/*
 * Drives the text editor dialog through its own child widgets and checks the result code, the
 * signals and the character formats that come out. A test builds an editor, sets it up through its
 * setters, types or clicks, and then presses OK or Cancel directly, so no modal loop runs. A slot
 * ending in _data fills the table for the slot of the same name, which QtTest runs once per row
 * with a fresh editor. The font tests depend on the Liberation Sans and Symbola fonts being
 * installed on the machine.
 */
#include "kavresources.h"
#include "kavtexteditor.h"
#include "ovxtest.h"
#include "recordedboxes.h"

#include <QFontComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextCursor>
#include <QTextDocument>

// A QVariant carries these types only once they are declared: the colour pointer is read back from
// a recorded signal, and the purpose is a column type of the data tables.
Q_DECLARE_METATYPE(QColor *)
Q_DECLARE_METATYPE(OvxTextEditorPurpose)

namespace {
// The editor with its colour dialog answered by the test.
class Editor : public KAVTextEditor
{
public:
    using KAVTextEditor::KAVTextEditor;
    // Left unset this is an invalid colour, which is also what Qt's colour dialog returns when the
    // user cancels it.
    QColor nextColour;

protected:
    // Answering here keeps a modal colour dialog from opening, which would block the test inside
    // the button's click().
    QColor chooseTextColor(const QColor &) override { return nextColour; }
};

// The search covers nested children and yields null if none has this type and object name, so the
// names used in the tests must match those the editor gives its widgets.
QPushButton *button(QObject *editor, const char *name)
{
    return editor->findChild<QPushButton *>(QLatin1String(name));
}
QPlainTextEdit *textEdit(QObject *editor)
{
    return editor->findChild<QPlainTextEdit *>(QStringLiteral("textEdit"));
}
QFontComboBox *fontCombo(QObject *editor)
{
    return editor->findChild<QFontComboBox *>(QStringLiteral("comboBoxFont"));
}
// The format of a cursor without a selection is that of the character before it, so at the end of
// the document this is the size of the last character.
double pointSizeAtEnd(QTextDocument *document)
{
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    return cursor.charFormat().fontPointSize();
}
} // namespace

class TestTextEditor : public QObject
{
    Q_OBJECT
private slots:
    void iconsOfTheInputsAreCompiledIn_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"icon-completerbutton.png", "icon-allgemein-ok.png", "icon-allgemein-cancel.png",
                                 "icon-texte.png", "icon-programm.ico", "icon-texteditor-fett.png",
                                 "icon-texteditor-kursiv.spanisch.png", "icon-texteditor-unterstrichen.png"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void iconsOfTheInputsAreCompiledIn()
    {
        QFETCH(QString, name);
        kavInitResources();
        // A null image means either that the path is missing or that no image plugin could decode
        // the data, so the .ico row also needs Qt's ICO support.
        QVERIFY(!QImage(QStringLiteral(":/KAVMainWindow/Resources/") + name).isNull());
    }
    void title_data()
    {
        QTest::addColumn<OvxTextEditorPurpose>("purpose");
        QTest::addColumn<QString>("title");
        QTest::newRow("new text") << OvxTextEditorPurpose::NewText << "Text eingeben";
        QTest::newRow("existing text") << OvxTextEditorPurpose::EditText << "Text bearbeiten";
        QTest::newRow("new symbol") << OvxTextEditorPurpose::NewSymbol << "Symbol erstellen";
    }
    void title()
    {
        QFETCH(OvxTextEditorPurpose, purpose);
        QFETCH(QString, title);
        KAVTextEditor editor(Qt::black, purpose);
        QCOMPARE(editor.windowTitle(), title);
        QVERIFY(!(editor.windowFlags() & Qt::WindowContextHelpButtonHint));
    }
    // OK accepts only if there is text that is not blank and something was changed. "blank after
    // bold" shows that a format change does not make up for blank text, and "colour only" that a
    // format change is enough when text exists.
    void ok_data()
    {
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("unchanged") << "Hallo" << "" << "" << false;
        QTest::newRow("empty") << "" << "" << "" << false;
        QTest::newRow("blank typed") << "" << "   " << "" << false;
        QTest::newRow("blank after bold") << "" << "  " << "bold" << false;
        QTest::newRow("typed") << "Hallo" << "!" << "" << true;
        QTest::newRow("colour only") << "Hallo" << "" << "colour" << true;
        QTest::newRow("bold only") << "Hallo" << "" << "bold" << true;
        // Going from off to on counts as a change even without a click. The next row sets bold to
        // the state it already has and therefore counts as none.
        QTest::newRow("setBold true") << "Hallo" << "" << "setBold true" << true;
        QTest::newRow("setBold false") << "Hallo" << "" << "setBold false" << false;
        // A colour set by the program is no change, while the same kind of change made through the
        // colour button is one.
        QTest::newRow("setTextColor") << "Hallo" << "" << "setTextColor" << false;
    }
    void ok()
    {
        QFETCH(QString, initial);
        QFETCH(QString, typed);
        QFETCH(QString, change);
        QFETCH(bool, accepted);
        Editor editor(Qt::black, OvxTextEditorPurpose::EditText);
        // The initial text must not count as a change, or the row "unchanged" would be accepted.
        editor.setText(initial);
        QTest::keyClicks(textEdit(&editor), typed);
        if (change == QLatin1String("bold")) {
            button(&editor, "pushButtonTextBold")->click();
        } else if (change == QLatin1String("colour")) {
            editor.nextColour = Qt::red;
            button(&editor, "pushButtonTextColor")->click();
        } else if (change == QLatin1String("setBold true")) {
            editor.setBold(true);
        } else if (change == QLatin1String("setBold false")) {
            editor.setBold(false);
        } else if (change == QLatin1String("setTextColor")) {
            editor.setTextColor(Qt::blue);
        }
        button(&editor, "pushButtonOk")->click();
        // A dialog's result is Rejected before it is closed too, so the rows with false prove only
        // that OK did not accept.
        QCOMPARE(editor.result(), int(accepted ? QDialog::Accepted : QDialog::Rejected));
    }
    // The stored size is the chosen size times the scale. The minimum of 3 applies before scaling:
    // size 2 becomes 3 and gives 3 * 2.0 = 6, whereas scaling first would give 4.
    void okScalesThePointSize_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("size");
        QTest::addColumn<double>("result");
        QTest::newRow("2.0 at 16") << 2.0 << 16 << 32.0;
        QTest::newRow("2.0 at 2 raised to 3") << 2.0 << 2 << 6.0;
        QTest::newRow("1.0 at 36") << 1.0 << 36 << 36.0;
        QTest::newRow("0.5 at 16") << 0.5 << 16 << 8.0;
    }
    void okScalesThePointSize()
    {
        QFETCH(double, scale);
        QFETCH(int, size);
        QFETCH(double, result);
        KAVTextEditor editor(Qt::black, OvxTextEditorPurpose::NewText);
        QSignalSpy documents(&editor, &KAVTextEditor::textDocumentChanged);
        editor.setContextValue(scale);
        editor.setFontSize(size);
        QTest::keyClicks(textEdit(&editor), QStringLiteral("Hallo"));
        // Drops what setting up and typing may have emitted, so that the document read below comes
        // from the click on OK.
        documents.clear();
        button(&editor, "pushButtonOk")->click();
        QVERIFY(!documents.isEmpty());
        // The signal carries a pointer, so the document is examined while the editor still lives.
        auto *document = documents.last().at(0).value<QTextDocument *>();
        QCOMPARE(pointSizeAtEnd(document), result);
        QCOMPARE(editor.result(), int(QDialog::Accepted));
    }
    void okGivesTheWholeTextTheTextColour()
    {
        KAVTextEditor editor(Qt::darkGreen, OvxTextEditorPurpose::NewText);
        editor.setText(QStringLiteral("Hallo"));
        // Without this typed character nothing would have changed and OK would not accept.
        QTest::keyClicks(textEdit(&editor), QStringLiteral("!"));
        button(&editor, "pushButtonOk")->click();
        QTextCursor cursor(textEdit(&editor)->document());
        // Position 1 looks at the "H" from setText(), not at the typed "!", so the colour must
        // have reached the text that was there before.
        cursor.setPosition(1);
        QCOMPARE(cursor.charFormat().foreground().color(), QColor(Qt::darkGreen));
    }
    void userChangesAreSignalled()
    {
        // The spy can record a signal argument only if its type is known to the meta-object system
        // at run time.
        qRegisterMetaType<QColor *>();
        Editor editor(Qt::black, OvxTextEditorPurpose::NewText);
        QSignalSpy bold(&editor, &KAVTextEditor::textBold);
        QSignalSpy italic(&editor, &KAVTextEditor::textItalic);
        QSignalSpy underline(&editor, &KAVTextEditor::textUnderline);
        QSignalSpy colour(&editor, &KAVTextEditor::colorChanged);
        QSignalSpy size(&editor, &KAVTextEditor::fontSizeChanged);
        editor.setText(QStringLiteral("Hallo"));
        button(&editor, "pushButtonTextBold")->click();
        button(&editor, "pushButtonTextItalic")->click();
        button(&editor, "pushButtonTextUnderline")->click();
        editor.nextColour = QColor(Qt::red);
        button(&editor, "pushButtonTextColor")->click();
        // An invalid colour acts like a cancelled colour dialog: the click must neither signal nor
        // recolour, so the count below stays at 1 and the text stays red.
        editor.nextColour = QColor();
        button(&editor, "pushButtonTextColor")->click();
        QCOMPARE(bold.size(), 1);
        QCOMPARE(bold.at(0).at(0).toBool(), true);
        QCOMPARE(italic.size(), 1);
        QCOMPARE(underline.size(), 1);
        QCOMPARE(colour.size(), 1);
        // The pointer is followed after the signal has returned, so the colour it points to has to
        // outlive the emission.
        QCOMPARE(*colour.at(0).at(0).value<QColor *>(), QColor(Qt::red));
        QTextCursor cursor(textEdit(&editor)->document());
        // The test selected nothing, so the clicks have to format the whole text; position 2
        // samples the "a" in its middle.
        cursor.setPosition(2);
        const QTextCharFormat format = cursor.charFormat();
        QCOMPARE(format.fontWeight(), int(QFont::Bold));
        QVERIFY(format.fontItalic());
        QVERIFY(format.fontUnderline());
        QCOMPARE(format.foreground().color(), QColor(Qt::red));
        const QFont font = textEdit(&editor)->font();
        QVERIFY(font.bold() && font.italic() && font.underline());
        // QFontInfo names the font really used for drawing, which can differ from the family that
        // was asked for.
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
    }
    void setBoldRunsTheToggleHandlerOnlyOnAChange()
    {
        KAVTextEditor editor(Qt::black, OvxTextEditorPurpose::NewText);
        QSignalSpy bold(&editor, &KAVTextEditor::textBold);
        // The button starts unchecked, so this sets the state it already has and the handler must
        // stay silent.
        editor.setBold(false);
        QCOMPARE(bold.size(), 0);
        editor.setBold(true);
        QCOMPARE(bold.size(), 1);
        QCOMPARE(bold.at(0).at(0).toBool(), true);
        QVERIFY(button(&editor, "pushButtonTextBold")->isChecked());
    }
    void cancelAsksOnlyAfterChanges()
    {
        ovxtest::RecordedBoxes recorded;
        KAVTextEditor editor(Qt::black, OvxTextEditorPurpose::EditText);
        editor.setText(QStringLiteral("Hallo"));
        button(&editor, "pushButtonCancel")->click();
        // Text given by setText() is no change by the user, so Cancel closes without a question.
        QVERIFY(recorded.asked.isEmpty());
        QCOMPARE(editor.result(), int(QDialog::Rejected));
    }
    void cancelAfterTypingAsks()
    {
        ovxtest::RecordedBoxes recorded;
        KAVTextEditor editor(Qt::black, OvxTextEditorPurpose::EditText);
        // The count of this signal tells an open dialog from a rejected one; result() would be
        // Rejected in both cases.
        QSignalSpy rejected(&editor, &QDialog::rejected);
        editor.setText(QStringLiteral("Hallo"));
        QTest::keyClicks(textEdit(&editor), QStringLiteral(" Welt"));
        // The answer has to be set before the click, because the question is asked while the click
        // is being handled.
        recorded.answer(ovx::BoxButton::No);
        button(&editor, "pushButtonCancel")->click();
        QCOMPARE(recorded.titles(), QStringList({"Änderungen verwerfen"}));
        QCOMPARE(recorded.texts(), QStringList({"Möchten Sie die Änderungen tatsächlich verwerfen?"}));
        QCOMPARE(recorded.asked.at(0).buttons, ovx::BoxButton::Yes | ovx::BoxButton::No);
        QCOMPARE(rejected.size(), 0);
        QCOMPARE(textEdit(&editor)->toPlainText(), QStringLiteral("Hallo Welt"));
        recorded.answer(ovx::BoxButton::Yes);
        button(&editor, "pushButtonCancel")->click();
        QCOMPARE(rejected.size(), 1);
    }
    void closingRejectsWithoutAsking()
    {
        ovxtest::RecordedBoxes recorded;
        KAVTextEditor editor(Qt::black, OvxTextEditorPurpose::EditText);
        // QDialog turns a close into a rejection only while it is visible, so the dialog must be
        // shown first.
        editor.show();
        QTest::keyClicks(textEdit(&editor), QStringLiteral("x"));
        QSignalSpy rejected(&editor, &QDialog::rejected);
        editor.close();
        QCOMPARE(rejected.size(), 1);
        QVERIFY(recorded.asked.isEmpty());
    }
    // The rows pair a family name known from Windows with the installed font that has to replace
    // it.
    void windowsFamiliesUseTheInstalledStandIns_data()
    {
        QTest::addColumn<OvxTextEditorPurpose>("purpose");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("installed");
        QTest::newRow("Arial") << OvxTextEditorPurpose::NewText << "Arial" << "Liberation Sans";
        QTest::newRow("Wingdings") << OvxTextEditorPurpose::NewSymbol << "Wingdings" << "Symbola";
    }
    void windowsFamiliesUseTheInstalledStandIns()
    {
        QFETCH(OvxTextEditorPurpose, purpose);
        QFETCH(QString, family);
        QFETCH(QString, installed);
        KAVTextEditor editor(Qt::black, purpose);
        editor.setText(QStringLiteral("abc"));
        editor.setFontFamily(family);
        // The combo box, the widget's font and the characters already in the document must agree
        // on the replacement, so each is checked by itself.
        QCOMPARE(fontCombo(&editor)->currentText(), installed);
        QCOMPARE(QFontInfo(textEdit(&editor)->font()).family(), installed);
        QTextCursor cursor(textEdit(&editor)->document());
        cursor.setPosition(1);
        QCOMPARE(cursor.charFormat().fontFamily(), installed);
    }
    void symbolModeOffersOnlySymbolFonts()
    {
        KAVTextEditor editor(Qt::black, OvxTextEditorPurpose::NewSymbol);
        QFontComboBox *combo = fontCombo(&editor);
        QStringList offered;
        for (int i = 0; i < combo->count(); ++i)
            offered << combo->itemText(i);
        QVERIFY(offered.contains(QStringLiteral("Symbola")));
        for (const QString &family : qAsConst(offered))
            QVERIFY2(family == QLatin1String("Symbola") || family.contains(QLatin1String("Wingdings"))
                         || family.contains(QLatin1String("Webdings")),
                     qPrintable(family));
        // A normal editor has to offer more families than the symbol mode; otherwise the list
        // above might be short for lack of fonts instead of through filtering.
        QVERIFY(KAVTextEditor(Qt::black, OvxTextEditorPurpose::NewText).findChild<QFontComboBox *>()->count() > offered.size());
    }
    void unknownFamilyAndSizeLeaveNoSelection()
    {
        KAVTextEditor editor(Qt::black, OvxTextEditorPurpose::NewText);
        editor.setText(QStringLiteral("abc"));
        editor.setFontFamily(QStringLiteral("No Such Family"));
        QCOMPARE(fontCombo(&editor)->currentIndex(), -1);
        // 13 is not among the sizes offered, so the box loses its selection, but the size still
        // takes effect.
        editor.setFontSize(13);
        QCOMPARE(editor.findChild<QComboBox *>(QStringLiteral("comboBoxSize"))->currentIndex(), -1);
        QCOMPARE(textEdit(&editor)->font().pointSize(), 13);
        // A size of 0 is ignored and leaves the 13 set before.
        editor.setFontSize(0);
        QCOMPARE(textEdit(&editor)->font().pointSize(), 13);
    }
};

OVX_TEST_CLASS(TestTextEditor)
#include "tst_texteditor.moc"
