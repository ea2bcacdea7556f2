#pragma once
// The photo management writes pictures, photo rows and defect counts that belong together in
// one transaction of the diary.
#include <functional>

class KAVDocument;

// Runs the work between beginTransaction and endTransaction: committed when the work gives
// true, rolled back otherwise. False when the work or the commit failed.
bool kavInDocumentTransaction(KAVDocument *document, const std::function<bool()> &work);
