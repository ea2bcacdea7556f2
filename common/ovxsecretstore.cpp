/*
 * Makes blocking calls of QtKeychain's asynchronous jobs. store, read and remove each set up a job
 * on the heap and hand it to runJob, which waits in a local event loop, maps the job's error to a
 * Result and disposes of the job. The outcome and its error text stay in the object for
 * userMessage, which speaks of the latest call alone.
 */
#include "ovxsecretstore.h"

#include <QEventLoop>
#include <QTimer>
#include <qt5keychain/keychain.h>

namespace {
// One limit in milliseconds for all stores of the process, not one per object.
int g_timeoutMs = 120000;

// Runs the job to its end (or the time limit) and maps its outcome.
OvxSecretStore::Result runJob(QKeychain::Job *job, QString *errorText)
{
    job->setAutoDelete(false);
    // Without a keyring the job is to fail rather than keep the secret unencrypted.
    job->setInsecureFallback(false);
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool finished = false;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    job->start();
    // The job may finish inside start(). quit() has no effect on a loop not yet running, so exec()
    // would then wait out the whole time limit.
    if (!finished) {
        timer.start(g_timeoutMs);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (!finished) {
        *errorText = QStringLiteral("timeout");
        // The job may still finish later: nobody listens any more, and it deletes itself then.
        QObject::disconnect(job, &QKeychain::Job::finished, nullptr, nullptr);
        // Nothing may stay connected here: the handlers refer to local variables of runJob and
        // read, which are gone when a late job finishes.
        job->setAutoDelete(true);
        return OvxSecretStore::NoKeyring;
    }
    *errorText = job->errorString();
    OvxSecretStore::Result result = OvxSecretStore::Failed;
    switch (job->error()) {
    case QKeychain::NoError:
        result = OvxSecretStore::Ok;
        break;
    case QKeychain::EntryNotFound:
        result = OvxSecretStore::NotFound;
        break;
    case QKeychain::NoBackendAvailable:
    case QKeychain::AccessDenied:
    case QKeychain::AccessDeniedByUser:
        result = OvxSecretStore::NoKeyring;
        break;
    default:
        // Without a Secret Service on the bus libsecret reports its D-Bus error as OtherError.
        result = OvxSecretStore::Failed;
        break;
    }
    delete job;
    return result;
}
} // namespace

OvxSecretStore::OvxSecretStore(const QString &service) : m_service(service) {}

void OvxSecretStore::setTimeout(int ms)
{
    g_timeoutMs = ms;
}

OvxSecretStore::Result OvxSecretStore::store(const QString &key, const QString &secret)
{
    auto *job = new QKeychain::WritePasswordJob(m_service);
    job->setKey(key);
    job->setTextData(secret);
    m_last = runJob(job, &m_error);
    return m_last;
}

OvxSecretStore::Result OvxSecretStore::read(const QString &key, QString *secret)
{
    auto *job = new QKeychain::ReadPasswordJob(m_service);
    job->setKey(key);
    job->setAutoDelete(false);
    QString text;
    // Connected before runJob adds its own handler, so it runs first. The text has to be copied
    // here because runJob deletes the job before it returns.
    QObject::connect(job, &QKeychain::Job::finished, job, [&text, job] {
        if (job->error() == QKeychain::NoError)
            text = job->textData();
    });
    m_last = runJob(job, &m_error);
    if (secret)
        *secret = m_last == Ok ? text : QString();
    return m_last;
}

OvxSecretStore::Result OvxSecretStore::remove(const QString &key)
{
    auto *job = new QKeychain::DeletePasswordJob(m_service);
    job->setKey(key);
    m_last = runJob(job, &m_error);
    return m_last;
}

QString OvxSecretStore::userMessage() const
{
    switch (m_last) {
    case Ok:
    case NotFound:
        return QString();
    case NoKeyring:
        return tr("Der Schlüsselbund des Systems ist nicht erreichbar. Das Passwort wird nicht gespeichert.");
    case Failed:
        break;
    }
    return tr("Der Schlüsselbund des Systems meldet einen Fehler: %1").arg(m_error);
}
