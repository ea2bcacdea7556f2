#pragma once
// Where the programs of the suite find each other: Velmora's folder is the string value
// InstallPathFX under the maker's key of the current user's registry, written by the
// installation (here: by the build for its program folder), and the program file in it;
// Velmora's settings identity and the name under which a running Velmora answers.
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

// Velmora's application name; its settings live under it and the organisation name.
inline QString velmoraApplicationName()
{
    return QStringLiteral("Tarvelo Velmora");
}

// The prefix of the local server through which a running Velmora comes to the front.
inline QString velmoraRaisePrefix()
{
    return QStringLiteral("tarvelo-velmora");
}

} // namespace OvxInstall
