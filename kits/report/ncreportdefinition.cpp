/*
 * Parses the XML of a report template into a definition and refuses it with a message and line
 * number at the first mistake. NCReportDefinition::read resets the object and hands it to a
 * Reader, which walks the elements once from front to back and then checks the finished tree.
 * Checks that need the whole template, such as whether a named data source is declared, wait for
 * that second step. The pattern for {name} and {source.column} is defined once here and serves
 * both the checks and the later filling of texts.
 */
#include "ncreportdefinition.h"

#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

namespace {

bool isPagePlaceholder(const QString &name)
{
    return name == QLatin1String("page") || name == QLatin1String("pages");
}

// Each reading method starts with the parser on the start tag of its element and, on success,
// leaves it on the matching end tag; a new element kind has to keep to this or its siblings are
// misread. Methods return false once error and errorLine are set, and callers pass that straight
// up.
class Reader
{
public:
    Reader(const QByteArray &bytes, NCReportDefinition &definition)
        : m_xml(bytes)
        , m_definition(definition)
    {
    }

    bool read()
    {
        if (!readReport())
            return false;
        // The element loops end in the same way at an end tag and on malformed XML, so the
        // parser's error has to be asked for separately.
        if (m_xml.hasError())
            return fail(m_xml.errorString());
        // Comes last because an item may name a data source that is declared further down in the
        // template.
        return validate();
    }

    QString error;
    int errorLine = 0;

private:
    // Always returns false, so that callers can write "return fail(...)". Without a line the
    // parser's current one is used; checks that run after the parser has moved on must pass the
    // line they remembered.
    bool fail(const QString &message, qint64 line = -1)
    {
        errorLine = int(line >= 0 ? line : m_xml.lineNumber());
        error = NCReportDefinition::tr("Zeile %1: %2").arg(errorLine).arg(message);
        return false;
    }

    bool badAttribute(const QString &name, const QString &value)
    {
        return fail(NCReportDefinition::tr("Das Attribut %1 hat den ungültigen Wert \"%2\".").arg(name, value));
    }

    QString attribute(const char *name) const { return m_xml.attributes().value(QLatin1String(name)).toString(); }
    bool hasAttribute(const char *name) const { return m_xml.attributes().hasAttribute(QLatin1String(name)); }

    // A missing attribute is no error and leaves the default in value. The limits themselves are
    // allowed, so a size of 4 passes and 3.5 does not. Numbers are read with a decimal point
    // whatever the system's locale: "8,5" is refused.
    bool number(const char *name, double &value, double minimum, double maximum)
    {
        if (!hasAttribute(name))
            return true;
        bool ok = false;
        const double read = attribute(name).trimmed().toDouble(&ok);
        if (!ok || read < minimum || read > maximum)
            return badAttribute(QLatin1String(name), attribute(name));
        value = read;
        return true;
    }

    // As with number, a missing attribute keeps the default; a present but empty one is an error.
    bool flag(const char *name, bool &value)
    {
        if (!hasAttribute(name))
            return true;
        const QString text = attribute(name).trimmed().toLower();
        if (text == QLatin1String("true") || text == QLatin1String("1"))
            value = true;
        else if (text == QLatin1String("false") || text == QLatin1String("0"))
            value = false;
        else
            return badAttribute(QLatin1String(name), attribute(name));
        return true;
    }

