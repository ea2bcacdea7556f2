// The plan data dialog: what OK and Cancel give back.
#include "ovxtest.h"
#include "woxdateedit.h"
#include "woxplaninfoeditor.h"
#include "woxresources.h"
#include "woxsqltablemodel.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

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
        QVERIFY(dialog.date().isNull());
    }
};

OVX_TEST_CLASS(TestWoxPlanInfo)
#include "tst_planinfo.moc"
