/*
 * Checks how a time is typed, read, written and picked. A text is invalid, and the keystroke
 * refused, or unfinished, and kept but shown as no time, or acceptable. Reading a field turns
 * acceptable text into a QTime and rewrites it as hh:mm, with 00:00:10 standing for an empty field
 * so that it differs from a typed midnight. The picker is a child of the field: the field's button
 * opens it on the field's time, and OK or a click on a minute writes the choice back.
 */
#include "covxtimevalidator.h"
#include "kavtimeedit.h"
#include "kavtimepickerwidget.h"
#include "ovxtest.h"
#include "recordedboxes.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

// Lets the validator's state be a column type of the data table.
Q_DECLARE_METATYPE(QValidator::State)

class TestTimeValidator : public QObject
{
    Q_OBJECT
private slots:
    // Without a colon, one or two digits are an hour, three are h:mm and four are hh:mm. Digits
    // that make no time are Intermediate, so that typing can go on, and only text of the wrong
    // form is Invalid.
    void validate_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QValidator::State>("state");
        const auto ok = QValidator::Acceptable;
        const auto bad = QValidator::Invalid;
        const auto unfinished = QValidator::Intermediate;
        // An empty field is a permitted entry and therefore acceptable.
        QTest::newRow("empty") << "" << ok;
        QTest::newRow("colon only") << ":" << bad;
        QTest::newRow("no hour") << ":30" << bad;
        QTest::newRow("hour 7") << "7" << ok;
        QTest::newRow("hour 07") << "07" << ok;
        // Missing minutes count as zero; the reading table below gives 23:00 for this text.
        QTest::newRow("hour and colon") << "23:" << ok;
        QTest::newRow("one-digit minute") << "7:5" << ok;
        QTest::newRow("hh:mm") << "07:45" << ok;
        // With a colon, the parts are judged by their value and not by their length: 23 and 59.
        QTest::newRow("leading zeros") << "0023:0059" << ok;
        // 24 is no hour, but a third digit can still make it a time, as 245 is 2:45.
        QTest::newRow("24 on the way to 2:4x") << "24" << unfinished;
        QTest::newRow("73 on the way to 7:3x") << "73" << unfinished;
        QTest::newRow("76 no time") << "76" << unfinished;
        QTest::newRow("730") << "730" << ok;
        // Read as h:mm this is 0:73, which is no time; a fourth digit turns it into 07:3x.
        QTest::newRow("073 on the way to 07:3x") << "073" << unfinished;
        QTest::newRow("0730") << "0730" << ok;
        QTest::newRow("1545") << "1545" << ok;
        QTest::newRow("2359") << "2359" << ok;
        // Digits that are no time stay (shown as none) rather than be refused one by one.
        QTest::newRow("2400") << "2400" << unfinished;
        QTest::newRow("2360") << "2360" << unfinished;
        QTest::newRow("0760") << "0760" << unfinished;
        QTest::newRow("five digits") << "07300" << unfinished;
        QTest::newRow("minute 60") << "12:60" << unfinished;
        QTest::newRow("hour 24 and colon") << "24:" << unfinished;
        QTest::newRow("second colon") << "7:30:" << bad;
        QTest::newRow("blank in minute") << "7: 5" << bad;
        QTest::newRow("leading blank") << " 7" << bad;
        QTest::newRow("letter") << "7:a" << bad;
        QTest::newRow("sign") << "+5" << bad;
        // Eleven digits exceed the range of int, so a conversion that fails must lead to
        // Intermediate and not to a refusal or a wrapped number. The next row asks the same of the
        // minutes.
        QTest::newRow("eleven nines") << "99999999999" << unfinished;
        QTest::newRow("minute too long for int") << "7:99999999999" << unfinished;
    }
    void validate()
    {
        QFETCH(QString, input);
        QFETCH(QValidator::State, state);
        COvxTimeValidator validator;
        // validate() takes the text and the position by reference and may alter them; the position
        // must still be at the end afterwards.
        int pos = input.size();
        QCOMPARE(validator.validate(input, pos), state);
        QCOMPARE(pos, input.size());
    }
};

