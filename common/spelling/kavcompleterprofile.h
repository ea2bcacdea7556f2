#pragma once
// kavdesk's word lists: the keys of completerstore.h, the eleven factory lists of the language,
// the word-list editor over the main window (openWordListEditor) and the main window's fields.
#include "completerstore.h"

// What kavdesk's main window does for its word lists: registers its grid columns and text
// fields with their lists again.
class KAVCompleterFields
{
public:
    virtual void setUpCompleterFields() = 0;

protected:
    ~KAVCompleterFields() = default;
};

class KAVCompleterProfile final : public CompleterProfile
{
public:
    KAVCompleterProfile();

    // The fields that setUpFields registers: the main window's, set by the window while it
    // exists (nullptr: none).
    void setFields(KAVCompleterFields *fields) { m_fields = fields; }

    // Writes all factory lists of the language once, when the language has no lists yet.
    void writeFactoryWords(const QString &tableGroup, const QString &columnGroup, int tableId,
                           int columnId) const override;
    void resetToFactoryLists() const override;
    void openEditor(QWidget *window) const override;
    // Runs only while a main window is registered (ovxMainWindow()).
    void setUpFields() const override;

private:
    KAVCompleterFields *m_fields = nullptr;
};

// kavdesk's profile, which KAVCompleter's short constructor and CompleterEditor use.
KAVCompleterProfile &kavCompleterProfile();
