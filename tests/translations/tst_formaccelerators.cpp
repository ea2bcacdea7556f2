// Every form of both programs, loaded as the user sees it in each language: no two items seen
// together underline the same letter.
#include "accelerators.h"
#include "languagefixture.h"
#include "ovxtest.h"

#include <QDirIterator>
#include <QFile>
#include <QUiLoader>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {
// The forms under the source folders, each with the catalogues ("kav", "wox") of the programs
// that show it: kavdesk's forms, Velmora's, and the shared ones in both.
QList<QPair<QString, QStringList>> forms()
{
    QList<QPair<QString, QStringList>> found;
    const QList<QPair<QString, QStringList>> folders = {
        {QStringLiteral("kavdesk"), {QStringLiteral("kav")}},
        {QStringLiteral("velmora"), {QStringLiteral("wox")}},
        {QStringLiteral("common"), {QStringLiteral("kav"), QStringLiteral("wox")}},
        {QStringLiteral("platform"), {QStringLiteral("kav"), QStringLiteral("wox")}},
        {QStringLiteral("kits"), {QStringLiteral("kav"), QStringLiteral("wox")}},
        {QStringLiteral("resources/forms"), {QStringLiteral("kav"), QStringLiteral("wox")}},
    };
    for (const auto &folder : folders) {
        QDirIterator it(ovxtest::sourceDir() + QLatin1Char('/') + folder.first, {QStringLiteral("*.ui")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            found << qMakePair(it.next(), folder.second);
    }
    std::sort(found.begin(), found.end());
    return found;
}
} // namespace

class TestFormAccelerators : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { ovxtest::removeTranslators(); }

    void noClashInAnyForm_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QLocale>("locale");
        // German is the forms' own text (its catalogue holds only the few that differ).
        for (const QString &program : {QStringLiteral("kav"), QStringLiteral("wox")})
            for (const ovxtest::CatalogueLanguage &language : ovxtest::catalogueLanguages())
                QTest::newRow(qPrintable(program + QLatin1Char('_') + language.suffix))
                    << program + QLatin1Char('_') + language.suffix << language.locale;
    }
    void noClashInAnyForm()
    {
        QFETCH(QString, catalogue);
        QFETCH(QLocale, locale);
        const QList<QPair<QString, QStringList>> all = forms();
        QVERIFY(all.size() > 10);
        QVERIFY(ovxtest::useLanguage(locale, catalogue));
        QUiLoader loader;
        QStringList clashes;
        int loaded = 0;
        for (const auto &form : all) {
            if (!form.second.contains(catalogue.section(QLatin1Char('_'), 0, 0)))
                continue;
            QFile file(form.first);
            QVERIFY(file.open(QIODevice::ReadOnly));
            std::unique_ptr<QWidget> widget(loader.load(&file));
            QVERIFY2(widget, qPrintable(form.first + QStringLiteral(": ") + loader.errorString()));
            ++loaded;
            clashes << ovxtest::acceleratorClashes(QDir(ovxtest::sourceDir()).relativeFilePath(form.first),
                                                   widget.get());
        }
        QVERIFY(loaded > 5);
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
    }
};

OVX_TEST_CLASS(TestFormAccelerators)
#include "tst_formaccelerators.moc"
