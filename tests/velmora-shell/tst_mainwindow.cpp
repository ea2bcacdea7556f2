// Velmora's main window: its menus, captions and sizes, and the project commands of its Datei
// menu, driven through the window's own actions.
#include "documentresults.h"
#include "fixtures.h"
#include "cellwidth.h"
#include "languagefixture.h"
#include "windowfixture.h"
#include "ovxdocfiles.h"
#include "ovxrecentfileswriter.h"
#include "ovxtest.h"
#include "queuedinput.h"
#include "dialogrunner.h"
#include "realboxes.h"
#include "recordedboxes.h"
#include "smallfolder.h"
#include "filechooser.h"
#include "woxdefecteditor.h"
#include "woxmainwindow.h"
#include "woxproject.h"
#include "woxsqltablemodel.h"
#include "woxtableview.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QGraphicsView>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTextDocument>
#include <QSqlQuery>
#include <QToolBar>
#include <QToolButton>

#include <cerrno>
#include <cstring>
#include <memory>


// Each test builds its own Window and reads the result back from the widgets, the project's models
// or QSettings. Tests come in pairs where a name ends in _data: QtTest runs the data function
// first and then the test once for each row it added, with QFETCH picking up the columns by name.
// Tests that install a language also set a scope guard, so that a check that fails and returns
// early still leaves no translator behind for the next test.
class TestVelmoraMainWindow : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this before each test function and before each data row. Windows store column
    // widths, the table format and the help switch in the settings, so without clearing, one row
    // would start from what the row before it left.
    void init() { ovxtest::clearSettings(); }

    // Each row names one menu by its object name and lists all its entries in order. The list is
    // compared as a whole, so adding, moving or renaming an action in the window needs the same
    // change here.
    void menus_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("entries"); // "object name=text", or "|" for a separator
        QTest::newRow("Datei") << "menuFile"
                               << QStringList{"actionCreateFile=Neu", "actionOpenFile=Öffnen",
                                              "menuFileRecent=Vorherige Dateien...", "|", "actionSaveFile=Speichern",
                                              "actionFileSaveAs=Speichern unter", "|",
                                              "actionCompactDB=Datenbank bereinigen"};
        QTest::newRow("Drucken") << "menuPrint"
                                 << QStringList{"actionPrintDefectListShort=Mängelliste kompakt",
                                                "actionPrintDefectListLong=Mängelliste detailliert",
                                                "actionPrintPreview=Druckvorschau"};
        // The line break at the end of the actionImportFromApp text is part of the expected text,
        // since the comparison is exact.
        QTest::newRow("Datenimport")
            << "menuDataImport"
            << QStringList{"actionInitialDataImport=Mängel und Firmen aus einem Ostrand importieren",
                           "actionUpdateDataImport=Mängel und Firmen aus dem Ostrand aktualisieren", "|",
                           "actionAutomaticNewRecordsImport=Automatischen Import neuer Mängel und Firmen einschalten",
                           "actionAutomaticUpdateImport=Automatischen Import und Aktualisierung vorhandener Mängel "
                           "und Firmen einschalten",
                           "|", "actionImportFromApp=Mängel und Firmen aus der Tarvelo App importieren\n", "|",
                           "actionImportVelmoraCompanies=Import von Firmen aus anderer Fendrix-Datei",
                           "actionImportOstrelCompanies=Import von Firmen aus Tarvelo Ostrand",
                           "actionImportCSVCompanies=Import von Firmen aus externer Adress-Datei"};
        QTest::newRow("Bearbeiten") << "menuTables"
                                    << QStringList{"actionAddDefect=Mangel hinzufügen", "actionEditPlanTable=Pläne"};
        QTest::newRow("Stammdaten") << "menuMasterData"
                                    << QStringList{"actionEditProjectData=Projektdaten bearbeiten",
                                                   "actionEditCompanyTable=Firmenliste bearbeiten",
                                                   "actionEditLogos=Logo hinzufügen / bearbeiten"};
        QTest::newRow("Einstellungen")
            << "menuSettings"
            << QStringList{"actionEditStatusTable=Status", "actionStandardMarker=Standardmarker",
                           "actionStandardMarkerText=Mängeltexte im Plan", "|",
                           "actionEditCompanyFormat=Firmendaten Ausgabeformat", "actionSettingsLanguage=Sprache wählen",
                           "actionSettingsCompleter=Texte ändern - Eingabe", "|", "actionSettingsPlanSize=Plangröße",
                           "actionSettingsImageSize=Fotogröße", "|",
                           "actionStartSpellChecking=Rechtschreibprüfung ein"};
        QTest::newRow("Hilfe") << "menuHelp"
                               << QStringList{"actionTooltipHelp=Hilfetexte ausschalten", "|",
                                              "actionUpdateTest=Auf Updates prüfen", "|",
                                              "actionProgramInfoDialog=Info über Fendrix"};
    }
    // Turns the menu found in the window back into the notation of the data rows and compares the
    // two lists, then checks which entries are enabled.
    void menus()
    {
        QFETCH(QString, menu);
        QFETCH(QStringList, entries);
        Window w;
        auto *found = w->menuBar()->findChild<QMenu *>(menu);
        // A wrong object name ends the test here, before the null pointer is used in the loop.
        QVERIFY(found);
        QStringList names;
        for (QAction *action : found->actions()) {
            // An action that opens a submenu is listed under the object name of that submenu, as
            // "menuFileRecent" is in the Datei row; an ordinary entry goes under its own action's
            // name. Hidden actions are listed too, because actions() returns them all the same.
            if (action->isSeparator())
                names << QStringLiteral("|");
            else if (action->menu())
                names << action->menu()->objectName() + QLatin1Char('=') + action->text();
            else
                names << action->objectName() + QLatin1Char('=') + action->text();
        }
        QCOMPARE(names, entries);
        // An entry must be enabled exactly when its command is available and it is visible.
        // actionSettingsLanguage, for instance, is listed in the Einstellungen menu but hidden, so
        // it has to be disabled as well. Separators and submenus are left out, as they are no
        // commands.
        for (QAction *action : found->actions())
            if (!action->isSeparator() && !action->menu())
                QCOMPARE(action->isEnabled(),
                         WOXMainWindow::isCommandAvailable(action->objectName()) && action->isVisible());
    }

    // Checks the titles from left to right, then a few properties that the lists of entries cannot
    // show: the hidden language command and the white style of the menus and the tool bar.
    void menuBarOrderAndTexts()
    {
        Window w;
        QStringList titles;
        for (QAction *action : w->menuBar()->actions())
            titles << action->text();
        QCOMPARE(titles, QStringList({"Datei", "Drucken", "Datenimport", "Bearbeiten", "Stammdaten", "Einstellungen",
                                      "Hilfe"}));
        QCOMPARE(w->commands().actionAddDefect->text(), QStringLiteral("Mangel hinzufügen"));
        QVERIFY(!w->commands().actionSettingsLanguage->isVisible());
        // Only the beginning of the menu style is fixed here; the tool bar's style in the next
        // check must match in full.
        QVERIFY(w->menuBar()->styleSheet().startsWith("QMenu {background-color: rgb(255, 255, 255);border: 1px solid"));
        QCOMPARE(w->findChild<QToolBar *>("mainToolBar")->styleSheet(), QStringLiteral("background: rgb(255, 255, 255);"));
    }

    // Follows the window title through three states of one window: a new project without a file, a
    // project opened from a file, whose name without the folder is shown, and no project at all.
    void titles()
    {
        ovxtest::RecordedBoxes recorded;
        const QString path = savedProject("Haus.fxp");
        Window w;
        QCOMPARE(w->windowTitle(), QStringLiteral("Neues Fendrix-Projekt"));
        QCOMPARE(w->openProjectFile(path, false, true), ovx::OpenResult::Opened);
        QCOMPARE(w->windowTitle(), QStringLiteral("Fendrix-Projekt - Haus.fxp"));
        QVERIFY(w->closeProject(false));
        QCOMPARE(w->windowTitle(), QStringLiteral("Tarvelo Fendrix"));
        QVERIFY(w->findChild<QLabel *>("lblProjectHeader")->text().startsWith("Projekt: "));
    }

    // The widths hold for the window size of 1013 by 571 that the test sets; another size would
    // need other numbers.
    void previewWidth_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("width");
        QTest::newRow("short") << 1 << 494;
        QTest::newRow("long") << 2 << 148;
    }
    // Starts the window in the given table format and checks the width of the plan preview and the
    // caption of the format button.
    void previewWidth()
    {
        QFETCH(int, format);
        QFETCH(int, width);
        // Written before the window is built, so that it starts in this format without a click on
        // the button.
        QSettings().setValue("TableView/Defect/DefectTableFormat", format);
        Window w;
        w->resize(1013, 571);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
        // Never narrower than the buttons below it, which share its column.
        const QRect fit = w->findChild<QPushButton *>("pbShowTotalPlan")->geometry();
        // The two buttons mark the left and right end of the row below the preview. Their geometry
        // is final only after the window has been laid out, which is why it is read after the wait
        // for exposure.
        const QRect zoom = w->findChild<QPushButton *>("pbZoomInfo")->geometry();
        // QRect::right() is the last pixel inside the rectangle, hence the + 1. If the row ran
        // from x = 10 to 209, it would span 200 pixels: the long format would then show 200
        // instead of its 148, while the short format would keep its 494.
        QCOMPARE(w->findChild<QGraphicsView *>("gvPlan")->width(), qMax(width, zoom.right() - fit.left() + 1));
        // The caption names what a click would do, not the present state: in the long format it
        // offers to hide columns.
        QCOMPARE(w->findChild<QPushButton *>("pbDefectTableDisplayFormat")->text(),
                 format == 2 ? QStringLiteral("Spalten ausblenden") : QStringLiteral("Alle Spalten einblenden"));
    }

    // QCOMPARE compares doubles with a small relative tolerance, so the scale may be computed in a
    // way that rounds differently in the last digits.
    void markerScale()
    {
        QCOMPARE(WOXMainWindow::markerScaleForPlanHeight(1200), 0.18);
    }

    // Switches the help texts off and on again through the menu command and follows the change in
    // the caption, the settings, the menu and a tool tip. A cleared profile starts with them on.
    void helpSwitch()
    {
        Window w;
        QAction *help = w->commands().actionTooltipHelp;
        QCOMPARE(help->text(), QStringLiteral("Hilfetexte ausschalten"));
        help->trigger();
        QCOMPARE(help->text(), QStringLiteral("Hilfetexte einschalten"));
        // A missing key reads as false too, so this check alone does not show that the value was
        // written; the one after the second trigger does, because true can only come from a stored
        // entry.
        QVERIFY(!QSettings().value("TooltipHelpActive").toBool());
        QVERIFY(!w->findChild<QMenu *>("menuFile")->toolTipsVisible());
        help->trigger();
        QVERIFY(QSettings().value("TooltipHelpActive").toBool());
        QCOMPARE(w->commands().actionSaveFile->toolTip(), QStringLiteral("Speichert das Projekt."));
    }

    // Mend: the short format's columns fit the table whenever its width changes, and the room
    // the table stretches its last column over is not kept as that column's width. A window
    // shown small and then made large (as a window manager maximises it after the message of
    // a recovery) kept its first columns squeezed ("Nr." as "…") and, once stored, kept them so.
    void shortColumnsFitTheTableAtEveryWidth()
    {
        // The widths are kept under this key as a list of strings, one entry for each column of
        // the model, with 0 for a hidden one.
        const QString key = QStringLiteral("TableView/Defect/ShortColumnWidths");
        {
            // Equal widths stored for the columns of the short format.
            Window w;
            // This window serves only to learn how many columns there are and which are hidden in
            // the short format, so that the list written below has the right length and zeros in
            // the right places.
            WOXTableView *table = w->defectTable();
            QStringList equal;
            for (int column = 0; column < table->horizontalHeader()->count(); ++column)
                equal << (table->isColumnHidden(column) ? "0" : "100");
            QSettings().setValue(key, equal);
        }
        // Three windows one after the other, each starting from the widths the one before it left
        // in the settings. A width that is stored slightly wrong would be carried on and show in a
        // later run.
        for (int run = 0; run < 3; ++run) {
            Window w;
            WOXTableView *table = w->defectTable();
            const int columns = table->horizontalHeader()->count();
            w->resize(800, 500);
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
            const int small = table->viewport()->width();
            w->resize(1600, 900);
            // The new size reaches the viewport through the event loop, so the check is repeated
            // until it holds. Measuring earlier could still see the small table.
            QTRY_VERIFY(table->viewport()->width() > 1.5 * small);
            QList<int> shown;
            QList<int> whole; // the least width of a column of numbers or dates
            for (int column = 0; column < columns; ++column)
                if (!table->isColumnHidden(column)) {
                    // Both lists take only the visible columns and grow together, so that the same
                    // index means the same column in both.
                    shown << table->columnWidth(column);
                    whole << table->fittingWidth(column);
                }
            QVERIFY(shown.size() > 3);
            // The even part of the table for each visible column. With 1500 pixels and 6 columns
            // the share is 250: a column passes with 248 to 252, or with 280 if its fitting width
            // is 280. A column that is wider than its share without needing it fails.
            const double share = double(table->viewport()->width()) / shown.size();
            // Each its share, but a date or number whole where its share is too narrow for it.
            for (int i = 0; i < shown.size(); ++i)
                QVERIFY2(qAbs(shown.at(i) - share) <= 2 || (whole.at(i) > share && shown.at(i) == whole.at(i)),
                         qPrintable(QStringLiteral("run %1: %2 of %3").arg(run).arg(shown.at(i)).arg(share)));
        }
        // Stored as fitted: the last column no wider than the others.
        QList<int> stored;
        // Zero entries are the hidden columns; counting them would make the first or last stored
        // width meaningless.
        for (const QString &entry : QSettings().value(key).toStringList())
            if (entry.toInt() > 0)
                stored << entry.toInt();
        QVERIFY(!stored.isEmpty());
        // The last column is the one the table stretches to its edge. If that stretched width were
        // stored, it would stand out from the first one here.
        QVERIFY2(qAbs(stored.last() - stored.first()) <= 2, qPrintable(QSettings().value(key).toStringList().join(',')));
    }

    // First start, a project named at start (opened before the window was ever drawn): every
    // date and defect number shows whole, in each language; the widths stored at closing are
    // the ones shown.
    void columnsFitTheirContentOnFirstStart_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("catalogue");
        QTest::newRow("de") << QLocale(QLocale::German, QLocale::Germany) << QString();
        QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "wox_en";
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "wox_usa";
        QTest::newRow("es") << QLocale(QLocale::Spanish, QLocale::Spain) << "wox_es";
    }
    // Builds a project file with three dated defects, opens it in a window that has not been drawn
    // yet, and measures each number and date against the width of its column. At the end the
    // stored widths must equal those measured in the window.
    void columnsFitTheirContentOnFirstStart()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, catalogue);
        const QString path = ovxtest::freshDir() + "/Termine.fxp";
        {
            // The inner block ends the project object before the window opens the same file, so
            // the window finds a file that is closed and complete.
            WOXProject project;
            QVERIFY(project.createProject());
            // Days 14, 21 and 28 make three defects, the number of rows expected below.
            for (int day = 14; day <= 28; day += 7) {
                WOXDefectRecord record;
                record.description = QStringLiteral("Riss im Putz");
                record.roomname = QStringLiteral("Flur");
                record.correction_date = QDate(2026, 12, day);
                QVERIFY(project.records().appendDefect(record) >= 0);
            }
            QVERIFY(project.models().defectModel()->submitChanges(false));
            QVERIFY(project.saveProject(path) == ovx::SaveResult::Saved);
            QVERIFY(project.closeProject());
        }
        // The language is installed before the window is built, so that its titles and date
        // formats are those of the row's locale from the start.
        QVERIFY(ovxtest::useLanguage(locale, catalogue));
        const auto restore = qScopeGuard([] { ovxtest::removeTranslators(); });
        QStringList stored;
        {
            Window w;
            w->resize(1013, 570);
            w->show();
            // Opening comes before the wait for exposure on purpose. With the two swapped, the
            // table would already have been drawn once without these defects, and the case of a
            // first start would no longer be tested.
            QCOMPARE(w->openProjectFile(path, true, true), ovx::OpenResult::Opened);
            QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
            WOXTableView *table = w->defectTable();
            // Widths are final only once the table has painted and no change of the column rules
            // is pending; read before that, they could be those of an earlier layout.
            QTRY_VERIFY(table->firstPaintDone() && !table->columnRulesChanged);
            WOXSqlTableModel *defects = w->project()->models().defectModel();
            QCOMPARE(defects->rowCount(), 3);
            QHeaderView *header = table->horizontalHeader();
            // Each date and number as the user sees it, with the cell's margins.
            QStyleOptionViewItem option;
            option.initFrom(table->viewport());
            // Qt's common style insets the text of an item by this margin plus one pixel on either
            // side. With a margin of 3 here, a text of 60 pixels needs 66.
            const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
            for (const char *field : {"number", "correction_date"}) {
                const int column = defects->fieldIndex(field);
                for (int row = 0; row < defects->rowCount(); ++row) {
                    const QString shown = table->model()->index(row, column).data().toString();
                    QVERIFY(!shown.isEmpty());
                    // Measured with the font of the viewport, the one the cells are drawn in. The
                    // text comes from the table's model, so a date is measured in the form the
                    // user sees.
                    const int needed = option.fontMetrics.horizontalAdvance(shown) + 2 * margin;
                    QVERIFY2(needed <= table->columnWidth(column),
                             qPrintable(QStringLiteral("%1 \"%2\" needs %3 of %4")
                                            .arg(field, shown)
                                            .arg(needed)
                                            .arg(table->columnWidth(column))));
                }
            }
            stored.clear();
            // Taken down in the form the settings use, 0 for a hidden column, so that the two
            // lists can be compared directly. This happens before the project is closed, while the
            // table still shows it.
            for (int column = 0; column < header->count(); ++column)
                stored << QString::number(table->isColumnHidden(column) ? 0 : table->columnWidth(column));
            w->closeProject(false);
        }
        // Read after the window is gone, so that whatever it stores on closing or on its
        // destruction has been written.
        QCOMPARE(QSettings().value(QStringLiteral("TableView/Defect/ShortColumnWidths")).toStringList(), stored);
    }

    // First start with the new project the program begins with: the table is laid out while it
    // is empty, and the defects come later (past ten rows the row numbers widen). Every number
    // and deadline shows whole, and so does every header, since the window has room for them
    // all ("Nr." as "00…", "31.12.20…", "Compa", "Empre", "Estanci" before).
    void newProjectColumnsWhole_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("catalogue");
        QTest::newRow("de") << QLocale(QLocale::German, QLocale::Germany) << QString();
        QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "wox_en";
        QTest::newRow("es") << QLocale(QLocale::Spanish, QLocale::Spain) << "wox_es";
    }
    // Lays out the empty table first and then adds twelve defects, so that the columns have to
    // adapt to content that was not there when their widths were chosen.
    void newProjectColumnsWhole()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, catalogue);
        QVERIFY(ovxtest::useLanguage(locale, catalogue));
        const auto restore = qScopeGuard([] { ovxtest::removeTranslators(); });
        Window w;
        // Wide enough for every header of the short format in the test platform's font.
        w->resize(1400, 600);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
        WOXTableView *table = w->defectTable();
        QTRY_VERIFY(table->firstPaintDone() && !table->columnRulesChanged);
        WOXSqlTableModel *defects = w->project()->models().defectModel();
        // Makes sure that the first layout really happened without rows; otherwise the test would
        // be the same as a start with a filled project.
        QCOMPARE(defects->rowCount(), 0);
        // Twelve rows take the row numbers to two digits, and the dates run from 28 down to 17
        // December, so every day has two digits and no date is short by chance.
        for (int i = 0; i < 12; ++i) {
            WOXDefectRecord record;
            record.description = QStringLiteral("Riss im Putz");
            record.roomname = QStringLiteral("Flur");
            record.correction_date = QDate(2026, 12, 28 - i);
            QVERIFY(w->project()->records().appendDefect(record) >= 0);
        }
        QVERIFY(defects->submitChanges(true));
        QTRY_COMPARE(table->model()->rowCount(), 12);
        // repaint() draws at once instead of waiting for the event loop, so the widths below are
        // read after the table has drawn its new rows.
        table->viewport()->repaint();
        for (const char *field : {"number", "correction_date"}) {
            const int column = defects->fieldIndex(field);
            int widest = 0;
            QString widestText;
            for (int row = 0; row < defects->rowCount(); ++row) {
                const QString shown = table->model()->index(row, column).data().toString();
                const int needed = ovxtest::cellWidthNeeded(table, table->model()->index(row, column));
                // Only the widest cell is kept, together with its text, so that one check covers
                // the column and its message can name the value that does not fit.
                if (needed > widest) {
                    widest = needed;
                    widestText = shown;
                }
            }
            // Guards against a check that passes for nothing: without rows, or with an empty
            // widest cell, there would be no text to measure.
            QVERIFY(!widestText.isEmpty());
            QVERIFY2(widest <= table->columnWidth(column), qPrintable(QStringLiteral("%1 \"%2\" needs %3 of %4")
                                                                          .arg(field, widestText)
                                                                          .arg(widest)
                                                                          .arg(table->columnWidth(column))));
        }
        // Each title with the header's margins (the sort arrow stands in the sorted column only,
        // which is the hidden id).
        QHeaderView *header = table->horizontalHeader();
        QCOMPARE(header->sortIndicatorSection(), defects->fieldIndex(QStringLiteral("id")));
        const int headerMargin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int column = 0; column < header->count(); ++column) {
            if (table->isColumnHidden(column))
                continue;
            const QString title = defects->headerData(column, Qt::Horizontal).toString();
            // The title needs its own width plus the header's margin on both sides: 70 pixels of
            // text with a margin of 4 need 78. Hidden columns were skipped above, since their
            // width says nothing about a title.
            const int needed = header->fontMetrics().horizontalAdvance(title) + 2 * headerMargin;
            QVERIFY2(needed <= table->columnWidth(column),
                     qPrintable(QStringLiteral("\"%1\" needs %2 of %3").arg(title).arg(needed).arg(table->columnWidth(column))));
        }
    }

    // A click on the description's header sorts by the text shown, without regard to case, in
    // the locale's order: a description typed in the defect editor (a whole rich-text document)
    // stands among the others, "Riss im" before "Riss Stahl", "Äußere" among the A.
    void descriptionsSortByTheirShownText()
    {
        // Fills a new project with five descriptions in no useful order, one of them rich text,
        // and clicks on the header as a user would. The order is then read from the table, once
        // ascending and once descending.
        Window w;
        w->resize(1013, 570);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
        WOXTableView *table = w->defectTable();
        WOXSqlTableModel *defects = w->project()->models().defectModel();
        // toHtml() returns a whole document that starts with markup. Sorted by the stored text, it
        // would stand apart from the plain ones because of its "<"; sorted by what is shown, "Tuer
        // klemmt" comes last.
        QTextDocument typed;
        typed.setPlainText(QStringLiteral("Tuer klemmt"));
        for (const QString &description : {typed.toHtml(), QStringLiteral("Riss Stahl"), QStringLiteral("Beton bröckelt"),
                                           QStringLiteral("Riss im Putz"), QStringLiteral("Äußere Wand feucht")}) {
            WOXDefectRecord record;
            record.description = description;
            QVERIFY(w->project()->records().appendDefect(record) >= 0);
        }
        QVERIFY(defects->submitChanges(true));
        QTRY_COMPARE(table->model()->rowCount(), 5);
        const int column = defects->fieldIndex(QStringLiteral("description"));
        // Reads the column through the table's own model from top to bottom, so the list has the
        // order on the screen and not that in which the defects were added.
        const auto shown = [&] {
            QStringList texts;
            for (int row = 0; row < table->model()->rowCount(); ++row)
                texts << table->model()->index(row, column).data().toString();
            return texts;
        };
        const QStringList ascending{"Äußere Wand feucht", "Beton bröckelt", "Riss im Putz", "Riss Stahl", "Tuer klemmt"};
        QHeaderView *header = table->horizontalHeader();
        // The middle of the section in coordinates of the header's viewport. A section that starts
        // at 60 and is 200 wide is clicked at x = 160, well away from the edges, where a press
        // would resize the column instead of sorting.
        const QPoint title(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, title);
        QTRY_COMPARE(header->sortIndicatorSection(), column);
        // Which direction the first click gives is not assumed: if it is descending, one more
        // click turns it round, so the comparison starts from ascending either way.
        if (header->sortIndicatorOrder() != Qt::AscendingOrder)
            QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, title);
        QTRY_COMPARE(shown(), ascending);
        // One more click on the sorted column reverses it, so the expected list is the same one
        // turned round.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, title);
        QStringList descending = ascending;
        std::reverse(descending.begin(), descending.end());
        QTRY_COMPARE(shown(), descending);
    }

    // Switches from short to long and back with the button. Each format has its own key for the
    // column widths, so that widths set in one do not overwrite those of the other.
    void defectTableFormatSwitch()
    {
        Window w;
        auto *button = w->findChild<QPushButton *>("pbDefectTableDisplayFormat");
        WOXTableView *table = w->defectTable();
        WOXSqlTableModel *defects = w->project()->models().defectModel();
        QVERIFY(table->isColumnHidden(defects->fieldIndex("type")));
        button->click();
        QCOMPARE(QSettings().value("TableView/Defect/DefectTableFormat").toInt(), 2);
        QVERIFY(!table->isColumnHidden(defects->fieldIndex("type")));
        // The long format does not show every field either: this one stays hidden in it.
        QVERIFY(table->isColumnHidden(defects->fieldIndex("deadline_3")));
        QCOMPARE(table->columnWidthsKey(), QStringLiteral("TableView/Defect/LongColumnWidths"));
        button->click();
        QCOMPARE(table->columnWidthsKey(), QStringLiteral("TableView/Defect/ShortColumnWidths"));
    }
};

