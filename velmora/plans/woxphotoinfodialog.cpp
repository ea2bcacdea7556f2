/*
 * Lists the photos of one defect beside a preview and lets the user add, remove, turn and draw
 * into them. It works on the project's shared photo model, which it filters to the defect and
 * gives back its former filter on destruction. Choosing a row leads to showPicture, which fills
 * the preview and records the picture that can be edited, while m_lastImageId remembers the image
 * last asked for, so that it is not loaded twice. Turning and drawing store the picture in the
 * project and then load the preview afresh. Both the close button and reject take the photo count
 * before the dialog ends.
 */
#include "woxphotoinfodialog.h"

#include "windowport.h"
#include "dialogrunner.h"
#include "ovxexif.h"
#include "ovxhelpers.h"
#include "ovxphotoimportreport.h"
#include "ovxpicture.h"
#include "ovxfiledialogs.h"
#include "woxphotoeditor.h"
#include "woxproject.h"
#include "woxrecords.h"
#include "woxsizesettingsport.h"
#include "woxsqltablemodel.h"
#include "woxtableview.h"
#include "woxtooltips.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGraphicsView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QSqlQuery>

namespace {
const QString IdField = QStringLiteral("id");
const QString ImageIdField = QStringLiteral("image_id");

QString formText(const char *text)
{
    // The context has to match the one in the QT_TRANSLATE_NOOP marks below, or no translation is
    // found.
    return QCoreApplication::translate("WOXPhotoInfoDialogClass", text);
}

// Whether a stored picture is upright and longer than 4:3.
bool isTallPortrait(QSqlDatabase db, int imageId)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT image_width, image_height FROM image WHERE id = :id"));
    query.bindValue(QStringLiteral(":id"), imageId);
    // A failed query or a missing image row counts as not tall.
    if (!query.exec() || !query.next())
        return false;
    const double width = query.value(0).toDouble();
    const double height = query.value(1).toDouble();
    // 4:3 is about 1.333, just under the limit: 3000 x 4000 is not tall, while 1080 x 1920 gives
    // 1.78 and is. The width is tested first, so there is no division by zero.
    return width > 0 && height > width && height / width > 1.34;
}
} // namespace

WOXPhotoInfoDialog::WOXPhotoInfoDialog(WOXProject *project, int defectId, QWidget *parent)
    : WOXListPreviewDialog(project, project ? project->models().photoInfoModel() : nullptr,
                           QStringLiteral("PhotoInfoDialog/Geometry"), parent),
      m_defectId(defectId)
{
    if (m_model)
        m_model->sort(m_model->fieldIndex(QStringLiteral("pos")), Qt::AscendingOrder);
    // Has to come before the lookups by object name below, which find the widgets it creates.
    buildForm();
    auto *tableView = findChild<WOXTableView *>(QStringLiteral("tvImageInfo"));
    auto *preview = findChild<QGraphicsView *>(QStringLiteral("gvImage"));
    preview->setScene(&m_scene);
    setUpTableAndPreview(tableView, preview, 87, 88, false);
    if (tableView->selectionModel())
        connect(tableView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                &WOXPhotoInfoDialog::rowChanged);
    // The defect id is a number of the program's own: the filter holds no outside text.
    if (m_model) {
        // The model is shared with the rest of the project, so its filter is kept for the
        // destructor to put back.
        m_previousFilter = m_model->filter();
        m_model->setFilter(QStringLiteral("defect_id = '%1'").arg(m_defectId));
        m_model->select();
    }
    findChild<QPushButton *>(QStringLiteral("pbImageSize"))->setEnabled(hasWoxSizeSettings());
    const bool on = helpToolTipsActive();
    const std::pair<const char *, int> tips[] = {{"pbAddImages", 89},
                                                 {"pbRemoveImages", 90},
                                                 {"pbStartPhotoEditor", 91},
                                                 {"pbImageSize", 92},
                                                 {"pbClose", 93}};
    // Each name has to be one that buildForm gives, since the widget found is used at once.
    for (const auto &tip : tips)
        findChild<QWidget *>(QString::fromLatin1(tip.first))
            ->setToolTip(on ? WOXTooltips::instance()->text(tip.second) : QString());
    clearPreview();
}

