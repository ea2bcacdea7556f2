/*
 * Drives the photo import and the assignment of photos to defects through the manager's own
 * buttons and checks what ends up in the diary database. A typical test builds a ManagerFixture,
 * writes picture files into a fresh folder, opens the manager, installs the answers for file
 * choosers and boxes, clicks, and reads the rows back with SQL. The answers must be in place
 * before the click, because click() returns after the whole run. entry_photo holds the photos with
 * their pos, image the pictures they point to through photo_image_id, and entry_progress the
 * defects with their photo count.
 */
#include "windowport.h"
#include "dialogrunner.h"
#include "filechooser.h"
#include "fixtures.h"
#include "kavdeficiencyassigndialog.h"
#include "kavdocument.h"
#include "kavimagemanagerwidget.h"
#include "kavphotofiles.h"
#include "kavphotoreader.h"
#include "kavsqltablemodel.h"
#include "kavtableview.h"
#include "managerfixture.h"
#include "ovxtest.h"
#include "photofixture.h"
#include "realboxes.h"
#include "recordedboxes.h"

#include <optional>

#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTimer>
#include <QToolButton>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

using namespace phototest;

namespace {
// Several files travel as one string with a line feed between the paths, so no path given here may
// contain one. The lambda keeps its own copy of the list, because it is called later, during the
// click.
void answerFiles(const QStringList &files)
{
    ovx::setFileChooser([files](const ovx::FileChoice &) { return files.join(QLatin1Char('\n')); });
}

// The chooser returns the folder whatever the dialog asks for, so it has to be set right before
// the click it is meant for.
void answerFolder(const QString &folder)
{
    ovx::setFileChooser([folder](const ovx::FileChoice &) { return folder; });
}

// The limits leave room for JPEG losses, which shift pure red a little. White also has a high red
// value but fails on green and blue.
bool isRed(const QColor &c)
{
    return c.red() > 200 && c.green() < 80 && c.blue() < 80;
}
} // namespace

// Most slots go through the import buttons; exifDateTime and readerKeepsTheOrder call the EXIF
// function and the threaded reader directly, without a manager.
class TestPhotoImport : public PhotoTestCase
{
    Q_OBJECT
private slots:
    // A camera photo turned by EXIF (orientation 6) is stored upright at the photo size with its
    // capture date; a photo without EXIF gets its report's date, not the day its file changed.
    void cameraPhotosComeUprightAndDated()
    {
        ManagerFixture f(1);
        // This photo takes pos 1, so the import has to count on from 2 instead of starting over.
        f.addPhoto("alt.jpg");
        const QString dir = ovxtest::freshDir("camera");
        const QString turned = dir + "/IMG_0001.JPG";
        // Upright, 1600 x 1200 becomes 1200 x 1600, and scaled to 1000 on the long side that gives
        // the 750 x 1000 checked below.
        QVERIFY(writeBytes(turned, ovxtest::jpegWithExif(markedJpeg(1600, 1200), 6, "2021:05:17 10:30:00")));
        const QString plain = dir + "/plan.jpg";
        QVERIFY(writeBytes(plain, markedJpeg(1200, 900)));
        QFile file(plain);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The file time of 2019 differs from the report's date, 2024-03-04, so a fallback to the
        // file time would show in the date column.
        const QDateTime changed(QDate(2019, 2, 3), QTime(12, 0));
        QVERIFY(file.setFileTime(changed, QFileDevice::FileModificationTime));
        file.close();

        KAVImageManagerWidget *m = f.open();
        // Starts from an unchanged diary, so that isChanged() at the end can come only from what
        // follows.
        f.doc->changes().clear();
        ovxtest::RecordedBoxes recorded;
        answerFiles({turned, plain});
        m->findChild<QToolButton *>("toolButtonAddImages")->click();
        // The turned photo is exactly 3:4, so not even the portrait hint may appear.
        QVERIFY(recorded.asked.isEmpty());
        QCOMPARE(f.column("SELECT caption || '/' || date || '/' || pos FROM entry_photo ORDER BY pos"),
                 (QStringList{"alt.jpg/2024-03-04/1", "IMG_0001.JPG/2021-05-17/2", "plan.jpg/2024-03-04/3"}));
        const int imageId = f.count("SELECT photo_image_id FROM entry_photo WHERE pos = 2");
        QImage stored;
        stored.loadFromData(f.diary.scalar("SELECT image FROM image WHERE id = ?", {imageId}).toByteArray());
        QCOMPARE(stored.size(), QSize(750, 1000));
        // Turned clockwise: the red top-left quarter is now top right.
        QVERIFY(isRed(stored.pixelColor(560, 250)));
        // The samples lie at about three quarters and one quarter of the 750 pixel width and a
        // quarter of the height. That is the middle of the two upper quarters, away from edges
        // blurred by JPEG.
        QVERIFY(!isRed(stored.pixelColor(180, 250)));
        QCOMPARE(f.count("SELECT thumbnail_height FROM image WHERE id = ?", {imageId}), 240);
        // The first new photo is current and shown.
        QCOMPARE(m->grid()->currentIndex().row(), 1);
        QCOMPARE(m->shownImageId(), imageId);
        QVERIFY(f.doc->changes().isChanged());
    }

