// A damaged project opened anyway through the main window: after "Beschädigte Datei öffnen" the
// user is told how many defects, plans and photos could not be read, and is offered the backup
// again; every box is counted.
#include "fixtures.h"
#include "ovxtest.h"
#include "recordedboxes.h"
#include "windowfixture.h"
#include "woxprojectmodels.h"
#include "woxsqltablemodel.h"

#include <QFile>
#include <QRegularExpression>

namespace {
constexpr int Defects = 399;
constexpr int Plans = 3;
constexpr int Photos = 120;
constexpr int PageSize = 4096;

// A project saved by Velmora, then filled by another writer with defects, plans and photos
// (each plan and photo with its picture), as a long-used project holds them.
QString filledProject(const QString &path)
{
    WOXProject project;
    if (!project.createProject() || project.saveProject(path) != ovx::SaveResult::Saved || !project.closeProject())
        return QString();
    QStringList sql{QStringLiteral("BEGIN")};
    for (int id = 1; id <= Defects; ++id)
        sql << QStringLiteral("INSERT INTO defect (id, number, description, status_id) VALUES (%1, '%2', "
                              "'Mangel %1: Riss im Putz neben der Tür, bitte nachbessern', 1)")
                   .arg(id)
                   .arg(id, 4, 10, QLatin1Char('0'));
    for (int id = 1; id <= Plans; ++id)
        sql << QStringLiteral("INSERT INTO plan (id, plan, plan_ct, plan_width, plan_height, thumbnail, thumbnail_ct, "
                              "thumbnail_width, thumbnail_height) VALUES (%1, zeroblob(20000), 'jpg', 100, 100, "
                              "zeroblob(500), 'jpg', 10, 10)")
                   .arg(id)
            << QStringLiteral("INSERT INTO plan_info (id, plan_name, plan_index, plan_id, pos) VALUES (%1, 'Plan %1', "
                              "'A', %1, %1)")
                   .arg(id);
    for (int id = 1; id <= Photos; ++id)
        sql << QStringLiteral("INSERT INTO image (id, image, image_ct, image_width, image_height, thumbnail, "
                              "thumbnail_ct, thumbnail_width, thumbnail_height) VALUES (%1, zeroblob(3000), 'jpg', "
                              "40, 30, zeroblob(300), 'jpg', 4, 3)")
                   .arg(id)
            << QStringLiteral("INSERT INTO photo_info (id, caption, defect_id, image_id, pos) VALUES (%1, 'Foto %1', "
                              "%1, %1, 1)")
                   .arg(id);
    for (const auto &counter : {qMakePair(QStringLiteral("defect"), Defects), qMakePair(QStringLiteral("plan_info"), Plans),
                                qMakePair(QStringLiteral("photo_info"), Photos)})
        sql << QStringLiteral("INSERT OR REPLACE INTO id_generator (id_table, id_counter) VALUES ('%1', %2)")
                   .arg(counter.first)
                   .arg(counter.second);
    sql << QStringLiteral("COMMIT");
    return ovxtest::execSql(path, sql) ? path : QString();
}

int rootPage(const QString &path, const QString &table)
{
    return ovxtest::queryColumn(path, QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = '%1'").arg(table))
        .value(0)
        .toInt();
}

// The page of the n-th child of an interior page of a table tree; n -1: its right-most child.
int childPage(const QString &path, int page, int n)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(qint64(page - 1) * PageSize))
        return 0;
    const QByteArray data = file.read(PageSize);
    const auto byte = [&data](int at) { return uchar(data.at(at)); };
    if (data.size() != PageSize || byte(0) != 5)
        return 0;
    const int cell = n < 0 ? 8 : (byte(12 + 2 * n) << 8) | byte(13 + 2 * n);
    return (byte(cell) << 24) | (byte(cell + 1) << 16) | (byte(cell + 2) << 8) | byte(cell + 3);
}

bool zeroPage(const QString &path, int page)
{
    QFile file(path);
    return page >= 2 && file.open(QIODevice::ReadWrite) && file.seek(qint64(page - 1) * PageSize)
           && file.write(QByteArray(PageSize, '\0')) == PageSize;
}

