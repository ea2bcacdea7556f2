// The company imports into the project's company list: from another project file or a diary
// (read-only, persons and archived rows left out, the table checked), from an address file
// (field assignment, cut texts) and the source chooser of the master data dialog; the main
// window's three import commands.
#include "documentresults.h"
#include "filedialoglisting.h"
#include "fixtures.h"
#include "languagefixture.h"
#include "masterdatafixture.h"
#include "ovxtest.h"
#include "plantedname.h"
#include "recordedboxes.h"
#include "woxcompanyimportdbdialog.h"
#include "woxcompanyimportdialog.h"
#include "woxcompanyimportfieldassigndialog.h"
#include "woxcompanyimportselectdialog.h"
#include "filechooser.h"
#include "woxproject.h"
#include "woxresources.h"
#include "woxsqltablemodel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTableView>
#include <QTableWidget>

// Exercises the company import from both ends: some tests build a dialog and call it directly,
// others trigger a main window command and let a script click through the dialogs that open. The
// helpers write source files into fresh folders, a lambda takes the place of the file dialog, and
// message boxes are recorded so that their texts can be compared. Results are then read with SQL
// from the open project or from a saved copy, and the digest of a diary shows whether the import
// wrote to it. Column order ties these together, because rows are inserted, previewed and assigned
// by position.
Q_DECLARE_METATYPE(ovx::CompanyImportResult)

using woxtest::column;

namespace {
// The eleven text fields in the order the tests rely on. insertRow() fills them by position,
// sourceCompanies() has company at index 3, and the choosers of the assignment dialog count from
// 1, with 0 for no field: type is item 1, company 4, plz 6, city 7.
const QString CompanyColumns = QStringLiteral(
    "type TEXT, firstname TEXT, lastname TEXT, company TEXT, street TEXT, plz TEXT, city TEXT, telephone TEXT, "
    "telefax TEXT, mobile TEXT, email TEXT");

// Builds one row for a table of id, category, CompanyColumns and pos. The company text goes
// between the quotes as it is, so pass a name without an apostrophe.
QString insertRow(int id, int category, const QString &company, int pos)
{
    // The statement names no columns, so its fourteen values must match the table's layout
    // exactly. The id fills both places marked %1: insertRow(3, 2, "Dachdecker", 1) gives id 3 and
    // type 'Gewerk 3'.
    return QStringLiteral("INSERT INTO company VALUES (%1, %2, 'Gewerk %1', 'Vor', 'Nach', '%3', 'Weg 1', '12345', "
                          "'Ort', '01', '02', '03', 'a@b.example', %4)")
        .arg(id)
        .arg(category)
        .arg(company)
        .arg(pos);
}

// A diary's company table: persons (1), trades (2) and archived copies (-1, -2), pos against id.
QString diaryFile(bool withPos = true, bool withCategory = true)
{
    const QString path = ovxtest::freshDir() + "/Tagebuch.qk2";
    // The two optional columns bring their own comma, category after itself and pos before itself,
    // so the column list stays valid with either of them left out.
    QStringList statements{QStringLiteral("CREATE TABLE company (id INTEGER PRIMARY KEY, %1%2%3)")
                               .arg(withCategory ? "category INTEGER, " : "", CompanyColumns,
                                    withPos ? ", pos INTEGER" : "")};
    // The tuples are id, category, company and pos. For the trades the two orders differ: by pos
    // Dachdecker, Maler, Zimmerei, by id Zimmerei, Dachdecker, Maler. The person and the archived
    // copy share pos 1 and 2 with trades, so a row wrongly let through would show up among them.
    const QList<std::tuple<int, int, QString, int>> rows{
        {1, 2, "Zimmerei", 3}, {2, 1, "Person", 1}, {3, 2, "Dachdecker", 1}, {4, -2, "Archiv", 2}, {5, 2, "Maler", 2}};
    for (const auto &row : rows) {
        // insertRow() writes values for both optional columns, so a value whose column was left
        // out of the table has to be cut from the text again, or SQLite refuses the row for its
        // number of values.
        QString insert = insertRow(std::get<0>(row), std::get<1>(row), std::get<2>(row), std::get<3>(row));
        if (!withPos)
            insert.replace(QRegularExpression(", \\d+\\)$"), ")");
        // Keeps the id and drops the number after it: "VALUES (4, -2, 'Gewerk 4'" becomes "VALUES
        // (4, 'Gewerk 4'". The optional minus is for the archived row.
        if (!withCategory)
            insert.replace(QRegularExpression("VALUES \\((\\d+), -?\\d+, "), "VALUES (\\1, ");
        statements << insert;
    }
    // An empty path tells of the failure. A test that hands it on to openImportDatabase() then
    // fails on its result, since no path gives NoFile and not Read.
    if (!ovxtest::createSqliteFile(path, statements))
        return QString();
    return path;
}

// Hashes the whole file, so a change of a single byte shows, also one that leaves the rows as they
// are, such as in the database header.
QByteArray digest(const QString &path)
{
    return QCryptographicHash::hash(ovxtest::readFile(path), QCryptographicHash::Sha256);
}

// Takes the company names in the order the dialog read them. Index 3 is company here, while the
// same field is column 4 of the dialog's table, where the tick box takes column 0.
QStringList companiesOf(const WOXCompanyImportDBDialog &dialog)
{
    QStringList names;
    for (const QStringList &row : dialog.sourceCompanies())
        names << row.value(3);
    return names;
}

// The tick box is a child of the cell's widget and not the cell widget itself, hence the search.
// The row must exist, as a cell without a widget would give a null pointer here.
QCheckBox *checkBox(QTableWidget *table, int row)
{
    return table->cellWidget(row, 0)->findChild<QCheckBox *>();
}

// Writes the bytes unchanged, so the caller decides on encoding and line ends through escapes such
// as \xfc or \r.
QString writeAddresses(const QByteArray &bytes)
{
    const QString path = ovxtest::freshDir() + "/adressen.csv";
    ovxtest::writeFile(path, bytes);
    return path;
}

// A chooser as the user leaves it: the item, then the focus goes.
void choose(WOXCompanyImportFieldAssignDialog &dialog, int column, int item)
{
    QComboBox *chooser = dialog.chooser(column);
    chooser->setCurrentIndex(item);
    // Setting the index alone does not take the focus away, so the event is sent by hand.
    // sendEvent() delivers it at once and does not take ownership, which is why it may live on the
    // stack; postEvent() would need one from the heap.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(chooser, &out);
}

// Reads the colour by which a chooser marks a field. An item without a brush of its own also reads
// as black, so black means not marked. The cast relies on the chooser keeping its entries in a
// QStandardItemModel.
QColor itemColour(WOXCompanyImportFieldAssignDialog &dialog, int column, int item)
{
    auto *items = qobject_cast<QStandardItemModel *>(dialog.chooser(column)->model());
    return items->item(item)->foreground().color();
}

// The argument is an SQL expression, mostly several columns joined by '|'. In SQLite a NULL in
// such a chain makes the whole result NULL, which arrives here as an empty string, so an expected
// text with its bars also proves that no joined column is NULL.
QStringList companyRows(const QString &fields)
{
    QStringList rows;
    for (const QVariant &row : column(QStringLiteral("SELECT %1 FROM company ORDER BY pos").arg(fields)))
        rows << row.toString();
    return rows;
}
} // namespace

