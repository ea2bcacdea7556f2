/*
 * Ties grid columns and text fields to their stored word lists by keeping the numbers saved with
 * each list up to date. Columns are found through a fixed table by kind and field name, then
 * handled by a short-lived KAVCompleter; completers that already exist are walked below a root
 * object.
 */
#include "completerlists.h"

#include "kavcompleter.h"

const QVector<CompleterColumnRegistration> &completerColumnRegistrations()
{
    static const QVector<CompleterColumnRegistration> table = {
        {0, {"comment"}, 1, false},
        {19, {"comment"}, 1, false},
        {1, {"description"}, 2, false},
        {2, {"description"}, 2, false},
        {21, {"description"}, 2, false},
        {3, {"description", "roomname", "roombook_number"}, 2, false},
        {4, {"description"}, 0, false},
        {5, {"comment"}, 0, false},
        {6, {"comment"}, 2, false},
        {7, {"comment"}, 2, false},
        {8, {"description"}, 3, true},
        {9, {"description"}, 4, true},
        {20, {"description"}, 4, true},
        {10, {"description", "location", "kks"}, 3, true},
        {11, {"workflow", "material", "unit", "note", "conditions", "process"}, 5, false},
        {12, {"comment", "deliveryindex", "deliverynumber"}, 6, false},
        {23, {"person_type"}, 1, false},
        {24, {"operating_zone", "equipment", "comment", "downtime_reasons"}, 7, false},
        {25, {"comment"}, 3, true},
        {26, {"comment"}, 5, false},
    };
    return table;
}

void refreshColumnCompleter(int regIdx, const QString &tableGroup, int tableId, const QString &columnGroup,
                            int columnId, bool force)
{
    // Local to this call, so it serves to check and write the stored keys, not to complete text.
    KAVCompleter completer(regIdx, tableGroup, tableId, columnGroup, columnId);
    if (!completer.tableIdStored() || !completer.columnIdStored())
        completer.writeSettings(false);
    completer.updateStoredTableId();
    if (force)
        completer.writeRegIdx(regIdx);
}

void registerCompleterColumns(int kind, const QString &tableGroup, const CompleterColumnLookup &lookup)
{
    for (const CompleterColumnRegistration &r : completerColumnRegistrations()) {
        if (r.kind != kind)
            continue;
        // kind also serves as the table number, and the header title as the column group. For kind
        // 3, a "roomname" found at column 4 with title "Raumname" is registered with index 2,
        // table 3, column 4. Fields the lookup does not find are skipped.
        for (const QString &field : r.fields) {
            int column = -1;
            QString title;
            if (lookup(field, &column, &title))
                refreshColumnCompleter(r.regIdx, tableGroup, kind, title, column, r.force);
        }
    }
}

void refreshCompleterRegistrations(QObject *root)
{
    const QList<KAVCompleter *> completers = root->findChildren<KAVCompleter *>();
    for (KAVCompleter *c : completers) {
        // In table 14, columns 6 and 9 move from index 3 to 4, and column 7 from 4 to 3. This
        // precedes readSettings, so the reread sees the new index.
        if (c->regIdx() == 3 && c->tableId() == 14 && (c->columnId() == 6 || c->columnId() == 9))
            c->writeRegIdx(4);
        else if (c->regIdx() == 4 && c->tableId() == 14 && c->columnId() == 7)
            c->writeRegIdx(3);
        c->readSettings();
        if (!c->tableIdStored())
            c->writeSettings(false);
        c->updateStoredTableId();
    }
}
