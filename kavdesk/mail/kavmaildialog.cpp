/*
 * Shows the mail dialog of one report and sends the report as a PDF, with its documents if wanted.
 * A document must be opened and the entry id set before exec, which looks up the report's
 * documents. Accepting the dialog submits the pending edits of lists, entries and texts together,
 * and rejecting it reverts them. Sending follows accepting: prepareMail prints the PDF and builds
 * the message, and readDocuments can still stop the hand-over. m_addresslistId is the list shown
 * in the entry table, -1 for none; importing, adding recipients and sending depend on it.
 */
#include "kavmaildialog.h"

#include "windowport.h"
#include "covxprintoutreport.h"
#include "dialogrunner.h"
#include "kavallentrytablemodel.h"
#include "kavdocument.h"
#include "kavtempfiles.h"
#include "kavreportnumbers.h"
#include "kavdocumentmodels.h"
#include "kavdocumenttransactions.h"
#include "kavmailhandoffresult.h"
#include "kavsqltablemodel.h"
#include "ovxdates.h"
#include "ovxdatatextedit.h"
#include "ovxlanguage.h"
#include "ovxoutputfile.h"
#include "regularfile.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QSpacerItem>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace {
const QString IdField = QStringLiteral("id");
const QString NameField = QStringLiteral("name");
const QString ActiveField = QStringLiteral("active");
const QString BccField = QStringLiteral("bcc");
const QString TypeField = QStringLiteral("type");
const QString LastnameField = QStringLiteral("lastname");
const QString CompanyField = QStringLiteral("company");
const QString EmailField = QStringLiteral("email");
const QString DocumentField = QStringLiteral("document");
// The three keys are read by exec and written by storeOptions. Under a renamed key the stored
// choice is no longer found, and the default false applies.
const QString AttachKey = QStringLiteral("MailDialog/AttachDocuments");
const QString ListKey = QStringLiteral("MailDialog/ListDocumentNames");
const QString SmtpKey = QStringLiteral("MailDialog/SendMailViaSmtpClient");
// The four fields that entries and companies share. importCompanies compares and copies by
// position in this array, so both sides must run through it in the same order. It copies the
// constants above and has to stay below them, as they are initialised in the order of the file.
const QString EntryFields[] = {TypeField, LastnameField, CompanyField, EmailField};

// Takes the edit value, not the text made for display. A null value becomes an empty string, which
// the callers treat as not filled in.
QString text(KAVSqlTableModel *model, int row, const QString &field)
{
    return model->valueAt(row, field, Qt::EditRole).toString();
}

bool flag(KAVSqlTableModel *model, int row, const QString &field)
{
    return model->valueAt(row, field, Qt::EditRole).toBool();
}

// The file of a stored document name inside the diary's document folder; empty when the name
// would lead out of it or nothing stands there. Something other than a regular file at the name
// (a FIFO, a device, a folder, or a link to one) is given too: readDocuments refuses it with its
// reason, reading nothing of it, whichever way the mail is sent.
QString documentFile(const QString &folder, const QString &name)
{
    // Both kinds of slash are refused on every platform, so the name is a single path component:
    // "plan.pdf" passes, "../plan.pdf" and "a\\plan.pdf" do not.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    const QFileInfo file(folder + QLatin1Char('/') + name);
    if (!file.exists())
        return QString();
    if (!file.isFile())
        return QDir::toNativeSeparators(file.absoluteFilePath());
    // Canonical paths have their links resolved, so a link in the folder that points to a regular
    // file elsewhere gives an empty result. The slash added to the prefix matters: without it a
    // file in "Haus_files2" would count as lying in "Haus_files".
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    if (canonicalFolder.isEmpty() || !file.canonicalFilePath().startsWith(canonicalFolder + QLatin1Char('/')))
        return QString();
    return QDir::toNativeSeparators(file.absoluteFilePath());
}

// A written PDF begins with its signature.
bool isPdf(const QString &path)
{
    // A file that cannot be opened, or that holds fewer than five bytes, fails the comparison and
    // counts as no PDF.
    const std::unique_ptr<QFile> file = ovx::openRegularFile(path);
    return file && file->read(5) == "%PDF-";
}
} // namespace

