// A PDF of reports killed in the middle of its writing, by the program's report printout and by
// the layout script: the chosen name keeps the old file whole, and the next output into the
// folder removes what the killed run left beside it and writes the whole PDF.
#include "diaryfixture.h"
#include "fixtures.h"
#include "ovxtest.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>

namespace {
// The size at which the system kills the child writing the PDF, a part of the whole PDF.
constexpr int KilledAt = 40000;

QStringList allFiles(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// A PDF of one page with the text.
QByteArray pdfWithText(const QString &path, const QString &text)
{
    {
        QPdfWriter writer(path);
        QPainter painter(&writer);
        painter.setFont(QFont(QStringLiteral("Liberation Sans"), 24));
        painter.drawText(QRect(0, 0, writer.width(), writer.height() / 4), Qt::AlignCenter, text);
    }
    return ovxtest::readFile(path);
}
} // namespace

class TestInterruptedOutput : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }

    void killedWhileWritingAPdf_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("report printout") << "report";
        QTest::newRow("layout script") << "script";
    }
    void killedWhileWritingAPdf()
    {
        QFETCH(QString, mode);
        ovxtest::DiaryFixture diary("interrupted-" + mode);
        QVERIFY(diary.isValid());
        diary.insert("kav", {{"id", 1}, {"name", "Halle 3"}});
        const QString folder = ovxtest::freshDir("pdfs-" + mode);
        const QString pdf = folder + "/alle.pdf";
        const QByteArray old = pdfWithText(pdf, "Alte Fassung");
        QVERIFY(ovxtest::pdfText(pdf).contains("Alte Fassung"));
        QStringList reports;
        for (int id = 1; id <= 40; ++id) {
            diary.insert("entry", {{"id", id}, {"number", QString("%1").arg(id, 4, 10, QLatin1Char('0'))},
                                   {"inspection_date", QDate(2024, 3, 1).addDays(id).toString(Qt::ISODate)},
                                   {"progress", QString("Bericht %1: Decke betoniert").arg(id)}});
            diary.insert("entry_progress", {{"id", 1000 + id}, {"entry_id", id}, {"type", 1},
                                            {"description", QString("Verzug %1").arg(id)}, {"pos", 1}});
            reports << QString::number(id);
        }
        const QString program = ovxtest::buildDir() + "/tests/printchild";

        QProcess child;
        child.start(program, QStringList{mode, QString::number(KilledAt), diary.path(), pdf} + reports);
        QVERIFY2(ovxtest::waitForLine(child, "ready"), qPrintable(child.errorString()));
        child.write("\n");
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QCOMPARE(ovxtest::readFile(pdf), old);
        QCOMPARE(allFiles(folder).size(), 2);

        // The next run writes the whole PDF; the killed run's file beside it goes.
        QProcess again;
        again.start(program, QStringList{mode, "0", diary.path(), pdf} + reports);
        QVERIFY(ovxtest::waitForLine(again, "ready"));
        again.write("\n");
        QVERIFY(ovxtest::waitForLine(again, "done"));
        QVERIFY(again.waitForFinished(30000));
        QCOMPARE(again.exitCode(), 0);
        QCOMPARE(allFiles(folder), QStringList{"alle.pdf"});
        QVERIFY(QFileInfo(pdf).size() > KilledAt);
        const QString text = ovxtest::pdfText(pdf);
        QVERIFY2(text.contains("Bericht 1: Decke betoniert") && text.contains("Bericht 40: Decke betoniert"),
                 qPrintable(text.left(400)));
        QVERIFY(!text.contains("Alte Fassung"));
    }
};
OVX_TEST_CLASS(TestInterruptedOutput)

#include "tst_interruptedoutput.moc"
