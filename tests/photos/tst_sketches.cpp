/*
 * Follows a sketch from the drawing editor into the diary's tables, and the size of new sketches
 * from its dialog into the settings. The store tests build the editor directly on an image port
 * over a fixture diary, draw a line with simulated clicks and read the rows back with SQL. SQL
 * triggers make the database refuse a write, to show that a failed store leaves the tables and the
 * editor as they were. The form tests take the longer way through the main window, where an
 * installed dialog runner operates the dialogs in place of a user.
 */
#include "dialogrunner.h"
#include "diaryfixture.h"
#include "kavallentrytablemodel.h"
#include "kavconstants.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "kavdocumentimages.h"
#include "kavdocumentimageport.h"
#include "kaveditorwiring.h"
#include "kaventrywidget.h"
#include "kavhelpers.h"
#include "kavimageeditorgraphicsview.h"
#include "kavmainwindow.h"
#include "kavphotoswiring.h"
#include "kavsketchsizedialog.h"
#include "kavsqltablemodel.h"
#include "ovxtest.h"
#include "photofixture.h"
#include "recordedboxes.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QSqlQuery>

using namespace phototest;

namespace {
constexpr int Report = 10;

// A diary with one draft report (id 10) attached to a document.
struct SketchDiary {
    // The rows go in before open(), so the document finds the report already there when it is
    // opened.
    SketchDiary()
    {
        diary.insert("kav", {{"id", 1}, {"name", "Schule"}, {"entrycounter", 1}});
        diary.insert("entry", {{"id", Report}, {"number", "001"}, {"inspection_date", "2024-03-04"}, {"locked", 0}});
        doc = diary.open();
    }
    // The table name is put into the SQL text because a name cannot be bound as a parameter; it
    // has to come from the test itself.
    int count(const QString &table) { return diary.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(table)).toInt(); }

    ovxtest::DiaryFixture diary;
    // Comes from diary.open(); this struct does not delete it.
    KAVDocument *doc = nullptr;
};

// Draws a horizontal line across the editor's picture at height y and presses OK.
void drawLineAndConfirm(KAVImageEditorWidget *editor, qreal y)
{
    // Clicks at scene points need a view that is shown and laid out. An editor that is already
    // visible keeps its size, so points worked out before remain valid.
    if (!editor->isVisible()) {
        editor->resize(820, 710);
        editor->show();
        QApplication::processEvents();
    }
    // The line tool takes two clicks, one for each end. Both have the same y, so the line also
    // passes through the points in between, which the tests sample later.
    editor->findChild<QAbstractButton *>("toolButtonLine")->click();
    clickScene(editor->view(), QPointF(100, y));
    clickScene(editor->view(), QPointF(700, y));
    editor->findChild<QAbstractButton *>("pushButtonOk")->click();
}

// With a missing row or unreadable bytes the result is a null image of size 0 x 0, so the callers'
// size comparison fails before a pixel is judged.
QImage storedPicture(ovxtest::DiaryFixture &diary, int imageId)
{
    QImage image;
    image.loadFromData(diary.scalar("SELECT image FROM image WHERE id = ?", {imageId}).toByteArray(), "JPEG");
    return image;
}

// JPEG is lossy and shifts pure red a little, so the limits leave room on each channel instead of
// asking for exactly 255, 0, 0.
bool isRed(const QColor &c)
{
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}
} // namespace

