/*
 * Checks the helpers for the wait cursor, busy widgets, screen sizes and number lists, and a
 * registry-like key class that keeps its values in files. The cursor tests share the application's
 * stack of override cursors, so each has to leave it empty for the next. The key tests share one
 * store file per root key, and these are removed before every test. Keys are reached either
 * through an object that is opened or created first, or through static calls that name root, path
 * and value.
 */
#include "ovxhelpers.h"
#include "ovxwidgethelpers.h"
#include "ovxtest.h"
#include "winregkey.h"

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QWidget>

class TestHelpers : public QObject
{
    Q_OBJECT
private slots:
    // Two calls in a row put only one cursor on the stack, so a single restore removes it; callers
    // need not count their calls.
    void waitCursorDoesNotNest()
    {
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        setWaitCursor();
        setWaitCursor();
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        restoreCursor();
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }
    void restoreWithoutCursorDoesNothing()
    {
        restoreCursor();
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }
    // Only a wait cursor already on top is not pushed again. Over another shape it is pushed, and
    // the first restore brings that shape back, the second empties the stack.
    void otherShapeIsPushed()
    {
        setOverrideCursorShape(QCursor(Qt::CrossCursor));
        setWaitCursor();
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        restoreCursor();
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);
        restoreCursor();
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }
    void busyBracket()
    {
        QWidget w;
        beginBusy(&w);
        QVERIFY(!w.updatesEnabled());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        endBusy(&w);
        QVERIFY(w.updatesEnabled());
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }
    void sizing_data()
    {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<int>("wp");
        QTest::addColumn<int>("hp");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("pos");
        QTest::newRow("70/70 on 1920x1040") << QSize(1920, 1040) << 70 << 70 << QSize(1344, 728) << QPoint(288, 156);
        // Both steps drop the fraction: 1366 * 33 / 100 is 450.78 and gives 450, 768 * 33 / 100 is
        // 253.44 and gives 253; half of the remaining 515 is 257.5 and gives 257.
        QTest::newRow("rounds down") << QSize(1366, 768) << 33 << 33 << QSize(450, 253) << QPoint(458, 257);
        QTest::newRow("odd difference") << QSize(1001, 1001) << 100 << 100 << QSize(1001, 1001) << QPoint(0, 0);
    }
    void sizing()
    {
        QFETCH(QSize, available);
        QFETCH(int, wp);
        QFETCH(int, hp);
        QFETCH(QSize, size);
        QFETCH(QPoint, pos);
        const QSize s = percentOfSize(available, wp, hp);
        QCOMPARE(s, size);
        QCOMPARE(centredPosition(available, s), pos);
    }
    // Half of 1000 - 1101 is -50.5 and goes down to -51; a plain integer division would cut
    // towards zero and give -50.
    void widerThanScreenGivesNegativePosition()
    {
        QCOMPARE(centredPosition(QSize(1000, 800), QSize(1101, 800)).x(), -51);
    }
    void resizeOnRealScreen()
    {
        QWidget w;
        resizeToScreen(&w, 50, 50, true);
        const QSize avail = availableScreenSize();
        QCOMPARE(w.size(), percentOfSize(avail, 50, 50));
        QCOMPARE(w.pos(), centredPosition(avail, w.size()));
        // An arbitrary height that the width-only call has to leave alone.
        w.resize(w.width(), 123);
        resizeWidthToScreen(&w, 40, false);
        QCOMPARE(w.size(), QSize(percentOfSize(avail, 40, 0).width(), 123));
    }
    void listConversions()
    {
        // A text that is no number becomes 0 rather than being left out, so the positions in the
        // list stay the same.
        QCOMPARE(stringListToIntList({"3", "x", "12"}), QList<int>({3, 0, 12}));
        QCOMPARE(intListToStringList({3, -1, 12}), QStringList({"3", "-1", "12"}));
        QCOMPARE(stringListToIntList(QStringList()), QList<int>());
    }
};

