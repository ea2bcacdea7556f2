// A new diary: built from the schema in a temporary file with the rows every diary has, opened
// as the working copy and announced; it gets a real file with its first save.
#include "kavdocument.h"
#include "kavdocumentupgrade.h"
#include "kavtempfiles.h"
#include "kaveditmarks.h"
#include "kavdocumenttransactions.h"
#include "kavattacheddocuments.h"
#include "kavdocumentmodels.h"
#include "kavdocumentmeta.h"
#include "kavdocumentimages.h"

#include "kavallentrytablemodel.h"
#include "kavdocumentshell.h"
#include "kavschema.h"
#include "kavsqltablemodel.h"
#include "ovxlanguagecode.h"
#include "userport.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSettings>
#include <QSqlError>

namespace {
// Creates a new diary in a temporary file and provides the factory word lists for completion. The
// schema script runs first, since the master models need its tables; the models then append the
// first rows, all within one transaction bracket. Only after that is the lifecycle told of the
// file and documentOpened emitted. The word lists go to the settings through a writer that all
// documents share and that is held in a function-local static, so it exists from its first use on.
KAVDocument::CompleterListWriter &completerListWriter()
{
    static KAVDocument::CompleterListWriter writer;
    return writer;
}

// Ends the document's transaction when create is left early, so what ran is committed.
class TransactionGuard
{
public:
    // Opens the bracket at once, so the document's connection must already be open.
    explicit TransactionGuard(KAVDocument *document)
        : m_document(document)
    {
        m_document->transactions().begin();
    }
    ~TransactionGuard() { finish(); }
    // Not copyable, because two guards would end the same bracket twice.
    TransactionGuard(const TransactionGuard &) = delete;
    TransactionGuard &operator=(const TransactionGuard &) = delete;

    // May be called more than once: only the first call ends the bracket, and the destructor then
    // does nothing.
    void finish()
    {
        if (m_active)
            m_document->transactions().end();
        m_active = false;
    }

private:
    KAVDocument *m_document;
    bool m_active = true;
};

// A factory word list and the settings groups it lives in, below "completer_<language>".
struct FactoryList {
    // The texts are untranslated source strings; writeFactoryCompleterLists passes them through
    // tr() when it uses them.
    const char *group;
    const char *list;
    // Passed to the writer unchanged; the two lists below "Mängel" share the index 2.
    int listIndex;
    QList<const char *> entries;
};

const QString FileVersion = QStringLiteral("0.4");
} // namespace

// Replaces the writer for all documents of the process; an empty function turns the writing of
// word lists off.
void KAVDocument::setCompleterListWriter(CompleterListWriter writer)
{
    completerListWriter() = std::move(writer);
}

bool KAVDocument::create()
{
    if (m_lifecycle.isValid())
        return false;
    // The parts outlive a single diary, so what they remember of the one before is reset first.
    upgrade().setUpgraded(false);
    tempFiles().forgetHanded();

    ovx::UserPort &port = userPort();
    const QString file = KAVTempFiles::create(QString());
    if (file.isEmpty()) {
        ovx::critical(port, tr("Datenbankfehler"), tr("Die temporäre Datei konnte nicht angelegt werden."));
        return false;
    }
    // A failed open leaves the connection with the document, which is why its lastError can be
    // shown here.
    if (!openDocumentConnection(file)) {
        ovx::critical(port, tr("Datenbankfehler"), connection().lastError().text());
        return false;
    }

    // Starts only now because the bracket works on the connection just opened. It spans everything
    // from the schema to the first report.
    TransactionGuard transaction(this);
    if (KavSchema::runScript(connection(), KavSchema::DiaryCreateScript) != KavSchema::ScriptResult::Ok) {
        ovx::critical(port, tr("interner Fehler"), tr("Datenbank-Initialisierung fehlgeschlagen."));
        return false;
    }
    models().setupMasterModels();
    meta().setFileVersionText(FileVersion);

    // Rows appended to the meta and kav models are written by the submitAllFetched calls further
    // down, not here.
    models().modelMeta()->appendRow({{QStringLiteral("key"), QStringLiteral("fileversion")}, {QStringLiteral("value"), FileVersion}});
    models().modelMeta()->appendRow(
        {{QStringLiteral("key"), QStringLiteral("documentImport")}, {QStringLiteral("value"), QStringLiteral("noAction")}});
    const QString empty = QStringLiteral("");
    // The diary's single settings row with the fixed id 1. logo_image_id is a null variant of
    // integer type, so the field holds NULL and not the id 0.
    models().modelKav()->appendRow({
        {QStringLiteral("id"), 1},
        {QStringLiteral("name"), tr("Neues Ostrand")},
        {QStringLiteral("logo_image_id"), QVariant(QVariant::Int)},
        {QStringLiteral("logo_align"), 2},
        {QStringLiteral("headline_left"), tr("Neues Ostrand")},
        {QStringLiteral("headline_center"), empty},
        {QStringLiteral("headline_right"), empty},
        {QStringLiteral("footer_left"), tr("Tarvelo")},
        {QStringLiteral("footer_center"), tr("Ostrand")},
        {QStringLiteral("footer_right"), tr("www.tarvelo.de")},
        {QStringLiteral("createdate"), QDate::currentDate()},
        {QStringLiteral("entrycounter"), 0},
        {QStringLiteral("email_subject"), empty},
        {QStringLiteral("email_body"), empty},
        {QStringLiteral("display_empty_categories"), false},
    });
    models().modelMeta()->submitAllFetched();
    models().modelKav()->submitAllFetched();

    models().appendCompany1(tr("Bauherr"));
    models().appendCompany1(tr("Bauleitung"));
    models().appendCompany1(tr("Architekt"));
    models().modelCompany1()->submitAllFetched();

    // A new diary starts with one report, appended the same way as later ones.
    models().appendEntry();
    models().modelEntryAll()->submitAllFetched();
    // Ended explicitly, so that the receivers of documentOpened run after the bracket and not
    // inside it.
    transaction.finish();

    // Comes after the last step that can return early, so a failed create never marks the document
    // as created.
    m_lifecycle.markCreated(file);
    // The folder is made before the signal, so that receivers can already use it.
    images().createImageFolder();

    emit documentOpened(this);

    writeFactoryCompleterLists();
    // Cleared last, because the rows written above have marked the document as changed. Without
    // this, closing an untouched new diary would ask to save it.
    changes().clear();
    marks().clear();
    attachments().setDocumentsChanged(false);
    return true;
}

