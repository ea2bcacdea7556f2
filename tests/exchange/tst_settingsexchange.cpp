// The settings exchange file as the writer makes it: every section in its order with the
// defaults of unset keys, stored values, multi-line texts, word lists and column widths, no
// secret; and the twelve rotating automatic backups written through it.
#include "fixtures.h"
#include "kavcompanyformat.h"
#include "kavconstants.h"
#include "kavdocument.h"
#include "kavdocumentbackups.h"
#include "kavsettingsexchange.h"
#include "languagefixture.h"
#include "ovxlanguagecode.h"
#include "ovxtest.h"
#include "plantedname.h"
#include "recordedboxes.h"
#include "recordinguserport.h"
#include "completerlists.h"

#include <QDate>
#include <QDir>
#include <QJsonDocument>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>

namespace {
// Reads the file as UTF-8 and removes just one final newline, the one that ends the last line.
// Without that the split would add an empty element, and comparing with a list of expected lines
// would fail. Empty lines before it stay, because an empty line is a value here: "a\n\n" gives "a"
// and "".
QStringList linesOf(const QString &path)
{
    QString text = QString::fromUtf8(ovxtest::readFile(path));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.split(QLatin1Char('\n'));
}

// The lines that follow a token line, up to the next line starting with "$KAV$" that is no
// text end; empty when the token is missing.
QStringList section(const QStringList &lines, const QString &token, int count)
{
    // The token has to match a whole line, and its first occurrence counts. The result is then a
    // plain cut of count lines, which runs on over later tokens when count is larger than the
    // section and is shorter when the file ends first. Callers use this to check what follows a
    // section. A token that isn't found gives the single element "<missing>", so the comparison
    // fails with a readable value.
    const int at = lines.indexOf(token);
    return at < 0 ? QStringList{QStringLiteral("<missing>")} : lines.mid(at + 1, count);
}

// One element is one line of the file, a token followed by its values, and an empty string is the
// line of an unset value. Spelling counts to the blank, as in "Arial, 10" beside "Arial,17".
// %LANGUAGE% has to be replaced before use because that line depends on the machine. The column
// width sections don't appear, since the writer leaves them out while no widths are stored. A
// changed default must be changed here too, and the reader tests build their files from this list
// as well.
const QStringList DefaultFile{
    "$KAV$TOK_ExportCompanylistSettings", "",
    "$KAV$TOK_PrintoutTableSettings", "", "", "", "", "", "", "", "",
    "$KAV$TOK_SelectedCompanies", "",
    "$KAV$NumberOfBackups", "4",
    "$KAV$FileSize4Warning", "100",
    "$KAV$ImageSize", "1000",
    "$KAV$SketchSize", "800", "600",
    "$KAV$TipSetting", "false", "-1",
    "$KAV$TOK_PhotoalbumUploadSettings", "0", "", "", "", "",
    "$KAV$Language", "%LANGUAGE%",
    "$KAV$PrintSettings", "Arial, 10,-1,5,75,0,0,0,0,0", "Arial,17,-1,5,75,0,0,0,0,0", "Arial,9,-1,5,50,0,0,0,0,0",
    "Arial, 7,-1,5,50,0,0,0,0,0", "15", "15", "10", "10",
    "$KAV$UserTexts", "$KAV$UserTextsEnd",
    "$KAV$CompleterTexts", "$KAV$CompleterTextsEnd",
    "$KAV$TOK_CompanyFormatSettings", "empty", "company", "type", "false", "false", "empty", "lastname", "company",
    "type", "false", "false",
};

// The language code a file carries when none was chosen: the system's where the program runs
// in it, else British English.
int defaultLanguage()
{
    // Worked out from the locale of the running machine, so that the expected file fits wherever
    // the tests run. Both branches give the number of a QLocale::Language, which is what the file
    // holds.
    const int system = int(QLocale::system().language());
    return ovx::isProgramLanguage(system) ? system : int(QLocale::English);
}

// A whole file as the writer makes it with nothing set (German), its print texts and word lists
// replaced by the lines given.
QByteArray completeFile(const QByteArray &printTexts, const QByteArray &wordLists)
{
    // The given bytes go in directly before the end token of their section, so they land between
    // its start and its end. They are copied as they are and must bring their own final newline,
    // or the end token would be joined to their last line. Empty arguments leave both sections
    // empty. The language is fixed at 42, so the result doesn't depend on the machine.
    QByteArray file;
    for (const QString &line : DefaultFile) {
        if (line == "$KAV$UserTextsEnd")
            file += printTexts;
        if (line == "$KAV$CompleterTextsEnd")
            file += wordLists;
        file += (line == "%LANGUAGE%" ? QStringLiteral("42") : line).toUtf8() + '\n';
    }
    return file;
}
} // namespace

