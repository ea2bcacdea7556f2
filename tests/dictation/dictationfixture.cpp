/*
 * Builds a small diary in code, opens it as a document with its master models and puts fake media
 * players in place of real ones. Rows go straight into the diary's database; reports() then shows
 * the report rows through the document's model, while stored() and audioCount() ask the database
 * itself. Check isValid() first: after a failed open doc is null, and reports() and
 * documentsPath() need it.
 */
#include "dictationfixture.h"

#include "kavallentrytablemodel.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "kavdocumentsdb.h"

namespace dictationtest {

FakePlayers::FakePlayers()
{
    // The factory captures this, so the object must stay in place until its destructor installs an
    // empty factory again.
    KAVMediaPlayer::setFactory([this] {
        last = new FakeMediaPlayer;
        return last;
    });
}

FakePlayers::~FakePlayers()
{
    KAVMediaPlayer::setFactory(KAVMediaPlayer::Factory());
}

DictationDiary::DictationDiary(const QList<QVariantMap> &reports)
{
    diary.insert(QStringLiteral("kav"), {{"id", 1}, {"name", "Halle"}, {"entrycounter", reports.size()}});
    for (const QVariantMap &report : reports)
        diary.insert(QStringLiteral("entry"), report);
    doc = diary.open();
    if (!doc)
        return;
    doc->markOpened(diary.dir() + QStringLiteral("/Halle.qk2"), diary.path());
    doc->models().setupMasterModels();
}

DictationDiary::~DictationDiary()
{
    // The models are released before the diary member, which is destroyed after this body.
    if (doc)
        doc->models().releaseModels();
}

KAVAllEntryTableModel *DictationDiary::reports() const
{
    return doc->models().modelEntryAll();
}

int DictationDiary::rowOf(int entryId) const
{
    return reports()->rowById(entryId);
}

int DictationDiary::addAudio(int id, int status, const QByteArray &recording)
{
    return int(diary.insert(QStringLiteral("audio"), {{"id", id},
                                                      {"recording", recording},
                                                      {"recording_date", QDate(2024, 3, 4)},
                                                      {"recording_time", QTime(9, 30)},
                                                      {"recording_status", status}}));
}

QString DictationDiary::documentsPath() const
{
    return KavDocuments::documentsPath(doc->filepath());
}

QVariant DictationDiary::stored(int entryId, const QString &column)
{
    // The column name is one of the schema's, given by the test itself.
    return diary.scalar(QStringLiteral("SELECT %1 FROM entry WHERE id = ?").arg(column), {entryId});
}

int DictationDiary::audioCount()
{
    return diary.scalar(QStringLiteral("SELECT COUNT(*) FROM audio")).toInt();
}

} // namespace dictationtest
