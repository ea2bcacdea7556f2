// The list dialog and the other list printouts: category rows, equipment and time recording,
// the empty form and the company list, and the main window's commands that reach them.
#include "covxcategoryprintouts.h"
#include "actionnamed.h"
#include "covxmangellistedialog.h"
#include "covxcompanylistprintout.h"
#include "covxprintoutequipment.h"
#include "covxprintoutformblatt.h"
#include "covxprintouttimerecording.h"
#include "dialogrunner.h"
#include "kavdateedit.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "kaveditorwiring.h"
#include "kavlistswiring.h"
#include "kavcompanytableview.h"
#include "kavmainwindow.h"
#include "kavmasterdatawiring.h"
#include "kavprojectdatawidget.h"
#include "kavsqltablemodel.h"
#include "accelerators.h"
#include "languagefixture.h"
#include "kavoutputselectdialog.h"
#include "kavprintoutwiring.h"
#include "listfixture.h"
#include "ovxtest.h"
#include "recordedboxes.h"

#include <QAction>
#include <QBitArray>
#include <QCheckBox>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTabWidget>

using namespace listtest;

namespace {
// Flattens a column into one string so a test can compare it in one step: blocks within a cell are
// joined by '|', cells by '#'. An empty block therefore shows as two bars in a row. No cells and
// one cell without blocks both give an empty string, so row counts need a check of their own.
QString blockTexts(const COvxSectionColumn &column)
{
    QStringList cells;
    for (const COvxTextBlockList &cell : column) {
        QStringList blocks;
        for (const COvxTextBlock &block : cell)
            blocks << block.text;
        cells << blocks.join('|');
    }
    return cells.join('#');
}
} // namespace

// These tests fill a fresh diary with rows and look at what read_data() leaves in rows, without
// printing. A row is a list of column texts, and the expected strings are the German ones, with
// decimal comma and weekday.
class TestCategoryLists : public printtest::PrintTestCase
{
    Q_OBJECT
private slots:
    // One row has every field set and one lacks the firm, which shows how the text is put together
    // and which parts drop out when there is nothing to say.
    void materials()
    {
        ListDiary diary;
        const qint64 firm = diary.firm("Beton AG");
        const qint64 entry = diary.report("2024-03-15");
        diary.insert("entry_constructionmaterial", {{"entry_id", entry}, {"material", "Beton"}, {"quantity", 2.5},
                                                    {"unit", "m³"}, {"company_id", firm}, {"material_temperature", 12},
                                                    {"pos", 1}});
        diary.insert("entry_constructionmaterial", {{"entry_id", entry}, {"material", "Sand"}, {"quantity", 3},
                                                    {"unit", "t"}, {"material_temperature", 0}, {"pos", 2}});
        COvxPrintoutMaterials list(nullptr, diary.doc->connection(), int(entry));
        QCOMPARE(list.title, QString("Baustoffe:"));
        // The return value tells whether reading worked; the result itself is in rows. For
        // materials, column 0 holds the joined text, column 1 the firm and column 2 the date of
        // the report.
        QVERIFY(list.read_data(flags(false, true, false), false, {}, {}, {}));
        QCOMPARE(list.rows.size(), 2);
        // The quantity 2.5 is written with two decimals as "2,50", while the whole number 3 in the
        // next row stays "3".
        QCOMPARE(list.rows.at(0).at(0), QString("Beton, 2,50 m³, von Firma: Beton AG, Baustofftemperatur: 12°C"));
        QCOMPARE(list.rows.at(0).at(1), QString("Beton AG"));
        // A stored temperature of 0 counts as not given, so the row ends after the unit. The
        // missing firm takes its "von Firma:" part away as well.
        QCOMPARE(list.rows.at(1).at(0), QString("Sand, 3 t"));
        QCOMPARE(list.rows.at(1).at(2), QString("Erfasst am: Freitag, 15.03.2024"));
    }
    // Seconds are cut off, so "16:00:00" becomes "16:00". Midnight to midnight counts as no time
    // at all and gives an empty text. An end that can't be read is dropped, and the begin stands
    // alone with "Uhr".
    void measureTimes_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("text");
        QTest::newRow("both") << "07:30" << "16:00:00" << "07:30 - 16:00 Uhr";
        QTest::newRow("midnight") << "00:00" << "00:00" << "";
        QTest::newRow("unreadable end") << "07:00" << "xx" << "07:00 Uhr";
    }
    void measureTimes()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, text);
        ListDiary diary;
        QCOMPARE(COvxPrintoutMeasures::timeText(from, to), text);
    }
    // Covers two lists in one diary with reports on the first and last day of 2024, so that the
    // range check below meets both of its borders.
    void obstructionsAndDeliveries()
    {
        ListDiary diary;
        const qint64 firm = diary.firm("Hochbau GmbH");
        const qint64 early = diary.report("2024-01-01");
        const qint64 late = diary.report("2024-12-31");
        diary.insert("entry_progress", {{"entry_id", early}, {"type", 2}, {"description", "Kran fehlt"},
                                        {"company_id", firm}, {"date", "2024-02-01"}, {"pos", 1}});
        diary.insert("entry_progress", {{"entry_id", late}, {"type", 2}, {"description", "Zufahrt"}, {"pos", 1}});
        // This row has type 1 and belongs to the same report as a type 2 row. The count of two
        // below proves that the obstruction list leaves it out.
        diary.insert("entry_progress", {{"entry_id", late}, {"type", 1}, {"description", "Verzug"}, {"pos", 2}});
        COvxPrintoutObstructions obstructions(nullptr, diary.doc->connection(), int(late));
        QCOMPARE(obstructions.title, QString("Behinderungen:"));
        // The range is given backwards, from 31 December to 1 January, and must still work: a
        // plain "from <= date <= to" would match nothing. Both border days belong to the range.
        // The row of the early report is found although the list was built with the id of the late
        // one.
        QVERIFY(obstructions.read_data(flags(false, true, false), true, QDate(2024, 12, 31), QDate(2024, 1, 1), {}));
        QCOMPARE(obstructions.rows.size(), 2);
        // Column 3 is built from the row's own date, 2024-02-01, not from the date of its report,
        // 2024-01-01.
        QCOMPARE(obstructions.rows.at(0).at(3), QString("Beseitigung bis: Donnerstag, 01.02.2024"));
        // Without a firm and without a date the columns are still there but empty, so the indexes
        // of a row stay the same whatever is filled in.
        QCOMPARE(obstructions.rows.at(1).at(1), QString());
        QCOMPARE(obstructions.rows.at(1).at(3), QString());

        diary.insert("entry_scheduleddelivery", {{"entry_id", early}, {"deliverynumber", "P-1"}, {"deliveryindex", "b"},
                                                 {"document", "Statik"}, {"company_id", firm}, {"comment", "per Post"},
                                                 {"deliverydate", "2024-01-02"}, {"pos", 1}});
        // A delivery with nothing but a comment. Its empty number must not keep it out of the
        // list.
        diary.insert("entry_scheduleddelivery", {{"entry_id", early}, {"deliverynumber", ""}, {"comment", "nur Notiz"},
                                                 {"pos", 2}});
        COvxPrintoutDeliveries deliveries(nullptr, diary.doc->connection(), int(early));
        QVERIFY(deliveries.read_data(flags(true, true, false), false, {}, {}, {}));
        QCOMPARE(deliveries.rows.size(), 2);
        // Number and index are joined by a blank, "P-1" and "b" to "P-1 b", and the document
        // follows on a line of its own.
        QCOMPARE(deliveries.rows.at(0).at(0), QString("P-1 b\nDokument: Statik"));
        QVERIFY(deliveries.rows.at(0).at(2).startsWith("Übergeben an: "));
        QVERIFY(deliveries.rows.at(0).at(2).endsWith("\nper Post"));
        // With neither firm nor delivery date there is no "Übergeben an: " and no line break
        // before the comment; the text is the bare comment.
        QCOMPARE(deliveries.rows.at(1).at(2), QString("nur Notiz"));
        // The checks above read column 2 by its number. If the text column moves, this line fails
        // and shows why they do too.
        QCOMPARE(COvxTablePrintout::textCol, 2);
    }
};

