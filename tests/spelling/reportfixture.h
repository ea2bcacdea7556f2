#pragma once
// A small diary with one report whose progress text is given, and a table model over its
// entry table as the report form hands it to the enlarged editor.
#include "diaryfixture.h"

#include <QSqlTableModel>
#include <memory>

namespace spellingtest {

class ReportFixture
{
public:
    explicit ReportFixture(const QString &progress);

    bool isValid() const { return m_valid; }
    QSqlTableModel *model() const { return m_model.get(); }
    QModelIndex progressIndex() const;
    // The progress text as the diary file holds it.
    QString storedProgress();

private:
    ovxtest::DiaryFixture m_diary;
    std::unique_ptr<QSqlTableModel> m_model;
    bool m_valid = false;
};

// HTML as the report form stores it: the document of an edit with the 8.25 pt base font.
QString storedHtml(const QString &plainText);

} // namespace spellingtest
