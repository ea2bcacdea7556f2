// The models of the tables that are not tied to a report: meta, the project row, the address
// lists and their items, the two company lists, all reports and the predecessor numbers.
#include "kavdocumentmodels.h"

#include "ovxsqlerror.h"
#include "ovxtextdocument.h"

#include "kavdocument.h"
#include "kavdocumentupgrade.h"
#include "kavdocumenttransactions.h"

#include "kavallentrytablemodel.h"
#include "kavcolumns.h"
#include "kavdatarepair.h"
#include "kavreportnumber.h"
#include "kavsqltablemodel.h"
#include "ovxfonts.h"

#include <QFont>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextDocument>

#include <iterator>

namespace {
using namespace KavColumns;

const ColumnSpec MetaColumns[] = {
    {"key", nullptr, Text, 0},
    {"value", nullptr, Text, 0},
};

const ColumnSpec KavColumnSpecs[] = {
    {"id", nullptr, Int, 0},
    {"name", nullptr, Text, 0},
    {"logo_image_id", nullptr, Int, 0},
    {"logo_align", nullptr, Int, 0},
    {"headline_left", nullptr, Text, 0},
    {"headline_center", nullptr, Text, 0},
    {"headline_right", nullptr, Text, 0},
    {"footer_left", nullptr, Text, 0},
    {"footer_center", nullptr, Text, 0},
    {"footer_right", nullptr, Text, 0},
    {"createdate", nullptr, DateTime, 0},
    {"entrycounter", nullptr, Int, 0},
    {"display_empty_categories", nullptr, Bool, 0},
};

const ColumnSpec AddresslistColumns[] = {
    {"id", nullptr, Int, 0},
    {"name", QT_TRANSLATE_NOOP("KAVDocument", "Adressenliste"), Text, 0},
};

// Both company lists; the title of type follows per list.
const ColumnSpec CompanyColumns[] = {
    {"id", nullptr, Int, 0},
    {"category", nullptr, Int, 0},
    {"type", nullptr, Text, 0},
    {"firstname", QT_TRANSLATE_NOOP("KAVDocument", "Vorname"), Text, 0},
    {"lastname", QT_TRANSLATE_NOOP("KAVDocument", "Nachname"), Text, 0},
    {"company", QT_TRANSLATE_NOOP("KAVDocument", "Firma"), Text, 0},
    {"street", QT_TRANSLATE_NOOP("KAVDocument", "Straße"), Text, 0},
    {"plz", QT_TRANSLATE_NOOP("KAVDocument", "PLZ"), Text, 0},
    {"city", QT_TRANSLATE_NOOP("KAVDocument", "Stadt"), Text, 0},
    {"telephone", QT_TRANSLATE_NOOP("KAVDocument", "Telefon"), Text, 0},
    {"telefax", QT_TRANSLATE_NOOP("KAVDocument", "Fax"), Text, 0},
    {"mobile", QT_TRANSLATE_NOOP("KAVDocument", "Handy"), Text, 0},
    {"email", QT_TRANSLATE_NOOP("KAVDocument", "E-Mail"), Text, 0},
};

const ColumnSpec EntryColumns[] = {
    {"id", nullptr, Int, 0},
    {"locked", nullptr, Int, 0},
    {"persistent_document", nullptr, ByteArray, 0},
    {"persistent_document_ct", nullptr, Text, 0},
    {"number", QT_TRANSLATE_NOOP("KAVDocument", "Baubericht"), Text, 0},
    {"inspection_date", QT_TRANSLATE_NOOP("KAVDocument", "Datum"), Date, 0},
    {"inspection_time_from", nullptr, Time, 0},
    {"inspection_time_to", nullptr, Time, 0},
    {"env_time", nullptr, Time, 0},
    {"env_weather1", nullptr, Text, 0},
    {"env_weather2", nullptr, Text, 0},
    {"env_weather3", nullptr, Text, 0},
    {"env_temperature", nullptr, Text, 0},
    {"env_humidity", nullptr, Text, 0},
    {"progress", nullptr, Text, 0},
    {"deficiencies", nullptr, Text, 0},
    {"tests", nullptr, Text, 0},
    {"interventions", nullptr, Text, 0},
    {"special_incidents", nullptr, Text, 0},
    {"construction_material_sample", nullptr, Bool, 0},
    {"notice", nullptr, Text, 0},
    {"print_notice", nullptr, Bool, 0},
    {"print_telephone_notice", nullptr, Bool, 0},
    {"user_id", QT_TRANSLATE_NOOP("KAVDocument", "Autor"), Text, 0},
    {"creation_date", nullptr, DateTime, 0},
    {"exported_by_app", nullptr, Bool, 0},
    {"import_version", nullptr, DateTime, 0},
};

const ColumnSpec ExternalEntryNumberColumns[] = {
    {"number", nullptr, Text, 0},
    {"filepath", nullptr, Text, 0},
};

// Code 4: the cell shows no text, only its check box.
const ColumnSpec AddresslistItemColumns[] = {
    {"id", nullptr, Int, 0},
    {"addresslist_id", nullptr, Int, 0},
    {"active", QT_TRANSLATE_NOOP("KAVDocument", "AN"), Bool, 4},
    {"bcc", QT_TRANSLATE_NOOP("KAVDocument", "BCC"), Bool, 4},
    {"type", QT_TRANSLATE_NOOP("KAVDocument", "Typ/Gewerk"), Text, 0},
    {"lastname", QT_TRANSLATE_NOOP("KAVDocument", "Nachname"), Text, 0},
    {"company", QT_TRANSLATE_NOOP("KAVDocument", "Firma"), Text, 0},
    {"email", QT_TRANSLATE_NOOP("KAVDocument", "E-Mail"), Text, 0},
};

const QString PosField = QStringLiteral("pos");

// A model of the document on its connection, with its table and columns set up.
template <typename Model, std::size_t N>
Model *newModel(KAVDocument *document, int tableKind, const char *table, const ColumnSpec (&columns)[N],
                bool manualSubmit = true)
{
    auto *model = new Model(tableKind, document, document->connection());
    if (manualSubmit)
        model->setEditStrategy(QSqlTableModel::OnManualSubmit);
    model->setTable(QString::fromLatin1(table));
    applyColumns(model, columns);
    return model;
}
} // namespace

