/*
 * Opens the settings, file-exists and file-size dialogs, works their buttons and check boxes by
 * object name, and compares what they show and answer with the expected values. The settings
 * dialogs are also held against QSettings: the test writes the key first, then shows the dialog,
 * then looks at what is left under the key. Test functions with a "_data" partner run once per row
 * of it, and init() clears the settings before each run, so no row sees the values of the one
 * before.
 */
#include "kavconfigdialogs.h"
#include "kavconstants.h"
#include "kavfileexistsdialog.h"
#include "kavfilesizedialog.h"
#include "ovxtest.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>

namespace {
// Hands the dialogs out by their common base, so one test body can work the spin box of all three.
// A kind other than "size" or "foto" gets the backup dialog, so a misspelt kind in a data row
// tests the wrong dialog instead of failing here.
std::unique_ptr<KAVValueConfigDialog> configDialog(const QString &kind)
{
    if (kind == QLatin1String("size"))
        return std::make_unique<KAVFileSizeConfigDialog>();
    if (kind == QLatin1String("foto"))
        return std::make_unique<KAVFotoConfigDialog>();
    return std::make_unique<KAVBackupConfigDialog>();
}

// Presses a button with a real mouse click, so the dialog should be shown first. A missing button
// is recorded as a failure with its name, but QVERIFY2 returns from this helper alone: the calling
// test goes on with its next line.
void click(QWidget *dialog, const char *button)
{
    auto *b = dialog->findChild<QPushButton *>(QString::fromLatin1(button));
    QVERIFY2(b, button);
    QTest::mouseClick(b, Qt::LeftButton);
}
} // namespace

