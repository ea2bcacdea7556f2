#pragma once
// One open key of the registry. On Linux the registry is an INI store per root key under the
// user's config folder; the API and the Windows status codes are kept. HKEY_LOCAL_MACHINE is
// read-only for the programs.
#include <QString>
#include <QtGlobal>

typedef quintptr HKEY;
constexpr HKEY HKEY_CURRENT_USER = 0x80000001u;
constexpr HKEY HKEY_LOCAL_MACHINE = 0x80000002u;

// Windows status codes returned by the operations.
constexpr long ERROR_SUCCESS = 0;
constexpr long ERROR_FILE_NOT_FOUND = 2;
constexpr long ERROR_ACCESS_DENIED = 5;
constexpr long ERROR_INVALID_HANDLE = 6;
constexpr long ERROR_MORE_DATA = 234;

class WinRegKey
{
public:
    WinRegKey();
    virtual ~WinRegKey();
    WinRegKey(const WinRegKey &) = delete;
    WinRegKey &operator=(const WinRegKey &) = delete;

    long open(HKEY root, const QString &subKey);
    long create(HKEY root, const QString &subKey);
    long close();

    QString queryString(const QString &name);
    long queryStringValue(const QString &name, QString &text);
    quint32 queryDword(const QString &name);
    bool hasValue(const QString &name);
    long setString(const QString &name, const QString &text);
    long setDword(const QString &name, quint32 value);

    static quint32 readDword(HKEY root, const QString &subKey, const QString &name);
    static bool writeDword(HKEY root, const QString &subKey, const QString &name, quint32 value);

    // The INI file that holds a root key (for installers and tests).
    static QString storePath(HKEY root);

private:
    long queryRaw(const QString &name, int bufferSize, QByteArray &data);
    long setRaw(const QString &name, const QString &stored);

    HKEY m_root = 0;
    QString m_path; // group path inside the store, '/'-separated
    bool m_open = false;
    bool m_writable = false;
};
