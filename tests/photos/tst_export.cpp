#include "dialogrunner.h"
#include "diaryfixture.h"
#include "documentresults.h"
#include "filechooser.h"
#include "kavallentrytablemodel.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "kavdocumentadapter.h"
#include "kaveditorwiring.h"
#include "kaventrywidget.h"
#include "kavfileexistsdialog.h"
#include "kavimageexportdialogs.h"
#include "kavimagemanagerwidget.h"
#include "kavmainwindow.h"
#include "kavphotoexport.h"
#include "kavphotofiles.h"
#include "kavphotoswiring.h"
#include "fakeservices.h"
#include "kavtableview.h"
#include "managerfixture.h"
#include "modaldialog.h"
#include "ovxtest.h"
#include "photofixture.h"
#include "plantedname.h"
#include "recordedboxes.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QToolButton>
#include <QTranslator>

using namespace phototest;

namespace {
// The program's German catalogue (the texts whose source is not the German a user reads), as
// kavdesk installs it for German.
struct GermanCatalogue {
    QTranslator translator;
    GermanCatalogue()
    {
        if (translator.load(QStringLiteral("kav_de"), ovxtest::buildDir() + QStringLiteral("/Translations")))
            QCoreApplication::installTranslator(&translator);
    }
    ~GermanCatalogue() { QCoreApplication::removeTranslator(&translator); }
};

// Every "file exists" question answered alike.
void answerFileExists(bool replace, bool forAll, int *asked)
{
    ovx::setDialogRunner([replace, forAll, asked](QDialog *dialog) {
        if (auto *formats = qobject_cast<KAVImageFileFormatDialog *>(dialog)) {
            formats->findChild<QPushButton *>("pushButtonOK")->click();
            return formats->result();
        }
        auto *exists = qobject_cast<KAVFileExistsDialog *>(dialog);
        if (!exists)
            return int(QDialog::Rejected);
        ++*asked;
        if (auto *all = exists->findChild<QCheckBox *>())
            all->setChecked(forAll);
        exists->findChild<QPushButton *>(replace ? "pushButtonReplaceFile" : "pushButtonKeepFile")->click();
        return exists->result();
    });
}
// A saved diary Neubau.qk2 whose report 007 by author 3 holds the defect photos 42 and 12345 of
// one stored picture, exported as "Neubau_Bericht_007-3_Mängel_0042.png" and "..._12345.png".
// Its path; empty when it could not be made.
QString neubauDiary()
{
    ovxtest::DiaryFixture diary;
    const QByteArray picture = markedJpeg(40, 30);
    bool made = diary.exec("INSERT INTO meta (key, value) VALUES ('fileversion', '0.4')")
                && diary.insert("kav", {{"id", 1}, {"name", "Neubau"}}) > 0
                && diary.insert("entry", {{"id", 5}, {"number", "007"}, {"locked", 1}, {"user_id", "3"}}) > 0
                && diary.insert("image", {{"id", 9}, {"image", picture}, {"image_ct", "image/jpeg"}, {"thumbnail", picture}})
                       > 0;
    for (int id : {42, 12345})
        made = made
               && diary.insert("entry_photo", {{"id", id}, {"entry_id", 5}, {"pos", id}, {"type", 2},
                                               {"photo_image_id", 9}, {"relation_id", -1}})
                      > 0;
    diary.close();
    const QString path = diary.dir() + "/Neubau.qk2";
    return made && QFile::rename(diary.path(), path) ? path : QString();
}

// The main window over the document store with neubauDiary() open and the photo management
// wired, German as kavdesk loads it, the boxes recorded; the diary closed at the end.
struct NeubauInWindow {
    ~NeubauInWindow() { window.closeDocument(false); }
    GermanCatalogue german;
    ovxtest::RecordedBoxes recorded;
    const QString path = neubauDiary();
    const bool wired = (kavWirePhotos(), true);
    ovxtest::RealDocuments documents;
    KAVMainWindow window;
    const bool opened = !path.isEmpty() && window.openDocument(path, false, true) == ovx::OpenResult::Opened;
};
} // namespace

