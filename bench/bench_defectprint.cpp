// Time and peak memory of Velmora's defect list written to PDF with photos in the list, the
// photo annex and the plan annex: bench_defectprint [defects] [photos] [plans] [list mode]
// [copy.pdf] (default 2000 defects, 5000 photos spread over them, 30 plans with one marker per
// defect, the detailed list 1; 2 for the compact list). Prints the milliseconds of the printout
// next to those of decoding every picture it draws once, the peak memory, and the pages the
// counting pass found next to the pages pdfinfo reads from the PDF.
#include "benchsupport.h"
#include "opener.h"
#include "filechooser.h"
#include "woxdefectfilter.h"
#include "woxprintdefects.h"
#include "woxproject.h"
#include "woxsqltablemodel.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

namespace {
// The pictures of the project: three photo shapes, their thumbnails and one plan picture.
struct Pictures {
    // The three arrays run in parallel: fill() picks one index for a photo and takes its bytes,
    // size and thumbnail from it, so a new shape needs an entry in each array and a larger modulus
    // there.
    QByteArray photos[3] = {bench::gradientJpeg(1000, 750, Qt::darkGreen), bench::gradientJpeg(750, 1000, Qt::darkBlue),
                            bench::gradientJpeg(900, 900, Qt::darkRed)};
    QSize sizes[3] = {QSize(1000, 750), QSize(750, 1000), QSize(900, 900)};
    QByteArray thumbnails[3] = {bench::gradientJpeg(240, 180, Qt::darkGreen), bench::gradientJpeg(180, 240, Qt::darkBlue),
                                bench::gradientJpeg(240, 240, Qt::darkRed)};
    // fill() writes this size as literals into the plan rows and keeps the markers inside it, so a
    // change of the size has to be made there too.
    QByteArray plan = bench::gradientJpeg(4000, 2800, Qt::white);
};

// Executes a statement that is already prepared and bound. The database's message goes to stderr
// here, so callers only have to pass the failure on.
bool run(QSqlQuery &query)
{
    if (query.exec())
        return true;
    std::fprintf(stderr, "%s\n", qPrintable(query.lastError().text()));
    return false;
}

// Writes the rows in the order of their references: company, plans, then each defect with its
// marker and photos. The first failing statement ends it with false. With no defects the last loop
// never runs, so no photos are written either.
bool fill(QSqlDatabase db, const Pictures &pictures, int defects, int photos, int plans)
{
    QSqlQuery query(db);
    // One transaction around all rows; otherwise each insert would be committed on its own and
    // building would take far longer.
    if (!query.exec(QStringLiteral("BEGIN")))
        return false;
    query.prepare(QStringLiteral("INSERT INTO company (id, type, firstname, lastname, company, street, plz, city, "
                                 "telephone, telefax, mobile, email, pos) VALUES (1, 'Rohbau', '', 'Maier', "
                                 "'Hochbau GmbH', '', '', '', '', '', '', '', 1)"));
    if (!run(query))
        return false;
    for (int i = 1; i <= plans; ++i) {
        query.prepare(QStringLiteral("INSERT INTO plan (id, plan, plan_ct, plan_width, plan_height, thumbnail, "
                                     "thumbnail_ct, thumbnail_width, thumbnail_height) VALUES (?, ?, 'image/jpeg', "
                                     "4000, 2800, ?, 'image/jpeg', 240, 168)"));
        query.addBindValue(i);
        query.addBindValue(pictures.plan);
        query.addBindValue(pictures.thumbnails[0]);
        if (!run(query))
            return false;
        query.prepare(QStringLiteral("INSERT INTO plan_info (id, plan_name, plan_index, date, plan_id, pos) VALUES "
                                     "(?, ?, 'A', '2024-01-01', ?, ?)"));
        // Plan infos are numbered from 500001 and plans from 1, so plan 3 belongs to plan info
        // 500003. The defects below compute both ids by the same rule instead of looking them up.
        query.addBindValue(500000 + i);
        query.addBindValue(QStringLiteral("Geschoss %1").arg(i));
        query.addBindValue(i);
        query.addBindValue(i);
        if (!run(query))
            return false;
    }
    for (int i = 1; i <= defects; ++i) {
        // The remainder goes to the first defects, one photo each. With 5000 photos on 2000
        // defects, 5000 / 2000 is 2 and 1000 are left over, so defects 1 to 1000 get three and the
        // others two. The division is only reached when there is at least one defect.
        const int photoCount = photos / defects + (i <= photos % defects ? 1 : 0);
        // Defects go round the plans: with 30 plans, defect 1 gets 500002, defect 29 gets 500030
        // and defect 30 starts again at 500001. Without plans the id is -1, and the check also
        // keeps the modulo from dividing by zero.
        const int planInfo = plans > 0 ? 500000 + 1 + i % plans : -1;
        query.prepare(QStringLiteral(
            "INSERT INTO defect (id, number, description, company_id, type, user_id, creation_date, roomname, "
            "roombook_number, plan_info_id, plan_id, image_cnt, correction_instruction, priority, correction_date, "
            "deadline_1, status_id, reduction) VALUES (?, ?, ?, 1, 'Putz', 'Bauleitung', ?, 'EG', ?, ?, ?, ?, ?, "
            "'Hoch', '2024-06-01', '2024-07-01', 1, 0)"));
        query.addBindValue(100000 + i);
        // Padded to four digits, 7 becoming "0007"; longer numbers are not cut.
        query.addBindValue(QString::number(i).rightJustified(4, QLatin1Char('0')));
        query.addBindValue(QStringLiteral("Riss im Putz der Nordfassade, Länge etwa %1 cm, bis zur Abnahme "
                                          "nachbessern.")
                               .arg(i % 90 + 10));
        query.addBindValue(QDate(2024, 1, 1).addDays(i % 300).toString(Qt::ISODate));
        query.addBindValue(QStringLiteral("R-%1").arg(i));
        query.addBindValue(planInfo);
        // Has to name the plan that planInfo points to, hence the same i % plans.
        query.addBindValue(plans > 0 ? 1 + i % plans : -1);
        // The stored count must agree with the photo rows the loop below inserts for this defect.
        query.addBindValue(photoCount);
        // Every fifth defect carries an instruction; the others bind a null string, which is
        // stored as NULL.
        query.addBindValue(i % 5 == 0 ? QStringLiteral("Putz abschlagen und neu aufbauen.") : QString());
        if (!run(query))
            return false;
        if (plans > 0) {
            query.prepare(QStringLiteral("INSERT INTO marker (type, pos_x, pos_y, scale_factor, rotation_angle, color1, "
                                         "color2, linewidth, transform_point_x, transform_point_y, plan_info_id, "
                                         "defect_id) VALUES (1, ?, ?, 1, 0, 'yellow', 'black', 9, 0, 0, ?, ?)"));
            // The factors scatter the markers, and the moduli keep them inside the 4000 x 2800
            // picture: defect 103 gives 3811 % 3800 = 11 across and 5459 % 2600 = 259 down.
            query.addBindValue(double(i * 37 % 3800));
            query.addBindValue(double(i * 53 % 2600));
            query.addBindValue(planInfo);
            query.addBindValue(100000 + i);
            if (!run(query))
                return false;
        }
        for (int k = 0; k < photoCount; ++k) {
            // Mixes the shapes within a defect and from one defect to the next: the three photos
            // of defect 1 take shapes 1, 2 and 0.
            const int shape = (i + k) % 3;
            query.prepare(QStringLiteral("INSERT INTO image (image, image_ct, image_width, image_height, thumbnail, "
                                         "thumbnail_ct, thumbnail_width, thumbnail_height) VALUES (?, 'image/jpeg', ?, "
                                         "?, ?, 'image/jpeg', 240, 240)"));
            query.addBindValue(pictures.photos[shape]);
            query.addBindValue(pictures.sizes[shape].width());
            query.addBindValue(pictures.sizes[shape].height());
            query.addBindValue(pictures.thumbnails[shape]);
            if (!run(query))
                return false;
            // Read before the same query object is prepared again for photo_info, which would lose
            // the id of the picture just inserted.
            const QVariant imageId = query.lastInsertId();
            query.prepare(QStringLiteral("INSERT INTO photo_info (defect_id, date, caption, comment, image_id, pos, "
                                         "delete_on_import, ostrel_data_modified, ostrel_id) VALUES (?, "
                                         "'2024-03-15', ?, 'Ansicht von Norden', ?, ?, 1, 0, -1)"));
            query.addBindValue(100000 + i);
            query.addBindValue(QStringLiteral("Foto %1").arg(k + 1));
            query.addBindValue(imageId);
            query.addBindValue(k + 1);
            if (!run(query))
                return false;
        }
    }
    return query.exec(QStringLiteral("COMMIT"));
}

// Decodes every picture the printout draws once: photos, thumbnails and plans.
qint64 decodeAll(QSqlDatabase db)
{
    // Runs across all three statements, so the returned time includes reading the blobs from the
    // database as well as decoding them.
    QElapsedTimer timer;
    timer.start();
    qint64 pixels = 0;
    QSqlQuery query(db);
    QElapsedTimer part;
    for (const char *statement : {"SELECT image FROM image", "SELECT thumbnail FROM image", "SELECT plan FROM plan"}) {
        part.start();
        query.exec(QLatin1String(statement));
        while (query.next()) {
            QImage image;
            image.loadFromData(query.value(0).toByteArray());
            // A picture that cannot be decoded is 0 x 0 and adds nothing. The sum needs 64 bits:
            // 5000 photos of about 770,000 pixels already make some 3.9 billion.
            pixels += qint64(image.width()) * image.height();
        }
        std::printf("  %s: %lld ms\n", statement, part.elapsed());
    }
    std::printf("decoded %lld megapixels\n", pixels / 1000000);
    return timer.elapsed();
}

// Reports success without starting anything, so a request to open the finished PDF launches no
// viewer during the measurement.
class NoOpener : public ovx::Opener
{
public:
    bool openFile(const QString &) override { return true; }
    bool openUrl(const QUrl &) override { return true; }
    bool showInFolder(const QString &) override { return true; }
};
} // namespace

