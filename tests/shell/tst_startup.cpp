/*
 * Tests how a start chooses the document to open, the interface language and the persons word
 * list. Most tests put a value into QSettings, call one function and then check both its result
 * and what it left in the settings, because the functions tested here hand state to each other
 * through that store. The document tests settle which source wins, the command line or a stored
 * file name. The language tests go from stored code to table entry, translator files and word
 * lists, and the last one applies German to the running application.
 */
#include "completerlists.h"
#include "kavstartup.h"
#include "ovxtest.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QTranslator>
#include <QSettings>

namespace {
// Takes the caller's settings object with no group open, since the group path is relative to the
// current one. A group without an array gives size 0 and so an empty list, which is how
// oldWordListWithoutIndex() sees that the old list has gone.
QStringList arrayWords(QSettings &settings, const QString &group)
{
    QStringList words;
    settings.beginGroup(group);
    const int size = settings.beginReadArray(QStringLiteral("values"));
    for (int i = 0; i < size; ++i) {
        // QSettings counts array entries from 1 in its keys, so index 0 reads values/1/centry.
        settings.setArrayIndex(i);
        words << settings.value(QStringLiteral("centry")).toString();
    }
    settings.endArray();
    settings.endGroup();
    return words;
}

// Uses a QSettings object of its own; objects for the same store within one process see each
// other's changes at once, so callers need no sync. No size is passed to beginWriteArray(), so
// endArray() writes it from the highest index used: one word gives values/1/centry and size 1.
void writeWords(const QString &group, const QStringList &words)
{
    QSettings settings;
    settings.beginGroup(group);
    settings.beginWriteArray(QStringLiteral("values"));
    for (int i = 0; i < words.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(QStringLiteral("centry"), words.at(i));
    }
    settings.endArray();
    settings.endGroup();
}

// Both are group paths: the word array lies below them, and so do the single keys enabled and
// regIdx. ensureTimeRecordingPersonsList() moves a list from the second path to the first.
const QString Persons31 = QStringLiteral("completer_31/Zeiterfassung/Personen");
const QString OldPersons31 = QStringLiteral("completer_31/Bau-Besetzung/Personen");
} // namespace

