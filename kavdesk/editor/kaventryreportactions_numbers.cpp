// New, inserted and renumbered reports: the number the user chooses is checked against the
// diary's reports and the predecessor files' numbers; the counter follows the highest choice.
#include "kaventryreportactions.h"

#include "windowport.h"
#include "dialogrunner.h"
#include "kavallentrytablemodel.h"
#include "kavdocument.h"
#include "kavdocumenttransactions.h"
#include "kavreportnumbers.h"
#include "kavdocumentmodels.h"
#include "kavhelpers.h"
#include "kaventrynumberdialogs.h"
#include "kaventryreportrules.h"
#include "kaventrywidget.h"
#include "ovxerrorboxes.h"

#include <QSqlError>

namespace {
const QString IdField = QStringLiteral("id");
const QString NumberField = QStringLiteral("number");
const QString FilepathField = QStringLiteral("filepath");
const QString EntryCounterField = QStringLiteral("entrycounter");
// The project table's row that holds the number counter.
constexpr int ProjectRowId = 1;

// The dialog run with the report's number; the chosen number, or empty when cancelled.
QString askNumber(KAVEntryNumberInputDialog &dialog, KAVDocument *document, int row)
{
    dialog.setNumberText(document->numbers().entryNumberText(row));
    // toLatin1 gives 0 for the null character and for one outside Latin-1, and chosenNumber reads
    // 0 as no index letter.
    dialog.setIndexLetter(document->numbers().entryNumberIndexLetter(row).toLatin1());
    if (ovx::execDialog(&dialog) != QDialog::Accepted)
        return QString();
    // The box text 012 with the letter a becomes 012a, without a letter it stays 012.
    return KavEntryRules::chosenNumber(dialog.numberText(), dialog.indexLetter());
}
} // namespace

// Tells the user about the clash itself, so a caller just stops on true. Whole texts are compared:
// 012 and 012a are different numbers.
bool KAVEntryReportActions::numberInUse(const QString &number, int exceptedRow) const
{
    KAVAllEntryTableModel *all = reports();
    all->fetchAll();
    for (int row = 0; row < all->rowCount(); ++row) {
        // An insertion passes -1, which matches no row, so all reports are compared; a renumbering
        // passes its own row, so a report does not clash with itself.
        if (row != exceptedRow && document()->numbers().entryNumberText(row) == number) {
            ovx::critical(m_form, tr("Fehler"), tr("Die Nummer %1 ist bereits vergeben!").arg(number));
            return true;
        }
    }
    return false;
}

// A diary without a predecessor list, or a list without the number, counts as consent and asks
// nothing.
bool KAVEntryReportActions::confirmPredecessorNumber(const QString &number, QWidget *parent) const
{
    KAVSqlTableModel *predecessors = document()->models().modelExternalEntryNumber();
    if (!predecessors)
        return true;
    predecessors->fetchAll();
    for (int row = 0; row < predecessors->rowCount(); ++row) {
        if (document()->numbers().externalEntryNumberText(row) != number)
            continue;
        const QString path = predecessors->valueAt(row, FilepathField, Qt::EditRole).toString();
        // The answer for the first match is final: further files with the same number are not
        // asked about.
        return ovx::question(parent, tr("Warnung"),
                             tr("Die Nummer %1 ist bereits in der Vorgänger-Datei %2 vergeben!\n"
                                "Nummer trotzdem vergeben?")
                                 .arg(number, path),
                             ovx::BoxButton::Yes | ovx::BoxButton::No)
               == ovx::BoxButton::Yes;
    }
    return true;
}

int KAVEntryReportActions::entryCounter() const
{
    return document()->models().modelKav()->valueById(ProjectRowId, EntryCounterField, Qt::EditRole).toInt();
}

// Changes the model only; the value reaches the file when a caller submits the project model
// together with the reports.
void KAVEntryReportActions::setEntryCounter(int counter)
{
    document()->models().modelKav()->setValueById(ProjectRowId, EntryCounterField, counter);
}

bool KAVEntryReportActions::writeProjectAndReports(const QString &doing)
{
    QSqlError error;
    if (document()->transactions().submitTogether({document()->models().modelKav(), reports()}, &error))
        return true;
    reportSqlError(doing, error);
    // Neither the counter nor the number stays pending once they could not be written.
    document()->models().modelKav()->revertAll();
    reports()->revertAll();
    return false;
}

void KAVEntryReportActions::reloadReportRows()
{
    // Both pointers are cast to the common base class because the braced list needs a single
    // element type.
    for (KAVSqlTableModel *model : {static_cast<KAVSqlTableModel *>(document()->models().modelKav()),
                                    static_cast<KAVSqlTableModel *>(reports())}) {
        // Pending edits are dropped before the rows are read, so that the models end up with just
        // what the file holds after the rollback.
        model->revertAll();
        model->select();
        model->fetchAll();
    }
}

