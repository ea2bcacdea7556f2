/*
 * Connects the open diary with its project file and launches the project program on both. The
 * entry is start: it turns away a sample document, has an unsaved one saved, finds the program and
 * then branches on the link kept in the document's meta data: none, one whose file exists, or one
 * whose file is gone. A file chosen as an existing project passes checkProjectFile before the link
 * is written. Each branch that starts the program goes through launch, which asks lockAllowsStart
 * when the project file exists, hands over the language and builds the command line with
 * arguments.
 */
#include "kavvelmorastart.h"

#include "windowport.h"
#include "filechooser.h"
#include "identity.h"
#include "kavdocument.h"
#include "kavdocumentmeta.h"
#include "kaventrywidget.h"
#include "ovxfiledialogs.h"
#include "kavmainwindow.h"
#include "kavshellglobals.h"
#include "launcher.h"
#include "ovxinstall.h"
#include "ovxlanguage.h"
#include "ovxdocfiles.h"
#include "ovxraiseserver.h"
#include "winregkey.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>

namespace KavVelmoraStart {

namespace {
const QString Title = QStringLiteral("Tarvelo Fendrix");
const QString WindowIcon = QStringLiteral(":/KAVMainWindow/Resources/Velmora.ico");
// A connection name of its own keeps the check of a foreign file apart from the program's default
// database connection; checkProjectFile adds and removes it within one call.
const QString CheckConnection = QStringLiteral("VQPROJECT");

QWidget *mainWindowWidget()
{
    return kavMainWindow();
}

// Custom buttons replace the standard ones, and the roles pair with them by position. Callers read
// the choice as an index into the list they passed: customButton 0 is the first text. With an
// empty list the request keeps its default buttons.
ovx::Reply ask(QWidget *parent, ovx::BoxIcon icon, const QString &text, const QStringList &buttons = {},
                   const QList<ovx::BoxRole> &roles = {}, bool richText = false)
{
    ovx::Message request;
    request.window = parent;
    request.icon = icon;
    request.title = Title;
    request.windowIcon = WindowIcon;
    request.text = text;
    request.richText = richText;
    if (!buttons.isEmpty()) {
        request.buttons = ovx::BoxButton::None;
        request.customButtons = buttons;
        request.customRoles = roles;
    }
    return ovx::WindowPort(parent).ask(request);
}

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The file dialog of a project: "Datei erstellen" for a new file, "Datei wählen" for an
// existing one; any name may be typed.
QString chooseProjectFile(QWidget *parent, const QString &caption, const QString &folder, const QString &name,
                          bool create)
{
    return ovx::getAnyFileName(parent, caption, folder, name, KAVEntryWidget::tr("Fendrix Projekt (*.fxp)"), create,
                               create ? KAVEntryWidget::tr("Datei erstellen") : KAVEntryWidget::tr("Datei wählen"));
}

// Velmora starts in the diary program's language.
void handOverLanguage()
{
    // Opens the settings of the other application under the same organisation, not this program's
    // own.
    QSettings velmora(QCoreApplication::organizationName(), OvxInstall::velmoraApplicationName());
    velmora.setValue(QStringLiteral("Language"), ovxReadLanguageSetting(QStringLiteral("language")));
    // Written out at once, because the process started next reads the language from the stored
    // settings.
    velmora.sync();
}

// Starts Velmora for the project unless a Velmora has the project open: this user's comes to
// the front, another user's or computer's is told.
bool launch(ovx::Launcher &launcher, ConnectMode connect, const QString &program, const QString &project,
            const QString &diary)
{
    // A project about to be created has no file yet and so skips the lock check. If the user typed
    // the name of an existing file, the check runs for it too.
    if (QFileInfo::exists(project) && !lockAllowsStart(nullptr, project))
        return false;
    handOverLanguage();
    return launcher.startDetached(program, arguments(connect, project, diary));
}

void refuseOtherDiary(bool withAdvice, const QString &project)
{
    QString text = KAVEntryWidget::tr("Sie können das aktuelle Dokument nicht mit dem ausgewählten Fendrix Projekt verbinden, da "
                      "dieses Projekt bereits mit einem anderen Ostrand verbunden ist.\nEin Wechsel dieser Verbindung "
                      "ist nicht möglich, da dies zu einem inkonsistenten Datenbestand in dem Fendrix Projekt führen "
                      "würde.");
    // Only the added advice holds a %1, and arg binds to that part before it is appended, so the
    // first text is never searched for placeholders.
    if (withAdvice)
        text += KAVEntryWidget::tr("\n\nFalls Sie die Ostrand-Datei umbenannt oder in einen anderen Ordner verschoben haben, gehen Sie "
                   "folgendermaßen vor:\n1. Starten Sie den Fendrix über das Desktop-Icon.\n2. Öffnen Sie das Fendrix "
                   "Projekt %1.\n3. Starten Sie den Ostrand-Import.\n4. Wählen Sie die umbenannte/verschobene "
                   "Ostrand-Datei aus.\n5. Speichern Sie das Fendrix Projekt.\n6. Klicken Sie erneut auf 'Tarvelo "
                   "Fendrix'")
                    .arg(native(project));
    ask(mainWindowWidget(), ovx::BoxIcon::Warning, text);
}
} // namespace

namespace {
// An existing project chosen in the folder becomes the diary's link unless it cannot be read
// or belongs to another diary (told, with the way out of a moved diary after a lost link);
// the linked project, or empty.
QString linkExistingProject(QWidget *form, KAVDocument *document, const QString &folder, bool relinking)
{
    // The last argument false asks for an existing file. An empty name means the user cancelled,
    // and the link stays as it was.
    const QString project = chooseProjectFile(form, KAVEntryWidget::tr("Fendrix-Projektdatei wählen"), folder, QString(), false);
    if (project.isEmpty())
        return QString();
    const int check = checkProjectFile(form, project, document->filepath());
    // Only result 1 needs a message here: for -1 checkProjectFile has already shown its own, and a
    // second box would follow it. Both end without touching the link.
    if (check == 1)
        refuseOtherDiary(relinking, project);
    if (check != 0)
        return QString();
    // The link is set before any launch, so it stays in place even when the caller's launch is
    // then held back by the lock.
    document->meta().setVelmoraDatabasePath(project);
    return project;
}
} // namespace


QStringList arguments(ConnectMode connect, const QString &project, const QString &diary)
{
    // Starts with the value for OpenOnly, which is why that case only breaks. For OpenAndImport
    // the list becomes -connectmode, 102, -file, the project, -ostrelfile, the diary; each option
    // and its value are separate entries, so paths with spaces need no quoting here.
    int number = 103;
    switch (connect) {
    case ConnectMode::CreateAndImport:
        number = 101;
        break;
    case ConnectMode::OpenAndImport:
        number = 102;
        break;
    case ConnectMode::OpenOnly:
        break;
    }
    return {QStringLiteral("-connectmode"), QString::number(number), QStringLiteral("-file"), project,
            QStringLiteral("-ostrelfile"), diary};
}

QString programPath(QWidget * /*parent*/, const QString &ownFolder)
{
    WinRegKey key;
    QString folder;
    if (key.create(HKEY_CURRENT_USER, OvxInstall::makerKey()) == ERROR_SUCCESS)
        folder = key.queryString(OvxInstall::velmoraFolderValue());
    // Without a registered folder (a user other than the one who installed) Velmora is looked
    // for beside this program.
    if (folder.isEmpty())
        folder = ownFolder.isEmpty() ? QCoreApplication::applicationDirPath() : ownFolder;
    const QString program = OvxInstall::velmoraProgram(folder);
    // A registered folder may outlive its installation, so the path counts only when an executable
    // file really stands there. Otherwise the user is told and the empty result stops start.
    if (!program.isEmpty() && QFileInfo(program).isFile() && QFileInfo(program).isExecutable())
        return program;
    ask(mainWindowWidget(), ovx::BoxIcon::Warning,
        KAVEntryWidget::tr("<p>Es wurde keine Installation der Tarvelo Fendrix Software gefunden.</p><p>Bitte installieren Sie die "
           "Tarvelo Fendrix Software.<br>Sie können die Software <a href=\"https://www.tarvelo.example/fendrix\">"
           "<span style=\"text-decoration: underline; color:#0000ff;\">hier</span></a> als Freeware "
           "herunterladen.</p>"),
        {}, {}, true);
    return QString();
}

int checkProjectFile(QWidget * /*parent*/, const QString &project, const QString &diary)
{
    // Stays -1 on each path that does not get as far as reading the link, so a failed open or
    // query can't be mistaken for a free project.
    int result = -1;
    QString failure;
    if (!QFileInfo(project).isFile()) {
        failure = KAVEntryWidget::tr("Die Datei %1 existiert nicht.").arg(native(project));
    } else if (const QString refusal = OvxDocFiles::databaseRefusal(project); !refusal.isEmpty()) {
        failure = refusal;
    } else {
        // The handle and the query live inside this block, so both are gone when removeDatabase
        // runs below; Qt warns about a connection still in use otherwise.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), CheckConnection);
        db.setDatabaseName(project);
        // Only read: the project is Velmora's, and a name that is no file is not created.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open()) {
            failure = db.lastError().text();
        } else {
            QSqlQuery query(db);
            query.prepare(QStringLiteral("SELECT value FROM meta WHERE key = :key"));
            query.bindValue(QStringLiteral(":key"), QStringLiteral("ostrelDatabasePath"));
            // A project without the link row is free and gives 0. With a row, the stored path is
            // compared as exact text with the diary's: the same path gives 0, a different one 1. A
            // diary that was renamed or moved therefore counts as another diary, which is what the
            // advice in refuseOtherDiary is for.
            if (!query.exec())
                failure = query.lastError().text();
            else
                result = query.next() && query.value(0).toString() != diary ? 1 : 0;
        }
        db.close();
    }
    // Runs on each path. When the file was refused before a connection was added, there is nothing
    // under this name and the call has no effect.
    QSqlDatabase::removeDatabase(CheckConnection);
    if (!failure.isEmpty())
        ask(mainWindowWidget(), ovx::BoxIcon::Critical,
            KAVEntryWidget::tr("Das Fendrix Projekt konnte nicht geöffnet werden.\n") + failure);
    return result;
}

