// The links of a daily report's texts in its PDF, read back with qpdf: web pages and mail
// addresses stay links, every other link (a script, a file, a program) is its text alone.
#include "covxprintoutreport.h"
#include "fixtures.h"
#include "kavdocument.h"
#include "ovxtest.h"
#include "reportfixture.h"

using namespace printtest;

class TestPrintedLinks : public QObject
{
    Q_OBJECT
private slots:
    void onlyWebAndMailLinksStay_data() { ovxtest::addPrintedLinkRows(); }
    void onlyWebAndMailLinksStay()
    {
        QFETCH(QString, href);
        QFETCH(bool, kept);
        PrintDiary diary;
        const QString progress = QStringLiteral("<html><body><p>Siehe <a href=\"%1\">Verweistext</a> und weiter</p>"
                                                "</body></html>")
                                     .arg(href.toHtmlEscaped());
        const qint64 id = addReport(diary, "001", {{"progress", progress}});
        const QString path = ovxtest::freshDir() + QStringLiteral("/links.pdf");
        COvxPrintoutReport printout(nullptr, diary.doc->connection(), {int(id)});
        printout.print(ovx::PrintOutput::PdfFile, path, false, QString());
        QVERIFY(QFile::exists(path));
        const QString broken = ovxtest::printedLinksAgainstRule(path, kept);
        QVERIFY2(broken.isEmpty(), qPrintable(broken));
        // The text of the link is printed either way.
        QVERIFY2(ovxtest::pdfText(path).contains(QLatin1String("Verweistext")), qPrintable(ovxtest::pdfText(path)));
    }
};

OVX_TEST_CLASS(TestPrintedLinks)
#include "tst_printedlinks.moc"
