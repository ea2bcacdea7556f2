// Grid cells of the table model: lookups, minutes, the defect of a photo, the photo tool tip,
// the camera icon, row colours, check boxes, item flags; and the cell editor that the model
// builds for a grid, with the editor kind of every column.
#include "diaryfixture.h"
#include "kavallentrytablemodel.h"
#include "kavcompanyformat.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "kavdocumentimages.h"
#include "kavdocumentshell.h"
#include "kavitemdelegate.h"
#include "kavresources.h"
#include "kavsqltablemodel.h"
#include "ovxtest.h"

#include <QBuffer>
#include <QIcon>
#include <QImage>
#include <QSignalSpy>
#include <QTableView>

namespace {
// The id of the one report that fillReport() writes. The rows and the models that entryModel()
// asks for share this number, and 11 serves in one test as a report that is not there.
constexpr int Entry = 10;

// Plays the part of the main window's defect-photo manager: it tells the document for which report
// defect photos are being edited. A test installs it with setShell() and takes it out again with
// setShell(nullptr), because the shell is a local object that is destroyed before the diary
// declared above it.
class DefectPhotoShell : public KAVDocumentShell
{
public:
    // Stays 0 until a test sets it; lookups() uses the report itself,
    // defectOfPhotoWithoutManager() a different id.
    int entryId = 0;
    int defectPhotoEntryId() const override { return entryId; }
};

// The category models of the report, by a name the data tables use.
KAVSqlTableModel *entryModel(KAVDocument *doc, const QString &name)
{
    // The data tables can hold only plain values, so they carry a name and the model is looked up
    // after the diary is open. The callers use the result without a null check, so a new name in a
    // data table needs its line here as well.
    if (name == "attendees") return doc->models().modelEntryAttendee(Entry);
    if (name == "workforce") return doc->models().modelEntryWorkforce(Entry);
    if (name == "time recording") return doc->models().modelEntryTimeRecording(Entry);
    if (name == "delays") return doc->models().modelEntryDelay(Entry);
    if (name == "obstructions") return doc->models().modelEntryObstruction(Entry);
    if (name == "defects") return doc->models().modelEntryDfcy(Entry);
    if (name == "acceptances") return doc->models().modelEntryAcceptance(Entry);
    // Both photo models read entry_photo and differ by its type: row 60 with type 2 appears among
    // the defect photos, row 61 with type 1 among the progress photos.
    if (name == "defect photos") return doc->models().modelEntryPhoto2(Entry);
    if (name == "progress photos") return doc->models().modelEntryPhoto1(Entry);
    if (name == "directives") return doc->models().modelEntryDirective(Entry);
    if (name == "auxiliary services") return doc->models().modelEntryAuxiliaryservice(Entry);
    if (name == "telephone notices") return doc->models().modelEntryTelephoneNotice(Entry);
    if (name == "concerns") return doc->models().modelEntryConcern(Entry);
    if (name == "measures") return doc->models().modelEntryConstructionmeasure(Entry);
    if (name == "materials") return doc->models().modelEntryConstructionmaterial(Entry);
    if (name == "deliveries") return doc->models().modelEntryScheduleddelivery(Entry);
    if (name == "equipment") return doc->models().modelEntryEquipment(Entry);
    if (name == "persons") return doc->models().modelCompany1();
    if (name == "companies") return doc->models().modelCompany2();
    if (name == "reports") return doc->models().modelEntryAll();
    return nullptr;
}

// A report with a row in most categories; a person (id 1) and a company (id 2).
void fillReport(ovxtest::DiaryFixture &diary)
{
    // Category 1 makes this row a person and category 2 makes the next one a company. Both have
    // last name, company and type filled, so the text of a lookup shows which of these parts its
    // format uses.
    diary.insert("company", {{"id", 1}, {"category", 1}, {"lastname", "Meier"}, {"company", "Bau GmbH"},
                             {"type", "Bauleiter"}, {"pos", 1}});
    diary.insert("company", {{"id", 2}, {"category", 2}, {"lastname", "Funke"}, {"company", "Elektro Blitz GmbH"},
                             {"type", "Elektro"}, {"pos", 1}});
    diary.insert("entry", {{"id", Entry}, {"number", "001"}});
    diary.insert("entry_attendee", {{"id", 20}, {"entry_id", Entry}, {"company_id", 1}, {"pos", 1}});
    // Points at the company of category 2 in a column that looks up persons; lookups() expects an
    // empty text for it, while telephone notice 81 with the same company_id is resolved.
    diary.insert("entry_attendee", {{"id", 21}, {"entry_id", Entry}, {"company_id", 2}, {"pos", 2}});
    diary.insert("entry_workforce", {{"id", 30}, {"entry_id", Entry}, {"company_id", 2}, {"pos", 1}});
    // No company has the id 99, so this row tests a reference that leads nowhere.
    diary.insert("entry_workforce", {{"id", 31}, {"entry_id", Entry}, {"company_id", 99}, {"pos", 2}});
    // The two rows differ in the break: 0 minutes must show nothing at all, 45 must show "45 min".
    diary.insert("entry_time_recording", {{"id", 40}, {"entry_id", Entry}, {"breaks", 0}, {"pos", 1}});
    diary.insert("entry_time_recording", {{"id", 41}, {"entry_id", Entry}, {"breaks", 45}, {"hours", 2.5}, {"pos", 2}});
    // One row for each type from 1 to 4, so that defects, delays, obstructions and acceptances
    // have exactly one row each, which cameraIcon() checks before it reads row 0. Type 4 is the
    // defect that photo 60 refers to.
    diary.insert("entry_progress", {{"id", 50}, {"entry_id", Entry}, {"type", 4}, {"company_id", 2},
                                    {"description", "Riss in der Wand"}, {"pos", 1}});
    diary.insert("entry_progress", {{"id", 51}, {"entry_id", Entry}, {"type", 1}, {"pos", 1}});
    diary.insert("entry_progress", {{"id", 52}, {"entry_id", Entry}, {"type", 2}, {"pos", 1}});
    diary.insert("entry_progress", {{"id", 53}, {"entry_id", Entry}, {"type", 3}, {"pos", 1}});
    // relation_id 50 ties the photo to the defect above, whose description becomes the displayed
    // text. No image has the id 999, which photoToolTip() uses for the case without a thumbnail.
    diary.insert("entry_photo", {{"id", 60}, {"entry_id", Entry}, {"type", 2}, {"company_id", 2},
                                 {"relation_id", 50}, {"photo_image_id", 999}, {"pos", 1}});
    diary.insert("entry_task", {{"id", 70}, {"entry_id", Entry}, {"type", 1}, {"company_id", 2}, {"pos", 1}});
    diary.insert("entry_telephone_notice", {{"id", 80}, {"entry_id", Entry}, {"company_id", 1}, {"pos", 1}});
    diary.insert("entry_telephone_notice", {{"id", 81}, {"entry_id", Entry}, {"company_id", 2}, {"pos", 2}});
    diary.insert("entry_constructionmeasure", {{"id", 90}, {"entry_id", Entry}, {"location", "Halle 3"}, {"pos", 1}});
}

// A diary with the report above, opened, with the master models and the format defaults.
KAVDocument *openReport(ovxtest::DiaryFixture &diary)
{
    // The rows go in before the document is opened, so the models find them when they are first
    // asked for. The result is null when the diary does not open, and the master models are then
    // left alone.
    fillReport(diary);
    KAVDocument *doc = diary.open();
    if (doc)
        doc->models().setupMasterModels();
    return doc;
}

// Finds the row by the record's id and the column by its field name, so an expectation does not
// depend on the sort order or on the column order of the table.
QVariant cell(KAVSqlTableModel *model, int id, const QString &field, int role)
{
    return model->data(model->fieldCellIndexById(id, field), role);
}

// The vertical header of the row was announced as changed.
bool announced(const QSignalSpy &headers, int row)
{
    // The arguments of headerDataChanged are the orientation, the first and the last section. A
    // signal counts when its range includes the row: one for rows 0 to 2 announces row 1, one for
    // rows 2 to 2 does not.
    for (const QList<QVariant> &arguments : headers) {
        if (arguments.at(0).toInt() == Qt::Vertical && arguments.at(1).toInt() <= row && arguments.at(2).toInt() >= row)
            return true;
    }
    return false;
}

// A model over a table of its own, with one column kind.
KAVSqlTableModel *sampleModel(KAVDocument *doc, const QString &field, int kind)
{
    // The table "sample" must exist before this is called, since setTable() reads its columns from
    // the database. With OnManualSubmit an edit stays in the model until it is submitted, so the
    // caller decides when the database changes.
    auto *model = new KAVSqlTableModel(KAVSqlTableModel::KindMeta, doc, doc->connection());
    model->setEditStrategy(QSqlTableModel::OnManualSubmit);
    model->setTable("sample");
    model->setColumnKind(field, kind);
    model->select();
    return model;
}
} // namespace

