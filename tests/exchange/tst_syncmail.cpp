// The synchronisation mail: the address check and its question, the recipients kept in the
// diary, the templates kept in the settings, and the diary and master-data exports by mail
// through the main window's commands, handed to a recording mail hand-off.
#include "diaryfixture.h"
#include "kavexchangecommands.h"
#include "documentresults.h"
#include "fixtures.h"
#include "dialogrunner.h"
#include "kavdocument.h"
#include "kaveditmarks.h"
#include "kavresources.h"
#include "kavsynchronisationmaildialog.h"
#include "languagefixture.h"
#include "ovxdates.h"
#include "ovxtest.h"
#include "realwindow.h"
#include "recordingmailhandoff.h"
#include "recordedboxes.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSqlQuery>
#include <QTextEdit>

using shelltest::RealWindow;

namespace {
// Reads the recipients back through the document's own connection. Joining with '|' makes a
// duplicate row visible: two rows would come back as "a|b" instead of passing unnoticed. No row
// gives an empty string, which the tests take as "nothing kept"; a failed query or an empty value
// looks the same.
QString storedRecipients(KAVDocument *document)
{
    QSqlQuery query(document->connection());
    query.exec("SELECT value FROM meta WHERE key = 'synchronisationMailRecipients'");
    QStringList values;
    while (query.next())
        values << query.value(0).toString();
    return values.join('|');
}

// Runs every dialog through fill, then presses "Senden"; the dialog's result is returned.
void sendEveryDialog(const std::function<void(KAVSynchronisationMailDialog *)> &fill, QStringList *results = nullptr)
{
    // The runner copies fill but keeps just the pointer to results, so that list has to live as
    // long as the runner is installed. A dialog of another kind is answered with Rejected and is
    // neither filled nor sent.
    ovx::setDialogRunner([fill, results](QDialog *dialog) {
        auto *mail = qobject_cast<KAVSynchronisationMailDialog *>(dialog);
        if (!mail)
            return int(QDialog::Rejected);
        if (fill)
            fill(mail);
        // The slot is called directly, without an event loop, so everything the send does must be
        // finished when it returns. A dialog that was not accepted still has QDialog's initial
        // result, Rejected, which is noted as "open".
        mail->slotSendButton();
        if (results)
            *results << (mail->result() == QDialog::Accepted ? "accepted" : "open");
        return mail->result();
    });
}
} // namespace