WOXPhotoInfoDialog::~WOXPhotoInfoDialog()
{
    // Deleting a defect, and appending photos of other defects, look at every photo row.
    if (m_model && m_project && m_project->models().photoInfoModel() == m_model) {
        // Submitted before the filter goes back and the rows are selected anew, so that pending
        // edits are written first.
        m_model->submitChanges(true);
        m_model->setFilter(m_previousFilter);
        m_model->select();
    }
}

void WOXPhotoInfoDialog::buildForm()
{
    setObjectName(QStringLiteral("WOXPhotoInfoDialogClass"));
    setWindowTitle(formText(QT_TRANSLATE_NOOP("WOXPhotoInfoDialogClass", "Fotos")));
    resize(942, 554);
    setMinimumSize(600, 500);
    setSizeGripEnabled(true);
    auto *grid = new QGridLayout(this);
    auto *tableView = new WOXTableView(this);
    tableView->setObjectName(QStringLiteral("tvImageInfo"));
    tableView->setDropIndicatorShown(false);
    connect(tableView, &WOXTableView::clicked, this, &WOXPhotoInfoDialog::showClickedPhoto);
    grid->addWidget(tableView, 0, 0);
    auto *preview = new QGraphicsView(this);
    preview->setObjectName(QStringLiteral("gvImage"));
    grid->addWidget(preview, 0, 1, 1, 3);
    const auto button = [this](const char *name, const char *text) {
        auto *b = new QPushButton(formText(text), this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    auto *left = new QHBoxLayout;
    QPushButton *add = button("pbAddImages", QT_TRANSLATE_NOOP("WOXPhotoInfoDialogClass", "Fotos hinzufügen"));
    // A focused button with autoDefault on would take the Enter key; with it off, Enter goes to
    // the default button, which closes the dialog.
    add->setAutoDefault(false);
    connect(add, &QPushButton::clicked, this, &WOXPhotoInfoDialog::addPhotos);
    left->addWidget(add);
    QPushButton *remove = button("pbRemoveImages", QT_TRANSLATE_NOOP("WOXPhotoInfoDialogClass", "Fotos entfernen"));
    connect(remove, &QPushButton::clicked, this, &WOXPhotoInfoDialog::removeSelectedRows);
    left->addWidget(remove);
    left->addStretch();
    grid->addLayout(left, 1, 0);
    m_editorButton = button("pbStartPhotoEditor",
                            QT_TRANSLATE_NOOP("WOXPhotoInfoDialogClass", "In das Foto zeichnen und schreiben"));
    connect(m_editorButton, &QPushButton::clicked, this, &WOXPhotoInfoDialog::editPhoto);
    grid->addWidget(m_editorButton, 1, 2);
    auto *right = new QHBoxLayout;
    right->addStretch();
    QPushButton *size = button("pbImageSize", QT_TRANSLATE_NOOP("WOXPhotoInfoDialogClass", "Fotogröße"));
    size->setAutoDefault(false);
    connect(size, &QPushButton::clicked, this, &WOXPhotoInfoDialog::editPhotoSize);
    right->addWidget(size);
    right->addStretch();
    QPushButton *close = button("pbClose", QT_TRANSLATE_NOOP("WOXPhotoInfoDialogClass", "Schließen"));
    close->setAutoDefault(true);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &WOXPhotoInfoDialog::storeAndClose);
    right->addWidget(close);
    grid->addLayout(right, 1, 3);
}

void WOXPhotoInfoDialog::initTableView()
{
    if (m_model) {
        showColumns({{"caption", ovx::ColumnWidth::ShareOfRest, 35}, {"comment", ovx::ColumnWidth::ShareOfRest, 65}, {"date", ovx::ColumnWidth::Fixed, 80}});
        table()->sortByColumn(m_model->fieldIndex(QStringLiteral("caption")), Qt::AscendingOrder);
    }
    restoreStoredGeometry();
}

void WOXPhotoInfoDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    clearPreview();
    if (m_model) {
        fetchAllRows(m_model);
        if (m_model->rowCount() == 0) {
            // No image is remembered, so the first photo that becomes current later is loaded.
            m_lastImageId = 0;
        } else {
            showRow(0);
        }
    }
    updateEditorButton();
    fitColumns();
}

