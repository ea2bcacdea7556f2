#pragma once
// Where Velmora's main window meets the dialogs and the import of the other subsystems (plans,
// defects, diary import and master data), which sit above it. The program's main fills the
// hooks before it builds the window; an empty hook means the subsystem is not there, and the
// commands that need it stay disabled.
#include <QModelIndex>
#include <QPixmap>
#include <QString>

#include <functional>

class QGraphicsScene;
class QWidget;
class WOXProject;
class WOXSqlTableModel;

struct WOXWindowHooks {
    // Plans: the plan management, with a defect id (-1 for none) to which the user may assign
    // a plan; the plan editor of a defect's markers on a plan (plan_info id, plan picture).
    std::function<void(QWidget *parent, WOXProject *project, int defectId)> runPlanInfoDialog;
    std::function<void(QWidget *parent, QGraphicsScene *scene, WOXProject *project, int planInfoId,
                       const QPixmap &plan, int defectId)>
        runPlanEditor;
    // The standard marker and the default format of marker texts.
    std::function<void(QWidget *parent, WOXProject *project)> runStandardMarkerDialog;
    std::function<void()> runMarkerTextFormatDialog;

    // Defects: the defect editor of the index's row, the word-list editor, the filter and print
    // dialog of a list mode (1 detailed, 2 compact) and the choice of the print mode.
    std::function<void(QWidget *parent, const QModelIndex &index, WOXProject *project, WOXSqlTableModel *defects,
                       QGraphicsScene *previewScene, int defectId)>
        runDefectEditor;
    std::function<void(QWidget *parent)> runCompleterDialog;
    std::function<void(QWidget *parent, WOXProject *project, int listMode)> runFilterDialog;
    std::function<void(QWidget *parent, WOXProject *project)> runPrintModeSelectDialog;

    // Master data: the status editor, the photo (kind 1) and plan (kind 0) size dialog, the
    // master-data dialog on a tab (0 project data, 1 companies, 2 company output format) and
    // the logos.
    std::function<void(QWidget *parent, WOXProject *project)> runStatusDialog;
    std::function<void(QWidget *parent, WOXProject *project, int kind)> runImageSizeDialog;
    std::function<void(QWidget *parent, WOXProject *project, int tab)> runMasterDataDialog;
    std::function<void(QWidget *parent)> runLogoDialog;

    // Import: the first import from a diary the user chooses; the update import from the
    // linked diary (fromMenu false when an open runs it in automatic mode); the import from the
    // mobile app; the companies of a project (kind 0) or diary file (kind 1) and of an address
    // file.
    std::function<void(QWidget *parent, WOXProject *project)> runInitialImport;
    std::function<void(QWidget *parent, WOXProject *project, bool onlyNew, bool fromMenu)> runUpdateImport;
    std::function<void(QWidget *parent, WOXProject *project)> runImportFromAppDialog;
    std::function<void(QWidget *parent, WOXProject *project, const QString &path, int kind)> runCompanyImportDatabase;
    std::function<void(QWidget *parent, WOXProject *project, const QString &path)> runCompanyImportFile;
};

WOXWindowHooks &woxWindowHooks();
