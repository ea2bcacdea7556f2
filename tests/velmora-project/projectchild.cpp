// A second Velmora on a project, started by the lifecycle tests:
//   projectchild hold <project>          opens the project, prints "open" and keeps it open
//                                        until its standard input closes, then closes it;
//   projectchild moved <project> <value> opens the project; once the working copy's flush
//                                        after opening starts, prints "flushing" and lets it
//                                        wait for a line on standard input (the test moves the
//                                        project's folder meanwhile); then writes the value as
//                                        the meta key "content", prints "written" and keeps the
//                                        project open until its standard input closes;
//   projectchild save <project> <value>  opens the project, writes the value as the meta key
//                                        "content", prints "saving" and saves; prints "saved".
//   projectchild limit <bytes> open|save|saveas <file> [<target>]
//                                    the work once with writes beyond the size limit failing
//                                    (ovxtest::runUnderSizeLimit), then again with room.
//   projectchild plan <picture>      creates a project, adds the picture (or PDF) as a plan as the
//                                    plan dialog does, prints "plan <width>x<height>" of the stored
//                                    plan and ends with 0; ends with 5 when it was not stored.
//   projectchild photo <picture>     the same for a photo: prints "photo <width>x<height>" of the
//                                    stored photo, or "refused: <reason>" and ends with 5.
//   projectchild stored <picture>    creates a project whose plan, photo and both thumbnails are
//                                    the picture file's bytes as they are, and reads them as the
//                                    plan preview, the photo dialog and the lists' tool tips do:
//                                    prints "plan WxH thumbnail WxH photo WxH thumbnail WxH"
//                                    (0x0 where one is not read).
// Every box is answered with its first button and printed to standard error.
#include "windowport.h"
#include "childprogram.h"
#include "durablefile.h"
#include "woxproject.h"
#include "woxprojectimages.h"

#include <QApplication>
#include <QFile>
#include <QPixmap>
#include <QSqlQuery>

#include <cstdio>


using ovxtest::FirstButtonPort;
using ovxtest::say;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tarvelo - Software"));
    QCoreApplication::setApplicationName(QStringLiteral("Velmora"));
    if (argc < 3)
        return 2;
    const QString mode = QString::fromLocal8Bit(argv[1]);
    const QString path = QString::fromLocal8Bit(argv[2]);
    FirstButtonPort answers;
    ovx::UserPort::setInstance(&answers);

    int result = 0;
    if (mode == QLatin1String("limit") && argc > 4) {
        WOXProject project;
        bool reportError = true;
        const ovxtest::ChildDocument child{
            [&](const QString &file) { return project.openProject(file, reportError); },
            [&](const QString &newPath) { return project.saveProject(newPath); },
            [&] { return project.isValid(); }, [&] { project.closeProject(); }, [&] { return project.connection(); }};
        result = ovxtest::runUnderSizeLimit(argc, argv, child);
        ovx::UserPort::setInstance(nullptr);
        return result;
    }
    if (mode == QLatin1String("plan")) {
        // The converter of the build the tests run in.
        if (qEnvironmentVariableIsSet("OVX_BUILD_DIR"))
            WOXProjectImages::setConverterPath(qEnvironmentVariable("OVX_BUILD_DIR") + QStringLiteral("/bin/ptc/ptc"));
        WOXProject project;
        if (!project.createProject())
            return 3;
        const int plan = project.images().importPlan(path, -1, false, -1);
        if (plan > 0) {
            QSqlQuery size(project.connection());
            size.prepare(QStringLiteral("SELECT plan_width, plan_height FROM plan WHERE id = ?"));
            size.addBindValue(plan);
            if (size.exec() && size.next())
                std::printf("plan %dx%d\n", size.value(0).toInt(), size.value(1).toInt());
        }
        project.closeProject();
        ovx::UserPort::setInstance(nullptr);
        return plan > 0 ? 0 : 5;
    }
    if (mode == QLatin1String("photo")) {
        WOXProject project;
        if (!project.createProject())
            return 3;
        QString reason;
        const int photo = project.images().insertImage(path, &reason);
        QSqlQuery size(project.connection());
        size.prepare(QStringLiteral("SELECT image_width, image_height FROM image WHERE id = ?"));
        size.addBindValue(photo);
        if (photo > 0 && size.exec() && size.next())
            std::printf("photo %dx%d\n", size.value(0).toInt(), size.value(1).toInt());
        else
            std::printf("refused: %s\n", qPrintable(reason));
        size.finish();
        project.closeProject();
        ovx::UserPort::setInstance(nullptr);
        return photo > 0 ? 0 : 5;
    }
    if (mode == QLatin1String("stored")) {
        WOXProject project;
        QFile file(path);
        if (!project.createProject() || !file.open(QIODevice::ReadOnly))
            return 3;
        const QByteArray bytes = file.readAll();
        QSqlQuery insert(project.connection());
        for (const char *table : {"plan", "image"}) {
            insert.prepare(QStringLiteral("INSERT INTO %1 (id, %1, %1_ct, %1_width, %1_height, thumbnail, thumbnail_ct, "
                                          "thumbnail_width, thumbnail_height) VALUES (1, ?, 'image/jpeg', 5000, 5000, ?, "
                                          "'image/jpeg', 240, 240)")
                               .arg(QLatin1String(table)));
            insert.addBindValue(bytes);
            insert.addBindValue(bytes);
            if (!insert.exec())
                return 4;
        }
        const auto sizeOf = [](const QPixmap &picture) {
            return QStringLiteral("%1x%2").arg(picture.width()).arg(picture.height());
        };
        WOXProjectImages &images = project.images();
        std::printf("%s\n", qPrintable(QStringLiteral("plan %1 thumbnail %2 photo %3 thumbnail %4")
                                           .arg(sizeOf(images.readPlanPixmap(1)), sizeOf(images.readPlanThumbnailPixmap(1)),
                                                sizeOf(images.readImagePixmap(1)),
                                                sizeOf(images.readImageThumbnailPixmap(1)))));
        project.closeProject();
        ovx::UserPort::setInstance(nullptr);
        return 0;
    }
    if (mode == QLatin1String("moved"))
        ovx::BackgroundFlush::setBeforeFlushHook([] {
            say("flushing");
            for (int c = std::fgetc(stdin); c != EOF && c != '\n'; c = std::fgetc(stdin)) {
            }
        });
    {
        WOXProject project;
        bool reportError = true;
        if (!project.openProject(path, reportError))
            return 3;
        if (mode == QLatin1String("hold")) {
            say("open");
            while (std::fgetc(stdin) != EOF) {
            }
        } else if (mode == QLatin1String("moved") && argc > 3) {
            QSqlQuery update(project.connection());
            update.prepare(QStringLiteral("UPDATE meta SET value = ? WHERE key = 'content'"));
            update.addBindValue(QString::fromLocal8Bit(argv[3]));
            if (!update.exec())
                return 4;
            say("written");
            while (std::fgetc(stdin) != EOF) {
            }
        } else if (mode == QLatin1String("save") && argc > 3) {
            {
                QSqlQuery update(project.connection());
                update.prepare(QStringLiteral("UPDATE meta SET value = ? WHERE key = 'content'"));
                update.addBindValue(QString::fromLocal8Bit(argv[3]));
                if (!update.exec())
                    return 4;
            }
            say("saving");
            result = ovxtest::exitCode(project.saveProject());
            say("saved");
        }
        project.closeProject();
    }
    ovx::UserPort::setInstance(nullptr);
    return result;
}
