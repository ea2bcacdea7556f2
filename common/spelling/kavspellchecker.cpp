/*
 * Checks words and suggests others through a Hunspell dictionary extended by the user's own words.
 * init finds the .aff and .dic pair, settles the encoding and then feeds in the user word list;
 * while no dictionary is loaded, spell accepts any word and suggest returns nothing. Words pass to
 * Hunspell through toDictionary and come back through the same codec, so the codec must be chosen
 * before the first word is added. addToUserWordlist teaches the loaded dictionary at once and
 * rewrites the file for later runs of init.
 */
#include "kavspellchecker.h"

#include "windowport.h"
#include "ovxoutputfile.h"
#include "privatetemp.h"
#include "regularfile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextCodec>
#include <QTextStream>

#include <hunspell.hxx>
#include <memory>
#include <new>

KAVSpellChecker *spellChecker = nullptr;

namespace {
// The largest user word list read: far above the words a user adds by hand.
constexpr qint64 MostUserWordListBytes = qint64(16) * 1024 * 1024;
} // namespace

KAVSpellChecker::KAVSpellChecker(const QString &userWordListPath)
    : m_userWordListPath(userWordListPath)
{
}

KAVSpellChecker::~KAVSpellChecker() = default;

QString KAVSpellChecker::findDictionaryFile(const QString &base, const QString &extension)
{
    const QFileInfo baseInfo(base);
    // The two usual spellings are tried before the directory is listed. For the base "de_DE" and
    // "aff" these are "de_DE.aff" and "de_DE.AFF"; a file "de_DE.Aff" is left to the search below.
    for (const QString &ext : {extension.toLower(), extension.toUpper()}) {
        const QString candidate = base + QLatin1Char('.') + ext;
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    const QString wanted = baseInfo.fileName() + QLatin1Char('.') + extension;
    const QDir dir = baseInfo.dir();
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden);
    for (const QString &name : names) {
        // The extension may differ in case but the base name may not: "de_DE.Aff" fits,
        // "DE_de.aff" does not.
        if (name.compare(wanted, Qt::CaseInsensitive) == 0 && name.startsWith(baseInfo.fileName()))
            return dir.filePath(name);
    }
    return QString();
}

QString KAVSpellChecker::encodingFromAffixFile(const QString &affixPath)
{
    const std::unique_ptr<QFile> file = ovx::openRegularFile(affixPath);
    if (!file)
        return QString();
    static const QRegularExpression setLine(QStringLiteral("^\\s*SET\\s+([A-Z0-9\\-]+)\\s*"),
                                            QRegularExpression::CaseInsensitiveOption);
    QTextStream in(file.get());
    QString line;
    // The search ends at the first empty line, and init then asks Hunspell itself. A line "SET
    // UTF-8" returns "UTF-8".
    while (in.readLineInto(&line) && !line.isEmpty()) {
        const QRegularExpressionMatch m = setLine.match(line);
        if (m.hasMatch())
            return m.captured(1);
    }
    return QString();
}

