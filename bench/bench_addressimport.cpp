// Time of the address-file import through its dialogs at real size next to the same work done
// plainly: bench_addressimport [records [rounds]] (default 20000 and 5). Writes an address book
// export (a line of column names, then records separated by ";", quoted firms holding ";",
// Windows-1252). Each round runs it through the main window's command into a new diary (the
// preview, the separator changed to ";", the column assignment, the import), then reads the same
// file, splits it and inserts the same rows with plain SQL into a new diary of the same schema.
// Prints every step of every round, the longest step of all (the longest the window is blocked
// at once), the median totals and their ratio.
#include "benchsupport.h"
#include "messageboxport.h"
#include "dialogrunner.h"
#include "filechooser.h"
#include "kavcompanyimportdialog.h"
#include "kavcompanyimportselectdialog.h"
#include "kavdocument.h"
#include "kaveditorwiring.h"
#include "kavmainwindow.h"
#include "kavmasterdatawiring.h"
#include "kavresources.h"
#include "kavschema.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QComboBox>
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
#include <QTextCodec>
#include <QTextStream>
#include <QVector>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {
// Answers every box with OK and keeps its text.
class QuietPort : public ovx::UnattendedPort
{
public:
    // Texts pile up in the order the boxes come. throughDialogs empties the list before it
    // triggers the import and later prints the first entry, so a box raised while the diary was
    // created does not end up in the result line.
    ovx::Reply ask(const ovx::Message &request) override
    {
        texts << request.text;
        ovx::Reply answer;
        answer.button = ovx::BoxButton::Ok;
        return answer;
    }
    QStringList texts;
};

// Gives a header and one line of eleven fields per record, as raw Windows-1252 bytes. Each firm is
// quoted and holds a ";", so a reader that splits at every ";" would find twelve fields instead of
// eleven. A count of zero or less leaves the header alone.
QByteArray addressBook(int records)
{
    // The literal is broken after \xdf because a hex escape takes in all hex digits that follow,
    // and the "e" of the word would be one of them. The "r" after \xfc is no hex digit and needs
    // no break.
    QByteArray bytes = "Anrede;Vorname;Nachname;Firma;Stra\xdf" "e;PLZ;Ort;Telefon;Fax;Mobil;E-Mail\r\n";
    for (int i = 1; i <= records; ++i) {
        const QByteArray n = QByteArray::number(i);
        // Record 100 gets firm number 100 % 97 = 3, house number 100 and postcode 10000 + 100 =
        // 10100. The postcode keeps five digits for every i, as its highest value is 99998.
        bytes += "Herr;J\xfcrgen;M\xfcller " + n + ";\"Hoch- und Tiefbau " + QByteArray::number(i % 97) +
                 " GmbH; Co. KG\";Hauptstra\xdf" "e " + QByteArray::number(i % 300) + ";" +
                 QByteArray::number(10000 + i % 89999) + ";K\xf6ln;0221 4711-" + n + ";0221 4712-" + n +
                 ";0171 " + n + ";j.mueller" + n + "@bau.example\r\n";
    }
    return bytes;
}

// Sets the box of one file column and then sends it the focus-out event that a user would cause by
// moving on; setCurrentIndex alone sends none.
void assign(KAVCompanyImportSelectDialog *step, int column, int entry)
{
    QComboBox *combo = step->comboBox(column);
    combo->setCurrentIndex(entry);
    // The event may live on the stack because sendEvent delivers it before it returns; postEvent
    // would need one from the heap.
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(combo, &out);
}

