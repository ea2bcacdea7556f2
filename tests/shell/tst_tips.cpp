// The tips dialog and the welcome page: the tip stepping across starts, the check boxes, the
// welcome page's links, and the page or tip that the start shows 2000 ms later.
#include "dialogrunner.h"
#include "kavhelpcommands.h"
#include "kavmainwindow.h"
#include "fakeservices.h"
#include "kavstartup.h"
#include "kavtipswidget.h"
#include "ovxtest.h"
#include "platformfakes.h"
#include "recordedboxes.h"
#include "shellfakes.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QSettings>
#include <QTextBrowser>

using namespace shelltest;

namespace {
// Welcome links with a sample project, doing nothing.
struct SampleProjectLinks : KAVWelcomeLinks {
    // The answer true is what lets a welcome page built with these links offer the openDemoProject
    // link; the other overrides exist only because the struct must be instantiable.
    bool hasSampleProject() const override { return true; }
    void openSampleProject() override {}
    void openHelp(const QString &) override {}
    void showTips() override {}
};
const QString LastShownKey = QStringLiteral("tips/lastShownTip");
const QString TipsKey = QStringLiteral("tips/showTipsOnStart");
const QString WelcomeKey = QStringLiteral("tips/showWelcomePageOnStart");

// Takes the plain text rather than the HTML, so callers can compare how a tip begins without any
// markup. The browser is looked up by object name, so renaming it in the form breaks this lookup.
QString shownText(KAVTipsWidget &dialog)
{
    return dialog.findChild<QTextBrowser *>(QStringLiteral("textBrowser"))->toPlainText();
}

// The main window over a fake diary; every dialog it runs is recorded by its title.
struct TipsWindow {
    FakeLifecycle *doc = new FakeLifecycle;
    std::unique_ptr<KAVMainWindow> window;
    QStringList shown;

    // The fake documents are local to this constructor, so the window has to be built while they
    // are in scope. The services are put back to their defaults only afterwards, which also drops
    // anything the construction may have set there.
    TipsWindow()
    {
        ovxtest::FakeDocuments documents;
        documents.onCreateLifecycle = [this](KAVDocument *) { return doc; };
        window = std::make_unique<KAVMainWindow>();
        kavServices() = KAVServices();
        // The runner returns Rejected at once instead of opening the dialog, so no test blocks in
        // a modal loop, and the titles collect in the order of the calls.
        ovx::setDialogRunner([this](QDialog *dialog) {
            shown << dialog->windowTitle();
            return int(QDialog::Rejected);
        });
    }
    // The runner captures this object. The destructor body runs before the members are destroyed,
    // so the runner is gone before the title list and the window are.
    ~TipsWindow() { ovx::setDialogRunner(ovx::DialogRunner()); }
};
} // namespace

