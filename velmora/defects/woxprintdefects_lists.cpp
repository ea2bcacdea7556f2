// The two list layouts of the defect list printout: the compact list (three framed lines a
// defect) and the detailed list (title and description, correction instruction and four framed
// lines of fields), each with the defect's thumbnails in rows below it.
#include "woxprintdefects.h"

#include "woxdefecteditor.h"
#include "woxprinttexts.h"
#include "woxsqltablemodel.h"

#include <QPainter>

namespace {
// paintDetailedSection measures the remainder of a long text with these flags and draws it with
// the same ones; with different flags the lines could break elsewhere and miss the measured
// height.
constexpr int WrapFlags = OvxPageFrame::WrappedCellFlags;

// The stored text of a description field (plain text or the editor's HTML) as plain text.
QString plainText(const QString &stored)
{
    return woxDescriptionPlainText(stored);
}

// A value of blanks only is as empty as no value.
QString orPlaceholder(const QString &value)
{
    return value.trimmed().isEmpty() ? WOXPrintTexts::instance()->text(3) : value;
}

QString dateText(const QString &stored)
{
    return WOXSqlTableModel::storedDateText(stored);
}
} // namespace

// A missing model, an id of 0 or below and an id without a row all give an empty string, so
// lookups can be chained: an empty status_id becomes 0 in toInt(), and the status text is empty
// too.
QString WOXPrintDefects::fieldText(WOXSqlTableModel *model, int id, const char *field) const
{
    if (!model || id <= 0)
        return QString();
    const int row = model->rowOfId(id);
    if (row < 0)
        return QString();
    return model->fieldData(row, QLatin1String(field), Qt::EditRole).toString();
}

QString WOXPrintDefects::statusText(int defectId) const
{
    return fieldText(m_statusModel, fieldText(m_defectModel, defectId, "status_id").toInt(), "status");
}

// A name P1 with an index B gives P1, a space, text 27 and B. Either part stands alone when the
// other is missing, and text 3 stands for both.
QString WOXPrintDefects::planText(int defectId) const
{
    const int planInfoId = fieldText(m_defectModel, defectId, "plan_info_id").toInt();
    const QString name = fieldText(m_planModel, planInfoId, "plan_name");
    const QString index = fieldText(m_planModel, planInfoId, "plan_index");
    const QString indexText = WOXPrintTexts::instance()->text(27) + index;
    if (name.isEmpty())
        return index.isEmpty() ? WOXPrintTexts::instance()->text(3) : indexText;
    return index.isEmpty() ? name : name + QLatin1Char(' ') + indexText;
}

void WOXPrintDefects::outlineCell(QPainter &painter, const QRect &frame)
{
    clipToPage(painter);
    // The pen is put back because paintCell draws the value next, which would otherwise come out
    // gray.
    const QPen previous = painter.pen();
    QPen pen = previous;
    pen.setWidth(m_pw);
    pen.setColor(Qt::gray);
    painter.setPen(pen);
    painter.drawRects(&frame, 1);
    painter.setPen(previous);
}

// Leaves the body font set, as fittedValue does. Code that measures or draws a label after either
// of them must set the bold font again.
void WOXPrintDefects::paintCell(QPainter &painter, const QRect &labelBox, const QString &label, const QRect &frame,
                                const QRect &valueBox, const QString &value)
{
    painter.setFont(m_bodyBoldFont);
    drawTextInRect(painter, labelBox, label);
    outlineCell(painter, frame);
    painter.setFont(body_font);
    drawTextInRect(painter, valueBox, value);
}

// Shortens value in place, so the caller must draw the string it passed in and not the one it
// read. A negative available turns shortening off, as for the dates. A value 500 wide with 300
// available is elided and its box set to 300.
QRect WOXPrintDefects::fittedValue(QPainter &painter, QString &value, int available, int x, int y)
{
    painter.setFont(body_font);
    QRect box = measured(painter, value);
    if (available >= 0 && box.width() > available) {
        value = elideFirstLine(painter, available, value);
        box.setWidth(available);
    }
    box.moveTo(x, y);
    return box;
}

