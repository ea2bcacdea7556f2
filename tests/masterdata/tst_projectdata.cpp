// The project data dialog as the main window runs it: the project row after OK, the marks it
// sets, the reminder about the headline, every way out other than OK reading everything back, a
// failed write that keeps the dialog open, and the company lists with their participants,
// archived companies and column widths.
#include "allcompanymodel.h"
#include "actionnamed.h"
#include "cellwidth.h"
#include "fixtures.h"
#include "kavcompanyformat.h"
#include "kavcompanysort.h"
#include "kavcompanytableview.h"
#include "kavconstants.h"
#include "kavdocument.h"
#include "kaveditmarks.h"
#include "kavdocumentmodels.h"
#include "kavmainwindow.h"
#include "kavprojectdatawidget.h"
#include "kavsettingsexchange.h"
#include "kavsqltablemodel.h"
#include "languagefixture.h"
#include "masterdatafixture.h"
#include "ovxtest.h"
#include "recordedboxes.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

using mdtest::WindowFixture;

namespace {
// Finds a widget of the dialog by object name and type. If either does not match, the result is
// null and the warning names the widget, so the log shows which lookup failed.
template <typename T> T *child(QDialog *dialog, const char *name)
{
    T *widget = dialog->findChild<T *>(QString::fromLatin1(name));
    if (!widget)
        qWarning("no widget %s", name);
    return widget;
}

void click(QDialog *dialog, const char *button)
{
    child<QPushButton>(dialog, button)->click();
}

// List 1 holds the persons and list 2 the trades, the same numbers as in the category column of
// the company table. Any number other than 1 gives the second table.
KAVCompanyTableView *table(QDialog *dialog, int list)
{
    return child<KAVCompanyTableView>(dialog, list == 1 ? "tableViewCompanies1" : "tableViewCompanies2");
}

// Everything is fetched first, so that a row the model has not loaded yet is not taken for a
// missing one. The result is -1 if the model has no row with this id.
int rowOfId(KAVSqlTableModel *model, int id)
{
    model->fetchAll();
    return model->rowById(id);
}
} // namespace

