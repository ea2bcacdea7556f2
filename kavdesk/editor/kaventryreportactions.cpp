// The shared steps of the commands on whole reports, and finishing, deleting and copying.
#include "kaventryreportactions.h"

#include "windowport.h"
#include "kavallentrytablemodel.h"
#include "kavdocument.h"
#include "kavdocumenttransactions.h"
#include "kavreportoperations.h"
#include "kavreportnumbers.h"
#include "kavdocumentmodels.h"
#include "kavdocumentimages.h"
#include "kaventrywidget.h"
#include "kavhelpers.h"
#include "kavsqlexec.h"
#include "ovxhelpers.h"
#include "ovxerrorboxes.h"

namespace {
const QString IdField = QStringLiteral("id");
const QString LockedField = QStringLiteral("locked");
const QString AudioIdField = QStringLiteral("progress_audio_id");
const QString DeleteIcon = QStringLiteral(":/KAVMainWindow/Resources/5 Baubericht/03-baubericht-löschen.ico");
// The values of recording_status that finishQuestion words in its own way; a dictation with a
// different value gets the neutral sentence.
constexpr int PendingDictation = 1;
constexpr int CompletedDictation = 2;
} // namespace

KAVEntryReportActions::KAVEntryReportActions(KAVEntryWidget *form)
    : m_form(form)
{
}

KAVDocument *KAVEntryReportActions::document() const
{
    return m_form->document();
}

// Null while the form has no diary. entryIdAt, isLocked and showReport use the result unchecked,
// so a command has to test document() before it calls them.
KAVAllEntryTableModel *KAVEntryReportActions::reports() const
{
    return document() ? document()->models().modelEntryAll() : nullptr;
}

int KAVEntryReportActions::entryIdAt(int row) const
{
    return reports()->valueAt(row, IdField, Qt::EditRole).toInt();
}

bool KAVEntryReportActions::isLocked(int row) const
{
    return reports()->valueAt(row, LockedField, Qt::EditRole).toBool();
}

// Finds the report by id because its row may have moved since the caller last saw it. All rows are
// fetched first, so that a report far down the list is found too.
void KAVEntryReportActions::showReport(int entryId)
{
    KAVAllEntryTableModel *all = reports();
    all->fetchAll();
    const int row = all->rowById(entryId);
    // An id without a row leaves the form as it is, which after an actionGoto(-1) of the caller
    // means without a report.
    if (row < 0)
        return;
    m_form->actionGoto(row);
    m_form->selectRowInLists(row);
}

QString KAVEntryReportActions::finishQuestion(int audioId, const QVariant &status)
{
    QString text = tr("Wenn Sie den Bericht abschließen, können Sie keine Änderungen mehr daran vornehmen.");
    // 0 stands for no dictation; finishReport writes that value itself once it has deleted the
    // recording.
    if (audioId > 0) {
        // A dictation whose status could not be read counts as one of any other status.
        const int recording = status.isValid() ? status.toInt() : 0;
        if (recording == PendingDictation)
            text += tr("\nDer Bericht enthält ein anhängiges Diktat. Dieses Diktat wird beim Abschließen des "
                       "Berichts gelöscht.");
        else if (recording == CompletedDictation)
            text += tr("\nDer Bericht enthält ein erledigtes Diktat. Dieses Diktat wird beim Abschließen des "
                       "Berichts gelöscht.");
        else
            text += tr("\nDer Bericht enthält ein Diktat. Dieses Diktat wird beim Abschließen des Berichts "
                       "gelöscht.");
    }
    // A report with dictation 7 and status 2 gets the warning about locking, the line on the
    // completed dictation and then this question; with audioId 0 the question follows the warning
    // directly.
    return text + tr(" Fortsetzen?");
}

QVariant KAVEntryReportActions::dictationStatus(int audioId) const
{
    QSqlQuery query(document()->connection());
    const bool ran = KavSql::execPrepared(query, QStringLiteral("SELECT recording_status FROM audio WHERE id = :id"),
                                          {{QStringLiteral(":id"), audioId}});
    if (ran && query.next())
        return query.value(0);
    // next() is false at the end of the rows as well as after an error, so lastError decides: a
    // dictation without a row gives an invalid value and no box.
    if (!ran || query.lastError().isValid())
        showDatabaseError(nullptr, tr("Der Zustand des Diktats konnte nicht gelesen werden."), query.lastError());
    return QVariant();
}

