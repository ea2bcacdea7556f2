// The report templates: the shipped project data sheet as a PDF read back through poppler, a
// broken template stopped before any dialog, the template looked for and picked, the settings,
// the templates' read-only access to the diary, and the commands of the main window.
#include "accelerators.h"
#include "csvfixture.h"
#include "dialogrunner.h"
#include "documentresults.h"
#include "fixtures.h"
#include "kavdataexportwiring.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "kavsqltablemodel.h"
#include "languagefixture.h"
#include "kavmainwindow.h"
#include "kavoutputselectdialog.h"
#include "kavreporttemplates.h"
#include "modaldialog.h"
#include "ncrdmainwindow.h"
#include "ncreport.h"
#include "ncreportdata.h"
#include "ncreportpreviewwindow.h"
#include "ovxtest.h"
#include "realboxes.h"
#include "recordingopener.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QProcess>
#include <QSettings>
#include <QSqlQuery>
#include <QTimer>

using namespace csvtest;

namespace {
// The folder comes from the environment: with OVX_SOURCE_DIR unset the path shrinks to
// "/resources/reports", and the tests built on the shipped sheet fail.
QString shippedReports()
{
    return qEnvironmentVariable("OVX_SOURCE_DIR") + QStringLiteral("/resources/reports");
}

// This file name is also the one locateProjectDataTemplate() looks for, so a folder holding this
// file satisfies the lookup without a question.
QString shippedSheet()
{
    return shippedReports() + QStringLiteral("/ProjectDataReport.xml");
}

// A template of one data source and one text.
QByteArray smallTemplate(const QString &sql, const QString &text)
{
    // Both values are escaped because a "<" or "&" in a query or text would make the XML malformed
    // and the test would fail for the wrong reason. The two-argument arg() fills both places in
    // one pass, so a "%2" inside the SQL stays as it is. Texts reach a column through the source's
    // id, as in "{d.name}".
    return QStringLiteral("<report name=\"T\"><datasource id=\"d\" connection=\"OVXDOC\">%1</datasource>"
                          "<body><text>%2</text></body></report>")
        .arg(sql.toHtmlEscaped(), text.toHtmlEscaped())
        .toUtf8();
}

// The share of dark pixels in page 1 rendered by pdftoppm at 50 dpi; -1 when it did not render.
double darkShareOfFirstPage(const QString &pdf)
{
    // With -singlefile pdftoppm adds no page number, so the picture is "page.png" beside the PDF.
    // It stays there, and a caller listing the folder has to expect it.
    const QString prefix = QFileInfo(pdf).absolutePath() + QStringLiteral("/page");
    QProcess process;
    process.start(QStringLiteral("/usr/bin/pdftoppm"),
                  {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                   QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-singlefile"), QStringLiteral("-png"),
                   pdf, prefix});
    // waitForFinished() is false both when the program cannot start and when it runs over 30
    // seconds. The -1 then falls below the caller's lower bound, so a missing pdftoppm fails the
    // test instead of passing unnoticed.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return -1;
    const QImage image(prefix + QStringLiteral(".png"));
    if (image.isNull())
        return -1;
    // qGray() runs from 0 for black to 255 for white; each comparison adds 1 for a pixel in the
    // darker half.
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    // Without the cast the integer division would give 0 for a page that is not wholly dark.
    return double(dark) / (image.width() * image.height());
}
} // namespace

