#pragma once
// The main window's language choice, tips and welcome page, help, program information, update
// test, spell-checking commands and the dictation manager; it keeps the tips, welcome and
// language dialogs.
#include "kavtipswidget.h"
#include "kavwindowcommands.h"

#include <QStringList>

class KAVLanguageWidget;
class QNetworkReply;

class KAVHelpCommands : public KAVWindowCommands, private KAVWelcomeLinks
{
    Q_OBJECT

public:
    explicit KAVHelpCommands(KAVMainWindow *window);

    // The tips, welcome and language dialogs, once the window knows whether it has a document
    // store (the welcome page then offers the sample diary).
    void createDialogs();
    // Of the commands that need more than the window, those whose subsystem is there (the
    // others are among the window's available commands).
    QStringList commands() const;

    // The help of the user-interface language at a page ("/Tagesdaten.htm"), or at its start
    // page for a null topic.
    void openHelp(const QString &topic) override;
    // The help buttons of the report editor's tabs (1 to 8).
    void openTabHelp(int tab);
    // The tips and the welcome page, modally.
    void displayTip();
    void displayWelcomePage();
    // The welcome page or a tip 2000 ms from now, by their settings.
    void scheduleStartPage();
    KAVTipsWidget *tipsWidget() const { return m_tipsWidget; }
    KAVTipsWidget *welcomeWidget() const { return m_welcomeWidget; }
    KAVLanguageWidget *languageWidget() const { return m_languageWidget; }

    void chooseLanguage();
    void showInfo();
    void testForUpdate();
    // The spelling dialog of the field with the focus.
    void checkFieldSpelling();
    void toggleSpellChecking();
    void runDictationManager();

private:
    void updateTestFinished(QNetworkReply *reply);
    // The welcome page's links: "Musterprojekt öffnen" as in the file menu, once diaries can be
    // opened.
    bool hasSampleProject() const override;
    void openSampleProject() override;
    void showTips() override { displayTip(); }

    KAVTipsWidget *m_tipsWidget = nullptr;
    KAVTipsWidget *m_welcomeWidget = nullptr;
    KAVLanguageWidget *m_languageWidget = nullptr;
};
