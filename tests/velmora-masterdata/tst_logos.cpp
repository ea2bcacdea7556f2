// Velmora's project logos: empty panels, inserting with the panel's alignment, the stored sizes
// of picture and thumbnail, removing and replacing within one transaction, only changed logos
// stored, the print settings and the main window's command.
#include "fixtures.h"
#include "largepictures.h"
#include "masterdatafixture.h"
#include "ovxtest.h"
#include "recordedboxes.h"
#include "filechooser.h"
#include "woxlogodialog.h"
#include "woxproject.h"
#include "woxresources.h"

#include <QCheckBox>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>

using woxtest::column;

namespace {
QString pictureFile(const QSize &size)
{
    const QString path = ovxtest::freshDir() + QStringLiteral("/logo.png");
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkRed);
    image.save(path);
    return path;
}

// Installs the chooser first, because the click on the panel's button asks it for a file. The
// lambda holds the path by value, as it stays installed after this function has returned;
// cleanup() takes it out again.
void insertLogo(WOXLogoDialog &dialog, int index, const QString &file)
{
    ovx::setFileChooser([file](const ovx::FileChoice &) { return file; });
    dialog.panel(index)->findChild<QPushButton *>("pbAppend")->click();
}

// Gives the text of the chosen alignment, or a null string if no radio button of the panel is
// checked, so a comparison with "Links" fails in that case too.
QString checked(WOXLogoDialog &dialog, int index)
{
    for (const QRadioButton *radio : dialog.panel(index)->findChildren<QRadioButton *>())
        if (radio->isChecked())
            return radio->text();
    return QString();
}

// Joins both logos' ids and alignments into one text, as in "7,1,0,0". In SQL the joining gives
// NULL as soon as one part is NULL, and that would read here as an empty string.
QString logoRow()
{
    return column("SELECT logo_image_id || ',' || logo_align || ',' || logo2_image_id || ',' || logo2_align FROM wox")
        .value(0)
        .toString();
}

void ok(WOXLogoDialog &dialog)
{
    dialog.findChild<QPushButton *>("pbOk")->click();
}

// A project whose first logo is stored: the image id.
int storedLogo(woxtest::Window &w, const QSize &size = QSize(300, 100))
{
    // The dialog is never run with exec(): the helpers press its buttons directly, and OK writes
    // the logo. If nothing was stored, the id read back is 0 or a NULL that converts to 0.
    WOXLogoDialog dialog(w.project(), &w.window);
    insertLogo(dialog, 0, pictureFile(size));
    ok(dialog);
    return column("SELECT logo_image_id FROM wox").value(0).toInt();
}
} // namespace

