/*
 * Lets the user view and manage the photos of one report in one category. Opening a document
 * leaves the dialog empty and disabled until setCategoryAndEntry takes a photo model from it and
 * shows it through a proxy sorted by pos. Grid indexes go through modelRow before the model is
 * asked for values. Choosing a row loads its picture into m_picture and m_shownImageId, which
 * turning and drawing then work on. Edited rows wait in the model until submitRows writes them,
 * while a turned picture is stored at once.
 */
#include "kavimagemanagerwidget.h"

#include "windowport.h"
#include "dialogrunner.h"
#include "kavallentrytablemodel.h"
#include "kavconfigdialogs.h"
#include "kavconstants.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "kavdocumentmeta.h"
#include "kavdocumentimages.h"
#include "ovxexif.h"
#include "kavphotoswiring.h"
#include "kavreportrowdialogs.h"
#include "kavscriptservice.h"
#include "kavservices.h"
#include "kavsketchsizedialog.h"
#include "kavsqltablemodel.h"
#include "kavtableview.h"
#include "ovxhelpers.h"
#include "ovxwidgethelpers.h"
#include "ovxpicture.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QFile>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QSqlQuery>
#include <QToolButton>

namespace {
const QString IconPrefix = QStringLiteral(":/KAVMainWindow/Resources/");
const QString PosField = QStringLiteral("pos");
const QString ImageIdField = QStringLiteral("photo_image_id");

// The object name matters beyond styling: applyReadOnly finds the buttons it switches by these
// names.
QToolButton *toolButton(QWidget *parent, const char *name, const QString &text)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setSizePolicy(QSizePolicy::Fixed, button->sizePolicy().verticalPolicy());
    return button;
}

QPushButton *pushButton(QWidget *parent, const char *name, const QString &text)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    // Push buttons in a QDialog are auto-default, so Enter pressed while working in the grid could
    // click one of them.
    button->setAutoDefault(false);
    return button;
}
} // namespace

// Builds the form first, since the lines after it use the widgets setUpForm creates. The dialog
// starts disabled and stays so until setCategoryAndEntry finds a model for a report.
KAVImageManagerWidget::KAVImageManagerWidget(int category, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
    , m_category(category)
{
    setUpForm();
    // Only category 2 holds photos that can be given to a defect.
    m_assignButton->setVisible(m_category == 2);
    setEnabled(false);

    m_scene = new QGraphicsScene(this);
    m_preview->setBackgroundBrush(QBrush(Qt::lightGray, Qt::SolidPattern));
    m_preview->setScene(m_scene);

    m_grid->setEnlargeButtonVisible(false);
    m_grid->setAddButtonVisible(false);
    m_grid->setRemoveButtonVisible(false);
    m_grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                            | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    // Reordering is done by dragging rows. applyReadOnly later sets dragging, dropping and the
    // edit triggers again according to the report's state.
    m_grid->setDragEnabled(true);
    m_grid->setAcceptDrops(true);
    m_grid->setDropIndicatorShown(true);
    m_grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);

    // Both ways of ending the dialog write the rows, so Escape, which QDialog turns into a
    // rejection, keeps the changes just as OK does.
    connect(this, &QDialog::accepted, this, &KAVImageManagerWidget::actionSave);
    connect(this, &QDialog::rejected, this, &KAVImageManagerWidget::actionSave);
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionResized, this, &KAVImageManagerWidget::saveResizedSizes);

    // The hint is a child of the preview and lies over it outside any layout, so showDragHint has
    // to give it the preview's size each time.
    m_dragHint = new QLabel(tr("Die Reihenfolge der Bilder\nlässt sich per Drag & Drop ändern,\nindem Sie den Eintrag "
                               "in der Liste\nmit der Maus anklicken\n und an die gewünschte Stelle ziehen."),
                            m_preview);
    m_dragHint->setObjectName(QStringLiteral("dragHint"));
    m_dragHint->setAlignment(Qt::AlignCenter);
    m_dragHint->hide();
    m_firstShow = true;
}

KAVImageManagerWidget::~KAVImageManagerWidget() = default;

