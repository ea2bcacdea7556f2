// The photo list of a defect: adding photos with their capture dates and the portrait hint,
// removing photos (diary photos remembered), turning, the photo editor in Velmora's build, and
// the photo count however the dialog ends.
#include "dialogrunner.h"
#include "fixtures.h"
#include "ovxtest.h"
#include "planfixture.h"
#include "realboxes.h"
#include "recordedboxes.h"
#include "filechooser.h"
#include "woxphotoeditor.h"
#include "woxphotoinfodialog.h"
#include "woxrecords.h"
#include "woxsqltablemodel.h"
#include "woxtableview.h"
#include "woxtooltips.h"

#include <QGraphicsView>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSqlQuery>
#include <QToolButton>

using plantest::PlanProject;

namespace {
// A missing button fails the test with its name as the message. QVERIFY2 returns from this helper
// only, so the calling test runs on to its next check.
void click(QWidget *dialog, const char *name)
{
    auto *button = dialog->findChild<QAbstractButton *>(QString::fromLatin1(name));
    QVERIFY2(button, name);
    button->click();
}

// Clicks a button of a dialog a runner holds (no test macros there).
void press(QWidget *dialog, const char *name)
{
    // A missing button is passed over silently here. It shows only through the checks the test
    // makes once the runner has returned.
    if (auto *button = dialog->findChild<QAbstractButton *>(QString::fromLatin1(name)))
        button->click();
}

// Stands in for the file dialog: whatever is asked, the answer is these paths, one per line. The
// list is captured by value because the chooser stays set after this call, until cleanup() takes
// it away.
void choose(const QStringList &files)
{
    ovx::setFileChooser([files](const ovx::FileChoice &) { return files.join(QLatin1Char('\n')); });
}

// A photo of the defect stored as its picture and photo row; the row's id.
int addPhoto(PlanProject &p, int defectId, int width, int height, const QString &caption, int ostrelId = -1,
             const QString &comment = QString())
{
    // The picture goes in first, since the photo row refers to it by image_id. The default
    // ostrelId of -1 makes a photo of the defect's own, and the diary test passes 5 instead. The
    // fixed date keeps the rows the same on each run.
    const int imageId = p->images().insertImage(plantest::jpegFile(width, height, caption + ".jpg"));
    WOXPhotoRecord photo;
    photo.defect_id = defectId;
    photo.caption = caption;
    photo.comment = comment;
    photo.image_id = imageId;
    photo.ostrel_id = ostrelId;
    photo.date = QDate(2020, 1, 1);
    const int row = p->records().appendPhotoInfo(photo);
    const int id = p->models().photoInfoModel()->fieldData(row, "id").toInt();
    return p->models().photoInfoModel()->submitChanges(false) ? id : -1;
}

// Builds the photo list the way the tests need it: table set up, then shown. It keeps a pointer to
// the project inside the PlanProject, so declare it after that object. Locals are destroyed in
// reverse order, and the dialog then goes before its project.
struct Dialog {
    Dialog(PlanProject &p, int defectId) : dialog(&p.project, defectId)
    {
        dialog.initTableView();
        dialog.show();
    }
    WOXPhotoInfoDialog dialog;
};
} // namespace

