/*
 * Drives the dialogs that ask for one line of text through their own widgets, and checks which
 * installed font stands in for a family. setup fills the form and sets the pattern; keys then go
 * straight to the line edit, whose validator decides what stays, and OK is tried against the
 * result. The widgets are found by object name, so renaming one in a form breaks these tests.
 */
#include "kavtextinputdialog.h"
#include "ovxfonts.h"
#include "ovxtest.h"
#include "woxtextinputdialog.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegExpValidator>
#include <QSignalSpy>

namespace {
// Exactly two ASCII letters or digits: "Z9" is complete, "7" is only a beginning, and "ä" never
// fits.
const QRegExp UserIdPattern(QStringLiteral("([a-z]|[A-Z]|[0-9]){2}"));

QLineEdit *lineEdit(QObject *dialog)
{
    return dialog->findChild<QLineEdit *>(QStringLiteral("leText"));
}
// Types key by key, also characters that have no key code of their own.
void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        // The key code is 0 and the line edit goes by the event's text, which is how "ä" can be
        // typed. sendEvent returns after the key is handled, so the text can be read at once,
        // without a window or focus.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &press);
    }
}
void setupUserId(KAVTextInputDialog &dialog, const QString &text)
{
    dialog.setup(QStringLiteral("Benutzer-ID ändern"), QIcon(), QStringLiteral("Kopf"), QStringLiteral("ID:"), text,
                 275, 130, UserIdPattern);
}
} // namespace

class TestTextInputDialog : public QObject
{
    Q_OBJECT
private slots:
    void typing_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        // A key is dropped when the text with it could no longer become a match. "a" and "ab"
        // pass, "abc" does not, so "ab" stays.
        QTest::newRow("third character") << "abc" << "ab";
        QTest::newRow("blank") << "a b" << "ab";
        QTest::newRow("umlaut") << "ä1" << "1";
        // An unfinished text may stand in the field; only OK refuses it.
        QTest::newRow("one digit") << "7" << "7";
        QTest::newRow("letter and digit") << "Z9" << "Z9";
    }
    void typing()
    {
        QFETCH(QString, keys);
        QFETCH(QString, text);
        KAVTextInputDialog dialog;
        setupUserId(dialog, QString());
        typeText(lineEdit(&dialog), keys);
        QCOMPARE(dialog.text(), text);
    }
    void okAcceptsOnlyACompleteText_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("blank") << "" << "" << false;
        QTest::newRow("one character") << "" << "A" << false;
        QTest::newRow("two characters") << "" << "A1" << true;
        // Nothing is typed here, so the button's state has to be right from setup on.
        QTest::newRow("unchanged complete") << "KM" << "" << true;
        // Text set by the program does not pass through the validator, so three characters can
        // stand in the field, and OK must still refuse them.
        QTest::newRow("unfitting start text") << "KMX" << "" << false;
    }
    void okAcceptsOnlyACompleteText()
    {
        QFETCH(QString, start);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        KAVTextInputDialog dialog;
        setupUserId(dialog, start);
        typeText(lineEdit(&dialog), typed);
        QSignalSpy accepts(&dialog, &QDialog::accepted);
        auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("pushButtonOK"));
        QCOMPARE(ok->isEnabled(), accepted);
        // Clicking a disabled button does nothing, so this alone would not test the slot.
        ok->click();
        // The slot itself refuses too, whatever the button's state.
        QMetaObject::invokeMethod(&dialog, "acceptValidText");
        // With a complete text both the click and the direct call can accept, so the signal may
        // come twice; only whether it came counts.
        QCOMPARE(accepts.size() > 0, accepted);
    }
    // An empty QRegExp stands for no pattern: no validator is set, and even an empty text is
    // accepted.
    void withoutPatternAnyTextIsAccepted()
    {
        KAVTextInputDialog dialog;
        dialog.setup(QStringLiteral("Status"), QIcon(), QString(), QString(), QString(), 100, 50, QRegExp());
        QVERIFY(!lineEdit(&dialog)->validator());
        QSignalSpy accepts(&dialog, &QDialog::accepted);
        dialog.findChild<QPushButton *>(QStringLiteral("pushButtonOK"))->click();
        QCOMPARE(accepts.size(), 1);
    }
    void secondPatternReplacesTheFirst()
    {
        KAVTextInputDialog dialog;
        setupUserId(dialog, QString());
        const QRegExp digits(QStringLiteral("[0-9]{3}"));
        dialog.setup(QStringLiteral("t"), QIcon(), QString(), QString(), QString(), 10, 10, digits);
        // Searches the whole dialog, so a validator left over from the first setup would make two.
        const auto validators = dialog.findChildren<QRegExpValidator *>();
        QCOMPARE(validators.size(), 1);
        QCOMPARE(validators.at(0)->regExp(), digits);
        QCOMPARE(lineEdit(&dialog)->validator(), validators.at(0));
        // An empty pattern in a later setup does not take the validator away: the one for digits
        // stays.
        dialog.setup(QStringLiteral("t"), QIcon(), QString(), QString(), QString(), 10, 10, QRegExp());
        QCOMPARE(lineEdit(&dialog)->validator(), validators.at(0));
    }
    void setupFillsTheForm()
    {
        KAVTextInputDialog dialog;
        // Repeated so that the header is too long for one line at this width.
        const QString header = QStringLiteral("Bitte geben Sie das Kürzel des Autors ein. ").repeated(6);
        dialog.setup(QStringLiteral("Autor des Berichts ändern"), QIcon(), header, QStringLiteral("Autor:"),
                     QStringLiteral("KM"), 250, 110, UserIdPattern);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Autor des Berichts ändern"));
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("lblHeader"))->text(), header);
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("lblText"))->text(), QStringLiteral("Autor:"));
        QCOMPARE(dialog.text(), QStringLiteral("KM"));
        QCOMPARE(dialog.minimumSize(), QSize(250, 110));
        // The wider of the layout's need and the size asked for wins: a hint of 300 gives 300, a
        // hint of 200 gives 250.
        QCOMPARE(dialog.width(), dialog.minimumSizeHint().expandedTo(QSize(250, 110)).width());
        // The header's six sentences wrap and are all shown.
        dialog.show();
        auto *headerLabel = dialog.findChild<QLabel *>(QStringLiteral("lblHeader"));
        // The label has its real width only once the dialog is shown, and the height needed
        // depends on that width.
        QVERIFY(headerLabel->height() >= headerLabel->heightForWidth(headerLabel->width()));
        QVERIFY(headerLabel->height() > 2 * headerLabel->fontMetrics().height());
        QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("lblHeader"))->wordWrap());
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    }
    void cancelEscapeAndCloseReject()
    {
        // Each way gets a dialog of its own: 0 is the Cancel button, 1 the Escape key, 2 closing
        // the window.
        for (int way = 0; way < 3; ++way) {
            KAVTextInputDialog dialog;
            setupUserId(dialog, QStringLiteral("AB"));
            dialog.show();
            QSignalSpy rejects(&dialog, &QDialog::rejected);
            if (way == 0)
                dialog.findChild<QPushButton *>(QStringLiteral("pushButtonCancel"))->click();
            else if (way == 1)
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                dialog.close();
            // A dialog's result is Rejected from the start, so it is the signal that shows the
            // rejection.
            QCOMPARE(rejects.size(), 1);
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
        }
    }
    void velmoraName()
    {
        WOXTextInputDialog dialog;
        // setup is called through the base class, yet has to work with this dialog's own button
        // names, pbOK and pbCancel. The line edit is leText in both.
        KAVTextInputDialog *shared = &dialog;
        shared->setup(QStringLiteral("Neuer Status"), QIcon(), QString(), QString(), QString(), 100, 50, QRegExp());
        QVERIFY(dialog.findChild<QPushButton *>(QStringLiteral("pbOK")));
        QVERIFY(dialog.findChild<QPushButton *>(QStringLiteral("pbCancel")));
        QVERIFY(!lineEdit(&dialog)->validator());
        QSignalSpy accepts(&dialog, &QDialog::accepted);
        dialog.findChild<QPushButton *>(QStringLiteral("pbOK"))->click();
        QCOMPARE(accepts.size(), 1);
    }
};