// The dialog's third constructor argument is the list kind. Title, proposed PDF name and the
// presence of some boxes depend on it, so the tests build one dialog per kind and operate its
// widgets directly, after show() and without a modal loop.
class TestListDialog : public printtest::PrintTestCase
{
    Q_OBJECT
private slots:
    // Every kind of the list dialog in every language: no two of its items share an accelerator.
    void noAcceleratorClash_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("kind");
        // Each language gets ten rows, kinds 0 to 9, named by language and number so that a
        // failure points to one dialog. A new kind needs the upper bound raised.
        for (const ovxtest::CatalogueLanguage &language : ovxtest::catalogueLanguages())
            for (int kind = 0; kind <= 9; ++kind)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(language.name).arg(kind)))
                    << QStringLiteral("kav_") + language.suffix << language.locale << kind;
    }
    void noAcceleratorClash()
    {
        QFETCH(QString, catalogue);
        QFETCH(QLocale, locale);
        QFETCH(int, kind);
        // Translators that are already installed go first, so that texts come from the catalogue
        // under test and not from one left over.
        ovxtest::removeTranslators();
        QVERIFY(ovxtest::useLanguage(locale, catalogue));
        // The clashes are kept outside the inner block. Dialog and diary are gone by the time the
        // translators are removed, and the result is still there to be checked.
        QStringList clashes;
        {
            ListDiary diary;
            COvxMangelListeDialog dialog(nullptr, 1, kind, diary.doc);
            clashes = ovxtest::acceleratorClashes(dialog.windowTitle(), &dialog);
        }
        // The removal comes before the check because a failing QVERIFY2 returns from the function
        // at once, which would leave the language installed for the tests that follow.
        ovxtest::removeTranslators();
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
    }

    void titlesAndDefaults_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("pdf");
        QTest::newRow("defects") << 0 << "Mängelliste drucken" << "Haus - Mängelliste.pdf";
        QTest::newRow("delays") << 2 << "Liste der Verzüge drucken" << "Haus - Verzüge.pdf";
        QTest::newRow("deliveries") << 7 << "Liste der Pläne und Dokumente drucken" << "Haus - Pläne_Dokumente.pdf";
        QTest::newRow("time recording") << 8 << "Baubesetzung und Stundenlisten" << "Haus - Baubesetzung.pdf";
        QTest::newRow("equipment") << 9 << "Geräteeinsatz" << "Haus - Geräteeinsatz.pdf";
    }
    // The project name is set between constructor and show(). It is the first part of the proposed
    // file name, while the window title comes from the kind alone.
    void titlesAndDefaults()
    {
        QFETCH(int, kind);
        QFETCH(QString, title);
        QFETCH(QString, pdf);
        ListDiary diary;
        COvxMangelListeDialog dialog(nullptr, 1, kind, diary.doc);
        dialog.projectName = "Haus";
        dialog.show();
        QCOMPARE(dialog.windowTitle(), title);
        QCOMPARE(dialog.defaultPdfName(), pdf);
        QVERIFY(dialog.currentReportRadio->isChecked());
        // The firm list is usable only with its filter on: the filter starts unticked, so the list
        // starts disabled.
        QVERIFY(!dialog.firmFilterBox->isChecked());
        QVERIFY(!dialog.firmList->isEnabled());
        QVERIFY(dialog.firstKeyRadio->isChecked());
        QVERIFY(dialog.ascendingRadio->isChecked());
        QVERIFY(!dialog.dateFilterBox->isChecked());
        QCOMPARE(dialog.fromDateEdit->date(), QDate::currentDate());
        // These boxes are pointers that stay null where a kind doesn't have them, so the
        // conversion to bool tests for presence. Code that handles several kinds has to make the
        // same test before using one, as the next check does.
        QCOMPARE(bool(dialog.imagesInListBox), kind == 0);
        QCOMPARE(bool(dialog.companyListBox), kind >= 8);
        if (dialog.companyListBox)
            QVERIFY(dialog.companyListBox->isChecked());
    }
    // The list dialogs propose a name that fits a file name (255 bytes), the project's name
    // shortened; a blank name is left out with its " - ".
    void longAndBlankProjectNames_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("pdf");
        // The name is plain ASCII, one byte per character, so the cut can be worked out. " -
        // Mängelliste.pdf" takes 19 bytes, as the "ä" needs two, which leaves 255 - 19 = 236 for
        // the name. " - Geräteeinsatz.pdf" takes 21 and leaves 234.
        const QString name = QStringLiteral("Erweiterung Schulzentrum Nord Bauabschnitt ").repeated(8).left(305);
        QTest::newRow("defects, 305 characters") << 0 << name << name.left(236) + " - Mängelliste.pdf";
        QTest::newRow("equipment, 305 characters") << 9 << name << name.left(234) + " - Geräteeinsatz.pdf";
        // Blanks alone count as no name, just like the empty string in the next row.
        QTest::newRow("defects, three blanks") << 0 << "   "
                                               << "Mängelliste.pdf";
        QTest::newRow("delays, empty") << 2 << ""
                                       << "Verzüge.pdf";
    }
    void longAndBlankProjectNames()
    {
        QFETCH(int, kind);
        QFETCH(QString, project);
        QFETCH(QString, pdf);
        ListDiary diary;
        COvxMangelListeDialog dialog(nullptr, 1, kind, diary.doc);
        dialog.projectName = project;
        dialog.show();
        QCOMPARE(dialog.defaultPdfName(), pdf);
        // The limit is on UTF-8 bytes, not on characters, so the size is taken after the
        // conversion.
        QVERIFY(dialog.defaultPdfName().toUtf8().size() <= 255);
    }
    // With the filter on and no firm ticked, printing is refused: a box under the dialog's own
    // title says why, and the dialog stays open so that the user can choose.
    void noFirmChosen()
    {
        ListDiary diary;
        diary.firm("Hochbau GmbH");
        ovxtest::RecordedBoxes recorded;
        COvxMangelListeDialog dialog(nullptr, 1, 1, diary.doc);
        dialog.show();
        dialog.firmFilterBox->setChecked(true);
        dialog.printButton->click();
        QCOMPARE(recorded.texts(), QStringList{"Sie haben keine Firma gewählt!"});
        QCOMPARE(recorded.titles(), QStringList{"Liste der Behinderungen drucken"});
        QVERIFY(dialog.isVisible());
        QVERIFY(!QSettings().contains("MangelPrintDialog/Selected Firma"));
    }
    // Two company records with the same name appear as one item in the list, but choosing it
    // selects both ids. The second half checks that a choice saved for one diary isn't applied to
    // another.
    void firmsByNameAndPerDiary()
    {
        QList<int> ids;
        {
            ListDiary diary;
            // The apostrophe in the name is deliberate test data: it would end an SQL string
            // literal if the name were put into a query without quoting.
            const qint64 a = diary.firm("Bäcker's Bau", "Rohbau");
            const qint64 b = diary.firm("Bäcker's Bau", "", -1);
            diary.firm("Andere GmbH");
            ovxtest::RecordedBoxes recorded;
            printtest::RecordingOpener opener;
            printtest::PdfAnswer answer(ovxtest::freshDir("out") + "/liste.pdf");
            COvxMangelListeDialog dialog(nullptr, 1, 3, diary.doc);
            dialog.show();
            // Three records give two items. The trade in brackets comes from the record that has
            // one. The order isn't alphabetical, as "Andere GmbH" doesn't come first.
            QCOMPARE(dialog.firmList->count(), 2);
            QCOMPARE(dialog.firmList->item(0)->text(), QString("Bäcker's Bau (Rohbau)"));
            dialog.firmFilterBox->setChecked(true);
            dialog.firmList->item(0)->setCheckState(Qt::Checked);
            // The ids come back through the argument, the return value tells whether the choice is
            // usable. One ticked item yields two ids here.
            QVERIFY(dialog.lookupCompany(ids));
            QCOMPARE(ids, (QList<int>{int(a), int(b)}));
            // Printing is what saves the choice. The ids are stored as a list of strings, and no
            // message box may appear on the way.
            dialog.pdfButton->click();
            QVERIFY(recorded.asked.isEmpty());
            QCOMPARE(QSettings().value("MangelPrintDialog/Firms").toStringList(),
                     (QStringList{QString::number(a), QString::number(b)}));
            // Another list kind starts from the same choices.
            COvxMangelListeDialog other(nullptr, 1, 5, diary.doc);
            other.show();
            QVERIFY(other.firmFilterBox->isChecked());
            QCOMPARE(other.firmList->item(0)->checkState(), Qt::Checked);
            QVERIFY(other.allReportsRadio->isChecked() == false);
        }
        // Another diary's firm ids check nothing.
        ListDiary second;
        second.firm("Fremd AG");
        second.firm("Zweite AG");
        COvxMangelListeDialog dialog(nullptr, 1, 3, second.doc);
        dialog.show();
        // The tick of the filter is carried over to the other diary but the firms are not, since a
        // company id has a meaning only within its own diary.
        QVERIFY(dialog.firmFilterBox->isChecked());
        for (int i = 0; i < dialog.firmList->count(); ++i)
            QCOMPARE(dialog.firmList->item(i)->checkState(), Qt::Unchecked);
    }
    // Compares two ways in which one box depends on another: in the time recording list the
    // dependent box loses its tick when it is disabled, in the defect list it keeps it.
    void timeRecordingFirmFilterDisablesNoFirm()
    {
        ListDiary diary;
        COvxMangelListeDialog dialog(nullptr, 1, 8, diary.doc);
        dialog.show();
        dialog.noFirmBox->setChecked(true);
        dialog.firmFilterBox->setChecked(true);
        // A filter by firm and "no firm" exclude each other, so turning the filter on both clears
        // and disables the box. Turning it off makes the box available again.
        QVERIFY(!dialog.noFirmBox->isChecked());
        QVERIFY(!dialog.noFirmBox->isEnabled());
        dialog.firmFilterBox->setChecked(false);
        QVERIFY(dialog.noFirmBox->isEnabled());
        COvxMangelListeDialog defects(nullptr, 1, 0, diary.doc);
        defects.show();
        defects.imagesAsAnnexBox->setChecked(false);
        // Without the annex the box for unrelated images is greyed out, but its tick and the
        // output flag stay set, so the setting isn't lost while the annex is off.
        QVERIFY(!defects.unrelatedImagesBox->isEnabled());
        QVERIFY(defects.unrelatedImagesBox->isChecked());
        QVERIFY(defects.unrelatedImagesOutput);
    }
};

