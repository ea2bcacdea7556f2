// The master data dialog: project data written on OK with the modified marks, Cancel (and
// Escape) taking back edits and the modified flag, the company grid, and the company output
// format with its example, its stored form and its loading; the main window's three commands.
#include "masterdatafixture.h"
#include "filechooser.h"
#include "fixtures.h"
#include "languagefixture.h"
#include "realboxes.h"
#include "resourcetraps.h"
#include "woxdefecteditor.h"
#include "ovxhelpers.h"
#include "ovxtest.h"
#include "recordedboxes.h"
#include "statementcount.h"
#include "woxhelpers.h"
#include "woxmasterdatadialog.h"
#include "woxproject.h"
#include "woxresources.h"
#include "woxsqltablemodel.h"
#include "woxtableview.h"
#include "woxtooltips.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>

#include <memory>

using woxtest::column;

namespace {
const QString FormatGroup = QStringLiteral("MasterDataDialog/CompanyOutputFormats/");

// Looks for the common base class, so the same helper works for push buttons and tool buttons. The
// name must exist in the dialog, as the result is used without a check.
void click(QObject &dialog, const char *name)
{
    dialog.findChild<QAbstractButton *>(name)->click();
}

QLineEdit *edit(QObject &dialog, const char *name)
{
    return dialog.findChild<QLineEdit *>(name);
}

QString exampleOf(QObject &dialog)
{
    return edit(dialog, "leCompaniesOutputFormatExample")->text();
}

// The indices are the positions in the combo boxes. As the tests below show, 0 is the empty field,
// 1 the trade, 2 the first name, 3 the last name, 4 the company and 7 the city. The two flags put
// fields 2 and 3 in brackets; field 1 has none.
void setFormat(QObject &dialog, int f1, int f2, bool in2, int f3, bool in3)
{
    dialog.findChild<QComboBox *>("cbxCompaniesOutputFormatField1")->setCurrentIndex(f1);
    dialog.findChild<QComboBox *>("cbxCompaniesOutputFormatField2")->setCurrentIndex(f2);
    dialog.findChild<QComboBox *>("cbxCompaniesOutputFormatField3")->setCurrentIndex(f3);
    dialog.findChild<QCheckBox *>("chbxCompaniesOutputFormatField2InBrackets")->setChecked(in2);
    dialog.findChild<QCheckBox *>("chbxCompaniesOutputFormatField3InBrackets")->setChecked(in3);
}

// Builds the dialog and loads its data without running it, so a test can press buttons and read
// widgets in a straight line. Declare it after the window: the dialog uses the window's project
// and has the window as its parent, so it must be destroyed first.
struct Dialog {
    explicit Dialog(woxtest::Window &w) : dialog(w.project(), &w.window)
    {
        dialog.loadData();
        dialog.setCurrentTab(0);
    }
    WOXMasterDataDialog dialog;
};

// Sets a line edit as the user does: the text, then the field is left.
void type(QLineEdit *field, const QString &text)
{
    // setText() does not emit editingFinished, which Qt sends only when the user leaves the field
    // or presses Return. The signal is therefore sent by hand; without it, what the dialog does on
    // leaving a field would not happen.
    field->setText(text);
    emit field->editingFinished();
}
} // namespace

