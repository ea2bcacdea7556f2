// Every window and dialog of Velmora and of the update checker on the smallest screen the
// programs support (1024 x 768 less a panel), with a desktop's font, in German, English and
// Spanish: each built as the program builds it, mostly through the main window's own command,
// shown, needs no more room than the screen leaves and opens no larger than it.
#include "defectfixture.h"

#include "actionnamed.h"
#include "dialogrunner.h"
#include "filechooser.h"
#include "fixtures.h"
#include "ostreldefectrecord.h"
#include "ovxtest.h"
#include "recordedboxes.h"
#include "screenfit.h"
#include "vcresultdialog.h"
#include "vctexts.h"
#include "vcwidgets.h"
#include "woxcompanydialog.h"
#include "woxcompanyimportdbdialog.h"
#include "woxcompanyimportfieldassigndialog.h"
#include "woxcompanyimportselectdialog.h"
#include "woxdataimportdefectassigndialog.h"
#include "woximportprogressdialog.h"
#include "woximportservice.h"
#include "woxinitialimportdialog.h"
#include "woxmasterdataservice.h"
#include "woxmasterdatawiring.h"
#include "woxostreldataimport.h"
#include "woxphotoeditor.h"
#include "woxphotoinfodialog.h"
#include "woxplaninfodialog.h"
#include "woxplaninfoeditor.h"
#include "woxproject.h"
#include "woxrecords.h"
#include "woxservices.h"
#include "woxsqltablemodel.h"
#include "woxtableview.h"
#include "woxtexteditor.h"
#include "woxtextinputdialog.h"

#include <QDialog>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QRegExp>

#include <functional>
#include <map>

using woxdefecttest::Window;

namespace {

// A shown window measured against the small screen: empty when it fits and opens showing its
// layout whole, else what misses.
QString measure(QWidget *window)
{
    // Failures come back as text rather than through QVERIFY, which only works in a function
    // returning void; the test function turns any non-empty text into a failed row. That is why a
    // window that never appears is also reported as a string.
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return QStringLiteral("%1 was not shown").arg(QString::fromLatin1(window->metaObject()->className()));
    // The general screen check comes first and its text is passed on as it is, so the layout
    // comparison below only runs for a window that has passed it.
    const QString failure = ovxtest::screenFitFailure(window);
    if (!failure.isEmpty())
        return failure;
    // Its start size shows what its layout holds whole (a smaller fixed minimum squeezes it).
    const QSize least = window->minimumSizeHint();
    // Either dimension alone is enough to fail: a dialog opening at 600 x 400 whose layout needs
    // 640 x 380 is reported for its width although its height suffices. A widget without a layout
    // has an invalid hint of -1 x -1 by default and so passes.
    if (window->width() < least.width() || window->height() < least.height())
        return QStringLiteral("%1 \"%2\" opens at %3 x %4, its layout needs %5 x %6")
            .arg(QString::fromLatin1(window->metaObject()->className()), window->windowTitle())
            .arg(window->width())
            .arg(window->height())
            .arg(least.width())
            .arg(least.height());
    // The empty string means "fits"; callers test it with isEmpty().
    return QString();
}

// Every dialog the program runs (through the dialog seam) shown as exec() shows it, the first
// measured, each closed again as with Esc.
class FirstDialog
{
public:
    // The runner is set for the whole program and holds this object's address, so the object has
    // to be created before the command under test and stay alive until that command has returned.
    FirstDialog()
    {
        ovx::setDialogRunner([this](QDialog *dialog) {
            // The class name doubles as the mark that a dialog has been seen. It is set before
            // measure(), which processes events while it waits: a second dialog coming up during
            // that wait finds the name taken, is hidden and rejected, and doesn't overwrite the
            // first result.
            if (m_className.isEmpty()) {
                m_className = QString::fromLatin1(dialog->metaObject()->className());
                m_failure = measure(dialog);
            }
            // Hiding and rejecting apply to later dialogs too, so a command that asks several
            // things in a row runs to its end without waiting for input.
            dialog->hide();
            return int(QDialog::Rejected);
        });
    }
    // The runner must go with the object, since its lambda would otherwise keep a pointer to a
    // destroyed FirstDialog.
    ~FirstDialog() { ovx::setDialogRunner({}); }
    // A copy would not be the object the runner writes to, and its destructor would remove the
    // runner while the original still needs it.
    FirstDialog(const FirstDialog &) = delete;
    FirstDialog &operator=(const FirstDialog &) = delete;

