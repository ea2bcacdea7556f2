#pragma once
// The chooser of a person or company for the company column of a report grid: the live rows of
// company list 1 and/or 2 in the project's display formats, with "Neu..." first, which creates a
// new person or company on the spot (KAVCompanyDialog) and stores it in its list at once. The
// cell delegate creates, fills and reads it; each item carries the row's id (user role).
#include "kavcompanydialog.h"

#include <QComboBox>

class KAVDocument;

class COvxCompanyComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit COvxCompanyComboBox(QWidget *parent = nullptr);

    // The cell's editor kind (1, 2, 3, 17, 53 or 55) picks the slot that handles a choice.
    void setEditorKind(int kind);
    int editorKind() const { return m_editorKind; }
    void setDocument(KAVDocument *document) { m_document = document; }
    KAVDocument *document() const { return m_document; }

signals:
    void clear();

public slots:
    // Item 0 runs the dialog for a company (mode 1), a person (mode 2) or either (mode 3);
    // any other item is the choice the cell writes.
    void slot_selectedCompanyChanged(int index);
    void slot_selectedPersonChanged(int index);
    void slot_selectedEntryChanged(int index);

protected:
    // The list opens as soon as the chooser is shown.
    void showEvent(QShowEvent *event) override;
    void showPopup() override;

private:
    // Runs the new-entry dialog for that choice and stores its result.
    void createEntry(KAVCompanyDialog::Choice choice);
    // Appends the new row to company list 1 (persons) or 2 and stores it; its id, -1 on failure
    // (told to the user, nothing left pending).
    int storeEntry(int list, const QString &company, const QString &name, const QString &type);

    KAVDocument *m_document = nullptr;
    int m_editorKind = 0;
};
