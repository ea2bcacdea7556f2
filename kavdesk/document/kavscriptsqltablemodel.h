#pragma once
// The script view of one of the document's table models: cells addressed by row or row id and
// by column name, values converted between the script and the model, submit and revert. It
// stands for the very model the editors use; the script document owns it.
#include <QObject>
#include <QScriptValue>
#include <QScriptable>
#include <QVariant>

class KAVSqlTableModel;
class QScriptEngine;

class KAVScriptSqlTableModel : public QObject, protected QScriptable
{
    Q_OBJECT
public:
    KAVScriptSqlTableModel(KAVSqlTableModel *model, QObject *parent);

    KAVSqlTableModel *model() const { return m_model; }

    // A column value as a script value: null for a null or invalid value, numbers and
    // booleans as they are, the rich text of a rich-text field (the report texts) as its plain
    // text, every other text exactly as stored (markup characters are the user's own), dates
    // and times in ISO form, anything else as its text.
    static QScriptValue variantToScriptValue(QScriptEngine *engine, const QVariant &value, bool richTextField);

    Q_INVOKABLE int rowCount();
    Q_INVOKABLE int rowById(int id);
    Q_INVOKABLE int fieldIndex(const QString &field);
    Q_INVOKABLE bool setData(int row, const QString &field, const QScriptValue &value);
    Q_INVOKABLE QScriptValue data(int row, const QString &field);
    Q_INVOKABLE bool setDataById(int id, const QString &field, const QScriptValue &value);
    Q_INVOKABLE QScriptValue dataById(int id, const QString &field);
    Q_INVOKABLE bool submitAll();
    Q_INVOKABLE bool revertAll();

private:
    bool isRichTextField(const QString &field) const;

    KAVSqlTableModel *m_model;
};
