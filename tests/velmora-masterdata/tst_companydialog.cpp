// The company dialog of the defect editor: what OK and Cancel give back, and the personal-data
// notice it shows to German users (languages 42 and 53) until they tick it off.
#include "ovxtest.h"
#include "recordedboxes.h"
#include "woxcompanydialog.h"
#include "woxkeys.h"
#include "woxresources.h"
#include "woxtooltips.h"

#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QToolTip>

namespace {
const QString NoticeTitle = QStringLiteral("Erfassung personenbezogener Daten");

// Fields are found by object name. findChild() returns null for an unknown name and the call
// through it would crash, so renaming a field in the dialog means changing it here as well.
void fill(WOXCompanyDialog &dialog, const QString &company, const QString &type, const QString &firstname,
          const QString &lastname)
{
    dialog.findChild<QLineEdit *>("leCompany")->setText(company);
    dialog.findChild<QLineEdit *>("leType")->setText(type);
    dialog.findChild<QLineEdit *>("leFirstName")->setText(firstname);
    dialog.findChild<QLineEdit *>("leName")->setText(lastname);
}

// click() runs the button's slots before it returns, so callers can read the result on the next
// line. It works on a dialog that was never shown, but does nothing on a disabled button.
void click(WOXCompanyDialog &dialog, const char *button)
{
    dialog.findChild<QPushButton *>(button)->click();
}
} // namespace