void KAVDocumentModels::setupMasterModels()
{
    const auto ready = [this](KAVSqlTableModel *model, bool ids) {
        model->select();
        if (ids)
            connectIdGenerator(model);
    };
    if (!m_modelMeta) {
        m_modelMeta = newModel<KAVSqlTableModel>(&m_document, KAVSqlTableModel::KindMeta, "meta", MetaColumns);
        ready(m_modelMeta, false);
    }
    if (!m_modelKav) {
        m_modelKav = newModel<KAVSqlTableModel>(&m_document, KAVSqlTableModel::KindKav, "kav", KavColumnSpecs);
        ready(m_modelKav, true);
    }
    if (!m_modelAddresslist) {
        m_modelAddresslist =
            newModel<KAVSqlTableModel>(&m_document, KAVSqlTableModel::KindAddresslist, "addresslist", AddresslistColumns);
        ready(m_modelAddresslist, true);
    }
    const struct {
        KAVSqlTableModel *KAVDocumentModels::*member;
        int kind;
        const char *filter;
        const char *typeTitle;
    } companyLists[] = {
        {&KAVDocumentModels::m_modelCompany1, KAVSqlTableModel::KindCompany1, "category = '1' OR category = '-1'",
         QT_TRANSLATE_NOOP("KAVDocument", "Typ")},
        {&KAVDocumentModels::m_modelCompany2, KAVSqlTableModel::KindCompany2, "category = '2' OR category = '-2'",
         QT_TRANSLATE_NOOP("KAVDocument", "Gewerk")},
    };
    for (const auto &list : companyLists) {
        KAVSqlTableModel *&model = this->*list.member;
        if (model)
            continue;
        model = newModel<KAVSqlTableModel>(&m_document, list.kind, "company", CompanyColumns);
        model->setFilter(QString::fromLatin1(list.filter));
        model->setSort(model->fieldIndex(PosField), Qt::AscendingOrder);
        applyColumn(model, {"type", list.typeTitle, 0, 0});
        ready(model, true);
    }
    if (!m_modelEntryAll) {
        m_modelEntryAll = newModel<KAVAllEntryTableModel>(&m_document, KAVSqlTableModel::KindEntryAll, "entry", EntryColumns);
        ready(m_modelEntryAll, true);
        // A diary whose rows were tidied and repaired, unchanged since, is not read for it again.
        KAVDocumentUpgrade &upgrade = m_document.upgrade();
        upgrade.setChecksRecorded(KavDataRepair::checksRecorded(m_document.connection()));
        upgrade.setEntryRowsTidied(upgrade.checksRecorded() || tidyEntryRows());
    }
    if (!m_modelExternalEntryNumber) {
        // Qt's default edit strategy: rows are written when the current row changes.
        m_modelExternalEntryNumber = newModel<KAVSqlTableModel>(&m_document, KAVSqlTableModel::KindMeta, "external_entry_number",
                                                                ExternalEntryNumberColumns, false);
        ready(m_modelExternalEntryNumber, false);
    }
}

