// The word lists in the cloud folder: the XML form of Completer.xml, writing, merging and
// removing it, the decision between them, and the runs of the real main window.
#include "completerlists.h"
#include "diaryfixture.h"
#include "documentresults.h"
#include "fixtures.h"
#include "kavcompleter.h"
#include "kavcompletersync.h"
#include "ovxdocfiles.h"
#include "kavcompleterxml.h"
#include "kaveditorwiring.h"
#include "kavexchangesync.h"
#include "kavresources.h"
#include "ovxtest.h"
#include "plantedname.h"
#include "realboxes.h"
#include "realwindow.h"
#include "recordedboxes.h"
#include "kavsyncswitchhost.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSettings>

using shelltest::RealWindow;

namespace {

// The settings group of the German word lists. The cloud file keeps the same lists under "German";
// the tests also use completer_31 for English and completer_111 for Spanish.
const QString German = "completer_42";

// Writes one local word list of a language group with its column keys.
void setLocalList(const QString &group, const QString &list, const QStringList &words, bool enabled = true)
{
    // The slash in the group nests: "completer_42" with "Baustoffe/Baustoff" stores its first key
    // as completer_42/Baustoffe/Baustoff/enabled.
    QSettings settings;
    settings.beginGroup(group + "/" + list);
    settings.setValue("enabled", enabled);
    settings.setValue("columnID", 3);
    writeCompleterValues(settings, words);
}

// Reads the words back with readCompleterValues(), the counterpart of the writeCompleterValues()
// call in setLocalList().
QStringList localList(const QString &group, const QString &list)
{
    QSettings settings;
    settings.beginGroup(group + "/" + list);
    return readCompleterValues(settings);
}

// Every stored key below the word-list groups with its value.
QMap<QString, QString> localLists()
{
    // A snapshot to compare before and after. The map is sorted by key, so the order of allKeys()
    // does not matter, and values are compared as text. The time of the last synchronisation lies
    // under syncCompleter/ and is not part of it.
    QSettings settings;
    QMap<QString, QString> all;
    for (const QString &key : settings.allKeys())
        if (key.startsWith("completer_"))
            all.insert(key, settings.value(key).toString());
    return all;
}

// One word list in a settings map as the cloud file holds it.
void addCloudList(QSettings::SettingsMap &map, const QString &prefix, const QStringList &words)
{
    // Follows the layout of QSettings arrays, which count from 1 and keep a size beside the
    // entries. {"Stahl", "Holz"} gives values/1/centry = Stahl, values/2/centry = Holz and
    // values/size = "2"; an empty list leaves just size "0".
    for (int i = 0; i < words.size(); ++i)
        map.insert(prefix + "/values/" + QString::number(i + 1) + "/centry", words.at(i));
    map.insert(prefix + "/values/size", QString::number(words.size()));
}

// A failing QVERIFY returns from this helper only, so the calling test is marked as failed but
// runs on. The file is closed when the helper ends, which lets a test set its time afterwards.
void writeCloudFile(const QString &folder, const QSettings::SettingsMap &map)
{
    QFile file(folder + "/Completer.xml");
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(writeCompleterXml(file, map));
}

// A file that cannot be opened gives an empty map, so a test that expects a certain entry fails at
// its own comparison.
QSettings::SettingsMap readCloudFile(const QString &folder)
{
    QSettings::SettingsMap map;
    QFile file(folder + "/Completer.xml");
    if (file.open(QIODevice::ReadOnly))
        readCompleterXml(file, map);
    return map;
}

QDateTime fileTime(const QString &path)
{
    return OvxDocFiles::modifiedSeconds(path);
}

void setFileTime(const QString &path, const QDateTime &time)
{
    // Qt can set the time of an open file only. ReadWrite does not truncate, so the content stays
    // as it was.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
}

} // namespace

