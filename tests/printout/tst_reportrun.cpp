// The print run of the daily report through real PDFs: sheets and page lines of several
// reports, the order of the section captions, the print flags, the temporary PDF in the
// viewer, the preview, and the main window's commands.
#include "covxprintoutreport.h"
#include "actionnamed.h"
#include "covxprintpreview.h"
#include "dialogrunner.h"
#include "filechooser.h"
#include "fixtures.h"
#include "kaveditorwiring.h"
#include "kaventryselectorwidget.h"
#include "kavmainwindow.h"
#include "kavoutputcommands.h"
#include "kavprintoutwiring.h"
#include "languagefixture.h"
#include "fakeservices.h"
#include "kavallentrytablemodel.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "ovxtest.h"
#include "privatetemp.h"
#include "reportfixture.h"
#include "recordedboxes.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>

using namespace printtest;

namespace {
// One row in every section of the report.
void fillEverySection(PrintDiary &diary, qint64 id)
{
    // The company row comes first because attendee, workforce, progress and delivery rows below
    // store its id. Rows in this helper get pos 1, as each section, or each type within a table,
    // holds a single row.
    const qint64 company = diary.insert("company", {{"category", 2}, {"company", "Hochbau GmbH"}, {"type", "Rohbau"},
                                                    {"lastname", "Maier"}, {"pos", 1}});
    // These sections live in columns of the entry row itself, so they are filled by an UPDATE of
    // the existing report, not by inserts. The texts are stored as HTML paragraphs, while the
    // tests look for the bare words, such as "Fortschritt gut". A failing QVERIFY returns from
    // this helper only, not from the test that called it.
    QVERIFY(diary.diary.exec("UPDATE entry SET env_weather1='sonnig', progress=?, special_incidents=?, "
                             "interventions=?, tests=?, notice=?, construction_material_sample=1 WHERE id=?",
                             {"<p>Fortschritt gut</p>", "<p>Unfall keiner</p>", "<p>Durchbruch Decke</p>",
                              "<p>Messung Beton</p>", "<p>Notiz allgemein</p>", id}));
    diary.insert("entry_attendee", {{"entry_id", id}, {"company_id", company}, {"comment", "anwesend"}, {"pos", 1}});
    // The workforce row is only the firm's group; the people and hours hang on it through
    // workforce_id, so its id is needed before the time recording can be inserted.
    const qint64 workforce = diary.insert("entry_workforce", {{"entry_id", id}, {"company_id", company}, {"pos", 1}});
    // The hours are stored as their own value, and "24,00 Mannstunden" is expected from them. The
    // times alone would give another figure: 07:00 to 16:00 is 9 hours, and 3 persons times 9 is
    // 27.
    diary.insert("entry_time_recording", {{"entry_id", id}, {"workforce_id", workforce}, {"person_count", 3},
                                          {"person_type", "Maurer"}, {"time_from", "07:00"}, {"time_to", "16:00"},
                                          {"hours", 24.0}, {"pos", 1}});
    // One row for each type from 1 to 4 in the same table, told apart in the print by "Zeile 1" to
    // "Zeile 4".
    for (int type = 1; type <= 4; ++type)
        diary.insert("entry_progress", {{"entry_id", id}, {"type", type}, {"description", QString("Zeile %1").arg(type)},
                                        {"company_id", company}, {"pos", 1}});
    diary.insert("entry_constructionmeasure", {{"entry_id", id}, {"description", "Betonage"}, {"pos", 1}});
    // Both kinds of task share one table and differ by type alone. The insertion order here says
    // nothing about the printed order: the captions test expects "Eingriffe in Tragwerke:", a
    // column of the entry, between "Weisungen:" and "Zusatzleistungen:".
    diary.insert("entry_task", {{"entry_id", id}, {"type", 1}, {"description", "Weisung A"}, {"pos", 1}});
    diary.insert("entry_task", {{"entry_id", id}, {"type", 2}, {"description", "Zusatz B"}, {"pos", 1}});
    diary.insert("entry_concern", {{"entry_id", id}, {"description", "Bedenken C"}, {"pos", 1}});
    diary.insert("entry_telephone_notice", {{"entry_id", id}, {"description", "Anruf D"}, {"time", "14:30"}, {"pos", 1}});
    diary.insert("entry_constructionmaterial", {{"entry_id", id}, {"material", "Beton"}, {"pos", 1}});
    diary.insert("entry_scheduleddelivery", {{"entry_id", id}, {"deliverynumber", "P-1"}, {"document", "Plan E"},
                                             {"deliverydate", "2024-03-14"}, {"company_id", company}, {"pos", 1}});
    // The operating time is counted in minutes: 125 is 2 times 60 plus 5, which the captions test
    // expects as "2:05 Stunden".
    diary.insert("entry_equipment", {{"entry_id", id}, {"equipment", "Kran"}, {"operating_time", 125}, {"pos", 1}});
}

// Adds one picture to a report. The image goes into its own table first, since the photo row
// refers to it by id. The type decides the picture sheet: type 1 is expected under "Bilder zum
// Leistungsstand", type 2 under "Bilder zur Mängelerfassung". The caption is built from pos alone,
// so photos of different types with the same pos carry the same caption.
void addPhoto(PrintDiary &diary, qint64 entry, int type, int pos, int width, int height)
{
    const qint64 image = diary.insertImage(width, height);
    diary.insert("entry_photo", {{"entry_id", entry}, {"pos", pos}, {"type", type}, {"photo_image_id", image},
                                 {"caption", QString("Foto %1").arg(pos)}, {"date", "2024-03-15"}});
}

// Gives the first place of the caption, or -1 when it is absent; the order check relies on that -1
// to fail for a missing caption.
int indexIn(const QString &text, const QString &caption)
{
    return text.indexOf(caption);
}
} // namespace

