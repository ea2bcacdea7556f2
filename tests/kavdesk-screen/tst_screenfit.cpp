// Every dialog and window of kavdesk on the smallest screen it supports (1024 x 768 less a
// panel), with a desktop's font, in German, English and Spanish: opened as the program opens
// it (a menu command of the main window on a small diary, or the call of the program that
// builds it), each window that comes up must need no more than the screen and open within it.
#include "dialogrunner.h"
#include "filechooser.h"
#include "kavcompanydialog.h"
#include "kavcompanyimportselectdialog.h"
#include "kavcompanyimportselectrecordsdialog.h"
#include "kavdeficiencyassigndialog.h"
#include "kavdictationservice.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "kavdropboxauthorizationdialog.h"
#include "kaventrywidget.h"
#include "kavfileexistsdialog.h"
#include "kavfilesizedialog.h"
#include "kavimageexportdialogs.h"
#include "kavimportselectdialog.h"
#include "kavimagemanagerwidget.h"
#include "kavmailserverdialog.h"
#include "kavmainwindow.h"
#include "kavphotoalbumuploaddialog.h"
#include "kavphotoservice.h"
#include "kavreporteditorservice.h"
#include "kavrichtexteditdialog.h"
#include "kavscriptservice.h"
#include "kavservices.h"
#include "kavspellchecker.h"
#include "kavspellcheckerdialog.h"
#include "kavsynclistdialog.h"
#include "kavallentrytablemodel.h"
#include "kavaudioplayer.h"
#include "kavtableview.h"
#include "kavtexteditor.h"
#include "kavtimeedit.h"
#include "myproxystyle.h"
#include "kavresources.h"

#include "kavprogramwiring.h"

#include "actionnamed.h"
#include "ovxtest.h"
#include "recordedboxes.h"
#include "screenfit.h"
#include "windowdiary.h"

#include <QApplication>
#include <QDialog>
#include <QDockWidget>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

using editortest::WindowDiary;

namespace {

// What came up while a row ran: each window's class and what misses of the screen (empty: fits).
struct Seen {
    // Taken from the meta object, so a class without Q_OBJECT would appear here under the name of
    // its base class.
    QString className;
    QString failure;
};

// Measures every window that comes up while it lives: the dialogs the program runs modally
// (through the dialog seam or exec) and the windows it shows; each is shown on the screen,
// measured and then closed. File dialogs are answered with the file given (cancelled without).
class WindowCatcher
{
public:
    explicit WindowCatcher(QWidget *mainWindow)
        : m_mainWindow(mainWindow)
    {
        // A dialog that goes through this hook is not executed: it is shown, measured and answered
        // as rejected, so the calling code carries on as after a cancel.
        ovx::setDialogRunner([this](QDialog *dialog) {
            measure(dialog);
            return int(QDialog::Rejected);
        });
        // The member is read when the program asks, not now, so chooseFile() may be called after
        // the catcher was built but has to come before the command.
        ovx::setFileChooser([this](const ovx::FileChoice &) { return m_chosenFile; });
        // A dialog that runs exec() itself: measured and rejected once it is the modal one.
        QObject::connect(&m_modalPoll, &QTimer::timeout, [this] {
            // exec() blocks its caller but runs an event loop of its own, in which this timer
            // still fires; that is how a dialog without the hook is reached.
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            // A dialog already noted is skipped. Measuring runs the event loop, so the timer can
            // fire again inside it, and without this check the nested call would reject the dialog
            // while it is still being measured.
            if (!dialog || m_measured.contains(dialog))
                return;
            measure(dialog);
            dialog->reject();
        });
        m_modalPoll.start(10);
    }
    ~WindowCatcher()
    {
        // Both hooks hold a pointer to this object. Putting empty functions in their place keeps a
        // later dialog from calling into a destroyed catcher. What was set before is not brought
        // back, so two catchers must not overlap.
        ovx::setDialogRunner(ovx::DialogRunner());
        ovx::setFileChooser(ovx::FileChooser());
    }
    // The hooks point at the object that set them; a copy would not be called, yet its destructor
    // would remove them.
    WindowCatcher(const WindowCatcher &) = delete;
    WindowCatcher &operator=(const WindowCatcher &) = delete;

