// The dialogs and pickers of the main window and the report editor opened and cancelled as a
// user does, keys typed into them first: the diary stays unchanged (no save question when the
// program ends, the window's title as before). A colour chosen still marks the diary changed.
#include "covxcompanycombobox.h"
#include "diaryfixture.h"
#include "entryfixture.h"
#include "kavdataexportwiring.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "kaventrywidget.h"
#include "kavmainwindow.h"
#include "kavmasterdatawiring.h"
#include "kavphotoswiring.h"
#include "kavprintoutwiring.h"
#include "kavrichtextedit.h"
#include "kavspellcheckercompletertextedit.h"
#include "kavsqltablemodel.h"
#include "kavtableview.h"
#include "kavtimeedit.h"
#include "ovxtest.h"
#include "realboxes.h"
#include "windowdiary.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSqlQuery>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>

using namespace editortest;

namespace {

// Drives the real main window on a one-entry diary through its dialogs and pickers and checks
// whether the diary counts as changed afterwards. Window builds the application around the seeded
// draft, while DialogCloser, started before a dialog is opened, polls for modal dialogs, types
// into them and closes them from inside their own event loop. The data-driven test then has the
// report submit its edits and compares the change state and window title with those taken
// beforehand. A second test accepts a colour instead and looks for it in the stored text, so that
// the unchanged result is shown to mean something.
enum class Closing { Escape, Cancel, Accept };

// The progress text gives the colour test something to select, and the workforce row gives the
// company chooser a cell to open.
void oneDraftWithWorkforce(ovxtest::DiaryFixture &diary)
{
    diary.insert("entry", {{"id", 1}, {"number", "001 (Entwurf)"}, {"locked", 0}, {"user_id", ""},
                           {"inspection_date", "2024-03-04"}, {"progress", "Erdarbeiten"}});
    diary.insert("entry_workforce", {{"id", 11}, {"entry_id", 1}, {"comment", "Rohbau"}, {"person_count", 3},
                                     {"pos", 1}});
}

// Finds the button by its role first and by its German or English caption second, for dialogs
// without a standard button box. Returns null when neither search succeeds, which close() answers
// by rejecting the dialog.
QPushButton *cancelButton(QWidget *dialog)
{
    if (auto *box = dialog->findChild<QDialogButtonBox *>())
        if (QPushButton *button = box->button(QDialogButtonBox::Cancel))
            return button;
    for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
        // The mnemonic marker has to go before the comparison: a caption stored as "&Abbrechen"
        // would not match otherwise.
        const QString text = button->text().remove(QLatin1Char('&'));
        if (button->isVisible() && (text == QLatin1String("Abbrechen") || text == QLatin1String("Cancel")))
            return button;
    }
    return nullptr;
}

// Every modal dialog that comes up gets a key typed into its first line edit and is then
// closed as the row says; the font settings open their first font picker before. Each step
// runs queued, so that a dialog it opens comes up under this closer too.
class DialogCloser
{
public:
    explicit DialogCloser(Closing closing)
        : m_closing(closing)
    {
        // The timer keeps firing inside the nested event loop of a modal dialog, so the closer
        // works while the call that opened the dialog is still waiting. It has to exist before the
        // opener runs.
        QObject::connect(&m_timer, &QTimer::timeout, [this] { step(); });
        m_timer.start(10);
    }
    // Class names in the order the dialogs came up. The test compares the first one with its row
    // and prints the whole list on failure.
    QStringList shown;

private:
    void step()
    {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // The same dialog stays the active modal widget over several ticks, so without this check
        // it would be handled again every 10 ms.
        if (!dialog || m_seen.contains(dialog))
            return;
        m_seen << dialog;
        shown << QString::fromLatin1(dialog->metaObject()->className());
        QPointer<QDialog> guarded(dialog);
        // With the dialog as context, Qt drops the call if the dialog is destroyed first. Leaving
        // step() at once lets the timer tick again while the queued work sits in a nested dialog.
        QTimer::singleShot(0, dialog, [this, guarded] {
            if (!guarded)
                return;
            // Only a dialog with a child of this name takes this path. If the click opens a modal
            // picker, it returns after that picker has been closed by a later step(), so the outer
            // dialog has to be checked again below.
            if (QPushButton *font = guarded->findChild<QPushButton *>(QStringLiteral("fontButton0")))
                font->click();
            if (!guarded)
                return;
            // Gives the dialog an edit to throw away: cancelling an untouched dialog would not
            // show that typed input is dropped. Hidden, disabled and read-only fields are passed
            // over because a user could not type there.
            for (QLineEdit *edit : guarded->findChildren<QLineEdit *>()) {
                if (edit->isVisible() && edit->isEnabled() && !edit->isReadOnly()) {
                    edit->setFocus();
                    QTest::keyClicks(edit, QStringLiteral("7"));
                    break;
                }
            }
            close(guarded);
        });
    }
    void close(QDialog *dialog)
    {
        if (m_closing == Closing::Escape) {
            // Escape goes to the focused child, as a real key press would, so a child that handles
            // the key itself gets it first. Focus outside this dialog is ignored and the dialog
            // receives the key directly.
            QWidget *focus = QApplication::focusWidget();
            QTest::keyClick(focus && dialog->isAncestorOf(focus) ? focus : dialog, Qt::Key_Escape);
        } else if (m_closing == Closing::Accept) {
            if (auto *box = dialog->findChild<QDialogButtonBox *>())
                box->button(QDialogButtonBox::Ok)->click();
        } else if (QPushButton *button = cancelButton(dialog)) {
            button->click();
        }
        // A dialog still open is shut as its window's close box does.
        if (dialog->isVisible())
            dialog->reject();
    }

