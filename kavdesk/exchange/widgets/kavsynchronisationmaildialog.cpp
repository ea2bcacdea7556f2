/*
 * Lets the user edit and send the mail that carries an exported file to other devices. The
 * constructor fills subject and text from the templates in the settings, or from built-in ones,
 * and takes the recipients from the diary. Sending checks the addresses, keeps changed recipients
 * in the diary, turns edited texts back into templates and then hands the mail to the mail
 * program. The file name and the date text are fixed once at the start, because both the filling
 * and the way back to a template depend on them. If the hand-over fails, the dialog stays open
 * with its input.
 */
#include "kavsynchronisationmaildialog.h"

#include "windowport.h"
#include "kavdocument.h"
#include "kavmailhandoffresult.h"
#include "kavreportsynchronisation.h"
#include "mailhandoff.h"
#include "ovxdatatextedit.h"
#include "ovxdates.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
const QString Group = QStringLiteral("manualSynch/");
const QRegularExpression Separators(QStringLiteral("[,;]"));
// The address must end in a dot and two to six letters, so the ending "de" fits and the ten
// letters of "technology" do not. An address that fails is only questioned, since the user may
// answer "Ignorieren".
const QString AddressPattern = QStringLiteral(
    "^([0-9a-zA-Z]+[-._+])*[0-9a-zA-Z]+@[0-9a-zA-Z]+([-.][0-9a-zA-Z]+)*([0-9a-zA-Z]*[.])[a-zA-Z]{2,6}$");
constexpr int DialogWidth = 420;
constexpr int DialogHeight = 350;
constexpr int Gap = 10;

// Diary and master data have keys of their own, so a subject edited for one kind of export does
// not turn up in the other.
QString subjectKey(KAVSyncMailContent content)
{
    return Group + (content == KAVSyncMailContent::Diary ? QStringLiteral("mailSubject4DatabaseExport") : QStringLiteral("mailSubject4MasterDataExport"));
}

QString contentKey(KAVSyncMailContent content)
{
    return Group + (content == KAVSyncMailContent::Diary ? QStringLiteral("mailContent4DatabaseExport") : QStringLiteral("mailContent4MasterDataExport"));
}
} // namespace

KAVSynchronisationMailDialog::KAVSynchronisationMailDialog(KAVDocument *document, const QString &filePath,
                                                           KAVSyncMailContent content, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_recipientsLabel(new QLabel(this))
    , m_subjectLabel(new QLabel(this))
    , m_textLabel(new QLabel(this))
    , m_resetButton(new QPushButton(this))
    , m_recipients(new QLineEdit(this))
    , m_subject(new QLineEdit(this))
    , m_text(new OvxDataTextEdit(this))
    , m_sendButton(new QPushButton(this))
    , m_cancelButton(new QPushButton(this))
    , m_document(document)
    , m_filePath(filePath)
    , m_content(content)
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_recipientsLabel);
    layout->addWidget(m_recipients);
    layout->addSpacing(Gap);
    layout->addWidget(m_subjectLabel);
    layout->addWidget(m_subject);
    layout->addSpacing(Gap);
    auto *textRow = new QHBoxLayout;
    textRow->addWidget(m_textLabel);
    textRow->addStretch();
    textRow->addWidget(m_resetButton);
    layout->addLayout(textRow);
    layout->addWidget(m_text);
    layout->addSpacing(Gap);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(m_sendButton);
    buttonRow->addWidget(m_cancelButton);
    layout->addLayout(buttonRow);
    m_sendButton->setDefault(true);
    setMinimumSize(DialogWidth, DialogHeight);

    // Both texts must be set before the first fill(). They are not renewed later: storeTemplate()
    // looks for exactly these strings, and a fresh time at sending would no longer be found in the
    // text.
    m_fileName = QFileInfo(filePath).fileName();
    m_dateText = ovx::shortDateTimeText(QDateTime::currentDateTime());

    QSettings settings;
    const QString subject = settings.value(subjectKey(content)).toString();
    // An empty or missing setting falls back to the built-in text. The filled result is kept, so
    // that sending can tell whether the user changed it.
    m_initialSubject = subject.isEmpty() ? fill(defaultSubject()) : fill(subject);
    const QString text = settings.value(contentKey(content)).toString();
    m_initialText = text.isEmpty() ? fill(defaultText()) : fill(text);
    m_subject->setText(m_initialSubject);
    // Shows the start of a subject that is longer than the field.
    m_subject->setCursorPosition(0);
    m_text->setPlainText(m_initialText);

    setWindowTitle(tr("E-Mail zur Synchronisation"));
    setWindowIcon(QIcon(QStringLiteral(":/KAVMainWindow/Resources/3 Synch/11-synchronisieren-email.ico")));
    m_recipientsLabel->setText(tr("Empfänger der E-Mail:"));
    m_subjectLabel->setText(tr("Betreff der E-Mail:"));
    m_textLabel->setText(tr("Inhalt der E-Mail:"));
    m_resetButton->setText(tr("Standardtext wiederherstellen"));
    m_sendButton->setText(tr("Senden"));
    m_cancelButton->setText(tr("Abbrechen"));
    m_recipients->setToolTip(
        tr("Hier die E-Mail-Adressen der Bauleiter eingeben.\nMehrere Empfänger mit Komma oder Semikolon trennen."));
    m_subject->setToolTip(tr("Hier den Betreff der E-Mail eingeben."));
    m_text->setToolTip(tr("Hier den Text der E-Mail eingeben."));

    // Without a diary the field starts empty, and the user can still type recipients.
    if (m_document)
        m_storedRecipients = KAVReportSynchronisation(m_document).mailRecipientsOfFile();
    m_recipients->setText(m_storedRecipients);
    m_recipients->setCursorPosition(0);

    connect(m_cancelButton, &QPushButton::clicked, this, &KAVSynchronisationMailDialog::slotCancelButton);
    connect(m_sendButton, &QPushButton::clicked, this, &KAVSynchronisationMailDialog::slotSendButton);
    connect(m_resetButton, &QPushButton::clicked, this, &KAVSynchronisationMailDialog::slot_pbResetTextButton);
    resize(DialogWidth, DialogHeight);
}

