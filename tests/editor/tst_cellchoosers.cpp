// The cell editors with rules across rows: the defect description that refuses duplicates, the
// company chooser with its "Neu..." entry and the company a defect shares with its photos, and
// the defect chooser of a photo.
#include "cellfixture.h"
#include "covxcompanycombobox.h"
#include "dialogrunner.h"
#include "kavcelleditordelegate.h"
#include "kavcompanydialog.h"
#include "kavcompanyformat.h"
#include "kavcompleter.h"
#include "kavdocument.h"
#include "kaveditmarks.h"
#include "kavspellcheckercompletertextedit.h"
#include "kavsqltablemodel.h"
#include "kavtexteditcombobox.h"
#include "recordedboxes.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSortFilterProxyModel>

using namespace celltest;

namespace {
// Checks the delegate that edits table cells whose values depend on, or spread to, other rows.
// Each test builds a fresh CellFixture, opens an editor through a Grid around one of its models,
// changes the editor and commits it, then reads the result from the models. Values read with
// stored() come from the database instead, which separates what waits for the report from what is
// written at once. The tests share the fixture's records: defect 50 "Riss" has photos 60 to 62 and
// no company, defect 51 "Fleck" has photo 63 and company 2, and photo 64 has company 5 but no
// defect.
const QString Duplicate = QString::fromUtf8(
    "Es existiert bereits ein Mangel mit dieser Beschreibung.\nBitte ändern Sie die Beschreibung.");

// Addresses a cell by record id and field name, so the tests do not depend on row or column
// positions.
QModelIndex cellOf(KAVSqlTableModel *model, int id, const char *field)
{
    return model->fieldCellIndexById(id, QString::fromLatin1(field));
}

// The ids behind the entries in list order. "Neu..." carries -1, which keeps it apart from a real
// company.
QList<int> itemIds(const QComboBox *chooser)
{
    QList<int> ids;
    for (int i = 0; i < chooser->count(); ++i)
        ids << chooser->itemData(i).toInt();
    return ids;
}

// Answers the new-entry dialog: person or company (mode 3), the last name, OK.
void answerNewEntry(bool person, const QString &name)
{
    // The runner stands in for running the dialog: it fills in the fields, clicks OK and returns
    // the result without waiting for a user. The arguments are captured by value because the
    // runner is called after this function has returned.
    ovx::setDialogRunner([person, name](QDialog *dialog) {
        // Without this click the dialog keeps its own preselection, which the tests below expect
        // to create a company.
        if (person)
            dialog->findChild<QRadioButton *>("rdBt_addPerson")->setChecked(true);
        dialog->findChild<QLineEdit *>("le_name")->setText(name);
        dialog->findChild<QPushButton *>("pBt_ok")->click();
        return dialog->result();
    });
}
} // namespace

