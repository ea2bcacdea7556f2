#include "kavspellchecker.h"

#include "windowport.h"
#include "privatetemp.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextCodec>
#include <QTextStream>

#include <hunspell.hxx>
#include <new>

KAVSpellChecker *spellChecker = nullptr;

KAVSpellChecker::KAVSpellChecker(const QString &userWordListPath)
    : m_userWordListPath(userWordListPath)
{
}

KAVSpellChecker::~KAVSpellChecker() = default;

QString KAVSpellChecker::findDictionaryFile(const QString &base, const QString &extension)
{
    const QFileInfo baseInfo(base);
    for (const QString &ext : {extension.toLower(), extension.toUpper()}) {
        const QString candidate = base + QLatin1Char('.') + ext;
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    const QString wanted = baseInfo.fileName() + QLatin1Char('.') + extension;
    const QDir dir = baseInfo.dir();
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden);
    for (const QString &name : names) {
        if (name.compare(wanted, Qt::CaseInsensitive) == 0 && name.startsWith(baseInfo.fileName()))
            return dir.filePath(name);
    }
    return QString();
}

QString KAVSpellChecker::encodingFromAffixFile(const QString &affixPath)
{
    QFile file(affixPath);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    static const QRegularExpression setLine(QStringLiteral("^\\s*SET\\s+([A-Z0-9\\-]+)\\s*"),
                                            QRegularExpression::CaseInsensitiveOption);
    QTextStream in(&file);
    QString line;
    while (in.readLineInto(&line) && !line.isEmpty()) {
        const QRegularExpressionMatch m = setLine.match(line);
        if (m.hasMatch())
            return m.captured(1);
    }
    return QString();
}

bool KAVSpellChecker::init(const QString &dictionaryBase)
{
    m_hunspell.reset();
    m_ready = false;
    m_encoding = QStringLiteral("ISO8859-1");

    QString affPath = findDictionaryFile(dictionaryBase, QStringLiteral("aff"));
    QString dicPath = findDictionaryFile(dictionaryBase, QStringLiteral("dic"));
    if (affPath.isEmpty())
        affPath = dictionaryBase + QStringLiteral(".aff");
    if (dicPath.isEmpty())
        dicPath = dictionaryBase + QStringLiteral(".dic");
    // Hunspell quietly builds an empty dictionary from files it cannot read, which would reject
    // every word; an unreadable pair therefore fails here.
    for (const QString &path : {affPath, dicPath}) {
        QFile probe(path);
        if (!probe.open(QIODevice::ReadOnly)) {
            qWarning() << "Dictionary file cannot be read:" << path;
            return false;
        }
    }

    try {
        m_hunspell.reset(new Hunspell(QFile::encodeName(affPath).constData(),
                                      QFile::encodeName(dicPath).constData()));
    } catch (const std::bad_alloc &) {
        m_hunspell.reset();
        return false;
    }
    m_ready = true;

    const QString named = encodingFromAffixFile(affPath);
    if (!named.isEmpty()) {
        m_encoding = named;
    } else {
        // A SET line after the first empty line still governs how Hunspell reads the files.
        const QString used = QString::fromStdString(m_hunspell->get_dict_encoding());
        if (!used.isEmpty())
            m_encoding = used;
    }

    m_codec = QTextCodec::codecForName(m_encoding.toLatin1());
    if (!m_codec)
        m_codec = QTextCodec::codecForName("ISO-8859-1");
    if (!m_codec)
        m_codec = QTextCodec::codecForName("UTF-8");

    loadUserWordList();
    return true;
}

void KAVSpellChecker::loadUserWordList()
{
    if (m_userWordListPath.isEmpty() || !m_ready)
        return;
    // The user's own words, private like the settings (also a list an older run left readable).
    ovx::makePrivateFile(m_userWordListPath);
    QFile file(m_userWordListPath);
    const QIODevice::OpenMode mode = file.exists() ? QIODevice::ReadOnly : QIODevice::ReadWrite;
    if (!file.open(mode | QIODevice::Text)) {
        ovx::warning(nullptr, tr("Dateifehler"),
                     tr("Anwender-Wörterbuch in %1 konnte nicht geöffnet werden").arg(m_userWordListPath));
        return;
    }
    QTextStream in(&file);
    QString line;
    while (in.readLineInto(&line)) {
        if (!line.isEmpty())
            m_hunspell->add(toDictionary(line).toStdString());
    }
}

QByteArray KAVSpellChecker::codecName() const
{
    return m_codec ? m_codec->name() : QByteArray();
}

QByteArray KAVSpellChecker::toDictionary(const QString &word) const
{
    return m_codec ? m_codec->fromUnicode(word) : word.toUtf8();
}

bool KAVSpellChecker::spell(const QString &word) const
{
    if (!m_hunspell)
        return true;
    return m_hunspell->spell(toDictionary(word).toStdString());
}

QStringList KAVSpellChecker::suggest(const QString &word) const
{
    QStringList result;
    if (!m_hunspell)
        return result;
    const std::vector<std::string> found = m_hunspell->suggest(toDictionary(word).toStdString());
    for (const std::string &s : found) {
        const QByteArray bytes = QByteArray::fromStdString(s);
        result << (m_codec ? m_codec->toUnicode(bytes) : QString::fromUtf8(bytes));
    }
    return result;
}

void KAVSpellChecker::addWord(const QString &word)
{
    if (m_hunspell)
        m_hunspell->add(toDictionary(word).toStdString());
}

void KAVSpellChecker::addToUserWordlist(const QString &word)
{
    addWord(word);
    if (m_userWordListPath.isEmpty())
        return;
    if (!QFileInfo::exists(m_userWordListPath))
        ovx::makePrivateFile(m_userWordListPath);
    QFile file(m_userWordListPath);
    bool written = false;
    if (file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        QTextStream out(&file);
        out << word << '\n';
        out.flush();
        written = out.status() == QTextStream::Ok && file.error() == QFileDevice::NoError;
        file.close();
        written = written && file.error() == QFileDevice::NoError;
    }
    if (!written) {
        ovx::warning(nullptr, tr("Dateifehler"),
                     tr("Anwender-Wörterbuch in %1 konnte nicht geöffnet werden.\n(Evtl. fehlende "
                        "Schreibrechte)\nHinzufügen des Wortes nicht möglich!")
                         .arg(m_userWordListPath));
    }
}