void WOXPhotoInfoDialog::updateEditorButton()
{
    m_editorButton->setEnabled(pictureShown());
}

void WOXPhotoInfoDialog::clearPreview()
{
    // showPicture only adds to the scene, so this is what takes the previous picture or
    // placeholder away. m_lastImageId is left as it is for the caller to set.
    m_scene.clear();
    m_previewPixmap = QPixmap();
    m_previewImageId = -1;
    m_editorButton->setEnabled(false);
}

bool WOXPhotoInfoDialog::showPicture(int imageId)
{
    QString reason;
    m_previewPixmap = m_project ? m_project->images().readImagePixmap(imageId, &reason) : QPixmap();
    if (m_previewPixmap.isNull()) {
        // A stored photo that cannot be read stands as a placeholder saying why.
        if (m_project) {
            const QPixmap standIn = QPixmap::fromImage(OvxPicture::placeholder(reason));
            m_scene.addPixmap(standIn);
            m_scene.setSceneRect(standIn.rect());
            preview()->fitInView(m_scene.sceneRect(), Qt::KeepAspectRatio);
        }
        return false;
    }
    m_scene.addPixmap(m_previewPixmap);
    m_scene.setSceneRect(m_previewPixmap.rect());
    preview()->fitInView(m_scene.sceneRect(), Qt::KeepAspectRatio);
    m_previewImageId = imageId;
    return true;
}

void WOXPhotoInfoDialog::rowChanged(const QModelIndex &current, const QModelIndex &)
{
    if (!current.isValid() || !m_model)
        return;
    const int imageId = m_model->fieldData(current.row(), ImageIdField).toInt();
    // The same image can be reported again, and comparing ids saves reading it from the project a
    // second time.
    if (imageId != m_lastImageId) {
        clearPreview();
        m_lastImageId = imageId;
        if (!showPicture(imageId))
            return;
    }
    updateEditorButton();
}

// A click that changes the row has already loaded its photo through rowChanged and returns early
// here. The click loads a picture only when its image differs from the one last asked for.
void WOXPhotoInfoDialog::showClickedPhoto(const QModelIndex &index)
{
    if (!index.isValid() || !m_model)
        return;
    const int imageId = m_model->fieldData(index.row(), ImageIdField).toInt();
    if (imageId == m_lastImageId)
        return;
    clearPreview();
    m_lastImageId = imageId;
    showPicture(imageId);
    // The editor button follows the picture here too.
    updateEditorButton();
}

void WOXPhotoInfoDialog::slotReselectRows(int row, int cnt)
{
    if (!m_model)
        return;
    selectRows(row, cnt);
    m_lastImageId = m_model->fieldData(row, ImageIdField).toInt();
    if (showPicture(m_lastImageId))
        updateEditorButton();
}