    // What the dialog of that class missed, or that none came up.
    QString failure(const char *className) const
    {
        // The name is compared before the measurement is looked at, so a command that runs the
        // wrong dialog can't pass because that dialog happens to fit. If no dialog came up, the
        // name between the quotes is empty. The match is exact: a subclass has its own name in its
        // meta object and counts as a different dialog.
        if (m_className != QLatin1String(className))
            return QStringLiteral("expected %1, the program ran \"%2\"").arg(QString::fromLatin1(className), m_className);
        return m_failure;
    }

private:
    // Empty until the first dialog runs.
    QString m_className;
    QString m_failure;
};

// The ground of a row: a main window with a project of a few companies, statuses, defects, a
// plan with a marker and a photo, and the defect with the plan current.
struct Ground {
    // The members are built before this body runs, so the main window and its project already
    // exist here. The body fills the project, then shows the window, then selects the defect; the
    // commands in velmoraWindows() rely on that final state.
    Ground()
    {
        // These pointers live in the program-wide services, not in this object, so the destructor
        // has to take them back.
        woxServices().masterData = woxWireMasterData();
        woxServices().imports = woxImportService();
        WOXProject *p = w.project();
        // Names as long as firms and statuses have them.
        woxdefecttest::addCompany(p, QStringLiteral("Elektro- und Sicherheitstechnik Berg GmbH & Co. KG"),
                                  QStringLiteral("Elektroinstallation und Blitzschutz"));
        woxdefecttest::addCompany(p, QStringLiteral("Bau AG"), QStringLiteral("Rohbau"));
        woxdefecttest::addStatus(p, QStringLiteral("Nachbesserung angezeigt, Frist bis zur Abnahme verlängert"), 1);
        plan = woxdefecttest::addPlan(p, QStringLiteral("Erdgeschoss"), QStringLiteral("B"), 2400, 1700);
        // The defect carries two ids for its plan: the one addPlan() returned, and the one
        // planOf() finds from it.
        defect = woxdefecttest::addDefect(
            p, {{QStringLiteral("description"), QStringLiteral("Riss im Putz über der Tür")},
                {QStringLiteral("roomname"), QStringLiteral("Flur")},
                {QStringLiteral("plan_info_id"), plan},
                {QStringLiteral("plan_id"), woxdefecttest::planOf(p, plan)}});
        // A second defect without plan or photo, so the defect table has more than one row and the
        // wanted one must be looked up by its id.
        woxdefecttest::addDefect(p, {{QStringLiteral("description"), QStringLiteral("Fliese gesprungen")}});
        woxdefecttest::addMarker(p, defect, plan);
        QImage photo(1600, 1200, QImage::Format_RGB32);
        // QImage leaves its pixels uninitialised, so they are filled before saving.
        photo.fill(Qt::darkCyan);
        const QString photoPath = ovxtest::freshDir() + QStringLiteral("/foto.jpg");
        photo.save(photoPath);
        WOXPhotoRecord record;
        record.defect_id = defect;
        record.caption = QStringLiteral("Riss");
        // The image is stored first because the photo record refers to it by the id returned here.
        // The same id is kept in photoImage, from which the photo editor's check reads the picture
        // back.
        record.image_id = p->images().insertImage(photoPath);
        record.date = QDate(2026, 3, 2);
        photoImage = record.image_id;
        p->records().appendPhotoInfo(record);
        p->models().photoInfoModel()->submitChanges(false);
        WOXSqlTableModel *meta = p->models().projectModel();
        // A long project name makes the main window prove itself with a wide label instead of an
        // empty one.
        meta->setFieldData(0, QStringLiteral("projectname"),
                           QStringLiteral("Neubau einer Kindertagesstätte mit Familienzentrum, Am Stadtpark 12, "
                                          "2. Bauabschnitt - Ausbau"));
        meta->submitChanges(false);
        // The window was built before the name was entered, so its label is brought up to date by
        // hand.
        w.window.updateProjectLabel();
        // This follows the last entry of data, so what was recorded while filling the project is
        // dropped before a command runs.
        p->changes().clear();
        // The program's dialogs come up over its shown window.
        w.window.show();
        // The result is only kept here; everywhere else a failed check ends the test function, but
        // inside a constructor it would merely leave the constructor. everyWindowFits() checks it
        // before using the ground.
        shown = QTest::qWaitForWindowExposed(&w.window);
        // The selection must come before the preview, which is shown for the current defect row.
        // The plan editor's check later double-clicks that preview.
        w.window.defectTable()->selectRowAndFocus(p->models().defectModel()->rowOfId(defect));
        w.window.showPlanPreview(w.window.currentDefectRow());
    }
    // This body runs before the members are destroyed, so the main window is torn down with both
    // pointers already null.
    ~Ground()
    {
        woxServices().masterData = nullptr;
        woxServices().imports = nullptr;
    }
    WOXProject *project() const { return w.project(); }
    QWidget *parent() { return &w.window; }
    // The main window's command of that object name, run as the user runs it.
    void run(const char *action) { ovxtest::actionNamed(w.window.actionsInOrder(), action)->trigger(); }
    // Runs a command and gives the result for the dialog it is expected to open. The FirstDialog
    // has to exist before the action is triggered, otherwise its runner would not be in place to
    // catch the dialog.
    QString command(const char *action, const char *className)
    {
        FirstDialog dialog;
        run(action);
        return dialog.failure(className);
    }

