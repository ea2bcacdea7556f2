// Time of an update import that finds nothing changed, on a diary of 3000 defects with 10000
// photos and on one of half that size (bench_updateimport [defects] [photos]); the times should
// grow about in proportion. Prints milliseconds of the initial import and of the update.
#include "asker.h"
#include "dialogrunner.h"
#include "kavschema.h"
#include "ovxstate.h"
#include "woxostreldataimport.h"
#include "woxproject.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

namespace {
// Answers every box with its last button ("Später speichern", "Nein") and prints nothing.
class QuietAsker : public ovx::Asker
{
public:
    ovx::AskAnswer ask(const ovx::AskRequest &request) override
    {
        ovx::AskAnswer answer;
        if (!request.customButtons.isEmpty())
            answer.customButton = request.customButtons.size() - 1;
        else
            answer.button = QMessageBox::Ok;
        return answer;
    }
};

// Ten defects a report, the photos spread over the defects, each photo with its own picture.
bool fill(QSqlDatabase db, int defects, int photos)
{
    QSqlQuery query(db);
    if (!query.exec("BEGIN"))
        return false;
    const int reports = (defects + 9) / 10;
    query.prepare("INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, inspection_time_to, "
                  "env_time, env_weather1, env_weather2, env_weather3, env_temperature, env_humidity, progress, "
                  "deficiencies, construction_material_sample, print_notice, print_telephone_notice, user_id, "
                  "creation_date) VALUES (?, 0, ?, ?, '07:00', '16:00', '07:00', '', '', '', '', '', '', '', 0, 1, 1, "
                  "'ab', ?)");
    for (int id = 1; id <= reports; ++id) {
        query.addBindValue(id);
        query.addBindValue(QString::number(id).rightJustified(4, QLatin1Char('0')));
        query.addBindValue(QDate(2020, 1, 1).addDays(id));
        query.addBindValue(QDateTime(QDate(2020, 1, 1).addDays(id), QTime(8, 0)));
        if (!query.exec())
            return false;
    }
    query.prepare("INSERT INTO company (id, category, type, firstname, lastname, company, street, plz, city, "
                  "telephone, telefax, mobile, email, pos) VALUES (?, 2, 'Gewerk', '', '', ?, '', '', '', '', '', '', "
                  "'', ?)");
    for (int id = 1; id <= 20; ++id) {
        query.addBindValue(id);
        query.addBindValue(QStringLiteral("Firma %1").arg(id));
        query.addBindValue(id);
        if (!query.exec())
            return false;
    }
    query.prepare("INSERT INTO entry_progress (id, entry_id, type, description, company_id, date, roomname, "
                  "roombook_number, pos, image_cnt) VALUES (?, ?, 4, ?, ?, '2020-02-01', ?, '', ?, ?)");
    for (int id = 1; id <= defects; ++id) {
        const int photoCount = photos / defects + (id <= photos % defects ? 1 : 0);
        query.addBindValue(id);
        query.addBindValue((id - 1) / 10 + 1);
        query.addBindValue(QStringLiteral("Mangel %1").arg(id));
        query.addBindValue(1 + id % 20);
        query.addBindValue(QStringLiteral("Raum %1").arg(id % 7));
        query.addBindValue((id - 1) % 10 + 1);
        query.addBindValue(photoCount);
        if (!query.exec())
            return false;
    }
    const QByteArray picture(2048, 'x');
    QSqlQuery image(db);
    image.prepare("INSERT INTO image (id, image, image_ct, image_width, image_height, thumbnail, thumbnail_ct, "
                  "thumbnail_width, thumbnail_height) VALUES (?, ?, 'image/jpeg', 40, 30, ?, 'image/jpeg', 20, 15)");
    query.prepare("INSERT INTO entry_photo (id, entry_id, pos, type, photo_image_id, caption, comment, date, "
                  "relation_id) VALUES (?, ?, ?, 2, ?, ?, '', '2020-02-01', ?)");
    int photoId = 0;
    for (int defect = 1; defect <= defects; ++defect) {
        const int photoCount = photos / defects + (defect <= photos % defects ? 1 : 0);
        for (int i = 0; i < photoCount; ++i) {
            ++photoId;
            image.addBindValue(photoId);
            image.addBindValue(picture);
            image.addBindValue(picture.left(256));
            if (!image.exec())
                return false;
            query.addBindValue(photoId);
            query.addBindValue((defect - 1) / 10 + 1);
            query.addBindValue(i + 1);
            query.addBindValue(photoId);
            query.addBindValue(QStringLiteral("Foto %1").arg(photoId));
            query.addBindValue(defect);
            if (!query.exec())
                return false;
        }
    }
    return query.exec("COMMIT");
}

// Builds the diary, imports it into a new project and times a second, unchanged update.
bool run(const QString &folder, int defects, int photos, qint64 *initialMs, qint64 *updateMs)
{
    const QString diary = folder + QStringLiteral("/bench-%1.qk2").arg(defects);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
        db.setDatabaseName(diary);
        const bool built = db.open() && KavSchema::runScript(db, KavSchema::DiaryCreateScript) == KavSchema::ScriptResult::Ok
                           && fill(db, defects, photos);
        db.close();
        if (!built)
            return false;
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench"));

    WOXProject project;
    if (!project.createProject() || project.saveProject(folder + QStringLiteral("/bench-%1.fxp").arg(defects)) != 0)
        return false;
    QElapsedTimer timer;
    timer.start();
    WOXOstrelDataImport(&project, nullptr).initialImport(WOXOstrelDataImport::DiarySource, diary);
    *initialMs = timer.restart();
    setUserInputModified(false);
    {
        WOXOstrelDataImport update(&project, nullptr);
        update.updateImport(false, 0, WOXOstrelDataImport::DiarySource);
        *updateMs = timer.elapsed();
        if (!update.committed() || update.counts().newDefects != 0)
            return false;
    }
    QSqlQuery count(projectDatabase());
    const bool complete = count.exec("SELECT COUNT(*) FROM photo_info") && count.next()
                          && count.value(0).toInt() == photos;
    count.finish();
    project.closeProject();
    return complete;
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QuietAsker asker;
    ovx::Asker::setInstance(&asker);
    ovx::setDialogRunner([](QDialog *) { return int(QDialog::Accepted); });
    const int defects = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 3000;
    const int photos = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 10000;
    QTemporaryDir dir;
    QTextStream out(stdout);

    qint64 initial[2] = {0, 0};
    qint64 update[2] = {0, 0};
    const int sizes[2][2] = {{defects / 2, photos / 2}, {defects, photos}};
    for (int i = 0; i < 2; ++i) {
        if (!run(dir.path(), sizes[i][0], sizes[i][1], &initial[i], &update[i])) {
            std::fprintf(stderr, "the run with %d defects failed\n", sizes[i][0]);
            return 1;
        }
        out << sizes[i][0] << " defects, " << sizes[i][1] << " photos: initial import " << initial[i]
            << " ms, unchanged update import " << update[i] << " ms\n";
        out.flush();
    }
    out << "update time ratio (full / half): " << QString::number(double(update[1]) / qMax<qint64>(1, update[0]), 'f', 2)
        << "\n";
    ovx::Asker::setInstance(nullptr);
    return 0;
}
