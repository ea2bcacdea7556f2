/*
 * Builds the diary the cell editor tests run on and takes the editors through an edit without a
 * user. CellFixture inserts its rows first and only then opens the document and has its models set
 * up. Grid fetches a delegate from KAVItemDelegate and puts it on a view; editCell then leads that
 * delegate through creating, filling, changing and writing back. CellTestCase installs the
 * delegate factory before each test, so a Grid belongs inside a test. Factory, dialog runner,
 * services and default locale are shared by the whole program and are reset after each test.
 */
#include "cellfixture.h"

#include "dialogrunner.h"
#include "kavcelleditordelegate.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "kavitemdelegate.h"
#include "kavresources.h"
#include "fakeservices.h"
#include "kavsqltablemodel.h"

#include <QLineEdit>
#include <QSettings>
#include <QSpinBox>
#include <QTextEdit>

namespace celltest {

Grid::Grid(QAbstractItemModel *model)
    : view(std::make_unique<QTableView>())
{
    view->resize(800, 400);
    view->setModel(model);
    // With no table model behind the given model, delegate stays null and the view keeps Qt's own.
    if (KAVSqlTableModel *table = KAVCellEditorDelegate::sourceTableModel(model)) {
        delegate = qobject_cast<KAVCellEditorDelegate *>(KAVItemDelegate::createFor(table, view.get(), 2, false));
        view->setItemDelegate(delegate);
    }
}

CellFixture::CellFixture()
{
    diary.insert("kav", {{"id", 1}, {"name", "Neubau"}});
    diary.insert("company", {{"id", 1}, {"category", 1}, {"lastname", "Meier"}, {"type", "Bauleitung"}, {"pos", 1}});
    // A negative category marks an archived row: -1 beside the persons' 1, -2 beside the
    // companies' 2.
    diary.insert("company", {{"id", 3}, {"category", -1}, {"lastname", "Alt"}, {"type", "Bauherr"}, {"pos", 2}});
    diary.insert("company", {{"id", 2}, {"category", 2}, {"company", "Elektro Blitz"}, {"type", "Elektro"}, {"pos", 1}});
    diary.insert("company", {{"id", 4}, {"category", -2}, {"company", "Archiv Bau"}, {"type", "Rohbau"}, {"pos", 2}});
    diary.insert("company", {{"id", 5}, {"category", 2}, {"company", "Maler Bunt"}, {"type", "Maler"}, {"pos", 3}});
    diary.insert("entry", {{"id", Report}, {"number", "001"}, {"inspection_date", "2024-03-04"}});
    diary.insert("entry_attendee", {{"id", 20}, {"entry_id", Report}, {"company_id", 1}, {"pos", 1}});
    diary.insert("entry_workforce", {{"id", 30}, {"entry_id", Report}, {"company_id", 2}, {"pos", 1}});
    diary.insert("entry_workforce", {{"id", 31}, {"entry_id", Report}, {"company_id", 4}, {"pos", 2}});
    // The recording names no company; it leads to company 2 only through workforce row 30.
    diary.insert("entry_time_recording", {{"id", 40}, {"entry_id", Report}, {"workforce_id", 30}, {"person_count", 1},
                                          {"person_type", "Elektriker"}, {"hours", 7.5}, {"pos", 1}});
    // image_cnt has to be kept in step with the photo rows below: 3 for photos 60 to 62, 1 for
    // photo 63.
    diary.insert("entry_progress", {{"id", 50}, {"entry_id", Report}, {"type", 4}, {"company_id", 0},
                                    {"description", "Riss"}, {"image_cnt", 3}, {"pos", 1}});
    diary.insert("entry_progress", {{"id", 51}, {"entry_id", Report}, {"type", 4}, {"company_id", 2},
                                    {"description", "Fleck"}, {"image_cnt", 1}, {"pos", 2}});
    // Defects and delays share this table: type 4 is a defect, type 1 a delay, and pos starts
    // again at 1 for the other type.
    diary.insert("entry_progress", {{"id", 52}, {"entry_id", Report}, {"type", 1}, {"date", "2024-03-05"},
                                    {"description", "Verzug"}, {"pos", 1}});
    // pos is id - 59, so photos 60, 61 and 62 get 1, 2 and 3; the other defect photos go on with 4
    // and 5.
    for (int id : {60, 61, 62})
        diary.insert("entry_photo", {{"id", id}, {"entry_id", Report}, {"type", 2}, {"company_id", 0},
                                     {"relation_id", 50}, {"pos", id - 59}, {"date", "2024-03-04"}});
    diary.insert("entry_photo", {{"id", 63}, {"entry_id", Report}, {"type", 2}, {"company_id", 2},
                                 {"relation_id", 51}, {"pos", 4}, {"date", "2024-03-04"}});
    // relation_id -1 means no defect, while company 5 is set all the same.
    diary.insert("entry_photo", {{"id", 64}, {"entry_id", Report}, {"type", 2}, {"company_id", 5},
                                 {"relation_id", -1}, {"pos", 5}, {"date", "2024-03-04"}});
    diary.insert("entry_photo", {{"id", 65}, {"entry_id", Report}, {"type", 1}, {"caption", "Ansicht"},
                                 {"pos", 1}, {"date", "2024-03-04"}});
    diary.insert("entry_telephone_notice", {{"id", 80}, {"entry_id", Report}, {"company_id", 1}, {"time", "00:00"},
                                            {"pos", 1}});
    diary.insert("entry_telephone_notice", {{"id", 81}, {"entry_id", Report}, {"company_id", 2}, {"time", "00:01"},
                                            {"pos", 2}});
    diary.insert("entry_equipment", {{"id", 90}, {"entry_id", Report}, {"equipment", "Bagger"}, {"pos", 1}});
    diary.insert("entry_scheduleddelivery", {{"id", 95}, {"entry_id", Report}, {"deliverydate", "2024-03-05"},
                                             {"pos", 1}});
    diary.insert("entry_constructionmaterial", {{"id", 96}, {"entry_id", Report}, {"quantity", 2.0}, {"pos", 1}});
    // When the diary does not open, doc stays null and neither shell nor models are set up.
    // model() and value() use doc unchecked, so a test checks doc first.
    doc = diary.open();
    if (!doc)
        return;
    doc->setShell(&shell);
    doc->models().setupMasterModels();
}

// The document holds a pointer to shell, a member that is destroyed before diary because it is
// declared after it. Taking the pointer back here keeps the document from reaching a shell that is
// gone.
CellFixture::~CellFixture()
{
    if (doc)
        doc->setShell(nullptr);
}

// Persons and companies belong to the whole document, the other names to report 10. The name must
// match exactly, since any other gives null, which value() would dereference.
KAVSqlTableModel *CellFixture::model(const QString &name) const
{
    if (name == "attendees") return doc->models().modelEntryAttendee(Report);
    if (name == "workforce") return doc->models().modelEntryWorkforce(Report);
    if (name == "time recording") return doc->models().modelEntryTimeRecording(Report);
    if (name == "defects") return doc->models().modelEntryDfcy(Report);
    if (name == "delays") return doc->models().modelEntryDelay(Report);
    if (name == "defect photos") return doc->models().modelEntryPhoto2(Report);
    if (name == "progress photos") return doc->models().modelEntryPhoto1(Report);
    if (name == "telephone notices") return doc->models().modelEntryTelephoneNotice(Report);
    if (name == "equipment") return doc->models().modelEntryEquipment(Report);
    if (name == "deliveries") return doc->models().modelEntryScheduleddelivery(Report);
    if (name == "materials") return doc->models().modelEntryConstructionmaterial(Report);
    if (name == "persons") return doc->models().modelCompany1();
    if (name == "companies") return doc->models().modelCompany2();
    return nullptr;
}

QVariant CellFixture::value(const QString &name, int id, const char *field) const
{
    return model(name)->valueById(id, QString::fromLatin1(field), Qt::EditRole);
}

// Takes the table's name, such as entry_progress, where value() takes the model's name, "defects".
// Only the id is bound, because SQL has no parameters for table and column names.
QVariant CellFixture::stored(const QString &table, int id, const char *field)
{
    // Table and column are the test's own names of the schema.
    return diary.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE id = ?").arg(QLatin1String(field), table), {id});
}

bool editCell(KAVCellEditorDelegate *delegate, QAbstractItemView *view, const QModelIndex &index,
              const std::function<void(QWidget *)> &change)
{
    QStyleOptionViewItem option;
    option.rect = view->visualRect(index);
    // The editor is a child of the viewport but is deleted here on return; a deleted QObject
    // leaves its parent's list, so it is not deleted twice.
    std::unique_ptr<QWidget> editor(delegate->createEditor(view->viewport(), option, index));
    if (!editor)
        return false;
    delegate->setEditorData(editor.get(), index);
    // Without a change the cell's own value is written back, which shows whether merely opening an
    // editor alters it.
    if (change)
        change(editor.get());
    // An index hands out its model as const, but writing needs it non-const. It is the model the
    // index came from, which may be a proxy above the table model.
    delegate->setModelData(editor.get(), const_cast<QAbstractItemModel *>(index.model()), index);
    return true;
}

void typeInto(QWidget *editor, const QString &text)
{
    // An editor of another class is left untouched without a word, and typeIntoCell still returns
    // true. For a spin box, text that is no number counts as 0, and setValue keeps the number
    // within the box's range.
    if (auto *edit = qobject_cast<QTextEdit *>(editor))
        edit->setPlainText(text);
    else if (auto *spin = qobject_cast<QSpinBox *>(editor))
        text.isEmpty() ? spin->clear() : spin->setValue(text.toInt());
    else if (auto *line = qobject_cast<QLineEdit *>(editor))
        line->setText(text);
}

bool typeIntoCell(KAVCellEditorDelegate *delegate, QAbstractItemView *view, const QModelIndex &index,
                  const QString &text)
{
    return editCell(delegate, view, index, [&text](QWidget *editor) { typeInto(editor, text); });
}

void CellTestCase::initTestCase()
{
    kavInitResources();
    // Taken once before the first init() replaces the default locale, so that cleanup() can put it
    // back.
    m_locale = QLocale();
}

void CellTestCase::init()
{
    ovxtest::clearSettings();
    fileFields = nullptr;
    KAVItemDelegate::setFactory([this](int tabNumber, QObject *parent) -> KAVItemDelegate * {
        return new KAVCellEditorDelegate(
            tabNumber,
            [this](QWidget *fieldParent, bool readOnly, KAVDocument *document, int entryId, const QString &table,
                   int recordId) -> QWidget * {
                // fileFields is read at each call, not when the delegate is made, so a maker set
                // after the grid was built still takes effect.
                return fileFields ? fileFields(fieldParent, readOnly, document, entryId, table, recordId) : nullptr;
            },
            parent);
    });
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Whatever the machine's language: British English, which shows no personal-data notice.
    QSettings().setValue(QStringLiteral("language"), 31);
}

void CellTestCase::cleanup()
{
    // The factory holds a pointer to this test object, so it must not stay installed beyond the
    // object's life.
    KAVItemDelegate::setFactory({});
    ovx::setDialogRunner({});
    kavServices() = KAVServices();
    QLocale::setDefault(m_locale);
}

} // namespace celltest
