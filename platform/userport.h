#pragma once
// How code below the widgets (the diary document, the exchange engine, the automatic
// synchronisation) tells the user something, asks a question and shows the progress of long
// work, without knowing about widgets; the widgets ask through it too. The desktop implements it
// with message boxes and progress dialogs (ovx::MessageBoxPort, messageboxport.h), a port over a
// window hands its window on (ovx::WindowPort, windowport.h); a test records or answers it. Only
// Qt Core here.
#include <QFlags>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QObject;

namespace ovx {

// The values are those of QMessageBox, so the desktop converts by a cast.
enum class BoxIcon { None = 0, Information = 1, Warning = 2, Critical = 3, Question = 4 };

enum class BoxButton : unsigned {
    None = 0x00000000,
    Ok = 0x00000400,
    Save = 0x00000800,
    SaveAll = 0x00001000,
    Open = 0x00002000,
    Yes = 0x00004000,
    YesToAll = 0x00008000,
    No = 0x00010000,
    NoToAll = 0x00020000,
    Abort = 0x00040000,
    Retry = 0x00080000,
    Ignore = 0x00100000,
    Close = 0x00200000,
    Cancel = 0x00400000,
    Discard = 0x00800000,
    Help = 0x01000000,
    Apply = 0x02000000,
    Reset = 0x04000000,
    RestoreDefaults = 0x08000000
};
Q_DECLARE_FLAGS(BoxButtons, BoxButton)

// The role of a button with a text of its own (QMessageBox::ButtonRole's values).
enum class BoxRole { Accept = 0, Reject = 1, Destructive = 2, Action = 3, Help = 4, Yes = 5, No = 6, Reset = 7, Apply = 8 };

// A message or a question as the user sees it. Every text is shown as it is, as text: a name
// or a text from data in it is never read as HTML.
struct Message {
    BoxIcon icon = BoxIcon::None;
    QString title;
    QString text;
    QString informativeText;
    QString detailedText;
    // The text and the informative text are HTML that the caller wrote (a link, bold words), with
    // every name or text from data in them escaped (QString::toHtmlEscaped).
    bool richText = false;
    BoxButtons buttons = BoxButton::Ok;
    BoxButton defaultButton = BoxButton::None;
    BoxButton escapeButton = BoxButton::None;
    // Buttons with their own texts and roles, after the standard ones.
    QStringList customButtons;
    QList<BoxRole> customRoles;
    int defaultCustomButton = -1;
    // Optional check box under the text ("Diese Meldung nicht mehr anzeigen").
    QString checkBoxText;
    bool checkBoxChecked = false;
    // Resource path of the window icon; empty for the application's.
    QString windowIcon;
    // The box is at least this wide; 0 for no minimum.
    int minimumWidth = 0;
    // Shown on its own rather than over the port's window.
    bool withoutWindow = false;
    // The window the box is shown over (a widget on the desktop); null: on its own.
    QObject *window = nullptr;
};

struct Reply {
    // A standard button, or None when a custom button was chosen or the box was closed
    // without an escape button.
    BoxButton button = BoxButton::None;
    // Index into customButtons, or -1.
    int customButton = -1;
    bool checkBoxChecked = false;
};

// What long work shows while it runs: a label, a range and a Cancel the user may press.
struct ProgressRequest {
    QString title;
    QString label;
    // Empty: no Cancel button.
    QString cancelText;
    int minimum = 0;
    // 0 with minimum 0: busy without a known end.
    int maximum = 100;
    // Milliseconds before it shows; 0 shows at once.
    int minimumDuration = 0;
    // Blocks the whole application while it is shown (otherwise only its window).
    bool applicationModal = false;
    // Hidden, respectively reset, when the value reaches the maximum.
    bool autoClose = true;
    bool autoReset = true;
    // Resource path of the window icon; empty for the application's.
    QString windowIcon;
    // Without the title bar's close and help buttons: only Cancel ends it.
    bool closeButton = true;
    // A small tool window with a title bar rather than a dialog.
    bool toolWindow = false;
    // The window it is shown over (a widget on the desktop); null: on its own.
    QObject *window = nullptr;
    // The name it is known by (the dialog's object name on the desktop); empty for none.
    QString name;
};

// Ends (hides) when destroyed.
class Progress
{
public:
    virtual ~Progress();
    virtual void setRange(int minimum, int maximum) = 0;
    virtual void setValue(int value) = 0;
    virtual int value() const = 0;
    virtual void setLabelText(const QString &text) = 0;
    // Back to its start: hidden, and not shown again before the next value and its minimum
    // duration.
    virtual void reset() = 0;
    virtual bool wasCanceled() const = 0;
    // True while it is on screen (not before its minimum duration, nor once it closed).
    virtual bool isVisible() const = 0;
    // Called once when the user cancels (also while an event loop waits).
    virtual void setCanceledHandler(std::function<void()> handler) = 0;
    // Shows it now rather than after the minimum duration.
    virtual void show() = 0;
    // Lets the windows draw and, while the box is on screen, its own Cancel answer; wasCanceled()
    // tells the outcome. The box on screen is modal: the user's clicks and keys for the windows
    // it covers are refused. Before it shows, they wait for the end of the work as with
    // letWindowsDraw(), which is all the base does.
    virtual void letCancelThrough();
};

class UserPort
{
public:
    virtual ~UserPort();
    virtual Reply ask(const Message &message) = 0;
    // A message without buttons shown without waiting while long work runs, until
    // closeNotice; one at a time. The base shows nothing.
    virtual void showNotice(const Message &message);
    virtual void closeNotice();
    // The progress of long work; the base's records the value and is never cancelled.
    virtual std::unique_ptr<Progress> startProgress(const ProgressRequest &request);

