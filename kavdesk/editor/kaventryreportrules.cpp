/*
 * Decides on plain strings and numbers; only applyUidChange touches QSettings. For an insertion,
 * chosenNumber builds the text, afterWidening may lengthen it and counterValue then reads it for
 * the counter. The two user-id rules return a UidChange, which the caller hands to applyUidChange
 * with the same entered text.
 */
#include "kaventryreportrules.h"

#include "kavconstants.h"
#include "kavreportnumber.h"

#include <QSettings>

namespace KavEntryRules {

QString chosenNumber(const QString &numberText, char indexLetter)
{
    QString chosen = numberText.toUpper();
    if (indexLetter != 0)
        chosen += QLatin1Char(indexLetter);
    return chosen;
}

int counterValue(const QString &chosen)
{
    bool ok = false;
    const uint value = chosen.toUInt(&ok, 10);
    // 012a fails the conversion and gives 0, as does a value above INT_MAX, which would not fit
    // the int.
    return ok && value <= uint(INT_MAX) ? int(value) : 0;
}

QString afterWidening(const QString &chosen, int appendedValue, int appendedDigits)
{
    // Only these two values mark a widening: beside an appended 1000 the choice 012 becomes 0012,
    // beside 1001 it stays as it is.
    if ((appendedValue == 1000 || appendedValue == 10000)
        && KavReportNumber::prefixLength(chosen) < appendedDigits)
        return QLatin1Char('0') + chosen;
    return chosen;
}

UidChange afterAuthorChange(const QString &setting, const QString &initial, const QString &entered)
{
    // Without a setting, the first author entered for a report becomes the installation's user id.
    if (setting.isEmpty())
        return entered.isEmpty() ? UidChange::Keep : UidChange::Store;
    // The installation's own author is being changed.
    if (initial != setting)
        return UidChange::Keep;
    if (entered.isEmpty())
        return UidChange::Remove;
    return entered != setting ? UidChange::Store : UidChange::Keep;
}

UidChange afterUserIdChange(const QString &setting, const QString &entered)
{
    if (entered.isEmpty())
        return setting.isEmpty() ? UidChange::Keep : UidChange::Remove;
    return entered != setting ? UidChange::Store : UidChange::Keep;
}

void applyUidChange(UidChange change, const QString &entered)
{
    QSettings settings;
    if (change == UidChange::Store)
        settings.setValue(KavKeys::EntryUid, entered);
    else if (change == UidChange::Remove)
        settings.remove(KavKeys::EntryUid);
}

} // namespace KavEntryRules
