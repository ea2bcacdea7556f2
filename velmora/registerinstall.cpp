// Stands in for the installer: writes the folder given on the command line as Velmora's folder
// (InstallPathFX under the maker's key of the registry stand-in), where the diary program looks
// for Velmora. The build runs it for its own program folder.
#include "ovxinstall.h"
#include "winregkey.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: velmora-register <program folder>\n");
        return 2;
    }
    WinRegKey key;
    if (key.create(HKEY_CURRENT_USER, OvxInstall::makerKey()) != ERROR_SUCCESS
        || key.setString(OvxInstall::velmoraFolderValue(), QDir(arguments.at(1)).absolutePath()) != ERROR_SUCCESS) {
        std::fprintf(stderr, "velmora-register: the registry stand-in cannot be written\n");
        return 1;
    }
    return 0;
}