// Qt Test runs the private slots as tests and feeds each one the rows of the slot with the same
// name plus _data. As Q_OBJECT stands in a .cpp file, the moc output has to be included at the
// end.
class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test function and every data row. A language left by an earlier row would
    // otherwise make missingLanguageFollowsTheSystem() find a key it expects to be absent.
    void init() { ovxtest::clearSettings(); }

    // The first entry is the program's own name. A single argument after it is the document; with
    // more, only the word after the first -file counts, so "-a b -file /d/E.qkz" gives /d/E.qkz.
    // The suffix decides the kind and is case-sensitive: .qkz is an exchange file, .QKZ a diary.
    void arguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("path");
        QTest::newRow("no argument") << QStringList{"kavdesk"} << int(KAVStartDocument::None) << QString();
        QTest::newRow("a diary") << QStringList{"kavdesk", "/daten/Bau.qk2"} << int(KAVStartDocument::Diary)
                                 << "/daten/Bau.qk2";
        QTest::newRow("an exchange file") << QStringList{"kavdesk", "/daten/Bau.2024-03-01T10-00-00.qkz"}
                                          << int(KAVStartDocument::ExchangeFile) << "/daten/Bau.2024-03-01T10-00-00.qkz";
        QTest::newRow("QKZ in capitals opens as a diary") << QStringList{"kavdesk", "/daten/Bau.QKZ"}
                                                          << int(KAVStartDocument::Diary) << "/daten/Bau.QKZ";
        QTest::newRow("-file first") << QStringList{"kavdesk", "-file", "/daten/Bau.qk2", "-x"}
                                     << int(KAVStartDocument::Diary) << "/daten/Bau.qk2";
        QTest::newRow("-file after other arguments") << QStringList{"kavdesk", "-a", "b", "-file", "/d/E.qkz"}
                                                     << int(KAVStartDocument::ExchangeFile) << "/d/E.qkz";
        QTest::newRow("the first -file wins") << QStringList{"kavdesk", "-file", "/d/1.qk2", "-file", "/d/2.qk2"}
                                              << int(KAVStartDocument::Diary) << "/d/1.qk2";
        QTest::newRow("-file as the last argument names nothing") << QStringList{"kavdesk", "-a", "-file"}
                                                                  << int(KAVStartDocument::None) << QString();
        // Here -file is also the single argument, yet it must not be taken for a path.
        QTest::newRow("-file alone names nothing") << QStringList{"kavdesk", "-file"} << int(KAVStartDocument::None)
                                                   << QString();
        QTest::newRow("two arguments without -file") << QStringList{"kavdesk", "a.qk2", "b.qk2"}
                                                     << int(KAVStartDocument::None) << QString();
        QTest::newRow("blanks stay in the path") << QStringList{"kavdesk", "/daten/Bau Nord.qk2"}
                                                 << int(KAVStartDocument::Diary) << "/daten/Bau Nord.qk2";
    }
    void arguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, kind);
        QFETCH(QString, path);
        const KAVStartDocument start = kavTakeStartDocument(arguments);
        QCOMPARE(int(start.kind), kind);
        QCOMPARE(start.path, path);
        // On the command line, named and kind agree. They part only for a stored file name, see
        // reopenFilenameWinsAndIsRemoved().
        QCOMPARE(start.named, kind != KAVStartDocument::None);
    }

    // The presence of the key decides, not its content: an empty stored name still beats the
    // command line and gives kind None with named true, whereas a start without arguments gives
    // None with named false.
    void reopenFilenameWinsAndIsRemoved_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("kind");
        QTest::newRow("a diary left by the language change") << "/daten/Offen.qk2" << int(KAVStartDocument::Diary);
        QTest::newRow("restart from an untitled diary") << QString() << int(KAVStartDocument::None);
    }
    void reopenFilenameWinsAndIsRemoved()
    {
        QFETCH(QString, stored);
        QFETCH(int, kind);
        QSettings().setValue(QStringLiteral("file/reopenFilename"), stored);
        const KAVStartDocument start = kavTakeStartDocument({"kavdesk", "/daten/Kommandozeile.qk2"});
        QCOMPARE(int(start.kind), kind);
        QCOMPARE(start.path, stored);
        QVERIFY(start.named);
        // The stored name is good for one start only; if it stayed, later starts would go on
        // ignoring their arguments.
        QVERIFY(!QSettings().contains(QStringLiteral("file/reopenFilename")));
        // The next start reads the command line again.
        QCOMPARE(kavTakeStartDocument({"kavdesk", "/daten/K.qk2"}).path, QStringLiteral("/daten/K.qk2"));
    }

    // stored and code differ only in the last two rows, where 36 and 52 turn into 31. A user
    // variant shares everything with its base language except the last translator: 53 differs from
    // 42 only in kav_de_user.
    void languageTable_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("translators");
        QTest::addColumn<QString>("dictionary");
        QTest::addColumn<QString>("userWords");
        QTest::newRow("31 British") << 31 << 31 << "en_GB"
                                    << QStringList{"qt_en_GB", "qtBase_en_GB", "ncreport_en", "kav_en"}
                                    << "../Dictionaries/kav_EN" << "kav_userDict_EN.txt";
        QTest::newRow("42 German") << 42 << 42 << "de_DE"
                                   << QStringList{"qt_de_DE", "qtBase_de_DE", "ncreport_de", "kav_de"}
                                   << "../Dictionaries/kav_DE" << "kav_userDict_DE.txt";
        QTest::newRow("51 American") << 51 << 51 << "en_US"
                                     << QStringList{"qt_en_US", "qtBase_en_US", "ncreport_usa", "kav_usa"}
                                     << "../Dictionaries/kav_USA" << "kav_userDict_USA.txt";
        QTest::newRow("53 user German") << 53 << 53 << "de_DE"
                                        << QStringList{"qt_de_DE", "qtBase_de_DE", "ncreport_de", "kav_de_user"}
                                        << "../Dictionaries/kav_DE" << "kav_userDict_DE.txt";
        QTest::newRow("54 user Spanish") << 54 << 54 << "es_ES"
                                         << QStringList{"qt_es_ES", "qtBase_es_ES", "ncreport_es", "kav_es_user"}
                                         << "../Dictionaries/kav_ES" << "kav_userDict_ES.txt";
        QTest::newRow("55 user English") << 55 << 55 << "en_GB"
                                         << QStringList{"qt_en_GB", "qtBase_en_GB", "ncreport_en", "kav_en_user"}
                                         << "../Dictionaries/kav_EN" << "kav_userDict_EN.txt";
        QTest::newRow("111 Spanish") << 111 << 111 << "es_ES"
                                     << QStringList{"qt_es_ES", "qtBase_es_ES", "ncreport_es", "kav_es"}
                                     << "../Dictionaries/kav_ES" << "kav_userDict_ES.txt";
        QTest::newRow("36 becomes 31") << 36 << 31 << "en_GB"
                                       << QStringList{"qt_en_GB", "qtBase_en_GB", "ncreport_en", "kav_en"}
                                       << "../Dictionaries/kav_EN" << "kav_userDict_EN.txt";
        QTest::newRow("52 becomes 31") << 52 << 31 << "en_GB"
                                       << QStringList{"qt_en_GB", "qtBase_en_GB", "ncreport_en", "kav_en"}
                                       << "../Dictionaries/kav_EN" << "kav_userDict_EN.txt";
    }
    void languageTable()
    {
        QFETCH(int, stored);
        QFETCH(int, code);
        QFETCH(QString, locale);
        QFETCH(QStringList, translators);
        QFETCH(QString, dictionary);
        QFETCH(QString, userWords);
        QSettings().setValue(QStringLiteral("language"), stored);
        QCOMPARE(kavReadLanguageSetting(), code);
        // Reading also writes the corrected code back, so after a stored 36 the settings hold 31
        // for whoever reads them next.
        QCOMPARE(QSettings().value(QStringLiteral("language")).toInt(), code);
        const KAVLanguage language = kavLanguage(code);
        QCOMPARE(language.locale().name(), locale);
        QCOMPARE(language.dictionaryBase, dictionary);
        QCOMPARE(language.userWordList, userWords);

        const QString program = QStringLiteral("/opt/ostrand/bin");
        const QList<KAVTranslatorFile> files = kavTranslatorFiles(language, program);
        QStringList names;
        for (const KAVTranslatorFile &file : files)
            names << file.fileName;
        // Order counts as well as content. A mismatch ends the test here, so the fixed positions
        // used below are sure to exist.
        QCOMPARE(names, translators);
        // The folders are siblings of the program folder: /opt/ostrand/bin leads to
        // /opt/ostrand/Translations.
        QCOMPARE(files.at(0).folder, QStringLiteral("/opt/ostrand/Translations"));
        QCOMPARE(files.at(2).folder, QStringLiteral("/opt/ostrand/NCreport/i18n"));
        QCOMPARE(files.at(3).folder, QStringLiteral("/opt/ostrand/Translations"));
        QVERIFY(!files.at(0).installAlways && !files.at(1).installAlways);
        QVERIFY(files.at(2).installAlways && files.at(3).installAlways);
    }

    // The result depends on the machine, so the expectation is worked out rather than fixed. If
    // the system's language number is itself a valid code, nothing is stored; otherwise the code
    // chosen instead is written to the settings.
    void missingLanguageFollowsTheSystem()
    {
        const int code = kavReadLanguageSetting();
        QVERIFY(kavIsLanguageCode(code));
        QCOMPARE(QSettings().contains(QStringLiteral("language")),
                 !kavIsLanguageCode(int(QLocale::system().language())));
    }

    // A stored 36 starts in British English with the word lists of completer_31.
    void code36UsesTheWordListsOf31()
    {
        QSettings().setValue(QStringLiteral("language"), 36);
        // Has to come before the next call, which takes no argument and goes by the stored
        // language: this one turns the 36 into 31.
        kavReadLanguageSetting();
        ensureTimeRecordingPersonsList();
        QSettings settings;
        // With no older list to move, the default words are written, enabled and with registration
        // index 1.
        QCOMPARE(arrayWords(settings, Persons31),
                 (QStringList{"Personen", "Bauleiter", "Polier/e", "Vorarbeiter", "Facharbeiter", "Helfer"}));
        QCOMPARE(settings.value(Persons31 + QStringLiteral("/enabled")).toInt(), 1);
        QCOMPARE(settings.value(Persons31 + QStringLiteral("/regIdx")).toInt(), 1);
        QVERIFY(!settings.childGroups().contains(QStringLiteral("completer_36")));
    }

    // An older list without registration index moves without one.
    void oldWordListWithoutIndex()
    {
        QSettings().setValue(QStringLiteral("language"), 31);
        // A word that is not among the defaults shows that the list was moved and not filled
        // afresh.
        writeWords(OldPersons31, {"Meister"});
        ensureTimeRecordingPersonsList();
        QSettings settings;
        QCOMPARE(arrayWords(settings, Persons31), QStringList{"Meister"});
        QVERIFY(!settings.contains(Persons31 + QStringLiteral("/regIdx")));
        QCOMPARE(settings.value(Persons31 + QStringLiteral("/enabled")).toInt(), 1);
        QVERIFY(arrayWords(settings, OldPersons31).isEmpty());
    }

    // In German, Qt's own texts and the calendar's months are German too.
    void germanThroughout()
    {
        const QLocale before;
        // Changes the default locale and the translators of the whole process, hence the restoring
        // at the end. Translator files are looked up beside the folder given, so the build folder
        // must hold them for the translate() checks below.
        kavApplyLanguage(kavLanguage(42), ovxtest::buildDir() + QStringLiteral("/bin"));
        QCOMPARE(QLocale().monthName(12), QStringLiteral("Dezember"));
        QCOMPARE(QLocale().toString(QDate(2026, 12, 13), QLocale::ShortFormat), QStringLiteral("13.12.26"));
        // Created only now because a widget without a parent takes its locale from the default at
        // construction.
        QCalendarWidget calendar;
        QCOMPARE(calendar.locale().standaloneMonthName(12), QStringLiteral("Dezember"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Suchen in:"));
        // findChildren() returns a list of its own, so deleting translators inside the loop does
        // not disturb it.
        for (QTranslator *translator : qApp->findChildren<QTranslator *>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        QLocale::setDefault(before);
    }
};

OVX_TEST_CLASS(TestStartup)
#include "tst_startup.moc"
