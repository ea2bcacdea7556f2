// Row heights, column widths from the width rules, the company lists' stored widths, and the
// column widths and row heights kept per report.
#include "kavtableview.h"

#include "kavconstants.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "kavsqltablemodel.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QSettings>

#include <iterator>
#include <numeric>

namespace {
// saveGeometryOf leaves views of this table out, so no widths or heights are kept per report for
// them.
const QString EntryTable = QStringLiteral("entry");
const QString CompanyTable = QStringLiteral("company");
const QString TimeRecordingTable = QStringLiteral("entry_time_recording");
constexpr int BaseRowHeight = 17;
// Room left beside the columns besides the scroll bar and the row header.
constexpr int WidthMargin = 5;

// The company columns that the stored widths and the default shares cover, in order.
const char *const CompanyColumns[] = {"type", "firstname", "lastname", "company", "street", "plz",
                                      "city", "telephone", "telefax", "mobile", "email"};
// Ten columns at 9 and the company name at 10 add up to 100, so a column added to the list above
// needs the shares balanced again.
constexpr int CompanyShare = 9;
constexpr int CompanyNameShare = 10;
} // namespace

// Moves the sections of the row header until the visual order matches the display order of the
// order model. Only the header changes; the model's row numbers stay as they are.
void KAVTableView::followRowOrder()
{
    QHeaderView *header = verticalHeader();
    // The header must already have one section per model row, because the order is applied by
    // section index.
    if (!m_orderModel || model() != m_orderModel || header->count() != m_orderModel->rowCount())
        return;
    QVector<int> order = m_orderModel->displayOrder();
    // An empty order means the model's own order. A header that was never moved already shows it;
    // otherwise the identity 0, 1, 2 and so on is built to undo earlier moves.
    if (order.isEmpty()) {
        if (!header->sectionsMoved())
            return;
        order.resize(header->count());
        std::iota(order.begin(), order.end(), 0);
    }
    if (order.size() != header->count())
        return;
    // Positions before visual are already final, so each move takes a section from further down
    // and leaves them alone. With the order 2, 0, 1 the first step moves section 2 to the top, and
    // the other two then already stand right.
    for (int visual = 0; visual < order.size(); ++visual) {
        const int from = header->visualIndex(order.at(visual));
        if (from != visual)
            header->moveSection(from, visual);
    }
}

// Scales strictly between 0.9 and 1.1 count as unscaled and give 17. Others get two extra pixels
// and are cut to a whole number: 1.5 gives 25.5 + 2 = 27.5, so 27.
int KAVTableView::rowHeightForScale(float scale)
{
    if (scale > 0.9f && scale < 1.1f)
        return BaseRowHeight;
    return int(scale * BaseRowHeight + 2);
}

// Returns a width for each visible column by its rule; hidden columns are missing from the map and
// take no room. With 500 available, a fixed column of 100, a column without a rule at a minimum of
// 30 and a share of 40, the share gets 370 * 40 / 100 = 148.
QMap<int, int> KAVTableView::ruledWidths(const QVector<bool> &hidden, const QMap<int, WidthRule> &rules, int available,
                                         int minimumSection)
{
    QMap<int, int> widths;
    int remaining = available;
    for (int column = 0; column < hidden.size(); ++column) {
        if (hidden.at(column))
            continue;
        const auto rule = rules.constFind(column);
        if (rule != rules.constEnd() && rule->mode == ovx::ColumnWidth::Fixed) {
            widths.insert(column, rule->value);
            remaining -= rule->value;
        } else if (rule == rules.constEnd() || rule->mode == ovx::ColumnWidth::HeaderMinimum) {
            widths.insert(column, minimumSection);
            remaining -= minimumSection;
        }
    }
    // The shares need a pass of their own, since the remainder is known only after all fixed and
    // minimum columns are subtracted, wherever they stand. The division drops fractions, so a few
    // pixels may stay unused.
    for (int column = 0; column < hidden.size(); ++column) {
        const auto rule = rules.constFind(column);
        if (!hidden.at(column) && rule != rules.constEnd() && rule->mode == ovx::ColumnWidth::ShareOfRest)
            widths.insert(column, rule->value * remaining / 100);
    }
    return widths;
}

// The scroll bar counts with its width even while it is hidden, and the frame counts twice, for
// the left and right edge.
int KAVTableView::widthBesideColumns() const
{
    return verticalScrollBar()->width() + verticalHeader()->sizeHint().width() + WidthMargin
           + 2 * frameWidth();
}

// Computes widths from the rules, lets wholeValueWidths replace the shared ones where values must
// show whole, and then applies them to the header. The row header is hidden while the model has no
// rows.
void KAVTableView::adjustColumnWidths()
{
    if (model())
        verticalHeader()->setVisible(model()->rowCount() > 0);
    QHeaderView *header = horizontalHeader();
    if (header->count() == 0)
        return;
    const int available = width() - verticalScrollBar()->width() - verticalHeader()->sizeHint().width() - WidthMargin;
    QVector<bool> hidden(header->count());
    for (int column = 0; column < hidden.size(); ++column)
        hidden[column] = isColumnHidden(column);
    QMap<int, int> widths = ruledWidths(hidden, m_widthRules, available, header->minimumSectionSize());
    // A column is never narrower than its title in the language shown ("Cantidad", "Author"),
    // unless the user set the widths of the company list himself.
    const bool ownWidths = tableName() == CompanyTable && hasStoredCompanyWidths();
    if (m_valuesWhole && !ownWidths)
        widths = wholeValueWidths(widths, available);
    // A rule width of 40 under a title that needs 62 becomes 62, but a company width set by the
    // user stays 40.
    for (auto it = widths.constBegin(); it != widths.constEnd(); ++it)
        header->resizeSection(it.key(), ownWidths ? it.value() : qMax(it.value(), header->sectionSizeHint(it.key())));
}

