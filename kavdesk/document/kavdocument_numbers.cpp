// Report numbers of the rows of the all-reports model: reading, comparing, the draft mark and
// the widening of all numbers by one digit.
#include "kavdocument.h"

#include "kavallentrytablemodel.h"
#include "kavreportnumber.h"
#include "ovxhelpers.h"
#include "userport.h"

#include <QSqlRecord>

namespace {
// Reads report numbers from the all-reports model and leaves their parsing and formatting to
// KavReportNumber. Most readers start from storedEntryNumber, which gives an empty string when
// there is no model. The scans over all reports fetch every row first, since the model may hold
// only part of them. Changes are written back only where the text differs.
const QString NumberField = QStringLiteral("number");
const QString LockedField = QStringLiteral("locked");
const QString UserIdField = QStringLiteral("user_id");
} // namespace

QString KAVDocument::storedEntryNumber(int row) const
{
    if (!m_modelEntryAll)
        return QString();
    return m_modelEntryAll->valueAt(row, NumberField, Qt::EditRole).toString();
}

int KAVDocument::entryNumberDigitCount(int row) const
{
    return KavReportNumber::prefixLength(storedEntryNumber(row));
}

int KAVDocument::numberPrefixLength(const QString &text)
{
    return KavReportNumber::prefixLength(text);
}

QString KAVDocument::entryNumberText(int row) const
{
    return KavReportNumber::numberText(storedEntryNumber(row));
}

int KAVDocument::entryNumberValue(int row) const
{
    return KavReportNumber::value(storedEntryNumber(row));
}

QChar KAVDocument::entryNumberIndexLetter(int row) const
{
    return KavReportNumber::indexLetter(storedEntryNumber(row));
}

// The row counts in the model of external numbers, not in the all-reports model.
QString KAVDocument::externalEntryNumberText(int row) const
{
    if (!m_modelExternalEntryNumber)
        return QString();
    return KavReportNumber::numberText(m_modelExternalEntryNumber->valueAt(row, NumberField).toString());
}

// Translated, so the mark depends on the language in use.
QString KAVDocument::draftMark()
{
    return tr(" (Entwurf)");
}

QString KAVDocument::entryNumberShown(int row) const
{
    if (!m_modelEntryAll)
        return QString();
    const bool locked = m_modelEntryAll->valueAt(row, LockedField, Qt::EditRole).toBool();
    return KavReportNumber::shown(storedEntryNumber(row), locked, draftMark());
}

QString KAVDocument::entryNumberWithUserId(int row) const
{
    if (!m_modelEntryAll)
        return QString();
    return KavReportNumber::withUserId(entryNumberShown(row), m_modelEntryAll->valueAt(row, UserIdField).toString());
}

// highestEntry reports -1 when it finds no number; here that becomes 0.
int KAVDocument::maxEntryNumber()
{
    int maxNumber = 0;
    QChar maxLetter;
    highestEntry(maxNumber, maxLetter);
    return qMax(0, maxNumber);
}

// Finds the row with the highest number, the index letter deciding between equal numbers. For rows
// read as 12, 12 with a, 12 with b and 11 with c, the result moves from the first to the third row
// and stays there. Without a model, a number column or rows it returns -1, with maxNumber -1 and a
// null letter.
int KAVDocument::highestEntry(int &maxNumber, QChar &maxLetter)
{
    maxNumber = -1;
    maxLetter = QChar();
    int result = -1;
    if (!m_modelEntryAll)
        return result;
    m_modelEntryAll->fetchAll();
    const int column = m_modelEntryAll->fieldIndex(NumberField);
    if (column < 0)
        return result;
    const int rows = m_modelEntryAll->rowCount();
    for (int row = 0; row < rows; ++row) {
        const QString number = m_modelEntryAll->cellValue(row, column, Qt::DisplayRole).toString();
        const int value = KavReportNumber::value(number);
        if (value > maxNumber) {
            maxNumber = value;
            maxLetter = KavReportNumber::indexLetter(number);
            result = row;
        } else if (value == maxNumber) {
            const QChar letter = KavReportNumber::indexLetter(number);
            // A letter beats no letter, and letters compare by character code. An equal letter
            // does not replace the row, so the first of several equal reports is returned.
            if (!letter.isNull() && (maxLetter.isNull() || maxLetter < letter)) {
                maxLetter = letter;
                result = row;
            }
        }
    }
    return result;
}

// Sets the tidied number in the model without submitting it here; an unchanged number is not
// written, so the row gains no needless edit.
void KAVDocument::updateEntryDraftMark(int row)
{
    if (!m_modelEntryAll)
        return;
    const QString stored = storedEntryNumber(row);
    const QString tidied = KavReportNumber::withoutDraftMark(stored);
    if (tidied != stored)
        m_modelEntryAll->setValueAt(row, NumberField, tidied);
}

void KAVDocument::widenEntryNumbers(int width)
{
    // Any width other than 4 or 5 ends here, before the cursor and the notice are changed.
    // Everything below runs straight through to closeNotice and restoreCursor; an early return
    // added in between would leave both standing.
    if ((width != 4 && width != 5) || !m_modelEntryAll || width == entryNumberDigitCount(0))
        return;
    setWaitCursor();
    ovx::Message notice;
    notice.title = tr("Umstellung der Datenbank");
    notice.text = tr("Der Baubericht Nr. %1 wird angelegt. Die Datenbank wird jetzt auf %2-stellige "
                     "Berichtsnummern umgestellt.\nDieser Vorgang kann einige Minuten dauern.")
                      .arg(width == 4 ? QStringLiteral("1000") : QStringLiteral("10000"))
                      .arg(width);
    userPort().showNotice(notice);

    // Only numbers shorter than the width are padded: a report numbered 1200 in a diary of
    // three digits keeps its number.
    m_modelEntryAll->fetchAll();
    for (int row = 0; row < m_modelEntryAll->rowCount(); ++row) {
        const QString stored = storedEntryNumber(row);
        const QString wide = KavReportNumber::widened(stored, width);
        if (wide != stored)
            m_modelEntryAll->setValueAt(row, NumberField, wide);
    }
    // The changed numbers are submitted together after the loop, not row by row.
    m_modelEntryAll->submitAllFetched();

    userPort().closeNotice();
    restoreCursor();
}

// Stops at the first report with a user id; a NULL field reads as an empty string and does not
// count.
bool KAVDocument::hasUserIds()
{
    if (!m_modelEntryAll)
        return false;
    m_modelEntryAll->fetchAll();
    for (int row = 0; row < m_modelEntryAll->rowCount(); ++row) {
        if (!m_modelEntryAll->valueAt(row, UserIdField).toString().isEmpty())
            return true;
    }
    return false;
}
