/*
 * Saves the program's settings as lines of UTF-8 text and loads such a file back into QSettings.
 * The file is a row of sections: a token line, then values without their keys, so the writer and
 * SettingsReader have to agree on the order of lines and on the ranges of numbers, and a change to
 * one needs the same change in the other. A load runs in two steps: SettingsReader fills a
 * SettingsFileContent from the whole file, and storeSettingsFileContent writes it to the settings
 * only if no line was refused. After that the column width flag is set and the registered handler
 * is called, so that the running program can follow. Word lists are merged on a load and rebuilt
 * on a restore.
 */
#include "kavsettingsexchange.h"

#include "userport.h"
#include "completerstore.h"
#include "kavcompanyformat.h"
#include "kavconstants.h"
#include "kavhelpers.h"
#include "ovxcompanyfields.h"
#include "ovxlanguagecode.h"
#include "ovxoutputfile.h"
#include "regularfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTextStream>

#include <limits>

namespace {
// The largest settings file read: far above what the word lists of every language take.
constexpr qint64 MostSettingsFileBytes = qint64(64) * 1024 * 1024;

// A setting and the value written while it is not set; a number is written only within its
// range (the default otherwise), as the reader takes it.
struct Entry {
    QString key;
    QVariant defaultValue;
    // The default range is empty (0 is above -1), which marks the entry as text; an entry given a
    // range, even one of a single number, is written as a number.
    ovx::NumberRange range{0, -1};
    bool isNumber() const { return range.minimum <= range.maximum; }
};

// The reader takes one line for each call, so a text that may hold line feeds goes through
// writeText instead.
void writeLine(QTextStream &out, const QString &text)
{
    out << text << '\n';
}

// A text of any number of lines, closed by its end line.
void writeText(QTextStream &out, const QString &text)
{
    // A text "a", line feed, "b" becomes the lines a, b and the end line, from which readText
    // joins the same text again. An empty text becomes one blank line and the end line.
    writeLine(out, text);
    writeLine(out, KavTokens::StringEnd);
}

void writeEntries(QTextStream &out, QSettings &settings, const QString &token, const QList<Entry> &entries)
{
    // Only the token and the values are written, no keys: a value is known by its place alone, so
    // the order of the entries is part of the file format.
    writeLine(out, token);
    for (const Entry &entry : entries) {
        if (entry.isNumber())
            writeLine(out, QString::number(ovx::storedNumber(settings, entry.key, entry.range, entry.defaultValue.toInt())));
        else
            writeLine(out, settings.value(entry.key, entry.defaultValue).toString());
    }
}

QString isoDate(const QVariant &value)
{
    // An unset or unreadable date becomes an empty line, which SettingsReader::dates() accepts as
    // "no date".
    const QDate date = value.toDate();
    return date.isValid() ? date.toString(Qt::ISODate) : QString();
}

// Every entry followed by the separator, on one line.
QString joinedWithTrailing(const QStringList &entries, QChar separator)
{
    // "A" and "B" with a semicolon give "A;B;", and an empty list gives an empty line. The closing
    // separator keeps an empty list apart from a list of one empty entry, which gives ";".
    QString text;
    for (const QString &entry : entries)
        text += entry + separator;
    return text;
}

// The type of a stored completer value. The native store gives numbers and truth values back
// as text; the completer's own keys for them keep their types in the file.
QString completerTypeName(const QString &key, const QVariant &value)
{
    // A value that still has its type is written under Qt's name for it, such as "int" or "bool";
    // completerTexts() tells by that name how to read the value.
    if (value.type() != QVariant::String)
        return QString::fromLatin1(value.typeName());
    // Only the last part of the key decides, so the depth at which the key lies in the group does
    // not matter.
    const QString name = key.section(QLatin1Char('/'), -1);
    const QString text = value.toString();
    if ((name == QLatin1String("enabled") || name == QLatin1String("simple")) &&
        (text == QLatin1String("true") || text == QLatin1String("false")))
        return QStringLiteral("bool");
    // Both the name and the content have to fit: "12" under one of these names is an int, while
    // "abc" falls through to QString and is written as text, which the reader accepts for any
    // content.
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

// This one list decides three things: which languages are written, which groups languageOfGroup()
// accepts from a file, and which word lists a restore removes. A code added here takes effect in
// all three.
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
    // A settings object of its own keeps the group opened here away from the caller's object, so
    // the early return needs no endGroup().
    QSettings settings;
    settings.beginGroup(group);
    // A language without print texts gets no group in the file, and a load then leaves the list
    // stored for that language alone.
    if (settings.allKeys().isEmpty())
        return;
    writeLine(stream, group);
    // -1 stands for a missing version; it is also the lowest version the reader accepts.
    writeLine(stream, settings.value(QStringLiteral("version"), -1).toString());
    writeLine(stream, QStringLiteral("values"));
    const int count = ovx::beginReadStoredArray(settings, QStringLiteral("values"));
    // The count goes before the entries because the reader takes exactly that many pairs of texts.
    // Two entries give the count line "2" and then four texts, each with its end line.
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
    // allKeys() also returns the keys of nested groups, with slashes in them, so the whole tree of
    // the language is written without a walk through its groups.
    const QStringList keys = settings.allKeys();
    for (const QString &key : keys) {
        const QVariant value = settings.value(key);
        const QString type = completerTypeName(key, value);
        // The key is written with its group in front, because the reader uses this line as the
        // full settings key and checks the language in its first part.
        writeLine(stream, group + QLatin1Char('/') + key);
        writeLine(stream, type);
        // Text may run over several lines and needs the end line; a value of another type is one
        // line, and the reader relies on that difference.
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
    ovx::OutputFile file(fileName);
    QFileDevice *device = file.open() ? file.device() : nullptr;
    if (!device)
        return false;
    QTextStream out(device);
    // Set before the first line is written, and the same as in loadSettingsExchangeFile();
    // otherwise the text would follow the encoding of the computer and umlauts could change on
    // another one.
    out.setCodec("UTF-8");
    QSettings settings;

    const QString list = QStringLiteral("MangelPrintDialog/");
    writeEntries(out, settings, KavTokens::ExportCompanylistSettings,
                 {{QStringLiteral("exportoptions_companylist"), QString()}});
    // These values have empty texts as defaults, so one that was never set gives an empty line;
    // the reader takes these lines as optional truth values.
    writeEntries(out, settings, KavTokens::PrintoutTableSettings,
                 {{list + QStringLiteral("Current Report"), QString()},
                  {list + QStringLiteral("Selected Firma"), QString()},
                  {list + QStringLiteral("Anonymous"), QString()},
                  {list + QStringLiteral("Sort By Date"), QString()},
                  {list + QStringLiteral("Sort Ascending"), QString()},
                  {list + QStringLiteral("dateFilter"), QString()}});
    // The two dates belong to the section begun above and have no token of their own: the reader
    // expects them right after the six truth values.
    writeLine(out, isoDate(settings.value(list + QStringLiteral("fromDate"))));
    writeLine(out, isoDate(settings.value(list + QStringLiteral("toDate"))));
    writeLine(out, KavTokens::SelectedCompanies);
    writeLine(out, joinedWithTrailing(settings.value(list + QStringLiteral("Firms")).toStringList(), QLatin1Char(';')));
    // The ranges here and in the next sections are the constants the reader checks against, so a
    // number written here is not refused when it is loaded.
    writeEntries(out, settings, KavTokens::NumberOfBackups, {{KavKeys::NumberOfBackups, 4, KavConst::BackupsRange}});
    writeEntries(out, settings, KavTokens::FileSize4Warning, {{KavKeys::FileSize, KavConst::DefaultFileSize, KavConst::FileSizeRange}});
    writeEntries(out, settings, KavTokens::ImageSize, {{KavKeys::ImageSize, KavConst::DefaultImageSize, KavConst::ImageSizeRange}});
    writeEntries(out, settings, KavTokens::SketchSize, {{KavKeys::SketchWidth, KavConst::DefaultSketchWidth, KavConst::SketchEdgeRange},
                  {KavKeys::SketchHeight, KavConst::DefaultSketchHeight, KavConst::SketchEdgeRange}});
    writeEntries(out, settings, KavTokens::TipSetting,
                 {{QStringLiteral("tips/showTipsOnStart"), false}, {QStringLiteral("tips/lastShownTip"), -1, KavConst::LastShownTipRange}});
    writeEntries(out, settings, KavTokens::PhotoalbumUploadSettings,
                 {{KavKeys::PhotoAlbumLayoutIndex, 0, KavConst::PhotoAlbumLayoutRange},
                  {KavKeys::PhotoAlbumLayout, QString()},
                  {KavKeys::PhotoAlbumHost, QString()},
                  {KavKeys::PhotoAlbumUserId, QString()},
                  {KavKeys::PhotoAlbumFilename, QString()}});
    // The language the program runs in: it starts in British English with a code it does not know.
    writeLine(out, KavTokens::Language);
    // The reader refuses a code that is no program language, and with it the whole file, so an
    // unknown stored code is replaced before it is written.
    const int language = ovx::storedLanguageCode(settings, QStringLiteral("language"));
    writeLine(out, QString::number(ovx::isProgramLanguage(language) ? language : int(ovx::LanguageCode::BritishEnglish)));
    const QString printout = QStringLiteral("Printout/");
    // Four fonts as text, then four margins as numbers; the reader takes them in two steps in this
    // same order.
    writeEntries(out, settings, KavTokens::PrintSettings,
                 {{printout + QStringLiteral("Kopfzeile"), QStringLiteral("Arial, 10,-1,5,75,0,0,0,0,0")},
                  {printout + QStringLiteral("Überschriften"), QStringLiteral("Arial,17,-1,5,75,0,0,0,0,0")},
                  {printout + QStringLiteral("Normaltext"), QStringLiteral("Arial,9,-1,5,50,0,0,0,0,0")},
                  {printout + QStringLiteral("Fußzeile"), QStringLiteral("Arial, 7,-1,5,50,0,0,0,0,0")},
                  {printout + QStringLiteral("Left Margin"), 15, KavConst::MarginRange},
                  {printout + QStringLiteral("Right Margin"), 15, KavConst::MarginRange},
                  {printout + QStringLiteral("Top Margin"), 10, KavConst::MarginRange},
                  {printout + QStringLiteral("Bottom Margin"), 10, KavConst::MarginRange}});

    // The tokens of this section and of the next are written even if no language has an entry,
    // because a load refuses a file without them.
    writeLine(out, KavTokens::UserTexts);
    for (const int code : settingsExchangeLanguageCodes())
        writePrintTextsSection(out, code);
    writeLine(out, KavTokens::UserTextsEnd);
    writeLine(out, KavTokens::CompleterTexts);
    for (const int code : settingsExchangeLanguageCodes())
        writeCompleterSection(out, code);
    writeLine(out, KavTokens::CompleterTextsEnd);

    const QString formats = KavKeys::CompanyOutputFormats + QLatin1Char('/');
    // The lines have to follow the list named order in companyFormat(): for each format first the
    // field names, then the truth values for the brackets.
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

    // These two sections are written only when widths are stored, so they are not among the
    // requiredSections() of a load.
    const QList<QPair<QString, QString>> columnWidths{{KavTokens::Company1Columnwidths, KavKeys::Company1ColumnWidths},
                                                      {KavTokens::Company2Columnwidths, KavKeys::Company2ColumnWidths}};
    for (const auto &section : columnWidths) {
        // This call has to come before the contains() below: it may take damaged widths out of the
        // settings, and the check is meant to see the result.
        const QList<int> widths = ovx::storedNumbers(settings, section.second, ovx::SectionSizeRange, ovx::MostSections);
        // Damaged widths are gone from the settings now, as if never stored.
        if (!settings.contains(section.second))
            continue;
        QStringList texts;
        for (const int width : widths)
            texts << QString::number(width);
        writeLine(out, section.first);
        writeLine(out, joinedWithTrailing(texts, QLatin1Char(' ')));
    }

    // The stream holds text back, so a failed write may show only once everything has been passed
    // to the device; the status is asked after that, and a bad one discards the file.
    out.flush();
    if (out.status() != QTextStream::Ok) {
        file.discard();
        return false;
    }
    return file.commit();
}

namespace {
// Becomes true after every successful load, even if the file held no widths.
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
    // Built on first use and handed out by reference, so the setter can assign through it. It is
    // empty until a handler is set, which the load checks before the call.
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
    // The number is turned back into text and compared, so only the plain spelling passes: "007"
    // reads as 7 but does not equal "7" and gives -1. Otherwise a group could be taken for a
    // language and yet be stored under a different name.
    return ok && settingsExchangeLanguageCodes().contains(code) && QString::number(code) == group.mid(prefix.size())
               ? code
               : -1;
}

// One print-text list of a language as the file holds it.
struct PrintTextGroup {
    // The full group name from the file, used unchanged as the settings group; languageOfGroup()
    // has checked it before the group is kept.
    QString group;
    int version = 0;
    QList<QPair<QString, QString>> entries;
};

// A key of a word list with its value; numbers are told apart because a load keeps this
// computer's numbers.
struct WordListKey {
    QString key;
    QVariant value;
    // True for int and qlonglong only. Truth values are kept as text with false here, so on a
    // merge the file's truth value replaces the stored one.
    bool number = false;
};

// Everything a settings file sets, read and checked to its end before any of it is stored.
struct SettingsFileContent {
    // Kept in file order and stored in that order, so when a section comes twice its later values
    // win.
    QList<QPair<QString, QVariant>> values;
    QList<PrintTextGroup> printTexts;
    // Set when the section begins, even if no key follows; a restore then still removes the stored
    // word lists.
    bool wordListSection = false;
    QList<WordListKey> wordListKeys;
    // Tells the store step to load the output formats into the running program again.
    bool companyFormats = false;
};

QString text(const char *source)
{
    // The source text arrives as a pointer, which Qt's text extraction cannot follow; that is why
    // the callers wrap their literals in QT_TRANSLATE_NOOP with this same context.
    return QCoreApplication::translate("KAVExchangeSettingsDialog", source);
}

// The sections the writer always writes, in its order; a file without one of them is cut short
// or no settings file.
QStringList requiredSections()
{
    // The order matters for the message: read() names the first section of this list that it did
    // not find. The column widths are left out because the writer skips them when none are stored.
    return {KavTokens::ExportCompanylistSettings, KavTokens::PrintoutTableSettings, KavTokens::SelectedCompanies,
            KavTokens::NumberOfBackups, KavTokens::FileSize4Warning, KavTokens::ImageSize, KavTokens::SketchSize,
            KavTokens::TipSetting, KavTokens::PhotoalbumUploadSettings, KavTokens::Language,
            KavTokens::PrintSettings, KavTokens::UserTexts, KavTokens::CompleterTexts,
            KavTokens::CompanyFormatSettings};
}

// A whole number within its range; the range's ends are part of it.
struct NumberKey {
    QString key;
    ovx::NumberRange range;
};

// Reads one file from start to end and collects its values without touching the settings. Each
// method returns false at the first line that does not fit, and the callers pass that up
// unchanged, so reading stops there. The content may then be half filled and must not be stored.
// Stream, content and port are held by reference and have to outlive the reader.
class SettingsReader
{
public:
    SettingsReader(QTextStream &in, SettingsFileContent &content, ovx::UserPort &port)
        : m_in(in)
        , m_content(content)
        , m_port(port)
    {
    }

    // False when the file ends too early or holds what no written file holds (fault() says
    // what and where).
    bool read()
    {
        QStringList seen;
        while (!m_in.atEnd()) {
            QString line;
            // The loop has just seen that the stream is not at its end, so this call finds a line.
            if (!readSettingsLine(m_in, m_line, line, m_port))
                return false;
            const QString token = line.trimmed();
            // The section method takes all lines of its section, so the next pass of the loop
            // starts at the next token.
            if (!readSection(token))
                return false;
            // Noted only after the section was read in full. Unknown lines are noted too, which
            // does no harm because only the required names are looked up.
            seen << token;
        }
        for (const QString &section : requiredSections()) {
            if (seen.contains(section))
                continue;
            // No line counted means an empty file, which gets its own message; otherwise the
            // message names the section and the last line read.
            m_fault = m_line == 0 ? text(QT_TRANSLATE_NOOP("KAVExchangeSettingsDialog", "Die Einstellungen wurden nicht geladen: die Datei ist leer."))
                                  : text(QT_TRANSLATE_NOOP("KAVExchangeSettingsDialog", "Die Einstellungen wurden nicht geladen: der Abschnitt „%1“ fehlt, die "
                                         "Datei endet nach Zeile %2."))
                                        .arg(section)
                                        .arg(m_line);
            return false;
        }
        return true;
    }

    QString fault() const { return m_fault; }

private:
    // The next line; at the end of the file fault() tells which line is missing.
    bool next(QString &line)
    {
        // The end is checked here and not left to readSettingsLine(), which would show a message
        // of its own; this way the caller reports fault() once. The number is that of the line
        // that should have come: after 20 lines it says 21.
        if (m_in.atEnd()) {
            ++m_line;
            m_fault = text(QT_TRANSLATE_NOOP("KAVExchangeSettingsDialog", "Die Einstellungen wurden nicht geladen: "
                                                                          "unerwartetes Dateiende in Zeile %1."))
                          .arg(m_line);
            return false;
        }
        return readSettingsLine(m_in, m_line, line, m_port);
    }

    // The lines up to the end line, joined by line feeds.
    bool readText(QString &value)
    {
        QStringList lines;
        QString line;
        for (;;) {
            if (!next(line))
                return false;
            // Compared without trimming, so a text line that has spaces around the end mark
            // remains part of the text.
            if (line == KavTokens::StringEnd)
                break;
            lines << line;
        }
        value = lines.join(QLatin1Char('\n'));
        return true;
    }
    // Only collects; nothing reaches the settings before the whole file has passed.
    void set(const QString &key, const QVariant &value) { m_content.values.append({key, value}); }

    // The line just read is not what its place takes.
    bool refuse(const QString &found, const QString &expected)
    {
        // More than 60 characters are cut to 57 and three dots, so the shown part is never longer
        // than 60.
        const QString shown = found.size() > 60 ? found.left(57) + QStringLiteral("...") : found;
        // The line number is filled in first, then both texts in a single arg() call: a "%3"
        // inside the text from the file is then shown as it is and not taken for a placeholder.
        m_fault = text(QT_TRANSLATE_NOOP("KAVExchangeSettingsDialog", "Die Einstellungen wurden nicht geladen: Zeile %1 enthält „%2“, erwartet wird %3."))
                      .arg(m_line)
                      .arg(shown, expected);
        return false;
    }

    bool wholeNumber(const QString &line, int minimum, int maximum, int *value)
    {
        bool ok = false;
        *value = line.toInt(&ok);
        // Both ends of the range are allowed. Text that is no int, or one too large for it, fails
        // through ok. The value may be set even when the line is refused, so callers use it only
        // on true.
        if (ok && *value >= minimum && *value <= maximum)
            return true;
        return refuse(line, text(QT_TRANSLATE_NOOP("KAVExchangeSettingsDialog", "eine ganze Zahl von %1 bis %2")).arg(minimum).arg(maximum));
    }

    // Takes one line for each key as it stands, empty lines included; only the end of the file
    // makes it fail.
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

    bool numbers(const QList<NumberKey> &keys)
    {
        QString line;
        for (const NumberKey &key : keys) {
            int value = 0;
            // The order of the two calls counts: the line has to be there before it is checked,
            // and a failure of either has already set the fault.
            if (!next(line) || !wholeNumber(line, key.range.minimum, key.range.maximum, &value))
                return false;
            set(key.key, value);
        }
        return true;
    }

    // Truth values as the settings store writes them; optional ones may be empty (never set).
    bool truthValues(const QStringList &keys, bool optional)
    {
        QString line;
        for (const QString &key : keys) {
            if (!next(line))
                return false;
            // Only the lower-case words pass. The line is stored as text, so an optional empty
            // line is stored as an empty text and would be written as an empty line again.
            if (line != QLatin1String("true") && line != QLatin1String("false") && !(optional && line.isEmpty()))
                return refuse(line, optional ? text(QT_TRANSLATE_NOOP("KAVExchangeSettingsDialog", "„true“, „false“ oder eine leere Zeile")) : text(QT_TRANSLATE_NOOP("KAVExchangeSettingsDialog", "„true“ oder „false“")));
            set(key, line);
        }
        return true;
    }

    bool dates(const QStringList &keys)
    {
        QString line;
        for (const QString &key : keys) {
            if (!next(line))
                return false;
            const QDate date = QDate::fromString(line, Qt::ISODate);
            // An empty line also gives an invalid date, so it is let through first and stored as
            // such. A line like "2024-02-30" is not empty and names no real day, so it is refused.
            if (!line.isEmpty() && !date.isValid())
                return refuse(line, text(QT_TRANSLATE_NOOP("KAVExchangeSettingsDialog", "ein Datum in der Form JJJJ-MM-TT oder eine leere Zeile")));
            set(key, date);
        }
        return true;
    }

    bool language()
    {
        QString line;
        if (!next(line))
            return false;
        bool ok = false;
        const int code = line.toInt(&ok);
        // Checked against the languages the program can run in, not against
        // settingsExchangeLanguageCodes(), which lists the languages of the texts.
        if (!ok || !ovx::isProgramLanguage(code)) {
            QStringList codes;
            for (const int known : ovx::programLanguages())
                codes << QString::number(known);
            return refuse(line, text(QT_TRANSLATE_NOOP("KAVExchangeSettingsDialog", "einer der Sprachcodes %1")).arg(codes.join(QStringLiteral(", "))));
        }
        set(QStringLiteral("language"), code);
        return true;
    }

    bool companyFormat()
    {
        const QString formats = KavKeys::CompanyOutputFormats + QLatin1Char('/');
        const QStringList fields{KavKeys::Format1Field1, KavKeys::Format1Field2, KavKeys::Format1Field3,
                                 KavKeys::Format2Field1, KavKeys::Format2Field2, KavKeys::Format2Field3,
                                 KavKeys::Format2Field4};
        // The lines as the writer puts them down. A key that is in this list but not in fields is
        // a truth value for brackets, so a new name field has to be added to both lists.
        const QStringList order{KavKeys::Format1Field1,          KavKeys::Format1Field2,
                                KavKeys::Format1Field3,          KavKeys::Format1Field2InBrackets,
                                KavKeys::Format1Field3InBrackets, KavKeys::Format2Field1,
                                KavKeys::Format2Field2,          KavKeys::Format2Field3,
                                KavKeys::Format2Field4,          KavKeys::Format2Field3InBrackets,
                                KavKeys::Format2Field4InBrackets};
        m_content.companyFormats = true;
        QString line;
        for (const QString &key : order) {
            if (!fields.contains(key)) {
                if (!truthValues({formats + key}, false))
                    return false;
                continue;
            }
            if (!next(line))
                return false;
            // Index 0 is ambiguous: it belongs to the first field name but can also come back for
            // a name that is not known. Only a line that really is the first name may pass with
            // it.
            if (companyFieldIndex(line) == 0 && line != companyFieldName(0)) {
                QStringList names;
                // The loop collects names until a later index gives the first name again, so it
                // relies on companyFieldName() returning that name past the last field. The test
                // for index 0 lets the first pass in, which would otherwise end the loop at once.
                for (int index = 0; index == 0 || companyFieldName(index) != companyFieldName(0); ++index)
                    names << companyFieldName(index);
                return refuse(line, text(QT_TRANSLATE_NOOP("KAVExchangeSettingsDialog", "einer der Feldnamen %1")).arg(names.join(QStringLiteral(", "))));
            }
            set(formats + key, line);
        }
        return true;
    }

    bool columnWidths(const QString &key)
    {
        QString line;
        if (!next(line))
            return false;
        // The space after the last width leaves an empty part, which is skipped here: "100 80 "
        // gives 100 and 80. An empty line gives an empty list and is accepted.
        const QStringList widths = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString &width : widths) {
            bool ok = false;
            // Text that is no number converts to 0, which may lie within the range, so ok has to
            // be checked as well. It is read only after the conversion on the left has set it.
            if (!ovx::SectionSizeRange.contains(width.toLongLong(&ok)) || !ok)
                return refuse(line, text(QT_TRANSLATE_NOOP("KAVExchangeSettingsDialog", "Spaltenbreiten (ganze Zahlen ab 0, je von einem Leerzeichen gefolgt)")));
        }
        set(key, widths);
        return true;
    }

    // Chooses by token which lines follow and into which keys they go. Where a section has parts
    // of several kinds they are joined by &&, which reads them from left to right in file order
    // and stops at the first failure.
    bool readSection(const QString &token)
    {
        const QString list = QStringLiteral("MangelPrintDialog/");
        const QString printout = QStringLiteral("Printout/");
        QString line;
        if (token == KavTokens::ExportCompanylistSettings)
            return texts({QStringLiteral("exportoptions_companylist")});
        if (token == KavTokens::PrintoutTableSettings)
            return truthValues({list + QStringLiteral("Current Report"), list + QStringLiteral("Selected Firma"),
                                list + QStringLiteral("Anonymous"), list + QStringLiteral("Sort By Date"),
                                list + QStringLiteral("Sort Ascending"), list + QStringLiteral("dateFilter")},
                               true)
                   && dates({list + QStringLiteral("fromDate"), list + QStringLiteral("toDate")});
        if (token == KavTokens::SelectedCompanies) {
            if (!next(line))
                return false;
            // "A;B;" splits into A, B and an empty part, and the last is dropped. An empty line
            // splits into one empty part, so it ends as an empty list; split() gives at least one
            // part, so last() has something to return.
            QStringList firms = line.split(QLatin1Char(';'));
            if (firms.last().isEmpty())
                firms.removeLast();
            set(list + QStringLiteral("Firms"), firms);
            return true;
        }
        if (token == KavTokens::NumberOfBackups)
            return numbers({{KavKeys::NumberOfBackups, KavConst::BackupsRange}});
        if (token == KavTokens::FileSize4Warning)
            return numbers({{KavKeys::FileSize, KavConst::FileSizeRange}});
        if (token == KavTokens::ImageSize)
            return numbers({{KavKeys::ImageSize, KavConst::ImageSizeRange}});
        if (token == KavTokens::SketchSize)
            return numbers({{KavKeys::SketchWidth, KavConst::SketchEdgeRange}, {KavKeys::SketchHeight, KavConst::SketchEdgeRange}});
        if (token == KavTokens::TipSetting)
            return truthValues({QStringLiteral("tips/showTipsOnStart")}, false)
                   && numbers({{QStringLiteral("tips/lastShownTip"), KavConst::LastShownTipRange}});
        // The index is a checked number and comes first; the four texts after it are taken as they
        // are.
        if (token == KavTokens::PhotoalbumUploadSettings)
            return numbers({{KavKeys::PhotoAlbumLayoutIndex, KavConst::PhotoAlbumLayoutRange}})
                   && texts({KavKeys::PhotoAlbumLayout, KavKeys::PhotoAlbumHost, KavKeys::PhotoAlbumUserId,
                             KavKeys::PhotoAlbumFilename});
        if (token == KavTokens::Language)
            return language();
        if (token == KavTokens::PrintSettings)
            return texts({printout + QStringLiteral("Kopfzeile"), printout + QStringLiteral("Überschriften"),
                          printout + QStringLiteral("Normaltext"), printout + QStringLiteral("Fußzeile")})
                   && numbers({{printout + QStringLiteral("Left Margin"), KavConst::MarginRange},
                               {printout + QStringLiteral("Right Margin"), KavConst::MarginRange},
                               {printout + QStringLiteral("Top Margin"), KavConst::MarginRange},
                               {printout + QStringLiteral("Bottom Margin"), KavConst::MarginRange}});
        if (token == KavTokens::UserTexts)
            return printTexts();
        if (token == KavTokens::CompleterTexts)
            return completerTexts();
        if (token == KavTokens::CompanyFormatSettings)
            return companyFormat();
        if (token == KavTokens::Company1Columnwidths)
            return columnWidths(KavKeys::Company1ColumnWidths);
        if (token == KavTokens::Company2Columnwidths)
            return columnWidths(KavKeys::Company2ColumnWidths);
        // An unknown line is no error: it is passed over, and the following line is tried as a
        // token. Blank lines between sections are skipped in this way too.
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
                int versionNumber = 0;
                int count = 0;
                // -1 is allowed because the writer puts it for a list without a version.
                if (!next(version) || !wholeNumber(version, -1, std::numeric_limits<int>::max(), &versionNumber))
                    return false;
                if (!next(arrayName))
                    return false;
                if (arrayName != QLatin1String("values"))
                    return refuse(arrayName, QStringLiteral("„values“"));
                if (!next(countLine) || !wholeNumber(countLine, 0, std::numeric_limits<int>::max(), &count))
                    return false;
                // A group of an unknown language is read and checked like any other, since its
                // lines have to be used up to find the next group; only keeping it depends on
                // known.
                PrintTextGroup group{line, versionNumber, {}};
                // No memory is set aside for the count. A count larger than the entries in the
                // file runs on until the lines no longer fit or the file ends, and then the load
                // fails.
                for (int i = 0; i < count; ++i) {
                    QString centry, transEntry;
                    if (!readText(centry) || !readText(transEntry))
                        return false;
                    group.entries.append({centry, transEntry});
                }
                if (known)
                    m_content.printTexts.append(group);
                continue;
            }
            // Lines that neither start a group nor end the section are passed over, among them the
            // end line the writer puts after each group.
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
            // Checked where a key is expected, so the same words inside a value do not end the
            // section.
            if (line == KavTokens::CompleterTextsEnd)
                return true;
            const QString key = line.trimmed();
            QString type;
            // An entry is a key line, a type line and a value whose length depends on the type.
            if (!next(type))
                return false;
            type = type.trimmed();
            // Only keys of a word list go into the settings; anything else in the file is read
            // over, so a file cannot set other settings through this section.
            const bool wordList = languageOfGroup(key.section(QLatin1Char('/'), 0, 0), QStringLiteral("completer_")) >= 0
                                  && key.count(QLatin1Char('/')) >= 1 && !key.contains(QLatin1String("//"));
            // The value is read and checked even if the key is not kept, because the next key can
            // only be found behind it.
            QString value;
            if (type == QLatin1String("int") || type == QLatin1String("qlonglong")) {
                if (!next(value))
                    return false;
                bool ok = false;
                const qlonglong number = value.toLongLong(&ok);
                // An int has to survive the conversion: 3000000000 changes when cast to int and is
                // refused, while the same number marked qlonglong is accepted.
                if (!ok || (type == QLatin1String("int") && number != qlonglong(int(number))))
                    return refuse(value, text(QT_TRANSLATE_NOOP("KAVExchangeSettingsDialog", "eine ganze Zahl")));
                if (wordList)
                    m_content.wordListKeys.append(
                        {key, type == QLatin1String("int") ? QVariant(int(number)) : QVariant(number), true});
            } else if (type == QLatin1String("QString")) {
                if (!readText(value))
                    return false;
                if (wordList)
                    m_content.wordListKeys.append({key, value, false});
            } else if (type == QLatin1String("bool")) {
                if (!next(value))
                    return false;
                value = value.trimmed();
                if (value != QLatin1String("true") && value != QLatin1String("false"))
                    return refuse(value, text(QT_TRANSLATE_NOOP("KAVExchangeSettingsDialog", "„true“ oder „false“")));
                // Kept as text and not as a number, so storeWordLists() lets it replace the stored
                // value on a merge.
                if (wordList)
                    m_content.wordListKeys.append({key, value, false});
            } else {
                // An unknown type cannot be skipped, since nothing tells how many lines its value
                // takes.
                return refuse(type, text(QT_TRANSLATE_NOOP("KAVExchangeSettingsDialog", "einer der Datentypen int, qlonglong, QString, bool")));
            }
        }
    }

    QTextStream &m_in;
    SettingsFileContent &m_content;
    ovx::UserPort &m_port;
    // Number of the line read last, 0 before the first; past the end it is the line that was
    // expected.
    int m_line = 0;
    // Empty while nothing was refused. It is also empty if readSettingsLine() has shown its own
    // message, so the caller does not report twice.
    QString m_fault;
};

