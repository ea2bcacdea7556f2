/*
 * Checks the photo manager outside the import: removing photos, window and column sizes, the
 * photo-album invitation, turning and drawing on the preview, and when the diary counts as
 * changed. The tests fill a ManagerFixture with photos, open the manager, act through its buttons
 * or slots, and compare the grid and preview with the database. Box answers and dialog runners
 * have to be set before the click that needs them. Two table-driven tests call static functions of
 * the manager and need no window.
 */
#include "desktopfont.h"
#include "fixtures.h"
#include "kavdocument.h"
#include "kavdocumentmeta.h"
#include "kavimagemanagerwidget.h"
#include "kavphotofiles.h"
#include "fakeservices.h"
#include "kavsqltablemodel.h"
#include "kavtableview.h"
#include "managerfixture.h"
#include "ovxtest.h"
#include "photofixture.h"
#include "recordedboxes.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

using namespace phototest;

namespace {
// Collects the debug lines written while it lives.
QStringList *debugLines = nullptr;
// A message handler is a plain function pointer and can carry no state, so it finds its list
// through debugLines. Messages of other types are dropped while it is installed.
void collectDebugLines(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtDebugMsg && debugLines)
        debugLines->append(message);
}
// Keeps the previous handler and puts it back at the end of the scope. One at a time: all share
// the one debugLines pointer, which the destructor sets to null.
struct DebugLog {
    QStringList lines;
    QtMessageHandler before;
    DebugLog() : before(qInstallMessageHandler(collectDebugLines)) { debugLines = &lines; }
    ~DebugLog()
    {
        // The handler goes first and the pointer after it, so no message can reach a list that is
        // being destroyed.
        qInstallMessageHandler(before);
        debugLines = nullptr;
    }
};
} // namespace

class TestPhotoManager : public PhotoTestCase
{
    Q_OBJECT
private slots:
    // Rows 2 and 5 of six go (row 5 current): pos 1 to 4 remain, row 3 is current, a picture
    // another photo shows stays, the defect's photo count drops with the photo.
    void removingSelectedPhotos()
    {
        ManagerFixture f(2);
        f.addDefect(500, "Riss", 3);
        QList<int> ids;
        for (int i = 0; i < 6; ++i)
            ids << f.addPhoto(QStringLiteral("foto%1.jpg").arg(i));
        // The picture of row 5 is also given to a photo of another report, so deleting row 5 must
        // leave it in the image table.
        const int shared = f.diary.scalar("SELECT photo_image_id FROM entry_photo WHERE id = ?", {ids.at(5)}).toInt();
        f.diary.insert("entry_photo", {{"id", 900}, {"entry_id", OtherReport}, {"pos", 1}, {"type", 1},
                                       {"photo_image_id", shared}, {"caption", "Kopie"}, {"comment", ""},
                                       {"date", "2024-03-05"}, {"relation_id", -1}});
        QVERIFY(f.diary.exec("UPDATE entry_photo SET relation_id = 500 WHERE id = ?", {ids.at(2)}));
        // Read before the removal, because the photo row that names the picture is gone
        // afterwards.
        const int removedImage = f.diary.scalar("SELECT photo_image_id FROM entry_photo WHERE id = ?", {ids.at(2)}).toInt();
        KAVImageManagerWidget *m = f.open();
        QCOMPARE(m->photoModel()->rowCount(), 6);

        ovxtest::RecordedBoxes recorded;
        recorded.answer(ovx::BoxButton::Ok);
        f.select({2, 5}, 5);
        m->findChild<QToolButton *>("toolButtonRemoveImages")->click();
        QCOMPARE(recorded.texts(), QStringList{"Sie haben 2 Bilder zum Löschen ausgewählt.\nSollen diese Bilder "
                                            "tatsächlich gelöscht werden?"});
        // Limited to the managed report, as the copy in the other report has a pos of its own.
        QCOMPARE(f.column("SELECT pos FROM entry_photo WHERE entry_id = 10 ORDER BY pos"),
                 (QStringList{"1", "2", "3", "4"}));
        QCOMPARE(f.column("SELECT caption FROM entry_photo WHERE entry_id = 10 ORDER BY pos"),
                 (QStringList{"foto0.jpg", "foto1.jpg", "foto3.jpg", "foto4.jpg"}));
        // Six photos less two leave rows 0 to 3, so the old current row 5 no longer exists. Row 3
        // is foto4.jpg, the neighbour above the removed one.
        QCOMPARE(m->grid()->currentIndex().row(), 3);
        QCOMPARE(f.count("SELECT count(*) FROM image WHERE id = ?", {shared}), 1);
        QCOMPARE(f.count("SELECT count(*) FROM image WHERE id = ?", {removedImage}), 0);
        // One of the two removed photos belonged to the defect, so its count goes from 3 to 2.
        QCOMPARE(f.count("SELECT image_cnt FROM entry_progress WHERE id = 500"), 2);
    }