// Stores every report number without the draft mark an older diary wrote into it (the mark is
// shown from the locked flag) and plain report texts as rich text. Only the values that change
// are written, in one transaction; the model then reads the rows again.
bool KAVDocumentModels::tidyEntryRows()
{
    struct Change {
        QVariant id;
        QString field;
        QString value;
    };
    QList<Change> changes;
    {
        QSqlQuery read(m_document.connection());
        read.setForwardOnly(true);
        const QStringList &richFields = richTextFields();
        // Only rows that may need a change are read: a number of digits alone keeps its text,
        // and a text that begins with an HTML document type is rich text already (the editor
        // stores it so). The rows read are checked in full. The field names come from the
        // fixed list, never from the file.
        QStringList stored;
        for (const QString &field : richFields)
            stored << QStringLiteral("IFNULL(%1, '') LIKE '<!doctype%'").arg(field);
        if (!read.exec(QStringLiteral("SELECT id, number, %1 FROM entry WHERE number GLOB '*[^0-9]*' OR NOT (%2)")
                           .arg(richFields.join(QStringLiteral(", ")), stored.join(QStringLiteral(" AND ")))))
            return false;
        RichTexts richTexts(TextSource::Diary);
        while (read.next()) {
            const QVariant id = read.value(0);
            const QString number = read.value(1).toString();
            const QString tidied = KavReportNumber::withoutDraftMark(number);
            if (tidied != number)
                changes << Change{id, QStringLiteral("number"), tidied};
            for (int i = 0; i < richFields.size(); ++i) {
                const QString text = read.value(2 + i).toString();
                if (ovx::isStoredRichText(text))
                    continue;
                changes << Change{id, richFields.at(i), richTexts.of(text)};
            }
        }
    }
    if (changes.isEmpty())
        return true;
    bool written = true;
    // Like a model's submit, a failed write stops the pass and keeps what was written before.
    m_document.transactions().begin();
    {
        // The field names come from the fixed list above, never from the file.
        QHash<QString, QSqlQuery> updates;
        for (const Change &change : qAsConst(changes)) {
            auto update = updates.find(change.field);
            if (update == updates.end()) {
                update = updates.insert(change.field, QSqlQuery(m_document.connection()));
                update->prepare(QStringLiteral("UPDATE entry SET %1 = :value WHERE id = :id").arg(change.field));
            }
            update->bindValue(QStringLiteral(":value"), change.value);
            update->bindValue(QStringLiteral(":id"), change.id);
            if (!update->exec()) {
                qCDebug(ovxDiagnostics, "SQL-Error: %s", qPrintable(update->lastError().text()));
                written = false;
                break;
            }
        }
    }
    written = m_document.transactions().end() && written;
    m_modelEntryAll->select();
    return written;
}

