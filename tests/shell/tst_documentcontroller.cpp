/*
 * Drives KAVDocumentController alone, with fakes standing in for the document, the cloud
 * synchronisation and the window around it. A typical test sets what the fakes will answer, queues
 * the button presses in a RecordedBoxes, calls the controller and then compares its result with
 * the calls the fakes wrote down and the boxes that came up. Those call lists are kept in order,
 * so they also pin the sequence of steps, such as closing before opening. Answers have to be
 * queued before the call that shows the box. The fakes and the controller are shared members,
 * rebuilt before each test function and each data row.
 */
#include "documentresults.h"
#include "kavcloudfolders.h"
#include "ovxtest.h"
#include "recordedboxes.h"
#include "shellfakes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

// Lets the type travel in a QVariant, which a QTest column needs;
// keepCloudReportsTheRealBackup_data has such a column. The macro has to stand outside any
// namespace and ahead of that use.
Q_DECLARE_METATYPE(KAVCopyDownResult)

using namespace shelltest;
using ovx::OpenResult;
using ovx::SaveResult;

namespace {
// Title of the box that asks about unsaved changes. The tests recognise a box by its title, so
// this text must match the controller's exactly.
const QString Changed = QStringLiteral("Dokument geändert");

// Answers a box: "Save", "Discard", "Cancel" or "custom<n>".
void queueAnswers(ovxtest::RecordedBoxes &recorded, const QStringList &answers)
{
    for (const QString &a : answers) {
        // The prefix has six characters, so mid(6) of "custom2" leaves "2", the index of the box's
        // own button counted from 0. A word that matches none of the branches ends up as Cancel,
        // so a misspelt answer in a table does not fail here but shows up as a cancelled question.
        if (a.startsWith(QLatin1String("custom")))
            recorded.answerCustom(a.mid(6).toInt());
        else if (a == QLatin1String("Save"))
            recorded.answer(ovx::BoxButton::Save);
        else if (a == QLatin1String("Discard"))
            recorded.answer(ovx::BoxButton::Discard);
        else
            recorded.answer(ovx::BoxButton::Cancel);
    }
}

// Gives a file an exact length without producing its content, which keeps the 100 MiB rows of
// fileSizeNotice_data quick. An existing file is emptied first by WriteOnly. The result is false
// if the file can't be opened or resized, and the QFile closes itself on return, before the
// controller looks at the size.
bool writeSized(const QString &path, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(size);
}
} // namespace

class TestDocumentController : public QObject
{
    Q_OBJECT
private:
    // The controller gets the addresses of these three fakes. fresh() therefore assigns new values
    // to them instead of allocating new objects, and the pointers held by a controller stay valid
    // throughout.
    FakeLifecycle m_doc;
    FakeCloudSync m_sync;
    FakeHost m_host;
    // Declared after the fakes it points to: members are destroyed in reverse order, so the
    // controller goes first and can't reach a fake that is already gone.
    std::unique_ptr<KAVDocumentController> m_controller;
    // Paths that the writable check reports as write-protected. The check looks here at each call,
    // so a test can add a path at any time after fresh() without touching permissions on the disk.
    QSet<QString> m_readOnly;
    QString m_dir;

    // Puts fakes, controller and folder back to their starting state. The writable check has to be
    // replaced on each new controller, as it belongs to the controller and not to the fakes. The
    // changes are cleared last, so whatever the setup itself may have marked does not count as
    // user input and bring up a save question in a test that expects none.
    void fresh()
    {
        m_doc = FakeLifecycle();
        m_sync = FakeCloudSync();
        m_host = FakeHost();
        m_readOnly.clear();
        m_controller = std::make_unique<KAVDocumentController>(&m_host, &m_sync);
        m_controller->setDocument(&m_doc);
        m_controller->setWritableCheck([this](const QString &path) { return !m_readOnly.contains(path); });
        m_dir = ovxtest::freshDir();
        m_doc.changes().clear();
    }
    // Builds a path in the test's folder and creates nothing. The fake document needs no file
    // behind it; tests that depend on a size or on content write the file themselves.
    QString diary(const QString &name = QStringLiteral("Baustelle.qk2")) const { return m_dir + QLatin1Char('/') + name; }

private slots:
    // QTest runs this before each data row too, not just once per function. A size limit stored by
    // one row of fileSizeNotice is thus gone before the next, which may rely on the default.
    void init()
    {
        ovxtest::clearSettings();
        fresh();
    }

