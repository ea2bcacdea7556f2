// The diary in the running main window as a user meets it: the photo managers after a diary is
// opened, the photos of a finished report, the dates of added photos and sketches, and the
// commands that only read the diary (printing, photo export, language, looking at photos),
// which leave it unchanged while the user types in their dialogs.
#include "debuglines.h"
#include "actionnamed.h"
#include "dialogrunner.h"
#include "diaryfixture.h"
#include "documentresults.h"
#include "filechooser.h"
#include "kavallentrytablemodel.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "kavdocumentadapter.h"
#include "kaveditorwiring.h"
#include "kaventrywidget.h"
#include "kavimageeditorwidget.h"
#include "kavimageexportdialogs.h"
#include "kavimagemanagerwidget.h"
#include "kavlanguagewidget.h"
#include "kavmainwindow.h"
#include "kavphotofiles.h"
#include "kavphotoswiring.h"
#include "kavrichtextedit.h"
#include "kavspellcheckercompletertextedit.h"
#include "kavshellglobals.h"
#include "fakeservices.h"
#include "kavtableview.h"
#include "managerfixture.h"
#include "ovxtest.h"
#include "photofixture.h"
#include "queuedinput.h"
#include "recordedboxes.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <utility>
#include <memory>

using namespace phototest;

namespace {
// Encoded once and returned by reference; the static keeps the bytes alive for the whole run. The
// same bytes serve as image and thumbnail in both image rows.
const QByteArray &picture()
{
    static const QByteArray bytes = markedJpeg(80, 60);
    return bytes;
}

// A saved diary: report 5 ("001", finished, of 4 March 2024) and report 6 ("002", a draft of
// 11 March 2024), each with a progress photo.
QString writeDiary(ovxtest::DiaryFixture &diary)
{
    // Everything is written straight into the tables, without the program's own saving. The
    // callers rely on the ids: report 5 has image 9 and report 6 has image 10, so a wrong report
    // or picture shows up in a comparison.
    diary.exec("INSERT INTO meta (key, value) VALUES ('fileversion', '0.4')");
    diary.insert("kav", {{"id", 1}, {"name", "Halle"}});
    diary.insert("entry", {{"id", 5}, {"number", "001"}, {"locked", 1}, {"user_id", ""},
                           {"inspection_date", "2024-03-04"}});
    diary.insert("entry", {{"id", 6}, {"number", "002 (Entwurf)"}, {"locked", 0}, {"user_id", ""},
                           {"inspection_date", "2024-03-11"}});
    for (int id : {9, 10})
        diary.insert("image", {{"id", id}, {"image", picture()}, {"image_ct", "image/jpeg"}, {"thumbnail", picture()}});
    diary.insert("entry_photo", {{"id", 41}, {"entry_id", 5}, {"pos", 1}, {"type", 1}, {"photo_image_id", 9},
                                 {"caption", "Bodenplatte"}, {"date", "2024-03-04"}, {"relation_id", -1}});
    diary.insert("entry_photo", {{"id", 42}, {"entry_id", 6}, {"pos", 1}, {"type", 1}, {"photo_image_id", 10},
                                 {"caption", "Mauerwerk"}, {"date", "2024-03-11"}, {"relation_id", -1}});
    // The fixture gives up its connection before the path is returned, so the window under test
    // opens the finished file by itself.
    diary.close();
    return diary.path();
}

// The main window as kavdesk builds it, with the report editor and the photo management.
struct Window {
    std::unique_ptr<KAVMainWindow> window;
    Window()
    {
        // Both wirings have to run before the window is constructed, because the window is built
        // with whatever has been registered by then.
        kavWireReportEditor();
        kavWirePhotos();
        // Lives until the end of the constructor, so it is in force while the window is built and
        // gone when the test itself runs.
        ovxtest::RealDocuments documents;
        window = std::make_unique<KAVMainWindow>();
        kavSetMainWindow(window.get());
    }
    ~Window()
    {
        // The document is closed while the window still exists. The global pointer is reset next,
        // and the window itself goes last, when the member is destroyed after this body, so the
        // pointer does not outlive it.
        window->closeDocument(false);
        kavSetMainWindow(nullptr);
    }
    // Null when the widget in the window is not the real report editor, for example when
    // kavWireReportEditor() has not run.
    KAVEntryWidget *form() const { return qobject_cast<KAVEntryWidget *>(window->form().widgetEntry); }
    QAction *action(const char *name) const { return ovxtest::actionNamed(window->form().actions(), name); }
    KAVImageManagerWidget *manager(int category) const
    {
        // The managers are found by object name, "imageManager1" to "imageManager5"; another
        // number gives null.
        return window->findChild<KAVImageManagerWidget *>(QStringLiteral("imageManager%1").arg(category));
    }
    // The id of the report in the form's current row, or 0 when there is no report list or no
    // current row. Tests can therefore compare it, or ask for more than 0, without checking the
    // model first.
    int shownEntryId() const
    {
        KAVAllEntryTableModel *reports = window->document()->models().modelEntryAll();
        const int row = form()->currentRow();
        return reports && row >= 0 ? reports->valueAt(row, QStringLiteral("id"), Qt::EditRole).toInt() : 0;
    }
    // Looks for the id row by row, as the position of a report in the list is not fixed. It
    // returns true only if the form really shows the report afterwards; an unknown id or a form
    // that stays where it is gives false.
    bool showReport(int entryId)
    {
        KAVAllEntryTableModel *reports = window->document()->models().modelEntryAll();
        // The model may hold just the first part of a long table, so the remaining rows are loaded
        // before the search.
        reports->fetchAll();
        for (int row = 0; row < reports->rowCount(); ++row) {
            if (reports->valueAt(row, QStringLiteral("id"), Qt::EditRole).toInt() == entryId) {
                form()->actionGoto(row);
                // Lets queued signals and updates run, so that widgets following the form have
                // caught up before a test looks at them.
                QCoreApplication::processEvents();
                return shownEntryId() == entryId;
            }
        }
        return false;
    }
};

// Names the buttons a user would see greyed out. Buttons without an object name, such as those Qt
// creates inside its own widgets, are skipped. The list is sorted because the order of
// findChildren depends on how the dialog was built.
QStringList disabledButtons(QWidget *dialog)
{
    QStringList names;
    for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
        // isVisibleTo asks whether the button would be visible if the dialog were, so a button
        // hidden on purpose is left out even when the dialog itself is not on screen.
        if (!button->objectName().isEmpty() && button->isVisibleTo(dialog) && !button->isEnabled())
            names << button->objectName();
    }
    names.sort();
    return names;
}

