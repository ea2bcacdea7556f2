#pragma once
// The door through which the defect editor and the defect list filter reach dialogs and views
// that the libraries above provide: the company dialog, the photo list of a defect,
// plan management, the plan data dialog and the plan editor, two operations of the main
// window's plan preview, and the defect list printout. The main window implements it
// (WOXBuiltInDefectHost); tests implement it too.
#include "ovxprintoutput.h"

#include <QDate>
#include <QPixmap>
#include <QString>
#include <QVector>

class WOXPlanGraphicsScene;
class QWidget;
class WOXProject;

// The four entries of the company dialog ("Gewerk / Baufirma anlegen").
struct WOXNewCompany {
    QString company;
    QString lastname;
    QString firstname;
    QString type;
};

// Name, index and date of a new plan, as the plan data dialog returns them.
struct WOXPlanData {
    QString name;
    QString index;
    QDate date;
};

// One run of the plan editor on a defect.
struct WOXPlanEditorCall {
    WOXPlanGraphicsScene *previewScene = nullptr;
    WOXProject *project = nullptr;
    int planInfoId = -1;
    QPixmap plan;
    int defectId = -1;
    bool submitOnOk = true;
    bool forceNewMarker = false;
    QWidget *parent = nullptr;
};

// One selected defect as the printout takes it: [0] id, [1] number (trimmed), [2] company text,
// [3] deadline kind ("2" deadline_2, "1" deadline_1, "0" correction_date or none), [4] the
// effective deadline as a date text, empty when none, [5] photo count.
using DefectPrintRecord = QVector<QString>;

// The two defect lists: a block of sections per defect, or one table row per defect.
enum class WOXDefectListLayout { Detailed, Compact };

// One printout of the filtered defect list.
struct WOXDefectPrintJob {
    WOXProject *project = nullptr;
    QWidget *parent = nullptr;
    ovx::PrintOutput output = ovx::PrintOutput::Preview;
    QVector<DefectPrintRecord> records;
    WOXDefectListLayout layout = WOXDefectListLayout::Detailed;
    bool photosInList = false;
    bool photosAsAnnex = false;
    bool plansAsAnnex = false;
};

class WOXDefectHost
{
public:
    virtual ~WOXDefectHost();
    // Runs the company dialog; true when accepted, with its four entries.
    virtual bool runCompanyDialog(QWidget *parent, WOXNewCompany *company) = 0;
    // Runs the photo list of the defect; the number of photos the defect has afterwards.
    virtual int runPhotoList(WOXProject *project, int defectId, QWidget *parent) = 0;
    // Runs plan management in assign mode for the defect; it may write plan_info_id and
    // plan_id into the defect row (unsubmitted).
    virtual void runPlanList(WOXProject *project, int defectId, QWidget *parent) = 0;
    // The date a picture file gives its plan (planFileDate: its capture date, else its file's).
    virtual QDate captureDate(const QString &path) = 0;
    // Runs the plan data dialog with a proposed name and date; true when accepted.
    virtual bool runPlanDataDialog(QWidget *parent, const QString &name, const QDate &date, WOXPlanData *data) = 0;
    // Runs the plan editor; the dialog's result (QDialog::Accepted or Rejected).
    virtual int runPlanEditor(const WOXPlanEditorCall &call) = 0;
    // The main window's preview: marker colours after a status change, and whether its items
    // can be moved.
    virtual void updatePreviewMarkerColors(int defectId) = 0;
    virtual void setPreviewItemsEditable(bool editable) = 0;
    // The defect list printout (printer, preview or PDF file).
    virtual void printDefects(const WOXDefectPrintJob &job) = 0;
};

// The process's host (not owned), null until the main window or a test sets one; without it the
// dialogs leave the commands that need it disabled.
WOXDefectHost *woxDefectHost();
void setWoxDefectHost(WOXDefectHost *host);
