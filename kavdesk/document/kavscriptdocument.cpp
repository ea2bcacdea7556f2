/*
 * Gives report and import scripts their view of an open diary, as the global object "document" of
 * a QScriptEngine. Calls from a script are mostly passed on to the part of KAVDocument that does
 * the work: images, photo album state, models, transactions, temp files or report numbers. Table
 * models go out inside a script wrapper, while the append methods hand back plain numbers. The
 * object itself keeps just the document pointer and the predicate that decides which image paths a
 * script may read. Real logic of its own sits in the caption lookup, the number format and the
 * time recording import.
 */
#include "kavscriptdocument.h"

#include "kavallentrytablemodel.h"
#include "kavdocument.h"
#include "kavtempfiles.h"
#include "kavdocumenttransactions.h"
#include "kavphotoalbumstate.h"
#include "kavreportnumbers.h"
#include "kavdocumentmodels.h"
#include "kavdocumentimages.h"
#include "kavscriptsqltablemodel.h"
#include "kavsqltablemodel.h"

#include <QDate>
#include <QLocale>
#include <QScriptEngine>

namespace {
// Column names used by the time recording import. The id is read from the workforce row;
// person_count and person_type are written to both the workforce and the time recording model, so
// a rename has to cover both tables.
const QString IdField = QStringLiteral("id");
const QString PersonCountField = QStringLiteral("person_count");
const QString PersonTypeField = QStringLiteral("person_type");

// The captions of getTranslation, by number from 1.
const char *const Captions[] = {
    QT_TRANSLATE_NOOP("KAVScriptDocument", "zur&uumlck"),
    QT_TRANSLATE_NOOP("KAVScriptDocument", "weiter"),
    QT_TRANSLATE_NOOP("KAVScriptDocument", "Fotoalbum: "),
    QT_TRANSLATE_NOOP("KAVScriptDocument", "Mängel:"),
    QT_TRANSLATE_NOOP("KAVScriptDocument", "Verzüge:"),
    QT_TRANSLATE_NOOP("KAVScriptDocument", "Wichtige Baumaßnahmen:"),
    QT_TRANSLATE_NOOP("KAVScriptDocument", "Prüfungen / Messungen:"),
    QT_TRANSLATE_NOOP("KAVScriptDocument", "Arbeitsabläufe: %1"),
    QT_TRANSLATE_NOOP("KAVScriptDocument", "Probekörper:"),
    QT_TRANSLATE_NOOP("KAVScriptDocument", "Es wurden Probekörper hergestellt. Siehe hierzu anliegendes Protokoll."),
    QT_TRANSLATE_NOOP("KAVScriptDocument", "Pläne und Dokumente:"),
    QT_TRANSLATE_NOOP("KAVScriptDocument", "Übergeben an: %1"),
    QT_TRANSLATE_NOOP("KAVScriptDocument", "Geräte und Maschinen:"),
    QT_TRANSLATE_NOOP("KAVScriptDocument", "Stillstandsgründe: "),
    QT_TRANSLATE_NOOP("KAVScriptDocument", "Foto %1 von %2 von Mängel"),
    QT_TRANSLATE_NOOP("KAVScriptDocument", "Foto %1 von %2 von Wichtige Baumaßnahmen"),
    QT_TRANSLATE_NOOP("KAVScriptDocument", "Foto %1 von %2 aus Mängel"),
    QT_TRANSLATE_NOOP("KAVScriptDocument", "Foto %1 von %2 aus Wichtige Baumaßnahmen"),
    QT_TRANSLATE_NOOP("KAVScriptDocument", "Bilder zur Mängelerfassung"),
    QT_TRANSLATE_NOOP("KAVScriptDocument", "Bild %1 von %2 von Mängel"),
    QT_TRANSLATE_NOOP("KAVScriptDocument", "Bilder zu Wichtige Baumaßnahmen"),
    QT_TRANSLATE_NOOP("KAVScriptDocument", "Bild %1 von %2 von Wichtige Baumaßnahmen"),
};
// Taken from the array, so a new caption at the end raises the upper bound of getTranslation by
// itself. Scripts address captions by position: inserting or removing one in the middle shifts the
// number of each caption after it.
constexpr int CaptionCount = int(sizeof(Captions) / sizeof(Captions[0]));
} // namespace

