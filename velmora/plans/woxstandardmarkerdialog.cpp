/*
 * Lets the user choose the kind and colour of the standard marker and shows the choice in a small
 * preview scene. A change goes into m_currentKind or m_currentColor, and updatePreview then builds
 * the marker anew. The values read on opening are kept beside them, so that slotAccepted can write
 * just what differs to the settings and the project. buildForm must run first in the constructor,
 * which then uses the buttons and the view it creates.
 */
#include "woxstandardmarkerdialog.h"

#include "dialogrunner.h"
#include "ovxstorednumber.h"
#include "woxkeys.h"
#include "woxmarkeritem.h"
#include "woxmarkerpaths.h"
#include "woxproject.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGraphicsPathItem>
#include <QGraphicsView>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const QString IconFolder = QStringLiteral(":/WOXMainWindow/Resources/");

// Uses the context WOXStandardMarkerDialogClass, which must match the one in the QT_TRANSLATE_NOOP
// marks, whereas tr() looks in the context of the dialog class.
QString formText(const char *text)
{
    return QCoreApplication::translate("WOXStandardMarkerDialogClass", text);
}
} // namespace

WOXStandardMarkerDialog::WOXStandardMarkerDialog(WOXProject *project, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_project(project)
{
    buildForm();
    findChild<QLabel *>(QStringLiteral("lblColorHelpText"))
        ->setText(tr("Für die grauen Bereiche der Marker können Sie keine Farbe einstellen.\nDiese Bereiche werden "
                     "im Plan in der Statusfarbe des Mangels angezeigt.\nDie Statusfarben können Sie im Statusdialog "
                     "(Einstellungen->Status) einstellen.\nDer Marker des aktuell ausgewählten Mangels wird im Plan "
                     "durch rote Linien/Ränder gekennzeichnet.\n"));
    // The clicked signal comes only from the user. Setting a button from code, as below and in
    // slotResetClicked, does not call these slots.
    connect(m_kindButtons[0], &QRadioButton::clicked, this, &WOXStandardMarkerDialog::slotMarkerType1Clicked);
    connect(m_kindButtons[1], &QRadioButton::clicked, this, &WOXStandardMarkerDialog::slotMarkerType2Clicked);
    connect(m_kindButtons[2], &QRadioButton::clicked, this, &WOXStandardMarkerDialog::slotMarkerType3Clicked);
    connect(m_kindButtons[3], &QRadioButton::clicked, this, &WOXStandardMarkerDialog::slotMarkerType4Clicked);
    auto *box = findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    // This button has the reset role, so the box emits neither accepted nor rejected for it. The
    // dialog stays open and the button needs its own connection.
    QPushButton *reset = box->button(QDialogButtonBox::RestoreDefaults);
    reset->setText(tr("Werkseinstellungen"));
    reset->setIcon(QIcon(IconFolder + QStringLiteral("icon-allgemein-standardeinstellungen.png")));
    connect(reset, &QPushButton::clicked, this, &WOXStandardMarkerDialog::slotResetClicked);
    box->button(QDialogButtonBox::Ok)->setIcon(QIcon(IconFolder + QStringLiteral("icon-allgemein-ok.png")));
    box->button(QDialogButtonBox::Cancel)->setIcon(QIcon(IconFolder + QStringLiteral("icon-allgemein-cancel.png")));
    // Nothing is stored before this signal, so Cancel needs no undoing.
    connect(this, &QDialog::accepted, this, &WOXStandardMarkerDialog::slotAccepted);
    m_view->setScene(&m_previewScene);

    const QSettings settings;
    m_storedKind = m_currentKind = ovx::storedNumber(WoxKeys::StandardMarkerType, {1, 4}, 1);
    // Kinds count from 1 and the button array from 0, so kind 3 is button 2; the check keeps the
    // index inside the array.
    if (m_currentKind >= 1 && m_currentKind <= 4)
        m_kindButtons[m_currentKind - 1]->setChecked(true);
    // The colour is held as text, yellow being #ffff00, and slotAccepted later compares the texts
    // rather than the colours.
    m_storedColor = m_currentColor = settings.value(WoxKeys::StandardMarkerColor, QColor(Qt::yellow).name()).toString();
    updatePreview();
}

void WOXStandardMarkerDialog::buildForm()
{
    setObjectName(QStringLiteral("WOXStandardMarkerDialogClass"));
    setWindowTitle(formText(QT_TRANSLATE_NOOP("WOXStandardMarkerDialogClass", "Standardmarker bearbeiten")));
    setWindowIcon(QIcon(IconFolder + QStringLiteral("icon-markereditor.ico")));
    resize(378, 331);

    auto *layout = new QVBoxLayout(this);
    auto *group = new QGroupBox(formText(QT_TRANSLATE_NOOP("WOXStandardMarkerDialogClass", "Standardmarker")), this);
    group->setObjectName(QStringLiteral("gbxMarker"));
    auto *grid = new QGridLayout(group);
    auto *kinds = new QVBoxLayout;
    auto *exclusive = new QButtonGroup(this);
    for (int kind = 1; kind <= 4; ++kind) {
        auto *button = new QRadioButton(group);
        button->setObjectName(QStringLiteral("rbMarkerType%1").arg(kind));
        button->setFixedHeight(36);
        button->setIcon(markerIcon(kind));
        button->setIconSize(QSize(32, 32));
        exclusive->addButton(button);
        kinds->addWidget(button);
        m_kindButtons[kind - 1] = button;
    }
    auto *colourRow = new QHBoxLayout;
    auto *colourLabel = new QLabel(formText(QT_TRANSLATE_NOOP("WOXStandardMarkerDialogClass", "Markerfarbe")), group);
    colourLabel->setObjectName(QStringLiteral("lblMarkerColor"));
    auto *colourButton = new QToolButton(group);
    colourButton->setObjectName(QStringLiteral("tbMarkerColor"));
    colourButton->setFixedSize(36, 36);
    colourButton->setIcon(QIcon(IconFolder + QStringLiteral("icon-fotoeditor-color.png")));
    colourButton->setIconSize(QSize(32, 32));
    colourRow->addWidget(colourLabel);
    colourRow->addWidget(colourButton);
    connect(colourButton, &QToolButton::clicked, this, &WOXStandardMarkerDialog::chooseMarkerColour);
    kinds->addLayout(colourRow);
    kinds->addStretch();
    grid->addLayout(kinds, 0, 0);
    m_view = new QGraphicsView(group);
    m_view->setObjectName(QStringLiteral("gvMarkerView"));
    m_view->setMinimumSize(256, 256);
    m_view->setRenderHint(QPainter::Antialiasing);
    grid->addWidget(m_view, 0, 1);
    layout->addWidget(group);

    auto *help = new QLabel(this);
    help->setObjectName(QStringLiteral("lblColorHelpText"));
    help->setFrameShape(QFrame::StyledPanel);
    help->setFrameShadow(QFrame::Sunken);
    help->setWordWrap(true);
    layout->addWidget(help);

    auto *box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel
                                         | QDialogButtonBox::RestoreDefaults,
                                     this);
    box->setObjectName(QStringLiteral("buttonBox"));
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(box);
}