    // Declared before w, so it is constructed before the main window and destroyed after it.
    ovxtest::RecordedBoxes boxes;
    Window w;
    int plan = 0;
    int defect = 0;
    int photoImage = 0;
    // Whether the main window was exposed in time.
    bool shown = false;
};

// A project file with companies, as another project the company import reads; made before
// the row's own project opens (both use the one connection of an open project).
QString otherProject()
{
    // The window and its project are local and gone when the function returns, which leaves only
    // the saved file. An empty path tells the caller that saving failed.
    const QString path = ovxtest::freshDir() + QStringLiteral("/Anderes Projekt.fxp");
    Window other;
    for (const char *name : {"Zimmerei Holzmann & Söhne GmbH", "Dachdeckerei Nord", "Malerbetrieb Weiß"})
        woxdefecttest::addCompany(other.project(), QString::fromUtf8(name), QStringLiteral("Ausbau"));
    return other.project()->saveProject(path) == ovx::SaveResult::Saved ? path : QString();
}

// An address file of a few records with a line of column names.
QString addressFile()
{
    const QString path = ovxtest::freshDir() + QStringLiteral("/Adressen.csv");
    ovxtest::writeFile(path, "Firma;Name;Vorname;Strasse;PLZ;Ort;Telefon;E-Mail\r\n"
                             "Bau AG;Berg;Anna;Hauptstr. 1;10115;Berlin;030 123456;info@bau.example\r\n"
                             "Elektro Nord;Lind;Jan;Am Hafen 12;20457;Hamburg;040 987654;post@nord.example\r\n");
    return path;
}

QList<QStringList> addressRecords()
{
    // The same data as addressFile() writes, already split into fields: the column names first,
    // then two records, each row with eight entries.
    return {{"Firma", "Name", "Vorname", "Strasse", "PLZ", "Ort", "Telefon", "E-Mail"},
            {"Bau AG", "Berg", "Anna", "Hauptstr. 1", "10115", "Berlin", "030 123456", "info@bau.example"},
            {"Elektro Nord", "Lind", "Jan", "Am Hafen 12", "20457", "Hamburg", "040 987654", "post@nord.example"}};
}

// Set once in initTestCase() and read by the check for the company import from a project, because
// a check receives nothing but its Ground.
QString otherProjectPath;

// A defect's description of a sentence and a half, different for each number.
QString longDescription(int number)
{
    // Number 0 is used for the incoming record, 1 to 12 for the defects it may be assigned to, so
    // no two texts in that dialog are equal.
    return QStringLiteral("Mangel %1: Im Treppenhaus zwischen dem ersten und zweiten Obergeschoss ist der Putz an der "
                          "Außenwand auf einer Fläche von etwa 2 x 3 m gerissen und hohl; bitte vollständig abschlagen, "
                          "neu verputzen und streichen.").arg(number);
}

// The text editor as the plan editor's texts and the photo editor open it.
QString textEditor(Ground &g, const QColor &colour, OvxTextEditorPurpose purpose)
{
    // Built and measured directly, without the dialog runner. The editor is destroyed on return
    // and leaves its parent then, so the main window doesn't delete it a second time.
    WOXTextEditor editor(colour, purpose, g.parent());
    return measure(&editor);
}

using Check = std::function<QString(Ground &)>;

// The Velmora windows, each as the program opens it.
const std::map<QString, Check> &velmoraWindows()
{
    // Built at the first call and shared by all rows. The keys serve both as row names and for
    // looking up the check again, so they must be unique: a map drops a second entry with an equal
    // key without a word, and that window would go untested. The rows run in the order of the
    // keys, not in the order written here.
    static const std::map<QString, Check> windows{
        {"main window", [](Ground &g) { return measure(&g.w.window); }},
        {"defect editor", [](Ground &g) { return g.command("actionAddDefect", "WOXDefectEditor"); }},
        {"plan list", [](Ground &g) { return g.command("actionEditPlanTable", "WOXPlanInfoDialog"); }},
        {"plan size", [](Ground &g) { return g.command("actionSettingsPlanSize", "WOXSettingsImageSizeDialog"); }},
        {"photo size", [](Ground &g) { return g.command("actionSettingsImageSize", "WOXSettingsImageSizeDialog"); }},
        {"status list", [](Ground &g) { return g.command("actionEditStatusTable", "WOXStatusDialog"); }},
        {"word lists", [](Ground &g) { return g.command("actionSettingsCompleter", "WOXCompleterDialog"); }},
        {"language", [](Ground &g) { return g.command("actionSettingsLanguage", "WOXLanguageDialog"); }},
        {"project data", [](Ground &g) { return g.command("actionEditProjectData", "WOXMasterDataDialog"); }},
        {"company list", [](Ground &g) { return g.command("actionEditCompanyTable", "WOXMasterDataDialog"); }},
        {"company format", [](Ground &g) { return g.command("actionEditCompanyFormat", "WOXMasterDataDialog"); }},
        {"standard marker", [](Ground &g) { return g.command("actionStandardMarker", "WOXStandardMarkerDialog"); }},
        {"marker texts", [](Ground &g) { return g.command("actionStandardMarkerText", "WOXTextEditor"); }},
        {"compact list", [](Ground &g) { return g.command("actionPrintDefectListShort", "WOXFilterDialog"); }},
        {"detailed list", [](Ground &g) { return g.command("actionPrintDefectListLong", "WOXFilterDialog"); }},
        {"print mode", [](Ground &g) { return g.command("actionPrintPreview", "WOXPrintModeSelectDialog"); }},
        {"logos", [](Ground &g) { return g.command("actionEditLogos", "WOXLogoDialog"); }},
        {"import from app", [](Ground &g) { return g.command("actionImportFromApp", "WOXImportFromAppDialog"); }},
        {"plan editor",
         [](Ground &g) {
             // The plan editor opens from the preview and not from a named action, so command()
             // can't be used and the runner is set up by hand.
             FirstDialog dialog;
             g.w.window.planPreviewDoubleClicked();
             return dialog.failure("WOXPlanEditor");
         }},
        {"defect's plans",
         [](Ground &g) {
             // The table is set up before measuring, so that the dialog's size is judged with it
             // in place.
             WOXPlanInfoDialog dialog(g.project(), g.defect, g.parent());
             dialog.initTableView();
             return measure(&dialog);
         }},
        {"defect's photos",
         [](Ground &g) {
             // Uses the defect that Ground gave a photo.
             WOXPhotoInfoDialog dialog(g.project(), g.defect, g.parent());
             dialog.initTableView();
             return measure(&dialog);
         }},
        {"photo editor",
         [](Ground &g) {
             WOXPhotoEditor editor(g.project(), g.photoImage, g.project()->images().readImagePixmap(g.photoImage),
                                   g.parent());
             return measure(&editor);
         }},
        {"marker text", [](Ground &g) { return textEditor(g, Qt::black, OvxTextEditorPurpose::EditText); }},
        {"photo text", [](Ground &g) { return textEditor(g, Qt::red, OvxTextEditorPurpose::NewText); }},
        {"photo symbol", [](Ground &g) { return textEditor(g, Qt::red, OvxTextEditorPurpose::NewSymbol); }},
        {"plan data",
         [](Ground &g) {
             WOXPlanInfoEditor dialog(g.parent());
             dialog.setPlanName(QStringLiteral("Obergeschoss Nord"));
             dialog.setDate(QDate(2026, 3, 2));
             return measure(&dialog);
         }},
        {"new company",
         [](Ground &g) {
             WOXCompanyDialog dialog(g.parent());
             return measure(&dialog);
         }},
        {"new status",
         [](Ground &g) {
             WOXTextInputDialog dialog(g.parent());
             // The texts are looked up in the context of the defect editor, so the row's catalogue
             // can supply them. A context or source text that differs from the catalogue's makes
             // translate() return the German source, and the row would measure German under
             // another language's name.
             dialog.setup(QCoreApplication::translate("WOXDefectEditor", "Neuen Status anlegen"), QIcon(),
                          QCoreApplication::translate("WOXDefectEditor",
                                                      "Sie können hier einen neuen Status für dieses Projekt anlegen"),
                          QCoreApplication::translate("WOXDefectEditor", "Status:"), QString(), 100, 100, QRegExp());
             return measure(&dialog);
         }},
        {"company import source",
         [](Ground &g) {
             WOXCompanyImportSelectDialog dialog(g.project(), g.parent());
             return measure(&dialog);
         }},
        {"company import from a project",
         [](Ground &g) {
             const QString path = otherProjectPath;
             // The chooser answers the command's question for a file, so the import dialog is the
             // first one the runner sees. It stays set after this function returns and therefore
             // captures the path by value.
             ovx::setFileChooser([path](const ovx::FileChoice &) { return path; });
             return g.command("actionImportVelmoraCompanies", "WOXCompanyImportDBDialog");
         }},
        {"company import from an address file",
         [](Ground &g) {
             const QString path = addressFile();
             ovx::setFileChooser([path](const ovx::FileChoice &) { return path; });
             return g.command("actionImportCSVCompanies", "WOXCompanyImportDialog");
         }},
        {"company import fields",
         [](Ground &g) {
             // Takes ready-made records, so no file is read for this dialog.
             WOXCompanyImportFieldAssignDialog dialog(g.project(), addressRecords(), 8, 1, g.parent());
             return measure(&dialog);
         }},
        {"initial import",
         [](Ground &g) {
             // The long name is put in after the translation, so it stretches the text in each
             // language alike.
             WOXInitialImportDialog dialog(
                 QCoreApplication::translate(
                     "WOXOstrelDataImport",
                     "\nEs werden alle Mängel und Firmen aus dem Ostrand %1 importiert.\n\nWenn Sie einen automatischen "
                     "Import aus dem Ostrand bei jedem Öffnen des Projekts wünschen,\nsetzen Sie unten das entsprechende "
                     "Häkchen.\n\n")
                     .arg(QStringLiteral("Neubau Kindertagesstätte Am Stadtpark, Haus 3 - Bautagebuch Rohbau und Ausbau 2026.qk2")),
                 g.parent());
             return measure(&dialog);
         }},
        {"import progress",
         [](Ground &g) {
             // No import runs here; the dialog is given a translated label and a report name
             // directly.
             WOXImportProgressDialog dialog(
                 g.parent(), QCoreApplication::translate("WOXOstrelDataImport", "Mängel und Firmen werden aktualisiert ..."),
                 QStringLiteral("Bericht 0012 vom 02.03.2026"), 0, 300, 12);
             return measure(&dialog);
         }},
        {"defect assignment",
         [](Ground &g) {
             // A report of a dozen defects, each described in a sentence or two, as diaries have them.
             OstrelDefectRecord record;
             record.reportNumber = QStringLiteral("0012");
             record.ostrelId = 7;
             record.description = longDescription(0);
             record.companyText = QStringLiteral("Elektro Berg GmbH, Elektroinstallation");
             record.roomName = QStringLiteral("Flur");
             record.deadline = QDate(2026, 4, 1);
             record.photoCount = 2;
             // The twelve defects are added to the row's own project, beside the two from Ground,
             // and their ids become the candidates. This must be done before the dialog is built,
             // as it receives the record with these ids.
             for (int i = 1; i <= 12; ++i)
                 record.candidateDefectIds << woxdefecttest::addDefect(
                     g.project(), {{QStringLiteral("description"), longDescription(i)}});
             WOXDataImportDefectAssignDialog dialog(g.project(), record, g.parent());
             return measure(&dialog);
         }},
    };
    return windows;
}

// The update checker's result dialogs in its own languages, silent (with the check box).
QString updateCheckWindow(vercheck::ResultDialog::Id id, bool velmoraMode, vercheck::Language language)
{
    // A state as a finished check might leave it, made up without asking a server. All texts are
    // filled whichever dialog is asked for, so one state serves the three ids.
    vercheck::RunState state;
    state.silent = true;
    state.velmoraMode = velmoraMode;
    state.language = language;
    // A fresh folder stands for both the program's and the data folder, which keeps the dialogs
    // away from the folders of an installed program.
    state.programFolder = ovxtest::freshDir();
    state.dataFolder = state.programFolder;
    state.updateList = "Ostrand\t 4.2\t Update: 4.3\r\nFendrix\t 2.1\t Update: 2.2\r\n";
    state.serverText = "Ostrand:4.3\r\nFendrix:2.2\r\n";
    state.errorText = vercheck::error_text(vercheck::NoConnection, language);
    vercheck::ResultDialog dialog(id, state);
    // The widget is made from the dialog object and declared after it, so it is destroyed first
    // and never outlives what it was made from.
    std::unique_ptr<vercheck::ResultDialogWidget> widget = vercheck::create_dialog_widget(dialog);
    return measure(widget.get());
}

} // namespace