// Drives new, open, save, save as, compact and close as the user does, and compares what the
// window reports with the file on disk, the settings and the boxes shown. File dialogs are
// replaced through setFileChooser and the defect editor is run through setDialogRunner, so no test
// waits for a person. Boxes are either recorded with answers given in advance, or really shown and
// clicked.
class TestVelmoraProjectCommands : public QObject
{
    Q_OBJECT
private slots:
    // The recent files, the folder of the open dialog and the window geometry are all kept in the
    // settings. Several tests check that a key is absent, which holds only if nothing is left from
    // an earlier test.
    void init() { ovxtest::clearSettings(); }

    // Opens A, B and A again, then picks B from the menu after its file has been deleted.
    void recentFiles()
    {
        ovxtest::RecordedBoxes recorded;
        const QString first = savedProject("A.fxp");
        const QString second = savedProject("B.fxp");
        Window w;
        QCOMPARE(w->openProjectFile(first, false, true), ovx::OpenResult::Opened);
        QCOMPARE(w->openProjectFile(second, false, true), ovx::OpenResult::Opened);
        QCOMPARE(w->openProjectFile(first, false, true), ovx::OpenResult::Opened);
        // The project opened last stands first, and opening A a second time moves it to the front
        // instead of listing it twice. The list is written with a delay, so the check is repeated
        // until it arrives.
        QTRY_COMPARE(QSettings().value("MainWindow/RecentFileList").toStringList(), QStringList({first, second}));
        auto *recent = w->findChild<QMenu *>("menuFileRecent");
        QCOMPARE(recent->actions().size(), 2);
        QCOMPARE(recent->actions().first()->text(), QStringLiteral("A.fxp"));
        // A recent file that is gone: the project tells, the entry goes, a new project follows.
        QVERIFY(w->closeProject(false));
        QVERIFY(QFile::remove(second));
        // Index 1 is B, the older of the two entries, whose file was removed just before.
        recent->actions().at(1)->trigger();
        QCOMPARE(recorded.texts().last(), QStringLiteral("Die Datei\n%1\nexistiert nicht.").arg(second));
        QTRY_COMPARE(QSettings().value("MainWindow/RecentFileList").toStringList(), QStringList{first});
        QVERIFY(w->project()->isValid() && w->project()->isNewProject());
    }

