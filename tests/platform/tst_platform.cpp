/*
 * Checks what the program takes from its platform: user and host name, private files, copying and
 * overwriting of file content, and boxes and progress shown through a port. Qt Test runs each
 * private slot as a test, once per row where a partner slot ending in _data adds rows. The file
 * tests compare bytes, permissions and, for overwriting, the number of bytes written. The box
 * tests put a recording port in the place of UserPort::instance and read back what was asked,
 * while the progress tests open dialogs over a real window. Environment and installed port belong
 * to the whole process, so what one test leaves there the next one meets.
 */
#include "windowport.h"
#include "durablefile.h"
#include "fixtures.h"
#include "identity.h"
#include "ovxtest.h"
#include "privatetemp.h"
#include "queuedinput.h"
#include "recordinguserport.h"
#include "recordedboxes.h"

#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <QFileInfo>
#include <QSettings>

#include <fcntl.h>
#include <unistd.h>

// The environment is asked first and the system only without it, so the tests set or unset the
// variables themselves instead of relying on those of the machine.
class TestIdentity : public QObject
{
    Q_OBJECT
private slots:
    void userName_data()
    {
        QTest::addColumn<QByteArray>("username");
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<QString>("expected");
        QTest::newRow("USERNAME wins") << QByteArray("anna") << QByteArray("bert") << "anna";
        QTest::newRow("USER when USERNAME empty") << QByteArray() << QByteArray("bert") << "bert";
    }
    void userName()
    {
        QFETCH(QByteArray, username);
        QFETCH(QByteArray, user);
        QFETCH(QString, expected);
        const QByteArray oldUsername = qgetenv("USERNAME"), oldUser = qgetenv("USER");
        // An empty cell stands for a variable that does not exist: the second row removes USERNAME
        // altogether instead of setting it to an empty text.
        username.isEmpty() ? qunsetenv("USERNAME") : qputenv("USERNAME", username);
        qputenv("USER", user);
        QCOMPARE(ovx::userName(), expected);
        qputenv("USERNAME", oldUsername);
        qputenv("USER", oldUser);
    }
    void userNameFallsBackToPasswd()
    {
        const QByteArray oldUsername = qgetenv("USERNAME"), oldUser = qgetenv("USER");
        qunsetenv("USERNAME");
        qunsetenv("USER");
        // With both variables gone the name has to come from elsewhere in the system. Its value
        // depends on the account running the test, so only its presence is checked.
        QVERIFY(!ovx::userName().isEmpty());
        qputenv("USERNAME", oldUsername);
        qputenv("USER", oldUser);
    }
    void computerName()
    {
        qputenv("COMPUTERNAME", "BAUBUERO");
        QCOMPARE(ovx::computerName(), QStringLiteral("BAUBUERO"));
        qunsetenv("COMPUTERNAME");
        QCOMPARE(ovx::computerName(), QSysInfo::machineHostName());
    }
};