class TestWinRegKey : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and each data row, so no test finds the values
    // of another.
    void init()
    {
        QFile::remove(WinRegKey::storePath(HKEY_CURRENT_USER));
        QFile::remove(WinRegKey::storePath(HKEY_LOCAL_MACHINE));
    }
    void missingKeyAndValues()
    {
        WinRegKey key;
        // Opening does not make a missing key, and a query on the key that failed to open gives an
        // empty text.
        QCOMPARE(key.open(HKEY_CURRENT_USER, "Software\\Tarvelo - Software\\Velmora"), ERROR_FILE_NOT_FOUND);
        QCOMPARE(key.queryString("InstallPathFX"), QString());
        QCOMPARE(key.create(HKEY_CURRENT_USER, "Software\\Tarvelo - Software\\Velmora"), ERROR_SUCCESS);
        QCOMPARE(key.queryString("InstallPathFX"), QString());
        QCOMPARE(key.queryDword("Build"), 0u);
        QVERIFY(!key.hasValue("InstallPathFX"));
        key.close();
        // The store is the user's own.
        QCOMPARE(QFile::permissions(WinRegKey::storePath(HKEY_CURRENT_USER)),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
        WinRegKey again;
        // A key created without any value is still found by a second object.
        QCOMPARE(again.open(HKEY_CURRENT_USER, "Software\\Tarvelo - Software\\Velmora"), ERROR_SUCCESS);
        // The parent of a created key exists as well, and an object that is already open may be
        // opened on another path.
        QCOMPARE(again.open(HKEY_CURRENT_USER, "Software"), ERROR_SUCCESS);
    }
    void stringLengths_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("fits");
        QTest::newRow("empty") << 0 << true;
        QTest::newRow("199 characters") << 199 << true;
        // The limit applies to reading only: storing 200 characters succeeds, but they cannot be
        // read back.
        QTest::newRow("200 characters") << 200 << false;
    }
    void stringLengths()
    {
        QFETCH(int, length);
        QFETCH(bool, fits);
        const QString text(length, QLatin1Char('x'));
        WinRegKey key;
        QCOMPARE(key.create(HKEY_CURRENT_USER, "Software\\Test"), ERROR_SUCCESS);
        QCOMPARE(key.setString("value", text), ERROR_SUCCESS);
        QCOMPARE(key.queryString("value"), fits ? text : QString());
        QString out = QStringLiteral("unchanged");
        // Unlike queryString, which returns an empty text, this call reports the value as too long
        // and leaves the output as it was.
        QCOMPARE(key.queryStringValue("value", out), fits ? ERROR_SUCCESS : ERROR_MORE_DATA);
        QCOMPARE(out, fits ? text : QStringLiteral("unchanged"));
        // A value too long to be read counts as not there, although it was stored; an empty one
        // counts as there.
        QCOMPARE(key.hasValue("value"), fits);
    }
    void dwords()
    {
        // The static call makes the key itself, since the store was removed before the test.
        QVERIFY(WinRegKey::writeDword(HKEY_CURRENT_USER, "Software\\Test", "Build", 19045));
        QCOMPARE(WinRegKey::readDword(HKEY_CURRENT_USER, "Software\\Test", "Build"), 19045u);
        // A missing value reads as 0, the same as a stored 0.
        QCOMPARE(WinRegKey::readDword(HKEY_CURRENT_USER, "Software\\Test", "Missing"), 0u);
        WinRegKey key;
        key.create(HKEY_CURRENT_USER, "Software\\Test");
        key.setString("text", "ab");
        QCOMPARE(key.queryDword("text"), 0u); // 6 bytes do not fit in 4
    }
    // A slash separates groups in QSettings keys, so a value name holding one has to come back
    // unchanged. An empty name is a value of its own, the key's default.
    void umlautsAndValueNames()
    {
        WinRegKey key;
        key.create(HKEY_CURRENT_USER, "Software\\Tarvelo - Software");
        QCOMPARE(key.setString("Pfad/mit%Zeichen", QStringLiteral("C:\\Bauprojekte\\Müller")), ERROR_SUCCESS);
        QCOMPARE(key.queryString("Pfad/mit%Zeichen"), QStringLiteral("C:\\Bauprojekte\\Müller"));
        QCOMPARE(key.setString(QString(), "default"), ERROR_SUCCESS);
        QCOMPARE(key.queryString(QString()), QStringLiteral("default"));
    }
    // Closing a key that was never opened, even twice, succeeds; writing to it is an error,
    // reading gives an empty text.
    void closedKey()
    {
        WinRegKey key;
        QCOMPARE(key.close(), ERROR_SUCCESS);
        QCOMPARE(key.close(), ERROR_SUCCESS);
        QCOMPARE(key.setString("x", "y"), ERROR_INVALID_HANDLE);
        QCOMPARE(key.queryString("x"), QString());
    }
    void localMachineIsReadOnly()
    {
        WinRegKey key;
        QCOMPARE(key.create(HKEY_LOCAL_MACHINE, "Software\\Tarvelo - Software"), ERROR_ACCESS_DENIED);
        QVERIFY(!WinRegKey::writeDword(HKEY_LOCAL_MACHINE, "Software\\Tarvelo - Software", "x", 1));
        {
            // The block ends before the key is opened because QSettings writes its values to the
            // file at the latest when it is destroyed.
            QSettings store(WinRegKey::storePath(HKEY_LOCAL_MACHINE), QSettings::IniFormat);
            // Text values are stored with the prefix sz:, which reading takes off again; the
            // backslashes of the key path are slashes here.
            store.setValue("Software/Tarvelo - Software/InstallPathFX", "sz:/opt/velmora");
        }
        QCOMPARE(key.open(HKEY_LOCAL_MACHINE, "Software\\Tarvelo - Software"), ERROR_SUCCESS);
        QCOMPARE(key.queryString("InstallPathFX"), QStringLiteral("/opt/velmora"));
        QCOMPARE(key.setString("InstallPathFX", "/tmp"), ERROR_ACCESS_DENIED);
    }
    // A key from open can only be read, one from create can be written too; the refused write
    // leaves the old value.
    void openedForReadingRefusesWrites()
    {
        WinRegKey::writeDword(HKEY_CURRENT_USER, "Software\\Test", "n", 1);
        WinRegKey key;
        QCOMPARE(key.open(HKEY_CURRENT_USER, "Software\\Test"), ERROR_SUCCESS);
        QCOMPARE(key.setDword("n", 2), ERROR_ACCESS_DENIED);
        QCOMPARE(key.queryDword("n"), 1u);
    }
};

OVX_TEST_CLASS(TestHelpers)
OVX_TEST_CLASS(TestWinRegKey)
#include "tst_common.moc"
