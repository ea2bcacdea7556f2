// The company list exports: small golden files of the text export and the mobile company file,
// the export dialog's stored choice, and a file that cannot be written.
#include "filechooser.h"
#include "fixtures.h"
#include "kavcompanylistexport.h"
#include "kavdocument.h"
#include "kavexportoptionsdialog.h"
#include "kavmainwindow.h"
#include "masterdatafixture.h"
#include "ovxtest.h"
#include "recordedboxes.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>

using mdtest::WindowFixture;

namespace {
// The preset persons, one more person with a line break in the name, two firms (one with the
// separator in its name) and an archived firm.
void fillLists(WindowFixture &f)
{
    // Gives one preset person a name and a number. The other two presets keep empty fields, which
    // is where expected lines such as "1||" come from. The expected files list the companies in
    // the order they are added here.
    f.exec("UPDATE company SET lastname = 'Berg', telephone = '0711' WHERE id = 1");
    // The line break and the quotation marks are there for the quoting rules: both force a field
    // into quotes in the text export, and inner quotes are doubled.
    f.addCompany(1, {{"type", "Statik"}, {"lastname", "Zwei\nZeilen"}, {"company", "Ing \"Nord\""}});
    // The bar needs quotes only when it is also the separator: "Bau|Hoch" is quoted in the row
    // with 124 and plain in the rows with 59.
    f.addCompany(2, {{"type", "Rohbau"}, {"company", "Bau|Hoch"}, {"lastname", "Meier"}, {"telephone", "089"}});
    f.addCompany(2, {{"type", "Elektro"}, {"company", "Strom M\u00fcller"}, {"lastname", "Kraft"}});
    // Filed under -2 instead of 2. No expected output contains it, so an export that took in
    // archived firms would fail the comparisons.
    f.addCompany(-2, {{"type", "Alt"}, {"company", "Archiv GmbH"}});
}

// Returns the texts in row order, so comparing them checks the order of the columns and not just
// which ones are there.
QStringList labels(QListWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}
} // namespace