// Checks the translation between settings keys and element names in both directions, then whole
// documents in memory buffers. Neither stored settings nor files on disk take part.
class TestCompleterXml : public QObject
{
    Q_OBJECT
private slots:
    void elementNames_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("element");
        // An XML element name must not begin with a digit, so an array index gets a prefix that
        // reading takes off again.
        QTest::newRow("array index") << "1" << "value_1";
        QTest::newRow("spaces") << "Witterung Bewölkung" << "Witterung_Bewölkung";
        QTest::newRow("plain") << "centry" << "centry";
        // The comma is lost in the element name, and reading has to put it back. This and the next
        // row are fixed pairs, not the outcome of the general rule for spaces.
        QTest::newRow("equipo") << "Equipo, máquina" << "Equipo_máquina";
        QTest::newRow("indice") << "Nº índice" << "No_índice";
        QTest::newRow("greek") << "Περιγραφή" << "Περιγραφή";
        QTest::newRow("russian") << "Описание работ" << "Описание_работ";
        QTest::newRow("dotted") << "Raumbuch-Nr." << "Raumbuch-Nr.";
        // Parts the established form would lose or that no element name allows.
        const QString hex = "_x_";
        // The marker is followed by the UTF-8 bytes in hexadecimal: "Bau<stelle>" becomes
        // _x_4261753c7374656c6c653e.
        QTest::newRow("angle brackets") << "Bau<stelle>" << hex + QByteArray("Bau<stelle>").toHex();
        QTest::newRow("ampersand") << "Preis & Menge" << hex + QByteArray("Preis & Menge").toHex();
        QTest::newRow("colon") << "Hinweis: Lager" << hex + QByteArray("Hinweis: Lager").toHex();
        QTest::newRow("digit first") << "1. OG" << hex + QByteArray("1. OG").toHex();
        // Written plainly, Raum_1 would come back as "Raum 1", because an underscore is read as a
        // space.
        QTest::newRow("underscore") << "Raum_1" << hex + QByteArray("Raum_1").toHex();
        // Written plainly, this would lose its prefix on reading and come back as "x".
        QTest::newRow("value prefix") << "value_x" << hex + QByteArray("value_x").toHex();
        // With the space replaced this would be No_índice, which is already taken by "Nº índice"
        // and would be read back as that.
        QTest::newRow("looks like indice") << "No índice" << hex + QByteArray("No índice").toHex();
        QTest::newRow("root name") << "Settings" << hex + QByteArray("Settings").toHex();
        QTest::newRow("ordinal sign") << "Nº" << hex + QByteArray("Nº").toHex();
        QTest::newRow("percent") << "Anteil %" << hex + QByteArray("Anteil %").toHex();
        QTest::newRow("quote") << "\"Beton\"" << hex + QByteArray("\"Beton\"").toHex();
        // An element needs a name, so the empty part is written as the bare marker with no digits
        // after it.
        QTest::newRow("empty") << "" << hex;
    }
    void elementNames()
    {
        QFETCH(QString, part);
        QFETCH(QString, element);
        // Both directions are checked on the same row, since a name that cannot be turned back
        // would move a list to another key on its way through the cloud.
        QCOMPARE(completerXmlElementName(part), element);
        QCOMPARE(completerXmlKeyPart(element), part);
    }

    void establishedNamesRead()
    {
        // Names as every writer of the file has always written them.
        QCOMPARE(completerXmlKeyPart("value_12"), QString("12"));
        QCOMPARE(completerXmlKeyPart("Zeit_erfassung"), QString("Zeit erfassung"));
        QCOMPARE(completerXmlKeyPart("Equipo_máquina"), QString("Equipo, máquina"));
        QCOMPARE(completerXmlKeyPart("No_índice"), QString("Nº índice"));
        // Not hexadecimal UTF-8 after the marker: read the established way.
        QCOMPARE(completerXmlKeyPart("_x_zz"), QString(" x zz"));
        // ff is valid hexadecimal, but the byte 0xff cannot occur in UTF-8. The name therefore
        // counts as an ordinary one and its underscores become spaces.
        QCOMPARE(completerXmlKeyPart("_x_ff"), QString(" x ff"));
    }

    void writtenLayout()
    {
        QSettings::SettingsMap map;
        addCloudList(map, "German/Witterung Bewölkung/simple", {"heiter", "Beton & Stahl <3>"});
        // A number in the map, not a string; the file has to show it as the plain text 0.
        map.insert("German/Witterung Bewölkung/tableID", 0);
        QBuffer buffer;
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QVERIFY(writeCompleterXml(buffer, map));
        // The whole text is fixed, indentation and order included. The elements follow the sorted
        // keys of the map, so values/1 and values/2 stand before size, and simple before tableID.
        QCOMPARE(QString::fromUtf8(buffer.data()),
                 QString("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<Settings>\n"
                         "    <German>\n"
                         "        <Witterung_Bewölkung>\n"
                         "            <simple>\n"
                         "                <values>\n"
                         "                    <value_1>\n"
                         "                        <centry>heiter</centry>\n"
                         "                    </value_1>\n"
                         "                    <value_2>\n"
                         "                        <centry>Beton &amp; Stahl &lt;3&gt;</centry>\n"
                         "                    </value_2>\n"
                         "                    <size>2</size>\n"
                         "                </values>\n"
                         "            </simple>\n"
                         "            <tableID>0</tableID>\n"
                         "        </Witterung_Bewölkung>\n"
                         "    </German>\n"
                         "</Settings>\n"));
    }

    void anyNameRoundTrips()
    {
        QSettings::SettingsMap map;
        const QStringList lists = {"Bau<stelle>/Menge & Preis", "Raum_1/Nº", "Hinweis: \"Lager\"/1. OG",
                                   "Settings/value_x", "Equipo, máquina/Nº índice", "Описание работ/Ω"};
        // These words test the text content. Blanks at the ends must not be trimmed, and the
        // carriage return needs care because an XML parser turns a raw CR LF into a single LF.
        for (const QString &list : lists)
            addCloudList(map, "Spanish/" + list, {"  zwei\r\nZeilen  ", "a < b & c > d", "Beton"});
        map.insert("Spanish/Bau<stelle>/tableID", "11");
        // This key has a value of its own and subkeys as well, so its element holds text next to
        // child elements, and reading has to return both.
        map.insert("Spanish/Bau<stelle>", "a value beside its subkeys");
        QBuffer buffer;
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QVERIFY(writeCompleterXml(buffer, map));
        // Closing and opening again puts the buffer back to its start; the reader would otherwise
        // begin behind the written text.
        buffer.close();
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        QSettings::SettingsMap read;
        QVERIFY2(readCompleterXml(buffer, read), qPrintable(completerXmlReadError()));
        QCOMPARE(completerXmlReadError(), QString());
        // The key lists are compared first, so that a key too many is noticed as well as a missing
        // one.
        QCOMPARE(read.keys(), map.keys());
        // Compared as text, because a value that went through the file comes back as text.
        for (const QString &key : map.keys())
            QCOMPARE(read.value(key).toString(), map.value(key).toString());
    }

    void emptyMapAndWhiteSpace()
    {
        QBuffer empty;
        QVERIFY(empty.open(QIODevice::WriteOnly));
        writeCompleterXml(empty, {});
        // Without entries the root element is written in its short form.
        // writeCopiesTheKnownLanguages() relies on the same text.
        QVERIFY(empty.data().contains("<Settings/>"));

        QBuffer file;
        // The element a holds nothing but blanks and gives no key, while c with real text does.
        // The result is the single key German/b/c.
        file.setData("<Settings><German><a>   </a><b><c>x</c></b></German></Settings>");
        QVERIFY(file.open(QIODevice::ReadOnly));
        QSettings::SettingsMap map;
        QVERIFY(readCompleterXml(file, map));
        QCOMPARE(map.keys(), QStringList{"German/b/c"});
    }

    void damagedFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("line");
        // The text breaks off inside the start tag <Ger, which stands on the fifth line.
        QTest::newRow("truncated") << QByteArray("<?xml version=\"1.0\"?>\n<Settings>\n  <German>\n    <a>x</a>\n  <Ger") << "5";
        // </a> arrives while b is still open, on the third line.
        QTest::newRow("crossed") << QByteArray("<Settings>\n<a>\n<b>x</a></b></Settings>") << "3";
        QTest::newRow("empty") << QByteArray() << "1";
    }
    void damagedFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, line);
        QBuffer file;
        file.setData(bytes);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QSettings::SettingsMap map;
        QVERIFY(!readCompleterXml(file, map));
        // The position closes the error text, and the cloud tests below look for the same " at
        // line " in the message box.
        QVERIFY2(completerXmlReadError().endsWith(" at line " + line), qPrintable(completerXmlReadError()));
        // The next good read starts without the old error.
        QBuffer good;
        good.setData("<Settings/>");
        QVERIFY(good.open(QIODevice::ReadOnly));
        // The error text is kept outside the reader call and is shared by successive reads, so a
        // good read has to clear it. Otherwise a later message could show an old error.
        QVERIFY(readCompleterXml(good, map));
        QCOMPARE(completerXmlReadError(), QString());
    }
};

