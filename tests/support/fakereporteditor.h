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
    void actionAskForSubmit() override { calls << QStringLiteral("submit"); }
    void actionGoto(int row, int tab) override { calls << QStringLiteral("goto:%1:%2").arg(row).arg(tab); }
    bool actionGotoDate(const QDate &date) override
    {
        calls << QStringLiteral("gotoDate:") + date.toString(Qt::ISODate);
        return reportDates.contains(date);
    }
    void actionCopy() override { calls << QStringLiteral("copy"); }
    void actionDelete() override { calls << QStringLiteral("delete"); }
    void actionEntryChangeUID() override { calls << QStringLiteral("changeUID"); }
    void actionAlterNumber() override { calls << QStringLiteral("alterNumber"); }

    QStringList calls;
    QList<QDate> reportDates;
};

} // namespace ovxtest
