// The mail dialog: address lists and their entries kept or discarded, the company import, the
// send check, the report mail as the mail program receives it (placeholders, the report PDF
// first, the documents under their attachment names, recipients and their marks), the
// commands of the main window, and the xdg-email hand-off's argument list.
#include "csvfixture.h"
#include "dialogrunner.h"
#include "fixtures.h"
#include "kavallentrytablemodel.h"
#include "kavdataexportwiring.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "kaveditorwiring.h"
#include "kavmaildialog.h"
#include "kavmainwindow.h"
#include "kavreportcommands.h"
#include "kavprintoutwiring.h"
#include "kavsqltablemodel.h"
#include "mailhandoff.h"
#include "ovxtest.h"
#include "recordingmailhandoff.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextEdit>

using namespace csvtest;

namespace {
// Gives each result row as its cells joined by commas, so a whole table can be compared as a
// QStringList. A failing query comes back as a single "error: ..." row, so the comparison shows
// the SQL error instead of an empty list. NULL and an empty string both read as an empty cell, and
// a comma inside a cell is not marked.
QStringList rows(const QSqlDatabase &db, const QString &sql)
{
    QStringList result;
    QSqlQuery query(db);
    if (!query.exec(sql))
        return {"error: " + query.lastError().text()};
    while (query.next()) {
        QStringList cells;
        for (int i = 0; i < query.record().count(); ++i)
            cells << query.value(i).toString();
        result << cells.join(',');
    }
    return result;
}

// The stored entries in the order of their ids. A fresh direct recipient reads "1,0,,,,": active,
// not hidden, and the four text columns empty.
QStringList entryMarks(const QSqlDatabase &db)
{
    return rows(db, "SELECT active, bcc, type, lastname, company, email FROM addresslist_item ORDER BY id");
}

// Looks a widget up by its object name. findChild returns null when no child of type T carries the
// name, so renaming a widget in the dialog's form means renaming it in these tests too.
template <typename T> T *child(QDialog &dialog, const char *name)
{
    return dialog.findChild<T *>(QString::fromLatin1(name));
}

} // namespace

// Works the dialog through its named widgets and signals, then reads the outcome with plain SQL
// over the diary's connection, so what counts is what reached the tables and not what the views
// show. Qt Test runs each private slot as a test of its own.
class TestMailDialog : public CsvTestCase
{
    Q_OBJECT
private slots:
    // Makes the same edits twice, ending the first turn with Cancel and the second with Close.
    // Comparing the tables once after both turns is enough: anything the cancelled turn had left
    // would show as a second list or as more than three entries.
    void listsAreKeptOnAcceptAndDroppedOnCancel()
    {
        CsvDiary diary;
        ovxtest::RecordedBoxes recorded;
        KAVMailDialog dialog(nullptr);
        QVERIFY(!dialog.isEnabled());
        diary.doc->models().setupMasterModels();
        dialog.slotDocumentOpened(diary.doc);
        QVERIFY(dialog.isEnabled());
        QCOMPARE(child<QLineEdit>(dialog, "lineEditMailSubject")->text(),
                 QString("$Projektname, Bautagesbericht $Nummer vom $Datum"));
        auto *entries = child<KAVAdressTableView>(dialog, "tableViewAddresslistItem");
        auto *lists = child<KAVAdressTableView>(dialog, "tableViewAddresslist");
        // Entries belong to a list, so their table stays disabled until a list is current, and is
        // disabled again once the dialog has been left.
        QVERIFY(!entries->isEnabled());

        for (int turn = 0; turn < 2; ++turn) {
            // The answer is set before the signal because the box comes up while the signal is
            // handled. "No" declines the company import offered with a new list, so the three
            // entries added by hand are the ones in it.
            recorded.answer(ovx::BoxButton::No);
            emit lists->signalButtonAddClicked();
            QVERIFY(entries->isEnabled());
            for (int i = 0; i < 3; ++i)
                emit entries->signalButtonAddClicked();
            child<QLineEdit>(dialog, "lineEditMailSubject")->setText("Bericht $Nummer");
            if (turn == 0)
                child<QPushButton>(dialog, "pushButtonCancel")->click();
            else
                child<QPushButton>(dialog, "pushButtonClose")->click();
            QVERIFY(!entries->isEnabled());
            // -1 stands for no current list; both ways out of the dialog have to reset it.
            QCOMPARE(dialog.currentAddresslistId(), -1);
        }
        QCOMPARE(recorded.titles(), QStringList({"Adressliste hinzugefügt", "Adressliste hinzugefügt"}));
        QCOMPARE(rows(diary.doc->connection(), "SELECT name FROM addresslist"), QStringList{"Neue Adressliste"});
        // The first entry of a list receives the mail directly, the others hidden.
        QCOMPARE(entryMarks(diary.doc->connection()), QStringList({"1,0,,,,", "0,1,,,,", "0,1,,,,"}));
        // The subject is stored with its placeholder unresolved, so the same template can serve
        // reports with different numbers.
        QCOMPARE(rows(diary.doc->connection(), "SELECT email_subject FROM kav WHERE id = 1"),
                 QStringList{"Bericht $Nummer"});

        // Removing the list asks, removes its entries, and "Abbrechen" brings both back.
        const QModelIndex name = lists->model()->index(0, diary.doc->models().modelAddresslist()->fieldIndex("name"));
        // The delete signal carries no row; what is removed is the selected list, so a row has to
        // be selected first.
        lists->selectionModel()->select(name, QItemSelectionModel::Select);
        recorded.answer(ovx::BoxButton::Yes);
        emit lists->signalButtonDeleteClicked();
        QCOMPARE(recorded.titles().last(), QString("Eintrag entfernen"));
        child<QPushButton>(dialog, "pushButtonCancel")->click();
        // Cancel has to bring back the entries too, not just the row of the list, hence the count
        // of the three entries made above.
        QCOMPARE(rows(diary.doc->connection(), "SELECT count(*) FROM addresslist_item"), QStringList{"3"});
        lists->selectionModel()->select(name, QItemSelectionModel::Select);
        recorded.answer(ovx::BoxButton::Yes);
        emit lists->signalButtonDeleteClicked();
        child<QPushButton>(dialog, "pushButtonClose")->click();
        QCOMPARE(rows(diary.doc->connection(), "SELECT count(*) FROM addresslist"), QStringList{"0"});
        // Counted apart from the lists, since entries left behind without their list would not
        // show in the dialog.
        QCOMPARE(rows(diary.doc->connection(), "SELECT count(*) FROM addresslist_item"), QStringList{"0"});

        // Closing the document puts the dialog back into its state before opening: disabled, and
        // without the subject of the diary that is gone.
        dialog.slotDocumentClosed(diary.doc);
        QVERIFY(!dialog.isEnabled());
        QVERIFY(child<QLineEdit>(dialog, "lineEditMailSubject")->text().isEmpty());
    }

