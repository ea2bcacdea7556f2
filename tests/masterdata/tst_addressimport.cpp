// The address-file import as the main window and the project data dialog run it: the file step
// with separator, origin and preview, files that hold no addresses, the column assignment with
// its unique choices and record browsing, the import into one list with cut texts, the record
// targets into both lists, files of real size, and failed writes that leave the lists as they
// were.
#include "filechooser.h"
#include "filedialoglisting.h"
#include "kavcompanyimportdialog.h"
#include "kavcompanyimportselectdialog.h"
#include "kavcompanyimportselectrecordsdialog.h"
#include "kavcompanytableview.h"
#include "kavdocument.h"
#include "kaveditmarks.h"
#include "kavdocumentmodels.h"
#include "kavimportselectdialog.h"
#include "kavmainwindow.h"
#include "kavprojectdatawidget.h"
#include "kavsqltablemodel.h"
#include "masterdatafixture.h"
#include "dialogrunner.h"
#include "ovxtest.h"
#include "recordedboxes.h"
#include "fixtures.h"
#include "languagefixture.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>

using mdtest::WindowFixture;

namespace {
// Ten records of type;last name;company;postcode after a header line; record 3 has a postcode
// of 20 characters, record 5 only two fields.
QString addressFile()
{
    // The loop writes nine records after the header, so file line n + 1 holds record n. Record 1
    // reads Rohbau;Name1;"Bau, 1";12341. The comma inside the quoted firm must stay part of the
    // text when the semicolon separates. Record 3 is there for the cutting of long texts, record 5
    // (Statik;Kurz) for missing fields.
    QByteArray bytes = "Typ;Name;Firma;PLZ\r\n";
    for (int i = 1; i <= 9; ++i) {
        if (i == 5)
            bytes += "Statik;Kurz\r\n";
        else
            bytes += QByteArray("Rohbau;Name") + QByteArray::number(i) + ";\"Bau, " + QByteArray::number(i) +
                     "\";" + (i == 3 ? "12345678901234567890" : "1234" + QByteArray::number(i)) + "\r\n";
    }
    const QString path = ovxtest::freshDir("import") + "/adressen.csv";
    ovxtest::writeFile(path, bytes);
    return path;
}

// Finds a widget by object name and type. The result is null if either does not match, and the
// callers use it unchecked, so a renamed widget ends the test run rather than failing one
// comparison.
template <typename T> T *child(QDialog *dialog, const char *name)
{
    return dialog->findChild<T *>(QString::fromLatin1(name));
}

QAbstractItemModel *preview(QDialog *dialog)
{
    return child<QTableView>(dialog, "tableWidgetPreview")->model();
}

// Row and column count from 0 in the preview, which also shows the line of column names; with such
// a line, record n stands in row n.
QString cell(QDialog *dialog, int row, int column)
{
    return preview(dialog)->index(row, column).data().toString();
}

// A file as an address book exports it: a line of column names, then records of salutation,
// first and last name, firm, street, postcode, city and telephone, separated by semicolons, in
// Windows-1252.
QString largeAddressFile(int records)
{
    // The literal is split after \xdf because a hex escape takes in every hex digit that follows,
    // and the e of the word is one.
    QByteArray bytes = "Anrede;Vorname;Nachname;Firma;Stra\xdf" "e;PLZ;Ort;Telefon\r\n";
    // Each firm is quoted and holds a semicolon of its own, so a reader that splits inside quotes
    // shifts the later columns. Record 7 has the firm "Bau 7 GmbH; Co. KG", the postcode 10007 and
    // the telephone 0221 7. The running number in the last name makes every record recognisable
    // after the import.
    for (int i = 1; i <= records; ++i)
        bytes += "Herr;J\xfcrgen;M\xfcller " + QByteArray::number(i) + ";\"Bau " + QByteArray::number(i % 97) +
                 " GmbH; Co. KG\";Hauptstra\xdf" "e " + QByteArray::number(i % 300) + ";" +
                 QByteArray::number(10000 + i % 89999) + ";K\xf6ln;0221 " + QByteArray::number(i) + "\r\n";
    const QString path = ovxtest::freshDir("large") + "/adressbuch.csv";
    ovxtest::writeFile(path, bytes);
    return path;
}

// Chooses an entry for a file column as a user would: set the box, then leave it. The focus-out
// event is sent directly, so the dialog need not be shown or active. sendEvent() delivers before
// it returns, which is why the event can live on the stack. Entry 0 is the empty choice; entries
// 1, 2, 3, 4, 6 and 7 stand for type, first name, last name, firm, postcode and city.
void assign(KAVCompanyImportSelectDialog *dialog, int column, int entry)
{
    QComboBox *combo = dialog->comboBox(column);
    combo->setCurrentIndex(entry);
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(combo, &out);
}

// The last names of file column 1, the targets chosen record by record.
void lastNamesToTheRecordTargets(KAVCompanyImportSelectDialog *step)
{
    // File column 1 counts from 0 and is the second field, Name in addressFile(); entry 3 is the
    // last name.
    assign(step, 1, 3);
    child<QRadioButton>(step, "rbAssignRecords")->click();
    child<QPushButton>(step, "pbImport")->click();
}

// The file step with ";" from record 2, then the column assignment by the script.
struct ImportScript {
    // Gets the assignment dialog and must end it by clicking its buttons; the return value of the
    // run is read from the dialog afterwards.
    std::function<void(KAVCompanyImportSelectDialog *)> assignment;
    // Needed only when the assignment chooses targets record by record. Calling it while empty
    // would throw std::bad_function_call.
    std::function<int(KAVCompanyImportSelectRecordsDialog *)> targets;
    // Counted from 1, as the spin box shows it: 2 skips the line of column names.
    int firstRow = 2;
    int assignmentRuns = 0;