class TestDefectDescription : public CellTestCase
{
    Q_OBJECT
private slots:
    // Calls the delegate's steps by hand, without a view doing it, so that the state between
    // refusal and reopening can be checked.
    void duplicateRefusedBeforeWriting()
    {
        ovxtest::RecordedBoxes recorded;
        CellFixture f;
        KAVSqlTableModel *defects = f.model("defects");
        Grid grid(defects);
        const QModelIndex index = cellOf(defects, 51, "description");
        std::unique_ptr<QWidget> editor(
            grid.delegate->createEditor(grid.view->viewport(), QStyleOptionViewItem(), index));
        auto *edit = qobject_cast<KAVSpellCheckerCompleterTextEdit *>(editor.get());
        // The refusal is followed by one request to open the editor again; the spy has to be
        // attached before setModelData can emit it.
        QSignalSpy reopen(edit, &KAVSpellCheckerCompleterTextEdit::openEditor);
        grid.delegate->setEditorData(edit, index);
        edit->setPlainText("Riss");
        // "Riss" already belongs to defect 50, so writing it to defect 51 must be refused.
        grid.delegate->setModelData(edit, defects, index);

        QCOMPARE(recorded.texts(), QStringList{Duplicate});
        QCOMPARE(recorded.titles(), QStringList{QString::fromUtf8("Mängeltabelle")});
        QCOMPARE(defects->valueById(51, "description", Qt::EditRole).toString(), QString("Fleck"));
        // A clean model shows that the text was refused before it was set, not set and then taken
        // back.
        QVERIFY(!defects->isDirty());
        QCOMPARE(reopen.count(), 1);
        QVERIFY(grid.delegate->refusalPending());

        // The editor opens again with the refused text; Tab is refused, Escape gives up.
        std::unique_ptr<QWidget> again(
            grid.delegate->createEditor(grid.view->viewport(), QStyleOptionViewItem(), index));
        // While the refusal is pending, the editor is filled with the refused text and not with
        // the model's "Fleck", so the user can correct what was typed.
        grid.delegate->setEditorData(again.get(), index);
        QCOMPARE(qobject_cast<QTextEdit *>(again.get())->toPlainText(), QString("Riss"));
        QSignalSpy commits(grid.delegate, &QAbstractItemDelegate::commitData);
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        // Tab would normally commit the editor and move on. Here the filter consumes it and no
        // commit follows. The cast is needed because eventFilter is public in QObject but
        // protected in the delegate classes.
        QVERIFY(static_cast<QObject *>(grid.delegate)->eventFilter(again.get(), &tab));
        QCOMPARE(commits.count(), 0);
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        static_cast<QObject *>(grid.delegate)->eventFilter(again.get(), &escape);
        // Escape ends the pending refusal, so the next editor starts from the model's value again.
        // The refused text is dropped without a commit.
        QVERIFY(!grid.delegate->refusalPending());
        QCOMPARE(commits.count(), 0);
        QCOMPARE(defects->valueById(51, "description", Qt::EditRole).toString(), QString("Fleck"));
    }

