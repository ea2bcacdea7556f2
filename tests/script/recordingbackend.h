/*
 * Answers the layout engine's questions about sizes from constants and stores what it is told to
 * draw, so tests can compare exact rectangles and texts. A font has to be registered before
 * non-empty text in it can be measured or drawn, and the end of a print run forgets the fonts but
 * keeps the drawings. Positions and line thicknesses pass through the print manager's conversion
 * before they are stored. The adapter holds the recorder by value, so results can be read from it
 * after printing.
 */
#pragma once
// A drawing backend with fixed metrics for tests of the layout engine: every character is
// 100 units wide and every line 400 high (fonts must be registered), and every drawing is
// recorded with its rectangle in the base unit instead of painted.
#include "printbackend.h"
#include "printmanager.h"
#include "printoutput.h"
#include "printqtbackend.h"

#include <QImageReader>
#include <QRect>
#include <QSet>
#include <QVector>

// The kind decides which fields count: text holds the content of a Text, the path of an Image and
// nothing for a Line; colour stays empty for an Image; thickness is set for a Line and is
// otherwise 0.
struct RecordedDrawing {
    enum Kind { Text, Line, Image } kind;
    QRect rect;
    QString text;
    QString colour;
    int thickness = 0;
};

class RecordingBackend : public print::backend::BackendInterface
{
public:
    static constexpr int CharWidth = 100;
    static constexpr int LineHeight = 400;

    void begin(print::PrintManager *) override {}
    // The drawings stay for the test to read; those of a second run with the same backend are
    // added behind them.
    void end(print::PrintManager *) override { fonts.clear(); }
    bool beginPage(print::PrintManager *) override { return true; }
    bool endPage(print::PrintManager *) override { return true; }
    int unit(print::PrintManager *) override { return print::UNIT_HIMETRIC; }
    bool pageSize(print::PrintManager *, print::helper::Scale &width, print::helper::Scale &height) override
    {
        // A4 in hundredths of a millimetre: 210 mm by 297 mm. At 100 units a character, the full
        // width holds 210 characters.
        width = print::helper::Scale(print::UNIT_HIMETRIC, 21000);
        height = print::helper::Scale(print::UNIT_HIMETRIC, 29700);
        return true;
    }
    bool registerFont(print::PrintManager *, const print::helper::Font &font) override
    {
        // The name alone is kept, so size and style have no effect on the metrics.
        fonts.insert(font.name());
        return true;
    }
    bool fitText(print::PrintManager *manager, const QString &font, const QString &text,
                 const print::helper::Scale &width, unsigned int &count) override
    {
        // Comes before the font check, so empty text succeeds even in an unregistered font.
        if (text.isEmpty()) {
            count = 0;
            return true;
        }
        if (!fonts.contains(font))
            return false;
        // The width is converted first because the lambda measures in base units: 1000 units have
        // room for 10 characters.
        count = unsigned(print::helper::fitCount(text, manager->toBaseUnit(width.value, width.unit),
                                                 [](const QString &piece) { return piece.size() * CharWidth; }));
        return true;
    }
    bool textWidth(print::PrintManager *, const QString &font, const QString &text, print::helper::Scale &width) override
    {
        if (!fonts.contains(font))
            return false;
        width = print::helper::Scale(print::UNIT_HIMETRIC, text.size() * CharWidth);
        return true;
    }
    bool fontHeight(print::PrintManager *, const QString &font, print::helper::Scale &height) override
    {
        if (!fonts.contains(font))
            return false;
        height = print::helper::Scale(print::UNIT_HIMETRIC, LineHeight);
        return true;
    }
    bool drawText(print::PrintManager *manager, const print::output::fixed::FixedTextItem &item) override
    {
        // The item is const, so variables are replaced in a copy, and the record shows the text as
        // printed.
        QString text = item.content;
        if (item.useVars)
            manager->substituteVariables(text);
        // Tested after the substitution: text that becomes empty counts as drawn but leaves no
        // record.
        if (text.isEmpty())
            return true;
        if (!fonts.contains(item.font))
            return false;
        drawings.append({RecordedDrawing::Text, rectOf(manager, item.position), text, item.colour});
        return true;
    }
    bool imageSize(print::PrintManager *, const print::output::common::ImageItem &item, print::helper::Scale &width,
                   print::helper::Scale &height) override
    {
        // An unreadable file gives an invalid size, which is reported as failure.
        const QSize size = QImageReader(item.path).size();
        if (!size.isValid())
            return false;
        width = print::helper::Scale(print::UNIT_PIXEL, size.width());
        height = print::helper::Scale(print::UNIT_PIXEL, size.height());
        return true;
    }
    bool drawImage(print::PrintManager *manager, const print::output::fixed::FixedImageItem &item) override
    {
        const QSize size = QImageReader(item.path).size();
        if (!size.isValid())
            return false;
        // Takes the rectangle from the Qt backend's own calculation instead of the item's plain
        // position, so tests see the placement that backend computes.
        drawings.append({RecordedDrawing::Image, print::backend::PrintQTBackend::imageTarget(manager, item, size),
                         item.path, QString()});
        return true;
    }
    bool drawLine(print::PrintManager *manager, const print::output::fixed::FixedLineItem &item) override
    {
        RecordedDrawing line{RecordedDrawing::Line, rectOf(manager, item.position), QString(), item.colour};
        line.thickness = manager->toBaseUnit(item.thickness.value, item.thickness.unit);
        drawings.append(line);
        return true;
    }
    void reserved(print::PrintManager *) override {}

    // The corners (left, top) and (right, bottom) of a position in the base unit.
    static QRect rectOf(print::PrintManager *manager, print::helper::Position position)
    {
        // Converts in place, which is why the position is passed by value. A QRect built from two
        // corners includes both: left 0 and right 1000 give right() 1000 but width() 1001.
        manager->positionToBase(position);
        return QRect(QPoint(position.left, position.top), QPoint(position.right, position.bottom));
    }
    // Returns copies in the order of drawing.
    QVector<RecordedDrawing> ofKind(RecordedDrawing::Kind kind) const
    {
        QVector<RecordedDrawing> found;
        for (const RecordedDrawing &drawing : drawings)
            if (drawing.kind == kind)
                found.append(drawing);
        return found;
    }
    QStringList texts() const
    {
        QStringList found;
        for (const RecordedDrawing &drawing : ofKind(RecordedDrawing::Text))
            found << drawing.text;
        return found;
    }

    QSet<QString> fonts;
    QVector<RecordedDrawing> drawings;
};

class RecordingAdapter : public print::adapter::PrintAdapter
{
public:
    print::backend::BackendInterface *backend() override { return &recorder; }
    RecordingBackend recorder;
};
