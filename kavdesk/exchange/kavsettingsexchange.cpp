#include "kavsettingsexchange.h"

#include "userport.h"
#include "completerstore.h"
#include "kavcompanyformat.h"
#include "kavconstants.h"
#include "kavhelpers.h"
#include "ovxlanguagecode.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QSettings>
#include <QTextStream>

namespace {
// A setting and the value written while it is not set.
struct Entry {
    QString key;
    QVariant defaultValue;
};

void writeLine(QTextStream &out, const QString &text)
{
    out << text << '\n';
}

// A text of any number of lines, closed by its end line.
void writeText(QTextStream &out, const QString &text)
{
    writeLine(out, text);
    writeLine(out, KavTokens::StringEnd);
}

void writeEntries(QTextStream &out, QSettings &settings, const QString &token, const QList<Entry> &entries)
{
    writeLine(out, token);
    for (const Entry &entry : entries)
        writeLine(out, settings.value(entry.key, entry.defaultValue).toString());
}

QString isoDate(const QVariant &value)
{
    const QDate date = value.toDate();
    return date.isValid() ? date.toString(Qt::ISODate) : QString();
}

// Every entry followed by the separator, on one line.
QString joinedWithTrailing(const QStringList &entries, QChar separator)
{
    QString text;
    for (const QString &entry : entries)
        text += entry + separator;
    return text;
}

// The type of a stored completer value. The native store gives numbers and truth values back
// as text; the completer's own keys for them keep their types in the file.
QString completerTypeName(const QString &key, const QVariant &value)
{
    if (value.type() != QVariant::String)
        return QString::fromLatin1(value.typeName());
    const QString name = key.section(QLatin1Char('/'), -1);
    const QString text = value.toString();
    if ((name == QLatin1String("enabled") || name == QLatin1String("simple")) &&
        (text == QLatin1String("true") || text == QLatin1String("false")))
        return QStringLiteral("bool");
    if (name == QLatin1String("tableID") || name == QLatin1String("regIdx") || name == QLatin1String("columnID") ||
        name == QLatin1String("size")) {
        bool ok = false;
        text.toInt(&ok);
        if (ok)
            return QStringLiteral("int");
    }
    return QStringLiteral("QString");
}
} // namespace

const QList<int> &settingsExchangeLanguageCodes()
{
    using namespace ovx::LanguageCode;
    static const QList<int> codes{German,     BritishEnglish, Spanish,         QLocale::Romanian,
                                  GermanUser, SpanishUser,    BritishEnglishUser, AmericanEnglish,
                                  QLocale::Greek, QLocale::Russian, QLocale::Finnish};
    return codes;
}

void writePrintTextsSection(QTextStream &stream, int languageCode)
{
    const QString group = QStringLiteral("printTexts_%1").arg(languageCode);
    QSettings settings;
    settings.beginGroup(group);
    if (settings.allKeys().isEmpty())
        return;
    writeLine(stream, group);
    writeLine(stream, settings.value(QStringLiteral("version"), -1).toString());
    writeLine(stream, QStringLiteral("values"));
    const int count = settings.beginReadArray(QStringLiteral("values"));
    writeLine(stream, QString::number(count));
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        writeText(stream, settings.value(QStringLiteral("centry")).toString());
        writeText(stream, settings.value(QStringLiteral("transEntry")).toString());
    }
    settings.endArray();
    writeLine(stream, KavTokens::GroupEnd);
}

void writeCompleterSection(QTextStream &stream, int languageCode)
{
    const QString group = QStringLiteral("completer_%1").arg(languageCode);
    QSettings settings;
    settings.beginGroup(group);
    const QStringList keys = settings.allKeys();
    for (const QString &key : keys) {
        const QVariant value = settings.value(key);
        const QString type = completerTypeName(key, value);
        writeLine(stream, group + QLatin1Char('/') + key);
        writeLine(stream, type);
        if (type == QLatin1String("QString"))
            writeText(stream, value.toString());
        else
            writeLine(stream, value.toString());
    }
}

