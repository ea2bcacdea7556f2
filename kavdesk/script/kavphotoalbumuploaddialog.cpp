/*
 * Collects the data for an album upload, lets a layout script write the album locally and then
 * starts the FTP transfer. setupUi() builds the widgets, initDialog() connects them and the
 * KAVFtpHandler and restores the last inputs. upload_clicked() is the main path: it resets the
 * state of the previous run, checks the inputs, derives the remote names, runs the script and
 * queues the connection, after which the handler's signals carry the upload on. The disabled
 * upload button marks a running upload. A second, small dialog shows the finished album's address
 * and can open it in the browser.
 */
#include "kavphotoalbumuploaddialog.h"

#include "windowport.h"
#include "filechooser.h"
#include "kavconstants.h"
#include "kavdocument.h"
#include "kavphotoalbumstate.h"
#include "kavdocumentmodels.h"
#include "kavdocumentimages.h"
#include "kavftphandler.h"
#include "kavscriptenv.h"
#include "kavallentrytablemodel.h"
#include "kavsqltablemodel.h"
#include "opener.h"
#include "ovxhelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace KavKeys;

namespace {
// The maker's album server, configured by whoever installs the program; no account is built in.
const QString MakerServerHost = QStringLiteral("PhotoAlbumUploadDialog/tarveloServerHost");
const QString MakerServerUser = QStringLiteral("PhotoAlbumUploadDialog/tarveloServerUser");
const QString MakerServerAddress = QStringLiteral("PhotoAlbumUploadDialog/tarveloServerAddress");
// The files the last upload put into the user folder there (the only ones an upload deletes).
const QString MakerServerFiles = QStringLiteral("PhotoAlbumUploadDialog/tarveloServerFiles");
// Plain FTP for the own server, only when the user ticks it.
const QString PlainFtp = QStringLiteral("PhotoAlbumUploadDialog/plainFtp");
// Compared with "greater than": 100 photos go through without a question, 101 make
// upload_clicked() ask first.
const int MakerServerImageLimit = 100;

// Accepts the form newUserFolderName() produces, 32 lower-case hex digits. The name becomes part
// of a remote path whose folder a later upload clears, so an empty value or ".." from the settings
// must not get through.
bool isRandomFolderName(const QString &name)
{
    static const QRegularExpression form(QStringLiteral("^[0-9a-f]{32}$"));
    return form.match(name).hasMatch();
}
} // namespace

// The document is not owned and may be null. setupUi() must run first, since initDialog() works on
// the widgets it creates.
KAVPhotoAlbumUploadDialog::KAVPhotoAlbumUploadDialog(QWidget *parent, KAVDocument *document,
                                                     const QList<int> &entryIds)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , document(document)
    , entryIds(entryIds)
{
    setupUi();
    initDialog();
}

KAVPhotoAlbumUploadDialog::~KAVPhotoAlbumUploadDialog()
{
    // Deleted here while the dialog is still whole. Left to the parent-child cleanup, the handler
    // would go after this class's members, which its slots use.
    delete ftp.data();
}