    // Month 13 and hour 99 must give an invalid date instead of rolling over into the next year. A
    // file without EXIF gives an invalid date too, so callers can test both cases with isValid().
    void exifDateTime()
    {
        const QString dir = ovxtest::freshDir("exif");
        QVERIFY(writeBytes(dir + "/a.jpg", ovxtest::jpegWithExif(markedJpeg(40, 30), 1, "2020:12:24 18:05:09")));
        QVERIFY(writeBytes(dir + "/b.jpg", ovxtest::jpegWithExif(markedJpeg(40, 30), 1, "2020:13:45 99:00:00")));
        QVERIFY(writeBytes(dir + "/c.jpg", markedJpeg(40, 30)));
        QCOMPARE(KAVImageManagerWidget::readExifDateTime(dir + "/a.jpg"), QDateTime(QDate(2020, 12, 24), QTime(18, 5, 9)));
        QVERIFY(!KAVImageManagerWidget::readExifDateTime(dir + "/b.jpg").isValid());
        QVERIFY(!KAVImageManagerWidget::readExifDateTime(dir + "/c.jpg").isValid());
    }

    // A folder's photos come in name order, upper case first, upper-case extensions included;
    // other files are left out.
    void folderOrder()
    {
        ManagerFixture f(3);
        const QString dir = ovxtest::freshDir("folder");
        // Written in another order than the expected one, so that the order of creation cannot
        // pass for name order. By character code 'A' (65) comes before 'a' (97), 'b' (98) and 'd'
        // (100).
        for (const char *name : {"b.jpg", "A.jpg", "d.JPG"})
            QVERIFY(writeBytes(dir + "/" + name, markedJpeg(64, 48)));
        QImage png(64, 48, QImage::Format_RGB32);
        png.fill(Qt::blue);
        QVERIFY(png.save(dir + "/a.png"));
        QVERIFY(writeBytes(dir + "/notes.txt", "no photo"));
        // Both spellings of each extension are in the filter, so that d.JPG also matches where
        // patterns are compared case-sensitively.
        QCOMPARE(kavPhotoFileFilter(), QStringLiteral("Fotos (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.PNG *.JPG "
                                                      "*.JPEG *.BMP *.GIF *.TIF *.TIFF)"));

        KAVImageManagerWidget *m = f.open();
        ovxtest::RecordedBoxes recorded;
        answerFolder(dir);
        m->findChild<QToolButton *>("toolButtonAddFolder")->click();
        QCOMPARE(f.column("SELECT caption FROM entry_photo ORDER BY pos"),
                 (QStringList{"A.jpg", "a.png", "b.jpg", "d.JPG"}));
        QCOMPARE(f.count("SELECT count(*) FROM image"), 4);
        // The category was empty before, so the first new photo is row 0, whereas in
        // cameraPhotosComeUprightAndDated it is row 1.
        QCOMPARE(m->grid()->currentIndex().row(), 0);
    }

