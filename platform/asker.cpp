/*
 * Turns requests for message boxes into calls on one process-wide asker and brings the answer
 * back. The wrappers with QMessageBox signatures and askWithButtons fill an AskRequest and pass it
 * to Asker::instance(), which is either the asker set through setInstance or a built-in one
 * showing real boxes. The other askers answer without a window and print to standard error
 * instead. Notices are separate from questions: they don't wait for an answer, and the one on
 * screen is held in a file-wide pointer until it is closed.
 */
#include "asker.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QIcon>
#include <QCoreApplication>
#include <QGridLayout>
#include <QPointer>
#include <QPushButton>

#include <cstdio>

namespace ovx {

namespace {
Asker *g_asker = nullptr;
// Guarded, because the box can go away by itself, through WA_DeleteOnClose or with its parent; the
// pointer then turns null and closeNotice has nothing to touch.
QPointer<QMessageBox> g_notice;

// Leaves the custom buttons and the check box at their defaults, so the button alone is the whole
// answer.
QMessageBox::StandardButton simple(QMessageBox::Icon icon, QWidget *parent, const QString &title,
                                   const QString &text, QMessageBox::StandardButtons buttons,
                                   QMessageBox::StandardButton defaultButton)
{
    AskRequest r;
    r.icon = icon;
    r.parent = parent;
    r.title = title;
    r.text = text;
    r.buttons = buttons;
    r.defaultButton = defaultButton;
    return Asker::instance()->ask(r).button;
}
} // namespace

Asker::~Asker() = default;

// Askers that don't override these, such as PrintingAsker, neither print nor show a notice.
void Asker::showNotice(const AskRequest & /*request*/) {}

void Asker::closeNotice() {}

void showNoticeWithPause(const AskRequest &notice)
{
    Asker::instance()->showNotice(notice);
    pauseForNotice();
}

AskAnswer PrintingAsker::ask(const AskRequest &request)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(request.title), qPrintable(request.text));
    AskAnswer answer;
    answer.button = m_answer;
    return answer;
}

Asker *Asker::instance()
{
    // Built on the first call and kept as the default. The replacement is a bare pointer, so
    // whoever installed it must call setInstance(nullptr) before destroying it.
    static MessageBoxAsker fallback;
    return g_asker ? g_asker : &fallback;
}

void Asker::setInstance(Asker *asker)
{
    g_asker = asker;
}