class TestPhotoExport : public PhotoTestCase
{
    Q_OBJECT
private slots:
    void fileNames_data()
    {
        QTest::addColumn<QString>("diary");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("user");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::newRow("defect photo") << "/d/Schule.qk2" << "007" << "MK" << 42 << 2 << "Schule_Bericht_007-MK_Mängel_0042";
        QTest::newRow("no author") << "/d/Neubau.qk2" << "007" << "" << 42 << 1
                                   << "Neubau_Bericht_007_Leistungsstand_0042";
        QTest::newRow("letter kept") << "/d/N.qk2" << "012ab" << "" << 7 << 3 << "N_Bericht_012a_Behinderungen_0007";
        QTest::newRow("draft") << "/d/N.qk2" << "012 (Entwurf)" << "" << 12345 << 5 << "N_Bericht_012_Baustoffe_12345";
        QTest::newRow("no number, no word") << "" << "Entwurf" << "" << 1 << 9 << "Bericht__0001";
        QTest::newRow("unsafe author") << "/d/N.qk2" << "1" << "../x/y" << 3 << 4 << "N_Bericht_1-__x_y_Baumaßnahmen_0003";
    }
    void fileNames()
    {
        QFETCH(QString, diary);
        QFETCH(QString, number);
        QFETCH(QString, user);
        QFETCH(int, id);
        QFETCH(int, type);
        QFETCH(QString, name);
        QCOMPARE(kavPhotoExportFileName(diary, number, user, id, type), name);
    }

