#pragma once
// The columns of the main window's defect table in its two formats, with their default width
// rules (mode as WOXTableView::setColumnWidthByName; -1: hidden in that format).

struct ColumnRule {
    const char *field;
    int shortMode;
    int shortWidth;
    int longMode;
    int longWidth;
};

inline const ColumnRule DefectColumns[] = {
    {"number", 0, 40, 0, 40},           {"description", 2, 65, 0, 120},  {"company_id", 2, 35, 0, 100},
    {"type", -1, 0, 0, 60},             {"user_id", -1, 0, 0, 75},       {"creation_date", -1, 0, 0, 75},
    {"roomname", 0, 50, 0, 50},         {"roombook_number", -1, 0, 0, 90}, {"plan_info_id", -1, 0, 0, 70},
    {"image_cnt", -1, 0, 0, 40},        {"correction_instruction", -1, 0, 0, 140},
    {"priority", 0, 75, 0, 80},         {"correction_date", 0, 70, 0, 80}, {"deadline_1", -1, 0, 0, 80},
    {"deadline_2", -1, 0, 0, 80},       {"status_id", 0, 80, 0, 100},
};