// Creates the widgets and connects their signals. It needs neither a document nor a model; the
// slots connected here check for themselves whether there is something to work on.
void KAVImageManagerWidget::setUpForm()
{
    setObjectName(QStringLiteral("KAVImageManagerWidgetClass"));
    setWindowTitle(tr("Fotos"));
    setWindowIcon(QIcon(IconPrefix + QStringLiteral("icon-fotos.ico")));
    setMinimumSize(600, 500);
    setSizeGripEnabled(true);

    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(6);
    outer->setContentsMargins(11, 11, 11, 11);
    auto *grid = new QGridLayout;
    grid->setSpacing(6);
    outer->addLayout(grid);

    m_assignButton = pushButton(this, "pbAssignImages2Deficiency", tr("Bilder einem Mangel zuordnen"));
    auto *assignRow = new QHBoxLayout;
    assignRow->addStretch();
    assignRow->addWidget(m_assignButton);
    assignRow->addStretch();
    grid->addLayout(assignRow, 1, 0);

    m_grid = new KAVTableView(this);
    m_grid->setObjectName(QStringLiteral("tableViewImages"));
    grid->addWidget(m_grid, 4, 0);
    m_preview = new QGraphicsView(this);
    m_preview->setObjectName(QStringLiteral("graphicsViewImage"));
    m_preview->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    grid->addWidget(m_preview, 4, 1);

    auto *tools = new QHBoxLayout;
    QToolButton *add = toolButton(this, "toolButtonAddImages", tr("Bilder hinzufügen"));
    QToolButton *folder = toolButton(this, "toolButtonAddFolder", tr("Ordner hinzufügen"));
    QToolButton *remove = toolButton(this, "toolButtonRemoveImages", tr("Bilder entfernen"));
    QToolButton *removeAll = toolButton(this, "toolButtonRemoveAll", tr("Alle Bilder entfernen"));
    QToolButton *exportButton = toolButton(this, "toolButtonExportImages", tr("Bilder exportieren"));
    exportButton->setFocusPolicy(Qt::TabFocus);
    for (QToolButton *button : {add, folder, remove, removeAll, exportButton})
        tools->addWidget(button);
    tools->addStretch();
    grid->addLayout(tools, 5, 0);

    auto *buttons = new QHBoxLayout;
    m_editorButton = pushButton(this, "pushButtonStartPhotoEditor", tr("In das Bild zeichnen und schreiben"));
    QPushButton *photoSize = pushButton(this, "pushButtonEinstellungen", tr("Bildgröße Fotos"));
    photoSize->setSizePolicy(QSizePolicy::Fixed, photoSize->sizePolicy().verticalPolicy());
    QPushButton *sketchSize = pushButton(this, "pushButtonSketchSize", tr("Bildgröße Skizzen"));
    QPushButton *ok = pushButton(this, "pushButtonOk", tr("OK"));
    ok->setIcon(QIcon(IconPrefix + QStringLiteral("icon-allgemein-ok.png")));
    ok->setSizePolicy(QSizePolicy::Fixed, ok->sizePolicy().verticalPolicy());
    buttons->addStretch();
    buttons->addWidget(m_editorButton);
    buttons->addStretch();
    buttons->addWidget(photoSize);
    buttons->addWidget(sketchSize);
    buttons->addStretch();
    buttons->addWidget(ok);
    // Below both the list's tools and the preview, so that the two rows of buttons need not fit
    // side by side on a narrow screen.
    grid->addLayout(buttons, 6, 0, 1, 2);

    connect(m_assignButton, &QPushButton::clicked, this, &KAVImageManagerWidget::assignImagesToDefect);
    connect(m_grid, &QAbstractItemView::clicked, this, &KAVImageManagerWidget::showClickedImage);
    connect(add, &QToolButton::clicked, this, &KAVImageManagerWidget::addImages);
    connect(folder, &QToolButton::clicked, this, &KAVImageManagerWidget::addFolder);
    connect(remove, &QToolButton::clicked, this, &KAVImageManagerWidget::removeImages);
    connect(removeAll, &QToolButton::clicked, this, &KAVImageManagerWidget::removeAllImages);
    connect(exportButton, &QToolButton::clicked, this, &KAVImageManagerWidget::exportImages);
    connect(m_editorButton, &QPushButton::clicked, this, &KAVImageManagerWidget::startPhotoEditor);
    connect(photoSize, &QPushButton::clicked, this, &KAVImageManagerWidget::choosePhotoSize);
    connect(sketchSize, &QPushButton::clicked, this, &KAVImageManagerWidget::chooseSketchSize);
    connect(ok, &QPushButton::clicked, this, &KAVImageManagerWidget::finish);
    // The buttons' texts stay whole in the fonts installed here, within the screen.
    const QSize start = QSize(1035, 554).expandedTo(sizeHint());
    // expandedTo takes the larger value of each dimension: a size hint of 1100 x 500 gives a start
    // size of 1100 x 554.
    resizeWithinScreen(this, start.width(), start.height());
}