// A load merges the file's word lists into the stored ones: each list becomes the union of
// its stored words and the file's, in that order and without doubles; the numbers that identify
// a list (table, column, position) stay as this computer has them and come from the file where
// it has none. A restore rebuilds the lists of every language from the file alone. True when a
// list changed.
bool storeWordLists(QSettings &settings, const SettingsFileContent &content, bool restoreBackup)
{
    const CompleterKeys &keys = CompleterKeys::kavdesk();
    if (restoreBackup) {
        // The lists of all languages are removed, also of those the file does not mention, so
        // after a restore no word remains that the file lacks.
        for (const int code : settingsExchangeLanguageCodes())
            settings.remove(QStringLiteral("completer_%1").arg(code));
        for (const WordListKey &entry : content.wordListKeys)
            settings.setValue(entry.key, entry.value);
        return true;
    }
    // Splits a key into its list and its word number. With V as valuesKey and E as entryKey,
    // "completer_N/a/V/3/E" is word 3 of the list "completer_N/a". Both names are escaped, so a
    // special character in them is matched literally.
    const QString valuesPart = QLatin1Char('/') + keys.valuesKey + QLatin1Char('/');
    const QRegularExpression entryKey(QStringLiteral("^(.+)") + QRegularExpression::escape(valuesPart)
                                      + QStringLiteral("(\\d+)/") + QRegularExpression::escape(keys.entryKey)
                                      + QLatin1Char('$'));
    const QString sizeEnd = valuesPart + QStringLiteral("size");
    // The file's words of each list in the order of their numbers.
    QMap<QString, QMap<int, QString>> fileWords;
    // Every list the file mentions, once each, in the order of first appearance.
    QStringList lists;
    for (const WordListKey &entry : content.wordListKeys) {
        const QRegularExpressionMatch match = entryKey.match(entry.key);
        if (match.hasMatch()) {
            if (!lists.contains(match.captured(1)))
                lists << match.captured(1);
            // The number is the key of a sorted map, so word 10 comes after word 9, where sorting
            // the texts would put it before word 2. If a number comes twice, the later word
            // replaces the earlier one.
            fileWords[match.captured(1)].insert(match.captured(2).toInt(), entry.value.toString());
        } else if (entry.key.endsWith(sizeEnd)) {
            // A list may have a size and no words. It is noted all the same, so that it is created
            // empty if this computer does not have it.
            const QString list = entry.key.left(entry.key.size() - sizeEnd.size());
            if (!lists.contains(list))
                lists << list;
        } else if (!entry.number || !settings.contains(entry.key)) {
            // What belongs to no word: texts and truth values replace the stored ones, numbers are
            // stored only where the key does not exist yet.
            settings.setValue(entry.key, entry.value);
        }
    }
    bool changed = false;
    for (const QString &list : qAsConst(lists)) {
        settings.beginGroup(list);
        // The size key shows that the list exists here, even if it is empty. It has to be asked
        // before the list is written below.
        const bool stored = settings.contains(keys.valuesKey + QStringLiteral("/size"));
        QStringList words = readCompleterValues(settings, keys);
        QSet<QString> known(words.begin(), words.end());
        bool added = false;
        // Stored words a, b and file words b, c end as a, b, c: b is known and skipped, c is
        // appended.
        for (const QString &word : fileWords.value(list)) {
            // Words of nothing but white space are left out. The comparison is exact, so two
            // spellings that differ in case count as two words.
            if (word.simplified().isEmpty() || known.contains(word))
                continue;
            // Noted at once, so a word that the file holds twice is added only once.
            known.insert(word);
            words << word;
            added = true;
        }
        // The list is written when it gained a word or did not exist yet; otherwise the stored one
        // remains untouched and does not count as changed.
        if (added || !stored) {
            writeCompleterValues(settings, words, keys);
            changed = true;
        }
        // Without this the next beginGroup() would open its list inside this one.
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
        // The old array goes first: if five entries were stored and three are written, the fourth
        // and fifth would otherwise remain in the settings.
        settings.remove(QStringLiteral("values"));
        // With the size given, an empty list is stored with size 0 instead of having no size at
        // all.
        settings.beginWriteArray(QStringLiteral("values"), group.entries.size());
        for (int i = 0; i < group.entries.size(); ++i) {
            settings.setArrayIndex(i);
            settings.setValue(QStringLiteral("centry"), group.entries.at(i).first);
            settings.setValue(QStringLiteral("transEntry"), group.entries.at(i).second);
        }
        settings.endArray();
        settings.endGroup();
    }
    // The call on the right does the storing; its result only decides whether the word lists are
    // reported as changed.
    if (content.wordListSection && storeWordLists(settings, content, restoreBackup))
        setCompleterTextsChanged(true);
    // Writes out what is still pending before the formats are loaded again below.
    settings.sync();
    // The running program takes the new formats at once.
    if (content.companyFormats)
        loadCompanyOutputFormats();
}

