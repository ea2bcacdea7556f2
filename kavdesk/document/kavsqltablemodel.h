#pragma once
// The table model through which kavdesk reads and writes every table of the open diary: rows
// and fields addressed by field name and id, values converted to the column kinds that the
// document records, and the whole result fetched before rows are counted or scanned. Every row
// it writes to the working copy marks its document changed.
// Topics: kavsqltablemodel.cpp (access), kavsqltablemodel_values.cpp (conversions),
// kavsqltablemodel_display.cpp (cells shown and edited, cell editors),
// kavsqltablemodel_dnd.cpp (row drag and drop).
#include <QHash>
#include <QStringList>
#include <QMap>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <QVector>

#include "ovxsqltablemodel.h"

#include <functional>

class KAVDocument;

class KAVSqlTableModel : public OvxSqlTableModel
{
    Q_OBJECT
public:
    // Table kinds: the number that names one model and selects its table and rows.
    enum TableKind {
        KindWorkforce = 0,
        KindDelays = 1,
        KindObstructions = 2,
        KindDefects = 3,
        KindAcceptances = 4,
        KindPhotosProgress = 5,
        KindPhotosDefects = 6,
        KindPhotosObstructions = 7,
        KindDirectives = 8,
        KindAuxiliaryServices = 9,
        KindConstructionMeasures = 10,
        KindConstructionMaterials = 11,
        KindScheduledDeliveries = 12,
        KindMeta = 13,
        KindKav = 14,
        KindAddresslist = 15,
        KindCompany1 = 16,
        KindCompany2 = 17,
        KindAddresslistItem = 18,
        KindAttendees = 19,
        KindTelephoneNotices = 20,
        KindConcerns = 21,
        KindEntryAll = 22,
        KindTimeRecording = 23,
        KindEquipment = 24,
        KindPhotosMeasures = 25,
        KindPhotosMaterials = 26,
    };

    // The parent must be the KAVDocument; the model keeps it as its document.
    KAVSqlTableModel(int tableKind, QObject *parent, QSqlDatabase db);

    // Translated name of a table kind; empty for 22 and every number outside 0-26.
    static QString kindName(int tableKind);

    int tableKind() const { return m_tableKind; }
    KAVDocument *document() const { return m_document; }
    int category() const { return m_category; }
    void setCategory(int category) { m_category = category; }
    bool editableDelegate() const { return m_editableDelegate; }
    void setEditableDelegate(bool editable) { m_editableDelegate = editable; }

    // Rows get their id from the document's id generator; an insert whose id is still empty
    // (no id could be drawn) is refused instead of letting SQLite pick one.
    void setIdFromGenerator(bool on) { m_idFromGenerator = on; }
    bool idFromGenerator() const { return m_idFromGenerator; }

    // Fetches every row of the query result.
    void fetchAll();
    QModelIndex cellIndex(int row, int column) const;
    QModelIndex fieldCellIndex(int row, const QString &fieldName) const;
    QModelIndex fieldCellIndexById(int id, const QString &fieldName);

    QVariant valueAt(int row, const QString &fieldName, int role = Qt::DisplayRole) const;
    QVariant valueById(int id, const QString &fieldName, int role = Qt::DisplayRole);
    bool setValueAt(int row, const QString &fieldName, const QVariant &value, int role = Qt::EditRole);
    bool setValueById(int id, const QString &fieldName, const QVariant &value, int role = Qt::EditRole);
    // The cell as data() gives it for the role, addressed without the row check of index(),
    // which counts the rows each time: for scans over every row, which take the row count once. Row and column must exist.
    QVariant cellValue(int row, int column, int role = Qt::EditRole) const
    {
        return data(createIndex(row, column), role);
    }
    // First row whose id equals the value; -1 when there is none.
    int rowById(int id);
    // The row is removed from the model but the removal is not written yet.
    bool isRemovalPending(int row) const;
    // First row whose stored first column equals the value; -1 when there is none.
    int rowByFirstColumn(int value);

