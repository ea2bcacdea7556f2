/*
 * Builds the dialog that gives a report its first dictation and stores the chosen mp3 file in the
 * audio table. The slots stand side by side: one opens the app's page, two choose and start a
 * recorder program, and one brings the file in. Recorder path and last folder live in QSettings,
 * so they outlast the dialog, while the report is known only by its row in the model of all
 * reports. Attaching takes two writes, first the audio row and then the report's
 * progress_audio_id, and only when both succeed does isAttached() turn true.
 */
#include "kavaudiorecorddialog.h"

#include "windowport.h"
#include "kavallentrytablemodel.h"
#include "kavaudioplayer.h"
#include "kavdocument.h"
#include "kavtempfiles.h"
#include "kavdocumentmodels.h"
#include "kavdocumentimages.h"
#include "ovxfiledialogs.h"
#include "kavhelp.h"
#include "launcher.h"
#include "opener.h"
#include "ovxsqlerror.h"
#include "ovxerrorboxes.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// The recorder path is read when the label is built and again at each start, so the setting, not
// the label, decides what is launched.
const QString RecordAppKey = QStringLiteral("Audio/audioRecordApp");
const QString RecordPathKey = QStringLiteral("Audio/audioRecordPath");
const QString IconFolder = QStringLiteral(":/KAVMainWindow/Resources/");

QFrame *separator(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QLabel *wrappedLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

// Start folder of the file dialog until the first choice stores one under RecordPathKey. The home
// folder steps in when the platform names no music location.
QString musicFolder()
{
    const QStringList folders = QStandardPaths::standardLocations(QStandardPaths::MusicLocation);
    return folders.isEmpty() ? QDir::homePath() : folders.first();
}
} // namespace