void WOXStandardMarkerDialog::setKind(int kind)
{
    m_currentKind = kind;
    updatePreview();
}

// There is one slot for each kind because clicked carries only the checked state, not the number
// of the kind.
void WOXStandardMarkerDialog::slotMarkerType1Clicked()
{
    setKind(1);
}

void WOXStandardMarkerDialog::slotMarkerType2Clicked()
{
    setKind(2);
}

void WOXStandardMarkerDialog::slotMarkerType3Clicked()
{
    setKind(3);
}

void WOXStandardMarkerDialog::slotMarkerType4Clicked()
{
    setKind(4);
}

// Resets only the choice in the dialog; the settings change when OK is pressed. The preview is
// updated explicitly, since setChecked does not emit clicked.
void WOXStandardMarkerDialog::slotResetClicked()
{
    m_currentKind = 1;
    m_kindButtons[0]->setChecked(true);
    m_currentColor = QColor(Qt::yellow).name();
    updatePreview();
}

void WOXStandardMarkerDialog::chooseMarkerColour()
{
    const QColor colour = ovx::chooseColor(this, QColor(m_currentColor), tr("Markerfarbe wählen"));
    // An invalid colour means that the choice was cancelled, and the present colour stays.
    if (!colour.isValid())
        return;
    m_currentColor = colour.name();
    updatePreview();
}

// Kind and colour are compared with the opening values separately: going from kind 1 to 3 and back
// to 1 writes no kind. Without a project only the settings are written.
void WOXStandardMarkerDialog::slotAccepted()
{
    QSettings settings;
    if (m_currentKind != m_storedKind) {
        settings.setValue(WoxKeys::StandardMarkerType, m_currentKind);
        if (m_project)
            m_project->records().setStandardMarkerType(m_currentKind);
    }
    if (m_currentColor != m_storedColor) {
        settings.setValue(WoxKeys::StandardMarkerColor, m_currentColor);
        if (m_project)
            m_project->records().setStandardMarkerColor(m_currentColor);
    }
}

// Finds the marker by its item type, which is what permits the static cast. The pointer is good
// only until the next updatePreview, which deletes the marker.
WOXMarkerItem *WOXStandardMarkerDialog::previewMarker() const
{
    for (QGraphicsItem *item : m_previewScene.items())
        if (item->type() == WOXMarkerItem::Type)
            return static_cast<WOXMarkerItem *>(item);
    return nullptr;
}

void WOXStandardMarkerDialog::updatePreview()
{
    m_previewScene.clear();
    WOXMarkerItem *marker = buildPreviewMarker(m_currentKind);
    marker->setScale(0.4);
    const double w = m_view->rect().width();
    const double h = m_view->rect().height();
    // The scene is kept 10 smaller than the view each way, so that it fits inside the frame
    // without scroll bars.
    m_previewScene.setSceneRect(0, 0, w - 10, h - 10);
    const QRectF b = marker->boundingRect();
    // The bounding rectangle is in unscaled item coordinates, so its offset and half its size are
    // multiplied by the 0.4 set above; the factors must change together. With a view width of 256,
    // b.x() of -20 and a width of 200, x is 128 + 8 - 40 = 96, and the marker spans 88 to 168
    // around the middle, 128.
    marker->setPos(w / 2 - b.x() * 0.4 - b.width() / 2 * 0.4, h / 2 - b.y() * 0.4 - b.height() / 2 * 0.4);
}

// The defect id -1 marks a marker that belongs to no defect. The scene owns the marker once it is
// added, so the caller must not delete it.
WOXMarkerItem *WOXStandardMarkerDialog::buildPreviewMarker(int kind)
{
    // The grey parts stand for the status colour of a defect.
    WOXMarkerItem *marker = WOXMarkerItem::buildNew(-1, kind, QColor(m_currentColor), Qt::gray, 2.5, 5);
    // The marker is only there to look at; it must not be selected or dragged out of the middle.
    marker->setFlag(QGraphicsItem::ItemIsSelectable, false);
    marker->setFlag(QGraphicsItem::ItemIsMovable, false);
    m_previewScene.addItem(marker);
    return marker;
}