int main(int argc, char *argv[])
{
    // Must come before QApplication, whose constructor loads the platform plugin. A platform set
    // by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Moves Qt's standard paths to test locations, away from the user's own settings and data.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("Tarvelo - Software"));
    QCoreApplication::setApplicationName(QStringLiteral("VelmoraBench"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The arguments are positional, and text that is not a number counts as 0.
    const int defects = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 2000;
    const int photos = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 5000;
    const int plans = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 30;
    const WOXDefectListLayout layout = argc > 4 && QString::fromLocal8Bit(argv[4]).toInt() == 2
                                           ? WOXDefectListLayout::Compact
                                           : WOXDefectListLayout::Detailed;
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("bench.pdf"));
    NoOpener opener;
    ovx::Opener::setInstance(&opener);
    // Answers every file choice with the PDF's path, so no dialog waits for a user. The lambda
    // holds pdf by reference, so pdf must outlive the printing.
    ovx::setFileChooser([&](const ovx::FileChoice &) { return pdf; });

    QElapsedTimer timer;
    timer.start();
    WOXProject project;
    const Pictures pictures;
    if (!project.createProject() || !fill(project.connection(), pictures, defects, photos, plans)) {
        std::fprintf(stderr, "cannot build the project\n");
        return 1;
    }
    // fill() wrote its rows with plain SQL past the models, so they have to be read in before the
    // filter and the printout use them.
    for (WOXSqlTableModel *model : {project.models().companyModel(), project.models().defectModel(), project.models().planInfoModel(),
                                    project.models().markerModel(), project.models().markerTextModel(), project.models().photoInfoModel()})
        model->select();
    std::printf("project with %d defects, %d photos and %d plans built in %lld ms\n", defects, photos, plans,
                timer.restart());

    const qint64 decoding = decodeAll(project.connection());
    std::printf("decoding every picture once: %lld ms\n", decoding);

    // Restarted so that the filter's time leaves out the decoding above.
    timer.restart();
    const QVector<DefectPrintRecord> records =
        WOXDefectFilter::run(WOXDefectFilterSettings(), project.connection(), project.models().companyModel()).records;
    // restart() returns the filter's time and at the same moment begins the measurement of the
    // printout.
    std::printf("filter: %d records in %lld ms\n", records.size(), timer.restart());
    int counted = 0;
    {
        // The block ends the printout before the time is read, so its construction and destruction
        // count as printing; the page count has to be fetched while it still exists.
        WOXPrintDefects printout(&project, nullptr);
        printout.print(ovx::PrintOutput::PdfFile, records, layout, true, true, true);
        counted = printout.pageCount();
    }
    const qint64 printing = timer.elapsed();
    std::printf("%s list with photos in the list and both annexes to PDF: %lld ms (%.1f times the decoding)\n",
                layout == WOXDefectListLayout::Compact ? "compact" : "detailed", printing, decoding > 0 ? double(printing) / decoding : 0.0);
    // Nothing here resets the peak before printing, so building the project and decoding the
    // pictures can have set it as well. Both figures are cut to whole megabytes.
    std::printf("PDF of %lld MB, peak memory %ld MB\n", QFile(pdf).size() / (1024 * 1024), bench::peakKilobytes() / 1024);
    QProcess info;
    // When pdfinfo is not installed or fails, no "Pages:" line turns up and the count stays "?";
    // the bench still finishes.
    info.start(QStringLiteral("pdfinfo"), {pdf});
    info.waitForFinished(120000);
    QString pages = QStringLiteral("?");
    for (const QString &line : QString::fromUtf8(info.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("Pages:")))
            pages = line.mid(6).trimmed();
    }
    std::printf("pages counted %d, pages in the PDF %s\n", counted, qPrintable(pages));
    // Copied now because the temporary folder deletes the PDF when main returns. QFile::copy does
    // not overwrite a file already at the target.
    if (argc > 5)
        QFile::copy(pdf, QString::fromLocal8Bit(argv[5]));
    // The opener lives on main's stack, so the global pointer to it is cleared before it goes
    // away.
    ovx::Opener::setInstance(nullptr);
    project.closeProject();
    return 0;
}
