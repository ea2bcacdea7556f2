#pragma once
// Diaries of numbered reports with a report form that carries out the commands on whole
// reports, and the scripted answers of the dialogs those commands run.
#include "diaryfixture.h"
#include "kaventrywidget.h"

#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <memory>

class KAVAllEntryTableModel;
class QDialog;

namespace editortest {

// Gives every report form built from now on the commands on whole reports (the tests' base
// takes them away again after each test).
void installReportActions();

class NumberedDiary
{
public:
    // Reports with these stored numbers in this order (ids 1, 2, …, inspection dates one day
    // apart from 2024-01-01; a number without draft mark is finished), the project row with
    // the counter; extra rows go in first.
    explicit NumberedDiary(const QStringList &numbers, int counter = 0,
                           const std::function<void(ovxtest::DiaryFixture &)> &extra = {});
    ~NumberedDiary();

    bool isValid() const { return doc != nullptr; }
    KAVAllEntryTableModel *reports() const;
    // The stored numbers as the file holds them, in id order.
    QStringList storedNumbers();
    int storedCounter();
    // The number text of the report the form shows; empty for none.
    QString shownNumber() const;
    // Sorts the reports by number as the report list does.
    void sortByNumber(Qt::SortOrder order);

    ovxtest::DiaryFixture diary;
    KAVDocument *doc = nullptr;
    std::unique_ptr<KAVEntryWidget> form;
};

// Runs every dialog through the script while it lives: the script fills the dialog in and
// returns its result, as the user would by clicking.
class DialogScript
{
public:
    explicit DialogScript(std::function<int(QDialog *)> script);
    ~DialogScript();
    // Dialogs run so far.
    int runs = 0;

private:
    std::function<int(QDialog *)> m_script;
};

// A script that answers the number dialogs with a number and an index letter (0: none).
std::function<int(QDialog *)> chooseNumber(int number, int letter);
// A script that enters the text in the one-line input and confirms it with OK.
std::function<int(QDialog *)> enterText(const QString &text);

} // namespace editortest
