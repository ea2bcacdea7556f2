// Velmora's text dialog: the default marker-text format kept in the settings (mode 4), the
// font scale, the symbol fonts, and when OK and Cancel ask; the main window's command.
#include "masterdatafixture.h"
#include "ovxfonts.h"
#include "ovxtest.h"
#include "recordedboxes.h"
#include "woxresources.h"
#include "woxphotoinfodialog.h"
#include "woxplaninfodialog.h"
#include "woxsettingsimagesizedialog.h"
#include "woxsizesettingsport.h"
#include "woxtexteditor.h"
#include "woxtexteditorport.h"

#include <QColorDialog>
#include <QFontComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>

#include <memory>
#include <QTextCursor>
#include <QTextDocument>

// Lets the enum be a column of test data, as in cancelAsksOnlyForExistingTexts_data: addColumn and
// QFETCH pass values through Qt's meta type system. The macro has to stand outside any namespace
// and before the first use.
Q_DECLARE_METATYPE(OvxTextEditorPurpose)

namespace {
const QString Group = QStringLiteral("MarkerText/");

// Takes a QObject so that it serves the editors built here as well as the QDialog a script
// receives. It returns null for an unknown name, and the callers use the result at once.
QPushButton *button(QObject *editor, const char *name)
{
    return editor->findChild<QPushButton *>(QLatin1String(name));
}

// A cursor without a selection reports the format of the character before it, so at the end of
// "Riss" this is the size of the last letter.
double pointSizeAtEnd(QTextDocument *document)
{
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    return cursor.charFormat().fontPointSize();
}

// The order is family, size, colour, properties; the expected lists in the tests follow it.
QVariantList stored()
{
    QSettings settings;
    return {settings.value(Group + "StandardMarkerTextFontFamily"), settings.value(Group + "StandardMarkerTextFontSize"),
            settings.value(Group + "StandardMarkerTextColor"), settings.value(Group + "StandardMarkerTextProperties")};
}
} // namespace