    // Import runs three times: with the "Yes" to the new list's box, then twice by the button. The
    // first brings Maier and Elektro Nord and leaves out the two rows with a negative category.
    // The second adds nothing. Before the third, Elektro Nord's entry gets an address, so the
    // company's row with its empty address no longer matches an entry and is added once more:
    // three entries in the end.
    void companiesAreImportedOnce()
    {
        CsvDiary diary;
        // A row of category 1 is a person and is imported ahead of the trades of category 2; the
        // negative categories -1 and -2 are their archived counterparts.
        diary.diary.insert("company", {{"category", 1}, {"lastname", "Maier"}, {"type", "Bauleiter"},
                                       {"email", "maier@bau.example"}, {"pos", 1}});
        diary.diary.insert("company", {{"category", -1}, {"lastname", "Archiv"}, {"pos", 2}});
        diary.company("Elektro Nord", "Elektro", 2);
        diary.company("Archiv GmbH", "Alt", -2);
        ovxtest::RecordedBoxes recorded;
        KAVMailDialog dialog(nullptr);
        diary.doc->models().setupMasterModels();
        dialog.slotDocumentOpened(diary.doc);
        recorded.answer(ovx::BoxButton::Yes);
        emit child<KAVAdressTableView>(dialog, "tableViewAddresslist")->signalButtonAddClicked();
        child<QPushButton>(dialog, "pushButtonImportCompanies")->click();
        const int list = dialog.currentAddresslistId();
        // Row 1 is the second entry, Elektro Nord. Changing just its address shows that the
        // address takes part in deciding whether a company is already in the list.
        diary.doc->models().modelAddresslistItem(list)->setValueAt(1, "email", "neu@elektro.example");
        child<QPushButton>(dialog, "pushButtonImportCompanies")->click();
        child<QPushButton>(dialog, "pushButtonClose")->click();
        QCOMPARE(entryMarks(diary.doc->connection()),
                 QStringList({"1,0,Bauleiter,Maier,,maier@bau.example", "0,1,Elektro,,Elektro Nord,neu@elektro.example",
                              "0,1,Elektro,,Elektro Nord,"}));
    }

    // 3,000 companies, each address three times among them, into a new list: "Abbrechen" keeps
    // nothing of it; "Schließen" stores each address once (persons first, archived copies left
    // out, and with them the addresses that only they hold), as the closed diary, read by a
    // connection of its own, shows.
    void aLargeCompanyList()
    {
        CsvDiary diary;
        // Rows i, i + 1000 and i + 2000 share type, name, company and address, because 1000 is a
        // multiple of 40 as well. Their remainders by 3 differ, so one of the three is a person
        // unless archived: for address 1, rows 1 and 1001 are trades and row 2001 is a person.
        // Every tenth row is archived. The position 3001 - i runs against the ids, so an import in
        // id order would give a different list.
        QVERIFY(diary.diary.exec(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) INSERT INTO company (id, "
            "category, type, firstname, lastname, company, street, plz, city, telephone, telefax, mobile, email, pos) "
            "SELECT 100 + i, CASE WHEN i % 10 = 0 THEN -2 WHEN i % 3 = 0 THEN 1 ELSE 2 END, 'Gewerk ' || (i % 40), "
            "'', 'Müller ' || (i % 1000), 'Bau ' || (i % 1000) || ' GmbH', '', '', '', '', '', '', "
            "'m' || (i % 1000) || '@bau.example', 3001 - i FROM n"));
        // What the list is to hold: persons, then trades, each in list order, an address once.
        QStringList expected;
        // Builds the expected list from the table itself: category 1 before category 2, each by
        // position, and a row skipped when an equal one is already in. The prefix "0,1," is the
        // mark of a hidden recipient.
        for (const char *category : {"1", "2"})
            for (const QString &address :
                 rows(diary.doc->connection(), QStringLiteral("SELECT type || ',' || lastname || ',' || company || "
                                                              "',' || email FROM company WHERE category = %1 ORDER BY pos")
                                                   .arg(category)))
                if (!expected.contains(QStringLiteral("0,1,") + address))
                    expected << QStringLiteral("0,1,") + address;
        // Of the 1000 different addresses, those with i % 1000 divisible by 10 occur in archived
        // rows alone, since all three of their rows are multiples of 10. That takes away 100 and
        // leaves 900.
        QCOMPARE(expected.size(), 900);
        // The first entry of a list is the direct recipient, so its leading "0,1" turns into
        // "1,0".
        expected.first().replace(0, 3, QStringLiteral("1,0"));

        ovxtest::RecordedBoxes recorded;
        KAVMailDialog dialog(nullptr);
        diary.doc->models().setupMasterModels();
        dialog.slotDocumentOpened(diary.doc);
        auto *lists = child<KAVAdressTableView>(dialog, "tableViewAddresslist");
        auto *entries = child<KAVAdressTableView>(dialog, "tableViewAddresslistItem");
        // Cancel comes first, so the list stored by Close in the second turn can be checked to be
        // the sole one.
        for (const char *button : {"pushButtonCancel", "pushButtonClose"}) {
            recorded.answer(ovx::BoxButton::Yes);
            emit lists->signalButtonAddClicked();
            QCOMPARE(recorded.titles().last(), QString("Adressliste hinzugefügt"));
            QCOMPARE(entries->model()->rowCount(), 900);
            child<QPushButton>(dialog, button)->click();
            // Wrapping the name in a QByteArray compares the text; two plain const char pointers
            // would be compared by address.
            QCOMPARE(rows(diary.doc->connection(), "SELECT COUNT(*) FROM addresslist_item"),
                     QStringList{button == QByteArray("pushButtonCancel") ? "0" : "900"});
        }
        dialog.slotDocumentClosed(diary.doc);
        diary.diary.close();
        QCOMPARE(ovxtest::queryColumn(diary.diary.path(), "SELECT COUNT(*) || ',' || MIN(name) FROM addresslist"),
                 QStringList{"1,Neue Adressliste"});
        const QStringList stored = ovxtest::queryColumn(
            diary.diary.path(), "SELECT active || ',' || bcc || ',' || type || ',' || lastname || ',' || company || ',' "
                                "|| email FROM addresslist_item WHERE addresslist_id = (SELECT id FROM addresslist) "
                                "ORDER BY id");
        // The sizes are compared first so that the loop below cannot index past the end of the
        // expected list.
        QCOMPARE(stored.size(), expected.size());
        for (int i = 0; i < stored.size(); ++i)
            QCOMPARE(stored.at(i), expected.at(i));
    }
};

