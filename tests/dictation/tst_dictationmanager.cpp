// The dictation manager: the choice of reports by number, the export names and the questions for
// existing files, and the deletion in one transaction with its clean-up offer.
#include "dialogrunner.h"
#include "dictationfixture.h"
#include "fixtures.h"
#include "kavallentrytablemodel.h"
#include "kavdocument.h"
#include "kavdocumenttransactions.h"
#include "kavreportnumbers.h"
#include "kavdocumentimages.h"
#include "kaventryselectorwidget4audio.h"
#include "kavresources.h"
#include "ovxtest.h"
#include "platformfakes.h"
#include "recordedboxes.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>

using namespace dictationtest;

namespace {
QVariantMap report(int id, const char *number, const char *author = "", int audioId = 0)
{
    return {{"id", id}, {"number", number}, {"locked", 0}, {"user_id", author}, {"progress_audio_id", audioId}};
}

// Reports 007 by AB (completed dictation 1), 008 (pending dictation 2), 009 a draft (completed
// dictation 3) and 010 without one.
QList<QVariantMap> dictatedReports()
{
    // Reports 1, 2 and 3 link to dictations with the same ids, which
    // failedDeletionTakesEverythingBack() relies on when it compares a link with the report's id.
    // The spaces around CD and the draft mark matter for the export names, which must drop both.
    return {report(1, "007", "AB", 1), report(2, "008", "", 2), report(3, "009 (Entwurf)", " CD ", 3),
            report(4, "010")};
}

// Status 2 is completed and 1 pending, so the filter for completed dictations, which is on at the
// start, leaves 1 and 3. The contents differ so that an exported file can be traced to its row.
void addDictations(DictationDiary &d)
{
    d.addAudio(1, 2, "eins");
    d.addAudio(2, 1, "zwei");
    d.addAudio(3, 2, "drei");
}

QStringList numbersOf(DictationDiary &d, const QList<int> &rows)
{
    QStringList numbers;
    // entryNumberText() gives the number without the draft mark, so "005 (Entwurf)" in
    // numberRange() shows up as 005.
    for (int row : rows)
        numbers << d.doc->numbers().entryNumberText(row);
    return numbers;
}

void click(QDialog &dialog, const char *name)
{
    dialog.findChild<QPushButton *>(QString::fromLatin1(name))->click();
}
} // namespace

class TestDictationManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { kavInitResources(); }
    // Settings are cleared before each test, or the export folder stored by one would carry over
    // into the next.
    void init()
    {
        ovxtest::clearSettings();
    }

    void numberFieldsAtStart_data()
    {
        QTest::addColumn<QList<QVariantMap>>("reports");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        // Without reports the range runs from 99999 to 0 and so holds no number. Otherwise the
        // fields show the lowest and the highest number without leading zeros or draft mark: "005
        // (Entwurf)" becomes 5 and "012a" becomes 12a.
        QTest::newRow("no reports") << QList<QVariantMap>() << "99999" << "0";
        QTest::newRow("three digits") << QList<QVariantMap>{report(1, "012a"), report(2, "005 (Entwurf)")} << "5"
                                      << "12a";
    }
    void numberFieldsAtStart()
    {
        QFETCH(QList<QVariantMap>, reports);
        QFETCH(QString, from);
        QFETCH(QString, to);
        DictationDiary d(reports);
        KAVEntrySelectorWidget4Audio dialog(d.doc, -1);
        QCOMPARE(dialog.fromField()->text(), from);
        QCOMPARE(dialog.toField()->text(), to);
        QVERIFY(dialog.findChild<QRadioButton *>("radioButtonEntry4")->isChecked());
        QVERIFY(dialog.findChild<QCheckBox *>("cbCompletedDictationsOnly")->isChecked());
    }

    // "Von:" 5 and "Bis:" 12 take 005 to 012 and 005a, but neither 012a nor 013; typing checks
    // the range.
    void numberRange()
    {
        // The reports are inserted out of order, so the ascending lists expected below do not come
        // from the order of insertion.
        DictationDiary d({report(1, "013"), report(2, "012a"), report(3, "012"), report(4, "005a"),
                          report(5, "005 (Entwurf)"), report(6, "004")});
        KAVEntrySelectorWidget4Audio dialog(d.doc, -1);
        dialog.fromField()->clear();
        // Real key events, not setText(): the typing itself has to switch the choice over to
        // radioButtonEntry5.
        QTest::keyClicks(dialog.fromField(), "5");
        QVERIFY(dialog.findChild<QRadioButton *>("radioButtonEntry5")->isChecked());
        dialog.toField()->setText("12");
        // A letter ranks after its bare number: 005a is above 5 and inside the range, 012a is
        // above 12 and outside.
        QCOMPARE(numbersOf(d, dialog.chooseReports()), (QStringList{"005", "005a", "012"}));
        // The two ends differ when empty. An empty upper field chooses nothing, while an empty
        // lower one leaves the range open below, so that 5 as the upper end takes 004 and 005 but
        // not 005a.
        dialog.toField()->clear();
        QVERIFY(dialog.chooseReports().isEmpty());
        dialog.fromField()->clear();
        dialog.toField()->setText("5");
        QCOMPARE(numbersOf(d, dialog.chooseReports()), (QStringList{"004", "005"}));
    }

    void withoutReportsBothButtonsWarn()
    {
        DictationDiary d(dictatedReports());
        addDictations(d);
        // Made with -1 and left at its starting choice, the dialog finds no report, though three
        // dictations exist. The count at the end proves that the delete button stopped at the
        // warning.
        KAVEntrySelectorWidget4Audio dialog(d.doc, -1);
        ovxtest::RecordedBoxes recorded;
        click(dialog, "pbExportDictations");
        click(dialog, "pbDeleteDictations");
        QCOMPARE(recorded.texts(), (QStringList{"Sie haben keinen Bautagesbericht ausgewählt!",
                                             "Sie haben keinen Bautagesbericht ausgewählt!"}));
        QCOMPARE(d.audioCount(), 3);
    }

    void exportNames_data()
    {
        QTest::addColumn<int>("entryId");
        QTest::addColumn<QString>("name");
        // An author follows the number after a hyphen; an empty one takes the hyphen with it, and
        // the spaces around CD go.
        QTest::newRow("with author") << 1 << "Halle_Bericht_007-AB_Leistungsstand_Diktat.mp3";
        QTest::newRow("without author") << 2 << "Halle_Bericht_008_Leistungsstand_Diktat.mp3";
        QTest::newRow("draft, trimmed author") << 3 << "Halle_Bericht_009-CD_Leistungsstand_Diktat.mp3";
    }
    void exportNames()
    {
        QFETCH(int, entryId);
        QFETCH(QString, name);
        DictationDiary d(dictatedReports());
        KAVEntrySelectorWidget4Audio dialog(d.doc, -1);
        QCOMPARE(dialog.exportFileName(d.rowOf(entryId)), name);
    }

    // An author with separators does not lead the file out of the chosen folder.
    void exportNameStaysInTheFolder()
    {
        DictationDiary d({report(1, "007", "../../A/B", 1)});
        KAVEntrySelectorWidget4Audio dialog(d.doc, -1);
        const QString name = dialog.exportFileName(d.rowOf(1));
        QVERIFY2(!name.contains('/') && !name.contains(QLatin1String("..")), qPrintable(name));
    }

    // The completed dictations of all reports go into the chosen folder, which is remembered.
    void exportCompleted()
    {
        DictationDiary d(dictatedReports());
        addDictations(d);
        const QString folder = ovxtest::freshDir();
        ovxtest::ScriptedFileChooser chooser;
        chooser.answers = QStringList{folder};
        ovxtest::RecordedBoxes recorded;
        KAVEntrySelectorWidget4Audio dialog(d.doc, 0);
        // This choice takes in all four reports. 008 falls out as pending and 010 has no
        // dictation, which leaves two files.
        dialog.findChild<QRadioButton *>("radioButtonEntry1")->setChecked(true);
        click(dialog, "pbExportDictations");
        QCOMPARE(chooser.asked.first().caption, QStringLiteral("Export-Ordner wählen"));
        // No export folder is stored yet, so the chooser starts in the diary's own folder.
        QCOMPARE(chooser.asked.first().start, QDir::toNativeSeparators(QFileInfo(d.doc->filepath()).absolutePath()));
        QCOMPARE(recorded.texts(), QStringList{"Es wurden 2 Diktate exportiert."});
        QCOMPARE(QDir(folder).entryList(QDir::Files), (QStringList{"Halle_Bericht_007-AB_Leistungsstand_Diktat.mp3",
                                                                   "Halle_Bericht_009-CD_Leistungsstand_Diktat.mp3"}));
        QCOMPARE(ovxtest::readFile(folder + "/Halle_Bericht_009-CD_Leistungsstand_Diktat.mp3"), QByteArray("drei"));
        QCOMPARE(QSettings().value("fileDialogPaths/audioExportPath").toString(), folder);
        QCOMPARE(d.audioCount(), 3);
        // The test does not show the dialog, so the result decides: 0 is the value of a dialog
        // that was not accepted, so an export does not close it as done.
        QVERIFY(dialog.isVisible() || dialog.result() == 0);
    }

    // Existing files: "Datei behalten" with "Für alle" keeps every later one without asking;
    // "Datei ersetzen" with it replaces them.
    void existingFiles_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::newRow("keep for all") << false;
        QTest::newRow("replace for all") << true;
    }
    void existingFiles()
    {
        QFETCH(bool, replace);
        DictationDiary d(dictatedReports());
        addDictations(d);
        const QString folder = ovxtest::freshDir();
        // All three target files exist with other contents, so each export meets a conflict, and
        // the content tells later whether the file was overwritten.
        for (const char *name : {"Halle_Bericht_007-AB_Leistungsstand_Diktat.mp3", "Halle_Bericht_008_Leistungsstand_Diktat.mp3",
                                 "Halle_Bericht_009-CD_Leistungsstand_Diktat.mp3"})
            ovxtest::writeFile(folder + '/' + name, "alt");
        ovxtest::ScriptedFileChooser chooser;
        chooser.answers = QStringList{folder};
        ovxtest::RecordedBoxes recorded;
        QStringList questions;
        // Stands in for running the question dialog: it ticks the box for all, presses one button
        // and hands back the result. It holds references to locals of this test.
        ovx::setDialogRunner([&](QDialog *shown) {
            questions << shown->findChild<QLabel *>("labelMessage")->text();
            shown->findChild<QCheckBox *>("checkBoxForAll")->setChecked(true);
            shown->findChild<QPushButton *>(replace ? "pushButtonReplaceFile" : "pushButtonKeepFile")->click();
            return shown->result();
        });
        KAVEntrySelectorWidget4Audio dialog(d.doc, 0);
        dialog.findChild<QRadioButton *>("radioButtonEntry1")->setChecked(true);
        dialog.findChild<QCheckBox *>("cbCompletedDictationsOnly")->setChecked(false);
        click(dialog, "pbExportDictations");
        // Taken off before the first check, since a failing QCOMPARE returns at once and would
        // leave a runner whose references point to locals that are gone.
        ovx::setDialogRunner(ovx::DialogRunner());
        QCOMPARE(questions.size(), 1);
        QVERIFY(questions.first().contains("Halle_Bericht_007-AB_Leistungsstand_Diktat.mp3"));
        QCOMPARE(recorded.texts(), QStringList{QStringLiteral("Es wurden %1 Diktate exportiert.").arg(replace ? 3 : 0)});
        // 008 is the second conflict, settled without a question of its own; its content shows
        // that the first answer was carried over.
        QCOMPARE(ovxtest::readFile(folder + "/Halle_Bericht_008_Leistungsstand_Diktat.mp3"),
                 replace ? QByteArray("zwei") : QByteArray("alt"));
    }

    // With "nur erledigte Diktate" pending ones stay; the links of the deleted ones are written
    // at once, and the deletion needs no clean-up offer at the next save.
    void deleteCompleted()
    {
        DictationDiary d(dictatedReports());
        addDictations(d);
        ovxtest::RecordedBoxes recorded;
        KAVEntrySelectorWidget4Audio dialog(d.doc, 0);
        dialog.findChild<QRadioButton *>("radioButtonEntry1")->setChecked(true);
        click(dialog, "pbDeleteDictations");
        QCOMPARE(recorded.texts(), QStringList{"Es wurden 2 Diktate gelöscht."});
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(ovxtest::columnValues(d.diary.db(), "SELECT id FROM audio"), QStringList{"2"});
        // stored() reads the database, so the emptied links must be there without a save. Report 2
        // keeps its link because its dictation is pending.
        QCOMPARE(d.stored(1, "progress_audio_id").toInt(), 0);
        QCOMPARE(d.stored(2, "progress_audio_id").toInt(), 2);
        QCOMPARE(d.stored(3, "progress_audio_id").toInt(), 0);
        QCOMPARE(d.doc->images().deletedAudioCount(), 0);
        QVERIFY(d.doc->changes().isChanged());
    }

    // Three deleted dictations offer the clean-up, which runs when there is one.
    void cleanUpOffer_data()
    {
        QTest::addColumn<bool>("compaction");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("compactions");
        QTest::addColumn<bool>("closed");
        // The answer is the index of the custom button: 0 cleans up, 1 cancels. Cancelling keeps
        // the dialog open but brings no dictation back: the count must be 0 in all three rows.
        QTest::newRow("clean up") << true << 0 << 1 << true;
        QTest::newRow("cancel") << true << 1 << 0 << false;
        QTest::newRow("no clean-up there") << false << 0 << 0 << true;
    }
    void cleanUpOffer()
    {
        QFETCH(bool, compaction);
        QFETCH(int, answer);
        QFETCH(int, compactions);
        QFETCH(bool, closed);
        DictationDiary d(dictatedReports());
        addDictations(d);
        ovxtest::RecordedBoxes recorded;
        recorded.answerCustom(answer);
        int ran = 0;
        KAVEntrySelectorWidget4Audio dialog(d.doc, 0);
        // The callback counts its calls and returns true, as ++ran is at least 1. Without it the
        // box must have no custom buttons.
        if (compaction)
            dialog.setCompaction([&ran] { return ++ran > 0; });
        QSignalSpy finished(&dialog, &QDialog::finished);
        dialog.findChild<QRadioButton *>("radioButtonEntry1")->setChecked(true);
        dialog.findChild<QCheckBox *>("cbCompletedDictationsOnly")->setChecked(false);
        click(dialog, "pbDeleteDictations");
        QCOMPARE(d.audioCount(), 0);
        QVERIFY(recorded.asked.first().text.startsWith(QStringLiteral("Es wurden 3 Diktate gelöscht.")));
        QCOMPARE(recorded.asked.first().customButtons.isEmpty(), !compaction);
        QCOMPARE(ran, compactions);
        QCOMPARE(finished.size(), closed ? 1 : 0);
    }

    // The deletion is one transaction: a failure takes back every dictation and link.
    void failedDeletionTakesEverythingBack()
    {
        DictationDiary d(dictatedReports());
        addDictations(d);
        // Only dictation 3 is refused, so 1 and 2 may be deleted before the error. In SQLite
        // RAISE(ABORT) undoes just the failing statement; bringing the others back needs a
        // rollback of the whole transaction.
        QVERIFY(d.diary.exec("CREATE TRIGGER keep BEFORE DELETE ON audio WHEN old.id = 3 BEGIN "
                             "SELECT RAISE(ABORT, 'gesperrt'); END"));
        ovxtest::RecordedBoxes recorded;
        KAVEntrySelectorWidget4Audio dialog(d.doc, 0);
        QSignalSpy finished(&dialog, &QDialog::finished);
        dialog.findChild<QRadioButton *>("radioButtonEntry1")->setChecked(true);
        dialog.findChild<QCheckBox *>("cbCompletedDictationsOnly")->setChecked(false);
        click(dialog, "pbDeleteDictations");
        QCOMPARE(recorded.titles(), QStringList{"Datenbankfehler"});
        QVERIFY(recorded.asked.first().text.contains("gesperrt"));
        QCOMPARE(d.audioCount(), 3);
        // Database and model are both compared, because a rollback in the database does not by
        // itself restore links already changed in the model.
        for (int id : {1, 2, 3}) {
            QCOMPARE(d.stored(id, "progress_audio_id").toInt(), id);
            QCOMPARE(d.reports()->valueAt(d.rowOf(id), "progress_audio_id", Qt::EditRole).toInt(), id);
        }
        // No transaction may stay open after the error, and the dialog must not close on it.
        QCOMPARE(d.doc->transactions().depth(), 0);
        QCOMPARE(finished.size(), 0);
    }
};

OVX_TEST_CLASS(TestDictationManager)
#include "tst_dictationmanager.moc"
