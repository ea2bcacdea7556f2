// The dialog that chooses the source of a company import, in each language as the user sees it:
// each of its buttons underlines a letter of its own, and its Alt keys press the right one.
#include "accelerators.h"
#include "kavimportselectdialog.h"
#include "languagefixture.h"
#include "ovxtest.h"

#include <QPushButton>

class TestImportSourceWords : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }
    void cleanup() { ovxtest::removeTranslators(); }

    void eachButtonItsOwnLetter_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("catalogue");
        for (const ovxtest::CatalogueLanguage &language : ovxtest::catalogueLanguages())
            QTest::newRow(language.name) << language.locale
                                         << (language.suffix == QLatin1String("de")
                                                 ? QString()
                                                 : QStringLiteral("kav_") + language.suffix);
    }
    void eachButtonItsOwnLetter()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, catalogue);
        QVERIFY(ovxtest::useLanguage(locale, catalogue));
        KAVImportSelectDialog dialog(nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QStringList clashes = ovxtest::acceleratorClashes(dialog.windowTitle(), &dialog);
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
        // The letter of Cancel closes the dialog and nothing else.
        auto *cancel = dialog.findChild<QPushButton *>(QStringLiteral("btnCancel"));
        const QString text = cancel->text();
        const int mark = text.indexOf(QLatin1Char('&'));
        QVERIFY(mark >= 0 && mark + 1 < text.size());
        QTest::keyClick(&dialog, text.at(mark + 1).toLower().toLatin1(), Qt::AltModifier);
        QTRY_VERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
};

OVX_TEST_CLASS(TestImportSourceWords)
#include "tst_importsourcewords.moc"
