// Window layouts from the settings: what the widgets write passes the check and goes back, every
// damaged form of it is refused or goes back without ending the process (a child tries each),
// and a layout whose hand-over ended a process is dropped at the next try.
#include "fixtures.h"
#include "layoutsamples.h"
#include "ovxtest.h"
#include "ovxwindowstaterestore.h"

#include <QProcess>
#include <QSettings>

using ovx::StoredLayout;
Q_DECLARE_METATYPE(ovx::StoredLayout)

namespace {
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// A window state with one dock area whose docks nest to the depth given.
QByteArray nestedDocks(int levels)
{
    QByteArray state = hex("000000ff" "00000000" "fd" "00000001" "00000001" "00000100" "00000100");
    for (int level = 0; level < levels; ++level)
        state += hex("fc" "02" "00000001" "fc" "00000000" "00000000" "00000000" "00000000");
    state += hex("fc" "02" "00000000");
    state += hex("00000100" "00000100" "00000001" "00000002" "00000004" "00000008");
    return state + hex("fc" "00000000");
}

QString childPath()
{
    return ovxtest::buildDir() + QStringLiteral("/tests/layoutchild");
}

QVariant storedValue(const QString &key)
{
    QSettings settings;
    settings.sync();
    return settings.value(key);
}

void storeValue(const QString &key, const QVariant &value)
{
    QSettings settings;
    settings.setValue(key, value);
    settings.sync();
}
} // namespace

