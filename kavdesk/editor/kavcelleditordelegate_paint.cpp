// Painting the cells: the read-only background, image counts, empty times, dates in the German
// and Spanish forms, durations as hours and minutes, the finished reports of the report list
// and multi-line texts drawn line by line.
#include "kavcelleditordelegate.h"

#include "kavcellkinds.h"
#include "kavcellrules.h"
#include "kavsqltablemodel.h"

#include <QApplication>
#include <QPainter>

using namespace cellkinds;

namespace {
const QString ImageCountField = QStringLiteral("image_cnt");
const QString LockedField = QStringLiteral("locked");
const QString EntryTable = QStringLiteral("entry");
const QString Placeholder = QStringLiteral("hh:mm");
constexpr int DecorationEdge = 12;

// Both cellText and paint ask this, so the text of a date and the way it is drawn switch together.
// With any other default locale a date takes the ordinary display text.
bool ownDateDrawing(int kind)
{
    const QLocale::Language language = QLocale().language();
    return isDate(kind) && (language == QLocale::German || language == QLocale::Spanish);
}

// The multi-line texts that are drawn line by line.
bool isMultiLine(int kind)
{
    // DescriptionText is left out, so paint hands it to the Qt base painting instead of paintText.
    return isText(kind) && kind != KAVItemDelegate::DescriptionText;
}

bool isDefectPhotoChooser(int kind)
{
    return kind == KAVItemDelegate::DefectOfPhoto;
}

const QStyle *styleOf(const QStyleOptionViewItem &option)
{
    // An option may come without a widget; the application's style then stands in, so callers can
    // use the pointer unchecked.
    return option.widget ? option.widget->style() : QApplication::style();
}
} // namespace

KAVCellEditorDelegate::CellText KAVCellEditorDelegate::cellText(const QModelIndex &index) const
{
    const int kind = kindOf(index);
    const QVariant value = index.data(Qt::EditRole);
    CellText result;
    if (kind == ImageCount) {
        const KAVSqlTableModel *table = sourceTableModel(index.model());
        // A null count also reads as 0 through toInt and gives empty text, which paint takes as
        // its sign to draw the cell without number and icon.
        if (table && table->valueAt(sourceRow(index), ImageCountField, Qt::EditRole).toInt() == 0)
            return result;
    } else if (kind == TimeEdit && value.toTime().isValid() && KavCellRules::isEmptyTime(value.toTime())) {
        return result;
    } else if (ownDateDrawing(kind)) {
        result.text = KavCellRules::dateCellText(value.toDate(), QLocale());
        return result;
    } else if (isDuration(kind)) {
        result.text = KavCellRules::hoursMinutesText(value.toInt());
        // The placeholder invites typing, so a read-only grid leaves an empty duration blank. The
        // flag tells paint to use the pale colour.
        if (result.text.isEmpty() && !isReadOnly()) {
            result.text = Placeholder;
            result.placeholder = true;
        }
        return result;
    }
    // Whatever did not return above ends here, including a non-zero image count, a time that is
    // not empty and dates under other locales.
    result.text = displayText(index.data(Qt::DisplayRole), QLocale());
    return result;
}

void KAVCellEditorDelegate::fillReadOnly(QPainter *painter, const QStyleOptionViewItem &option) const
{
    // The fill covers the whole cell, so it has to come before any content is drawn.
    const QPalette::ColorGroup group = option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
    painter->fillRect(option.rect, option.palette.brush(group, QPalette::Midlight));
}

