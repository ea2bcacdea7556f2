// The editor's form: the view, the narrow tool dock, the OK and cancel buttons, the ten
// palettes of arrows and symbols, the line-width menu and the check of the symbol fonts.
#include "kavimageeditorwidget.h"

#include "windowport.h"
#include "kavimageeditoricons.h"
#include "kavimageeditorgraphicsview.h"
#include "kavimageeditorport.h"
#include "kavimageeditorshapes.h"
#include "ovxfonts.h"

#include <QDockWidget>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const QString ResourcePrefix = QStringLiteral(":/KAVMainWindow/Resources/");

// A button face drawn with a character of a Windows font family.
struct Face {
    // Names the Windows family in which the code is defined. faceFont and faceText both look it
    // up, so font and character have to come from the same Face.
    const char *family;
    int points;
    bool bold;
    // 0 stands for no character, and setUpPalettes then writes "..." on the button.
    uint code;
};

QFont faceFont(const Face &face)
{
    QFont font(ovx::installedFontFamily(QString::fromLatin1(face.family)));
    // A fixed point size, unlike glyphFont: a button face doesn't grow with the picture.
    font.setPointSize(face.points);
    font.setBold(face.bold);
    return font;
}

QString faceText(const Face &face)
{
    return ovx::symbolText(QString::fromLatin1(face.family), face.code);
}

// One palette: its buttons' tool codes with an icon (name, pixel size) or a character face.
struct PaletteSpec {
    // Entry i of this list belongs to entry i of icons or faces. setUpPalettes reads them with one
    // index, so the lists must be equally long and in the same order.
    QList<int> codes;
    // When this is empty, the buttons take their look from faces and iconSize goes unused.
    QStringList icons;
    int iconSize;
    QList<Face> faces;
    int rows;
    // Travels to placePalette as a dynamic property of the palette widget.
    QSize minimumSize;
};

// The order left, right, up, down is that of the tool codes within each group of four, such as 1
// to 4 or 27 to 30. Changing it would put icons on buttons that draw another direction.
QStringList directionIcons(const QString &stem)
{
    QStringList icons;
    for (const char *direction : {"left", "right", "up", "down"})
        icons << QStringLiteral("icon-fotoeditor-%1-%2.png").arg(stem, QLatin1String(direction));
    return icons;
}

