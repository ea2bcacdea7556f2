// Whole numbers from the settings file taken only within their range: a value outside it, or
// one that is no whole number, gives the default with one line and is gone from the settings,
// so that the next read says nothing; a missing value gives the default without a word.
#include "debuglines.h"
#include "ovxstorednumber.h"
#include "ovxtest.h"

#include <QSettings>

class TestStoredNumbers : public QObject
{
    Q_OBJECT
private slots:
    // The data rows of a test share one key, so a value left by one of them would be read by a
    // later one.
    void init() { ovxtest::clearSettings(); }

    void number_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("damaged");
        // An invalid variant stands for a key that is not stored at all; the test then skips
        // setValue().
        QTest::newRow("missing") << QVariant() << 4 << false;
        QTest::newRow("in range") << QVariant(7) << 7 << false;
        // Both ends of the range 0 to 25 belong to it: 0 and 25 are returned as they are, while -1
        // and 26 give the default 4.
        QTest::newRow("lowest") << QVariant(0) << 0 << false;
        QTest::newRow("highest") << QVariant(25) << 25 << false;
        QTest::newRow("text with blanks") << QVariant(QStringLiteral(" 12 ")) << 12 << false;
        QTest::newRow("one above") << QVariant(26) << 4 << true;
        QTest::newRow("below") << QVariant(-1) << 4 << true;
        // This number fits into 64 bits but not into an int, the next is a valid int above 25, and
        // the third exceeds 64 bits too. All must end in the default instead of wrapping into the
        // range.
        QTest::newRow("beyond int") << QVariant(QStringLiteral("99999999999")) << 4 << true;
        QTest::newRow("int's largest") << QVariant(2147483647) << 4 << true;
        QTest::newRow("beyond 64 bits") << QVariant(QStringLiteral("99999999999999999999999")) << 4 << true;
        QTest::newRow("no number") << QVariant(QStringLiteral("viele")) << 4 << true;
        QTest::newRow("fraction") << QVariant(QStringLiteral("2.5")) << 4 << true;
        // Read as hexadecimal this would be 16 and within the range, so the row proves that just
        // decimal digits count.
        QTest::newRow("hexadecimal") << QVariant(QStringLiteral("0x10")) << 4 << true;
        // A key that is present with an empty text counts as damaged, unlike a missing one.
        QTest::newRow("empty") << QVariant(QString()) << 4 << true;
        QTest::newRow("list") << QVariant(QStringList{"1", "2"}) << 4 << true;
    }
    void number()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, expected);
        QFETCH(bool, damaged);
        const QString key = QStringLiteral("file/NumberOfBackups");
        if (stored.isValid()) {
            QSettings().setValue(key, stored);
            QSettings().sync();
        }
        ovxtest::AllOutput output;
        QCOMPARE(ovx::storedNumber(key, {0, 25}, 4), expected);
        QCOMPARE(output.lines().size(), damaged ? 1 : 0);
        if (damaged)
            QVERIFY2(output.lines().first().contains(key), qPrintable(output.lines().first()));
        // Read through a fresh settings object, as the next start reads the file.
        QCOMPARE(QSettings().contains(key), stored.isValid() && !damaged);
        // Starts the count again for the second read. A stored 26 gave 4 with one line and was
        // removed, so now it gives 4 silently, as a missing key does.
        output.lines().clear();
        QCOMPARE(ovx::storedNumber(key, {0, 25}, 4), expected);
        QCOMPARE(output.lines().size(), 0);
    }

    // Within a group the key is the group's; the line names the whole key.
    void numberInGroup()
    {
        // 99 lies outside 0 to 2, so the read below returns the default 0 and drops the key.
        QSettings().setValue(QStringLiteral("MailServer/ConnectionType"), 99);
        QSettings settings;
        settings.beginGroup(QStringLiteral("MailServer"));
        ovxtest::AllOutput output;
        QCOMPARE(ovx::storedNumber(settings, QStringLiteral("ConnectionType"), {0, 2}, 0), 0);
        QCOMPARE(output.lines().size(), 1);
        QVERIFY(output.lines().first().contains(QStringLiteral("MailServer/ConnectionType")));
        // The group is closed and the removal synced before a fresh object looks for the whole
        // key.
        settings.endGroup();
        settings.sync();
        QVERIFY(!QSettings().contains(QStringLiteral("MailServer/ConnectionType")));
    }

    void numbers_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QList<int>>("expected");
        QTest::addColumn<bool>("kept");
        QTest::newRow("missing") << QVariant() << QList<int>() << false;
        // Takes in both ends of the range 0 to 10000.
        QTest::newRow("widths") << QVariant(QStringList{"50", "0", "10000"}) << QList<int>({50, 0, 10000}) << true;
        // A plain text instead of a list gives a list of one number.
        QTest::newRow("one width") << QVariant(QStringLiteral("70")) << QList<int>({70}) << true;
        // The result equals that of a refused list, so the kept column tells them apart: this key
        // stays and nothing is printed.
        QTest::newRow("empty list") << QVariant(QStringList()) << QList<int>() << true;
        // One bad entry refuses the whole list: 50 and 70 are not returned either, and the key is
        // removed.
        QTest::newRow("one too wide") << QVariant(QStringList{"50", "99999999999", "70"}) << QList<int>() << false;
        QTest::newRow("negative") << QVariant(QStringList{"50", "-5"}) << QList<int>() << false;
        QTest::newRow("no number") << QVariant(QStringList{"50", "breit"}) << QList<int>() << false;
        QStringList many;
        // Every entry is in range, but five exceed the limit of 4 passed to storedNumbers().
        for (int i = 0; i < 5; ++i)
            many << QStringLiteral("1");
        QTest::newRow("more than the most") << QVariant(many) << QList<int>() << false;
    }
    void numbers()
    {
        QFETCH(QVariant, stored);
        QFETCH(QList<int>, expected);
        QFETCH(bool, kept);
        const QString key = QStringLiteral("TimeRecordingWidget/colums");
        if (stored.isValid()) {
            QSettings().setValue(key, stored);
            QSettings().sync();
        }
        ovxtest::AllOutput output;
        QSettings settings;
        QCOMPARE(ovx::storedNumbers(settings, key, {0, 10000}, 4), expected);
        // A missing key also has kept as false, so isValid() is needed to expect no line for it.
        QCOMPARE(output.lines().size(), stored.isValid() && !kept ? 1 : 0);
        QCOMPARE(QSettings().contains(key), kept);
    }
};

OVX_TEST_CLASS(TestStoredNumbers)
#include "tst_storednumber.moc"