// Measuring stays outside the dryRun checks, so that both passes break the pages at the same
// places. After true, the caller must hand index, photosPending and pendingPhotos back unchanged
// for the next page: with photosPending set, the text of the defect at index is done and its
// remaining photos come first; otherwise that defect is laid out from its first line.
bool WOXPrintDefects::paintCompactList(QPainter &painter, const QVector<DefectPrintRecord> &defects, int &index,
                                       bool dryRun, bool &photosPending, QVector<ListPhoto> &pendingPhotos)
{
    WOXPrintTexts *texts = WOXPrintTexts::instance();
    int y = content_top;
    const int W = content_width;
    const int T = (W - 2 * (m_px + m_hx)) / 3;
    const int px = m_px;
    const int py = m_py;
    const int pw = m_pw;
    const int hx = m_hx;
    if (m_photosInList && photosPending && !pendingPhotos.isEmpty()) {
        paintPhotoRows(painter, y, dryRun, pendingPhotos);
        if (!pendingPhotos.isEmpty()) {
            photosPending = true;
            return true;
        }
        // The photos carried over are finished and with them their defect; the next one follows
        // below them on the same page.
        ++index;
    }
    photosPending = false;
    if (index >= defects.size())
        return false;
    while (true) {
        painter.setFont(m_bodyBoldFont);
        const int hB = measured(painter, QStringLiteral("Xy")).height();
        // On an empty page a block is placed whatever its size, so that every page makes progress.
        const bool emptyPage = y == content_top;
        // Three lines with padding above and below each: with hB 100 and py 8 the block takes 348,
        // so in a list area ending at 4000 the last possible start is 3652.
        if (y + 3 * (hB + 2 * py) > page_bottom && !emptyPage)
            return true;
        const DefectPrintRecord &record = defects.at(index);
        const int id = record.value(0).toInt();
        if (m_photosInList) {
            // Read before anything is painted, because the check below may still send the whole
            // defect to the next page to keep its text with its first row of photos. photosPending
            // is false then, so the next page reads them again.
            pendingPhotos = getThumbnailsOfDefect(id, !dryRun);
            if (!pendingPhotos.isEmpty() && !thumbnailsFit(y + 3 * hB + m_lineH, pendingPhotos) && !emptyPage)
                return true;
        }

        // Line 1: title and description.
        const int y1 = y;
        // A copy, since its width may grow for this one defect. The other label boxes are moved in
        // place, which leaves their sizes as measured.
        QRect titleBox = m_labels[0];
        titleBox.moveTo(px, y1 + py);
        const QString titleText = texts->text(4) + QLatin1Char(' ') + record.value(1) + QStringLiteral(": ");
        // A number longer than the four digits measured keeps its colon and the space after it.
        painter.setFont(m_bodyBoldFont);
        titleBox.setWidth(qMax(titleBox.width(), measured(painter, titleText).width()));
        QString description = plainText(fieldText(m_defectModel, id, "description"));
        const QRect descriptionBox =
            fittedValue(painter, description, W - titleBox.width(), px + titleBox.width(), y1 + py);
        if (!dryRun)
            paintCell(painter, titleBox, titleText,
                      QRect(int(0.5 * pw), y1, W - pw, titleBox.height() + 2 * py), descriptionBox, description);
        y = y1 + titleBox.height() + 2 * py;

        // Line 2: company and room.
        const int y2 = y;
        QRect &companyLabel = m_labels[1];
        QRect &roomLabel = m_labels[2];
        companyLabel.moveTo(px, y2 + py);
        roomLabel.moveTo(2 * (T + hx), y2 + py);
        const int h2 = qMax(companyLabel.height(), roomLabel.height());
        QString company = orPlaceholder(record.value(2));
        const QRect companyBox = fittedValue(painter, company, 2 * T + hx - companyLabel.width(),
                                             px + companyLabel.width() + px, y2 + py);
        QString room = orPlaceholder(fieldText(m_defectModel, id, "roomname"));
        const QRect roomBox = fittedValue(painter, room, T - roomLabel.width(),
                                          2 * (T + hx) + roomLabel.width(), y2 + py);
        if (!dryRun) {
            paintCell(painter, companyLabel, texts->text(5),
                      QRect(int(0.5 * pw), y2, int(2 * T + 1.5 * hx), companyLabel.height() + 2 * py), companyBox,
                      company);
            paintCell(painter, roomLabel, texts->text(6),
                      QRect(int(2 * T + 0.5 * pw + 1.5 * hx), y2, int(W - 0.5 * pw - 2 * T - 1.5 * hx), h2 + 2 * py),
                      roomBox, room);
        }
        y = y2 + h2 + 2 * py;

        // Line 3: status, priority and the current deadline.
        const int y3 = y;
        QRect &statusLabel = m_labels[3];
        QRect &priorityLabel = m_labels[4];
        statusLabel.moveTo(px, y3 + py);
        priorityLabel.moveTo(T + hx, y3 + py);
        QString status = orPlaceholder(statusText(id));
        const QRect statusBox =
            fittedValue(painter, status, T - statusLabel.width(), px + statusLabel.width() + px, y3 + py);
        QString priority = orPlaceholder(fieldText(m_defectModel, id, "priority"));
        const QRect priorityBox =
            fittedValue(painter, priority, T - priorityLabel.width(), T + hx + priorityLabel.width(), y3 + py);
        const QString kind = record.value(3);
        QString deadlineLabel;
        // Texts 9, 10 and 11 are the labels the detailed list gives to correction_date, deadline_1
        // and deadline_2. Without a date the kind does not count: kind 2 with an empty value gets
        // text 9 and the placeholder. Any other kind with a date leaves the label empty.
        if (record.value(4).isEmpty() || kind == QLatin1String("0"))
            deadlineLabel = texts->text(9);
        else if (kind == QLatin1String("1"))
            deadlineLabel = texts->text(10);
        else if (kind == QLatin1String("2"))
            deadlineLabel = texts->text(11);
        // fittedValue left the body font set, but the label must be measured in the bold font that
        // paintCell draws it in.
        painter.setFont(m_bodyBoldFont);
        QRect deadlineLabelBox = measured(painter, deadlineLabel);
        deadlineLabelBox.moveTo(2 * (T + hx), y3 + py);
        QString deadline = orPlaceholder(record.value(4));
        const QRect deadlineBox =
            fittedValue(painter, deadline, -1, deadlineLabelBox.x() + deadlineLabelBox.width(), y3 + py);
        if (!dryRun) {
            paintCell(painter, statusLabel, texts->text(7),
                      QRect(int(0.5 * pw), y3, int(T + 0.5 * hx), statusLabel.height() + 2 * py), statusBox, status);
            paintCell(painter, priorityLabel, texts->text(8),
                      QRect(int(T + 0.5 * pw + 0.5 * hx), y3, T + hx, priorityLabel.height() + 2 * py), priorityBox,
                      priority);
            paintCell(painter, deadlineLabelBox, deadlineLabel,
                      QRect(int(2 * T + 0.5 * pw + 1.5 * hx), y3, int(W - 0.5 * pw - 2 * T - 1.5 * hx),
                            deadlineLabelBox.height() + 2 * py),
                      deadlineBox, deadline);
        }
        // Counts the text height without the padding, so the foot of the frame reaches into the
        // space added next.
        y = y3 + qMax(deadlineBox.height(), deadlineLabelBox.height());

        if (m_photosInList && !pendingPhotos.isEmpty()) {
            y += m_lineH;
            paintPhotoRows(painter, y, dryRun, pendingPhotos);
            if (!pendingPhotos.isEmpty()) {
                photosPending = true;
                return true;
            }
        }
        y += m_lineH;
        ++index;
        if (index >= defects.size())
            return false;
    }
}

