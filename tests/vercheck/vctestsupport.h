#pragma once
// Test ground of the update checker: the client pointed at a test port, and a presenter that
// records the result dialogs and answers them.
#include "platformfakes.h"
#include "testhttpserver.h"
#include "vcresultdialog.h"

#include <QList>
#include <QString>

namespace vctest {

// The HTTP server and the recording opener are the shared test ground's.
using ovxtest::closedPort;
using ovxtest::UrlRecordingOpener;
using ovxtest::TestHttpServer;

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

} // namespace vctest