QList<PaletteSpec> paletteSpecs()
{
    // Four buttons of 30 pixels in one row.
    const QSize row4(120, 30);
    QList<PaletteSpec> specs;
    const int arrowIconSizes[] = {24, 24, 20, 18, 18};
    for (int n = 1; n <= 5; ++n) {
        // Each arrow style owns four consecutive codes: n = 3 gives 9 to 12, with the icons of
        // arrow-3 and a size of 20 pixels. The order in which specs are appended fixes the palette
        // index that togglePalette gets.
        const int first = (n - 1) * 4 + 1;
        specs.append({{first, first + 1, first + 2, first + 3},
                      directionIcons(QStringLiteral("arrow-%1").arg(n)),
                      arrowIconSizes[n - 1],
                      {},
                      1,
                      row4});
    }
    // 22 comes before 21 on purpose: outline 22 is the vertical double arrow and 21 the horizontal
    // one, matching the icon order up, left.
    specs.append({{22, 21},
                  {QStringLiteral("icon-fotoeditor-arrow-6-up.png"), QStringLiteral("icon-fotoeditor-arrow-6-left.png")},
                  20,
                  {},
                  1,
                  QSize(60, 30)});
    // The same characters as in glyph() for 23 to 26. The button faces are not bold, while the
    // placed symbols are.
    specs.append({{23, 24, 25, 26},
                  {},
                  0,
                  {{"Wingdings", 22, false, 0x45}, {"Wingdings", 22, false, 0x46}, {"Wingdings", 22, false, 0x47},
                   {"Wingdings", 22, false, 0x48}},
                  1,
                  row4});
    specs.append({{27, 28, 29, 30}, directionIcons(QStringLiteral("triangle")), 18, {}, 1, row4});
    PaletteSpec numbers{{}, {}, 0, {}, 2, QSize(180, 60)};
    // Runs in step with glyph(): i = 9 gives code 48 and character 0x8A. Ten buttons in two rows
    // make five per row.
    for (int i = 0; i < 10; ++i) {
        numbers.codes << 39 + i;
        numbers.faces << Face{"Wingdings", 22, false, uint(0x81 + i)};
    }
    specs.append(numbers);
    // The faces repeat the families and characters that glyph() holds for 49 to 63, so a change
    // there has to be made here too. The last code, 64, is the user's own symbol, for which
    // glyph() returns false. Its character 0 leads to the "..." label.
    specs.append({{49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64},
                  {},
                  0,
                  {{"Arial", 22, false, 0xB1},
                   {"Lucida Sans Unicode", 22, false, 0x2299},
                   {"Lucida Sans Unicode", 22, false, 0x22A1},
                   {"Lucida Sans Unicode", 20, false, 0x2205},
                   {"Lucida Sans Unicode", 22, false, 0x22BE},
                   {"Lucida Sans Unicode", 22, false, 0x2222},
                   {"Lucida Sans Unicode", 22, false, 0x2298},
                   {"Lucida Sans Unicode", 22, false, 0x25CC},
                   {"Lucida Sans Unicode", 22, false, 0x25EC},
                   {"Lucida Sans Unicode", 22, false, 0x22BC},
                   {"Wingdings", 22, false, 0xB1},
                   {"Wingdings", 22, false, 0x7A},
                   {"Wingdings", 20, true, 0x50},
                   {"Wingdings", 22, true, 0x4A},
                   {"Wingdings", 22, true, 0x4C},
                   {"Arial", 22, true, 0}},
                  2,
                  QSize(240, 60)});
    return specs;
}

QFrame *separator(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QLabel *groupLabel(const QString &text, const char *name, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    // The dock is narrow: the group names take a smaller font.
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    label->setFont(font);
    return label;
}
} // namespace

// Creates one button of the dock. The caller may leave two things open: an empty icon name means
// that it sets font and text itself, and a null slot means that it connects the click, or attaches
// a menu, later.
QToolButton *KAVImageEditorWidget::addToolButton(QWidget *parent, const char *name, const QString &icon,
                                                 const QString &tip, int helpIndex,
                                                 void (KAVImageEditorWidget::*slot)())
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    if (!icon.isEmpty()) {
        button->setIcon(KAVImageEditorIcons::icon(icon));
        button->setIconSize(QSize(22, 22));
    }
    button->setAutoRaise(true);
    button->setFixedSize(28, 28);
    // The port may swap the text for its own by help index. The base class returns tip unchanged.
    button->setToolTip(m_port->toolTip(helpIndex, tip));
    if (slot)
        connect(button, &QToolButton::clicked, this, slot);
    return button;
}

