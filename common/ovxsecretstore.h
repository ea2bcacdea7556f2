#pragma once
// Keeps secrets (mail and FTP passwords, access tokens) in the system keyring (Secret Service
// through QtKeychain) and nowhere else: there is no plain-text fallback. Every call waits for
// the keyring; a keyring that does not answer is reported, never papered over.
#include <QCoreApplication>
#include <QString>

class OvxSecretStore
{
    Q_DECLARE_TR_FUNCTIONS(OvxSecretStore)

public:
    enum Result {
        Ok,
        NotFound,   // read or remove: no secret under this key
        NoKeyring,  // no keyring answered, or it refused access
        Failed      // the keyring answered with another error
    };

    // service groups the program's secrets in the keyring, e.g. "Ostrand".
    explicit OvxSecretStore(const QString &service);

    Result store(const QString &key, const QString &secret);
    Result read(const QString &key, QString *secret);
    Result remove(const QString &key);

    Result lastResult() const { return m_last; }
    // The keyring's own error text of the last call (never holds the secret).
    QString lastErrorText() const { return m_error; }
    // A translated sentence for the user about the last failed call; empty after success.
    QString userMessage() const;

    // Longest wait for the keyring, in milliseconds (an unlock prompt counts as waiting).
    static void setTimeout(int ms);

private:
    QString m_service;
    Result m_last = Ok;
    QString m_error;
};
