#pragma once
// The photo management writes pictures, photo rows and defect counts that belong together in
// one transaction of the diary, and dates what it adds to a report.
#include <QDate>

#include <functional>

class KAVDocument;

// Runs the work in one bracket of the document's transactions: committed when the work gives
// true, rolled back otherwise. False when the work or the commit failed.
bool kavInDocumentTransaction(KAVDocument *document, const std::function<bool()> &work);

// The inspection date of the report, the day its photos and sketches without a date of their
// own were taken; invalid when the report has none.
QDate kavReportDate(KAVDocument *document, int entryId);