    // A portrait photo taller than 4:3 gets the hint once per import; a 3:4 one does not.
    void portraitHint_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("hint");
        // 750 / 1000 is 0.75, the limit itself, and gives no hint; 667 / 1000 is about 0.67 and
        // lies below it.
        QTest::newRow("3:4") << QSize(750, 1000) << false;
        QTest::newRow("2:3") << QSize(667, 1000) << true;
        QTest::newRow("landscape") << QSize(1000, 667) << false;
    }
    void portraitHint()
    {
        QFETCH(QSize, size);
        QFETCH(bool, hint);
        ManagerFixture f(1);
        const QString dir = ovxtest::freshDir("portrait");
        // Two photos of the same shape go into one import: a hint per photo would make two boxes,
        // and the test expects one at most.
        QVERIFY(writeBytes(dir + "/1.jpg", markedJpeg(size.width(), size.height())));
        QVERIFY(writeBytes(dir + "/2.jpg", markedJpeg(size.width(), size.height())));
        KAVImageManagerWidget *m = f.open();
        ovxtest::RecordedBoxes recorded;
        answerFiles({dir + "/1.jpg", dir + "/2.jpg"});
        m->findChild<QToolButton *>("toolButtonAddImages")->click();
        QCOMPARE(recorded.asked.size(), hint ? 1 : 0);
        if (hint)
            QVERIFY(recorded.texts().first().startsWith("Bitte nehmen Sie nur dann Fotos im Hochformat auf"));
    }

    // A file that is no picture is left out and named; the others come in.
    void unreadableFilesAreNamed()
    {
        ManagerFixture f(1);
        const QString dir = ovxtest::freshDir("broken");
        QVERIFY(writeBytes(dir + "/ok.jpg", markedJpeg(64, 48)));
        QVERIFY(writeBytes(dir + "/broken.jpg", "not a jpeg"));
        KAVImageManagerWidget *m = f.open();
        ovxtest::RecordedBoxes recorded;
        // The unreadable file comes first, so the good one arrives only if the import goes on
        // after a failure.
        answerFiles({dir + "/broken.jpg", dir + "/ok.jpg"});
        m->findChild<QToolButton *>("toolButtonAddImages")->click();
        QCOMPARE(f.column("SELECT caption FROM entry_photo"), QStringList{"ok.jpg"});
        // No picture row may be left behind for the file that was refused.
        QCOMPARE(f.count("SELECT count(*) FROM image"), 1);
        QVERIFY(recorded.texts().first().contains("broken.jpg"));
    }

    // Stopping the import keeps what came in: each photo has its picture and pos counts on.
    void cancelledImportStaysConsistent()
    {
        ManagerFixture f(1);
        const QString dir = ovxtest::freshDir("many");
        QStringList files;
        for (int i = 0; i < 12; ++i) {
            // The number is padded to two digits, so i = 7 gives /07.jpg and the names sort in the
            // order of the list.
            files << dir + QStringLiteral("/%1.jpg").arg(i, 2, 10, QLatin1Char('0'));
            QVERIFY(writeBytes(files.last(), markedJpeg(320, 240)));
        }
        KAVImageManagerWidget *m = f.open();
        ovxtest::RecordedBoxes recorded;
        answerFiles(files);
        // The progress dialog is stopped at the first chance the import gives.
        QTimer stopper;
        // With interval 0 the timer fires as soon as events are processed. click() blocks until
        // the import ends, so the timeout can arrive only while the import itself lets events
        // through.
        stopper.setInterval(0);
        QObject::connect(&stopper, &QTimer::timeout, m, [m, &stopper] {
            // The progress box is looked up as a child of the manager, and until it exists the
            // timer just keeps firing. After the first cancel the timer stops, so the dialog is
            // not cancelled again.
            if (auto *progress = m->findChild<QProgressDialog *>()) {
                progress->cancel();
                stopper.stop();
            }
        });
        stopper.start();
        m->findChild<QToolButton *>("toolButtonAddImages")->click();
        stopper.stop();
        const int rows = f.count("SELECT count(*) FROM entry_photo");
        // How many photos get in depends on timing, so only the range is fixed: at least one was
        // stored and the stop came before the twelfth.
        QVERIFY2(rows >= 1 && rows < 12, qPrintable(QString::number(rows)));
        QCOMPARE(f.count("SELECT count(*) FROM image"), rows);
        // Equal counts alone would also fit a photo without a picture next to a picture without a
        // photo. The join counts photos whose picture really exists.
        QCOMPARE(f.count("SELECT count(*) FROM entry_photo JOIN image ON image.id = entry_photo.photo_image_id"), rows);
        QStringList positions;
        for (int i = 1; i <= rows; ++i)
            positions << QString::number(i);
        // The positions must run from 1 to the number of rows without a gap or a duplicate.
        QCOMPARE(f.column("SELECT pos FROM entry_photo ORDER BY pos"), positions);
    }

    // The reader hands the files out in their order whatever thread finished first.
    void readerKeepsTheOrder()
    {
        const QString dir = ovxtest::freshDir("reader");
        QStringList files;
        for (int i = 0; i < 9; ++i) {
            files << dir + QStringLiteral("/%1.jpg").arg(i);
            // The widths go 100, 150, 200 and start again, so the files differ in size while the
            // reader works on them.
            QVERIFY(writeBytes(files.last(), markedJpeg(100 + 50 * (i % 3), 80)));
        }
        // The second argument is the length the long side is brought to. Smaller pictures are
        // enlarged as well: a width of 100 comes out as 1000.
        KAVPhotoReader reader(files, 1000);
        KAVPhotoReader::Photo photo;
        for (int i = 0; i < 9; ++i) {
            QVERIFY(reader.next(&photo));
            QCOMPARE(photo.path, files.at(i));
            QVERIFY(photo.ok);
            QCOMPARE(photo.picture.imageSize.width(), 1000);
        }
        // After the last file next() returns false, which is how a caller knows that the run is
        // over.
        QVERIFY(!reader.next(&photo));
    }

    // Damaged photos of one run are told in one real box, each file with why: one that is no
    // picture, one too large to be read, and one that ends early (imported as it is).
    void damagedPhotosInOneBox()
    {
        ManagerFixture f(1);
        const QString dir = ovxtest::freshDir("damaged");
        QVERIFY(writeBytes(dir + "/kaputt.jpg", "not a jpeg"));
        // A BMP whose header says 12000 x 12000: it would be decoded whole (576 MB).
        QByteArray bmp("BM");
        // BMP numbers are stored low byte first: 12000 is 0x2EE0 and becomes the bytes E0 2E 00
        // 00.
        const auto le32 = [&bmp](quint32 value) {
            for (int shift = 0; shift < 32; shift += 8)
                bmp.append(char((value >> shift) & 0xff));
        };
        // In order: file size (54 bytes of header and 192 of pixels), reserved, start of the
        // pixels, size of the info header, width and height.
        for (const quint32 value : {quint32(54 + 192), 0u, 54u, 40u, 12000u, 12000u})
            le32(value);
        // One plane and 24 bits per pixel, as two 16-bit numbers. The length is given because the
        // bytes contain zeros, at which a plain C string would end.
        bmp.append("\x01\x00\x18\x00", 4);
        // Six zero fields, the first meaning no compression, fill the header up to byte 54: 2 + 24
        // + 4 + 24.
        for (int i = 0; i < 6; ++i)
            le32(0);
        // Far less than the pixels the header promises, which would take 432 MB at three bytes
        // each. The refusal has to come from the stated size.
        bmp.append(QByteArray(192, '\x7f'));
        QVERIFY(writeBytes(dir + "/riesig.bmp", bmp));
        const QByteArray whole = markedJpeg(800, 600);
        // The first 60 percent of the bytes keep the JPEG header and the upper part of the
        // picture, so it can be decoded although the end is missing.
        QVERIFY(writeBytes(dir + "/abgebrochen.jpg", whole.left(whole.size() * 6 / 10)));
        QVERIFY(writeBytes(dir + "/ganz.jpg", whole));
        KAVImageManagerWidget *m = f.open();
        answerFiles({dir + "/kaputt.jpg", dir + "/riesig.bmp", dir + "/abgebrochen.jpg", dir + "/ganz.jpg"});
        ovxtest::RealBoxes boxes({});
        m->findChild<QToolButton *>("toolButtonAddImages")->click();
        // A list with one title proves that the three damaged files share a single box.
        QCOMPARE(boxes.titles, QStringList{"Bilder Import"});
        const QString text = boxes.texts.value(0);
        // The line feeds on both sides pin the message to a line of its own, with the bare file
        // name and not the path.
        QVERIFY2(text.contains("\nkaputt.jpg: Die Datei enthält kein lesbares Bild.\n"), qPrintable(text));
        QVERIFY2(text.contains("\nriesig.bmp: Das Bild ist mit 12000 × 12000 Pixeln zu groß, um gelesen zu werden."),
                 qPrintable(text));
        // The incomplete photos come last in the text, after the files that were left out.
        QVERIFY2(text.contains("unvollständig") && text.endsWith("\nabgebrochen.jpg"), qPrintable(text));
        QCOMPARE(f.column("SELECT caption FROM entry_photo ORDER BY pos"), (QStringList{"abgebrochen.jpg", "ganz.jpg"}));
    }

    // A transparent picture is stored on white (JPEG has no transparency); a JPEG that ends
    // early is imported as it is and named in a warning.
    void transparentAndCutOffPhotos()
    {
        ManagerFixture f(1);
        const QString dir = ovxtest::freshDir("odd");
        // Transparent pixels are filled with zeros, so dropping the alpha channel without a white
        // ground would turn them black. The corner check below would catch that.
        QImage logo(400, 300, QImage::Format_ARGB32);
        logo.fill(Qt::transparent);
        // The square covers x 150 to 249 and y 100 to 199, so it contains the middle of the
        // picture at any scale.
        for (int y = 100; y < 200; ++y)
            for (int x = 150; x < 250; ++x)
                logo.setPixelColor(x, y, Qt::red);
        QVERIFY(logo.save(dir + "/durchsichtig.png"));
        const QByteArray whole = markedJpeg(800, 600);
        QVERIFY(writeBytes(dir + "/abgebrochen.jpg", whole.left(whole.size() * 6 / 10)));
        QVERIFY(writeBytes(dir + "/ganz.jpg", whole));

        KAVImageManagerWidget *m = f.open();
        ovxtest::RecordedBoxes recorded;
        answerFiles({dir + "/durchsichtig.png", dir + "/abgebrochen.jpg", dir + "/ganz.jpg"});
        m->findChild<QToolButton *>("toolButtonAddImages")->click();
        QCOMPARE(recorded.titles(), QStringList{"Bilder Import"});
        QVERIFY2(recorded.texts().first().contains("unvollständig"), qPrintable(recorded.texts().first()));
        QVERIFY(recorded.texts().first().endsWith("\nabgebrochen.jpg"));
        QCOMPARE(f.column("SELECT caption FROM entry_photo ORDER BY pos"),
                 (QStringList{"durchsichtig.png", "abgebrochen.jpg", "ganz.jpg"}));
        const int imageId = f.count("SELECT photo_image_id FROM entry_photo WHERE caption = 'durchsichtig.png'");
        // Picture and thumbnail are stored as separate JPEGs, and either could lose the white
        // ground, so both are decoded and checked.
        for (const char *column : {"image", "thumbnail"}) {
            QImage stored;
            stored.loadFromData(
                f.diary.scalar(QStringLiteral("SELECT %1 FROM image WHERE id = ?").arg(column), {imageId}).toByteArray());
            // Slightly inside the corner, and compared with 240 instead of 255 because JPEG does
            // not keep white exactly.
            const QColor corner = stored.pixelColor(2, 2);
            QVERIFY2(corner.red() > 240 && corner.green() > 240 && corner.blue() > 240,
                     qPrintable(QStringLiteral("%1: %2").arg(column, corner.name())));
            QVERIFY(isRed(stored.pixelColor(stored.width() / 2, stored.height() / 2)));
        }
    }
};

