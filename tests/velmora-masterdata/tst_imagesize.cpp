// The picture-size settings: the limits and their defaults, the question when a lower limit
// leaves larger pictures in the project, the numbered backups, shrinking with its report, and
// stopping a shrink part-way with every row whole.
#include "documentresults.h"
#include "fixtures.h"
#include "masterdatafixture.h"
#include "ovxtest.h"
#include "recordedboxes.h"
#include "woxproject.h"
#include "woxresources.h"
#include "woxsettingsimagesizedialog.h"
#include "woxsqltablemodel.h"

#include <functional>
#include <QFile>
#include <QImage>
#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QSettings>
#include <QSpinBox>

using woxtest::column;

// Lets the picture kind travel through the data table of modes(), where addColumn and QFETCH carry
// values by their meta type. The macro specialises a template of Qt's global namespace, so it has
// to stand outside the unnamed namespace that follows.
Q_DECLARE_METATYPE(WOXPictureKind)

namespace {
QString pictureFile(int width, int height)
{
    const QString path = ovxtest::freshDir() + QStringLiteral("/picture.png");
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    image.save(path);
    return path;
}

// Inserts the same picture count times and returns the ids in the order of insertion. The height
// is half the width, so expected sizes are easy to work out: a width of 1000 gives 1000 x 500, and
// shrinking it to 800 gives 800 x 400.
QList<int> addPhotos(WOXProject *project, int count, int width)
{
    const QString path = pictureFile(width, width / 2);
    QList<int> ids;
    for (int n = 0; n < count; ++n)
        ids << project->images().insertImage(path);
    return ids;
}

QList<int> widths(const QString &table)
{
    QList<int> result;
    // One arg() fills both places of the marker: "image" gives SELECT image_width FROM image ORDER
    // BY id. The order by id lets the tests say which picture was shrunk, not just how many.
    for (const QVariant &w : column(QStringLiteral("SELECT %1_width FROM %1 ORDER BY id").arg(table)))
        result << w.toInt();
    return result;
}

// Opens the dialog of the kind through the main window, sets the size and presses OK.
void saveSize(woxtest::Window &w, const char *action, int size)
{
    // The script has to exist before the command is triggered, because it acts on the dialog while
    // that is open. A dialog of another class is left alone here and shows up in the comparison of
    // script.seen.
    woxtest::DialogScript script([size](QDialog *d) {
        if (auto *sizes = qobject_cast<WOXSettingsImageSizeDialog *>(d)) {
            sizes->show();
            sizes->spinBox()->setValue(size);
            sizes->findChild<QPushButton *>("pbOk")->click();
        }
        return d->result();
    });
    w.trigger(action);
    // A failed QCOMPARE returns from this helper only. The calling test is marked as failed but
    // runs on, so its later comparisons may fail as a consequence.
    QCOMPARE(script.seen, QStringList{"WOXSettingsImageSizeDialog"});
}

// Progress whose answer after each step is the function's.
class AnsweringProgress : public WOXStepProgress
{
public:
    explicit AnsweringProgress(std::function<bool(int, int)> answer) : m_answer(std::move(answer)) {}
    // False asks the work to stop after the step just finished. With three pictures the first call
    // comes as done 1, total 3, and a false there leaves pictures two and three untouched.
    bool stepDone(int done, int total) override { return m_answer(done, total); }

private:
    std::function<bool(int, int)> m_answer;
};
} // namespace