    // A target never leaves the chosen folder.
    void targetsStayInTheFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "a";
        QTest::newRow("parent") << "../a";
        QTest::newRow("deeper") << "x/../../a";
        QTest::newRow("backslash") << "..\\..\\a";
        QTest::newRow("absolute") << "/etc/passwd";
    }
    void targetsStayInTheFolder()
    {
        QFETCH(QString, name);
        const QString dir = ovxtest::freshDir("targets");
        const QString target = kavExportTarget(dir, name, ".png");
        QCOMPARE(QFileInfo(target).absolutePath(), dir);
        QVERIFY(!QFileInfo(target).fileName().contains(".."));
        QVERIFY(target.endsWith(".png"));
    }

    // The manager proposes the name of the row; bild.PNG with the png filter becomes bild.PNG.png.
    void singlePhoto()
    {
        ManagerFixture f(2);
        f.addPhoto("a.jpg");
        f.doc->setFilepath(f.diary.dir() + "/Schule.qk2");
        KAVImageManagerWidget *m = f.open();
        const int id = f.count("SELECT id FROM entry_photo");
        QCOMPARE(m->exportFileName(f.doc->filepath(), 0), QStringLiteral("Schule_Bericht_007-MK_Mängel_%1").arg(id, 4, 10, QLatin1Char('0')));
        const QString dir = ovxtest::freshDir("single");
        QString proposed;
        ovx::setFileChooser([&proposed, dir](const ovx::FileChoice &choice) {
            proposed = choice.start;
            *choice.selectedFilter = kavImageFormatFilters().first();
            return dir + "/bild.PNG";
        });
        ovxtest::RecordedBoxes recorded;
        f.select({0}, 0);
        m->findChild<QToolButton *>("toolButtonExportImages")->click();
        QVERIFY(proposed.endsWith(QStringLiteral("/Schule_Bericht_007-MK_Mängel_%1").arg(id, 4, 10, QLatin1Char('0'))));
        QVERIFY(QFileInfo::exists(dir + "/bild.PNG.png"));
        QVERIFY(!QImage(dir + "/bild.PNG.png").isNull());
        QVERIFY(recorded.asked.isEmpty());
        QCOMPARE(QSettings().value("fileDialogPaths/imageExportPath").toString(), dir);
        // A matching suffix is kept; an existing extended name asks.
        QCOMPARE(m->checkExportFilePath(dir + "/c.jpg", kavImageFormatFilters().at(1)), dir + "/c.jpg");
        recorded.answerCustom(1);
        QCOMPARE(m->checkExportFilePath(dir + "/bild.PNG", kavImageFormatFilters().first()), QString());
        QCOMPARE(recorded.titles(), QStringList{"Bilder Export"});
    }

    // Several photos go into a folder; a second run asks, and keep for all skips the rest. The
    // count is told in the singular for one photo (German as the program loads it).
    void severalPhotos()
    {
        GermanCatalogue german;
        ManagerFixture f(1);
        f.addPhoto("a.jpg");
        f.addPhoto("b.jpg");
        f.addPhoto("c.jpg");
        KAVImageManagerWidget *m = f.open();
        const QString dir = ovxtest::freshDir("several");
        ovx::setFileChooser([dir](const ovx::FileChoice &) { return dir; });
        ovxtest::RecordedBoxes recorded;
        int asked = 0;
        answerFileExists(false, true, &asked);
        f.select({0, 2}, 2);
        m->findChild<QToolButton *>("toolButtonExportImages")->click();
        QCOMPARE(recorded.texts(), QStringList{"2 Bilder wurden exportiert."});
        QCOMPARE(QDir(dir).entryList(QDir::Files).size(), 2);
        QCOMPARE(asked, 0);

        f.select({0, 1, 2}, 2);
        m->findChild<QToolButton *>("toolButtonExportImages")->click();
        QCOMPARE(asked, 1);
        QCOMPARE(recorded.texts().last(), QStringLiteral("1 Bild wurde exportiert."));
        f.select({0, 1, 2}, 2);
        m->findChild<QToolButton *>("toolButtonExportImages")->click();
        QCOMPARE(asked, 2);
        QCOMPARE(recorded.texts().last(), QStringLiteral("Es wurden keine Bilder exportiert."));
    }

    // The selector: report choices, a missing category refused, the range of numbers.
    void selector()
    {
        ManagerFixture f(1);
        ovxtest::RecordedBoxes recorded;
        KAVImageExportSelectorDialog dialog;
        dialog.setCurrentEntry(f.doc);
        dialog.findChild<QRadioButton *>("rbEntriesByRange")->setChecked(true);
        QCOMPARE(dialog.findChild<QLineEdit *>("leFromEntry")->text(), QStringLiteral("7"));
        QCOMPARE(dialog.findChild<QLineEdit *>("leToEntry")->text(), QStringLiteral("8"));
        dialog.findChild<QLineEdit *>("leToEntry")->setText("7");
        for (QCheckBox *box : dialog.findChildren<QCheckBox *>())
            box->setChecked(false);
        dialog.findChild<QPushButton *>("pbOk")->click();
        QCOMPARE(recorded.texts(), QStringList{"Sie haben keine Foto-Kategorie ausgewählt."});
        dialog.findChild<QCheckBox *>("cbxDeficiencies")->setChecked(true);
        const QString dir = ovxtest::freshDir("selected");
        ovx::setFileChooser([dir](const ovx::FileChoice &) { return dir; });
        dialog.findChild<QRadioButton *>("rbFormatJPG")->setChecked(true);
        dialog.findChild<QPushButton *>("pbOk")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.selectedEntryIds(), QList<int>{ManagedReport});
        QCOMPARE(dialog.selectedCategories().count(true), 1);
        QVERIFY(dialog.selectedCategories().testBit(1));
        QCOMPARE(dialog.exportFolder(), dir);
        QCOMPARE(dialog.fileFormat(), 2);
    }

    void selectorWithoutReports()
    {
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = diary.open();
        doc->models().setupMasterModels();
        ovxtest::RecordedBoxes recorded;
        KAVImageExportSelectorDialog dialog;
        dialog.setCurrentEntry(doc);
        dialog.findChild<QRadioButton *>("rbEntriesByRange")->setChecked(true);
        QCOMPARE(dialog.findChild<QLineEdit *>("leFromEntry")->text(), QStringLiteral("99999"));
        QCOMPARE(dialog.findChild<QLineEdit *>("leToEntry")->text(), QStringLiteral("1"));
        dialog.findChild<QPushButton *>("pbOk")->click();
        QCOMPARE(recorded.texts(), QStringList{"Sie haben keinen Bericht ausgewählt."});
        QVERIFY(dialog.result() != QDialog::Accepted);
    }
};