// The import of a picture the diary cannot take (its working copy may grow no further, as on a
// full disk or under a file-size limit) stops with a message that says why, in front of
// everything: the progress box steps aside for it, and Return closes it.
class TestPhotoImportFailure : public PhotoTestCase
{
    Q_OBJECT
private slots:
    // The click blocks while the message is open, so a timer works inside that nested event loop:
    // it reads the box, waits for the progress box and presses Return. The store is made to fail
    // by limiting the file size of this process to the present size of the working copy.
    void storeFailureIsToldInFront()
    {
        ManagerFixture f(1);
        const QString dir = ovxtest::freshDir("big");
        QStringList files;
        for (int i = 0; i < 3; ++i) {
            files << dir + QStringLiteral("/gross%1.jpg").arg(i);
            QVERIFY(writeBytes(files.last(), markedJpeg(2400, 1800)));
        }
        KAVImageManagerWidget *m = f.open();
        const int before = f.count("SELECT COUNT(*) FROM entry_photo");
        answerFiles(files);

        // An optional, so that reset() can end it before the checks; otherwise it would last until
        // the end of the function.
        std::optional<ovxtest::DesktopBoxes> real;
        real.emplace();
        // Holds copies of what the box showed, because the checks run after the click, when the
        // box has been closed.
        struct Told {
            QString title;
            QString text;
            bool progressShown = false;
            bool closedByReturn = false;
        };
        QList<Told> told;
        // The QPointer becomes null when the box is deleted, so a later box at the same address is
        // not taken for the old one.
        QPointer<QMessageBox> last;
        QTimer answering;
        // The lambda refers to local variables. The timer is declared after them and is therefore
        // destroyed first, so it cannot fire into variables that are gone.
        QObject::connect(&answering, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || box == last)
                return;
            // Set before the wait below: qWaitFor processes events, so this timer fires again
            // meanwhile and must not answer the same box a second time.
            last = box;
            Told one{box->windowTitle(), box->text()};
            const auto progressVisible = [] {
                for (QWidget *window : QApplication::topLevelWidgets())
                    if (qobject_cast<QProgressDialog *>(window) && window->isVisible())
                        return true;
                return false;
            };
            // The progress box would show over the message once its minimum time is up.
            one.progressShown = QTest::qWaitFor(progressVisible, 1500);
            QTest::keyClick(box, Qt::Key_Return);
            one.closedByReturn = !box->isVisible();
            told << one;
            // As the user had to: Cancel on the progress box frees the message.
            for (QWidget *window : QApplication::topLevelWidgets())
                if (auto *progress = qobject_cast<QProgressDialog *>(window))
                    if (progress->isVisible())
                        progress->cancel();
            // A box that ignored the first Return gets another one, so that the click can end and
            // the test fails on closedByReturn instead of hanging.
            if (box && box->isVisible())
                QTest::keyClick(box, Qt::Key_Return);
        });
        answering.start(20);

        // The working copy may not grow: the first picture's rows do not fit.
        const QString workingCopy = f.doc->connection().databaseName();
        // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
        // write fail with EFBIG, the reason the message has to quote.
        const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limitBefore {};
        ::getrlimit(RLIMIT_FSIZE, &limitBefore);
        struct rlimit limit = limitBefore;
        // Only the soft limit is lowered. The hard limit stays, so the old value can be set again
        // without special rights. The limit holds for the whole process, which is why the photo
        // files are written beforehand.
        limit.rlim_cur = rlim_t(QFileInfo(workingCopy).size());
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limit), 0);
        m->findChild<QToolButton *>("toolButtonAddImages")->click();
        ::setrlimit(RLIMIT_FSIZE, &limitBefore);
        // Restored after the limit, so that no write in between can still raise the signal with
        // its deadly default.
        std::signal(SIGXFSZ, previousSignal);
        answering.stop();
        real.reset();

        // Three files were chosen, but the first failure ends the import, so there is one message
        // and not three.
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.first().title, QStringLiteral("Bilder Import"));
        QVERIFY2(told.first().text.startsWith(QStringLiteral("Das Bild\n%1\nkonnte nicht gespeichert werden. Der Import "
                                                             "wurde abgebrochen.")
                                                  .arg(files.first())),
                 qPrintable(told.first().text));
        // The system's reason.
        QVERIFY2(told.first().text.contains(QString::fromLocal8Bit(std::strerror(EFBIG))), qPrintable(told.first().text));
        QVERIFY(!told.first().progressShown);
        QVERIFY(told.first().closedByReturn);
        // Nothing of the import stayed.
        QCOMPARE(f.count("SELECT COUNT(*) FROM entry_photo"), before);
    }
    // A full disk is told in words, not in the database's: the store stops the run; the
    // photos before it stay, the one it stopped at is named.
    void fullDiskIsToldInWords()
    {
        ManagerFixture f(1);
        const QString dir = ovxtest::freshDir("full");
        // The unreadable file comes before the failing one, so the message about the stop must
        // also carry what was collected until then.
        QVERIFY(writeBytes(dir + "/kaputt.jpg", "not a jpeg"));
        QVERIFY(writeBytes(dir + "/gross.jpg", markedJpeg(2400, 1800)));
        KAVImageManagerWidget *m = f.open();
        const int before = f.count("SELECT COUNT(*) FROM entry_photo");
        answerFiles({dir + "/kaputt.jpg", dir + "/gross.jpg"});
        // The working copy may take no more pages: SQLite says "database or disk is full", as on
        // a full disk.
        QSqlQuery pages(f.doc->connection());
        // next() moves to the result row; without it value(0) would have nothing to read.
        QVERIFY(pages.exec("PRAGMA page_count") && pages.next());
        const int count = pages.value(0).toInt();
        // SQLite keeps this limit per connection, so it has to be set on the document's own
        // connection. At the present page count the file cannot grow.
        QVERIFY(pages.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(count)));
        ovxtest::RealBoxes boxes({});
        m->findChild<QToolButton *>("toolButtonAddImages")->click();
        // Lifts the cap again before the checks, so that the database can grow as usual whatever
        // they find.
        QVERIFY(pages.exec("PRAGMA max_page_count = 1073741823"));
        QCOMPARE(boxes.titles, QStringList{"Bilder Import"});
        const QString text = boxes.texts.value(0);
        QVERIFY2(text.startsWith(QStringLiteral("Das Bild\n%1\nkonnte nicht gespeichert werden. Der Import wurde "
                                                "abgebrochen.\nAuf dem Datenträger ist kein Platz mehr frei.")
                                     .arg(dir + "/gross.jpg")),
                 qPrintable(text));
        QVERIFY2(!text.contains("database"), qPrintable(text));
        QVERIFY2(text.contains("\nkaputt.jpg: Die Datei enthält kein lesbares Bild."), qPrintable(text));
        QCOMPARE(f.count("SELECT COUNT(*) FROM entry_photo"), before);
    }
};