class TestPrivateTemp : public QObject
{
    Q_OBJECT
private slots:
    void folderIsPrivate()
    {
        const QString dir = ovx::privateTempDir();
        QVERIFY(!dir.isEmpty());
        const QFileInfo info(dir);
        QVERIFY(info.isDir());
        // The mask keeps the read and write bits of group and others, and none of the four may be
        // set. The owner's bits and the execute bits fall out of the mask and have no part in the
        // result.
        QCOMPARE(info.permissions() & (QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ReadGroup | QFileDevice::WriteGroup),
                 QFileDevice::Permissions());
        QCOMPARE(ovx::privateTempDir(), dir);
    }
    void fileIsCreatedExclusively()
    {
        const QString path = ovx::createPrivateTempFile(QStringLiteral("ovx_temp.1.2.pdf"));
        QVERIFY(!path.isEmpty());
        QVERIFY(QFileInfo::exists(path));
        QCOMPARE(QFileInfo(path).absolutePath(), ovx::privateTempDir());
        // The first call has made the file, so the name is now taken. The answer is an empty path
        // and not that of the existing file, which tells a caller that it did not get a file of
        // its own.
        QVERIFY(ovx::createPrivateTempFile(QStringLiteral("ovx_temp.1.2.pdf")).isEmpty());
    }
    // Settings files are the user's own: 0600 when made, when found wider, and after QSettings
    // has rewritten them.
    void settingsFileIsPrivate_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::newRow("new") << false;
        QTest::newRow("readable by all") << true;
    }
    void settingsFileIsPrivate()
    {
        QFETCH(bool, exists);
        const QString path = ovxtest::freshDir() + QStringLiteral("/sub/Ostrand.conf");
        if (exists) {
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.close();
            QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ReadOther | QFileDevice::ReadGroup));
        }
        // Qt on Unix reports the owner's rights twice, as Owner and, for the user running the
        // program, as User. The comparison is exact, so both pairs belong in the expected value.
        const QFileDevice::Permissions owner =
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;
        QVERIFY(ovx::makePrivateFile(path));
        QCOMPARE(QFile::permissions(path), owner);
        {
            // The inner block ends the life of the QSettings object before the permissions are
            // read again, so that a write from its destructor is covered as well as the one from
            // sync.
            QSettings settings(path, QSettings::IniFormat);
            settings.setValue(QStringLiteral("mail/server"), QStringLiteral("smtp.example"));
            settings.sync();
            QCOMPARE(settings.status(), QSettings::NoError);
        }
        QCOMPARE(QFile::permissions(path), owner);
    }
    void namesWithSeparatorsAreRefused_data()
    {
        // A slash can lead out of the folder or into one below it, and two dots name the parent
        // without a slash. An empty name leaves just the folder itself.
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << QString();
        QTest::newRow("dot dot") << "..";
        QTest::newRow("sub folder") << "a/b";
        QTest::newRow("escape") << "../x";
    }
    void namesWithSeparatorsAreRefused()
    {
        QFETCH(QString, name);
        QVERIFY(ovx::createPrivateTempFile(name).isEmpty());
    }
};

namespace {
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// An unreadable file gives a text of its own, since an empty result would pass for a correct copy
// in the rows with an empty source.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Each byte depends only on its index and the seed, so a shorter pattern is the beginning of a
// longer one with the same seed. The page number i / 4096 is added because 4096 * seed is a
// multiple of 256: without it every page would hold the same bytes, and a page written to the
// wrong place would go unnoticed. With it page 1 begins with 1 and page 2 with 2; the sequence
// repeats after 256 pages.
QByteArray patternBytes(int size, int seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * seed + i / 4096);
    return bytes;
}
} // namespace

