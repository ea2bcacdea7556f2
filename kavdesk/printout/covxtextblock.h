#pragma once
// The records in which printouts hand texts to their layout: one paragraph (COvxTextBlock),
// a cell or caption of paragraphs stacked top to bottom (COvxTextBlockList) and a column of
// cells (COvxSectionColumn; row i of a section is cell i of each column).
#include "ovxpageframe.h"

#include <QFont>
#include <QList>
#include <QString>

struct COvxTextBlock {
    COvxTextBlock() = default;
    explicit COvxTextBlock(const QString &t)
        : text(t)
    {
    }
    COvxTextBlock(const QString &t, const QFont &f)
        : text(t)
        , font(f)
        , ownFont(true)
    {
    }

    // "\n" splits it into parts laid out one under the other; rich-text sections hold HTML.
    QString text;
    // Used only when ownFont is set; else the block takes the font the layout is given.
    QFont font;
    bool ownFont = false;
};

using COvxTextBlockList = QList<COvxTextBlock>;
using COvxSectionColumn = QList<COvxTextBlockList>;

// One of the three headline texts of the page header with its measured box.
using COvxHeadlineCell = OvxHeadlineCell;
