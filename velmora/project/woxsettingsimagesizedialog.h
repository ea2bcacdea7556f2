#pragma once
// The largest stored size of photos ("Foto/Imagesize") or plans ("Plans/Plansize"). Lowering
// it offers to shrink the project's larger pictures, optionally after a backup of the file.
#include "woxpicturekind.h"

#include <QDialog>
#include <QIcon>

class QPushButton;
class QSpinBox;
class WOXProject;

class WOXSettingsImageSizeDialog : public QDialog
{
    Q_OBJECT
public:
    WOXSettingsImageSizeDialog(WOXPictureKind kind, WOXProject *project, QWidget *parent = nullptr);

    // The default limit of a kind: 5000 for plans, 1000 for photos.
    static int defaultSize(WOXPictureKind kind);
    // The first free name of "<file>.Backup", "<file>.Backup.1", "<file>.Backup.2" ...
    static QString backupName(const QString &projectFile);
    QSpinBox *spinBox() const { return m_spinBox; }

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void saveClicked();
    void defaultClicked();

private:
    void shrinkExisting(int size, const QList<int> &ids);
    QString settingsKey() const;

    WOXProject *m_project;
    WOXPictureKind m_kind;
    int m_limitInForce;
    QIcon m_icon;
    QPushButton *m_okButton;
    QPushButton *m_cancelButton;
    QPushButton *m_defaultButton;
    QSpinBox *m_spinBox;
};
