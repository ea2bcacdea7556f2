#pragma once
// What every address import shares: the company fields an import may fill with their columns and
// longest texts, and the new rows of company lists 1 and 2 collected in one pass and written in
// one transaction after whatever the lists hold pending, each list's rows after its highest
// position.
#include <QMap>
#include <QSqlError>
#include <QString>
#include <QStringList>

#include "ovxcompanyrows.h"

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

    // A new row of list 1 (persons) or 2 with the mapped fields (field number -> record
    // column), each cut to its longest text, the others empty. Nothing is written yet.
    void addRecord(int list, const QStringList &record, const QMap<int, int> &fieldMap);
    // A new row with the texts of fields 0 to 10 as they are; a null or missing text is empty.
    void addTexts(int list, const QStringList &texts);
    // Room for that many new rows of a list.
    void reserve(int list, int rows) { m_rows[list == 1 ? 0 : 1].reserve(rows); }
    int added() const { return m_rows[0].size() + m_rows[1].size(); }
    int cutFields() const { return m_cutFields; }

    // The pending changes of both lists, then the new rows, in one transaction; afterwards the
    // lists that changed are read again and show the new rows at their ends. On failure nothing
    // of it is written, the lists are read again (their pending changes are gone) and the error
    // and the line are kept.
    bool write();
    QSqlError error() const { return m_error; }
    int errorLine() const { return m_errorLine; }

private:
    void fail(const QSqlError &error, int line);

    KAVDocument *m_document;
    OvxCompanyRows m_rows[2];
    int m_cutFields = 0;
    QSqlError m_error;
    int m_errorLine = -1;
};

// The information boxes after an import: the number of addresses appended and, when texts were
// cut, the number of cut fields (window icon: a resource path, empty for the application's).
void kavReportImport(QWidget *parent, const QString &title, const QString &windowIcon, int appended, int cutFields);