// Neither document nor row is checked here; slotAddAudioRecord() does that when it needs them. The
// document is held in a QPointer, so it reads as null if the document is destroyed while the
// dialog is open.
KAVAudioRecordDialog::KAVAudioRecordDialog(KAVDocument *document, int row, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_document(document)
    , m_row(row)
{
    setupUi();
}

// Runs once, from the constructor, and creates m_recorderLabel, which slotSetAudioRecordApp() uses
// without a null check.
void KAVAudioRecordDialog::setupUi()
{
    setObjectName(QStringLiteral("KAVAudioRecordDialog"));
    setWindowTitle(tr("Diktat erstellen"));
    setWindowIcon(QIcon(IconFolder + QStringLiteral("icon-dictation-none.png")));
    setBaseSize(300, 300);
    auto *layout = new QVBoxLayout(this);

    layout->addWidget(wrappedLabel(tr("Mit der Ostrand-App für Mobilgeräte können Sie Texte direkt auf der Baustelle "
                                      "diktieren und später im Büro in den Bautagesbericht übertragen. Zu diesem Feld "
                                      "gibt es noch kein Diktat."),
                                   this));
    QLabel *request = wrappedLabel(tr("Nutzen Sie die Ostrand-App, um Ihre Diktate vor Ort aufzunehmen."), this);
    request->setStyleSheet(QStringLiteral("font-weight: bold"));
    layout->addWidget(request);
    auto *app = new QPushButton(tr("Ostrand-App"), this);
    app->setObjectName(QStringLiteral("pbOpenAppUrl"));
    app->setToolTip(tr("Anklicken, um die Seite der Ostrand-App im Play Store zu öffnen"));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would press the
    // focused one. Switching this off on every button but OK keeps Enter with OK.
    app->setAutoDefault(false);
    connect(app, &QPushButton::clicked, this, &KAVAudioRecordDialog::slotOpenAppUrl);
    layout->addWidget(app, 0, Qt::AlignLeft);

    layout->addWidget(separator(this));
    layout->addWidget(wrappedLabel(tr("Alternativ können Sie Diktate im mp3 - Format mit einem anderen Programm "
                                      "erstellen und die mp3 - Datei zum Ostrand hinzufügen.\n\nHierzu können Sie Ihr "
                                      "bevorzugtes Aufnahmeprogramm hinterlegen und es künftig direkt aus dem Ostrand "
                                      "starten:"),
                                   this));
    auto *recorder = new QHBoxLayout;
    auto *choose = new QPushButton(tr("Programm wählen"), this);
    choose->setObjectName(QStringLiteral("pbSetAudioRecordApp"));
    choose->setToolTip(tr("Anklicken um Ihr bevorzugtes Aufnahmeprogramm zu hinterlegen"));
    choose->setAutoDefault(false);
    connect(choose, &QPushButton::clicked, this, &KAVAudioRecordDialog::slotSetAudioRecordApp);
    m_recorderLabel = new QLabel(this);
    // Set before the text, because a QLabel otherwise guesses the format, and a path that looks
    // like markup would be shown as rich text.
    m_recorderLabel->setTextFormat(Qt::PlainText);
    m_recorderLabel->setText(QDir::toNativeSeparators(QSettings().value(RecordAppKey).toString()));
    m_recorderLabel->setObjectName(QStringLiteral("lblAudioRecordApp"));
    m_recorderLabel->setFrameShape(QFrame::Panel);
    m_recorderLabel->setFrameShadow(QFrame::Sunken);
    m_recorderLabel->setMinimumWidth(200);
    m_recorderLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *start = new QPushButton(tr("Programm starten"), this);
    start->setObjectName(QStringLiteral("pbStartAudioRecordApp"));
    start->setToolTip(tr("Anklicken um Ihr bevorzugtes Aufnahmeprogramm zu starten"));
    start->setAutoDefault(false);
    connect(start, &QPushButton::clicked, this, &KAVAudioRecordDialog::slotStartAudioRecordApp);
    recorder->addWidget(choose);
    recorder->addWidget(m_recorderLabel);
    recorder->addWidget(start);
    layout->addLayout(recorder);

    layout->addWidget(separator(this));
    layout->addWidget(wrappedLabel(
        tr("Nachdem Sie das Diktat erstellt haben, fügen Sie bitte die mp3-Datei dem Ostrand hinzu:"), this));
    auto *add = new QPushButton(tr("Aufnahme hinzufügen"), this);
    add->setObjectName(QStringLiteral("pbAddAudioRecord"));
    add->setToolTip(tr("Anklicken um dem Ostrand ein Diktat im mp3-Format hizuzufügen"));
    add->setAutoDefault(false);
    connect(add, &QPushButton::clicked, this, &KAVAudioRecordDialog::slotAddAudioRecord);
    layout->addWidget(add, 0, Qt::AlignLeft);

    layout->addWidget(separator(this));
    auto *ok = new QPushButton(QIcon(IconFolder + QStringLiteral("icon-allgemein-ok.png")), tr("OK"), this);
    ok->setObjectName(QStringLiteral("pbOk"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &KAVAudioRecordDialog::slotOk);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
}

// Reads the chosen mp3 file whole into memory, inserts it as a new audio row and then links the
// report to that row. Each step that fails ends the slot with the dialog still open, so the user
// can try again; without a document, model or valid row it does nothing.
void KAVAudioRecordDialog::slotAddAudioRecord()
{
    KAVAllEntryTableModel *reports = m_document ? m_document->models().modelEntryAll() : nullptr;
    if (!reports || m_row < 0)
        return;
    const QString start = QSettings().value(RecordPathKey, musicFolder()).toString();
    const QString path = ovx::chooseOpenFile(this, tr("Diktat auswählen"), start, tr("Diktate (*.mp3)"),
                                             ovx::FolderPurpose::None);
    if (path.isEmpty())
        return;
    // Remembered before the file is read, so the next attempt starts in this folder even when the
    // reading fails.
    QSettings().setValue(RecordPathKey, QFileInfo(path).absolutePath());
    QByteArray recording;
    if (KAVTempFiles::read(path, recording) != 0) {
        ovx::warning(this, tr("Diktat hinzufügen"),
                     tr("Die Datei %1 konnte nicht gelesen werden.").arg(QDir::toNativeSeparators(path)));
        return;
    }

    QSqlQuery insert(m_document->connection());
    insert.prepare(QStringLiteral("INSERT INTO audio (recording, recording_date, recording_time, recording_status) "
                                  "VALUES (:recording, :recording_date, :recording_time, :recording_status)"));
    insert.bindValue(QStringLiteral(":recording"), recording);
    insert.bindValue(QStringLiteral(":recording_date"), QDate::currentDate());
    insert.bindValue(QStringLiteral(":recording_time"), QTime::currentTime());
    // A new dictation is pending (1), not completed (2). While the dictation manager's box for
    // completed dictations is ticked, it therefore neither exports nor deletes this one.
    insert.bindValue(QStringLiteral(":recording_status"), int(KAVAudioPlayer::Pending));
    // A failed insert and a missing row id both end up as 0, so the one test below covers the two
    // cases.
    const int id = insert.exec() ? insert.lastInsertId().toInt() : 0;
    if (id < 1) {
        // Nothing is attached: the report keeps no link to a row that is not there.
        showDatabaseError(this, tr("Das Diktat konnte nicht gespeichert werden."), insert.lastError());
        return;
    }
    // The link can only be written now, since the id exists only after the insert. If it fails,
    // the new row is deleted again; otherwise a recording would stay in the database with no
    // report pointing to it.
    if (!reports->setValueAt(m_row, QStringLiteral("progress_audio_id"), id, Qt::EditRole)) {
        m_document->images().deleteAudio(id);
        showDatabaseError(this, tr("Das Diktat konnte dem Bericht nicht zugeordnet werden."), reports->lastError());
        return;
    }
    ovx::information(this, tr("Diktat hinzufügen"), tr("Das Dikat wurde dem Ostrand hinzugefügt."));
    // Set only after both writes. recordDictation() returns this flag and not the dialog's result,
    // because OK accepts the dialog without a dictation too.
    m_attached = true;
    m_document->images().decrementDeletionCount();
    accept();
}

// Lets the user pick the recorder and stores its path. Cancelling leaves the setting and the label
// as they were.
void KAVAudioRecordDialog::slotSetAudioRecordApp()
{
    const QString start = QFileInfo(QSettings().value(RecordAppKey).toString()).absolutePath();
    // The search starts beside the present recorder. If that folder is no longer there, it starts
    // in /usr/bin.
    const QString path = ovx::chooseOpenFile(this, tr("Aufnahmeprogramm auswählen"),
                                             QFileInfo(start).isDir() ? start : QStringLiteral("/usr/bin"),
                                             tr("Alle Dateien (*)"), ovx::FolderPurpose::None);
    if (path.isEmpty())
        return;
    QSettings().setValue(RecordAppKey, path);
    m_recorderLabel->setText(QDir::toNativeSeparators(path));
    // Deferred to the next turn of the event loop, so that the layout can take in the new label
    // text before the size hint is read. With this dialog as context, the call is dropped if the
    // dialog is gone by then.
    QTimer::singleShot(0, this, &KAVAudioRecordDialog::resizeMe);
}

// The result tells whether a program is stored, not whether it started. A failed start is reported
// here and still gives true, so the caller does not go on to claim that no program is stored.
bool KAVAudioRecordDialog::startRecorder()
{
    const QString program = QSettings().value(RecordAppKey).toString();
    if (program.isEmpty())
        return false;
    if (!ovx::Launcher::instance()->startDetached(program, QStringList()))
        ovx::warning(this, tr("Aufnahmeprogramm starten"),
                     tr("Das Aufnahmeprogramm %1 konnte nicht gestartet werden.").arg(QDir::toNativeSeparators(program)));
    return true;
}

// Starts the stored recorder, or offers to choose one first and then starts it in the same go.
void KAVAudioRecordDialog::slotStartAudioRecordApp()
{
    if (startRecorder())
        return;
    const ovx::Reply answer = ovx::askWithButtons(
        ovx::BoxIcon::Information, this, tr("Aufnahmeprogramm starten"),
        tr("Es ist kein Aufnahmeprogramm hinterlegt.\nUm Ihr bevorzugtes Aufnahmeprogramm zu hinterlegen, klicken Sie "
           "auf 'Programm wählen'."),
        {tr("Programm wählen"), tr("Abbrechen")}, {ovx::BoxRole::Accept, ovx::BoxRole::Reject});
    // Button 0 is the first in the list, "Programm wählen"; any other answer leaves things as they
    // are.
    if (answer.customButton != 0)
        return;
    slotSetAudioRecordApp();
    // If the file dialog was cancelled, the setting is still empty and this call returns without
    // doing anything, so its result needs no check.
    startRecorder();
}

void KAVAudioRecordDialog::slotOpenAppUrl()
{
    ovx::Opener::instance()->openUrl(QUrl(kavMobileAppUrl()));
}

// Closes the dialog without attaching anything; m_attached stays false unless slotAddAudioRecord()
// has set it.
void KAVAudioRecordDialog::slotOk()
{
    accept();
}

// Fits the window to its contents again, which can also make it smaller when a shorter path
// replaces a longer one.
void KAVAudioRecordDialog::resizeMe()
{
    resize(sizeHint());
}