    // Opening does not wait for the working copy to reach the disk before the recent files list
    // is written: the menu shows the project at once, the settings get the list once no flush
    // runs, and closing the window writes a list still waiting.
    void recentFileWaitsForTheFlush()
    {
        ovxtest::RecordedBoxes recorded;
        const QString path = savedProject("A.fxp");
        const QString key = QStringLiteral("MainWindow/RecentFileList");
        // The query lambdas below hold this variable by reference, so setting it changes what the
        // writer is told while the window is running.
        bool flushing = true;
        // The paths are taken from the data of each entry, because its text is only the file name
        // and would not tell two folders apart.
        const auto menuEntries = [](const Window &w) {
            QStringList paths;
            for (QAction *entry : w->findChild<QMenu *>("menuFileRecent")->actions())
                paths << entry->data().toString();
            return paths;
        };
        {
            Window w;
            // Replaced before the project is opened; set later, the writer could already have
            // asked the project's own query and written the list.
            w->recentFilesWriter()->setFlushQuery([&flushing] { return flushing; });
            QCOMPARE(w->openProjectFile(path, false, true), ovx::OpenResult::Opened);
            QCOMPARE(menuEntries(w), QStringList{path});
            // Gives the event loop time in which the list would be written if the writer did not
            // wait. Checked without this pause, the missing key would prove little.
            QTest::qWait(350);
            QVERIFY(!QSettings().contains(key));
            flushing = false;
            QTRY_COMPARE(QSettings().value(key).toStringList(), QStringList{path});
        }
        // Removes the list that the first block stored; with it still there, the check for a
        // missing key in the next block would fail.
        ovxtest::clearSettings();
        flushing = true;
        {
            Window w;
            w->recentFilesWriter()->setFlushQuery([&flushing] { return flushing; });
            QCOMPARE(w->openProjectFile(path, false, true), ovx::OpenResult::Opened);
            QCOMPARE(menuEntries(w), QStringList{path});
            QVERIFY(!QSettings().contains(key));
            QVERIFY(w.window->close());
            // Compared once without waiting: closing has to write the list before close() returns,
            // even though the query still reports a flush.
            QCOMPARE(QSettings().value(key).toStringList(), QStringList{path});
        }
        // The project's own query: the open's flush ends and the list follows.
        ovxtest::clearSettings();
        {
            Window w;
            QCOMPARE(w->openProjectFile(path, false, true), ovx::OpenResult::Opened);
            QCOMPARE(menuEntries(w), QStringList{path});
            QTRY_VERIFY(!w->project()->isFlushingWorkingCopy());
            QTRY_COMPARE(QSettings().value(key).toStringList(), QStringList{path});
        }
        // Destroying the window writes a list still waiting.
        ovxtest::clearSettings();
        flushing = true;
        {
            Window w;
            w->recentFilesWriter()->setFlushQuery([&flushing] { return flushing; });
            QCOMPARE(w->openProjectFile(path, false, true), ovx::OpenResult::Opened);
            QVERIFY(!QSettings().contains(key));
        }
        // The window has been destroyed at the end of the block without being closed first, so
        // only its destruction can have written the list.
        QCOMPARE(QSettings().value(key).toStringList(), QStringList{path});
        QVERIFY(recorded.asked.isEmpty());
    }

