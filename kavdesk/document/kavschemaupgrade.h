#pragma once
// Brings the tables of an older diary up to the current layout on an open connection. Every
// step looks at the schema map and adds what is missing, so a file of any age takes the same
// road and a current file passes without a statement. The steps run in one transaction: a
// failure rolls all of them back and leaves the file as it was.
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

class QSqlQuery;
class QSqlRecord;

class KavSchemaUpgrade
{
public:
    // One step of the ordered list (defined with the list in the source).
    struct Step;

    // Column name to the rest of its definition; table name to its columns.
    using Columns = QHash<QString, QString>;
    using Schemas = QHash<QString, Columns>;

    // The columns of every table of the connection from sqlite_master; empty when the query
    // fails. A later row of the same name replaces an earlier one.
    static Schemas tableSchemas(QSqlDatabase db);
    // The text between the first "(" and the last ")", white space collapsed, split at every
    // ",": each part with a blank gives name and definition; a bare name is left out.
    static Columns tableColumns(const QString &createStatement);

    enum class Result {
        Done,         // committed, or nothing to do
        StepFailed,   // a statement failed; error() tells why; everything rolled back
        TableMissing, // a table the steps need is not there; everything rolled back
    };

    explicit KavSchemaUpgrade(QSqlDatabase db);

    // Runs the steps against the map read before (opening reads it for its table check).
    Result run(const Schemas &schemas);

    // Marks of a successful run: a step of the older group ran (the file then needs the
    // current program), a step of the later group ran (the structure message is due), the
    // defect-photo link columns were added (the defect photos are then turned into defects).
    bool upgraded() const { return m_upgraded; }
    bool structureExtended() const { return m_structureExtended; }
    bool defectLinkAdded() const { return m_defectLinkAdded; }

    // After a failure: the step (1 to 56; 0 for the closing commit), the failed statement's
    // error and, for TableMissing, the table.
    int failedStep() const { return m_failedStep; }
    QSqlError error() const { return m_error; }
    QString missingTable() const { return m_missingTable; }

private:
    // The column definitions of a CREATE TABLE text in order, split at the commas outside
    // parentheses and quotes; the name of one definition without its quotes.
    static QStringList columnDefinitions(const QString &createStatement);
    static QString definitionName(const QString &definition);
    bool runStep(const Step &step);
    bool exec(const QString &statement);
    bool execPrepared(QSqlQuery &query, const QString &statement, const QVariantMap &bindings);
    bool addProgressDate();
    bool rebuildProgressWithNullableDate();
    bool fillTimeRecording();
    using RowConverter = std::function<void(const QSqlRecord &row, QSqlQuery &insert)>;
    bool rebuildThroughBackup(const QString &table, const QString &definition, const QString &backupInsert,
                              const RowConverter &convert);
    bool rebuildWorkforce();
    bool rebuildMaterials();
    bool missing(const QString &table, const QString &column) const;
    Result fail(Result result);

    QSqlDatabase m_db;
    Schemas m_schemas;
    bool m_inTransaction = false;
    bool m_upgraded = false;
    bool m_structureExtended = false;
    bool m_defectLinkAdded = false;
    int m_currentStep = 0;
    int m_failedStep = 0;
    QSqlError m_error;
    QString m_missingTable;
};
