/*
 * Shows the project's plans in a table beside a preview, and changes the plan rows, the plan
 * pictures and the defects that point at them. A new current row leads through rowChanged to
 * showPlan, which reads the picture, adds the markers to m_scene and fits the view. m_lastPlanId
 * holds the plan last asked for, so that it is not read twice in a row; m_previewPixmap is null
 * while no readable picture is shown. Row numbers may change when a model is submitted, so code
 * that goes on with a record afterwards looks its row up again by id. buildForm has to run before
 * the code that finds widgets by their object names.
 */
#include "woxplaninfodialog.h"

#include "windowport.h"
#include "dialogrunner.h"
#include "ovxhelpers.h"
#include "ovxwidgethelpers.h"
#include "ovxpicture.h"
#include "woxhelpers.h"
#include "ovxfiledialogs.h"
#include "woxgraphicsviewzoom.h"
#include "woxplaneditor.h"
#include "woxplangraphicsview.h"
#include "woxproject.h"
#include "woxwindowhost.h"
#include "woxsizesettingsport.h"
#include "woxsqltablemodel.h"
#include "woxtableview.h"
#include "woxtooltips.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGraphicsPixmapItem>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSqlQuery>

namespace {
// A defect names its plan twice, by the plan_info row and by the plan of that row. Both fields are
// written together, and -1 in both means that the defect has no plan.
const QString IdField = QStringLiteral("id");
const QString PlanIdField = QStringLiteral("plan_id");
const QString PlanInfoIdField = QStringLiteral("plan_info_id");

// The form texts are translated in the context WOXPlanInfoDialogClass, not in the one tr() uses.
// The context given to QT_TRANSLATE_NOOP must stay the same, or the translation is not found.
QString formText(const char *text)
{
    return QCoreApplication::translate("WOXPlanInfoDialogClass", text);
}

// Adding plans and loading a new version share this filter, so both offer the same file types.
QString planFilter()
{
    return WOXPlanInfoDialog::tr("Pläne (*.pdf *.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)");
}
} // namespace

// Without a project the model is null too; the table is then not filled, and the slots that need
// the model return early.
WOXPlanInfoDialog::WOXPlanInfoDialog(WOXProject *project, int defectId, QWidget *parent)
    : WOXListPreviewDialog(project, project ? project->models().planInfoModel() : nullptr,
                           QStringLiteral("PlanInfoDialog/Geometry"), parent),
      m_defectId(defectId)
{
    if (m_model)
        m_model->sort(m_model->fieldIndex(QStringLiteral("pos")), Qt::AscendingOrder);
    buildForm();
    new WOXGraphicsViewZoom(m_view);
    m_view->setDragMode(QGraphicsView::NoDrag);
    m_view->setScene(&m_scene);
    m_view->setPlanScene(&m_scene);
    m_view->setEditable(0);
    m_view->setProject(m_project);
    // No plan and no defect is set on the view until showPlan knows the row.
    m_view->setPlanInfoId(-1);
    m_view->setCurrentDefectId(-1);
    auto *tableView = findChild<WOXTableView *>(QStringLiteral("tvPlanInfo"));
    // The selection model exists only once the table has a model, so this has to come before the
    // connection to currentRowChanged.
    setUpTableAndPreview(tableView, m_view, 68, 69, true);
    if (tableView->selectionModel())
        connect(tableView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                &WOXPlanInfoDialog::rowChanged);
    auto *assign = findChild<QPushButton *>(QStringLiteral("pbAssignPlanToDefect"));
    assign->setVisible(assignMode());
    // The buttons of the assignment need more than the fixed minimum in some languages.
    keepLayoutWhole(this);
    clearPreview();
    (assignMode() ? assign : findChild<QPushButton *>(QStringLiteral("pbClose")))->setDefault(true);
    // Read once here: a settings dialog registered later enables the button only in a dialog
    // opened after that.
    findChild<QPushButton *>(QStringLiteral("pbPlanSize"))->setEnabled(hasWoxSizeSettings());
    const bool on = helpToolTipsActive();
    const std::pair<const char *, int> tips[] = {{"pbAddPlans", 70},       {"pbRemovePlans", 71},
                                                 {"pbNewPlanVersion", 72}, {"pbPlanSize", 73},
                                                 {"pbAssignPlanToDefect", 74}, {"pbClose", 75}};
    // The names must match the object names given in buildForm. With help tips switched off, an
    // empty text removes the tip.
    for (const auto &tip : tips)
        findChild<QWidget *>(QString::fromLatin1(tip.first))
            ->setToolTip(on ? WOXTooltips::instance()->text(tip.second) : QString());
}