    void chooseFile(const QString &path) { m_chosenFile = path; }

    void measure(QWidget *window)
    {
        if (m_measured.contains(window))
            return;
        // Noted before the window is shown, because the wait and processEvents() below let the
        // poll timer in again, and it must find the window already listed.
        m_measured << window;
        window->show();
        if (!QTest::qWaitForWindowExposed(window)) {
            // A window that does not appear in time is recorded as a failure, not passed over, so
            // the row cannot succeed without a measurement.
            seen << Seen{QString::fromLatin1(window->metaObject()->className()), QStringLiteral("not shown")};
            return;
        }
        // Lets pending resize and layout events finish, so the final geometry is what gets
        // measured.
        QCoreApplication::processEvents();
        seen << Seen{QString::fromLatin1(window->metaObject()->className()), ovxtest::screenFitFailure(window)};
    }

    // The windows the program showed of its own (not modally): measured and closed.
    void measureShownWindows()
    {
        QCoreApplication::processEvents();
        for (QWidget *window : QApplication::topLevelWidgets()) {
            // The main window has rows of its own that measure it. Menus, tooltips and popups are
            // left out as they are not windows the rows ask for.
            if (window == m_mainWindow || !window->isVisible() || qobject_cast<QMenu *>(window)
                || window->windowType() == Qt::ToolTip || window->windowType() == Qt::Popup)
                continue;
            // Asked before measure() adds the window. One that was known already came from a
            // dialog hook or a row, and closing it is left to whoever opened it.
            const bool before = m_measured.contains(window);
            measure(window);
            if (!before)
                window->close();
        }
    }

