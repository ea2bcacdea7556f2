#pragma once
// Velmora's one main window: the project's defects in a table on the left, the plan of the
// current defect on the right, the menus and the tool bar. It owns the open project and the
// hosts through which the libraries below reach it: the window host it sets on the project
// (WOXMainWindowHost) and the defect dialogs' host (WOXBuiltInDefectHost) it hands them.
#include "ovxdocumentresult.h"
#include "woxplangraphicsscene.h"
#include "woxprojectmeta.h"

#include <QHash>
#include <QMainWindow>
#include <QModelIndex>
#include <QPixmap>
#include <QUrl>

#include <memory>

class QAction;
class QHBoxLayout;
class QLabel;
class QMenu;
class QNetworkReply;
class QPushButton;
class QToolBar;
class OvxRecentFilesWriter;
class WOXPlanGraphicsView;
class WOXDefectStep;
class WOXProject;
class KAVSpellCheckerCompleterTextEdit;
class WOXBuiltInDefectHost;
class WOXDefectHost;
class WOXMainWindowHost;
class WOXTableView;
class WOXWindowHost;
enum class WOXMasterDataTab;

class WOXMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit WOXMainWindow(QWidget *parent = nullptr);
    ~WOXMainWindow() override;

    WOXProject *project() const { return m_project; }
    // What the project and the libraries below ask of this window (set on the project).
    WOXWindowHost *windowHost() const;
    // The host the defect dialogs get: this build's dialogs unless a test set its own (null
    // gives back this build's).
    WOXDefectHost *defectHost() const;
    void setDefectHost(WOXDefectHost *host) { m_otherDefectHost = host; }
    WOXTableView *defectTable() const { return m_defectTable; }
    // The window's commands, one member per action (named as its object name).
    struct Commands {
        QAction *actionCreateFile = nullptr;
        QAction *actionOpenFile = nullptr;
        QAction *actionSaveFile = nullptr;
        QAction *actionFileSaveAs = nullptr;
        QAction *actionEditPlanTable = nullptr;
        QAction *actionStartSpellChecking = nullptr;
        QAction *actionSettingsPlanSize = nullptr;
        QAction *actionSettingsImageSize = nullptr;
        QAction *actionEditStatusTable = nullptr;
        QAction *actionSettingsCompleter = nullptr;
        QAction *actionSettingsLanguage = nullptr;
        QAction *actionEditProjectData = nullptr;
        QAction *actionEditCompanyTable = nullptr;
        QAction *actionEditCompanyFormat = nullptr;
        QAction *actionAddDefect = nullptr;
        QAction *actionStandardMarker = nullptr;
        QAction *actionStandardMarkerText = nullptr;
        QAction *actionCompactDB = nullptr;
        QAction *actionPrintDefectListShort = nullptr;
        QAction *actionPrintDefectListLong = nullptr;
        QAction *actionEditLogos = nullptr;
        QAction *actionInitialDataImport = nullptr;
        QAction *actionAutomaticNewRecordsImport = nullptr;
        QAction *actionAutomaticUpdateImport = nullptr;
        QAction *actionImportVelmoraCompanies = nullptr;
        QAction *actionImportOstrelCompanies = nullptr;
        QAction *actionImportCSVCompanies = nullptr;
        QAction *actionUpdateDataImport = nullptr;
        QAction *actionTooltipHelp = nullptr;
        QAction *actionProgramInfoDialog = nullptr;
        QAction *actionPrintPreview = nullptr;
        QAction *actionImportFromApp = nullptr;
        QAction *actionUpdateTest = nullptr;
    };
    const Commands &commands() const { return m_commands; }
    QList<QAction *> actionsInOrder() const { return m_actionOrder; }
    // Whether the command of an action can be used in this build; the others are shown disabled.
    static bool isCommandAvailable(const QString &objectName);
    int defectTableFormat() const { return m_defectTableFormat; }
    QStringList recentFiles() const { return m_recentFiles; }
    // Writes the list into the settings once no flush of the working copy is under way.
    OvxRecentFilesWriter *recentFilesWriter() const { return m_recentFilesWriter; }

    void startWithNewProject();
    bool newProject();
    ovx::OpenResult openProjectFile(const QString &path, bool noRecentFile, bool noSaveQuestion);
    // The project a start names (command line or language restart): opened as openProjectFile
    // does without the save question; when that fails the window shows a new untitled project.
    ovx::OpenResult openStartProject(const QString &path);
    bool closeProject(bool askToSave);
    // A request from outside to end the program (logout, kill): closes as File > Exit does when
    // nothing is unsaved; unsaved work stays in the working copy for the next open to recover,
    // without a question.
    void endOnRequest();
    ovx::SaveResult maybeSaveProject(bool saveAs, bool explicitSave);
    // Before the project is closed (close, new, open): work that a failed save left in the working
    // copy only is kept there for the next open to recover, or discarded; other changes get the
    // save question. Saved lets the close go on.
    ovx::SaveResult saveBeforeClose();
    void addRecentFile(const QString &path);

    void updateWindowTitle();
    void updateProjectLabel();
    void updateRecentFileMenu();
    void updateAutomaticImportActions();
    void applyHelpTooltips();

    // Help tool tips and the switches of the Hilfe and Einstellungen menus.
    bool settingsTooltipHelpActive() const;
    // The folder that holds vercheck, config.txt and versions.txt (the program's own folder
    // unless set) and the page the update check asks for.
    QString programFolder() const;
    void setProgramFolder(const QString &folder) { m_programFolder = folder; }
    QUrl updatePage() const;
    void setUpdatePage(const QUrl &page) { m_updatePage = page; }

    // The defect table's selection and sort kept across a save or an import (by the defects' ids).
    void storeDefectSelection();
    void restoreDefectSelection();
    // The columns and widths of the format, set again after the defect table got a model.
    void applyDefectTableLayout();
    // Fits the widths stored for the short format to the width of the table.
    void fitShortColumnWidths();

    // Plan preview.
    void showPlanPreview(int row);
    int loadPlanPreview(int planId, int row);
    void clearPlanPreview();
    int currentDefectRow() const;
    int currentDefectPlanInfoId() const;
    void showCurrentPlanPreview();
    // The marker scale of a plan of that height: height / 600 x 0.09.
    static double markerScaleForPlanHeight(int height);
    WOXPlanGraphicsView *planPreview() const { return m_preview; }
    WOXPlanGraphicsScene *planPreviewScene() { return &m_previewScene; }
    // A double click on the preview: the plan editor for the current defect, or plan
    // management when the defect has no plan.
    void planPreviewDoubleClicked();
    void setPreviewItemsEditable(bool editable);
    // The touch gestures the plan preview takes (main passes pan and pinch).
    void grabPreviewGestures(const QList<Qt::GestureType> &gestures);

    void removeRecentFile(const QString &path);
    // The update import an open runs in automatic-import mode.
    void runAutomaticImport(bool onlyNew);
    // Has the field check its text again whenever the spell checker is switched.
    void connectSpellCheckField(KAVSpellCheckerCompleterTextEdit *field);

