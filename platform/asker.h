#pragma once
// Every message box and question of the programs passes through the asker, so tests can
// answer them without modal dialogs.
#include "userport.h"

#include <QMessageBox>
#include <QString>
#include <QStringList>

class QWidget;

namespace ovx {

struct AskRequest {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QWidget *parent = nullptr;
    QString title;
    QString text;
    QString informativeText;
    QString detailedText;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QMessageBox::StandardButton escapeButton = QMessageBox::NoButton;
    // Extra buttons with their own texts and roles, added after the standard buttons.
    QStringList customButtons;
    QList<QMessageBox::ButtonRole> customRoles;
    int defaultCustomButton = -1;
    // Optional check box under the text ("Diese Meldung nicht mehr anzeigen").
    QString checkBoxText;
    bool checkBoxChecked = false;
    // Resource path of the box's window icon; empty for the application's.
    QString windowIcon;
    // The box is at least this wide (a spacer in a new last row of its layout); 0 for none.
    int minimumWidth = 0;
};

struct AskAnswer {
    // A standard button, or QMessageBox::NoButton when a custom button was chosen.
    QMessageBox::StandardButton button = QMessageBox::NoButton;
    // Index into customButtons, or -1.
    int customButton = -1;
    bool checkBoxChecked = false;
};

class Asker
{
public:
    virtual ~Asker();
    virtual AskAnswer ask(const AskRequest &request) = 0;
    // A box without buttons shown without waiting while long work runs, until closeNotice;
    // one at a time. The base shows nothing.
    virtual void showNotice(const AskRequest &request);
    virtual void closeNotice();

    // The process-wide asker; a QMessageBox-based one unless replaced.
    static Asker *instance();
    // Replaces the asker (not owned); nullptr restores the default.
    static void setInstance(Asker *asker);
};

// Shows the notice through the asker before long blocking work and keeps it on screen for
// noticePause() milliseconds first (showNoticeWithPause of userport.h).
void showNoticeWithPause(const AskRequest &notice);

// Shows real message boxes.
class MessageBoxAsker : public Asker
{
public:
    AskAnswer ask(const AskRequest &request) override;
    void showNotice(const AskRequest &request) override;
    void closeNotice() override;
};

// Prints every box to standard error instead of showing it and answers with one standard
// button (a custom button counts as not chosen): for programs that run without a user, such as
// build tools and benchmarks.
class PrintingAsker : public Asker
{
public:
    explicit PrintingAsker(QMessageBox::StandardButton answer = QMessageBox::Ok)
        : m_answer(answer)
    {
    }
    AskAnswer ask(const AskRequest &request) override;

private:
    QMessageBox::StandardButton m_answer;
};

// Answers every box with its first button (the first of its own buttons, else OK) and prints
// it: for a program that runs without a user in a test.
class FirstButtonAsker : public PrintingAsker
{
public:
    AskAnswer ask(const AskRequest &request) override;
};

// Convenience wrappers with the signatures of the QMessageBox statics.
QMessageBox::StandardButton critical(QWidget *parent, const QString &title, const QString &text,
                                     QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                     QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
QMessageBox::StandardButton warning(QWidget *parent, const QString &title, const QString &text,
                                    QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
QMessageBox::StandardButton information(QWidget *parent, const QString &title, const QString &text,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                     QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

// A box with buttons of its own (texts and roles, in order) and an optional check box; the
// answer's customButton is the index of the button chosen, -1 when the box was closed.
// defaultButton is the index of the button that Return presses (-1: the box chooses).
AskAnswer askWithButtons(QMessageBox::Icon icon, QWidget *parent, const QString &title, const QString &text,
                         const QStringList &buttons, const QList<QMessageBox::ButtonRole> &roles,
                         const QString &checkBoxText = QString(), int defaultButton = -1);

} // namespace ovx
