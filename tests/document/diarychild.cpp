// A second program on a diary, started by the lifecycle tests:
//   diarychild hold <diary>          opens the diary, prints "open" and keeps it open until its
//                                    standard input closes, then closes it;
//   diarychild write <diary> <value> opens the diary on a slow disk (the working copy's flush
//                                    after opening takes a second), writes the value as the
//                                    meta key "content" into its working copy at once, prints
//                                    "written" and keeps it open until its standard input closes;
//   diarychild moved <diary> <value> opens the diary; once the open has ended and the working
//                                    copy's flush after it started, prints "flushing" and lets
//                                    the flush wait for a line on standard input (the test moves
//                                    the diary's folder meanwhile); then as write.
//   diarychild save <diary> <value> [stop]
//                                    opens the diary, writes the value as the meta key
//                                    "content", prints "saving" and saves; prints "saved". With
//                                    stop, the save stops once the dropped backup's file has
//                                    become the new diary's, prints "writing into backup" and
//                                    waits there to be killed.
//   diarychild resave <diary> <value>
//                                    opens the diary, saves it with the meta key "content"
//                                    "<value>a", writes "<value>b" and saves again, the save that
//                                    replaces only backup 0; that save stops once the backup it
//                                    drops has left its name, prints "writing into backup" and
//                                    waits there to be killed.
//   diarychild aside <diary> <step>  opens the diary beside another user's lost run, which the
//                                    open keeps aside; at the named step of keeping it, prints
//                                    the step and waits there to be killed.
//   diarychild limit <bytes> open|save|saveas <file> [<target>]
//                                    the work once with writes beyond the size limit failing
//                                    (ovxtest::runUnderSizeLimit), then again with room.
//   diarychild pictures <diary> <entry>
//                                    opens the diary and reads its first picture as the photo
//                                    dialog, the thumbnail and the tool tip of the entry's first
//                                    photo row read them; prints "photo WxH thumbnail WxH tip WxH"
//                                    (0x0 where one is not read, the tip with its text).
//   diarychild photo <diary> <picture>
//                                    opens the diary, adds the picture file as a photo as the
//                                    photo dialog does and prints "photo WxH" of the stored photo
//                                    or "refused: <reason>"; saves nothing.
// Every box is printed to standard error and answered with its default button.
#include "childprogram.h"
#include "userport.h"
#include "durablefile.h"
#include "kavdocument.h"
#include "kavdocumentimages.h"
#include "kavsqltablemodel.h"
#include "kavdocumentmodels.h"
#include "ovxdocumentlifecycle.h"
#include "ovxdocstore.h"
#include "privatetemp.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QSemaphore>
#include <QSqlQuery>

#include <unistd.h>


using ovxtest::say;