// Splits the text as a plain reader does: the lines, each split at ";", except that a line with
// quotes is gone through character by character.
QVector<QStringList> plainSplit(const QString &text)
{
    QVector<QStringList> records;
    // The pieces are references into the text, so nothing is copied until toString(), and the text
    // has to outlive them. Skipping empty parts drops the piece after the last line end; otherwise
    // it would count as one more record.
    const QVector<QStringRef> lines = text.splitRef(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    records.reserve(lines.size());
    for (const QStringRef &line : lines) {
        if (!line.contains(QLatin1Char('"'))) {
            QStringList record;
            for (const QStringRef &field : line.split(QLatin1Char(';')))
                record << field.toString();
            records << record;
            continue;
        }
        QStringList record;
        QString field;
        bool quoted = false;
        for (const QChar c : line) {
            // A quote only switches the state and is not kept, so "Hoch- und Tiefbau 1 GmbH; Co.
            // KG" comes out as one field without its quotes. Lines are cut before quotes are
            // looked at, which needs a file without line breaks inside quotes, as addressBook
            // writes it.
            if (c == QLatin1Char('"')) {
                quoted = !quoted;
            } else if (!quoted && c == QLatin1Char(';')) {
                record << field;
                field.clear();
            } else {
                field += c;
            }
        }
        // No separator follows the last field, so it is added after the loop.
        record << field;
        records << record;
    }
    return records;
}

// Wall time and the processor time of this thread: on a busy machine the wall time also holds
// the waits for a processor, the thread's time only the work.
class StepTimer
{
public:
    StepTimer() { restart(); }
    void restart()
    {
        m_wall.start();
        m_cpu = threadCpuMs();
    }
    // The times since the last restart, then restarts.
    QPair<qint64, qint64> lap()
    {
        // Both times are taken before the restart, wall time first. Laps therefore follow each
        // other without a gap, and a step covers all that happened since the lap or restart before
        // it.
        const QPair<qint64, qint64> times{m_wall.elapsed(), threadCpuMs() - m_cpu};
        restart();
        return times;
    }

private:
    static qint64 threadCpuMs()
    {
        // This clock counts the calling thread alone. Work done by another thread would show in
        // the wall time only.
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        // Cut to whole milliseconds: 1 s and 999999999 ns give 1999. A step shorter than a
        // millisecond can thus show as 0 or 1.
        return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
    }
    QElapsedTimer m_wall;
    qint64 m_cpu = 0;
};

// The name is kept as a bare pointer, so it has to be a literal or something else that outlives
// the steps. In ms, first is the wall time and second the processor time.
struct Step {
    const char *name;
    QPair<qint64, qint64> ms;
};

} // namespace