class TestSketchStore : public PhotoTestCase
{
    Q_OBJECT
private slots:
    // A new sketch becomes an image row with a photo row "Zeichnung" of its category; the
    // stored JPEG shows the line drawn.
    void newSketchIsStored()
    {
        SketchDiary d;
        QVERIFY(d.doc);
        // Cleared first, so that the change flag checked at the end can only come from storing the
        // sketch.
        d.doc->changes().clear();
        KAVDocumentImagePort port(d.doc);
        // Image id -1 stands for a picture not stored yet; the report and category 2 tell the
        // editor where the photo row belongs. For an existing image the id is given and both of
        // these are 0, as in editedPhotoReplacesItsPicture.
        KAVImageEditorWidget editor(&port, -1, Report, plainPicture(800, 600), 2);
        drawLineAndConfirm(&editor, 300);
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        const int imageId = editor.newImageId();
        QVERIFY(imageId > 0);
        QCOMPARE(d.count("image"), 1);
        // The row is joined into one string, so a single comparison covers the report, category 2,
        // position 1, caption, image id and date. The date expected here is today's, although the
        // report is dated 2024-03-04.
        QCOMPARE(ovxtest::columnValues(d.diary.db(),
                                       "SELECT entry_id || '/' || type || '/' || pos || '/' || caption || '/' || "
                                       "photo_image_id || '/' || date FROM entry_photo"),
                 QStringList{QStringLiteral("10/2/1/Zeichnung/%1/%2")
                                 .arg(imageId)
                                 .arg(QDate::currentDate().toString(Qt::ISODate))});
        const QImage stored = storedPicture(d.diary, imageId);
        QCOMPARE(stored.size(), QSize(800, 600));
        // The sample point goes through clickedPoint with the same view that was clicked, so it
        // follows the position the clicks really had in the picture.
        const QPointF onLine = clickedPoint(editor.view(), QPointF(400, 300));
        QVERIFY(isRed(stored.pixelColor(onLine.toPoint())));
        // This point is 200 pixels above the line and must be exactly white: drawing may not touch
        // the rest of the picture.
        QCOMPARE(stored.pixelColor(400, 100), QColor(Qt::white));
        QVERIFY(d.doc->changes().isChanged());
    }

    // A refused image leaves no photo row; a refused photo row leaves no image. The editor
    // stays open and says so.
    void failedStoreLeavesNothing_data()
    {
        QTest::addColumn<QString>("table");
        QTest::newRow("image refused") << "image";
        QTest::newRow("photo row refused") << "entry_photo";
    }
    void failedStoreLeavesNothing()
    {
        QFETCH(QString, table);
        SketchDiary d;
        // RAISE(ABORT) undoes only the failing statement. When the photo row is refused, an image
        // row inserted before it would therefore remain unless the store takes it back, and that
        // is what the second data row checks.
        QVERIFY(d.diary.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON %1 BEGIN "
                                            "SELECT RAISE(ABORT, 'refused'); END")
                                 .arg(table)));
        ovxtest::RecordedBoxes recorded;
        KAVDocumentImagePort port(d.doc);
        KAVImageEditorWidget editor(&port, -1, Report, plainPicture(800, 600), 1);
        drawLineAndConfirm(&editor, 300);
        QVERIFY(editor.isVisible());
        QCOMPARE(editor.newImageId(), -1);
        QCOMPARE(recorded.asked.size(), 1);
        QCOMPARE(recorded.asked.first().icon, ovx::BoxIcon::Critical);
        // The trigger's own text has to reach the message, so the user sees the reason given by
        // the database.
        QVERIFY(recorded.texts().first().contains("refused"));
        QCOMPARE(d.count("image"), 0);
        QCOMPARE(d.count("entry_photo"), 0);
        // The model is checked besides the table, because a row left behind in the model would not
        // show up in the SQL count.
        KAVSqlTableModel *photos = d.doc->models().modelEntryPhoto1(Report);
        photos->fetchAll();
        QCOMPARE(photos->rowCount(), 0);

        // Once the refusal is gone, the same OK stores the sketch.
        QVERIFY(d.diary.exec("DROP TRIGGER refuse"));
        // The line is not drawn again: the editor must have kept the picture and its drawing
        // through the failure.
        editor.findChild<QAbstractButton *>("pushButtonOk")->click();
        QVERIFY(editor.newImageId() > 0);
        QCOMPARE(d.count("image"), 1);
        QCOMPARE(d.count("entry_photo"), 1);
    }

    // An edited photo replaces its picture and thumbnail; a refused update keeps the old one
    // and the editor open.
    void editedPhotoReplacesItsPicture()
    {
        SketchDiary d;
        const int imageId = d.doc->images().insertImage(plainPicture(1000, 750));
        QVERIFY(imageId > 0);
        // The raw bytes are kept, not a decoded picture, so that even storing the same picture
        // encoded again would be noticed.
        const QByteArray before = d.diary.scalar("SELECT image FROM image WHERE id = ?", {imageId}).toByteArray();
        ovxtest::RecordedBoxes recorded;
        KAVDocumentImagePort port(d.doc);
        KAVImageEditorWidget editor(&port, imageId, 0, d.doc->images().imagePixmap(imageId), 0);

        QVERIFY(d.diary.exec("CREATE TRIGGER refuse BEFORE UPDATE ON image BEGIN SELECT RAISE(ABORT, 'locked'); END"));
        // The answer is queued before the click, since the box comes up while OK is still being
        // handled. The second attempt below needs an answer of its own.
        recorded.answer(ovx::BoxButton::Ok);
        drawLineAndConfirm(&editor, 400);
        QVERIFY(editor.isVisible());
        QVERIFY(recorded.texts().last().contains("locked"));
        QCOMPARE(d.diary.scalar("SELECT image FROM image WHERE id = ?", {imageId}).toByteArray(), before);

        QVERIFY(d.diary.exec("DROP TRIGGER refuse"));
        recorded.answer(ovx::BoxButton::Ok);
        editor.findChild<QAbstractButton *>("pushButtonOk")->click();
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        QVERIFY(editor.changesApplied());
        const QImage stored = storedPicture(d.diary, imageId);
        QCOMPARE(stored.size(), QSize(1000, 750));
        QVERIFY(isRed(stored.pixelColor(clickedPoint(editor.view(), QPointF(400, 400)).toPoint())));
        QImage thumbnail;
        thumbnail.loadFromData(d.diary.scalar("SELECT thumbnail FROM image WHERE id = ?", {imageId}).toByteArray());
        // Both edges shrink by the same factor: 1000 * 0.24 = 240 and 750 * 0.24 = 180.
        QCOMPARE(thumbnail.size(), QSize(240, 180));
        // Editing an existing image must not add a photo row; the image was inserted without one.
        QCOMPARE(d.count("entry_photo"), 0);
    }
};

