// Report numbers of the rows of the all-reports model: reading, comparing, the draft mark and
// the widening of all numbers by one digit.
#include "kavreportnumbers.h"

#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "kavdocumenttransactions.h"

#include "kavallentrytablemodel.h"
#include "kavreportnumber.h"
#include "ovxhelpers.h"
#include "ovxsqlerror.h"
#include "userport.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QPair>
#include <QVector>

namespace {
const QString NumberField = QStringLiteral("number");
const QString LockedField = QStringLiteral("locked");
const QString UserIdField = QStringLiteral("user_id");
} // namespace

QString KAVReportNumbers::storedEntryNumber(int row) const
{
    if (!entryAll())
        return QString();
    return entryAll()->valueAt(row, NumberField, Qt::EditRole).toString();
}

int KAVReportNumbers::entryNumberDigitCount(int row) const
{
    return KavReportNumber::prefixLength(storedEntryNumber(row));
}

int KAVReportNumbers::numberPrefixLength(const QString &text)
{
    return KavReportNumber::prefixLength(text);
}

QString KAVReportNumbers::entryNumberText(int row) const
{
    return KavReportNumber::numberText(storedEntryNumber(row));
}

int KAVReportNumbers::entryNumberValue(int row) const
{
    return KavReportNumber::value(storedEntryNumber(row));
}

QChar KAVReportNumbers::entryNumberIndexLetter(int row) const
{
    return KavReportNumber::indexLetter(storedEntryNumber(row));
}

QString KAVReportNumbers::externalEntryNumberText(int row) const
{
    if (!m_document.models().modelExternalEntryNumber())
        return QString();
    return KavReportNumber::numberText(m_document.models().modelExternalEntryNumber()->valueAt(row, NumberField).toString());
}

QString KAVReportNumbers::draftMark()
{
    return tr(" (Entwurf)");
}

QString KAVReportNumbers::entryNumberShown(int row) const
{
    if (!entryAll())
        return QString();
    const bool locked = entryAll()->valueAt(row, LockedField, Qt::EditRole).toBool();
    return KavReportNumber::shown(storedEntryNumber(row), locked, draftMark());
}

QString KAVReportNumbers::entryNumberWithUserId(int row) const
{
    if (!entryAll())
        return QString();
    return KavReportNumber::withUserId(entryNumberShown(row), entryAll()->valueAt(row, UserIdField).toString());
}

int KAVReportNumbers::maxEntryNumber()
{
    int maxNumber = 0;
    QChar maxLetter;
    highestEntry(maxNumber, maxLetter);
    return qMax(0, maxNumber);
}

int KAVReportNumbers::highestEntry(int &maxNumber, QChar &maxLetter)
{
    maxNumber = -1;
    maxLetter = QChar();
    int result = -1;
    if (!entryAll())
        return result;
    entryAll()->fetchAll();
    const int column = entryAll()->fieldIndex(NumberField);
    if (column < 0)
        return result;
    const int rows = entryAll()->rowCount();
    for (int row = 0; row < rows; ++row) {
        const QString number = entryAll()->cellValue(row, column, Qt::DisplayRole).toString();
        const int value = KavReportNumber::value(number);
        if (value > maxNumber) {
            maxNumber = value;
            maxLetter = KavReportNumber::indexLetter(number);
            result = row;
        } else if (value == maxNumber) {
            const QChar letter = KavReportNumber::indexLetter(number);
            if (!letter.isNull() && (maxLetter.isNull() || maxLetter < letter)) {
                maxLetter = letter;
                result = row;
            }
        }
    }
    return result;
}

void KAVReportNumbers::updateEntryDraftMark(int row)
{
    if (!entryAll())
        return;
    const QString stored = storedEntryNumber(row);
    const QString tidied = KavReportNumber::withoutDraftMark(stored);
    if (tidied != stored)
        entryAll()->setValueAt(row, NumberField, tidied);
}

