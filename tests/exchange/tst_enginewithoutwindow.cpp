// The exchange engine with no window at all: it asks, tells and shows progress only through
// the host's user port, which records them here; nothing reaches a message box or a widget.
#include "exchangefixture.h"
#include "exchangetest.h"
#include "kavexchangehost.h"
#include "filechooser.h"
#include "kaveditmarks.h"
#include "kavsettingsexchange.h"
#include "ovxtest.h"
#include "recordinguserport.h"
#include "recordedboxes.h"

#include <QApplication>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

using namespace exchangetest;

namespace {
const QDateTime Creation(QDate(2016, 5, 4), QTime(10, 22, 33));
const QString FileName = QStringLiteral("Baustelle.2016-05-04T10-22-33.qkz");

// The window's side without a window: saves and calls recorded, the port the test's.
class RecordingHost : public KAVExchangeHost
{
public:
    ovx::SaveResult saveDocument(bool saveAs, bool force) override
    {
        calls << QStringLiteral("save:%1:%2").arg(saveAs).arg(force);
        return ovx::SaveResult::Saved;
    }
    void refreshEntryWidget() override { calls << QStringLiteral("refresh"); }
    void addRecentFile(const QString &path) override { calls << QStringLiteral("recent:") + path; }
    bool switchToManualSync(const QString &path) override
    {
        calls << QStringLiteral("manual:") + path;
        return true;
    }
    QString askSaveFileName(const QString &, const QString &, const QString &, ovx::FolderPurpose) override
    {
        return QString();
    }
    ovx::UserPort &userPort() override { return port; }

    ovxtest::RecordingUserPort port;
    QStringList calls;
};

// An exchange file of three reports with a photo each, beside the diary.
QString writeThreeReports(OpenDiary &diary)
{
    const QString path = diary.dir() + QLatin1Char('/') + FileName;
    ExchangeFile file(path, QStringLiteral("Baustelle.qk2"), Creation);
    for (int i = 1; i <= 3; ++i) {
        file.addReport(i, QStringLiteral("00%1").arg(i), QDate(2016, 5, i), QTime(8, 0), QStringLiteral("AB"),
                       QDateTime(QDate(2016, 5, 1), QTime(7, i)));
        file.addPhoto(10 + i, i, 1, int(file.addImage()), 1);
    }
    return path;
}
} // namespace

class TestEngineWithoutWindow : public QObject
{
    Q_OBJECT
private slots:
    void init() { ovxtest::clearSettings(); }
    void cleanup() { ovx::setFileChooser({}); }

    // The import tells its result and shows its progress through the port alone, the values
    // rising to the number of reports; "Später speichern" leaves the saving to the user.
    void importSpeaksThroughThePort()
    {
        OpenDiary diary(1000);
        const QString path = writeThreeReports(diary);
        ovxtest::RecordedBoxes recorded;
        RecordingHost host;
        host.port.answerCustom(1);
        KAVReportSynchronisation engine(diary.doc);
        engine.setHost(&host);
        bool masterData = false;
        QCOMPARE(engine.importExchangeFile(path, masterData), KAVReportSynchronisation::FileImportResult::Imported);
        QCOMPARE(diary.column("SELECT number FROM entry ORDER BY number"), QStringList({"001", "002", "003"}));
        QCOMPARE(diary.count("image"), 3);

        QCOMPARE(host.port.asked.size(), 1);
        const ovx::Message result = host.port.asked.first();
        QCOMPARE(result.title, QString("Ergebnis der Synchronisation"));
        QCOMPARE(result.icon, ovx::BoxIcon::Information);
        QCOMPARE(result.customButtons, QStringList({"Jetzt speichern", "Später speichern"}));
        QVERIFY2(result.text.contains("001") && result.text.contains("003"), qPrintable(result.text));
        QCOMPARE(host.calls, QStringList());

        QCOMPARE(host.port.progresses.size(), 1);
        const ovxtest::RecordingUserPort::ProgressRecord &progress = host.port.progresses.first();
        QCOMPARE(progress.request.title, QString("Import einer Austauschdatei"));
        QCOMPARE(progress.request.cancelText, QString("Abbrechen"));
        QCOMPARE(progress.request.maximum, 3);
        QVERIFY(!progress.values.isEmpty());
        for (int i = 1; i < progress.values.size(); ++i)
            QVERIFY2(progress.values.at(i) >= progress.values.at(i - 1), qPrintable(QString::number(i)));
        QCOMPARE(progress.values.last(), 3);
        QVERIFY(progress.labels.contains("Baubericht 3 von 3 wird importiert ..."));
        QVERIFY(progress.ended);

        // Nothing went past the port: no box, no widget.
        QCOMPARE(recorded.asked.size(), 0);
        QVERIFY(QFile::exists(path));
        QVERIFY(QApplication::allWidgets().isEmpty());
    }

