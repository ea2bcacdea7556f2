/*
 * Shows a project table, directly or through one sort and filter proxy, with add, delete and copy
 * buttons at the scroll bar. Column widths follow rules that the owner sets by field name and that
 * are worked out during painting; the resulting widths can be stored in the settings per table.
 * The model's beforeSubmit and afterSubmit signals save and restore the selection, by id where
 * there is one. Adding is left to the owner through a signal, while deleting is asked about and
 * carried out here. Row numbers of the view and of the source model differ under a proxy, so
 * methods convert between them.
 */
#include "woxtableview.h"

#include "ovxstorednumber.h"
#include "windowport.h"
#include "ovxgridview.h"
#include "ovxhelpers.h"
#include "woxhelpers.h"
#include "woxitemdelegate.h"
#include "woxproject.h"
#include "woxsqltablemodel.h"
#include "woxtooltips.h"

#include <QCoreApplication>
#include <QDate>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QStyle>
#include <QStyleOption>
#include <QToolButton>

namespace {
// One value for all grids of the program, created on first use and starting at 1. It decides under
// which settings key the defect grid keeps its widths.
int &tableFormat()
{
    static int format = 1;
    return format;
}

// A name in the quotation marks of the program's language.
QString quoted(const QString &name)
{
    return QCoreApplication::translate("WOXTableView", "„%1“", "a name in quotation marks").arg(name);
}

QToolButton *makeButton(QWidget *parent, const QString &icon, int tip)
{
    auto *button = new QToolButton(parent);
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(10, 10));
    // Decided once when the button is made; a later change of the help setting does not reach this
    // text.
    button->setToolTip(helpToolTipsActive() ? WOXTooltips::instance()->text(tip) : QString());
    return button;
}
} // namespace

void WOXTableView::setDefectTableFormat(int format)
{
    tableFormat() = format;
}

int WOXTableView::defectTableFormat()
{
    return tableFormat();
}

WOXTableView::WOXTableView(QWidget *parent) : QTableView(parent)
{
    horizontalHeader()->setSortIndicatorShown(true);
    m_addButton = makeButton(this, QStringLiteral(":/WOXMainWindow/Resources/icon-tableview-add.png"), 41);
    m_deleteButton = makeButton(this, QStringLiteral(":/WOXMainWindow/Resources/icon-tableview-remove.png"), 42);
    m_copyButton = makeButton(this, QStringLiteral(":/WOXMainWindow/Resources/icon-tableview-copy.png"), 43);
    m_addButton->setObjectName(QStringLiteral("addButton"));
    m_deleteButton->setObjectName(QStringLiteral("deleteButton"));
    m_copyButton->setObjectName(QStringLiteral("copyButton"));
    // Off unless the owner asks for it with setCopyButtonVisible.
    m_copyButton->hide();
    // Scroll bar widgets aligned to the top sit above the vertical scroll bar, outside the
    // viewport.
    addScrollBarWidget(m_deleteButton, Qt::AlignTop);
    addScrollBarWidget(m_copyButton, Qt::AlignTop);
    addScrollBarWidget(m_addButton, Qt::AlignTop);
    connect(m_addButton, &QToolButton::clicked, this, &WOXTableView::slotAddButtonClicked);
    connect(m_deleteButton, &QToolButton::clicked, this, &WOXTableView::slotDeleteButtonClicked);
    connect(m_copyButton, &QToolButton::clicked, this, &WOXTableView::slotCopyButtonClicked);

    ovxSetUpGridView(this, 17);

    m_hint = ovxAddEmptyGridHint(this, tr("Doppelklick für neue Zeile"));
    m_hint->setObjectName(QStringLiteral("hintLabel"));
    m_hint->hide();
    // Lets eventFilter notice changes of the viewport's width.
    viewport()->installEventFilter(this);
    connect(this, &WOXTableView::signalAddButtonClicked, this, &WOXTableView::slotHideMsgLabel);
}