// Qt Test calls init() and cleanup() around each data row too, not just around each test function.
// A slot ending in _data supplies the rows for the slot of the same name without that ending.
class TestWoxCompanyImport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { woxInitResources(); }
    // The import remembers folders in the settings, so they are emptied before a test; otherwise
    // the choice of one test would reach the next.
    void init()
    {
        ovxtest::clearSettings();
        // Has to follow the clearing, which would remove it again.
        QSettings().setValue("Language", 31);
    }
    // The connection name is shared by the whole process, so an import that leaves its connection
    // registered would be in the way of the next one. The check runs after a test's dialogs have
    // gone out of scope.
    void cleanup() { QVERIFY(!QSqlDatabase::contains("IMPORTDB")); }

    void aDiaryOffersItsTradesInPosOrder_data()
    {
        QTest::addColumn<bool>("withPos");
        QTest::addColumn<QStringList>("companies");
        QTest::newRow("pos") << true << QStringList({"Dachdecker", "Maler", "Zimmerei"});
        // Without a pos column the dialog must not fail on sorting by it; the expected order is
        // then that of ids 1, 3 and 5.
        QTest::newRow("no pos: id order") << false << QStringList({"Zimmerei", "Dachdecker", "Maler"});
    }
    void aDiaryOffersItsTradesInPosOrder()
    {
        QFETCH(bool, withPos);
        QFETCH(QStringList, companies);
        ovxtest::RecordedBoxes recorded;
        const QString path = diaryFile(withPos);
        const QByteArray before = digest(path);
        WOXCompanyImportDBDialog dialog(nullptr);
        // Reading a source needs no project, so the dialog is built with a null one.
        QCOMPARE(dialog.openImportDatabase(path, WOXCompanyImportDBDialog::Diary), ovx::CompanyImportResult::Read);
        QCOMPARE(companiesOf(dialog), companies);
        QCOMPARE(dialog.table()->rowCount(), 3);
        // One column for the tick box and eleven for the fields of CompanyColumns.
        QCOMPARE(dialog.table()->columnCount(), 12);
        QCOMPARE(dialog.table()->item(0, 4)->text(), companies.first());
        QVERIFY(!(dialog.table()->item(0, 4)->flags() & Qt::ItemIsEditable));
        // A source that can be read is opened without any message.
        QVERIFY(recorded.asked.isEmpty());
        // Only read: the diary is exactly as it was.
        QCOMPARE(digest(path), before);
    }

    void refusedSources_data()
    {
        // The kind selects how the source is built below. The message is the start of the expected
        // box, and an empty one means that no box may appear.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<ovx::CompanyImportResult>("result");
        QTest::addColumn<QString>("message");
        QTest::newRow("no table company") << "noTable" << ovx::CompanyImportResult::NoCompanyTable << "Tabelle company fehlt";
        // Gives the same result value as a missing table; the two cases differ in their message
        // alone.
        QTest::newRow("diary without category") << "noCategory" << ovx::CompanyImportResult::NoCompanyTable << "Tabelle company ungültig";
        QTest::newRow("no trades") << "empty" << ovx::CompanyImportResult::Empty << "Die Firmenliste der Import-Datenbank ist leer.";
        QTest::newRow("missing file") << "missing" << ovx::CompanyImportResult::CannotOpen << "Fehler beim Öffnen der Import-Datenbank:";
        QTest::newRow("no path") << "" << ovx::CompanyImportResult::NoFile << "";
    }
    void refusedSources()
    {
        QFETCH(QString, kind);
        QFETCH(ovx::CompanyImportResult, result);
        QFETCH(QString, message);
        QString path;
        if (kind == "noTable") {
            path = ovxtest::freshDir() + "/fremd.qk2";
            QVERIFY(ovxtest::createSqliteFile(path, {"CREATE TABLE other (id INTEGER)"}));
        } else if (kind == "noCategory") {
            path = diaryFile(true, false);
        } else if (kind == "empty") {
            path = ovxtest::freshDir() + "/leer.qk2";
            // The table itself is valid, but its single row is a person (category 1), so after the
            // filter nothing is left to offer.
            QVERIFY(ovxtest::createSqliteFile(
                path, {QStringLiteral("CREATE TABLE company (id INTEGER, category INTEGER, %1, pos INTEGER)").arg(CompanyColumns),
                       insertRow(1, 1, "Person", 1)}));
        } else if (kind == "missing") {
            // The path is set but no file is written, which separates this case from the empty
            // path of the last data row.
            path = ovxtest::freshDir() + "/fehlt.qk2";
        }
        ovxtest::RecordedBoxes recorded;
        WOXCompanyImportDBDialog dialog(nullptr);
        QCOMPARE(dialog.openImportDatabase(path, WOXCompanyImportDBDialog::Diary), result);
        if (message.isEmpty()) {
            QVERIFY(recorded.asked.isEmpty());
        } else {
            // Exactly one box: a refusal is not to be told twice, for instance by the reader and
            // again by the dialog.
            QCOMPARE(recorded.asked.size(), 1);
            // Compares the start alone, since details can follow the heading, as after "Fehler
            // beim Öffnen der Import-Datenbank:".
            QVERIFY2(recorded.asked.first().text.startsWith(message), qPrintable(recorded.asked.first().text));
        }
        // SQLite by default creates a database file that does not exist when it opens it. A
        // refused import must not leave such an empty file behind.
        if (kind == "missing")
            QVERIFY(!QFile::exists(path));
    }

    // Something other than a regular file beside the chosen diary where SQLite reads its journal
    // or log, as another user of a shared folder may plant it: the diary is refused with one box
    // that names it (a FIFO there does not hold the import), and everything stays as it was.
    void plantedBesideTheSource_data()
    {
        ovxtest::addSideFileRows();
    }
    void plantedBesideTheSource()
    {
        QFETCH(QString, suffix);
        QFETCH(QString, kind);
        const QString path = diaryFile();
        // Taken before anything is planted, so it describes the diary as the user had it.
        const QByteArray before = digest(path);
        const QString planted = path + suffix;
        const QString victim = ovxtest::freshDir("other") + "/victim.qk2";
        // Held in a named variable so that it lives until the test returns; a temporary would
        // release the planted object before the import runs.
        const auto release = ovxtest::plantReleased(kind, planted, victim);
        QVERIFY(release);
        ovxtest::RecordedBoxes recorded;
        WOXCompanyImportDBDialog dialog(nullptr);
        QCOMPARE(dialog.openImportDatabase(path, WOXCompanyImportDBDialog::Diary), ovx::CompanyImportResult::CannotOpen);
        // Comparing the whole list checks the wording and also that there was just this one box.
        QCOMPARE(recorded.texts(),
                 QStringList{"Fehler beim Öffnen der Import-Datenbank:\n" + ovxtest::besideDatabaseText(path, planted)});
        QVERIFY(ovxtest::stillPlanted(kind, planted, victim));
        QCOMPARE(digest(path), before);
    }

    void aDiaryWithoutCategoryPassesAsAProjectFile()
    {
        ovxtest::RecordedBoxes recorded;
        WOXCompanyImportDBDialog dialog(nullptr);
        QCOMPARE(dialog.openImportDatabase(diaryFile(true, false), WOXCompanyImportDBDialog::ProjectFile), ovx::CompanyImportResult::Read);
        // All five rows come through, the person and the archived copy among them, because without
        // a category column there is nothing to tell them apart by. Opened as a diary, the same
        // file is refused.
        QCOMPARE(dialog.sourceCompanies().size(), 5);
    }

    void importingTickedRows()
    {
        ovxtest::RecordedBoxes recorded;
        const QString path = ovxtest::freshDir() + "/Anderes.fxp";
        {
            // The inner scope closes this window before the next one opens, so the second project
            // gets the companies from the saved file and not from shared memory.
            woxtest::Window other;
            WOXSqlTableModel *companies = other.project()->models().companyModel();
            for (const char *name : {"Erste", "Zweite", "Dritte"}) {
                // The argument becomes the type of the new company, and the returned row is where
                // its name is then filled in.
                const int row = other.project()->records().appendCompany("Gewerk");
                companies->setFieldData(row, "company", name);
            }
            // Edits wait in the model until they are submitted; the save that follows is to find
            // them in the table.
            QVERIFY(companies->submitChanges(true));
            QCOMPARE(other.project()->saveProject(path), ovx::SaveResult::Saved);
        }
        woxtest::Window w;
        WOXProject *p = w.project();
        p->records().appendCompany("Schon da");
        QVERIFY(p->models().companyModel()->submitChanges(true));
        // Adding the first company counts as a change as well. It is cleared here so that the
        // check at the end speaks for the import alone.
        w.project()->changes().clear();
        // The second run imports the same file again and must add its rows a second time.
        for (int run = 1; run <= 2; ++run) {
            WOXCompanyImportDBDialog dialog(p);
            QCOMPARE(dialog.openImportDatabase(path, WOXCompanyImportDBDialog::ProjectFile), ovx::CompanyImportResult::Read);
            QTableWidget *table = dialog.table();
            // Rows start out ticked, so importing everything takes a single click.
            for (int row = 0; row < 3; ++row)
                QVERIFY(checkBox(table, row)->isChecked());
            dialog.findChild<QPushButton *>("pbClearCompanySelection")->click();
            QVERIFY(!checkBox(table, 0)->isChecked() && !checkBox(table, 2)->isChecked());
            // With no row ticked the button tells so and the dialog goes on: its result stays
            // Rejected, and the same dialog is used for the next steps.
            dialog.findChild<QPushButton *>("pbImport")->click();
            QCOMPARE(recorded.asked.last().text, QStringLiteral("Sie haben keine Datensätze zum Import ausgewählt"));
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
            dialog.findChild<QPushButton *>("pbSelectAllCompanies")->click();
            // Unticks "Erste", which leaves "Zweite" and "Dritte", hence the 2 in the message and
            // the absence of "Erste" in the final list.
            checkBox(table, 0)->setChecked(false);
            dialog.findChild<QPushButton *>("pbImport")->click();
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QCOMPARE(recorded.asked.last().text, QStringLiteral("2 Adressen wurden der Firmenliste hinzugefügt."));
        }
        // Appended after the highest pos in table order, twice: no duplicate check.
        QCOMPARE(companyRows("company || '|' || type || '|' || modified || '|' || ostrel_id"),
                 QStringList({"|Schon da|0|-1", "Zweite|Gewerk|0|-1", "Dritte|Gewerk|0|-1", "Zweite|Gewerk|0|-1",
                              "Dritte|Gewerk|0|-1"}));
        QVERIFY(w.project()->changes().isChanged());
    }

    void theDiaryCommandOfTheMainWindow()
    {
        ovxtest::RecordedBoxes recorded;
        woxtest::Window w;
        const QString path = diaryFile();
        // An SQL NULL of the diary becomes an empty field.
        QVERIFY(ovxtest::execSql(path, {"UPDATE company SET city = NULL WHERE id = 3"}));
        QStringList starts;
        // The lambda stands in for the file dialog and refers to local variables, so it is good
        // for calls made during this test.
        ovx::setFileChooser([&](const ovx::FileChoice &choice) {
            starts << choice.start;
            return path;
        });
        // The script is handed a dialog that the command opens. The click sets the dialog's
        // result, which the script then returns.
        woxtest::DialogScript script([](QDialog *d) {
            d->findChild<QPushButton *>("pbImport")->click();
            return d->result();
        });
        w.trigger("actionImportOstrelCompanies");
        QCOMPARE(script.seen, QStringList{"WOXCompanyImportDBDialog"});
        // "Dachdecker|" with its bar shows that the city was stored as empty text. Had NULL been
        // copied, the joined value would be NULL and the entry an empty string.
        QCOMPARE(companyRows("company || '|' || city"), QStringList({"Dachdecker|", "Maler|Ort", "Zimmerei|Ort"}));
        QCOMPARE(recorded.asked.last().text, QStringLiteral("3 Adressen wurden der Firmenliste hinzugefügt."));
        // The folder of the chosen file is the one the open dialog of projects starts in.
        QCOMPARE(QSettings().value("FileDialogPaths/DBOpenPath").toString(), QFileInfo(path).absolutePath());
    }

    // A diary of 4,000 companies through the main window's command: Cancel writes nothing, the
    // import adds the 2,000 trades once each after the company that was there, in the diary's
    // pos order, and the saved project holds them as the diary does (read by a connection of
    // its own).
    void firmsOfALargeDiary()
    {
        ovxtest::RecordedBoxes recorded;
        constexpr int Companies = 4000;
        const QString source = ovxtest::freshDir() + "/Gross.qk2";
        // Categories 1, 2, 2, -2 in turn; pos runs against id; every tenth city is NULL.
        QVERIFY(ovxtest::createSqliteFile(
            source, {QStringLiteral("CREATE TABLE company (id INTEGER PRIMARY KEY, category INTEGER, %1, pos INTEGER)")
                         .arg(CompanyColumns),
                     QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                    "INSERT INTO company SELECT i, CASE i % 4 WHEN 0 THEN 1 WHEN 3 THEN -2 ELSE 2 END, "
                                    "'Gewerk ' || (i % 40), 'Jürgen', 'Müller ' || i, 'Bau ' || i || ' GmbH', "
                                    "'Weg ' || (i % 300), 10000 + i, CASE WHEN i % 10 = 0 THEN NULL ELSE 'Köln' END, "
                                    "'0221 ' || i, '0221 9' || i, '0171 ' || i, 'm' || i || '@bau.example', "
                                    "%1 + 1 - i FROM n")
                         .arg(Companies)}));
        const QByteArray sourceBefore = digest(source);
        // The same expression reads the source and the saved project, so the rows can be compared
        // as text. ifnull() is needed for the source, where a NULL city would otherwise blank out
        // the whole row.
        const QString texts = QStringLiteral("type || '|' || firstname || '|' || lastname || '|' || company || '|' || "
                                             "street || '|' || plz || '|' || ifnull(city, '') || '|' || telephone || "
                                             "'|' || telefax || '|' || mobile || '|' || email");
        // Reads the expected rows with plain SQL, independent of the dialog. pos is 4001 - i, so
        // the list runs backwards through i: 4000 is a person, 3999 is archived, and the first
        // trade is i = 3998 with pos 3, "Bau 3998 GmbH" of type "Gewerk 38".
        const QStringList expected =
            ovxtest::queryColumn(source, QStringLiteral("SELECT %1 FROM company WHERE category = 2 ORDER BY pos").arg(texts));
        // Two of four categories in turn are trades, so 2,000 remain. This also guards against
        // comparing two empty lists further down.
        QCOMPARE(expected.size(), Companies / 2);

        woxtest::Window w;
        WOXProject *p = w.project();
        p->records().appendCompany("Schon da");
        QVERIFY(p->models().companyModel()->submitChanges(true));
        p->changes().clear();
        ovx::setFileChooser([&](const ovx::FileChoice &) { return source; });
        // The script refers to this variable, so changing it between the two commands turns the
        // same script from cancelling into importing.
        QString button = "pbCancel";
        woxtest::DialogScript script([&](QDialog *d) {
            d->findChild<QPushButton *>(button)->click();
            return d->result();
        });
        w.trigger("actionImportOstrelCompanies");
        // The single row is "Schon da". Together with the next two checks it shows that Cancel
        // leaves no rows, no change mark and no message.
        QCOMPARE(column("SELECT COUNT(*) FROM company").value(0).toInt(), 1);
        QVERIFY(!p->changes().isChanged());
        QVERIFY(recorded.asked.isEmpty());

        button = "pbImport";
        w.trigger("actionImportOstrelCompanies");
        QCOMPARE(script.seen, QStringList({"WOXCompanyImportDBDialog", "WOXCompanyImportDBDialog"}));
        QCOMPARE(recorded.texts(), QStringList{"2000 Adressen wurden der Firmenliste hinzugefügt."});
        QVERIFY(p->changes().isChanged());
        QCOMPARE(p->models().companyModel()->rowCount(), Companies / 2 + 1);
        // The diary has been opened twice by now, once cancelled and once imported, and must still
        // match its first digest.
        QCOMPARE(digest(source), sourceBefore);

        const QString saved = ovxtest::freshDir() + "/Projekt.fxp";
        QCOMPARE(p->saveProject(saved), ovx::SaveResult::Saved);
        const QStringList rows = ovxtest::queryColumn(
            saved, QStringLiteral("SELECT %1 || '|' || pos || '|' || modified || '|' || ostrel_id || '|' || "
                                  "delete_on_import FROM company ORDER BY pos")
                       .arg(texts));
        QCOMPARE(rows.size(), Companies / 2 + 1);
        // Eleven fields are joined by ten bars. Just the type is filled; the others are empty
        // text, as a NULL would have emptied the entry. Then follow pos 1, modified 0, ostrel_id
        // -1 and delete_on_import 1.
        QCOMPARE(rows.first(), QStringLiteral("Schon da") + QString(10, QLatin1Char('|')) + QStringLiteral("|1|0|-1|1"));
        // Source positions have gaps, the new ones do not. "Schon da" holds pos 1, so expected row
        // 0 is rows.at(1) with pos 2, and the last, i = 1999, has pos 2001.
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(rows.at(i + 1), expected.at(i) + QStringLiteral("|%1|0|-1|1").arg(i + 2));
        QCOMPARE(ovxtest::queryColumn(saved, "SELECT COUNT(DISTINCT id) FROM company"),
                 QStringList{QString::number(Companies / 2 + 1)});
        // New companies draw ids after these.
        QCOMPARE(ovxtest::queryColumn(saved, "SELECT (SELECT id_counter FROM id_generator WHERE id_table = 'company') "
                                             "= (SELECT MAX(id) FROM company)"),
                 QStringList{"1"});
    }

    // The source chooser is wide enough for its title in every language: a title bar showed the
    // English "Choose source" cut ("Choo… urce").
    void sourceChooserTitleWhole_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QString>("title");
        // German is the language of the source texts, so this row needs no catalogue.
        QTest::newRow("de") << QLocale(QLocale::German, QLocale::Germany) << QString() << QString::fromUtf8("Quelle wählen");
        QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "wox_en" << "Choose source";
        QTest::newRow("es") << QLocale(QLocale::Spanish, QLocale::Spain) << "wox_es" << "Elegir origen";
    }
    void sourceChooserTitleWhole()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, catalogue);
        QFETCH(QString, title);
        // Must come before the window and the dialog are built, as they take their texts when they
        // are created.
        QVERIFY(ovxtest::useLanguage(locale, catalogue));
        // A failed check returns from the test at once. The guard removes the translators on that
        // way out too, so later tests still find German texts.
        const auto german = qScopeGuard([] { ovxtest::removeTranslators(); });
        woxtest::Window w;
        WOXCompanyImportSelectDialog dialog(w.project(), &w.window);
        dialog.show();
        // The width is measured further down, so the dialog must really be on screen and laid out
        // first.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.windowTitle(), title);
        // The title in a title bar's bold font, beside an icon and three buttons of the bar's
        // height.
        QFont bold = dialog.font();
        bold.setBold(true);
        const QFontMetrics metrics(bold);
        // The bar's height is estimated as the bold font's height plus 8 pixels. With a height of
        // 16 that is 24, so icon and three buttons take 96, and a title 90 pixels wide needs a
        // dialog of at least 186.
        const int bar = metrics.height() + 8;
        QVERIFY2(metrics.horizontalAdvance(title) + 4 * bar <= dialog.width(),
                 qPrintable(QStringLiteral("%1 needs %2 of %3").arg(title).arg(metrics.horizontalAdvance(title) + 4 * bar).arg(dialog.width())));
        dialog.reject();
    }

    void theAddressFileIsDecodedAndSplit()
    {
        ovxtest::RecordedBoxes recorded;
        // Windows-1252: 0x80 is the euro sign; old Mac line ends (CR only); a quote left open.
        const QString path = writeAddresses("Kosten\x80;Ort\rM\xfcller;\"K\xf6ln\"\r\"offen;x\r");
        WOXCompanyImportDialog dialog(nullptr, path);
        const QAbstractItemModel *preview = dialog.findChild<QTableView *>("tableWidgetPreview")->model();
        // The separator is chosen by a click, as the user would do it, so the preview has to split
        // the file again.
        dialog.findChild<QRadioButton *>("rbSemicolon")->click();
        QCOMPARE(preview->rowCount(), 2);
        QCOMPARE(preview->index(0, 0).data().toString(), QStringLiteral("Kosten€"));
        QCOMPARE(preview->index(1, 1).data().toString(), QStringLiteral("Köln"));
        // The first row to import can be no later than the last record that was read, here the
        // second.
        QCOMPARE(dialog.findChild<QSpinBox *>("spinBoxFirstRow")->maximum(), 2);
        auto *warning = dialog.findChild<QLabel *>("lblWarning");
        // isHidden() and not isVisible(), because the dialog is never shown here and isVisible()
        // would be false for its children in any case.
        QVERIFY(!warning->isHidden());
        QVERIFY(warning->text().contains("Zeile 3"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Adressdatei zur Firmenliste hinzufügen"));
        QVERIFY(recorded.asked.isEmpty());
    }

    // The file proposes its origin through the main window's command: valid UTF-8 (with LF or
    // old Mac line ends, with or without byte-order mark) is read as UTF-8, Windows-1252 as
    // Windows; the preview reads right at once.
    void theAddressFileProposesItsOrigin_data() { ovxtest::addressFileEncodings(); }
    void theAddressFileProposesItsOrigin()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, origin);
        ovxtest::RecordedBoxes recorded;
        woxtest::Window w;
        const QString path = writeAddresses(bytes);
        ovx::setFileChooser([&](const ovx::FileChoice &) { return path; });
        QStringList shown;
        QString shownOrigin;
        // What the dialog shows is copied out while the script runs; it cannot be asked once the
        // command has returned.
        woxtest::DialogScript script([&](QDialog *d) {
            if (auto *file = qobject_cast<WOXCompanyImportDialog *>(d)) {
                // The columns are read by index just below, so the separator has to be set first.
                file->findChild<QRadioButton *>("rbSemicolon")->click();
                shownOrigin = file->findChild<QComboBox *>("cbxCodec")->currentText();
                const QAbstractItemModel *preview = file->findChild<QTableView *>("tableWidgetPreview")->model();
                for (int row = 0; row < preview->rowCount(); ++row)
                    shown << preview->index(row, 0).data().toString() + "|" + preview->index(row, 1).data().toString()
                                 + "|" + preview->index(row, 2).data().toString();
                file->findChild<QPushButton *>("pbCancel")->click();
            }
            return d->result();
        });
        w.trigger("actionImportCSVCompanies");
        // One entry: after Cancel the assignment dialog must not open.
        QCOMPARE(script.seen, QStringList{"WOXCompanyImportDialog"});
        QCOMPARE(shownOrigin, origin);
        QCOMPARE(shown, ovxtest::addressFileEncodingRows());
        QVERIFY(recorded.asked.isEmpty());
        QCOMPARE(w.project()->models().companyModel()->rowCount(), 0);
    }

    // A file in an encoding the import does not know is told, and no empty import dialog follows.
    void anUnknownEncodingOpensNoDialog()
    {
        ovxtest::RecordedBoxes recorded;
        woxtest::Window w;
        // Fits neither encoding: in UTF-8 the byte \xc3 needs a continuation byte, which \x28 is
        // not, and Windows-1252 assigns no character to \x81, \x8d, \x90 and \x9d.
        const QString path = writeAddresses(QByteArray("Name;Firma\n\x81\x8d\xc3\x28;\x9d\x90\n"));
        ovx::setFileChooser([&](const ovx::FileChoice &) { return path; });
        // Expected to stay idle. Should a dialog open after all, it is cancelled, so the test
        // fails on the list of seen dialogs rather than waiting.
        woxtest::DialogScript script([](QDialog *d) {
            if (auto *file = qobject_cast<WOXCompanyImportDialog *>(d))
                file->findChild<QPushButton *>("pbCancel")->click();
            return d->result();
        });
        w.trigger("actionImportCSVCompanies");
        QCOMPARE(recorded.titles(), QStringList{"Dateifehler"});
        QVERIFY2(recorded.texts().first().contains("Zeichenkodierung der Datei"), qPrintable(recorded.texts().first()));
        QCOMPARE(script.seen, QStringList());
        QCOMPARE(w.project()->models().companyModel()->rowCount(), 0);
    }

    void choosersKeepAFieldToOneColumn()
    {
        const QList<QStringList> records{{"Firma A", "Maler", "Firma B"}};
        WOXCompanyImportFieldAssignDialog dialog(nullptr, records, 3, 0);
        choose(dialog, 0, 4);
        // A field taken by one column is marked in the other columns' choosers too, here in column
        // 1, though the choice was made in column 0.
        QCOMPARE(itemColour(dialog, 1, 4), QColor(Qt::blue));
        // The last choice wins: column 2 gets the field, and column 0 falls back to item 0, the
        // empty one.
        choose(dialog, 2, 4);
        QCOMPARE(dialog.chooser(0)->currentIndex(), 0);
        QVERIFY(dialog.chooser(0)->currentText().isEmpty());
        QCOMPARE(dialog.chooser(2)->currentIndex(), 4);
        for (int column = 0; column < 3; ++column)
            QCOMPARE(itemColour(dialog, column, 4), QColor(Qt::blue));
        // Choosing the empty item gives the field back, and the marking goes in the other choosers
        // as well.
        choose(dialog, 2, 0);
        QVERIFY(dialog.chooser(2)->currentText().isEmpty());
        QCOMPARE(itemColour(dialog, 0, 4), QColor(Qt::black));
    }

    void browsingWrapsAround()
    {
        const QList<QStringList> records{{"Name"}, {"A"}, {"B"}};
        // The last argument is the first record to import, so the heading at index 0 lies outside
        // the range that is browsed.
        WOXCompanyImportFieldAssignDialog dialog(nullptr, records, 1, 1);
        auto *label = dialog.findChild<QLabel *>("lblActRowIdx");
        QCOMPARE(label->text(), QStringLiteral("Angezeigter Datensatz der Import-Datei: 1"));
        dialog.findChild<QPushButton *>("pbPrevRecord")->click();
        // Going back from record 1 leads to 2, the end of the list, and not to the heading at 0.
        // Going forward from there leads to 1 again.
        QCOMPARE(dialog.currentRecord(), 2);
        dialog.findChild<QPushButton *>("pbNextRecord")->click();
        QCOMPARE(label->text(), QStringLiteral("Angezeigter Datensatz der Import-Datei: 1"));
        dialog.findChild<QPushButton *>("pbNextRecord")->click();
        QCOMPARE(dialog.findChild<QTableWidget *>("twAssignTable")->item(0, 0)->text(), QStringLiteral("A"));
    }

    void importWithoutAFieldIsRefused()
    {
        ovxtest::RecordedBoxes recorded;
        woxtest::Window w;
        // The assignment is left as it starts, with no field chosen for the single column.
        WOXCompanyImportFieldAssignDialog dialog(w.project(), {{"x"}}, 1, 0);
        dialog.findChild<QPushButton *>("pbImport")->click();
        QCOMPARE(recorded.titles(), QStringList{"fehlerhafte Zuordnung der Felder"});
        // The dialog is not accepted, so the user can still correct the assignment; the next line
        // makes sure nothing was written before the refusal.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(w.project()->models().companyModel()->rowCount(), 0);
    }

    void theAddressCommandOfTheMainWindow()
    {
        ovxtest::RecordedBoxes recorded;
        woxtest::Window w;
        QByteArray file = "Firma;Gewerk;PLZ\n";
        for (int n = 1; n <= 8; ++n)
            file += QByteArray("Firma ") + QByteArray::number(n) + ";Maler;1234" + QByteArray::number(n) + "\n";
        // Two special rows: a PLZ of twenty digits, too long for its field, and a line with one
        // column instead of three.
        file += "Lang GmbH;Dach;12345678901234567890\nKurz\n";
        const QString path = writeAddresses(file);
        QString start;
        ovx::setFileChooser([&](const ovx::FileChoice &choice) {
            start = choice.start;
            return path;
        });
        woxtest::DialogScript script([](QDialog *d) {
            if (auto *file = qobject_cast<WOXCompanyImportDialog *>(d)) {
                file->findChild<QRadioButton *>("rbSemicolon")->click();
                // Rows count from 1 here, so 2 leaves out the heading line.
                file->findChild<QSpinBox *>("spinBoxFirstRow")->setValue(2);
                file->findChild<QPushButton *>("pbNext")->click();
            } else if (auto *fields = qobject_cast<WOXCompanyImportFieldAssignDialog *>(d)) {
                // Maps the file's columns to fields: Firma to company (4), Gewerk to type (1), PLZ
                // to plz (6).
                choose(*fields, 0, 4);
                choose(*fields, 1, 1);
                choose(*fields, 2, 6);
                fields->findChild<QPushButton *>("pbImport")->click();
            }
            return d->result();
        });
        w.trigger("actionImportCSVCompanies");
        QCOMPARE(script.seen, QStringList({"WOXCompanyImportDialog", "WOXCompanyImportFieldAssignDialog"}));
        // The dialog is to start in the documents folder, or in the home folder if the system
        // names none or the named one does not exist. The test works out the same choice, so it
        // holds on machines without such a folder.
        QCOMPARE(start, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).isEmpty()
                            || !QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).exists()
                        ? QDir::homePath()
                        : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        // Eight numbered firms, "Lang GmbH" and "Kurz" make ten. The second message counts cut
        // fields and not rows, and it follows the count of added addresses.
        QCOMPARE(recorded.texts(), QStringList({"10 Adressen wurden der Firmenliste hinzugefügt.",
                                             "Für 1 Adressfelder wurden Texte gekürzt, da sie für die Firmenliste zu "
                                             "lang waren."}));
        const QStringList rows = companyRows("company || '|' || type || '|' || plz");
        QCOMPARE(rows.size(), 10);
        QCOMPARE(rows.first(), QStringLiteral("Firma 1|Maler|12341"));
        // The twenty digits are cut to the first sixteen, and the row is still imported.
        QCOMPARE(rows.at(8), QStringLiteral("Lang GmbH|Dach|1234567890123456"));
        // The columns missing from the short line become empty text; the two bars would not be
        // there if they were NULL.
        QCOMPARE(rows.last(), QStringLiteral("Kurz||"));
        QVERIFY(w.project()->changes().isChanged());
    }

    // 20,000 addresses through the preview with the separator changed and into the list, after
    // the company that was there: every one once, in file order.
    void realSize()
    {
        ovxtest::RecordedBoxes recorded;
        woxtest::Window w;
        w.project()->records().appendCompany("Schon da");
        QVERIFY(w.project()->models().companyModel()->submitChanges(true));
        constexpr int Records = 20000;
        QByteArray file = "Firma;Gewerk;PLZ;Ort\r\n";
        // The quoted name contains the separator, so a plain split at semicolons would give one
        // column too many: "Bau 1; Sohn" has to stay a single field.
        for (int n = 1; n <= Records; ++n)
            file += "\"Bau " + QByteArray::number(n) + "; Sohn\";Maler;" + QByteArray::number(10000 + n % 80000) +
                    ";K\xf6ln\r\n";
        const QString path = writeAddresses(file);
        ovx::setFileChooser([&](const ovx::FileChoice &) { return path; });
        int shown = -1;
        woxtest::DialogScript script([&](QDialog *d) {
            if (auto *file = qobject_cast<WOXCompanyImportDialog *>(d)) {
                file->show();
                file->findChild<QRadioButton *>("rbSemicolon")->click();
                // Lets the events caused by showing the dialog and changing the separator run
                // before the rows are counted.
                QCoreApplication::processEvents();
                shown = file->findChild<QTableView *>("tableWidgetPreview")->model()->rowCount();
                file->findChild<QPushButton *>("pbNext")->click();
            } else if (auto *fields = qobject_cast<WOXCompanyImportFieldAssignDialog *>(d)) {
                choose(*fields, 0, 4);
                choose(*fields, 1, 1);
                // The file's fourth column, Ort, goes to city (7). Its third, PLZ, is left without
                // a field on purpose of the check further down, which expects plz to be empty.
                choose(*fields, 3, 7);
                fields->findChild<QPushButton *>("pbImport")->click();
            }
            return d->result();
        });
        w.trigger("actionImportCSVCompanies");
        // The preview counts the heading line as well, hence one more than the 20,000 addresses
        // that are then added.
        QCOMPARE(shown, Records + 1);
        QCOMPARE(recorded.texts(), QStringList{"20000 Adressen wurden der Firmenliste hinzugefügt."});
        const QStringList rows = companyRows("company || '|' || type || '|' || city || '|' || pos");
        QCOMPARE(rows.size(), Records + 1);
        QCOMPARE(rows.at(0), QStringLiteral("|Schon da||1"));
        QCOMPARE(rows.at(1), QStringLiteral("Bau 1; Sohn|Maler|Köln|2"));
        // The company that was there has pos 1, so address n is at n + 1 and the last one at
        // 20001.
        QCOMPARE(rows.last(), QStringLiteral("Bau 20000; Sohn|Maler|Köln|20001"));
        // As many different ids as rows: none was given out twice.
        QCOMPARE(column("SELECT COUNT(DISTINCT id) FROM company").value(0).toInt(), Records + 1);
        // The saved project, read by a connection of its own, holds every row as the list shows it.
        const QString saved = ovxtest::freshDir() + "/Projekt.fxp";
        QCOMPARE(w.project()->saveProject(saved), ovx::SaveResult::Saved);
        QCOMPARE(ovxtest::queryColumn(saved, "SELECT company || '|' || type || '|' || city || '|' || pos FROM company "
                                             "ORDER BY pos"),
                 rows);
        // Position 7778 holds address 7777. The row has no plz, as that column was not assigned,
        // and no firstname, as the file has none; both are empty text and not NULL.
        QCOMPARE(ovxtest::queryColumn(saved, "SELECT company || '|' || plz || '|' || firstname || '|' || modified || "
                                             "'|' || ostrel_id || '|' || delete_on_import FROM company WHERE pos = 7778"),
                 QStringList{"Bau 7777; Sohn|||0|-1|1"});
    }

    // The file dialog of "Externe Adress-Datei" offers the address files by their suffixes,
    // in every language: a name that merely ends in the letters of one is not among them.
    void fileDialogOffersAddressFiles_data() { ovxtest::addressFileLanguages(QStringLiteral("wox")); }
    void fileDialogOffersAddressFiles()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, catalogue);
        QFETCH(QString, filter);
        const QString folder = ovxtest::addressFileFolder();
        ovxtest::RecordedBoxes recorded;
        woxtest::Window w;
        // Takes out any replacement set before, since this test is about the file dialog itself.
        ovx::setFileChooser({});
        QVERIFY(ovxtest::useLanguage(locale, catalogue));
        WOXCompanyImportSelectDialog chooser(w.project(), &w.window);
        chooser.show();
        // The click is passed in as a function because it does not return while the file dialog is
        // open; the dialog has to be watched from within that call.
        const ovxtest::FileDialogSight sight =
            ovxtest::watchFileDialog(folder, ovxtest::offeredAddressFiles().size(), [&chooser] {
                QTest::mouseClick(chooser.findChild<QPushButton *>("pbImportExternalData"), Qt::LeftButton);
            });
        // Comes before the first check on the outcome, as a failing check would return and leave
        // the translators in place for the tests that follow.
        ovxtest::removeTranslators();
        QCOMPARE(sight.dialogs, 1);
        QVERIFY2(sight.filter.startsWith(filter), qPrintable(sight.filter));
        QCOMPARE(sight.listed, ovxtest::offeredAddressFiles());
        // The source chooser closes even though no file was taken from the dialog.
        QVERIFY(!chooser.isVisible());
        QVERIFY(recorded.asked.isEmpty());
    }

    void theSourceChooser_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("stays");
        QTest::addColumn<int>("result");
        // The rows differ in whether the chooser stays: an unreadable diary leaves it open for
        // another try, an unreadable project file closes it. The result is 0, which is
        // QDialog::Rejected, in all four.
        QTest::newRow("unreadable diary stays open") << "pbImportOstrelData" << "broken" << true << 0;
        QTest::newRow("unreadable project closes") << "pbImportVelmoraData" << "broken" << false << 0;
        QTest::newRow("no file chosen") << "pbImportOstrelData" << "" << false << 0;
        QTest::newRow("address import cancelled") << "pbImportExternalData" << "csv" << false << 0;
    }
    void theSourceChooser()
    {
        QFETCH(QString, button);
        QFETCH(QString, file);
        QFETCH(bool, stays);
        QFETCH(int, result);
        ovxtest::RecordedBoxes recorded;
        woxtest::Window w;
        QString path;
        if (file == "broken") {
            path = ovxtest::freshDir() + "/kaputt.qk2";
            // Plain text without the SQLite header, so the file exists and can be read but does
            // not open as a database.
            ovxtest::writeFile(path, "no database at all");
        } else if (file == "csv") {
            path = writeAddresses("a;b\n");
        }
        ovx::setFileChooser([path](const ovx::FileChoice &) { return path; });
        // Cancels an import dialog that opens, which the address row needs in order to end without
        // an import.
        woxtest::DialogScript script([](QDialog *d) {
            d->findChild<QPushButton *>("pbCancel")->click();
            return d->result();
        });
        WOXCompanyImportSelectDialog chooser(w.project(), &w.window);
        chooser.show();
        // The click runs the whole import before it returns, so the chooser's state can be checked
        // directly afterwards.
        chooser.findChild<QPushButton *>(button)->click();
        QCOMPARE(chooser.isVisible(), stays);
        QCOMPARE(chooser.result(), result);
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included after it,
// as the next line does.
OVX_TEST_CLASS(TestWoxCompanyImport)
#include "tst_companyimport.moc"