bool writeSettingsExchangeFile(const QString &fileName)
{
    if (fileName.isEmpty())
        return false;
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QTextStream out(&file);
    out.setCodec("UTF-8");
    QSettings settings;

    const QString list = QStringLiteral("MangelPrintDialog/");
    writeEntries(out, settings, KavTokens::ExportCompanylistSettings,
                 {{QStringLiteral("exportoptions_companylist"), QString()}});
    writeEntries(out, settings, KavTokens::PrintoutTableSettings,
                 {{list + QStringLiteral("Current Report"), QString()},
                  {list + QStringLiteral("Selected Firma"), QString()},
                  {list + QStringLiteral("Anonymous"), QString()},
                  {list + QStringLiteral("Sort By Date"), QString()},
                  {list + QStringLiteral("Sort Ascending"), QString()},
                  {list + QStringLiteral("dateFilter"), QString()}});
    writeLine(out, isoDate(settings.value(list + QStringLiteral("fromDate"))));
    writeLine(out, isoDate(settings.value(list + QStringLiteral("toDate"))));
    writeLine(out, KavTokens::SelectedCompanies);
    writeLine(out, joinedWithTrailing(settings.value(list + QStringLiteral("Firms")).toStringList(), QLatin1Char(';')));
    writeEntries(out, settings, KavTokens::NumberOfBackups, {{KavKeys::NumberOfBackups, 4}});
    writeEntries(out, settings, KavTokens::FileSize4Warning, {{KavKeys::FileSize, 100}});
    writeEntries(out, settings, KavTokens::ImageSize, {{KavKeys::ImageSize, KavConst::DefaultImageSize}});
    writeEntries(out, settings, KavTokens::SketchSize, {{KavKeys::SketchWidth, 800}, {KavKeys::SketchHeight, 600}});
    writeEntries(out, settings, KavTokens::TipSetting,
                 {{QStringLiteral("tips/showTipsOnStart"), false}, {QStringLiteral("tips/lastShownTip"), -1}});
    writeEntries(out, settings, KavTokens::PhotoalbumUploadSettings,
                 {{KavKeys::PhotoAlbumLayoutIndex, 0},
                  {KavKeys::PhotoAlbumLayout, QString()},
                  {KavKeys::PhotoAlbumHost, QString()},
                  {KavKeys::PhotoAlbumUserId, QString()},
                  {KavKeys::PhotoAlbumFilename, QString()}});
    writeEntries(out, settings, KavTokens::Language, {{QStringLiteral("language"), int(QLocale::system().language())}});
    const QString printout = QStringLiteral("Printout/");
    writeEntries(out, settings, KavTokens::PrintSettings,
                 {{printout + QStringLiteral("Kopfzeile"), QStringLiteral("Arial, 10,-1,5,75,0,0,0,0,0")},
                  {printout + QStringLiteral("Überschriften"), QStringLiteral("Arial,17,-1,5,75,0,0,0,0,0")},
                  {printout + QStringLiteral("Normaltext"), QStringLiteral("Arial,9,-1,5,50,0,0,0,0,0")},
                  {printout + QStringLiteral("Fußzeile"), QStringLiteral("Arial, 7,-1,5,50,0,0,0,0,0")},
                  {printout + QStringLiteral("Left Margin"), 15},
                  {printout + QStringLiteral("Right Margin"), 15},
                  {printout + QStringLiteral("Top Margin"), 10},
                  {printout + QStringLiteral("Bottom Margin"), 10}});

    writeLine(out, KavTokens::UserTexts);
    for (const int code : settingsExchangeLanguageCodes())
        writePrintTextsSection(out, code);
    writeLine(out, KavTokens::UserTextsEnd);
    writeLine(out, KavTokens::CompleterTexts);
    for (const int code : settingsExchangeLanguageCodes())
        writeCompleterSection(out, code);
    writeLine(out, KavTokens::CompleterTextsEnd);

    const QString formats = KavKeys::CompanyOutputFormats + QLatin1Char('/');
    writeEntries(out, settings, KavTokens::CompanyFormatSettings,
                 {{formats + KavKeys::Format1Field1, QStringLiteral("empty")},
                  {formats + KavKeys::Format1Field2, QStringLiteral("company")},
                  {formats + KavKeys::Format1Field3, QStringLiteral("type")},
                  {formats + KavKeys::Format1Field2InBrackets, false},
                  {formats + KavKeys::Format1Field3InBrackets, false},
                  {formats + KavKeys::Format2Field1, QStringLiteral("empty")},
                  {formats + KavKeys::Format2Field2, QStringLiteral("lastname")},
                  {formats + KavKeys::Format2Field3, QStringLiteral("company")},
                  {formats + KavKeys::Format2Field4, QStringLiteral("type")},
                  {formats + KavKeys::Format2Field3InBrackets, false},
                  {formats + KavKeys::Format2Field4InBrackets, false}});

    COvxSettings widths;
    const QList<QPair<QString, QString>> columnWidths{{KavTokens::Company1Columnwidths, KavKeys::Company1ColumnWidths},
                                                      {KavTokens::Company2Columnwidths, KavKeys::Company2ColumnWidths}};
    for (const auto &section : columnWidths) {
        QVariant value;
        if (!widths.readSetting(section.second, value))
            continue;
        writeLine(out, section.first);
        writeLine(out, joinedWithTrailing(value.toStringList(), QLatin1Char(' ')));
    }

    out.flush();
    if (out.status() != QTextStream::Ok) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

namespace {
bool g_companyColumnWidthsChanged = false;
}

bool kavCompanyColumnWidthsChanged()
{
    return g_companyColumnWidthsChanged;
}

void kavSetCompanyColumnWidthsChanged(bool changed)
{
    g_companyColumnWidthsChanged = changed;
}

namespace {
std::function<void()> &settingsLoadedHandler()
{
    static std::function<void()> handler;
    return handler;
}

// The language code of a group name "<prefix><code>"; -1 when it names no language of the file.
int languageOfGroup(const QString &group, const QString &prefix)
{
    if (!group.startsWith(prefix))
        return -1;
    bool ok = false;
    const int code = group.mid(prefix.size()).toInt(&ok);
    return ok && settingsExchangeLanguageCodes().contains(code) && QString::number(code) == group.mid(prefix.size())
               ? code
               : -1;
}

// The lines up to the end line, joined by line feeds.
bool readText(QTextStream &in, int &lineNumber, QString &text)
{
    QStringList lines;
    QString line;
    for (;;) {
        if (!readSettingsLine(in, lineNumber, line))
            return false;
        if (line == KavTokens::StringEnd)
            break;
        lines << line;
    }
    text = lines.join(QLatin1Char('\n'));
    return true;
}

// One print-text list of a language as the file holds it.
struct PrintTextGroup {
    QString group;
    int version = 0;
    QList<QPair<QString, QString>> entries;
};

// A key of a word list with its value; numbers are told apart because a load keeps this
// computer's numbers.
struct WordListKey {
    QString key;
    QVariant value;
    bool number = false;
};

// Everything a settings file sets, read and checked to its end before any of it is stored.
struct SettingsFileContent {
    QList<QPair<QString, QVariant>> values;
    QList<PrintTextGroup> printTexts;
    bool wordListSection = false;
    QList<WordListKey> wordListKeys;
    bool companyFormats = false;
};

class SettingsReader
{
public:
    SettingsReader(QTextStream &in, SettingsFileContent &content)
        : m_in(in)
        , m_content(content)
    {
    }

    bool read()
    {
        while (!m_in.atEnd()) {
            QString line;
            if (!readSettingsLine(m_in, m_line, line))
                return false;
            if (!readSection(line.trimmed()))
                return false;
        }
        return true;
    }

private:
    bool next(QString &line) { return readSettingsLine(m_in, m_line, line); }
    void set(const QString &key, const QVariant &value) { m_content.values.append({key, value}); }

    bool texts(const QStringList &keys)
    {
        QString line;
        for (const QString &key : keys) {
            if (!next(line))
                return false;
            set(key, line);
        }
        return true;
    }

    bool numbers(const QStringList &keys)
    {
        QString line;
        for (const QString &key : keys) {
            if (!next(line))
                return false;
            set(key, line.toInt());
        }
        return true;
    }

    bool readSection(const QString &token)
    {
        const QString list = QStringLiteral("MangelPrintDialog/");
        const QString printout = QStringLiteral("Printout/");
        QString line;
        if (token == KavTokens::ExportCompanylistSettings)
            return texts({QStringLiteral("exportoptions_companylist")});
        if (token == KavTokens::PrintoutTableSettings) {
            if (!texts({list + QStringLiteral("Current Report"), list + QStringLiteral("Selected Firma"),
                        list + QStringLiteral("Anonymous"), list + QStringLiteral("Sort By Date"),
                        list + QStringLiteral("Sort Ascending"), list + QStringLiteral("dateFilter")}))
                return false;
            for (const QString &key : {list + QStringLiteral("fromDate"), list + QStringLiteral("toDate")}) {
                if (!next(line))
                    return false;
                set(key, QDate::fromString(line, Qt::ISODate));
            }
            return true;
        }
        if (token == KavTokens::SelectedCompanies) {
            if (!next(line))
                return false;
            QStringList firms = line.split(QLatin1Char(';'));
            if (firms.last().isEmpty())
                firms.removeLast();
            set(list + QStringLiteral("Firms"), firms);
            return true;
        }
        if (token == KavTokens::NumberOfBackups)
            return numbers({KavKeys::NumberOfBackups});
        if (token == KavTokens::FileSize4Warning)
            return numbers({KavKeys::FileSize});
        if (token == KavTokens::ImageSize)
            return numbers({KavKeys::ImageSize});
        if (token == KavTokens::SketchSize)
            return numbers({KavKeys::SketchWidth, KavKeys::SketchHeight});
        if (token == KavTokens::TipSetting)
            return texts({QStringLiteral("tips/showTipsOnStart")}) && numbers({QStringLiteral("tips/lastShownTip")});
        if (token == KavTokens::PhotoalbumUploadSettings)
            return texts({KavKeys::PhotoAlbumLayoutIndex, KavKeys::PhotoAlbumLayout, KavKeys::PhotoAlbumHost,
                          KavKeys::PhotoAlbumUserId, KavKeys::PhotoAlbumFilename});
        if (token == KavTokens::Language)
            return numbers({QStringLiteral("language")});
        if (token == KavTokens::PrintSettings)
            return texts({printout + QStringLiteral("Kopfzeile"), printout + QStringLiteral("Überschriften"),
                          printout + QStringLiteral("Normaltext"), printout + QStringLiteral("Fußzeile")})
                   && numbers({printout + QStringLiteral("Left Margin"), printout + QStringLiteral("Right Margin"),
                               printout + QStringLiteral("Top Margin"), printout + QStringLiteral("Bottom Margin")});
        if (token == KavTokens::UserTexts)
            return printTexts();
        if (token == KavTokens::CompleterTexts)
            return completerTexts();
        if (token == KavTokens::CompanyFormatSettings) {
            const QString formats = KavKeys::CompanyOutputFormats + QLatin1Char('/');
            m_content.companyFormats = true;
            return texts({formats + KavKeys::Format1Field1, formats + KavKeys::Format1Field2,
                          formats + KavKeys::Format1Field3, formats + KavKeys::Format1Field2InBrackets,
                          formats + KavKeys::Format1Field3InBrackets, formats + KavKeys::Format2Field1,
                          formats + KavKeys::Format2Field2, formats + KavKeys::Format2Field3,
                          formats + KavKeys::Format2Field4, formats + KavKeys::Format2Field3InBrackets,
                          formats + KavKeys::Format2Field4InBrackets});
        }
        if (token == KavTokens::Company1Columnwidths || token == KavTokens::Company2Columnwidths) {
            if (!next(line))
                return false;
            set(token == KavTokens::Company1Columnwidths ? KavKeys::Company1ColumnWidths : KavKeys::Company2ColumnWidths,
                line.split(QLatin1Char(' '), Qt::SkipEmptyParts));
            return true;
        }
        return true;
    }

    // Every language group of the file replaces the stored print-text list of that language.
    bool printTexts()
    {
        QString line;
        for (;;) {
            if (!next(line))
                return false;
            if (line.startsWith(QLatin1String("printTexts_"))) {
                // Only the print texts of the known languages; any other group is read over.
                const bool known = languageOfGroup(line, QStringLiteral("printTexts_")) >= 0;
                QString version, arrayName, countLine;
                if (!next(version) || !next(arrayName) || !next(countLine))
                    return false;
                const int count = countLine.toInt();
                PrintTextGroup group{line, version.toInt(), {}};
                for (int i = 0; i < count; ++i) {
                    QString centry, transEntry;
                    if (!readText(m_in, m_line, centry) || !readText(m_in, m_line, transEntry))
                        return false;
                    group.entries.append({centry, transEntry});
                }
                if (known)
                    m_content.printTexts.append(group);
                continue;
            }
            if (line == KavTokens::UserTextsEnd)
                return true;
        }
    }

    bool completerTexts()
    {
        m_content.wordListSection = true;
        QString line;
        for (;;) {
            if (!next(line))
                return false;
            if (line == KavTokens::CompleterTextsEnd)
                return true;
            const QString key = line.trimmed();
            QString type;
            if (!next(type))
                return false;
            type = type.trimmed();
            // Only keys of a word list go into the settings; anything else in the file is read
            // over, so a file cannot set other settings through this section.
            const bool wordList = languageOfGroup(key.section(QLatin1Char('/'), 0, 0), QStringLiteral("completer_")) >= 0
                                  && key.count(QLatin1Char('/')) >= 1 && !key.contains(QLatin1String("//"));
            QString value;
            if (type == QLatin1String("int") || type == QLatin1String("qlonglong")) {
                if (!next(value))
                    return false;
                if (wordList)
                    m_content.wordListKeys.append(
                        {key, type == QLatin1String("int") ? QVariant(value.toInt()) : QVariant(value.toLongLong()), true});
            } else if (type == QLatin1String("QString")) {
                if (!readText(m_in, m_line, value))
                    return false;
                if (wordList)
                    m_content.wordListKeys.append({key, value, false});
            } else if (type == QLatin1String("bool")) {
                if (!next(value))
                    return false;
                if (wordList)
                    m_content.wordListKeys.append({key, value.trimmed(), false});
            } else {
                ovx::critical(*ovx::UserPort::instance(), QCoreApplication::translate("KAVExchangeSettingsDialog", "Fehler"),
                              QCoreApplication::translate("KAVExchangeSettingsDialog", "unbekannter Datentyp im Abschnitt Completertexte (Zeile %1).").arg(m_line));
                if (!next(value))
                    return false;
            }
        }
    }

    QTextStream &m_in;
    SettingsFileContent &m_content;
    int m_line = 0;
};

// A load merges the file's word lists into the stored ones: each list becomes the union of
// its stored words and the file's, in that order and without doubles; the numbers that identify
// a list (table, column, position) stay as this computer has them and come from the file where
// it has none. A restore rebuilds the lists of every language from the file alone. True when a
// list changed.
bool storeWordLists(QSettings &settings, const SettingsFileContent &content, bool restoreBackup)
{
    const CompleterProfile &profile = CompleterProfile::kavdesk();
    if (restoreBackup) {
        for (const int code : settingsExchangeLanguageCodes())
            settings.remove(QStringLiteral("completer_%1").arg(code));
        for (const WordListKey &entry : content.wordListKeys)
            settings.setValue(entry.key, entry.value);
        return true;
    }
    const QString valuesPart = QLatin1Char('/') + profile.valuesKey + QLatin1Char('/');
    const QRegularExpression entryKey(QStringLiteral("^(.+)") + QRegularExpression::escape(valuesPart)
                                      + QStringLiteral("(\\d+)/") + QRegularExpression::escape(profile.entryKey)
                                      + QLatin1Char('$'));
    const QString sizeEnd = valuesPart + QStringLiteral("size");
    // The file's words of each list in the order of their numbers.
    QMap<QString, QMap<int, QString>> fileWords;
    QStringList lists;
    for (const WordListKey &entry : content.wordListKeys) {
        const QRegularExpressionMatch match = entryKey.match(entry.key);
        if (match.hasMatch()) {
            if (!lists.contains(match.captured(1)))
                lists << match.captured(1);
            fileWords[match.captured(1)].insert(match.captured(2).toInt(), entry.value.toString());
        } else if (entry.key.endsWith(sizeEnd)) {
            const QString list = entry.key.left(entry.key.size() - sizeEnd.size());
            if (!lists.contains(list))
                lists << list;
        } else if (!entry.number || !settings.contains(entry.key)) {
            settings.setValue(entry.key, entry.value);
        }
    }
    bool changed = false;
    for (const QString &list : qAsConst(lists)) {
        settings.beginGroup(list);
        const bool stored = settings.contains(profile.valuesKey + QStringLiteral("/size"));
        QStringList words = readCompleterValues(settings, profile);
        QSet<QString> known(words.begin(), words.end());
        bool added = false;
        for (const QString &word : fileWords.value(list)) {
            if (word.simplified().isEmpty() || known.contains(word))
                continue;
            known.insert(word);
            words << word;
            added = true;
        }
        if (added || !stored) {
            writeCompleterValues(settings, words, profile);
            changed = true;
        }
        settings.endGroup();
    }
    return changed;
}

// Stores what a whole file was read into.
void storeSettingsFileContent(const SettingsFileContent &content, bool restoreBackup)
{
    QSettings settings;
    for (const auto &value : content.values)
        settings.setValue(value.first, value.second);
    for (const PrintTextGroup &group : content.printTexts) {
        settings.beginGroup(group.group);
        settings.setValue(QStringLiteral("version"), group.version);
        settings.remove(QStringLiteral("values"));
        settings.beginWriteArray(QStringLiteral("values"), group.entries.size());
        for (int i = 0; i < group.entries.size(); ++i) {
            settings.setArrayIndex(i);
            settings.setValue(QStringLiteral("centry"), group.entries.at(i).first);
            settings.setValue(QStringLiteral("transEntry"), group.entries.at(i).second);
        }
        settings.endArray();
        settings.endGroup();
    }
    if (content.wordListSection && storeWordLists(settings, content, restoreBackup))
        setCompleterTextsChanged(true);
    settings.sync();
    // The running program takes the new formats at once.
    if (content.companyFormats)
        loadCompanyOutputFormats();
}

QString startFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}
} // namespace

