// The main window over the real document store: the adapter handed over by the document service
// creates, opens, saves and closes diaries, and the document reaches the window through it.
#include "documentresults.h"
#include "fixtures.h"
#include "actionnamed.h"
#include "fakereporteditor.h"
#include "filechooser.h"
#include "kavdocument.h"
#include "kavdocumentadapter.h"
#include "kavmainwindow.h"
#include "kavresources.h"
#include "fakeservices.h"
#include "lifecycle.h"
#include "realwindow.h"
#include "ovxtest.h"
#include "recordedboxes.h"
#include "shellfakes.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QSettings>

using namespace lifecycle;
using shelltest::RealWindow;


class TestDocumentAdapter : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { kavInitResources(); }
    void init()
    {
        ovxtest::clearSettings();
    }

    void newOpenSaveClose()
    {
        ovxtest::RecordedBoxes recorded;
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/Haus.qk2");
        QVERIFY(makeDiary(path));
        RealWindow real;
        KAVMainWindow &window = *real.window;
        KAVDocument *document = window.document();
        QVERIFY(document->shell());
        QVERIFY(document->isValid() && document->isNew());
        QCOMPARE(window.windowTitle(), QStringLiteral("Neues Dokument - Ostrand"));
        for (const QString &name : KAVMainWindow::documentCommands())
            QVERIFY2(ovxtest::actionNamed(window.form().actions(), name)->isEnabled(), qPrintable(name));

        QCOMPARE(window.openDocument(path, false, true), ovx::OpenResult::Opened);
        QCOMPARE(window.windowTitle(), QStringLiteral("Haus.qk2 - Ostrand"));
        QCOMPARE(window.recentFiles(), QStringList{path});
        QCOMPARE(filesIn(dir), QStringList({"Haus.qk2", "Haus.qk2.workingcopy", "Haus.udf"}));
        QCOMPARE(window.saveDocument(false, true), ovx::SaveResult::Saved);
        QCOMPARE(filesIn(dir), QStringList({"Haus.qk2", "Haus.qk2.bak", "Haus.qk2.workingcopy", "Haus.udf"}));
        QVERIFY(window.closeDocument(false));
        QCOMPARE(filesIn(dir), QStringList({"Haus.qk2", "Haus.qk2.bak"}));
        QVERIFY(recorded.asked.isEmpty());
    }

    // A diary whose folder, or the file itself, was renamed since it was opened: File > Save
    // says that the folder (the file) is gone, in the document's one box, and neither calls the
    // file write-protected nor offers a new name first; the moved file is left as it was.
    void saveAfterFolderOrFileMoved_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::newRow("folder renamed") << true;
        QTest::newRow("file renamed") << false;
    }
    void saveAfterFolderOrFileMoved()
    {
        QFETCH(bool, folder);
        ovxtest::RecordedBoxes recorded;
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/vorher/Haus.qk2");
        QVERIFY(QDir().mkpath(dir + QStringLiteral("/vorher")) && makeDiary(path));
        int chooserCalls = 0;
        ovx::setFileChooser([&chooserCalls](const ovx::FileChoice &) {
            ++chooserCalls;
            return QString();
        });
        RealWindow real;
        KAVMainWindow &window = *real.window;
        QCOMPARE(window.openDocument(path, false, true), ovx::OpenResult::Opened);
        const QByteArray original = ovxtest::readFile(path);
        const QString from = folder ? dir + QStringLiteral("/vorher") : path;
        const QString to = folder ? dir + QStringLiteral("/nachher") : dir + QStringLiteral("/vorher/Anders.qk2");
        QVERIFY(QDir().rename(from, to));
        window.form().actionFileSave->trigger();
        const QString told = recorded.texts().join(QStringLiteral("|"));
        QCOMPARE(recorded.texts().size(), 1);
        const QString expected =
            folder ? QStringLiteral("Die Datei\n%1\nkann nicht gespeichert werden: ihren Ordner\n%2\ngibt es nicht mehr")
                         .arg(path, dir + QStringLiteral("/vorher"))
                   : QStringLiteral("Die Datei\n%1\nkann nicht gespeichert werden: es gibt sie in ihrem Ordner nicht mehr")
                         .arg(path);
        QVERIFY2(told.startsWith(expected), qPrintable(told));
        QVERIFY2(!told.contains(QStringLiteral("schreibgeschützt")), qPrintable(told));
        QCOMPARE(chooserCalls, 0);
        QCOMPARE(ovxtest::readFile(folder ? dir + QStringLiteral("/nachher/Haus.qk2") : to), original);
        QVERIFY(QDir().rename(to, from));
        window.closeDocument(false);
        ovx::setFileChooser({});
    }

    // The report editor's synchronisation button follows what the window makes of the diary:
    // an open shows it for an automatically synchronised diary and hides it for another, File >
    // New hides it, a create that is not asked to leaves it alone.
    void syncButtonFollowsTheDiary_data()
    {
        QTest::addColumn<bool>("synchronised");
        QTest::newRow("synchronised") << true;
        QTest::newRow("not synchronised") << false;
    }
    void syncButtonFollowsTheDiary()
    {
        QFETCH(bool, synchronised);
        ovxtest::RecordedBoxes recorded;
        const QString path = ovxtest::freshDir() + QStringLiteral("/Haus.qk2");
        QVERIFY(makeDiary(path));
        ovxtest::FakeReportEditor editor;
        ovxtest::FakeReportEditorService editorService;
        editorService.port = &editor;
        auto *sync = new shelltest::FakeCloudSync;
        sync->folders = QStringList{ovxtest::freshDir(QStringLiteral("cloud"))};
        if (synchronised)
            sync->synced << path;
        RealWindow real([sync](ovxtest::FakeDocuments &documents) {
            documents.onCreateCloudSync = [sync]() -> KAVCloudSync * { return sync; };
        });
        KAVMainWindow &window = *real.window;
        QCOMPARE(editor.synchVisible, 0);

        editor.synchVisible = -1;
        QCOMPARE(window.openDocument(path, false, true), ovx::OpenResult::Opened);
        QCOMPARE(editor.synchVisible, int(synchronised));

        editor.synchVisible = -1;
        QVERIFY(window.newDocument(true));
        QCOMPARE(editor.synchVisible, 0);

        editor.synchVisible = -1;
        QVERIFY(window.closeDocument(false));
        KAVDocumentLifecycle *lifecycle = window.lifecycle();
        QVERIFY(lifecycle->create(false));
        QCOMPARE(editor.synchVisible, -1);
        // A create refused while a diary is open leaves it alone too.
        QVERIFY(!lifecycle->create(true));
        QCOMPARE(editor.synchVisible, -1);
    }

    // A missing recent file leaves the list through the document's call back to the window.
    void missingRecentFileLeavesTheList()
    {
        ovxtest::RecordedBoxes recorded;
        const QString path = ovxtest::freshDir() + QStringLiteral("/weg.qk2");
        RealWindow real;
        real.window->addRecentFile(path);
        QCOMPARE(real.window->openDocument(path, true, true), ovx::OpenResult::Failed);
        QVERIFY(real.window->recentFiles().isEmpty());
        QCOMPARE(recorded.titles(), QStringList{"Dateifehler"});
    }

    // File > Open puts a diary first, once; opening it from the recent-files menu leaves it
    // where it is, and saving it puts it first.
    void recentFilesThroughTheWindow()
    {
        ovxtest::RecordedBoxes recorded;
        const QString dir = ovxtest::freshDir();
        const QString a = dir + QStringLiteral("/A.qk2");
        const QString b = dir + QStringLiteral("/B.qk2");
        QVERIFY(makeDiary(a) && makeDiary(b));
        QString chosen;
        ovx::setFileChooser([&chosen](const ovx::FileChoice &) { return chosen; });
        RealWindow real;
        KAVMainWindow &window = *real.window;
        QAction *open = window.form().actionFileOpen;
        for (const QString &path : {a, b, a}) {
            chosen = path;
            open->trigger();
        }
        QCOMPARE(window.recentFiles(), QStringList({a, b}));

        QMenu *menu = window.form().menuFileRecent;
        QCOMPARE(menu->actions().size(), 2);
        QAction *entryB = menu->actions().at(1);
        QCOMPARE(entryB->text(), QStringLiteral("B.qk2"));
        entryB->trigger();
        QCOMPARE(window.windowTitle(), QStringLiteral("B.qk2 - Ostrand"));
        QCOMPARE(window.recentFiles(), QStringList({a, b}));

        window.form().actionFileSave->trigger();
        QCOMPARE(window.recentFiles(), QStringList({b, a}));
        QCOMPARE(QSettings().value(QStringLiteral("recentFileList")).toStringList(), QStringList({b, a}));
        QVERIFY(recorded.asked.isEmpty());
        ovx::setFileChooser({});
    }

    // Opening does not wait for the working copy to reach the disk before the recent files list
    // is written: the window shows it at once, the settings hold it once the copy is flushed,
    // and closing the window writes it in any case.
    void recentFileStoredOnceTheCopyIsFlushed()
    {
        ovxtest::RecordedBoxes recorded;
        const QString path = ovxtest::freshDir() + QStringLiteral("/Haus.qk2");
        QVERIFY(makeDiary(path));
        {
            RealWindow real;
            QCOMPARE(real->openDocument(path, false, true), ovx::OpenResult::Opened);
            QCOMPARE(real->recentFiles(), QStringList{path});
            QTRY_VERIFY(!real->document()->isFlushingWorkingCopy());
            QTRY_COMPARE(QSettings().value(QStringLiteral("recentFileList")).toStringList(), QStringList{path});
        }
        ovxtest::clearSettings();
        {
            RealWindow real;
            QCOMPARE(real->openDocument(path, false, true), ovx::OpenResult::Opened);
            QVERIFY(real->close());
        }
        QCOMPARE(QSettings().value(QStringLiteral("recentFileList")).toStringList(), QStringList{path});
        QVERIFY(recorded.asked.isEmpty());
    }

    void windowGoesBeforeItsDocument()
    {
        QPointer<KAVDocument> document;
        {
            RealWindow real;
            document = real.window->document();
            QVERIFY(document->shell());
        }
        QVERIFY(!document);
    }
};

OVX_TEST_CLASS(TestDocumentAdapter)
#include "tst_documentadapter.moc"
