// The plain rules of the cell editors: durations, decimals by locale, operating time over
// midnight, man-hours, person kinds and where a text editor opens over its cell.
#include "kavcellrules.h"
#include "ovxtest.h"

using namespace KavCellRules;

// The rules are free functions called with plain values, so no widget and no diary is needed. A
// slot ending in _data supplies the rows for the slot named without that ending.
class TestCellRules : public QObject
{
    Q_OBJECT
private slots:
    void hoursMinutes_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("text");
        // The hour is not padded, the minutes have two digits: 135 = 2 * 60 + 15 gives 2:15.
        QTest::newRow("135") << 135 << "2:15";
        QTest::newRow("5") << 5 << "0:05";
        QTest::newRow("600") << 600 << "10:00";
        // The sign stands once, before the whole: -75 is -(60 + 15).
        QTest::newRow("negative") << -75 << "-1:15";
        QTest::newRow("zero is empty") << 0 << "";
    }
    void hoursMinutes()
    {
        QFETCH(int, minutes);
        QFETCH(QString, text);
        QCOMPARE(hoursMinutesText(minutes), text);
        // Only positive rows are read back, as the text for zero is empty.
        if (minutes > 0) {
            // No row expects -1, so a parser that returns true without writing its result fails
            // the comparison.
            int back = -1;
            QVERIFY(parseHoursMinutes(text, &back));
            QCOMPARE(back, minutes);
        }
    }

    void parseHoursMinutesRefuses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("no colon") << "90";
        QTest::newRow("three parts") << "1:2:3";
        QTest::newRow("letters") << "a:10";
        QTest::newRow("colon only") << ":";
        // Minute 60 is the first one out of range; it is refused and not carried over to 2:00.
        QTest::newRow("minute 60") << "1:60";
        QTest::newRow("three minute digits") << "12:555";
    }
    void parseHoursMinutesRefuses()
    {
        QFETCH(QString, text);
        // The 7 stands for the caller's old value, which a refused text must leave as it is.
        int minutes = 7;
        QVERIFY(!parseHoursMinutes(text, &minutes));
        QCOMPARE(minutes, 7);
    }

    void decimalsFollowTheLocale()
    {
        double value = 0;
        QVERIFY(parseDecimal("2,5", QLocale(QLocale::German), &value));
        QCOMPARE(value, 2.5);
        QVERIFY(parseDecimal("2.5", QLocale(QLocale::English), &value));
        QVERIFY(!parseDecimal("zwei", QLocale(QLocale::German), &value));
        // Two decimals are written even where fewer would do, with the locale's own separator.
        QCOMPARE(decimalText(7.5, QLocale(QLocale::German)), QString("7,50"));
        QCOMPARE(decimalText(24, QLocale(QLocale::English)), QString("24.00"));
    }

    void collapsesBlanks()
    {
        QCOMPARE(collapseSpaces("Riss   in  der Wand"), QString("Riss in der Wand"));
        QCOMPARE(collapseSpaces(""), QString(" "));
        // Only U+0020 counts; tabs and line breaks stay.
        QCOMPARE(collapseSpaces("a\t\tb\n\nc"), QString("a\t\tb\n\nc"));
    }

    void operatingTime_data()
    {
        QTest::addColumn<QTime>("entry");
        QTest::addColumn<QTime>("exit");
        QTest::addColumn<int>("minutes");
        // An exit earlier than the entry lies on the next day: 90 minutes up to midnight and 375
        // after it make 465.
        QTest::newRow("over midnight") << QTime(22, 30) << QTime(6, 15) << 465;
        // Equal times count as no time at all, not as a full day of 1440 minutes.
        QTest::newRow("same time") << QTime(8, 0) << QTime(8, 0) << 0;
        QTest::newRow("day") << QTime(7, 0) << QTime(16, 45) << 585;
    }
    void operatingTime()
    {
        QFETCH(QTime, entry);
        QFETCH(QTime, exit);
        QFETCH(int, minutes);
        QCOMPARE(minutesBetween(entry, exit), minutes);
    }

    void manHours_data()
    {
        QTest::addColumn<int>("persons");
        QTest::addColumn<QTime>("from");
        QTest::addColumn<QTime>("to");
        QTest::addColumn<int>("breaks");
        QTest::addColumn<double>("hours");
        // Breaks come off each person's time: (540 - 60) / 60 = 8 hours, times 3 persons is 24.
        // Taken off the total once, they would leave 26.
        QTest::newRow("day with breaks") << 3 << QTime(7, 0) << QTime(16, 0) << 60 << 24.0;
        QTest::newRow("night") << 1 << QTime(22, 0) << QTime(6, 0) << 0 << 8.0;
        QTest::newRow("equal times") << 2 << QTime(8, 0) << QTime(8, 0) << 0 << 0.0;
        // The result is not cut off at zero: (60 - 90) / 60 = -0.5 hours, times 2 persons is -1.
        QTest::newRow("stored breaks too long") << 2 << QTime(8, 0) << QTime(9, 0) << 90 << -1.0;
        QTest::newRow("nobody") << 0 << QTime(7, 0) << QTime(16, 0) << 0 << 0.0;
    }
    void manHours()
    {
        QFETCH(int, persons);
        QFETCH(QTime, from);
        QFETCH(QTime, to);
        QFETCH(int, breaks);
        QFETCH(double, hours);
        // QCOMPARE allows doubles a relative tolerance, which is nothing at 0.0: the rows
        // expecting zero need it exactly.
        QCOMPARE(timeRecordingHours(persons, from, to, breaks), hours);
    }

    void breaksAgainstWorkingTime()
    {
        QVERIFY(breaksExceedWorkingTime(QTime(8, 0), QTime(9, 0), 90));
        // Breaks exactly as long as the working time do not exceed it yet.
        QVERIFY(!breaksExceedWorkingTime(QTime(8, 0), QTime(9, 0), 60));
        QVERIFY(!breaksExceedWorkingTime(QTime(22, 0), QTime(6, 0), 120));
        // Without both times there is no working time to compare with.
        QVERIFY(!breaksExceedWorkingTime(QTime(), QTime(9, 0), 600));
    }

    void personKinds()
    {
        QCOMPARE(joinPersonTypes({"A", "A", "B", ""}), QString("A, B"));
        QCOMPARE(joinPersonTypes({}), QString());
        // Exact comparison: case makes another kind.
        QCOMPARE(joinPersonTypes({"Maler", "maler"}), QString("Maler, maler"));
    }

    void textEditorGeometry_data()
    {
        QTest::addColumn<QRect>("cell");
        QTest::addColumn<QSize>("viewport");
        QTest::addColumn<QRect>("editor");
        // Four rows would be 80 pixels, so the minimum of 100 applies.
        QTest::newRow("20-pixel rows: at least 100") << QRect(10, 20, 200, 20) << QSize(600, 400)
                                                     << QRect(10, 20, 200, 100);
        QTest::newRow("30-pixel rows: four rows") << QRect(10, 30, 200, 30) << QSize(600, 400)
                                                  << QRect(10, 30, 200, 120);
        // 360 + 100 would pass the viewport's 400, so the top moves up to 400 - 100 = 300.
        QTest::newRow("near the bottom: upwards") << QRect(10, 360, 200, 20) << QSize(600, 400)
                                                  << QRect(10, 300, 200, 100);
        // The left edge stays and the width gives way: 600 - 500 = 100.
        QTest::newRow("past the right edge: cut") << QRect(500, 20, 200, 20) << QSize(600, 400)
                                                  << QRect(500, 20, 100, 100);
        // The height is 80 - 2 = 78; from 10 that would still end at 88, so the top becomes 80 -
        // 78 = 2.
        QTest::newRow("low viewport: its height less 2") << QRect(0, 10, 100, 20) << QSize(300, 80)
                                                         << QRect(0, 2, 100, 78);
    }
    void textEditorGeometry()
    {
        QFETCH(QRect, cell);
        QFETCH(QSize, viewport);
        QFETCH(QRect, editor);
        // The namespace has to be written out, because this slot has the same name and hides the
        // function.
        QCOMPARE(KavCellRules::textEditorGeometry(cell, viewport), editor);
    }

    void defectChooserGeometry()
    {
        // No viewport is passed in, so the chooser stays at its cell's corner and only the height
        // is worked out.
        QCOMPARE(KavCellRules::defectChooserGeometry(QRect(5, 400, 150, 20)), QRect(5, 400, 150, 100));
        QCOMPARE(KavCellRules::defectChooserGeometry(QRect(5, 40, 150, 30)), QRect(5, 40, 150, 120));
    }

    void datesByLanguage()
    {
        // Day and month differ, so a swapped order would show.
        const QDate date(2024, 3, 5);
        QCOMPARE(dateCellText(date, QLocale(QLocale::German)), QString("05.03.2024"));
        QCOMPARE(dateCellText(date, QLocale(QLocale::Spanish)), QString("05/03/2024"));
        QCOMPARE(dateCellText(date, QLocale(QLocale::English)), QString());
        QCOMPARE(dateCellText(QDate(), QLocale(QLocale::German)), QString());
    }
};

OVX_TEST_CLASS(TestCellRules)
#include "tst_cellrules.moc"
