// Export of the photos selected in the manager: one through a save dialog, several into a
// folder in one chosen format, asking before an existing file is replaced.
#include "kavimagemanagerwidget.h"

#include "windowport.h"
#include "dialogrunner.h"
#include "kavallentrytablemodel.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "kavdocumentimages.h"
#include "kavfiledialogs.h"
#include "kavfileexistsdialog.h"
#include "kavimageexportdialogs.h"
#include "kavphotoexport.h"
#include "ovxdocfiles.h"
#include "ovxfiledialogs.h"
#include "kavsqltablemodel.h"
#include "ovxhelpers.h"

#include <QDir>
#include <QFileInfo>

// The proposed name is built from the report's number and user id, the photo's own id and the
// category. Without a document or photo model the result is an empty string. Without the report
// model, number and user id stay empty and the name is still built.
QString KAVImageManagerWidget::exportFileName(const QString &diaryPath, int row) const
{
    if (!m_document || !m_model)
        return QString();
    KAVAllEntryTableModel *reports = m_document->models().modelEntryAll();
    QString number;
    QString userId;
    if (reports) {
        number = reports->valueById(m_entryId, QStringLiteral("number"), Qt::EditRole).toString();
        userId = reports->valueById(m_entryId, QStringLiteral("user_id"), Qt::EditRole).toString();
    }
    return kavPhotoExportFileName(diaryPath, number, userId,
                                  m_model->valueAt(row, QStringLiteral("id"), Qt::EditRole).toInt(), m_category);
}

// The returned path is the one to write to. A filter that is not in the list leaves the path as it
// was chosen, and an empty result makes exportImages() end without writing.
QString KAVImageManagerWidget::checkExportFilePath(const QString &path, const QString &filter)
{
    const QStringList filters = kavImageFormatFilters();
    const int format = filters.indexOf(filter);
    // Filters are counted from 0 and formats from 1, so the first filter (index 0) asks for the
    // extension of format 1. mid(1) drops the first character of that extension before it is
    // handed on as the suffix.
    if (format < 0)
        return path;
    // "bild.PNG" saved as png becomes "bild.PNG.png": the suffix is compared as written.
    return fileDialogPathWithSuffix(this, tr("Bilder Export"), path, kavImageFormatExtension(format + 1).mid(1),
                                    Qt::CaseSensitive);
}

void KAVImageManagerWidget::exportImages()
{
    if (!m_document || !m_model)
        return;
    const QString title = tr("Bilder Export");
    const QList<int> rows = selectedRows();
    if (rows.isEmpty()) {
        ovx::warning(this, title, tr("Sie haben kein Bild ausgewählt!"));
        return;
    }
    const QString diaryFolder = QFileInfo(m_document->filepath()).absolutePath();
    const QString diaryPath = m_document->filepath();
    // A single photo gets a file name of the user's choice, and the format follows from the filter
    // picked in the dialog. Several photos take the names from exportFileName() and share one
    // format.
    if (rows.size() == 1) {
        const int row = rows.first();
        const QString proposed =
            kavImageExportStartFolder(diaryFolder) + QLatin1Char('/') + exportFileName(diaryPath, row);
        QString filter;
        const QString chosen =
            ovx::chooseSaveFile(this, tr("Bild exportieren"), proposed, kavImageFormatFilters().join(QStringLiteral(";;")),
                                ovx::FolderPurpose::None, &filter);
        if (chosen.isEmpty())
            return;
        const QString path = checkExportFilePath(chosen, filter);
        if (path.isEmpty())
            return;
        // The folder is stored before the picture is written, so it is kept even if the writing
        // fails.
        saveImageExportPath(QFileInfo(path).absolutePath());
        kavWriteExportedPicture(this, m_document,
                                m_model->valueAt(row, QStringLiteral("photo_image_id"), Qt::EditRole).toInt(), path);
        return;
    }

    KAVImageFileFormatDialog formats(this);
    ovx::execDialog(&formats);
    const QString extension = kavImageFormatExtension(formats.fileFormat());
    QString folder = ovx::chooseFolder(this, tr("Export-Ordner wählen"), kavImageExportStartFolder(diaryFolder),
                                       ovx::FolderPurpose::None);
    if (folder.isNull())
        return;
    folder = QDir::fromNativeSeparators(folder);
    saveImageExportPath(folder);
    setWaitCursor();
    // At most one of these two becomes true: each is set by an answer in the dialog, and once
    // either is set the dialog is not shown again in this run.
    bool replaceAll = false;
    bool keepAll = false;
    int written = 0;
    // The list is walked from its end, so the first question concerns the photo listed last among
    // those whose name is taken.
    for (int i = rows.size() - 1; i >= 0; --i) {
        const int row = rows.at(i);
        const QString name = exportFileName(diaryPath, row);
        const QString path = kavExportTarget(folder, name, extension);
        // A photo without a usable target path is passed over and not counted; the others go on.
        if (path.isEmpty())
            continue;
        // Asked only before a regular file is replaced: whatever else stands at the name is
        // refused when written.
        if (!replaceAll && OvxDocFiles::nameState(path) == OvxDocFiles::NameState::RegularFile) {
            // Keeping all skips just the photos whose name is taken. With five photos and two
            // names taken, the other three are still written.
            if (keepAll)
                continue;
            KAVFileExistsDialog exists(this, title,
                                       tr("Es existiert bereits eine Datei\n%1\nim Zielordner.\nMöchten Sie die Datei "
                                          "ersetzen?")
                                           .arg(name));
            // The wait cursor is taken off while the question is open and set again afterwards, so
            // that the restoreCursor() after the loop still has its counterpart.
            restoreCursor();
            const bool replace = ovx::execDialog(&exists) == QDialog::Accepted;
            setWaitCursor();
            if (replace) {
                // With three taken names, replacing the first with applyToAll() set writes the
                // second and third without a question. Without it, the next taken name is asked
                // about again.
                replaceAll = exists.applyToAll();
            } else {
                keepAll = exists.applyToAll();
                continue;
            }
        }
        // A picture that could not be written does not end the loop. It is just not counted, so
        // the closing message gives the number of files really written.
        if (kavWriteExportedPicture(this, m_document,
                                    m_model->valueAt(row, QStringLiteral("photo_image_id"), Qt::EditRole).toInt(), path))
            ++written;
    }
    restoreCursor();
    if (written == 0)
        ovx::information(this, title, tr("Es wurden keine Bilder exportiert."));
    else
        ovx::information(this, title, tr("%n Bilder wurden exportiert.", nullptr, written));
}
