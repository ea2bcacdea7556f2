// The main window's language choice, tips and welcome page, help, program information, update
// test, spell-checking commands and the dictation manager.
#include "asker.h"
#include "kavdocumentlifecycle.h"
#include "kavhelp.h"
#include "kavlanguagewidget.h"
#include "kavmainwindow.h"
#include "keypresseater.h"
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

// Carries the commands around the document: help pages, tips and welcome page, language, program
// information, update test, spell checking and dictation. createPeripheryDialogs() has to run
// before the tips, the welcome page or the language dialog is shown, because the commands use
// those widgets without testing them. Help requests from the menu, the entry widget and the
// welcome page all meet in openHelp(), which looks in the same program folder as the update test.
// Choices that outlast a session, such as the start page and active spell checking, are kept in
// QSettings.
QString KAVMainWindow::documentPath() const
{
    return m_lifecycle && m_lifecycle->isValid() ? m_lifecycle->filepath() : QString();
}

QString KAVMainWindow::programFolder() const
{
    // A folder set in m_programFolder takes precedence; otherwise it is the one the executable
    // lies in.
    return m_programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : m_programFolder;
}

void KAVMainWindow::createPeripheryDialogs()
{
    // Tips and welcome page are the same class, told apart by the second argument. The window is
    // their parent and deletes them.
    m_tipsWidget = new KAVTipsWidget(this, false);
    m_welcomeWidget = new KAVTipsWidget(this, true);
    // The links let the welcome page call back into the window. openSampleProject stays unset
    // while m_lifecycle is null, so m_lifecycle has to be in place before this function runs.
    KAVTipsWidget::Links links;
    links.openHelp = [this](const QString &topic) { openHelp(topic); };
    links.showTips = [this] { displayTip(); };
    // "Musterprojekt öffnen" as in the file menu, once diaries can be opened.
    if (m_lifecycle)
        links.openSampleProject = [this] { on_actionOpenDemoProject_triggered(); };
    m_welcomeWidget->setLinks(links);
    m_languageWidget = new KAVLanguageWidget(this);
}

bool KAVMainWindow::peripheryCommandReady(const QString &name) const
{
    // Needs both the document store and a registered dictation service. A name not handled here
    // counts as not ready.
    if (name == QLatin1String("actionDictationManager"))
        return m_lifecycle && kavServices().dictation;
    return false;
}

void KAVMainWindow::scheduleStartPage()
{
    QSettings settings;
    // The welcome page comes first, so with both settings on only it appears and no tip follows.
    // Both default to off. The two seconds run in the event loop, and the timer is dropped if the
    // window is destroyed before they are over.
    if (settings.value(QStringLiteral("tips/showWelcomePageOnStart"), false).toBool())
        QTimer::singleShot(2000, this, &KAVMainWindow::displayWelcomePage);
    else if (settings.value(QStringLiteral("tips/showTipsOnStart"), false).toBool())
        QTimer::singleShot(2000, this, &KAVMainWindow::displayTip);
}

void KAVMainWindow::on_actionSettingsLanguage_triggered()
{
    m_languageWidget->setMainWindow(this);
    // Has a name so that it lives until the dialog has closed; an unnamed temporary would be gone
    // before the dialog opened.
    const KAVKeyInputIgnored keys;
    ovx::execDialog(m_languageWidget);
}

void KAVMainWindow::displayTip()
{
    ovx::execDialog(m_tipsWidget);
}

void KAVMainWindow::displayWelcomePage()
{
    ovx::execDialog(m_welcomeWidget);
}

void KAVMainWindow::on_actionHelpHints_triggered()
{
    displayTip();
}

void KAVMainWindow::on_actionShowWelcomePage_triggered()
{
    displayWelcomePage();
}

void KAVMainWindow::openHelp(const QString &topic)
{
    // The page depends on the program folder, the default locale and the topic. The menu command
    // passes an empty topic.
    const QString page = kavHelpPagePath(programFolder(), QLocale(), topic);
    // A missing page and a page that no program can show are reported separately, because the user
    // has to remedy them differently. isFile() also turns away a folder of that name.
    if (!QFileInfo(page).isFile()) {
        ovx::warning(this, tr("Hilfe"),
                     tr("Die Hilfe-Seite %1 wurde nicht gefunden.").arg(QDir::toNativeSeparators(page)));
        return;
    }
    if (!ovx::Opener::instance()->openFile(page))
        ovx::warning(this, tr("Hilfe"),
                     tr("Die Hilfe-Seite %1 konnte nicht geöffnet werden.\nEs ist kein Programm eingerichtet, das "
                        "HTML-Seiten anzeigt.")
                         .arg(QDir::toNativeSeparators(page)));
}

