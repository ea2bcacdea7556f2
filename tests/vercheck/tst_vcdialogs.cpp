/*
 * Checks the three result dialogs of an update check, numbered 101 (updates found), 102 (errors)
 * and 103 (up to date), first as plain objects and then through their Qt widgets. A RunState made
 * by stateIn carries the language, the silent flag, the folders and the texts; a ResultDialog
 * built on it picks the wording and, when a button is pressed, writes, deletes or leaves a file.
 * The widgets are built on such a ResultDialog, which is declared first so that it outlives them.
 * The folders are fresh ones, so a file found there comes from the test itself. The last test
 * instead reads the text files beside the built program.
 */
#include "fixtures.h"
#include "ovxtest.h"
#include "recordedboxes.h"
#include "vcfiles.h"
#include "vcresultdialog.h"
#include "vctestsupport.h"
#include "vcwidgets.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

using vercheck::ResultDialog;

namespace {
// The state of a finished check. Program and data folder are the same, so a test finds the stored
// file whichever of the two the dialog uses. Only the error text follows the language; the two
// lists are the same in each.
vercheck::RunState stateIn(const QString &folder, bool silent, vercheck::Language language = vercheck::German)
{
    vercheck::RunState s;
    s.silent = silent;
    s.language = language;
    s.programFolder = folder;
    s.dataFolder = folder;
    // Name, installed version and offered version are parted by tabs, and the line ends in CR LF.
    // The tests compare this text to the byte.
    s.updateList = "Ostrand\t 1.0\t Update: 1.1\r\n";
    // This is what a ticked Cancel in 101 stores, unchanged; the expected bytes in
    // buttonsStore_data have to match it.
    s.serverText = "Ostrand:1.1\r\nVelmora:2.2\r\n";
    s.errorText = vercheck::error_text(vercheck::NoConnection, language);
    return s;
}

// The file that a dialog's check box decides about, relative to the data folder. An id other than
// Updates and Errors gives msg2.txt, which here is UpToDate.
QString fileOf(ResultDialog::Id id)
{
    return id == ResultDialog::Updates ? "versions_known.txt" : id == ResultDialog::Errors ? "msg1.txt" : "msg2.txt";
}
} // namespace

// Lets an Id be a column of test data. It has to stand at global scope and before the first
// addColumn or QFETCH with this type.
Q_DECLARE_METATYPE(ResultDialog::Id)

