/*
 * Brings an older SQLite diary to the current table layout by walking an ordered list of steps,
 * each tested against a map of the tables and columns the diary has. What is present already is
 * skipped, so a diary that needs nothing is not written to. The first statement that changes
 * something opens one exclusive transaction, all later changes join it, and run commits at the
 * end. Any failure ends in fail, which rolls back and clears the result flags. Most steps just run
 * their SQL; a few rebuild a table through a temporary copy, because SQLite cannot change the
 * constraints of an existing column with ALTER TABLE.
 */
#include "kavschemaupgrade.h"

#include "kavsqlexec.h"

#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariantMap>

namespace {
// Bits that runStep turns into result flags: U sets m_upgraded, S m_structureExtended and L
// m_defectLinkAdded. They can be combined: step 51 carries U | S | L, which is 7, and raises all
// three.
enum Mark { U = 1, S = 2, L = 4 };

// Steps that do more than run their statements.
enum class Special { None, ProgressDate, TimeRecording, Materials };

const QString EntryProgress = QStringLiteral("entry_progress");
// Exclusive keeps other connections from writing to the file between the first change and the
// commit.
const QString BeginStatement = QStringLiteral("BEGIN EXCLUSIVE TRANSACTION");
const QString CommitStatement = QStringLiteral("COMMIT TRANSACTION");
const QString RollbackStatement = QStringLiteral("ROLLBACK TRANSACTION");

// A text for a NOT NULL column: a NULL becomes the empty text.
QString notNullText(const QVariant &value)
{
    // Qt binds a null QString as SQL NULL, which a NOT NULL column refuses, while an empty but
    // non-null string is stored as text.
    const QString text = value.toString();
    return text.isNull() ? QStringLiteral("") : text;
}
} // namespace

// One entry of the upgrade list. The table, together with the column if there is one, is what gets
// looked up; the rest says what to do when it is missing.
struct KavSchemaUpgrade::Step {
    int number;
    const char *table;
    const char *column; // null: the step tests the table
    int marks;
    // Run in order; slots not filled are null and are skipped.
    const char *statements[3];
    // When set, the upgrade stops with TableMissing if this table is not in the map, instead of
    // failing later with an SQL error.
    const char *requiredTable = nullptr;
    Special special = Special::None;
};

