/*
 * Builds the document with the parts it owns and passes database errors on to the user. Each part
 * except the photo album state, the edit marks and the temporary files receives a reference to the
 * document and reaches the other parts and the connection through it. The user port is only
 * pointed to, so it must outlive the document or be replaced in time.
 */
#include "kavdocument.h"

#include "kavallentrytablemodel.h"
#include "kavattacheddocuments.h"
#include "kavdocumentbackups.h"
#include "kavdocumentimages.h"
#include "kavdocumentmeta.h"
#include "kavdocumentmodels.h"
#include "kavdocumenttransactions.h"
#include "kavdocumentupgrade.h"
#include "kaveditmarks.h"
#include "kavphotoalbumstate.h"
#include "kavreportnumbers.h"
#include "kavreportoperations.h"
#include "kavtempfiles.h"
#include "kavsqltablemodel.h"
#include "kavtableids.h"
#include "ovxsqlerror.h"
#include "userport.h"

// Members are initialised in the header's order, and m_lifecycle and m_connection come after the
// parts. A part's constructor may therefore keep the reference but must not use the lifecycle or
// the connection.
KAVDocument::KAVDocument(ovx::UserPort &port, QObject *parent)
    : QObject(parent)
    , m_userPort(&port)
    , m_models(std::make_unique<KAVDocumentModels>(*this))
    , m_numbers(std::make_unique<KAVReportNumbers>(*this))
    , m_meta(std::make_unique<KAVDocumentMeta>(*this))
    , m_images(std::make_unique<KAVDocumentImages>(*this))
    , m_photoAlbum(std::make_unique<KAVPhotoAlbumState>())
    , m_attachments(std::make_unique<KAVAttachedDocuments>(*this))
    , m_reports(std::make_unique<KAVReportOperations>(*this))
    , m_transactions(std::make_unique<KAVDocumentTransactions>(*this))
    , m_marks(std::make_unique<KAVEditMarks>())
    , m_tempFiles(std::make_unique<KAVTempFiles>())
    , m_backups(std::make_unique<KAVDocumentBackups>(*this))
    , m_ids(std::make_unique<KAVTableIds>(*this))
    , m_upgrade(std::make_unique<KAVDocumentUpgrade>(*this))
{
}

// Defined here because deleting the unique_ptr members needs the complete part types, which the
// header only forward-declares.
KAVDocument::~KAVDocument()
{
}

ovx::UserPort &KAVDocument::userPort() const
{
    return *m_userPort;
}

void KAVDocument::tellDatabaseError(const QString &doing, const QSqlError &error)
{
    ovx::WithoutWindow port(userPort());
    showDatabaseError(port, doing, error);
}