    // The save question and its outcomes, row by row.
    void saveDecision_data()
    {
        QTest::addColumn<bool>("explicitSave");
        QTest::addColumn<bool>("saveAs");
        QTest::addColumn<bool>("userInput");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("sample");
        QTest::addColumn<bool>("untitled");
        // What the fake document returns from its save. The later column "result" is what the
        // controller must make of it, and the two can differ: with Discard nothing is saved, and
        // the sample is refused although this column says Saved.
        QTest::addColumn<ovx::SaveResult>("saveResult");
        QTest::addColumn<QStringList>("answers");
        // The file name the save dialog hands back; an empty one stands for a cancelled dialog. In
        // rows that should not reach the dialog it is empty as well, so an unexpected dialog would
        // turn the result into Cancelled.
        QTest::addColumn<QString>("dialogAnswer");
        QTest::addColumn<ovx::SaveResult>("result");
        QTest::addColumn<QStringList>("boxes");
        // The one save the document must have seen, or an empty string if it must have seen none.
        // "save:" with nothing behind the colon is a save to the diary's current file; a save
        // under another name carries the path.
        QTest::addColumn<QString>("saveCall");
        QTest::addColumn<bool>("inputAfter");

        const QString current = QStringLiteral("save:");
        const QString other = QStringLiteral("/neu/Kopie.qk2");
        const QString toOther = QStringLiteral("save:") + other;
        const QStringList none;
        QTest::newRow("no input, implicit: nothing") << false << false << false << false << false << false << SaveResult::Saved << none
                                                     << QString() << SaveResult::Saved << none << QString() << false;
        QTest::newRow("input, Save") << false << false << true << false << false << false << SaveResult::Saved << QStringList{"Save"}
                                     << QString() << SaveResult::Saved << QStringList{Changed} << current << false;
        // Discard yields Saved although no save call is made: for the caller the result means that
        // it may go on, for instance to close the diary. Cancel in the next row differs in keeping
        // the input marked and stopping the caller.
        QTest::newRow("input, Discard") << false << false << true << false << false << false << SaveResult::Saved
                                        << QStringList{"Discard"} << QString() << SaveResult::Saved << QStringList{Changed} << QString()
                                        << false;
        QTest::newRow("input, Cancel") << false << false << true << false << false << false << SaveResult::Saved
                                       << QStringList{"Cancel"} << QString() << SaveResult::Cancelled << QStringList{Changed} << QString()
                                       << true;
        QTest::newRow("explicit without input saves") << true << false << false << false << false << false << SaveResult::Saved << none
                                                      << QString() << SaveResult::Saved << none << current << false;
        QTest::newRow("explicit save as") << true << true << false << false << false << false << SaveResult::Saved << none << other << SaveResult::Saved
                                          << none << toOther << false;
        // An explicit save asks no question even with input waiting, so the dialog is the only
        // place to back out. Cancelling there must leave the input marked, or a later close would
        // drop it without asking.
        QTest::newRow("save as, dialog cancelled") << true << true << true << false << false << false << SaveResult::Saved << none
                                                   << QString() << SaveResult::Cancelled << none << QString() << true;
        QTest::newRow("untitled, Save asks for a name") << false << false << true << false << false << true << SaveResult::Saved
                                                        << QStringList{"Save"} << other << SaveResult::Saved << QStringList{Changed}
                                                        << toOther << false;
        QTest::newRow("read-only, Speichern unter") << false << false << true << true << false << false << SaveResult::Saved
                                                    << QStringList{"custom0"} << other << SaveResult::Saved << QStringList{Changed}
                                                    << toOther << false;
        QTest::newRow("read-only, Verwerfen") << false << false << true << true << false << false << SaveResult::Saved
                                              << QStringList{"custom1"} << QString() << SaveResult::Saved << QStringList{Changed}
                                              << QString() << false;
        QTest::newRow("read-only, Abbrechen") << false << false << true << true << false << false << SaveResult::Saved
                                              << QStringList{"custom2"} << QString() << SaveResult::Cancelled << QStringList{Changed}
                                              << QString() << true;
        // The explicit save of a write-protected diary shows a different box from the implicit
        // one. It offers no "Verwerfen", so the buttons move up: "Abbrechen" is index 1 here but
        // index 2 in the row "read-only, Abbrechen".
        QTest::newRow("read-only explicit, Abbrechen")
            << true << false << false << true << false << false << SaveResult::Saved << QStringList{"custom1"} << QString() << SaveResult::Cancelled
            << QStringList{"Dokument speichern"} << QString() << false;
        QTest::newRow("read-only explicit, Speichern unter")
            << true << false << false << true << false << false << SaveResult::Saved << QStringList{"custom0"} << other << SaveResult::Saved
            << QStringList{"Dokument speichern"} << toOther << false;
        // The save call does reach the document, which is why it is expected in the list, but the
        // sample flag makes the document refuse it. The controller passes that on as Cancelled and
        // the input stays marked.
        QTest::newRow("sample, Save: refused by the document")
            << false << false << true << false << true << false << SaveResult::Saved << QStringList{"Save"} << QString() << SaveResult::Cancelled
            << QStringList{Changed} << current << true;
        // The document tells its failure itself: no second box follows.
        QTest::newRow("save fails") << false << false << true << false << false << false << SaveResult::Failed << QStringList{"Save"}
                                    << QString() << SaveResult::Failed << QStringList{Changed} << current << true;
    }
    void saveDecision()
    {
        QFETCH(bool, explicitSave);
        QFETCH(bool, saveAs);
        QFETCH(bool, userInput);
        QFETCH(bool, readOnly);
        QFETCH(bool, sample);
        QFETCH(bool, untitled);
        QFETCH(ovx::SaveResult, saveResult);
        QFETCH(QStringList, answers);
        QFETCH(QString, dialogAnswer);
        QFETCH(ovx::SaveResult, result);
        QFETCH(QStringList, boxes);
        QFETCH(QString, saveCall);
        QFETCH(bool, inputAfter);

        m_doc.openAt(untitled ? QString() : diary());
        m_doc.sample = sample;
        m_doc.saveResult = saveResult;
        if (readOnly)
            m_readOnly.insert(diary());
        m_host.saveAnswer = dialogAnswer;
        m_doc.changes().set(userInput);
        ovxtest::RecordedBoxes recorded;
        queueAnswers(recorded, answers);

        QCOMPARE(m_controller->saveDocument(saveAs, explicitSave), result);
        QCOMPARE(recorded.titles(), boxes);
        const QStringList saves = m_doc.operations().filter(QStringLiteral("save:"));
        QCOMPARE(saves, saveCall.isEmpty() ? QStringList() : QStringList{saveCall});
        QCOMPARE(m_doc.changes().isChanged(), inputAfter);
        // startsWith on a string list compares the whole first entry. The window must be asked to
        // hand over pending input before anything else happens, even in the row that ends up doing
        // nothing, because until then the controller can't know whether there is something to
        // save.
        QVERIFY(m_host.calls.startsWith(QStringLiteral("submit")));
        QVERIFY(m_doc.valid);
    }

