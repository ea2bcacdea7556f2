// The photo merge of a defect that the defect merge updates: photos on both sides stay,
// photos gone from the diary are removed on request, photos the user deleted in the project
// come back on request, every other diary photo is imported. Photos added in the project are
// never touched.
#include "woxostreldataimport.h"

#include "woximportproject.h"
#include "woxproject.h"
#include "woxsqltablemodel.h"



// Works with two lists of leftovers: diaryList holds the diary ids and projectList the project ids
// that have no partner yet. The first loop pairs photos and strikes both partners off; what then
// remains in projectList is a candidate for removal, what remains in diaryList a candidate for
// import. Pairing only reads, the later steps write, and a failed write ends the method with the
// earlier changes kept. Needs a diary defect and a project defect that are already matched; with a
// null pointer or a negative id it does nothing.
void WOXOstrelDataImport::updatePhotos(const OstrelDefect *ostrel, int projectDefectId, bool importVersionChanged)
{
    if (!ostrel || ostrel->id < 0 || projectDefectId < 0)
        return;
    const QList<const OstrelPhoto *> diaryPhotos = m_source.photosOfDefect(ostrel->id);
    QList<int> fromDiary;
    // A photo with ostrelId 0 or less was not taken from the diary. It enters neither list, so no
    // later step can pair or delete it.
    for (const ProjectPhoto &photo : m_data->photosOfDefect(projectDefectId))
        if (photo.ostrelId > 0)
            fromDiary << photo.id;
    QList<int> diaryList;
    for (const OstrelPhoto *photo : diaryPhotos)
        diaryList << photo->id;
    // A copy, because projectList shrinks with each pair while fromDiary stays whole for the
    // search by id.
    QList<int> projectList = fromDiary;

    for (const OstrelPhoto *photo : diaryPhotos) {
        int found = -1;
        if (importVersionChanged) {
            // Each project photo stands for one diary photo.
            found = findMatchingPhoto(photo, projectDefectId, projectList);
        } else {
            // With an unchanged import version the stored diary id still names the same photo, so
            // comparing ids is enough.
            for (int id : qAsConst(fromDiary)) {
                const ProjectPhoto *candidate = m_data->photo(projectDefectId, id);
                if (candidate && candidate->ostrelId == photo->id) {
                    found = id;
                    break;
                }
            }
        }
        if (found < 0)
            continue;
        diaryList.removeOne(photo->id);
        // Striking the photo off keeps a second diary photo from claiming it. If diary photos 11
        // and 12 share caption and date with project photos 3 and 4, 11 takes 3 and 12 is then
        // offered only 4.
        projectList.removeOne(found);
        const ProjectPhoto *paired = m_data->photo(projectDefectId, found);
        // Nothing is written to a paired photo; one with ostrelDataModified set is only counted.
        if (paired && paired->ostrelDataModified != 0)
            ++m_photosNotUpdated;
    }
    if (stopped())
        return;

    // Photos gone from the diary; not while a diary photo of a changed report is left unpaired.
    if (!importVersionChanged || (diaryList.isEmpty() && !projectList.isEmpty())) {
        const QList<ProjectDeletedPhoto> records = m_data->deletedPhotosOfDefect(projectDefectId);
        // Drops the record of a deleted photo unless its diary photo is still unpaired. With
        // diaryList {7, 9} and records for 7 and 8, the record for 8 goes and the one for 7 stays
        // to be asked about below.
        for (int i = records.size() - 1; i >= 0; --i)
            if (!diaryList.contains(records.at(i).ostrelId) && !m_data->removeDeletedPhoto(records.at(i).id))
                return;
        QList<int> deletions;
        for (int id : qAsConst(projectList)) {
            const ProjectPhoto *photo = m_data->photo(projectDefectId, id);
            // 0 means that the user has already chosen to keep this photo, so the question is not
            // put again.
            if (!photo || photo->deleteOnImport == 0)
                continue;
            if (askToApply(tr("Das Foto \"%1\" vom %2 wurde im Ostrand aus dem Mangel entfernt.\nSoll dieses Foto im "
                              "Fendrix ebenfalls entfernt werden?\n")
                               .arg(photoCaptionText(photo->caption), photoDateText(photo->date)),
                           tr("Alle weiteren im Ostrand gelöschten Fotos genauso behandeln"),
                           tr("Foto im Fendrix entfernen"), deletePhotoAnswer)) {
                deletions << id;
            } else {
                // Stores the refusal, which the check above finds at the next import. The project
                // counts as changed although the photo stays.
                if (!m_data->setPhotoDeleteOnImport(projectDefectId, id, 0))
                    return;
                project->changes().mark();
            }
        }
        // Deletes only after the loop of questions is through, so projectList and the photos are
        // not altered while it runs.
        for (int i = deletions.size() - 1; i >= 0; --i) {
            if (!m_data->deletePhoto(projectDefectId, deletions.at(i)))
                return;
            project->changes().mark();
            ++m_counts.deletedPhotos;
        }
    }

    // New photos, and those the user deleted in the project when asked to import them again.
    for (int id : qAsConst(diaryList)) {
        if (stopped())
            return;
        const OstrelPhoto *photo = m_source.photoById(id);
        if (!photo)
            continue;
        int remembered = -1;
        if (!importVersionChanged) {
            // Read anew for each photo, since an earlier round may have removed a record.
            const QList<ProjectDeletedPhoto> records = m_data->deletedPhotosOfDefect(projectDefectId);
            const auto record = std::find_if(records.cbegin(), records.cend(),
                                             [id](const ProjectDeletedPhoto &r) { return r.ostrelId == id; });
            if (record != records.cend()) {
                // The user has declined this photo before: it stays deleted and is not asked
                // about.
                if (record->restoreOnImport == 0)
                    continue;
                if (!askToApply(tr("Das Foto \"%1\" vom %2 wurde im Fendrix gelöscht.\nSoll dieses Foto erneut "
                                   "importiert werden?\n")
                                    .arg(photoCaptionText(photo->caption), photoDateText(photo->date)),
                                tr("Alle weiteren gelöschten Fotos genauso behandeln"), tr("Foto erneut importieren"),
                                restorePhotoAnswer)) {
                    if (!m_data->setDeletedPhotoRestore(record->id, 0))
                        return;
                    project->changes().mark();
                    continue;
                }
                // Keeps the id because records, and with it the iterator, ends with this block,
                // while the record is removed only after the import.
                remembered = record->id;
            }
        }
        // A photo whose picture cannot be read stays offered: its record keeps asking.
        if (importPhoto(projectDefectId, photo) < 0)
            continue;
        ++m_counts.newPhotos;
        project->changes().mark();
        if (remembered >= 0 && !m_data->removeDeletedPhoto(remembered))
            return;
    }
}