// Keys as a user presses them in a dialog: in its first line edit when it has one, else on the
// dialog itself.
void typeInto(QWidget *dialog, const QString &text)
{
    QWidget *target = dialog->findChild<QLineEdit *>();
    if (!target)
        target = dialog;
    QTest::keyClicks(target, text);
    // The arrow key follows the text so that a key that types nothing, but may move a selection or
    // value, is tried too.
    QTest::keyClick(target, Qt::Key_Down);
}
} // namespace

// The photo managers of the main window after a diary is opened, and a finished report's photos.
class TestPhotoManagersInWindow : public PhotoTestCase
{
    Q_OBJECT
private slots:
    // However the diary comes in, the managers show the report the form shows, every button
    // ready: OK included.
    void managersFollowTheOpenedDiary()
    {
        ovxtest::RecordedBoxes recorded;
        ovxtest::DiaryFixture diary;
        const QString path = writeDiary(diary);
        Window w;
        // The boxes are recorded from the start, so a question or warning during opening shows up
        // in the last check instead of stopping the test.
        QCOMPARE(w.window->openDocument(path, false, true), ovx::OpenResult::Opened);
        QCoreApplication::processEvents();
        QVERIFY(w.shownEntryId() > 0);
        // All five categories are checked, since each has a manager of its own that must follow
        // the form.
        for (int category = 1; category <= 5; ++category) {
            KAVImageManagerWidget *manager = w.manager(category);
            QVERIFY(manager);
            QCOMPARE(manager->entryId(), w.shownEntryId());
            QVERIFY2(manager->isEnabled(), qPrintable(QString::number(category)));
            QVERIFY(manager->findChild<QPushButton *>("pushButtonOk")->isEnabled());
        }
        // A second diary opened over the first: the same.
        QVERIFY(w.window->closeDocument(false));
        // The same file again, this time with the second argument true: managers left over from
        // the first document must be filled and enabled once more.
        QCOMPARE(w.window->openDocument(path, true, true), ovx::OpenResult::Opened);
        QCoreApplication::processEvents();
        QCOMPARE(w.manager(1)->entryId(), w.shownEntryId());
        QVERIFY(w.manager(1)->isEnabled());
        QVERIFY(recorded.asked.isEmpty());
    }

