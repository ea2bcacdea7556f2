// The report editor inside the real main window: what the window wires at start and what its
// commands and notices leave behind.
#include "asker.h"
#include "completereditor.h"
#include "completereditormodels.h"
#include "diaryfixture.h"
#include "entryfixture.h"
#include "kavallentrytablemodel.h"
#include "kavdocument.h"
#include "kaveditorwiring.h"
#include "kavmainwindow.h"
#include "kavsqltablemodel.h"
#include "kavtableview.h"
#include "kavshellglobals.h"
#include "kavwiring.h"
#include "ovxtest.h"
#include "reportactionsfixture.h"
#include "scriptedasker.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QSettings>

#include <algorithm>
#include <functional>
#include <memory>

using namespace editortest;

namespace {

// A main window as main builds it (report editor, report list and calendar), with a diary made
// by code opened into the window's document. Report ids start at 1.
class WindowDiary
{
public:
    explicit WindowDiary(const std::function<void(ovxtest::DiaryFixture &)> &fill)
    {
        diary.insert("kav", {{"id", 1}, {"name", "Halle"}});
        fill(diary);
        diary.close();
        installReportActions();
        kavWireSubsystems(QCoreApplication::applicationDirPath());
        kavWireReportEditor();
        window = std::make_unique<KAVMainWindow>();
        kavSetMainWindow(window.get());
        form = qobject_cast<KAVEntryWidget *>(window->form().widgetEntry);
        doc = window->document();
        opened = window->openDocument(diary.path(), false, true) == 0;
    }
    ~WindowDiary()
    {
        window->closeDocument(false);
        kavSetMainWindow(nullptr);
    }
    bool isValid() const { return form && opened && doc->isValid(); }
    QAction *action(const char *name) const { return window->form().action(QString::fromLatin1(name)); }

    ovxtest::DiaryFixture diary;
    std::unique_ptr<KAVMainWindow> window;
    KAVEntryWidget *form = nullptr;
    KAVDocument *doc = nullptr;
    bool opened = false;
};

void oneReport(ovxtest::DiaryFixture &diary)
{
    diary.insert("entry", {{"id", 1}, {"number", "001 (Entwurf)"}, {"locked", 0}, {"user_id", ""},
                           {"inspection_date", "2024-03-04"}});
}

QList<QMessageBox *> visibleMessageBoxes()
{
    QList<QMessageBox *> boxes;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible())
            boxes << box;
    return boxes;
}

} // namespace

class TestWindowNotices : public EntryTestCase
{
    Q_OBJECT
private slots:
    // Report 1000 widens the diary under a notice without buttons; the real box goes away
    // when the work is done.
    void wideningNoticeCloses()
    {
        WindowDiary d([](ovxtest::DiaryFixture &diary) {
            diary.exec("UPDATE kav SET entrycounter = 999 WHERE id = 1");
            diary.insert("entry", {{"id", 1}, {"number", "999 (Entwurf)"}, {"locked", 0}, {"user_id", ""},
                                   {"inspection_date", "2024-03-04"}});
        });
        QVERIFY(d.isValid());
        ovx::MessageBoxAsker real;
        ovx::Asker::setInstance(&real);
        d.action("actionEntryNew")->trigger();
        ovx::Asker::setInstance(nullptr);
        QCOMPARE(d.doc->entryNumberText(d.form->currentRow()), QStringLiteral("1000"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(visibleMessageBoxes().isEmpty());
    }
};

class TestWindowWiring : public EntryTestCase
{
    Q_OBJECT
private slots:
    // The company cells of the report form show the output formats stored in the settings.
    void companyFormatsFromSettings()
    {
        QSettings settings;
        settings.setValue("CompanyOutputFormats/format1Field2", "lastname");
        settings.setValue("CompanyOutputFormats/format1Field3", "company");
        settings.setValue("CompanyOutputFormats/format1Field3InBrackets", true);
        WindowDiary d([](ovxtest::DiaryFixture &diary) {
            diary.insert("company", {{"id", 5}, {"category", 2}, {"company", "Bau GmbH"}, {"lastname", "Meier"},
                                     {"type", "Elektro"}, {"pos", 1}});
            diary.insert("entry", {{"id", 1}, {"number", "001 (Entwurf)"}, {"locked", 0}, {"user_id", ""},
                                   {"inspection_date", "2024-03-04"}});
            diary.insert("entry_workforce", {{"id", 11}, {"entry_id", 1}, {"company_id", 5}, {"pos", 1}});
        });
        QVERIFY(d.isValid());
        KAVTableView *grid = d.form->findChild<KAVTableView *>("entrydataWorkforce");
        const QModelIndex cell = grid->model()->index(0, d.form->document()->modelEntryWorkforce(1)->fieldIndex("company_id"));
        QCOMPARE(cell.data().toString(), QStringLiteral("Meier  (Bau GmbH)"));
    }

    // The window registers the grid columns' word lists at start and the menu command opens
    // the word-list editor, which lists them; the tab numbers of two text lists are mended.
    void wordListsRegisteredAndEditorReachable()
    {
        QSettings settings;
        settings.setValue("language", 42);
        settings.setValue("completer_42/Prüfungen/simple/regIdx", 3);
        settings.setValue("completer_42/Eingriffe/simple/regIdx", 4);
        WindowDiary d(oneReport);
        QVERIFY(d.isValid());
        QCOMPARE(settings.value("completer_42/Prüfungen/simple/regIdx").toInt(), 4);
        QCOMPARE(settings.value("completer_42/Eingriffe/simple/regIdx").toInt(), 3);
        QCOMPARE(settings.value("completer_42/Weisungen/tableID").toInt(), 8);
        QCOMPARE(settings.value("completer_42/Weisungen/Beschreibung/regIdx").toInt(), 3);
        QCOMPARE(settings.value("completer_42/Bau-Besetzung/Tagewerk/columnID").toInt(),
                 d.doc->modelEntryWorkforce(1)->fieldIndex("comment"));

        QAction *command = d.action("actionVorschlagtexte");
        QVERIFY(command->isEnabled());
        QStringList lists;
        QWidget *parent = nullptr;
        DialogScript script([&](QDialog *dialog) {
            auto *editor = qobject_cast<CompleterEditor *>(dialog);
            if (!editor)
                return int(QDialog::Rejected);
            parent = editor->parentWidget();
            for (int row = 0; row < editor->listModel()->rowCount(); ++row)
                lists << editor->listModel()->index(row, 0).data().toString();
            return int(QDialog::Rejected);
        });
        command->trigger();
        QCOMPARE(script.runs, 1);
        QCOMPARE(parent, static_cast<QWidget *>(d.window.get()));
        for (const char *list : {"Bau-Besetzung - Tagewerk", "Weisungen - Beschreibung", "Mängel - Raumbuch-Nr.",
                                    "Baustoffe - Verarbeitung", "Geräte und Maschinen - Stillstandsgründe",
                                    "Witterung Wind", "Notizen"}) {
            const bool listed = std::any_of(lists.cbegin(), lists.cend(),
                                            [&](const QString &text) { return text.endsWith(QString::fromUtf8(list)); });
            QVERIFY2(listed, list);
        }
    }
};

OVX_TEST_CLASS(TestWindowNotices)
OVX_TEST_CLASS(TestWindowWiring)
#include "tst_windowwiring.moc"