void KAVDocumentModels::setupAddresslistModels(int addresslistId)
{
    if (m_modelAddresslistItems.contains(addresslistId))
        return;
    auto *model = newModel<KAVSqlTableModel>(&m_document, KAVSqlTableModel::KindAddresslistItem, "addresslist_item",
                                             AddresslistItemColumns);
    model->setFilter(QStringLiteral("addresslist_id = '%1'").arg(addresslistId));
    model->select();
    m_modelAddresslistItems.insert(addresslistId, model);
    connectIdGenerator(model);
}

KAVSqlTableModel *KAVDocumentModels::modelAddresslistItem(int addresslistId)
{
    setupAddresslistModels(addresslistId);
    return m_modelAddresslistItems.value(addresslistId);
}

void KAVDocumentModels::releaseModels()
{
    delete m_modelMeta;
    m_modelMeta = nullptr;
    delete m_modelKav;
    m_modelKav = nullptr;
    delete m_modelAddresslist;
    m_modelAddresslist = nullptr;
    qDeleteAll(m_modelAddresslistItems);
    m_modelAddresslistItems.clear();
    delete m_modelCompany1;
    m_modelCompany1 = nullptr;
    delete m_modelCompany2;
    m_modelCompany2 = nullptr;
    delete m_modelExternalEntryNumber;
    m_modelExternalEntryNumber = nullptr;
    delete m_modelEntryAll;
    m_modelEntryAll = nullptr;
    releaseEntryModels();
}

const QStringList &KAVDocumentModels::richTextFields()
{
    static const QStringList fields{QStringLiteral("progress"), QStringLiteral("tests"),
                                    QStringLiteral("interventions"), QStringLiteral("special_incidents"),
                                    QStringLiteral("notice")};
    return fields;
}

bool KAVDocumentModels::isRichTextField(const QString &table, const QString &field)
{
    return table == QLatin1String("entry") && richTextFields().contains(field);
}


bool KAVDocumentModels::isRichTextDocument(const QString &text)
{
    int start = 0;
    while (start < text.size() && text.at(start).isSpace())
        ++start;
    const QStringRef head = text.midRef(start);
    if (head.startsWith(QLatin1String("<!doctype"), Qt::CaseInsensitive))
        return true;
    if (!head.startsWith(QLatin1String("<html"), Qt::CaseInsensitive))
        return false;
    const QChar next = head.size() > 5 ? head.at(5) : QChar();
    return next == QLatin1Char('>') || next.isSpace();
}

namespace {
// The document that converts plain report texts: the report texts' base size (not the
// platform's default font size) and paragraphs without margins.
void prepareConversion(QTextDocument &document)
{
    QFont font = document.defaultFont();
    font.setPointSizeF(ovx::RichTextBasePointSize);
    document.setDefaultFont(font);
    document.setDefaultStyleSheet(QStringLiteral("p {margin-top: 0px; margin-bottom: 0px;}"));
}

QString convertedIn(QTextDocument &document, const QString &text)
{
    document.setHtml(Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal));
    return document.toHtml(QByteArray());
}
} // namespace

QString KAVDocumentModels::richTextOf(const QString &text, TextSource source)
{
    if (source == TextSource::Diary ? ovx::isStoredRichText(text) : isRichTextDocument(text))
        return text;
    OvxTextDocument document;
    prepareConversion(document);
    return convertedIn(document, text);
}

KAVDocumentModels::RichTexts::RichTexts(TextSource source)
    : m_source(source)
{
}

KAVDocumentModels::RichTexts::~RichTexts() = default;