// Takes the model and drops everything kept by column number, row or id of the former one, as
// these mean nothing in the new model. The base call has to come first because sqlTableModel reads
// the model from the view.
void WOXTableView::setModel(QAbstractItemModel *model)
{
    QTableView::setModel(model);
    m_widthRules.clear();
    m_storedRows.clear();
    m_storedIds.clear();
    m_storedCurrentId = -1;
    m_storedCurrentIndex = QModelIndex();
    if (WOXSqlTableModel *table = sqlTableModel()) {
        setItemDelegate(table->createItemDelegate(this));
        // Around a submit with signals the selection is saved and set again, so the user keeps the
        // row even when the rows are read anew.
        connect(table, &WOXSqlTableModel::beforeSubmit, this, &WOXTableView::slotStoreSelection);
        connect(table, &WOXSqlTableModel::afterSubmit, this, &WOXTableView::slotResetSelection);
    }
}

// Finds the project table behind the view, looking through one proxy at most. It is null for other
// models, and the methods that work by field name then do nothing.
WOXSqlTableModel *WOXTableView::sqlTableModel() const
{
    if (auto *table = qobject_cast<WOXSqlTableModel *>(model()))
        return table;
    if (auto *proxy = qobject_cast<QSortFilterProxyModel *>(model()))
        return qobject_cast<WOXSqlTableModel *>(proxy->sourceModel());
    return nullptr;
}

void WOXTableView::setAddButtonVisible(bool visible) { m_addButton->setVisible(visible); }
void WOXTableView::setDeleteButtonVisible(bool visible) { m_deleteButton->setVisible(visible); }
void WOXTableView::setCopyButtonVisible(bool visible) { m_copyButton->setVisible(visible); }

void WOXTableView::hideAllColumns()
{
    if (!model())
        return;
    for (int column = 0; column < model()->columnCount(); ++column)
        setColumnHidden(column, true);
}

void WOXTableView::setColumnHiddenByName(const QString &field, bool hidden)
{
    if (WOXSqlTableModel *table = sqlTableModel()) {
        const int column = table->fieldIndex(field);
        if (column >= 0)
            setColumnHidden(column, hidden);
    }
}

// Only records the rule, replacing an earlier one for the column. The widths follow when
// paintEvent sees columnRulesChanged set.
void WOXTableView::setColumnWidthByName(const QString &field, ovx::ColumnWidth rule, int width)
{
    if (WOXSqlTableModel *table = sqlTableModel()) {
        const int column = table->fieldIndex(field);
        if (column >= 0)
            m_widthRules.insert(column, {rule, width});
    }
}

// The width the column's values ask for, 0 without rows so that an empty grid is laid out by its
// headers alone.
int WOXTableView::valuesWidth(int column) const
{
    return model() && model()->rowCount() > 0 ? sizeHintForColumn(column) : 0;
}

