#pragma once
// Switching the automatic synchronisation of the open diary on and off, and the first import of
// a diary from the cloud folder: the questions, the settling of a cloud copy already there or
// of changes on both sides, the copies and the list. It asks and tells through the host's user
// port and reaches the diary and the window only through the host; no widgets.
#include <QCoreApplication>
#include <QString>

class KAVAutoSync;
class KAVSyncSwitchHost;

class KAVSyncSwitch
{
    Q_DECLARE_TR_FUNCTIONS(KAVSyncSwitch)
public:
    // Both outlive the switch.
    KAVSyncSwitch(KAVAutoSync &sync, KAVSyncSwitchHost &host);

    // Switches the open diary's synchronisation on (quiet leaves out the explanations and the
    // format question); true when it is synchronised afterwards (the window then shows its
    // synchronisation button). A cloud copy already there is
    // kept beside it or taken, changes are saved first, the diary is copied into the cloud folder
    // and the exchange files waiting there are imported.
    bool start(bool quiet);
    // Switches it off (askUser asks first and tells at the end); true when it is not
    // synchronised afterwards (the window then hides its synchronisation button). Waiting exchange files and changes on both sides are settled
    // first; the cloud copy and its master-data file are removed.
    bool stop(bool askUser);
    // A diary of the cloud folder copied into a local folder outside the cloud that the user
    // chooses and synchronised from then on; returns its path when the user wants it opened,
    // else empty.
    QString firstImport(const QString &cloudPath);
    // Imports the exchange files waiting in the cloud folder for the open diary and saves it.
    void importPendingAndSave(const QString &cloud);

    // The host's diary of an earlier program version is saved in the current format after the
    // question text under title; false when the user cancelled or the save failed (the diary
    // then stays of the earlier version). True at once for a current diary.
    static bool saveInCurrentFormat(KAVSyncSwitchHost &host, const QString &title, const QString &text);

private:
    // The steps of start around an existing cloud copy; false to stop there. *reopened: the
    // cloud copy was taken and the diary opened anew.
    bool settleExistingCloudCopy(const QString &path, const QString &cloud, bool *reopened);
    // The edits on screen go into the diary first: whether it then holds work its file lacks
    // (true also when they could not be written: they wait to be saved).
    bool diaryChanged();

    KAVAutoSync &m_sync;
    KAVSyncSwitchHost &m_host;
};