public slots:
    void slotOpenDefectEditor(const QModelIndex &index);
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void rehighlightAllSpellCheckerWidgets();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void createFile();
    void openFile();
    void saveFile();
    void saveFileAs();
    void compactDatabase();
    void slot_actionRecentFile_triggered();
    void addDefect();
    void editPlans();
    void editStatuses();
    void editProjectData();
    void editCompanies();
    void editLogos();
    void importInitialData();
    void importDataUpdate();
    void switchAutomaticNewRecordsImport();
    void switchAutomaticUpdateImport();
    void importFromApp();
    void importVelmoraCompanies();
    void importOstrelCompanies();
    void importCsvCompanies();
    void printDefectListShort();
    void printDefectListLong();
    void showPrintPreview();
    void editStandardMarker();
    void editMarkerTextFormat();
    void editCompanyFormat();
    void chooseLanguage();
    void editCompleterTexts();
    void editPlanSize();
    void editPhotoSize();
    void switchSpellChecking();
    void switchHelpTooltips();
    void showProgramInfo();
    void checkForUpdates();
    void networkReplyFinished(QNetworkReply *reply);
    void switchDefectTableFormat();
    void fitPlanToWindow();
    void showZoomInfo();
    void slotDefectTableAddButtonClicked();
    void slotDefectTableCopyButtonClicked();
    void slotDefectTableDeleteButtonClicked();
    void slotProjectOpened();
    void slotProjectClosed();
    // While a save closes the project and opens it again, the window goes on showing it: a
    // picture of the central area lies over it, and the title stays.
    void holdPictureWhileSaving();
    void dropPictureAfterSaving();
    void defectRowChanged(const QModelIndex &current, const QModelIndex &previous);
    void slotSaveSelectionBeforeSorting(int logicalIndex, Qt::SortOrder order);
    void slotRestoreSelectionAfterSorting(int logicalIndex);

