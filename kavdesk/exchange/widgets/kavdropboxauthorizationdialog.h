#pragma once
// The dialog into which the user copies the code of the Dropbox authorise page, and the
// desktop's authorizer that shows it over a window.
#include "kavdropboxauthorization.h"

#include <QDialog>
#include <QPointer>

class QLineEdit;

class KAVDropboxAuthorizationDialog : public QDialog
{
    Q_OBJECT
public:
    explicit KAVDropboxAuthorizationDialog(QWidget *parent = nullptr);
    QString code() const;
    QLineEdit *codeEdit() const { return m_code; }

public slots:
    void slotOkClicked();

private:
    QLineEdit *m_code;
};

// Asks the code in KAVDropboxAuthorizationDialog over the window (none when null).
class KAVDropboxDialogAuthorizer : public KAVDropboxAuthorizer
{
public:
    explicit KAVDropboxDialogAuthorizer(QWidget *window = nullptr)
        : m_window(window)
    {
    }
    QString askCode() override;

private:
    QPointer<QWidget> m_window;
};