// Creates the widgets that the rest of the class relies on, among them m_view and
// m_lineWidthButton. It leaves the scene and the width menu to the constructor and reads the port
// for tool tips while building.
void KAVImageEditorWidget::setUpForm()
{
    // Image id -1 marks a new sketch. It decides the title, window icon, backdrop and the label at
    // the foot of the dock.
    const bool sketch = m_imageId == -1;
    setObjectName(QStringLiteral("KAVImageEditorWidgetClass"));
    setWindowTitle(sketch ? tr("Skizze erstellen") : tr("Foto bearbeiten"));
    setWindowIcon(QIcon(ResourcePrefix
                        + (sketch ? QStringLiteral("6 Einstellungen/03-einstellungen-zeichnungen.ico")
                                  : QStringLiteral("icon-fotos.ico"))));
    resize(820, 710);
    setMinimumSize(600, 710);
    setSizeGripEnabled(true);

    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    m_view = new KAVImageEditorGraphicsView(this);
    m_view->setObjectName(QStringLiteral("graphicsViewImageEditor"));
    m_view->setToolTip(m_port->toolTip(94, QString()));
    // Lets the edge of the white sketch stand out from the area around it.
    if (sketch)
        m_view->setBackgroundBrush(QBrush(Qt::gray, Qt::SolidPattern));

    m_dock = new QDockWidget(this);
    m_dock->setObjectName(QStringLiteral("dockWidget"));
    // The dock sits in the dialog's grid, not in a QMainWindow, and serves as a fixed container:
    // without features it can't be closed, moved or floated.
    m_dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    m_dock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    // An empty widget replaces the standard title bar.
    m_dock->setTitleBarWidget(new QWidget(m_dock));
    m_dock->setMinimumSize(60, 450);
    auto *contents = new QWidget(m_dock);
    contents->setObjectName(QStringLiteral("dockWidgetContents"));
    contents->setMaximumWidth(80);
    auto *tools = new QGridLayout(contents);
    tools->setContentsMargins(0, 0, 0, 0);
    tools->setSpacing(1);
    int row = 0;
    // Adds a heading, the buttons in two columns and a separator, and moves the shared row counter
    // on. Starting at row 0, eight buttons fill rows 1 to 4, the separator takes row 5 and the
    // next group begins at row 6.
    auto addGroup = [&](QLabel *label, const QList<QToolButton *> &buttons) {
        tools->addWidget(label, row++, 0, 1, 2);
        for (int i = 0; i < buttons.size(); ++i)
            tools->addWidget(buttons.at(i), row + i / 2, i % 2, Qt::AlignCenter);
        // Rounds up, so an odd last button still gets a row to itself.
        row += (buttons.size() + 1) / 2;
        tools->addWidget(separator(contents), row++, 0, 1, 2);
    };
    using W = KAVImageEditorWidget;
    addGroup(groupLabel(tr("Zeichnen"), "labelDraw", contents),
             {addToolButton(contents, "toolButtonLine", QStringLiteral("icon-fotoeditor-line.png"), tr("Linie einfügen"),
                            98, &W::armLine),
              addToolButton(contents, "toolButtonSquare", QStringLiteral("icon-fotoeditor-square.png"),
                            tr("Quadrat  einfügen"), 103, &W::armSquare),
              addToolButton(contents, "toolButtonRect", QStringLiteral("icon-fotoeditor-rectangle.png"),
                            tr("Rechteck einfügen"), 104, &W::armRectangle),
              addToolButton(contents, "toolButtonCircle", QStringLiteral("icon-fotoeditor-circle.png"),
                            tr("Kreis einfügen"), 101, &W::armCircle),
              addToolButton(contents, "toolButtonEllipse", QStringLiteral("icon-fotoeditor-ellipse.png"),
                            tr("Ellipse einfügen"), 102, &W::armEllipse),
              addToolButton(contents, "toolButtonPolygon", QStringLiteral("icon-fotoeditor-polygon.png"),
                            tr("Linienzug einfügen"), 99, &W::armPolygon),
              addToolButton(contents, "toolButtonFreehand", QStringLiteral("icon-fotoeditor-pencil.png"),
                            tr("Freihand zeichnen"), 97, &W::armFreehand),
              addToolButton(contents, "toolButtonText", QStringLiteral("icon-fotoeditor-text.png"),
                            tr("Text  einfügen"), 100, &W::writeText)});

    // These buttons get no slot in addToolButton. They are connected in the loop below, once the
    // position of each in the list, and with it the palette index, is known.
    QList<QToolButton *> arrows;
    const char *arrowNames[] = {"toolButtonArrow1", "toolButtonArrow2", "toolButtonArrow3", "toolButtonArrow4",
                                "toolButtonArrow5", "toolButtonArrow6"};
    for (int n = 0; n < 6; ++n) {
        const QString icon = n < 5 ? QStringLiteral("icon-fotoeditor-arrow-%1-left.png").arg(n + 1)
                                   : QStringLiteral("icon-fotoeditor-arrow-6-up.png");
        const QString tip = n < 5 ? tr("Pfeil einfügen") : tr("Doppelpfeil einfügen");
        // Help indexes 105 to 110 follow the arrow number. The two buttons after them break the
        // sequence: arrow 7 has 112 and the triangle 111.
        arrows << addToolButton(contents, arrowNames[n], icon, tip, 105 + n, nullptr);
    }
    QToolButton *arrow7 = addToolButton(contents, "toolButtonArrow7", QString(), tr("Pfeil einfügen"), 112, nullptr);
    // The first character of the palette with codes 23 to 26, which this button opens.
    const Face arrow7Face{"Wingdings", 22, true, 0x45};
    arrow7->setFont(faceFont(arrow7Face));
    arrow7->setText(faceText(arrow7Face));
    arrows << arrow7;
    QToolButton *triangle = addToolButton(contents, "toolButtonTriangle",
                                          QStringLiteral("icon-fotoeditor-triangle-left.png"), tr("Dreieck einfügen"),
                                          111, nullptr);
    // Has to stay behind arrow 7: list position 7 selects the triangle palette, position 6 the one
    // with the Wingdings arrows.
    arrows << triangle;
    addGroup(groupLabel(tr("Pfeile"), "labelArrows", contents), arrows);
    // Palettes 0 to 7 belong to these eight buttons, in this order.
    for (int i = 0; i < arrows.size(); ++i) {
        QToolButton *button = arrows.at(i);
        // i and button are captured by value. A reference would be dangling by the time of the
        // click.
        connect(button, &QToolButton::clicked, this, [this, i, button] { togglePalette(i, button); });
    }

    QToolButton *textSymbol1 =
        addToolButton(contents, "toolButtonTextSymbol1", QString(), tr("Symbol einfügen"), 117,
                      &W::armTextSymbol1);
    // The character that glyph() gives for code 35. The third symbol below shows that of code 37
    // in the same way.
    const Face symbol1Face{"Wingdings", 20, true, 0xB4};
    textSymbol1->setFont(faceFont(symbol1Face));
    textSymbol1->setText(faceText(symbol1Face));
    QToolButton *textSymbol2 = addToolButton(contents, "toolButtonTextSymbol2", QString(), tr("Symbol einfügen"), 118,
                                             &W::armTextSymbol2);
    textSymbol2->setFont(faceFont({"Arial", 14, true, 0x21}));
    // 0x21 is the plain exclamation mark in Arial, so the text needs no conversion through
    // faceText.
    textSymbol2->setText(QStringLiteral("!"));
    QToolButton *textSymbol3 = addToolButton(contents, "toolButtonTextSymbol3", QString(), tr("Symbol einfügen"), 119,
                                             &W::armTextSymbol3);
    const Face symbol3Face{"Wingdings", 24, false, 0xFB};
    textSymbol3->setFont(faceFont(symbol3Face));
    textSymbol3->setText(faceText(symbol3Face));
    QToolButton *numbers = addToolButton(contents, "toolButtonNumberSymbols", QString(), tr("Zahlensymbol einfügen"),
                                         121, nullptr);
    // 0x81 is the first entry of the number palette.
    const Face numbersFace{"Wingdings", 18, true, 0x81};
    numbers->setFont(faceFont(numbersFace));
    numbers->setText(faceText(numbersFace));
    QToolButton *others = addToolButton(contents, "toolButtonOtherTextSymbols", QString(),
                                        tr("weiteres Symbol einfügen"), 122, nullptr);
    // Starts from the button's own font, since three dots need no symbol family.
    QFont othersFont = others->font();
    othersFont.setPointSize(12);
    othersFont.setBold(true);
    others->setFont(othersFont);
    others->setText(QStringLiteral("..."));
    // Palettes 8 and 9 follow the eight of the arrow group in paletteSpecs. A palette inserted
    // before them there would shift both numbers.
    connect(numbers, &QToolButton::clicked, this, [this, numbers] { togglePalette(8, numbers); });
    connect(others, &QToolButton::clicked, this, [this, others] { togglePalette(9, others); });
    addGroup(groupLabel(tr("Symbole"), "labelSymbols", contents),
             {addToolButton(contents, "toolButtonSymbolX", QStringLiteral("icon-fotoeditor-symbol-x.png"),
                            tr("Symbol einfügen"), 113, &W::armSymbolX),
              addToolButton(contents, "toolButtonSymbolFilledCircle", QStringLiteral("icon-fotoeditor-symbol-kreis.png"),
                            tr("Symbol einfügen"), 115, &W::armFilledCircle),
              addToolButton(contents, "toolButtonSymbolAsterisk",
                            QStringLiteral("icon-fotoeditor-symbol-asterisk.png"), tr("Symbol einfügen"), 114,
                            &W::armAsterisk),
              addToolButton(contents, "toolButtonSymbolDiamond", QStringLiteral("icon-fotoeditor-symbol-raute.png"),
                            tr("Symbol einfügen"), 116, &W::armDiamond),
              textSymbol1, textSymbol2, textSymbol3,
              addToolButton(contents, "toolButtonTextSymbol4", QStringLiteral("icon-fotoeditor-checkmark.png"),
                            tr("Symbol einfügen"), 120, &W::armTextSymbol4),
              numbers, others});

    // No slot here, because setUpLineWidthMenu attaches a menu that opens on the press.
    m_lineWidthButton = addToolButton(contents, "toolButtonLineWidth", QStringLiteral("icon-fotoeditor-linewidth.png"),
                                      tr("Linienstärke ändern"), 124, nullptr);
    addGroup(groupLabel(tr("Bearbeiten"), "labelEdit", contents),
             {m_lineWidthButton,
              addToolButton(contents, "toolButtonColor", QStringLiteral("icon-fotoeditor-color.png"), tr("Farbe ändern"),
                            123, &W::changeColour),
              addToolButton(contents, "toolButtonRotateLeft", QStringLiteral("icon-fotoeditor-rotate-left.png"),
                            tr("Selektierte Objekte nach links drehen"), 126, &W::rotateSelectionLeft),
              addToolButton(contents, "toolButtonRotateRight", QStringLiteral("icon-fotoeditor-rotate-right.png"),
                            tr("Selektierte Objekte nach rechts drehen"), 125, &W::rotateSelectionRight),
              addToolButton(contents, "toolButtonUpscale", QStringLiteral("icon-fotoeditor-upscale.png"),
                            tr("Selektierte Objekte vergrößern"), 127, &W::enlargeSelection),
              addToolButton(contents, "toolButtonDownscale", QStringLiteral("icon-fotoeditor-downscale.png"),
                            tr("Selektierte Objekte verkleinern"), 128, &W::shrinkSelection),
              addToolButton(contents, "toolButtonImageRotateLeft",
                            QStringLiteral("icon-fotoeditor-rotate-image-leftt.png"), tr("Hintergrund nach links drehen"),
                            95, &W::rotatePictureLeft),
              addToolButton(contents, "toolButtonImageRotateRight",
                            QStringLiteral("icon-fotoeditor-rotate-image-right.png"),
                            tr("Hintergrund nach rechts drehen"), 96, &W::rotatePictureRight)});
    m_fotoLabel = new QLabel(sketch ? tr("Skizze") : tr("Foto"), contents);
    m_fotoLabel->setObjectName(QStringLiteral("lbl_Foto"));
    m_fotoLabel->setAlignment(Qt::AlignCenter);
    tools->addWidget(m_fotoLabel, row++, 0, 1, 2);
    // The empty row after the last label takes up all spare height, which keeps the buttons packed
    // together at the top.
    tools->setRowStretch(row, 1);
    m_dock->setWidget(contents);

    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout_2"));
    auto *ok = new QPushButton(QIcon(ResourcePrefix + QStringLiteral("icon-allgemein-ok.png")), tr("OK"), this);
    ok->setObjectName(QStringLiteral("pushButtonOk"));
    ok->setToolTip(m_port->toolTip(129, QString()));
    // In a QDialog push buttons are auto-default, so Enter could press this one and store the
    // edits unasked. The cancel button and the palette buttons switch it off too.
    ok->setAutoDefault(false);
    auto *cancel =
        new QPushButton(QIcon(ResourcePrefix + QStringLiteral("icon-allgemein-cancel.png")), tr("Abbrechen"), this);
    cancel->setObjectName(QStringLiteral("pushButtonCancel"));
    cancel->setToolTip(m_port->toolTip(130, QString()));
    cancel->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &W::storeEdits);
    // Leads to the overridden reject(), which asks before changes are thrown away.
    connect(cancel, &QPushButton::clicked, this, &W::reject);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    grid->addWidget(m_dock, 0, 0);
    grid->addWidget(m_view, 0, 1);
    grid->addLayout(buttons, 1, 0, 1, 2);
    // Only the view's column stretches, so a wider window benefits the picture and not the dock.
    grid->setColumnStretch(1, 1);
}

