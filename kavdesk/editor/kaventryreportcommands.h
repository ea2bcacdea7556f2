#pragma once
// The report form's commands on whole reports: a new or inserted report, a new number, the
// author and the user id, finishing, deleting and copying. They come with the report numbers
// and authors; the form forwards its slots of these names to the object its factory makes
// (KAVEntryWidget::setReportCommandsFactory) and, without one, offers none of them.
class KAVEntryWidget;

class KAVEntryReportCommands
{
public:
    virtual ~KAVEntryReportCommands();

    // The new report's row in the model of all reports; -1 when none was made.
    virtual int actionNew() = 0;
    virtual void actionInsert() = 0;
    virtual void actionAlterNumber() = 0;
    virtual void actionEntryChangeUID() = 0;
    virtual void actionSettingsChangeUID() = 0;
    // The form's "Bericht abschließen".
    virtual void finishReport() = 0;
    virtual void actionDelete() = 0;
    virtual void actionCopy() = 0;
};
