#pragma once
// The report editor as the shell uses it: the contents of the report-list and calendar docks,
// the report form in the window's centre, the time recording of a workforce row and the start of
// the defect-tracking program. Implemented by the report editor (kaveditorwiring.h).
#include <QDate>
#include <QList>
#include <QString>
#include <QWidget>

class KAVDocument;
class KAVMainWindow;
class KAVReportEditorPort;

// The content of the report-list dock: it follows the window's document and hands the pie
// menu's commands on a report row to the window.
class KAVEntryListView : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

    virtual void slotDocumentOpened(KAVDocument *document) = 0;
    virtual void slotDocumentClosed(KAVDocument *document) = 0;
    // Shows the author column while at least one report has an author.
    virtual void slotShowUserIds(KAVDocument *document) = 0;

signals:
    void doEntryAllAlterNumber(int row);
    void doEntryAllPrint(int row);
    void doEntryAllPdf(int row);
    void doEntryAllCopy(int row);
    void doEntryAllDelete(int row);
    void doEntryAllMail(int row);
    void doEntryAllChangeUID(int row);
    // The inspection date of the report that became current.
    void dateSelected(const QDate &date);
    void rowChangedToLockedEntry();
    void rowChangedToUnlockedEntry();
};

// The content of the calendar dock: the report dates in bold; a clicked date asks the window for
// its report.
class KAVEntryDateView : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

    virtual void setAvailableDates(const QList<QDate> &dateList) = 0;
    // Selects the date of the report that became current.
    virtual void slot_dateSelected(const QDate &date) = 0;

signals:
    // The user clicked a date; a receiver sets valid to true when it showed a report of it.
    void dateSelected(QDate date, bool &valid);
};

// What the time-recording dialog of a workforce row gives back when it was confirmed.
struct KAVTimeRecordingResult {
    int personCount = 0;
    // At least one row of the time recording has hours.
    bool hasValidTotal = false;
    double totalHours = 0.0;
    QString personType;
};

class KAVReportEditorService
{
public:
    virtual ~KAVReportEditorService();
    // The dock contents, built with the dock as parent.
    virtual KAVEntryListView *createEntryList(QWidget *parent) = 0;
    virtual KAVEntryDateView *createEntryDate(QWidget *parent) = 0;
    // The report form in the window's centre, following its document; not owned, it lives as
    // long as the window. Its help buttons open the window's help.
    virtual KAVReportEditorPort *placeReportEditor(KAVMainWindow *window) = 0;
    // The time-recording dialog of a workforce row, run modally; true when it was confirmed,
    // with its results. A finished report's rows are shown read-only and its results are not
    // written anywhere.
    virtual bool runTimeRecording(QWidget *parent, KAVDocument *document, int workforceId, int entryId, bool readOnly,
                                  KAVTimeRecordingResult *result) = 0;
    // The defect-tracking program for the diary's linked defect project.
    virtual void startVelmora(QWidget *parent, KAVDocument *document) = 0;
};