void KAVMainWindow::on_actionHelpShowHelp_triggered()
{
    openHelp(QString());
}

void KAVMainWindow::slot_widgetEntry_doOpenHelp(int tab)
{
    openHelp(kavHelpTopic(tab));
}

void KAVMainWindow::on_actionHelpInfoDialog_triggered()
{
    // The texts are looked up in the translation context "Info" and not in the window's own, which
    // tr() would use. Moving them to tr() would lose their translations.
    const QString text = QCoreApplication::translate("Info", "Ostrand - Das digitale Bautagebuch") +
                         QLatin1Char('\n') +
                         QCoreApplication::translate("Info", "Version %1").arg(kavProgramVersion()) +
                         QStringLiteral("\n\n") +
                         QCoreApplication::translate("Info", "Tarvelo - Software, Entwicklung: Team Ostrand") +
                         QStringLiteral("\n\n") + kavMakerSite();
    ovx::AskRequest request;
    request.icon = QMessageBox::Information;
    request.parent = this;
    request.title = QCoreApplication::translate("Info", "Ostrand");
    request.text = text;
    ovx::Asker::instance()->ask(request);
}

void KAVMainWindow::on_actionUpdateTest_triggered()
{
    // The language setting chooses the edition's page.
    QUrl page = kavUpdateServer();
    // Only the path is replaced; scheme and host stay those of kavUpdateServer().
    page.setPath(kavUpdatePagePath(ovx::storedLanguageCode(QSettings(), QStringLiteral("language"), 0)));
    // When start() returns no manager, there is no reply to wait for. Otherwise the result arrives
    // later in networkReplyFinished().
    if (QNetworkAccessManager *manager = OvxUpdateTest::start(this, programFolder(), page))
        connect(manager, &QNetworkAccessManager::finished, this, &KAVMainWindow::networkReplyFinished);
}

void KAVMainWindow::networkReplyFinished(QNetworkReply *reply)
{
    OvxUpdateTest::finish(this, reply, programFolder(), QStringList());
}

void KAVMainWindow::on_actionStartSpellCheckerDialog_triggered()
{
    // The check applies to the field that has the keyboard focus. Both kinds of spell-checking
    // field are tried, and any other widget, or none, leads to the message.
    QWidget *focus = QApplication::focusWidget();
    if (auto *field = qobject_cast<KAVSpellCheckerCompleterTextEdit *>(focus))
        field->slot_checkSpelling();
    else if (auto *plain = qobject_cast<KAVSpellCheckerTextEdit *>(focus))
        plain->slot_checkSpelling();
    else
        ovx::information(this, tr("Rechtschreibprüfung"),
                         tr("keine Rechtschreibprüfung für das aktive Eingabefeld möglich!"));
}

void KAVMainWindow::on_actionStartSpellChecking_triggered()
{
    QAction *action = m_form.action(QStringLiteral("actionStartSpellChecking"));
    // The action's text is set back as well, so that it does not go on offering to switch off a
    // checker that is not there.
    if (!spellChecker || !spellChecker->isReady()) {
        ovx::critical(this, tr("Fehler"), tr("Das Modul Rechtschreibprüfung ist nicht geladen!"));
        action->setText(tr("Rechtschreibprüfung ein"));
        return;
    }
    const bool active = !spellChecker->isActive();
    spellChecker->setActive(active);
    // The text names what the next click does, not the present state: once checking is on, it
    // offers to switch it off.
    action->setText(active ? tr("Rechtschreibprüfung aus") : tr("Rechtschreibprüfung ein"));
    QSettings().setValue(QStringLiteral("spellCheckerActive"), active);
    // Comes after setActive(), so that fields which redraw on this signal already find the new
    // state.
    emit rehighlightAllSpellCheckerWidgets();
}

void KAVMainWindow::on_actionDictationManager_triggered()
{
    KAVDictationService *dictation = kavServices().dictation;
    if (!dictation || !documentIsOpen())
        return;
    // The manager changes and writes the report model: the form's edits go in first.
    if (m_reportEditor && !m_reportEditor->actionAskForSubmit())
        return;
    // Without an editor the manager gets -1 as its row. The row is read after the submit, so it is
    // the one the editor stands on once its edits are stored.
    dictation->runDictationManager(this, m_document, m_reportEditor ? m_reportEditor->currentRow() : -1);
    // The dictation button shows what is left.
    if (m_reportEditor)
        m_reportEditor->updateGui();
}
