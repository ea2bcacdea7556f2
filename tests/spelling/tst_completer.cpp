/*
 * Checks how word lists learn, show, delete and store their words, and how factory lists and
 * registration keys get into the settings. One class works on KAVCompleter objects, the other
 * mainly on free functions. A test puts keys into QSettings, runs the code and compares memory
 * with storage through storedValues() and storedKey(). QSettings and the changed flag outlive a
 * single test, so Qt Test runs init() before each function and data row to reset both.
 */
#include "completerlists.h"
#include "completertestsupport.h"
#include "kavcompleter.h"
#include "ovxtest.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QStringListModel>
#include <memory>
#include <tuple>

using namespace spellingtest;

namespace {
// The factory lists: table group, column group, number of words.
const QList<std::tuple<QString, QString, int>> FactoryLists = {
    {"Witterung Bewölkung", "simple", 5}, {"Witterung Niederschlag", "simple", 8}, {"Witterung Wind", "simple", 4},
    {"Baustoffe", "Baustoff", 6},         {"Baustoffe", "Vorgang", 3},          {"Baustoffe", "Memo", 4},
    {"Baustoffe", "Einheit", 5},          {"Baumaßnahmen", "Beschreibung", 7},  {"Zeiterfassung", "Personen", 6},
    {"Mängel", "Raumname", 6},            {"Mängel", "Raumbuch-Nr.", 4}};

// Language 42 is also the default of listGroup(), storedValues() and storeValues(), so a test that
// switches to another number must pass it to them.
void startLanguage(int language)
{
    ovxtest::clearSettings();
    QSettings().setValue("language", language);
    setCompleterTextsChanged(false);
}
} // namespace

// Behaviour of a single completer and of two completers on one list. The recurring rule:
// appendEntry() writes a new word at once, while removals stay in memory until the destructor
// writes them.
class TestCompleter : public QObject
{
    Q_OBJECT
private slots:
    void init() { startLanguage(42); }