// The tests call KAVReportTemplates directly or through the main window's actions, with the user
// replaced: SaveAnswer answers the file dialogs and notes where they start, RecordedBoxes collects
// the messages, and the function given to ovx::setDialogRunner() decides the other dialogs. These
// have to be in place before the call under test, since its dialogs are answered while it runs.
class TestReportTemplates : public CsvTestCase
{
    Q_OBJECT
private slots:
    // The shipped sheet of a project named "Halle 3" into a PDF named without its suffix.
    void projectDataSheetAsPdf()
    {
        CsvDiary d;
        // The row gets a project number and both show flags, because the text check below expects
        // the name and the number on the sheet.
        QVERIFY(d.diary.exec("UPDATE kav SET projectnumber = 'P-17', show_projectname = 1, show_projectnumber = 1 "
                             "WHERE id = 1"));
        const QString dir = ovxtest::freshDir("pdf");
        SaveAnswer save(dir + "/blatt");
        ovxtest::RecordedBoxes recorded;
        ovxtest::RecordingOpener opener;
        // The name goes in as the proposal and comes back as the file really written: here "Halle
        // 3 -  Projektdatenblatt.pdf" goes in and "blatt.pdf" comes out. The two blanks after the
        // hyphen belong to the name.
        QString fileName = KAVReportTemplates::projectDataPdfName(dir, "Halle 3");
        QVERIFY(KAVReportTemplates::runReportToPdf(shippedSheet(), fileName));
        QCOMPARE(fileName, dir + "/blatt.pdf");
        QCOMPARE(save.starts, QStringList{dir + "/Halle 3 -  Projektdatenblatt.pdf"});
        QCOMPARE(opener.opened, QStringList{dir + "/blatt.pdf"});
        QVERIFY(recorded.asked.isEmpty());
        QCOMPARE(ovxtest::pdfPages(fileName), 1);
        QVERIFY(ovxtest::pdfPageSize(fileName).contains("A4"));
        const QString text = ovxtest::pdfText(fileName, 1);
        // The labels come from the template, "Halle 3" and "P-17" from the diary, and "Seite 1 von
        // 1" needs the total number of pages, so the three kinds of content are each covered.
        for (const char *shown : {"Projektdatenblatt", "Projektname", "Halle 3", "Projektnummer", "P-17", "Seite 1 von 1"})
            QVERIFY2(text.contains(QLatin1String(shown)), qPrintable(text));
        // Text can be extracted from a page that looks blank or blacked out, so the rendered
        // picture is measured as well. A4 at 50 dpi has about 413 by 585 pixels, some 241,600; the
        // bounds allow roughly 240 to 48,000 dark ones.
        const double dark = darkShareOfFirstPage(fileName);
        QVERIFY2(dark > 0.001 && dark < 0.2, qPrintable(QString::number(dark)));
        // The exact list also shows that no second file named "blatt" was left without its suffix.
        // "page.png" comes from the rendering above, so this check has to follow it.
        QCOMPARE(ovxtest::filesIn(dir), QStringList({"blatt.pdf", "page.png"}));
    }

