/*
 * Writes photos of the diary as image files into a folder the user picks. kavExportImages takes
 * reports, categories, folder and format from a dialog, counts the matching photos and walks them
 * row by row. For each row the helpers build a file name, turn it into a path inside the folder
 * and write the picture there, with a question before a regular file is replaced. The name and
 * path helpers keep no state of their own; an empty result from them means that there is nothing
 * to use. User texts are looked up in the translation context KAVImageManagerWidget.
 */
#include "kavphotoexport.h"

#include "windowport.h"
#include "dialogrunner.h"
#include "kavconstants.h"
#include "kavdocument.h"
#include "kavdocumentimages.h"
#include "kavfileexistsdialog.h"
#include "kavhelpers.h"
#include "kavimageexportdialogs.h"
#include "ovxdocfiles.h"
#include "ovxerrorboxes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QSqlQuery>
#include <QSqlRecord>

#include <memory>

namespace {
// The context here must stay the same as in the QT_TRANSLATE_NOOP marks around the literals;
// otherwise the lookup finds nothing and gives back the German source text.
QString photoText(const char *text)
{
    return QCoreApplication::translate("KAVImageManagerWidget", text);
}
} // namespace

QString kavPhotoCategoryWord(int type)
{
    // The words are translated, so the names of exported files follow the program's language. Each
    // literal carries its own mark because the translation tools collect literals, not the
    // variable passed to photoText.
    switch (type) {
    case 1: return photoText(QT_TRANSLATE_NOOP("KAVImageManagerWidget", "Leistungsstand"));
    case 2: return photoText(QT_TRANSLATE_NOOP("KAVImageManagerWidget", "Mängel"));
    case 3: return photoText(QT_TRANSLATE_NOOP("KAVImageManagerWidget", "Behinderungen"));
    case 4: return photoText(QT_TRANSLATE_NOOP("KAVImageManagerWidget", "Baumaßnahmen"));
    case 5: return photoText(QT_TRANSLATE_NOOP("KAVImageManagerWidget", "Baustoffe"));
    default: return QString();
    }
}

QString kavExportReportNumber(const QString &number)
{
    int digits = 0;
    while (digits < number.size() && number.at(digits).isDigit())
        ++digits;
    if (digits == 0)
        return QString();
    // One more character is taken as long as it is not a blank: in "012a" the count goes from 3 to
    // 4, in "012 b" it stays 3.
    if (digits < number.size() && number.at(digits) != QLatin1Char(' '))
        ++digits;
    return number.left(digits);
}

QString kavPhotoExportFileName(const QString &diaryPath, const QString &number, const QString &userId, int photoId,
                               int type)
{
    // Only the last extension is cut, so "Schule.Nord.qk2" gives "Schule.Nord". Without a diary
    // path the name starts with the report word, not with an underscore.
    QString name = QFileInfo(diaryPath).completeBaseName();
    if (!name.isEmpty())
        name += QLatin1Char('_');
    name += photoText(QT_TRANSLATE_NOOP("KAVImageManagerWidget", "Bericht")) + QLatin1Char('_');
    name += kavExportReportNumber(number);
    if (!userId.trimmed().isEmpty())
        name += QLatin1Char('-') + userId.trimmed();
    name += QLatin1Char('_');
    // An unknown type drops the word together with its underscore, so no double underscore appears
    // in the name.
    const QString word = kavPhotoCategoryWord(type);
    if (!word.isEmpty())
        name += word + QLatin1Char('_');
    // The id is padded to at least four digits: 42 becomes 0042, 12345 stays as it is. It keeps
    // two photos of the same report and category apart.
    name += QStringLiteral("%1").arg(photoId, 4, 10, QLatin1Char('0'));
    return kavSafeFileName(name);
}

QString kavExportTarget(const QString &folder, const QString &name, const QString &extension)
{
    const QString safe = kavSafeFileName(name);
    if (safe.isEmpty())
        return QString();
    const QDir dir(folder);
    // absoluteFilePath gives an absolute name back unchanged and keeps subfolders, so the parent
    // of the result is compared with the folder itself. For the folder /out, a path /out/a/b.png
    // has the parent /out/a and is refused.
    const QString path = dir.absoluteFilePath(safe + extension);
    if (QFileInfo(path).absolutePath() != QDir::cleanPath(dir.absolutePath()))
        return QString();
    return QDir::fromNativeSeparators(path);
}

