#pragma once
// The layout engine's owner of everything a print script describes: named colours, fonts,
// reference pages and layouts, and the output items in creation order. It keeps the unit
// system, prepares the output (fonts, pagination) and renders it page by page through the
// backend of its adapter.
#include "printhelper.h"

#include <QList>
#include <QMap>
#include <QStringList>

namespace print {
namespace adapter {
class PrintAdapter;
}
namespace backend {
class BackendInterface;
}
namespace elements {
class Page;
class Layout;
} // namespace elements
namespace output {
class OutputItem;
class PageOutput;
class LayoutOutput;
} // namespace output

class PrintManager
{
public:
    // Base of every output item: the manager it belongs to.
    class Reference
    {
    public:
        explicit Reference(PrintManager *manager)
            : m_manager(manager)
        {
        }
        virtual ~Reference() = default;
        PrintManager *manager() const { return m_manager; }

    private:
        PrintManager *m_manager;
    };

    // Opens the backend's painting on the adapter's device.
    explicit PrintManager(adapter::PrintAdapter *adapter);
    // Ends the painting, then deletes everything the manager holds.
    ~PrintManager();
    PrintManager(const PrintManager &) = delete;
    PrintManager &operator=(const PrintManager &) = delete;

    // Registration; a name keeps the first object registered under it, a later one is handed
    // back but never used.
    helper::Color *createColor(const QString &name, const QColor &colour);
    helper::Font *createFont(const QString &name, const QString &family, const helper::Scale &size, bool bold,
                             bool italic);
    elements::Page *createPage(const QString &name);
    elements::Layout *createLayout(const QString &name, const QString &next, const QString &page,
                                   const QString &startElement);
    output::PageOutput *createOutputPage(const QString &referencePage);
    output::LayoutOutput *createOutputLayout(const QString &layout);

    helper::Color *color(const QString &name) const { return m_colors.value(name); }
    elements::Page *page(const QString &name) const { return m_pages.value(name); }
    elements::Layout *layout(const QString &name) const { return m_layouts.value(name); }
    const QMap<QString, helper::Font *> &fonts() const { return m_fonts; }
    int layoutCount() const { return m_layouts.size(); }

    int baseUnit() const { return m_baseUnit; }
    // From one unit into another: unchanged in the same unit, 0 from or into a unit without a
    // factor, else multiplied by the integer quotient of the factors.
    static int convert(int value, int from, int to);
    int toBaseUnit(int value, int unit) const { return convert(value, unit, m_baseUnit); }
    void positionToBase(helper::Position &position) const;
    // A length that may be a percentage of the reference, in the base unit.
    int resolve(const helper::Scale &length, const helper::Scale &reference) const;

    void setFlowHighlightColor(const QString &name) { m_flowHighlightColor = name; }
    QString flowHighlightColor() const { return m_flowHighlightColor; }
    void setHighlightText(const QString &text) { m_highlightText = text; }
    QString highlightText() const { return m_highlightText; }
    bool caseSensitive = false;
    bool wholeWord = false;

    // Fonts, then the pagination of every output item; false at the first failing step.
    bool prepare();
    int pageCount() const;
    // Draws page index (from 0 over all output items) on the backend's current device.
    bool renderPage(int index);

    adapter::PrintAdapter *adapter() const { return m_adapter; }
    backend::BackendInterface *backend() const;

    void setPageVariables(int count, int current);
    // Replaces every "${name}" of a variable by its text, left to right, not recursively.
    void substituteVariables(QString &text) const;
    QString variable(const QString &name) const { return m_variables.value(name); }

    // Problems of the layout that ended or shortened the output (content that fits no area,
    // missing layouts), in the order they arose; for the user.
    void reportProblem(const QString &text) { m_problems.append(text); }
    QStringList problems() const { return m_problems; }

private:
    adapter::PrintAdapter *m_adapter;
    int m_baseUnit;
    QMap<QString, helper::Color *> m_colors;
    QMap<QString, helper::Font *> m_fonts;
    QMap<QString, elements::Page *> m_pages;
    QMap<QString, elements::Layout *> m_layouts;
    // Objects registered under a name that was taken: kept until the end, never used.
    QList<elements::IndexElement *> m_unused;
    QList<output::OutputItem *> m_outputs;
    QMap<QString, QString> m_variables;
    QString m_flowHighlightColor;
    QString m_highlightText;
    QStringList m_problems;
};

} // namespace print