    // An import that brought nothing in (cancelled before the first report) says so and neither
    // suggests saving nor offers it; the diary is not marked changed.
    void nothingImportedOffersNoSave()
    {
        OpenDiary diary(1000);
        const QString path = writeThreeReports(diary);
        ovxtest::RecordedBoxes recorded;
        RecordingHost host;
        host.port.cancelProgressAt = 0;
        KAVReportSynchronisation engine(diary.doc);
        engine.setHost(&host);
        diary.doc->changes().clear();
        bool masterData = false;
        QCOMPARE(engine.importExchangeFile(path, masterData), KAVReportSynchronisation::FileImportResult::Failed);
        QCOMPARE(diary.count("entry"), 0);
        QCOMPARE(host.port.asked.size(), 1);
        const ovx::Message result = host.port.asked.first();
        QCOMPARE(result.title, QString("Ergebnis der Synchronisation"));
        QVERIFY2(result.text.startsWith("Der Import wurde abgebrochen."), qPrintable(result.text));
        QVERIFY2(!result.text.contains("gespeichert"), qPrintable(result.text));
        QVERIFY(result.customButtons.isEmpty());
        QCOMPARE(result.buttons, ovx::BoxButtons(ovx::BoxButton::Ok));
        QVERIFY(!diary.doc->changes().isChanged());
        QCOMPARE(host.calls, QStringList());
        QCOMPARE(recorded.asked.size(), 0);
    }

    // Cancel pressed in the progress before the first report was written leaves the diary as it
    // was and the file in place; the result says it was cancelled.
    void cancelFromTheProgressKeepsTheDiary()
    {
        OpenDiary diary(1000);
        const QString path = writeThreeReports(diary);
        const QString before = diary.dump();
        ovxtest::RecordedBoxes recorded;
        RecordingHost host;
        host.port.cancelProgressAt = 0;
        KAVReportSynchronisation engine(diary.doc);
        engine.setHost(&host);
        bool masterData = false;
        QCOMPARE(engine.importExchangeFile(path, masterData), KAVReportSynchronisation::FileImportResult::Failed);
        QVERIFY(engine.wasCancelled());
        QCOMPARE(diary.dump(), before);
        QCOMPARE(diary.count("entry"), 0);
        QCOMPARE(diary.count("image"), 0);
        QCOMPARE(host.port.asked.size(), 1);
        QVERIFY(host.port.asked.first().text.startsWith("Der Import wurde abgebrochen."));
        QVERIFY(host.port.asked.first().checkBoxText.isEmpty());
        QCOMPARE(host.port.progresses.size(), 1);
        QVERIFY(host.port.progresses.first().ended);
        QVERIFY(QFile::exists(path));
        QCOMPARE(recorded.asked.size(), 0);
        QVERIFY(QApplication::allWidgets().isEmpty());
    }