    // The same refusal with a real view, which has to close the first editor and open the second
    // through the event loop.
    void viewReopensTheRefusedCell()
    {
        ovxtest::RecordedBoxes recorded;
        CellFixture f;
        KAVSqlTableModel *defects = f.model("defects");
        Grid grid(defects);
        grid.view->show();
        const QModelIndex index = cellOf(defects, 51, "description");
        grid.view->edit(index);
        // A guarded pointer, since the view deletes this editor and the test has to notice when
        // that happens.
        QPointer<KAVSpellCheckerCompleterTextEdit> first = grid.view->findChild<KAVSpellCheckerCompleterTextEdit *>();
        QVERIFY(first);
        first->setPlainText("Riss");
        QTest::keyClick(first.data(), Qt::Key_Enter, Qt::KeypadModifier);
        // Waiting for the old editor to go first matters: the search below could otherwise find it
        // again and take it for the reopened one.
        QTRY_VERIFY(!first);
        KAVSpellCheckerCompleterTextEdit *second = nullptr;
        QTRY_VERIFY((second = grid.view->findChild<KAVSpellCheckerCompleterTextEdit *>()) != nullptr);
        QCOMPARE(second->toPlainText(), QString("Riss"));
        QCOMPARE(recorded.texts(), QStringList{Duplicate});

        // A changed text is taken.
        second->setPlainText("Riss im Putz");
        QTest::keyClick(second, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(defects->valueById(51, "description", Qt::EditRole).toString(), QString("Riss im Putz"));
        QVERIFY(!grid.delegate->refusalPending());
    }

    // Blanks are collapsed and trailing ones dropped before the comparison, and a defect keeps
    // its own description.
    void comparesTheTextWritten()
    {
        ovxtest::RecordedBoxes recorded;
        CellFixture f;
        KAVSqlTableModel *defects = f.model("defects");
        Grid grid(defects);
        // "Putz  Riss  " is stored as "Putz Riss": the double blank becomes one and the trailing
        // blanks go.
        QVERIFY(typeIntoCell(grid.delegate, grid.view.get(), cellOf(defects, 51, "description"), "Putz  Riss  "));
        QCOMPARE(defects->valueById(51, "description", Qt::EditRole).toString(), QString("Putz Riss"));
        // Defect 51 already has this description once the blanks are reduced. No box may appear,
        // as the row being edited is left out of the search for duplicates.
        QVERIFY(typeIntoCell(grid.delegate, grid.view.get(), cellOf(defects, 51, "description"), "Putz Riss   "));
        QCOMPARE(recorded.texts(), QStringList());
        // Reduced to "Putz Riss", this now collides with defect 51. The helper returns true
        // although the text is refused, so the recorded box is what proves the refusal.
        QVERIFY(typeIntoCell(grid.delegate, grid.view.get(), cellOf(defects, 50, "description"), "Putz   Riss "));
        QCOMPARE(recorded.texts(), QStringList{Duplicate});
    }

    // A defect without a description gives up its photos: 60, 61 and 62 get the relation -1 and
    // the count falls from 3 to 0. The defect row itself stays, and photo 63 of defect 51 is not
    // touched.
    void emptiedDefectLetsItsPhotosGo()
    {
        CellFixture f;
        KAVSqlTableModel *defects = f.model("defects");
        Grid grid(defects);
        QVERIFY(typeIntoCell(grid.delegate, grid.view.get(), cellOf(defects, 50, "description"), ""));
        QCOMPARE(defects->valueById(50, "description", Qt::EditRole).toString(), QString());
        QCOMPARE(defects->valueById(50, "image_cnt", Qt::EditRole).toInt(), 0);
        for (int photo : {60, 61, 62})
            QCOMPARE(f.value("defect photos", photo, "relation_id").toInt(), -1);
        QCOMPARE(f.value("defect photos", 63, "relation_id").toInt(), 51);
    }

    // The refused cell is remembered per delegate and forgotten with its model.
    void refusalBelongsToItsDelegate()
    {
        ovxtest::RecordedBoxes recorded;
        CellFixture f;
        KAVSqlTableModel *defects = f.model("defects");
        // Declared before the grid, so that the view is destroyed before the model it shows. The
        // proxy also shows that the duplicate check works when the view's model is not the SQL
        // model itself.
        auto proxy = std::make_unique<QSortFilterProxyModel>();
        proxy->setSourceModel(defects);
        Grid grid(proxy.get());
        const QModelIndex index = proxy->mapFromSource(cellOf(defects, 51, "description"));
        QVERIFY(typeIntoCell(grid.delegate, grid.view.get(), index, "Riss"));
        QVERIFY(grid.delegate->refusalPending());
        // A second delegate on the same source model neither takes over the pending refusal nor
        // clears it.
        Grid other(defects);
        QVERIFY(grid.delegate->refusalPending());
        QVERIFY(!other.delegate->refusalPending());
        // The view lets go of the proxy before it is destroyed. The SQL model lives on, so it is
        // the end of the model the cell belonged to that clears the refusal.
        grid.view->setModel(nullptr);
        proxy.reset();
        QVERIFY(!grid.delegate->refusalPending());
    }
};

class TestCompanyChooser : public CellTestCase
{
    Q_OBJECT
private slots:
    // The list depends on the table: attendees are offered persons only, telephone notices persons
    // and companies.
    void listsLiveEntriesAfterNew()
    {
        CellFixture f;
        KAVSqlTableModel *attendees = f.model("attendees");
        Grid grid(attendees);
        const QModelIndex index = cellOf(attendees, 20, "company_id");
        std::unique_ptr<QWidget> editor(
            grid.delegate->createEditor(grid.view->viewport(), QStyleOptionViewItem(), index));
        auto *chooser = qobject_cast<COvxCompanyComboBox *>(editor.get());
        QVERIFY(chooser);
        QCOMPARE(chooser->itemText(0), QString("Neu..."));
        QCOMPARE(itemIds(chooser), (QList<int>{-1, 1}));
        // The visible text must match the shared company format applied to the first person
        // record, so the chooser and other output agree.
        QCOMPARE(chooser->itemText(1), formatCompanyOutput2FromRecord(f.model("persons"), 0, " "));
        grid.delegate->setEditorData(chooser, index);
        // Attendee 20 holds company id 1, which stands at index 1 behind "Neu...".
        QCOMPARE(chooser->currentIndex(), 1);

        Grid notes(f.model("telephone notices"));
        std::unique_ptr<QWidget> both(notes.delegate->createEditor(
            notes.view->viewport(), QStyleOptionViewItem(), cellOf(f.model("telephone notices"), 80, "company_id")));
        // Id 4 is missing although workforce row 31 still refers to it: an archived entry is not
        // offered for a new choice.
        QCOMPARE(itemIds(qobject_cast<QComboBox *>(both.get())), (QList<int>{-1, 1, 2, 5}));
    }

