// The report list and the calendar in the main window's docks, over a new diary: what the
// window connects between them, the document and the report editor.
#include "advancedcalendar.h"
#include "fakereporteditor.h"
#include "kavallentrytablemodel.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "kaveditorwiring.h"
#include "kaventrydatewidget.h"
#include "kaventrylistwidget.h"
#include "kavmainwindow.h"
#include "kavresources.h"
#include "kaventrywidget.h"
#include "fakeservices.h"
#include "kavtableview.h"
#include "ovxtest.h"
#include "ovxpiemenu.h"
#include "recordedboxes.h"

#include <QAction>
#include <QDockWidget>

namespace {
// The report editor's real docks around a fake report editor.
struct DocksAroundEditor : ovxtest::RegisteredFake<KAVReportEditorService, KAVReportEditorProvider> {
    explicit DocksAroundEditor(KAVReportEditorPort *editor)
        : RegisteredFake(&KAVServices::reportEditor)
        , m_editor(editor)
    {
    }
    KAVReportEditorPort *placeReportEditor(KAVMainWindow *) override { return m_editor; }

private:
    KAVReportEditorPort *m_editor;
};

struct DockedWindow {
    ovxtest::FakeReportEditor editor;
    std::unique_ptr<KAVMainWindow> window;
    KAVEntryListWidget *list = nullptr;
    KAVEntryDateWidget *calendar = nullptr;

    // withEditor false: the report form itself, without its commands on whole reports.
    explicit DockedWindow(bool withEditor)
    {
        kavWireReportEditor();
        std::unique_ptr<DocksAroundEditor> docks;
        if (withEditor)
            docks = std::make_unique<DocksAroundEditor>(&editor);
        else
            KAVEntryWidget::setReportCommandsFactory({});
        window = std::make_unique<KAVMainWindow>();
        KAVEntryWidget::setReportCommandsFactory({});
        kavServices() = KAVServices();
        list = qobject_cast<KAVEntryListWidget *>(
            window->findChild<QDockWidget *>(QStringLiteral("dockWidgetEntryList"))->widget());
        calendar = qobject_cast<KAVEntryDateWidget *>(
            window->findChild<QDockWidget *>(QStringLiteral("dockWidgetEntryDate"))->widget());
        window->show();
    }
};

// A new diary with a second report; the reports' dates by row.
QList<QDate> createDiary(KAVDocument *doc)
{
    if (!doc->create())
        return {};
    KAVAllEntryTableModel *reports = doc->models().modelEntryAll();
    const int row = doc->models().appendEntry();
    reports->setValueAt(row, "inspection_date", QDate(2024, 5, 7));
    reports->submitAllFetched();
    // The calendar hears of changed dates from the event loop.
    QCoreApplication::processEvents();
    QList<QDate> dates;
    for (int r = 0; r < reports->rowCount(); ++r)
        dates << reports->valueAt(r, "inspection_date", Qt::EditRole).toDate();
    return dates;
}
} // namespace

class TestReportDocks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { kavInitResources(); }
    void init()
    {
        ovxtest::clearSettings();
        kavServices() = KAVServices();
    }

    void docksHoldTheListAndTheCalendar()
    {
        DockedWindow docked(true);
        QVERIFY(docked.list);
        QVERIFY(docked.calendar);
        const QList<QDate> dates = createDiary(docked.window->document());
        QCOMPARE(dates.size(), 2);
        // The document's opening reached the list, its report dates the calendar.
        QCOMPARE(docked.list->tableView()->model(), docked.window->document()->models().modelEntryAll());
        QCOMPARE(docked.calendar->calendar()->availableDates().size(), 2);
        QVERIFY(docked.calendar->calendar()->availableDates().contains(QDate(2024, 5, 7)));

        // The calendar follows the list's current report.
        KAVTableView *view = docked.list->tableView();
        KAVAllEntryTableModel *reports = docked.window->document()->models().modelEntryAll();
        view->setCurrentIndex(reports->fieldCellIndex(0, "number"));
        view->setCurrentIndex(reports->fieldCellIndex(1, "number"));
        QCOMPARE(docked.calendar->calendar()->selectedDate(),
                 reports->valueAt(1, "inspection_date", Qt::EditRole).toDate());
        QCOMPARE(docked.calendar->storedDate(), docked.calendar->calendar()->selectedDate());
        QCoreApplication::processEvents();
    }

    // The pie offers what the window carries out: the report editor's four commands.
    void pieCommandsReachTheReportEditor()
    {
        DockedWindow docked(true);
        createDiary(docked.window->document());
        KAVTableView *view = docked.list->tableView();
        KAVAllEntryTableModel *reports = docked.window->document()->models().modelEntryAll();
        view->setCurrentIndex(reports->fieldCellIndex(1, "number"));
        QTest::mousePress(view->viewport(), Qt::RightButton);
        OvxPieMenu *pie = docked.list->pieMenu();
        QVERIFY(pie->isVisible());
        QString states;
        for (int i = 0; i < pie->count(); ++i)
            states += pie->isItemEnabled(i) ? '1' : '0';
        // Print, PDF and mail wait for the report printout and the mail dialog.
        QCOMPARE(states, QStringLiteral("1001101"));
        pie->activateItem(KAVEntryListWidget::PieCopy);
        QCOMPARE(docked.editor.calls, (QStringList{"submit", "goto:1:-1", "copy"}));
        QCoreApplication::processEvents();
    }

    void withoutReportCommandsThePieOffersNothing()
    {
        DockedWindow bare(false);
        createDiary(bare.window->document());
        bare.list->tableView()->setCurrentIndex(bare.window->document()->models().modelEntryAll()->fieldCellIndex(0, "number"));
        QTest::mousePress(bare.list->tableView()->viewport(), Qt::RightButton);
        for (int i = 0; i < bare.list->pieMenu()->count(); ++i)
            QVERIFY(!bare.list->pieMenu()->isItemEnabled(i));
    }

    void calendarClickAsksTheReportEditor()
    {
        DockedWindow docked(true);
        createDiary(docked.window->document());
        docked.editor.reportDates = {QDate(2024, 5, 7)};
        AdvancedCalendar *calendar = docked.calendar->calendar();
        docked.calendar->slot_dateSelected(QDate(2024, 5, 7));
        calendar->setSelectedDate(QDate(2024, 5, 9));
        emit calendar->clicked(QDate(2024, 5, 9));
        QCOMPARE(docked.editor.calls, (QStringList{"submit", "gotoDate:2024-05-09"}));
        QCOMPARE(calendar->selectedDate(), QDate(2024, 5, 7));
    }

    // A finished report in the list greys the two report commands of the window.
    void finishedReportGreysTheWindowCommands()
    {
        DockedWindow docked(true);
        KAVDocument *doc = docked.window->document();
        createDiary(doc);
        KAVAllEntryTableModel *reports = doc->models().modelEntryAll();
        reports->setValueAt(0, "locked", true);
        reports->submitAllFetched();
        QAction *remove = docked.window->form().actionEntryDelete;
        remove->setEnabled(true);
        docked.list->tableView()->setCurrentIndex(reports->fieldCellIndex(0, "number"));
        QCoreApplication::processEvents();
        QVERIFY(!remove->isEnabled());
        QVERIFY(!docked.window->form().actionEntryAlterNumber->isEnabled());
    }
};

OVX_TEST_CLASS(TestReportDocks)
#include "tst_reportdocks.moc"