class TestVcDialogs : public QObject
{
    Q_OBJECT
private slots:
    void texts_data()
    {
        // The number is cast to vercheck::Language in the test: 1 gives the German texts, 2 the
        // English and 3 the Spanish ones.
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("velmora");
        QTest::addColumn<QString>("checkBox");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("upToDate");
        QTest::addColumn<QString>("download");
        QTest::newRow("German") << 1 << false << "&Nicht mehr anzeigen"
                                << QString::fromUtf8("Die Update-Prüfung ist aufgrund folgender Fehler fehlgeschlagen:")
                                << "Ihre Programme sind auf dem aktuellen Stand."
                                << QString::fromUtf8("Laden Sie die Setup-Datei der Freeware herunter, schließen Sie "
                                                     "alle Tarvelo Programme und starten Sie die Setup-Datei.");
        QTest::newRow("English") << 2 << false << "&Don't show again"
                                 << "The check for updates failed due to the following errors:"
                                 << "Your programs are up to date."
                                 << "Download the Freeware setup file, close the Ostrel program and execute the setup file.";
        QTest::newRow("Spanish") << 3 << false << "&No mostrar este aviso de nuevo"
                                 << QString::fromUtf8("La prueba de actualizaciones falló por los siguientes errores:")
                                 << QString::fromUtf8("Su programa está en el último estado.")
                                 << QString::fromUtf8("Por favor descargue el Freeware archivo de instalación, cierre el "
                                                      "programa Ostrano y inicie la instalación con un doble clic.");
        // In German only the up-to-date sentence differs from the first row; the download sentence
        // already speaks of all programs. In English and Spanish both sentences change.
        QTest::newRow("Velmora") << 1 << true << "&Nicht mehr anzeigen"
                                 << QString::fromUtf8("Die Update-Prüfung ist aufgrund folgender Fehler fehlgeschlagen:")
                                 << "Ihr Fendrix ist auf dem aktuellen Stand."
                                 << QString::fromUtf8("Laden Sie die Setup-Datei der Freeware herunter, schließen Sie "
                                                      "alle Tarvelo Programme und starten Sie die Setup-Datei.");
        // Velmora in English or Spanish: its own product, and no diary program named.
        QTest::newRow("Velmora, English") << 2 << true << "&Don't show again"
                                          << "The check for updates failed due to the following errors:"
                                          << "Your Fendrix is up to date."
                                          << "Download the Freeware setup file, close all Tarvelo programs and execute "
                                             "the setup file.";
        QTest::newRow("Velmora, Spanish") << 3 << true << "&No mostrar este aviso de nuevo"
                                          << QString::fromUtf8("La prueba de actualizaciones falló por los siguientes "
                                                               "errores:")
                                          << QString::fromUtf8("Su Fendrix está en el último estado.")
                                          << QString::fromUtf8("Por favor descargue el Freeware archivo de instalación, "
                                                               "cierre todos los programas de Tarvelo e inicie la "
                                                               "instalación con un doble clic.");
    }
    void texts()
    {
        QFETCH(int, language);
        QFETCH(bool, velmora);
        QFETCH(QString, checkBox);
        QFETCH(QString, heading);
        QFETCH(QString, upToDate);
        QFETCH(QString, download);
        vercheck::RunState s = stateIn(ovxtest::freshDir(), true, vercheck::Language(language));
        // Set before the dialogs are built, as each of them takes the state in its constructor.
        s.velmoraMode = velmora;
        const ResultDialog updates(ResultDialog::Updates, s);
        const ResultDialog errors(ResultDialog::Errors, s);
        const ResultDialog upToDateDialog(ResultDialog::UpToDate, s);
        QCOMPARE(ResultDialog::title(), QString("Tarvelo Update"));
        QCOMPARE(updates.checkBoxText(), checkBox);
        QCOMPARE(errors.headingText(), heading);
        QCOMPARE(errors.listText(), s.errorText);
        QCOMPARE(upToDateDialog.headingText(), upToDate);
        QCOMPARE(updates.downloadMessage(), download);
        // The dialog object hands the list on with its CR LF; the widget test expects a single LF,
        // as QTextEdit gives its plain text back.
        QCOMPARE(updates.listText(), QString("Ostrand\t 1.0\t Update: 1.1\r\n"));
    }