bool KAVReportNumbers::widenEntryNumbers(int width, const QString &importedNumber)
{
    if ((width != 4 && width != 5) || !entryAll() || width == entryNumberDigitCount(0))
        return true;
    showWideningNotice(width, importedNumber);
    setWaitCursor();

    // Only numbers shorter than the width are padded: a report numbered 1200 in a diary of
    // three digits keeps its number.
    entryAll()->fetchAll();
    QSqlError error;
    if (!entryAll()->isDirty()) {
        // Nothing pending in the list: the numbers go straight into the table with one statement
        // (the list would keep every changed row pending until the last and look each up among
        // them), and the list reads them again.
        KAVDocumentTransactions &transactions = m_document.transactions();
        const bool ok = transactions.run([&]() { return writeWidenedNumbers(width, &transactions.operationError()); },
                                         &error);
        entryAll()->select();
        entryAll()->fetchAll();
        restoreCursor();
        if (!ok)
            reportWideningFailure(width, error);
        return ok;
    }
    // The list's pending rows are written with the widened numbers, all or none; after a failure
    // the numbers go back to what they were, and the list's own pending edits stay pending.
    QVector<QPair<int, QString>> before;
    for (int row = 0; row < entryAll()->rowCount(); ++row) {
        const QString stored = storedEntryNumber(row);
        const QString wide = KavReportNumber::widened(stored, width);
        if (wide == stored)
            continue;
        before.append(qMakePair(row, stored));
        entryAll()->setValueAt(row, NumberField, wide);
    }
    const bool ok = m_document.transactions().submitTogether({entryAll()}, &error);
    if (!ok) {
        for (const auto &number : qAsConst(before))
            entryAll()->setValueAt(number.first, NumberField, number.second);
    }
    restoreCursor();
    if (!ok)
        reportWideningFailure(width, error);
    return ok;
}

void KAVReportNumbers::reportWideningFailure(int width, const QSqlError &error)
{
    reportSqlError(m_document.userPort(),
                   tr("Die Berichtsnummern konnten nicht auf %1 Stellen umgestellt werden. Alle Nummern bleiben, "
                      "wie sie waren.")
                       .arg(width),
                   error);
}

bool KAVReportNumbers::widenStoredNumbers(int width, const QString &importedNumber)
{
    if (width != 4 && width != 5)
        return false;
    showWideningNotice(width, importedNumber);
    setWaitCursor();
    const bool ok = writeWidenedNumbers(width);
    restoreCursor();
    return ok;
}

void KAVReportNumbers::showWideningNotice(int width, const QString &importedNumber)
{
    // The notice stays until the user has read and closed it; the numbers change after it.
    ovx::Message notice;
    notice.icon = ovx::BoxIcon::Information;
    notice.title = tr("Umstellung der Datenbank");
    notice.text = importedNumber.isEmpty()
                      ? tr("Der Baubericht Nr. %1 wird angelegt. Die Datenbank wird jetzt auf %2-stellige "
                           "Berichtsnummern umgestellt.\nDieser Vorgang kann einige Minuten dauern.")
                            .arg(width == 4 ? QStringLiteral("1000") : QStringLiteral("10000"))
                            .arg(width)
                      : tr("Der Baubericht Nr. %1 wird importiert. Die Datenbank wird jetzt auf %2-stellige "
                           "Berichtsnummern umgestellt.\nDieser Vorgang kann einige Minuten dauern.")
                            .arg(importedNumber)
                            .arg(width);
    notice.buttons = ovx::BoxButton::Ok;
    m_document.userPort().ask(notice);
}

bool KAVReportNumbers::writeWidenedNumbers(int width, QSqlError *error)
{
    // One statement, one pass through the table: a number of 1 to width - 1 leading digits gets
    // the zeros it lacks, the digits counted by the collation as KavReportNumber::widened counts
    // them. OR FAIL: with the NOT NULL check's default ABORT, SQLite would copy every page it
    // changes to a statement journal first. A failure leaves the caller's transaction to be
    // rolled back. The most digits are asked first: most numbers have one digit less than the
    // width.
    QString sql = QStringLiteral("UPDATE OR FAIL entry SET number = CASE number COLLATE ovx_leading_digits");
    for (int digits = width - 1; digits >= 1; --digits)
        sql += QStringLiteral(" WHEN '%1' THEN '%2'")
                   .arg(QString(digits, QLatin1Char('0')), QString(width - digits, QLatin1Char('0')));
    sql += QStringLiteral(" END || number WHERE number COLLATE ovx_leading_digits BETWEEN '0' AND '%1'")
               .arg(QString(width - 1, QLatin1Char('0')));
    QSqlQuery pad(m_document.connection());
    if (!pad.exec(sql)) {
        qCDebug(ovxDiagnostics, "SQL-Error: %s", qPrintable(pad.lastError().text()));
        if (error)
            *error = pad.lastError();
        return false;
    }
    return true;
}

bool KAVReportNumbers::hasUserIds()
{
    if (!entryAll())
        return false;
    entryAll()->fetchAll();
    for (int row = 0; row < entryAll()->rowCount(); ++row) {
        if (!entryAll()->valueAt(row, UserIdField).toString().isEmpty())
            return true;
    }
    return false;
}

KAVAllEntryTableModel *KAVReportNumbers::entryAll() const
{
    return m_document.models().modelEntryAll();
}
