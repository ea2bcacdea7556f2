/*
 * Builds the grid and handles its model, mouse, keys, painting and empty-table hint. The view may
 * show a table model directly or through a proxy, so the code asks tableModel() for names, ids and
 * cells and has to allow for null. setModel makes the cell editor and clears the width rules, so
 * rules are set after it; the first paint applies them. cellDialog is the one test by which
 * clicks, keys and edit requests recognise a cell that opens a dialog, and the dialog itself is
 * left to the receivers of the signals. m_selectionInProgress silences currentRowChanged while the
 * code itself moves the current cell.
 */
#include "kavtableview.h"

#include "kavitemdelegate.h"
#include "kavshellglobals.h"
#include "kavsqltablemodel.h"
#include "ovxgridview.h"

#include <QAbstractProxyModel>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QToolTip>

namespace {
const QString IconPrefix = QStringLiteral(":/KAVMainWindow/Resources/");
const QString EntryTable = QStringLiteral("entry");
const QString WorkforceTable = QStringLiteral("entry_workforce");
const QString ProgressTable = QStringLiteral("entry_progress");
const QString TimeRecordingTable = QStringLiteral("entry_time_recording");
const QString IdField = QStringLiteral("id");
const QString EntryIdField = QStringLiteral("entry_id");
const QString TypeField = QStringLiteral("type");
// Columns that the mouse hooks know by number.
constexpr int PersonCountColumn = 4;
constexpr int ManHoursColumn = 6;
constexpr int ImageCountColumn = 9;
// Value of the type field that makes a progress row a defect, whose image count opens the photos.
constexpr int DefectType = 4;
constexpr int ButtonIconSize = 10;

// The index of the tab that holds the widget: the page is the child of a stacked widget met on
// the way up, the tab widget the first one met; 0 when no tab widget encloses it.
int enclosingTabIndex(QWidget *widget)
{
    QWidget *page = nullptr;
    // A QTabWidget keeps its pages in an inner QStackedWidget, so the walk passes the stack, and
    // notes the page, one step before it reaches the tab widget. With nested tab widgets the
    // innermost one decides. The loop ends at a widget without a parent.
    for (QWidget *child = widget; child && child->parentWidget(); child = child->parentWidget()) {
        QWidget *parent = child->parentWidget();
        if (qobject_cast<QStackedWidget *>(parent))
            page = child;
        if (auto *tabs = qobject_cast<QTabWidget *>(parent))
            return tabs->indexOf(page);
    }
    return 0;
}
} // namespace

KAVTableView::KAVTableView(QWidget *parent)
    : QTableView(parent)
{
    horizontalHeader()->setSortIndicatorShown(false);

    m_addButton = createButton(QStringLiteral("icon-tableview-plus.png"), tr("Eintrag hinzufügen"));
    m_removeButton = createButton(QStringLiteral("icon-tableview-minus.png"), tr("Eintrag entfernen"));
    m_enlargeButton = createButton(QStringLiteral("icon-tableview-zoom1.png"), tr("Tabelle vergrößern"));
    // Each widget added with top alignment goes above the ones before it: from the top the
    // buttons read enlarge, add, remove.
    addScrollBarWidget(m_removeButton, Qt::AlignTop);
    addScrollBarWidget(m_addButton, Qt::AlignTop);
    addScrollBarWidget(m_enlargeButton, Qt::AlignTop);
    connect(m_addButton, &QToolButton::clicked, this, &KAVTableView::slotButtonAddClicked);
    connect(m_removeButton, &QToolButton::clicked, this, &KAVTableView::slotButtonDeleteClicked);
    connect(m_enlargeButton, &QToolButton::clicked, this, &KAVTableView::slotButtonBigviewClicked);

    ovxSetUpGridView(this, rowHeightForScale(kavDisplayScale()));

    // QTableView::rowCountChanged is not virtual, so the header's signal is connected to this
    // class's version, which calls the base one itself.
    connect(verticalHeader(), &QHeaderView::sectionCountChanged, this, &KAVTableView::rowCountChanged);

    setDefaultDropAction(Qt::MoveAction);

    m_hintLabel = ovxAddEmptyGridHint(this, tr("Doppelklick für neue Zeile"));
    m_hintLabel->setGeometry(rect());

    // The hint goes as soon as a new row is asked for, without waiting for the next paint.
    connect(this, &KAVTableView::signalButtonAddClicked, this, &KAVTableView::slotHideMsgLabel);
}

