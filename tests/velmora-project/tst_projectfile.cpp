// The project file as create and save leave it, the id generator, the meta values and the
// table models of the project.
#include "fixtures.h"
#include "ovxtest.h"
#include "projectfixture.h"
#include "recordedboxes.h"
#include "woxsqltablemodel.h"

#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>

using namespace woxtest;

// Reads a created project back through SQL on its path, so the checks see what reached the file
// and not what a model holds in memory. The other two tests follow the open and closed state of a
// project that has no path of its own yet.
class TestProjectSchema : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init before each test function and each data row, so a language or completer
    // list stored by one test can't change the next.
    void init() { ovxtest::clearSettings(); }

    void newFileHoldsTablesAndFirstRows()
    {
        const QString path = ovxtest::freshDir() + QStringLiteral("/Haus.fxp");
        QVERIFY(makeProject(path));
        // The list is in the order SQLite sorts names, so a new table has to be added at its
        // sorted place. SQLite makes sqlite_sequence itself as soon as a table uses AUTOINCREMENT.
        QCOMPARE(ovxtest::queryColumn(path, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                                           "ORDER BY name")),
                 QStringList({"addresslist", "addresslist_item", "company", "defect", "deleted_ostrel_company",
                              "deleted_ostrel_defect", "deleted_ostrel_photo_info", "filter_state", "id_generator",
                              "image", "imported_closed_report_company", "imported_report", "marker", "marker_text",
                              "meta", "photo_info", "plan", "plan_info", "sqlite_sequence", "status", "wox"}));
        // The counters stand at the highest id the first rows use: eight status rows give 8, so
        // the next status would get 9. Tables without first rows, such as defect, have no counter
        // row yet.
        QCOMPARE(ovxtest::queryColumn(path, QStringLiteral("SELECT id_table || '=' || id_counter FROM id_generator "
                                                           "ORDER BY id_table")),
                 QStringList({"status=8", "wox=1"}));
        QCOMPARE(ovxtest::queryColumn(path, QStringLiteral("SELECT value FROM meta WHERE key = 'fileversion'")),
                 QStringList{"0.1"});
        // Joining the columns with || lets one string stand for a whole row. The fifth value,
        // reduction_option, is 0 for the open states 1 to 4 and 1 for the settled states 5 to 8.
        QCOMPARE(ovxtest::queryColumn(path, QStringLiteral("SELECT id || ':' || status || ':' || color || ':' || "
                                                           "type || ':' || reduction_option || ':' || pos FROM status "
                                                           "ORDER BY id")),
                 QStringList({"1:Offen, zu beseitigen:#f3752c:1:0:1", "2:Offen, in Arbeit:#cb2821:1:0:2",
                              "3:Offen, unzureichend beseitigt:#ac323b:1:0:3", "4:Offen, streitig:#75151e:1:0:4",
                              "5:Erledigt, komplett beseitigt:#88ff00:1:1:5",
                              "6:Erledigt, teilweise beseitigt:#70b69e:1:1:6", "7:Erledigt, bleibt:#0f8558:1:1:7",
                              "8:Erledigt, streitig abgelehnt:#005d52:1:1:8"}));
        // In SQL a NULL operand makes the whole || result NULL, so the unset logo id goes through
        // ifnull. Without it the row would come back empty and hide the other values.
        QCOMPARE(ovxtest::queryColumn(path, QStringLiteral("SELECT id || ':' || projectname || ':' || headline_left "
                                                           "|| ':' || logo_align || ':' || ifnull(logo_image_id, "
                                                           "'NULL') || ':' || footer_left || ':' || footer_center "
                                                           "FROM wox")),
                 QStringList{"1:Neues Projekt:Neues Projekt:2:NULL:Tarvelo:Fendrix"});
        QCOMPARE(ovxtest::quickCheck(path), QStringLiteral("ok"));
    }

    void createRefusedWhileOpen()
    {
        Project p;
        QVERIFY(p->createProject());
        QVERIFY(p->isValid());
        QVERIFY(p->isNewProject());
        QVERIFY(p->filepath().isEmpty());
        // With a project open, a second create returns false. The open call below must also set
        // reportError, which starts as false so that true can come from the call alone.
        QVERIFY(!p->createProject());
        bool reportError = false;
        QVERIFY(!p->openProject(QStringLiteral("/nonexistent.fxp"), reportError));
        QVERIFY(reportError);
    }

    void closingANewProjectRemovesItsTemporaryFile()
    {
        Project p;
        QVERIFY(p->createProject());
        // The path is fetched while the project is open, because the check after closing still
        // needs it.
        const QString working = p->filepathWorkingCopy();
        QVERIFY(QFile::exists(working));
        QVERIFY(QFileInfo(working).fileName().startsWith(QLatin1String("wox_temp.")));
        QVERIFY(p->closeProject());
        QVERIFY(!QFile::exists(working));
        // With nothing open any more, closing again returns false.
        QVERIFY(!p->closeProject());
    }
};

