// Company display formats: the field map, the format values and their settings, and the
// formatters in their map, record and combo forms.
#include "diaryfixture.h"
#include "kavcompanyformat.h"
#include "kavconstants.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "kavsqltablemodel.h"
#include "ovxtest.h"

#include <QSettings>

namespace {
// Sets one format: the field names of its positions and the bracket flags of its last two.
void setFormat(int format, const QStringList &fields, bool secondLastInBrackets, bool lastInBrackets)
{
    // QStringList::value returns an empty text beyond the end of the list, and companyFieldIndex
    // turns that into 0, the unused position. A list that is too short therefore leaves the
    // remaining positions unused.
    const auto index = [&fields](int i) { return companyFieldIndex(fields.value(i)); };
    // Format 1 has three positions with flags on 2 and 3, format 2 has four with flags on 3 and 4.
    // The values are shared by the whole program run and stay until they are set again, so a test
    // that depends on a format has to set it itself.
    if (format == 1) {
        setCompanyFormat1Field1(index(0));
        setCompanyFormat1Field2(index(1));
        setCompanyFormat1Field3(index(2));
        setCompanyFormat1Field2InBrackets(secondLastInBrackets);
        setCompanyFormat1Field3InBrackets(lastInBrackets);
    } else {
        setCompanyFormat2Field1(index(0));
        setCompanyFormat2Field2(index(1));
        setCompanyFormat2Field3(index(2));
        setCompanyFormat2Field4(index(3));
        setCompanyFormat2Field3InBrackets(secondLastInBrackets);
        setCompanyFormat2Field4InBrackets(lastInBrackets);
    }
}

// These are the fields that loading yields with empty settings, as indexes 0, 4, 1 here and 0, 3,
// 4, 1 for the second list. The matching flags are false for the second last and true for the last
// position.
const QStringList Defaults1{"empty", "company", "type"};
const QStringList Defaults2{"empty", "lastname", "company", "type"};
} // namespace

