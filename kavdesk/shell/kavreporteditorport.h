#pragma once
// What the main window's report commands ask of the report editor: the report list's pie menu
// and the calendar reach the editor through it. The report editor implements it and hands it
// to the window through the shell hook reportEditor.
#include <QDate>

class KAVReportEditorPort
{
public:
    virtual ~KAVReportEditorPort();

    // Moves the focus to the form, so that a field being edited hands its value over, and
    // submits when the form was modified; asks nothing.
    virtual void actionAskForSubmit() = 0;
    // Shows the report in that row of the model of all reports (-1: none), on a tab (-1: the
    // tab shown).
    virtual void actionGoto(int row, int tab) = 0;
    // Shows the first report of that inspection date; false when there is none.
    virtual bool actionGotoDate(const QDate &date) = 0;
    // The commands on the report shown; confirmations, refusals and messages are theirs.
    virtual void actionCopy() = 0;
    virtual void actionDelete() = 0;
    virtual void actionEntryChangeUID() = 0;
    virtual void actionAlterNumber() = 0;
};
