#pragma once
// How reading the companies of another diary or project for the company import ended, in the
// company-import dialogs of both programs. Every failure but NoFile has been told to the user.
namespace ovx {

enum class CompanyImportResult {
    Read,           // the lists were read and are shown
    NoFile,         // no file name
    CannotOpen,     // the file cannot be opened, or the user stopped because it is open elsewhere
    NoCompanyTable, // no valid table company
    ListUnreadable, // a list could not be read
    Empty           // the lists are empty
};

} // namespace ovx