// Turns the rules into widths in three steps. Columns with their own width are set first and taken
// off the available width. If the sharing columns can then show their values and headers whole,
// they get at least that. Otherwise they start from header widths, which are given up column by
// column until the sum fits. ovx::shareWidths does the final division in both cases.
void WOXTableView::applyWidthRules()
{
    verticalHeader()->setVisible(model() && model()->rowCount() > 0);
    if (horizontalHeader()->count() == 0 || m_widthRules.isEmpty())
        return;
    m_applyingRules = true;
    // Clears the flag on every way out, including the early return in the middle.
    const auto applied = qScopeGuard([this] { m_applyingRules = false; });
    const int available = width() - verticalScrollBar()->width() - verticalHeader()->sizeHint().width() - 5;
    const int minimum = horizontalHeader()->minimumSectionSize();
    // Columns of a width of their own take it, and never less than their widest value; the
    // columns that share the rest divide it by their shares.
    QMap<int, int> fixed;
    QMap<int, int> shares;
    for (int column = 0; column < horizontalHeader()->count(); ++column) {
        if (isColumnHidden(column))
            continue;
        // A visible column without a rule counts as HeaderMinimum: it starts at the smallest
        // section size and is widened to its header below.
        const auto rule = m_widthRules.value(column, {ovx::ColumnWidth::HeaderMinimum, 0});
        // For a sharing column the number is a weight, not pixels.
        if (rule.first == ovx::ColumnWidth::ShareOfRest)
            shares.insert(column, rule.second);
        else
            fixed.insert(column, rule.first == ovx::ColumnWidth::Fixed ? qMax(rule.second, fittingWidth(column)) : minimum);
    }
    // The fixed columns are narrow: their headers are whole always.
    int remaining = available;
    for (auto it = fixed.begin(); it != fixed.end(); ++it) {
        it.value() = qMax(it.value(), headerWidth(it.key()));
        setColumnWidth(it.key(), it.value());
        remaining -= it.value();
    }
    // The sharing columns' headers are whole as far as the rest has room for them; where it has
    // not, the column of the largest share (the long texts, cut anyway) gives way first.
    QMap<int, int> least;
    for (auto it = shares.constBegin(); it != shares.constEnd(); ++it)
        least.insert(it.key(), qMax(headerWidth(it.key()), fittingWidth(it.key())));
    // The columns that hold the texts show their values whole where the rest has room for all
    // of them; the rest beyond goes to them by their shares.
    QMap<int, int> whole;
    int wholeSum = 0;
    for (auto it = least.constBegin(); it != least.constEnd(); ++it) {
        whole.insert(it.key(), qMax(it.value(), valuesWidth(it.key())));
        wholeSum += whole.value(it.key());
    }
    // Whole widths of 200, 60 and 80 add up to 340 and are used when 400 remain. With
    // m_valuesAlwaysWhole they are used even when the sum is larger than the rest.
    if (m_valuesAlwaysWhole || wholeSum <= remaining) {
        const QMap<int, int> widths = ovx::shareWidths(shares, whole, remaining);
        for (auto it = widths.constBegin(); it != widths.constEnd(); ++it)
            setColumnWidth(it.key(), it.value());
        return;
    }
    // With shares 50, 20 and 30 and least widths 90, 60 and 70, the sum 220 exceeds a rest of 180.
    // The column of share 50 gives way first; as a text column its least width drops to 0, the sum
    // is 130 and the loop ends. Among equal shares the leftmost column gives way first. Each round
    // takes one column out of open, so the loop ends even if the sum never fits.
    QMap<int, int> open = shares;
    for (;;) {
        int sum = 0;
        for (auto it = least.constBegin(); it != least.constEnd(); ++it)
            sum += it.value();
        if (sum <= remaining || open.isEmpty())
            break;
        auto widest = open.constBegin();
        for (auto it = open.constBegin(); it != open.constEnd(); ++it)
            if (it.value() > widest.value())
                widest = it;
        const int column = widest.key(); // remove() compares with its key after freeing the node
        // Dates and numbers keep their fitting width even when they give way, so only their header
        // may be cut.
        least.insert(column, fittingWidth(column));
        open.remove(column);
    }
    const QMap<int, int> widths = ovx::shareWidths(shares, least, remaining);
    for (auto it = widths.constBegin(); it != widths.constEnd(); ++it)
        setColumnWidth(it.key(), it.value());
}

// Divides a given width by proportions and returns one width per proportion, without changing the
// grid. Proportions 3, 0 and 1 give three widths with 0 in the middle; hidden columns get 0 as
// well.
QList<int> WOXTableView::fittedWidths(const QList<int> &proportions, int available, bool headersWhole) const
{
    QMap<int, int> weights;
    QMap<int, int> values;
    QMap<int, int> whole;
    int wholeSum = 0;
    for (int column = 0; column < proportions.size(); ++column) {
        if (proportions.at(column) <= 0 || isColumnHidden(column))
            continue;
        weights.insert(column, proportions.at(column));
        values.insert(column, fittingWidth(column));
        whole.insert(column, qMax(values.value(column), headerWidth(column)));
        wholeSum += whole.value(column);
    }
    // Headers are kept whole for all columns or for none: whole widths of 80 and 40 need 120, so
    // at 100 available only the fitting widths remain as the lower limit.
    const QMap<int, int> widths = ovx::shareWidths(weights, headersWhole && wholeSum <= available ? whole : values, available);
    QList<int> result;
    for (int column = 0; column < proportions.size(); ++column)
        result << widths.value(column, 0);
    return result;
}

