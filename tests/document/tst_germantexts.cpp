// The German words of the messages of opening a diary, as a German user reads them: the
// working copy is "Arbeitskopie" (the English word stood in German sentences), and a backup
// that could not be put back is told without a typo.
#include "filerights.h"
#include "fixtures.h"
#include "identity.h"
#include "kavdocument.h"
#include "languagefixture.h"
#include "lifecycle.h"
#include "ovxtest.h"
#include "recordedboxes.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>

#include <sys/stat.h>

using namespace lifecycle;

namespace {
// Takes the read right of a file away when the first question comes.
struct LockedAtFirstQuestion : ovxtest::RecordedBoxes {
    QString file;
    ovx::Reply ask(const ovx::Message &message) override
    {
        if (asked.isEmpty())
            QFile::setPermissions(file, QFileDevice::Permissions());
        return RecordedBoxes::ask(message);
    }
};
} // namespace

class TestGermanTexts : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        ovxtest::clearSettings();
        // German with its own catalogue, as the program installs it for German.
        QVERIFY(ovxtest::useLanguage(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("kav_de")));
    }
    void cleanup() { ovxtest::removeTranslators(); }

    // A folder that takes no new file: the working copy cannot be made.
    void workingCopyNotMade()
    {
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/W.qk2");
        QVERIFY(makeDiary(path));
        QVERIFY(QFile::setPermissions(dir, QFile::ReadOwner | QFile::ExeOwner));
        const auto writable = qScopeGuard([&] {
            QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
        ovxtest::RecordedBoxes recorded;
        {
            ovxtest::FileRightsApply rights;
            Document d;
            QVERIFY(!d.open(path));
        }
        QVERIFY(!recorded.texts().isEmpty());
        const QString text = recorded.texts().join(QLatin1Char('\n'));
        QVERIFY2(text.startsWith(QStringLiteral("Die Arbeitskopie konnte nicht erstellt werden.")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("Working Copy")), qPrintable(text));
    }

    // The working copy gone before a save: the save fails, and the box tells in German that
    // the working copy could not be opened again.
    void workingCopyNotReopened()
    {
        const QString path = ovxtest::freshDir() + QStringLiteral("/R.qk2");
        QVERIFY(makeDiary(path, "old"));
        ovxtest::RecordedBoxes recorded;
        Document d;
        QVERIFY(d.open(path));
        QVERIFY(setOpenContent(*d.doc, "new"));
        QVERIFY(QFile::remove(d->filepathWorkingCopy()));
        QCOMPARE(d->save(QString()), ovx::SaveResult::Failed);
        QCOMPARE(recorded.texts().size(), 1);
        const QString text = recorded.texts().first();
        QVERIFY2(text.contains(QStringLiteral("Die Arbeitskopie konnte danach nicht wieder geöffnet werden: ")),
                 qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("Working Copy")), qPrintable(text));
    }

    // Work kept after a failed save behind a folder that takes no file: the box says that the
    // working copy waits there, in German words.
    void keptWorkBehindReadOnlyFolder()
    {
        const QString dir = ovxtest::freshDir() + QStringLiteral("/Baustelle");
        const QString path = dir + QStringLiteral("/K.qk2");
        const QString workingCopy = path + QStringLiteral(".workingcopy");
        QVERIFY(QDir().mkpath(dir) && makeDiary(path) && makeDiary(workingCopy, "unsaved"));
        QVERIFY(ovxtest::writeFile(dir + QStringLiteral("/K.udf"),
                                   (QStringList{ovx::userName(), ovx::computerName(), "1.2.20", "08:00"}.join('\n') + '\n')
                                       .toUtf8()));
        QVERIFY(::chmod(QFile::encodeName(dir).constData(), 0555) == 0);
        const auto writable = qScopeGuard([&dir] { ::chmod(QFile::encodeName(dir).constData(), 0755); });
        ovxtest::RecordedBoxes recorded;
        {
            ovxtest::FileRightsApply rights;
            Document d;
            QVERIFY(!d.open(path));
        }
        QCOMPARE(recorded.texts().size(), 1);
        const QString text = recorded.texts().first();
        QVERIFY2(text.contains(QStringLiteral("kann nicht geschrieben werden. Die Arbeitskopie der letzten Bearbeitung\n")),
                 qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("Working Copy")), qPrintable(text));
    }

    // A damaged diary whose backup cannot be read: "Backup wiederherstellen" fails and says so.
    void backupNotPutBack()
    {
        const QString dir = ovxtest::freshDir();
        const QString path = dir + QStringLiteral("/P.qk2");
        QVERIFY(makeDiary(path, "broken") && addBulk(path) && damage(path));
        QVERIFY(makeDiary(path + QStringLiteral(".01.bak"), "backup01"));
        // Readable while the open looks for an intact backup, unreadable when it copies it.
        LockedAtFirstQuestion recorded;
        recorded.file = path + QStringLiteral(".01.bak");
        recorded.answerCustom(0);
        {
            ovxtest::FileRightsApply rights;
            Document d;
            d.open(path);
        }
        QFile::setPermissions(path + QStringLiteral(".01.bak"), QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(recorded.titles().value(1), QStringLiteral("Backup wiederherstellen"));
        const QString text = recorded.texts().value(1);
        QVERIFY2(text.startsWith(QStringLiteral("Die Datei konnte nicht wiederhergestellt werden.\n")), qPrintable(text));
    }
};

OVX_TEST_CLASS(TestGermanTexts)
#include "tst_germantexts.moc"