// Follows a report from the diary to the message handed to the mail program. RecordedBoxes and
// RecordingMailHandOff are not passed to the dialog; they take the place of the message boxes and
// of the mail program while they exist, so each test declares them before its first action. The
// recorded mails and box texts are then compared.
class TestReportMail : public CsvTestCase
{
    Q_OBJECT
private slots:
    // Each entry is written as active, bcc, last name, company, type, address. An entry satisfies
    // the check when it is active, has an address and is not hidden. With no active entry that has
    // an address the first warning is due; when the active ones with an address are all hidden,
    // the second.
    void sendCheck_data()
    {
        QTest::addColumn<QList<QStringList>>("entries");
        QTest::addColumn<QString>("warning");
        const QString none = "Sie haben keine Empfänger festgelegt!";
        const QString bccOnly = "Sie müssen mindestens einen Empfänger festlegen, der die E-Mail nicht als BCC "
                                "empfängt!\nEs empfiehlt sich, sich persönlich als einzigen NICHT-BCC Empfänger "
                                "einzutragen.";
        QTest::newRow("empty list") << QList<QStringList>() << none;
        QTest::newRow("direct without address") << QList<QStringList>{{"1", "0", "A", "", "", ""}} << none;
        QTest::newRow("bcc without AN counts not")
            << QList<QStringList>{{"0", "1", "A", "", "", "a@b.de"}} << none;
        QTest::newRow("AN and BCC is hidden") << QList<QStringList>{{"1", "1", "A", "", "", "a@b.de"}} << bccOnly;
    }
    // Send is clicked twice: without a chosen list, which asks for one, and with the list of the
    // data row, which gives that row's warning. Neither click may hand over a mail.
    void sendCheck()
    {
        QFETCH(QList<QStringList>, entries);
        QFETCH(QString, warning);
        CsvDiary diary;
        const qint64 report = diary.report("012", "2019-03-05");
        ovxtest::RecordedBoxes recorded;
        ovxtest::RecordingMailHandOff handOff;
        KAVMailDialog dialog(nullptr);
        diary.doc->models().setupMasterModels();
        dialog.slotDocumentOpened(diary.doc);
        dialog.setEntryId(int(report));
        child<QPushButton>(dialog, "pushButtonSend")->click();
        QCOMPARE(recorded.texts(), QStringList{"Bitte wählen Sie eine Adress-Liste aus, um die Empfänger festzulegen!"});
        makeAddressList(dialog, diary.doc, entries);
        // Drops the box of the first click, so the comparison below sees the second click's box
        // alone.
        recorded.asked.clear();
        child<QPushButton>(dialog, "pushButtonSend")->click();
        QCOMPARE(recorded.titles(), QStringList{"Hinweis"});
        QCOMPARE(recorded.texts(), QStringList{warning});
        QVERIFY(handOff.mails.isEmpty());
        // The list is still current, which means the warning left the dialog open for the
        // recipients to be corrected.
        QVERIFY(dialog.currentAddresslistId() != -1);
    }

