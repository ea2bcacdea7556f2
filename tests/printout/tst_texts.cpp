// The numbered printout texts: defaults by index, the user's wording bound to the default
// text, the factory reset and the translated defaults.
#include "covxtexts.h"
#include "kavprinttextmodel.h"
#include "ovxtest.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTranslator>

namespace {
// Translates one text of the context "QObject".
class WeatherTranslator : public QTranslator
{
public:
    // A null QString tells Qt that this translator has no entry, so the lookup goes on and ends
    // with the source text itself.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (QByteArray(context) == "QObject" && QByteArray(sourceText) == "Wetter:")
            return QStringLiteral("Weather:");
        return QString();
    }
    // A QTranslator that loaded no file counts as empty, and installTranslator() reports failure
    // for an empty one. The text here sits in code, so the class has to say that it has some.
    bool isEmpty() const override { return false; }
};
} // namespace

class TestTexts : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // QTestLib calls this before each test function and each data row, so wording saved by one
        // test can't reach the next.
        ovxtest::clearSettings();
        QSettings().setValue(QStringLiteral("language"), 42);
    }

    void defaultsByIndex_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "Wetter:";
        QTest::newRow("40") << 40 << "Seite ${page.cur}/${page.count}";
        // Differs from 40 in the trailing space alone; the exact comparison keeps the two apart.
        QTest::newRow("41") << 41 << "Seite ${page.cur}/${page.count} ";
        QTest::newRow("45") << 45 << "Ort        Datum        Unterschrift Bauleitung";
        QTest::newRow("65") << 65 << "Einsatzzeiten:\n";
        QTest::newRow("72") << 72 << "";
        QTest::newRow("90") << 90 << "Fototitel: ";
        QTest::newRow("91") << 91 << "";
        // An index below the first must give an empty text.
        QTest::newRow("-1") << -1 << "";
    }
    void defaultsByIndex()
    {
        QFETCH(int, index);
        QFETCH(QString, text);
        COvxTexts texts;
        QCOMPARE(texts.defaults().size(), COvxTexts::TextCount);
        QCOMPARE(texts.text(index), text);
        QVERIFY(!texts.text(38).isEmpty());
    }

    void oneUserTextServesEveryIndexOfItsWording()
    {
        COvxTexts texts;
        KAVPrintTextModel *model = texts.model();
        // With -1 match() returns every hit, so a size of 1 shows that the wording has a single
        // row although four indexes use it.
        const QModelIndexList hits =
            model->match(model->index(0, 0), Qt::DisplayRole, QStringLiteral("(siehe Fotos)"), -1, Qt::MatchExactly);
        QCOMPARE(hits.size(), 1);
        QVERIFY(model->setData(hits.first().siblingAtColumn(1), QStringLiteral("(Fotos anbei)")));
        for (int index : {10, 17, 75, 76})
            QCOMPARE(texts.text(index), QStringLiteral("(Fotos anbei)"));
        // "Foto" and "Fotos" are separate wordings, so changing one must leave index 87 alone.
        QCOMPARE(texts.text(87), QStringLiteral("(siehe Foto)"));

        texts.reset_to_defaults();
        for (int index : {10, 17, 75, 76})
            QCOMPARE(texts.text(index), QStringLiteral("(siehe Fotos)"));
    }

    void storedTextsOfTheLanguageApply()
    {
        {
            COvxTexts texts;
            texts.model()->setData(texts.model()->match(texts.model()->index(0, 0), Qt::DisplayRole,
                                                        QStringLiteral("Wetter:"), 1, Qt::MatchExactly)
                                       .first()
                                       .siblingAtColumn(1),
                                   QStringLiteral("Witterung:"));
            texts.model()->save();
        }
        // The object that saved is gone by now, so the wording has to come from what save()
        // stored.
        QCOMPARE(COvxTexts().text(0), QStringLiteral("Witterung:"));
        QSettings().setValue(QStringLiteral("language"), 31);
        QCOMPARE(COvxTexts().text(0), QStringLiteral("Wetter:"));
    }

    void defaultsAreTranslated()
    {
        WeatherTranslator translator;
        QCoreApplication::installTranslator(&translator);
        COvxTexts texts;
        // Removed before the first text() call: "Weather:" can appear below only if the
        // constructor already fetched the translated defaults.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(texts.text(0), QStringLiteral("Weather:"));
        QCOMPARE(texts.text(6), QStringLiteral("Anwesende:"));
    }

    void instanceIsOne()
    {
        QVERIFY(COvxTexts::instance());
        QCOMPARE(COvxTexts::instance(), COvxTexts::instance());
        QVERIFY(COvxTexts::instance()->model());
    }
};

OVX_TEST_CLASS(TestTexts)
#include "tst_texts.moc"
