#pragma once
// The language choice "Sprachauswahl": stores the code of the chosen language in "Language"
// (it takes effect at the next start) and, after a change, offers to restart the program at
// once with the open project reopened.
#include <QDialog>

class QButtonGroup;
class WOXMainWindow;
class WOXProject;

class WOXLanguageDialog : public QDialog
{
    Q_OBJECT
public:
    // The parent is the main window, whose project a restart closes.
    explicit WOXLanguageDialog(WOXMainWindow *parent);

    // The open project; set by the main window before it runs the dialog. Without one OK asks
    // nothing.
    void setProject(WOXProject *project) { m_project = project; }
    int loadedLanguage() const { return m_loadedLanguage; }
    int savedLanguage() const { return m_savedLanguage; }
    // The code of the ticked button; 0 when none is ticked.
    int checkedLanguage() const;

public slots:
    void actionLoad();
    void actionSave();

private slots:
    void on_pbOk_clicked();
    void on_pbCancel_clicked();

private:
    void setupUi();

    WOXMainWindow *m_mainWindow;
    WOXProject *m_project = nullptr;
    QButtonGroup *m_group = nullptr;
    int m_loadedLanguage = 0;
    int m_savedLanguage = 0;
    bool m_savedNow = false;
};