    // The process-wide port of code that was given none and of the ports over a window: the
    // desktop installs its own (messageboxport.h); without one, messages are printed to standard
    // error and answered with their default button.
    static UserPort *instance();
    // Not owned; nullptr restores the printing one.
    static void setInstance(UserPort *port);
};

// The messages and notices of another port shown on their own, not over its window (boxes
// without a parent); progress stays with the port's window.
class WithoutWindow : public UserPort
{
public:
    explicit WithoutWindow(UserPort &port)
        : m_port(port)
    {
    }
    Reply ask(const Message &message) override;
    void showNotice(const Message &message) override;
    void closeNotice() override;
    std::unique_ptr<Progress> startProgress(const ProgressRequest &request) override;

private:
    UserPort &m_port;
};

// Prints every message to standard error and answers with the default button (else the
// escape button, else OK; a custom default counts as chosen): for work without a user.
class PrintingUserPort : public UserPort
{
public:
    Reply ask(const Message &message) override;
};

// Prints every message to standard error and answers with one standard button; a box with
// buttons of its own gets its first one when firstOwnButton, else none of them: for programs
// that run without a user, such as build tools, benchmarks and the children of tests.
class AnsweringUserPort : public UserPort
{
public:
    explicit AnsweringUserPort(BoxButton answer = BoxButton::Ok, bool firstOwnButton = false)
        : m_answer(answer)
        , m_firstOwnButton(firstOwnButton)
    {
    }
    Reply ask(const Message &message) override;

private:
    BoxButton m_answer;
    bool m_firstOwnButton;
};

// Lets the windows draw the state of work that runs on the GUI thread: pending events run once
// (painting, timers, posted events), but the user's clicks and keys wait for the event loop
// the work returns to, so that no command runs in the middle of the work. Where the user must be
// able to stop the work, its progress box lets its own Cancel through (Progress::letCancelThrough).
void letWindowsDraw();

// Shows the notice through the port before long blocking work (the database compaction) and
// keeps it on screen for noticePause() milliseconds first, drawn as by letWindowsDraw(); what the
// user types waits until the end.
void showNoticeWithPause(UserPort &port, const Message &notice);
// The pause after a notice was shown: the windows draw, user input waits.
void pauseForNotice();
// 5000 ms unless set; the tests set 0.
int noticePause();
void setNoticePause(int milliseconds);

// Shorthands with the shape of the message-box statics; they answer the button chosen.
BoxButton critical(UserPort &port, const QString &title, const QString &text, BoxButtons buttons = BoxButton::Ok,
                   BoxButton defaultButton = BoxButton::None);
BoxButton warning(UserPort &port, const QString &title, const QString &text, BoxButtons buttons = BoxButton::Ok,
                  BoxButton defaultButton = BoxButton::None);
BoxButton information(UserPort &port, const QString &title, const QString &text, BoxButtons buttons = BoxButton::Ok,
                      BoxButton defaultButton = BoxButton::None);
BoxButton question(UserPort &port, const QString &title, const QString &text,
                   BoxButtons buttons = BoxButtons(BoxButton::Yes) | BoxButton::No,
                   BoxButton defaultButton = BoxButton::None);
// Buttons of its own (texts and roles, in order) and an optional check box; customButton is
// the index chosen, -1 when the box was closed. defaultButton: the index Return presses.
Reply askWithButtons(UserPort &port, BoxIcon icon, const QString &title, const QString &text,
                     const QStringList &buttons, const QList<BoxRole> &roles,
                     const QString &checkBoxText = QString(), int defaultButton = -1);

} // namespace ovx

Q_DECLARE_OPERATORS_FOR_FLAGS(ovx::BoxButtons)