// Covers KAVCompleterSync without a window. The local side is the stored settings, the cloud side
// a fresh folder for each test, and what the class tells the user lands in the recorded boxes.
class TestCompleterSync : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Settings, the flag for local changes and the folder together decide what synchronise()
        // does, so all three are reset before each test.
        ovxtest::clearSettings();
        setCompleterTextsChanged(false);
        m_cloud = ovxtest::freshDir("cloud");
    }

    void mergeAppendsUnknownTexts()
    {
        setLocalList(German, "Baustoffe/Baustoff", {"Beton", "Stahl"});
        QSettings::SettingsMap cloud;
        // Two words are known here and two are not. The expected result keeps the local order and
        // appends the new ones in the order of the file. Holz and holz both stay, since the
        // comparison respects case.
        addCloudList(cloud, "German/Baustoffe/Baustoff", {"Stahl", "Holz", "Beton", "holz"});
        writeCloudFile(m_cloud, cloud);
        ovxtest::RecordedBoxes recorded;
        KAVCompleterSync sync(recorded);
        QVERIFY(sync.mergeCloudFile(m_cloud));
        QVERIFY(sync.listsChanged());
        QCOMPARE(localList(German, "Baustoffe/Baustoff"), (QStringList{"Beton", "Stahl", "Holz", "holz"}));
        // The stored time is that of the file, not of the clock. The later decision compares
        // exactly these two.
        QCOMPARE(KAVCompleterSync::lastSyncTime(), fileTime(m_cloud + "/Completer.xml"));
        QVERIFY(recorded.asked.isEmpty());
        // Merging takes nothing from the file into the flag of local changes.
        QVERIFY(!completerTextsChanged());
    }

    void mergeKeepsListWithNothingNew()
    {
        // A blank entry would go if the list were written again.
        {
            QSettings settings;
            settings.beginGroup(German + "/Baustoffe/Baustoff");
            // The array is written by hand so that the blank entry really gets into the settings.
            settings.beginWriteArray("values", 3);
            const QStringList words{"Beton", " ", "Stahl"};
            for (int i = 0; i < 3; ++i) {
                settings.setArrayIndex(i);
                settings.setValue("centry", words.at(i));
            }
            settings.endArray();
        }
        QSettings::SettingsMap cloud;
        addCloudList(cloud, "German/Baustoffe/Baustoff", {"Stahl"});
        writeCloudFile(m_cloud, cloud);
        KAVCompleterSync sync(ovxtest::installedPort());
        QVERIFY(sync.mergeCloudFile(m_cloud));
        // The file offers only a word that is already here, so the list must not count as changed.
        QVERIFY(!sync.listsChanged());
        // Read straight from the stored size: 3 means the list was left alone, while writing it
        // again without the blank entry would leave 2.
        QCOMPARE(QSettings().value(German + "/Baustoffe/Baustoff/values/size").toInt(), 3);
    }

    void mergeTakesColumnSettingsAndNewLanguages()
    {
        setLocalList(German, "Baustoffe/Baustoff", {"Beton"});
        // A group whose number has no language in the cloud file. The merge must leave it
        // untouched.
        setLocalList("completer_99", "Fremd/Liste", {"bleibt"});
        QSettings::SettingsMap cloud;
        // Column settings are taken from the file even where the list is known: setLocalList()
        // stored true, and the file's "false" has to replace it.
        cloud.insert("German/Baustoffe/Baustoff/enabled", "false");
        cloud.insert("German/Baustoffe/Baustoff/regIdx", "5");
        // An emptied list: taken for a column unknown here, not over a known one.
        cloud.insert("German/Baustoffe/Vorgang/values/size", "0");
        // The same empty list, but for a column with a word of its own. Beton has to survive, so
        // an empty list from elsewhere does not delete words here.
        cloud.insert("German/Baustoffe/Baustoff/values/size", "0");
        // Nothing Spanish is stored locally; the merge has to create the group completer_111 for
        // it, table number included.
        addCloudList(cloud, "Spanish/Materiales/Material", {"Hormigón", "Acero"});
        cloud.insert("Spanish/Materiales/tableID", "11");
        // A language name without a local group must not make the merge fail.
        addCloudList(cloud, "Klingon/Liste", {"nicht"});
        writeCloudFile(m_cloud, cloud);
        QVERIFY(KAVCompleterSync(ovxtest::installedPort()).mergeCloudFile(m_cloud));
        QSettings settings;
        QCOMPARE(settings.value(German + "/Baustoffe/Baustoff/enabled").toBool(), false);
        QCOMPARE(settings.value(German + "/Baustoffe/Baustoff/regIdx").toInt(), 5);
        QCOMPARE(localList(German, "Baustoffe/Baustoff"), QStringList{"Beton"});
        // Asked for separately, because a missing key would also read as 0 in the next line.
        QVERIFY(settings.contains(German + "/Baustoffe/Vorgang/values/size"));
        QCOMPARE(settings.value(German + "/Baustoffe/Vorgang/values/size").toInt(), 0);
        QCOMPARE(localList("completer_111", "Materiales/Material"), (QStringList{"Hormigón", "Acero"}));
        QCOMPARE(settings.value("completer_111/Materiales/tableID").toInt(), 11);
        QCOMPARE(localList("completer_99", "Fremd/Liste"), QStringList{"bleibt"});
    }

    void damagedCloudFileChangesNothing()
    {
        setLocalList(German, "Baustoffe/Baustoff", {"Beton", "Stahl"});
        QSettings::SettingsMap cloud;
        addCloudList(cloud, "German/Baustoffe/Baustoff", {"Holz"});
        addCloudList(cloud, "English/Materials/Material", {"Timber"});
        writeCloudFile(m_cloud, cloud);
        const QByteArray whole = ovxtest::readFile(m_cloud + "/Completer.xml");
        // Cutting 40 bytes removes closing tags only; both word lists still stand complete in
        // front of the break. A merge that took over entries while reading would already have
        // stored them, so the file has to be read to its end before anything is changed.
        QVERIFY(ovxtest::writeFile(m_cloud + "/Completer.xml", whole.left(whole.size() - 40)));
        const QMap<QString, QString> before = localLists();
        ovxtest::RecordedBoxes recorded;
        QVERIFY(!KAVCompleterSync(recorded).mergeCloudFile(m_cloud));
        QCOMPARE(recorded.titles(), QStringList{"Fehler bei Synchronisation der Autovervollständigen-Texte"});
        QCOMPARE(recorded.asked.first().icon, ovx::BoxIcon::Critical);
        const QString text = recorded.texts().first();
        QVERIFY2(text.startsWith("Fehler beim Lesen der Austausch-Datei für Autovervollständigen-Texte\n"
                                 + QDir::toNativeSeparators(m_cloud + "/Completer.xml") + ":\n"),
                 qPrintable(text));
        QVERIFY2(text.contains(" at line "), qPrintable(text));
        QVERIFY(text.endsWith("\n\nDie Autovervollständigen-Texte konnten nicht synchronisiert werden."));
        QCOMPARE(localLists(), before);
        // Without a stored time the next synchronisation still counts the file as not merged and
        // tries again.
        QVERIFY(!KAVCompleterSync::lastSyncTime().isValid());
        // The decision stops there and writes nothing back.
        recorded.asked.clear();
        QVERIFY(!KAVCompleterSync(recorded).synchronise(m_cloud));
        // A failed merge must not be followed by a write: that would replace the damaged file, and
        // words of other computers with it.
        QCOMPARE(ovxtest::readFile(m_cloud + "/Completer.xml"), whole.left(whole.size() - 40));
        QCOMPARE(localLists(), before);
    }

    void writeCopiesTheKnownLanguages()
    {
        setLocalList(German, "Baustoffe/Baustoff", {"Beton", "Stahl"});
        setLocalList("completer_31", "Materials/Material", {"Timber"});
        // This group has no language name for the file, so the loop over the keys below must not
        // meet it.
        setLocalList("completer_99", "Fremd/Liste", {"nicht"});
        QVERIFY(KAVCompleterSync(ovxtest::installedPort()).writeCloudFile(m_cloud));
        // Nothing but the file itself ever lies in the cloud folder.
        QCOMPARE(ovxtest::filesIn(m_cloud), QStringList{"Completer.xml"});
        const QSettings::SettingsMap cloud = readCloudFile(m_cloud);
        QCOMPARE(cloud.value("German/Baustoffe/Baustoff/values/2/centry").toString(), QString("Stahl"));
        QCOMPARE(cloud.value("English/Materials/Material/values/1/centry").toString(), QString("Timber"));
        for (const QString &key : cloud.keys())
            QVERIFY2(key.startsWith("German/") || key.startsWith("English/"), qPrintable(key));
        // Writing also stores the time of the file, so the next synchronisation does not take its
        // own file for a newer one.
        QCOMPARE(KAVCompleterSync::lastSyncTime(), fileTime(m_cloud + "/Completer.xml"));

        // No local lists: only the root element; the old file is replaced.
        ovxtest::clearSettings();
        QVERIFY(KAVCompleterSync(ovxtest::installedPort()).writeCloudFile(m_cloud));
        // An empty map would also come from a file that cannot be opened, so the next line checks
        // the bytes as well.
        QVERIFY(readCloudFile(m_cloud).isEmpty());
        QVERIFY(ovxtest::readFile(m_cloud + "/Completer.xml").contains("<Settings/>"));
    }

    void namesSurviveTheCloud()
    {
        const QStringList lists = {"Bau<stelle>/Menge & Preis", "Raum_1/Nº", "Hinweis: \"Lager\"/1. OG",
                                   "Equipo, máquina/Nº índice", "value_2/Settings"};
        for (const QString &list : lists)
            setLocalList(German, list, {"Beton", "Stahl & <Holz>"});
        const QMap<QString, QString> before = localLists();
        QVERIFY(KAVCompleterSync(ovxtest::installedPort()).writeCloudFile(m_cloud));
        ovxtest::clearSettings();
        // The merge meets a German group that already holds another list, as on a second computer.
        setLocalList(German, "Andere/Liste", {"x"});
        QVERIFY(KAVCompleterSync(ovxtest::installedPort()).mergeCloudFile(m_cloud));
        QMap<QString, QString> after = localLists();
        // Only the keys from before are compared, so the extra list added above does not disturb
        // the check. The column keys of setLocalList() take part along with the words.
        for (const QString &key : before.keys())
            QCOMPARE(after.value(key), before.value(key));
    }

    void writeFailureIsTold()
    {
        // A file where the folder should be.
        const QString notAFolder = m_cloud + "/file";
        QVERIFY(ovxtest::writeFile(notAFolder, "x"));
        setLocalList(German, "Baustoffe/Baustoff", {"Beton"});
        ovxtest::RecordedBoxes recorded;
        // The path becomes file/Completer.xml below an ordinary file, which the system cannot
        // create.
        QVERIFY(!KAVCompleterSync(recorded).writeCloudFile(notAFolder));
        QCOMPARE(recorded.titles(), QStringList{"Fehler bei Synchronisation der Autovervollständigen-Texte"});
        QVERIFY(recorded.texts().first().contains("konnte nicht geschrieben werden."));
        // A time stored in spite of the failure would make the next run believe that its lists are
        // in the cloud.
        QVERIFY(!KAVCompleterSync::lastSyncTime().isValid());
    }

    // Something other than a file of its own at Completer.xml in the cloud folder, where others
    // write, is neither read nor written through nor replaced: one box names it and says what
    // stands there, and the local lists stay. The synchronisation runs in a second program,
    // killed when it does not end (a FIFO holds an open, a device gives bytes without end).
    void plantedCloudFile_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("kind");
        // Tells which of the two messages is expected: true for the failed reading, false for the
        // failed writing.
        QTest::addColumn<bool>("read");
        QTest::addColumn<QString>("what");
        const QString link = "ist eine symbolische Verknüpfung, der nicht gefolgt wird.";
        const QString fifo = "ist keine gewöhnliche Datei, sondern eine benannte Pipe (FIFO).";
        const QString folder = "ist keine Datei, sondern ein Ordner.";
        QTest::newRow("sync, fifo") << "sync" << "fifo" << true << fifo;
        QTest::newRow("sync, link to a device") << "sync" << "device link" << true << link;
        QTest::newRow("sync, link to a file") << "sync" << "link" << true << link;
        // A link whose target is missing counts as no file, so the decision goes straight to
        // writing, and it is the writing that refuses. That is why read is false here although the
        // command is sync.
        QTest::newRow("sync, link to nothing") << "sync" << "dangling link" << false << link;
        QTest::newRow("sync, folder") << "sync" << "folder" << true << folder;
        // The write command does not look into the file first, so its rows all expect the message
        // about writing.
        QTest::newRow("write, fifo") << "write" << "fifo" << false << fifo;
        QTest::newRow("write, link to a device") << "write" << "device link" << false << link;
        QTest::newRow("write, link to a file") << "write" << "link" << false << link;
        QTest::newRow("write, link to nothing") << "write" << "dangling link" << false << link;
        QTest::newRow("write, folder") << "write" << "folder" << false << folder;
    }
    void plantedCloudFile()
    {
        QFETCH(QString, command);
        QFETCH(QString, kind);
        QFETCH(bool, read);
        QFETCH(QString, what);
        setLocalList(German, "Baustoffe/Baustoff", {"Beton", "Stahl"});
        // The second program reads the settings from storage, so they have to be written out
        // before it starts.
        QSettings().sync();
        const QMap<QString, QString> before = localLists();
        const QString path = m_cloud + "/Completer.xml";
        // The file a planted link points to. It lies outside the cloud folder, and stillPlanted()
        // gets its path again to check it afterwards.
        const QString victim = ovxtest::freshDir("victim") + "/own.txt";
        QVERIFY(ovxtest::plant(kind, path, victim));
        const ovxtest::ChildRun run = ovxtest::runChild("readchild", {command, m_cloud});
        // Exit code 1 is the refusal that is expected; the child's error output is shown for
        // another code.
        QVERIFY2(run.exitCode == 1, qPrintable(run.errors));
        const QString text = read ? "Fehler beim Lesen der Austausch-Datei für Autovervollständigen-Texte\n" + path
                                        + ":\nDie Datei " + what
                                        + "\n\nDie Autovervollständigen-Texte konnten nicht synchronisiert werden."
                                  : "Die Austausch-Datei für Autovervollständigen-Texte\n" + path
                                        + "\nkonnte nicht geschrieben werden.\nDie Datei " + what;
        // The child prints the texts of its boxes as a JSON array, so comparing the whole list
        // also proves that there was exactly one box.
        QCOMPARE(QJsonDocument::fromJson(run.output).toVariant().toStringList(), QStringList{text});
        QVERIFY(ovxtest::stillPlanted(kind, path, victim));
        // System is needed to list FIFOs and broken links, and Hidden would reveal a temporary
        // file left behind.
        QCOMPARE(QDir(m_cloud).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                 QStringList{"Completer.xml"});
        QCOMPARE(localLists(), before);
        QVERIFY(!KAVCompleterSync::lastSyncTime().isValid());
    }

    void createAndRemove()
    {
        setLocalList(German, "Baustoffe/Baustoff", {"Beton"});
        // An empty folder name means there is no cloud folder: nothing is created and the answer
        // is false.
        QVERIFY(!KAVCompleterSync(ovxtest::installedPort()).createCloudFile(QString()));
        QVERIFY(KAVCompleterSync(ovxtest::installedPort()).createCloudFile(m_cloud));
        const QByteArray first = ovxtest::readFile(m_cloud + "/Completer.xml");
        setLocalList(German, "Baustoffe/Baustoff", {"Beton", "Stahl"});
        // An existing file stays as it is.
        QVERIFY(!KAVCompleterSync(ovxtest::installedPort()).createCloudFile(m_cloud));
        // The local list has grown to two words meanwhile, so a second write would show in the
        // bytes.
        QCOMPARE(ovxtest::readFile(m_cloud + "/Completer.xml"), first);

        QVERIFY(QSettings().contains("syncCompleter/lastSyncCompleter"));
        QVERIFY(KAVCompleterSync(ovxtest::installedPort()).removeCloudFile(m_cloud));
        QVERIFY(!QFile::exists(m_cloud + "/Completer.xml"));
        // The stored time goes together with the file. If it stayed, a file created later would be
        // measured against a file that no longer exists.
        QVERIFY(!QSettings().contains("syncCompleter/lastSyncCompleter"));
        // Nothing to delete: false, and a stored time stays.
        KAVCompleterSync::storeLastSyncTime(QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)));
        QVERIFY(!KAVCompleterSync(ovxtest::installedPort()).removeCloudFile(m_cloud));
        QVERIFY(QSettings().contains("syncCompleter/lastSyncCompleter"));
        // The next document writes a fresh file.
        QVERIFY(KAVCompleterSync(ovxtest::installedPort()).createCloudFile(m_cloud));
        // Two words this time: the new file is made from the present local lists, not from what
        // the removed file held.
        QCOMPARE(readCloudFile(m_cloud).value("German/Baustoffe/Baustoff/values/size").toInt(), 2);
    }

    void decision_data()
    {
        QTest::addColumn<bool>("filePresent");
        QTest::addColumn<int>("storedOffset"); // seconds from the file's time; 1000 for none
        QTest::addColumn<bool>("changedHere");
        QTest::addColumn<bool>("merged");
        QTest::addColumn<bool>("written");
        QTest::newRow("no file") << false << 1000 << true << false << true;
        // Without a stored time the file is merged but not written back, even though there are
        // local changes. Their flag stays set, so a later run still writes them.
        QTest::newRow("never merged here") << true << 1000 << true << true << false;
        // The only row in which nothing happens: the file is the one last seen and there is
        // nothing new here.
        QTest::newRow("same time, unchanged") << true << 0 << false << false << false;
        QTest::newRow("same time, changed here") << true << 0 << true << false << true;
        // The stored time lies a minute before that of the file, so somebody else has written
        // since. The file is merged and written back even without a local change.
        QTest::newRow("newer file") << true << -60 << false << true << true;
        QTest::newRow("newer file, changed here") << true << -60 << true << true << true;
    }
    void decision()
    {
        QFETCH(bool, filePresent);
        QFETCH(int, storedOffset);
        QFETCH(bool, changedHere);
        QFETCH(bool, merged);
        QFETCH(bool, written);
        setLocalList(German, "Baustoffe/Baustoff", {"Beton"});
        const QString path = m_cloud + "/Completer.xml";
        // A fixed time in the past, so that a file written during the test has a clearly different
        // one.
        const QDateTime fileAt(QDate(2024, 3, 1), QTime(9, 30, 0));
        if (filePresent) {
            QSettings::SettingsMap cloud;
            addCloudList(cloud, "German/Baustoffe/Baustoff", {"Holz"});
            writeCloudFile(m_cloud, cloud);
            // Has to follow the writing, which gives the file the current time.
            setFileTime(path, fileAt);
        }
        // 1000 is the marker for no stored time, not an offset; the rows use 0 and -60 as real
        // ones.
        if (storedOffset != 1000)
            KAVCompleterSync::storeLastSyncTime(fileAt.addSecs(storedOffset));
        setCompleterTextsChanged(changedHere);
        const QByteArray before = ovxtest::readFile(path);
        ovxtest::RecordedBoxes recorded;
        QVERIFY(KAVCompleterSync(recorded).synchronise(m_cloud));
        QVERIFY(recorded.asked.isEmpty());
        // Holz exists only in the cloud file, so finding it locally shows that a merge took place.
        QCOMPARE(localList(German, "Baustoffe/Baustoff").contains("Holz"), merged);
        QCOMPARE(ovxtest::readFile(path) != before, written);
        if (written) {
            // Beton is the first entry in each written row, because a merge appends the cloud's
            // words behind the local ones. Writing also clears the flag; without it the flag keeps
            // its value.
            QCOMPARE(readCloudFile(m_cloud).value("German/Baustoffe/Baustoff/values/1/centry").toString(),
                     QString("Beton"));
            QVERIFY(!completerTextsChanged());
        } else {
            QCOMPARE(completerTextsChanged(), changedHere);
        }
        // After a merge or a write the stored time must equal the present time of the file. In the
        // remaining row it keeps the value stored above, which is fileAt itself since the offset
        // there is 0.
        if (merged || written)
            QCOMPARE(KAVCompleterSync::lastSyncTime(), fileTime(path));
        else
            QCOMPARE(KAVCompleterSync::lastSyncTime(), fileAt);
    }

    // No cloud folder is an ordinary state, not an error: each operation answers false and no box
    // appears.
    void noFolderNoMessage()
    {
        ovxtest::RecordedBoxes recorded;
        QVERIFY(!KAVCompleterSync(recorded).synchronise(QString()));
        QVERIFY(!KAVCompleterSync(recorded).mergeCloudFile(QString()));
        QVERIFY(!KAVCompleterSync(recorded).writeCloudFile(QString()));
        QVERIFY(!KAVCompleterSync(recorded).removeCloudFile(QString()));
        QVERIFY(recorded.asked.isEmpty());
    }

    void thousandsOfWords()
    {
        QStringList local, cloud;
        for (int i = 0; i < 5000; ++i) {
            // The local list has the numbers 0 to 4999, the cloud 2500 to 7499. Half of the cloud
            // words are known, so 2500 are appended and 7500 remain, with Wort 7499 at the end.
            local << QString("Wort %1").arg(i);
            cloud << QString("Wort %1").arg(i + 2500);
        }
        setLocalList(German, "Baustoffe/Baustoff", local);
        QSettings::SettingsMap map;
        addCloudList(map, "German/Baustoffe/Baustoff", cloud);
        writeCloudFile(m_cloud, map);
        QVERIFY(KAVCompleterSync(ovxtest::installedPort()).mergeCloudFile(m_cloud));
        const QStringList merged = localList(German, "Baustoffe/Baustoff");
        QCOMPARE(merged.size(), 7500);
        QCOMPARE(merged.last(), QString("Wort 7499"));
    }

