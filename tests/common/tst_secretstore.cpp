#include "ovxsecretstore.h"
#include "ovxtest.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace {
// Every file below the sandbox's home that holds the text: a secret kept in the clear.
QStringList filesHolding(const QByteArray &text)
{
    QStringList found;
    QDirIterator it(QDir::homePath(), QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text))
            found << file.fileName();
    }
    return found;
}
} // namespace

// Runs inside a private D-Bus session with its own gnome-keyring.
class TestSecretStore : public QObject
{
    Q_OBJECT
private slots:
    // A stored secret reads back exactly, is found by the keyring's own tool under the
    // service and key, and is gone after remove.
    void storeReadRemove()
    {
        OvxSecretStore store(QStringLiteral("OstrandTest"));
        const QString secret = QStringLiteral("gé heim;\"'%1\n");
        QCOMPARE(store.store(QStringLiteral("smtp/bauleiter@mail.example"), secret), OvxSecretStore::Ok);
        QVERIFY(store.userMessage().isEmpty());

        QString read;
        QCOMPARE(store.read(QStringLiteral("smtp/bauleiter@mail.example"), &read), OvxSecretStore::Ok);
        QCOMPARE(read, secret);

        OvxSecretStore other(QStringLiteral("OtherService"));
        QCOMPARE(other.read(QStringLiteral("smtp/bauleiter@mail.example"), &read), OvxSecretStore::NotFound);
        QVERIFY(read.isEmpty());

        QProcess tool;
        tool.start(QStringLiteral("secret-tool"), {QStringLiteral("search"), QStringLiteral("--all"),
                                                   QStringLiteral("server"), QStringLiteral("OstrandTest")});
        QVERIFY(tool.waitForStarted(5000));
        QVERIFY(tool.waitForFinished(10000));
        const QByteArray found = tool.readAllStandardOutput() + tool.readAllStandardError();
        QVERIFY2(found.contains("smtp/bauleiter@mail.example"), found.constData());

        QCOMPARE(store.remove(QStringLiteral("smtp/bauleiter@mail.example")), OvxSecretStore::Ok);
        QCOMPARE(store.read(QStringLiteral("smtp/bauleiter@mail.example"), &read), OvxSecretStore::NotFound);
        QVERIFY(filesHolding("gé heim").isEmpty());
    }

    // Storing again replaces the secret.
    void storeReplaces()
    {
        OvxSecretStore store(QStringLiteral("OstrandTest"));
        QCOMPARE(store.store(QStringLiteral("ftp/album"), QStringLiteral("eins")), OvxSecretStore::Ok);
        QCOMPARE(store.store(QStringLiteral("ftp/album"), QStringLiteral("zwei")), OvxSecretStore::Ok);
        QString read;
        QCOMPARE(store.read(QStringLiteral("ftp/album"), &read), OvxSecretStore::Ok);
        QCOMPARE(read, QStringLiteral("zwei"));
        QCOMPARE(store.remove(QStringLiteral("ftp/album")), OvxSecretStore::Ok);
    }
};

// Without any keyring on the bus: every call fails with a message for the user, and the
// secret is written nowhere.
class TestSecretStoreNoKeyring : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + QDir::tempPath().toUtf8() + "/no-such-bus");
    }

    void failsWithoutFallback()
    {
        OvxSecretStore store(QStringLiteral("OstrandTest"));
        const OvxSecretStore::Result result = store.store(QStringLiteral("smtp/x"), QStringLiteral("klartext-geheim"));
        QVERIFY(result == OvxSecretStore::NoKeyring || result == OvxSecretStore::Failed);
        QVERIFY(!store.userMessage().isEmpty());
        QVERIFY(!store.lastErrorText().contains(QStringLiteral("klartext-geheim")));

        QString read = QStringLiteral("stale");
        const OvxSecretStore::Result readResult = store.read(QStringLiteral("smtp/x"), &read);
        QVERIFY(readResult == OvxSecretStore::NoKeyring || readResult == OvxSecretStore::Failed);
        QVERIFY(read.isEmpty());
        QVERIFY2(filesHolding("klartext-geheim").isEmpty(), qPrintable(filesHolding("klartext-geheim").join(',')));
    }
};

OVX_TEST_CLASS(TestSecretStore)
OVX_TEST_CLASS(TestSecretStoreNoKeyring)
#include "tst_secretstore.moc"
