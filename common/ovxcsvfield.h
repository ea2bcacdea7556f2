#pragma once
// A cell of a delimited text file that both programs write for a spreadsheet (the CSV export of
// the report categories, the company list as text): written so that it reads back as the text
// it is. A cell holding a double quote, a line feed, a carriage return or the separator is
// enclosed in double quotes, its quotes doubled; a cell that a spreadsheet would take for a
// formula is enclosed too, behind an apostrophe, so that it shows as text and is never run.
#include <QString>

namespace ovx {

// Whether a spreadsheet takes the cell for a formula: it begins with "=", "@", a tab or a
// carriage return, or with "+" or "-" unless it is a number, a duration or a phone number
// ("-2", "-0:05", "+49 (30) 1234-5": digits, blanks and ". , : / ( ) -" after the sign).
bool readAsFormula(const QString &cell);
// Appends the cell as csvField makes it.
void appendCsvField(QString &out, const QString &cell, const QString &separator);
// The cell as it goes into the file; an empty cell, or one with blanks only, stays as it is.
QString csvField(const QString &cell, const QString &separator);

} // namespace ovx
