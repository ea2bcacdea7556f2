/*
 * Emulates registry keys on top of QSettings INI files. An object keeps no store open, only the
 * root, the group path and two flags; each query or write opens the file anew. open gives a key
 * for reading and create one that can also be written, and one of them must succeed before values
 * can be used. Reads pass through queryRaw and writes through setRaw, which check those flags and
 * turn failures into Windows status codes.
 */
#include "winregkey.h"

#include "privatetemp.h"

#include <QSettings>
#include <QStandardPaths>
#include <QtEndian>

// Values are stored as "sz:<text>" or "dword:<number>"; their raw data (UTF-16 with the
// terminating NUL, or 4 bytes little-endian) decides the buffer checks as on Windows.
// A key exists when its group holds at least the marker entry.

namespace {

const QString kKeyMarker = QStringLiteral(".key");

QString rootName(HKEY root)
{
    switch (root) {
    case HKEY_CURRENT_USER:
        return QStringLiteral("HKEY_CURRENT_USER");
    case HKEY_LOCAL_MACHINE:
        return QStringLiteral("HKEY_LOCAL_MACHINE");
    default:
        // An empty name marks an unsupported root; open and create test for it, so an open key has
        // a known root.
        return QString();
    }
}

QString groupPath(const QString &subKey)
{
    QString p = subKey;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QStringList parts = p.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return parts.join(QLatin1Char('/'));
}

QString valueKey(const QString &path, const QString &name)
{
    QString n = name.isEmpty() ? QStringLiteral(".default") : name;
    // The percent sign must be escaped first, or the escapes added below would be escaped again.
    // The name a/b% becomes a%2Fb%25, so a slash in a name cannot open a subgroup.
    n.replace(QLatin1Char('%'), QStringLiteral("%25"));
    n.replace(QLatin1Char('/'), QStringLiteral("%2F"));
    n.replace(QLatin1Char('\\'), QStringLiteral("%5C"));
    return path.isEmpty() ? n : path + QLatin1Char('/') + n;
}

bool keyExists(QSettings &store, const QString &path)
{
    if (path.isEmpty())
        return true;
    store.beginGroup(path);
    // allKeys also lists the entries of subgroups, so a key counts as existing when only a key
    // below it was created.
    const bool exists = !store.allKeys().isEmpty();
    store.endGroup();
    return exists;
}

QByteArray rawData(const QString &stored)
{
    if (stored.startsWith(QLatin1String("dword:"))) {
        const quint32 v = stored.mid(6).toUInt();
        QByteArray b(4, '\0');
        qToLittleEndian(v, b.data());
        return b;
    }
    // Text without a known prefix is taken as a string. The text ab gives six bytes, two per
    // character and two for the NUL.
    const QString text = stored.startsWith(QLatin1String("sz:")) ? stored.mid(3) : stored;
    QByteArray b(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    b.append(2, '\0');
    return b;
}

} // namespace

WinRegKey::WinRegKey() = default;

WinRegKey::~WinRegKey()
{
    close();
}

QString WinRegKey::storePath(HKEY root)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Tarvelo - Software/registry/") + rootName(root) + QStringLiteral(".ini");
}

long WinRegKey::open(HKEY root, const QString &subKey)
{
    if (rootName(root).isEmpty())
        return ERROR_INVALID_HANDLE;
    QSettings store(storePath(root), QSettings::IniFormat);
    const QString path = groupPath(subKey);
    if (!keyExists(store, path))
        return ERROR_FILE_NOT_FOUND;
    // The state changes only after success, so a failed open leaves an earlier key of this object
    // open.
    m_root = root;
    m_path = path;
    m_open = true;
    m_writable = false;
    return ERROR_SUCCESS;
}

long WinRegKey::create(HKEY root, const QString &subKey)
{
    if (rootName(root).isEmpty())
        return ERROR_INVALID_HANDLE;
    if (root == HKEY_LOCAL_MACHINE)
        return ERROR_ACCESS_DENIED;
    const QString path = groupPath(subKey);
    ovx::makePrivateFile(storePath(root));
    QSettings store(storePath(root), QSettings::IniFormat);
    if (!keyExists(store, path)) {
        store.setValue(valueKey(path, kKeyMarker), true);
        // setValue alone reports no error; sync writes the file, and only then does status show
        // whether that worked.
        store.sync();
        if (store.status() != QSettings::NoError)
            return ERROR_ACCESS_DENIED;
    }
    m_root = root;
    m_path = path;
    m_open = true;
    m_writable = true;
    return ERROR_SUCCESS;
}