    bool readReport()
    {
        // False here means either that the XML is broken or that no element was found; the two get
        // different messages.
        if (!m_xml.readNextStartElement()) {
            if (m_xml.hasError())
                return fail(m_xml.errorString());
            return fail(NCReportDefinition::tr("Die Datei ist leer."));
        }
        if (m_xml.name() != QLatin1String("report"))
            return fail(NCReportDefinition::tr("Die Datei ist kein Bericht: Das äußere Element muss <report> sein."));
        m_definition.name = attribute("name");
        if (hasAttribute("pagesize")) {
            const QString size = attribute("pagesize").trimmed().toLower();
            static const QMap<QString, QPageSize::PageSizeId> sizes{{QStringLiteral("a3"), QPageSize::A3},
                                                                     {QStringLiteral("a4"), QPageSize::A4},
                                                                     {QStringLiteral("a5"), QPageSize::A5},
                                                                     {QStringLiteral("letter"), QPageSize::Letter},
                                                                     {QStringLiteral("legal"), QPageSize::Legal}};
            if (!sizes.contains(size))
                return badAttribute(QStringLiteral("pagesize"), attribute("pagesize"));
            m_definition.pageSize = QPageSize(sizes.value(size));
        }
        if (hasAttribute("orientation")) {
            const QString orientation = attribute("orientation").trimmed().toLower();
            if (orientation == QLatin1String("portrait"))
                m_definition.orientation = QPageLayout::Portrait;
            else if (orientation == QLatin1String("landscape"))
                m_definition.orientation = QPageLayout::Landscape;
            else
                return badAttribute(QStringLiteral("orientation"), attribute("orientation"));
        }
        if (hasAttribute("margins")) {
            // Blanks are collapsed first so that double ones do not produce empty parts. The four
            // numbers are left, top, right and bottom: "20 10 10 15" gives 20 on the left and 15
            // at the bottom.
            const QStringList parts = attribute("margins").simplified().split(QLatin1Char(' '));
            QVector<double> values;
            for (const QString &part : parts) {
                bool ok = false;
                const double value = part.toDouble(&ok);
                if (ok && value >= 0 && value <= 100)
                    values << value;
            }
            if (values.size() != 4)
                return badAttribute(QStringLiteral("margins"), attribute("margins"));
            m_definition.margins = QMarginsF(values[0], values[1], values[2], values[3]);
        }
        if (hasAttribute("font"))
            m_definition.fontFamily = attribute("font").trimmed();
        if (!number("fontsize", m_definition.fontSize, 4, 72) ||
            !number("captionwidth", m_definition.captionWidth, 0, 150))
            return false;

        // The sections may come in any order. A section that occurs twice is not an error: its
        // items are appended to those already read.
        while (m_xml.readNextStartElement()) {
            const auto name = m_xml.name();
            if (name == QLatin1String("datasource")) {
                if (!readDataSource())
                    return false;
            } else if (name == QLatin1String("pageheader")) {
                if (!readItems(m_definition.pageHeader, false))
                    return false;
            } else if (name == QLatin1String("body")) {
                if (!readItems(m_definition.body, true))
                    return false;
            } else if (name == QLatin1String("pagefooter")) {
                if (!readItems(m_definition.pageFooter, false))
                    return false;
            } else {
                return unknownElement();
            }
        }
        return true;
    }

    bool unknownElement()
    {
        return fail(NCReportDefinition::tr("Unbekanntes Element <%1>.").arg(m_xml.name().toString()));
    }

    bool readDataSource()
    {
        NCReportDataSource source;
        // Line and attributes have to be taken before the text is read, since that moves the
        // parser to the end tag, where the attributes are gone and the line may be a later one.
        source.line = int(m_xml.lineNumber());
        source.id = attribute("id").trimmed();
        source.connection = attribute("connection").trimmed();
        // A child element inside the query is an error. Characters such as < must be escaped or
        // put in CDATA in the template.
        source.sql = m_xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement).trimmed();
        if (m_xml.hasError())
            return fail(m_xml.errorString());
        if (source.id.isEmpty() || source.connection.isEmpty() || source.sql.isEmpty())
            return fail(
                NCReportDefinition::tr("Eine Datenquelle braucht die Attribute id und connection und eine Abfrage."),
                source.line);
        // Rows are later stored under the id, so a second source of the same name would replace
        // the first one's table. Ids are compared with regard to case.
        if (m_definition.dataSource(source.id))
            return fail(NCReportDefinition::tr("Die Datenquelle \"%1\" ist doppelt vereinbart.").arg(source.id),
                        source.line);
        m_definition.dataSources << source;
        return true;
    }

    bool readItems(QVector<NCReportItem> &items, bool inBody)
    {
        while (m_xml.readNextStartElement()) {
            NCReportItem item;
            if (!readItem(item, inBody))
                return false;
            items << item;
        }
        // The loop also ends on broken XML, so true is returned only if the parser reports no
        // error.
        return !m_xml.hasError() || fail(m_xml.errorString());
    }

