// The language choice: the codes it stores, the restart question and the restart through exit
// code 1000 with the diary to reopen, through the real main window over a fake diary.
#include "dialogrunner.h"
#include "kavconstants.h"
#include "kavlanguagewidget.h"
#include "kavhelpcommands.h"
#include "kavmainwindow.h"
#include "fakeservices.h"
#include "kavstartup.h"
#include "ovxtest.h"
#include "recordedboxes.h"
#include "shellfakes.h"

#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTimer>

using namespace shelltest;

namespace {
const QString LanguageKey = QStringLiteral("language");

// The window over a fake diary; the language dialog runs through the dialog runner, which
// ticks a choice and presses a button.
struct LanguageWindow {
    FakeLifecycle *doc = new FakeLifecycle;
    std::unique_ptr<KAVMainWindow> window;

    LanguageWindow()
    {
        ovxtest::FakeDocuments documents;
        documents.onCreateLifecycle = [this](KAVDocument *) { return doc; };
        window = std::make_unique<KAVMainWindow>();
        kavServices() = KAVServices();
    }
    KAVLanguageWidget *dialog() const { return window->helpCommands()->languageWidget(); }
    // Runs "Sprache wählen": ticks the choice (none for an empty name) and presses the button;
    // the exit code the event loop ended with, or -1 when it did not end.
    int choose(const char *choice, const char *button = "pushButtonOk")
    {
        ovx::setDialogRunner([&](QDialog *shown) {
            if (choice[0])
                shown->findChild<QRadioButton *>(QString::fromLatin1(choice))->setChecked(true);
            shown->findChild<QPushButton *>(QString::fromLatin1(button))->click();
            return shown->result();
        });
        // The application's own loop: an exit ends it with its code (QEventLoop would not run
        // again after an exit).
        QTimer::singleShot(0, window.get(), [&] {
            window->form().actionSettingsLanguage->trigger();
            // Without an exit of the command's own the loop ends here.
            QTimer::singleShot(0, window.get(), [] { QCoreApplication::exit(-1); });
        });
        const int code = QCoreApplication::exec();
        ovx::setDialogRunner(ovx::DialogRunner());
        return code;
    }
};
} // namespace

