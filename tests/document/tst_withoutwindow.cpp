// The diary document run as an engine, without any window: what it tells and asks the user
// reaches the port it was given, nothing else shows a box (the test's default port fails on
// one), and no widget is made.
#include "kavdocument.h"
#include "kavdocumentupgrade.h"
#include "fixtures.h"
#include "holdingchild.h"
#include "lifecycle.h"
#include "oldlayouts.h"
#include "ovxtest.h"
#include "recordinguserport.h"

#include <QApplication>
#include <QFileInfo>
#include <QSqlQuery>

using namespace lifecycle;

namespace {
QString fileVersion(const KAVDocument &document)
{
    QSqlQuery query(document.connection());
    return query.exec(QStringLiteral("SELECT value FROM meta WHERE key = 'fileversion'")) && query.next()
               ? query.value(0).toString()
               : QStringLiteral("(none)");
}
} // namespace

class TestDocumentWithoutWindow : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        ovxtest::clearSettings();
        QVERIFY(QApplication::allWidgets().isEmpty());
    }
    void cleanup() { QVERIFY(QApplication::allWidgets().isEmpty()); }

    // A diary without one of its tables is refused with the table named; the message is the
    // port's, as a box of its own, and the only one: no general report is due.
    void openRefusesDiaryWithoutTable()
    {
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/F.qk2");
        QVERIFY(makeDiary(path));
        QVERIFY(ovxtest::execSql(path, {QStringLiteral("DROP TABLE kav")}));
        ovxtest::RecordingUserPort port;
        Document d;
        d->setUserPort(port);
        QVERIFY(!d.open(path));
        QVERIFY(!d.reportFailure);
        QVERIFY(!d->isValid());
        QCOMPARE(port.asked.size(), 1);
        const ovx::Message &message = port.asked.first();
        QCOMPARE(message.title, QStringLiteral("Datenbankfehler"));
        QCOMPARE(message.text, QStringLiteral("Tabelle kav fehlt"));
        QCOMPARE(message.icon, ovx::BoxIcon::Warning);
        QVERIFY(message.withoutWindow);
        QCOMPARE(filesIn(dir), QStringList{"F.qk2"});
    }

    // The sample diary is never saved: the refusal is told through the port and the save ends
    // cancelled.
    void sampleDiaryIsNotSaved()
    {
        const QString path = ovxtest::freshDir() + QStringLiteral("/Muster.qk2");
        QVERIFY(makeDiary(path));
        QVERIFY(ovxtest::execSql(path, {QStringLiteral("INSERT INTO meta (key, value) VALUES ('isdp', '42')")}));
        const QByteArray before = ovxtest::readFile(path);
        ovxtest::RecordingUserPort port;
        Document d;
        d->setUserPort(port);
        QVERIFY(d.open(path));
        QVERIFY(d->isSampleDocument());
        QVERIFY(port.asked.isEmpty());
        QCOMPARE(d->save(QString()), ovx::SaveResult::Cancelled);
        QCOMPARE(port.texts(), QStringList{"Das Musterprojekt kann nicht gespeichert werden."});
        QCOMPARE(port.asked.first().title, QStringLiteral("Speichern"));
        QCOMPARE(port.asked.first().icon, ovx::BoxIcon::Warning);
        QVERIFY(!port.asked.first().withoutWindow);
        QCOMPARE(ovxtest::readFile(path), before);
    }

    // A diary of an older format asks before a save writes it in the current one: the answer
    // from the port's queue decides, Cancel keeps the old format, OK writes the new one.
    void upgradeQuestionAnsweredByThePort()
    {
        const QString path = ovxtest::freshDir() + QStringLiteral("/Alt.qk2");
        QVERIFY(oldlayouts::createFile(path, oldlayouts::firstLayout()));
        QVERIFY(ovxtest::execSql(path, {QStringLiteral("INSERT INTO meta (key, value) VALUES ('fileversion', '0.1')")}));
        ovxtest::RecordingUserPort port;
        Document d;
        d->setUserPort(port);
        QVERIFY(d.open(path));
        QVERIFY(d->upgrade().isUpgraded());
        // The notice of the extended structure came through the port too.
        QCOMPARE(port.asked.size(), 1);
        QCOMPARE(port.asked.first().title, QStringLiteral("Datei-Warnung"));
        port.asked.clear();

        port.answer(ovx::BoxButton::Cancel);
        QCOMPARE(d->save(QString()), ovx::SaveResult::Cancelled);
        QCOMPARE(port.asked.size(), 1);
        QVERIFY(port.asked.first().text.endsWith(QLatin1String("\n\nVorgang fortsetzen?")));
        QCOMPARE(port.asked.first().buttons, ovx::BoxButtons(ovx::BoxButton::Ok) | ovx::BoxButton::Cancel);
        QCOMPARE(fileVersion(*d.doc), QStringLiteral("0.1"));
        QVERIFY(d->upgrade().isUpgraded());

        port.answer(ovx::BoxButton::Ok);
        QCOMPARE(d->save(QString()), ovx::SaveResult::Saved);
        QCOMPARE(port.asked.size(), 2);
        QVERIFY(fileVersion(*d.doc) != QStringLiteral("0.1"));
        QVERIFY(!d->upgrade().isUpgraded());
    }

    // A damaged diary: the question which way to go comes through the port, as the box has it,
    // and the answer from the port's queue restores the newest intact backup, told there too.
    void damagedDiaryAnsweredByThePort()
    {
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/P.qk2");
        QVERIFY(makeDiary(path, "broken") && addBulk(path) && damage(path));
        QVERIFY(makeDiary(path + QStringLiteral(".bak"), "backup"));
        ovxtest::RecordingUserPort port;
        port.answerCustom(0);
        Document d;
        d->setUserPort(port);
        QVERIFY(d.open(path));
        QCOMPARE(openContent(*d.doc), QStringLiteral("backup"));
        QVERIFY(QFileInfo::exists(dir + QStringLiteral("/P.ERROR.qk2")));
        QCOMPARE(port.asked.size(), 2);
        const ovx::Message &question = port.asked.at(0);
        QCOMPARE(question.title, QStringLiteral("Beschädigte Datenbank-Datei"));
        QCOMPARE(question.icon, ovx::BoxIcon::Critical);
        QVERIFY2(question.text.startsWith(QStringLiteral("Die interne Struktur der Datenbank ist beschädigt.")),
                 qPrintable(question.text));
        QCOMPARE(question.customButtons,
                 QStringList({"Backup wiederherstellen", "Beschädigte Datei öffnen", "Abbrechen"}));
        QCOMPARE(question.customRoles,
                 QList<ovx::BoxRole>({ovx::BoxRole::Accept, ovx::BoxRole::Destructive, ovx::BoxRole::Reject}));
        QCOMPARE(question.defaultCustomButton, 0);
        QVERIFY(!question.withoutWindow);
        QCOMPARE(port.asked.at(1).title, QStringLiteral("Backup wiederherstellen"));
        QCOMPARE(port.asked.at(1).icon, ovx::BoxIcon::Information);
        QVERIFY(port.asked.at(1).text.startsWith(QLatin1String("Die Datei wurde erfolgreich wiederhergestellt")));
    }

    // A diary another program holds is refused with its holder named, through the port; no
    // file changes.
    void heldDiaryReportedThroughThePort()
    {
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/D.qk2");
        QVERIFY(makeDiary(path));
        ovxtest::HoldingChild holder(QStringLiteral("diarychild"), path);
        QVERIFY(holder.isHolding());
        const QStringList files = filesIn(dir);
        ovxtest::RecordingUserPort port;
        Document d;
        d->setUserPort(port);
        QVERIFY(!d.open(path));
        QVERIFY(!d.reportFailure);
        QCOMPARE(port.asked.size(), 1);
        QCOMPARE(port.asked.first().title, QStringLiteral("Datenbank in Bearbeitung"));
        QCOMPARE(port.asked.first().icon, ovx::BoxIcon::Critical);
        QVERIFY2(port.asked.first().text.startsWith(
                     QStringLiteral("Die Datei konnte nicht geöffnet werden, da sie in Bearbeitung ist von\nUser: ")),
                 qPrintable(port.asked.first().text));
        QCOMPARE(filesIn(dir), files);
    }

    // A save the lifecycle refuses says why through the port, ends cancelled and leaves the
    // files and the open diary as they were.
    void refusedSaveToldThroughThePort_data()
    {
        QTest::addColumn<QString>("target"); // empty: the own file
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("icon");
        QTest::newRow("target in use") << "Neu.qk2" << "Datenbank in Bearbeitung" << int(ovx::BoxIcon::Critical);
        QTest::newRow("own lock file") << "Alt.udf" << "Speichern unter" << int(ovx::BoxIcon::Critical);
        QTest::newRow("own file write-protected") << "" << "Speicher-Fehler" << int(ovx::BoxIcon::Warning);
    }
    void refusedSaveToldThroughThePort()
    {
        QFETCH(QString, target);
        QFETCH(QString, title);
        QFETCH(int, icon);
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/Alt.qk2");
        QVERIFY(makeDiary(path, "old") && makeDiary(dir + QStringLiteral("/Neu.qk2"), "theirs"));
        QVERIFY(ovxtest::writeFile(dir + QStringLiteral("/Neu.udf"), "x"));
        ovxtest::RecordingUserPort port;
        Document d;
        d->setUserPort(port);
        QVERIFY(d.open(path));
        QVERIFY(port.asked.isEmpty());
        QVERIFY(setOpenContent(*d.doc, "new"));
        const QStringList files = filesIn(dir);
        WritableScope readOnly([path](const QString &p) { return p != path; });

        QCOMPARE(d->save(target.isEmpty() ? QString() : dir + QLatin1Char('/') + target), ovx::SaveResult::Cancelled);
        QCOMPARE(port.asked.size(), 1);
        QCOMPARE(port.asked.first().title, title);
        QCOMPARE(int(port.asked.first().icon), icon);
        QVERIFY(!port.asked.first().withoutWindow);
        QCOMPARE(filesIn(dir), files);
        QCOMPARE(contentOf(path), QStringLiteral("old"));
        QCOMPARE(contentOf(dir + QStringLiteral("/Neu.qk2")), QStringLiteral("theirs"));
        QVERIFY(d->isValid());
        QCOMPARE(openContent(*d.doc), QStringLiteral("new"));
    }
};

OVX_TEST_CLASS(TestDocumentWithoutWindow)
#include "tst_withoutwindow.moc"
