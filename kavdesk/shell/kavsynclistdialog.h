#pragma once
// The list of the automatically synchronised diaries, from which one is opened.
#include <QDialog>

class KAVMainWindow;
class QListWidget;
class QListWidgetItem;

class KAVSyncListDialog : public QDialog
{
    Q_OBJECT
public:
    explicit KAVSyncListDialog(QWidget *parent = nullptr);
    void setMainWindow(KAVMainWindow *window) { m_mainWindow = window; }
    QListWidget *fileList() const { return m_fileList; }
    // One item per synchronised path, in list order.
    void fillFileList();

public slots:
    void openFileClicked();
    void cancelClicked();
    void SyncFileDoubleClicked(QListWidgetItem *item);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void openItem(const QString &path);

    KAVMainWindow *m_mainWindow = nullptr;
    QListWidget *m_fileList;
};