bool lockAllowsStart(QWidget * /*parent*/, const QString &project)
{
    QStringList lines;
    // Up to five lines are asked for, used below in this order: user, computer, date, time,
    // process id. When the lock can't be read as held, the start goes ahead.
    if (!OvxDocFiles::readLockFile(project + QStringLiteral(".udf"), &lines, 5))
        return true;
    // Fills a short lock file up to five entries, so that the at() calls below stay within the
    // list. Missing entries then appear empty in the message.
    while (lines.size() < 5)
        lines << QString();
    const QString held = KAVEntryWidget::tr("Die Datei konnte nicht geöffnet werden, da sie in Bearbeitung ist von\nUser: "
                            "%1\nComputer: %2\nseit dem %3 %4 Uhr.")
                             .arg(lines.at(0), lines.at(1), lines.at(2), lines.at(3));
    // Another user or computer holds the project, whatever runs here.
    if (lines.at(0) != ovx::userName() || lines.at(1) != ovx::computerName()) {
        ovx::Message request;
        request.window = mainWindowWidget();
        request.icon = ovx::BoxIcon::Critical;
        request.title = KAVEntryWidget::tr("Datenbank in Bearbeitung");
        request.text = held;
        ovx::WindowPort(mainWindowWidget()).ask(request);
        return false;
    }
    // This user's running Velmora comes to the front instead of a second one.
    bool ok = false;
    // Reached only for this user on this computer, since a process id means nothing on another
    // machine. An empty or non-numeric entry leaves ok false, which skips the raise request and
    // leads to the question below.
    const qint64 processId = lines.at(4).trimmed().toLongLong(&ok);
    if (ok && OvxRaiseServer::requestRaise(OvxInstall::velmoraRaisePrefix(), processId))
        return false;
    // No Velmora answers for the lock: it is left from a run that ended.
    ovx::Message request;
    request.window = mainWindowWidget();
    request.icon = ovx::BoxIcon::Question;
    request.title = KAVEntryWidget::tr("Datenbank in Bearbeitung");
    request.text = held + KAVEntryWidget::tr("\n\nDas Fendrix Programm, das die Datei geöffnet hat, läuft nicht mehr.\nSoll der Fendrix "
                             "trotzdem gestartet werden?");
    request.buttons = ovx::BoxButton::None;
    request.customButtons = QStringList{KAVEntryWidget::tr("Trotzdem starten"), KAVEntryWidget::tr("Abbrechen")};
    request.customRoles = {ovx::BoxRole::Accept, ovx::BoxRole::Reject};
    // Index 1 is "Abbrechen", so confirming without reading does not override the lock. Only index
    // 0, "Trotzdem starten", lets the start go on.
    request.defaultCustomButton = 1;
    return ovx::WindowPort(mainWindowWidget()).ask(request).customButton == 0;
}