// Qt Test runs the private slots as tests, apart from the _data slots, which supply the rows for
// the slot they are named after, and cleanup. The tests come in two kinds: those up to the preview
// drive COvxPrintoutReport directly on a PrintDiary filled with table rows, and the later ones
// trigger the commands of a real KAVMainWindow and look at the files, dialogs and opened paths
// that result.
class TestReportRun : public PrintTestCase
{
    Q_OBJECT
private slots:
    // The variables are named after the sheets each report should take: a report without photos
    // takes one, and each photo type present adds one here. Report 001 has one type, 002 none and
    // 003 two.
    void sheetsAndPageLinesOfThreeReports()
    {
        PrintDiary diary;
        const qint64 two = addReport(diary, "001");
        addPhoto(diary, two, 1, 1, 400, 300);
        const qint64 one = addReport(diary, "002");
        const qint64 three = addReport(diary, "003");
        addPhoto(diary, three, 1, 1, 400, 300);
        addPhoto(diary, three, 2, 1, 300, 400);
        const QString path = ovxtest::freshDir() + QStringLiteral("/drei.pdf");
        // The reports print in the order of the ids given here, which the page checks below depend
        // on. The casts are needed because the ids come from the database as qint64 and a braced
        // list does not allow narrowing to int.
        COvxPrintoutReport printout(nullptr, diary.doc->connection(), {int(two), int(one), int(three)});
        printout.print(ovx::PrintOutput::PdfFile, path, false, QString());
        // 2 sheets for report 001, 1 for 002 and 3 for 003. The page line counts within each
        // report, not over the whole PDF, so page 4 of the file reads "Seite 1/3".
        QCOMPARE(pdfPages(path), 6);
        const QStringList expected{"Seite 1/2", "Seite 2/2", "Seite 1/1", "Seite 1/3", "Seite 2/3", "Seite 3/3"};
        // PDF pages count from 1 and the list from 0, hence page - 1.
        for (int page = 1; page <= 6; ++page)
            QVERIFY2(pdfText(path, page).contains(expected.at(page - 1)), qPrintable(expected.at(page - 1)));
        // Pages 1 and 3 are the first sheets of reports 001 and 002, since 001 takes up pages 1
        // and 2. Page 6 is the last sheet of 003, where the photo of the higher type belongs.
        QVERIFY(pdfText(path, 1).contains(QStringLiteral("Baubericht-Nr.: 001")));
        QVERIFY(pdfText(path, 3).contains(QStringLiteral("Baubericht-Nr.: 002")));
        QVERIFY(pdfText(path, 2).contains(QStringLiteral("Bilder zum Leistungsstand")));
        QVERIFY(pdfText(path, 6).contains(QStringLiteral("Bilder zur Mängelerfassung")));
        QVERIFY(pdfText(path, 1).contains(QStringLiteral("Ort        Datum        Unterschrift Bauleitung")) ||
                pdfText(path, 1).contains(QStringLiteral("Unterschrift Bauleitung")));
    }

