// The plan data dialog: what OK and Cancel give back; the capture date of pictures entering a
// project.
#include "fixtures.h"
#include "ovxtest.h"
#include "woxdateedit.h"
#include "woxhelpers.h"
#include "woxplaninfoeditor.h"
#include "woxresources.h"
#include "woxsqltablemodel.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

// Fills the dialog through its line edits, found by object name, and through setDate(), presses
// one of its buttons and compares result() and the three getters. ok() takes its cases from
// ok_data(); init() clears the settings before each row, so no row depends on what an earlier one
// stored.
class TestWoxPlanInfo : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { woxInitResources(); }
    void init() { ovxtest::clearSettings(); }

    void ok_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("index");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<bool>("accepted");
        // The one row OK does not accept: with name, index and date all empty the dialog ends as
        // Rejected. The next two rows show that a single filled field, a date or an index, is
        // enough for Accepted.
        QTest::newRow("all empty") << "" << "" << QDate() << false;
        QTest::newRow("only a date") << "" << "" << QDate(2024, 3, 9) << true;
        QTest::newRow("only an index") << "" << "b" << QDate() << true;
        QTest::newRow("all") << "EG Grundriss" << "c" << QDate(2023, 12, 31) << true;
    }
    void ok()
    {
        QFETCH(QString, name);
        QFETCH(QString, index);
        QFETCH(QDate, date);
        QFETCH(bool, accepted);
        WOXPlanInfoEditor dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Plandaten eingeben"));
        dialog.findChild<QLineEdit *>("lePlanName")->setText(name);
        dialog.findChild<QLineEdit *>("lePlanIndex")->setText(index);
        dialog.setDate(date);
        dialog.findChild<QPushButton *>("pbOk")->click();
        QCOMPARE(dialog.result(), int(accepted ? QDialog::Accepted : QDialog::Rejected));
        QCOMPARE(dialog.planName(), name);
        QCOMPARE(dialog.planIndex(), index);
        QCOMPARE(dialog.date(), date);
    }

    void cancelAfterTyping()
    {
        WOXPlanInfoEditor dialog;
        dialog.setPlanName("Schnitt A-A");
        QCOMPARE(dialog.findChild<QLineEdit *>("lePlanName")->text(), QStringLiteral("Schnitt A-A"));
        dialog.setDate(QDate(2022, 5, 1));
        dialog.findChild<QLineEdit *>("lePlanIndex")->setText("d");
        dialog.findChild<QPushButton *>("pbCancel")->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(dialog.planName().isEmpty());
        QVERIFY(dialog.planIndex().isEmpty());
        // Cancel gives back empty values for all three, also for the name and date that were set
        // from code and not typed.
        QVERIFY(dialog.date().isNull());
    }
};

class TestWoxCaptureDate : public QObject
{
    Q_OBJECT
private slots:
    void exifDateOfAJpeg()
    {
        QImage image(16, 8, QImage::Format_RGB32);
        image.fill(Qt::gray);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(image.save(&buffer, "JPG"));
        const QString path = ovxtest::freshDir() + "/foto.jpg";
        // The file is written now, so its modification time is today's. The 2014 date expected
        // below can therefore come only from the EXIF data put into the encoded picture.
        QVERIFY(ovxtest::writeFile(path, ovxtest::jpegWithExif(jpeg, 1, "2014:05:03 17:22:10")));
        QCOMPARE(readExifDateTime(path), QDateTime(QDate(2014, 5, 3), QTime(17, 22, 10)));
        QCOMPARE(captureDate(path), QDate(2014, 5, 3));
    }

    void aPngIsDatedByItsModification()
    {
        const QString path = ovxtest::freshDir() + "/plan.png";
        QImage image(16, 8, QImage::Format_RGB32);
        image.fill(Qt::white);
        QVERIFY(image.save(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // setFileTime() needs the file open, hence the ReadWrite above. Noon keeps the date clear
        // of midnight.
        QVERIFY(file.setFileTime(QDateTime(QDate(2020, 2, 3), QTime(12, 0)), QFileDevice::FileModificationTime));
        file.close();
        QVERIFY(!readExifDateTime(path).isValid());
        QCOMPARE(captureDate(path), QDate(2020, 2, 3));
        // A path with no file behind it gives an invalid date time as well.
        QVERIFY(!readExifDateTime(ovxtest::freshDir() + "/fehlt.jpg").isValid());
    }
};

OVX_TEST_CLASS(TestWoxPlanInfo)
OVX_TEST_CLASS(TestWoxCaptureDate)
#include "tst_planinfo.moc"
