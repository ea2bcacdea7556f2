// Adding photos from chosen files or a whole folder: each file becomes a picture with a photo
// row of the report, written together before the next file; the files are read ahead on the
// cores. A progress dialog can stop the import between two files.
#include "kavimagemanagerwidget.h"

#include "windowport.h"
#include "kavconstants.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "kavdocumentimages.h"
#include "kavphotofiles.h"
#include "ovxfiledialogs.h"
#include "kavphototransaction.h"
#include "kavphotoreader.h"
#include "kavsqltablemodel.h"
#include "kavtableview.h"
#include "ovxhelpers.h"
#include "ovxphotoimportreport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include "ovxsqlite.h"
#include <QPushButton>
#include <QSettings>
#include <QSqlError>

namespace {
const QStringList PhotoSuffixes{QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                QStringLiteral("bmp"), QStringLiteral("gif"), QStringLiteral("tif"),
                                QStringLiteral("tiff")};

// Portrait photos taller than 4:3 are cut on the report's photo pages.
bool isPortrait(const QSize &size)
{
    return size.height() > size.width() && size.width() > 0 && double(size.height()) / size.width() > 1.34;
}

int appendPhoto(KAVDocument *document, int category, int entryId, const QDate &date, const QString &caption,
                int imageId)
{
    switch (category) {
    case 1: return document->models().appendEntryPhoto1(entryId, date, caption, imageId);
    case 2: return document->models().appendEntryPhoto2(entryId, date, caption, imageId);
    case 3: return document->models().appendEntryPhoto3(entryId, date, caption, imageId);
    case 4: return document->models().appendEntryPhoto4(entryId, date, caption, imageId);
    case 5: return document->models().appendEntryPhoto5(entryId, date, caption, imageId);
    default: return -1;
    }
}
} // namespace

QString kavPhotoFileFilter()
{
    // Upper-case extensions as cameras write them are photos too.
    QStringList patterns;
    for (const QString &suffix : PhotoSuffixes)
        patterns << QStringLiteral("*.") + suffix;
    for (const QString &suffix : PhotoSuffixes)
        patterns << QStringLiteral("*.") + suffix.toUpper();
    return QCoreApplication::translate("KAVImageManagerWidget", "Fotos (%1)").arg(patterns.join(QLatin1Char(' ')));
}

QStringList kavPhotoFilesOfFolder(const QString &folder)
{
    QStringList files;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Readable, QDir::NoSort);
    for (const QFileInfo &entry : entries) {
        if (PhotoSuffixes.contains(entry.suffix().toLower()))
            files.append(entry.fileName());
    }
    // By name, upper case before lower case.
    std::sort(files.begin(), files.end());
    for (QString &file : files)
        file = QDir(folder).filePath(file);
    return files;
}

void KAVImageManagerWidget::addImages()
{
    if (!m_model || !m_document || m_readOnly)
        return;
    const QStringList files = ovx::chooseOpenFiles(this, tr("Fotos auswählen"), QString(), kavPhotoFileFilter(),
                                                   ovx::FolderPurpose::ImageAdd);
    if (files.isEmpty())
        return;
    importFiles(files, true);
}

void KAVImageManagerWidget::addFolder()
{
    if (!m_model || !m_document || m_readOnly)
        return;
    const QString folder =
        ovx::chooseFolder(this, tr("Fotos-Ordner wählen"), QString(), ovx::FolderPurpose::ImageAddFolder);
    if (folder.isEmpty())
        return;
    importFiles(kavPhotoFilesOfFolder(folder), false);
}

