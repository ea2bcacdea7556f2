// Writes the sample diaries into the folder of an installation's language edition, one for each
// language, with the program's translations of the build: run by the build. Settings, data and temporary files of the run stay in a
// temporary folder of its own, and every box the document would show is printed instead.
#include "kavresources.h"
#include "kavsampleproject.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <edition folder> <translations folder>\n", argv[0]);
        return 2;
    }
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    for (const char *variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(variable, QFile::encodeName(home.path()));
    const QString runtime = home.path() + QStringLiteral("/runtime");
    if (!QDir().mkdir(runtime) || !QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                      | QFileDevice::ExeOwner))
        return 1;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tarvelo - Software"));
    QCoreApplication::setApplicationName(QStringLiteral("Ostrand"));
    kavInitResources();

    const QString folder = QFile::decodeName(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    int result = 0;
    for (QLocale::Language language : {QLocale::German, QLocale::English, QLocale::Spanish}) {
        const QString path = QDir(folder).filePath(kavSampleProjectFileName(language));
        QFile::remove(path);
        QString error;
        if (!kavWriteSampleProject(path, language, QFile::decodeName(argv[2]), &error)) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(error));
            result = 1;
        }
    }
    return result;
}