QString startFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The home folder stands in when the system names no documents folder or the named one does
    // not exist.
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}
} // namespace

bool readSettingsLine(QTextStream &stream, int &lineNumber, QString &line, ovx::UserPort &port)
{
    // Counted before the check for the end, so the message names the line that is missing.
    // SettingsReader checks for the end before each of its calls, so this message does not come up
    // during its reading.
    ++lineNumber;
    if (stream.atEnd()) {
        ovx::critical(port, QCoreApplication::translate("KAVExchangeSettingsDialog", "Fehler"), QCoreApplication::translate("KAVExchangeSettingsDialog", "unerwartetes Dateiende in Zeile %1!").arg(lineNumber));
        return false;
    }
    line = stream.readLine();
    return true;
}

void setSettingsLoadedHandler(std::function<void()> handler)
{
    // Replaces the handler set before; an empty function switches the notice off.
    settingsLoadedHandler() = std::move(handler);
}

bool loadSettingsExchangeFile(const QString &fileName, bool restoreBackup, ovx::UserPort &port)
{
    // Only a regular file within the bound is read: a FIFO would hold the program for good, a
    // device give bytes without end.
    QByteArray bytes;
    QString reason;
    // At most 64 MiB are accepted. On failure the reason text completes the sentence of the
    // message, after the file name.
    if (!ovx::readRegularFile(fileName, &bytes, &reason, ovx::FollowLinks::Yes, MostSettingsFileBytes)) {
        ovx::critical(port, text(QT_TRANSLATE_NOOP("KAVExchangeSettingsDialog", "Fehler")),
                      text(QT_TRANSLATE_NOOP("KAVExchangeSettingsDialog", "Die Einstellungen wurden nicht geladen: die Datei %1 %2"))
                          .arg(QDir::toNativeSeparators(fileName), reason));
        return false;
    }
    // The stream reads straight from the byte array, which therefore has to live until the reader
    // is done.
    QTextStream in(&bytes, QIODevice::ReadOnly | QIODevice::Text);
    in.setCodec("UTF-8");
    // The whole file is read and checked first: a damaged or cut file changes nothing.
    SettingsFileContent content;
    SettingsReader reader(in, content, port);
    const bool read = reader.read();
    if (!read) {
        // An empty fault means that the user has already seen a message for this failure.
        if (!reader.fault().isEmpty())
            ovx::critical(port, text(QT_TRANSLATE_NOOP("KAVExchangeSettingsDialog", "Fehler")), reader.fault());
        return false;
    }
    storeSettingsFileContent(content, restoreBackup);
    // Set before the handler runs, so a handler that asks kavCompanyColumnWidthsChanged() gets
    // true; the new settings are stored by then as well.
    kavSetCompanyColumnWidthsChanged(true);
    if (settingsLoadedHandler())
        settingsLoadedHandler()();
    return true;
}