// Runs its steps in a fixed order, and each failed or cancelled step returns at once: a saved
// diary, its path, the program, then the link. The program is looked for before the link is asked
// about, so without an installation no link is set or cleared.
void start(QWidget *form, KAVDocument *document, ovx::Launcher &launcher)
{
    if (!document || !document->isValid())
        return;
    QWidget *window = mainWindowWidget();
    if (document->isSampleDocument()) {
        ask(window, ovx::BoxIcon::Information, KAVEntryWidget::tr("Das Starten des Tarvelo Fendrixs ist für das Musterprojekt nicht "
                                                 "möglich."));
        return;
    }
    // The link refers to the diary by its path, and the project program receives that path on its
    // command line, so the diary needs a file before anything else can happen.
    if (document->isNew()) {
        ovx::Message request;
        request.window = window;
        request.icon = ovx::BoxIcon::Question;
        request.title = Title;
        request.windowIcon = WindowIcon;
        request.text = KAVEntryWidget::tr("Das Dokument wurde noch nicht gespeichert.\nSie müssen das Dokument speichern, bevor Sie eine "
                          "Verbindung zum Tarvelo Fendrix erstellen.");
        request.buttons = ovx::BoxButton::Save | ovx::BoxButton::Cancel;
        if (ovx::WindowPort(window).ask(request).button != ovx::BoxButton::Save)
            return;
        const QString name = ovx::chooseSaveFile(window, KAVEntryWidget::tr("Datei speichern"), document->filepath(),
                                                 KAVEntryWidget::tr("Ostrand (*.qk2)"),
                                                 ovx::FolderPurpose::DiarySave);
        if (name.isEmpty())
            return;
        // A failure has been told by the diary.
        const ovx::SaveResult saved = document->save(name);
        if (saved != ovx::SaveResult::Saved)
            return;
        if (KAVMainWindow *main = kavMainWindow())
            main->addRecentFile(document->filepath());
    }
    // Read only after the save above, because a new document gets its final path there.
    const QString diary = document->filepath();
    if (diary.isEmpty()) {
        ovx::critical(nullptr, KAVEntryWidget::tr("Fehler"), KAVEntryWidget::tr("Die Dokument-Datei wurde nicht gefunden!"));
        return;
    }
    const QString program = programPath(form);
    if (program.isEmpty())
        return;
    const QString folder = QFileInfo(diary).absolutePath();
    const QString link = document->meta().velmoraDatabasePath();

    if (link.isEmpty()) {
        const ovx::Reply answer =
            ask(window, ovx::BoxIcon::Question,
                KAVEntryWidget::tr("Zuordnung der zum Ostrand gehörigen Fendrix-Projektdatei (.fxp):\nKlicken Sie auf 'Neues Projekt "
                   "erstellen', um eine neue Fendrix-Projektdatei zu erstellen.\nKlicken Sie auf 'Projekt zuordnen', "
                   "um dem Ostrand eine bestehende Fendrix-Projektdatei zuzuordnen.\n"),
                {KAVEntryWidget::tr("Neues Projekt erstellen"), KAVEntryWidget::tr("Projekt zuordnen"), KAVEntryWidget::tr("Abbrechen")},
                {ovx::BoxRole::Accept, ovx::BoxRole::Action, ovx::BoxRole::Reject});
        if (answer.customButton == 0) {
            // Cuts the last three characters and puts "fxp" in their place: "Haus.qk2" has eight,
            // the first five are "Haus.", and the proposal is "Haus.fxp". This relies on the
            // diary's suffix having three letters. The proposal opens in the diary's own folder.
            const QString name = QFileInfo(diary).fileName();
            const QString proposed = name.left(name.size() - 3) + QStringLiteral("fxp");
            const QString project =
                chooseProjectFile(form, KAVEntryWidget::tr("Dateinamen der neuen Fendrix-Projektdatei wählen"), folder, proposed, true);
            if (project.isEmpty())
                return;
            // No checkProjectFile here: the file is to be created by the started program, so there
            // is usually nothing to read yet.
            document->meta().setVelmoraDatabasePath(project);
            launch(launcher, ConnectMode::CreateAndImport, program, project, diary);
        } else if (answer.customButton == 1) {
            const QString project = linkExistingProject(form, document, folder, false);
            if (!project.isEmpty())
                launch(launcher, ConnectMode::OpenAndImport, program, project, diary);
        }
        return;
    }

    // A link whose file is there needs no question and no import, so the project is simply opened.
    if (QFileInfo::exists(link)) {
        launch(launcher, ConnectMode::OpenOnly, program, link, diary);
        return;
    }
    const ovx::Reply answer =
        ask(window, ovx::BoxIcon::Warning,
            KAVEntryWidget::tr("Die dem Ostrand zugeordnete Fendrix-Projektdatei %1 wurde gelöscht, umbenannt oder in einen anderen "
               "Ordner verschoben.\nFalls die Fendrix-Projektdatei gelöscht wurde, klicken Sie auf 'Zuordnung "
               "aufheben'.\nFalls die Fendrix-Projektdatei umbenannt oder verschoben wurde, klicken Sie auf 'Projekt "
               "neu zuordnen'.\nWählen Sie anschließend die Fendrix-Projektdatei aus.\n")
                .arg(native(link)),
            {KAVEntryWidget::tr("Zuordnung aufheben"), KAVEntryWidget::tr("Projekt neu zuordnen"), KAVEntryWidget::tr("Abbrechen")},
            {ovx::BoxRole::Accept, ovx::BoxRole::Action, ovx::BoxRole::Reject});
    // Only drops the link; nothing is started. The user has to press the button again to choose a
    // project.
    if (answer.customButton == 0) {
        document->meta().clearVelmoraDatabasePath();
    } else if (answer.customButton == 1) {
        // The dialog opens where the lost project last stood, since a renamed file is probably
        // still there. Passing true adds the advice for a moved diary if the project belongs to
        // another one. The found project is opened without an import, unlike a first assignment.
        const QString project = linkExistingProject(form, document, QFileInfo(link).absolutePath(), true);
        if (!project.isEmpty())
            launch(launcher, ConnectMode::OpenOnly, program, project, diary);
    }
}

} // namespace KavVelmoraStart