    // What a button stores: silent mode only, ticked writes, unticked deletes (102, 103) or
    // leaves (101); the close box stores nothing.
    void buttonsStore_data()
    {
        // Each row starts with a file holding "old", so the three outcomes can be told apart:
        // "old" means left alone, another text means written, and a null array means deleted. The
        // result is 1 for a pressed button and 0 for the close box, whatever was stored.
        QTest::addColumn<ResultDialog::Id>("id");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<int>("button"); // 0: close box
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QByteArray>("file"); // null: the file is gone
        QTest::addColumn<int>("result");
        const QByteArray old = "old";
        const QByteArray server = "Ostrand:1.1\r\nVelmora:2.2\r\n";
        // Button 2 is Cancel. With silent mode and a tick, "old" is replaced by the server text,
        // and the result is 1 although the button is Cancel.
        QTest::newRow("101 ticked Cancel stores the list") << ResultDialog::Updates << true << 2 << true << server << 1;
        QTest::newRow("101 unticked Cancel leaves it") << ResultDialog::Updates << true << 2 << false << old << 1;
        QTest::newRow("101 interactive stores nothing") << ResultDialog::Updates << false << 2 << true << old << 1;
        QTest::newRow("101 close box stores nothing") << ResultDialog::Updates << true << 0 << true << old << 0;
        QTest::newRow("102 ticked OK") << ResultDialog::Errors << true << 1 << true << QByteArray("no messages") << 1;
        // QByteArray() is null, not merely empty: the file must be gone, and an empty file would
        // fail the row.
        QTest::newRow("102 unticked OK deletes") << ResultDialog::Errors << true << 1 << false << QByteArray() << 1;
        QTest::newRow("102 interactive leaves") << ResultDialog::Errors << false << 1 << false << old << 1;
        QTest::newRow("102 close box leaves") << ResultDialog::Errors << true << 0 << false << old << 0;
        QTest::newRow("103 ticked OK") << ResultDialog::UpToDate << true << 1 << true << QByteArray("no messages") << 1;
        QTest::newRow("103 unticked OK deletes") << ResultDialog::UpToDate << true << 1 << false << QByteArray() << 1;
        QTest::newRow("103 interactive leaves") << ResultDialog::UpToDate << false << 1 << true << old << 1;
        QTest::newRow("103 close box leaves") << ResultDialog::UpToDate << true << 0 << true << old << 0;
    }
    void buttonsStore()
    {
        QFETCH(ResultDialog::Id, id);
        QFETCH(bool, silent);
        QFETCH(int, button);
        QFETCH(bool, checked);
        QFETCH(QByteArray, file);
        QFETCH(int, result);
        const QString dir = ovxtest::freshDir();
        const QString path = dir + "/" + fileOf(id);
        // Without this file, "deletes" and "leaves" would look the same afterwards.
        QVERIFY(ovxtest::writeFile(path, "old"));
        const vercheck::RunState s = stateIn(dir, silent);
        ResultDialog dialog(id, s);
        // 0 is not a button of the dialog, so it is never cast to one; it takes the path of the
        // close box instead.
        const int r = button ? dialog.press(ResultDialog::Button(button), checked) : dialog.closeBox();
        QCOMPARE(r, result);
        // The test is for null and not for empty, in line with the rows that expect no file.
        QCOMPARE(QFile::exists(path), !file.isNull());
        if (!file.isNull())
            QCOMPARE(ovxtest::readFile(path), file);
    }

    void updateOpensTheDownload_data()
    {
        // The results are the opener's answers in turn, one for each address expected. A true ends
        // the attempts; a false leads on to the next address.
        QTest::addColumn<int>("language");
        QTest::addColumn<QList<bool>>("results");
        QTest::addColumn<QStringList>("urls");
        QTest::addColumn<bool>("warned");
        QTest::newRow("German setup") << 1 << QList<bool>{true} << QStringList{"https://www.tarvelo.example/download/tarvelo.exe"}
                                      << false;
        // The setup file does not open, the download page does: two addresses and no warning.
        QTest::newRow("English fallback") << 2 << QList<bool>{false, true}
                                          << QStringList{"https://www.tarvelo.example/download/ostrel.exe",
                                                         "https://www.ostrel.example/download.php"}
                                          << false;
        // Both addresses fail, so the warning is the only sign the user gets.
        QTest::newRow("Spanish, nothing opens") << 3 << QList<bool>{false, false}
                                                << QStringList{"https://www.tarvelo.example/download/ostrano.exe",
                                                               "https://www.ostrano.example/download.php"}
                                                << true;
    }
    void updateOpensTheDownload()
    {
        QFETCH(int, language);
        QFETCH(QList<bool>, results);
        QFETCH(QStringList, urls);
        QFETCH(bool, warned);
        // This recorder and the opener below have to be in place before the press, which shows its
        // boxes and opens its addresses before it returns.
        ovxtest::RecordedBoxes recorded;
        vctest::UrlRecordingOpener opener;
        opener.results = results;
        const vercheck::RunState s = stateIn(ovxtest::freshDir(), false, vercheck::Language(language));
        ResultDialog dialog(ResultDialog::Updates, s);
        // The result is 1 in all rows, also where no address could be opened.
        QCOMPARE(dialog.press(ResultDialog::MainButton, false), 1);
        QStringList opened;
        for (const QUrl &u : opener.urls)
            opened << u.toString();
        QCOMPARE(opened, urls);
        // The download message comes in each row; the warning is a second box, only after the last
        // address has failed.
        QCOMPARE(recorded.asked.size(), warned ? 2 : 1);
        QCOMPARE(recorded.asked.at(0).icon, ovx::BoxIcon::Information);
        QCOMPARE(recorded.asked.at(0).title, QString("Update"));
        QCOMPARE(recorded.asked.at(0).text, dialog.downloadMessage());
        // No widget was made for this dialog, so the box has no window to belong to.
        QVERIFY(!recorded.asked.at(0).window);
        if (warned) {
            QCOMPARE(recorded.asked.at(1).icon, ovx::BoxIcon::Warning);
            QVERIFY(!recorded.asked.at(1).text.isEmpty());
        }
    }