// The object names set here are also the keys with which the constructor finds the table and the
// buttons again.
void WOXPlanInfoDialog::buildForm()
{
    setObjectName(QStringLiteral("WOXPlanInfoDialogClass"));
    setWindowTitle(formText(QT_TRANSLATE_NOOP("WOXPlanInfoDialogClass", "Pläne")));
    resize(880, 500);
    setMinimumSize(880, 500);
    setSizeGripEnabled(true);
    auto *grid = new QGridLayout(this);
    auto *tableView = new WOXTableView(this);
    tableView->setObjectName(QStringLiteral("tvPlanInfo"));
    // A mouse press that changes the current row reaches rowChanged first. The click that follows
    // then finds the same plan id in m_lastPlanId and does nothing.
    connect(tableView, &WOXTableView::clicked, this, &WOXPlanInfoDialog::showClickedPlan);
    grid->addWidget(tableView, 0, 0);
    m_view = new WOXPlanGraphicsView(this);
    m_view->setObjectName(QStringLiteral("gvPlan"));
    grid->addWidget(m_view, 0, 1);
    const auto button = [this](const char *name, const char *text) {
        auto *b = new QPushButton(formText(text), this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    auto *left = new QHBoxLayout;
    QPushButton *add = button("pbAddPlans", QT_TRANSLATE_NOOP("WOXPlanInfoDialogClass", "Pläne hinzufügen"));
    connect(add, &QPushButton::clicked, this, &WOXPlanInfoDialog::addPlans);
    left->addWidget(add);
    QPushButton *remove = button("pbRemovePlans", QT_TRANSLATE_NOOP("WOXPlanInfoDialogClass", "Pläne entfernen"));
    connect(remove, &QPushButton::clicked, this, &WOXPlanInfoDialog::removeSelectedRows);
    left->addWidget(remove);
    left->addStretch();
    QPushButton *version =
        button("pbNewPlanVersion", QT_TRANSLATE_NOOP("WOXPlanInfoDialogClass", "Neue Planversion laden"));
    version->setMinimumHeight(24);
    connect(version, &QPushButton::clicked, this, &WOXPlanInfoDialog::loadNewPlanVersion);
    left->addWidget(version);
    grid->addLayout(left, 1, 0);
    auto *right = new QHBoxLayout;
    right->addStretch();
    QPushButton *size = button("pbPlanSize", QT_TRANSLATE_NOOP("WOXPlanInfoDialogClass", "Plangröße"));
    // Push buttons in a QDialog are auto-default, so Enter would press this one while it has the
    // focus. Switched off, Enter goes to the default button chosen in the constructor.
    size->setAutoDefault(false);
    connect(size, &QPushButton::clicked, this, &WOXPlanInfoDialog::editPlanSize);
    right->addWidget(size);
    right->addStretch();
    QPushButton *assign =
        button("pbAssignPlanToDefect", QT_TRANSLATE_NOOP("WOXPlanInfoDialogClass", "Ausgewählten Plan dem Mangel zuordnen"));
    connect(assign, &QPushButton::clicked, this, &WOXPlanInfoDialog::assignPlanToDefect);
    right->addWidget(assign);
    QPushButton *close = button("pbClose", QT_TRANSLATE_NOOP("WOXPlanInfoDialogClass", "Schließen"));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &WOXPlanInfoDialog::storeAndClose);
    right->addWidget(close);
    grid->addLayout(right, 1, 1);
}

void WOXPlanInfoDialog::initTableView()
{
    m_view->grabGestures({Qt::PanGesture, Qt::PinchGesture});
    if (m_model) {
        showColumns({{"plan_name", ovx::ColumnWidth::ShareOfRest, 75}, {"plan_index", ovx::ColumnWidth::ShareOfRest, 25}, {"date", ovx::ColumnWidth::Fixed, 70}});
        // The sort stays on the shared model after the dialog.
        table()->sortByColumn(m_model->fieldIndex(QStringLiteral("plan_name")), Qt::AscendingOrder);
    }
    // The geometry is restored without a model as well.
    restoreStoredGeometry();
}

void WOXPlanInfoDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    clearPreview();
    if (!m_model)
        return;
    // Qt's SQL models may load their rows in portions. Only after fetching the rest do the row
    // count and the search by id cover the whole table.
    fetchAllRows(m_model);
    if (m_model->rowCount() == 0)
        m_lastPlanId = 0;
    // Normally the first row is shown. In assign mode it is the row of the defect's present plan;
    // a defect with plan_info_id -1 gives row -1, so no row is chosen and the preview stays empty.
    int row = 0;
    if (assignMode()) {
        WOXSqlTableModel *defects = m_project->models().defectModel();
        const int defectRow = defects ? defects->rowOfId(m_defectId) : -1;
        const int planInfoId = defects ? defects->fieldData(defectRow, PlanInfoIdField).toInt() : -1;
        row = planInfoId > 0 ? m_model->rowOfId(planInfoId) : -1;
    }
    if (row >= 0 && row < m_model->rowCount())
        showRow(row);
    // The columns and the picture are fitted here because the widgets have their laid-out sizes
    // only when the dialog is shown.
    fitColumns();
    fitPlan();
}

