// The master-data and address-list models: set-up, the tidying of the reports when their
// model is built, rich text, and the release of every model.
#include "diaryfixture.h"
#include "recordedboxes.h"
#include "kavallentrytablemodel.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "kavsqltablemodel.h"
#include "ovxtest.h"
#include "ovxtextdocument.h"

#include <QPointer>
#include <QSqlQuery>
#include <QTextDocument>

namespace {
using Accessor = KAVSqlTableModel *(*)(KAVDocument *);
// A lambda without captures converts to a plain function pointer. The return type is spelled out
// because an accessor may return a derived class, as modelEntryAll() does, and the lambda must
// still match Accessor exactly.
#define OVX_ACCESSOR(name) [](KAVDocument *doc) -> KAVSqlTableModel * { return doc->models().name(); }
// The order must match the enum below, whose values index this array. Tests that loop over the
// array cover every model listed here, so a new master model needs an entry in both.
const Accessor Accessors[] = {
    OVX_ACCESSOR(modelMeta),        OVX_ACCESSOR(modelKav),      OVX_ACCESSOR(modelAddresslist),
    OVX_ACCESSOR(modelCompany1),    OVX_ACCESSOR(modelCompany2), OVX_ACCESSOR(modelEntryAll),
    OVX_ACCESSOR(modelExternalEntryNumber),
};
#undef OVX_ACCESSOR
// Positions in Accessors. A value inserted in only one of the two places would make the data rows
// test the wrong model without any compile error.
enum { Meta, Kav, Addresslist, Company1, Company2, EntryAll, ExternalEntryNumber };

// The title a view would show for the column, looked up by field name so that the tests do not
// depend on the column order of the table.
QString header(KAVSqlTableModel *model, const QString &field)
{
    return model->headerData(model->fieldIndex(field), Qt::Horizontal).toString();
}

int kindOf(KAVSqlTableModel *model, const QString &field)
{
    return model->columnKind(model->fieldIndex(field));
}
} // namespace

class TestMasterModels : public QObject
{
    Q_OBJECT
private slots:
    // The accessors do not build models on demand: until setupMasterModels() has run they return
    // null, and callers have to expect that.
    void nullBeforeSetup()
    {
        KAVDocument doc(ovxtest::installedPort());
        for (const Accessor accessor : Accessors)
            QCOMPARE(accessor(&doc), nullptr);
    }

    // The enum values are cast to int because QTest checks the streamed type against the type
    // declared in addColumn, and the accessor column is declared as int.
    void models_data()
    {
        QTest::addColumn<int>("accessor");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<int>("strategy");
        QTest::addColumn<bool>("ids");
        QTest::newRow("meta") << int(Meta) << 13 << "meta" << "" << int(QSqlTableModel::OnManualSubmit) << false;
        QTest::newRow("project") << int(Kav) << 14 << "kav" << "" << int(QSqlTableModel::OnManualSubmit) << true;
        QTest::newRow("address lists") << int(Addresslist) << 15 << "addresslist" << ""
                                       << int(QSqlTableModel::OnManualSubmit) << true;
        // Persons and companies are two models on the same table, told apart by the filter alone.
        // The filter text is compared literally, so even a harmless rewording of it has to be
        // repeated here.
        QTest::newRow("persons") << int(Company1) << 16 << "company" << "category = '1' OR category = '-1'"
                                 << int(QSqlTableModel::OnManualSubmit) << true;
        QTest::newRow("companies") << int(Company2) << 17 << "company" << "category = '2' OR category = '-2'"
                                   << int(QSqlTableModel::OnManualSubmit) << true;
        QTest::newRow("reports") << int(EntryAll) << 22 << "entry" << "" << int(QSqlTableModel::OnManualSubmit) << true;
        // The one model here that writes on row change instead of waiting for a manual submit.
        // Like meta, it takes no ids from the generator.
        QTest::newRow("predecessor numbers") << int(ExternalEntryNumber) << 13 << "external_entry_number" << ""
                                             << int(QSqlTableModel::OnRowChange) << false;
    }
    void models()
    {
        QFETCH(int, accessor);
        QFETCH(int, kind);
        QFETCH(QString, table);
        QFETCH(QString, filter);
        QFETCH(int, strategy);
        QFETCH(bool, ids);
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = diary.open();
        doc->models().setupMasterModels();
        KAVSqlTableModel *model = Accessors[accessor](doc);
        QVERIFY(model);
        QCOMPARE(model->tableKind(), kind);
        QCOMPARE(model->tableName(), table);
        QCOMPARE(model->filter(), filter);
        QCOMPARE(int(model->editStrategy()), strategy);
        QCOMPARE(model->idFromGenerator(), ids);
        // The document owns the models as their QObject parent. The tests for a repeated set-up
        // and for the release rely on this when they count or search the document's children.
        QCOMPARE(model->parent(), doc);
        QCOMPARE(model->database().connectionName(), QString("OVXDOC"));
    }

