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
// Every box is answered with its first button and printed to standard error.
#include "windowport.h"
#include "childprogram.h"
#include "durablefile.h"
#include "woxproject.h"
#include "woxprojectimages.h"

#include <QApplication>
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
