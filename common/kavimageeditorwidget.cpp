// The editor's life: construction, palettes shown and hidden, keys, sizes, cancel and close.
// The form is built in kavimageeditorwidget_form.cpp, the tools are in
// kavimageeditorwidget_tools.cpp and OK in kavimageeditorwidget_store.cpp.
#include "kavimageeditorwidget.h"

#include "windowport.h"
#include "kavimageeditorgraphicsview.h"
#include "kavimageeditorport.h"
#include "kavimageeditorshapes.h"

#include <QCloseEvent>
#include <QGraphicsPixmapItem>
#include <QKeyEvent>
#include <QToolTip>

namespace Shapes = KAVImageEditorShapes;

KAVImageEditorPort::~KAVImageEditorPort() = default;

QString KAVImageEditorPort::toolTip(int, const QString &ownText) const
{
    // The index is ignored here, so a port that doesn't override this shows the caller's text.
    return ownText;
}

KAVTextEditorSession::~KAVTextEditorSession() = default;

KAVImageEditorWidget::KAVImageEditorWidget(KAVImageEditorPort *port, int imageId, int entryId, const QPixmap &picture,
                                           int photoCategory, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
    , m_port(port)
    , m_photoCategory(photoCategory)
    , m_imageId(imageId)
    , m_entryId(entryId)
    , m_picture(picture)
{
    // setUpForm creates m_view and m_lineWidthButton, so it has to run before the scene is
    // attached and before setUpLineWidthMenu.
    setUpPalettes();
    warnAboutMissingFonts();
    setUpForm();

    // The lambda keeps the bare port pointer, so the port must outlive the scene.
    m_scene.setTextEditorFactory([port](const QColor &colour, OvxTextEditorPurpose purpose, QWidget *owner) {
        return port->createTextEditor(colour, purpose, owner);
    });
    m_view->setScene(&m_scene);
    // The picture is an ordinary scene item. hasChanges counts it, and the Delete key has to skip
    // it.
    m_pictureItem = m_scene.addPixmap(m_picture);
    const QRect visible = visibleRect();
    m_view->setSceneRect(visible);
    m_scene.setSceneRect(visible);
    m_view->resetTransform();
    m_view->setEditorScene(&m_scene);

    // The scale follows the whole picture, not the visible band.
    const double scale = Shapes::symbolScale(m_picture.size());
    m_scene.setSymbolScale(scale);
    m_scene.setLineWidth(Shapes::initialLineWidth(scale));
    m_scene.setOutlineWidth(3.0);

    setUpLineWidthMenu();
    if (m_port->helpToolTips())
        m_view->installEventFilter(this);
}

KAVImageEditorWidget::~KAVImageEditorWidget()
{
    // Items hold no pointers into the dialog; the scene goes with the dialog's members, after
    // the view that shows it.
    m_view->setScene(nullptr);
}

QRect KAVImageEditorWidget::visibleRect() const
{
    return Shapes::visibleRect(m_picture.size());
}

// Goes on after the first open palette so that all get hidden. The result tells Escape whether it
// was used up.
bool KAVImageEditorWidget::hidePalettes()
{
    bool open = false;
    for (QWidget *palette : m_palettes) {
        if (palette->isVisible()) {
            open = true;
            palette->hide();
        }
    }
    return open;
}

bool KAVImageEditorWidget::hasChanges() const
{
    // Anything besides the picture, or the picture turned.
    return m_scene.items().size() > 1 || m_pictureChanged;
}

// Returning early leaves the dialog visible, which is how closeEvent learns that the user
// declined.
void KAVImageEditorWidget::reject()
{
    cancelTool();
    if (hasChanges()) {
        const ovx::BoxButton answer =
            ovx::question(this, tr("Änderungen verwerfen"), tr("Sollen die Änderungen verworfen werden?"),
                          ovx::BoxButton::Ok | ovx::BoxButton::Abort);
        if (answer != ovx::BoxButton::Ok)
            return;
    }
    QDialog::reject();
}

void KAVImageEditorWidget::closeEvent(QCloseEvent *event)
{
    // QDialog::reject hides the dialog. If it is still visible afterwards, the user wants to go on
    // and the close event is refused.
    reject();
    if (isVisible())
        event->ignore();
    else
        event->accept();
}

void KAVImageEditorWidget::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Delete) {
        // selectedItems() returns a list of its own, so removing items doesn't disturb the loop.
        // removeItem hands ownership to the caller, hence the delete.
        for (QGraphicsItem *item : m_scene.selectedItems()) {
            if (item == m_pictureItem)
                continue;
            m_scene.removeItem(item);
            delete item;
        }
        return;
    }
    // Escape works in stages: it first drops an armed tool, then closes open palettes, and with
    // neither left QDialog turns it into reject().
    if (event->key() == Qt::Key_Escape) {
        if (m_view->tool() != 0) {
            cancelTool();
            return;
        }
        if (hidePalettes())
            return;
    }
    QDialog::keyPressEvent(event);
}

void KAVImageEditorWidget::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    m_view->fitInView(visibleRect(), Qt::KeepAspectRatio);
}

void KAVImageEditorWidget::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Before the dialog is shown the view doesn't have its final size, so the fit is repeated
    // here.
    m_view->fitInView(visibleRect(), Qt::KeepAspectRatio);
}

// Shows the help tip once per visit of the mouse: Enter clears the flag, the first ToolTip event
// sets it, later ones hide the tip. Returning true keeps Qt from showing the view's own tool tip
// as well.
bool KAVImageEditorWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view) {
        if (event->type() == QEvent::Enter) {
            m_helpTipShown = false;
        } else if (event->type() == QEvent::ToolTip) {
            if (!m_helpTipShown) {
                QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), m_port->toolTip(94, QString()), m_view);
                m_helpTipShown = true;
            } else {
                QToolTip::hideText();
                event->ignore();
            }
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