    // Inserts a row at the end and sets the given fields; the row stays pending. Returns its
    // row, or -1 when the insert or a field fails (the inserted row then stays pending).
    int appendRow(const QHash<QString, QVariant> &fields);
    // Writes one new row with these fields straight into the table, past the pending edits,
    // which stay as they are; selects the rows again when nothing is pending, so the row shows.
    // False when it was not written (lastError tells why).
    bool insertRowNow(const QHash<QString, QVariant> &fields);
    // Largest pos (0 without a pos column, never below 0); largest id (never below 0). The
    // largest pos is kept while rows are appended and their pos set, and looked for again after
    // any other change of the rows.
    int maxPos();
    int maxId();
    // submitAll between two fetchAll; a failure goes to the debug log only.
    bool submitAllFetched();
    // Writes the pending inserts, changes and removals to the database, in the caller's
    // transaction, and leaves the rows as they are: still pending, so that after a rollback
    // nothing is lost. After the commit the caller reads the rows again (select). False at the
    // first failing row, with lastError telling why.
    bool writePendingRows();
    // The rows the last writePendingRows wrote stay pending in the model but count as written:
    // later calls skip them (a pending change is written again, which stores the same) until
    // the rows are read again (select) or a row is reverted. For a run of writes in one
    // transaction, each kept once its savepoint is released. The caller selects the rows again
    // before it changes or removes a kept pending insert.
    void keepWrittenRows();
    bool hasKeptRows() const { return !m_keptRows.isEmpty(); }
    // Once the transaction in which the kept rows were written is committed: the kept rows
    // count as read, each read back alone (with the file's defaults and stored forms), instead
    // of reading the whole table again. The model then is as a select would leave it. Reads
    // every row again (select) when that is cheaper (more than a tenth of the rows written),
    // anything else is pending, a removal is among the rows, rows moved, the model is filtered
    // or sorted, or a new row would not come last in a read (a read without order gives the
    // rows by id). False when the rows could not be read.
    bool settleKeptRows();
    // Once rows were written straight into the table behind every row read (ids above the last
    // one read) and nothing else of the table changed: reads only those rows and shows them
    // behind the rows read, as a read of the whole table would (the views are reset as by
    // select). Reads every row again (select) when the model holds anything pending or rows it
    // did not read, is filtered or sorted, or the table holds other rows than those read and
    // those behind them. A change names how the table changed one field of every row it held
    // before (the report numbers widened): the rows read before show changed(value) in that
    // field. False when the rows could not be read.
    struct FieldChange {
        QString field;
        std::function<QVariant(const QVariant &)> changed;
    };
    bool selectAppendedRows(const FieldChange &change = FieldChange());
    // The row as the next write would store it: stored values, generated flags of the changes.
    QSqlRecord pendingRecord(int row) const;
    // The row is a pending insert, a pending removal, or has a pending change.
    bool isPendingInsert(int row) const;
    bool isPendingRemoval(int row) const;
    bool hasPendingChange(int row) const;

    // The pending state of some of the rows, to be put back later: the Cancel of a dialog that
    // edits a few rows of a model that holds pending rows of others as well.
    struct PendingRow {
        enum State { Inserted, Changed, Removed };
        State state = Changed;
        int id = 0;
        QSqlRecord values; // as pendingRecord gives it
        bool linkedCleanup = false;
    };
    using RowFilter = std::function<bool(int row)>;
    // The rows whose int field holds the value (the model must outlive the filter).
    RowFilter rowsWhere(const QString &fieldName, int value) const;
    QVector<PendingRow> pendingRows(const RowFilter &belongs);
    // The rows the filter takes go back to the file's state, then the recorded pending state is
    // put on them again. Rows inserted anew receive a fresh id first, then the recorded one.
    void restorePendingRows(const QVector<PendingRow> &rows, const RowFilter &belongs);

    void suspendSignals() { blockSignals(true); }
    void resumeSignals() { blockSignals(false); }

