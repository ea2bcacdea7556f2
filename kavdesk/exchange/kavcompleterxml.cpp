/*
 * Turns a flat settings map with keys such as "a/b/c" into nested XML elements and back. Both
 * directions share one pair of conversions between a key part and an element name: a readable name
 * is written only if the reader's conversion gives the same part back, otherwise the part goes out
 * in hexadecimal. The reader keeps a stack of open elements whose joined parts form the key; the
 * writer compares each key with the previous one and closes and opens just the elements that
 * differ. The message of a failed read is kept for the whole program until the next read clears
 * it.
 */
#include "kavcompleterxml.h"

#include <QIODevice>
#include <QStringList>
#include <QVector>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

QString g_readError;

const QString ValuePrefix = QStringLiteral("value_");
const QString EscapePrefix = QStringLiteral("_x_");
const QString Settings = QStringLiteral("Settings");

// Two field names of the Spanish lists whose characters no XML name allows.
const QString EquipoPart = QStringLiteral("Equipo, máquina");
const QString EquipoName = QStringLiteral("Equipo_máquina");
const QString IndicePart = QStringLiteral("Nº índice");
const QString IndiceName = QStringLiteral("No_índice");

bool isWholeInteger(const QString &part)
{
    bool ok = false;
    part.toLongLong(&ok);
    return ok;
}

// Can lose information: "a b" and "a_b" both give "a_b". completerXmlElementName() notices this by
// converting the name back.
QString establishedName(const QString &part)
{
    if (isWholeInteger(part))
        return ValuePrefix + part;
    if (part == EquipoPart)
        return EquipoName;
    if (part == IndicePart)
        return IndiceName;
    QString name = part;
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    return name;
}

// The two Spanish names must be compared before underscores become spaces, or they would no longer
// match. The prefix is removed wherever it stands, so a part that itself contains "value_" fails
// the way back and gets escaped.
QString establishedPart(const QString &name)
{
    QString part = name;
    part.remove(ValuePrefix);
    if (part == IndiceName)
        part = IndicePart;
    else if (part == EquipoName)
        part = EquipoPart;
    part.replace(QLatin1Char('_'), QLatin1Char(' '));
    return part;
}

// The characters an element name may hold without a namespace: ASCII letters, "_", and the
// letters from U+00C0 up to U+1FFF that XML names allow; digits, "-" and "." after the first.
bool isNameCharacter(QChar c, bool first)
{
    const ushort u = c.unicode();
    if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_')
        return true;
    if (u >= '0' && u <= '9')
        return !first;
    if (u == '-' || u == '.')
        return !first;
    // The multiplication and division signs (U+00D7, U+00F7) sit among the accented letters. "º"
    // is U+00BA, below the range, which is why "Nº índice" needs a fixed name.
    return u >= 0xC0 && u < 0x2000 && u != 0xD7 && u != 0xF7 && c.isLetter();
}

bool isPlainName(const QString &name)
{
    if (name.isEmpty())
        return false;
    for (int i = 0; i < name.size(); ++i)
        if (!isNameCharacter(name.at(i), i == 0))
            return false;
    return true;
}

void writeValue(QXmlStreamWriter &writer, const QString &text)
{
    // A carriage return would come back as a line feed from character data.
    const QStringList pieces = text.split(QLatin1Char('\r'));
    // Empty pieces count too: "a\r\rb" splits into three pieces and so gets two references.
    for (int i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            writer.writeEntityReference(QStringLiteral("#13"));
        if (!pieces.at(i).isEmpty())
            writer.writeCharacters(pieces.at(i));
    }
}

} // namespace

QString completerXmlElementName(const QString &keyPart)
{
    // "My field" becomes "My_field" and returns unchanged, so it stays readable; "my_field" would
    // return as "my field" and is escaped.
    const QString name = establishedName(keyPart);
    if (isPlainName(name) && name != Settings && !name.startsWith(EscapePrefix) && establishedPart(name) == keyPart)
        return name;
    return EscapePrefix + QString::fromLatin1(keyPart.toUtf8().toHex());
}

QString completerXmlKeyPart(const QString &elementName)
{
    if (elementName.startsWith(EscapePrefix)) {
        const QString hex = elementName.mid(EscapePrefix.size());
        bool hexOnly = hex.size() % 2 == 0;
        for (QChar c : hex)
            hexOnly = hexOnly && ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f')));
        if (hexOnly) {
            const QByteArray bytes = QByteArray::fromHex(hex.toLatin1());
            const QString part = QString::fromUtf8(bytes);
            // Malformed UTF-8 does not encode back to the same bytes; such a name is then read as
            // an ordinary one.
            if (part.toUtf8() == bytes)
                return part;
        }
    }
    return establishedPart(elementName);
}

QString completerXmlReadError()
{
    return g_readError;
}

bool readCompleterXml(QIODevice &device, QSettings::SettingsMap &map)
{
    g_readError.clear();
    QXmlStreamReader reader(&device);
    QStringList stack;
    // Whether each open element stands for a key part (the root "Settings" does not).
    QVector<bool> isPart;
    QString text;
    // Character data belongs to the innermost open element; it is taken when that element
    // closes or a child opens, unless it is only white space.
    auto takeText = [&] {
        // Text directly below the root has an empty stack and is ignored; a key that occurs twice
        // keeps its later text.
        if (!text.trimmed().isEmpty() && !stack.isEmpty())
            map.insert(stack.join(QLatin1Char('/')), text);
        text.clear();
    };
    while (!reader.atEnd() && !reader.hasError()) {
        reader.readNext();
        if (reader.isStartElement()) {
            takeText();
            const QString name = reader.name().toString();
            // Only the outermost "Settings" is the root. A nested one is a key part, and an
            // outermost element of another name becomes the first part of every key.
            const bool part = !(isPart.isEmpty() && name == Settings);
            isPart << part;
            if (part)
                stack << completerXmlKeyPart(name);
        } else if (reader.isEndElement()) {
            takeText();
            if (!isPart.isEmpty() && isPart.takeLast() && !stack.isEmpty())
                stack.removeLast();
        } else if (reader.isCharacters()) {
            text += reader.text();
        }
    }
    // Entries read before the error remain in map, so the caller must go by the return value.
    if (reader.hasError()) {
        g_readError = reader.errorString() + QStringLiteral(" at line ") + QString::number(reader.lineNumber());
        return false;
    }
    return true;
}

bool writeCompleterXml(QIODevice &device, const QSettings::SettingsMap &map)
{
    QXmlStreamWriter writer(&device);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(Settings);
    QStringList previous;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        QStringList names;
        for (const QString &part : it.key().split(QLatin1Char('/')))
            names << completerXmlElementName(part);
        // After "a/b/c", the key "a/d" shares one name: two elements close and "d" opens. After
        // "a", the key "a/b" closes nothing, and the value of "a" stands as text before its child,
        // where the reader picks it up.
        int shared = 0;
        while (shared < names.size() && shared < previous.size() && names.at(shared) == previous.at(shared))
            ++shared;
        for (int i = previous.size(); i > shared; --i)
            writer.writeEndElement();
        for (int i = shared; i < names.size(); ++i)
            writer.writeStartElement(names.at(i));
        writeValue(writer, it.value().toString());
        previous = names;
    }
    for (int i = 0; i < previous.size(); ++i)
        writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndDocument();
    return true;
}
