// Whether ending the program asks to save, after real key and mouse steps in the main window as
// kavdesk builds it: navigation, selection and scrolling keys, refused operations and untouched
// diaries, and dialogs left with OK without a change, leave nothing to save; typed text in each
// tab, grid cells, a dialog's OK after a change, photos and a colour chosen do. The
// question is read through the recording port.
#include "../exchange/exchangefixture.h"
#include "actionnamed.h"
#include "diaryfixture.h"
#include "filechooser.h"
#include "kavdataexportwiring.h"
#include "kavdocument.h"
#include "kaveditorwiring.h"
#include "kaventrywidget.h"
#include "kavmainwindow.h"
#include "kavmasterdatawiring.h"
#include "kavphotoswiring.h"
#include "kavprintoutwiring.h"
#include "kavresources.h"
#include "kavservices.h"
#include "kavshellglobals.h"
#include "kavwiring.h"
#include "keysteps.h"
#include "ovxtest.h"
#include "recordedboxes.h"
#include "reportactionsfixture.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QColorDialog>
#include <QImage>
#include <QLineEdit>
#include <QtTest>

#include <memory>

namespace {

// The close question is picked out of the recorded boxes by this title alone, so it has to match
// the window's wording letter for letter.
const QString ChangedTitle = QStringLiteral("Dokument geändert");

// Encodes a picture of one colour in memory. Its 64 by 48 pixels are repeated as numbers in the
// image row of writeDiary, so both have to change together. The same bytes also become the photo
// file that the "photo added" row picks.
QByteArray jpeg()
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

// Two drafts ("002" shown first in the list, "001" with a workforce row, an acceptance, a defect
// and a progress photo) as another program writes them: opening finds nothing to repair.
void writeDiary(ovxtest::DiaryFixture &diary, const QString &start)
{
    // The counter equals the highest report number inserted below.
    diary.insert("kav", {{"id", 1}, {"name", "Halle"}, {"entrycounter", 2}});
    diary.insert("entry", {{"id", 1}, {"number", "001 (Entwurf)"}, {"locked", 0}, {"user_id", ""},
                           {"inspection_date", "2024-03-04"}, {"progress", "Erdarbeiten"}, {"env_weather1", "Sonne"}});
    diary.insert("entry", {{"id", 2}, {"number", "002 (Entwurf)"}, {"locked", 0}, {"user_id", ""},
                           {"inspection_date", "2024-03-05"}, {"progress", "Schalung"}});
    diary.insert("entry_workforce", {{"id", 11}, {"entry_id", 1}, {"comment", "Rohbau"}, {"person_count", 3}, {"pos", 1}});
    // This row and the next share one table and differ in their type; both have pos 1, as the
    // position counts within a type.
    diary.insert("entry_progress", {{"id", 21}, {"entry_id", 1}, {"type", 3}, {"description", "Bodenplatte"},
                                    {"pos", 1}});
    diary.insert("entry_progress", {{"id", 22}, {"entry_id", 1}, {"type", 4}, {"description", "Riss"},
                                    {"image_cnt", 0}, {"pos", 1}});
    const QByteArray picture = jpeg();
    // The thumbnail is the picture itself, which is why both sizes are the same. The photo row
    // below refers to this row by its id 9.
    diary.insert("image", {{"id", 9}, {"image", picture}, {"image_ct", "image/jpeg"}, {"image_width", 64},
                           {"image_height", 48}, {"thumbnail", picture}, {"thumbnail_ct", "image/jpeg"},
                           {"thumbnail_width", 64}, {"thumbnail_height", 48}});
    diary.insert("entry_photo", {{"id", 41}, {"entry_id", 1}, {"pos", 1}, {"type", 1}, {"photo_image_id", 9},
                                 {"caption", "Baugrube"}, {"date", "2024-03-04"}, {"relation_id", -1}});
    // The trigger makes SQLite abort a delete from entry_photo, so the photo manager's removal
    // fails in the database itself and the row stays.
    if (start == QLatin1String("refusing"))
        diary.exec("CREATE TRIGGER refuse_photo_delete BEFORE DELETE ON entry_photo "
                   "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    if (start == QLatin1String("earlier version")) {
        // A finished report of version 0.1: opening stores the companies it names with it.
        diary.exec("INSERT INTO meta (key, value) VALUES ('fileversion', '0.1')");
        // The lock and the number change together: a draft's number carries a suffix, the finished
        // report has the bare 001.
        diary.exec("UPDATE entry SET locked = 1, number = '001' WHERE id = 1");
    }
}

// The main window as kavdesk builds it, with a diary another program wrote opened, or with the
// untitled diary it starts with.
class Window
{
public:
    // The order matters: first the wiring, then the diary file, then the window, which is built
    // with the wired parts and opens the finished file.
    explicit Window(const QString &start)
    {
        kavWirePrintout();
        kavWireMasterData();
        kavWireDataExport();
        kavWirePhotos();
        editortest::installReportActions();
        kavWireSubsystems(QCoreApplication::applicationDirPath());
        kavWireReportEditor();
        if (start != QLatin1String("untitled")) {
            writeDiary(diary, start);
            // The fixture gives up its own connection before the window opens the same file.
            diary.close();
        }
        window = std::make_unique<KAVMainWindow>();
        // The global pointer is set before the window is shown and before a diary is opened in it.
        kavSetMainWindow(window.get());
        window->show();
        // The result is kept in a member for the test to check: a QVERIFY here would only leave
        // the constructor, and the test would go on.
        if (start != QLatin1String("untitled"))
            opened = window->openDocument(diary.path(), false, true) == ovx::OpenResult::Opened;
        else
            opened = window->document()->isValid();
        // Work queued by showing and opening is done here, so that it belongs to the opening and
        // not to the first step.
        QCoreApplication::processEvents();
    }
    // The diary is closed while its window still exists. The global pointer is cleared as well,
    // otherwise it would keep the address of a deleted window until the next row.
    ~Window()
    {
        window->closeDocument(false);
        window.reset();
        kavSetMainWindow(nullptr);
    }

