/*
 * Puts one entry into a fresh diary and opens a manually submitted model on it, so unsubmitted
 * edits show in model() while storedProgress() still reads the old text from the database.
 */
#include "reportfixture.h"

#include "kavrichtextedit.h"
#include "kavspellcheckercompletertextedit.h"

namespace spellingtest {

ReportFixture::ReportFixture(const QString &progress)
{
    // A negative insert result means failure. Returning here leaves m_model null, so check
    // isValid() before calling progressIndex(), which dereferences it.
    if (!m_diary.isValid() || m_diary.insert(QStringLiteral("entry"), {{QStringLiteral("number"), QStringLiteral("001")},
                                                                          {QStringLiteral("progress"), progress}}) < 0)
        return;
    m_model.reset(new QSqlTableModel(nullptr, m_diary.db()));
    m_model->setTable(QStringLiteral("entry"));
    m_model->setEditStrategy(QSqlTableModel::OnManualSubmit);
    m_valid = m_model->select() && m_model->rowCount() == 1;
}

QModelIndex ReportFixture::progressIndex() const
{
    return m_model->index(0, m_model->fieldIndex(QStringLiteral("progress")));
}

QString ReportFixture::storedProgress()
{
    return m_diary.scalar(QStringLiteral("SELECT progress FROM entry")).toString();
}

QString storedHtml(const QString &plainText)
{
    KAVRichTextEdit field;
    field.editor()->setPlainText(plainText);
    return field.editor()->toHtml();
}

} // namespace spellingtest