private:
    // What the defect table shows chosen, by defect id, and how it is sorted: kept while the
    // project's models are read again or made anew (a save, an import).
    struct DefectTableState {
        QList<int> selectedIds;
        int currentId = -1;
        // The defect in the list's first visible row.
        int topId = -1;
        int currentColumn = -1;
        QString sortField;
        Qt::SortOrder sortOrder = Qt::AscendingOrder;
    };
    DefectTableState defectTableState() const;
    void applyDefectTableState(const DefectTableState &state);

    QString askProjectSaveName();
    // A command of the menus and the tool bar, its triggered signal connected to the slot.
    QAction *addAction(const QString &name, const QString &text, const QString &icon, int helpText,
                       void (WOXMainWindow::*command)());
    void buildActions();
    void buildMenus();
    void buildCentralArea();
    void applyDefectTableColumns();
    void setDefaultColumnWidths();
    void adjustPreviewSizes();
    // The preview's width for the table format, the plan fitted into it anew.
    void updatePlanPreviewWidth();
    void fitPlanHintLabel();
    // Scales the column shares (0 for a hidden column) to the width of the table.
    void fitColumnsToTable();
    // The table got another width: the short format's columns are fitted to it again.
    void refitShortColumns();
    void defectColumnResized(int column);
    void updateTooltipAction();
    void updateSpellCheckAction();
    // Makes the defect of that id current and selected and scrolls it to the centre.
    void focusDefect(int id);
    // Runs the defect editor on the row; its result.
    int openDefectEditor(const QModelIndex &index);
    // Opens the editor on a defect just made by "+" or the copy button within its step;
    // cancelling removes it with the rows written for it, takes back the marks of those writes
    // (the step's) and focuses the previous defect.
    void editCreatedDefect(int id, int previousId, WOXDefectStep &step);
    void runPlanEditor(int row);
    // Shows a help text once each time the mouse enters the area (the defect table, the plan
    // preview).
    bool helpTipEvent(QEvent *event, int text, bool &shown);
    void showNoPlanHint(bool fitLabel);
    void updateCopyButton();
    void runMasterData(WOXMasterDataTab tab);
    void switchAutomaticImport(WOXAutomaticImport automatic);

    WOXProject *m_project;
    std::unique_ptr<WOXMainWindowHost> m_windowHost;
    // The door of the defect dialogs to this window's dialogs and preview, and one a test set.
    std::unique_ptr<WOXBuiltInDefectHost> m_defectHost;
    WOXDefectHost *m_otherDefectHost = nullptr;
    QStringList m_recentFiles;
    OvxRecentFilesWriter *m_recentFilesWriter = nullptr;
    WOXTableView *m_defectTable = nullptr;
    int m_defectTableFormat = 1;
    // The short format's column widths as proportions (from the stored widths, then from the
    // user's resizing), its last visible column, and whether a fitting sets the widths now.
    QList<int> m_columnShares;
    int m_fittedLastColumn = -1;
    bool m_fittingColumns = false;
    WOXPlanGraphicsScene m_previewScene;
    WOXPlanGraphicsView *m_preview = nullptr;
    QLabel *m_noPlanLabel = nullptr;
    QLabel *m_projectHeader = nullptr;
    QLabel *m_savingPicture = nullptr;
    QPushButton *m_formatButton = nullptr;
    QPushButton *m_fitButton = nullptr;
    QHBoxLayout *m_previewButtonRow = nullptr;
    QPushButton *m_zoomInfoButton = nullptr;
    QPixmap m_previewPixmap;
    int m_shownPlanId = -1;
    // The next close keeps the working copy for recovery (chosen after a failed save).
    bool m_keepWorkingCopy = false;
    DefectTableState m_keptTableState;
    Commands m_commands;
    QList<QAction *> m_actionOrder;
    QHash<QAction *, int> m_helpTexts;
    QMenu *m_recentMenu = nullptr;
    QToolBar *m_toolBar = nullptr;
    int m_idBeforeSorting = -1;
    bool m_tableTipShown = false;
    bool m_previewTipShown = false;
    QString m_programFolder;
    QUrl m_updatePage;
};