    bool readCommon(NCReportItem &item)
    {
        // Kept in the item because validate complains about it only after the parser has reached
        // the end of the file.
        item.line = int(m_xml.lineNumber());
        item.visible = attribute("visible");
        if (!number("size", item.size, 4, 72) || !flag("bold", item.bold) || !flag("italic", item.italic))
            return false;
        if (hasAttribute("align")) {
            const QString align = attribute("align").trimmed().toLower();
            if (align == QLatin1String("left"))
                item.align = Qt::AlignLeft;
            else if (align == QLatin1String("center"))
                item.align = Qt::AlignHCenter;
            else if (align == QLatin1String("right"))
                item.align = Qt::AlignRight;
            else
                return badAttribute(QStringLiteral("align"), attribute("align"));
        }
        return true;
    }

    bool readItem(NCReportItem &item, bool inBody)
    {
        const auto name = m_xml.name();
        // Must run before any child is read, while the parser still stands on the item's start tag
        // and its attributes can be reached.
        if (!readCommon(item))
            return false;
        if (name == QLatin1String("text")) {
            item.kind = NCReportItem::Text;
            return readText(item.text);
        }
        if (name == QLatin1String("field")) {
            item.kind = NCReportItem::Field;
            // Caption and value can be given as attributes or as child elements. The attributes
            // are taken first, so a child <value> replaces the attribute, even with an empty text.
            item.text.plain = attribute("caption");
            item.value = attribute("value");
            while (m_xml.readNextStartElement()) {
                if (m_xml.name() == QLatin1String("caption")) {
                    // Plain text in the child replaces the caption attribute, but a child holding
                    // only translations leaves it: caption="Name" with one <tr lang="en"> keeps
                    // "Name" for the other languages.
                    if (!readText(item.text))
                        return false;
                } else if (m_xml.name() == QLatin1String("value")) {
                    item.value = m_xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement).trimmed();
                } else {
                    return unknownElement();
                }
            }
            return !m_xml.hasError() || fail(m_xml.errorString());
        }
        if (name == QLatin1String("line") || name == QLatin1String("space")) {
            const bool rule = name == QLatin1String("line");
            item.kind = rule ? NCReportItem::Line : NCReportItem::Space;
            // Defaults for an item without the attribute: a line is 0.3 thick, a space 4 high. A
            // line takes its height from "thickness", a space from "height".
            item.height = rule ? 0.3 : 4;
            if (!number(rule ? "thickness" : "height", item.height, 0, 200))
                return false;
            // Neither kind may have children. This call also moves the parser on to the end tag,
            // which the loop in readItems relies on.
            if (m_xml.readNextStartElement())
                return unknownElement();
            return !m_xml.hasError() || fail(m_xml.errorString());
        }
        // Details are allowed in the body and inside other details; in a page header or footer the
        // name falls through to the unknown element error.
        if (name == QLatin1String("detail") && inBody) {
            item.kind = NCReportItem::Detail;
            item.source = attribute("source").trimmed();
            return readItems(item.items, true);
        }
        return unknownElement();
    }

    // Characters and <tr lang="..."> children up to the end of the current element.
    bool readText(NCReportText &text)
    {
        QString plain;
        while (!m_xml.atEnd()) {
            switch (m_xml.readNext()) {
            case QXmlStreamReader::Characters:
                // Text can arrive in several pieces, for instance around a comment or a <tr>, so
                // it is collected and trimmed only at the end.
                plain += m_xml.text();
                break;
            case QXmlStreamReader::StartElement:
                if (m_xml.name() != QLatin1String("tr"))
                    return unknownElement();
                {
                    const QString language = attribute("lang").trimmed().toLower();
                    const QString translation =
                        m_xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement).trimmed();
                    if (m_xml.hasError())
                        return fail(m_xml.errorString());
                    // If a language occurs twice, the later translation wins.
                    text.translations.insert(language, translation);
                }
                break;
            case QXmlStreamReader::EndElement:
                // This is the end of the text's own element, as readElementText has already
                // consumed the end tag of every <tr>. Blank text, such as the line breaks between
                // translations, does not overwrite a caption set before.
                if (!plain.trimmed().isEmpty())
                    text.plain = plain.trimmed();
                return true;
            default:
                break;
            }
        }
        // Reached only when the parser stops before the end tag, as with a truncated template.
        return fail(m_xml.errorString());
    }

    // Walks the items and those nested in details. pageTexts says whether {page} and {pages} are
    // allowed, which holds for header and footer. Column names are not checked here, as they are
    // known only once the query has run; NCReportData::read does that.
    bool checkTexts(const QVector<NCReportItem> &items, bool pageTexts)
    {
        for (const NCReportItem &item : items) {
            if (item.kind == NCReportItem::Detail && !m_definition.dataSource(item.source))
                return fail(NCReportDefinition::tr("Die Datenquelle \"%1\" ist nicht vereinbart.").arg(item.source),
                            item.line);
            // The same texts are searched as in NCReportData::read: caption or text, value,
            // visible and all translations. An item field that may hold references has to be added
            // in both places.
            QStringList texts{item.text.plain, item.value, item.visible};
            texts += item.text.translations.values();
            for (const QString &text : qAsConst(texts)) {
                for (const auto &reference : NCReportDefinition::references(text)) {
                    // No column means a placeholder, and only page, pages and date are known. So a
                    // typing error such as {dat} is refused here instead of being printed.
                    if (reference.second.isEmpty()) {
                        if (isPagePlaceholder(reference.first) && !pageTexts)
                            return fail(NCReportDefinition::tr("{page} und {pages} stehen nur in der Kopf- und "
                                                               "Fußzeile."),
                                        item.line);
                        if (!isPagePlaceholder(reference.first) && reference.first != QLatin1String("date"))
                            return fail(NCReportDefinition::tr("Unbekannter Platzhalter {%1}.").arg(reference.first),
                                        item.line);
                    } else if (!m_definition.dataSource(reference.first)) {
                        return fail(
                            NCReportDefinition::tr("Die Datenquelle \"%1\" ist nicht vereinbart.").arg(reference.first),
                            item.line);
                    }
                }
            }
            if (!checkTexts(item.items, pageTexts))
                return false;
        }
        return true;
    }

    bool validate()
    {
        return checkTexts(m_definition.pageHeader, true) && checkTexts(m_definition.body, false) &&
               checkTexts(m_definition.pageFooter, true);
    }

    QXmlStreamReader m_xml;
    NCReportDefinition &m_definition;
};
} // namespace