// The width that shows a column's header text uncut. The sorted column uses the header's own hint,
// which includes the arrow.
int WOXTableView::headerWidth(int column) const
{
    // The sort arrow takes room in the sorted column only.
    QHeaderView *header = horizontalHeader();
    if (!model() || (header->isSortIndicatorShown() && header->sortIndicatorSection() == column))
        return header->sectionSizeHint(column);
    // Measured through the style without an arrow, since the header's hint reserves room for one
    // in every column while the indicator is shown.
    QStyleOptionHeader option;
    option.initFrom(header);
    option.section = column;
    option.orientation = Qt::Horizontal;
    option.text = model()->headerData(column, Qt::Horizontal).toString();
    option.sortIndicator = QStyleOptionHeader::None;
    return header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header).width();
}

// The least width at which a date or number column shows its values whole; 0 for other columns and
// without a project table, which means no lower limit.
int WOXTableView::fittingWidth(int column) const
{
    int fitting = 0;
    WOXSqlTableModel *table = sqlTableModel();
    if (!table)
        return fitting;
    const int type = table->valueTypeOfColumn(column);
    const bool date = type == WOXSqlTableModel::TypeDate || type == WOXSqlTableModel::TypeDateTime
                      || table->columnFlagOfColumn(column) == WOXSqlTableModel::KindDate;
    // Without a field "number" the index is -1, which matches no real column.
    const bool number = table->fieldIndex(QStringLiteral("number")) == column;
    // Dates and numbers have one form: the column shows every one whole, also those of rows not
    // there yet (a date of the widest day and month in the locale's form, a number of four
    // digits, as many as a project's numbers have).
    if (!date && !number)
        return fitting;
    fitting = qMax(fitting, sizeHintForColumn(column));
    // Day 28 and month 12 have two digits also in locales that write small days and months with
    // one.
    QString widest = date ? WOXSqlTableModel::shortDateText(QDate(2000, 12, 28)) : QStringLiteral("0000");
    QStyleOptionViewItem option = viewOptions();
    if (number) {
        // The widest digit in every place.
        QChar digit = QLatin1Char('0');
        // Digits can differ in width in some fonts. If 8 is the widest, "8888" is measured; where
        // all are equal it stays "0000".
        for (const QChar other : QStringLiteral("123456789"))
            if (option.fontMetrics.horizontalAdvance(other) > option.fontMetrics.horizontalAdvance(digit))
                digit = other;
        widest = QString(4, digit);
    }
    // Measured as the cells measure their texts (sizeHintForColumn of a row that holds it).
    option.features |= QStyleOptionViewItem::HasDisplay;
    option.text = widest;
    const int cell = style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).width();
    // The one pixel is the grid line, which Qt's own column hint adds in the same way.
    return qMax(fitting, cell + (showGrid() ? 1 : 0));
}

// The first list is taken as it is, later ones only with the same number of columns: with three
// widths held, a list of two is ignored.
void WOXTableView::setColumnList(const QList<int> &widths)
{
    if (m_columnWidthList.isEmpty())
        m_columnWidthList = widths;
    else if (widths.size() == m_columnWidthList.size())
        m_columnWidthList = widths;
}

// Reads the present widths into the list, with 0 for hidden columns. Without a model or columns
// the old list stays.
void WOXTableView::setupColumns()
{
    if (!model() || model()->columnCount() == 0)
        return;
    m_columnWidthList.clear();
    for (int column = 0; column < model()->columnCount(); ++column)
        m_columnWidthList << columnWidth(column);
}