// Builds the form and connects it, then leaves the dialog disabled until slotDocumentOpened has
// given it models to work on.
KAVMailDialog::KAVMailDialog(QWidget *parent)
    : KAVMailView(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setupForm();
    connect(m_revertMailContent, &QPushButton::clicked, this, &KAVMailDialog::askRevertMailContent);
    connect(m_lists, &QAbstractItemView::clicked, this, &KAVMailDialog::showAddresslist);
    connect(m_lists, &KAVTableView::signalButtonAddClicked, this, &KAVMailDialog::addAddresslist);
    connect(m_lists, &KAVTableView::signalButtonDeleteClicked, this, &KAVMailDialog::removeAddresslist);
    connect(m_entries, &KAVTableView::signalButtonAddClicked, this, &KAVMailDialog::addRecipient);
    connect(m_importCompanies, &QPushButton::clicked, this, &KAVMailDialog::importCompanies);
    connect(m_attachDocuments, &QCheckBox::toggled, m_listDocumentNames, &QWidget::setEnabled);
    connect(m_send, &QPushButton::clicked, this, &KAVMailDialog::saveAndSend);
    connect(m_close, &QPushButton::clicked, this, &KAVMailDialog::saveAndClose);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    setEnabled(false);
    m_lists->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                             | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    // Removing a list goes through removeAddresslist, which asks first and takes the entries of
    // the list along with it.
    m_lists->setRemovesRowsItself(false);
    // Saving and discarding hang on these two signals and not on the buttons. Escape and the close
    // button of the window also reject a QDialog, so they revert the edits just as m_cancel does.
    connect(this, &QDialog::accepted, this, &KAVMailDialog::actionSubmit);
    connect(this, &QDialog::rejected, this, &KAVMailDialog::actionRevert);
}

KAVMailDialog::~KAVMailDialog() = default;

