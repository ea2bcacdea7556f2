/*
 * Checks three small services: the message box for a database error, the reading and writing of
 * settings, and the icons built into the program. For the error box a recorder takes the place of
 * the screen, so a test reads text, title, icon and buttons from the recorded message. The
 * settings tests start from empty settings each time.
 */
#include "kavhelpers.h"
#include "kavresources.h"
#include "ovxerrorboxes.h"

#include <QImage>
#include "ovxtest.h"
#include "recordedboxes.h"

// Lets an error be a column of the test data, which QFETCH takes out of a variant.
Q_DECLARE_METATYPE(QSqlError)

class TestSqlErrorReport : public QObject
{
    Q_OBJECT
private slots:
    void report_data()
    {
        QTest::addColumn<QSqlError>("error");
        QTest::addColumn<QString>("doing");
        QTest::addColumn<QString>("expected");
        QTest::newRow("invalid error") << QSqlError() << "Etwas ging nicht." << QString();
        // The type decides, not the texts: with NoError the error is invalid even though "drv" and
        // "db" are filled, so no box may appear.
        QTest::newRow("no error type") << QSqlError("drv", "db", QSqlError::NoError) << "Etwas ging nicht." << QString();
        // The database's words are the reason; the driver's stand in only when there are none.
        QTest::newRow("database text") << QSqlError("Unable to fetch row", "constraint failed", QSqlError::StatementError)
                                       << "Der neue Bericht konnte nicht angelegt werden."
                                       << "Der neue Bericht konnte nicht angelegt werden.\n\nconstraint failed";
        QTest::newRow("driver text only") << QSqlError("driver text", QString(), QSqlError::StatementError)
                                          << "Etwas ging nicht." << "Etwas ging nicht.\n\ndriver text";
        QTest::newRow("no text") << QSqlError(QString(), QString(), QSqlError::UnknownError) << "Etwas ging nicht."
                                 << "Etwas ging nicht.";
    }
    void report()
    {
        QFETCH(QSqlError, error);
        QFETCH(QString, doing);
        QFETCH(QString, expected);
        ovxtest::RecordedBoxes recorded;
        reportSqlError(doing, error);
        // An empty expectation stands for "no box at all".
        if (expected.isEmpty()) {
            QCOMPARE(recorded.asked.size(), 0);
            return;
        }
        QCOMPARE(recorded.asked.size(), 1);
        const ovx::Message &r = recorded.asked.first();
        QCOMPARE(r.text, expected);
        // The program's name.
        QCOMPARE(r.title, ovx::programName());
        QVERIFY(!r.title.isEmpty());
        QCOMPARE(r.icon, ovx::BoxIcon::Critical);
        QCOMPARE(r.buttons, ovx::BoxButtons(ovx::BoxButton::Ok));
        QCOMPARE(r.defaultButton, ovx::BoxButton::None);
        QCOMPARE(r.window, nullptr);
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
        // Starts with a value so that the clearing can be seen; a caller cannot keep a default in
        // the variant across a failed read.
        QVariant v = 17;
        QVERIFY(!s.readSetting("file/NumberOfBackups", v));
        QVERIFY(!v.isValid());
    }
    void writeThenRead()
    {
        {
            // The writer is destroyed before the reader is created, so the 7 has to come from the
            // stored settings.
            COvxSettings s;
            QVERIFY(s.writeSetting("file/NumberOfBackups", 7));
        }
        COvxSettings s;
        QVariant v;
        QVERIFY(s.readSetting("file/NumberOfBackups", v));
        QCOMPARE(v.toInt(), 7);
        // Inside the group the short key names the same entry as "file/NumberOfBackups".
        s.beginGroup("file");
        QVERIFY(s.readSetting("NumberOfBackups", v));
        QCOMPARE(v.toInt(), 7);
    }
    void settingsStayInTheSandbox()
    {
        // Keeps test runs away from the user's own settings.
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