class TestSettingsDialogs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { kavInitResources(); }
    void init() { ovxtest::clearSettings(); }

    // An invalid QVariant in "stored" means that the key is absent. "shown" is what the spin box
    // must hold after opening, "standard" what the default button puts there, "typed" what the
    // test enters before "OK" and "saved" what must then be in the settings.
    void oneValueDialogs_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("typed");
        QTest::addColumn<int>("saved");
        QTest::addColumn<int>("standard");
        QTest::addColumn<QString>("title");
        QTest::newRow("file size absent") << "size" << "file/FileSize" << QVariant() << 100 << 250 << 250 << 100
                                          << "Einstellungen Stammdaten Export";
        // A stored value outside the range is damage: the default is shown and the value is gone.
        QTest::newRow("file size above the range") << "size" << "file/FileSize" << QVariant(5000) << 100 << 2000
                                                   << 2000 << 100 << "Einstellungen Stammdaten Export";
        QTest::newRow("photo size absent") << "foto" << "foto/imagesize" << QVariant() << 1000 << 1200 << 1200 << 1000
                                           << "Bildgröße Fotos";
        QTest::newRow("photo size below the range") << "foto" << "foto/imagesize" << QVariant(100) << 1000
                                                    << 300 << 300 << 1000 << "Bildgröße Fotos";
        // Zero is a valid number of backups, and this row types it in.
        QTest::newRow("backups absent") << "backup" << "file/NumberOfBackups" << QVariant() << 4 << 0 << 0 << 4
                                        << "Datensicherung Backups";
        QTest::newRow("backups stored") << "backup" << "file/NumberOfBackups" << QVariant(9) << 9 << 25 << 25 << 4
                                        << "Datensicherung Backups";
        // The text is a number, but larger than the 2147483647 an int can hold, so it must end at
        // the default 4 like other damage.
        QTest::newRow("backups far above the range") << "backup" << "file/NumberOfBackups"
                                                     << QVariant(QStringLiteral("99999999999")) << 4 << 25 << 25 << 4
                                                     << "Datensicherung Backups";
        // Text without a number converts to 0, which lies inside 0 to 25. A dialog that ignored
        // the failed conversion would show 0 here, not the default 4.
        QTest::newRow("backups no number") << "backup" << "file/NumberOfBackups" << QVariant(QStringLiteral("viele"))
                                           << 4 << 3 << 3 << 4 << "Datensicherung Backups";
    }
    // Works one dialog object through two rounds: default and cancel, which must leave a good
    // stored value alone, then a typed value and "OK", which must write it.
    void oneValueDialogs()
    {
        QFETCH(QString, kind);
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(int, shown);
        QFETCH(int, typed);
        QFETCH(int, saved);
        QFETCH(int, standard);
        QFETCH(QString, title);
        // Rows without a stored value skip the write, so the key is really absent and not present
        // with an empty value.
        if (stored.isValid())
            QSettings().setValue(key, stored);

        auto dialog = configDialog(kind);
        QCOMPARE(dialog->windowTitle(), title);
        QVERIFY(!(dialog->windowFlags() & Qt::WindowContextHelpButtonHint));
        QVERIFY(dialog->windowFlags() & Qt::WindowCloseButtonHint);
        dialog->show();
        QCOMPARE(dialog->spinBox()->value(), shown);

        // "Standardeinstellung" and "Abbrechen" write nothing.
        click(dialog.get(), "pushButtonDefault");
        // The default goes into the spin box alone. In "backups stored" it changes from 9 to 4
        // while the settings still hold 9.
        QCOMPARE(dialog->spinBox()->value(), standard);
        click(dialog.get(), "pushButtonCancel");
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        // A stored value counts as good when the dialog showed it unchanged. The stored 9 is shown
        // as 9 and must survive the cancel; 5000 is shown as 100, so the key must be gone although
        // the dialog was cancelled.
        const bool inRange = stored.isValid() && stored.toInt() == shown;
        QCOMPARE(QSettings().value(key), inRange ? stored : QVariant());

        // Shown again, the dialog reads the key anew; "OK" writes the value.
        dialog->show();
        // The cancelled default must not linger in the reused dialog: "backups stored" shows 9
        // again, not the 4 of the first round.
        QCOMPARE(dialog->spinBox()->value(), shown);
        dialog->spinBox()->setValue(typed);
        click(dialog.get(), "pushButtonOk");
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(QSettings().value(key).toInt(), saved);
    }

    // These limits decide which stored values count as damage in oneValueDialogs: 5000 is above
    // the 2000 of "size", and 100 is below the 300 of "foto". Changing a range means checking
    // those rows too.
    void spinBoxes_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("caption");
        QTest::newRow("size") << "size" << 0 << 2000 << 10 << QString() << "Dateigröße (in MB):";
        QTest::newRow("foto") << "foto" << 300 << 5000 << 10 << " Pixel" << "Fotos komprimieren auf:";
        QTest::newRow("backup") << "backup" << 0 << 25 << 1 << QString() << "Anzahl der Sicherungs-Dateien:";
    }
    void spinBoxes()
    {
        QFETCH(QString, kind);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, step);
        QFETCH(QString, suffix);
        QFETCH(QString, caption);
        auto dialog = configDialog(kind);
        QCOMPARE(dialog->spinBox()->minimum(), minimum);
        QCOMPARE(dialog->spinBox()->maximum(), maximum);
        QCOMPARE(dialog->spinBox()->singleStep(), step);
        QCOMPARE(dialog->spinBox()->suffix(), suffix);
        QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("labelCaption"))->text(), caption);
        auto *picture = dialog->findChild<QLabel *>(QStringLiteral("labelPicture"));
        // The photo dialog must have a picture and the other two must not, so a null pointer is
        // the expected result for them.
        QCOMPARE(picture != nullptr, kind == QLatin1String("foto"));
        if (picture) {
            // The by-value overload returns a pixmap even when the label has none; the null check
            // then tells a missing image from a loaded one.
            const QPixmap pixmap = picture->pixmap(Qt::ReturnByValue);
            QVERIFY(!pixmap.isNull());
            QVERIFY(pixmap.width() <= 100 && pixmap.height() <= 100);
        }
    }

    // Result 1 replaces the file and 0 keeps it. An empty button name stands for the Escape key,
    // which must give the same 0 as keeping.
    void fileExists_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("forAll");
        QTest::addColumn<int>("result");
        QTest::newRow("replace") << "pushButtonReplaceFile" << false << 1;
        QTest::newRow("replace all") << "pushButtonReplaceFile" << true << 1;
        QTest::newRow("keep all") << "pushButtonKeepFile" << true << 0;
        QTest::newRow("escape") << QString() << true << 0;
    }
    void fileExists()
    {
        QFETCH(QString, button);
        QFETCH(bool, forAll);
        QFETCH(int, result);
        KAVFileExistsDialog dialog(nullptr, QStringLiteral("Fotos exportieren"), QStringLiteral("Bild 1.jpg existiert."));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Fotos exportieren"));
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("labelMessage"))->text(), QStringLiteral("Bild 1.jpg existiert."));
        // Without a close button in the title bar, the ways out tried here are the two buttons and
        // Escape.
        QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
        dialog.findChild<QCheckBox *>(QStringLiteral("checkBoxForAll"))->setChecked(forAll);
        dialog.show();
        if (button.isEmpty())
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            click(&dialog, button.toLatin1().constData());
        QCOMPARE(dialog.result(), result);
        // Escape leaves "Für alle" unanswered.
        QCOMPARE(dialog.applyToAll(), forAll && !button.isEmpty());
    }

    // Built without arguments, the dialog must supply its own title and question.
    void fileExistsDefaults()
    {
        KAVFileExistsDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Datei existiert"));
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("labelMessage"))->text(),
                 QStringLiteral("Es existiert bereits eine Datei mit diesem Namen.\nMöchten Sie die Datei ersetzen?"));
        QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
    }

    // "Abbrechen" still honours the tick, while closing by the title bar drops it. The tick and
    // the OK answer are therefore two separate results, and a caller has to ask for both.
    void fileSizeNotice_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<bool>("dontShowAgain");
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK, ticked") << "pushButtonOk" << true << true << true;
        QTest::newRow("Abbrechen, ticked") << "pushButtonCancel" << true << true << false;
        QTest::newRow("OK") << "pushButtonOk" << false << false << true;
        QTest::newRow("closed by the title bar") << QString() << true << false << false;
    }
    void fileSizeNotice()
    {
        QFETCH(QString, button);
        QFETCH(bool, ticked);
        QFETCH(bool, dontShowAgain);
        QFETCH(bool, ok);
        KAVFileSizeDialog dialog(nullptr, QStringLiteral("Diese Datei hat eine Größe von 120 MB."));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Datei-Information"));
        dialog.findChild<QCheckBox *>(QStringLiteral("checkBoxDontShowAgain"))->setChecked(ticked);
        dialog.show();
        if (button.isEmpty())
            dialog.close();
        else
            click(&dialog, button.toLatin1().constData());
        QCOMPARE(dialog.isDontShowAgainChecked(), dontShowAgain);
        QCOMPARE(dialog.wasOkClicked(), ok);
    }
};

OVX_TEST_CLASS(TestSettingsDialogs)
#include "tst_dialogs.moc"
