#pragma once
// A grid shown enlarged: a copy of a table view in a dialog of 90 % of the main window, sharing
// the view's model and selection; its add and remove buttons act through the view that opened
// it, and its mouse hooks open the time recording and the defect photos.
#include <QDialog>

#include <memory>

class KAVTableView;
namespace Ui {
class KAVTableViewDialogClass;
}

class KAVTableViewDialog : public QDialog
{
    Q_OBJECT
public:
    explicit KAVTableViewDialog(QWidget *parent = nullptr);
    ~KAVTableViewDialog() override;

    KAVTableView *tableView() const;

public slots:
    // Runs the time recording of the workforce row and writes its results into the row,
    // without submitting; needs the report editor's service. A finished report
    // keeps its row.
    void slot_startTimeRecording(int row, int workforceID, int entryID);
    // Runs the photo manager of the report's defect photos; needs the photo service. Not for
    // a finished report.
    void slot_entrydataDfcy_startImageAssignDialog(int row, int dfcyId, int entryId);

private:
    std::unique_ptr<Ui::KAVTableViewDialogClass> ui;
};
