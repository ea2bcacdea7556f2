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
// Every box is answered with its first button and printed to standard error.
#include "windowport.h"
#include "childprogram.h"
#include "durablefile.h"
#include "woxproject.h"

#include <QApplication>
#include <QSqlQuery>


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
