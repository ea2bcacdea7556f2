#pragma once
// The registration of the grid columns and text fields that carry a stored word list; the
// lists themselves are kept as completerstore.h describes.
#include "completerstore.h"

class QObject;

// Grid columns that carry a stored list, by table kind.
struct CompleterColumnRegistration {
    int kind;
    QStringList fields;
    int regIdx;
    bool force;
};
const QVector<CompleterColumnRegistration> &completerColumnRegistrations();

// Registers one grid column: a temporary list reads its group, writes all keys when the table
// or column number was not stored yet, updates a differing stored table number and, with
// force, stores the registration index again.
void refreshColumnCompleter(int regIdx, const QString &tableGroup, int tableId, const QString &columnGroup,
                            int columnId, bool force);
// Registers the listed columns of a table model of the given kind. lookup gives the column
// index and header title of a field name, false when the model has no such field.
using CompleterColumnLookup = std::function<bool(const QString &field, int *column, QString *headerTitle)>;
void registerCompleterColumns(int kind, const QString &tableGroup, const CompleterColumnLookup &lookup);
// Brings the lists of every KAVCompleter below root up to date (registration index fix-ups,
// reread, missing keys written, stored table number updated).
void refreshCompleterRegistrations(QObject *root);