private:
    // The cloud folder of the running test, replaced by init().
    QString m_cloud;
};

namespace {

// host.db of the Dropbox client, naming root.
void useDropboxFolder(const QString &root)
{
    const QString config = ovxtest::freshDir("dropbox-config");
    QFile file(config + "/host.db");
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The root stands in the second line, Base64 over its UTF-8 bytes; the first line is a filler
    // here.
    file.write("4f6a2c8e0d\n" + root.toUtf8().toBase64() + "\n");
    // Points the search for host.db at the temporary folder, so a Dropbox client installed on the
    // machine plays no part.
    QSettings().setValue("syncCloud/dropboxConfigFolders", QStringList{config});
    QSettings().setValue("syncCloud/activeCloud", 1);
    // The app folder has to exist before a document is opened, otherwise the missing folder would
    // be asked about.
    QVERIFY(QDir().mkpath(root + "/Apps/Tarvelo"));
}

// The program's synchronisation with one diary on the automatic list.
class AutomaticListSync : public KAVExchangeSync
{
public:
    AutomaticListSync()
        : KAVExchangeSync(nullptr)
    {
    }
    // Replaces the stored list of synchronised files by the one the test has set, so the tests
    // decide which diary counts as synchronised.
    QStringList syncFiles() const override { return automatic; }
    QStringList automatic;
};

} // namespace

