#pragma once
// What is drawn and how pages come about: fixed items (texts, lines, images at absolute
// rectangles), reference pages and layouts with their chained areas, and the two kinds of
// output item: an output page, and a layout output whose flowing content the pagination pours
// into the areas of its layouts.
#include "printhelper.h"
#include "printmanager.h"

#include <QList>
#include <QMap>
#include <QVector>

namespace print {
namespace output {
namespace flow {
class FlowItemBase;
}

namespace common {

// The text part shared by fixed and flowing texts.
class TextItem
{
public:
    TextItem(const QString &font, const QString &colour, const QString &content, int align)
        : font(font)
        , colour(colour)
        , content(content)
        , align(align)
    {
    }
    QString font;
    QString colour;
    QString content;
    int align;
};

class ImageItem
{
public:
    explicit ImageItem(const QString &path)
        : path(path)
    {
    }
    QString path;
};

class LineItem
{
public:
    LineItem(const QString &colour, const helper::Scale &thickness)
        : colour(colour)
        , thickness(thickness)
    {
    }
    QString colour;
    helper::Scale thickness;
};

} // namespace common

namespace fixed {

class FixedItemBase
{
public:
    explicit FixedItemBase(const helper::Position &position)
        : position(position)
    {
    }
    virtual ~FixedItemBase() = default;
    virtual void release() { delete this; }
    // True when something was drawn.
    virtual bool draw(PrintManager *manager) = 0;
    helper::Position position;
};

class FixedTextItem : public common::TextItem, public FixedItemBase
{
public:
    FixedTextItem(const helper::Position &position, const QString &font, const QString &colour, int align, int valign,
                  const QString &content, bool useVars, bool singleLine)
        : TextItem(font, colour, content, align)
        , FixedItemBase(position)
        , valign(valign)
        , useVars(useVars)
        , singleLine(singleLine)
    {
    }
    bool draw(PrintManager *manager) override;
    int valign;
    bool useVars;
    bool singleLine;
};

class FixedLineItem : public common::LineItem, public FixedItemBase
{
public:
    FixedLineItem(const helper::Position &position, const QString &colour, const helper::Scale &thickness)
        : LineItem(colour, thickness)
        , FixedItemBase(position)
    {
    }
    bool draw(PrintManager *manager) override;
};

class FixedImageItem : public common::ImageItem, public FixedItemBase
{
public:
    FixedImageItem(const helper::Position &position, const QString &path, int align, int valign, int fitting,
                   const helper::Scale &width, const helper::Scale &height)
        : ImageItem(path)
        , FixedItemBase(position)
        , align(align)
        , valign(valign)
        , fitting(fitting)
        , width(width)
        , height(height)
    {
    }
    bool draw(PrintManager *manager) override;
    int align;
    int valign;
    int fitting;
    helper::Scale width;
    helper::Scale height;
};

} // namespace fixed

// Base of the manager's output: items that make pages and draw them.
class OutputItem : public PrintManager::Reference
{
public:
    explicit OutputItem(PrintManager *manager)
        : Reference(manager)
    {
    }
    virtual bool prepare() = 0;
    virtual int pageCount() const = 0;
    virtual bool render(int index) = 0;
    virtual void release() = 0;
    virtual void setResetPageNumber(bool reset) { m_resetPageNumber = reset; }
    virtual bool resetPageNumber() const { return m_resetPageNumber; }
    ~OutputItem() override = default;

private:
    bool m_resetPageNumber = false;
};

} // namespace output

namespace elements {

// A page template (reference page) and the base of every output page: fixed items drawn in
// the order they were added.
class Page : public IndexElement, public output::OutputItem
{
public:
    Page(const QString &name, PrintManager *manager)
        : IndexElement(name)
        , OutputItem(manager)
    {
    }
    ~Page() override;

    output::fixed::FixedTextItem *createText(const helper::Position &pos, const QString &font, const QString &colour,
                                             int align, int valign, const QString &content, bool useVars,
                                             bool singleLine);
    output::fixed::FixedLineItem *createLine(const helper::Position &pos, const QString &colour,
                                             const helper::Scale &thickness);
    output::fixed::FixedImageItem *createFileImage(const helper::Position &pos, const QString &path, int align,
                                                   int valign, int fitting, const helper::Scale &width,
                                                   const helper::Scale &height);
    // Draws every item in order; always true.
    bool render(PrintManager *manager);
    const QList<output::fixed::FixedItemBase *> &items() const { return m_items; }

    bool prepare() override { return true; }
    int pageCount() const override { return 1; }
    bool render(int) override { return render(manager()); }
    void release() override { delete this; }

private:
    QList<output::fixed::FixedItemBase *> m_items;
};

// One named area of a layout and the name of the area filled after it on the same page.
class LayoutElement : public IndexElement, public LinkElement
{
public:
    LayoutElement(const QString &name, const QString &next, const helper::Position &area)
        : IndexElement(name)
        , LinkElement(next)
        , m_area(area)
    {
    }
    helper::Position area() const { return m_area; }

private:
    helper::Position m_area;
};

// How flowing content fills a page: the reference page shown under it, the chain of areas
// from the start element, and the layout of the next page.
class Layout : public IndexElement, public LinkElement
{
public:
    Layout(const QString &name, const QString &next, const QString &page, const QString &startElement)
        : IndexElement(name)
        , LinkElement(next)
        , m_page(page)
        , m_startElement(startElement)
    {
    }
    ~Layout() override;
    // The element is handed back also when its name was taken (then it is never used).
    LayoutElement *createElement(const QString &name, const QString &next, const helper::Position &area);
    LayoutElement *element(const QString &name) const { return m_elements.value(name); }
    QString pageName() const { return m_page; }
    QString startElement() const { return m_startElement; }

private:
    QString m_page;
    QString m_startElement;
    QMap<QString, LayoutElement *> m_elements;
    QList<LayoutElement *> m_unused;
};

} // namespace elements

namespace output {

// Exactly one page: its own fixed items over an optional reference page.
class PageOutput : public elements::Page
{
public:
    PageOutput(const QString &referencePage, PrintManager *manager)
        : Page(QString(), manager)
        , m_referencePage(referencePage)
    {
    }
    QString referencePage() const { return m_referencePage; }
    bool prepare() override;
    bool render(int index) override;

private:
    QString m_referencePage;
};

// Flowing content laid into the areas of its layouts, as many pages as it needs.
class LayoutOutput : public OutputItem
{
public:
    LayoutOutput(const QString &layout, PrintManager *manager)
        : OutputItem(manager)
        , m_layout(layout)
    {
    }
    ~LayoutOutput() override;
    // The layout output owns the item from now on. True.
    bool addItem(flow::FlowItemBase *item);
    // The pagination. It ends, keeping the pages made so far and reporting the problem, when
    // a page takes nothing of the content (content that fits no area of the layout).
    bool prepare() override;
    int pageCount() const override { return m_pages.size(); }
    bool render(int index) override;
    void release() override { delete this; }
    const QVector<PageOutput *> &pages() const { return m_pages; }

private:
    QString m_layout;
    QList<flow::FlowItemBase *> m_items;
    QVector<PageOutput *> m_pages;
};

} // namespace output
} // namespace print