// The photo management in the running main window: the report form's photo buttons, the
// defect report the grids look up, and "Bilder exportieren".
class TestPhotosInWindow : public PhotoTestCase
{
    Q_OBJECT
private slots:
    void photosThroughTheWindow()
    {
        ovxtest::RecordedBoxes recorded;
        kavWireReportEditor();
        kavWirePhotos();
        KAVMainWindow window;
        QVERIFY(window.form().actionImagesExport->isEnabled());
        QVERIFY(window.document()->create());
        KAVDocument *doc = window.document();
        auto *form = qobject_cast<KAVEntryWidget *>(window.form().widgetEntry);
        window.form().actionEntryNew->trigger();
        const int entryId = doc->models().modelEntryAll()->valueAt(form->currentRow(), "id", Qt::EditRole).toInt();
        // The grids' defect lookups follow the report whose defect photos the window shows.
        QCOMPARE(window.defectPhotoEntryId(), entryId);
        QCOMPARE(KAVDocumentAdapter(doc, &window).defectPhotoEntryId(), entryId);

        // The form's photo button runs the manager of its category on the report shown.
        auto *photos = form->findChild<QPushButton *>("pushButtonPhotos4");
        QVERIFY(photos && photos->isEnabled());
        const QString dir = ovxtest::freshDir("window");
        QVERIFY(writeBytes(dir + "/a.jpg", markedJpeg(200, 150)));
        QVERIFY(writeBytes(dir + "/b.jpg", markedJpeg(200, 150)));
        ovx::setFileChooser([dir](const ovx::FileChoice &) { return dir + "/a.jpg\n" + dir + "/b.jpg"; });
        int runs = 0;
        ovx::setDialogRunner([&runs, entryId](QDialog *dialog) {
            auto *manager = qobject_cast<KAVImageManagerWidget *>(dialog);
            if (!manager)
                return int(QDialog::Rejected);
            ++runs;
            if (manager->category() != 4 || manager->entryId() != entryId)
                return int(QDialog::Rejected);
            manager->show();
            manager->findChild<QToolButton *>("toolButtonAddImages")->click();
            manager->findChild<QPushButton *>("pushButtonOk")->click();
            return manager->result();
        });
        photos->click();
        QCOMPARE(runs, 1);
        QSqlQuery query(doc->connection());
        QVERIFY(query.exec("SELECT count(*) FROM entry_photo WHERE type = 4"));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toInt(), 2);

