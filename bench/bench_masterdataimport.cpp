// How the master-data imports of both programs grow: each path at its usual size and at ten times
// that, through the real dialogs or engine, next to the plainest honest import of the same rows
// (read from the same source, inserted one by one with a statement prepared once, in one
// transaction) in the same run.
//   bench_masterdataimport [companies] [addresses] [rounds] [path numbers]   (default 300, 2000, 3, all)
// Paths: kavdesk's companies from another diary, its address file, the master data of an
// exchange file through the exchange engine and an address list filled from the company lists;
// Velmora's companies from a diary and its address file. For each it prints the medians at both
// sizes, the ratio to the baseline and the growth from the usual size to ten times it.
#include "benchopendiary.h"
#include "benchsupport.h"
#include "windowport.h"
#include "dialogrunner.h"
#include "kavcompanyimportdialog.h"
#include "kavcompanyimportovxdialog.h"
#include "kavcompanyimportselectdialog.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "kavmaildialog.h"
#include "kavreportsynchronisation.h"
#include "kavresources.h"
#include "kavschema.h"
#include "kavsqltablemodel.h"
#include "messageboxport.h"
#include "woxcompanyimportdbdialog.h"
#include "woxcompanyimportdialog.h"
#include "woxcompanyimportfieldassigndialog.h"
#include "woxproject.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFocusEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {
using bench::exec;

// Answers every box with OK (or its first button) and keeps its text.
class QuietPort : public ovx::UnattendedPort
{
public:
    // Runs where a dialog would otherwise stop and wait for a user. A box with buttons of its own
    // gets its first one, index 0; a box with standard buttons gets Yes when Yes is offered and OK
    // otherwise, so a question such as "import anyway?" is agreed to and the path goes on.
    ovx::Reply ask(const ovx::Message &request) override
    {
        texts << request.text;
        ovx::Reply answer;
        if (!request.customButtons.isEmpty())
            answer.customButton = 0;
        else
            answer.button = request.buttons.testFlag(ovx::BoxButton::Yes) ? ovx::BoxButton::Yes : ovx::BoxButton::Ok;
        return answer;
    }
    QStringList texts;
};

const char *const TextColumns[] = {"type", "firstname", "lastname", "company", "street", "plz",
                                   "city", "telephone", "telefax", "mobile",  "email"};

// Set once in main, before the first path runs. The path functions build their file names in it
// and share several of them (Bench.qk2, plain.qk2, empty.qk2), so a path must create its own
// inputs first and can't rely on what an earlier one left.
QString folder;

// Runs the work on a connection of its own to the file.
bool withFile(const QString &path, const std::function<bool(QSqlDatabase)> &work)
{
    // The connection name is fixed, so calls must not be nested: a work function that called
    // withFile again would replace the connection it is itself using. Callers that need two files
    // read the first into a list and then open the second.
    bool ok = false;
    {
        // The inner block ends the life of this handle before removeDatabase runs; Qt complains
        // about a connection still in use when a handle to it is left. For the same reason the
        // work functions keep their queries as locals, which are gone when they return.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-file"));
        db.setDatabaseName(path);
        ok = db.open() && work(db);
        if (!ok)
            std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(db.lastError().text()));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench-file"));
    return ok;
}

bool createFile(const QString &path, const QString &schema, const std::function<bool(QSqlDatabase)> &fill)
{
    // The same names come back at ten times the size, so the old file goes first; otherwise the
    // schema would meet the tables of the previous run.
    QFile::remove(path);
    return withFile(path, [&](QSqlDatabase db) {
        // The schema runs before the transaction and the rows go in inside it, so a large fill
        // costs one commit. When the fill fails the commit is skipped, and closing the connection
        // drops the rows written so far.
        return KavSchema::runScript(db, schema) == KavSchema::ScriptResult::Ok && db.transaction() && fill(db)
               && db.commit();
    });
}

int count(const QString &path, const QString &sql)
{
    // Stays at -1 when the file can't be opened or the query fails. The callers compare the result
    // with an expected number of rows, which -1 can't equal, so such an error fails the round.
    int rows = -1;
    withFile(path, [&](QSqlDatabase db) {
        QSqlQuery query(db);
        rows = query.exec(sql) && query.next() ? query.value(0).toInt() : -1;
        return true;
    });
    return rows;
}

// The texts of company n, as a site's list holds them.
QVariantList companyTexts(int n, int category)
{
    // The order is that of the columns from type to email in the company inserts, and callers bind
    // by position. The number n stays whole in the last name, the telephone numbers and the email,
    // so rows differ although trades, firms and streets repeat. The postal code stays at five
    // digits, 10000 to 99998. Company 1 in category 2 gives "Gewerk 1", "Müller 1" and 10001;
    // company 3 in category 1 gives "Bauleitung".
    return {category == 1 ? QStringLiteral("Bauleitung") : QStringLiteral("Gewerk %1").arg(n % 40),
            QStringLiteral("Jürgen"),
            QStringLiteral("Müller %1").arg(n),
            QStringLiteral("Hoch- und Tiefbau %1 GmbH").arg(n % 97),
            QStringLiteral("Hauptstraße %1").arg(n % 300),
            QString::number(10000 + n % 89999),
            QStringLiteral("Köln"),
            QStringLiteral("0221 4711-%1").arg(n),
            QStringLiteral("0221 4712-%1").arg(n),
            QStringLiteral("0171 %1").arg(n),
            QStringLiteral("j.mueller%1@bau.example").arg(n)};
}