    // The photos of a finished report open from its form: shown and previewed, but nothing in
    // the manager changes them; a draft's manager has every command again.
    void finishedReportPhotosReadOnly()
    {
        ovxtest::RecordedBoxes recorded;
        ovxtest::DiaryFixture diary;
        const QString path = writeDiary(diary);
        Window w;
        QCOMPARE(w.window->openDocument(path, false, true), ovx::OpenResult::Opened);
        QVERIFY(w.showReport(5));
        auto *button = w.form()->findChild<QPushButton *>("pushButtonPhotos1");
        QVERIFY(button->isEnabled());
        QStringList seen;
        // The runner stays installed for both clicks below. It writes three entries per manager:
        // "report:read-only:image", the disabled buttons, and the grid's edit triggers as a
        // number.
        ovx::setDialogRunner([&seen](QDialog *dialog) {
            auto *manager = qobject_cast<KAVImageManagerWidget *>(dialog);
            if (!manager)
                return int(QDialog::Rejected);
            manager->show();
            QCoreApplication::processEvents();
            seen << QStringLiteral("%1:%2:%3").arg(manager->entryId()).arg(manager->isReadOnly()).arg(manager->shownImageId());
            seen << disabledButtons(manager).join(QLatin1Char(','));
            seen << QString::number(int(manager->grid()->editTriggers()));
            // The Delete key removes nothing.
            manager->grid()->setFocus();
            QTest::keyClick(manager->grid(), Qt::Key_Delete);
            // OK must work in a read-only manager too, or the user could not leave it this way;
            // accordingly it is absent from the expected list of disabled buttons.
            manager->findChild<QPushButton *>("pushButtonOk")->click();
            return manager->result();
        });
        // Cleared just before the click, so that even looking at the photos would be caught if it
        // marked the diary.
        w.window->document()->changes().clear();
        button->click();
        // "5:1:9" means report 5, read-only, image 9. The final "0" is NoEditTriggers: neither a
        // key nor a double click opens an editor in the grid.
        QCOMPARE(seen, (QStringList{"5:1:9",
                                    "pushButtonEinstellungen,pushButtonSketchSize,pushButtonStartPhotoEditor,"
                                    "toolButtonAddFolder,toolButtonAddImages,toolButtonRemoveAll,"
                                    "toolButtonRemoveImages",
                                    "0"}));
        QVERIFY(recorded.asked.isEmpty());
        QVERIFY(!w.window->document()->changes().isChanged());
        // The Delete key was pressed in the runner; the report's one photo must still be there,
        // with no question asked.
        QCOMPARE(w.window->document()->models().modelEntryPhoto1(5)->rowCount(), 1);

        // Emptied so that the entries of the draft start at 0 again. The form and its button are
        // the same as before, so a read-only state left over from report 5 would show here.
        seen.clear();
        QVERIFY(w.showReport(6));
        button->click();
        QCOMPARE(seen.value(0), QStringLiteral("6:0:10"));
        QCOMPARE(seen.value(1), QString());
    }

