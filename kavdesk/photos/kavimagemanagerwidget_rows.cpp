// Removing photos and giving defect photos to a defect of the report.
#include "kavimagemanagerwidget.h"

#include "windowport.h"
#include "dialogrunner.h"
#include "kavcellrules.h"
#include "kavdeficiencyassigndialog.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "kavdocumentimages.h"
#include "kavphototransaction.h"
#include "kavsqltablemodel.h"
#include "kavtableview.h"
#include "ovxhelpers.h"

#include <QCoreApplication>
#include <QSqlError>

namespace {
const QString ImageIdField = QStringLiteral("photo_image_id");
const QString RelationField = QStringLiteral("relation_id");
const QString ImageCountField = QStringLiteral("image_cnt");

// Shown when a single photo is to be assigned, since the user may not know that several can be
// selected at once.
QString selectionHint()
{
    return QCoreApplication::translate("KAVImageManagerWidget",
                                       "Hinweis:\nSie können in der Bildertabelle mehrere Bilder auswählen, indem Sie "
                                       "bei gedrückter Strg-/Shift-Taste auf die Zeilen klicken.");
}
} // namespace

// Photo rows, defect counts, positions and pictures change in one transaction, so a failing step
// undoes the earlier ones. The callers have checked the document and the photo model. On failure
// the message is shown here, and the caller learns of it through false.
bool KAVImageManagerWidget::removeRows(const QList<int> &rows)
{
    KAVSqlTableModel *defects = m_document->models().modelEntryDfcy(m_entryId);
    if (defects)
        defects->fetchAll();
    QList<int> removedImages;
    QString error;
    const bool ok = kavInDocumentTransaction(m_document, [&] {
        // Highest row first, so that a removal cannot shift a row still to come. Of rows 2 and 5,
        // row 5 goes first and 2 still means the same photo.
        QList<int> descending = rows;
        std::sort(descending.begin(), descending.end(), std::greater<int>());
        for (int row : descending) {
            // Picture and defect are read before the row is removed, as both are needed for the
            // clean-up afterwards.
            const int imageId = m_model->valueAt(row, ImageIdField, Qt::EditRole).toInt();
            const int defectId = m_model->valueAt(row, RelationField, Qt::EditRole).toInt();
            if (defects && defectId > 0)
                KavCellRules::lowerImageCount(defects, defectId);
            m_model->removeRows(row, 1);
            // Two removed photos may show the same picture; it is listed once, so that it is not
            // deleted twice.
            if (imageId > 0 && !removedImages.contains(imageId))
                removedImages.append(imageId);
        }
        // The removals are submitted before the numbering, so that rowCount() and the row numbers
        // are those of the photos left. If the second of four photos goes, positions 1, 3 and 4
        // become 1, 2 and 3.
        bool done = m_model->submitAllFetched();
        // The photos left are numbered again in their order.
        for (int row = 0; done && row < m_model->rowCount(); ++row)
            m_model->setValueAt(row, QStringLiteral("pos"), row + 1);
        // The chain stops at the first failure: the defects' lowered counts are submitted after
        // the photo rows have gone through.
        done = done && m_model->submitAllFetched() && (!defects || defects->submitAllFetched());
        // A picture goes with its last photo; one that another photo still shows stays.
        for (int imageId : removedImages) {
            // The use count is asked after the removals were submitted; before that, the removed
            // photos would still count and the picture would stay. After a failure no further
            // picture is touched.
            if (done && m_document->images().imageUseCount(imageId) == 0)
                done = m_document->images().deleteImage(imageId);
        }
        // Read before select() below reloads the model, which would replace the error.
        if (!done)
            error = m_model->lastError().text();
        return done;
    });
    if (ok)
        return true;
    // The models show what the working copy holds again.
    m_model->select();
    if (defects)
        defects->select();
    ovx::critical(this, windowTitle(), tr("Die Bilder konnten nicht entfernt werden.") + QLatin1Char('\n') + error);
    return false;
}

void KAVImageManagerWidget::removeImages()
{
    if (!m_model || !m_document || m_readOnly)
        return;
    const QModelIndex current = m_grid->currentIndex();
    const int currentRow = current.isValid() ? modelRow(current) : -1;
    const QList<int> rows = selectedRows();
    const int n = rows.size();
    if (n == 0)
        return;
    const QString text =
        n == 1 ? tr("Sie haben 1 Bild zum Löschen ausgewählt.\nSoll dieses Bild tatsächlich gelöscht werden?")
               : tr("Sie haben %1 Bilder zum Löschen ausgewählt.\nSollen diese Bilder tatsächlich gelöscht werden?").arg(n);
    if (ovx::question(nullptr, tr("Bild löschen"), text, ovx::BoxButton::Ok | ovx::BoxButton::Abort) != ovx::BoxButton::Ok)
        return;
    setWaitCursor();
    const bool removed = removeRows(rows);
    // The row to select moves up by the number of photos removed: from row 5 with two removed to
    // row 3, from row 1 with three removed to row 0 instead of -2. As the current row was at most
    // the last one, the result lies within the rows left. Without a current row it is 0.
    const int row = qMax(currentRow - n, 0);
    if (removed && m_model->rowCount() > 0) {
        selectRow(row);
        m_lastSelectedImageId = 0;
        slotReselectRows(row, 1);
        m_grid->slotSetItemFocus(row, 1);
    } else {
        clearPreview();
    }
    restoreCursor();
}