class TestSketchSize : public PhotoTestCase
{
    Q_OBJECT
private slots:
    void showsTheStoredSize_data()
    {
        QTest::addColumn<QVariant>("width");
        QTest::addColumn<QVariant>("height");
        QTest::addColumn<int>("shownWidth");
        QTest::addColumn<int>("shownHeight");
        QTest::newRow("nothing stored") << QVariant() << QVariant() << 800 << 600;
        QTest::newRow("stored") << QVariant(1200) << QVariant(900) << 1200 << 900;
        // A stored edge outside the dialog's range is damage: its default is used instead.
        QTest::newRow("too large") << QVariant(20000) << QVariant(600) << 800 << 600;
        QTest::newRow("too small") << QVariant(0) << QVariant(50) << 800 << 600;
        // The text is beyond the range of int, so the width falls back to 800, while the valid
        // height of 900 is kept: the two edges are judged separately.
        QTest::newRow("beyond int") << QVariant(QStringLiteral("99999999999")) << QVariant(900) << 800 << 900;
    }
    void showsTheStoredSize()
    {
        QFETCH(QVariant, width);
        QFETCH(QVariant, height);
        QFETCH(int, shownWidth);
        QFETCH(int, shownHeight);
        // An invalid width stands for a first start: nothing is written, and both keys stay absent
        // from the settings.
        if (width.isValid()) {
            QSettings().setValue("sketch/width", width);
            QSettings().setValue("sketch/height", height);
        }
        KAVSketchSizeDialog dialog;
        dialog.show();
        QCOMPARE(dialog.widthField()->value(), shownWidth);
        QCOMPARE(dialog.heightField()->value(), shownHeight);
        // Asked before OK is pressed, while the settings still hold the raw values, so
        // kavSketchSize() has to apply the same range check as the dialog. OK then writes the
        // corrected size back.
        QCOMPARE(kavSketchSize(), QSize(shownWidth, shownHeight));
        dialog.findChild<QPushButton *>("pushButtonOk")->click();
        QCOMPARE(QSettings().value("sketch/width").toInt(), shownWidth);
        QCOMPARE(QSettings().value("sketch/height").toInt(), shownHeight);
    }

