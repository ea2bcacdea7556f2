/*
 * Stands in for the diary, the cloud synchronisation and the window's dialogs with scripted
 * answers. A test sets the result fields first, runs the code under test, then compares the call
 * texts, whose order is the order of the calls. The diary fake also keeps state: a successful
 * create or open goes through openAt, and save and close change that state only when they succeed.
 * The three fakes keep separate logs, so order across them can't be read from the texts.
 */
#include "shellfakes.h"

#include "windowport.h"
#include "recordedboxes.h"

#include <QFile>
#include <QSqlQuery>

namespace shelltest {

bool FakeLifecycle::create(bool hideSyncButton)
{
    // A bool is written as 1 or 0, so hiding the button gives "create:1".
    calls << QStringLiteral("create:%1").arg(hideSyncButton);
    if (!createResult)
        return false;
    // The empty path is what makes isNew() true until a save names a target.
    openAt(QString());
    changedState->clear();
    return true;
}

bool FakeLifecycle::open(const QString &filePath, bool *errorToReport)
{
    calls << QStringLiteral("open:") + filePath;
    // The error flag is written only on failure; after success the caller's variable keeps its
    // value.
    if (!openResult) {
        *errorToReport = openErrorToReport;
        return false;
    }
    openAt(filePath);
    return true;
}

ovx::SaveResult FakeLifecycle::save(const QString &target)
{
    calls << QStringLiteral("save:") + target;
    // Comes before saveResult, so a sample diary is never saved, whatever the test has set.
    if (sample)
        return ovx::SaveResult::Cancelled;
    if (saveResult == ovx::SaveResult::Saved) {
        // An empty target means saving in place and keeps the path.
        if (!target.isEmpty())
            path = target;
        changedState->clear();
    }
    return saveResult;
}

bool FakeLifecycle::close()
{
    calls << QStringLiteral("close");
    if (!closeResult)
        return false;
    // Path and flags outlive the close until the next openAt.
    valid = false;
    return true;
}

void FakeLifecycle::setNoFileSizeWarning()
{
    calls << QStringLiteral("noFileSizeWarning");
    noSizeWarning = true;
}

void FakeLifecycle::openAt(const QString &filePath)
{
    valid = true;
    path = filePath;
    // The sample, exported copy and size warning settings are left as they were.
    masterData = companyOrder = reportsClosedFlag = structureExtended = false;
}

QStringList FakeLifecycle::operations() const
{
    QStringList out = calls;
    out.removeAll(QStringLiteral("refresh"));
    return out;
}

QString FakeCloudSync::cloudFolder(bool quiet)
{
    calls << QStringLiteral("cloudFolder:%1").arg(quiet);
    if (folders.isEmpty())
        return QString();
    // With folders A and B, the first call gives A and all later ones B.
    return folders.size() > 1 ? folders.takeFirst() : folders.first();
}

KAVSyncResult FakeCloudSync::syncOneFile(const QString &path, const QString &)
{
    calls << QStringLiteral("syncOneFile:") + path;
    return syncResult;
}

QString FakeCloudSync::cloudBackupName(const QString &, const QString &)
{
    return backupName;
}

KAVCopyUpResult FakeCloudSync::copyLocalFileToCloud(const QString &localPath, const QString &cloudPath)
{
    calls << QStringLiteral("copyUp:") + localPath + QStringLiteral("->") + cloudPath;
    return copyUpResult;
}

KAVCopyDownResult FakeCloudSync::copyCloudFileToLocal(const QString &cloudPath, const QString &localPath, QString *backup)
{
    calls << QStringLiteral("copyDown:") + cloudPath + QStringLiteral("->") + localPath;
    // Counted on entry, so a test can tell which boxes came before the copy.
    if (boxes)
        boxesAtCopyDown = boxes->asked.size();
    *backup = copyDownResult == KAVCopyDownResult::Copied ? copyDownBackup : QString();
    return copyDownResult;
}

bool FakeCloudSync::importAllExchangeFiles(const QString &, const QStringList &files)
{
    calls << QStringLiteral("importAll:") + files.join(QLatin1Char(','));
    return masterDataIn;
}

bool FakeCloudSync::buildMasterDataFile(QSqlDatabase database)
{
    calls << QStringLiteral("buildMasterDataFile:") + database.connectionName();
    if (!buildResult)
        return false;
    // The handle shares the caller's connection, which stays open afterwards.
    if (!database.open())
        return false;
    QSqlQuery query(database);
    // Fails if the table already exists, so each build needs a fresh database.
    return query.exec(QStringLiteral("CREATE TABLE meta (key TEXT, value TEXT)"));
}

QString FakeHost::askOpenFileName(const QString &caption, const QString &filter, ovx::FolderPurpose purpose)
{
    calls << QStringLiteral("openDialog:%1|%2|%3").arg(caption, filter).arg(int(purpose));
    return openAnswer;
}

QString FakeHost::askSaveFileName(const QString &caption, const QString &name, const QString &filter,
                                  ovx::FolderPurpose purpose)
{
    calls << QStringLiteral("saveDialog:%1|%2|%3|%4").arg(caption, name, filter).arg(int(purpose));
    return saveAnswer;
}

KAVFileSizeAnswer FakeHost::showFileSizeNotice(const QString &text)
{
    sizeNotices << text;
    return sizeAnswer;
}

} // namespace shelltest