// Clearing the scene deletes its items, so pointers to earlier markers or texts must not be used
// afterwards. The null pixmap tells resizeEvent and loadNewPlanVersion that there is no plan
// picture to measure.
void WOXPlanInfoDialog::clearPreview()
{
    m_scene.clear();
    m_previewPixmap = QPixmap();
}

// Returns 0 when the picture is shown and -1 otherwise. Bad arguments leave the old preview
// standing, while an unreadable picture replaces it with a placeholder. m_lastPlanId is left to
// the callers.
int WOXPlanInfoDialog::showPlan(int planId, int row)
{
    if (planId < 0 || row < 0 || !m_project)
        return -1;
    clearPreview();
    m_view->resetTransform();
    QString reason;
    m_previewPixmap = m_project->images().readPlanPixmap(planId, &reason);
    if (m_previewPixmap.isNull()) {
        showUnreadable(reason);
        return -1;
    }
    m_scene.addPixmap(m_previewPixmap);
    m_view->setPlanPixmap(m_previewPixmap);
    m_view->setProject(m_project);
    // The loaders below pick the markers and texts by this id, so it must be set before they run.
    m_view->setPlanInfoId(m_model->fieldData(row, IdField).toInt());
    m_view->setCurrentDefectId(m_defectId);
    // The scale follows the picture height, so that markers take up a similar share of small and
    // large plans: a height of 600 gives 0.09, a height of 2400 gives 0.36.
    m_scene.setMarkerScale(m_previewPixmap.height() / 600.0 * 0.09);
    m_scene.setMarkerLineWidth(9);
    m_view->loadMarkers();
    m_view->loadMarkerTexts();
    // Taken after the markers and texts are added, so that items reaching beyond the edge of the
    // picture are still inside the fitted area. It also replaces the rectangle set for the
    // previous plan.
    m_scene.setSceneRect(m_scene.itemsBoundingRect());
    fitPlan();
    return 0;
}

// The placeholder goes into the scene only and m_previewPixmap stays null, so its size is never
// taken for that of a plan. The callers have cleared the scene before.
void WOXPlanInfoDialog::showUnreadable(const QString &reason)
{
    const QPixmap standIn = QPixmap::fromImage(OvxPicture::placeholder(reason));
    m_scene.addPixmap(standIn);
    m_scene.setSceneRect(standIn.rect());
    fitPlan();
}

// Zoom factor 1.0 therefore means the whole plan fitted into the view, not one screen pixel per
// picture pixel. With a null scene rectangle fitInView leaves the view as it is.
void WOXPlanInfoDialog::fitPlan()
{
    m_view->fitInView(m_scene.sceneRect(), Qt::KeepAspectRatio);
    m_view->setZoomFactor(1.0);
}

void WOXPlanInfoDialog::rowChanged(const QModelIndex &current, const QModelIndex &)
{
    if (!current.isValid() || !m_model)
        return;
    const int planId = m_model->fieldData(current.row(), PlanIdField).toInt();
    if (planId == m_lastPlanId)
        return;
    // Stored before the picture is read, so a plan that cannot be read is not tried again until
    // another plan has been chosen in between or the stored id is reset.
    m_lastPlanId = planId;
    showPlan(planId, current.row());
}