// Besides the settings, the company output format, the translators and the switch for the help
// texts apply to the whole process. A test that changes one of them has to put it back, or rely on
// init() for the settings and the format.
class TestWoxMasterData : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { woxInitResources(); }
    void init()
    {
        ovxtest::clearSettings();
        QSettings().setValue("Language", 31);
        // Reads the format again after the settings were cleared, which brings back the defaults.
        // Otherwise the format chosen in one test would still be in force in the next.
        loadCompanyOutputFormat();
    }

    void example_data()
    {
        QTest::addColumn<int>("f1");
        QTest::addColumn<int>("f2");
        QTest::addColumn<bool>("in2");
        QTest::addColumn<int>("f3");
        QTest::addColumn<bool>("in3");
        QTest::addColumn<QString>("expected");
        // The defaults show the company, then the trade in brackets: field 1 is empty, field 2 is
        // index 4 and field 3 is index 1. Two spaces stand between the parts, and the empty first
        // field leaves none at the start.
        QTest::newRow("defaults") << 0 << 4 << false << 1 << true << "Mustermann & Söhne  (Architekt)";
        QTest::newRow("all empty") << 0 << 0 << false << 0 << false << "";
        QTest::newRow("trade, (firm), name")
            << 1 << 4 << true << 3 << false << "Architekt  (Mustermann & Söhne)  Mustermann";
        // With both flags set, one pair of brackets encloses fields 2 and 3, and a comma takes the
        // place of the bracket that would otherwise close after field 2.
        QTest::newRow("one pair around 2 and 3")
            << 1 << 4 << true << 3 << true << "Architekt  (Mustermann & Söhne,  Mustermann)";
        // Field 3 has its bracket flag set but no content, so the shared bracket has to close
        // after field 2, with no comma left over.
        QTest::newRow("field 3 empty closes 2") << 1 << 4 << true << 0 << true << "Architekt  (Mustermann & Söhne)";
        QTest::newRow("only field 3") << 0 << 0 << false << 1 << true << "(Architekt)";
    }
    void example()
    {
        QFETCH(int, f1);
        QFETCH(int, f2);
        QFETCH(bool, in2);
        QFETCH(int, f3);
        QFETCH(bool, in3);
        QFETCH(QString, expected);
        woxtest::Window w;
        Dialog d(w);
        setFormat(d.dialog, f1, f2, in2, f3, in3);
        // Both the example and the functions for the format are read before OK is pressed: the
        // combo boxes take effect while the dialog is still open. That is why Cancel has something
        // to take back.
        QCOMPARE(exampleOf(d.dialog), expected);
        // The process-wide format follows at once.
        QCOMPARE(companyOutputFormatFieldIdx1(), f1);
        QCOMPARE(companyOutputFormatField3InBracket(), in3);
    }

    // On first start the company list shows every header whole ("First na", "Surnam",
    // "Compan", "Postcoc", "Telepho" before), in each language.
    void companyHeadersWholeOnFirstStart_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("catalogue");
        // German needs no catalogue, as the source texts are German already.
        QTest::newRow("de") << QLocale(QLocale::German, QLocale::Germany) << QString();
        QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "wox_en";
        QTest::newRow("es") << QLocale(QLocale::Spanish, QLocale::Spain) << "wox_es";
    }
    void companyHeadersWholeOnFirstStart()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, catalogue);
        QVERIFY(ovxtest::useLanguage(locale, catalogue));
        // Removes the translators however the test ends, also when a failed check or the skip
        // below returns early. The guard is declared before the window and the dialog, so it runs
        // after both are gone.
        const auto restore = qScopeGuard([] { ovxtest::removeTranslators(); });
        woxtest::Window w;
        Dialog d(w);
        d.dialog.setCurrentTab(1);
        d.dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d.dialog));
        WOXTableView *table = d.dialog.companyGrid();
        // Column widths are settled only after the first paint and once no change of the column
        // rules is waiting. Measuring earlier would compare against widths that still change.
        QTRY_VERIFY(table->firstPaintDone() && !table->columnRulesChanged);
        QHeaderView *header = table->horizontalHeader();
        // Where the screen is too narrow for the headers (the test platform's screen is 800
        // pixels wide), the dialog takes what the screen has; with room, no header is cut.
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        // Adds up what the visible headers need: each title's width plus the margin on both sides.
        // The sort arrow is left out here and counted only in the exact check further down.
        int headers = 0;
        for (int column = 0; column < header->count(); ++column)
            if (!table->isColumnHidden(column))
                headers += header->fontMetrics().horizontalAdvance(
                               table->model()->headerData(column, Qt::Horizontal).toString())
                           + 2 * margin;
        if (headers > table->viewport()->width()) {
            // Even without room the dialog must have tried: at least nine tenths of the available
            // width. On a screen of 800 pixels that is 720. Only then is the rest of the test
            // skipped.
            QVERIFY2(d.dialog.width() >= availableScreenSize().width() * 9 / 10,
                     qPrintable(QStringLiteral("%1 of %2").arg(d.dialog.width()).arg(availableScreenSize().width())));
            QSKIP("the test platform's screen has no room for every header");
        }
        int shown = 0;
        for (int column = 0; column < header->count(); ++column) {
            if (table->isColumnHidden(column))
                continue;
            ++shown;
            // The title with the header's margins, and the sort arrow where it stands.
            const QString title = table->model()->headerData(column, Qt::Horizontal).toString();
            // The sorted column also holds the arrow, so the header's own size hint is asked for
            // it. The other columns need just their title and two margins.
            const int needed = header->sortIndicatorSection() == column
                                   ? header->sectionSizeHint(column)
                                   : header->fontMetrics().horizontalAdvance(title)
                                         + 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            QVERIFY2(needed <= table->columnWidth(column),
                     qPrintable(QStringLiteral("\"%1\" needs %2 of %3").arg(title).arg(needed).arg(table->columnWidth(column))));
        }
        // Guards the loop above, which would pass without a single check if the columns were
        // hidden.
        QCOMPARE(shown, 11);
        d.dialog.reject();
    }

    void storedFormat()
    {
        QSettings settings;
        // A name that is no field reads as index 0, the empty field. The bracket flag of field 3
        // is not stored at all, and the check below expects its default, true.
        settings.setValue(FormatGroup + "FormatField1", "no such field");
        settings.setValue(FormatGroup + "FormatField2", "company");
        settings.setValue(FormatGroup + "FormatField3", "lastname");
        settings.setValue(FormatGroup + "FormatField2InBrackets", true);
        // init() has already read the format from empty settings, so the values just stored take
        // effect only through this second reading.
        loadCompanyOutputFormat();
        QCOMPARE(companyOutputFormatFieldIdx1(), 0);
        QCOMPARE(companyOutputFormatFieldIdx2(), 4);
        QCOMPARE(companyOutputFormatFieldIdx3(), 3);
        QVERIFY(companyOutputFormatField2InBracket());
        QVERIFY(companyOutputFormatField3InBracket());

        woxtest::Window w;
        Dialog d(w);
        QCOMPARE(d.dialog.findChild<QComboBox *>("cbxCompaniesOutputFormatField3")->currentIndex(), 3);
        // Chooses first name, nothing and city. The settings must then hold the field names,
        // "firstname", "empty" and "city", and not the positions 2, 0 and 7.
        setFormat(d.dialog, 2, 0, false, 7, false);
        click(d.dialog, "pbOk");
        QCOMPARE(settings.value(FormatGroup + "FormatField1").toString(), QStringLiteral("firstname"));
        QCOMPARE(settings.value(FormatGroup + "FormatField2").toString(), QStringLiteral("empty"));
        QCOMPARE(settings.value(FormatGroup + "FormatField3").toString(), QStringLiteral("city"));
        QCOMPARE(settings.value(FormatGroup + "FormatField3InBrackets").toBool(), false);
    }

    // The program's start reads the stored format: company texts use it before the dialog opens.
    void theStartReadsTheStoredFormat()
    {
        QSettings().setValue(FormatGroup + "FormatField1", "lastname");
        QSettings().setValue(FormatGroup + "FormatField2", "empty");
        QSettings().setValue(FormatGroup + "FormatField3", "empty");
        // Nothing in this test loads the format itself. init() ran before the settings were
        // written, so index 3 can only come from the program's start, which the window goes
        // through here.
        woxtest::Window w;
        QCOMPARE(companyOutputFormatFieldIdx1(), 3);
        // Only the last name is chosen, so of all the values handed over just that one appears,
        // without separators or brackets from the empty fields.
        QCOMPARE(companyDisplayTextOfRow("Firma", "Huber", "Maler", " "), QStringLiteral("Huber"));
    }

    void cancelRestoresTheStoredFormat()
    {
        woxtest::Window w;
        {
            // The block ends the first dialog before the second one is made. Nothing was stored by
            // then, so after Cancel the defaults 0 and 4 are back, in the format as well as in the
            // example.
            Dialog d(w);
            setFormat(d.dialog, 3, 2, true, 0, false);
            click(d.dialog, "pbCancel");
            QCOMPARE(companyOutputFormatFieldIdx1(), 0);
            QCOMPARE(companyOutputFormatFieldIdx2(), 4);
            QCOMPARE(exampleOf(d.dialog), QStringLiteral("Mustermann & Söhne  (Architekt)"));
        }
        // Stores "city" without going through the dialog, so that the stored format and the
        // defaults differ: 7 against 0. After the defaults button the index is 0, and a 7 after
        // reject() proves that the stored value was restored.
        QSettings().setValue(FormatGroup + "FormatField1", "city");
        Dialog d(w);
        click(d.dialog, "pbCompaniesOutputFormatDefaults");
        QCOMPARE(companyOutputFormatFieldIdx1(), 0);
        // Escape ends the dialog like Cancel: the stored format, not the defaults.
        d.dialog.reject();
        QCOMPARE(companyOutputFormatFieldIdx1(), 7);
    }

    // Escape with a newly typed company asks before it goes; No keeps the dialog and the row.
    void escapeAsksBeforeDroppingNewCompanies()
    {
        ovxtest::RecordedBoxes recorded;
        woxtest::Window w;
        Dialog d(w);
        d.dialog.setCurrentTab(1);
        d.dialog.show();
        auto *table = d.dialog.findChild<WOXTableView *>("tvCompanies");
        table->findChild<QToolButton *>("addButton")->click();
        // The count includes the row just added. It is compared again after "No", when the typed
        // company must still be there.
        const int rows = table->model()->rowCount();
        QVERIFY(rows > 0);
        recorded.answer(ovx::BoxButton::No);
        table->setFocus();
        // The key goes to the table, which has the focus, and not to the dialog itself. This
        // follows the user's way: Escape pressed while working in the list must reach the dialog
        // and bring up the question.
        QTest::keyClick(table, Qt::Key_Escape);
        QCOMPARE(recorded.titles().size(), 1);
        QVERIFY(d.dialog.isVisible());
        QCOMPARE(table->model()->rowCount(), rows);
        // The same key with the other answer: now the dialog closes and the new company goes, so
        // the table in the database stays empty.
        recorded.answer(ovx::BoxButton::Yes);
        QTest::keyClick(table, Qt::Key_Escape);
        QVERIFY(!d.dialog.isVisible());
        QCOMPARE(column("SELECT COUNT(*) FROM company").value(0).toInt(), 0);
    }

    void okWithoutChanges()
    {
        woxtest::Window w;
        // Cleared before the dialog is built, so a mark found after OK would have been set by the
        // dialog without any edit.
        w.project()->changes().clear();
        Dialog d(w);
        click(d.dialog, "pbOk");
        QCOMPARE(d.dialog.result(), int(QDialog::Accepted));
        QCOMPARE(column("SELECT project_data_modified FROM wox").value(0).toInt(), 0);
        QVERIFY(!w.project()->changes().isChanged());
        // The output format is a setting and not project data: OK stores it even if nothing was
        // changed, while the project stays unmarked.
        QVERIFY(QSettings().contains(FormatGroup + "FormatField2"));
    }

    // Renaming the project: the left header follows the name while it still shows the former
    // name ("Neues Projekt" of a new project); a header the user wrote stays.
    void changingTheName_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("headerAfter");
        QTest::newRow("header of a new project") << QString() << "Neubau Nord";
        QTest::newRow("own header") << "Bauherr Meier" << "Bauherr Meier";
    }
    void changingTheName()
    {
        QFETCH(QString, header);
        QFETCH(QString, headerAfter);
        woxtest::Window w;
        w.project()->changes().clear();
        Dialog d(w);
        QCOMPARE(edit(d.dialog, "leHeaderLeft")->text(), edit(d.dialog, "leProjectName")->text());
        if (!header.isEmpty()) {
            // Leaving the header with a text other than the project name brings up a hint, see
            // headerHint(). The recorder takes it, as there is no user here to close the box.
            ovxtest::RecordedBoxes recorded;
            type(edit(d.dialog, "leHeaderLeft"), header);
        }
        // The name is changed after the header. In the second row the header no longer equals the
        // former name by then, so it must stay; in the first row it still does, and it follows.
        type(edit(d.dialog, "leProjectName"), "Neubau Nord");
        click(d.dialog, "pbOk");
        QCOMPARE(column("SELECT projectname || '|' || project_data_modified FROM wox").value(0).toString(),
                 QStringLiteral("Neubau Nord|1"));
        QCOMPARE(column("SELECT headline_left FROM wox").value(0).toString(), headerAfter);
        QVERIFY(w.project()->changes().isChanged());
        QCOMPARE(w.window.findChild<QLabel *>("lblProjectHeader")->text(), QStringLiteral("Projekt: Neubau Nord"));
    }

    void aChangedFooterOfAProjectAlreadyModified_data()
    {
        QTest::addColumn<bool>("modifiedBefore");
        QTest::addColumn<int>("mark");
        // project_data_modified is set only if the project was unmodified when the edit came:
        // false before gives 1, true before gives 0. The project's own changed mark is set in both
        // rows.
        QTest::newRow("not modified before") << false << 1;
        QTest::newRow("modified before") << true << 0;
    }
    void aChangedFooterOfAProjectAlreadyModified()
    {
        QFETCH(bool, modifiedBefore);
        QFETCH(int, mark);
        woxtest::Window w;
        // Has to precede the dialog, so that it meets the state the row asks for.
        w.project()->changes().set(modifiedBefore);
        Dialog d(w);
        type(edit(d.dialog, "leFooterRight"), "Seite");
        type(edit(d.dialog, "leProjectNumber"), "P-7");
        click(d.dialog, "pbOk");
        QCOMPARE(column("SELECT footer_right || '|' || projectnumber || '|' || project_data_modified FROM wox")
                     .value(0).toString(),
                 QStringLiteral("Seite|P-7|%1").arg(mark));
        QVERIFY(w.project()->changes().isChanged());
    }

    void headerHint_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<int>("hints");
        QTest::newRow("other text") << "Kopf" << 1;
        QTest::newRow("empty") << "" << 1;
        QTest::newRow("the project name") << "Haus" << 0;
    }
    void headerHint()
    {
        QFETCH(QString, header);
        QFETCH(int, hints);
        woxtest::Window w;
        Dialog d(w);
        // Sets the name without leaving the field, so only the header's own signal is at work
        // below. "Haus" as the header then matches the name and gives no hint, while "Kopf" and an
        // empty header give one each.
        edit(d.dialog, "leProjectName")->setText("Haus");
        ovxtest::RecordedBoxes recorded;
        type(edit(d.dialog, "leHeaderLeft"), header);
        QCOMPARE(recorded.asked.size(), hints);
        if (hints)
            QCOMPARE(recorded.asked.first().text,
                     QStringLiteral("Bitte denken Sie daran, den Projektnamen in der Kopfzeile zu platzieren (empfohlen)!"));
    }

    void addingTwoCompaniesAndCancelling()
    {
        woxtest::Window w;
        // The mark starts clear, is set by the two added rows and must be clear again after
        // Cancel, which therefore restores the earlier state of the mark along with the rows.
        w.project()->changes().clear();
        ovxtest::RecordedBoxes recorded;
        Dialog d(w);
        WOXTableView *grid = d.dialog.companyGrid();
        grid->findChild<QToolButton *>("addButton")->click();
        grid->findChild<QToolButton *>("addButton")->click();
        QCOMPARE(w.project()->models().companyModel()->rowCount(), 2);
        QVERIFY(w.project()->changes().isChanged());
        QVERIFY(w.project()->records().companyListChanged());
        click(d.dialog, "pbCancel");
        QCOMPARE(w.project()->models().companyModel()->rowCount(), 0);
        // The model and the database are checked separately: an empty model alone would not show
        // that no row was left in the table.
        QCOMPARE(column("SELECT COUNT(*) FROM company").value(0).toInt(), 0);
        QVERIFY(!w.project()->changes().isChanged());
    }

    // The delete question names the company in the quotation marks of the user's language
    // (the German „…“ stood in English and Spanish questions).
    void companyDeleteQuestionQuotes_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QString>("quoted");
        QTest::newRow("de") << QLocale(QLocale::German, QLocale::Germany) << QString() << "\u201EMaler Roth (Maler)\u201C";
        QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "wox_en"
                               << "\u201CMaler Roth (Maler)\u201D";
        QTest::newRow("es") << QLocale(QLocale::Spanish, QLocale::Spain) << "wox_es" << "\u00ABMaler Roth (Maler)\u00BB";
    }
    void companyDeleteQuestionQuotes()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, catalogue);
        QFETCH(QString, quoted);
        QVERIFY(ovxtest::useLanguage(locale, catalogue));
        const auto restore = qScopeGuard([] { ovxtest::removeTranslators(); });
        woxtest::Window w;
        WOXProject *project = w.project();
        WOXSqlTableModel *companies = project->models().companyModel();
        const int row = project->records().appendCompany("Maler");
        companies->setFieldData(row, "company", "Maler Roth");
        // The id is taken from the model and kept, because row numbers may differ between the
        // model and the sorted grid. The submit that follows makes this a stored company and not a
        // row still being typed.
        const int roth = companies->fieldData(row, "id").toInt();
        QVERIFY(companies->submitChanges(false));
        ovxtest::RealBoxes boxes({{ovxtest::RealBoxes::Click, "&No"}});
        // The script runs while the command has the dialog open. It finds the company by its id,
        // clicks its cell so that the delete button acts on that row, lets the box be answered and
        // leaves through Cancel.
        woxtest::DialogScript script([&](QDialog *dialog) {
            if (auto *masterData = qobject_cast<WOXMasterDataDialog *>(dialog)) {
                dialog->show();
                WOXTableView *grid = masterData->companyGrid();
                const QModelIndex cell = grid->model()->index(grid->viewRowOfId(roth), companies->fieldIndex("company"));
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
                grid->findChild<QToolButton *>("deleteButton")->click();
                click(*dialog, "pbCancel");
            }
            return dialog->result();
        });
        w.trigger("actionEditCompanyTable");
        QCOMPARE(boxes.texts.size(), 1);
        // The text is printed if the check fails. In the translated rows the German opening mark
        // must also be absent, which a search for the right marks alone would not show.
        QVERIFY2(boxes.texts.first().contains(quoted), qPrintable(boxes.texts.first()));
        if (!catalogue.isEmpty())
            QVERIFY2(!boxes.texts.first().contains(QChar(0x201E)), qPrintable(boxes.texts.first()));
    }

    // "−" on a company whose name holds a picture tag: the real box shows the name as typed and
    // opens nothing it names (a FIFO named there blocked the program, /dev/zero took gigabytes).
    void companyDeleteQuestionShowsTheNameAsText_data()
    {
        ovxtest::ResourceTraps::addRows();
    }
    void companyDeleteQuestionShowsTheNameAsText()
    {
        QFETCH(int, trap);
        ovxtest::ResourceTraps traps;
        QVERIFY(traps.isValid());
        const QString name = traps.tagNaming(ovxtest::ResourceTraps::Trap(trap), "Firma ");
        woxtest::Window w;
        WOXProject *project = w.project();
        WOXSqlTableModel *companies = project->models().companyModel();
        const int row = project->records().appendCompany("Maler");
        companies->setFieldData(row, "company", name);
        const int id = companies->fieldData(row, "id").toInt();
        QVERIFY(companies->submitChanges(false));
        ovxtest::RealBoxes boxes({{ovxtest::RealBoxes::Click, "&No"}});
        // Painting the box makes it lay out its text as it would on the screen. If the name were
        // taken as rich text, this is where the picture it names would be opened, and the traps
        // would notice.
        boxes.whenShown = [](QMessageBox *box) { box->grab(); };
        woxtest::DialogScript script([&](QDialog *dialog) {
            if (auto *masterData = qobject_cast<WOXMasterDataDialog *>(dialog)) {
                dialog->show();
                WOXTableView *grid = masterData->companyGrid();
                const QModelIndex cell = grid->model()->index(grid->viewRowOfId(id), companies->fieldIndex("company"));
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
                grid->findChild<QToolButton *>("deleteButton")->click();
                click(*dialog, "pbCancel");
            }
            return dialog->result();
        });
        w.trigger("actionEditCompanyTable");
        QCOMPARE(boxes.titles, QStringList{"Firma entfernen"});
        QVERIFY2(boxes.texts.first().contains(name + " (Maler)"), qPrintable(boxes.texts.first()));
        QVERIFY2(traps.opened().isEmpty(), qPrintable(traps.opened()));
        // The box must not be in rich text. "No" was the answer, so the company still has a row in
        // the model.
        QCOMPARE(boxes.html, QList<bool>{false});
        QCOMPARE(companies->rowOfId(id) >= 0, true);
    }

    // "−" on a company that defects are assigned to asks in a real box that names the company
    // and its defects; Yes removes it from the grid. Cancel then leaves the company and every
    // defect's link as they were, in the defect list at once and in the project file after a
    // defect editor's OK and File › Save; OK drops the company and the links of its defects only.
    void deletingACompanyWithDefects_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("Cancel") << false;
        QTest::newRow("OK") << true;
    }
    void deletingACompanyWithDefects()
    {
        QFETCH(bool, accept);
        woxtest::Window w;
        WOXProject *project = w.project();
        WOXSqlTableModel *companies = project->models().companyModel();
        const auto addCompany = [&](const QString &name, const QString &trade) {
            const int row = project->records().appendCompany(trade);
            companies->setFieldData(row, "company", name);
            return companies->fieldData(row, "id").toInt();
        };
        const int roth = addCompany("Maler Roth", "Maler");
        const int kern = addCompany("Fliesen Kern", "Fliesenleger");
        QVERIFY(companies->submitChanges(false));
        WOXSqlTableModel *defects = project->models().defectModel();
        const QList<int> ids = woxtest::addDefects(project, {1, 1, 1, 1, 1});
        // The company to be deleted belongs to defects 0, 2 and 4, which is the 3 in the expected
        // question. Defect 1 has the other company and defect 3 has none; neither may change in
        // any row of the test.
        const QList<QVariant> links{roth, kern, roth, QVariant(), roth};
        for (int i = 0; i < ids.size(); ++i)
            defects->setFieldData(defects->rowOfId(ids.at(i)), "company_id", links.at(i));
        QVERIFY(defects->submitChanges(false));
        const int companyColumn = defects->fieldIndex("company_id");
        const auto shownCompanies = [&] {
            // Looks up each defect by its id and reads the text the list shows, not the stored
            // number. The result is in the order of the ids, so the lists from before and after
            // can be compared entry by entry.
            QStringList shown;
            for (int id : ids)
                shown << defects->index(defects->rowOfId(id), companyColumn).data().toString();
            return shown;
        };
        const QStringList shownBefore = shownCompanies();
        QCOMPARE(shownBefore.at(0), QStringLiteral("Maler Roth  (Maler)"));
        w.project()->changes().clear();

        QStringList gridAfterDeletion;
        ovxtest::RealBoxes boxes({{ovxtest::RealBoxes::Click, "&Yes"}});
        woxtest::DialogScript script([&](QDialog *dialog) {
            if (auto *masterData = qobject_cast<WOXMasterDataDialog *>(dialog)) {
                dialog->show();
                WOXTableView *grid = masterData->companyGrid();
                const QModelIndex cell = grid->model()->index(grid->viewRowOfId(roth), companies->fieldIndex("company"));
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
                grid->findChild<QToolButton *>("deleteButton")->click();
                // The grid marks the row it will remove on OK.
                for (int row = 0; row < grid->model()->rowCount(); ++row)
                    gridAfterDeletion << grid->model()->headerData(row, Qt::Vertical).toString() + " "
                                             + grid->model()->index(row, companies->fieldIndex("company")).data().toString();
                click(*dialog, accept ? "pbOk" : "pbCancel");
            } else if (qobject_cast<WOXDefectEditor *>(dialog)) {
                // The same script also answers the defect editor that is opened by the double
                // click further down. Its OK writes the defect again, which must not bring back or
                // lose a company link.
                dialog->show();
                dialog->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
            }
            return dialog->result();
        });
        w.trigger("actionEditCompanyTable");
        QCOMPARE(boxes.titles, QStringList{"Firma entfernen"});
        QCOMPARE(boxes.texts,
                 QStringList{"Der Firma \u201EMaler Roth (Maler)\u201C sind 3 Mängel zugeordnet. Wenn Sie die Firma "
                             "entfernen und die Firmenliste mit OK schließen, haben diese Mängel keine Firma "
                             "mehr.\n\nSoll die Firma tatsächlich entfernt werden?"});
        QCOMPARE(gridAfterDeletion, QStringList({"! Maler Roth", "2 Fliesen Kern"}));

        // The defect list at once: the links as before, or empty for the deleted company only.
        QStringList expectedShown = shownBefore;
        if (accept)
            for (int i : {0, 2, 4})
                expectedShown[i].clear();
        // Checked before the editor and the saving, so the list has to be right as soon as the
        // dialog has closed, without any reloading in between.
        QCOMPARE(shownCompanies(), expectedShown);

        // OK in the editor of one of the company's defects, then File › Save.
        WOXTableView *table = w.window.defectTable();
        // The defect with index 2 is one of the deleted company's, the case where a stale link in
        // the editor would be written back.
        emit table->doubleClicked(table->model()->index(defects->rowOfId(ids.at(2)), 2));
        QCOMPARE(script.seen, (QStringList{"WOXMasterDataDialog", "WOXDefectEditor"}));
        const QString path = ovxtest::freshDir() + "/Firmen.fxp";
        ovx::setFileChooser([&path](const ovx::FileChoice &choice) {
            // Gives the path only when asked for a file to save. Any other request gets an empty
            // name.
            return choice.kind == ovx::FileChoice::SaveFile ? path : QString();
        });
        w.trigger("actionSaveFile");
        QCOMPARE(project->filepath(), path);

        const QString r = QString::number(roth), k = QString::number(kern);
        const QString gone = accept ? QStringLiteral("NULL") : r;
        QStringList expectedLinks;
        // Builds the rows the saved file must hold: index 1 keeps the other company, index 3 stays
        // NULL, and 0, 2 and 4 hold the old id after Cancel or NULL after OK.
        for (int i = 0; i < ids.size(); ++i)
            expectedLinks << QString::number(ids.at(i)) + "|" + (i == 1 ? k : i == 3 ? QStringLiteral("NULL") : gone);
        QCOMPARE(ovxtest::sqliteRows(path, "SELECT id, company_id FROM defect ORDER BY id"), expectedLinks);
        QCOMPARE(ovxtest::sqliteRows(path, "SELECT company FROM company ORDER BY id"),
                 accept ? QStringList{"Fliesen Kern"} : QStringList({"Maler Roth", "Fliesen Kern"}));
    }

    // A company named by thousands of defects deleted in the list: OK writes their links in one
    // statement, shows them empty and marks the project; Cancel writes nothing, keeps every
    // link and leaves the project unmarked.
    void deletingACompanyOfManyDefects_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("Cancel") << false;
        QTest::newRow("OK") << true;
    }
    void deletingACompanyOfManyDefects()
    {
        QFETCH(bool, accept);
        woxtest::Window w;
        WOXProject *project = w.project();
        WOXSqlTableModel *companies = project->models().companyModel();
        const int row = project->records().appendCompany("Maler");
        companies->setFieldData(row, "company", "Maler Roth");
        const int roth = companies->fieldData(row, "id").toInt();
        QVERIFY(companies->submitChanges(false));
        const QList<int> ids = woxtest::addDefects(project, QVector<int>(2000, 1).toList());
        QCOMPARE(ids.size(), 2000);
        // Every fourth defect has no company.
        QStringList without;
        // Takes the indices 3, 7 and so on up to 1999, which is 500 of the 2000 defects. The
        // remaining 1500 belong to the company, the numbers the counts below expect.
        for (int i = 3; i < ids.size(); i += 4)
            without << QString::number(ids.at(i));
        // Sets the links with two statements past the model, as one edit per defect is not what
        // this test is about. The submit that follows comes before the mark is cleared, so the
        // dialog starts from an unmarked project.
        QVERIFY(woxtest::exec("UPDATE defect SET company_id = ?", {roth}));
        QVERIFY(woxtest::exec("UPDATE defect SET company_id = NULL WHERE id IN (" + without.join(',') + ")"));
        WOXSqlTableModel *defects = project->models().defectModel();
        QVERIFY(defects->submitChanges(true));
        project->changes().clear();

        ovxtest::RealBoxes boxes({{ovxtest::RealBoxes::Click, "&Yes"}});
        std::unique_ptr<ovxtest::StatementCount> statements;
        woxtest::DialogScript script([&](QDialog *dialog) {
            if (auto *masterData = qobject_cast<WOXMasterDataDialog *>(dialog)) {
                dialog->show();
                WOXTableView *grid = masterData->companyGrid();
                const QModelIndex cell = grid->model()->index(grid->viewRowOfId(roth), companies->fieldIndex("company"));
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
                grid->findChild<QToolButton *>("deleteButton")->click();
                // Counting starts after the deletion was confirmed and just before the dialog is
                // closed, so only the statements of OK or Cancel are counted. It is held by a
                // pointer because it has to begin inside the script and be read after it.
                statements.reset(new ovxtest::StatementCount(project->connection()));
                click(*dialog, accept ? "pbOk" : "pbCancel");
            }
            return dialog->result();
        });
        w.trigger("actionEditCompanyTable");
        QCOMPARE(boxes.titles, QStringList{"Firma entfernen"});
        // Also proves that the script reached the dialog; without the counter, the next line would
        // have nothing to read.
        QVERIFY(statements);
        // One statement has to cover all 1500 links. An update per defect would give 1500 here,
        // and Cancel must give none.
        QCOMPARE(statements->updatesOf("defect"), accept ? 1 : 0);
        QCOMPARE(column("SELECT COUNT(*) FROM defect WHERE company_id = ?", {roth}).value(0).toInt(), accept ? 0 : 1500);
        // After OK the 500 defects that never had a company and the 1500 that lost theirs make
        // 2000; after Cancel it is the 500 alone.
        QCOMPARE(column("SELECT COUNT(*) FROM defect WHERE company_id IS NULL").value(0).toInt(), accept ? 2000 : 500);
        QCOMPARE(column("SELECT COUNT(*) FROM company WHERE id = ?", {roth}).value(0).toInt(), accept ? 0 : 1);
        const int companyColumn = defects->fieldIndex("company_id");
        // Index 1 is among the linked defects, index 3 is the first without a company. The first
        // is empty only after OK, the second in both rows.
        const QString shown = defects->index(defects->rowOfId(ids.at(1)), companyColumn).data().toString();
        QCOMPARE(shown.isEmpty(), accept);
        QVERIFY(defects->index(defects->rowOfId(ids.at(3)), companyColumn).data().toString().isEmpty());
        // The model must not hold the cleared links as edits of its own, since they are already in
        // the database.
        QVERIFY(!defects->isDirty());
        QCOMPARE(project->changes().isChanged(), accept);
    }

    // "Firmen importieren" after "−" on a company with defects: the import needs the list
    // written, so a real box asks first. No leaves everything pending (the chooser does not
    // come, Cancel keeps the company and its defects' links); Yes writes it, so that the later
    // Cancel cannot take it back. Without pending changes nothing is asked. The project file
    // is saved, closed and opened again, and read back by another reader.
    void importAsksBeforeWritingPendingChanges_data()
    {
        QTest::addColumn<bool>("deleteFirst");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("written");
        QTest::newRow("No keeps the deletion pending") << true << "&No" << false;
        QTest::newRow("Yes writes it") << true << "&Yes" << true;
        QTest::newRow("nothing pending asks nothing") << false << QString() << false;
    }
    void importAsksBeforeWritingPendingChanges()
    {
        QFETCH(bool, deleteFirst);
        QFETCH(QString, answer);
        QFETCH(bool, written);
        woxtest::Window w;
        WOXProject *project = w.project();
        WOXSqlTableModel *companies = project->models().companyModel();
        const auto addCompany = [&](const QString &name) {
            const int row = project->records().appendCompany(QStringLiteral("Maler"));
            companies->setFieldData(row, "company", name);
            return companies->fieldData(row, "id").toInt();
        };
        const int roth = addCompany("Maler Roth");
        const int kern = addCompany("Fliesen Kern");
        QVERIFY(companies->submitChanges(false));
        WOXSqlTableModel *defects = project->models().defectModel();
        const QList<int> ids = woxtest::addDefects(project, {1, 1});
        defects->setFieldData(defects->rowOfId(ids.at(0)), "company_id", roth);
        defects->setFieldData(defects->rowOfId(ids.at(1)), "company_id", kern);
        QVERIFY(defects->submitChanges(false));
        const QString path = ovxtest::freshDir() + "/Firmen.fxp";
        ovx::setFileChooser([&path](const ovx::FileChoice &choice) {
            return choice.kind == ovx::FileChoice::SaveFile ? path : QString();
        });
        // Saves before the dialog opens, so the project has a file. The save at the end then
        // writes to the same path, and the project can be opened again from there.
        w.trigger("actionSaveFile");
        QCOMPARE(project->filepath(), path);
        w.project()->changes().clear();

        // The steps are in the order in which the boxes come: first the question about the
        // deletion, then the one about the import. The row without pending changes has no step, so
        // no box is expected at all.
        QList<ovxtest::RealBoxes::Step> steps;
        if (deleteFirst)
            steps << ovxtest::RealBoxes::Step{ovxtest::RealBoxes::Click, "&Yes"};
        if (!answer.isEmpty())
            steps << ovxtest::RealBoxes::Step{ovxtest::RealBoxes::Click, answer};
        ovxtest::RealBoxes boxes(steps);
        // Starts as true, so that the two rows expecting false fail if the script never gets as
        // far as Cancel.
        bool modifiedAfterCancel = true;
        woxtest::DialogScript script([&](QDialog *dialog) {
            if (auto *masterData = qobject_cast<WOXMasterDataDialog *>(dialog)) {
                dialog->show();
                WOXTableView *grid = masterData->companyGrid();
                // The save made the models anew.
                const int name = project->models().companyModel()->fieldIndex("company");
                const QModelIndex cell = grid->model()->index(grid->viewRowOfId(roth), name);
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
                if (deleteFirst)
                    QTest::mouseClick(grid->findChild<QToolButton *>("deleteButton"), Qt::LeftButton);
                // The click returns only after the import has ended, whether by "No" or by leaving
                // the source chooser. The click on Cancel that follows therefore meets the master
                // data dialog again.
                QTest::mouseClick(dialog->findChild<QPushButton *>("pbImport"), Qt::LeftButton);
                QTest::mouseClick(dialog->findChild<QPushButton *>("pbCancel"), Qt::LeftButton);
                // Read directly after Cancel, before the later saving can change the mark.
                modifiedAfterCancel = w.project()->changes().isChanged();
            } else {
                // The source chooser: Escape.
                dialog->show();
                // Leaves the chooser without a source, so no company is imported. What is in the
                // database afterwards comes from the deletion alone.
                QTest::keyClick(dialog, Qt::Key_Escape);
            }
            return dialog->result();
        });
        w.trigger("actionEditCompanyTable");
        QStringList titles;
        if (deleteFirst)
            titles << "Firma entfernen";
        if (!answer.isEmpty())
            titles << "Firmen importieren";
        QCOMPARE(boxes.titles, titles);
        if (!answer.isEmpty())
            QCOMPARE(boxes.texts.last(),
                     QStringLiteral("Vor dem Import werden die Änderungen in diesem Fenster übernommen, auch entfernte "
                                    "Firmen. „Abbrechen“ kann sie danach nicht mehr verwerfen.\n\nSollen die "
                                    "Änderungen jetzt übernommen werden?"));
        // The chooser comes after "Yes" and also when nothing was asked, where the answer is
        // empty; only "No" keeps it away.
        const bool chooserRan = answer != QLatin1String("&No");
        QCOMPARE(script.seen, chooserRan ? QStringList({"WOXMasterDataDialog", "WOXCompanyImportSelectDialog"})
                                         : QStringList{"WOXMasterDataDialog"});
        // What was written stays marked as a change; otherwise Cancel leaves nothing changed.
        QCOMPARE(modifiedAfterCancel, written);

        // The working copy at once, then the file after File › Save, closing and opening again.
        const QString r = QString::number(roth), k = QString::number(kern);
        // The first defect loses its company only if the deletion was written. The second belongs
        // to the other company and keeps its link in all three rows.
        const QStringList links{QString::number(ids.at(0)) + "|" + (written ? QStringLiteral("NULL") : r),
                                QString::number(ids.at(1)) + "|" + k};
        const QStringList names = written ? QStringList{"Fliesen Kern"} : QStringList({"Maler Roth", "Fliesen Kern"});
        QCOMPARE(woxtest::column("SELECT company FROM company ORDER BY id"), QVariantList(names.cbegin(), names.cend()));
        w.trigger("actionSaveFile");
        // Closing and opening again makes sure that the last check reads what the file holds. The
        // model is fetched anew through the window there, as the project has been loaded again.
        QVERIFY(w.window.closeProject(false));
        QCOMPARE(w.window.openProjectFile(path, false, true), ovx::OpenResult::Opened);
        QCOMPARE(ovxtest::sqliteRows(path, "SELECT id, company_id FROM defect ORDER BY id"), links);
        QCOMPARE(ovxtest::sqliteRows(path, "SELECT company FROM company ORDER BY id"), names);
        QCOMPARE(w.project()->models().companyModel()->rowCount(), names.size());
    }

    void helpTexts_data()
    {
        QTest::addColumn<bool>("on");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }
    void helpTexts()
    {
        QFETCH(bool, on);
        woxtest::Window w;
        // Switched before the dialog is built, as its texts are checked without any further change
        // to it. The switch applies to the whole process, so it is turned on again at the end for
        // the tests that follow.
        setHelpToolTipsActive(on);
        Dialog d(w);
        QCOMPARE(d.dialog.companyGrid()->toolTip(), on ? WOXTooltips::instance()->text(149) : QString());
        QCOMPARE(edit(d.dialog, "leFooterCenter")->toolTip(), on ? WOXTooltips::instance()->text(147) : QString());
        setHelpToolTipsActive(true);
    }

    void theGridShowsElevenColumns()
    {
        woxtest::Window w;
        Dialog d(w);
        WOXTableView *grid = d.dialog.companyGrid();
        WOXSqlTableModel *companies = w.project()->models().companyModel();
        QStringList hidden;
        // Collects the names of the hidden columns and not their positions, and sorts them, so the
        // check does not depend on the order of the columns in the table.
        for (int c = 0; c < companies->columnCount(); ++c)
            if (grid->isColumnHidden(c))
                hidden << companies->record().fieldName(c);
        hidden.sort();
        QCOMPARE(hidden, QStringList({"delete_on_import", "id", "modified", "ostrel_id", "pos"}));
    }

    void commands_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("tab");
        QTest::newRow("project data") << "actionEditProjectData" << "tabProjectdata";
        QTest::newRow("company list") << "actionEditCompanyTable" << "tabCompanies";
        QTest::newRow("company format") << "actionEditCompanyFormat" << "tabCompanyOutputFormat";
    }
    void commands()
    {
        QFETCH(QString, action);
        QFETCH(QString, tab);
        woxtest::Window w;
        QString shownTab;
        woxtest::DialogScript script([&shownTab](QDialog *dialog) {
            // Read while the dialog is open, as it shows which tab the command brought to the
            // front.
            shownTab = dialog->findChild<QTabWidget *>("tabWidget")->currentWidget()->objectName();
            // The name is edited whichever tab is shown. The check at the end thus proves that OK
            // writes the project data also when the dialog was opened for the companies or their
            // format.
            dialog->findChild<QLineEdit *>("leProjectName")->setText("Vom Menü");
            click(*dialog, "pbOk");
            return dialog->result();
        });
        w.trigger(action);
        QCOMPARE(script.seen, QStringList{"WOXMasterDataDialog"});
        QCOMPARE(shownTab, tab);
        QCOMPARE(column("SELECT projectname FROM wox").value(0).toString(), QStringLiteral("Vom Menü"));
    }
};

OVX_TEST_CLASS(TestWoxMasterData)
#include "tst_masterdata.moc"