// Makes the document reachable from scripts run by this engine. A second call on the same engine
// replaces the "document" property with a new view, which carries its own predicate.
void KAVDocument::registerScriptDocument(QScriptEngine *engine, std::function<bool(const QString &)> mayRead)
{
    // With ScriptOwnership the engine's garbage collector deletes the view once no script value
    // refers to it, so nothing here keeps the pointer or deletes it.
    auto *view = new KAVScriptDocument(this, std::move(mayRead));
    engine->globalObject().setProperty(QStringLiteral("document"),
                                       engine->newQObject(view, QScriptEngine::ScriptOwnership));
}

// The document is borrowed, not owned, and the methods use the pointer without a check. It
// therefore has to be non-null and must outlive the view, which may live as long as the engine.
KAVScriptDocument::KAVScriptDocument(KAVDocument *document, std::function<bool(const QString &)> mayRead,
                                     QObject *parent)
    : QObject(parent)
    , m_document(document)
    , m_mayRead(std::move(mayRead))
{
}

// Common exit for the model getters below. A null model stays null, so a script can test the
// result before using it.
QObject *KAVScriptDocument::wrap(KAVSqlTableModel *model)
{
    // A fresh wrapper is made on each call, so asking twice for the same model gives a script two
    // different objects over one model. A script that loops does better to keep the first result.
    return model ? new KAVScriptSqlTableModel(model, this) : nullptr;
}

int KAVScriptDocument::createImage(const QString &imagepath)
{
    // A missing predicate counts as a refusal. The test for it must come first, because calling an
    // empty std::function throws std::bad_function_call. The script sees a refused path as -1, and
    // the image store is not touched.
    if (!m_mayRead || !m_mayRead(imagepath))
        return -1;
    return m_document->images().insertImageFromFile(imagepath);
}

bool KAVScriptDocument::deleteImage(int id)
{
    return m_document->images().deleteImage(id);
}

QVariantMap KAVScriptDocument::getImageMetadata(int id)
{
    // Starts empty and is filled by the call, so when nothing is written into it the script
    // receives an object without properties rather than an undefined value.
    QVariantMap metadata;
    m_document->images().imageMetadata(id, metadata);
    return metadata;
}

QString KAVScriptDocument::getImagePath(int id)
{
    return m_document->images().imagePath(id);
}

QString KAVScriptDocument::getImagePath4Upload(int id)
{
    return m_document->images().imagePathForUpload(id);
}

QString KAVScriptDocument::getPhotoAlbumDir()
{
    return m_document->photoAlbum().photoAlbumDir();
}

QString KAVScriptDocument::getPhotoAlbumFileName()
{
    return m_document->photoAlbum().photoAlbumFileName();
}

QString KAVScriptDocument::getPhotoAlbumFileSuffix()
{
    return m_document->photoAlbum().photoAlbumFileSuffix();
}

// Answers with 1 or 0 instead of a bool, so a script that compares strictly has to compare with a
// number.
int KAVScriptDocument::checkPhotoAlbumEntryId(int entryId)
{
    return m_document->photoAlbum().photoAlbumEntryIds().contains(entryId) ? 1 : 0;
}

int KAVScriptDocument::getPhotoAlbumPhotosPerPage()
{
    return m_document->photoAlbum().photoAlbumPhotosPerPage();
}

// Here the value travels from the script to the album state, the opposite way to the album getters
// around it.
void KAVScriptDocument::setPhotoAlbumPageCnt(int photoAlbumPageCnt)
{
    m_document->photoAlbum().setPhotoAlbumPageCount(photoAlbumPageCnt);
}

// Numbers start at 1: 1 gives the first caption and CaptionCount the last, while 0, negative and
// larger numbers give a null string. Place markers such as %1 stay in the text for the caller to
// fill.
QString KAVScriptDocument::getTranslation(int idx)
{
    if (idx < 1 || idx > CaptionCount)
        return QString();
    // QT_TRANSLATE_NOOP merely marks the literals for the translation tools; the lookup happens
    // here, at call time, in the language then installed. It works because the context written in
    // the table, KAVScriptDocument, is the one tr uses for this class.
    return tr(Captions[idx - 1]);
}

