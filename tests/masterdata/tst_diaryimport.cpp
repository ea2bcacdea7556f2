// Addresses from another diary: the return codes of reading it, its lists in the check tables,
// the import of the checked rows into both lists in one transaction, and a source that is only
// read.
#include "diaryfixture.h"
#include "filechooser.h"
#include "fixtures.h"
#include "identity.h"
#include "kavcompanyimportovxdialog.h"
#include "kavdocument.h"
#include "kaveditmarks.h"
#include "kavdocumentmodels.h"
#include "kavmainwindow.h"
#include "kavsqltablemodel.h"
#include "masterdatafixture.h"
#include "ovxdocfiles.h"
#include "ovxtest.h"
#include "plantedname.h"
#include "recordedboxes.h"

#include <QAction>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QDir>
#include <QPushButton>
#include <QTableWidget>

// Lets the result code be a column of the test data: QTest::addColumn and QFETCH look a column's
// type up in Qt's meta-type system.
Q_DECLARE_METATYPE(ovx::CompanyImportResult)

using mdtest::WindowFixture;

namespace {
// The %1 takes either nothing or a further pos column, so arg() has to be called even for the
// table without pos, or the placeholder would stay in the SQL.
const QString CompanyTable = QStringLiteral(
    "CREATE TABLE company (id INTEGER PRIMARY KEY, category INTEGER, type VARCHAR(64), firstname VARCHAR(64), "
    "lastname VARCHAR(64), company VARCHAR(128), street VARCHAR(128), plz VARCHAR(16), city VARCHAR(64), "
    "telephone VARCHAR(64), telefax VARCHAR(64), mobile VARCHAR(64), email VARCHAR(128)%1)");

// A source diary: persons Anna (pos 2) and Bert (pos 1), firm Bau GmbH with a NULL city, an
// archived person and an archived firm.
QString sourceDiary(const QString &name = "quelle.qk2")
{
    // The directory holds nothing but this diary, which tablesAndReadOnlySource relies on when it
    // lists the files after reading.
    const QString path = ovxtest::freshDir("source") + "/" + name;
    // The inserts name no columns, so their values follow the order in CompanyTable with pos last,
    // 14 in all; a column added there needs a value in each row here. Category 1 is a person and 2
    // a firm, and the negative of either is the archived form. The ids run against pos for Anna
    // and Bert, so that ordering by id would show.
    ovxtest::createSqliteFile(
        path, {CompanyTable.arg(", pos INTEGER"),
               "INSERT INTO company VALUES (10, 1, 'Bauherr', 'Anna', 'Alt', '', 'Weg 1', '1', 'Ort', '', '', '', '', 2)",
               "INSERT INTO company VALUES (11, 1, 'Statik', 'Bert', 'Bau', '', '', '', '', '', '', '', '', 1)",
               "INSERT INTO company VALUES (12, 2, 'Rohbau', '', 'Meier', 'Bau GmbH', '', '', NULL, '', '', '', '', 1)",
               "INSERT INTO company VALUES (13, -1, 'Alt', 'Archiv', 'Person', '', '', '', '', '', '', '', '', 3)",
               "INSERT INTO company VALUES (14, -2, 'Alt', '', '', 'Archiv GmbH', '', '', '', '', '', '', '', 2)"});
    return path;
}

// Each cell of the column must have an item, since item() gives null for a cell without one. The
// check boxes of column 0 are cell widgets and are reached through rowBox instead.
QStringList column(QTableWidget *table, int column)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts << table->item(row, column)->text();
    return texts;
}

// The box is searched for below the widget of the cell, so the cell widget is a container and not
// the box itself. The row must exist, as cellWidget() gives null otherwise.
QCheckBox *rowBox(QTableWidget *table, int row)
{
    return table->cellWidget(row, 0)->findChild<QCheckBox *>();
}
} // namespace

