#pragma once
// The report form's commands on whole reports, carried out on the form's diary: a new report,
// a report inserted under a number of the user's choice, a new number, the author of a report
// and the installation's user id, finishing, deleting and copying. kavWireReportEditor installs
// them for every report form. A report just made is followed by its id, not by its number or
// row, since writing the report model sorts the rows again.
// Topics: kaventryreportactions.cpp (shared steps, finishing, deleting, copying),
// kaventryreportactions_numbers.cpp (new, inserted and renumbered reports),
// kaventryreportactions_authors.cpp (author and user id).
#include "kaventryreportcommands.h"

#include <QCoreApplication>
#include <QString>
#include <QVariant>

#include <functional>

class KAVAllEntryTableModel;
class KAVDocument;
class KAVSqlTableModel;
class QWidget;

class KAVEntryReportActions : public KAVEntryReportCommands
{
    Q_DECLARE_TR_FUNCTIONS(KAVEntryWidget)
public:
    explicit KAVEntryReportActions(KAVEntryWidget *form);

    int actionNew() override;
    void actionInsert() override;
    void actionAlterNumber() override;
    void actionEntryChangeUID() override;
    void actionSettingsChangeUID() override;
    void finishReport() override;
    void actionDelete() override;
    void actionCopy() override;

    // The finishing question for a report's dictation id and the dictation's recording status
    // (invalid when it has none).
    static QString finishQuestion(int audioId, const QVariant &status);

private:
    KAVDocument *document() const;
    KAVAllEntryTableModel *reports() const;
    int entryIdAt(int row) const;
    bool isLocked(int row) const;
    // Shows the report with that id and lets the report list select its row;
    // nothing is shown when there is no such report.
    void showReport(int entryId);

    // kaventryreportactions_numbers.cpp
    // Whether a report other than the excepted row has the number text.
    bool numberInUse(const QString &number, int exceptedRow) const;
    // False when a predecessor file used the number and the user does not want it again.
    bool confirmPredecessorNumber(const QString &number, QWidget *parent) const;
    int entryCounter() const;
    void setEntryCounter(int counter);
    // Writes the project row (the counter) and the reports (a number, an author) together;
    // false after a failure, which is shown and leaves neither pending.
    bool writeProjectAndReports(const QString &doing);
    // A new report with the next number, written in one transaction with the counter and, when
    // given, the changes the step makes to the pending row (a chosen number): all or nothing.
    // The new report's id; 0 when none was made (a refusal told the user, a failure is shown),
    // after which the report and project rows are as before.
    int appendReport(const QString &doing, const std::function<void(int row)> &step = {});
    // After a rollback: the report and project rows read again.
    void reloadReportRows();

    // kaventryreportactions_authors.cpp
    // Runs the user-id input; false when it was cancelled.
    bool askUserId(const QString &title, const QString &prompt, const QString &label, const QString &text,
                   int minimumWidth, int minimumHeight, QString &entered);

    // kaventryreportactions.cpp
    // The recording status of a dictation, invalid without a row (an SQL error is shown).
    QVariant dictationStatus(int audioId) const;

    KAVEntryWidget *m_form;
};
