// The data repairs at open: the set-based statements give exactly what visiting every report
// through its models gives, on diaries with ties, gaps, shared texts and foreign links.
#include "fixtures.h"
#include "kavallentrytablemodel.h"
#include "kavdocument.h"
#include "kavdocumentupgrade.h"
#include "kavdocumenttransactions.h"
#include "kavdocumentmodels.h"
#include "kavdocumentmeta.h"
#include "kavsqltablemodel.h"
#include "lifecycle.h"
#include "oldlayouts.h"
#include "openpass.h"
#include "ovxtest.h"
#include "recordedboxes.h"

#include <QFile>

using openpass::OpenPass;

namespace {
// Contents that both ways of repairing must leave alike. With id_generator among them, the
// set-based statements have to leave the id counters where the models leave them, not just number
// the new rows the same way.
const QStringList ComparedTables = {"entry", "entry_photo", "entry_progress", "id_generator"};

// The repairs as the reports' models do them, one report after the other.
void repairThroughModels(KAVDocument *doc, bool defectLink)
{
    KAVAllEntryTableModel *reports = doc->models().modelEntryAll();
    // Everything is fetched before it is counted, because count bounds all the loops below. It is
    // taken once: the repairs change photos and add defects, but add no reports.
    reports->fetchAll();
    const int count = reports->rowCount();
    const auto idOf = [reports](int row) { return reports->valueAt(row, "id", Qt::EditRole).toInt(); };
    // Reads the stored value through Qt::EditRole. The default role can return a text made for
    // display, as it does for report numbers with their draft mark.
    const auto edit = [](KAVSqlTableModel *model, int row, const char *field) {
        return model->valueAt(row, QString::fromLatin1(field), Qt::EditRole);
    };

    // Positions become 1 to n separately within each of the five photo lists of a report, in the
    // order the model lists them. In the unlinked diary the type 2 photos of report 1 stand at 1,
    // 1, 2, 2, 3, 3 (ids 101, 103, 104, 105, 100, 102) and become 1 to 6, ties going to the
    // smaller id.
    for (int row = 0; row < count; ++row) {
        const int id = idOf(row);
        for (KAVSqlTableModel *photos : {doc->models().modelEntryPhoto1(id), doc->models().modelEntryPhoto2(id), doc->models().modelEntryPhoto3(id),
                                         doc->models().modelEntryPhoto4(id), doc->models().modelEntryPhoto5(id)}) {
            photos->fetchAll();
            bool changed = false;
            for (int i = 0; i < photos->rowCount(); ++i) {
                if (edit(photos, i, "pos").toInt() != i + 1) {
                    photos->setValueAt(i, "pos", i + 1);
                    changed = true;
                }
            }
            if (changed)
                photos->submitAllFetched();
        }
    }
    // Linked photos take over the company of their defect. This can run before the linking below,
    // because that step joins a photo only to a defect whose company reads the same, so its new
    // links need no second pass.
    for (int row = 0; row < count; ++row) {
        const int id = idOf(row);
        KAVSqlTableModel *photos = doc->models().modelEntryPhoto2(id);
        KAVSqlTableModel *defects = doc->models().modelEntryDfcy(id);
        photos->fetchAll();
        bool changed = false;
        for (int i = 0; i < photos->rowCount(); ++i) {
            const int relation = edit(photos, i, "relation_id").toInt();
            // A NULL link reads as 0, and 0 or less counts as no link. Photo 104 with -1 therefore
            // keeps company 8, and photo 106 with NULL keeps 7.
            if (relation <= 0)
                continue;
            // The search covers the defects of this report; an id not among them gives a value
            // that reads as 0. Photo 102 points to defect 20 of report 2, so its company 9 becomes
            // 0. Photo 103 points to the unknown 99 but stays NULL, because NULL reads as 0 too
            // and nothing differs.
            const int company = defects->valueById(relation, "company_id", Qt::EditRole).toInt();
            if (edit(photos, i, "company_id").toInt() != company) {
                photos->setValueAt(i, "company_id", company);
                changed = true;
            }
        }
        if (changed)
            photos->submitAllFetched();
    }
    // Linking by text belongs to the one upgrade that adds the link columns. In a diary that
    // already had them a comment is left alone: photo 106 of the linked diary keeps its 'A'
    // although defect 10 has the same text and company.
    if (defectLink) {
        for (int row = 0; row < count; ++row) {
            const int id = idOf(row);
            KAVSqlTableModel *photos = doc->models().modelEntryPhoto2(id);
            KAVSqlTableModel *defects = doc->models().modelEntryDfcy(id);
            photos->fetchAll();
            for (int i = 0; i < photos->rowCount(); ++i) {
                const QString comment = edit(photos, i, "comment").toString();
                // Without a text there is nothing to match or to name a defect by, so photo 103 of
                // the unlinked diary stays without a link.
                if (comment.isEmpty())
                    continue;
                const QVariant company = edit(photos, i, "company_id");
                // The search must also see defects appended for earlier photos. Photos 104 and 105
                // share 'D' and company 5: the first creates defect 41, the second has to find it
                // instead of creating another.
                defects->fetchAll();
                int found = -1;
                // The first match in the order of the model wins. Defects 10 and 11 both have 'A'
                // and company 7; 11 stands at position 1 and 10 at position 2, so the photos go to
                // 11 despite its larger id.
                for (int d = 0; d < defects->rowCount() && found < 0; ++d) {
                    // Comparing as integers makes NULL and 0 the same company. Photo 102 with NULL
                    // joins defect 12 with 0, and photos 113 and 114 ('Y' with NULL and with 0)
                    // share one new defect.
                    if (edit(defects, d, "description").toString() == comment &&
                        edit(defects, d, "company_id").toInt() == company.toInt())
                        found = d;
                }
                if (found < 0) {
                    // The new defect goes behind the last one of the report and starts with one
                    // image, the current photo. It keeps the company as the photo has it, so a
                    // NULL stays NULL, as in defect 43.
                    found = defects->appendRow({{"entry_id", id},
                                                {"type", 4},
                                                {"roomname", QString("")},
                                                {"roombook_number", QString("")},
                                                {"description", comment},
                                                {"company_id", company},
                                                {"date", QVariant(QVariant::Date)},
                                                {"pos", defects->maxPos() + 1},
                                                {"image_cnt", 1}});
                } else {
                    // A count that is still NULL reads as 0, so defect 11 goes from NULL to 1 with
                    // photo 101 and to 2 with photo 100.
                    defects->setValueAt(found, "image_cnt", edit(defects, found, "image_cnt").toInt() + 1);
                }
                // The id of an appended defect can be read here although the row is submitted
                // further down. The comment is emptied because the text now lives in the defect.
                photos->setValueAt(i, "relation_id", edit(defects, found, "id"));
                photos->setValueAt(i, "comment", QString(""));
                photos->submitAllFetched();
                defects->submitAllFetched();
            }
        }
    }
    // This runs after the linking, so defects made from the old text field get the later ids and
    // positions. In report 3 defect 20 stands at 4, the linked photo's new defect 44 at 5 and the
    // old text, defect 45, at 6.
    for (int row = 0; row < count; ++row) {
        const QString text = reports->valueAt(row, "deficiencies", Qt::EditRole).toString();
        if (text.isEmpty())
            continue;
        const int id = idOf(row);
        KAVSqlTableModel *defects = doc->models().modelEntryDfcy(id);
        // No photo belongs to this text, so the image count is 0 rather than NULL, and company and
        // date stay NULL.
        defects->appendRow({{"entry_id", id},
                            {"type", 4},
                            {"roomname", QString("")},
                            {"roombook_number", QString("")},
                            {"description", text},
                            {"company_id", QVariant(QVariant::Int)},
                            {"date", QVariant(QVariant::Date)},
                            {"pos", defects->maxPos() + 1},
                            {"image_cnt", 0}});
        // The field must end up empty, otherwise the next pass would append the same text as a
        // defect again.
        reports->setValueAt(row, "deficiencies", QString(""));
        reports->submitAllFetched();
        defects->submitAllFetched();
    }
}

// Reports 1, 2, 3 and 5; photos of a report 9 that does not exist stay as they are.
const QStringList Reports = {
    "INSERT INTO kav (id, name, logo_align, headline_left, headline_center, headline_right, footer_left, "
    "footer_center, footer_right, createdate, entrycounter, email_subject, email_body, display_empty_categories) "
    "VALUES (1, 'Haus', 1, '', '', '', '', '', '', '2020-01-01T00:00:00', 4, '', '', 0)",
    "INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, inspection_time_to, env_time, "
    "env_weather1, env_weather2, env_weather3, env_temperature, env_humidity, progress, deficiencies, "
    "construction_material_sample, print_notice, print_telephone_notice) VALUES "
    "(1, 0, '001', '2020-03-02', '07:00:00', '16:00:00', '07:00:00', '', '', '', '', '', '', '', 0, 1, 1), "
    "(2, 0, '002', '2020-03-03', '07:00:00', '16:00:00', '07:00:00', '', '', '', '', '', '', '', 0, 1, 1), "
    "(3, 0, '003', '2020-03-04', '07:00:00', '16:00:00', '07:00:00', '', '', '', '', '', '', 'Altes Mängelfeld', 0, "
    "1, 1), "
    "(5, 0, '005', '2020-03-05', '07:00:00', '16:00:00', '07:00:00', '', '', '', '', '', '', 'Noch ein Text', 0, 1, "
    "1)",
};

// Builds one INSERT for each row. The column list leaves out relation_id, which the diary of
// unlinkedPhotos() no longer has, so the rows say nothing about links.
QStringList photoRows(const QStringList &values)
{
    QStringList statements;
    for (const QString &value : values)
        statements << "INSERT INTO entry_photo (id, entry_id, pos, type, caption, comment, company_id, date) VALUES " +
                          value;
    return statements;
}

// Defect photos with comments, before the link columns existed: texts shared by several
// photos, a photo company NULL beside 0, ties and gaps in the positions.
QStringList unlinkedPhotos()
{
    // Dropping both columns gives the upgrade something to add, which is what turns the linking
    // on. Traps in the data: defect 14 has the text 'D' but type 1, so it must not be matched;
    // defect 30 and photo 130 belong to the absent report 9. The counter at 40 makes 41 the first
    // new id.
    return QStringList{"ALTER TABLE entry_photo DROP COLUMN relation_id",
                       "ALTER TABLE entry_progress DROP COLUMN image_cnt",
                       "INSERT INTO id_generator VALUES ('entry_progress', 40)",
                       "INSERT INTO entry_progress (id, entry_id, type, description, company_id, roomname, "
                       "roombook_number, pos) VALUES (10, 1, 4, 'A', 7, '', '', 2), (11, 1, 4, 'A', 7, '', '', 1), "
                       "(12, 1, 4, 'B', 0, '', '', 3), (13, 1, 4, 'C', 3, '', '', 3), (14, 1, 1, 'D', 5, '', '', 1), "
                       "(20, 3, 4, 'Z', NULL, '', '', 4), (30, 9, 4, 'A', 7, '', '', 1)"} +
           Reports +
           photoRows({"(100, 1, 3, 2, 'f', 'A', 7, '2020-03-02')", "(101, 1, 1, 2, 'f', 'A', 7, '2020-03-02')",
                      "(102, 1, 3, 2, 'f', 'B', NULL, '2020-03-02')", "(103, 1, 1, 2, 'f', '', 7, '2020-03-02')",
                      "(104, 1, 2, 2, 'f', 'D', 5, '2020-03-02')", "(105, 1, 2, 2, 'f', 'D', 5, '2020-03-02')",
                      "(106, 1, 5, 1, 'f', '', NULL, '2020-03-02')", "(107, 1, 5, 1, 'f', '', NULL, '2020-03-02')",
                      "(108, 1, 0, 3, 'f', '', NULL, '2020-03-02')", "(110, 2, 1, 2, 'f', 'X', 4, '2020-03-03')",
                      "(111, 2, 2, 2, 'f', 'X', 4, '2020-03-03')", "(112, 2, 3, 2, 'f', 'X', 4, '2020-03-03')",
                      "(113, 2, 4, 2, 'f', 'Y', NULL, '2020-03-03')", "(114, 2, 5, 2, 'f', 'Y', 0, '2020-03-03')",
                      "(120, 3, 7, 2, 'f', 'Z', NULL, '2020-03-04')", "(121, 3, 9, 2, 'f', 'W', 2, '2020-03-04')",
                      "(130, 9, 4, 2, 'f', 'A', 7, '2020-03-05')"});
}

// Defect photos linked to a defect of their report, of another report, to none, and a
// diary without a counter row for entry_progress.
QStringList linkedPhotos()
{
    // The link columns exist here, so no linking takes place. Photo 106 at position 8 leaves a gap
    // to close, and photo 107 has type 1, so its link to defect 10 must not change its company 1.
    return QStringList{"INSERT INTO entry_progress (id, entry_id, type, description, company_id, roomname, "
                       "roombook_number, pos, image_cnt) VALUES (10, 1, 4, 'A', 7, '', '', 1, 2), "
                       "(11, 1, 4, 'B', NULL, '', '', 2, 1), (20, 2, 4, 'C', 9, '', '', 1, 1)"} +
           Reports +
           QStringList{"INSERT INTO entry_photo (id, entry_id, pos, type, caption, comment, company_id, date, "
                       "relation_id) VALUES (100, 1, 1, 2, 'f', '', 3, '2020-03-02', 10), "
                       "(101, 1, 2, 2, 'f', '', 5, '2020-03-02', 11), (102, 1, 3, 2, 'f', '', 9, '2020-03-02', 20), "
                       "(103, 1, 4, 2, 'f', '', NULL, '2020-03-02', 99), (104, 1, 5, 2, 'f', '', 8, '2020-03-02', -1), "
                       "(105, 1, 6, 2, 'f', '', 7, '2020-03-02', 10), (106, 1, 8, 2, 'f', 'A', 7, '2020-03-02', NULL), "
                       "(107, 1, 2, 1, 'f', '', 1, '2020-03-02', 10)"};
}

// Reads whole tables, so a row changed by mistake shows up as well as one not repaired. The result
// is keyed by table name for the comparison table by table.
QMap<QString, QStringList> dumps(QSqlDatabase db)
{
    QMap<QString, QStringList> result;
    for (const QString &table : ComparedTables)
        result.insert(table, openpass::dumpTable(db, table));
    return result;
}
} // namespace