KAVTableView::~KAVTableView()
{
    // The delegate belongs to the model, which may outlive the view.
    delete m_ownDelegate;
}

QToolButton *KAVTableView::createButton(const QString &icon, const QString &toolTip)
{
    auto *button = new QToolButton(this);
    button->setIcon(QIcon(IconPrefix + icon));
    button->setIconSize(QSize(ButtonIconSize, ButtonIconSize));
    button->setToolTip(toolTip);
    button->show();
    return button;
}

void KAVTableView::setModel(QAbstractItemModel *model)
{
    // The former model may live on; left connected, its changes would go on reordering the rows of
    // a view that no longer shows it.
    if (m_orderModel)
        disconnect(m_orderModel, nullptr, this, nullptr);
    QTableView::setModel(model);
    if (KAVSqlTableModel *table = tableModel()) {
        // One cell editor per view: the one made for the previous model goes, later, as it may
        // be the sender of a call that is still running.
        if (m_ownDelegate)
            m_ownDelegate->deleteLater();
        const int tabIndex = table->tableName() == TimeRecordingTable ? 1 : enclosingTabIndex(this);
        m_ownDelegate = KAVItemDelegate::createFor(table, this, tabIndex, false);
        setItemDelegate(m_ownDelegate);
    }
    // Rows moved by a drop stay in their place in the model until written: the view shows them
    // in the model's display order meanwhile (a proxy model sorts for itself).
    m_orderModel = qobject_cast<KAVSqlTableModel *>(model);
    if (m_orderModel) {
        connect(m_orderModel, &QAbstractItemModel::dataChanged, this, &KAVTableView::followRowOrder);
        connect(m_orderModel, &QAbstractItemModel::rowsInserted, this, &KAVTableView::followRowOrder);
        connect(m_orderModel, &QAbstractItemModel::rowsRemoved, this, &KAVTableView::followRowOrder);
        connect(m_orderModel, &QAbstractItemModel::modelReset, this, &KAVTableView::followRowOrder);
    }
    // Rules are kept by column number and so mean nothing for another model. Callers set them
    // again after setModel.
    m_widthRules.clear();
    m_valuesWhole = false;
    // The new model may already hold rows moved by a drop, and it sends no signal for them now, so
    // the order is taken over once by hand.
    followRowOrder();
}

// Looks through one proxy only: a proxy over another proxy gives null, as does a model of another
// kind.
KAVSqlTableModel *KAVTableView::tableModel() const
{
    if (auto *table = qobject_cast<KAVSqlTableModel *>(model()))
        return table;
    if (auto *proxy = qobject_cast<QAbstractProxyModel *>(model()))
        return qobject_cast<KAVSqlTableModel *>(proxy->sourceModel());
    return nullptr;
}

QString KAVTableView::tableName() const
{
    const KAVSqlTableModel *table = tableModel();
    return table ? table->tableName() : QString();
}

void KAVTableView::hideAllColumns()
{
    if (!model())
        return;
    for (int column = 0; column < model()->columnCount(); ++column)
        setColumnHidden(column, true);
}

// The table model's column number is used as the view's, so a proxy in between must keep the
// columns in their order. An unknown field gives -1 and changes nothing.
void KAVTableView::setColumnHiddenByName(const QString &field, bool hidden)
{
    const KAVSqlTableModel *table = tableModel();
    const int column = table ? table->fieldIndex(field) : -1;
    if (column >= 0)
        setColumnHidden(column, hidden);
}

void KAVTableView::setColumnWidthByName(const QString &field, ovx::ColumnWidth mode, int value)
{
    const KAVSqlTableModel *table = tableModel();
    if (!table)
        return;
    m_widthRules.insert(table->fieldIndex(field), WidthRule{mode, value});
}

int KAVTableView::columnIndex(const char *field) const
{
    const KAVSqlTableModel *table = tableModel();
    return table ? table->fieldIndex(QString::fromLatin1(field)) : -1;
}