int main(int argc, char **argv)
{
    // Has to be set before the QApplication is constructed, because that is when the platform
    // plugin is chosen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    bench::useOwnSettings(dir);
    QApplication app(argc, argv);
    // The default QSettings constructor takes its place from these two names, so they are set
    // before the values below are written.
    QCoreApplication::setOrganizationName(QStringLiteral("Tarvelo - Software"));
    QCoreApplication::setApplicationName(QStringLiteral("Ostrand bench"));
    kavInitResources();
    QSettings().setValue(QStringLiteral("language"), 42);
    QSettings().setValue(QStringLiteral("Messages/dontShowDataProtectionMsg"), true);
    const int count = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20000;
    // At least one round runs, even for 0 or an argument that is no number, so both lists of
    // totals have an entry when the medians are taken.
    const int rounds = qMax(1, argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 5);
    QTextStream out(stdout);

    const QString path = dir.filePath(QStringLiteral("adressbuch.csv"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(addressBook(count)) < 0) {
            std::fprintf(stderr, "cannot write the address file\n");
            return 1;
        }
        out << count << " addresses, " << file.size() / 1024 << " KiB; " << rounds << " rounds\n";
        out << "(milliseconds: wall time / processor time of the program's thread)\n";
        out.flush();
    }

    QuietPort recorded;
    ovx::UserPort::setInstance(&recorded);
    kavWireReportEditor();
    kavWireMasterData();
    QVector<QPair<qint64, qint64>> dialogTotals;
    QVector<QPair<qint64, qint64>> plainTotals;
    // The two maxima are kept apart: the longest wall time and the longest processor time may come
    // from different steps.
    QPair<qint64, qint64> longest{0, 0};
    for (int round = 1; round <= rounds; ++round) {
        const auto throughDialogs = [&]() -> bool {
            QVector<Step> steps;
            StepTimer timer;
            int stored = 0;
            {
                // The inner block ends the life of the window and of the query on its connection
                // before closeDocumentConnection() is called below.
                KAVMainWindow window;
                if (!window.document()->create()) {
                    std::fprintf(stderr, "cannot create the diary\n");
                    return false;
                }
                window.show();
                QCoreApplication::processEvents();
                ovx::setFileChooser([&path](const ovx::FileChoice &) { return path; });
                // Stands in for the user at each dialog: shows it, clicks through it and hands
                // back its result. The clicks run their slots before they return, so the laps
                // between them measure the work itself.
                ovx::setDialogRunner([&](QDialog *dialog) {
                    if (auto *file = qobject_cast<KAVCompanyImportDialog *>(dialog)) {
                        file->show();
                        QCoreApplication::processEvents();
                        steps << Step{"open: read, split, preview shown", timer.lap()};
                        // Buttons are looked up by object name, so a new name in the dialog has to
                        // be carried over here.
                        file->findChild<QRadioButton *>(QStringLiteral("rbSemicolon"))->click();
                        QCoreApplication::processEvents();
                        steps << Step{"separator \";\": split, preview shown", timer.lap()};
                        file->findChild<QPushButton *>(QStringLiteral("pbNext"))->click();
                        return file->result();
                    }
                    if (auto *step = qobject_cast<KAVCompanyImportSelectDialog *>(dialog)) {
                        step->show();
                        QCoreApplication::processEvents();
                        // Runs from the lap taken before the click on pbNext, so it holds that
                        // click as well as the building and showing of this dialog.
                        steps << Step{"Weiter: column assignment shown", timer.lap()};
                        // Column 0, the form of address, stays unassigned, and the plain side
                        // skips it too. Column 1 gets entry 2, column 10 entry 11.
                        for (int column = 1; column < 11; ++column)
                            assign(step, column, column + 1);
                        QCoreApplication::processEvents();
                        // Drops the time of the assignments, which therefore appears in no step
                        // and not in the total.
                        timer.restart();
                        step->findChild<QPushButton *>(QStringLiteral("pbImport"))->click();
                        steps << Step{"Importieren: rows written, lists read again", timer.lap()};
                        return step->result();
                    }
                    return int(QDialog::Rejected);
                });
                recorded.texts.clear();
                // Creating the diary and showing the window stay out of the first step.
                timer.restart();
                window.form().actionImportExternalCompanies->trigger();
                QCoreApplication::processEvents();
                steps << Step{"back in the main window", timer.lap()};
                // The runner refers to steps and timer of this call, so it must be gone before
                // they are. The file chooser refers only to path, which lives in main.
                ovx::setDialogRunner({});
                QSqlQuery query(window.document()->connection());
                query.exec(QStringLiteral("SELECT COUNT(*) FROM company WHERE category = 2"));
                // -1 marks a failed query and keeps it apart from a diary without addresses.
                stored = query.next() ? query.value(0).toInt() : -1;
                query.finish();
                window.document()->close();
            }
            KAVDocument::closeDocumentConnection();

            out << "round " << round << ", through the dialogs:\n";
            QPair<qint64, qint64> dialog{0, 0};
            for (const Step &step : steps) {
                out << "  " << step.name << ": " << step.ms.first << " / " << step.ms.second << "\n";
                dialog.first += step.ms.first;
                dialog.second += step.ms.second;
                longest.first = qMax(longest.first, step.ms.first);
                longest.second = qMax(longest.second, step.ms.second);
            }
            out << "  total " << dialog.first << " / " << dialog.second << ", " << stored << " addresses stored ("
                << recorded.texts.value(0) << ")\n";
            dialogTotals << dialog;
            return true;
        };
        const auto plainly = [&]() -> bool {
            // The same file read, split and inserted plainly.
            const QString diary = dir.filePath(QStringLiteral("plain%1.qk2").arg(round));
            const QString connection = QStringLiteral("plain");
            {
                // The block destroys the database handle and its queries before removeDatabase(),
                // which would otherwise warn that the connection is still in use. The name is free
                // again for the next round.
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
                db.setDatabaseName(diary);
                if (!db.open() || KavSchema::runScript(db, KavSchema::DiaryCreateScript) != KavSchema::ScriptResult::Ok) {
                    std::fprintf(stderr, "cannot build the plain diary\n");
                    return false;
                }
                // SQLite then keeps its file lock from one transaction to the next instead of
                // taking it anew.
                QSqlQuery(db).exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
                StepTimer plainTimer;
                {
                    QFile file(path);
                    file.open(QIODevice::ReadOnly);
                    const QString text = QTextCodec::codecForName("windows-1252")->toUnicode(file.readAll());
                    const QVector<QStringList> records = plainSplit(text);
                    QSqlQuery insert(db);
                    // One transaction holds all rows; without it SQLite would commit every single
                    // insert to the disk.
                    db.transaction();
                    insert.prepare(QStringLiteral("INSERT INTO company (id, category, type, firstname, lastname, company, "
                                                  "street, plz, city, telephone, telefax, mobile, email, pos) VALUES "
                                                  "(?, 2, '', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
                    int id = 100;
                    // Row 0 holds the column names. The first record gets id 100 and pos 1.
                    for (int row = 1; row < records.size(); ++row) {
                        const QStringList &record = records.at(row);
                        // Values are bound by position: the id, ten fields from first name to
                        // e-mail, then pos, twelve in all. After exec() the count starts again at
                        // the first placeholder.
                        insert.addBindValue(id++);
                        for (int column = 1; column < 11; ++column)
                            insert.addBindValue(record.value(column));
                        insert.addBindValue(row);
                        if (!insert.exec()) {
                            std::fprintf(stderr, "%s\n", qPrintable(insert.lastError().text()));
                            return false;
                        }
                    }
                    db.commit();
                }
                // Taken after the block, so the commit and the freeing of text and records are
                // part of the plain time.
                const QPair<qint64, qint64> plain = plainTimer.lap();
                QSqlQuery check(db);
                check.exec(QStringLiteral("SELECT COUNT(*) FROM company WHERE category = 2"));
                out << "round " << round << ", plain read, split and SQL insert: " << plain.first << " / " << plain.second
                    << ", " << (check.next() ? check.value(0).toInt() : -1) << " rows\n";
                out.flush();
                check.finish();
                db.close();
                plainTotals << plain;
            }
            QSqlDatabase::removeDatabase(connection);
            return true;
        };
        // Alternately first: the first work of the process finds no memory it can reuse.
        const bool ok = round % 2 == 1 ? plainly() && throughDialogs() : throughDialogs() && plainly();
        if (!ok)
            return 1;
    }
    // The port lives on main's stack, so the process-wide pointer to it is cleared before main
    // returns.
    ovx::UserPort::setInstance(nullptr);

    const QPair<qint64, qint64> dialog = bench::medianOfEach(dialogTotals);
    const QPair<qint64, qint64> plain = bench::medianOfEach(plainTotals);
    out << "longest step of all rounds: " << longest.first << " / " << longest.second << " (goal <= 1000)\n";
    out << "medians: through the dialogs " << dialog.first << " / " << dialog.second << ", plain " << plain.first
        << " / " << plain.second << "\n";
    // A plain median of 0 ms, possible with a small book, counts as 1 to avoid a division by zero.
    // The goals are only printed and do not change the exit code.
    out << "dialogs / plain: " << double(dialog.first) / qMax<qint64>(1, plain.first) << " wall, "
        << double(dialog.second) / qMax<qint64>(1, plain.second) << " processor (goal <= 2.0)\n";
    return 0;
}
