// Bytes of the PDFs that hold photos next to the bytes of the stored photos, and the time to
// write them: bench_pdfsize [report photos] [defect list photos] (default 100 and 2000).
// 1. kavdesk's daily report with its photo pages, once with camera-size photos (4000 x 3000 at
//    quality 90, as bench_reportprint stores them) and once with photos as the import stores
//    them (at most 1000 pixels, quality 100).
// 2. Velmora's compact defect list with its photo annex, four photos a defect, as the import
//    stores them.
// For each: stored photo bytes, PDF bytes and their ratio (goal at most 1.0), the milliseconds
// of the printout next to those of decoding every stored photo once, the highest resolution of
// a picture in the PDF (pdfimages) and the peak memory of the printout alone (goal: the same
// for any number of photos; kavdesk's defect list: bench_listprint).
#include "benchsupport.h"
#include "windowport.h"
#include "covxprintoutreport.h"
#include "kavdocument.h"
#include "kavschema.h"
#include "opener.h"
#include "ovxpicture.h"
#include "woxdefectfilter.h"
#include "filechooser.h"
#include "woxprintdefects.h"
#include "woxproject.h"
#include "woxsqltablemodel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

namespace {
// A picture with the fine detail of a photo: a gradient, shapes and grain.
QImage grainyPicture(int width, int height, quint32 seed)
{
    // QImage leaves its pixels uninitialised. The gradient below fills the whole rectangle, so the
    // shapes and the grain always start from defined colours.
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, width, height);
    // The seed only picks the hue: seeds 1 to 8 give 47, 94, 141, 188, 235, 282, 329 and, since
    // 376 wraps at 360, 16. Each of the eight imported pictures therefore has its own colour.
    gradient.setColorAt(0, QColor::fromHsv(int(seed * 47 % 360), 120, 140));
    gradient.setColorAt(1, Qt::lightGray);
    painter.fillRect(image.rect(), gradient);
    // Seeded with a fixed number, so the same seed gives the same shapes and grain in every run
    // and the sizes of two runs can be compared.
    QRandomGenerator random(seed);
    for (int i = 0; i < 60; ++i)
        painter.fillRect(random.bounded(width), random.bounded(height), width / 8, height / 10,
                         QColor::fromHsv(random.bounded(360), 150, 180));
    // The painter has to let go of the image before the loop writes into its scan lines directly.
    painter.end();
    for (int y = 0; y < height; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // bounded(24) gives 0 to 23, so the grain lies between -12 and 11. The same amount
            // goes to red, green and blue, which changes the brightness and hardly the hue. qBound
            // is needed at the ends of the range: 250 + 11 becomes 255, where an unchecked 261
            // would spill out of the channel.
            const int grain = int(random.bounded(24)) - 12;
            line[x] = qRgb(qBound(0, qRed(line[x]) + grain, 255), qBound(0, qGreen(line[x]) + grain, 255),
                           qBound(0, qBlue(line[x]) + grain, 255));
        }
    }
    return image;
}

// Photos as the import stores them: eight pictures that the photos take in turn.
QList<OvxPicture::Encoded> importedPhotos()
{
    QList<OvxPicture::Encoded> photos;
    for (quint32 i = 0; i < 8; ++i) {
        // Of the indexes 0 to 7 only 2 and 5 are portraits, which leaves six landscape pictures.
        // The sources are 2000 x 1500 or 1500 x 2000, so fitting them into 1000 pixels gives 1000
        // x 750 or 750 x 1000, the sizes main() names to reportPdf().
        const bool portrait = i % 3 == 2;
        OvxPicture::Encoded encoded;
        encoded.encode(OvxPicture::shrinkInto(grainyPicture(portrait ? 1500 : 2000, portrait ? 2000 : 1500, i + 1),
                                              1000));
        photos << encoded;
    }
    return photos;
}

