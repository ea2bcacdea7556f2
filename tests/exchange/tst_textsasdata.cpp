// Report texts whose HTML names files, stored in a diary or brought by an exchange file: the
// import, the report form, the enlarged editor, the mail dialog and the printout open none of
// them, and decode a picture the text carries within a bound.
#include "covxprintoutreport.h"
#include "exchangefixture.h"
#include "exchangetest.h"
#include "kavallentrytablemodel.h"
#include "kavdocumentmodels.h"
#include "kavexchangehost.h"
#include "kavreportsynchronisation.h"
#include "kaventrywidget.h"
#include "kavrichtextedit.h"
#include "kavrichtexteditdialog.h"
#include "kavspellcheckercompletertextedit.h"
#include "fixtures.h"
#include "ovxtest.h"
#include "recordinguserport.h"
#include "resourcetraps.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPixmap>
#include <QUrl>
#include <QTextEdit>

using namespace exchangetest;
using ovxtest::ResourceTraps;

namespace {
// Columns of the report that receive the same HTML, so a single field that opened the named file
// would be enough to spring the trap.
const char *const RichFields[] = {"progress", "tests", "interventions", "special_incidents", "notice"};
// Object names looked up with findChild; a widget renamed in the form makes the lookup return null
// and the test stops with that name. The two lists are walked separately, so no index ties one to
// the other.
const char *const FieldWidgets[] = {"entrydataProgress", "entrydataTests", "entrydataIntervention",
                                    "entrydataSpecialIncident", "entrydataNotice"};

// The window's side of the import: nothing saved, the result box answered "Später speichern".
class SilentHost : public KAVExchangeHost
{
public:
    // The answer has to be in the port before the import starts, because the engine asks in the
    // middle of one blocking call.
    SilentHost() { port.answerCustom(1); }
    ovx::SaveResult saveDocument(bool, bool) override { return ovx::SaveResult::Saved; }
    void refreshEntryWidget() override {}
    void addRecentFile(const QString &) override {}
    bool switchToManualSync(const QString &) override { return true; }
    // Returns a null string, which is also what QFileDialog gives when it is cancelled.
    QString askSaveFileName(const QString &, const QString &, const QString &, ovx::FolderPurpose) override
    {
        return QString();
    }
    ovx::UserPort &userPort() override { return port; }