    // The manager needs no more than 1024 x 768 and starts no larger than the screen.
    void startsWithinTheScreen()
    {
        // Declared before the manager, so that it is in place while the manager is built and
        // measured.
        ovxtest::DesktopFont desktopFont;
        KAVImageManagerWidget manager(1);
        // Takes the larger of the layout's hint and the explicit minimum, separately for width and
        // height, since both limit how small the window can get.
        const QSize least = manager.minimumSizeHint().expandedTo(manager.minimumSize());
        const QSize available = manager.screen()->availableGeometry().size();
        QVERIFY2(least.width() <= 1024 && least.height() <= 768,
                 qPrintable(QStringLiteral("least %1 x %2").arg(least.width()).arg(least.height())));
        // On a screen smaller than the least size the window may be as large as that least size,
        // but no larger. With 800 available and 1000 needed, up to 1000 passes.
        QVERIFY2(manager.width() <= qMax(available.width(), least.width())
                     && manager.height() <= qMax(available.height(), least.height()),
                 qPrintable(QStringLiteral("shown %1 x %2 on %3 x %4")
                                .arg(manager.width()).arg(manager.height()).arg(available.width()).arg(available.height())));
    }

    // With row 0 current, row 0 stays current; Abort removes nothing.
    void removingKeepsTheFirstRow()
    {
        ManagerFixture f(1);
        for (int i = 0; i < 3; ++i)
            f.addPhoto(QStringLiteral("foto%1.jpg").arg(i));
        KAVImageManagerWidget *m = f.open();
        ovxtest::RecordedBoxes recorded;
        f.select({0}, 0);
        recorded.answer(ovx::BoxButton::Abort);
        m->findChild<QToolButton *>("toolButtonRemoveImages")->click();
        QCOMPARE(f.count("SELECT count(*) FROM entry_photo"), 3);
        recorded.answer(ovx::BoxButton::Ok);
        // Selected again, so the second attempt does not depend on what Abort left selected.
        f.select({0}, 0);
        // The Delete key has to lead to the same question as the button, here with the wording for
        // a single photo.
        QTest::keyClick(m, Qt::Key_Delete);
        QCOMPARE(recorded.texts().last(), QStringLiteral("Sie haben 1 Bild zum Löschen ausgewählt.\nSoll dieses Bild "
                                                       "tatsächlich gelöscht werden?"));
        QCOMPARE(f.count("SELECT count(*) FROM entry_photo"), 2);
        QCOMPARE(m->grid()->currentIndex().row(), 0);
        // The next photo moved up to row 0, and the preview must follow it instead of going empty.
        QVERIFY(!m->shownPicture().isNull());
    }

    // The button works on the whole category, so no selection is made. Nothing else uses the
    // pictures, so they go with the photos.
    void removingAllPhotos()
    {
        ManagerFixture f(3);
        for (int i = 0; i < 3; ++i)
            f.addPhoto(QStringLiteral("foto%1.jpg").arg(i));
        KAVImageManagerWidget *m = f.open();
        ovxtest::RecordedBoxes recorded;
        recorded.answer(ovx::BoxButton::Ok);
        m->findChild<QToolButton *>("toolButtonRemoveAll")->click();
        QCOMPARE(recorded.titles(), QStringList{"Alle Bilder löschen"});
        QCOMPARE(f.count("SELECT count(*) FROM entry_photo"), 0);
        QCOMPARE(f.count("SELECT count(*) FROM image"), 0);
        QVERIFY(m->shownPicture().isNull());
    }

    // The photo-album invitation by the number of photos in the diary.
    void invitationTable_data()
    {
        QTest::addColumn<int>("photos");
        QTest::addColumn<bool>("firstShown");
        QTest::addColumn<bool>("secondShown");
        // The result is 0 for no invitation, 1 for the first and 2 for the second.
        QTest::addColumn<int>("invitation");
        QTest::newRow("19") << 19 << false << false << 0;
        QTest::newRow("20") << 20 << false << false << 1;
        QTest::newRow("20, shown before") << 20 << true << false << 0;
        QTest::newRow("50 after the first") << 50 << true << false << 0;
        QTest::newRow("80") << 80 << true << false << 2;
        // A diary that passes both marks between two checks gets the second invitation straight
        // away, not both.
        QTest::newRow("85 at once: only the second") << 85 << false << false << 2;
        QTest::newRow("after the second") << 120 << true << true << 0;
    }
    void invitationTable()
    {
        QFETCH(int, photos);
        QFETCH(bool, firstShown);
        QFETCH(bool, secondShown);
        QFETCH(int, invitation);
        QCOMPARE(KAVImageManagerWidget::photoAlbumInvitation(photos, firstShown, secondShown), invitation);
    }