// Works on the columns in ruled, so hidden ones stay out. Only the ShareOfRest entries are
// replaced; the plain percentages that ruledWidths worked out for them are dropped.
QMap<int, int> KAVTableView::wholeValueWidths(const QMap<int, int> &ruled, int available) const
{
    // The columns of a width of their own keep it; those that share the rest divide it by their
    // shares, none narrower than its header or its widest value.
    QMap<int, int> widths = ruled;
    QMap<int, int> shares;
    QMap<int, int> least;
    int remaining = available;
    const bool rows = model() && model()->rowCount() > 0;
    for (auto it = ruled.constBegin(); it != ruled.constEnd(); ++it) {
        const auto rule = m_widthRules.constFind(it.key());
        if (rule == m_widthRules.constEnd() || rule->mode != ovx::ColumnWidth::ShareOfRest) {
            remaining -= it.value();
            continue;
        }
        shares.insert(it.key(), rule->value);
        // Without rows there are no values to measure, so the header title alone sets the lower
        // bound.
        least.insert(it.key(), qMax(horizontalHeader()->sectionSizeHint(it.key()), rows ? sizeHintForColumn(it.key()) : 0));
    }
    const QMap<int, int> shared = ovx::shareWidths(shares, least, remaining);
    for (auto it = shared.constBegin(); it != shared.constEnd(); ++it)
        widths.insert(it.key(), it.value());
    return widths;
}

// The company rules must be in place before adjustColumnWidths, which reads both the rules and
// m_valuesWhole. The time recording table keeps the widths it has.
void KAVTableView::applyFirstPaintWidths()
{
    const QString table = tableName();
    if (table == TimeRecordingTable)
        return;
    if (table == CompanyTable)
        applyCompanyRules();
    adjustColumnWidths();
}

namespace {
// The settings key of the company list the view shows; empty for any other model.
QString companyWidthKey(KAVSqlTableModel *table)
{
    // The list is recognised by the model object itself, not by its table name, so each of the two
    // company lists finds its own key.
    KAVDocument *document = table ? table->document() : nullptr;
    if (document && table == document->models().modelCompany1())
        return KavKeys::Company1ColumnWidths;
    if (document && table == document->models().modelCompany2())
        return KavKeys::Company2ColumnWidths;
    return QString();
}
} // namespace

bool KAVTableView::hasStoredCompanyWidths() const
{
    const QString key = companyWidthKey(tableModel());
    return !key.isEmpty() && QSettings().contains(key);
}

// Sets either fixed widths for all eleven columns or shares for all of them, never a mix, and sets
// m_valuesWhole only in the second case.
void KAVTableView::applyCompanyRules()
{
    KAVSqlTableModel *table = tableModel();
    if (!table || table->tableName() != CompanyTable)
        return;
    const QString key = companyWidthKey(table);
    QSettings settings;
    const QList<int> widths = key.isEmpty() ? QList<int>() : ovx::storedNumbers(settings, key, ovx::SectionSizeRange, ovx::MostSections);
    // The project data dialog stores the widths from type on; a shorter list is not used.
    m_valuesWhole = widths.size() < int(std::size(CompanyColumns));
    if (!m_valuesWhole) {
        // Stored numbers are matched by position, so reordering CompanyColumns would give saved
        // widths to the wrong columns. Numbers after the eleventh are ignored.
        for (int i = 0; i < int(std::size(CompanyColumns)); ++i)
            setColumnWidthByName(QString::fromLatin1(CompanyColumns[i]), ovx::ColumnWidth::Fixed, widths.at(i));
        return;
    }
    for (const char *column : CompanyColumns) {
        const QString field = QString::fromLatin1(column);
        // CompanyTable serves here as a column name: the column called company gets the larger
        // share.
        setColumnWidthByName(field, ovx::ColumnWidth::ShareOfRest, field == CompanyTable ? CompanyNameShare : CompanyShare);
    }
}

void KAVTableView::saveGeometryOf(int reportId)
{
    if (!m_geometryValid || tableName() == EntryTable || !model())
        return;
    QHash<int, int> widths;
    for (int column = 0; column < model()->columnCount(); ++column)
        widths.insert(column, columnWidth(column));
    // An empty map does not replace an earlier one, so saving while the model has no rows keeps
    // the heights stored before for this report.
    if (!widths.isEmpty())
        m_columnWidths.insert(reportId, widths);
    QHash<int, int> heights;
    for (int row = 0; row < model()->rowCount(); ++row)
        heights.insert(row, rowHeight(row));
    if (!heights.isEmpty())
        m_rowHeights.insert(reportId, heights);
}

// Sizes are applied by position, not by record, and only as far as both the saved and the present
// counts reach. With five saved heights and eight rows, rows 0 to 4 are set and 5 to 7 keep
// theirs.
void KAVTableView::restoreGeometryOf(int reportId)
{
    if (!model())
        return;
    const int rows = model()->rowCount();
    const int columns = model()->columnCount();
    const auto heights = m_rowHeights.constFind(reportId);
    if (heights != m_rowHeights.constEnd() && rows > 0 && columns > 0) {
        for (int row = 0; row < rows && row < heights->size(); ++row) {
            if (heights->contains(row))
                setRowHeight(row, heights->value(row));
        }
    }
    const auto widths = m_columnWidths.constFind(reportId);
    if (widths != m_columnWidths.constEnd() && columns > 0) {
        for (int column = 0; column < columns && column < widths->size(); ++column) {
            if (widths->contains(column))
                setColumnWidth(column, widths->value(column));
        }
    }
}