// Each test builds a diary file, opens it and then reads the file with plain SQL. OpenPass runs
// the steps of opening singly or together, while one test goes through the full open and save
// instead. The documents are confined to inner blocks so that they are gone before the file is
// read.
class TestDataRepair : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before every test function and every data row, so no setting carries over
    // from one to the next.
    void init() { ovxtest::clearSettings(); }

    void sameAsThroughModels_data()
    {
        // A photo is written as id, report, position, type, link and comment; a defect as id,
        // text, company, position and image count.
        QTest::addColumn<QStringList>("statements");
        QTest::addColumn<QStringList>("photos");
        QTest::addColumn<QStringList>("defects");
        // Photos 101 and 100 end at defect 11, which therefore counts 2, while its twin 10 keeps a
        // NULL count. Report 9 does not exist, so photo 130 keeps position 4, its comment and no
        // link.
        QTest::newRow("defect photos before the link columns")
            << unlinkedPhotos()
            << QStringList({"100|1|5|2|11|", "101|1|1|2|11|", "102|1|6|2|12|", "103|1|2|2|NULL|",
                            "104|1|3|2|41|", "105|1|4|2|41|", "106|1|1|1|NULL|", "107|1|2|1|NULL|",
                            "108|1|1|3|NULL|", "110|2|1|2|42|", "111|2|2|2|42|", "112|2|3|2|42|",
                            "113|2|4|2|43|", "114|2|5|2|43|", "120|3|1|2|20|", "121|3|2|2|44|",
                            "130|9|4|2|NULL|A"})
            << QStringList({"10|A|7|2|NULL", "11|A|7|1|2", "12|B|0|3|1", "13|C|3|3|NULL", "14|D|5|1|NULL",
                            "20|Z|NULL|4|1", "30|A|7|1|NULL", "41|D|5|4|2", "42|X|4|1|3", "43|Y|NULL|2|2",
                            "44|W|2|5|1", "45|Altes Mängelfeld|NULL|6|0", "46|Noch ein Text|NULL|1|0"});
        // Without a counter row the new ids follow the highest one present: after 20 come 21 and
        // 22. Reports 3 and 5 have no defects yet, so both new ones stand at position 1.
        QTest::newRow("linked defect photos")
            << linkedPhotos()
            << QStringList({"100|1|1|2|10|", "101|1|2|2|11|", "102|1|3|2|20|", "103|1|4|2|99|",
                            "104|1|5|2|-1|", "105|1|6|2|10|", "106|1|7|2|NULL|A", "107|1|1|1|10|"})
            << QStringList({"10|A|7|1|2", "11|B|NULL|2|1", "20|C|9|1|1", "21|Altes Mängelfeld|NULL|1|0",
                            "22|Noch ein Text|NULL|1|0"});
    }
    void sameAsThroughModels()
    {
        QFETCH(QStringList, statements);
        QFETCH(QStringList, photos);
        QFETCH(QStringList, defects);
        const QString dir = ovxtest::freshDir();
        const QString throughModels = dir + "/models.qk2";
        const QString setBased = dir + "/sets.qk2";
        QVERIFY(oldlayouts::createCurrentWith(throughModels, statements));
        // The copy is made before either pass opens a file, so both start from the same contents.
        QVERIFY(QFile::copy(throughModels, setBased));
        ovxtest::RecordedBoxes recorded;

        QMap<QString, QStringList> expected;
        {
            // This half does the upgrade but not the repairs; repairThroughModels() then does them
            // on the models. The upgrade has to come first, because it adds the link columns and
            // decides whether linking is due.
            OpenPass pass(throughModels);
            QVERIFY(pass.upgrade());
            pass.doc->models().setupMasterModels();
            pass.doc->meta().fileVersion();
            repairThroughModels(pass.doc, pass.doc->upgrade().defectLinkAdded());
            expected = dumps(pass.doc->connection());
        }
        QMap<QString, QStringList> actual;
        {
            OpenPass pass(setBased);
            // The same diary goes through the complete pass here. A depth other than 0 afterwards
            // would mean a transaction left open.
            QVERIFY(pass.run());
            QCOMPARE(pass.doc->transactions().depth(), 0);
            actual = dumps(pass.doc->connection());
        }
        for (const QString &table : ComparedTables)
            QCOMPARE(actual.value(table), expected.value(table));

        // The repairs did what the cases say, not merely the same nothing twice.
        QCOMPARE(ovxtest::queryColumn(setBased, "SELECT id || '|' || entry_id || '|' || pos || '|' || type || '|' || "
                                                "quote(relation_id) || '|' || comment FROM entry_photo ORDER BY id"),
                 photos);
        QCOMPARE(ovxtest::queryColumn(setBased, "SELECT id || '|' || description || '|' || quote(company_id) || '|' "
                                                "|| pos || '|' || quote(image_cnt) FROM entry_progress ORDER BY id"),
                 defects);
    }

    // A linked defect photo takes the company of its defect; 0 when the defect is not one of
    // the report's.
    void defectCompanyToPhotos()
    {
        const QString path = ovxtest::freshDir() + "/linked.qk2";
        QVERIFY(oldlayouts::createCurrentWith(path, linkedPhotos()));
        {
            OpenPass pass(path);
            QVERIFY(pass.run());
        }
        // Photo 100 takes 7 from defect 10, and 105 already has it. Photo 101 gets 0 because
        // defect 11 has no company. Photo 107 is linked to defect 10 as well, but as a type 1
        // photo it keeps 1.
        QCOMPARE(ovxtest::queryColumn(path, "SELECT id || ':' || quote(company_id) FROM entry_photo ORDER BY id"),
                 QStringList({"100:7", "101:0", "102:0", "103:NULL", "104:8", "105:7", "106:7", "107:1"}));
    }

    // Opening records in the diary that its checks and repairs ran. A diary whose checked rows
    // were written since (by any program: triggers drop the record), that records another set
    // of checks or that lost a trigger is checked and repaired again; one that records its
    // checks is not read for them at all: a row broken behind the record stays broken.
    void checksRecorded_data()
    {
        // breaking damages a repaired diary, shown reads the damaged spot, and repaired and broken
        // are the two answers it can give.
        QTest::addColumn<QString>("breaking");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("repaired");
        QTest::addColumn<QString>("broken");
        // The photos already stand at 1 to 7 after the first open, so adding 10 keeps their order
        // and a repair must bring back the same numbers.
        QTest::newRow("photo positions")
            << "UPDATE entry_photo SET pos = pos + 10 WHERE entry_id = 1 AND type = 2"
            << "SELECT group_concat(pos) FROM (SELECT pos FROM entry_photo WHERE entry_id = 1 AND type = 2 ORDER BY id)"
            << "1,2,3,4,5,6,7" << "11,12,13,14,15,16,17";
        QTest::newRow("defect photo company") << "UPDATE entry_photo SET company_id = 99 WHERE id = 100"
                                              << "SELECT company_id FROM entry_photo WHERE id = 100" << "7" << "99";
        // The repair moves the text to a new defect, so the field itself reads empty again.
        QTest::newRow("old defect text") << "UPDATE entry SET deficiencies = 'Riss' WHERE id = 2"
                                         << "SELECT deficiencies FROM entry WHERE id = 2" << "" << "Riss";
        // The repair turns plain text into an HTML document. LIKE ignores the case of ASCII
        // letters, so the doctype may be written either way. The report starts with an empty text,
        // and that too must have become a document after the first open.
        QTest::newRow("plain report text") << "UPDATE entry SET progress = 'Beton gegossen' WHERE id = 1"
                                           << "SELECT progress LIKE '<!doctype%' FROM entry WHERE id = 1" << "1"
                                           << "0";
    }
    void checksRecorded()
    {
        QFETCH(QString, breaking);
        QFETCH(QString, shown);
        QFETCH(QString, repaired);
        QFETCH(QString, broken);
        const QString path = ovxtest::freshDir() + "/checked.qk2";
        QVERIFY(oldlayouts::createCurrentWith(path, linkedPhotos()));
        const QString record = "SELECT value FROM meta WHERE key = 'openChecks'";
        const QString putBack = "INSERT OR REPLACE INTO meta (key, value) VALUES ('openChecks', '1')";
        // The pass ends with the call, so the queries that follow read the file after the diary
        // has been left.
        const auto open = [&path] {
            OpenPass pass(path);
            return pass.run();
        };
        QVERIFY(open());
        QCOMPARE(ovxtest::queryColumn(path, record), QStringList({"1"}));
        QCOMPARE(ovxtest::queryColumn(path, shown), QStringList({repaired}));

        ovxtest::queryColumn(path, breaking);
        // The write alone must have removed the record through a trigger; nothing has opened the
        // diary in between. The next open then finds no record and repairs.
        QCOMPARE(ovxtest::queryColumn(path, record), QStringList());
        QCOMPARE(ovxtest::queryColumn(path, shown), QStringList({broken}));
        QVERIFY(open());
        QCOMPARE(ovxtest::queryColumn(path, shown), QStringList({repaired}));
        QCOMPARE(ovxtest::queryColumn(path, record), QStringList({"1"}));

        // The order matters: the damaging write drops the record, so the record has to be put back
        // after it. The diary then claims to be checked while a row is broken, and the next open
        // must leave that row as it is.
        ovxtest::queryColumn(path, breaking);
        ovxtest::queryColumn(path, putBack);
        QVERIFY(open());
        QCOMPARE(ovxtest::queryColumn(path, shown), QStringList({broken}));

        // In both cases the record is put back first, so what makes the open check again is the
        // changed value or the missing trigger, not an absent record. Afterwards the record must
        // read 1 again.
        for (const QString &invalidating : {QString("UPDATE meta SET value = '0' WHERE key = 'openChecks'"),
                                            QString("DROP TRIGGER kav_checked_entry_insert")}) {
            ovxtest::queryColumn(path, breaking);
            ovxtest::queryColumn(path, putBack);
            ovxtest::queryColumn(path, invalidating);
            QVERIFY(open());
            QCOMPARE(ovxtest::queryColumn(path, shown), QStringList({repaired}));
            QCOMPARE(ovxtest::queryColumn(path, record), QStringList({"1"}));
        }
    }

    // Through the real open and save: the saved diary carries the record, and its next open
    // leaves a row broken behind the record as it is.
    void recordReachesTheSavedDiary()
    {
        const QString path = ovxtest::freshDir() + "/saved.qk2";
        QVERIFY(oldlayouts::createCurrentWith(path, linkedPhotos()));
        const QString company = "SELECT company_id FROM entry_photo WHERE id = 100";
        ovxtest::RecordedBoxes recorded;
        {
            // The record is written during the open, so it reaches the file at path only if the
            // save carries it over. The block ends before the file is read.
            lifecycle::Document d;
            QVERIFY(d.open(path));
            QCOMPARE(d->save(QString()), ovx::SaveResult::Saved);
        }
        QCOMPARE(ovxtest::queryColumn(path, "SELECT value FROM meta WHERE key = 'openChecks'"), QStringList({"1"}));
        QCOMPARE(ovxtest::queryColumn(path, company), QStringList({"7"}));
        // As in checksRecorded(), the record is put back after the damaging write, which would
        // otherwise have removed it.
        ovxtest::queryColumn(path, "UPDATE entry_photo SET company_id = 99 WHERE id = 100");
        ovxtest::queryColumn(path, "INSERT OR REPLACE INTO meta (key, value) VALUES ('openChecks', '1')");
        {
            lifecycle::Document d;
            QVERIFY(d.open(path));
            QCOMPARE(d->save(QString()), ovx::SaveResult::Saved);
        }
        // 99 has to survive both the open and the save; a repair would have set it back to 7, the
        // company of defect 10.
        QCOMPARE(ovxtest::queryColumn(path, company), QStringList({"99"}));
        QVERIFY(recorded.asked.isEmpty());
    }

    // A failing repair rolls all repairs back and is reported; opening then fails.
    void failureRollsBack()
    {
        const QString path = ovxtest::freshDir() + "/failing.qk2";
        // The trigger stops the insert for the old text of report 5. RAISE(ABORT) undoes just the
        // statement it occurs in and leaves the transaction open with its earlier changes, so
        // taking those back is up to the repair code.
        QVERIFY(oldlayouts::createCurrentWith(
            path, linkedPhotos() + QStringList{"CREATE TRIGGER fail_here BEFORE INSERT ON entry_progress WHEN "
                                               "NEW.description = 'Noch ein Text' BEGIN SELECT RAISE(ABORT, "
                                               "'injected'); END"}));
        const QString photos = "SELECT id || ':' || quote(company_id) || ':' || pos FROM entry_photo ORDER BY id";
        const QStringList before = ovxtest::queryColumn(path, photos);
        ovxtest::RecordedBoxes recorded;
        {
            OpenPass pass(path);
            // The upgrade is run by itself and must succeed, which pins the failure to the
            // repairs.
            QVERIFY(pass.upgrade());
            QVERIFY(!pass.setUpAndRepair());
            QCOMPARE(pass.doc->transactions().depth(), 0);
        }
        // Exactly one box may appear. Checking the titles first also makes sure there is a text
        // for first() to return.
        QCOMPARE(recorded.titles(), QStringList({"Datenbankfehler"}));
        QVERIFY(recorded.texts().first().contains("injected"));
        // Positions and companies are as before: photo 106 still at 8 and photo 100 still with
        // company 3.
        QCOMPARE(ovxtest::queryColumn(path, photos), before);
        // The three defects of the fixture are 10, 11 and 20. The text of report 3 must neither
        // have become a fourth nor have left its field.
        QCOMPARE(ovxtest::queryColumn(path, "SELECT COUNT(*) FROM entry_progress"), QStringList({"3"}));
        QCOMPARE(ovxtest::queryColumn(path, "SELECT deficiencies FROM entry WHERE id = 3"),
                 QStringList({"Altes Mängelfeld"}));
    }
};

OVX_TEST_CLASS(TestDataRepair)
#include "tst_repairs.moc"