// Each test stores values through QSettings, has the writer make a file in a fresh folder and
// compares the lines or bytes of that file. The settings are the writer's only input besides the
// path, so a test controls the whole content by what it stores.
class TestSettingsExchangeWriter : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this before each test function, so a value stored by one test can't show up as
    // a default in the next.
    void init() { ovxtest::clearSettings(); }

    void defaultsOfUnsetKeys()
    {
        const QString path = ovxtest::freshDir() + QStringLiteral("/a.sxf");
        QVERIFY(writeSettingsExchangeFile(path));
        // The whole file is compared, not single sections, so an extra line, a missing one or two
        // sections in another order fails too.
        QStringList expected = DefaultFile;
        expected.replaceInStrings(QStringLiteral("%LANGUAGE%"), QString::number(defaultLanguage()));
        QCOMPARE(linesOf(path), expected);
    }

    void storedValues()
    {
        QSettings settings;
        settings.setValue("exportoptions_companylist", "1;0;1");
        settings.setValue("MangelPrintDialog/Current Report", true);
        settings.setValue("MangelPrintDialog/dateFilter", false);
        settings.setValue("MangelPrintDialog/fromDate", QDate(2021, 3, 4));
        settings.setValue("MangelPrintDialog/toDate", QDate(2021, 12, 31));
        settings.setValue("MangelPrintDialog/Firms", QStringList{"Maurer", "Dach", "Elektro"});
        settings.setValue(KavKeys::NumberOfBackups, 7);
        settings.setValue("language", 42);
        settings.setValue("Printout/Überschriften", "Liberation Sans,18,-1,5,75,0,0,0,0,0");
        // The two widths are stored with different types on purpose, one as a list of strings and
        // one as a list of numbers. The writer must turn both into the same kind of line.
        settings.setValue(KavKeys::Company1ColumnWidths, QStringList{"100", "200", "50"});
        settings.setValue(KavKeys::Company2ColumnWidths, QVariantList{80, 90});
        settings.setValue(KavKeys::CompanyOutputFormats + "/" + KavKeys::Format2Field4InBrackets, true);
        settings.sync();
        const QString path = ovxtest::freshDir() + QStringLiteral("/b.sxf");
        QVERIFY(writeSettingsExchangeFile(path));
        const QStringList lines = linesOf(path);
        QCOMPARE(section(lines, "$KAV$TOK_ExportCompanylistSettings", 1), QStringList{"1;0;1"});
        // Unset values keep their place as empty lines, so the position alone tells which value a
        // line holds. A stored false is written as "false" and thereby differs from an unset one.
        // Dates come out in ISO form, whatever the locale.
        QCOMPARE(section(lines, "$KAV$TOK_PrintoutTableSettings", 8),
                 QStringList({"true", "", "", "", "", "false", "2021-03-04", "2021-12-31"}));
        // The separator follows each name, the last one included, so three firms give three
        // semicolons.
        QCOMPARE(section(lines, "$KAV$TOK_SelectedCompanies", 1), QStringList{"Maurer;Dach;Elektro;"});
        QCOMPARE(section(lines, "$KAV$NumberOfBackups", 1), QStringList{"7"});
        QCOMPARE(section(lines, "$KAV$Language", 1), QStringList{"42"});
        // Only the second font was stored. The first line must still be the default, which shows
        // that a default is chosen for each key and not for the section as a whole.
        QCOMPARE(section(lines, "$KAV$PrintSettings", 2),
                 QStringList({"Arial, 10,-1,5,75,0,0,0,0,0", "Liberation Sans,18,-1,5,75,0,0,0,0,0"}));
        // The section has eleven lines, and the brackets of the second format's fourth field are
        // the last of them. This value would be "false" if the key were not read.
        QCOMPARE(section(lines, "$KAV$TOK_CompanyFormatSettings", 11).last(), QStringLiteral("true"));
        // Stored widths add two sections at the very end of the file, which is why they are
        // counted from the back. Each number is followed by a blank, the last one too.
        QCOMPARE(lines.mid(lines.size() - 4),
                 QStringList({"$KAV$TOK_Company1Columnwidths", "100 200 50 ", "$KAV$TOK_Company2Columnwidths", "80 90 "}));
    }

    // Print texts and word lists of every language, texts of several lines closed by their end.
    void textsOfTheLanguages()
    {
        // QSettings counts array entries from 1 in its keys, so setArrayIndex(0) writes to
        // values/1, and endArray stores the number of entries under values/size. The texts are
        // chosen for their edge cases: a line break inside, a line break at the end, and an empty
        // text.
        QSettings settings;
        settings.beginGroup("printTexts_42");
        settings.setValue("version", 3);
        settings.beginWriteArray("values");
        settings.setArrayIndex(0);
        settings.setValue("centry", "Zeile 1\nZeile 2");
        settings.setValue("transEntry", "Ende\n");
        settings.setArrayIndex(1);
        settings.setValue("centry", "");
        settings.setValue("transEntry", "x");
        settings.endArray();
        settings.endGroup();
        // The slashes in the group name make nested groups, so the stored keys read
        // completer_111/Baustoffe/Einheit/enabled and so on.
        settings.beginGroup("completer_111/Baustoffe/Einheit");
        settings.setValue("regIdx", 5);
        settings.setValue("enabled", true);
        settings.beginWriteArray("values");
        settings.setArrayIndex(0);
        settings.setValue("centry", "m²");
        settings.setArrayIndex(1);
        // A text that looks like a number. It must be written with the type QString and a text
        // end, unlike the real number in regIdx.
        settings.setValue("centry", "5");
        settings.endArray();
        settings.endGroup();
        settings.sync();

        const QString path = ovxtest::freshDir() + QStringLiteral("/c.sxf");
        QVERIFY(writeSettingsExchangeFile(path));
        const QStringList lines = linesOf(path);
        // A group is its name, its version, "values", the number of entries and then two texts for
        // each entry. Splitting at line breaks explains the empty lines: "Ende\n" becomes "Ende"
        // and an empty line before its end mark, and the empty text becomes one empty line. The 17
        // lines reach into the next section, which proves that nothing stands between the two.
        QCOMPARE(section(lines, "$KAV$UserTexts", 17),
                 QStringList({"printTexts_42", "3", "values", "2", "Zeile 1", "Zeile 2", "$KAV$StringEnd", "Ende", "",
                              "$KAV$StringEnd", "", "$KAV$StringEnd", "x", "$KAV$StringEnd", "$KAV$GroupEnd",
                              "$KAV$UserTextsEnd", "$KAV$CompleterTexts"}));
        // Word lists are written key by key, as key, type and value, in the sorted order of the
        // keys. Only the QString values carry an end mark, since only they can run over several
        // lines. The 15 lines stop at the key of the size, whose type and value are checked next.
        QCOMPARE(section(lines, "$KAV$CompleterTexts", 15),
                 QStringList({"completer_111/Baustoffe/Einheit/enabled", "bool", "true",
                              "completer_111/Baustoffe/Einheit/regIdx", "int", "5",
                              "completer_111/Baustoffe/Einheit/values/1/centry", "QString", "m²", "$KAV$StringEnd",
                              "completer_111/Baustoffe/Einheit/values/2/centry", "QString", "5", "$KAV$StringEnd",
                              "completer_111/Baustoffe/Einheit/values/size"}));
        QCOMPARE(section(lines, "completer_111/Baustoffe/Einheit/values/size", 3),
                 QStringList({"int", "2", "$KAV$CompleterTextsEnd"}));
        // The lines above were already decoded, so the encoding is checked on the raw bytes: the
        // superscript two must be the UTF-8 pair C2 B2.
        QVERIFY(ovxtest::readFile(path).contains("m\xc2\xb2"));
    }

    // Passwords and other secrets stay out, whatever is stored.
    void noSecrets()
    {
        QSettings settings;
        settings.setValue(KavKeys::MailPassword, "geheim-4711");
        settings.setValue(KavKeys::MailUserName, "bauleiter@example.org");
        settings.setValue(KavKeys::PhotoAlbumLip, "album-geheim");
        settings.setValue("MailServer/Token", "token-0815");
        settings.sync();
        const QString path = ovxtest::freshDir() + QStringLiteral("/d.sxf");
        QVERIFY(writeSettingsExchangeFile(path));
        // The raw bytes of the whole file are searched rather than single sections, so a value is
        // found wherever it landed. A failure prints the value that got out.
        const QByteArray bytes = ovxtest::readFile(path);
        for (const char *secret : {"geheim-4711", "album-geheim", "token-0815", "bauleiter@example.org"})
            QVERIFY2(!bytes.contains(secret), secret);
    }

    void notWritten()
    {
        // Three targets that can't be written: no path at all, a file in a folder that doesn't
        // exist, and a folder itself. The writer reports failure by its result, doesn't create the
        // missing parent folder, and leaves the existing folder in place.
        QVERIFY(!writeSettingsExchangeFile(QString()));
        const QString dir = ovxtest::freshDir();
        QVERIFY(!writeSettingsExchangeFile(dir + QStringLiteral("/missing/e.sxf")));
        QVERIFY(!writeSettingsExchangeFile(dir));
        QVERIFY(QFileInfo(dir).isDir());
    }
};