bool readSettingsLine(QTextStream &stream, int &lineNumber, QString &line)
{
    ++lineNumber;
    if (stream.atEnd()) {
        ovx::critical(*ovx::UserPort::instance(), QCoreApplication::translate("KAVExchangeSettingsDialog", "Fehler"), QCoreApplication::translate("KAVExchangeSettingsDialog", "unerwartetes Dateiende in Zeile %1!").arg(lineNumber));
        return false;
    }
    line = stream.readLine();
    return true;
}

void setSettingsLoadedHandler(std::function<void()> handler)
{
    settingsLoadedHandler() = std::move(handler);
}

bool loadSettingsExchangeFile(const QString &fileName, bool restoreBackup)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        ovx::critical(*ovx::UserPort::instance(), QCoreApplication::translate("KAVExchangeSettingsDialog", "Fehler"),
                      QCoreApplication::translate("KAVExchangeSettingsDialog", "Die Datei %1 konnte nicht geöffnet werden.").arg(QDir::toNativeSeparators(fileName)));
        return false;
    }
    QTextStream in(&file);
    in.setCodec("UTF-8");
    // The whole file is read and checked first: a damaged or cut file changes nothing.
    SettingsFileContent content;
    const bool read = SettingsReader(in, content).read();
    file.close();
    if (!read)
        return false;
    storeSettingsFileContent(content, restoreBackup);
    runCompleterFieldsSetup();
    kavSetCompanyColumnWidthsChanged(true);
    if (settingsLoadedHandler())
        settingsLoadedHandler()();
    return true;
}