// A photo names its defect in relation_id, while the defect keeps its own count in image_cnt. The
// tests check both sides, because an assignment has to change them together.
class TestDefectAssignment : public PhotoTestCase
{
    Q_OBJECT
private slots:
    // A photo moved from defect A (2 photos) to B (none): both have one; the photo takes B's
    // description and company.
    void movingAPhotoToAnotherDefect()
    {
        ManagerFixture f(2);
        // The 2 is just the stored count, as there is one photo row in all. Ending at 1 shows that
        // the count is lowered by the photos moved and not counted anew, which would give 0.
        f.addDefect(500, "Riss A", 2, 0);
        f.addDefect(600, "Fleck B", 0, 77);
        const int photo = f.addPhoto("a.jpg");
        QVERIFY(f.diary.exec("UPDATE entry_photo SET relation_id = 500 WHERE id = ?", {photo}));
        KAVImageManagerWidget *m = f.open();
        ovxtest::RecordedBoxes recorded;
        // The runner takes the place of running the dialog: it picks the second radio button,
        // which is defect 600, and returns the dialog's own result. Other dialogs are rejected.
        ovx::setDialogRunner([](QDialog *dialog) {
            auto *choice = qobject_cast<KAVDeficiencyAssignDialog *>(dialog);
            if (!choice)
                return int(QDialog::Rejected);
            choice->findChildren<QRadioButton *>().at(1)->setChecked(true);
            choice->findChild<QPushButton *>("pushButtonAssign")->click();
            return choice->result();
        });
        f.select({0}, 0);
        m->findChild<QPushButton *>("pbAssignImages2Deficiency")->click();
        QCOMPARE(f.column("SELECT id || ':' || image_cnt FROM entry_progress ORDER BY id"),
                 (QStringList{"500:1", "600:1"}));
        QCOMPARE(f.column("SELECT relation_id || '/' || comment || '/' || company_id FROM entry_photo"),
                 QStringList{"600/Fleck B/77"});
    }