        // "Bilder exportieren": all reports, all categories, into a folder.
        const QString target = ovxtest::freshDir("exported");
        ovx::setFileChooser([target](const ovx::FileChoice &) { return target; });
        ovx::setDialogRunner([](QDialog *dialog) {
            auto *selector = qobject_cast<KAVImageExportSelectorDialog *>(dialog);
            if (!selector)
                return int(QDialog::Rejected);
            selector->findChild<QPushButton *>("pbOk")->click();
            return selector->result();
        });
        window.form().actionImagesExport->trigger();
        QCOMPARE(recorded.texts().last(), QStringLiteral("2 Bilder wurden exportiert."));
        const QStringList files = QDir(target).entryList(QDir::Files);
        QCOMPARE(files.size(), 2);
        QVERIFY2(files.first().startsWith(QStringLiteral("Bericht_002_Baumaßnahmen_")), qPrintable(files.first()));
        QVERIFY(files.first().endsWith(".png"));
    }

    // "Bilder exportieren" of a saved diary through the window over the document store: the
    // names come from the diary file, the report, its author, the category and the photo; a
    // second export into the same folder asks once and keeps every file.
    void exportNamesAndKeepForAll()
    {
        NeubauInWindow w;
        QVERIFY(w.opened);
        KAVMainWindow &window = w.window;
        ovxtest::RecordedBoxes &recorded = w.recorded;
        const QString target = ovxtest::freshDir("named");
        ovx::setFileChooser([target](const ovx::FileChoice &) { return target; });
        int asked = 0;
        QStringList problems;
        const auto run = [&](bool replace) {
            ovx::setDialogRunner([replace, &asked, &problems, &window](QDialog *dialog) {
                if (auto *selector = qobject_cast<KAVImageExportSelectorDialog *>(dialog)) {
                    selector->findChild<QPushButton *>("pbOk")->click();
                    return selector->result();
                }
                auto *exists = qobject_cast<KAVFileExistsDialog *>(dialog);
                if (!exists)
                    return int(QDialog::Rejected);
                ++asked;
                // Asked over the window with nothing in front of it, its text shown whole.
                if (exists->parentWidget() != &window)
                    problems << QStringLiteral("parent");
                for (QWidget *top : QApplication::topLevelWidgets())
                    if (qobject_cast<QProgressDialog *>(top) && top->isVisible())
                        problems << QStringLiteral("progress in front");
                exists->show();
                auto *label = exists->findChild<QLabel *>("labelMessage");
                if (label->height() < label->sizeHint().height())
                    problems << QStringLiteral("text cut");
                exists->findChild<QCheckBox *>()->setChecked(true);
                exists->findChild<QPushButton *>(replace ? "pushButtonReplaceFile" : "pushButtonKeepFile")->click();
                return exists->result();
            });
            window.form().actionImagesExport->trigger();
        };
        run(false);
        QCOMPARE(recorded.texts(), QStringList{"2 Bilder wurden exportiert."});
        QCOMPARE(QDir(target).entryList(QDir::Files),
                 QStringList({"Neubau_Bericht_007-3_Mängel_0042.png", "Neubau_Bericht_007-3_Mängel_12345.png"}));
        QVERIFY(!QImage(target + "/Neubau_Bericht_007-3_Mängel_0042.png").isNull());
        QCOMPARE(asked, 0);

        // Kept for all: one question, only the missing file written.
        QFile::resize(target + "/Neubau_Bericht_007-3_Mängel_0042.png", 0);
        QVERIFY(QFile::remove(target + "/Neubau_Bericht_007-3_Mängel_12345.png"));
        run(false);
        QCOMPARE(asked, 1);
        QCOMPARE(recorded.texts().last(), QStringLiteral("1 Bild wurde exportiert."));
        QCOMPARE(QFileInfo(target + "/Neubau_Bericht_007-3_Mängel_0042.png").size(), 0);
        // Replaced for all: one question, both written again.
        run(true);
        QCOMPARE(asked, 2);
        QCOMPARE(recorded.texts().last(), QStringLiteral("2 Bilder wurden exportiert."));
        QVERIFY(QFileInfo(target + "/Neubau_Bericht_007-3_Mängel_0042.png").size() > 0);
        // Kept for all again: nothing written.
        run(false);
        QCOMPARE(asked, 3);
        QCOMPARE(recorded.texts().last(), QStringLiteral("Es wurden keine Bilder exportiert."));
        QCOMPARE(problems, QStringList());
    }

    // "Bilder exportieren" into a folder where a link (to a file of the user's own, or to
    // nothing), a folder or a FIFO stands at the name of one photo: that photo is refused without
    // a question, in one box naming the file and what stands there; nothing is written through
    // it, in the folder or outside it; the other photo is exported.
    void exportRefusesWhatIsNotARegularFile_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString &kind : ovxtest::plantedKinds())
            QTest::newRow(qPrintable(kind)) << kind;
    }
    void exportRefusesWhatIsNotARegularFile()
    {
        QFETCH(QString, kind);
        NeubauInWindow w;
        QVERIFY(w.opened);
        const QString target = ovxtest::freshDir("planted");
        const QString planted = target + "/Neubau_Bericht_007-3_Mängel_0042.png";
        const QString victim = ovxtest::freshDir("own") + "/Foto.png";
        QVERIFY(ovxtest::plant(kind, planted, victim));
        ovx::setFileChooser([target](const ovx::FileChoice &) { return target; });
        int asked = 0;
        ovx::setDialogRunner([&asked](QDialog *dialog) {
            if (auto *selector = qobject_cast<KAVImageExportSelectorDialog *>(dialog)) {
                selector->findChild<QPushButton *>("pbOk")->click();
                return selector->result();
            }
            // A question whether to replace is answered "Datei ersetzen".
            auto *exists = qobject_cast<KAVFileExistsDialog *>(dialog);
            if (!exists)
                return int(QDialog::Rejected);
            ++asked;
            exists->findChild<QPushButton *>("pushButtonReplaceFile")->click();
            return exists->result();
        });
        w.window.form().actionImagesExport->trigger();
        QCOMPARE(asked, 0);
        QCOMPARE(w.recorded.titles(), QStringList({"Bilder Export", "Bilder Export"}));
        const QString refusal = w.recorded.texts().value(0);
        QVERIFY2(refusal.startsWith("Fehler beim Export der Datei\n" + QDir::toNativeSeparators(planted) + "\n"),
                 qPrintable(refusal));
        QVERIFY2(refusal.contains(ovxtest::refusalWords(kind)), qPrintable(refusal));
        QCOMPARE(w.recorded.texts().value(1), QStringLiteral("1 Bild wurde exportiert."));
        QVERIFY(ovxtest::stillPlanted(kind, planted, victim));
        QCOMPARE(ovxtest::namesIn(target),
                 QStringList({"Neubau_Bericht_007-3_Mängel_0042.png", "Neubau_Bericht_007-3_Mängel_12345.png"}));
        QVERIFY(!QImage(target + "/Neubau_Bericht_007-3_Mängel_12345.png").isNull());
    }

    // The "file exists" question of a second export into the same folder stays in front and
    // answerable for as long as the user takes: the progress of the export, which comes up by
    // itself after its minimum duration, does not come up over it.
    void fileExistsQuestionStaysInFront()
    {
        GermanCatalogue german;
        ovxtest::RecordedBoxes recorded;
        ovxtest::DiaryFixture diary;
        QVERIFY(diary.insert("entry", {{"id", 5}, {"number", "007"}, {"locked", 1}, {"user_id", "3"}}) > 0);
        const QByteArray picture = markedJpeg(40, 30);
        QVERIFY(diary.insert("image", {{"id", 9}, {"image", picture}, {"image_ct", "image/jpeg"}, {"thumbnail", picture}})
                > 0);
        for (int id : {42, 43})
            QVERIFY(diary.insert("entry_photo", {{"id", id}, {"entry_id", 5}, {"pos", id}, {"type", 2},
                                                 {"photo_image_id", 9}, {"relation_id", -1}})
                    > 0);
        diary.close();
        kavWirePhotos();
        ovxtest::RealDocuments documents;
        KAVMainWindow window;
        QCOMPARE(window.openDocument(diary.path(), false, true), ovx::OpenResult::Opened);
        window.show();
        const QString target = ovxtest::freshDir("again");
        ovx::setFileChooser([target](const ovx::FileChoice &) { return target; });
        // The selector is accepted at once; the question runs modally as in the program.
        ovx::setDialogRunner([](QDialog *dialog) {
            if (auto *selector = qobject_cast<KAVImageExportSelectorDialog *>(dialog)) {
                selector->findChild<QPushButton *>("pbOk")->click();
                return selector->result();
            }
            return dialog->exec();
        });
        window.form().actionImagesExport->trigger();
        QCOMPARE(recorded.texts().last(), QStringLiteral("2 Bilder wurden exportiert."));

        QStringList inFront;
        ovxtest::ModalDialog<KAVFileExistsDialog> question([&window, &inFront](KAVFileExistsDialog *shown) {
            auto *progress = window.findChild<QProgressDialog *>();
            QVERIFY(progress);
            QTest::qWait(progress->minimumDuration() + 1000);
            inFront << (progress->isVisible() ? QStringLiteral("progress") : QString())
                    << (QApplication::activeModalWidget() == shown ? QStringLiteral("question") : QString());
            shown->findChild<QCheckBox *>()->setChecked(true);
            QTest::mouseClick(shown->findChild<QPushButton *>("pushButtonKeepFile"), Qt::LeftButton);
        });
        window.form().actionImagesExport->trigger();
        ovx::setDialogRunner({});
        QCOMPARE(question.count(), 1);
        QCOMPARE(inFront, (QStringList{QString(), QStringLiteral("question")}));
        QCOMPARE(recorded.texts().last(), QStringLiteral("Es wurden keine Bilder exportiert."));
        window.closeDocument(false);
    }

    // Without the photo management the export command stays disabled.
    void exportNeedsPhotos()
    {
        KAVMainWindow window;
        QVERIFY(!window.form().actionImagesExport->isEnabled());
    }
};

OVX_TEST_CLASS(TestPhotoExport)
OVX_TEST_CLASS(TestPhotosInWindow)
#include "tst_export.moc"