    // A column without a title of its own shows its field name. The rows called "untouched" have
    // kind 0, which guards against set-up code reaching columns it should leave alone.
    void columns_data()
    {
        QTest::addColumn<int>("accessor");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("kind");
        QTest::newRow("meta value") << int(Meta) << "value" << "value" << 10;
        QTest::newRow("project date") << int(Kav) << "createdate" << "createdate" << 16;
        QTest::newRow("project flag") << int(Kav) << "display_empty_categories" << "display_empty_categories" << 1;
        QTest::newRow("project untouched") << int(Kav) << "projectnumber" << "projectnumber" << 0;
        QTest::newRow("address list") << int(Addresslist) << "name" << "Adressenliste" << 10;
        // The same field of the same table has a different title in each model, "Typ" for persons
        // and "Gewerk" for companies, so the titles cannot be set per table.
        QTest::newRow("person type") << int(Company1) << "type" << "Typ" << 10;
        QTest::newRow("company type") << int(Company2) << "type" << "Gewerk" << 10;
        QTest::newRow("street") << int(Company2) << "street" << "Straße" << 10;
        QTest::newRow("mobile") << int(Company1) << "mobile" << "Handy" << 10;
        QTest::newRow("company pos untouched") << int(Company1) << "pos" << "pos" << 0;
        QTest::newRow("report author") << int(EntryAll) << "user_id" << "Autor" << 10;
        QTest::newRow("report number") << int(EntryAll) << "number" << "Baubericht" << 10;
        QTest::newRow("report date") << int(EntryAll) << "inspection_date" << "Datum" << 14;
        QTest::newRow("report document") << int(EntryAll) << "persistent_document" << "persistent_document" << 12;
        QTest::newRow("report import") << int(EntryAll) << "import_version" << "import_version" << 16;
        QTest::newRow("report audio untouched") << int(EntryAll) << "progress_audio_id" << "progress_audio_id" << 0;
        QTest::newRow("predecessor path") << int(ExternalEntryNumber) << "filepath" << "filepath" << 10;
    }
    void columns()
    {
        QFETCH(int, accessor);
        QFETCH(QString, field);
        QFETCH(QString, title);
        QFETCH(int, kind);
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = diary.open();
        doc->models().setupMasterModels();
        KAVSqlTableModel *model = Accessors[accessor](doc);
        // Checked first, because a misspelt or dropped field gives index -1, and the comparisons
        // below would then fail without naming the real cause.
        QVERIFY(model->fieldIndex(field) >= 0);
        QCOMPARE(header(model, field), title);
        QCOMPARE(kindOf(model, field), kind);
    }

