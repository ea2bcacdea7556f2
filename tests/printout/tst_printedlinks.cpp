// The links of a daily report's texts in its PDF, read back with qpdf: web pages and mail
// addresses stay links, every other link (a script, a file, a program) is its text alone.
#include "covxprintoutreport.h"
#include "kavdocument.h"
#include "ovxtest.h"
#include "reportfixture.h"

#include <QProcess>
#include <QRegularExpression>

using namespace printtest;

namespace {
// The targets of the PDF's link annotations (/URI of a /URI action, /F of a launch or a
// go-to-file action), in the order the uncompressed file holds them.
QStringList linkTargets(const QString &pdf, QString *failure)
{
    const QString qdf = pdf + QStringLiteral(".qdf");
    QProcess qpdf;
    qpdf.start(QStringLiteral("qpdf"), {QStringLiteral("--qdf"), QStringLiteral("--object-streams=disable"), pdf, qdf});
    if (!qpdf.waitForFinished(60000) || qpdf.exitCode() != 0) {
        *failure = QStringLiteral("qpdf failed: ") + QString::fromLocal8Bit(qpdf.readAllStandardError());
        return {};
    }
    QFile file(qdf);
    if (!file.open(QIODevice::ReadOnly)) {
        *failure = QStringLiteral("no qdf file");
        return {};
    }
    const QString text = QString::fromLatin1(file.readAll());
    QStringList targets;
    static const QRegularExpression target(QStringLiteral("/(URI|F|JS)\\s*\\(([^)]*)\\)"));
    for (auto it = target.globalMatch(text); it.hasNext();)
        targets << it.next().captured(2);
    // A link without a target of the kinds above still counts.
    const int annotations = text.count(QStringLiteral("/Subtype /Link"));
    if (annotations != targets.size())
        targets << QStringLiteral("%1 link annotations").arg(annotations);
    return targets;
}
} // namespace

class TestPrintedLinks : public QObject
{
    Q_OBJECT
private slots:
    void onlyWebAndMailLinksStay_data()
    {
        QTest::addColumn<QString>("href");
        QTest::addColumn<bool>("kept");
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("JavaScript in capitals") << "JaVaScRiPt:alert(1)" << false;
        QTest::newRow("javascript after a blank") << " javascript:alert(1)" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("absolute path") << "/usr/bin/xterm" << false;
        QTest::newRow("relative path") << "programm.exe" << false;
        QTest::newRow("data") << "data:text/html,<script>alert(1)</script>" << false;
        QTest::newRow("smb") << "smb://server/freigabe" << false;
        QTest::newRow("ftp") << "ftp://example.com/plan.pdf" << false;
        QTest::newRow("http") << "http://example.com/plan" << true;
        QTest::newRow("https in capitals") << "HTTPS://example.com/plan" << true;
        QTest::newRow("mailto") << "mailto:bauleitung@example.com" << true;
    }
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
        QString failure;
        const QStringList targets = linkTargets(path, &failure);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        if (kept)
            QCOMPARE(targets.size(), 1);
        else
            QVERIFY2(targets.isEmpty(), qPrintable(targets.join(QLatin1Char('|'))));
        // The text of the link is printed either way.
        QVERIFY2(ovxtest::pdfText(path).contains(QLatin1String("Verweistext")), qPrintable(ovxtest::pdfText(path)));
    }
};

OVX_TEST_CLASS(TestPrintedLinks)
#include "tst_printedlinks.moc"