void WOXPhotoInfoDialog::addPhotos()
{
    if (!m_model)
        return;
    const QStringList files =
        ovx::chooseOpenFiles(this, tr("Fotos auswählen"), QString(),
                             tr("Fotos (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)"),
                             ovx::FolderPurpose::ProjectImageAdd);
    setWaitCursor();
    int lastId = -1;
    bool portrait = false;
    // The photos left out, each with why, and those that end early, told in one box at the end.
    OvxPhotoImportReport report;
    for (const QString &path : files) {
        QString reason;
        bool truncated = false;
        const int imageId = m_project->images().insertImage(path, &reason, &truncated);
        // A negative id means the picture was not stored. The loop goes on, so that one unreadable
        // file does not keep out the others.
        if (imageId <= -1) {
            report.notImported(QFileInfo(path).fileName(), reason);
            continue;
        }
        if (truncated)
            report.incomplete(QFileInfo(path).fileName());
        // The picture is stored before its row is made, because the row refers to it by image_id.
        WOXPhotoRecord photo;
        photo.defect_id = m_defectId;
        photo.date = OvxExif::captureDateOfFile(path);
        photo.caption = QFileInfo(path).fileName();
        photo.image_id = imageId;
        // removeRecord notes a deletion only for values above 0, so a photo added here leaves no
        // such note when it is removed.
        photo.ostrel_id = -1;
        const int row = m_project->records().appendPhotoInfo(photo);
        if (row >= 0) {
            // The id is kept instead of the row number, which may no longer fit once further
            // photos have been added and submitted.
            lastId = m_model->fieldData(row, IdField).toInt();
            m_model->submitChanges(true);
        }
        // One tall photo is enough for the notice, so once one is found the database is not asked
        // again.
        if (!portrait)
            portrait = isTallPortrait(m_project->connection(), imageId);
    }
    m_model->submitChanges(true);
    // lastId is still -1 when no photo was added, and then the table simply takes the focus.
    if (lastId > 0)
        focusRow(m_model->rowOfId(lastId));
    else
        table()->setFocus();
    updateEditorButton();
    // Restored before the message boxes, which would otherwise open under the wait cursor.
    restoreCursor();
    if (!report.isEmpty())
        ovx::warning(this, report.hasFailures() ? tr("Fehler Fotoimport") : tr("Fotoimport"), report.text());
    if (portrait)
        ovx::information(this, tr("Fotoimport"),
                         tr("Bitte nehmen Sie nur dann Fotos im Hochformat auf, wenn das Motiv es nicht anders zulässt. "
                            "Die beste Platzausnutzung im Bericht erreichen Sie mit Fotos im Querformat. Hochformate mit "
                            "Seitenverhältnissen größer 4:3 können aus Platzgründen zugeschnitten werden."));
}

bool WOXPhotoInfoDialog::askRowRemoval(const QList<int> &rows)
{
    return confirmRemoval(rows.size(), tr("Foto löschen"),
                          tr("Sie haben 1 Foto zum Löschen ausgewählt.\nSoll dieses Foto tatsächlich gelöscht werden?"),
                          tr("Fotos löschen"),
                          tr("Sie haben %1 Fotos zum Löschen ausgewählt.\nSollen diese Foto tatsächlich gelöscht "
                             "werden?"));
}

bool WOXPhotoInfoDialog::removeRecord(int row)
{
    // Deletes the picture the row refers to. The row itself is not removed in this method, and its
    // fields are still read below.
    m_project->images().deleteImage(m_model->fieldData(row, ImageIdField).toInt());
    const int ostrelId = m_model->fieldData(row, QStringLiteral("ostrel_id")).toInt();
    // A photo of the diary is not brought back by the next import.
    WOXSqlTableModel *deleted = m_project->models().deletedOstrelPhotoInfoModel();
    if (ostrelId > 0 && deleted) {
        m_project->records().appendDeletedOstrelPhotoInfo(m_model->fieldData(row, QStringLiteral("defect_id")).toInt(),
                                                ostrelId);
        deleted->submitChanges(true);
    }
    return true;
}

void WOXPhotoInfoDialog::rowsRemoved()
{
    // With the remembered image reset, rowChanged loads the picture of the row that becomes
    // current next.
    m_lastImageId = 0;
}

// Loads a picture whose id is unchanged but whose content is new. rowChanged and showClickedPhoto
// would skip it, because they compare ids only.
void WOXPhotoInfoDialog::showAgain(int imageId)
{
    clearPreview();
    m_lastImageId = imageId;
    showPicture(imageId);
    updateEditorButton();
}

