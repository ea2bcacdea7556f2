/*
 * Exercises a date field that is filled by typing, by code or from a calendar, and that is read in
 * two ways. A plain read falls back to the last good date when the text is no date, and an
 * optional read takes an empty field as no date. The warning about a wrong text is not shown
 * during the read but comes later through the event loop, once for several reads. The tests
 * therefore let events run before they count boxes, and the recorder has to exist before the field
 * is read.
 */
#include "kavdateedit.h"
#include "ovxtest.h"
#include "recordedboxes.h"

#include <QCalendarWidget>
#include <QToolButton>

namespace {
const QString FormatTitle = QStringLiteral("Format-Fehler");
const QString FormatText = QStringLiteral("Das eingegebene Datum ist nicht korrekt. Bitte verwenden Sie das Format TT.MM.JJJJ!");
} // namespace

class TestDateEdit : public QObject
{
    Q_OBJECT
private slots:
    // The day comes first, and a year of two digits belongs to the 2000s: 1.2.15 is 1 February
    // 2015.
    void parsing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        QTest::newRow("1.2.15") << "1.2.15" << QDate(2015, 2, 1);
        // There is no turning point for two digits: 99 is 2099, and 1999 has to be typed in full.
        QTest::newRow("1.2.99") << "1.2.99" << QDate(2099, 2, 1);
        QTest::newRow("01.02.00") << "01.02.00" << QDate(2000, 2, 1);
        QTest::newRow("1.2.2015") << "1.2.2015" << QDate(2015, 2, 1);
        QTest::newRow("1.2.1999") << "1.2.1999" << QDate(1999, 2, 1);
        QTest::newRow("29.2.1904") << "29.2.04" << QDate(2004, 2, 29);
        // An impossible day is refused and does not roll over into March.
        QTest::newRow("31.2.2015") << "31.2.2015" << QDate();
        QTest::newRow("abc") << "abc" << QDate();
        QTest::newRow("empty") << "" << QDate();
        // Four digits are taken literally, so 0015 does not pass for 2015.
        QTest::newRow("year 0015") << "1.2.0015" << QDate();
        QTest::newRow("year 123") << "1.2.123" << QDate();
    }
    void parsing()
    {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        QCOMPARE(KAVDateEdit::parseDate(text), date);
        KAVDateEdit edit;
        edit.setText(text);
        // For a wrong text the field would answer with its fallback and warn, which
        // mistypedDateIsRefused covers.
        if (date.isValid())
            QCOMPARE(edit.date(), date);
    }
    void shownDatesReadBackWithTheirCentury_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::newRow("1999") << QDate(1999, 12, 31);
        QTest::newRow("2015") << QDate(2015, 2, 1);
        // The field has to show four digits: shown as 05, the year would be read back as 2005.
        QTest::newRow("1905") << QDate(1905, 7, 4);
    }
    void shownDatesReadBackWithTheirCentury()
    {
        QFETCH(QDate, date);
        ovxtest::RecordedBoxes recorded;
        KAVDateEdit edit;
        edit.setDate(date);
        QCOMPARE(edit.text(), date.toString(QStringLiteral("dd.MM.yyyy")));
        QCOMPARE(edit.date(), date);
        // A warning would only arrive with the event loop, so the check for none needs this first.
        QCoreApplication::processEvents();
        QVERIFY(recorded.asked.isEmpty());
    }
    void mistypedDateIsRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("31.2.2015") << "31.2.2015";
        QTest::newRow("abc") << "abc";
        // For a plain read an empty field counts as mistyped; optionalDate treats it differently.
        QTest::newRow("empty") << "";
    }
    void mistypedDateIsRefused()
    {
        QFETCH(QString, text);
        ovxtest::RecordedBoxes recorded;
        KAVDateEdit edit;
        // This is the date that both reads below fall back to.
        edit.setDate(QDate(2014, 5, 6));
        edit.setText(text);
        // Two reads in one operation: the stored date twice, the text untouched, one warning.
        QCOMPARE(edit.date(), QDate(2014, 5, 6));
        QCOMPARE(edit.property("date").toDate(), QDate(2014, 5, 6));
        QCOMPARE(edit.text(), text);
        // Nothing has been shown yet: the reads only schedule the warning.
        QVERIFY(recorded.asked.isEmpty());
        QTRY_COMPARE(recorded.asked.size(), 1);
        // A second warning, from the second read, would have to turn up now.
        QCoreApplication::processEvents();
        QCOMPARE(recorded.asked.size(), 1);
        QCOMPARE(recorded.asked.at(0).title, FormatTitle);
        QCOMPARE(recorded.asked.at(0).text, FormatText);
        QCOMPARE(recorded.asked.at(0).icon, ovx::BoxIcon::Warning);
        QCOMPARE(recorded.asked.at(0).window, &edit);
    }
    void mistypedDateInAFreshFieldIsNull()
    {
        ovxtest::RecordedBoxes recorded;
        KAVDateEdit edit;
        edit.setText(QStringLiteral("31.2.2015"));
        // No date was ever set or read here, so the fallback is null.
        QCOMPARE(edit.date(), QDate());
        QTRY_COMPARE(recorded.titles(), QStringList({FormatTitle}));
    }
    void optionalDate()
    {
        ovxtest::RecordedBoxes recorded;
        KAVDateEdit edit;
        edit.setDate(QDate(2014, 5, 6));
        edit.clear();
        // An empty text wins over the date set before; there is no falling back to 6 May 2014.
        QCOMPARE(edit.optionalDate(), QDate());
        QVERIFY(edit.optionalDate().isNull());
        QCOMPARE(edit.dateOrNull(), QDate());
        QCOMPARE(edit.text(), QString());
        edit.setText(QStringLiteral("1.2.15"));
        QCOMPARE(edit.optionalDate(), QDate(2015, 2, 1));
        QCoreApplication::processEvents();
        QVERIFY(recorded.asked.isEmpty());

        // A mistyped text gives what was last read.
        edit.setText(QStringLiteral("1.13.15"));
        // Month 13 does not exist. The earlier optional read has replaced the date from setDate,
        // so the answer is 1 February 2015.
        QCOMPARE(edit.optionalDate(), QDate(2015, 2, 1));
        QTRY_COMPARE(recorded.titles(), QStringList({FormatTitle}));
    }
    // A null date shows today; a date clicked in the calendar is the field's text (what the
    // field is bound to writes it, and a changed date changes the diary there).
    void setDateShowsTodayForNullAndClickedDates()
    {
        KAVDateEdit edit;
        edit.setDate(QDate());
        QCOMPARE(edit.text(), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
        auto *calendar = edit.findChild<QCalendarWidget *>();
        edit.findChild<QToolButton *>()->click();
        // The signal is emitted directly, as the place of a day inside the calendar depends on
        // style and month.
        emit calendar->clicked(QDate::currentDate());
        QCOMPARE(edit.text(), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
        edit.findChild<QToolButton *>()->click();
        emit calendar->clicked(QDate(2016, 3, 9));
        QCOMPARE(edit.text(), QStringLiteral("09.03.2016"));
        QVERIFY(!calendar->isVisible());
    }
    void calendarOnEmptyFieldWritesNothing()
    {
        ovxtest::RecordedBoxes recorded;
        KAVDateEdit edit;
        auto *calendar = edit.findChild<QCalendarWidget *>();
        QCOMPARE(calendar->windowTitle(), QStringLiteral("Datum auswählen"));
        edit.findChild<QToolButton *>()->click();
        QVERIFY(calendar->isVisible());
        // The calendar starts at today for an empty field, but the field itself stays empty until
        // a day is clicked.
        QCOMPARE(calendar->selectedDate(), QDate::currentDate());
        QCOMPARE(edit.text(), QString());
        QCoreApplication::processEvents();
        QVERIFY(recorded.asked.isEmpty());

        emit calendar->clicked(QDate(2016, 3, 9));
        QVERIFY(!calendar->isVisible());
        QCOMPARE(edit.text(), QStringLiteral("09.03.2016"));
    }
    void calendarSelectsTheFieldsDate()
    {
        KAVDateEdit edit;
        edit.setText(QStringLiteral("5.6.17"));
        edit.findChild<QToolButton *>()->click();
        // The calendar reads the text by the same rules: 5.6.17 is 5 June 2017.
        QCOMPARE(edit.findChild<QCalendarWidget *>()->selectedDate(), QDate(2017, 6, 5));
    }
    void calendarHidesWhenDeactivated()
    {
        KAVDateEdit edit;
        auto *calendar = edit.findChild<QCalendarWidget *>();
        edit.findChild<QToolButton *>()->click();
        QVERIFY(calendar->isVisible());
        // Sent by hand, because a test cannot count on the window system to deactivate the popup.
        // sendEvent returns after the event is handled, so the check can follow at once.
        QEvent deactivate(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(calendar, &deactivate);
        QVERIFY(!calendar->isVisible());
    }
};

OVX_TEST_CLASS(TestDateEdit)
#include "tst_dateedit.moc"
