// The settings exchange file as the writer makes it: every section in its order with the
// defaults of unset keys, stored values, multi-line texts, word lists and column widths, no
// secret; and the twelve rotating automatic backups written through it.
#include "fixtures.h"
#include "kavconstants.h"
#include "kavdocument.h"
#include "kavsettingsexchange.h"
#include "ovxtest.h"
#include "scriptedasker.h"

#include <QDate>
#include <QDir>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>

namespace {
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
    const int at = lines.indexOf(token);
    return at < 0 ? QStringList{QStringLiteral("<missing>")} : lines.mid(at + 1, count);
}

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
} // namespace

class TestSettingsExchangeWriter : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }

    void defaultsOfUnsetKeys()
    {
        const QString path = ovxtest::freshDir() + QStringLiteral("/a.sxf");
        QVERIFY(writeSettingsExchangeFile(path));
        QStringList expected = DefaultFile;
        expected.replaceInStrings(QStringLiteral("%LANGUAGE%"), QString::number(int(QLocale::system().language())));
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
        settings.setValue(KavKeys::Company1ColumnWidths, QStringList{"100", "200", "50"});
        settings.setValue(KavKeys::Company2ColumnWidths, QVariantList{80, 90});
        settings.setValue(KavKeys::CompanyOutputFormats + "/" + KavKeys::Format2Field4InBrackets, true);
        settings.sync();
        const QString path = ovxtest::freshDir() + QStringLiteral("/b.sxf");
        QVERIFY(writeSettingsExchangeFile(path));
        const QStringList lines = linesOf(path);
        QCOMPARE(section(lines, "$KAV$TOK_ExportCompanylistSettings", 1), QStringList{"1;0;1"});
        QCOMPARE(section(lines, "$KAV$TOK_PrintoutTableSettings", 8),
                 QStringList({"true", "", "", "", "", "false", "2021-03-04", "2021-12-31"}));
        QCOMPARE(section(lines, "$KAV$TOK_SelectedCompanies", 1), QStringList{"Maurer;Dach;Elektro;"});
        QCOMPARE(section(lines, "$KAV$NumberOfBackups", 1), QStringList{"7"});
        QCOMPARE(section(lines, "$KAV$Language", 1), QStringList{"42"});
        QCOMPARE(section(lines, "$KAV$PrintSettings", 2),
                 QStringList({"Arial, 10,-1,5,75,0,0,0,0,0", "Liberation Sans,18,-1,5,75,0,0,0,0,0"}));
        QCOMPARE(section(lines, "$KAV$TOK_CompanyFormatSettings", 11).last(), QStringLiteral("true"));
        QCOMPARE(lines.mid(lines.size() - 4),
                 QStringList({"$KAV$TOK_Company1Columnwidths", "100 200 50 ", "$KAV$TOK_Company2Columnwidths", "80 90 "}));
    }

    // Print texts and word lists of every language, texts of several lines closed by their end.
    void textsOfTheLanguages()
    {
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
        settings.beginGroup("completer_111/Baustoffe/Einheit");
        settings.setValue("regIdx", 5);
        settings.setValue("enabled", true);
        settings.beginWriteArray("values");
        settings.setArrayIndex(0);
        settings.setValue("centry", "m²");
        settings.setArrayIndex(1);
        settings.setValue("centry", "5");
        settings.endArray();
        settings.endGroup();
        settings.sync();

        const QString path = ovxtest::freshDir() + QStringLiteral("/c.sxf");
        QVERIFY(writeSettingsExchangeFile(path));
        const QStringList lines = linesOf(path);
        QCOMPARE(section(lines, "$KAV$UserTexts", 17),
                 QStringList({"printTexts_42", "3", "values", "2", "Zeile 1", "Zeile 2", "$KAV$StringEnd", "Ende", "",
                              "$KAV$StringEnd", "", "$KAV$StringEnd", "x", "$KAV$StringEnd", "$KAV$GroupEnd",
                              "$KAV$UserTextsEnd", "$KAV$CompleterTexts"}));
        QCOMPARE(section(lines, "$KAV$CompleterTexts", 15),
                 QStringList({"completer_111/Baustoffe/Einheit/enabled", "bool", "true",
                              "completer_111/Baustoffe/Einheit/regIdx", "int", "5",
                              "completer_111/Baustoffe/Einheit/values/1/centry", "QString", "m²", "$KAV$StringEnd",
                              "completer_111/Baustoffe/Einheit/values/2/centry", "QString", "5", "$KAV$StringEnd",
                              "completer_111/Baustoffe/Einheit/values/size"}));
        QCOMPARE(section(lines, "completer_111/Baustoffe/Einheit/values/size", 3),
                 QStringList({"int", "2", "$KAV$CompleterTextsEnd"}));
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
        const QByteArray bytes = ovxtest::readFile(path);
        for (const char *secret : {"geheim-4711", "album-geheim", "token-0815", "bauleiter@example.org"})
            QVERIFY2(!bytes.contains(secret), secret);
    }

    void notWritten()
    {
        QVERIFY(!writeSettingsExchangeFile(QString()));
        const QString dir = ovxtest::freshDir();
        QVERIFY(!writeSettingsExchangeFile(dir + QStringLiteral("/missing/e.sxf")));
        QVERIFY(!writeSettingsExchangeFile(dir));
        QVERIFY(QFileInfo(dir).isDir());
    }
};

