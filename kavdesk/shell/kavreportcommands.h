#pragma once
// The main window's commands on whole reports, from the menus and from the report list's pie
// menu: each is carried out by the report editor and settles the report shown first, except
// renumbering and the author, which settle it themselves; and the mail of a report through the
// one mail dialog the window keeps.
#include "kavwindowcommands.h"

#include <QStringList>

class KAVEntryListView;
class KAVMainWindowForm;
class QAction;
class KAVMailView;

class KAVReportCommands : public KAVWindowCommands
{
    Q_OBJECT

public:
    explicit KAVReportCommands(KAVMainWindow *window);

    // The commands on whole reports: enabled while the report editor carries them out.
    static QStringList names();
    // Their actions in the window's form, in the same order.
    static QList<QAction *> actions(const KAVMainWindowForm &form);
    // Those of them that change only a report not yet finished.
    static bool isDraftOnly(const KAVMainWindowForm &form, const QAction *action);
    // The report editor carries out the commands on whole reports.
    bool hasReportCommands() const;
    // That, and a diary is open.
    bool isReady() const;
    // The mail dialog when the data export is wired in; the report list's mail command then
    // sends its report.
    void createMailDialog(KAVEntryListView *list);
    // The mail command while the mail dialog is there.
    QStringList mailCommands() const;

    // Nothing without an open diary.
    void newReport();
    void insertReport();
    void copyReport();
    void deleteReport();
    void alterNumber();
    void changeAuthor();
    void changeOwnAuthor();
    // The current report through the mail dialog; a warning without one.
    void sendReport();

public slots:
    // The report list's pie commands for the report in a row of the report model.
    void alterListReportNumber(int row);
    void copyListReport(int row);
    void deleteListReport(int row);
    void changeListReportAuthor(int row);
    void mailListReport(int row);

private:
    // The four steps of a pie command: submit, go to the row, select it everywhere, command.
    bool gotoListRow(int row);
    void runMailDialog(int entryId);

    KAVMailView *m_mailDialog = nullptr;
};