// Runs each entry of velmoraWindows() once per screen language, with a new main window and project
// for each row, so that no row sees what an earlier one entered.
class TestVelmoraScreenFit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        woxdefecttest::startGerman();
        // Made before any row builds its Ground. If saving failed, the check below ends
        // initTestCase(), and Qt Test then runs none of the rows.
        otherProjectPath = otherProject();
        QVERIFY(!otherProjectPath.isEmpty());
    }
    // Puts each row back to German first; the row's own language is set afterwards in the test
    // function.
    void init() { woxdefecttest::startGerman(); }
    // Qt Test calls this after a failed row as well, so the next one doesn't inherit its services.
    void cleanup() { woxdefecttest::resetServices(); }

    void everyWindowFits_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("catalogue");
        // Each window is paired with each language. A suffix such as "en" would give the catalogue
        // "wox_en"; an empty suffix gives an empty name, not a bare "wox_".
        for (const auto &entry : velmoraWindows())
            for (const ovxtest::ScreenLanguage &language : ovxtest::screenLanguages())
                QTest::addRow("%s, %s", qPrintable(entry.first), language.name)
                    << entry.first << language.locale
                    << (language.suffix.isEmpty() ? QString() : QStringLiteral("wox_") + language.suffix);
    }
    void everyWindowFits()
    {
        QFETCH(QString, window);
        QFETCH(QLocale, locale);
        QFETCH(QString, catalogue);
        // Must come before the Ground: the main window and its texts are created under the locale
        // and catalogue set here. Being declared first, it is also destroyed last, after the
        // window has gone.
        ovxtest::ScreenRow row(locale, catalogue);
        QVERIFY(row.ok());
        Ground ground;
        QVERIFY(ground.shown);
        // The name comes from the same map in everyWindowFits_data(), so at() finds it. The check
        // is called while the ground is alive and returns plain text, which needs nothing of it
        // afterwards.
        const QString failure = velmoraWindows().at(window)(ground);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

// These dialogs need neither a project nor a main window, only the state updateCheckWindow() fills
// in, so there is no Ground here.
class TestUpdateCheckScreenFit : public QObject
{
    Q_OBJECT
private slots:
    void everyDialogFits_data()
    {
        // The enums travel through the data table as int and are cast back in the test, which
        // spares registering them as meta types.
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("velmoraMode");
        QTest::addColumn<int>("language");
        const QList<QPair<const char *, vercheck::Language>> languages{
            {"de", vercheck::German}, {"en_GB", vercheck::English}, {"es", vercheck::Spanish}};
        const QList<QPair<const char *, vercheck::ResultDialog::Id>> dialogs{
            {"updates", vercheck::ResultDialog::Updates},
            {"errors", vercheck::ResultDialog::Errors},
            {"up to date", vercheck::ResultDialog::UpToDate}};
        // Three dialogs, two modes and three languages make 18 rows, named like "errors, Velmora,
        // es".
        for (const auto &dialog : dialogs)
            for (bool velmoraMode : {false, true})
                for (const auto &language : languages)
                    QTest::addRow("%s, %s, %s", dialog.first, velmoraMode ? "Velmora" : "Ostrand", language.first)
                        << int(dialog.second) << velmoraMode << int(language.second);
    }
    void everyDialogFits()
    {
        QFETCH(int, id);
        QFETCH(bool, velmoraMode);
        QFETCH(int, language);
        // The locale stays German without a catalogue in every row, because the dialog's language
        // comes from the state and not from Qt's translators.
        ovxtest::ScreenRow row(QLocale(QLocale::German, QLocale::Germany), QString());
        const QString failure =
            updateCheckWindow(vercheck::ResultDialog::Id(id), velmoraMode, vercheck::Language(language));
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

OVX_TEST_CLASS(TestVelmoraScreenFit)
OVX_TEST_CLASS(TestUpdateCheckScreenFit)
#include "tst_screenfit.moc"
