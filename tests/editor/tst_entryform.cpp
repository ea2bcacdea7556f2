// The report form's layout and the state it shows: tabs and their help topics, the tab names,
// the synchronisation button, the line over the tabs, the dictation icon, the workforce count
// and the buttons whose part of the program is missing.
#include "ovxdates.h"
#include "entryfixture.h"
#include "kavallentrytablemodel.h"
#include "kavdocument.h"
#include "kavresources.h"
#include "kavrichtextedit.h"
#include "fakeservices.h"
#include "kavtableview.h"
#include "ovxtest.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>

using namespace editortest;

// Tests of fixed layout build a bare KAVEntryWidget. Those that depend on report data use
// EntryFixture, which brings a diary, a document and the form together.
class TestEntryForm : public EntryTestCase
{
    Q_OBJECT
private slots:
    void tabNames()
    {
        KAVEntryWidget form;
        const QStringList titles{"Bautenstand", "Anwesende", "Störungen", "Bauablauf", "Vermerke", "Baustoffe",
                                 "Pläne und Dokumente", "Geräte und Maschinen"};
        auto *tabs = form.findChild<QTabWidget *>("tabWidget");
        QCOMPARE(tabs->count(), 8);
        QCOMPARE(tabs->currentIndex(), 0);
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(tabs->tabText(i), titles[i]);
            // The static name list and the real tab captions are compared with the same titles, so
            // renaming or moving a tab means changing both.
            QCOMPARE(KAVEntryWidget::tabName(i), titles[i]);
        }
        QCOMPARE(KAVEntryWidget::tabName(3), QStringLiteral("Bauablauf"));
        // The indexes just outside 0 to 7 must give an empty string.
        QCOMPARE(KAVEntryWidget::tabName(-1), QString());
        QCOMPARE(KAVEntryWidget::tabName(8), QString());
        // The page object names do not follow the tab order: tabData5 is at index 3 and tabData4
        // at index 4. The lower-case d in tabdata8 matters too, because findChild compares names
        // exactly.
        QCOMPARE(form.findChild<QWidget *>("tabData5"), tabs->widget(3));
        QCOMPARE(form.findChild<QWidget *>("tabData4"), tabs->widget(4));
        QCOMPARE(form.findChild<QWidget *>("tabdata8"), tabs->widget(7));
    }

    // Each tab's help button asks for its page's topic: the fourth tab for 5, the fifth for 4.
    void helpButtonsNameTheirTopics()
    {
        KAVEntryWidget form;
        // The spy has to exist before the first click, as it records only signals emitted after
        // its creation.
        QSignalSpy help(&form, &KAVEntryWidget::doOpenHelp);
        form.updateGui();
        auto *tabs = form.findChild<QTabWidget *>("tabWidget");
        // The position is the page and the value is both the number in the button's name and the
        // topic it asks for. Page 3 therefore holds pushButton_help5 and must emit 5.
        const QList<int> topics{1, 2, 3, 5, 4, 6, 7, 8};
        for (int page = 0; page < 8; ++page) {
            auto *button = form.findChild<QPushButton *>(QStringLiteral("pushButton_help%1").arg(topics[page]));
            QVERIFY(tabs->widget(page)->isAncestorOf(button));
            QVERIFY(button->text().isEmpty());
            QVERIFY(!button->icon().isNull());
            // The third page's button keeps the arrow; the other seven show the pointing hand.
            QCOMPARE(button->cursor().shape(), page == 2 ? Qt::ArrowCursor : Qt::PointingHandCursor);
            button->click();
        }
        QList<int> asked;
        for (const QList<QVariant> &call : help)
            asked << call.first().toInt();
        // Comparing whole lists also proves that each click emitted exactly one request, in page
        // order.
        QCOMPARE(asked, topics);
    }

    // The visible children are recorded before the switch is used, and the same set must be
    // visible after turning it on and off again. Anything else that the switch shows or hides
    // fails the comparison.
    void synchButtonAloneFollowsItsSwitch()
    {
        KAVEntryWidget form;
        // A child reports itself visible only when its parents are shown too, so without this call
        // the recorded list would be empty. Widgets on the tabs behind the current one are rightly
        // missing from it.
        form.show();
        QList<QWidget *> shown;
        for (QWidget *child : form.findChildren<QWidget *>())
            if (child->isVisible())
                shown << child;
        auto *synch = form.findChild<QPushButton *>("pbSynch");
        QVERIFY(!synch->isVisible());
        QCOMPARE(synch->styleSheet(), QStringLiteral("text-align:left;"));
        form.setSynchButtonVisible(true);
        QVERIFY(synch->isVisible());
        form.setSynchButtonVisible(false);
        QVERIFY(!synch->isVisible());
        for (QWidget *child : form.findChildren<QWidget *>())
            QCOMPARE(child->isVisible(), shown.contains(child));
        // Saving and discarding go through the commands, never through these buttons.
        QVERIFY(!form.findChild<QPushButton *>("pushButtonSave")->isVisible());
        QVERIFY(!form.findChild<QPushButton *>("pushButtonRevert")->isVisible());
    }

    void fieldsAndButtons()
    {
        KAVEntryWidget form;
        QCOMPARE(form.minimumSize(), QSize(0, 410));
        // A form without a document shows an empty line, not the text for a missing selection.
        QCOMPARE(form.findChild<QLabel *>("labelEntryInfo")->text(), QString());
        for (const char *name : {"pbPrintTimeRecording", "pbPrintDfcyList", "pbPrintDelayList",
                                 "pbPrintObstructionList", "pbPrintMeasureList", "pbPrintDirectiveList", "pbPrintAuxiliaryServiceList",
                                 "pbPrintMaterialList", "pbPrintDeliveryList", "pbPrintEquipmentList"}) {
            auto *button = form.findChild<QPushButton *>(name);
            // The pointer is tested first, so a missing button fails with its name instead of
            // being dereferenced.
            QVERIFY2(button && button->text().isEmpty() && !button->icon().isNull(), name);
        }
        // The search goes by class as well as name, so a grid replaced by another kind of view
        // counts as missing.
        for (const char *name : GridNames)
            QVERIFY2(form.findChild<KAVTableView *>(name), name);
        for (const char *name : {"entrydataProgress", "entrydataSpecialIncident", "entrydataIntervention",
                                 "entrydataTests", "entrydataNotice"}) {
            auto *field = form.findChild<KAVRichTextEdit *>(name);
            QVERIFY2(field && field->completer(), name);
        }
        // The notes' print switch is smaller than its twin.
        const QFont notice = form.findChild<QCheckBox *>("entrydataPrintNotice")->font();
        // Only the smaller font has a fixed size. The twin may have any size except 8.
        QCOMPARE(notice.pointSize(), 8);
        QVERIFY(form.findChild<QCheckBox *>("entrydataPrintTelephoneNotice")->font().pointSize() != 8);
        QCOMPARE(form.findChild<QPushButton *>("pushButtonPhotos3")->toolTip(), QString());
        QCOMPARE(form.findChild<QPushButton *>("pushButtonPhotos2")->toolTip(),
                 QStringLiteral("Anklicken um Fotos zu bearbeiten"));
    }

    // The line over the tabs in every report state.
    void infoLine_data()
    {
        // The author adds two things, the suffix after the number and the second line, while an
        // unfinished report adds only the word in brackets. The rows cover both switches
        // separately and together.
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("author");
        QTest::addColumn<bool>("finished");
        QTest::addColumn<QString>("line");
        QTest::newRow("draft by AB") << "Neubau" << "AB" << false
                                     << "<b>Projekt: Neubau, Baubericht 012-AB (Entwurf) vom 05.03.2024<br>"
                                        "Bericht erstellt von: AB</b>";
        QTest::newRow("finished, no author") << "Neubau" << "" << true
                                             << "<b>Projekt: Neubau, Baubericht 012 vom 05.03.2024</b>";
        QTest::newRow("draft, no author") << "Neubau" << "" << false
                                          << "<b>Projekt: Neubau, Baubericht 012 (Entwurf) vom 05.03.2024</b>";
        // A value that looks like a placeholder or HTML is shown as typed.
        QTest::newRow("placeholder in name") << "Haus %1 <A&B>" << "" << true
                                             << "<b>Projekt: Haus %1 &lt;A&amp;B&gt;, Baubericht 012 vom 05.03.2024</b>";
    }
    void infoLine()
    {
        QFETCH(QString, project);
        QFETCH(QString, author);
        QFETCH(bool, finished);
        QFETCH(QString, line);
        // This keeps a copy of the current default locale. The expected lines spell the date the
        // German way, 05.03.2024, so the default has to be German during the call.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // In the last row the project name contains %1. Chained arg() calls would put a later
        // value there, turning "Haus %1" into "Haus 012". The angle brackets and ampersand must
        // come back escaped, since the line itself is HTML.
        const QString shown = KAVEntryWidget::entryInfoText(project, "012", author, QDate(2024, 3, 5), finished);
        // The locale is restored before the comparison because a failing QCOMPARE returns at once
        // and would leave German set for the tests that follow.
        QLocale::setDefault(before);
        QCOMPARE(shown, line);
    }

    // One form is taken through its states in order: a draft with an author, a report without
    // workers, a finished report, no selection, and a closed document.
    void stateOfTheReports()
    {
        EntryFixture f;
        QVERIFY(f.isValid());
        auto *info = f.widget<QLabel>("labelEntryInfo");
        auto *count = f.widget<QLabel>("labelWorkforceCount");
        // Unlike infoLine(), this test leaves the default locale alone and takes the expected date
        // from the helper.
        const QString date = ovx::shortDateText(QDate(2024, 3, 4));
        QCOMPARE(info->text(),
                 QStringLiteral("<b>Projekt: Neubau Halle 3, Baubericht 001-AB (Entwurf) vom %1<br>Bericht erstellt "
                                "von: AB</b>")
                     .arg(date));
        QCOMPARE(count->text(), QStringLiteral("7 Personen"));
        f.form->actionGoto(1);
        // A report without workers still shows a count of zero. The label is empty only when no
        // report is selected, as checked below.
        QCOMPARE(count->text(), QStringLiteral("0 Personen"));
        f.form->actionGoto(2);
        // The number followed directly by "vom" rules out both an author suffix and the draft
        // mark. Rows count from 0, so row 2 is report 003.
        QVERIFY(info->text().contains("Baubericht 003 vom"));
        QVERIFY(!info->text().contains("Entwurf"));
        // Row -1 stands for no selected report.
        f.form->actionGoto(-1);
        QCOMPARE(info->text(), QStringLiteral("<b>Kein Bericht ausgewählt.</b>"));
        QCOMPARE(count->text(), QString());
        f.form->slotDocumentClosed(f.doc);
        // Closing the document clears the line completely, which differs from the message shown
        // when a document is open without a selected report.
        QCOMPARE(info->text(), QString());
        QVERIFY(!f.widget<QWidget>("entrydataInspectionDate")->isEnabled());
    }

    // With false the fixture starts without a report, so the form must reach the same state by
    // itself that actionGoto(-1) produces above.
    void emptyDiaryIsReadOnly()
    {
        EntryFixture f(false);
        QCOMPARE(f.form->currentRow(), -1);
        QCOMPARE(f.widget<QLabel>("labelEntryInfo")->text(), QStringLiteral("<b>Kein Bericht ausgewählt.</b>"));
        QCOMPARE(f.widget<QLabel>("labelWorkforceCount")->text(), QString());
        // isEnabled() is also false when a parent is disabled, so the fields may be locked one by
        // one or through their container.
        for (const char *name : {"entrydataInspectionDate", "entrydataEnvWeather1", "entrydataProgress",
                                 "entrydataPrintNotice"})
            QVERIFY2(!f.widget<QWidget>(name)->isEnabled(), name);
    }

    void dictationIcon_data()
    {
        QTest::addColumn<QVariant>("audioId");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("icon");
        QTest::newRow("none") << QVariant(0) << 0 << "icon-dictation-none.png";
        // A null id must act like 0: no dictation.
        QTest::newRow("empty") << QVariant() << 0 << "icon-dictation-none.png";
        QTest::newRow("pending") << QVariant(5) << 1 << "icon-dictation-pending.png";
        QTest::newRow("completed") << QVariant(5) << 2 << "icon-dictation-completed.png";
        // Only status 1 and 2 have an icon of their own; here 3 falls back to the one for no
        // dictation.
        QTest::newRow("other status") << QVariant(5) << 3 << "icon-dictation-none.png";
        QTest::newRow("missing row") << QVariant(6) << 2 << "icon-dictation-none.png";
    }
    void dictationIcon()
    {
        QFETCH(QVariant, audioId);
        QFETCH(int, status);
        QFETCH(QString, icon);
        EntryFixture f(true, {{"progress_audio_id", audioId}});
        // The table gets a single recording with id 5. In the "missing row" case the report points
        // to 6, so the completed status of row 5 must not show up in the icon.
        f.diary.insert("audio", {{"id", 5}, {"recording", QByteArray("RIFF")}, {"recording_date", "2024-03-04"},
                                 {"recording_time", "10:00:00"}, {"recording_status", status}});
        // The recording is added after the fixture has built its form, so the form is refreshed
        // before the icon is read.
        f.form->updateGui();
        // QIcon has no equality operator, so both icons are rendered at 16 pixels and compared as
        // images.
        const QImage shown = f.widget<QPushButton>("pbAudio")->icon().pixmap(16).toImage();
        QCOMPARE(shown, QIcon(":/KAVMainWindow/Resources/" + icon).pixmap(16).toImage());
    }
};

OVX_TEST_CLASS(TestEntryForm)
#include "tst_entryform.moc"