    // Stands in for the modal run of each dialog in the import and picks its part by the dialog's
    // type. Calls can nest: the record targets are opened by the click on pbImport in the
    // assignment step, so this operator is entered again before assignment(step) has returned.
    int operator()(QDialog *dialog)
    {
        if (auto *file = qobject_cast<KAVCompanyImportDialog *>(dialog)) {
            child<QRadioButton>(file, "rbSemicolon")->click();
            child<QSpinBox>(file, "spinBoxFirstRow")->setValue(firstRow);
            child<QPushButton>(file, "pbNext")->click();
            return file->result();
        }
        if (auto *step = qobject_cast<KAVCompanyImportSelectDialog *>(dialog)) {
            ++assignmentRuns;
            assignment(step);
            return step->result();
        }
        if (auto *records = qobject_cast<KAVCompanyImportSelectRecordsDialog *>(dialog))
            return targets(records);
        // A dialog the script does not know is cancelled, so an unexpected step ends the command
        // instead of waiting for input.
        return QDialog::Rejected;
    }
};

// Runs the whole command synchronously; on return the import is finished or cancelled. The runner
// refers to the caller's script, so counters and captured results can be read afterwards, and it
// is removed before the script can go out of scope. The file chooser holds its own copy of the
// path and stays until cleanup().
void runImport(WindowFixture &f, const QString &file, ImportScript &script)
{
    ovx::setFileChooser([file](const ovx::FileChoice &) { return file; });
    ovx::setDialogRunner([&script](QDialog *dialog) { return script(dialog); });
    f.trigger("actionImportExternalCompanies");
    ovx::setDialogRunner({});
}
} // namespace

