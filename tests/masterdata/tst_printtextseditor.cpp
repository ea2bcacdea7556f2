// The printout texts editor as the main window opens it over the program's printout texts: OK
// stores the edits, Cancel, Escape and the close button discard them after asking (or stay
// open), and the factory reset waits for OK.
#include "covxtexts.h"
#include "kavmainwindow.h"
#include "kavprinttextmodel.h"
#include "kavprintoutwiring.h"
#include "masterdatafixture.h"
#include "ovxtest.h"
#include "recordedboxes.h"

#include <QAction>
#include <QDialog>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QToolButton>

using mdtest::WindowFixture;

namespace {
const QString Caption = QStringLiteral("Bild %1 von %2 von Leistungsstand");

// The dialog edits the same model from which the program takes its texts. An edit is therefore
// visible through COvxTexts before OK, and leaving by another way has to undo it.
KAVPrintTextModel *model()
{
    return COvxTexts::instance()->model();
}

// Edits the text of the caption in the editor's table.
void edit(QDialog *dialog, const QString &text)
{
    // The row is looked up by its default wording because the sorted rows do not follow the
    // caption numbers. The texts passed in keep both %1 and %2, so the parameter check has nothing
    // to ask.
    auto *view = dialog->findChild<QTableView *>("tableView");
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        if (view->model()->index(row, 0).data().toString() == Caption)
            view->model()->setData(view->model()->index(row, 1), text, Qt::EditRole);
    }
}

int captionNumber()
{
    return model()->defaults().indexOf(Caption);
}
} // namespace

class TestPrintTextsEditor : public mdtest::MasterDataTestCase
{
    Q_OBJECT
private slots:
    // This slot takes the place of the base class's init(), which therefore has to be called by
    // hand; cleanup() does the same.
    void init()
    {
        MasterDataTestCase::init();
        kavWirePrintout();
        // The program's one model follows the settings of this test.
        model()->discardChanges();
    }
    void cleanup()
    {
        MasterDataTestCase::cleanup();
    }

    void okStores()
    {
        WindowFixture f;
        QVERIFY(f.window->form().actionDrucktexte->isEnabled());
        // -1 is neither Accepted nor Rejected, so the comparison also fails if the callback did
        // not run.
        int result = -1;
        f.triggerWith("actionDrucktexte", [&](QDialog *dialog) {
            edit(dialog, "Foto %2/%1");
            dialog->findChild<QPushButton *>("pushButtonOk")->click();
            result = dialog->result();
            return result;
        });
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(COvxTexts::instance()->text(captionNumber()), QString("Foto %2/%1"));
        QSettings settings;
        QCOMPARE(settings.value(KAVPrintTextModel::settingsGroup() + "/version").toInt(), 3);
        QVERIFY(settings.contains("Geometries/PrintTexts/Geometry"));
        QVERIFY(settings.contains("Geometries/PrintTexts/HeaderH"));
    }

    // Cancel, Escape and the close button ask before the edits go; declining keeps the dialog
    // open with the edit.
    void otherWaysOutAsk_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("cancel") << "cancel";
        QTest::newRow("escape") << "escape";
        QTest::newRow("close button") << "close";
    }
    void otherWaysOutAsk()
    {
        QFETCH(QString, way);
        ovxtest::RecordedBoxes recorded;
        WindowFixture f;
        QList<int> results;
        QStringList shown;
        f.triggerWith("actionDrucktexte", [&](QDialog *dialog) {
            // The dialog has to be visible: QDialog's close handling calls reject() only then, and
            // isVisible() is recorded below.
            dialog->show();
            edit(dialog, "Foto %1 von %2");
            auto leave = [&] {
                if (way == "cancel")
                    dialog->findChild<QPushButton *>("pushButtonCancel")->click();
                else if (way == "escape")
                    QTest::keyClick(dialog, Qt::Key_Escape);
                else
                    dialog->close();
            };
            // The answer must be queued before leaving, since the box is answered while leave()
            // runs. Abort declines the discarding, Ok in the second attempt agrees to it.
            recorded.answer(ovx::BoxButton::Abort);
            leave();
            results << dialog->result() << int(dialog->isVisible());
            shown << COvxTexts::instance()->text(captionNumber());
            recorded.answer(ovx::BoxButton::Ok);
            leave();
            results << dialog->result() << int(dialog->isVisible());
            return dialog->result();
        });
        // After the first attempt the result is 0 and the dialog visible, after the second it is
        // Rejected, also 0, and hidden. Only the visibility tells the two apart.
        QCOMPARE(results, (QList<int>{0, 1, int(QDialog::Rejected), 0}));
        // Taken after the declined attempt: the edit is still in the shared model.
        QCOMPARE(shown, QStringList{"Foto %1 von %2"});
        QCOMPARE(recorded.titles(), (QStringList{"Änderungen verwerfen", "Änderungen verwerfen"}));
        QCOMPARE(COvxTexts::instance()->text(captionNumber()), Caption);
    }

    // The factory reset replaces stored texts only with OK; Cancel keeps them.
    void factoryReset()
    {
        ovxtest::RecordedBoxes recorded;
        WindowFixture f;
        // This first run stores a text that differs from the default, so that the reset has
        // something to replace.
        f.triggerWith("actionDrucktexte", [&](QDialog *dialog) {
            edit(dialog, "Foto %1 von %2");
            dialog->findChild<QPushButton *>("pushButtonOk")->click();
            return dialog->result();
        });
        // Cancel has to come first. It must leave the stored text in place, which the round with
        // OK then replaces by the default.
        for (const char *button : {"pushButtonCancel", "pushButtonOk"}) {
            // Two answers wait in each round: one for the question of the reset itself, the other
            // for the question that Cancel can put before it discards changes.
            recorded.answer(ovx::BoxButton::Ok);
            recorded.answer(ovx::BoxButton::Ok);
            f.triggerWith("actionDrucktexte", [&](QDialog *dialog) {
                dialog->findChild<QToolButton *>("pb_factoryDefaults")->click();
                dialog->findChild<QPushButton *>(button)->click();
                return dialog->result();
            });
            // After the Cancel round the text is still "Foto %1 von %2"; after the OK round it is
            // the default wording again.
            QCOMPARE(COvxTexts::instance()->text(captionNumber()),
                     QByteArray(button) == "pushButtonOk" ? Caption : QString("Foto %1 von %2"));
        }
        QVERIFY(recorded.titles().contains("Auf Werkseinstellungen zurücksetzen"));
    }
};

OVX_TEST_CLASS(TestPrintTextsEditor)
#include "tst_printtextseditor.moc"
