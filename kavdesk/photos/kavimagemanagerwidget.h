#pragma once
// The photo manager: the photos of one report in one photo category, listed in a grid with a
// preview of the chosen one. The user adds files or whole folders, removes, reorders, turns and
// draws on photos, exports them, gives defect photos to a defect and sets the sizes of photos
// and sketches. Topics: kavimagemanagerwidget.cpp (form, report, preview, turning, drawing,
// saving, the photo-album invitation), _rows.cpp (removal, defect assignment), _sizes.cpp (grid
// sizes), _import.cpp (import), _export.cpp (export of the selected photos).
#include <QDateTime>
#include <QDialog>
#include <QList>
#include <QModelIndex>
#include <QPixmap>

class KAVDocument;
class KAVSqlTableModel;
class KAVTableView;
class QGraphicsScene;
class QGraphicsView;
class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QToolButton;

class KAVImageManagerWidget : public QDialog
{
    Q_OBJECT
public:
    KAVImageManagerWidget(int category, QWidget *parent = nullptr);
    ~KAVImageManagerWidget() override;

    int category() const { return m_category; }
    int entryId() const { return m_entryId; }
    KAVSqlTableModel *photoModel() const { return m_model; }
    KAVTableView *grid() const { return m_grid; }
    // The picture previewed and its image id (-1 when none).
    QPixmap shownPicture() const { return m_picture; }
    int shownImageId() const { return m_shownImageId; }
    QLabel *dragHint() const { return m_dragHint; }
    // A finished report's photos are shown read-only: they can be looked at, not changed.
    bool isReadOnly() const { return m_readOnly; }

    // Shows the photos of that category of the report; a report id of 0 or less shows none.
    void setCategoryAndEntry(int category, int entryId);
    // The photo row to select when the dialog is next shown (-1 none).
    void setPhotoCategory(int row) { m_rowToSelect = row; }

    // The capture time of a photo file (EXIF DateTimeOriginal), invalid without one.
    static QDateTime readExifDateTime(const QString &path);
    // Remembers a non-empty export folder ("fileDialogPaths/imageExportPath").
    static void saveImageExportPath(const QString &folder);
    // Which photo-album invitation OK shows for that many photos in the diary: 0 none, 1 the
    // first (from 20 photos, once), 2 the second (from 80, once; the first is then spent too).
    static int photoAlbumInvitation(int photoCount, bool firstShown, bool secondShown);
    // All photos of the diary's reports, in one count; -1 when it cannot be read.
    int countAllPhotos() const;

    // The proposed export name of a photo row, without folder and extension.
    QString exportFileName(const QString &diaryPath, int row) const;
    // The path to write for a single export with the chosen filter: the filter's extension
    // appended when the suffix differs; empty when the user declines to replace.
    QString checkExportFilePath(const QString &path, const QString &filter);

    // Gives photo rows to one defect of the report (imported: rows just imported).
    void assignImagesToDeficiency(const QList<int> &rows, bool imported);
    // Gives one photo to a defect, editing both models without submitting; -1 when the defect
    // is not in the defect model.
    int linkPhotoToDeficiency(KAVSqlTableModel *defects, int photoId, int defectId);

    // The grid sizes (category 2 apart from the others), their settings and the rescaling of
    // the columns to the grid's width.
    void storeSizes();
    void applySizes();
    void loadSizes();
    void saveSizes();
    void rescaleColumns();
    QList<int> columnWidths() const { return m_columnWidths; }
    // The widths stretched by free / their sum, each rounded half up; unchanged for a sum of 0.
    static QList<int> rescaledWidths(const QList<int> &widths, int free);

public slots:
    void slot_entryWidget_currentRowChanged(int row);
    void slotDocumentOpened(KAVDocument *document);
    void slotDocumentClosed(KAVDocument *document);
    void rowChanged(const QModelIndex &previous, const QModelIndex &current);
    void slotScroll2Row(int row, int column);
    void slotReselectRows(int row, int count);
    void slot_rotateImageLeft();
    void slot_rotateImageRight();
    void slot_flipImage();
    void addImages();
    void addFolder();
    void removeImages();
    void removeAllImages();
    void exportImages();
    void startPhotoEditor();
    void assignImagesToDefect();
    void finish();

protected slots:
    void actionRevert();
    void actionSave();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // Writes the photo rows; pending changes among them mark the diary as changed.
    void submitRows();
    void contextMenuEvent(QContextMenuEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void update_header();
    void choosePhotoSize();
    void chooseSketchSize();
    void showClickedImage(const QModelIndex &index);
    void saveResizedSizes(int logicalIndex, int oldSize, int newSize);

private:
    void setUpForm();
    // Follows the report's finished state: the commands that change photos are off while it is
    // finished.
    void applyReadOnly();
    // The drawing button, never while the photos are read-only.
    void enableEditorButton(bool enabled);
    void clearPreview();
    // Shows the picture of the image; false when it has none.
    bool showImage(int imageId);
    void showDragHint();
    void selectRow(int row);
    void rotateShownImage(int degrees);
    // The model row of a grid index (through the proxy); -1 for an index of another model.
    int modelRow(const QModelIndex &index) const;
    // The distinct rows of the grid's selection, ascending.
    QList<int> selectedRows() const;
    void dropModel();
    // Imports the files in their order (added files change the diary).
    void importFiles(const QStringList &files, bool addingFiles);
    // Removes the rows (highest first) with the images no other photo shows, renumbers pos and
    // writes photo and defect rows together; false after a failure (told to the user).
    bool removeRows(const QList<int> &rows);
    void showPhotoAlbumInvitation(int photoCount);

    int m_category;
    KAVDocument *m_document = nullptr;
    int m_entryId = 0;
    KAVSqlTableModel *m_model = nullptr;
    QSortFilterProxyModel *m_proxy = nullptr;
    QGraphicsScene *m_scene = nullptr;
    QPixmap m_picture;
    int m_shownImageId = -1;
    int m_lastSelectedImageId = 0;
    int m_rowToSelect = -1;
    QList<int> m_importedImageIds;
    QList<int> m_columnWidths;
    QList<int> m_rowHeights;
    bool m_firstShow = true;
    bool m_readOnly = false;

    QPushButton *m_assignButton = nullptr;
    KAVTableView *m_grid = nullptr;
    QGraphicsView *m_preview = nullptr;
    QPushButton *m_editorButton = nullptr;
    QLabel *m_dragHint = nullptr;
};
