/*
 * Checks the main window on two levels. The tests of the bare form set KAVMainWindowForm up on a
 * plain QMainWindow and compare menus, tool bar, texts and icons with fixed lists. The others
 * build the real KAVMainWindow, partly over a fake diary and a fake synchronisation, and check
 * which commands it enables, how it closes and what it stores. The fakes have to be registered
 * before the window is constructed, since it asks for them then. Settings and services are shared
 * by the whole process, so init() resets them before each test.
 */
#include "ovxdates.h"
#include "actionnamed.h"
#include "kavconstants.h"
#include "kavmainwindow.h"
#include "kavmainwindowform.h"
#include "kavsyncswitchhost.h"
#include "fakeservices.h"
#include "ovxtest.h"
#include "recordedboxes.h"
#include "shellfakes.h"

#include <QAction>
#include <QDockWidget>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>

using namespace shelltest;

namespace {
// Every menu entry in order: "menu|object name|text", separators as "menu|-|".
QStringList walkMenu(QMenu *menu)
{
    // Collects the entries depth first: a submenu's own line comes directly before the lines of
    // its entries, so the flat list still shows the nesting.
    QStringList out;
    for (QAction *action : menu->actions()) {
        if (action->isSeparator()) {
            out << menu->objectName() + QStringLiteral("|-|");
        } else if (QMenu *sub = action->menu()) {
            // The name and title are taken from the submenu, not from the action that opens it,
            // because the form gives its names to the menus.
            out << menu->objectName() + QLatin1Char('|') + sub->objectName() + QLatin1Char('|') + sub->title();
            out << walkMenu(sub);
        } else {
            out << menu->objectName() + QLatin1Char('|') + action->objectName() + QLatin1Char('|') + action->text();
        }
    }
    return out;
}

// The list is compared as a whole, so a new, renamed or moved entry in the form needs its line
// here at the same position. Texts count to the last character, including the blank at the end of
// "Export des Ostrands ". The spell-checking entry reads "aus" in the bare form, while the real
// window changes it to "ein" when it starts without a checker.
const QStringList ExpectedMenus = {
    "menuBar|menuFile|Datei",
    "menuFile|actionFileNew|Neu",
    "menuFile|actionFileOpen|Öffnen",
    "menuFile|menuFileRecent|Vorherige Dateien...",
    "menuFileRecent|actionFileRecentPlaceholder|Platzhalter",
    "menuFile|actionOpenDemoProject|Musterprojekt öffnen",
    "menuFile|menuSyncFiles|Synchronisierte Dateien...",
    "menuSyncFiles|actionSyncFilePlaceholder|Platzhalter",
    "menuFile|-|",
    "menuFile|actionFileSave|Speichern",
    "menuFile|actionFileSaveAs|Speichern unter",
    "menuFile|-|",
    "menuFile|actionCompactDB|Datenbank bereinigen",
    "menuFile|-|",
    "menuFile|actionImagesExport|Bilder exportieren",
    "menuFile|actionDictationManager|Diktate verwalten",
    "menuFile|actionDataExport|Tabellen exportieren",
    "menuFile|-|",
    "menuFile|actionFileExit|Beenden",
    "menuBar|menuDrucken|Drucken",
    "menuDrucken|actionFilePreviewEntry|Seitenansicht Baubericht",
    "menuDrucken|actionFilePrintEntries|Baubericht",
    "menuDrucken|actionFilePrintEmptyEntry|Leeres Formblatt",
    "menuDrucken|-|",
    "menuDrucken|actionProjektdatenblatt|Projektdatenblatt",
    "menuDrucken|actionEigene_Berichte|Eigene Berichte...",
    "menuDrucken|actionFilePrintCompanyList|Firmenliste",
    "menuDrucken|-|",
    "menuDrucken|actionTimeRecording|Baubesetzung Stundenlisten",
    "menuDrucken|actionMangelListe|Mängelliste",
    "menuDrucken|actionDelayList|Verzüge",
    "menuDrucken|actionObstructionList|Behinderungen",
    "menuDrucken|actionMeasureList|Wichtige Baumaßnahmen",
    "menuDrucken|actionDirectiveList|Weisungen",
    "menuDrucken|actionAuxiliaryServiceList|Zusatzleistungen",
    "menuDrucken|actionMaterialList|Baustoffe",
    "menuDrucken|actionDeliveryList|Pläne und Dokumente",
    "menuDrucken|actionEquipment|Geräteeinsatz",
    "menuBar|menuSynchronisation|Synchronisation",
    "menuSynchronisation|menuCloudSynchronisation|Automatisch",
    "menuCloudSynchronisation|actionSelectCloud|Cloud auswählen",
    "menuCloudSynchronisation|-|",
    "menuCloudSynchronisation|actionStartCloudSync|Für geöffnetes Ostrand Cloud-Synchronisation einschalten",
    "menuCloudSynchronisation|actionStopCloudSync|Für geöffnetes Ostrand Cloud-Synchronisation ausschalten",
    "menuCloudSynchronisation|actionSyncNewCloudFile|Erst-Import eines Ostrands von anderem Gerät per Cloud",
    "menuCloudSynchronisation|actionShowCloudSyncFiles|Liste der Dateien mit eingeschalteter Synchronisation anzeigen",
    "menuCloudSynchronisation|-|",
    "menuCloudSynchronisation|actionCloudSyncShortHelpMobile|Wie synchronisiere ich Rarovoriv mit einem Mobilgerät?",
    "menuCloudSynchronisation|actionCloudSyncShortHelpNotebook|Wie synchronisiere ich Rarovoriv mit einem Notebook?",
    "menuSynchronisation|menuManuelle_Synchronisation|Manuell",
    "menuManuelle_Synchronisation|actionExchangeReport|Import von Bauberichten",
    "menuManuelle_Synchronisation|menuExportReport|Export des Ostrands ",
    "menuExportReport|actionExportDatabaseByEmail|Email",
    "menuExportReport|actionExportDatabaseBySdCard|SD-Karte",
    "menuExportReport|actionExportDatabaseByUSB|USB",
    "menuManuelle_Synchronisation|menuExportMasterData|Export der Stammdaten ",
    "menuExportMasterData|actionExportMasterDataByEmail|Email",
    "menuExportMasterData|actionExportMasterDataBySdCard|SD-Karte",
    "menuExportMasterData|actionExportMasterDataByUSB|USB",
    "menuManuelle_Synchronisation|-|",
    "menuManuelle_Synchronisation|actionEntryImportPocketPC|Baubericht aus Pocket PC",
    "menuManuelle_Synchronisation|actionEntryExportPocketPC|Baubericht für Pocket PC",
    "menuManuelle_Synchronisation|actionEntryExportPocketPCCompany|Firmenliste für Pocket PC",
    "menuBar|menuMasterData|Stammdaten",
    "menuMasterData|actionSettingsProjectData|Projektdaten bearbeiten",
    "menuMasterData|actionSettingsCompanyList|Firmenliste bearbeiten",
    "menuMasterData|menuFirmenliste_Im_Export|Firmen Im-/Export",
    "menuFirmenliste_Im_Export|actionImportExternalCompanies|Import aus externer Adress-Datei",
    "menuFirmenliste_Im_Export|actionEntryImportTextCompany|Import aus anderem Ostrand",
    "menuFirmenliste_Im_Export|actionEntryExportTextCompany|Export",
    "menuMasterData|actionSettingsProjectLogo|Logo hinzufügen / bearbeiten",
    "menuMasterData|actionSettingsChangeUID|Benutzer-ID des aktuellen Autors",
    "menuMasterData|actionExportMasterData|Stammdaten in neue Datei kopieren",
    "menuBar|menuEntry|Baubericht",
    "menuEntry|actionEntryNew|Neu",
    "menuEntry|actionEntryCopy|Kopieren",
    "menuEntry|actionEntryDelete|Löschen",
    "menuEntry|actionEntryInsert|Nachtragen",
    "menuEntry|actionExchangeReport_2|Importieren",
    "menuEntry|-|",
    "menuEntry|actionSettingsSearch|Suchen",
    "menuEntry|actionEntryAlterNumber|Nummer ändern",
    "menuEntry|actionEntryChangeUID|Autor ändern",
    "menuEntry|-|",
    "menuEntry|actionEntrySendAsEmail|Per E-Mail versenden",
    "menuBar|menuSettings|Einstellungen",
    "menuSettings|actionFormatCompany|Firmendaten Ausgabeformat",
    "menuSettings|actionFotos_verkleinern|Bildgröße Fotos einstellen",
    "menuSettings|actionSettingsSketchSize|Bildgröße Skizzen einstellen",
    "menuSettings|actionSettingsLanguage|Sprache wählen",
    "menuSettings|actionPrintoutSettings|Druckeinstellungen",
    "menuSettings|actionSchriftarten|Schriftarten ändern",
    "menuSettings|actionDrucktexte|Texte ändern - Druck",
    "menuSettings|actionVorschlagtexte|Texte ändern - Eingabe",
    "menuSettings|actionBerichte_bearbeiten|Eigene Berichte erstellen",
    "menuSettings|actionNumberOfBackups|Datensicherung Backups",
    "menuSettings|actionFileSizeWarning|Stammdaten Export",
    "menuSettings|-|",
    "menuSettings|actionStartSpellChecking|Rechtschreibprüfung aus",
    "menuSettings|-|",
    "menuSettings|actionExportImportSettings|Einstellungen sichern/laden",
    "menuBar|menuView|Ansicht",
    "menuView|actionViewToolbar|Symbolleiste",
    "menuView|actionViewStatusbar|Statusleiste",
    "menuView|actionViewEntryList|Bautagesberichte",
    "menuView|actionEntrySearchByDate|Bauberichts-Kalender",
    "menuView|-|",
    "menuView|actionViewPhotoAlbum|Fotoalbum öffnen",
    "menuView|actionUploadPhotoAlbum|Fotoalbum hochladen",
    "menuBar|menuHelp|Hilfe",
    "menuHelp|actionHelpHints|Tips und Tricks",
    "menuHelp|actionShowWelcomePage|Starthilfe",
    "menuHelp|-|",
    "menuHelp|actionHelpShowHelp|Hilfe",
    "menuHelp|-|",
    "menuHelp|actionUpdateTest|Auf Updates prüfen",
    "menuHelp|-|",
    "menuHelp|actionHelpInfoDialog|Info über Ostrand",
};

// Object names from left to right, with "-" for a separator. Most of these actions also appear in
// the menus, but a few, such as actionFilePDFCurEntry, are found on the tool bar alone.
const QStringList ExpectedToolBar = {
    "actionFileNew", "actionFileOpen", "actionFileSave", "-",
    "actionFilePreviewEntry", "actionFilePDFCurEntry", "actionFilePrintEntries", "actionFilePrintCurEntry",
    "actionFilePrintEmptyEntry", "actionToolbarPrintCompanyList", "-",
    "actionSettingsCompanyList", "actionSettingsProjectData", "actionSettingsProjectLogo", "-",
    "actionEntryNew", "actionEntryCopy", "actionEntryDelete", "actionEntryInsert", "actionExchangeReport_2",
    "actionEntrySendAsEmail", "actionSettingsSearch", "-",
    "actionViewPhotoAlbum", "actionUploadPhotoAlbum", "actionImagesExport", "-",
    "actionStartSpellCheckerDialog", "actionHelpShowHelp",
};

QStringList walkMenuBar(QMenuBar *bar)
{
    QStringList out;
    for (QAction *action : bar->actions()) {
        // Each entry of the bar has to carry a menu, as its name and title are read from it
        // without a check.
        out << QStringLiteral("menuBar|") + action->menu()->objectName() + QLatin1Char('|') + action->menu()->title();
        out << walkMenu(action->menu());
    }
    return out;
}

// A window over a fake diary, through the document service.
struct FakeWindow {
    FakeLifecycle *doc = new FakeLifecycle;
    // Stays null unless the window is built with a synchronisation, so a test may use it after
    // FakeWindow(true) alone.
    FakeCloudSync *sync = nullptr;
    std::unique_ptr<KAVMainWindow> window;

