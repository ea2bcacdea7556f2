#pragma once
// A certificate authority made for one test run with openssl, and a server certificate it
// signed for 127.0.0.1 and localhost; trust() adds the authority to the process's default TLS
// configuration, so clients verify the test server like any other.
#include <QString>

namespace ovxtest {

class TestCa
{
public:
    // Creates the files in a fresh folder; isValid() is false when openssl failed.
    TestCa();
    bool isValid() const { return m_valid; }
    QString caCertificate() const { return m_dir + QStringLiteral("/ca.pem"); }
    QString serverCertificate() const { return m_dir + QStringLiteral("/server.pem"); }
    QString serverKey() const { return m_dir + QStringLiteral("/server.key"); }
    // Arguments of httpserver.py for TLS with the server certificate.
    QStringList serverArguments() const;
    // Adds the authority to the default TLS configuration of the process (once).
    void trust() const;

private:
    QString m_dir;
    bool m_valid = false;
};

} // namespace ovxtest
