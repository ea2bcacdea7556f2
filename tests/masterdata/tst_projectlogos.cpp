// The project logo dialog as the main window runs it: pictures stored within the photo size with
// their thumbnails, alignment codes, only changed logos stored anew, a failed store that changes
// nothing, the print settings, and Enter cancelling.
#include "covxprojectlogodialog.h"
#include "filechooser.h"
#include "kavdocument.h"
#include "kavmainwindow.h"
#include "masterdatafixture.h"
#include "ovxtest.h"
#include "realboxes.h"
#include "recordedboxes.h"
#include "resourcetraps.h"

#include <QAction>
#include <QBuffer>
#include <QFile>
#include <QCheckBox>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>

using mdtest::WindowFixture;

namespace {
// Saves an opaque, single-colour PNG of exactly the given size and returns its path. The name
// becomes the file name, so a test that swaps one logo for another passes two different names.
QString pictureFile(const QString &name, const QSize &size)
{
    const QString path = ovxtest::freshDir("logos") + "/" + name + ".png";
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    image.save(path);
    return path;
}

// The chooser answers every file dialog with the path.
void chooseFile(const QString &path)
{
    // The path is captured by value because the chooser runs later, when the parameter no longer
    // exists.
    ovx::setFileChooser([path](const ovx::FileChoice &) { return path; });
}

COvxProjectLogoPanel *panel(QDialog *dialog, int index)
{
    // The cast is unchecked, so the dialog must be the one opened by actionSettingsProjectLogo.
    // Index 0 is the first tab, 1 the second.
    return static_cast<COvxProjectLogoDialog *>(dialog)->panel(index);
}

void insertLogo(QDialog *dialog, int index)
{
    // The click asks the installed file chooser for a path, so a chooser has to be set before this
    // is called.
    panel(dialog, index)->findChild<QPushButton *>("pbAppend")->click();
}

// Returns the label of the checked radio button, or an empty string when none is checked. The
// label alone does not give the stored code: without a logo "Links" is checked while the code is
// 0.
QString checkedAlignment(QDialog *dialog, int index)
{
    for (const QRadioButton *radio : panel(dialog, index)->findChildren<QRadioButton *>()) {
        if (radio->isChecked())
            return radio->text();
    }
    return QString();
}

void clickOk(QDialog *dialog)
{
    // Clicking the real button takes the dialog's own store path. When the store is refused the
    // dialog is not accepted, and its result stays Rejected.
    dialog->findChild<QPushButton *>("pbOk")->click();
}
} // namespace