    explicit FakeWindow(bool withSync = false)
    {
        // These factories are needed just while the window is constructed. The fakes they return
        // stay reachable through doc and sync, where a test can prepare them or read their log.
        ovxtest::FakeDocuments documents;
        documents.onCreateLifecycle = [this](KAVDocument *) { return doc; };
        // Without this factory the window gets the program's own synchronisation, which
        // cloudCommandsAfterANewDiary() uses for its second window.
        if (withSync) {
            sync = new FakeCloudSync;
            documents.onCreateCloudSync = [this]() { return sync; };
        }
        window = std::make_unique<KAVMainWindow>();
        // Leaves no factory behind, so a second FakeWindow in the same test does not receive
        // objects of the first.
        kavServices() = KAVServices();
    }
};
} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the first test, whereas init() runs before each one. The resources have to
    // be in place before a form is set up, because the form loads its icons then.
    void initTestCase() { kavInitResources(); }
    void init()
    {
        ovxtest::clearSettings();
        kavServices() = KAVServices();
    }

    void formMenusInOrder()
    {
        QMainWindow window;
        KAVMainWindowForm form;
        form.setupUi(&window);
        QCOMPARE(walkMenuBar(form.menuBar), ExpectedMenus);
        QCOMPARE(window.objectName(), QStringLiteral("KAVMainWindowClass"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Ostrand"));
        // The start size, as far as the screen allows.
        QCOMPARE(window.size(), QSize(1130, 610).boundedTo(QGuiApplication::primaryScreen()->availableGeometry().size()));
        // A QMenu does not show the tool tips of its entries unless told to, and a submenu does
        // not take the setting over from its parent. Of the three menus checked, just the one for
        // manual synchronisation has it switched on.
        QVERIFY(form.menuManuelle_Synchronisation->toolTipsVisible());
        QVERIFY(!form.menuExportReport->toolTipsVisible());
        QVERIFY(!form.menuFile->toolTipsVisible());
    }

    void toolBarInOrder()
    {
        QMainWindow window;
        KAVMainWindowForm form;
        form.setupUi(&window);
        QStringList names;
        for (QAction *action : form.mainToolBar->actions())
            names << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
        // Comparing names and separators in one list also fixes the grouping of the buttons, not
        // just their order.
        QCOMPARE(names, ExpectedToolBar);
        QCOMPARE(form.mainToolBar->windowTitle(), QStringLiteral("Symbolleiste"));
        QCOMPARE(form.mainToolBar->iconSize(), QSize(32, 32));
        QCOMPARE(form.mainToolBar->toolButtonStyle(), Qt::ToolButtonIconOnly);
        QCOMPARE(window.toolBarArea(form.mainToolBar), Qt::TopToolBarArea);
    }

    // No action, menu or entry has a keyboard shortcut or a mnemonic.
    void noShortcuts()
    {
        QMainWindow window;
        KAVMainWindowForm form;
        form.setupUi(&window);
        const QList<QAction *> actions = window.findChildren<QAction *>();
        // An empty result would let the loop below pass without checking anything, so a lower
        // bound on the number of actions comes first.
        QVERIFY(actions.size() > 90);
        for (QAction *action : actions) {
            QVERIFY2(action->shortcut().isEmpty(), qPrintable(action->objectName()));
            // shortcut() returns the primary key sequence and shortcuts() the full list, so both
            // are asked.
            QVERIFY2(action->shortcuts().isEmpty(), qPrintable(action->objectName()));
            // In the text of a Qt action or menu, "&" marks the next letter as its mnemonic, so
            // its absence means there is none.
            QVERIFY2(!action->text().contains(QLatin1Char('&')), qPrintable(action->objectName()));
        }
        for (QMenu *menu : window.findChildren<QMenu *>())
            QVERIFY2(!menu->title().contains(QLatin1Char('&')), qPrintable(menu->objectName()));
    }

    void toolTipsAndIcons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<QString>("iconText");
        // The tool tip ends in a blank that belongs to the expected text.
        QTest::newRow("open ends in a blank") << "actionFileOpen" << "Öffnet ein bestehendes Ostrand " << "Öffnen";
        // The icon text is a text of its own: this action reads "Nachtragen" in the menu but
        // "Einfügen" here. Qt would derive the icon text from the menu text if the form set none.
        QTest::newRow("insert") << "actionEntryInsert" << "Fügt einen neuen Bautagesbericht ein" << "Einfügen";
        QTest::newRow("print settings") << "actionPrintoutSettings" << "Druckeinstellungen" << "Druckeinstellungen";
        QTest::newRow("pdf of the report") << "actionFilePDFCurEntry" << "PDF-Datei vom aktuellen Bautagesbericht"
                                           << "Aktuellen Bautagesbericht";
        QTest::newRow("spell check dialog") << "actionStartSpellCheckerDialog" << "Rechtschreibung prüfen"
                                            << "Rechtschreibung prüfen";
        QTest::newRow("usb export") << "actionExportMasterDataByUSB"
                                    << "Export der Stammdaten für die Synchronisation über USB-Kabel" << "USB";
    }
    void toolTipsAndIcons()
    {
        QFETCH(QString, name);
        QFETCH(QString, toolTip);
        QFETCH(QString, iconText);
        QMainWindow window;
        KAVMainWindowForm form;
        form.setupUi(&window);
        QAction *action = ovxtest::actionNamed(form.actions(), name);
        // The name comes from the table, so a misspelt one should fail here instead of being
        // dereferenced below.
        QVERIFY(action);
        QCOMPARE(action->toolTip(), toolTip);
        QCOMPARE(action->iconText(), iconText);
        QVERIFY(action->statusTip().isEmpty());
    }

    void everyIconLoads()
    {
        QMainWindow window;
        KAVMainWindowForm form;
        form.setupUi(&window);
        QVERIFY(!window.windowIcon().pixmap(32).isNull());
        for (QAction *action : form.actions()) {
            // The entries that merely fill the recent and synchronised files menus carry no icon
            // and are left out.
            if (action->objectName().endsWith(QLatin1String("Placeholder")))
                continue;
            // A QIcon made from a file that cannot be read is not null by itself. Asking it for a
            // pixmap forces the file to be loaded, so a wrong path shows up.
            QVERIFY2(!action->icon().pixmap(22).isNull(), qPrintable(action->objectName()));
        }
        // A menu may do without an icon, but one that has an icon has to be able to draw it.
        for (QMenu *menu : window.findChildren<QMenu *>())
            if (menu->parent() != nullptr && !menu->icon().isNull())
                QVERIFY2(!menu->icon().pixmap(22).isNull(), qPrintable(menu->objectName()));
    }

    void commandsWithoutTheirSubsystemAreDisabled()
    {
        // Built without FakeDocuments, so there is no document store behind the window and the
        // commands that need one have to be disabled.
        KAVMainWindow window;
        // The cloud choice needs no document.
        const QStringList available = KAVMainWindow::availableCommands() + QStringList{"actionSelectCloud"};
        int disabled = 0;
        for (QAction *action : window.form().actions()) {
            // The check works in both directions: an action on the list must be enabled, and one
            // that is not on it must be disabled.
            const bool expected = available.contains(action->objectName());
            QVERIFY2(action->isEnabled() == expected, qPrintable(action->objectName()));
            // Adds 1 for each action expected to be disabled. The bound after the loop keeps the
            // test from passing should availableCommands() grow to cover nearly everything.
            disabled += !expected;
        }
        QVERIFY(disabled > 65);
        QCOMPARE(window.windowTitle(), QStringLiteral("Ostrand"));
        QVERIFY(!window.form().actionBerichte_bearbeiten->isVisible());
        QCOMPARE(window.form().actionStartSpellChecking->text(),
                 QStringLiteral("Rechtschreibprüfung ein"));
        // A menu is hidden through its menuAction(), which can be asked although the window has
        // not been shown. With no synchronised files there is nothing to list.
        QVERIFY(!window.form().menuSyncFiles->menuAction()->isVisible());
    }

    void aDocumentStoreEnablesTheFileCommands()
    {
        FakeWindow fake;
        for (const QString &name : KAVMainWindow::documentCommands())
            QVERIFY2(ovxtest::actionNamed(fake.window->form().actions(), name)->isEnabled(), qPrintable(name));
        // Building the window creates one untitled diary and does nothing else with it, so the log
        // holds a single entry and the title shows a new document.
        QCOMPARE(fake.doc->operations(), QStringList{"create:0"});
        QCOMPARE(fake.window->windowTitle(), QStringLiteral("Neues Dokument - Ostrand"));
    }

    // With a synchronisation, exactly one of the two cloud commands is enabled.
    void cloudCommandsAfterANewDiary()
    {
        // Stored before the window is built, since the window reads the chosen cloud while it
        // starts.
        QSettings().setValue(QStringLiteral("syncCloud/activeCloud"), 1);
        FakeWindow fake(true);
        QVERIFY(fake.window->form().actionStartCloudSync->isEnabled());
        QVERIFY(!fake.window->form().actionStopCloudSync->isEnabled());

        // The program's own synchronisation: the same for a new diary.
        FakeWindow plain;
        QVERIFY(plain.window->form().actionStartCloudSync->isEnabled());
        QVERIFY(!plain.window->form().actionStopCloudSync->isEnabled());
    }

    // The synchronisation's host and the window set the two cloud commands alike: one of them
    // enabled while there is a synchronisation, both left disabled without one.
    void cloudCommandsFromTheSyncHost_data()
    {
        QTest::addColumn<bool>("available");
        QTest::newRow("synchronisation") << true;
        QTest::newRow("no synchronisation") << false;
    }
    void cloudCommandsFromTheSyncHost()
    {
        QFETCH(bool, available);
        QSettings().setValue(QStringLiteral("syncCloud/activeCloud"), 1);
        // Unlike in FakeWindow, the factories stay registered until the end of the test.
        ovxtest::FakeDocuments documents;
        // The two branches create different classes, so the lambda names the common base as its
        // return type and one branch is cast to it.
        documents.onCreateCloudSync = [available]() -> KAVCloudSync * {
            return available ? static_cast<KAVCloudSync *>(new FakeCloudSync) : new KAVNoCloudSync;
        };
        KAVMainWindow window;
        QAction *start = window.form().actionStartCloudSync;
        QAction *stop = window.form().actionStopCloudSync;
        // In each round the host sets one state and the window then the opposite. For true with a
        // synchronisation, the host enables stop and disables start, then the window, given false,
        // enables start and disables stop. The next round begins with the host repeating false,
        // which must change nothing. Without a synchronisation both stay disabled throughout.
        for (bool synchronised : {true, false, true}) {
            window.syncHost()->syncStateChanged(synchronised);
            QCOMPARE(start->isEnabled(), available && !synchronised);
            QCOMPARE(stop->isEnabled(), available && synchronised);
            window.setCloudSyncState(!synchronised);
            QCOMPARE(start->isEnabled(), available && synchronised);
            QCOMPARE(stop->isEnabled(), available && !synchronised);
        }
    }

    void cloudCommandsFollowTheCloudChoice_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("syncList");
        QTest::addColumn<int>("activeCloud");
        QTest::newRow("no cloud") << 0 << false << 0;
        QTest::newRow("dropbox") << 1 << false << 1;
        // Files that are already synchronised outweigh a stored choice of 0: the window takes
        // cloud 1 as active.
        QTest::newRow("none chosen, but files synchronised") << 0 << true << 1;
    }
    void cloudCommandsFollowTheCloudChoice()
    {
        QFETCH(int, stored);
        QFETCH(bool, syncList);
        QFETCH(int, activeCloud);
        QSettings().setValue(QStringLiteral("syncCloud/activeCloud"), stored);
        // Created outside the factory so that its list of files is filled before the window reads
        // it during construction.
        auto *sync = new FakeCloudSync;
        if (syncList)
            sync->synced = QStringList{QStringLiteral("/a/Sync.qk2")};
        ovxtest::FakeDocuments documents;
        documents.onCreateCloudSync = [sync]() { return sync; };
        KAVMainWindow window;
        QCOMPARE(window.activeCloud(), activeCloud);
        // The corrected choice is also written back: the third row starts with 0 in the settings
        // and ends with 1.
        QCOMPARE(QSettings().value(QStringLiteral("syncCloud/activeCloud")).toInt(), activeCloud);
        // The cloud choice decides whether these commands are visible, which is separate from
        // their being enabled.
        for (const char *name : {"actionStartCloudSync", "actionStopCloudSync", "actionSyncNewCloudFile",
                                 "actionShowCloudSyncFiles"})
            QCOMPARE(ovxtest::actionNamed(window.form().actions(), name)->isVisible(), activeCloud != 0);
        // The menu of synchronised files follows the list alone. In the second row a cloud is
        // chosen but the menu stays hidden, as there are no files.
        QCOMPARE(window.form().menuSyncFiles->menuAction()->isVisible(), syncList);
        // The synchronisation of all files is started in each of the rows, even when no cloud is
        // chosen.
        QVERIFY(sync->calls.contains(QStringLiteral("syncAllFiles")));
    }

    void docks()
    {
        KAVMainWindow window;
        struct Dock {
            const char *name;
            const char *title;
            Qt::DockWidgetArea area;
            bool floating;
        };
        // The docks come in two kinds: the report list and the calendar are fixed at the right and
        // shown from the start, while the print preview and the search float and begin hidden.
        const Dock docks[] = {
            {"dockWidgetEntryList", "Bautagesberichte", Qt::RightDockWidgetArea, false},
            {"dockWidgetEntryDate", "Bauberichts-Kalender", Qt::RightDockWidgetArea, false},
            {"dockWidgetPrintPreview", "Druck-Ansicht", Qt::LeftDockWidgetArea, true},
            {"dockWidgetSearch", "Volltextsuche", Qt::LeftDockWidgetArea, true},
        };
        // A child widget counts as visible only when its window is shown, so this has to come
        // before the isVisible() checks.
        window.show();
        for (const Dock &d : docks) {
            auto *dock = window.findChild<QDockWidget *>(QString::fromLatin1(d.name));
            QVERIFY2(dock, d.name);
            QCOMPARE(dock->windowTitle(), QString::fromUtf8(d.title));
            QCOMPARE(window.dockWidgetArea(dock), d.area);
            QCOMPARE(dock->isFloating(), d.floating);
            QCOMPARE(dock->isVisible(), !d.floating);
            // The comparison is exact: the docked ones can be closed but neither moved nor
            // detached, and the floating ones must have a different set of features.
            QCOMPARE(dock->features() == QDockWidget::DockWidgetClosable, !d.floating);
        }
    }

    void statusBarClock()
    {
        KAVMainWindow window;
        // Fills the status bar at once, so the test need not wait for the clock to do it.
        window.updateStatusBar();
        const QString shown = window.statusBar()->currentMessage();
        QVERIFY(shown.contains(ovx::shortDateText(QDate::currentDate())));
    }

    void closeAsksAfterUserInput()
    {
        FakeWindow fake;
        fake.window->show();
        // Marks the diary as changed, as user input would, which is what makes closing ask.
        fake.doc->changes().mark();
        ovxtest::RecordedBoxes recorded;
        recorded.answer(ovx::BoxButton::Cancel);
        QVERIFY(!fake.window->close());
        QCOMPARE(recorded.texts(), QStringList{"Das Dokument wurde geändert. Möchten Sie die Änderungen speichern?"});
        QVERIFY(fake.window->isVisible());
        // Cancel stops the closing before the window stores its geometry, so the key must still be
        // absent.
        QVERIFY(!QSettings().contains(QStringLiteral("MainWindow/geometry")));

        recorded.answer(ovx::BoxButton::Discard);
        QVERIFY(fake.window->close());
        // Discard goes straight to closing the diary, with no save as the last step in the log.
        QCOMPARE(fake.doc->operations().last(), QStringLiteral("close"));
        QSettings settings;
        QVERIFY(!settings.value(QStringLiteral("MainWindow/geometry")).toByteArray().isEmpty());
        QVERIFY(!settings.value(QStringLiteral("MainWindow/windowState")).toByteArray().isEmpty());
        // The docks are removed while the window closes, so looking one up afterwards finds
        // nothing.
        QVERIFY(!fake.window->findChild<QDockWidget *>(QStringLiteral("dockWidgetEntryList")));
    }

    void closeRightAfterSaveAsksNothing()
    {
        FakeWindow fake;
        const QString path = ovxtest::freshDir() + QStringLiteral("/Baustelle.qk2");
        // Creates an empty file so that the diary's path names one that exists when it is saved.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        fake.doc->path = path;
        fake.doc->changes().mark();
        ovxtest::RecordedBoxes recorded;
        // Saving has to clear the change mark set above. If it stayed, close() would ask, and the
        // list of boxes at the end would not be empty.
        fake.window->form().actionFileSave->trigger();
        QCOMPARE(fake.doc->operations().last(), QStringLiteral("save:"));
        QCOMPARE(fake.window->windowTitle(), QStringLiteral("Baustelle.qk2 - Ostrand"));
        QVERIFY(fake.window->close());
        QVERIFY(recorded.asked.isEmpty());
    }

    void recentFiles()
    {
        KAVMainWindow window;
        const QString a = QStringLiteral("/daten/A.qk2");
        window.addRecentFile(a);
        window.addRecentFile(QStringLiteral("/daten/B.qk2"));
        window.addRecentFile(a);
        window.addRecentFile(QStringLiteral("/daten/a.qk2"));
        // Traced: A, then B, A gives B, A; adding A again moves it to the front without a second
        // entry, which gives A, B. a.qk2 differs from A.qk2 in case and counts as another file, so
        // the result is a, A, B.
        const QStringList expected{QStringLiteral("/daten/a.qk2"), a, QStringLiteral("/daten/B.qk2")};
        QCOMPARE(window.recentFiles(), expected);
        QCOMPARE(QSettings().value(QStringLiteral("recentFileList")).toStringList(), expected);
        QStringList texts;
        // The menu is rebuilt with each change and shows file names without their folders, so the
        // fixed entry of the bare form is gone.
        for (QAction *action : window.form().menuFileRecent->actions())
            texts << action->text();
        QCOMPARE(texts, (QStringList{"a.qk2", "A.qk2", "B.qk2"}));
        // Removal respects the case as well: A.qk2 goes and a.qk2 stays, which leaves 2 entries.
        window.removeRecentFile(a);
        QCOMPARE(window.recentFiles().size(), 2);

        // A second window reads the list from the settings, which shows that removals are stored
        // too and not just additions.
        KAVMainWindow again;
        QCOMPARE(again.recentFiles(), window.recentFiles());
    }
};

OVX_TEST_CLASS(TestMainWindow)
#include "tst_mainwindow.moc"