void KAVImageManagerWidget::importFiles(const QStringList &files, bool)
{
    setWaitCursor();
    ovx::WindowPort port(this);
    ovx::ProgressRequest request;
    request.title = tr("Bilder Import");
    request.label = tr("Bilder werden importiert...");
    request.cancelText = tr("Abbrechen");
    request.minimum = 0;
    request.maximum = files.size();
    request.minimumDuration = 500;
    const std::unique_ptr<ovx::Progress> progress = port.startProgress(request);

    const int edge = ovx::storedNumber(KavKeys::ImageSize, KavConst::ImageSizeRange, KavConst::DefaultImageSize);
    KAVPhotoReader reader(files, edge);
    // A photo without a capture date of its own was taken on the report's day.
    const QDate reportDate = kavReportDate(m_document, m_entryId);
    QList<int> addedRows;
    // Damaged photos and a failed store, told in one box at the end.
    OvxPhotoImportReport report;
    bool portrait = false;
    int added = 0;
    for (int i = 0; i < files.size() && !progress->wasCanceled(); ++i) {
        KAVPhotoReader::Photo photo;
        if (!reader.next(&photo))
            break;
        if (!photo.ok) {
            report.notImported(QFileInfo(photo.path).fileName(), photo.reason);
            progress->setValue(i + 1);
            continue;
        }
        // Picture and photo row reach the working copy together, or neither does.
        int imageId = -1;
        int row = -1;
        QString error;
        const bool ok = kavInDocumentTransaction(m_document, [&] {
            imageId = m_document->images().insertEncodedImage(photo.picture);
            if (imageId <= 0) {
                // In words, read before the rollback clears the failure.
                error = ovx::writeFailureInWords(m_document->connection());
                return false;
            }
            const QDate date = photo.dateTaken || !reportDate.isValid() ? photo.date : reportDate;
            row = appendPhoto(m_document, m_category, m_entryId, date, QFileInfo(photo.path).fileName(), imageId);
            if (row >= 0 && m_model->submitAllFetched())
                return true;
            error = ovx::writeFailureInWords(m_document->connection());
            return false;
        });
        if (!ok) {
            // A step that failed said why; a commit the file refused tells it here.
            if (error.isEmpty())
                error = ovx::writeFailureInWords(m_document->connection());
            m_model->select();
            report.storeFailed(photo.path, error);
            break;
        }
        m_importedImageIds.append(imageId);
        addedRows.append(row);
        if (photo.truncated)
            report.incomplete(QFileInfo(photo.path).fileName());
        ++added;
        if (!portrait)
            portrait = isPortrait(photo.picture.imageSize);
        progress->setValue(i + 1);
        progress->letCancelThrough();
    }
    progress->setValue(files.size());
    // The rows are in the working copy already; the diary itself is changed now.
    if (added > 0)
        m_document->changes().mark();
    submitRows();
    const int rowCount = m_model->rowCount();
    clearPreview();
    restoreCursor();

    if (report.hasStoreFailure())
        ovx::critical(this, tr("Bilder Import"), report.text());
    else if (!report.isEmpty())
        ovx::warning(this, tr("Bilder Import"), report.text());
    if (portrait)
        ovx::information(this, tr("Bilder Import"),
                         tr("Bitte nehmen Sie nur dann Fotos im Hochformat auf, wenn das Motiv es nicht anders "
                            "zulässt. Die beste Platzausnutzung im Bericht erreichen Sie mit Fotos im Querformat. "
                            "Hochformate mit Seitenverhältnissen größer 4:3 können aus Platzgründen zugeschnitten "
                            "werden."));
    if (m_category == 2) {
        KAVSqlTableModel *defects = m_document->models().modelEntryDfcy(m_entryId);
        if (!defects)
            return;
        defects->fetchAll();
        if (defects->rowCount() > 0 && !addedRows.isEmpty())
            assignImagesToDeficiency(addedRows, true);
    }
    if (added == 0)
        return;
    const int first = rowCount - added;
    m_lastSelectedImageId = 0;
    m_grid->selectRowById(first);
    if (m_grid->currentIndex().isValid())
        m_grid->scrollTo(m_grid->currentIndex(), QAbstractItemView::PositionAtCenter);
    enableEditorButton(!m_picture.isNull());
}
