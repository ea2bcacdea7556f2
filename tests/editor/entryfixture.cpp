/*
 * Sets up a report form on a small diary and gives the form's tests a clean start. EntryFixture
 * inserts the rows, opens the diary, has the master models set up and only then builds the form
 * and hands it the document. Tests compare what the form and its models show with what stored()
 * reads from the diary. If the diary does not open, doc and form both stay null, so isValid()
 * comes before anything else.
 */
#include "entryfixture.h"

#include "kavallentrytablemodel.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "kavresources.h"
#include "fakeservices.h"
#include "kavtableview.h"
#include "ovxtest.h"

#include <QApplication>
#include <QTest>
#include <QTextDocument>

namespace editortest {

// Each name must equal the object name of a grid, as grid() finds them by it. The header declares
// the same size of 14, so the two change together.
const char *const GridNames[14] = {
    "entrydataAttendees",          "entrydataWorkforce",         "entrydataDelay",
    "entrydataObstruction",        "entrydataDfcy",              "entrydataAcceptance",
    "entrydataDirective",          "entrydataAuxiliaryService",  "entrydataConstructionMeasures",
    "entrydataConstructionMaterial", "entrydataScheduledDelivery", "entrydataTelephoneNotice",
    "entrydataConcern",            "entrydataEquipment"};

EntryFixture::EntryFixture(bool reports, const QVariantMap &extra)
{
    diary.insert("kav", {{"id", 1}, {"name", "Neubau Halle 3"}, {"entrycounter", 3}});
    if (reports) {
        QVariantMap first{{"id", Report1}, {"number", "001 (Entwurf)"}, {"inspection_date", "2024-03-04"},
                          {"user_id", "AB"}, {"progress", "Erdarbeiten"}, {"locked", 0}};
        // insert replaces a value already there, so extra can also override the columns above:
        // {"locked", 1} makes report 10 a finished one. An id in extra would cut off the rows
        // below, which refer to Report1.
        for (auto it = extra.constBegin(); it != extra.constEnd(); ++it)
            first.insert(it.key(), it.value());
        diary.insert("entry", first);
        diary.insert("entry", {{"id", Report2}, {"number", "002 (Entwurf)"}, {"inspection_date", "2024-03-05"},
                               {"user_id", ""}, {"progress", "Schalung"}, {"locked", 0}});
        diary.insert("entry", {{"id", Finished}, {"number", "003"}, {"inspection_date", "2024-03-06"},
                               {"user_id", ""}, {"progress", "Abnahme"}, {"locked", 1}});
        diary.insert("entry_workforce", {{"id", 101}, {"entry_id", Report1}, {"comment", "Rohbau"},
                                         {"person_count", 3}, {"pos", 1}});
        diary.insert("entry_workforce", {{"id", 102}, {"entry_id", Report1}, {"comment", "Elektro"},
                                         {"person_count", 4}, {"pos", 2}});
        diary.insert("entry_workforce", {{"id", 301}, {"entry_id", Finished}, {"comment", "Maler"},
                                         {"person_count", 2}, {"person_type", "Maler"}, {"pos", 1}});
        diary.insert("entry_progress", {{"id", 111}, {"entry_id", Report1}, {"type", 4}, {"description", "Riss"},
                                        {"image_cnt", 0}, {"pos", 1}});
    }
    doc = diary.open();
    if (!doc)
        return;
    doc->models().setupMasterModels();
    form = std::make_unique<KAVEntryWidget>();
    form->slotDocumentOpened(doc);
}

EntryFixture::~EntryFixture()
{
    // The form goes before the models it shows.
    form.reset();
}

KAVAllEntryTableModel *EntryFixture::reports() const
{
    return doc->models().modelEntryAll();
}

// Null when the form has no grid of that name.
KAVTableView *EntryFixture::grid(const char *name) const
{
    return widget<KAVTableView>(name);
}

QVariant EntryFixture::stored(int entryId, const QString &column)
{
    // The column name is one of the schema's, given by the test itself.
    return diary.scalar(QStringLiteral("SELECT %1 FROM entry WHERE id = ?").arg(column), {entryId});
}

bool EntryFixture::showActive()
{
    form->resize(1000, 600);
    form->show();
    QApplication::setActiveWindow(form.get());
    // Activation comes from the window system, so this runs the event loop until it has happened
    // and returns false when the wait times out.
    return QTest::qWaitForWindowActive(form.get());
}

void EntryTestCase::initTestCase()
{
    kavInitResources();
}

void EntryTestCase::init()
{
    ovxtest::clearSettings();
    // Also run before the test, so that services or a commands factory set earlier in the same
    // program do not reach it.
    cleanup();
}

void EntryTestCase::cleanup()
{
    kavServices() = KAVServices();
    KAVEntryWidget::setReportCommandsFactory({});
}

// Compares texts without their markup: "<p>a &amp; b</p>" becomes "a & b", and paragraphs are
// parted by line breaks. A null value gives an empty text.
QString plainText(const QVariant &html)
{
    QTextDocument text;
    text.setHtml(html.toString());
    return text.toPlainText();
}

} // namespace editortest