// Each test builds its own WindowFixture, triggers the menu action and works on the dialog inside
// the callback. Afterwards it checks the kav row, the image table or QSettings, so what counts is
// what was stored, not what the dialog showed.
class TestProjectLogos : public mdtest::MasterDataTestCase
{
    Q_OBJECT
private slots:
    // The longer side is limited to 1000 for the picture and brought to 240 for the thumbnail.
    // 4000x3000 is divided by 4 to 1000x750, and its thumbnail is 240x180. 100x50 is not enlarged,
    // but its thumbnail is, by 2.4 to 240x120. 600x1200 shows that the height counts when it is
    // the longer side.
    void sizes_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<QSize>("thumbnail");
        QTest::newRow("large") << QSize(4000, 3000) << QSize(1000, 750) << QSize(240, 180);
        QTest::newRow("small") << QSize(100, 50) << QSize(100, 50) << QSize(240, 120);
        QTest::newRow("upright") << QSize(600, 1200) << QSize(500, 1000) << QSize(120, 240);
    }
    void sizes()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, stored);
        QFETCH(QSize, thumbnail);
        WindowFixture f;
        QVERIFY(f.window->form().actionSettingsProjectLogo->isEnabled());
        chooseFile(pictureFile("logo", picture));
        // -1 is neither Accepted (1) nor Rejected (0), so the comparison below also fails if the
        // callback never ran.
        int result = -1;
        f.triggerWith("actionSettingsProjectLogo", [&](QDialog *d) {
            insertLogo(d, 0);
            clickOk(d);
            result = d->result();
            return result;
        });
        QCOMPARE(result, int(QDialog::Accepted));
        const int id = f.kav("logo_image_id").toInt();
        QVERIFY(id > 0);
        // A new logo on the first tab gets code 1, left, without a radio button being touched.
        QCOMPARE(f.kav("logo_align").toInt(), 1);
        const QVariantList size{id};
        QCOMPARE(QSize(f.scalar("SELECT image_width FROM image WHERE id = ?", size).toInt(),
                       f.scalar("SELECT image_height FROM image WHERE id = ?", size).toInt()),
                 stored);
        QCOMPARE(QSize(f.scalar("SELECT thumbnail_width FROM image WHERE id = ?", size).toInt(),
                       f.scalar("SELECT thumbnail_height FROM image WHERE id = ?", size).toInt()),
                 thumbnail);
        // The stored bytes are decoded as well, so the width and height columns cannot differ from
        // the real picture unnoticed.
        QCOMPARE(QImage::fromData(f.scalar("SELECT image FROM image WHERE id = ?", size).toByteArray()).size(), stored);
        // The chosen file was a PNG; the diary holds it re-encoded as JPEG.
        QCOMPARE(f.scalar("SELECT image_ct FROM image WHERE id = ?", size).toString(), QString("image/jpeg"));
    }

    // New logos are left on the first tab and right on the second; the radio buttons give the
    // codes; a removed logo stores id 0 and code 0 and leaves no image row behind.
    void alignments()
    {
        WindowFixture f;
        chooseFile(pictureFile("logo", QSize(300, 100)));
        QStringList checked;
        f.triggerWith("actionSettingsProjectLogo", [&](QDialog *d) {
            // A new diary has no logo: "Links" on both tabs.
            for (int i : {0, 1})
                checked << checkedAlignment(d, i) + "=" + QString::number(panel(d, i)->alignment());
            insertLogo(d, 0);
            insertLogo(d, 1);
            checked << checkedAlignment(d, 0) << checkedAlignment(d, 1);
            // The second radio button in child order stands for code 2, which is expected in
            // logo_align below. The second tab keeps its default, "Rechts", which is code 3.
            panel(d, 0)->findChildren<QRadioButton *>().at(1)->setChecked(true);
            clickOk(d);
            return d->result();
        });
        QCOMPARE(checked, (QStringList{"Links=0", "Links=0", "Links", "Rechts"}));
        QCOMPARE(f.kav("logo_align").toInt(), 2);
        QCOMPARE(f.kav("logo2_align").toInt(), 3);
        QCOMPARE(f.scalar("SELECT COUNT(*) FROM image").toInt(), 2);

        int read = -1;
        f.triggerWith("actionSettingsProjectLogo", [&](QDialog *d) {
            // The reopened dialog has to read the code back from the diary; a panel that fell back
            // to its default would give 1.
            read = panel(d, 0)->alignment();
            panel(d, 1)->findChild<QPushButton *>("pbDelete")->click();
            clickOk(d);
            return d->result();
        });
        QCOMPARE(read, 2);
        QCOMPARE(f.kav("logo2_image_id").toInt(), 0);
        QCOMPARE(f.kav("logo2_align").toInt(), 0);
        QCOMPARE(f.scalar("SELECT COUNT(*) FROM image").toInt(), 1);
    }

    // Only a changed logo is stored anew: OK without a change keeps the row; a replaced logo's
    // row goes.
    void onlyChangedLogosAreStored()
    {
        WindowFixture f;
        chooseFile(pictureFile("first", QSize(200, 100)));
        f.triggerWith("actionSettingsProjectLogo", [&](QDialog *d) {
            insertLogo(d, 0);
            clickOk(d);
            return d->result();
        });
        const int first = f.kav("logo_image_id").toInt();
        f.triggerWith("actionSettingsProjectLogo", [&](QDialog *d) {
            // OK is clicked with the logo loaded but untouched, so the id must survive; storing it
            // again would insert a row with another id.
            clickOk(d);
            return d->result();
        });
        QCOMPARE(f.kav("logo_image_id").toInt(), first);
        chooseFile(pictureFile("second", QSize(120, 60)));
        f.triggerWith("actionSettingsProjectLogo", [&](QDialog *d) {
            // Replacing is done as a user would do it, by deleting and then inserting in the same
            // run, so OK sees one changed logo.
            panel(d, 0)->findChild<QPushButton *>("pbDelete")->click();
            insertLogo(d, 0);
            clickOk(d);
            return d->result();
        });
        const int second = f.kav("logo_image_id").toInt();
        QVERIFY(second != first);
        // Exactly one id may be left, which proves both that the new row exists and that the
        // replaced one was deleted.
        QCOMPARE(f.column("SELECT id FROM image"), QStringList{QString::number(second)});
        QCOMPARE(f.scalar("SELECT image_width FROM image").toInt(), 120);
    }

    // A store the diary refuses rolls both logos back and keeps the dialog open; the settings
    // stay as they were.
    void failedStoreChangesNothing()
    {
        // Declared before the fixture, so it is destroyed after the window and is still there for
        // a message box raised while the window closes.
        ovxtest::RecordedBoxes recorded;
        WindowFixture f;
        // The trigger refuses the second logo's column. RAISE(ABORT) undoes just the running
        // statement, so image rows inserted before it disappear only if the store rolls back its
        // whole transaction.
        QVERIFY(f.exec("CREATE TRIGGER refuse BEFORE UPDATE OF logo2_image_id ON kav "
                       "BEGIN SELECT RAISE(ABORT, 'logo refused'); END"));
        chooseFile(pictureFile("logo", QSize(200, 100)));
        int result = -1;
        f.triggerWith("actionSettingsProjectLogo", [&](QDialog *d) {
            insertLogo(d, 0);
            insertLogo(d, 1);
            // A changed print height makes it visible if the settings were written although the
            // store failed.
            d->findChild<QSpinBox *>("spinBoxLogoHeight")->setValue(40);
            clickOk(d);
            result = d->result();
            return result;
        });
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(recorded.asked.size(), 1);
        QCOMPARE(recorded.texts().first(), QStringLiteral("Die Logos wurden nicht gespeichert.\n\nlogo refused"));
        QCOMPARE(f.scalar("SELECT COUNT(*) FROM image").toInt(), 0);
        // NULL, not 0: the column was never written, whereas a removed logo stores 0.
        QVERIFY(f.kav("logo_image_id").isNull());
        QVERIFY(!QSettings().contains("Logo/LogoPrintHeight"));
    }

    // Checks the defaults, height 25 and the box ticked, and that OK stores both settings even
    // when no logo was inserted.
    void printSettings()
    {
        WindowFixture f;
        QList<int> shown;
        f.triggerWith("actionSettingsProjectLogo", [&](QDialog *d) {
            shown << d->findChild<QSpinBox *>("spinBoxLogoHeight")->value()
                  << int(d->findChild<QCheckBox *>("checkBoxUnderHeader")->isChecked());
            // setValue() clamps to the spin box's range, so storing 0 also needs a minimum that
            // allows it.
            d->findChild<QSpinBox *>("spinBoxLogoHeight")->setValue(0);
            d->findChild<QCheckBox *>("checkBoxUnderHeader")->setChecked(false);
            clickOk(d);
            return d->result();
        });
        QCOMPARE(shown, (QList<int>{25, 1}));
        QSettings settings;
        QCOMPARE(settings.value("Logo/LogoPrintHeight").toInt(), 0);
        QCOMPARE(settings.value("Logo/printLogosUnderHeader").toBool(), false);
    }

    // Enter cancels: nothing is stored.
    void enterCancels()
    {
        WindowFixture f;
        chooseFile(pictureFile("logo", QSize(200, 100)));
        int result = -1;
        f.triggerWith("actionSettingsProjectLogo", [&](QDialog *d) {
            // QDialog's handling of Return clicks a default button only while that button is
            // visible, so the dialog has to be shown first.
            d->show();
            // A logo is waiting to be stored, so an Enter that accepted the dialog would leave an
            // image row.
            insertLogo(d, 0);
            QTest::keyClick(d, Qt::Key_Return);
            result = d->result();
            return result;
        });
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(f.scalar("SELECT COUNT(*) FROM image").toInt(), 0);
    }

    // A logo with a transparent background is stored on white, picture and thumbnail alike,
    // as the page headers print it.
    void transparentLogoOnWhite()
    {
        WindowFixture f;
        const QString path = ovxtest::freshDir("logos") + "/durchsichtig.png";
        QImage logo(300, 100, QImage::Format_ARGB32);
        // Qt::transparent is black with alpha 0; simply dropping the alpha channel would give a
        // black background.
        logo.fill(Qt::transparent);
        // The opaque block covers x 100 to 199 and y 30 to 69, so it contains the centre at (150,
        // 50) and leaves the corners transparent. Scaled to a 240x80 thumbnail it still covers the
        // centre.
        for (int y = 30; y < 70; ++y)
            for (int x = 100; x < 200; ++x)
                logo.setPixelColor(x, y, Qt::darkBlue);
        QVERIFY(logo.save(path));
        chooseFile(path);
        f.triggerWith("actionSettingsProjectLogo", [&](QDialog *d) {
            insertLogo(d, 0);
            clickOk(d);
            return d->result();
        });
        const QVariantList id{f.kav("logo_image_id")};
        // A column name cannot be bound as a value, so it is put into the SQL text; the id stays
        // bound.
        for (const char *column : {"image", "thumbnail"}) {
            const QImage stored =
                QImage::fromData(f.scalar(QStringLiteral("SELECT %1 FROM image WHERE id = ?").arg(column), id).toByteArray());
            QVERIFY(!stored.isNull());
            const QColor corner = stored.pixelColor(1, 1);
            // The limits leave room for the small colour shifts of lossy compression. Qt::darkBlue
            // is (0, 0, 128), hence blue above 100 and red below 40 in the middle.
            QVERIFY2(corner.red() > 240 && corner.green() > 240 && corner.blue() > 240, qPrintable(corner.name()));
            const QColor middle = stored.pixelColor(stored.width() / 2, stored.height() / 2);
            QVERIFY2(middle.blue() > 100 && middle.red() < 40, qPrintable(middle.name()));
        }
    }

    // A JPEG that ends early is refused with a message instead of a logo with a grey lower part.
    void cutOffLogoRefused()
    {
        ovxtest::RecordedBoxes recorded;
        WindowFixture f;
        QImage picture(400, 300, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(picture.save(&buffer, "JPEG", 90));
        const QString path = ovxtest::freshDir("logos") + "/abgebrochen.jpg";
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The first half keeps the JPEG header, so the file is recognised as a picture and runs
        // out of data only while its pixels are decoded.
        file.write(bytes.left(bytes.size() / 2));
        file.close();
        chooseFile(path);
        bool shown = true;
        f.triggerWith("actionSettingsProjectLogo", [&](QDialog *d) {
            insertLogo(d, 0);
            shown = !panel(d, 0)->picture().isNull();
            // OK is clicked although the logo was refused, to show that nothing of it reaches the
            // image table.
            clickOk(d);
            return d->result();
        });
        QVERIFY(!shown);
        QCOMPARE(recorded.asked.size(), 1);
        QVERIFY2(recorded.texts().first().contains("unvollständig"), qPrintable(recorded.texts().first()));
        QCOMPARE(f.scalar("SELECT COUNT(*) FROM image").toInt(), 0);
    }

    // A chosen file whose name holds a picture tag and that is no picture: the real box names
    // the file as it is named and opens nothing the name names.
    void refusedFileNamedAsText_data()
    {
        ovxtest::ResourceTraps::addRows();
    }
    void refusedFileNamedAsText()
    {
        QFETCH(int, trap);
        ovxtest::ResourceTraps traps;
        QVERIFY(traps.isValid());
        // The content is 500 bytes of plain text under a .png name, so reading it as a picture
        // fails and the message has to name the file.
        const QString path = traps.fileNaming(ovxtest::ResourceTraps::Trap(trap), "logo", ".png",
                                              QByteArray("kein Bild\n").repeated(50));
        QVERIFY(!path.isEmpty());
        WindowFixture f;
        chooseFile(path);
        ovxtest::RealBoxes boxes({});
        // grab() renders the box, so a picture named in its text would be loaded now if the text
        // were taken as HTML.
        boxes.whenShown = [](QMessageBox *box) { box->grab(); };
        f.triggerWith("actionSettingsProjectLogo", [&](QDialog *d) {
            insertLogo(d, 0);
            clickOk(d);
            return d->result();
        });
        QCOMPARE(boxes.titles, QStringList{"Logo auswählen"});
        QVERIFY2(boxes.texts.first().contains(path), qPrintable(boxes.texts.first()));
        QVERIFY2(traps.opened().isEmpty(), qPrintable(traps.opened()));
        QCOMPARE(boxes.html, QList<bool>{false});
        QCOMPARE(f.scalar("SELECT COUNT(*) FROM image").toInt(), 0);
    }

    // The file dialog starts in the remembered logo folder and remembers the new one.
    void logoFolder()
    {
        WindowFixture f;
        const QString file = pictureFile("logo", QSize(20, 10));
        QSettings().setValue("Logo/logo directory", "/tmp");
        QString start;
        // Not chooseFile(), because the start folder passed in the request must be recorded. The
        // captured locals outlive the dialog run below.
        ovx::setFileChooser([&](const ovx::FileChoice &choice) {
            start = choice.start;
            return file;
        });
        f.triggerWith("actionSettingsProjectLogo", [&](QDialog *d) {
            insertLogo(d, 1);
            // The dialog ends without OK, so the folder must be remembered as soon as a file is
            // chosen.
            return int(QDialog::Rejected);
        });
        QCOMPARE(start, QString("/tmp"));
        QCOMPARE(QSettings().value("Logo/logo directory").toString(), QFileInfo(file).absolutePath());
    }
};

OVX_TEST_CLASS(TestProjectLogos)
#include "tst_projectlogos.moc"
