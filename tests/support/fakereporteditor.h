#pragma once
// A report editor for the main window's tests: records the commands it is given and finds
// reports on the dates it is told.
#include "kavreporteditorport.h"

#include <QDate>
#include <QList>
#include <QStringList>

namespace ovxtest {

class FakeReportEditor : public KAVReportEditorPort
{
public:
    bool actionAskForSubmit() override
    {
        calls << QStringLiteral("submit");
        return submits;
    }
    void actionGoto(int row, int tab) override
    {
        calls << QStringLiteral("goto:%1:%2").arg(row).arg(tab);
        row_ = row;
    }
    bool actionGotoDate(const QDate &date) override
    {
        calls << QStringLiteral("gotoDate:") + date.toString(Qt::ISODate);
        return reportDates.contains(date);
    }
    void actionToFirst() override { calls << QStringLiteral("first"); }
    void selectRowInLists(int row) override { selected << row; }
    int currentRow() const override { return row_; }
    // Redraws and the synchronisation button are counted apart from the commands.
    void updateGui() override { ++updates; }
    void setSynchButtonVisible(bool visible) override { synchVisible = visible; }
    bool hasReportCommands() const override { return reportCommands; }
    int actionNew() override
    {
        calls << QStringLiteral("new");
        return -1;
    }
    void actionInsert() override { calls << QStringLiteral("insert"); }
    void actionCopy() override { calls << QStringLiteral("copy"); }
    void actionDelete() override { calls << QStringLiteral("delete"); }
    void actionEntryChangeUID() override { calls << QStringLiteral("changeUID"); }
    void actionSettingsChangeUID() override { calls << QStringLiteral("settingsUID"); }
    void actionAlterNumber() override { calls << QStringLiteral("alterNumber"); }

    QStringList calls;
    // The rows the report list was told to select.
    QList<int> selected;
    // What actionAskForSubmit answers: false when the report could not be written.
    bool submits = true;
    QList<QDate> reportDates;
    bool reportCommands = true;
    int updates = 0;
    int synchVisible = -1;
    int row_ = -1;
};

} // namespace ovxtest
