// The model of the user's printout texts: one row per distinct default, the lookup by caption
// number, the stored group of the current language and the parameter check of an edit.
#include "kavprinttextmodel.h"
#include "ovxtest.h"
#include "recordedboxes.h"

#include <QSettings>

namespace {
// The position in this list is the caption number that printText() takes. "(siehe Fotos)" stands
// at 1 and at 3, so five defaults make four rows, and a row number need not equal a caption
// number.
const QStringList Defaults{QStringLiteral("Wetter:"), QStringLiteral("(siehe Fotos)"),
                           QStringLiteral("Bild %1 von %2 von Leistungsstand"), QStringLiteral("(siehe Fotos)"),
                           QStringLiteral("abnahmen:")};

// Fills the group of language 42 in the layout the model reads: a version beside an array of
// pairs, centry holding the default wording and transEntry the printout text. The tests call it
// before they construct a model, which then shows these texts without a call to load().
void storeTexts(int version, const QList<QPair<QString, QString>> &entries)
{
    QSettings settings;
    settings.setValue(QStringLiteral("language"), 42);
    settings.beginGroup(QStringLiteral("printTexts_42"));
    settings.setValue(QStringLiteral("version"), version);
    // The explicit size is written even for an empty list, so the group then holds a version and
    // an array of size 0.
    settings.beginWriteArray(QStringLiteral("values"), entries.size());
    for (int i = 0; i < entries.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(QStringLiteral("centry"), entries.at(i).first);
        settings.setValue(QStringLiteral("transEntry"), entries.at(i).second);
    }
    settings.endArray();
}

QStringList column(const KAVPrintTextModel &model, int col)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.index(row, col).data().toString();
    return texts;
}
} // namespace

