/*
 * Shows the name of the document attached to one table row and lets the user attach, open or
 * remove it with buttons inside the field. The content lies in a documents database whose path is
 * derived from the diary's, so setRecord() must name the diary and the row before a button is
 * used. Attaching stores the chosen file in one transaction, opening works on a temporary copy,
 * and removing only changes the document's status. While one of the field's dialogs is open m_busy
 * holds back its input, and m_changeState keeps what was done.
 */
#include "kavfilelineedit.h"

#include "windowport.h"
#include "kavdocument.h"
#include "kavtableids.h"
#include "kavtempfiles.h"
#include "kavattacheddocuments.h"
#include "kavdocumentsdb.h"
#include "ovxfiledialogs.h"
#include "opener.h"
#include "ovxsqlerror.h"
#include "ovxerrorboxes.h"
#include "ovxwindowstate.h"
#include "privatetemp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QResizeEvent>
#include <QSqlQuery>
#include <QStyle>
#include <QToolButton>

namespace {
// This is 1024 times 1000. The division by it drops the fraction, so a file of 2047999 bytes
// counts as 1 MB.
constexpr qint64 BytesPerMegabyte = 1024000;
const QString DocumentsTable = QStringLiteral("documents");
const QString IconFolder = QStringLiteral(":/KAVMainWindow/Resources/");
// placeButtons() takes this much from the right edge for each shown button and keeps the same
// width free of text.
constexpr int ButtonWidth = 14;

// A failed write of the documents database while a document is attached.
void showStoreError(const QSqlError &error)
{
    // A free function has no tr() of its own, so the text is looked up in the translation context
    // of the class.
    showDatabaseError(nullptr, KAVFileLineEdit::tr("Das Dokument konnte nicht in der Dokumente-Datenbank gespeichert werden."),
                      error);
}

// "<base><separator><n>.<suffix>" around the last dot; without a dot no suffix follows.
QString numberedName(const QString &name, const QString &before, int n, const QString &after)
{
    // Serves two forms: "plan.pdf" becomes "plan_2.pdf" with "_" and an empty end, or "plan
    // (2).pdf" with " (" and ")". Only the last dot counts, so "a.tar.gz" becomes "a.tar_2.gz".
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    // Covers a missing dot (-1) and a leading one (0): ".profile" becomes ".profile_1" and not
    // "_1.profile".
    if (dot <= 0)
        return name + before + QString::number(n) + after;
    return name.left(dot) + before + QString::number(n) + after + name.mid(dot);
}
} // namespace

// The name cannot be typed in either mode, it is only set by the code. With readOnly the field has
// just the open button; the other two pointers stay null, which is why they are tested wherever
// they are used.
KAVFileLineEdit::KAVFileLineEdit(QWidget *parent, bool readOnly)
    : QLineEdit(parent)
    , m_readOnly(readOnly)
{
    setReadOnly(true);
    if (!readOnly)
        m_chooseButton = makeButton(QStringLiteral("icon-dokument-hinzufuegen.png"), tr("Dokument auswählen"));
    m_openButton = makeButton(QStringLiteral("icon-dokument-oeffnen.png"), tr("Dokument öffnen"));
    if (!readOnly)
        m_removeButton = makeButton(QStringLiteral("icon-dokument-loeschen.png"), tr("Dokument entfernen"));
    if (m_chooseButton)
        connect(m_chooseButton, &QToolButton::clicked, this, &KAVFileLineEdit::completer_clicked);
    connect(m_openButton, &QToolButton::clicked, this, &KAVFileLineEdit::opener_clicked);
    if (m_removeButton)
        connect(m_removeButton, &QToolButton::clicked, this, &KAVFileLineEdit::remover_clicked);
    if (readOnly) {
        QPalette shade = palette();
        shade.setColor(QPalette::Base, shade.color(QPalette::Midlight));
        setPalette(shade);
    }
    // From here on setText() and clear() switch the buttons by themselves. The direct call below
    // covers the initial state, for which no signal comes.
    connect(this, &QLineEdit::textChanged, this, &KAVFileLineEdit::updateButtons);
    updateButtons();
}