// Each test makes its own PlanProject, so no rows pass from one to the next. What would wait for a
// user is answered by code: choose() for the file dialog, a dialog runner for the photo editor,
// and RecordedBoxes or RealBoxes for the message boxes. Answers have to be set before the click
// that asks for them. Results are checked in the shared models and, through stored(), in the
// database.
class TestPhotoList : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        ovxtest::clearSettings();
    }
    // Qt Test runs this after each test, also after one that failed and returned early. The dialog
    // runners capture locals of their test by reference, so one left in place would refer to
    // variables that are gone. The help tooltips are switched back on because
    // editorWithoutHelpTexts() turns them off.
    void cleanup()
    {
        ovx::setFileChooser({});
        ovx::setDialogRunner({});
        setHelpToolTipsActive(true);
    }

    void addsPhotosWithTheirDates()
    {
        ovxtest::RecordedBoxes recorded;
        PlanProject p;
        const int defect = p.addDefect("Riss");
        const int other = p.addDefect("Anderer");
        // A photo of another defect, which the list must not show: the dialog below still starts
        // with 0 rows.
        addPhoto(p, other, 100, 80, "Fremd");
        const QString jpeg = plantest::jpegFile(800, 600, "Wand.jpg", "2014:05:03 17:22:10");
        const QString png = plantest::pngFile(400, 300, "Decke.png", QDate(2019, 8, 7));
        const QString missing = ovxtest::freshDir() + "/fehlt.jpg";
        // The missing file stands between the two good ones, so the test also shows that the
        // import goes on after a failure.
        choose({jpeg, missing, png});
        Dialog d(p, defect);
        QCOMPARE(d.dialog.table()->model()->rowCount(), 0);
        QVERIFY(!d.dialog.findChild<QPushButton *>("pbStartPhotoEditor")->isEnabled());
        click(&d.dialog, "pbAddImages");
        QCOMPARE(recorded.titles(), QStringList{"Fehler Fotoimport"});
        QCOMPARE(recorded.texts(), QStringList{"Folgende Dateien wurden nicht importiert:\nfehlt.jpg: existiert nicht."});
        WOXSqlTableModel *photos = p->models().photoInfoModel();
        QCOMPARE(photos->rowCount(), 2);
        // Rows are looked up by caption, so the date checks don't depend on the order of the
        // model.
        QHash<QString, int> rows;
        for (int row = 0; row < photos->rowCount(); ++row)
            rows.insert(photos->fieldData(row, "caption").toString(), row);
        // The JPEG takes its date from the EXIF capture time, the PNG from the day its file was
        // last changed.
        QCOMPARE(photos->fieldData(rows.value("Wand.jpg"), "date").toDate(), QDate(2014, 5, 3));
        QCOMPARE(photos->fieldData(rows.value("Decke.png"), "date").toDate(), QDate(2019, 8, 7));
        for (int row : rows) {
            QCOMPARE(photos->fieldData(row, "comment").toString(), QString());
            QCOMPARE(photos->fieldData(row, "ostrel_id").toInt(), -1);
            QCOMPARE(photos->fieldData(row, "defect_id").toInt(), defect);
        }
        // Positions count imported photos, not chosen files: the missing second file leaves no
        // gap, and the third file gets 2.
        QCOMPARE(photos->fieldData(rows.value("Wand.jpg"), "pos").toInt(), 1);
        QCOMPARE(photos->fieldData(rows.value("Decke.png"), "pos").toInt(), 2);
        QCOMPARE(photos->fieldData(d.dialog.table()->currentIndex().row(), "caption").toString(),
                 QStringLiteral("Decke.png"));
        QVERIFY(d.dialog.pictureShown());
        QVERIFY(d.dialog.findChild<QPushButton *>("pbStartPhotoEditor")->isEnabled());
        QVERIFY(p->changes().isChanged());
    }

    // The photos of one run that could not be imported are named in one real box, each with
    // why, and a JPEG that ends early (imported as it is, its lower part grey) is named too.
    void damagedPhotosInOneBox()
    {
        PlanProject p;
        const int defect = p.addDefect("Riss");
        const QString dir = ovxtest::freshDir();
        const QString whole = plantest::jpegFile(800, 600, "Wand.jpg", QString());
        QByteArray bytes = ovxtest::readFile(whole);
        // Cuts the file to its first 60 percent: 50000 bytes would become 30000. The start with
        // the picture's size survives while the lower part of the pixels is lost. Multiplying
        // before dividing matters, as 6 / 10 alone is 0 in integers.
        QVERIFY(ovxtest::writeFile(dir + "/abgebrochen.jpg", bytes.left(bytes.size() * 6 / 10)));
        QVERIFY(ovxtest::writeFile(dir + "/kaputt.jpg", "not a jpeg"));
        QVERIFY(ovxtest::writeFile(dir + "/auch kaputt.png", "not a png either"));
        choose({dir + "/kaputt.jpg", whole, dir + "/abgebrochen.jpg", dir + "/auch kaputt.png"});
        Dialog d(p, defect);
        ovxtest::RealBoxes boxes({});
        click(&d.dialog, "pbAddImages");
        QCOMPARE(boxes.titles, QStringList{"Fehler Fotoimport"});
        // Files that failed come first, in the order they were chosen. The incomplete one follows
        // in a paragraph of its own, though it was chosen before the last failure.
        QCOMPARE(boxes.texts.value(0),
                 QStringLiteral("Folgende Dateien wurden nicht importiert:\n"
                                "kaputt.jpg: Die Datei enthält kein lesbares Bild.\n"
                                "auch kaputt.png: Die Datei enthält kein lesbares Bild.\n\n"
                                "Folgende Dateien sind unvollständig: ihre Bilder enden vorzeitig, der fehlende untere "
                                "Teil ist grau. Sie wurden so importiert; entfernen Sie sie, wenn Sie die vollständigen "
                                "Dateien haben:\nabgebrochen.jpg"));
        // The whole photo and the cut one are in the list. The two unreadable files left no row.
        QCOMPARE(p->models().photoInfoModel()->rowCount(), 2);
    }

    // A full disk is told in words, not in the database's.
    void fullDiskIsToldInWords()
    {
        PlanProject p;
        const int defect = p.addDefect("Riss");
        const QString big = plantest::jpegFile(2400, 1800, "Gross.jpg", QString());
        choose({big});
        Dialog d(p, defect);
        QSqlQuery pages(p->connection());
        QVERIFY(pages.exec("PRAGMA page_count") && pages.next());
        // Stands in for a full disk: with the limit at the present page count the database file
        // can't grow, and the large photo needs new pages. SQLite keeps this limit per connection,
        // so it has to be set on the project's own.
        QVERIFY(pages.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages.value(0).toInt())));
        ovxtest::RealBoxes boxes({});
        click(&d.dialog, "pbAddImages");
        // Lifts the limit before the first check. A failing QCOMPARE returns at once, and the
        // project would then be closed with a database that can't grow.
        QVERIFY(pages.exec("PRAGMA max_page_count = 1073741823"));
        QCOMPARE(boxes.titles, QStringList{"Fehler Fotoimport"});
        QCOMPARE(boxes.texts.value(0), QStringLiteral("Folgende Dateien wurden nicht importiert:\n"
                                                      "Gross.jpg: Auf dem Datenträger ist kein Platz mehr frei."));
        QCOMPARE(p->models().photoInfoModel()->rowCount(), 0);
    }

    void portraitHint_data()
    {
        QTest::addColumn<QList<QSize>>("sizes");
        QTest::addColumn<int>("hints");
        // The hint depends on height divided by width: 840 / 600 is 1.4 and brings it, 804 / 600
        // is 1.34 and doesn't. The last row has three tall pictures (1.4, 1.5 and 2) but expects
        // 1, because the hint comes once per import and not once per photo.
        QTest::newRow("600 x 840") << QList<QSize>{QSize(600, 840)} << 1;
        QTest::newRow("600 x 804") << QList<QSize>{QSize(600, 804)} << 0;
        QTest::newRow("landscape") << QList<QSize>{QSize(840, 600)} << 0;
        QTest::newRow("three portraits") << QList<QSize>{QSize(600, 840), QSize(600, 900), QSize(300, 600)} << 1;
    }
    void portraitHint()
    {
        QFETCH(QList<QSize>, sizes);
        QFETCH(int, hints);
        ovxtest::RecordedBoxes recorded;
        PlanProject p;
        const int defect = p.addDefect("Riss");
        QStringList files;
        for (const QSize &size : sizes)
            files << plantest::jpegFile(size.width(), size.height(), QStringLiteral("f%1.jpg").arg(files.size()));
        choose(files);
        Dialog d(p, defect);
        click(&d.dialog, "pbAddImages");
        // count() compares whole titles, so a box named "Fehler Fotoimport" would not be taken for
        // the hint. The photos are imported with or without it, as the row count shows.
        QCOMPARE(recorded.titles().count("Fotoimport"), hints);
        QCOMPARE(p->models().photoInfoModel()->rowCount(), sizes.size());
    }

    void removesPhotosAndRemembersDiaryPhotos()
    {
        ovxtest::RecordedBoxes recorded;
        PlanProject p;
        const int defect = p.addDefect("Riss");
        const int diary = addPhoto(p, defect, 100, 80, "Aus dem Tagebuch", 5);
        const int own = addPhoto(p, defect, 100, 80, "Eigenes");
        const int kept = addPhoto(p, defect, 100, 80, "Bleibt");
        // The image ids are read now because the photo rows that lead to them are gone after the
        // removal.
        const int diaryImage = p.stored("photo_info", diary, "image_id").toInt();
        const int ownImage = p.stored("photo_info", own, "image_id").toInt();
        Dialog d(p, defect);
        QItemSelectionModel *selection = d.dialog.table()->selectionModel();
        // Drops whatever row the dialog selected by itself, so that exactly the two photos picked
        // by id are removed.
        selection->clearSelection();
        for (int id : {diary, own})
            selection->select(p->models().photoInfoModel()->indexOfId(id, "caption"),
                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
        recorded.answer(ovx::BoxButton::Ok);
        click(&d.dialog, "pbRemoveImages");
        QCOMPARE(recorded.titles(), QStringList{"Fotos löschen"});
        QCOMPARE(recorded.texts(), QStringList{"Sie haben 2 Fotos zum Löschen ausgewählt.\nSollen diese Foto tatsächlich "
                                            "gelöscht werden?"});
        QCOMPARE(p.storedCount("photo_info"), 1);
        QCOMPARE(p.stored("photo_info", kept, "id").toInt(), kept);
        QVERIFY(p.stored("image", diaryImage, "id").isNull());
        QVERIFY(p.stored("image", ownImage, "id").isNull());
        // Both photos lose their row and picture, but only the one with an ostrel_id leaves an
        // entry here. The entry keeps the defect and the 5, while the photo with -1 is forgotten.
        QCOMPARE(p.storedCount("deleted_ostrel_photo_info"), 1);
        WOXSqlTableModel *deleted = p->models().deletedOstrelPhotoInfoModel();
        QCOMPARE(deleted->fieldData(0, "defect_id").toInt(), defect);
        QCOMPARE(deleted->fieldData(0, "ostrel_id").toInt(), 5);
        QCOMPARE(deleted->fieldData(0, "restore_on_import").toInt(), 1);
        QVERIFY(d.dialog.pictureShown());
        QCOMPARE(d.dialog.table()->currentIndex().row(), 0);
        // The Delete key asks the same.
        recorded.answer(ovx::BoxButton::Abort);
        // After the removal the dialog has moved on to the remaining photo, so the key acts on one
        // row and the question uses the singular. Abort leaves that photo in place.
        QTest::keyClick(d.dialog.table(), Qt::Key_Delete);
        QCOMPARE(recorded.texts().last(),
                 QStringLiteral("Sie haben 1 Foto zum Löschen ausgewählt.\nSoll dieses Foto tatsächlich gelöscht werden?"));
        QCOMPARE(p.storedCount("photo_info"), 1);
    }

    void turnsAPhoto()
    {
        PlanProject p;
        const int defect = p.addDefect("Riss");
        const int photo = addPhoto(p, defect, 800, 600, "Wand");
        const int image = p.stored("photo_info", photo, "image_id").toInt();
        Dialog d(p, defect);
        QMenu *menu = d.dialog.createTurnMenu();
        QVERIFY(menu);
        QCOMPARE(menu->actions().size(), 3);
        QCOMPARE(menu->actions().at(2)->text(), QStringLiteral("Bild um 180° drehen"));
        delete menu;
        d.dialog.slot_rotateImageLeft();
        QCOMPARE(p.stored("image", image, "image_width").toInt(), 600);
        QCOMPARE(p.stored("image", image, "image_height").toInt(), 800);
        // The thumbnail turns with the picture: 600 x 800 scaled by 0.3 gives 180 x 240.
        QCOMPARE(p.stored("image", image, "thumbnail_width").toInt(), 180);
        QCOMPARE(p.stored("image", image, "thumbnail_height").toInt(), 240);
        // The marked corner went to the bottom left.
        const QImage once = p->images().readImagePixmap(image).toImage();
        // In the 800 x 600 picture the mark is at the top left. A left turn takes the point (20,
        // 20) to about (20, 780). Colours are compared with wide limits, since JPEG doesn't keep
        // them exactly.
        QVERIFY(qRed(once.pixel(20, 780)) > 200 && qBlue(once.pixel(20, 780)) < 80);
        QCOMPARE(d.dialog.imageInPreview(), image);
        QVERIFY(p->changes().isChanged());
        // Three more left turns complete the circle, so size and mark must be back where they
        // began.
        for (int i = 0; i < 3; ++i)
            d.dialog.slot_rotateImageLeft();
        const QImage back = p->images().readImagePixmap(image).toImage();
        QCOMPARE(back.size(), QSize(800, 600));
        QVERIFY(qRed(back.pixel(20, 20)) > 200 && qBlue(back.pixel(20, 20)) < 80);
        // A half turn keeps the size and moves the mark from (20, 20) to about (780, 580).
        d.dialog.slot_flipImage();
        const QImage flipped = p->images().readImagePixmap(image).toImage();
        QVERIFY(qRed(flipped.pixel(780, 580)) > 200);
        // Turning in the list leaves this flag at 0. The photo editor sets it to 1, as
        // drawsWithThePhotoEditor() checks.
        QCOMPARE(p.stored("photo_info", photo, "ostrel_data_modified").toInt(), 0);
    }

    void noMenuWithoutAPicture()
    {
        PlanProject p;
        const int defect = p.addDefect("Riss");
        Dialog d(p, defect);
        QVERIFY(!d.dialog.pictureShown());
        // With no picture shown the menu is null, so a caller has to test it before use.
        QVERIFY(!d.dialog.createTurnMenu());
    }

    void photoCount_data()
    {
        QTest::addColumn<QString>("way");
        // The second value is what photoCount() acts on: the name of the button to click, the
        // Escape key, or close() as the window's close box would call it.
        QTest::newRow("close button") << "pbClose";
        QTest::newRow("escape") << "escape";
        QTest::newRow("close box") << "close";
    }
    void photoCount()
    {
        QFETCH(QString, way);
        PlanProject p;
        const int defect = p.addDefect("Riss");
        const int other = p.addDefect("Anderer");
        for (const char *caption : {"Eins", "Zwei", "Drei"})
            addPhoto(p, defect, 100, 80, caption);
        addPhoto(p, other, 100, 80, "Fremd");
        Dialog d(p, defect);
        // The count stays 0 while the dialog is open and is set when it ends. All three ways have
        // to lead through that step. The result is 3, without the other defect's photo.
        QCOMPARE(d.dialog.photoCount(), 0);
        if (way == "pbClose")
            click(&d.dialog, "pbClose");
        else if (way == "escape")
            QTest::keyClick(&d.dialog, Qt::Key_Escape);
        else
            d.dialog.close();
        QVERIFY(!d.dialog.isVisible());
        QCOMPARE(d.dialog.photoCount(), 3);
    }

    // The list leaves the shared photo model unfiltered: deleting another defect afterwards
    // takes that defect's photos along.
    void leavesTheModelUnfiltered()
    {
        PlanProject p;
        const int shown = p.addDefect("Riss");
        const int other = p.addDefect("Anderer");
        addPhoto(p, shown, 100, 80, "Eins");
        const int otherPhoto = addPhoto(p, other, 100, 80, "Fremd");
        const int otherImage = p.stored("photo_info", otherPhoto, "image_id").toInt();
        {
            // The block makes sure the dialog is closed and destroyed before the model is looked
            // at again. While it is open, its filter shows in the shared model as 1 row instead of
            // 2.
            Dialog d(p, shown);
            QCOMPARE(p->models().photoInfoModel()->rowCount(), 1);
            click(&d.dialog, "pbClose");
        }
        QCOMPARE(p->models().photoInfoModel()->rowCount(), 2);
        // Deleting takes a row number of the defect model, not an id. With the filter still set,
        // the other defect's photo would be missing from the shared model at this point.
        QVERIFY(p->records().deleteDefect(p->models().defectModel()->rowOfId(other)));
        QVERIFY(p.stored("photo_info", otherPhoto, "id").isNull());
        QVERIFY(p.stored("image", otherImage, "id").isNull());
    }

    void sortingKeepsTheSelection()
    {
        PlanProject p;
        const int defect = p.addDefect("Riss");
        addPhoto(p, defect, 100, 80, "A", -1, "c");
        const int b = addPhoto(p, defect, 100, 80, "B", -1, "a");
        addPhoto(p, defect, 100, 80, "C", -1, "b");
        Dialog d(p, defect);
        WOXTableView *table = d.dialog.table();
        table->selectRowAndFocus(p->models().photoInfoModel()->rowOfId(b));
        // The comments are c, a, b, so sorting gives the order B, C, A and moves B from row 1 to
        // row 0. The selection has to follow the photo and not stay on row 1.
        table->sortByColumn(p->models().photoInfoModel()->fieldIndex("comment"), Qt::AscendingOrder);
        // sortByColumn() sorts without a click on the header, so the signal of such a click is
        // sent by hand for whatever listens to it.
        emit table->horizontalHeader()->sectionClicked(p->models().photoInfoModel()->fieldIndex("comment"));
        const QModelIndexList selected = table->selectionModel()->selectedRows();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.first().row(), 0);
        QCOMPARE(p->models().photoInfoModel()->fieldData(0, "id").toInt(), b);
    }

    void drawsWithThePhotoEditor()
    {
        ovxtest::RecordedBoxes recorded;
        PlanProject p;
        const int defect = p.addDefect("Riss");
        const int photo = addPhoto(p, defect, 800, 600, "Wand");
        const int image = p.stored("photo_info", photo, "image_id").toInt();
        // Starts from an unchanged project, so that isChanged() at the end speaks for the editor
        // and not for the setup.
        p->changes().clear();
        Dialog d(p, defect);
        QStringList names;
        QString viewTip, lineTip, cancelTip;
        bool oldNames = true;
        // Runs in place of the editor's own modal loop and rejects other dialogs. Names and
        // tooltips are only collected here and compared after the click, because the test macros
        // return without a value and this lambda must return an int.
        ovx::setDialogRunner([&](QDialog *dialog) -> int {
            auto *editor = qobject_cast<WOXPhotoEditor *>(dialog);
            if (!editor)
                return int(QDialog::Rejected);
            for (const char *name : {"tbLine", "tbImageRotateRight", "pbOk", "pbCancel", "gvImageEditor", "lblDraw",
                                     "lblFoto"})
                if (editor->findChild<QWidget *>(QString::fromLatin1(name)))
                    names << QString::fromLatin1(name);
            oldNames = editor->findChild<QWidget *>("toolButtonLine") != nullptr;
            viewTip = editor->findChild<QWidget *>("gvImageEditor")->toolTip();
            lineTip = editor->findChild<QWidget *>("tbLine")->toolTip();
            cancelTip = editor->findChild<QWidget *>("pbCancel")->toolTip();
            press(editor, "tbImageRotateRight");
            // Pressing pbOk asks for confirmation before it returns, so the answer has to be ready
            // first.
            recorded.answer(ovx::BoxButton::Ok);
            press(editor, "pbOk");
            return editor->result();
        });
        click(&d.dialog, "pbStartPhotoEditor");
        QCOMPARE(names.size(), 7);
        QVERIFY(!oldNames);
        QCOMPARE(viewTip, WOXTooltips::instance()->text(94));
        QCOMPARE(lineTip, WOXTooltips::instance()->text(98));
        QCOMPARE(cancelTip, WOXTooltips::instance()->text(130));
        QCOMPARE(recorded.titles(), QStringList{"Änderungen übernehmen"});
        QCOMPARE(p.stored("image", image, "image_width").toInt(), 600);
        QCOMPARE(p->images().readImagePixmap(image).size(), QSize(600, 800));
        // The flag is set though this photo has no ostrel_id: it records an edit, not where the
        // photo came from.
        QCOMPARE(p.stored("photo_info", photo, "ostrel_data_modified").toInt(), 1);
        QVERIFY(p->changes().isChanged());
        QCOMPARE(d.dialog.imageInPreview(), image);
    }

    void editorWithoutHelpTexts()
    {
        setHelpToolTipsActive(false);
        PlanProject p;
        // The help texts are switched off before the editor is built. The picture is passed in
        // directly, so no photo has to be stored for this test.
        WOXPhotoEditor editor(&p.project, 1, QPixmap(400, 300));
        QCOMPARE(editor.findChild<QWidget *>("tbLine")->toolTip(), QString());
        QCOMPARE(editor.findChild<QWidget *>("gvImageEditor")->toolTip(), QString());
        // Only the prefix is shortened, toolButton to tb, pushButton to pb and label to lbl. The
        // rest of the name stays.
        QCOMPARE(WOXPhotoEditor::velmoraObjectName("toolButtonArrow7"), QStringLiteral("tbArrow7"));
        QCOMPARE(WOXPhotoEditor::velmoraObjectName("pushButtonOk"), QStringLiteral("pbOk"));
        QCOMPARE(WOXPhotoEditor::velmoraObjectName("labelSymbols"), QStringLiteral("lblSymbols"));
    }

    void cancelledEditorStoresNothing()
    {
        ovxtest::RecordedBoxes recorded;
        PlanProject p;
        const int defect = p.addDefect("Riss");
        const int photo = addPhoto(p, defect, 800, 600, "Wand");
        const int image = p.stored("photo_info", photo, "image_id").toInt();
        Dialog d(p, defect);
        ovx::setDialogRunner([&](QDialog *dialog) -> int {
            auto *editor = qobject_cast<WOXPhotoEditor *>(dialog);
            if (!editor)
                return int(QDialog::Rejected);
            press(editor, "tbImageRotateRight");
            // Abort keeps the editor open; the rotation is not stored.
            recorded.answer(ovx::BoxButton::Abort);
            press(editor, "pbOk");
            // Ends the run as a cancelled editor would. The picture must still be 800 wide and the
            // flag 0, although the rotation was made on the editor's own copy.
            return int(QDialog::Rejected);
        });
        click(&d.dialog, "pbStartPhotoEditor");
        QCOMPARE(p.stored("image", image, "image_width").toInt(), 800);
        QCOMPARE(p.stored("photo_info", photo, "ostrel_data_modified").toInt(), 0);
    }
};

OVX_TEST_CLASS(TestPhotoList)
#include "tst_photoinfodialog.moc"