class TestSettingsBackup : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        ovxtest::clearSettings();
        QDir(folder()).removeRecursively();
        QFile::remove(folder());
        KAVDocument::setSettingsFileWriter(writeSettingsExchangeFile);
    }
    void cleanup() { KAVDocument::setSettingsFileWriter(nullptr); }

    void firstBackupMakesTheFolder()
    {
        KAVDocument document;
        QVERIFY(document.backupSettings());
        QCOMPARE(QDir(folder()).entryList(QDir::Files), QStringList{"OVX-Settings.01.sxf"});
        QCOMPARE(linesOf(KAVDocument::settingsBackupPath(1)).first(), QStringLiteral("$KAV$TOK_ExportCompanylistSettings"));
    }

    void twelveRotate()
    {
        KAVDocument document;
        for (int save = 1; save <= 13; ++save) {
            QSettings().setValue(KavKeys::FileSize, save);
            QVERIFY(document.backupSettings());
        }
        QStringList expected;
        for (int k = 1; k <= 12; ++k)
            expected << QStringLiteral("OVX-Settings.%1.sxf").arg(k, 2, 10, QLatin1Char('0'));
        QCOMPARE(QDir(folder()).entryList(QDir::Files, QDir::Name), expected);
        for (int k = 1; k <= 12; ++k)
            QCOMPARE(section(linesOf(KAVDocument::settingsBackupPath(k)), "$KAV$FileSize4Warning", 1),
                     QStringList{QString::number(14 - k)});
    }

    void withoutWriterNothingRotates()
    {
        KAVDocument document;
        QVERIFY(document.backupSettings());
        KAVDocument::setSettingsFileWriter(nullptr);
        QVERIFY(!document.backupSettings());
        QCOMPARE(QDir(folder()).entryList(QDir::Files), QStringList{"OVX-Settings.01.sxf"});
    }

    void folderCannotBeMade()
    {
        ovxtest::ScriptedAsker asker;
        QVERIFY(ovxtest::writeFile(folder(), "in the way"));
        KAVDocument document;
        QVERIFY(!document.backupSettings());
        QCOMPARE(asker.titles(), QStringList{"Fehler"});
        QCOMPARE(asker.texts(), QStringList{QStringLiteral("Ordner %1 \nzum Speichern der Einstellungen konnte nicht "
                                                           "angelegt werden!")
                                                .arg(folder())});
        QFile::remove(folder());
    }

private:
    static QString folder() { return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation); }
};

OVX_TEST_CLASS(TestSettingsExchangeWriter)
OVX_TEST_CLASS(TestSettingsBackup)
#include "tst_settingsexchange.moc"
