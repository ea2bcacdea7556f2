// The printout in the real main window: the print configuration commands, the preview dock
// and the report output commands.
#include "kavmainwindow.h"
#include "actionnamed.h"
#include "kavprintoutwiring.h"
#include "kavprintpreviewwidget.h"
#include "fakeservices.h"
#include "dialogrunner.h"
#include "ovxtest.h"
#include "printfixture.h"

#include <QAction>
#include <QDialog>
#include <QDockWidget>

// Triggers two configuration actions of a real main window by name and compares the class names of
// the dialogs they open, then looks for the preview widget inside its dock. kavWirePrintout has to
// run before the window is built, and cleanup resets the services so that the wiring does not
// reach a later test.
class TestPrintWindow : public printtest::PrintTestCase
{
    Q_OBJECT
private slots:
    void configurationCommandsAndDock()
    {
        kavWirePrintout();
        KAVMainWindow window;
        QStringList shown;
        // Answers at once with Rejected, so nothing waits for a user.
        ovx::setDialogRunner([&](QDialog *dialog) {
            shown << QString::fromLatin1(dialog->metaObject()->className());
            return int(QDialog::Rejected);
        });
        for (const char *name : {"actionSchriftarten", "actionPrintoutSettings"}) {
            QAction *action = ovxtest::actionNamed(window.form().actions(), name);
            QVERIFY2(action->isEnabled(), name);
            action->trigger();
        }
        QCOMPARE(shown, (QStringList{"COvxConfigDialog", "COvxPrintoutSettings"}));
        auto *dock = window.findChild<QDockWidget *>(QStringLiteral("dockWidgetPrintPreview"));
        QVERIFY(dock);
        QVERIFY(qobject_cast<KAVPrintPreviewWidget *>(dock->widget()));
    }

    void cleanup()
    {
        // The services are reset first, then the base class does its own cleanup.
        kavServices() = KAVServices();
        PrintTestCase::cleanup();
    }
};

OVX_TEST_CLASS(TestPrintWindow)
#include "tst_printwindow.moc"