void WOXTableView::applyColumnWidths()
{
    const int columns = model() ? model()->columnCount() : 0;
    // Stops at the shorter of the two, so a stored list that is too short leaves the remaining
    // columns as they are.
    for (int column = 0; column < columns && column < m_columnWidthList.size(); ++column)
        setColumnWidth(column, m_columnWidthList.at(column));
}

// The settings key for the widths of the table shown. The defect table has two, as its formats are
// laid out differently. Without a project table the key is empty, and saving and restoring skip
// the settings.
QString WOXTableView::columnWidthsKey() const
{
    WOXSqlTableModel *table = sqlTableModel();
    if (!table)
        return QString();
    if (table->tableName() == QLatin1String("defect"))
        return defectTableFormat() == 2 ? QStringLiteral("TableView/Defect/LongColumnWidths")
                                        : QStringLiteral("TableView/Defect/ShortColumnWidths");
    return QStringLiteral("TableView/%1/ColumnWidths").arg(table->tableName());
}

void WOXTableView::saveColumnWidths()
{
    // Refreshes the list first, so what is stored are the widths on the screen.
    setupColumns();
    const QString key = columnWidthsKey();
    if (!key.isEmpty())
        QSettings().setValue(key, intListToStringList(m_columnWidthList));
}

void WOXTableView::restoreColumnWidths()
{
    const QString key = columnWidthsKey();
    if (key.isEmpty())
        return;
    QSettings settings;
    // Numbers are read within the limits for section size and count. With no entry under the key,
    // the list already held is applied.
    if (settings.contains(key))
        m_columnWidthList = ovx::storedNumbers(settings, key, ovx::SectionSizeRange, ovx::MostSections);
    applyColumnWidths();
}

// Makes a row current and selected on behalf of the program, then scrolls to it and takes the
// focus. A row that does not exist changes no selection but still moves the focus.
void WOXTableView::selectRowAndFocus(int row)
{
    WOXSqlTableModel *table = sqlTableModel();
    // Column 4, or the last one in a narrower table: with three columns it is column 2. Without
    // columns the index is invalid.
    const QModelIndex index = table && model() ? model()->index(row, qMin(4, model()->columnCount() - 1)) : QModelIndex();
    if (index.isValid()) {
        // While this is set, currentChanged skips the view's own reaction. The model's signals are
        // held back too, and their former state is put back afterwards.
        m_selectingByProgram = true;
        const bool blocked = model()->blockSignals(true);
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        model()->blockSignals(blocked);
        m_selectingByProgram = false;
        scrollTo(index);
    }
    setFocus(Qt::OtherFocusReason);
}

void WOXTableView::slotAddButtonClicked()
{
    emit signalAddButtonClicked();
}

void WOXTableView::slotCopyButtonClicked()
{
    emit signalCopyButtonClicked();
}

void WOXTableView::slotHideMsgLabel()
{
    m_hint->hide();
}

// The id of a row as the view counts it, translated through the proxy if there is one. It is -1
// for a negative row, a table without ids or an id that is null, as callers take any negative
// value for no id.
int WOXTableView::idOfRow(int viewRow) const
{
    WOXSqlTableModel *table = sqlTableModel();
    if (!table || !model() || viewRow < 0 || table->fieldIndex(QStringLiteral("id")) < 0)
        return -1;
    int row = viewRow;
    if (auto *proxy = qobject_cast<QSortFilterProxyModel *>(model()))
        row = proxy->mapToSource(proxy->index(viewRow, 0)).row();
    const QVariant id = table->fieldData(row, QStringLiteral("id"));
    return id.isNull() ? -1 : id.toInt();
}

// The opposite of idOfRow. A record the proxy filters out also gives -1, because the mapped index
// is invalid.
int WOXTableView::viewRowOfId(int id) const
{
    WOXSqlTableModel *table = sqlTableModel();
    if (!table || id < 0)
        return -1;
    const int row = table->rowOfId(id);
    if (row < 0)
        return -1;
    if (auto *proxy = qobject_cast<QSortFilterProxyModel *>(model()))
        return proxy->mapFromSource(table->index(row, 0)).row();
    return row;
}

