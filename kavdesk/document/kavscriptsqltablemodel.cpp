/*
 * Translates between script values and the cells of one table model. A read picks the role for the
 * column, fetches the value by row or row id and converts it with variantToScriptValue; a write
 * turns the script value into a QVariant and hands it to the model in the edit role. Reads need
 * the engine of the running script call, so data and dataById are meant to be called from scripts.
 * Submitting and reverting act on the whole model, including what the editors have changed in it.
 */
#include "kavscriptsqltablemodel.h"

#include "kavallentrytablemodel.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "kavsqltablemodel.h"
#include "ovxtextdocument.h"

#include <QDate>
#include <QDateTime>
#include <QScriptEngine>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTime>

namespace {
// The role a script reads a column in: the stored value, except the report number, which
// scripts get as the program shows it (with the draft mark of its language), as they always
// did when the diary stored the mark.
int readRole(KAVSqlTableModel *model, const QString &field)
{
    // Both conditions count: a column called number in another table is read as stored. Writing
    // does not pass through here and takes the edit role for this column too.
    return field == QLatin1String("number") && qobject_cast<KAVAllEntryTableModel *>(model) ? Qt::DisplayRole
                                                                                            : Qt::EditRole;
}
} // namespace

KAVScriptSqlTableModel::KAVScriptSqlTableModel(KAVSqlTableModel *model, QObject *parent)
    : QObject(parent)
    , m_model(model)
{
}

QScriptValue KAVScriptSqlTableModel::variantToScriptValue(QScriptEngine *engine, const QVariant &value,
                                                          bool richTextField)
{
    // A database null can carry a type, for example a null int, which is valid and would otherwise
    // reach the script as 0 or as an empty text.
    if (!value.isValid() || value.isNull())
        return engine->nullValue();
    switch (value.userType()) {
    case QVariant::Bool:
        return QScriptValue(engine, value.toBool());
    case QVariant::Int:
    // The 64-bit value is narrowed to int, so whole numbers are expected to fit into 32 bits.
    case QVariant::LongLong:
        return QScriptValue(engine, value.toInt());
    case QVariant::UInt:
        return QScriptValue(engine, value.toUInt());
    case QVariant::Double:
        return QScriptValue(engine, value.toDouble());
    case QVariant::String: {
        const QString text = value.toString();
        // A rich-text field may also hold plain text, so the text itself is tested as well; only
        // real rich text is reduced.
        if (richTextField && ovx::isStoredRichText(text))
            return QScriptValue(engine, ovx::fragmentOfHtml(text).toPlainText());
        return QScriptValue(engine, text);
    }
    case QVariant::Date:
        // For example, 5 March 2024 becomes "2024-03-05", independent of the user's locale.
        return QScriptValue(engine, value.toDate().toString(Qt::ISODate));
    case QVariant::Time:
        return QScriptValue(engine, value.toTime().toString(Qt::ISODate));
    case QVariant::DateTime:
        return QScriptValue(engine, value.toDateTime().toString(Qt::ISODate));
    default:
        return QScriptValue(engine, value.toString());
    }
}

bool KAVScriptSqlTableModel::isRichTextField(const QString &field) const
{
    return KAVDocumentModels::isRichTextField(m_model->tableName(), field);
}

int KAVScriptSqlTableModel::rowCount()
{
    // The model loads its rows in blocks and counts just the loaded ones; a script looping up to
    // the count would otherwise stop too early.
    m_model->fetchAll();
    return m_model->rowCount();
}

int KAVScriptSqlTableModel::rowById(int id)
{
    // Gives -1 when no row has the id.
    return m_model->rowById(id);
}

int KAVScriptSqlTableModel::fieldIndex(const QString &field)
{
    return m_model->fieldIndex(field);
}

bool KAVScriptSqlTableModel::setData(int row, const QString &field, const QScriptValue &value)
{
    return m_model->setValueAt(row, field, value.toVariant(), Qt::EditRole);
}

QScriptValue KAVScriptSqlTableModel::data(int row, const QString &field)
{
    return variantToScriptValue(engine(), m_model->valueAt(row, field, readRole(m_model, field)), isRichTextField(field));
}

bool KAVScriptSqlTableModel::setDataById(int id, const QString &field, const QScriptValue &value)
{
    return m_model->setValueById(id, field, value.toVariant(), Qt::EditRole);
}

QScriptValue KAVScriptSqlTableModel::dataById(int id, const QString &field)
{
    return variantToScriptValue(engine(), m_model->valueById(id, field, readRole(m_model, field)), isRichTextField(field));
}

bool KAVScriptSqlTableModel::submitAll()
{
    // The fetching variant also loads the rows again after the submit, so row numbers up to the
    // full count stay usable for the script.
    return m_model->submitAllFetched();
}

bool KAVScriptSqlTableModel::revertAll()
{
    m_model->revertAll();
    // The model's revertAll returns nothing, so there is no failure to pass on.
    return true;
}
