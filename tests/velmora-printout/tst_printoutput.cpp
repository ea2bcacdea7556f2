// The printout texts, the three output routes (PDF file, printer, preview) and the page frame
// of the defect list printout, checked through the PDFs it writes and the preview it fills.
#include "defectprintfixture.h"
#include "dialogrunner.h"
#include "fixtures.h"
#include "ovxtest.h"
#include "recordingopener.h"
#include "scriptedasker.h"
#include "woxfiledialogs.h"
#include "woxprintdefects.h"
#include "woxprinttexts.h"
#include "woxproject.h"
#include "woxsqltablemodel.h"
#include "woxtooltips.h"

#include <QDir>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSettings>
#include <QToolBar>
#include <QToolButton>

using namespace woxdefecttest;
using namespace woxprinttest;

namespace {
// Answers the PDF save dialog with the paths in turn (then cancels) and records where it started.
struct SaveAnswers {
    explicit SaveAnswers(const QStringList &paths)
        : answers(paths)
    {
        setFileChooser([this](const QString &kind, const QString &start) {
            if (kind == QLatin1String("save"))
                starts << start;
            return answers.isEmpty() ? QStringList() : QStringList(answers.takeFirst());
        });
    }
    ~SaveAnswers() { setFileChooser({}); }
    QStringList answers;
    QStringList starts;
};

void addDefects(WOXProject *project, int count)
{
    for (int i = 0; i < count; ++i)
        addDefect(project, {{"number", QString::number(1001 + i)},
                            {"description", QStringLiteral("Riss im Putz %1").arg(i + 1)},
                            {"roomname", QStringLiteral("Raum %1").arg(i % 7)},
                            {"creation_date", QDate(2024, 1, 1).addDays(i)}});
}
} // namespace

class TestPrintTexts : public QObject
{
    Q_OBJECT
private slots:
    void init() { startGerman(); }

    void texts_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("text");
        QTest::newRow("page") << 1 << "Seite ${page.cur}/${page.count}";
        QTest::newRow("ellipsis") << 2 << " ...";
        QTest::newRow("placeholder") << 3 << " - ";
        QTest::newRow("photo title") << 12 << "Foto %1 von %2 zu Mangel %3:";
        QTest::newRow("company of the lists") << 5 << "Firma: ";
        QTest::newRow("company of the annex") << 15 << "Firma: ";
        QTest::newRow("list title") << 16 << "Mängelliste";
        QTest::newRow("photo annex") << 17 << "Mängelliste - Anhang Fotos";
        QTest::newRow("plan annex") << 18 << "Mängelliste - Anhang Pläne";
        QTest::newRow("plan index") << 27 << "Index ";
        QTest::newRow("description") << 28 << "Beschreibung: ";
    }
    void texts()
    {
        QFETCH(int, number);
        QFETCH(QString, text);
        QCOMPARE(WOXPrintTexts::instance()->text(number), text);
    }
    void oneInstanceOfTwentyNineTexts()
    {
        QCOMPARE(WOXPrintTexts::instance(), WOXPrintTexts::instance());
        QVERIFY(!WOXPrintTexts::instance()->text(0).isEmpty());
        QVERIFY(!WOXPrintTexts::instance()->text(28).isEmpty());
        QVERIFY(WOXPrintTexts::instance()->text(29).isEmpty());
    }
};

class TestPrintOutput : public QObject
{
    Q_OBJECT
private slots:
    void init() { startGerman(); }
    void cleanup()
    {
        resetServices();
        setHelpToolTipsActive(true);
    }

    void pdfWithItsDefaultNameA4AndMargins()
    {
        Window w;
        setProjectRow(w.project(), {{"projectname", "Neubau Halle 3"}, {"headline_left", "Bauherr Muster"},
                                    {"headline_right", "Projekt 4711"}, {"footer_center", "Fuss Mitte"},
                                    {"logo_image_id", addImage(w.project(), 400, 100)}, {"logo_align", 1}});
        addDefects(w.project(), 40);
        const QString folder = ovxtest::freshDir();
        const QString path = folder + QStringLiteral("/liste.pdf");
        SaveAnswers save({path});
        ovxtest::RecordingOpener opener;
        int pageCount = 0;
        {
            WOXPrintDefects printout(w.project(), nullptr);
            printout.print(WOXPrintDefects::PdfOutput, allRecords(w.project()), WOXPrintDefects::CompactList, false,
                           false, false);
            pageCount = printout.pageCount();
        }
        QCOMPARE(save.starts.size(), 1);
        QVERIFY2(save.starts.first().endsWith(QStringLiteral("/Neubau Halle 3 -  Mängelliste.pdf")),
                 qPrintable(save.starts.first()));
        QCOMPARE(opener.opened, QStringList(path));
        QVERIFY(pageCount > 1);
        QCOMPARE(ovxtest::pdfPages(path), pageCount);
        QVERIFY(ovxtest::pdfPageSize(path).endsWith(QStringLiteral("(A4)")));
        // Margins 15 mm left and right, 10 mm top and bottom (in points: 42.52 and 28.35).
        const QRectF left = pdfWordBox(path, 1, QStringLiteral("Bauherr"));
        const QRectF right = pdfWordBox(path, 1, QStringLiteral("4711"));
        const QRectF pageLine = pdfWordBox(path, 1, QStringLiteral("Seite"));
        QVERIFY2(qAbs(left.left() - 42.52) < 1.5, qPrintable(QString::number(left.left())));
        QVERIFY2(qAbs(left.top() - 28.35) < 2, qPrintable(QString::number(left.top())));
        QVERIFY2(qAbs(right.right() - (595.28 - 42.52)) < 1.5, qPrintable(QString::number(right.right())));
        QVERIFY2(qAbs(pageLine.bottom() - (841.89 - 28.35)) < 2, qPrintable(QString::number(pageLine.bottom())));
        // The logo is drawn pixel for pixel at 600 dpi.
        QVERIFY(pdfImageResolutions(path).contains(600));
        const QString first = ovxtest::pdfText(path, 1);
        QVERIFY(first.contains(QStringLiteral("Bauherr Muster")));
        QVERIFY(first.contains(QStringLiteral("Mängelliste")));
        QVERIFY(first.contains(QStringLiteral("Fuss Mitte")));
        QVERIFY(first.contains(QStringLiteral("Seite 1/%1").arg(pageCount)));
        QVERIFY(ovxtest::pdfText(path, pageCount).contains(QStringLiteral("Seite %1/%1").arg(pageCount)));
        // The folder is remembered for the next PDF.
        QCOMPARE(QSettings().value("FileDialogPaths/PDFPath").toString(), folder);
    }
};

OVX_TEST_CLASS(TestPrintTexts)
OVX_TEST_CLASS(TestPrintOutput)
#include "tst_printoutput.moc"
