// The defect editor: its fields and choices, the diary-change mark and the project-modified flag
// on OK, what Cancel keeps, the plan assignment, and the main window's defect commands.
#include "defectfixture.h"
#include "actionnamed.h"
#include "dialogrunner.h"
#include "desktopfont.h"
#include "languagefixture.h"
#include "woxfilterdialog.h"
#include "kavspellcheckercompletertextedit.h"
#include "ovxtest.h"
#include "realboxes.h"
#include "recordedboxes.h"
#include "sqlitereader.h"
#include "woxcompleter.h"
#include "woxprojectimages.h"
#include "woxdateedit.h"
#include "woxdefecteditor.h"
#include "woxdefecthost.h"
#include "filechooser.h"
#include "woxmarkerlabel.h"
#include "woxproject.h"
#include "woxsqltablemodel.h"
#include "woxtableview.h"
#include "woxtextinputdialog.h"
#include "woxcompanydialog.h"
#include "woxplaninfoeditor.h"
#include "fixtures.h"

#include <QAction>
#include <QBuffer>
#include <QFile>
#include <QGraphicsTextItem>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSqlQuery>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <memory>
#include <QStandardItemModel>

using namespace woxdefecttest;

namespace {
// An editor on one defect of the window's project, built as the main window builds it.
struct Editor {
    // Takes the defect's id, not its row. The dialog is a child of the window but also owned by
    // the scoped pointer, so an Editor must be declared after its Window: it then goes first and
    // takes itself out of the window's children. The other way round the dialog would be deleted
    // twice.
    Editor(Window &w, int defectId)
    {
        // The appends of the fixture marked the project modified.
        w.project()->changes().clear();
        WOXSqlTableModel *defects = w.project()->models().defectModel();
        // The row is looked up from the id, since the two need not agree; the index handed to the
        // dialog points at the id column of that row.
        const QModelIndex index = defects->index(defects->rowOfId(defectId), defects->fieldIndex("id"));
        // w.host() is read once, at this construction. The tests that replace the host therefore
        // create their double on the window before they create the Editor.
        dialog.reset(new WOXDefectEditor(index, w.project(), w.host(), defects, w.window.planPreviewScene(), defectId, &w.window));
    }
    // Finds a widget by object name and type. It gives null when the name is missing or the widget
    // has another class, so asking for a more derived type also checks the class of the field.
    template <typename T> T *child(const char *name) { return dialog->findChild<T *>(name); }
    QComboBox *combo(const char *name) { return child<QComboBox>(name); }
    // Presses the real button of the button box, so the dialog's own handling of OK runs, with
    // whatever it commits and stores, and not just accept().
    void ok() { dialog->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click(); }
    void cancel() { dialog->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Cancel)->click(); }
    QScopedPointer<WOXDefectEditor> dialog;
};

// Chooses an entry of a combo box as the user does.
void choose(QComboBox *box, int index)
{
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the user,
    // so the signal is sent by hand afterwards. That also covers choosing the entry that is
    // already current, as samePlanCancelledKeepsTheMarkers does: the index does not change there,
    // but activated() still arrives.
    box->setCurrentIndex(index);
    QMetaObject::invokeMethod(box, "activated", Q_ARG(int, index));
}

int indexOfData(QComboBox *box, int data)
{
    // Gives -1 when no entry carries the data; choose() would then clear the selection of the box
    // instead of picking something.
    return box->findData(data);
}

QStringList itemTexts(QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// Records the calls of the plan editor; an accepted run stores a marker of the defect as the
// plan editor does on OK.
struct PlanEditorDouble : TestHost {
    // The result is fixed for the life of the double: with Accepted each run places a marker, with
    // Rejected none does, and in both cases the call is noted.
    PlanEditorDouble(Window &w, int result) : TestHost(w), result(result) {}
    int runPlanEditor(const WOXPlanEditorCall &call) override
    {
        // Noted before the result is looked at, so a test can count the runs that were cancelled
        // too.
        calls << call;
        if (result == QDialog::Accepted)
            addMarker(call.project, call.defectId, call.planInfoId);
        return result;
    }
    int result;
    QList<WOXPlanEditorCall> calls;
};

// The plan data dialog of a new plan file, over the plan editor's double: notes what it was
// proposed and, when it accepts, enters "Grundriss EG", index "c" and the proposed date; the
// capture date of every picture file is the given one.
struct PlanDataDouble : PlanEditorDouble {
    // The base is built with Accepted, so once the plan data is taken the plan editor that follows
    // places a marker. The flag accepts decides only about the plan data dialog.
    PlanDataDouble(Window &w, const QDate &captured, bool accepts)
        : PlanEditorDouble(w, QDialog::Accepted), captured(captured), accepts(accepts)
    {
    }
    QDate captureDate(const QString &) override
    {
        // Counts the reads so that a test can tell a date taken from the picture from one taken
        // elsewhere; pdfPlanProposesTheFileDate expects none.
        ++captureReads;
        return captured;
    }
    // Notes the proposals before it answers, so they can be checked after a refusal as well. When
    // it refuses, *data is left as the caller passed it.
    bool runPlanDataDialog(QWidget *, const QString &name, const QDate &date, WOXPlanData *data) override
    {
        proposedName = name;
        proposedDate = date;
        if (accepts)
            *data = {"Grundriss EG", "c", date};
        return accepts;
    }
    QDate captured;
    bool accepts;
    int captureReads = 0;
    QString proposedName;
    QDate proposedDate;
};

// The photo list of one defect, which then has three photos.
struct PhotoListDouble : TestHost {
    PhotoListDouble(Window &w, int defectId) : TestHost(w), defectId(defectId) {}
    // Answers 3 only for the expected defect. Opened with a wrong id, the list would give -1 and
    // the checks on the count of 3 would fail.
    int runPhotoList(WOXProject *, int id, QWidget *) override { return id == defectId ? 3 : -1; }
    int defectId;
};
} // namespace

// The whole text of a date field is seen: not scrolled, and ending before its button.
QString hiddenDatePart(WOXDateEdit *field)
{
    // Measures where the caret stands before the first character and after the last one. A date
    // that shows whole has the two as far apart as the text is wide, and the second one left of
    // the button. The empty string means that nothing is hidden; otherwise the text tells the
    // measurements.
    const int length = field->text().size();
    field->setCursorPosition(0);
    const int start = field->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
    field->setCursorPosition(length);
    const int end = field->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
    const int needed = field->fontMetrics().horizontalAdvance(field->text());
    const QToolButton *button = field->findChild<QToolButton *>("toolButtonPopup");
    // One pixel is allowed for rounding. With a text 80 pixels wide, a distance of 79 passes and
    // 78 is reported. A field without its button is reported too, with -1 as the button's
    // position.
    if (end - start < needed - 1 || !button || end > button->x())
        return QString("%1 (%2 of %3 pixels, text ends at %4, button at %5)")
            .arg(field->text()).arg(end - start).arg(needed).arg(end).arg(button ? button->x() : -1);
    return QString();
}

// Qt Test runs each private slot as a test of its own, with init() before and cleanup() after it.
// A slot whose name ends in _data is no test but fills the table of rows for the slot named before
// the suffix, which then runs once per row.
class TestDefectEditor : public QObject
{
    Q_OBJECT
private slots:
    // The checks compare German captions and messages, so German has to be set up again before
    // each run, also after a row that switched the language.
    void init() { startGerman(); }
    void cleanup()
    {
        // Runs also when a check failed and left the test early. The tests install dialog runners
        // and file choosers without taking them out, and a language test may stop before it
        // removes its own translators.
        resetServices();
        ovxtest::removeTranslators();
    }