// The recorders are locals of the test functions, so no mail or box carries over from one test to
// the next. The earlier tests build the dialog themselves and call its slots; the later ones open
// a diary in the main window and trigger the export commands, where an installed dialog runner
// stands in for the user.
class TestSynchronisationMail : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { kavInitResources(); }
    void init()
    {
        // The templates live in QSettings and outlast a test, so a subject kept by
        // templatesFollowTheEdits would otherwise turn up in tests that expect the built-in one.
        // The German locale is set again as well, because the language test works with others.
        ovxtest::clearSettings();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    // Runs after a failed test too. QCOMPARE and QVERIFY leave the test function at once, and the
    // runner may hold pointers or references to that function's locals.
    void cleanup() { ovx::setDialogRunner({}); }

    void recipientCheck_data()
    {
        QTest::addColumn<QString>("typed");
        // The list shown in the question, one piece per line with a line break after the last as
        // well. Empty means that no question is expected.
        QTest::addColumn<QString>("invalid");
        QTest::addColumn<QStringList>("sent");
        // An empty field is no error: the mail goes out without an address, and no question is
        // asked.
        QTest::newRow("none") << "" << "" << QStringList();
        QTest::newRow("semicolon and blank") << "a.b@firma.de; c-d@bau.example.com" << ""
                                             << QStringList{"a.b@firma.de", "c-d@bau.example.com"};
        QTest::newRow("double comma, trailing") << "x@y.de,,z@y.de," << "" << QStringList{"x@y.de", "z@y.de"};
        QTest::newRow("no at sign") << "bauleiter, x@y.de" << "bauleiter\n" << QStringList{"bauleiter", "x@y.de"};
        // A piece made of a blank is treated differently from an empty one: between the two
        // semicolons stands " ", which is reported as an empty line, hence the lone line break.
        // The empty end after the last semicolon is not reported.
        QTest::newRow("blank piece") << "x@y.de; ;" << "\n" << QStringList{"x@y.de"};
        QTest::newRow("two invalid") << "a@b, c@d.toolongtld" << "a@b\nc@d.toolongtld\n"
                                     << QStringList{"a@b", "c@d.toolongtld"};
    }
    void recipientCheck()
    {
        QFETCH(QString, typed);
        QFETCH(QString, invalid);
        QFETCH(QStringList, sent);
        ovxtest::DiaryFixture diary;
        QVERIFY(diary.open());
        ovxtest::RecordedBoxes recorded;
        ovxtest::RecordingMailHandOff handOff;
        KAVSynchronisationMailDialog dialog(diary.document(), diary.path(), KAVSyncMailContent::Diary, nullptr);
        dialog.recipientsField()->setText(typed);
        // "Ignorieren": the invalid pieces go out as typed.
        recorded.answerCustom(0);
        // Check, question and hand-off all happen inside this call, so the answer has to be
        // waiting beforehand. In the rows without an invalid piece it stays unused.
        dialog.slotSendButton();
        if (invalid.isEmpty()) {
            QVERIFY(recorded.asked.isEmpty());
        } else {
            QCOMPARE(recorded.titles(), QStringList{"E-Mail Empfänger fehlerhaft"});
            QCOMPARE(recorded.texts(), QStringList{"Folgende Empfänger sind keine gültigen E-Mail Adressen\n\n" + invalid});
            // Fixes the order of the buttons, on which the numbers given to answerCustom rest: 0
            // is "Ignorieren", 1 is "Korrigieren".
            QCOMPARE(recorded.asked.first().customButtons, QStringList({"Ignorieren", "Korrigieren"}));
        }
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(handOff.mails.size(), 1);
        QStringList addresses;
        for (const ovx::MailRecipient &recipient : handOff.mails.first().recipients) {
            QVERIFY(!recipient.bcc);
            addresses << recipient.address;
        }
        // Blank pieces may reach the hand-off as recipients without an address. They are dropped
        // here, so the comparison covers the real addresses and their order.
        addresses.removeAll(QString());
        QCOMPARE(addresses, sent);
    }

    void correctKeepsTheDialogOpen()
    {
        ovxtest::DiaryFixture diary;
        QVERIFY(diary.open());
        ovxtest::RecordedBoxes recorded;
        ovxtest::RecordingMailHandOff handOff;
        KAVSynchronisationMailDialog dialog(diary.document(), diary.path(), KAVSyncMailContent::Diary, nullptr);
        dialog.recipientsField()->setText("kein-empfaenger");
        recorded.answerCustom(1);
        dialog.slotSendButton();
        // Rejected is also the result of a dialog that has not been closed yet, so this shows that
        // the send did not accept it. The remaining checks show that the typed text survives and
        // that nothing was mailed or stored.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(handOff.mails.isEmpty());
        QCOMPARE(dialog.recipientsField()->text(), QString("kein-empfaenger"));
        QCOMPARE(storedRecipients(diary.document()), QString());
    }

    // Without a diary the recipients are not kept, and the mail goes out all the same.
    void withoutDiary()
    {
        ovxtest::DiaryFixture diary;
        QVERIFY(diary.open());
        ovxtest::RecordedBoxes recorded;
        ovxtest::RecordingMailHandOff handOff;
        KAVSynchronisationMailDialog dialog(nullptr, diary.path(), KAVSyncMailContent::Diary, nullptr);
        dialog.recipientsField()->setText("x@y.de");
        dialog.slotSendButton();
        QVERIFY(recorded.asked.isEmpty());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(handOff.mails.size(), 1);
        // The fixture's diary is open but was not given to the dialog, so it must not have
        // received the recipients by some other way.
        QCOMPARE(storedRecipients(diary.document()), QString());
    }

    // No mail program set up: the user is told so, the dialog stays open.
    void noMailProgramSetUpIsTold()
    {
        ovxtest::DiaryFixture diary;
        QVERIFY(diary.open());
        ovxtest::RecordedBoxes recorded;
        ovxtest::RecordingMailHandOff handOff;
        handOff.result = ovx::MailHandOff::NoMailClient;
        KAVSynchronisationMailDialog dialog(diary.document(), diary.path(), KAVSyncMailContent::Diary, nullptr);
        dialog.recipientsField()->setText("a@b.de");
        dialog.slotSendButton();
        // The recorder notes the mail before its outcome counts, so one entry means that the
        // hand-off was tried, not that it succeeded.
        QCOMPARE(handOff.mails.size(), 1);
        QCOMPARE(recorded.titles(), QStringList{"Fehler"});
        QVERIFY2(recorded.texts().first().startsWith("Auf diesem Rechner ist kein E-Mail-Programm eingerichtet"),
                 qPrintable(recorded.texts().first()));
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void recipientsAreKeptPerDiary()
    {
        ovxtest::RecordingMailHandOff handOff;
        ovxtest::RecordedBoxes recorded;
        {
            ovxtest::DiaryFixture diary;
            QVERIFY(diary.open());
            for (const QString &typed : QStringList{"a@b.de", "a@b.de; c@d.de"}) {
                KAVSynchronisationMailDialog dialog(diary.document(), diary.path(), KAVSyncMailContent::Diary, nullptr);
                dialog.recipientsField()->setText(typed);
                dialog.slotSendButton();
                QCOMPARE(storedRecipients(diary.document()), typed);
            }
            // Keeping the recipients counts as a change to the diary.
            QVERIFY(diary.document()->changes().isChanged());
            // The recipients are shared by both kinds of export: stored by the diary mail, they
            // are offered in the master-data mail.
            KAVSynchronisationMailDialog again(diary.document(), diary.path(), KAVSyncMailContent::MasterData, nullptr);
            QCOMPARE(again.recipientsField()->text(), QString("a@b.de; c@d.de"));
        }
        ovxtest::DiaryFixture other(QStringLiteral("other"));
        QVERIFY(other.open());
        KAVSynchronisationMailDialog fresh(other.document(), other.path(), KAVSyncMailContent::Diary, nullptr);
        QCOMPARE(fresh.recipientsField()->text(), QString());
    }

    void templatesFollowTheEdits()
    {
        ovxtest::DiaryFixture diary;
        QVERIFY(diary.open());
        ovxtest::RecordedBoxes recorded;
        ovxtest::RecordingMailHandOff handOff;
        QString date;
        {
            KAVSynchronisationMailDialog dialog(diary.document(), diary.path(), KAVSyncMailContent::Diary, nullptr);
            // Taken from the dialog rather than from the clock, so a minute passing during the
            // test cannot upset the expected texts.
            date = dialog.dateText();
            QCOMPARE(dialog.subjectField()->text(), "Tarvelo Synchronisation: diary.qk2 vom " + date + " Uhr");
            QVERIFY(dialog.textField()->toPlainText().contains("anbei befindet sich das Tarvelo Ostrand diary.qk2 vom "));
            dialog.subjectField()->setText("Abgleich diary.qk2 (" + date + ")");
            // Without the file name the text is sent but not kept.
            dialog.textField()->setPlainText("Hallo vom " + date);
            dialog.slotSendButton();
            QCOMPARE(handOff.mails.last().subject, "Abgleich diary.qk2 (" + date + ")");
            QCOMPARE(handOff.mails.last().attachments.first().name, QString("diary.qk2"));
            QCOMPARE(handOff.mails.last().attachments.first().path, diary.path());
        }
        // On sending, the file name and the date in the edited subject are turned back into
        // placeholders: "Abgleich diary.qk2 (<date>)" is kept as "Abgleich %1 (%2)", ready for
        // another file and time.
        QCOMPARE(QSettings().value("manualSynch/mailSubject4DatabaseExport").toString(), QString("Abgleich %1 (%2)"));
        QVERIFY(!QSettings().contains("manualSynch/mailContent4DatabaseExport"));
        // The master-data export keeps its own templates.
        KAVSynchronisationMailDialog masterData(diary.document(), "/tmp/x/diary.qkm", KAVSyncMailContent::MasterData, nullptr);
        QVERIFY(masterData.subjectField()->text().startsWith("Tarvelo Synchronisation: diary.qkm Stammdaten vom "));
        // Reset after the question; the settings stay until sent.
        KAVSynchronisationMailDialog reset(diary.document(), diary.path(), KAVSyncMailContent::Diary, nullptr);
        // The kept template is filled in again for the new dialog. The 17 characters end just
        // before the "2" of the file name, which leaves the date out of the comparison.
        QCOMPARE(reset.subjectField()->text().left(17), QString("Abgleich diary.qk"));
        recorded.answer(ovx::BoxButton::Yes);
        reset.slot_pbResetTextButton();
        QCOMPARE(recorded.titles().last(), QString("E-Mail zurücksetzen"));
        QVERIFY(reset.subjectField()->text().startsWith("Tarvelo Synchronisation: diary.qk2 vom "));
        QCOMPARE(QSettings().value("manualSynch/mailSubject4DatabaseExport").toString(), QString("Abgleich %1 (%2)"));
        // Sending the unedited default stores it as a template too, and this replaces the earlier
        // "Abgleich" one.
        reset.slotSendButton();
        QCOMPARE(QSettings().value("manualSynch/mailSubject4DatabaseExport").toString(),
                 QString("Tarvelo Synchronisation: %1 vom %2 Uhr"));
    }

    void diaryExportByMail()
    {
        ovxtest::DiaryFixture diary;
        ovxtest::RecordedBoxes recorded;
        ovxtest::RecordingMailHandOff handOff;
        // Declared after the recorders and so destroyed before them: whatever the window asks or
        // sends while it goes down still meets them.
        RealWindow real;
        QCOMPARE(real->openDocument(diary.path(), false, true), ovx::OpenResult::Opened);
        real->document()->marks().setMasterDataChanged(true);
        QAction *action = real->form().actionExportDatabaseByEmail;
        QVERIFY(action->isEnabled());
        // Drops whatever opening the diary may have asked, so the titles compared below belong to
        // the export alone.
        recorded.asked.clear();

        // A mail program that fails: told, the dialog stays, the flags stay set.
        handOff.result = ovx::MailHandOff::Failed;
        QStringList results;
        sendEveryDialog([](KAVSynchronisationMailDialog *dialog) { dialog->recipientsField()->setText("a@b.de"); },
                        &results);
        action->trigger();
        QCOMPARE(results, QStringList{"open"});
        QCOMPARE(recorded.titles(), QStringList{"Fehler"});
        QVERIFY(recorded.texts().first().startsWith("Der Versand ist fehlgeschlagen!"));
        QVERIFY(real->document()->marks().masterDataChanged());

        handOff.result = ovx::MailHandOff::HandedOver;
        results.clear();
        action->trigger();
        QCOMPARE(results, QStringList{"accepted"});
        // Two, because the failed attempt was recorded as well.
        QCOMPARE(handOff.mails.size(), 2);
        QCOMPARE(handOff.mails.last().attachments.size(), 1);
        QCOMPARE(handOff.mails.last().attachments.first().name, QString("diary.qk2"));
        // The attachment's recorded contents must equal the diary file as it stands after the
        // export, so a write to that file following the hand-off would show here.
        QCOMPARE(handOff.attachmentContents.last().first(), ovxtest::readFile(diary.path()));
        QVERIFY(!real->document()->marks().masterDataChanged());
        QCOMPARE(storedRecipients(real->document()), QString("a@b.de"));
    }

    // The mail of the diary export names the time of the export with the date's whole year, in
    // the form of the program's language, in its subject and its text.
    void mailDateHasTheWholeYear_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("catalogue");
        // No catalogue is needed, since the source texts are German already.
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << QString();
        QTest::newRow("Spanish") << QLocale(QLocale::Spanish, QLocale::Spain) << "kav_es";
        QTest::newRow("American English") << QLocale(QLocale::English, QLocale::UnitedStates) << "kav_usa";
    }
    void mailDateHasTheWholeYear()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, catalogue);
        ovxtest::DiaryFixture diary;
        ovxtest::RecordedBoxes recorded;
        ovxtest::RecordingMailHandOff handOff;
        // Comes before the window is built, so that its texts are looked up in the chosen
        // language.
        QVERIFY(ovxtest::useLanguage(locale, catalogue));
        RealWindow real;
        QCOMPARE(real->openDocument(diary.path(), false, true), ovx::OpenResult::Opened);
        QDate day;
        ovx::setDialogRunner([&day](QDialog *dialog) {
            // Read while the dialog is up, close to the time the mail names, and not at the start
            // of the test.
            day = QDate::currentDate();
            QTest::keyClicks(qobject_cast<KAVSynchronisationMailDialog *>(dialog)->recipientsField(), "a@b.de");
            const QList<QPushButton *> buttons = dialog->findChildren<QPushButton *>();
            // The button is found by its translated caption, which works as long as the
            // translators are installed.
            for (QPushButton *button : buttons)
                if (button->text() == KAVSynchronisationMailDialog::tr("Senden"))
                    QTest::mouseClick(button, Qt::LeftButton);
            return dialog->result();
        });
        real->form().actionExportDatabaseByEmail->trigger();
        ovx::setDialogRunner({});
        // Removed ahead of the checks: a failing check returns at once and would leave the
        // translators to the next row.
        ovxtest::removeTranslators();
        QCOMPARE(handOff.mails.size(), 1);
        const ovx::MailMessage mail = handOff.mails.first();
        const QString date = ovx::shortDateText(day, locale);
        // Guards the expectation itself. If shortDateText gave a two-digit year, the checks below
        // could pass with a shortened date in the mail.
        QVERIFY(date.contains(QString::number(day.year())));
        QVERIFY2(mail.subject.contains("diary.qk2") && mail.subject.contains(" " + date + " "), qPrintable(mail.subject));
        QVERIFY2(mail.body.contains(" " + date + " "), qPrintable(mail.body));
    }

    void masterDataExportByMail()
    {
        ovxtest::DiaryFixture diary;
        // The rows go in before the window opens the diary, so the export finds them there.
        diary.insert("kav", {{"id", 1}, {"name", "Halle 3"}, {"createdate", "2024-01-01T00:00:00"}});
        diary.insert("company", {{"id", 4}, {"category", 2}, {"company", "Bau GmbH"}, {"pos", 1}});
        ovxtest::RecordedBoxes recorded;
        ovxtest::RecordingMailHandOff handOff;
        RealWindow real;
        QCOMPARE(real->openDocument(diary.path(), false, true), ovx::OpenResult::Opened);
        real->document()->marks().setMasterDataChanged(true);
        // Cancelled: the flags stay.
        ovx::setDialogRunner([](QDialog *) { return int(QDialog::Rejected); });
        real->form().actionExportMasterDataByEmail->trigger();
        QVERIFY(real->document()->marks().masterDataChanged());
        QVERIFY(handOff.mails.isEmpty());

        sendEveryDialog({});
        real->form().actionExportMasterDataByEmail->trigger();
        QCOMPARE(handOff.mails.size(), 1);
        const ovx::MailAttachment file = handOff.mails.first().attachments.first();
        QCOMPARE(file.name, QString("diary.qkm"));
        QVERIFY(QFile::exists(file.path));
        // The export is written outside the diary's folder, so no extra file appears next to the
        // user's diary.
        QVERIFY(!file.path.startsWith(diary.dir()));
        {
            // A named connection leaves the default one alone. The inner block ends the life of db
            // and query before removeDatabase, which Qt requires for a connection to be released
            // properly. It also lets go of the file, which on Windows could not be deleted while
            // open.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "MAILED_QKM");
            db.setDatabaseName(file.path);
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY(query.exec("SELECT value FROM meta WHERE key = 'database'") && query.next());
            // The exported file is called diary.qkm but names the diary it came from, diary.qk2,
            // in its meta table.
            QCOMPARE(query.value(0).toString(), QString("diary.qk2"));
            QVERIFY(query.exec("SELECT company FROM company") && query.next());
            QCOMPARE(query.value(0).toString(), QString("Bau GmbH"));
            db.close();
        }
        QSqlDatabase::removeDatabase("MAILED_QKM");
        QVERIFY(!real->document()->marks().masterDataChanged());
        // The temporary file goes with the diary.
        real->closeDocument(false);
        QVERIFY(!QFile::exists(file.path));
    }

    void noticeOffersTheMail()
    {
        ovxtest::DiaryFixture diary;
        ovxtest::RecordedBoxes recorded;
        ovxtest::RecordingMailHandOff handOff;
        RealWindow real;
        QCOMPARE(real->openDocument(diary.path(), false, true), ovx::OpenResult::Opened);
        recorded.asked.clear();
        recorded.answerCustom(0);
        sendEveryDialog({});
        // The notice and the mail dialog both run within this call, so the button's answer and the
        // runner have to be in place first. Button 0 of the notice leads to the mail.
        real->exchangeCommands()->askMasterDataExport(false, false);
        QCOMPARE(handOff.mails.size(), 1);
        QCOMPARE(handOff.mails.first().attachments.first().name, QString("diary.qkm"));
        QVERIFY(handOff.mails.first().subject.startsWith("Tarvelo Synchronisation: diary.qkm Stammdaten vom "));
    }
};

OVX_TEST_CLASS(TestSynchronisationMail)
#include "tst_syncmail.moc"