// Equipment and time recording are tested at two levels: the get...Data() methods for the numbers
// and cell texts, and print() for the finished PDF, including the cases in which no file may be
// written.
class TestEquipmentAndTime : public printtest::PrintTestCase
{
    Q_OBJECT
private slots:
    void formatDuration_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "0:00";
        QTest::newRow("75") << 75 << "1:15";
        QTest::newRow("600") << 600 << "10:00";
        // The sign is written once, in front. Plain division and remainder of -75 by 60 would give
        // -1 and -15, so the minutes need their absolute value.
        QTest::newRow("-75") << -75 << "-1:15";
    }
    void formatDuration()
    {
        QFETCH(int, minutes);
        QFETCH(QString, text);
        QCOMPARE(COvxPrintoutEquipment::formatDuration(minutes), text);
    }
    // Follows two reports with the same crane through the rows, the totals and the PDF. The first
    // has 540 minutes of operation and 90 of downtime, the second 60 minutes and no downtime.
    void equipmentRowsAndTotals()
    {
        ListDiary diary;
        const qint64 firm = diary.firm("Kran AG");
        const qint64 first = diary.report("2024-03-14");
        const qint64 second = diary.report("2024-03-15");
        diary.insert("entry_equipment", {{"entry_id", first}, {"equipment", "Kran"}, {"company_id", firm},
                                         {"entry_time", "07:00"}, {"exit_time", "16:30"}, {"operating_time", 540},
                                         {"downtime", 90}, {"operating_zone", "Nord"}, {"pos", 1}});
        diary.insert("entry_equipment", {{"entry_id", second}, {"equipment", "Kran"}, {"company_id", firm},
                                         {"operating_time", 60}, {"operating_zone", "Nord"}, {"pos", 1}});
        COvxPrintoutEquipment printout(nullptr, diary.doc->connection(), int(first), {});
        COvxSectionColumn a, b, c;
        // The date filter is off and the printout was built with the first report, yet both
        // reports are read. The three columns are filled in parallel, so an index means the same
        // row in each.
        QVERIFY(printout.getEquipmentData(a, b, c, flags(false, false, false), ascending(), false, {}, {}, {}));
        // Two records make four rows: the one at index 1 is blank and the one at index 3 holds the
        // sums.
        QCOMPARE(a.size(), 4);
        // The operating time is the stored value, 540 minutes = 9:00, not the span from 07:00 to
        // 16:30, which would be 9:30. The working time is 540 - 90 = 450 minutes = 7:30.
        QVERIFY(blockTexts(b).contains("Zugang: 07:00 Uhr Abgang: 16:30 Uhr\nStillstand: 1:30 Stunden\n"
                                       "Einsatzzeit: 9:00 Stunden\nLeistungszeit: 7:30 Stunden"));
        QCOMPARE(blockTexts(QList<COvxTextBlockList>{a.at(1)}), QString());
        QCOMPARE(a.at(3).first().text, QString("Summen:"));
        QVERIFY(blockTexts({b.at(3)}).contains("Einsatzzeit: 10:00 Stunden"));
        QList<COvxEquipmentTotal> totals;
        QVERIFY(printout.getEquipmentCompanyData(flags(false, false, false), ascending(), false, {}, {}, {}, totals));
        QCOMPARE(totals.size(), 1);
        // 540 + 60 = 600 minutes of operation. Working time is 450 + 60 = 510, so a missing
        // downtime counts as zero.
        QCOMPARE(totals.first().operatingMinutes, 600);
        QCOMPARE(totals.first().workingMinutes, 510);
        QCOMPARE(totals.first().firstDate, QDate(2024, 3, 14));
        QCOMPARE(totals.first().lastDate, QDate(2024, 3, 15));

        const QString path = ovxtest::freshDir("out") + "/geraete.pdf";
        printtest::PdfAnswer answer(path);
        printtest::RecordingOpener opener;
        int companyList = 1;
        QVERIFY(printout.print(ovx::PrintOutput::PdfFile, flags(false, false, false), ascending(), false, {}, {}, {}, companyList,
                               "geraete.pdf", diary.diary.dir()));
        const int pages = printtest::pdfPages(path);
        QCOMPARE(pages, 2);
        const QString text = printtest::pdfText(path);
        QVERIFY(text.contains("Geräteeinsatz Zusammenfassung"));
        QVERIFY(text.contains("Geräteeinsatz nach Firmen"));
        QVERIFY(text.contains("Seite 2/2"));
    }
    // The report exists but has no equipment. print() must return false and tell the user, without
    // leaving an empty file or opening one.
    void noEquipment()
    {
        ListDiary diary;
        const qint64 entry = diary.report("2024-03-15");
        ovxtest::RecordedBoxes recorded;
        printtest::RecordingOpener opener;
        const QString path = ovxtest::freshDir("out") + "/leer.pdf";
        printtest::PdfAnswer answer(path);
        COvxPrintoutEquipment printout(nullptr, diary.doc->connection(), int(entry), {});
        int companyList = 1;
        QVERIFY(!printout.print(ovx::PrintOutput::PdfFile, flags(false, false, false), ascending(), false, {}, {}, {}, companyList, "leer.pdf",
                                diary.diary.dir()));
        QCOMPARE(recorded.texts(), QStringList{"Der ausgewählte Datumsbereich enthält keinen Geräteeinsatz!"});
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(opener.opened.isEmpty());
    }
    // Dropped tables force real SQL errors. They must stop the printout with a message, and must
    // not pass for an empty list.
    void sqlErrorsStopThePrintout()
    {
        ListDiary diary;
        const qint64 entry = diary.report("2024-03-15");
        QVERIFY(diary.diary.exec("DROP TABLE entry_equipment"));
        QVERIFY(diary.diary.exec("DROP TABLE entry_time_recording"));
        ovxtest::RecordedBoxes recorded;
        printtest::RecordingOpener opener;
        const QString path = ovxtest::freshDir("out") + "/fehler.pdf";
        printtest::PdfAnswer answer(path);
        int companyList = 1;
        COvxPrintoutEquipment equipment(nullptr, diary.doc->connection(), int(entry), {});
        QVERIFY(!equipment.print(ovx::PrintOutput::PdfFile, flags(false, true, false), ascending(), false, {}, {}, {}, companyList,
                                 "fehler.pdf", diary.diary.dir()));
        QCOMPARE(recorded.asked.size(), 1);
        // Only the start is compared: the introducing sentence, a blank line and SQLite's own
        // error text, which goes on with the name of the table.
        QVERIFY2(recorded.texts().first().startsWith("Die Daten für den Ausdruck konnten nicht gelesen werden.\n\nno such table"),
                 qPrintable(recorded.texts().first()));
        COvxPrintoutTimeRecording times(nullptr, diary.doc->connection(), int(entry), {});
        QVERIFY(!times.print(true, flags(false, true, false), ascending(), false, {}, {}, {}, 1, "fehler.pdf",
                             diary.diary.dir()));
        QVERIFY2(recorded.texts().last().startsWith("Die Daten für den Ausdruck konnten nicht gelesen werden.\n\nno such table"),
                 qPrintable(recorded.texts().last()));
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(opener.opened.isEmpty());
        COvxPrintoutMaterials materials(nullptr, diary.doc->connection(), int(entry));
        // The table is dropped after the list object was built, so the error arises in
        // read_data(), which has to report it by returning false.
        QVERIFY(diary.diary.exec("DROP TABLE entry_constructionmaterial"));
        QVERIFY(!materials.read_data(flags(false, true, false), false, {}, {}, {}));
    }
    // A time record hangs on a workforce row through workforce_id, and that row carries the firm,
    // so it has to be inserted first to get its id.
    void timeRecording()
    {
        ListDiary diary;
        const qint64 firm = diary.firm("Hochbau GmbH");
        const qint64 entry = diary.report("2024-03-15");
        const qint64 workforce = diary.insert("entry_workforce", {{"entry_id", entry}, {"company_id", firm}, {"pos", 1}});
        diary.insert("entry_time_recording", {{"workforce_id", workforce}, {"entry_id", entry}, {"person_count", 2},
                                              {"person_type", "Ein sehr langer Berufsname"}, {"time_from", "07:00"},
                                              {"time_to", "16:00"}, {"breaks", 30}, {"hours", 8.0}, {"pos", 1}});
        COvxPrintoutTimeRecording printout(nullptr, diary.doc->connection(), int(entry), {});
        QList<COvxSectionColumn> columns;
        double hours = 0;
        QCOMPARE(printout.getTimeRecordingData(int(entry), columns, flags(false, false, false), {}, hours), 2);
        // The stored hours count as they are. Neither the number of persons nor the times change
        // them: 07:00 to 16:00 less 30 minutes would be 8.5 hours, and two persons would make 17.
        QCOMPARE(hours, 8.0);
        // The 26 characters of the job name are cut to 22 plus three dots, 25 in all. The two bars
        // show an empty block between the name and "Personen".
        QCOMPARE(blockTexts(columns.at(2)), QString("Ein sehr langer Berufs...||Personen"));
        QCOMPARE(blockTexts(columns.at(5)), QString("8,00 Mannstunden||8,00 Mannstunden"));
        QCOMPARE(blockTexts(columns.at(3)), QString("07:00-16:00 Uhr"));
        QCOMPARE(blockTexts(columns.at(4)), QString("(- 30 min)"));

        const QString path = ovxtest::freshDir("out") + "/stunden.pdf";
        printtest::PdfAnswer answer(path);
        printtest::RecordingOpener opener;
        QVERIFY(printout.print(true, flags(false, false, false), ascending(), false, {}, {}, {}, 1, "stunden.pdf",
                               diary.diary.dir()));
        const int pages = printtest::pdfPages(path);
        const QString text = printtest::pdfText(path);
        QCOMPARE(pages, 2);
        QVERIFY(text.contains("Baustellenbesetzung am Freitag, 15.03.2024:"));
        QVERIFY(text.contains("Gesamtstunden nach Firmen:"));
        QVERIFY(text.contains("Seite 1/2"));

        // The boxes are recorded from here on, so the list compared below holds just the message
        // of the second printout. Its range in 2020 contains no report.
        ovxtest::RecordedBoxes recorded;
        COvxPrintoutTimeRecording none(nullptr, diary.doc->connection(), int(entry), {});
        QVERIFY(!none.print(true, flags(false, false, false), ascending(), true, QDate(2020, 1, 1),
                            QDate(2020, 2, 1), {}, 1, "x.pdf", diary.diary.dir()));
        QCOMPARE(recorded.texts(), QStringList{"Der ausgewählte Datumsbereich enthält keine Berichte!"});
    }
};