// These tests run backupSettings() of a document with the real writer plugged in and look at the
// files it leaves. The backup folder is one fixed place shared by all the tests of the class, so
// it is removed before each of them.
class TestSettingsBackup : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        ovxtest::clearSettings();
        // Both removals are needed, because either a folder or a plain file can stand at this
        // path. folderCannotBeMade() puts a file there, and it would stay if that test stopped at
        // a failed check.
        QDir(folder()).removeRecursively();
        QFile::remove(folder());
        KAVDocumentBackups::setSettingsFileWriter(writeSettingsExchangeFile);
    }
    // The writer is set through a static function and so outlives the document and the test.
    // Taking it out again keeps the other test classes in this program from inheriting it.
    void cleanup() { KAVDocumentBackups::setSettingsFileWriter(nullptr); }

    void firstBackupMakesTheFolder()
    {
        // init() has removed the folder, so a successful backup shows that it was created on the
        // way. The newest backup has number 01.
        KAVDocument document(ovxtest::installedPort());
        QVERIFY(document.backups().backupSettings());
        QCOMPARE(QDir(folder()).entryList(QDir::Files), QStringList{"OVX-Settings.01.sxf"});
        QCOMPARE(linesOf(KAVDocumentBackups::settingsBackupPath(1)).first(), QStringLiteral("$KAV$TOK_ExportCompanylistSettings"));
    }

    void twelveRotate()
    {
        KAVDocument document(ovxtest::installedPort());
        for (int save = 1; save <= 13; ++save) {
            // The number of the save is stored as a marker in a setting that the file carries, so
            // that each backup can later be told from the others.
            QSettings().setValue(KavKeys::FileSize, save);
            QVERIFY(document.backups().backupSettings());
        }
        QStringList expected;
        // The number is padded with zeros to two digits, so 1 gives "01". This also makes sorting
        // by name the same as sorting by number.
        for (int k = 1; k <= 12; ++k)
            expected << QStringLiteral("OVX-Settings.%1.sxf").arg(k, 2, 10, QLatin1Char('0'));
        QCOMPARE(QDir(folder()).entryList(QDir::Files, QDir::Name), expected);
        // The newest backup is number 1 and age grows with the number. After 13 saves number 1
        // holds marker 13 and number 12 holds marker 2, hence 14 - k. The first save has dropped
        // out.
        for (int k = 1; k <= 12; ++k)
            QCOMPARE(section(linesOf(KAVDocumentBackups::settingsBackupPath(k)), "$KAV$FileSize4Warning", 1),
                     QStringList{QString::number(14 - k)});
    }

    // A folder at a backup's name stays as it is and is passed over: the other names rotate
    // around it and the oldest backup is dropped, so that every save still keeps the earlier ones.
    void folderAtABackupName_data()
    {
        // The blocked number is tried at the end of the rotation, inside it, and directly after
        // the newest backup, where the first shift would go.
        QTest::addColumn<int>("blocked");
        QTest::newRow("the oldest") << 12;
        QTest::newRow("in the middle") << 5;
        QTest::newRow("the second") << 2;
    }
    void folderAtABackupName()
    {
        QFETCH(int, blocked);
        const QString folderPath = KAVDocumentBackups::settingsBackupPath(blocked);
        // mkpath creates the missing parents as well, so the backup folder already exists when the
        // first backup is made.
        QVERIFY(QDir().mkpath(folderPath));
        KAVDocument document(ovxtest::installedPort());
        for (int save = 1; save <= 13; ++save) {
            QSettings().setValue(KavKeys::FileSize, save);
            QVERIFY(document.backups().backupSettings());
        }
        QStringList names;
        QStringList values;
        QStringList expectedValues;
        // The expected marker goes down only for names that hold a file, so the blocked number
        // leaves no gap in the saves. With 5 blocked, 04 holds save 10 and 06 holds save 9. Eleven
        // names remain, so saves 13 down to 3 are kept and 12 holds save 3.
        int newest = 13;
        for (int k = 1; k <= 12; ++k) {
            if (k == blocked)
                continue;
            names << QStringLiteral("OVX-Settings.%1.sxf").arg(k, 2, 10, QLatin1Char('0'));
            values << section(linesOf(KAVDocumentBackups::settingsBackupPath(k)), "$KAV$FileSize4Warning", 1).join(' ');
            expectedValues << QString::number(newest--);
        }
        QCOMPARE(QDir(folder()).entryList(QDir::Files, QDir::Name), names);
        QCOMPARE(values, expectedValues);
        QVERIFY(QFileInfo(folderPath).isDir());
        // A rename or copy aimed at the folder's name could have put a file inside it, so the
        // folder must also still be empty, hidden entries included.
        QVERIFY(QDir(folderPath).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    }

    void withoutWriterNothingRotates()
    {
        KAVDocument document(ovxtest::installedPort());
        QVERIFY(document.backups().backupSettings());
        // The first backup was made with a writer, so there is a file that could be moved. Without
        // a writer the call must fail before the rotation: if it shifted first, 01 would have
        // become 02 with nothing new in its place.
        KAVDocumentBackups::setSettingsFileWriter(nullptr);
        QVERIFY(!document.backups().backupSettings());
        QCOMPARE(QDir(folder()).entryList(QDir::Files), QStringList{"OVX-Settings.01.sxf"});
    }

    void folderCannotBeMade()
    {
        // Set up before installedPort() is asked for, because the message of the document is
        // expected in this recorder.
        ovxtest::RecordedBoxes recorded;
        // A plain file with the folder's name keeps the folder from being created. The one message
        // must name that path.
        QVERIFY(ovxtest::writeFile(folder(), "in the way"));
        KAVDocument document(ovxtest::installedPort());
        QVERIFY(!document.backups().backupSettings());
        QCOMPARE(recorded.titles(), QStringList{"Fehler"});
        QCOMPARE(recorded.texts(), QStringList{QStringLiteral("Ordner %1 \nzum Speichern der Einstellungen konnte nicht "
                                                           "angelegt werden!")
                                                .arg(folder())});
        QFile::remove(folder());
    }

private:
    // Stands outside the slots section, so QtTest doesn't run it as a test. It works the path out
    // independently of KAVDocumentBackups, so the tests also check where the backups go.
    static QString folder() { return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation); }
};