    // An empty string from the chooser means that the user cancelled. The project that is open
    // must then stay open, and no box may appear.
    void cancelledOpenKeepsTheProject()
    {
        ovxtest::RecordedBoxes recorded;
        const QString path = savedProject("A.fxp");
        Window w;
        QCOMPARE(w->openProjectFile(path, false, true), ovx::OpenResult::Opened);
        QString start;
        // Notes the folder the dialog would start in before cancelling, so that it can be checked
        // after the command.
        ovx::setFileChooser([&start](const ovx::FileChoice &choice) {
            start = choice.start;
            return QString();
        });
        w->commands().actionOpenFile->trigger();
        QVERIFY(w->project()->isValid());
        QCOMPARE(w->project()->filepath(), path);
        QVERIFY(recorded.asked.isEmpty());
        // The dialog opened in the folder of the last project opened through it (none yet).
        QVERIFY(!start.isEmpty());
    }

    // The folder is remembered for the next dialog, not the file itself.
    void openThroughTheDialogRemembersTheFolder()
    {
        ovxtest::RecordedBoxes recorded;
        const QString path = savedProject("A.fxp");
        Window w;
        // Answers only a request to open a file; a request of another kind gets an empty string,
        // the same as cancelling.
        ovx::setFileChooser([&path](const ovx::FileChoice &choice) {
            return choice.kind == ovx::FileChoice::OpenFile ? path : QString();
        });
        w->commands().actionOpenFile->trigger();
        QCOMPARE(w->project()->filepath(), path);
        QCOMPARE(QSettings().value("FileDialogPaths/DBOpenPath").toString(), QFileInfo(path).absolutePath());
    }