class TestFonts : public QObject
{
    Q_OBJECT
private slots:
    void standInsAreInstalled_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("installed");
        QTest::newRow("Arial") << "Arial" << "Liberation Sans";
        QTest::newRow("Wingdings") << "Wingdings" << "Symbola";
        QTest::newRow("Webdings") << "Webdings" << "Symbola";
        QTest::newRow("Lucida Sans Unicode") << "Lucida Sans Unicode" << "DejaVu Sans";
        QTest::newRow("other family kept") << "DejaVu Serif" << "DejaVu Serif";
    }
    void standInsAreInstalled()
    {
        QFETCH(QString, family);
        QFETCH(QString, installed);
        QCOMPARE(ovx::installedFontFamily(family), installed);
        // The right name is not enough: the font has to be installed where the test runs, or Qt
        // would pick another by itself.
        QVERIFY2(QFontDatabase().families().contains(installed), qPrintable(installed));
    }
    void symbolFamilies()
    {
        QVERIFY(ovx::isSymbolFontFamily(QStringLiteral("Symbola")));
        QVERIFY(ovx::isSymbolFontFamily(QStringLiteral("Wingdings 2")));
        QVERIFY(ovx::isSymbolFontFamily(QStringLiteral("Webdings")));
        // The names are compared with regard to case.
        QVERIFY(!ovx::isSymbolFontFamily(QStringLiteral("wingdings")));
        QVERIFY(!ovx::isSymbolFontFamily(QStringLiteral("Liberation Sans")));
    }
};

OVX_TEST_CLASS(TestTextInputDialog)
OVX_TEST_CLASS(TestFonts)
#include "tst_textinputdialog.moc"