    // Each list holds its category and the archived copies, ordered by pos.
    void companyLists()
    {
        ovxtest::DiaryFixture diary;
        struct Row { int id, category, pos; };
        // Inserted out of order, so that sorting by id cannot pass for sorting by pos. Categories
        // 1 and -1 give ids 3, 4, 1 for pos 1, 2, 3; categories 2 and -2 give 2, 5. Id 6 has
        // category 3 and belongs to neither list.
        for (const Row &r : {Row{1, 1, 3}, Row{2, 2, 1}, Row{3, -1, 1}, Row{4, 1, 2}, Row{5, -2, 2}, Row{6, 3, 1}})
            diary.insert("company", {{"id", r.id}, {"category", r.category}, {"pos", r.pos}});
        KAVDocument *doc = diary.open();
        doc->models().setupMasterModels();
        // Reads the rows in the order of the model, without sorting, since that order is part of
        // what is tested.
        const auto ids = [](KAVSqlTableModel *model) {
            QList<int> result;
            for (int row = 0; row < model->rowCount(); ++row)
                result << model->valueAt(row, "id").toInt();
            return result;
        };
        QCOMPARE(ids(doc->models().modelCompany1()), QList<int>({3, 4, 1}));
        QCOMPARE(ids(doc->models().modelCompany2()), QList<int>({2, 5}));
    }

