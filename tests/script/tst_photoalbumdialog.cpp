// "Fotoalbum öffnen": the layout choice, OK running the layout's script, errors shown as boxes
// with file and line while the run goes on, and the dialog closing in every case.
#include "diaryfixture.h"
#include "filechooser.h"
#include "kavdocument.h"
#include "kavphotoalbumdialog.h"
#include "ovxtest.h"
#include "recordedboxes.h"
#include "scriptfolder.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QPushButton>

class TestPhotoAlbumDialog : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }

    void choicesAndStart()
    {
        KAVPhotoAlbumDialog dialog(nullptr, nullptr);
        QCOMPARE(dialog.windowTitle(), QString("Fotoalbum öffnen"));
        QComboBox *choice = dialog.layoutChoice();
        QCOMPARE(choice->count(), 4);
        QCOMPARE(choice->itemText(0), QString("Foto-Tabelle mit Texten"));
        QCOMPARE(choice->itemText(3), QString("Eigenes Layout wählen"));
        QCOMPARE(choice->currentIndex(), 0);
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    }

    // OK with the second layout runs common.js, then photoalbum.js, and closes the dialog.
    void okRunsTheLayoutAndCloses()
    {
        ScriptFolder scripts;
        QVERIFY(scripts.writeReporting("common.js"));
        QVERIFY(scripts.writeReporting("photoalbum.js"));
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = diary.open();
        QVERIFY(doc);
        doc->markOpened(diary.path(), diary.path());
        ovxtest::RecordedBoxes recorded;
        KAVPhotoAlbumDialog dialog(nullptr, doc);
        dialog.layoutChoice()->setCurrentIndex(1);
        dialog.show();
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        QCOMPARE(recorded.texts(), (QStringList{"common.js", "photoalbum.js"}));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
        QVERIFY(!QGuiApplication::overrideCursor());
        // Opened again, the first layout is chosen.
        KAVPhotoAlbumDialog again(nullptr, doc);
        QCOMPARE(again.layoutChoice()->currentIndex(), 0);
    }

    // A missing common.js is shown with line 0, and the layout file still runs.
    void errorsAreShownWhileTheRunGoesOn()
    {
        ScriptFolder scripts;
        QVERIFY(scripts.write("photoalbum-tab.js", "gui.api.information('ran', 'tab', 1024);\nnichtDa();\n"));
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = diary.open();
        QVERIFY(doc);
        doc->markOpened(diary.path(), diary.path());
        ovxtest::RecordedBoxes recorded;
        KAVPhotoAlbumDialog dialog(nullptr, doc);
        dialog.okButton()->click();
        QCOMPARE(recorded.asked.size(), 3);
        QCOMPARE(recorded.asked.at(0).title, QString("Fehler"));
        QCOMPARE(recorded.asked.at(0).icon, ovx::BoxIcon::Critical);
        QCOMPARE(recorded.asked.at(0).text,
                 QString("Fehler in Datei %1 Zeile 0!\n\nNachricht:\nDie Script-Datei %1 wurde nicht gefunden!")
                     .arg(scripts.path("common.js")));
        QCOMPARE(recorded.asked.at(1).text, QString("tab"));
        QVERIFY(recorded.asked.at(2).text.startsWith(
            QString("Fehler in Datei %1 Zeile 2!\n\nNachricht:\nReferenceError:").arg(scripts.path("photoalbum-tab.js"))));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // An own layout whose pick is cancelled closes the dialog without a message; without an
    // open diary nothing runs.
    void cancelledPickAndClosedDiary()
    {
        ScriptFolder scripts;
        QVERIFY(scripts.writeReporting("common.js"));
        ovx::setFileChooser([](const ovx::FileChoice &) { return QString(); });
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = diary.open();
        QVERIFY(doc);
        doc->markOpened(diary.path(), diary.path());
        ovxtest::RecordedBoxes recorded;
        KAVPhotoAlbumDialog dialog(nullptr, doc);
        dialog.layoutChoice()->setCurrentIndex(3);
        dialog.okButton()->click();
        ovx::setFileChooser({});
        QVERIFY(recorded.asked.isEmpty());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));

        KAVPhotoAlbumDialog none(nullptr, nullptr);
        none.okButton()->click();
        QVERIFY(recorded.asked.isEmpty());
        QCOMPARE(none.result(), int(QDialog::Accepted));
        KAVPhotoAlbumDialog cancelled(nullptr, doc);
        cancelled.cancelButton()->click();
        QCOMPARE(cancelled.result(), int(QDialog::Rejected));
    }
};
OVX_TEST_CLASS(TestPhotoAlbumDialog)

#include "tst_photoalbumdialog.moc"
