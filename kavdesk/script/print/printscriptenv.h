#pragma once
// The global "print" of a print run: the manager and every engine object a script works with,
// wrapped in small QObjects whose methods convert script values (strings, numbers, arrays)
// into the engine's types. The manager owns the engine objects; the wrappers only point to them.
#include "printhelper.h"

#include <QObject>
#include <QScriptable>
#include <QVariantList>

class QScriptEngine;

namespace print {
class PrintManager;
namespace elements {
class Page;
class Layout;
} // namespace elements
namespace output {
class PageOutput;
class LayoutOutput;
namespace flow {
class FlowItemBase;
class FlowTableItem;
} // namespace flow
} // namespace output

namespace scriptenv {

// [unit, left, top, right, bottom]; any other length gives the default position.
helper::Position positionOf(const QVariantList &list);
// [unit, value]; any other length gives the default length.
helper::Scale scaleOf(const QVariantList &list);
// [red, green, blue], missing elements 0.
QColor colorOf(const QVariantList &list);

// Sets "print" with "manager" and "flags" on the engine's global object.
void installPrintGlobal(QScriptEngine *engine, PrintManager *manager);

class ScriptPrintManager : public QObject, protected QScriptable
{
    Q_OBJECT
public:
    explicit ScriptPrintManager(PrintManager *manager, QObject *parent = nullptr);
    Q_INVOKABLE void createColor(const QString &name, const QVariantList &color);
    Q_INVOKABLE void createFont(const QString &name, const QString &fontname, const QVariantList &fontsize,
                                bool stylebold, bool styleitalic);
    Q_INVOKABLE QObject *createPage(const QString &name);
    Q_INVOKABLE QObject *createLayout(const QString &name, const QString &next, const QString &page,
                                      const QString &startelement);
    Q_INVOKABLE QObject *createOutputPage(const QString &referencePage);
    Q_INVOKABLE QObject *createOutputLayout(const QString &layout);
    Q_INVOKABLE void setFlowHighlightColor(const QString &name);

private:
    PrintManager *m_manager;
};

// The fixed-item methods of reference and output pages.
class ScriptPageBase : public QObject, protected QScriptable
{
    Q_OBJECT
public:
    ScriptPageBase(elements::Page *page, QObject *parent);
    Q_INVOKABLE void createText(const QVariantList &pos, const QString &font, const QString &color, uint align,
                                uint valign, const QString &content, bool useVars, bool singleLine);
    Q_INVOKABLE void createText(const QVariantList &pos, const QString &font, const QString &color, uint align,
                                uint valign, const QString &content, bool useVars);
    Q_INVOKABLE void createText(const QVariantList &pos, const QString &font, const QString &color, uint align,
                                uint valign, const QString &content);
    Q_INVOKABLE void createLine(const QVariantList &pos, const QString &color, const QVariantList &thickness);
    Q_INVOKABLE void createFileImage(const QVariantList &pos, const QString &path, uint align, uint valign,
                                     uint fitting, const QVariantList &width, const QVariantList &height);

protected:
    elements::Page *m_page;
};

class ScriptPage : public ScriptPageBase
{
    Q_OBJECT
public:
    using ScriptPageBase::ScriptPageBase;
};

class ScriptPageOutput : public ScriptPageBase
{
    Q_OBJECT
public:
    ScriptPageOutput(output::PageOutput *page, QObject *parent);
    Q_INVOKABLE void setResetPageNumber(bool r);
};

class ScriptLayout : public QObject, protected QScriptable
{
    Q_OBJECT
public:
    ScriptLayout(elements::Layout *layout, QObject *parent);
    Q_INVOKABLE void createElement(const QString &name, const QString &next, const QVariantList &pos);

private:
    elements::Layout *m_layout;
};

class ScriptLayoutOutput : public QObject, protected QScriptable
{
    Q_OBJECT
public:
    ScriptLayoutOutput(output::LayoutOutput *output, QObject *parent);
    Q_INVOKABLE void createExternalImage(uint pos, uint fitting, const QVariantList &width,
                                         const QVariantList &height, const QString &path);
    Q_INVOKABLE void createLine(uint pos, const QVariantList &width, const QString &color,
                                const QVariantList &thickness);
    Q_INVOKABLE void createNewSpace();
    Q_INVOKABLE void createSpace(uint pos, const QVariantList &width, const QVariantList &height);
    Q_INVOKABLE void createText(const QString &font, const QString &color, const QString &content);
    Q_INVOKABLE QObject *createTable(uint pos, const QVariantList &width);
    Q_INVOKABLE void setResetPageNumber(bool r);

private:
    output::LayoutOutput *m_output;
};

class ScriptFlowTableItem : public QObject, protected QScriptable
{
    Q_OBJECT
public:
    // owned: a table that no cell took; the wrapper keeps it so the script can still use it.
    ScriptFlowTableItem(output::flow::FlowTableItem *table, QObject *parent, bool owned = false);
    ~ScriptFlowTableItem() override;
    Q_INVOKABLE void addColumn(const QVariantList &width);
    Q_INVOKABLE void setCellSpacing(const QVariantList &spacing);
    Q_INVOKABLE void setDrawBorder(bool d);
    Q_INVOKABLE void setDrawCellBorder(bool d);
    Q_INVOKABLE void setBorder(const QString &color, const QVariantList &thickness);
    Q_INVOKABLE void createExternalImage(uint col, uint pos, uint fitting, const QVariantList &width,
                                         const QVariantList &height, const QString &path);
    Q_INVOKABLE void createLine(uint col, uint pos, const QVariantList &width, const QString &color,
                                const QVariantList &thickness);
    Q_INVOKABLE void createNewSpace(uint col);
    Q_INVOKABLE void createSpace(uint col, uint pos, const QVariantList &width, const QVariantList &height);
    Q_INVOKABLE void createText(uint col, const QString &font, const QString &color, const QString &content);
    Q_INVOKABLE void createTextRightAligned(uint col, const QString &font, const QString &color,
                                            const QString &content);
    Q_INVOKABLE QObject *createTable(uint col, uint pos, const QVariantList &width);
    Q_INVOKABLE void addRow();

private:
    // The item goes to the cell, or is dropped when the last row has no such cell.
    void addToCell(uint col, output::flow::FlowItemBase *item);

    output::flow::FlowTableItem *m_table;
    bool m_owned;
};

} // namespace scriptenv
} // namespace print