// Reading and importing are tested apart. The tests of reading build the dialog without a document
// and call openImportDatabase directly, checking its code, the recorded boxes and the two tables.
// The tests of importing need a WindowFixture, whose company table starts with three rows; they
// press the dialog's buttons and then query that table. RecordedBoxes comes first in a test that
// expects a message, so that the box is recorded and answered without a user.
class TestDiaryImport : public mdtest::MasterDataTestCase
{
    Q_OBJECT
private slots:
    void returnCodes_data()
    {
        QTest::addColumn<QStringList>("statements");
        QTest::addColumn<ovx::CompanyImportResult>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("no company table") << QStringList{"CREATE TABLE other (id INTEGER)"}
                                          << ovx::CompanyImportResult::NoCompanyTable
                                          << "Tabelle company fehlt";
        // The same code as for a table that is not there at all; only the message tells the two
        // apart.
        QTest::newRow("a missing column")
            << QStringList{"CREATE TABLE company (id INTEGER, category INTEGER, type TEXT, lastname TEXT)"}
            << ovx::CompanyImportResult::NoCompanyTable
            << "Tabelle company ungültig";
        // The table has one row, but an archived one (category -1), so both lists count as empty.
        QTest::newRow("empty lists") << QStringList{CompanyTable.arg(", pos INTEGER"),
                                                    "INSERT INTO company (id, category) VALUES (1, -1)"}
                                     << ovx::CompanyImportResult::Empty << "Die Firmenliste der Import-Datenbank ist leer.";
        // Id 7 is inserted before id 3, and returnCodes expects Y before Z: without pos the rows
        // come in the order of their ids.
        QTest::newRow("no pos") << QStringList{CompanyTable.arg(""),
                                               "INSERT INTO company (id, category, lastname) VALUES (7, 2, 'Z')",
                                               "INSERT INTO company (id, category, lastname) VALUES (3, 2, 'Y')"}
                                << ovx::CompanyImportResult::Read << "";
    }
    void returnCodes()
    {
        QFETCH(QStringList, statements);
        QFETCH(ovx::CompanyImportResult, code);
        QFETCH(QString, message);
        ovxtest::RecordedBoxes recorded;
        const QString path = ovxtest::freshDir("source") + "/quelle.qk2";
        QVERIFY(ovxtest::createSqliteFile(path, statements));
        KAVCompanyImportOvxDialog dialog(nullptr);
        QCOMPARE(dialog.openImportDatabase(path), code);
        // An empty message in the row stands for no box at all, not for a box without text.
        QCOMPARE(recorded.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        if (code == ovx::CompanyImportResult::Read)
            QCOMPARE(column(dialog.companiesTable(), 3), (QStringList{"Y", "Z"}));
        // The dialog still exists here, so the connection has to be gone when openImportDatabase
        // returns, whatever its code, and not only once the dialog is destroyed.
        QVERIFY(!QSqlDatabase::contains("IMPORTDB"));
    }

    void unreadableSources()
    {
        ovxtest::RecordedBoxes recorded;
        KAVCompanyImportOvxDialog dialog(nullptr);
        // An empty path is what a cancelled file choice looks like, so it gets its own code and no
        // message.
        QCOMPARE(dialog.openImportDatabase(QString()), ovx::CompanyImportResult::NoFile);
        QVERIFY(recorded.asked.isEmpty());
        const QString missing = ovxtest::freshDir("source") + "/fehlt.qk2";
        QCOMPARE(dialog.openImportDatabase(missing), ovx::CompanyImportResult::CannotOpen);
        QVERIFY(recorded.texts().first().startsWith("Fehler beim Öffnen der Import-Datenbank:\n"));
        // SQLite creates a missing file when it opens it for writing, so a mistyped path could
        // otherwise leave an empty diary behind.
        QVERIFY(!QFileInfo::exists(missing));
        const QString text = ovxtest::freshDir("source") + "/text.qk2";
        ovxtest::writeFile(text, QByteArray(4096, 'x'));
        // Only Read is ruled out. SQLite looks at the content of a file on first access and not on
        // opening, so the failure may show at a later step with another code.
        QVERIFY(dialog.openImportDatabase(text) != ovx::CompanyImportResult::Read);
        QCOMPARE(ovxtest::readFile(text), QByteArray(4096, 'x'));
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
        ovxtest::RecordedBoxes recorded;
        const QString path = sourceDiary();
        // Taken before anything is planted, so the comparison at the end covers the planting as
        // well as the attempt to read.
        const QByteArray before = ovxtest::readFile(path);
        const QString planted = path + suffix;
        const QString victim = ovxtest::freshDir("other") + "/victim.qk2";
        // Kept in a named variable, so that it lives until the test function ends and thus through
        // the attempt to open and the checks after it.
        const auto release = ovxtest::plantReleased(kind, planted, victim);
        QVERIFY(release);
        KAVCompanyImportOvxDialog dialog(nullptr);
        QCOMPARE(dialog.openImportDatabase(path), ovx::CompanyImportResult::CannotOpen);
        QCOMPARE(recorded.texts(),
                 QStringList{"Fehler beim Öffnen der Import-Datenbank:\n" + ovxtest::besideDatabaseText(path, planted)});
        // Refusing must not clean up either: what was planted is still there after the attempt.
        QVERIFY(ovxtest::stillPlanted(kind, planted, victim));
        QCOMPARE(ovxtest::readFile(path), before);
        QVERIFY(!QSqlDatabase::contains("IMPORTDB"));
    }

    // Both lists in source order, archived rows left out; the source stays as it was.
    void tablesAndReadOnlySource()
    {
        const QString path = sourceDiary();
        const QByteArray before = ovxtest::readFile(path);
        KAVCompanyImportOvxDialog dialog(nullptr);
        QCOMPARE(dialog.openImportDatabase(path), ovx::CompanyImportResult::Read);
        // Bert has pos 1 and id 11, Anna pos 2 and id 10, so this order can only come from pos.
        // Archiv Person, with pos 3, is missing because of its category -1.
        QCOMPARE(column(dialog.personsTable(), 2), (QStringList{"Bert", "Anna"}));
        QCOMPARE(column(dialog.companiesTable(), 4), QStringList{"Bau GmbH"});
        QCOMPARE(dialog.personsTable()->horizontalHeaderItem(1)->text(), QString("Typ"));
        QCOMPARE(dialog.companiesTable()->horizontalHeaderItem(1)->text(), QString("Gewerk"));
        // Rows start out checked, so pressing import straight after reading takes everything;
        // bothListsInOneTransaction depends on that.
        QVERIFY(rowBox(dialog.personsTable(), 0)->isChecked());
        QCOMPARE(ovxtest::readFile(path), before);
        // No journal, log or lock file may stay beside the source, which the unchanged content
        // alone would not show.
        const QStringList files = QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files);
        QCOMPARE(files, QStringList{"quelle.qk2"});
    }