    // A report that cannot be written fails a save; closing may still discard it.
    void unwrittenReport_data()
    {
        QTest::addColumn<bool>("explicitSave");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<ovx::SaveResult>("result");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<bool>("refreshed");
        QTest::newRow("explicit save") << true << QStringList() << SaveResult::Failed << QStringList() << false;
        QTest::newRow("closing, Save") << false << QStringList{"Save"} << SaveResult::Failed << QStringList{Changed} << false;
        QTest::newRow("closing, Discard") << false << QStringList{"Discard"} << SaveResult::Saved << QStringList{Changed} << true;
        QTest::newRow("closing, Cancel") << false << QStringList{"Cancel"} << SaveResult::Cancelled << QStringList{Changed} << false;
    }
    // The host's submit fails while the document itself counts no change. The save question must
    // come all the same on an implicit save, since the report on screen holds text that reached no
    // document. Save can't succeed then and no save call is made; Discard is the way out and
    // brings the stored report view back through "restore".
    void unwrittenReport()
    {
        QFETCH(bool, explicitSave);
        QFETCH(QStringList, answers);
        QFETCH(ovx::SaveResult, result);
        QFETCH(QStringList, boxes);
        QFETCH(bool, refreshed);
        m_doc.openAt(diary());
        m_host.submits = false;
        // The failed write is no input the window had counted.
        m_doc.changes().clear();
        ovxtest::RecordedBoxes recorded;
        queueAnswers(recorded, answers);
        QCOMPARE(m_controller->saveDocument(false, explicitSave), result);
        QCOMPARE(recorded.titles(), boxes);
        QVERIFY(m_doc.operations().filter(QStringLiteral("save:")).isEmpty());
        QCOMPARE(m_host.calls.contains(QStringLiteral("restore")), refreshed);
    }

    void saveQuestionTexts()
    {
        m_doc.openAt(diary());
        m_doc.changes().mark();
        ovxtest::RecordedBoxes recorded;
        recorded.answer(ovx::BoxButton::Cancel);
        m_controller->saveDocument(false, false);
        QCOMPARE(recorded.asked.size(), 1);
        QCOMPARE(recorded.asked.first().text, QStringLiteral("Das Dokument wurde geändert. Möchten Sie die Änderungen speichern?"));
        QCOMPARE(recorded.asked.first().buttons, ovx::BoxButton::Save | ovx::BoxButton::Discard | ovx::BoxButton::Cancel);
        QCOMPARE(recorded.asked.first().defaultButton, ovx::BoxButton::None);

        // The first question was cancelled, so the change is still marked and the second call asks
        // again. With the path now write-protected the same call has to show the box with its own
        // three buttons; index 2 is "Abbrechen".
        m_readOnly.insert(diary());
        recorded.answerCustom(2);
        m_controller->saveDocument(false, false);
        const ovx::Message readOnly = recorded.asked.last();
        QCOMPARE(readOnly.customButtons, (QStringList{"Speichern unter", "Verwerfen", "Abbrechen"}));
        QVERIFY(readOnly.text.contains(QDir::toNativeSeparators(diary())));
        QVERIFY(readOnly.text.contains(QStringLiteral("ist jedoch schreibgeschützt")));
    }

    // An untitled diary has no path, so even a plain explicit save goes through the dialog. The
    // empty field between the two bars is the proposed name: there is none for such a diary. After
    // the save the chosen path is entered in the recent files.
    void saveThroughTheDialogRemembersNothingOnItsOwn()
    {
        m_doc.openAt(QString());
        m_host.saveAnswer = diary();
        QCOMPARE(m_controller->saveDocument(false, true), ovx::SaveResult::Saved);
        QCOMPARE(m_host.calls.filter(QStringLiteral("saveDialog")),
                 QStringList{QStringLiteral("saveDialog:Datei speichern||Ostrand (*.qk2)|2")});
        QVERIFY(m_host.calls.contains(QStringLiteral("recent:") + diary()));
    }

