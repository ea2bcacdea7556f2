/*
 * Carries a print job from registration to drawn pages. Named objects go into maps that the layout
 * code looks up later, while output items go into one list whose order is the page order.
 * prepare() must run before pageCount() and renderPage(), because a layout output has no pages
 * until it has been paginated. renderPage() then finds the item behind a page index, sets the page
 * variables that substituteVariables() puts into texts, and lets the item draw between the
 * backend's beginPage and endPage.
 */
#include "printmanager.h"

#include "printbackend.h"
#include "printoutput.h"

namespace print {

namespace {
const QString PageCountVariable = QStringLiteral("page.count");
const QString PageCurrentVariable = QStringLiteral("page.cur");

// Registers the object under its name unless the name is taken; a refused object is kept in
// unused until the manager goes.
template <typename T>
T *registered(QMap<QString, T *> &map, QList<elements::IndexElement *> &unused, T *object)
{
    if (map.contains(object->name()))
        unused.append(object);
    else
        map.insert(object->name(), object);
    return object;
}
} // namespace

PrintManager::PrintManager(adapter::PrintAdapter *adapter)
    : m_adapter(adapter)
    , m_baseUnit(adapter->backend()->unit(this))
{
    // Called in the body, when every member exists and the base unit is set, because the backend
    // is handed the manager itself.
    adapter->backend()->begin(this);
}

PrintManager::~PrintManager()
{
    // The painting ends first, while all objects the backend could reach through the manager still
    // exist.
    backend()->end(this);
    qDeleteAll(m_colors);
    qDeleteAll(m_fonts);
    qDeleteAll(m_layouts);
    qDeleteAll(m_pages);
    // Holds refused objects of several types; the virtual destructor of IndexElement makes
    // deleting them through the base correct.
    qDeleteAll(m_unused);
    for (output::OutputItem *item : qAsConst(m_outputs))
        item->release();
}

backend::BackendInterface *PrintManager::backend() const
{
    return m_adapter->backend();
}

helper::Color *PrintManager::createColor(const QString &name, const QColor &colour)
{
    auto *object = new helper::Color(name, colour);
    if (m_colors.contains(name)) {
        // The caller still gets a usable pointer, so the refused colour has to live as long as the
        // manager; color() keeps finding the first one.
        m_unused.append(object);
        return object;
    }
    m_colors.insert(name, object);
    return object;
}

helper::Font *PrintManager::createFont(const QString &name, const QString &family, const helper::Scale &size,
                                       bool bold, bool italic)
{
    auto *object = new helper::Font(name, family, size, bold, italic);
    if (m_fonts.contains(name)) {
        m_unused.append(object);
        return object;
    }
    m_fonts.insert(name, object);
    return object;
}

elements::Page *PrintManager::createPage(const QString &name)
{
    return registered(m_pages, m_unused, new elements::Page(name, this));
}

elements::Layout *PrintManager::createLayout(const QString &name, const QString &next, const QString &page,
                                             const QString &startElement)
{
    return registered(m_layouts, m_unused, new elements::Layout(name, next, page, startElement));
}

output::PageOutput *PrintManager::createOutputPage(const QString &referencePage)
{
    auto *page = new output::PageOutput(referencePage, this);
    // The position in this list decides the page numbers: renderPage() counts through the items in
    // this order.
    m_outputs.append(page);
    return page;
}

output::LayoutOutput *PrintManager::createOutputLayout(const QString &layout)
{
    auto *output = new output::LayoutOutput(layout, this);
    m_outputs.append(output);
    return output;
}

int PrintManager::convert(int value, int from, int to)
{
    if (from == to)
        return value;
    // UNIT_PERCENT and UNIT_UNDEFINED lie above UNIT_HIMETRIC in the enum, so this check also
    // keeps units with factor 0 out of the division below.
    if (from > UNIT_HIMETRIC || to > UNIT_HIMETRIC || from < 0 || to < 0)
        return 0;
    return value * (helper::unitFactor(from) / helper::unitFactor(to));
}

void PrintManager::positionToBase(helper::Position &position) const
{
    position.left = toBaseUnit(position.left, position.unit);
    position.bottom = toBaseUnit(position.bottom, position.unit);
    position.right = toBaseUnit(position.right, position.unit);
    position.top = toBaseUnit(position.top, position.unit);
    // Set last, since each edge above is converted from the old unit. A second call then changes
    // nothing, as both units are equal.
    position.unit = m_baseUnit;
}

int PrintManager::resolve(const helper::Scale &length, const helper::Scale &reference) const
{
    // The percentage is taken in the reference's own unit and converted afterwards: 50 percent of
    // 2100 gives 1050 in that unit. The product is formed in 64 bits so that it cannot overflow an
    // int; the division drops the fraction.
    if (length.unit == UNIT_PERCENT)
        return toBaseUnit(int(qint64(reference.value) * length.value / 100), reference.unit);
    return toBaseUnit(length.value, length.unit);
}

bool PrintManager::prepare()
{
    backend::BackendInterface *drawing = backend();
    if (!drawing->beginPage(this))
        return false;
    helper::Scale width;
    helper::Scale height;
    if (!drawing->pageSize(this, width, height))
        return false;
    for (helper::Font *font : qAsConst(m_fonts))
        if (!drawing->registerFont(this, *font))
            return false;
    for (output::OutputItem *item : qAsConst(m_outputs))
        if (!item->prepare())
            return false;
    return drawing->endPage(this);
}

int PrintManager::pageCount() const
{
    // An output page counts 1 at any time, a layout output 0 until prepare() has made its pages.
    int count = 0;
    for (const output::OutputItem *item : m_outputs)
        count += item->pageCount();
    return count;
}

bool PrintManager::renderPage(int index)
{
    if (!backend()->beginPage(this))
        return false;
    // The item that holds the page and the page's index inside it.
    int holder = -1;
    int local = index;
    // Takes off the pages of each item passed. With items of 2, 3 and 1 pages, index 3 leaves
    // local 1 in the second item. An item without pages is passed over.
    for (int i = 0; i < m_outputs.size(); ++i) {
        const int pages = m_outputs.at(i)->pageCount();
        if (local < pages) {
            holder = i;
            break;
        }
        local -= pages;
    }
    int count = 0;
    if (holder >= 0) {
        count = m_outputs.at(holder)->pageCount();
        // Numbering runs on across items until one that resets it. In the example without resets,
        // the walk back makes count 5 and local 3, and the walk forward makes count 6, so the page
        // is 4 of 6. If the second item resets, it is page 2 of 4.
        if (!m_outputs.at(holder)->resetPageNumber()) {
            for (int i = holder - 1; i >= 0; --i) {
                const int pages = m_outputs.at(i)->pageCount();
                count += pages;
                local += pages;
                if (m_outputs.at(i)->resetPageNumber())
                    break;
            }
        }
        for (int i = holder + 1; i < m_outputs.size() && !m_outputs.at(i)->resetPageNumber(); ++i)
            count += m_outputs.at(i)->pageCount();
    } else {
        // An index past the last page belongs to no item: the variables become count 0 and current
        // 1, and the page is begun and ended without content.
        local = 0;
    }
    setPageVariables(count, local + 1);
    if (holder >= 0) {
        // The index inside the item is worked out again, because local may now include pages of
        // earlier items.
        int inside = index;
        for (int i = 0; i < holder; ++i)
            inside -= m_outputs.at(i)->pageCount();
        if (!m_outputs.at(holder)->render(inside))
            return false;
    }
    return backend()->endPage(this);
}

void PrintManager::setPageVariables(int count, int current)
{
    m_variables.insert(PageCountVariable, QString::number(count));
    m_variables.insert(PageCurrentVariable, QString::number(current));
}

void PrintManager::substituteVariables(QString &text) const
{
    for (auto it = m_variables.constBegin(); it != m_variables.constEnd(); ++it) {
        const QString pattern = QStringLiteral("${") + it.key() + QLatin1Char('}');
        int from = 0;
        while ((from = text.indexOf(pattern, from)) >= 0) {
            text.replace(from, pattern.size(), it.value());
            // The search goes on behind the inserted text, so a value that contained its own
            // pattern could not loop forever. With count 6 and current 4,
            // "${page.cur}/${page.count}" becomes "4/6"; a name without a variable stays as
            // written.
            from += it.value().size();
        }
    }
}

} // namespace print