    // OK counts the diary's photos in one query and invites once; without the upload nothing.
    void invitationOnOk()
    {
        ManagerFixture f(1);
        for (int i = 0; i < 20; ++i)
            f.addPhoto(QStringLiteral("foto%1.jpg").arg(i), QSize(40, 30));
        KAVImageManagerWidget *m = f.open();
        QCOMPARE(m->countAllPhotos(), 20);
        ovxtest::RecordedBoxes recorded;
        m->findChild<QPushButton *>("pushButtonOk")->click();
        QVERIFY(recorded.asked.isEmpty());
        // The flag must stay 0 when no invitation was shown, otherwise the first one would be lost
        // once the upload is there.
        QCOMPARE(f.doc->meta().imageUploadAdvertisingMessage1Shown(), 0);

        int uploads = 0;
        ovxtest::FakeScripts scripts;
        scripts.onUploadPhotoAlbum = [&uploads](QWidget *, KAVDocument *) { ++uploads; };
        // OK has closed the manager, so it is shown again before the next click.
        m->show();
        // Picks the first of the box's own buttons, which starts the upload counted above.
        recorded.answerCustom(0);
        m->findChild<QPushButton *>("pushButtonOk")->click();
        QCOMPARE(recorded.titles(), QStringList{"Kostenloser Tarvelo Speicher"});
        QVERIFY(recorded.texts().first().startsWith("Sie haben dem Ostrand bereits 20 Bilder hinzugefügt."));
        QCOMPARE(uploads, 1);
        QCOMPARE(f.doc->meta().imageUploadAdvertisingMessage1Shown(), 1);
        m->show();
        m->findChild<QPushButton *>("pushButtonOk")->click();
        // The flag in the document's meta data is now 1, so with the same 20 photos the third OK
        // asks nothing.
        QCOMPARE(recorded.asked.size(), 1);
    }

    void rescalingColumns_data()
    {
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<int>("free");
        QTest::addColumn<QList<int>>("scaled");
        QTest::newRow("double") << QList<int>{100, 100} << 300 << QList<int>{150, 150};
        // The factor is 150 / 100 = 1.5: 33 becomes 49.5 and 67 becomes 100.5, both rounded up.
        // The sum is then 151, one more than the free width.
        QTest::newRow("half up") << QList<int>{33, 67} << 150 << QList<int>{50, 101};
        // With a sum of 0 there is no factor to divide out, so the widths come back as they are.
        QTest::newRow("sum 0") << QList<int>{0, 0} << 300 << QList<int>{0, 0};
    }
    void rescalingColumns()
    {
        QFETCH(QList<int>, widths);
        QFETCH(int, free);
        QFETCH(QList<int>, scaled);
        QCOMPARE(KAVImageManagerWidget::rescaledWidths(widths, free), scaled);
    }

    // Resizing the manager stretches the columns over the grid without writing to the log.
    void resizingStretchesTheColumnsQuietly()
    {
        ManagerFixture f(1);
        f.addPhoto("a.jpg");
        KAVImageManagerWidget *m = f.open();
        KAVTableView *grid = m->grid();
        // Starts after the manager is open, so only what the resizing writes is collected.
        DebugLog log;
        m->resize(1400, 700);
        QApplication::processEvents();
        int sum = 0;
        for (int column = 0; column < grid->model()->columnCount(); ++column)
            sum += grid->isColumnHidden(column) ? 0 : grid->columnWidth(column);
        // The width left for columns is the grid's width without the row header, the vertical
        // scroll bar and 2 more pixels.
        const int free = grid->width() - grid->verticalHeader()->width() - grid->verticalScrollBar()->width() - 2;
        // Rounding can move each column by up to half a pixel, so a difference of one pixel per
        // column is allowed.
        QVERIFY2(qAbs(sum - free) <= grid->model()->columnCount(), qPrintable(QString("%1 %2").arg(sum).arg(free)));
        QCOMPARE(log.lines, QStringList());
    }

    // Only OK writes the grid sizes, per kind of category.
    void okWritesTheSizes()
    {
        ManagerFixture f(2);
        f.addPhoto("a.jpg");
        KAVImageManagerWidget *m = f.open();
        m->close();
        // Closing without OK must not leave the key behind. A new QSettings object is used for
        // each question.
        QVERIFY(!QSettings().contains("image_manager/columsDfcy"));
        m->show();
        m->findChild<QPushButton *>("pushButtonOk")->click();
        QVERIFY(QSettings().contains("image_manager/columsDfcy"));
        // Category 2 writes its own key and must leave the one for the other kind alone.
        QVERIFY(!QSettings().contains("image_manager/colums"));
    }