    // Declared before the window and therefore destroyed after it, so the fixture outlasts the
    // window working on its file.
    ovxtest::DiaryFixture diary;
    std::unique_ptr<KAVMainWindow> window;
    bool opened = false;
};

// The steps of kavdesk's own: "photo" and "exchange" make the file chooser give the photo or
// the exchange file (and its folder where a folder is chosen); "colour:<#rrggbb>" is typed into
// the colour picker's HTML field.
std::function<bool(const QString &, const QString &)> kavdeskSteps(const QString &photo, const QString &exchange)
{
    // The paths are captured by value, because the function returned is called long after this one
    // has ended. It returns true for a step it has carried out, false for a verb it does not know
    // or a colour it could not enter.
    return [photo, exchange](const QString &verb, const QString &argument) {
        if (verb == QLatin1String("photo")) {
            // Nothing is chosen yet: the path is handed out when a later step opens a file
            // chooser, so "photo" has to stand before the click that does.
            ovx::setFileChooser([photo](const ovx::FileChoice &) { return photo; });
            return true;
        }
        if (verb == QLatin1String("exchange")) {
            const QString folder = QFileInfo(exchange).absolutePath();
            ovx::setFileChooser([exchange, folder](const ovx::FileChoice &choice) {
                return choice.kind == ovx::FileChoice::Folder ? folder : exchange;
            });
            return true;
        }
        if (verb != QLatin1String("colour"))
            return false;
        // The step works on a picker that is already open, so the step before it has to open one.
        auto *dialog = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
        // Without a colour picker the cast gives null and the loop runs over an empty list; the
        // step then ends in the false below.
        for (QLineEdit *field : dialog ? dialog->findChildren<QLineEdit *>() : QList<QLineEdit *>()) {
            // The picker has further line edits inside its number fields; the leading # tells the
            // HTML field from them.
            if (field->text().startsWith(QLatin1Char('#'))) {
                field->setFocus();
                // Selects the old value so that the typed one replaces it.
                QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(field, argument);
                return true;
            }
        }
        return false;
    };
}

} // namespace