// The reader: what a written file gives back, the merge and the restore of the word lists, the
// print texts, and files that end too early or carry what no section may set.
class TestSettingsExchangeReader : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        ovxtest::clearSettings();
        loaded = 0;
        // The handler counts the loads that report success. It captures this, so cleanup() has to
        // replace it by an empty one, or a later load could call into a test object that no longer
        // exists.
        setSettingsLoadedHandler([this] { ++loaded; });
    }
    void cleanup() { setSettingsLoadedHandler({}); }

    void writtenValuesComeBack()
    {
        {
            // The inner block ends the life of this QSettings object before the file is written,
            // which hands its pending changes over. The values cover the kinds of sections: single
            // values, a date, a list, numbers, texts with line breaks inside and at the end, and a
            // word list of size 0.
            QSettings settings;
            settings.setValue("exportoptions_companylist", "1;0;1");
            settings.setValue("MangelPrintDialog/fromDate", QDate(2021, 3, 4));
            settings.setValue("MangelPrintDialog/Firms", QStringList{"Maurer", "Dach", "Elektro"});
            settings.setValue(KavKeys::NumberOfBackups, 7);
            settings.setValue("tips/lastShownTip", 12);
            settings.setValue("language", 111);
            settings.setValue("Printout/Normaltext", "Liberation Sans,11,-1,5,50,0,0,0,0,0");
            settings.setValue("Printout/Top Margin", 22);
            settings.setValue(KavKeys::Company1ColumnWidths, QStringList{"100", "200", "50"});
            settings.setValue(KavKeys::CompanyOutputFormats + "/" + KavKeys::Format1Field2, "lastname");
            settings.beginGroup("printTexts_31");
            settings.setValue("version", 2);
            settings.beginWriteArray("values");
            settings.setArrayIndex(0);
            settings.setValue("centry", "Zeile 1\nZeile 2");
            settings.setValue("transEntry", "Ende\n");
            settings.endArray();
            settings.endGroup();
            settings.setValue("completer_42/Baustoffe/Einheit/values/1/centry", "Beton\nC25/30");
            settings.setValue("completer_42/Baustoffe/Einheit/values/size", 1);
            settings.setValue("completer_42/Baustoffe/Einheit/tableID", 6);
            settings.setValue("completer_36/Wetter/values/size", 0);
        }
        const QString path = ovxtest::freshDir() + "/all.sxf";
        QVERIFY(writeSettingsExchangeFile(path));
        // Everything is cleared between writing and loading, so whatever is found afterwards can
        // only come from the file. The flag for changed column widths is reset for the same
        // reason: it must be the load that sets it.
        ovxtest::clearSettings();
        kavSetCompanyColumnWidthsChanged(false);
        ovxtest::RecordedBoxes recorded;
        QVERIFY(loadSettingsExchangeFile(path, true, recorded));
        QCOMPARE(recorded.texts(), QStringList());
        QSettings settings;
        QCOMPARE(settings.value("exportoptions_companylist").toString(), QString("1;0;1"));
        QCOMPARE(settings.value("MangelPrintDialog/fromDate").toDate(), QDate(2021, 3, 4));
        // The end date was never stored and is an empty line in the file. It must come back as no
        // valid date, not as some default day.
        QVERIFY(!settings.value("MangelPrintDialog/toDate").toDate().isValid());
        QCOMPARE(settings.value("MangelPrintDialog/Firms").toStringList(), QStringList({"Maurer", "Dach", "Elektro"}));
        QCOMPARE(settings.value(KavKeys::NumberOfBackups).toInt(), 7);
        QCOMPARE(settings.value("tips/lastShownTip").toInt(), 12);
        QCOMPARE(settings.value("language").toInt(), 111);
        QCOMPARE(settings.value("Printout/Normaltext").toString(), QString("Liberation Sans,11,-1,5,50,0,0,0,0,0"));
        // This font was not stored either, but the writer puts its default into the file, and the
        // load then stores it like any other value.
        QCOMPARE(settings.value("Printout/Überschriften").toString(), QString("Arial,17,-1,5,75,0,0,0,0,0"));
        QCOMPARE(settings.value("Printout/Top Margin").toInt(), 22);
        QCOMPARE(settings.value(KavKeys::Company1ColumnWidths).toStringList(), QStringList({"100", "200", "50"}));
        // Unset widths have no section in the file, so the load must not create the key.
        QVERIFY(!settings.contains(KavKeys::Company2ColumnWidths));
        QCOMPARE(companyFormat1Field2(), companyFieldIndex("lastname"));
        QCOMPARE(settings.value("printTexts_31/version").toInt(), 2);
        QCOMPARE(settings.value("printTexts_31/values/1/centry").toString(), QString("Zeile 1\nZeile 2"));
        QCOMPARE(settings.value("printTexts_31/values/1/transEntry").toString(), QString("Ende\n"));
        QCOMPARE(settings.value("completer_42/Baustoffe/Einheit/values/1/centry").toString(), QString("Beton\nC25/30"));
        QCOMPARE(settings.value("completer_42/Baustoffe/Einheit/tableID").toInt(), 6);
        // A word list without words still exists as a key, and a restore must not lose it.
        QVERIFY(settings.contains("completer_36/Wetter/values/size"));
        QVERIFY(kavCompanyColumnWidthsChanged());
        QCOMPARE(loaded, 1);
        // Written again, the file is the same.
        const QString again = ovxtest::freshDir() + "/again.sxf";
        QVERIFY(writeSettingsExchangeFile(again));
        // Writing once more must give the same lines. This covers the values that are not checked
        // one by one above.
        QCOMPARE(linesOf(again), linesOf(path));
    }

    void emptyFirmListAndCrLf()
    {
        const QString path = ovxtest::freshDir() + "/crlf.sxf";
        QByteArray file = completeFile({}, {});
        // The token gets blanks on both sides, which the reader must ignore, and a value that
        // differs from the default. This has to come before the change of line ends, because the
        // search text contains plain newlines.
        file.replace("$KAV$ImageSize\n1000\n", "  $KAV$ImageSize  \n1500\n");
        file.replace("\n", "\r\n");
        QVERIFY(ovxtest::writeFile(path, file));
        // The stored firm list must be replaced even though the load only merges word lists. The
        // line of firms in the file is empty, and that means no firms, not one firm with an empty
        // name and not the old list.
        QSettings().setValue("MangelPrintDialog/Firms", QStringList{"alt"});
        QVERIFY(loadSettingsExchangeFile(path, false, ovxtest::installedPort()));
        QSettings settings;
        QCOMPARE(settings.value("MangelPrintDialog/Firms").toStringList(), QStringList());
        QCOMPARE(settings.value(KavKeys::ImageSize).toInt(), 1500);
    }

    void endsTooEarly_data()
    {
        // missingLine counts from 1 and is the line the reader wanted but didn't find, so it is
        // one more than the lines present. In the first row the second sketch value is missing
        // after four lines, which gives 5. All rows begin with a valid image size, so that there
        // is something that could wrongly be stored.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("missingLine");
        QTest::newRow("after a token") << QByteArray("$KAV$ImageSize\n1200\n$KAV$SketchSize\n900\n") << 5;
        QTest::newRow("inside a text") << QByteArray("$KAV$ImageSize\n1200\n$KAV$UserTexts\nprintTexts_42\n1\nvalues\n1\n"
                                                     "Zeile\n")
                                       << 9;
        // A line that names no group doesn't stop the reader by itself. It goes on looking for the
        // end of the section, and the end of the file is what it reports.
        QTest::newRow("before the end of the print texts") << QByteArray("$KAV$ImageSize\n1200\n$KAV$UserTexts\nfoo\n") << 5;
        QTest::newRow("before the end of the word lists")
            << QByteArray("$KAV$ImageSize\n1200\n$KAV$CompleterTexts\ncompleter_42/a/enabled\nbool\ntrue\n") << 7;
    }
    void endsTooEarly()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, missingLine);
        const QString path = ovxtest::freshDir() + "/short.sxf";
        QVERIFY(ovxtest::writeFile(path, content));
        ovxtest::RecordedBoxes recorded;
        QVERIFY(!loadSettingsExchangeFile(path, false, recorded));
        QCOMPARE(recorded.titles(), QStringList{"Fehler"});
        QCOMPARE(recorded.texts(), QStringList{QString("Die Einstellungen wurden nicht geladen: unerwartetes Dateiende in Zeile %1.").arg(missingLine)});
        // Nothing of a file that fails is stored, not even what came before the failure.
        QCOMPARE(QSettings().allKeys(), QStringList());
        // The handler must be silent as well, since it stands for settings that were really
        // loaded.
        QCOMPARE(loaded, 0);
    }

    // A file without the sections every written file has is no settings file to load.
    void emptyFileAndNoTokens()
    {
        const QString dir = ovxtest::freshDir();
        QVERIFY(ovxtest::writeFile(dir + "/empty.sxf", ""));
        QVERIFY(ovxtest::writeFile(dir + "/none.sxf", "irgendwas\n42\n"));
        ovxtest::RecordedBoxes recorded;
        // An empty file and one without any token are told apart. For the second, the message
        // names the first section a written file must have and the number of the last line, here
        // 2.
        QVERIFY(!loadSettingsExchangeFile(dir + "/empty.sxf", false, recorded));
        QVERIFY(!loadSettingsExchangeFile(dir + "/none.sxf", false, recorded));
        QCOMPARE(recorded.texts(), QStringList({"Die Einstellungen wurden nicht geladen: die Datei ist leer.",
                                             "Die Einstellungen wurden nicht geladen: der Abschnitt "
                                             "„$KAV$TOK_ExportCompanylistSettings“ fehlt, die Datei endet nach "
                                             "Zeile 2."}));
        QCOMPARE(QSettings().allKeys(), QStringList());
        QCOMPARE(loaded, 0);
    }

    // Load merges: each list becomes the stored words followed by the file's words it lacks
    // (blank and doubled ones left out), texts and truth values come from the file, the numbers
    // of this computer stay (the file's where it has none). Restore rebuilds every language's
    // lists from the file alone.
    void wordLists_data()
    {
        // The file always brings neu1, neu2, neu3, neu2, a blank and neu5, with 9 as tableID. In
        // the first row neu2 is already stored, so only neu1, neu3 and neu5 are added after the
        // eight stored words, and the stored tableID 2 stays. With nothing stored, tableID becomes
        // 9. Restore keeps the doubled neu2, because it doesn't merge.
        QTest::addColumn<bool>("restore");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<int>("tableID");
        QTest::newRow("load, longer stored list")
            << false << QStringList{"alt1", "alt2", "alt3", "neu2", "alt5", "alt6", "alt7", "alt8"}
            << QStringList{"alt1", "alt2", "alt3", "neu2", "alt5", "alt6", "alt7", "alt8", "neu1", "neu3", "neu5"} << 2;
        QTest::newRow("load, shorter stored list") << false << QStringList{"neu5", "alt"}
                                                   << QStringList{"neu5", "alt", "neu1", "neu2", "neu3"} << 2;
        QTest::newRow("load, no stored list") << false << QStringList() << QStringList{"neu1", "neu2", "neu3", "neu5"}
                                              << 9;
        // A backup comes back as it was written.
        QTest::newRow("restore") << true << QStringList{"alt1", "alt2"}
                                 << QStringList{"neu1", "neu2", "neu3", "neu2", "neu5"} << 9;
    }
    void wordLists()
    {
        QFETCH(bool, restore);
        QFETCH(QStringList, stored);
        QFETCH(QStringList, words);
        QFETCH(int, tableID);
        QByteArray records;
        // The number of an entry comes from the records built so far: each holds "centry" once, so
        // the first word gets 1 and the sixth gets 6. That matches the size 6 written below. A
        // word containing "centry" would upset this count.
        for (const char *word : {"neu1", "neu2", "neu3", "neu2", "", "neu5"})
            records += "completer_42/T/values/" + QByteArray::number(records.count("centry") + 1) + "/centry\nQString\n"
                       + word + "\n$KAV$StringEnd\n";
        records += "completer_42/T/values/size\nint\n6\ncompleter_42/T/tableID\nint\n9\ncompleter_42/T/columnID\nint\n3\n"
                   "completer_42/T/enabled\nbool\nfalse\ncompleter_111/N/regIdx\nint\n4\n";
        const QString path = ovxtest::freshDir() + "/words.sxf";
        QVERIFY(ovxtest::writeFile(path, completeFile({}, records)));
        {
            QSettings settings;
            // In the row without stored words tableID is left unset too, so that the file's number
            // has to be taken.
            if (!stored.isEmpty()) {
                settings.beginGroup("completer_42/T");
                writeCompleterValues(settings, stored);
                settings.setValue("tableID", 2);
                settings.endGroup();
            }
            // A list of a language that the file doesn't mention. Load must leave it alone, while
            // restore must remove it.
            settings.setValue("completer_36/W/values/size", 1);
        }
        setCompleterTextsChanged(false);
        QVERIFY(loadSettingsExchangeFile(path, restore, ovxtest::installedPort()));
        QSettings settings;
        settings.beginGroup("completer_42/T");
        QCOMPARE(readCompleterValues(settings), words);
        // Checked for a load only, where the merged list is written anew and its size is the
        // number of words. On restore the file's size of 6 also counts the blank entry, while the
        // expected words are five.
        if (!restore)
            QCOMPARE(settings.value("values/size").toInt(), words.size());
        QCOMPARE(settings.value("tableID").toInt(), tableID);
        // columnID was never stored beforehand, so the file's value is expected in every row, for
        // load and restore alike.
        QCOMPARE(settings.value("columnID").toInt(), 3);
        QCOMPARE(settings.value("enabled").toString(), QString("false"));
        settings.endGroup();
        QCOMPARE(settings.value("completer_111/N/regIdx").toInt(), 4);
        QCOMPARE(settings.contains("completer_36/W/values/size"), !restore);
        QVERIFY(completerTextsChanged());
    }

    void printTextsReplaceTheStoredList()
    {
        {
            // The stored list is longer than the one in the file, six entries against three. If
            // the file's texts were only written over the old ones, a size of 6 and old texts at
            // the end would remain.
            QSettings settings;
            settings.beginGroup("printTexts_42");
            settings.beginWriteArray("values");
            for (int i = 0; i < 6; ++i) {
                settings.setArrayIndex(i);
                settings.setValue("centry", QString("alt%1").arg(i));
            }
            settings.endArray();
        }
        QByteArray group = "printTexts_42\n4\nvalues\n3\n";
        // Each entry needs two texts. The second is empty here, which is an empty line followed by
        // its end mark.
        for (int i = 0; i < 3; ++i)
            group += "neu" + QByteArray::number(i) + "\n$KAV$StringEnd\n\n$KAV$StringEnd\n";
        group += "$KAV$GroupEnd\n";
        const QString path = ovxtest::freshDir() + "/texts.sxf";
        QVERIFY(ovxtest::writeFile(path, completeFile(group, {})));
        QVERIFY(loadSettingsExchangeFile(path, false, ovxtest::installedPort()));
        QSettings settings;
        settings.beginGroup("printTexts_42");
        QCOMPARE(settings.value("version").toInt(), 4);
        // beginReadArray returns the stored size, so 3 shows that the old entries no longer count.
        // Index 2 is the third and last entry, "neu2".
        QCOMPARE(settings.beginReadArray("values"), 3);
        settings.setArrayIndex(2);
        QCOMPARE(settings.value("centry").toString(), QString("neu2"));
        settings.endArray();
    }

    // Only word lists and print texts of the known languages come from those sections.
    void sectionsSetNothingElse()
    {
        // The print texts name a group that leads elsewhere. The word lists hold a key of another
        // group and a list for language 7, which the program doesn't know. All three are well
        // formed, so the reader has to step over them and still find the ends of the sections: the
        // load succeeds without a message.
        const QString path = ovxtest::freshDir() + "/foreign.sxf";
        QVERIFY(ovxtest::writeFile(path, completeFile("printTexts_42/../MailServer\n1\nvalues\n0\n$KAV$GroupEnd\n",
                                                      "MailServer/Password\nQString\nboese\n$KAV$StringEnd\n"
                                                      "completer_7/T/enabled\nbool\ntrue\n")));
        ovxtest::RecordedBoxes recorded;
        QVERIFY(loadSettingsExchangeFile(path, false, recorded));
        QCOMPARE(recorded.texts(), QStringList());
        const QStringList keys = QSettings().allKeys();
        // Shows that the load did store the ordinary sections. With no keys at all, the loop below
        // would pass without checking anything.
        QVERIFY(!keys.isEmpty());
        for (const QString &key : keys)
            QVERIFY2(!key.startsWith("MailServer") && !key.startsWith("completer_") && !key.startsWith("printTexts_"),
                     qPrintable(key));
    }

    void restoreWithoutBackupFolder()
    {
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)).removeRecursively();
        ovxtest::RecordedBoxes recorded;
        // Answers the question whether to overwrite the settings, which comes before the search
        // for a backup. Only after this consent can the second message appear.
        recorded.answer(ovx::BoxButton::Ok);
        QVERIFY(!readSettingsExchangeFile(recorded, true));
        QCOMPARE(recorded.texts(), QStringList({"Vorhandene Einstellungen werden überschrieben und gehen verloren.\n"
                                             "Möchten Sie dennoch Einstellungen laden?",
                                             "Es existieren keine gespeicherten Einstellungen."}));
    }

    // A file that cannot be read is reported through the port the load was given, not the
    // process's.
    void loadFailuresGoThroughTheGivenPort()
    {
        const QString dir = ovxtest::freshDir();
        QVERIFY(ovxtest::writeFile(dir + "/empty.sxf", ""));
        // Stands for the port of the process and is given to neither call. It must stay empty to
        // the end, while port collects the question and both failures.
        ovxtest::RecordedBoxes recorded;
        ovxtest::RecordingUserPort port;
        port.answer(ovx::BoxButton::Ok);
        port.answer(ovx::BoxButton::Ok);
        const QString missing = dir + "/none.sxf";
        // The last argument takes the place of the file dialog and returns a path that doesn't
        // exist, so the test runs without a window. The question is asked first, then the path is
        // used.
        QVERIFY(!readSettingsExchangeFile(port, false, [&](const QString &, const QString &, const QString &) { return missing; }));
        QVERIFY(!loadSettingsExchangeFile(dir + "/empty.sxf", false, port));
        QCOMPARE(port.texts(), QStringList({"Vorhandene Einstellungen werden überschrieben und gehen verloren.\n"
                                            "Möchten Sie dennoch Einstellungen laden?",
                                            "Die Einstellungen wurden nicht geladen: die Datei " + QDir::toNativeSeparators(missing)
                                                + " existiert nicht.",
                                            "Die Einstellungen wurden nicht geladen: die Datei ist leer."}));
        QVERIFY(recorded.asked.isEmpty());
    }

    // The load's own messages are shown in the user's language, not in the German source.
    void restoreWithoutBackupFolderInEnglish()
    {
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)).removeRecursively();
        QVERIFY(ovxtest::useLanguage(QLocale(QLocale::English, QLocale::UnitedKingdom), QStringLiteral("kav_en")));
        ovxtest::RecordedBoxes recorded;
        recorded.answer(ovx::BoxButton::Ok);
        // This local result hides the member of the same name, which counts handler calls.
        const bool loaded = readSettingsExchangeFile(recorded, true);
        // The translators are removed before the first check, because a failed check leaves the
        // function at once and would let the following tests run in English.
        ovxtest::removeTranslators();
        QVERIFY(!loaded);
        QCOMPARE(recorded.titles(), QStringList({"Load settings", "Error"}));
        QCOMPARE(recorded.texts(), QStringList({"Existing settings will be overwritten and lost.\n"
                                             "Do you still want to load settings?",
                                             "There are no saved settings."}));
    }

    void unreadableFile()
    {
        ovxtest::RecordedBoxes recorded;
        // Calling the load directly skips the question and the choice of a file, so the missing
        // file gives the only message.
        const QString path = ovxtest::freshDir() + "/missing.sxf";
        QVERIFY(!loadSettingsExchangeFile(path, false, recorded));
        QCOMPARE(recorded.texts(), QStringList{QString("Die Einstellungen wurden nicht geladen: die Datei %1 existiert nicht.").arg(path)});
    }

    // Whatever stands at the chosen file or at an automatic backup's name instead of a file is
    // refused at once with its name and what it is, and no setting changes: a FIFO would hold
    // the program for good, a device give bytes without end. The load runs in a second program,
    // killed when it does not end.
    void plantedSettingsFile_data()
    {
        // Two commands with three kinds each make six rows. The column what is the rest of the
        // message after the path. For the link, the message must name the device it points to, not
        // the link.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("what");
        for (const char *command : {"load", "restore"}) {
            const QString name(command);
            QTest::newRow(qPrintable(name + ", fifo")) << name << "fifo"
                                                     << "ist keine gewöhnliche Datei, sondern eine benannte Pipe (FIFO).";
            QTest::newRow(qPrintable(name + ", link to a device"))
                << name << "device link" << "ist keine gewöhnliche Datei, sondern ein Gerät.";
            QTest::newRow(qPrintable(name + ", folder")) << name << "folder" << "ist keine Datei, sondern ein Ordner.";
        }
    }
    void plantedSettingsFile()
    {
        QFETCH(QString, command);
        QFETCH(QString, kind);
        QFETCH(QString, what);
        // A single known setting serves as witness that the refused load changes nothing. It is
        // synced to disk because the load runs in another process, which can't see values held
        // only in this one.
        QSettings().setValue(KavKeys::FileSize, 77);
        QSettings().sync();
        QString path = ovxtest::freshDir() + "/Einstellungen.sxf";
        // A restore picks its file from the backup folder, so the object has to stand at the name
        // of a backup there, here number 2. Whatever an earlier row or test left at that name,
        // file or folder, is removed first, or planting would collide with it.
        if (command == "restore") {
            path = KAVDocumentBackups::settingsBackupPath(2);
            QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
            QFile::remove(path);
            QDir(path).removeRecursively();
        }
        QVERIFY(ovxtest::plant(kind, path, QString()));
        const ovxtest::ChildRun run = ovxtest::runChild("readchild", {command, path});
        QVERIFY2(run.exitCode == 1, qPrintable(run.errors));
        // The child prints its messages as a JSON list. Comparing the whole list shows that there
        // was exactly one message, with the path and the kind of object.
        QCOMPARE(QJsonDocument::fromJson(run.output).toVariant().toStringList(),
                 QStringList{"Die Einstellungen wurden nicht geladen: die Datei " + path + " " + what});
        // The refusal must not remove or replace what stands there either.
        QVERIFY(ovxtest::stillPlanted(kind, path, QString()));
        QCOMPARE(QSettings().allKeys(), QStringList{KavKeys::FileSize});
        QCOMPARE(QSettings().value(KavKeys::FileSize).toInt(), 77);
        // One of the two calls fits what was planted: the first removes a pipe or a link, the
        // second a folder. This matters for the restore rows, whose path lies in the lasting
        // backup folder and not in a fresh one.
        QFile::remove(path);
        QDir(path).removeRecursively();
    }

private:
    // The number of handler calls since init(): 1 after one successful load, 0 after a failed one.
    int loaded = 0;
};

// The moc file is included at the end because the Q_OBJECT classes are defined in this source file
// and not in a header. Their meta-object code needs the full class definitions above it.
OVX_TEST_CLASS(TestSettingsExchangeWriter)
OVX_TEST_CLASS(TestSettingsExchangeReader)
OVX_TEST_CLASS(TestSettingsBackup)
#include "tst_settingsexchange.moc"