    // One defect: a confirmation, with the selection hint for one photo; Abort changes nothing.
    void oneDefectIsConfirmed()
    {
        ManagerFixture f(2);
        f.addDefect(500, "Riss", 0);
        f.addPhoto("a.jpg");
        KAVImageManagerWidget *m = f.open();
        ovxtest::RecordedBoxes recorded;
        f.select({0}, 0);
        recorded.answer(ovx::BoxButton::Abort);
        m->findChild<QPushButton *>("pbAssignImages2Deficiency")->click();
        QCOMPARE(recorded.texts(), QStringList{"Sollen die Bilder dem Mangel \n'Riss'\n zugeordnet werden?"});
        QVERIFY(recorded.asked.first().informativeText.startsWith("Hinweis:"));
        // Abort must leave the count at 0, and the same photo can then be assigned with a second
        // click.
        QCOMPARE(f.count("SELECT image_cnt FROM entry_progress"), 0);
        recorded.answer(ovx::BoxButton::Ok);
        m->findChild<QPushButton *>("pbAssignImages2Deficiency")->click();
        QCOMPARE(f.count("SELECT image_cnt FROM entry_progress"), 1);
        QCOMPARE(f.count("SELECT relation_id FROM entry_photo"), 500);
    }

    // Photos imported into the defect photos of a report with one defect are offered to it.
    void importOffersTheDefect()
    {
        ManagerFixture f(2);
        f.addDefect(500, "Riss", 0);
        const QString dir = ovxtest::freshDir("defects");
        QVERIFY(writeBytes(dir + "/1.jpg", markedJpeg(64, 48)));
        QVERIFY(writeBytes(dir + "/2.jpg", markedJpeg(64, 48)));
        KAVImageManagerWidget *m = f.open();
        ovxtest::RecordedBoxes recorded;
        recorded.answer(ovx::BoxButton::Ok);
        answerFiles({dir + "/1.jpg", dir + "/2.jpg"});
        m->findChild<QToolButton *>("toolButtonAddImages")->click();
        QCOMPARE(recorded.titles(), QStringList{"Bilder einem Mangel zuordnen"});
        // The hint shown in oneDefectIsConfirmed for a single selected photo must be missing here,
        // where two imported photos are offered.
        QVERIFY(recorded.asked.first().informativeText.isEmpty());
        QCOMPARE(f.count("SELECT image_cnt FROM entry_progress"), 2);
        QCOMPARE(f.column("SELECT relation_id FROM entry_photo"), (QStringList{"500", "500"}));
    }

