#include "mailhandoff.h"
#include "regularfile.h"

#include "privatetemp.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include "progressdialog.h"
#include <QTimer>
#include <QUuid>

namespace ovx {

namespace {
MailHandOff *g_handOff = nullptr;

// xdg-email's exit codes: 3 no tool to open the mail with.
constexpr int XdgToolMissing = 3;
// A hand-off quicker than this shows no notice.
constexpr int NoticeDelay = 400;

void removeCopies(const QString &folder)
{
    if (!folder.isEmpty())
        QDir(folder).removeRecursively();
}

// Waits in an event loop for the program's end, at most the given time: the window stays
// drawn, and the user's input waits until the hand-off is done (a notice without buttons shows
// after a moment). True when the program ended.
bool waitForEnd(QProcess *process, int milliseconds)
{
    QEventLoop loop;
    QObject::connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop,
                     &QEventLoop::quit);
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    ovx::ProgressDialog notice(QCoreApplication::translate("MailHandOff", "Die Mail wird an das E-Mail-Programm übergeben..."),
                           QString(), 0, 0);
    notice.setObjectName(QStringLiteral("mailHandOffNotice"));
    notice.setWindowTitle(QCoreApplication::translate("MailHandOff", "E-Mail"));
    notice.setCancelButton(nullptr);
    notice.setWindowModality(Qt::ApplicationModal);
    notice.setMinimumDuration(NoticeDelay);
    notice.setValue(0);
    limit.start(milliseconds);
    if (process->state() != QProcess::NotRunning)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return process->state() == QProcess::NotRunning;
}
} // namespace

const QString XdgEmailHandOff::DefaultProgram = QStringLiteral("/usr/bin/xdg-email");

MailHandOff::~MailHandOff() = default;

MailHandOff *MailHandOff::instance()
{
    static XdgEmailHandOff fallback;
    return g_handOff ? g_handOff : &fallback;
}

void MailHandOff::setInstance(MailHandOff *handOff)
{
    g_handOff = handOff;
}

XdgEmailHandOff::XdgEmailHandOff(const QString &program)
    : m_program(program)
{
}

QString XdgEmailHandOff::safeFileName(const QString &name)
{
    QString file = name;
    file.replace(QLatin1Char('\\'), QLatin1Char('-'));
    file.replace(QLatin1Char('/'), QLatin1Char('-'));
    file.remove(QChar(0));
    if (file.isEmpty() || file == QLatin1String(".") || file == QLatin1String(".."))
        file = QStringLiteral("Anhang");
    return file;
}

QStringList XdgEmailHandOff::arguments(const MailMessage &message, const QStringList &attachmentPaths)
{
    QStringList args{QStringLiteral("--utf8")};
    if (!message.subject.isEmpty())
        args << QStringLiteral("--subject") << message.subject;
    if (!message.body.isEmpty())
        args << QStringLiteral("--body") << message.body;
    for (const MailRecipient &recipient : message.recipients) {
        const QString address = recipient.address.trimmed();
        if (!address.isEmpty())
            args << (recipient.bcc ? QStringLiteral("--bcc") : QStringLiteral("--to")) << address;
    }
    for (const QString &path : attachmentPaths)
        args << QStringLiteral("--attach") << path;
    return args;
}

MailHandOff::Result XdgEmailHandOff::handOver(const MailMessage &message)
{
    const QFileInfo program(m_program);
    if (!program.isAbsolute() || !program.isExecutable())
        return NoMailProgram;

    // Each mail gets its own folder, so that two attachments of one name never meet.
    QStringList paths;
    QString folder;
    if (!message.attachments.isEmpty()) {
        const QString base = privateTempDir();
        if (base.isEmpty())
            return Failed;
        folder = base + QStringLiteral("/mail-") + QUuid::createUuid().toString(QUuid::Id128);
        if (!QDir().mkdir(folder))
            return Failed;
        QStringList taken;
        for (const MailAttachment &attachment : message.attachments) {
            QString name = safeFileName(attachment.name.isEmpty() ? QFileInfo(attachment.path).fileName()
                                                                  : attachment.name);
            // Names the mail program sees twice are told apart by a number.
            const QString original = name;
            for (int n = 1; taken.contains(name, Qt::CaseInsensitive); ++n)
                name = QStringLiteral("%1 (%2)").arg(original).arg(n);
            taken << name;
            const QString copy = folder + QLatin1Char('/') + name;
            // Only a regular file is copied: a FIFO at the name would hold the copy for good.
            const std::unique_ptr<QFile> source = openRegularFile(attachment.path);
            QFile target(copy);
            if (!source || !target.open(QIODevice::WriteOnly | QIODevice::NewOnly)
                || target.write(source->readAll()) != source->size() || !target.flush()) {
                target.close();
                removeCopies(folder);
                return Failed;
            }
            paths << copy;
        }
    }

    auto *process = new QProcess;
    process->setProgram(program.absoluteFilePath());
    process->setArguments(arguments(message, paths));
    // What the mail program and the programs it starts print holds the mail: the mailto address
    // with the whole body, the attachments' paths. None of it reaches the terminal or a log.
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start();
    if (!process->waitForStarted()) {
        delete process;
        removeCopies(folder);
        return NoMailProgram;
    }
    if (!waitForEnd(process, waitMilliseconds)) {
        // The mail program runs in the foreground: the mail is in front of the user. The
        // process object and the copies go once the program ends.
        QObject::connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), process,
                         [process, folder] {
                             removeCopies(folder);
                             process->deleteLater();
                         });
        return HandedOver;
    }
    const bool normal = process->exitStatus() == QProcess::NormalExit;
    const int code = process->exitCode();
    delete process;
    if (normal && code == 0)
        return HandedOver;
    removeCopies(folder);
    return normal && code == XdgToolMissing ? NoMailClient : Failed;
}

} // namespace ovx