void KAVTableView::setButtonsEnabled(bool enabled)
{
    m_addButton->setEnabled(enabled);
    m_removeButton->setEnabled(enabled);
    m_enlargeButton->setEnabled(enabled);
    if (!tableModel())
        return;
    // The delegate may be of another class, which has no read-only flag to set; then only the
    // buttons change.
    if (auto *delegate = qobject_cast<KAVItemDelegate *>(itemDelegate()))
        delegate->setReadOnly(!enabled);
}

void KAVTableView::setAddButtonVisible(bool visible)
{
    m_addButton->setVisible(visible);
}

void KAVTableView::setRemoveButtonVisible(bool visible)
{
    m_removeButton->setVisible(visible);
}

void KAVTableView::setEnlargeButtonVisible(bool visible)
{
    m_enlargeButton->setVisible(visible);
}

void KAVTableView::setSortIndicator(int column, Qt::SortOrder order)
{
    // Once setSortingEnabled(true) was called, a changed indicator also sorts, because the
    // header's signal is connected to sortByColumn.
    horizontalHeader()->setSortIndicator(column, order);
}

void KAVTableView::selectRowById(int row)
{
    keepRowCurrent(row);
    setFocus(Qt::OtherFocusReason);
}

void KAVTableView::keepRowCurrent(int row)
{
    const KAVSqlTableModel *table = tableModel();
    const QModelIndex index = table ? table->cellIndex(row, PersonCountColumn) : QModelIndex();
    if (index.isValid()) {
        // The old value is put back at the end instead of false, because slotSetItemFocus gets
        // here with the flag already set and needs it to stay set until it is done. The blocked
        // state of the model's signals is restored in the same way.
        const bool wasSelecting = m_selectionInProgress;
        m_selectionInProgress = true;
        const bool wasBlocked = model()->blockSignals(true);
        setCurrentIndex(index);
        selectRow(row);
        scrollTo(index);
        model()->blockSignals(wasBlocked);
        m_selectionInProgress = wasSelecting;
    }
}

// The column only decides which cell is scrolled to; the current cell ends up in column 4 through
// selectRowById. For row 12 and column 7, row 12 is selected, its cell in column 4 is current, and
// the cell in column 7 is scrolled to the centre. A cell that does not exist leaves everything as
// it was.
void KAVTableView::slotSetItemFocus(int row, int col)
{
    const KAVSqlTableModel *table = tableModel();
    const QModelIndex index = table ? table->cellIndex(row, col) : QModelIndex();
    if (!index.isValid())
        return;
    m_selectionInProgress = true;
    const bool wasBlocked = model()->blockSignals(true);
    selectRowById(row);
    scrollTo(index, QAbstractItemView::PositionAtCenter);
    model()->blockSignals(wasBlocked);
    m_selectionInProgress = false;
    setFocus(Qt::OtherFocusReason);
}

void KAVTableView::saveLayoutOfReport(int reportId)
{
    // Before the first paint the width rules have not been applied, so the sizes are not yet those
    // to keep for a report.
    if (m_firstPaintDone)
        saveGeometryOf(reportId);
}

void KAVTableView::restoreLayoutOfReport(int reportId)
{
    restoreGeometryOf(reportId);
}

// While the code moves the current cell, both the base class's handling and the signal are
// skipped. Otherwise the signal follows each change of the current cell: a move within row 3 gives
// (3, 3), and losing the current cell gives -1 as the first value.
void KAVTableView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    if (m_selectionInProgress)
        return;
    QTableView::currentChanged(current, previous);
    emit currentRowChanged(current.row(), previous.row());
}

