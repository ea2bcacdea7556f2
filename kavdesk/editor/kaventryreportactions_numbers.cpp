// New, inserted and renumbered reports: the number the user chooses is checked against the
// diary's reports and the predecessor files' numbers; the counter follows the highest choice.
#include "kaventryreportactions.h"

#include "asker.h"
#include "dialogrunner.h"
#include "kavallentrytablemodel.h"
#include "kavdocument.h"
#include "kaventrynumberdialogs.h"
#include "kaventryreportrules.h"
#include "kaventrywidget.h"
#include "kavuserinput.h"

namespace {
const QString IdField = QStringLiteral("id");
const QString NumberField = QStringLiteral("number");
const QString FilepathField = QStringLiteral("filepath");
const QString EntryCounterField = QStringLiteral("entrycounter");
constexpr int ProjectRowId = 1;

// The dialog run with the report's number; the chosen number, or empty when cancelled.
QString askNumber(KAVEntryNumberInputDialog &dialog, KAVDocument *document, int row)
{
    dialog.setNumberText(document->entryNumberText(row));
    dialog.setIndexLetter(document->entryNumberIndexLetter(row).toLatin1());
    if (ovx::execDialog(&dialog) != QDialog::Accepted)
        return QString();
    return KavEntryRules::chosenNumber(dialog.numberText(), dialog.indexLetter());
}
} // namespace

bool KAVEntryReportActions::numberInUse(const QString &number, int exceptedRow) const
{
    KAVAllEntryTableModel *all = reports();
    all->fetchAll();
    for (int row = 0; row < all->rowCount(); ++row) {
        if (row != exceptedRow && document()->entryNumberText(row) == number) {
            ovx::critical(m_form, tr("Fehler"), tr("Die Nummer %1 ist bereits vergeben!").arg(number));
            return true;
        }
    }
    return false;
}

bool KAVEntryReportActions::confirmPredecessorNumber(const QString &number, QWidget *parent) const
{
    KAVSqlTableModel *predecessors = document()->modelExternalEntryNumber();
    if (!predecessors)
        return true;
    predecessors->fetchAll();
    for (int row = 0; row < predecessors->rowCount(); ++row) {
        if (document()->externalEntryNumberText(row) != number)
            continue;
        const QString path = predecessors->valueAt(row, FilepathField, Qt::EditRole).toString();
        return ovx::question(parent, tr("Warnung"),
                             tr("Die Nummer %1 ist bereits in der Vorgänger-Datei %2 vergeben!\n"
                                "Nummer trotzdem vergeben?")
                                 .arg(number, path),
                             QMessageBox::Yes | QMessageBox::No)
               == QMessageBox::Yes;
    }
    return true;
}

int KAVEntryReportActions::entryCounter() const
{
    return document()->modelKav()->valueById(ProjectRowId, EntryCounterField, Qt::EditRole).toInt();
}

void KAVEntryReportActions::setEntryCounter(int counter)
{
    document()->modelKav()->setValueById(ProjectRowId, EntryCounterField, counter);
}

bool KAVEntryReportActions::writeNumberAndCounter(const char *functionName, int line)
{
    if (writeModel(document()->modelKav(), functionName, line) && writeModel(reports(), functionName, line))
        return true;
    // Neither the counter nor the number stays pending once one of them failed.
    document()->modelKav()->revertAll();
    reports()->revertAll();
    return false;
}

int KAVEntryReportActions::actionNew()
{
    KAVDocument *doc = document();
    if (!doc || !doc->modelKav())
        return -1;
    m_form->actionGoto(-1);
    const int appended = doc->appendEntry();
    if (appended < 0)
        return -1;
    const int entryId = entryIdAt(appended);
    if (!writeModel(reports(), "actionNew", __LINE__))
        return -1;
    setUserInputModified(true);
    emit doc->showUserIds(doc);
    showReport(entryId);
    return m_form->currentRow();
}

void KAVEntryReportActions::actionInsert()
{
    KAVDocument *doc = document();
    if (!doc || !doc->modelKav())
        return;
    KAVEntryInsertDialog dialog(m_form, doc);
    QString chosen = askNumber(dialog, doc, m_form->currentRow());
    if (chosen.isEmpty() || numberInUse(chosen, -1) || !confirmPredecessorNumber(chosen, nullptr))
        return;

    // The report is appended with the next number and then takes the chosen one; the number
    // it had for that moment is not counted.
    const int counter = entryCounter();
    m_form->actionGoto(-1);
    const int appended = doc->appendEntry();
    if (appended < 0)
        return;
    const int entryId = entryIdAt(appended);
    if (!writeModel(reports(), "actionInsert", __LINE__))
        return;
    setUserInputModified(true);

    const int row = reports()->rowById(entryId);
    chosen = KavEntryRules::afterWidening(chosen, doc->entryNumberValue(row), doc->entryNumberDigitCount(row));
    reports()->setValueAt(row, NumberField, chosen);
    doc->updateEntryDraftMark(row);
    setEntryCounter(qMax(counter, KavEntryRules::counterValue(chosen)));
    writeNumberAndCounter("actionInsert", __LINE__);
    emit doc->showUserIds(doc);
    showReport(entryId);
}

void KAVEntryReportActions::actionAlterNumber()
{
    KAVDocument *doc = document();
    if (!doc || !doc->modelKav() || m_form->currentRow() == -1 || isLocked(m_form->currentRow())
        || !m_form->actionAskForSubmit())
        return;
    const int row = m_form->currentRow();
    const QString current = doc->entryNumberText(row);
    KAVEntryNumberDialog dialog(m_form, doc);
    const QString chosen = askNumber(dialog, doc, row);
    if (chosen.isEmpty() || numberInUse(chosen, row) || !confirmPredecessorNumber(chosen, m_form)
        || chosen == current)
        return;

    const int entryId = entryIdAt(row);
    m_form->actionGoto(-1);
    reports()->setValueAt(row, NumberField, chosen);
    doc->updateEntryDraftMark(row);
    setEntryCounter(qMax(entryCounter(), KavEntryRules::counterValue(chosen)));
    const bool written = writeNumberAndCounter("actionAlterNumber", __LINE__);
    showReport(entryId);
    if (written)
        setUserInputModified(true);
}
