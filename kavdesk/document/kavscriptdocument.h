/*
 * Exposes the open document to scripts through Qt's meta-object system: a member marked
 * Q_INVOKABLE can be called from a script by its name. Table access runs through the model calls,
 * which hand out QObject pointers made for a KAVSqlTableModel. The other calls take and return
 * plain values, so scripts need no knowledge of the document's own types. What a script changes in
 * a table model is seen by the editors as well, because both use the same model.
 */
#pragma once
// The open diary as the scripts see it (the global "document"): the document's table models as
// script models, appending reports and rows, the transaction bracket, images and their files,
// the photo album's state and a few formatters. It holds nothing of its own; every method reads
// or changes the one KAVDocument. The invokables keep their order: scripts of other versions
// rely on it.
#include <QObject>
#include <QScriptable>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>

// Forward declarations are enough here, as both classes appear only as pointers; users of this
// header need not include the document's headers.
class KAVDocument;
class KAVSqlTableModel;

// QScriptable gives the methods the calling engine and context while a script call is running;
// outside such a call engine() is null. The protected inheritance keeps those functions out of
// reach of C++ callers.
class KAVScriptDocument : public QObject, protected QScriptable
{
    Q_OBJECT
public:
    // mayRead tells which files createImage may read (none without it).
    KAVScriptDocument(KAVDocument *document, std::function<bool(const QString &)> mayRead, QObject *parent = nullptr);

    Q_INVOKABLE int createImage(const QString &imagepath);
    Q_INVOKABLE bool deleteImage(int id);
    // Qt Script turns the map into an object, so a script reads the entries as properties named
    // after the keys.
    Q_INVOKABLE QVariantMap getImageMetadata(int id);
    Q_INVOKABLE QString getImagePath(int id);
    Q_INVOKABLE QString getImagePath4Upload(int id);
    Q_INVOKABLE QString getPhotoAlbumDir();
    Q_INVOKABLE QString getPhotoAlbumFileName();
    Q_INVOKABLE QString getPhotoAlbumFileSuffix();
    Q_INVOKABLE int checkPhotoAlbumEntryId(int entryId);
    Q_INVOKABLE int getPhotoAlbumPhotosPerPage();
    Q_INVOKABLE void setPhotoAlbumPageCnt(int photoAlbumPageCnt);
    Q_INVOKABLE QString getTranslation(int idx);
    Q_INVOKABLE QString getImageThumbnailPath(int id);
    Q_INVOKABLE QString getImageThumbnailPath4Upload(int id);
    Q_INVOKABLE bool getUpload2TarveloServer();
    Q_INVOKABLE int getMaxTarveloServerImageCount();

    // The return type is the bare QObject pointer because Qt Script can wrap it without a
    // registered type; the invokables of the actual object are still found through its
    // meta-object.
    Q_INVOKABLE QObject *modelMeta();
    Q_INVOKABLE QObject *modelKav();
    Q_INVOKABLE QObject *modelCompany1();
    Q_INVOKABLE QObject *modelCompany2();
    Q_INVOKABLE QObject *modelEntryAll();
    Q_INVOKABLE QObject *modelEntryAttendee(int entry_id);
    Q_INVOKABLE QObject *modelEntryWorkforce(int entry_id);
    Q_INVOKABLE QObject *modelEntryTimeRecording(int entry_id);
    Q_INVOKABLE QObject *modelEntryDelay(int entry_id);
    Q_INVOKABLE QObject *modelEntryObstruction(int entry_id);
    Q_INVOKABLE QObject *modelEntryDfcy(int entry_id);
    Q_INVOKABLE QObject *modelEntryAcceptance(int entry_id);
    Q_INVOKABLE QObject *modelEntryPhoto1(int entry_id);
    Q_INVOKABLE QObject *modelEntryPhoto2(int entry_id);
    Q_INVOKABLE QObject *modelEntryPhoto3(int entry_id);
    Q_INVOKABLE QObject *modelEntryPhoto4(int entry_id);
    Q_INVOKABLE QObject *modelEntryPhoto5(int entry_id);
    Q_INVOKABLE QObject *modelEntryDirective(int entry_id);
    Q_INVOKABLE QObject *modelEntryAuxiliaryservice(int entry_id);
    Q_INVOKABLE QObject *modelEntryConstructionmeasure(int entry_id);
    Q_INVOKABLE QObject *modelEntryConstructionmaterial(int entry_id);
    Q_INVOKABLE QObject *modelEntryScheduleddelivery(int entry_id);
    Q_INVOKABLE QObject *modelEntryTelephoneNotice(int entry_id);
    Q_INVOKABLE QObject *modelEntryConcern(int entry_id);
    Q_INVOKABLE QObject *modelEntryEquipment(int entry_id);