AskAnswer MessageBoxAsker::ask(const AskRequest &r)
{
    QMessageBox box(r.icon, r.title, r.text, r.buttons, r.parent);
    if (!r.informativeText.isEmpty())
        box.setInformativeText(r.informativeText);
    if (!r.detailedText.isEmpty())
        box.setDetailedText(r.detailedText);
    if (!r.windowIcon.isEmpty())
        box.setWindowIcon(QIcon(r.windowIcon));
    QList<QAbstractButton *> custom;
    for (int i = 0; i < r.customButtons.size(); ++i) {
        // The list of roles may be shorter than that of the buttons: with three buttons and one
        // role, the second and third get ActionRole.
        const QMessageBox::ButtonRole role =
            i < r.customRoles.size() ? r.customRoles.at(i) : QMessageBox::ActionRole;
        custom << box.addButton(r.customButtons.at(i), role);
    }
    // A standard default button wins over a custom one. An index of -1 or past the end sets
    // nothing and leaves the choice to the box.
    if (r.defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(r.defaultButton);
    else if (r.defaultCustomButton >= 0 && r.defaultCustomButton < custom.size())
        box.setDefaultButton(qobject_cast<QPushButton *>(custom.at(r.defaultCustomButton)));
    if (r.escapeButton != QMessageBox::NoButton)
        box.setEscapeButton(r.escapeButton);
    QCheckBox *check = nullptr;
    if (!r.checkBoxText.isEmpty()) {
        check = new QCheckBox(r.checkBoxText);
        check->setChecked(r.checkBoxChecked);
        // The box takes ownership of the check box, so its state has to be read before the box
        // goes out of scope.
        box.setCheckBox(check);
    }
    if (r.minimumWidth > 0) {
        // The spacer spans every column of the new row, so the width applies to the box as a whole
        // and not to one column.
        if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
            grid->addItem(new QSpacerItem(r.minimumWidth, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                          grid->rowCount(), 0, 1, grid->columnCount());
    }
    box.exec();

    AskAnswer a;
    QAbstractButton *clicked = box.clickedButton();
    // Custom buttons are looked up first, since they have no standard button value. With {"Save",
    // "Drop"}, a click on "Drop" gives customButton 1 and leaves button at NoButton. If no button
    // was clicked, the request's escape button is reported.
    const int idx = custom.indexOf(clicked);
    if (idx >= 0)
        a.customButton = idx;
    else if (clicked)
        a.button = box.standardButton(clicked);
    else
        a.button = r.escapeButton;
    a.checkBoxChecked = check && check->isChecked();
    return a;
}

void MessageBoxAsker::showNotice(const AskRequest &r)
{
    // The pointer holds one box, so an earlier notice has to go before it is overwritten.
    closeNotice();
    g_notice = new QMessageBox(r.icon, r.title, r.text, QMessageBox::NoButton, r.parent);
    // Explicitly, so that the box adds no OK button of its own.
    g_notice->setStandardButtons(QMessageBox::NoButton);
    g_notice->setAttribute(Qt::WA_DeleteOnClose);
    g_notice->setModal(false);
    g_notice->show();
    // The caller may block right after this; handling pending events gives the box a chance to be
    // drawn first.
    QCoreApplication::processEvents();
}

void MessageBoxAsker::closeNotice()
{
    // close() would be refused: a box without an escape button ignores every close event.
    if (g_notice) {
        // Hiding takes effect now, while deleteLater waits for the event loop.
        g_notice->hide();
        g_notice->deleteLater();
    }
    g_notice = nullptr;
}

AskAnswer FirstButtonAsker::ask(const AskRequest &request)
{
    // The base prints the box and fills in the standard answer, which the first custom button,
    // index 0, then replaces.
    AskAnswer answer = PrintingAsker::ask(request);
    if (!request.customButtons.isEmpty()) {
        answer.button = QMessageBox::NoButton;
        answer.customButton = 0;
    }
    return answer;
}

QMessageBox::StandardButton critical(QWidget *parent, const QString &title, const QString &text,
                                     QMessageBox::StandardButtons buttons,
                                     QMessageBox::StandardButton defaultButton)
{
    return simple(QMessageBox::Critical, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton warning(QWidget *parent, const QString &title, const QString &text,
                                    QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton)
{
    return simple(QMessageBox::Warning, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton information(QWidget *parent, const QString &title, const QString &text,
                                        QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton)
{
    return simple(QMessageBox::Information, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                     QMessageBox::StandardButtons buttons,
                                     QMessageBox::StandardButton defaultButton)
{
    return simple(QMessageBox::Question, parent, title, text, buttons, defaultButton);
}

AskAnswer askWithButtons(QMessageBox::Icon icon, QWidget *parent, const QString &title, const QString &text,
                         const QStringList &buttons, const QList<QMessageBox::ButtonRole> &roles,
                         const QString &checkBoxText, int defaultButton)
{
    AskRequest r;
    r.icon = icon;
    r.parent = parent;
    r.title = title;
    r.text = text;
    // Replaces the request's default of OK, so that only the caller's own buttons appear.
    r.buttons = QMessageBox::NoButton;
    r.customButtons = buttons;
    r.customRoles = roles;
    r.checkBoxText = checkBoxText;
    r.defaultCustomButton = defaultButton;
    return Asker::instance()->ask(r);
}

} // namespace ovx
