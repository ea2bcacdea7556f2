// fontcreate.js from the font list fonts.txt: one registration per listed font inside the
// function createFonts(), which the print scripts call. Names and families are written as
// quoted script strings and sizes only as numbers, so no line of the list can become code.
#include "kavscriptenv.h"
#include "regularfile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

namespace {
// The largest font list read; the installed one holds a few dozen lines.
constexpr qint64 MostFontListBytes = 1024 * 1024;

constexpr int MaxLineLength = 999;
constexpr int MinFields = 5;
constexpr int MaxFields = 7;

struct FontLine {
    const char *name;
    const char *family;
    const char *size;
    bool bold;
    bool italic;
};

const FontLine BuiltInFonts[] = {
    {"f1", "Arial", "70", true, false},  {"f2", "Arial", "37", false, false}, {"f2b", "Arial", "37", true, false},
    {"f2i", "Arial", "37", false, true}, {"f3", "Arial", "41", true, false},  {"f4", "Arial", "20", false, false},
    {"f5", "Arial", "30", false, false},
};

// A script string literal of the text.
QString quoted(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"': out += QStringLiteral("\\\""); break;
        case '\\': out += QStringLiteral("\\\\"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        default:
            if (c.unicode() < 0x20 || c.unicode() == 0x2028 || c.unicode() == 0x2029)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return out + QLatin1Char('"');
}

QString fontCall(const QString &name, const QString &family, const QString &size, bool bold, bool italic)
{
    return QStringLiteral("  print.manager.createFont(%1, %2, [print.flags.UNIT_LOMETRIC, %3], %4, %5);\n")
        .arg(quoted(name), quoted(family), size, bold ? QStringLiteral("true") : QStringLiteral("false"),
             italic ? QStringLiteral("true") : QStringLiteral("false"));
}

// A flag field: false only when it begins with "0".
bool flag(const QString &field)
{
    return !field.startsWith(QLatin1Char('0'));
}
} // namespace

QString KAVScriptEnv::fontScriptText(const QByteArray *fontList)
{
    QString text = QStringLiteral(" function createFonts() { \n");
    if (!fontList) {
        for (const FontLine &font : BuiltInFonts)
            text += fontCall(QString::fromLatin1(font.name), QString::fromLatin1(font.family),
                             QString::fromLatin1(font.size), font.bold, font.italic);
        return text + QStringLiteral("}\n");
    }
    static const QRegularExpression number(QStringLiteral("^\\s*(-?[0-9]+(\\.[0-9]+)?)\\s*$"));
    const QList<QByteArray> lines = fontList->split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        QByteArray line = lines.at(i);
        if (line.endsWith('\r'))
            line.chop(1);
        // The split leaves an empty piece after a final line feed; it is no line.
        if (i == lines.size() - 1 && line.isEmpty())
            break;
        if (line.size() > MaxLineLength)
            break;
        if (line.isEmpty() || line.startsWith(';'))
            continue;
        QStringList fields = QString::fromUtf8(line).split(QLatin1Char(','));
        if (fields.size() > MaxFields)
            fields = fields.mid(0, MaxFields - 1) << fields.mid(MaxFields - 1).join(QLatin1Char(','));
        if (fields.size() < MinFields)
            continue;
        const QRegularExpressionMatch size = number.match(fields.at(2));
        if (!size.hasMatch())
            continue;
        text += fontCall(fields.at(0), fields.at(1), size.captured(1), flag(fields.at(3)), flag(fields.at(4)));
    }
    return text + QStringLiteral("}\n");
}

void KAVScriptEnv::writeFontScript()
{
    QByteArray bytes;
    const bool read = ovx::readRegularFile(QDir::cleanPath(scriptsFolder() + QStringLiteral("/fonts.txt")), &bytes,
                                           nullptr, ovx::FollowLinks::Yes, MostFontListBytes);
    const QString text = fontScriptText(read ? &bytes : nullptr);
    const QString folder = generatedScriptsFolder();
    if (!QDir().mkpath(folder))
        return;
    QSaveFile script(folder + QStringLiteral("/fontcreate.js"));
    if (!script.open(QIODevice::WriteOnly | QIODevice::Text))
        return;
    script.write(text.toUtf8());
    script.commit();
}
