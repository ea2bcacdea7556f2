// Fixed items, reference pages, layouts, output pages and the pagination of layout outputs.
#include "printoutput.h"

#include "printbackend.h"
#include "printflow.h"

#include <QCoreApplication>

namespace print {

namespace output {
namespace fixed {

// Each fixed item passes itself to the backend call for its own type, so Page::render() can draw a
// mixed list without knowing the types.
bool FixedTextItem::draw(PrintManager *manager)
{
    return manager->backend()->drawText(manager, *this);
}

bool FixedLineItem::draw(PrintManager *manager)
{
    return manager->backend()->drawLine(manager, *this);
}

bool FixedImageItem::draw(PrintManager *manager)
{
    return manager->backend()->drawImage(manager, *this);
}

} // namespace fixed
} // namespace output

namespace elements {

Page::~Page()
{
    // The page owns its items, so pointers handed out by the create functions end with it.
    for (output::fixed::FixedItemBase *item : qAsConst(m_items))
        item->release();
}

output::fixed::FixedTextItem *Page::createText(const helper::Position &pos, const QString &font,
                                               const QString &colour, int align, int valign, const QString &content,
                                               bool useVars, bool singleLine)
{
    auto *item = new output::fixed::FixedTextItem(pos, font, colour, align, valign, content, useVars, singleLine);
    // Appending also fixes the stacking: a later item is drawn over an earlier one where they
    // overlap.
    m_items.append(item);
    return item;
}

output::fixed::FixedLineItem *Page::createLine(const helper::Position &pos, const QString &colour,
                                               const helper::Scale &thickness)
{
    auto *item = new output::fixed::FixedLineItem(pos, colour, thickness);
    m_items.append(item);
    return item;
}

output::fixed::FixedImageItem *Page::createFileImage(const helper::Position &pos, const QString &path, int align,
                                                     int valign, int fitting, const helper::Scale &width,
                                                     const helper::Scale &height)
{
    auto *item = new output::fixed::FixedImageItem(pos, path, align, valign, fitting, width, height);
    m_items.append(item);
    return item;
}

bool Page::render(PrintManager *manager)
{
    // The results are not looked at: an item that draws nothing neither stops the items after it
    // nor fails the page.
    for (output::fixed::FixedItemBase *item : qAsConst(m_items))
        item->draw(manager);
    return true;
}

Layout::~Layout()
{
    qDeleteAll(m_elements);
    qDeleteAll(m_unused);
}

LayoutElement *Layout::createElement(const QString &name, const QString &next, const helper::Position &area)
{
    auto *element = new LayoutElement(name, next, area);
    // The first element of a name stays in the map, so the chain of areas leads to it. A refused
    // one is kept until the layout goes, because the caller holds its pointer.
    if (m_elements.contains(name))
        m_unused.append(element);
    else
        m_elements.insert(name, element);
    return element;
}

} // namespace elements

namespace output {

bool PageOutput::prepare()
{
    // No reference page is a normal case, and one that is not registered does not fail the
    // preparation either, matching render().
    if (m_referencePage.isEmpty())
        return true;
    elements::Page *reference = manager()->page(m_referencePage);
    return !reference || reference->prepare();
}

bool PageOutput::render(int)
{
    if (!m_referencePage.isEmpty()) {
        // An unregistered reference page is left out; the page's own items are drawn.
        if (elements::Page *reference = manager()->page(m_referencePage))
            reference->Page::render(manager());
    }
    // The qualified name is needed, because render(int) of this class hides the overload that
    // takes the manager. Running after the reference page puts the page's own items on top.
    return Page::render(manager());
}

LayoutOutput::~LayoutOutput()
{
    // Only items the pagination did not finish are still here; prepare() releases the others as
    // soon as they are placed.
    for (flow::FlowItemBase *item : qAsConst(m_items))
        item->release();
    for (PageOutput *page : qAsConst(m_pages))
        page->release();
}

bool LayoutOutput::addItem(flow::FlowItemBase *item)
{
    m_items.append(item);
    return true;
}

bool LayoutOutput::prepare()
{
    PrintManager *owner = manager();
    QString layoutName = m_layout;
    // Lives outside the page loop, so an item broken off at the end of one page is still known as
    // continued in the first area of the next.
    bool continuing = false;
    // Pages in a row that took nothing of the content. Content may need a page of another
    // layout, or a second try (an image placed whole once it is continuing), so the run ends
    // only after more such pages than there are layouts.
    int idlePages = 0;
    while (!m_items.isEmpty()) {
        const elements::Layout *layout = owner->layout(layoutName);
        if (!layout) {
            owner->reportProblem(QCoreApplication::translate("print::output::LayoutOutput",
                                                             "Das Seitenlayout \"%1\" ist nicht angelegt; die "
                                                             "Ausgabe endet vor Seite %2.")
                                     .arg(layoutName)
                                     .arg(m_pages.size() + 1));
            return false;
        }
        // Moves on before the page is filled, while the layout pointer stays on the current one. A
        // layout meant for all further pages has to name itself as its successor, since an empty
        // or unknown name ends the output as soon as content is left over.
        layoutName = layout->next();
        auto *page = new PageOutput(layout->pageName(), owner);
        m_pages.append(page);

        const int itemsBefore = m_items.size();
        // State of the content before the page, for the progress test below. If no item gets
        // finished, the first item is still the same one, so its remaining work can be compared.
        const int workBefore = m_items.first()->remainingWork();
        QString elementName = layout->startElement();
        while (!elementName.isEmpty() && !m_items.isEmpty()) {
            const elements::LayoutElement *element = layout->element(elementName);
            // A name that the layout does not know ends the chain like an empty one; the content
            // goes on with the next page.
            if (!element)
                break;
            elementName = element->next();
            helper::Position box = element->area();
            owner->positionToBase(box);
            // One area object serves all items placed in this element, so a following item meets
            // the area as the previous one left it.
            flow::FlowArea area(box);
            while (!m_items.isEmpty()) {
                // True means the item is completely placed: it is released and the next one tries
                // the same area. False leaves it at the head of the list, to be offered the next
                // area or page with continuing set.
                if (!m_items.first()->layout(area, page, owner, continuing)) {
                    continuing = true;
                    break;
                }
                continuing = false;
                m_items.takeFirst()->release();
            }
        }
        if (!page->prepare())
            return false;
        const bool progress =
            m_items.isEmpty() || m_items.size() < itemsBefore || m_items.first()->remainingWork() < workBefore;
        idlePages = progress ? 0 : idlePages + 1;
        if (idlePages > owner->layoutCount()) {
            // Every idle page was appended in one unbroken run, so the last idlePages entries are
            // exactly those to drop. With one layout, if page 1 takes content and pages 2 and 3
            // take none, the count reaches 2, both are removed and the message names page 1. This
            // has to happen before the message reads the page count.
            for (; idlePages > 0; --idlePages)
                m_pages.takeLast()->release();
            owner->reportProblem(QCoreApplication::translate("print::output::LayoutOutput",
                                                             "Ein Inhalt passt in keinen Bereich des Seitenlayouts "
                                                             "\"%1\"; die Ausgabe endet nach Seite %2.")
                                     .arg(layout->name())
                                     .arg(m_pages.size()));
            return false;
        }
    }
    return true;
}

bool LayoutOutput::render(int index)
{
    // Pages exist only after prepare(), so before it every index is refused. The index passed on
    // has no effect, because a PageOutput is a single page.
    if (index < 0 || index >= m_pages.size())
        return false;
    return m_pages.at(index)->render(index);
}

} // namespace output
} // namespace print