    void saveQuestionBeforeNew_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("cancel") << int(ovx::BoxButton::Cancel) << false;
        QTest::newRow("discard") << int(ovx::BoxButton::Discard) << true;
    }
    // Marks the new project as changed, gives the answer in advance and triggers "Neu".
    void saveQuestionBeforeNew()
    {
        QFETCH(int, answer);
        QFETCH(bool, replaced);
        ovxtest::RecordedBoxes recorded;
        Window w;
        // An unsaved project has no path of its own to compare, so its working copy tells whether
        // it is still the same one: a new project comes with another working copy.
        const QString before = w->project()->filepathWorkingCopy();
        w->project()->changes().mark();
        // The answer must be given before the command is triggered, because the question is asked
        // and answered while trigger() is still running.
        recorded.answer(ovx::BoxButton(answer));
        w->commands().actionCreateFile->trigger();
        QCOMPARE(recorded.titles(), QStringList{"Projekt geändert"});
        // After Cancel the path is the same and the changes are still marked; after Discard the
        // path differs and the new project has no changes. The two checks together rule out a
        // project that was kept but lost its mark.
        QCOMPARE(w->project()->filepathWorkingCopy() != before, replaced);
        QCOMPARE(w->project()->changes().isChanged(), !replaced);
    }

    // "Speichern" on a project that was never saved has to ask for a name, so the plain save
    // command is used here and the chooser must be asked for a file to save.
    void saveAsThroughTheMenu()
    {
        ovxtest::RecordedBoxes recorded;
        const QString path = ovxtest::freshDir() + "/Neu.fxp";
        Window w;
        ovx::setFileChooser([&path](const ovx::FileChoice &choice) {
            return choice.kind == ovx::FileChoice::SaveFile ? path : QString();
        });
        w->commands().actionSaveFile->trigger();
        QCOMPARE(w->project()->filepath(), path);
        QCOMPARE(w->windowTitle(), QStringLiteral("Fendrix-Projekt - Neu.fxp"));
        QTRY_COMPARE(QSettings().value("MainWindow/RecentFileList").toStringList(), QStringList{path});
        QVERIFY(QFileInfo::exists(path));
        QVERIFY(recorded.asked.isEmpty());
    }

    // A project named at start that does not open leaves the window with a new untitled
    // project, its commands working, as an open from the menu does.
    void failedStartOpenLeavesANewProject_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder") << "folder";
        QTest::newRow("missing") << "missing";
        QTest::newRow("no project") << "no project";
    }
    // Each case puts something else at the path: a folder with the name of a project, nothing, or
    // an empty file. All three must end in the same state and with exactly one box.
    void failedStartOpenLeavesANewProject()
    {
        QFETCH(QString, kind);
        ovxtest::RecordedBoxes recorded;
        const QString dir = ovxtest::freshDir();
        QString path = dir + "/P.fxp";
        if (kind == "folder")
            QVERIFY(QDir().mkpath(path));
        else if (kind == "no project")
            QVERIFY(ovxtest::writeFile(path, QByteArray()));
        Window w;
        // Uses openStartProject, the way taken for a path given at start; the other tests here
        // call openProjectFile directly.
        QVERIFY(w->openStartProject(path) != ovx::OpenResult::Opened);
        QVERIFY(w->project()->isValid());
        QVERIFY(w->project()->isNewProject());
        // A valid new project must also have its models, since the commands of the window work on
        // them.
        QVERIFY(w->project()->models().projectModel());
        QCOMPARE(recorded.asked.size(), 1);
    }

    // Work recovered from a lost run is unsaved work: closing asks to save it.
    void recoveredWorkAsksBeforeClosing()
    {
        ovxtest::RecordedBoxes recorded;
        const QString path = savedProject("P.fxp");
        // A working copy beside the project, together with the lock file written next, is what a
        // run that never closed its project leaves behind. Both names are the project's path with
        // an ending added.
        QVERIFY(QFile::copy(path, path + ".workingcopy"));
        QVERIFY(OvxDocFiles::writeLockFile(path + ".udf", true));
        Window w;
        QCOMPARE(w->openProjectFile(path, false, true), ovx::OpenResult::Opened);
        QCOMPARE(recorded.titles(), QStringList{"Datei öffnen"});
        QVERIFY(w->project()->changes().isChanged());
        // Given only after the project is open, so that it answers the question on closing and not
        // the box shown by the recovery.
        recorded.answer(ovx::BoxButton::Cancel);
        QVERIFY(!w->closeProject(true));
        QCOMPARE(recorded.titles().last(), QStringLiteral("Projekt geändert"));
        QVERIFY(w->project()->isValid());
        // After Cancel the recovered work must still be on disk, since the project file itself
        // does not contain it yet.
        QVERIFY(QFile::exists(path + ".workingcopy"));
    }

    // "Speichern unter" proposes the project's name in its folder, and a name typed without the
    // extension gets it, so that the open dialog shows the file.
    void saveAsNamesTheFileWithTheExtension()
    {
        ovxtest::RecordedBoxes recorded;
        const QString path = savedProject("Alt.fxp");
        const QString dir = QFileInfo(path).absolutePath();
        Window w;
        QCOMPARE(w->openProjectFile(path, false, true), ovx::OpenResult::Opened);
        WOXSqlTableModel *project = w->project()->models().projectModel();
        // The file is called Alt, the project something else, so the proposal below shows which of
        // the two names is used.
        project->setFieldData(0, "projectname", "Neubau Kita Sonnenweg");
        QVERIFY(project->submitChanges(false));
        QString start;
        // Returns a name without the extension, as a user may type it, and keeps the proposed path
        // for the check.
        ovx::setFileChooser([&start, &dir](const ovx::FileChoice &choice) {
            start = choice.start;
            return choice.kind == ovx::FileChoice::SaveFile ? dir + "/Projekt1" : QString();
        });
        w->commands().actionFileSaveAs->trigger();
        QCOMPARE(start, dir + "/Neubau Kita Sonnenweg.fxp");
        QCOMPARE(w->project()->filepath(), dir + "/Projekt1.fxp");
        QVERIFY(QFileInfo::exists(dir + "/Projekt1.fxp"));
        // The lock file has to follow the project to its new name; one left under the old name
        // would not protect the file that is now open.
        QCOMPARE(w->project()->lockFilePath(), dir + "/Projekt1.fxp.udf");
        QVERIFY(!QFileInfo::exists(dir + "/Projekt1"));
        QVERIFY(recorded.asked.isEmpty());
    }

    // A project named longer than a file name takes is proposed under its name shortened, with
    // room for the working copy and lock file beside it: saved under the proposal, it is there.
    void saveAsUnderTheProposalOfALongName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("proposed");
        // The text has 43 characters, so eight times gives 344, cut to 305. The proposal keeps 211
        // of them, which with the 4 of ".fxp" makes 215 bytes. With ".workingcopy" added that is
        // 227, still below the 255 bytes that common file systems allow for a name.
        const QString ascii = QStringLiteral("Erweiterung Schulzentrum Nord Bauabschnitt ").repeated(8).left(305);
        QTest::newRow("305 characters") << ascii << ascii.left(211) + ".fxp";
        // Two bytes each: 105 of them and the extension fit the 215 bytes.
        QTest::newRow("umlauts") << QString(300, QChar(0xfc)) << QString(105, QChar(0xfc)) + ".fxp";
    }
    void saveAsUnderTheProposalOfALongName()
    {
        QFETCH(QString, name);
        QFETCH(QString, proposed);
        ovxtest::RecordedBoxes recorded;
        const QString path = savedProject("Alt.fxp");
        const QString dir = QFileInfo(path).absolutePath();
        Window w;
        QCOMPARE(w->openProjectFile(path, false, true), ovx::OpenResult::Opened);
        WOXSqlTableModel *project = w->project()->models().projectModel();
        project->setFieldData(0, "projectname", name);
        QVERIFY(project->submitChanges(false));
        QString start;
        // Accepts the proposal unchanged, as a user does who only presses Save.
        ovx::setFileChooser([&start](const ovx::FileChoice &choice) {
            start = choice.start;
            return choice.kind == ovx::FileChoice::SaveFile ? choice.start : QString();
        });
        w->commands().actionFileSaveAs->trigger();
        // The chooser holds a reference to a local variable, so it is taken out again before that
        // variable goes.
        ovx::setFileChooser({});
        QCOMPARE(start, dir + "/" + proposed);
        QVERIFY(recorded.asked.isEmpty());
        QCOMPARE(w->project()->filepath(), dir + "/" + proposed);
        QVERIFY(QFileInfo::exists(dir + "/" + proposed));
        // Closing and opening again shows that there is room for the names of the working copy and
        // lock file beside the project, not just for the project file.
        QVERIFY(w->closeProject(true));
        QCOMPARE(w->openProjectFile(dir + "/" + proposed, false, true), ovx::OpenResult::Opened);
    }

    // A save that fails for want of room on the disk, a real write failure: one box says what
    // failed and why, that the file is unchanged and the work kept. Exit, New and Open then ask
    // to keep, discard or cancel; cancelled, nothing changes. Kept, the next start recovers the
    // new defect and saves it; discarded, it is gone. The file is read back with Python after
    // that start.
    void fullDiskSaveKeepsTheWork_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("answer");
        QTest::newRow("Exit, kept") << "exit" << "Behalten";
        QTest::newRow("New, kept") << "new" << "Behalten";
        QTest::newRow("Open, kept") << "open" << "Behalten";
        QTest::newRow("Exit, discarded") << "exit" << "Verwerfen";
    }
    // Runs in four stages: open the project and add a defect, let the save fail, leave by the
    // given command, first cancelled and then answered, and open the file once more with room on
    // the disk. The project file must be byte for byte the same until the save in the last stage.
    void fullDiskSaveKeepsTheWork()
    {
        QFETCH(QString, command);
        QFETCH(QString, answer);
        // Both projects are made outside the small folder, so that creating them takes none of its
        // room.
        const QString fixture = savedProject("Fixture.fxp");
        const QString other = savedProject("Andere.fxp");
        QVERIFY(!fixture.isEmpty() && !other.isEmpty());
        const qint64 size = QFileInfo(fixture).size();
        // Room for the project and its working copy, not for the copy a save writes: a small
        // file system where the test may mount one, else a limit on the size of written files,
        // set once the window holds the project.
        const QString dir = ovxtest::freshDir("full");
        // Two and a half times the size holds the project and its working copy, with half a size
        // left. For a file of 100 KB that is 250 KB with 200 in use, and the 50 that remain are
        // too little for the third copy that the save needs.
        auto small = std::make_unique<ovxtest::SmallFolder>(dir, size * 5 / 2);
        if (!small->isFileSystem())
            small.reset();
        const QString path = dir + "/P.fxp";
        QVERIFY(QFile::copy(fixture, path));
        const QByteArray before = ovxtest::readFile(path);
        // Finds the new defect by the room typed in the editor, so the count is 1 if it was saved
        // and 0 if not.
        const QString defectsAsRead = "SELECT COUNT(*) FROM defect WHERE roomname = 'Keller'";

        // Held by pointer because the window has to be destroyed in the middle of the test, before
        // the second one opens the same file.
        auto w = std::make_unique<Window>();
        QCOMPARE((*w)->openProjectFile(path, false, true), ovx::OpenResult::Opened);
        // "+": a new defect through the defect editor.
        ovx::setDialogRunner([](QDialog *dialog) {
            // Takes the place of running the dialog. Anything other than the defect editor is
            // rejected; in the editor the room is typed and OK is clicked, so its own code for
            // accepting runs.
            auto *editor = qobject_cast<WOXDefectEditor *>(dialog);
            if (!editor)
                return int(QDialog::Rejected);
            QTest::keyClicks(editor->findChild<QLineEdit *>("leRoomName"), "Keller");
            editor->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
            return editor->result();
        });
        (*w)->defectTable()->findChild<QToolButton *>("addButton")->click();
        // Back to the normal way of running dialogs, so that later dialogs are not handled by this
        // function.
        ovx::setDialogRunner({});
        QCOMPARE((*w)->project()->models().defectModel()->rowCount(), 1);
        // Where no small file system could be mounted, half the size of the project serves as the
        // limit, so no whole copy can be written. Set earlier, it would already stop the working
        // copy that opening makes.
        if (!small)
            small = std::make_unique<ovxtest::SmallFolder>(ovxtest::freshDir("limit"), size / 2);

        bool projectShown = false;
        {
            ovxtest::RealBoxes boxes({{ovxtest::RealBoxes::Click, "OK"}});
            // What the window shows while the first box is up.
            boxes.whenShown = [&w, &projectShown, &boxes](QMessageBox *) {
                // Looks at the window while the first box is still open: the project must be valid
                // and its one defect in the table, not an empty window behind the message. The
                // result is kept in a variable and checked after the box has closed.
                if (boxes.titles.size() == 1)
                    projectShown = (*w)->project()->isValid() && (*w)->defectTable()->model()
                                   && (*w)->defectTable()->model()->rowCount() == 1;
            };
            (*w)->commands().actionSaveFile->trigger();
            QCOMPARE(boxes.titles, QStringList{"Dateifehler"});
            const QString told = boxes.texts.value(0);
            QVERIFY2(told.startsWith(QStringLiteral("Kopieren der Datei\n%1\n fehlgeschlagen.\n\n")
                                         .arg(OvxDocFiles::workingCopyPath(path))),
                     qPrintable(told));
            // The reason must be the system's own text for the error that the folder gives, so a
            // general message without the cause fails here.
            QVERIFY2(told.contains(QString::fromLocal8Bit(std::strerror(small->error()))), qPrintable(told));
            QVERIFY2(told.endsWith(QStringLiteral("Die Datei\n%1\nist unverändert. Ihre Änderungen bleiben erhalten, "
                                                  "sind aber noch nicht gespeichert.")
                                       .arg(path)),
                     qPrintable(told));
        }
        // Also fails if no box was shown at all, since the variable starts as false.
        QVERIFY(projectShown);
        QVERIFY((*w)->project()->isValid());
        QCOMPARE(ovxtest::readFile(path), before);
        // A limit on file sizes would hold for the files the commands make elsewhere as well.
        if (!small->isFileSystem())
            QVERIFY(small->makeRoom(size * 8));

        // Each way out asks; Abbrechen stays, then the answer is given.
        const auto runCommand = [&] {
            // Returns whether the project was left. For exit that is the result of close(), for
            // the other two commands whether the window now has another path.
            if (command == "exit")
                return (*w)->close();
            if (command == "new") {
                (*w)->commands().actionCreateFile->trigger();
            } else {
                // Set only around this command and removed directly after it, so that no later
                // file dialog gets the path of the other project.
                ovx::setFileChooser([&other](const ovx::FileChoice &) { return other; });
                (*w)->commands().actionOpenFile->trigger();
                ovx::setFileChooser({});
            }
            return (*w)->project()->filepath() != path;
        };
        // Cancelling first and answering second shows in the second round that the cancelled
        // command lost nothing: the same question comes again with the same three buttons.
        for (const QString &choice : {QStringLiteral("Abbrechen"), answer}) {
            ovxtest::RealBoxes boxes({{ovxtest::RealBoxes::Click, choice}});
            const bool left = runCommand();
            QCOMPARE(boxes.titles, QStringList{"Projekt geändert"});
            // The order of the buttons depends on the platform's layout, so they are sorted and
            // compared as a set.
            QStringList buttons = boxes.buttons.value(0);
            buttons.sort();
            QCOMPARE(buttons, (QStringList{"Abbrechen", "Behalten", "Verwerfen"}));
            QVERIFY2(boxes.texts.value(0).startsWith("Das Speichern ist fehlgeschlagen"), qPrintable(boxes.texts.value(0)));
            QCOMPARE(left, choice != "Abbrechen");
            if (!left) {
                QVERIFY((*w)->project()->isValid());
                QCOMPARE((*w)->project()->filepath(), path);
            }
        }
        const bool kept = answer == "Behalten";
        // The working copy is where the unsaved defect lives. It must remain if the user keeps the
        // work and be gone if it is discarded.
        QCOMPARE(QFileInfo::exists(OvxDocFiles::workingCopyPath(path)), kept);
        QCOMPARE(ovxtest::readFile(path), before);

        // The next start, with room again.
        w.reset();
        // The first window has to be destroyed before this, as the next start is meant to find
        // only what is on the disk.
        QVERIFY(small->makeRoom(size * 8));
        ovxtest::RecordedBoxes recorded;
        Window again;
        QCOMPARE(again->openProjectFile(path, false, true), ovx::OpenResult::Opened);
        // If the work was kept, opening tells of the recovery in one box; if discarded, nothing is
        // said. The same list after the save shows that saving now adds no box.
        QCOMPARE(recorded.titles(), kept ? QStringList{"Datei öffnen"} : QStringList());
        again->commands().actionSaveFile->trigger();
        QCOMPARE(recorded.titles(), kept ? QStringList{"Datei öffnen"} : QStringList());
        QVERIFY(again->closeProject(false));
        // Read from the file itself and not through the window, so the count shows what was really
        // saved.
        QCOMPARE(ovxtest::sqliteRows(path, defectsAsRead), QStringList{kept ? "1" : "0"});
    }

    // Closes the window twice with the same unsaved change, cancelled and then discarded. The
    // geometry serves as a sign that closing went through: it must not be stored by an attempt
    // that was cancelled.
    void closingWithChangesAsks()
    {
        ovxtest::RecordedBoxes recorded;
        Window w;
        w->show();
        w->project()->changes().mark();
        recorded.answer(ovx::BoxButton::Cancel);
        QVERIFY(!w->close());
        QVERIFY(w->project()->isValid());
        QVERIFY(!QSettings().contains("MainWindow/Geometry"));
        recorded.answer(ovx::BoxButton::Discard);
        QVERIFY(w->close());
        QVERIFY(!w->project()->isValid());
        QVERIFY(QSettings().contains("MainWindow/Geometry"));
    }

    // A compaction that the database refuses is told in one box, with SQLite's reason; the
    // project stays open and unchanged.
    void refusedCompactionIsToldOnce()
    {
        // Keeps the bytes of the file, so that the end of the test can show that the refused
        // command did not touch it.
        const QString path = savedProject("A.fxp");
        const QByteArray before = ovxtest::readFile(path);
        Window w;
        QCOMPARE(w->openProjectFile(path, false, true), ovx::OpenResult::Opened);
        // VACUUM cannot run inside a transaction.
        QVERIFY(QSqlQuery(w->project()->connection()).exec("BEGIN"));
        ovxtest::RealBoxes boxes({{ovxtest::RealBoxes::Click, "Datenbank bereinigen"}});
        w->commands().actionCompactDB->trigger();
        // Ended before the checks, so that a failing check does not leave the transaction open
        // when the window is destroyed.
        QVERIFY(QSqlQuery(w->project()->connection()).exec("ROLLBACK"));
        // The first box is the question before the work and the second the error, so a third would
        // mean that the failure was told twice.
        QCOMPARE(boxes.titles, QStringList({"Datenbank bereinigen", "Datenbank bereinigen"}));
        QVERIFY2(boxes.texts.last().startsWith("Aufgrund eines SQL-Fehlers konnte die Datenbank nicht bereinigt "
                                               "werden.\n\ncannot VACUUM from within a transaction"),
                 qPrintable(boxes.texts.last()));
        QVERIFY(w->project()->isValid());
        QCOMPARE(ovxtest::readFile(path), before);
    }

    // A click on "Neu" and a key given while the project is compacted reach the window only
    // when the work is done: the project is compacted and saved under its name, and then the
    // new project comes.
    void inputWaitsForTheCompaction()
    {
        // Queues a click and a key press while the compaction runs and notes in which phase each
        // arrives.
        const QString path = savedProject("A.fxp");
        Window w;
        QCOMPARE(w->openProjectFile(path, false, true), ovx::OpenResult::Opened);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
        // The button in the tool bar is needed as a widget, since a queued mouse click goes to a
        // widget and not to an action.
        QWidget *newButton = w->findChild<QToolBar *>("mainToolBar")->widgetForAction(w->commands().actionCreateFile);
        QVERIFY(newButton && newButton->isVisible());

        ovxtest::RecordedBoxes recorded;
        // Confirms the question before the compaction with its first button.
        recorded.answerCustom(0);
        ovxtest::QueuedInput input;
        input.click(newButton);
        input.key(w->defectTable(), Qt::Key_Down);
        // Input is labelled with the phase in which it arrives. Delivered too early, it would be
        // noted as "click during" and fail the comparison below.
        input.setPhase("during");
        w->commands().actionCompactDB->trigger();
        input.setPhase("after");
        QCOMPARE(recorded.titles(), QStringList({"Datenbank bereinigen", "Datenbank bereinigen", "Datenbank bereinigen"}));
        QVERIFY2(recorded.texts().last().startsWith("Die Datenbank wurde erfolgreich bereinigt."),
                 qPrintable(recorded.texts().last()));
        // Had the click come through during the work, a new project without this path would be
        // open here.
        QCOMPARE(w->project()->filepath(), path);
        QVERIFY(!w->project()->changes().isChanged());

        input.deliver();
        // Both arrive in the order in which they were queued, and neither is lost.
        QCOMPARE(input.seen(), QStringList({"click after", "key after"}));
        QVERIFY(w->project()->isNewProject());
        // Still three boxes: the compacted project was saved and has no changes, so "Neu" has
        // nothing to ask.
        QCOMPARE(recorded.asked.size(), 3);
    }
};

// Both classes use Q_OBJECT inside a .cpp file, which is why the file ends by including its own
// moc output; without it their meta-objects would be undefined when linking.
OVX_TEST_CLASS(TestVelmoraMainWindow)
OVX_TEST_CLASS(TestVelmoraProjectCommands)
#include "tst_mainwindow.moc"
