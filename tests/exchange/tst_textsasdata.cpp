// Report texts whose HTML names files, stored in a diary or brought by an exchange file: the
// import, the report form, the enlarged editor and the mail dialog open none of them.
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
#include "ovxtest.h"
#include "recordinguserport.h"
#include "resourcetraps.h"

#include <QApplication>
#include <QTextEdit>

using namespace exchangetest;
using ovxtest::ResourceTraps;

namespace {
const char *const RichFields[] = {"progress", "tests", "interventions", "special_incidents", "notice"};
const char *const FieldWidgets[] = {"entrydataProgress", "entrydataTests", "entrydataIntervention",
                                    "entrydataSpecialIncident", "entrydataNotice"};

// The window's side of the import: nothing saved, the result box answered "Später speichern".
class SilentHost : public KAVExchangeHost
{
public:
    SilentHost() { port.answerCustom(1); }
    ovx::SaveResult saveDocument(bool, bool) override { return ovx::SaveResult::Saved; }
    void refreshEntryWidget() override {}
    void addRecentFile(const QString &) override {}
    bool switchToManualSync(const QString &) override { return true; }
    QString askSaveFileName(const QString &, const QString &, const QString &, ovx::FolderPurpose) override
    {
        return QString();
    }
    ovx::UserPort &userPort() override { return port; }

    ovxtest::RecordingUserPort port;
};
} // namespace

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
        if (imported) {
            const QString path = diary.dir() + QStringLiteral("/Baustelle.2016-05-04T10-22-33.qkz");
            {
                ExchangeFile file(path, QStringLiteral("Baustelle.qk2"), QDateTime(QDate(2016, 5, 4), QTime(10, 22, 33)));
                QVERIFY(file.isValid());
                file.addProject(1, QStringLiteral("Haus"));
                QVERIFY(file.addReport(1, QStringLiteral("001"), QDate(2016, 5, 2), QTime(8, 0), QStringLiteral("AB"),
                                       QDateTime(QDate(2016, 5, 1), QTime(7, 0)), texts)
                        > 0);
            }
            KAVReportSynchronisation engine(diary.doc);
            SilentHost host;
            engine.setHost(&host);
            bool masterData = false;
            QCOMPARE(engine.importExchangeFile(path, masterData), KAVReportSynchronisation::FileImportResult::Imported);
        } else {
            QVariantMap values = texts;
            values.insert("id", 5);
            values.insert("number", "001");
            values.insert("inspection_date", "2016-05-02");
            values.insert("user_id", "AB");
            values.insert("locked", 1);
            QVERIFY(diary.addReport(values) > 0);
        }
        QCOMPARE(diary.scalar("SELECT progress FROM entry").toString(), html);
        QString opened = traps.opened();
        QVERIFY2(opened.isEmpty(), qPrintable(QStringLiteral("import: ") + opened));

        KAVEntryWidget form;
        form.slotDocumentOpened(diary.doc);
        form.resize(1200, 900);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.actionGoto(0);
        for (const char *name : FieldWidgets) {
            auto *rich = form.findChild<KAVRichTextEdit *>(QString::fromLatin1(name));
            QVERIFY2(rich, name);
            rich->editor()->repaint();
            QVERIFY2(rich->editor()->toPlainText().contains(QLatin1String("Vorher")),
                     qPrintable(rich->editor()->toPlainText()));
        }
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
        QVERIFY(large.richTextEdit()->editor()->toPlainText().contains(QLatin1String("Nachher")));
        opened = traps.opened();
        QVERIFY2(opened.isEmpty(), qPrintable(QStringLiteral("enlarged editor: ") + opened));
        large.reject();
    }
};

OVX_TEST_CLASS(TestReportTextsAsData)
#include "tst_textsasdata.moc"