class TestPrintTextModel : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test, so no group stored by an earlier test is read. The language is set
    // again after the clearing because its number is part of the group name.
    void init()
    {
        ovxtest::clearSettings();
        QSettings().setValue(QStringLiteral("language"), 42);
    }

    void rowsAreDistinctAndSorted()
    {
        KAVPrintTextModel model(Defaults);
        QCOMPARE(model.rowCount(), 4);
        QCOMPARE(model.columnCount(), 2);
        // Upper case, character codes: "(" < "A" < "B" < "W".
        QCOMPARE(column(model, 0), (QStringList{"(siehe Fotos)", "abnahmen:", "Bild %1 von %2 von Leistungsstand",
                                                "Wetter:"}));
        // With nothing stored, the printout text of a row is its default.
        QCOMPARE(column(model, 1), column(model, 0));
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Vorlage"));
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Druckausgabe"));
        QCOMPARE(model.headerData(0, Qt::Vertical).toInt(), 0);
        QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsEditable));
        QVERIFY(model.flags(model.index(0, 1)) & Qt::ItemIsEditable);
        QCOMPARE(model.index(0, 1).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
    }

    void printTextFollowsTheDefaultWording()
    {
        // The empty text for "Wetter:" is a stored choice: caption number 0 then prints nothing,
        // while caption number 2, which has no entry, falls back to its default.
        storeTexts(3, {{"(siehe Fotos)", "(see photos)"}, {"Wetter:", ""}});
        KAVPrintTextModel model(Defaults);
        QCOMPARE(model.printText(1), QStringLiteral("(see photos)"));
        // Caption numbers 1 and 3 share a wording, so the one stored entry answers for both.
        QCOMPARE(model.printText(3), QStringLiteral("(see photos)"));
        QCOMPARE(model.printText(0), QString());
        QCOMPARE(model.printText(2), Defaults.at(2));
        // The defaults end at 4; a number on either side of the range gives an empty string.
        QCOMPARE(model.printText(5), QString());
        QCOMPARE(model.printText(-1), QString());
        QCOMPARE(model.printTextMap().value("(siehe Fotos)"), QStringLiteral("(see photos)"));
    }

    void oldOrEmptyGroupsAreIgnored_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("withEntries");
        QTest::newRow("version 2") << 2 << true;
        QTest::newRow("empty array") << 3 << false;
    }
    // Version 3 with entries is what the other tests load. Here either the version or the number
    // of entries is wrong, load() reports false and the defaults stay in force.
    void oldOrEmptyGroupsAreIgnored()
    {
        QFETCH(int, version);
        QFETCH(bool, withEntries);
        storeTexts(version, withEntries ? QList<QPair<QString, QString>>{{"Wetter:", "Weather:"}}
                                        : QList<QPair<QString, QString>>{});
        KAVPrintTextModel model(Defaults);
        QVERIFY(!model.load());
        QCOMPARE(model.printText(0), QStringLiteral("Wetter:"));
    }

    void loadSkipsUnknownAndRepeatedEntries()
    {
        // "Abgeschafft:" is no default and must not add a row. Of the two entries for "Wetter:"
        // the first wins, so W1 stays.
        storeTexts(3, {{"Abgeschafft:", "gone"}, {"Wetter:", "W1"}, {"Wetter:", "W2"}});
        KAVPrintTextModel model(Defaults);
        QCOMPARE(model.rowCount(), 4);
        QCOMPARE(model.printText(0), QStringLiteral("W1"));
        QVERIFY(!model.printTextMap().contains("Abgeschafft:"));
    }

    void saveWritesOneEntryPerRow()
    {
        KAVPrintTextModel model(Defaults);
        // Sorting puts "Wetter:" into the last row, 3, although its caption number is 0; the
        // reloaded model below is therefore asked for 0.
        QVERIFY(model.setData(model.index(3, 1), QStringLiteral("Weather:")));
        QVERIFY(model.isModified());
        QVERIFY(model.save());
        QVERIFY(!model.isModified());
        QSettings settings;
        settings.beginGroup("printTexts_42");
        QCOMPARE(settings.value("version").toInt(), 3);
        const int count = settings.beginReadArray("values");
        // One text was edited, yet every row is written, the untouched ones with their defaults.
        QCOMPARE(count, 4);
        settings.setArrayIndex(3);
        QCOMPARE(settings.value("centry").toString(), QStringLiteral("Wetter:"));
        QCOMPARE(settings.value("transEntry").toString(), QStringLiteral("Weather:"));
        settings.endArray();
        settings.endGroup();

        KAVPrintTextModel reloaded(Defaults);
        QCOMPARE(reloaded.printText(0), QStringLiteral("Weather:"));
    }

    // choice is the index of the custom button that answers the box: 0 is "Text ändern", which
    // takes the text, 1 is "Abbrechen", which keeps the old one, and -1 queues no answer.
    void editsCheckTheParameters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("taken");
        QTest::newRow("swapped order") << "Foto %2 (%1)" << false << -1 << true;
        QTest::newRow("one missing, kept") << "Bild %1" << true << 1 << false;
        QTest::newRow("one missing, changed") << "Bild %1" << true << 0 << true;
        QTest::newRow("one too many") << "%1 %2 %3" << true << 1 << false;
        // A plain search for "%1" would find it inside "%10". The text counts as lacking %1, so
        // the box comes.
        QTest::newRow("%10 is not %1") << "%10 %2" << true << 1 << false;
        QTest::newRow("closed without answer") << "Bild" << true << -1 << false;
    }
    void editsCheckTheParameters()
    {
        QFETCH(QString, text);
        QFETCH(bool, asks);
        QFETCH(int, choice);
        QFETCH(bool, taken);
        ovxtest::RecordedBoxes recorded;
        if (choice >= 0)
            recorded.answerCustom(choice);
        KAVPrintTextModel model(Defaults);
        // For this default both numbers happen to agree: it is in row 2 after sorting and has
        // caption number 2.
        const QModelIndex cell = model.index(2, 1);
        QCOMPARE(model.setData(cell, text), taken);
        QCOMPARE(recorded.asked.size(), asks ? 1 : 0);
        if (asks) {
            QCOMPARE(recorded.titles(), QStringList{"Fehler in Parametern"});
            QCOMPARE(recorded.asked.first().customButtons, (QStringList{"Text ändern", "Abbrechen"}));
        }
        QCOMPARE(model.printText(2), taken ? text : Defaults.at(2));
        QCOMPARE(model.isModified(), taken);
    }

    void onlyTheSecondColumnIsEdited()
    {
        KAVPrintTextModel model(Defaults);
        QVERIFY(!model.setData(model.index(0, 0), QStringLiteral("x")));
        // The second column takes a value only in the edit role.
        QVERIFY(!model.setData(model.index(0, 1), QStringLiteral("x"), Qt::DisplayRole));
        QVERIFY(!model.isModified());
    }

    void discardReturnsToTheStoredTexts()
    {
        storeTexts(3, {{"Wetter:", "Weather:"}});
        KAVPrintTextModel model(Defaults);
        // Row 0 is "(siehe Fotos)", so this edit concerns caption numbers 1 and 3, not the stored
        // "Wetter:".
        QVERIFY(model.setData(model.index(0, 1), QStringLiteral("Fotos?")));
        model.setDefaults(Defaults);
        // setDefaults() drops the loaded texts as well as the edit, but leaves the settings alone.
        // That is why discardChanges() can bring "Weather:" back from them.
        QCOMPARE(model.printText(0), QStringLiteral("Wetter:"));
        model.discardChanges();
        QCOMPARE(model.printText(0), QStringLiteral("Weather:"));
        QCOMPARE(model.printText(1), QStringLiteral("(siehe Fotos)"));
        QVERIFY(!model.isModified());
    }
};

OVX_TEST_CLASS(TestPrintTextModel)
#include "tst_printtextmodel.moc"