    // Sends one report with five documents and five address entries chosen so that some of each
    // must drop out, then checks subject, body, attachments and recipients of the one mail handed
    // over.
    void reportMailAsHandedOver()
    {
        CsvDiary diary;
        const qint64 report = diary.report("12", "2019-03-05");
        // The user's sign becomes part of the report number: 12 and MK read as 12-MK in the
        // subject, the body and the name of the PDF.
        diary.diary.exec("UPDATE entry SET user_id = 'MK', locked = 1 WHERE id = ?", {report});
        const QString files = diary.diary.dir() + "/diary_files";
        QVERIFY(QDir().mkpath(files));
        // Each file holds its own name as content, so the attachment bytes tell later which file
        // was really attached, whatever name it was given.
        for (const QString &name : QStringList{"Plan_1.pdf", "Plan_2.pdf", "Plan_7.pdf"})
            QVERIFY(ovxtest::writeFile(files + "/" + name, name.toUtf8()));
        // Exists and is readable, but lies beside the document folder and not in it. The entry
        // "../secret.pdf" below points to it and must not bring it into the mail.
        QVERIFY(ovxtest::writeFile(diary.diary.dir() + "/secret.pdf", "outside"));
        diary.row("entry_constructionmaterial", {{"entry_id", report}, {"document", "Plan_1.pdf"}});
        // No file of this name is written: a document that is missing on disk is left out of the
        // mail without a box and does not stop the sending.
        diary.row("entry_constructionmaterial", {{"entry_id", report}, {"document", "fehlt_1.pdf"}});
        diary.row("entry_scheduleddelivery", {{"entry_id", report}, {"document", "Plan_2.pdf"}});
        diary.row("entry_scheduleddelivery", {{"entry_id", report}, {"document", "../secret.pdf"}});
        diary.row("entry_scheduleddelivery", {{"entry_id", report}, {"document", "Plan_7.pdf"}});
        QSettings().setValue("MailDialog/AttachDocuments", true);
        QSettings().setValue("MailDialog/ListDocumentNames", true);
        // The document folder diary_files lies next to the diary file, so the document has to know
        // its path before attachments can be found.
        diary.doc->setFilepath(diary.diary.path());

        ovxtest::RecordedBoxes recorded;
        ovxtest::RecordingMailHandOff handOff;
        KAVMailDialog dialog(nullptr);
        diary.doc->models().setupMasterModels();
        dialog.slotDocumentOpened(diary.doc);
        dialog.setEntryId(int(report));
        QStringList shown;
        // The runner takes the place of the dialog's event loop: exec() calls it with the dialog
        // and returns what it returns. That makes it the spot to look at the widgets and to act as
        // the user would while the dialog is open.
        ovx::setDialogRunner([&](QDialog *run) {
            shown << QString::number(child<QCheckBox>(dialog, "cbAttachDocuments")->isChecked()) + ","
                         + QString::number(child<QCheckBox>(dialog, "cbListDocumentNames")->isChecked());
            // Three of these five become recipients. "Leer" has no address and "Aus" carries
            // neither mark, so both drop out. The third has the BCC mark without the AN mark and
            // is still sent to, hidden; having neither name nor company, it is called "Unbekannt".
            makeAddressList(dialog, diary.doc,
                     {{"1", "0", "Maier", "Bau GmbH", "Bauleiter", "maier@bau.example"},
                      {"1", "1", "", "Elektro Nord", "", "nord@elektro.example"},
                      {"0", "1", "", "", "", "still@ohne-an.example"},
                      {"1", "0", "Leer", "", "", ""},
                      {"0", "0", "Aus", "", "", "aus@example.com"}});
            static_cast<KAVMailDialog *>(run)->saveAndSend();
            return run->result();
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        ovx::setDialogRunner({});
        QCOMPARE(shown, QStringList{"1,1"});
        // The dialog's own list still names all five documents, including the missing one and the
        // one outside the folder; these two are sorted out when the attachments are gathered.
        QCOMPARE(dialog.documentNames(),
                 QStringList({"Plan_1.pdf", "fehlt_1.pdf", "Plan_2.pdf", "../secret.pdf", "Plan_7.pdf"}));
        QCOMPARE(recorded.asked.size(), 0);
        QCOMPARE(handOff.mails.size(), 1);
        const ovx::MailMessage mail = handOff.mails.first();
        QCOMPARE(mail.subject, QString("Halle 3, Bautagesbericht 12-MK vom 05.03.2019"));
        QVERIFY(mail.body.contains("den Bautagesbericht 12-MK vom 05.03.2019 zur Kenntnisnahme"));
        // The body lists the names the recipient will see, not those on disk. Plan_1.pdf loses its
        // number and becomes Plan.pdf; Plan_2.pdf would get the same name and becomes Plan.1.pdf;
        // Plan_7.pdf becomes Plan.2.pdf.
        QVERIFY(mail.body.endsWith("Die Bauleitung\n\nDokumente im Anhang:\nPlan.pdf\nPlan.1.pdf\nPlan.2.pdf\n"));
        QStringList names;
        for (const ovx::MailAttachment &attachment : mail.attachments)
            names << attachment.name;
        QCOMPARE(names, QStringList({"Halle 3 - 12-MK.pdf", "Plan.pdf", "Plan.1.pdf", "Plan.2.pdf"}));
        // The contents stand in the same order as the attachments: the report PDF first, then the
        // documents. This ties each attachment name to the file it was made from.
        const QList<QByteArray> contents = handOff.attachmentContents.first();
        QVERIFY(contents.at(0).startsWith("%PDF-"));
        QCOMPARE(contents.mid(1), QList<QByteArray>({"Plan_1.pdf", "Plan_2.pdf", "Plan_7.pdf"}));
        QStringList recipients;
        for (const ovx::MailRecipient &recipient : mail.recipients)
            recipients << QString("%1 <%2> %3").arg(recipient.name, recipient.address, recipient.bcc ? "BCC" : "AN");
        QCOMPARE(recipients, QStringList({"Maier <maier@bau.example> AN", "Elektro Nord <nord@elektro.example> BCC",
                                          "Unbekannt <still@ohne-an.example> BCC"}));
        // The PDF is the report: its visible text names its number.
        const QString pdf = mail.attachments.first().path;
        // The text inside a PDF is usually compressed, so searching the raw bytes would prove
        // little; pdftotext with "-" writes the readable text to its standard output.
        QProcess text;
        text.start("/usr/bin/pdftotext", {pdf, "-"});
        QVERIFY(text.waitForFinished(30000));
        const QString visible = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(visible.contains("12"), qPrintable(visible));
        // Sent means stored: the list, its entries and the options.
        QCOMPARE(rows(diary.doc->connection(), "SELECT count(*) FROM addresslist_item"), QStringList{"5"});
        QVERIFY(QSettings().value("MailDialog/AttachDocuments").toBool());
    }

    // Something other than a regular file at a document's name (a FIFO, a link to /dev/zero, a
    // folder) when the mail goes to the mail program: the same one box as over SMTP names it with
    // what stands there, and nothing is handed over, rather than the mail going out without the
    // document and the sending called done. Send is clicked in the real dialog.
    void documentThatIsNoRegularFileIsNotHandedOver_data()
    {
        QTest::addColumn<QStringList>("kinds");
        QTest::addColumn<QStringList>("reasons");
        QTest::newRow("FIFO") << QStringList{"FIFO"} << QStringList{"benannte Pipe (FIFO)"};
        QTest::newRow("link to /dev/zero") << QStringList{"device"} << QStringList{"ein Gerät"};
        QTest::newRow("folder") << QStringList{"folder"} << QStringList{"ein Ordner"};
        // All three at once: a single box has to name each of them, rather than stopping at the
        // first or opening one box apiece.
        QTest::newRow("FIFO, link to /dev/zero and folder")
            << QStringList{"FIFO", "device", "folder"}
            << QStringList{"benannte Pipe (FIFO)", "ein Gerät", "ein Ordner"};
    }
    void documentThatIsNoRegularFileIsNotHandedOver()
    {
        QFETCH(QStringList, kinds);
        QFETCH(QStringList, reasons);
        CsvDiary diary;
        const qint64 report = diary.report("12", "2019-03-05");
        const QString files = diary.diary.dir() + "/diary_files";
        QVERIFY(QDir().mkpath(files));
        // A proper document beside the faulty ones. It must not be named in the box, and its
        // presence must not lead to a mail with just this one attached.
        QVERIFY(ovxtest::writeFile(files + "/Plan_1.pdf", "plan"));
        diary.row("entry_constructionmaterial", {{"entry_id", report}, {"document", "Plan_1.pdf"}});
        QStringList paths;
        for (int i = 0; i < kinds.size(); ++i) {
            const QString path = files + QStringLiteral("/Lieferschein_%1.pdf").arg(i);
            // Opening a FIFO for reading blocks until something writes to it, and /dev/zero never
            // comes to an end. The kind of file therefore has to be found out before reading, or
            // this test would hang instead of failing.
            if (kinds.at(i) == "FIFO")
                QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
            else if (kinds.at(i) == "device")
                QVERIFY(QFile::link("/dev/zero", path));
            else
                QVERIFY(QDir().mkdir(path));
            paths << path;
            // The table holds the bare file name, while the box is expected to show the full path
            // kept in paths.
            diary.row("entry_scheduleddelivery", {{"entry_id", report}, {"document", QFileInfo(path).fileName()}});
        }
        QSettings().setValue("MailDialog/AttachDocuments", true);
        diary.doc->setFilepath(diary.diary.path());

        ovxtest::RecordedBoxes recorded;
        ovxtest::RecordingMailHandOff handOff;
        KAVMailDialog dialog(nullptr);
        diary.doc->models().setupMasterModels();
        dialog.slotDocumentOpened(diary.doc);
        dialog.setEntryId(int(report));
        ovx::setDialogRunner([&](QDialog *run) {
            makeAddressList(dialog, diary.doc, {{"1", "0", "Maier", "", "", "maier@bau.example"}});
            QTest::mouseClick(child<QPushButton>(dialog, "pushButtonSend"), Qt::LeftButton);
            return run->result();
        });
        dialog.exec();
        ovx::setDialogRunner({});
        QVERIFY(handOff.mails.isEmpty());
        QCOMPARE(recorded.titles(), QStringList{"Fehler"});
        const QString told = recorded.texts().first();
        QVERIFY2(told.startsWith("Ein Anhang der Mail kann nicht gelesen werden.\n\nDie Datei "), qPrintable(told));
        QVERIFY2(told.endsWith("\n\nDie Mail wurde nicht gesendet."), qPrintable(told));
        for (int i = 0; i < paths.size(); ++i) {
            // Exactly one mention per path, so the user is told about each document once.
            QCOMPARE(told.count(paths.at(i)), 1);
            QVERIFY2(told.contains(QStringLiteral("Die Datei %1 ist keine").arg(paths.at(i))), qPrintable(told));
            QVERIFY2(told.contains(reasons.at(i)), qPrintable(told));
        }
        QVERIFY2(!told.contains("Plan_1.pdf"), qPrintable(told));
        // What stood there is still there, untouched.
        for (int i = 0; i < paths.size(); ++i) {
            const QFileInfo after(paths.at(i));
            // The link itself must remain, and the folder must still be a folder; neither may have
            // been replaced or removed by the attempt to attach it.
            QCOMPARE(after.isSymLink(), kinds.at(i) == "device");
            QCOMPARE(after.isDir(), kinds.at(i) == "folder");
        }
    }

    // A report without documents has nothing to attach or list, so both check boxes are hidden.
    // Saving in that state must leave their settings unwritten, or a choice the user cannot see
    // would be stored for later reports.
    void withoutDocumentsTheBoxesHide()
    {
        CsvDiary diary;
        const qint64 report = diary.report("3", "2019-03-05");
        ovxtest::RecordedBoxes recorded;
        ovxtest::RecordingMailHandOff handOff;
        KAVMailDialog dialog(nullptr);
        diary.doc->models().setupMasterModels();
        dialog.slotDocumentOpened(diary.doc);
        dialog.setEntryId(int(report));
        QStringList hidden;
        ovx::setDialogRunner([&](QDialog *run) {
            // isHidden() and not isVisible(): the runner never shows the dialog, so isVisible()
            // would be false for every child, while isHidden() tells whether the box itself was
            // hidden.
            hidden << QString::number(child<QCheckBox>(dialog, "cbAttachDocuments")->isHidden())
                   << QString::number(child<QCheckBox>(dialog, "cbListDocumentNames")->isHidden());
            makeAddressList(dialog, diary.doc, {{"1", "0", "Maier", "", "", "maier@bau.example"}});
            static_cast<KAVMailDialog *>(run)->saveAndClose();
            return run->result();
        });
        dialog.exec();
        ovx::setDialogRunner({});
        QCOMPARE(hidden, QStringList({"1", "1"}));
        QVERIFY(!QSettings().contains("MailDialog/AttachDocuments"));
        QVERIFY(!QSettings().contains("MailDialog/ListDocumentNames"));
        QVERIFY(handOff.mails.isEmpty());
        // Sending over SMTP is offered, unchecked while its setting is off.
        QVERIFY(child<QCheckBox>(dialog, "cbSendMailViaSmtpClient")->isEnabled());
        QVERIFY(!child<QCheckBox>(dialog, "cbSendMailViaSmtpClient")->isChecked());
    }

    // The result travels as an int, which Qt Test can hold in a column without registering the
    // enum; the test casts it back. Each text is the beginning of the expected message.
    void failedHandOffIsTold_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("told");
        QTest::newRow("xdg-email missing") << int(ovx::MailHandOff::NoMailProgram)
                                           << "Das Programm xdg-email konnte nicht gefunden werden.";
        QTest::newRow("no mail program set up")
            << int(ovx::MailHandOff::NoMailClient)
            << "Auf diesem Rechner ist kein E-Mail-Programm eingerichtet, an das die Mail übergeben werden kann.";
        QTest::newRow("failed") << int(ovx::MailHandOff::Failed) << "Der Versand ist fehlgeschlagen!";
    }
    // Calls sendReports directly with a list id, past the send check and the dialog's buttons. A
    // failed hand-over returns false and shows one error box.
    void failedHandOffIsTold()
    {
        QFETCH(int, result);
        QFETCH(QString, told);
        CsvDiary diary;
        const qint64 report = diary.report("4", "2019-03-05");
        ovxtest::RecordedBoxes recorded;
        ovxtest::RecordingMailHandOff handOff;
        handOff.result = ovx::MailHandOff::Result(result);
        KAVMailDialog dialog(nullptr);
        diary.doc->models().setupMasterModels();
        dialog.slotDocumentOpened(diary.doc);
        dialog.setEntryId(int(report));
        const int list = makeAddressList(dialog, diary.doc, {{"1", "0", "Maier", "", "", "maier@bau.example"}});
        QVERIFY(!dialog.sendReports(list));
        QCOMPARE(recorded.titles(), QStringList{"Fehler"});
        QVERIFY2(recorded.texts().first().startsWith(told), qPrintable(recorded.texts().first()));
        // An abort by the user is no failure: the same call returns true and shows no box.
        handOff.result = ovx::MailHandOff::UserAbort;
        recorded.asked.clear();
        QVERIFY(dialog.sendReports(list));
        QVERIFY(recorded.asked.isEmpty());
    }

    // The name is cut at the last underscore and the suffix put back: Lage_plan_3.dwg becomes
    // Lage_plan.dwg. If the result is already taken, .1, .2 and so on go before the suffix until
    // it is free. Names are compared by case, so plan.pdf is free beside Plan.pdf. An empty path
    // gives an empty name.
    void attachmentNames_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("taken");
        QTest::addColumn<QString>("name");
        QTest::newRow("stem") << "/d/Plan_1.pdf" << QStringList() << "Plan.pdf";
        QTest::newRow("taken") << "/d/Plan_2.pdf" << QStringList{"Plan.pdf"} << "Plan.1.pdf";
        QTest::newRow("taken twice") << "/d/Plan_7.pdf" << QStringList{"Plan.pdf", "Plan.1.pdf"} << "Plan.2.pdf";
        QTest::newRow("last underscore") << "/d/Lage_plan_3.dwg" << QStringList() << "Lage_plan.dwg";
        QTest::newRow("no underscore") << "/d/Plan.pdf" << QStringList() << ".pdf";
        QTest::newRow("case") << "/d/plan_1.pdf" << QStringList{"Plan.pdf"} << "plan.pdf";
        QTest::newRow("empty") << "" << QStringList() << "";
    }
    void attachmentNames()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, taken);
        QFETCH(QString, name);
        QCOMPARE(KAVMailDialog::attachmentName(path, taken), name);
    }

    // The menu action and the command of the report list must both end in the mail dialog. The
    // wiring calls come before the window is made.
    void windowCommandsRunTheDialog()
    {
        kavWireReportEditor();
        kavWirePrintout();
        kavWireDataExport();
        KAVMainWindow window;
        QAction *action = window.form().actionEntrySendAsEmail;
        QVERIFY(action->isEnabled());
        QVERIFY(window.document()->create());
        QSqlQuery(window.document()->connection()).exec("UPDATE kav SET name = 'Halle 3' WHERE id = 1");
        ovxtest::RecordedBoxes recorded;
        QStringList shown;
        // Notes the class of the dialog that would open and rejects it at once, so nothing is sent
        // and no window waits for input.
        ovx::setDialogRunner([&](QDialog *dialog) {
            shown << QString::fromLatin1(dialog->metaObject()->className());
            return int(QDialog::Rejected);
        });
        action->trigger();
        QCOMPARE(shown, QStringList{"KAVMailDialog"});
        window.reportCommands()->mailListReport(0);
        QCOMPARE(shown, QStringList({"KAVMailDialog", "KAVMailDialog"}));
        QVERIFY(recorded.asked.isEmpty());
        ovx::setDialogRunner({});
        window.closeDocument(false);
    }
};