void KAVTableView::mousePressEvent(QMouseEvent *event)
{
    // The signal carries the current cell, not the one under the pointer; without a current cell
    // nothing is emitted.
    if (event->button() == Qt::RightButton) {
        // A right click neither selects nor moves the current cell.
        if (currentIndex().isValid())
            emit right_mouse_btn_signal(currentIndex());
        return;
    }
    KAVSqlTableModel *table = tableModel();
    const QModelIndex index = indexAt(event->pos());
    if (event->button() != Qt::LeftButton || !table || !index.isValid()) {
        QTableView::mousePressEvent(event);
        return;
    }
    const CellDialog dialog = cellDialog(index);
    // Only defects have photos; the count of other rows takes no click at all.
    if (dialog == CellDialog::None && table->tableName() == ProgressTable && index.column() == ImageCountColumn)
        return;
    // The base class goes first, so that the clicked row is current by the time the receivers of
    // the dialog signal act on it.
    QTableView::mousePressEvent(event);
    if (dialog != CellDialog::None)
        openCellDialog(index);
}

// Mouse, keys and edit all decide by this, so a new kind of dialog cell has to be added here and
// in openCellDialog. In the workforce table columns 4 to 6 qualify in each row. In the progress
// table column 9 does so only where type is 4: a row of type 1 gives None there.
KAVTableView::CellDialog KAVTableView::cellDialog(const QModelIndex &index) const
{
    const KAVSqlTableModel *table = tableModel();
    if (!table || !index.isValid())
        return CellDialog::None;
    const QString name = table->tableName();
    const int column = index.column();
    if (name == WorkforceTable && column >= PersonCountColumn && column <= ManHoursColumn)
        return CellDialog::TimeRecording;
    if (name == ProgressTable && column == ImageCountColumn
        && table->valueAt(index.row(), TypeField, Qt::EditRole).toInt() == DefectType)
        return CellDialog::DefectPhotos;
    return CellDialog::None;
}

// Opens nothing itself: it reads the ids of the row and emits the signal for its kind of cell. The
// ids are read with the edit role, which is meant for the stored value and not for a display text.
void KAVTableView::openCellDialog(const QModelIndex &index)
{
    const KAVSqlTableModel *table = tableModel();
    const CellDialog dialog = cellDialog(index);
    if (dialog == CellDialog::None)
        return;
    const int row = index.row();
    const int id = table->valueAt(row, IdField, Qt::EditRole).toInt();
    const int entryId = table->valueAt(row, EntryIdField, Qt::EditRole).toInt();
    if (dialog == CellDialog::TimeRecording)
        emit mouseClick4TimeRecording(row, id, entryId);
    else
        emit mouseClick4DeficienyImageDialog(row, id, entryId);
}

void KAVTableView::keyPressEvent(QKeyEvent *event)
{
    const QModelIndex index = currentIndex();
    // While an editor is open, the keys belong to the normal handling even if the current cell
    // would open a dialog.
    const CellDialog dialog = state() == EditingState ? CellDialog::None : cellDialog(index);
    if (dialog == CellDialog::None) {
        QTableView::keyPressEvent(event);
        return;
    }
    // The keypad and Shift flags are dropped, so that Enter on the keypad and a capital letter
    // count as plain keys. Ctrl stays: Ctrl+C is not taken for typed input and reaches the base
    // class below.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_F2) && modifiers == Qt::NoModifier) {
        event->accept();
        openCellDialog(index);
        return;
    }
    // Only printable text gets the tool tip. Arrow keys have no text, and Tab and Escape have an
    // unprintable one, so they still move and cancel as usual.
    const QString text = event->text();
    if (!text.isEmpty() && text.at(0).isPrint() && modifiers == Qt::NoModifier) {
        event->accept();
        const QRect cell = visualRect(index);
        const QString hint = dialog == CellDialog::TimeRecording
                                 ? tr("Σ, Personen und Mannstunden kommen aus der Zeiterfassung: Klick, "
                                      "Eingabetaste oder F2 öffnet sie.")
                                 : tr("Die Fotos des Mangels werden im Fotodialog zugeordnet: Klick, "
                                      "Eingabetaste oder F2 öffnet ihn.");
        QToolTip::showText(viewport()->mapToGlobal(cell.bottomLeft()), hint, viewport(), cell);
        return;
    }
    QTableView::keyPressEvent(event);
}

