/*
 * Completes a file name chosen in a dialog with its suffix and asks before a name changed that way
 * would replace a file.
 */
#include "kavfiledialogs.h"

#include "ovxdocfiles.h"
#include "windowport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString fileDialogPathWithSuffix(QWidget *parent, const QString &title, const QString &path, const QString &suffix,
                                 Qt::CaseSensitivity sensitivity)
{
    // With the suffix "pdf", "Plan.PDF" comes back unchanged by default, while "Plan.v2" becomes
    // "Plan.v2.pdf". An empty path stays empty.
    if (path.isEmpty() || QFileInfo(path).suffix().compare(suffix, sensitivity) == 0)
        return path;
    const QString extended = path + QLatin1Char('.') + suffix;
    // Only a regular file is replaced; what else stands at the name is refused by the writer,
    // with its reason.
    if (OvxDocFiles::nameState(extended) != OvxDocFiles::NameState::RegularFile)
        return extended;
    const ovx::Reply answer = ovx::askWithButtons(
        ovx::BoxIcon::Warning, parent, title,
        QCoreApplication::translate("KAVFileDialogs", "Die Datei\n%1\nexistiert bereits.\n")
            .arg(QDir::toNativeSeparators(extended)),
        {QCoreApplication::translate("KAVFileDialogs", "Datei ersetzen"),
         QCoreApplication::translate("KAVFileDialogs", "Abbrechen")},
        {ovx::BoxRole::Accept, ovx::BoxRole::No}, QString(), 1);
    // Button 0 is "Datei ersetzen"; any other answer gives an empty path, like an empty input.
    return answer.customButton == 0 ? extended : QString();
}
