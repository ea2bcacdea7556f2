/*
 * Gathers the outcome of an import run as ready-worded German text and joins what was gathered
 * into one message at the end.
 */
#include "ovxphotoimportreport.h"

#include <QDir>

void OvxPhotoImportReport::storeFailed(const QString &path, const QString &reason)
{
    // A second call replaces the first failure. The reason is added after arg(), so a percent sign
    // in it cannot be taken for a placeholder.
    m_storeFailure = tr("Das Bild\n%1\nkonnte nicht gespeichert werden. Der Import wurde abgebrochen.")
                         .arg(QDir::toNativeSeparators(path))
                     + QLatin1Char('\n') + reason;
}

void OvxPhotoImportReport::notImported(const QString &fileName, const QString &reason)
{
    // Without a reason the bare name stands alone, with no dangling colon.
    m_notImported.append(reason.isEmpty() ? fileName : fileName + QStringLiteral(": ") + reason);
}

void OvxPhotoImportReport::incomplete(const QString &fileName)
{
    m_incomplete.append(fileName);
}

QString OvxPhotoImportReport::text() const
{
    QStringList parts;
    if (!m_storeFailure.isEmpty())
        parts << m_storeFailure;
    if (!m_notImported.isEmpty())
        parts << tr("Folgende Dateien wurden nicht importiert:\n%1").arg(m_notImported.join(QLatin1Char('\n')));
    if (!m_incomplete.isEmpty())
        parts << tr("Folgende Dateien sind unvollständig: ihre Bilder enden vorzeitig, der fehlende untere Teil ist "
                    "grau. Sie wurden so importiert; entfernen Sie sie, wenn Sie die vollständigen Dateien haben:\n%1")
                     .arg(m_incomplete.join(QLatin1Char('\n')));
    // Groups without entries were not added, so they leave no blank paragraph.
    return parts.join(QStringLiteral("\n\n"));
}