// Companies 1..n of a diary (or an exchange file): a third persons, the rest firms.
bool fillCompanies(QSqlDatabase db, int companies, int firstId, const QString &suffix = QString())
{
    QSqlQuery insert(db);
    if (!insert.prepare(QStringLiteral("INSERT INTO company (id, category, type, firstname, lastname, company, street, "
                                       "plz, city, telephone, telefax, mobile, email, pos) VALUES (?, ?, ?, ?, ?, ?, ?, "
                                       "?, ?, ?, ?, ?, ?, ?)")))
        return false;
    for (int n = 1; n <= companies; ++n) {
        // Every third company is a person: of 300 companies, 100 get category 1 and 200 get
        // category 2. The Velmora diary path takes the second group alone.
        const int category = n % 3 == 0 ? 1 : 2;
        // Ids run from firstId on, while pos below starts at 1 whatever firstId is. The values are
        // bound in the order of the statement: id, category, the eleven texts, pos.
        insert.addBindValue(firstId + n - 1);
        insert.addBindValue(category);
        QVariantList texts = companyTexts(n, category);
        // Index 3 is the firm. The suffix marks rows that came from an exchange file, so that they
        // can be told from the diary's own rows with the same ids.
        texts[3] = texts.at(3).toString() + suffix;
        for (const QVariant &text : texts)
            insert.addBindValue(text);
        insert.addBindValue(n);
        if (!insert.exec())
            return false;
    }
    return true;
}

// A diary with its project row, an address list and the companies.
bool fillDiary(QSqlDatabase db, int companies)
{
    QSqlQuery query(db);
    // The row with id 1 in kav is the one the exchange baseline updates, and address list 1 is the
    // one the mail path fills. The id_generator rows hold the highest ids given out here, the
    // number of companies and 1, so they agree with the rows that exist.
    return exec(query, QStringLiteral("INSERT INTO kav (id, name, logo_align, headline_left, headline_center, "
                                      "headline_right, footer_left, footer_center, footer_right, createdate, entrycounter, "
                                      "email_subject, email_body, display_empty_categories) VALUES (1, 'Haus', 0, '', '', "
                                      "'', '', '', '', '2015-01-01T00:00:00', 0, '', '', 0)"))
           && exec(query, QStringLiteral("INSERT INTO addresslist (id, name) VALUES (1, 'Alle')"))
           && exec(query, QStringLiteral("INSERT INTO id_generator VALUES ('company', %1)").arg(companies))
           && exec(query, QStringLiteral("INSERT INTO id_generator VALUES ('addresslist', 1)"))
           && fillCompanies(db, companies, 1);
}

// An address book export: a line of column names, then records separated by ";" (quoted firms
// holding ";"), Windows-1252.
QByteArray addressBook(int records)
{
    // The literal is split after \xdf because a hex escape takes in all hex digits that follow:
    // the "e" of "Straße" would otherwise become part of the escape.
    QByteArray bytes = "Anrede;Vorname;Nachname;Firma;Stra\xdf" "e;PLZ;Ort;Telefon;Fax;Mobil;E-Mail\r\n";
    for (int i = 1; i <= records; ++i) {
        const QByteArray n = QByteArray::number(i);
        // Eleven fields, in the order of the heading. The firm is quoted and holds a ";" of its
        // own, so a reader that splits at each ";" without minding the quotes gets twelve fields
        // and shifts all that follow the firm.
        bytes += "Herr;J\xfcrgen;M\xfcller " + n + ";\"Hoch- und Tiefbau " + QByteArray::number(i % 97) +
                 " GmbH; Co. KG\";Hauptstra\xdf" "e " + QByteArray::number(i % 300) + ";" +
                 QByteArray::number(10000 + i % 89999) + ";K\xf6ln;0221 4711-" + n + ";0221 4712-" + n +
                 ";0171 " + n + ";j.mueller" + n + "@bau.example\r\n";
    }
    return bytes;
}