// Builds every palette once, hidden, and keeps it for the life of the dialog, which owns it as
// parent. Opening one later just means placing and showing it.
void KAVImageEditorWidget::setUpPalettes()
{
    const QList<PaletteSpec> specs = paletteSpecs();
    for (int p = 0; p < specs.size(); ++p) {
        const PaletteSpec &spec = specs.at(p);
        // As a tool window the palette floats above the dialog and may reach beyond its edge. It
        // is a top-level window, so placePalette has to work in global coordinates.
        auto *palette = new QWidget(this, Qt::Tool | Qt::FramelessWindowHint | Qt::BypassGraphicsProxyWidget);
        palette->setObjectName(QStringLiteral("palette%1").arg(p + 1));
        palette->setProperty("minimumPaletteSize", spec.minimumSize);
        auto *outer = new QGridLayout(palette);
        outer->setSpacing(0);
        outer->setContentsMargins(1, 1, 1, 1);
        auto *frame = new QFrame(palette);
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setFrameShadow(QFrame::Plain);
        outer->addWidget(frame);
        auto *layout = new QGridLayout(frame);
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
        // Rounds up to buttons per row: 16 codes in 2 rows give (16 + 1) / 2 = 8, ten codes give
        // 5.
        const int perRow = (spec.codes.size() + spec.rows - 1) / spec.rows;
        for (int i = 0; i < spec.codes.size(); ++i) {
            const int code = spec.codes.at(i);
            auto *button = new QPushButton(frame);
            button->setObjectName(QStringLiteral("paletteTool%1").arg(code));
            button->setFlat(true);
            button->setAutoDefault(false);
            if (!spec.icons.isEmpty()) {
                button->setIcon(KAVImageEditorIcons::icon(spec.icons.at(i)));
                button->setIconSize(QSize(spec.iconSize, spec.iconSize));
                button->setMinimumSize(28, 28);
            } else {
                const Face &face = spec.faces.at(i);
                button->setFont(faceFont(face));
                // Character 0 is tested before faceText, so the conversion never sees it.
                button->setText(face.code ? faceText(face) : QStringLiteral("..."));
                button->setFixedSize(30, 30);
            }
            // The own symbol has to be created by the user first, so it goes to a slot of its own
            // instead of being armed by code.
            if (code == KAVImageEditorShapes::OwnSymbol) {
                button->setToolTip(tr("Eigenes Symbol erstellen"));
                connect(button, &QPushButton::clicked, this, &KAVImageEditorWidget::slotTextSymbol16Clicked);
            } else {
                connect(button, &QPushButton::clicked, this, [this, code] { armPaletteTool(code); });
            }
            // With 8 per row, i = 9 lands in row 1, column 1.
            layout->addWidget(button, i / perRow, i % perRow);
        }
        palette->hide();
        // The position in this list is the index that togglePalette expects.
        m_palettes.append(palette);
    }
}

