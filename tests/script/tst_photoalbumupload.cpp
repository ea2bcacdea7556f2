// "Fotoalbum hochladen" against a real FTP server on 127.0.0.1: the album's files in their order,
// the status line, failures and name clashes, the address of the album, Cancel, and what the
// settings keep.
#include "dialogrunner.h"
#include "kavphotoalbumstate.h"
#include "fixtures.h"
#include "kavftphandler.h"
#include "kavphotoalbumuploaddialog.h"
#include "languagefixture.h"
#include "ovxsecretstore.h"
#include "ovxtest.h"
#include "scriptdiary.h"
#include "recordedboxes.h"
#include "scriptfolder.h"
#include "testftpserver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QSpinBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTimer>

namespace {
// The boxes and the status line in one log, in the order the user sees them.
struct UploadLog : ovxtest::RecordedBoxes {
    // Box questions and status texts share this one list, so a test can check that a question came
    // between two given steps; a box entry reads "box title: text".
    QStringList log;
    ovx::Reply ask(const ovx::Message &request) override
    {
        // The entry is written before the base class answers, so the box stands ahead of the
        // status texts that its answer leads to.
        log << QStringLiteral("box %1: %2").arg(request.title, request.text);
        return ovxtest::RecordedBoxes::ask(request);
    }
    void follow(KAVPhotoAlbumUploadDialog *dialog)
    {
        // The connection has no receiver object and captures this, so the log must outlive the
        // dialog. The tests declare the log first and the dialog after it, which destroys them in
        // the right order.
        QObject::connect(dialog, &KAVPhotoAlbumUploadDialog::statusChanged, [this](const QString &text) {
            // The rising percentages are one step.
            const QString entry = text.startsWith(QStringLiteral("Hochladen:  ")) ? QStringLiteral("progress") : text;
            // Only a "progress" directly after another "progress" is dropped. Progress texts have
            // two blanks after the colon and "Hochladen: 0%" has one, so the start of each file
            // stays an entry of its own. The test for an empty log must come first, because last()
            // needs an entry.
            if (log.isEmpty() || log.last() != entry || entry != QStringLiteral("progress"))
                log << entry;
        });
    }
    // Works on a copy, so the full log can still be asked whether progress was reported. How often
    // it comes between two steps is not part of the expected sequence.
    QStringList withoutProgress() const
    {
        QStringList out = log;
        out.removeAll(QStringLiteral("progress"));
        return out;
    }
};

// Records the success dialog instead of running it.
struct SuccessRecorder {
    // One address per success dialog, in the order they were run; an empty list means that no
    // upload was announced as successful.
    QStringList addresses;
    SuccessRecorder()
    {
        // The runner is not tied to one dialog and captures this, so the recorder must stay in
        // place while a dialog may run. It answers Rejected for whatever dialog it gets, but takes
        // an address only from the success dialog.
        ovx::setDialogRunner([this](QDialog *dialog) {
            if (auto *success = qobject_cast<KAVPhotoAlbumUploadSuccessDialog *>(dialog))
                addresses << success->address();
            return int(QDialog::Rejected);
        });
    }
    // Takes the runner out again; otherwise a dialog of a later test would call into a destroyed
    // recorder.
    ~SuccessRecorder() { ovx::setDialogRunner({}); }
};

// Reads the upload order from the server's command log. The names are as sent, so a photo's name
// lacks the folder fotos_images, and a file sent twice appears twice.
QStringList storedNames(const ovxtest::TestFtpServer &server)
{
    QStringList names;
    for (const QString &line : server.commands()) {
        // "STOR " has five characters, so mid(5) turns "STOR fotos.html" into "fotos.html".
        if (line.startsWith(QStringLiteral("STOR ")))
            names << line.mid(5);
    }
    return names;
}

// A dialog on an own server, filled in.
void fillOwnServer(KAVPhotoAlbumUploadDialog &dialog, const ovxtest::TestFtpServer &server, const QString &target,
                   bool plain, const QString &password = QStringLiteral("geheim"))
{
    dialog.rbtCustomServer_->setChecked(true);
    dialog.host_->setText(server.host());
    dialog.userID_->setText(QStringLiteral("album"));
    dialog.password_->setText(password);
    dialog.filename_->setText(target);
    // Must match the server: one without TLS is reached only with plain set to true, while false
    // demands encryption.
    dialog.plainFtp_->setChecked(plain);
    // The test server signs for itself in this handler's eyes, so the certificate check can
    // succeed. The setting belongs to this dialog's handler, so each new dialog needs it again
    // before the upload is clicked.
    dialog.ftpHandler()->caCertificates = server.certificate();
}

// Waits until the upload is over, in whichever way: the button is enabled again after a failure or
// a stop, and the dialog is hidden after a success or a cancel. The dialog must be shown before
// the call, as a hidden one counts as finished at once. True does not mean success, so callers
// check the log or result() afterwards.
bool uploadEnds(KAVPhotoAlbumUploadDialog &dialog)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 60000) {
        if (dialog.upload_->isEnabled() || !dialog.isVisible())
            return true;
        // qWait keeps the event loop running, which the dialog's signals and timers need; a plain
        // sleep would hold them up.
        QTest::qWait(20);
    }
    return false;
}
} // namespace