// One test slot runs all the rows. Each row gets its own files, its own window and its own list of
// recorded boxes; what is global is reset between rows by init and cleanup.
class TestCloseQuestion : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { kavInitResources(); }
    // Runs before each data row, so no row sees settings that an earlier one left.
    void init() { ovxtest::clearSettings(); }
    // Runs after each row, also after a failed one. The file chooser, the services and the command
    // factory are global and would otherwise reach into the next row, such as a chooser still
    // handing out the last photo.
    void cleanup()
    {
        ovx::setFileChooser({});
        kavServices() = KAVServices();
        KAVEntryWidget::setReportCommandsFactory({});
    }

    // A step is a verb with its argument after a colon, and some arguments have further parts, as
    // in tab:tabWidget:1, where tabs count from 0. As start, "untitled", "refusing" and "earlier
    // version" are told apart in the code; any other word, here "saved", gives the plain written
    // diary.
    void exitAsksOnlyAfterChanges_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("asks");
        const QString saved = QStringLiteral("saved");
        // Nothing changed: nothing is asked.
        QTest::newRow("opened, untouched") << saved << QStringList{} << false;
        QTest::newRow("new untitled, untouched") << "untitled" << QStringList{} << false;
        QTest::newRow("new untitled, Alt and Ctrl+Tab")
            << "untitled" << QStringList{"click:entrydataEnvWeather1", "key:Alt", "key:Ctrl+Tab"} << false;
        QTest::newRow("click into a text, Ctrl+Tab")
            << saved << QStringList{"click:entrydataEnvWeather1", "key:Ctrl+Tab", "key:Ctrl+Tab"} << false;
        QTest::newRow("Tab, Shift+Tab through the fields")
            << saved << QStringList{"click:entrydataEnvWeather1", "key:Tab", "key:Tab", "key:Backtab", "key:Tab"}
            << false;
        QTest::newRow("cursor, Home, End, page keys in a text")
            << saved
            << QStringList{"click:entrydataProgress", "key:End", "key:Home", "key:Right", "key:Left", "key:PgDown",
                           "key:PgUp", "key:Ctrl+End", "key:Shift+Left", "key:Ctrl+C", "key:Escape"}
            << false;
        // The answers are lined up before the action, since the boxes they are for come up while
        // the action is still running.
        QTest::newRow("new untitled, exchange file refused in its new diary")
            << "untitled" << QStringList{"exchange", "answer:1", "answer:Ok", "action:actionExchangeReport"} << false;
        QTest::newRow("Down and Up in the report list")
            << saved << QStringList{"row:tableViewEntriesAll:002", "key:Down", "key:Up", "key:Down", "key:End", "key:Home"} << false;
        QTest::newRow("a text, then the report list, Down")
            << saved << QStringList{"click:entrydataEnvWeather1", "row:tableViewEntriesAll:001", "key:Down", "key:Up"} << false;
        QTest::newRow("tabs clicked, arrows in a grid")
            << saved
            << QStringList{"row:tableViewEntriesAll:001", "tab:tabWidget:1", "cell:entrydataWorkforce:0:comment", "key:Down", "key:Up", "key:Right", "tab:tabWidget:2",
                           "tab:tabWidget:0"}
            << false;
        // Escape gives up the cell editor; the row further down that types and ends with Return is
        // its counterpart.
        QTest::newRow("grid cell opened and left with Escape")
            << saved << QStringList{"row:tableViewEntriesAll:001", "tab:tabWidget:1", "dblcell:entrydataWorkforce:0:comment", "key:Escape"} << false;
        // The delete runs into the trigger from writeDiary. The photo is still there afterwards,
        // so leaving the dialog with OK has nothing to record.
        QTest::newRow("photo removal refused")
            << "refusing"
            << QStringList{"row:tableViewEntriesAll:001", "click:pushButtonPhotos1", "cell:tableViewImages:0:caption", "answer:Ok",
                           "click:toolButtonRemoveImages", "click:pushButtonOk"}
            << false;
        QTest::newRow("photos looked at, OK")
            << saved << QStringList{"row:tableViewEntriesAll:001", "click:pushButtonPhotos1", "cell:tableViewImages:0:caption", "key:Down",
                                    "click:pushButtonOk"}
            << false;
        // The same steps as in the later project data row, except for the last button: typing in
        // the dialog is no change until OK takes it over.
        QTest::newRow("project data, typed, Cancel")
            << saved
            << QStringList{"action:actionSettingsProjectData", "click:lineEditProjectNumber", "type:42",
                           "click:pushButtonCancel"}
            << false;
        QTest::newRow("logo dialog, OK unchanged")
            << saved << QStringList{"action:actionSettingsProjectLogo", "click:pbOk"} << false;
        // Opening that really changed the file asks.
        QTest::newRow("earlier version, opened untouched") << "earlier version" << QStringList{} << true;
        // Every real edit asks.
        QTest::newRow("typed into weather") << saved << QStringList{"click:entrydataEnvWeather1", "type:Regen"} << true;
        QTest::newRow("typed into the progress text")
            << saved << QStringList{"click:entrydataProgress", "key:End", "type: und Aushub"} << true;
        // The old time is selected first so that the digits replace it, and Tab then leaves the
        // field.
        QTest::newRow("typed into a time")
            << saved << QStringList{"click:entrydataEnvTime", "key:Ctrl+A", "type:0930", "key:Tab"} << true;
        QTest::newRow("new untitled, typed") << "untitled" << QStringList{"click:entrydataEnvWeather1", "type:Nebel"}
                                             << true;
        QTest::newRow("typed into a grid cell on the persons tab")
            << saved
            << QStringList{"row:tableViewEntriesAll:001", "tab:tabWidget:1", "dblcell:entrydataWorkforce:0:comment", "key:Ctrl+A", "type:Ausbau",
                           "key:Return"}
            << true;
        QTest::newRow("typed into a grid cell on the problems tab")
            << saved
            << QStringList{"row:tableViewEntriesAll:001", "tab:tabWidget:2", "dblcell:entrydataDfcy:0:description", "key:End", "type: am Sockel",
                           "key:Return"}
            << true;
        QTest::newRow("typed into the notes tab")
            << saved << QStringList{"tab:tabWidget:4", "click:entrydataNotice", "type:Besprechung"} << true;
        QTest::newRow("typed into the sequence tab")
            << saved << QStringList{"tab:tabWidget:3", "click:entrydataIntervention", "type:Umplanung"} << true;
        QTest::newRow("check box clicked")
            << saved << QStringList{"tab:tabWidget:4", "click:entrydataPrintNotice"} << true;
        // The text is selected first, so the colour falls on words already there. The button opens
        // the picker, the colour step fills it in, and the last step presses the button captioned
        // OK.
        QTest::newRow("colour chosen")
            << saved
            << QStringList{"click:entrydataProgress", "key:Ctrl+A", "click:entrydataProgress/btnForegroundColor", "colour:#c00000",
                           "text:OK"}
            << true;
        // The chooser is set up before the add button asks for a file.
        QTest::newRow("photo added")
            << saved << QStringList{"row:tableViewEntriesAll:001", "photo", "click:pushButtonPhotos1", "click:toolButtonAddImages",
                                    "click:pushButtonOk"}
            << true;
        QTest::newRow("photo caption typed")
            << saved
            << QStringList{"row:tableViewEntriesAll:001", "click:pushButtonPhotos1", "dblcell:tableViewImages:0:caption", "key:End",
                           "type: Nord", "key:Return", "click:pushButtonOk"}
            << true;
        QTest::newRow("project data, typed, OK")
            << saved
            << QStringList{"action:actionSettingsProjectData", "click:lineEditProjectNumber", "type:42",
                           "click:pushButtonOk"}
            << true;
        // The cell click picks the row to remove, the answer is ready before the question comes,
        // and the button is found by its tooltip.
        QTest::newRow("grid row removed")
            << saved << QStringList{"row:tableViewEntriesAll:001", "tab:tabWidget:1", "cell:entrydataWorkforce:0:comment", "answer:Yes",
                                    "tip:entrydataWorkforce:Eintrag entfernen"}
            << true;
        QTest::newRow("new report") << saved << QStringList{"action:actionEntryNew"} << true;
    }
    // Works in two parts: the steps run first and must not bring up the close question themselves,
    // then Exit is triggered and only the boxes it adds are judged.
    void exitAsksOnlyAfterChanges()
    {
        QFETCH(QString, start);
        QFETCH(QStringList, steps);
        QFETCH(bool, asks);
        // The photo file is written for every row, whether or not its steps ask for it.
        const QString photo = ovxtest::freshDir(QStringLiteral("photo")) + QStringLiteral("/Nordseite.jpg");
        QFile file(photo);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(jpeg()) > 0);
        file.close();
        // Created before the window, so that boxes raised while it is built and opened are
        // recorded too, and destroyed after it.
        ovxtest::RecordedBoxes boxes;
        Window window(start);
        QVERIFY(window.opened);
        // Boxes from opening the diary say nothing about the steps and are dropped.
        boxes.asked.clear();
        // An exchange file whose owner is new here, and which the import refuses as a whole.
        const QString exchange = ovxtest::freshDir(QStringLiteral("exchange"))
                                 + QStringLiteral("/Baustelle.2016-05-04T10-22-33.qkz");
        {
            // The block ends the exchange file's lifetime before the steps begin, so it is
            // complete when the import reads it. The time given here is the one in the file's
            // name, 10:22:33.
            exchangetest::ExchangeFile file(exchange, QStringLiteral("Baustelle.qk2"),
                                            QDateTime(QDate(2016, 5, 4), QTime(10, 22, 33)));
            file.addProject(1, QStringLiteral("Halle"));
            file.addCompany(5, 2, QStringLiteral("Maurer GmbH"));
            QVERIFY(file.exec(QStringLiteral("DROP TABLE entry")));
        }
        ovxtest::KeySteps driver(window.window.get(), boxes, steps);
        // The lookup and the extra steps have to be in place before start, as the steps use them.
        driver.setActionLookup(
            [&window](const QString &name) { return ovxtest::actionNamed(window.window->form().actions(), name); });
        driver.setExtraStep(kavdeskSteps(photo, exchange));
        driver.start();
        // The steps run from the event loop, which this line keeps going for at most 30 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(driver.isDone(), 30000);
        // A step that failed must end the test here: with the change never made, a row expecting
        // no question would pass for the wrong reason.
        QVERIFY2(driver.failure().isEmpty(), qPrintable(driver.failure()));
        // The number of boxes so far marks where those of Exit begin.
        const QStringList before = boxes.titles();
        QVERIFY2(!before.contains(ChangedTitle), qPrintable(before.join(QLatin1Char('|'))));
        // An answer left over from the steps would otherwise be given to the close question.
        boxes.answers.clear();
        // Exit: the question's escape button (Abbrechen) keeps the window open.
        window.window->form().actionFileExit->trigger();
        const QStringList titles = boxes.titles().mid(before.size());
        QCOMPARE(titles.contains(ChangedTitle), asks);
        // Without any box the window has to be closed by now; with one, the escape answer has kept
        // it open.
        QCOMPARE(window.window->isVisible(), !titles.isEmpty());
    }
};

OVX_TEST_CLASS(TestCloseQuestion)
#include "tst_closequestion.moc"
