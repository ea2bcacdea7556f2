// Time and peak memory of the defect list of a large diary written to PDF with its photo annex:
// bench_listprint [defects] [photos] [copy.pdf] (default 5000 defects, 2000 annex photos of
// 1600 x 1200 (every third upright) with thumbnails of their shape, half of them linked to
// defects, the others unrelated; the PDF is copied where the third argument says). Baseline: decoding every picture of the diary once (photos and
// thumbnails) with QImage, in the same run. Three rounds, the two taking turns to go first;
// prints each round, the medians and their ratio (goal at most 2), the peak memory of the
// printout next to that of the same list with a tenth of the photos, printed first, and the
// resident size before each (goal: the same whatever the number of photos), the PDF's bytes and those of
// the photos in it next to the stored bytes of the photos (goal at most 1.0) and the pages
// counted next to those pdfinfo reads.
#include "benchsupport.h"
#include "windowport.h"
#include "covxmangelprintout.h"
#include "kavcompanyformat.h"
#include "kavdocument.h"
#include "kavschema.h"

#include <QApplication>
#include <QDate>
#include <QBitArray>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>
#include <QTextStream>

#include <cstdio>

namespace {
bool fill(QSqlDatabase db, int defects, int photos)
{
    QSqlQuery query(db);
    if (!query.exec("BEGIN"))
        return false;
    query.exec("INSERT INTO kav (id, name, logo_align, headline_left, headline_center, headline_right, footer_left, "
               "footer_center, footer_right, createdate, entrycounter, email_subject, email_body, "
               "display_empty_categories) VALUES (1, 'Bench', 0, 'Links', 'Mitte', 'Rechts', 'Fuss', '', '', "
               "'2024-01-01', 1, '', '', 0)");
    query.exec("INSERT INTO company (id, category, type, company, lastname, pos) VALUES (1, 2, 'Rohbau', "
               "'Hochbau GmbH', 'Maier', 1)");
    const int reports = 100;
    query.prepare("INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, inspection_time_to, "
                  "env_time, env_weather1, env_weather2, env_weather3, env_temperature, env_humidity, progress, "
                  "deficiencies, special_incidents, interventions, tests, notice, construction_material_sample, "
                  "print_notice, print_telephone_notice) VALUES (?, 0, ?, ?, '07:00', '16:00', '10:00', '', '', '', "
                  "'12', '60', '', '', '', '', '', '', 0, 1, 1)");
    for (int i = 1; i <= reports; ++i) {
        query.addBindValue(i);
        query.addBindValue(QString::number(i).rightJustified(3, '0'));
        query.addBindValue(QDate(2024, 1, 1).addDays(i).toString(Qt::ISODate));
        if (!query.exec())
            return false;
    }
    const int related = photos / 2;
    query.prepare("INSERT INTO entry_progress (id, entry_id, type, description, roomname, roombook_number, pos, date, "
                  "company_id, image_cnt) VALUES (?, ?, 4, ?, 'EG', ?, ?, '2024-06-01', ?, ?)");
    for (int i = 1; i <= defects; ++i) {
        query.addBindValue(i);
        query.addBindValue(1 + i % reports);
        query.addBindValue(QStringLiteral("Mangel %1: Riss im Putz der Nordfassade, nachbessern bis zur Abnahme")
                               .arg(i));
        query.addBindValue(QStringLiteral("R-%1").arg(i));
        query.addBindValue(i);
        query.addBindValue(i % 7 == 0 ? QVariant(QVariant::Int) : QVariant(1));
        query.addBindValue(i <= related / 2 ? 2 : 0);
        if (!query.exec())
            return false;
    }
    const QByteArray landscape = bench::gradientJpeg(1600, 1200);
    const QByteArray portrait = bench::gradientJpeg(1200, 1600);
    const QByteArray landscapeThumb = bench::gradientJpeg(160, 120);
    const QByteArray portraitThumb = bench::gradientJpeg(120, 160);
    QSqlQuery image(db);
    image.prepare("INSERT INTO image (id, image, image_ct, image_width, image_height, thumbnail, thumbnail_ct, "
                  "thumbnail_width, thumbnail_height) VALUES (?, ?, 'image/jpeg', ?, ?, ?, 'image/jpeg', ?, ?)");
    query.prepare("INSERT INTO entry_photo (entry_id, pos, type, photo_image_id, caption, comment, date, relation_id, "
                  "company_id) VALUES (?, ?, 2, ?, ?, '', '2024-03-15', ?, 1)");
    for (int i = 1; i <= photos; ++i) {
        const bool tall = i % 3 == 0;
        image.addBindValue(i);
        image.addBindValue(tall ? portrait : landscape);
        image.addBindValue(tall ? 1200 : 1600);
        image.addBindValue(tall ? 1600 : 1200);
        image.addBindValue(tall ? portraitThumb : landscapeThumb);
        image.addBindValue(tall ? 120 : 160);
        image.addBindValue(tall ? 160 : 120);
        if (!image.exec())
            return false;
        const int relation = i <= related ? 1 + (i - 1) / 2 : 0;
        query.addBindValue(relation > 0 ? 1 + relation % reports : 1 + i % reports);
        query.addBindValue(i);
        query.addBindValue(i);
        query.addBindValue(QStringLiteral("Foto %1").arg(i));
        query.addBindValue(relation);
        if (!query.exec())
            return false;
    }
    return query.exec("COMMIT");
}

// A diary at path with the defects and photos; stored gets the bytes of its photos.
bool buildDiary(const QString &path, int defects, int photos, qint64 *stored)
{
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
        db.setDatabaseName(path);
        ok = db.open() && KavSchema::runScript(db, KavSchema::DiaryCreateScript) == KavSchema::ScriptResult::Ok &&
             fill(db, defects, photos);
        QSqlQuery sum(db);
        if (ok && stored && sum.exec(QStringLiteral("SELECT total(length(image)) FROM image")) && sum.next())
            *stored = qint64(sum.value(0).toDouble());
        sum.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench"));
    return ok;
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("Tarvelo - Software"));
    QCoreApplication::setApplicationName(QStringLiteral("OstrandBench"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const int defects = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5000;
    const int photos = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 2000;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.qk2"));
    const QString fewPath = dir.filePath(QStringLiteral("few.qk2"));
    const int fewPhotos = qMax(1, photos / 10);
    QTextStream out(stdout);
    QElapsedTimer timer;
    timer.start();
    qint64 storedPhotoBytes = 0;
    if (!buildDiary(path, defects, photos, &storedPhotoBytes) || !buildDiary(fewPath, defects, fewPhotos, nullptr)) {
        std::fprintf(stderr, "cannot build the diary\n");
        return 1;
    }
    out << "diaries with " << defects << " defects and " << photos << " or " << fewPhotos << " photos built in "
        << timer.restart() << " ms" << Qt::endl;

    // Baseline: every picture the printout may draw, decoded once.
    const auto decodeAll = [&]() -> qint64 {
        qint64 ms = -1;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("decode"));
            db.setDatabaseName(path);
            if (db.open()) {
                timer.restart();
                QSqlQuery query(db);
                query.setForwardOnly(true);
                for (const char *statement : {"SELECT image FROM image", "SELECT thumbnail FROM image"}) {
                    query.exec(QLatin1String(statement));
                    while (query.next()) {
                        QImage image;
                        image.loadFromData(query.value(0).toByteArray());
                    }
                }
                ms = timer.elapsed();
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("decode"));
        return ms;
    };

    loadCompanyOutputFormats();
    const QString pdf = dir.filePath(QStringLiteral("bench.pdf"));
    int counted = 0;
    qint64 peak = 0;
    qint64 base = 0;
    const auto printList = [&](const QString &diary) -> qint64 {
        // The document goes before its connection is closed.
        // Hands what the diary tells to the port installed process-wide.
        static ovx::WindowPort installedPort;
        auto document = std::make_unique<KAVDocument>(installedPort);
        if (!document->openDocumentConnection(diary))
            return -1;
        QFile::remove(pdf);
        base = bench::residentMB();
        bench::resetPeak();
        timer.restart();
        {
            QBitArray flags(3);
            flags.setBit(1);
            COvxMangelPrintout printout(nullptr, document->connection(), 1);
            printout.read_data(flags, false, QDate(), QDate(), {}, true);
            printout.sortRowsWithDeadline(0, QBitArray(2, true));
            printout.fillImageAlbum(flags, false, QDate(), QDate(), {}, true, true);
            printout.printRowImages = true;
            if (!printout.prepareOutput(ovx::PrintOutput::PdfFile, dir.path(), pdf, false))
                return -1;
            QPainter painter(printout.printer);
            printout.prepare_page_layout(painter);
            printout.renderTable(painter, {0.28, 0.28, 0.2, 0.24});
            painter.end();
            printout.finish_output();
            counted = printout.page_count;
        }
        const qint64 ms = timer.elapsed();
        peak = bench::peakMB();
        document.reset();
        KAVDocument::closeDocumentConnection();
        return ms;
    };

    // The smaller diary first, while the process has not yet held the larger one's pages.
    if (printList(fewPath) < 0) {
        std::fprintf(stderr, "a step failed\n");
        return 1;
    }
    const qint64 fewPeak = peak;
    const qint64 fewBase = base;
    qint64 manyPeak = 0;
    qint64 manyBase = 0;

    constexpr int Rounds = 3;
    QList<qint64> decodings;
    QList<qint64> printings;
    for (int round = 0; round < Rounds; ++round) {
        qint64 decoding = 0;
        qint64 printing = 0;
        if (round % 2 == 0) {
            printing = printList(path);
            decoding = decodeAll();
        } else {
            decoding = decodeAll();
            printing = printList(path);
        }
        if (peak > manyPeak) {
            manyPeak = peak;
            manyBase = base;
        }
        if (printing < 0 || decoding < 0) {
            std::fprintf(stderr, "a step failed\n");
            return 1;
        }
        decodings << decoding;
        printings << printing;
        out << "round " << round + 1 << (round % 2 == 0 ? " (printout first)" : " (baseline first)")
            << ": defect list to PDF " << printing << " ms, decoding every photo and thumbnail once " << decoding
            << " ms, " << bench::ratio(printing, decoding) << " x" << Qt::endl;
    }
    const qint64 printing = bench::median(printings);
    const qint64 decoding = bench::median(decodings);
    out << "medians of " << Rounds << ": defect list to PDF " << printing << " ms, decoding " << decoding << " ms, ratio "
        << bench::ratio(printing, decoding) << " (goal at most 2)" << Qt::endl;
    out << "peak memory of the printout (resident before it): " << fewPeak << " MB (" << fewBase << " MB) with "
        << fewPhotos << " photos, " << manyPeak << " MB (" << manyBase << " MB) with " << photos
        << " photos (goal: the same)" << Qt::endl;
    const qint64 pdfBytes = QFileInfo(pdf).size();
    // The photos are 1600 x 1200; the thumbnails in the rows are drawn at the size of their box.
    const qint64 photoBytes = bench::pdfImageBytes(pdf, 1000);
    out << "PDF " << pdfBytes / 1024 << " KB, " << bench::ratio(pdfBytes, storedPhotoBytes)
        << " x the stored photos (" << storedPhotoBytes / 1024 << " KB; goal at most 1.0); its photos "
        << photoBytes / 1024 << " KB, " << bench::ratio(photoBytes, storedPhotoBytes) << " x" << Qt::endl;
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    info.waitForFinished(60000);
    QString pages = QStringLiteral("?");
    for (const QString &line : QString::fromUtf8(info.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("Pages:")))
            pages = line.mid(6).trimmed();
    }
    out << "pages counted " << counted << ", pages in the PDF " << pages << Qt::endl;
    if (argc > 3)
        QFile::copy(pdf, QString::fromLocal8Bit(argv[3]));
    return 0;
}