    // Building the reports model stores numbers without the draft mark and plain texts as rich
    // text; deficiencies and texts that may be rich text stay as they are.
    void reportsTidied()
    {
        ovxtest::DiaryFixture diary;
        const QString html = "<html><body><p>schon <b>fett</b></p></body></html>";
        // One report carries all the cases: a number with the draft mark, a plain text with an
        // ampersand, a plain text in deficiencies, and a text that is already HTML.
        diary.insert("entry", {{"number", "042 (Entwurf)"}, {"locked", 1}, {"progress", "Estrich & Putz"},
                               {"deficiencies", "Riss"}, {"tests", html}});
        diary.insert("entry", {{"number", "043"}, {"locked", 0}});
        KAVDocument *doc = diary.open();
        doc->models().setupMasterModels();
        // Tidying must leave no pending edits behind. Otherwise a diary that was merely opened
        // would look as if the user had changed it.
        QVERIFY(!doc->models().modelEntryAll()->isDirty());

        // Asks the database and not the model, because the tidied texts must have been stored and
        // not just be shown that way.
        QSqlQuery query(diary.db());
        QVERIFY(query.exec("SELECT number, progress, deficiencies, tests, interventions, special_incidents, notice "
                           "FROM entry ORDER BY id"));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toString(), QString("042"));
        const QString progress = query.value(1).toString();
        QVERIFY(Qt::mightBeRichText(progress));
        // Reading the HTML back into plain text proves that the ampersand was escaped; the exact
        // markup is left open.
        QTextDocument text;
        text.setHtml(progress);
        QCOMPARE(text.toPlainText(), QString("Estrich & Putz"));
        QCOMPARE(query.value(2).toString(), QString("Riss"));
        QCOMPARE(query.value(3).toString(), html);
        // Interventions, special incidents and notice were not given in the insert, and they too
        // must come out as rich text.
        for (int column = 4; column <= 6; ++column)
            QVERIFY2(Qt::mightBeRichText(query.value(column).toString()), qPrintable(query.value(column).toString()));
        QVERIFY(query.next());
        // The diary keeps the number alone; the mark is shown, not stored.
        QCOMPARE(query.value(0).toString(), QString("043"));
        // Deficiencies are left alone even when empty, whereas the other text columns get HTML for
        // an empty text.
        QCOMPARE(query.value(2).toString(), QString(""));
    }

    // In an exchange file only a whole HTML document is kept. It may start with blanks, a document
    // type or an upper-case tag, but "<b>fett</b>" is plain text there, and "<htmlx>" shows that a
    // tag merely beginning with "html" is not enough.
    void richText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("unchanged");
        QTest::newRow("plain") << "Beton C25/30 < geliefert" << false;
        QTest::newRow("lines") << "erste Zeile\nzweite Zeile" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("tags of a fragment") << "<b>fett</b>" << false;
        QTest::newRow("comparisons") << "Abstand a<b und c>d XPROG" << false;
        QTest::newRow("not the html element") << "<htmlx>a</htmlx>" << false;
        QTest::newRow("as the editor stores it")
            << "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" \"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
               "<html><head></head><body><p>a<b>b</b></p></body></html>"
            << true;
        QTest::newRow("peer's document") << "\n <HTML><body>a &lt; b</body></HTML>" << true;
    }
    // The texts of the mobile app's exchange files are plain but for rich-text documents.
    void richText()
    {
        QFETCH(QString, text);
        QFETCH(bool, unchanged);
        const QString result = KAVDocumentModels::richTextOf(text, KAVDocumentModels::TextSource::ExchangeFile);
        if (unchanged) {
            QCOMPARE(result, text);
            return;
        }
        // The result must itself count as a rich-text document. Converting it a second time
        // therefore leaves it alone instead of escaping its tags.
        QVERIFY(KAVDocumentModels::isRichTextDocument(result));
        QVERIFY(result.contains("margin-top:0px; margin-bottom:0px;"));
        QTextDocument document;
        document.setHtml(result);
        // Nothing may be lost or interpreted on the way: the text "<b>fett</b>" has to come back
        // with its tags visible, and two lines have to come back as two lines.
        QCOMPARE(document.toPlainText(), text);
    }

    // A run's conversion gives every text exactly the HTML the single conversion gives it, the
    // texts it writes without a document as the others: a table of the edges, then many texts
    // drawn from characters the HTML round trip treats apart (spaces, line breaks, entities,
    // tabs, other spaces, right-to-left and format characters, surrogate pairs).
    void richTextsOfARun_data()
    {
        QTest::addColumn<QStringList>("texts");
        // "x" stands at both ends, so the run also meets a text it has already converted.
        // "<b>fett</b>" takes a different path for each source: converted for an exchange file,
        // kept for a diary.
        QTest::newRow("edges") << QStringList{
            "x", "Beton C25/30 geliefert", "erste Zeile\nzweite Zeile", "a\n\nb", "a\n\n\nb", "a\n", "\na", " lead",
            "trail ", "two  spaces", "a \nb", "a\n b", "tab\tx", "a & <b> \"q\" 'x' &amp;", "Übergabe 20 °C, 50 %",
            QString::fromUtf8("\u05e9\u05dc\u05d5\u05dd"), QString::fromUtf8("a\u00a0b"), QString::fromUtf8("a\u00adb"),
            QString::fromUtf8("a\u2028b"), QString::fromUtf8("a\u3000b"), QString::fromUtf8("\xf0\x9f\x98\x80 Smiley"),
            "a\rb", "a\r\nb", "<b>fett</b>", "x"};
        QStringList drawn;
        // Space and line break are listed twice, so each is drawn twice as often as any other
        // piece. That makes double spaces, blank lines and breaks at the edges of a text more
        // frequent.
        const QStringList pieces{"a", "Z", "7", " ", " ", "\n", "\n", "&", "<", ">", "\"", "'", "\t", "\r",
                                 QString::fromUtf8("\u00e4"), QString::fromUtf8("\u00a0"), QString::fromUtf8("\u200e"),
                                 QString::fromUtf8("\u05d0"), QString::fromUtf8("\xf0\x9f\x98\x80"), "-", "."};
        // A fixed seed draws the same texts in every run, so a failure can be repeated.
        quint32 seed = 113;
        // A linear congruential generator that relies on unsigned overflow wrapping at 32 bits.
        // The upper half of the seed is used because the low bits of such a generator repeat after
        // short periods. The result lies between 0 and bound - 1, and bound must be above 0.
        const auto next = [&seed](int bound) {
            seed = seed * 1103515245u + 12345u;
            return int((seed >> 16) % quint32(bound));
        };
        for (int i = 0; i < 400; ++i) {
            QString text;
            // From 1 to 12 pieces, so the empty text is not drawn.
            const int length = 1 + next(12);
            for (int p = 0; p < length; ++p)
                text += pieces.at(next(pieces.size()));
            drawn << text;
        }
        QTest::newRow("drawn") << drawn;
    }
    void richTextsOfARun()
    {
        QFETCH(QStringList, texts);
        for (auto source : {KAVDocumentModels::TextSource::ExchangeFile, KAVDocumentModels::TextSource::Diary}) {
            // One object converts all texts of a source in sequence. Anything it carried over from
            // one text to the next would show as a difference from the single conversion, which
            // starts anew each time.
            KAVDocumentModels::RichTexts run(source);
            for (const QString &text : qAsConst(texts))
                QCOMPARE(run.of(text), KAVDocumentModels::richTextOf(text, source));
        }
    }

    // A diary's text is rich when it begins with a tag or a document type and Qt::mightBeRichText
    // agrees, and then kept byte for byte; any other text is converted.
    void storedRichText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("unchanged");
        QTest::newRow("paragraph fragment") << "<p>schon <b>formatiert</b></p>" << true;
        QTest::newRow("bold fragment") << "<b>fett</b>" << true;
        QTest::newRow("fragment after blanks") << "  <p>a</p>\n<p>b</p>" << true;
        QTest::newRow("line break first") << "<br/>unten" << true;
        QTest::newRow("editor's document")
            << "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\">\n<html><body><p>a</p></body></html>" << true;
        QTest::newRow("comparison") << "a < b" << false;
        QTest::newRow("words before a tag") << "a < b und <Keller>" << false;
        QTest::newRow("words before a bold tag") << "Wert a<b>c</b>" << false;
        QTest::newRow("entity after words") << "a &lt; b" << false;
        QTest::newRow("unknown tag") << "<Keller> fertig" << false;
        QTest::newRow("lines") << "erste Zeile\nzweite Zeile" << false;
        QTest::newRow("empty") << "" << false;
    }
    void storedRichText()
    {
        QFETCH(QString, text);
        QFETCH(bool, unchanged);
        // Tests the predicate and the conversion on the same row, so the two cannot drift apart:
        // what the predicate calls rich must come back unchanged.
        QCOMPARE(ovx::isStoredRichText(text), unchanged);
        const QString result = KAVDocumentModels::richTextOf(text);
        if (unchanged) {
            QCOMPARE(result, text);
            return;
        }
        QTextDocument document;
        document.setHtml(result);
        QCOMPARE(document.toPlainText(), text);
    }

    // A second set-up builds nothing and keeps pending edits.
    void setupTwice()
    {
        ovxtest::DiaryFixture diary;
        // Gives the meta model a row 0, which the edit below needs.
        diary.insert("meta", {{"key", "fileversion"}, {"value", "0.4"}});
        KAVDocument *doc = diary.open();
        doc->models().setupMasterModels();
        KAVSqlTableModel *meta = doc->models().modelMeta();
        KAVAllEntryTableModel *reports = doc->models().modelEntryAll();
        // With manual submit this edit lives in the model alone while the file still says "0.4".
        // Had the second set-up reread the table, the check at the end would find the old value.
        QVERIFY(meta->setValueAt(0, "value", "0.3"));
        // Direct children only, as the models have the document as their parent. Comparing the
        // count catches a second set of models even if the accessors still returned the first.
        const int models = doc->findChildren<KAVSqlTableModel *>(QString(), Qt::FindDirectChildrenOnly).size();
        doc->models().setupMasterModels();
        QCOMPARE(doc->models().modelMeta(), meta);
        QCOMPARE(doc->models().modelEntryAll(), reports);
        QCOMPARE(doc->findChildren<KAVSqlTableModel *>(QString(), Qt::FindDirectChildrenOnly).size(), models);
        QCOMPARE(meta->valueAt(0, "value").toString(), QString("0.3"));
        QVERIFY(meta->isDirty());
    }

    void addresslistItems()
    {
        ovxtest::DiaryFixture diary;
        diary.insert("addresslist_item", {{"id", 1}, {"addresslist_id", 5}, {"email", "a@example.org"}});
        diary.insert("addresslist_item", {{"id", 2}, {"addresslist_id", 6}, {"email", "b@example.org"}});
        KAVDocument *doc = diary.open();
        doc->models().setupMasterModels();
        // Item models are made per address list on request. The same id gives the same model
        // again, so pending edits are not split over two copies, and another id gives a separate
        // model.
        KAVSqlTableModel *five = doc->models().modelAddresslistItem(5);
        QCOMPARE(doc->models().modelAddresslistItem(5), five);
        KAVSqlTableModel *six = doc->models().modelAddresslistItem(6);
        QVERIFY(six != five);
        QCOMPARE(five->tableKind(), 18);
        QCOMPARE(five->filter(), QString("addresslist_id = '5'"));
        // Counted after the model for list 6 was made, so this also shows that the second request
        // did not change the filter or the rows of the first.
        QCOMPARE(five->rowCount(), 1);
        QCOMPARE(five->valueAt(0, "email").toString(), QString("a@example.org"));
        QVERIFY(five->idFromGenerator());
        QCOMPARE(five->editStrategy(), QSqlTableModel::OnManualSubmit);
        // The two flags have the same lookup and the same kind, so a change to one column has to
        // be made to the other as well.
        for (const char *field : {"active", "bcc"}) {
            QCOMPARE(five->columnLookup(five->fieldIndex(field)), 4);
            QCOMPARE(kindOf(five, field), 1);
        }
        QCOMPARE(header(five, "active"), QString("AN"));
        QCOMPARE(header(five, "type"), QString("Typ/Gewerk"));
    }

    // Release deletes the master, item and category models and empties the members.
    void release()
    {
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = diary.open();
        doc->models().setupMasterModels();
        // QPointer turns null when its object is deleted. Plain pointers would dangle after the
        // release and could not be tested.
        QList<QPointer<KAVSqlTableModel>> models;
        for (const Accessor accessor : Accessors)
            models << accessor(doc);
        // Adds one item model and one category model, which are made on request and are not in
        // Accessors, so the release has to find them separately.
        models << doc->models().modelAddresslistItem(5) << doc->models().modelEntryDfcy(3);
        doc->models().releaseModels();
        for (const auto &model : models)
            QVERIFY(model.isNull());
        // Deleting the objects is not enough: a member left set would hand out a dangling pointer,
        // and the next set-up could mistake it for a finished model.
        for (const Accessor accessor : Accessors)
            QCOMPARE(accessor(doc), nullptr);
        // Searches at every depth, so a model attached below another object of the document would
        // be found too.
        QVERIFY(doc->findChildren<KAVSqlTableModel *>().isEmpty());
        // Built again on request, reading the file afresh.
        doc->models().setupMasterModels();
        QVERIFY(doc->models().modelMeta());
        QVERIFY(doc->models().modelAddresslistItem(5) != nullptr);
    }

    // The predecessor numbers draw no id; their default strategy writes on row change.
    void predecessorNumbersWithoutIds()
    {
        ovxtest::DiaryFixture diary;
        KAVDocument *doc = diary.open();
        doc->models().setupMasterModels();
        KAVSqlTableModel *numbers = doc->models().modelExternalEntryNumber();
        // The table was empty, so the new row is row 0; the return value is the row and not an id.
        QCOMPARE(numbers->appendRow({{"number", "017"}, {"filepath", "/alt.qk2"}}), 0);
        // With the row-change strategy submit() writes the pending row at once; a model on manual
        // submit would keep it until submitAll().
        QVERIFY(numbers->submit());
        QCOMPARE(diary.scalar("SELECT number FROM external_entry_number").toString(), QString("017"));
        // An empty generator table shows that adding the row drew no number from it.
        QCOMPARE(diary.scalar("SELECT COUNT(*) FROM id_generator").toInt(), 0);
    }
};

// As the class is defined in this .cpp file, the moc output must follow it, or its meta-object
// would have no definition.
OVX_TEST_CLASS(TestMasterModels)
#include "tst_mastermodels.moc"
