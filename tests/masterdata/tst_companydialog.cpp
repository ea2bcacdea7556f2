// The new person or company dialog: its three modes, what OK and Cancel give back, and the
// personal-data notice it shows to German users until they tick it off.
#include "diaryfixture.h"
#include "kavcompanydialog.h"
#include "kavdocument.h"
#include "kavresources.h"
#include "ovxtest.h"
#include "recordedboxes.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>

// modes() passes the enum through a test data column, which stores values as QVariant, so the type
// must be known to the meta-type system. The macro has to stand at global scope and ahead of the
// first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(KAVCompanyDialog::Choice)

namespace {
const QString NoticeTitle = QString::fromUtf8("Erfassung personenbezogener Daten");

// The fields are found by object name. findChild gives null for a name that is not there, so
// renaming a widget in the form crashes the tests at this point instead of failing a comparison.
void fill(KAVCompanyDialog &dialog, const QString &company, const QString &name, const QString &type)
{
    dialog.findChild<QLineEdit *>("le_company")->setText(company);
    dialog.findChild<QLineEdit *>("le_name")->setText(name);
    dialog.findChild<QLineEdit *>("le_type")->setText(type);
}

// click() runs the connected slots before it returns, so the dialogs need no exec() or event loop
// and callers can read result() on the next line.
void clickOk(KAVCompanyDialog &dialog)
{
    dialog.findChild<QPushButton *>("pBt_ok")->click();
}
} // namespace

class TestCompanyDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { kavInitResources(); }
    // QTest runs this before each test function and again for each data row, so a notice ticked
    // off in one case cannot silence it in the next. The language is set after the clearing, which
    // would otherwise remove it.
    void init()
    {
        ovxtest::clearSettings();
        // Whatever the machine's language: British English, which shows no personal-data notice.
        QSettings().setValue("language", 31);
    }

    void modes_data()
    {
        QTest::addColumn<KAVCompanyDialog::Choice>("choice");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("typeLabel");
        QTest::addColumn<bool>("chooses");
        QTest::addColumn<int>("kind");
        QTest::newRow("company") << KAVCompanyDialog::Choice::Company << "Gewerk / Baufirma anlegen" << "Gewerk:" << false << 2;
        QTest::newRow("person") << KAVCompanyDialog::Choice::Person << "Am Bau beteiligte Person anlegen" << "Typ:" << false << 1;
        // With both kinds on offer the dialog starts as a company: label "Gewerk:" and kind 2, as
        // in the first row, but with the group for changing the type in view.
        QTest::newRow("either") << KAVCompanyDialog::Choice::PersonOrCompany << "Am Bau beteiligte Person / Baufirma anlegen" << "Gewerk:" << true << 2;
    }
    void modes()
    {
        QFETCH(KAVCompanyDialog::Choice, choice);
        QFETCH(QString, title);
        QFETCH(QString, typeLabel);
        QFETCH(bool, chooses);
        QFETCH(int, kind);
        KAVCompanyDialog dialog(choice);
        QCOMPARE(dialog.windowTitle(), title);
        QCOMPARE(dialog.toolTip(), title);
        QCOMPARE(dialog.findChild<QLabel *>("lbl_type")->text(), typeLabel);
        // The dialog is never shown, so isVisible() would be false in all three modes. isHidden()
        // tells whether the group itself was hidden.
        QCOMPARE(!dialog.findChild<QGroupBox *>("gBx_changeType")->isHidden(), chooses);
        if (!chooses)
            QCOMPARE(dialog.height(), 125);
        QCOMPARE(dialog.enteredKind(), kind);
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    }

    void choosingThePerson()
    {
        KAVCompanyDialog dialog(KAVCompanyDialog::Choice::PersonOrCompany);
        // setChecked() emits toggled but not clicked, so the label must follow the state of the
        // button and not a mouse click. Going back to the company below checks the other direction
        // as well.
        dialog.findChild<QRadioButton *>("rdBt_addPerson")->setChecked(true);
        QCOMPARE(dialog.enteredKind(), 1);
        QCOMPARE(dialog.findChild<QLabel *>("lbl_type")->text(), QString("Typ:"));
        dialog.findChild<QRadioButton *>("rdBt_addCompany")->setChecked(true);
        QCOMPARE(dialog.enteredKind(), 2);
        QCOMPARE(dialog.findChild<QLabel *>("lbl_type")->text(), QString("Gewerk:"));
    }

    void okWithTexts_data()
    {
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("result");
        // A new QDialog already has the result Rejected (0), so this row shows that OK did not
        // accept, not that it closed the dialog.
        QTest::newRow("all empty: rejected") << "" << "" << "" << int(QDialog::Rejected);
        QTest::newRow("only the last name") << "" << "Meier" << "" << int(QDialog::Accepted);
        // Two blanks are enough for OK to accept, so the check for empty input works on the
        // untrimmed text. The next row shows that "Bau AG " and " Meier" also come back with their
        // blanks.
        QTest::newRow("blanks count as text") << "  " << "" << "" << int(QDialog::Accepted);
        QTest::newRow("all three, untrimmed") << "Bau AG " << " Meier" << "Rohbau" << int(QDialog::Accepted);
    }
    void okWithTexts()
    {
        QFETCH(QString, company);
        QFETCH(QString, name);
        QFETCH(QString, type);
        QFETCH(int, result);
        ovxtest::RecordedBoxes recorded;
        KAVCompanyDialog dialog(KAVCompanyDialog::Choice::Company);
        fill(dialog, company, name, type);
        clickOk(dialog);
        QCOMPARE(dialog.result(), result);
        QCOMPARE(dialog.enteredCompanyText(), company);
        QCOMPARE(dialog.enteredNameText(), name);
        QCOMPARE(dialog.enteredTypeText(), type);
        // Holds for the rejected row too: OK with three empty fields is refused without a message.
        QVERIFY(recorded.asked.isEmpty());
    }

    void cancelForgetsTheTexts()
    {
        KAVCompanyDialog dialog(KAVCompanyDialog::Choice::Person);
        fill(dialog, "Bau AG", "Meier", "Polier");
        // OK comes first to bring the result to Accepted with texts entered. Without it, the
        // Rejected below would also be met by the initial value, and the test would not show that
        // Cancel undoes an earlier OK.
        clickOk(dialog);
        dialog.findChild<QPushButton *>("pBt_cancel")->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(dialog.enteredCompanyText().isEmpty());
        QVERIFY(dialog.enteredNameText().isEmpty());
        QVERIFY(dialog.enteredTypeText().isEmpty());
    }

    void noticeForGermanUsers()
    {
        ovxtest::RecordedBoxes recorded;
        QSettings().setValue("language", 42);
        // The first pass confirms the notice without the tick, the second with it. That the second
        // pass still gets the notice shows that OK alone does not switch it off.
        for (bool tick : {false, true}) {
            KAVCompanyDialog dialog(KAVCompanyDialog::Choice::Company);
            fill(dialog, "Bau AG", "", "");
            // The answer must be ready before the click, because the notice is asked and answered
            // while click() runs.
            recorded.answer(ovx::BoxButton::Ok, tick);
            clickOk(dialog);
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            // Compared inside the loop because the recorded pointer is valid only until the dialog
            // of this pass is destroyed.
            QCOMPARE(recorded.asked.last().window, &dialog);
        }
        QCOMPARE(recorded.titles(), (QStringList{NoticeTitle, NoticeTitle}));
        QCOMPARE(recorded.asked.last().checkBoxText, QString("Diese Meldung nicht mehr anzeigen"));
        QVERIFY(QSettings().value("Messages/dontShowDataProtectionMsg").toBool());

        // Ticked once: neither the dialog nor the document shows it again.
        KAVCompanyDialog dialog(KAVCompanyDialog::Choice::Company);
        fill(dialog, "Bau AG", "", "");
        clickOk(dialog);
        KAVDocument document(ovxtest::installedPort());
        document.showDataProtectionNotice();
        // Still the two boxes from the loop: the dialog and the document both follow the one
        // stored setting.
        QCOMPARE(recorded.asked.size(), 2);
    }

    void noNoticeInEnglish()
    {
        ovxtest::RecordedBoxes recorded;
        QSettings().setValue("language", 31);
        KAVCompanyDialog dialog(KAVCompanyDialog::Choice::Person);
        fill(dialog, "", "Smith", "");
        clickOk(dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(recorded.asked.isEmpty());
    }
};

OVX_TEST_CLASS(TestCompanyDialog)
#include "tst_companydialog.moc"