// Asks the models directly for the roles a grid would request, mostly without any view. Each test
// builds a diary of its own, so the edits, removals and rebuilt tables of one test do not reach
// the next.
class TestGridDisplay : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The icons must be registered before cameraIcon() can check that its icon holds a
        // picture.
        kavInitResources();
        // QSignalSpy keeps the arguments of a signal as variants, which requires the type of the
        // orientation to be known by name; announced() reads it back from there.
        qRegisterMetaType<Qt::Orientation>();
        // The settings are emptied before the company formats are loaded, so the defaults apply.
        // The texts expected in lookups_data() rest on these formats.
        ovxtest::clearSettings();
        loadCompanyOutputFormats();
    }

    void lookups_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("display");

        // The same company appears in two forms: without the last name for workforce and defects,
        // with "Funke" in front for directives and telephone notices. Two spaces separate the
        // parts.
        const QVariant person("Meier  Bau GmbH  (Bauleiter)");
        const QVariant companyFormat1("Elektro Blitz GmbH  (Elektro)");
        const QVariant companyFormat2("Funke  Elektro Blitz GmbH  (Elektro)");
        // A valid variant with an empty text, as a lookup gives it when it finds nothing. It
        // differs from the invalid QVariant() expected for a break of 0, which means that there is
        // no display value.
        const QVariant empty(QString(""));
        QTest::newRow("1 person") << "attendees" << 20 << "company_id" << person;
        QTest::newRow("1 company only in list 2") << "attendees" << 21 << "company_id" << empty;
        QTest::newRow("5 person") << "telephone notices" << 80 << "company_id" << person;
        QTest::newRow("5 company") << "telephone notices" << 81 << "company_id" << companyFormat2;
        QTest::newRow("2 company") << "workforce" << 30 << "company_id" << companyFormat1;
        QTest::newRow("2 unknown id") << "workforce" << 31 << "company_id" << empty;
        QTest::newRow("3 company") << "directives" << 70 << "company_id" << companyFormat2;
        QTest::newRow("11 defect company") << "defects" << 50 << "company_id" << companyFormat1;
        QTest::newRow("10 defect photo company") << "defect photos" << 60 << "company_id" << companyFormat1;
        QTest::newRow("9 defect of a photo") << "defect photos" << 60 << "relation_id" << QVariant("Riss in der Wand");
        QTest::newRow("8 no break") << "time recording" << 40 << "breaks" << QVariant();
        QTest::newRow("8 break") << "time recording" << 41 << "breaks" << QVariant("45 min");
        QTest::newRow("6 as stored") << "measures" << 90 << "location" << QVariant("Halle 3");
        QTest::newRow("no lookup") << "defects" << 50 << "description" << QVariant("Riss in der Wand");
    }
    void lookups()
    {
        QFETCH(QString, model);
        QFETCH(int, id);
        QFETCH(QString, field);
        QFETCH(QVariant, display);

        ovxtest::DiaryFixture diary;
        KAVDocument *doc = openReport(diary);
        // The defect of a photo is looked up only for the report the shell names, so the shell has
        // to be in place before the cell is read. The other lookups run with the same shell.
        DefectPhotoShell shell;
        shell.entryId = Entry;
        doc->setShell(&shell);
        KAVSqlTableModel *m = entryModel(doc, model);
        const QVariant shown = cell(m, id, field, Qt::DisplayRole);
        // Validity is compared on its own because toString() gives an empty text for an invalid
        // variant too; the row "8 no break" would otherwise pass with a valid empty text.
        QCOMPARE(shown.isValid(), display.isValid());
        QCOMPARE(shown.toString(), display.toString());
        doc->setShell(nullptr);
    }

    void editRoleGivesTheStoredValue()
    {
        // The same cells that display a person's name and "45 min" must hand the plain 1 and 45 to
        // an editor, because the edited value is what gets written back.
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = openReport(diary);
        QCOMPARE(cell(doc->models().modelEntryAttendee(Entry), 20, "company_id", Qt::EditRole), QVariant(1));
        QCOMPARE(cell(doc->models().modelEntryTimeRecording(Entry), 41, "breaks", Qt::EditRole), QVariant(45));
    }

    // Without the main window's defect-photo manager no defect is looked up.
    void defectOfPhotoWithoutManager()
    {
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = openReport(diary);
        // This cell shows "Riss in der Wand" in lookups(). Here it is read first with no shell set
        // and then with a shell for report 11. Defect 50 belongs to report 10, so both readings
        // give an empty text although relation_id still points at the defect.
        KAVSqlTableModel *photos = doc->models().modelEntryPhoto2(Entry);
        QCOMPARE(cell(photos, 60, "relation_id", Qt::DisplayRole), QVariant(QString("")));
        DefectPhotoShell shell;
        doc->setShell(&shell);
        shell.entryId = 11; // another report, without that defect
        QCOMPARE(cell(photos, 60, "relation_id", Qt::DisplayRole), QVariant(QString("")));
        doc->setShell(nullptr);
    }

    void cameraIcon_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("icon");
        // All four categories are rows of entry_progress with an image_cnt column, but the icon is
        // expected for defects alone, and there in that one column.
        QTest::newRow("defects, pictures") << "defects" << "image_cnt" << true;
        QTest::newRow("defects, description") << "defects" << "description" << false;
        QTest::newRow("delays") << "delays" << "image_cnt" << false;
        QTest::newRow("obstructions") << "obstructions" << "image_cnt" << false;
        QTest::newRow("acceptances") << "acceptances" << "image_cnt" << false;
    }
    void cameraIcon()
    {
        QFETCH(QString, model);
        QFETCH(QString, field);
        QFETCH(bool, icon);
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = openReport(diary);
        KAVSqlTableModel *m = entryModel(doc, model);
        // Makes sure that there is a row 0, so an invalid decoration means "no icon" and not "no
        // such row".
        QCOMPARE(m->rowCount(), 1);
        const QVariant decoration = m->valueAt(0, field, Qt::DecorationRole);
        QCOMPARE(decoration.isValid(), icon);
        // A QIcon built from a missing picture is still a valid variant. Only its list of sizes
        // shows that an image was really loaded.
        if (icon)
            QVERIFY(!qvariant_cast<QIcon>(decoration).availableSizes().isEmpty());
    }

    // The pictures column is found by its name wherever the table holds it.
    void cameraIconFollowsTheColumnName()
    {
        ovxtest::DiaryFixture diary;
        // The table is rebuilt before the diary is opened, so the document meets this column order
        // from the start.
        QVERIFY(diary.exec("DROP TABLE entry_progress"));
        QVERIFY(diary.exec("CREATE TABLE entry_progress (id INTEGER NOT NULL PRIMARY KEY, image_cnt INTEGER, "
                           "entry_id INTEGER NOT NULL, type INTEGER NOT NULL, description TEXT NOT NULL, "
                           "company_id INTEGER, date DATE, roomname TEXT NOT NULL, roombook_number TEXT NOT NULL, "
                           "pos INTEGER NOT NULL)"));
        diary.insert("entry_progress", {{"id", 50}, {"entry_id", Entry}, {"type", 4}, {"pos", 1}});
        KAVDocument *doc = diary.open();
        KAVSqlTableModel *defects = doc->models().modelEntryDfcy(Entry);
        // Counted from 0, image_cnt is column 1 and pos is column 9. The icon must appear in the
        // first and be absent in the second, which a fixed column number could not achieve for
        // every order of the table.
        QCOMPARE(defects->fieldIndex("image_cnt"), 1);
        QVERIFY(defects->data(defects->cellIndex(0, 1), Qt::DecorationRole).isValid());
        QVERIFY(!defects->data(defects->cellIndex(0, 9), Qt::DecorationRole).isValid());
    }

    void photoToolTip()
    {
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = openReport(diary);
        QPixmap picture(400, 300);
        picture.fill(Qt::red);
        const int imageId = doc->images().insertImage(picture);
        QVERIFY(imageId > 0);
        // The photo is stored before the model of progress photos is first asked for. It is the
        // only one of type 1, hence row 0 of that model.
        diary.insert("entry_photo", {{"id", 61}, {"entry_id", Entry}, {"type", 1}, {"photo_image_id", imageId},
                                     {"pos", 1}});
        KAVSqlTableModel *photos = doc->models().modelEntryPhoto1(Entry);
        const QVariant tip = photos->valueAt(0, "comment", Qt::ToolTipRole);
        QCOMPARE(tip.userType(), int(QMetaType::QByteArray));
        const QByteArray html = tip.toByteArray();
        const QByteArray head("<img src=\"data:image/jpg;base64,");
        QVERIFY(html.startsWith(head));
        QVERIFY(html.endsWith("\"/>"));
        // What stands between the head and the three closing characters "/> is the Base64 text, so
        // the length is the whole minus the head minus 3.
        const QByteArray jpeg = QByteArray::fromBase64(html.mid(head.size(), html.size() - head.size() - 3));
        const QImage shown = QImage::fromData(jpeg, "JPG");
        // Only the size is compared, since JPEG is lossy and the colours need not survive exactly.
        // The tool tip has to carry the thumbnail and not the stored picture of 400 by 300.
        QCOMPARE(shown.size(), doc->images().thumbnailPixmap(imageId).size());

        // A photo whose image id has no thumbnail.
        QCOMPARE(cell(doc->models().modelEntryPhoto2(Entry), 60, "caption", Qt::ToolTipRole), QVariant(QString("")));
        // Other tables have no tool tip.
        QVERIFY(!cell(doc->models().modelEntryDfcy(Entry), 50, "description", Qt::ToolTipRole).isValid());
    }

    void rowColours()
    {
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = openReport(diary);
        KAVSqlTableModel *attendees = doc->models().modelEntryAttendee(Entry);
        // The spies are connected before the first change, because a view repaints a row's colour
        // and header only when it is told of them.
        QSignalSpy headers(attendees, &QAbstractItemModel::headerDataChanged);
        QSignalSpy cells(attendees, &QAbstractItemModel::dataChanged);
        const QColor green(120, 255, 120);
        const QColor red(255, 120, 120);

        // The report has the attendees 20 and 21 in rows 0 and 1, so the new one lands in row 2.
        // It is not yet in the database, which the green background marks.
        const int added = doc->models().appendEntryAttendee(Entry);
        QCOMPARE(added, 2);
        QCOMPARE(attendees->valueAt(added, "comment", Qt::BackgroundRole), QVariant(green));
        QVERIFY(announced(headers, added));
        QVERIFY(!cells.isEmpty());

        // Cleared so that the next check cannot be satisfied by a signal from the append.
        headers.clear();
        // Under manual submit a removed row stays in the model until the changes are submitted.
        // Row 0 is therefore still there to be coloured red, and row 1 keeps its place and has no
        // colour.
        QVERIFY(attendees->removeRows(0, 1));
        QCOMPARE(attendees->valueAt(0, "comment", Qt::BackgroundRole), QVariant(red));
        QVERIFY(announced(headers, 0));
        QVERIFY(!attendees->valueAt(1, "comment", Qt::BackgroundRole).isValid());

        // Submitting writes both changes: two stored rows plus one added minus one removed leaves
        // two. None of them is pending any more, so the colours must be gone.
        QVERIFY(attendees->submitAllFetched());
        QCOMPARE(attendees->rowCount(), 2);
        for (int row = 0; row < attendees->rowCount(); ++row)
            QVERIFY(!attendees->valueAt(row, "comment", Qt::BackgroundRole).isValid());
    }

    void checkBoxes()
    {
        ovxtest::DiaryFixture diary;
        QVERIFY(diary.exec("CREATE TABLE sample (id INTEGER NOT NULL PRIMARY KEY, flag INTEGER, amount REAL)"));
        // The flag gets no value here, and the box must read as unchecked all the same.
        diary.insert("sample", {{"id", 1}});
        KAVDocument *doc = diary.open();
        KAVSqlTableModel *model = sampleModel(doc, "flag", QVariant::Bool);
        model->setColumnKind("amount", QVariant::Double);
        const QModelIndex flag = model->fieldCellIndex(0, "flag");
        QCOMPARE(model->data(flag, Qt::CheckStateRole), QVariant(int(Qt::Unchecked)));
        // No cell editor has been set up for the model yet, so the box is shown but cannot be
        // clicked.
        QVERIFY(!(model->flags(flag) & Qt::ItemIsUserCheckable));

        // Qt::Checked has the value 2, but the column must receive 1. The check state is
        // translated on the way in and back again on the way out, which is why both the database
        // and the model are asked after the submit.
        QVERIFY(model->setData(flag, int(Qt::Checked), Qt::CheckStateRole));
        QVERIFY(model->submitAllFetched());
        QCOMPARE(diary.scalar("SELECT flag FROM sample").toInt(), 1);
        QCOMPARE(model->data(flag, Qt::CheckStateRole), QVariant(int(Qt::Checked)));
        QVERIFY(model->setData(flag, int(Qt::Unchecked), Qt::CheckStateRole));
        QVERIFY(model->submitAllFetched());
        QCOMPARE(diary.scalar("SELECT flag FROM sample").toInt(), 0);

        QTableView view;
        // The last argument of createFor() is the read-only switch. An editing set-up makes the
        // box clickable, and a later read-only set-up of the same model must take that back.
        KAVItemDelegate::createFor(model, &view, 0, false);
        QVERIFY(model->flags(flag) & Qt::ItemIsUserCheckable);
        KAVItemDelegate::createFor(model, &view, 0, true);
        QVERIFY(!(model->flags(flag) & Qt::ItemIsUserCheckable));

        // Decimal columns are right-aligned; others have no alignment of their own.
        QCOMPARE(model->valueAt(0, "amount", Qt::TextAlignmentRole), QVariant(int(Qt::AlignRight)));
        QVERIFY(!model->valueAt(0, "flag", Qt::TextAlignmentRole).isValid());
    }

    void dragAndDropFlags_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("drop");
        QTest::newRow("photos") << "defect photos" << true;
        QTest::newRow("defects") << "defects" << true;
        QTest::newRow("time recording") << "time recording" << true;
        QTest::newRow("persons") << "persons" << true;
        // The one grid in this table whose rows can be dragged but take no drop.
        QTest::newRow("reports") << "reports" << false;
    }
    void dragAndDropFlags()
    {
        QFETCH(QString, model);
        QFETCH(bool, drop);
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = openReport(diary);
        KAVSqlTableModel *m = entryModel(doc, model);
        // The flags are read from a cell of row 0, so the model needs at least one row for the
        // result to mean anything.
        QVERIFY(m->rowCount() > 0);
        const Qt::ItemFlags flags = m->flags(m->cellIndex(0, 1));
        QVERIFY(flags & Qt::ItemIsDragEnabled);
        QCOMPARE(bool(flags & Qt::ItemIsDropEnabled), drop);
        QVERIFY(flags & Qt::ItemIsSelectable);
        // The invalid index stands for the area outside the cells. It refuses drops in every case,
        // also for the models whose cells accept them.
        const Qt::ItemFlags root = m->flags(QModelIndex());
        QVERIFY(root & Qt::ItemIsDragEnabled);
        QVERIFY(!(root & Qt::ItemIsDropEnabled));
    }
};