// Shows the picture alone, without loading markers or texts, and the scene rectangle is that of
// the picture. It acts only when the clicked plan is not the one in m_lastPlanId.
void WOXPlanInfoDialog::showClickedPlan(const QModelIndex &index)
{
    if (!index.isValid() || !m_model)
        return;
    const int planId = m_model->fieldData(index.row(), PlanIdField).toInt();
    if (planId == m_lastPlanId)
        return;
    clearPreview();
    m_lastPlanId = planId;
    QString reason;
    m_previewPixmap = m_project->images().readPlanPixmap(planId, &reason);
    if (m_previewPixmap.isNull()) {
        showUnreadable(reason);
        return;
    }
    m_scene.addPixmap(m_previewPixmap);
    m_scene.setSceneRect(m_previewPixmap.rect());
    fitPlan();
}

void WOXPlanInfoDialog::slotReselectRows(int row, int cnt)
{
    if (!m_model)
        return;
    selectRows(row, cnt);
    // The plan is shown without comparing it with the last one, so the preview is rebuilt even
    // when the same plan stands in the row.
    m_lastPlanId = m_model->fieldData(row, PlanIdField).toInt();
    showPlan(m_lastPlanId, row);
}

// For each chosen file the picture is imported first, because the new plan_info row needs its plan
// id. A file that fails at either step is skipped and the others are still added. A cancelled file
// choice gives an empty list, and only the focus moves to the table.
void WOXPlanInfoDialog::addPlans()
{
    if (!m_model)
        return;
    const QStringList files = ovx::chooseOpenFiles(this, tr("Plan auswählen"), QString(), planFilter(),
                                                   ovx::FolderPurpose::PlanAdd);
    setWaitCursor();
    int lastId = -1;
    for (const QString &path : files) {
        // A plan not imported has been told, with why.
        const int planId = m_project->images().importPlan(path, -1, false, -1);
        if (planId < 0)
            continue;
        const int row =
            m_project->records().appendPlanInfo(planId, QFileInfo(path).fileName(), QString(), planFileDate(path));
        if (row < 0)
            continue;
        // The id is kept instead of the row, since submitting may move the row. After the loop it
        // leads to the plan added last.
        lastId = m_model->fieldData(row, IdField).toInt();
        m_model->submitChanges(true);
    }
    m_model->submitChanges(true);
    if (lastId > 0)
        focusRow(m_model->rowOfId(lastId));
    else
        table()->setFocus();
    restoreCursor();
}

// Asks the database directly instead of a model. A failed query or a missing plan gives an invalid
// QSize of -1 by -1, and empty columns give 0; both fail the test for known sizes in
// loadNewPlanVersion.
QSize WOXPlanInfoDialog::storedPlanSize(int planId) const
{
    QSqlQuery query(m_project->connection());
    query.prepare(QStringLiteral("SELECT plan_width, plan_height FROM plan WHERE id = :id"));
    query.bindValue(QStringLiteral(":id"), planId);
    if (!query.exec() || !query.next())
        return QSize();
    return QSize(query.value(0).toInt(), query.value(1).toInt());
}

