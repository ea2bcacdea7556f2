#pragma once
// Tiny Hunspell dictionaries made by code, and helpers shared by the spelling tests.
#include <QString>
#include <QStringList>

class KAVSpellChecker;

namespace spellingtest {

// Words of the tiny German dictionary.
QStringList fixtureWords();

// Writes <dir>/<name>.<affExt> and .<dicExt>: the affix file is affixHeader followed by a TRY
// line and the replacement "ss" -> "ß"; both files are encoded with the named codec. Returns
// the dictionary base (without extension).
QString writeDictionary(const QString &dir, const QString &name, const QString &affixHeader,
                        const QByteArray &codec, const QString &affExt = QStringLiteral("aff"),
                        const QString &dicExt = QStringLiteral("dic"));

// The dictionary folder of the build tree (kav_DE, kav_EN, kav_USA, kav_ES).
QString installedDictionaries();

// Makes the process-wide engine from the build tree's German dictionary, active, with the user
// word list at userWordList (created empty when missing).
KAVSpellChecker *useGermanDictionary(const QString &userWordList);

// Deletes the process-wide engine a test created.
void dropSpellChecker();

// Lines of a text file (without line ends), empty when it cannot be read.
QStringList fileLines(const QString &path);

} // namespace spellingtest
