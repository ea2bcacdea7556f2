#pragma once
// Test ground of the update checker: a real HTTP server on 127.0.0.1 run by python3, a
// presenter that records the result dialogs and answers them, and an opener that records
// the addresses it is asked to open.
#include "opener.h"
#include "vcresultdialog.h"

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QStringList>
#include <QUrl>

namespace vctest {

class TestHttpServer
{
public:
    // Extra arguments of httpserver.py (e.g. "--pause-at", "0", "--pause", "2").
    explicit TestHttpServer(const QStringList &extraArguments = QStringList());
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer &) = delete;
    TestHttpServer &operator=(const TestHttpServer &) = delete;

    bool isRunning() const { return m_port != 0; }
    quint16 port() const { return m_port; }
    // The bytes sent to every following connection.
    void setReply(const QByteArray &reply);
    // The bytes of the last request received, empty when none came.
    QByteArray lastRequest() const;
    int requestCount() const;

private:
    QProcess m_process;
    QString m_dir;
    quint16 m_port = 0;
};

// A port on 127.0.0.1 where nobody listens.
quint16 closedPort();

// Points the client at a test port for its lifetime.
class ServerPort
{
public:
    explicit ServerPort(quint16 port);
    ~ServerPort();
    ServerPort(const ServerPort &) = delete;
    ServerPort &operator=(const ServerPort &) = delete;

private:
    quint16 m_previous;
};

// One dialog as the run showed it.
struct ShownDialog {
    int id = 0;
    QString listText;
    QString headingText;
    bool checkBoxVisible = false;
};

class RecordingPresenter : public vercheck::ResultDialogPresenter
{
public:
    int present(vercheck::ResultDialog &dialog) override;

    // Answers for the next dialogs: a button with the check box, or 0 for the close box.
    // Without an answer a dialog is closed with the close box.
    void answer(int button, bool checked = false) { m_answers.append({button, checked}); }
    QList<int> ids() const;

    QList<ShownDialog> shown;

private:
    QList<QPair<int, bool>> m_answers;
};

class RecordingOpener : public ovx::Opener
{
public:
    RecordingOpener();
    ~RecordingOpener() override;
    bool openFile(const QString &path) override;
    bool openUrl(const QUrl &url) override;
    bool showInFolder(const QString &path) override;

    QList<QUrl> urls;
    // Results of the next openUrl calls; true when empty.
    QList<bool> results;
};

} // namespace vctest
