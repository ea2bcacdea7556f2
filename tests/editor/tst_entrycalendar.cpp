// The calendar dock: how each day cell is drawn and where the selection goes after a click.
#include "advancedcalendar.h"
#include "kaventrydatewidget.h"
#include "ovxtest.h"

#include <QSignalSpy>

namespace {
// Each date has to keep its weekday and its side of the month boundary: 6, 11 and 12 May 2024 are
// a Monday, a Saturday and a Sunday, 29 and 27 April a Monday and a Saturday. Otherwise the rows
// below test another case than their names say.
const QDate Monday(2024, 5, 6);
const QDate Saturday(2024, 5, 11);
const QDate Sunday(2024, 5, 12);
const QDate OtherMonday(2024, 4, 29);
const QDate OtherSaturday(2024, 4, 27);
constexpr int May = 5;

// The factor is a percentage: 115 raises the HSV value by 15 percent. Pure red already has full
// value, so Qt takes the surplus from its saturation, and 150 gives a paler red than 140.
QColor lighter(Qt::GlobalColor colour, int factor)
{
    return QColor(colour).lighter(factor);
}
} // namespace

// Qt Test pairs a test with the function of the same name plus _data and runs it once for each
// row. The styling and click rules are checked as plain static functions first; widget() then
// drives the real dock.
class TestEntryCalendar : public QObject
{
    Q_OBJECT
private slots:
    void cells_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<bool>("hasReport");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("background");
        // A default QColor is invalid and equals no real colour, not even black or white, so these
        // rows demand that the background stays unset.
        const QColor none;
        const QColor selectedBackground = lighter(Qt::lightGray, 115);
        QTest::newRow("selected with report") << Monday << true << true << true << QColor(Qt::red) << selectedBackground;
        QTest::newRow("selected without report")
            << Monday << false << true << false << QColor(Qt::red) << selectedBackground;
        // Selection beats the month and weekend rules: the same date unselected expects light gray
        // text and no background.
        QTest::newRow("selected weekend of another month")
            << OtherSaturday << false << true << false << QColor(Qt::red) << selectedBackground;
        QTest::newRow("report, shown month, weekday") << Monday << true << false << true << QColor(Qt::black) << none;
        QTest::newRow("report, shown month, Saturday") << Saturday << true << false << true << QColor(Qt::red) << none;
        QTest::newRow("report, shown month, Sunday") << Sunday << true << false << true << QColor(Qt::red) << none;
        QTest::newRow("report, other month, weekday")
            << OtherMonday << true << false << true << lighter(Qt::gray, 105) << none;
        QTest::newRow("report, other month, weekend")
            << OtherSaturday << true << false << true << lighter(Qt::red, 140) << none;
        QTest::newRow("no report, shown month, weekday")
            << Monday << false << false << false << lighter(Qt::gray, 120) << none;
        QTest::newRow("no report, shown month, weekend")
            << Saturday << false << false << false << lighter(Qt::red, 150) << none;
        // Without a report, weekday and weekend look the same once the date lies outside the shown
        // month.
        QTest::newRow("no report, other month, weekday")
            << OtherMonday << false << false << false << QColor(Qt::lightGray) << none;
        QTest::newRow("no report, other month, weekend")
            << OtherSaturday << false << false << false << QColor(Qt::lightGray) << none;
        QTest::newRow("same month of another year counts as shown")
            << QDate(2023, 5, 8) << true << false << true << QColor(Qt::black) << none;
    }
    void cells()
    {
        QFETCH(QDate, date);
        QFETCH(bool, hasReport);
        QFETCH(bool, selected);
        QFETCH(bool, bold);
        QFETCH(QColor, text);
        QFETCH(QColor, background);
        // The shown month is May in each row, so only the date decides whether a cell belongs to
        // another month. No year is passed, which is why 8 May 2023 counts as shown.
        const AdvancedCalendar::CellStyle style = AdvancedCalendar::cellStyle(date, May, hasReport, selected);
        QCOMPARE(style.bold, bold);
        QCOMPARE(style.text, text);
        QCOMPARE(style.background, background);
    }

    void clickWithoutReport_data()
    {
        QTest::addColumn<QDate>("clicked");
        QTest::addColumn<QDate>("stored");
        QTest::addColumn<int>("shownMonth");
        QTest::addColumn<QDate>("selected");
        // The selection returns only here, where 20 May 2024 shares month and year with the stored
        // 6 May and May is shown. Each later row breaks one of these conditions.
        QTest::newRow("same month: back to the report") << QDate(2024, 5, 20) << Monday << May << Monday;
        QTest::newRow("another month shown: stays") << QDate(2024, 6, 3) << Monday << 6 << QDate(2024, 6, 3);
        QTest::newRow("same month, other year: stays") << QDate(2025, 5, 20) << Monday << May << QDate(2025, 5, 20);
        QTest::newRow("no stored date: stays") << QDate(2024, 5, 20) << QDate() << May << QDate(2024, 5, 20);
    }
    void clickWithoutReport()
    {
        QFETCH(QDate, clicked);
        QFETCH(QDate, stored);
        QFETCH(int, shownMonth);
        QFETCH(QDate, selected);
        QCOMPARE(KAVEntryDateWidget::dateAfterClickWithoutReport(clicked, stored, shownMonth), selected);
    }

    // The steps build on each other: the stored date left by one click is the starting point of
    // the next.
    void widget()
    {
        KAVEntryDateWidget widget;
        QCOMPARE(widget.size(), QSize(200, 141));
        QCOMPARE(widget.windowTitle(), QStringLiteral("KAVEntryDateWidget"));
        QCOMPARE(widget.storedDate(), QDate::currentDate());
        AdvancedCalendar *calendar = widget.calendar();
        QCOMPARE(calendar->objectName(), QStringLiteral("calendarWidget"));

        QList<QDate> reports{Monday, QDate(2024, 5, 16)};
        widget.setAvailableDates(reports);
        QCOMPARE(calendar->availableDates(), reports);
        QVERIFY(!calendar->isGridVisible());
        widget.slot_dateSelected(Monday);
        QCOMPARE(calendar->selectedDate(), Monday);
        QCOMPARE(widget.storedDate(), Monday);
        // Rendering into a pixmap runs the painting code without showing the window, now with
        // report dates and a selection set.
        QVERIFY(!calendar->grab().isNull());

        bool answer = false;
        QList<QDate> asked;
        // The lambda stands in for the owner that knows whether a report exists. It answers
        // through the bool reference, which must arrive as false, and it runs directly inside the
        // emit, so the answer is there when the emit returns.
        connect(&widget, &KAVEntryDateWidget::dateSelected, this, [&](QDate date, bool &valid) {
            QVERIFY(!valid);
            asked << date;
            valid = answer;
        });
        // A date without a report snaps back to the report shown.
        const QDate empty(2024, 5, 20);
        // Emitting clicked by hand does not move the selection, so it is set first, as a real
        // click would have done.
        calendar->setSelectedDate(empty);
        emit calendar->clicked(empty);
        QCOMPARE(asked, QList<QDate>{empty});
        QCOMPARE(calendar->selectedDate(), Monday);
        QCOMPARE(widget.storedDate(), Monday);
        // A date in another month stays selected.
        const QDate june(2024, 6, 3);
        calendar->setSelectedDate(june);
        emit calendar->clicked(june);
        // Selection and stored date now differ on purpose: 3 June is selected while 6 May is still
        // the report shown.
        QCOMPARE(calendar->selectedDate(), june);
        QCOMPARE(widget.storedDate(), Monday);
        // A date with a report becomes the stored one.
        answer = true;
        calendar->setSelectedDate(reports.last());
        emit calendar->clicked(reports.last());
        QCOMPARE(calendar->selectedDate(), reports.last());
        QCOMPARE(widget.storedDate(), reports.last());
    }
};

OVX_TEST_CLASS(TestEntryCalendar)
#include "tst_entrycalendar.moc"