    // A name with another suffix gets ".pdf"; one ending in ".PDF" keeps its name.
    void pdfSuffix_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("written");
        // The suffix is added, not exchanged: ".txt" stays in the name.
        QTest::newRow("other suffix") << "blatt.txt" << "blatt.txt.pdf";
        QTest::newRow("upper case") << "Blatt.PDF" << "Blatt.PDF";
    }
    void pdfSuffix()
    {
        QFETCH(QString, answer);
        QFETCH(QString, written);
        CsvDiary d;
        const QString dir = ovxtest::freshDir("pdf");
        SaveAnswer save(dir + "/" + answer);
        ovxtest::RecordedBoxes recorded;
        ovxtest::RecordingOpener opener;
        QString fileName = dir + "/x.pdf";
        QVERIFY(KAVReportTemplates::runReportToPdf(shippedSheet(), fileName));
        // The folder is compared, not the returned name, so a stray file under the unchanged
        // answer would show up too.
        QCOMPARE(ovxtest::filesIn(dir), QStringList{written});
    }

    // A broken template, or one whose data cannot be read, is told before any dialog opens.
    void brokenTemplateStopsBeforeAnyDialog_data()
    {
        // Each row pairs a template with a fragment its error message has to contain, mostly the
        // offending name, so the message helps whoever wrote the template.
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("message");
        // The text element is never closed, so parsing already fails; the next row parses and
        // fails on its element instead.
        QTest::newRow("not well-formed") << QByteArray("<report><body><text>x</body></report>") << "ist fehlerhaft";
        QTest::newRow("unknown element") << QByteArray("<report><body><chart/></body></report>") << "<chart>";
        QTest::newRow("unknown column") << smallTemplate("SELECT name FROM kav", "{d.nothing}") << "nothing";
        QTest::newRow("unknown table") << smallTemplate("SELECT name FROM nowhere", "{d.name}") << "nowhere";
        // A statement starting with WITH looks like a query, yet this one would delete the rows of
        // kav. The test reads the project name at its end to show that the row is still there.
        QTest::newRow("writing statement")
            << smallTemplate("WITH t AS (SELECT 1) DELETE FROM kav", "x") << "d";
    }
    void brokenTemplateStopsBeforeAnyDialog()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QString, message);
        CsvDiary d;
        const QString path = ovxtest::freshDir("templates") + "/broken.xml";
        QVERIFY(ovxtest::writeFile(path, xml));
        // This first run, without KAVReportTemplates, supplies the reference: the boxes further
        // down must show exactly its error message.
        NCReport report;
        report.setReportFile(path);
        report.runReportToPreview();
        QVERIFY(report.hasError());
        QVERIFY2(report.lastErrorMsg().contains(message), qPrintable(report.lastErrorMsg()));

        // A usable answer is given on purpose: had the file dialog been opened, its start would be
        // recorded and the export could have gone on.
        SaveAnswer save(ovxtest::freshDir("pdf") + "/x.pdf");
        QStringList dialogs;
        // The class name of a dialog that should not have opened is noted, and rejecting it at
        // once keeps the test from waiting for a user.
        ovx::setDialogRunner([&](QDialog *dialog) {
            dialogs << dialog->metaObject()->className();
            return int(QDialog::Rejected);
        });
        ovxtest::RecordedBoxes recorded;
        QString fileName = "x.pdf";
        QVERIFY(!KAVReportTemplates::runReportToPdf(path, fileName));
        KAVReportTemplates::printReportTemplate(path);
        QVERIFY(!KAVReportTemplates::previewReportTemplate(path));
        // One box each from the PDF export, the printing and the preview; a second box from one of
        // them would lengthen the list.
        QCOMPARE(recorded.titles(), QStringList({"Fehler bei Berichtsvorlage", "Fehler bei Berichtsvorlage", "Fehler bei Berichtsvorlage"}));
        QCOMPARE(recorded.texts(), QStringList({report.lastErrorMsg(), report.lastErrorMsg(), report.lastErrorMsg()}));
        QCOMPARE(recorded.asked.first().icon, ovx::BoxIcon::Critical);
        QVERIFY(save.starts.isEmpty());
        QVERIFY(dialogs.isEmpty());
        // A failed export leaves the caller's name untouched, so it cannot be taken for a written
        // file.
        QCOMPARE(fileName, QString("x.pdf"));
        QCOMPARE(d.diary.scalar("SELECT name FROM kav WHERE id = 1").toString(), QString("Halle 3"));
    }

    // Templates read through a connection of their own: the diary's connection is never switched
    // to read-only, and it is writable afterwards.
    void templatesOnlyRead()
    {
        CsvDiary d;
        const QString path = ovxtest::freshDir("templates") + "/pragma.xml";
        QVERIFY(ovxtest::writeFile(path, smallTemplate("SELECT name FROM kav WHERE id = 1", "{d.name}")));
        NCReport report;
        report.setReportFile(path);
        report.runReportToPreview();
        QVERIFY2(!report.hasError(), qPrintable(report.lastErrorMsg()));
        QCOMPARE(report.output()->pageTexts(0), QStringList{"Halle 3"});
        // query_only belongs to a single SQLite connection; 0 here means the run did not switch it
        // on for the diary's own.
        QCOMPARE(d.diary.scalar("PRAGMA query_only").toInt(), 0);
        QVERIFY(d.diary.exec("UPDATE kav SET name = 'Halle 4' WHERE id = 1"));
        // The same report object runs again without being given its file anew, and must show
        // "Halle 4": the data is read at each run, and the change made through the diary's
        // connection is seen.
        report.runReportToPreview();
        QCOMPARE(report.output()->pageTexts(0), QStringList{"Halle 4"});
    }

    // A query without end ("Eigene Berichte...") stops, at the Cancel of its progress dialog or
    // at the time limit, with the reason in a box; the window goes on meanwhile (the dialog
    // takes input), nothing is printed, and the diary stays writable.
    void endlessQueryStops_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("message");
        QTest::newRow("cancel") << true << "Das Lesen der Datenquelle \"d\" wurde abgebrochen.";
        // The message gives the limit in seconds, so "1" belongs to the 1000 milliseconds set in
        // the test; change the two together.
        QTest::newRow("time limit") << false
                                    << "Die Datenquelle \"d\" wurde nach 1 Sekunden angehalten: Ihre Abfrage endet nicht.";
    }
    void endlessQueryStops()
    {
        QFETCH(bool, cancel);
        QFETCH(QString, message);
        // The tests using the main window call this before they make it; keep that order in new
        // ones.
        kavWireDataExport();
        KAVMainWindow window;
        QVERIFY(window.document()->create());
        QVERIFY(QSqlQuery(window.document()->connection()).exec("UPDATE kav SET name = 'Halle 3' WHERE id = 1"));
        const QString path = ovxtest::freshDir("templates") + "/endless.xml";
        // The recursive part has no condition that ends it, so the count never yields its first
        // row. Only an interruption from outside can stop the reading.
        QVERIFY(ovxtest::writeFile(path, smallTemplate("WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r) "
                                                       "SELECT count(*) AS n FROM r",
                                                       "{d.n}")));
        // The limit is static and would carry over into later tests. QVERIFY and QCOMPARE leave
        // the function on failure, so a destructor puts it back to 60000 ms on that path too. In
        // the cancel row the limit is the full minute, which leaves the click time to come first.
        struct Limit {
            explicit Limit(int limit) { NCReportData::setQueryTimeLimit(limit); }
            ~Limit() { NCReportData::setQueryTimeLimit(60000); }
        } limit(cancel ? 60000 : 1000);
        int printDialogs = 0;
        // Rejecting alone would not prove that nothing was offered for printing, so the calls are
        // counted and must stay at 0.
        ovx::setDialogRunner([&](QDialog *) {
            ++printDialogs;
            return int(QDialog::Rejected);
        });
        // The handler works on the dialog while the query is running. The click reaches it only if
        // events are still being handled, which is how the test shows that the window is not
        // frozen.
        ovxtest::ModalDialog<QProgressDialog> progress([cancel](QProgressDialog *dialog) {
            QCOMPARE(dialog->labelText(), QString("Die Daten der Berichtsvorlage werden gelesen..."));
            if (cancel)
                QTest::mouseClick(dialog->findChild<QPushButton *>(), Qt::LeftButton);
        });
        ovxtest::RealBoxes boxes({{ovxtest::RealBoxes::Click, "OK"}});
        SaveAnswer pick{path};
        // trigger() returns after the query was stopped and the box was closed with OK, so the
        // checks can follow without waiting.
        window.form().actionEigene_Berichte->trigger();
        // The time limit may come before the dialog shows; a Cancel comes only through it.
        if (cancel)
            QCOMPARE(progress.count(), 1);
        QCOMPARE(boxes.titles, QStringList{"Fehler bei Berichtsvorlage"});
        QCOMPARE(boxes.texts, QStringList{message});
        QCOMPARE(printDialogs, 0);
        // A lock left by the stopped query, or a connection left read-only, would make this UPDATE
        // fail.
        QVERIFY(QSqlQuery(window.document()->connection()).exec("UPDATE kav SET name = 'Halle 4' WHERE id = 1"));
        QSqlQuery name(window.document()->connection());
        QVERIFY(name.exec("SELECT name FROM kav WHERE id = 1") && name.next());
        QCOMPARE(name.value(0).toString(), QString("Halle 4"));
    }

    // No settings: "ProjectDataReport.xml" in "reports" beside the program; missing there, the
    // user is told and picks one, and only its folder is kept.
    void templateLookedForAndPicked()
    {
        // The program's folder is passed in, so the test can add and remove the template without
        // touching the real one.
        const QString program = ovxtest::freshDir("program");
        QVERIFY(QDir().mkpath(program + "/reports"));
        QVERIFY(QFile::copy(shippedSheet(), program + "/reports/ProjectDataReport.xml"));
        ovxtest::RecordedBoxes recorded;
        // An empty answer stands for a cancelled file dialog.
        SaveAnswer pick{QString()};
        QCOMPARE(KAVReportTemplates::locateProjectDataTemplate(nullptr, program),
                 program + "/reports/ProjectDataReport.xml");
        QVERIFY(recorded.asked.isEmpty());
        QVERIFY(pick.starts.isEmpty());

        QVERIFY(QFile::remove(program + "/reports/ProjectDataReport.xml"));
        // Cancelling gives an empty path, which callers have to take as "no template".
        QCOMPARE(KAVReportTemplates::locateProjectDataTemplate(nullptr, program), QString());
        QCOMPARE(recorded.titles(), QStringList{"Fehler beim Öffnen der Berichtsvorlage"});
        QCOMPARE(recorded.texts(), QStringList{"Konnte die Berichtsvorlage " +
                                            QDir::toNativeSeparators(program + "/reports/ProjectDataReport.xml") +
                                            " nicht öffnen, bitte Berichtsdatei auswählen."});
        // The dialog starts in the program's folder itself, not in its "reports" folder where the
        // template was expected.
        QCOMPARE(pick.starts, QStringList{program});
        // A cancelled pick must leave no setting behind, or the next lookup would go to another
        // folder.
        QVERIFY(QSettings().allKeys().isEmpty());

        const QString other = ovxtest::freshDir("other");
        QVERIFY(QFile::copy(shippedSheet(), other + "/Blatt.xml"));
        pick.answer = other + "/Blatt.xml";
        QCOMPARE(KAVReportTemplates::locateProjectDataTemplate(nullptr, program), other + "/Blatt.xml");
        // The picked file is used for this run, but only its folder is stored; the name
        // "Blatt.xml" is forgotten.
        QCOMPARE(QSettings().value("Reports/stdReportDir").toString(), other);
        QVERIFY(!QSettings().contains("Reports/stdProjectDataRep"));
        // The next run looks for the sheet's own name in the picked folder, and asks again.
        pick.answer.clear();
        // The lookup now goes to the stored folder, which holds "Blatt.xml" but not
        // "ProjectDataReport.xml", so the message names that second path.
        QCOMPARE(KAVReportTemplates::locateProjectDataTemplate(nullptr, program), QString());
        QVERIFY(recorded.texts().last().contains(QDir::toNativeSeparators(other + "/ProjectDataReport.xml")));
    }

    // The stored folder wins over the one passed in: "/Bau" comes back until the setting exists,
    // then "/Ablage". Both functions only work out paths, so the folders need not exist.
    void pdfFolder()
    {
        QCOMPARE(KAVReportTemplates::projectDataPdfName("/Bau", "Halle 3"), QString("/Bau/Halle 3 -  Projektdatenblatt.pdf"));
        QCOMPARE(KAVReportTemplates::projectDataPdfFolder("/Bau"), QString("/Bau"));
        QSettings().setValue("PDFExport/stdProjectDataPDFDir", "/Ablage");
        QCOMPARE(KAVReportTemplates::projectDataPdfFolder("/Bau"), QString("/Ablage"));
    }

    // "Projektdatenblatt" of the main window: the output choice, the PDF proposed beside the
    // diary, its folder kept.
    void projectDataCommandWritesThePdf()
    {
        kavWireDataExport();
        // With the template's folder stored, the command finds the shipped sheet and has no reason
        // to ask for one.
        QSettings().setValue("Reports/stdReportDir", shippedReports());
        const QString dir = ovxtest::freshDir("Bau");
        KAVMainWindow window;
        QAction *action = window.form().actionProjektdatenblatt;
        // Checked before create(): the command is available before the test has made a diary.
        QVERIFY(action->isEnabled());
        QVERIFY(window.document()->create());
        QSqlQuery(window.document()->connection()).exec("UPDATE kav SET name = 'Halle 3' WHERE id = 1");
        // The UPDATE goes past the table model, which keeps its old rows until select() reads them
        // again.
        window.document()->models().modelKav()->select();
        // Saving gives the diary a folder; with no PDF folder stored yet, that is where the first
        // proposal has to point.
        QCOMPARE(window.document()->save(dir + "/Halle 3.qk2"), ovx::SaveResult::Saved);
        ovx::setDialogRunner([](QDialog *dialog) {
            auto *choice = qobject_cast<KAVOutputSelectDialog *>(dialog);
            if (!choice)
                return int(QDialog::Rejected);
            // Choice 1 leads to the PDF file; choice 0, used in the language test, leads to the
            // print dialog.
            choice->outputChoice = 1;
            return int(QDialog::Accepted);
        });
        // This folder differs from the diary's, so the second proposal shows which of the two is
        // used.
        const QString out = ovxtest::freshDir("Ablage");
        SaveAnswer save(out + "/Datenblatt.pdf");
        ovxtest::RecordedBoxes recorded;
        ovxtest::RecordingOpener opener;
        action->trigger();
        QCOMPARE(save.starts, QStringList{dir + "/Halle 3 -  Projektdatenblatt.pdf"});
        QVERIFY2(recorded.asked.isEmpty(), qPrintable(recorded.texts().join('\n')));
        QVERIFY(ovxtest::pdfText(out + "/Datenblatt.pdf").contains("Halle 3"));
        QCOMPARE(QSettings().value("PDFExport/stdProjectDataPDFDir").toString(), out);
        QCOMPARE(opener.opened, QStringList{out + "/Datenblatt.pdf"});

        // Cancelling the save dialog keeps the folder.
        save.answer.clear();
        action->trigger();
        // The stored folder now replaces the diary's, while the proposed name is again made from
        // the project and not from the last answer "Datenblatt.pdf".
        QCOMPARE(save.starts.last(), out + "/Halle 3 -  Projektdatenblatt.pdf");
        QCOMPARE(QSettings().value("PDFExport/stdProjectDataPDFDir").toString(), out);
    }

    // The print dialog names the project data sheet in the language of the program, for the
    // printer's job and the file it proposes, from the main window's command and from the
    // preview of the project data dialog.
    void projectDataSheetNamedInTheLanguage_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QString>("name");
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "kav_de" << "Projektdatenblatt";
        QTest::newRow("British English") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "kav_en"
                                         << "Project data sheet";
        QTest::newRow("American English") << QLocale(QLocale::English, QLocale::UnitedStates) << "kav_usa"
                                          << "Project data sheet";
        QTest::newRow("Spanish") << QLocale(QLocale::Spanish, QLocale::Spain) << "kav_es"
                                 << "Ficha de datos del proyecto";
    }
    void projectDataSheetNamedInTheLanguage()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, catalogue);
        QFETCH(QString, name);
        kavWireDataExport();
        QSettings().setValue("Reports/stdReportDir", shippedReports());
        KAVMainWindow window;
        QVERIFY(window.document()->create());
        // The language is set after the window is made, so the sheet's name has to follow the
        // language in force when the command runs, not the one at construction.
        QVERIFY(ovxtest::useLanguage(locale, catalogue));
        QStringList named;
        ovx::setDialogRunner([&](QDialog *dialog) {
            if (auto *choice = qobject_cast<KAVOutputSelectDialog *>(dialog)) {
                choice->outputChoice = 0;
                return int(QDialog::Accepted);
            }
            auto *print = qobject_cast<QPrintDialog *>(dialog);
            if (!print)
                return int(QDialog::Rejected);
            // The suffix is added to the job name so that it can be compared with the proposed
            // file by one expected string.
            named << print->printer()->docName() + QStringLiteral(".pdf");
            // The file proposed in the dialog's own field, where the platform fills it in.
            if (QGuiApplication::platformName() == QLatin1String("xcb"))
                named << QFileInfo(print->findChild<QLineEdit *>(QStringLiteral("filename"))->text()).fileName();
            // The names are already noted, so the dialog can be rejected and nothing is printed.
            return int(QDialog::Rejected);
        });
        ovxtest::RecordedBoxes recorded;
        window.form().actionProjektdatenblatt->trigger();
        // The preview is deleted after it is closed; the QPointer turns null then, where a plain
        // pointer would dangle.
        QPointer<NCReportPreviewWindow> preview =
            KAVReportTemplates::previewProjectDataSheet(&window, ovxtest::freshDir("program"));
        QVERIFY(preview);
        preview->printAction->trigger();
        preview->close();
        // The translators go before the checks below, which leave the function when they fail.
        ovxtest::removeTranslators();
        QTRY_VERIFY(!preview);
        // Two print dialogs open, one from the command and one from the preview. On xcb each adds
        // the job name and the proposed file, 4 entries in all; elsewhere only the job name, 2
        // entries.
        const int perDialog = QGuiApplication::platformName() == QLatin1String("xcb") ? 2 : 1;
        QCOMPARE(named, QStringList(QVector<QString>(2 * perDialog, name + ".pdf").toList()));
        QVERIFY2(recorded.asked.isEmpty(), qPrintable(recorded.texts().join('\n')));
    }

    // "Eigene Berichte...": the file dialog starts in the folder of the last pick (the reports
    // folder beside the program the first time), the picked template goes to the printer chosen
    // in the print dialog, and cancelling either dialog prints nothing.
    void ownTemplateCommandPrints()
    {
        kavWireDataExport();
        KAVMainWindow window;
        QVERIFY(window.document()->create());
        QSqlQuery(window.document()->connection()).exec("UPDATE kav SET name = 'Halle 3' WHERE id = 1");
        QAction *action = window.form().actionEigene_Berichte;
        QVERIFY(action->isEnabled());
        QCOMPARE(action->text(), QString("Eigene Berichte..."));

        const QString mine = ovxtest::freshDir("Vorlagen");
        QVERIFY(ovxtest::writeFile(mine + "/Name.xml",
                                   smallTemplate("SELECT name FROM kav WHERE id = 1", "Projekt {d.name}")));
        // The printer is turned to a PDF file, so the printed text can be read back and a missing
        // file means that nothing was printed.
        const QString printed = ovxtest::freshDir("Drucker") + "/drucker.pdf";
        int printDialogs = 0;
        bool acceptPrint = true;
        ovx::setDialogRunner([&](QDialog *dialog) {
            auto *print = qobject_cast<QPrintDialog *>(dialog);
            if (!print)
                return int(QDialog::Rejected);
            ++printDialogs;
            print->printer()->setOutputFileName(printed);
            // The lambda holds acceptPrint by reference, so changing the variable later changes
            // the answer without a new runner.
            return int(acceptPrint ? QDialog::Accepted : QDialog::Rejected);
        });
        ovxtest::RecordedBoxes recorded;

        // Cancelled file dialog: nothing stored, nothing printed.
        SaveAnswer pick{QString()};
        action->trigger();
        // No folder is stored yet, so the dialog starts at the fallback; the next check makes sure
        // that the cancelled pick did not store it.
        QCOMPARE(pick.starts, QStringList{QCoreApplication::applicationDirPath() + "/reports"});
        QVERIFY(!QSettings().contains("Reports/userReportDir"));
        QCOMPARE(printDialogs, 0);

        pick.answer = mine + "/Name.xml";
        action->trigger();
        QCOMPARE(QSettings().value("Reports/userReportDir").toString(), mine);
        QCOMPARE(printDialogs, 1);
        QVERIFY2(recorded.asked.isEmpty(), qPrintable(recorded.texts().join('\n')));
        QVERIFY2(ovxtest::pdfText(printed).contains("Projekt Halle 3"), qPrintable(ovxtest::pdfText(printed)));

        // The next pick starts where the last one was; a cancelled print dialog prints nothing.
        QVERIFY(QFile::remove(printed));
        // The earlier output was removed first, otherwise the file of the accepted run would hide
        // whether this one printed.
        acceptPrint = false;
        action->trigger();
        QCOMPARE(pick.starts.last(), mine);
        // The count rises to 2, so it was the rejected print dialog that stopped the output, not
        // an earlier failure.
        QCOMPARE(printDialogs, 2);
        QVERIFY(!QFileInfo::exists(printed));
        QVERIFY(recorded.asked.isEmpty());
    }

    // The preview window shows the sheet's pages and lives on after the call; the designer opens
    // with its report object and checks the template in its editor.
    void previewAndDesigner()
    {
        CsvDiary d;
        ovxtest::RecordedBoxes recorded;
        QPointer<NCReportPreviewWindow> preview = KAVReportTemplates::previewReportTemplate(shippedSheet());
        QVERIFY(preview);
        QCOMPARE(preview->windowTitle(), QString("Bericht erstellen"));
        // The window is modal to the whole application, yet the call has already returned; the
        // caller gets a living window, not a result.
        QCOMPARE(preview->windowModality(), Qt::ApplicationModal);
        QCOMPARE(preview->pageCount(), 1);
        QVERIFY(preview->shownOutput().pageTexts(0).contains("Halle 3"));
        QVERIFY(preview->printAction->isEnabled());
        preview->close();
        QTRY_VERIFY(!preview);

        // The designer's report object is a child of this widget, not of the designer, so it lives
        // as long as the owner does. The owner therefore has to outlast the designer.
        QWidget owner;
        QPointer<NCRDMainWindow> designer = KAVReportTemplates::openDesigner(&owner, ovxtest::freshDir("program"));
        QVERIFY(designer);
        QCOMPARE(designer->windowTitle(), QString("Ostrand - Berichtseditor"));
        QVERIFY(designer->report());
        QCOMPARE(designer->report()->parent(), &owner);
        QVERIFY(designer->openFile(shippedSheet()));
        QVERIFY(designer->checkTemplate());
        // A passed check may show one box or none; both are accepted.
        QVERIFY(recorded.asked.size() <= 1);
        designer->editor()->setPlainText("<report><body><text>x</body></report>");
        // Emptied so that the first title below belongs to the failed check and not to the passed
        // one.
        recorded.asked.clear();
        QVERIFY(!designer->checkTemplate());
        QCOMPARE(recorded.titles().value(0), QString("Fehler bei Berichtsvorlage"));
        // The editor's text differs from the opened file, so the answer to a question on closing
        // is set beforehand; Discard lets the window go.
        recorded.answer(ovx::BoxButton::Discard);
        designer->close();
        QTRY_VERIFY(!designer);
    }

    // The report designer's menus in every language: no two entries of one menu, nor two menu
    // titles, share an accelerator.
    void designerMenusWithoutClash_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("catalogue");
        // The rows come from the shared list of languages, so one added there is tested here
        // without a change.
        for (const ovxtest::CatalogueLanguage &language : ovxtest::catalogueLanguages())
            QTest::newRow(language.name) << language.locale << QStringLiteral("kav_") + language.suffix;
    }
    void designerMenusWithoutClash()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, catalogue);
        QVERIFY(ovxtest::useLanguage(locale, catalogue));
        // Made after the language is set, so its menus are built with the translated texts and
        // their accelerators.
        NCRDMainWindow designer;
        const QStringList clashes = ovxtest::acceleratorClashes(QStringLiteral("report designer"), &designer);
        ovxtest::removeTranslators();
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
    }
};

OVX_TEST_CLASS(TestReportTemplates)
#include "tst_reporttemplates.moc"