// The tests drive the dialog through triggerWith(): it triggers the action and hands the opened
// dialog to the callback, which acts as the user. The callback returns an int, and QCOMPARE and
// QVERIFY leave a function by a plain return, so they cannot stand inside it. It collects what it
// sees in captured variables, which are compared after the run.
class TestProjectData : public mdtest::MasterDataTestCase
{
    Q_OBJECT
private slots:
    // The three actions open the same dialog and differ in the page it shows first.
    void commandsShowTheirPage_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("tab");
        QTest::newRow("project data") << "actionSettingsProjectData" << "tab_projectdata";
        QTest::newRow("company lists") << "actionSettingsCompanyList" << "tab_companylist";
        QTest::newRow("output formats") << "actionFormatCompany" << "tab_company_output_format";
    }
    void commandsShowTheirPage()
    {
        QFETCH(QString, action);
        QFETCH(QString, tab);
        WindowFixture f;
        QVERIFY(ovxtest::actionNamed(f.window->form().actions(), action)->isEnabled());
        QString shown;
        QList<bool> states;
        f.triggerWith(action.toLatin1().constData(), [&](QDialog *dialog) {
            shown = child<QTabWidget>(dialog, "tabWidget")->currentWidget()->objectName();
            // Printing waits for its printouts.
            states << dialog->isEnabled() << child<QPushButton>(dialog, "pbPrint")->isEnabled();
            return int(QDialog::Rejected);
        });
        QCOMPARE(states, (QList<bool>{true, false}));
        QCOMPARE(shown, tab);
    }

    // OK writes every column of the project row; the new name reaches the report form.
    void okWritesTheProjectRow()
    {
        WindowFixture f;
        // The firm is added to the diary after the window was built, so the participants' boxes
        // learn of it when the dialog is shown.
        const int firm = f.addCompany(2, {{"company", "Bau GmbH"}, {"type", "Rohbau"}});
        int result = -1;
        f.triggerWith("actionSettingsProjectData", [&](QDialog *d) {
            // Showing reads the participants afresh.
            d->show();
            child<QLineEdit>(d, "lineEditProjectname")->setText("Halle 7");
            child<QLineEdit>(d, "lineEditProjectNumber")->setText("P-2024-7");
            child<QLineEdit>(d, "lineEditHeadlineLeft")->setText("Halle 7");
            child<QLineEdit>(d, "lineEditHeadlineRight")->setText("Bauleitung");
            child<QLineEdit>(d, "lineEditFooterCenter")->setText("Seite");
            child<QTextEdit>(d, "te_projectaddress")->setPlainText("Weg 1\n12345 Ort");
            child<QTextEdit>(d, "te_projectdescription")->setPlainText("Neubau einer Halle");
            child<QCheckBox>(d, "checkBoxEmptyCategories")->setChecked(true);
            child<QCheckBox>(d, "cb_projectnumber")->setChecked(true);
            child<QCheckBox>(d, "cb_address2")->setChecked(true);
            auto *combo = child<QComboBox>(d, "combo_address2");
            // The box counts rows, the project row stores the id of the company. companyRowOfId()
            // translates the id into the row, and the check below expects the id again.
            combo->setCurrentIndex(companyRowOfId(combo->model(), firm));
            click(d, "pushButtonOk");
            result = d->result();
            return result;
        });
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(f.kav("name").toString(), QString("Halle 7"));
        QCOMPARE(f.kav("projectnumber").toString(), QString("P-2024-7"));
        QCOMPARE(f.kav("headline_left").toString(), QString("Halle 7"));
        QCOMPARE(f.kav("headline_right").toString(), QString("Bauleitung"));
        QCOMPARE(f.kav("footer_center").toString(), QString("Seite"));
        QCOMPARE(f.kav("projectaddress").toString(), QString("Weg 1\n12345 Ort"));
        QCOMPARE(f.kav("projectdescription").toString(), QString("Neubau einer Halle"));
        QCOMPARE(f.kav("display_empty_categories").toInt(), 1);
        QCOMPARE(f.kav("show_projectnumber").toInt(), 1);
        // This box was not touched, so its column stays 0 while its neighbours become 1.
        QCOMPARE(f.kav("show_projectname").toInt(), 0);
        QCOMPARE(f.kav("show_address2").toInt(), 1);
        QCOMPARE(f.kav("address2").toInt(), firm);
        // Participants left without a choice store 0.
        QCOMPARE(f.kav("address1").toInt(), 0);
        QVERIFY(f.doc->marks().masterDataChanged());
        // The label belongs to the report form of the main window, which has to follow the new
        // name without the diary being opened again.
        QVERIFY(f.window->form().widgetEntry->findChild<QLabel *>("labelEntryInfo")->text().contains("Halle 7"));
    }

    // A changed text marks the master data; whatever OK writes changes the diary (closing asks),
    // and OK without a change writes nothing.
    void marks_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("masterData");
        QTest::addColumn<bool>("changed");
        QTest::newRow("nothing") << "" << false << false;
        QTest::newRow("text") << "footer" << true << true;
        QTest::newRow("description") << "description" << true << true;
        QTest::newRow("check box") << "check box" << false << true;
        QTest::newRow("participant") << "participant" << false << true;
        QTest::newRow("added company") << "company" << true << true;
    }
    void marks()
    {
        QFETCH(QString, change);
        QFETCH(bool, masterData);
        QFETCH(bool, changed);
        WindowFixture f;
        f.addCompany(1, {{"lastname", "Meier"}});
        // Adding the company above leaves both marks unset, so whatever is found after the run
        // comes from the dialog.
        QVERIFY(!f.doc->marks().masterDataChanged());
        QVERIFY(!f.doc->changes().isChanged());
        f.triggerWith("actionSettingsProjectData", [&](QDialog *d) {
            if (change == "footer")
                child<QLineEdit>(d, "lineEditFooterLeft")->setText("anders");
            else if (change == "description")
                child<QTextEdit>(d, "te_projectdescription")->setPlainText("neu");
            else if (change == "check box")
                child<QCheckBox>(d, "cb_headcenter")->setChecked(true);
            else if (change == "participant")
                child<QComboBox>(d, "combo_address3")->setCurrentIndex(1);
            else if (change == "company")
                table(d, 2)->slotButtonAddClicked();
            // The marks are compared after OK in every case, also in the one without a change,
            // where neither may be set.
            click(d, "pushButtonOk");
            return d->result();
        });
        QCOMPARE(f.doc->marks().masterDataChanged(), masterData);
        QCOMPARE(f.doc->changes().isChanged(), changed);
    }

    // "Neues Ostrand" is the project name of the fixture's diary. The reminder stays away when the
    // left header carries it and comes for another text as well as for an empty one.
    void headlineReminder_data()
    {
        QTest::addColumn<QString>("headline");
        QTest::addColumn<bool>("reminded");
        QTest::newRow("the project name") << "Neues Ostrand" << false;
        QTest::newRow("another text") << "Halle" << true;
        QTest::newRow("empty") << "" << true;
    }
    void headlineReminder()
    {
        QFETCH(QString, headline);
        QFETCH(bool, reminded);
        ovxtest::RecordedBoxes recorded;
        WindowFixture f;
        f.triggerWith("actionSettingsProjectData", [&](QDialog *d) {
            auto *edit = child<QLineEdit>(d, "lineEditHeadlineLeft");
            edit->setText(headline);
            // setText() does not emit editingFinished(), which otherwise comes with Return or the
            // loss of focus, so the signal is emitted by hand.
            emit edit->editingFinished();
            return int(QDialog::Rejected);
        });
        const QStringList expected{"Bitte denken Sie daran, den Projektnamen in der Kopfzeile zu platzieren (empfohlen)!"};
        QCOMPARE(recorded.texts(), reminded ? expected : QStringList());
        if (reminded)
            QCOMPARE(recorded.titles(), QStringList{"Projektname"});
    }

    // A new diary's left header ("Neues Ostrand") follows the project name typed for it, so
    // that the printouts carry the name; a header the user wrote keeps its text.
    void headlineFollowsTheProjectName_data()
    {
        QTest::addColumn<QString>("headline"); // typed into the left header first; empty: untouched
        QTest::addColumn<QString>("stored");
        QTest::newRow("left as it was") << "" << "Halle 7 Ost";
        QTest::newRow("written by the user") << "Bauleitung Nord" << "Bauleitung Nord";
    }
    void headlineFollowsTheProjectName()
    {
        QFETCH(QString, headline);
        QFETCH(QString, stored);
        ovxtest::RecordedBoxes recorded;
        WindowFixture f;
        // The case rests on this start: the left header already holds the project name before
        // anything is typed.
        QCOMPARE(f.kav("headline_left").toString(), QString("Neues Ostrand"));
        f.triggerWith("actionSettingsProjectData", [&](QDialog *d) {
            d->show();
            if (!headline.isEmpty()) {
                auto *left = child<QLineEdit>(d, "lineEditHeadlineLeft");
                // The typed text has to replace the old one; without the selection the keys would
                // be added to "Neues Ostrand".
                left->selectAll();
                // Keys are sent instead of calling setText() because QLineEdit emits textEdited()
                // for typing only. The form can thus tell a header written by the user from one
                // that the program filled in.
                QTest::keyClicks(left, headline);
            }
            auto *name = child<QLineEdit>(d, "lineEditProjectname");
            // The name is typed after the header. With "Bauleitung Nord" already in the header,
            // the new name must not overwrite it; with the header untouched, "Halle 7 Ost" has to
            // appear there too.
            name->selectAll();
            QTest::keyClicks(name, "Halle 7 Ost");
            QTest::mouseClick(child<QPushButton>(d, "pushButtonOk"), Qt::LeftButton);
            return d->result();
        });
        QCOMPARE(f.kav("name").toString(), QString("Halle 7 Ost"));
        QCOMPARE(f.kav("headline_left").toString(), stored);
        // The form outlives the run, so it must show the same header as the project row that was
        // written.
        QCOMPARE(f.projectData()->findChild<QLineEdit *>("lineEditHeadlineLeft")->text(), stored);
    }

    // Cancel, Escape and the title bar's close button all read the form, the lists and the
    // formats back, and put the user-input mark back.
    void everyOtherWayOutReadsBack_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("changedBefore");
        QTest::newRow("cancel") << "cancel" << false;
        QTest::newRow("cancel, changed before") << "cancel" << true;
        QTest::newRow("escape") << "escape" << false;
        QTest::newRow("close button") << "close" << false;
    }
    // Each way out starts with three pending changes: a project name, a new person and an output
    // format. All of them have to be gone afterwards, from the form and the models as well as from
    // the diary.
    void everyOtherWayOutReadsBack()
    {
        QFETCH(QString, way);
        QFETCH(bool, changedBefore);
        WindowFixture f;
        // Counts the rows of both lists together, so a company left behind in either one would
        // show.
        const int persons = f.scalar("SELECT COUNT(*) FROM company").toInt();
        // The second list starts sorted by company, descending. After the dialog was left, its
        // sort column has to be "pos".
        kavSetCompanyListSort(2, "company", Qt::DescendingOrder);
        // This comes last in the setup, so the dialog finds exactly this mark when it opens. The
        // edits inside may set it, but afterwards it has to be what it was, true as well as false.
        f.doc->changes().set(changedBefore);
        int result = -1;
        f.triggerWith("actionSettingsProjectData", [&](QDialog *d) {
            child<QLineEdit>(d, "lineEditProjectname")->setText("Verworfen");
            table(d, 1)->slotButtonAddClicked();
            // Entry 7 is chosen in the form, while the stored format is 3. The check after the run
            // expects 3, so the choice must not have reached the format.
            child<QComboBox>(d, "cbxFormat2Field2")->setCurrentIndex(7);
            if (way == "cancel") {
                click(d, "pushButtonCancel");
            } else if (way == "escape") {
                QTest::keyClick(d, Qt::Key_Escape);
            } else {
                // QDialog turns a close into reject() only while it is visible. Without show() the
                // close would not go the way of the title bar's button.
                d->show();
                d->close();
            }
            result = d->result();
            return result;
        });
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(f.kav("name").toString(), QString("Neues Ostrand"));
        QCOMPARE(f.projectData()->findChild<QLineEdit *>("lineEditProjectname")->text(), QString("Neues Ostrand"));
        QCOMPARE(f.scalar("SELECT COUNT(*) FROM company").toInt(), persons);
        QVERIFY(!f.doc->models().modelCompany1()->isDirty());
        QCOMPARE(companyFormat2Field2(), 3);
        QCOMPARE(f.doc->changes().isChanged(), changedBefore);
        QCOMPARE(kavCompanyListSort(2).column, QString("pos"));
    }

    // A write the diary refuses is reported; nothing of it stays, the dialog stays open with
    // the form as typed, and OK succeeds once the diary accepts it.
    void failedWriteKeepsTheDialogOpen()
    {
        // The new company and the project row have to be written together or not at all. The
        // trigger refuses the row of kav, and the company added in the same OK must then not stay
        // in the file either.
        ovxtest::RecordedBoxes recorded;
        WindowFixture f;
        // The trigger aborts each UPDATE on kav with its own message. The box shown to the user
        // has to contain that message, which is checked at the end.
        QVERIFY(f.exec("CREATE TRIGGER refuse BEFORE UPDATE ON kav BEGIN SELECT RAISE(ABORT, 'kav refused'); END"));
        const int companies = f.scalar("SELECT COUNT(*) FROM company").toInt();
        QList<int> results;
        f.triggerWith("actionSettingsProjectData", [&](QDialog *d) {
            child<QLineEdit>(d, "lineEditProjectname")->setText("Halle 9");
            table(d, 2)->slotButtonAddClicked();
            click(d, "pushButtonOk");
            // QDialog's result is 0, the value of Rejected, until the dialog is finished. Here it
            // says that OK did not accept.
            results << d->result();
            // Nothing reached the file, and the list was read again.
            results << f.scalar("SELECT COUNT(*) FROM company").toInt() - companies;
            f.exec("DROP TRIGGER refuse");
            // The project name is not typed again. That "Halle 9" is stored in the end shows that
            // the form kept its text after the refusal.
            click(d, "pushButtonOk");
            results << d->result();
            return d->result();
        });
        QCOMPARE(results, (QList<int>{int(QDialog::Rejected), 0, int(QDialog::Accepted)}));
        // One box for the two attempts: the first was refused and reported, the second passed
        // without a question.
        QCOMPARE(recorded.asked.size(), 1);
        QVERIFY(recorded.texts().first().contains("kav refused"));
        QCOMPARE(f.kav("name").toString(), QString("Halle 9"));
    }

    // The signals are emitted by hand while the document itself stays open. That is why
    // documentOpened() can enable the form again at the end without a file being read.
    void documentClosedEmptiesTheForm()
    {
        WindowFixture f;
        KAVProjectDataWidget *dialog = f.projectData();
        QVERIFY(dialog->isEnabled());
        QCOMPARE(dialog->findChild<QLineEdit *>("lineEditProjectname")->text(), QString("Neues Ostrand"));
        emit f.doc->documentClosed(f.doc);
        QVERIFY(!dialog->isEnabled());
        QVERIFY(dialog->findChild<QLineEdit *>("lineEditProjectname")->text().isEmpty());
        // The list has to let go of its model on closing, not merely show it empty.
        QCOMPARE(table(dialog, 1)->model(), nullptr);
        emit f.doc->documentOpened(f.doc);
        QVERIFY(dialog->isEnabled());
    }
};