class TestStoredLayoutChecks : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }

    void whatWidgetsWritePasses_data()
    {
        QTest::addColumn<StoredLayout>("kind");
        QTest::addColumn<QByteArray>("bytes");
        for (const layoutsamples::Sample &sample : layoutsamples::windowStates())
            QTest::addRow("window: %s", qPrintable(sample.name)) << StoredLayout::WindowState << sample.bytes;
        for (const layoutsamples::Sample &sample : layoutsamples::headerStates())
            QTest::addRow("header: %s", qPrintable(sample.name)) << StoredLayout::HeaderState << sample.bytes;
        for (const layoutsamples::Sample &sample : layoutsamples::geometries())
            QTest::addRow("geometry: %s", qPrintable(sample.name)) << StoredLayout::Geometry << sample.bytes;
        // Geometries as older versions wrote them: without the screen's width and the geometry.
        QTest::newRow("geometry 1.0") << StoredLayout::Geometry
                                      << hex("01d9d0cb00010000" "0000000a000000140000013f000000ff"
                                             "0000000a000000140000013f000000ff" "00000000" "00" "00");
        QTest::newRow("geometry 2.0") << StoredLayout::Geometry
                                      << hex("01d9d0cb00020000" "0000000a000000140000013f000000ff"
                                             "0000000a000000140000013f000000ff" "00000000" "00" "00" "00000500");
    }
    void whatWidgetsWritePasses()
    {
        QFETCH(StoredLayout, kind);
        QFETCH(QByteArray, bytes);
        QVERIFY(ovx::isWellFormedLayout(kind, bytes, 0));
        // Each cut of it is refused (but where the header of older Qt versions ended), and so is
        // a byte more.
        for (int size = 0; size < bytes.size(); ++size) {
            if (kind == StoredLayout::HeaderState && size == bytes.size() - 9)
                continue;
            QVERIFY2(!ovx::isWellFormedLayout(kind, bytes.left(size), 0), qPrintable(QString::number(size)));
        }
        QVERIFY(!ovx::isWellFormedLayout(kind, bytes + '\0', 0));
        // Stored, it goes back into its widget.
        storeValue(QStringLiteral("Layouts/value"), bytes);
        int handed = 0;
        QVERIFY(ovx::restoreStoredLayout(QStringLiteral("Layouts/value"), kind, 0, [&](const QByteArray &value) {
            ++handed;
            return value == bytes;
        }));
        QCOMPARE(handed, 1);
        QCOMPARE(storedValue(QStringLiteral("Layouts/value")).toByteArray(), bytes);
        QVERIFY(!storedValue(QStringLiteral("RestoringLayout/Layouts/value")).isValid());
    }

    void nestedDocksPassUpToALimit()
    {
        QVERIFY(ovx::isWellFormedLayout(StoredLayout::WindowState, nestedDocks(0), 0));
        QVERIFY(ovx::isWellFormedLayout(StoredLayout::WindowState, nestedDocks(5), 0));
        QVERIFY(!ovx::isWellFormedLayout(StoredLayout::WindowState, nestedDocks(40), 0));
    }

    void damageIsRefused_data()
    {
        QTest::addColumn<StoredLayout>("kind");
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray window = layoutsamples::windowStates().at(1).bytes;
        // The first dock area's position (eight bytes changed, as the settings file held them).
        QByteArray dockArea = window;
        dockArea.replace(13, 8, hex("7f00000000000000"));
        QTest::newRow("dock area far out") << StoredLayout::WindowState << dockArea;
        QByteArray areaFour = window;
        areaFour.replace(13, 4, hex("00000004"));
        QTest::newRow("dock area 4") << StoredLayout::WindowState << areaFour;
        QTest::newRow("other version") << StoredLayout::WindowState << QByteArray(window).replace(4, 4, hex("00000001"));
        QTest::newRow("geometry as window state") << StoredLayout::WindowState
                                                  << layoutsamples::geometries().first().bytes;
        QTest::newRow("text") << StoredLayout::WindowState << QByteArray("@ByteArray(damaged)");
        // Docks nested deeper than any window lays them out.
        QTest::newRow("deep nesting") << StoredLayout::WindowState << nestedDocks(40);

        const QByteArray header = layoutsamples::headerStates().at(2).bytes;
        QTest::newRow("huge section list") << StoredLayout::HeaderState
                                           << QByteArray(header).replace(21, 4, hex("7fffffff"));
        // The visual order names a section the header does not have.
        QByteArray beyond = header;
        beyond.replace(25, 4, hex("00000063"));
        QTest::newRow("section beyond the last") << StoredLayout::HeaderState << beyond;
        QTest::newRow("geometry as header") << StoredLayout::HeaderState << layoutsamples::geometries().first().bytes;

        const QByteArray geometry = layoutsamples::geometries().first().bytes;
        QTest::newRow("other magic") << StoredLayout::Geometry << QByteArray(geometry).replace(0, 1, "\x02");
        QTest::newRow("version 4") << StoredLayout::Geometry << QByteArray(geometry).replace(5, 1, "\x04");
        QTest::newRow("width beyond widgets") << StoredLayout::Geometry
                                              << QByteArray(geometry).replace(16, 4, hex("7fffffff"));
    }
    void damageIsRefused()
    {
        QFETCH(StoredLayout, kind);
        QFETCH(QByteArray, bytes);
        QVERIFY(!ovx::isWellFormedLayout(kind, bytes, 0));
        // Stored, it is not handed over but removed, so that the next start does not meet it.
        storeValue(QStringLiteral("Layouts/value"), bytes);
        bool handed = false;
        QVERIFY(!ovx::restoreStoredLayout(QStringLiteral("Layouts/value"), kind, 0, [&](const QByteArray &) {
            handed = true;
            return true;
        }));
        QVERIFY(!handed);
        QVERIFY(!storedValue(QStringLiteral("Layouts/value")).isValid());
    }

    // Every layout of the samples with each byte changed, and cut at every length, put back in a
    // child wherever the check lets it through: the child ends by itself.
    void changedLayoutsNeverEndTheProcess()
    {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(childPath(), {QStringLiteral("changed")});
        QVERIFY2(child.waitForFinished(300000), "the child did not end");
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        const QByteArray said = child.readAllStandardOutput();
        QVERIFY2(said.startsWith("put back "), said.constData());
        qInfo("%s", said.trimmed().constData());
    }

    // A process that ends while it puts a layout back leaves the mark; the next try drops the
    // value instead of handing it over, and the one after that hands over a new value again.
    void layoutThatEndedAProcessIsDropped()
    {
        const QString key = QStringLiteral("MainWindow/windowState");
        const QByteArray state = layoutsamples::windowStates().at(1).bytes;
        storeValue(key, state);
        QProcess child;
        child.start(childPath(), {QStringLiteral("crash"), key});
        QVERIFY(child.waitForFinished(60000));
        QVERIFY(!child.readAllStandardOutput().contains("not ended"));
        QVERIFY(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0);
        QCOMPARE(storedValue(QStringLiteral("RestoringLayout/") + key).toBool(), true);

        bool handed = false;
        const auto apply = [&handed](const QByteArray &) {
            handed = true;
            return true;
        };
        QVERIFY(!ovx::restoreStoredLayout(key, StoredLayout::WindowState, 0, apply));
        QVERIFY(!handed);
        QVERIFY(!storedValue(key).isValid());
        QVERIFY(!storedValue(QStringLiteral("RestoringLayout/") + key).isValid());

        storeValue(key, state);
        QVERIFY(ovx::restoreStoredLayout(key, StoredLayout::WindowState, 0, apply));
        QVERIFY(handed);
        QVERIFY(!storedValue(QStringLiteral("RestoringLayout/") + key).isValid());
    }
};

OVX_TEST_CLASS(TestStoredLayoutChecks)
#include "tst_windowstaterestore.moc"
