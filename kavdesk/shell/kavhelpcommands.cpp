/*
 * Connects the menu actions for help, tips, language, update test, spell checking and dictation to
 * their handlers. createDialogs() has to run before the language, tip or welcome page is shown,
 * because those handlers run the dialogs it makes. Help requests meet in openHelp(), which turns a
 * topic into a page file and opens it. The update test runs in two parts, a start and a handler
 * for the finished reply, and the dictation manager works on the open document together with the
 * report editor.
 */
#include "kavhelpcommands.h"

#include "windowport.h"
#include "kavdocumentlifecycle.h"
#include "kavhelp.h"
#include "kavlanguagewidget.h"
#include "kavmainwindow.h"
#include "kavreporteditorport.h"
#include "kavdictationservice.h"
#include "kavservices.h"
#include "kavcompleter.h"
#include "kavspellchecker.h"
#include "kavspellcheckercompletertextedit.h"
#include "kavspellcheckertextedit.h"
#include "kavstartup.h"
#include "kavtipswidget.h"
#include "opener.h"
#include "ovxlanguagecode.h"
#include "ovxupdatetest.h"
#include "dialogrunner.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>
#include <QTimer>

KAVHelpCommands::KAVHelpCommands(KAVMainWindow *window)
    : KAVWindowCommands(window)
{
    KAVMainWindowForm &form = window->form();
    connect(form.actionSettingsLanguage, &QAction::triggered, this, &KAVHelpCommands::chooseLanguage);
    connect(form.actionHelpHints, &QAction::triggered, this, &KAVHelpCommands::displayTip);
    connect(form.actionShowWelcomePage, &QAction::triggered, this, &KAVHelpCommands::displayWelcomePage);
    // The action has no topic, and an empty topic opens the start page "index.htm".
    connect(form.actionHelpShowHelp, &QAction::triggered, this, [this] { openHelp(QString()); });
    connect(form.actionHelpInfoDialog, &QAction::triggered, this, &KAVHelpCommands::showInfo);
    connect(form.actionUpdateTest, &QAction::triggered, this, &KAVHelpCommands::testForUpdate);
    connect(form.actionStartSpellCheckerDialog, &QAction::triggered, this, &KAVHelpCommands::checkFieldSpelling);
    connect(form.actionStartSpellChecking, &QAction::triggered, this, &KAVHelpCommands::toggleSpellChecking);
    connect(form.actionDictationManager, &QAction::triggered, this, &KAVHelpCommands::runDictationManager);
}

void KAVHelpCommands::createDialogs()
{
    m_tipsWidget = new KAVTipsWidget(window());
    // The welcome page is the same widget class as the tips; what sets it apart is this object,
    // passed as its KAVWelcomeLinks.
    m_welcomeWidget = new KAVTipsWidget(window(), static_cast<KAVWelcomeLinks *>(this));
    m_languageWidget = new KAVLanguageWidget(window());
}

bool KAVHelpCommands::hasSampleProject() const
{
    return bool(window()->lifecycle());
}

void KAVHelpCommands::openSampleProject()
{
    // Goes through the menu action, so the sample project opens the same way as from the menu.
    window()->form().actionOpenDemoProject->trigger();
}

QStringList KAVHelpCommands::commands() const
{
    // The dictation command is offered only while both the document lifecycle and a dictation
    // service exist; otherwise the list is empty.
    if (window()->lifecycle() && kavServices().dictation)
        return {QStringLiteral("actionDictationManager")};
    return {};
}

void KAVHelpCommands::scheduleStartPage()
{
    QSettings settings;
    // At most one page opens: with both settings on, the welcome page wins. Both default to off.
    // The timer is bound to this object, so nothing fires after its destruction.
    if (settings.value(QStringLiteral("tips/showWelcomePageOnStart"), false).toBool())
        QTimer::singleShot(2000, this, &KAVHelpCommands::displayWelcomePage);
    else if (settings.value(QStringLiteral("tips/showTipsOnStart"), false).toBool())
        QTimer::singleShot(2000, this, &KAVHelpCommands::displayTip);
}

void KAVHelpCommands::chooseLanguage()
{
    m_languageWidget->setMainWindow(window());
    ovx::execDialog(m_languageWidget);
}

void KAVHelpCommands::displayTip()
{
    ovx::execDialog(m_tipsWidget);
}

void KAVHelpCommands::displayWelcomePage()
{
    ovx::execDialog(m_welcomeWidget);
}