class TestProjectIds : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }

    // appendRecord returns the row, counted from 0, while ids start at 1, so row 0 holds id 1. The
    // id is already in the row before submitChanges. The stored counter is the last id given out,
    // not the next one: two records leave it at 2.
    void defectsCountFromOne()
    {
        Project p;
        QVERIFY(p->createProject());
        WOXSqlTableModel *defects = p->models().defectModel();
        QCOMPARE(defects->appendRecord({{"description", "a"}}), 0);
        QCOMPARE(defects->fieldData(0, "id").toInt(), 1);
        QCOMPARE(defects->appendRecord({{"description", "b"}}), 1);
        QCOMPARE(defects->fieldData(1, "id").toInt(), 2);
        QVERIFY(defects->submitChanges(false));
        QSqlQuery query(p->connection());
        QVERIFY(query.exec("SELECT id_counter FROM id_generator WHERE id_table = 'defect'") && query.next());
        QCOMPARE(query.value(0).toInt(), 2);
    }

    // An id given in the record wins over the drawn one, but a number is drawn all the same. From
    // 57 the first record gets 58, the second uses up 59 while keeping its own 500, and the third
    // gets 60. The counter doesn't jump to 500.
    void givenIdReplacesDrawnOne()
    {
        Project p;
        QVERIFY(p->createProject());
        QVERIFY(p->ids().setIdCounter(57, "defect"));
        WOXSqlTableModel *defects = p->models().defectModel();
        QCOMPARE(defects->appendRecord({{"description", "x"}}), 0);
        QCOMPARE(defects->fieldData(0, "id").toInt(), 58);
        QCOMPARE(defects->appendRecord({{"id", 500}, {"description", "y"}}), 1);
        QCOMPARE(defects->fieldData(1, "id").toInt(), 500);
        QCOMPARE(defects->appendRecord({{"description", "z"}}), 2);
        QCOMPARE(defects->fieldData(2, "id").toInt(), 60);
    }

    void failedQueryGivesNoRow()
    {
        // Declared before the project, so it is destroyed after it and still records while the
        // project is torn down.
        ovxtest::RecordedBoxes recorded;
        Project p;
        QVERIFY(p->createProject());
        // Without its table the generator can't draw an id. The append must then return -1, leave
        // no half-made row in the model and bring the transaction depth back to 0, or later work
        // would run inside a transaction nobody ends.
        QVERIFY(QSqlQuery(p->connection()).exec("DROP TABLE id_generator"));
        QCOMPARE(p->models().defectModel()->appendRecord({{"description", "a"}}), -1);
        QCOMPARE(p->models().defectModel()->rowCount(), 0);
        QCOMPARE(p->transactions().depth(), 0);
    }

    void nestedTransactionsAreOne()
    {
        Project p;
        QVERIFY(p->createProject());
        QVERIFY(p->transactions().begin());
        // SQLite refuses a BEGIN inside a running transaction, so the second begin can only raise
        // the depth. The end below closes the inner level without a commit.
        QVERIFY(p->transactions().begin());
        QCOMPARE(p->models().defectModel()->appendRecord({{"description", "a"}}), 0);
        QVERIFY(p->transactions().end());
        // Still inside the outer transaction: a second connection cannot read the counter yet,
        // and a rollback of the outer one takes the drawn id back.
        QVERIFY(p->transactions().rollback());
        QCOMPARE(p->transactions().depth(), 0);
        QSqlQuery query(p->connection());
        // The first append created the counter row for defect. A count of 0 shows that the outer
        // rollback removed it although the inner level had ended successfully.
        QVERIFY(query.exec("SELECT COUNT(*) FROM id_generator WHERE id_table = 'defect'") && query.next());
        QCOMPARE(query.value(0).toInt(), 0);
    }

    // A deferred foreign key is checked at COMMIT, which lets the insert succeed and the commit
    // itself fail. SQLite keeps the transaction open after such a failure, so end has to roll back
    // as well as return false.
    void failedCommitRollsBackAndTells()
    {
        ovxtest::RecordedBoxes recorded;
        Project p;
        QVERIFY(p->createProject());
        QVERIFY(QSqlQuery(p->connection()).exec("CREATE TABLE child (id INTEGER REFERENCES status(id) "
                                                  "DEFERRABLE INITIALLY DEFERRED)"));
        QVERIFY(QSqlQuery(p->connection()).exec("PRAGMA foreign_keys = ON"));
        QVERIFY(p->transactions().begin());
        // The status table holds ids 1 to 8, so 99 points at nothing.
        QVERIFY(QSqlQuery(p->connection()).exec("INSERT INTO child (id) VALUES (99)"));
        QVERIFY(!p->transactions().end());
        QCOMPARE(recorded.titles(), QStringList{"Datenbankfehler"});
        QSqlQuery query(p->connection());
        // This reads on the same connection, where a transaction left open would still show the
        // row and give 1.
        QVERIFY(query.exec("SELECT COUNT(*) FROM child") && query.next());
        QCOMPARE(query.value(0).toInt(), 0);
    }
};