    // "Standardeinstellung" only fills the fields; cancel stores nothing.
    void defaultsThenCancel()
    {
        // Both values differ from the defaults 800 x 600, so a default stored by mistake would
        // show after the cancel.
        QSettings().setValue("sketch/width", 1500);
        QSettings().setValue("sketch/height", 1000);
        KAVSketchSizeDialog dialog;
        dialog.show();
        dialog.findChild<QPushButton *>("pushButtonDefault")->click();
        QCOMPARE(dialog.widthField()->value(), 800);
        QCOMPARE(dialog.heightField()->value(), 600);
        dialog.findChild<QPushButton *>("pushButtonCancel")->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(QSettings().value("sketch/width").toInt(), 1500);
        QCOMPARE(QSettings().value("sketch/height").toInt(), 1000);
    }
};

// The sketch buttons of the report form and the settings command of the main window.
class TestSketchInForm : public PhotoTestCase
{
    Q_OBJECT
private slots:
    void sketchFromTheReportForm()
    {
        ovxtest::RecordedBoxes recorded;
        // The wiring has to come before the window is built; sketchSizeCommandNeedsPhotos shows
        // the window without it.
        kavWireReportEditor();
        kavWirePhotos();
        // Not the default size, so an editor opening with 900 x 700 proves that the settings were
        // read.
        QSettings().setValue("sketch/width", 900);
        QSettings().setValue("sketch/height", 700);
        KAVMainWindow window;
        QVERIFY(window.document()->create());
        KAVDocument *doc = window.document();
        auto *form = qobject_cast<KAVEntryWidget *>(window.form().widgetEntry);
        QVERIFY(form);
        window.form().actionEntryNew->trigger();
        const int entryId = doc->models().modelEntryAll()->valueAt(form->currentRow(), "id", Qt::EditRole).toInt();
        QVERIFY(entryId > 0);
        // Creating the diary and the report may have marked changes already; from here on the flag
        // speaks for the sketch alone.
        doc->changes().clear();

        auto *sketch = form->findChild<QPushButton *>("pushButtonSketch3");
        QVERIFY(sketch && sketch->isEnabled());
        QSize editedSize;
        // The runner takes the place of the dialog's own event loop and works inside click(), so
        // its results are ready on the next line. A dialog other than the editor is rejected, and
        // editedSize then stays invalid and fails the comparison.
        ovx::setDialogRunner([&editedSize](QDialog *dialog) {
            auto *editor = qobject_cast<KAVImageEditorWidget *>(dialog);
            if (!editor)
                return int(QDialog::Rejected);
            editedSize = editor->picture().size();
            drawLineAndConfirm(editor, 300);
            editor->hide();
            return editor->result();
        });
        sketch->click();
        QCOMPARE(editedSize, QSize(900, 700));
        QSqlQuery query(doc->connection());
        QVERIFY(query.exec("SELECT type, caption, photo_image_id FROM entry_photo"));
        QVERIFY(query.next());
        // The 3 in the button's name is the category the photo row must carry.
        QCOMPARE(query.value(0).toInt(), 3);
        QCOMPARE(query.value(1).toString(), QStringLiteral("Zeichnung"));
        const int imageId = query.value(2).toInt();
        QVERIFY(!query.next());
        QVERIFY(doc->images().imagePixmap(imageId).width() == 900);
        QVERIFY(doc->changes().isChanged());
    }

    void sketchSizeCommand()
    {
        kavWirePhotos();
        KAVMainWindow window;
        QAction *action = window.form().actionSettingsSketchSize;
        QVERIFY(action->isEnabled());
        int runs = 0;
        ovx::setDialogRunner([&runs](QDialog *dialog) {
            ++runs;
            auto *sizes = qobject_cast<KAVSketchSizeDialog *>(dialog);
            if (!sizes)
                return int(QDialog::Rejected);
            sizes->show();
            // The width alone is changed; OK has to store it. The counter shows that the command
            // ran one dialog and not several.
            sizes->widthField()->setValue(640);
            sizes->findChild<QPushButton *>("pushButtonOk")->click();
            return sizes->result();
        });
        action->trigger();
        QCOMPARE(runs, 1);
        QCOMPARE(QSettings().value("sketch/width").toInt(), 640);
    }

    // Without the photo management the command stays disabled.
    void sketchSizeCommandNeedsPhotos()
    {
        KAVMainWindow window;
        QVERIFY(!window.form().actionSettingsSketchSize->isEnabled());
    }
};

OVX_TEST_CLASS(TestSketchStore)
OVX_TEST_CLASS(TestSketchSize)
OVX_TEST_CLASS(TestSketchInForm)
#include "tst_sketches.moc"