QString KAVScriptDocument::getImageThumbnailPath(int id)
{
    return m_document->images().thumbnailPath(id);
}

QString KAVScriptDocument::getImageThumbnailPath4Upload(int id)
{
    return m_document->images().thumbnailPathForUpload(id);
}

bool KAVScriptDocument::getUpload2TarveloServer()
{
    return m_document->photoAlbum().upload2TarveloServer();
}

int KAVScriptDocument::getMaxTarveloServerImageCount()
{
    return m_document->photoAlbum().maxTarveloServerImageCount();
}

QObject *KAVScriptDocument::modelMeta() { return wrap(m_document->models().modelMeta()); }
QObject *KAVScriptDocument::modelKav() { return wrap(m_document->models().modelKav()); }
QObject *KAVScriptDocument::modelCompany1() { return wrap(m_document->models().modelCompany1()); }
QObject *KAVScriptDocument::modelCompany2() { return wrap(m_document->models().modelCompany2()); }
QObject *KAVScriptDocument::modelEntryAll() { return wrap(m_document->models().modelEntryAll()); }
QObject *KAVScriptDocument::modelEntryAttendee(int entry_id) { return wrap(m_document->models().modelEntryAttendee(entry_id)); }
QObject *KAVScriptDocument::modelEntryWorkforce(int entry_id) { return wrap(m_document->models().modelEntryWorkforce(entry_id)); }
QObject *KAVScriptDocument::modelEntryTimeRecording(int entry_id)
{
    return wrap(m_document->models().modelEntryTimeRecording(entry_id));
}
QObject *KAVScriptDocument::modelEntryDelay(int entry_id) { return wrap(m_document->models().modelEntryDelay(entry_id)); }
QObject *KAVScriptDocument::modelEntryObstruction(int entry_id)
{
    return wrap(m_document->models().modelEntryObstruction(entry_id));
}
QObject *KAVScriptDocument::modelEntryDfcy(int entry_id) { return wrap(m_document->models().modelEntryDfcy(entry_id)); }
QObject *KAVScriptDocument::modelEntryAcceptance(int entry_id)
{
    return wrap(m_document->models().modelEntryAcceptance(entry_id));
}
QObject *KAVScriptDocument::modelEntryPhoto1(int entry_id) { return wrap(m_document->models().modelEntryPhoto1(entry_id)); }
QObject *KAVScriptDocument::modelEntryPhoto2(int entry_id) { return wrap(m_document->models().modelEntryPhoto2(entry_id)); }
QObject *KAVScriptDocument::modelEntryPhoto3(int entry_id) { return wrap(m_document->models().modelEntryPhoto3(entry_id)); }
QObject *KAVScriptDocument::modelEntryPhoto4(int entry_id) { return wrap(m_document->models().modelEntryPhoto4(entry_id)); }
QObject *KAVScriptDocument::modelEntryPhoto5(int entry_id) { return wrap(m_document->models().modelEntryPhoto5(entry_id)); }
QObject *KAVScriptDocument::modelEntryDirective(int entry_id) { return wrap(m_document->models().modelEntryDirective(entry_id)); }
QObject *KAVScriptDocument::modelEntryAuxiliaryservice(int entry_id)
{
    return wrap(m_document->models().modelEntryAuxiliaryservice(entry_id));
}
QObject *KAVScriptDocument::modelEntryConstructionmeasure(int entry_id)
{
    return wrap(m_document->models().modelEntryConstructionmeasure(entry_id));
}
QObject *KAVScriptDocument::modelEntryConstructionmaterial(int entry_id)
{
    return wrap(m_document->models().modelEntryConstructionmaterial(entry_id));
}
QObject *KAVScriptDocument::modelEntryScheduleddelivery(int entry_id)
{
    return wrap(m_document->models().modelEntryScheduleddelivery(entry_id));
}
QObject *KAVScriptDocument::modelEntryTelephoneNotice(int entry_id)
{
    return wrap(m_document->models().modelEntryTelephoneNotice(entry_id));
}
QObject *KAVScriptDocument::modelEntryConcern(int entry_id) { return wrap(m_document->models().modelEntryConcern(entry_id)); }
QObject *KAVScriptDocument::modelEntryEquipment(int entry_id) { return wrap(m_document->models().modelEntryEquipment(entry_id)); }