void WOXPhotoInfoDialog::editPhoto()
{
    if (!pictureShown())
        return;
    // Copied because showAgain resets m_previewImageId, while the loop below still needs the id.
    const int imageId = m_previewImageId;
    WOXPhotoEditor editor(m_project, imageId, m_previewPixmap, this);
    // Accepting without having applied a change leaves the photo and its rows alone.
    if (ovx::execDialog(&editor) != QDialog::Accepted || !editor.changesApplied())
        return;
    showAgain(imageId);
    fetchAllRows(m_model);
    // Marks each loaded row that uses the image, not just the selected one.
    for (int row = 0; row < m_model->rowCount(); ++row)
        if (m_model->fieldData(row, ImageIdField).toInt() == imageId)
            m_model->setFieldData(row, QStringLiteral("ostrel_data_modified"), 1);
    m_model->submitChanges(true);
}

// Null while no picture is shown. Otherwise the caller should delete the menu after use, as it
// would else stay until the dialog is destroyed.
QMenu *WOXPhotoInfoDialog::createTurnMenu()
{
    if (!pictureShown())
        return nullptr;
    auto *menu = new QMenu(this);
    menu->addAction(tr("Bild um 90° nach links drehen"), this, &WOXPhotoInfoDialog::slot_rotateImageLeft);
    menu->addAction(tr("Bild um 90° nach rechts drehen"), this, &WOXPhotoInfoDialog::slot_rotateImageRight);
    menu->addAction(tr("Bild um 180° drehen"), this, &WOXPhotoInfoDialog::slot_flipImage);
    return menu;
}

void WOXPhotoInfoDialog::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createTurnMenu();
    if (!menu)
        return;
    // Returns once the menu has closed and a chosen action has run, so the menu can be deleted
    // right after.
    menu->exec(event->globalPos());
    delete menu;
    event->accept();
}

void WOXPhotoInfoDialog::turnPicture(int degrees)
{
    if (!pictureShown())
        return;
    const int imageId = m_previewImageId;
    // Positive angles turn clockwise on the screen, so 90 is to the right and 270 to the left.
    // Turning by multiples of 90 degrees only moves pixels, so the fast mode costs no quality;
    // 4000 x 3000 becomes 3000 x 4000.
    const QPixmap turned = m_previewPixmap.transformed(QTransform().rotate(degrees), Qt::FastTransformation);
    // Written to the working copy at once, which marks the project.
    if (m_project->images().storeImage(imageId, turned) != 0)
        return;
    // Reached only after the picture was stored, so a failed write leaves the preview unturned.
    showAgain(imageId);
}

void WOXPhotoInfoDialog::slot_rotateImageLeft()
{
    turnPicture(270);
}

void WOXPhotoInfoDialog::slot_rotateImageRight()
{
    turnPicture(90);
}

void WOXPhotoInfoDialog::slot_flipImage()
{
    turnPicture(180);
}

void WOXPhotoInfoDialog::editPhotoSize()
{
    runWoxSizeSettings(WOXPictureKind::Photos, m_project, this);
}

void WOXPhotoInfoDialog::takePhotoCount()
{
    if (!m_model)
        return;
    // Rows not loaded yet would be missing from the count.
    fetchAllRows(m_model);
    // Taken while the filter still limits the model to this defect; the destructor lifts that
    // limit.
    m_photoCount = m_model->rowCount();
}

void WOXPhotoInfoDialog::storeAndClose()
{
    storeOnClose(true);
    takePhotoCount();
    accept();
}

// Escape ends up here. Pending changes are written all the same, so leaving this way does not undo
// them.
void WOXPhotoInfoDialog::reject()
{
    if (m_model)
        m_model->submitChanges(true);
    takePhotoCount();
    QDialog::reject();
}


void WOXPhotoInfoDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    fitColumns();
    // fitInView works out the scale for the view's size at the time of the call, so it has to be
    // repeated after each resize.
    if (pictureShown())
        preview()->fitInView(m_scene.sceneRect(), Qt::KeepAspectRatio);
}
