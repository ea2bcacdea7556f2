// "Datenbank bereinigen": pictures that no row refers to are deleted once per diary, the working
// copy is rebuilt by VACUUM, the attached-documents database compacted and, when asked, the
// diary saved and the master-data file of a synchronised diary rebuilt; the sizes before and
// after are told.
#include "kavmainwindow.h"

#include "windowport.h"
#include "kavcloudsync.h"
#include "kavdocument.h"
#include "kaveditmarks.h"
#include "kavdocumenttransactions.h"
#include "kavdocumentmodels.h"
#include "kavdocumentimages.h"
#include "kavattacheddocuments.h"
#include "kavdocumentlifecycle.h"
#include "kavhelpers.h"
#include "kavsqltablemodel.h"
#include "ovxdocumentchanges.h"
#include "ovxhelpers.h"
#include "ovxsqlerror.h"
#include "ovxerrorboxes.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace {
// Compaction runs in two stages. compactDiary asks the user and brings the diary to a saved state,
// then compactDatabase does the work under a notice and a wait cursor. That work has a fixed
// order: deleteUnreferencedImages commits its own transaction, then VACUUM gives back the freed
// pages, then the result is saved if wanted. A step that fails ends the run, and the later steps
// are not tried.
const QString WindowIcon = QStringLiteral(":/KAVMainWindow/Resources/1 Datei/08-datei-datenbank.ico");
const QString ImageDeletionKey = QStringLiteral("imageDeletion");
const QString Done = QStringLiteral("done");

// Asked through the window's port, over the window.
ovx::Reply askCompaction(ovx::UserPort &port, ovx::BoxIcon icon, const QString &text,
                             const QStringList &buttons = QStringList(),
                             ovx::BoxButtons standard = ovx::BoxButton::Ok)
{
    // Callers pass either no labels, which shows the standard buttons, or exactly two, since two
    // roles are set: the first accepts, the second rejects. They then test customButton against 0,
    // the index of the accepting label.
    ovx::Message request;
    request.icon = icon;
    request.title = KAVMainWindow::tr("Datenbank bereinigen");
    request.text = text;
    request.windowIcon = WindowIcon;
    request.buttons = buttons.isEmpty() ? standard : ovx::BoxButton::None;
    request.customButtons = buttons;
    if (!buttons.isEmpty())
        request.customRoles = {ovx::BoxRole::Accept, ovx::BoxRole::Reject};
    return port.ask(request);
}
} // namespace

// Each refusal or unsuccessful save returns before compactDatabase, so the database is untouched
// by the compaction until the user has agreed and earlier changes are saved. The check of
// m_lifecycle comes first because the rest of the method uses it without asking again.
void KAVMainWindow::compactDiary()
{
    if (!m_lifecycle || !documentIsOpen())
        return;
    if (m_document->isSampleDocument()) {
        askCompaction(*m_windowPort, ovx::BoxIcon::Warning,
                      tr("Eine Bereinigung der Datenbank ist für das Musterprojekt nicht möglich."));
        return;
    }
    const QString explanation =
        tr(" Verringern der Datenbankgröße durch Bereinigung der Datenbank\n\n") +
        tr("Bestimmte Datenbankvorgänge, wie z.B. das Löschen von Daten, führen zur Fragmentierung der "
           "Datenbank-Datei.\n") +
        tr("Durch das Bereinigen der Datenbank werden die Tabellendaten zusammenhängend angeordnet und die "
           "Datenbankdatei-Struktur wird neu organisiert.\n") +
        tr("Dieser Vorgang kann, insbesondere nach dem Löschen von Fotos, zu einer z.T. erheblichen Reduzierung der "
           "Dateigröße führen.\n");
    if (askCompaction(*m_windowPort, ovx::BoxIcon::Information, explanation, {tr("Datenbank bereinigen"), tr("Abbrechen")})
            .customButton != 0)
        return;
    // A diary never saved gets its file first: the compacted diary is saved to it.
    if (m_lifecycle->isNew()) {
        if (saveDocument(false, true) != ovx::SaveResult::Saved)
            return;
    } else if (!askForSubmit()) {
        // The report shown could not be written (told): nothing is compacted.
        return;
    } else if (m_lifecycle->changes().isChanged()) {
        // askForSubmit has already run in the branch above, so isChanged was read after the shown
        // report was dealt with.
        if (askCompaction(*m_windowPort, ovx::BoxIcon::Question,
                          tr("Das Dokument wurde geändert.\nVor dem Bereinigen der Datenbank werden die Änderungen "
                             "gespeichert.\n"),
                          {tr("Speichern und Bereinigen der Datenbank"), tr("Abbrechen")})
                .customButton != 0)
            return;
        storeReportView();
        const ovx::SaveResult saved = m_lifecycle->save(QString());
        // Only Failed gets a message here; another result than Saved ends the command without one.
        if (saved == ovx::SaveResult::Failed)
            askCompaction(*m_windowPort, ovx::BoxIcon::Critical,
                          tr("Beim Speichern des Dokuments ist ein Fehler aufgetreten!\nDie Datenbank konnte nicht "
                             "bereinigt werden.\n"));
        if (saved != ovx::SaveResult::Saved)
            return;
        m_controller.refreshAfterDecision(false);
    }
    compactDatabase(true);
}

