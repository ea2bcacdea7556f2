/*
 * Builds the dialog around an enlarged table view and turns two mouse signals of that view into
 * the time recording and the defect photo dialogs. The caller reaches the view through tableView()
 * to set it up. Both slots ask the view for its model only when a signal arrives, so the model may
 * be set after construction.
 */
#include "kavtableviewdialog.h"

#include "kavreportrowdialogs.h"
#include "kavsqltablemodel.h"
#include "kavtableview.h"
#include "ovxwindowstate.h"
#include "ui_kavtableviewdialog.h"

namespace {
constexpr double DialogShare = 0.9;
} // namespace

KAVTableViewDialog::KAVTableViewDialog(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::KAVTableViewDialogClass>())
{
    ui->setupUi(this);
    connect(ui->pushButtonClose, &QPushButton::clicked, this, &QDialog::accept);
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    connect(ui->tableView, &KAVTableView::mouseClick4TimeRecording, this, &KAVTableViewDialog::slot_startTimeRecording);
    connect(ui->tableView, &KAVTableView::mouseClick4DeficienyImageDialog, this,
            &KAVTableViewDialog::slot_entrydataDfcy_startImageAssignDialog);
    // Without a main window the size from the form stays.
    if (QWidget *window = ovxMainWindow())
        resize(int(window->width() * DialogShare), int(window->height() * DialogShare));
}

// Defined here because the unique_ptr needs the complete form class to delete it.
KAVTableViewDialog::~KAVTableViewDialog() = default;

KAVTableView *KAVTableViewDialog::tableView() const
{
    return ui->tableView;
}

void KAVTableViewDialog::slot_startTimeRecording(int, int workforceID, int entryID)
{
    KAVSqlTableModel *table = ui->tableView->tableModel();
    kavRunTimeRecording(this, table ? table->document() : nullptr, workforceID, entryID);
}

void KAVTableViewDialog::slot_entrydataDfcy_startImageAssignDialog(int, int, int entryId)
{
    KAVSqlTableModel *table = ui->tableView->tableModel();
    kavRunDefectPhotos(this, table ? table->document() : nullptr, entryId);
}
