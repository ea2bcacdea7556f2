#pragma once
// A kavdesk diary opened as the main window opens it for its commands: the document's
// connection and the models of the master tables, its messages handed to the port installed
// process-wide. The timing programs fetch the rows their commands read.
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "windowport.h"

#include <QString>

namespace bench {

struct OpenDiary {
    explicit OpenDiary(const QString &path)
    {
        static ovx::WindowPort installedPort;
        document = new KAVDocument(installedPort);
        if (!document->openDocumentConnection(path)) {
            delete document;
            document = nullptr;
            return;
        }
        document->setFilepath(path);
        document->models().setupMasterModels();
    }
    ~OpenDiary()
    {
        delete document;
        KAVDocument::closeDocumentConnection();
    }
    OpenDiary(const OpenDiary &) = delete;
    OpenDiary &operator=(const OpenDiary &) = delete;
    KAVDocument *document = nullptr;
};

} // namespace bench