    // Through the main window: the checked rows are appended to both lists and written, and the
    // master data count as changed.
    void importThroughTheWindow()
    {
        ovxtest::RecordedBoxes recorded;
        WindowFixture f;
        QVERIFY(f.window->form().actionEntryImportTextCompany->isEnabled());
        const QString path = sourceDiary();
        QString caption;
        // Takes the place of the file dialog: it notes what the user would have been shown and
        // answers with the source diary. It has to be set before the action is triggered, because
        // the action asks for the file.
        ovx::setFileChooser([&](const ovx::FileChoice &choice) {
            caption = choice.caption + " " + choice.filter;
            return path;
        });
        f.triggerWith("actionEntryImportTextCompany", [](QDialog *dialog) {
            auto *import = qobject_cast<KAVCompanyImportOvxDialog *>(dialog);
            // Row 1 is Anna, as the table is in pos order. Bert and Bau GmbH stay checked, which
            // makes the 2 addresses of the message.
            rowBox(import->personsTable(), 1)->setChecked(false);
            dialog->findChild<QPushButton *>("pbImport")->click();
            return dialog->result();
        });
        QCOMPARE(caption, QString("Ostrand-Datei auswählen Ostrand (*.qk2)"));
        QCOMPARE(recorded.texts(), QStringList{"2 Adressen wurden der Firmenliste hinzugefügt."});
        // The ids up to 3 belong to the fixture's own rows. In SQL a NULL operand makes the whole
        // concatenation NULL, so the text Rohbau//Meier also shows that the empty first name
        // arrived as text.
        QCOMPARE(f.column("SELECT type || '/' || firstname || '/' || lastname FROM company WHERE id > 3 ORDER BY id"),
                 (QStringList{"Statik/Bert/Bau", "Rohbau//Meier"}));
        // NULL in the source leaves the empty text of the new row.
        QCOMPARE(f.scalar("SELECT city IS NULL FROM company WHERE company = 'Bau GmbH'").toInt(), 0);
        QCOMPARE(f.scalar("SELECT category FROM company WHERE company = 'Bau GmbH'").toInt(), 2);
        QVERIFY(f.doc->marks().masterDataChanged());
    }