// Both printouts draw on a recording device instead of a PDF. The page geometry, which render()
// relies on, is therefore set by hand before each call.
class TestFormAndFirmList : public printtest::PrintTestCase
{
    Q_OBJECT
private slots:
    void emptyFormCaptions()
    {
        ListDiary diary;
        COvxPrintoutFormblatt form(nullptr, diary.doc->connection());
        const QStringList expected{"Wetter:", "Anwesende:", "Bau-Besetzung:", "Leistungsstand:",
                                   "Besondere Vorkommnisse:", "Abnahmen:", "Mängel:", "Verzüge:", "Behinderungen:",
                                   "Wichtige Baumaßnahmen:", "Weisungen:", "Eingriffe in Tragwerke:",
                                   "Zusatzleistungen:", "Bedenkenanmeldungen:", "Prüfungen / Messungen:",
                                   "Telefonnotizen:", "Sonstige Notizen:", "Baustoffe:", "Probekörper:",
                                   "Pläne und Dokumente:", "Geräte und Maschinen:"};
        QCOMPARE(form.captions, expected);
        printtest::RecordingDevice device;
        // The device looks at the page counter through this pointer, so the printout has to
        // outlive the drawing.
        device.page = &form.page_number;
        QPainter painter(&device);
        form.left_margin = 67;
        form.content_width = 1106;
        form.content_top = 200;
        form.page_bottom = 1650;
        // Top and bottom both belong to the body, hence the + 1: 1650 - 200 + 1 = 1451. The small
        // form below follows the same rule with 260 - 200 + 1 = 61.
        form.body_height = form.page_bottom - form.content_top + 1;
        form.render(painter);
        QVERIFY(form.page_count >= 1);
        QCOMPARE(form.page_number, form.page_count);
        // Other drawn texts are skipped and the captions kept in drawing order. Equality with the
        // expected list then proves that each was drawn exactly once and in its place.
        QStringList drawn;
        for (const auto &text : device.texts) {
            if (expected.contains(text.text))
                drawn << text.text;
        }
        QCOMPARE(drawn, expected);
        // A body too short for one box: heads only, one page more than captions, and an end.
        COvxPrintoutFormblatt tiny(nullptr, diary.doc->connection());
        tiny.left_margin = 67;
        tiny.content_width = 1106;
        tiny.content_top = 200;
        tiny.page_bottom = 260;
        tiny.body_height = 61;
        tiny.render(painter);
        // There are 21 captions, so 22 pages. The case guards against a loop that keeps starting
        // new pages for a box that never fits.
        QCOMPARE(tiny.page_count, 22);
        QCOMPARE(tiny.page_number, 22);
    }
    void firmListPages()
    {
        ListDiary diary;
        for (int i = 0; i < 4; ++i)
            diary.insert("company", {{"category", 1}, {"type", "Rolle"}, {"lastname", QString("Person %1").arg(i)},
                                     {"pos", i}});
        diary.firm("Hochbau GmbH", "Rohbau");
        diary.firm("Tiefbau AG", "Erdbau");
        COvxPrintFirmList list(nullptr, diary.doc->connection());
        printtest::RecordingDevice device;
        device.page = &list.page_number;
        QPainter painter(&device);
        list.left_margin = 67;
        list.content_width = 1106;
        list.content_top = 200;
        painter.setFont(list.body_font);
        // The height depends on the font set on the painter, so the font is changed before each of
        // the two measurements.
        const int lh = list.single_line_text_rect(painter, "Xy").height();
        painter.setFont(list.boldFont);
        const int bold = list.single_line_text_rect(painter, "Xy").height();
        // The body is sized from measured lines, not fixed pixels, so that the page count doesn't
        // change with the fonts of the machine: three times one bold and five normal lines, plus
        // 5. Four added persons and two firms then come to three pages.
        list.body_height = 3 * (bold + 5 * lh) + 5;
        list.page_bottom = list.content_top + list.body_height - 1;
        list.render(painter, true);
        QCOMPARE(list.page_count, 3);
        QCOMPARE(list.page_number, 3);
        // The title changes during render(), so afterwards it holds the heading of the firms, the
        // last part of the list.
        QCOMPARE(list.title, QString("Gewerke / Baufirmen"));
        QVERIFY(device.allTexts().contains("Telefon: "));
    }
};