// Runs the same synchronisation through the main window: opening, saving and closing a diary have
// to trigger it at the right moments.
class TestCompleterCloudWindow : public QObject
{
    Q_OBJECT
private slots:
    // The resources are registered once, before the first main window is built.
    void initTestCase() { kavInitResources(); }
    void init()
    {
        ovxtest::clearSettings();
        setCompleterTextsChanged(false);
        // Matches completer_42, so the lists the window works with are the German ones the tests
        // look at.
        QSettings().setValue("language", 42);
    }

    void openingMergesAndWritesBack()
    {
        const QString root = ovxtest::freshDir("Dropbox");
        useDropboxFolder(root);
        const QString cloud = root + "/Apps/Tarvelo";
        ovxtest::DiaryFixture diary;
        diary.insert("kav", {{"id", 1}, {"name", "Haus"}, {"entrycounter", 0}});
        auto *sync = new AutomaticListSync;
        // The list is filled before the window opens the diary; with an empty one the word lists
        // would not be synchronised.
        sync->automatic = QStringList{diary.path()};
        // Created before the window, so that boxes shown during its construction are recorded too.
        ovxtest::RecordedBoxes recorded;
        kavWireReportEditor();
        RealWindow real(
            [sync](ovxtest::FakeDocuments &documents) { documents.onCreateCloudSync = [sync]() { return sync; }; });
        // The host belongs to the window, so it can be set only after the window exists, and it
        // has to be there before the first document is opened.
        sync->setHost(real->syncHost());

        // The first synchronised opening writes the lists of this computer.
        QCOMPARE(real->openDocument(diary.path(), false, true), ovx::OpenResult::Opened);
        const QString file = cloud + "/Completer.xml";
        QVERIFY(QFile::exists(file));
        QCOMPARE(ovxtest::filesIn(cloud), QStringList{"Completer.xml"});
        const QString weather = "German/Witterung Bewölkung/simple/values/";
        QSettings::SettingsMap map = readCloudFile(cloud);
        // The test stored no word list itself, so this word comes from the lists the program
        // brings along.
        QCOMPARE(map.value(weather + "1/centry").toString(), QString("wolkenlos"));
        QCOMPARE(KAVCompleterSync::lastSyncTime(), fileTime(file));
        QVERIFY(real->closeDocument(false));

        // Another computer added a word.
        const int size = map.value(weather + "size").toInt();
        // Adds one entry in the array layout: with a size of 7 the new word becomes entry 8 and
        // the size 8. Both are needed, since the size tells how many entries are read.
        map.insert(weather + QString::number(size + 1) + "/centry", "diesig");
        map.insert(weather + "size", size + 1);
        writeCloudFile(cloud, map);
        // The file was rewritten within moments, so its time may equal the stored one. Thirty
        // seconds more make it clearly newer, which is what leads to the merge.
        setFileTime(file, KAVCompleterSync::lastSyncTime().addSecs(30));

        QCOMPARE(real->openDocument(diary.path(), false, true), ovx::OpenResult::Opened);
        QVERIFY(localList(German, "Witterung Bewölkung/simple").contains("diesig"));
        KAVCompleter *field = nullptr;
        // The word has to reach the completer in the open window as well, not just the settings;
        // this finds the one for the weather table.
        for (KAVCompleter *completer : real->findChildren<KAVCompleter *>())
            if (completer->tableName() == "Witterung Bewölkung")
                field = completer;
        QVERIFY(field);
        QVERIFY(field->entries().contains("diesig"));
        // The merge was followed by writing back, which changed the time of the file again; the
        // stored time has to follow.
        QCOMPARE(KAVCompleterSync::lastSyncTime(), fileTime(file));
        QVERIFY(recorded.asked.isEmpty());
    }