    // Row 31 holds the archived company 4, which is not in the list, so the chooser opens at index
    // -1. Committing it without a choice must keep the 4; writing the empty selection would lose
    // the reference just by opening the cell.
    void archivedCompanyOpensWithoutChoice()
    {
        CellFixture f;
        KAVSqlTableModel *workforce = f.model("workforce");
        Grid grid(workforce);
        QVERIFY(editCell(grid.delegate, grid.view.get(), cellOf(workforce, 31, "company_id"), [](QWidget *editor) {
            QCOMPARE(qobject_cast<QComboBox *>(editor)->currentIndex(), -1);
        }));
        QCOMPARE(workforce->valueById(31, "company_id", Qt::EditRole).toInt(), 4);
        QVERIFY(!workforce->isDirty());
    }

    void cancelledNewKeepsTheCell()
    {
        CellFixture f;
        ovx::setDialogRunner([](QDialog *dialog) {
            dialog->findChild<QPushButton *>("pBt_cancel")->click();
            return dialog->result();
        });
        KAVSqlTableModel *workforce = f.model("workforce");
        Grid grid(workforce);
        QVERIFY(editCell(grid.delegate, grid.view.get(), cellOf(workforce, 30, "company_id"), [](QWidget *editor) {
            auto *chooser = qobject_cast<COvxCompanyComboBox *>(editor);
            // Setting the index does not emit activated, so both steps are needed to imitate a
            // user picking "Neu...".
            chooser->setCurrentIndex(0);
            emit chooser->activated(0);
            // After the cancel the chooser still stands on "Neu...", whose id is -1. The commit
            // that follows must not write that value, so the cell keeps company 2.
            QCOMPARE(chooser->currentIndex(), 0);
        }));
        QCOMPARE(workforce->valueById(30, "company_id", Qt::EditRole).toInt(), 2);
        QVERIFY(!workforce->isDirty());
        // The count shows that cancelling left no half-made company behind.
        QCOMPARE(f.model("companies")->rowCount(), 3);
    }

