/*
 * Lets the user set the width and height in pixels for new sketches and keeps them in the
 * application settings. The constructor builds the fields and buttons, each show fills the fields
 * from the settings, and only OK writes them back. The default button changes nothing but the
 * fields, so Cancel still leaves the stored size as it was.
 */
#include "kavsketchsizedialog.h"

#include "windowport.h"
#include "kavconstants.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
const QString IconPrefix = QStringLiteral(":/KAVMainWindow/Resources/");

QSpinBox *sizeField(QWidget *parent, const char *name)
{
    auto *field = new QSpinBox(parent);
    field->setObjectName(QLatin1String(name));
    // The spin box holds its value within these limits, so what OK stores lies in the same range
    // for width and height.
    field->setRange(KavConst::MinSketchEdge, KavConst::MaxSketchEdge);
    field->setSingleStep(10);
    // Ten times the width of an X in the parent's font, so the field grows with the font.
    field->setFixedWidth(10 * parent->fontMetrics().horizontalAdvance(QLatin1Char('X')));
    return field;
}
} // namespace

// Naming the title bar hints replaces the default set, which leaves a title and a close button.
KAVSketchSizeDialog::KAVSketchSizeDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr("Bildgröße Skizzen"));
    setWindowIcon(QIcon(IconPrefix + QStringLiteral("6 Einstellungen/03-einstellungen-zeichnungen.ico")));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Hier stellen Sie die Skizzengröße ein, mit der neue Skizzen angelegt werden.\n"
                                    "Mit höheren Werten steigt sowohl die Bildqualität als auch die Dateigröße.\n"),
                                 this));
    auto *grid = new QGridLayout;
    grid->setContentsMargins(4, 20, 4, 10);
    m_width = sizeField(this, "spinBoxWidth");
    m_height = sizeField(this, "spinBoxHeight");
    grid->addWidget(new QLabel(tr("Skizzenbreite (in Pixel):"), this), 0, 0, Qt::AlignRight);
    grid->addWidget(m_width, 0, 1, Qt::AlignLeft);
    grid->addWidget(new QLabel(tr("Skizzenhöhe (in Pixel):"), this), 1, 0, Qt::AlignRight);
    grid->addWidget(m_height, 1, 1, Qt::AlignLeft);
    layout->addLayout(grid);

    auto *buttons = new QHBoxLayout;
    auto *defaults = new QPushButton(QIcon(IconPrefix + QStringLiteral("icon-allgemein-standardeinstellungen.png")),
                                     tr("Standardeinstellung"), this);
    defaults->setObjectName(QStringLiteral("pushButtonDefault"));
    auto *ok = new QPushButton(QIcon(IconPrefix + QStringLiteral("icon-allgemein-ok.png")), tr("OK"), this);
    ok->setObjectName(QStringLiteral("pushButtonOk"));
    auto *cancel = new QPushButton(QIcon(IconPrefix + QStringLiteral("icon-allgemein-cancel.png")), tr("Abbrechen"), this);
    cancel->setObjectName(QStringLiteral("pushButtonCancel"));
    buttons->addWidget(defaults);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    // Start values until the dialog is shown; showEvent then puts the stored size in their place.
    m_width->setValue(KavConst::DefaultSketchWidth);
    m_height->setValue(KavConst::DefaultSketchHeight);
    connect(defaults, &QPushButton::clicked, this, &KAVSketchSizeDialog::slotDefaultClicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // OK leads to the save slot and not straight to accept, so that a failed save can keep the
    // dialog open.
    connect(ok, &QPushButton::clicked, this, &KAVSketchSizeDialog::slotSaveClicked);
}

void KAVSketchSizeDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Read at showing time and not in the constructor, so a dialog that is shown again starts from
    // the stored size and not from entries that were cancelled. The default is passed along for
    // each edge.
    m_width->setValue(ovx::storedNumber(KavKeys::SketchWidth, KavConst::SketchEdgeRange, KavConst::DefaultSketchWidth));
    m_height->setValue(ovx::storedNumber(KavKeys::SketchHeight, KavConst::SketchEdgeRange, KavConst::DefaultSketchHeight));
}

// Nothing is stored here; the defaults take effect only when OK is pressed afterwards.
void KAVSketchSizeDialog::slotDefaultClicked()
{
    m_width->setValue(KavConst::DefaultSketchWidth);
    m_height->setValue(KavConst::DefaultSketchHeight);
}

void KAVSketchSizeDialog::slotSaveClicked()
{
    QSettings settings;
    settings.setValue(KavKeys::SketchWidth, m_width->value());
    settings.setValue(KavKeys::SketchHeight, m_height->value());
    // setValue may only note the change in memory. sync writes it out now, so that the status
    // checked next covers the writing as well.
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        ovx::critical(this, windowTitle(), tr("Die Skizzengröße konnte nicht gespeichert werden."));
        // The dialog stays open with the entered values, and the user can try again or cancel.
        return;
    }
    accept();
}
