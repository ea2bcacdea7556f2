#pragma once
// Where the programs of the suite find each other: Velmora's folder is the string value
// InstallPathFX under the maker's key of the current user's registry, written by the
// installation (here: by the build for its program folder), and the program file in it.
#include <QDir>
#include <QString>

namespace OvxInstall {

inline QString makerKey()
{
    return QStringLiteral("Software\\Tarvelo\\Tarvelo");
}

inline QString velmoraFolderValue()
{
    return QStringLiteral("InstallPathFX");
}

inline QString velmoraProgram(const QString &folder)
{
    return QDir(folder).absoluteFilePath(QStringLiteral("velmora"));
}

} // namespace OvxInstall