    // Opening the manager and pressing OK changes nothing; a turned photo or an edited row does.
    void onlyChangesMarkTheDiary()
    {
        ManagerFixture f(1);
        f.addPhoto("a.jpg");
        f.addPhoto("b.jpg");
        // Adding the photos is not part of the test, so the mark is cleared before the manager
        // opens.
        f.doc->changes().clear();
        KAVImageManagerWidget *m = f.open();
        m->findChild<QPushButton *>("pushButtonOk")->click();
        QVERIFY(!f.doc->changes().isChanged());
        m->show();
        m->close();
        QVERIFY(!f.doc->changes().isChanged());
        m->show();
        m->slot_rotateImageRight();
        m->findChild<QPushButton *>("pushButtonOk")->click();
        QVERIFY(f.doc->changes().isChanged());
        f.doc->changes().clear();
        m->show();
        // The comment column is looked up by name if the grid shows the SQL model directly; with
        // another model column 6 is used.
        auto *photos = qobject_cast<KAVSqlTableModel *>(m->grid()->model());
        QAbstractItemModel *rows = m->grid()->model();
        QVERIFY(rows->setData(rows->index(0, photos ? photos->fieldIndex("comment") : 6), "Riss"));
        // Closing without OK does not take the edit back: the diary still counts as changed.
        m->close();
        QVERIFY(f.doc->changes().isChanged());
    }

    // Turning the previewed photo stores it turned, with a new thumbnail.
    void turningThePreview()
    {
        ManagerFixture f(1);
        f.addPhoto("a.jpg", QSize(400, 300));
        KAVImageManagerWidget *m = f.open();
        QCOMPARE(m->shownPicture().size(), QSize(400, 300));
        m->slot_rotateImageRight();
        QCOMPARE(m->shownPicture().size(), QSize(300, 400));
        // Read without pressing OK, so turning writes to the database at once. The thumbnail is
        // made anew from the upright 300 x 400 picture, 240 high.
        QCOMPARE(f.count("SELECT image_width FROM image"), 300);
        QCOMPARE(f.count("SELECT thumbnail_height FROM image"), 240);
    }

    // The editor opens on the previewed photo; after OK the preview shows the drawing.
    void drawingOnThePreview()
    {
        ManagerFixture f(1);
        f.addPhoto("a.jpg", QSize(800, 600));
        KAVImageManagerWidget *m = f.open();
        ovxtest::RecordedBoxes recorded;
        recorded.answer(ovx::BoxButton::Ok);
        // Stands in for the user at the editor: picks the filled circle, clicks the middle of the
        // photo and presses OK. The editor is sized and shown first, so that its view is laid out
        // when the scene point is clicked.
        ovx::setDialogRunner([](QDialog *dialog) {
            auto *editor = qobject_cast<KAVImageEditorWidget *>(dialog);
            if (!editor)
                return int(QDialog::Rejected);
            editor->resize(820, 710);
            editor->show();
            editor->findChild<QAbstractButton *>("toolButtonSymbolFilledCircle")->click();
            clickScene(editor->view(), QPointF(400, 300));
            editor->findChild<QAbstractButton *>("pushButtonOk")->click();
            editor->hide();
            return editor->result();
        });
        m->findChild<QPushButton *>("pushButtonStartPhotoEditor")->click();
        QCOMPARE(recorded.titles(), QStringList{"Änderungen übernehmen"});
        // The same point as in the editor, because the 800 x 600 photo is shown in the preview at
        // its stored size.
        const QColor centre = m->shownPicture().toImage().pixelColor(400, 300);
        QVERIFY(centre.red() > 200 && centre.green() < 60);
    }

    // An empty category shows the drag hint; a chosen row is selected and previewed.
    void showingTheManager()
    {
        ManagerFixture f(4);
        KAVImageManagerWidget *m = f.open();
        QVERIFY(m->dragHint()->isVisible());
        m->hide();
        ManagerFixture g(5);
        g.addPhoto("a.jpg");
        g.addPhoto("b.jpg", QSize(300, 400));
        // Built by hand instead of through open(), so that a row can be chosen before the manager
        // is shown. The document comes first, then category and report, then the row.
        g.manager = std::make_unique<KAVImageManagerWidget>(5);
        g.manager->slotDocumentOpened(g.doc);
        g.manager->setCategoryAndEntry(5, ManagedReport);
        // The 1 ends up as the current row, so the second photo, 300 x 400, is expected in the
        // preview.
        g.manager->setPhotoCategory(1);
        g.manager->show();
        QCOMPARE(g.manager->grid()->currentIndex().row(), 1);
        QCOMPARE(g.manager->shownPicture().size(), QSize(300, 400));
        QVERIFY(!g.manager->dragHint()->isVisible());
    }
};

OVX_TEST_CLASS(TestPhotoManager)
#include "tst_manager.moc"
