// The sample project: the diary the build writes (reports, photos, a sketch, the sample mark),
// its file by edition and language, and its opening from the file menu through a private
// working copy, without a file beside it and without a save.
#include "kavhelpcommands.h"
#include "kavmainwindow.h"
#include "kavtipswidget.h"
#include "kavresources.h"
#include "kavsampleproject.h"
#include "kavstartup.h"
#include "filelock.h"
#include "fixtures.h"
#include "lifecycle.h"
#include "ovxtest.h"
#include "realwindow.h"
#include "recordedboxes.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDir>
#include <QTextBrowser>

using shelltest::RealWindow;

namespace {
QByteArray checksum(const QString &path)
{
    return QCryptographicHash::hash(ovxtest::readFile(path), QCryptographicHash::Sha256);
}

QString translationsDir()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../Translations");
}

QString value(const QString &path, const QString &sql)
{
    const QStringList values = ovxtest::queryColumn(path, sql);
    return values.isEmpty() ? QString() : values.first();
}
} // namespace

class TestSampleProject : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { kavInitResources(); }
    void init()
    {
        ovxtest::clearSettings();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

    // The file by the program's language, in the folder of the installation's edition.
    void paths_data()
    {
        QTest::addColumn<QStringList>("editions");
        QTest::addColumn<int>("languageCode");
        QTest::addColumn<QString>("expected");
        QTest::newRow("German") << QStringList{"Projekte"} << 42 << "Projekte/Musterprojekt.qk2";
        QTest::newRow("British in a German edition") << QStringList{"Projekte"} << 31 << "Projekte/Sampleproject.qk2";
        QTest::newRow("American") << QStringList{"Projects"} << 51 << "Projects/Sampleproject.qk2";
        QTest::newRow("own German") << QStringList{"Proyectos"} << 53 << "Proyectos/Musterprojekt.qk2";
        QTest::newRow("own Spanish") << QStringList{"Projects"} << 54 << "Projects/Ejemplo.qk2";
        QTest::newRow("own English") << QStringList{"Proyectos"} << 55 << "Proyectos/Sampleproject.qk2";
        QTest::newRow("Spanish") << QStringList{"Proyectos"} << 111 << "Proyectos/Ejemplo.qk2";
        QTest::newRow("no edition") << QStringList{} << 42 << "";
    }
    void paths()
    {
        QFETCH(QStringList, editions);
        QFETCH(int, languageCode);
        QFETCH(QString, expected);
        const QString root = ovxtest::freshDir();
        QVERIFY(QDir().mkpath(root + QStringLiteral("/bin")));
        for (const QString &edition : editions)
            QVERIFY(QDir().mkpath(root + QLatin1Char('/') + edition));
        const QString path = KAVMainWindow::sampleProjectPath(root + QStringLiteral("/bin"),
                                                              kavLanguage(languageCode).language);
        QCOMPARE(path, expected.isEmpty() ? QString() : root + QLatin1Char('/') + expected);
    }

    void builtSample_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("roles");
        QTest::addColumn<QString>("footer");
        QTest::newRow("German") << int(QLocale::German) << "Musterprojekt Neubau Kita Lindenweg"
                                << "Bauherr,Bauleitung,Architekt" << "Ostrand";
        QTest::newRow("English") << int(QLocale::English) << "Sample project new day-care centre Linden Way"
                                 << "Client,Site management,Architect" << "Ostrel";
        QTest::newRow("Spanish") << int(QLocale::Spanish) << "Ejemplo guardería nueva Calle de los Tilos"
                                 << "Promotor,Dirección de obra,Arquitecto" << "Ostrano";
    }
    // Every sample speaks its language, also in the texts the diary makes itself: the roles of
    // the persons and the footer. The draft is stored as its state alone (the mark is shown in
    // the language the program runs in).
    void builtSample()
    {
        QFETCH(int, language);
        QFETCH(QString, project);
        QFETCH(QString, roles);
        QFETCH(QString, footer);
        const QString folder = ovxtest::freshDir();
        const QString path = folder + QLatin1Char('/') + kavSampleProjectFileName(QLocale::Language(language));
        QString error;
        QVERIFY2(kavWriteSampleProject(path, QLocale::Language(language), translationsDir(), &error), qPrintable(error));
        // The program's own language stays as it was.
        QCOMPARE(QCoreApplication::translate("KAVDocument", " (Entwurf)"), QStringLiteral(" (Entwurf)"));
        QCOMPARE(lifecycle::filesIn(folder), QStringList{QFileInfo(path).fileName()});
        QCOMPARE(lifecycle::quickCheck(path), QStringLiteral("ok"));
        QCOMPARE(value(path, "SELECT value FROM meta WHERE key = 'isdp'"), QStringLiteral("42"));
        QCOMPARE(value(path, "SELECT value FROM meta WHERE key = 'fileversion'"), QStringLiteral("0.4"));
        QCOMPARE(value(path, "SELECT name FROM kav WHERE id = 1"), project);
        QCOMPARE(ovxtest::queryColumn(path, "SELECT number || ':' || locked FROM entry ORDER BY number"),
                 QStringList({"001:1", "002:1", "003:0"}));
        QCOMPARE(ovxtest::queryColumn(path, "SELECT type FROM company WHERE category = 1 ORDER BY pos").join(','), roles);
        QCOMPARE(value(path, "SELECT footer_center FROM kav WHERE id = 1"), footer);
        // Photos of three categories, the sketch among them, each with its picture.
        QCOMPARE(ovxtest::queryColumn(path, "SELECT type FROM entry_photo ORDER BY type"),
                 QStringList({"1", "1", "2", "4"}));
        QCOMPARE(value(path, "SELECT COUNT(*) FROM entry_photo JOIN image ON image.id = photo_image_id"),
                 QStringLiteral("4"));
        QCOMPARE(value(path, "SELECT COUNT(*) FROM entry_progress"), QStringLiteral("2"));
        QCOMPARE(value(path, "SELECT COUNT(*) FROM company WHERE company <> ''"), QStringLiteral("6"));
    }

    // "Musterprojekt öffnen" opens the sample the build wrote beside the programs: nothing is
    // written beside it, it is not a recent file, it cannot be saved or compacted.
    void openFromTheMenu()
    {
        const QString path = KAVMainWindow::sampleProjectPath(QCoreApplication::applicationDirPath(), QLocale::German);
        QVERIFY2(QFile::exists(path), qPrintable(path));
        const QString folder = QFileInfo(path).absolutePath();
        const QStringList shipped = lifecycle::filesIn(folder);
        const QByteArray before = checksum(path);
        ovxtest::RecordedBoxes recorded;
        RealWindow real;
        QAction *open = real->form().actionOpenDemoProject;
        QVERIFY(open->isEnabled());
        open->trigger();
        QVERIFY2(recorded.asked.isEmpty(), qPrintable(recorded.texts().join('|')));
        KAVDocument *document = real->document();
        QVERIFY(document->isValid() && document->isSampleDocument());
        QCOMPARE(QFileInfo(document->filepath()).canonicalFilePath(), QFileInfo(path).canonicalFilePath());
        QVERIFY(!document->filepathWorkingCopy().startsWith(folder));
        QCOMPARE(lifecycle::filesIn(folder), shipped);
        QVERIFY(real->recentFiles().isEmpty());
        QCOMPARE(real->windowTitle(), QStringLiteral("Musterprojekt.qk2 - Ostrand"));

        real->form().actionFileSave->trigger();
        QCOMPARE(recorded.texts(), QStringList{"Das Musterprojekt kann nicht gespeichert werden."});
        QVERIFY(real->closeDocument(false));
        QCOMPARE(lifecycle::filesIn(folder), shipped);
        QCOMPARE(checksum(path), before);
    }

    // An installation without an edition folder is told so; one whose sample file is missing
    // gets the document's message, and the window goes on with a new diary.
    void missingSample_data()
    {
        QTest::addColumn<bool>("edition");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("no edition") << false << "Musterprojekt öffnen" << "Das Musterprojekt konnte nicht geöffnet werden.";
        QTest::newRow("no file") << true << "Dateifehler" << "Die Datei\n%1\nexistiert nicht.";
    }
    void missingSample()
    {
        QFETCH(bool, edition);
        QFETCH(QString, title);
        QFETCH(QString, text);
        const QString root = ovxtest::freshDir();
        QVERIFY(QDir().mkpath(root + QStringLiteral("/bin")));
        if (edition)
            QVERIFY(QDir().mkpath(root + QStringLiteral("/Projekte")));
        ovxtest::RecordedBoxes recorded;
        RealWindow real;
        real->setProgramFolder(root + QStringLiteral("/bin"));
        real->form().actionOpenDemoProject->trigger();
        QCOMPARE(recorded.titles(), QStringList{title});
        const QString missing = QDir::toNativeSeparators(root + QStringLiteral("/Projekte/Musterprojekt.qk2"));
        QCOMPARE(recorded.texts(), QStringList{text.contains(QLatin1String("%1")) ? text.arg(missing) : text});
        QVERIFY(real->document()->isValid() && real->document()->isNew());
        QVERIFY(!real->document()->isSampleDocument());
    }

    // The welcome page's link opens the sample as the menu command does.
    void welcomePageLink()
    {
        ovxtest::RecordedBoxes recorded;
        RealWindow real;
        real->setProgramFolder(ovxtest::buildDir() + QStringLiteral("/bin"));
        auto *browser = real->helpCommands()->welcomeWidget()->findChild<QTextBrowser *>(QStringLiteral("textBrowser"));
        QVERIFY(browser->toHtml().contains(QStringLiteral("openDemoProject")));
        emit browser->anchorClicked(QUrl(QStringLiteral("openDemoProject")));
        QVERIFY(real->document()->isSampleDocument());
        QCOMPARE(QFileInfo(real->document()->filepath()).fileName(), QStringLiteral("Musterprojekt.qk2"));
        QVERIFY(recorded.asked.isEmpty());
    }

    // Another program looking at the sample does not keep this one from it.
    void heldElsewhere()
    {
        const QString folder = ovxtest::freshDir();
        const QString path = folder + QStringLiteral("/Musterprojekt.qk2");
        QVERIFY(kavWriteSampleProject(path, QLocale::German, translationsDir(), nullptr));
        ovx::FileLock other;
        QCOMPARE(other.lock(path), ovx::FileLock::Result::Locked);
        ovxtest::RecordedBoxes recorded;
        lifecycle::Document document;
        QVERIFY(document.open(path));
        QVERIFY(document->isSampleDocument());
        QCOMPARE(lifecycle::filesIn(folder), QStringList{"Musterprojekt.qk2"});
        const QString workingCopy = document->filepathWorkingCopy();
        QVERIFY(document->close());
        QVERIFY(!QFile::exists(workingCopy));
        QVERIFY(recorded.asked.isEmpty());
    }
};

OVX_TEST_CLASS(TestSampleProject)
#include "tst_sample.moc"