// Returns the first candidate that has the same non-empty caption and date, or else the same
// thumbnail, and -1 if none has. Both tests run on one candidate before the next is looked at, so
// an earlier thumbnail match wins over a later caption match.
int WOXOstrelDataImport::findMatchingPhoto(const OstrelPhoto *photo, int projectDefectId, const QList<int> &candidates)
{
    if (!photo)
        return -1;
    QByteArray diaryThumbnail;
    bool thumbnailRead = false;
    for (int id : candidates) {
        const ProjectPhoto *candidate = m_data->photo(projectDefectId, id);
        if (!candidate)
            continue;
        if (!photo->caption.isEmpty() && !candidate->caption.isEmpty() && photo->caption == candidate->caption
            && photo->date == candidate->date)
            return id;
        if (!thumbnailRead) {
            // The diary thumbnail is read at most once, and only when a caption does not settle
            // the match. If reading fails the search ends here, and the caller treats the photo as
            // unpaired.
            if (readThumbnail(m_source.database(), photo->imageId, &diaryThumbnail) != 0)
                return -1;
            thumbnailRead = true;
        }
        // Compares the stored bytes, so the same picture encoded differently does not match.
        if (diaryThumbnail == m_data->thumbnail(candidate->imageId))
            return id;
    }
    return -1;
}
