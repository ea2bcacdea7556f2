// The diary program's words in each language as the user reads them in the real widgets: the
// unit of the photo size.
#include "kavconfigdialogs.h"
#include "kavstartup.h"
#include "languagefixture.h"
#include "ovxtest.h"

#include <QSettings>
#include <QSpinBox>

// Stores a language code in the settings, installs that language's translators and reads back what
// the photo dialog's spin box shows for 1000. Settings are cleared before each row and the
// translators removed after it, so no language carries over into the next row.
class TestDiaryWords : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }
    void cleanup() { ovxtest::removeTranslators(); }

    void photoSizeUnitInTheLanguage_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("shown");
        QTest::newRow("German") << 42 << "1000 Pixel";
        QTest::newRow("British English") << 31 << "1000 pixels";
        QTest::newRow("American English") << 51 << "1000 pixels";
        QTest::newRow("Spanish") << 111 << "1000 píxeles";
    }
    void photoSizeUnitInTheLanguage()
    {
        QFETCH(int, code);
        QFETCH(QString, shown);
        QSettings().setValue(QStringLiteral("language"), code);
        // The translators go in before the dialog is constructed, because a widget keeps the texts
        // it was given at construction.
        kavApplyLanguage(kavLanguage(kavReadLanguageSetting()), ovxtest::buildDir() + QStringLiteral("/bin"));
        KAVFotoConfigDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.spinBox()->setValue(1000);
        QCOMPARE(dialog.spinBox()->text(), shown);
    }
};

OVX_TEST_CLASS(TestDiaryWords)
#include "tst_words.moc"