// Builds the question for the table at hand. It expects the row of the source model, so a caller
// with a proxy has to map the row first.
QString WOXTableView::deleteQuestion(WOXSqlTableModel *table, int sourceRow) const
{
    const QString tableName = table->tableName();
    if (tableName == QLatin1String("status"))
        return tr("Wenn Sie einen Status löschen, der bereits Mängeln zugeordnet ist, verlieren diese "
                  "Mängel ihren Status!\nSoll der gewählte Status tatsächlich gelöscht werden?");
    auto *project = qobject_cast<WOXProject *>(table->project());
    if (tableName == QLatin1String("company") && project)
        return companyDeleteQuestion(project, table, sourceRow);
    if (tableName != QLatin1String("defect") || !project)
        return tr("Soll der gewählte Eintrag tatsächlich entfernt werden?");
    // The defect by its number and the first line of its description, and what goes with it.
    QString name = table->fieldData(sourceRow, QStringLiteral("number")).toString();
    const int descriptionColumn = table->fieldIndex(QStringLiteral("description"));
    const QString description = table->index(sourceRow, descriptionColumn).data(Qt::DisplayRole).toString();
    QString firstLine = description.section(QLatin1Char('\n'), 0, 0).simplified();
    // A longer line is cut to 59 characters and an ellipsis, so the name part never exceeds 60.
    if (firstLine.size() > 60)
        firstLine = firstLine.left(59).trimmed() + QChar(0x2026);
    if (!firstLine.isEmpty())
        name += QLatin1Char(' ') + quoted(firstLine);
    const int photos = project->records().photoCountOfDefect(table->fieldData(sourceRow, QStringLiteral("id")).toInt());
    if (photos == 1)
        return tr("Mangel %1 mit 1 Foto entfernen?").arg(name);
    if (photos > 1)
        return tr("Mangel %1 mit %2 Fotos entfernen?").arg(name).arg(photos);
    return tr("Mangel %1 entfernen?").arg(name);
}

// Tells how many defects would lose the company. A company whose id is null has no defects to
// count and is asked about like an unused one.
QString WOXTableView::companyDeleteQuestion(WOXProject *project, WOXSqlTableModel *companies, int sourceRow) const
{
    QString name = companyDisplayText(companies, sourceRow, QStringLiteral("  ")).simplified();
    name = name.isEmpty() ? tr("(ohne Namen)") : quoted(name);
    const QVariant id = companies->fieldData(sourceRow, QStringLiteral("id"));
    const int defects = id.isNull() ? 0 : project->records().defectCountOfCompany(id.toInt());
    if (defects == 0)
        return tr("Der Firma %1 ist kein Mangel zugeordnet.\n\nSoll die Firma tatsächlich entfernt werden?").arg(name);
    if (defects == 1)
        return tr("Der Firma %1 ist 1 Mangel zugeordnet. Wenn Sie die Firma entfernen und die Firmenliste mit OK "
                  "schließen, hat dieser Mangel keine Firma mehr.\n\nSoll die Firma tatsächlich entfernt werden?")
            .arg(name);
    return tr("Der Firma %1 sind %2 Mängel zugeordnet. Wenn Sie die Firma entfernen und die Firmenliste mit OK "
              "schließen, haben diese Mängel keine Firma mehr.\n\nSoll die Firma tatsächlich entfernt werden?")
        .arg(name)
        .arg(defects);
}