QString kavImageFormatExtension(int format)
{
    switch (format) {
    case 2: return QStringLiteral(".jpg");
    case 3: return QStringLiteral(".tif");
    case 4: return QStringLiteral(".bmp");
    default: return QStringLiteral(".png");
    }
}

QString kavImageExportStartFolder(const QString &folder)
{
    QSettings settings;
    QString start = folder;
    if (start.isEmpty()) {
        const QString current = QStringLiteral("currentDirectory");
        // All of this only finds the default for the lookup below: a remembered export folder wins
        // even over a folder passed by the caller.
        start = settings.contains(current) ? settings.value(current).toString() : QDir::homePath();
    }
    return QDir::toNativeSeparators(settings.value(KavKeys::ImageExportPath, start).toString());
}

bool kavWriteExportedPicture(QWidget *window, KAVDocument *document, int imageId, const QString &path)
{
    QString reason;
    // Every result other than Written takes the error path. The reason is optional and gets its
    // own line in the message only when one was given.
    if (document->images().saveImageToFile(imageId, path, &reason) == KAVImageFileResult::Written)
        return true;
    QString message = photoText(QT_TRANSLATE_NOOP("KAVImageManagerWidget", "Fehler beim Export der Datei\n%1"))
                          .arg(QDir::toNativeSeparators(path));
    if (!reason.isEmpty())
        message += QLatin1Char('\n') + reason;
    ovx::critical(window, photoText(QT_TRANSLATE_NOOP("KAVImageManagerWidget", "Bilder Export")), message);
    return false;
}

