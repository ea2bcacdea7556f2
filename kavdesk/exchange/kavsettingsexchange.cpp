#include "kavsettingsexchange.h"

#include "kavconstants.h"
#include "kavhelpers.h"

#include <QDate>
#include <QLocale>
#include <QSaveFile>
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
    static const QList<int> codes{42, 31, 111, 95, 53, 54, 55, 51, 43, 96, 36};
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