class TestCompanyExport : public mdtest::MasterDataTestCase
{
    Q_OBJECT
private slots:
    void textExport_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QByteArray>("file");
        // A setting holds the lists, the character code of the separator and the columns in output
        // order. Here 3 is list 1 plus list 2 and 124 is "|". With both lists on, each line starts
        // with its list number: Berg gives "1||0711", an empty firm between 1 and the telephone.
        // The rows for a single list have no such number.
        QTest::newRow("both lists, firm and telephone")
            << "3,124,company,telephone"
            << QByteArray("1||0711\r\n1||\r\n1||\r\n1|\"Ing \"\"Nord\"\"\"|\r\n"
                          "2|\"Bau|Hoch\"|089\r\n2|Strom M\xfcller|\r\n");
        QTest::newRow("list 2 only") << "2,59,company,lastname"
                                     << QByteArray("Bau|Hoch;Meier\r\nStrom M\xfcller;Kraft\r\n");
        // Code 9 is the tab. The break inside the quoted name stays a bare \n, while records end
        // in \r\n, so a reader can tell the two apart.
        QTest::newRow("line break quoted") << "1,9,type,lastname"
                                           << QByteArray("Bauherr\tBerg\r\nBauleitung\t\r\nArchitekt\t\r\n"
                                                         "Statik\t\"Zwei\nZeilen\"\r\n");
        // An unknown column still takes its place as an empty field, hence the leading ";". The
        // columns after it do not shift.
        QTest::newRow("unknown column writes nothing") << "2,59,nickname,company"
                                                       << QByteArray(";Bau|Hoch\r\n;Strom M\xfcller\r\n");
        QTest::newRow("no list") << "0,59,company" << QByteArray();
    }
    void textExport()
    {
        QFETCH(QString, setting);
        QFETCH(QByteArray, file);
        WindowFixture f;
        fillLists(f);
        KAVCompanyExportOptions options = KAVCompanyExportOptions::fromText(setting);
        // Sets the value directly so that the export itself is tested with no list, whatever
        // fromText() makes of a leading 0. The dialog, for one, does not take a stored 0 as it is,
        // as the end of exportThroughTheWindow() shows.
        if (setting.startsWith("0"))
            options.lists = 0;
        QCOMPARE(kavCompanyListText(f.doc, options), file);
    }

    // Five lines a live company, list 1 first; a line break in a value stays on its line.
    void mobileFile()
    {
        WindowFixture f;
        fillLists(f);
        // The five lines are type, firm, last name, list number and an empty one. An empty value
        // keeps its line, since a reader can tell the fields only by position. Nothing is quoted
        // here: Ing "Nord" stays as typed, and the break in "Zwei\nZeilen" becomes a blank.
        const QByteArray expected = "Bauherr\r\n\r\nBerg\r\n1\r\n\r\n"
                                    "Bauleitung\r\n\r\n\r\n1\r\n\r\n"
                                    "Architekt\r\n\r\n\r\n1\r\n\r\n"
                                    "Statik\r\nIng \"Nord\"\r\nZwei Zeilen\r\n1\r\n\r\n"
                                    "Rohbau\r\nBau|Hoch\r\nMeier\r\n2\r\n\r\n"
                                    "Elektro\r\nStrom M\xfcller\r\nKraft\r\n2\r\n\r\n";
        QCOMPARE(kavCompanyListMobile(f.doc), expected);
        const QString path = ovxtest::freshDir("export") + "/firmen.qkx";
        // Gives the path only to the chooser with this caption. Any other caption gets an empty
        // string, which stands for a cancelled choice, so no file would be written and the test
        // would fail.
        ovx::setFileChooser([&](const ovx::FileChoice &choice) {
            return choice.caption == "Firmenliste nach Pocket PC exportieren" ? path : QString();
        });
        ovxtest::RecordedBoxes recorded;
        QVERIFY(exportCompanyListToMobile(nullptr, f.doc));
        QCOMPARE(ovxtest::readFile(path), expected);
        QCOMPARE(recorded.texts(), QStringList{"Export wurde erfolgreich abgeschlossen!"});
    }

    void dialogWithoutStoredChoice()
    {
        WindowFixture f;
        // Relies on exportoptions_companylist not being set; with a stored value the dialog would
        // start from that instead of these defaults.
        KAVExportoptionsDialog dialog(f.doc);
        QVERIFY(dialog.findChild<QCheckBox *>("checkBoxCat1")->isChecked());
        QVERIFY(dialog.findChild<QCheckBox *>("checkBoxCat2")->isChecked());
        QCOMPARE(dialog.findChild<QComboBox *>("comboBoxSeperator")->currentText(), QString(";"));
        // The selected and the available columns complement each other: four here and seven below,
        // none in both.
        QCOMPARE(labels(dialog.findChild<QListWidget *>("listWidgetSelected")),
                 (QStringList{"Typ", "Firma", "Nachname", "Telefon"}));
        QCOMPARE(labels(dialog.findChild<QListWidget *>("listWidgetAvail")),
                 (QStringList{"Vorname", "Straße", "Postleitzahl", "Stadt", "Fax", "Handy", "Email"}));
        QCOMPARE(dialog.findChild<QPushButton *>("ok")->text(), QString("Export"));
    }

    // Through the main window: the choice is stored before the file is asked for; the file is
    // written and reported; clearing both lists writes an empty file.
    void exportThroughTheWindow()
    {
        ovxtest::RecordedBoxes recorded;
        WindowFixture f;
        fillLists(f);
        QVERIFY(f.window->form().actionEntryExportTextCompany->isEnabled());
        const QString path = ovxtest::freshDir("export") + "/firmen.csv";
        ovx::setFileChooser([&](const ovx::FileChoice &) { return path; });
        f.triggerWith("actionEntryExportTextCompany", [](QDialog *dialog) {
            auto *selected = dialog->findChild<QListWidget *>("listWidgetSelected");
            // The selection starts as Typ, Firma, Nachname, Telefon. Taking out row 0 leaves
            // Firma, Nachname, Telefon; moving row 1 up gives Nachname, Firma, Telefon, the order
            // found in the setting and the file. The row is set again before "up" because the
            // removal changes the list under the selection.
            selected->setCurrentRow(0);
            dialog->findChild<QPushButton *>("substract")->click();
            selected->setCurrentRow(1);
            dialog->findChild<QPushButton *>("up")->click();
            // Leaves list 2 alone, so the setting starts with 2 and the lines carry no list
            // number. Index 2 of the separators is the bar, stored as 124.
            dialog->findChild<QCheckBox *>("checkBoxCat1")->setChecked(false);
            dialog->findChild<QComboBox *>("comboBoxSeperator")->setCurrentIndex(2);
            dialog->findChild<QPushButton *>("ok")->click();
            return dialog->result();
        });
        QCOMPARE(QSettings().value("exportoptions_companylist").toString(), QString("2,124,lastname,company,telephone"));
        QCOMPARE(ovxtest::readFile(path), QByteArray("Meier|\"Bau|Hoch\"|089\r\nKraft|Strom M\xfcller|\r\n"));
        QCOMPARE(recorded.texts(), QStringList{"Export wurde erfolgreich abgeschlossen!"});

        // The dialog now opens with the choice stored by the first export, where list 1 is already
        // off. Clearing list 2 therefore leaves none.
        f.triggerWith("actionEntryExportTextCompany", [](QDialog *dialog) {
            dialog->findChild<QCheckBox *>("checkBoxCat2")->setChecked(false);
            dialog->findChild<QPushButton *>("ok")->click();
            return dialog->result();
        });
        // Same path as before, so the two lines of the first export must be gone.
        QCOMPARE(ovxtest::readFile(path), QByteArray());
        QCOMPARE(QSettings().value("exportoptions_companylist").toString().left(2), QString("0,"));
        // The stored 0 is not carried over into the next dialog: list 1 is ticked again, so the
        // user does not start with nothing to export.
        KAVExportoptionsDialog again(f.doc);
        QVERIFY(again.findChild<QCheckBox *>("checkBoxCat1")->isChecked());
    }

    // Names that Windows-1252 cannot hold are told before the export, with the rows they are in:
    // "Ja" writes UTF-8 (with its mark, which the address import reads), "Nein" Windows-1252
    // with "?", "Abbrechen" nothing, the dialog staying open.
    void charactersOutsideWindows1252_data()
    {
        // The button travels as an int because its enum is not declared as a meta-type here; the
        // test casts it back before answering.
        QTest::addColumn<int>("answer");
        QTest::addColumn<QByteArray>("file");
        // The literals are split because a hex escape takes in every hex digit that follows:
        // "\xbf" directly before "Bau" would swallow the B and the a, and "\xb3" the d. "\xbcller"
        // needs no split, as l is not a hex digit.
        QTest::newRow("UTF-8") << int(ovx::BoxButton::Yes)
                               << QByteArray("\xef\xbb\xbf" "Bau|Hoch;Meier\r\n\xc5\x81\xc3\xb3" "d\xc5\xba Bud;Nowak\r\n"
                                             "Strom M\xc3\xbcller;Kraft\r\n");
        // Only the letters missing from Windows-1252 become "?": of "Łódź" the first and the last
        // are replaced, while ó is written as \xf3.
        QTest::newRow("Windows-1252") << int(ovx::BoxButton::No)
                                      << QByteArray("Bau|Hoch;Meier\r\n?\xf3" "d? Bud;Nowak\r\nStrom M\xfcller;Kraft\r\n");
        QTest::newRow("cancel") << int(ovx::BoxButton::Cancel) << QByteArray("alt");
    }
    void charactersOutsideWindows1252()
    {
        QFETCH(int, answer);
        QFETCH(QByteArray, file);
        ovxtest::RecordedBoxes recorded;
        WindowFixture f;
        f.addCompany(2, {{"type", "Rohbau"}, {"company", "Bau|Hoch"}, {"lastname", "Meier"}});
        f.addCompany(2, {{"type", "Putz"}, {"company", QString::fromUtf8("Łódź Bud")}, {"lastname", "Nowak"}});
        f.addCompany(2, {{"type", "Elektro"}, {"company", QString::fromUtf8("Strom Müller")}, {"lastname", "Kraft"}});
        // Must be stored before the dialog opens, which takes its choice from it; that is why the
        // lambda below has nothing to do but press OK.
        QSettings().setValue("exportoptions_companylist", "2,59,company,lastname");
        const QString path = ovxtest::freshDir("export") + "/firmen.csv";
        // Old content to tell the cases apart: cancelling must leave "alt" in place, the other
        // answers must replace it.
        QVERIFY(ovxtest::writeFile(path, "alt"));
        ovx::setFileChooser([&](const ovx::FileChoice &) { return path; });
        recorded.answer(ovx::BoxButton(answer));
        // Neither Accepted nor Rejected, so the comparison at the end fails if the lambda never
        // runs.
        int result = -1;
        f.triggerWith("actionEntryExportTextCompany", [&](QDialog *dialog) {
            dialog->findChild<QPushButton *>("ok")->click();
            // Read while the dialog still exists. After "Abbrechen" it has not been accepted and
            // reports 0, which equals Rejected.
            result = dialog->result();
            return result;
        });
        QCOMPARE(ovxtest::readFile(path), file);
        // Looks at the first box because a successful export adds its own message after the
        // question.
        QVERIFY(recorded.titles().first() == "Firmenliste exportieren");
        // The line breaks on both sides make sure the entry is a line of its own. It names the
        // last name before the firm, although the chosen columns are the other way round.
        QVERIFY2(recorded.texts().first().contains(QString::fromUtf8("\nNowak, Łódź Bud\n")), qPrintable(recorded.texts().first()));
        // Rows that fit Windows-1252 must not be listed, or the user could not find the ones that
        // need attention.
        QVERIFY(!recorded.texts().first().contains("Meier"));
        QCOMPARE(result, answer == int(ovx::BoxButton::Cancel) ? int(QDialog::Rejected) : int(QDialog::Accepted));
    }

    // Names and numbers a spreadsheet would run as formulas are written as text: behind an
    // apostrophe, in quotes, so that a spreadsheet shows them as typed; numbers, phone numbers
    // and plain words stay as they are. Read back by Python's csv module.
    void formulasWrittenAsText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("read");
        // The second value is what a CSV reader returns after removing the quotes, so the
        // apostrophe is part of the field and the quotes are not.
        QTest::newRow("equals sign") << "=cmd|' /C calc'!A0" << "'=cmd|' /C calc'!A0";
        QTest::newRow("at sign") << "@SUM(1+1)" << "'@SUM(1+1)";
        // A leading sign alone does not decide it: this value and "-A1 Rohbau" get the apostrophe,
        // while "-2" and "+49 (30) 1234-5" below are left alone.
        QTest::newRow("plus") << "+1+cmd|x" << "'+1+cmd|x";
        QTest::newRow("minus and words") << "-A1 Rohbau" << "'-A1 Rohbau";
        QTest::newRow("tab first") << "\tTabelle" << "'\tTabelle";
        QTest::newRow("negative number") << "-2" << "-2";
        QTest::newRow("phone number") << "+49 (30) 1234-5" << "+49 (30) 1234-5";
        QTest::newRow("plain") << "Hochbau GmbH" << "Hochbau GmbH";
    }
    void formulasWrittenAsText()
    {
        QFETCH(QString, typed);
        QFETCH(QString, read);
        ovxtest::RecordedBoxes recorded;
        WindowFixture f;
        // The same text goes into both exported columns, so the telephone is held to the same rule
        // as the firm.
        f.addCompany(2, {{"type", "Rohbau"}, {"company", typed}, {"telephone", typed}});
        // A second record shows that the first one ends where it should: an unclosed quote would
        // pull "danach" into the field before it.
        f.addCompany(2, {{"type", "Elektro"}, {"company", "danach"}, {"telephone", "089"}});
        QSettings().setValue("exportoptions_companylist", "2,59,company,telephone");
        const QString path = ovxtest::freshDir("export") + "/firmen.csv";
        ovx::setFileChooser([&](const ovx::FileChoice &) { return path; });
        f.triggerWith("actionEntryExportTextCompany", [](QDialog *dialog) {
            dialog->findChild<QPushButton *>("ok")->click();
            return dialog->result();
        });
        QCOMPARE(recorded.texts(), QStringList{"Export wurde erfolgreich abgeschlossen!"});
        // Separator and encoding have to match the export: 59 in the setting is ";", and these
        // values fit Windows-1252, so no question about UTF-8 comes up.
        const QList<QStringList> records = ovxtest::csvRecords(path, ";", "cp1252");
        // Checked first because at(1) on a shorter list would stop the whole test program.
        QCOMPARE(records.size(), 2);
        QCOMPARE(records.at(0), (QStringList{read, read}));
        QCOMPARE(records.at(1), (QStringList{"danach", "089"}));
    }

    // A file that cannot be written is reported; the old file stays and the dialog stays open.
    void writeFailure()
    {
        ovxtest::RecordedBoxes recorded;
        WindowFixture f;
        // The folder "fehlt" is never created, so opening the file for writing fails on any
        // platform without changing permissions.
        const QString path = ovxtest::freshDir("export") + "/fehlt/firmen.csv";
        ovx::setFileChooser([&](const ovx::FileChoice &) { return path; });
        KAVExportoptionsDialog dialog(f.doc);
        dialog.findChild<QPushButton *>("ok")->click();
        // Used without exec(), the dialog has the result 0 from the start; an accepted export
        // would have made it 1.
        QCOMPARE(dialog.result(), 0);
        QCOMPARE(recorded.titles(), QStringList{"Dateifehler"});
        QVERIFY(!QFileInfo::exists(path));
        // A cancelled file dialog keeps the dialog open without a message.
        recorded.asked.clear();
        ovx::setFileChooser([](const ovx::FileChoice &) { return QString(); });
        dialog.findChild<QPushButton *>("ok")->click();
        QCOMPARE(dialog.result(), 0);
        QVERIFY(recorded.asked.isEmpty());
    }
};

OVX_TEST_CLASS(TestCompanyExport)
#include "tst_companyexport.moc"