    // Four-digit dates show whole in the date fields of the defect editor and of the defect
    // list's print dialog, in every language.
    void datesShowWhole_data()
    {
        // fitsTheScreen_data() calls this function too, so a language added here is tested for the
        // screen size as well, and both tests have to fetch the columns under these names.
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("catalogue");
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << QString();
        QTest::newRow("British English") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "wox_en";
        QTest::newRow("American English") << QLocale(QLocale::English, QLocale::UnitedStates) << "wox_usa";
        QTest::newRow("Spanish") << QLocale(QLocale::Spanish, QLocale::Spain) << "wox_es";
    }
    void datesShowWhole()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, catalogue);
        Window w;
        const int id = addDefect(w.project());
        // The language changes before the two dialogs are built, so they are created under it from
        // the start; the window and its defect come from before the switch.
        QVERIFY(ovxtest::useLanguage(locale, catalogue));
        Editor e(w, id);
        WOXFilterDialog filter(w.project(), w.host(), WOXDefectListLayout::Detailed, &w.window);
        QStringList hidden;
        // The casts give both pointers the same type, without which the braced list would not
        // compile in this loop.
        for (QDialog *dialog : {static_cast<QDialog *>(e.dialog.data()), static_cast<QDialog *>(&filter)}) {
            dialog->show();
            // The positions measured below depend on the layout of a dialog that is really on the
            // screen, so it has to be exposed first.
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            const QList<WOXDateEdit *> fields = dialog->findChildren<WOXDateEdit *>();
            // Guards the loop: without any field found it would check nothing and the test would
            // pass.
            QVERIFY(fields.size() >= 3);
            for (WOXDateEdit *field : fields) {
                field->setEnabled(true);
                // Day and month have two digits in both dates, so a format that leaves out leading
                // zeros is measured at its full length as well.
                for (const QDate &date : {QDate(2026, 12, 24), QDate(2028, 11, 28)}) {
                    field->setDate(date);
                    const QString part = hiddenDatePart(field);
                    // Collected instead of failing at once, so a single run names all the fields
                    // and dates that do not fit in this language.
                    if (!part.isEmpty())
                        hidden << field->objectName() + ": " + part;
                }
            }
            dialog->hide();
        }
        // Taken out before the check, because a failing QVERIFY2 returns from the function on the
        // spot.
        ovxtest::removeTranslators();
        QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join('\n')));
    }

    // The editor fits a screen of 1024 x 768 with its title bar, in every language: shown at its
    // own size, its OK and Cancel within the screen.
    void fitsTheScreen_data() { datesShowWhole_data(); }
    void fitsTheScreen()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, catalogue);
        // What a window manager's title bar and frame take of the screen's height.
        const int titleBar = 32;
        // Created before the window and the editor, so it is in place while they are built and
        // goes after them.
        ovxtest::DesktopFont desktopFont;
        Window w;
        const int id = addDefect(w.project(), {{"description", QStringLiteral("Riss im Putz\nüber der Tür")}});
        QVERIFY(ovxtest::useLanguage(locale, catalogue));
        Editor e(w, id);
        e.dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(e.dialog.data()));
        // The larger of the layout's minimum and the one set on the dialog, in each direction: the
        // dialog cannot be made smaller than this, whatever the screen.
        const QSize least = e.dialog->minimumSizeHint().expandedTo(e.dialog->minimumSize());
        const QSize shown = e.dialog->size();
        auto *buttons = e.child<QDialogButtonBox>("buttonBox");
        // The lower edge of the button box in the dialog's coordinates. A dialog can be small
        // enough for the screen and still cut off its buttons, which the last check rules out.
        const int buttonsBottom = buttons->mapTo(e.dialog.data(), QPoint(0, buttons->height())).y();
        ovxtest::removeTranslators();
        // With 32 pixels for the title bar the dialog may be at most 736 high, since 736 + 32 =
        // 768. The least size and the size really shown are checked apart: the first could fit
        // while the dialog still opens too large.
        QVERIFY2(least.width() <= 1024 && least.height() + titleBar <= 768,
                 qPrintable(QStringLiteral("least %1 x %2").arg(least.width()).arg(least.height())));
        QVERIFY2(shown.width() <= 1024 && shown.height() + titleBar <= 768,
                 qPrintable(QStringLiteral("shown %1 x %2").arg(shown.width()).arg(shown.height())));
        QVERIFY(buttonsBottom <= shown.height());
    }

    void authorInitials()
    {
        Window w;
        const int id = addDefect(w.project());
        Editor e(w, id);
        auto *author = e.child<QLineEdit>("leUserId");
        // Typed key by key, since setText() would go past a validator. The field holds two capital
        // letters at most: "ab" becomes "AB", then "c" finds no room and "1" is no letter, so the
        // text stays.
        QTest::keyClicks(author, "ab");
        QCOMPARE(author->text(), QStringLiteral("AB"));
        QTest::keyClicks(author, "c1");
        QCOMPARE(author->text(), QStringLiteral("AB"));
        author->clear();
        // The digit is refused and the letter after it still gets in, as a capital: "7x" leaves
        // "X". A single letter is enough for OK to store it.
        QTest::keyClicks(author, "7x");
        QCOMPARE(author->text(), QStringLiteral("X"));
        e.ok();
        QCOMPARE(storedValue(id, "user_id").toString(), QStringLiteral("X"));
    }
    void formAndChoices()
    {
        Window w;
        const int company = addCompany(w.project(), "Bau AG", "Maurer");
        // The stored count says two photos although no photo is added. The button text follows
        // this count at first, until the photo list has run and the real number, 0, takes its
        // place further down.
        const int id = addDefect(w.project(), {{"company_id", company}, {"status_id", 3}, {"image_cnt", 2},
                                               {"roomname", "Flur"}, {"correction_date", QDate(2024, 5, 2)}});
        Editor e(w, id);
        QCOMPARE(e.dialog->windowTitle(), QStringLiteral("Mangel bearbeiten"));
        QCOMPARE(e.combo("cbxCompany")->currentText(), QStringLiteral("Bau AG (Maurer)"));
        // The first entry is a command and not a company; the tests choose index 0 to start it.
        QCOMPARE(e.combo("cbxCompany")->itemText(0), QStringLiteral("Neu..."));
        QCOMPARE(e.combo("cbxStatus")->currentData().toInt(), 3);
        QCOMPARE(e.child<QLineEdit>("leRoomName")->text(), QStringLiteral("Flur"));
        QCOMPARE(e.child<WOXDateEdit>("deCorrectionDate")->date(), QDate(2024, 5, 2));
        QCOMPARE(e.child<WOXDateEdit>("deCorrectionDate")->popupPlacement, 2);
        QCOMPARE(e.child<WOXDateEdit>("deCreationDate")->popupPlacement, 1);
        QCOMPARE(e.child<QPushButton>("pbPhotoEditor")->text(), QStringLiteral("Fotos bearbeiten"));
        QCOMPARE(e.child<QPushButton>("pbPlanDialog")->text(), QStringLiteral("Planverwaltung"));
        // Without a plan there is nothing to place a marker on, so the plan editor stays disabled,
        // while plan management, checked below, can be opened.
        QVERIFY(!e.child<QPushButton>("pbPlanEditor")->isEnabled());
        QVERIFY(!e.child<QLineEdit>("leNumber")->isEnabled());
        // The room field learned from the factory list.
        auto *room = e.child<WOXCompleterLineEdit>("leRoomName");
        QVERIFY(room->completer());
        QCOMPARE(room->completer()->entries().size(), 6);
        QVERIFY(e.child<QPushButton>("pbPhotoEditor")->isEnabled());
        QVERIFY(e.child<QPushButton>("pbPlanDialog")->isEnabled());
        // The photo list of the defect, and plan management in assign mode.
        QStringList opened;
        ovx::setDialogRunner([&](QDialog *d) {
            // Notes the class of each dialog in the order they run and closes it at once, so the
            // two clicks below return without anybody at the screen.
            opened << d->metaObject()->className();
            d->reject();
            return int(QDialog::Rejected);
        });
        e.child<QPushButton>("pbPhotoEditor")->click();
        e.child<QPushButton>("pbPlanDialog")->click();
        QCOMPARE(opened, QStringList({"WOXPhotoInfoDialog", "WOXPlanInfoDialog"}));
        // The photo list counts the photos the defect really has.
        QCOMPARE(e.child<QLineEdit>("lePhotos")->text(), QStringLiteral("0"));
        QCOMPARE(e.child<QPushButton>("pbPhotoEditor")->text(), QStringLiteral("Fotos hinzufügen"));
    }
    // The ids 999 and 77 belong to no company and no status, so the boxes have nothing to select
    // and show index -1. OK must take that as "not touched": the stored ids stay, neither -1 nor
    // an empty value replaces them, and the project does not count as modified.
    void unknownCompanyKeepsItsValue()
    {
        Window w;
        const int id = addDefect(w.project(), {{"company_id", 999}, {"status_id", 77}});
        Editor e(w, id);
        QCOMPARE(e.combo("cbxCompany")->currentIndex(), -1);
        QCOMPARE(e.combo("cbxStatus")->currentIndex(), -1);
        e.ok();
        QCOMPARE(storedValue(id, "company_id").toInt(), 999);
        QCOMPARE(storedValue(id, "status_id").toInt(), 77);
        QVERIFY(!w.project()->changes().isChanged());
    }
    void newStatusEnablesReduction()
    {
        Window w;
        // The last argument is the status's reduction option. With 0 the check box for a reduction
        // is disabled, which gives the test a state that the new status has to change.
        const int without = addStatus(w.project(), "Ohne", 0);
        const int id = addDefect(w.project(), {{"status_id", without}});
        Editor e(w, id);
        auto *reduction = e.child<QCheckBox>("cbReduction");
        QVERIFY(!reduction->isEnabled());
        ovx::setDialogRunner([](QDialog *d) {
            auto *input = qobject_cast<WOXTextInputDialog *>(d);
            // Any dialog of another class or title is rejected, so the new status appears only if
            // the editor asks with exactly this input dialog.
            if (!input)
                return int(QDialog::Rejected);
            if (input->windowTitle() != QStringLiteral("Neuen Status anlegen"))
                return int(QDialog::Rejected);
            input->findChild<QLineEdit *>()->setText("Nachgebessert");
            return int(QDialog::Accepted);
        });
        // Index 0 starts the command for a new status. After the dialog the box must stand on the
        // new entry and no longer on the command.
        choose(e.combo("cbxStatus"), 0);
        QCOMPARE(e.combo("cbxStatus")->currentText(), QStringLiteral("Nachgebessert"));
        QVERIFY(reduction->isEnabled());
        // The status is stored at once, before OK: the project is modified by now and the query
        // below finds the row.
        QVERIFY(w.project()->changes().isChanged());
        QSqlQuery query(w.project()->connection());
        QVERIFY(query.exec("SELECT id, color, type, reduction_option FROM status WHERE status = 'Nachgebessert'"));
        QVERIFY(query.next());
        QCOMPARE(query.value(1).toString(), QStringLiteral("#859FAF"));
        QCOMPARE(query.value(2).toInt(), 2);
        QCOMPARE(query.value(3).toInt(), 1);
        const int newId = query.value(0).toInt();
        // Possible only because the new status was created with its reduction option at 1. OK then
        // stores the new status and the check mark together.
        reduction->setChecked(true);
        e.ok();
        QCOMPARE(storedValue(id, "status_id").toInt(), newId);
        QCOMPARE(storedValue(id, "reduction").toInt(), 1);
    }
    // Changing from a status with a reduction to one without it must clear the check mark and not
    // just disable the box; otherwise OK would store a reduction that the status does not allow.
    void statusWithoutReductionUnchecksIt()
    {
        Window w;
        const int with = addStatus(w.project(), "Mit", 1);
        const int without = addStatus(w.project(), "Ohne", 0);
        const int id = addDefect(w.project(), {{"status_id", with}, {"reduction", 1}});
        Editor e(w, id);
        auto *reduction = e.child<QCheckBox>("cbReduction");
        QVERIFY(reduction->isEnabled() && reduction->isChecked());
        choose(e.combo("cbxStatus"), indexOfData(e.combo("cbxStatus"), without));
        QVERIFY(!reduction->isEnabled() && !reduction->isChecked());
        e.ok();
        QCOMPARE(storedValue(id, "reduction").toInt(), 0);
    }
    void cancelledNewStatusSelectsThePreviousOne()
    {
        Window w;
        const int id = addDefect(w.project(), {{"status_id", 2}});
        Editor e(w, id);
        // choose() has made the command entry current by the time the dialog is rejected, so the
        // editor itself has to put the box back on status 2. If it did not, OK would work with the
        // command entry instead of a status.
        ovx::setDialogRunner([](QDialog *) { return int(QDialog::Rejected); });
        choose(e.combo("cbxStatus"), 0);
        QCOMPARE(e.combo("cbxStatus")->currentData().toInt(), 2);
        e.ok();
        QCOMPARE(storedValue(id, "status_id").toInt(), 2);
        QVERIFY(!w.project()->changes().isChanged());
    }
    void newCompany()
    {
        Window w;
        const int id = addDefect(w.project());
        // Fills in the real company dialog and presses its own OK, then passes on the result the
        // dialog has set. Should the dialog refuse the input, the editor sees that and not a
        // made-up acceptance.
        ovx::setDialogRunner([](QDialog *d) {
            if (!qobject_cast<WOXCompanyDialog *>(d))
                return int(QDialog::Rejected);
            d->findChild<QLineEdit *>("leCompany")->setText("Dach GmbH");
            d->findChild<QLineEdit *>("leName")->setText("Roth");
            d->findChild<QLineEdit *>("leType")->setText("Dachdecker");
            d->findChild<QPushButton *>("pbOk")->click();
            return d->result();
        });
        ovxtest::RecordedBoxes recorded; // the notice on personal data
        Editor e(w, id);
        choose(e.combo("cbxCompany"), 0);
        QCOMPARE(e.combo("cbxCompany")->currentText(), QStringLiteral("Dach GmbH (Dachdecker)"));
        // The company is stored as soon as its dialog is accepted, so the project is modified
        // although the editor itself is still open.
        QVERIFY(w.project()->changes().isChanged());
        QSqlQuery query(w.project()->connection());
        QVERIFY(query.exec("SELECT id, lastname, firstname, modified FROM company WHERE company = 'Dach GmbH'"));
        QVERIFY(query.next());
        QCOMPARE(query.value(1).toString(), QStringLiteral("Roth"));
        // The first name was never filled in. QString's comparison treats null and empty as equal,
        // so this does not tell which of the two is stored.
        QCOMPARE(query.value(2).toString(), QString(""));
        QCOMPARE(query.value(3).toInt(), 1);
        const int companyId = query.value(0).toInt();
        e.cancel();
        // The company stays; the defect's choice goes with Cancel.
        QVERIFY(query.exec("SELECT COUNT(*) FROM company WHERE company = 'Dach GmbH'") && query.next());
        QCOMPARE(query.value(0).toInt(), 1);
        // Cancel takes back only the choice made for the defect, so the defect must not point to
        // the company that was kept.
        QVERIFY(storedValue(id, "company_id").toInt() != companyId);
    }
    // The counterpart of the cancelled status: the box returns from the command entry to the
    // company it had, and OK then finds nothing changed, neither in the defect nor in the project.
    void cancelledCompanyDialogSelectsThePreviousCompany()
    {
        Window w;
        const int company = addCompany(w.project(), "Bau AG");
        const int id = addDefect(w.project(), {{"company_id", company}});
        ovx::setDialogRunner([](QDialog *) { return int(QDialog::Rejected); });
        Editor e(w, id);
        choose(e.combo("cbxCompany"), 0);
        QCOMPARE(e.combo("cbxCompany")->currentData().toInt(), company);
        e.ok();
        QCOMPARE(storedValue(id, "company_id").toInt(), company);
        QVERIFY(!w.project()->changes().isChanged());
    }
    // Each row names one change, the mark and project flag beforehand, and both after OK. Room,
    // deadline and description set the mark. The priority does not, though it modifies the
    // project. A mark already at 1 stays, and a project already modified remains so even where the
    // edit sets no mark.
    void ostrelDataModified_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("openingMark");
        QTest::addColumn<bool>("modifiedBefore");
        QTest::addColumn<int>("mark");
        QTest::addColumn<bool>("modified");
        QTest::newRow("nothing") << "" << 0 << false << 0 << false;
        QTest::newRow("priority") << "priority" << 0 << false << 0 << true;
        QTest::newRow("room") << "room" << 0 << false << 1 << true;
        QTest::newRow("room, marked before") << "room" << 1 << false << 1 << true;
        QTest::newRow("priority, project modified") << "priority" << 0 << true << 0 << true;
        QTest::newRow("deadline, project modified") << "deadline" << 0 << true << 1 << true;
        QTest::newRow("blanks at the end of the room") << "room blanks" << 0 << false << 0 << false;
        QTest::newRow("description tabbed through") << "description html" << 0 << false << 0 << false;
        QTest::newRow("description") << "description" << 0 << false << 1 << true;
    }
    void ostrelDataModified()
    {
        QFETCH(QString, change);
        QFETCH(int, openingMark);
        QFETCH(bool, modifiedBefore);
        QFETCH(int, mark);
        QFETCH(bool, modified);
        Window w;
        const int id = addDefect(w.project(), {{"roomname", "Flur"}, {"priority", "Hoch"},
                                               {"description", "Riss\nim Putz"},
                                               {"ostrel_data_modified", openingMark}});
        Editor e(w, id);
        // Set after the Editor is built, because its constructor clears the flag.
        w.project()->changes().set(modifiedBefore);
        if (change == "priority")
            e.child<QLineEdit>("lePriority")->setText("Niedrig");
        else if (change == "room")
            e.child<QLineEdit>("leRoomName")->setText("Küche");
        else if (change == "room blanks")
            e.child<QLineEdit>("leRoomName")->setText("Flur  ");
        else if (change == "deadline")
            e.child<WOXDateEdit>("deCorrectionDate")->setDate(QDate(2025, 1, 31));
        else if (change == "description html")
            e.child<QTextEdit>("teDescription")->document()->setModified(true);
        else if (change == "description") {
            auto *description = e.child<QTextEdit>("teDescription");
            // Differs from the stored "Riss\nim Putz" only in the line break, and that must count
            // as a change. setPlainText() leaves the document unmodified, so the flag is set on
            // the next line.
            description->setPlainText("Riss im Putz");
            description->document()->setModified(true); // as typing does
        }
        e.ok();
        QCOMPARE(storedValue(id, "ostrel_data_modified").toInt(), mark);
        QCOMPARE(w.project()->changes().isChanged(), modified);
        // The modified flag of the document alone makes the editor store the description as HTML.
        // The mark and the project flag still stay off in that row, as the words have not changed:
        // a new form of the same text is no edit.
        if (change == "description html")
            QVERIFY(storedValue(id, "description").toString().contains("<html>"));
    }
    // The slot trims according to the value in the model and not to the text in the field. While
    // the model still holds "Flur" the first call has nothing to do; once the model holds the text
    // with its blanks, the second call cleans the field.
    void trimmedWhenEditingFinishes()
    {
        Window w;
        const int id = addDefect(w.project(), {{"roomname", "Flur"}});
        Editor e(w, id);
        auto *room = e.child<QLineEdit>("leRoomName");
        room->setText("  Küche ");
        QMetaObject::invokeMethod(e.dialog.data(), "slotRoomNameEditingFinished"); // before the commit: nothing
        QCOMPARE(w.project()->models().defectModel()->fieldData(w.project()->models().defectModel()->rowOfId(id), "roomname").toString(),
                 QStringLiteral("Flur"));
        // Takes the part of the form's commit: the model now has the same untrimmed text as the
        // field, which is what the slot waits for.
        w.project()->models().defectModel()->setFieldData(w.project()->models().defectModel()->rowOfId(id), "roomname", "  Küche ");
        QMetaObject::invokeMethod(e.dialog.data(), "slotRoomNameEditingFinished");
        QCOMPARE(room->text(), QStringLiteral("Küche"));
    }
    // OK without an edit must not turn a plain description into HTML; the stored text stays the
    // same to the character and the project unmodified. The last check covers the opposite
    // direction, where each paragraph of rich text becomes one line.
    void plainDescriptionKeepsItsLineBreaks()
    {
        Window w;
        const int id = addDefect(w.project(), {{"description", "Zeile 1\nZeile 2"}});
        Editor e(w, id);
        QCOMPARE(e.child<QTextEdit>("teDescription")->toPlainText(), QStringLiteral("Zeile 1\nZeile 2"));
        e.ok();
        QCOMPARE(storedValue(id, "description").toString(), QStringLiteral("Zeile 1\nZeile 2"));
        QVERIFY(!w.project()->changes().isChanged());
        QCOMPARE(woxDescriptionPlainText("<p>Zeile 1</p><p>Zeile 2</p>"), QStringLiteral("Zeile 1\nZeile 2"));
    }
    // A description as an older project holds it: plain text with "<" in it is shown as typed, in
    // the defect table and the editor, and kept whole after an edit; one that begins with a tag
    // is rich text. Typed into the real editor, saved through the window, read back by Python.
    void storedDescriptionShownAndKeptWhole_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        // The first three rows hold "<" or whole tags that are part of what somebody wrote. Read
        // as HTML they would lose words such as "<Keller>". Only the last row begins with a tag of
        // HTML and is shown without its tags.
        QTest::newRow("words before a tag") << "a < b und <Keller>" << "a < b und <Keller>";
        QTest::newRow("words before a bold tag") << "Wert a<b>c</b>" << "Wert a<b>c</b>";
        QTest::newRow("unknown tag first") << "<Keller> nass, a < b" << "<Keller> nass, a < b";
        QTest::newRow("rich text") << "<p>schon <b>fett</b></p>" << "schon fett";
    }
    void storedDescriptionShownAndKeptWhole()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        Window w;
        w.window.resize(1200, 800);
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        const int id = addDefect(w.project(), {{"number", "0001"}, {"description", stored}});
        const QString path = ovxtest::freshDir() + QStringLiteral("/Haus.fxp");
        // Gives the project its file, so the save command further down writes to this path, where
        // the reader looks for the result.
        QCOMPARE(w.project()->saveProject(path), ovx::SaveResult::Saved);
        WOXSqlTableModel *defects = w.project()->models().defectModel();
        // The table model gives the readable text for display and not the stored form, so
        // "<p>schon <b>fett</b></p>" appears as "schon fett".
        QCOMPARE(defects->index(defects->rowOfId(id), defects->fieldIndex("description")).data().toString(), shown);

        Editor e(w, id);
        e.dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(e.dialog.data()));
        auto *description = e.child<QTextEdit>("teDescription");
        QCOMPARE(description->toPlainText(), shown);
        // The click goes to the viewport, which is the widget that receives the mouse in a text
        // edit. Control and End then move the caret behind the last character, so the typed " X"
        // is appended wherever the click landed.
        QTest::mouseClick(description->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QTest::keyClick(description, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(description, QStringLiteral(" X"));
        QCOMPARE(description->toPlainText(), shown + QStringLiteral(" X"));
        e.ok();
        ovxtest::actionNamed(w.window.actionsInOrder(), "actionSaveFile")->trigger();
        QVERIFY(!w.project()->changes().isChanged());
        ovxtest::SqliteReader reader;
        const QList<ovxtest::SqliteReader::Table> tables =
            reader.read(path, {QStringLiteral("SELECT description FROM defect WHERE id = %1").arg(id)});
        QVERIFY2(tables.size() == 1 && tables.first().rows.size() == 1, qPrintable(reader.error()));
        // After the edit the description is stored as HTML, with "<" written as an entity. It is
        // read through a document so that the comparison is about the text and not about the
        // markup around it.
        QTextDocument read;
        read.setHtml(tables.first().rows.first().value(0).toString());
        QCOMPARE(read.toPlainText(), shown + QStringLiteral(" X"));
    }
    // The photo list works on its own and its result is stored at once, so the count of 3 outlives
    // Cancel and leaves the project modified. The priority typed into the form is an edit of the
    // editor and goes back to "Hoch".
    void cancelKeepsTheNewPhotoCount()
    {
        Window w;
        const int id = addDefect(w.project(), {{"priority", "Hoch"}});
        PhotoListDouble photoList(w, id);
        Editor e(w, id);
        auto *photos = e.child<QPushButton>("pbPhotoEditor");
        QVERIFY(photos->isEnabled());
        QCOMPARE(photos->text(), QStringLiteral("Fotos hinzufügen"));
        photos->click();
        QCOMPARE(photos->text(), QStringLiteral("Fotos bearbeiten"));
        QCOMPARE(e.child<QLineEdit>("lePhotos")->text(), QStringLiteral("3"));
        e.child<QLineEdit>("lePriority")->setText("Niedrig");
        e.cancel();
        QCOMPARE(storedValue(id, "image_cnt").toInt(), 3);
        QCOMPARE(storedValue(id, "priority").toString(), QStringLiteral("Hoch"));
        QVERIFY(w.project()->changes().isChanged());
    }
    void descriptionIsTheSpellCheckedCompleterField()
    {
        Window w;
        const int id = addDefect(w.project(), {{"description", "Das Haus"}});
        Editor e(w, id);
        // The field is found only if it really is of this class; a plain text edit of the same
        // name would give null and fail the next line.
        auto *description = e.child<WOXSpellCheckerCompleterTextEdit>("teDescription");
        QVERIFY(description);
        KAVCompleter *completer = description->completer();
        QCOMPARE(completer->tableName(), QStringLiteral("Mängel"));
        QCOMPARE(completer->columnName(), QStringLiteral("Beschreibung"));
        QCOMPARE(completer->columnId(), 2);
        QVERIFY(!description->largeEditorButton());
        // Without a spell checker the standard menu offers the check of the whole text.
        std::unique_ptr<QMenu> menu(description->createSpellContextMenu(QPoint(5, 5)));
        // The menu belongs to the caller, who has to delete it; the unique_ptr sees to that. Only
        // the captions are of interest, so the menu is never opened.
        QStringList entries;
        for (QAction *action : menu->actions())
            entries << action->text();
        QVERIFY(entries.contains("Rechtschreibung prüfen"));
        // Pasted rich text arrives as plain text.
        auto *pasted = new QMimeData;
        // The clipboard offers both forms, as a word processor does. The field has to take the
        // plain one, otherwise bold text would come in and show as a font weight in its HTML.
        pasted->setHtml("<b>fett</b>");
        pasted->setText("fett");
        // The clipboard takes ownership of the data, so the test must not delete it.
        QApplication::clipboard()->setMimeData(pasted);
        description->clear();
        description->paste();
        QCOMPARE(description->toPlainText(), QStringLiteral("fett"));
        QVERIFY(!description->toHtml().contains("font-weight:600"));
        // The main window's switch of the spell checker reaches the field.
        QVERIFY(QObject::disconnect(&w.window, &WOXMainWindow::rehighlightAllSpellCheckerWidgets, description,
                                    &WOXSpellCheckerCompleterTextEdit::slot_rehighlight));
    }
    void geometryIsKept()
    {
        Window w;
        const int id = addDefect(w.project());
        {
            // The braces end the first editor before the second one is built, so the second can
            // have its size only from the settings.
            Editor e(w, id);
            QCOMPARE(e.dialog->size(), QSize(535, 637));
            e.dialog->resize(600, 700);
            e.cancel();
        }
        // The size is written on Cancel as well: it belongs to the dialog and not to the edits
        // that are thrown away.
        QVERIFY(QSettings().contains("DefectDialog/Geometry"));
        Editor e(w, id);
        QCOMPARE(e.dialog->size(), QSize(600, 700));
    }

    // Escape cancels the editor from every kind of field, its edits reverted.
    void escapeCancelsFromTextFields_data()
    {
        QTest::addColumn<QString>("field");
        // The name of the dialog itself, for the key pressed with no field involved. The other
        // rows name fields that could keep Escape to themselves, for instance to close a list or a
        // calendar.
        QTest::newRow("dialog") << "WOXDefectEditorClass";
        QTest::newRow("description") << "teDescription";
        QTest::newRow("completer line") << "leRoomName";
        QTest::newRow("date") << "deCreationDate";
    }
    void escapeCancelsFromTextFields()
    {
        QFETCH(QString, field);
        Window w;
        const int id = addDefect(w.project(), {{"roomname", "Bad"}});
        Editor e(w, id);
        e.dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(e.dialog.data()));
        e.child<QLineEdit>("leRoomName")->setText("Küche");
        // findChild() searches the children only and never returns the dialog itself, so the row
        // with the dialog's own name needs its own branch.
        QWidget *widget = field == e.dialog->objectName() ? e.dialog.data() : e.dialog->findChild<QWidget *>(field);
        QVERIFY(widget);
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_Escape);
        QCOMPARE(e.dialog->result(), int(QDialog::Rejected));
        QVERIFY(!e.dialog->isVisible());
        // A closed dialog alone would not prove a cancel; the room typed above must be gone and
        // "Bad" still be stored.
        QCOMPARE(storedValue(id, "roomname").toString(), QStringLiteral("Bad"));
    }
};

