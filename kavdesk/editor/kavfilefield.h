#pragma once
// The attached-document field of a material or delivery row as the cell editor sees it: the
// widget that the attached-documents part makes for a document cell implements this too. Until
// that part installs its maker, document cells open no editor.
#include <QString>

#include <functional>

class KAVDocument;
class QWidget;

class KAVFileField
{
public:
    // What happened in the field since it opened.
    enum ChangeState {
        Unchanged = 0,
        DocumentInserted = 1,
        DocumentRemoved = 2,
    };

    virtual ~KAVFileField();
    // A file or message dialog of the field is open: the field must neither commit nor close.
    virtual bool isBusy() const = 0;
    virtual int changeState() const = 0;
    virtual void resetChangeState() = 0;
    // The name of the attached document, empty without one.
    virtual QString fileName() const = 0;

    // Makes the field for the row (report id, table, record id) on the parent; read-only fields
    // only open the document. The widget must implement KAVFileField.
    using Maker = std::function<QWidget *(QWidget *parent, bool readOnly, KAVDocument *document, int entryId,
                                          const QString &tableName, int recordId)>;
};