// Runs the real hand-off against a small shell script in the place of xdg-email, which records
// what it receives or behaves as the test needs. The script's path is given to the constructor, so
// the mail program installed on the machine is not started.
class TestMailHandOff : public QObject
{
    Q_OBJECT
private slots:
    void xdgEmailGetsAnArgumentList()
    {
        const QString dir = ovxtest::freshDir("handoff");
        const QString program = dir + "/xdg-email";
        const QString log = dir + "/args";
        // The script writes each argument followed by a line "--". A plain line per argument would
        // not do, because the body holds a line break itself. The exit code comes from FAKE_EXIT
        // and is 0 when that is unset.
        QVERIFY(ovxtest::writeFile(program, QString("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n--\\n' \"$a\"; done > '%1'\n"
                                                    "exit \"${FAKE_EXIT:-0}\"\n")
                                                .arg(log)
                                                .toUtf8()));
        QFile(program).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(ovxtest::writeFile(dir + "/ovx_temp.1.pdf", "%PDF-1.4"));
        QVERIFY(ovxtest::writeFile(dir + "/Plan_1.pdf", "plan"));

        ovx::MailMessage message;
        // The characters that mean something to a shell must arrive unchanged within one argument,
        // which shows that the program is started with a list and not through a command line.
        message.subject = "Halle 3; $(rm -rf ~)";
        message.body = "Zeile 1\nZeile 2";
        // The second address looks like an option and must still arrive as the value after its
        // "--to". The last has no address and must produce no argument at all.
        message.recipients = {{"Maier", "maier@bau.example", false}, {"X", "--attach", false},
                              {"Nord", "nord@elektro.example", true}, {"Leer", "", false}};
        // Attachment names become file names of copies, so they must fit into one folder: the
        // slash turns into a dash, giving "Halle 3 - 12-MK.pdf", and ".." is replaced by "Anhang".
        message.attachments = {{dir + "/ovx_temp.1.pdf", "Halle 3 - 12/MK.pdf"}, {dir + "/Plan_1.pdf", ".."}};
        ovx::XdgEmailHandOff handOff(program);
        QCOMPARE(handOff.handOver(message), ovx::MailHandOff::HandedOver);
        QStringList args = QString::fromUtf8(ovxtest::readFile(log)).split("\n--\n");
        // The log ends with a separator, so splitting leaves an empty last piece that is no
        // argument.
        args.removeLast();
        QCOMPARE(args.mid(0, 12), QStringList({"--utf8", "--subject", "Halle 3; $(rm -rf ~)", "--body",
                                               "Zeile 1\nZeile 2", "--to", "maier@bau.example", "--to", "--attach",
                                               "--bcc", "nord@elektro.example", "--attach"}));
        // The twelve arguments compared above end with the first "--attach"; then come its path at
        // 12, the second "--attach" at 13 and its path at 14.
        QCOMPARE(args.size(), 15);
        QCOMPARE(args.at(13), QString("--attach"));
        // The copies carry the attachment names, in a private folder of their own.
        const QFileInfo pdf(args.at(12));
        QCOMPARE(pdf.fileName(), QString("Halle 3 - 12-MK.pdf"));
        QCOMPARE(ovxtest::readFile(pdf.filePath()), QByteArray("%PDF-1.4"));
        QCOMPARE(QFileInfo(args.at(14)).fileName(), QString("Anhang"));
        QCOMPARE(QFileInfo(args.at(14)).absolutePath(), pdf.absolutePath());
        QVERIFY(!pdf.absolutePath().startsWith(dir));

        // The script inherits the environment of this process, so the variable sets its exit code:
        // 4 is reported as a failure, 3 as no mail client set up.
        qputenv("FAKE_EXIT", "4");
        QCOMPARE(handOff.handOver(message), ovx::MailHandOff::Failed);
        qputenv("FAKE_EXIT", "3");
        QCOMPARE(handOff.handOver(message), ovx::MailHandOff::NoMailClient);
        qunsetenv("FAKE_EXIT");
        QCOMPARE(ovx::XdgEmailHandOff(dir + "/missing").handOver(message), ovx::MailHandOff::NoMailProgram);
        // A bare name without a folder is reported just like a path at which no program exists.
        QCOMPARE(ovx::XdgEmailHandOff("xdg-email").handOver(message), ovx::MailHandOff::NoMailProgram);
    }