class TestTips : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before every data row too, so a tip index stored by one row never reaches
    // the next.
    void init()
    {
        ovxtest::clearSettings();
        kavServices() = KAVServices();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    // Runs after a failed test as well, so the locale chosen by a welcomePageLinks row does not
    // leak out.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // Every start steps on by one tip and stores its index.
    void tipAfterTheStoredOne_data()
    {
        // A QVariant, because an invalid one can stand for a key that was never written, which
        // differs from a stored 0: the first gives tip 0, the second tip 1.
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("shown");
        QTest::newRow("first start") << QVariant() << 0;
        QTest::newRow("after tip 1") << QVariant(0) << 1;
        // The 21 tips have the indexes 0 to 20, so the step after 20 wraps to 0. Values outside
        // that range, such as 57 and -3, must also lead to 0 and never be used as an index.
        QTest::newRow("after the last") << QVariant(20) << 0;
        QTest::newRow("too high") << QVariant(57) << 0;
        QTest::newRow("negative") << QVariant(-3) << 0;
    }
    void tipAfterTheStoredOne()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, shown);
        if (stored.isValid())
            QSettings().setValue(LastShownKey, stored);
        KAVTipsWidget tips(nullptr);
        QCOMPARE(tips.currentTip(), shown);
        QCOMPARE(QSettings().value(LastShownKey).toInt(), shown);
        // The index counts from 0 and the text from 1: with 0 stored, the dialog is at index 1 and
        // its text begins with "Nr. 2:".
        QVERIFY2(shownText(tips).startsWith(QStringLiteral("Nr. %1:").arg(shown + 1)), qPrintable(shownText(tips)));
        QCOMPARE(tips.windowTitle(), QStringLiteral("Tipps und Tricks"));
    }

    void twentyOneTipsThenTheFirstAgain()
    {
        KAVTipsWidget tips(nullptr);
        QCOMPARE(tips.tips().size(), 21);
        QVERIFY(shownText(tips).contains(QStringLiteral("Mauszeiger")));
        const QString first = shownText(tips);
        auto *next = tips.findChild<QPushButton *>(QStringLiteral("pushButtonNext"));
        // With empty settings the dialog starts at index 0, so 20 clicks reach index 20 without
        // meeting the first text again; the 21st click below wraps round.
        for (int i = 0; i < 20; ++i) {
            next->click();
            QVERIFY(shownText(tips) != first);
        }
        QCOMPARE(QSettings().value(LastShownKey).toInt(), 20);
        next->click();
        QCOMPARE(shownText(tips), first);
        QCOMPARE(QSettings().value(LastShownKey).toInt(), 0);
    }

    // The check box writes its key on every change, and only then.
    void checkBoxMirrorsTheSetting()
    {
        QSettings().setValue(TipsKey, true);
        KAVTipsWidget tips(nullptr);
        auto *box = tips.findChild<QCheckBox *>(QStringLiteral("checkBoxShowTips"));
        QVERIFY(box->isChecked());
        box->setChecked(false);
        QCOMPARE(QSettings().value(TipsKey).toBool(), false);
        box->setChecked(true);
        QCOMPARE(QSettings().value(TipsKey).toBool(), true);

        // The constructor with a second argument builds the welcome page, the one above the tips
        // dialog. Both use the same object name for the check box but separate keys, and without a
        // stored welcome key the box starts unchecked.
        KAVTipsWidget welcome(nullptr, nullptr);
        auto *welcomeBox = welcome.findChild<QCheckBox *>(QStringLiteral("checkBoxShowTips"));
        QVERIFY(!welcomeBox->isChecked());
        welcomeBox->setChecked(true);
        QCOMPARE(QSettings().value(WelcomeKey).toBool(), true);
        QCOMPARE(QSettings().value(TipsKey).toBool(), true);
    }

    void welcomePageLinks_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("video");
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << true;
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedKingdom) << false;
        QTest::newRow("Spanish") << QLocale(QLocale::Spanish, QLocale::Spain) << false;
    }
    void welcomePageLinks()
    {
        QFETCH(QLocale, locale);
        QFETCH(bool, video);
        // Has to come before the widget is constructed, since the page is read right after that
        // and its video link depends on the locale.
        QLocale::setDefault(locale);
        KAVTipsWidget welcome(nullptr, nullptr);
        QCOMPARE(welcome.windowTitle(), QStringLiteral("Starthilfe"));
        QCOMPARE(welcome.findChild<QPushButton *>(QStringLiteral("pushButtonNext"))->text(),
                 QStringLiteral("Tipps anzeigen"));
        // Link targets sit in the anchors' attributes, so they show up in the HTML but not in the
        // plain text.
        const QString html = welcome.findChild<QTextBrowser *>(QStringLiteral("textBrowser"))->toHtml();
        QVERIFY(html.contains(QStringLiteral("startHelp")));
        QVERIFY(html.contains(QStringLiteral("startProgram")));
        QCOMPARE(html.contains(QStringLiteral("startYouTube")), video);
        // Without a sample project to open there is no link to it.
        QVERIFY(!html.contains(QStringLiteral("openDemoProject")));
        // Declared before the widget that gets a pointer to it, so it is destroyed after that
        // widget.
        SampleProjectLinks links;
        KAVTipsWidget withSample(nullptr, &links);
        QVERIFY(withSample.findChild<QTextBrowser *>(QStringLiteral("textBrowser"))->toHtml().contains(
            QStringLiteral("openDemoProject")));
    }

    // The short-course link opens the help at its page; the video link the browser.
    void welcomeLinksThroughTheWindow()
    {
        TipsWindow w;
        // The help is expected in a folder beside the program folder: with the program in bin
        // under the build directory, the page comes from Help/de under that same directory.
        w.window->setProgramFolder(ovxtest::buildDir() + QStringLiteral("/bin"));
        ovxtest::UrlRecordingOpener opener;
        ovxtest::RecordedBoxes recorded;
        auto *browser = w.window->helpCommands()->welcomeWidget()->findChild<QTextBrowser *>(QStringLiteral("textBrowser"));
        // Emitting the signal stands in for a mouse click on the link, so the page need not be
        // visible.
        emit browser->anchorClicked(QUrl(QStringLiteral("startHelp")));
        emit browser->anchorClicked(QUrl(QStringLiteral("startYouTube")));
        // Besides printing the addresses on failure, this ends the test before at(0) and at(1)
        // could run past the end of the list.
        QVERIFY2(opener.urls.size() == 2, qPrintable(QUrl::toStringList(opener.urls).join(" ")));
        QCOMPARE(opener.urls.at(0),
                 QUrl::fromLocalFile(ovxtest::buildDir() + QStringLiteral("/Help/de/Kurzlehrgang.htm")));
        QCOMPARE(opener.urls.at(1).scheme(), QStringLiteral("https"));
        QVERIFY(recorded.asked.isEmpty());
    }

    // "Tipps anzeigen" on the welcome page closes it and shows the tips.
    void welcomePageShowsTheTips()
    {
        TipsWindow w;
        w.window->form().actionShowWelcomePage->trigger();
        QCOMPARE(w.shown, QStringList{"Starthilfe"});
        // The button works although the page was never really on screen, and the title must be
        // recorded by the time click() returns, as no events are processed in between.
        w.window->helpCommands()->welcomeWidget()->findChild<QPushButton *>(QStringLiteral("pushButtonNext"))->click();
        QCOMPARE(w.shown, (QStringList{"Starthilfe", "Tipps und Tricks"}));
        w.window->form().actionHelpHints->trigger();
        QCOMPARE(w.shown.last(), QStringLiteral("Tipps und Tricks"));
    }

    // The start shows the welcome page (before a tip) 2000 ms later when no document was named.
    void startPage_data()
    {
        QTest::addColumn<bool>("welcome");
        QTest::addColumn<bool>("tips");
        QTest::addColumn<bool>("named");
        QTest::addColumn<QStringList>("shown");
        // Both settings are on here, yet only one title is expected: the welcome page takes the
        // place of the tip and does not come in addition to it.
        QTest::newRow("welcome page") << true << true << false << QStringList{"Starthilfe"};
        QTest::newRow("tip") << false << true << false << QStringList{"Tipps und Tricks"};
        QTest::newRow("document named") << true << true << true << QStringList();
        QTest::newRow("neither") << false << false << false << QStringList();
    }
    void startPage()
    {
        QFETCH(bool, welcome);
        QFETCH(bool, tips);
        QFETCH(bool, named);
        QFETCH(QStringList, shown);
        // Both settings are stored before the window exists, so they are in place whenever the
        // start reads them.
        QSettings().setValue(WelcomeKey, welcome);
        QSettings().setValue(TipsKey, tips);
        TipsWindow w;
        KAVStartDocument start;
        start.named = named;
        w.window->openStartDocument(start);
        // Not at once: the window is shown first.
        QCoreApplication::processEvents();
        // One round of event processing would already have run a timer without delay, so an empty
        // list here shows that the page really is put off.
        QVERIFY(w.shown.isEmpty());
        // That nothing appears can only be checked by waiting past the 2000 ms, hence 2500. Where
        // a title is expected, polling ends as soon as one arrives, and the 10 seconds only leave
        // room for a slow machine.
        if (shown.isEmpty())
            QTest::qWait(2500);
        else
            QTRY_VERIFY_WITH_TIMEOUT(!w.shown.isEmpty(), 10000);
        QCOMPARE(w.shown, shown);
    }
};

OVX_TEST_CLASS(TestTips)
#include "tst_tips.moc"
