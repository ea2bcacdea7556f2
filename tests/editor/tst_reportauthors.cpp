// Authors of reports and the installation's user id ("entry/UID") that new reports receive.
#include "entryfixture.h"
#include "kavallentrytablemodel.h"
#include "kavdocument.h"
#include "kavdocumenttransactions.h"
#include <QDialog>
#include "ovxtest.h"
#include "reportactionsfixture.h"
#include "recordedboxes.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>

using namespace editortest;

namespace {
// "-" in the table: the setting is not there, or the input is cancelled.
const QString Unset = QStringLiteral("-");

// Returns the marker "-" for a missing key, so a removed setting and one stored as an empty text
// stay distinct in the comparisons. A row that expects "-" therefore fails if clearing the id
// leaves a blank value behind.
QString storedSetting()
{
    const QVariant value = QSettings().value("entry/UID");
    return value.isValid() ? value.toString() : Unset;
}
} // namespace

// Each test runs a change command of the report form while a DialogScript answers the dialog it
// opens, then compares the places an id can live: the setting, the stored entry row and, after a
// refusal, the model. The scripts have to be created before the command, because the dialog is
// answered while the command is still running.
class TestReportAuthors : public EntryTestCase
{
    Q_OBJECT
private slots:
    // Both inputs as one table: the setting, the author of the report shown, the text confirmed
    // (or cancelled), and what the setting and the author are then.
    void userIdRules_data()
    {
        QTest::addColumn<bool>("ofReport");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("author");
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QString>("entered");
        QTest::addColumn<QString>("settingAfter");
        QTest::addColumn<QString>("authorAfter");
        // In the rows for a report, the setting follows the entered text when it was missing or
        // when the dialog opened with the setting's own value. Here the author AB equals the
        // setting AB, so both become CD; in the next row the author XY differs from AB, so only
        // the report changes.
        QTest::newRow("own author renamed") << true << "AB" << "AB" << "AB" << "CD" << "CD" << "CD";
        QTest::newRow("other author renamed") << true << "AB" << "XY" << "XY" << "CD" << "AB" << "CD";
        QTest::newRow("no setting") << true << Unset << "XY" << "XY" << "CD" << "CD" << "CD";
        QTest::newRow("no setting, cleared") << true << Unset << "XY" << "XY" << "" << Unset << "";
        QTest::newRow("own author cleared") << true << "AB" << "AB" << "AB" << "" << Unset << "";
        // A report without an author is offered the setting as its initial text. Emptying that
        // offer counts as clearing the user's own id, so the setting is removed although the
        // report's author was already empty.
        QTest::newRow("no author, cleared") << true << "AB" << "" << "AB" << "" << Unset << "";
        QTest::newRow("no author, another") << true << "AB" << "" << "AB" << "CD" << "CD" << "CD";
        QTest::newRow("other author cleared") << true << "AB" << "XY" << "XY" << "" << "AB" << "";
        QTest::newRow("one character") << true << "AB" << "XY" << "XY" << "Q" << "AB" << "Q";
        QTest::newRow("unchanged") << true << "AB" << "AB" << "AB" << "AB" << "AB" << "AB";
        QTest::newRow("author cancelled") << true << "AB" << "XY" << "XY" << Unset << "AB" << "XY";
        // From here on the dialog edits the setting alone: it opens with AB rather than the
        // report's XY, and the author has to be XY afterwards whatever is entered.
        QTest::newRow("id cleared") << false << "AB" << "XY" << "AB" << "" << Unset << "XY";
        QTest::newRow("id changed") << false << "AB" << "XY" << "AB" << "CD" << "CD" << "XY";
        QTest::newRow("first id") << false << Unset << "XY" << "" << "CD" << "CD" << "XY";
        QTest::newRow("no id given") << false << Unset << "XY" << "" << "" << Unset << "XY";
        QTest::newRow("same id") << false << "AB" << "XY" << "AB" << "AB" << "AB" << "XY";
        QTest::newRow("id cancelled") << false << "AB" << "XY" << "AB" << Unset << "AB" << "XY";
    }
    void userIdRules()
    {
        QFETCH(bool, ofReport);
        QFETCH(QString, setting);
        QFETCH(QString, author);
        QFETCH(QString, initial);
        QFETCH(QString, entered);
        QFETCH(QString, settingAfter);
        QFETCH(QString, authorAfter);
        // With "-" nothing is written, so these rows depend on the key being absent when they
        // start.
        if (setting != Unset)
            QSettings().setValue("entry/UID", setting);
        NumberedDiary d({"001 (Entwurf)", "002 (Entwurf)"}, 2);
        d.reports()->setValueAt(1, "user_id", author);
        QVERIFY(d.reports()->submitAllFetched());
        // Rows count from 0, so this shows the second report, the one with id 2 that the SQL below
        // reads.
        d.form->actionGoto(1);
        // Created only after the report is shown, so signals sent while opening and moving are not
        // counted.
        QSignalSpy authors(d.doc, &KAVDocument::showUserIds);
        QString shown;
        // The initial text has to be read before enterText replaces it. The returned number
        // becomes the dialog's result, and Rejected stands for the user cancelling.
        DialogScript script([&](QDialog *dialog) {
            shown = dialog->findChild<QLineEdit *>("leText")->text();
            return entered == Unset ? int(QDialog::Rejected) : enterText(entered)(dialog);
        });
        // Drops whatever the preparation above marked as changed, so that isChanged() below speaks
        // for the command alone.
        d.doc->changes().clear();
        ofReport ? d.form->actionEntryChangeUID() : d.form->actionSettingsChangeUID();
        QCOMPARE(script.runs, 1);
        QCOMPARE(shown, initial);
        QCOMPARE(storedSetting(), settingAfter);
        QCOMPARE(d.diary.scalar("SELECT user_id FROM entry WHERE id = 2").toString(), authorAfter);
        // Confirming counts as writing even when the text is the same: the row "unchanged" (AB
        // confirmed as AB) still expects a changed document and one showUserIds. Changing only the
        // setting leaves the document untouched.
        const bool reportWritten = ofReport && entered != Unset;
        QCOMPARE(d.doc->changes().isChanged(), reportWritten);
        QCOMPARE(authors.count(), reportWritten ? 1 : 0);
        // The form shows the report again either way.
        QCOMPARE(d.form->currentEntryId(), 2);
    }