    // What the mail program prints (xdg-email and the mail client it starts print the mailto
    // address with the whole body and the attachments' paths, some 35 lines) reaches neither the
    // terminal nor a log: nothing of it on the program's standard output or error.
    void mailProgramOutputStaysOffTheTerminal()
    {
        const QString dir = ovxtest::freshDir("handoff");
        const QString program = dir + "/xdg-email";
        // The script prints its arguments on both streams and ends, leaving a child that prints
        // again a little later. That covers output arriving after the hand-over has returned; the
        // file "late" marks that the child is done.
        QVERIFY(ovxtest::writeFile(program, QString("#!/bin/sh\n"
                                                    "for a in \"$@\"; do echo \"out: $a\"; echo \"err: $a\" >&2; done\n"
                                                    "( sleep 0.1; echo 'late: Geheimer Text'; echo 'late: Geheimer Text' >&2; "
                                                    "touch '%1/late' ) &\n")
                                                .arg(dir)
                                                .toUtf8()));
        QFile(program).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(ovxtest::writeFile(dir + "/Bericht.pdf", "%PDF-1.4"));
        ovx::MailMessage message;
        message.subject = "Bericht 012";
        message.body = "Geheimer Text des Berichts";
        message.recipients = {{QString(), "bauleitung@example.org", false}};
        message.attachments = {{dir + "/Bericht.pdf", "Bericht.pdf"}};
        // The terminal of this process, for the time of the hand-over: a file.
        const QString terminal = dir + "/terminal";
        // Text still in the stdio buffers belongs to the real terminal; without the flush it would
        // end up in the file and be taken for output of the mail program.
        fflush(stdout);
        fflush(stderr);
        // Duplicates of both descriptors are kept to put the real streams back afterwards.
        // Redirecting the descriptors, and not just Qt's or stdio's output, is what makes a child
        // process inherit the file.
        const int savedOut = ::dup(1);
        const int savedErr = ::dup(2);
        const int file = ::open(QFile::encodeName(terminal).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        QVERIFY(savedOut >= 0 && savedErr >= 0 && file >= 0);
        ::dup2(file, 1);
        ::dup2(file, 2);
        ovx::XdgEmailHandOff handOff(program);
        const ovx::MailHandOff::Result result = handOff.handOver(message);
        // The program's own child, which printed after the program ended, has printed.
        QTRY_VERIFY(QFile::exists(dir + "/late"));
        // Flushed before the streams are put back, so that anything this process printed during
        // the hand-over also lands in the file and is checked.
        fflush(stdout);
        fflush(stderr);
        ::dup2(savedOut, 1);
        ::dup2(savedErr, 2);
        ::close(savedOut);
        ::close(savedErr);
        ::close(file);
        // Compared after the streams are restored, so a failure message reaches the terminal and
        // not the file.
        QCOMPARE(result, ovx::MailHandOff::HandedOver);
        const QByteArray printed = ovxtest::readFile(terminal);
        QVERIFY2(!printed.contains("Geheimer Text"), printed.constData());
        QVERIFY2(!printed.contains("Bericht.pdf"), printed.constData());
    }

    // The copies handed to the mail program: gone at once when it failed or found no mail
    // program set up, gone when a mail program that kept running ends, kept after a quick
    // hand-over (the mail program may read them when the mail goes out). Meanwhile the window
    // goes on: a timer of the window's thread ends the program's wait.
    void copiesGoWhenNoLongerNeeded_data()
    {
        // The column exit is the script's exit code, or "running" for a program that outlasts the
        // wait. The column kept says whether the copy is still there at the end.
        QTest::addColumn<QString>("exit");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("kept");
        QTest::newRow("handed over") << "0" << int(ovx::MailHandOff::HandedOver) << true;
        QTest::newRow("no mail program set up") << "3" << int(ovx::MailHandOff::NoMailClient) << false;
        QTest::newRow("failed") << "1" << int(ovx::MailHandOff::Failed) << false;
        QTest::newRow("mail program keeps running") << "running" << int(ovx::MailHandOff::HandedOver) << false;
    }
    // The script stays alive until the file "go" appears, which lets the test decide whether the
    // program ends during the hand-over or after it.
    void copiesGoWhenNoLongerNeeded()
    {
        QFETCH(QString, exit);
        QFETCH(int, result);
        QFETCH(bool, kept);
        const QString dir = ovxtest::freshDir("handoff");
        const QString program = dir + "/xdg-email";
        // Names the copy, then waits until the test lets it end.
        QVERIFY(ovxtest::writeFile(program, QString("#!/bin/sh\nfor a in \"$@\"; do last=\"$a\"; done\n"
                                                    "printf '%s' \"$last\" > '%1/copy'\n"
                                                    "while [ ! -e '%1/go' ]; do sleep 0.02; done\n"
                                                    "exit %2\n")
                                                .arg(dir, exit == "running" ? "0" : exit)
                                                .toUtf8()));
        QFile(program).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(ovxtest::writeFile(dir + "/Bau.qk2", QByteArray(4096, 'd')));
        ovx::MailMessage message;
        message.recipients = {{QString(), "bauleitung@example.org", false}};
        message.attachments = {{dir + "/Bau.qk2", "Bau.qk2"}};
        ovx::XdgEmailHandOff handOff(program);
        // With a wait of 0 the hand-over returns while the script still runs and counts as done.
        // The long wait in the other rows lets the script's exit code decide the result.
        handOff.waitMilliseconds = exit == "running" ? 0 : 60000;
        bool letGo = false;
        QTimer go;
        go.setSingleShot(true);
        // Can fire only if handOver() keeps the event loop of this thread turning. If it blocked
        // instead, "go" would not be written, the script would keep waiting, and letGo would be
        // false below.
        QObject::connect(&go, &QTimer::timeout, [&] {
            letGo = ovxtest::writeFile(dir + "/go", "");
        });
        if (exit != "running")
            go.start(0);
        QCOMPARE(int(handOff.handOver(message)), result);
        QCOMPARE(letGo, exit != "running");
        // When the hand-over returned early, the script may not have written the path yet, so the
        // test waits until the file holds the complete name.
        QTRY_VERIFY(ovxtest::readFile(dir + "/copy").endsWith("/Bau.qk2"));
        const QString copy = QString::fromUtf8(ovxtest::readFile(dir + "/copy"));
        // The program was given a copy in another folder, so whatever is deleted afterwards is not
        // the user's own file.
        QVERIFY(!copy.startsWith(dir));
        if (exit == "running") {
            QVERIFY(QFileInfo::exists(copy));
            QVERIFY(ovxtest::writeFile(dir + "/go", ""));
            // The clean-up follows the end of the program and needs the event loop, hence the
            // retry. The folder is checked and not just the copy, so no empty folder may remain.
            QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(QFileInfo(copy).absolutePath()), 30000);
        } else {
            QCOMPARE(QFileInfo::exists(copy), kept);
            QCOMPARE(QFileInfo::exists(QFileInfo(copy).absolutePath()), kept);
        }
    }
};

// Each test class needs its line here besides Q_OBJECT. The moc file is included at the end
// because the classes are defined in this source file and not in a header, and the generated code
// has to see their full definitions.
OVX_TEST_CLASS(TestMailDialog)
OVX_TEST_CLASS(TestReportMail)
OVX_TEST_CLASS(TestMailHandOff)
#include "tst_maildialog.moc"