void KAVImageEditorWidget::setUpLineWidthMenu()
{
    m_lineWidthMenu = new QMenu(this);
    m_lineWidthMenu->setObjectName(QStringLiteral("lineWidthMenu"));
    for (int n = 1; n <= 16; ++n) {
        // Two leading spaces take the place of the missing digit, so the entries line up roughly.
        const QString text = n < 10 ? QStringLiteral("  %1pt").arg(n) : QStringLiteral("%1pt").arg(n);
        QAction *action = m_lineWidthMenu->addAction(
            KAVImageEditorIcons::icon(QStringLiteral("icon-fotoeditor-linewidth%1.png").arg(n)), text);
        action->setObjectName(QStringLiteral("actionLineWidth%1").arg(n));
        // The symbol scale is read at the time of the click, not while the menu is built. At scale
        // 2, entry 3 sets a width of 6, so the "pt" in the menu is a step relative to the picture
        // size.
        connect(action, &QAction::triggered, this, [this, n] {
            cancelTool();
            setLineWidth(KAVImageEditorShapes::menuLineWidth(m_scene.symbolScale(), n));
        });
    }
    m_lineWidthMenu->adjustSize();
    m_lineWidthButton->setMenu(m_lineWidthMenu);
    // Opens the menu on the press, without the delay or separate arrow of the other popup modes.
    m_lineWidthButton->setPopupMode(QToolButton::InstantPopup);
    // Hides the small menu arrow, which would otherwise be drawn over the icon of this 28-pixel
    // button.
    m_lineWidthButton->setStyleSheet(QStringLiteral("QToolButton::menu-indicator{ image: none; }"));
}