int KAVScriptDocument::appendCompany1() { return m_document->models().appendCompany1(QString()); }
int KAVScriptDocument::appendCompany2() { return m_document->models().appendCompany2(); }
int KAVScriptDocument::appendEntry() { return m_document->models().appendEntry(); }
int KAVScriptDocument::appendEntryAttendee(int entry_id) { return m_document->models().appendEntryAttendee(entry_id); }
int KAVScriptDocument::appendEntryWorkforce(int entry_id) { return m_document->models().appendEntryWorkforce(entry_id); }
// Takes the id of the workforce record, not its row number. The import method below starts from a
// row and has to read the id first.
int KAVScriptDocument::appendEntryTimeRecording(int entry_id, int workforce_id)
{
    return m_document->models().appendEntryTimeRecording(entry_id, workforce_id);
}
int KAVScriptDocument::appendEntryDelay(int entry_id) { return m_document->models().appendEntryDelay(entry_id); }
int KAVScriptDocument::appendEntryObstruction(int entry_id) { return m_document->models().appendEntryObstruction(entry_id); }
int KAVScriptDocument::appendEntryDfcy(int entry_id) { return m_document->models().appendEntryDfcy(entry_id); }
int KAVScriptDocument::appendEntryAcceptance(int entry_id) { return m_document->models().appendEntryAcceptance(entry_id); }
// The script supplies caption and image id but not the date: this and the four photo methods after
// it always enter the current day, even when the entry itself belongs to another one.
int KAVScriptDocument::appendEntryPhoto1(int entry_id, const QString &caption, int photo_image_id)
{
    return m_document->models().appendEntryPhoto1(entry_id, QDate::currentDate(), caption, photo_image_id);
}
int KAVScriptDocument::appendEntryPhoto2(int entry_id, const QString &caption, int photo_image_id)
{
    return m_document->models().appendEntryPhoto2(entry_id, QDate::currentDate(), caption, photo_image_id);
}
int KAVScriptDocument::appendEntryPhoto3(int entry_id, const QString &caption, int photo_image_id)
{
    return m_document->models().appendEntryPhoto3(entry_id, QDate::currentDate(), caption, photo_image_id);
}
int KAVScriptDocument::appendEntryPhoto4(int entry_id, const QString &caption, int photo_image_id)
{
    return m_document->models().appendEntryPhoto4(entry_id, QDate::currentDate(), caption, photo_image_id);
}
int KAVScriptDocument::appendEntryPhoto5(int entry_id, const QString &caption, int photo_image_id)
{
    return m_document->models().appendEntryPhoto5(entry_id, QDate::currentDate(), caption, photo_image_id);
}
int KAVScriptDocument::appendEntryDirective(int entry_id) { return m_document->models().appendEntryDirective(entry_id); }
int KAVScriptDocument::appendEntryAuxiliaryservice(int entry_id)
{
    return m_document->models().appendEntryAuxiliaryservice(entry_id);
}
int KAVScriptDocument::appendEntryConstructionmeasure(int entry_id)
{
    return m_document->models().appendEntryConstructionmeasure(entry_id);
}
int KAVScriptDocument::appendEntryConstructionmaterial(int entry_id)
{
    return m_document->models().appendEntryConstructionmaterial(entry_id);
}
int KAVScriptDocument::appendEntryScheduleddelivery(int entry_id)
{
    return m_document->models().appendEntryScheduleddelivery(entry_id);
}
int KAVScriptDocument::appendEntryTelephoneNotice(int entry_id)
{
    return m_document->models().appendEntryTelephoneNotice(entry_id);
}
int KAVScriptDocument::appendEntryConcern(int entry_id) { return m_document->models().appendEntryConcern(entry_id); }
int KAVScriptDocument::appendEntryEquipment(int entry_id) { return m_document->models().appendEntryEquipment(entry_id); }