class TestTimeEdit : public QObject
{
    Q_OBJECT
private slots:
    // The expected text shows which keys were refused: a character that makes the text Invalid
    // does not arrive, while one that only makes it unfinished does.
    void typing_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("time");
        // A digit is never dropped so that the digits before it stand for another time: the
        // text stays, shown as no time.
        QTest::newRow("26 kept as no time") << "26" << "26" << false;
        QTest::newRow("0730 key by key") << "0730" << "0730" << true;
        QTest::newRow("730 key by key") << "730" << "730" << true;
        // 0730 is a time until the fifth digit arrives. The digit is kept, and the whole text
        // stops being a time.
        QTest::newRow("fifth digit kept") << "07301" << "07301" << false;
        QTest::newRow("2400 kept") << "2400" << "2400" << false;
        QTest::newRow("12345 kept") << "12345" << "12345" << false;
        QTest::newRow("23:59 key by key") << "23:59" << "23:59" << true;
        // With the colon refused, the digits 30 are left, and they are no hour.
        QTest::newRow(":30 refused at the colon") << ":30" << "30" << false;
        QTest::newRow("second colon") << "7:30:" << "7:30" << true;
        QTest::newRow("minute 60") << "12:60" << "12:60" << false;
        QTest::newRow("leading blank") << " 7" << "7" << true;
        QTest::newRow("letter") << "7a" << "7" << true;
    }
    void typing()
    {
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(bool, time);
        KAVTimeEdit edit;
        // The keys arrive one by one, so the text has to pass the validator at each stage: 2, 23,
        // 23:, 23:5 and 23:59.
        QTest::keyClicks(&edit, keys);
        QCOMPARE(edit.text(), text);
        QCOMPARE(edit.isUnfinished(), !time);
        // Text that is no time shows red.
        QCOMPARE(edit.palette().color(QPalette::Text) == QColor(Qt::red), !time);
    }
    void pastedRunOfNinesIsNoTime()
    {
        KAVTimeEdit edit;
        // insert() adds the run in one step, as pasting does, so only the finished text is judged.
        edit.insert(QStringLiteral("99999999999"));
        QCOMPARE(edit.text(), QStringLiteral("99999999999"));
        QVERIFY(edit.isUnfinished());
    }
    // The two time columns differ only where there is no time to give: time() then returns
    // 00:00:10 and timeOrInvalid() an invalid QTime. An empty field does this without a warning, a
    // text that is no time with one.
    void reading_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QTime>("orInvalid");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("warnings");
        QTest::newRow("7") << "7" << QTime(7, 0) << QTime(7, 0) << "07:00" << 0;
        QTest::newRow("7:5") << "7:5" << QTime(7, 5) << QTime(7, 5) << "07:05" << 0;
        QTest::newRow("23:") << "23:" << QTime(23, 0) << QTime(23, 0) << "23:00" << 0;
        // A typed 0 is midnight and has to stay distinct from the empty field in the next row.
        QTest::newRow("0") << "0" << QTime(0, 0) << QTime(0, 0) << "00:00" << 0;
        QTest::newRow("empty") << "" << QTime(0, 0, 10) << QTime() << "" << 0;
        QTest::newRow("unacceptable text kept") << "25:00" << QTime(0, 0, 10) << QTime() << "25:00" << 1;
        QTest::newRow("0730") << "0730" << QTime(7, 30) << QTime(7, 30) << "07:30" << 0;
        QTest::newRow("730") << "730" << QTime(7, 30) << QTime(7, 30) << "07:30" << 0;
        QTest::newRow("1545") << "1545" << QTime(15, 45) << QTime(15, 45) << "15:45" << 0;
        QTest::newRow("unfinished 73 kept") << "73" << QTime(0, 0, 10) << QTime() << "73" << 1;
    }
    void reading()
    {
        QFETCH(QString, text);
        QFETCH(QTime, time);
        QFETCH(QTime, orInvalid);
        QFETCH(QString, shown);
        QFETCH(int, warnings);
        ovxtest::RecordedBoxes recorded;
        KAVTimeEdit edit;
        edit.setText(text);
        QCOMPARE(edit.time(), time);
        QCOMPARE(edit.text(), shown);
        // The read above may have rewritten the text, for example 7 to 07:00, so the original is
        // set again before the other getter is tested.
        edit.setText(text);
        QCOMPARE(edit.timeOrInvalid(), orInvalid);
        // This third read must agree with the one before it, although the text may have been
        // rewritten in between.
        QCOMPARE(edit.timeOrInvalid().isValid(), orInvalid.isValid());
        // The reads of one operation warn once.
        QCoreApplication::processEvents();
        // Counted only after pending events have run, so that a box shown with a delay is
        // included. "73" has been read three times by now and still gives one box.
        QCOMPARE(recorded.texts().size(), warnings);
    }
    // Digits that are no time give the time the field showed before, never another one, and
    // say once that the value is invalid.
    void noTimeGivesTheTimeShownBefore_data()
    {
        QTest::addColumn<QString>("keys");
        for (const char *keys : {"2400", "2360", "12345", "12:60", "26"})
            QTest::newRow(keys) << QString::fromLatin1(keys);
    }
    void noTimeGivesTheTimeShownBefore()
    {
        QFETCH(QString, keys);
        ovxtest::RecordedBoxes recorded;
        KAVTimeEdit edit;
        // Gives the field a time to fall back on. In the reading table there was none, and the
        // same kind of text gave 00:00:10.
        edit.setTime(QTime(7, 30));
        // With the old text selected, the first key replaces it instead of adding to 07:30.
        edit.selectAll();
        QTest::keyClicks(&edit, keys);
        QCOMPARE(edit.text(), keys);
        QCOMPARE(edit.time(), QTime(7, 30));
        QCOMPARE(edit.timeOrInvalid(), QTime(7, 30));
        QCOMPARE(edit.text(), keys);
        // Retries while events are processed, because the warning need not appear during the read
        // itself.
        QTRY_COMPARE(recorded.texts(), QStringList{QString::fromUtf8("Sie haben eine ungültigen Wert eingegeben.")});
        // Emptied, the field gives the empty time again without a word.
        edit.clear();
        // Clearing also forgets the fallback: the result is the empty marker and not 07:30.
        QCOMPARE(edit.time(), QTime(0, 0, 10));
        QCOMPARE(edit.timeOrInvalid(), QTime());
        QCoreApplication::processEvents();
        QCOMPARE(recorded.texts().size(), 1);
    }
    // Exactly midnight is written as an empty text, just like the marker and an invalid time,
    // although a typed 0 reads as midnight. Five past midnight is shown normally.
    void writing_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("shown");
        QTest::newRow("midnight") << QTime(0, 0) << "";
        QTest::newRow("empty marker") << QTime(0, 0, 10) << "";
        QTest::newRow("00:05") << QTime(0, 5) << "00:05";
        QTest::newRow("invalid") << QTime() << "";
        QTest::newRow("seconds dropped") << QTime(13, 45, 30) << "13:45";
    }
    void writing()
    {
        QFETCH(QTime, time);
        QFETCH(QString, shown);
        KAVTimeEdit edit;
        // The old text makes a write that does nothing visible, above all in the rows that expect
        // an empty field.
        edit.setText(QStringLiteral("11:11"));
        // setProperty() returns true only for a property the class declares, so this also checks
        // that "time" is one.
        QVERIFY(edit.setProperty("time", time));
        QCOMPARE(edit.text(), shown);
    }
    void emptyFieldRoundTrips()
    {
        KAVTimeEdit edit;
        // The empty field reads as 00:00:10, and writing that value back must leave it empty.
        edit.setTime(edit.time());
        QCOMPARE(edit.text(), QString());
        QCOMPARE(edit.property("time").toTime(), QTime(0, 0, 10));
    }
    void pickerButtonSitsInsideTheRightEnd()
    {
        KAVTimeEdit edit;
        edit.resize(100, 24);
        edit.show();
        auto *button = edit.findChild<QToolButton *>();
        QVERIFY(button && button->isVisible());
        // In a field of 100 by 24 the button ends at 85 + 14 = 99 and 1 + 22 = 23, which leaves
        // one pixel free at the right, top and bottom.
        QCOMPARE(button->geometry(), QRect(85, 1, 14, 22));
    }
};

