/*
 * Lists the synchronised files and opens the chosen one in the main window. The list is read
 * afresh from the main window's cloud sync object each time the dialog is shown. The button and a
 * double-click both end in openItem, which closes the dialog unless the opening was cancelled.
 * setMainWindow has to be called before the dialog is shown: without a main window the list stays
 * empty and neither way of opening does anything.
 */
#include "kavsynclistdialog.h"

#include "windowport.h"
#include "kavcloudsync.h"
#include "kavdocumentcontroller.h"
#include "kavmainwindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

KAVSyncListDialog::KAVSyncListDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr("Automatische Synchronisation"));
    // Keys here choose a file to open; they change nothing of the open diary.
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Für folgende Dateien ist die automatische Synchronisation eingeschaltet:\n"), this));
    layout->addStretch();
    m_fileList = new QListWidget(this);
    m_fileList->setObjectName(QStringLiteral("fileList"));
    layout->addWidget(m_fileList);
    layout->addStretch();
    auto *hint = new QLabel(tr("Doppelklick auf einen Dateinamen öffnet die Datei.\n"), this);
    hint->setAlignment(Qt::AlignCenter);
    layout->addWidget(hint);
    layout->addStretch();
    auto *buttons = new QHBoxLayout;
    auto *open = new QPushButton(tr("Datei öffnen"), this);
    open->setObjectName(QStringLiteral("openButton"));
    auto *cancel = new QPushButton(tr("Abbrechen"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    buttons->addWidget(open);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(open, &QPushButton::clicked, this, &KAVSyncListDialog::openFileClicked);
    connect(cancel, &QPushButton::clicked, this, &KAVSyncListDialog::cancelClicked);
    connect(m_fileList, &QListWidget::itemDoubleClicked, this, &KAVSyncListDialog::SyncFileDoubleClicked);
}

void KAVSyncListDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    fillFileList();
}

void KAVSyncListDialog::fillFileList()
{
    // Cleared before the check for the main window, so that showing the dialog again neither
    // doubles the entries nor keeps old ones.
    m_fileList->clear();
    if (!m_mainWindow)
        return;
    m_fileList->addItems(m_mainWindow->cloudSync()->syncFiles());
    // A single file is the one to open: chosen already, so that "Datei öffnen" opens it.
    if (m_fileList->count() == 1)
        m_fileList->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
}

// Both callers check m_mainWindow first; it is used here without a test. A cancelled opening
// leaves the dialog up, so that another file can be picked. A failed one asks the main window for
// a new document and then closes the dialog with accept, just as a successful one does.
void KAVSyncListDialog::openItem(const QString &path)
{
    const ovx::OpenResult result = m_mainWindow->openDocument(path, true, false);
    if (result == ovx::OpenResult::Cancelled)
        return;
    if (result == ovx::OpenResult::Failed)
        m_mainWindow->newDocument(true);
    accept();
}

void KAVSyncListDialog::openFileClicked()
{
    if (!m_mainWindow)
        return;
    QListWidgetItem *item = m_fileList->currentItem();
    // An item can be current without being selected, so the current item alone does not count as a
    // choice.
    if (!item || item->listWidget() != m_fileList || !item->isSelected()) {
        ovx::warning(this, tr("Automatische Synchronisation"), tr("Bitte wählen Sie zunächst eine Datei aus."));
        return;
    }
    openItem(item->text());
}

void KAVSyncListDialog::cancelClicked()
{
    reject();
}

void KAVSyncListDialog::SyncFileDoubleClicked(QListWidgetItem *item)
{
    if (m_mainWindow && item)
        openItem(item->text());
}
