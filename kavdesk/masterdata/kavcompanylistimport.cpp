/*
 * Collects new company rows in memory, separately for each list, and writes them to the database
 * in one transaction. addRecord and addTexts both build their values in the order of rowColumns,
 * with the category first. write() submits the models' pending edits, inserts the collected rows,
 * commits or rolls back, and then reads the models again. The first error is kept in m_error, and
 * a valid m_error is what makes the later steps stand still.
 */
#include "kavcompanylistimport.h"

#include "windowport.h"
#include "kavdocument.h"
#include "kavdocumenttransactions.h"
#include "kavdocumentmodels.h"
#include "kavsqltablemodel.h"
#include "ovxaddressfile.h"

#include <QCoreApplication>

namespace {
// The index is the field number, so the order also fixes the columns of the new rows and the
// meaning of every field map.
const KAVImportField Fields[KAVImportFieldCount] = {
    {"type", 64},      {"firstname", 64}, {"lastname", 64},  {"company", 128}, {"street", 128}, {"plz", 16},
    {"city", 64},      {"telephone", 64}, {"telefax", 64},   {"mobile", 64},   {"email", 128},
};

// category, then the fields in field number order.
QStringList rowColumns()
{
    QStringList columns{QStringLiteral("category")};
    for (const KAVImportField &field : Fields)
        columns << QString::fromLatin1(field.column);
    return columns;
}

// Any number other than 1 goes to the second list, matching the category the add methods write.
int listIndex(int list)
{
    return list == 1 ? 0 : 1;
}
} // namespace

const KAVImportField &kavImportField(int fieldNumber)
{
    // Numbers out of range are clamped: -3 gives the type, 20 the e-mail.
    return Fields[qBound(0, fieldNumber, KAVImportFieldCount - 1)];
}

KAVCompanyListImport::KAVCompanyListImport(KAVDocument *document)
    : m_document(document)
    , m_rows{OvxCompanyRows(rowColumns()), OvxCompanyRows(rowColumns())}
{
}

void KAVCompanyListImport::addRecord(int list, const QStringList &record, const QMap<int, int> &fieldMap)
{
    // Every field starts as an empty but non-null string, so fields without a column are not
    // written as NULL.
    QVector<QVariant> values(1 + KAVImportFieldCount, QStringLiteral(""));
    values[0] = list == 1 ? 1 : 2;
    for (auto it = fieldMap.constBegin(); it != fieldMap.constEnd(); ++it) {
        if (it.key() < 0 || it.key() >= KAVImportFieldCount)
            continue;
        bool cut = false;
        // Index 0 holds the category, so field 3, the company, goes to values[4].
        values[1 + it.key()] =
            OvxAddressFile::truncated(OvxAddressFile::field(record, it.value()), Fields[it.key()].maxLength, &cut);
        if (cut)
            ++m_cutFields;
    }
    m_rows[listIndex(list)].append(values);
}

void KAVCompanyListImport::addTexts(int list, const QStringList &texts)
{
    // The braces make a vector with one element, the category; the fields are appended behind it.
    QVector<QVariant> values{list == 1 ? 1 : 2};
    for (int number = 0; number < KAVImportFieldCount; ++number) {
        const QString text = texts.value(number);
        values << (text.isNull() ? QStringLiteral("") : text);
    }
    m_rows[listIndex(list)].append(values);
}

void KAVCompanyListImport::fail(const QSqlError &error, int line)
{
    // An error that is not valid is replaced, because write() recognises a failure by
    // m_error.isValid() alone.
    m_error = error.isValid() ? error : QSqlError(QString(), QStringLiteral("write failed"), QSqlError::UnknownError);
    m_errorLine = line;
}

bool KAVCompanyListImport::write()
{
    KAVSqlTableModel *lists[] = {m_document->models().modelCompany1(), m_document->models().modelCompany2()};
    QSqlDatabase db = m_document->connection();
    m_error = QSqlError();
    if (!m_document->transactions().begin())
        fail(db.lastError(), __LINE__);
    bool submitted[2] = {false, false};
    for (int list = 0; list < 2; ++list) {
        KAVSqlTableModel *model = lists[list];
        if (m_error.isValid() || !model || !model->isDirty())
            continue;
        model->fetchAll();
        // Noted before submitting, since a model submitted successfully is no longer dirty and the
        // last loop must still read it again.
        submitted[list] = true;
        if (!model->submitAll())
            fail(model->lastError(), __LINE__);
    }
    for (int list = 1; list <= 2 && !m_error.isValid(); ++list) {
        const OvxCompanyRows &rows = m_rows[listIndex(list)];
        if (rows.isEmpty())
            continue;
        QSqlError error;
        // Archived copies keep their places: new rows follow them too.
        const int highest = OvxCompanyRows::highestPos(db, {list, -list}, &error);
        if (highest < 0 || !rows.insert(db, highest + 1, &error))
            fail(error, __LINE__);
    }
    if (m_error.isValid()) {
        m_document->transactions().rollback();
    } else if (!m_document->transactions().end()) {
        // A failed commit is recorded as an error too, so the models are reverted and read again
        // below.
        fail(QSqlError(QString(), QStringLiteral("COMMIT failed"), QSqlError::TransactionError), __LINE__);
    }
    const bool ok = !m_error.isValid();
    // The lists read again show the new rows; they are fetched as far as their users look (those
    // that go through all rows fetch them all first).
    for (int list = 1; list <= 2; ++list) {
        KAVSqlTableModel *model = lists[list - 1];
        // After a success, a list with neither new rows nor submitted edits is left as it is.
        // After a failure both are read again.
        if (!model || (ok && m_rows[listIndex(list)].isEmpty() && !model->isDirty() && !submitted[list - 1]))
            continue;
        // Drops the pending edits, which belong to the transaction that was not carried out.
        if (!ok)
            model->revertAll();
        model->select();
    }
    // The collected rows are kept, so added() still gives their number for the report.
    return ok;
}

void kavReportImport(QWidget *parent, const QString &title, const QString &windowIcon, int appended, int cutFields)
{
    ovx::Message box;
    box.icon = ovx::BoxIcon::Information;
    box.window = parent;
    box.title = title;
    box.windowIcon = windowIcon;
    box.text = QCoreApplication::translate("KAVCompanyListImport", "%1 Adressen wurden der Firmenliste hinzugefügt.")
                   .arg(appended);
    ovx::WindowPort(parent).ask(box);
    // The second box appears only when something was cut; it reuses the first one's title and
    // icons.
    if (cutFields <= 0)
        return;
    box.text = QCoreApplication::translate("KAVCompanyListImport", "Für %1 Adressfelder wurden Texte gekürzt, da sie "
                                                                   "für die Firmenliste zu lang waren.")
                   .arg(cutFields);
    ovx::WindowPort(parent).ask(box);
}