// Replaces the picture of the one selected plan and keeps its ids, so that defects and markers
// stay attached. The old size has to be taken before the import; afterwards the markers are
// rescaled from the old to the new size and the plan is shown again.
void WOXPlanInfoDialog::loadNewPlanVersion()
{
    const QList<int> rows = m_model ? selectedRows() : QList<int>();
    if (rows.isEmpty()) {
        ovx::warning(this, tr("Neue Planversion laden"), tr("Wählen Sie zunächst per Mausklick einen Plan aus."));
        return;
    }
    if (rows.size() > 1) {
        ovx::warning(this, tr("Neue Planversion laden"),
                     tr("Sie haben mehrere Pläne ausgewählt. Wählen Sie nur einen Plan aus."));
        return;
    }
    const int planInfoId = m_model->fieldData(rows.first(), IdField).toInt();
    const int planId = m_model->fieldData(rows.first(), PlanIdField).toInt();
    // The old size is the shown picture's; without one that plan's stored size.
    QSize oldSize = m_previewPixmap.size();
    // The preview may still show a plan other than the selected one, and then its size says
    // nothing about the plan to be replaced.
    if (m_previewPixmap.isNull() || m_lastPlanId != planId)
        oldSize = storedPlanSize(planId);
    // The longer side of the old picture limits the new one: 3000 by 2000 gives 3000. An unknown
    // size of -1 by -1 gives -1, the value addPlans passes.
    const int limit = qMax(oldSize.width(), oldSize.height());
    const QString path = ovx::chooseOpenFile(this, tr("neue Planversion auswählen"), QString(), planFilter(),
                                             ovx::FolderPurpose::PlanAdd);
    if (path.isEmpty())
        return;
    setWaitCursor();
    // A plan not imported has been told, with why.
    const int stored = m_project->images().importPlan(path, limit, true, planId);
    if (stored < 0) {
        restoreCursor();
        return;
    }
    m_model->setFieldData(m_model->rowOfId(planInfoId), QStringLiteral("date"), planFileDate(path));
    m_model->submitChanges(true);
    // Submitting may have moved the row, so it is looked up again.
    int row = m_model->rowOfId(planInfoId);
    // openPlanEditorAfterNewVersion takes the plan id from here, and rowChanged will not load the
    // same plan once more.
    m_lastPlanId = planId;
    // The first showPlan serves to learn the size of the imported picture; if it cannot be shown,
    // the stored size is used.
    QSize newSize = showPlan(planId, row) == 0 ? m_previewPixmap.size() : storedPlanSize(planId);
    // Markers move with the picture only when both sizes are known.
    if (oldSize.width() > 0 && oldSize.height() > 0 && newSize.width() > 0 && newSize.height() > 0)
        m_project->images().rescaleMarkers(planInfoId, oldSize.width(), oldSize.height(), newSize.width(), newSize.height());
    row = m_model->rowOfId(planInfoId);
    // The first call loaded the markers at their old places, so the plan is shown a second time
    // after rescaling.
    showPlan(planId, row);
    restoreCursor();
    if (ovx::question(this, tr("Neue Planversion laden"),
                      tr("Die neue Planversion wurde erfolgreich importiert.\nSie sollten die Lage der Marker und "
                         "Texte im Plan an den neuen Planinhalt anpassen.\n\nSoll der Planeditor jetzt geöffnet "
                         "werden?\n"),
                      ovx::BoxButton::Ok | ovx::BoxButton::Abort, ovx::BoxButton::None)
        == ovx::BoxButton::Ok)
        openPlanEditorAfterNewVersion(planInfoId);
}

// The editor is opened for a defect, so one located on this plan must be found: the main window's
// current defect if it is on the plan, otherwise one from the defect table. Without such a defect,
// or without a picture, nothing opens.
void WOXPlanInfoDialog::openPlanEditorAfterNewVersion(int planInfoId)
{
    WOXSqlTableModel *defects = m_project->models().defectModel();
    if (m_previewPixmap.isNull() || !defects)
        return;
    WOXWindowHost *shell = m_project->windowHost();
    const bool currentHere = shell && shell->currentDefectPlanInfoId() == planInfoId;
    int defectRow = currentHere ? shell->currentDefectRow() : -1;
    if (defectRow < 0) {
        fetchAllRows(defects);
        // The loop does not stop at the first match, so the last one counts: with matches in rows
        // 2, 5 and 9 the editor opens for row 9.
        for (int row = 0; row < defects->rowCount(); ++row)
            if (defects->fieldData(row, PlanInfoIdField).toInt() == planInfoId)
                defectRow = row;
    }
    if (defectRow < 0)
        return;
    // Kept in a local variable, because m_lastPlanId could change while the editor is open.
    const int planId = m_lastPlanId;
    {
        // The editor works on m_scene. The block ends its life before showPlan clears that scene
        // and loads the markers anew.
        WOXPlanEditor editor(&m_scene, m_project, planInfoId, m_previewPixmap,
                             defects->fieldData(defectRow, IdField).toInt(), true, false, this);
        editor.grabGestures({Qt::PanGesture, Qt::PinchGesture});
        ovx::execDialog(&editor);
    }
    showPlan(planId, m_model->rowOfId(planInfoId));
    // The main window's preview needs refreshing only when its current defect is located on this
    // plan.
    if (currentHere)
        shell->showCurrentPlanPreview();
}

