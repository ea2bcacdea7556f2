#pragma once
// What the main window asks of the report editor: its own report commands, the document's
// decisions, the report list's pie menu and the calendar reach the editor through it. The
// report editor implements it and hands it to the window through its service (placeReportEditor).
#include <QDate>

class KAVReportEditorPort
{
public:
    virtual ~KAVReportEditorPort();

    // Moves the focus to the form, so that a field being edited hands its value over, and
    // submits when the form was modified; asks nothing. False when the report could not be
    // written (the user was told, the edits stay): the caller then stops.
    virtual bool actionAskForSubmit() = 0;
    // Shows the report in that row of the model of all reports (-1: none), on a tab (-1: the
    // tab shown).
    virtual void actionGoto(int row, int tab) = 0;
    // Shows the first report of that inspection date; false when there is none.
    virtual bool actionGotoDate(const QDate &date) = 0;
    // Shows the first report (none in an empty diary) and lets the report list select it.
    virtual void actionToFirst() = 0;
    // Lets the report list and the form's grids select that row of the model of all reports,
    // once the events waiting now are handled.
    virtual void selectRowInLists(int row) = 0;
    // The row of the report shown; -1 for none.
    virtual int currentRow() const = 0;
    // Redraws the state line, the dictation button and the editable state.
    virtual void updateGui() = 0;
    virtual void setSynchButtonVisible(bool visible) = 0;

    // The commands on whole reports: new, insert, renumber, author, delete and copy. They are
    // carried out only while hasReportCommands is true; the window offers them no earlier.
    // Confirmations, refusals and messages are theirs.
    virtual bool hasReportCommands() const = 0;
    // The new report's row; -1 when none was made.
    virtual int actionNew() = 0;
    virtual void actionInsert() = 0;
    virtual void actionCopy() = 0;
    virtual void actionDelete() = 0;
    virtual void actionEntryChangeUID() = 0;
    // The user id this installation gives new reports.
    virtual void actionSettingsChangeUID() = 0;
    virtual void actionAlterNumber() = 0;
};
