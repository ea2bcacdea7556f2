// Row ids drawn from the id generator of the project.
#include "woxprojectids.h"

#include "ovxidgenerator.h"
#include "woxproject.h"
#include "woxprojecttransactions.h"
#include "woxsqltablemodel.h"

namespace {
const QString IdField = QStringLiteral("id");
} // namespace

void WOXProjectIds::sqlTableIdGenerator(int /*row*/, QSqlRecord &record)
{
    // The table comes from the model that sent the signal. Called directly, without a sender, the
    // slot does nothing.
    auto *model = qobject_cast<WOXSqlTableModel *>(sender());
    if (!model)
        return;
    // An id already set in the record is kept; only null or 0 draws a new one.
    const QVariant current = record.value(IdField);
    if (!current.isNull() && current.toInt() != 0)
        return;
    const QString table = model->tableName();
    int id = 0;
    // Drawing the id and storing it as the counter share one transaction. If any step fails, id
    // goes back to 0, so no row gets an id the counter does not know.
    if (m_project.transactions().begin()) {
        id = OvxIdGenerator::nextId(m_project.connection(), table);
        if (id <= 0 || !OvxIdGenerator::storeCounter(m_project.connection(), table, id)) {
            id = 0;
            m_project.transactions().rollback();
        } else if (!m_project.transactions().end()) {
            id = 0;
        }
    } else {
        m_project.transactions().rollback();
    }
    // Without a drawn id the field stays empty and the model refuses the row.
    if (id > 0) {
        // Qt leaves fields not marked as generated out of the INSERT.
        record.setGenerated(IdField, true);
        record.setValue(IdField, id);
    }
}

bool WOXProjectIds::setIdCounter(int counter, const QString &table)
{
    if (!m_project.transactions().begin()) {
        m_project.transactions().rollback();
        return false;
    }
    if (!OvxIdGenerator::storeCounter(m_project.connection(), table, counter)) {
        m_project.transactions().rollback();
        return false;
    }
    return m_project.transactions().end();
}