// Each test builds its own window and project. What outlives a test are the settings and the file
// chooser, which init() and cleanup() reset around each test and each data row.
class TestWoxLogos : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { woxInitResources(); }
    void init()
    {
        ovxtest::clearSettings();
        QSettings().setValue("Language", 31);
    }
    // Needed because the chooser is global and may refer to variables of the test that set it: the
    // one in printSettingsAndTheCommand() captures its locals by reference.
    void cleanup() { ovx::setFileChooser({}); }

    void aProjectWithoutLogos()
    {
        woxtest::Window w;
        WOXLogoDialog dialog(w.project(), &w.window);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Logo bearbeiten"));
        for (int index : {0, 1}) {
            QVERIFY(dialog.panel(index)->picture().isNull());
            QCOMPARE(checked(dialog, index), QStringLiteral("Links"));
        }
        // With "Abbrechen" as the default button, Return on the fresh dialog does not accept it.
        QVERIFY(dialog.findChild<QPushButton *>("pbCancel")->isDefault());
        // quote() turns a NULL id into the text NULL. Without it the whole joined value would be
        // NULL, and the comparison before and after OK would hold whatever the other columns
        // contained.
        const QVariantList before =
            column("SELECT quote(logo_image_id) || ',' || logo_align || ',' || logo2_image_id || ',' || logo2_align FROM wox");
        ok(dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Nothing changed: the row stays as it was.
        QCOMPARE(column("SELECT quote(logo_image_id) || ',' || logo_align || ',' || logo2_image_id || ',' || logo2_align "
                        "FROM wox"),
                 before);
    }

    void insertingTakesThePanelsAlignment()
    {
        woxtest::Window w;
        WOXLogoDialog dialog(w.project(), &w.window);
        // The second panel is filled first, so its "Rechts" cannot come from the order of
        // insertion: the alignment belongs to the panel.
        insertLogo(dialog, 1, pictureFile(QSize(40, 20)));
        QCOMPARE(checked(dialog, 1), QStringLiteral("Rechts"));
        insertLogo(dialog, 0, pictureFile(QSize(40, 20)));
        QCOMPARE(checked(dialog, 0), QStringLiteral("Links"));
        // Clears the mark after the pictures were chosen, so that the mark checked at the end can
        // only come from OK.
        w.project()->changes().clear();
        ok(dialog);
        // The stored numbers stand for the radio buttons' positions counted from 1: "Links" is 1
        // and "Rechts" is 3.
        QCOMPARE(column("SELECT logo_align || ',' || logo2_align FROM wox").value(0).toString(), QStringLiteral("1,3"));
        QVERIFY(w.project()->changes().isChanged());
    }

    void storedSizes_data()
    {
        QTest::addColumn<QSize>("logo");
        QTest::addColumn<QString>("stored");
        // With the photo size at 1000, a logo of 3000 x 1500 is stored at a third, 1000 x 500. The
        // small one stays at 100 x 50, as pictures are not enlarged, but its thumbnail is brought
        // up to 240 x 120 like the other.
        QTest::newRow("large") << QSize(3000, 1500) << "1000x500 240x120";
        QTest::newRow("small") << QSize(100, 50) << "100x50 240x120";
    }
    void storedSizes()
    {
        QFETCH(QSize, logo);
        QFETCH(QString, stored);
        QSettings().setValue("Foto/Imagesize", 1000);
        woxtest::Window w;
        const int id = storedLogo(w, logo);
        QVERIFY(id > 0);
        QCOMPARE(column("SELECT image_width || 'x' || image_height || ' ' || thumbnail_width || 'x' || thumbnail_height "
                        "|| ' ' || image_ct || ' ' || thumbnail_ct FROM image WHERE id = ?",
                        {id})
                     .value(0)
                     .toString(),
                 stored + " image/jpeg image/jpeg");
        // Decodes the stored bytes, since the width and height columns alone would not show that
        // the thumbnail really has this size.
        QImage thumbnail;
        QVERIFY(thumbnail.loadFromData(column("SELECT thumbnail FROM image WHERE id = ?", {id}).value(0).toByteArray()));
        QCOMPARE(thumbnail.size(), QSize(240, 120));
    }

    // The edge a logo is read at is the photo size within its range: a damaged setting reads as
    // the default, so that a large logo is scaled while it is read instead of decoded whole
    // (beyond the bound, refused).
    void aDamagedPhotoSizeReadsAsTheDefault()
    {
        QSettings().setValue("Foto/Imagesize", -1);
        woxtest::Window w;
        const QString path = ovxtest::freshDir() + QStringLiteral("/logo.png");
        // 10000 x 8000 brought to the default edge of 1000 is a tenth, 1000 x 800. Were the
        // damaged -1 used as it stands, that size could not come out.
        QVERIFY(ovxtest::writeLargePng(path, 10000, 8000, ovxtest::PngCoding::Plain));
        WOXLogoDialog dialog(w.project(), &w.window);
        ovxtest::RecordedBoxes recorded;
        insertLogo(dialog, 0, path);
        // No box was shown, so the large file was taken and not refused. Comparing the texts
        // instead of a count puts an unexpected message into the test's output.
        QCOMPARE(recorded.texts(), QStringList());
        QCOMPARE(dialog.panel(0)->picture().size(), QSize(1000, 800));
        ok(dialog);
        const int id = column("SELECT logo_image_id FROM wox").value(0).toInt();
        QCOMPARE(column("SELECT image_width || 'x' || image_height FROM image WHERE id = ?", {id}).value(0).toString(),
                 QStringLiteral("1000x800"));
    }

    // A file that gives no picture, or one that would be decoded whole beyond the bound (a BMP
    // of 12000 x 12000 pixels, read from its header), is told with the reason; the panel keeps
    // its logo.
    void aFileThatGivesNoLogoIsTold_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no picture") << QByteArray("Name;Firma;Ort\n") << "Die Datei enthält kein lesbares Bild.";
        QByteArray bmp("BM");
        // Appends the four bytes lowest first, the order a BMP header is written in: 12000 is
        // 0x2EE0 and becomes E0 2E 00 00.
        const auto le32 = [&bmp](quint32 value) {
            for (int shift = 0; shift < 32; shift += 8)
                bmp.append(char((value >> shift) & 0xff));
        };
        for (const quint32 value : {quint32(54 + 192), 0u, 54u, 40u, 12000u, 12000u})
            le32(value);
        // The length has to be given, because the bytes contain zeros and a plain string would end
        // at the first one.
        bmp.append("\x01\x00\x18\x00", 4);
        for (int i = 0; i < 6; ++i)
            le32(0);
        // The header adds up to 2 + 6 * 4 + 4 + 6 * 4 = 54 bytes, and these 192 complete the 54 +
        // 192 announced at its start. They are far too few for 12000 x 12000 pixels, which does
        // not matter, as the refusal rests on the header.
        bmp.append(QByteArray(192, '\x7f'));
        QTest::newRow("too large") << bmp << "Das Bild ist mit 12000 × 12000 Pixeln zu groß, um gelesen zu werden.";
    }
    void aFileThatGivesNoLogoIsTold()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        woxtest::Window w;
        WOXLogoDialog dialog(w.project(), &w.window);
        const QString path = ovxtest::freshDir() + QStringLiteral("/logo.bmp");
        QVERIFY(ovxtest::writeFile(path, bytes));
        ovxtest::RecordedBoxes recorded;
        insertLogo(dialog, 0, path);
        QCOMPARE(recorded.titles(), QStringList{"Logo auswählen"});
        QCOMPARE(recorded.texts(),
                 QStringList{QStringLiteral("Die Datei %1 wurde nicht als Logo übernommen.\n\n").arg(path) + reason});
        QVERIFY(dialog.panel(0)->picture().isNull());
        // The panel must not count as changed either: the refused file leaves no trace that OK
        // could act on.
        QVERIFY(!dialog.panel(0)->isChanged());
    }

    void removing_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("OK") << true;
        QTest::newRow("Abbrechen") << false;
    }
    void removing()
    {
        QFETCH(bool, confirm);
        woxtest::Window w;
        const int id = storedLogo(w);
        const QString before = logoRow();
        WOXLogoDialog dialog(w.project(), &w.window);
        QCOMPARE(dialog.panel(0)->storedImageId(), id);
        dialog.panel(0)->findChild<QPushButton *>("pbDelete")->click();
        // The panel is empty at once, whichever way the dialog ends. The stored row and picture
        // are touched only by OK, which the comparisons after the branch show.
        QVERIFY(dialog.panel(0)->picture().isNull());
        if (confirm)
            ok(dialog);
        else
            dialog.findChild<QPushButton *>("pbCancel")->click();
        QCOMPARE(logoRow(), confirm ? QStringLiteral("0,0,0,0") : before);
        // OK removes the picture itself along with the reference to it, so no unreferenced image
        // row stays behind; after Cancel the one picture is still there.
        QCOMPARE(column("SELECT COUNT(*) FROM image").value(0).toInt(), confirm ? 0 : 1);
    }

    void anUnchangedLogoKeepsItsRow()
    {
        woxtest::Window w;
        const int id = storedLogo(w);
        WOXLogoDialog dialog(w.project(), &w.window);
        // Moves the alignment to the second radio button, stored as 2, without touching the
        // picture. The image id must stay the same, which shows that the picture was not deleted
        // and inserted anew.
        dialog.panel(0)->findChildren<QRadioButton *>().at(1)->setChecked(true);
        ok(dialog);
        QCOMPARE(logoRow(), QStringLiteral("%1,2,0,0").arg(id));
        QCOMPARE(column("SELECT id FROM image"), QVariantList({id}));
    }

    void aReplacedLogoIsWrittenWholeOrNotAtAll()
    {
        ovxtest::RecordedBoxes recorded;
        woxtest::Window w;
        const int id = storedLogo(w);
        // The trigger refuses only updates that name the second logo's alignment. The first logo
        // can therefore be written before the failure comes, which is the state the transaction
        // has to undo.
        QVERIFY(woxtest::exec("CREATE TRIGGER refuse BEFORE UPDATE OF logo2_align ON wox BEGIN "
                              "SELECT RAISE(ABORT, 'refused'); END"));
        WOXLogoDialog dialog(w.project(), &w.window);
        insertLogo(dialog, 0, pictureFile(QSize(50, 50)));
        insertLogo(dialog, 1, pictureFile(QSize(30, 30)));
        ok(dialog);
        // The second logo's row could not be written: the first logo's replacement and the
        // deletion of its old picture are taken back as well, and the dialog stays open.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // One message carries the database's own text. The old image id is the only one left
        // afterwards, so neither of the two new pictures survived, and a depth of 0 shows that the
        // transaction was closed.
        QCOMPARE(recorded.asked.size(), 1);
        QVERIFY(recorded.asked.first().text.contains("refused"));
        QCOMPARE(column("SELECT id FROM image"), QVariantList({id}));
        QCOMPARE(column("SELECT logo_image_id FROM wox").value(0).toInt(), id);
        QCOMPARE(w.project()->transactions().depth(), 0);
    }

    void printSettingsAndTheCommand()
    {
        woxtest::Window w;
        const QString folder = ovxtest::freshDir("logos");
        QSettings().setValue("FileDialogPaths/LogoAddPath", folder);
        const QString file = pictureFile(QSize(30, 30));
        QString start;
        woxtest::DialogScript script([&](QDialog *d) {
            auto *dialog = qobject_cast<WOXLogoDialog *>(d);
            // Set here and not through insertLogo(), because the chooser also has to record the
            // folder it was asked to start in. It may capture by reference, as the dialog runs and
            // ends within this test.
            ovx::setFileChooser([&](const ovx::FileChoice &choice) {
                start = choice.start;
                return file;
            });
            dialog->panel(0)->findChild<QPushButton *>("pbAppend")->click();
            d->findChild<QSpinBox *>("spinBoxLogoHeight")->setValue(40);
            d->findChild<QCheckBox *>("checkBoxUnderHeader")->setChecked(false);
            ok(*dialog);
            return d->result();
        });
        w.trigger("actionEditLogos");
        QCOMPARE(script.seen, QStringList{"WOXLogoDialog"});
        // Compared as directories, so that a different spelling of the same path does not count as
        // a difference.
        QCOMPARE(QDir(start), QDir(folder));
        QCOMPARE(QSettings().value("Logo/LogoPrintHeight").toInt(), 40);
        QCOMPARE(QSettings().value("Logo/printLogosUnderHeader").toBool(), false);
        // Choosing a file moves the remembered folder: it started as the "logos" folder and is now
        // the one that holds the chosen picture.
        QCOMPARE(QSettings().value("FileDialogPaths/LogoAddPath").toString(), QFileInfo(file).absolutePath());
        QVERIFY(column("SELECT logo_image_id FROM wox").value(0).toInt() > 0);
    }
};

OVX_TEST_CLASS(TestWoxLogos)
#include "tst_logos.moc"