// Lets go of the previous document's model and leaves the dialog empty and disabled until a report
// is set. Setting m_firstShow again lets showEvent arrange the columns anew for this document.
void KAVImageManagerWidget::slotDocumentOpened(KAVDocument *document)
{
    dropModel();
    m_document = document;
    m_entryId = 0;
    setEnabled(false);
    clearPreview();
    m_lastSelectedImageId = 0;
    m_firstShow = true;
}

// Gives up the model before the document pointer, so that no field here refers to the closed
// document once the slot returns.
void KAVImageManagerWidget::slotDocumentClosed(KAVDocument *)
{
    clearPreview();
    dropModel();
    setEnabled(false);
    m_document = nullptr;
    m_entryId = 0;
    m_lastSelectedImageId = 0;
}

// Detaches the grid from the model. The proxy is created here and so deleted here; the model comes
// from the document and is only forgotten. The grid loses its model before the proxy dies.
void KAVImageManagerWidget::dropModel()
{
    // The same model may be set again later. Without this its signals would be connected to this
    // dialog twice and each slot would run twice.
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_grid->setModel(nullptr);
    delete m_proxy;
    m_proxy = nullptr;
    m_model = nullptr;
}

// Turns a row of the report list into a report id. A row below 0 or a missing report model gives
// id 0, which makes setCategoryAndEntry empty and disable the dialog.
void KAVImageManagerWidget::slot_entryWidget_currentRowChanged(int row)
{
    if (!m_document)
        return;
    KAVAllEntryTableModel *reports = m_document->models().modelEntryAll();
    const int entryId = row < 0 || !reports ? 0 : reports->valueAt(row, QStringLiteral("id"), Qt::EditRole).toInt();
    setCategoryAndEntry(m_category, entryId);
}

