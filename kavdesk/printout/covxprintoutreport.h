#pragma once
// The daily report printout: prints the reports of report_ids, each on new sheets with its own
// page numbering, in a counting pass and a drawing pass that take the same layout decisions.
// This header holds what readers and layout share: the layout state, the output preparation,
// the emptiness test of a section column and the small date and time texts.
#include "covxprintout.h"

#include <QList>
#include <QSet>

class COvxPrintoutReport : public COvxPrintout
{
    Q_OBJECT
public:
    COvxPrintoutReport(QObject *parent, const QList<int> &reportIds);

    bool prepare_output(int mode, const QString &defaultFolder, const QString &filePath, bool ask, int kind);
    static bool is_table_empty(const COvxSectionColumn &column);
    static QString format_removal_deadline(const QString &isoDate);
    static QString format_recovery_deadline(const QString &isoDate);
    static QString format_time(const QString &isoTime);

    QList<int> report_ids;
    int current_report_id = -1;
    int gap = 0;
    int half_gap = 0;
    int line_spacing = 0;
    int half_spacing = 0;
    int caption_width = 0;
    QFont caption_font;
    QFont small_font;
    int head_height = 0;
    bool drawing = false;
    bool section_printed = false;
    int cursor_y = 0;
    int separator_top = 0;
    int separator_bottom = 0;
    bool page_broken = false;
    // Photos of the report being rendered, by category 1 to 5 (index 0 to 4).
    QSet<int> photo_ids[5];
};