    // The list starts as -1, 1, 2, 5. A new person goes to index 1, directly behind "Neu...", and
    // a new company to index 4, the end. The category stored is 1 for a person and 2 for a
    // company.
    void newPersonOrCompanyFromTelephoneNote_data()
    {
        QTest::addColumn<bool>("person");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("category");
        QTest::newRow("person after Neu...") << true << 1 << 1;
        QTest::newRow("company at the end") << false << 4 << 2;
    }
    void newPersonOrCompanyFromTelephoneNote()
    {
        QFETCH(bool, person);
        QFETCH(int, position);
        QFETCH(int, category);
        CellFixture f;
        answerNewEntry(person, "Neumann");
        KAVSqlTableModel *notes = f.model("telephone notices");
        Grid grid(notes);
        int newId = -1;
        QVERIFY(editCell(grid.delegate, grid.view.get(), cellOf(notes, 80, "company_id"), [&](QWidget *editor) {
            auto *chooser = qobject_cast<COvxCompanyComboBox *>(editor);
            chooser->setCurrentIndex(0);
            emit chooser->activated(0);
            QCOMPARE(chooser->currentIndex(), position);
            // Read while the editor exists, since the id is known only to the chooser until the
            // commit writes it to the cell.
            newId = chooser->itemData(position).toInt();
        }));
        // 5 is the highest id offered before, so a greater one must belong to the entry just made.
        QVERIFY(newId > 5);
        QCOMPARE(notes->valueById(80, "company_id", Qt::EditRole).toInt(), newId);
        // The new entry is in the diary at once; the choice waits for the report.
        QCOMPARE(f.stored("company", newId, "category").toInt(), category);
        QCOMPARE(f.stored("company", newId, "lastname").toString(), QString("Neumann"));
        QCOMPARE(f.stored("entry_telephone_notice", 80, "company_id").toInt(), 1);
        // An entry made from a telephone note leaves the master data mark unset, unlike one made
        // from the workforce table in the next test.
        QVERIFY(!f.doc->marks().masterDataChanged());
    }

    void newCompanyMarksTheMasterData()
    {
        CellFixture f;
        answerNewEntry(false, "Funke");
        KAVSqlTableModel *workforce = f.model("workforce");
        Grid grid(workforce);
        QVERIFY(editCell(grid.delegate, grid.view.get(), cellOf(workforce, 30, "company_id"), [](QWidget *editor) {
            auto *chooser = qobject_cast<COvxCompanyComboBox *>(editor);
            emit chooser->activated(0);
            // The new company is selected at once, so the commit writes its id without another
            // choice by the user.
            QCOMPARE(chooser->currentIndex(), chooser->count() - 1);
        }));
        QVERIFY(f.doc->marks().masterDataChanged());
        const int id = workforce->valueById(30, "company_id", Qt::EditRole).toInt();
        QCOMPARE(f.stored("company", id, "category").toInt(), 2);
        QCOMPARE(f.stored("company", id, "lastname").toString(), QString("Funke"));
    }

    // Setting the company on one photo passes it to the defect and from there to the defect's
    // other photos. Photo 60 reaches defect 50 and photos 61 and 62; photo 63 reaches defect 51,
    // which has no others.
    void photoCompanyReachesItsDefect_data()
    {
        QTest::addColumn<int>("photo");
        QTest::addColumn<int>("defect");
        QTest::addColumn<QList<int>>("others");
        QTest::newRow("defect with three photos") << 60 << 50 << QList<int>{61, 62};
        QTest::newRow("defect with one photo") << 63 << 51 << QList<int>{};
    }
    void photoCompanyReachesItsDefect()
    {
        QFETCH(int, photo);
        QFETCH(int, defect);
        QFETCH(QList<int>, others);
        CellFixture f;
        KAVSqlTableModel *photos = f.model("defect photos");
        Grid grid(photos);
        QVERIFY(editCell(grid.delegate, grid.view.get(), cellOf(photos, photo, "company_id"), [](QWidget *editor) {
            auto *chooser = qobject_cast<COvxCompanyComboBox *>(editor);
            chooser->setCurrentIndex(chooser->findData(5));
        }));
        QCOMPARE(f.value("defect photos", photo, "company_id").toInt(), 5);
        QCOMPARE(f.value("defects", defect, "company_id").toInt(), 5);
        for (int other : others)
            QCOMPARE(f.value("defect photos", other, "company_id").toInt(), 5);
        // Photo 64 belongs to no defect and had company 5 from the start, so it must read the same
        // in both rows.
        QCOMPARE(f.value("defect photos", 64, "company_id").toInt(), 5);
        // Photo 63 changes only when it is the one edited; editing photo 60 must leave it at
        // company 2, as it hangs on another defect.
        QCOMPARE(f.value("defect photos", 63, "company_id").toInt(), photo == 63 ? 5 : 2);
        // Nothing is written before the report.
        QCOMPARE(f.stored("entry_progress", defect, "company_id").toInt(), defect == 50 ? 0 : 2);
    }

