// Window layouts from the settings file damaged, for every place that puts one back: the real
// program started as a child with one damaged value opens the window or dialog of that place,
// says at most one line about it and runs; its next start says nothing.
#include "ovxtest.h"
#include "programrun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QWidget>

namespace {
const QString Organisation = QStringLiteral("Tarvelo - Software");

QString applicationOf(const QString &program)
{
    return program == QLatin1String("velmora") ? QStringLiteral("Tarvelo Velmora") : QStringLiteral("Ostrand");
}

QString settingsPath(const QString &program)
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, Organisation, applicationOf(program)).fileName();
}

QVariant storedValue(const QString &program, const QString &key)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, Organisation, applicationOf(program));
    settings.sync();
    return settings.value(key);
}

void storeValue(const QString &program, const QString &key, const QVariant &value)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, Organisation, applicationOf(program));
    settings.sync();
    settings.setValue(key, value);
    settings.sync();
}

// What the program said on standard error, without the notes of the offscreen platform.
QStringList saidLines(const QString &errors)
{
    QStringList lines;
    for (const QString &line : errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (!line.startsWith(QLatin1String("This plugin does not support")))
            lines << line;
    }
    return lines;
}

// One start of the program with the commands given; empty when it started, ran the commands
// and ended by itself at SIGTERM; else what went wrong. said takes what it said.
QString startOnce(const QString &program, const QStringList &actions, QStringList *said)
{
    ovxtest::ProgramRun run(program, {}, actions);
    if (!run.waitUntilReady())
        return QStringLiteral("it did not start: ") + run.boxes();
    if (!run.endBy(SIGTERM))
        return QStringLiteral("it did not end by itself: ") + run.boxes();
    *said = saidLines(run.boxes());
    return QString();
}

// A window state with a dock area at a position no window has (the state of a window without
// docks takes one).
QByteArray dockAreaOutOfRange(const QByteArray &state)
{
    QByteArray damaged = state;
    // Marker and version, then the dock areas' marker and count.
    const int count = 9;
    if (damaged.size() < count + 4 || quint8(damaged.at(8)) != 0xfd)
        return QByteArray();
    if (damaged.mid(count, 4) == QByteArray::fromHex("00000000")) {
        // Area 0x7f000000 of 256 x 256 pixels holding an empty sequence of docks.
        damaged.replace(count, 4, QByteArray::fromHex("00000001" "7f000000" "00000100" "00000100" "fc" "02" "00000000"));
    } else {
        // The first area's position, eight bytes on: the area after it takes its place.
        damaged.replace(count + 4, 4, QByteArray::fromHex("7f000000"));
    }
    return damaged;
}

// A header state whose first list of sections claims two thousand million entries.
QByteArray hugeSectionCount(const QByteArray &state)
{
    QByteArray damaged = state;
    // Marker, version, orientation, sort order and section, the sort indicator's byte.
    const int visualCount = 21;
    if (damaged.size() < visualCount + 4)
        return QByteArray();
    damaged.replace(visualCount, 4, QByteArray::fromHex("7fffffff"));
    return damaged;
}

QByteArray flipped(const QByteArray &bytes, int at)
{
    QByteArray damaged = bytes;
    if (at < damaged.size())
        damaged[at] = char(~damaged.at(at));
    return damaged;
}

struct Place {
    const char *program;
    const char *actions; // the commands that open the place's window (none: the main window)
    const char *key;
    const char *kind; // "geometry", "window", "header"
};

const Place Places[] = {
    {"kavdesk", "", "MainWindow/geometry", "geometry"},
    {"kavdesk", "", "MainWindow/windowState", "window"},
    {"kavdesk", "", "Geometries/ProjectData/Geometry", "geometry"},
    {"kavdesk", "actionDrucktexte", "Geometries/PrintTexts/Geometry", "geometry"},
    {"kavdesk", "actionDrucktexte", "Geometries/PrintTexts/HeaderH", "header"},
    {"kavdesk", "actionDrucktexte", "Geometries/PrintTexts/HeaderV", "header"},
    {"kavdesk", "actionVorschlagtexte", "Geometries/CompleterEditor/Geometry", "geometry"},
    {"kavdesk", "actionVorschlagtexte", "Geometries/CompleterEditor/HeaderFieldsV", "header"},
    {"velmora", "", "MainWindow/Geometry", "geometry"},
    {"velmora", "", "MainWindow/WindowState", "window"},
    {"velmora", "actionSettingsCompleter", "CompleterDialog/Geometry", "geometry"},
    {"velmora", "actionSettingsCompleter", "CompleterDialog/HeaderFieldsV", "header"},
    {"velmora", "actionEditStatusTable", "StatusDialog/Geometry", "geometry"},
    {"velmora", "actionEditProjectData", "MasterDataDialog/Geometry", "geometry"},
    {"velmora", "actionAddDefect", "DefectDialog/Geometry", "geometry"},
    {"velmora", "actionEditPlanTable", "PlanInfoDialog/Geometry", "geometry"},
};