// The assignment is followed through the plan box: choosing an entry runs the host's plan editor,
// whose double notes the call and, if accepted, stores a marker. What survives OK or Cancel is
// then read from the stored values. Each double must exist before the Editor that is to use it.
class TestDefectPlanAssignment : public QObject
{
    Q_OBJECT
private slots:
    void init() { startGerman(); }
    void cleanup() { resetServices(); }

    // Mend: while the room name's completion list is open, a click on the plan box opens the
    // plan box; it used to close the list only, and the defect was kept without a plan.
    void clickBesideTheCompletionListReachesThePlanBox()
    {
        ovxtest::RecordedBoxes recorded; // whatever the editor asks on its way out
        Window w;
        addPlan(w.project(), "EG", "b");
        const int id = addDefect(w.project());
        Editor e(w, id);
        e.dialog->show();
        // Waits for the active window and not just for an exposed one, since the key press and the
        // completion list depend on the focus.
        QVERIFY(QTest::qWaitForWindowActive(e.dialog.data()));
        auto *room = e.child<QLineEdit>("leRoomName");
        room->setFocus();
        QTest::keyClick(room, Qt::Key_K);
        // The list opens some time after the key, so the test waits for it; without an open list
        // the click below would prove nothing.
        QTRY_VERIFY(QApplication::activePopupWidget());
        QComboBox *plans = e.combo("cbxPlan");
        // Through the window, as a click of the mouse comes.
        QTest::mouseClick(e.dialog->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          plans->mapTo(e.dialog.data(), plans->rect().center()));
        QTRY_VERIFY(plans->view()->isVisible());
        // The click must not have picked an entry of the completion list on its way: the text is
        // still the one letter typed.
        QCOMPARE(room->text(), QStringLiteral("k"));
        plans->hidePopup();
        e.cancel();
    }