// The steps in their order. A step whose table or column is in the map does nothing.
static const KavSchemaUpgrade::Step Steps[] = {
    {1, "entry_photo", "company_id", U, {"ALTER TABLE entry_photo ADD company_id INTEGER"}},
    {2, "entry_scheduleddelivery", "document", U, {"ALTER TABLE entry_scheduleddelivery ADD document TEXT"}},
    {3, "kav", "projectnumber", U, {"ALTER TABLE kav ADD projectnumber TEXT"}},
    {4, "kav", "projectaddress", U, {"ALTER TABLE kav ADD projectaddress TEXT"}},
    {5, "kav", "projectdescription", U, {"ALTER TABLE kav ADD projectdescription TEXT"}},
    {6, "kav", "show_projectname", U, {"ALTER TABLE kav ADD show_projectname INTEGER NOT NULL DEFAULT 0"}},
    {7, "kav", "show_projectnumber", U, {"ALTER TABLE kav ADD show_projectnumber INTEGER NOT NULL DEFAULT 0"}},
    {8, "kav", "show_headleft", U, {"ALTER TABLE kav ADD show_headleft INTEGER NOT NULL DEFAULT 0"}},
    {9, "kav", "show_headcenter", U, {"ALTER TABLE kav ADD show_headcenter INTEGER NOT NULL DEFAULT 0"}},
    {10, "kav", "show_headright", U, {"ALTER TABLE kav ADD show_headright INTEGER NOT NULL DEFAULT 0"}},
    {11, "kav", "show_footerleft", U, {"ALTER TABLE kav ADD show_footerleft INTEGER NOT NULL DEFAULT 0"}},
    {12, "kav", "show_footercenter", U, {"ALTER TABLE kav ADD show_footercenter INTEGER NOT NULL DEFAULT 0"}},
    {13, "kav", "show_footerright", U, {"ALTER TABLE kav ADD show_footerright INTEGER NOT NULL DEFAULT 0"}},
    {14, "kav", "show_projectaddress", U, {"ALTER TABLE kav ADD show_projectaddress INTEGER NOT NULL DEFAULT 0"}},
    {15, "kav", "show_projectdescription", U,
     {"ALTER TABLE kav ADD show_projectdescription INTEGER NOT NULL DEFAULT 0"}},
    {16, "kav", "show_address1", U, {"ALTER TABLE kav ADD show_address1 INTEGER DEFAULT 0"}},
    {17, "kav", "show_address2", U, {"ALTER TABLE kav ADD show_address2 INTEGER DEFAULT 0"}},
    {18, "kav", "show_address3", U, {"ALTER TABLE kav ADD show_address3 INTEGER DEFAULT 0"}},
    {19, "kav", "address1", U, {"ALTER TABLE kav ADD address1 INTEGER DEFAULT -1"}},
    {20, "kav", "address2", U, {"ALTER TABLE kav ADD address2 INTEGER DEFAULT -1"}},
    {21, "kav", "address3", U, {"ALTER TABLE kav ADD address3 INTEGER DEFAULT -1"}},
    {22, "kav", "logo2_image_id", U, {"ALTER TABLE kav ADD COLUMN logo2_image_id INTEGER NOT NULL DEFAULT 0;"}},
    {23, "kav", "logo2_align", U, {"ALTER TABLE kav ADD COLUMN logo2_align INTEGER NOT NULL DEFAULT 0;"}},
    {24, "entry_constructionmaterial", "document", U,
     {"ALTER TABLE entry_constructionmaterial ADD COLUMN document TEXT;"}, "entry_constructionmaterial"},
    {25, "entry_constructionmeasure", "location", U,
     {"ALTER TABLE entry_constructionmeasure ADD COLUMN location TEXT;"}, "entry_constructionmeasure"},
    {26, "entry_constructionmeasure", "kks", U, {"ALTER TABLE entry_constructionmeasure ADD COLUMN kks TEXT;"}},
    {27, "entry_progress", "date", U, {}, "entry_progress", Special::ProgressDate},
    {28, "external_entry_number", nullptr, U,
     {"CREATE TABLE external_entry_number(number TEXT NOT NULL,filepath TEXT NOT NULL);"}},
    {29, "entry", "notice", U, {"ALTER TABLE entry ADD notice TEXT"}},
    {30, "entry", "print_notice", U, {"ALTER TABLE entry ADD print_notice INTEGER NOT NULL DEFAULT 1;"}},
    {31, "entry", "print_telephone_notice", U,
     {"ALTER TABLE entry ADD print_telephone_notice INTEGER NOT NULL DEFAULT 1;"}},
    {32, "entry_telephone_notice", nullptr, U,
     {"CREATE TABLE entry_telephone_notice(id INTEGER NOT NULL PRIMARY KEY,entry_id INTEGER NOT NULL,"
      "description TEXT NOT NULL,company_id INTEGER,time TIME NOT NULL);"}},
    {33, "entry_concern", nullptr, U,
     {"CREATE TABLE entry_concern(id INTEGER NOT NULL PRIMARY KEY,entry_id INTEGER NOT NULL,"
      "description TEXT NOT NULL,company_id INTEGER);"}},
    {34, "entry_time_recording", nullptr, U,
     {"CREATE TABLE entry_time_recording(id INTEGER NOT NULL PRIMARY KEY,entry_id INTEGER NOT NULL,"
      "workforce_id INTEGER NOT NULL,person_count INTEGER,person_type TEXT NOT NULL,time_from TIME,"
      "time_to TIME,breaks INTEGER,hours REAL);"},
     nullptr, Special::TimeRecording},
    {35, "entry_workforce", "pos", U,
     {"ALTER TABLE entry_workforce ADD COLUMN pos INTEGER NOT NULL DEFAULT 0;", "UPDATE entry_workforce SET pos=id;"}},
    {36, "entry_constructionmaterial", "quantity", U, {}, nullptr, Special::Materials},
    {37, "entry_equipment", nullptr, U,
     {"CREATE TABLE entry_equipment(id INTEGER NOT NULL PRIMARY KEY,entry_id INTEGER NOT NULL,equipment TEXT NOT "
      "NULL,operating_zone TEXT NOT NULL,company_id INTEGER,entry_time TIME,exit_time TIME,operating_time INTEGER,"
      "downtime INTEGER,downtime_reasons TEXT NOT NULL,comment TEXT NOT NULL);"}},
    {38, "entry_progress", "roomname", S,
     {"ALTER TABLE entry_progress ADD COLUMN roomname TEXT NOT NULL DEFAULT \"\";"}, "entry_progress"},
    {39, "entry_progress", "roombook_number", S,
     {"ALTER TABLE entry_progress ADD COLUMN roombook_number TEXT NOT NULL DEFAULT \"\";"}},
    {40, "company", "pos", S, {"ALTER TABLE company ADD COLUMN pos INTEGER NOT NULL DEFAULT 0;", "UPDATE company SET pos=id;"}},
    {41, "entry_attendee", "pos", S,
     {"ALTER TABLE entry_attendee ADD COLUMN pos INTEGER NOT NULL DEFAULT 0;", "UPDATE entry_attendee SET pos=id;"}},
    {42, "entry_progress", "pos", S,
     {"ALTER TABLE entry_progress ADD COLUMN pos INTEGER NOT NULL DEFAULT 0;", "UPDATE entry_progress SET pos=id;"}},
    {43, "entry_task", "pos", S,
     {"ALTER TABLE entry_task ADD COLUMN pos INTEGER NOT NULL DEFAULT 0;", "UPDATE entry_task SET pos=id;"}},
    {44, "entry_constructionmeasure", "pos", S,
     {"ALTER TABLE entry_constructionmeasure ADD COLUMN pos INTEGER NOT NULL DEFAULT 0;",
      "UPDATE entry_constructionmeasure SET pos=id;"}},
    {45, "entry_constructionmaterial", "pos", S,
     {"ALTER TABLE entry_constructionmaterial ADD COLUMN pos INTEGER NOT NULL DEFAULT 0;",
      "UPDATE entry_constructionmaterial SET pos=id;"}},
    {46, "entry_scheduleddelivery", "pos", S,
     {"ALTER TABLE entry_scheduleddelivery ADD COLUMN pos INTEGER NOT NULL DEFAULT 0;",
      "UPDATE entry_scheduleddelivery SET pos=id;"}},
    {47, "entry_telephone_notice", "pos", S,
     {"ALTER TABLE entry_telephone_notice ADD COLUMN pos INTEGER NOT NULL DEFAULT 0;",
      "UPDATE entry_telephone_notice SET pos=id;"}},
    {48, "entry_concern", "pos", S,
     {"ALTER TABLE entry_concern ADD COLUMN pos INTEGER NOT NULL DEFAULT 0;", "UPDATE entry_concern SET pos=id;"}},
    {49, "entry_equipment", "pos", S,
     {"ALTER TABLE entry_equipment ADD COLUMN pos INTEGER NOT NULL DEFAULT 0;", "UPDATE entry_equipment SET pos=id;"}},
    {50, "entry_time_recording", "pos", S,
     {"ALTER TABLE entry_time_recording ADD COLUMN pos INTEGER NOT NULL DEFAULT 0;",
      "UPDATE entry_time_recording SET pos=id;"}},
    {51, "entry_photo", "relation_id", U | S | L, {"ALTER TABLE entry_photo ADD relation_id INTEGER"}},
    {52, "entry_progress", "image_cnt", U | S | L, {"ALTER TABLE entry_progress ADD image_cnt INTEGER"}},
    {53, "entry", "progress_audio_id", U | S, {"ALTER TABLE entry ADD COLUMN progress_audio_id INTEGER;"}},
    {54, "audio", nullptr, U | S,
     {"CREATE TABLE audio(id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,recording BLOB NOT NULL,recording_date DATE "
      "NOT NULL,recording_time TIME NOT NULL,recording_status INTEGER NOT NULL DEFAULT 0);"}},
    {55, "entry", "user_id", U | S,
     {"ALTER TABLE entry ADD COLUMN user_id TEXT;", "ALTER TABLE entry ADD COLUMN creation_date DATETIME;",
      "ALTER TABLE entry ADD COLUMN exported_by_app INTEGER DEFAULT 0;"}},
    {56, "entry", "import_version", U | S, {"ALTER TABLE entry ADD COLUMN import_version DATETIME;"}},
};

