// Velmora's words in each language as the user reads them in the real widgets: the date field's
// warning names the form it reads, the size dialog's sentences and unit, and the spell-check
// command names what it does.
#include "kavspellchecker.h"
#include "languagefixture.h"
#include "ovxtest.h"
#include "realboxes.h"
#include "windowfixture.h"
#include "woxdateedit.h"
#include "woxsettingsimagesizedialog.h"
#include "woxstartup.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>

Q_DECLARE_METATYPE(WOXPictureKind)

namespace {
void applyLanguage(int code)
{
    QSettings().setValue(QStringLiteral("Language"), code);
    woxApplyLanguage(woxLanguage(woxReadLanguageSetting()), ovxtest::buildDir() + QStringLiteral("/bin"));
}

// 18 December 2026 typed in a form of day, month and year letters ("DD/MM/YYYY", "TT.MM.JJJJ").
QString typedInForm(const QString &form)
{
    QString typed = form;
    for (const QString &day : {QStringLiteral("DD"), QStringLiteral("TT")})
        typed.replace(day, QStringLiteral("18"));
    typed.replace(QStringLiteral("MM"), QStringLiteral("12"));
    for (const QString &year : {QStringLiteral("YYYY"), QStringLiteral("JJJJ"), QStringLiteral("AAAA")})
        typed.replace(year, QStringLiteral("2026"));
    return typed;
}
} // namespace

class TestVelmoraWords : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }
    void cleanup()
    {
        delete spellChecker;
        spellChecker = nullptr;
        ovxtest::removeTranslators();
    }

    // A date the field cannot read: the warning names the form of the language, and a date
    // typed in that form is read.
    void dateWarningNamesTheFormRead_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("form");
        QTest::newRow("German") << 42 << "TT.MM.JJJJ";
        QTest::newRow("British English") << 31 << "DD/MM/YYYY";
        QTest::newRow("American English") << 51 << "MM/DD/YYYY";
        QTest::newRow("Spanish") << 111 << "DD/MM/AAAA";
    }
    void dateWarningNamesTheFormRead()
    {
        QFETCH(int, code);
        QFETCH(QString, form);
        applyLanguage(code);
        WOXDateEdit field;
        field.setText(QStringLiteral("31-31-x"));
        ovxtest::RealBoxes boxes({});
        QVERIFY(!field.date().isValid());
        QTRY_COMPARE(boxes.texts.size(), 1);
        const QRegularExpressionMatch named =
            QRegularExpression(QStringLiteral("[A-Z]{2}[./][A-Z]{2}[./][A-Z]{4}")).match(boxes.texts.first());
        QVERIFY2(named.hasMatch(), qPrintable(boxes.texts.first()));
        QCOMPARE(named.captured(), form);
        // The form named is the one the field reads.
        field.setText(typedInForm(form));
        QCOMPARE(field.date(), QDate(2026, 12, 18));
    }

    // The size dialog: the unit in the language, and whole sentences with the word for plans or
    // photos in its gender and without a capital inside the sentence.
    void sizeDialogWords_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<WOXPictureKind>("kind");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("phrase");    // in the explanation
        QTest::addColumn<QStringList>("wrong"); // never in it
        QTest::newRow("German plans") << 42 << WOXPictureKind::Plans << " Pixel" << "große Pläne komprimiert"
                                      << QStringList{"%1", "%2"};
        QTest::newRow("German photos") << 42 << WOXPictureKind::Photos << " Pixel" << "große Fotos komprimiert"
                                       << QStringList{"%1", "%2"};
        QTest::newRow("English plans") << 31 << WOXPictureKind::Plans << " pixels" << "large plans"
                                       << QStringList{"Plans", "Photos", "photos"};
        QTest::newRow("English photos") << 31 << WOXPictureKind::Photos << " pixels" << "large photos"
                                        << QStringList{"Plans", "Photos", "plans"};
        QTest::newRow("Spanish plans") << 111 << WOXPictureKind::Plans << " píxeles" << "los planos grandes"
                                       << QStringList{"Planos", "Fotos", "los fotos", "las planos"};
        QTest::newRow("Spanish photos") << 111 << WOXPictureKind::Photos << " píxeles" << "las fotos grandes"
                                        << QStringList{"Planos", "Fotos", "los fotos", "los Fotos"};
    }
    void sizeDialogWords()
    {
        QFETCH(int, code);
        QFETCH(WOXPictureKind, kind);
        QFETCH(QString, suffix);
        QFETCH(QString, phrase);
        QFETCH(QStringList, wrong);
        applyLanguage(code);
        WOXSettingsImageSizeDialog dialog(kind, nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.spinBox()->suffix(), suffix);
        QVERIFY2(dialog.spinBox()->text().endsWith(suffix), qPrintable(dialog.spinBox()->text()));
        const QString info = dialog.findChild<QLabel *>(QStringLiteral("lblInfo"))->text();
        QVERIFY2(info.contains(phrase), qPrintable(info));
        for (const QString &slip : wrong)
            QVERIFY2(!info.contains(slip), qPrintable(slip + QStringLiteral(": ") + info));
    }

    // The spell-check command names what it does: while checking is on, it turns it off.
    void spellCommandNamesWhatItDoes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("turnOff");
        QTest::addColumn<QString>("turnOn");
        QTest::newRow("German") << 42 << "Rechtschreibprüfung aus" << "Rechtschreibprüfung ein";
        QTest::newRow("British English") << 31 << "Turn spell check off" << "Turn spell check on";
        QTest::newRow("Spanish") << 111 << "Desactivar la corrección ortográfica"
                                 << "Activar la corrección ortográfica";
    }
    void spellCommandNamesWhatItDoes()
    {
        QFETCH(int, code);
        QFETCH(QString, turnOff);
        QFETCH(QString, turnOn);
        applyLanguage(code);
        spellChecker = new KAVSpellChecker(ovxtest::freshDir() + QStringLiteral("/words.txt"));
        QVERIFY(spellChecker->init(ovxtest::buildDir() + QStringLiteral("/Dictionaries/kav_DE")));
        spellChecker->setActive(true);
        Window w;
        QAction *action = w->commands().actionStartSpellChecking;
        action->trigger();
        QVERIFY(!spellChecker->isActive());
        QCOMPARE(action->text(), turnOn);
        action->trigger();
        QVERIFY(spellChecker->isActive());
        QCOMPARE(action->text(), turnOff);
    }
};

OVX_TEST_CLASS(TestVelmoraWords)
#include "tst_words.moc"