// These tests go the whole way from a triggered menu action through the dialogs to the text of the
// PDF, with a dialog runner playing the user.
class TestListCommands : public printtest::PrintTestCase
{
    Q_OBJECT
private slots:
    void mainWindowCommands()
    {
        ovxtest::RecordedBoxes recorded;
        printtest::RecordingOpener opener;
        kavWireReportEditor();
        kavWirePrintout();
        kavWireLists();
        KAVMainWindow window;
        QVERIFY(window.document()->create());
        for (const char *name : {"actionMangelListe", "actionEquipment", "actionFilePrintCompanyList",
                                 "actionFilePrintEmptyEntry", "actionToolbarPrintCompanyList"})
            QVERIFY2(ovxtest::actionNamed(window.form().actions(), name)->isEnabled(), name);

        const QString dir = ovxtest::freshDir("out");
        printtest::PdfAnswer answer(dir + "/maengel.pdf");
        QStringList shown;
        // The runner receives each dialog in place of a modal exec(), notes its class and returns
        // the result the caller would have got. Its lambda refers to local variables, so those
        // must exist as long as it may be called.
        ovx::setDialogRunner([&](QDialog *dialog) {
            shown << QString::fromLatin1(dialog->metaObject()->className());
            if (auto *lists = qobject_cast<COvxMangelListeDialog *>(dialog)) {
                lists->show();
                lists->pdfButton->click();
                return lists->result();
            }
            if (auto *choice = qobject_cast<KAVOutputSelectDialog *>(dialog)) {
                choice->checkBox->setChecked(true);
                choice->pdfButton->click();
                return int(QDialog::Accepted);
            }
            // Dialogs not handled above are refused. This is what ends the print dialog of the
            // empty form without printing.
            return int(QDialog::Rejected);
        });
        window.form().actionMangelListe->trigger();
        QCOMPARE(shown, QStringList{"COvxMangelListeDialog"});
        // value(0) gives an empty string if no file was asked for, so the check fails with a
        // message where at(0) would stop the program.
        QVERIFY2(answer.startPaths.value(0).endsWith(" - Mängelliste.pdf"), qPrintable(answer.startPaths.value(0)));
        QCOMPARE(printtest::pdfPages(dir + "/maengel.pdf"), 1);
        QVERIFY(printtest::pdfText(dir + "/maengel.pdf").contains("Mängelliste"));

        // The same answer object serves the second printout with a new path. Its startPaths keep
        // growing, which is why the next check takes the last one.
        answer.answer = dir + "/firmen.pdf";
        window.form().actionFilePrintCompanyList->trigger();
        QCOMPARE(shown.last(), QString("KAVOutputSelectDialog"));
        QVERIFY(answer.startPaths.last().endsWith(" - Firmenliste.pdf"));
        const QString firms = printtest::pdfText(dir + "/firmen.pdf");
        QVERIFY2(firms.contains("Am Bau beteiligte Personen"), qPrintable(firms));
        QVERIFY(firms.contains("Bauherr"));
        QVERIFY(QSettings().value("OutputSelectDialog/checkboxState").toBool());

        window.form().actionFilePrintEmptyEntry->trigger();
        QCOMPARE(shown.last(), QString("QPrintDialog"));
    }

