/*
 * Builds lists of SQL statements for diary files in two older table layouts, and turns such a list
 * into a SQLite file. Both layout functions start from the shared tables and add their own,
 * reusing constants that hold either a whole statement or a bare column list to be completed.
 * createFile writes a list into a fresh file, while createCurrentWith starts from a current diary
 * and changes it. The constants are built during static initialisation, so the layout functions
 * must not be called from static initialisers in other source files.
 */
#include "oldlayouts.h"

#include "diaryfixture.h"
#include "fixtures.h"

#include <QFile>

namespace oldlayouts {

namespace {
// Tables that every layout has as they are today.
const QStringList CommonTables = {
    "CREATE TABLE id_generator (id_table TEXT PRIMARY KEY, id_counter INTEGER NOT NULL)",
    "CREATE TABLE meta (key TEXT PRIMARY KEY, value TEXT NOT NULL)",
    "CREATE TABLE image (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, image BLOB NOT NULL, image_ct TEXT NOT NULL, "
    "image_width INT NOT NULL, image_height INT NOT NULL, thumbnail BLOB NOT NULL, thumbnail_ct TEXT NOT NULL, "
    "thumbnail_width INT NOT NULL, thumbnail_height INT NOT NULL)",
    "CREATE TABLE addresslist (id INTEGER NOT NULL PRIMARY KEY, name TEXT NOT NULL)",
    "CREATE TABLE addresslist_item (id INTEGER NOT NULL PRIMARY KEY, addresslist_id INTEGER NOT NULL, active INTEGER "
    "NOT NULL, bcc INTEGER NOT NULL, type VARCHAR (64) NOT NULL, lastname VARCHAR (64) NOT NULL, company VARCHAR "
    "(128) NOT NULL, email VARCHAR (128) NOT NULL)",
};

// A complete statement including the closing bracket. firstLayout uses it as it is; middleLayout
// removes the last character to append columns, so the text must keep ending in ")" with nothing
// after it.
const QString FirstKav =
    "CREATE TABLE kav (id INTEGER NOT NULL PRIMARY KEY, name VARCHAR (64) NOT NULL, logo_image_id INTEGER, "
    "logo_align INTEGER NOT NULL, headline_left TEXT NOT NULL, headline_center TEXT NOT NULL, headline_right TEXT "
    "NOT NULL, footer_left TEXT NOT NULL, footer_center TEXT NOT NULL, footer_right TEXT NOT NULL, createdate "
    "DATETIME NOT NULL, entrycounter INTEGER NOT NULL, email_subject TEXT NOT NULL, email_body TEXT NOT NULL, "
    "display_empty_categories INTEGER NOT NULL)";
const QString FirstCompany =
    "CREATE TABLE company (id INTEGER NOT NULL PRIMARY KEY, category INTEGER NOT NULL, type VARCHAR (64) NOT NULL, "
    "firstname VARCHAR (64) NOT NULL, lastname VARCHAR (64) NOT NULL, company VARCHAR (128) NOT NULL, street VARCHAR "
    "(128) NOT NULL, plz VARCHAR (16) NOT NULL, city VARCHAR (64) NOT NULL, telephone VARCHAR (64) NOT NULL, telefax "
    "VARCHAR (64) NOT NULL, mobile VARCHAR (64) NOT NULL, email VARCHAR (128) NOT NULL)";
// Only the column list, without CREATE TABLE or brackets, because the two layouts close it
// differently: firstLayout adds just the bracket, middleLayout adds three notice columns first. It
// must not end in a comma, since the appended text brings its own.
const QString FirstEntryColumns =
    "id INTEGER NOT NULL PRIMARY KEY, locked INTEGER NOT NULL, persistent_document BLOB, persistent_document_ct "
    "TEXT, number TEXT NOT NULL, inspection_date DATE NOT NULL, inspection_time_from TIME NOT NULL, "
    "inspection_time_to TIME NOT NULL, env_time TIME NOT NULL, env_weather1 TEXT NOT NULL, env_weather2 TEXT NOT "
    "NULL, env_weather3 TEXT NOT NULL, env_temperature TEXT NOT NULL, env_humidity TEXT NOT NULL, progress TEXT NOT "
    "NULL, deficiencies TEXT NOT NULL, tests TEXT, interventions TEXT, special_incidents TEXT, "
    "construction_material_sample INTEGER NOT NULL";
const QString Attendee = "CREATE TABLE entry_attendee (id INTEGER NOT NULL PRIMARY KEY, entry_id INTEGER NOT NULL, "
                         "company_id INTEGER, comment TEXT NOT NULL)";
const QString Task = "CREATE TABLE entry_task (id INTEGER NOT NULL PRIMARY KEY, entry_id INTEGER NOT NULL, type INTEGER "
                     "NOT NULL, description TEXT NOT NULL, company_id INTEGER)";
// A bare column list like FirstEntryColumns. Both layouts append the date column, and middleLayout
// also company_id, so date is not part of the list here.
const QString PhotoColumns = "id INTEGER NOT NULL PRIMARY KEY, entry_id INTEGER NOT NULL, pos INTEGER NOT NULL, type "
                             "INTEGER NOT NULL, photo_image_id INTEGER, caption TEXT NOT NULL, comment TEXT NOT NULL";
} // namespace

QStringList firstLayout()
{
    // Adjacent literals join into one string, so the comma after each statement is what separates
    // list elements; a missing one between two literals would merge two statements.
    return CommonTables + QStringList{
        FirstKav,
        FirstCompany,
        "CREATE TABLE entry (" + FirstEntryColumns + ")",
        Attendee,
        "CREATE TABLE entry_workforce (id INTEGER NOT NULL PRIMARY KEY, entry_id INTEGER NOT NULL, company_id INTEGER, "
        "comment TEXT NOT NULL, count1 INTEGER, type1 TEXT, count2 INTEGER, type2 TEXT, count3 INTEGER, type3 TEXT)",
        "CREATE TABLE entry_progress (id INTEGER NOT NULL PRIMARY KEY, entry_id INTEGER NOT NULL, type INTEGER NOT "
        "NULL, description TEXT NOT NULL, company_id INTEGER)",
        "CREATE TABLE entry_photo (" + PhotoColumns + ", date DATE NOT NULL)",
        Task,
        "CREATE TABLE entry_constructionmeasure (id INTEGER NOT NULL PRIMARY KEY, entry_id INTEGER NOT NULL, "
        "description TEXT NOT NULL, timefrom TIME NOT NULL, timeto TIME NOT NULL, company_id INTEGER)",
        "CREATE TABLE entry_constructionmaterial (id INTEGER NOT NULL PRIMARY KEY, entry_id INTEGER NOT NULL, material "
        "TEXT NOT NULL, process TEXT NOT NULL, company_id INTEGER, material_temperature INTEGER NOT NULL, conditions "
        "TEXT NOT NULL, conditions_ok INTEGER NOT NULL, workflow TEXT NOT NULL, workflow_ok INTEGER NOT NULL, note "
        "TEXT NOT NULL)",
        "CREATE TABLE entry_scheduleddelivery (id INTEGER NOT NULL PRIMARY KEY, entry_id INTEGER NOT NULL, "
        "deliverynumber TEXT NOT NULL, deliveryindex TEXT NOT NULL, deliverydate DATE NOT NULL, company_id INTEGER, "
        "comment TEXT NOT NULL)",
    };
}

// Rebuilds the tables whose shape changed and adds new ones: 21 statements against 16 in
// firstLayout. Workforce has one count and type per row in place of three numbered pairs, and the
// material table loses conditions_ok and workflow_ok but gains quantity, unit and document.
QStringList middleLayout()
{
    // Columns that earlier upgrades added carry the definitions of their steps.
    QString kav = FirstKav;
    // Drops the closing bracket of FirstKav, so the text appended next continues the column list
    // and brings its own bracket. kav is a copy, which leaves the shared constant intact for
    // firstLayout.
    kav.chop(1);
    // SQLite accepts a NOT NULL column in ALTER TABLE ... ADD COLUMN only with a default other
    // than NULL, so the definitions taken over from upgrade steps pair NOT NULL with DEFAULT. The
    // address columns default to -1, the second logo id to 0.
    kav += ", projectnumber TEXT, projectaddress TEXT, projectdescription TEXT, show_projectname INTEGER NOT NULL "
           "DEFAULT 0, show_projectnumber INTEGER NOT NULL DEFAULT 0, show_headleft INTEGER NOT NULL DEFAULT 0, "
           "show_headcenter INTEGER NOT NULL DEFAULT 0, show_headright INTEGER NOT NULL DEFAULT 0, show_footerleft "
           "INTEGER NOT NULL DEFAULT 0, show_footercenter INTEGER NOT NULL DEFAULT 0, show_footerright INTEGER NOT NULL "
           "DEFAULT 0, show_projectaddress INTEGER NOT NULL DEFAULT 0, show_projectdescription INTEGER NOT NULL "
           "DEFAULT 0, show_address1 INTEGER DEFAULT 0, show_address2 INTEGER DEFAULT 0, show_address3 INTEGER "
           "DEFAULT 0, address1 INTEGER DEFAULT -1, address2 INTEGER DEFAULT -1, address3 INTEGER DEFAULT -1, "
           "logo2_image_id INTEGER NOT NULL DEFAULT 0, logo2_align INTEGER NOT NULL DEFAULT 0)";
    // Here entry_progress.date is NOT NULL without a default, so a test that inserts progress rows
    // into this layout has to supply a date.
    return CommonTables + QStringList{
        kav,
        FirstCompany,
        "CREATE TABLE entry (" + FirstEntryColumns +
            ", notice TEXT, print_notice INTEGER NOT NULL DEFAULT 1, print_telephone_notice INTEGER NOT NULL DEFAULT 1)",
        Attendee,
        "CREATE TABLE entry_workforce(id INTEGER NOT NULL PRIMARY KEY,entry_id INTEGER NOT NULL,company_id INTEGER,"
        "comment TEXT NOT NULL,person_count INTEGER NOT NULL,person_type  TEXT NOT NULL,man_hours REAL, pos INTEGER NOT "
        "NULL DEFAULT 0)",
        "CREATE TABLE entry_time_recording(id INTEGER NOT NULL PRIMARY KEY,entry_id INTEGER NOT NULL,workforce_id "
        "INTEGER NOT NULL,person_count INTEGER,person_type TEXT NOT NULL,time_from TIME,time_to TIME,breaks "
        "INTEGER,hours REAL)",
        "CREATE TABLE entry_progress (id INTEGER NOT NULL PRIMARY KEY, entry_id INTEGER NOT NULL, type INTEGER NOT "
        "NULL, description TEXT NOT NULL, company_id INTEGER, date DATE NOT NULL)",
        "CREATE TABLE entry_photo (" + PhotoColumns + ", date DATE NOT NULL, company_id INTEGER)",
        Task,
        "CREATE TABLE entry_constructionmeasure (id INTEGER NOT NULL PRIMARY KEY, entry_id INTEGER NOT NULL, "
        "description TEXT NOT NULL, timefrom TIME NOT NULL, timeto TIME NOT NULL, company_id INTEGER, location TEXT, "
        "kks TEXT)",
        "CREATE TABLE entry_constructionmaterial(id INTEGER NOT NULL PRIMARY KEY,entry_id INTEGER NOT NULL,material "
        "TEXT NOT NULL,quantity REAL,unit TEXT,process TEXT NOT NULL,company_id INTEGER,material_temperature INTEGER "
        "NOT NULL,conditions TEXT NOT NULL,workflow TEXT NOT NULL,note TEXT NOT NULL,document TEXT)",
        "CREATE TABLE entry_scheduleddelivery (id INTEGER NOT NULL PRIMARY KEY, entry_id INTEGER NOT NULL, "
        "deliverynumber TEXT NOT NULL, deliveryindex TEXT NOT NULL, deliverydate DATE NOT NULL, company_id INTEGER, "
        "comment TEXT NOT NULL, document TEXT)",
        "CREATE TABLE external_entry_number(number TEXT NOT NULL,filepath TEXT NOT NULL)",
        "CREATE TABLE entry_telephone_notice(id INTEGER NOT NULL PRIMARY KEY,entry_id INTEGER NOT NULL,description "
        "TEXT NOT NULL,company_id INTEGER,time TIME NOT NULL)",
        "CREATE TABLE entry_concern(id INTEGER NOT NULL PRIMARY KEY,entry_id INTEGER NOT NULL,description TEXT NOT "
        "NULL,company_id INTEGER)",
        "CREATE TABLE entry_equipment(id INTEGER NOT NULL PRIMARY KEY,entry_id INTEGER NOT NULL,equipment TEXT NOT "
        "NULL,operating_zone TEXT NOT NULL,company_id INTEGER,entry_time TIME,exit_time TIME,operating_time "
        "INTEGER,downtime INTEGER,downtime_reasons TEXT NOT NULL,comment TEXT NOT NULL)",
    };
}

bool createFile(const QString &path, const QStringList &statements)
{
    // Without this a leftover database would still hold its tables, and CREATE TABLE would fail on
    // them. The result is ignored because remove also returns false when there is no file.
    QFile::remove(path);
    return ovxtest::createSqliteFile(path, statements);
}

bool createCurrentWith(const QString &path, const QStringList &statements)
{
    // The statements run only if the diary was created. With an empty list the result is that of
    // the creation alone.
    return ovxtest::createDiaryFile(path) && (statements.isEmpty() || ovxtest::execSql(path, statements));
}

} // namespace oldlayouts