// The records of the address book as the baseline splits them.
QList<QStringList> splitAddressBook(const QByteArray &bytes)
{
    QList<QStringList> records;
    // Latin-1 is enough here: the bytes the address book uses for ß, ü and ö mean the same in
    // Windows-1252. The lines below are references into this text, which therefore has to outlive
    // them.
    const QString text = QString::fromLatin1(bytes);
    const QVector<QStringRef> lines = text.splitRef(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Starts at 1 to leave out the line of column names.
    for (int i = 1; i < lines.size(); ++i) {
        QStringList record;
        QString field;
        bool quoted = false;
        for (const QChar c : lines.at(i)) {
            // A quote switches the state and is itself dropped, so a ";" between quotes is kept as
            // text: "Hoch- und Tiefbau 1 GmbH; Co. KG" comes out as one field without its quotes.
            // A doubled quote inside a field would vanish; addressBook writes none.
            if (c == QLatin1Char('"'))
                quoted = !quoted;
            else if (!quoted && c == QLatin1Char(';')) {
                record << field;
                field.clear();
            } else
                field += c;
        }
        // The last field, the email, has no ";" behind it and is added here.
        record << field;
        records << record;
    }
    return records;
}

// The plain import: the rows the source gives, inserted one by one with a statement prepared
// once, in one transaction of the target file.
bool plainInsert(const QString &target, const QString &insertSql, const QList<QVariantList> &rows,
                 const QStringList &before = QStringList())
{
    return withFile(target, [&](QSqlDatabase db) {
        QSqlQuery query(db);
        if (!exec(query, QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")) || !db.transaction())
            return false;
        for (const QString &sql : before)
            if (!exec(query, sql))
                return false;
        if (!query.prepare(insertSql))
            return false;
        for (const QVariantList &row : rows) {
            // Values are bound by position, so a row must hold exactly as many values as the
            // statement has placeholders, in the same order. After each exec the binding starts
            // again at the first placeholder, which lets one prepared statement serve all rows.
            for (const QVariant &value : row)
                query.addBindValue(value);
            if (!query.exec()) {
                std::fprintf(stderr, "%s\n", qPrintable(query.lastError().text()));
                return false;
            }
        }
        // Resets the insert so that no statement is still active when the transaction is
        // committed; the query itself lives until the function returns.
        query.finish();
        return db.commit();
    });
}

// The company rows of a source file (category, pos and the eleven texts), read plainly.
QList<QVariantList> readCompanies(const QString &path, const QString &where)
{
    // "where" is a whole clause including the word WHERE, or empty for all companies. The rows are
    // copied out completely before the connection closes, so callers may open another file while
    // they go through them.
    QList<QVariantList> rows;
    withFile(path, [&](QSqlDatabase db) {
        QSqlQuery query(db);
        if (!exec(query, QStringLiteral("SELECT id, category, pos, type, firstname, lastname, company, street, plz, city, "
                                        "telephone, telefax, mobile, email FROM company %1 ORDER BY pos")
                             .arg(where)))
            return false;
        while (query.next()) {
            QVariantList row;
            // Fourteen columns: id at 0, category at 1, pos at 2 and the texts from type at 3 to
            // email at 13. This is the order CompanyInsert takes, and callers pick single values
            // by these indexes.
            for (int column = 0; column < 14; ++column)
                row << query.value(column);
            rows << row;
        }
        return true;
    });
    return rows;
}

// All in milliseconds. A failed path is given as -1 in all three, so testing the import alone is
// enough to tell a failure.
struct Times {
    double import = 0;   // the whole path as the user runs it
    double write = 0;    // of it, the step that writes the rows
    double baseline = 0; // the plain import of the same rows
};

// Median of each time over the rounds; the two sides take turns to go first.
Times rounds(int count, const std::function<bool(Times &)> &viaProgram, const std::function<double()> &plainly)
{
    // A program run reports its times through the argument and its success through the result; a
    // baseline run returns its time, or a negative number when it failed. One failing round gives
    // up the whole path, since a median over the remaining rounds would hide the failure.
    QList<double> imports, writes, baselines;
    for (int round = 0; round < count; ++round) {
        Times times;
        double baseline = -1;
        bool ok = false;
        // Whichever side runs second may find files already in the system's cache; changing the
        // order spreads that advantage. With three rounds the baseline goes first in rounds 0 and
        // 2 and the program in round 1. The second side is skipped when the first failed.
        if (round % 2 == 0) {
            baseline = plainly();
            ok = baseline >= 0 && viaProgram(times);
        } else {
            ok = viaProgram(times);
            baseline = ok ? plainly() : -1;
        }
        if (!ok || baseline < 0)
            return Times{-1, -1, -1};
        imports << times.import;
        writes << times.write;
        baselines << baseline;
    }
    // The medians are taken separately, so the writing time and the import time may come from
    // different rounds.
    return Times{bench::median(imports), bench::median(writes), bench::median(baselines)};
}

QString ms(double value)
{
    // One decimal below 10 ms, none from there on: 4.26 becomes "4.3 ms" and 123.4 becomes "123
    // ms".
    return QString::number(value, 'f', value < 10 ? 1 : 0) + QStringLiteral(" ms");
}

// Prints one path at both sizes; false when a run failed.
bool report(const char *name, const char *unit, int usual, const Times &small, const Times &large)
{
    // The result tells whether the runs worked. The goals are printed beside the numbers but not
    // tested, so missing one doesn't change the result or the exit code.
    if (small.import < 0 || large.import < 0) {
        std::printf("%s: FAILED\n", name);
        return false;
    }
    const auto line = [&](int size, const Times &t) {
        // The baseline is taken as at least 0.1 ms in the ratios, which keeps a very short or zero
        // time from dividing by zero.
        std::printf("  %6d %s: import %s (writing %s), baseline %s; ratios to the baseline: import %.2f, writing %.2f "
                    "(goal: writing <= 3)\n",
                    size, unit, qPrintable(ms(t.import)), qPrintable(ms(t.write)), qPrintable(ms(t.baseline)),
                    t.import / qMax(t.baseline, 0.1), t.write / qMax(t.baseline, 0.1));
    };
    std::printf("%s\n", name);
    line(usual, small);
    line(usual * 10, large);
    std::printf("  growth for ten times the rows: import %.1f, writing %.1f, baseline %.1f (goal: import <= 11, "
                "linear)\n",
                bench::growth(large.import, small.import), bench::growth(large.write, small.write),
                bench::growth(large.baseline, small.baseline));
    // Shows each finished path at once even when the output goes to a pipe or a file, where it
    // would otherwise wait in the buffer while the next, longer path runs.
    std::fflush(stdout);
    return true;
}

// The diary opened as the window opens it for these commands, its company lists read.
struct OpenDiary : bench::OpenDiary {
    explicit OpenDiary(const QString &path) : bench::OpenDiary(path)
    {
        // The document is null when the diary couldn't be opened; callers test it before they go
        // on. Both company lists are fetched here because the callers start their clocks after
        // this constructor, which keeps the reading of the target's own lists out of the measured
        // time.
        if (document) {
            document->models().modelCompany1()->fetchAll();
            document->models().modelCompany2()->fetchAll();
        }
    }
};

void assignColumns(const std::function<QComboBox *(int)> &chooser)
{
    // Columns 1 to 10 of the file are assigned and column 0, the form of address, is left alone;
    // the baselines match this by writing an empty type. Box 1 gets entry 2, box 10 gets entry 11.
    // The chooser must return a box for each of these numbers.
    for (int column = 1; column < 11; ++column) {
        QComboBox *combo = chooser(column);
        combo->setCurrentIndex(column + 1);
        // Choosing an entry in code moves no focus, so the event that a user leaving the box would
        // cause is sent by hand.
        QFocusEvent out(QEvent::FocusOut);
        QCoreApplication::sendEvent(combo, &out);
    }
}

// The column order equals that of readCompanies, so a row read there can be bound as it is once
// its id and pos suit the target.
const QString CompanyInsert = QStringLiteral(
    "INSERT INTO company (id, category, pos, type, firstname, lastname, company, street, plz, city, telephone, "
    "telefax, mobile, email) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
// Velmora's table takes no category here: thirteen placeholders, being id, pos and the eleven
// texts. The last three columns get the same constants in each row.
const QString VelmoraCompanyInsert = QStringLiteral(
    "INSERT INTO company (id, pos, type, firstname, lastname, company, street, plz, city, telephone, telefax, mobile, "
    "email, modified, ostrel_id, delete_on_import) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, -1, 1)");

// kavdesk: the persons and firms of another diary into a diary with three persons.
Times kavDiaryImport(int companies, int roundCount)
{
    // The source holds the companies to import, the empty diary three of its own. Each round works
    // on a fresh copy of the empty one, so rows don't pile up from round to round.
    const QString source = folder + QStringLiteral("/quelle.qk2");
    const QString target = folder + QStringLiteral("/Bench.qk2");
    const QString plain = folder + QStringLiteral("/plain.qk2");
    const QString empty = folder + QStringLiteral("/empty.qk2");
    if (!createFile(source, KavSchema::DiaryCreateScript, [&](QSqlDatabase db) { return fillDiary(db, companies); })
        || !createFile(empty, KavSchema::DiaryCreateScript, [&](QSqlDatabase db) { return fillDiary(db, 3); }))
        return Times{-1, -1, -1};
    const auto viaProgram = [&](Times &times) {
        // QFile::copy doesn't overwrite, so the copy of the last round has to be removed first.
        QFile::remove(target);
        QFile::copy(empty, target);
        QElapsedTimer timer;
        {
            OpenDiary diary(target);
            if (!diary.document)
                return false;
            // Starts once the diary is open, so opening it isn't counted; reading the source and
            // showing the dialog are.
            timer.start();
            KAVCompanyImportOvxDialog dialog(diary.document);
            if (dialog.openImportDatabase(source) != ovx::CompanyImportResult::Read)
                return false;
            dialog.show();
            QCoreApplication::processEvents();
            QElapsedTimer write;
            write.start();
            dialog.findChild<QPushButton *>(QStringLiteral("pbImport"))->click();
            times.write = write.nsecsElapsed() / 1e6;
            times.import = timer.nsecsElapsed() / 1e6;
        }
        // Counted after the block has closed dialog and diary, through a separate connection, so
        // it is the file that is checked and not the models in memory. With 300 companies 303 rows
        // are expected.
        return count(target, QStringLiteral("SELECT COUNT(*) FROM company")) == companies + 3;
    };
    const auto plainly = [&]() -> double {
        QFile::remove(plain);
        QFile::copy(empty, plain);
        QElapsedTimer timer;
        timer.start();
        QList<QVariantList> rows = readCompanies(source, QStringLiteral("WHERE category IN (1, 2)"));
        // Ids 1 to 3 belong to the companies already in the target, so the source's own ids can't
        // be kept. The first row read gets id 4 and pos 4, the next 5 and 5. Reading the source is
        // inside the measured time, as it is for the program.
        int id = 4;
        for (QVariantList &row : rows) {
            row[0] = id;
            row[2] = id++;
        }
        return plainInsert(plain, CompanyInsert, rows) ? timer.nsecsElapsed() / 1e6 : -1;
    };
    return rounds(roundCount, viaProgram, plainly);
}

// kavdesk: the address file through its three steps into the trades list.
Times kavAddressFile(int addresses, int roundCount)
{
    const QString file = folder + QStringLiteral("/adressbuch.csv");
    const QString target = folder + QStringLiteral("/Bench.qk2");
    const QString plain = folder + QStringLiteral("/plain.qk2");
    const QString empty = folder + QStringLiteral("/empty.qk2");
    const QByteArray bytes = addressBook(addresses);
    {
        // The block closes the file, and so writes out its buffer, before a dialog or the baseline
        // reads it.
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            return Times{-1, -1, -1};
    }
    if (!createFile(empty, KavSchema::DiaryCreateScript, [&](QSqlDatabase db) { return fillDiary(db, 3); }))
        return Times{-1, -1, -1};
    const auto viaProgram = [&](Times &times) {
        QFile::remove(target);
        QFile::copy(empty, target);
        {
            OpenDiary diary(target);
            if (!diary.document)
                return false;
            QElapsedTimer timer;
            timer.start();
            // Stands in for running the second dialog: it shows the step, assigns the columns,
            // presses import and hands back the dialog's result. Only the press counts as writing;
            // showing and assigning count towards the import. A dialog of another kind is
            // rejected, which leaves the rows out and fails the count below.
            ovx::setDialogRunner([&](QDialog *dialog) {
                auto *step = qobject_cast<KAVCompanyImportSelectDialog *>(dialog);
                if (!step)
                    return int(QDialog::Rejected);
                step->show();
                QCoreApplication::processEvents();
                assignColumns([step](int column) { return step->comboBox(column); });
                QElapsedTimer write;
                write.start();
                step->findChild<QPushButton *>(QStringLiteral("pbImport"))->click();
                times.write = write.nsecsElapsed() / 1e6;
                return step->result();
            });
            KAVCompanyImportDialog dialog(diary.document, file);
            dialog.show();
            QCoreApplication::processEvents();
            dialog.findChild<QRadioButton *>(QStringLiteral("rbSemicolon"))->click();
            QCoreApplication::processEvents();
            // The runner has to be done when this click returns: the import time is read right
            // after it, and the runner is then taken away because it refers to locals of this
            // function.
            dialog.findChild<QPushButton *>(QStringLiteral("pbNext"))->click();
            times.import = timer.nsecsElapsed() / 1e6;
            ovx::setDialogRunner({});
        }
        return count(target, QStringLiteral("SELECT COUNT(*) FROM company")) == addresses + 3;
    };
    const auto plainly = [&]() -> double {
        QFile::remove(plain);
        QFile::copy(empty, plain);
        QElapsedTimer timer;
        timer.start();
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly))
            return -1;
        const QList<QStringList> records = splitAddressBook(in.readAll());
        QList<QVariantList> rows;
        int id = 4;
        for (const QStringList &record : records) {
            // Id, category 2, pos and an empty type, followed by fields 1 to 10 of the record,
            // make the fourteen values of CompanyInsert. Field 0 ("Herr") isn't stored. The first
            // record becomes id 4, behind the three companies already there.
            QVariantList row{id, 2, id, QStringLiteral("")};
            ++id;
            for (int column = 1; column < 11; ++column)
                row << record.value(column);
            rows << row;
        }
        return plainInsert(plain, CompanyInsert, rows) ? timer.nsecsElapsed() / 1e6 : -1;
    };
    return rounds(roundCount, viaProgram, plainly);
}

// kavdesk: an exchange file's project row and company list replace the diary's (the same
// companies, their firms renamed) through the exchange engine.
Times kavExchangeMasterData(int companies, int roundCount)
{
    const QString exchange = folder + QStringLiteral("/Bench.2016-05-04T10-22-33.qkz");
    const QString target = folder + QStringLiteral("/Bench.qk2");
    const QString plain = folder + QStringLiteral("/plain.qk2");
    const QString before = folder + QStringLiteral("/before.qk2");
    if (!createFile(before, KavSchema::DiaryCreateScript, [&](QSqlDatabase db) { return fillDiary(db, companies); })
        || !createFile(exchange, KAVReportSynchronisation::ExchangeSchema, [&](QSqlDatabase db) {
               // The meta rows agree with the file names above: the database is the target's name,
               // and the creation time is the one in the exchange file's name. The companies carry
               // the same ids as the diary's and differ in the firm, which ends in " neu".
               QSqlQuery query(db);
               return exec(query, QStringLiteral("INSERT INTO meta VALUES ('database', 'Bench.qk2')"))
                      && exec(query, QStringLiteral("INSERT INTO meta VALUES ('fileversion', '0.2')"))
                      && exec(query, QStringLiteral("INSERT INTO meta VALUES ('creationDateTime', '2016-05-04T10:22:33')"))
                      && exec(query, QStringLiteral("INSERT INTO kav VALUES (1, 'Haus am See', '2015-01-01T00:00:00', "
                                                    "'links', '', '', '', '', '')"))
                      && fillCompanies(db, companies, 1, QStringLiteral(" neu"));
           }))
        return Times{-1, -1, -1};
    const auto viaProgram = [&](Times &times) {
        QFile::remove(target);
        QFile::copy(before, target);
        {
            OpenDiary diary(target);
            if (!diary.document)
                return false;
            QElapsedTimer timer;
            timer.start();
            KAVReportSynchronisation engine(diary.document);
            bool masterData = false;
            int inFile = 0;
            // Success alone isn't enough: the engine must also report that it took over master
            // data, or the round would time an import that left the companies as they were.
            if (engine.importOneFile(exchange, 0, 0, inFile, masterData) != KAVReportSynchronisation::ImportOutcome::Ok
                || !masterData)
                return false;
            // The engine reads and writes in one call, so there is no separate writing step to
            // time and both numbers are the same.
            times.import = times.write = timer.nsecsElapsed() / 1e6;
        }
        // Counts the renamed firms alone. The diary held just as many companies before, so a plain
        // count would also pass if nothing had been replaced.
        return count(target, QStringLiteral("SELECT COUNT(*) FROM company WHERE company LIKE '% neu'")) == companies;
    };
    const auto plainly = [&]() -> double {
        QFile::remove(plain);
        QFile::copy(before, plain);
        QElapsedTimer timer;
        timer.start();
        const QList<QVariantList> rows = readCompanies(exchange, QString());
        // The rows go in with the ids they have in the exchange file. This works because the
        // diary's companies with the same ids are deleted first, within the same transaction.
        return plainInsert(plain, CompanyInsert, rows,
                           {QStringLiteral("UPDATE kav SET name = 'Haus am See', headline_left = 'links' WHERE id = 1"),
                            QStringLiteral("DELETE FROM company")})
                   ? timer.nsecsElapsed() / 1e6
                   : -1;
    };
    return rounds(roundCount, viaProgram, plainly);
}

// kavdesk: the mail dialog's address list filled from both company lists, then stored (OK).
Times kavAddressList(int companies, int roundCount)
{
    const QString target = folder + QStringLiteral("/Bench.qk2");
    const QString plain = folder + QStringLiteral("/plain.qk2");
    const QString before = folder + QStringLiteral("/before.qk2");
    if (!createFile(before, KavSchema::DiaryCreateScript, [&](QSqlDatabase db) { return fillDiary(db, companies); }))
        return Times{-1, -1, -1};
    const auto viaProgram = [&](Times &times) {
        QFile::remove(target);
        QFile::copy(before, target);
        {
            OpenDiary diary(target);
            if (!diary.document)
                return false;
            KAVMailDialog dialog(nullptr);
            dialog.slotDocumentOpened(diary.document);
            dialog.show();
            QCoreApplication::processEvents();
            QTableView *lists = dialog.findChild<QTableView *>(QStringLiteral("tableViewAddresslist"));
            if (!lists || !lists->model())
                return false;
            // Row 0 is the single address list fillDiary made. Opening it comes before the clock
            // starts, so the time covers filling and storing.
            dialog.showAddresslist(lists->model()->index(0, 1));
            QElapsedTimer timer;
            timer.start();
            dialog.findChild<QPushButton *>(QStringLiteral("pushButtonImportCompanies"))->click();
            // Work the click has put into the event queue is done here, so it counts towards the
            // import and not towards the writing below.
            QCoreApplication::processEvents();
            QElapsedTimer write;
            write.start();
            dialog.actionSubmit();
            times.write = write.nsecsElapsed() / 1e6;
            times.import = timer.nsecsElapsed() / 1e6;
            // The dialog is told while the document still exists; the diary goes at the end of
            // this block.
            dialog.slotDocumentClosed(diary.document);
        }
        return count(target, QStringLiteral("SELECT COUNT(*) FROM addresslist_item")) == companies;
    };
    const auto plainly = [&]() -> double {
        QFile::remove(plain);
        QFile::copy(before, plain);
        QElapsedTimer timer;
        timer.start();
        QList<QVariantList> rows;
        int id = 1;
        for (const QVariantList &company : readCompanies(plain, QStringLiteral("WHERE category > 0"))) {
            // The first item is active and not bcc, all later ones are bcc and not active. From
            // the company come type (3), last name (5), firm (6) and email (13), by the indexes of
            // readCompanies. The list of companies is complete before the loop begins, so
            // plainInsert can open the same file afterwards.
            rows << QVariantList{id, 1, id == 1 ? 1 : 0, id == 1 ? 0 : 1, company.at(3), company.at(5), company.at(6),
                                 company.at(13)};
            ++id;
        }
        return plainInsert(plain,
                           QStringLiteral("INSERT INTO addresslist_item (id, addresslist_id, active, bcc, type, "
                                          "lastname, company, email) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                           rows)
                   ? timer.nsecsElapsed() / 1e6
                   : -1;
    };
    return rounds(roundCount, viaProgram, plainly);
}

// A new Velmora project saved as a file.
bool emptyProject(const QString &path)
{
    WOXProject project;
    const bool ok = project.createProject() && project.saveProject(path) == ovx::SaveResult::Saved;
    // Closed whether or not saving worked; the result was taken before.
    project.closeProject();
    return ok;
}

// Velmora: the firms of a diary into a new project.
Times woxDiaryCompanies(int companies, int roundCount)
{
    const QString source = folder + QStringLiteral("/quelle.qk2");
    const QString plain = folder + QStringLiteral("/plain.fxp");
    const QString empty = folder + QStringLiteral("/empty.fxp");
    if (!createFile(source, KavSchema::DiaryCreateScript, [&](QSqlDatabase db) { return fillDiary(db, companies); })
        || !emptyProject(empty))
        return Times{-1, -1, -1};
    // Taken from the source and not worked out, so the check follows whatever fillCompanies made:
    // 200 firms for 300 companies.
    const int firms = count(source, QStringLiteral("SELECT COUNT(*) FROM company WHERE category = 2"));
    const auto viaProgram = [&](Times &times) {
        WOXProject project;
        if (!project.createProject())
            return false;
        QElapsedTimer timer;
        timer.start();
        {
            WOXCompanyImportDBDialog dialog(&project);
            if (dialog.openImportDatabase(source, 1) != ovx::CompanyImportResult::Read)
                return false;
            dialog.show();
            QCoreApplication::processEvents();
            QElapsedTimer write;
            write.start();
            dialog.findChild<QPushButton *>(QStringLiteral("pbImport"))->click();
            times.write = write.nsecsElapsed() / 1e6;
        }
        // Read after the dialog's block, so the import time here includes taking the dialog down.
        // The kavdesk paths stop their clock while the dialog still exists.
        times.import = timer.nsecsElapsed() / 1e6;
        QSqlQuery query(project.connection());
        // The project isn't saved to a file in this path, so the rows are counted through its own
        // connection. The query is finished before the project, whose connection it uses, is
        // closed.
        const bool stored = query.exec(QStringLiteral("SELECT COUNT(*) FROM company")) && query.next()
                            && query.value(0).toInt() == firms;
        query.finish();
        project.changes().clear();
        project.closeProject();
        return stored;
    };
    const auto plainly = [&]() -> double {
        QFile::remove(plain);
        QFile::copy(empty, plain);
        QElapsedTimer timer;
        timer.start();
        QList<QVariantList> rows;
        int id = 1;
        for (const QVariantList &company : readCompanies(source, QStringLiteral("WHERE category = 2"))) {
            // mid(3) drops the source's id, category and pos and leaves the eleven texts; with the
            // new id as id and pos that makes the thirteen values of VelmoraCompanyInsert. The
            // source's firms 1, 2, 4, 5 become 1, 2, 3, 4.
            rows << (QVariantList{id, id} + company.mid(3));
            ++id;
        }
        return plainInsert(plain, VelmoraCompanyInsert, rows) ? timer.nsecsElapsed() / 1e6 : -1;
    };
    return rounds(roundCount, viaProgram, plainly);
}

// Velmora: the address file through its two steps into a new project.
Times woxAddressFile(int addresses, int roundCount)
{
    const QString file = folder + QStringLiteral("/adressbuch.csv");
    const QString plain = folder + QStringLiteral("/plain.fxp");
    const QString empty = folder + QStringLiteral("/empty.fxp");
    const QByteArray bytes = addressBook(addresses);
    {
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            return Times{-1, -1, -1};
    }
    if (!emptyProject(empty))
        return Times{-1, -1, -1};
    const auto viaProgram = [&](Times &times) {
        WOXProject project;
        if (!project.createProject())
            return false;
        QElapsedTimer timer;
        timer.start();
        // Works as in kavAddressFile: it plays the second step inside the click on "next" and must
        // be removed before this function returns, since it holds references to its locals.
        ovx::setDialogRunner([&](QDialog *dialog) {
            auto *step = qobject_cast<WOXCompanyImportFieldAssignDialog *>(dialog);
            if (!step)
                return int(QDialog::Rejected);
            step->show();
            QCoreApplication::processEvents();
            assignColumns([step](int column) { return step->chooser(column); });
            QElapsedTimer write;
            write.start();
            step->findChild<QPushButton *>(QStringLiteral("pbImport"))->click();
            times.write = write.nsecsElapsed() / 1e6;
            return step->result();
        });
        {
            WOXCompanyImportDialog dialog(&project, file);
            dialog.show();
            QCoreApplication::processEvents();
            dialog.findChild<QRadioButton *>(QStringLiteral("rbSemicolon"))->click();
            QCoreApplication::processEvents();
            dialog.findChild<QPushButton *>(QStringLiteral("pbNext"))->click();
        }
        times.import = timer.nsecsElapsed() / 1e6;
        ovx::setDialogRunner({});
        QSqlQuery query(project.connection());
        // A new project is expected to bring no companies of its own, so the count must equal the
        // number of addresses exactly.
        const bool stored = query.exec(QStringLiteral("SELECT COUNT(*) FROM company")) && query.next()
                            && query.value(0).toInt() == addresses;
        query.finish();
        project.changes().clear();
        project.closeProject();
        return stored;
    };
    const auto plainly = [&]() -> double {
        QFile::remove(plain);
        QFile::copy(empty, plain);
        QElapsedTimer timer;
        timer.start();
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly))
            return -1;
        QList<QVariantList> rows;
        int id = 1;
        for (const QStringList &record : splitAddressBook(in.readAll())) {
            // Id, pos and an empty type, then fields 1 to 10 of the record: thirteen values,
            // without the category the kavdesk row has.
            QVariantList row{id, id, QStringLiteral("")};
            ++id;
            for (int column = 1; column < 11; ++column)
                row << record.value(column);
            rows << row;
        }
        return plainInsert(plain, VelmoraCompanyInsert, rows) ? timer.nsecsElapsed() / 1e6 : -1;
    };
    return rounds(roundCount, viaProgram, plainly);
}
} // namespace

int main(int argc, char **argv)
{
    // Must be set before the QApplication is made, which picks its platform plugin then. With
    // "offscreen" the dialogs are shown and painted without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    bench::useOwnSettings(dir);
    QApplication app(argc, argv);
    // The names come before the first QSettings made without arguments, which takes its place of
    // storage from them.
    QCoreApplication::setOrganizationName(QStringLiteral("Tarvelo - Software"));
    QCoreApplication::setApplicationName(QStringLiteral("Ostrand bench"));
    kavInitResources();
    QSettings().setValue(QStringLiteral("language"), 42);
    const int companies = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 300;
    const int addresses = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 2000;
    // At least one round, also for 0 or for text that isn't a number, so that the medians have a
    // value to work on.
    const int roundCount = qMax(1, argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 3);
    folder = dir.filePath(QStringLiteral("files"));
    QDir().mkpath(folder);
    QuietPort recorded;
    // From here on message boxes are answered without a user. The port lives on the stack of main,
    // so it is taken out again before main returns.
    ovx::UserPort::setInstance(&recorded);
    std::printf("medians of %d rounds; import: the whole path as the user runs it, writing: of it the step that "
                "writes the rows; baseline: the same rows read from the same source and inserted one by one with a "
                "statement prepared once, in one transaction\n",
                roundCount);
    std::fflush(stdout);

    struct Path {
        const char *name;
        const char *unit;
        int usual;
        std::function<Times(int, int)> run;
    };
    // The position in this list, counted from 1, is the path number on the command line; a path
    // put in between renumbers those behind it.
    const QList<Path> paths{
        {"kavdesk, companies from another diary (a third persons)", "companies", companies, kavDiaryImport},
        {"kavdesk, address file into the trades list", "addresses", addresses, kavAddressFile},
        {"kavdesk, master data of an exchange file (exchange engine)", "companies", companies, kavExchangeMasterData},
        {"kavdesk, address list filled from the company lists and stored", "companies", companies, kavAddressList},
        {"Velmora, firms of a diary", "companies", companies, woxDiaryCompanies},
        {"Velmora, address file", "addresses", addresses, woxAddressFile},
    };
    // Skips the program's name and the three numbers, so path numbers can be given only after all
    // three: "300 2000 3 2 6" runs the two address file paths. With nothing behind the third
    // number all paths run.
    const QStringList only = app.arguments().mid(4);
    bool ok = true;
    for (int i = 0; i < paths.size(); ++i) {
        const Path &path = paths.at(i);
        if (!only.isEmpty() && !only.contains(QString::number(i + 1)))
            continue;
        const Times small = path.run(path.usual, roundCount);
        // When the usual size failed, the tenfold one isn't tried; the failed times stand in for
        // it and report prints the failure.
        const Times large = small.import < 0 ? small : path.run(path.usual * 10, roundCount);
        // report stands before "&& ok" so that it is still called, and prints its path, after an
        // earlier one has failed.
        ok = report(path.name, path.unit, path.usual, small, large) && ok;
    }
    ovx::UserPort::setInstance(nullptr);
    // The peak belongs to the whole process, so it covers all paths run and both sizes of each,
    // not the last one alone.
    std::printf("peak memory %ld MB\n", bench::peakKilobytes() / 1024);
    return ok ? 0 : 1;
}