class TestAddressImport : public mdtest::MasterDataTestCase
{
    Q_OBJECT
private slots:
    // The file dialog of the command offers the address files by their suffixes, in every
    // language: a name that merely ends in the letters of one is not among them.
    void fileDialogOffersAddressFiles_data() { ovxtest::addressFileLanguages(QStringLiteral("kav")); }
    void fileDialogOffersAddressFiles()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, catalogue);
        QFETCH(QString, filter);
        const QString folder = ovxtest::addressFileFolder();
        WindowFixture f;
        QVERIFY(ovxtest::useLanguage(locale, catalogue));
        const ovxtest::FileDialogSight sight = ovxtest::watchFileDialog(
            folder, ovxtest::offeredAddressFiles().size(), [&f] { f.trigger("actionImportExternalCompanies"); });
        // The translators are removed before the comparisons: a failing QCOMPARE returns at once
        // and would leave the language installed for the tests that follow.
        ovxtest::removeTranslators();
        QCOMPARE(sight.dialogs, 1);
        QVERIFY2(sight.filter.startsWith(filter), qPrintable(sight.filter));
        QCOMPARE(sight.listed, ovxtest::offeredAddressFiles());
        QVERIFY(!f.doc->marks().masterDataChanged());
    }

    void fileStep()
    {
        ovxtest::RecordedBoxes recorded;
        const QString path = ovxtest::freshDir("import") + "/umlaute.txt";
        // Two lines in UTF-8 without a comma: the first has two fields separated by a tab, the
        // second opens a quote that nothing closes.
        ovxtest::writeFile(path, QByteArray("M\xc3\xbcller\tK\xc3\xb6ln\n\"offen\tBad\n"));
        KAVCompanyImportDialog dialog(nullptr, path);
        // Comma first: one column.
        QCOMPARE(preview(&dialog)->columnCount(), 1);
        child<QRadioButton>(&dialog, "rbTabStop")->click();
        // The file has two lines but the preview one row: the record with the open quote is not
        // shown as a row, only named in the warning below.
        QCOMPARE(preview(&dialog)->rowCount(), 1);
        QCOMPARE(preview(&dialog)->columnCount(), 2);
        // A UTF-8 file is proposed as Apple (UTF-8); Windows-1252 shows its bytes as two
        // characters each.
        QCOMPARE(child<QComboBox>(&dialog, "cbxCodec")->currentText(), QString("Apple"));
        QCOMPARE(cell(&dialog, 0, 0), QString::fromUtf8("Müller"));
        // Index 0 is Windows-1252 and index 1 UTF-8. The two bytes C3 BC of the ü become Ã and ¼
        // in the first and one letter in the second. Switching back shows that the preview is
        // decoded again from the file's bytes, not from the text already shown.
        child<QComboBox>(&dialog, "cbxCodec")->setCurrentIndex(0);
        QCOMPARE(cell(&dialog, 0, 0), QString::fromUtf8("MÃ¼ller"));
        child<QComboBox>(&dialog, "cbxCodec")->setCurrentIndex(1);
        QCOMPARE(cell(&dialog, 0, 0), QString::fromUtf8("Müller"));
        // The quote opened in line 2 never closes: told, not passed over.
        auto *warning = child<QLabel>(&dialog, "lblWarning");
        QVERIFY(!warning->isHidden());
        QVERIFY(warning->text().contains("Zeile 2"));
        // Another separator typed.
        child<QRadioButton>(&dialog, "rbOther")->click();
        QVERIFY(child<QLineEdit>(&dialog, "leSeparator")->isEnabled());
        // With the letter l as separator the first line falls into four fields: "Mü", an empty one
        // between the double l, "er", tab and "Kö" together, and "n".
        QTest::keyClicks(child<QLineEdit>(&dialog, "leSeparator"), "l");
        QCOMPARE(preview(&dialog)->columnCount(), 4);
        // The first record can be no later than the last row, and there is one row.
        QCOMPARE(child<QSpinBox>(&dialog, "spinBoxFirstRow")->maximum(), 1);
        QVERIFY(recorded.asked.isEmpty());
    }

    // The file proposes its origin: valid UTF-8 (with LF or old Mac line ends, with or without
    // byte-order mark) is read as UTF-8, Windows-1252 as Windows; the preview reads right at
    // once, through the command of the main window.
    void proposedOrigin_data() { ovxtest::addressFileEncodings(); }
    void proposedOrigin()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, origin);
        ovxtest::RecordedBoxes recorded;
        WindowFixture f;
        const QString path = ovxtest::freshDir("import") + "/adressen.csv";
        QVERIFY(ovxtest::writeFile(path, bytes));
        ovx::setFileChooser([path](const ovx::FileChoice &) { return path; });
        QStringList shown;
        QString shownOrigin;
        ovx::setDialogRunner([&](QDialog *dialog) {
            if (auto *file = qobject_cast<KAVCompanyImportDialog *>(dialog)) {
                child<QRadioButton>(file, "rbSemicolon")->click();
                // Read before the script touches the box, so this is the dialog's own proposal.
                shownOrigin = child<QComboBox>(file, "cbxCodec")->currentText();
                // The first three columns of each row are joined with a bar, which lets one list
                // comparison check row count, order and decoding together.
                for (int row = 0; row < preview(file)->rowCount(); ++row)
                    shown << cell(file, row, 0) + "|" + cell(file, row, 1) + "|" + cell(file, row, 2);
                child<QPushButton>(file, "pbCancel")->click();
                return file->result();
            }
            return int(QDialog::Rejected);
        });
        f.trigger("actionImportExternalCompanies");
        ovx::setDialogRunner({});
        QCOMPARE(shownOrigin, origin);
        QCOMPARE(shown, ovxtest::addressFileEncodingRows());
        QVERIFY(recorded.asked.isEmpty());
        // Cancelling in the file step must leave no mark on the diary, even though the file was
        // read and shown.
        QVERIFY(!f.doc->marks().masterDataChanged());
    }

    void unreadableFile()
    {
        ovxtest::RecordedBoxes recorded;
        const QString path = ovxtest::freshDir() + "/fehlt.csv";
        // The path lies in a new, empty folder, so the file does not exist. The message comes
        // while the dialog is being constructed; no button is pressed.
        KAVCompanyImportDialog dialog(nullptr, path);
        QCOMPARE(recorded.texts(), QStringList{"Die Datei " + path + " existiert nicht. Es wird nichts importiert."});
        QCOMPARE(recorded.titles(), QStringList{"Dateifehler"});
        // The dialog object remains usable after the message: an empty preview, and no way on to
        // the assignment.
        QCOMPARE(preview(&dialog)->rowCount(), 0);
        QVERIFY(!child<QPushButton>(&dialog, "pbNext")->isEnabled());
    }

    // Files that hold no addresses: an archive renamed to .csv is refused with a message, an
    // empty file and a file of only column names offer nothing to import; a file that starts
    // with column names begins with its second line.
    void filesWithoutAddresses_data()
    {
        // A row has either a message, when the file is refused before the dialog opens, or the
        // state of the opened dialog: its warning, row count, proposed first record and whether
        // the next step is offered. For refused files the last three columns are not compared.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("firstRow");
        QTest::addColumn<bool>("next");
        // The length is given because the literal holds NUL bytes, at which the constructor
        // without a length would stop.
        QByteArray archive("PK\x03\x04\x14\0\x06\0\x08\0\0\0!\0b\xee\x9dh^\x01\0\0\x90\x04\0\0\x13\0\x08\x02"
                           "[Content_Types].xml \xa2\x04\x02(\xa0\0\x02\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0",
                           60);
        // The added blocks contain commas, semicolons and line ends, so the content would fall
        // into rows and columns if it were read as text. The ten bytes of each block include the
        // closing NUL of the literal.
        for (int i = 0; i < 40; ++i)
            archive += QByteArray("\x8d\x90\xc3\x28\0\x01,;\n", 10) + QByteArray::number(i);
        QTest::newRow("spreadsheet archive") << archive << "keine Textdatei" << "" << 0 << 1 << false;
        // C3 followed by 28 is not valid UTF-8, and 81, 8D, 90 and 9D have no character in
        // Windows-1252, so neither reading fits. Without a NUL byte the file has to be recognised
        // by its encoding alone.
        QTest::newRow("no NUL, neither UTF-8 nor Windows-1252")
            << QByteArray("Name;Firma\n\x81\x8d\xc3\x28;\x9d\x90\n") << "Zeichenkodierung der Datei" << "" << 0 << 1
            << false;
        QTest::newRow("empty file") << QByteArray() << "" << "keine Adressen" << 0 << 1 << false;
        QTest::newRow("only line ends") << QByteArray("\r\n\r\n") << "" << "keine Adressen" << 0 << 1 << false;
        // The one row is still shown and the first record stays 1, as there is no second line to
        // begin with; the next step is barred.
        QTest::newRow("only column names") << QByteArray("Vorname;Nachname;Firma;PLZ\r\n") << ""
                                           << "nur die Zeile mit den Spaltennamen" << 1 << 1 << false;
        // The counterpart: the same column names with a record below give two rows, a proposed
        // start at 2 and the way on.
        QTest::newRow("column names, then addresses")
            << QByteArray("Vorname;Nachname;Firma;PLZ\r\nKarl;Berg;Bau AG;12345\r\n") << "" << "" << 2 << 2 << true;
        QTest::newRow("addresses only") << QByteArray("Karl;Berg;Bau AG;12345\r\n") << "" << "" << 1 << 1 << true;
    }
    void filesWithoutAddresses()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QFETCH(QString, warning);
        QFETCH(int, rows);
        QFETCH(int, firstRow);
        QFETCH(bool, next);
        ovxtest::RecordedBoxes recorded;
        WindowFixture f;
        const QString path = ovxtest::freshDir("import") + "/adressen.csv";
        QVERIFY(ovxtest::writeFile(path, bytes));
        ovx::setFileChooser([path](const ovx::FileChoice &) { return path; });
        // The start values are ones that no row expects, and canGoOn starts as the opposite of the
        // expected answer, so a value the script never set cannot pass.
        int shownRows = -1;
        int shownFirstRow = -1;
        bool canGoOn = !next;
        QString shownWarning;
        int opened = 0;
        ovx::setDialogRunner([&](QDialog *dialog) {
            if (auto *file = qobject_cast<KAVCompanyImportDialog *>(dialog)) {
                ++opened;
                child<QRadioButton>(file, "rbSemicolon")->click();
                shownRows = preview(file)->rowCount();
                shownFirstRow = child<QSpinBox>(file, "spinBoxFirstRow")->value();
                canGoOn = child<QPushButton>(file, "pbNext")->isEnabled();
                shownWarning = child<QLabel>(file, "lblWarning")->isHidden() ? QString()
                                                                              : child<QLabel>(file, "lblWarning")->text();
                // A disabled button does nothing.
                QTest::mouseClick(child<QPushButton>(file, "pbNext"), Qt::LeftButton);
                // An accepted dialog is hidden with the result Accepted and is left alone. When
                // the button was disabled the result is still Rejected, and the dialog is ended
                // through its Cancel button.
                if (!file->isHidden() || file->result() == QDialog::Rejected)
                    child<QPushButton>(file, "pbCancel")->click();
                return file->result();
            }
            // For the rows where the next step is open, the assignment dialog arrives here and is
            // rejected, so these imports store nothing either.
            return int(QDialog::Rejected);
        });
        f.trigger("actionImportExternalCompanies");
        ovx::setDialogRunner({});
        // After a message about the file no empty import dialog follows.
        QCOMPARE(opened, message.isEmpty() ? 1 : 0);
        if (opened) {
            QCOMPARE(shownRows, rows);
            QCOMPARE(shownFirstRow, firstRow);
            QCOMPARE(canGoOn, next);
        }
        if (message.isEmpty()) {
            QVERIFY2(recorded.asked.isEmpty(), qPrintable(recorded.texts().join('|')));
        } else {
            QCOMPARE(recorded.titles(), QStringList{"Dateifehler"});
            QVERIFY2(recorded.texts().first().contains(message), qPrintable(recorded.texts().first()));
        }
        QVERIFY2(warning.isEmpty() ? shownWarning.isEmpty() : shownWarning.contains(warning), qPrintable(shownWarning));
        // Three is the number of preset persons in a new diary.
        QCOMPARE(f.scalar("SELECT COUNT(*) FROM company").toInt(), 3);
        QVERIFY(!f.doc->marks().masterDataChanged());
    }

    // Ten records from record 2 into the trades list: nine appended, the 20-character postcode
    // cut to 16, the record of two fields appended with empty fields.
    void importIntoOneList()
    {
        ovxtest::RecordedBoxes recorded;
        WindowFixture f;
        QVERIFY(f.window->form().actionImportExternalCompanies->isEnabled());
        ImportScript script;
        // The four file columns go to type, last name, firm and postcode. No target button is
        // clicked, so the import uses the dialog's preset target, the trades list (category 2).
        script.assignment = [](KAVCompanyImportSelectDialog *step) {
            assign(step, 0, 1);
            assign(step, 1, 3);
            assign(step, 2, 4);
            assign(step, 3, 6);
            child<QPushButton>(step, "pbImport")->click();
        };
        runImport(f, addressFile(), script);
        // Two messages in this order: the number of added addresses, then the number of cut
        // fields. One field was cut, the postcode of record 3.
        QCOMPARE(recorded.texts(), (QStringList{"9 Adressen wurden der Firmenliste hinzugefügt.",
                                             "Für 1 Adressfelder wurden Texte gekürzt, da sie für die Firmenliste zu "
                                             "lang waren."}));
        // Ordered by pos, the list shows the file order. The third value is the first 16 of 20
        // characters; the fifth is empty because record 5 ends after the last name.
        QCOMPARE(f.column("SELECT plz FROM company WHERE category = 2 ORDER BY pos"),
                 (QStringList{"12341", "12342", "1234567890123456", "12344", "", "12346", "12347", "12348", "12349"}));
        // column() turns NULL into empty text as well, so this shows that the short record arrived
        // without a firm, not how the missing field is stored.
        QCOMPARE(f.column("SELECT company FROM company WHERE category = 2 AND lastname = 'Kurz'"), QStringList{""});
        QCOMPARE(f.scalar("SELECT type FROM company WHERE lastname = 'Name1'").toString(), QString("Rohbau"));
        QVERIFY(f.doc->marks().masterDataChanged());
    }

    // The last choice of a field wins; the chosen fields show blue in every list.
    void assignmentsStayUnique()
    {
        // One record of four fields is enough here: the rules concern the boxes, not the data.
        KAVCompanyImportSelectDialog step(nullptr, {{"a", "b", "c", "d"}}, 4, 0);
        // Both columns ask for entry 2. The second choice takes it, and the box of column 1 falls
        // back to the empty entry 0.
        assign(&step, 1, 2);
        assign(&step, 3, 2);
        QCOMPARE(step.comboBox(1)->currentIndex(), 0);
        QVERIFY(step.comboBox(1)->currentText().isEmpty());
        QCOMPARE(step.comboBox(3)->currentText(), QString("Vorname"));
        QVERIFY(step.isEntryAssigned(2));
        QVERIFY(!step.isEntryAssigned(3));
        // The map leads from field to file column, and fields count from 0 without the empty
        // entry: entry 2 is field 1, here taken from column 3.
        QCOMPARE(step.fieldMap(), (QMap<int, int>{{1, 3}}));
        // The targets relabel the type entry and keep the choices.
        assign(&step, 0, 1);
        child<QRadioButton>(&step, "rbCompany1")->click();
        QCOMPARE(step.comboBox(0)->itemText(1), QString("Typ"));
        child<QRadioButton>(&step, "rbAssignRecords")->click();
        QCOMPARE(step.comboBox(0)->currentText(), QString("Typ/Gewerk"));
        QCOMPARE(child<QPushButton>(&step, "pbImport")->text(), QString("Weiter"));
        // Changing the target twice renamed entry 1 but kept its index, so field 0 still comes
        // from column 0 beside the earlier choice.
        QCOMPARE(step.fieldMap(), (QMap<int, int>{{0, 0}, {1, 3}}));
    }

    void browsing()
    {
        // Three records of different length. The table has one row per file column with the value
        // in its column 0, so the short record must be filled up with empty cells.
        KAVCompanyImportSelectDialog step(nullptr, {{"a", "b", "c"}, {"d"}, {"e", "f", "g"}}, 3, 0);
        auto *table = child<QTableWidget>(&step, "twAssignTable");
        auto *label = child<QLabel>(&step, "lblActRowIdx");
        QCOMPARE(label->text(), QString("Angezeigter Datensatz der Import-Datei: 1"));
        child<QPushButton>(&step, "pbNextRecord")->click();
        QCOMPARE(table->item(0, 0)->text(), QString("d"));
        QCOMPARE(table->item(2, 0)->text(), QString(""));
        // From the second record, two steps lead to the third and then round to the first again.
        child<QPushButton>(&step, "pbNextRecord")->click();
        child<QPushButton>(&step, "pbNextRecord")->click();
        QCOMPARE(label->text(), QString("Angezeigter Datensatz der Import-Datei: 1"));
        // Backwards it wraps as well: from the first record to the last, whose second field is f.
        // The label counts records from 1, shownRecord() from 0, hence 2 for the third.
        child<QPushButton>(&step, "pbPrevRecord")->click();
        QCOMPARE(table->item(1, 0)->text(), QString("f"));
        QCOMPARE(step.shownRecord(), 2);
        child<QPushButton>(&step, "pbFirstRecord")->click();
        QCOMPARE(step.shownRecord(), 0);
    }

    void nothingAssigned()
    {
        ovxtest::RecordedBoxes recorded;
        KAVCompanyImportSelectDialog step(nullptr, {{"a"}}, 1, 0);
        child<QPushButton>(&step, "pbImport")->click();
        QCOMPARE(recorded.titles(), QStringList{"fehlerhafte Zuordnung der Felder"});
        QCOMPARE(recorded.texts(), QStringList{"Sie haben keine Felder der Firmenliste ausgewählt!"});
        // The refused click leaves the dialog open. Zero is the result a dialog has before it
        // ends, and also the value of Rejected; Accepted would be 1.
        QCOMPARE(step.result(), 0);
    }

    // Both lists, record by record: all to the trades, two to the persons; "Zurück" returns to
    // the assignment, which then imports into one list without the third step.
    void recordTargets()
    {
        ovxtest::RecordedBoxes recorded;
        WindowFixture f;
        ImportScript script;
        int targetRuns = 0;
        QString header;
        // The whole way there and back happens in one call: the click on pbImport runs the target
        // dialog through the runner and returns when that has ended. After a Back the step is not
        // accepted, and the script goes on with a single list.
        script.assignment = [&](KAVCompanyImportSelectDialog *step) {
            assign(step, 0, 1);
            assign(step, 1, 3);
            child<QRadioButton>(step, "rbAssignRecords")->click();
            child<QPushButton>(step, "pbImport")->click();
            if (step->result() == QDialog::Accepted)
                return;
            // Back: once more into the persons list alone.
            child<QRadioButton>(step, "rbCompany1")->click();
            child<QPushButton>(step, "pbImport")->click();
        };
        // The first run goes back, later runs choose targets. The function captures the counter
        // and the header by reference, so its copy in the second import shares them.
        script.targets = [&](KAVCompanyImportSelectRecordsDialog *records) {
            ++targetRuns;
            header = child<QTableWidget>(records, "twAssignTable")->horizontalHeaderItem(1)->text();
            if (targetRuns == 1) {
                child<QPushButton>(records, "pbBack")->click();
                return records->result();
            }
            child<QPushButton>(records, "pbSelectAll2Company2")->click();
            // Target 1 is the persons list, 2 the trades list and 0 neither. Records count from 0
            // after the header: 0 and 3 are Name1 and Name4, and 8 is Name9, which is left out.
            records->setTarget(0, 1);
            records->setTarget(3, 1);
            records->setTarget(8, 0);
            child<QPushButton>(records, "pbImport")->click();
            return records->result();
        };
        runImport(f, addressFile(), script);
        // One run in all: after Back the import into the persons list did not ask for targets
        // again.
        QCOMPARE(targetRuns, 1);
        QCOMPARE(header, QString("Typ/Gewerk"));
        // The three preset persons and all nine records.
        QCOMPARE(f.scalar("SELECT COUNT(*) FROM company WHERE category = 1").toInt(), 3 + 9);

        recorded.asked.clear();
        // Set to 1 so that the next run counts as the second and takes the branch that chooses
        // targets.
        targetRuns = 1;
        ImportScript both;
        both.assignment = lastNamesToTheRecordTargets;
        both.targets = script.targets;
        runImport(f, addressFile(), both);
        QCOMPARE(recorded.texts(), QStringList{"8 Adressen wurden der Firmenliste hinzugefügt."});
        // Name1 and Name4 appear twice, once from the first import and once from this one; nothing
        // merges equal names. The condition on id leaves out the preset persons.
        QCOMPARE(f.column("SELECT lastname FROM company WHERE category = 1 AND id > 3 AND lastname IN ('Name1', 'Name4')"),
                 (QStringList{"Name1", "Name4", "Name1", "Name4"}));
        // Nine records less two for the persons and one without a target. The first import put
        // nothing into this list.
        QCOMPARE(f.scalar("SELECT COUNT(*) FROM company WHERE category = 2").toInt(), 6);
        QCOMPARE(f.scalar("SELECT COUNT(*) FROM company WHERE lastname = 'Name9' AND category = 2").toInt(), 0);
    }

    void noTargetChosenImportsNothing()
    {
        ovxtest::RecordedBoxes recorded;
        WindowFixture f;
        ImportScript script;
        script.assignment = lastNamesToTheRecordTargets;
        // Imports straight away: a record has no target until one is chosen.
        script.targets = [](KAVCompanyImportSelectRecordsDialog *records) {
            child<QPushButton>(records, "pbImport")->click();
            return records->result();
        };
        runImport(f, addressFile(), script);
        QCOMPARE(recorded.texts(), QStringList{"0 Adressen wurden der Firmenliste hinzugefügt."});
        // The master data counts as changed although no row was added, since the import ran to its
        // end; a cancelled or failed one leaves the mark unset.
        QVERIFY(f.doc->marks().masterDataChanged());
        QCOMPARE(f.scalar("SELECT COUNT(*) FROM company").toInt(), 3);
    }

    // A write the diary refuses leaves both lists as they were and ends the import.
    void failedWriteChangesNothing()
    {
        ovxtest::RecordedBoxes recorded;
        WindowFixture f;
        // Only inserts into the trades list are refused. SQLite's ABORT undoes the failing
        // statement alone, so rows already written for the persons would remain unless the import
        // takes them back itself.
        QVERIFY(f.exec("CREATE TRIGGER refuse BEFORE INSERT ON company WHEN NEW.category = 2 "
                       "BEGIN SELECT RAISE(ABORT, 'no trades'); END"));
        ImportScript script;
        script.assignment = lastNamesToTheRecordTargets;
        script.targets = [](KAVCompanyImportSelectRecordsDialog *records) {
            // Eight records go to the persons and the first to the trades, so the failure hits an
            // import that has rows for both lists.
            child<QPushButton>(records, "pbSelectAll2Company1")->click();
            records->setTarget(0, 2);
            child<QPushButton>(records, "pbImport")->click();
            return records->result();
        };
        runImport(f, addressFile(), script);
        // A single box with the database's error text; no message about added addresses follows
        // it.
        QCOMPARE(recorded.asked.size(), 1);
        QVERIFY(recorded.texts().first().contains("no trades"));
        QCOMPARE(f.scalar("SELECT COUNT(*) FROM company").toInt(), 3);
        // The model of the list that accepted its rows must not hold them as pending either, or a
        // later save would write them after all.
        QVERIFY(!f.doc->models().modelCompany1()->isDirty());
        QVERIFY(!f.doc->marks().masterDataChanged());
    }

    // From the project data dialog the import writes the form first, then the addresses it
    // reports added: Cancel, the close box and OK keep them, and the diary stays marked as
    // changed.
    void fromTheProjectDataDialog_data()
    {
        // The value is the object name of the button that ends the dialog, except for close, which
        // the script handles on its own.
        QTest::addColumn<QString>("way");
        QTest::newRow("Abbrechen") << "pushButtonCancel";
        QTest::newRow("close box") << "close";
        QTest::newRow("OK") << "pushButtonOk";
    }
    void fromTheProjectDataDialog()
    {
        QFETCH(QString, way);
        ovxtest::RecordedBoxes recorded;
        WindowFixture f;
        ImportScript import;
        import.assignment = [](KAVCompanyImportSelectDialog *step) {
            assign(step, 1, 3);
            child<QPushButton>(step, "pbImport")->click();
        };
        const QString file = addressFile();
        ovx::setFileChooser([file](const ovx::FileChoice &) { return file; });
        int shown = -1;
        int stored = -1;
        // One script serves the project data dialog and everything opened from it: the choice of
        // the source, the file step and the assignment are run while the click on pbImport below
        // is still being handled.
        f.triggerWith("actionSettingsCompanyList", [&](QDialog *dialog) {
            if (auto *choice = qobject_cast<KAVImportSelectDialog *>(dialog)) {
                choice->findChild<QPushButton *>("btnImportExternalData")->click();
                return choice->result();
            }
            if (!qobject_cast<KAVProjectDataWidget *>(dialog))
                return import(dialog);
            // A firm typed into the list before the import is written with it, once the user
            // agreed to that.
            emit child<KAVCompanyTableView>(dialog, "tableViewCompanies2")->signalButtonAddClicked();
            KAVSqlTableModel *trades = f.doc->models().modelCompany2();
            // The new firm is the last row of the model and so far exists only there.
            trades->setValueAt(trades->rowCount() - 1, "company", "Vorher GmbH");
            // The answer has to be in place before the click, because the question about writing
            // the form comes up within it.
            recorded.answer(ovx::BoxButton::Yes);
            child<QPushButton>(dialog, "pbImport")->click();
            // Model and table are read while the dialog is still open, to show that the addresses
            // are stored before any button ends it.
            shown = trades->rowCount();
            stored = f.scalar("SELECT COUNT(*) FROM company WHERE category = 2").toInt();
            if (way == "close") {
                // QDialog turns a close into a reject only while it is visible, and the script has
                // not shown it until now.
                dialog->show();
                dialog->close();
            } else {
                child<QPushButton>(dialog, qPrintable(way))->click();
            }
            return dialog->result();
        });
        // First the question whether to write the form, then the report of the import; ending the
        // dialog asks nothing more.
        QCOMPARE(recorded.titles(), QStringList({"Firmen importieren", "Import von Adressen"}));
        QCOMPARE(recorded.texts().last(), QString("9 Adressen wurden der Firmenliste hinzugefügt."));
        // The typed firm and nine imported ones.
        QCOMPARE(shown, 10);
        QCOMPARE(stored, 10);
        // The typed firm stands first, which shows that the form was written before the addresses
        // were appended.
        QCOMPARE(f.column("SELECT company FROM company WHERE category = 2 ORDER BY pos").value(0), QString("Vorher GmbH"));
        // Counted again after the dialog has ended: Cancel and the close box do not take back the
        // import or the firm written before it.
        QCOMPARE(f.scalar("SELECT COUNT(*) FROM company WHERE category = 2").toInt(), 10);
        QCOMPARE(f.doc->models().modelCompany2()->rowCount(), 10);
        QVERIFY(f.doc->marks().masterDataChanged());
        QVERIFY(f.doc->changes().isChanged());
    }

    // 20,000 addresses of an address book export: through the preview with the separator
    // changed, into the trades list, and through the record targets into both lists; every
    // record arrives once, in file order, after the rows that were there.
    void realSize()
    {
        ovxtest::RecordedBoxes recorded;
        WindowFixture f;
        constexpr int Records = 20000;
        const QString path = largeAddressFile(Records);
        ImportScript script;
        int previewRows = -1;
        QString lastName;
        // First name, last name, firm and city are taken from file columns 1, 2, 3 and 6; the
        // other columns stay unassigned.
        script.assignment = [](KAVCompanyImportSelectDialog *step) {
            assign(step, 1, 2);
            assign(step, 2, 3);
            assign(step, 3, 4);
            assign(step, 6, 7);
            child<QPushButton>(step, "pbImport")->click();
        };
        ovx::setFileChooser([path](const ovx::FileChoice &) { return path; });
        // Only the file step is replaced, to look at the preview; the remaining dialogs go to the
        // shared script. The runner refers to it, so the parts exchanged further down take effect
        // without a new runner.
        ovx::setDialogRunner([&](QDialog *dialog) {
            if (auto *file = qobject_cast<KAVCompanyImportDialog *>(dialog)) {
                // The dialog is shown and events are processed so that the view really lays out
                // all rows, before and after the change of separator.
                file->show();
                QCoreApplication::processEvents();
                child<QRadioButton>(file, "rbSemicolon")->click();
                QCoreApplication::processEvents();
                previewRows = preview(file)->rowCount();
                // Row 0 holds the column names, so row 20000 is the last record; column 2 is the
                // last name.
                lastName = cell(file, Records, 2);
                child<QPushButton>(file, "pbNext")->click();
                return file->result();
            }
            return script(dialog);
        });
        f.trigger("actionImportExternalCompanies");
        QCOMPARE(previewRows, Records + 1);
        QCOMPARE(lastName, QString::fromUtf8("Müller 20000"));
        QCOMPARE(recorded.texts(), QStringList{"20000 Adressen wurden der Firmenliste hinzugefügt."});
        QCOMPARE(f.scalar("SELECT COUNT(*) FROM company WHERE category = 2").toInt(), Records);
        // As many different positions as rows means none is used twice. Together with the smallest
        // being 1 and the last name standing at the highest, this bounds the order from both ends.
        QCOMPARE(f.scalar("SELECT COUNT(DISTINCT pos) FROM company WHERE category = 2").toInt(), Records);
        QCOMPARE(f.scalar("SELECT MIN(pos) FROM company WHERE category = 2").toInt(), 1);
        QCOMPARE(f.scalar("SELECT lastname FROM company WHERE category = 2 ORDER BY pos DESC").toString(),
                 QString::fromUtf8("Müller 20000"));
        // The semicolon within the quoted firm survived as text. Record 7 has firm number 7, since
        // 7 % 97 is 7.
        QCOMPARE(f.scalar("SELECT company FROM company WHERE lastname = ?", {QString::fromUtf8("Müller 7")}).toString(),
                 QString("Bau 7 GmbH; Co. KG"));
        // The list is read again: fetched through, it holds every new row.
        f.doc->models().modelCompany2()->fetchAll();
        QCOMPARE(f.doc->models().modelCompany2()->rowCount(), Records);

        // Both lists, record by record: the even records to the persons, the odd to the trades.
        recorded.asked.clear();
        // The file chooser and the runner are still installed, so the second import reads the same
        // file through the same preview.
        script.assignment = [](KAVCompanyImportSelectDialog *step) {
            assign(step, 2, 3);
            child<QRadioButton>(step, "rbAssignRecords")->click();
            child<QPushButton>(step, "pbImport")->click();
        };
        int targetRows = -1;
        script.targets = [&](KAVCompanyImportSelectRecordsDialog *records) {
            records->show();
            QCoreApplication::processEvents();
            targetRows = child<QTableWidget>(records, "twAssignTable")->rowCount();
            child<QPushButton>(records, "pbSelectAll2Company2")->click();
            // Rows count from 0, so row 1 is record 2: the odd rows are the even records. They are
            // taken out of the trades one by one after all were sent there.
            for (int row = 1; row < targetRows; row += 2)
                records->setTarget(row, 1);
            child<QPushButton>(records, "pbImport")->click();
            return records->result();
        };
        f.trigger("actionImportExternalCompanies");
        ovx::setDialogRunner({});
        QCOMPARE(targetRows, Records);
        QCOMPARE(recorded.texts(), QStringList{"20000 Adressen wurden der Firmenliste hinzugefügt."});
        // Half of 20,000 joins the three preset persons, which makes 10,003. The trades keep the
        // 20,000 of the first import and gain 10,000.
        QCOMPARE(f.scalar("SELECT COUNT(*) FROM company WHERE category = 1").toInt(), 3 + Records / 2);
        QCOMPARE(f.scalar("SELECT COUNT(*) FROM company WHERE category = 2").toInt(), Records + Records / 2);
        // Record 20000 is even and so the last one added to the persons.
        QCOMPARE(f.scalar("SELECT lastname FROM company WHERE category = 1 ORDER BY pos DESC").toString(),
                 QString::fromUtf8("Müller 20000"));
        // 40,003 rows over both imports and both lists, with no id given twice.
        QCOMPARE(f.scalar("SELECT COUNT(DISTINCT id) FROM company").toInt(), 3 + 2 * Records);
    }
};

OVX_TEST_CLASS(TestAddressImport)
#include "tst_addressimport.moc"