KAVSynchronisationMailDialog::~KAVSynchronisationMailDialog() = default;

QString KAVSynchronisationMailDialog::defaultSubject() const
{
    // Each variant needs both placeholders, %1 for the file name and %2 for the date, in the order
    // in which fill() replaces them.
    return m_content == KAVSyncMailContent::Diary ? tr("Tarvelo Synchronisation: %1 vom %2 Uhr")
                       : tr("Tarvelo Synchronisation: %1 Stammdaten vom %2 Uhr");
}

QString KAVSynchronisationMailDialog::defaultText() const
{
    return m_content == KAVSyncMailContent::Diary ? tr("Sehr geehrte Damen und Herren,\n\nanbei befindet sich das Tarvelo Ostrand %1 vom %2 Uhr "
                            "zur Synchronisation mit anderen Geräten und Weiterbearbeitung.\n\nMit freundlichen "
                            "Grüßen\n\nDie Bauleitung")
                       : tr("Sehr geehrte Damen und Herren,\n\nanbei befinden sich die aktuellen Stammdaten für das "
                            "Tarvelo Ostrand %1 vom %2 Uhr zur Synchronisation mit anderen Geräten.\n\nMit "
                            "freundlichen Grüßen\n\nDie Bauleitung");
}

QString KAVSynchronisationMailDialog::fill(const QString &text) const
{
    // Two successive substitutions: each fills the lowest placeholder left.
    return text.arg(m_fileName).arg(m_dateText);
}

// Goes back to the built-in texts, not to the templates in the settings. The initial texts stay as
// they were, so if a template of the user's own had been loaded, sending after a reset overwrites
// it with the built-in one.
void KAVSynchronisationMailDialog::setDefaultTexts()
{
    m_subject->setText(fill(defaultSubject()));
    m_subject->setCursorPosition(0);
    m_text->setPlainText(fill(defaultText()));
}

void KAVSynchronisationMailDialog::slot_pbResetTextButton()
{
    if (ovx::question(this, tr("E-Mail zurücksetzen"),
                      tr("Möchten Sie den Inhalt und den Betreff der E-Mail wirklich zurücksetzen?"),
                      ovx::BoxButton::Yes | ovx::BoxButton::No)
        == ovx::BoxButton::Yes)
        setDefaultTexts();
}

void KAVSynchronisationMailDialog::slotCancelButton()
{
    reject();
}

