#pragma once
// The columns of the main window's defect table in its two formats, with their default width
// rules (none: hidden in that format). In the short format the columns that hold texts share
// the room the others leave.
#include "ovxcolumnwidth.h"

#include <optional>

struct ColumnRule {
    const char *field;
    std::optional<ovx::ColumnWidth> shortRule;
    int shortWidth;
    std::optional<ovx::ColumnWidth> longRule;
    int longWidth;
};

namespace woxdefectcolumns {
constexpr std::optional<ovx::ColumnWidth> Px = ovx::ColumnWidth::Fixed;
constexpr std::optional<ovx::ColumnWidth> Pc = ovx::ColumnWidth::ShareOfRest;
constexpr std::optional<ovx::ColumnWidth> No = std::nullopt;

inline const ColumnRule DefectColumns[] = {
    {"number", Px, 40, Px, 40},           {"description", Pc, 50, Px, 120},  {"company_id", Pc, 30, Px, 100},
    {"type", No, 0, Px, 60},             {"user_id", No, 0, Px, 75},       {"creation_date", No, 0, Px, 75},
    {"roomname", Pc, 20, Px, 50},         {"roombook_number", No, 0, Px, 90}, {"plan_info_id", No, 0, Px, 70},
    {"image_cnt", No, 0, Px, 40},        {"correction_instruction", No, 0, Px, 140},
    {"priority", Px, 75, Px, 80},         {"correction_date", Px, 70, Px, 80}, {"deadline_1", No, 0, Px, 80},
    {"deadline_2", No, 0, Px, 80},       {"status_id", Px, 80, Px, 100},
};
} // namespace woxdefectcolumns

using woxdefectcolumns::DefectColumns;
