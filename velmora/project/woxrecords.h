/*
 * Holds plain values with no behaviour of their own: a caller default-constructs a struct, sets
 * the members it knows, and the others keep the defaults given here.
 */
#pragma once
// The records that the project's append operations take, field by field as the columns.
#include <QDate>
#include <QDateTime>
#include <QString>

struct WOXDefectRecord {
    QString description;
    int company_id = 0;
    QString user_id;
    // An unset QDate is null, so isValid() tells it from a real day.
    QDate creation_date;
    QString roomname;
    QString roombook_number;
    QDate correction_date;
    int imported_report_id = -1;
    int ostrel_id = -1;
};

struct WOXPhotoRecord {
    int defect_id = 0;
    QDate date;
    QString caption;
    QString comment;
    int image_id = 0;
    int ostrel_id = -1;
};

struct WOXMarkerRecord {
    int type = 1;
    double pos_x = 0;
    double pos_y = 0;
    // Starts at 1, the neutral factor; 0 would collapse whatever is scaled by it.
    double scale_factor = 1;
    double rotation_angle = 0;
    QString color1;
    QString color2;
    double linewidth = 0;
    double transform_point_x = 0;
    double transform_point_y = 0;
    int plan_info_id = -1;
    int defect_id = -1;
};

struct WOXMarkerTextRecord {
    double pos_x = 0;
    double pos_y = 0;
    double scale_factor = 1;
    double rotation_angle = 0;
    double transform_point_x = 0;
    double transform_point_y = 0;
    QString text;
    QString color;
    int text_properties = 0;
    QString font_family;
    int font_size = 0;
    int plan_info_id = -1;
    int defect_id = -1;
};

struct WOXReportRecord {
    int ostrel_id = -1;
    QString number;
    // An int and not a bool: the default -1 is distinct from both 0 and 1.
    int locked = -1;
    QString user_id;
    QDateTime creation_date;
    int exported_by_app = -1;
    QDateTime import_version;
};