    // The opposite direction: a company set on the defect goes to its photos, in the models only.
    // The stored photos still read 0 until the report is written.
    void defectCompanyReachesItsPhotos()
    {
        CellFixture f;
        KAVSqlTableModel *defects = f.model("defects");
        Grid grid(defects);
        QVERIFY(editCell(grid.delegate, grid.view.get(), cellOf(defects, 50, "company_id"), [](QWidget *editor) {
            auto *chooser = qobject_cast<COvxCompanyComboBox *>(editor);
            chooser->setCurrentIndex(chooser->findData(5));
        }));
        for (int photo : {60, 61, 62}) {
            QCOMPARE(f.value("defect photos", photo, "company_id").toInt(), 5);
            QCOMPARE(f.stored("entry_photo", photo, "company_id").toInt(), 0);
        }
        QCOMPARE(f.value("defect photos", 63, "company_id").toInt(), 2);

        // The entry already stored is written again and carries nothing.
        QVERIFY(f.model("defect photos")->setValueById(63, "company_id", 5));
        QVERIFY(editCell(grid.delegate, grid.view.get(), cellOf(defects, 51, "company_id"), [](QWidget *editor) {
            auto *chooser = qobject_cast<COvxCompanyComboBox *>(editor);
            // Choosing 2 for a defect that already has 2 is no change. Carrying it anyway would
            // overwrite the 5 on photo 63.
            chooser->setCurrentIndex(chooser->findData(2));
        }));
        QCOMPARE(f.value("defects", 51, "company_id").toInt(), 2);
        QCOMPARE(f.value("defect photos", 63, "company_id").toInt(), 5);
    }
};

class TestPhotoDefect : public CellTestCase
{
    Q_OBJECT
private slots:
    // Photo 64 brings company 5 to a defect that has none. Defect 50 takes it over and passes it
    // to photos 60 to 62, and its photo count rises from 3 to 4.
    void pickCompanylessDefect()
    {
        CellFixture f;
        KAVSqlTableModel *photos = f.model("defect photos");
        Grid grid(photos);
        QVERIFY(editCell(grid.delegate, grid.view.get(), cellOf(photos, 64, "relation_id"), [](QWidget *editor) {
            auto *chooser = qobject_cast<KAVTextEditComboBox *>(editor);
            QCOMPARE(chooser->texts(), (QStringList{"Riss", "Fleck"}));
            QVERIFY(chooser->setCurrentId(50));
        }));
        QCOMPARE(f.value("defect photos", 64, "relation_id").toInt(), 50);
        QCOMPARE(f.value("defects", 50, "image_cnt").toInt(), 4);
        QCOMPARE(f.value("defects", 50, "company_id").toInt(), 5);
        for (int photo : {60, 61, 62})
            QCOMPARE(f.value("defect photos", photo, "company_id").toInt(), 5);
    }

    // Here the defect has a company, and it wins: photo 64 gives up its 5 for the 2 of defect 51,
    // whose count rises from 1 to 2.
    void pickDefectWithCompany()
    {
        CellFixture f;
        KAVSqlTableModel *photos = f.model("defect photos");
        Grid grid(photos);
        QVERIFY(editCell(grid.delegate, grid.view.get(), cellOf(photos, 64, "relation_id"),
                         [](QWidget *editor) { qobject_cast<KAVTextEditComboBox *>(editor)->setCurrentId(51); }));
        QCOMPARE(f.value("defect photos", 64, "relation_id").toInt(), 51);
        QCOMPARE(f.value("defect photos", 64, "company_id").toInt(), 2);
        QCOMPARE(f.value("defects", 51, "image_cnt").toInt(), 2);
        QCOMPARE(f.value("defects", 51, "company_id").toInt(), 2);
    }

