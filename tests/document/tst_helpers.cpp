#include "kavhelpers.h"
#include "kavresources.h"
#include "ovxerrorboxes.h"

#include <QImage>
#include "ovxtest.h"
#include "scriptedasker.h"

Q_DECLARE_METATYPE(QSqlError)

class TestSqlErrorReport : public QObject
{
    Q_OBJECT
private slots:
    void report_data()
    {
        QTest::addColumn<QSqlError>("error");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("functionName");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("expected");
        QTest::newRow("invalid error") << QSqlError() << "KAVDocument" << "open" << 12 << QString();
        QTest::newRow("no error type") << QSqlError("drv", "db", QSqlError::NoError) << "C" << "f" << 1 << QString();
        QTest::newRow("full") << QSqlError("driver text", "database text", QSqlError::StatementError)
                              << "KAVDocument" << "save" << 42
                              << "driver text\ndatabase text\nClass name: KAVDocument\nFunction name: save\nLine: 42";
        QTest::newRow("equal texts once") << QSqlError("same", "same", QSqlError::StatementError)
                                          << QString() << QString() << -1 << "same";
        QTest::newRow("empty valid error") << QSqlError(QString(), QString(), QSqlError::UnknownError)
                                           << QString() << QString() << -1 << QString();
        QTest::newRow("line alone") << QSqlError(QString(), QString(), QSqlError::UnknownError)
                                    << QString() << QString() << 12 << "Line: 12";
        QTest::newRow("database text only") << QSqlError(QString(), "locked", QSqlError::ConnectionError)
                                            << QString() << "open" << -1 << "locked\nFunction name: open";
    }
    void report()
    {
        QFETCH(QSqlError, error);
        QFETCH(QString, className);
        QFETCH(QString, functionName);
        QFETCH(int, line);
        QFETCH(QString, expected);
        ovxtest::ScriptedAsker asker;
        reportSqlError(error, className, functionName, line);
        if (expected.isEmpty()) {
            QCOMPARE(asker.asked.size(), 0);
            return;
        }
        QCOMPARE(asker.asked.size(), 1);
        const ovx::AskRequest &r = asker.asked.first();
        QCOMPARE(r.text, expected);
        QCOMPARE(r.title, QString());
        QCOMPARE(r.icon, QMessageBox::Critical);
        QCOMPARE(r.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(r.defaultButton, QMessageBox::NoButton);
        QCOMPARE(r.parent, nullptr);
    }
};

class TestSettings : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }
    void missingKeyClearsValue()
    {
        COvxSettings s;
        QVariant v = 17;
        QVERIFY(!s.readSetting("file/NumberOfBackups", v));
        QVERIFY(!v.isValid());
    }
    void writeThenRead()
    {
        {
            COvxSettings s;
            QVERIFY(s.writeSetting("file/NumberOfBackups", 7));
        }
        COvxSettings s;
        QVariant v;
        QVERIFY(s.readSetting("file/NumberOfBackups", v));
        QCOMPARE(v.toInt(), 7);
        s.beginGroup("file");
        QVERIFY(s.readSetting("NumberOfBackups", v));
        QCOMPARE(v.toInt(), 7);
    }
    void settingsStayInTheSandbox()
    {
        COvxSettings s;
        QVERIFY(s.fileName().startsWith(ovxtest::sandboxRoot()));
    }
};

class TestResources : public QObject
{
    Q_OBJECT
private slots:
    void iconsAreCompiledIn()
    {
        kavInitResources();
        const QImage icon(QStringLiteral(":/KAVMainWindow/Resources/icon-allgemein-ok.png"));
        QVERIFY(!icon.isNull());
    }
};

OVX_TEST_CLASS(TestResources)
OVX_TEST_CLASS(TestSqlErrorReport)
OVX_TEST_CLASS(TestSettings)
#include "tst_helpers.moc"