void KAVHelpCommands::openHelp(const QString &topic)
{
    const QString page = kavHelpPagePath(window()->programFolder(), QLocale(), topic);
    // Checked before opening, so that a missing page and a missing HTML program get different
    // messages.
    if (!QFileInfo(page).isFile()) {
        ovx::warning(window(), tr("Hilfe"),
                     tr("Die Hilfe-Seite %1 wurde nicht gefunden.").arg(QDir::toNativeSeparators(page)));
        return;
    }
    if (!ovx::Opener::instance()->openFile(page))
        ovx::warning(window(), tr("Hilfe"),
                     tr("Die Hilfe-Seite %1 konnte nicht geöffnet werden.\nEs ist kein Programm eingerichtet, das "
                        "HTML-Seiten anzeigt.")
                         .arg(QDir::toNativeSeparators(page)));
}

void KAVHelpCommands::openTabHelp(int tab)
{
    // A tab outside 1 to 8 gives a null topic and so opens the start page.
    openHelp(kavHelpTopic(tab));
}

void KAVHelpCommands::showInfo()
{
    // These texts are looked up in the translation context "Info"; tr() would search the context
    // of this class and miss translations stored there.
    const QString text = QCoreApplication::translate("Info", "Ostrand - Das digitale Bautagebuch") +
                         QLatin1Char('\n') +
                         QCoreApplication::translate("Info", "Version %1").arg(kavProgramVersion()) +
                         QStringLiteral("\n\n") +
                         QCoreApplication::translate("Info", "Tarvelo - Software, Entwicklung: Team Ostrand") +
                         QStringLiteral("\n\n") + kavMakerSite();
    ovx::Message request;
    request.icon = ovx::BoxIcon::Information;
    request.window = window();
    request.title = QCoreApplication::translate("Info", "Ostrand");
    request.text = text;
    userPort().ask(request);
}

void KAVHelpCommands::testForUpdate()
{
    // The language setting chooses the edition's page.
    QUrl page = kavUpdateServer();
    // Only the path is set; scheme and host stay those of the update server. A stored English
    // code, for example, asks for "/ostrel/update.php" there.
    page.setPath(kavUpdatePagePath(ovx::storedLanguageCode(QSettings(), QStringLiteral("language"), 0)));
    // A null manager means there is no reply to wait for, so nothing is connected.
    if (QNetworkAccessManager *manager = OvxUpdateTest::start(window(), window()->programFolder(), page))
        connect(manager, &QNetworkAccessManager::finished, this, &KAVHelpCommands::updateTestFinished);
}

void KAVHelpCommands::updateTestFinished(QNetworkReply *reply)
{
    // Gets the same window and program folder as the start of the test.
    OvxUpdateTest::finish(window(), reply, window()->programFolder(), QStringList());
}

void KAVHelpCommands::checkFieldSpelling()
{
    // The command checks the field that has the keyboard focus, which must be one of the two
    // spell-checking types. With no focus both casts give null, and the user gets the notice
    // below.
    QWidget *focus = QApplication::focusWidget();
    if (auto *field = qobject_cast<KAVSpellCheckerCompleterTextEdit *>(focus))
        field->slot_checkSpelling();
    else if (auto *plain = qobject_cast<KAVSpellCheckerTextEdit *>(focus))
        plain->slot_checkSpelling();
    else
        ovx::information(window(), tr("Rechtschreibprüfung"),
                         tr("keine Rechtschreibprüfung für das aktive Eingabefeld möglich!"));
}

void KAVHelpCommands::toggleSpellChecking()
{
    QAction *action = window()->form().actionStartSpellChecking;
    if (!spellChecker || !spellChecker->isReady()) {
        ovx::critical(window(), tr("Fehler"), tr("Das Modul Rechtschreibprüfung ist nicht geladen!"));
        // Without a ready checker the action goes back to its "ein" text, and the stored setting
        // stays as it was.
        action->setText(tr("Rechtschreibprüfung ein"));
        return;
    }
    const bool active = !spellChecker->isActive();
    spellChecker->setActive(active);
    // The text names what the next click does: while checking is on it reads "aus".
    action->setText(active ? tr("Rechtschreibprüfung aus") : tr("Rechtschreibprüfung ein"));
    // Stored so that the choice outlives this run of the program.
    QSettings().setValue(QStringLiteral("spellCheckerActive"), active);
    // Sent last, when the checker already has its new state, so that fields answering the signal
    // see that state.
    emit window()->rehighlightAllSpellCheckerWidgets();
}

// Runs the manager between two steps of the report editor: its pending edits are submitted first,
// and a refused submit cancels the command; afterwards its display is renewed. The editor may be
// absent, and then both steps are skipped.
void KAVHelpCommands::runDictationManager()
{
    KAVDictationService *dictation = kavServices().dictation;
    if (!dictation || !documentIsOpen())
        return;
    // The manager changes and writes the report model: the form's edits go in first.
    if (reportEditor() && !reportEditor()->actionAskForSubmit())
        return;
    // The current row is read after the submit; -1 stands for no report editor.
    dictation->runDictationManager(window(), document(), reportEditor() ? reportEditor()->currentRow() : -1);
    // The dictation button shows what is left.
    if (reportEditor())
        reportEditor()->updateGui();
}