    // The widgets: controls, texts and the check box shown only in silent mode.
    void widgets_data()
    {
        QTest::addColumn<ResultDialog::Id>("id");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("editText");
        // The CR LF of the list has become one LF in the text field.
        QTest::newRow("101") << ResultDialog::Updates << QStringList{"&Update...", "&Cancel"} << "updateList"
                             << "Ostrand\t 1.0\t Update: 1.1\n";
        // The error line for a missing connection, in German because stateIn is called without a
        // language.
        QTest::newRow("102") << ResultDialog::Errors << QStringList{"OK"} << "errorLines"
                             << "- Es wurde keine Internet-Verbindung gefunden.\n";
        QTest::newRow("103") << ResultDialog::UpToDate << QStringList{"OK"} << "message"
                             << "Ihre Programme sind auf dem aktuellen Stand.";
    }
    void widgets()
    {
        QFETCH(ResultDialog::Id, id);
        QFETCH(QStringList, buttons);
        QFETCH(QString, edit);
        QFETCH(QString, editText);
        // Both modes run in each row, since the check box is the one control that depends on them.
        for (const bool silent : {true, false}) {
            const vercheck::RunState s = stateIn(ovxtest::freshDir(), silent);
            ResultDialog dialog(id, s);
            const auto widget = vercheck::create_dialog_widget(dialog);
            // Needed before the check of the check box: a child of a window not shown counts as
            // invisible, in silent mode too.
            widget->show();
            QCOMPARE(widget->windowTitle(), QString("Tarvelo Update"));
            QStringList texts;
            for (QPushButton *b : widget->findChildren<QPushButton *>())
                texts << b->text();
            // The order matters as well as the texts, because the first button found must be the
            // default one: "&Update..." in 101, OK in the others.
            QCOMPARE(texts, buttons);
            QVERIFY(widget->findChildren<QPushButton *>().first()->isDefault());
            auto *text = widget->findChild<QTextEdit *>(edit);
            QVERIFY(text);
            QVERIFY(text->isReadOnly());
            QCOMPARE(text->toPlainText(), editText);
            auto *check = widget->findChild<QCheckBox *>("checkBox");
            QCOMPARE(check->text(), QString("&Nicht mehr anzeigen"));
            // In interactive mode the check box still exists with its text, but is hidden.
            QCOMPARE(check->isVisible(), silent);
        }
    }

    void errorHeadingWidget()
    {
        const vercheck::RunState s = stateIn(ovxtest::freshDir(), true);
        ResultDialog dialog(ResultDialog::Errors, s);
        vercheck::ErrorDialog widget(dialog);
        // The heading is a text field apart from the error lines, so it is looked up by its own
        // name.
        QCOMPARE(widget.findChild<QTextEdit *>("heading")->toPlainText(),
                 QString::fromUtf8("Die Update-Prüfung ist aufgrund folgender Fehler fehlgeschlagen:"));
    }