    void defectOnNoPlan()
    {
        Window w;
        const int plan = addPlan(w.project(), "EG", "b");
        const int id = addDefect(w.project());
        PlanEditorDouble editor(w, QDialog::Accepted);
        Editor e(w, id);
        QComboBox *box = e.combo("cbxPlan");
        QCOMPARE(itemTexts(box).first(), QStringLiteral("Neu..."));
        QVERIFY(itemTexts(box).contains("EG/b"));
        QVERIFY(!e.child<QPushButton>("pbPlanEditor")->isEnabled());
        choose(box, indexOfData(box, plan));
        QCOMPARE(editor.calls.size(), 1);
        // A defect that had no plan has no marker to go back to, so the plan editor is told to
        // start with a new one.
        QVERIFY(editor.calls.first().forceNewMarker);
        QCOMPARE(editor.calls.first().planInfoId, plan);
        QCOMPARE(editor.calls.first().plan.size(), QSize(300, 200));
        QVERIFY(e.child<QPushButton>("pbPlanEditor")->isEnabled());
        // Accepted placement: Cancel keeps the assignment and the marker.
        e.cancel();
        QCOMPARE(storedValue(id, "plan_info_id").toInt(), plan);
        // The defect keeps two references, to the plan's data and to the plan itself. Both have to
        // belong together, so the second is compared with the plan that the first one points to.
        QCOMPARE(storedValue(id, "plan_id").toInt(), planOf(w.project(), plan));
        QCOMPARE(storedMarkers(id), 1);
    }
    void defaultMarkerTextFollowsTheDescription_data()
    {
        QTest::addColumn<bool>("edited");
        QTest::newRow("default text") << false;
        QTest::newRow("edited text") << true;
    }
    // A marker text counts as the default when it reads as the defect's number, a colon and the
    // description. Such a text follows an edit: with the number 0001, "0001: Riss" becomes "0001:
    // Riss im Putz". A text somebody has changed, here "Riss, Foto folgt", stays as it is.
    void defaultMarkerTextFollowsTheDescription()
    {
        QFETCH(bool, edited);
        Window w;
        const int plan = addPlan(w.project(), "EG");
        const int id = addDefect(w.project(), {{"description", "Riss"}, {"plan_info_id", plan},
                                               {"plan_id", planOf(w.project(), plan)}});
        const QString number = storedValue(id, "number").toString();
        const QString before = edited ? QStringLiteral("Riss, Foto folgt") : number + QStringLiteral(": Riss");
        WOXMarkerRecord marker;
        marker.plan_info_id = plan;
        marker.defect_id = id;
        w.project()->records().appendMarker(marker);
        w.project()->models().markerModel()->submitChanges(false);
        WOXMarkerTextRecord text;
        text.plan_info_id = plan;
        text.defect_id = id;
        text.font_family = "Arial";
        text.font_size = 8;
        text.text = woxMarkerTextHtml(before, "Arial", 8, 0);
        w.project()->records().appendMarkerText(text);
        w.project()->models().markerTextModel()->submitChanges(false);
        // The main window's preview belongs to the selected defect, so the row is selected before
        // the edit; otherwise the scene would not show this marker text at the end.
        w.window.defectTable()->selectRowAndFocus(w.project()->models().defectModel()->rowOfId(id));

        Editor e(w, id);
        auto *description = e.child<QTextEdit>("teDescription");
        description->setPlainText("Riss im Putz");
        description->document()->setModified(true); // as typing does
        e.ok();
        const QString after = edited ? before : number + QStringLiteral(": Riss im Putz");
        QSqlQuery query(w.project()->connection());
        QVERIFY(query.exec(QStringLiteral("SELECT text FROM marker_text WHERE defect_id = %1").arg(id)) && query.next());
        QVERIFY2(woxMarkerTextReads(query.value(0).toString(), after), qPrintable(query.value(0).toString()));
        // The main window's preview shows the text as stored.
        QStringList shown;
        for (QGraphicsItem *item : w.window.planPreviewScene()->items())
            if (auto *textItem = dynamic_cast<QGraphicsTextItem *>(item))
                shown << textItem->toPlainText();
        // Compared as a whole list, so the preview must hold exactly one text item; an old text
        // left beside the new one fails as well.
        QCOMPARE(shown, QStringList{after});
    }