    Closing m_closing;
    QTimer m_timer;
    // Guarded pointers turn null when a dialog is deleted, so a later dialog allocated at the same
    // address is not taken for one already handled.
    QList<QPointer<QDialog>> m_seen;
};

// The main window as kavdesk builds it, with the subsystems whose dialogs are checked.
struct Window {
    explicit Window()
    {
        kavWirePrintout();
        kavWireMasterData();
        kavWireDataExport();
        kavWirePhotos();
        // The wiring calls above come first, so the subsystems are in place when the window is
        // built. The function passed here fills the diary.
        d = std::make_unique<WindowDiary>(oneDraftWithWorkforce);
        d->window->show();
        QCoreApplication::processEvents();
    }
    // Looks a child of the report form up by object name and type. The result is null if either
    // does not match, and callers here mostly use it unchecked.
    template <typename T> T *widget(const char *name) const
    {
        return d->form->findChild<T *>(QString::fromLatin1(name));
    }
    std::unique_ptr<WindowDiary> d;
};

// The click returns once the colour picker has been closed, so whatever is to answer the picker
// must be scheduled before this call.
void clickColourButton(Window &w)
{
    w.widget<KAVRichTextEdit>("entrydataProgress")->findChild<QPushButton *>("btnForegroundColor")->click();
}

} // namespace

class TestCancelledDialogs : public EntryTestCase
{
    Q_OBJECT
private slots:
    void cancelledDialogLeavesTheDiaryUnchanged_data()
    {
        // The values "colour", "date", "time" and "company" select a branch of the test; any other
        // opener is the name of an action to trigger.
        QTest::addColumn<QString>("opener");
        QTest::addColumn<int>("closing");
        QTest::addColumn<QString>("dialog"); // the first dialog that came up; empty: a picker window
        const int escape = int(Closing::Escape);
        const int cancel = int(Closing::Cancel);
        QTest::newRow("text colour, Escape") << "colour" << escape << "QColorDialog";
        QTest::newRow("text colour, Abbrechen") << "colour" << cancel << "QColorDialog";
        QTest::newRow("Tabellen exportieren, Abbrechen") << "actionDataExport" << cancel << "KAVCDataExportDialog";
        QTest::newRow("Tabellen exportieren, Escape") << "actionDataExport" << escape << "KAVCDataExportDialog";
        QTest::newRow("printout fonts and font picker, Escape") << "actionSchriftarten" << escape << "COvxConfigDialog";
        QTest::newRow("printout fonts and font picker, Abbrechen")
            << "actionSchriftarten" << cancel << "COvxConfigDialog";
        QTest::newRow("company list export, Abbrechen")
            << "actionEntryExportTextCompany" << cancel << "KAVExportoptionsDialog";
        // No class name is expected here, so any modal dialog recorded by the closer satisfies the
        // row.
        QTest::newRow("photo export, Abbrechen") << "actionImagesExport" << cancel << "";
        QTest::newRow("date picker, Escape") << "date" << escape << "";
        QTest::newRow("time picker, Abbrechen") << "time" << cancel << "";
        QTest::newRow("company Neu..., Abbrechen") << "company" << cancel << "KAVCompanyDialog";
        QTest::newRow("company Neu..., Escape") << "company" << escape << "KAVCompanyDialog";
    }
    void cancelledDialogLeavesTheDiaryUnchanged()
    {
        QFETCH(QString, opener);
        QFETCH(int, closing);
        QFETCH(QString, dialog);
        ovxtest::RealBoxes boxes({});
        Window w;
        QVERIFY(w.d->isValid());
        // The title is taken and the change state cleared after the window is up, so that marks
        // set while building it do not count against the dialog.
        const QString title = w.d->window->windowTitle();
        w.d->doc->changes().clear();
        DialogCloser closer(static_cast<Closing>(closing));
        bool pickerShown = false;
        if (opener == QLatin1String("colour")) {
            clickColourButton(w);
        } else if (opener == QLatin1String("date")) {
            auto *date = w.widget<QWidget>("entrydataInspectionDate");
            date->findChild<QToolButton *>("toolButtonPopup")->click();
            auto *calendar = date->findChild<QCalendarWidget *>();
            QTRY_VERIFY(calendar->isVisible());
            pickerShown = true;
            // The calendar may hand its focus to an inner widget, and the keys must reach the one
            // that moves the selected day. Right selects another day, so Escape has a selection to
            // discard.
            QWidget *days = calendar->focusProxy() ? calendar->focusProxy() : calendar;
            QTest::keyClick(days, Qt::Key_Right);
            QTest::keyClick(days, Qt::Key_Escape);
            // Left by a click elsewhere.
            calendar->hide();
        } else if (opener == QLatin1String("time")) {
            auto *time = w.widget<KAVTimeEdit>("entrydataEnvTime");
            time->findChild<QToolButton *>()->click();
            auto *picker = time->findChild<QDialog *>();
            QTRY_VERIFY(picker->isVisible());
            pickerShown = true;
            // Choosing an hour before cancelling makes the picker hold a value that differs from
            // the cell's state, which must not reach the report.
            auto *hour = picker->findChild<QPushButton *>("pb_hour9");
            hour->setFocus();
            QTest::keyClick(hour, Qt::Key_Space);
            cancelButton(picker)->click();
            QVERIFY(!picker->isVisible());
        } else if (opener == QLatin1String("company")) {
            auto *grid = w.widget<KAVTableView>("entrydataWorkforce");
            QVERIFY(grid);
            KAVSqlTableModel *rows = w.d->doc->models().modelEntryWorkforce(1);
            // The row is the single seeded workforce row. The column number comes from the SQL
            // model and is used on the grid's own model, so both must have the same column order.
            const QModelIndex cell = grid->model()->index(0, rows->fieldIndex("company_id"));
            // Opened as a double click opens it; "Neu..." chosen in its list.
            grid->setCurrentIndex(cell);
            grid->edit(cell);
            // The editor is looked up by its cell first and then as any company chooser below the
            // grid.
            auto *chooser = qobject_cast<COvxCompanyComboBox *>(grid->indexWidget(cell));
            if (!chooser)
                chooser = grid->findChild<COvxCompanyComboBox *>();
            QVERIFY(chooser);
            QCOMPARE(chooser->itemText(0), QStringLiteral("Neu..."));
            // QComboBox emits activated for a user's choice, not for a change of index from code,
            // so the signal is raised by hand. Escape afterwards closes the cell editor without a
            // choice.
            emit chooser->activated(0);
            QTest::keyClick(chooser, Qt::Key_Escape);
        } else {
            w.d->action(opener.toLatin1().constData())->trigger();
        }
        QCoreApplication::processEvents();
        // Guards against a row that passes because its dialog did not open. value(0) yields an
        // empty string for an empty list, so a missing dialog fails the comparison instead of
        // reading out of range.
        if (dialog.isEmpty())
            QVERIFY2(pickerShown || !closer.shown.isEmpty(), "nothing came up");
        else
            QVERIFY2(closer.shown.value(0) == dialog, qPrintable(closer.shown.join(',')));
        // The report's edits written, as closing writes them first.
        QVERIFY(w.d->form->actionAskForSubmit());
        // Checked after the submit, since an edit still held by a widget would not have reached
        // the diary before it. The message lists the dialogs and the texts of the message boxes.
        QVERIFY2(!w.d->doc->changes().isChanged(),
                 qPrintable(closer.shown.join(',') + QLatin1Char('|') + boxes.texts.join('|')));
        QCOMPARE(w.d->window->windowTitle(), title);
    }