// The count and the rows come from the same FROM and WHERE part with the same bound values, so a
// change to the selection belongs in tail and values, where both queries get it.
void kavExportImages(QWidget *window, KAVDocument *document)
{
    if (!document)
        return;
    KAVImageExportSelectorDialog selector(window);
    selector.setCurrentEntry(document);
    if (ovx::execDialog(&selector) != QDialog::Accepted)
        return;
    const QList<int> ids = selector.selectedEntryIds();
    const QBitArray categories = selector.selectedCategories();
    const QString folder = selector.exportFolder();
    // An accepted dialog can still lack a choice. Leaving here also keeps the IN lists below from
    // being empty.
    if (ids.isEmpty() || categories.count(true) == 0 || folder.isEmpty())
        return;
    const QString extension = kavImageFormatExtension(selector.fileFormat());
    const QString title = photoText(QT_TRANSLATE_NOOP("KAVImageManagerWidget", "Bilder Export"));

    // One placeholder is made per value, and the values are appended in the order in which the
    // marks stand in the statement: reports first, then types. Reports 7 and 9 with categories 1
    // and 3 give IN (?,?) twice and the values 7, 9, 1, 3.
    QStringList idMarks;
    QVariantList values;
    for (int id : ids) {
        idMarks << QStringLiteral("?");
        values << id;
    }
    QStringList typeMarks;
    for (int i = 0; i < categories.size(); ++i) {
        if (categories.testBit(i)) {
            typeMarks << QStringLiteral("?");
            // Bits count from 0 and photo types from 1, so bit 0 selects type 1.
            values << i + 1;
        }
    }
    const QString tail = QStringLiteral(" FROM entry JOIN entry_photo ON entry.id = entry_photo.entry_id "
                                        "WHERE entry.id IN (%1) AND entry_photo.type IN (%2)")
                             .arg(idMarks.join(QLatin1Char(',')), typeMarks.join(QLatin1Char(',')));
    // Binds by position, so the order of values must match the marks. When prepare fails nothing
    // is run, and the query keeps its error for the caller to report.
    const auto prepare = [&values](QSqlQuery &query, const QString &sql) {
        if (!query.prepare(sql))
            return false;
        for (int i = 0; i < values.size(); ++i)
            query.bindValue(i, values.at(i));
        return query.exec();
    };
    QSqlQuery count(document->connection());
    // A failed count gives 0 and does not stop the export; it only sets the progress range. The
    // query for the rows below reports its own failure.
    const int total = prepare(count, QStringLiteral("SELECT COUNT(*)") + tail) && count.next() ? count.value(0).toInt() : 0;

    ovx::WindowPort port(window);
    ovx::ProgressRequest request;
    request.title = title;
    request.label = photoText(QT_TRANSLATE_NOOP("KAVImageManagerWidget", "Bilder werden exportiert..."));
    request.cancelText = photoText(QT_TRANSLATE_NOOP("KAVImageManagerWidget", "Abbrechen"));
    request.minimum = 0;
    request.maximum = total;
    // A short export ends before it shows.
    request.minimumDuration = 4000;
    request.toolWindow = true;
    const std::unique_ptr<ovx::Progress> progress = port.startProgress(request);

    QSqlQuery rows(document->connection());
    // The rows are read by bare column names. Adding entry.id to this list would give two columns
    // named id, and the record would return the first of them.
    if (!prepare(rows, QStringLiteral("SELECT entry.number, entry.user_id, entry_photo.id, entry_photo.entry_id, "
                                      "entry_photo.type, entry_photo.photo_image_id")
                           + tail + QStringLiteral(" ORDER BY entry_photo.id"))) {
        reportSqlError(photoText(QT_TRANSLATE_NOOP("KAVImageManagerWidget", "Die Bilder für den Export konnten nicht gelesen werden.")),
                       rows.lastError());
        return;
    }
    // At most one of the two is ever true: both are set from a single answer, and once one is set
    // the question is not asked again.
    bool replaceAll = false;
    bool keepAll = false;
    int found = 0;
    int written = 0;
    while (rows.next()) {
        // Counts every row, including photos that are kept back or fail, and so drives the
        // progress; written counts only the files that were really written.
        ++found;
        const QSqlRecord record = rows.record();
        const QString name = kavPhotoExportFileName(document->filepath(), record.value(QStringLiteral("number")).toString().trimmed(),
                                                    record.value(QStringLiteral("user_id")).toString().trimmed(),
                                                    record.value(QStringLiteral("id")).toInt(),
                                                    record.value(QStringLiteral("type")).toInt());
        const QString path = kavExportTarget(folder, name, extension);
        // A photo without a path inside the folder is passed over and still counts in found.
        bool write = !path.isEmpty();
        // Asked only before a regular file is replaced: whatever else stands at the name is
        // refused when written.
        if (write && !replaceAll && OvxDocFiles::nameState(path) == OvxDocFiles::NameState::RegularFile) {
            if (keepAll) {
                write = false;
            } else {
                // The progress stays above its window: it steps aside while the question is open.
                // Its reset also stops the timer that would show it over the question after a
                // few seconds, where it blocked the question's buttons.
                const bool progressShown = progress->isVisible();
                progress->reset();
                KAVFileExistsDialog exists(window, title,
                                           photoText(QT_TRANSLATE_NOOP("KAVImageManagerWidget", "Es existiert bereits eine Datei\n%1\nim Zielordner.\nMöchten Sie die "
                                              "Datei ersetzen?"))
                                               .arg(name));
                write = ovx::execDialog(&exists) == QDialog::Accepted;
                // The reset lost the position, so it is set to the rows already finished: during
                // the third photo this is 2.
                progress->setValue(found - 1);
                if (progressShown)
                    progress->show();
                if (exists.applyToAll()) {
                    // The answer for this file becomes the answer for the remaining ones, a
                    // refusal as much as a consent.
                    replaceAll = write;
                    keepAll = !write;
                }
            }
        }
        if (write && kavWriteExportedPicture(window, document, record.value(QStringLiteral("photo_image_id")).toInt(), path))
            ++written;
        // Capped because the rows can outnumber the count, for example when counting failed and
        // total is 0.
        progress->setValue(qMin(found, total));
        progress->letCancelThrough();
        // Checked after the row's work, so the photo in hand is finished before the loop ends.
        if (progress->wasCanceled())
            break;
    }
    // Reached after a cancel too, so the closing message tells how many pictures were written up
    // to then. As a cancel needs at least one row, found is 0 only when the selection held no
    // photos.
    progress->setValue(total);
    if (found == 0)
        ovx::information(window, title, photoText(QT_TRANSLATE_NOOP("KAVImageManagerWidget", "Die Auswahl enthielt keine Bilder.")));
    else if (written > 0)
        ovx::information(window, title,
                         QCoreApplication::translate("KAVImageManagerWidget", "%n Bilder wurden exportiert.", nullptr,
                                                     written));
    else
        ovx::information(window, title, photoText(QT_TRANSLATE_NOOP("KAVImageManagerWidget", "Es wurden keine Bilder exportiert.")));
}
