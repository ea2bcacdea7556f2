// "Musterprojekt öffnen": the sample diary of the installation's language edition, in the
// user's language.
#include "kavmainwindow.h"

#include "windowport.h"
#include "kavsampleproject.h"

#include <QDir>
#include <QFileInfo>

QString KAVMainWindow::sampleProjectPath(const QString &programDir, QLocale::Language language)
{
    // The installation's edition is the sample folder it has: German, Spanish or English.
    for (const char *edition : {"../Projekte", "../Proyectos", "../Projects"}) {
        const QString folder = QDir(programDir).filePath(QString::fromLatin1(edition));
        if (QFileInfo(folder).isDir())
            return QDir::cleanPath(folder + QLatin1Char('/') + kavSampleProjectFileName(language));
    }
    return QString();
}

void KAVMainWindow::openSampleProject()
{
    if (!m_lifecycle)
        return;
    const QString path = sampleProjectPath(programFolder(), QLocale().language());
    if (path.isEmpty()) {
        ovx::warning(this, tr("Musterprojekt öffnen"), tr("Das Musterprojekt konnte nicht geöffnet werden."));
        return;
    }
    // As from the recent files: a failure that left no diary open starts a new one.
    m_controller.openFromFileList(path, true);
}