QToolButton *KAVFileLineEdit::makeButton(const QString &icon, const QString &toolTip)
{
    auto *button = new QToolButton(this);
    button->setStyleSheet(QStringLiteral("border: none"));
    // Without this the button would inherit the text cursor of the line edit.
    button->setCursor(Qt::ArrowCursor);
    button->setIcon(QIcon(IconFolder + icon));
    button->setIconSize(QSize(16, 16));
    button->setToolTip(toolTip);
    // A click on the button leaves the focus where it is, in the field.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// recordId with tableName selects the document; entryId is the report within which document names
// are kept unique. Nothing is loaded here, the displayed name is set separately.
void KAVFileLineEdit::setRecord(KAVDocument *owner, int entryId, const QString &tableName, int recordId)
{
    m_owner = owner;
    m_entryId = entryId;
    m_tableName = tableName;
    m_recordId = recordId;
}

// With "plan.pdf" and "plan_1.pdf" taken, "plan.pdf" becomes "plan_2.pdf". The loop ends because
// the list is finite. The comparison respects case, so "Plan.pdf" and "plan.pdf" count as
// different names.
QString KAVFileLineEdit::uniqueDocumentName(const QString &name, const QStringList &taken)
{
    if (!taken.contains(name))
        return name;
    for (int n = 1;; ++n) {
        const QString candidate = numberedName(name, QStringLiteral("_"), n, QString());
        if (!taken.contains(candidate))
            return candidate;
    }
}

// Turns a stored document name into one usable for a file in the temporary folder:
// "..\docs\a:b.txt" becomes "a_b.txt".
QString KAVFileLineEdit::safeFileName(const QString &name)
{
    // Only the part after the last folder separator of either kind is the file's name.
    QString safe = name;
    // Backslashes are converted on every platform, because otherwise only Windows would see them
    // as separators. Without any separator lastIndexOf() gives -1, and the whole name is kept.
    safe.replace(QLatin1Char('\\'), QLatin1Char('/'));
    safe = safe.mid(safe.lastIndexOf(QLatin1Char('/')) + 1);
    for (QChar &c : safe) {
        if (c == QLatin1Char(':') || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    // Blanks go first so that the loop below sees a dot behind them. The second trim is needed for
    // a name like ". a.txt", where removing the dot uncovers a new blank.
    safe = safe.trimmed();
    // No hidden or parent names.
    while (safe.startsWith(QLatin1Char('.')))
        safe.remove(0, 1);
    safe = safe.trimmed().left(200);
    // A name of nothing but dots and blanks ends up empty here and gets the fixed one.
    return safe.isEmpty() ? QStringLiteral("Dokument") : safe;
}

bool KAVFileLineEdit::isExecutableType(const QString &name)
{
    return ovx::isExecutableType(name);
}

// Returning true swallows the event before QLineEdit sees it, while painting, resizing and the
// rest go on. Each method that sets m_busy must therefore clear it on every way out, or the field
// would stay deaf to keys and mouse.
bool KAVFileLineEdit::event(QEvent *event)
{
    // While a dialog of the field is open, the field takes no input of its own.
    if (m_busy) {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::ContextMenu:
        case QEvent::ShortcutOverride:
            return true;
        default:
            break;
        }
    }
    return QLineEdit::event(event);
}

// A selection made before the field appears is dropped, so the name is not shown highlighted.
void KAVFileLineEdit::showEvent(QShowEvent *event)
{
    QLineEdit::showEvent(event);
    deselect();
    updateButtons();
}

void KAVFileLineEdit::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    placeButtons();
}

// The field offers either choosing or opening and removing, depending on whether it holds a name.
// Visibility is set before the placing, because placeButtons() leaves no room for hidden buttons.
void KAVFileLineEdit::updateButtons()
{
    const bool hasName = !text().isEmpty();
    m_openButton->setVisible(hasName);
    if (m_removeButton)
        m_removeButton->setVisible(hasName);
    if (m_chooseButton)
        m_chooseButton->setVisible(!hasName);
    placeButtons();
}

// For a width of 100 and a frame of 2, the remove button starts at 84 and the open button at 70,
// and the text keeps 28 pixels clear on the right.
void KAVFileLineEdit::placeButtons()
{
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const int height = qMax(0, this->height() - 2 * frame);
    int right = width() - frame;
    int used = 0;
    // From the right: remove or choose, then open.
    for (QToolButton *button : {m_removeButton, m_chooseButton, m_openButton}) {
        // isHidden() tells whether the button itself was hidden. isVisible() would be false for
        // all of them as long as the field is not on screen, and no room would be kept.
        if (!button || button->isHidden())
            continue;
        right -= ButtonWidth;
        button->setGeometry(right, frame, ButtonWidth, height);
        used += ButtonWidth;
    }
    setTextMargins(0, 0, used, 0);
}

// The flag has to fall before setFocus(), since event() swallows FocusIn while m_busy is set.
void KAVFileLineEdit::finish()
{
    m_busy = false;
    setFocus();
}

bool KAVFileLineEdit::hasDiary() const
{
    return m_owner && m_owner->isValid();
}

// Uses m_owner without a test, so it may be called only after hasDiary() has returned true, as the
// three click handlers do.
QString KAVFileLineEdit::documentsDatabasePath() const
{
    return KavDocuments::documentsPath(m_owner->filepath());
}

// Runs from the file dialog through the size check and the reading to storeDocument(). A diary
// that was never saved has no path from which the documents database could be named, so the user
// is asked to save it first.
void KAVFileLineEdit::completer_clicked()
{
    if (!hasDiary())
        return;
    if (m_owner->isNew() || m_owner->filepath().isEmpty()) {
        ovx::information(nullptr, tr("Projekt speichern"),
                         tr("Bitte speichern Sie zunächst das Projekt, anschließend können Sie Dokumente "
                            "hizufügen."));
        return;
    }
    // Set only after the early returns above, which therefore need no finish().
    m_busy = true;
    QString path;
    // Repeats until a file within the limit is chosen or the user gives up.
    for (;;) {
        path = ovx::chooseOpenFile(nullptr, tr("Dokument auswählen"), QString(), QString(),
                                   ovx::FolderPurpose::DocumentAdd);
        if (path.isEmpty()) {
            finish();
            return;
        }
        const qint64 megabytes = QFileInfo(path).size() / BytesPerMegabyte;
        // Whole megabytes are compared, so a file less than one megabyte over the limit still
        // passes.
        if (megabytes <= MaxDocumentMegabytes)
            break;
        ovx::Message request;
        request.icon = ovx::BoxIcon::Warning;
        request.window = ovxMainWindow();
        request.title = tr("Dokument importieren");
        request.windowIcon = QStringLiteral(":/KAVMainWindow/Resources/6 Einstellungen/07-einstellungen-texte-druck.ico");
        request.text = tr("Die gewählte Datei kann aufgrund der Dateigröße (%1 MB) nicht importiert werden.\nDie "
                          "maximale Dateigröße für den Import von Dokumenten beträgt %2 MB.\n")
                           .arg(megabytes)
                           .arg(MaxDocumentMegabytes);
        request.buttons = ovx::BoxButton::None;
        request.customButtons = QStringList{tr("Neues Dokument wählen"), tr("Abbrechen")};
        request.customRoles = {ovx::BoxRole::Accept, ovx::BoxRole::Reject};
        // Button 0 is the offer to choose another file and continues the loop; any other answer
        // ends the attempt.
        if (ovx::WindowPort(ovxMainWindow()).ask(request).customButton != 0) {
            finish();
            return;
        }
    }

    QByteArray content;
    QString reason;
    // Zero means success; otherwise reason holds the text for the second line of the message.
    if (KAVTempFiles::read(path, content, &reason) != 0) {
        ovx::warning(this, tr("Dokument einfügen"),
                     tr("Die Dokumentdatei %1 konnte nicht geöffnet werden!").arg(QDir::toNativeSeparators(path))
                         + QLatin1Char('\n') + tr("Die Datei %1 %2").arg(QDir::toNativeSeparators(path), reason));
        finish();
        return;
    }
    // The change state, the diary's change mark and the one for its documents are set only after a
    // successful store, so a failed attempt leaves none of them behind.
    if (storeDocument(path, content)) {
        m_changeState = DocumentInserted;
        m_owner->changes().mark();
        m_owner->attachments().setDocumentsChanged(true);
        updateButtons();
    }
    finish();
}

// Puts the content into the documents database as the record's document, with status Added, and
// shows its name. Removing the earlier document, choosing the name, inserting and storing the id
// counter share one transaction, so each return before commit() gives up all of these steps
// together.
bool KAVFileLineEdit::storeDocument(const QString &chosenPath, const QByteArray &content)
{
    const QString databasePath = documentsDatabasePath();
    // The first document of a diary has no database yet; it is created here, and any result other
    // than Created ends the attempt.
    if (!QFileInfo::exists(databasePath) && m_owner->attachments().openDocumentsDatabase(databasePath) != KavDocuments::Created)
        return false;
    KavDocuments::Connection connection(databasePath);
    if (!connection.isOpen()) {
        ovx::critical(ovxMainWindow(), tr("Datenbankfehler Dokumente-Datenbank"), connection.lastError().text());
        return false;
    }
    QSqlDatabase db = connection.database();
    QString name;
    int id = 0;
    {
        // The earlier document of the record goes only together with the new one's insert.
        KavDocuments::Transaction transaction(db);
        if (!transaction.isOpen()) {
            showStoreError(transaction.error());
            return false;
        }
        if (!KAVAttachedDocuments::removeDocumentOfRecord(db, m_tableName, m_recordId, m_owner->userPort()))
            return false;

        QSqlQuery names(db);
        // Names must differ only among the Saved and Added documents of the same table and report.
        // A document with another status does not block its name.
        names.prepare(QStringLiteral("SELECT documentname FROM documents WHERE tablename = :tablename AND entry_id = "
                                     ":entryId AND (status = :status1 OR status = :status2);"));
        names.bindValue(QStringLiteral(":tablename"), m_tableName);
        names.bindValue(QStringLiteral(":entryId"), m_entryId);
        names.bindValue(QStringLiteral(":status1"), KavDocuments::Saved);
        names.bindValue(QStringLiteral(":status2"), KavDocuments::Added);
        if (!names.exec()) {
            showStoreError(names.lastError());
            return false;
        }
        QStringList taken;
        while (names.next())
            taken << names.value(0).toString();
        name = uniqueDocumentName(QFileInfo(chosenPath).fileName(), taken);

        // An id below 1 means failure and is caught in the chain below, before the insert runs.
        id = KAVTableIds::nextTableId(db, DocumentsTable);
        QSqlQuery insert(db);
        insert.prepare(QStringLiteral("INSERT INTO documents (id, entry_id, tablename, documentname, document_content, "
                                      "record_id, status) VALUES (:id, :entry_id, :tablename, :documentname, "
                                      ":document_content, :record_id, :status);"));
        insert.bindValue(QStringLiteral(":id"), id);
        insert.bindValue(QStringLiteral(":entry_id"), m_entryId);
        insert.bindValue(QStringLiteral(":tablename"), m_tableName);
        insert.bindValue(QStringLiteral(":documentname"), name);
        insert.bindValue(QStringLiteral(":document_content"), content);
        insert.bindValue(QStringLiteral(":record_id"), m_recordId);
        insert.bindValue(QStringLiteral(":status"), KavDocuments::Added);
        // The steps form one chain: the first that fails supplies the error, and the later ones
        // are not tried. Success leaves through the commit branch, so showStoreError() is reached
        // only after a failure.
        QSqlError error;
        if (id < 1) {
            error = db.lastError();
        } else if (!insert.exec()) {
            error = insert.lastError();
        } else if (!KAVTableIds::storeTableIdCounter(db, DocumentsTable, id)) {
            error = db.lastError();
        } else if (transaction.commit()) {
            // Set only after the commit, so the field does not show a name that was not stored.
            // The change of text also switches the buttons.
            setText(name);
            return true;
        } else {
            error = transaction.error();
        }
        showStoreError(error);
    }
    return false;
}

// True means that the query ran, not that a document was found. Without a matching row *content
// stays as it was passed in, and opener_clicked() reports the empty array.
bool KAVFileLineEdit::readDocument(QByteArray *content)
{
    const QString databasePath = documentsDatabasePath();
    if (!QFileInfo::exists(databasePath)) {
        ovx::critical(ovxMainWindow(), tr("Fehler Dokumente-Datenbank"),
                      tr("Das Dokument kann nicht angezeigt werden, da die Dokumente-Datenbank %1 nicht existiert.")
                          .arg(QDir::toNativeSeparators(databasePath)));
        return false;
    }
    KavDocuments::Connection connection(databasePath);
    if (!connection.isOpen()) {
        ovx::critical(ovxMainWindow(), tr("Datenbankfehler Dokumente-Datenbank"), connection.lastError().text());
        return false;
    }
    QSqlQuery query(connection.database());
    query.prepare(QStringLiteral("SELECT document_content FROM documents WHERE tablename = :tablename AND record_id = "
                                 ":id AND (status = :status1 OR status = :status2);"));
    query.bindValue(QStringLiteral(":tablename"), m_tableName);
    query.bindValue(QStringLiteral(":id"), m_recordId);
    query.bindValue(QStringLiteral(":status1"), KavDocuments::Saved);
    query.bindValue(QStringLiteral(":status2"), KavDocuments::Added);
    if (!query.exec()) {
        showDatabaseError(nullptr, tr("Das Dokument konnte nicht aus der Dokumente-Datenbank gelesen werden."),
                          query.lastError());
        return false;
    }
    if (query.next())
        *content = query.value(0).toByteArray();
    return true;
}

// Writes the stored content to a new file in the private temporary folder and opens that copy.
// Nothing here reads the copy back, so edits made in the other program do not reach the documents
// database.
void KAVFileLineEdit::opener_clicked()
{
    const QString title = tr("Dokument anzeigen");
    m_busy = true;
    const QString folder = ovx::privateTempDir();
    if (folder.isEmpty()) {
        ovx::warning(this, title, tr("Der temporäre Userordner konnte nicht geöffnet werden."));
        finish();
        return;
    }
    if (text().isEmpty()) {
        ovx::warning(this, title, tr("Der Dateiname fehlt."));
        finish();
        return;
    }
    QByteArray content;
    // hasDiary() must stand first, because readDocument() builds the database path from the owner.
    if (!hasDiary() || !readDocument(&content)) {
        finish();
        return;
    }
    if (content.isEmpty()) {
        ovx::warning(this, title, tr("Das Dokument enthält keine Daten."));
        finish();
        return;
    }

    // A name of our own making inside the private folder; a copy still there keeps its name.
    const QString name = safeFileName(text());
    // An empty path means the file could not be created, for example because an earlier copy still
    // has the name. "plan.pdf" is then followed by "plan (1).pdf" and so on up to "plan
    // (999).pdf".
    QString path = ovx::createPrivateTempFile(name);
    for (int n = 1; path.isEmpty() && n < 1000; ++n)
        path = ovx::createPrivateTempFile(numberedName(name, QStringLiteral(" ("), n, QStringLiteral(")")));
    if (path.isEmpty()) {
        ovx::warning(this, title,
                     tr("Die temporäre Dokumentdatei %1 konnte nicht geöffnet werden.")
                         .arg(QDir::toNativeSeparators(QDir(folder).filePath(name))));
        finish();
        return;
    }
    QFile file(path);
    // A short write counts as a failure, and so does flush(): write() may only fill the buffer, so
    // a full disk can show up there first. The incomplete copy is deleted.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size() ||
        !file.flush()) {
        file.close();
        QFile::remove(path);
        ovx::warning(this, title,
                     tr("Schreibfehler beim Erstellen der temporären Dokumentdatei %1.")
                         .arg(QDir::toNativeSeparators(path)));
        finish();
        return;
    }
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Registered before the question below, so the copy is also cleared away when the user answers
    // No.
    if (m_owner)
        m_owner->tempFiles().removeLater(path);

    // Other file types open without a question. No is the default, and every answer except Yes
    // leaves the file unopened.
    if (isExecutableType(path)
        && ovx::warning(this, title,
                        tr("Die Datei %1 ist ein Programm oder Skript. Beim Öffnen kann es ausgeführt werden und "
                           "Ihren Computer verändern.\n\nSoll die Datei trotzdem geöffnet werden?")
                            .arg(QFileInfo(path).fileName()),
                        ovx::BoxButton::Yes | ovx::BoxButton::No, ovx::BoxButton::No) != ovx::BoxButton::Yes) {
        finish();
        return;
    }
    ovx::Opener::instance()->openFile(path);
    finish();
}