// The editors are built directly and driven through their child widgets, mostly without being
// shown or executed: OK and Cancel set the result, which is read afterwards. Only where a modal
// dialog opens, such as the colour choice or a command of the main window, does a script take
// over.
class TestWoxTextEditor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { woxInitResources(); }
    void init()
    {
        // Gives each test an empty marker-text group, so that the stored values compared later
        // were written by the test itself.
        ovxtest::clearSettings();
        QSettings().setValue("Language", 31);
    }

    void markerTextDefaultsRestoredAndStored()
    {
        QSettings settings;
        // All four values differ from the defaults Arial, 8, black and 0, so that a value the
        // restoring misses shows up in the comparison at the end.
        settings.setValue(Group + "StandardMarkerTextFontFamily", "DejaVu Serif");
        settings.setValue(Group + "StandardMarkerTextFontSize", 14);
        settings.setValue(Group + "StandardMarkerTextColor", "#ff0000");
        settings.setValue(Group + "StandardMarkerTextProperties", 7);
        WOXTextEditor editor(QColor(), OvxTextEditorPurpose::MarkerTextDefaults);
        QCOMPARE(editor.windowTitle(), QStringLiteral("Standardeinstellungen Plantexte"));
        // isHidden() instead of isVisible(): the editor is never shown here, and isVisible() would
        // be false for every child.
        QVERIFY(!editor.findChild<QLabel *>("lblHelpText")->isHidden());
        QVERIFY(!editor.findChild<QPlainTextEdit *>("textEdit")->isEnabled());
        QCOMPARE(editor.findChild<QPlainTextEdit *>("textEdit")->toPlainText(), QStringLiteral("0001: Mangelbeschreibung"));
        // Loading the stored format is no edit; only the restoring below counts as one.
        QVERIFY(!editor.modified());
        button(&editor, "pbRestoreDefaults")->click();
        QVERIFY(editor.modified());
        button(&editor, "pushButtonOk")->click();
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        QCOMPARE(stored(), QVariantList({"Arial", 8, "#000000", 0}));
    }

    void storedPropertiesShowPressed()
    {
        // 5 is 4 + 1, with the bit of value 2 clear: two of the three buttons must be pressed and
        // the italic one not.
        QSettings().setValue(Group + "StandardMarkerTextProperties", 5);
        WOXTextEditor editor(QColor(), OvxTextEditorPurpose::MarkerTextDefaults);
        QVERIFY(button(&editor, "pushButtonTextBold")->isChecked());
        QVERIFY(!button(&editor, "pushButtonTextItalic")->isChecked());
        QVERIFY(button(&editor, "pushButtonTextUnderline")->isChecked());
        QVERIFY(!editor.modified());
    }

    void sizeFactor()
    {
        WOXTextEditor editor(Qt::black, OvxTextEditorPurpose::NewText);
        QVERIFY(button(&editor, "pbRestoreDefaults")->isHidden());
        // The scale stands between the size the user picks and the size in the document: 10 in the
        // box times 2.0 gives 20 points.
        editor.setFontScale(2.0);
        editor.setText("Riss");
        auto *sizes = editor.findChild<QComboBox *>("comboBoxSize");
        sizes->setCurrentText("10");
        // Qt emits textActivated only for a choice made by the user, not for setCurrentText(), so
        // the signal is sent by hand.
        emit sizes->textActivated(QStringLiteral("10"));
        button(&editor, "pushButtonOk")->click();
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        QCOMPARE(pointSizeAtEnd(editor.document()), 20.0);
    }

    void symbolModeOffersTheInstalledSymbolFonts()
    {
        WOXTextEditor editor(Qt::black, OvxTextEditorPurpose::NewSymbol);
        auto *fonts = editor.findChild<QFontComboBox *>("comboBoxFont");
        // Without this check the loop would pass on an empty list. It also means that the machine
        // running the test needs a symbol font.
        QVERIFY(fonts->count() > 0);
        for (int i = 0; i < fonts->count(); ++i)
            QVERIFY2(ovx::isSymbolFontFamily(fonts->itemText(i)), qPrintable(fonts->itemText(i)));
    }

    void okWithoutTextRejects()
    {
        WOXTextEditor editor(Qt::black, OvxTextEditorPurpose::NewText);
        // Changes the format but enters no text: OK must then end like a cancelled dialog, so that
        // no empty text is created.
        button(&editor, "pushButtonTextBold")->click();
        button(&editor, "pushButtonOk")->click();
        QCOMPARE(editor.result(), int(QDialog::Rejected));
    }

    void deletingAMarkerTextAsks_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("open");
        // The answer travels as an int and is turned back into a BoxButton in the test. Yes closes
        // the editor, No must leave it open.
        QTest::newRow("yes") << int(ovx::BoxButton::Yes) << false;
        QTest::newRow("no") << int(ovx::BoxButton::No) << true;
    }
    void deletingAMarkerTextAsks()
    {
        QFETCH(int, answer);
        QFETCH(bool, open);
        ovxtest::RecordedBoxes recorded;
        recorded.answer(ovx::BoxButton(answer));
        WOXTextEditor editor(Qt::black, OvxTextEditorPurpose::EditText);
        // Shown because the test reads isVisible() after OK, which would be false for an editor
        // that was never shown, whatever the answer.
        editor.show();
        editor.setText("0007: Fliese");
        editor.findChild<QPlainTextEdit *>("textEdit")->clear();
        button(&editor, "pushButtonOk")->click();
        QCOMPARE(recorded.titles(), QStringList{"Text"});
        QCOMPARE(editor.isVisible(), open);
        // The result means something only once the editor has closed. An emptied text is still
        // accepted, unlike a new text without content, so that the caller learns of the deletion.
        if (!open)
            QCOMPARE(editor.result(), int(QDialog::Accepted));
    }

    void cancelAsksOnlyForExistingTexts_data()
    {
        QTest::addColumn<OvxTextEditorPurpose>("purpose");
        QTest::addColumn<int>("questions");
        // Both rows make the same change before Cancel, so the number of questions depends on the
        // purpose alone.
        QTest::newRow("new text") << OvxTextEditorPurpose::NewText << 0;
        QTest::newRow("existing text") << OvxTextEditorPurpose::EditText << 1;
    }
    void cancelAsksOnlyForExistingTexts()
    {
        QFETCH(OvxTextEditorPurpose, purpose);
        QFETCH(int, questions);
        ovxtest::RecordedBoxes recorded;
        recorded.answer(ovx::BoxButton::Yes);
        WOXTextEditor editor(Qt::black, purpose);
        editor.setText("Text");
        // The colour dialog runs inside the click on the colour button. Red differs from the black
        // the editor was opened with, so the choice is a real change.
        woxtest::DialogScript script([](QDialog *d) {
            auto *colours = qobject_cast<QColorDialog *>(d);
            colours->setCurrentColor(Qt::red);
            colours->accept();
            return colours->result();
        });
        button(&editor, "pushButtonTextColor")->click();
        QVERIFY(editor.modified());
        button(&editor, "pushButtonCancel")->click();
        QCOMPARE(recorded.asked.size(), questions);
        QCOMPARE(editor.result(), int(QDialog::Rejected));
    }

    void theMainWindowsCommand()
    {
        woxtest::Window w;
        woxtest::DialogScript script([](QDialog *d) {
            button(d, "pbRestoreDefaults")->click();
            button(d, "pushButtonOk")->click();
            return d->result();
        });
        w.trigger("actionStandardMarkerText");
        QCOMPARE(script.seen, QStringList{"WOXTextEditor"});
        QCOMPARE(stored(), QVariantList({"Arial", 8, "#000000", 0}));
    }

    // The plan list's size button and the marker texts of the plans reach this program's
    // dialogs once the commands are wired.
    void plansAndPhotosUseTheWiredDialogs()
    {
        // Built first, because the two checks that follow expect the dialogs to be wired by then.
        woxtest::Window w;
        QVERIFY(hasWoxTextEditor());
        QVERIFY(hasWoxSizeSettings());
        // Rejects whatever opens, so that the two modal calls return; the test is about which
        // dialogs appear and in what order.
        woxtest::DialogScript script([](QDialog *) { return int(QDialog::Rejected); });
        runWoxSizeSettings(WOXPictureKind::Plans, w.project(), &w.window);
        std::unique_ptr<WOXTextEditorSession> session = createWoxTextEditor(Qt::black, OvxTextEditorPurpose::EditText, &w.window);
        QVERIFY(session);
        session->exec();
        QCOMPARE(script.seen, (QStringList{"WOXSettingsImageSizeDialog", "WOXTextEditor"}));
    }

    // The size buttons of the plan and photo lists, clicked, open the size dialog of their kind
    // (its limit the kind's default).
    void listSizeButtonsOpenTheirSizeDialog_data()
    {
        QTest::addColumn<bool>("plans");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("limit");
        // The limits differ between the two kinds, so a button that opened the other kind's dialog
        // would fail on the number.
        QTest::newRow("plans") << true << "pbPlanSize" << 5000;
        QTest::newRow("photos") << false << "pbImageSize" << 1000;
    }
    void listSizeButtonsOpenTheirSizeDialog()
    {
        QFETCH(bool, plans);
        // This name hides the helper function button() within the test, so the push button is
        // looked up with findChild below.
        QFETCH(QString, button);
        QFETCH(int, limit);
        woxtest::Window w;
        QList<int> limits;
        woxtest::DialogScript script([&](QDialog *d) {
            // The value has to be read here, while the size dialog is open; a dialog of another
            // kind adds nothing to the list.
            if (auto *sizes = qobject_cast<WOXSettingsImageSizeDialog *>(d))
                limits << sizes->spinBox()->value();
            return int(QDialog::Rejected);
        });
        // Holds either list under the common base class. Declared after w, it is destroyed before
        // the window that is its parent.
        std::unique_ptr<QDialog> list;
        if (plans)
            list = std::make_unique<WOXPlanInfoDialog>(w.project(), -1, &w.window);
        else
            list = std::make_unique<WOXPhotoInfoDialog>(w.project(), 1, &w.window);
        list->show();
        // A real mouse event follows, so the window has to be on screen and laid out first.
        QVERIFY(QTest::qWaitForWindowExposed(list.get()));
        auto *size = list->findChild<QPushButton *>(button);
        // A disabled button would swallow the click, and the test would fail later without showing
        // why.
        QVERIFY(size->isEnabled());
        QTest::mouseClick(size, Qt::LeftButton);
        QCOMPARE(script.seen, QStringList{"WOXSettingsImageSizeDialog"});
        QCOMPARE(limits, QList<int>{limit});
    }
};

OVX_TEST_CLASS(TestWoxTextEditor)
#include "tst_texteditor.moc"