// With saveAfter false the working copy is compacted and its sizes are compared, but neither the
// diary nor the master-data file is written. It also works without a lifecycle, in which case the
// document saves itself.
void KAVMainWindow::compactDatabase(bool saveAfter)
{
    if (!m_document->isValid())
        return;
    // From here on each way out has to restore the cursor and call closeNotice, or the window
    // would keep the wait cursor or the notice.
    setWaitCursor();
    ovx::Message notice;
    notice.window = this;
    notice.title = tr("Datenbank bereinigen");
    notice.windowIcon = WindowIcon;
    notice.text = tr("Die Datenbank wird jetzt bereinigt.\nDieser Vorgang kann für größere Datenbanken mehrere "
                     "Minuten dauern.\n\nUnterbrechen Sie diesen Vorgang nicht und schalten Sie den Computer nicht "
                     "aus.\n");
    notice.buttons = ovx::BoxButton::None;
    ovx::showNoticeWithPause(*m_windowPort, notice);
    const auto closeNotice = [this] {
        m_windowPort->closeNotice();
        ovx::letWindowsDraw();
    };
    const QString sqlFailure = tr("Aufgrund eines SQL-Fehlers konnte die Datenbank nicht bereinigt werden.");

    const QString workingCopy = m_document->filepathWorkingCopy();
    // Measured before the pictures are deleted, so that the reduction told at the end includes
    // them.
    const qint64 before = QFileInfo(workingCopy).size();
    if (deleteUnreferencedImages() != ImageDeletion::Done) {
        restoreCursor();
        closeNotice();
        askCompaction(*m_windowPort, ovx::BoxIcon::Critical, sqlFailure);
        return;
    }
    {
        // SQLite refuses VACUUM inside an open transaction, so the deletion above must have ended
        // its own. The block destroys the query before the documents database is compacted and the
        // diary saved.
        QSqlQuery vacuum(m_document->connection());
        if (!vacuum.exec(QStringLiteral("VACUUM"))) {
            closeNotice();
            restoreCursor();
            showDatabaseError(nullptr, tr("Die Datenbank konnte nicht bereinigt werden."), vacuum.lastError());
            askCompaction(*m_windowPort, ovx::BoxIcon::Critical, sqlFailure);
            return;
        }
    }
    m_document->images().clearDeletionCounts();
    m_document->attachments().compactDocumentsDatabase(false, false);

    if (saveAfter) {
        storeReportView();
        const ovx::SaveResult saved = m_lifecycle ? m_lifecycle->save(QString()) : m_document->save(QString());
        // An unsuccessful save skips the master-data file and the success message, although the
        // working copy has already been compacted.
        if (saved != ovx::SaveResult::Saved) {
            closeNotice();
            restoreCursor();
            if (saved == ovx::SaveResult::Failed)
                askCompaction(*m_windowPort, ovx::BoxIcon::Critical,
                              tr("Beim Speichern der bereinigten Datenbank ist ein Fehler aufgetreten!"));
            return;
        }
        if (m_lifecycle)
            m_controller.refreshAfterDecision(false);
        const QString path = m_document->filepath();
        const bool masterDataChanged = m_document->marks().masterDataChanged() || m_document->marks().companyOrderChanged()
                                       || m_document->marks().lockedReportArchived();
        // The conditions are tested from left to right, so the file is written only for a
        // synchronised diary with at least one of the three marks. The marks are cleared only
        // after writeMasterDataFile returned true; a failed write leaves them set.
        if (m_sync->isSyncFile(QFileInfo(path).absoluteFilePath()) && masterDataChanged
            && m_controller.writeMasterDataFile())
            m_document->marks().clear();
    }

    closeNotice();
    // A new QFileInfo is made because an existing one may return the size it has cached.
    const qint64 after = QFileInfo(workingCopy).size();
    restoreCursor();
    QString result = tr("Die Datenbank wurde erfolgreich bereinigt.\n");
    if (kavFileSizeTextShrank(before, after))
        result = tr("Die Datenbank wurde erfolgreich bereinigt.\nDie Dateigröße wurde von %1 auf %2 reduziert.")
                     .arg(kavFileSizeText(before), kavFileSizeText(after));
    askCompaction(*m_windowPort, ovx::BoxIcon::Information, result);
    if (m_lifecycle)
        m_controller.askMasterDataQuestion();
}

