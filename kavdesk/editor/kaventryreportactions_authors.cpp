// The author of a report and the user id of this installation ("entry/UID"), which new reports
// receive as their author.
#include "kaventryreportactions.h"

#include "windowport.h"
#include "dialogrunner.h"
#include "kavallentrytablemodel.h"
#include "kavconstants.h"
#include "kavdocument.h"
#include "kavreportnumbers.h"
#include "kaventryreportrules.h"
#include "kaventrywidget.h"
#include "kavtextinputdialog.h"

#include <QIcon>
#include <QSettings>

namespace {
const QString UserIdField = QStringLiteral("user_id");
const QString CreationDateField = QStringLiteral("creation_date");
const QString AuthorIcon = QStringLiteral(":/KAVMainWindow/Resources/5 Baubericht/08-stammdaten-autor.ico");
// Up to two letters or digits; the empty text clears the id. The input accepts only what
// matches the whole pattern.
const QRegExp UserIdPattern(QStringLiteral("([a-z]|[A-Z]|[0-9]){0,2}"), Qt::CaseSensitive, QRegExp::RegExp);
} // namespace

// entered is written only on acceptance. An empty text can be accepted too and clears the id, so a
// caller has to tell a cancel by the return value and not by the text.
bool KAVEntryReportActions::askUserId(const QString &title, const QString &prompt, const QString &label,
                                      const QString &text, int minimumWidth, int minimumHeight, QString &entered)
{
    KAVTextInputDialog dialog(m_form);
    dialog.setup(title, QIcon(AuthorIcon), prompt, label, text, minimumWidth, minimumHeight, UserIdPattern);
    if (ovx::execDialog(&dialog) != QDialog::Accepted)
        return false;
    entered = dialog.text();
    return true;
}

// The refusals come before actionAskForSubmit, so the user is not asked to save input for a change
// that cannot happen.
void KAVEntryReportActions::actionEntryChangeUID()
{
    KAVDocument *doc = document();
    int row = m_form->currentRow();
    if (!doc || row == -1)
        return;
    const QString number = doc->numbers().entryNumberText(row);
    if (isLocked(row)) {
        ovx::warning(m_form, tr("Autor ändern"),
                     tr("Sie können den Autor für den Bericht %1 nicht ändern, da der Bericht abgeschlossen ist.")
                         .arg(number));
        return;
    }
    const QString author = reports()->valueAt(row, UserIdField, Qt::EditRole).toString();
    // Both conditions must hold for the refusal: a report with a creation date but no author can
    // still be given one, and so can a report whose author came without a valid date.
    if (!author.isEmpty() && reports()->valueAt(row, CreationDateField, Qt::EditRole).toDateTime().isValid()) {
        ovx::warning(m_form, tr("Autor ändern"),
                     tr("Sie können den Autor für den Bericht %1 nicht ändern, da der Bericht auf einem mobilen "
                        "Gerät erstellt wurde.")
                         .arg(number));
        return;
    }
    if (!m_form->actionAskForSubmit())
        return;
    // Submitting may have sorted the rows again, so the row is read anew before the id is taken
    // from it.
    row = m_form->currentRow();
    const int entryId = entryIdAt(row);
    const QString setting = QSettings().value(KavKeys::EntryUid).toString();
    // A report without an author starts with the installation's id. The same start text goes to
    // afterAuthorChange, which compares it with the setting.
    const QString initial = author.isEmpty() ? setting : author;

    QString entered;
    if (askUserId(tr("Autor des Berichts ändern"), tr("Ändern Sie hier den Autor des Berichts %1.").arg(number),
                  tr("Autor:"), initial, 250, 110, entered)) {
        // The form lets go of the report only after the input is confirmed, and before its row is
        // changed under it.
        m_form->actionGoto(-1);
        reports()->setValueAt(row, UserIdField, entered);
        // The installation's user id follows only an author that reached the file.
        if (writeProjectAndReports(tr("Der Autor des Berichts konnte nicht geändert werden."))) {
            // With the setting AB and a report by AB, entering CD stores CD for new reports as
            // well; had the report been by XY, the setting would stay AB.
            KavEntryRules::applyUidChange(KavEntryRules::afterAuthorChange(setting, initial, entered), entered);
            doc->changes().mark();
            emit doc->showUserIds(doc);
        }
    }
    // Reached after a cancel and a failed write too. The id finds the row even if writing has
    // moved it.
    showReport(entryId);
}

// Works without a diary, since only QSettings is changed: reports already written keep their
// author, and the diary is not marked as changed.
void KAVEntryReportActions::actionSettingsChangeUID()
{
    if (!m_form->actionAskForSubmit())
        return;
    const QString setting = QSettings().value(KavKeys::EntryUid).toString();
    const QString prompt =
        setting.isEmpty()
            ? tr("Geben Sie hier die Benutzer-ID (max. 2 Zeichen) des aktuellen Autors ein. Die Benutzer-ID wird "
                 "automatisch in neue Berichte eingetragen.")
            : tr("Ändern Sie hier die Benutzer-ID (max. 2 Zeichen) des aktuellen Autors. Die Benutzer-ID wird "
                 "automatisch in neue Berichte eingetragen.");
    QString entered;
    // Confirming an empty text removes the setting, while a cancel leaves it untouched.
    if (askUserId(tr("Benutzer-ID ändern"), prompt, tr("Benutzer-ID:"), setting, 275, 130, entered))
        KavEntryRules::applyUidChange(KavEntryRules::afterUserIdChange(setting, entered), entered);
    // The form shows its report again.
    if (document() && m_form->currentRow() != -1)
        showReport(m_form->currentEntryId());
}
