// Dictation, dictation manager, attached documents and help buttons as the user reaches them:
// the report form and the menus of the real main window, wired as main wires them.
#include "dialogrunner.h"
#include "actionnamed.h"
#include "dictationfixture.h"
#include "fixtures.h"
#include "kavallentrytablemodel.h"
#include "kavaudioplayer.h"
#include "kavaudiorecorddialog.h"
#include "kavdictationwiring.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "kavdocumentsdb.h"
#include "kaveditorwiring.h"
#include "kaventryselectorwidget4audio.h"
#include "kavfilelineedit.h"
#include "kavmainwindow.h"
#include "kavresources.h"
#include "kavshellglobals.h"
#include "fakeservices.h"
#include "kavsqltablemodel.h"
#include "kavtableview.h"
#include "kavwiring.h"
#include "ovxtest.h"
#include "platformfakes.h"
#include "recordedboxes.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QToolButton>

#include <functional>
#include <memory>

using namespace dictationtest;

namespace {
// The main window with the report editor, the dictation dialogs and the attached-document
// field, on a diary of one draft report 007 by AB opened from its file.
class DictationWindow
{
public:
    // The fill function gets the diary after its base rows are in and before it is closed, so a
    // test can add rows or change the report while the fixture still has the file. The constructor
    // only notes whether the opening worked; a test checks isValid() before anything else.
    explicit DictationWindow(const std::function<void(ovxtest::DiaryFixture &)> &fill = {})
    {
        diary.insert("kav", {{"id", 1}, {"name", "Halle"}, {"entrycounter", 7}});
        // The caption expected of the player, "Baubericht 007-AB", comes from this number without
        // its draft suffix and from user_id. A progress_audio_id of 0 stands for a report without
        // dictation.
        diary.insert("entry", {{"id", 1}, {"number", "007 (Entwurf)"}, {"locked", 0}, {"user_id", "AB"},
                               {"inspection_date", "2024-03-04"}, {"progress_audio_id", 0}});
        // A default argument of {} is an empty std::function, and calling that would throw.
        if (fill)
            fill(diary);
        diary.close();
        // The wiring comes before the window is made, so the window finds its subsystems and the
        // report editor in place while it is built and opens the diary.
        kavWireDictation();
        kavWireSubsystems(QCoreApplication::applicationDirPath());
        kavWireReportEditor();
        window = std::make_unique<KAVMainWindow>();
        kavSetMainWindow(window.get());
        // The help pages are expected beside this folder: with bin as the program folder, the page
        // is looked for in Help under the same build folder.
        window->setProgramFolder(ovxtest::buildDir() + QStringLiteral("/bin"));
        // The form and the document belong to the window, so both pointers are good only until the
        // window is reset.
        form = window->form().widgetEntry;
        doc = window->document();
        opened = window->openDocument(diary.path(), false, true) == ovx::OpenResult::Opened;
    }
    ~DictationWindow()
    {
        // The runner goes first because its lambda refers to locals of the test. These are
        // declared after the fixture and are already gone when it is destroyed, so a dialog opened
        // by the closing below must not reach them.
        ovx::setDialogRunner(ovx::DialogRunner());
        window->closeDocument(false);
        // The global pointer is cleared while the window still exists, so nothing can reach a
        // window in destruction through it.
        kavSetMainWindow(nullptr);
        // The explicit reset destroys the window before the services are replaced; left to the
        // member's own destruction, that would happen after this body.
        window.reset();
        // Default services take the place of the wired ones, so that the wiring does not carry
        // over into the next test.
        kavServices() = KAVServices();
    }
    bool isValid() const { return form && opened && doc->isValid(); }
    QAction *action(const char *name) const { return ovxtest::actionNamed(window->form().actions(), name); }
    QPushButton *button(const char *name) const { return form->findChild<QPushButton *>(QString::fromLatin1(name)); }
    // First column of the first row. A failed statement and an empty result both give an invalid
    // QVariant.
    QVariant value(const QString &sql) const
    {
        // The query runs on the open document's own connection, so it sees what a command has
        // written without a save in between.
        QSqlQuery query(window->document()->connection());
        return query.exec(sql) && query.next() ? query.value(0) : QVariant();
    }
    // Reads the report through the model instead of the table. Row 0 is enough because the diary
    // holds one report, and the edit role gives the raw id instead of a display text.
    QVariant reportValue(const char *field) const
    {
        return doc->models().modelEntryAll()->valueAt(0, QString::fromLatin1(field), Qt::EditRole);
    }