// Asks about the chosen row and deletes it in the way its table requires. Defects, statuses and
// companies go through the project's records; other tables lose the row directly in the model.
// Nothing happens without a selection or without the answer Yes.
void WOXTableView::slotDeleteButtonClicked()
{
    WOXSqlTableModel *table = sqlTableModel();
    const QModelIndexList selected = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
    if (!table || selected.isEmpty())
        return;
    // The current row is the one the user sees as chosen; the first selected index only when
    // there is no current one among the selection.
    const QModelIndex current = selectionModel()->currentIndex();
    const QModelIndex chosen = current.isValid() && selectionModel()->isRowSelected(current.row(), current.parent())
                                   ? current
                                   : selected.first();
    int row = chosen.row();
    if (auto *proxy = qobject_cast<QSortFilterProxyModel *>(model()))
        row = proxy->mapToSource(chosen).row();
    // Taken before the question, since rows may move while the dialog is open. After the answer
    // the id leads back to the row, and a record gone by then ends the deletion. Without an id the
    // row number from before is used.
    const int id = idOfRow(chosen.row());
    const QString tableName = table->tableName();
    const bool status = tableName == QLatin1String("status");
    const QString title = status                                      ? tr("Status löschen")
                          : tableName == QLatin1String("company") ? tr("Firma entfernen")
                                                                  : tr("Eintrag entfernen");
    if (ovx::question(this, title, deleteQuestion(table, row))
        != ovx::BoxButton::Yes)
        return;
    // What was asked about is deleted, wherever its row stands now.
    if (id >= 0) {
        row = table->rowOfId(id);
        if (row < 0)
            return;
    }
    auto *project = qobject_cast<WOXProject *>(table->project());
    if (tableName == QLatin1String("defect") && project) {
        // Listeners hear of a deletion only for defects, and only when it succeeded.
        if (project->records().deleteDefect(row))
            emit signalDeleteButtonClicked();
    } else if (status && project) {
        project->records().deleteStatus(row);
    } else if (tableName == QLatin1String("company") && project) {
        project->records().deleteCompany(row);
    } else {
        // A removal the file refuses changes nothing; one it takes marks the project.
        table->removeRow(row);
        table->submitChanges(true);
    }
    viewport()->update();
}

// Selects the row as selectRowAndFocus does; the column given here only decides which cell is
// scrolled to the centre, not which one becomes current. An invalid cell leaves selection and
// focus alone.
void WOXTableView::slotSetItemFocus(int row, int column)
{
    WOXSqlTableModel *table = sqlTableModel();
    const QModelIndex index = table && model() ? model()->index(row, column) : QModelIndex();
    if (!index.isValid())
        return;
    selectRowAndFocus(row);
    scrollTo(index, QAbstractItemView::PositionAtCenter);
    setFocus(Qt::OtherFocusReason);
}

// Records the selected rows and their ids side by side, so entry i of both lists belongs to the
// same record, plus the current cell. slotResetSelection reads them after the submit.
void WOXTableView::slotStoreSelection()
{
    m_storedRows.clear();
    m_storedIds.clear();
    m_storedCurrentId = -1;
    m_storedCurrentIndex = QModelIndex();
    if (!selectionModel())
        return;
    for (const QModelIndex &index : selectionModel()->selectedRows(0)) {
        m_storedRows << index.row();
        m_storedIds << idOfRow(index.row());
    }
    // Later only its row, column and validity are read. A plain QModelIndex does not follow the
    // model, so it keeps the old position.
    m_storedCurrentIndex = selectionModel()->currentIndex();
    m_storedCurrentId = idOfRow(m_storedCurrentIndex.row());
}

