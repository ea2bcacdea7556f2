/*
 * Builds diaries from a list of report numbers and answers the dialogs that commands on them open.
 * NumberedDiary inserts project, extra rows and reports, opens the diary and installs the commands
 * factory before it builds the form. A DialogScript must be alive when a command runs; it passes
 * each dialog to a function such as those from chooseNumber or enterText.
 */
#include "reportactionsfixture.h"

#include "dialogrunner.h"
#include "kavallentrytablemodel.h"
#include "kavdocument.h"
#include "kavreportnumbers.h"
#include "kavdocumentmodels.h"
#include "kaventryreportactions.h"

#include <QDate>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace editortest {

void installReportActions()
{
    KAVEntryWidget::setReportCommandsFactory([](KAVEntryWidget *form) { return new KAVEntryReportActions(form); });
}

NumberedDiary::NumberedDiary(const QStringList &numbers, int counter,
                             const std::function<void(ovxtest::DiaryFixture &)> &extra)
{
    diary.insert("kav", {{"id", 1}, {"name", "Halle"}, {"entrycounter", counter}});
    if (extra)
        extra(diary);
    // An opening bracket decides what counts as a draft: "001" and "002 (Entwurf)" become id 1,
    // locked, dated 2024-01-01, and id 2, not locked, dated 2024-01-02.
    for (int i = 0; i < numbers.size(); ++i)
        diary.insert("entry", {{"id", i + 1}, {"number", numbers[i]}, {"locked", !numbers[i].contains('(')},
                               {"user_id", ""},
                               {"inspection_date", QDate(2024, 1, 1).addDays(i)}});
    doc = diary.open();
    if (!doc)
        return;
    doc->models().setupMasterModels();
    installReportActions();
    form = std::make_unique<KAVEntryWidget>();
    form->slotDocumentOpened(doc);
}

NumberedDiary::~NumberedDiary()
{
    form.reset();
}

KAVAllEntryTableModel *NumberedDiary::reports() const
{
    return doc->models().modelEntryAll();
}

QStringList NumberedDiary::storedNumbers()
{
    return ovxtest::columnValues(diary.db(), QStringLiteral("SELECT number FROM entry ORDER BY id"));
}

int NumberedDiary::storedCounter()
{
    return diary.scalar(QStringLiteral("SELECT entrycounter FROM kav WHERE id = 1")).toInt();
}

QString NumberedDiary::shownNumber() const
{
    // currentRow is a row of the model, not a report id; -1 means that no report is shown.
    return form->currentRow() == -1 ? QString() : doc->numbers().entryNumberText(form->currentRow());
}

void NumberedDiary::sortByNumber(Qt::SortOrder order)
{
    reports()->sort(reports()->fieldIndex(QStringLiteral("number")), order);
    reports()->fetchAll();
}

DialogScript::DialogScript(std::function<int(QDialog *)> script)
    : m_script(std::move(script))
{
    // The runner keeps a pointer to this object, and there is one runner for the program: a second
    // script replaces the first, and the end of either leaves none.
    ovx::setDialogRunner([this](QDialog *dialog) {
        ++runs;
        return m_script(dialog);
    });
}

DialogScript::~DialogScript()
{
    ovx::setDialogRunner({});
}

std::function<int(QDialog *)> chooseNumber(int number, int letter)
{
    return [number, letter](QDialog *dialog) {
        dialog->findChild<QSpinBox *>(QStringLiteral("spinBoxNumber"))->setValue(number);
        dialog->findChild<QSpinBox *>(QStringLiteral("spinBoxLetter"))->setValue(letter);
        // Clicking OK lets the dialog's own checks run; if it refuses the input, result() is not
        // Accepted.
        dialog->findChild<QPushButton *>(QStringLiteral("pushButtonOK"))->click();
        return dialog->result();
    };
}

std::function<int(QDialog *)> enterText(const QString &text)
{
    return [text](QDialog *dialog) {
        auto *line = dialog->findChild<QLineEdit *>(QStringLiteral("leText"));
        // Selecting everything first makes insert replace the old text. Unlike setText, insert
        // also respects a validator on the line.
        line->selectAll();
        line->insert(text);
        dialog->findChild<QPushButton *>(QStringLiteral("pushButtonOK"))->click();
        return dialog->result();
    };
}

} // namespace editortest