class TestProjectMeta : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }

    // The rows are judged against file version 0.1. Text that isn't two numbers with a dot counts
    // as not newer, even "5", whose number alone would be higher.
    void newerVersions_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("newer");
        QTest::newRow("same") << "0.1" << false;
        QTest::newRow("minor") << "0.2" << true;
        QTest::newRow("major") << "1.0" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("text") << "abc" << false;
        QTest::newRow("one number") << "5" << false;
        QTest::newRow("older") << "0.0" << false;
    }
    void newerVersions()
    {
        QFETCH(QString, version);
        QFETCH(bool, newer);
        QCOMPARE(WOXProjectMeta::isNewerVersion(version), newer);
    }

    // The mode reads as Off both without a project and in a fresh one. Setting it twice must
    // replace the value: a single meta row is left for the key.
    void importMode()
    {
        Project p;
        QCOMPARE(p->meta().automaticImport(), WOXAutomaticImport::Off);
        QVERIFY(p->createProject());
        QCOMPARE(p->meta().automaticImport(), WOXAutomaticImport::Off);
        p->meta().setAutomaticImport(WOXAutomaticImport::Updates);
        QCOMPARE(p->meta().automaticImport(), WOXAutomaticImport::Updates);
        p->meta().setAutomaticImport(WOXAutomaticImport::NewRecords);
        QCOMPARE(p->meta().automaticImport(), WOXAutomaticImport::NewRecords);
        QSqlQuery query(p->connection());
        QVERIFY(query.exec("SELECT COUNT(*) FROM meta WHERE key = 'automaticImportMode'") && query.next());
        QCOMPARE(query.value(0).toInt(), 1);
    }

    void integrityOfAnIntactFile()
    {
        Project p;
        QVERIFY(p->createProject());
        QCOMPARE(WOXProjectMeta::checkIntegrity(p->connection()), QStringLiteral("ok"));
    }

    // The notice depends on two settings, the language and the stored wish not to see it again.
    // Both German languages, 42 and 53, show it.
    void dataProtectionNotice_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("dontShow");
        QTest::addColumn<bool>("shown");
        QTest::newRow("German") << 42 << false << true;
        QTest::newRow("user-made German") << 53 << false << true;
        QTest::newRow("English") << 31 << false << false;
        QTest::newRow("German, turned off") << 42 << true << false;
    }
    void dataProtectionNotice()
    {
        QFETCH(int, language);
        QFETCH(bool, dontShow);
        QFETCH(bool, shown);
        // QSettings objects for the same store share their values within a process, so the project
        // sees what these temporary objects write.
        QSettings().setValue("Language", language);
        QSettings().setValue("Messages/DontShowDataProtectionMsg", dontShow);
        ovxtest::RecordedBoxes recorded;
        // The answer is prepared before the call: Ok with the check box ticked. That tick turns
        // the stored setting from false to true, which is why the second call below asks nothing.
        recorded.answer(ovx::BoxButton::Ok, true);
        WOXProject project;
        project.showDataProtectionNotice();
        QCOMPARE(recorded.asked.size(), shown ? 1 : 0);
        // The guard is needed because first() on an empty list is not allowed, and the rows that
        // expect no notice record no box.
        if (shown) {
            QCOMPARE(recorded.asked.first().title, QStringLiteral("Erfassung personenbezogener Daten"));
            QVERIFY(recorded.asked.first().richText);
            QCOMPARE(recorded.asked.first().checkBoxText, QStringLiteral("Diese Meldung nicht mehr anzeigen"));
            QVERIFY(QSettings().value("Messages/DontShowDataProtectionMsg").toBool());
            project.showDataProtectionNotice();
            QCOMPARE(recorded.asked.size(), 1);
        }
    }
};

