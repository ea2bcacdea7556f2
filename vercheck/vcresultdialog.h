#pragma once
// One result dialog of an update check (updates, errors, up to date): its texts and what its
// buttons store and open. The widgets bind it; a presenter shows it, and tests replace the
// presenter so checks run without a window.
#include "vctexts.h"

#include <QByteArray>
#include <QString>

namespace vercheck {

// What a check found; the dialogs read it.
struct RunState {
    bool velmoraMode = false;
    bool silent = false;
    Language language = German;
    QString programFolder;
    QString dataFolder;
    QString errorText;     // "\r\n"-separated lines
    QByteArray updateList; // "\r\n"-separated lines, Windows-1252
    QByteArray serverText; // what versions_known.txt receives
};

// Files of the data folder.
QString known_versions_path(const RunState &state);
QString error_messages_path(const RunState &state);    // msg1.txt
QString uptodate_messages_path(const RunState &state); // msg2.txt

class ResultDialog
{
public:
    enum Id { Updates = 101, Errors = 102, UpToDate = 103 };
    // Button 1 is Update (101) or OK (102, 103); button 2 is Cancel (101 only).
    enum Button { MainButton = 1, CancelButton = 2 };

    ResultDialog(Id id, const RunState &state);

    Id id() const { return m_id; }
    const RunState &state() const { return m_state; }
    static QString title();

    // The list control: the update list (101) or the error lines (102).
    QString listText() const;
    // The heading of 102 or the message of 103.
    QString headingText() const;
    QString checkBoxText() const;
    // Only a silent check offers "don't show again".
    bool checkBoxVisible() const;
    // Text of the download message box shown by the Update button.
    QString downloadMessage() const;

    // A button was pressed with the check box as given; returns the dialog's result (1).
    int press(Button button, bool checked);
    // The window's close box: nothing is stored; returns 0.
    int closeBox();

private:
    void openDownload();

    Id m_id;
    const RunState &m_state;
};

// Shows a result dialog modally and returns its result.
class ResultDialogPresenter
{
public:
    virtual ~ResultDialogPresenter();
    virtual int present(ResultDialog &dialog) = 0;
};

} // namespace vercheck
