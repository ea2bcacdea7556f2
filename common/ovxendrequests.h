#pragma once
// SIGTERM (sent at logout and by kill) and SIGHUP (the session or terminal gone) taken as a
// request to end the program: the handler only writes a byte to a pipe, and the event loop
// turns it into requested(), where the main window ends as its program does on such a request.
// A modal window open then (a dialog, a question) is closed first, as by its close button, so
// that the window ends with nothing half done above it. One object per program while its event
// loop runs; when it goes, both signals end the process again by their default action.
#include <QObject>

class QSocketNotifier;

class OvxEndRequests : public QObject
{
    Q_OBJECT
public:
    explicit OvxEndRequests(QObject *parent = nullptr);
    ~OvxEndRequests() override;
    OvxEndRequests(const OvxEndRequests &) = delete;
    OvxEndRequests &operator=(const OvxEndRequests &) = delete;

    // False when the pipe could not be made; the signals then keep their default action.
    bool isWatching() const { return m_notifier != nullptr; }

signals:
    // In the event loop, once for the signals received since it last came.
    void requested();

private:
    void readPending();
    void endWhenNoModalWindow(int tries);

    QSocketNotifier *m_notifier = nullptr;
};