// Replaces the shown model by that of another report. A report id of 0 or less, or a category
// outside 1 to 5, leaves no model; the dialog is then disabled and entryId() gives 0. Pending
// edits of the former model are not written here.
void KAVImageManagerWidget::setCategoryAndEntry(int category, int entryId)
{
    if (!m_document)
        return;
    m_dragHint->hide();
    clearPreview();
    KAVSqlTableModel *model = nullptr;
    if (entryId > 0) {
        switch (category) {
        case 1: model = m_document->models().modelEntryPhoto1(entryId); break;
        case 2: model = m_document->models().modelEntryPhoto2(entryId); break;
        case 3: model = m_document->models().modelEntryPhoto3(entryId); break;
        case 4: model = m_document->models().modelEntryPhoto4(entryId); break;
        case 5: model = m_document->models().modelEntryPhoto5(entryId); break;
        default: break;
        }
    }
    dropModel();
    if (!model) {
        m_entryId = 0;
        setEnabled(false);
        enableEditorButton(false);
        return;
    }
    m_entryId = entryId;
    m_model = model;
    // Edits stay in the model until submitRows writes them, which is also what allows actionRevert
    // to take them back.
    m_model->setEditStrategy(QSqlTableModel::OnManualSubmit);
    m_proxy = new QSortFilterProxyModel(this);
    m_proxy->setSourceModel(m_model);
    // With dynamic sorting a changed pos moves the row in the grid at once. Grid rows and model
    // rows can therefore differ: the photo with the lowest pos stands in grid row 0 even if it is
    // model row 2.
    m_proxy->setDynamicSortFilter(true);
    m_proxy->sort(m_model->fieldIndex(PosField), Qt::AscendingOrder);
    m_grid->setModel(m_proxy);

    // Everything is hidden first, so that only the columns named below appear, whatever other
    // fields the table has. Category 2 shows relation_id where the others show the comment.
    m_grid->hideAllColumns();
    const bool companies = m_model->fieldIndex(QStringLiteral("company_id")) >= 0;
    const QString second = m_category == 2 ? QStringLiteral("relation_id") : QStringLiteral("comment");
    for (const QString &field : {QStringLiteral("caption"), second, QStringLiteral("date")})
        m_grid->setColumnHiddenByName(field, false);
    if (companies) {
        m_grid->setColumnHiddenByName(QStringLiteral("company_id"), false);
        // The shares add up to 100 in both branches: 20 + 40 + 40 beside the fixed date column, or
        // 30 + 30 + 40 when there is no company column and the date takes a share too.
        m_grid->setColumnWidthByName(QStringLiteral("caption"), ovx::ColumnWidth::ShareOfRest, 20);
        m_grid->setColumnWidthByName(second, ovx::ColumnWidth::ShareOfRest, 40);
        m_grid->setColumnWidthByName(QStringLiteral("date"), ovx::ColumnWidth::Fixed, 70);
        m_grid->setColumnWidthByName(QStringLiteral("company_id"), ovx::ColumnWidth::ShareOfRest, 40);
    } else {
        m_grid->setColumnWidthByName(QStringLiteral("caption"), ovx::ColumnWidth::ShareOfRest, 30);
        m_grid->setColumnWidthByName(second, ovx::ColumnWidth::ShareOfRest, 30);
        m_grid->setColumnWidthByName(QStringLiteral("date"), ovx::ColumnWidth::ShareOfRest, 40);
    }
    setEnabled(true);

    connect(m_model, &KAVSqlTableModel::update_header, this, &KAVImageManagerWidget::update_header);
    // The signal passes the current index first, rowChanged expects the previous one first; the
    // lambda swaps them. The connection has to be made for each model, because the grid gets a new
    // selection model with it.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current, const QModelIndex &previous) { rowChanged(previous, current); });
    // Slots run in the order they were connected, so the grid sets the focus before slotScroll2Row
    // submits, selects and scrolls.
    connect(m_model, qOverload<int, int>(&KAVSqlTableModel::setItemFocus), m_grid, &KAVTableView::slotSetItemFocus);
    connect(m_model, qOverload<int, int>(&KAVSqlTableModel::setItemFocus), this, &KAVImageManagerWidget::slotScroll2Row);
    connect(m_model, &KAVSqlTableModel::reselectRows, this, &KAVImageManagerWidget::slotReselectRows);
    applySizes();
    applyReadOnly();
    // Has to follow applyReadOnly, which sets the m_readOnly that this call respects.
    enableEditorButton(true);
}

