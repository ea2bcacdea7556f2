#pragma once
// The one-time authorisation of the program at Dropbox: the authorise page in the user's
// browser, the code typed into a dialog, and its exchange for a token.
#include <QDialog>
#include <QObject>

class QDropbox;
class QLineEdit;

class KAVDropboxAuthorization : public QObject
{
    Q_OBJECT
public:
    explicit KAVDropboxAuthorization(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
    // 0 authorised, 1 cancelled by the user, 3 the token request was refused with HTTP 401,
    // 4 any other error of the token request (its code and text are the client's).
    int authorize(QDropbox *dropbox, QWidget *parent);
    // False when the user cancelled the code dialog or the wait for the reply.
    bool authorizeInBrowser(QDropbox *dropbox, QWidget *parent);
};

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