    // Text typed for a photo without a defect creates one. It gets the photo's company 5 and
    // starts with a count of 1.
    void typedTextMakesANewDefect()
    {
        CellFixture f;
        KAVSqlTableModel *photos = f.model("defect photos");
        Grid grid(photos);
        QVERIFY(editCell(grid.delegate, grid.view.get(), cellOf(photos, 64, "relation_id"), [](QWidget *editor) {
            qobject_cast<KAVTextEditComboBox *>(editor)->textPart()->setPlainText("Abplatzung");
        }));
        const int id = f.value("defect photos", 64, "relation_id").toInt();
        // Rules out -1, the value for no defect, and both existing defects, so the link must point
        // to a new row.
        QVERIFY(id > 0 && id != 50 && id != 51);
        QCOMPARE(f.value("defects", id, "description").toString(), QString("Abplatzung"));
        QCOMPARE(f.value("defects", id, "company_id").toInt(), 5);
        QCOMPARE(f.value("defects", id, "image_cnt").toInt(), 1);
    }

    // Both counts have to follow the move: defect 51 falls from 1 to 0 and defect 50 rises from 3
    // to 4. Photo 63 also takes its company 2 along to defect 50, which had none, and so to photo
    // 60.
    void moveFromOneDefectToAnother()
    {
        CellFixture f;
        KAVSqlTableModel *photos = f.model("defect photos");
        Grid grid(photos);
        QVERIFY(editCell(grid.delegate, grid.view.get(), cellOf(photos, 63, "relation_id"),
                         [](QWidget *editor) { qobject_cast<KAVTextEditComboBox *>(editor)->setCurrentId(50); }));
        QCOMPARE(f.value("defects", 51, "image_cnt").toInt(), 0);
        QCOMPARE(f.value("defects", 50, "image_cnt").toInt(), 4);
        QCOMPARE(f.value("defects", 50, "company_id").toInt(), 2);
        QCOMPARE(f.value("defect photos", 60, "company_id").toInt(), 2);
    }

    // Clearing the text removes the link and lowers the count of defect 51 from 1 to 0. It is the
    // photo's relation that is emptied here, not the defect's description.
    void emptiedTextUnlinks()
    {
        CellFixture f;
        KAVSqlTableModel *photos = f.model("defect photos");
        Grid grid(photos);
        QVERIFY(editCell(grid.delegate, grid.view.get(), cellOf(photos, 63, "relation_id"), [](QWidget *editor) {
            auto *chooser = qobject_cast<KAVTextEditComboBox *>(editor);
            QCOMPARE(chooser->currentId(), 51);
            chooser->textPart()->setPlainText(QString());
        }));
        QCOMPARE(f.value("defect photos", 63, "relation_id").toInt(), -1);
        QCOMPARE(f.value("defects", 51, "image_cnt").toInt(), 0);
    }

    // Photo 63 is already linked, so new text renames defect 51 instead of creating a defect as it
    // does for an unlinked photo. The link and the count of 1 stay as they were.
    void changedTextRenamesTheDefect()
    {
        CellFixture f;
        KAVSqlTableModel *photos = f.model("defect photos");
        Grid grid(photos);
        QVERIFY(editCell(grid.delegate, grid.view.get(), cellOf(photos, 63, "relation_id"), [](QWidget *editor) {
            qobject_cast<KAVTextEditComboBox *>(editor)->textPart()->setPlainText("Fleck an der Decke");
        }));
        QCOMPARE(f.value("defect photos", 63, "relation_id").toInt(), 51);
        QCOMPARE(f.value("defects", 51, "description").toString(), QString("Fleck an der Decke"));
        QCOMPARE(f.value("defects", 51, "image_cnt").toInt(), 1);
    }
};

OVX_TEST_CLASS(TestDefectDescription)
OVX_TEST_CLASS(TestCompanyChooser)
OVX_TEST_CLASS(TestPhotoDefect)
#include "tst_cellchoosers.moc"
