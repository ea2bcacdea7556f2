// The defect list printed "by company" as the user orders it in the filter dialog, read back
// from the PDF with poppler: the companies in the order of the language's locale (as the list
// on screen sorts them), and a five-digit defect number with its colon and space.
#include "actionnamed.h"
#include "defectfixture.h"
#include "dialogrunner.h"
#include "filechooser.h"
#include "fixtures.h"
#include "languagefixture.h"
#include "ovxtest.h"
#include "recordingopener.h"
#include "woxfilterdialog.h"

#include <QPushButton>
#include <QRadioButton>

using namespace woxdefecttest;

namespace {
// Prints the compact list as a PDF through the menu and the filter dialog, sorted by company
// in the direction given; the PDF's path.
QString printedByCompany(Window &w, bool ascending)
{
    const QString path = ovxtest::freshDir() + QStringLiteral("/firmen.pdf");
    ovx::setFileChooser([path](const ovx::FileChoice &) { return path; });
    ovxtest::RecordingOpener opener;
    ovx::setDialogRunner([ascending](QDialog *dialog) {
        auto *filter = qobject_cast<WOXFilterDialog *>(dialog);
        if (!filter)
            return int(QDialog::Rejected);
        filter->show();
        if (!QTest::qWaitForWindowExposed(filter))
            return int(QDialog::Rejected);
        for (const char *name : {"rbSortByCompany", ascending ? "rbSortAsc" : "rbSortDesc"}) {
            auto *choice = filter->findChild<QRadioButton *>(QLatin1String(name));
            QTest::mouseClick(choice, Qt::LeftButton, Qt::NoModifier, QPoint(8, choice->height() / 2));
        }
        QTest::mouseClick(filter->findChild<QPushButton *>(QStringLiteral("pbPDF")), Qt::LeftButton);
        return filter->result();
    });
    ovxtest::actionNamed(w.window.actionsInOrder(), QStringLiteral("actionPrintDefectListShort"))->trigger();
    ovx::setDialogRunner({});
    ovx::setFileChooser({});
    return opener.opened.value(0);
}
} // namespace

class TestPrintOrder : public QObject
{
    Q_OBJECT
private slots:
    void init() { startGerman(); }
    void cleanup()
    {
        resetServices();
        ovxtest::removeTranslators();
    }

    void byCompanyInTheLocaleOrder_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QStringList>("order"); // ascending
        const QStringList latin{"Äpfel Bau", "Bau Ost", "Ñandú Obras", "Nube SL", "Obras Norte", "zaun und tor gmbh"};
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "wox_de" << latin;
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "wox_en" << latin;
        // Spanish has ñ as a letter of its own after n.
        QTest::newRow("Spanish") << QLocale(QLocale::Spanish, QLocale::Spain) << "wox_es"
                                 << QStringList{"Äpfel Bau", "Bau Ost", "Nube SL", "Ñandú Obras", "Obras Norte",
                                                "zaun und tor gmbh"};
    }
    void byCompanyInTheLocaleOrder()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, catalogue);
        QFETCH(QStringList, order);
        QVERIFY(ovxtest::useLanguage(locale, catalogue));
        Window w;
        // Entered in an order of their own, one defect each, one without a company.
        const QStringList entered{"zaun und tor gmbh", "Nube SL", "Äpfel Bau", "Obras Norte", "Ñandú Obras", "Bau Ost"};
        int number = 1001;
        for (const QString &company : entered)
            addDefect(w.project(), {{"number", QString::number(number++)},
                                    {"description", QStringLiteral("Riss bei ") + company},
                                    {"company_id", addCompany(w.project(), company)}});
        addDefect(w.project(), {{"number", QString::number(number++)}, {"description", QStringLiteral("Ohne Firma")}});
        for (const bool ascending : {true, false}) {
            const QString path = printedByCompany(w, ascending);
            QVERIFY(!path.isEmpty());
            const QString text = ovxtest::pdfText(path);
            QStringList printed = order;
            std::sort(printed.begin(), printed.end(), [&text](const QString &a, const QString &b) {
                return text.indexOf(QStringLiteral("Riss bei ") + a) < text.indexOf(QStringLiteral("Riss bei ") + b);
            });
            for (const QString &company : order)
                QVERIFY2(text.contains(QStringLiteral("Riss bei ") + company), qPrintable(company));
            QStringList expected = order;
            if (!ascending)
                std::reverse(expected.begin(), expected.end());
            QCOMPARE(printed, expected);
        }
    }

    // Defect numbers of four and five digits: the title keeps its colon and a space before the
    // description.
    void fiveDigitNumberKeepsItsSpace()
    {
        Window w;
        addDefect(w.project(), {{"number", QStringLiteral("0815")}, {"description", QStringLiteral("Fuge offen")}});
        addDefect(w.project(), {{"number", QStringLiteral("10234")}, {"description", QStringLiteral("Abdichtung")}});
        const QString path = printedByCompany(w, true);
        QVERIFY(!path.isEmpty());
        const QString text = ovxtest::pdfText(path);
        QVERIFY2(text.contains(QStringLiteral("Mangel 0815: Fuge offen")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Mangel 10234: Abdichtung")), qPrintable(text));
    }
};

OVX_TEST_CLASS(TestPrintOrder)
#include "tst_printorder.moc"
