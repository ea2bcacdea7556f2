// The globals gui and io: message boxes with their button values, file dialogs, streams and
// where they may reach, and the documents a script may open with the desktop.
#include "filechooser.h"
#include "fixtures.h"
#include "kavscriptapis.h"
#include "kavscriptenv.h"
#include "ovxtest.h"
#include "privatetemp.h"
#include "recordingopener.h"
#include "recordedboxes.h"
#include "scriptdiary.h"
#include "scriptfolder.h"

#include <QScriptEngine>
#include <QSignalSpy>

namespace {
// Runs the text as common.js of a named run (with the document, if any); the error reports
// are returned.
QStringList runCommon(const QString &text, KAVDocument *document = nullptr)
{
    ScriptFolder scripts;
    scripts.write("common.js", text);
    scripts.write("empty.js", QString());
    KAVScriptEnv env;
    QStringList errors;
    QObject::connect(&env, &KAVScriptEnv::scriptErrorOccurred,
                     [&](const QString &, int line, const QString &message) {
                         errors << QString::number(line) + ": " + message;
                     });
    env.runNamedScript(document, "empty.js", QString());
    return errors;
}

// A fresh file in the process's temporary folder, where scripts may write.
QString tempPath(const QString &name)
{
    const QString path = ovx::privateTempDir() + "/" + name;
    QFile::remove(path);
    return path;
}
} // namespace