class TestDurableFile : public QObject
{
    Q_OBJECT
private slots:
    // The copy holds the source's bytes and nothing else, whatever stood under the target's name.
    void copyReplacesTheTargetsContent_data()
    {
        QTest::addColumn<QByteArray>("before"); // "-" for no file
        QTest::addColumn<qint64>("sourceSize");
        QTest::newRow("no file") << QByteArray("-") << qint64(3 << 20);
        QTest::newRow("fresh empty file") << QByteArray() << qint64(3 << 20);
        // The target has 5 MiB and the source 3 MiB: the last 2 MiB must be gone after the copy,
        // or the comparison of the bytes fails.
        QTest::newRow("longer file") << QByteArray(5 << 20, 'x') << qint64(3 << 20);
        QTest::newRow("shorter file") << QByteArray(100, 'x') << qint64(3 << 20);
        QTest::newRow("empty source over a file") << QByteArray(100, 'x') << qint64(0);
    }
    void copyReplacesTheTargetsContent()
    {
        QFETCH(QByteArray, before);
        QFETCH(qint64, sourceSize);
        const QString dir = ovxtest::freshDir();
        const QString source = dir + QStringLiteral("/source");
        const QByteArray bytes = patternBytes(int(sourceSize), 7);
        QVERIFY(writeBytes(source, bytes));
        QVERIFY(QFile::setPermissions(source, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QString target = dir + QStringLiteral("/target");
        // An empty cell takes the file createFileBeside makes, whose path replaces the plain name;
        // a dash leaves the name unused; other bytes are written under it first.
        if (before.isEmpty())
            target = ovx::createFileBeside(target);
        else if (before != "-")
            QVERIFY(writeBytes(target, before));
        QVERIFY(!target.isEmpty());

        // The first pass meets the content prepared above, the second the copy left by the first,
        // so a repeated copy must leave the same bytes and permissions.
        for (const bool sync : {false, true}) {
            QVERIFY(ovx::copyFileContent(source, target, sync));
            QCOMPARE(readBytes(target), bytes);
            QCOMPARE(QFile::permissions(target), QFile::permissions(source));
        }
    }

    // A file taking a new version over an old one (a backup becoming the saved file) holds the
    // new bytes, whatever it held; only the pages that differ are written again.
    void overwriteWritesOnlyChangedPages_data()
    {
        QTest::addColumn<int>("oldSize");
        QTest::addColumn<int>("newSize");
        QTest::addColumn<QList<int>>("changedPages");
        QTest::addColumn<bool>("unrelated");
        QTest::addColumn<bool>("notInMemory");
        QTest::addColumn<qint64>("expectWritten"); // at most; -1: not counted
        const int page = 4096;
        const int size = 10 << 20;
        QTest::newRow("same bytes") << size << size << QList<int>() << false << false << qint64(0);
        // 10 MiB are 2560 pages, numbered from 0, so the 1000 extra bytes form page 2560, the
        // incomplete last one. Five full pages and this rest make the limit: 5 * 4096 + 1000 =
        // 21480 bytes.
        QTest::newRow("scattered pages, partial last page")
            << size + 1000 << size + 1000 << QList<int>({0, 1, 2, 700, 1500, 2560}) << false << false
            << qint64(5 * page + 1000);
        QTest::newRow("a run across the reading chunks")
            << size << size << QList<int>({1020, 1021, 1022, 1023, 1024, 1025}) << false << false
            << qint64(6 * page);
        QTest::newRow("old file longer") << size + 5000 << size << QList<int>({3}) << false << false << qint64(page);
        // The old file ends 100 bytes into page 1280. The bytes missing after it number 5242780,
        // and the limit of 5242880 leaves room to write that page again from its start.
        QTest::newRow("old file shorter, mid-page")
            << size / 2 + 100 << size << QList<int>() << false << false << qint64(size / 2);
        QTest::newRow("empty old file") << 0 << size << QList<int>() << false << false << qint64(size);
        QTest::newRow("empty new version") << size << 0 << QList<int>() << false << false << qint64(0);
        QTest::newRow("unrelated old file")
            << (40 << 20) << (40 << 20) + 10 << QList<int>() << true << false << qint64(-1);
        // Its pages are read from the disk and compared as well: only those that differ are
        // written.
        QTest::newRow("old file not in memory")
            << (40 << 20) << (40 << 20) << QList<int>({5, 6000}) << false << true << qint64(2 * page);
        // 40 MiB are 10240 pages, so 10239 is the last full one. The partial page 10240 is
        // unchanged and must not be written, nor may cutting off the longer end cost any bytes.
        QTest::newRow("old file not in memory, longer, partial last page")
            << (40 << 20) + 9000 << (40 << 20) + 1000 << QList<int>({0, 1023, 1024, 10239}) << false << true
            << qint64(4 * page);
        QTest::newRow("unrelated old file not in memory")
            << (40 << 20) << (40 << 20) + 10 << QList<int>() << true << true << qint64(-1);
    }
    void overwriteWritesOnlyChangedPages()
    {
        QFETCH(int, oldSize);
        QFETCH(int, newSize);
        QFETCH(QList<int>, changedPages);
        QFETCH(bool, unrelated);
        QFETCH(bool, notInMemory);
        QFETCH(qint64, expectWritten);
        const QString dir = ovxtest::freshDir();
        const QString source = dir + QStringLiteral("/new");
        const QString target = dir + QStringLiteral("/old");
        const QByteArray bytes = patternBytes(newSize, 7);
        // With seed 7 on both sides the old file equals the new one as far as both reach, and the
        // changed pages are the only differences there. Seed 13 gives an old file that differs in
        // every page, agreeing just at each 128th byte.
        QByteArray before = unrelated ? patternBytes(oldSize, 13) : patternBytes(qMax(oldSize, newSize), 7).left(oldSize);
        // One inverted byte is enough to make a page differ. The page has to begin inside the old
        // file: page 2560 starts at byte 10485760 of 10486760.
        for (const int changed : changedPages)
            before[changed * 4096] = char(~before.at(changed * 4096));
        QVERIFY(writeBytes(source, bytes));
        QVERIFY(QFile::setPermissions(source, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QVERIFY(writeBytes(target, before));
        if (notInMemory) {
            const int fd = ::open(QFile::encodeName(target).constData(), O_RDONLY | O_CLOEXEC);
            QVERIFY(fd >= 0);
            // Pages not yet written back stay in memory despite POSIX_FADV_DONTNEED, so the data
            // goes to the disk first. Length 0 means up to the end of the file, and posix_fadvise
            // returns its error number directly instead of through errno.
            QCOMPARE(::fdatasync(fd), 0);
            QCOMPARE(::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED), 0);
            ::close(fd);
        }

        // The two readings enclose the call alone, so neither the files prepared above nor the
        // checks below are counted. If the first reading is negative, the limit is not applied.
        const qint64 writtenBefore = ovxtest::bytesWritten();
        const bool overwritten = ovx::overwriteFileContent(source, target);
        const qint64 written = ovxtest::bytesWritten() - writtenBefore;
        QVERIFY(overwritten);
        QCOMPARE(readBytes(target), bytes);
        QCOMPARE(QFile::permissions(target), QFile::permissions(source));
        // Fewer where the file system shares blocks instead of copying them.
        if (expectWritten >= 0 && writtenBefore >= 0)
            QVERIFY2(written <= expectWritten, qPrintable(QString::number(written)));
    }
};

class TestRecordedBoxes : public QObject
{
    Q_OBJECT
private slots:
    void recordedBoxesRecordAndAnswer()
    {
        ovxtest::RecordedBoxes recorded;
        // The prepared answer serves the question; the warning after it finds none left and still
        // gets its Ok.
        recorded.answer(ovx::BoxButton::Yes);
        QCOMPARE(ovx::question(nullptr, "Frage", "Speichern?"), ovx::BoxButton::Yes);
        QCOMPARE(ovx::warning(nullptr, "Warnung", "Achtung"), ovx::BoxButton::Ok);
        QCOMPARE(recorded.titles(), QStringList({"Frage", "Warnung"}));
        QCOMPARE(recorded.asked.at(0).icon, ovx::BoxIcon::Question);
        QCOMPARE(recorded.asked.at(1).icon, ovx::BoxIcon::Warning);
    }
    void unansweredQuestionTakesEscapeOrCancel()
    {
        ovxtest::RecordedBoxes recorded;
        QCOMPARE(ovx::question(nullptr, "t", "x", ovx::BoxButton::Yes | ovx::BoxButton::No | ovx::BoxButton::Cancel),
                 ovx::BoxButton::Cancel);
    }
    void portBeforeIsRestored()
    {
        // The recorder installs itself when constructed and puts the earlier port back when
        // destroyed, so its scope decides how long it answers.
        ovx::UserPort *before = ovx::UserPort::instance();
        {
            ovxtest::RecordedBoxes recorded;
            QCOMPARE(ovx::UserPort::instance(), static_cast<ovx::UserPort *>(&recorded));
        }
        QCOMPARE(ovx::UserPort::instance(), before);
    }
    // A notice has no button, so no escape button either; closing it must still take it away.
    void realNoticeCloses()
    {
        QWidget window;
        window.show();
        ovx::MessageBoxPort real;
        ovx::Message notice;
        notice.window = &window;
        notice.title = "Umstellung der Datenbank";
        notice.text = "Dieser Vorgang kann einige Minuten dauern.";
        real.showNotice(notice);
        // The box is found only if it is a child of the window. The QPointer turns null when the
        // box is deleted, so it can still be asked after closeNotice.
        QPointer<QMessageBox> box = window.findChild<QMessageBox *>();
        QVERIFY(box);
        QVERIFY(box->isVisible());
        QVERIFY(box->buttons().isEmpty());
        real.closeNotice();
        // Closing may delete the box at once or later, and both pass here. Deferred deletions wait
        // for the event loop, which this function does not return to before its last check, so
        // they are sent by hand.
        QVERIFY(!box || !box->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!box);
    }
};

// The widget-free port of the engines reaches the process-wide port over its window.
class TestUserPort : public QObject
{
    Q_OBJECT
private slots:
    void windowPortAsksOverItsWindow()
    {
        QWidget window;
        ovxtest::RecordedBoxes recorded;
        // Answers are used up in the order they are given: No for the question, then custom button
        // 1 with the check box ticked for the second call.
        recorded.answer(ovx::BoxButton::No);
        recorded.answerCustom(1, true);
        ovx::WindowPort port(&window);
        QCOMPARE(ovx::question(port, "Frage", "Speichern?",
                               ovx::BoxButtons(ovx::BoxButton::Yes) | ovx::BoxButton::No | ovx::BoxButton::Cancel,
                               ovx::BoxButton::Yes),
                 ovx::BoxButton::No);
        const ovx::Reply reply = ovx::askWithButtons(port, ovx::BoxIcon::Information, "Bereinigen", "Jetzt?",
                                                     {"Datenbank bereinigen", "Abbrechen"},
                                                     {ovx::BoxRole::Accept, ovx::BoxRole::Reject},
                                                     "Diese Meldung nicht mehr anzeigen");
        QCOMPARE(reply.customButton, 1);
        QVERIFY(reply.checkBoxChecked);
        QCOMPARE(reply.button, ovx::BoxButton::None);

        QCOMPARE(recorded.asked.size(), 2);
        const ovx::Message &first = recorded.asked.at(0);
        QCOMPARE(first.window, static_cast<QObject *>(&window));
        QCOMPARE(first.icon, ovx::BoxIcon::Question);
        QCOMPARE(first.buttons, ovx::BoxButton::Yes | ovx::BoxButton::No | ovx::BoxButton::Cancel);
        QCOMPARE(first.defaultButton, ovx::BoxButton::Yes);
        const ovx::Message &second = recorded.asked.at(1);
        QCOMPARE(second.icon, ovx::BoxIcon::Information);
        QCOMPARE(second.buttons, ovx::BoxButtons(ovx::BoxButton::None));
        QCOMPARE(second.customRoles, QList<ovx::BoxRole>({ovx::BoxRole::Accept, ovx::BoxRole::Reject}));
        QCOMPARE(second.checkBoxText, QString("Diese Meldung nicht mehr anzeigen"));
    }
    // The printing port (no desktop installed) answers as a user pressing Return or Escape.
    void printingPortAnswers_data()
    {
        // A default button is taken where one is set, an escape button where only that is set, and
        // with neither the first one offered: Yes and No with default No give No, without a
        // default Yes.
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("defaultButton");
        QTest::addColumn<int>("escapeButton");
        QTest::addColumn<int>("expected");
        using B = ovx::BoxButton;
        QTest::newRow("ok") << int(B::Ok) << int(B::None) << int(B::None) << int(B::Ok);
        QTest::newRow("default") << int(unsigned(B::Yes) | unsigned(B::No)) << int(B::No) << int(B::None) << int(B::No);
        QTest::newRow("escape") << int(unsigned(B::Yes) | unsigned(B::Cancel)) << int(B::None) << int(B::Cancel)
                                << int(B::Cancel);
        QTest::newRow("first") << int(unsigned(B::Yes) | unsigned(B::No)) << int(B::None) << int(B::None)
                               << int(B::Yes);
    }
    void printingPortAnswers()
    {
        QFETCH(int, buttons);
        QFETCH(int, defaultButton);
        QFETCH(int, escapeButton);
        QFETCH(int, expected);
        ovx::Message m;
        m.title = "t";
        m.text = "x";
        m.buttons = ovx::BoxButtons(buttons);
        m.defaultButton = ovx::BoxButton(unsigned(defaultButton));
        m.escapeButton = ovx::BoxButton(unsigned(escapeButton));
        QCOMPARE(ovx::PrintingUserPort().ask(m).button, ovx::BoxButton(unsigned(expected)));
    }
    // The tests install a recording port as the programs install theirs; without one, the
    // printing port.
    void processWidePort()
    {
        ovx::UserPort *const installed = ovx::UserPort::instance();
        QVERIFY(dynamic_cast<ovxtest::RecordedBoxes *>(installed));
        ovxtest::RecordingUserPort recording;
        ovx::UserPort::setInstance(&recording);
        ovx::information(*ovx::UserPort::instance(), "t", "x");
        // The local recorder must be taken out before its scope ends. Null brings in the printing
        // port and not the one installed before, so that one is put back by hand at the end.
        ovx::UserPort::setInstance(nullptr);
        QCOMPARE(recording.texts(), QStringList({"x"}));
        QVERIFY(dynamic_cast<ovx::PrintingUserPort *>(ovx::UserPort::instance()));
        ovx::UserPort::setInstance(installed);
    }
    // The progress is a real progress dialog over the window; its Cancel button reaches the
    // engine's handler and wasCanceled, and the dialog goes with the progress.
    void progressDialogCancels()
    {
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ovx::WindowPort port(&window);
        ovx::ProgressRequest request;
        request.title = "Import";
        request.label = "Berichte werden importiert ...";
        request.cancelText = "Abbrechen";
        request.maximum = 10;
        std::unique_ptr<ovx::Progress> progress = port.startProgress(request);
        int handled = 0;
        progress->setCanceledHandler([&handled] { ++handled; });
        progress->setValue(3);
        QPointer<QProgressDialog> dialog = window.findChild<QProgressDialog *>();
        QVERIFY(dialog);
        // The dialog may appear only some time after the work has started, so its visibility is
        // waited for, while its existence is expected at once.
        QTRY_VERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QString("Import"));
        QCOMPARE(dialog->labelText(), QString("Berichte werden importiert ..."));
        QCOMPARE(dialog->value(), 3);
        QPushButton *cancel = dialog->findChild<QPushButton *>();
        QVERIFY(cancel);
        QCOMPARE(cancel->text(), QString("Abbrechen"));
        QVERIFY(!progress->wasCanceled());
        QTest::mouseClick(cancel, Qt::LeftButton);
        QVERIFY(progress->wasCanceled());
        QCOMPARE(handled, 1);
        progress.reset();
        QVERIFY(!dialog);
    }
    // Work that sets the value of its progress box on screen lets the box's own Cancel through and
    // nothing else: a click on another window of the program, given before, is refused as the
    // box's modality refuses the input of the window it covers; the click on Cancel cancels.
    void shownProgressTakesOnlyItsCancel()
    {
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QPushButton other("Neu");
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        int clicked = 0;
        connect(&other, &QPushButton::clicked, [&clicked] { ++clicked; });
        ovx::WindowPort port(&window);
        ovx::ProgressRequest request;
        request.cancelText = "Abbrechen";
        request.maximum = 10;
        std::unique_ptr<ovx::Progress> progress = port.startProgress(request);
        progress->show();
        auto *dialog = window.findChild<QProgressDialog *>();
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QPushButton *cancel = dialog->findChild<QPushButton *>();
        QVERIFY(cancel);

        // The order counts: the click on the other window waits ahead of the one on Cancel, so it
        // has to be dealt with before Cancel is reached.
        ovxtest::QueuedInput input;
        input.click(&other);
        input.click(cancel);
        // The loop handles no events itself, so input gets in only through setValue. The bound of
        // 10 ends it if the click is not taken, and the check after it then fails.
        for (int value = 1; value <= 10 && !progress->wasCanceled(); ++value)
            progress->setValue(value);
        QVERIFY(progress->wasCanceled());
        QCOMPARE(clicked, 0);
        // Delivers whatever is still waiting. The count must stay 0, which shows that the refused
        // click was dropped and not merely put off.
        input.deliver();
        QCOMPARE(clicked, 0);
    }
    // A window that goes first takes its dialog along; the progress stays usable.
    void progressOutlivesItsWindow()
    {
        auto window = std::make_unique<QWidget>();
        ovx::WindowPort port(window.get());
        std::unique_ptr<ovx::Progress> progress = port.startProgress(ovx::ProgressRequest());
        window.reset();
        // The dialog has gone with the window, yet the call must be harmless. The progress then
        // reports itself as canceled, which lets a loop that asks wasCanceled stop.
        progress->setValue(5);
        QVERIFY(progress->wasCanceled());
        QVERIFY(!port.window());
    }
};

OVX_TEST_CLASS(TestIdentity)
OVX_TEST_CLASS(TestPrivateTemp)
OVX_TEST_CLASS(TestDurableFile)
OVX_TEST_CLASS(TestRecordedBoxes)
OVX_TEST_CLASS(TestUserPort)
#include "tst_platform.moc"