// Runs append, step and submission as one transaction and reads its outcome from two values:
// written, and appended, which stays -1 when the append was refused.
int KAVEntryReportActions::appendReport(const QString &doing, const std::function<void(int row)> &step)
{
    KAVDocument *doc = document();
    int appended = -1;
    int entryId = 0;
    QSqlError error;
    // The counter, a widening of the numbers and the row go to the file together, or none.
    const bool written = doc->transactions().run(
        [&] {
            appended = doc->models().appendEntry();
            if (appended < 0)
                return false;
            // The id is read before the submission, which may sort the row to another place. After
            // that, appended is good only for telling a refusal from a failed write.
            entryId = entryIdAt(appended);
            // The step has to run before submitTogether so that its changes are part of the same
            // write.
            if (step)
                step(appended);
            return doc->transactions().submitTogether({doc->models().modelKav(), reports()});
        },
        &error);
    if (written)
        return entryId;
    // A refusal has told the user why.
    if (appended >= 0)
        reportSqlError(doing, error);
    reloadReportRows();
    return 0;
}

int KAVEntryReportActions::actionNew()
{
    KAVDocument *doc = document();
    if (!doc || !doc->models().modelKav())
        return -1;
    // Remembered before actionGoto(-1), since currentEntryId gives 0 without a current row; after
    // a failure the user gets this report back.
    const int shown = m_form->currentEntryId();
    m_form->actionGoto(-1);
    const int entryId = appendReport(tr("Der neue Bericht konnte nicht angelegt werden."));
    if (entryId == 0) {
        showReport(shown);
        return -1;
    }
    doc->changes().mark();
    emit doc->showUserIds(doc);
    showReport(entryId);
    // showReport has made the new report current, so this is its row after sorting, not the one it
    // was appended at.
    return m_form->currentRow();
}

void KAVEntryReportActions::actionInsert()
{
    KAVDocument *doc = document();
    if (!doc || !doc->models().modelKav())
        return;
    KAVEntryInsertDialog dialog(m_form, doc);
    QString chosen = askNumber(dialog, doc, m_form->currentRow());
    // The diary's own reports are checked first, so a number that is refused anyway brings up no
    // question about a predecessor file. Up to here nothing has been changed.
    if (chosen.isEmpty() || numberInUse(chosen, -1) || !confirmPredecessorNumber(chosen, nullptr))
        return;

    // The report is appended with the next number and takes the chosen one before it is
    // written; the number it had for that moment is not counted.
    const int counter = entryCounter();
    const int shown = m_form->currentEntryId();
    m_form->actionGoto(-1);
    const int entryId = appendReport(tr("Der neue Bericht konnte nicht eingefügt werden."), [&](int row) {
        // Must come before the chosen number is written, as it reads the number the append gave
        // the row. If that is 1000 with four digits, the choice 012 becomes 0012 to match the
        // widened numbers.
        chosen = KavEntryRules::afterWidening(chosen, doc->numbers().entryNumberValue(row), doc->numbers().entryNumberDigitCount(row));
        reports()->setValueAt(row, NumberField, chosen);
        doc->numbers().updateEntryDraftMark(row);
        // Starts from the counter as it was before the append. With 41, the choice 050 gives 50,
        // while 012 or 012a leaves 41, the latter because a number with a letter counts as 0.
        setEntryCounter(qMax(counter, KavEntryRules::counterValue(chosen)));
    });
    if (entryId == 0) {
        showReport(shown);
        return;
    }
    doc->changes().mark();
    emit doc->showUserIds(doc);
    showReport(entryId);
}

void KAVEntryReportActions::actionAlterNumber()
{
    KAVDocument *doc = document();
    // A locked report ends the command without a message. Asking to submit comes last, so it
    // happens only when the number can be changed.
    if (!doc || !doc->models().modelKav() || m_form->currentRow() == -1 || isLocked(m_form->currentRow())
        || !m_form->actionAskForSubmit())
        return;
    const int row = m_form->currentRow();
    const QString current = doc->numbers().entryNumberText(row);
    KAVEntryNumberDialog dialog(m_form, doc);
    const QString chosen = askNumber(dialog, doc, row);
    // Confirming the unchanged number passes numberInUse, because the report's own row is
    // excepted, and stops at the comparison with current without writing.
    if (chosen.isEmpty() || numberInUse(chosen, row) || !confirmPredecessorNumber(chosen, m_form)
        || chosen == current)
        return;

    const int entryId = entryIdAt(row);
    m_form->actionGoto(-1);
    reports()->setValueAt(row, NumberField, chosen);
    doc->numbers().updateEntryDraftMark(row);
    // The counter only rises here: at 41, renumbering a report to 030 keeps 41, and to 060 makes
    // it 60.
    setEntryCounter(qMax(entryCounter(), KavEntryRules::counterValue(chosen)));
    const bool written = writeProjectAndReports(tr("Die Nummer des Berichts konnte nicht geändert werden."));
    // Shown again by id whether or not the write worked, since a new number can move the row.
    showReport(entryId);
    if (written)
        doc->changes().mark();
}