    // A refused file is told through the port with the box it always had.
    void refusedFileIsToldThroughThePort()
    {
        OpenDiary diary(1000);
        const QString path = diary.dir() + QLatin1Char('/') + FileName;
        {
            ExchangeFile file(path, QStringLiteral("Anderswo.qk2"), Creation);
            file.addReport(1, QStringLiteral("001"), QDate(2016, 5, 1), QTime(8, 0), QStringLiteral("AB"),
                           QDateTime(QDate(2016, 5, 1), QTime(7, 1)));
        }
        ovxtest::RecordedBoxes recorded;
        RecordingHost host;
        KAVReportSynchronisation engine(diary.doc);
        engine.setHost(&host);
        bool masterData = false;
        QCOMPARE(engine.importExchangeFile(path, masterData), KAVReportSynchronisation::FileImportResult::Rejected);
        QCOMPARE(host.port.asked.size(), 1);
        QCOMPARE(host.port.asked.first().icon, ovx::BoxIcon::Warning);
        QCOMPARE(host.port.asked.first().title, QString("Synchronisationsfehler"));
        QVERIFY2(host.port.asked.first().text.contains("Anderswo.qk2"), qPrintable(host.port.asked.first().text));
        QCOMPARE(diary.count("entry"), 0);
        QCOMPARE(recorded.asked.size(), 0);
        QVERIFY(QApplication::allWidgets().isEmpty());
    }

    // The engine shows no file dialog of its own: an export to a chosen file asks the host,
    // whose base chooses nothing, and a settings load without the caller's chooser reads no
    // file. Both end as cancelled with nothing written.
    void noFileDialogOfItsOwn()
    {
        OpenDiary diary(1000);
        diary.doc->marks().setMasterDataChanged(true);
        int dialogs = 0;
        ovx::setFileChooser([&](const ovx::FileChoice &) {
            ++dialogs;
            return QString();
        });
        ovxtest::RecordedBoxes recorded;
        RecordingHost host;
        KAVReportSynchronisation engine(diary.doc);
        engine.setHost(&host);
        engine.exportMasterDataToDevice(KAVReportSynchronisation::Device::SdCard);
        engine.exportDatabaseToDevice(KAVReportSynchronisation::Device::SdCard);
        QVERIFY(diary.doc->marks().masterDataChanged());
        QCOMPARE(host.port.asked.size(), 0);

        host.port.answer(ovx::BoxButton::Ok);
        QVERIFY(!readSettingsExchangeFile(host.port, false));
        QCOMPARE(host.port.texts(), QStringList{"Vorhandene Einstellungen werden überschrieben und gehen verloren.\n"
                                                "Möchten Sie dennoch Einstellungen laden?"});
        QCOMPARE(dialogs, 0);
        QCOMPARE(recorded.asked.size(), 0);
        QVERIFY(QApplication::allWidgets().isEmpty());
    }
    // A database error while the master-data file is filled is told on the host's port: here
    // two project rows of the same id (a view over the diary's table) cannot both be written.
    void masterDataErrorIsToldOnTheHostsPort()
    {
        OpenDiary diary(1000);
        QSqlQuery view(diary.db());
        QVERIFY2(view.exec("CREATE TEMP VIEW kav AS SELECT 1 AS id, 'a' AS name, '' AS headline_left, "
                           "'' AS headline_center, '' AS headline_right, '' AS footer_left, '' AS footer_center, "
                           "'' AS footer_right, '' AS createdate UNION ALL SELECT 1, 'b', '', '', '', '', '', '', ''"),
                 qPrintable(view.lastError().text()));
        ovxtest::RecordedBoxes recorded;
        RecordingHost host;
        KAVReportSynchronisation engine(diary.doc);
        engine.setHost(&host);
        bool built = true;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "MASTERDATA_TARGET");
            db.setDatabaseName(diary.dir() + "/Baustelle.qkm");
            built = engine.buildMasterDataFile(db);
            db.close();
        }
        QSqlDatabase::removeDatabase("MASTERDATA_TARGET");
        QVERIFY(view.exec("DROP VIEW temp.kav"));
        QVERIFY(!built);
        QCOMPARE(host.port.asked.size(), 1);
        QCOMPARE(host.port.asked.first().title, QString("Datenbankfehler"));
        QVERIFY2(host.port.asked.first().text.contains("Die Austauschdatei konnte nicht geschrieben werden."),
                 qPrintable(host.port.asked.first().text));
        QCOMPARE(recorded.asked.size(), 0);
    }
};

OVX_TEST_CLASS(TestEngineWithoutWindow)
#include "tst_enginewithoutwindow.moc"