    // Filled by measure() in the order the windows came up; the test copies it before the catcher
    // goes.
    QList<Seen> seen;

private:
    QWidget *m_mainWindow;
    QString m_chosenFile;
    QTimer m_modalPoll;
    // A QPointer turns null when its widget is deleted, so a later window that happens to get the
    // same address is not mistaken for one already measured.
    QList<QPointer<QWidget>> m_measured;
};

// A small diary: a project, two reports (the second a draft, shown), a company and a person,
// a workforce row, a defect and a time recording.
void smallDiary(ovxtest::DiaryFixture &diary)
{
    // The reports are inserted directly into the table, so the counter is set by hand to match the
    // two of them.
    diary.exec(QStringLiteral("UPDATE kav SET entrycounter = 2 WHERE id = 1"));
    diary.insert("entry", {{"id", 1}, {"number", "001"}, {"locked", 1}, {"user_id", "AB"},
                           {"inspection_date", "2026-04-01"}});
    // The second report stays unlocked, which gives the commands a draft to work on beside the
    // locked report 001.
    diary.insert("entry", {{"id", 2}, {"number", "002 (Entwurf)"}, {"locked", 0}, {"user_id", "KM"},
                           {"inspection_date", "2026-04-02"}});
    diary.insert("company", {{"id", 5}, {"category", 2}, {"company", "Elektro Brem GmbH"}, {"lastname", "Brem"},
                             {"type", "Elektro"}, {"email", "info@brem.example"}, {"pos", 1}});
    diary.insert("company", {{"id", 6}, {"category", 1}, {"company", "Baugesellschaft Nord"},
                             {"firstname", "Karin"}, {"lastname", "Meier"}, {"type", "Bauleitung"}, {"pos", 1}});
    // Joins company 5 to the draft, report 2. The time recording row passes these ids, 11 and 2,
    // so they have to change together.
    diary.insert("entry_workforce", {{"id", 11}, {"entry_id", 2}, {"company_id", 5}, {"pos", 1}});
}

// One entry of the table. open either triggers a command and leaves the measuring to the catcher's
// hooks, or builds the window and hands it to measure() itself. The class name is compared with
// what was seen, so a row cannot pass on some other window.
struct Row {
    // The class of the window the row must bring up.
    const char *window;
    std::function<void(WindowDiary &, WindowCatcher &)> open;
};

void trigger(WindowDiary &d, const char *action)
{
    QAction *command = d.action(action);
    QVERIFY2(command, action);
    // QAction::trigger() does nothing on a disabled action, so this turns a silent no-op into a
    // failure with the action's name. QVERIFY2 leaves just this helper; the failure stays recorded
    // while the row runs on.
    QVERIFY2(command->isEnabled(), action);
    command->trigger();
}

std::function<void(WindowDiary &, WindowCatcher &)> command(const char *action)
{
    // Captures the bare pointer, which is sound for the string literals in the table since they
    // live as long as the program. Do not pass the data of a temporary string.
    return [action](WindowDiary &d, WindowCatcher &) { trigger(d, action); };
}

// A dialog the program builds with these arguments, shown as it is run.
template <typename D> std::function<void(WindowDiary &, WindowCatcher &)> built(std::function<D *(WindowDiary &)> make)
{
    return [make](WindowDiary &d, WindowCatcher &catcher) {
        // The dialog is deleted when the lambda ends. That is before measureShownWindows() looks
        // for open windows and before the main window, its parent in most rows, goes and would
        // delete it as a child.
        std::unique_ptr<D> dialog(make(d));
        catcher.measure(dialog.get());
    };
}

QString addressFile()
{
    const QString path = ovxtest::freshDir(QStringLiteral("addresses")) + QStringLiteral("/adressen.csv");
    QFile file(path);
    // An empty path reaches the program like a cancelled file choice; the import dialog then does
    // not come up and the row fails on its missing class.
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    // Headings first, then two records, with six fields to a line. The same content stands in
    // addressRecords() as separate fields, so keep the two alike.
    file.write("Firma;Name;Vorname;Gewerk;Telefon;E-Mail\n"
               "Elektro Brem GmbH;Brem;Jonas;Elektro;0421 12345;info@brem.example\n"
               "Baugesellschaft Nord;Meier;Karin;Rohbau;040 98765;meier@nord.example\n");
    return path;
}

QList<QStringList> addressRecords()
{
    // The first list holds the headings. Each list has six entries, matching the 6 and the six
    // pairs of the map that the address rows pass along with it.
    return {{"Firma", "Name", "Vorname", "Gewerk", "Telefon", "E-Mail"},
            {"Elektro Brem GmbH", "Brem", "Jonas", "Elektro", "0421 12345", "info@brem.example"},
            {"Baugesellschaft Nord", "Meier", "Karin", "Rohbau", "040 98765", "meier@nord.example"}};
}

const QMap<QString, Row> &rows()
{
    // Built on the first call and kept for the whole run. The key is both the row's name and the
    // way the test finds the entry again, so it must be unique: with a repeated key the later
    // entry would silently replace the earlier one. QMap sorts by key, so the rows run in
    // alphabetical order and not as written here.
    static const QMap<QString, Row> table = {
        // The main window as it starts with fresh settings.
        {"main window",
         {"KAVMainWindow",
          [](WindowDiary &d, WindowCatcher &catcher) {
              d.window->restoreWindowSettings();
              // Measured by the row itself, because measureShownWindows() leaves the main window
              // out.
              catcher.measure(d.window.get());
          }}},
        // The main window with its search dock shown beside the others.
        {"main window with the search",
         {"KAVMainWindow",
          [](WindowDiary &d, WindowCatcher &catcher) {
              d.window->restoreWindowSettings();
              trigger(d, "actionSettingsSearch");
              auto *dock = d.window->findChild<QDockWidget *>(QStringLiteral("dockWidgetSearch"));
              // isHidden() looks at the dock's own state. The main window is not shown yet at this
              // point, and isVisible() would be false for as long as its parent is hidden.
              QVERIFY(dock && !dock->isHidden());
              catcher.measure(d.window.get());
          }}},
        // The menus.
        {"project data", {"KAVProjectDataWidget", command("actionSettingsProjectData")}},
        {"company lists", {"KAVProjectDataWidget", command("actionSettingsCompanyList")}},
        {"company formats", {"KAVProjectDataWidget", command("actionFormatCompany")}},
        {"project logos", {"COvxProjectLogoDialog", command("actionSettingsProjectLogo")}},
        {"company import source",
         {"KAVImportSelectDialog", built<KAVImportSelectDialog>([](WindowDiary &d) {
              return new KAVImportSelectDialog(d.doc, d.window.get());
          })}},
        {"company import from a diary",
         {"KAVCompanyImportOvxDialog",
          [](WindowDiary &d, WindowCatcher &catcher) {
              // A second diary to import from, with one company in each of the two categories. It
              // lives until the lambda returns, so its file is there while the command runs.
              ovxtest::DiaryFixture other(QStringLiteral("other"));
              other.insert("company", {{"id", 1}, {"category", 2}, {"company", "Sanitär Lohse KG"},
                                       {"lastname", "Lohse"}, {"type", "Sanitär"}, {"pos", 1}});
              other.insert("company", {{"id", 2}, {"category", 1}, {"company", "Architekturbüro Hain"},
                                       {"lastname", "Hain"}, {"type", "Planung"}, {"pos", 1}});
              // Has to come before the trigger, since the command asks for the file while it runs.
              catcher.chooseFile(other.path());
              trigger(d, "actionEntryImportTextCompany");
          }}},
        {"company export", {"KAVExportoptionsDialog", command("actionEntryExportTextCompany")}},
        {"address file import",
         {"KAVCompanyImportDialog",
          [](WindowDiary &d, WindowCatcher &catcher) {
              catcher.chooseFile(addressFile());
              trigger(d, "actionImportExternalCompanies");
          }}},
        {"author of the diary", {"KAVTextInputDialog", command("actionSettingsChangeUID")}},
        {"author of the report", {"KAVTextInputDialog", command("actionEntryChangeUID")}},
        {"report inserted", {"KAVEntryInsertDialog", command("actionEntryInsert")}},
        {"report number", {"KAVEntryNumberDialog", command("actionEntryAlterNumber")}},
        {"defect list", {"COvxMangelListeDialog", command("actionMangelListe")}},
        {"equipment list", {"COvxMangelListeDialog", command("actionEquipment")}},
        {"data export", {"KAVCDataExportDialog", command("actionDataExport")}},
        {"report by mail", {"KAVMailDialog", command("actionEntrySendAsEmail")}},
        {"diary by mail", {"KAVSynchronisationMailDialog", command("actionExportDatabaseByEmail")}},
        {"photo export", {"KAVImageExportSelectorDialog", command("actionImagesExport")}},
        {"dictations", {"KAVEntrySelectorWidget4Audio", command("actionDictationManager")}},
        {"reports printed", {"KAVEntrySelectorWidget", command("actionFilePrintEntries")}},
        {"company list printed", {"KAVOutputSelectDialog", command("actionFilePrintCompanyList")}},
        {"cloud", {"KAVCloudSelectDialog", command("actionSelectCloud")}},
        {"synchronisation files",
         {"KAVSyncListDialog",
          built<KAVSyncListDialog>([](WindowDiary &d) { return new KAVSyncListDialog(d.window.get()); })}},
        {"synchronisation help", {"KAVSyncShortHelpDialog", command("actionCloudSyncShortHelpMobile")}},
        {"settings exchange", {"KAVExchangeSettingsDialog", command("actionExportImportSettings")}},
        {"photo size", {"KAVFotoConfigDialog", command("actionFotos_verkleinern")}},
        {"backups", {"KAVBackupConfigDialog", command("actionNumberOfBackups")}},
        {"file size warning", {"KAVFileSizeConfigDialog", command("actionFileSizeWarning")}},
        {"sketch size", {"KAVSketchSizeDialog", command("actionSettingsSketchSize")}},
        {"printout settings", {"COvxPrintoutSettings", command("actionPrintoutSettings")}},
        {"printout fonts", {"COvxConfigDialog", command("actionSchriftarten")}},
        {"print texts", {"KAVPrintTextsEditor", command("actionDrucktexte")}},
        {"word lists", {"CompleterEditor", command("actionVorschlagtexte")}},
        {"language", {"KAVLanguageWidget", command("actionSettingsLanguage")}},
        {"tips", {"KAVTipsWidget", command("actionHelpHints")}},
        {"welcome page", {"KAVTipsWidget", command("actionShowWelcomePage")}},
        {"photo album", {"KAVPhotoAlbumDialog", command("actionViewPhotoAlbum")}},
        {"spell checker",
         {"KAVSpellCheckerDialog",
          [](WindowDiary &d, WindowCatcher &) {
              KAVSpellChecker checker(ovxtest::freshDir(QStringLiteral("words")) + QStringLiteral("/user.dic"));
              // The dialog needs a working checker, so the dictionary has to be present in the
              // build folder. If it is not, QVERIFY ends the lambda here and the failure is
              // recorded.
              QVERIFY(checker.init(ovxtest::buildDir() + QStringLiteral("/Dictionaries/kav_DE")));
              checker.setActive(true);
              KAVSpellCheckerDialog dialog(&checker, d.window.get());
              // Two letters at the end of the word are swapped, so it is misspelt. The dialog is
              // left to come up from within checkWord(), where the catcher's hooks meet it.
              dialog.checkWord(QStringLiteral("Baustellenbesprechnug"));
          }}},
        // The windows further in, built as the program builds them.
        {"address columns",
         {"KAVCompanyImportSelectDialog", built<KAVCompanyImportSelectDialog>([](WindowDiary &d) {
              return new KAVCompanyImportSelectDialog(d.doc, addressRecords(), 6, 1, d.window.get());
          })}},
        {"address records",
         {"KAVCompanyImportSelectRecordsDialog", built<KAVCompanyImportSelectRecordsDialog>([](WindowDiary &d) {
              // Six pairs, one for each field of a record in addressRecords().
              const QMap<int, int> map{{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}};
              return new KAVCompanyImportSelectRecordsDialog(d.doc, map, addressRecords(), 1, d.window.get());
          })}},
        {"new company",
         {"KAVCompanyDialog", built<KAVCompanyDialog>([](WindowDiary &d) {
              return new KAVCompanyDialog(KAVCompanyDialog::Choice::PersonOrCompany, d.form);
          })}},
        {"mail server",
         {"KAVMailServerDialog",
          built<KAVMailServerDialog>([](WindowDiary &d) { return new KAVMailServerDialog(d.window.get()); })}},
        {"file exists",
         {"KAVFileExistsDialog",
          built<KAVFileExistsDialog>([](WindowDiary &d) { return new KAVFileExistsDialog(d.window.get()); })}},
        {"file size",
         {"KAVFileSizeDialog", built<KAVFileSizeDialog>([](WindowDiary &d) {
              // This sentence is passed in as it stands, so it stays German in the English and
              // Spanish rows while the dialog's own texts follow the catalogue.
              return new KAVFileSizeDialog(d.window.get(),
                                           QStringLiteral("Die Datei ist 812 MB groß und überschreitet 100 MB."));
          })}},
        {"photo file format",
         {"KAVImageFileFormatDialog",
          built<KAVImageFileFormatDialog>([](WindowDiary &d) { return new KAVImageFileFormatDialog(d.window.get()); })}},
        {"photo to a defect",
         {"KAVDeficiencyAssignDialog", built<KAVDeficiencyAssignDialog>([](WindowDiary &d) {
              return new KAVDeficiencyAssignDialog(d.doc, 2, true, QString(), d.window.get());
          })}},
        {"photo manager",
         {"KAVImageManagerWidget", built<KAVImageManagerWidget>([](WindowDiary &d) {
              return new KAVImageManagerWidget(1, d.window.get());
          })}},
        {"sketch editor",
         {"KAVImageEditorWidget",
          [](WindowDiary &d, WindowCatcher &) {
              // A new QPixmap has undefined content until it is filled.
              QPixmap white(800, 600);
              white.fill(Qt::white);
              // The service builds and runs the editor itself, so the row has no window to hand to
              // the catcher and relies on its hooks.
              kavServices().photos->runSketchEditor(d.window.get(), d.doc, 2, white, 1);
          }}},
        {"dictation recorded",
         {"KAVAudioRecordDialog",
          [](WindowDiary &d, WindowCatcher &) {
              // Takes the row the form is on at this moment, so it follows whichever report the
              // window shows.
              kavServices().dictation->recordDictation(d.window.get(), d.doc, d.form->currentRow());
          }}},
        {"album upload",
         {"KAVPhotoAlbumUploadDialog",
          [](WindowDiary &d, WindowCatcher &) {
              kavServices().scripts->runPhotoAlbumUpload(d.window.get(), d.doc, {2});
          }}},
        {"dictation played",
         {"KAVAudioPlayer",
          built<KAVAudioPlayer>([](WindowDiary &d) { return new KAVAudioPlayer(d.doc, d.window.get()); })}},
        {"time picker",
         {"KAVTimePickerWidget",
          [](WindowDiary &d, WindowCatcher &) {
              // The picker is opened with a real click, as a user would do it, which is why the
              // main window has to be visible by now.
              auto *field = d.form->findChild<KAVTimeEdit *>(QStringLiteral("entrydataInspectionTimeFrom"));
              QVERIFY(field);
              // Without a name findChild() returns the first tool button it meets inside the
              // field; a further button there could be taken in its place.
              auto *button = field->findChild<QToolButton *>();
              QVERIFY(button);
              QTest::mouseClick(button, Qt::LeftButton);
          }}},
        {"time recording",
         {"KAVTimeRecordingWidget",
          [](WindowDiary &d, WindowCatcher &) {
              // Needed for the call alone. The row is about the window, so nothing reads the
              // result.
              KAVTimeRecordingResult result;
              kavServices().reportEditor->runTimeRecording(d.window.get(), d.doc, 11, 2, false, &result);
          }}},
        {"text of the report",
         {"KAVRichTextEditDialog", built<KAVRichTextEditDialog>([](WindowDiary &d) {
              KAVAllEntryTableModel *reports = d.doc->models().modelEntryAll();
              // The column is looked up by name and the row taken from the form, so the dialog
              // opens on the text of the report that is showing.
              const QModelIndex index = reports->index(d.form->currentRow(), reports->fieldIndex("progress"));
              return new KAVRichTextEditDialog(reports, QStringLiteral("progress"), index, 0, d.window.get());
          })}},
        {"sketch text",
         {"KAVTextEditor", built<KAVTextEditor>([](WindowDiary &d) {
              return new KAVTextEditor(Qt::black, OvxTextEditorPurpose::NewText, d.window.get());
          })}},
        {"album uploaded",
         {"KAVPhotoAlbumUploadSuccessDialog", built<KAVPhotoAlbumUploadSuccessDialog>([](WindowDiary &d) {
              return new KAVPhotoAlbumUploadSuccessDialog(d.window.get(),
                                                          QStringLiteral("https://album.example/halle-2026-04"));
          })}},
        {"dropbox authorisation",
         {"KAVDropboxAuthorizationDialog", built<KAVDropboxAuthorizationDialog>([](WindowDiary &d) {
              return new KAVDropboxAuthorizationDialog(d.window.get());
          })}},
        {"report preview", {"COvxPrintPreview", command("actionFilePreviewEntry")}},
        {"grid enlarged",
         {"KAVTableViewDialog",
          [](WindowDiary &d, WindowCatcher &) {
              auto *grid = d.form->findChild<KAVTableView *>(QStringLiteral("entrydataWorkforce"));
              QVERIFY(grid);
              // The slot is called by its name in a string, so the compiler does not notice when
              // it is renamed. invokeMethod() then returns false and this check fails.
              QVERIFY(QMetaObject::invokeMethod(grid, "slotButtonBigviewClicked"));
          }}},
    };
    return table;
}

} // namespace