    // "Speichern unter" proposes the diary's name in its folder, and a name typed without the
    // extension gets it: the open dialog shows the file, its lock file is named right.
    void saveAsNamesTheFileWithTheExtension_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::newRow("no extension") << "Neubau Kita Sonnenweg" << "Neubau Kita Sonnenweg.qk2";
        QTest::newRow("extension") << "Neubau.qk2" << "Neubau.qk2";
        // The extension is compared without regard to case and the typed spelling is kept;
        // otherwise the file would become "Neubau.QK2.qk2".
        QTest::newRow("upper-case extension") << "Neubau.QK2" << "Neubau.QK2";
        // A point in the name does not make an extension: ".0" is not ".qk2", so the extension is
        // added behind it and not put in its place.
        QTest::newRow("point in the name") << "Bau 2.0" << "Bau 2.0.qk2";
    }
    void saveAsNamesTheFileWithTheExtension()
    {
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        m_doc.openAt(diary(QStringLiteral("Alt.qk2")));
        // The slash can't stay in a file name, where it would separate folders. The proposal has a
        // hyphen in its place, "Neubau Kita - Sonnenweg.qk2", and the path still points into the
        // diary's own folder.
        m_doc.name = QStringLiteral("Neubau Kita / Sonnenweg");
        m_host.saveAnswer = m_dir + QLatin1Char('/') + typed;
        QCOMPARE(m_controller->saveDocument(true, true), ovx::SaveResult::Saved);
        QCOMPARE(m_host.calls.filter(QStringLiteral("saveDialog")),
                 QStringList{QStringLiteral("saveDialog:Datei speichern|%1|Ostrand (*.qk2)|2")
                                 .arg(diary(QStringLiteral("Neubau Kita - Sonnenweg.qk2")))});
        QVERIFY(m_doc.calls.contains(QStringLiteral("save:") + m_dir + QLatin1Char('/') + saved));
    }

    // A diary named longer than a file name takes is proposed under a shortened name that
    // leaves room for the working copy and backups beside it (".workingcopy.<hex>.tmp-journal");
    // a blank name keeps the file's own.
    void saveAsProposesANameThatFits_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("proposed");
        // The phrase has 43 characters including its last blank; eight of them make 344, cut to
        // 305. The expected name keeps 211 characters, which with ".qk2" makes 215 bytes, and 215
        // + 33 = 248 stays under the 255 bytes that common file systems allow for a name.
        const QString longName = QStringLiteral("Erweiterung Schulzentrum Nord Bauabschnitt ").repeated(8).left(305);
        QTest::newRow("305 characters") << longName << longName.left(211) + ".qk2";
        QTest::newRow("three blanks") << "   "
                                      << "Alt.qk2";
    }
    void saveAsProposesANameThatFits()
    {
        QFETCH(QString, name);
        QFETCH(QString, proposed);
        m_doc.openAt(diary(QStringLiteral("Alt.qk2")));
        m_doc.name = name;
        m_host.saveAnswer = QString();
        QCOMPARE(m_controller->saveDocument(true, true), ovx::SaveResult::Cancelled);
        QCOMPARE(m_host.calls.filter(QStringLiteral("saveDialog")),
                 QStringList{QStringLiteral("saveDialog:Datei speichern|%1|Ostrand (*.qk2)|2").arg(diary(proposed))});
        // Counted in UTF-8 bytes because the limit is one of bytes, and an umlaut takes two. The
        // 33 covers ".workingcopy." and ".tmp-journal", 25 characters together, with 8 left for
        // the hex part.
        QVERIFY(proposed.toUtf8().size() + 33 <= 255);
    }

    // Discarding must also drop the master data flag, or the thrown-away changes would still count
    // for a later export. It must clear the change mark as well: the close that follows finds
    // nothing to ask, and the number of boxes stays at one.
    void discardRefreshesAndClearsMasterData()
    {
        m_doc.openAt(diary());
        m_doc.masterData = true;
        m_doc.changes().mark();
        ovxtest::RecordedBoxes recorded;
        recorded.answer(ovx::BoxButton::Discard);
        QCOMPARE(m_controller->saveDocument(false, false), ovx::SaveResult::Saved);
        QVERIFY(!m_doc.masterData);
        QCOMPARE(m_doc.calls.count(QStringLiteral("refresh")), 2);
        // The report shown is kept before the question and shown again after.
        QCOMPARE(m_host.calls.filter(QRegularExpression("^(store|restore)$")), (QStringList{"store", "restore"}));
        // Closing right after asks nothing.
        QVERIFY(m_controller->closeDocument(true));
        QCOMPARE(recorded.asked.size(), 1);
    }

    // The old diary is closed before the new one is created. The second half shows the price of
    // that order: when the creation fails, the old diary is already gone, so the controller
    // reports the error and no valid document is left.
    void newDocumentFlow()
    {
        m_doc.openAt(diary());
        QVERIFY(m_controller->newDocument(true));
        QCOMPARE(m_doc.operations(), (QStringList{"close", "create:1"}));
        QVERIFY(m_host.calls.contains(QStringLiteral("cloudState:0")));
        QVERIFY(m_sync.calls.contains(QStringLiteral("syncCompleterTexts")));

        m_doc.createResult = false;
        ovxtest::RecordedBoxes recorded;
        QVERIFY(!m_controller->newDocument(true));
        QCOMPARE(recorded.texts(), QStringList{"Beim Erstellen eines neuen Dokuments ist ein Fehler aufgetreten!"});
        QVERIFY(!m_doc.valid);
    }

    void openFlow_data()
    {
        QTest::addColumn<bool>("openResult");
        QTest::addColumn<bool>("errorToReport");
        QTest::addColumn<ovx::OpenResult>("result");
        QTest::addColumn<QStringList>("boxes");
        // The error flag is set here too and must have no effect, as it is looked at only when the
        // open has failed. It tells whether the document has already shown its own message, so
        // that the user gets exactly one box for a failure.
        QTest::newRow("opened") << true << true << OpenResult::Opened << QStringList();
        QTest::newRow("failed, not told yet") << false << true << OpenResult::Failed
                                              << QStringList{"Beim Öffnen des gewählten Dokuments ist ein Fehler aufgetreten!"};
        QTest::newRow("failed, told by the document") << false << false << OpenResult::Failed << QStringList();
    }
    void openFlow()
    {
        QFETCH(bool, openResult);
        QFETCH(bool, errorToReport);
        QFETCH(ovx::OpenResult, result);
        QFETCH(QStringList, boxes);
        m_doc.openAt(QString());
        m_doc.openResult = openResult;
        m_doc.openErrorToReport = errorToReport;
        m_host.openAnswer = diary();
        ovxtest::RecordedBoxes recorded;
        QCOMPARE(m_controller->openDocument(QString(), false, false), result);
        QCOMPARE(recorded.texts(), boxes);
        QCOMPARE(m_host.calls.filter(QStringLiteral("openDialog")),
                 QStringList{QStringLiteral("openDialog:Dokument öffnen|Ostrand (*.qk2)|1")});
        // The close is not undone when the open fails, so both calls appear in each row.
        // openDocument stops there and creates no replacement; failedOpenAfterCloseStartsANewDiary
        // covers fileOpen, which does. The recent files gain the path only on success.
        QCOMPARE(m_doc.operations(), (QStringList{"close", "open:" + diary()}));
        QCOMPARE(m_host.calls.contains(QStringLiteral("recent:") + diary()), openResult);
        QVERIFY(m_host.calls.contains(QStringLiteral("cloudState:0")));
    }

    // The second argument marks a path picked from the file list: the open succeeds but makes no
    // recent entry, so the order the user sees does not jump. A path passed in also skips the
    // dialog.
    void openFromFileListKeepsTheRecentOrder()
    {
        m_doc.openAt(QString());
        QCOMPARE(m_controller->openDocument(diary(), true, false), ovx::OpenResult::Opened);
        QVERIFY(m_host.calls.filter(QStringLiteral("recent:")).isEmpty());
        QVERIFY(m_host.calls.filter(QStringLiteral("openDialog")).isEmpty());
    }

    // The dialog comes before the close. If the close came first, backing out of the dialog would
    // leave the user without the diary that was open.
    void cancelledOpenDialogKeepsTheOpenDiary()
    {
        m_doc.openAt(diary());
        m_host.openAnswer.clear();
        m_controller->fileOpen();
        QCOMPARE(m_doc.operations(), QStringList());
        QVERIFY(m_doc.valid);
        QCOMPARE(m_doc.path, diary());
    }

    // fileOpen goes one step further than openDocument: once the old diary is closed and the
    // chosen one can't be opened, it creates a new diary, so the window still has a valid document
    // to show.
    void failedOpenAfterCloseStartsANewDiary()
    {
        m_doc.openAt(diary());
        m_doc.openResult = false;
        m_host.openAnswer = diary(QStringLiteral("Anderes.qk2"));
        ovxtest::RecordedBoxes recorded;
        m_controller->fileOpen();
        QCOMPARE(m_doc.operations(), (QStringList{"close", "open:" + diary("Anderes.qk2"), "create:1"}));
        QVERIFY(m_doc.valid);
    }

    // The save question precedes the dialog. Cancel there ends the whole open, so no file is asked
    // for and the diary is neither closed nor saved.
    void openWithCancelAtTheQuestion()
    {
        m_doc.openAt(diary());
        m_doc.changes().mark();
        ovxtest::RecordedBoxes recorded;
        recorded.answer(ovx::BoxButton::Cancel);
        QCOMPARE(m_controller->openDocument(QString(), false, false), ovx::OpenResult::Cancelled);
        QCOMPARE(m_doc.operations(), QStringList());
        QVERIFY(m_host.calls.filter(QStringLiteral("openDialog")).isEmpty());
    }

    void closeFailureKeepsTheDiary()
    {
        m_doc.openAt(diary());
        m_doc.closeResult = false;
        ovxtest::RecordedBoxes recorded;
        QVERIFY(!m_controller->closeDocument(false));
        QCOMPARE(recorded.texts(), QStringList{"Beim Schließen des Dokuments ist ein Fehler aufgetreten!"});
        QVERIFY(m_doc.valid);
        // closeResult is still false, so the true expected next shows that with no valid document
        // the close counts as done without depending on the document's answer.
        m_doc.valid = false;
        QVERIFY(m_controller->closeDocument(true));
    }

    // "Save as" stops the sample in the controller, before the document is called. That is unlike
    // the plain save in saveDecision, where the call is made and the document refuses it.
    void saveAsOfTheSample()
    {
        m_doc.openAt(diary());
        m_doc.sample = true;
        ovxtest::RecordedBoxes recorded;
        m_controller->fileSaveAs();
        QCOMPARE(recorded.titles(), QStringList{"Speichern"});
        QCOMPARE(recorded.texts(), QStringList{"Das Musterprojekt kann nicht gespeichert werden."});
        QVERIFY(m_doc.operations().isEmpty());
    }

    void fileSizeNotice_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("marked");
        QTest::addColumn<QString>("notice");
        // The notice counts 1024000 bytes as one MB and drops the fraction: 104857600 / 1024000 =
        // 102.4, shown as 102. A limit of -1 leaves the setting unwritten, so the default applies.
        // In the next row 100 * 1024000 bytes give exactly 100, which raises no notice: the size
        // has to exceed the limit, not just reach it.
        QTest::newRow("100 MiB counts as 102 MB") << qint64(100) * 1024 * 1024 << -1 << false << "102";
        QTest::newRow("exactly the limit") << qint64(100) * 1024000 << -1 << false << QString();
        QTest::newRow("one MB over a limit of 0") << qint64(1024000) << 0 << false << "1";
        QTest::newRow("marked diary") << qint64(1024000) << 0 << true << QString();
    }
    void fileSizeNotice()
    {
        QFETCH(qint64, bytes);
        QFETCH(int, limit);
        QFETCH(bool, marked);
        QFETCH(QString, notice);
        QVERIFY(writeSized(diary(), bytes));
        if (limit >= 0)
            QSettings().setValue(QStringLiteral("file/FileSize"), limit);
        m_doc.noSizeWarning = marked;
        m_doc.openAt(QString());
        QCOMPARE(m_controller->openDocument(diary(), true, true), ovx::OpenResult::Opened);
        if (notice.isEmpty()) {
            QVERIFY(m_host.sizeNotices.isEmpty());
        } else {
            QCOMPARE(m_host.sizeNotices,
                     QStringList{QStringLiteral("Diese Datei hat eine Größe von %1 MB.\nSie können eine Folgedatei "
                                                "anlegen, indem Sie die Stammdaten exportieren.")
                                     .arg(notice)});
        }
    }

    // Ticking "don't show again" sets a mark in the diary itself, so the diary must be saved
    // afterwards, and in that order, for the mark to be in the file. No close precedes the open
    // because this test has no diary open. Confirming the notice also starts the export of the
    // master data.
    void fileSizeNoticeAnswers()
    {
        QVERIFY(writeSized(diary(), 1024000));
        QSettings().setValue(QStringLiteral("file/FileSize"), 0);
        m_host.sizeAnswer.dontShowAgain = true;
        m_host.sizeAnswer.ok = true;
        m_controller->openDocument(diary(), true, true);
        QCOMPARE(m_doc.operations(), (QStringList{"open:" + diary(), "noFileSizeWarning", "save:"}));
        QVERIFY(m_host.calls.contains(QStringLiteral("exportMasterData")));
    }

    void windowTitle_data()
    {
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("file") << true << "/daten/Baustelle Nord.qk2" << "Baustelle Nord.qk2 - Ostrand";
        QTest::newRow("untitled") << true << QString() << "Neues Dokument - Ostrand";
        // The path is filled in on purpose: a document that is not valid must not lend its file
        // name to the title. The test also passes a null document, which gives the bare program
        // name as well.
        QTest::newRow("none open") << false << "/daten/x.qk2" << "Ostrand";
    }
    void windowTitle()
    {
        QFETCH(bool, valid);
        QFETCH(QString, path);
        QFETCH(QString, title);
        m_doc.openAt(path);
        m_doc.valid = valid;
        QCOMPARE(KAVDocumentController::windowTitle(&m_doc), title);
        QCOMPARE(KAVDocumentController::windowTitle(nullptr), QStringLiteral("Ostrand"));
    }

    // Inside the cloud folder is decided on canonical paths at a separator.
    void insideCloudFolder_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("inside");
        QTest::newRow("in the folder") << "Cloud/a.qk2" << true;
        QTest::newRow("below it") << "Cloud/Unter/a.qk2" << true;
        // "CloudAlt/a.qk2" begins with the same letters as "Cloud", so a bare prefix comparison
        // would call it inside. The folder name has to be followed by a separator.
        QTest::newRow("sibling with the same start") << "CloudAlt/a.qk2" << false;
        QTest::newRow("beside it") << "a.qk2" << false;
        QTest::newRow("through a link into it") << "Verweis/a.qk2" << true;
        QTest::newRow("with dots") << "CloudAlt/../Cloud/a.qk2" << true;
    }
    void insideCloudFolder()
    {
        QFETCH(QString, file);
        QFETCH(bool, inside);
        // The folders and the link are real because canonical paths can be resolved only for
        // things that exist. The file a.qk2 is not created, so the answer must come from its
        // folder; "CloudAlt" has to exist for the row that walks through it with "..".
        for (const char *sub : {"Cloud/Unter", "CloudAlt"})
            QVERIFY(QDir().mkpath(m_dir + QLatin1Char('/') + QLatin1String(sub)));
        QVERIFY(QFile::link(m_dir + QStringLiteral("/Cloud"), m_dir + QStringLiteral("/Verweis")));
        QCOMPARE(KAVCloudFolders::isInsideFolder(m_dir + QLatin1Char('/') + file, m_dir + QStringLiteral("/Cloud")),
                 inside);
    }

    // The refusal comes before the open diary is closed, so no operation reaches the document and
    // the user keeps what was open. The sibling "CloudAlt" then opens without a further box, which
    // leaves the count at one.
    void openingFromTheCloudFolderIsRefused()
    {
        const QString cloud = m_dir + QStringLiteral("/Cloud");
        QVERIFY(QDir().mkpath(cloud + QStringLiteral("Alt")));
        QVERIFY(QDir().mkpath(cloud));
        m_sync.folders = QStringList{cloud};
        m_doc.openAt(diary());
        ovxtest::RecordedBoxes recorded;
        QCOMPARE(m_controller->openDocument(cloud + QStringLiteral("/a.qk2"), false, false), ovx::OpenResult::Failed);
        QCOMPARE(recorded.titles(), QStringList{"Datei öffnen"});
        QVERIFY(recorded.texts().first().contains(QDir::toNativeSeparators(cloud + QStringLiteral("/a.qk2"))));
        QCOMPARE(m_doc.operations(), QStringList());

        // A sibling folder whose name starts like the cloud folder is no part of it.
        QCOMPARE(m_controller->openDocument(cloud + QStringLiteral("Alt/a.qk2"), false, false), ovx::OpenResult::Opened);
        QCOMPARE(recorded.asked.size(), 1);
    }

    void openingASynchronisedDiary()
    {
        const QString cloud = ovxtest::freshDir();
        m_sync.synced = QStringList{diary()};
        m_sync.folders = QStringList{QString(), cloud};
        // This outcome makes the controller take the diary off the synchronisation list, seen
        // below as the removeSyncFile call. The open itself still succeeds and the waiting report
        // file is imported in the same run.
        m_sync.syncResult = KAVSyncResult::LocalFileMissing;
        m_sync.pending = QStringList{QStringLiteral("Baustelle.2024-01-01T10-00-00.qkz")};
        m_sync.masterDataIn = true;
        QCOMPARE(m_controller->openDocument(diary(), false, true), ovx::OpenResult::Opened);
        QVERIFY(m_host.calls.contains(QStringLiteral("cloudState:1")));
        QVERIFY(m_sync.calls.contains(QStringLiteral("removeSyncFile:") + diary()));
        QVERIFY(m_sync.calls.contains(QStringLiteral("importAll:Baustelle.2024-01-01T10-00-00.qkz")));
        QVERIFY(m_host.calls.contains(QStringLiteral("first")));
        // The imported reports are saved at once.
        QCOMPARE(m_doc.operations().last(), QStringLiteral("save:"));
    }

    // A conflict answered "Cloud-Version behalten" reports the backup only after it was made,
    // under its real name.
    void keepCloudReportsTheRealBackup_data()
    {
        QTest::addColumn<KAVCopyDownResult>("copyResult");
        QTest::addColumn<QString>("backup");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("copied with a backup") << KAVCopyDownResult::Copied << "Baustelle.qk2.3.bak"
                                              << QStringList{"Automatische Synchronisation", "Datei Backup"};
        QTest::newRow("copied without a backup")
            << KAVCopyDownResult::Copied << QString() << QStringList{"Automatische Synchronisation"};
        QTest::newRow("copy failed") << KAVCopyDownResult::OldestBackupNotRemoved << QString()
                                     << QStringList{"Automatische Synchronisation", "Fehler Cloud Synchronisation"};
    }
    void keepCloudReportsTheRealBackup()
    {
        QFETCH(KAVCopyDownResult, copyResult);
        QFETCH(QString, backup);
        QFETCH(QStringList, boxes);
        const QString cloud = ovxtest::freshDir();
        QFile cloudCopy(cloud + QStringLiteral("/Baustelle.qk2"));
        QVERIFY(cloudCopy.open(QIODevice::WriteOnly));
        cloudCopy.close();
        m_doc.openAt(diary());
        m_sync.synced = QStringList{diary()};
        m_sync.folders = QStringList{cloud};
        // Puts the last synchronisation a day back while the cloud copy has just been written. The
        // cloud file is therefore newer than the last synchronisation, which is what makes the
        // controller ask which version to keep.
        m_sync.lastSync = QDateTime::currentDateTime().addDays(-1);
        m_sync.copyDownResult = copyResult;
        m_sync.copyDownBackup = backup.isEmpty() ? QString() : m_dir + QLatin1Char('/') + backup;
        ovxtest::RecordedBoxes recorded;
        recorded.answerCustom(1);
        m_sync.boxes = &recorded;
        QCOMPARE(m_controller->saveDocument(false, true), ovx::SaveResult::Saved);
        QCOMPARE(recorded.titles(), boxes);
        // The fake notes how many boxes had been shown when the copy down ran. One means that just
        // the question was out by then, so the backup is reported after the copy and with the name
        // it really got.
        QCOMPARE(m_sync.boxesAtCopyDown, 1);
        if (!backup.isEmpty())
            QVERIFY(recorded.texts().last().endsWith(backup + QLatin1Char('.')));
        // The local save comes first, then the diary is closed and opened again so that the window
        // shows the file now on the disk. This holds in the failed row as well: the diary is
        // reopened, not left closed.
        QCOMPARE(m_doc.operations(), (QStringList{"save:", "close", "open:" + diary()}));
        QVERIFY(m_sync.calls.filter(QStringLiteral("copyUp")).isEmpty());
    }

    // Index 0 keeps the local version. The name of the backup is already part of the question, so
    // it is fixed before the user answers. The word "cloud" written into the cloud copy proves
    // that the backup holds its old content, and the copy up then goes from the local file to the
    // cloud file.
    void keepLocalBacksUpTheCloudCopyAndCopiesUp()
    {
        const QString cloud = ovxtest::freshDir();
        QFile cloudCopy(cloud + QStringLiteral("/Baustelle.qk2"));
        QVERIFY(cloudCopy.open(QIODevice::WriteOnly));
        cloudCopy.write("cloud");
        cloudCopy.close();
        m_doc.openAt(diary());
        m_sync.synced = QStringList{diary()};
        m_sync.folders = QStringList{cloud};
        m_sync.lastSync = QDateTime::currentDateTime().addDays(-1);
        m_sync.backupName = diary(QStringLiteral("Baustelle (Cloud 1).qk2"));
        ovxtest::RecordedBoxes recorded;
        recorded.answerCustom(0);
        QCOMPARE(m_controller->saveDocument(false, true), ovx::SaveResult::Saved);
        QCOMPARE(recorded.titles(), (QStringList{"Automatische Synchronisation", "Backup der Cloud-Datei"}));
        QVERIFY(recorded.asked.first().text.contains(m_sync.backupName));
        QFile backup(m_sync.backupName);
        QVERIFY(backup.open(QIODevice::ReadOnly));
        QCOMPARE(backup.readAll(), QByteArray("cloud"));
        QCOMPARE(m_sync.calls.filter(QStringLiteral("copyUp")),
                 QStringList{QStringLiteral("copyUp:") + diary() + QStringLiteral("->") + cloud + QStringLiteral("/Baustelle.qk2")});
    }

    // A cloud copy that cannot be kept as a backup is not replaced: the mobile device's changes
    // stay in the cloud folder, and the save itself stands.
    void keepLocalWithoutTheBackupLeavesTheCloudCopy()
    {
        const QString cloud = ovxtest::freshDir();
        QFile cloudCopy(cloud + QStringLiteral("/Baustelle.qk2"));
        QVERIFY(cloudCopy.open(QIODevice::WriteOnly));
        cloudCopy.write("cloud");
        cloudCopy.close();
        m_doc.openAt(diary());
        m_sync.synced = QStringList{diary()};
        m_sync.folders = QStringList{cloud};
        m_sync.lastSync = QDateTime::currentDateTime().addDays(-1);
        // The folder "fehlt" does not exist, so the backup can't be written there. Copying up
        // after that would destroy the sole copy of the cloud changes, so no copyUp call may
        // appear and the file must still read "cloud".
        m_sync.backupName = m_dir + QStringLiteral("/fehlt/Baustelle.cloud_backup.qk2");
        ovxtest::RecordedBoxes recorded;
        recorded.answerCustom(0);
        QCOMPARE(m_controller->saveDocument(false, true), ovx::SaveResult::Saved);
        QCOMPARE(recorded.titles(), (QStringList{"Automatische Synchronisation", "Backup der Cloud-Datei"}));
        QVERIFY(recorded.texts().last().startsWith(QStringLiteral("Das Backup der Cloud-Datei ist fehlgeschlagen.")));
        QVERIFY(m_sync.calls.filter(QStringLiteral("copyUp")).isEmpty());
        QVERIFY(cloudCopy.open(QIODevice::ReadOnly));
        QCOMPARE(cloudCopy.readAll(), QByteArray("cloud"));
    }

    // A missing cloud folder is told on its own; the successful save stays a success.
    void missingCloudFolderDoesNotFailTheSave()
    {
        const QString cloud = ovxtest::freshDir();
        m_doc.openAt(diary());
        m_doc.masterData = true;
        m_sync.synced = QStringList{diary()};
        m_sync.folders = QStringList{cloud, QString()};
        ovxtest::RecordedBoxes recorded;
        QCOMPARE(m_controller->saveDocument(false, true), ovx::SaveResult::Saved);
        QVERIFY(recorded.asked.isEmpty());
        QVERIFY(m_host.calls.contains(QStringLiteral("recent:") + diary()));
        // No folder means no master data file, and the flag stays set. Clearing it here would lose
        // the fact that the export is still due.
        QVERIFY(m_sync.calls.filter(QStringLiteral("buildMasterDataFile")).isEmpty());
        QVERIFY(m_doc.masterData);
    }

    void masterDataFileForTheApp_data()
    {
        QTest::addColumn<bool>("built");
        // The start of the file after the save, compared with startsWith: the string in the first
        // row is the standard header of an SQLite database, whose remaining bytes the test leaves
        // open.
        QTest::addColumn<QByteArray>("left");
        QTest::addColumn<bool>("masterDataAfter");
        QTest::newRow("built") << true << QByteArray("SQLite format 3") << false;
        QTest::newRow("failed: the old file comes back") << false << QByteArray("old") << true;
    }
    void masterDataFileForTheApp()
    {
        QFETCH(bool, built);
        QFETCH(QByteArray, left);
        QFETCH(bool, masterDataAfter);
        const QString cloud = ovxtest::freshDir();
        const QString file = cloud + QStringLiteral("/Baustelle.qkm");
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        m_doc.openAt(diary());
        m_doc.masterData = true;
        m_sync.synced = QStringList{diary()};
        m_sync.folders = QStringList{cloud};
        m_sync.buildResult = built;
        QCOMPARE(m_controller->saveDocument(false, true), ovx::SaveResult::Saved);
        QCOMPARE(m_sync.calls.filter(QStringLiteral("buildMasterDataFile")),
                 QStringList{QStringLiteral("buildMasterDataFile:MD_EXCHANGE_DB")});
        QFile result(file);
        QVERIFY(result.open(QIODevice::ReadOnly));
        QVERIFY(result.readAll().startsWith(left));
        // The old file is kept aside under this name while the new one is built. It must be gone
        // in both rows: removed after a success, or moved back after a failure, when the text
        // "old" is found again.
        QVERIFY(!QFile::exists(file + QStringLiteral(".bck")));
        // The flag is cleared only once the file has been built, so a failed build is not taken
        // for a finished export. The database connection opened for the build must be closed and
        // removed in either case, as the next check shows.
        QCOMPARE(m_doc.masterData, masterDataAfter);
        QVERIFY(!QSqlDatabase::contains(QStringLiteral("MD_EXCHANGE_DB")));
    }

    // The list of synchronised diaries holds the old path, not the new one, so the copy saved
    // under a new name is not synchronised. One box tells the user, nothing is copied up, the
    // cloud folder is not even looked up, and the window's cloud state ends at 0.
    void saveAsOfASynchronisedDiary()
    {
        m_doc.openAt(diary());
        m_sync.synced = QStringList{diary()};
        m_host.saveAnswer = diary(QStringLiteral("Neu.qk2"));
        ovxtest::RecordedBoxes recorded;
        QCOMPARE(m_controller->saveDocument(true, true), ovx::SaveResult::Saved);
        QCOMPARE(recorded.titles(), QStringList{"Automatische Synchronisation"});
        QVERIFY(m_sync.calls.filter(QStringLiteral("copyUp")).isEmpty());
        QVERIFY(m_sync.calls.filter(QStringLiteral("cloudFolder")).isEmpty());
        QCOMPARE(m_host.calls.last(), QStringLiteral("cloudState:0"));
    }

    void masterDataQuestionOfManualSync_data()
    {
        QTest::addColumn<bool>("masterData");
        QTest::addColumn<bool>("companyOrder");
        QTest::addColumn<bool>("reportsClosed");
        QTest::addColumn<QString>("question");
        QTest::newRow("nothing changed") << false << false << false << QString();
        // The two digits stand for company order and closed reports, and at most one of them is
        // set. Closed reports win over the order, so true/true gives "0,1"; in the last row
        // changed master data outranks both and gives "0,0". With none of the three set, nothing
        // is asked.
        QTest::newRow("reports closed") << false << true << true << "askMasterDataExport:0,1";
        QTest::newRow("company order") << false << true << false << "askMasterDataExport:1,0";
        QTest::newRow("master data") << true << true << true << "askMasterDataExport:0,0";
    }
    void masterDataQuestionOfManualSync()
    {
        QFETCH(bool, masterData);
        QFETCH(bool, companyOrder);
        QFETCH(bool, reportsClosed);
        QFETCH(QString, question);
        m_doc.openAt(diary());
        m_doc.masterData = masterData;
        m_doc.companyOrder = companyOrder;
        m_doc.reportsClosedFlag = reportsClosed;
        m_sync.manual = QStringList{diary()};
        // An implicit save without any input, so the document itself has nothing to write. The
        // export question must still come, because it depends on the document's flags and not on
        // the change mark.
        QCOMPARE(m_controller->saveDocument(false, false), ovx::SaveResult::Saved);
        QCOMPARE(m_host.calls.filter(QStringLiteral("askMasterDataExport")),
                 question.isEmpty() ? QStringList() : QStringList{question});
    }

    void windowCloseOffersWaitingSynchronisation()
    {
        m_sync.needingSync = QStringList{QStringLiteral("/a/Eins.qk2"), QStringLiteral("/a/Zwei.qk2")};
        ovxtest::RecordedBoxes recorded;
        recorded.answerCustom(0);
        m_controller->finishWindowClose();
        QCOMPARE(recorded.texts(), QStringList{QStringLiteral("Für folgende Dateien liegen neue Versionen vor:\n\n/a/Eins.qk2\n"
                                                           "/a/Zwei.qk2\n\nAutomatische Synchronisation jetzt starten?\n")});
        QVERIFY(m_sync.calls.contains(QStringLiteral("syncAllFiles")));
        // Without this the syncAllFiles entry of the first round would still be in the list and
        // the check after the refusal would fail.
        m_sync.calls.clear();
        recorded.answerCustom(1);
        m_controller->finishWindowClose();
        QVERIFY(!m_sync.calls.contains(QStringLiteral("syncAllFiles")));
    }

    // This controller is never given a document. Creating and opening fail, as there is nothing to
    // do them with, while saving and closing report success: nothing can be lost, and a caller
    // that waits for them, such as a closing window, is not held up.
    void withoutADocumentStore()
    {
        KAVDocumentController controller(&m_host, &m_sync);
        QVERIFY(!controller.newDocument(true));
        QCOMPARE(controller.openDocument(diary(), false, true), ovx::OpenResult::Failed);
        QCOMPARE(controller.saveDocument(false, true), ovx::SaveResult::Saved);
        QVERIFY(controller.closeDocument(true));
    }
};

// The class with Q_OBJECT is defined in this source file, not in a header, so the meta-object code
// has to be included here, after the class is complete.
OVX_TEST_CLASS(TestDocumentController)
#include "tst_documentcontroller.moc"