// Builds the map that run expects, from the CREATE statements SQLite keeps in sqlite_master. If
// the query fails the map is empty, and missing then regards every table as absent.
KavSchemaUpgrade::Schemas KavSchemaUpgrade::tableSchemas(QSqlDatabase db)
{
    Schemas schemas;
    QSqlQuery query(db);
    if (!KavSql::execPrepared(query, QStringLiteral("SELECT name,sql FROM sqlite_master WHERE type=:type"),
                              {{QStringLiteral(":type"), QStringLiteral("table")}}))
        return schemas;
    while (query.next())
        schemas.insert(query.value(0).toString(), tableColumns(query.value(1).toString()));
    return schemas;
}

// Gives each column name with the rest of its definition: "CREATE TABLE t(id INTEGER NOT NULL,name
// TEXT)" becomes id -> "INTEGER NOT NULL" and name -> "TEXT". It cuts at every comma, even inside
// parentheses, and keeps quotes around names. That serves for looking up columns; text that is to
// be executed again comes from columnDefinitions.
KavSchemaUpgrade::Columns KavSchemaUpgrade::tableColumns(const QString &createStatement)
{
    Columns columns;
    const int open = createStatement.indexOf(QLatin1Char('('));
    const int close = createStatement.lastIndexOf(QLatin1Char(')'));
    // Covers a statement without parentheses as well, where both positions are -1.
    if (open < 0 || close <= open)
        return columns;
    // Runs of blanks and line breaks become single blanks, so that the first blank ends the name
    // and runStep can compare a definition with a fixed text.
    const QString list = createStatement.mid(open + 1, close - open - 1).simplified();
    const QStringList parts = list.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &raw : parts) {
        const QString part = raw.trimmed();
        const int blank = part.indexOf(QLatin1Char(' '));
        // A piece of a single word has no definition and is left out, for example the "2)" that
        // remains of DECIMAL(4,2).
        if (blank < 0)
            continue;
        columns.insert(part.left(blank).trimmed(), part.mid(blank + 1).trimmed());
    }
    return columns;
}