    // "Drucken" on the company lists of the project data dialog prints the company list, with
    // the firm just added there: the form is written first, after the user agreed. The formats
    // tab prints nothing.
    void projectDataPrintsTheCompanyList()
    {
        ovxtest::RecordedBoxes recorded;
        printtest::RecordingOpener opener;
        kavWireReportEditor();
        kavWirePrintout();
        kavWireLists();
        kavWireMasterData();
        KAVMainWindow window;
        QVERIFY(window.document()->create());
        const QString dir = ovxtest::freshDir("out");
        printtest::PdfAnswer answer(dir + "/firmen.pdf");
        // Both flags start with the opposite of what is expected, so the test also fails if the
        // project data dialog never reaches the runner.
        bool enabled = false;
        bool enabledOnFormats = true;
        ovx::setDialogRunner([&](QDialog *dialog) {
            if (qobject_cast<KAVProjectDataWidget *>(dialog)) {
                auto *print = dialog->findChild<QPushButton *>("pbPrint");
                enabled = print->isEnabled();
                emit dialog->findChild<KAVCompanyTableView *>("tableViewCompanies2")->signalButtonAddClicked();
                KAVSqlTableModel *trades = window.document()->models().modelCompany2();
                // The add button's signal has just appended a row, so the last index is the new
                // firm.
                trades->setValueAt(trades->rowCount() - 1, "company", "Neubau Lindner KG");
                // The new firm is written for the printout once the user agreed.
                recorded.answer(ovx::BoxButton::Yes);
                // The answer to the confirmation was set beforehand because the box appears during
                // this click. The click also opens the output dialog, so the runner is entered a
                // second time while this call is still running.
                print->click();
                dialog->findChild<QTabWidget *>("tabWidget")->setCurrentIndex(2);
                enabledOnFormats = print->isEnabled();
                // Cancelling comes after printing. The new firm is in the PDF all the same, as it
                // was written before the list was printed.
                dialog->findChild<QPushButton *>("pushButtonCancel")->click();
                return dialog->result();
            }
            if (auto *choice = qobject_cast<KAVOutputSelectDialog *>(dialog)) {
                choice->pdfButton->click();
                return int(QDialog::Accepted);
            }
            return int(QDialog::Rejected);
        });
        window.form().actionSettingsCompanyList->trigger();
        // The runner refers to local variables of this function and is taken out before they go
        // away.
        ovx::setDialogRunner({});
        QVERIFY(enabled);
        QVERIFY(!enabledOnFormats);
        QVERIFY(recorded.titles().contains("Drucken"));
        const QString firms = printtest::pdfText(dir + "/firmen.pdf");
        QVERIFY2(firms.contains("Neubau Lindner KG"), qPrintable(firms));
        QVERIFY(firms.contains("Bauherr"));
    }
};

// A new test class in this file needs its own line here. The moc file has to be included after the
// classes, because they use Q_OBJECT in a .cpp file and not in a header.
OVX_TEST_CLASS(TestCategoryLists)
OVX_TEST_CLASS(TestListDialog)
OVX_TEST_CLASS(TestEquipmentAndTime)
OVX_TEST_CLASS(TestFormAndFirmList)
OVX_TEST_CLASS(TestListCommands)
#include "tst_listprintouts.moc"
