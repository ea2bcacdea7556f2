/*
 * Passes calls between the main window and the document in both directions. The lifecycle methods
 * forward to the document or to one of its parts (upgrade state, marks, meta data, models,
 * numbers), and the shell methods forward to the window, answering with a neutral value when there
 * is none. The adapter keeps no document state of its own, so its answers are as current as the
 * document. Both pointers are borrowed, and the document has to outlive the adapter because the
 * destructor still uses it.
 */
#include "kavdocumentadapter.h"

#include "kavallentrytablemodel.h"
#include "kavcloudsync.h"
#include "kavdocument.h"
#include "kavdocumentupgrade.h"
#include "kaveditmarks.h"
#include "kavreportnumbers.h"
#include "kavdocumentmodels.h"
#include "kavdocumentmeta.h"
#include "kavsqltablemodel.h"
#include "kavmainwindow.h"
#include "kavreporteditorport.h"

#include <QFileInfo>

KAVDocumentAdapter::KAVDocumentAdapter(KAVDocument *document, KAVMainWindow *window)
    : m_document(document)
    , m_window(window)
{
    m_document->setShell(this);
}

KAVDocumentAdapter::~KAVDocumentAdapter()
{
    // Another adapter may have registered itself in the meantime; its registration must survive
    // the end of this one.
    if (m_document->shell() == this)
        m_document->setShell(nullptr);
}

bool KAVDocumentAdapter::create(bool hideSyncButton)
{
    if (!m_document->create())
        return false;
    // A create without this request leaves the button as it was; it is not shown here.
    if (hideSyncButton)
        setSynchButtonVisible(false);
    return true;
}

bool KAVDocumentAdapter::open(const QString &path, bool *errorToReport)
{
    // Starts as true, so a failed open counts as one to report unless the document's open clears
    // it.
    bool reportFailure = true;
    const bool opened = m_document->open(path, reportFailure);
    // Sets the button both ways, shown for a synchronised diary and hidden for another one. A
    // failed open leaves it untouched. The path is taken from the document, not from the argument.
    if (opened)
        setSynchButtonVisible(isSyncFile(m_document->filepath()));
    if (errorToReport)
        *errorToReport = reportFailure;
    return opened;
}

ovx::SaveResult KAVDocumentAdapter::save(const QString &path)
{
    return m_document->save(path);
}

bool KAVDocumentAdapter::close()
{
    return m_document->close();
}

bool KAVDocumentAdapter::closeKeepingWorkingCopy()
{
    return m_document->closeForRecovery();
}

bool KAVDocumentAdapter::saveFailed() const
{
    return m_document->saveFailed();
}

bool KAVDocumentAdapter::isValid() const
{
    return m_document->isValid();
}

bool KAVDocumentAdapter::isNew() const
{
    return m_document->isNew();
}

bool KAVDocumentAdapter::isSampleDocument() const
{
    return m_document->isSampleDocument();
}

QString KAVDocumentAdapter::filepath() const
{
    return m_document->filepath();
}

QString KAVDocumentAdapter::diaryName() const
{
    // The name is read from the first row; a missing model or an empty table gives an empty
    // string.
    KAVSqlTableModel *kav = m_document->models().modelKav();
    return kav && kav->rowCount() > 0 ? kav->valueAt(0, QStringLiteral("name")).toString() : QString();
}

OvxDocumentChanges &KAVDocumentAdapter::changes()
{
    return m_document->changes();
}

bool KAVDocumentAdapter::isEarlierVersion() const
{
    return m_document->upgrade().isUpgraded();
}

void KAVDocumentAdapter::setEarlierVersion(bool earlier)
{
    m_document->upgrade().setUpgraded(earlier);
}

bool KAVDocumentAdapter::isStructureExtended() const
{
    return m_document->upgrade().isStructureExtended();
}

bool KAVDocumentAdapter::masterDataChanged() const
{
    return m_document->marks().masterDataChanged();
}

void KAVDocumentAdapter::setMasterDataChanged(bool changed)
{
    m_document->marks().setMasterDataChanged(changed);
}

bool KAVDocumentAdapter::companyOrderChanged() const
{
    return m_document->marks().companyOrderChanged();
}

bool KAVDocumentAdapter::reportsClosed() const
{
    return m_document->marks().lockedReportArchived();
}

bool KAVDocumentAdapter::noFileSizeWarning() const
{
    // Validity is tested first, so the meta data is read from an open diary only; without one the
    // answer is false.
    return m_document->isValid() && m_document->meta().noFileSizeWarning() != 0;
}

void KAVDocumentAdapter::setNoFileSizeWarning()
{
    if (m_document->isValid())
        m_document->meta().setNoFileSizeWarning();
}

bool KAVDocumentAdapter::isExportedCopy() const
{
    return m_document->isValid() && m_document->meta().isExportedCopy();
}

void KAVDocumentAdapter::refreshReportNumbers()
{
    KAVAllEntryTableModel *reports = m_document->models().modelEntryAll();
    if (!reports)
        return;
    // The rows are reloaded and then fetched completely before the loop, because a Qt SQL model
    // may count only the rows fetched so far. Otherwise the reports after the first batch could
    // keep an outdated draft mark.
    reports->select();
    reports->fetchAll();
    for (int row = 0; row < reports->rowCount(); ++row)
        m_document->numbers().updateEntryDraftMark(row);
}

void KAVDocumentAdapter::setSynchButtonVisible(bool visible)
{
    if (m_window && m_window->reportEditor())
        m_window->reportEditor()->setSynchButtonVisible(visible);
}

bool KAVDocumentAdapter::isSyncFile(const QString &path) const
{
    // The path is made absolute before the lookup, so a relative path and the full path of the
    // same file get the same answer. Without a window or its synchronisation no file counts as
    // synchronised.
    return m_window && m_window->cloudSync() && m_window->cloudSync()->isSyncFile(QFileInfo(path).absoluteFilePath());
}

void KAVDocumentAdapter::removeRecentFile(const QString &path)
{
    if (m_window)
        m_window->removeRecentFile(path);
}

bool KAVDocumentAdapter::canCompactDatabase() const
{
    // Compacting is the window's work, so it can be offered exactly when there is a window;
    // compactDatabase does nothing otherwise.
    return m_window != nullptr;
}

void KAVDocumentAdapter::compactDatabase(bool saveAfterwards)
{
    if (m_window)
        m_window->compactDatabase(saveAfterwards);
}

int KAVDocumentAdapter::defectPhotoEntryId() const
{
    return m_window ? m_window->defectPhotoEntryId() : 0;
}