    // A colour chosen in the picker for the selected text colours it and changes the diary.
    void chosenColourMarksTheDiary()
    {
        ovxtest::RealBoxes boxes({});
        Window w;
        QVERIFY(w.d->isValid());
        auto *progress = w.widget<KAVRichTextEdit>("entrydataProgress");
        progress->editor()->setFocus();
        // Selects the whole text, because the colour is to apply to existing text. The submit and
        // check below prove that selecting alone changes nothing.
        QTest::keyClick(progress->editor(), Qt::Key_A, Qt::ControlModifier);
        QVERIFY(w.d->form->actionAskForSubmit());
        QVERIFY(!w.d->doc->changes().isChanged());
        QString shown;
        // Queued before the click so that it runs inside the picker's event loop. If another
        // widget is modal, shown stays empty and the comparison after the click fails.
        QTimer::singleShot(0, [&shown] {
            auto *picker = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
            if (!picker)
                return;
            shown = QString::fromLatin1(picker->metaObject()->className());
            picker->setCurrentColor(QColor(0xc0, 0, 0));
            picker->accept();
        });
        clickColourButton(w);
        QCOMPARE(shown, QStringLiteral("QColorDialog"));
        QVERIFY(w.d->form->actionAskForSubmit());
        QVERIFY(w.d->doc->changes().isChanged());
        // In the working copy, where the report was written.
        QSqlQuery stored(w.d->doc->connection());
        QVERIFY(stored.exec(QStringLiteral("SELECT progress FROM entry WHERE id = 1")) && stored.next());
        // The stored text is markup with the colour in hexadecimal: red 0xc0 with green and blue 0
        // appears as #c00000.
        QVERIFY2(stored.value(0).toString().contains("#c00000"), qPrintable(stored.value(0).toString()));
    }
};

// The moc output is included after the class because a Q_OBJECT class declared in a source file
// needs its full definition there.
OVX_TEST_CLASS(TestCancelledDialogs)
#include "tst_cancelleddialogs.moc"