long WinRegKey::close()
{
    if (!m_open)
        return ERROR_SUCCESS;
    m_open = false;
    m_writable = false;
    m_root = 0;
    m_path.clear();
    return ERROR_SUCCESS;
}

long WinRegKey::queryRaw(const QString &name, int bufferSize, QByteArray &data)
{
    if (!m_open)
        return ERROR_INVALID_HANDLE;
    QSettings store(storePath(m_root), QSettings::IniFormat);
    const QString key = valueKey(m_path, name);
    // The marker is hidden from queries, as it stands for the key and is no value of it.
    if (name == kKeyMarker || !store.contains(key))
        return ERROR_FILE_NOT_FOUND;
    const QByteArray raw = rawData(store.value(key).toString());
    if (raw.size() > bufferSize)
        return ERROR_MORE_DATA;
    data = raw;
    return ERROR_SUCCESS;
}

long WinRegKey::queryStringValue(const QString &name, QString &text)
{
    QByteArray data;
    // The 400 bytes include the NUL, so 199 UTF-16 units fit and 200 give ERROR_MORE_DATA. On an
    // error text stays unchanged.
    const long rc = queryRaw(name, 400, data);
    if (rc != ERROR_SUCCESS)
        return rc;
    const int chars = data.size() / 2;
    const ushort *p = reinterpret_cast<const ushort *>(data.constData());
    int len = 0;
    while (len < chars && p[len] != 0)
        ++len;
    text = QString::fromUtf16(p, len);
    return ERROR_SUCCESS;
}

QString WinRegKey::queryString(const QString &name)
{
    QString text;
    return queryStringValue(name, text) == ERROR_SUCCESS ? text : QString();
}

quint32 WinRegKey::queryDword(const QString &name)
{
    QByteArray data;
    if (queryRaw(name, 4, data) != ERROR_SUCCESS)
        return 0;
    // A short string can be read as a number too: an empty one has two bytes and is padded to
    // four, while A gives 65.
    data.append(4 - data.size(), '\0');
    return qFromLittleEndian<quint32>(data.constData());
}

bool WinRegKey::hasValue(const QString &name)
{
    QByteArray data;
    return queryRaw(name, 400, data) == ERROR_SUCCESS;
}

long WinRegKey::setRaw(const QString &name, const QString &stored)
{
    if (!m_open)
        return ERROR_INVALID_HANDLE;
    if (!m_writable)
        return ERROR_ACCESS_DENIED;
    QSettings store(storePath(m_root), QSettings::IniFormat);
    store.setValue(valueKey(m_path, name), stored);
    // Written out at once, so a failed write is reported here and close has nothing left to save.
    store.sync();
    return store.status() == QSettings::NoError ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
}

long WinRegKey::setString(const QString &name, const QString &text)
{
    return setRaw(name, QStringLiteral("sz:") + text);
}

long WinRegKey::setDword(const QString &name, quint32 value)
{
    return setRaw(name, QStringLiteral("dword:") + QString::number(value));
}

quint32 WinRegKey::readDword(HKEY root, const QString &subKey, const QString &name)
{
    WinRegKey key;
    key.create(root, subKey);
    // If create failed the key is closed and this yields 0, so 0 can mean a stored zero, a missing
    // value or a failure.
    const quint32 v = key.queryDword(name);
    key.close();
    return v;
}

bool WinRegKey::writeDword(HKEY root, const QString &subKey, const QString &name, quint32 value)
{
    WinRegKey key;
    key.create(root, subKey);
    // A failed create needs no test of its own: setDword then returns ERROR_INVALID_HANDLE and the
    // result is false.
    const bool ok = key.setDword(name, value) == ERROR_SUCCESS;
    key.close();
    return ok;
}