// Gives 0 as well when there is no project or defect model; removeRecord then asks no second
// question.
int WOXPlanInfoDialog::countDefectsOnPlan(int planInfoId)
{
    WOXSqlTableModel *defects = m_project ? m_project->models().defectModel() : nullptr;
    if (!defects)
        return 0;
    fetchAllRows(defects);
    int count = 0;
    for (int row = 0; row < defects->rowCount(); ++row)
        if (defects->fieldData(row, PlanInfoIdField).toInt() == planInfoId)
            ++count;
    return count;
}

// Markers and texts lie in separate tables, and each is submitted at once. A missing model skips
// only its own part.
void WOXPlanInfoDialog::removeMarkersOfDefect(int defectId)
{
    if (WOXSqlTableModel *markers = m_project->models().markerModel()) {
        m_project->records().removeMarkersOfDefect(defectId);
        markers->submitChanges(true);
    }
    if (WOXSqlTableModel *texts = m_project->models().markerTextModel()) {
        m_project->records().removeMarkerTextsOfDefect(defectId);
        texts->submitChanges(true);
    }
}

void WOXPlanInfoDialog::unassignDefectsOfPlan(int planInfoId)
{
    WOXSqlTableModel *defects = m_project->models().defectModel();
    if (!defects)
        return;
    fetchAllRows(defects);
    // The ids are collected first, because submitting inside the second loop may reorder the rows
    // and would make row numbers gathered earlier point at other defects.
    QList<int> ids;
    for (int row = 0; row < defects->rowCount(); ++row)
        if (defects->fieldData(row, PlanInfoIdField).toInt() == planInfoId)
            ids << defects->fieldData(row, IdField).toInt();
    for (int id : qAsConst(ids)) {
        const int row = defects->rowOfId(id);
        defects->setFieldData(row, PlanInfoIdField, -1);
        defects->setFieldData(row, PlanIdField, -1);
        defects->submitChanges(true);
        // The markers were placed on the plan being given up, so they go together with the
        // assignment.
        removeMarkersOfDefect(id);
    }
}

bool WOXPlanInfoDialog::askRowRemoval(const QList<int> &rows)
{
    // The question names the plans, the first ten of a longer choice.
    constexpr int NamedPlans = 10;
    QStringList names;
    for (int i = 0; i < rows.size() && i < NamedPlans; ++i)
        names << m_model->fieldData(rows.at(i), QStringLiteral("plan_name")).toString();
    // With 12 plans chosen, ten names are followed by a line for the remaining 2, while the
    // question itself states 12.
    if (rows.size() > NamedPlans)
        names << tr("und %1 weitere").arg(rows.size() - NamedPlans);
    const bool one = rows.size() == 1;
    const QString question =
        one ? tr("Sie haben den Plan %1 zum Löschen ausgewählt.\nSoll dieser Plan tatsächlich gelöscht werden?")
                  .arg(names.value(0))
            : tr("Sie haben %1 Pläne zum Löschen ausgewählt:\n%2\n\nSollen diese Pläne tatsächlich gelöscht "
                 "werden?")
                  .arg(QString::number(rows.size()), names.join(QLatin1Char('\n')));
    return ovx::question(this, one ? tr("Plan löschen") : tr("Pläne löschen"), question,
                         ovx::BoxButton::Ok | ovx::BoxButton::Abort, ovx::BoxButton::None)
           == ovx::BoxButton::Ok;
}

