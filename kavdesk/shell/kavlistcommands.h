#pragma once
// The list commands of the main window's print menu: the list printout of each report category,
// the company list after the output choice and the empty report form; and the data export: the
// CSV export of the report categories, the project data sheet and the report templates.
#include "kavwindowcommands.h"

#include <QStringList>

enum class KAVListKind;

class KAVListCommands : public KAVWindowCommands
{
    Q_OBJECT

public:
    explicit KAVListCommands(KAVMainWindow *window);

    // The commands whose subsystem is there.
    QStringList commands() const;

    // The list dialog of a list kind for the current report; nothing without one.
    void runListDialog(KAVListKind listKind);
    void printCompanyList();
    void printEmptyForm();

    void exportData();
    void printProjectDataSheet();
    // The project data sheet in a preview window (the project data dialog's "Drucken").
    void previewProjectDataSheet();
    void printOwnReport();
    void openReportDesigner();
};
