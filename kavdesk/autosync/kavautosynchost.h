#pragma once
// What the synchronisation engine (KAVAutoSync, KAVExchangeSync) asks of the program around it:
// where it tells and asks, the open diary and the exchange engine's host for imports into it, the
// chosen cloud, and the few things that follow the lists. The shell's window host implements it
// (KAVWindowSyncHost); an engine test gives a fake. Switching a diary's synchronisation on and
// off needs more of the window: KAVSyncSwitchHost.
#include <QString>

class KAVCloudFolders;
class KAVDocument;
class KAVExchangeHost;

namespace ovx {
class UserPort;
}

class KAVAutoSyncHost
{
public:
    virtual ~KAVAutoSyncHost();

    // The messages, questions and progress of the synchronisation.
    virtual ovx::UserPort &userPort() = 0;

    // The open diary, its file (empty for an untitled diary or none) and the exchange engine's
    // host for imports into it.
    virtual KAVDocument *document() = 0;
    virtual QString documentPath() const = 0;
    virtual KAVExchangeHost *exchangeHost() = 0;

    // The active cloud and its synchronisation folder (empty after a message unless quiet).
    virtual KAVCloudFolders *cloudFolders() = 0;
    virtual QString cloudFolder(bool quiet) = 0;

    // Switches the automatic synchronisation of the open diary off (askUser asks first); true
    // when it is off afterwards.
    virtual bool stopCloudSync(bool askUser) = 0;
    // The commands that switch the open diary's synchronisation on and off follow its state.
    virtual void syncStateChanged(bool synchronised) = 0;
    // A synchronisation list changed: the menus listing them follow.
    virtual void syncListsChanged() = 0;

    // The word lists shared through the cloud folder: merged, written for the first and removed
    // after the last synchronised diary; false when it failed.
    virtual bool syncCompleterTexts() = 0;
    virtual bool createCloudCompleterFile() = 0;
    virtual bool removeCloudCompleterFile() = 0;
};