bool readSettingsExchangeFile(ovx::UserPort &port, bool restoreBackup, const SettingsFileChooser &chooseFile)
{
    // Any answer other than Ok, closing the box included, ends here before a file is chosen.
    if (ovx::question(port, QCoreApplication::translate("KAVExchangeSettingsDialog", "Einstellungen laden"),
                      QCoreApplication::translate("KAVExchangeSettingsDialog", "Vorhandene Einstellungen werden überschrieben und gehen verloren.\nMöchten Sie dennoch "
                             "Einstellungen laden?"),
                      ovx::BoxButtons(ovx::BoxButton::Ok) | ovx::BoxButton::Cancel)
        != ovx::BoxButton::Ok)
        return false;
    QString start = startFolder();
    if (restoreBackup) {
        // A restore starts in the program's own local data folder. If that folder does not exist
        // nothing was saved, and the user is told so instead of being offered another folder.
        start = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        if (!QFileInfo(start).isDir()) {
            ovx::critical(port, QCoreApplication::translate("KAVExchangeSettingsDialog", "Fehler"), QCoreApplication::translate("KAVExchangeSettingsDialog", "Es existieren keine gespeicherten Einstellungen."));
            return false;
        }
    }
    const QString caption = QCoreApplication::translate("KAVExchangeSettingsDialog", "Einstellungen laden");
    const QString filter = QStringLiteral("Settings Exchange Files (*.sxf)");
    // Without a chooser the name stays empty, which is handled like a cancelled dialog: no
    // message, and false as the result.
    const QString fileName = chooseFile ? chooseFile(caption, start, filter) : QString();
    if (fileName.isEmpty())
        return false;
    return loadSettingsExchangeFile(fileName, restoreBackup, port);
}
