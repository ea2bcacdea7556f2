#pragma once
// A scripts folder of a test's own: files written into a fresh folder that the script
// environment uses in place of the program's, until the object goes.
#include "kavscriptenv.h"
#include "ovxtest.h"

#include <QFile>
#include <QString>

class ScriptFolder
{
public:
    explicit ScriptFolder(const QString &name = QStringLiteral("scripts"))
        : m_dir(ovxtest::freshDir(name))
    {
        KAVScriptEnv::setScriptsFolder(m_dir);
    }
    ~ScriptFolder() { KAVScriptEnv::setScriptsFolder(QString()); }
    ScriptFolder(const ScriptFolder &) = delete;
    ScriptFolder &operator=(const ScriptFolder &) = delete;

    QString dir() const { return m_dir; }
    QString path(const QString &name) const { return m_dir + QLatin1Char('/') + name; }
    bool write(const QString &name, const QString &text) const
    {
        QFile file(path(name));
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) >= 0;
    }
    // A file that tells the recorded boxes it ran: an information box titled "ran" with its name.
    bool writeReporting(const QString &name, const QString &extra = QString()) const
    {
        return write(name, QStringLiteral("gui.api.information(\"ran\", \"%1\", gui.flags.Ok);\n%2").arg(name, extra));
    }

private:
    QString m_dir;
};