void KAVCellEditorDelegate::paintText(QPainter *painter, const QStyleOptionViewItem &option,
                                      const QModelIndex &index, const QString &text, Qt::Alignment alignment,
                                      const QColor *colour) const
{
    QStyleOptionViewItem opt = option;
    // initStyleOption loads the display text into the option. It is cleared again so that the
    // style draws only background, selection and decoration; otherwise the model's text would
    // appear beneath the text drawn below.
    initStyleOption(&opt, index);
    opt.text.clear();
    const QStyle *style = styleOf(opt);
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

    QPalette::ColorGroup group = QPalette::Active;
    if (!(opt.state & QStyle::State_Enabled))
        group = QPalette::Disabled;
    else if (!(opt.state & QStyle::State_Active))
        group = QPalette::Inactive;
    // A disabled cell takes the disabled colours even in an active window. A colour passed by the
    // caller overrides this choice, also on a selected cell.
    const QPalette::ColorRole role = opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text;
    painter->save();
    painter->setPen(colour ? *colour : opt.palette.color(group, role));
    // The style's text rectangle keeps the text clear of a decoration. No wrap flag is passed to
    // drawText, so lines break only where the text itself has a line break.
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget);
    painter->drawText(textRect, int(alignment), text);
    painter->restore();
}

void KAVCellEditorDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                  const QModelIndex &index) const
{
    const int kind = kindOf(index);
    const bool readOnly = isReadOnly();
    const KAVSqlTableModel *table = sourceTableModel(index.model());

    if (kind == ImageCount) {
        if (readOnly)
            fillReadOnly(painter, option);
        QStyleOptionViewItem opt = option;
        // Removing the decoration feature as well as the icon keeps the style from reserving room
        // for it; background and selection are still drawn.
        if (table && cellText(index).text.isEmpty()) {
            initStyleOption(&opt, index);
            opt.text.clear();
            opt.icon = QIcon();
            opt.features &= ~QStyleOptionViewItem::HasDecoration;
            opt.decorationSize = QSize(0, 0);
            styleOf(opt)->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
            return;
        }
        opt.displayAlignment = Qt::AlignTop | Qt::AlignHCenter;
        opt.decorationPosition = QStyleOptionViewItem::Right;
        opt.decorationSize = QSize(DecorationEdge, DecorationEdge);
        QStyledItemDelegate::paint(painter, opt, index);
        return;
    }
    if (kind == TimeEdit) {
        const QTime time = index.data(Qt::EditRole).toTime();
        // The base colour covers the cell and painting stops, so midnight is not shown as a time.
        // Other times, and null ones, go on to the common path below.
        if (time.isValid() && KavCellRules::isEmptyTime(time)) {
            painter->fillRect(option.rect, option.palette.base());
            return;
        }
    }
    if (ownDateDrawing(kind)) {
        if (readOnly)
            fillReadOnly(painter, option);
        paintText(painter, option, index, cellText(index).text, option.displayAlignment);
        return;
    }
    if (isDuration(kind)) {
        if (readOnly)
            fillReadOnly(painter, option);
        const CellText text = cellText(index);
        // The colour is a local object and paintText uses the pointer only during the call. A real
        // duration passes null and gets the palette's text colour.
        const QColor light = option.palette.color(QPalette::Light);
        paintText(painter, option, index, text.text, Qt::AlignCenter, text.placeholder ? &light : nullptr);
        return;
    }

    QStyleOptionViewItem opt = option;
    // This alignment serves the calls of the Qt base below; paintText gets its alignment as an
    // argument instead.
    opt.displayAlignment = Qt::AlignTop | Qt::AlignLeft;
    if (table && table->tableName() == EntryTable) {
        // Finished reports of the report list.
        if (table->valueAt(sourceRow(index), LockedField, Qt::EditRole).toBool())
            fillReadOnly(painter, option);
        QStyledItemDelegate::paint(painter, opt, index);
        return;
    }
    // A column without an editor is shaded even in an editable grid, so the user sees that it
    // takes no input. The report list has returned before this and is shaded by its locked column
    // alone.
    if (readOnly || kind == NoEditor)
        fillReadOnly(painter, option);
    if (kind == BreakMinutes) {
        opt.displayAlignment = Qt::AlignTop | Qt::AlignRight;
        QStyledItemDelegate::paint(painter, opt, index);
    } else if (isMultiLine(kind) || isDefectPhotoChooser(kind)) {
        paintText(painter, option, index, cellText(index).text, Qt::AlignTop | Qt::AlignLeft);
    } else {
        QStyledItemDelegate::paint(painter, opt, index);
    }
}
