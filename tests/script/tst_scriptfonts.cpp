// fontcreate.js from fonts.txt: the line rules of the list, the built-in list, and a generated
// script that registers fonts and nothing else, written to the user's own folder.
#include "fixtures.h"
#include "kavscriptenv.h"
#include "ovxtest.h"
#include "scriptfolder.h"

namespace {
// Compared character by character with the generated text, so the blank at the start and the one
// before the line break both count.
const QString Head = QStringLiteral(" function createFonts() { \n");
const QString Tail = QStringLiteral("}\n");

// Builds one expected line of the function body; several fonts are several of these strings
// joined.
QString call(const QString &args)
{
    return QStringLiteral("  print.manager.createFont(%1);\n").arg(args);
}
} // namespace

// Checks the text of the generated createFonts() function. The table feeds single lists to
// fontScriptText and compares the whole result with Head, the expected calls and Tail. The other
// two tests cover the case without a list and the way from fonts.txt in the scripts folder to the
// written file.
class TestScriptFonts : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }

    void fontListLines_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QString>("body");
        QTest::newRow("empty") << QByteArray("") << QString();
        QTest::newRow("comments only") << QByteArray(";f1,Arial,70,1,0\n;\n") << QString();
        // Five fields are the minimum: name, family, size, bold, italic. Further ones are ignored,
        // as the next row shows.
        QTest::newRow("four fields skipped") << QByteArray("f1,Arial,70,1\n") << QString();
        QTest::newRow("eight fields, bold") << QByteArray("f1,Arial,70,1,0,x,y,z\n")
                                            << call("\"f1\", \"Arial\", [print.flags.UNIT_LOMETRIC, 70], true, false");
        QTest::newRow("italic") << QByteArray("f2i,Arial,37,0,1\r\n")
                                << call("\"f2i\", \"Arial\", [print.flags.UNIT_LOMETRIC, 37], false, true");
        // An empty flag counts as true; only a plain 0 gives false in these rows.
        QTest::newRow("empty flags are true") << QByteArray("f,Arial,30,,")
                                              << call("\"f\", \"Arial\", [print.flags.UNIT_LOMETRIC, 30], true, true");
        // The blank before the semicolon makes the line a font named " ;x". The blank in " 0"
        // likewise makes the bold flag true, while the italic field 0 stays false.
        QTest::newRow("blank then semicolon is no comment")
            << QByteArray(" ;x,Liberation Sans,20, 0,0\n")
            << call("\" ;x\", \"Liberation Sans\", [print.flags.UNIT_LOMETRIC, 20], true, false");
        // Quotes and backslashes are escaped, so the name cannot end its string literal and add
        // calls to the script.
        QTest::newRow("quotes stay text") << QByteArray("a\"); evil(); (\",Ar\\ial,20,0,0\n")
                                          << call("\"a\\\"); evil(); (\\\"\", \"Ar\\\\ial\", [print.flags.UNIT_LOMETRIC, 20], false, false");
        // The size goes into the script without quotes, so a line whose size is not a number is
        // dropped whole.
        QTest::newRow("size that is no number") << QByteArray("f,Arial,70);evil(,0,0\n") << QString();
        QTest::newRow("umlaut family") << QByteArray("f,Schrift Ä,41,1,0\n")
                                       << call("\"f\", \"Schrift Ä\", [print.flags.UNIT_LOMETRIC, 41], true, false");
        // 2 characters before the name, 990 in it and 8 behind it make 1000 with the line break,
        // so 999 without it.
        QByteArray lines999 = "f," + QByteArray(990, 'A') + ",10,0,0\n";
        QCOMPARE(lines999.size(), 1000);
        QTest::newRow("999 characters") << lines999
                                        << call("\"f\", \"" + QString(990, 'A') + "\", [print.flags.UNIT_LOMETRIC, 10], false, false");
        // One A more gives 1000 characters without the line break. The list ends there: font a
        // stays, and b on the next line is lost.
        QTest::newRow("1000 characters end the list")
            << QByteArray("a,Arial,10,0,0\nf," + QByteArray(991, 'A') + ",10,0,0\nb,Arial,10,0,0\n")
            << call("\"a\", \"Arial\", [print.flags.UNIT_LOMETRIC, 10], false, false");
    }
    void fontListLines()
    {
        QFETCH(QByteArray, list);
        QFETCH(QString, body);
        // The list is passed by address because no list and an empty list differ: an empty one
        // gives a function without calls, a null pointer the built-in fonts.
        QCOMPARE(KAVScriptEnv::fontScriptText(&list), Head + body + Tail);
    }

    // Without a list, the seven built-in fonts.
    void builtInList()
    {
        const QString text = KAVScriptEnv::fontScriptText(nullptr);
        // The count fixes all seven; the text is compared only for the first two and the last.
        QCOMPARE(text.count("print.manager.createFont("), 7);
        QVERIFY(text.startsWith(Head + call("\"f1\", \"Arial\", [print.flags.UNIT_LOMETRIC, 70], true, false")
                                + call("\"f2\", \"Arial\", [print.flags.UNIT_LOMETRIC, 37], false, false")));
        QVERIFY(text.endsWith(call("\"f5\", \"Arial\", [print.flags.UNIT_LOMETRIC, 30], false, false") + Tail));
    }

    // The script goes to the user's folder; the scripts folder is left as it is.
    void writtenToTheUsersFolder()
    {
        ScriptFolder scripts;
        QVERIFY(scripts.write("fonts.txt", "f9,Arial,50,0,0\n"));
        KAVScriptEnv::writeFontScript();
        const QString written = KAVScriptEnv::generatedScriptsFolder() + "/fontcreate.js";
        QCOMPARE(QString::fromUtf8(ovxtest::readFile(written)),
                 Head + call("\"f9\", \"Arial\", [print.flags.UNIT_LOMETRIC, 50], false, false") + Tail);
        QVERIFY(!QFile::exists(scripts.path("fontcreate.js")));
        // The file must also lie outside the build folder.
        QVERIFY(!written.startsWith(ovxtest::buildDir()));
    }
};
OVX_TEST_CLASS(TestScriptFonts)

#include "tst_scriptfonts.moc"
