#pragma once
// The language choice "Sprachauswahl": stores the chosen code in "language" and, after a
// change, offers to restart kavdesk at once with the current diary reopened.
#include <QDialog>

class KAVMainWindow;
class QButtonGroup;
class QPushButton;
class QRadioButton;

class KAVLanguageWidget : public QDialog
{
    Q_OBJECT
public:
    explicit KAVLanguageWidget(QWidget *parent = nullptr);

    // The window whose diary a restart closes and reopens; without one OK asks nothing.
    void setMainWindow(KAVMainWindow *mainWindow) { m_mainWindow = mainWindow; }
    int loadedLanguage() const { return m_loadedLanguage; }
    int savedLanguage() const { return m_savedLanguage; }
    // The code of the ticked choice; 0 when none is ticked.
    int checkedLanguage() const;
    // Ticks the choice of a code (none for a code without one).
    void checkLanguage(int code);

public slots:
    void actionLoad();
    void actionSave();

private slots:
    void on_pushButtonOk_clicked();
    void on_pushButtonCancel_clicked();

private:
    void setupUi();

    KAVMainWindow *m_mainWindow = nullptr;
    QButtonGroup *m_group = nullptr;
    int m_loadedLanguage = 0;
    int m_savedLanguage = 0;
};