namespace {
// The value as the meta key "content" of the open diary's working copy.
bool writeContent(const KAVDocument &document, const char *value)
{
    QSqlQuery update(document.connection());
    update.prepare(QStringLiteral("UPDATE meta SET value = ? WHERE key = 'content'"));
    update.addBindValue(QString::fromLocal8Bit(value));
    return update.exec();
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tarvelo - Software"));
    QCoreApplication::setApplicationName(QStringLiteral("Ostrand"));
    if (argc < 3)
        return 2;
    const QString mode = QString::fromLocal8Bit(argv[1]);
    const QString path = QString::fromLocal8Bit(argv[2]);

    int result = 0;
    if (mode == QLatin1String("limit") && argc > 4) {
        ovx::PrintingUserPort port;
        KAVDocument document(port);
        bool reportFailure = true;
        const ovxtest::ChildDocument child{[&](const QString &file) { return document.open(file, reportFailure); },
                                           [&](const QString &newPath) { return document.save(newPath); },
                                           [&] { return document.isValid(); }, [&] { document.close(); },
                                           [&] { return document.connection(); }};
        result = ovxtest::runUnderSizeLimit(argc, argv, child);
        document.models().releaseModels();
        return result;
    }
    if (mode == QLatin1String("aside") && argc > 3) {
        const QByteArray stop(argv[3]);
        OvxDocumentLifecycle::setStepHook([stop](const char *step) {
            if (stop != step)
                return;
            say(step);
            for (;;)
                ::pause();
        });
    }
    if (mode == QLatin1String("write"))
        ovx::BackgroundFlush::setBeforeFlushHook([] { ::sleep(1); });
    // The flush starts before the open ends: "flushing" is said once both happened, so that the
    // folder moves after the open, while the copy is still on its way.
    static QSemaphore flushStarted;
    if (mode == QLatin1String("moved"))
        ovx::BackgroundFlush::setBeforeFlushHook([] {
            flushStarted.release();
            for (int c = std::fgetc(stdin); c != EOF && c != '\n'; c = std::fgetc(stdin)) {
            }
        });
    {
        ovx::PrintingUserPort port;
        KAVDocument document(port);
        bool reportFailure = true;
        if (!document.open(path, reportFailure))
            return 3;
        if (mode == QLatin1String("moved")) {
            flushStarted.acquire();
            say("flushing");
        }
        if (mode == QLatin1String("pictures") && argc > 3) {
            KAVDocumentImages &images = document.images();
            const int imageId = images.allImageIds().value(0);
            const auto sizeOf = [](const QImage &picture, const QString &reason) {
                return picture.isNull() ? QStringLiteral("0x0 (%1)").arg(reason)
                                        : QStringLiteral("%1x%2").arg(picture.width()).arg(picture.height());
            };
            const QImage photo = images.imagePixmap(imageId).toImage();
            const QImage thumbnail = images.thumbnailPixmap(imageId).toImage();
            const QVariant tip = document.models()
                                     .modelEntryPhoto1(QByteArray(argv[3]).toInt())
                                     ->valueAt(0, QStringLiteral("comment"), Qt::ToolTipRole);
            const QByteArray html = tip.toByteArray();
            const QByteArray head("<img src=\"data:image/jpg;base64,");
            QImage shown;
            if (html.startsWith(head))
                shown.loadFromData(QByteArray::fromBase64(html.mid(head.size(), html.size() - head.size() - 3)), "JPG");
            say(qPrintable(QStringLiteral("photo %1 thumbnail %2 tip %3")
                               .arg(sizeOf(photo, QString()), sizeOf(thumbnail, QString()),
                                    sizeOf(shown, tip.toString()))));
        } else if (mode == QLatin1String("photo") && argc > 3) {
            const int imageId = document.images().insertImageFromFile(QString::fromLocal8Bit(argv[3]));
            QVariantMap stored;
            if (imageId > 0 && document.images().imageMetadata(imageId, stored))
                say(qPrintable(QStringLiteral("photo %1x%2")
                                   .arg(stored.value(QStringLiteral("image_width")).toInt())
                                   .arg(stored.value(QStringLiteral("image_height")).toInt())));
            else
                say(qPrintable(QStringLiteral("refused: ") + document.images().lastImageError()));
        } else if (mode == QLatin1String("hold")) {
            say("open");
            say(QFile::encodeName(ovx::privateTempDir()).constData());
            while (std::fgetc(stdin) != EOF) {
            }
        } else if ((mode == QLatin1String("write") || mode == QLatin1String("moved")) && argc > 3) {
            if (!writeContent(document, argv[3]))
                return 4;
            say("written");
            while (std::fgetc(stdin) != EOF) {
            }
        } else if (mode == QLatin1String("save") && argc > 3) {
            if (!writeContent(document, argv[3]))
                return 4;
            if (argc > 4 && QLatin1String(argv[4]) == QLatin1String("stop")) {
                OvxDocStore::setDroppedBackupTakenHook([](const QString &) {
                    say("writing into backup");
                    for (;;)
                        ::pause();
                });
            }
            say("saving");
            result = ovxtest::exitCode(document.save(QString()));
            say("saved");
        } else if (mode == QLatin1String("resave") && argc > 3) {
            const QByteArray value(argv[3]);
            if (!writeContent(document, (value + "a").constData())
                || document.save(QString()) != ovx::SaveResult::Saved
                || !writeContent(document, (value + "b").constData()))
                return 4;
            OvxDocStore::setDroppedBackupTakenHook([](const QString &) {
                say("writing into backup");
                for (;;)
                    ::pause();
            });
            say("saving");
            result = ovxtest::exitCode(document.save(QString()));
            say("saved");
        }
        document.close();
        document.models().releaseModels();
    }
    return result;
}