// Returns false when the user keeps the plan, and then nothing has been changed. On true the
// picture is deleted and the defects are released, but the plan_info row itself is left to the
// caller.
bool WOXPlanInfoDialog::removeRecord(int row)
{
    const int planInfoId = m_model->fieldData(row, IdField).toInt();
    const QString name = m_model->fieldData(row, QStringLiteral("plan_name")).toString();
    const int defects = countDefectsOnPlan(planInfoId);
    if (defects > 0) {
        // The question must not appear under the wait cursor, so the cursor is taken back here and
        // set again after the answer, whichever it is.
        restoreCursor();
        const QString text =
            defects == 1
                ? tr("Der Plan %1 ist einem Mangel zugeordnet.\nWenn Sie den Plan löschen, wird diese Zuordnung "
                     "aufgehoben. Der Mangel ist dann nicht mehr verortet.\n\nSoll dieser Plan tatsächlich "
                     "gelöscht werden?")
                      .arg(name)
                : tr("Der Plan %1 ist %2 Mängeln zugeordnet.\nWenn Sie den Plan löschen, werden diese "
                     "Zuordnungen aufgehoben. Die Mängel sind dann nicht mehr verortet.\n\nSoll dieser Plan "
                     "tatsächlich gelöscht werden?")
                      .arg(name)
                      .arg(defects);
        const ovx::BoxButton keep =
            ovx::question(this, tr("Plan löschen"), text, ovx::BoxButton::Ok | ovx::BoxButton::Abort,
                          ovx::BoxButton::None);
        setWaitCursor();
        if (keep != ovx::BoxButton::Ok)
            return false;
    }
    m_project->images().deletePlan(m_model->fieldData(row, PlanIdField).toInt());
    if (defects > 0)
        unassignDefectsOfPlan(planInfoId);
    return true;
}

void WOXPlanInfoDialog::rowsRemoved()
{
    // Forgets the last plan, so that the next row chosen or clicked is not skipped as already
    // shown.
    m_lastPlanId = 0;
}

// Needs exactly one selected row. An earlier assignment is dissolved first, after a question, and
// the new one is then written into the defect's row and the dialog closes.
void WOXPlanInfoDialog::assignPlanToDefect()
{
    const QList<int> rows = m_model ? selectedRows() : QList<int>();
    if (rows.isEmpty()) {
        ovx::warning(this, tr("Planauswahl"), tr("Wählen Sie zunächst per Mausklick einen Plan aus."));
        return;
    }
    if (rows.size() > 1) {
        ovx::warning(this, tr("Planauswahl"), tr("Sie haben mehrere Pläne ausgewählt. Wählen Sie nur einen Plan aus."));
        return;
    }
    const int planInfoId = m_model->fieldData(rows.first(), IdField).toInt();
    const int planId = m_model->fieldData(rows.first(), PlanIdField).toInt();
    WOXSqlTableModel *defects = m_project->models().defectModel();
    if (!defects)
        return;
    int defectRow = defects->rowOfId(m_defectId);
    if (defectRow < 0)
        return;
    const int current = defects->fieldData(defectRow, PlanInfoIdField).toInt();
    // Choosing the plan the defect already has changes nothing and leaves the dialog open.
    if (current == planInfoId)
        return;
    if (current > 0) {
        if (ovx::question(this, tr("Plan austauschen"),
                          tr("Dem Mangel ist bereits ein Plan zugeordnet.\nSoll dem Mangel tatsächlich ein neuer Plan "
                             "zugeordnet werden?"),
                          ovx::BoxButton::Ok | ovx::BoxButton::Abort, ovx::BoxButton::None)
            != ovx::BoxButton::Ok)
            return;
        // The old assignment and its markers are removed and submitted right here, whereas the new
        // assignment below stays pending in the model.
        defects->setFieldData(defectRow, PlanInfoIdField, -1);
        defects->setFieldData(defectRow, PlanIdField, -1);
        defects->submitChanges(true);
        removeMarkersOfDefect(m_defectId);
        defectRow = defects->rowOfId(m_defectId);
    }
    // The opener submits the defect.
    defects->setFieldData(defectRow, PlanInfoIdField, planInfoId);
    defects->setFieldData(defectRow, PlanIdField, planId);
    storeAndClose();
}

void WOXPlanInfoDialog::editPlanSize()
{
    runWoxSizeSettings(WOXPictureKind::Plans, m_project, this);
}

// The close button and a finished assignment both end here with accept(), so the dialog result
// does not tell the opener whether a plan was assigned.
void WOXPlanInfoDialog::storeAndClose()
{
    storeOnClose(true);
    accept();
}


void WOXPlanInfoDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    fitColumns();
    // Visible scroll bars mean that the plan is zoomed in; fitting it again would throw that zoom
    // away. A placeholder is not refitted, because the pixmap is null then.
    if (!m_previewPixmap.isNull() && !m_view->horizontalScrollBar()->isVisible()
        && !m_view->verticalScrollBar()->isVisible())
        fitPlan();
}
