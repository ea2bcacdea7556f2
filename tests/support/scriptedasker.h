#pragma once
// An asker for tests: records every box and answers from a queue.
#include "asker.h"

#include <QList>

namespace ovxtest {

class ScriptedAsker : public ovx::Asker
{
public:
    // Installs itself as the process-wide asker; the destructor restores the one before.
    ScriptedAsker();
    ~ScriptedAsker() override;

    ovx::AskAnswer ask(const ovx::AskRequest &request) override;
    // Notices are recorded in asked like every other box; openNotices counts those not closed.
    void showNotice(const ovx::AskRequest &request) override;
    void closeNotice() override;
    int openNotices = 0;

    // Queue answers for the next boxes, in order.
    void answer(QMessageBox::StandardButton button, bool checkBox = false);
    void answerCustom(int index, bool checkBox = false);

    // Every box shown so far.
    QList<ovx::AskRequest> asked;
    // Answers not used yet. When the queue is empty a box gets its escape button, else its
    // default button, else the first of Cancel, No, Ok.
    QList<ovx::AskAnswer> answers;

    // Texts of the boxes shown, for compact assertions.
    QStringList texts() const;
    QStringList titles() const;

private:
    ovx::Asker *m_previous;
};

} // namespace ovxtest