void KAVDocument::writeFactoryCompleterLists()
{
    const CompleterListWriter &write = completerListWriter();
    if (!write)
        return;
    // QT_TRANSLATE_NOOP only marks the texts for translation in the context KAVDocument; the tr()
    // calls below look them up in the same context.
    const FactoryList lists[] = {
        {QT_TRANSLATE_NOOP("KAVDocument", "Baustoffe"), QT_TRANSLATE_NOOP("KAVDocument", "Einheit"), 5,
         {QT_TRANSLATE_NOOP("KAVDocument", "m"), QT_TRANSLATE_NOOP("KAVDocument", "m²"),
          QT_TRANSLATE_NOOP("KAVDocument", "m³"), QT_TRANSLATE_NOOP("KAVDocument", "kg"),
          QT_TRANSLATE_NOOP("KAVDocument", "t")}},
        {QT_TRANSLATE_NOOP("KAVDocument", "Mängel"), QT_TRANSLATE_NOOP("KAVDocument", "Raumname"), 2,
         {QT_TRANSLATE_NOOP("KAVDocument", "Büro"), QT_TRANSLATE_NOOP("KAVDocument", "Küche"),
          QT_TRANSLATE_NOOP("KAVDocument", "WC"), QT_TRANSLATE_NOOP("KAVDocument", "Flur"),
          QT_TRANSLATE_NOOP("KAVDocument", "Treppenhaus"), QT_TRANSLATE_NOOP("KAVDocument", "Zimmer")}},
        {QT_TRANSLATE_NOOP("KAVDocument", "Mängel"), QT_TRANSLATE_NOOP("KAVDocument", "Raumbuch-Nr."), 2,
         {QT_TRANSLATE_NOOP("KAVDocument", "UG-001"), QT_TRANSLATE_NOOP("KAVDocument", "EG-001"),
          QT_TRANSLATE_NOOP("KAVDocument", "OG-001"), QT_TRANSLATE_NOOP("KAVDocument", "DG-001")}},
    };
    QSettings settings;
    const int language = ovx::storedLanguageCode(settings, QStringLiteral("language"));
    // Lists are kept per language. With a stored code of 1 and untranslated names, the first list
    // is looked for as the child group "Einheit" of "completer_1/Baustoffe".
    const QString root = QStringLiteral("completer_%1").arg(language);
    for (const FactoryList &list : lists) {
        const QString group = tr(list.group);
        const QString name = tr(list.list);
        settings.beginGroup(root + QLatin1Char('/') + group);
        // A list that already exists is left as it is, so the user's own entries survive the
        // creation of another diary.
        const bool exists = settings.childGroups().contains(name);
        // Must come before the continue, otherwise the next beginGroup would nest inside this
        // group.
        settings.endGroup();
        if (exists)
            continue;
        QStringList entries;
        for (const char *entry : list.entries)
            entries << tr(entry);
        write(list.listIndex, group, name, entries);
    }
}