class TestProjectModels : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }

    // The model getters return null until a project is created and again after deleteTableModels,
    // so a model pointer must not be kept across that call. Creating the models anew must leave
    // ten completer fields, not twenty.
    void modelsFollowTheProject()
    {
        Project p;
        QVERIFY(!p->models().defectModel());
        QVERIFY(p->createProject());
        QCOMPARE(p->models().defectModel()->objectName(), QStringLiteral("Mängel"));
        // Manual submit holds edits to defects back until they are submitted, while the project
        // model writes a changed row when the user leaves it.
        QCOMPARE(p->models().defectModel()->editStrategy(), QSqlTableModel::OnManualSubmit);
        QCOMPARE(p->models().projectModel()->editStrategy(), QSqlTableModel::OnRowChange);
        QCOMPARE(p->models().statusModel()->rowCount(), 8);
        QCOMPARE(p->models().completerFields().size(), 10);
        QCOMPARE(p->models().completerFields().at(3), qMakePair(1, QStringLiteral("Mängel/Raum")));
        // A row must exist first, since index(0, reduction) would be invalid in an empty model and
        // its flags would say nothing about the column.
        QCOMPARE(p->models().defectModel()->appendRecord({{"description", "a"}}), 0);
        const int reduction = p->models().defectModel()->fieldIndex("reduction");
        QVERIFY(p->models().defectModel()->flags(p->models().defectModel()->index(0, reduction)) & Qt::ItemIsUserCheckable);
        QCOMPARE(p->models().defectModel()->headerData(reduction, Qt::Horizontal).toString(), QStringLiteral("Minderung"));
        // A column without a heading of its own falls back to its database name and has no column
        // flag.
        const int deadline3 = p->models().defectModel()->fieldIndex("deadline_3");
        QCOMPARE(p->models().defectModel()->headerData(deadline3, Qt::Horizontal).toString(), QStringLiteral("deadline_3"));
        QCOMPARE(p->models().defectModel()->columnFlag("deadline_3"), 0);
        p->models().deleteTableModels();
        QVERIFY(!p->models().defectModel() && !p->models().metaModel() && !p->models().deletedOstrelCompanyModel());
        p->models().createTableModels();
        QVERIFY(p->models().defectModel());
        QCOMPARE(p->models().completerFields().size(), 10);
    }

    // The colour is found from defect id to status_id to status row. Defect 1 has status 6 and
    // gets #70b69e. The default #859FAF is returned without a project, for status 42, which
    // doesn't exist, and for the unknown defect 99. The arguments are ids, so the defect in row 0
    // is asked for as 1.
    void statusColours()
    {
        Project p;
        QCOMPARE(p->models().statusColorOfDefect(1), QStringLiteral("#859FAF"));
        QVERIFY(p->createProject());
        WOXSqlTableModel *defects = p->models().defectModel();
        QCOMPARE(defects->appendRecord({{"description", "a"}, {"status_id", 6}}), 0);
        QCOMPARE(defects->appendRecord({{"description", "b"}, {"status_id", 42}}), 1);
        QCOMPARE(p->models().statusColorOfDefect(1), QStringLiteral("#70b69e"));
        QCOMPARE(p->models().statusColorOfDefect(2), QStringLiteral("#859FAF"));
        QCOMPARE(p->models().statusColorOfDefect(99), QStringLiteral("#859FAF"));
    }

    void columnDefinitions_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::newRow("spaces") << "CREATE TABLE plan_info (id INTEGER NOT NULL PRIMARY KEY, plan_name TEXT, "
                                   "pos INTEGER NOT NULL)";
        // Tabs, line breaks and runs of spaces must not reach the result: "id INTEGER   NOT NULL
        // PRIMARY KEY" after a break and a tab gives the same entry as the first row.
        QTest::newRow("tabs and breaks") << "CREATE TABLE plan_info (\n\tid INTEGER   NOT NULL PRIMARY KEY,\n"
                                            "\tplan_name\tTEXT,\r\n  pos INTEGER NOT NULL\n)";
    }
    void columnDefinitions()
    {
        QFETCH(QString, statement);
        // The first word of each column is the key and the rest its definition, with single
        // spaces. Being a map, it says nothing about column order.
        const QMap<QString, QString> expected{{"id", "INTEGER NOT NULL PRIMARY KEY"},
                                              {"plan_name", "TEXT"},
                                              {"pos", "INTEGER NOT NULL"}};
        QCOMPARE(WOXProjectModels::parseColumnDefinitions(statement), expected);
        QVERIFY(WOXProjectModels::parseColumnDefinitions("CREATE TABLE x ()").isEmpty());
    }

    // The lists are kept per language, here in the group Completer_42. Creating a project fills
    // them when the key Mängel/Beschreibung/Enabled is absent and otherwise leaves them alone.
    void completerDefaultsWrittenOnce()
    {
        QSettings().setValue("Language", 42);
        {
            Project p;
            QVERIFY(p->createProject());
        }
        QSettings settings;
        settings.beginGroup("Completer_42");
        QStringList groups = settings.childGroups();
        groups.sort();
        QCOMPARE(groups, QStringList({"Fotos", "Mängel", "Pläne"}));
        // Reads one stored list under the open group. A list that isn't there has size 0 and gives
        // an empty result. Without endArray the next key would be looked up inside this array.
        const auto words = [&settings](const QString &key) {
            QStringList list;
            const int n = settings.beginReadArray(key + "/Values");
            for (int i = 0; i < n; ++i) {
                settings.setArrayIndex(i);
                list << settings.value("Centry").toString();
            }
            settings.endArray();
            return list;
        };
        QCOMPARE(words("Mängel/Raum"), QStringList({"Büro", "Küche", "WC", "Flur", "Treppenhaus", "Zimmer"}));
        QCOMPARE(words("Mängel/Priorität"), QStringList({"Hoch", "Normal", "Niedrig"}));
        QCOMPARE(words("Mängel/Beschreibung"), QStringList());
        QCOMPARE(settings.value("Pläne/Index/Enabled").toString(), QStringLiteral("true"));
        // A second time writes nothing; without the first key every list is written again.
        settings.setValue("Mängel/Raum/Values/1/Centry", "Keller");
        {
            // QSettings numbers array entries from 1 in its keys, so Values/1 set above is the
            // entry that index 0 reads. Keller has to survive this second project.
            Project p;
            QVERIFY(p->createProject());
        }
        QCOMPARE(words("Mängel/Raum").first(), QStringLiteral("Keller"));
        // Removing this one key makes the next project write the defaults over every list, so the
        // changed entry Keller turns back into Büro.
        settings.remove("Mängel/Beschreibung/Enabled");
        {
            Project p;
            QVERIFY(p->createProject());
        }
        QCOMPARE(words("Mängel/Raum").first(), QStringLiteral("Büro"));
    }
};

// The classes carry Q_OBJECT inside a .cpp, so the moc output has to be included after them;
// without it their meta-object code would be undefined at link time.
OVX_TEST_CLASS(TestProjectSchema)
OVX_TEST_CLASS(TestProjectIds)
OVX_TEST_CLASS(TestProjectMeta)
OVX_TEST_CLASS(TestProjectModels)
#include "tst_projectfile.moc"
