// The result of a diary's first import as the user reads it in each language: every count with
// its word in its number, and no capital inside the sentence.
#include "importfixture.h"
#include "languagefixture.h"
#include "ovxtest.h"
#include "realboxes.h"
#include "woxmainwindow.h"
#include "woxostreldataimport.h"

#include <QScopeGuard>

using namespace woxtest;

// Each row of countsInTheLanguage() runs a whole initial import into a project of its own and
// compares the text of the box that reports the result. The path through the import is the same
// for all rows.
class TestImportResultWords : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }
    // Runs after every row, also when a check has returned early, so the translators of one row
    // cannot reach the next.
    void cleanup() { ovxtest::removeTranslators(); }

    void countsInTheLanguage_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("catalogue");
        // One number serves companies, defects and photos alike, so a row with 1 asks for three
        // singulars and a row with 2 for three plurals.
        QTest::addColumn<int>("each");
        QTest::addColumn<QString>("text");
        const QLocale german(QLocale::German, QLocale::Germany);
        const QLocale english(QLocale::English, QLocale::UnitedKingdom);
        const QLocale spanish(QLocale::Spanish, QLocale::Spain);
        QTest::newRow("German, one") << german << "wox_de" << 1 << "Es wurden 1 Firma und 1 Mangel mit 1 Foto importiert.";
        QTest::newRow("German, two") << german << "wox_de" << 2
                                     << "Es wurden 2 Firmen und 2 Mängel mit 2 Fotos importiert.";
        QTest::newRow("English, one") << english << "wox_en" << 1 << "1 company and 1 defect with 1 photo were imported.";
        QTest::newRow("English, two") << english << "wox_en" << 2
                                      << "2 companies and 2 defects with 2 photos were imported.";
        QTest::newRow("Spanish, one") << spanish << "wox_es" << 1 << "Se han importado 1 empresa y 1 defecto con 1 foto.";
        QTest::newRow("Spanish, two") << spanish << "wox_es" << 2
                                      << "Se han importado 2 empresas y 2 defectos con 2 fotos.";
    }
    void countsInTheLanguage()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, catalogue);
        QFETCH(int, each);
        QFETCH(QString, text);
        DiaryBuilder diary;
        for (int i = 0; i < each; ++i)
            diary.addCompany({{"company", QString("Firma %1").arg(i)}});
        const int report = diary.addReport(QDate(2022, 1, 3));
        // Each defect gets one photo: with each = 2 the diary holds two companies, two defects and
        // two photos. No defect names a company, yet the companies are counted.
        for (int i = 0; i < each; ++i) {
            const int defect = diary.addDefect(report, QString("Mangel %1").arg(i));
            diary.addPhoto(report, defect, "Foto", QDate(2022, 1, 3), Qt::green);
        }
        diary.close();

        // The language is set before the window and the import exist, so that their texts are made
        // in it.
        QVERIFY(ovxtest::useLanguage(locale, catalogue));
        VelmoraWindow velmora;
        ovxtest::RealBoxes boxes({});
        DialogAnswers dialogs(acceptInitialImport());
        WOXOstrelDataImport import(velmora.project(), &velmora.window());
        import.initialImport(0, diary.path());
        // The whole list is compared, so a second box would fail the row as well.
        QCOMPARE(boxes.texts, QStringList({text}));
    }
};

OVX_TEST_CLASS(TestImportResultWords)
#include "tst_importwords.moc"