// Runs each entry of rows() once per language: the screen and language are set up, a fresh small
// diary is opened in a main window, the row brings up its window under a WindowCatcher, and what
// the catcher saw is judged afterwards.
class TestKavdeskScreenFit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        kavInitResources();
        // The program's style (its small icons are larger than the platform's).
        m_style = QApplication::style()->objectName();
        QApplication::setStyle(new MyProxyStyle);
        // The subsystems main wires before the window is built.
        kavWireProgram(QCoreApplication::applicationDirPath());
    }
    void cleanupTestCase() { QApplication::setStyle(m_style); }
    // Runs before each data row, so sizes or choices one window has stored do not shape the next.
    void init() { ovxtest::clearSettings(); }

    void everyWindowFitsTheScreen_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("catalogue");
        // Every window is combined with every language. A language without a suffix gets an empty
        // catalogue name, while a suffix such as "en" gives "kav_en".
        for (auto it = rows().cbegin(); it != rows().cend(); ++it)
            for (const ovxtest::ScreenLanguage &language : ovxtest::screenLanguages())
                QTest::addRow("%s, %s", qPrintable(it.key()), language.name)
                    << it.key() << language.locale
                    << (language.suffix.isEmpty() ? QString() : QStringLiteral("kav_") + language.suffix);
    }
    void everyWindowFitsTheScreen()
    {
        QFETCH(QString, window);
        QFETCH(QLocale, locale);
        QFETCH(QString, catalogue);
        // The data carries the key and not the Row itself, which has no metatype to travel in a
        // test column.
        const Row &row = rows()[window];
        // Comes before the diary so that the window is built with this row's language and font in
        // force, and is destroyed after it.
        ovxtest::ScreenRow screen(locale, catalogue);
        QVERIFY(screen.ok());
        // Its texts go into the failure message below, where they tell that a command ended in a
        // message box instead of its window.
        ovxtest::RecordedBoxes boxes;
        WindowDiary d(smallDiary);
        QVERIFY(d.isValid());
        // Other windows need a visible main window as parent, here as large as the free part of
        // the screen. The main window's own rows prepare it first and then show it through
        // measure().
        if (qstrcmp(row.window, "KAVMainWindow") != 0) {
            d.window->resize(ovxtest::smallScreenAvailable());
            d.window->show();
            QVERIFY(QTest::qWaitForWindowExposed(d.window.get()));
        }
        QList<Seen> seen;
        {
            // The inner block removes the hooks before the diary and its window are taken down, so
            // nothing that happens then is counted. The results have to be copied out before it
            // ends.
            WindowCatcher catcher(d.window.get());
            row.open(d, catcher);
            // Collects windows the row left open without running them modally; for the others the
            // hooks have already done the work.
            catcher.measureShownWindows();
            seen = catcher.seen;
        }
        QStringList classes;
        QStringList failures;
        for (const Seen &s : seen) {
            classes << s.className;
            // Every window that came up has to fit, not just the one the row names.
            if (!s.failure.isEmpty())
                failures << s.failure;
        }
        // Without this a row that opened nothing would pass, since it would have no failures
        // either.
        QVERIFY2(classes.contains(QString::fromLatin1(row.window)),
                 qPrintable(QStringLiteral("%1 did not come up; came up: %2; boxes: %3")
                                .arg(QString::fromLatin1(row.window), classes.join(QStringLiteral(", ")),
                                     boxes.texts().join(QStringLiteral(" | ")))));
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

private:
    // Set in initTestCase() and read in cleanupTestCase(), so the style change does not outlast
    // this class.
    QString m_style;
};

OVX_TEST_CLASS(TestKavdeskScreenFit)
#include "tst_screenfit.moc"
