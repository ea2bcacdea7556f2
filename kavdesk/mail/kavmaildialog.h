#pragma once
// The mail dialog: sends one daily report as a PDF, with its documents on request, to the
// entries of an address list through the user's mail program or straight to the outgoing server
// (SMTP, with a dispatch receipt beside the diary). It also keeps the diary's
// address lists, the subject and body templates and the dialog's options; accepting stores
// them in the diary, rejecting discards them.
#include "kavdataexportservice.h"
#include "kavtableview.h"

#include <QDialog>
#include <QModelIndex>
#include <QStringList>

#include "mailhandoff.h"
#include "ovxsmtp.h"

class QDateTime;

class KAVDocument;
class KAVSqlTableModel;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QTextEdit;

// The two tables of the mail dialog.
class KAVAdressTableView : public KAVTableView
{
    Q_OBJECT
public:
    using KAVTableView::KAVTableView;
};

class KAVMailDialog : public KAVMailView
{
    Q_OBJECT
public:
    explicit KAVMailDialog(QWidget *parent);
    ~KAVMailDialog() override;

    void setEntryId(int entryId) override;
    // Prepares the document options for the report and runs the dialog modally.
    int exec() override;
    // The report's document names: construction materials first, then plans and documents.
    void collectDocumentNames();
    QStringList documentNames() const { return m_documentNames; }
    // Hands the report to the mail program for the address list; true when it was handed over
    // or the user cancelled it there.
    bool sendReports(int addresslistId);
    // The attachment name of a stored document: the base name up to its last "_", the suffix,
    // and a number when an earlier document took the name.
    static QString attachmentName(const QString &filePath, const QStringList &taken);
    int currentAddresslistId() const { return m_addresslistId; }

    // The mail as the two ways send it: placeholders filled, the report PDF first, the existing
    // documents after it. False after a message when the PDF could not be written. smtpForm
    // ends the lines of the appended document list with CR LF; documentList gets that list.
    bool prepareMail(ovx::MailMessage *message, bool smtpForm = false, QString *documentList = nullptr);
    // The report's documents of a prepared mail (every attachment after the report's PDF), each
    // opened only where a regular file stands at its name: without waiting, checked on the open
    // file, so that a FIFO cannot hold the sending nor a device fill the mail without end. Both
    // ways of sending go through it before anything leaves. False after the one box that names
    // every refused file with what stands there; contents, when given, gets the documents' bytes.
    bool readDocuments(const ovx::MailMessage &prepared, QList<QByteArray> *contents = nullptr);
    // Sends the report straight to the outgoing server asked for in the server settings, off
    // the window's thread behind a progress dialog with Cancel, and writes a dispatch receipt
    // beside the diary; a failed attempt shows the settings again, at most MaxSmtpAttempts
    // times. False when the user cancelled the settings or the sending (then nothing counts
    // as sent and no receipt is written), after the last failed attempt, or when the receipt
    // folder could not be made.
    bool sendViaSmtp(int addresslistId);
    static constexpr int MaxSmtpAttempts = 3;
    // The receipt's folder and free file name for a base path, report number and time.
    static QString receiptFolder(const QString &basePath);
    static QString receiptFileName(const QString &basePath, const QString &number, const QDateTime &time);
    QString lastSmtpError() const { return m_smtpError; }

public slots:
    void slotDocumentOpened(KAVDocument *document) override;
    void slotDocumentClosed(KAVDocument *document) override;
    void actionRevert();
    void actionSubmit();
    void revertMailContent();
    // Adds the companies not yet in the chosen address list to it.
    void importCompanies();
    // Shows the entries of the address list in the index's row.
    void showAddresslist(const QModelIndex &index);
    // Adds an address list, chooses it and offers to fill it with the companies.
    void addAddresslist();
    // Removes the chosen address list and its entries after asking.
    void removeAddresslist();
    // Adds an entry to the chosen address list.
    void addRecipient();
    // Asks, then puts back the standard subject and text.
    void askRevertMailContent();
    void saveAndClose();
    void saveAndSend();
    void slot_SmtpError(SmtpClient::SmtpError error);

private:
    enum class SmtpOutcome { Sent, Cancelled, MessageRefused, ConnectFailed, LoginFailed, SendFailed };
    // This dialog while it is shown, else the window it was opened over: the sending runs after
    // the dialog closed.
    QWidget *visibleWindow();
    // One conversation with the server behind the progress dialog.
    SmtpOutcome runSmtpSending(SmtpClient *client, const MimeMessage &message, bool *loginAccepted);
    void setupForm();
    void resetEntriesTable();
    // Shows the entries of the address list with that id.
    void showEntries(int addresslistId);
    void storeOptions();
    // The text with "$Projektname", "$Nummer" and "$Datum" replaced, in any language the
    // program knows (the English "$ProjectName" as well as the German).
    static QString fillPlaceholders(const QString &text, const QString &project, const QString &number,
                                    const QString &date);
    // An entry's name for the recipient: last name, else company, else type, else "Unbekannt".
    static QString recipientName(KAVSqlTableModel *entries, int row);
    // Adds an entry to the list: the first one direct, later ones BCC. Its row, -1 on failure.
    int appendEntry(int addresslistId);
    QList<int> addresslistIds() const;

    QLineEdit *m_subject = nullptr;
    QPushButton *m_revertMailContent = nullptr;
    QTextEdit *m_body = nullptr;
    KAVAdressTableView *m_lists = nullptr;
    KAVAdressTableView *m_entries = nullptr;
    QPushButton *m_importCompanies = nullptr;
    QCheckBox *m_attachDocuments = nullptr;
    QCheckBox *m_listDocumentNames = nullptr;
    QCheckBox *m_sendViaSmtp = nullptr;
    QPushButton *m_send = nullptr;
    QPushButton *m_close = nullptr;
    QPushButton *m_cancel = nullptr;

    KAVDocument *m_document = nullptr;
    int m_entryId = -1;
    int m_addresslistId = -1;
    QStringList m_documentNames;
    QString m_smtpError;
};