void KAVImageManagerWidget::removeAllImages()
{
    if (!m_model || !m_document || m_readOnly)
        return;
    if (ovx::question(nullptr, tr("Alle Bilder löschen"), tr("Sollen tatsächlich ALLE Bilder gelöscht werden?"),
                      ovx::BoxButton::Ok | ovx::BoxButton::Abort)
        != ovx::BoxButton::Ok)
        return;
    // Pending edits are submitted before the rows are listed, so the list matches the model that
    // removeRows() works on.
    m_model->submitAllFetched();
    setWaitCursor();
    QList<int> rows;
    for (int row = 0; row < m_model->rowCount(); ++row)
        rows.append(row);
    removeRows(rows);
    // The preview is cleared whether or not the removal succeeded.
    clearPreview();
    restoreCursor();
}

void KAVImageManagerWidget::assignImagesToDefect()
{
    if (m_readOnly)
        return;
    const QList<int> rows = selectedRows();
    if (rows.isEmpty()) {
        ovx::warning(this, tr("Bilder einem Mangel zuordnen"), tr("Sie haben kein Bild ausgewählt!"));
        return;
    }
    assignImagesToDeficiency(rows, false);
}

// One defect is offered with a simple question, several with a dialog to choose from. The photos
// are then linked in the models first and stored together at the end. The flag for imported photos
// is just passed on to the dialog.
void KAVImageManagerWidget::assignImagesToDeficiency(const QList<int> &rows, bool imported)
{
    if (!m_document || !m_model)
        return;
    KAVSqlTableModel *defects = m_document->models().modelEntryDfcy(m_entryId);
    if (!defects)
        return;
    // The defects are loaded completely before they are counted, as the count decides between the
    // message, the question and the dialog.
    defects->fetchAll();
    const int n = defects->rowCount();
    const QString title = tr("Bilder einem Mangel zuordnen");
    int chosen = -1;
    if (n == 0) {
        ovx::warning(this, title,
                     tr("Sie können die ausgewählten Bilder keinem Mangel zuordnen, da der Bautagesbericht keinen "
                        "Mangel enthält."));
        return;
    }
    if (n == 1) {
        ovx::Message request;
        request.icon = ovx::BoxIcon::Question;
        request.window = this;
        request.title = title;
        request.text = tr("Sollen die Bilder dem Mangel \n'%1'\n zugeordnet werden?")
                           .arg(defects->valueAt(0, QStringLiteral("description"), Qt::EditRole).toString());
        if (rows.size() == 1)
            request.informativeText = selectionHint();
        request.buttons = ovx::BoxButton::Ok | ovx::BoxButton::Abort;
        if (ovx::WindowPort(this).ask(request).button != ovx::BoxButton::Ok)
            return;
        chosen = defects->valueAt(0, QStringLiteral("id"), Qt::EditRole).toInt();
    } else {
        KAVDeficiencyAssignDialog dialog(m_document, m_entryId, imported, rows.size() == 1 ? selectionHint() : QString(),
                                         this);
        if (ovx::execDialog(&dialog) != QDialog::Accepted)
            return;
        chosen = dialog.chosenDeficiencyId();
    }
    int successes = 0;
    // The photo is passed on by its id, and linkPhotoToDeficiency() looks up its row again. A
    // photo that cannot be linked does not stop the others.
    for (int row : rows) {
        const int photoId = m_model->valueAt(row, QStringLiteral("id"), Qt::EditRole).toInt();
        if (linkPhotoToDeficiency(defects, photoId, chosen) == 0)
            ++successes;
    }
    if (successes > 0) {
        // Photos and counts reach the working copy together.
        const bool ok = kavInDocumentTransaction(
            m_document, [&] { return m_model->submitAllFetched() && defects->submitAllFetched(); });
        // Nothing was stored, so both models are reloaded; otherwise they would go on showing the
        // new links and counts.
        if (!ok) {
            m_model->select();
            defects->select();
            ovx::critical(this, title, tr("Die Zuordnung konnte nicht gespeichert werden."));
            return;
        }
        // Marked after the transaction succeeded, so a refused assignment does not count as a
        // change of the diary.
        m_document->changes().mark();
    }
    // If two of three photos could be linked, those two are stored and this warning still appears.
    if (successes < rows.size())
        ovx::warning(this, title, tr("Es konnten nicht alle ausgewählten Bilder dem Mangel zugeordnet werden."));
}

// Returns 0 when linked and -1 when the defect or the photo is not found; both are looked up
// before the first change, so a failure leaves the models untouched. Changes stay in the models
// until the caller submits them.
int KAVImageManagerWidget::linkPhotoToDeficiency(KAVSqlTableModel *defects, int photoId, int defectId)
{
    const int defectRow = defects->rowById(defectId);
    const int photoRow = m_model ? m_model->rowById(photoId) : -1;
    if (defectRow < 0 || photoRow < 0)
        return -1;
    const int oldId = m_model->valueAt(photoRow, RelationField, Qt::EditRole).toInt();
    // A photo belongs to one defect at a time. Moved from defect 3 to defect 7, it is first taken
    // off the count of 3 and then added to that of 7. The lowering helper takes the defect's id,
    // the raising one its row.
    if (oldId > 0)
        KavCellRules::lowerImageCount(defects, oldId);
    KavCellRules::raiseImageCount(defects, defectRow);
    m_model->setValueAt(photoRow, RelationField, defectId);
    // The defect's description replaces the comment the photo had, and the company is taken over
    // too. Both are copied at this moment; the link itself is the defect's id.
    m_model->setValueAt(photoRow, QStringLiteral("comment"),
                        defects->valueAt(defectRow, QStringLiteral("description"), Qt::EditRole));
    m_model->setValueAt(photoRow, QStringLiteral("company_id"),
                        defects->valueAt(defectRow, QStringLiteral("company_id"), Qt::EditRole));
    return 0;
}