// Qt Test runs each private slot as a test and repeats it for the rows of the slot of the same
// name ending in _data. Server, diary and dialog are local to a test; the settings and translators
// outlive it and are reset around each run, while keyring entries are set or removed by the tests
// that use them.
class TestPhotoAlbumUpload : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test and every data row, so that a server choice or folder name stored by
    // one run does not decide how the next dialog starts.
    void init() { ovxtest::clearSettings(); }
    // Qt Test calls it after a failed test too, so the language of a failing row does not reach
    // the tests that compare German texts.
    void cleanup() { ovxtest::removeTranslators(); }

    // In every language each text of the dialog shows whole, the dialog as large as its texts
    // need, and the examples are of the language.
    void textsFit_data()
    {
        // The German row names no catalogue, which also leaves out the check for untranslated
        // examples in textsFit.
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("catalogue");
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << QString();
        QTest::newRow("British English") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "kav_en";
        QTest::newRow("American English") << QLocale(QLocale::English, QLocale::UnitedStates) << "kav_usa";
        QTest::newRow("Spanish") << QLocale(QLocale::Spanish, QLocale::Spain) << "kav_es";
    }
    void textsFit()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, catalogue);
        QVERIFY(ovxtest::useLanguage(locale, catalogue));
        ScriptDiary d(1);
        QVERIFY(d.doc);
        ovxtest::RecordedBoxes recorded;
        KAVPhotoAlbumUploadDialog dialog(nullptr, d.doc, {1});
        dialog.show();
        // Sizes mean something only once the layout has run and the widgets are visible, so the
        // loop waits for the shown window.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        int checked = 0;
        for (QWidget *widget : dialog.findChildren<QWidget *>()) {
            QString text;
            // Labels that wrap are left out: the height they need changes with the width they get,
            // so their hint is no fixed measure. They fall through to the button branch, match
            // nothing there and keep an empty text.
            if (auto *label = qobject_cast<QLabel *>(widget); label && !label->wordWrap())
                text = label->text();
            else if (auto *button = qobject_cast<QAbstractButton *>(widget))
                text = button->text();
            if (text.isEmpty() || !widget->isVisible())
                continue;
            ++checked;
            // A widget smaller than its size hint could cut its text. On failure the message gives
            // the text, the real size and the needed one, such as "Text: 80x20 of 96x20".
            QVERIFY2(widget->width() >= widget->sizeHint().width() && widget->height() >= widget->sizeHint().height(),
                     qPrintable(QString("%1: %2x%3 of %4x%5").arg(text).arg(widget->width()).arg(widget->height())
                                    .arg(widget->sizeHint().width()).arg(widget->sizeHint().height())));
            // Both words belong to the German examples; finding one in another language means that
            // an example was left untranslated.
            if (!catalogue.isEmpty())
                QVERIFY2(!text.contains("meine-firma") && !text.contains("projekt-1"), qPrintable(text));
        }
        // Guards the loop itself: with no visible text found, the checks inside it would be
        // skipped and the test would pass.
        QVERIFY(checked >= 10);
        QVERIFY(dialog.width() >= 424 && dialog.height() >= 461);
    }

    // The count of the album's photos in the number's form of each language.
    void photoCountInItsForm_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<int>("photos");
        QTest::addColumn<QString>("shown");
        const QLocale german(QLocale::German, QLocale::Germany);
        const QLocale british(QLocale::English, QLocale::UnitedKingdom);
        const QLocale american(QLocale::English, QLocale::UnitedStates);
        const QLocale spanish(QLocale::Spanish, QLocale::Spain);
        QTest::newRow("German, one") << german << "kav_de" << 1 << "Das Fotoalbum umfasst 1 Foto.";
        QTest::newRow("German, two") << german << "kav_de" << 2 << "Das Fotoalbum umfasst 2 Fotos.";
        QTest::newRow("German, none") << german << "kav_de" << 0 << "Das Fotoalbum umfasst 0 Fotos.";
        QTest::newRow("British English, one") << british << "kav_en" << 1 << "The photo album holds 1 photo.";
        QTest::newRow("British English, three") << british << "kav_en" << 3 << "The photo album holds 3 photos.";
        QTest::newRow("American English, one") << american << "kav_usa" << 1 << "The photo album holds 1 photo.";
        QTest::newRow("Spanish, one") << spanish << "kav_es" << 1 << "El álbum de fotos contiene 1 foto.";
        QTest::newRow("Spanish, two") << spanish << "kav_es" << 2 << "El álbum de fotos contiene 2 fotos.";
    }
    void photoCountInItsForm()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, catalogue);
        QFETCH(int, photos);
        QFETCH(QString, shown);
        // The language must be in place before the dialog is built, because the label already has
        // its text after construction, as ownServerAlbum shows by reading it before show().
        QVERIFY(ovxtest::useLanguage(locale, catalogue));
        ScriptDiary d(photos);
        QVERIFY(d.doc);
        d.doc->markOpened(d.diary.path(), d.diary.path());
        ovxtest::RecordedBoxes recorded;
        KAVPhotoAlbumUploadDialog dialog(nullptr, d.doc, {1});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.lblPhotoCnt->text(), shown);
    }

    // Over explicit TLS with the server's certificate checked: the pages in order, then the
    // photo folder and its photos before their thumbnails; the missing folder made after one
    // question; the status line step by step; the album's address; the local pages gone.
    void ownServerAlbum()
    {
        ovxtest::TestFtpServer server(ovxtest::TestFtpServer::Tls);
        QVERIFY(server.isRunning());
        // Only the first folder exists, so "projekte/p1" lacks its last level and the question
        // about making folders must come.
        QVERIFY(QDir(server.root()).mkpath(QStringLiteral("projekte")));
        ScriptDiary d(5);
        QVERIFY(d.doc);
        d.doc->markOpened(d.diary.path(), d.diary.path());
        UploadLog log;
        log.answer(ovx::BoxButton::Yes);
        SuccessRecorder success;
        KAVPhotoAlbumUploadDialog dialog(nullptr, d.doc, {1});
        QCOMPARE(dialog.lblPhotoCnt->text(), QString("Das Fotoalbum umfasst 5 Fotos."));
        // The path is given with backslashes; the box and the web address below show it with
        // forward slashes.
        fillOwnServer(dialog, server, QStringLiteral("projekte\\p1\\fotos.html"), false);
        // Five photos at two per page give three pages: fotos.html, fotos_1.html and fotos_2.html,
        // the last with one photo.
        dialog.spinBoxPhotosPerPage->setValue(2);
        QCOMPARE(d.doc->photoAlbum().photoAlbumPhotosPerPage(), 2);
        log.follow(&dialog);
        dialog.show();
        dialog.upload_->click();
        QVERIFY(uploadEnds(dialog));

        // The empty entries are the moments when the status line is cleared between two steps. The
        // question about the folders stands after the login, since the path can be looked up only
        // then, and before "Verbunden".
        QStringList expected{"Hochladen wird vorbereitet.", "Verbinden...", "", "Anmelden...", "",
                             "box Warnung: Der Pfad \n projekte/p1 \nexistiert nicht auf dem Server!\nSollen die "
                             "nötigen Ordner angelegt werden?",
                             "Verbunden", ""};
        // Thirteen files: three pages, five photos and five thumbnails, each starting at 0% and
        // ending with a cleared line.
        for (int file = 0; file < 13; ++file)
            expected << "Hochladen: 0%" << "";
        expected << "Hochladen beendet.";
        // QCOMPARE shows only the first entry that differs, so the whole log is printed
        // beforehand.
        if (log.withoutProgress() != expected)
            qWarning() << log.log;
        QCOMPARE(log.withoutProgress(), expected);
        QVERIFY(log.log.contains("progress"));

        QStringList images;
        for (int id : d.imageIds)
            images << QString("image-%1.jpg").arg(id);
        for (int id : d.imageIds)
            images << QString("image-%1-thumbnail.jpg").arg(id);
        QCOMPARE(storedNames(server), QStringList({"fotos.html", "fotos_1.html", "fotos_2.html"}) + images);
        const QStringList commands = server.commands();
        // The last page is sent before the change into the photo folder. If that change is
        // missing, indexOf gives -1 and the check fails.
        QVERIFY(commands.indexOf("STOR fotos_2.html") < commands.indexOf("CWD fotos_images"));
        QVERIFY(!commands.contains("PASS") || commands.indexOf("AUTH TLS") < commands.indexOf("PASS"));
        const QString album = server.root() + "/projekte/p1";
        // The command log shows only what was asked for; the files on disk show that they arrived
        // in the right folder.
        QVERIFY(QFileInfo(album + "/fotos_2.html").isFile());
        for (const QString &image : images)
            QVERIFY(QFileInfo(album + "/fotos_images/" + image).isFile());

        // The web address of the album's host, without the FTP port.
        QCOMPARE(success.addresses, QStringList{"http://127.0.0.1/projekte/p1/fotos.html"});
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The album still knows the path of its main page after the upload, which makes it
        // possible to check that the file itself is gone.
        const QString localMain = d.doc->photoAlbum().lastScriptTempFile();
        QVERIFY(!QFile::exists(localMain));
        // Cutting five characters removes ".html", so "x.html" becomes "x_1.html", the second
        // page.
        QVERIFY(!QFile::exists(localMain.left(localMain.size() - 5) + "_1.html"));
        QSettings settings;
        QVERIFY(!settings.contains("PhotoAlbumUploadDialog/LIP"));
        QCOMPARE(settings.value("PhotoAlbumUploadDialog/serverSelection").toInt(), 2);
    }

    // A wrong password: the FTP error first, then the login's status, then the end of the
    // connection as a failure; the dialog is ready again and nothing was stored.
    void failedLogin()
    {
        ovxtest::TestFtpServer server;
        QVERIFY(server.isRunning());
        ScriptDiary d(2);
        QVERIFY(d.doc);
        d.doc->markOpened(d.diary.path(), d.diary.path());
        UploadLog log;
        KAVPhotoAlbumUploadDialog dialog(nullptr, d.doc, {1});
        fillOwnServer(dialog, server, QStringLiteral("fotos.html"), true, QStringLiteral("falsch"));
        log.follow(&dialog);
        dialog.show();
        dialog.upload_->click();
        QVERIFY(uploadEnds(dialog));
        // Shows that the wait ended because the button came back, not because the dialog closed.
        QVERIFY(dialog.isVisible());
        const QStringList seen = log.log;
        // The fifth entry is compared with itself here, because only its beginning is fixed; the
        // next check tests that beginning. value(4) gives an empty text when the log is too short,
        // where an index would not be allowed.
        QCOMPARE(seen.mid(0, 5), (QStringList{"Hochladen wird vorbereitet.", "Verbinden...", "", "Anmelden..."}
                                  << seen.value(4)));
        QVERIFY(seen.value(4).startsWith("box FTP-Fehler: Login bei dem FTP server:\n 127.0.0.1\nfehlgeschlagen."));
        // Takes the whole rest of the log, so an extra box or status text would also fail.
        QCOMPARE(seen.mid(5), (QStringList{"Anmelden fehlgeschlagen.", "Hochladen fehlgeschlagen.",
                                           "box Fotoalbum hochladen: Hochladen fehlgeschlagen."}));
        QVERIFY(storedNames(server).isEmpty());
        QVERIFY(dialog.upload_->isEnabled());
    }

    // A server without TLS is refused unless the user chose plain FTP: the password is never
    // sent in the clear.
    void plainFtpOnlyWhenChosen()
    {
        ovxtest::TestFtpServer server;
        QVERIFY(server.isRunning());
        ScriptDiary d(1);
        QVERIFY(d.doc);
        d.doc->markOpened(d.diary.path(), d.diary.path());
        UploadLog log;
        KAVPhotoAlbumUploadDialog dialog(nullptr, d.doc, {1});
        fillOwnServer(dialog, server, QStringLiteral("fotos.html"), false);
        log.follow(&dialog);
        dialog.show();
        dialog.upload_->click();
        QVERIFY(uploadEnds(dialog));
        QVERIFY(log.log.contains("Verbinden fehlgeschlagen."));
        // Exactly one box: the attempt ends at the connection and does not go on to a second error
        // for the login.
        QVERIFY(log.log.filter("box FTP-Fehler: Verbinden mit dem FTP server").size() == 1);
        QVERIFY(log.log.filter("verschlüsselte Verbindung").size() == 1);
        QVERIFY(!server.commands().contains("PASS"));
        // USER is matched by its beginning, so an entry with the name after it is found as well.
        QVERIFY(!server.commands().filter(QRegularExpression("^USER")).size());
        QVERIFY(storedNames(server).isEmpty());
    }

    // A folder named like the main page, or a file named like the photo folder, stops the
    // upload before any page is sent; a file named like the main page is replaced.
    void nameClashes_data()
    {
        // The folder or file is put on the server before the upload; a row without a warning
        // expects the upload to finish.
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("warning");
        QTest::newRow("folder like the page")
            << "fotos.html" << "" << "Hochladen nicht möglich, da ein Verzeichnis mit dem Namen fotos.html existiert!";
        QTest::newRow("file like the photo folder")
            << "" << "fotos_images" << "Hochladen nicht möglich, da eine Datei mit dem Namen fotos_images existiert!";
        QTest::newRow("old page") << "" << "fotos.html" << "";
    }
    void nameClashes()
    {
        QFETCH(QString, folder);
        QFETCH(QString, file);
        QFETCH(QString, warning);
        ovxtest::TestFtpServer server;
        QVERIFY(server.isRunning());
        if (!folder.isEmpty())
            QVERIFY(QDir(server.root()).mkdir(folder));
        // The old content "alt" lets the end of the test see whether the file was replaced.
        if (!file.isEmpty())
            QVERIFY(ovxtest::writeFile(server.root() + "/" + file, "alt"));
        ScriptDiary d(1);
        QVERIFY(d.doc);
        d.doc->markOpened(d.diary.path(), d.diary.path());
        UploadLog log;
        SuccessRecorder success;
        KAVPhotoAlbumUploadDialog dialog(nullptr, d.doc, {1});
        fillOwnServer(dialog, server, QStringLiteral("fotos.html"), true);
        log.follow(&dialog);
        dialog.show();
        dialog.upload_->click();
        QVERIFY(uploadEnds(dialog));
        if (warning.isEmpty()) {
            QCOMPARE(success.addresses, QStringList{QString("http://127.0.0.1/fotos.html")});
            QVERIFY(ovxtest::readFile(server.root() + "/fotos.html") != "alt");
            return;
        }
        // An index above 0 means that the box was found and that a status text came before it.
        const int box = log.log.indexOf("box Fehler: " + warning);
        QVERIFY(box > 0);
        // Only the stop may follow the warning, first in the status line and then in a box.
        QCOMPARE(log.log.mid(box + 1), (QStringList{"Hochladen abgebrochen.",
                                                    "box Fotoalbum hochladen: Hochladen abgebrochen."}));
        QVERIFY(storedNames(server).isEmpty());
        QVERIFY(success.addresses.isEmpty());
        QVERIFY(dialog.upload_->isEnabled());
    }

    // "Beenden" during the upload asks; Yes closes the dialog at once and nothing afterwards
    // tells of an album, No lets the upload finish.
    void cancel_data()
    {
        QTest::addColumn<bool>("stop");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void cancel()
    {
        QFETCH(bool, stop);
        ovxtest::TestFtpServer server;
        QVERIFY(server.isRunning());
        ScriptDiary d(4);
        QVERIFY(d.doc);
        d.doc->markOpened(d.diary.path(), d.diary.path());
        UploadLog log;
        log.answer(stop ? ovx::BoxButton::Yes : ovx::BoxButton::No);
        SuccessRecorder success;
        KAVPhotoAlbumUploadDialog dialog(nullptr, d.doc, {1});
        fillOwnServer(dialog, server, QStringLiteral("fotos.html"), true);
        log.follow(&dialog);
        // "Hochladen: 0%" comes once per file, so this flag limits the click to the first one. It
        // also proves at the end that the click was set off.
        bool clicked = false;
        connect(&dialog, &KAVPhotoAlbumUploadDialog::statusChanged, &dialog, [&](const QString &text) {
            if (!clicked && text == QStringLiteral("Hochladen: 0%")) {
                clicked = true;
                // The delay of zero runs the click from the event loop after the signal handler
                // has returned, so the question box is not opened inside the dialog's own status
                // change.
                QTimer::singleShot(0, dialog.closeDialog_, &QPushButton::click);
            }
        });
        dialog.show();
        dialog.upload_->click();
        QVERIFY(uploadEnds(dialog));
        // Gives late events time to arrive, so that a status text or success dialog after the
        // cancel would be seen by the checks below.
        QTest::qWait(300);
        QVERIFY(clicked);
        QCOMPARE(log.asked.first().text, QString("Wollen Sie das Hochladen des Fotoalbums wirklich abbrechen?"));
        if (!stop) {
            QCOMPARE(log.asked.size(), 1);
            QCOMPARE(success.addresses.size(), 1);
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            // Nine files: one page, four photos and four thumbnails, so the question in between
            // cost no file.
            QCOMPARE(storedNames(server).size(), 9);
            return;
        }
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(log.asked.size(), 1);
        // After a cancel by the user the status text is the last entry; unlike with a name clash,
        // no box follows it.
        QCOMPARE(log.log.last(), QString("Hochladen abgebrochen."));
        QVERIFY(!log.log.contains("Hochladen beendet."));
        QVERIFY(success.addresses.isEmpty());
        QVERIFY(!dialog.ftpHandler()->isConnected());
    }

    // A layout script that writes no page: the page of an earlier run is not taken, and no
    // connection is made.
    void staleOutputIsNotUploaded()
    {
        ovxtest::TestFtpServer server;
        QVERIFY(server.isRunning());
        ScriptFolder scripts;
        // Both scripts hold just a line feed, so the layout has nothing that could write a page.
        QVERIFY(scripts.write("common.js", "\n"));
        QVERIFY(scripts.write("photoalbum-tab.upload.js", "\n"));
        ScriptDiary d(1);
        QVERIFY(d.doc);
        d.doc->markOpened(d.diary.path(), d.diary.path());
        const QString stale = ovxtest::freshDir("stale") + "/alt.html";
        QVERIFY(ovxtest::writeFile(stale, "<html>alt</html>"));
        // Makes the old page the album's last output. It exists on disk, so a check for the file
        // alone would accept it.
        d.doc->photoAlbum().setLastScriptTempFile(stale);
        UploadLog log;
        KAVPhotoAlbumUploadDialog dialog(nullptr, d.doc, {1});
        fillOwnServer(dialog, server, QStringLiteral("fotos.html"), true);
        log.follow(&dialog);
        // The dialog is not shown and no wait follows: the refusal must be complete when click()
        // returns.
        dialog.upload_->click();
        QCOMPARE(log.asked.size(), 1);
        QCOMPARE(log.asked.first().text, QString("Fehler im Layout-Script: HTML-Datei wurde nicht erstellt.\n"
                                                 "Fotoalbum konnte nicht erstellt werden."));
        QCOMPARE(dialog.statusText(), QString("Hochladen abgebrochen."));
        QVERIFY(dialog.upload_->isEnabled());
        // Leaves time for a connection that might start late before the server's log is read.
        QTest::qWait(200);
        QVERIFY(server.commands().isEmpty());
    }

    // Opened on fresh settings, and refused inputs: the own server is the only choice without
    // a configured maker's server; a missing input stops before anything runs; a password is
    // never written to the settings.
    void settingsAndChecks()
    {
        ScriptDiary d(1);
        QVERIFY(d.doc);
        d.doc->markOpened(d.diary.path(), d.diary.path());
        // The dialog must neither fill in this old entry nor change it, as the empty password
        // field and the last check show.
        QSettings().setValue("PhotoAlbumUploadDialog/LIP", "klartext");
        QSettings().setValue("PhotoAlbumUploadDialog/serverSelection", 1);
        ovxtest::RecordedBoxes recorded;
        KAVPhotoAlbumUploadDialog dialog(nullptr, d.doc, {1});
        QCOMPARE(dialog.windowTitle(), QString("Fotoalbum hochladen"));
        QCOMPARE(dialog.fotoLayout_->currentIndex(), 0);
        QVERIFY(!dialog.rbtTarveloServer_->isEnabled());
        QVERIFY(dialog.rbtCustomServer_->isChecked());
        QVERIFY(dialog.frame->isEnabled());
        QVERIFY(dialog.password_->text().isEmpty());
        QVERIFY(!dialog.plainFtp_->isChecked());
        // Host, user and file name are filled, so the password is the one input still missing.
        dialog.host_->setText("ftp.example");
        dialog.userID_->setText("album");
        dialog.filename_->setText("fotos.html");
        dialog.upload_->click();
        QCOMPARE(recorded.texts(), QStringList{"Sie müssen ein Passwort eingeben!"});
        QCOMPARE(recorded.titles(), QStringList{"Fehlende Eingabe"});
        QVERIFY(dialog.upload_->isEnabled());
        // Closed while idle: no question, and the settings as they were.
        dialog.closeDialog_->click();
        // An idle close gives Accepted, whereas a cancelled upload gives Rejected.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(recorded.asked.size(), 1);
        QCOMPARE(QSettings().value("PhotoAlbumUploadDialog/LIP").toString(), QString("klartext"));
    }

    // The maker's server gets a folder name of 32 random hexadecimal digits, kept for later
    // uploads; an older guessable name is replaced.
    void userFolderIsRandom()
    {
        ovxtest::RecordedBoxes recorded;
        KAVPhotoAlbumUploadDialog dialog(nullptr, nullptr, {});
        // Written after the dialog was built and still seen by userFolder, which therefore reads
        // the settings when it is called.
        QSettings().setValue("PhotoAlbumUploadDialog/tarveloServerUserFolder", "12345678");
        bool created = false;
        const QString folder = dialog.userFolder(created);
        // The call sets created: true when a new name was made, false when the stored one was
        // returned.
        QVERIFY(created);
        QVERIFY(QRegularExpression("^[0-9a-f]{32}$").match(folder).hasMatch());
        QCOMPARE(dialog.userFolder(created), folder);
        QVERIFY(!created);
        QVERIFY(KAVPhotoAlbumUploadDialog::newUserFolderName() != KAVPhotoAlbumUploadDialog::newUserFolderName());
    }

    // A kept password goes to the keyring, never to the settings, and fills the next dialog;
    // unticked, it is removed from the keyring.
    void keptPassword()
    {
        ovxtest::TestFtpServer server;
        QVERIFY(server.isRunning());
        ScriptDiary d(1);
        QVERIFY(d.doc);
        d.doc->markOpened(d.diary.path(), d.diary.path());
        UploadLog log;
        SuccessRecorder success;
        {
            // The block destroys this dialog before the next one is built, so what the next one
            // shows comes from storage.
            KAVPhotoAlbumUploadDialog dialog(nullptr, d.doc, {1});
            fillOwnServer(dialog, server, QStringLiteral("fotos.html"), true);
            dialog.rememberPassword_->setChecked(true);
            dialog.show();
            dialog.upload_->click();
            QVERIFY(uploadEnds(dialog));
            QCOMPARE(success.addresses.size(), 1);
        }
        QString kept;
        QCOMPARE(OvxSecretStore("Ostrand").read("PhotoAlbumUploadDialog/password", &kept), OvxSecretStore::Ok);
        QCOMPARE(kept, QString("geheim"));
        QVERIFY(!QSettings().contains("PhotoAlbumUploadDialog/LIP"));
        {
            KAVPhotoAlbumUploadDialog dialog(nullptr, d.doc, {1});
            QCOMPARE(dialog.password_->text(), QString("geheim"));
            QVERIFY(dialog.rememberPassword_->isChecked());
            dialog.rememberPassword_->setChecked(false);
            // Only the certificate is set again. Host, user, file name and the choice of plain FTP
            // must have been kept from the first upload, or the second could not succeed.
            dialog.ftpHandler()->caCertificates = server.certificate();
            dialog.show();
            dialog.upload_->click();
            QVERIFY(uploadEnds(dialog));
            QCOMPARE(success.addresses.size(), 2);
        }
        QCOMPARE(OvxSecretStore("Ostrand").read("PhotoAlbumUploadDialog/password", &kept), OvxSecretStore::NotFound);
        KAVPhotoAlbumUploadDialog dialog(nullptr, d.doc, {1});
        QVERIFY(dialog.password_->text().isEmpty());
        QVERIFY(log.asked.isEmpty());
    }

    // A password the server refused never replaces the kept one.
    void refusedPasswordIsNotKept()
    {
        ovxtest::TestFtpServer server;
        QVERIFY(server.isRunning());
        ScriptDiary d(1);
        QVERIFY(d.doc);
        d.doc->markOpened(d.diary.path(), d.diary.path());
        UploadLog log;
        SuccessRecorder success;
        {
            KAVPhotoAlbumUploadDialog dialog(nullptr, d.doc, {1});
            fillOwnServer(dialog, server, QStringLiteral("fotos.html"), true);
            dialog.rememberPassword_->setChecked(true);
            dialog.show();
            dialog.upload_->click();
            QVERIFY(uploadEnds(dialog));
            QCOMPARE(success.addresses.size(), 1);
        }
        {
            KAVPhotoAlbumUploadDialog dialog(nullptr, d.doc, {1});
            QCOMPARE(dialog.password_->text(), QString("geheim"));
            // Overwrites the filled-in password with a wrong one while the box for keeping it
            // stays ticked. Storing it before the login was accepted would leave "geheimx" in the
            // keyring.
            fillOwnServer(dialog, server, QStringLiteral("fotos.html"), true, QStringLiteral("geheimx"));
            QVERIFY(dialog.rememberPassword_->isChecked());
            log.follow(&dialog);
            dialog.show();
            dialog.upload_->click();
            QVERIFY(uploadEnds(dialog));
            QVERIFY(dialog.isVisible());
            QVERIFY(log.log.contains("Anmelden fehlgeschlagen."));
        }
        QString kept;
        QCOMPARE(OvxSecretStore("Ostrand").read("PhotoAlbumUploadDialog/password", &kept), OvxSecretStore::Ok);
        QCOMPARE(kept, QString("geheim"));
        KAVPhotoAlbumUploadDialog dialog(nullptr, d.doc, {1});
        QCOMPARE(dialog.password_->text(), QString("geheim"));
    }

    // The maker's server as the settings configure it, over TLS, with its password from the
    // keyring: the album goes to the installation's random folder; the next upload deletes the
    // files the first one put there and nothing else.
    void makerServer()
    {
        ovxtest::TestFtpServer server(ovxtest::TestFtpServer::Tls);
        QVERIFY(server.isRunning());
        // These settings must be written before the dialog is built, because the choice is already
        // enabled and checked after construction.
        QSettings().setValue("PhotoAlbumUploadDialog/tarveloServerHost", server.host());
        QSettings().setValue("PhotoAlbumUploadDialog/tarveloServerUser", "album");
        QSettings().setValue("PhotoAlbumUploadDialog/tarveloServerAddress", "https://alben.example/");
        QCOMPARE(OvxSecretStore("Ostrand").store("PhotoAlbumUploadDialog/tarveloServerPassword", "geheim"),
                 OvxSecretStore::Ok);
        ScriptDiary d(2);
        QVERIFY(d.doc);
        d.doc->markOpened(d.diary.path(), d.diary.path());
        UploadLog log;
        SuccessRecorder success;
        QString folder;
        // The first round fills the folder and then adds foreign files; the second has to delete
        // the first one's files around them.
        for (int round = 0; round < 2; ++round) {
            KAVPhotoAlbumUploadDialog dialog(nullptr, d.doc, {1});
            QVERIFY(dialog.rbtTarveloServer_->isEnabled());
            QVERIFY(dialog.rbtTarveloServer_->isChecked());
            QVERIFY(!dialog.frame->isEnabled());
            dialog.ftpHandler()->caCertificates = server.certificate();
            dialog.show();
            dialog.upload_->click();
            QVERIFY(uploadEnds(dialog));
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            // Starts as true, so a false afterwards must come from the call: the upload has
            // already made and stored the name.
            bool created = true;
            folder = dialog.userFolder(created);
            QVERIFY(!created);
            if (round == 0) {
                const QString album = server.root() + "/www/" + folder;
                QVERIFY(QFileInfo(album + "/index.html").isFile());
                QVERIFY(ovxtest::writeFile(album + "/fremd.html", "fremd"));
                QVERIFY(ovxtest::writeFile(album + "/index_images/fremd.jpg", "fremd"));
            }
        }
        QVERIFY(QRegularExpression("^[0-9a-f]{32}$").match(folder).hasMatch());
        const QString address = QString("https://alben.example/ostrand/fotos/%1/index.html").arg(folder);
        QCOMPARE(success.addresses, (QStringList{address, address}));
        const QStringList deleted = server.commands().filter(QRegularExpression("^DELE "));
        // One page and four images, that is two photos with their thumbnails, all deleted in the
        // second round.
        QCOMPARE(deleted.size(), 1 + 4);
        QVERIFY(deleted.filter("fremd").isEmpty());
        const QString album = server.root() + "/www/" + folder;
        QVERIFY(QFile::exists(album + "/fremd.html"));
        QVERIFY(QFile::exists(album + "/index_images/fremd.jpg"));
        QVERIFY(QFile::exists(album + "/index.html"));
        // QDir::count() includes "." and "..", hence minus two. The five left are the four images
        // sent again and the foreign one.
        QCOMPARE(QDir(album + "/index_images").count() - 2, uint(5));
        QVERIFY(log.asked.isEmpty());
    }

    // The maker's server is offered only when configured; without its password in the keyring
    // nothing is sent.
    void makerServerWithoutPassword()
    {
        ovxtest::TestFtpServer server(ovxtest::TestFtpServer::Tls);
        QVERIFY(server.isRunning());
        QSettings().setValue("PhotoAlbumUploadDialog/tarveloServerHost", server.host());
        QSettings().setValue("PhotoAlbumUploadDialog/tarveloServerUser", "album");
        QSettings().setValue("PhotoAlbumUploadDialog/tarveloServerAddress", "https://alben.example");
        // makerServer stores this entry in the keyring, so it is removed here to make the test
        // independent of what ran before.
        OvxSecretStore("Ostrand").remove("PhotoAlbumUploadDialog/tarveloServerPassword");
        ScriptDiary d(1);
        QVERIFY(d.doc);
        d.doc->markOpened(d.diary.path(), d.diary.path());
        ovxtest::RecordedBoxes recorded;
        KAVPhotoAlbumUploadDialog dialog(nullptr, d.doc, {1});
        // The missing password does not take the choice away; it is noticed only on the upload.
        QVERIFY(dialog.rbtTarveloServer_->isChecked());
        dialog.upload_->click();
        QCOMPARE(recorded.texts(),
                 QStringList{"Upload-Fehler 1: keine Serverdaten.\nBitte wenden Sie sich an den Support."});
        QVERIFY(dialog.upload_->isEnabled());
        QTest::qWait(200);
        QVERIFY(server.commands().isEmpty());
    }
};
OVX_TEST_CLASS(TestPhotoAlbumUpload)

#include "tst_photoalbumupload.moc"