    void savingAndClosingWriteLocalChanges()
    {
        const QString root = ovxtest::freshDir("Dropbox");
        useDropboxFolder(root);
        const QString cloud = root + "/Apps/Tarvelo";
        ovxtest::DiaryFixture diary;
        diary.insert("kav", {{"id", 1}, {"name", "Haus"}, {"entrycounter", 0}});
        auto *sync = new AutomaticListSync;
        sync->automatic = QStringList{diary.path()};
        ovxtest::RecordedBoxes recorded;
        RealWindow real(
            [sync](ovxtest::FakeDocuments &documents) { documents.onCreateCloudSync = [sync]() { return sync; }; });
        sync->setHost(real->syncHost());
        QCOMPARE(real->openDocument(diary.path(), false, true), ovx::OpenResult::Opened);
        const QString list = "German/Baustoffe/Baustoff/values/";

        setLocalList(German, "Baustoffe/Baustoff", {"Beton", "Stahl"});
        // The flag is set by hand, since the list was changed behind the editor's back. The file
        // has not changed since the opening, so the flag alone leads to the write.
        setCompleterTextsChanged(true);
        QCOMPARE(real->saveDocument(false, true), ovx::SaveResult::Saved);
        QCOMPARE(readCloudFile(cloud).value(list + "2/centry").toString(), QString("Stahl"));
        QVERIFY(!completerTextsChanged());

        setLocalList(German, "Baustoffe/Baustoff", {"Beton", "Stahl", "Holz"});
        // Saving has cleared the flag, so it is needed again for the change made after it.
        setCompleterTextsChanged(true);
        // The window is closed without saving first, so closing itself has to write the third
        // word.
        QVERIFY(real->close());
        QCOMPARE(readCloudFile(cloud).value(list + "3/centry").toString(), QString("Holz"));
        QVERIFY(recorded.asked.isEmpty());
    }