    void nothingChecked()
    {
        ovxtest::RecordedBoxes recorded;
        WindowFixture f;
        KAVCompanyImportOvxDialog dialog(f.doc);
        QCOMPARE(dialog.openImportDatabase(sourceDiary()), ovx::CompanyImportResult::Read);
        dialog.findChild<QPushButton *>("pbClearPersonSelection")->click();
        dialog.findChild<QPushButton *>("pbClearCompanySelection")->click();
        dialog.findChild<QPushButton *>("pbImport")->click();
        QCOMPARE(recorded.texts(), QStringList{"Sie haben keine Datensätze zum Import ausgewählt"});
        // The result is 0 both for a dialog that was never closed and for a rejected one, so this
        // says only that the import was not accepted.
        QCOMPARE(dialog.result(), 0);
        QCOMPARE(f.scalar("SELECT COUNT(*) FROM company").toInt(), 3);
    }

    // The persons reach the file only together with the firms: a refused firm leaves both
    // lists as they were.
    void bothListsInOneTransaction()
    {
        ovxtest::RecordedBoxes recorded;
        WindowFixture f;
        // Rows of category 1 pass and the first firm fails. Were the persons committed on their
        // own, Bert and Anna would stay and the count would be 5 instead of 3.
        QVERIFY(f.exec("CREATE TRIGGER refuse BEFORE INSERT ON company WHEN NEW.category = 2 "
                       "BEGIN SELECT RAISE(ABORT, 'no firms'); END"));
        KAVCompanyImportOvxDialog dialog(f.doc);
        QCOMPARE(dialog.openImportDatabase(sourceDiary()), ovx::CompanyImportResult::Read);
        dialog.findChild<QPushButton *>("pbImport")->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(recorded.asked.size(), 1);
        QVERIFY(recorded.texts().first().contains("no firms"));
        QCOMPARE(f.scalar("SELECT COUNT(*) FROM company").toInt(), 3);
        // The file alone would not reveal rows left over in the model, so the model is counted
        // too.
        QCOMPARE(f.doc->models().modelCompany1()->rowCount(), 3);
    }

    // A diary someone else has open is read only after the user agreed.
    void diaryOpenElsewhere()
    {
        ovxtest::RecordedBoxes recorded;
        const QString path = sourceDiary();
        // The lock file holds user, computer, date and time, one to a line; a name other than our
        // own makes the diary count as open elsewhere.
        ovxtest::writeFile(OvxDocFiles::lockFilePath(path), "kollege\nbaubuero\n01.02.2024\n10:00\n");
        KAVCompanyImportOvxDialog dialog(nullptr);
        recorded.answer(ovx::BoxButton::No);
        // Declining gives the same code as a file that cannot be opened, so the caller needs no
        // case of its own for it.
        QCOMPARE(dialog.openImportDatabase(path), ovx::CompanyImportResult::CannotOpen);
        QVERIFY(recorded.texts().first().contains("kollege"));
        recorded.answer(ovx::BoxButton::Yes);
        QCOMPARE(dialog.openImportDatabase(path), ovx::CompanyImportResult::Read);
        // Our own lock (the diary open here) asks nothing.
        ovxtest::writeFile(OvxDocFiles::lockFilePath(path),
                           (ovx::userName() + "\n" + ovx::computerName() + "\n01.02.2024\n10:00\n").toUtf8());
        // The answer is still Yes, so Read alone would not prove that nothing was asked. The
        // earlier questions are cleared to make the empty list below mean something.
        recorded.asked.clear();
        QCOMPARE(dialog.openImportDatabase(path), ovx::CompanyImportResult::Read);
        QVERIFY(recorded.asked.isEmpty());
    }
};

// The include after this line brings in the code moc generates for the class. It is needed because
// Q_OBJECT stands in a source file and not in a header.
OVX_TEST_CLASS(TestDiaryImport)
#include "tst_diaryimport.moc"
