#pragma once
// Brings a running program's main window to the front when another program of the suite asks
// for it: the program listens on a local socket named after its prefix and its process id
// (only its own user may connect); the other program connects, sends "raise" and gets "ok"
// back once the window is in front. The diary program finds the process id in the lock file
// of a project that Velmora has open.
#include <QObject>
#include <QPointer>
#include <QString>

class QLocalServer;
class QWidget;

class OvxRaiseServer : public QObject
{
    Q_OBJECT
public:
    OvxRaiseServer(QWidget *window, const QString &prefix, QObject *parent = nullptr);
    ~OvxRaiseServer() override;

    bool isListening() const;
    QString name() const;
    // How often the window was raised (tests).
    int raiseCount() const { return m_raised; }

    static QString serverName(const QString &prefix, qint64 processId);
    // True when the program with that process id answered and raised its window.
    static bool requestRaise(const QString &prefix, qint64 processId, int timeoutMs = 3000);

private:
    void answer();

    QPointer<QWidget> m_window;
    QLocalServer *m_server;
    int m_raised = 0;
};