// Splits the column list at its top-level commas only. From "CREATE TABLE t(a TEXT DEFAULT 'x,y',b
// DECIMAL(4,2))" come two definitions, "a TEXT DEFAULT 'x,y'" and "b DECIMAL(4,2)", since the
// other commas lie inside quotes or parentheses. The pieces are complete enough to be put into a
// new CREATE TABLE.
QStringList KavSchemaUpgrade::columnDefinitions(const QString &createStatement)
{
    QStringList definitions;
    const int open = createStatement.indexOf(QLatin1Char('('));
    if (open < 0)
        return definitions;
    // Counts parentheses inside the list; the opening one of the list itself is already behind the
    // start of the loop.
    int depth = 0;
    QChar quote;
    QString current;
    for (int i = open + 1; i < createStatement.size(); ++i) {
        const QChar c = createStatement.at(i);
        // Inside quotes everything is taken over unread up to the closing character. A doubled
        // quote, as in 'it''s', closes and at once opens again, which gives the same text.
        if (!quote.isNull()) {
            current += c;
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`')) {
            quote = c;
        } else if (c == QLatin1Char('[')) {
            // A bracketed name ends with a different character than it begins with, so the closing
            // one is remembered.
            quote = QLatin1Char(']');
        } else if (c == QLatin1Char('(')) {
            ++depth;
        } else if (c == QLatin1Char(')')) {
            // At depth 0 this parenthesis closes the list. The last definition has no comma behind
            // it and is added here; whatever follows the parenthesis is not part of the result.
            if (depth == 0) {
                definitions << current.simplified();
                return definitions;
            }
            --depth;
        } else if (c == QLatin1Char(',') && depth == 0) {
            definitions << current.simplified();
            current.clear();
            // Skips the append at the end of the loop, so the separating comma does not start the
            // next definition.
            continue;
        }
        current += c;
    }
    // No closing parenthesis: not a statement this splitter understands.
    return QStringList();
}

// Takes the first word and strips one pair of matching quotes: "[date] DATE NOT NULL" gives date.
// For a table constraint the result is its keyword, such as PRIMARY or UNIQUE, which
// rebuildProgressWithNullableDate notices because no column has that name.
QString KavSchemaUpgrade::definitionName(const QString &definition)
{
    QString name = definition.section(QLatin1Char(' '), 0, 0);
    // Two characters are the least a pair of quotes needs; a single one is left as it is.
    if (name.size() >= 2) {
        const QChar first = name.front();
        const QChar last = name.back();
        if ((first == QLatin1Char('"') && last == QLatin1Char('"')) ||
            (first == QLatin1Char('`') && last == QLatin1Char('`')) ||
            (first == QLatin1Char('[') && last == QLatin1Char(']')))
            name = name.mid(1, name.size() - 2);
    }
    return name;
}

KavSchemaUpgrade::KavSchemaUpgrade(QSqlDatabase db)
    : m_db(db)
{
}

// An absent table counts as missing whatever the column. With an empty column only the table is
// tested, which is how the steps that create a table work.
bool KavSchemaUpgrade::missing(const QString &table, const QString &column) const
{
    const auto it = m_schemas.constFind(table);
    if (it == m_schemas.constEnd())
        return true;
    return !column.isEmpty() && !it->contains(column);
}

// Common exit for every failure of run. m_error and m_missingTable are set by whoever found the
// failure and are left alone here.
KavSchemaUpgrade::Result KavSchemaUpgrade::fail(Result result)
{
    // Nothing is rolled back if the failure came before the first change, as no transaction exists
    // then.
    if (m_inTransaction)
        QSqlQuery(m_db).exec(RollbackStatement);
    m_inTransaction = false;
    m_failedStep = m_currentStep;
    // None of the changes survive the rollback, so flags raised by earlier steps must not be
    // reported either.
    m_upgraded = false;
    m_structureExtended = false;
    m_defectLinkAdded = false;
    return result;
}

// The map has to describe the diary as it is now, normally the result of tableSchemas for the same
// connection. All state is reset first, so the object can be run again after a failure.
KavSchemaUpgrade::Result KavSchemaUpgrade::run(const Schemas &schemas)
{
    m_schemas = schemas;
    m_inTransaction = false;
    m_upgraded = m_structureExtended = m_defectLinkAdded = false;
    m_failedStep = 0;
    m_error = QSqlError();
    m_missingTable.clear();

    for (const Step &step : Steps) {
        m_currentStep = step.number;
        // Tested before the step runs. Earlier steps may already have changed the diary by then,
        // which is why this exit also goes through fail and its rollback.
        if (step.requiredTable && !m_schemas.contains(QString::fromLatin1(step.requiredTable))) {
            m_missingTable = QString::fromLatin1(step.requiredTable);
            return fail(Result::TableMissing);
        }
        if (!runStep(step))
            return fail(Result::StepFailed);
    }
    // A failed commit belongs to no step and is reported as step 0.
    m_currentStep = 0;
    // No transaction means that no step had anything to change, and there is nothing to commit.
    if (m_inTransaction) {
        QSqlQuery commit(m_db);
        // If the commit fails, m_inTransaction is still true, so fail rolls back the open
        // transaction.
        if (!commit.exec(CommitStatement)) {
            m_error = commit.lastError();
            return fail(Result::StepFailed);
        }
        m_inTransaction = false;
    }
    return Result::Done;
}

// Runs one step if its target is missing and raises its flags. The map is not updated afterwards:
// tables created by steps 32, 33, 34 and 37 are still absent from it when steps 47 to 50 ask for
// their pos column, and so these steps add it to the new tables.
bool KavSchemaUpgrade::runStep(const Step &step)
{
    const QString table = QString::fromLatin1(step.table);
    const QString column = step.column ? QString::fromLatin1(step.column) : QString();
    bool ran = false;
    // Three cases: without a date column a nullable one is added, a column declared DATE NOT NULL
    // leads to a rebuild, and any other declaration stays as it is.
    if (step.special == Special::ProgressDate) {
        if (missing(table, column)) {
            if (!addProgressDate())
                return false;
            ran = true;
        } else {
            // Here the text of the definition counts and not just the presence of the column, so
            // the tables are read again, with the changes of the earlier steps included.
            m_schemas = tableSchemas(m_db);
            // The comparison is exact; it relies on tableColumns having reduced the whitespace to
            // single blanks.
            if (m_schemas.value(table).value(column) == QLatin1String("DATE NOT NULL")) {
                if (!rebuildProgressWithNullableDate())
                    return false;
                ran = true;
            }
        }
    } else if (missing(table, column)) {
        for (const char *statement : step.statements) {
            if (statement && !exec(QString::fromLatin1(statement)))
                return false;
        }
        // The order matters: the new table is filled from the count and type columns of
        // entry_workforce, and rebuildWorkforce then drops exactly those columns.
        if (step.special == Special::TimeRecording && (!fillTimeRecording() || !rebuildWorkforce()))
            return false;
        // This step has no statements of its own; the rebuild creates the quantity and unit
        // columns.
        if (step.special == Special::Materials && !rebuildMaterials())
            return false;
        ran = true;
    }
    if (ran) {
        // Only a step that did something raises flags. Step 38, marked S alone, sets
        // m_structureExtended and leaves the other two as they were.
        m_upgraded = m_upgraded || (step.marks & U);
        m_structureExtended = m_structureExtended || (step.marks & S);
        m_defectLinkAdded = m_defectLinkAdded || (step.marks & L);
    }
    return true;
}

// Runs one changing statement and opens the transaction if it is the first. Changes must come
// through here, or follow a call of it, to be covered by the rollback.
bool KavSchemaUpgrade::exec(const QString &statement)
{
    if (!m_inTransaction) {
        QSqlQuery begin(m_db);
        // Fails for instance while another connection holds a lock on the file. m_inTransaction
        // stays false, so fail does not try to roll back.
        if (!begin.exec(BeginStatement)) {
            m_error = begin.lastError();
            return false;
        }
        m_inTransaction = true;
    }
    QSqlQuery query(m_db);
    query.exec(statement);
    if (query.lastError().type() != QSqlError::NoError) {
        m_error = query.lastError();
        return false;
    }
    return true;
}

// Keeps the error for the caller of run, but unlike exec opens no transaction. The insert in
// fillTimeRecording can rely on the one opened when its table was created.
bool KavSchemaUpgrade::execPrepared(QSqlQuery &query, const QString &statement, const QVariantMap &bindings)
{
    if (KavSql::execPrepared(query, statement, bindings))
        return true;
    m_error = query.lastError();
    return false;
}

// Nullable and without a default, so existing rows simply get NULL.
bool KavSchemaUpgrade::addProgressDate()
{
    return exec(QStringLiteral("ALTER TABLE entry_progress ADD COLUMN date DATE;"));
}

// The date of entry_progress becomes nullable. The table is built again from its own column
// definitions with only the date changed, so every column and every value stays.
bool KavSchemaUpgrade::rebuildProgressWithNullableDate()
{
    QSqlQuery master(m_db);
    if (!execPrepared(master, QStringLiteral("SELECT sql FROM sqlite_master WHERE type=:type AND name=:name"),
                      {{QStringLiteral(":type"), QStringLiteral("table")}, {QStringLiteral(":name"), EntryProgress}}))
        return false;
    const QString createStatement = master.next() ? master.value(0).toString() : QString();
    // Ends the read. SQLite refuses to drop a table while a SELECT on the connection is still
    // active, and entry_progress is dropped below.
    master.finish();

    // Empty when the statement was not found or could not be split; the comparison of names below
    // then refuses it.
    QStringList definitions = columnDefinitions(createStatement);
    const QSqlRecord record = m_db.record(EntryProgress);
    QStringList names;
    for (int i = 0; i < record.count(); ++i)
        names << record.fieldName(i);
    // The definitions must name exactly the table's columns, in order, before they are used.
    QStringList definedNames;
    // The definition is changed in place, but its name is collected as the table spells it. "date
    // DATE NOT NULL" becomes "date DATE", and a column called Date is recognised too.
    for (QString &definition : definitions) {
        const QString name = definitionName(definition);
        if (name.compare(QLatin1String("date"), Qt::CaseInsensitive) == 0)
            definition = QStringLiteral("date DATE");
        definedNames << name;
    }
    // Stops before anything has been dropped. A table constraint, for example, would appear as an
    // extra name, and a list that could not be split as no names at all.
    if (definedNames != names) {
        m_error = QSqlError(QString(), QStringLiteral("entry_progress: unexpected table definition"),
                            QSqlError::StatementError);
        return false;
    }
    QStringList quoted;
    // Quoted by the driver, so that a column name that is also an SQL keyword does not break the
    // two INSERT statements.
    for (const QString &name : qAsConst(names))
        quoted << m_db.driver()->escapeIdentifier(name, QSqlDriver::FieldName);
    const QString columnList = quoted.join(QLatin1Char(','));
    const QString body = definitions.join(QLatin1Char(','));
    // The rows are safe in the backup before the original is dropped, and the new table takes over
    // its name. Both INSERTs name the columns on each side; one arg call fills both places of %1.
    const QStringList statements = {
        QStringLiteral("CREATE TEMPORARY TABLE entry_progress_backup(%1);").arg(body),
        QStringLiteral("INSERT INTO entry_progress_backup (%1) SELECT %1 FROM entry_progress;").arg(columnList),
        QStringLiteral("DROP TABLE entry_progress;"),
        QStringLiteral("CREATE TABLE entry_progress(%1);").arg(body),
        QStringLiteral("INSERT INTO entry_progress (%1) SELECT %1 FROM entry_progress_backup;").arg(columnList),
        QStringLiteral("DROP TABLE entry_progress_backup;"),
    };
    for (const QString &statement : statements) {
        if (!exec(statement))
            return false;
    }
    return true;
}

// One time-recording row for every staffed group of every workforce row of the old layout;
// ids 1, 2, 3, ... in the order the rows come, the last one registered in the id generator.
bool KavSchemaUpgrade::fillTimeRecording()
{
    QSqlQuery select(m_db);
    if (!execPrepared(select,
                      QStringLiteral("SELECT id, entry_id, count1, type1, count2, type2, count3, type3 FROM "
                                     "entry_workforce"),
                      {}))
        return false;
    QSqlQuery insert(m_db);
    // Prepared once and executed for each group with new values. The times, breaks and hours are
    // not named, so they stay NULL: the old layout has nothing to fill them with.
    if (!insert.prepare(QStringLiteral("INSERT INTO entry_time_recording (id, entry_id, workforce_id, person_count, "
                                       "person_type) \t\t\t\t\t\t    VALUES (:id, :entry_id, :workforce_id, :count, "
                                       ":type);"))) {
        m_error = insert.lastError();
        return false;
    }
    int counter = 0;
    while (select.next()) {
        for (int group = 0; group < 3; ++group) {
            // Columns 0 and 1 are the ids, followed by pairs of count and type: group 0 reads
            // columns 2 and 3, group 2 reads 6 and 7.
            const QVariant count = select.value(2 + 2 * group);
            const QVariant type = select.value(3 + 2 * group);
            // A group is left out only when it has neither people nor a type. Workforce row 4 with
            // the groups (3, "A"), (0, "") and (0, "B") gives two rows, ids 1 and 2, both pointing
            // to workforce 4; the next workforce row goes on with id 3.
            if (count.toInt() <= 0 && type.toString().isEmpty())
                continue;
            ++counter;
            insert.bindValue(QStringLiteral(":id"), counter);
            insert.bindValue(QStringLiteral(":entry_id"), select.value(1));
            insert.bindValue(QStringLiteral(":workforce_id"), select.value(0));
            // The count is passed on as stored, so a NULL stays NULL, which this column allows.
            // The type column does not, hence the conversion in the next binding.
            insert.bindValue(QStringLiteral(":count"), count);
            insert.bindValue(QStringLiteral(":type"), notNullText(type));
            if (!insert.exec()) {
                m_error = insert.lastError();
                return false;
            }
        }
    }
    // The read on entry_workforce must be over before rebuildWorkforce drops that table.
    select.finish();
    QSqlQuery counterRow(m_db);
    // Registers the last id given out; without any staffed group that is 0.
    return execPrepared(counterRow,
                        QStringLiteral("INSERT INTO id_generator (id_table, id_counter)\tVALUES (:tablename, :id);"),
                        {{QStringLiteral(":tablename"), QStringLiteral("entry_time_recording")},
                         {QStringLiteral(":id"), counter}});
}

// A table built anew through a temporary backup table: every row of the old table goes
// through the converter into the backup, then the table is dropped, created with the new
// definition and filled from the backup.
bool KavSchemaUpgrade::rebuildThroughBackup(const QString &table, const QString &definition,
                                            const QString &backupInsert, const RowConverter &convert)
{
    // The INSERT text handed in by the callers names this backup table literally, so the suffix
    // can only be changed in both places.
    const QString backup = table + QStringLiteral("_backup");
    // The same definition serves the backup and the new table, which lets the final copy use
    // SELECT * with the columns matching by position.
    if (!exec(QStringLiteral("CREATE TEMPORARY TABLE %1%2").arg(backup, definition)))
        return false;
    QSqlQuery select(m_db);
    if (!execPrepared(select, QStringLiteral("SELECT * FROM %1").arg(table), {}))
        return false;
    QSqlQuery insert(m_db);
    if (!insert.prepare(backupInsert)) {
        m_error = insert.lastError();
        return false;
    }
    while (select.next()) {
        // The converter only binds values, and bound values last until they are replaced. It
        // therefore has to bind every placeholder for each row, or a value of the previous row
        // would be written again.
        convert(select.record(), insert);
        if (!insert.exec()) {
            m_error = insert.lastError();
            return false;
        }
    }
    // Releases the old table, which could not be dropped while it was being read.
    select.finish();
    // The chain stops at the first failure. The old table is dropped only after each of its rows
    // has reached the backup, and the transaction covers the time in between.
    return exec(QStringLiteral("DROP TABLE %1;").arg(table)) &&
           exec(QStringLiteral("CREATE TABLE %1%2").arg(table, definition)) &&
           exec(QStringLiteral("INSERT INTO %1 SELECT * FROM %2;").arg(table, backup)) &&
           exec(QStringLiteral("DROP TABLE %1;").arg(backup));
}

// The three groups of a workforce row become one person count and one person type.
bool KavSchemaUpgrade::rebuildWorkforce()
{
    // Counts are added up, and types are joined without repeats: counts 2, 1 and 3 with types "A",
    // "B" and "A" become 6 and "A, B". How many people had which type is lost here, but
    // fillTimeRecording has already stored it per group.
    const auto convert = [](const QSqlRecord &row, QSqlQuery &insert) {
        const QString type1 = row.value(QStringLiteral("type1")).toString();
        const QString type2 = row.value(QStringLiteral("type2")).toString();
        const QString type3 = row.value(QStringLiteral("type3")).toString();
        QString personType = type1;
        // The separator is set only behind existing text, so an empty first type followed by "B"
        // gives "B" and not ", B".
        const auto append = [&personType](const QString &text) {
            if (!personType.isEmpty())
                personType += QStringLiteral(", ");
            personType += text;
        };
        if (!type2.isEmpty() && type2 != type1)
            append(type2);
        if (!type3.isEmpty() && type3 != type1 && type3 != type2)
            append(type3);
        // A NULL count is read as 0 and does not disturb the sum.
        const int count = row.value(QStringLiteral("count1")).toInt() + row.value(QStringLiteral("count2")).toInt() +
                          row.value(QStringLiteral("count3")).toInt();
        // The row keeps its id, because the time recordings just written refer to it.
        insert.bindValue(QStringLiteral(":id"), row.value(QStringLiteral("id")).toInt());
        insert.bindValue(QStringLiteral(":entry_id"), row.value(QStringLiteral("entry_id")).toInt());
        insert.bindValue(QStringLiteral(":company_id"), row.value(QStringLiteral("company_id")).toInt());
        insert.bindValue(QStringLiteral(":comment"), notNullText(row.value(QStringLiteral("comment"))));
        insert.bindValue(QStringLiteral(":count"), count);
        insert.bindValue(QStringLiteral(":type"), notNullText(personType));
    };
    // The INSERT leaves out man_hours, which is therefore NULL in every converted row.
    return rebuildThroughBackup(
        QStringLiteral("entry_workforce"),
        QStringLiteral("(id INTEGER NOT NULL PRIMARY KEY,entry_id INTEGER NOT NULL,company_id INTEGER,comment TEXT NOT "
                       "NULL,person_count INTEGER NOT NULL,person_type  TEXT NOT NULL,man_hours REAL);"),
        QStringLiteral("INSERT INTO entry_workforce_backup (id, entry_id, company_id, comment, person_count, "
                       "person_type) VALUES (:id, :entry_id, :company_id, :comment, :count, :type);"),
        convert);
}

// Materials get quantity and unit; the two check boxes of the old layout become an "OK, "
// in front of their texts.
bool KavSchemaUpgrade::rebuildMaterials()
{
    const auto convert = [](const QSqlRecord &row, QSqlQuery &insert) {
        // The text columns converted with this are NOT NULL in the new table, so an old NULL
        // becomes an empty text.
        const auto text = [&row](const char *field) { return notNullText(row.value(QLatin1String(field))); };
        const auto number = [&row](const char *field) { return row.value(QLatin1String(field)).toInt(); };
        const QString ok = QStringLiteral("OK, ");
        QString conditions = text("conditions");
        QString workflow = text("workflow");
        // A ticked box in front of "dry" gives "OK, dry"; with no text the result is just "OK, ".
        // Without the tick the text stays unchanged.
        if (row.value(QStringLiteral("conditions_ok")).toBool())
            conditions.prepend(ok);
        if (row.value(QStringLiteral("workflow_ok")).toBool())
            workflow.prepend(ok);
        insert.bindValue(QStringLiteral(":id"), number("id"));
        insert.bindValue(QStringLiteral(":entry_id"), number("entry_id"));
        insert.bindValue(QStringLiteral(":material"), text("material"));
        insert.bindValue(QStringLiteral(":process"), text("process"));
        insert.bindValue(QStringLiteral(":company_id"), number("company_id"));
        insert.bindValue(QStringLiteral(":material_temperature"), number("material_temperature"));
        insert.bindValue(QStringLiteral(":conditions"), conditions);
        insert.bindValue(QStringLiteral(":workflow"), workflow);
        insert.bindValue(QStringLiteral(":note"), text("note"));
        // May be NULL in the new table, so it needs no conversion. The column exists in any case
        // by now, as step 24 has added it to diaries without it.
        insert.bindValue(QStringLiteral(":document"), row.value(QStringLiteral("document")).toString());
    };
    // The INSERT does not name quantity and unit, so they are NULL for all materials taken over.
    return rebuildThroughBackup(
        QStringLiteral("entry_constructionmaterial"),
        QStringLiteral("(id INTEGER NOT NULL PRIMARY KEY,entry_id INTEGER NOT NULL,material TEXT NOT NULL,quantity "
                       "REAL,unit TEXT,process TEXT NOT NULL,company_id INTEGER,material_temperature INTEGER NOT NULL,"
                       "conditions TEXT NOT NULL,workflow TEXT NOT NULL,note TEXT NOT NULL,document TEXT);"),
        QStringLiteral("INSERT INTO entry_constructionmaterial_backup (id, entry_id, material, process, company_id, "
                       "material_temperature, conditions, workflow, note, document) VALUES (:id, :entry_id, "
                       ":material, :process, :company_id, :material_temperature, :conditions, :workflow, :note, "
                       ":document);"),
        convert);
}
