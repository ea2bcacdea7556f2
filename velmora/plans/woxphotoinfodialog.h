#pragma once
// The dialog "Fotos": the photos of one defect with caption, comment and date and a preview
// of the selected one; adds and removes photos, turns a photo, draws into it with the photo
// editor. The defect editor opens it and reads the photo count afterwards, however it ended.
#include "woxlistpreviewdialog.h"

#include <QGraphicsScene>
#include <QModelIndex>
#include <QPixmap>

class QMenu;
class QPushButton;

class WOXPhotoInfoDialog : public WOXListPreviewDialog
{
    Q_OBJECT
public:
    WOXPhotoInfoDialog(WOXProject *project, int defectId, QWidget *parent = nullptr);
    // Gives the shared photo model back unfiltered, as the others that read it expect.
    ~WOXPhotoInfoDialog() override;

    void initTableView();
    // The defect's number of photos when the dialog ended.
    int photoCount() const { return m_photoCount; }
    int imageInPreview() const { return m_previewImageId; }
    bool pictureShown() const { return !m_previewPixmap.isNull() && m_previewImageId != -1; }
    // The menu of the turns while a picture is shown, else null; the caller owns it.
    QMenu *createTurnMenu();

public slots:
    void addPhotos();
    void storeAndClose();
    void showClickedPhoto(const QModelIndex &index);
    void editPhotoSize();
    void editPhoto();
    void slotReselectRows(int row, int cnt) override;
    void rowChanged(const QModelIndex &current, const QModelIndex &previous);
    void slot_rotateImageLeft();
    void slot_rotateImageRight();
    void slot_flipImage();
    // Escape ends the dialog like the other ways, with the photo count taken.
    void reject() override;

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool askRowRemoval(const QList<int> &rows) override;
    bool removeRecord(int row) override;
    void rowsRemoved() override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void clearPreview() override;

private:
    void buildForm();
    // Reads and shows the picture; false when there is none.
    bool showPicture(int imageId);
    void showAgain(int imageId);
    void turnPicture(int degrees);
    void takePhotoCount();
    void updateEditorButton();

    int m_defectId;
    QGraphicsScene m_scene;
    QPixmap m_previewPixmap;
    int m_lastImageId = 0;
    int m_previewImageId = -1;
    int m_photoCount = 0;
    QString m_previousFilter;
    QPushButton *m_editorButton = nullptr;
};