// Shares its paging rules with paintCompactList, but here a defect may also break between its
// sections: section is the first one still to be placed, and the caller must keep it between pages
// along with index and the photos.
bool WOXPrintDefects::paintDetailedList(QPainter &painter, const QVector<DefectPrintRecord> &defects, int &index,
                                        int &section, bool dryRun, bool &photosPending, QVector<ListPhoto> &pendingPhotos)
{
    int y = content_top;
    // Photos are carried over with section at TitleSection. A later section means that the text of
    // the defect has to go on first.
    if (m_photosInList && photosPending && !pendingPhotos.isEmpty() && section == TitleSection) {
        paintPhotoRows(painter, y, dryRun, pendingPhotos);
        if (!pendingPhotos.isEmpty()) {
            photosPending = true;
            return true;
        }
        ++index;
    }
    photosPending = false;
    if (index >= defects.size())
        return false;
    while (true) {
        const DefectPrintRecord &record = defects.at(index);
        const int id = record.value(0).toInt();
        if (m_photosInList) {
            pendingPhotos = getThumbnailsOfDefect(id, !dryRun);
        }
        // The title with its description stays with the correction instruction: a block that
        // starts with its heading alone at the foot of a page starts on the next page.
        if (section == TitleSection && y != content_top) {
            // A trial on a copy of y with dryRun set, so nothing is painted and the real position
            // stays. Without force it fails when either section lacks room. At the list top it is
            // left out, as a new page would offer no more space.
            int below = y;
            if (!paintDetailedSection(painter, record, id, TitleSection, below, true, false)
                || !paintDetailedSection(painter, record, id, InstructionSection, below, true, false))
                return true;
        }
        for (int s = section; s <= DeadlineLine; ++s) {
            // On an empty page a section is placed whatever its size, so that every page makes
            // progress.
            if (!paintDetailedSection(painter, record, id, s, y, dryRun, y == content_top)) {
                section = s;
                return true;
            }
            section = s + 1;
        }
        if (m_photosInList && !pendingPhotos.isEmpty()) {
            // Unlike in the compact list, the text is not held back when no row of photos fits
            // below it; the photos then start the next page.
            y += m_lineH;
            paintPhotoRows(painter, y, dryRun, pendingPhotos);
            if (!pendingPhotos.isEmpty()) {
                // The loop left section past DeadlineLine, and the photo branch that starts the
                // next page asks for TitleSection.
                section = TitleSection;
                photosPending = true;
                return true;
            }
        }
        y += m_lineH;
        ++index;
        section = TitleSection;
        if (index >= defects.size())
            return false;
    }
}