bool readSettingsExchangeFile(ovx::UserPort *userPort, bool restoreBackup, const SettingsFileChooser &chooseFile)
{
    ovx::UserPort &port = userPort ? *userPort : *ovx::UserPort::instance();
    if (ovx::question(port, QCoreApplication::translate("KAVExchangeSettingsDialog", "Einstellungen laden"),
                      QCoreApplication::translate("KAVExchangeSettingsDialog", "Vorhandene Einstellungen werden überschrieben und gehen verloren.\nMöchten Sie dennoch "
                             "Einstellungen laden?"),
                      ovx::BoxButtons(ovx::BoxButton::Ok) | ovx::BoxButton::Cancel)
        != ovx::BoxButton::Ok)
        return false;
    QString start = startFolder();
    if (restoreBackup) {
        start = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        if (!QFileInfo(start).isDir()) {
            ovx::critical(port, QCoreApplication::translate("KAVExchangeSettingsDialog", "Fehler"), QCoreApplication::translate("KAVExchangeSettingsDialog", "Es existieren keine gespeicherten Einstellungen."));
            return false;
        }
    }
    const QString caption = QCoreApplication::translate("KAVExchangeSettingsDialog", "Einstellungen laden");
    const QString filter = QStringLiteral("Settings Exchange Files (*.sxf)");
    const QString fileName = chooseFile ? chooseFile(caption, start, filter) : QString();
    if (fileName.isEmpty())
        return false;
    return loadSettingsExchangeFile(fileName, restoreBackup);
}
