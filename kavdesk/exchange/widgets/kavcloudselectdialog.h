#pragma once
// The choice of the cloud for the automatic synchronisation: Dropbox or one of the Google Drive
// accounts of the computer. Accepting it checks the new app folder, asks before a change and
// stores the choice.
#include <QDialog>
#include <QList>
#include <functional>

class KAVCloudFolders;
class KAVGoogleDriveAccountInfo;
class QRadioButton;

class KAVCloudSelectDialog : public QDialog
{
    Q_OBJECT
public:
    // Moves the synchronised files from the old app folder into the new one.
    using MoveFiles = std::function<void(const QString &oldFolder, const QString &newFolder)>;

    KAVCloudSelectDialog(KAVCloudFolders *folders, QWidget *parent = nullptr);

    void fillDriveAccounts();
    void readDriveAccount(const QString &accountFolder);
    void setMoveFiles(MoveFiles move) { m_moveFiles = std::move(move); }

    QRadioButton *dropboxButton() const { return m_dropboxButton; }
    QList<QRadioButton *> driveButtons() const { return m_driveButtons; }
    QList<KAVGoogleDriveAccountInfo *> driveAccounts() const { return m_driveAccounts; }

public slots:
    void accept() override;
    void slot_accepted();

private:
    void buildButtons();

    KAVCloudFolders *m_folders;
    QRadioButton *m_dropboxButton = nullptr;
    QList<QRadioButton *> m_driveButtons;
    QList<KAVGoogleDriveAccountInfo *> m_driveAccounts;
    MoveFiles m_moveFiles;
};