class TestTimePicker : public QObject
{
    Q_OBJECT

    struct Opened {
        KAVTimeEdit edit;
        // Found among the children of edit, which owns it, so it is valid only as long as edit
        // lives.
        KAVTimePickerWidget *picker = nullptr;
        QStringList checked() const
        {
            QStringList names;
            const auto buttons = picker->findChildren<QPushButton *>();
            for (QPushButton *b : buttons) {
                if (b->isChecked())
                    names << b->text();
            }
            // Sorting makes the result independent of the order of the children. The colon sorts
            // after the digits, so the hour comes before the minute, as in "9", ":40".
            names.sort();
            return names;
        }
        QPushButton *button(const QString &name) const { return picker->findChild<QPushButton *>(name); }
    };
    // Opens the picker of a field that shows the given text, through the field's button.
    static void open(Opened &o, const QString &text)
    {
        o.edit.setText(text);
        o.picker = o.edit.findChild<KAVTimePickerWidget *>();
        // A failed check returns from this helper only; the calling test goes on after the call.
        QVERIFY(o.picker);
        o.edit.findChild<QToolButton *>()->click();
        QVERIFY(o.picker->isVisible());
    }

private slots:
    // Minutes go to the nearest multiple of five: 2 to 0, 3 to 5, 57 to 55. 58 and 59 would go to
    // 60, for which there is no button, so they give -1.
    void nearestMinute_data()
    {
        QTest::addColumn<int>("minute");
        QTest::addColumn<int>("button");
        const QList<QPair<int, int>> rows{{0, 0}, {2, 0}, {3, 5}, {7, 5}, {8, 10}, {12, 10}, {13, 15},
                                          {22, 20}, {23, 25}, {28, 30}, {32, 30}, {38, 40}, {42, 40},
                                          {48, 50}, {52, 50}, {53, 55}, {57, 55}, {58, -1}, {59, -1}};
        for (const auto &row : rows)
            QTest::addRow("%d", row.first) << row.first << row.second;
    }
    void nearestMinute()
    {
        QFETCH(int, minute);
        QFETCH(int, button);
        QCOMPARE(KAVTimePickerWidget::nearestMinuteButton(minute), button);
    }
    void openedOn0941StoresAndGives0940()
    {
        Opened o;
        open(o, QStringLiteral("09:41"));
        QCOMPARE(o.checked(), QStringList({"9", ":40"}));
        QSignalSpy ok(o.picker, &KAVTimePickerWidget::okClicked);
        // OK without any choice still changes the field, because the time is taken from the
        // checked button :40 and not from the original minute 41.
        o.button(QStringLiteral("pushButtonOK"))->click();
        QCOMPARE(ok.size(), 1);
        QCOMPARE(ok.at(0).at(0).toTime(), QTime(9, 40));
        QCOMPARE(o.edit.text(), QStringLiteral("09:40"));
        QVERIFY(!o.picker->isVisible());
    }
    void minute58KeepsNoMinuteButton()
    {
        Opened o;
        open(o, QStringLiteral("13:58"));
        QCOMPARE(o.checked(), QStringList({"13"}));
        // An hour click leaves the picker open and the minute alone. As no minute button is
        // checked, OK keeps the 58.
        o.button(QStringLiteral("pb_hour14"))->click();
        QVERIFY(o.picker->isVisible());
        QCOMPARE(o.checked(), QStringList({"14"}));
        o.button(QStringLiteral("pushButtonOK"))->click();
        QCOMPARE(o.edit.text(), QStringLiteral("14:58"));
    }
    void minuteClickFinishes()
    {
        Opened o;
        open(o, QStringLiteral("7"));
        // Opening reads the field, and that rewrites the typed 7 as 07:00.
        QCOMPARE(o.edit.text(), QStringLiteral("07:00"));
        o.button(QStringLiteral("pb_hour16"))->click();
        // A minute is the last step of a choice, so this click closes the picker and writes the
        // time without OK.
        o.button(QStringLiteral("pb_time35"))->click();
        QVERIFY(!o.picker->isVisible());
        QCOMPARE(o.edit.text(), QStringLiteral("16:35"));
    }
    void emptyFieldOpensAtMidnightAndStaysEmpty()
    {
        Opened o;
        open(o, QString());
        QCOMPARE(o.checked(), QStringList({"0", ":00"}));
        o.button(QStringLiteral("pb_hour0"))->click();
        o.button(QStringLiteral("pb_time00"))->click();
        // The chosen 00:00 is written, but the field shows midnight as empty text.
        QCOMPARE(o.edit.text(), QString());
    }
    void cancelAndEscapeLeaveTheField()
    {
        Opened o;
        open(o, QStringLiteral("10:10"));
        QSignalSpy ok(o.picker, &KAVTimePickerWidget::okClicked);
        o.button(QStringLiteral("pb_hour3"))->click();
        o.button(QStringLiteral("pushButtonCancel"))->click();
        QVERIFY(!o.picker->isVisible());
        // Opening again starts from the field's time, so the hour 3 chosen before Cancel must be
        // gone.
        o.edit.findChild<QToolButton *>()->click();
        QCOMPARE(o.checked(), QStringList({"10", ":10"}));
        QTest::keyClick(o.picker, Qt::Key_Escape);
        QVERIFY(!o.picker->isVisible());
        QCOMPARE(ok.size(), 0);
        QCOMPARE(o.edit.text(), QStringLiteral("10:10"));
    }
    void pickerWindow()
    {
        KAVTimeEdit edit;
        auto *picker = edit.findChild<KAVTimePickerWidget *>();
        QCOMPARE(picker->windowTitle(), QStringLiteral("Uhrzeit auswählen"));
        QVERIFY(picker->windowFlags() & Qt::WindowStaysOnTopHint);
        // The type is a combination of bits that other window types share, so it is compared under
        // the mask instead of being tested with a single AND.
        QCOMPARE(picker->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
        QCOMPARE(picker->size(), QSize(360, 112));
        const auto buttons = picker->findChildren<QPushButton *>(QRegularExpression(QStringLiteral("^pb_")));
        // 24 hours plus 12 minutes in steps of five; the prefix leaves out the OK and Cancel
        // buttons.
        QCOMPARE(buttons.size(), 36);
        // Auto-exclusive buttons uncheck each other within one group. An hour and a minute are
        // checked together in the tests above, so the two sets must not form a single group.
        for (QPushButton *b : buttons)
            QVERIFY(b->isFlat() && b->isCheckable() && b->autoExclusive());
    }
};

OVX_TEST_CLASS(TestTimeValidator)
OVX_TEST_CLASS(TestTimeEdit)
OVX_TEST_CLASS(TestTimePicker)
#include "tst_time.moc"