class TestScriptFiles : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }

    void flagValues()
    {
        QScriptEngine engine;
        KAVScriptFileGrants grants;
        KAVScriptGuiAPI::install(&engine, &grants);
        KAVScriptIoAPI::install(&engine, &grants);
        QCOMPARE(engine.evaluate("[gui.flags.Ok, gui.flags.Cancel, gui.flags.Yes, gui.flags.No].join()").toString(),
                 QString("1024,4194304,16384,65536"));
        QCOMPARE(engine.evaluate("[io.flags.ReadOnly, io.flags.WriteOnly, io.flags.ReadWrite, io.flags.Append, "
                                 "io.flags.Truncate, io.flags.Text].join()")
                     .toString(),
                 QString("1,2,3,4,8,16"));
    }

    // A question with Yes and No answers with the value of the button pressed.
    void questionReturnsTheButtonPressed()
    {
        const QString out = tempPath("answers.txt");
        ovxtest::RecordedBoxes recorded;
        recorded.answer(ovx::BoxButton::Yes);
        recorded.answer(ovx::BoxButton::No);
        QCOMPARE(runCommon(QString("var s = io.api.openFileStream('%1', io.flags.WriteOnly);\n"
                                   "s.write(gui.api.question('Frage', 'Ja?', gui.flags.Yes + gui.flags.No) + ' ');\n"
                                   "s.write(gui.api.question('Frage', 'Nein?', gui.flags.Yes + gui.flags.No));\n")
                               .arg(out)),
                 QStringList());
        QCOMPARE(ovxtest::readFile(out), QByteArray("16384 65536"));
        QCOMPARE(recorded.texts(), (QStringList{"Ja?", "Nein?"}));
        QCOMPARE(recorded.asked.at(0).icon, ovx::BoxIcon::Question);
        QCOMPARE(recorded.asked.at(0).defaultButton, ovx::BoxButton::None);
    }

    // Text written without flush reaches the file when the run ends; Truncate empties a file.
    void streamsWriteTruncateAndRead()
    {
        const QString path = tempPath("stream.txt");
        QVERIFY(ovxtest::writeFile(path, "alter Inhalt, lang genug\n"));
        QCOMPARE(runCommon(QString("var s = io.api.openFileStream('%1', io.flags.WriteOnly + io.flags.Truncate + "
                                   "io.flags.Text);\ns.write('Zeile 1\\nZeile 2');\n")
                               .arg(path)),
                 QStringList());
        QCOMPARE(ovxtest::readFile(path), QByteArray("Zeile 1\nZeile 2"));

        const QString out = tempPath("read.txt");
        QCOMPARE(runCommon(QString("var r = io.api.openFileStream('%1', io.flags.ReadOnly + io.flags.Text);\n"
                                   "var w = io.api.openFileStream('%2', io.flags.WriteOnly);\n"
                                   "var a = r.readLine(); var b = r.readLine(); var c = r.readLine();\n"
                                   "w.write([a, b, '[' + c + ']', r.atEnd(), r.seek(2), r.read(3), r.pos()].join('|'));\n")
                               .arg(path, out)),
                 QStringList());
        QCOMPARE(ovxtest::readFile(out), QByteArray("Zeile 1|Zeile 2|[]|true|true|ile|5"));
    }

    // A missing file gives null; so does a file outside the temporary folder that the user did
    // not choose, which stays untouched.
    void streamsReachOnlyTemporaryAndChosenFiles()
    {
        const QString out = tempPath("results.txt");
        const QString home = ovxtest::freshDir("home") + "/notiz.txt";
        QVERIFY(ovxtest::writeFile(home, "privat"));
        QCOMPARE(runCommon(QString("var w = io.api.openFileStream('%1', io.flags.WriteOnly);\n"
                                   "w.write([io.api.openFileStream('%2', io.flags.ReadOnly),\n"
                                   "         io.api.openFileStream('%3', io.flags.WriteOnly + io.flags.Truncate),\n"
                                   "         io.api.openFileStream('%4/../../notiz.txt', io.flags.ReadOnly)].map(String).join());\n")
                               .arg(out, tempPath("fehlt.txt"), home, ovx::privateTempDir())),
                 QStringList());
        QCOMPARE(ovxtest::readFile(out), QByteArray("null,null,null"));
        QCOMPARE(ovxtest::readFile(home), QByteArray("privat"));

        // Chosen in the save dialog of the same run: the script may write it.
        ovx::FileChoice seen;
        ovx::setFileChooser([&](const ovx::FileChoice &choice) {
            seen = choice;
            return home;
        });
        QCOMPARE(runCommon("var p = gui.api.getSaveFileName('Text (*.txt)');\n"
                           "var s = io.api.openFileStream(p, io.flags.WriteOnly + io.flags.Truncate);\n"
                           "s.write('vom Script');\n"),
                 QStringList());
        ovx::setFileChooser({});
        QCOMPARE(seen.kind, ovx::FileChoice::SaveFile);
        QCOMPARE(seen.caption, QString("Datei speichern"));
        QCOMPARE(seen.filter, QString("Text (*.txt)"));
        QCOMPARE(ovxtest::readFile(home), QByteArray("vom Script"));
    }

    // document.createImage reads a picture only where streams may: a picture elsewhere is not
    // read into the diary; one the user chose in the run's open dialog is.
    void createImageReachesOnlyGrantedFiles()
    {
        ScriptDiary d;
        QVERIFY(d.doc);
        const QString home = ovxtest::freshDir("home") + "/privat.png";
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        QVERIFY(picture.save(home));
        const int images = d.diary.scalar("SELECT count(*) FROM image").toInt();
        const QString out = tempPath("ids.txt");
        // A link in the temporary folder leads to the picture outside it.
        const QString link = tempPath("link.png");
        QVERIFY(QFile::link(home, link));
        ovx::setFileChooser([&](const ovx::FileChoice &) { return home; });
        QCOMPARE(runCommon(QString("var ids = [document.createImage('%1'), document.createImage('%2')];\n"
                                   "ids.push(document.createImage(gui.api.getOpenFileName('Bilder (*.png)')));\n"
                                   "io.api.openFileStream('%3', io.flags.WriteOnly).write(ids.map(function(id) {\n"
                                   "    return id > 0 ? 'neu' : String(id); }).join());\n")
                               .arg(home, link, out),
                           d.doc),
                 QStringList());
        ovx::setFileChooser({});
        QFile::remove(link);
        QCOMPARE(ovxtest::readFile(out), QByteArray("-1,-1,neu"));
        QCOMPARE(d.diary.scalar("SELECT count(*) FROM image").toInt(), images + 1);
    }

    // Documents open with the desktop; programs and scripts are refused with a warning.
    void shellExecOpensDocumentsOnly()
    {
        const QString page = tempPath("album.html");
        const QString program = tempPath("run.sh");
        const QString flagged = tempPath("looks-like-text.txt");
        QVERIFY(ovxtest::writeFile(page, "<html></html>"));
        QVERIFY(ovxtest::writeFile(program, "#!/bin/sh\n"));
        QVERIFY(ovxtest::writeFile(flagged, "#!/bin/sh\n"));
        QFile(flagged).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ovxtest::RecordingOpener opener;
        ovxtest::RecordedBoxes recorded;
        QCOMPARE(runCommon(QString("gui.api.shellExec('%1'); gui.api.shellExec('%2'); gui.api.shellExec('%3');")
                               .arg(page, program, flagged)),
                 QStringList());
        QCOMPARE(opener.opened, QStringList{page});
        QCOMPARE(recorded.asked.size(), 2);
        QCOMPARE(recorded.asked.at(0).text, QString("Die Datei run.sh ist ein Programm oder Skript und wird nicht geöffnet."));
    }
};
OVX_TEST_CLASS(TestScriptFiles)

#include "tst_scriptfiles.moc"
