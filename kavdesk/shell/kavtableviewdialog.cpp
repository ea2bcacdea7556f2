#include "kavtableviewdialog.h"

#include "kavdocument.h"
#include "kavshellhooks.h"
#include "kavsqltablemodel.h"
#include "kavtableview.h"
#include "ovxstate.h"
#include "ui_kavtableviewdialog.h"

namespace {
// Photo category of the defect photos.
constexpr int DefectPhotos = 2;
constexpr double DialogShare = 0.9;
} // namespace

KAVTableViewDialog::KAVTableViewDialog(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::KAVTableViewDialogClass>())
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    connect(ui->tableView, &KAVTableView::mouseClick4TimeRecording, this, &KAVTableViewDialog::slot_startTimeRecording);
    connect(ui->tableView, &KAVTableView::mouseClick4DeficienyImageDialog, this,
            &KAVTableViewDialog::slot_entrydataDfcy_startImageAssignDialog);
    if (QWidget *window = ovxMainWindow())
        resize(int(window->width() * DialogShare), int(window->height() * DialogShare));
}

KAVTableViewDialog::~KAVTableViewDialog() = default;

KAVTableView *KAVTableViewDialog::tableView() const
{
    return ui->tableView;
}

void KAVTableViewDialog::on_pushButtonClose_clicked()
{
    accept();
}

void KAVTableViewDialog::slot_startTimeRecording(int, int workforceID, int entryID)
{
    KAVSqlTableModel *table = ui->tableView->tableModel();
    KAVDocument *document = table ? table->document() : nullptr;
    const auto &run = kavShellHooks().runTimeRecording;
    if (!document || !run)
        return;
    KAVTimeRecordingResult result;
    if (!run(this, document, workforceID, entryID, &result))
        return;
    KAVSqlTableModel *workforce = document->modelEntryWorkforce(entryID);
    workforce->setValueById(workforceID, QStringLiteral("person_count"), result.personCount);
    workforce->setValueById(workforceID, QStringLiteral("man_hours"),
                            result.hasValidTotal ? QVariant(result.totalHours) : QVariant(QString()));
    workforce->setValueById(workforceID, QStringLiteral("person_type"), result.personType);
}

void KAVTableViewDialog::slot_entrydataDfcy_startImageAssignDialog(int, int, int entryId)
{
    KAVSqlTableModel *table = ui->tableView->tableModel();
    KAVDocument *document = table ? table->document() : nullptr;
    const auto &run = kavShellHooks().runPhotoManager;
    if (document && run)
        run(this, document, DefectPhotos, entryId, tr("Bilder Mängel"));
}