    // Column attributes, set by the document right after construction. An unknown field
    // name is stored under column -1 and matches no cell.
    void setColumnKind(const QString &fieldName, int kind);
    void setColumnLookup(const QString &fieldName, int code);
    bool setFieldHeader(const QString &fieldName, Qt::Orientation orientation, const QVariant &value,
                        int role = Qt::EditRole);
    // QVariant type id of the column, 0 when none was set; lookup code, 0 when none.
    int columnKind(int column) const { return m_columnKinds.value(column); }
    int columnLookup(int column) const { return m_columnLookups.value(column); }
    const QMap<int, int> &columnKinds() const { return m_columnKinds; }
    const QMap<int, int> &columnLookups() const { return m_columnLookups; }
    const QMap<int, QString> &columnFieldNames() const { return m_columnFieldNames; }

    // Company ids named by the rows (company_id of kind int, 1 or more) that the map lacks
    // are added with -1; replaceCompanyId writes the known replacements and submits.
    void collectCompanyIds(QMap<int, int> &ids);
    void replaceCompanyId(const QMap<int, int> &ids);
    // Defect photos: unlink the rows of a defect; give the rows of a defect one company.
    void clearRelation(int id);
    void setCompanyOfRelatedRows(int relationId, int companyId, int exceptedRow);

    // Removing a row together with the data linked to it: the time recording of a workforce
    // row, the defect photos of a progress row (detached: relation_id -1) and the attached
    // documents of a material or delivery row (marked deleted, status 2 or 3). Scheduled for the
    // row before it is removed; carried out when the removal is submitted, in one transaction
    // with it, and dropped when the row is reverted or the rows are selected again.
    void scheduleLinkedCleanup(int row);
    bool hasLinkedCleanup(int id) const { return m_linkedCleanups.contains(id); }
    // The attached-documents database whose rows a removal from this table marks deleted:
    // empty for other tables, without a document or when the diary has no such file.
    QString linkedDocumentsPath() const;

    bool select() override;
    bool selectRow(int row) override;
    void clear() override;
    void revertRow(int row) override;
    void setTable(const QString &tableName) override;

    // Cells: typed values, company names, minutes, the defect of a photo, the photo tool tip,
    // the camera icon of defect rows, check boxes, and the row colours of pending inserts
    // (light green) and removals (light red).
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // Converts to the column kind and writes into the model; nothing is submitted.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // The editor kind (KAVCellEditorKinds) of every column for the cell editor of a grid
    // showing this model (KAVItemDelegate::createFor); read-only makes every typed or looked-up
    // column a cell without editor. The check boxes of the cells follow: checkable unless
    // read-only.
    QMap<int, int> cellEditorKinds(bool readOnly);

    // Row drag and drop between the grids of this model: MIME type
    // "application/vnd.ostrand2." + table name; the payload names the process, the table
    // kind, the report and the dragged rows' ids, and a drop refuses any other payload.
    QString dragMimeType() const;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    Qt::DropActions supportedDropActions() const override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;
    // Rows moved by a drop keep their place in the model until they are written; while such a
    // move is pending, the rows in the order the views show them (by pending pos, ties in row
    // order). Empty when the rows stand in their own order.
    QVector<int> displayOrder() const;
    // The base class's operations, announcing the pending rows' marks to the views.
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