    // A stored JPEG goes into the PDF as stored, recoded without loss; one of camera size is
    // reduced to about 300 dpi of its place.
    void photosGoInAsStored()
    {
        PrintDiary diary;
        const qint64 id = addReport(diary, "001");
        addPhoto(diary, id, 1, 1, 400, 300);
        addPhoto(diary, id, 1, 2, 300, 400);
        // A different type from the two photos above, so it does not share their sheet. That makes
        // 3 pages: the report itself, one sheet with both type 1 photos, and one for this picture.
        addPhoto(diary, id, 3, 1, 4000, 3000);
        const QString path = ovxtest::freshDir() + QStringLiteral("/fotos.pdf");
        {
            COvxPrintoutReport printout(nullptr, diary.doc->connection(), {int(id)});
            printout.print(ovx::PrintOutput::PdfFile, path, false, QString());
        }
        QCOMPARE(pdfPages(path), 3);
        // The helper returns a description of what is wrong, so an empty string means success and
        // a filled one serves as the failure message.
        const QString wrong = ovxtest::photosNotAsStored(path, diary.doc->connection(), 2);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    // Fills every section and then walks the captions from top to bottom, so that a section that
    // is missing or has moved is named in the failure.
    void captionsInTheirOrder()
    {
        PrintDiary diary;
        // The number and user id are chosen to show how the heading is put together: "012
        // (Nachtrag)" with user "AB" is expected below as "012-AB (Entwurf)". The bracketed
        // addition gives way and the user id follows the number after a hyphen.
        const qint64 id = addReport(diary, "012 (Nachtrag)", {{"user_id", "AB"}});
        fillEverySection(diary, id);
        const QString path = ovxtest::freshDir() + QStringLiteral("/alle.pdf");
        COvxPrintoutReport printout(nullptr, diary.doc->connection(), {int(id)});
        printout.print(ovx::PrintOutput::PdfFile, path, false, QString());
        // Line breaks and runs of spaces become single spaces, so a phrase that the layout wraps
        // or spreads over the line is still found.
        const QString text = pdfText(path).simplified();
        const QStringList captions{"Wetter:", "Anwesende:", "Bau-Besetzung:", "Leistungsstand:",
                                   "Besondere Vorkommnisse:", "Abnahmen:", "Mängel:", "Verzüge:", "Behinderungen:",
                                   "Wichtige Baumaßnahmen:", "Weisungen:", "Eingriffe in Tragwerke:",
                                   "Zusatzleistungen:", "Bedenkenanmeldungen:", "Prüfungen / Messungen:",
                                   "Telefonnotizen:", "Sonstige Notizen:", "Baustoffe:", "Probekörper:",
                                   "Pläne und Dokumente:", "Geräte und Maschinen:"};
        // Starting at -1 makes the first caption subject to the same rule as the others: if it is
        // absent, indexIn gives -1, and -1 > -1 is false. A found caption must lie strictly behind
        // the one before it.
        int previous = -1;
        for (const QString &caption : captions) {
            const int at = indexIn(text, caption);
            QVERIFY2(at > previous, qPrintable(caption));
            previous = at;
        }
        // Values whose printed form differs from the stored one are checked here along with plain
        // contents: 24.0 hours become "24,00 Mannstunden", 125 becomes "2:05 Stunden", and the
        // material "Beton" is printed with a full stop.
        for (const char *content : {"Fortschritt gut", "Hochbau GmbH", "24,00 Mannstunden", "3 Personen",
                                    "Baubericht-Nr.: 012-AB (Entwurf)", "Einsatzzeiten:", "2:05 Stunden",
                                    "Notiz allgemein", "Anruf D", "14:30 Uhr", "Beton.", "Übergeben an:"})
            QVERIFY2(text.contains(QString::fromUtf8(content)), content);
    }

    // The workforce's units stand mid-line after their counts, in the case the language writes
    // them there: a firm's group of two rows and its sum, one of a single person.
    void workforceUnitsAfterCounts_data()
    {
        // The locale decides the number format, the catalogue the words; each row sets both. Thus
        // English expects "32.00" with a point and Spanish "32,00" with a comma.
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("notShown");
        // German writes these nouns with a capital in any position, so there is no wrongly
        // capitalised form to rule out and the last list stays empty.
        QTest::newRow("de") << QLocale(QLocale::German, QLocale::Germany) << "kav_de"
                            << QStringList{"3 Personen", "1 Person", "32,00 Mannstunden", "8,00 Mannstunden"}
                            << QStringList{};
        // The forbidden words differ from the expected ones only in their capital letter. That
        // works because QString::contains compares case-sensitively by default: "3 persons" does
        // not count as "Persons".
        QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "kav_en"
                               << QStringList{"3 persons", "1 person", "32.00 man-hours", "8.00 man-hours"}
                               << QStringList{"Persons", "1 Person", "Man-hours"};
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "kav_usa"
                               << QStringList{"3 persons", "1 person", "32.00 man-hours", "8.00 man-hours"}
                               << QStringList{"Persons", "1 Person", "Man-hours"};
        QTest::newRow("es") << QLocale(QLocale::Spanish, QLocale::Spain) << "kav_es"
                            << QStringList{"3 personas", "1 persona", "32,00 horas-hombre", "8,00 horas-hombre"}
                            << QStringList{"Personas", "1 Persona", "Horas-hombre"};
    }
    void workforceUnitsAfterCounts()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, catalogue);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, notShown);
        QVERIFY(ovxtest::useLanguage(locale, catalogue));
        // Restores German on every way out from here on, including the early return of a failed
        // check. Without it the following tests, which look for German captions and decimal
        // commas, would run in the language of the last row.
        const auto german = qScopeGuard([] {
            ovxtest::removeTranslators();
            QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        });
        PrintDiary diary;
        const qint64 id = addReport(diary, "001");
        const qint64 firm = diary.insert("company", {{"category", 2}, {"company", "Hochbau GmbH"}, {"pos", 1}});
        const qint64 other = diary.insert("company", {{"category", 2}, {"company", "Elektro Nord"}, {"pos", 2}});
        // The first firm's group gets two rows, so its sums have to be added up: 2 + 1 gives 3
        // persons, and 16.0 + 16.0 gives 32.00 hours.
        const qint64 group = diary.insert("entry_workforce", {{"entry_id", id}, {"company_id", firm}, {"pos", 1}});
        diary.insert("entry_time_recording", {{"entry_id", id}, {"workforce_id", group}, {"person_count", 2},
                                              {"person_type", "Maurer"}, {"time_from", "07:00"}, {"time_to", "16:00"},
                                              {"hours", 16.0}, {"pos", 1}});
        diary.insert("entry_time_recording", {{"entry_id", id}, {"workforce_id", group}, {"person_count", 1},
                                              {"person_type", "Helfer"}, {"time_from", "07:00"}, {"time_to", "16:00"},
                                              {"hours", 16.0}, {"pos", 2}});
        // The second firm has a single person with 8.0 hours, which calls for the singular "1
        // person" next to the plural of the first firm.
        const qint64 single = diary.insert("entry_workforce", {{"entry_id", id}, {"company_id", other}, {"pos", 2}});
        diary.insert("entry_time_recording", {{"entry_id", id}, {"workforce_id", single}, {"person_count", 1},
                                              {"person_type", "Elektriker"}, {"time_from", "08:00"},
                                              {"time_to", "16:00"}, {"hours", 8.0}, {"pos", 1}});
        const QString path = ovxtest::freshDir() + QStringLiteral("/einheiten.pdf");
        {
            COvxPrintoutReport printout(nullptr, diary.doc->connection(), {int(id)});
            printout.print(ovx::PrintOutput::PdfFile, path, false, QString());
        }
        const QString text = pdfText(path).simplified();
        for (const QString &words : shown)
            QVERIFY2(text.contains(words), qPrintable(words + QStringLiteral(" not in: ") + text));
        for (const QString &words : notShown)
            QVERIFY2(!text.contains(words), qPrintable(words + QStringLiteral(" in: ") + text));
    }

    void printFlagsLeaveOutTheNotes()
    {
        PrintDiary diary;
        // Both flags are switched off while fillEverySection still stores a notice and a telephone
        // notice. The sections can therefore be absent only because of the flags, not for lack of
        // content.
        const qint64 id = addReport(diary, "001", {{"print_notice", 0}, {"print_telephone_notice", 0}});
        fillEverySection(diary, id);
        const QString path = ovxtest::freshDir() + QStringLiteral("/ohne.pdf");
        COvxPrintoutReport printout(nullptr, diary.doc->connection(), {int(id)});
        printout.print(ovx::PrintOutput::PdfFile, path, false, QString());
        const QString text = pdfText(path).simplified();
        // A neighbouring section must still be there; otherwise an empty print would pass the
        // negative checks that follow.
        QVERIFY(text.contains(QStringLiteral("Prüfungen / Messungen:")));
        QVERIFY(!text.contains(QStringLiteral("Telefonnotizen:")));
        QVERIFY(!text.contains(QStringLiteral("Sonstige Notizen:")));
        QVERIFY(!text.contains(QStringLiteral("Anruf D")));
    }

    void viewerModeOpensTheCompletePdf()
    {
        PrintDiary diary;
        RecordingOpener opener;
        const qint64 id = addReport(diary, "001");
        {
            COvxPrintoutReport printout(nullptr, diary.doc->connection(), {int(id)});
            // No path is given for this output: the print run chooses the file itself, in the
            // private temporary folder.
            printout.print(ovx::PrintOutput::Printer, QString(), false, QString());
        }
        // Nothing may have been opened yet when print returns. QTRY_COMPARE then runs the event
        // loop until the path arrives, by which time the printout object is already destroyed; the
        // opening must not depend on it.
        QVERIFY(opener.opened.isEmpty());
        QTRY_COMPARE(opener.opened.size(), 1);
        QCOMPARE(opener.opened.first(), ovx::privateTempDir() + QStringLiteral("/Ostrand.pdf"));
        QCOMPARE(pdfPages(opener.opened.first()), 1);
    }

    void previewShowsTheReport()
    {
        PrintDiary diary;
        const qint64 id = addReport(diary, "001");
        addPhoto(diary, id, 1, 1, 400, 300);
        QString shown;
        // The hook takes the place of running the dialog, so the test does not block on it. The
        // page text has to be read inside the hook, while the preview exists, and is kept in a
        // local variable for the checks after print.
        ovx::setDialogRunner([&](QDialog *dialog) {
            if (auto *preview = qobject_cast<COvxPrintPreview *>(dialog)) {
                preview->show();
                shown = preview->pageText();
            }
            return int(QDialog::Accepted);
        });
        COvxPrintoutReport printout(nullptr, diary.doc->connection(), {int(id)});
        printout.print(ovx::PrintOutput::Preview, QString(), false, QString());
        // The report sheet and one photo sheet make two pages, and the preview starts on the
        // first.
        QCOMPARE(shown, QStringLiteral("Seite 1/2"));
        QCOMPARE(printout.page_count, 2);
        // The preview must leave no picture files behind in the private temporary folder once
        // print has returned.
        QVERIFY(QDir(ovx::privateTempDir()).entryList({"picture_*.jpeg"}).isEmpty());
    }

    // Runs the output commands one after another in a single window. The opener's list grows
    // throughout, so the expected sizes 1, 2 and 3 depend on the order of the steps.
    void mainWindowCommands()
    {
        ovxtest::RecordedBoxes recorded;
        RecordingOpener opener;
        kavWireReportEditor();
        kavWirePrintout();
        KAVMainWindow window;
        // A newly created document already holds report 001, so the commands have something to
        // print and must all be enabled.
        QVERIFY(window.document()->create());
        KAVDocument *doc = window.document();
        for (const QString &name : KAVOutputCommands::printoutCommands())
            QVERIFY2(ovxtest::actionNamed(window.form().actions(), name)->isEnabled(), qPrintable(name));

        const QString dir = ovxtest::freshDir();
        // Answers the file question with a fixed path and records the proposed one, so the
        // proposal and the written file can be checked apart from each other.
        PdfAnswer answer(dir + QStringLiteral("/aktuell.pdf"));
        window.form().actionFilePDFCurEntry->trigger();
        QCOMPARE(answer.startPaths.size(), 1);
        QVERIFY2(answer.startPaths.first().contains(QStringLiteral(" - Bericht 001")),
                 qPrintable(answer.startPaths.first()));
        QCOMPARE(pdfPages(dir + "/aktuell.pdf"), 1);
        QVERIFY(pdfText(dir + "/aktuell.pdf").contains(QStringLiteral("Baubericht-Nr.: 001")));
        // The PDF command has opened its file by the time trigger returns, so a plain comparison
        // is enough. The print command below opens its temporary file later, from the event loop,
        // and needs QTRY_COMPARE.
        QCOMPARE(opener.opened, QStringList{dir + QStringLiteral("/aktuell.pdf")});

        window.form().actionFilePrintCurEntry->trigger();
        QTRY_COMPARE(opener.opened.size(), 2);
        QVERIFY(opener.opened.last().endsWith(QStringLiteral("/Ostrand.pdf")));

        QStringList shown;
        // Recording the class name of each dialog and comparing the whole list shows that the
        // command brings up the preview exactly once and no other dialog.
        ovx::setDialogRunner([&](QDialog *dialog) {
            shown << QString::fromLatin1(dialog->metaObject()->className());
            return int(QDialog::Accepted);
        });
        window.form().actionFilePreviewEntry->trigger();
        QCOMPARE(shown, QStringList{"COvxPrintPreview"});

        // The report list's pie commands.
        window.outputCommands()->printListReport(0);
        QTRY_COMPARE(opener.opened.size(), 3);
        // A new target path, so the page count below is taken from the file of this command and
        // not from the earlier aktuell.pdf.
        answer.answer = dir + QStringLiteral("/liste.pdf");
        window.outputCommands()->pdfListReport(0);
        QCOMPARE(pdfPages(dir + "/liste.pdf"), 1);
        Q_UNUSED(doc)
    }

    // "Baubericht": the reports chosen in the report chooser into one PDF, in number order.
    void chosenReportsThroughTheWindow()
    {
        ovxtest::RecordedBoxes recorded;
        RecordingOpener opener;
        kavWireReportEditor();
        kavWirePrintout();
        KAVMainWindow window;
        KAVDocument *doc = window.document();
        QVERIFY(doc->create());
        // Adds report 002 and stores it. The submit is tried only if appending gave a valid row,
        // as a negative result means failure.
        QVERIFY(doc->models().appendEntry() >= 0 && doc->models().modelEntryAll()->submitAllFetched());
        QAction *action = window.form().actionFilePrintEntries;
        QVERIFY(action->isEnabled());

        // Plays the user in the chooser: select all reports, press PDF. Other dialogs are
        // rejected. The hook hands back the result the dialog itself holds after the click, so the
        // command goes on as if the user had closed it.
        ovx::setDialogRunner([](QDialog *dialog) {
            auto *chooser = qobject_cast<KAVEntrySelectorWidget *>(dialog);
            if (!chooser)
                return int(QDialog::Rejected);
            chooser->setSelectionMode(KAVReportChoice::All);
            chooser->findChild<QPushButton *>("pushButtonPDF")->click();
            return chooser->result();
        });
        const QString dir = ovxtest::freshDir();
        PdfAnswer answer(dir + QStringLiteral("/alle.pdf"));
        action->trigger();
        QCOMPARE(answer.startPaths.size(), 1);
        // The proposed name gives the range from the first to the last chosen number.
        QVERIFY2(answer.startPaths.first().endsWith(QStringLiteral(" - Berichte 001-002.pdf")),
                 qPrintable(answer.startPaths.first()));
        const QString text = pdfText(dir + "/alle.pdf");
        // This check has to come first: if 001 were missing, its index would be -1 and the order
        // check on the next line would pass with 002 alone.
        QVERIFY(text.indexOf(QStringLiteral("Baubericht-Nr.: 001")) >= 0);
        QVERIFY(text.indexOf(QStringLiteral("Baubericht-Nr.: 002")) > text.indexOf(QStringLiteral("Baubericht-Nr.: 001")));
        QVERIFY(recorded.asked.isEmpty());
    }

    // The toolbar's PDF button and the report printout dialog's PDF button propose the project's
    // name made safe for a file name (as the CSV export does), and the PDF is written there.
    void proposedPdfNameIsSafe_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("proposed");
        // Each slash or colon is replaced by one underscore, while spaces and umlauts stay: "Bau:
        // Nord/Süd" becomes "Bau_ Nord_Süd". Left in place, the slash in "Haus 3/4" would be read
        // as a folder separator. The single report also carries its "(Entwurf)" mark, the set of
        // reports only its number range.
        QTest::newRow("toolbar, current report") << "actionFilePDFCurEntry" << "Haus 3/4"
                                                 << "Haus 3_4 - Bericht 001 (Entwurf).pdf";
        QTest::newRow("printout dialog, all reports") << "actionFilePrintEntries" << "Bau: Nord/Süd"
                                                      << "Bau_ Nord_Süd - Berichte 001-002.pdf";
    }
    void proposedPdfNameIsSafe()
    {
        QFETCH(QString, command);
        QFETCH(QString, project);
        QFETCH(QString, proposed);
        ovxtest::RecordedBoxes recorded;
        RecordingOpener opener;
        kavWireReportEditor();
        kavWirePrintout();
        KAVMainWindow window;
        KAVDocument *doc = window.document();
        QVERIFY(doc->create());
        QVERIFY(doc->models().appendEntry() >= 0 && doc->models().modelEntryAll()->submitAllFetched());
        QSqlQuery update(doc->connection());
        // The name is changed directly in the table, behind the model's back, so modelKav must be
        // selected again below before the window can see it.
        update.prepare(QStringLiteral("UPDATE kav SET name = ? WHERE id = 1"));
        update.addBindValue(project);
        QVERIFY(update.exec());
        QVERIFY(doc->models().modelKav()->select());
        const QString folder = ovxtest::freshDir();
        // This setting is the folder in which the file question starts, which makes the whole
        // proposed path predictable.
        QSettings().setValue(QStringLiteral("PDFExport/stdEntryPDFDir"), folder);
        QStringList starts;
        // Accepts the proposal unchanged, so the PDF is really written under the proposed name.
        ovx::setFileChooser([&](const ovx::FileChoice &choice) {
            starts << choice.start;
            return choice.start;
        });
        ovx::setDialogRunner([](QDialog *dialog) {
            auto *chooser = qobject_cast<KAVEntrySelectorWidget *>(dialog);
            if (!chooser)
                return int(QDialog::Rejected);
            chooser->setSelectionMode(KAVReportChoice::All);
            QTest::mouseClick(chooser->findChild<QPushButton *>("pushButtonPDF"), Qt::LeftButton);
            return chooser->result();
        });
        QAction *action = ovxtest::actionNamed(window.form().actions(), command);
        QVERIFY(action->isEnabled());
        action->trigger();
        // Both hooks are cleared before the comparisons, because a failed QCOMPARE returns at once
        // and the file hook refers to the local list starts.
        ovx::setDialogRunner({});
        ovx::setFileChooser({});
        QCOMPARE(starts, QStringList{folder + "/" + proposed});
        // The folder was fresh, so exactly this one file may be in it; comparing the full list
        // also rules out a second file under another name.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{proposed});
        QCOMPARE(opener.opened, QStringList{folder + "/" + proposed});
        QVERIFY(pdfText(folder + "/" + proposed).contains(QStringLiteral("Baubericht-Nr.: 001")));
        QVERIFY(recorded.asked.isEmpty());
    }

    // Qt Test calls this after every test function and after each data row. Resetting the services
    // to their default state keeps one test's wiring from reaching the next. This slot hides the
    // one of the base class, so the base cleanup has to be called explicitly.
    void cleanup()
    {
        kavServices() = KAVServices();
        PrintTestCase::cleanup();
    }
};

OVX_TEST_CLASS(TestReportRun)
#include "tst_reportrun.moc"