    void damagedCloudFileInARealBox()
    {
        const QString root = ovxtest::freshDir("Dropbox");
        useDropboxFolder(root);
        const QString file = root + "/Apps/Tarvelo/Completer.xml";
        QVERIFY(ovxtest::writeFile(file, "<?xml version=\"1.0\"?>\n<Settings>\n <German>\n  <Baustoffe>"));
        setLocalList(German, "Baustoffe/Baustoff", {"Beton"});
        const QMap<QString, QString> before = localLists();
        ovxtest::DiaryFixture diary;
        diary.insert("kav", {{"id", 1}, {"name", "Haus"}, {"entrycounter", 0}});
        auto *sync = new AutomaticListSync;
        sync->automatic = QStringList{diary.path()};
        RealWindow real(
            [sync](ovxtest::FakeDocuments &documents) { documents.onCreateCloudSync = [sync]() { return sync; }; });
        sync->setHost(real->syncHost());
        // Answers the real message box by pressing OK. It has to be in place before the opening,
        // because that call does not return until the box is closed.
        ovxtest::RealBoxes boxes({{ovxtest::RealBoxes::Click, "OK"}});
        // The damaged word lists are reported, but the diary opens all the same.
        QCOMPARE(real->openDocument(diary.path(), false, true), ovx::OpenResult::Opened);
        QCOMPARE(boxes.titles, QStringList{"Fehler bei Synchronisation der Autovervollständigen-Texte"});
        QVERIFY2(boxes.texts.first().contains(" at line 4"), qPrintable(boxes.texts.first()));
        QVERIFY(boxes.texts.first().contains(QDir::toNativeSeparators(file)));
        QCOMPARE(localLists(), before);
        QVERIFY(!KAVCompleterSync::lastSyncTime().isValid());
    }

