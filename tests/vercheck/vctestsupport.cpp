/*
 * Points the client at a test port and gives the old port back at the end of scope, and answers
 * result dialogs from a queue while recording them.
 */
#include "vctestsupport.h"

#include "vchttp.h"

namespace vctest {

ServerPort::ServerPort(quint16 port) : m_previous(vercheck::set_server_port(port)) {}

ServerPort::~ServerPort()
{
    vercheck::set_server_port(m_previous);
}

int RecordingPresenter::present(vercheck::ResultDialog &dialog)
{
    ShownDialog s;
    s.id = dialog.id();
    s.listText = dialog.listText();
    s.headingText = dialog.headingText();
    s.checkBoxVisible = dialog.checkBoxVisible();
    shown << s;
    // After answer(2) alone, the first dialog gets press(2), the second the close box.
    if (m_answers.isEmpty())
        return dialog.closeBox();
    const QPair<int, bool> a = m_answers.takeFirst();
    if (a.first == 0)
        return dialog.closeBox();
    return dialog.press(static_cast<vercheck::ResultDialog::Button>(a.first), a.second);
}

QList<int> RecordingPresenter::ids() const
{
    QList<int> out;
    for (const ShownDialog &s : shown)
        out << s.id;
    return out;
}

} // namespace vctest