// Covers what KAVItemDelegate::createFor() leaves behind: the editor kind of each tested column,
// the owner and view of the delegate, the forwarded signals and the exchangeable factory. The
// kinds are compared as plain numbers, so a renumbering has to be carried into the table below.
class TestCellEditors : public QObject
{
    Q_OBJECT
private slots:
    // The editor kind of a column after an editing set-up, and after a read-only one.
    void editorKinds_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<int>("kind");
        // The return type is written out because a lambda would otherwise return by value, while
        // the values streamed in must reach the very row that newRow() registered.
        const auto row = [](const char *name) -> QTestData & { return QTest::newRow(name); };
        row("defects description") << "defects" << "description" << false << 54;
        row("defects room") << "defects" << "roomname" << false << 19;
        row("defects date") << "defects" << "date" << false << 35;
        row("defects pictures") << "defects" << "image_cnt" << false << 51;
        row("defects company") << "defects" << "company_id" << false << 55;
        row("delays description") << "delays" << "description" << false << 20;
        row("delays room book") << "delays" << "roombook_number" << false << 20;
        row("delays company") << "delays" << "company_id" << false << 2;
        row("obstructions description") << "obstructions" << "description" << false << 18;
        // The kind depends on the model and not on the field name alone: "description" is 54 for
        // defects, 20 for delays, 18 for obstructions and 21 for acceptances.
        row("acceptances description") << "acceptances" << "description" << false << 21;
        row("directives description") << "directives" << "description" << false << 23;
        row("auxiliary services description") << "auxiliary services" << "description" << false << 22;
        row("directives company") << "directives" << "company_id" << false << 3;
        row("attendees person") << "attendees" << "company_id" << false << 1;
        row("attendees comment") << "attendees" << "comment" << false << 24;
        row("workforce comment") << "workforce" << "comment" << false << 25;
        row("workforce man hours") << "workforce" << "man_hours" << false << 38;
        row("time recording from") << "time recording" << "time_from" << false << 44;
        row("time recording breaks") << "time recording" << "breaks" << false << 42;
        row("time recording hours") << "time recording" << "hours" << false << 43;
        row("time recording persons") << "time recording" << "person_count" << false << 15;
        row("time recording type") << "time recording" << "person_type" << false << 5;
        row("defect photos defect") << "defect photos" << "relation_id" << false << 52;
        row("defect photos company") << "defect photos" << "company_id" << false << 53;
        row("defect photos date") << "defect photos" << "date" << false << 13;
        row("defect photos comment") << "defect photos" << "comment" << false << 30;
        row("telephone company") << "telephone notices" << "company_id" << false << 17;
        row("telephone time") << "telephone notices" << "time" << false << 14;
        row("measures location") << "measures" << "location" << false << 33;
        row("measures note") << "measures" << "kks" << false << 34;
        row("materials quantity") << "materials" << "quantity" << false << 39;
        row("materials document") << "materials" << "document" << false << 31;
        row("deliveries number") << "deliveries" << "deliverynumber" << false << 26;
        row("equipment downtime") << "equipment" << "downtime" << false << 50;
        row("equipment entry") << "equipment" << "entry_time" << false << 47;
        row("concerns description") << "concerns" << "description" << false << 37;
        row("companies email") << "companies" << "email" << false << 56;
        row("reports print flag") << "reports" << "print_notice" << false << 4;
        row("reports date") << "reports" << "inspection_date" << false << 13;
        // Kind 0 occurs in two ways that editorKinds() tells apart. Here the column has no entry
        // in columnEditors() at all; in the read-only rows below it has an entry whose value is 0.
        row("no kind of its own") << "defects" << "pos" << false << 0;
        row("read-only reports number") << "reports" << "number" << true << 0;
        row("read-only reports date") << "reports" << "inspection_date" << true << 0;
        row("read-only reports locked") << "reports" << "locked" << true << 16;
        // The document column changes its kind with the mode: for materials it is 31 when editing
        // and 32 when read-only.
        row("read-only materials document") << "materials" << "document" << true << 32;
        row("read-only deliveries document") << "deliveries" << "document" << true << 32;
        row("read-only workforce company") << "workforce" << "company_id" << true << 16;
        row("read-only defects description") << "defects" << "description" << true << 16;
    }
    void editorKinds()
    {
        QFETCH(QString, model);
        QFETCH(QString, field);
        QFETCH(bool, readOnly);
        QFETCH(int, kind);
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = openReport(diary);
        KAVSqlTableModel *m = entryModel(doc, model);
        QTableView view;
        // The model is first set up in the opposite mode. The second call must then replace
        // everything the first one left, as when a report is switched between editing and
        // read-only.
        KAVItemDelegate::createFor(m, &view, 3, !readOnly);
        KAVItemDelegate *delegate = KAVItemDelegate::createFor(m, &view, 3, readOnly);
        QCOMPARE(m->editableDelegate(), !readOnly);
        // After a read-only set-up the tested columns have an entry even for kind 0; after an
        // editing one only those with a kind other than 0. So "reports number" is contained and
        // "defects pos" is not, though both give 0.
        QCOMPARE(delegate->columnEditors().contains(m->fieldIndex(field)), readOnly || kind != 0);
        QCOMPARE(delegate->columnEditor(m->fieldIndex(field)), kind);
    }

    // A lookup's editor replaces the one of the column kind.
    void lookupReplacesKind()
    {
        ovxtest::DiaryFixture diary;
        // The address list exists before its items are asked for. It needs no items, because
        // editor kinds belong to columns and not to rows.
        diary.insert("addresslist", {{"id", 1}});
        KAVDocument *doc = diary.open();
        doc->models().setupMasterModels();
        KAVSqlTableModel *items = doc->models().modelAddresslistItem(1);
        QTableView view;
        KAVItemDelegate *delegate = KAVItemDelegate::createFor(items, &view, 0, false);
        QCOMPARE(delegate->columnEditor(items->fieldIndex("active")), 16);
        QCOMPARE(delegate->columnEditor(items->fieldIndex("bcc")), 16);
    }

    void delegateBelongsToTheModel()
    {
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = openReport(diary);
        KAVSqlTableModel *times = doc->models().modelEntryTimeRecording(Entry);
        // Both shared values are filled beforehand, so the checks below show that createFor()
        // resets them. They are static and would otherwise carry over from one grid to the next.
        KAVItemDelegate::setSharedText("Rest");
        KAVItemDelegate::setSharedObject(times);
        // Held by pointer so that the view can be deleted in the middle of the test.
        auto view = std::make_unique<QTableView>();
        KAVItemDelegate *delegate = KAVItemDelegate::createFor(times, view.get(), 1, false);
        QCOMPARE(delegate->parent(), times);
        QCOMPARE(delegate->view(), view.get());
        QCOMPARE(delegate->tabNumber(), 1);
        QVERIFY(!delegate->isReadOnly());
        QCOMPARE(KAVItemDelegate::sharedText(), QString());
        QCOMPARE(KAVItemDelegate::sharedObject(), nullptr);
        // The delegate is a child of the model and outlives the view. Its view pointer must turn
        // null by itself, or the delegate would go on using a deleted view.
        view.reset();
        QCOMPARE(delegate->view(), nullptr);

        // The time-recording signals of the cell editor reach the model's listeners.
        QSignalSpy hours(times, &KAVSqlTableModel::hoursChangedByUser);
        QSignalSpy timesChanged(times, &KAVSqlTableModel::timeRecordingTimeChangedByUser);
        const QModelIndex index = times->fieldCellIndex(0, "hours");
        // Emitted on the delegate directly, with the view already gone: the connection made by
        // createFor() runs from delegate to model and must pass the index and the flag on
        // unchanged.
        emit delegate->hoursChangedByUser(index);
        emit delegate->timeRecordingTimeChangedByUser(index, true);
        QCOMPARE(hours.count(), 1);
        QCOMPARE(hours.first().first().value<QModelIndex>(), index);
        QCOMPARE(timesChanged.count(), 1);
        QCOMPARE(timesChanged.first().at(1).toBool(), true);
    }

    void setColumnEditorByName()
    {
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = openReport(diary);
        KAVSqlTableModel *defects = doc->models().modelEntryDfcy(Entry);
        KAVItemDelegate delegate(0, nullptr);
        // The second call for the same column overwrites 12 with 54. The unknown field has the
        // index -1 and is filed under that key, so three calls leave two entries.
        delegate.setColumnEditorByName(defects, "description", 12);
        delegate.setColumnEditorByName(defects, "description", 54);
        delegate.setColumnEditorByName(defects, "no_such_field", 13);
        QCOMPARE(delegate.columnEditor(defects->fieldIndex("description")), 54);
        QCOMPARE(delegate.columnEditor(-1), 13);
        QCOMPARE(delegate.columnEditors().size(), 2);
    }

    // The report editor installs its own maker of cell editors; the model then builds those.
    void factoryMakesTheCellEditor()
    {
        // A class inside a function cannot have Q_OBJECT, so the check further down uses
        // dynamic_cast instead of qobject_cast.
        class OwnDelegate : public KAVItemDelegate
        {
        public:
            using KAVItemDelegate::KAVItemDelegate;
        };
        KAVItemDelegate::setFactory([](int tab, QObject *parent) { return new OwnDelegate(tab, parent); });
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = openReport(diary);
        QTableView view;
        KAVItemDelegate *delegate = KAVItemDelegate::createFor(doc->models().modelEntryDfcy(Entry), &view, 2, false);
        // The factory is static and shared by all grids. It is reset before the first check,
        // because a failing QVERIFY leaves the function at once and later tests would then get
        // this local class.
        KAVItemDelegate::setFactory(nullptr);
        QVERIFY(dynamic_cast<OwnDelegate *>(delegate));
        // A delegate from the factory must still receive its column kinds from the model, the same
        // 54 as in editorKinds().
        QCOMPARE(delegate->columnEditor(doc->models().modelEntryDfcy(Entry)->fieldIndex("description")), 54);
    }
};

OVX_TEST_CLASS(TestGridDisplay)
OVX_TEST_CLASS(TestCellEditors)
#include "tst_griddisplay.moc"