// Creates the widgets and layouts by hand. No tab order is set, so Tab follows the order in which
// the widgets are created here; moving a block changes the keyboard path too.
void KAVMailDialog::setupForm()
{
    setObjectName(QStringLiteral("KAVMailDialogClass"));
    setWindowTitle(tr("E-Mail senden"));
    setWindowIcon(QIcon(QStringLiteral(":/KAVMainWindow/Resources/5 Baubericht/09-baubericht-email.ico")));
    resize(781, 472);

    auto *main = new QVBoxLayout(this);
    main->setObjectName(QStringLiteral("vboxLayout"));
    main->setSpacing(6);
    main->setContentsMargins(11, 11, 11, 11);
    auto *groups = new QHBoxLayout;
    groups->setObjectName(QStringLiteral("hboxLayout"));
    groups->setSpacing(6);
    main->addLayout(groups);

    auto *mailBox = new QGroupBox(tr("E-Mail"), this);
    mailBox->setObjectName(QStringLiteral("groupBox"));
    auto *grid = new QGridLayout(mailBox);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(6);
    grid->setContentsMargins(11, 11, 11, 11);
    auto *subjectLabel = new QLabel(tr("Betreff der E-Mail:"), mailBox);
    subjectLabel->setObjectName(QStringLiteral("label_3"));
    grid->addWidget(subjectLabel, 0, 0, 1, 3);
    m_subject = new QLineEdit(mailBox);
    m_subject->setObjectName(QStringLiteral("lineEditMailSubject"));
    grid->addWidget(m_subject, 1, 0, 1, 3);
    auto *bodyLabel = new QLabel(tr("Inhalt der E-Mail:"), mailBox);
    bodyLabel->setObjectName(QStringLiteral("label_4"));
    grid->addWidget(bodyLabel, 2, 0);
    grid->addItem(new QSpacerItem(21, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 2, 1);
    m_revertMailContent = new QPushButton(tr("Standardtext wiederherstellen"), mailBox);
    m_revertMailContent->setObjectName(QStringLiteral("pushButtonRevertMailContent"));
    grid->addWidget(m_revertMailContent, 2, 2);
    m_body = new QTextEdit(mailBox);
    ovx::useTextDocumentForData(m_body);
    m_body->setObjectName(QStringLiteral("textEditMailContent"));
    grid->addWidget(m_body, 3, 0, 1, 3);
    groups->addWidget(mailBox);

    auto *recipientsBox = new QGroupBox(tr("Empfänger"), this);
    recipientsBox->setObjectName(QStringLiteral("groupBox_2"));
    auto *recipients = new QVBoxLayout(recipientsBox);
    recipients->setObjectName(QStringLiteral("vboxLayout1"));
    recipients->setSpacing(6);
    recipients->setContentsMargins(11, 11, 11, 11);
    m_lists = new KAVAdressTableView(recipientsBox);
    m_lists->setObjectName(QStringLiteral("tableViewAddresslist"));
    QSizePolicy listsPolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Stretch 1 here against 3 for the entries below: of the height the two tables share, the
    // lists get about one quarter and the entries three quarters.
    listsPolicy.setVerticalStretch(1);
    m_lists->setSizePolicy(listsPolicy);
    recipients->addWidget(m_lists);
    m_entries = new KAVAdressTableView(recipientsBox);
    m_entries->setObjectName(QStringLiteral("tableViewAddresslistItem"));
    QSizePolicy entriesPolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    entriesPolicy.setVerticalStretch(3);
    m_entries->setSizePolicy(entriesPolicy);
    recipients->addWidget(m_entries);
    auto *importRow = new QHBoxLayout;
    importRow->setObjectName(QStringLiteral("hboxLayout1"));
    importRow->setSpacing(6);
    importRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_importCompanies = new QPushButton(tr("Firmenliste in aktuelle Adressliste importieren"), recipientsBox);
    m_importCompanies->setObjectName(QStringLiteral("pushButtonImportCompanies"));
    importRow->addWidget(m_importCompanies);
    recipients->addLayout(importRow);
    groups->addWidget(recipientsBox);

    m_attachDocuments = new QCheckBox(tr("Zum Baubericht hinzugefügte Dokumente mitsenden"), this);
    m_attachDocuments->setObjectName(QStringLiteral("cbAttachDocuments"));
    main->addWidget(m_attachDocuments);
    m_listDocumentNames = new QCheckBox(tr("angefügte Dokumente im Email-Text auflisten"), this);
    m_listDocumentNames->setObjectName(QStringLiteral("cbListDocumentNames"));
    main->addWidget(m_listDocumentNames);
    main->addItem(new QSpacerItem(20, 3, QSizePolicy::Minimum, QSizePolicy::Fixed));
    m_sendViaSmtp = new QCheckBox(tr("Mail direkt an den Mailserver senden"), this);
    m_sendViaSmtp->setObjectName(QStringLiteral("cbSendMailViaSmtpClient"));
    main->addWidget(m_sendViaSmtp);

    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("hboxLayout2"));
    buttons->setSpacing(6);
    // A doubled ampersand shows as one; a single one would turn the next character into a
    // shortcut.
    m_send = new QPushButton(tr("Speichern && Senden"), this);
    m_send->setObjectName(QStringLiteral("pushButtonSend"));
    buttons->addWidget(m_send);
    m_close = new QPushButton(tr("Speichern && Schließen"), this);
    m_close->setObjectName(QStringLiteral("pushButtonClose"));
    buttons->addWidget(m_close);
    buttons->addItem(new QSpacerItem(301, 25, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_cancel = new QPushButton(QIcon(QStringLiteral(":/KAVMainWindow/Resources/icon-allgemein-cancel.png")),
                               tr("Abbrechen"), this);
    m_cancel->setObjectName(QStringLiteral("pushButtonCancel"));
    // Push buttons in a dialog become the default button when they get the focus. Switched off
    // here, so that Enter does not discard the edits while the focus is on this button.
    m_cancel->setAutoDefault(false);
    buttons->addWidget(m_cancel);
    main->addLayout(buttons);
}

// Binds the dialog to a document. Without a document or its list model it returns early and does
// not enable the dialog. Otherwise only the name column of the lists is shown, the entry table
// waits for a list to be chosen, and actionRevert loads the stored subject and body before the
// dialog is enabled.
void KAVMailDialog::slotDocumentOpened(KAVDocument *document)
{
    m_document = document;
    if (!m_document || !m_document->models().modelAddresslist())
        return;
    m_lists->setModel(m_document->models().modelAddresslist());
    m_lists->hideAllColumns();
    m_lists->setColumnHiddenByName(NameField, false);
    m_lists->setColumnWidthByName(NameField, ovx::ColumnWidth::ShareOfRest, 100);
    m_lists->adjustColumnWidths();
    m_entries->setModel(nullptr);
    m_entries->setEnabled(false);
    m_importCompanies->setEnabled(false);
    actionRevert();
    setEnabled(true);
}

// Both tables let go of their models, which came from the document being closed. The id goes back
// to -1 with them, so that no list of the old document counts as chosen in the next one.
void KAVMailDialog::slotDocumentClosed(KAVDocument *)
{
    m_document = nullptr;
    m_addresslistId = -1;
    setEnabled(false);
    m_lists->setModel(nullptr);
    m_entries->setModel(nullptr);
    m_subject->clear();
    m_body->clear();
}

void KAVMailDialog::setEntryId(int entryId)
{
    m_entryId = entryId;
}

// Puts the entry side back to "no list chosen". The table, the import button and m_addresslistId
// have to change together, because importCompanies and addRecipient rely on the id alone.
void KAVMailDialog::resetEntriesTable()
{
    m_entries->setModel(nullptr);
    m_entries->setEnabled(false);
    m_importCompanies->setEnabled(false);
    m_addresslistId = -1;
}

// Collects the ids of the lists as the model holds them now, unsaved ones included. The result is
// empty without a document. The rest of the rows is fetched before counting, so that submitting
// and reverting reach each list.
QList<int> KAVMailDialog::addresslistIds() const
{
    QList<int> ids;
    KAVSqlTableModel *lists = m_document ? m_document->models().modelAddresslist() : nullptr;
    if (!lists)
        return ids;
    lists->fetchAll();
    for (int row = 0; row < lists->rowCount(); ++row)
        ids << lists->valueAt(row, IdField, Qt::EditRole).toInt();
    return ids;
}

// Drops the pending changes of entries and lists and fills subject and body from the project row
// again. Runs when a document is opened and whenever the dialog is rejected.
void KAVMailDialog::actionRevert()
{
    resetEntriesTable();
    if (!m_document || !m_document->models().modelAddresslist())
        return;
    // The entries come before the lists: the ids are read from the list model, and a list added
    // but not saved would be gone from it after its own revertAll, leaving its entries out of
    // reach.
    for (int id : addresslistIds())
        m_document->models().modelAddresslistItem(id)->revertAll();
    m_document->models().modelAddresslist()->revertAll();
    KAVSqlTableModel *kav = m_document->models().modelKav();
    const QString subject = kav ? kav->valueById(1, QStringLiteral("email_subject"), Qt::EditRole).toString() : QString();
    const QString body = kav ? kav->valueById(1, QStringLiteral("email_body"), Qt::EditRole).toString() : QString();
    // The standard text comes in only when both are empty. With a stored subject and an empty
    // body, the subject is shown and the body stays empty.
    if (subject.isEmpty() && body.isEmpty()) {
        revertMailContent();
        return;
    }
    m_subject->setText(subject);
    m_body->setText(body);
}

// Runs on the accepted signal, so within accept(). It clears m_addresslistId first; a caller that
// needs the chosen list after accept() has to copy the id before, as saveAndSend does.
void KAVMailDialog::actionSubmit()
{
    resetEntriesTable();
    if (!m_document || !m_document->models().modelAddresslist())
        return;
    // The entries of every list, the lists and the project row's templates in one transaction:
    // all or none, the rows staying pending after a failure.
    QList<KAVSqlTableModel *> models;
    for (int id : addresslistIds())
        models << m_document->models().modelAddresslistItem(id);
    models << m_document->models().modelAddresslist();
    if (KAVSqlTableModel *kav = m_document->models().modelKav()) {
        // The texts are stored with their placeholders still in them. prepareMail fills them for
        // each mail, so one template serves all reports.
        kav->setValueById(1, QStringLiteral("email_subject"), m_subject->text());
        kav->setValueById(1, QStringLiteral("email_body"), m_body->toPlainText());
        models << kav;
    }
    m_document->transactions().submitTogether(models);
}

// Changes the two fields only; the text reaches the project row when the dialog is accepted. The
// words with a dollar sign have to match those in fillPlaceholders, otherwise they would go out
// unfilled.
void KAVMailDialog::revertMailContent()
{
    m_subject->setText(tr("$Projektname, Bautagesbericht $Nummer vom $Datum"));
    m_body->setPlainText(tr("Sehr geehrte Damen und Herren,\n\nmit anliegender PDF-Datei erhalten Sie den "
                            "Bautagesbericht $Nummer vom $Datum zur Kenntnisnahme und ggf. Erledigung der dort "
                            "festgehaltenen Aufgaben.\n\nMit freundlichen Grüßen\n\nDie Bauleitung"));
}

void KAVMailDialog::askRevertMailContent()
{
    if (ovx::question(this, tr("E-Mail zurücksetzen"),
                      tr("Möchten Sie den Inhalt und den Betreff der E-Mail wirklich zurücksetzen?"),
                      ovx::BoxButton::Yes | ovx::BoxButton::No)
        == ovx::BoxButton::Yes)
        revertMailContent();
}

// A click gives a row, but the entries hang on the id of the list, so the id is read from the
// model first.
void KAVMailDialog::showAddresslist(const QModelIndex &index)
{
    if (!m_document || !index.isValid())
        return;
    showEntries(m_document->models().modelAddresslist()->valueAt(index.row(), IdField, Qt::EditRole).toInt());
}

// Makes a list the current one and sets its table up from scratch. The columns are arranged after
// setModel, and importCompanies comes back here after detaching the model. A document must be
// open; this is not checked here.
void KAVMailDialog::showEntries(int addresslistId)
{
    m_addresslistId = addresslistId;
    m_entries->setModel(m_document->models().modelAddresslistItem(m_addresslistId));
    m_entries->hideAllColumns();
    for (const QString &field : {ActiveField, BccField, TypeField, LastnameField, CompanyField, EmailField})
        m_entries->setColumnHiddenByName(field, false);
    m_entries->setColumnWidthByName(ActiveField, ovx::ColumnWidth::HeaderMinimum, 0);
    m_entries->setColumnWidthByName(BccField, ovx::ColumnWidth::Fixed, 30);
    for (const QString &field : EntryFields)
        m_entries->setColumnWidthByName(field, ovx::ColumnWidth::ShareOfRest, 25);
    m_entries->adjustColumnWidths();
    m_entries->setSortingEnabled(false);
    m_entries->setEnabled(true);
    m_importCompanies->setEnabled(true);
}

// The first entry of a list gets the flag pair true and false, later ones false and true.
// importCompanies uses the same pairs, so both ways of adding entries have to change together.
int KAVMailDialog::appendEntry(int addresslistId)
{
    const bool first = m_document->models().modelAddresslistItem(addresslistId)->rowCount() == 0;
    return m_document->models().appendAddresslistItem(addresslistId, first, !first);
}

void KAVMailDialog::addAddresslist()
{
    if (!m_document)
        return;
    const int row = m_document->models().appendAddresslist();
    if (row < 0)
        return;
    const QModelIndex index = m_document->models().modelAddresslist()->index(row, m_document->models().modelAddresslist()->fieldIndex(NameField));
    m_lists->selectionModel()->clearSelection();
    m_lists->selectionModel()->select(index, QItemSelectionModel::Select);
    m_lists->setCurrentIndex(index);
    // Selecting by code sends no clicked signal, so the entries are shown by a direct call. It
    // also sets m_addresslistId, without which importCompanies below would return at once.
    showAddresslist(index);
    if (ovx::question(this, tr("Adressliste hinzugefügt"),
                      tr("Soll die neue Adressliste mit Firmeneinträgen vorausgefüllt werden?"),
                      ovx::BoxButton::Yes | ovx::BoxButton::No)
        != ovx::BoxButton::No)
        importCompanies();
}

// Removes the list of the first selected cell after a question, together with its entries. The
// change is pending until the dialog is accepted; Cancel reverts it.
void KAVMailDialog::removeAddresslist()
{
    if (!m_document || !m_lists->selectionModel())
        return;
    const QModelIndexList selected = m_lists->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    if (ovx::question(this, tr("Eintrag entfernen"), tr("Soll der gewählte Eintrag tatsächlich entfernt werden?"),
                      ovx::BoxButton::Yes | ovx::BoxButton::No)
        == ovx::BoxButton::No)
        return;
    KAVSqlTableModel *lists = m_document->models().modelAddresslist();
    const int row = selected.first().row();
    // The id is read and the entries are removed while the list's row is still there, since the
    // row number means nothing for this list afterwards.
    const int id = lists->valueAt(row, IdField, Qt::EditRole).toInt();
    KAVSqlTableModel *entries = m_document->models().modelAddresslistItem(id);
    entries->removeRows(0, entries->rowCount());
    lists->removeRows(row, 1);
    resetEntriesTable();
}

void KAVMailDialog::addRecipient()
{
    if (m_document && m_addresslistId != -1)
        appendEntry(m_addresslistId);
}

// Copies the companies of both company tables into the current list, leaving out those it already
// has. Nothing may return between detaching the model and showEntries at the end, or the table
// would stay empty.
void KAVMailDialog::importCompanies()
{
    if (!m_document || m_addresslistId == -1)
        return;
    KAVSqlTableModel *entries = m_document->models().modelAddresslistItem(m_addresslistId);
    // The key for finding duplicates is the four texts in the order of EntryFields. Two rows are
    // the same only if all four are equal; one with another e-mail address is added as a new
    // entry.
    const auto fieldsOf = [](KAVSqlTableModel *model, int row) {
        QStringList texts;
        for (const QString &field : EntryFields)
            texts << text(model, row, field);
        return texts;
    };
    // The list's entries by their fields, the new ones added as they come.
    entries->fetchAll();
    QSet<QStringList> known;
    const int entryCount = entries->rowCount();
    for (int entry = 0; entry < entryCount; ++entry)
        known.insert(fieldsOf(entries, entry));
    // Becomes false after the first successful append only. With an empty list and three new
    // companies, the first gets the flags true and false and the other two false and true; a
    // failed append leaves the first place to the next company.
    bool first = entryCount == 0;
    // The table shows the entries again once they are all there, not after each of them.
    m_entries->setModel(nullptr);
    // The new entries draw their ids in one bracket: the id counter is written once.
    KAVDocumentTransactions &transactions = m_document->transactions();
    const bool bracket = transactions.begin();
    for (KAVSqlTableModel *companies : {m_document->models().modelCompany1(), m_document->models().modelCompany2()}) {
        if (!companies)
            continue;
        companies->fetchAll();
        const int rows = companies->rowCount();
        for (int row = 0; row < rows; ++row) {
            // Rows with a negative category are not imported.
            if (companies->valueAt(row, QStringLiteral("category"), Qt::EditRole).toInt() < 0)
                continue;
            const QStringList fields = fieldsOf(companies, row);
            if (known.contains(fields))
                continue;
            const int added = m_document->models().appendAddresslistItem(m_addresslistId, first, !first);
            if (added < 0)
                continue;
            first = false;
            for (int field = 0; field < fields.size(); ++field)
                entries->setValueAt(added, EntryFields[field], fields.at(field));
            // Also catches repeats among the companies: one that stands in both tables is added
            // from the first and skipped in the second.
            known.insert(fields);
        }
    }
    if (bracket)
        transactions.end();
    else
        transactions.rollback();
    showEntries(m_addresslistId);
}

// A hidden box is not stored. exec hides both document boxes for a report without documents, and
// their state there must not overwrite the choice made for a report that has some.
void KAVMailDialog::storeOptions()
{
    QSettings settings;
    if (!m_attachDocuments->isHidden())
        settings.setValue(AttachKey, m_attachDocuments->isChecked());
    if (!m_listDocumentNames->isHidden())
        settings.setValue(ListKey, m_listDocumentNames->isChecked());
    settings.setValue(SmtpKey, m_sendViaSmtp->isChecked());
}

void KAVMailDialog::saveAndClose()
{
    accept();
    storeOptions();
}

// Gathers the document names from the material and delivery rows of the report. Without a document
// or with entry id -1 the list stays empty, and exec then hides both document boxes.
void KAVMailDialog::collectDocumentNames()
{
    m_documentNames.clear();
    if (!m_document || m_entryId == -1)
        return;
    for (KAVSqlTableModel *model : {m_document->models().modelEntryConstructionmaterial(m_entryId),
                                    m_document->models().modelEntryScheduleddelivery(m_entryId)}) {
        if (!model)
            continue;
        model->fetchAll();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QString name = text(model, row, DocumentField);
            if (!name.isEmpty())
                m_documentNames << name;
        }
    }
}

// Prepares the options for the current report each time the dialog is run, because the entry id
// may have changed since the last time.
int KAVMailDialog::exec()
{
    collectDocumentNames();
    const bool documents = !m_documentNames.isEmpty();
    m_attachDocuments->setVisible(documents);
    m_listDocumentNames->setVisible(documents);
    QSettings settings;
    if (documents) {
        const bool attach = settings.value(AttachKey, false).toBool();
        if (attach) {
            m_attachDocuments->setChecked(true);
            if (settings.value(ListKey, false).toBool())
                m_listDocumentNames->setChecked(true);
        }
        // Set directly, since the toggled signal comes only on a change: with nothing stored the
        // attach box stays unchecked, no signal is sent, and the second box would stay enabled.
        m_listDocumentNames->setEnabled(attach);
    }
    if (settings.value(SmtpKey, false).toBool())
        m_sendViaSmtp->setChecked(true);
    return ovx::execDialog(this, [this] { return QDialog::exec(); });
}

// Checks the recipients before anything is stored or closed, so that after a warning the dialog is
// still open for correction. Once accept() has hidden it, the sending runs inside this slot,
// before exec returns.
void KAVMailDialog::saveAndSend()
{
    if (!m_document)
        return;
    if (m_addresslistId == -1) {
        ovx::warning(this, tr("Hinweis"), tr("Bitte wählen Sie eine Adress-Liste aus, um die Empfänger festzulegen!"));
        return;
    }
    KAVSqlTableModel *entries = m_document->models().modelAddresslistItem(m_addresslistId);
    // Counts active entries with an address, hidden and open ones apart. One open and two hidden
    // give direct 1 and bcc 2 and pass; hidden ones alone give direct 0 and end at the second
    // warning.
    int direct = 0;
    int bcc = 0;
    for (int row = 0; row < entries->rowCount(); ++row) {
        if (!flag(entries, row, ActiveField) || text(entries, row, EmailField).isEmpty())
            continue;
        if (flag(entries, row, BccField))
            ++bcc;
        else
            ++direct;
    }
    if (direct == 0 && bcc == 0) {
        ovx::warning(this, tr("Hinweis"), tr("Sie haben keine Empfänger festgelegt!"));
        return;
    }
    if (direct == 0) {
        ovx::warning(this, tr("Hinweis"),
                     tr("Sie müssen mindestens einen Empfänger festlegen, der die E-Mail nicht als BCC "
                        "empfängt!\nEs empfiehlt sich, sich persönlich als einzigen NICHT-BCC Empfänger "
                        "einzutragen."));
        return;
    }
    // Copied because accept() runs actionSubmit, which sets m_addresslistId to -1.
    const int listId = m_addresslistId;
    storeOptions();
    accept();
    sendReports(listId);
}

// Gives the name a document carries in the mail: the part after the last underscore is cut off and
// the suffix kept, so "plan_17.pdf" becomes "plan.pdf". An empty path gives an empty name.
QString KAVMailDialog::attachmentName(const QString &filePath, const QStringList &taken)
{
    if (filePath.isEmpty())
        return QString();
    const QFileInfo file(filePath);
    const QString base = file.completeBaseName();
    const int cut = base.lastIndexOf(QLatin1Char('_'));
    const QString stem = cut < 0 ? QString() : base.left(cut);
    const QString suffix = file.suffix();
    QString name = stem + QLatin1Char('.') + suffix;
    // Counts up until the name is free. With "plan.pdf" taken, the next document of that name
    // becomes "plan.1.pdf" and the one after it "plan.2.pdf". The caller has to add each result to
    // taken.
    for (int n = 1; taken.contains(name); ++n)
        name = stem + QLatin1Char('.') + QString::number(n) + QLatin1Char('.') + suffix;
    return name;
}

// Replaces the placeholders in a single run over the text. With the project "Haus $Nummer" and the
// number 12, "$Projektname: $Nummer" becomes "Haus $Nummer: 12"; the dollar word inside the
// project name stays as it is.
QString KAVMailDialog::fillPlaceholders(const QString &text, const QString &project, const QString &number,
                                        const QString &date)
{
    // The placeholders of every language the program knows: a subject or body stored while
    // another language was chosen is filled as well.
    static const char *const Placeholders[] = {QT_TR_NOOP("$Projektname"), QT_TR_NOOP("$Nummer"),
                                               QT_TR_NOOP("$Datum")};
    const QString values[] = {project, number, date};
    QHash<QString, QString> valueOf;
    QStringList words;
    for (int i = 0; i < 3; ++i) {
        for (const QString &word : ovxTextInEveryLanguage(QStringLiteral("kav"), "KAVMailDialog", Placeholders[i],
                                                          QCoreApplication::applicationDirPath())) {
            // Languages may share a word. It is entered once, and the first value found for it
            // stays.
            if (!valueOf.contains(word)) {
                valueOf.insert(word, values[i]);
                // Escaped, because a bare dollar sign means the end of the text in a regular
                // expression and the placeholder would never match.
                words << QRegularExpression::escape(word);
            }
        }
    }
    // One pass, longer words first: a filled value is not read again.
    std::sort(words.begin(), words.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    const QRegularExpression placeholder(words.join(QLatin1Char('|')));
    QString filled;
    int done = 0;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // Copies the text between the last match and this one; the return adds what follows the
        // last match, or the whole text if there was none.
        filled += text.midRef(done, match.capturedStart() - done);
        filled += valueOf.value(match.captured());
        done = match.capturedEnd();
    }
    return filled + text.midRef(done);
}

// Prints the report to a PDF and fills subject, body and attachments of the message, but no
// recipients. Returns false without a document or a usable PDF. With smtpForm the document list
// gets CRLF line ends, otherwise plain line feeds.
bool KAVMailDialog::prepareMail(ovx::MailMessage *message, bool smtpForm, QString *documentList)
{
    if (!m_document || !m_document->models().modelEntryAll())
        return false;
    const QString pdf = m_document->tempFiles().createKept(QStringLiteral("pdf"));
    if (!pdf.isEmpty()) {
        COvxPrintoutReport printout(this, m_document->connection(), {m_entryId});
        printout.print(ovx::PrintOutput::PdfFile, pdf, false, QString());
    }
    // The written file itself decides whether printing worked: it has to begin like a PDF.
    // Otherwise the mail ends here, before a missing or broken report could be attached.
    if (pdf.isEmpty() || !isPdf(pdf)) {
        ovx::critical(this, tr("Fehler"), tr("Der Bautagesbericht konnte nicht als PDF-Datei geschrieben werden."));
        return false;
    }

    KAVAllEntryTableModel *reports = m_document->models().modelEntryAll();
    // The models want a row, the dialog knows an id, so the row is looked up first and then serves
    // both the number and the date.
    const int row = reports->rowById(m_entryId);
    const QString project = m_document->models().modelKav()->valueById(1, NameField, Qt::EditRole).toString();
    const QString number = m_document->numbers().entryNumberWithUserId(row);
    const QDate date = reports->valueAt(row, QStringLiteral("inspection_date"), Qt::EditRole).toDate();
    const QString dateText = ovx::shortDateText(date);
    message->subject = fillPlaceholders(m_subject->text(), project, number, dateText);
    message->body = fillPlaceholders(m_body->toPlainText(), project, number, dateText);
    message->attachments.clear();
    // The report has to stay the first attachment: readDocuments takes index 0 for the PDF made
    // here and begins checking at index 1.
    message->attachments << ovx::MailAttachment{pdf, ovx::projectFileName(tr("%1 - %2.pdf"), project, {number})};

    QStringList taken;
    if (m_attachDocuments->isChecked()) {
        const QString diary = m_document->filepath();
        if (diary.isEmpty()) {
            m_documentNames.clear();
        } else {
            const QFileInfo info(diary);
            // The documents lie beside the diary in a folder named after it without its last
            // suffix: for "/bau/Haus.Nord.x" that is "/bau/Haus.Nord_files".
            const QString folder = info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("_files");
            for (const QString &name : qAsConst(m_documentNames)) {
                const QString file = documentFile(folder, name);
                if (file.isEmpty())
                    continue;
                const QString shown = attachmentName(file, taken);
                taken << shown;
                message->attachments << ovx::MailAttachment{file, shown};
            }
        }
    }
    // The list is made from the names given to the attachments, so a document that was skipped
    // above is not announced in the text. If nothing was attached, the body gets no heading
    // either.
    if (m_listDocumentNames->isChecked() && !taken.isEmpty()) {
        QString list;
        if (smtpForm) {
            list = QStringLiteral("\r\n\r\n") + tr("Dokumente im Anhang:");
            for (const QString &name : qAsConst(taken))
                list += QStringLiteral("\r\n") + name;
            list += QStringLiteral("\r\n");
        } else {
            list = tr("\n\nDokumente im Anhang:");
            for (const QString &name : qAsConst(taken))
                list += QLatin1Char('\n') + name;
            list += QLatin1Char('\n');
        }
        message->body += list;
        // Gives the caller the exact text added to the body. Without a list the caller's string is
        // left untouched.
        if (documentList)
            *documentList = list;
    }
    return true;
}

// Checks the attached documents in one of two ways. With contents each file is read in full and
// its bytes are added in the order of the attachments, so contents 0 belongs to attachment 1.
// Without it each file is only opened and closed again. After false, contents may hold some of the
// files and is not to be used.
bool KAVMailDialog::readDocuments(const ovx::MailMessage &prepared, QList<QByteArray> *contents)
{
    // Any refused ends the sending before anything leaves, with every refused file named once.
    QStringList refused;
    for (int i = 1; i < prepared.attachments.size(); ++i) {
        const QString path = prepared.attachments.at(i).path;
        QString reason;
        QByteArray bytes;
        const bool readable = contents ? ovx::readRegularFile(path, &bytes, &reason)
                                       : ovx::openRegularFile(path, &reason) != nullptr;
        if (!readable)
            refused << tr("Die Datei %1 %2").arg(QDir::toNativeSeparators(path), reason);
        else if (contents)
            *contents << bytes;
    }
    if (refused.isEmpty())
        return true;
    // The dialog itself is already hidden when this runs from saveAndSend, so the message gets
    // another window as its parent.
    ovx::critical(visibleWindow(), tr("Fehler"),
                  tr("Ein Anhang der Mail kann nicht gelesen werden.") + QStringLiteral("\n\n")
                      + refused.join(QLatin1Char('\n')) + QStringLiteral("\n\n") + tr("Die Mail wurde nicht gesendet."));
    return false;
}

// Takes the first filled field in the order last name, company, type. An entry with only a company
// is addressed by the company; with all three empty a fixed word stands in.
QString KAVMailDialog::recipientName(KAVSqlTableModel *entries, int row)
{
    for (const QString &field : {LastnameField, CompanyField, TypeField}) {
        const QString name = text(entries, row, field);
        if (!name.isEmpty())
            return name;
    }
    return tr("Unbekannt");
}

// Sends the report to one list and returns whether that worked. The list comes as a parameter
// because m_addresslistId is already reset when saveAndSend calls this.
bool KAVMailDialog::sendReports(int addresslistId)
{
    if (!m_document)
        return false;
    if (m_sendViaSmtp->isChecked())
        return sendViaSmtp(addresslistId);
    ovx::MailMessage message;
    // The order counts: readDocuments checks the attachments that prepareMail has put in. Each of
    // them shows its own error, so there is nothing more to report here.
    if (!prepareMail(&message) || !readDocuments(message))
        return false;
    KAVSqlTableModel *entries = m_document->models().modelAddresslistItem(addresslistId);
    for (int row = 0; row < entries->rowCount(); ++row) {
        const QString address = text(entries, row, EmailField);
        const bool bcc = flag(entries, row, BccField);
        if ((!flag(entries, row, ActiveField) && !bcc) || address.isEmpty())
            continue;
        // An entry marked for both receives the mail hidden.
        message.recipients << ovx::MailRecipient{recipientName(entries, row), address, bcc};
    }
    ovx::WindowPort port(this);
    // The hand-over is the argument and runs first; only its result is then reported to the user
    // and turned into the return value.
    return kavReportMailHandOff(port, ovx::MailHandOff::instance()->handOver(message));
}