bool KAVSpellChecker::init(const QString &dictionaryBase)
{
    // The old dictionary goes first, so after a failed init no words are checked against the
    // previous language.
    m_hunspell.reset();
    m_ready = false;
    m_encoding = QStringLiteral("ISO8859-1");

    QString affPath = findDictionaryFile(dictionaryBase, QStringLiteral("aff"));
    QString dicPath = findDictionaryFile(dictionaryBase, QStringLiteral("dic"));
    // The plain lower-case name stands in for a file that was not found, so that the warning below
    // can name a path.
    if (affPath.isEmpty())
        affPath = dictionaryBase + QStringLiteral(".aff");
    if (dicPath.isEmpty())
        dicPath = dictionaryBase + QStringLiteral(".dic");
    // Hunspell quietly builds an empty dictionary from files it cannot read, which would reject
    // every word; an unreadable pair therefore fails here.
    for (const QString &path : {affPath, dicPath}) {
        QString reason;
        if (!ovx::openRegularFile(path, &reason)) {
            qWarning() << "Dictionary file cannot be read:" << path << reason;
            return false;
        }
    }

    try {
        // The encoded names are temporaries that live until the constructor returns, which is long
        // enough for the pointers passed here.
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

    // An encoding name unknown to Qt falls back to ISO-8859-1 and then to UTF-8. m_encoding keeps
    // the name as it was found, so codecName() can differ from it.
    m_codec = QTextCodec::codecForName(m_encoding.toLatin1());
    if (!m_codec)
        m_codec = QTextCodec::codecForName("ISO-8859-1");
    if (!m_codec)
        m_codec = QTextCodec::codecForName("UTF-8");

    // Comes last because it needs m_ready, and because the words are encoded with the codec chosen
    // above. A list that cannot be read brings a warning, but init still succeeds.
    loadUserWordList();
    return true;
}

void KAVSpellChecker::loadUserWordList()
{
    if (m_userWordListPath.isEmpty() || !m_ready)
        return;
    // The user's own words, private like the settings (also a list an older run left readable).
    ovx::makePrivateFile(m_userWordListPath);
    QByteArray bytes;
    QString reason;
    if (!readUserWordList(&bytes, &reason)) {
        ovx::warning(nullptr, tr("Dateifehler"),
                     tr("Anwender-Wörterbuch in %1 konnte nicht geöffnet werden: die Datei %2").arg(m_userWordListPath, reason));
        return;
    }
    QTextStream in(&bytes, QIODevice::ReadOnly | QIODevice::Text);
    QString line;
    while (in.readLineInto(&line)) {
        if (!line.isEmpty())
            m_hunspell->add(toDictionary(line).toStdString());
    }
}

bool KAVSpellChecker::readUserWordList(QByteArray *bytes, QString *reason) const
{
    // Loading and adding share this read, so the same limits hold for both: no links are followed
    // and at most 16 MiB are accepted.
    return ovx::readRegularFile(m_userWordListPath, bytes, reason, ovx::FollowLinks::No, MostUserWordListBytes);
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
    // Without a dictionary each word counts as correct, so a text is not marked as wrong
    // throughout.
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
    // The word lasts only as long as this Hunspell object; the next init starts without it unless
    // the user word list holds it.
    if (m_hunspell)
        m_hunspell->add(toDictionary(word).toStdString());
}

void KAVSpellChecker::addToUserWordlist(const QString &word)
{
    // Done before the file is touched, so the word is accepted now even if the list cannot be
    // written.
    addWord(word);
    if (m_userWordListPath.isEmpty())
        return;
    ovx::makePrivateFile(m_userWordListPath);
    // The list is written whole beside the old one and takes its place: a word is added to a
    // regular file of the user's only, never through a link or into a FIFO.
    QByteArray bytes;
    QString reason;
    // The new list is built from the old bytes, so nothing is written when these cannot be read;
    // otherwise the user's words would be replaced by this single one.
    bool written = readUserWordList(&bytes, &reason);
    if (!written) {
        reason = tr("Die Datei %1").arg(reason);
    } else {
        // Without the line break a list ending in "Haus" would turn the new word "Tor" into
        // "HausTor".
        if (!bytes.isEmpty() && !bytes.endsWith('\n'))
            bytes += '\n';
        {
            // The stream buffers its output and flushes it when destroyed. The inner block ends
            // its life before bytes is passed on, or the new word could be missing from the file.
            QTextStream out(&bytes, QIODevice::WriteOnly | QIODevice::Append);
            out << word << '\n';
        }
        written = ovx::writeOutputFile(m_userWordListPath, bytes, &reason);
    }
    // A failed read and a failed write both end here, with the reason set by whichever step
    // failed.
    if (!written) {
        ovx::warning(nullptr, tr("Dateifehler"),
                     tr("Anwender-Wörterbuch in %1 konnte nicht geöffnet werden.\n(Evtl. fehlende "
                        "Schreibrechte)\nHinzufügen des Wortes nicht möglich!")
                         .arg(m_userWordListPath)
                         + QStringLiteral("\n\n") + reason);
    }
}
