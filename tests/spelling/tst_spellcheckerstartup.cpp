/*
 * Checks how the program picks and loads its dictionary at start, and how the dialog for an
 * unknown word behaves. setupSpellChecker reads the language through a profile, looks for the
 * files beside the program folder and fills the global spellChecker; its result goes to
 * reportSpellCheckerStartup, which shows a missing file later, once boxes are allowed. The dialog
 * tests replace the modal loop by a runner that presses buttons while checkWord is waiting.
 * Settings, the global checker, the runner and the application name are shared by the whole
 * process, so init and cleanup put them back around the tests.
 */
#include "dialogrunner.h"
#include "fixtures.h"
#include "kavspellchecker.h"
#include "kavspellcheckerdialog.h"
#include "kavspellcheckerstartup.h"
#include "ovxtest.h"
#include "recordedboxes.h"
#include "spellingfixtures.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>

using namespace spellingtest;

// Tests the start-up for both profiles. The settings, the data folder and the global spellChecker
// outlive a slot, which is why init and cleanup reset them.
class TestSpellCheckerStartup : public QObject
{
    Q_OBJECT
    // A program folder whose ../Dictionaries holds the given files.
    static QString programWith(const QStringList &files)
    {
        const QString root = ovxtest::freshDir();
        // Created even when no files are given: the dictionaries are looked up through bin/.., and
        // the file system can follow that only if bin exists.
        QDir().mkpath(root + "/bin");
        // Affix and word files get the same two lines. That is enough for tests that only ask
        // whether a file exists; a test that needs a usable dictionary calls writeDictionary.
        for (const QString &f : files)
            ovxtest::writeFile(root + "/Dictionaries/" + f, "1\nWort\n");
        return root + "/bin";
    }
    // Worked out anew at each call, because AppDataLocation contains the application name and
    // velmoraProfile changes that name.
    static QString dataFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/Dictionaries"; }

private slots:
    // Qt Test runs this before each row of a test, so no row sees the settings or user word lists
    // of the one before.
    void init()
    {
        ovxtest::clearSettings();
        QDir(dataFolder()).removeRecursively();
    }
    void cleanup()
    {
        // Leaves the global pointer empty, as missingDictionaryFiles expects to find it after a
        // failed start.
        dropSpellChecker();
        // Undoes the change made in velmoraProfile. It stands here because a failed comparison
        // leaves the test at once and would skip a reset at its end.
        QCoreApplication::setApplicationName(QStringLiteral("Ostrand"));
    }
    void dictionaryByLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("lang");
        // Several numbers share one dictionary: 42 and 53 both lead to "DE", 51 and 52 both to
        // "USA".
        QTest::newRow("42 German") << 42 << "DE";
        QTest::newRow("53 German, own translation") << 53 << "DE";
        QTest::newRow("31 British English") << 31 << "EN";
        QTest::newRow("55 English, own translation") << 55 << "EN";
        QTest::newRow("111 Spanish") << 111 << "ES";
        QTest::newRow("54 Spanish, own translation") << 54 << "ES";
        QTest::newRow("51 American English") << 51 << "USA";
        QTest::newRow("52 American English, own translation") << 52 << "USA";
        // A number without an entry falls back to English instead of failing.
        QTest::newRow("36 not in the table") << 36 << "EN";
    }
    void dictionaryByLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, lang);
        QSettings().setValue("language", language);
        ovxtest::RecordedBoxes recorded;
        const SpellCheckerStartup s = setupSpellChecker(SpellCheckerProfile::kavdesk(), ovxtest::buildDir() + "/bin");
        QCOMPARE(s.outcome, SpellCheckerStartup::Ready);
        // For language 42 this is the cleaned path <build>/Dictionaries/kav_DE: the ".." after the
        // program folder is resolved and no extension is added.
        QCOMPARE(s.dictionaryBase, QDir::cleanPath(installedDictionaries() + "/kav_" + lang));
        QCOMPARE(s.userWordListPath, dataFolder() + "/kav_userDict_" + lang + ".txt");
        QVERIFY(spellChecker);
        QVERIFY(spellChecker->isReady());
        // No setting was written for this, so active is the default.
        QVERIFY(spellChecker->isActive());
        QCOMPARE(spellChecker->userWordListPath(), s.userWordListPath);
        QVERIFY(QFile::exists(s.userWordListPath));
        // Reporting a successful start must be silent, so callers can pass on any outcome without
        // testing it first.
        reportSpellCheckerStartup(s);
        QVERIFY(recorded.asked.isEmpty());
    }
    void defaultProgramFolderIsTheExecutables()
    {
        // The test programs sit in <build>/tests, beside <build>/Dictionaries.
        QSettings().setValue("language", 42);
        const SpellCheckerStartup s = setupSpellChecker(SpellCheckerProfile::kavdesk());
        QCOMPARE(s.outcome, SpellCheckerStartup::Ready);
        QVERIFY(spellChecker->spell(QStringLiteral("Bautagebuch")));
    }
    void activeFromSettings()
    {
        QSettings().setValue("language", 31);
        QSettings().setValue("spellCheckerActive", false);
        setupSpellChecker(SpellCheckerProfile::kavdesk(), ovxtest::buildDir() + "/bin");
        // Switched off does not mean absent: the dictionary is loaded all the same, and only
        // isActive tells the difference.
        QVERIFY(spellChecker);
        QVERIFY(!spellChecker->isActive());
    }
    void missingDictionaryFiles_data()
    {
        QTest::addColumn<QStringList>("files");
        // Held as an int, so that the enum needs no metatype declaration to travel through the
        // test table.
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("missing");
        // With both files gone only the word file is named, so it is the one that decides first.
        QTest::newRow("both missing") << QStringList() << int(SpellCheckerStartup::DicMissing) << ".DIC";
        QTest::newRow("word file missing") << QStringList({"kav_DE.aff"}) << int(SpellCheckerStartup::DicMissing) << ".DIC";
        // The extension in upper case is found as well, which leaves the affix file as the only
        // one missing.
        QTest::newRow("affix file missing") << QStringList({"kav_DE.DIC"}) << int(SpellCheckerStartup::AffMissing) << ".AFF";
        // English is the fallback for an unknown language number, not for missing files: German
        // without its files fails even if the English ones are there.
        QTest::newRow("other language only") << QStringList({"kav_EN.aff", "kav_EN.dic"})
                                             << int(SpellCheckerStartup::DicMissing) << ".DIC";
    }
    void missingDictionaryFiles()
    {
        QFETCH(QStringList, files);
        QFETCH(int, outcome);
        QFETCH(QString, missing);
        QSettings().setValue("language", 42);
        // Values other than the home position 200, 0, so that the reset below can be seen.
        QSettings().setValue("spellCheckerDialogX", 640);
        QSettings().setValue("spellCheckerDialogY", 480);
        const QString program = programWith(files);
        ovxtest::RecordedBoxes recorded;
        const SpellCheckerStartup s = setupSpellChecker(SpellCheckerProfile::kavdesk(), program);
        QCOMPARE(int(s.outcome), outcome);
        QVERIFY(!spellChecker);
        QVERIFY(recorded.asked.isEmpty());   // nothing before the main window
        // The dialog position is reset even though the start failed.
        QCOMPARE(QSettings().value("spellCheckerDialogX").toInt(), 200);
        QCOMPARE(QSettings().value("spellCheckerDialogY").toInt(), 0);

        reportSpellCheckerStartup(s);
        // The message shows the cleaned path with the extension in upper case, whatever case the
        // search accepts.
        const QString path = QDir::cleanPath(program + "/../Dictionaries/kav_DE") + missing;
        QCOMPARE(recorded.texts(), QStringList("Wörterbuch-Datei " + path + " exisitert nicht."));
        QCOMPARE(recorded.titles(), QStringList("Fehler"));
        QCOMPARE(recorded.asked.at(0).icon, ovx::BoxIcon::Warning);
        QCOMPARE(recorded.asked.at(0).window, nullptr);
        QCOMPARE(recorded.asked.at(0).buttons, ovx::BoxButtons(ovx::BoxButton::Ok));
    }
    void upperCaseDictionaryNames()
    {
        QSettings().setValue("language", 42);
        // Makes the bin folder only; the Dictionaries folder gets real content from
        // writeDictionary in the next step.
        const QString program = programWith({});
        writeDictionary(program + "/../Dictionaries", "kav_DE", "SET UTF-8\n", "UTF-8", "AFF", "DIC");
        const SpellCheckerStartup s = setupSpellChecker(SpellCheckerProfile::kavdesk(), program);
        QCOMPARE(s.outcome, SpellCheckerStartup::Ready);
        QVERIFY(spellChecker->spell(QStringLiteral("Größe")));
    }
    void dataFolderCannotBeCreated()
    {
        QSettings().setValue("language", 42);
        // The parent folder has to exist, or the blocking file could not be written.
        QDir().mkpath(QFileInfo(dataFolder()).path());
        // With a plain file under its name the folder cannot be created, whatever rights the user
        // has.
        ovxtest::writeFile(dataFolder(), "a file in the way");
        ovxtest::RecordedBoxes recorded;
        const SpellCheckerStartup s = setupSpellChecker(SpellCheckerProfile::kavdesk(), ovxtest::buildDir() + "/bin");
        // Removed before the comparisons, since a failing one returns at once. The removal in init
        // works on a folder and would leave a plain file lying there for the following tests.
        QFile::remove(dataFolder());
        QCOMPARE(s.outcome, SpellCheckerStartup::Ready);
        QVERIFY(spellChecker->spell(QStringLiteral("Größe")));
        // Both boxes come from the setup itself: first the folder that could not be made, then the
        // user word list that could not be opened inside it.
        QCOMPARE(recorded.titles(), QStringList({"Fehler", "Dateifehler"}));
        QCOMPARE(recorded.texts().at(0),
                 "Ordner " + dataFolder() + " \nzum Speichern der Wörterbücher konnte nicht angelegt werden!");
        QCOMPARE(recorded.asked.at(0).icon, ovx::BoxIcon::Critical);
    }
    void velmoraProfile_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("lang");
        QTest::newRow("42") << 42 << "DE";
        QTest::newRow("31") << 31 << "EN";
        QTest::newRow("111") << 111 << "ES";
        QTest::newRow("51") << 51 << "USA";
        // The same number gives "DE" in dictionaryByLanguage. This profile has its own table, so
        // 53 is unknown here and falls back to English.
        QTest::newRow("53 only kavdesk knows") << 53 << "EN";
    }
    void velmoraProfile()
    {
        QFETCH(int, language);
        QFETCH(QString, lang);
        // The name has to change first: QSettings and the data folder both follow it, so the next
        // line clears the settings of the new name.
        QCoreApplication::setApplicationName(QStringLiteral("Velmora"));
        ovxtest::clearSettings();
        QSettings().setValue("Language", language);
        // A decoy under the other profile's key. In the row 31, reading it by mistake would give
        // "DE" instead of "EN".
        QSettings().setValue("language", 42);
        QSettings().setValue("SpellCheckerActive", false);
        // The program folder ends in a slash here, which must not change the resulting dictionary
        // path.
        const SpellCheckerStartup s = setupSpellChecker(SpellCheckerProfile::velmora(), ovxtest::buildDir() + "/bin/");
        QCOMPARE(s.outcome, SpellCheckerStartup::Ready);
        QCOMPARE(s.dictionaryBase, QDir::cleanPath(installedDictionaries() + "/kav_" + lang));
        // Only the user list carries the prefix "wox"; the dictionaries are the same "kav" files
        // for both profiles.
        QVERIFY(s.userWordListPath.endsWith("/Velmora/Dictionaries/wox_userDict_" + lang + ".txt"));
        QVERIFY(QFile::exists(s.userWordListPath));
        QVERIFY(!spellChecker->isActive());
        QCOMPARE(QSettings().value("SpellCheckerDialogX").toInt(), 200);
        QCOMPARE(QSettings().value("SpellCheckerDialogY").toInt(), 0);
        // The position must be stored under this profile's spelling of the key alone.
        QVERIFY(!QSettings().contains("spellCheckerDialogX"));
    }
};

