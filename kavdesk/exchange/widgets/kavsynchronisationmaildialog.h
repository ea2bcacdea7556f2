#pragma once
// The mail that carries an exported diary or master-data file to other devices: recipients
// (kept in the diary), subject and text (kept as templates in the settings), checked
// addresses, and the hand-off to the user's mail program, which shows the mail for sending.
#include "kavexchangehost.h"

#include <QDialog>
#include <QString>

class KAVDocument;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

class KAVSynchronisationMailDialog : public QDialog
{
    Q_OBJECT
public:
    KAVSynchronisationMailDialog(KAVDocument *document, const QString &filePath, KAVSyncMailContent content,
                                 QWidget *parent);
    ~KAVSynchronisationMailDialog() override;

    // The subject and text fields get the defaults of the mode, filled in.
    void setDefaultTexts();
    // Whether sending may go on: the addresses are valid, or the user ignores the invalid ones.
    bool checkMailRecipients();
    // The recipients field in the diary's meta row; false after a message.
    bool storeMailRecipients();
    // Hands the mail to the mail program; false after a message.
    bool sendMapiMail();

    QLineEdit *recipientsField() const { return m_recipients; }
    QLineEdit *subjectField() const { return m_subject; }
    QTextEdit *textField() const { return m_text; }
    QString dateText() const { return m_dateText; }

public slots:
    void slotSendButton();
    void slotCancelButton();
    void slot_pbResetTextButton();

private:
    QString defaultSubject() const;
    QString defaultText() const;
    QString fill(const QString &text) const;
    void storeTemplate(const QString &key, const QString &current, const QString &initial);

    QLabel *m_recipientsLabel;
    QLabel *m_subjectLabel;
    QLabel *m_textLabel;
    QPushButton *m_resetButton;
    QLineEdit *m_recipients;
    QLineEdit *m_subject;
    QTextEdit *m_text;
    QPushButton *m_sendButton;
    QPushButton *m_cancelButton;
    KAVDocument *m_document;
    QString m_storedRecipients;
    QString m_filePath;
    KAVSyncMailContent m_content;
    QString m_initialSubject;
    QString m_initialText;
    QString m_dateText;
    QString m_fileName;
};