void KAVPhotoAlbumUploadDialog::setupUi()
{
    setWindowTitle(tr("Fotoalbum hochladen"));
    setWindowIcon(QIcon(QStringLiteral(":/KAVMainWindow/Resources/7 Ansicht/06-ansicht-fotoalbum-up.ico")));

    auto *layoutFrame = new QFrame(this);
    layoutFrame->setObjectName(QStringLiteral("frame_2"));
    layoutFrame->setFrameShape(QFrame::NoFrame);
    fotoLayout_ = new QComboBox(layoutFrame);
    fotoLayout_->setObjectName(QStringLiteral("fotoLayout_"));
    fotoLayout_->setMinimumSize(100, 20);
    auto *layoutRow = new QHBoxLayout(layoutFrame);
    layoutRow->setContentsMargins(0, 0, 0, 0);
    layoutRow->addWidget(new QLabel(tr("Fotoalbum-Layout:"), layoutFrame));
    layoutRow->addWidget(fotoLayout_);

    lblPhotoCnt = new QLabel(this);
    spinBoxPhotosPerPage = new QSpinBox(this);
    // 0 has to be allowed, because initDialog() enters the photo count here and an album can have
    // none.
    spinBoxPhotosPerPage->setRange(0, 9999);
    spinBoxPhotosPerPage->setAlignment(Qt::AlignRight);
    spinBoxPhotosPerPage->setFixedWidth(50);
    auto *perPageLabel = new QLabel(tr("Fotos pro Seite:"), this);
    auto *countRow = new QHBoxLayout;
    countRow->addWidget(lblPhotoCnt);
    countRow->addStretch();
    countRow->addWidget(perPageLabel);
    countRow->addWidget(spinBoxPhotosPerPage);

    rbtTarveloServer_ = new QRadioButton(tr("Tarvelo Server"), this);
    rbtCustomServer_ = new QRadioButton(tr("Eigener Server"), this);
    auto *serverRow = new QHBoxLayout;
    serverRow->addWidget(rbtTarveloServer_);
    serverRow->addWidget(rbtCustomServer_);
    serverRow->addStretch();

    // Holds all inputs for the own server, so server_toggled() can switch them on and off with one
    // call.
    frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setMinimumSize(400, 200);
    host_ = new QLineEdit(frame);
    userID_ = new QLineEdit(frame);
    password_ = new QLineEdit(frame);
    password_->setEchoMode(QLineEdit::Password);
    filename_ = new QLineEdit(frame);
    filename_->setMinimumWidth(291);
    rememberPassword_ = new QCheckBox(tr("Passwort speichern"), frame);
    plainFtp_ = new QCheckBox(tr("Unverschlüsselt übertragen (FTP ohne TLS)"), frame);
    auto *form = new QFormLayout(frame);
    form->addRow(tr("Host"), host_);
    form->addRow(QString(), new QLabel(tr("z.B.: ftp.meine-firma.example"), frame));
    form->addRow(tr("User-ID"), userID_);
    form->addRow(tr("Passwort"), password_);
    form->addRow(tr("Ziel-Dateiname \n(inkl. Pfad)"), filename_);
    form->addRow(QString(), new QLabel(tr("z.B.: projekte/projekt-1/fotos.html"), frame));
    form->addRow(QString(), plainFtp_);
    form->addRow(QString(), rememberPassword_);

    progressBar_ = new QProgressBar(this);
    progressBar_->setValue(0);
    // Progress is put into words by the label below, which setStatus() fills.
    progressBar_->setTextVisible(false);
    lblProgressBar_ = new QLabel(this);
    QFont bold = lblProgressBar_->font();
    bold.setBold(true);
    bold.setPointSize(10);
    lblProgressBar_->setFont(bold);
    lblProgressBar_->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    lblProgressBar_->setAlignment(Qt::AlignCenter);

    upload_ = new QPushButton(QIcon(QStringLiteral(":/KAVMainWindow/Resources/icon-allgemein-ok.png")),
                              tr("Hochladen"), this);
    closeDialog_ = new QPushButton(QIcon(QStringLiteral(":/KAVMainWindow/Resources/icon-allgemein-cancel.png")),
                                   tr("Beenden"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(upload_);
    buttons->addWidget(closeDialog_);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(layoutFrame);
    layout->addLayout(countRow);
    layout->addLayout(serverRow);
    layout->addWidget(frame);
    layout->addWidget(progressBar_);
    layout->addWidget(lblProgressBar_);
    layout->addStretch();
    layout->addLayout(buttons);
    // As large as the texts of the language need, and no smaller than the dialog always was.
    resize(sizeHint().expandedTo(QSize(424, 461)));
}

// The order matters: the layout items and the state of the server button must exist before
// loadSettings() uses them, and some connections are made after it so that restoring values does
// not look like user input.
void KAVPhotoAlbumUploadDialog::initDialog()
{
    connect(closeDialog_, &QPushButton::clicked, this, &KAVPhotoAlbumUploadDialog::closeDialog_clicked);
    connect(upload_, &QPushButton::clicked, this, &KAVPhotoAlbumUploadDialog::upload_clicked);
    connect(rbtTarveloServer_, &QRadioButton::toggled, this, &KAVPhotoAlbumUploadDialog::server_toggled);

    // The positions have a meaning elsewhere: 0 to 2 are the indexes of resolvedLayoutScript(), 3
    // is the user's own script file. The items are added before loadSettings(), as an index cannot
    // be selected in an empty box.
    fotoLayout_->addItems({tr("Foto-Tabelle mit Texten"), tr("Foto-Spalte mit Texten"),
                           tr("Foto-Spalte nur mit Foto-Kommentaren"), tr("Eigenes Layout wählen")});
    fotoLayout_->setSizePolicy(QSizePolicy::Expanding, fotoLayout_->sizePolicy().verticalPolicy());

    // One handler serves the dialog for its whole life; a new client is made inside it for each
    // connection.
    ftp = new KAVFtpHandler(this);
    connect(ftp, &KAVFtpHandler::ftpConnectStarted, this, &KAVPhotoAlbumUploadDialog::slot_ftpConnectStarted);
    connect(ftp, &KAVFtpHandler::ftpLoginStarted, this, &KAVPhotoAlbumUploadDialog::slot_ftpLoginStarted);
    connect(ftp, &KAVFtpHandler::ftpListStarted, this, &KAVPhotoAlbumUploadDialog::slot_ftpListStarted);
    connect(ftp, &KAVFtpHandler::ftpPutStarted, this, &KAVPhotoAlbumUploadDialog::slot_ftpPutStarted);
    connect(ftp, &KAVFtpHandler::ftpConnectFinished, this, &KAVPhotoAlbumUploadDialog::slot_ftpConnectFinished);
    connect(ftp, &KAVFtpHandler::ftpLoginFinished, this, &KAVPhotoAlbumUploadDialog::slot_ftpLoginFinished);
    connect(ftp, &KAVFtpHandler::ftpListFinished, this, &KAVPhotoAlbumUploadDialog::slot_ftpListFinished);
    connect(ftp, &KAVFtpHandler::ftpPutFinished, this, &KAVPhotoAlbumUploadDialog::slot_ftpPutFinished);
    connect(ftp, &KAVFtpHandler::ftpChangeDirFinished, this, &KAVPhotoAlbumUploadDialog::slot_ftpChangeDirFinished);
    connect(ftp, &KAVFtpHandler::ftpMakeDirFinished, this, &KAVPhotoAlbumUploadDialog::slot_ftpMakeDirFinished);
    connect(ftp, &KAVFtpHandler::ftpRemoveFileFinished, this,
            &KAVPhotoAlbumUploadDialog::slot_ftpRemoveFileFinished);
    connect(ftp, &KAVFtpHandler::ftpError, this, &KAVPhotoAlbumUploadDialog::slot_ftpError);
    connect(ftp, &KAVFtpHandler::ftpDone, this, &KAVPhotoAlbumUploadDialog::slot_ftpDone);
    connect(ftp, &KAVFtpHandler::ftpProgress, this, &KAVPhotoAlbumUploadDialog::slot_ftpProgress);

    progressBar_->reset();
    progressBar_->hide();
    upload_->setEnabled(true);

    // Without a configured maker's server only the own server can be chosen.
    rbtTarveloServer_->setEnabled(makerServerConfigured());
    // Must follow the setEnabled() above, because it reads whether the maker's server can be
    // chosen.
    loadSettings();
    // activated is sent for a choice by the user, not for setCurrentIndex(), so restoring item 3
    // does not open the file dialog. Picking item 3 again does, which allows another file to be
    // chosen.
    connect(fotoLayout_, QOverload<int>::of(&QComboBox::activated), this,
            &KAVPhotoAlbumUploadDialog::fotoLayoutSelection);

    photoCount = countAlbumPhotos();
    lblPhotoCnt->setText(tr("Das Fotoalbum umfasst %n Fotos.", nullptr, photoCount));
    // Set before valueChanged is connected. The document is given the number directly below,
    // because an album with 0 photos would not change the spin box and so would send no signal.
    spinBoxPhotosPerPage->setValue(photoCount);
    if (document)
        document->photoAlbum().setPhotoAlbumPhotosPerPage(photoCount);
    connect(spinBoxPhotosPerPage, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &KAVPhotoAlbumUploadDialog::slot_photosPerPageChanged);
}

// Host and public address are both needed, and a value of blanks counts as missing. User and
// password are not tested here; upload_clicked() reports those when they are missing.
bool KAVPhotoAlbumUploadDialog::makerServerConfigured()
{
    QSettings settings;
    return !settings.value(MakerServerHost).toString().trimmed().isEmpty()
           && !settings.value(MakerServerAddress).toString().trimmed().isEmpty();
}

// Gives the full path of a built-in layout's script, and a null string for item 3 or for no
// selection (-1).
QString KAVPhotoAlbumUploadDialog::resolvedLayoutScript(int index) const
{
    static const char *const scripts[] = {"photoalbum-tab.upload.js", "photoalbum.upload.js",
                                          "photoalbum-ot.upload.js"};
    // The upper bound belongs to the table above and has to grow with it.
    if (index < 0 || index > 2)
        return QString();
    return QDir::cleanPath(KAVScriptEnv::scriptsFolder() + QLatin1Char('/') + QLatin1String(scripts[index]));
}

void KAVPhotoAlbumUploadDialog::loadSettings()
{
    QSettings settings;
    fotoLayout_->setCurrentIndex(ovx::storedNumber(settings, PhotoAlbumLayoutIndex, KavConst::PhotoAlbumLayoutRange, 0));
    host_->setText(settings.value(PhotoAlbumHost).toString());
    userID_->setText(settings.value(PhotoAlbumUserId).toString());
    filename_->setText(settings.value(PhotoAlbumFilename).toString());
    rememberPassword_->setChecked(settings.value(PhotoAlbumRemember, false).toBool());
    // Records how the tick box stood when the settings were read, independent of later clicks.
    passwordWasKept = rememberPassword_->isChecked();
    plainFtp_->setChecked(settings.value(PlainFtp, false).toBool());
    // The kept password is fetched only if the user had asked for it to be kept; otherwise the
    // field starts empty.
    password_->setText(rememberPassword_->isChecked() ? keptOwnPassword() : QString());
    // Without a stored choice the value is 1, the maker's server, but that counts only if this
    // server is configured. Otherwise the own server is selected.
    const bool maker = settings.value(PhotoAlbumServerSelection, 1).toInt() == 1 && rbtTarveloServer_->isEnabled();
    if (maker)
        rbtTarveloServer_->setChecked(true);
    else
        rbtCustomServer_->setChecked(true);
    // Called directly because checking the own server's button when neither was checked does not
    // toggle the other one, and then no signal would set the frame.
    server_toggled(maker);
    const int index = fotoLayout_->currentIndex();
    // Just the user's own script is taken from the stored path. For the built-in layouts the path
    // is worked out again, so it follows the current scripts folder.
    layoutScript = index == 3 ? settings.value(PhotoAlbumLayout).toString() : resolvedLayoutScript(index);
}

// upload_clicked() calls this before the script runs, so the inputs are kept even if the upload
// fails later.
void KAVPhotoAlbumUploadDialog::saveSettings()
{
    QSettings settings;
    settings.setValue(PhotoAlbumLayoutIndex, fotoLayout_->currentIndex());
    settings.setValue(PhotoAlbumLayout, layoutScript);
    settings.setValue(PhotoAlbumHost, host_->text());
    settings.setValue(PhotoAlbumUserId, userID_->text());
    settings.setValue(PhotoAlbumFilename, filename_->text());
    settings.setValue(PhotoAlbumRemember, rememberPassword_->isChecked());
    settings.setValue(PlainFtp, plainFtp_->isChecked());
    // A password never goes into the settings, nor stays there from before.
    settings.remove(PhotoAlbumLip);
    // The counterpart of the test for 1 in loadSettings().
    settings.setValue(PhotoAlbumServerSelection, rbtTarveloServer_->isChecked() ? 1 : 2);
}

// Joins four random 32-bit words from the system's generator into one name of 4 x 8 = 32 hex
// digits.
QString KAVPhotoAlbumUploadDialog::newUserFolderName()
{
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    QString name;
    // Padding to 8 digits keeps the length fixed: the word 0x2f becomes "0000002f". Without it the
    // name could be too short for isRandomFolderName().
    for (quint32 word : words)
        name += QStringLiteral("%1").arg(word, 8, 16, QLatin1Char('0'));
    return name;
}

// Returns the stored folder name, or makes and stores a new one. created tells the caller that the
// name is new, so there is nothing on the server to clear. An empty result means that no valid
// name could be made.
QString KAVPhotoAlbumUploadDialog::userFolder(bool &created)
{
    QSettings settings;
    created = false;
    const QString stored = settings.value(PhotoAlbumTarveloServerUserFolder).toString();
    if (isRandomFolderName(stored))
        return stored;
    created = true;
    const QString name = newUserFolderName();
    if (!isRandomFolderName(name))
        return QString();
    // Stored at once, before anything is uploaded. If this upload fails, the next one finds the
    // name and treats the folder as an existing one.
    settings.setValue(PhotoAlbumTarveloServerUserFolder, name);
    // The files recorded for an older folder are not in the new one.
    settings.remove(MakerServerFiles);
    return name;
}

// Adds up the photos of the chosen entries. Without a valid document or a list of entries the
// result is 0.
int KAVPhotoAlbumUploadDialog::countAlbumPhotos()
{
    if (!document || !document->isValid())
        return 0;
    KAVSqlTableModel *reports = document->models().modelEntryAll();
    if (!reports)
        return 0;
    // rowCount() is used below as the full number; a model that loads its rows in portions would
    // otherwise count just those loaded so far. The photo models are treated the same way.
    reports->fetchAll();
    int count = 0;
    for (int row = 0; row < reports->rowCount(); ++row) {
        const int id = reports->valueAt(row, QStringLiteral("id")).toInt();
        if (!entryIds.contains(id))
            continue;
        // An entry's photos are spread over five models. With 2, 0, 1, 0 and 0 rows the entry adds
        // 3; a null model adds nothing.
        for (KAVSqlTableModel *photos :
             {document->models().modelEntryPhoto1(id), document->models().modelEntryPhoto2(id), document->models().modelEntryPhoto3(id),
              document->models().modelEntryPhoto4(id), document->models().modelEntryPhoto5(id)}) {
            if (!photos)
                continue;
            photos->fetchAll();
            count += photos->rowCount();
        }
    }
    return count;
}

void KAVPhotoAlbumUploadDialog::fotoLayoutSelection(int itemID)
{
    if (itemID >= 0 && itemID <= 2) {
        layoutScript = resolvedLayoutScript(itemID);
    } else if (itemID == 3) {
        // The user's choice replaces the former path even if it comes back empty. An empty path is
        // then caught by the input check in upload_clicked().
        layoutScript = ovx::getOpenFileName(this, tr("Layout-Datei auswählen"),
                                            KAVScriptEnv::scriptsFolder() + QLatin1Char('/'),
                                            tr("Fotoalbum Layout Dateien (*.js)"));
    } else {
        layoutScript.clear();
    }
}

// checked is the state of the maker's server button; its account comes from the settings, so the
// fields for the own server are disabled then.
void KAVPhotoAlbumUploadDialog::server_toggled(bool checked)
{
    frame->setEnabled(!checked);
}

void KAVPhotoAlbumUploadDialog::slot_photosPerPageChanged(int newValue)
{
    if (document)
        document->photoAlbum().setPhotoAlbumPhotosPerPage(newValue);
}

void KAVPhotoAlbumUploadDialog::scriptErrorOccurred(const QString &file, int linenumber, const QString &message)
{
    ovx::critical(this, tr("Fehler"),
                  tr("Fehler in Datei %1 Zeile %2!\n\nNachricht:\n%3").arg(file, QString::number(linenumber), message),
                  ovx::BoxButton::Ok);
}

void KAVPhotoAlbumUploadDialog::closeDialog_clicked()
{
    // upload_clicked() disables the button for the time of an upload, so an enabled one means that
    // nothing is running and no question is needed.
    if (upload_->isEnabled()) {
        accept();
        return;
    }
    if (ovx::question(this, tr("Warnung"), tr("Wollen Sie das Hochladen des Fotoalbums wirklich abbrechen?"),
                      ovx::BoxButton::Yes | ovx::BoxButton::No, ovx::BoxButton::None)
        != ovx::BoxButton::Yes)
        return;
    // Whatever the connection still reports after this is not shown: the dialog closes.
    closing = true;
    // abortAndClose() leaves the client's done signal connected, so ftpDone can still arrive. That
    // is why closing is set before this call.
    if (ftp)
        ftp->abortAndClose();
    progressBar_->reset();
    setStatus(tr("Hochladen abgebrochen."));
    cancelled = true;
    reject();
}

// Use this rather than the label itself, so that the text shown and the statusChanged signal stay
// the same.
void KAVPhotoAlbumUploadDialog::setStatus(const QString &text)
{
    lblProgressBar_->setText(text);
    emit statusChanged(text);
}

QString KAVPhotoAlbumUploadDialog::statusText() const
{
    return lblProgressBar_->text();
}

// Every early return before the button is disabled leaves the dialog ready for another try. After
// that point a failure has to enable the button again, as the one after the script run does.
void KAVPhotoAlbumUploadDialog::upload_clicked()
{
    if (!document || !document->isValid()) {
        ovx::critical(this, tr("Fehler"), tr("Es ist kein Ostrand geöffnet."), ovx::BoxButton::Ok);
        return;
    }
    // The dialog stays open after a run, so paths, flags and image state of the previous upload
    // are cleared first. A leftover path could otherwise steer this run to the wrong folder.
    cancelled = false;
    closing = false;
    walkingPath = false;
    pathParts.clear();
    pathIndex = 0;
    remotePageName.clear();
    remoteHtmlName.clear();
    remoteDir.clear();
    userDirPath.clear();
    userImageDirPath.clear();
    document->images().resetPhotoAlbumState();
    connectionQueued = false;
    askCreateFolders = true;
    const bool maker = rbtTarveloServer_->isChecked();
    // The document is told the kind of server and the photo limit before the layout script runs on
    // it.
    document->photoAlbum().setUpload2TarveloServer(maker);
    document->photoAlbum().setMaxTarveloServerImageCount(MakerServerImageLimit);
    progressBar_->reset();

    QString hostText;
    QString user;
    QString password;
    QString target;
    bool folderCreated = false;
    QSettings settings;
    if (maker) {
        hostText = settings.value(MakerServerHost).toString().trimmed();
        user = settings.value(MakerServerUser).toString().trimmed();
        password = makerServerPassword();
        // makerServerConfigured() does not look at user and password, so an incomplete account is
        // first noticed here.
        if (hostText.isEmpty() || user.isEmpty() || password.isEmpty()) {
            ovx::critical(this, tr("Upload-Fehler"),
                          tr("Upload-Fehler 1: keine Serverdaten.\nBitte wenden Sie sich an den Support."),
                          ovx::BoxButton::Ok);
            return;
        }
        if (photoCount > MakerServerImageLimit) {
            const ovx::Reply answer = ovx::askWithButtons(
                ovx::BoxIcon::Question, this, tr("Fotoalbum hochladen"),
                tr("Ihr Fotoalbum enthält %1 Fotos\nAuf den Tarvelo-Server können maximal %2 Fotos hochgeladen "
                   "werden.\nEs werden also nicht alle Fotos hochgeladen.")
                    .arg(photoCount)
                    .arg(MakerServerImageLimit),
                {tr("Fotoalbum hochladen"), tr("Abbrechen")}, {ovx::BoxRole::Accept, ovx::BoxRole::Reject});
            // Button 0 is the one that uploads; any other answer ends the upload before something
            // was changed.
            if (answer.customButton != 0)
                return;
        }
        const QString folder = userFolder(folderCreated);
        if (folder.isEmpty()) {
            ovx::critical(this, tr("Fehler"),
                          tr("Fehler beim Erstellen des User-Ordners.\n Das Fotoalbum konnte nicht hochgeladen "
                             "werden."),
                          ovx::BoxButton::Ok);
            return;
        }
        // With this target the later steps give page "index.html", image folder "index_images" and
        // remote folder "www/" plus the user folder's name.
        target = QStringLiteral("www/%1/index.html").arg(folder);
        askCreateFolders = false;
    } else {
        hostText = host_->text();
        user = userID_->text();
        password = password_->text();
        target = filename_->text();
    }

    // Tested from top to bottom; the first empty value is reported and stops the upload. For the
    // maker's server this mainly concerns the layout, as its account was checked above.
    const struct {
        QString value;
        QString message;
    } inputs[] = {{layoutScript, tr("Sie müssen ein Layout auswählen!")},
                  {hostText, tr("Sie müssen einen Hostnamen eingeben!")},
                  {user, tr("Sie müssen eine User-ID eingeben!")},
                  {password, tr("Sie müssen ein Passwort eingeben!")},
                  {target, tr("Sie müssen einen Dateinamen eingeben!")}};
    for (const auto &input : inputs) {
        if (input.value.isEmpty()) {
            ovx::warning(this, tr("Fehlende Eingabe"), input.message, ovx::BoxButton::Ok);
            return;
        }
    }

    setStatus(tr("Hochladen wird vorbereitet."));
    // From now on closeDialog_clicked() regards the upload as running and asks before it closes.
    upload_->setEnabled(false);

    host = hostText.simplified();
    if (!host.startsWith(QLatin1String("ftp://"), Qt::CaseInsensitive))
        host.prepend(QStringLiteral("ftp://"));
    saveSettings();
    // The password is held back for keeping only with the own server. The one of the maker's
    // account is not passed on as the user's.
    keepAfterLogin = !maker;
    passwordToKeep = maker ? QString() : password;

    ftp->host = host;
    ftp->user = user;
    ftp->password = password;
    // The maker's server always speaks TLS; the own server in the clear only when the user says so.
    ftp->security = !maker && plainFtp_->isChecked() ? OvxFtp::Plain : OvxFtp::RequireTls;

    // Typed with Windows separators or not, the server's separator is "/".
    target.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Used purely to take the text apart; the path is one on the server, not a local file.
    QFileInfo targetInfo(target);
    // No usable file name was given, so a default one is added. "projekte/fotos/" loses its last
    // slash and becomes "projekte/fotos/tarvelo-fotoalbum.htm"; for "projekte/.htm" the folder
    // part is used, giving "projekte/tarvelo-fotoalbum.htm".
    if (targetInfo.completeBaseName().trimmed().isEmpty()) {
        const QString folder = target.endsWith(QLatin1Char('/')) ? target.left(target.size() - 1)
                                                                  : targetInfo.path();
        target = folder + QStringLiteral("/tarvelo-fotoalbum.htm");
        targetInfo = QFileInfo(target);
    }
    QString fileName = targetInfo.fileName();
    remoteBaseName = targetInfo.completeBaseName();
    remoteSuffix = targetInfo.suffix();
    // The page must end in htm or html: "album" becomes "album.htm". The suffix is set along with
    // it, because the length cut off below depends on it.
    if (remoteSuffix != QLatin1String("htm") && remoteSuffix != QLatin1String("html")) {
        fileName += QStringLiteral(".htm");
        remoteSuffix = QStringLiteral("htm");
    }
    remoteHtmlName = fileName;
    remotePageName = fileName;
    // Cuts off the ending with its dot, 5 characters for ".html" and 4 for ".htm", so "fotos.html"
    // gives "fotos_images" and "album.htm" gives "album_images".
    remoteImageDir = remoteHtmlName.left(remoteHtmlName.size() - (remoteSuffix == QLatin1String("html") ? 5 : 4))
                     + QStringLiteral("_images");
    document->photoAlbum().setPhotoAlbumFileName(remoteBaseName);
    document->photoAlbum().setPhotoAlbumFileSuffix(remoteSuffix);
    document->photoAlbum().setPhotoAlbumDir(remoteImageDir);

    const QString script = QDir::fromNativeSeparators(layoutScript);
    const QFileInfo scriptInfo(script);
    document->photoAlbum().setPhotoAlbumEntryIds(entryIds);
    // What an earlier run wrote is never taken for this run's album.
    document->photoAlbum().setLastScriptTempFile(QString());
    document->photoAlbum().setPhotoAlbumPageCount(0);

    KAVScriptEnv env;
    // Connected for the run of this script only and cut again right after it.
    connect(&env, &KAVScriptEnv::scriptErrorOccurred, this, &KAVPhotoAlbumUploadDialog::scriptErrorOccurred);
    setWaitCursor();
    const QString unopened = env.runNamedScript(document, scriptInfo.fileName(), scriptInfo.path());
    restoreCursor();
    disconnect(&env, &KAVScriptEnv::scriptErrorOccurred, this, &KAVPhotoAlbumUploadDialog::scriptErrorOccurred);

    QString failure;
    // A null string stands for a script that could be opened; otherwise the text names the one
    // that could not. The test is isNull(), so an empty text that is not null counts as a failure
    // too.
    if (!unopened.isNull()) {
        failure = tr("Layout-Script\n%1\nkonnte nicht geöffnet werden.\nFotoalbum konnte nicht erstellt werden.")
                      .arg(unopened);
    } else {
        progressBar_->show();
        // The field was emptied before the run, so a path found here was written by this script.
        // Without a page or an image folder there is nothing to upload.
        localPage = document->photoAlbum().lastScriptTempFile();
        mainPage = localPage;
        if (localPage.isEmpty())
            failure = tr("Fehler im Layout-Script: HTML-Datei wurde nicht erstellt.\nFotoalbum konnte nicht "
                         "erstellt werden.");
        else if (document->images().imageFolder().isEmpty())
            failure = tr("Fehler im Layout-Script: Foto-Ordner wurde nicht erstellt.\nFotoalbum konnte nicht "
                         "erstellt werden.");
    }
    // No connection has been made yet at this point, so it is enough to tell the user and enable
    // the button again.
    if (!failure.isEmpty()) {
        ovx::critical(this, tr("Fehler"), failure, ovx::BoxButton::Ok);
        upload_->setEnabled(true);
        showCancelled(true);
        return;
    }

    ftp->nameToCheck = remotePageName;
    // "projekte/projekt-1/fotos.html" gives "projekte/projekt-1". A bare "fotos.html" gives ".",
    // which means that no folder has to be entered.
    remoteDir = QFileInfo(target).path();
    if (!remoteDir.isEmpty() && remoteDir != QLatin1String(".")) {
        ftp->connectToServer();
        // Records that connect and login are already queued. On the path without a remote folder
        // this stays false when beginTransfer() is called.
        connectionQueued = true;
        // A folder that existed before is cleared first; a name made in this run has nothing to
        // clear. On the own server nothing is cleared here.
        if (maker && !folderCreated) {
            userDirPath = remoteDir;
            userImageDirPath = userDirPath + QLatin1Char('/') + remoteImageDir;
            // The recorded file names are turned into a set for quick lookup. The lambda runs at
            // once, so holding settings by reference is fine.
            ownFiles = [&settings] {
                const QStringList files = settings.value(MakerServerFiles).toStringList();
                return QSet<QString>(files.begin(), files.end());
            }();
            clearRemoteFolder(userDirPath, 1);
        } else {
            beginTransfer();
        }
    } else {
        beginTransfer();
    }
}

// The address is shown in an editable field, and what stands there in the end is what counts, not
// the text passed in. The result code tells the caller which button was used: accepted for the
// browser, rejected for closing.
KAVPhotoAlbumUploadSuccessDialog::KAVPhotoAlbumUploadSuccessDialog(QWidget *parent, const QString &address)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint)
{
    setWindowTitle(tr("Fotoalbum hochladen"));
    auto *text = new QLabel(tr("Das Hochladen des Fotoalbums wurde erfolgreich beendet.\n\nSie haben jetzt die "
                               "Möglichkeit, den Browser mit der URL des Fotoalbums zu starten.\n"),
                            this);
    url_ = new QLineEdit(address, this);
    url_->setMinimumSize(300, 20);
    // A hint for on-screen keyboards and input methods; it does not check what is typed.
    url_->setInputMethodHints(Qt::ImhUrlCharactersOnly);
    auto *urlRow = new QHBoxLayout;
    urlRow->setContentsMargins(4, 10, 4, 10);
    urlRow->addWidget(new QLabel(tr("URL:"), this));
    urlRow->addWidget(url_);
    urlRow->addStretch();
    startBrowser_ = new QPushButton(QIcon(QStringLiteral(":/KAVMainWindow/Resources/icon-allgemein-ok.png")),
                                    tr("Browser starten"), this);
    close_ = new QPushButton(QIcon(QStringLiteral(":/KAVMainWindow/Resources/icon-allgemein-cancel.png")),
                             tr("Beenden"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(startBrowser_);
    buttons->addWidget(close_);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addLayout(urlRow);
    layout->addStretch();
    layout->addLayout(buttons);
    connect(startBrowser_, &QPushButton::clicked, this, &KAVPhotoAlbumUploadSuccessDialog::startBrowser_clicked);
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
}

QString KAVPhotoAlbumUploadSuccessDialog::address() const
{
    return url_->text();
}

void KAVPhotoAlbumUploadSuccessDialog::startBrowser_clicked()
{
    // QUrl adds no missing scheme here, so the text has to be a complete address with its scheme.
    ovx::Opener::instance()->openUrl(QUrl(url_->text()));
    accept();
}