QStringList actionsOf(const QString &program)
{
    QStringList actions;
    for (const Place &place : Places) {
        const QString action = QString::fromLatin1(place.actions);
        if (program == QLatin1String(place.program) && !action.isEmpty() && !actions.contains(action))
            actions << action;
    }
    return actions;
}
} // namespace

class TestStoredLayouts : public QObject
{
    Q_OBJECT
private slots:
    // Each program once with every window of a place opened, so that the settings hold what
    // the programs write; that file stands at the start of every case.
    void initTestCase()
    {
        ovxtest::clearSettings();
        for (const QString &program : {QStringLiteral("kavdesk"), QStringLiteral("velmora")}) {
            QStringList said;
            const QString failure = startOnce(program, actionsOf(program), &said);
            QVERIFY2(failure.isEmpty(), qPrintable(program + QLatin1String(": ") + failure));
            QVERIFY2(said.isEmpty(), qPrintable(said.join(QLatin1Char('\n'))));
            QFile file(settingsPath(program));
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
            m_settings.insert(program, file.readAll());
        }
    }

    void damagedValueNeverEndsAStart_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("damage");
        for (const Place &place : Places) {
            const QString kind = QString::fromLatin1(place.kind);
            QStringList damages{QStringLiteral("cut")};
            if (kind == QLatin1String("window"))
                damages << QStringLiteral("flip") << QStringLiteral("dock area");
            if (kind == QLatin1String("header"))
                damages << QStringLiteral("section count");
            for (const QString &damage : damages) {
                QTest::addRow("%s %s %s", place.program, place.key, qPrintable(damage))
                    << QString::fromLatin1(place.program)
                    << QString::fromLatin1(place.actions).split(QLatin1Char(','), Qt::SkipEmptyParts)
                    << QString::fromLatin1(place.key) << damage;
            }
        }
    }
    void damagedValueNeverEndsAStart()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, actions);
        QFETCH(QString, key);
        QFETCH(QString, damage);
        restoreSettings(program);
        QByteArray stored = storedValue(program, key).toByteArray();
        // Dialogs closed by their buttons only store their geometry; any window's will do.
        if (stored.isEmpty() && key.endsWith(QLatin1String("Geometry"))) {
            QWidget window;
            window.setGeometry(40, 50, 500, 400);
            stored = window.saveGeometry();
        }
        QVERIFY2(!stored.isEmpty(), qPrintable(key + QLatin1String(" was not stored")));
        QByteArray damaged;
        if (damage == QLatin1String("cut"))
            damaged = stored.left(stored.size() / 2);
        else if (damage == QLatin1String("flip"))
            damaged = flipped(flipped(stored, 9), stored.size() - 5);
        else if (damage == QLatin1String("dock area"))
            damaged = dockAreaOutOfRange(stored);
        else
            damaged = hugeSectionCount(stored);
        QVERIFY(!damaged.isEmpty());
        storeValue(program, key, damaged);

        QStringList said;
        const QString failure = startOnce(program, actions, &said);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QVERIFY2(said.size() <= 1, qPrintable(said.join(QLatin1Char('\n'))));
        if (!said.isEmpty())
            QVERIFY2(said.first().contains(key), qPrintable(said.first()));

        const QString again = startOnce(program, actions, &said);
        QVERIFY2(again.isEmpty(), qPrintable(again));
        QVERIFY2(said.isEmpty(), qPrintable(said.join(QLatin1Char('\n'))));
        QVERIFY(!storedValue(program, QStringLiteral("RestoringLayout/") + key).isValid());
    }

    // A start that ended while a layout was put back left the mark beside it: the next start
    // does not try that layout again, says so in one line, and the start after it is clean.
    void layoutThatEndedAStartIsNotTriedAgain_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("key");
        QTest::newRow("kavdesk") << "kavdesk"
                                 << "MainWindow/windowState";
        QTest::newRow("velmora") << "velmora"
                                 << "MainWindow/WindowState";
    }
    void layoutThatEndedAStartIsNotTriedAgain()
    {
        QFETCH(QString, program);
        QFETCH(QString, key);
        restoreSettings(program);
        storeValue(program, QStringLiteral("RestoringLayout/") + key, true);
        QStringList said;
        const QString failure = startOnce(program, {}, &said);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.first().contains(key), qPrintable(said.first()));
        const QString again = startOnce(program, {}, &said);
        QVERIFY2(again.isEmpty(), qPrintable(again));
        QVERIFY2(said.isEmpty(), qPrintable(said.join(QLatin1Char('\n'))));
        QVERIFY(!storedValue(program, QStringLiteral("RestoringLayout/") + key).isValid());
        // The window wrote its layout again at its end.
        QVERIFY(!storedValue(program, key).toByteArray().isEmpty());
    }

private:
    void restoreSettings(const QString &program)
    {
        ovxtest::clearSettings();
        QFile file(settingsPath(program));
        QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(m_settings.value(program)) == m_settings.value(program).size());
    }

    QMap<QString, QByteArray> m_settings;
};

OVX_TEST_CLASS(TestStoredLayouts)
#include "tst_storedlayouts.moc"