// Done means that the pictures were deleted now or in an earlier run. Failed makes compactDatabase
// stop before VACUUM.
KAVMainWindow::ImageDeletion KAVMainWindow::deleteUnreferencedImages()
{
    const QString failed = tr("Die nicht mehr verwendeten Bilder konnten nicht gelöscht werden.");
    KAVSqlTableModel *meta = m_document->models().modelMeta();
    if (!meta)
        return ImageDeletion::Failed;
    // All rows are loaded first, so that the loop over rowCount cannot miss the marker.
    meta->fetchAll();
    // A row "imageDeletion" with the value "done" ends the method without a transaction or a
    // DELETE.
    for (int row = 0; row < meta->rowCount(); ++row)
        if (meta->valueAt(row, QStringLiteral("key")).toString() == ImageDeletionKey
            && meta->valueAt(row, QStringLiteral("value")).toString() == Done)
            return ImageDeletion::Done;

    // One statement over one set of referenced ids: the photos' pictures and the two logos
    // (an id of 0 or below refers to nothing). All of it or nothing.
    if (!m_document->transactions().begin()) {
        // The error is shown before the rollback, because a further statement could replace the
        // connection's last error.
        showDatabaseError(this, failed, m_document->connection().lastError());
        m_document->transactions().rollback();
        return ImageDeletion::Failed;
    }
    QSqlQuery query(m_document->connection());
    // The NULL filter is essential: in SQL, 2 NOT IN (1, NULL) is unknown rather than true, so a
    // single photo without a picture would stop every deletion. With pictures 1, 2 and 3, a photo
    // using 1 and a logo using 3, only picture 2 goes.
    if (!query.exec(QStringLiteral("DELETE FROM image WHERE id NOT IN ("
                                   "SELECT photo_image_id FROM entry_photo WHERE photo_image_id IS NOT NULL "
                                   "UNION SELECT logo_image_id FROM kav WHERE logo_image_id > 0 "
                                   "UNION SELECT logo2_image_id FROM kav WHERE logo2_image_id > 0)"))) {
        showDatabaseError(this, failed, query.lastError());
        m_document->transactions().rollback();
        return ImageDeletion::Failed;
    }
    QSqlQuery mark(m_document->connection());
    mark.prepare(QStringLiteral("INSERT OR REPLACE INTO meta (key, value) VALUES (:key, :value)"));
    mark.bindValue(QStringLiteral(":key"), ImageDeletionKey);
    mark.bindValue(QStringLiteral(":value"), Done);
    // The result and its error are kept, and the transaction is ended in either case, so a marker
    // that could not be written does not undo the deletion.
    const bool marked = mark.exec();
    const QSqlError markError = mark.lastError();
    if (!m_document->transactions().end()) {
        showDatabaseError(this, failed, m_document->connection().lastError());
        // A failed commit can leave SQLite's transaction open, and the next BEGIN on this
        // connection would then fail; the plain statement ends it.
        QSqlQuery(m_document->connection()).exec(QStringLiteral("ROLLBACK TRANSACTION"));
        return ImageDeletion::Failed;
    }
    // This is told but still counts as Done. Without the marker the next compaction simply runs
    // the deletion again.
    if (!marked)
        showDatabaseError(this, failed, markError);
    // The model reads the table again, so a second compaction of the open diary finds the new
    // marker.
    meta->select();
    return ImageDeletion::Done;
}