    // Here after is the list in memory, and written tells whether appendEntry() had to store it. A
    // known word keeps its place: adding alt to neu, alt does not move it to the front.
    void learning_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<bool>("written");
        QTest::newRow("trimmed") << QStringList() << "  Riss in Wand \t" << QStringList("Riss in Wand") << true;
        QTest::newRow("newest first") << QStringList("alt") << "neu" << QStringList({"neu", "alt"}) << true;
        QTest::newRow("exact duplicate") << QStringList({"neu", "alt"}) << "alt" << QStringList({"neu", "alt"}) << false;
        QTest::newRow("duplicate after trimming") << QStringList("Riss") << " Riss " << QStringList("Riss") << false;
        QTest::newRow("other letter case is new") << QStringList("Riss") << "riss" << QStringList({"riss", "Riss"}) << true;
        QTest::newRow("blank") << QStringList("Riss") << " \t " << QStringList("Riss") << false;
        QTest::newRow("two lines") << QStringList() << "erste\nzweite" << QStringList("erste\nzweite") << true;
        QTest::newRow("blank stored entries dropped") << QStringList({"", "  ", "Riss"}) << "Fuge"
                                                      << QStringList({"Fuge", "Riss"}) << true;
    }
    void learning()
    {
        QFETCH(QStringList, stored);
        QFETCH(QString, input);
        QFETCH(QStringList, after);
        QFETCH(bool, written);
        storeValues("Mängel", "Beschreibung", stored);
        // Cleared before the completer is built, so rows with written false also require that
        // loading a list leaves the flag alone.
        setCompleterTextsChanged(false);
        KAVCompleter c(2, "Mängel", 3, "Beschreibung", 4);
        c.appendEntry(input);
        QCOMPARE(c.entries(), after);
        QCOMPARE(c.isModified(), written);
        QCOMPARE(completerTextsChanged(), written);
        QCOMPARE(storedValues("Mängel", "Beschreibung"), written ? after : stored);
    }
    void displayText_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("display");
        const QString sixty(60, 'x');
        QTest::newRow("line feeds") << "erste\nzweite\ndritte" << "erste | zweite | dritte";
        QTest::newRow("white space") << "  a \t  b  " << "a b";
        QTest::newRow("exactly 60") << sixty << sixty;
        QTest::newRow("80 cut to 60") << QString(80, 'y') << QString(60, 'y');
        QTest::newRow("59") << QString(59, 'z') << QString(59, 'z');
    }
    // The popup shows the shortened text, but fullEntry() has to lead back to the stored one: in
    // the row with 80 characters, the 60 shown must return all 80.
    void displayText()
    {
        QFETCH(QString, entry);
        QFETCH(QString, display);
        QCOMPARE(completerDisplayText(entry), display);
        storeValues("Notizen", "simple", {entry});
        KAVCompleter c(4, "Notizen", 14, QString(), 9);
        QCOMPARE(c.displayList(), QStringList(display));
        QCOMPARE(static_cast<QStringListModel *>(c.model())->stringList(), QStringList(display));
        QCOMPARE(c.fullEntry(display), entry);
    }
    void popupMatchesWithoutCase()
    {
        storeValues("Mängel", "Beschreibung", {"Riss", "Abplatzung", "RISSBILDUNG"});
        KAVCompleter c(2, "Mängel", 3, "Beschreibung", 4);
        c.setCompletionPrefix("ris");
        QCOMPARE(c.completionCount(), 2);
        QCOMPARE(c.fullEntry("kein Eintrag"), QStringLiteral("kein Eintrag"));
    }
    // currentAfter is the row selected after the deletion: the same row when a word moves up into
    // it, the one before when the last row went (2 becomes 1), and -1, an invalid index, when
    // nothing is left.
    void deleteInPopup_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<int>("currentAfter");
        QTest::newRow("row 0") << QStringList({"a1", "a2", "a3"}) << 0 << QStringList({"a2", "a3"}) << 0;
        QTest::newRow("last row") << QStringList({"a1", "a2", "a3"}) << 2 << QStringList({"a1", "a2"}) << 1;
        QTest::newRow("last remaining") << QStringList("a1") << 0 << QStringList() << -1;
    }
    void deleteInPopup()
    {
        QFETCH(QStringList, words);
        QFETCH(int, row);
        QFETCH(QStringList, left);
        QFETCH(int, currentAfter);
        storeValues("Mängel", "Raumname", words);
        QLineEdit field;
        auto c = std::make_unique<KAVCompleter>(2, "Mängel", 3, "Raumname", 5);
        // The popup opens on this widget. field is declared before c so that it outlives the
        // completer.
        c->setWidget(&field);
        // All the words begin with a, so nothing is filtered out and a popup row equals the index
        // in words.
        c->setCompletionPrefix("a");
        c->complete();
        QAbstractItemView *popup = c->popup();
        popup->setCurrentIndex(c->completionModel()->index(row, 0));
        QTest::keyClick(popup, Qt::Key_Delete);
        QCOMPARE(c->entries(), left);
        QCOMPARE(c->completionModel()->rowCount(), left.size());
        QCOMPARE(popup->currentIndex().row(), currentAfter);
        QVERIFY(c->isModified());
        // Written when the list goes away.
        QCOMPARE(storedValues("Mängel", "Raumname"), words);
        c.reset();
        QCOMPARE(storedValues("Mängel", "Raumname"), left);
        // storedValues() returns an empty list both for size 0 and for a missing array, so the key
        // itself is checked: deleting the last word must leave a stored empty list.
        QVERIFY(QSettings().contains(listGroup("Mängel", "Raumname") + "/values/size"));
        QCOMPARE(storedKey(listGroup("Mängel", "Raumname") + "/values/size").toInt(), left.size());
    }
    // columnID lies in the group of the column, tableID one level higher in the group of the
    // table, shared by its columns. The append writes both along with the word.
    void emptyColumnNameIsSimple()
    {
        KAVCompleter c(0, "Leistungsstand", 14, QString(), 5);
        QCOMPARE(c.columnName(), QStringLiteral("simple"));
        c.appendEntry("Rohbau fertig");
        QCOMPARE(storedValues("Leistungsstand", "simple"), QStringList("Rohbau fertig"));
        QCOMPARE(storedKey("completer_42/Leistungsstand/simple/columnID").toInt(), 5);
        QCOMPARE(storedKey("completer_42/Leistungsstand/tableID").toInt(), 14);
    }
    void storedTableId_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QVariant>("after");
        QTest::newRow("differs") << QVariant(7) << QVariant(12);
        QTest::newRow("equal") << QVariant(12) << QVariant(12);
        QTest::newRow("missing stays missing") << QVariant() << QVariant();
    }
    void storedTableId()
    {
        QFETCH(QVariant, stored);
        QFETCH(QVariant, after);
        if (stored.isValid())
            QSettings().setValue("completer_42/Übergaben/tableID", stored);
        KAVCompleter c(6, "Übergaben", 12, "Kommentar", 3);
        QCOMPARE(c.tableIdStored(), stored.isValid());
        c.updateStoredTableId();
        QCOMPARE(storedKey("completer_42/Übergaben/tableID"), after);
    }
    // With no stored regIdx the constructor argument 3 stays in force. writeRegIdx() changes the
    // settings alone: after writing 6 the object still says 3, until readSettings() loads the 6.
    void registrationIndex()
    {
        KAVCompleter absent(5, "Baustoffe", 11, "Memo", 7);
        QCOMPARE(absent.regIdx(), 5);   // factory lists carry regIdx 5
        KAVCompleter kept(3, "Weisungen", 8, "Beschreibung", 4);
        QCOMPARE(kept.regIdx(), 3);
        kept.writeRegIdx(6);
        QCOMPARE(kept.regIdx(), 3);
        kept.readSettings();
        QCOMPARE(kept.regIdx(), 6);
    }
    void switchedOffListStillLearns()
    {
        QSettings().setValue(listGroup("Mängel", "Raumname") + "/enabled", false);
        KAVCompleter c(2, "Mängel", 3, "Raumname", 5);
        QVERIFY(!c.isEnabled());
        c.appendEntry("Keller");
        QCOMPARE(storedValues("Mängel", "Raumname").first(), QStringLiteral("Keller"));
        QCOMPARE(storedKey(listGroup("Mängel", "Raumname") + "/enabled").toBool(), false);
    }
    // Without a completer_42 group, the first completer writes the factory lists of all tables,
    // not just its own. Once they exist, later completers leave them alone, so Orkan stays the
    // only word. Language 31 has no group yet and gets its own four words.
    void factoryListsOnFirstUse()
    {
        QVERIFY(!QSettings().childGroups().contains("completer_42"));
        {
            KAVCompleter c(2, "Mängel", 3, "Beschreibung", 4);
        }
        QCOMPARE(storedKey("init").toInt(), 1);
        QCOMPARE(storedValues("Witterung Wind", "simple"), QStringList({"windstill", "windig", "böig", "stürmisch"}));
        QCOMPARE(storedValues("Baustoffe", "Baustoff").first(), QStringLiteral("Beispiel \"Beton\":"));
        QVERIFY(storedValues("Baumaßnahmen", "Beschreibung").contains("Frischbetonuntersuchung..., "));
        QCOMPARE(storedValues("Baustoffe", "Einheit"), QStringList({"m", "m²", "m³", "kg", "t"}));
        for (const auto &l : FactoryLists)
            QCOMPARE(storedValues(std::get<0>(l), std::get<1>(l)).size(), std::get<2>(l));
        // A second list changes nothing.
        storeValues("Witterung Wind", "simple", {"Orkan"});
        KAVCompleter again(0, "Witterung Wind", 14, QString(), 3);
        QCOMPARE(again.entries(), QStringList("Orkan"));
        // Every language has lists of its own.
        QSettings().setValue("language", 31);
        KAVCompleter english(0, "Witterung Wind", 14, QString(), 3);
        QCOMPARE(english.entries().size(), 4);
        QCOMPARE(storedValues("Witterung Wind", "simple", 42), QStringList("Orkan"));
    }
    // Compares the full set of keys, so an additional key fails as well as a missing one. Factory
    // lists carry just regIdx and their values; the used list adds its numbers and enabled. In
    // all: 2 top-level keys, 11 times regIdx and size, 58 words and 6 keys for the used list make
    // 88.
    void settingsTreeAfterFirstUse()
    {
        {
            KAVCompleter c(2, "Mängel", 3, "Beschreibung", 4);
            c.appendEntry("Riss in Wand");
        }
        QStringList expected = {"init", "language"};
        for (const auto &l : FactoryLists) {
            const QString g = listGroup(std::get<0>(l), std::get<1>(l));
            expected << g + "/regIdx" << g + "/values/size";
            // QSettings counts array elements from 1 in the stored key, although setArrayIndex()
            // starts at 0: four words lie at values/1/centry to values/4/centry.
            for (int i = 1; i <= std::get<2>(l); ++i)
                expected << g + QStringLiteral("/values/%1/centry").arg(i);
        }
        expected << "completer_42/Mängel/tableID" << "completer_42/Mängel/Beschreibung/enabled"
                 << "completer_42/Mängel/Beschreibung/regIdx" << "completer_42/Mängel/Beschreibung/columnID"
                 << "completer_42/Mängel/Beschreibung/values/size"
                 << "completer_42/Mängel/Beschreibung/values/1/centry";
        QStringList keys = QSettings().allKeys();
        keys.sort();
        expected.sort();
        QCOMPARE(keys, expected);
        QCOMPARE(storedKey("completer_42/Mängel/tableID").toInt(), 3);
        QCOMPARE(storedKey("completer_42/Mängel/Beschreibung/columnID").toInt(), 4);
        QCOMPARE(storedKey("completer_42/Mängel/Beschreibung/regIdx").toInt(), 2);
        QCOMPARE(storedKey("completer_42/Mängel/Beschreibung/enabled").toBool(), true);
    }
    // Both completers load alt, weg, so a later write has to combine with what is stored by then.
    // second adds zwei after first stored eins, and both its memory and the settings must hold
    // zwei, eins, alt, weg.
    void twoListsKeepEachOthersWords()
    {
        storeValues("Mängel", "Beschreibung", {"alt", "weg"});
        auto first = std::make_unique<KAVCompleter>(2, "Mängel", 3, "Beschreibung", 4);
        auto second = std::make_unique<KAVCompleter>(2, "Mängel", 3, "Beschreibung", 4);
        first->appendEntry("eins");
        second->appendEntry("zwei");
        QCOMPARE(storedValues("Mängel", "Beschreibung"), QStringList({"zwei", "eins", "alt", "weg"}));
        QCOMPARE(second->entries(), QStringList({"zwei", "eins", "alt", "weg"}));
        // A deletion in one list, written when it goes away, keeps the other's later words.
        second->removeEntry(second->entries().indexOf("weg"));
        // Falls between the deletion in second and its writing. Storing second's own copy would
        // lose drei, and keeping the stored list would bring weg back; only taking weg out of the
        // stored list gives drei, zwei, eins, alt.
        first->appendEntry("drei");
        second.reset();
        QCOMPARE(storedValues("Mängel", "Beschreibung"), QStringList({"drei", "zwei", "eins", "alt"}));
        first->refreshModel();
        QCOMPARE(first->entries(), QStringList({"drei", "zwei", "eins", "alt"}));
    }
    // Index 5 lies outside the list, already empty by then, and has to be ignored. The popup model
    // follows a removal at once, the settings only after the reset.
    void removeEntryIsWrittenLater()
    {
        auto c = std::make_unique<KAVCompleter>(0, "Notizen", 14, QString(), 9);
        c->appendEntry("halb fertig");
        QCOMPARE(c->entryCount(), 1);
        c->removeEntry(0);
        c->removeEntry(5);
        QCOMPARE(c->entryCount(), 0);
        QCOMPARE(c->completionModel()->rowCount(), 0);
        QCOMPARE(storedValues("Notizen", "simple"), QStringList("halb fertig"));
        c.reset();
        QCOMPARE(storedValues("Notizen", "simple"), QStringList());
    }
    void unmodifiedListWritesNothing()
    {
        auto c = std::make_unique<KAVCompleter>(2, "Mängel", 3, "Beschreibung", 4);
        // Cleared after construction, because the first completer on empty settings writes the
        // factory lists; only what follows may count.
        setCompleterTextsChanged(false);
        c->writeSettings(true);
        c.reset();
        QVERIFY(!completerTextsChanged());
        QVERIFY(!QSettings().contains("completer_42/Mängel/tableID"));
    }
};