    // Opening a diary, looking at its photos in a manager resized by the user, saving and closing
    // write no debug lines.
    void quietSession()
    {
        ovxtest::RecordedBoxes recorded;
        ovxtest::DiaryFixture diary;
        const QString path = writeDiary(diary);
        // Declared outside the inner block, so the recorder outlives the window and also catches
        // lines written while the document is closed and the window destroyed.
        ovxtest::DebugLines debug;
        {
            Window w;
            QCOMPARE(w.window->openDocument(path, false, true), ovx::OpenResult::Opened);
            w.window->show();
            QVERIFY(w.showReport(6));
            int shown = 0;
            ovx::setDialogRunner([&shown](QDialog *dialog) {
                auto *manager = qobject_cast<KAVImageManagerWidget *>(dialog);
                if (!manager)
                    return int(QDialog::Rejected);
                manager->show();
                // Two sizes, so that the layout and the preview have to adapt at least once after
                // the first display.
                for (const QSize &size : {QSize(900, 600), QSize(1100, 700)}) {
                    manager->resize(size);
                    QCoreApplication::processEvents();
                }
                // Counted because a runner that is not reached, or that rejects another dialog,
                // would leave the session quiet for the wrong reason.
                ++shown;
                manager->findChild<QPushButton *>("pushButtonOk")->click();
                return manager->result();
            });
            w.form()->findChild<QPushButton *>("pushButtonPhotos1")->click();
            QCOMPARE(shown, 1);
            // Marked by hand, so that save() has a change to write although nothing was edited.
            w.window->document()->changes().mark();
            QCOMPARE(w.window->document()->save(QString()), ovx::SaveResult::Saved);
        }
        QVERIFY2(debug.lines().isEmpty(), qPrintable(debug.lines().join('|')));
        QVERIFY2(recorded.asked.isEmpty(), qPrintable(recorded.texts().join('|')));
    }

    // A photo without a capture date and a sketch added to an older report take its date.
    void addedPhotosTakeTheReportsDate()
    {
        ovxtest::RecordedBoxes recorded;
        ovxtest::DiaryFixture diary;
        const QString path = writeDiary(diary);
        const QString dir = ovxtest::freshDir("undated");
        // The picture's file name becomes its caption, which is how the last comparison finds it.
        QVERIFY(writeBytes(dir + "/riss.jpg", markedJpeg(120, 90)));
        Window w;
        QCOMPARE(w.window->openDocument(path, false, true), ovx::OpenResult::Opened);
        QVERIFY(w.showReport(6));
        // Answers the file dialog with the prepared picture. The path is captured by value, as the
        // chooser stays installed beyond this statement.
        ovx::setFileChooser([dir](const ovx::FileChoice &) { return dir + "/riss.jpg"; });
        bool imported = false;
        ovx::setDialogRunner([&imported](QDialog *dialog) {
            if (auto *manager = qobject_cast<KAVImageManagerWidget *>(dialog)) {
                // The photo is added once; the manager shown after the sketch is only closed.
                manager->show();
                // std::exchange sets the flag and returns its former value: false for the first
                // manager, which imports, and true for a later one, which does not. Without it the
                // photo would come in twice.
                if (!std::exchange(imported, true))
                    manager->findChild<QToolButton *>("toolButtonAddImages")->click();
                manager->findChild<QPushButton *>("pushButtonOk")->click();
                return manager->result();
            }
            if (auto *editor = qobject_cast<KAVImageEditorWidget *>(dialog)) {
                // A line across the blank sketch, then OK.
                editor->resize(820, 710);
                editor->show();
                QApplication::processEvents();
                // The line gives the sketch some content before OK, drawn the same way as in the
                // sketch tests: one click at each end.
                editor->findChild<QAbstractButton *>("toolButtonLine")->click();
                clickScene(editor->view(), QPointF(100, 300));
                clickScene(editor->view(), QPointF(700, 300));
                editor->findChild<QAbstractButton *>("pushButtonOk")->click();
                return editor->result();
            }
            return int(QDialog::Rejected);
        });
        w.form()->findChild<QPushButton *>("pushButtonPhotos1")->click();
        w.form()->findChild<QPushButton *>("pushButtonSketch2")->click();
        // Checked before the rows, so that a refused import or sketch is reported with its own
        // message and not as a missing date.
        QVERIFY2(recorded.asked.isEmpty(), qPrintable(recorded.texts().join('|')));
        KAVDocument *doc = w.window->document();
        QStringList dates;
        for (KAVSqlTableModel *photos : {doc->models().modelEntryPhoto1(6), doc->models().modelEntryPhoto2(6)}) {
            // Reads the rows from the database again, so that the comparison covers what was
            // stored and not what the model still remembered.
            photos->select();
            for (int row = 0; row < photos->rowCount(); ++row)
                dates << photos->valueAt(row, QStringLiteral("caption"), Qt::EditRole).toString() + QLatin1Char('/')
                             + photos->valueAt(row, QStringLiteral("date"), Qt::EditRole).toDate().toString(Qt::ISODate);
        }
        // The category 1 rows come first: the photo from writeDiary and the imported one. The
        // sketch follows from category 2. All three carry 2024-03-11, the date of report 6, not
        // the day of the run.
        QCOMPARE(dates.join('|'), QStringLiteral("Mauerwerk/2024-03-11|riss.jpg/2024-03-11|Zeichnung/2024-03-11"));
    }