// Unsaved input is settled first, then the user confirms, then the dictation is deleted and the
// row locked in one transaction. Once confirmed, each way out ends in showReport, since the form
// has let go of the report by then.
void KAVEntryReportActions::finishReport()
{
    KAVDocument *doc = document();
    if (!doc || m_form->currentRow() == -1 || !m_form->actionAskForSubmit())
        return;
    // The row is read only after actionAskForSubmit, because submitting writes the report model
    // and may sort the rows again. The id is kept for the same reason: it still names the report
    // after the writes below.
    const int row = m_form->currentRow();
    const int entryId = entryIdAt(row);
    const int audioId = reports()->valueAt(row, AudioIdField, Qt::EditRole).toInt();
    const QVariant status = audioId > 0 ? dictationStatus(audioId) : QVariant();
    if (ovx::question(m_form, tr("Bericht abschließen"), finishQuestion(audioId, status),
                      ovx::BoxButton::Yes | ovx::BoxButton::No)
        != ovx::BoxButton::Yes)
        return;

    // The form lets go of the report while its row is written and read again.
    m_form->actionGoto(-1);
    setWaitCursor();
    // Deleting the dictation and locking are kept or dropped together; without the bracket
    // nothing is written.
    if (!doc->transactions().begin()) {
        doc->transactions().rollback();
        restoreCursor();
        // begin() gives just a bool here, so the box receives an error put together on the spot,
        // with readable text in the place of the database's message.
        reportSqlError(tr("Der Bericht konnte nicht abgeschlossen werden."),
                       QSqlError(QString(), tr("Die Änderungen konnten nicht in die Datei geschrieben werden."),
                                 QSqlError::TransactionError));
        showReport(entryId);
        return;
    }
    bool ok = true;
    if (audioId > 0) {
        ok = doc->images().deleteAudio(audioId);
        if (ok)
            reports()->setValueAt(row, AudioIdField, 0);
        else
            reportSqlError(tr("Der Bericht konnte nicht abgeschlossen werden."), doc->connection().lastError());
    }
    // A failed lock has been reported and has reloaded the models.
    ok = ok && doc->reports().setEntryLocked(row, true);
    // A failure in either step skips end() and takes the rollback branch.
    if (ok) {
        if (doc->transactions().end()) {
            // The diary changed by a click: closing it must ask before this is lost.
            doc->changes().mark();
        } else {
            reportSqlError(tr("Der Bericht konnte nicht abgeschlossen werden."), doc->connection().lastError());
            // The file has not taken the changes, so the pending values are dropped and the rows
            // read again; otherwise the form would show a locked report that is still open in the
            // file.
            reports()->revertAll();
            reports()->select();
        }
    } else {
        // If only the lock failed, the rollback brings the deleted recording back, and revertAll
        // drops the 0 in the row, so the report refers to its dictation again.
        doc->transactions().rollback();
        reports()->revertAll();
    }
    restoreCursor();
    showReport(entryId);
}

// A locked report is refused before the question is asked. After the attempt the list is read
// again and a report is shown, whether or not the deletion worked.
void KAVEntryReportActions::actionDelete()
{
    KAVDocument *doc = document();
    const int row = m_form->currentRow();
    if (!doc || row == -1)
        return;
    ovx::Message request;
    request.window = m_form;
    request.title = tr("Bericht löschen");
    request.windowIcon = DeleteIcon;
    if (isLocked(row)) {
        request.icon = ovx::BoxIcon::Information;
        request.text = tr("Sie können einen abgeschlossenen Bericht nicht löschen!");
        ovx::WindowPort(m_form).ask(request);
        return;
    }
    request.icon = ovx::BoxIcon::Question;
    request.text = tr("Möchten Sie den Bericht wirklich löschen?");
    request.buttons = ovx::BoxButton::Yes | ovx::BoxButton::No;
    if (ovx::WindowPort(m_form).ask(request).button != ovx::BoxButton::Yes)
        return;

    // The form lets go of the row before it is removed, so it does not stay bound to a row that is
    // gone or now holds another report.
    m_form->actionGoto(-1);
    if (doc->reports().deleteEntry(row)) {
        doc->changes().mark();
        emit doc->showUserIds(doc);
    }
    KAVAllEntryTableModel *all = reports();
    all->fetchAll();
    const int count = all->rowCount();
    if (count == 0) {
        m_form->actionGoto(-1);
        return;
    }
    // The report that moved up takes the place of the deleted one, or the new last one does:
    // deleting row 4 of five leaves four rows and gives min(4, 3) = 3, deleting row 1 gives 1
    // again.
    const int next = qMin(row, count - 1);
    m_form->actionGoto(next);
    m_form->selectRowInLists(next);
}

void KAVEntryReportActions::actionCopy()
{
    KAVDocument *doc = document();
    const int row = m_form->currentRow();
    if (!doc || row == -1)
        return;
    m_form->actionGoto(-1);
    const int copy = doc->reports().copyEntry(row);
    // copyEntry returns the copy's row, and a negative value when it made none. The row is turned
    // into an id at once for showReport.
    if (copy >= 0) {
        doc->changes().mark();
        emit doc->showUserIds(doc);
        showReport(entryIdAt(copy));
        return;
    }
    // Refused: the newest report, at the top or the bottom of the list.
    KAVAllEntryTableModel *all = reports();
    all->fetchAll();
    // The list may be sorted either way, so the numbers at both ends are compared: 3 at the top
    // and 12 at the bottom means ascending, and the newest is last. A single report or an empty
    // list falls to actionToFirst.
    if (all->rowCount() > 0 && doc->numbers().entryNumberValue(0) < doc->numbers().entryNumberValue(all->rowCount() - 1))
        m_form->actionToLast();
    else
        m_form->actionToFirst();
}