// Most tests drive the dialog without showing it: they fill fields, click a button, then compare
// the dialog's result and texts with the boxes the recorder caught. Only the tooltip test needs a
// visible window.
class TestWoxCompanyDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { woxInitResources(); }
    void init()
    {
        ovxtest::clearSettings();
        // Every test and data row starts in German with no stored tick, so the notice is due
        // unless the test changes the language.
        QSettings().setValue(WoxKeys::Language, 42);
        // The help switch is shared by the whole process; resetting it here also covers a test
        // that failed before switching it off.
        setHelpToolTipsActive(false);
    }

    void form()
    {
        WOXCompanyDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Gewerk / Baufirma anlegen"));
        QCOMPARE(dialog.findChild<QLabel *>("lblType")->text(), QStringLiteral("Gewerk:"));
        QCOMPARE(dialog.findChild<QLabel *>("lblCompany")->text(), QStringLiteral("Firma:"));
        QCOMPARE(dialog.findChild<QGroupBox *>("groupBox_2")->title(), QStringLiteral("Ansprechpartner"));
        // At least 400 x 210, and never less than its fields need.
        QCOMPARE(dialog.minimumSize(), QSize(400, 210).expandedTo(dialog.minimumSizeHint()));
        // The dialog opens at its minimum. If its fields needed 430 x 190, both sizes would be 430
        // x 210, as expandedTo() takes the larger value of each dimension.
        QCOMPARE(dialog.size(), dialog.minimumSize());
        QCOMPARE(dialog.maximumSize(), QSize(750, 300));
        // Some Qt versions give dialogs the title bar's question mark by default, so the flag has
        // to be absent explicitly.
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
        QVERIFY(dialog.toolTip().isEmpty());
        setHelpToolTipsActive(true);
        // A second dialog is built after the switch, since the first was created with help off and
        // has no tooltip.
        WOXCompanyDialog helped;
        QCOMPARE(helped.toolTip(), WOXTooltips::instance()->text(67));
    }

    // With nothing entered, OK ends like Cancel, and the personal-data notice stays away because
    // there is nothing to record.
    void okWithAllFieldsEmptyRejects()
    {
        ovxtest::RecordedBoxes recorded;
        WOXCompanyDialog dialog;
        click(dialog, "pbOk");
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(recorded.asked.isEmpty());
    }

    void okTakesTheTextsUntrimmed_data()
    {
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("firstname");
        QTest::addColumn<QString>("lastname");
        QTest::newRow("all") << "Müller GmbH" << "Maler" << "Anna" << "Müller";
        // One filled field is enough for OK to accept, whichever of the four it is in this row.
        QTest::newRow("first name only") << "" << "" << "Anna" << "";
        // Two blanks are not an empty text: OK accepts them, and company() must return both blanks
        // unchanged.
        QTest::newRow("blanks count") << "  " << "" << "" << "";
    }
    void okTakesTheTextsUntrimmed()
    {
        QFETCH(QString, company);
        QFETCH(QString, type);
        QFETCH(QString, firstname);
        QFETCH(QString, lastname);
        ovxtest::RecordedBoxes recorded;
        WOXCompanyDialog dialog;
        fill(dialog, company, type, firstname, lastname);
        click(dialog, "pbOk");
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.company(), company);
        QCOMPARE(dialog.type(), type);
        QCOMPARE(dialog.firstname(), firstname);
        QCOMPARE(dialog.lastname(), lastname);
        // Comparing the whole list of titles proves that exactly one box appeared, and that it was
        // the notice.
        QCOMPARE(recorded.titles(), QStringList{NoticeTitle});
    }

    // The same dialog is used twice, first OK and then Cancel. The check in between shows that the
    // texts had been taken, so their being empty afterwards is the work of Cancel.
    void cancelEmptiesTheTexts()
    {
        ovxtest::RecordedBoxes recorded;
        WOXCompanyDialog dialog;
        fill(dialog, "Firma", "Gewerk", "Vor", "Nach");
        click(dialog, "pbOk");
        QCOMPARE(dialog.company(), QStringLiteral("Firma"));
        click(dialog, "pbCancel");
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(dialog.company().isEmpty() && dialog.type().isEmpty() && dialog.firstname().isEmpty()
                && dialog.lastname().isEmpty());
    }

    // The setting's number decides, not the system locale: 42 and 53 bring the notice, while the
    // other three accept the dialog without a box.
    void noticeOnlyForGerman_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("shown");
        QTest::newRow("German 42") << 42 << true;
        QTest::newRow("German variant 53") << 53 << true;
        QTest::newRow("British English 31") << 31 << false;
        QTest::newRow("Spanish 111") << 111 << false;
        QTest::newRow("user-made 54") << 54 << false;
    }
    void noticeOnlyForGerman()
    {
        QFETCH(int, language);
        QFETCH(bool, shown);
        // Replaces the 42 written by init(), before the dialog is created and so before it can
        // read the setting.
        QSettings().setValue(WoxKeys::Language, language);
        ovxtest::RecordedBoxes recorded;
        WOXCompanyDialog dialog;
        fill(dialog, "", "", "Anna", "");
        click(dialog, "pbOk");
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(recorded.asked.size(), shown ? 1 : 0);
        // QCOMPARE leaves the function when the count differs, so first() is reached only with one
        // box recorded.
        if (shown) {
            const ovx::Message &box = recorded.asked.first();
            QCOMPARE(box.icon, ovx::BoxIcon::Information);
            // The box must belong to this dialog, not to the main window or to none.
            QCOMPARE(box.window, &dialog);
            QCOMPARE(box.checkBoxText, QStringLiteral("Diese Meldung nicht mehr anzeigen"));
            QVERIFY(!box.checkBoxChecked);
            QVERIFY(box.text.contains("Muster-Einwilligungserklärung: <a href="));
            // The text holds an anchor tag, which shows as a link only when the box treats it as
            // rich text.
            QVERIFY(box.richText);
            QVERIFY(box.text.contains("Dropbox"));
        }
    }

    void noticeUntilTickedOff()
    {
        ovxtest::RecordedBoxes recorded;
        // The first OK shows the notice and leaves it unticked, so the second shows it again and
        // ticks it; the third shows none. That makes two boxes for three accepted dialogs. Each
        // round builds a new dialog, so the choice has to come from the settings.
        for (bool tick : {false, true, false}) {
            WOXCompanyDialog dialog;
            fill(dialog, "Firma", "", "", "");
            // The answer is queued before the click because the box opens and is answered inside
            // it.
            recorded.answer(ovx::BoxButton::Ok, tick);
            click(dialog, "pbOk");
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        }
        // The third OK came after the tick: no third notice, and the choice is stored.
        QCOMPARE(recorded.asked.size(), 2);
        QCOMPARE(QSettings().value(WoxKeys::DontShowDataProtectionMsg).toBool(), true);
    }

    void helpToolTipOnce()
    {
        setHelpToolTipsActive(true);
        WOXCompanyDialog dialog;
        dialog.show();
        // Sending the event directly avoids waiting for the mouse to rest. The local point lies
        // inside the dialog, and the global one is where the tip would appear.
        QHelpEvent first(QEvent::ToolTip, QPoint(5, 5), dialog.mapToGlobal(QPoint(5, 5)));
        QVERIFY(QCoreApplication::sendEvent(&dialog, &first));
        QCOMPARE(QToolTip::text(), WOXTooltips::instance()->text(67));
        QHelpEvent second(QEvent::ToolTip, QPoint(5, 5), dialog.mapToGlobal(QPoint(5, 5)));
        QVERIFY(QCoreApplication::sendEvent(&dialog, &second));
        // sendEvent() still returns true although the event is ignored, which is how QWidget
        // treats a tooltip request when it has no text. Being ignored therefore shows that the
        // help is not offered a second time.
        QVERIFY(!second.isAccepted());
        // Qt hides a tip after a short delay, so its disappearance is polled instead of checked at
        // once.
        QTRY_VERIFY(!QToolTip::isVisible());
        setHelpToolTipsActive(false);
    }
};

OVX_TEST_CLASS(TestWoxCompanyDialog)
#include "tst_companydialog.moc"
