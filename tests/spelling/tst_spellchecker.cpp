/*
 * Drives KAVSpellChecker against small dictionaries written into fresh folders, and against the
 * installed ones. A test writes its files first, constructs a checker with the path of the user
 * word list, calls init with the dictionary path without extension, and then asks spell and
 * suggest. An empty list path means that added words live in memory only. Where message boxes
 * matter, a RecordedBoxes object stands ready before init, so that titles and texts can be
 * compared afterwards. Slots ending in _data supply the rows for the slot of the same name.
 */
#include "fixtures.h"
#include "kavspellchecker.h"
#include "ovxtest.h"
#include "recordedboxes.h"
#include "spellingfixtures.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

using namespace spellingtest;

// Keeps no members: a slot builds the checker and the files it needs itself, so slots can be run
// singly or in another order.
class TestSpellChecker : public QObject
{
    Q_OBJECT
private slots:
    void encodingOfFixtureDictionaries_data()
    {
        // The first two columns describe the files to write, the last two the answers expected.
        // encoding follows the SET line, while codec is the name of the Qt codec that converts the
        // words: "ISO8859-15" against "ISO-8859-15".
        QTest::addColumn<QString>("affixHeader");
        QTest::addColumn<QByteArray>("fileCodec");
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<QByteArray>("codec");
        QTest::newRow("SET ISO8859-15") << "SET ISO8859-15\n" << QByteArray("ISO-8859-15") << "ISO8859-15"
                                        << QByteArray("ISO-8859-15");
        // Keyword and value are both in lower case. The encoding comes back as written, "utf-8",
        // but the codec answers with its own name, "UTF-8".
        QTest::newRow("lower-case set utf-8") << "set utf-8\n" << QByteArray("UTF-8") << "utf-8" << QByteArray("UTF-8");
        // Hunspell reads the SET line wherever it stands; the conversion has to agree with it.
        QTest::newRow("SET after an empty line") << "# kleines Wörterbuch\n\nSET UTF-8\n" << QByteArray("UTF-8")
                                                 << "UTF-8" << QByteArray("UTF-8");
        // No codec is registered as "ISO8859": ISO 8859-1 stands in.
        QTest::newRow("SET ISO8859_1") << "SET ISO8859_1\n" << QByteArray("ISO-8859-1") << "ISO8859"
                                       << QByteArray("ISO-8859-1");
        // Without a SET line Hunspell assumes ISO8859-1, so the conversion has to use the same.
        QTest::newRow("no SET") << "# ohne SET\n" << QByteArray("ISO-8859-1") << "ISO8859-1" << QByteArray("ISO-8859-1");
        // An unknown name is still reported as it stands in the file, while the words are
        // converted as ISO 8859-1. The files are written in that codec, so words with umlauts have
        // to match.
        QTest::newRow("unknown SET") << "SET KAV-BOGUS-9\n" << QByteArray("ISO-8859-1") << "KAV-BOGUS-9"
                                     << QByteArray("ISO-8859-1");
    }
    void encodingOfFixtureDictionaries()
    {
        QFETCH(QString, affixHeader);
        QFETCH(QByteArray, fileCodec);
        QFETCH(QString, encoding);
        QFETCH(QByteArray, codec);
        // The returned path has no extension; init looks for the affix and the word file itself.
        const QString base = writeDictionary(ovxtest::freshDir(), QStringLiteral("fix"), affixHeader, fileCodec);
        // The braces are needed: with round brackets around QString() the line would declare a
        // function instead of a checker.
        KAVSpellChecker checker{QString()};
        QVERIFY(checker.init(base));
        QVERIFY(checker.isReady());
        QCOMPARE(checker.encoding(), encoding);
        QCOMPARE(checker.codecName(), codec);
        // The words go from Unicode to the dictionary's bytes here; a wrong codec shows up at the
        // first word with an umlaut or "ß", and the message names it.
        for (const QString &word : fixtureWords())
            QVERIFY2(checker.spell(word), qPrintable(word));
        // Wrong words have to be refused too, because a checker that has no dictionary accepts
        // everything and would pass the loop above.
        QVERIFY(!checker.spell(QStringLiteral("Grösse")));
        QVERIFY(!checker.spell(QStringLiteral("Strasse")));
        // Suggestions take the opposite way, from the dictionary's bytes back to Unicode, so this
        // covers decoding as well.
        QVERIFY(checker.suggest(QStringLiteral("Strasse")).contains(QStringLiteral("Straße")));
    }
    void latin9OnlyCharacter()
    {
        // "€" exists in ISO 8859-15 but not in ISO 8859-1: the named codec must be used.
        const QString base = writeDictionary(ovxtest::freshDir(), QStringLiteral("fix"), "SET ISO8859-15\n",
                                             "ISO-8859-15");
        // Append mode keeps the fixture words and puts one more line behind them.
        QFile dic(base + ".dic");
        QVERIFY(dic.open(QIODevice::Append));
        // Written as a raw byte: 0xA4 is "€" in ISO 8859-15 but "¤" in ISO 8859-1. The escape ends
        // at the backslash of the line break.
        dic.write("Preis\xa4\n");
        // Closing flushes the buffered line to disk; init would otherwise read the file without
        // it.
        dic.close();
        KAVSpellChecker checker{QString()};
        QVERIFY(checker.init(base));
        QVERIFY(checker.spell(QStringLiteral("Preis€")));
    }
    void filesFoundWhateverTheCase_data()
    {
        // Only the extensions vary. "dIC" is there so that trying just the all-lower and all-upper
        // forms is not enough.
        QTest::addColumn<QString>("affExt");
        QTest::addColumn<QString>("dicExt");
        QTest::newRow("lower") << "aff" << "dic";
        QTest::newRow("upper") << "AFF" << "DIC";
        QTest::newRow("mixed") << "Aff" << "dIC";
    }
    void filesFoundWhateverTheCase()
    {
        QFETCH(QString, affExt);
        QFETCH(QString, dicExt);
        const QString dir = ovxtest::freshDir();
        const QString base = writeDictionary(dir, QStringLiteral("kav_DE"), "SET UTF-8\n", "UTF-8", affExt, dicExt);
        // The extension is asked for in a fixed case, but the path comes back as the file is
        // really named: in the row "lower", asking for "AFF" returns a path ending in ".aff".
        QCOMPARE(KAVSpellChecker::findDictionaryFile(base, QStringLiteral("AFF")), base + '.' + affExt);
        QCOMPARE(KAVSpellChecker::findDictionaryFile(base, QStringLiteral("dic")), base + '.' + dicExt);
        // The tolerance ends at the extension. "KAV_de" is not "kav_DE", and a file that is not
        // found gives an empty string.
        QCOMPARE(KAVSpellChecker::findDictionaryFile(dir + "/KAV_de", QStringLiteral("aff")), QString());
        KAVSpellChecker checker{QString()};
        QVERIFY(checker.init(base));
        QVERIFY(checker.spell(QStringLiteral("Käse")));
    }
    void unreadableFilesMakeInitFail_data()
    {
        // One file is blocked per row while the other stays readable, so either of them alone has
        // to stop init.
        QTest::addColumn<QString>("blocked");
        QTest::newRow("affix file") << "aff";
        QTest::newRow("word file") << "dic";
    }
    void unreadableFilesMakeInitFail()
    {
        QFETCH(QString, blocked);
        const QString dir = ovxtest::freshDir();
        const QString base = writeDictionary(dir, QStringLiteral("fix"), "SET UTF-8\n", "UTF-8");
        // A folder in place of the file cannot be read, whoever runs the test.
        QVERIFY(QFile::remove(base + '.' + blocked));
        // The file had to be removed first, because a folder cannot be made under a name that a
        // file still holds.
        QVERIFY(QDir().mkpath(base + '.' + blocked));
        ovxtest::RecordedBoxes recorded;
        KAVSpellChecker checker{dir + "/user.txt"};
        // Has to be announced before init runs. It also works as a check: Qt Test fails the slot
        // if the warning does not appear.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Dictionary file cannot be read"));
        QVERIFY(!checker.init(base));
        QVERIFY(!checker.isReady());
        // A failed init leaves no trace: the user word list, which a successful init creates, is
        // not there.
        QVERIFY(!QFile::exists(dir + "/user.txt"));
        // A checker without dictionary neither fails nor underlines anything.
        QVERIFY(checker.spell(QStringLiteral("Grösse")));
        QCOMPARE(checker.suggest(QStringLiteral("Grösse")), QStringList());
        // Nothing to compare afterwards; the call only has to return without a dictionary to add
        // to.
        checker.addWord(QStringLiteral("Wort"));
    }
    void installedDictionaries_data()
    {
        // Each row holds a correct word, a misspelling of it, and the word that has to be among
        // the suggestions for the misspelling.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("good");
        QTest::addColumn<QString>("bad");
        QTest::addColumn<QString>("suggestion");
        QTest::newRow("kav_DE") << "kav_DE" << "Größe" << "Grösse" << "Größe";
        QTest::newRow("kav_DE umlaut") << "kav_DE" << "Bautagebuch" << "Bautagebüch" << "Bautagebuch";
        QTest::newRow("kav_EN") << "kav_EN" << "colour" << "colur" << "colour";
        QTest::newRow("kav_USA") << "kav_USA" << "color" << "colr" << "color";
        QTest::newRow("kav_ES") << "kav_ES" << "pequeño" << "pequeno" << "pequeño";
    }
    void installedDictionaries()
    {
        QFETCH(QString, name);
        QFETCH(QString, good);
        QFETCH(QString, bad);
        QFETCH(QString, suggestion);
        KAVSpellChecker checker{QString()};
        // The namespace must be spelled out, since inside this class the plain name means the test
        // slot.
        QVERIFY(checker.init(spellingtest::installedDictionaries() + '/' + name));
        QCOMPARE(checker.codecName(), QByteArray("UTF-8"));
        QVERIFY(checker.spell(good));
        QVERIFY(!checker.spell(bad));
        QVERIFY2(checker.suggest(bad).contains(suggestion), qPrintable(checker.suggest(bad).join(", ")));
    }
    void userWordListCreatedEmptyOnFirstRun()
    {
        const QString dir = ovxtest::freshDir();
        const QString base = writeDictionary(dir, QStringLiteral("fix"), "SET UTF-8\n", "UTF-8");
        const QString list = dir + "/kav_userDict_DE.txt";
        ovxtest::RecordedBoxes recorded;
        KAVSpellChecker checker(list);
        QVERIFY(checker.init(base));
        QVERIFY(QFile::exists(list));
        // The size alone proves little, as QFileInfo also gives 0 for a file that does not exist;
        // hence the check for existence before it.
        QCOMPARE(QFileInfo(list).size(), 0);
        QVERIFY(recorded.asked.isEmpty());
    }
    // The user's own words are private, like the settings: a new list is made 0600 and one
    // an older run left readable by others is made private at start, its words kept.
    void userWordListIsPrivate_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::newRow("new") << false;
        QTest::newRow("left readable") << true;
    }
    void userWordListIsPrivate()
    {
        QFETCH(bool, existing);
        const QString dir = ovxtest::freshDir();
        const QString base = writeDictionary(dir, QStringLiteral("fix"), "SET UTF-8\n", "UTF-8");
        const QString list = dir + "/kav_userDict_DE.txt";
        if (existing) {
            QVERIFY(ovxtest::writeFile(list, "Quaxel\n"));
            // Mode 0644: the owner may write, group and others may read.
            QVERIFY(QFile::setPermissions(list, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                                    | QFileDevice::ReadOther));
        }
        ovxtest::RecordedBoxes recorded;
        KAVSpellChecker checker(list);
        QVERIFY(checker.init(base));
        // Adding a word before the check makes sure that writing to the list does not open it to
        // others again.
        checker.addToUserWordlist(QStringLiteral("Zwirbel"));
        const QFileDevice::Permissions own = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        // Qt reports the rights of the current user in separate ReadUser and WriteUser bits beside
        // those of the owner. They are masked out, which leaves 0600 to compare.
        QCOMPARE(QFile::permissions(list) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), own);
        QCOMPARE(fileLines(list), existing ? QStringList({"Quaxel", "Zwirbel"}) : QStringList{"Zwirbel"});
        QVERIFY(recorded.asked.isEmpty());
    }
    void userWordListLoaded()
    {
        const QString dir = ovxtest::freshDir();
        // ISO 8859-1 is chosen to differ from a UTF-8 locale: there "ö" takes two bytes in the
        // user list and one byte in the dictionary.
        const QString base = writeDictionary(dir, QStringLiteral("fix"), "SET ISO8859-1\n", "ISO-8859-1");
        const QString list = dir + "/user.txt";
        // Empty lines and repeated words; the file is in the local 8-bit encoding, not the dictionary's.
        ovxtest::writeFile(list, QStringLiteral("Zwölfkant\n\nZwölfkant\nQuaxel\n\n").toLocal8Bit());
        ovxtest::RecordedBoxes recorded;
        KAVSpellChecker checker(list);
        QVERIFY(checker.init(base));
        // Passes only if the line was decoded with the local encoding and then converted to the
        // dictionary's.
        QVERIFY(checker.spell(QStringLiteral("Zwölfkant")));
        QVERIFY(checker.spell(QStringLiteral("Quaxel")));
        QVERIFY(recorded.asked.isEmpty());
    }
    void addingTwiceAppendsTwice()
    {
        const QString dir = ovxtest::freshDir();
        const QString base = writeDictionary(dir, QStringLiteral("fix"), "SET UTF-8\n", "UTF-8");
        const QString list = dir + "/user.txt";
        ovxtest::writeFile(list, "Quaxel\n");
        KAVSpellChecker checker(list);
        QVERIFY(checker.init(base));
        // Makes sure the word is unknown beforehand, or the check after adding it would show
        // nothing.
        QVERIFY(!checker.spell(QStringLiteral("Überbaum")));
        checker.addToUserWordlist(QStringLiteral("Überbaum"));
        checker.addToUserWordlist(QStringLiteral("Überbaum"));
        QVERIFY(checker.spell(QStringLiteral("Überbaum")));
        // The list is a plain log of additions: the old word stays first and no duplicate is
        // filtered out, so two calls leave two lines.
        QCOMPARE(fileLines(list), QStringList({"Quaxel", "Überbaum", "Überbaum"}));
        // The next run knows the word.
        KAVSpellChecker next(list);
        // Loading also has to cope with the repeated line that the two calls left behind.
        QVERIFY(next.init(base));
        QVERIFY(next.spell(QStringLiteral("Überbaum")));
    }
    void addWordTouchesNoFile()
    {
        const QString dir = ovxtest::freshDir();
        const QString base = writeDictionary(dir, QStringLiteral("fix"), "SET UTF-8\n", "UTF-8");
        KAVSpellChecker checker(dir + "/user.txt");
        QVERIFY(checker.init(base));
        checker.addWord(QStringLiteral("Schnörkel"));
        QVERIFY(checker.spell(QStringLiteral("Schnörkel")));
        // init has created the list, but a word given to addWord is known to this checker only and
        // is not written.
        QCOMPARE(QFileInfo(dir + "/user.txt").size(), 0);
    }
    void noUserWordListPath()
    {
        const QString dir = ovxtest::freshDir();
        const QString base = writeDictionary(dir, QStringLiteral("fix"), "SET UTF-8\n", "UTF-8");
        ovxtest::RecordedBoxes recorded;
        KAVSpellChecker checker{QString()};
        QVERIFY(checker.init(base));
        checker.addToUserWordlist(QStringLiteral("Schnörkel"));
        QVERIFY(checker.spell(QStringLiteral("Schnörkel")));
        // The two files are the affix and the word file. A third would mean that a list was
        // created somewhere despite the empty path.
        QCOMPARE(QDir(dir).entryList(QDir::Files).size(), 2);
        QVERIFY(recorded.asked.isEmpty());
    }
    void unusableUserWordList()
    {
        const QString dir = ovxtest::freshDir();
        const QString base = writeDictionary(dir, QStringLiteral("fix"), "SET UTF-8\n", "UTF-8");
        const QString list = dir + "/user.txt";
        // A folder at the path of the list makes opening it fail for reading and for writing
        // alike.
        QVERIFY(QDir().mkpath(list));
        ovxtest::RecordedBoxes recorded;
        KAVSpellChecker checker(list);
        // The user list is optional: init still succeeds, and the dictionary works as usual.
        QVERIFY(checker.init(base));
        QVERIFY(checker.spell(QStringLiteral("Käse")));
        checker.addToUserWordlist(QStringLiteral("Schnörkel"));
        // The word could not be saved, yet it counts as correct for the rest of this run.
        QVERIFY(checker.spell(QStringLiteral("Schnörkel")));
        // One box comes from init, which could not read the list, and one from addToUserWordlist,
        // which could not write it.
        QCOMPARE(recorded.titles(), QStringList({"Dateifehler", "Dateifehler"}));
        QCOMPARE(recorded.texts(),
                 QStringList({"Anwender-Wörterbuch in " + list
                                  + " konnte nicht geöffnet werden: die Datei ist keine Datei, sondern ein Ordner.",
                              "Anwender-Wörterbuch in " + list
                                  + " konnte nicht geöffnet werden.\n(Evtl. fehlende Schreibrechte)\n"
                                    "Hinzufügen des Wortes nicht möglich!\n\n"
                                    "Die Datei ist keine Datei, sondern ein Ordner."}));
        QCOMPARE(recorded.asked.at(0).icon, ovx::BoxIcon::Warning);
        QCOMPARE(recorded.asked.at(0).window, nullptr);
    }
};

// The class stands in a .cpp file, so the code moc generates for it has to be included below, or
// its Q_OBJECT members stay undefined.
OVX_TEST_CLASS(TestSpellChecker)
#include "tst_spellchecker.moc"