// The exact language comes first, even if its translation is empty, then the plain text. With
// translations but no plain text the first translation is used, so that an item does not vanish in
// a language nobody has translated.
QString NCReportText::text(const QString &language) const
{
    const auto it = translations.constFind(language);
    if (it != translations.constEnd())
        return it.value();
    if (!translations.isEmpty() && plain.isEmpty())
        return translations.first();
    return plain;
}

// Starts from a fresh definition, so nothing of an earlier template remains. After a failure the
// object holds whatever was read up to the mistake and must not be used; error is emptied on
// success.
bool NCReportDefinition::read(const QByteArray &xml, QString *error, int *errorLine)
{
    *this = NCReportDefinition();
    Reader reader(xml, *this);
    const bool ok = reader.read();
    if (error)
        *error = reader.error;
    if (errorLine)
        *errorLine = reader.errorLine;
    return ok;
}

// The page size is stored upright and the orientation apart: A4 gives 210 x 297, in landscape 297
// x 210.
QSizeF NCReportDefinition::pageSizeMillimetres() const
{
    const QSizeF size = pageSize.size(QPageSize::Millimeter);
    return orientation == QPageLayout::Landscape ? size.transposed() : size;
}

// The pointer leads into the dataSources list and is valid only until that list changes; null
// means the id is not declared.
const NCReportDataSource *NCReportDefinition::dataSource(const QString &id) const
{
    for (const NCReportDataSource &source : dataSources)
        if (source.id == id)
            return &source;
    return nullptr;
}

const QRegularExpression &NCReportDefinition::referencePattern()
{
    // A name begins with a letter or underscore, followed by at most one column after a dot.
    // "{orders.total}" gives "orders" and "total", "{date}" gives "date" and an empty column. "{
    // date }" and "{a.b.c}" do not match and remain ordinary text.
    static const QRegularExpression pattern(
        QStringLiteral("\\{([A-Za-z_][A-Za-z0-9_]*)(?:\\.([A-Za-z_][A-Za-z0-9_]*))?\\}"));
    return pattern;
}

// Pairs of name and column in the order of the text, repeats included. The column is empty for a
// placeholder, which is how callers tell the two kinds apart.
QVector<QPair<QString, QString>> NCReportDefinition::references(const QString &text)
{
    QVector<QPair<QString, QString>> found;
    auto matches = referencePattern().globalMatch(text);
    while (matches.hasNext()) {
        const auto match = matches.next();
        found << qMakePair(match.captured(1), match.captured(2));
    }
    return found;
}
