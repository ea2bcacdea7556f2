#pragma once
// The default text of a defect's marker: the label made of its number and description, the
// formatted document a marker text stores, and the test whether a stored text is still that
// label, so that texts the user never edited can follow a changed description.
#include <QString>

// The label of a defect: "number: description", tr("Mangel ") + number without a description, or
// the description alone without a number; cut after 100 characters at a word.
QString woxDefaultMarkerLabel(const QString &number, const QString &plainDescription);
// The label of a defect from its stored description (plain text or HTML).
QString woxDefectMarkerLabel(const QString &number, const QString &storedDescription);
// The HTML of a marker text holding the label in one format (properties: bold 1, italic 2,
// underline 4; a size below 1 keeps the document's default size).
QString woxMarkerTextHtml(const QString &label, const QString &fontFamily, int fontSize, int properties);
// Whether the stored HTML of a marker text reads exactly as the label.
bool woxMarkerTextReads(const QString &html, const QString &label);