// The document's row is not deleted here. It gets the status SavedDeleted, which the queries in
// readDocument() and storeDocument() do not select, so it can no longer be opened and its name is
// free again.
void KAVFileLineEdit::remover_clicked()
{
    if (!hasDiary() || text().isEmpty()) {
        setFocus();
        return;
    }
    m_busy = true;
    if (ovx::question(this, tr("Dokument löschen"), tr("Soll das Dokument tatsächlich gelöscht werden?"),
                      ovx::BoxButton::Yes | ovx::BoxButton::No) != ovx::BoxButton::Yes) {
        m_busy = false;
        return;
    }
    m_busy = false;
    m_changeState = DocumentRemoved;
    const QString databasePath = documentsDatabasePath();
    if (!QFileInfo::exists(databasePath)) {
        ovx::critical(ovxMainWindow(), tr("Fehler Dokumente-Datenbank"),
                      tr("Das Dokument kann nicht gelöscht werden, da die Dokumente-Datenbank %1 nicht existiert.")
                          .arg(QDir::toNativeSeparators(databasePath)));
        return;
    }
    {
        KavDocuments::Connection connection(databasePath);
        if (!connection.isOpen()) {
            ovx::critical(ovxMainWindow(), tr("Datenbankfehler Dokumente-Datenbank"), connection.lastError().text());
            return;
        }
        // Zero means success. Only then is the name cleared, so after a failure the field goes on
        // showing the document that is still attached.
        if (KAVAttachedDocuments::setDocumentStatus(connection.database(), m_tableName, m_recordId,
                                           KavDocuments::SavedDeleted, m_owner->userPort()) == 0) {
            clear();
            m_owner->attachments().setDocumentsChanged(true);
            updateButtons();
        }
    }
    setFocus();
}
