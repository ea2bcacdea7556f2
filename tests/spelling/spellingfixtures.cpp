/*
 * Writes small Hunspell dictionaries from fixtureWords() and manages the global spellChecker.
 * useGermanDictionary() loads the engine from installedDictionaries(), not from the files
 * writeDictionary() makes, and dropSpellChecker() ends it again. fileLines() reads a text file
 * back for comparison.
 */
#include "spellingfixtures.h"

#include "fixtures.h"
#include "kavspellchecker.h"
#include "ovxtest.h"

#include <QFile>
#include <QTest>
#include <QTextCodec>

namespace spellingtest {

QStringList fixtureWords()
{
    return {QStringLiteral("Größe"), QStringLiteral("Straße"), QStringLiteral("Käse"),
            QStringLiteral("Maß"), QStringLiteral("Haus"), QStringLiteral("Wand")};
}

QString writeDictionary(const QString &dir, const QString &name, const QString &affixHeader,
                        const QByteArray &codec, const QString &affExt, const QString &dicExt)
{
    QTextCodec *c = QTextCodec::codecForName(codec);
    // QVERIFY cannot be used here: its bare return does not compile in a function returning
    // QString. An unknown codec fails the test and gives an empty base.
    if (!QTest::qVerify(c != nullptr, "codec", qPrintable(QStringLiteral("no codec %1").arg(QString::fromLatin1(codec))),
                        __FILE__, __LINE__))
        return QString();
    const QString affix = affixHeader + QStringLiteral("TRY esianrtolcdugmphbyfvkwzäöüß\nREP 1\nREP ss ß\n");
    const QStringList words = fixtureWords();
    // Hunspell expects the word count on the first line, here 6.
    const QString dic = QString::number(words.size()) + QLatin1Char('\n') + words.join(QLatin1Char('\n')) + QLatin1Char('\n');
    const QString base = dir + QLatin1Char('/') + name;
    ovxtest::writeFile(base + QLatin1Char('.') + affExt, c->fromUnicode(affix));
    ovxtest::writeFile(base + QLatin1Char('.') + dicExt, c->fromUnicode(dic));
    return base;
}

QString installedDictionaries()
{
    return ovxtest::buildDir() + QStringLiteral("/Dictionaries");
}

KAVSpellChecker *useGermanDictionary(const QString &userWordList)
{
    // Deletes the previous engine, so pointers from an earlier call dangle.
    delete spellChecker;
    spellChecker = new KAVSpellChecker(userWordList);
    if (!spellChecker->init(installedDictionaries() + QStringLiteral("/kav_DE")))
        qWarning("the German dictionary of the build tree cannot be loaded");
    spellChecker->setActive(true);
    return spellChecker;
}

void dropSpellChecker()
{
    delete spellChecker;
    spellChecker = nullptr;
}

QStringList fileLines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // A closing line end leaves an empty last piece: "a\nb\n" splits into a, b and an empty
    // string, which is dropped.
    QStringList lines = QString::fromLocal8Bit(f.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace spellingtest