    void removingTheAssignment_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK stores the removal") << true;
        QTest::newRow("Cancel brings it back") << false;
    }
    void removingTheAssignment()
    {
        QFETCH(bool, ok);
        Window w;
        const int plan = addPlan(w.project(), "EG");
        const int id = addDefect(w.project(), {{"plan_info_id", plan}, {"plan_id", planOf(w.project(), plan)}});
        addMarker(w.project(), id, plan);
        PlanEditorDouble editor(w, QDialog::Accepted);
        Editor e(w, id);
        QComboBox *box = e.combo("cbxPlan");
        // With a plan assigned, the first entry removes the assignment, where a defect without a
        // plan has "Neu...". Index 0 therefore means something else depending on the defect.
        QCOMPARE(box->itemText(0), QStringLiteral("Planzuordnung aufheben"));
        QVERIFY(e.child<QPushButton>("pbPlanEditor")->isEnabled());
        choose(box, 0);
        // No entry stays selected, not even the command, and the button for the plan editor is
        // disabled along with it.
        QCOMPARE(box->currentIndex(), -1);
        QVERIFY(!e.child<QPushButton>("pbPlanEditor")->isEnabled());
        QCOMPARE(editor.calls.size(), 0);
        ok ? e.ok() : e.cancel();
        // A removed assignment is stored as -1. The removal waits for OK: until then the marker
        // stays stored, so Cancel leaves the plan, its marker and the unmodified project as they
        // were.
        QCOMPARE(storedValue(id, "plan_info_id").toInt(), ok ? -1 : plan);
        QCOMPARE(storedMarkers(id), ok ? 0 : 1);
        QCOMPARE(w.project()->changes().isChanged(), ok);
    }
    void anotherPlanAsksFirst_data()
    {
        // The answer travels as a plain int, which Qt Test can hold in a column without further
        // registration, and is cast back where it is used.
        QTest::addColumn<int>("answer");
        QTest::newRow("Abort") << int(ovx::BoxButton::Abort);
        QTest::newRow("OK") << int(ovx::BoxButton::Ok);
    }
    void anotherPlanAsksFirst()
    {
        QFETCH(int, answer);
        Window w;
        const int first = addPlan(w.project(), "EG");
        const int second = addPlan(w.project(), "OG");
        const int id = addDefect(w.project(), {{"plan_info_id", first}, {"plan_id", planOf(w.project(), first)}});
        addMarker(w.project(), id, first);
        PlanEditorDouble editor(w, QDialog::Accepted);
        Editor e(w, id);
        ovxtest::RecordedBoxes recorded;
        // The answer has to be in place before the choice, because the question is asked while
        // choose() is still running.
        recorded.answer(ovx::BoxButton(answer));
        QComboBox *box = e.combo("cbxPlan");
        choose(box, indexOfData(box, second));
        QCOMPARE(recorded.titles(), QStringList("Plan austauschen"));
        QCOMPARE(recorded.texts(),
                 QStringList("Dem Mangel ist bereits ein Plan zugeordnet.\nSoll der Plan tatsächlich ausgetauscht werden?"));
        // Abort must return the box to the first plan before any plan editor opens. OK afterwards
        // then stores nothing new and the old marker stays.
        if (answer == int(ovx::BoxButton::Abort)) {
            QCOMPARE(box->currentData().toInt(), first);
            QCOMPARE(editor.calls.size(), 0);
            e.ok();
            QCOMPARE(storedValue(id, "plan_info_id").toInt(), first);
            QCOMPARE(storedMarkers(id), 1);
            return;
        }
        QCOMPARE(editor.calls.size(), 1);
        QVERIFY(editor.calls.first().forceNewMarker);
        e.ok();
        QCOMPARE(storedValue(id, "plan_info_id").toInt(), second);
        QCOMPARE(storedValue(id, "plan_id").toInt(), planOf(w.project(), second));
        // The old marker went, the new one stays.
        QSqlQuery query(w.project()->connection());
        QVERIFY(query.exec(QString("SELECT plan_info_id FROM marker WHERE defect_id = %1").arg(id)));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toInt(), second);
        QVERIFY(!query.next());
    }
    // Choosing the plan the defect is already on is no exchange: nothing is asked and the plan
    // editor opens on the existing marker, without forcing a new one. Cancelling it leaves both
    // the marker and the assignment.
    void samePlanCancelledKeepsTheMarkers()
    {
        Window w;
        const int plan = addPlan(w.project(), "EG");
        const int id = addDefect(w.project(), {{"plan_info_id", plan}, {"plan_id", planOf(w.project(), plan)}});
        addMarker(w.project(), id, plan);
        PlanEditorDouble editor(w, QDialog::Rejected);
        Editor e(w, id);
        ovxtest::RecordedBoxes recorded;
        QComboBox *box = e.combo("cbxPlan");
        choose(box, indexOfData(box, plan));
        QCOMPARE(recorded.asked.size(), 0);
        QCOMPARE(editor.calls.size(), 1);
        QVERIFY(!editor.calls.first().forceNewMarker);
        e.ok();
        QCOMPARE(storedMarkers(id), 1);
        QCOMPARE(storedValue(id, "plan_info_id").toInt(), plan);
    }
    void newPlanCancelledTakesNoMarker()
    {
        Window w;
        const int plan = addPlan(w.project(), "EG");
        const int id = addDefect(w.project());
        PlanEditorDouble editor(w, QDialog::Rejected);
        Editor e(w, id);
        choose(e.combo("cbxPlan"), indexOfData(e.combo("cbxPlan"), plan));
        // Not confirmed: Cancel undoes the assignment, OK keeps it.
        e.cancel();
        // Both 0, which an empty value gives as an int, and -1 stand for no plan, so the check
        // accepts whatever is below 1.
        QVERIFY(storedValue(id, "plan_info_id").toInt() < 1);
    }
    void importAPlan_data()
    {
        QTest::addColumn<bool>("readable");
        QTest::newRow("image") << true;
        QTest::newRow("unreadable file") << false;
    }
    void importAPlan()
    {
        QFETCH(bool, readable);
        Window w;
        const int id = addDefect(w.project());
        // The suffix is in capitals, so the picture must be recognised whatever the case of its
        // file name.
        const QString path = ovxtest::freshDir() + "/Grundriss.JPG";
        if (readable) {
            QImage image(400, 100, QImage::Format_RGB32);
            image.fill(Qt::gray);
            QVERIFY(image.save(path, "JPG"));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("no picture");
        }
        ovx::setFileChooser([path](const ovx::FileChoice &) { return path; });
        PlanDataDouble editor(w, QDate(2023, 7, 14), true);
        ovxtest::RecordedBoxes recorded;
        Editor e(w, id);
        // Index 0 is "Neu..." here, as the defect has no plan. The choice runs the whole chain:
        // file chooser, plan data dialog, import, then the plan editor.
        choose(e.combo("cbxPlan"), 0);
        QCOMPARE(editor.proposedName, QStringLiteral("Grundriss.JPG"));
        QCOMPARE(editor.proposedDate, QDate(2023, 7, 14));
        // Name and date were proposed for the broken file too, so the dialog comes before the
        // picture is read. The failure then ends the chain: one message, no plan editor and no
        // assignment.
        if (!readable) {
            QCOMPARE(recorded.titles(), QStringList("Fehler Plan Import"));
            QVERIFY(recorded.texts().first().startsWith("Der Plan "));
            QCOMPARE(editor.calls.size(), 0);
            e.cancel();
            QVERIFY(storedValue(id, "plan_info_id").toInt() < 1);
            return;
        }
        // The box shows what was entered in the dialog, name and index joined by a slash, and not
        // the name of the file.
        QCOMPARE(e.combo("cbxPlan")->currentText(), QStringLiteral("Grundriss EG/c"));
        QCOMPARE(editor.calls.size(), 1);
        QVERIFY(editor.calls.first().forceNewMarker);
        e.cancel();
        // Confirmed by the plan editor: the assignment survives Cancel.
        const int planInfo = storedValue(id, "plan_info_id").toInt();
        QVERIFY(planInfo > 0);
        QSqlQuery query(w.project()->connection());
        QVERIFY(query.exec(QString("SELECT plan_name, plan_index, date FROM plan_info WHERE id = %1").arg(planInfo)));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toString(), QStringLiteral("Grundriss EG"));
        QCOMPARE(query.value(1).toString(), QStringLiteral("c"));
    }
    void pdfPlanProposesTheFileDate()
    {
        Window w;
        const int id = addDefect(w.project());
        const QString path = ovxtest::freshDir() + "/Ansicht.Pdf";
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4\n");
        // Written out before the time is set. Data still in the buffer would reach the disk on
        // close() and move the modification time to now. The time itself can only be set while the
        // file is open.
        file.flush();
        QVERIFY(file.setFileTime(QDateTime(QDate(2022, 8, 9), QTime(12, 0)), QFileDevice::FileModificationTime));
        file.close();
        ovx::setFileChooser([path](const ovx::FileChoice &) { return path; });
        // The dialog refuses, so the test ends after the proposal and needs no readable PDF: a
        // header line is enough.
        PlanDataDouble dialog(w, QDate(), false);
        Editor e(w, id);
        choose(e.combo("cbxPlan"), 0);
        QCOMPARE(dialog.proposedDate, QDate(2022, 8, 9));
        // A PDF has no capture date to look for. The date comes from the file alone, and the mixed
        // case of ".Pdf" must not make it pass for a picture.
        QCOMPARE(dialog.captureReads, 0);
        QCOMPARE(e.combo("cbxPlan")->currentIndex(), -1); // still no plan
    }
    // A PDF plan that cannot be read, chosen in the defect editor: one box says what failed and
    // why, and no second one follows; the defect keeps no plan and no plan is stored.
    void unreadablePdfPlanIsToldOnce()
    {
        WOXProjectImages::setConverterPath(ovxtest::buildDir() + "/bin/ptc/ptc");
        // Takes the converter path back even when a check fails and returns early. The guard needs
        // a name: a temporary would run at once and undo the line above.
        const auto converter = qScopeGuard([] { WOXProjectImages::setConverterPath(QString()); });
        Window w;
        const int id = addDefect(w.project());
        const QString path = ovxtest::freshDir() + "/Ansicht.pdf";
        // Readable text under a PDF name, so the converter has a file to open but no PDF in it.
        QVERIFY(ovxtest::writeFile(path, QByteArray("Name;Firma;Ort\n").repeated(40)));
        ovx::setFileChooser([path](const ovx::FileChoice &) { return path; });
        PlanDataDouble dialog(w, QDate(), true);
        Editor e(w, id);
        ovxtest::RealBoxes boxes({});
        choose(e.combo("cbxPlan"), 0);
        // The whole list is compared, so a second box after the first one fails the test.
        QCOMPARE(boxes.titles, QStringList{"PDF-Fehler"});
        QCOMPARE(boxes.texts.value(0), QStringLiteral("Die PDF-Datei %1 konnte nicht gelesen werden: sie ist beschädigt "
                                                      "oder keine PDF-Datei.\nDer Plan wurde nicht importiert.")
                                           .arg(path));
        QCOMPARE(e.combo("cbxPlan")->currentIndex(), -1);
        QSqlQuery count(w.project()->connection());
        // The box in the editor could be empty while a plan was left behind in the project, so the
        // table is counted as well.
        QVERIFY(count.exec("SELECT COUNT(*) FROM plan") && count.next());
        QCOMPARE(count.value(0).toInt(), 0);
    }
    void newPlanThroughThePlanDataDialog_data()
    {
        QTest::addColumn<QString>("exif");
        QTest::addColumn<QDate>("proposed");
        // With a capture date in the picture the dialog proposes that day. Without one it falls
        // back to the file's date, which is today because the test has just written the file.
        QTest::newRow("capture date") << "2021:05:06 10:11:12" << QDate(2021, 5, 6);
        QTest::newRow("file date") << "" << QDate::currentDate();
    }
    void newPlanThroughThePlanDataDialog()
    {
        QFETCH(QString, exif);
        QFETCH(QDate, proposed);
        Window w;
        const int id = addDefect(w.project());
        const QString path = ovxtest::freshDir() + "/Schnitt A.jpg";
        QImage image(200, 100, QImage::Format_RGB32);
        image.fill(Qt::gray);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPG");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The picture is encoded in memory first, so that the capture date can be put into its
        // bytes before they reach the disk.
        file.write(ovxtest::jpegWithExif(jpeg, 0, exif));
        file.close();
        ovx::setFileChooser([path](const ovx::FileChoice &) { return path; });
        QString shownName;
        QDate shownDate;
        ovx::setDialogRunner([&](QDialog *d) {
            // No double stands in for the plan data dialog here; the real one is filled in. Any
            // other dialog that runs is rejected.
            if (!qobject_cast<WOXPlanInfoEditor *>(d))
                return int(QDialog::Rejected);
            // Read before anything is entered, so these are the proposals and not the input. The
            // name is left alone and comes back in the caption of the box, joined with the typed
            // index.
            shownName = d->findChild<QLineEdit *>("lePlanName")->text();
            shownDate = d->findChild<WOXDateEdit *>("deDate")->date();
            d->findChild<QLineEdit *>("lePlanIndex")->setText("b");
            d->findChild<QPushButton *>("pbOk")->click();
            return d->result();
        });
        Editor e(w, id);
        choose(e.combo("cbxPlan"), 0);
        QCOMPARE(shownName, QStringLiteral("Schnitt A.jpg"));
        QCOMPARE(shownDate, proposed);
        QCOMPARE(e.combo("cbxPlan")->currentText(), QStringLiteral("Schnitt A.jpg/b"));
        QVERIFY(w.project()->changes().isChanged());
        e.ok();
        QVERIFY(storedValue(id, "plan_id").toInt() > 0);
    }
};