    // A click on "Alle Bilder löschen" and the Delete key given while a photo is imported reach
    // the manager only when the import is done: the photo is in, and then come the two questions.
    void inputWaitsForTheImport()
    {
        ovxtest::RecordedBoxes recorded;
        ovxtest::DiaryFixture diary;
        const QString path = writeDiary(diary);
        const QString dir = ovxtest::freshDir("import");
        // Larger than the pictures in the other tests, which gives the import more to decode and
        // scale while the input is waiting.
        QVERIFY(writeBytes(dir + "/riss.jpg", markedJpeg(1200, 900)));
        Window w;
        QCOMPARE(w.window->openDocument(path, false, true), ovx::OpenResult::Opened);
        QVERIFY(w.showReport(6));
        ovx::setFileChooser([dir](const ovx::FileChoice &) { return dir + "/riss.jpg"; });
        QStringList seen;
        // Starts at -1, which cannot be a real count, so the comparisons fail if the runner leaves
        // early or is not reached.
        int askedWhenImported = -1;
        int rowsWhenImported = -1;
        ovx::setDialogRunner([&](QDialog *dialog) {
            auto *manager = qobject_cast<KAVImageManagerWidget *>(dialog);
            if (!manager)
                return int(QDialog::Rejected);
            manager->show();
            // Input for a window that is not yet on screen could get lost, so the test waits for
            // it and gives up if it does not appear.
            if (!QTest::qWaitForWindowExposed(manager))
                return int(QDialog::Rejected);
            ovxtest::QueuedInput input;
            // Both inputs are queued before the import starts. Each is labelled with the phase in
            // force when it arrives, so one handled too early would be recorded as "during".
            input.click(manager->findChild<QToolButton *>("toolButtonRemoveAll"));
            input.key(manager->grid(), Qt::Key_Delete);
            input.setPhase("during");
            // click() returns when the import is finished, so changing the phase on the next line
            // marks exactly that moment.
            manager->findChild<QToolButton *>("toolButtonAddImages")->click();
            input.setPhase("after");
            // Both counts are taken before deliver() lets the waiting input through; afterwards
            // the two questions would already have been asked.
            askedWhenImported = recorded.asked.size();
            rowsWhenImported = manager->grid()->model()->rowCount();
            input.deliver();
            seen = input.seen();
            manager->findChild<QPushButton *>("pushButtonOk")->click();
            return manager->result();
        });
        // One answer for each expected question, queued before the manager opens. Abort leaves the
        // photos in place, so the row count at the end is still 2.
        recorded.answer(ovx::BoxButton::Abort);
        recorded.answer(ovx::BoxButton::Abort);
        w.form()->findChild<QPushButton *>("pushButtonPhotos1")->click();
        QCOMPARE(askedWhenImported, 0);
        QCOMPARE(rowsWhenImported, 2);
        QCOMPARE(seen, QStringList({"click after", "key after"}));
        // The order of the titles proves that the click was handled before the key, as they were
        // given.
        QCOMPARE(recorded.titles(), QStringList({"Alle Bilder löschen", "Bild löschen"}));
        KAVSqlTableModel *photos = w.window->document()->models().modelEntryPhoto1(6);
        photos->select();
        QCOMPARE(photos->rowCount(), 2);
    }
};