class TestLanguageChoice : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        ovxtest::clearSettings();
        kavServices() = KAVServices();
    }

    void codesPerChoice_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<int>("code");
        QTest::newRow("German") << "radioButtonLangGerman" << 42;
        QTest::newRow("Spanish") << "radioButtonLangSpanish" << 111;
        QTest::newRow("English") << "radioButtonLangEnglish" << 31;
        QTest::newRow("English USA") << "radioButtonLangEnglishUS" << 51;
        QTest::newRow("user German") << "radioButtonLangGerman_2" << 53;
        QTest::newRow("user Spanish") << "radioButtonLangSpanish_2" << 54;
        QTest::newRow("user English") << "radioButtonLangEnglish_2" << 55;
    }
    void codesPerChoice()
    {
        QFETCH(QString, choice);
        QFETCH(int, code);
        KAVLanguageWidget dialog;
        dialog.findChild<QRadioButton *>(choice)->setChecked(true);
        dialog.findChild<QPushButton *>(QStringLiteral("pushButtonOk"))->click();
        QCOMPARE(QSettings().value(LanguageKey).toInt(), code);
        QCOMPARE(dialog.savedLanguage(), code);
        // Shown again, the dialog ticks the stored code.
        dialog.actionLoad();
        QCOMPARE(dialog.checkedLanguage(), code);
    }

    void unchangedChoiceAsksNothing()
    {
        QSettings().setValue(LanguageKey, 42);
        LanguageWindow w;
        ovxtest::RecordedBoxes recorded;
        QCOMPARE(w.choose(""), -1);
        QVERIFY(recorded.asked.isEmpty());
        QCOMPARE(QSettings().value(LanguageKey).toInt(), 42);
    }

    // "Später neu starten": the code is stored, nothing restarts, and the next OK asks nothing.
    void restartLater()
    {
        QSettings().setValue(LanguageKey, 42);
        LanguageWindow w;
        w.doc->openAt(QStringLiteral("/baustellen/Halle.qk2"));
        ovxtest::RecordedBoxes recorded;
        recorded.answerCustom(1);
        QCOMPARE(w.choose("radioButtonLangSpanish"), -1);
        QCOMPARE(recorded.titles(), QStringList{"Sprache wurde geändert"});
        QCOMPARE(recorded.asked.first().customButtons, (QStringList{"Jetzt neu starten", "Später neu starten"}));
        QCOMPARE(QSettings().value(LanguageKey).toInt(), 111);
        QVERIFY(!QSettings().contains(KavKeys::ReopenFilename));
        QVERIFY(w.doc->valid);
        QCOMPARE(w.dialog()->loadedLanguage(), 111);
        QCOMPARE(w.choose(""), -1);
        QCOMPARE(recorded.asked.size(), 1);
    }

    // "Jetzt neu starten": the diary to reopen is stored, the diary closes and the event loop
    // ends with 1000.
    void restartNow()
    {
        QSettings().setValue(LanguageKey, 42);
        LanguageWindow w;
        w.doc->openAt(QStringLiteral("/baustellen/Halle.qk2"));
        ovxtest::RecordedBoxes recorded;
        recorded.answerCustom(0);
        QCOMPARE(w.choose("radioButtonLangEnglish"), KavRestartExitCode);
        QCOMPARE(QSettings().value(LanguageKey).toInt(), 31);
        QCOMPARE(QSettings().value(KavKeys::ReopenFilename).toString(), QStringLiteral("/baustellen/Halle.qk2"));
        QVERIFY(w.doc->operations().contains(QStringLiteral("close")));
        QVERIFY(!w.doc->valid);
    }

    void restartFromAnUntitledDiary()
    {
        QSettings().setValue(LanguageKey, 42);
        LanguageWindow w;
        ovxtest::RecordedBoxes recorded;
        recorded.answerCustom(0);
        QCOMPARE(w.choose("radioButtonLangEnglishUS"), KavRestartExitCode);
        QVERIFY(QSettings().contains(KavKeys::ReopenFilename));
        QCOMPARE(QSettings().value(KavKeys::ReopenFilename).toString(), QString());
    }

    // A restart stopped at the save question leaves nothing to reopen at the next start, and
    // the question comes again with the next OK.
    void abandonedRestartForgetsTheDiary()
    {
        QSettings().setValue(LanguageKey, 42);
        LanguageWindow w;
        w.doc->openAt(QStringLiteral("/baustellen/Halle.qk2"));
        w.doc->closeResult = false;
        ovxtest::RecordedBoxes recorded;
        recorded.answerCustom(0);
        QCOMPARE(w.choose("radioButtonLangSpanish"), -1);
        QVERIFY(!QSettings().contains(KavKeys::ReopenFilename));
        QCOMPARE(QSettings().value(LanguageKey).toInt(), 111);
        recorded.answerCustom(1);
        QCOMPARE(w.choose(""), -1);
        QCOMPARE(recorded.titles().count(QStringLiteral("Sprache wurde geändert")), 2);
    }

    void cancelKeepsTheStoredCode()
    {
        QSettings().setValue(LanguageKey, 51);
        LanguageWindow w;
        ovxtest::RecordedBoxes recorded;
        QCOMPARE(w.choose("radioButtonLangGerman", "pushButtonCancel"), -1);
        QCOMPARE(QSettings().value(LanguageKey).toInt(), 51);
        QCOMPARE(w.dialog()->checkedLanguage(), 51);
        QVERIFY(recorded.asked.isEmpty());
    }

    // A code of none of the choices ticks none; OK writes nothing but asks, since nothing
    // matches the loaded code.
    void foreignCodeTicksNothing()
    {
        QSettings().setValue(LanguageKey, 36);
        LanguageWindow w;
        QCOMPARE(w.dialog()->checkedLanguage(), 0);
        ovxtest::RecordedBoxes recorded;
        recorded.answerCustom(1);
        QCOMPARE(w.choose(""), -1);
        QCOMPARE(QSettings().value(LanguageKey).toInt(), 36);
        QCOMPARE(recorded.asked.size(), 1);
    }
};

OVX_TEST_CLASS(TestLanguageChoice)
#include "tst_language.moc"