bool KAVTableView::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    // The result matters to QAbstractItemView: for AllEditTriggers, passed by its edit(index),
    // false makes it print a warning, and for AnyKeyPressed false makes it ignore the key event,
    // which then goes on to the parent. Other triggers, such as a double-click, get false for a
    // dialog cell.
    if (cellDialog(index) == CellDialog::None)
        return QTableView::edit(index, trigger, event);
    // Asked to edit the cell (Tab from the cell before it, a key the grid did not take): there
    // is no editor to open, which is no failure.
    return trigger == AllEditTriggers || trigger == AnyKeyPressed;
}

void KAVTableView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A double-click on empty space asks for a new row, except in the report list; not while
    // adding is disabled (a finished report).
    if (tableModel() && !indexAt(event->pos()).isValid() && tableName() != EntryTable) {
        // With adding disabled, the double-click is still swallowed and does not reach the base
        // class.
        if (m_addButton->isEnabled())
            emit signalButtonAddClicked();
        return;
    }
    QTableView::mouseDoubleClickEvent(event);
}

void KAVTableView::paintEvent(QPaintEvent *event)
{
    if (!m_firstPaintDone)
        horizontalHeader()->setOffset(0);
    // Set again at each paint, so the last visible column fills the remaining width even if the
    // setting was changed in between.
    horizontalHeader()->setStretchLastSection(true);
    QTableView::paintEvent(event);
    // Set at each paint, not just the first: the owner clears it when it shows another report, and
    // the next paint makes the sizes valid for that one.
    m_geometryValid = true;
    if (!m_firstPaintDone) {
        // Set before the widths are applied, so that a paint caused by the new widths does not
        // apply them a second time.
        m_firstPaintDone = true;
        applyFirstPaintWidths();
    }
    updateHintLabel();
}

void KAVTableView::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    centreHintLabel(width());
    // Only shared widths depend on the view's width. A change from 300 x 200 to 300 x 400 leaves
    // the columns alone, and before the first paint there is nothing to share anew.
    if (m_valuesWhole && m_firstPaintDone && event->size().width() != event->oldSize().width())
        adjustColumnWidths();
}

void KAVTableView::centreHintLabel(int width)
{
    m_hintLabel->setGeometry(0, 0, width, height());
}

void KAVTableView::updateHintLabel()
{
    KAVSqlTableModel *table = tableModel();
    if (table) {
        // Runs at each paint. All rows are fetched first, so that rowCount is the full count. The
        // table model is asked, not the proxy: a proxy that filters out all rows does not bring up
        // the hint.
        table->fetchAll();
        const int kind = table->tableKind();
        const bool photos = kind == KAVSqlTableModel::KindPhotosProgress || kind == KAVSqlTableModel::KindPhotosDefects
                            || kind == KAVSqlTableModel::KindPhotosObstructions
                            || kind == KAVSqlTableModel::KindPhotosMeasures
                            || kind == KAVSqlTableModel::KindPhotosMaterials;
        if (table->rowCount() == 0 && !photos) {
            // The label leaves the scroll bar's width free, so that it does not cover the buttons
            // placed there and the table can still be filled with the add button.
            centreHintLabel(width() - verticalScrollBar()->width());
            m_hintLabel->show();
            return;
        }
    }
    m_hintLabel->hide();
}

void KAVTableView::slotHideMsgLabel()
{
    m_hintLabel->hide();
}

bool KAVTableView::eventFilter(QObject *obj, QEvent *event)
{
    // Takes the double-click that lands on the hint label, under the same condition on the add
    // button as one on empty space. The event is not consumed: false lets it go on to the label.
    if (obj == m_hintLabel && event->type() == QEvent::MouseButtonDblClick && m_addButton->isEnabled())
        emit signalButtonAddClicked();
    return false;
}

void KAVTableView::rowCountChanged(int oldCount, int newCount)
{
    QTableView::rowCountChanged(oldCount, newCount);
    // The first row of an empty table: the repaint takes the hint away at once, then the widths
    // are worked out with a row present. Two rows arriving together (0 to 2) do not come in here.
    if (oldCount == 0 && newCount == 1 && tableName() != TimeRecordingTable) {
        viewport()->repaint();
        adjustColumnWidths();
    }
}

void KAVTableView::slotButtonAddClicked()
{
    // The button only passes the wish on; whoever is connected adds the row.
    emit signalButtonAddClicked();
}