// Commands that only read the diary leave it unchanged, also when the user types in their
// dialogs; typing into the report still marks it.
class TestUnchangedDiary : public PhotoTestCase
{
    Q_OBJECT
private slots:
    // A name beginning with "action" is a command of the main window; any other is a button of the
    // report form. The second column chooses the read-only sample project instead of the written
    // diary.
    void readingCommands_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("sample");
        QTest::newRow("print chosen reports") << "actionFilePrintEntries" << false;
        QTest::newRow("PDF of the report") << "actionFilePDFCurEntry" << false;
        QTest::newRow("photo export") << "actionImagesExport" << false;
        QTest::newRow("language") << "actionSettingsLanguage" << false;
        QTest::newRow("photos looked at") << "pushButtonPhotos1" << false;
        QTest::newRow("photos of the sample project") << "pushButtonPhotos1" << true;
    }
    void readingCommands()
    {
        QFETCH(QString, command);
        QFETCH(bool, sample);
        ovxtest::RecordedBoxes recorded;
        // "Später neu starten" after a new language.
        recorded.answerCustom(1);
        ovxtest::DiaryFixture diary;
        const QString path = writeDiary(diary);
        Window w;
        if (sample) {
            // The read-only sample the build wrote beside the programs, its first report shown.
            w.action("actionOpenDemoProject")->trigger();
            QVERIFY(w.window->document()->isSampleDocument());
            QCoreApplication::processEvents();
            QVERIFY(w.form()->currentRow() >= 0);
        } else {
            QCOMPARE(w.window->openDocument(path, false, true), ovx::OpenResult::Opened);
            QVERIFY(w.showReport(6));
        }
        // A value other than the one expected at the end, so that the final comparison shows the
        // choice in the dialog was really stored.
        QSettings().setValue("language", 42);
        // The printout types the PDF's name in its own save dialog.
        int printed = 0;
        ovxtest::FakePrinting printing;
        // Printing itself is replaced, and the hook types into a line edit of its own. That input
        // belongs to no report, so it must not mark the diary.
        printing.onPrintReports = [&printed](QWidget *, const QList<int> &, KAVReportOutput, const QString &,
                                             const QString &) {
            ++printed;
            QLineEdit name;
            QTest::keyClicks(&name, QStringLiteral("Bericht 002"));
        };
        // The file dialog is answered with no file, as when the user cancels it.
        ovx::setFileChooser([](const ovx::FileChoice &) { return QString(); });
        QStringList dialogs;
        ovx::setDialogRunner([&dialogs](QDialog *dialog) {
            // The class names serve two purposes: an empty list shows that no dialog ran, and the
            // names appear in the message if the diary was changed.
            dialogs << QString::fromLatin1(dialog->metaObject()->className());
            dialog->show();
            if (auto *language = qobject_cast<KAVLanguageWidget *>(dialog)) {
                language->findChild<QRadioButton *>("radioButtonLangEnglish")->setFocus();
                // The space bar selects the focused radio button, so the choice comes from a key
                // press and not from a call to setChecked.
                QTest::keyClick(language->findChild<QRadioButton *>("radioButtonLangEnglish"), Qt::Key_Space);
                language->findChild<QPushButton *>("pushButtonOk")->click();
                return language->result();
            }
            if (auto *manager = qobject_cast<KAVImageManagerWidget *>(dialog)) {
                manager->grid()->setFocus();
                // Down and up again move the current photo, and perhaps the preview, without
                // editing anything.
                QTest::keyClick(manager->grid(), Qt::Key_Down);
                QTest::keyClick(manager->grid(), Qt::Key_Up);
                manager->findChild<QPushButton *>("pushButtonOk")->click();
                return manager->result();
            }
            // Dialogs without a special case get some typing and then count as accepted, so the
            // command goes on to its real work.
            typeInto(dialog, QStringLiteral("1"));
            return int(QDialog::Accepted);
        });
        // Comes after opening and showing the report, so that a mark left by these steps cannot be
        // blamed on the command.
        w.window->document()->changes().clear();
        if (command.startsWith(QLatin1String("action")))
            w.action(command.toLatin1().constData())->trigger();
        else
            w.form()->findChild<QPushButton *>(command)->click();
        // Without this check a command that did nothing at all would pass as one that leaves the
        // diary unchanged.
        QVERIFY2(!dialogs.isEmpty() || printed > 0, "the command ran nothing");
        QVERIFY2(!w.window->document()->changes().isChanged(), qPrintable(dialogs.join(',')));
        if (command == QLatin1String("actionSettingsLanguage"))
            QCOMPARE(QSettings().value("language").toInt(), 31);
    }

    // What is typed into the report and into a photo's caption changes the diary.
    void typedChangesChangeTheDiary()
    {
        ovxtest::RecordedBoxes recorded;
        ovxtest::DiaryFixture diary;
        const QString path = writeDiary(diary);
        Window w;
        QCOMPARE(w.window->openDocument(path, false, true), ovx::OpenResult::Opened);
        QVERIFY(w.showReport(6));
        w.window->document()->changes().clear();
        auto *progress = w.form()->findChild<KAVRichTextEdit *>("entrydataProgress");
        QVERIFY(progress);
        // The keys go to the inner text editor, since the surrounding widget is not the one that
        // takes the text.
        QTest::keyClicks(progress->editor(), QStringLiteral("Estrich"));
        QVERIFY(progress->editor()->toPlainText().contains(QStringLiteral("Estrich")));
        // Written with the report, as closing writes it first.
        QVERIFY(w.form()->actionAskForSubmit());
        QVERIFY(w.window->document()->changes().isChanged());

        // Reset between the two halves, so that the caption has to set the flag by itself.
        w.window->document()->changes().clear();
        ovx::setDialogRunner([](QDialog *dialog) {
            auto *manager = qobject_cast<KAVImageManagerWidget *>(dialog);
            if (!manager)
                return int(QDialog::Rejected);
            manager->show();
            QAbstractItemModel *rows = manager->grid()->model();
            // The column is looked up by field name, so the test does not depend on the order of
            // the columns in the grid.
            const QModelIndex caption = rows->index(0, manager->photoModel()->fieldIndex("caption"));
            manager->grid()->setFocus();
            manager->grid()->setCurrentIndex(caption);
            QTest::keyClick(manager->grid(), Qt::Key_F2);
            QWidget *editor = manager->grid()->indexWidget(caption);
            // Without an open editor nothing is typed; the runner still closes the manager, and
            // the caption comparison at the end fails.
            if (editor) {
                // An editor that has just opened may have its whole text selected. End drops the
                // selection and moves the cursor behind "Mauerwerk", so the typing is added to the
                // caption instead of replacing it.
                QTest::keyClick(editor, Qt::Key_End);
                QTest::keyClicks(editor, QStringLiteral(" Achse B"));
                // Tab makes the grid take over the text and close this editor, so the caption is
                // in the model before OK is pressed.
                QTest::keyClick(editor, Qt::Key_Tab);
            }
            manager->findChild<QPushButton *>("pushButtonOk")->click();
            return manager->result();
        });
        w.form()->findChild<QPushButton *>("pushButtonPhotos1")->click();
        QCOMPARE(w.window->document()->models().modelEntryPhoto1(6)->valueAt(0, "caption", Qt::EditRole).toString(),
                 QStringLiteral("Mauerwerk Achse B"));
        QVERIFY(w.window->document()->changes().isChanged());
    }
};

OVX_TEST_CLASS(TestPhotoManagersInWindow)
OVX_TEST_CLASS(TestUnchangedDiary)
#include "tst_windowuse.moc"
