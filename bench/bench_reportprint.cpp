// Time to print one large daily report to PDF next to the time of decoding its photos once:
// bench_reportprint [photos] (default 100 camera-size photos, 200 defect rows, five rich texts
// of about ten pages each). Prints milliseconds, the ratio, the peak memory and the pages the
// counting pass found next to the pages pdfinfo reads from the PDF.
#include "benchsupport.h"
#include "windowport.h"
#include "covxprintoutreport.h"
#include "kavdocument.h"
#include "kavschema.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

namespace {
// Numbers the paragraphs from 1, so no two in a text are alike; a count of 0 gives a body without
// paragraphs.
QString richText(int paragraphs)
{
    QString html = QStringLiteral("<html><body style=\" font-family:'Arial'; font-size:10pt;\">");
    for (int i = 0; i < paragraphs; ++i)
        html += QStringLiteral("<p>Absatz %1: <b>Betonarbeiten</b> im Bereich der Achsen A bis F, Schalung geprüft, "
                               "Bewehrung abgenommen, Betonage nach Plan, Nachbehandlung veranlasst.</p>")
                    .arg(i + 1);
    return html + QStringLiteral("</body></html>");
}

// Fills an empty diary with one report, using fixed ids that the rows refer to. Everything goes
// into one transaction, so SQLite syncs to disk at the COMMIT instead of after every row, and a
// failing COMMIT also makes the result false.
bool fill(QSqlDatabase db, int photos)
{
    QSqlQuery query(db);
    if (!query.exec("BEGIN"))
        return false;
    query.exec("INSERT INTO kav (id, name, logo_align, headline_left, headline_center, headline_right, footer_left, "
               "footer_center, footer_right, createdate, entrycounter, email_subject, email_body, "
               "display_empty_categories) VALUES (1, 'Bench', 0, 'Links', 'Mitte', 'Rechts', 'Fuss', '', '', "
               "'2024-01-01', 1, '', '', 0)");
    // About ten pages of text each at the default body font.
    const QString text = richText(170);
    // The five placeholders are progress, special_incidents, interventions, tests and notice, in
    // column order; the loop below binds the same text to each.
    query.prepare("INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, inspection_time_to, "
                  "env_time, env_weather1, env_weather2, env_weather3, env_temperature, env_humidity, progress, "
                  "deficiencies, special_incidents, interventions, tests, notice, construction_material_sample, print_notice, "
                  "print_telephone_notice) VALUES (1, 0, '001', '2024-03-15', '07:00', '16:00', '10:00', 'sonnig', "
                  "'', '', '12', '60', ?, '', ?, ?, ?, ?, 0, 1, 1)");
    for (int i = 0; i < 5; ++i)
        query.addBindValue(text);
    if (!query.exec()) {
        std::fprintf(stderr, "%s\n", qPrintable(query.lastError().text()));
        return false;
    }
    // Prepared once and run 200 times: after exec() the next addBindValue() starts again at the
    // first placeholder, so the three values must be bound in the order of the statement.
    query.prepare("INSERT INTO entry_progress (entry_id, type, description, roomname, roombook_number, pos, date) "
                  "VALUES (1, 4, ?, 'EG', ?, ?, '2024-04-01')");
    for (int i = 1; i <= 200; ++i) {
        query.addBindValue(QStringLiteral("Mangel %1: Riss im Putz, nachbessern bis zur Abnahme").arg(i));
        query.addBindValue(QStringLiteral("R-%1").arg(i));
        query.addBindValue(i);
        if (!query.exec())
            return false;
    }
    // Each picture is encoded once and its bytes are stored again for every photo row, so the
    // number of photos adds no encoding time here while each row still has to be decoded on its
    // own.
    const QByteArray landscape = bench::cameraJpeg(4000, 3000);
    const QByteArray portrait = bench::cameraJpeg(3000, 4000);
    // A second query object, because the loop alternates between two prepared statements and one
    // object holds only one.
    QSqlQuery image(db);
    image.prepare("INSERT INTO image (id, image, image_ct, image_width, image_height, thumbnail, thumbnail_ct, "
                  "thumbnail_width, thumbnail_height) VALUES (?, ?, 'image/jpeg', ?, ?, x'00', 'image/jpeg', 1, 1)");
    query.prepare("INSERT INTO entry_photo (entry_id, pos, type, photo_image_id, caption, comment, date) VALUES "
                  "(1, ?, ?, ?, ?, '', '2024-03-15')");
    for (int i = 1; i <= photos; ++i) {
        // Every third photo is upright: 100 photos give 33 portrait and 67 landscape ones. The
        // stored width and height are swapped along with the bytes.
        const bool tall = i % 3 == 0;
        image.addBindValue(i);
        image.addBindValue(tall ? portrait : landscape);
        image.addBindValue(tall ? 3000 : 4000);
        image.addBindValue(tall ? 4000 : 3000);
        if (!image.exec())
            return false;
        query.addBindValue(i);
        // Spreads the photos evenly over types 1 to 5: photo 1 gets type 2, photo 4 type 5, photo
        // 5 type 1.
        query.addBindValue(1 + i % 5);
        query.addBindValue(i);
        query.addBindValue(QStringLiteral("Foto %1").arg(i));
        if (!query.exec())
            return false;
    }
    return query.exec("COMMIT");
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("Tarvelo - Software"));
    QCoreApplication::setApplicationName(QStringLiteral("OstrandBench"));
    // Text formatted through the default QLocale comes out the same whatever the system's language
    // is.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // An argument that is not a number becomes 0 and gives a report without photos.
    const int photos = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100;
    // Declared before the document, so the folder with the diary and the PDF is deleted only after
    // the document is destroyed.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.qk2"));
    QTextStream out(stdout);
    QElapsedTimer timer;
    timer.start();
    {
        // The handle lives in a block of its own, since removeDatabase() must not run while a
        // QSqlDatabase or query still uses the connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
        db.setDatabaseName(path);
        if (!db.open() || KavSchema::runScript(db, KavSchema::DiaryCreateScript) != KavSchema::ScriptResult::Ok ||
            !fill(db, photos)) {
            std::fprintf(stderr, "cannot build the diary\n");
            return 1;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench"));
    out << "diary with " << photos << " photos built in " << timer.restart() << " ms" << Qt::endl;

    // Hands what the diary tells to the port installed process-wide.
    static ovx::WindowPort installedPort;
    KAVDocument document(installedPort);
    if (!document.openDocumentConnection(path))
        return 1;

    // Decoding every photo once, as the drawing pass must at least do.
    {
        QSqlQuery query(document.connection());
        query.exec(QStringLiteral("SELECT image FROM image"));
        // SQLite delivers rows as next() steps through them, so this time includes reading the
        // blobs as well as decoding them.
        timer.restart();
        int decoded = 0;
        while (query.next()) {
            // Created anew for each row, so only one decoded photo is held at a time, about 48 MB
            // for 4000 x 3000 pixels of 4 bytes.
            QImage picture;
            decoded += picture.loadFromData(query.value(0).toByteArray()) ? 1 : 0;
        }
        const qint64 decodeMs = timer.elapsed();
        out << "decoding " << decoded << " photos once: " << decodeMs << " ms" << Qt::endl;

        const QString pdf = dir.filePath(QStringLiteral("bench.pdf"));
        int counted = 0;
        timer.restart();
        {
            // The block ends the printout before the time is taken, so building and destroying it
            // count too; the page count is copied out first.
            COvxPrintoutReport printout(nullptr, document.connection(), {1});
            printout.print(ovx::PrintOutput::PdfFile, pdf, false, QString());
            counted = printout.page_count;
        }
        const qint64 printMs = timer.elapsed();
        // The divisor is at least 1, which keeps the ratio finite when decoding took under a
        // millisecond. With 4000 ms of decoding and 5000 ms of printing it shows 1.25.
        out << "report to PDF: " << printMs << " ms (" << QString::number(double(printMs) / qMax<qint64>(1, decodeMs), 'f', 2)
            << " x decoding; goal at most 2 x)" << Qt::endl;
        // The peak is that of the whole process, so building the diary and the decoding pass are
        // part of it.
        out << "peak memory: " << bench::peakKilobytes() / 1024 << " MB" << Qt::endl;
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {pdf});
        info.waitForFinished(60000);
        // Stays a question mark when pdfinfo cannot be started or prints no page line.
        QString pages = QStringLiteral("?");
        for (const QString &line : QString::fromUtf8(info.readAllStandardOutput()).split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1String("Pages:")))
                pages = line.mid(6).trimmed();
        }
        out << "pages counted " << counted << ", pages in the PDF " << pages << Qt::endl;
    }
    KAVDocument::closeDocumentConnection();
    // Neither a missed goal nor differing page counts change the exit code; they are only printed.
    return 0;
}
