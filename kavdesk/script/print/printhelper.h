#pragma once
// The small value types of the page layout engine: lengths and rectangles with their units,
// named colours and fonts, the bases of named and chained objects, and the line fitting that
// every drawing backend shares.
#include <QColor>
#include <QString>

#include <functional>

namespace print {

// Units of lengths; pixel and point both count 353 hundredths of a millimetre (scripts rely
// on that table as it is).
enum Unit {
    UNIT_PIXEL = 0,
    UNIT_POINT = 1,
    UNIT_CENTIMETRE = 2,
    UNIT_MILLIMETRE = 3,
    UNIT_LOMETRIC = 4,
    UNIT_HIMETRIC = 5,
    UNIT_PERCENT = 6,
    UNIT_UNDEFINED = 7
};
enum Align { ALIGN_LEFT = 0, ALIGN_CENTER = 1, ALIGN_RIGHT = 2 };
enum VAlign { VALIGN_TOP = 0, VALIGN_MIDDLE = 1, VALIGN_BOTTOM = 2 };
enum Fitting { FITTING_AUTO = 0, FITTING_MANUAL = 1 };
// A layout item's place across its area; scripts give the numbers, unknown ones leave the box unplaced.
enum Placement : int { POSITION_LEFT = 0, POSITION_CENTER = 1, POSITION_RIGHT = 2 };

namespace elements {

// Base of every object the manager keeps by name.
class IndexElement
{
public:
    explicit IndexElement(const QString &name = QString())
        : m_name(name)
    {
    }
    virtual ~IndexElement() = default;
    QString name() const { return m_name; }

private:
    QString m_name;
};

// Base of every object that names its successor in a chain (empty: none).
class LinkElement
{
public:
    explicit LinkElement(const QString &next = QString())
        : m_next(next)
    {
    }
    QString next() const { return m_next; }

private:
    QString m_next;
};

} // namespace elements

namespace helper {

// Hundredths of a millimetre per unit; 0 for the units without a factor.
int unitFactor(int unit);

// One length.
struct Scale {
    int unit = UNIT_UNDEFINED;
    int value = 0;
    Scale() = default;
    Scale(int unit_, int value_)
        : unit(unit_)
        , value(value_)
    {
    }
    // A percentage of the reference, any other unit the value itself.
    int compute(int reference) const;
};

// A rectangle by two corners in one unit; y grows downwards.
struct Position {
    int unit = UNIT_UNDEFINED;
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;
    Position() = default;
    Position(int unit_, int left_, int top_, int right_, int bottom_)
        : unit(unit_)
        , left(left_)
        , bottom(bottom_)
        , right(right_)
        , top(top_)
    {
    }
    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

class Color : public elements::IndexElement
{
public:
    Color(const QString &name, const QColor &colour)
        : IndexElement(name)
        , m_colour(colour)
    {
    }
    QColor colour() const { return m_colour; }

private:
    QColor m_colour;
};

class Font : public elements::IndexElement
{
public:
    Font(const QString &name, const QString &family, const Scale &size, bool bold, bool italic)
        : IndexElement(name)
        , m_family(family)
        , m_size(size)
        , m_bold(bold)
        , m_italic(italic)
    {
    }
    QString family() const { return m_family; }
    Scale size() const { return m_size; }
    bool bold() const { return m_bold; }
    bool italic() const { return m_italic; }

private:
    QString m_family = QStringLiteral("Arial");
    Scale m_size{UNIT_POINT, 10};
    bool m_bold = false;
    bool m_italic = false;
};

// How many characters of text go on one line of the width, given the width of a piece of
// text: the text up to and including its first line feed, cut at its last space until it fits
// (at a single word, character by character), never less than one character, and the spaces
// after it. The longest fitting piece is searched among the cuts (widths grow with the
// length), so a long paragraph costs a few measurements of one line's length per line. A guess
// of the count (such as the previous line's) only lets the search start near it: the count is
// the same with any guess, found with fewer measurements when the guess is close.
int fitCount(const QString &text, int width, const std::function<int(const QString &)> &widthOf, int guess = 0);

} // namespace helper
} // namespace print
