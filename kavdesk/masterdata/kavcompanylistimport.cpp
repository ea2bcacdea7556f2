#include "kavcompanylistimport.h"

#include "asker.h"
#include "kavdocument.h"
#include "kavsqltablemodel.h"
#include "ovxaddressfile.h"

#include <QCoreApplication>

namespace {
const KAVImportField Fields[KAVImportFieldCount] = {
    {"type", 64},      {"firstname", 64}, {"lastname", 64},  {"company", 128}, {"street", 128}, {"plz", 16},
    {"city", 64},      {"telephone", 64}, {"telefax", 64},   {"mobile", 64},   {"email", 128},
};
} // namespace

const KAVImportField &kavImportField(int fieldNumber)
{
    return Fields[qBound(0, fieldNumber, KAVImportFieldCount - 1)];
}

KAVCompanyListImport::KAVCompanyListImport(KAVDocument *document)
    : m_document(document)
{
}

bool KAVCompanyListImport::appendRecord(int list, const QStringList &record, const QMap<int, int> &fieldMap)
{
    KAVSqlTableModel *model = list == 1 ? m_document->modelCompany1() : m_document->modelCompany2();
    if (!model)
        return false;
    const int row = list == 1 ? m_document->appendCompany1(QStringLiteral("")) : m_document->appendCompany2();
    if (row < 0)
        return false;
    for (auto it = fieldMap.constBegin(); it != fieldMap.constEnd(); ++it) {
        if (it.key() < 0 || it.key() >= KAVImportFieldCount)
            continue;
        const KAVImportField &field = Fields[it.key()];
        bool cut = false;
        const QString text = OvxAddressFile::truncated(OvxAddressFile::field(record, it.value()), field.maxLength, &cut);
        if (cut)
            ++m_cutFields;
        model->setValueAt(row, QString::fromLatin1(field.column), text, Qt::EditRole);
    }
    return true;
}

bool KAVCompanyListImport::writeLists()
{
    KAVSqlTableModel *lists[] = {m_document->modelCompany1(), m_document->modelCompany2()};
    m_error = QSqlError();
    m_document->beginTransaction();
    bool ok = true;
    for (KAVSqlTableModel *model : lists) {
        if (!model)
            continue;
        model->fetchAll();
        if (!model->submitAll()) {
            ok = false;
            m_error = model->lastError();
            m_errorLine = __LINE__;
            break;
        }
    }
    if (!ok) {
        m_document->rollbackTransaction();
    } else if (!m_document->endTransaction()) {
        ok = false;
        m_error = QSqlError(QString(), QStringLiteral("COMMIT failed"), QSqlError::TransactionError);
        m_errorLine = __LINE__;
    }
    for (KAVSqlTableModel *model : lists) {
        if (!model)
            continue;
        if (!ok)
            model->revertAll();
        model->select();
        model->fetchAll();
    }
    return ok;
}

void kavReportImport(QWidget *parent, const QString &title, const QString &windowIcon, int appended, int cutFields)
{
    ovx::AskRequest box;
    box.icon = QMessageBox::Information;
    box.parent = parent;
    box.title = title;
    box.windowIcon = windowIcon;
    box.text = QCoreApplication::translate("KAVCompanyListImport", "%1 Adressen wurden der Firmenliste hinzugefügt.")
                   .arg(appended);
    ovx::Asker::instance()->ask(box);
    if (cutFields <= 0)
        return;
    box.text = QCoreApplication::translate("KAVCompanyListImport", "Für %1 Adressfelder wurden Texte gekürzt, da sie "
                                                                   "für die Firmenliste zu lang waren.")
                   .arg(cutFields);
    ovx::Asker::instance()->ask(box);
}