    Q_INVOKABLE int appendCompany1();
    Q_INVOKABLE int appendCompany2();
    Q_INVOKABLE int appendEntry();
    Q_INVOKABLE int appendEntryAttendee(int entry_id);
    Q_INVOKABLE int appendEntryWorkforce(int entry_id);
    Q_INVOKABLE int appendEntryTimeRecording(int entry_id, int workforce_id);
    Q_INVOKABLE int appendEntryDelay(int entry_id);
    Q_INVOKABLE int appendEntryObstruction(int entry_id);
    Q_INVOKABLE int appendEntryDfcy(int entry_id);
    Q_INVOKABLE int appendEntryAcceptance(int entry_id);
    Q_INVOKABLE int appendEntryPhoto1(int entry_id, const QString &caption, int photo_image_id);
    Q_INVOKABLE int appendEntryPhoto2(int entry_id, const QString &caption, int photo_image_id);
    Q_INVOKABLE int appendEntryPhoto3(int entry_id, const QString &caption, int photo_image_id);
    Q_INVOKABLE int appendEntryPhoto4(int entry_id, const QString &caption, int photo_image_id);
    Q_INVOKABLE int appendEntryPhoto5(int entry_id, const QString &caption, int photo_image_id);
    Q_INVOKABLE int appendEntryDirective(int entry_id);
    Q_INVOKABLE int appendEntryAuxiliaryservice(int entry_id);
    Q_INVOKABLE int appendEntryConstructionmeasure(int entry_id);
    Q_INVOKABLE int appendEntryConstructionmaterial(int entry_id);
    Q_INVOKABLE int appendEntryScheduleddelivery(int entry_id);
    Q_INVOKABLE int appendEntryTelephoneNotice(int entry_id);
    Q_INVOKABLE int appendEntryConcern(int entry_id);
    Q_INVOKABLE int appendEntryEquipment(int entry_id);

    Q_INVOKABLE QString getFreeTempFile(const QString &suffix);
    // The table models ask the document for its transaction depth: as long as it is not 0,
    // KAVSqlTableModel::inOneTransaction begins, commits and rolls back nothing itself. An open
    // bracket therefore decides over all that is written inside it and has to be closed again.
    Q_INVOKABLE void beginTransaction();
    Q_INVOKABLE void endTransaction();
    Q_INVOKABLE QString number2Locale(const QVariant &value);
    // No parameter has a default, so a script passes all eight arguments, also for count and type
    // pairs it has no use for; Qt Script raises an error on a call with too few.
    Q_INVOKABLE void setTimeRecordingData4PocketPcImport(int entryID, int workforceRow, int count1,
                                                         const QVariant &type1, int count2, const QVariant &type2,
                                                         int count3, const QVariant &type3);
    Q_INVOKABLE QString entryNumberWithUserId(int row);
    // The answer is a number, so a script comparing it strictly with true never matches. Method
    // indexes follow the order of declaration; a further invokable placed after this one leaves
    // the indexes of the earlier ones unchanged.
    Q_INVOKABLE int isWindows();

private:
    // Makes the script's view of a model; the view refers to the model and does not copy its rows.
    QObject *wrap(KAVSqlTableModel *model);

    KAVDocument *m_document;
    // May be empty, which means that no file may be read. Calling an empty std::function throws,
    // so it has to be tested first.
    std::function<bool(const QString &)> m_mayRead;
};