// Behaviour of the functions that fill, reset and register lists. Which keys a call leaves alone
// matters as much as which it writes.
class TestCompleterLists : public QObject
{
    Q_OBJECT
private slots:
    void init() { startLanguage(42); }

    // Writing a default list replaces its words and regIdx but keeps enabled and columnID, here
    // false and 8. An empty column name means the group simple.
    void writeDefaultList()
    {
        QSettings().setValue(listGroup("Baustoffe", "Einheit") + "/enabled", false);
        QSettings().setValue(listGroup("Baustoffe", "Einheit") + "/columnID", 8);
        storeValues("Baustoffe", "Einheit", {"a", "b", "c", "d"});
        writeDefaultCompleterList(5, "Baustoffe", "Einheit", {"m", "kg"});
        QVERIFY(completerTextsChanged());
        QCOMPARE(storedValues("Baustoffe", "Einheit"), QStringList({"m", "kg"}));
        // storedValues() stops at the stored size, 2, and would not notice old elements left
        // behind, so the third one is looked up by its key.
        QVERIFY(!QSettings().contains(listGroup("Baustoffe", "Einheit") + "/values/3/centry"));
        QCOMPARE(storedKey(listGroup("Baustoffe", "Einheit") + "/regIdx").toInt(), 5);
        QCOMPARE(storedKey(listGroup("Baustoffe", "Einheit") + "/enabled").toBool(), false);
        QCOMPARE(storedKey(listGroup("Baustoffe", "Einheit") + "/columnID").toInt(), 8);
        writeDefaultCompleterList(0, "Witterung Wind", QString(), {"Föhn"});
        QCOMPARE(storedValues("Witterung Wind", "simple"), QStringList("Föhn"));
    }
    // With true, existing lists stay as they are, Riss included. With false, learned words go:
    // Mängel/Beschreibung is no factory list and ends up empty, while Raumname has its 6 factory
    // words.
    void resetWipesLearnedWords()
    {
        initDefaultCompleterLists(true);
        storeValues("Mängel", "Beschreibung", {"Riss"});
        initDefaultCompleterLists(true);
        QCOMPARE(storedValues("Mängel", "Beschreibung"), QStringList("Riss"));
        initDefaultCompleterLists(false);
        QVERIFY(!QSettings().childGroups().contains("Mängel/Beschreibung"));
        QCOMPARE(storedValues("Mängel", "Beschreibung"), QStringList());
        QCOMPARE(storedValues("Mängel", "Raumname").size(), 6);
    }
    // Three cases in order of precedence: own words stay untouched, else the older list moves over
    // with its enabled and regIdx but without blank words, else the factory words are written with
    // 1 for both keys. An invalid QVariant means that the key must be missing.
    void timeRecordingPersons_data()
    {
        QTest::addColumn<QStringList>("current");
        QTest::addColumn<QStringList>("old");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QVariant>("enabled");
        QTest::addColumn<QVariant>("regIdx");
        QTest::addColumn<bool>("oldRemoved");
        const QStringList factory = {"Personen", "Bauleiter", "Polier/e", "Vorarbeiter", "Facharbeiter", "Helfer"};
        QTest::newRow("has words") << QStringList("Monteur") << QStringList("Maurer") << QStringList("Monteur")
                                   << QVariant() << QVariant() << false;
        QTest::newRow("older list moved") << QStringList() << QStringList({"Maurer", " ", "Zimmerer"})
                                          << QStringList({"Maurer", "Zimmerer"}) << QVariant(0) << QVariant(3) << true;
        QTest::newRow("factory words") << QStringList() << QStringList() << factory << QVariant(1) << QVariant(1)
                                       << false;
    }
    void timeRecordingPersons()
    {
        QFETCH(QStringList, current);
        QFETCH(QStringList, old);
        QFETCH(QStringList, after);
        QFETCH(QVariant, enabled);
        QFETCH(QVariant, regIdx);
        QFETCH(bool, oldRemoved);
        if (!current.isEmpty())
            storeValues("Zeiterfassung", "Personen", current);
        if (!old.isEmpty()) {
            storeValues("Bau-Besetzung", "Personen", old);
            QSettings().setValue(listGroup("Bau-Besetzung", "Personen") + "/enabled", false);
            QSettings().setValue(listGroup("Bau-Besetzung", "Personen") + "/regIdx", 3);
        }
        ensureTimeRecordingPersonsList();
        QCOMPARE(storedValues("Zeiterfassung", "Personen"), after);
        QCOMPARE(storedKey(listGroup("Zeiterfassung", "Personen") + "/enabled").isValid(), enabled.isValid());
        if (enabled.isValid())
            QCOMPARE(storedKey(listGroup("Zeiterfassung", "Personen") + "/enabled").toInt(), enabled.toInt());
        QCOMPARE(storedKey(listGroup("Zeiterfassung", "Personen") + "/regIdx"), regIdx);
        // The old array must be missing in two cases: it was moved, or the row never stored one.
        // In the row "has words" neither holds, so Maurer must still be there.
        QCOMPARE(!QSettings().contains(listGroup("Bau-Besetzung", "Personen") + "/values/size"), oldRemoved || old.isEmpty());
    }
    // The first call registers column 7; the later ones pass 8, yet 7 stays. tableID is corrected
    // from 9 to 3 without force, while the stored regIdx 0 gives way to 2 only with force.
    void columnRegistration()
    {
        refreshColumnCompleter(2, "Mängel", 3, "Raumbuch-Nr.", 7, false);
        // The factory list got the keys of its grid column.
        QCOMPARE(storedKey("completer_42/Mängel/tableID").toInt(), 3);
        QCOMPARE(storedKey(listGroup("Mängel", "Raumbuch-Nr.") + "/columnID").toInt(), 7);
        QCOMPARE(storedKey(listGroup("Mängel", "Raumbuch-Nr.") + "/enabled").toBool(), true);
        QCOMPARE(storedValues("Mängel", "Raumbuch-Nr."), QStringList({"UG-001", "EG-001", "OG-001", "DG-001"}));
        // Stored numbers are kept, a differing table number is updated, force stores regIdx.
        QSettings().setValue("completer_42/Mängel/tableID", 9);
        QSettings().setValue(listGroup("Mängel", "Raumbuch-Nr.") + "/regIdx", 0);
        refreshColumnCompleter(2, "Mängel", 3, "Raumbuch-Nr.", 8, false);
        QCOMPARE(storedKey("completer_42/Mängel/tableID").toInt(), 3);
        QCOMPARE(storedKey(listGroup("Mängel", "Raumbuch-Nr.") + "/columnID").toInt(), 7);
        QCOMPARE(storedKey(listGroup("Mängel", "Raumbuch-Nr.") + "/regIdx").toInt(), 0);
        refreshColumnCompleter(2, "Mängel", 3, "Raumbuch-Nr.", 8, true);
        QCOMPARE(storedKey(listGroup("Mängel", "Raumbuch-Nr.") + "/regIdx").toInt(), 2);
    }
    void modelColumns()
    {
        QStringList asked;
        // Records each field asked for and uses the running count as column number, so description
        // gets 1 and roomname 2. Returning false reports a field without a column.
        const auto lookup = [&](const QString &field, int *column, QString *title) {
            asked << field;
            if (field == "roombook_number")
                return false;
            *column = asked.size();
            *title = field == "roomname" ? "Raumname" : "Beschreibung";
            return true;
        };
        registerCompleterColumns(3, "Mängel", lookup);
        QCOMPARE(asked, QStringList({"description", "roomname", "roombook_number"}));
        QCOMPARE(storedKey(listGroup("Mängel", "Beschreibung") + "/columnID").toInt(), 1);
        QCOMPARE(storedKey(listGroup("Mängel", "Raumname") + "/columnID").toInt(), 2);
        QCOMPARE(storedKey(listGroup("Mängel", "Beschreibung") + "/regIdx").toInt(), 2);
        asked.clear();
        registerCompleterColumns(13, "Bericht", lookup);
        QVERIFY(asked.isEmpty());
        registerCompleterColumns(8, "Weisungen", lookup);
        // Beschreibung gets regIdx 3 in table 8 but 2 in table 3, so the title alone does not
        // decide the number.
        QCOMPARE(storedKey(listGroup("Weisungen", "Beschreibung") + "/regIdx").toInt(), 3);
    }
    // regIdx and column decide together: 3 becomes 4 for columns 6 and 9, and 4 becomes 3 for
    // column 7. With column 5 the 3 stays and nothing is stored.
    void registrationFixUps_data()
    {
        QTest::addColumn<int>("regIdx");
        QTest::addColumn<int>("column");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("after");
        QTest::newRow("tests 3 -> 4") << 3 << 6 << QVariant(4) << 4;
        QTest::newRow("notes 3 -> 4") << 3 << 9 << QVariant(4) << 4;
        QTest::newRow("interventions 4 -> 3") << 4 << 7 << QVariant(3) << 3;
        QTest::newRow("other field unchanged") << 3 << 5 << QVariant() << 3;
    }
    void registrationFixUps()
    {
        QFETCH(int, regIdx);
        QFETCH(int, column);
        QFETCH(QVariant, stored);
        QFETCH(int, after);
        // The completer hangs below field, not directly below root, so the refresh has to search
        // deeper than root's children. field is declared after root to be destroyed first;
        // otherwise root would try to delete an object on the stack.
        QObject root;
        QObject field(&root);
        auto *c = new KAVCompleter(regIdx, "Prüfungen", 14, QString(), column, &field);
        // 13 differs from the completer's 14 and so calls for an update. Its presence matters too:
        // without a tableID the refresh would also write columnID, as the next test shows.
        QSettings().setValue("completer_42/Prüfungen/tableID", 13);
        refreshCompleterRegistrations(&root);
        QCOMPARE(storedKey(listGroup("Prüfungen", "simple") + "/regIdx"), stored);
        QCOMPARE(c->regIdx(), after);
        // A stored table number is brought up to date; the other keys stay unwritten.
        QCOMPARE(storedKey("completer_42/Prüfungen/tableID").toInt(), 14);
        QCOMPARE(storedKey(listGroup("Prüfungen", "simple") + "/columnID"), QVariant());
    }
    // A missing tableID makes the refresh store the completer's own numbers, tableID 14 and
    // columnID 8. root owns the completer and deletes it.
    void missingTableNumberWritesEverything()
    {
        QObject root;
        new KAVCompleter(0, "Vorkommnisse", 14, QString(), 8, &root);
        refreshCompleterRegistrations(&root);
        QCOMPARE(storedKey("completer_42/Vorkommnisse/tableID").toInt(), 14);
        QCOMPARE(storedKey(listGroup("Vorkommnisse", "simple") + "/columnID").toInt(), 8);
        QCOMPARE(storedKey(listGroup("Vorkommnisse", "simple") + "/values/size").toInt(), 0);
    }
    // Two titles make 0 and 1 the valid numbers; 2 and -1 lie just outside and must give an empty
    // string.
    void tabTitles()
    {
        setReportTabTitles({"Tagesdaten", "Anwesende"});
        QCOMPARE(reportTabTitle(1), QStringLiteral("Anwesende"));
        QCOMPARE(reportTabTitle(2), QString());
        QCOMPARE(reportTabTitle(-1), QString());
    }
};

// The moc output is included below because classes with Q_OBJECT are defined in this .cpp file;
// without it their meta-object code would be missing at link time.
OVX_TEST_CLASS(TestCompleter)
OVX_TEST_CLASS(TestCompleterLists)
#include "tst_completer.moc"
