/*
 * Replaces the process-wide asker while it lives and replies to boxes without showing any.
 * answer() and answerCustom() append to the same queue, from which ask() takes the oldest entry,
 * so standard and custom replies can be mixed in the order the boxes will come.
 */
#include "scriptedasker.h"

namespace ovxtest {

ScriptedAsker::ScriptedAsker()
    : m_previous(ovx::Asker::instance())
{
    ovx::Asker::setInstance(this);
}

ScriptedAsker::~ScriptedAsker()
{
    // An asker installed later stays in place when this one is destroyed first.
    if (ovx::Asker::instance() == this)
        ovx::Asker::setInstance(m_previous);
}

ovx::AskAnswer ScriptedAsker::ask(const ovx::AskRequest &request)
{
    asked << request;
    if (!answers.isEmpty())
        return answers.takeFirst();
    ovx::AskAnswer a;
    // Buttons Yes and No without an escape or default button give No. Two custom buttons alone
    // give index 1, and a request that offers none of these gets a default-constructed AskAnswer.
    if (request.escapeButton != QMessageBox::NoButton)
        a.button = request.escapeButton;
    else if (request.defaultButton != QMessageBox::NoButton)
        a.button = request.defaultButton;
    else if (request.buttons & QMessageBox::Cancel)
        a.button = QMessageBox::Cancel;
    else if (request.buttons & QMessageBox::No)
        a.button = QMessageBox::No;
    else if (request.buttons & QMessageBox::Ok)
        a.button = QMessageBox::Ok;
    else if (!request.customButtons.isEmpty())
        a.customButton = request.customButtons.size() - 1;
    return a;
}

void ScriptedAsker::showNotice(const ovx::AskRequest &request)
{
    asked << request;
    ++openNotices;
}

void ScriptedAsker::closeNotice()
{
    // Stays at 0 when a close comes without an open notice.
    openNotices = qMax(0, openNotices - 1);
}

void ScriptedAsker::answer(QMessageBox::StandardButton button, bool checkBox)
{
    ovx::AskAnswer a;
    a.button = button;
    a.checkBoxChecked = checkBox;
    answers << a;
}

void ScriptedAsker::answerCustom(int index, bool checkBox)
{
    ovx::AskAnswer a;
    a.customButton = index;
    a.checkBoxChecked = checkBox;
    answers << a;
}

QStringList ScriptedAsker::texts() const
{
    QStringList out;
    for (const auto &r : asked)
        out << r.text;
    return out;
}

QStringList ScriptedAsker::titles() const
{
    QStringList out;
    for (const auto &r : asked)
        out << r.title;
    return out;
}

} // namespace ovxtest
