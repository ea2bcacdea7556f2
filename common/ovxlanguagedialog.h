#pragma once
// The language choice of both programs: one radio button per language code, the ticked code
// stored in a setting at OK (the program loads it at its next start), and after a change the
// offer to restart at once with the open document reopened. Each program builds its own form
// in a subclass and hands the buttons with their codes over.
#include <QDialog>

#include <functional>

class QAbstractButton;
class QButtonGroup;

class OvxLanguageDialog : public QDialog
{
    Q_OBJECT
public:
    // What a restart needs of the main window: the path of the open document (empty for none,
    // read before it closes) and the close with the question about unsaved changes (false
    // when the document stays open). Without them OK asks nothing.
    void setRestart(std::function<QString()> documentPath, std::function<bool()> closeDocument);

    int loadedLanguage() const { return m_loadedLanguage; }
    int savedLanguage() const { return m_savedLanguage; }
    // The code of the ticked button; 0 when none is ticked.
    int checkedLanguage() const;
    // Ticks the button of a code (none for a code without one).
    void checkLanguage(int code);

public slots:
    void actionLoad();
    void actionSave();

protected:
    // settingsKey holds the language code, reopenKey the document a restart opens again. With
    // askAfterAnyOk the restart is offered whenever the code last saved differs from the one
    // loaded, else only after OK saved a different code.
    OvxLanguageDialog(const QString &settingsKey, const QString &reopenKey, bool askAfterAnyOk, QWidget *parent);

    // The subclass's form is built: its buttons with their codes; ticks the stored code and
    // binds the loading and saving to Cancel and OK.
    void setChoices(const QList<QPair<QAbstractButton *, int>> &buttons);
    // OK: accepts (the choice is saved) and, after a change, offers the restart.
    void acceptAndOfferRestart();

private:
    QString m_settingsKey;
    QString m_reopenKey;
    bool m_askAfterAnyOk;
    QButtonGroup *m_group;
    std::function<QString()> m_documentPath;
    std::function<bool()> m_closeDocument;
    int m_loadedLanguage = 0;
    int m_savedLanguage = 0;
    bool m_savedNow = false;
};