// These tests start from the main window's commands and reach the editor only through the dialog
// runner, which is called in place of showing a dialog. Each runner finishes the editor itself, so
// triggering the command returns when the whole edit is over.
class TestDefectCommands : public QObject
{
    Q_OBJECT
private slots:
    void init() { startGerman(); }
    void cleanup() { resetServices(); }

    void addDefectOpensTheEditor()
    {
        Window w;
        QAction *add = w.window.commands().actionAddDefect;
        QVERIFY(add->isEnabled());
        int seenId = -1;
        ovx::setDialogRunner([&](QDialog *d) {
            auto *editor = qobject_cast<WOXDefectEditor *>(d);
            if (!editor)
                return int(QDialog::Rejected);
            // The number shown is read as the id of the new defect, so "0001" gives 1. The test
            // relies on the two agreeing in a fresh project, and the lookup of the stored room
            // below would fail if they did not.
            seenId = editor->findChild<QLineEdit *>("leNumber")->text().toInt();
            editor->findChild<QLineEdit *>("leRoomName")->setText("Küche");
            editor->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
            return editor->result();
        });
        add->trigger();
        QVERIFY(seenId > 0);
        QCOMPARE(storedValue(seenId, "roomname").toString(), QStringLiteral("Küche"));
        // The table has to stand on the new defect afterwards, found by its id, so that a
        // following command works on it.
        QCOMPARE(w.window.defectTable()->currentIndex().row(), w.project()->models().defectModel()->rowOfId(seenId));
        QVERIFY(w.project()->changes().isChanged());
    }
    void copyTakesTheFields()
    {
        Window w;
        const int source = addDefect(w.project(), {{"roomname", "Bad"}, {"priority", "Hoch"}, {"status_id", 4}});
        // The copy is made from the selected row, so the source has to be selected first.
        w.window.defectTable()->selectRowAndFocus(w.project()->models().defectModel()->rowOfId(source));
        int copyId = -1;
        ovx::setDialogRunner([&](QDialog *d) {
            if (auto *editor = qobject_cast<WOXDefectEditor *>(d)) {
                copyId = editor->findChild<QLineEdit *>("leNumber")->text().toInt();
                editor->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
                return editor->result();
            }
            return int(QDialog::Rejected);
        });
        // Called by name, which reaches the slot whatever its access, without needing the button
        // to be visible.
        QMetaObject::invokeMethod(w.window.defectTable(), "slotCopyButtonClicked");
        QVERIFY(copyId > source);
        QCOMPARE(storedValue(copyId, "roomname").toString(), QStringLiteral("Bad"));
        QCOMPARE(storedValue(copyId, "status_id").toInt(), 4);
    }
    // A defect the editor was opened for by "+" or the copy button goes on "Abbrechen", with
    // the marker and photo stored for it meanwhile; the project's modified mark stays as it was.
    void cancelledNewDefectIsRemoved_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("add") << "addButton";
        QTest::newRow("copy") << "copyButton";
    }
    void cancelledNewDefectIsRemoved()
    {
        QFETCH(QString, button);
        Window w;
        const int source = addDefect(w.project(), {{"roomname", "Bad"}});
        const int plan = addPlan(w.project(), "EG");
        w.project()->changes().clear();
        w.window.defectTable()->selectRowAndFocus(w.project()->models().defectModel()->rowOfId(source));
        int newId = -1;
        ovx::setDialogRunner([&](QDialog *d) {
            if (auto *editor = qobject_cast<WOXDefectEditor *>(d)) {
                newId = editor->findChild<QLineEdit *>("leNumber")->text().toInt();
                // Stored while the editor is still open, as the plan editor and the photo list do.
                // These rows belong to a defect that Cancel is about to remove and must not stay
                // behind without it.
                addMarker(w.project(), newId, plan);
                WOXPhotoRecord photo;
                photo.defect_id = newId;
                w.project()->records().appendPhotoInfo(photo);
                w.project()->models().photoInfoModel()->submitChanges(false);
                editor->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
            }
            return int(QDialog::Rejected);
        });
        auto *tool = w.window.defectTable()->findChild<QToolButton *>(button);
        tool->show();
        tool->click();
        QVERIFY(newId > source);
        const auto count = [&w](const QString &sql, int id) {
            QSqlQuery query(w.project()->connection());
            query.prepare(sql);
            query.addBindValue(id);
            // A query that fails gives -1, so an error in the SQL cannot pass for the expected
            // count of 0.
            return query.exec() && query.next() ? query.value(0).toInt() : -1;
        };
        // Counted from the source upwards: the source itself is the one row left, and the new
        // defect with its higher id is gone.
        QCOMPARE(count("SELECT COUNT(*) FROM defect WHERE id >= ?", source), 1);
        QCOMPARE(count("SELECT COUNT(*) FROM marker WHERE defect_id = ?", newId), 0);
        QCOMPARE(count("SELECT COUNT(*) FROM marker_text WHERE defect_id = ?", newId), 0);
        QCOMPARE(count("SELECT COUNT(*) FROM photo_info WHERE defect_id = ?", newId), 0);
        // The model must agree with the database; a row left only in the model would still show in
        // the table.
        QCOMPARE(w.project()->models().defectModel()->rowCount(), 1);
        // The selection returns to the defect that was selected before, and not to the empty place
        // of the removed one.
        QCOMPARE(w.window.defectTable()->currentIndex().row(), w.project()->models().defectModel()->rowOfId(source));
        QVERIFY(!w.project()->changes().isChanged());
    }
    void doubleClickEdits()
    {
        Window w;
        const int id = addDefect(w.project(), {{"roomname", "Bad"}});
        int runs = 0;
        ovx::setDialogRunner([&](QDialog *d) {
            runs += qobject_cast<WOXDefectEditor *>(d) ? 1 : 0;
            return int(QDialog::Rejected);
        });
        WOXTableView *table = w.window.defectTable();
        // The signal is sent directly with an index of the defect's row, so the test needs no
        // visible table and no mouse position.
        emit table->doubleClicked(table->model()->index(w.project()->models().defectModel()->rowOfId(id), 2));
        QCOMPARE(runs, 1);
    }
};

// The classes with Q_OBJECT are declared in this source file and not in a header, so the moc file
// has to be included at its end, after all of them.
OVX_TEST_CLASS(TestDefectEditor)
OVX_TEST_CLASS(TestDefectPlanAssignment)
OVX_TEST_CLASS(TestDefectCommands)
#include "tst_defecteditor.moc"
