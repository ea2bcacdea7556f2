// The project's opening and saving run without any window: what they tell and ask the user
// reaches the port the project was given, nothing else shows a box (the test's default port
// fails on one), and no widget is made.
#include "documentresults.h"
#include "fixtures.h"
#include "holdingchild.h"
#include "ovxtest.h"
#include "projectfixture.h"
#include "recordinguserport.h"

#include <QApplication>

using namespace woxtest;

class TestProjectWithoutWindow : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        ovxtest::clearSettings();
        QVERIFY(QApplication::allWidgets().isEmpty());
    }
    void cleanup() { QVERIFY(QApplication::allWidgets().isEmpty()); }

    // A damaged project without backups: the question comes through the port as the box has
    // it, and the answer from the port's queue opens the damaged file or cancels.
    void damagedProjectAnsweredByThePort_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("opens");
        QTest::newRow("Abbrechen") << 0 << false;
        QTest::newRow("Beschädigte Datei öffnen") << 1 << true;
    }
    void damagedProjectAnsweredByThePort()
    {
        QFETCH(int, answer);
        QFETCH(bool, opens);
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/P.fxp");
        QVERIFY(makeProject(path, "damaged") && addBulk(path) && damage(path));
        ovxtest::RecordingUserPort port;
        port.answerCustom(answer);
        Project p;
        p->setUserPort(&port);
        QCOMPARE(p.open(path), opens);
        QVERIFY(!p.reportError || opens);
        QCOMPARE(port.asked.size(), 1);
        const ovx::Message &question = port.asked.first();
        QCOMPARE(question.title, QStringLiteral("Beschädigte Datenbank-Datei"));
        QCOMPARE(question.icon, ovx::BoxIcon::Critical);
        QVERIFY2(question.text.contains(QStringLiteral("Es existieren keine Backup-Dateien.")), qPrintable(question.text));
        QCOMPARE(question.customButtons, QStringList({"Abbrechen", "Beschädigte Datei öffnen"}));
        QCOMPARE(question.customRoles, QList<ovx::BoxRole>({ovx::BoxRole::Reject, ovx::BoxRole::Destructive}));
        QCOMPARE(question.defaultCustomButton, 0);
        QVERIFY(!question.withoutWindow);
        QCOMPARE(p->isValid(), opens);
        if (opens)
            QCOMPARE(openContent(), QStringLiteral("damaged"));
        else
            QCOMPARE(ovxtest::filesIn(dir), QStringList{"P.fxp"});
    }

    // A project another program holds is refused with its holder named, through the port.
    void heldProjectReportedThroughThePort()
    {
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/P.fxp");
        QVERIFY(makeProject(path));
        ovxtest::HoldingChild holder(QStringLiteral("projectchild"), path);
        QVERIFY(holder.isHolding());
        const QStringList files = ovxtest::filesIn(dir);
        ovxtest::RecordingUserPort port;
        Project p;
        p->setUserPort(&port);
        QVERIFY(!p.open(path));
        QVERIFY(!p.reportError);
        QCOMPARE(port.asked.size(), 1);
        QCOMPARE(port.asked.first().title, QStringLiteral("Datenbank in Bearbeitung"));
        QCOMPARE(port.asked.first().icon, ovx::BoxIcon::Critical);
        QVERIFY2(port.asked.first().text.startsWith(
                     QStringLiteral("Die Datei konnte nicht geöffnet werden, da sie in Bearbeitung ist von\nUser: ")),
                 qPrintable(port.asked.first().text));
        QCOMPARE(ovxtest::filesIn(dir), files);
    }

    // Save as over a project in use is refused through the port; nothing is written.
    void saveOverProjectInUseRefused()
    {
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/Alt.fxp");
        const QString target = dir + QStringLiteral("/Neu.fxp");
        QVERIFY(makeProject(path, "old") && makeProject(target, "theirs"));
        QVERIFY(ovxtest::writeFile(target + QStringLiteral(".udf"), "x"));
        ovxtest::RecordingUserPort port;
        Project p;
        p->setUserPort(&port);
        QVERIFY(p.open(path));
        QVERIFY(setOpenContent("new"));
        const QStringList files = ovxtest::filesIn(dir);
        QCOMPARE(p->saveProject(target), ovx::SaveResult::Cancelled);
        QCOMPARE(port.texts(), QStringList{QStringLiteral("Die Datei\n%1\nkann nicht überschrieben werden, da sie in "
                                                          "Bearbeitung ist.")
                                               .arg(target)});
        QCOMPARE(port.asked.first().title, QStringLiteral("Datenbank in Bearbeitung"));
        QCOMPARE(port.asked.first().icon, ovx::BoxIcon::Critical);
        QCOMPARE(ovxtest::filesIn(dir), files);
        QCOMPARE(contentOf(target), QStringLiteral("theirs"));
        QVERIFY(p->isValid());
        QCOMPARE(openContent(), QStringLiteral("new"));
    }
};

OVX_TEST_CLASS(TestProjectWithoutWindow)
#include "tst_projectwithoutwindow.moc"