// Lists the families that the symbols are defined in and that are not installed. It is just a
// notice: the constructor carries on afterwards and the editor opens anyway.
void KAVImageEditorWidget::warnAboutMissingFonts()
{
    const QStringList missing = ovx::missingFontFamilies(
        {QStringLiteral("Arial"), QStringLiteral("Wingdings"), QStringLiteral("Lucida Sans Unicode")});
    if (missing.isEmpty())
        return;
    const bool sketch = m_imageId == -1;
    QString text = tr("Folgende Schriften sind auf Ihrem System nicht installiert:");
    for (const QString &family : missing)
        text += QLatin1Char('\n') + family;
    text += sketch ? tr("\nSie müssen diese Schriften installieren, um den vollen Funktionsumfang des "
                        "Skizzeneditors nutzen zu können.")
                   : tr("\nSie müssen diese Schriften installieren, um den vollen Funktionsumfang des "
                        "Fotoeditors nutzen zu können.");
    // The message belongs to the parent window because this dialog is still under construction and
    // not on screen.
    ovx::warning(parentWidget(), sketch ? tr("Fehlende Schriften im Skizzeneditor") : tr("Fehlende Schriften im Fotoeditor"),
                 text);
}

void KAVImageEditorWidget::togglePalette(int index, QToolButton *button)
{
    // value() gives a null pointer for an index outside the list, and the click then has no
    // effect.
    QWidget *palette = m_palettes.value(index);
    if (!palette)
        return;
    // A click on the button of a palette that is already open ends here, without placing it again.
    if (palette->isVisible()) {
        cancelTool();
        return;
    }
    cancelTool();
    // Comes after cancelTool, so whatever was armed before is dropped by the time the new palette
    // appears.
    placePalette(palette, button, palette->property("minimumPaletteSize").toSize());
}

void KAVImageEditorWidget::placePalette(QWidget *palette, QToolButton *button, const QSize &minimumSize)
{
    // The cast is unchecked and relies on setUpForm having given the dialog a QGridLayout. Another
    // layout type would need a change here.
    auto *grid = static_cast<QGridLayout *>(layout());
    const QPoint p = button->pos();
    // Just right of the button and slightly below its top edge. A button 28 wide at (0, 30) with
    // grid spacings of 6 gives (36, 37).
    const QPoint local(p.x() + button->width() + grid->horizontalSpacing() + 2, p.y() + grid->verticalSpacing() + 1);
    palette->setMinimumSize(minimumSize);
    palette->show();
    palette->setEnabled(true);
    // The position is relative to the button's parent, so that widget has to do the mapping to the
    // screen.
    palette->move(button->parentWidget()->mapToGlobal(local));
}