    void noSelectionOrNoDefect()
    {
        ManagerFixture f(2);
        f.addPhoto("a.jpg");
        KAVImageManagerWidget *m = f.open();
        ovxtest::RecordedBoxes recorded;
        m->grid()->clearSelection();
        QVERIFY(!m->findChild<QPushButton *>("pbAssignImages2Deficiency")->isEnabled());
        // The button is disabled without a selection, so the method behind it is called directly
        // to reach the message.
        m->assignImagesToDefect();
        QCOMPARE(recorded.texts().last(), QStringLiteral("Sie haben kein Bild ausgewählt!"));
        // Row 0 is passed explicitly, so the call gets past the selection check and fails because
        // the report has no defect.
        m->assignImagesToDeficiency({0}, false);
        QVERIFY(recorded.texts().last().startsWith("Sie können die ausgewählten Bilder keinem Mangel zuordnen"));
    }

    // The choice: one line per defect, details with "-" for what is missing, no choice refused.
    void theChoiceDialog()
    {
        ManagerFixture f(2);
        f.addDefect(500, QString("Riss\nin der Wand"), 0);
        // A description of exactly 100 characters is already shortened: 97 characters and three
        // dots, 100 in all.
        f.addDefect(600, QString(100, QLatin1Char('x')), 3);
        ovxtest::RecordedBoxes recorded;
        KAVDeficiencyAssignDialog dialog(f.doc, ManagedReport, true, QString());
        const QList<QRadioButton *> choices = dialog.findChildren<QRadioButton *>();
        QCOMPARE(choices.size(), 2);
        QCOMPARE(choices.at(0)->text(), QStringLiteral("Riss in der Wand"));
        QCOMPARE(choices.at(1)->text(), QString(97, QLatin1Char('x')) + "...");
        // The details keep the full description, unlike the radio button, and take the stored
        // count of 3.
        QCOMPARE(dialog.deficiencyDetails(600),
                 "\nBeschreibung:\n" + QString(100, QLatin1Char('x'))
                     + "\nRaumname: -\nRaumbuch-Nr.: -\nFirma: -\nFrist: -\nAnzahl Bilder: 3");
        // The buttons work without running the dialog. A refused click leaves the chosen id at -1,
        // and the same dialog can still be completed afterwards.
        dialog.findChild<QPushButton *>("pushButtonAssign")->click();
        QCOMPARE(recorded.texts(), QStringList{"Sie haben keinen Mangel ausgewählt."});
        QCOMPARE(dialog.chosenDeficiencyId(), -1);
        choices.at(0)->setChecked(true);
        dialog.findChild<QPushButton *>("pushButtonAssign")->click();
        QCOMPARE(dialog.chosenDeficiencyId(), 500);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
};

// The classes with Q_OBJECT are defined in a .cpp file, so their moc output has to be included at
// the end, after the definitions.
OVX_TEST_CLASS(TestPhotoImport)
OVX_TEST_CLASS(TestPhotoImportFailure)
OVX_TEST_CLASS(TestDefectAssignment)
#include "tst_import.moc"