    void widgetButtonsPassTheCheckBox()
    {
        const QString dir = ovxtest::freshDir();
        const vercheck::RunState s = stateIn(dir, true);
        ResultDialog dialog(ResultDialog::Errors, s);
        vercheck::ErrorDialog widget(dialog);
        widget.show();
        widget.findChild<QCheckBox *>("checkBox")->setChecked(true);
        // The click takes the whole path: the widget hands its tick to the ResultDialog, which
        // writes the file, and then closes with the result of the press. The folder was empty, so
        // msg1.txt can only come from this click.
        widget.findChild<QPushButton *>("okButton")->click();
        QCOMPARE(widget.result(), 1);
        QVERIFY(!widget.isVisible());
        QCOMPARE(ovxtest::readFile(dir + "/msg1.txt"), QByteArray("no messages"));
    }

    // Esc is Cancel in 101 and does nothing in 102 and 103; the close box stores nothing.
    void escapeAndCloseBox_data()
    {
        QTest::addColumn<ResultDialog::Id>("id");
        QTest::addColumn<bool>("escapeCloses");
        QTest::newRow("101") << ResultDialog::Updates << true;
        QTest::newRow("102") << ResultDialog::Errors << false;
        QTest::newRow("103") << ResultDialog::UpToDate << false;
    }
    void escapeAndCloseBox()
    {
        QFETCH(ResultDialog::Id, id);
        QFETCH(bool, escapeCloses);
        const QString dir = ovxtest::freshDir();
        const QString path = dir + "/" + fileOf(id);
        const vercheck::RunState s = stateIn(dir, true);
        ResultDialog dialog(id, s);
        {
            // The inner block destroys the first widget before a second one is built on the same
            // dialog.
            const auto widget = vercheck::create_dialog_widget(dialog);
            widget->show();
            // With the tick set, Cancel stores the server text and the close box stores nothing,
            // so the file shows which of the two Esc stands for.
            widget->findChild<QCheckBox *>("checkBox")->setChecked(true);
            QTest::keyClick(widget.get(), Qt::Key_Escape);
            // A plain QDialog closes on Esc, so 102 and 103 have to hold the key back; in 101 the
            // widget is hidden at once.
            QCOMPARE(widget->isVisible(), !escapeCloses);
            if (escapeCloses) {
                QCOMPARE(widget->result(), 1);
                QCOMPARE(ovxtest::readFile(path), s.serverText);
            }
        }
        // Takes away what Esc stored in 101, so that a file found at the end could only come from
        // the close box. In 102 and 103 there is nothing to remove.
        QFile::remove(path);
        const auto widget = vercheck::create_dialog_widget(dialog);
        widget->show();
        widget->findChild<QCheckBox *>("checkBox")->setChecked(true);
        // A new QDialog already has the result 0. With 5 set first, the 0 read after closing
        // proves that closing set it.
        widget->setResult(5);
        // close() returns true only if the widget accepts it: 102 and 103 refuse Esc but must
        // still let the close box through.
        QVERIFY(widget->close());
        QCOMPARE(widget->result(), 0);
        QVERIFY(!QFile::exists(path));
    }

    // The installation beside the program in the build tree.
    void installedFiles()
    {
        const QString bin = ovxtest::buildDir() + "/bin";
        const std::optional<QByteArray> config = vercheck::read_whole_file(bin + "/config.txt");
        // The read gives an empty optional on failure. QVERIFY leaves the test then, so the
        // optional is not dereferenced without a value.
        QVERIFY(config);
        const vercheck::Lines lines = vercheck::split_lines(*config, '\n', 3);
        QCOMPARE(lines.size(), 3);
        // A slash must be there with at least one character before it: position 0 fails, and so
        // does -1 for no slash.
        QVERIFY(lines.first().indexOf('/') > 0);
        const std::optional<QByteArray> versions = vercheck::read_whole_file(bin + "/versions.txt");
        QVERIFY(versions);
        const vercheck::Lines installed = vercheck::split_lines(*versions, '\n', 20);
        // The result is an index, so 0, the first line, counts as found.
        QVERIFY(vercheck::find_entry(installed, installed.size(), "Ostrand") >= 0);
        QVERIFY(vercheck::find_entry(installed, installed.size(), "Velmora") >= 0);
    }
};

OVX_TEST_CLASS(TestVcDialogs)
#include "tst_vcdialogs.moc"
