#pragma once
// The rules of the commands on whole reports that need no diary: the number the user chose,
// what an insertion makes of it when the append widened the numbers, the number counter, and
// what a new author or user id does to the installation's user id ("entry/UID").
#include <QString>

namespace KavEntryRules {

// The chosen number: the dialog's digits upper-cased, then its index letter (the null
// character adds nothing).
QString chosenNumber(const QString &numberText, char indexLetter);
// The chosen number as an unsigned decimal: 0 when it holds anything but digits.
int counterValue(const QString &chosen);
// The chosen number after the appended report's number, whose value and leading digits are
// given: when the append has just widened the numbers (value 1000 or 10000) and the choice has
// fewer digits, one "0" goes in front of it.
QString afterWidening(const QString &chosen, int appendedValue, int appendedDigits);

enum class UidChange { Keep, Store, Remove };
// The author of a report changed: setting is "entry/UID" (empty when unset), initial the text
// the input started with, entered the text confirmed.
UidChange afterAuthorChange(const QString &setting, const QString &initial, const QString &entered);
// The installation's user id confirmed as entered.
UidChange afterUserIdChange(const QString &setting, const QString &entered);
// Carries out a change on "entry/UID" with the entered text.
void applyUidChange(UidChange change, const QString &entered);

} // namespace KavEntryRules