// Selects again what slotStoreSelection recorded, as far as the rows still exist.
void WOXTableView::slotResetSelection()
{
    if (!selectionModel() || !model())
        return;
    const int rows = model()->rowCount();
    // A kept record is found by its id; a row of a record that is gone (or of a grid without
    // ids) stays where it was, so its neighbour takes its place.
    const auto rowOf = [this, rows](int id, int storedRow) {
        // A record stored at row 2 that now stands at row 4 gives 4. If it is gone, row 2 is kept
        // while there are at least three rows; with two rows left the result is -1 and the entry
        // is dropped.
        const int row = id >= 0 ? viewRowOfId(id) : -1;
        return row >= 0 ? row : (storedRow < rows ? storedRow : -1);
    };
    QItemSelection selection;
    for (int i = 0; i < m_storedRows.size(); ++i) {
        const int row = rowOf(m_storedIds.at(i), m_storedRows.at(i));
        if (row >= 0)
            selection.select(model()->index(row, 0), model()->index(row, 0));
    }
    const int currentRow = m_storedCurrentIndex.isValid() ? rowOf(m_storedCurrentId, m_storedCurrentIndex.row()) : -1;
    // NoUpdate moves the current cell without touching the selection, which the next call then
    // replaces as a whole.
    selectionModel()->setCurrentIndex(
        currentRow >= 0 ? model()->index(currentRow, m_storedCurrentIndex.column()) : QModelIndex(),
        QItemSelectionModel::NoUpdate);
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

bool WOXTableView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_hint && event->type() == QEvent::MouseButtonDblClick)
        emit signalAddButtonClicked();
    // Compared with the last known width, so a change of height alone sends no signal.
    if (watched == viewport() && event->type() == QEvent::Resize && viewport()->width() != m_viewportWidth) {
        m_viewportWidth = viewport()->width();
        emit viewportWidthChanged();
    }
    return QTableView::eventFilter(watched, event);
}

void WOXTableView::placeHint()
{
    // Leaves the strip of the vertical scroll bar free, where the add and delete buttons sit.
    m_hint->setGeometry(0, 0, width() - verticalScrollBar()->width(), height());
}

// Paints and then finishes the layout. The first paint opens the way for width fitting by owners
// that ask firstPaintDone, pending width rules are applied once, and the hint for an empty table
// is shown or hidden.
void WOXTableView::paintEvent(QPaintEvent *event)
{
    if (!m_firstPaintDone)
        horizontalHeader()->setOffset(0);
    QTableView::paintEvent(event);
    horizontalHeader()->setStretchLastSection(true);
    m_firstPaintDone = true;
    if (columnRulesChanged) {
        applyWidthRules();
        columnRulesChanged = false;
    }
    WOXSqlTableModel *table = sqlTableModel();
    bool empty = false;
    if (table) {
        // Without this rowCount could cover just the first block of rows. It runs at each paint,
        // so rows that come later are included too.
        fetchAllRows(table);
        // Tables of the kinds 3 and 4 never show the hint, even when they are empty.
        empty = table->rowCount() == 0 && table->tableKind() != 3 && table->tableKind() != 4;
    }
    if (empty) {
        placeHint();
        m_hint->show();
    } else {
        m_hint->hide();
    }
}

void WOXTableView::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    placeHint();
}

void WOXTableView::mousePressEvent(QMouseEvent *event)
{
    // A right click does not reach the base class, so it changes neither the current row nor the
    // selection.
    if (event->button() == Qt::RightButton)
        return;
    const QModelIndex index = indexAt(event->pos());
    WOXSqlTableModel *table = sqlTableModel();
    // Sent before the base class handles the press: in the status dialog the colour chooser runs
    // first, and the row is selected after it closes.
    if (event->button() == Qt::LeftButton && index.isValid() && table && table->tableName() == QLatin1String("status")
        && table->fieldIndex(QStringLiteral("color")) == index.column())
        emit mouseClickOnStatusColorField(index);
    QTableView::mousePressEvent(event);
}

void WOXTableView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A double click beside the rows asks for a new one, as the hint text says; on a cell it keeps
    // its usual meaning.
    if (sqlTableModel() && !indexAt(event->pos()).isValid()) {
        emit signalAddButtonClicked();
        return;
    }
    QTableView::mouseDoubleClickEvent(event);
}

// Leaves out the base reaction, such as closing an editor or scrolling to the cell, while
// selectRowAndFocus moves the current row; that method scrolls on its own afterwards.
void WOXTableView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    if (m_selectingByProgram)
        return;
    QTableView::currentChanged(current, previous);
}
