// The desktop opener with the desktop's xdg-open as a script on the PATH: what the script prints
// never reaches the program's terminal, and when it finds no program for the file (or that
// program fails) the user reads it in a box, in the language.
#include "languagefixture.h"
#include "opener.h"
#include "ovxtest.h"
#include "realboxes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

namespace {
// Standard output and error of this process written into a file while the object lives.
class TerminalCapture
{
public:
    explicit TerminalCapture(const QString &path)
    {
        fflush(stdout);
        fflush(stderr);
        m_out = dup(1);
        m_err = dup(2);
        const int file = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(file, 1);
        dup2(file, 2);
        ::close(file);
    }
    ~TerminalCapture()
    {
        fflush(stdout);
        fflush(stderr);
        dup2(m_out, 1);
        dup2(m_err, 2);
        ::close(m_out);
        ::close(m_err);
    }

private:
    int m_out = -1;
    int m_err = -1;
};
} // namespace

class TestDesktopOpener : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }
    void cleanup() { ovxtest::removeTranslators(); }

    void failureToldInABoxNotOnTheTerminal_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("told"); // the box's text after the file's name; empty: no box
        const QLocale german(QLocale::German, QLocale::Germany);
        const QLocale english(QLocale::English, QLocale::UnitedKingdom);
        const QLocale spanish(QLocale::Spanish, QLocale::Spain);
        QTest::newRow("German, no viewer") << german << QString() << 3
                                           << "konnte nicht geöffnet werden: Es ist kein Programm eingerichtet, das "
                                              "diese Art von Dateien anzeigt.";
        QTest::newRow("German, viewer failed") << german << QString() << 4
                                               << "konnte nicht geöffnet werden: Das Programm, das sie anzeigen "
                                                  "sollte, meldete einen Fehler.";
        QTest::newRow("German, opened") << german << QString() << 0 << QString();
        QTest::newRow("English, no viewer") << english << "kav_en" << 3
                                            << "could not be opened: no program is set up to show files of this "
                                               "kind.";
        QTest::newRow("Spanish, no viewer") << spanish << "kav_es" << 3
                                            << "porque no hay ningún programa configurado para mostrar archivos de "
                                               "este tipo.";
        QTest::newRow("Spanish, opened") << spanish << "kav_es" << 0 << QString();
    }
    void failureToldInABoxNotOnTheTerminal()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, catalogue);
        QFETCH(int, exitCode);
        QFETCH(QString, told);
        QVERIFY(ovxtest::useLanguage(locale, catalogue));
        const QString dir = ovxtest::freshDir();
        const QString pdf = dir + QStringLiteral("/Mängelliste.pdf");
        {
            QFile file(pdf);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("%PDF-1.4\n%%EOF\n");
        }
        // xdg-open as it prints without a viewer: about twenty lines, on both channels.
        QDir(dir).mkdir(QStringLiteral("bin"));
        const QString script = dir + QStringLiteral("/bin/xdg-open");
        {
            QFile file(script);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QStringLiteral("#!/bin/sh\n"
                                      "printf '%s\\n' \"$1\" > \"%1/asked\"\n"
                                      "i=0\n"
                                      "while [ $i -lt 10 ]; do\n"
                                      "  echo \"xdg-open: no method available for opening '$1' ($i)\" >&2\n"
                                      "  echo \"/usr/bin/xdg-open: line $i: www-browser: not found\"\n"
                                      "  i=$((i + 1))\n"
                                      "done\n"
                                      "exit %2\n")
                           .arg(dir)
                           .arg(exitCode)
                           .toUtf8());
            file.close();
            QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(dir + QStringLiteral("/bin:")) + path);
        const auto restorePath = qScopeGuard([path] { qputenv("PATH", path); });

        ovxtest::RealBoxes boxes({});
        const QString terminal = dir + QStringLiteral("/terminal.txt");
        // Nothing is checked while the terminal is captured: a failure's message goes there.
        bool started = false;
        bool ended = false;
        bool boxShown = true;
        {
            TerminalCapture capture(terminal);
            ovx::DesktopOpener opener;
            started = opener.openFile(pdf);
            // The script has run, the opener's process ended, and with it what it has to tell.
            ended = QTest::qWaitFor([&] {
                return QFile::exists(dir + QStringLiteral("/asked"))
                       && QCoreApplication::instance()->findChildren<QProcess *>().isEmpty();
            });
            if (!told.isEmpty())
                boxShown = QTest::qWaitFor([&] { return boxes.texts.size() == 1; });
        }
        QVERIFY(started);
        QVERIFY(ended);
        QVERIFY(boxShown);
        QFile asked(dir + QStringLiteral("/asked"));
        QVERIFY(asked.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(asked.readAll()).trimmed(), pdf);
        QFile printed(terminal);
        QVERIFY(printed.open(QIODevice::ReadOnly));
        // Nothing of the opener's (the test platform's own warnings aside).
        const QByteArray output = printed.readAll();
        QVERIFY2(!output.contains("xdg-open") && !output.contains("not found"), output.constData());
        if (told.isEmpty()) {
            QCOMPARE(boxes.texts.size(), 0);
            return;
        }
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts.first().contains(QDir::toNativeSeparators(pdf)), qPrintable(boxes.texts.first()));
        QVERIFY2(boxes.texts.first().endsWith(told), qPrintable(boxes.texts.first()));
    }
};

OVX_TEST_CLASS(TestDesktopOpener)
#include "tst_opener.moc"