// What one printout measured. Sizes are in bytes, times in milliseconds. Everything starts at 0
// and stays there when a step does not get far enough to fill it in, which is why print() guards
// its divisors.
struct Figures {
    qint64 stored = 0;
    qint64 pdf = 0;
    qint64 pictures = 0;
    qint64 printMs = 0;
    qint64 decodeMs = 0;
    qint64 peakMB = 0;
    int pages = 0;
    int highestPpi = 0;
};

// Runs the query and decodes the first column of each row as a picture, one after the other on
// this thread. The time includes reading the bytes from the database, as the printout has to read
// them too.
qint64 decodeAll(QSqlDatabase db, const QString &sql)
{
    QElapsedTimer timer;
    timer.start();
    QSqlQuery query(db);
    // Forward only keeps Qt from caching the rows already read. Otherwise the bytes of all photos
    // would pile up in memory during the loop.
    query.setForwardOnly(true);
    query.exec(sql);
    while (query.next()) {
        // Declared inside the loop, so that only one decoded picture is held at a time.
        QImage image;
        image.loadFromData(query.value(0).toByteArray());
    }
    return timer.elapsed();
}

// Fills in the fields that come from the finished PDF and leaves the measured times and the stored
// bytes alone. The resolution and the page count are read from the text output of pdfimages and
// pdfinfo; without those tools the output is empty and both stay 0.
void readPdf(const QString &path, Figures &figures)
{
    figures.pdf = QFile(path).size();
    figures.pictures = bench::pdfImageBytes(path, 0);
    QProcess images;
    images.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
    images.waitForFinished(300000);
    const QStringList lines = QString::fromUtf8(images.readAllStandardOutput()).split(QLatin1Char('\n'));
    // The first two lines of the list are the column titles and a rule, so the pictures begin at
    // index 2. Column 12, counted from 0, is the horizontal resolution. The check for 13 columns
    // keeps at(12) in range and passes over the empty piece after the last line break.
    for (int i = 2; i < lines.size(); ++i) {
        const QStringList columns = lines.at(i).simplified().split(QLatin1Char(' '));
        if (columns.size() >= 13)
            figures.highestPpi = qMax(figures.highestPpi, columns.at(12).toInt());
    }
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    info.waitForFinished(60000);
    for (const QString &line : QString::fromUtf8(info.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        // "Pages:" has six characters; what follows is padded with blanks, so "Pages:   12" gives
        // 12 after trimming.
        if (line.startsWith(QLatin1String("Pages:")))
            figures.pages = line.mid(6).trimmed().toInt();
    }
}

void print(const char *what, const Figures &f)
{
    // Both ratios are against the stored photo bytes: a PDF of 30 MB for 40 MB of photos prints
    // 0.750. The divisors are raised to at least 1, because nothing may have been stored and a
    // short decoding can take 0 ms.
    std::printf("%s: photos %.1f MB, PDF %.1f MB (%d pages), %.3f x the photos (goal at most 1.0), its pictures "
                "%.3f x; printout %lld ms, decoding the photos once %lld ms (%.1f x); pictures at most %d dpi; peak "
                "memory of the printout %lld MB\n",
                what, f.stored / 1048576.0, f.pdf / 1048576.0, f.pages, double(f.pdf) / qMax<qint64>(1, f.stored),
                double(f.pictures) / qMax<qint64>(1, f.stored), f.printMs, f.decodeMs,
                double(f.printMs) / qMax<qint64>(1, f.decodeMs), f.highestPpi, f.peakMB);
}

// The daily report: one report whose photos, of the five categories in turn, are the pictures
// given (landscape and portrait in turn, every third a portrait).
Figures reportPdf(const QString &folder, int count, const QList<QByteArray> &landscape,
                  const QList<QByteArray> &portrait, const QList<QSize> &sizes)
{
    // Works in four steps: write a diary file with plain SQL, open it as a document, time the
    // decoding and then the printout, and read the PDF. If the document does not open, the figures
    // come back with only the stored bytes filled in.
    Figures figures;
    const QString path = folder + QStringLiteral("/report.qk2");
    // main() calls this twice with the same folder, and the second diary must not be created on
    // top of the first one's tables and rows.
    QFile::remove(path);
    {
        // The connection and both queries live in this block, because removeDatabase() below may
        // only be called once no object uses the connection any more.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
        db.setDatabaseName(path);
        // From here on ok carries the first failure along: every later statement is joined with &&
        // and is skipped once one has failed.
        bool ok = db.open() && KavSchema::runScript(db, KavSchema::DiaryCreateScript) == KavSchema::ScriptResult::Ok;
        QSqlQuery query(db);
        ok = ok && query.exec(QStringLiteral("BEGIN"))
             && query.exec(QStringLiteral(
                 "INSERT INTO kav (id, name, logo_align, headline_left, headline_center, headline_right, footer_left, "
                 "footer_center, footer_right, createdate, entrycounter, email_subject, email_body, "
                 "display_empty_categories) VALUES (1, 'Bench', 0, 'Links', 'Mitte', 'Rechts', 'Fuss', '', '', "
                 "'2024-01-01', 1, '', '', 0)"))
             && query.exec(QStringLiteral(
                 "INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, inspection_time_to, "
                 "env_time, env_weather1, env_weather2, env_weather3, env_temperature, env_humidity, progress, "
                 "deficiencies, special_incidents, interventions, tests, notice, construction_material_sample, "
                 "print_notice, print_telephone_notice) VALUES (1, 0, '001', '2024-03-15', '07:00', '16:00', "
                 "'10:00', 'sonnig', '', '', '12', '60', '', '', '', '', '', '', 0, 1, 1)"));
        // A second query object, so that the photo insert and the picture insert both stay
        // prepared through the whole loop instead of being parsed again for each photo.
        QSqlQuery image(db);
        image.prepare(QStringLiteral("INSERT INTO image (id, image, image_ct, image_width, image_height, thumbnail, "
                                     "thumbnail_ct, thumbnail_width, thumbnail_height) VALUES (?, ?, 'image/jpeg', ?, "
                                     "?, x'00', 'image/jpeg', 1, 1)"));
        query.prepare(QStringLiteral("INSERT INTO entry_photo (entry_id, pos, type, photo_image_id, caption, comment, "
                                     "date) VALUES (1, ?, ?, ?, ?, '', '2024-03-15')"));
        // Counts from 1 because i is also the picture's id and the photo's position. Every third
        // photo is tall. The remainder picks from the list, so lists of any length above zero
        // work: with two portraits, photo 3 takes index 1 and photo 6 index 0.
        for (int i = 1; ok && i <= count; ++i) {
            const bool tall = i % 3 == 0;
            const QByteArray &bytes = tall ? portrait.at(i % portrait.size()) : landscape.at(i % landscape.size());
            // The size is taken from the caller and not from the bytes, so sizes must hold the
            // landscape size first and the portrait size last, and must match the pictures passed
            // in.
            const QSize size = tall ? sizes.last() : sizes.first();
            image.addBindValue(i);
            image.addBindValue(bytes);
            image.addBindValue(size.width());
            image.addBindValue(size.height());
            // Values bind in the order of the question marks: position, type, picture id, caption.
            // The type runs through 1 to 5: photo 1 gets 2, photo 4 gets 5 and photo 5 gets 1.
            query.addBindValue(i);
            query.addBindValue(1 + i % 5);
            query.addBindValue(i);
            query.addBindValue(QStringLiteral("Foto %1").arg(i));
            ok = image.exec() && query.exec();
            // Counted for each photo even when the same picture comes round again, since each row
            // stores its own copy of the bytes.
            figures.stored += bytes.size();
        }
        ok = ok && query.exec(QStringLiteral("COMMIT"));
        if (!ok)
            std::fprintf(stderr, "cannot build the diary: %s\n", qPrintable(query.lastError().text()));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench"));
    // Hands what the diary tells to the port installed process-wide.
    static ovx::WindowPort installedPort;
    KAVDocument document(installedPort);
    if (!document.openDocumentConnection(path))
        return figures;
    // Done before the peak is reset, so that the memory used for decoding here does not count as
    // the printout's.
    figures.decodeMs = decodeAll(document.connection(), QStringLiteral("SELECT image FROM image"));
    const QString pdf = folder + QStringLiteral("/report.pdf");
    QElapsedTimer timer;
    bench::resetPeak();
    timer.start();
    {
        // The 1 is the id of the report inserted above. The inner block ends the printout object
        // before the clock is read, so its clean-up belongs to the measured time.
        COvxPrintoutReport printout(nullptr, document.connection(), {1});
        printout.print(ovx::PrintOutput::PdfFile, pdf, false, QString());
    }
    figures.printMs = timer.elapsed();
    figures.peakMB = bench::peakMB();
    // Closed only after the printout that used the connection is gone, and before the next call
    // deletes the diary file.
    KAVDocument::closeDocumentConnection();
    readPdf(pdf, figures);
    return figures;
}

// Answers every request to open something with success and does nothing, so that printing to a PDF
// starts no viewer during the measurement.
class NoOpener : public ovx::Opener
{
public:
    bool openFile(const QString &) override { return true; }
    bool openUrl(const QUrl &) override { return true; }
    bool showInFolder(const QString &) override { return true; }
};

// Velmora's compact defect list with the photo annex: four photos a defect.
Figures defectListPdf(const QString &folder, int count, const QList<OvxPicture::Encoded> &photos)
{
    Figures figures;
    const QString pdf = folder + QStringLiteral("/defects.pdf");
    NoOpener opener;
    ovx::Opener::setInstance(&opener);
    // The printout below is given no file name, unlike the daily report, so the path of the PDF
    // reaches it through the file chooser.
    ovx::setFileChooser([&](const ovx::FileChoice &) { return pdf; });
    WOXProject project;
    bool ok = project.createProject();
    QSqlQuery query(project.connection());
    ok = ok && query.exec(QStringLiteral("BEGIN"));
    for (int i = 0; ok && i < count; ++i) {
        // Four photos in a row share a defect: photos 0 to 3 belong to 100000, photos 4 to 7 to
        // 100001. The defect row is written at the first photo of each four, before the photos
        // that refer to it. The default of 2000 photos makes 500 defects, numbered "0001" to
        // "0500".
        const int defect = 100000 + i / 4;
        if (i % 4 == 0) {
            query.prepare(QStringLiteral(
                "INSERT INTO defect (id, number, description, type, user_id, creation_date, roomname, "
                "roombook_number, image_cnt, correction_instruction, priority, correction_date, deadline_1, "
                "status_id, reduction) VALUES (?, ?, 'Riss im Putz der Nordfassade', 'Putz', 'Bauleitung', "
                "'2024-03-01', 'EG', 'R-1', 4, '', 'Hoch', '2024-06-01', '2024-07-01', 1, 0)"));
            query.addBindValue(defect);
            query.addBindValue(QString::number(i / 4 + 1).rightJustified(4, QLatin1Char('0')));
            ok = query.exec();
        }
        const OvxPicture::Encoded &photo = photos.at(i % photos.size());
        query.prepare(QStringLiteral("INSERT INTO image (image, image_ct, image_width, image_height, thumbnail, "
                                     "thumbnail_ct, thumbnail_width, thumbnail_height) VALUES (?, 'image/jpeg', ?, ?, "
                                     "?, 'image/jpeg', ?, ?)"));
        query.addBindValue(photo.image);
        query.addBindValue(photo.imageSize.width());
        query.addBindValue(photo.imageSize.height());
        query.addBindValue(photo.thumbnail);
        query.addBindValue(photo.thumbnailSize.width());
        query.addBindValue(photo.thumbnailSize.height());
        ok = ok && query.exec();
        // Read straight after the picture is inserted, because the next prepare() replaces the
        // statement the id comes from. Here the database assigns the picture ids, while
        // reportPdf() sets its own.
        const QVariant imageId = query.lastInsertId();
        query.prepare(QStringLiteral("INSERT INTO photo_info (defect_id, date, caption, comment, image_id, pos, "
                                     "delete_on_import, ostrel_data_modified, ostrel_id) VALUES (?, '2024-03-15', ?, "
                                     "'Ansicht von Norden', ?, ?, 1, 0, -1)"));
        query.addBindValue(defect);
        query.addBindValue(QStringLiteral("Foto %1").arg(i % 4 + 1));
        query.addBindValue(imageId);
        query.addBindValue(i % 4 + 1);
        ok = ok && query.exec();
        // Only the full pictures count as stored photo bytes; the thumbnails in the same rows are
        // left out.
        figures.stored += photo.image.size();
    }
    ok = ok && query.exec(QStringLiteral("COMMIT"));
    if (!ok) {
        std::fprintf(stderr, "cannot build the project: %s\n", qPrintable(query.lastError().text()));
        return figures;
    }
    // The rows were written with plain SQL, past the models, so the models have to read their
    // tables again before the filter and the printout use them.
    for (WOXSqlTableModel *model : {project.models().companyModel(), project.models().defectModel(), project.models().photoInfoModel()})
        model->select();
    figures.decodeMs = decodeAll(project.connection(), QStringLiteral("SELECT image FROM image"));
    // The filter runs before the clock starts, so the time printed is that of the printout and not
    // of choosing the defects.
    const QVector<DefectPrintRecord> records =
        WOXDefectFilter::run(WOXDefectFilterSettings(), project.connection(), project.models().companyModel()).records;
    QElapsedTimer timer;
    bench::resetPeak();
    timer.start();
    {
        WOXPrintDefects printout(&project, nullptr);
        printout.print(ovx::PrintOutput::PdfFile, records, WOXDefectListLayout::Compact, false, true, false);
    }
    // Time and peak are taken before the project closes and before the PDF is examined, so neither
    // of those is counted.
    figures.printMs = timer.elapsed();
    figures.peakMB = bench::peakMB();
    project.closeProject();
    ovx::setFileChooser({});
    ovx::Opener::setInstance(nullptr);
    readPdf(pdf, figures);
    return figures;
}
} // namespace

int main(int argc, char *argv[])
{
    // The platform is chosen when QApplication is constructed, so this has to come first. A
    // platform set by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("Tarvelo - Software"));
    QCoreApplication::setApplicationName(QStringLiteral("OstrandBench"));
    // Numbers and dates formatted with the default locale come out the German way, whatever the
    // machine is set to.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const int reportPhotos = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100;
    const int listPhotos = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 2000;
    QTemporaryDir folder;

    const QList<OvxPicture::Encoded> imported = importedPhotos();
    QList<QByteArray> importedLandscape, importedPortrait;
    // Sorted by the shape of the encoded picture. Both lists must end up with at least one
    // picture, because reportPdf() takes a remainder by their length; the eight pictures give six
    // and two.
    for (const OvxPicture::Encoded &photo : imported)
        (photo.imageSize.width() >= photo.imageSize.height() ? importedLandscape : importedPortrait) << photo.image;

    // One picture of each shape is enough here, as every photo stores its own copy of the bytes.
    // The sizes repeat those of the two pictures, landscape first.
    const Figures camera = reportPdf(folder.path(), reportPhotos, {bench::cameraJpeg(4000, 3000)}, {bench::cameraJpeg(3000, 4000)},
                                     {QSize(4000, 3000), QSize(3000, 4000)});
    print(qPrintable(QStringLiteral("daily report, %1 camera-size photos").arg(reportPhotos)), camera);
    const Figures report = reportPdf(folder.path(), reportPhotos, importedLandscape, importedPortrait,
                                     {QSize(1000, 750), QSize(750, 1000)});
    print(qPrintable(QStringLiteral("daily report, %1 imported photos").arg(reportPhotos)), report);

    // Changed before the project is created, so that settings looked up under the application's
    // name are kept apart from those of the report.
    QCoreApplication::setApplicationName(QStringLiteral("VelmoraBench"));
    const Figures list = defectListPdf(folder.path(), listPhotos, imported);
    print(qPrintable(QStringLiteral("defect list with photo annex, %1 imported photos").arg(listPhotos)), list);
    return 0;
}