    // The installation's user id follows only an author that reached the file.
    void refusedAuthorLeavesTheUserId()
    {
        ovxtest::RecordedBoxes recorded;
        QSettings().setValue("entry/UID", "AB");
        NumberedDiary d({"001 (Entwurf)"}, 1);
        d.reports()->setValueAt(0, "user_id", "AB");
        QVERIFY(d.reports()->submitAllFetched());
        // Created after the author AB has been submitted, because the trigger would refuse that
        // update too. Its message "refused" is what the recorded box has to pass on.
        QVERIFY(d.diary.exec("CREATE TRIGGER refuse BEFORE UPDATE OF user_id ON entry "
                             "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        d.form->actionToFirst();
        DialogScript script(enterText("CD"));
        d.doc->changes().clear();
        d.form->actionEntryChangeUID();
        QCOMPARE(script.runs, 1);
        QCOMPARE(recorded.asked.size(), 1);
        QVERIFY(recorded.asked.first().text.contains("refused"));
        QCOMPARE(storedSetting(), QStringLiteral("AB"));
        QCOMPARE(d.diary.scalar("SELECT user_id FROM entry WHERE id = 1").toString(), QStringLiteral("AB"));
        // The model has to drop the refused CD as well, otherwise the form would go on showing an
        // author the file does not hold.
        QCOMPARE(d.reports()->valueAt(0, "user_id", Qt::EditRole).toString(), QStringLiteral("AB"));
        QVERIFY(!d.doc->changes().isChanged());
        // A depth of 0 shows that the failed write left no transaction bracket open, which later
        // writes would otherwise end up inside.
        QCOMPARE(d.doc->transactions().depth(), 0);
    }

    void inputs_data()
    {
        QTest::addColumn<bool>("ofReport");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QSize>("minimum");
        // The prompt names the report by its bare number: "002 (Entwurf)" appears as 002.
        QTest::newRow("author") << true << "Autor des Berichts ändern" << "Ändern Sie hier den Autor des Berichts 002."
                                << "Autor:" << QSize(250, 110);
        QTest::newRow("user id") << false << "Benutzer-ID ändern"
                                 << "Geben Sie hier die Benutzer-ID (max. 2 Zeichen) des aktuellen Autors ein. Die "
                                    "Benutzer-ID wird automatisch in neue Berichte eingetragen."
                                 << "Benutzer-ID:" << QSize(275, 130);
    }
    // Everything read from the dialog goes into one list in a fixed order, so a single comparison
    // at the end covers the texts, the size, the icon and the typed samples.
    void inputs()
    {
        QFETCH(bool, ofReport);
        QFETCH(QString, title);
        QFETCH(QString, prompt);
        QFETCH(QString, label);
        QFETCH(QSize, minimum);
        NumberedDiary d({"001 (Entwurf)", "002 (Entwurf)"}, 2);
        d.form->actionGoto(1);
        QStringList typed;
        DialogScript script([&](QDialog *dialog) {
            typed << dialog->windowTitle() << dialog->findChild<QLabel *>("lblHeader")->text()
                  << dialog->findChild<QLabel *>("lblText")->text();
            typed << (dialog->minimumSize() == minimum ? "size ok" : "size wrong");
            typed << (dialog->windowIcon().isNull() ? "no icon" : "icon");
            auto *line = dialog->findChild<QLineEdit *>("leText");
            // The characters are sent as key presses because setText() would bypass a validator on
            // the line edit. The line is cleared before each sample, so a sample never uses up the
            // length allowed to the next.
            for (const char *text : {"A", "Ab3", "Ä", "a b"}) {
                line->clear();
                for (const QChar c : QString::fromUtf8(text)) {
                    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
                    QCoreApplication::sendEvent(line, &press);
                }
                typed << line->text();
            }
            return int(QDialog::Rejected);
        });
        ofReport ? d.form->actionEntryChangeUID() : d.form->actionSettingsChangeUID();
        // The last four entries are what remained of the samples: "A" stays, "Ab3" is cut to "Ab",
        // "Ä" is not accepted at all, and "a b" loses its space and gives "ab".
        QCOMPARE(typed, (QStringList{title, prompt, label, "size ok", "icon", "A", "Ab", "", "ab"}));
    }

    // A finished report and one made on the mobile device keep their author.
    void authorRefused_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::addColumn<QString>("author");
        QTest::addColumn<QString>("created");
        QTest::addColumn<QString>("text");
        QTest::newRow("finished") << true << "" << ""
                                  << "Sie können den Autor für den Bericht 001 nicht ändern, da der Bericht "
                                     "abgeschlossen ist.";
        QTest::newRow("mobile") << false << "MB" << "2024-02-01T08:00:00"
                                << "Sie können den Autor für den Bericht 001 nicht ändern, da der Bericht auf einem "
                                   "mobilen Gerät erstellt wurde.";
        // A creation date alone does not mark a report as mobile; the author has to be set as
        // well. The empty text stands for "no refusal", and the test then expects the change to go
        // through.
        QTest::newRow("created without author") << false << "" << "2024-02-01T08:00:00" << "";
    }
    void authorRefused()
    {
        QFETCH(bool, locked);
        QFETCH(QString, author);
        QFETCH(QString, created);
        QFETCH(QString, text);
        ovxtest::RecordedBoxes recorded;
        NumberedDiary d({locked ? "001" : "001 (Entwurf)"});
        // Written past the model, so select() has to read the row again before the form shows it.
        // An empty creation date is stored as NULL, not as an empty text.
        d.diary.exec("UPDATE entry SET locked = ?, user_id = ?, creation_date = ? WHERE id = 1",
                     {locked, author, created.isEmpty() ? QVariant() : QVariant(created)});
        d.reports()->select();
        d.form->actionToFirst();
        // Installed for the refused rows too: a run count of 0 proves that the refusal comes
        // before the input dialog, not after it.
        DialogScript script(enterText("CD"));
        d.form->actionEntryChangeUID();
        if (text.isEmpty()) {
            QVERIFY(recorded.asked.isEmpty());
            QCOMPARE(d.diary.scalar("SELECT user_id FROM entry WHERE id = 1").toString(), QStringLiteral("CD"));
            return;
        }
        QCOMPARE(script.runs, 0);
        QCOMPARE(recorded.titles(), QStringList{"Autor ändern"});
        QCOMPARE(recorded.texts(), QStringList{text});
        QCOMPARE(d.diary.scalar("SELECT user_id FROM entry WHERE id = 1").toString(), author);
    }

    void clearedIdLeavesNewReportsWithoutAuthor()
    {
        QSettings().setValue("entry/UID", "AB");
        NumberedDiary d({"001 (Entwurf)"}, 1);
        d.form->actionToFirst();
        {
            // The inner block ends the script before actionNew runs, so it answers only the id
            // dialog.
            DialogScript script(enterText(""));
            d.form->actionSettingsChangeUID();
        }
        QVERIFY(!QSettings().contains("entry/UID"));
        d.form->actionNew();
        QCOMPARE(d.diary.scalar("SELECT user_id FROM entry WHERE id = ?", {d.form->currentEntryId()}).toString(),
                 QString());
        // Makes sure the query above read the new report and not report 1, which was there before.
        QVERIFY(d.form->currentEntryId() != 1);
    }
};

OVX_TEST_CLASS(TestReportAuthors)
#include "tst_reportauthors.moc"