    // The stored form of a value for a column kind, and the read form of a stored value.
    static QVariant toStoredValue(const QVariant &value, int kind);
    static QVariant toReadValue(const QVariant &stored, int kind);

signals:
    void update_header();
    void setItemFocus(int row, int column);
    void setItemFocus(const QModelIndex &index);
    void reselectRows(int row, int count);
    void timeRecordingTimeChangedByUser(const QModelIndex &index, bool isTime);
    void hoursChangedByUser(const QModelIndex &index);
    void calculateHours4TimeRecording();

public slots:
    void slotHoursChangedByUser(const QModelIndex &index);
    void slotTimeRecordingTimeChangedByUser(const QModelIndex &index, bool isTime);

protected:
    bool insertRowIntoTable(const QSqlRecord &values) override;
    bool updateRowInTable(int row, const QSqlRecord &values) override;
    bool deleteRowFromTable(int row) override;

private:
    // A row written to the working copy changes the document (a bracket rolled back later takes
    // the mark back); gives written on.
    bool markWritten(bool written);
    // hasPendingChange for a row known to exist.
    bool hasPendingChangeAt(int row) const;
    bool hasCompanyIdOfKindInt() const;
    QVariant lookupDisplay(int code, const QVariant &value) const;
    QVariant photoToolTip(int row) const;
    QMap<int, int> editorKinds() const;
    QMap<int, int> readOnlyEditorKinds() const;
    // The tables whose rows are copied and moved by dropping one row onto another.
    static bool isRowDropTable(const QString &table);
    bool dropCopy(const QMimeData *mime, const QModelIndex &parent);
    bool dropPhotoMove(const QMimeData *mime, const QModelIndex &parent);
    bool dropRowMove(const QMimeData *mime, const QModelIndex &parent);
    // The row dropped on; -1 for a drop between rows.
    int dropTarget(const QModelIndex &parent) const;
    // All rows by pos (ties in row order); in row order for a table without pos.
    QVector<int> rowsByPos() const;
    // The row dropped on, found again after the pending edits were submitted; -1 for a drop
    // between rows or a row that the submit removed.
    int targetRowAfterSubmit(const QModelIndex &parent);
    // Submits the pending edits in one transaction; on failure nothing is written and the rows
    // are read again.
    bool submitAllAtOnce();
    // Runs the work in a transaction of its own (committed when it succeeds, rolled back when it
    // fails); inside an open bracket of the document the outer transaction decides.
    bool inOneTransaction(const std::function<bool()> &work);
    // The scheduled clean-up of a removed row; false when a step failed.
    bool cleanUpLinkedData(int id, int entryId);
    // The linked models read again after a failed clean-up.
    void reloadLinkedModels(int entryId);
    // A pending insert about to be removed: the pending rows that hang on it go too.
    void dropLinkedPendingRows(int row);
    // Tells views and proxies once that the rows were rewritten while signals were blocked.
    void announceRewrittenRows();

    int m_category = 0;
    KAVDocument *m_document = nullptr;
    QMap<int, int> m_columnKinds;
    QMap<int, int> m_columnLookups;
    QMap<int, QString> m_columnFieldNames;
    bool m_editableDelegate = false;
    int m_tableKind = -1;
    bool m_idFromGenerator = false;
    // Removed rows with scheduled clean-up: row id -> report id.
    QHash<int, int> m_linkedCleanups;
    // A dropped move is pending: the rows are shown by pos until they are read again.
    bool m_rowsMoved = false;
    // Rows written by the last writePendingRows, and the rows kept as written.
    QSet<int> m_writtenRows;
    QSet<int> m_keptRows;
    // While settleKeptRows lets the base class mark the written rows as submitted: nothing is
    // written and nothing is read.
    bool m_settling = false;
    // Every row changed, inserted or removed since the rows were read: more than the pending
    // rows, never fewer, so that writePendingRows looks at these alone. When rows move (a
    // pending insert taken back, rows inserted before others) it looks at every row until the
    // rows are read again.
    QSet<int> m_touchedRows;
    bool m_touchedRowsKnown = true;
    void noteTouchedRows(int first, int count = 1);
    void forgetTouchedRows();
    // What the model notes of its pending rows (clean-ups, a move, rows written and kept) goes
    // when the rows are read again or cleared.
    void forgetPendingNotes();

    // The largest pos of the rows; -1 while not known.
    mutable int m_maxPos = -1;
    // For its lifetime the rows are counted at each call; the count (and the largest pos) is
    // taken again afterwards.
    class Recount
    {
    public:
        explicit Recount(KAVSqlTableModel *model)
            : m_count(model), m_model(model)
        {
            m_model->m_maxPos = -1;
        }
        ~Recount() { m_model->m_maxPos = -1; }
        Recount(const Recount &) = delete;
        Recount &operator=(const Recount &) = delete;

    private:
        OvxSqlTableModel::Recount m_count;
        KAVSqlTableModel *m_model;
    };
};