    // Held by value and handed out by reference, so a reference from userPort() is good as long as
    // this host lives.
    ovxtest::RecordingUserPort port;
};

// A report with the texts, stored in the diary or imported from an exchange file by the engine.
bool addReport(OpenDiary &diary, bool imported, const QVariantMap &texts)
{
    // The stored case writes the row straight into the diary without the engine. The fixed values
    // go over a copy of the texts, so a text under the same key would be replaced.
    if (!imported) {
        QVariantMap values = texts;
        values.insert("id", 5);
        values.insert("number", "001");
        values.insert("inspection_date", "2016-05-02");
        values.insert("user_id", "AB");
        values.insert("locked", 1);
        return diary.addReport(values) > 0;
    }
    // The name repeats what ExchangeFile is given below: the diary name Baustelle and the time
    // 2016-05-04 10:22:33, with hyphens for the colons. Change both together.
    const QString path = diary.dir() + QStringLiteral("/Baustelle.2016-05-04T10-22-33.qkz");
    {
        // The block ends the writer's life here, so its destructor has run before the engine opens
        // the same path.
        ExchangeFile file(path, QStringLiteral("Baustelle.qk2"), QDateTime(QDate(2016, 5, 4), QTime(10, 22, 33)));
        if (!file.isValid())
            return false;
        file.addProject(1, QStringLiteral("Haus"));
        if (file.addReport(1, QStringLiteral("001"), QDate(2016, 5, 2), QTime(8, 0), QStringLiteral("AB"),
                           QDateTime(QDate(2016, 5, 1), QTime(7, 0)), texts)
            <= 0)
            return false;
    }
    KAVReportSynchronisation engine(diary.doc);
    SilentHost host;
    engine.setHost(&host);
    bool masterData = false;
    // Any other result counts as a failure, so a file the engine turns down cannot let a test go
    // on with an empty diary.
    return engine.importExchangeFile(path, masterData) == KAVReportSynchronisation::FileImportResult::Imported;
}

// The report form showing the diary's first report.
bool showFirstReport(KAVEntryWidget &form, OpenDiary &diary)
{
    // The document is set before the form is shown, and the report is chosen once the window is
    // exposed, so the texts are loaded into a form that really paints.
    form.slotDocumentOpened(diary.doc);
    form.resize(1200, 900);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return false;
    form.actionGoto(0);
    return true;
}

// The report's PDF as the printout writes it.
QString printedReport(OpenDiary &diary)
{
    const QString path = diary.dir() + QStringLiteral("/Bericht.pdf");
    // The query has no WHERE and relies on the diary holding one report. The id is read back
    // because the 5 used for a stored report says nothing about the id an import assigns.
    COvxPrintoutReport printout(nullptr, diary.doc->connection(), {int(diary.scalar("SELECT id FROM entry").toInt())});
    printout.print(ovx::PrintOutput::PdfFile, path, false, QString());
    return path;
}

// A PNG of that size, as the bytes of a data: URL.
QString carriedPicture(const QSize &size)
{
    // One plain colour compresses to a short URL however large the picture is, while decoding 5200
    // x 2600 pixels at 4 bytes each takes about 54 MB.
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(QColor(0, 90, 200));
    QByteArray png;
    // The buffer writes through to png, so the array holds the complete file once save() returns.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}
} // namespace

// Both tests send a report down the same path: addReport() puts it into a fresh diary,
// showFirstReport() displays it and printedReport() prints it. Their rows differ in whether the
// report was stored or imported and in what its HTML refers to.
class TestReportTextsAsData : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }

    void namedFilesAreNeverOpened_data()
    {
        QTest::addColumn<bool>("imported");
        QTest::addColumn<int>("trap");
        for (bool imported : {false, true}) {
            const char *source = imported ? "imported" : "stored";
            // The trap travels as an int and is cast back in the test, so the enum needs no
            // metatype of its own.
            QTest::addRow("%s, private picture", source) << imported << int(ResourceTraps::PrivatePicture);
            QTest::addRow("%s, FIFO", source) << imported << int(ResourceTraps::Fifo);
            QTest::addRow("%s, device", source) << imported << int(ResourceTraps::Device);
        }
    }
    void namedFilesAreNeverOpened()
    {
        QFETCH(bool, imported);
        QFETCH(int, trap);
        ResourceTraps traps;
        QVERIFY(traps.isValid());
        const QString html = traps.html(ResourceTraps::Trap(trap));
        OpenDiary diary(1000);
        QVERIFY(diary.doc);
        QVariantMap texts;
        for (const char *field : RichFields)
            texts.insert(QString::fromLatin1(field), html);
        QVERIFY(addReport(diary, imported, texts));
        // The HTML has to reach the table unchanged. Had the import cut out the reference, the
        // later stages would pass with nothing left to open.
        QCOMPARE(diary.scalar("SELECT progress FROM entry").toString(), html);
        // An empty string means that no trap was touched so far. It is asked again after each
        // stage, so the message names the stage that opened something.
        QString opened = traps.opened();
        QVERIFY2(opened.isEmpty(), qPrintable(QStringLiteral("import: ") + opened));

        KAVEntryWidget form;
        QVERIFY(showFirstReport(form, diary));
        for (const char *name : FieldWidgets) {
            auto *rich = form.findChild<KAVRichTextEdit *>(QString::fromLatin1(name));
            QVERIFY2(rich, name);
            // repaint() paints at once instead of waiting for the event loop; laying out and
            // painting are the moments when a text document asks for its images.
            rich->editor()->repaint();
            QVERIFY2(rich->editor()->toPlainText().contains(QLatin1String("Vorher")),
                     qPrintable(rich->editor()->toPlainText()));
        }
        // Lets work the form has put off run before the traps are read, so a delayed load is
        // noticed too.
        QCoreApplication::processEvents();
        opened = traps.opened();
        QVERIFY2(opened.isEmpty(), qPrintable(QStringLiteral("report form: ") + opened));

        KAVSqlTableModel *reports = diary.doc->models().modelEntryAll();
        KAVRichTextEditDialog large(reports, QStringLiteral("progress"),
                                    reports->index(0, reports->fieldIndex(QStringLiteral("progress"))), 0, &form);
        large.show();
        QVERIFY(QTest::qWaitForWindowExposed(&large));
        large.richTextEdit()->editor()->repaint();
        QCoreApplication::processEvents();
        // The word stands behind the reference, so finding it shows that the text was not cut off
        // there.
        QVERIFY(large.richTextEdit()->editor()->toPlainText().contains(QLatin1String("Nachher")));
        opened = traps.opened();
        QVERIFY2(opened.isEmpty(), qPrintable(QStringLiteral("enlarged editor: ") + opened));
        large.reject();

        // The report's printout (a FIFO named would block it for good) prints the words around
        // what the text names.
        const QString pdf = printedReport(diary);
        opened = traps.opened();
        QVERIFY2(opened.isEmpty(), qPrintable(QStringLiteral("printout: ") + opened));
        const QString text = ovxtest::pdfText(pdf);
        QVERIFY2(text.contains(QLatin1String("Vorher")) && text.contains(QLatin1String("Nachher")), qPrintable(text));
    }

    // A picture the text carries is decoded within a screen's edge (2,048 pixels) where the report
    // form shows it and where the printout prints it, never at its own size; on paper it takes at
    // most the text's width and a page, so the report keeps its one page.
    void carriedPictureWithinTheBound_data()
    {
        QTest::addColumn<bool>("imported");
        QTest::addColumn<QSize>("carried");
        // Kept in shape, 5200 x 2600 has to shrink to 2048 x 1024 or less, and 600 x 4100, too
        // high but not too wide, to about 300 x 2048. The 900 x 1800 picture is within the bound
        // already and tests the fit on the page.
        QTest::newRow("stored, wide") << false << QSize(5200, 2600);
        QTest::newRow("imported, wide") << true << QSize(5200, 2600);
        QTest::newRow("stored, tall") << false << QSize(600, 4100);
        QTest::newRow("imported, a screen high") << true << QSize(900, 1800);
    }
    void carriedPictureWithinTheBound()
    {
        QFETCH(bool, imported);
        QFETCH(QSize, carried);
        const QString source = carriedPicture(carried);
        const QString html =
            QStringLiteral("<html><body><p>Vorher <img src=\"%1\"/> Nachher</p></body></html>").arg(source);
        OpenDiary diary(1000);
        QVERIFY(diary.doc);
        QVERIFY(addReport(diary, imported, {{"progress", html}}));

        KAVEntryWidget form;
        QVERIFY(showFirstReport(form, diary));
        auto *progress = form.findChild<KAVRichTextEdit *>(QStringLiteral("entrydataProgress"));
        QVERIFY(progress);
        progress->editor()->repaint();
        QCoreApplication::processEvents();
        // Asks under the very URL the HTML uses, so the answer is the picture the document works
        // with.
        const QVariant shown = progress->editor()->document()->resource(QTextDocument::ImageResource, QUrl(source));
        // The document may hold a pixmap or an image. If it holds neither, the conversion gives a
        // null image of size 0 x 0, which the isEmpty() check below reports.
        const QSize size = shown.userType() == QMetaType::QPixmap ? shown.value<QPixmap>().size()
                                                                  : shown.value<QImage>().size();
        QVERIFY2(!size.isEmpty() && size.width() <= 2048 && size.height() <= 2048,
                 qPrintable(QStringLiteral("shown at %1 x %2").arg(size.width()).arg(size.height())));

        const QString pdf = printedReport(diary);
        QCOMPARE(ovxtest::pdfPages(pdf), 1);
        const QStringList page = ovxtest::pdfPageSize(pdf).split(QLatin1Char(' '));
        QVERIFY(page.size() >= 3);
        // Words 0 and 2 are width and height in points: "595 x 842" splits into three parts and
        // the middle one is skipped.
        const QSizeF paper(page.at(0).toDouble(), page.at(2).toDouble());
        const QList<ovxtest::PdfImage> printed = ovxtest::pdfImages(pdf);
        const QList<int> resolutions = ovxtest::pdfImageResolutions(pdf);
        // The two lists are read separately and matched by index, so equal lengths are a
        // precondition for the loop.
        QCOMPARE(resolutions.size(), printed.size());
        bool found = false;
        for (int i = 0; i < printed.size(); ++i) {
            const QSize image = printed.at(i).size;
            QVERIFY2(image.width() <= 2048 && image.height() <= 2048,
                     qPrintable(QStringLiteral("printed at %1 x %2").arg(image.width()).arg(image.height())));
            // The picture is recognised by its shape, since its pixel size may have changed: 5200
            // x 2600 and 2048 x 1024 both give 2.0. Images of another shape are passed over.
            if (qAbs(qreal(image.width()) / image.height() - qreal(carried.width()) / carried.height()) > 0.02)
                continue;
            found = true;
            // Its size on paper, in points.
            const QSizeF placed = QSizeF(image) * 72.0 / qMax(1, resolutions.at(i));
            QVERIFY2(placed.width() < paper.width() && placed.height() < paper.height(),
                     qPrintable(QStringLiteral("%1 x %2 pt on a page of %3 x %4 pt")
                                    .arg(placed.width()).arg(placed.height()).arg(paper.width()).arg(paper.height())));
        }
        // Without this a printout that dropped the picture would pass, as the loop would have had
        // nothing to measure.
        QVERIFY2(found, "the picture is printed");
    }
};

OVX_TEST_CLASS(TestReportTextsAsData)
#include "tst_textsasdata.moc"