class TestWoxImageSize : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { woxInitResources(); }
    void init()
    {
        // Clearing comes first, as it would take the language with it if the order were turned.
        // Each test and each data row thus starts without a stored picture size.
        ovxtest::clearSettings();
        QSettings().setValue("Language", 42);
    }

    void backupNames()
    {
        const QString file = ovxtest::freshDir() + "/Haus.fxp";
        QCOMPARE(WOXSettingsImageSizeDialog::backupName(file), file + ".Backup");
        // The plain name and number 1 are both taken, so the search has to go on to number 2. A
        // search that tried only one number would stop at a file that exists.
        for (const QString &taken : {file + ".Backup", file + ".Backup.1"})
            QVERIFY(ovxtest::writeFile(taken, "x"));
        QCOMPARE(WOXSettingsImageSizeDialog::backupName(file), file + ".Backup.2");
    }

    void modes_data()
    {
        QTest::addColumn<WOXPictureKind>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("defaultSize");
        QTest::newRow("plans") << WOXPictureKind::Plans << "Bildgröße Pläne" << 5000;
        QTest::newRow("photos") << WOXPictureKind::Photos << "Bildgröße Fotos" << 1000;
    }
    void modes()
    {
        QFETCH(WOXPictureKind, kind);
        QFETCH(QString, title);
        QFETCH(int, defaultSize);
        WOXSettingsImageSizeDialog dialog(kind, nullptr);
        QCOMPARE(dialog.windowTitle(), title);
        // 700 is neither of the two defaults, so the click on the default button has to change the
        // value for the next comparison to hold.
        dialog.spinBox()->setValue(700);
        dialog.findChild<QPushButton *>("pbDefault")->click();
        QCOMPARE(dialog.spinBox()->value(), defaultSize);
        // The default button changes the spin box only. The setting must not exist yet, since
        // nothing was confirmed with OK.
        QVERIFY(!QSettings().contains(kind == WOXPictureKind::Plans ? "Plans/Plansize" : "Foto/Imagesize"));
        // The spin box clamps to its range of 300 to 5000: 100 becomes 300, and 9000 becomes 5000.
        // For plans the upper end is also the default.
        dialog.spinBox()->setValue(100);
        QCOMPARE(dialog.spinBox()->value(), 300);
        dialog.spinBox()->setValue(9000);
        QCOMPARE(dialog.spinBox()->value(), 5000);
        QCOMPARE(dialog.spinBox()->suffix(), QStringLiteral(" Pixel"));
    }

    void raisingAsksNothing()
    {
        woxtest::Window w;
        // Both photos are 1000 wide and the new limit is 1200, so no photo lies above it and there
        // is nothing to ask. The setting is written all the same.
        addPhotos(w.project(), 2, 1000);
        ovxtest::RecordedBoxes recorded;
        saveSize(w, "actionSettingsImageSize", 1200);
        QVERIFY(recorded.asked.isEmpty());
        QCOMPARE(QSettings().value("Foto/Imagesize").toInt(), 1200);
    }

    void loweringAsksAndCancelKeepsThePhotos()
    {
        woxtest::Window w;
        addPhotos(w.project(), 3, 1000);
        ovxtest::RecordedBoxes recorded;
        // Answers with the second custom button, "Abbrechen", as the buttons are counted from 0.
        // It declines only the shrinking: the photos stay at 1000 while the new limit of 800 is
        // stored.
        recorded.answerCustom(1);
        saveSize(w, "actionSettingsImageSize", 800);
        QCOMPARE(recorded.asked.size(), 1);
        const ovx::Message &question = recorded.asked.first();
        QCOMPARE(question.title, QStringLiteral("Fotogröße"));
        QVERIFY(question.text.contains("3 bestehende Fotos sind größer"));
        QVERIFY(question.richText);
        QCOMPARE(question.customButtons, QStringList({"Bestehende Fotos verkleinern", "Abbrechen"}));
        // A project that was never saved has no backup to offer.
        QVERIFY(question.checkBoxText.isEmpty());
        QVERIFY(!question.text.contains("Backup"));
        QCOMPARE(widths("image"), QList<int>({1000, 1000, 1000}));
        QCOMPARE(QSettings().value("Foto/Imagesize").toInt(), 800);
    }

    void shrinkingWithABackup()
    {
        // Declared before the window and so destroyed after it: the recorder is still in place
        // while the window is torn down.
        ovxtest::RecordedBoxes recorded;
        woxtest::Window w;
        addPhotos(w.project(), 3, 1000);
        const QString file = ovxtest::freshDir() + "/Haus.fxp";
        QCOMPARE(w.project()->saveProject(file), ovx::SaveResult::Saved);
        // Occupies the first backup name, so the shrink has to take ".Backup.1". The content
        // "older" is read again at the end to show that the existing backup was not overwritten.
        QVERIFY(ovxtest::writeFile(file + ".Backup", "older"));
        // Drops whatever was recorded up to here, so that first() is the question about shrinking
        // and last() the report after it. The answer set next is the first button with the check
        // box ticked.
        recorded.asked.clear();
        recorded.answerCustom(0, true);
        saveSize(w, "actionSettingsImageSize", 800);

        QCOMPARE(recorded.asked.size(), 2);
        QCOMPARE(recorded.asked.first().checkBoxText, QStringLiteral("Backup der Datei mit bisheriger Auflösung erstellen"));
        QVERIFY(recorded.asked.first().checkBoxChecked);
        QVERIFY(recorded.asked.first().text.contains("Es wird daher empfohlen, ein Backup"));
        QCOMPARE(widths("image"), QList<int>({800, 800, 800}));
        // 1000 x 500 shrunk to a width of 800 keeps its proportions: 500 * 800 / 1000 gives a
        // height of 400.
        QCOMPARE(column("SELECT image_height FROM image").value(0).toInt(), 400);
        QVERIFY(QFile::exists(file + ".Backup.1"));
        QCOMPARE(ovxtest::readFile(file + ".Backup"), QByteArray("older"));
        QCOMPARE(recorded.asked.last().text,
                 QStringLiteral("Die Größe der bestehenden Fotos wurde erfolgreich geändert.\nDie Backup-Datei %1 wurde "
                                "erstellt.\n\nKlicken Sie im Hauptfenster auf 'Datei->Datenbank bereinigen', um die "
                                "Dateigröße zu reduzieren.")
                     .arg(file + ".Backup.1"));
        QVERIFY(w.project()->changes().isChanged());
    }

    void stoppingTheShrinkReportsWhatWasDone()
    {
        ovxtest::RecordedBoxes recorded;
        woxtest::Window w;
        addPhotos(w.project(), 3, 1000);
        recorded.answerCustom(0);
        // The user stops the work as soon as its progress shows.
        QTimer stopper;
        // With an interval of 0 the timer fires whenever the event loop gets round to it, also in
        // the loop of an open dialog. It looks for the progress window by its label, since other
        // progress dialogs could be open, and stops itself after the one cancel.
        QObject::connect(&stopper, &QTimer::timeout, [&stopper] {
            for (QWidget *window : QApplication::topLevelWidgets()) {
                auto *progress = qobject_cast<QProgressDialog *>(window);
                if (progress && progress->labelText() == QLatin1String("Die Fotos werden bearbeitet.")) {
                    progress->cancel();
                    stopper.stop();
                }
            }
        });
        // Started before saveSize(), which returns only after the dialog has been dealt with; a
        // start after it would come too late to cancel anything.
        stopper.start(0);
        saveSize(w, "actionSettingsImageSize", 800);
        QCOMPARE(recorded.asked.size(), 2);
        QCOMPARE(recorded.asked.last().text,
                 QStringLiteral("Die Größe von 1 der 3 bestehenden Fotos wurde geändert, die übrigen sind unverändert."
                                "\n\nKlicken Sie im Hauptfenster auf 'Datei->Datenbank bereinigen', um die Dateigröße "
                                "zu reduzieren."));
        // The picture in work when the cancel arrives is finished, the other two keep their width.
        // A depth of 0 afterwards shows that the stop left no transaction open.
        QCOMPARE(widths("image"), QList<int>({800, 1000, 1000}));
        QCOMPARE(w.project()->transactions().depth(), 0);
    }

    void stoppingLeavesEveryRowWhole()
    {
        woxtest::Window w;
        const QList<int> ids = addPhotos(w.project(), 3, 1000);
        // Starts at -1, a value no count can have, so the comparison with 1 proves that
        // shrinkImages() wrote it.
        int shrunk = -1;
        int calls = 0;
        AnsweringProgress progress([&calls](int done, int total) {
            ++calls;
            // Stops only on exactly "1 of 3". If the progress were reported with other numbers,
            // the work would run on and the widths below would all be 500.
            return !(done == 1 && total == 3);
        });
        const int result = w.project()->images().shrinkImages(500, ids, &progress, &shrunk);
        // A stop gives the result 0; how far the work came is told by the last argument alone. One
        // call in total shows that no step followed the refusal.
        QCOMPARE(result, 0);
        QCOMPARE(calls, 1);
        QCOMPARE(shrunk, 1);
        QCOMPARE(w.project()->transactions().depth(), 0);
        QCOMPARE(widths("image"), QList<int>({500, 1000, 1000}));
        // What was shrunk is written, not pending: another connection reads it after a save.
        const QString file = ovxtest::freshDir() + "/Stopp.fxp";
        QCOMPARE(w.project()->saveProject(file), ovx::SaveResult::Saved);
        QCOMPARE(ovxtest::queryColumn(file, "SELECT image_width FROM image ORDER BY id"),
                 QStringList({"500", "1000", "1000"}));
    }

    void stoppingAPlanKeepsItsMarkersWithIt()
    {
        woxtest::Window w;
        WOXProject *p = w.project();
        const QString path = pictureFile(2000, 1000);
        const int planA = p->images().storePlan(path, 5000, false, 0);
        // The limit of 5000 is above the width of 2000, so both plans are stored unscaled; the
        // second one is still 2000 wide at the end.
        const int planB = p->images().storePlan(path, 5000, false, 0);
        QVERIFY(planA > 0 && planB > 0);
        const int entry = p->records().appendPlanInfo(planA, "EG", "a", QDate(2024, 1, 2));
        const int entryId = p->models().planInfoModel()->fieldData(entry, "id").toInt();
        // The plan entry is written before the marker that refers to it by plan_info_id. The
        // marker sits at 1000, 500, the middle of the 2000 x 1000 plan, which makes its scaled
        // position easy to check.
        QVERIFY(p->models().planInfoModel()->submitChanges(true));
        WOXMarkerRecord marker;
        marker.pos_x = 1000;
        marker.pos_y = 500;
        marker.plan_info_id = entryId;
        p->records().appendMarker(marker);
        QVERIFY(p->models().markerModel()->submitChanges(true));
        int shrunk = 0;
        AnsweringProgress stopAtOnce([](int, int) { return false; });
        // Shrinking the first plan from 2000 to 1000 halves its scale, so the marker moves from
        // 1000 to 500. The progress refuses right after that plan, and the marker must have moved
        // with it although the work stopped there.
        QCOMPARE(p->images().shrinkPlans(1000, {planA, planB}, &stopAtOnce, &shrunk), 0);
        QCOMPARE(shrunk, 1);
        QCOMPARE(column("SELECT plan_width FROM plan ORDER BY id"), QVariantList({1000, 2000}));
        QCOMPARE(column("SELECT pos_x FROM marker").value(0).toDouble(), 500.0);
        QCOMPARE(p->transactions().depth(), 0);
    }
};

OVX_TEST_CLASS(TestWoxImageSize)
#include "tst_imagesize.moc"