namespace {
// A text whose HTML form is one paragraph of its characters, escaped, each line break a <br />:
// no white space but single spaces between other characters and single line breaks between
// lines of text, and only characters the HTML round trip keeps as they are (no control, format
// or surrogate characters, no other kind of space). Any other text takes the document's way.
bool isSimpleParagraph(const QString &text)
{
    if (text.isEmpty())
        return false;
    const QChar *chars = text.constData();
    const int size = text.size();
    for (int i = 0; i < size; ++i) {
        const QChar c = chars[i];
        if (c == QLatin1Char(' ') || c == QLatin1Char('\n')) {
            if (i == 0 || i == size - 1)
                return false;
            const QChar before = chars[i - 1];
            const QChar after = chars[i + 1];
            if (before == QLatin1Char(' ') || before == QLatin1Char('\n') || after == QLatin1Char(' ')
                || after == QLatin1Char('\n'))
                return false;
            continue;
        }
        if (c.unicode() < 0x80) {
            if (c.unicode() < 0x21 || c.unicode() == 0x7f)
                return false;
            continue;
        }
        if (c.isSpace() || c.isSurrogate() || c.unicode() == 0xfffc)
            return false;
        // Right-to-left text keeps to the document, which may mark the paragraph's direction.
        if (c.direction() != QChar::DirL && c.direction() != QChar::DirON && c.direction() != QChar::DirEN
            && c.direction() != QChar::DirES && c.direction() != QChar::DirET && c.direction() != QChar::DirCS
            && c.direction() != QChar::DirNSM)
            return false;
        switch (c.category()) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Other_PrivateUse:
        case QChar::Other_NotAssigned:
        case QChar::Separator_Space:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return false;
        default:
            break;
        }
    }
    return true;
}
} // namespace

bool KAVDocumentModels::RichTexts::learnParagraph()
{
    // The frame of a one-paragraph text as this document writes it, learnt from a probe.
    const QString probe = QStringLiteral("x");
    const QString tail = QStringLiteral("</p></body></html>");
    const QString html = convertedIn(*m_document, probe);
    if (!html.endsWith(probe + tail))
        return false;
    m_paragraphHead = html.left(html.size() - probe.size() - tail.size());
    m_paragraphTail = tail;
    return true;
}

QString KAVDocumentModels::RichTexts::of(const QString &text)
{
    auto found = m_converted.constFind(text);
    if (found != m_converted.constEnd())
        return found.value();
    if (m_source == TextSource::Diary ? ovx::isStoredRichText(text) : isRichTextDocument(text))
        return text;
    if (!m_document) {
        m_document = std::make_unique<OvxTextDocument>();
        // Nothing of one text is to be undone by the next.
        m_document->setUndoRedoEnabled(false);
        prepareConversion(*m_document);
        m_paragraphKnown = learnParagraph();
    }
    // Texts repeat within a few reports (empty ones above all); a run over many reports of texts
    // of their own keeps no more than a few of them.
    if (m_converted.size() >= 256)
        m_converted.clear();
    if (m_paragraphKnown && isSimpleParagraph(text)) {
        // What the document would write, without building it.
        QString html;
        html.reserve(m_paragraphHead.size() + text.size() + text.size() / 4 + m_paragraphTail.size());
        html += m_paragraphHead;
        for (const QChar c : text) {
            switch (c.unicode()) {
            case '\n':
                html += QLatin1String("<br />");
                break;
            case '&':
                html += QLatin1String("&amp;");
                break;
            case '<':
                html += QLatin1String("&lt;");
                break;
            case '>':
                html += QLatin1String("&gt;");
                break;
            case '"':
                html += QLatin1String("&quot;");
                break;
            default:
                html += c;
                break;
            }
        }
        html += m_paragraphTail;
        return m_converted.insert(text, html).value();
    }
    return m_converted.insert(text, convertedIn(*m_document, text)).value();
}