// Drives the dialog through a runner instead of exec().
class TestSpellCheckerDialog : public QObject
{
    Q_OBJECT
    QString m_dir;
    QString m_list;
    // Owned by the test: made in init and deleted in cleanup, after the dialogs that point to it,
    // which are locals of the slots, are gone.
    KAVSpellChecker *m_checker = nullptr;

    // Runs checkWord; the runner moves the dialog (when pos is given) and presses the button.
    static KAVSpellCheckerDialog::SpellCheckAction answer(KAVSpellCheckerDialog &dialog, const QString &word,
                                                          const QString &button, QPoint *openedAt = nullptr,
                                                          QPoint moveTo = QPoint(-1, -1))
    {
        // Only stored here; it runs inside checkWord, at the point where the dialog would
        // otherwise wait for the user.
        ovx::setDialogRunner([&](QDialog *d) {
            // Read before the move, so it holds the position at which checkWord opened the dialog.
            if (openedAt)
                *openedAt = d->pos();
            // The point -1, -1 stands for "do not move", so it cannot be used as a target.
            if (moveTo != QPoint(-1, -1))
                d->move(moveTo);
            // An empty name closes the window as its title bar would, without any button.
            if (button.isEmpty())
                d->close();
            else
                d->findChild<QPushButton *>(button)->click();
            return d->result();
        });
        const auto action = dialog.checkWord(word);
        // The runner refers to the arguments and locals of this call and must not stay installed
        // after it returns.
        ovx::setDialogRunner({});
        return action;
    }

private slots:
    void init()
    {
        ovxtest::clearSettings();
        m_dir = ovxtest::freshDir();
        m_list = m_dir + "/kav_userDict_DE.txt";
        m_checker = new KAVSpellChecker(m_list);
        QVERIFY(m_checker->init(writeDictionary(m_dir, "fix", "SET UTF-8\n", "UTF-8")));
    }
    void cleanup()
    {
        // Some tests install a runner of their own and do not take it back. It refers to their
        // locals, which no longer exist by now.
        ovx::setDialogRunner({});
        delete m_checker;
    }
    void actions_data()
    {
        QTest::addColumn<QString>("button");
        // The numbers are spelled out instead of the enum names, so a change in the order of
        // SpellCheckAction is noticed.
        QTest::addColumn<int>("action");
        QTest::addColumn<bool>("acceptedAfter");
        QTest::addColumn<QStringList>("userList");
        QTest::newRow("Ignorieren") << "btnIgnoreOnce" << 1 << false << QStringList();
        // "Ignore all" makes the word acceptable in memory without a line in the user list; row 5
        // does both.
        QTest::newRow("Alle ignorieren") << "btnIgnoreAll" << 2 << true << QStringList();
        QTest::newRow("Ändern") << "btnReplaceOnce" << 3 << false << QStringList();
        QTest::newRow("Alle ändern") << "btnReplaceAll" << 4 << false << QStringList();
        QTest::newRow("Zum Wörterbuch hinzufügen") << "btnAdd2Dictionary" << 5 << true << QStringList("Strasse");
        QTest::newRow("Abbrechen") << "btnCancel" << 0 << false << QStringList();
        // Closing the window counts as cancelling, and both give 0.
        QTest::newRow("window closed") << QString() << 0 << false << QStringList();
    }
    void actions()
    {
        QFETCH(QString, button);
        QFETCH(int, action);
        QFETCH(bool, acceptedAfter);
        QFETCH(QStringList, userList);
        QWidget field;
        KAVSpellCheckerDialog dialog(m_checker, &field);
        QCOMPARE(int(answer(dialog, "Strasse", button)), action);
        // Asks the checker itself, not the dialog: ignoring once or replacing must not teach it
        // the word.
        QCOMPARE(m_checker->spell("Strasse"), acceptedAfter);
        QCOMPARE(fileLines(m_list), userList);
        // The next word starts again from "stop".
        QCOMPARE(answer(dialog, "Hauss", QString()), KAVSpellCheckerDialog::AbortCheck);
    }
    void suggestionsAndReplacement()
    {
        KAVSpellCheckerDialog dialog(m_checker, nullptr);
        QLineEdit *replace = dialog.findChild<QLineEdit *>("ledtReplaceWith");
        QListWidget *list = dialog.findChild<QListWidget *>("listWidget");
        QLabel *label = dialog.findChild<QLabel *>("lblUnknownWord");
        // The placeholder from the form, still there because no word has been checked yet.
        QCOMPARE(label->text(), QStringLiteral("TextLabel"));
        QString shownLabel, shownReplacement;
        QStringList shown;
        int currentRow = -1;
        // The lambda only collects values and the comparisons follow later: QCOMPARE leaves with a
        // plain return, which a function returning an int does not allow.
        ovx::setDialogRunner([&](QDialog *d) {
            shownLabel = label->text();
            for (int i = 0; i < list->count(); ++i)
                shown << list->item(i)->text();
            currentRow = list->currentRow();
            shownReplacement = replace->text();
            // Stands for a user typing a replacement that is not in the list; the typed text has
            // to win over the selected suggestion.
            replace->setText(QStringLiteral("Gasse"));
            d->findChild<QPushButton *>("btnReplaceAll")->click();
            return d->result();
        });
        QCOMPARE(dialog.checkWord("Strasse"), KAVSpellCheckerDialog::ReplaceAll);
        QCOMPARE(shownLabel, QStringLiteral("<b>Strasse</b>"));
        QCOMPARE(shown, m_checker->suggest("Strasse"));
        // The first suggestion is selected in advance and copied into the edit field, so pressing
        // a replace button at once gives "Straße".
        QCOMPARE(currentRow, 0);
        QCOMPARE(shownReplacement, QStringLiteral("Straße"));
        QCOMPARE(dialog.replacementText(), QStringLiteral("Gasse"));
    }
    void otherSuggestionChosen()
    {
        // Puts a second similar word into the checker, so that "Strasse" gets more than one
        // suggestion.
        m_checker->addWord(QStringLiteral("Strassen"));
        KAVSpellCheckerDialog dialog(m_checker, nullptr);
        QListWidget *list = dialog.findChild<QListWidget *>("listWidget");
        ovx::setDialogRunner([&](QDialog *d) {
            // Selecting another row has to carry its text into the replacement.
            list->setCurrentRow(list->count() - 1);
            d->findChild<QPushButton *>("btnReplaceOnce")->click();
            return d->result();
        });
        QCOMPARE(dialog.checkWord("Strasse"), KAVSpellCheckerDialog::ReplaceOnce);
        // With a single entry the last row would be the one selected from the start, and the test
        // would prove nothing.
        QVERIFY(list->count() >= 2);
        QCOMPARE(dialog.replacementText(), list->item(list->count() - 1)->text());
    }
    void wordWithoutSuggestions()
    {
        KAVSpellCheckerDialog dialog(m_checker, nullptr);
        // This first round fills the list and the edit field, so the next one shows that old
        // suggestions are cleared.
        QCOMPARE(answer(dialog, "Strasse", "btnIgnoreOnce"), KAVSpellCheckerDialog::IgnoreOnce);
        QCOMPARE(answer(dialog, "qqqqxxxx", "btnReplaceOnce"), KAVSpellCheckerDialog::ReplaceOnce);
        QCOMPARE(dialog.findChild<QListWidget *>("listWidget")->count(), 0);
        // A replace button without a suggestion yields an empty replacement, not the "Straße" left
        // from the word before.
        QCOMPARE(dialog.replacementText(), QString());
    }
    void positionRemembered()
    {
        KAVSpellCheckerDialog dialog(m_checker, nullptr);
        QPoint opened;
        answer(dialog, "Strasse", "btnIgnoreOnce", &opened, QPoint(321, 45));
        // With no stored position the dialog opens at 200, 0. The move to 321, 45 is saved when it
        // closes.
        QCOMPARE(opened, QPoint(200, 0));
        QCOMPARE(QSettings().value("spellCheckerDialogX").toInt(), 321);
        QCOMPARE(QSettings().value("spellCheckerDialogY").toInt(), 45);
        KAVSpellCheckerDialog second(m_checker, nullptr);
        answer(second, "Hauss", "btnIgnoreOnce", &opened);
        QCOMPARE(opened, QPoint(321, 45));
        // A new run starts at home again.
        QSettings().setValue("language", 42);
        // The setup writes 200, 0 over the stored position.
        setupSpellChecker(SpellCheckerProfile::kavdesk(), ovxtest::buildDir() + "/bin");
        // Only the reset of the position was wanted. The dialogs use m_checker, and cleanup in
        // this class does not drop the global checker.
        dropSpellChecker();
        // The same dialog object as before opens elsewhere now, so the position is read for each
        // word and not just on construction.
        answer(second, "Hauss", "btnIgnoreOnce", &opened);
        QCOMPARE(opened, QPoint(200, 0));
    }
    void velmoraKeys()
    {
        QSettings().setValue("SpellCheckerDialogX", 77);
        QSettings().setValue("SpellCheckerDialogY", 88);
        // Goes through the same helper as its base class; what this test expects to differ is the
        // spelling of the setting keys.
        WOXSpellCheckerDialog dialog(m_checker, nullptr);
        QPoint opened;
        answer(dialog, "Strasse", "btnIgnoreAll", &opened, QPoint(10, 20));
        QCOMPARE(opened, QPoint(77, 88));
        QCOMPARE(QSettings().value("SpellCheckerDialogX").toInt(), 10);
        QVERIFY(!QSettings().contains("spellCheckerDialogX"));
        QVERIFY(m_checker->spell("Strasse"));
    }
    void formTexts()
    {
        KAVSpellCheckerDialog dialog(m_checker, nullptr);
        QCOMPARE(dialog.objectName(), QStringLiteral("KAVSpellCheckerDialog"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Rechtschreibprüfung"));
        QCOMPARE(dialog.size(), QSize(584, 287));
        // The object names matter as much as the texts: the tests above find the buttons by them,
        // so renaming one in the form breaks those lookups.
        const QList<QPair<QString, QString>> buttons = {{"btnIgnoreOnce", "Ignorieren"},
                                                        {"btnIgnoreAll", "Alle ignorieren"},
                                                        {"btnAdd2Dictionary", "Zum Wörterbuch hinzufügen"},
                                                        {"btnReplaceOnce", "Ändern"},
                                                        {"btnReplaceAll", "Alle ändern"},
                                                        {"btnCancel", "Abbrechen"}};
        for (const auto &b : buttons)
            QCOMPARE(dialog.findChild<QPushButton *>(b.first)->text(), b.second);
        // The two blanks at the end belong to the text and are compared as well.
        QCOMPARE(dialog.findChild<QLabel *>("label")->text(), QStringLiteral("Nicht im Wörterbuch:  "));
    }
};

// Both classes in this file use Q_OBJECT, and the single moc include at the end serves the two of
// them.
OVX_TEST_CLASS(TestSpellCheckerStartup)
OVX_TEST_CLASS(TestSpellCheckerDialog)
#include "tst_spellcheckerstartup.moc"