// Places one section at y and moves y below it. Without room and without force it returns false
// before painting and leaves y alone, so the caller can use it as a trial or repeat the section on
// the next page.
bool WOXPrintDefects::paintDetailedSection(QPainter &painter, const DefectPrintRecord &record, int id, int section,
                                           int &y, bool dryRun, bool force)
{
    WOXPrintTexts *texts = WOXPrintTexts::instance();
    const int W = content_width;
    const int Q = (W - 3 * m_hx) / 4;
    const int px = m_px;
    const int py = m_py;
    const int pw = m_pw;
    const int hx = m_hx;
    const int xyW = m_xyWidth;

    if (section == TitleSection || section == InstructionSection) {
        const bool description = section == TitleSection;
        const QRect &label = m_labels[description ? 5 : 6];
        const QRect &titleBox = m_labels[0];
        QString text;
        if (description) {
            const QString stored = fieldText(m_defectModel, id, "description");
            text = plainText(stored.isEmpty() ? texts->text(3) : stored);
        } else {
            text = orPlaceholder(plainText(fieldText(m_defectModel, id, "correction_instruction")));
        }
        painter.setFont(body_font);
        // Wrapped to the width beside the label, where the first line goes. What follows is laid
        // out anew below it over the full width, so of the other lines only their presence
        // matters.
        const QStringList lines = wrapTextToWidth(painter, W - 2 * (pw + px) - label.width(), text);
        const QString first = lines.value(0, QStringLiteral(" "));
        QString remainder;
        int restH = 0;
        QRect restBox;
        if (lines.size() >= 2) {
            // Taken from the text and not from the wrapped lines, which have lost their line
            // breaks. When a break ended the first line the remainder begins with it; for a
            // description it is removed, so that no blank line opens the block.
            remainder = text.mid(first.size());
            if (description && remainder.startsWith(QLatin1Char('\n')))
                remainder.remove(0, 1);
            restBox = painter.boundingRect(QRect(0, 0, W, 0), WrapFlags, remainder);
            restH = restBox.height();
        }
        QRect firstBox = measured(painter, first);
        if (description && firstBox.height() < label.height())
            firstBox.setHeight(label.height());
        const int top = description ? titleBox.height() : 0;
        // The height left for the remainder. From y 500, with a heading of 120, a label of 100 and
        // a list area ending at 4000, it is 3280; a forced remainder 5000 high is cut to that.
        const int room = page_bottom - y - top - label.height();
        if (top + label.height() + restH > page_bottom - y) {
            if (!force)
                return false;
            // Alone on its page and still too long: the remainder is cut at the list bottom.
            restH = qMax(0, room);
        }
        const int d = y + top;
        if (!dryRun) {
            if (description) {
                QFont titleFont = m_bodyBoldFont;
                titleFont.setPointSizeF(titleFont.pointSizeF() + 2);
                painter.setFont(titleFont);
                drawTextInRect(painter, QRect(QPoint(0, y), titleBox.size()),
                               texts->text(4) + QLatin1Char(' ') + record.value(1), WrapFlags);
            }
            painter.setFont(m_bodyBoldFont);
            drawTextInRect(painter, QRect(QPoint(px, d + py), label.size()),
                           texts->text(description ? 28 : 22));
            outlineCell(painter, QRect(int(0.5 * pw), d, W - pw, label.height() + restH + 2 * py));
            painter.setFont(body_font);
            drawTextInRect(painter, QRect(QPoint(px + label.width(), d + py), firstBox.size()), first);
            if (restH > 0)
                drawTextInRect(painter, QRect(px, d + label.height() + py, restBox.width(), restH + py), remainder,
                               WrapFlags);
        }
        y = d + label.height() + restH + 2 * py;
        return true;
    }

    // Lines of cells on a grid of four columns.
    struct Cell {
        // label is an index into m_labels and text the number of the text measured for that box,
        // so the two must be a pair from measureLabels, such as 7 and 23.
        int label;
        int text;
        QString value;
        int labelX;
        int available; // -1: never shortened
        int frameX;
        int frameWidth;
    };
    // One height serves the whole row, so that its frames line up.
    const int hL = m_labels[1].height();
    if (y + hL > page_bottom && !force)
        return false;
    // With W 4048, hx 16 and pw 4, Q is 1000. The wide frame runs from 2 to 2026, where secondX
    // starts; a frame of Q + hx from there ends at 3042, which is lastX, and lastWidth of 1006
    // closes the row at 4048. Changing one of these measures alone opens a gap or an overlap.
    const int lastX = int(0.5 * pw + 3 * Q + 2.5 * hx);
    const int lastWidth = int(W - 0.5 * pw - 3 * Q - 2.5 * hx);
    const int secondX = int(0.5 * pw + 2 * Q + 1.5 * hx);
    const int wideWidth = int(2 * Q + 1.5 * hx);
    QVector<Cell> cells;
    switch (section) {
    case CompanyLine:
        cells = {{1, 5, record.value(2), px, 2 * Q + hx - px - m_labels[1].width(), int(0.5 * pw), wideWidth},
                 {7, 23, fieldText(m_defectModel, id, "type"), 2 * Q + xyW, 2 * Q + hx - px - m_labels[7].width(),
                  int(2 * Q + 0.5 * pw + 1.5 * hx), int(W - 0.5 * pw - 2 * Q - 1.5 * hx)}};
        break;
    case StatusLine:
        cells = {{3, 7, statusText(id), px, 2 * Q + hx - px - m_labels[3].width(), int(0.5 * pw), wideWidth},
                 {9, 25, dateText(fieldText(m_defectModel, id, "creation_date")), 2 * Q + xyW, -1, secondX, Q + hx},
                 {8, 24, fieldText(m_defectModel, id, "user_id"), 3 * (Q + hx), Q - m_labels[8].width(), lastX,
                  lastWidth}};
        break;
    case LocationLine:
        cells = {{11, 19, planText(id), px, 2 * Q + hx - px - m_labels[11].width(), int(0.5 * pw), wideWidth},
                 {2, 6, fieldText(m_defectModel, id, "roomname"), 2 * Q + xyW, Q + px - m_labels[2].width(), secondX,
                  Q + hx},
                 {10, 26, fieldText(m_defectModel, id, "roombook_number"), 3 * (Q + hx),
                  Q - px - m_labels[10].width(), lastX, lastWidth}};
        break;
    // DeadlineLine, as the title and the instruction have returned above.
    default:
        cells = {{4, 8, fieldText(m_defectModel, id, "priority"), px, Q - m_labels[4].width(), int(0.5 * pw),
                  int(Q + 0.5 * hx)},
                 {12, 9, dateText(fieldText(m_defectModel, id, "correction_date")), Q + hx, -1, int(0.5 * pw + Q + 0.5 * hx),
                  Q + hx},
                 {13, 10, dateText(fieldText(m_defectModel, id, "deadline_1")), 2 * (Q + hx), -1, secondX, Q + hx},
                 {14, 11, dateText(fieldText(m_defectModel, id, "deadline_2")), 3 * (Q + hx), -1, lastX, lastWidth}};
        break;
    }
    for (Cell &cell : cells) {
        QRect &label = m_labels[cell.label];
        label.moveTo(cell.labelX, y + py);
        QString value = orPlaceholder(cell.value);
        QRect valueBox = fittedValue(painter, value, cell.available, cell.labelX + label.width(), y + py);
        valueBox.setHeight(hL);
        if (!dryRun)
            paintCell(painter, label, texts->text(cell.text), QRect(cell.frameX, y, cell.frameWidth, hL + 2 * py),
                      valueBox, value);
    }
    // The last line leaves out the padding, as the caller adds a line of space after it.
    y += section == DeadlineLine ? hL : hL + 2 * py;
    return true;
}
