/*
 * Stands in for the user interface in tests: questions, notices and progress calls are kept in
 * public lists that a test reads afterwards. A test queues replies with answer() or answerCustom()
 * before the code under test asks, and ask() uses them up in that order. Each started progress
 * gets a ProgressRecord in progresses, and the object handed to the caller writes into that record
 * through the port. The port therefore has to outlive the progress objects it gave out.
 */
#pragma once
// A user port for engine tests without windows: records every message, notice and progress
// and answers from a queue (else as the printing port: default, escape, OK, first button).
#include "userport.h"

#include <QList>

namespace ovxtest {

class RecordingUserPort : public ovx::UserPort
{
public:
    // What one progress went through: the request, every value and label in call order, and
    // whether the progress object has been destroyed. setRange() overwrites the minimum and
    // maximum in request, so these show the latest range, not the starting one.
    struct ProgressRecord {
        ovx::ProgressRequest request;
        QList<int> values;
        QStringList labels;
        // The progress answers wasCanceled() true once its value reaches this (-1: never).
        int cancelAt = -1;
        bool ended = false;
    };

    ovx::Reply ask(const ovx::Message &message) override
    {
        asked << message;
        if (!answers.isEmpty())
            return answers.takeFirst();
        // The message is already in asked here, so it is recorded whichever way the reply is
        // found.
        return ovx::PrintingUserPort().ask(message);
    }
    void showNotice(const ovx::Message &message) override
    {
        notices << message;
        ++openNotices;
    }
    void closeNotice() override
    {
        // A close without an open notice leaves the count at 0 instead of making it negative.
        if (openNotices > 0)
            --openNotices;
    }
    std::unique_ptr<ovx::Progress> startProgress(const ovx::ProgressRequest &request) override
    {
        ProgressRecord record;
        record.request = request;
        // The cancel point is copied at the start, so changing cancelProgressAt later does not
        // affect a progress already running.
        record.cancelAt = cancelProgressAt;
        progresses << record;
        // The record just appended is the last one, so its index is size() - 1.
        return std::make_unique<Recorded>(this, progresses.size() - 1);
    }

    void answer(ovx::BoxButton button, bool checkBox = false)
    {
        ovx::Reply reply;
        reply.button = button;
        reply.checkBoxChecked = checkBox;
        answers << reply;
    }
    void answerCustom(int index, bool checkBox = false)
    {
        ovx::Reply reply;
        reply.customButton = index;
        reply.checkBoxChecked = checkBox;
        answers << reply;
    }
    QStringList texts() const
    {
        QStringList result;
        for (const ovx::Message &m : asked)
            result << m.text;
        return result;
    }
    QStringList titles() const
    {
        QStringList result;
        for (const ovx::Message &m : asked)
            result << m.title;
        return result;
    }

    QList<ovx::Message> asked;
    QList<ovx::Reply> answers;
    QList<ovx::Message> notices;
    int openNotices = 0;
    QList<ProgressRecord> progresses;
    // The cancel point given to progresses started from now on.
    int cancelProgressAt = -1;

private:
    // Holds an index rather than a pointer to its record, because appending another progress may
    // move the list's elements. Entries must not be removed from progresses while such an object
    // lives, since the destructor still writes ended.
    class Recorded : public ovx::Progress
    {
    public:
        Recorded(RecordingUserPort *port, int index)
            : m_port(port)
            , m_index(index)
        {
        }
        ~Recorded() override { record().ended = true; }
        void setRange(int minimum, int maximum) override
        {
            record().request.minimum = minimum;
            record().request.maximum = maximum;
        }
        void setValue(int value) override
        {
            record().values << value;
            // With cancelAt 3 and the values 1, 2, 3, 4, the handler runs once, at 3; the 4 is
            // still recorded. The flag is set before the call, so a handler that asks
            // wasCanceled() gets true and one that sets another value does not trigger itself
            // again.
            if (!m_canceled && record().cancelAt >= 0 && value >= record().cancelAt) {
                m_canceled = true;
                if (m_handler)
                    m_handler();
            }
        }
        int value() const override
        {
            const ProgressRecord &r = m_port->progresses.at(m_index);
            // Before the first setValue() the progress stands at the minimum of its range.
            return r.values.isEmpty() ? r.request.minimum : r.values.last();
        }
        void setLabelText(const QString &text) override { record().labels << text; }
        // Not recorded: the values that follow it are.
        void reset() override {}
        bool wasCanceled() const override { return m_canceled; }
        // Nothing is on screen.
        bool isVisible() const override { return false; }
        void setCanceledHandler(std::function<void()> handler) override { m_handler = std::move(handler); }
        void show() override {}

    private:
        ProgressRecord &record() { return m_port->progresses[m_index]; }
        RecordingUserPort *m_port;
        int m_index;
        bool m_canceled = false;
        std::function<void()> m_handler;
    };
};

} // namespace ovxtest