    // Declared before the window and thus destroyed after it, so the diary outlasts the window
    // that has it open.
    ovxtest::DiaryFixture diary;
    std::unique_ptr<KAVMainWindow> window;
    QWidget *form = nullptr;
    KAVDocument *doc = nullptr;
    bool opened = false;
};

// The parent must have a push button of this name, at any depth. click() runs the connected slots
// before it returns, so the dialog has its result by then.
void clickChild(QWidget *parent, const char *name)
{
    parent->findChild<QPushButton *>(QString::fromLatin1(name))->click();
}
} // namespace

class TestDictationInWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { kavInitResources(); }
    void init()
    {
        ovxtest::clearSettings();
        // The help test expects the page under Help/de, so the locale is set here and not taken
        // from the machine; cleanup() puts the C locale back.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // The dictation button of a report without dictation attaches an mp3 file as pending and
    // plays it at once under the report's caption.
    void recordThenPlayFromTheForm()
    {
        DictationWindow w;
        QVERIFY(w.isValid());
        const QString folder = ovxtest::freshDir();
        QVERIFY(ovxtest::writeFile(folder + "/diktat.mp3", "ID3 Aufnahme"));
        FakePlayers players;
        ovxtest::ScriptedFileChooser chooser;
        chooser.answers = QStringList{folder + "/diktat.mp3"};
        ovxtest::RecordedBoxes recorded;
        QStringList shown;
        QString caption;
        QUrl played;
        // One runner serves both dialogs in place of their event loops: it presses the button a
        // user would press and hands back the result which that click left in the dialog.
        ovx::setDialogRunner([&](QDialog *dialog) {
            shown << dialog->objectName();
            if (qobject_cast<KAVAudioRecordDialog *>(dialog)) {
                clickChild(dialog, "pbAddAudioRecord");
            } else if (qobject_cast<KAVAudioPlayer *>(dialog)) {
                caption = dialog->findChild<QLabel *>("lblTitle")->text();
                // The player belongs to the dialog and goes with it.
                played = players.last ? players.last->source : QUrl();
                clickChild(dialog, "pbCancel");
            }
            return dialog->result();
        });

        QPushButton *audio = w.button("pbAudio");
        QVERIFY(audio->isEnabled());
        // The click returns after both dialogs have run, so everything they noted can be compared
        // right away.
        audio->click();
        QCOMPARE(shown, (QStringList{"KAVAudioRecordDialog", "KAVAudioPlayer"}));
        QCOMPARE(caption, QStringLiteral("Diktat zum Leistungsstand (Baubericht 007-AB)"));
        QCOMPARE(recorded.texts(), QStringList{"Das Dikat wurde dem Ostrand hinzugefügt."});
        const int audioId = w.reportValue("progress_audio_id").toInt();
        QVERIFY(audioId > 0);
        QCOMPARE(w.value(QStringLiteral("SELECT recording_status FROM audio WHERE id = %1").arg(audioId)).toInt(), 1);
        // The stored recording is the file byte for byte; the content is plain text, so this test
        // needs no real audio.
        QCOMPARE(w.value(QStringLiteral("SELECT recording FROM audio WHERE id = %1").arg(audioId)).toByteArray(),
                 QByteArray("ID3 Aufnahme"));
        QVERIFY(played.isLocalFile());
        QVERIFY(!players.last);
    }

    // "Diktate verwalten" is there with an open diary and starts from the report shown; the
    // deletion writes the report's link at once.
    void managerFromTheMenu()
    {
        DictationWindow w([](ovxtest::DiaryFixture &diary) {
            diary.insert("audio", {{"id", 4}, {"recording", QByteArray("mp3")}, {"recording_date", QDate(2024, 3, 4)},
                                   {"recording_time", QTime(9, 30)}, {"recording_status", 2}});
            // The report was inserted before this function runs, so its link to dictation 4 is set
            // by an update.
            diary.exec("UPDATE entry SET progress_audio_id = 4 WHERE id = 1");
        });
        QVERIFY(w.isValid());
        ovxtest::RecordedBoxes recorded;
        bool currentChecked = false;
        ovx::setDialogRunner([&](QDialog *dialog) {
            if (auto *manager = qobject_cast<KAVEntrySelectorWidget4Audio *>(dialog)) {
                // Read before the deletion is clicked, so this is the choice the manager opened
                // with.
                currentChecked = manager->findChild<QRadioButton *>("radioButtonEntry4")->isChecked();
                clickChild(manager, "pbDeleteDictations");
            }
            return dialog->result();
        });
        QAction *command = w.action("actionDictationManager");
        QVERIFY(command->isEnabled());
        // The window's clean-up is offered; "Datenbank bereinigen" compacts and saves.
        recorded.answerCustom(0);
        command->trigger();
        QVERIFY(currentChecked);
        // Three boxes in this order: the deletion's report at index 0, then two of the clean-up,
        // of which index 2 reports its success.
        QCOMPARE(recorded.titles(), QStringList({"Diktate löschen", "Datenbank bereinigen", "Datenbank bereinigen"}));
        QVERIFY(recorded.texts().at(0).startsWith(QStringLiteral("Es wurden 1 Diktate gelöscht.\n\nDas Löschen")));
        QVERIFY(recorded.texts().at(2).startsWith(QStringLiteral("Die Datenbank wurde erfolgreich bereinigt.")));
        QCOMPARE(w.value("SELECT COUNT(*) FROM audio").toInt(), 0);
        // The link has gone from 4 back to 0, the same value a report without dictation starts
        // with.
        QCOMPARE(w.value("SELECT progress_audio_id FROM entry WHERE id = 1").toInt(), 0);
        // The clean-up ends with a save, so the diary has no open changes although a dictation was
        // deleted.
        QVERIFY(!w.doc->changes().isChanged());
    }

    // The document cell of a material opens the attached-document field, which stores the
    // chosen file in the documents database; the name goes into the row.
    void documentCellAttaches()
    {
        DictationWindow w([](ovxtest::DiaryFixture &diary) {
            // The id 96 ties the test together: it finds the row in the model and is the record_id
            // of the stored document.
            diary.insert("entry_constructionmaterial", {{"id", 96}, {"entry_id", 1}, {"quantity", 2.0}, {"pos", 1}});
        });
        QVERIFY(w.isValid());
        const QString folder = ovxtest::freshDir();
        QVERIFY(ovxtest::writeFile(folder + "/plan.pdf", "%PDF-1.4"));
        ovxtest::ScriptedFileChooser chooser;
        chooser.answers = QStringList{folder + "/plan.pdf"};
        ovxtest::RecordedBoxes recorded;

        auto *grid = w.form->findChild<KAVTableView *>("entrydataConstructionMaterial");
        QVERIFY(grid);
        auto *materials = qobject_cast<KAVSqlTableModel *>(grid->model());
        QVERIFY(materials);
        // Row and column are looked up by id and field name, so sorting or a new column does not
        // break the test.
        const QModelIndex cell = materials->index(materials->rowById(96), materials->fieldIndex("document"));
        grid->setCurrentIndex(cell);
        grid->edit(cell);
        // edit() lets the delegate create the cell's editor, and indexWidget() returns an open
        // editor too.
        auto *field = qobject_cast<KAVFileLineEdit *>(grid->indexWidget(cell));
        QVERIFY(field);
        QToolButton *choose = nullptr;
        for (QToolButton *button : field->findChildren<QToolButton *>())
            if (button->toolTip() == QStringLiteral("Dokument auswählen"))
                choose = button;
        QVERIFY(choose);
        choose->click();
        QCOMPARE(field->text(), QStringLiteral("plan.pdf"));
        // Stands in for the user leaving the cell: the view answers commitData by having the
        // delegate write the editor's text into the model. The click above has stored the file;
        // the row gets the name with this step.
        emit grid->itemDelegate()->commitData(field);
        QCOMPARE(materials->valueById(96, "document", Qt::EditRole).toString(), QStringLiteral("plan.pdf"));
        QVERIFY(recorded.asked.isEmpty());

        const QString documents = KavDocuments::documentsPath(w.doc->filepath());
        QVERIFY(QFileInfo::exists(documents));
        // A connection of its own to the documents database shows that the document is really in
        // that file and not just held by the field.
        KavDocuments::Connection connection(documents);
        QVERIFY(connection.isOpen());
        QSqlQuery query(connection.database());
        QVERIFY(query.exec("SELECT documentname, status, document_content FROM documents WHERE record_id = 96"));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toString(), QStringLiteral("plan.pdf"));
        // Status 1 marks a document added since the diary was last saved.
        QCOMPARE(query.value(1).toInt(), 1);
        QCOMPARE(query.value(2).toByteArray(), QByteArray("%PDF-1.4"));
    }

    // The help buttons of the report form open the page of their tab in the user's language.
    void helpButtonsOfTheForm()
    {
        DictationWindow w;
        QVERIFY(w.isValid());
        ovxtest::UrlRecordingOpener opener;
        QPushButton *help = w.button("pushButton_help3");
        QVERIFY(help->isEnabled());
        help->click();
        QCOMPARE(opener.urls.size(), 1);
        QCOMPARE(opener.urls.first().toLocalFile(), ovxtest::buildDir() + QStringLiteral("/Help/de/Astand.htm"));
    }
};

OVX_TEST_CLASS(TestDictationInWindow)
#include "tst_dictationwindow.moc"
