/*
 * Makes a throwaway certificate authority and a server certificate with the openssl command line,
 * all inside one fresh folder. The constructor writes the extension file and then chains three
 * openssl runs, each later one needing what came before. The object counts as valid only when the
 * whole chain succeeded. Everything after that works from the files left in the folder.
 */
#include "testca.h"

#include "ovxtest.h"

#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QStringList>

namespace ovxtest {

namespace {
// True only for a normal exit with code 0 within a minute. File names in the arguments may be
// relative, as openssl works in dir.
bool run(const QString &dir, const QStringList &arguments)
{
    QProcess openssl;
    openssl.setWorkingDirectory(dir);
    // openssl explains failures on standard error; merged, that text reaches the readAll() of the
    // warning below.
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start(QStringLiteral("/usr/bin/openssl"), arguments);
    if (!openssl.waitForFinished(60000)) {
        openssl.kill();
        // The second wait lets the killed child end before its QProcess is destroyed.
        openssl.waitForFinished(5000);
        return false;
    }
    if (openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0) {
        qWarning("openssl: %s", openssl.readAll().constData());
        return false;
    }
    return true;
}
} // namespace

TestCa::TestCa()
    : m_dir(freshDir())
{
    QFile extensions(m_dir + QStringLiteral("/server.ext"));
    if (!extensions.open(QIODevice::WriteOnly))
        return;
    extensions.write("subjectAltName=IP:127.0.0.1,DNS:localhost\nbasicConstraints=CA:FALSE\n"
                     "keyUsage=digitalSignature,keyEncipherment\nextendedKeyUsage=serverAuth\n");
    // Closing flushes the text to disk; the third openssl run below reads this file by name.
    extensions.close();
    // Shared by both key-making runs; -nodes leaves the keys unencrypted, so no passphrase is
    // asked for.
    const QStringList ec{QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                         QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    // The order matters: ca.key and ca.pem first, then server.key and server.csr, then server.pem,
    // signed with the former and extended by server.ext. The && skips the remaining runs after a
    // failure.
    m_valid = run(m_dir, QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ec
                             + QStringList{QStringLiteral("-keyout"), QStringLiteral("ca.key"), QStringLiteral("-out"),
                                           QStringLiteral("ca.pem"), QStringLiteral("-days"), QStringLiteral("2"),
                                           QStringLiteral("-subj"), QStringLiteral("/CN=Ostrand Test CA"),
                                           QStringLiteral("-addext"), QStringLiteral("basicConstraints=critical,CA:TRUE"),
                                           QStringLiteral("-addext"),
                                           QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")})
              && run(m_dir, QStringList{QStringLiteral("req")} + ec
                                + QStringList{QStringLiteral("-keyout"), QStringLiteral("server.key"),
                                              QStringLiteral("-out"), QStringLiteral("server.csr"),
                                              QStringLiteral("-subj"), QStringLiteral("/CN=localhost")})
              && run(m_dir, {QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
                             QStringLiteral("server.csr"), QStringLiteral("-CA"), QStringLiteral("ca.pem"),
                             QStringLiteral("-CAkey"), QStringLiteral("ca.key"), QStringLiteral("-CAcreateserial"),
                             QStringLiteral("-out"), QStringLiteral("server.pem"), QStringLiteral("-days"),
                             QStringLiteral("2"), QStringLiteral("-extfile"), QStringLiteral("server.ext")});
}

QStringList TestCa::serverArguments() const
{
    return {QStringLiteral("--cert"), serverCertificate(), QStringLiteral("--key"), serverKey()};
}

void TestCa::trust() const
{
    // Extends a copy and installs it, so the authorities already configured stay. Connections
    // already established are not affected.
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificates(QSslCertificate::fromPath(caCertificate()));
    QSslConfiguration::setDefaultConfiguration(configuration);
}

} // namespace ovxtest