class TestCompanyFormat : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        ovxtest::clearSettings();
        m_diary = new ovxtest::DiaryFixture;
        // The single company becomes row 0 of the model. The "record" rows of formats() write
        // their texts into it, so its names need no value here.
        m_diary->insert("company", {{"id", 1}, {"category", 2}, {"pos", 1}});
        KAVDocument *doc = m_diary->open();
        QVERIFY(doc);
        doc->models().setupMasterModels();
        // The model is fetched after setupMasterModels has run. The pointer is borrowed: it is not
        // deleted here and is of no use once the fixture is gone.
        m_companies = doc->models().modelCompany2();
    }

    // Runs first: the values before the settings are loaded.
    void valuesBeforeLoading()
    {
        // Format 1 starts as empty, lastname, company without brackets, which differs from the
        // company and type that loading sets later. As Qt Test runs the slots in the order of
        // their declaration, this one must stay ahead of those that load or set formats. It also
        // shows that opening the diary does not load them.
        QCOMPARE(companyFormat1Field1(), 0);
        QCOMPARE(companyFormat1Field2(), 3);
        QCOMPARE(companyFormat1Field3(), 4);
        QCOMPARE(companyFormat1Field2InBrackets(), false);
        QCOMPARE(companyFormat1Field3InBrackets(), false);
        QCOMPARE(companyFormat2Field1(), 0);
        QCOMPARE(companyFormat2Field2(), 3);
        QCOMPARE(companyFormat2Field3(), 4);
        QCOMPARE(companyFormat2Field4(), 1);
        QCOMPARE(companyFormat2Field3InBrackets(), false);
        QCOMPARE(companyFormat2Field4InBrackets(), false);
    }

    void fieldMap_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::newRow("0") << 0 << "empty";
        QTest::newRow("1") << 1 << "type";
        QTest::newRow("3") << 3 << "lastname";
        QTest::newRow("4") << 4 << "company";
        QTest::newRow("6") << 6 << "plz";
        QTest::newRow("11") << 11 << "email";
        // Indexes outside 1 to 11, above as well as below, give the name of the unused position
        // instead of failing.
        QTest::newRow("12") << 12 << "empty";
        QTest::newRow("-1") << -1 << "empty";
    }
    void fieldMap()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QCOMPARE(companyFieldName(index), name);
        // The way back is checked only where it is unique. The rows 0, 12 and -1 all have the name
        // "empty", from which the original index cannot be recovered.
        if (index >= 1 && index <= 11)
            QCOMPARE(companyFieldIndex(name), index);
    }

    void fieldIndexComparesWithCase()
    {
        // The comparison respects case, so "Email" is unknown and gives 0 while "email" gives 11.
        // Stored names must be spelled exactly as in the map.
        QCOMPARE(companyFieldIndex("Email"), 0);
        QCOMPARE(companyFieldIndex("email"), 11);
        QCOMPARE(companyFieldIndex(""), 0);
        // Lookups have already worked at this point; initialising the names again must leave the
        // map with the same entries.
        initCompanyFieldNames();
        QCOMPARE(companyFieldName(9), QString("telefax"));
    }

    void loadingTakesDefaultsAndStoredNames()
    {
        ovxtest::clearSettings();
        {
            // The block ends the life of this settings object before loading reads the values.
            // Just three keys are stored, all others have to come from the defaults.
            QSettings settings;
            settings.setValue("CompanyOutputFormats/format1Field1", "lastname");
            settings.setValue("CompanyOutputFormats/format2Field4", "Unbekannt");
            settings.setValue("CompanyOutputFormats/format2Field3InBrackets", true);
        }
        loadCompanyOutputFormats();
        // The stored "lastname" becomes index 3, while the two following positions take their
        // defaults company (4) and type (1).
        QCOMPARE(companyFormat1Field1(), 3);
        QCOMPARE(companyFormat1Field2(), 4);
        QCOMPARE(companyFormat1Field3(), 1);
        QCOMPARE(companyFormat1Field2InBrackets(), false);
        // Nothing was stored for this flag: the last position is bracketed by default, unlike the
        // state before loading.
        QCOMPARE(companyFormat1Field3InBrackets(), true);
        QCOMPARE(companyFormat2Field1(), 0);
        QCOMPARE(companyFormat2Field2(), 3);
        QCOMPARE(companyFormat2Field3(), 4);
        QCOMPARE(companyFormat2Field4(), 0); // an unknown name stands for no column
        QCOMPARE(companyFormat2Field3InBrackets(), true);
        QCOMPARE(companyFormat2Field4InBrackets(), true);

        // Saving converts indexes back to names, so 8 is expected in the settings as "telephone".
        setCompanyFormat2Field2(8);
        setCompanyFormat1Field2InBrackets(true);
        saveCompanyOutputFormats();
        QSettings settings;
        // The key constant names the same group that was written out as text above.
        settings.beginGroup(KavKeys::CompanyOutputFormats);
        QCOMPARE(settings.value("format2Field2").toString(), QString("telephone"));
        // The unknown name is not preserved: it was loaded as 0, and saving replaces "Unbekannt"
        // with "empty".
        QCOMPARE(settings.value("format2Field4").toString(), QString("empty"));
        QCOMPARE(settings.value("format1Field2InBrackets").toBool(), true);
        // Values that came from the defaults are written as well, not only those that were
        // changed.
        QCOMPARE(settings.value("format1Field3").toString(), QString("type"));
        ovxtest::clearSettings();
    }

    // Every form of the formatters as one table. Forms: "map" (values in a map, empty texts
    // left out), "record" (a company row of a model), "combo" (the three texts), "join"
    // (joinNameAndCompany with the type bracketed and the company leading).
    void formats_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("format");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<bool>("secondLastInBrackets");
        QTest::addColumn<bool>("lastInBrackets");
        QTest::addColumn<QString>("lastname");
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<bool>("lineBreak");
        QTest::addColumn<QString>("expected");

        const QStringList three{"lastname", "company", "type"};
        const QStringList lastUnused{"lastname", "company", "empty"};
        // Returns the row by reference so that the values can be streamed into it. Their order
        // must be that of the columns above, as each << fills the next column and checks its type.
        auto row = [](const char *name) -> QTestData & { return QTest::newRow(name); };
        // The last name is given but Defaults1 has no position for it, so it must not appear.
        row("map 1 defaults") << "map" << 1 << Defaults1 << false << true << "Meier" << "Bau GmbH" << "Elektro"
                              << "" << false << "Bau GmbH (Elektro)";
        // In the map form unbracketed parts are joined by a comma and a blank, while a blank alone
        // comes before the bracket.
        row("map 2 defaults") << "map" << 2 << Defaults2 << false << true << "Meier" << "Bau GmbH" << "Elektro"
                              << "" << false << "Meier, Bau GmbH (Elektro)";
        row("map 1 defaults, line break") << "map" << 1 << Defaults1 << false << true << "Meier" << "Bau GmbH"
                                          << "Elektro" << "" << true << "Bau GmbH\n(Elektro)";
        // The line break stands before the last position, bracketed or not, and takes the place of
        // the separator there. The comma between the first two parts remains.
        row("map 1 company bracketed, line break") << "map" << 1 << three << true << false << "Meier" << "Bau GmbH"
                                                   << "Elektro" << "" << true << "Meier, (Bau GmbH)\nElektro";
        // Two bracketed positions share one pair of brackets. The last part then sits inside it,
        // and the requested line break is not used.
        row("map 1 both bracketed") << "map" << 1 << three << true << true << "Meier" << "Bau GmbH" << "Elektro"
                                    << "" << true << "Meier, (Bau GmbH, Elektro)";
        // With an empty type the shared bracket still closes and no comma is left before it.
        row("map 1 both bracketed, no type") << "map" << 1 << three << true << true << "Meier" << "Bau GmbH" << ""
                                             << "" << false << "Meier, (Bau GmbH)";
        // An unused last position behaves like an empty one, although the type has a text: its
        // value is reached only through a position that names it.
        row("map 1 both bracketed, last unused") << "map" << 1 << lastUnused << true << true << "Meier"
                                                 << "Bau GmbH" << "Elektro" << "" << false << "Meier, (Bau GmbH)";
        // A missing first part takes its comma along, so the text does not begin with a separator.
        row("map 2 no last name") << "map" << 2 << Defaults2 << false << true << "" << "Bau GmbH" << "Elektro" << ""
                                  << false << "Bau GmbH (Elektro)";
        row("map empty") << "map" << 1 << Defaults1 << false << true << "" << "" << "" << "" << false << "";
        // The record form uses the given separator. Outside the brackets the two blanks stand
        // alone, inside they follow a comma: "Bau GmbH" + "," + two blanks + "Elektro".
        row("record 1 both bracketed, two blanks") << "record" << 1 << three << true << true << "Meier"
                                                   << "Bau GmbH" << "Elektro" << "  " << false
                                                   << "Meier  (Bau GmbH,  Elektro)";
        // A separator that is more than blanks is used inside the brackets as it is, without an
        // added comma.
        row("record 1 both bracketed, other separator") << "record" << 1 << three << true << true << "Meier"
                                                        << "Bau GmbH" << "Elektro" << " / " << false
                                                        << "Meier / (Bau GmbH / Elektro)";
        // In the record form an empty type takes its brackets along; compare the combo form with
        // the same values below.
        row("record 1 defaults, no type") << "record" << 1 << Defaults1 << false << true << "Meier" << "Bau GmbH"
                                          << "" << " " << false << "Bau GmbH";
        row("record 2 defaults") << "record" << 2 << Defaults2 << false << true << "Meier" << "Bau GmbH"
                                 << "Elektro" << "  " << false << "Meier  Bau GmbH  (Elektro)";
        row("record 2 both bracketed") << "record" << 2 << Defaults2 << true << true << "Meier" << "Bau GmbH"
                                       << "Elektro" << " " << false << "Meier (Bau GmbH, Elektro)";
        // The combo form keeps the pair of brackets around an empty type.
        row("combo 1 defaults, no type") << "combo" << 1 << Defaults1 << false << true << "Meier" << "Bau GmbH"
                                         << "" << " " << false << "Bau GmbH ()";
        // The combo form receives just company, last name and type. A position that names another
        // column, here firstname, adds neither text nor separator.
        row("combo 1 other columns unused") << "combo" << 1 << QStringList{"firstname", "company", "type"} << false
                                            << true << "Meier" << "Bau GmbH" << "Elektro" << " " << false
                                            << "Bau GmbH (Elektro)";
        // The bracket is opened at the second position and would be closed by the last one. That
        // names city, which this form does not know, yet the closing bracket must still follow.
        row("combo 1 bracket closed after unused last") << "combo" << 1 << QStringList{"lastname", "company", "city"}
                                                        << true << true << "Meier" << "Bau GmbH" << "Elektro" << " "
                                                        << false << "Meier (Bau GmbH)";
        row("combo 2 defaults, no last name") << "combo" << 2 << Defaults2 << false << true << "" << "Bau GmbH"
                                              << "Elektro" << " " << false << "Bau GmbH (Elektro)";
        // Format 0 tells formats() to leave the stored formats alone, because joinNameAndCompany
        // gets everything it needs as arguments.
        row("join") << "join" << 0 << QStringList() << false << false << "" << "Bau GmbH" << "Elektro" << ""
                    << false << "Bau GmbH (Elektro)";
        row("join, line break") << "join" << 0 << QStringList() << false << false << "" << "Bau GmbH" << "Elektro"
                                << "" << true << "Bau GmbH\n(Elektro)";
        // Without a leading text the type stands alone, with neither brackets nor the requested
        // line break.
        row("join, no leading text") << "join" << 0 << QStringList() << false << false << "" << "" << "Elektro"
                                     << "" << true << "Elektro";
        row("join, no bracketed text") << "join" << 0 << QStringList() << false << false << "" << "Bau GmbH" << ""
                                       << "" << false << "Bau GmbH";
    }
    void formats()
    {
        QFETCH(QString, form);
        QFETCH(int, format);
        QFETCH(QStringList, fields);
        QFETCH(bool, secondLastInBrackets);
        QFETCH(bool, lastInBrackets);
        QFETCH(QString, lastname);
        QFETCH(QString, company);
        QFETCH(QString, type);
        QFETCH(QString, separator);
        QFETCH(bool, lineBreak);
        QFETCH(QString, expected);

        if (format != 0)
            setFormat(format, fields, secondLastInBrackets, lastInBrackets);
        QString result;
        if (form == "map") {
            QMap<QString, QString> values;
            for (const auto &pair : {qMakePair(QString("lastname"), lastname), qMakePair(QString("company"), company),
                                     qMakePair(QString("type"), type)}) {
                // An empty text is passed as a missing key, so the rows with empty values check
                // how the formatters deal with columns that are not in the map.
                if (!pair.second.isEmpty())
                    values.insert(pair.first, pair.second);
            }
            result = format == 1 ? formatCompanyOutput1(values, lineBreak) : formatCompanyOutput2(values, lineBreak);
        } else if (form == "record") {
            QVERIFY(m_companies);
            // All three columns are written for each row, empty texts included, because the model
            // keeps the values of the row before.
            QVERIFY(m_companies->setValueAt(0, "lastname", lastname));
            QVERIFY(m_companies->setValueAt(0, "company", company));
            QVERIFY(m_companies->setValueAt(0, "type", type));
            result = format == 1 ? formatCompanyOutput1FromRecord(m_companies, 0, separator)
                                 : formatCompanyOutput2FromRecord(m_companies, 0, separator);
        } else if (form == "combo") {
            result = format == 1 ? formatCompanyOutput1ForCombo(company, lastname, type, separator)
                                 : formatCompanyOutput2ForCombo(company, lastname, type, separator);
        } else {
            // The text to be bracketed is the first argument and the leading one the second.
            result = joinNameAndCompany(type, company, lineBreak);
        }
        QCOMPARE(result, expected);
    }

    void recordFormsWithoutRow()
    {
        // Both formats are set to usable values first. An empty result below then comes from the
        // missing model or row and not from a format without fields.
        setFormat(1, Defaults1, false, true);
        setFormat(2, Defaults2, false, true);
        QCOMPARE(formatCompanyOutput1FromRecord(nullptr, 0, " "), QString());
        QCOMPARE(formatCompanyOutput2FromRecord(nullptr, 0, " "), QString());
        QVERIFY(m_companies);
        // The model is valid here and only the row is not; -1 is what Qt views and combo boxes
        // report when nothing is selected.
        QCOMPARE(formatCompanyOutput1FromRecord(m_companies, -1, " "), QString());
        QCOMPARE(formatCompanyOutput2FromRecord(m_companies, -1, " "), QString());
    }

    void cleanupTestCase()
    {
        // Ends the fixture through which the document was opened. The company model was obtained
        // from that document, so m_companies is not deleted separately and must not be used from
        // here on.
        delete m_diary;
        m_diary = nullptr;
    }

private:
    // Owned by the test: created in initTestCase and deleted in cleanupTestCase, so one diary
    // serves all test functions.
    ovxtest::DiaryFixture *m_diary = nullptr;
    KAVSqlTableModel *m_companies = nullptr;
};

OVX_TEST_CLASS(TestCompanyFormat)
#include "tst_companyformat.moc"