// The number after "- <kind>: " in the box, or -1.
int numberOf(const QString &text, const QString &kind)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^- %1: (\\d+)$").arg(kind), QRegularExpression::MultilineOption).match(text);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}
} // namespace

class TestVelmoraDamagedOpen : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }

    // The defect table's root page zeroed: the list would be empty without a word. After "öffnen"
    // a second box names the 399 defects (or as many as are left after deleting some), and
    // opening it anyway shows the empty list; Abbrechen there opens nothing and leaves the folder
    // as it was.
    void unreadDefectsAreNamed_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("deleted");
        QTest::newRow("open it anyway") << 1 << 0;
        QTest::newRow("Abbrechen") << 0 << 0;
        QTest::newRow("open it anyway, 50 defects deleted before") << 1 << 50;
    }
    void unreadDefectsAreNamed()
    {
        QFETCH(int, answer);
        QFETCH(int, deleted);
        const QString dir = ovxtest::freshDir();
        const QString path = filledProject(dir + "/P.fxp");
        QVERIFY(!path.isEmpty());
        QVERIFY(ovxtest::execSql(path, {QStringLiteral("DELETE FROM defect WHERE id > 100 AND id <= %1").arg(100 + deleted)}));
        QVERIFY(zeroPage(path, rootPage(path, "defect")));
        const QByteArray damaged = ovxtest::readFile(path);
        ovxtest::RecordedBoxes recorded;
        Window w;
        recorded.answerCustom(1);
        recorded.answerCustom(answer);
        const ovx::OpenResult result = w->openProjectFile(path, false, true);
        QCOMPARE(recorded.titles(), QStringList({"Beschädigte Datenbank-Datei", "Beschädigte Datenbank-Datei"}));
        const ovx::Message &told = recorded.asked.at(1);
        QCOMPARE(told.text, QStringLiteral("Aus der beschädigten Datei konnten nicht gelesen werden:\n- Mängel: %1\n"
                                           "Die Listen zeigen nur, was gelesen werden konnte.\n\nEs existieren keine "
                                           "Backup-Dateien. Wenn sie über Sicherungskopien dieser Datei verfügen, "
                                           "stellen Sie diese wieder her.\n")
                                .arg(Defects - deleted));
        QCOMPARE(told.customButtons, QStringList({"Abbrechen", "Beschädigte Datei öffnen"}));
        QCOMPARE(told.customRoles, QList<ovx::BoxRole>({ovx::BoxRole::Reject, ovx::BoxRole::Destructive}));
        if (answer == 1) {
            QCOMPARE(result, ovx::OpenResult::Opened);
            QCOMPARE(w->project()->filepath(), path);
            QCOMPARE(w->project()->models().defectModel()->rowCount(), 0);
        } else {
            QVERIFY(result != ovx::OpenResult::Opened);
            QVERIFY(!w->project()->isValid());
            QCOMPARE(ovxtest::filesIn(dir), QStringList{"P.fxp"});
        }
        QCOMPARE(ovxtest::readFile(path), damaged);
    }

    // Damage of different shapes: what the box names and what the lists show add up to what the
    // file held, for each kind; kinds the damage spared are not named.
    void namedAndShownAddUp_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("child"); // -2: the root page itself, -1: its right-most child
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("held");
        QTest::newRow("a leaf of the defects") << "defect" << 1 << "Mängel" << Defects;
        QTest::newRow("the last leaf of the defects") << "defect" << -1 << "Mängel" << Defects;
        QTest::newRow("the photos' root") << "photo_info" << -2 << "Fotos" << Photos;
        QTest::newRow("the plans' root") << "plan_info" << -2 << "Pläne" << Plans;
        QTest::newRow("the pictures of the photos") << "image" << -2 << "Fotos" << Photos;
    }
    void namedAndShownAddUp()
    {
        QFETCH(QString, table);
        QFETCH(int, child);
        QFETCH(QString, kind);
        QFETCH(int, held);
        const QString path = filledProject(ovxtest::freshDir() + "/P.fxp");
        QVERIFY(!path.isEmpty());
        const int root = rootPage(path, table);
        const int page = child == -2 ? root : childPage(path, root, child);
        QVERIFY2(page >= 2, qPrintable(QString::number(page)));
        QVERIFY(zeroPage(path, page));
        ovxtest::RecordedBoxes recorded;
        Window w;
        recorded.answerCustom(1);
        recorded.answerCustom(1);
        QCOMPARE(w->openProjectFile(path, false, true), ovx::OpenResult::Opened);
        QCOMPARE(recorded.asked.size(), 2);
        const QString text = recorded.asked.at(1).text;
        WOXProjectModels &models = w->project()->models();
        const int shown = kind == QStringLiteral("Mängel") ? models.defectModel()->rowCount()
                          : kind == QStringLiteral("Pläne") ? models.planInfoModel()->rowCount()
                                                            : models.photoInfoModel()->rowCount();
        const int named = numberOf(text, kind);
        QVERIFY2(named > 0, qPrintable(text));
        if (table == QStringLiteral("image"))
            QCOMPARE(named, Photos);
        else
            QCOMPARE(named + shown, held);
        for (const QString &other : {QStringLiteral("Mängel"), QStringLiteral("Pläne"), QStringLiteral("Fotos")})
            if (other != kind)
                QVERIFY2(numberOf(text, other) == -1, qPrintable(text));
    }

    // With an intact backup beside the file, the second box offers it again: restoring opens
    // the backup's state in its place, the damaged file kept under another name.
    void backupOfferedAgain()
    {
        const QString dir = ovxtest::freshDir();
        const QString path = filledProject(dir + "/P.fxp");
        QVERIFY(!path.isEmpty());
        QVERIFY(QFile::copy(path, path + ".bak"));
        // Three tables whose ids overlap: each lost leaf is told apart by its rows' columns.
        for (const char *table : {"defect", "photo_info", "plan_info"})
            QVERIFY(zeroPage(path, rootPage(path, table)));
        const QByteArray damaged = ovxtest::readFile(path);
        ovxtest::RecordedBoxes recorded;
        Window w;
        recorded.answerCustom(1);
        recorded.answerCustom(0);
        QCOMPARE(w->openProjectFile(path, false, true), ovx::OpenResult::Opened);
        QCOMPARE(recorded.titles(), QStringList({"Beschädigte Datenbank-Datei", "Beschädigte Datenbank-Datei",
                                              "Backup wiederherstellen"}));
        const ovx::Message &told = recorded.asked.at(1);
        QVERIFY2(told.text.startsWith(QStringLiteral("Aus der beschädigten Datei konnten nicht gelesen werden:\n"
                                                     "- Mängel: 399\n- Pläne: 3\n- Fotos: 120\n")),
                 qPrintable(told.text));
        QVERIFY2(told.text.contains(QStringLiteral("Soll dieses Backup wiederhergestellt werden (empfohlen)?")),
                 qPrintable(told.text));
        QCOMPARE(told.customButtons,
                 QStringList({"Backup wiederherstellen", "Beschädigte Datei öffnen", "Abbrechen"}));
        QCOMPARE(w->project()->filepath(), path);
        WOXProjectModels &models = w->project()->models();
        QCOMPARE(models.defectModel()->rowCount(), Defects);
        QCOMPARE(models.planInfoModel()->rowCount(), Plans);
        QCOMPARE(models.photoInfoModel()->rowCount(), Photos);
        // The damaged file is kept beside the restored one, under the name the last box gave.
        const QRegularExpressionMatch kept =
            QRegularExpression(QStringLiteral("umbenannt in (.+)\\.$")).match(recorded.asked.at(2).text);
        QVERIFY2(kept.hasMatch(), qPrintable(recorded.asked.at(2).text));
        QCOMPARE(ovxtest::readFile(kept.captured(1)), damaged);
        QCOMPARE(ovxtest::readFile(path), ovxtest::readFile(path + ".bak"));
    }
};

OVX_TEST_CLASS(TestVelmoraDamagedOpen)
#include "tst_damagedopen.moc"
