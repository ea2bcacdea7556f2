#pragma once
// The photo and sketch editor: a modal dialog in which the user draws lines, shapes, arrows,
// symbols and texts on a photo or on a new white sketch, moves, turns, scales and recolours
// them, and turns the picture. OK paints everything into the picture and stores it through
// the program's port: an edited photo replaces its picture, a new sketch becomes a new picture
// with a photo row of the report. kavdesk and Velmora (as WOXPhotoEditor) use the same class.
#include "kavimageeditorgraphicsscene.h"

#include <QDialog>
#include <QPixmap>

class KAVImageEditorGraphicsView;
class KAVImageEditorPort;
class QDockWidget;
class QGraphicsPixmapItem;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;

class KAVImageEditorWidget : public QDialog
{
    Q_OBJECT
public:
    // Editing a photo: (port, image id, 0, its picture, 0, parent). A new sketch: (port, -1, the
    // report id, a white picture, photo category 1 to 3, parent).
    KAVImageEditorWidget(KAVImageEditorPort *port, int imageId, int entryId, const QPixmap &picture,
                         int photoCategory, QWidget *parent = nullptr);
    ~KAVImageEditorWidget() override;

    // The image stored for a new sketch by OK; -1 before and when nothing was drawn.
    int newImageId() const { return m_newImageId; }
    // The user agreed to paint the changes into the photo (and they were stored).
    bool changesApplied() const { return m_changesApplied; }
    // Hides every palette; true when one was open.
    bool hidePalettes();
    // The part of the picture shown and painted.
    QRect visibleRect() const;
    QPixmap picture() const { return m_picture; }
    KAVImageEditorGraphicsScene *editorScene() { return &m_scene; }
    KAVImageEditorGraphicsView *view() const { return m_view; }
    // Width of new outline items and of the selected unfilled ones (at least 1).
    void setLineWidth(int width);

public slots:
    // Text typed in the text editor waits in the scene until it is placed.
    void slotTextDocumentChanged(QTextDocument *document);
    // Cancel, Escape and the close button: drawn items or a turned picture are discarded only
    // after the user agreed.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Construction, in kavimageeditorwidget_form.cpp.
    void setUpForm();
    QToolButton *addToolButton(QWidget *parent, const char *name, const QString &icon, const QString &tip,
                               int helpIndex, void (KAVImageEditorWidget::*slot)());
    void setUpPalettes();
    void setUpLineWidthMenu();
    void warnAboutMissingFonts();
    void togglePalette(int index, QToolButton *button);
    void placePalette(QWidget *palette, QToolButton *button, const QSize &minimumSize);

    // Tools, in kavimageeditorwidget_tools.cpp.
    void cancelTool();
    void armTool(int code, int drawingState = 0);
    void armPaletteTool(int code);
    void runTextTool(bool ownSymbol);
    bool selectionForEdit(const QString &title, QList<QGraphicsItem *> *items);
    void rotateSelection(qreal degrees);
    void scaleSelection(bool up);
    void rotatePicture(qreal degrees);
    void showPicture();

    // The form's buttons: OK, the drawing tools, the edits of the selection and of the picture.
    void storeEdits();
    void armLine();
    void armSquare();
    void armRectangle();
    void armCircle();
    void armEllipse();
    void armPolygon();
    void armFreehand();
    void writeText();
    void changeColour();
    void rotateSelectionLeft();
    void rotateSelectionRight();
    void enlargeSelection();
    void shrinkSelection();
    void rotatePictureLeft();
    void rotatePictureRight();
    void armSymbolX();
    void armFilledCircle();
    void armAsterisk();
    void armDiamond();
    void armTextSymbol1();
    void armTextSymbol2();
    void armTextSymbol3();
    void armTextSymbol4();
    void slotTextSymbol16Clicked();

    // OK, in kavimageeditorwidget_store.cpp: the picture with every item painted in as shown.
    QPixmap paintedPicture() const;
    bool hasChanges() const;

    KAVImageEditorGraphicsScene m_scene;
    KAVImageEditorPort *m_port;
    int m_photoCategory;
    int m_imageId;
    int m_entryId;
    int m_newImageId = -1;
    QPixmap m_picture;
    QGraphicsPixmapItem *m_pictureItem = nullptr;
    bool m_pictureChanged = false;
    bool m_changesApplied = false;
    bool m_helpTipShown = false;

    KAVImageEditorGraphicsView *m_view = nullptr;
    QDockWidget *m_dock = nullptr;
    QLabel *m_fotoLabel = nullptr;
    QToolButton *m_lineWidthButton = nullptr;
    QList<QWidget *> m_palettes;
    QMenu *m_lineWidthMenu = nullptr;
};
