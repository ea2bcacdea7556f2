#pragma once
// The one spell-checking engine of a program run: a Hunspell dictionary pair plus the user's
// own word list (one word a line), converting between QString and the dictionary's encoding.
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <memory>

class Hunspell;
class QTextCodec;

class KAVSpellChecker
{
    Q_DECLARE_TR_FUNCTIONS(KAVSpellChecker)
public:
    // Stores the path of the user word list; an empty path means none. Touches no file.
    explicit KAVSpellChecker(const QString &userWordListPath);
    ~KAVSpellChecker();
    Q_DISABLE_COPY(KAVSpellChecker)

    // Loads base.aff/base.dic (either letter case), the encoding named by the affix file's
    // SET line and the user word list. False when the dictionary pair cannot be used.
    bool init(const QString &dictionaryBase);

    bool spell(const QString &word) const;
    QStringList suggest(const QString &word) const;
    // Accepts the word for the rest of the run; no file is touched.
    void addWord(const QString &word);
    // Accepts the word and appends it to the user word list file.
    void addToUserWordlist(const QString &word);

    bool isActive() const { return m_active; }
    void setActive(bool active) { m_active = active; }
    bool isReady() const { return m_ready; }

    QString userWordListPath() const { return m_userWordListPath; }
    // Encoding name as the affix file gives it ("ISO8859-1" when it names none).
    QString encoding() const { return m_encoding; }
    // Name of the codec actually used for the conversions.
    QByteArray codecName() const;

    // The encoding named by the first SET line before the first empty line of an affix file;
    // empty when there is none or the file cannot be read.
    static QString encodingFromAffixFile(const QString &affixPath);
    // The existing file base + "." + extension, matched without regard to the extension's
    // letter case; empty when there is none.
    static QString findDictionaryFile(const QString &base, const QString &extension);

private:
    QByteArray toDictionary(const QString &word) const;
    void loadUserWordList();
    // The whole user word list, only from a regular file within the bound; false with *reason
    // (what stands at the name, as "ist keine Datei, sondern ein Ordner.").
    bool readUserWordList(QByteArray *bytes, QString *reason) const;

    std::unique_ptr<Hunspell> m_hunspell;
    QString m_userWordListPath;
    QString m_encoding = QStringLiteral("ISO8859-1");
    QTextCodec *m_codec = nullptr;
    bool m_ready = false;
    bool m_active = false;
};

// The process-wide engine, or nullptr when the start-up did not create it.
extern KAVSpellChecker *spellChecker;

// Velmora uses the same engine.
using WOXSpellChecker = KAVSpellChecker;