// True means that sending may go on. No recipient at all also passes, which leaves the address to
// be entered in the mail program.
bool KAVSynchronisationMailDialog::checkMailRecipients()
{
    const QStringList pieces = m_recipients->text().split(Separators, Qt::SkipEmptyParts);
    if (pieces.isEmpty())
        return true;
    QRegularExpressionValidator validator{QRegularExpression(AddressPattern)};
    QStringList invalid;
    for (const QString &piece : pieces) {
        QString address = piece.trimmed();
        int position = 0;
        // Intermediate, the validator's answer to a merely unfinished address, counts as invalid
        // too. The local copy is needed because validate() takes its text by non-const reference.
        if (validator.validate(address, position) != QValidator::Acceptable)
            invalid << address;
    }
    if (invalid.isEmpty())
        return true;
    QString text = tr("Folgende Empfänger sind keine gültigen E-Mail Adressen\n\n");
    for (const QString &address : qAsConst(invalid))
        text += address + QLatin1Char('\n');
    // The reply holds the index in the button list: 0 for "Ignorieren", 1 for "Korrigieren". Only
    // 1 sends the user back to the dialog, so a change of the button order must change the test
    // below.
    const ovx::Reply answer = ovx::askWithButtons(
        ovx::BoxIcon::Question, parentWidget(), tr("E-Mail Empfänger fehlerhaft"), text,
        {tr("Ignorieren"), tr("Korrigieren")}, {ovx::BoxRole::No, ovx::BoxRole::Yes});
    // Escape and closing the box answer "Ignorieren".
    return answer.customButton != 1;
}

bool KAVSynchronisationMailDialog::storeMailRecipients()
{
    // Without a diary there is nowhere to keep them; the mail still goes out.
    if (!m_document)
        return false;
    // One row per diary, whether it was there before or not.
    QSqlQuery query(m_document->connection());
    // ON CONFLICT(key) works only if the key column of meta is unique; otherwise the database
    // rejects the statement.
    query.prepare(QStringLiteral("INSERT INTO meta (key, value) VALUES ('synchronisationMailRecipients', :recipients) "
                                 "ON CONFLICT(key) DO UPDATE SET value = excluded.value"));
    query.bindValue(QStringLiteral(":recipients"), m_recipients->text());
    query.exec();
    // A failed write is shown to the user and leaves the document unmarked, but slotSendButton()
    // goes on with the mail.
    if (query.lastError().type() != QSqlError::NoError) {
        ovx::warning(nullptr, QStringLiteral("Datenbankfehler"), query.lastError().text());
        return false;
    }
    m_document->changes().mark();
    return true;
}

// Turns an edited text back into a template: with file "A.dat" and date text "T", "Neu: A.dat, T"
// becomes "Neu: %1, %2", which the next dialog fills with its own values. A text lacking either of
// the two is not stored, as it could not be renewed next time, and the former template stays.
void KAVSynchronisationMailDialog::storeTemplate(const QString &key, const QString &current, const QString &initial)
{
    if (current == initial || !current.contains(m_fileName) || !current.contains(m_dateText))
        return;
    QString pattern = current;
    pattern.replace(m_fileName, QStringLiteral("%1"));
    pattern.replace(m_dateText, QStringLiteral("%2"));
    QSettings().setValue(key, pattern);
}

void KAVSynchronisationMailDialog::slotSendButton()
{
    if (!checkMailRecipients())
        return;
    // Unchanged recipients are not written, so merely sending a mail does not mark the diary as
    // changed.
    if (m_recipients->text() != m_storedRecipients)
        storeMailRecipients();
    // Must be set before sendMapiMail(), which reads the recipients from this member and not from
    // the field. It is set even when storing failed, so the mail goes to what the user typed.
    m_storedRecipients = m_recipients->text();
    // Templates are kept before the hand-over, so the user's wording survives a mail that could
    // not be passed on.
    storeTemplate(subjectKey(m_content), m_subject->text(), m_initialSubject);
    storeTemplate(contentKey(m_content), m_text->toPlainText(), m_initialText);
    // The export counts as done only when the mail program has the mail.
    if (sendMapiMail())
        accept();
}

bool KAVSynchronisationMailDialog::sendMapiMail()
{
    ovx::MailMessage message;
    message.subject = m_subject->text();
    message.body = m_text->toPlainText();
    // Split in the same way as in checkMailRecipients(), without testing again, so addresses the
    // user chose to ignore there are handed over as typed.
    for (const QString &piece : m_storedRecipients.split(Separators, Qt::SkipEmptyParts))
        message.recipients << ovx::MailRecipient{QString(), piece.trimmed(), false};
    message.attachments << ovx::MailAttachment{m_filePath, m_fileName};
    ovx::WindowPort port(parentWidget());
    // False keeps the dialog open, since slotSendButton() accepts it only on true.
    return kavReportMailHandOff(port, ovx::MailHandOff::instance()->handOver(message));
}