    void nothingWithoutSynchronisedDocuments()
    {
        const QString root = ovxtest::freshDir("Dropbox");
        useDropboxFolder(root);
        ovxtest::DiaryFixture diary;
        diary.insert("kav", {{"id", 1}, {"name", "Haus"}, {"entrycounter", 0}});
        ovxtest::RecordedBoxes recorded;
        // Built without a synchronisation that lists the diary, so neither opening nor starting a
        // new document may touch the cloud folder, although Dropbox is set up.
        RealWindow real;
        QCOMPARE(real->openDocument(diary.path(), false, true), ovx::OpenResult::Opened);
        QVERIFY(real->newDocument(false));
        // The folder itself exists, made by useDropboxFolder(), so the empty list means that
        // nothing was written into it.
        QCOMPARE(ovxtest::filesIn(root + "/Apps/Tarvelo"), QStringList());
        QVERIFY(!KAVCompleterSync::lastSyncTime().isValid());
    }

    void firstAndLastDocumentOfTheList()
    {
        const QString root = ovxtest::freshDir("Dropbox");
        useDropboxFolder(root);
        const QString file = root + "/Apps/Tarvelo/Completer.xml";
        ovxtest::RecordedBoxes recorded;
        RealWindow real;
        // Called with no document open: creating the file needs only the cloud folder and the
        // local lists.
        QVERIFY(real->createCloudCompleterFile());
        QVERIFY(QFile::exists(file));
        // The file is there already, so the second call leaves it alone and answers false.
        QVERIFY(!real->createCloudCompleterFile());
        QVERIFY(real->removeCloudCompleterFile());
        QVERIFY(!QFile::exists(file));
        // Removing through the window also clears the stored time, just as removeCloudFile() does.
        QVERIFY(!QSettings().contains("syncCompleter/lastSyncCompleter"));
        QVERIFY(recorded.asked.isEmpty());
    }
};

OVX_TEST_CLASS(TestCompleterXml)
OVX_TEST_CLASS(TestCompleterSync)
OVX_TEST_CLASS(TestCompleterCloudWindow)
#include "tst_completersync.moc"
