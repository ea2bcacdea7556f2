#pragma once
// What every address import shares: the company fields an import may fill with their columns and
// longest texts, appending one address to company list 1 or 2 of the open diary, and writing
// both lists in one transaction. An import run from the project data dialog leaves its rows
// pending there; that dialog's OK writes them with everything else.
#include <QMap>
#include <QSqlError>
#include <QString>
#include <QStringList>

class KAVDocument;
class QWidget;

// The company fields by field number (0 type, 1 first name ... 10 e-mail).
struct KAVImportField {
    const char *column;
    int maxLength;
};
constexpr int KAVImportFieldCount = 11;
const KAVImportField &kavImportField(int fieldNumber);

class KAVCompanyListImport
{
public:
    explicit KAVCompanyListImport(KAVDocument *document);

    // Appends a row to list 1 (persons, empty type) or 2 and fills the mapped fields (field
    // number -> record column, ascending), each cut to its longest text; false when the list
    // refused the row.
    bool appendRecord(int list, const QStringList &record, const QMap<int, int> &fieldMap);
    int cutFields() const { return m_cutFields; }

    // Both lists written in one transaction. On failure nothing of them is written, the lists
    // are read again (their pending rows are gone) and the error and the line are kept.
    bool writeLists();
    QSqlError error() const { return m_error; }
    int errorLine() const { return m_errorLine; }

private:
    KAVDocument *m_document;
    int m_cutFields = 0;
    QSqlError m_error;
    int m_errorLine = -1;
};

// The information boxes after an import: the number of addresses appended and, when texts were
// cut, the number of cut fields (window icon: a resource path, empty for the application's).
void kavReportImport(QWidget *parent, const QString &title, const QString &windowIcon, int appended, int cutFields);