// The values of a company list that its columns cut, as "field of row: needed / width".
QStringList cutValues(KAVCompanyTableView *view)
{
    QStringList cut;
    const QAbstractItemModel *model = view->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            // Hidden columns and empty cells cannot cut anything that the user would see.
            if (view->isColumnHidden(column) || index.data().toString().isEmpty())
                continue;
            const int needed = ovxtest::cellWidthNeeded(view, index);
            // A value that needs 92 in a column of 80 is reported as "92 / 80"; one that needs
            // exactly 80 fits.
            if (needed > view->columnWidth(column))
                cut << QStringLiteral("%1 \"%2\": %3 / %4")
                           .arg(model->headerData(column, Qt::Horizontal).toString(), index.data().toString())
                           .arg(needed)
                           .arg(view->columnWidth(column));
        }
    }
    // An empty result means that every visible value fits, which is what the waiting loops in
    // valuesWhole() poll for.
    return cut;
}

// In these tests the category of a company says where it belongs: 1 is a person, 2 a trade, and
// the negative number, -1 or -2, an archived row of the same list.
class TestCompanyLists : public mdtest::MasterDataTestCase
{
    Q_OBJECT
private slots:
    // Both company lists in German and English, the dialog shown narrow and wide: every value
    // whole in its column, as far as the columns' shares go wherever the dialog has room, and the
    // list scrolling sideways where it has not; the list resized wider keeps them whole.
    void valuesWhole_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<int>("width");
        // 794 is the narrow dialog and 1600 the wide one. Each is widened by 300 during the test,
        // to 1094 and 1900.
        for (int width : {794, 1600}) {
            QTest::addRow("de, %d", width) << QLocale(QLocale::German, QLocale::Germany) << QString() << width;
            QTest::addRow("en_GB, %d", width)
                << QLocale(QLocale::English, QLocale::UnitedKingdom) << QStringLiteral("kav_en") << width;
        }
    }
    void valuesWhole()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, catalogue);
        QFETCH(int, width);
        // The language has to be in place before the window is built, since headers and texts are
        // translated while the widgets are set up.
        QVERIFY(ovxtest::useLanguage(locale, catalogue));
        // A failing check leaves the function early. The guard removes the translators and
        // restores the German locale on that way too, so later tests do not run in English.
        const auto german = qScopeGuard([] {
            ovxtest::removeTranslators();
            QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        });
        WindowFixture f;
        // Longer values sit in nearly every column of both lists, so the columns compete for the
        // room.
        f.addCompany(1, {{"type", "Bauleiter"}, {"firstname", "Hannelore"}, {"lastname", "Bremermann"},
                         {"company", "Baubetreuung Weser"}, {"street", "Am Hafen 12"}, {"plz", "12345"},
                         {"city", "Bremerhaven"}, {"telephone", "0471 1234567"}, {"mobile", "0171 7654321"},
                         {"email", "h.bremermann@weser.de"}});
        f.addCompany(2, {{"type", "Elektroinstallation"}, {"lastname", "Brem"}, {"company", "Elektro Brem GmbH"},
                         {"street", "Lange Straße 3"}, {"plz", "28195"}, {"city", "Bremen"},
                         {"telephone", "0421 555123"}, {"telefax", "0421 555124"}, {"email", "info@brem.de"}});
        QStringList cut;
        f.triggerWith("actionSettingsCompanyList", [&](QDialog *d) {
            d->resize(width, d->height());
            d->show();
            if (!QTest::qWaitForWindowExposed(d))
                return int(QDialog::Rejected);
            for (int list : {1, 2}) {
                KAVCompanyTableView *view = table(d, list);
                // The columns may get their widths only after some events have been handled, so
                // this waits until nothing is cut or the time is up. The outcome is ignored on
                // purpose: the next line reads the list again and collects whatever is still cut.
                static_cast<void>(QTest::qWaitFor([&] { return cutValues(view).isEmpty(); }));
                cut << cutValues(view);
            }
            // Wider after it was shown: the room goes to the columns, not to the last one alone.
            d->resize(width + 300, d->height());
            for (int list : {1, 2}) {
                KAVCompanyTableView *view = table(d, list);
                static_cast<void>(QTest::qWaitFor([&] { return cutValues(view).isEmpty(); }));
                cut << cutValues(view);
            }
            click(d, "pushButtonCancel");
            return d->result();
        });
        // The message lists the cut values with the width they need and the width they have, for
        // both lists and both sizes.
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }

    // The dialog shows the live rows only; afterwards the archived copies that closed reports
    // name are in the shared lists again.
    void archivedRowsStayOutOfTheDialog()
    {
        WindowFixture f;
        // The category -2 makes this an archived row of the trades, the kind that stays behind
        // when a company named in a report is removed.
        const int archived = f.addCompany(-2, {{"company", "Alt GmbH"}});
        const int live = f.addCompany(2, {{"company", "Neu GmbH"}});
        QList<int> rows;
        f.triggerWith("actionSettingsCompanyList", [&](QDialog *d) {
            // This is the shared model and not a copy for the dialog. What the dialog hides in it
            // is hidden for its other users too, until the dialog is closed.
            auto *model = f.doc->models().modelCompany2();
            rows << rowOfId(model, archived) << rowOfId(model, live);
            click(d, "pushButtonCancel");
            return d->result();
        });
        // While the dialog was open the archived company had no row, though it was in the table
        // all the time. The live one is the counter-check that the list was filled at all.
        QCOMPARE(rows.first(), -1);
        QVERIFY(rows.last() >= 0);
        // The row has to be back once the dialog is closed, since reports look the archived
        // company up through this model.
        QVERIFY(rowOfId(f.doc->models().modelCompany2(), archived) >= 0);
    }

    // A company that a report names is kept as an archived row when it is removed; one that no
    // report names is deleted.
    void removingCompanies_data()
    {
        QTest::addColumn<int>("list");
        QTest::newRow("persons") << 1;
        QTest::newRow("trades") << 2;
    }
    void removingCompanies()
    {
        QFETCH(int, list);
        ovxtest::RecordedBoxes recorded;
        WindowFixture f;
        const int named = f.addCompany(list, {{"lastname", "Genannt"}});
        const int loose = f.addCompany(list, {{"lastname", "Lose"}});
        // This reference alone makes the two companies differ. It is what decides between
        // archiving and deleting.
        f.nameInReport(named);
        KAVSqlTableModel *model = list == 1 ? f.doc->models().modelCompany1() : f.doc->models().modelCompany2();
        f.triggerWith("actionSettingsCompanyList", [&](QDialog *d) {
            for (int id : {named, loose}) {
                // The row is looked up afresh for each id, because the removal before it can have
                // moved the rows.
                table(d, list)->selectRow(rowOfId(model, id));
                // The answer has to wait before the slot is called, as the question is put and
                // answered inside that call.
                recorded.answer(ovx::BoxButton::Yes);
                table(d, list)->slotButtonDeleteClicked();
            }
            click(d, "pushButtonOk");
            return d->result();
        });
        QCOMPARE(recorded.texts(), (QStringList{"Soll der gewählte Eintrag tatsächlich entfernt werden?",
                                             "Soll der gewählte Eintrag tatsächlich entfernt werden?"}));
        // Archiving turns the sign of the category, 2 into -2 for a trade, and keeps the id. The
        // report's reference, checked below, therefore still finds its company.
        QCOMPARE(f.scalar("SELECT category FROM company WHERE id = ?", {named}).toInt(), -list);
        QCOMPARE(f.scalar("SELECT COUNT(*) FROM company WHERE id = ?", {loose}).toInt(), 0);
        QCOMPARE(f.scalar("SELECT company_id FROM entry_attendee").toInt(), named);
        QVERIFY(f.doc->marks().masterDataChanged());
    }

    // "Firmen importieren" and "Drucken" work on the stored lists. After "−" on a trade they ask
    // first: No writes nothing (no import choice, no printout) and the later Cancel keeps the
    // trade; Yes writes the removal first, and Cancel cannot take it back. Without pending
    // changes nothing is asked. The diary is saved, opened again and read by another reader.
    void buttonsInsideAskBeforeWriting_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("removeFirst");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("written");
        // The buttons travel through the table as numbers. none stands for a case where no
        // question is expected, so no answer is queued.
        const int no = int(ovx::BoxButton::No), yes = int(ovx::BoxButton::Yes), none = int(ovx::BoxButton::None);
        QTest::newRow("import, No") << "pbImport" << true << no << false;
        QTest::newRow("import, Yes") << "pbImport" << true << yes << true;
        QTest::newRow("import, nothing pending") << "pbImport" << false << none << false;
        QTest::newRow("print, No") << "pbPrint" << true << no << false;
        QTest::newRow("print, Yes") << "pbPrint" << true << yes << true;
        QTest::newRow("print, nothing pending") << "pbPrint" << false << none << false;
    }
    // The removal is only pending when the button is pressed, and Cancel follows in every case.
    // The list in the file at the end thus tells whether the button wrote the removal before
    // Cancel could discard it.
    void buttonsInsideAskBeforeWriting()
    {
        QFETCH(QString, button);
        QFETCH(bool, removeFirst);
        QFETCH(int, answer);
        QFETCH(bool, written);
        ovxtest::RecordedBoxes recorded;
        WindowFixture f;
        const int loose = f.addCompany(2, {{"company", "Lose GmbH"}});
        f.addCompany(2, {{"company", "Bleibt KG"}});
        const QString path = ovxtest::freshDir() + "/Liste.qk2";
        // This gives the diary its file, so the later save without a path has a place to go to and
        // the file can be opened again.
        QCOMPARE(f.doc->save(path), ovx::SaveResult::Saved);
        const QString trades = QStringLiteral("SELECT company FROM company WHERE category = 2 ORDER BY id");
        QStringList printed;
        // The query runs at the moment the signal arrives. It therefore records what the diary
        // holds when the printout starts, not what the list shows.
        connect(f.projectData(), &KAVProjectDataWidget::si_printCompanyList, this,
                [&] { printed << f.column(trades).join(QLatin1Char(',')); });
        // With the mark cleared here, isChanged() at the end tells whether the button wrote
        // something.
        f.doc->changes().clear();
        QStringList seen;
        f.triggerWith("actionSettingsCompanyList", [&](QDialog *d) {
            // The callback is called for each dialog that opens, so it can run a second time while
            // the first dialog still waits for its button. The class names show which dialogs
            // came, and in which order.
            seen << QString::fromLatin1(d->metaObject()->className());
            d->show();
            // The import's dialog is left with Escape, so no company is imported and the lists
            // change by the removal alone.
            if (!qobject_cast<KAVProjectDataWidget *>(d)) {
                // The import's choice of source.
                QTest::keyClick(d, Qt::Key_Escape);
                return d->result();
            }
            KAVCompanyTableView *view = table(d, 2);
            if (removeFirst) {
                view->selectRow(rowOfId(f.doc->models().modelCompany2(), loose));
                // This answers the question of "−" itself. The answer for the button is queued
                // behind it, in the order in which the two boxes appear.
                recorded.answer(ovx::BoxButton::Yes);
                QToolButton *minus = nullptr;
                // The button is found by its tooltip and clicked, so the removal takes the same
                // way as with the user.
                for (QToolButton *tool : view->findChildren<QToolButton *>())
                    if (tool->toolTip() == QLatin1String("Eintrag entfernen"))
                        minus = tool;
                QTest::mouseClick(minus, Qt::LeftButton);
            }
            // With nothing pending no answer is queued, and the list of titles below must then be
            // empty.
            if (answer != int(ovx::BoxButton::None))
                recorded.answer(ovx::BoxButton(answer));
            QTest::mouseClick(child<QPushButton>(d, button.toLatin1().constData()), Qt::LeftButton);
            QTest::mouseClick(child<QPushButton>(d, "pushButtonCancel"), Qt::LeftButton);
            return d->result();
        });
        const bool import = button == QLatin1String("pbImport");
        // The action also runs when nothing was asked; only No stops it.
        const bool ran = answer != int(ovx::BoxButton::No);
        // For "import, Yes" these are "Eintrag entfernen" and then "Firmen importieren"; without a
        // pending removal the list stays empty.
        QStringList titles;
        if (removeFirst)
            titles << "Eintrag entfernen";
        if (answer != int(ovx::BoxButton::None))
            titles << (import ? "Firmen importieren" : "Drucken");
        QCOMPARE(recorded.titles(), titles);
        if (answer != int(ovx::BoxButton::None))
            QCOMPARE(recorded.texts().last(),
                     QString("Vor dem %1 werden die Änderungen in diesem Fenster übernommen, auch entfernte Firmen. "
                             "„Abbrechen“ kann sie danach nicht mehr verwerfen.\n\nSollen die Änderungen jetzt "
                             "übernommen werden?")
                         .arg(import ? "Import" : "Drucken"));
        QStringList expectedSeen{"KAVProjectDataWidget"};
        if (import && ran)
            expectedSeen << "KAVImportSelectDialog";
        QCOMPARE(seen, expectedSeen);
        // Only Yes takes "Lose GmbH" out. After No, the Cancel that follows has to leave both
        // trades.
        const QStringList stored = written ? QStringList{"Bleibt KG"} : QStringList({"Lose GmbH", "Bleibt KG"});
        // The printout read the list as written then.
        QCOMPARE(printed, !import && ran ? QStringList{stored.join(QLatin1Char(','))} : QStringList());
        // Cancel puts back the mark it found, but a removal written through Yes has really changed
        // the diary and keeps it marked.
        QCOMPARE(f.doc->changes().isChanged(), written);

        // An empty path saves to the file chosen above. Closing and opening again makes sure that
        // the lists come from that file and not from models still in memory.
        QCOMPARE(f.doc->save(QString()), ovx::SaveResult::Saved);
        QVERIFY(f.doc->close());
        bool reportFailure = false;
        QVERIFY(f.doc->open(path, reportFailure));
        // One check reads the file past the program, the other through the document that was
        // opened again; both must give the same trades.
        QCOMPARE(ovxtest::sqliteRows(path, trades), stored);
        QCOMPARE(f.column(trades), stored);
    }

    void removingWithoutSelectionAsksNothing()
    {
        ovxtest::RecordedBoxes recorded;
        WindowFixture f;
        f.triggerWith("actionSettingsCompanyList", [&](QDialog *d) {
            table(d, 1)->clearSelection();
            // The signal is emitted directly, so the handler runs although no row is selected. It
            // must not ask, because there is nothing to remove, yet the lists count as edited
            // afterwards.
            emit table(d, 1)->signalButtonDeleteClicked();
            return int(QDialog::Rejected);
        });
        QVERIFY(recorded.asked.isEmpty());
        QVERIFY(f.doc->marks().companyListsEdited());
    }

    // A new person waits in the list until OK; the personal-data notice comes for German users.
    void addingAPerson()
    {
        ovxtest::RecordedBoxes recorded;
        // The user has not switched the notice off. The setting is written before the window is
        // built.
        QSettings().setValue("Messages/dontShowDataProtectionMsg", false);
        WindowFixture f;
        int pendingPos = 0;
        // Starts at -1 so that a count that was never taken differs from every real one.
        int storedBeforeOk = -1;
        f.triggerWith("actionSettingsCompanyList", [&](QDialog *d) {
            table(d, 1)->slotButtonAddClicked();
            KAVSqlTableModel *model = f.doc->models().modelCompany1();
            // The new person is the last row of the model. Three persons are there already, so it
            // gets position 4.
            pendingPos = model->valueAt(model->rowCount() - 1, "pos", Qt::EditRole).toInt();
            // The query goes to the diary itself and still finds the three stored persons, while
            // the model already shows the fourth. After OK the count is 4.
            storedBeforeOk = f.scalar("SELECT COUNT(*) FROM company").toInt();
            click(d, "pushButtonOk");
            return d->result();
        });
        QCOMPARE(recorded.titles(), QStringList{"Erfassung personenbezogener Daten"});
        QCOMPARE(storedBeforeOk, 3);
        QCOMPARE(pendingPos, 4);
        QCOMPARE(f.scalar("SELECT COUNT(*) FROM company WHERE category = 1").toInt(), 4);
    }

    // The type of the three preset persons cannot be edited; everything else can, and asking
    // to edit marks user input.
    void presetTypesAreFixed_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("editable");
        QTest::newRow("Bauherr type") << 1 << "type" << false;
        QTest::newRow("Architekt type") << 3 << "type" << false;
        QTest::newRow("Bauherr last name") << 1 << "lastname" << true;
        // The id 0 stands for a person whom the test adds itself, since the id is known only then.
        QTest::newRow("new person type") << 0 << "type" << true;
    }
    void presetTypesAreFixed()
    {
        QFETCH(int, id);
        QFETCH(QString, field);
        QFETCH(bool, editable);
        WindowFixture f;
        if (id == 0)
            id = f.addCompany(1, {{"type", "Statiker"}});
        bool editing = false;
        f.triggerWith("actionSettingsCompanyList", [&](QDialog *d) {
            QAbstractItemView *view = table(d, 1);
            KAVSqlTableModel *model = f.doc->models().modelCompany1();
            // The view needs the row and column of the model, so the id and the field name are
            // translated here, while the dialog is open and the list is filled.
            const QModelIndex cell = model->index(rowOfId(model, id), model->fieldIndex(field));
            view->edit(cell);
            // An open editor sits on its cell as a widget, which indexWidget() returns. Null means
            // that the view refused to edit the cell.
            editing = view->indexWidget(cell) != nullptr;
            return int(QDialog::Rejected);
        });
        QCOMPARE(editing, editable);
    }

    // Stored widths apply from type to email when the list has them all; a missing or shorter
    // list gives the shares of the rest. OK stores the sections from type to pos.
    void columnWidths_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<bool>("fixed");
        QTest::newRow("none") << QStringList() << false;
        QTest::newRow("shorter") << QStringList{"80", "70", "60"} << false;
        // Eleven widths, from type to email. The fourth is that of the company, 150, and the last
        // that of email, 120; the checks below look for these two.
        QTest::newRow("complete") << QStringList{"80", "70", "60", "150", "90", "40", "70", "80", "80", "80", "120"}
                                  << true;
    }
    void columnWidths()
    {
        QFETCH(QStringList, stored);
        QFETCH(bool, fixed);
        // The widths have to be stored before the window is built, because the rules are read
        // below without the dialog having been shown.
        if (!stored.isEmpty())
            QSettings().setValue(KavKeys::Company1ColumnWidths, stored);
        WindowFixture f;
        KAVCompanyTableView *view = f.projectData()->findChild<KAVCompanyTableView *>("tableViewCompanies1");
        KAVSqlTableModel *model = f.doc->models().modelCompany1();
        const KAVTableView::WidthRule company = view->widthRules().value(model->fieldIndex("company"));
        const KAVTableView::WidthRule email = view->widthRules().value(model->fieldIndex("email"));
        if (fixed) {
            QCOMPARE(company.mode, ovx::ColumnWidth::Fixed);
            QCOMPARE(company.value, 150);
            QCOMPARE(email.value, 120);
        } else {
            QCOMPARE(company.mode, ovx::ColumnWidth::ShareOfRest);
            // Here the value is a share and not a width: the company gets 10 parts of the
            // remaining room where email gets 9.
            QCOMPARE(company.value, 10);
            QCOMPARE(email.mode, ovx::ColumnWidth::ShareOfRest);
            QCOMPARE(email.value, 9);
        }
        f.triggerWith("actionSettingsCompanyList", [&](QDialog *d) {
            click(d, "pushButtonOk");
            return d->result();
        });
        const QStringList saved = QSettings().value(KavKeys::Company1ColumnWidths).toStringList();
        // Two columns of the model are left out of the stored list. It covers type to pos, one
        // more than the eleven widths that are read.
        QCOMPARE(saved.size(), model->columnCount() - 2);
        // The list starts with type, so the company is at index 3, the same place as in the stored
        // widths above.
        QCOMPARE(saved.at(3).toInt(), view->columnWidth(model->fieldIndex("company")));
    }

    // After a settings import the next showing applies the stored widths again.
    void importedWidthsApplyAtTheNextShowing()
    {
        WindowFixture f;
        KAVCompanyTableView *view = f.projectData()->findChild<KAVCompanyTableView *>("tableViewCompanies2");
        const int company = f.doc->models().modelCompany2()->fieldIndex("company");
        QCOMPARE(view->widthRules().value(company).mode, ovx::ColumnWidth::ShareOfRest);
        // The window exists already and its rule has just been checked, so writing the settings
        // alone changes nothing in the view.
        QSettings().setValue(KavKeys::Company2ColumnWidths,
                             QStringList{"80", "70", "60", "155", "90", "40", "70", "80", "80", "80", "120"});
        // This flag is what an import leaves behind: the next showing sees it, reads the stored
        // widths and resets it, so they are applied once.
        kavSetCompanyColumnWidthsChanged(true);
        f.triggerWith("actionSettingsCompanyList", [&](QDialog *d) {
            d->show();
            return int(QDialog::Rejected);
        });
        QCOMPARE(view->widthRules().value(company).value, 155);
        QVERIFY(!kavCompanyColumnWidthsChanged());
    }

    // The participants offer both lists, persons first, one line each.
    void participantLine_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("line");
        QTest::newRow("all") << "Karl" << "Mustermann" << "Mustermann & Söhne" << "Architekt"
                             << "Karl Mustermann, Mustermann & Söhne (Architekt)";
        QTest::newRow("firm and type") << "" << "" << "Mustermann & Söhne" << "Architekt"
                                       << "Mustermann & Söhne (Architekt)";
        // The blank after the first name stays although the last name is missing, hence the blank
        // before the comma.
        QTest::newRow("first name and firm") << "Karl" << "" << "Mustermann & Söhne" << ""
                                             << "Karl , Mustermann & Söhne";
        // Two blanks: one follows the first name, the other precedes the bracket.
        QTest::newRow("first name and type") << "Karl" << "" << "" << "Architekt" << "Karl  (Architekt)";
    }
    void participantLine()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, company);
        QFETCH(QString, type);
        QFETCH(QString, line);
        WindowFixture f;
        const int id = f.addCompany(2, {{"firstname", first}, {"lastname", last}, {"company", company}, {"type", type}});
        QString shown;
        QStringList order;
        f.triggerWith("actionSettingsProjectData", [&](QDialog *d) {
            d->show();
            auto *combo = child<QComboBox>(d, "combo_address1");
            // The row is found by id, since the position of the new trade depends on how many
            // persons stand before it.
            shown = combo->itemText(companyRowOfId(combo->model(), id));
            for (int row = 0; row < combo->count(); ++row)
                order << QString::number(companyIdAtRow(combo->model(), row));
            return int(QDialog::Rejected);
        });
        QCOMPARE(shown, line);
        // The ids 1 to 3 are the preset persons. The trade comes after them because the second
        // list follows the first.
        QCOMPARE(order, (QStringList{"1", "2", "3", QString::number(id)}));
    }

    // A participant whose company is gone shows no entry, and the next OK stores 0.
    void participantWithoutCompany()
    {
        WindowFixture f;
        // No company has the id 77, so the project row names a participant that neither list can
        // offer.
        QVERIFY(f.exec("UPDATE kav SET address1 = 77, show_address1 = 1"));
        // The statement went past the model, so the row has to be read again first. Only then does
        // the signal make the form fill itself from it.
        f.doc->models().modelKav()->select();
        emit f.doc->documentOpened(f.doc);
        // -1 is the expected answer, "no entry", so the start value has to be another one.
        int shown = -2;
        f.triggerWith("actionSettingsProjectData", [&](QDialog *d) {
            shown = child<QComboBox>(d, "combo_address1")->currentIndex();
            click(d, "pushButtonOk");
            return d->result();
        });
        QCOMPARE(shown, -1);
        // The box had no entry to store, so OK replaces the dangling 77 by 0, the value for a
        // participant without a choice.
        QCOMPARE(f.kav("address1").toInt(), 0);
    }
};

OVX_TEST_CLASS(TestProjectData)
OVX_TEST_CLASS(TestCompanyLists)
#include "tst_projectdata.moc"
