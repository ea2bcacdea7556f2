/*
 * Puts a global object into the script engine and forwards what scripts call on it to the print
 * engine. A script starts at the manager wrapper; methods that create a page, layout or table
 * return a further wrapper, whose Qt parent is the wrapper it was asked from, so the whole tree
 * goes when the manager wrapper goes. Arrays are turned into positions, lengths and colours on the
 * way, and malformed ones give defaults rather than a script error. The wrappers hold plain
 * pointers to engine objects, which must exist for as long as scripts may call them.
 */
#include "printscriptenv.h"

#include "printflow.h"
#include "printmanager.h"
#include "printoutput.h"

#include <QScriptEngine>

namespace print {
namespace scriptenv {

helper::Position positionOf(const QVariantList &list)
{
    // [unit, 10, 20, 110, 50] is a box 100 wide and 30 high. An element that is no number becomes
    // 0.
    if (list.size() != 5)
        return helper::Position();
    return helper::Position(list.at(0).toInt(), list.at(1).toInt(), list.at(2).toInt(), list.at(3).toInt(),
                            list.at(4).toInt());
}

helper::Scale scaleOf(const QVariantList &list)
{
    if (list.size() != 2)
        return helper::Scale();
    // toInt() rounds a fractional number, so [UNIT_CENTIMETRE, 1.5] becomes 2 cm; a script that
    // needs 1.5 cm has to write [UNIT_MILLIMETRE, 15].
    return helper::Scale(list.at(0).toInt(), list.at(1).toInt());
}

QColor colorOf(const QVariantList &list)
{
    // Unlike the other two conversions this takes a list of any length and clamps each channel:
    // [300, -5] gives 255, 0, 0. Elements after the third are ignored and the colour is opaque.
    auto channel = [&list](int i) { return i < list.size() ? qBound(0, list.at(i).toInt(), 255) : 0; };
    return QColor(channel(0), channel(1), channel(2), 255);
}

void installPrintGlobal(QScriptEngine *engine, PrintManager *manager)
{
    QScriptValue print = engine->newObject();
    QScriptValue flags = engine->newObject();
    // Scripts see these constants as plain numbers and hand them back as units, alignments and
    // fittings. A constant missing here has no name under print.flags.
    const std::pair<const char *, int> values[] = {
        {"ALIGN_LEFT", ALIGN_LEFT},           {"ALIGN_CENTER", ALIGN_CENTER},
        {"ALIGN_RIGHT", ALIGN_RIGHT},         {"VALIGN_TOP", VALIGN_TOP},
        {"VALIGN_MIDDLE", VALIGN_MIDDLE},     {"VALIGN_BOTTOM", VALIGN_BOTTOM},
        {"FITTING_AUTO", FITTING_AUTO},       {"FITTING_MANUAL", FITTING_MANUAL},
        {"UNIT_PIXEL", UNIT_PIXEL},           {"UNIT_POINT", UNIT_POINT},
        {"UNIT_CENTIMETRE", UNIT_CENTIMETRE}, {"UNIT_MILLIMETRE", UNIT_MILLIMETRE},
        {"UNIT_LOMETRIC", UNIT_LOMETRIC},     {"UNIT_HIMETRIC", UNIT_HIMETRIC},
        {"UNIT_PERCENT", UNIT_PERCENT},       {"UNIT_UNDEFINED", UNIT_UNDEFINED},
        {"POSITION_LEFT", POSITION_LEFT},     {"POSITION_CENTER", POSITION_CENTER},
        {"POSITION_RIGHT", POSITION_RIGHT},
    };
    for (const auto &value : values)
        flags.setProperty(QString::fromLatin1(value.first), QScriptValue(engine, value.second));
    // The wrapper has no parent, so the script engine owns it and deletes it once no script value
    // refers to it. The PrintManager behind it is not owned and has to outlive the scripts.
    print.setProperty(QStringLiteral("manager"),
                      engine->newQObject(new ScriptPrintManager(manager), QScriptEngine::ScriptOwnership));
    print.setProperty(QStringLiteral("flags"), flags);
    engine->globalObject().setProperty(QStringLiteral("print"), print);
}

ScriptPrintManager::ScriptPrintManager(PrintManager *manager, QObject *parent)
    : QObject(parent)
    , m_manager(manager)
{
}

void ScriptPrintManager::createColor(const QString &name, const QVariantList &color)
{
    m_manager->createColor(name, colorOf(color));
}

void ScriptPrintManager::createFont(const QString &name, const QString &fontname, const QVariantList &fontsize,
                                   bool stylebold, bool styleitalic)
{
    m_manager->createFont(name, fontname, scaleOf(fontsize), stylebold, styleitalic);
}

QObject *ScriptPrintManager::createPage(const QString &name)
{
    // The script receives a wrapper, not the engine's page; deleting the wrapper later leaves the
    // page as it is.
    return new ScriptPage(m_manager->createPage(name), this);
}

QObject *ScriptPrintManager::createLayout(const QString &name, const QString &next, const QString &page,
                                          const QString &startelement)
{
    return new ScriptLayout(m_manager->createLayout(name, next, page, startelement), this);
}

QObject *ScriptPrintManager::createOutputPage(const QString &referencePage)
{
    return new ScriptPageOutput(m_manager->createOutputPage(referencePage), this);
}

QObject *ScriptPrintManager::createOutputLayout(const QString &layout)
{
    return new ScriptLayoutOutput(m_manager->createOutputLayout(layout), this);
}

void ScriptPrintManager::setFlowHighlightColor(const QString &name)
{
    m_manager->setFlowHighlightColor(name);
}

ScriptPageBase::ScriptPageBase(elements::Page *page, QObject *parent)
    : QObject(parent)
    , m_page(page)
{
}

void ScriptPageBase::createText(const QVariantList &pos, const QString &font, const QString &color, uint align,
                                uint valign, const QString &content, bool useVars, bool singleLine)
{
    // The shorter overloads end here. Seven arguments leave singleLine false; six also switch
    // useVars on, so a script that wants its text printed literally has to pass false explicitly.
    m_page->createText(positionOf(pos), font, color, int(align), int(valign), content, useVars, singleLine);
}

void ScriptPageBase::createText(const QVariantList &pos, const QString &font, const QString &color, uint align,
                                uint valign, const QString &content, bool useVars)
{
    createText(pos, font, color, align, valign, content, useVars, false);
}

void ScriptPageBase::createText(const QVariantList &pos, const QString &font, const QString &color, uint align,
                                uint valign, const QString &content)
{
    createText(pos, font, color, align, valign, content, true, false);
}

void ScriptPageBase::createLine(const QVariantList &pos, const QString &color, const QVariantList &thickness)
{
    m_page->createLine(positionOf(pos), color, scaleOf(thickness));
}

void ScriptPageBase::createFileImage(const QVariantList &pos, const QString &path, uint align, uint valign,
                                     uint fitting, const QVariantList &width, const QVariantList &height)
{
    m_page->createFileImage(positionOf(pos), path, int(align), int(valign), int(fitting), scaleOf(width),
                            scaleOf(height));
}

ScriptPageOutput::ScriptPageOutput(output::PageOutput *page, QObject *parent)
    : ScriptPageBase(page, parent)
{
}

void ScriptPageOutput::setResetPageNumber(bool r)
{
    // The downcast holds because the constructor accepts nothing but an output::PageOutput for
    // m_page. Code that lets m_page point to another kind of page would break it.
    static_cast<output::PageOutput *>(m_page)->setResetPageNumber(r);
}

ScriptLayout::ScriptLayout(elements::Layout *layout, QObject *parent)
    : QObject(parent)
    , m_layout(layout)
{
}

void ScriptLayout::createElement(const QString &name, const QString &next, const QVariantList &pos)
{
    m_layout->createElement(name, next, positionOf(pos));
}

ScriptLayoutOutput::ScriptLayoutOutput(output::LayoutOutput *output, QObject *parent)
    : QObject(parent)
    , m_output(output)
{
}

void ScriptLayoutOutput::createExternalImage(uint pos, uint fitting, const QVariantList &width,
                                             const QVariantList &height, const QString &path)
{
    // The new item is handed over at once and neither kept nor freed here. The same holds for the
    // other items this class adds.
    m_output->addItem(new output::flow::FlowImageItem(int(pos), int(fitting), scaleOf(width), scaleOf(height), path));
}

void ScriptLayoutOutput::createLine(uint pos, const QVariantList &width, const QString &color,
                                    const QVariantList &thickness)
{
    m_output->addItem(new output::flow::FlowLineItem(int(pos), scaleOf(width), color, scaleOf(thickness)));
}

void ScriptLayoutOutput::createNewSpace()
{
    m_output->addItem(new output::flow::FlowNewSpaceItem);
}

void ScriptLayoutOutput::createSpace(uint pos, const QVariantList &width, const QVariantList &height)
{
    m_output->addItem(new output::flow::FlowSpaceItem(int(pos), scaleOf(width), scaleOf(height)));
}

void ScriptLayoutOutput::createText(const QString &font, const QString &color, const QString &content)
{
    // Text in a layout output is left-aligned, with no argument to change it; right-aligned flow
    // text is offered only for table cells, by createTextRightAligned().
    m_output->addItem(new output::flow::FlowTextItem(font, color, content, ALIGN_LEFT));
}

QObject *ScriptLayoutOutput::createTable(uint pos, const QVariantList &width)
{
    auto *table = new output::flow::FlowTableItem(int(pos), scaleOf(width));
    // The table joins the output while still empty. The script fills it afterwards through the
    // returned wrapper, which points to the same table and does not own it.
    m_output->addItem(table);
    return new ScriptFlowTableItem(table, this);
}

void ScriptLayoutOutput::setResetPageNumber(bool r)
{
    m_output->setResetPageNumber(r);
}

ScriptFlowTableItem::ScriptFlowTableItem(output::flow::FlowTableItem *table, QObject *parent, bool owned)
    : QObject(parent)
    , m_table(table)
    , m_owned(owned)
{
}

ScriptFlowTableItem::~ScriptFlowTableItem()
{
    // Only a table that found no cell is released here. One that was placed is left to the engine,
    // and releasing it as well would give it up twice. Being a child of the outer table's wrapper,
    // an unplaced table lasts as long as that wrapper at most.
    if (m_owned)
        m_table->release();
}

void ScriptFlowTableItem::addToCell(uint col, output::flow::FlowItemBase *item)
{
    // The methods that create an item for a cell pass through here, except createTable(), which
    // must return a usable wrapper even if the cell does not exist.
    m_table->addItem(int(col), item);
}

void ScriptFlowTableItem::addColumn(const QVariantList &width)
{
    m_table->addColumn(scaleOf(width));
}

void ScriptFlowTableItem::setCellSpacing(const QVariantList &spacing)
{
    // The spacing is a position, not a single length: it takes five elements, the unit and one
    // value for each side. A two-element length would give the default position.
    m_table->setCellSpacing(positionOf(spacing));
}

void ScriptFlowTableItem::setDrawBorder(bool d)
{
    m_table->setDrawBorder(d);
}

void ScriptFlowTableItem::setDrawCellBorder(bool d)
{
    m_table->setDrawCellBorder(d);
}

void ScriptFlowTableItem::setBorder(const QString &color, const QVariantList &thickness)
{
    m_table->setBorder(color, scaleOf(thickness));
}

void ScriptFlowTableItem::createExternalImage(uint col, uint pos, uint fitting, const QVariantList &width,
                                              const QVariantList &height, const QString &path)
{
    addToCell(col, new output::flow::FlowImageItem(int(pos), int(fitting), scaleOf(width), scaleOf(height), path));
}

void ScriptFlowTableItem::createLine(uint col, uint pos, const QVariantList &width, const QString &color,
                                     const QVariantList &thickness)
{
    addToCell(col, new output::flow::FlowLineItem(int(pos), scaleOf(width), color, scaleOf(thickness)));
}

void ScriptFlowTableItem::createNewSpace(uint col)
{
    addToCell(col, new output::flow::FlowNewSpaceItem);
}

void ScriptFlowTableItem::createSpace(uint col, uint pos, const QVariantList &width, const QVariantList &height)
{
    addToCell(col, new output::flow::FlowSpaceItem(int(pos), scaleOf(width), scaleOf(height)));
}

void ScriptFlowTableItem::createText(uint col, const QString &font, const QString &color, const QString &content)
{
    // The first argument is the column; there is none for the row, as items go to the last one.
    addToCell(col, new output::flow::FlowTextItem(font, color, content, ALIGN_LEFT));
}

void ScriptFlowTableItem::createTextRightAligned(uint col, const QString &font, const QString &color,
                                                 const QString &content)
{
    addToCell(col, new output::flow::FlowTextItem(font, color, content, ALIGN_RIGHT));
}

QObject *ScriptFlowTableItem::createTable(uint col, uint pos, const QVariantList &width)
{
    auto *table = new output::flow::FlowTableItem(int(pos), scaleOf(width));
    // The cell is tested before the table is handed over, because addItem() drops an item that has
    // no cell and the wrapper would then point to a lost table. With owned set to true the script
    // can go on adding rows and items without an error, though this table is part of no output.
    if (!m_table->hasCell(int(col)))
        return new ScriptFlowTableItem(table, this, true);
    m_table->addItem(int(col), table);
    return new ScriptFlowTableItem(table, this);
}

void ScriptFlowTableItem::addRow()
{
    // Decides where the following cell items go: a script fills one row completely before it adds
    // the next.
    m_table->addRow();
}

} // namespace scriptenv
} // namespace print