QString KAVScriptDocument::getFreeTempFile(const QString &suffix)
{
    const QString path = m_document->tempFiles().createKept(suffix);
    // The path is also left with the album state before it is returned, so the program can find
    // the script's file without the script reporting it.
    m_document->photoAlbum().setLastScriptTempFile(path);
    return path;
}

void KAVScriptDocument::beginTransaction()
{
    m_document->transactions().begin();
}

void KAVScriptDocument::endTransaction()
{
    m_document->transactions().end();
}

// Formats for display in the application's default locale, with two decimals and that locale's
// separators: 1234.5 becomes "1.234,50" under a German locale. A value that cannot be converted to
// a number comes out as zero. The result is text and should not be used for further arithmetic.
QString KAVScriptDocument::number2Locale(const QVariant &value)
{
    return QLocale().toString(value.toDouble(), 'f', 2);
}

// Stores up to three groups of persons for one workforce row: a time recording row per group, then
// the sum and the joined types on the workforce row itself. Counts 2, 1, 3 with types "A", "B",
// "A" give three time recording rows, a person_count of 6 and the person_type "A, B".
void KAVScriptDocument::setTimeRecordingData4PocketPcImport(int entryID, int workforceRow, int count1,
                                                            const QVariant &type1, int count2, const QVariant &type2,
                                                            int count3, const QVariant &type3)
{
    // Must run before the two lookups, which fetch the models of this entry. If either is still
    // null, the method leaves before anything has been written.
    m_document->models().ensureEntryModels(entryID);
    KAVSqlTableModel *workforce = m_document->models().modelEntryWorkforce(entryID);
    KAVSqlTableModel *timeRecording = m_document->models().modelEntryTimeRecording(entryID);
    if (!workforce || !timeRecording)
        return;
    // EditRole asks for the stored value rather than the display text, which a model may format.
    // The id ties the new time recording rows to this workforce record.
    const int workforceId = workforce->valueAt(workforceRow, IdField, Qt::EditRole).toInt();
    const int counts[] = {count1, count2, count3};
    const QVariant types[] = {type1, type2, type3};
    for (int k = 0; k < 3; ++k) {
        // An unused group is passed with a count of 0 and gets no row. The check stands before the
        // append so that no empty row is left behind.
        if (counts[k] <= 0)
            continue;
        // The returned number is used as a row of the timeRecording model fetched above, so the
        // append has to act on that same model.
        const int row = m_document->models().appendEntryTimeRecording(entryID, workforceId);
        // A negative row means nothing was appended; the remaining groups are still tried.
        if (row < 0)
            continue;
        timeRecording->setValueAt(row, PersonCountField, counts[k]);
        timeRecording->setValueAt(row, PersonTypeField, types[k]);
    }
    QString typeText = type1.toString();
    // Types already in the text are kept as a list and compared whole. Searching the joined text
    // instead would drop "Helper" whenever "Helper 2" was already in it. The comparison is
    // case-sensitive.
    QStringList taken{typeText};
    for (const QVariant &type : {type2, type3}) {
        const QString text = type.toString();
        if (text.isEmpty() || taken.contains(text))
            continue;
        // The separator is added only after existing text, so an empty first type followed by "B"
        // gives "B" and not ", B".
        if (!typeText.isEmpty())
            typeText += QStringLiteral(", ");
        typeText += text;
        taken.append(text);
    }
    workforce->setValueAt(workforceRow, PersonCountField, count1 + count2 + count3);
    workforce->setValueAt(workforceRow, PersonTypeField, typeText);
}

// Expects a row number, unlike the model and append methods, which take an entry id.
QString KAVScriptDocument::entryNumberWithUserId(int row)
{
    return m_document->numbers().entryNumberWithUserId(row);
}

// A constant with no check at run time, given as a number like the other yes-or-no answer of
// checkPhotoAlbumEntryId.
int KAVScriptDocument::isWindows()
{
    return 1;
}