// Reads the finished state afresh and sets the controls to match. It runs when a report is set and
// again on each show with a model, since the state can change in between.
void KAVImageManagerWidget::applyReadOnly()
{
    m_readOnly = m_document && m_entryId > 0 && kavIsReportLocked(m_document, m_entryId);
    // Export is left out on purpose of the list, as it changes no photo. The names must match
    // those given in setUpForm; a name that is not found is skipped silently.
    for (const char *name : {"toolButtonAddImages", "toolButtonAddFolder", "toolButtonRemoveImages",
                             "toolButtonRemoveAll", "pushButtonEinstellungen", "pushButtonSketchSize"}) {
        if (auto *button = findChild<QAbstractButton *>(QLatin1String(name)))
            button->setEnabled(!m_readOnly);
    }
    // Only switched off here, never on: whether it may be on depends on the report having defects,
    // which showEvent checks.
    if (m_readOnly)
        m_assignButton->setEnabled(false);
    m_grid->setEditTriggers(m_readOnly ? QAbstractItemView::NoEditTriggers
                                       : QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                                             | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    m_grid->setDragEnabled(!m_readOnly);
    m_grid->setAcceptDrops(!m_readOnly);
    m_grid->setButtonsEnabled(!m_readOnly);
    if (m_readOnly)
        m_editorButton->setEnabled(false);
}

void KAVImageManagerWidget::enableEditorButton(bool enabled)
{
    m_editorButton->setEnabled(enabled && !m_readOnly);
}

int KAVImageManagerWidget::modelRow(const QModelIndex &index) const
{
    if (!index.isValid())
        return -1;
    if (m_proxy && index.model() == m_proxy)
        return m_proxy->mapToSource(index).row();
    if (m_model && index.model() == m_model)
        return index.row();
    return -1;
}

// Gives model rows, not grid rows, ready for use with m_model. Empty when the grid has no
// selection model.
QList<int> KAVImageManagerWidget::selectedRows() const
{
    QList<int> rows;
    if (!m_grid->selectionModel())
        return rows;
    // The selection holds one index per cell, so a selected row turns up once for each of its
    // columns and is taken only the first time.
    for (const QModelIndex &index : m_grid->selectionModel()->selectedIndexes()) {
        const int row = modelRow(index);
        if (row >= 0 && !rows.contains(row))
            rows.append(row);
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Brings picture, image id and drawing button back to the state without a photo.
// m_lastSelectedImageId is left alone; callers set or reset it, depending on whether the same
// photo is to be loaded again.
void KAVImageManagerWidget::clearPreview()
{
    m_dragHint->hide();
    m_scene->clear();
    m_picture = QPixmap();
    m_shownImageId = -1;
    enableEditorButton(false);
}

// Adds to the scene without emptying it, so callers run clearPreview first. On failure m_picture
// stays null and m_shownImageId stays -1, and turning, drawing and the context menu then do
// nothing.
bool KAVImageManagerWidget::showImage(int imageId)
{
    QString reason;
    const QPixmap picture = m_document ? m_document->images().imagePixmap(imageId, &reason) : QPixmap();
    if (picture.isNull()) {
        // A stored picture that cannot be read stands as a placeholder saying why; nothing can
        // be edited on it.
        if (m_document) {
            const QPixmap standIn = QPixmap::fromImage(OvxPicture::placeholder(reason));
            m_scene->addPixmap(standIn);
            m_scene->setSceneRect(standIn.rect());
            m_preview->fitInView(standIn.rect(), Qt::KeepAspectRatio);
        }
        return false;
    }
    m_shownImageId = imageId;
    m_picture = picture;
    m_scene->addPixmap(m_picture);
    m_scene->setSceneRect(m_picture.rect());
    m_preview->fitInView(m_picture.rect(), Qt::KeepAspectRatio);
    return true;
}

void KAVImageManagerWidget::showDragHint()
{
    m_dragHint->resize(m_preview->size());
    m_dragHint->show();
}

// Follows the grid's current row. The picture is loaded only when the image id differs from the
// last one, so moving within a row or to a row with the same image costs no reload.
void KAVImageManagerWidget::rowChanged(const QModelIndex &, const QModelIndex &current)
{
    const int row = modelRow(current);
    if (row < 0 || !m_model)
        return;
    m_dragHint->hide();
    const int imageId = m_model->valueAt(row, ImageIdField, Qt::EditRole).toInt();
    if (imageId != m_lastSelectedImageId) {
        clearPreview();
        m_lastSelectedImageId = imageId;
        if (!showImage(imageId))
            return;
    }
    enableEditorButton(true);
}

// Covers a click on a photo that is not the last one loaded. When the click also changed the
// current row, rowChanged has already loaded the picture and the ids match, so nothing is loaded
// twice.
void KAVImageManagerWidget::showClickedImage(const QModelIndex &index)
{
    const int row = modelRow(index);
    if (row < 0 || !m_model)
        return;
    const int imageId = m_model->valueAt(row, ImageIdField, Qt::EditRole).toInt();
    if (imageId == m_lastSelectedImageId)
        return;
    m_dragHint->hide();
    clearPreview();
    m_lastSelectedImageId = imageId;
    if (showImage(imageId))
        enableEditorButton(true);
}

// Writes the pending rows before selecting the given one. The preview is empty afterwards.
void KAVImageManagerWidget::slotScroll2Row(int row, int)
{
    if (!m_model)
        return;
    submitRows();
    selectRow(row);
    clearPreview();
}

void KAVImageManagerWidget::selectRow(int row)
{
    m_grid->selectRowById(row);
    // The row counts as a grid row here, and one outside the proxy is not scrolled to.
    if (m_proxy && row >= 0 && row < m_proxy->rowCount())
        m_grid->scrollTo(m_proxy->index(row, 0), QAbstractItemView::PositionAtCenter);
}

// Adds a run of rows to the selection and previews the first of them. Rows already selected stay
// selected, because the Select flag comes without Clear.
void KAVImageManagerWidget::slotReselectRows(int row, int count)
{
    if (!m_model || !m_proxy || count < 1)
        return;
    QItemSelection selection;
    // The run is cut at the end of the grid: row 3 with a count of 4 in a grid of 5 rows selects
    // rows 3 and 4.
    for (int r = row; r < row + count && r < m_proxy->rowCount(); ++r)
        selection.select(m_proxy->index(r, 0), m_proxy->index(r, m_proxy->columnCount() - 1));
    m_grid->selectionModel()->select(selection, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    m_dragHint->hide();
    if (row < 0 || row >= m_model->rowCount())
        return;
    // Noted before loading, so that a later click on this photo does not load it again.
    m_lastSelectedImageId = m_model->valueAt(row, ImageIdField, Qt::EditRole).toInt();
    clearPreview();
    if (showImage(m_lastSelectedImageId))
        enableEditorButton(true);
}

// Prepares the dialog for each showing: sizes, starting row, preview, columns, and last the
// buttons that depend on defects and on the report's finished state.
void KAVImageManagerWidget::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    loadSizes();
    clearPreview();
    if (m_model) {
        // An SQL model may load its rows in portions; the row count tested below needs them all.
        m_model->fetchAll();
        int row = m_rowToSelect;
        // The hint appears only when no row was asked for and the report has no photos in this
        // category. Otherwise the row asked for is taken, or row 0.
        if (row < 0 && m_model->rowCount() == 0) {
            showDragHint();
            m_lastSelectedImageId = 0;
        } else {
            if (row >= 0)
                m_dragHint->hide();
            else
                row = 0;
            // A row set with setPhotoCategory holds for one showing; the next one starts at row 0
            // again.
            m_rowToSelect = -1;
            submitRows();
            selectRow(row);
            // selectRow may already have shown a picture through rowChanged. It is cleared and its
            // id forgotten before slotReselectRows loads the starting photo.
            clearPreview();
            m_lastSelectedImageId = 0;
            slotReselectRows(row, 1);
            m_grid->slotSetItemFocus(row, 1);
        }
        enableEditorButton(!m_picture.isNull());
        if (m_category == 2 && m_firstShow) {
            // moveSection counts visual positions, so a second call would move whichever column
            // then stands at position 9. m_firstShow prevents that until another document is
            // opened. The new arrangement is stored right away.
            m_grid->horizontalHeader()->moveSection(9, 6);
            m_grid->adjustColumnWidths();
            m_firstShow = false;
            storeSizes();
        }
    }
    rescaleColumns();
    KAVSqlTableModel *defects = m_document && m_entryId > 0 ? m_document->models().modelEntryDfcy(m_entryId) : nullptr;
    if (defects)
        defects->fetchAll();
    // Without a defect in the report there is nothing to assign photos to. This comes before
    // applyReadOnly, which can still switch the button off for a finished report.
    m_assignButton->setEnabled(defects && defects->rowCount() > 0);
    // The report may have been finished since it was set.
    if (m_model)
        applyReadOnly();
}

// Turns the previewed picture clockwise, stores it under the same image id and loads it again, so
// the preview shows what was stored. If storing fails, the user is told, the old picture stays in
// view and the diary is not marked as changed.
void KAVImageManagerWidget::rotateShownImage(int degrees)
{
    if (m_picture.isNull() || !m_document || m_readOnly)
        return;
    // Kept in a local because clearPreview sets m_shownImageId to -1 before the picture is loaded
    // again.
    const int imageId = m_shownImageId;
    const QPixmap turned = m_picture.transformed(QTransform().rotate(degrees), Qt::FastTransformation);
    if (m_document->images().storeImage(imageId, turned, false) != 0) {
        ovx::critical(this, windowTitle(),
                      tr("Das gedrehte Bild konnte nicht gespeichert werden.") + QLatin1Char('\n')
                          + m_document->images().lastImageError());
        return;
    }
    m_document->changes().mark();
    clearPreview();
    if (showImage(imageId))
        enableEditorButton(true);
}

void KAVImageManagerWidget::slot_rotateImageLeft()
{
    // Positive angles turn clockwise, so 270° is the quarter turn to the left.
    rotateShownImage(270);
}

void KAVImageManagerWidget::slot_rotateImageRight()
{
    rotateShownImage(90);
}

void KAVImageManagerWidget::slot_flipImage()
{
    rotateShownImage(180);
}

// Offers the turns for the previewed picture, wherever in the dialog the menu was called. There is
// no menu for a read-only report or without a readable picture.
void KAVImageManagerWidget::contextMenuEvent(QContextMenuEvent *event)
{
    if (m_picture.isNull() || m_readOnly)
        return;
    QMenu menu(this);
    menu.addAction(tr("Bild um 90° nach links drehen"), this, &KAVImageManagerWidget::slot_rotateImageLeft);
    menu.addAction(tr("Bild um 90° nach rechts drehen"), this, &KAVImageManagerWidget::slot_rotateImageRight);
    menu.addAction(tr("Bild um 180° drehen"), this, &KAVImageManagerWidget::slot_flipImage);
    menu.exec(QCursor::pos());
    event->accept();
}

void KAVImageManagerWidget::startPhotoEditor()
{
    if (m_picture.isNull() || !m_document || m_readOnly)
        return;
    const int imageId = m_shownImageId;
    // On false the preview stays as it is and the diary is not marked as changed.
    if (!kavEditPhoto(this, m_document, imageId, m_picture))
        return;
    m_document->changes().mark();
    clearPreview();
    if (showImage(imageId))
        enableEditorButton(true);
}

void KAVImageManagerWidget::choosePhotoSize()
{
    KAVFotoConfigDialog dialog(this);
    ovx::execDialog(&dialog);
}

void KAVImageManagerWidget::chooseSketchSize()
{
    KAVSketchSizeDialog dialog(this);
    ovx::execDialog(&dialog);
}

// The sizes are stored before the rows are written and applied again after, so that a change the
// writing causes in the grid's headers does not lose them.
void KAVImageManagerWidget::update_header()
{
    if (!m_model)
        return;
    storeSizes();
    submitRows();
    applySizes();
}

// Runs when the dialog is accepted or rejected. Forgetting the last image id makes the next chosen
// row load its picture even if it is the same photo.
void KAVImageManagerWidget::actionSave()
{
    if (!m_document || !m_model || !m_proxy || m_entryId <= 0)
        return;
    m_lastSelectedImageId = 0;
    clearPreview();
    submitRows();
    m_model->setSort(m_model->fieldIndex(PosField), Qt::AscendingOrder);
    m_importedImageIds.clear();
}

// Counterpart of actionSave: drops the row edits not yet submitted. Turned pictures are already
// stored and stay turned.
void KAVImageManagerWidget::actionRevert()
{
    if (!m_document || !m_model || !m_proxy || m_entryId <= 0)
        return;
    m_lastSelectedImageId = 0;
    clearPreview();
    m_model->revertAll();
    m_importedImageIds.clear();
}

// The base class is not called, so closing by the window's button emits no rejected signal and
// actionSave does not run; the rows are written here instead.
void KAVImageManagerWidget::closeEvent(QCloseEvent *event)
{
    setWindowState(Qt::WindowNoState);
    if (m_model)
        submitRows();
    event->accept();
}

// Needs a model; callers check m_model first.
void KAVImageManagerWidget::submitRows()
{
    // Rows changed here (order, captions, defects) change the diary when written; rows only
    // looked at do not.
    m_model->submitAllFetched();
}

void KAVImageManagerWidget::keyPressEvent(QKeyEvent *event)
{
    // Delete is consumed even for a read-only report, where it does nothing. Other keys go on to
    // QDialog, including Escape, which rejects the dialog.
    if (event->key() == Qt::Key_Delete) {
        if (!m_readOnly)
            removeImages();
        return;
    }
    QDialog::keyPressEvent(event);
}

void KAVImageManagerWidget::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    rescaleColumns();
}

// OK: saves the sizes, closes the dialog and then perhaps invites to upload an album. accept()
// comes before the count because it triggers actionSave, so photo rows still pending are written
// before they are counted.
void KAVImageManagerWidget::finish()
{
    setWindowState(Qt::WindowNoState);
    saveSizes();
    accept();
    if (!m_document || m_document->meta().imageUploadAdvertisingMessage2Shown())
        return;
    // Without the photo-album upload there is nothing to invite to yet.
    KAVScriptService *scripts = kavServices().scripts;
    if (!scripts || !scripts->offersAlbumUpload())
        return;
    const int count = countAllPhotos();
    const int invitation = photoAlbumInvitation(count, m_document->meta().imageUploadAdvertisingMessage1Shown(), false);
    if (invitation == 0)
        return;
    // Either invitation uses up the first one, so a diary that jumps straight to 80 photos does
    // not get the first later. Both are noted before the message opens and so count as shown
    // whatever the user answers.
    m_document->meta().setImageUploadAdvertisingMessage1Shown();
    if (invitation == 2)
        m_document->meta().setImageUploadAdvertisingMessage2Shown();
    showPhotoAlbumInvitation(count);
}

// The 80 limit is tested before firstShown, so the second invitation can follow the first or
// replace it. With 25 photos and none shown the result is 1; with 50 and the first shown 0; with
// 80 it is 2 unless the second was shown.
int KAVImageManagerWidget::photoAlbumInvitation(int photoCount, bool firstShown, bool secondShown)
{
    if (secondShown)
        return 0;
    if (photoCount >= 80)
        return 2;
    if (firstShown || photoCount < 20)
        return 0;
    return 1;
}

int KAVImageManagerWidget::countAllPhotos() const
{
    // Photo rows whose report no longer exists are not counted. The -1 of a failed query lies
    // below both limits in photoAlbumInvitation, so no invitation appears then.
    QSqlQuery query(m_document->connection());
    if (!query.exec(QStringLiteral("SELECT count(*) FROM entry_photo WHERE type BETWEEN 1 AND 5 "
                                   "AND entry_id IN (SELECT id FROM entry)"))
        || !query.next())
        return -1;
    return query.value(0).toInt();
}

void KAVImageManagerWidget::showPhotoAlbumInvitation(int photoCount)
{
    ovx::Message request;
    request.icon = ovx::BoxIcon::Information;
    request.window = this;
    request.title = tr("Kostenloser Tarvelo Speicher");
    request.text =
        tr("Sie haben dem Ostrand bereits %1 Bilder hinzugefügt. Möchten Sie ein Fotoalbum ins Internet hochladen, um "
           "Ihr Projekt für andere sichtbar zu machen?\nTarvelo stellt ihnen kostenlosen Speicher zur Verfügung. Sie "
           "müssen sich hierzu nicht anmelden, der Upload startet sofort nach Bestätigen des Upload-Dialoges und Sie "
           "erhalten anschließend einen Link auf Ihr Fotoalbum.\n\nHinweis: Ihre Fotos sind dann öffentlich "
           "zugänglich, langfristig sollten Sie daher Ihren eigenen Speicher verwenden.")
            .arg(photoCount);
    request.buttons = ovx::BoxButton::None;
    request.customButtons = QStringList{tr("Fotoalbum jetzt hochladen"), tr("Abbrechen")};
    request.customRoles = {ovx::BoxRole::Accept, ovx::BoxRole::Reject};
    const ovx::Reply answer = ovx::WindowPort(this).ask(request);
    // 0 is the first custom button, the upload.
    if (answer.customButton == 0) {
        KAVScriptService *scripts = kavServices().scripts;
        // accept() has already hidden this dialog, so its parent is passed on where there is one.
        if (scripts && scripts->offersAlbumUpload())
            scripts->uploadPhotoAlbum(parentWidget() ? parentWidget() : this, m_document);
    }
}

QDateTime KAVImageManagerWidget::readExifDateTime(const QString &path)
{
    return OvxExif::dateTimeOriginalOfFile(path);
}

void KAVImageManagerWidget::saveImageExportPath(const QString &folder)
{
    // An empty folder leaves the remembered one in place.
    if (!folder.isEmpty())
        QSettings().setValue(KavKeys::ImageExportPath, folder);
}
