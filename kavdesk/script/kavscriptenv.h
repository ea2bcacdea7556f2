#pragma once
// Runs the program's JavaScript files in a Qt Script engine: the Pocket PC exchange, the photo
// album, a named layout script and the script-driven page output. A caller makes one
// environment per operation, connects scriptErrorOccurred and calls one runner; each runner
// builds its own engine with a fixed set of globals, evaluates a fixed sequence of files and
// destroys the engine before it returns, so nothing carries over between runs.
#include <QList>
#include <QMap>
#include <QObject>
#include <QScriptValue>
#include <QString>
#include <QStringList>

class KAVDocument;
class KAVScriptFileGrants;
class QScriptContext;
class QScriptEngine;

class KAVScriptEnv : public QObject
{
    Q_OBJECT
public:
    explicit KAVScriptEnv(QObject *parent = nullptr);
    ~KAVScriptEnv() override;

    // The Pocket PC exchange (device 1): operation 0 imports a report, 2 exports the report
    // entryId, 3 exports the company list; other operations and devices run only the common
    // files. Always true.
    bool runImportExportScript(int device, int operation, KAVDocument *document, int entryId);
    // common.js, then the named file from folder (the scripts folder when empty). A null string
    // when both ran; else the path of the first file that cannot be opened, or of a file outside
    // the scripts folder that the user did not allow to run, and nothing runs.
    QString runNamedScript(KAVDocument *document, const QString &name, const QString &folder);
    // The photo album of layout 0 (photoalbum-tab.js), 1 (photoalbum.js), 2 (photoalbum-ot.js)
    // or 3 (a file the user picks and confirms). False when nothing ran.
    bool runPhotoAlbumScript(KAVDocument *document, int layout);
    // Where the pages of the print scripts go: the printer (after the print dialog), the PDF file
    // pdfPath, a PDF file the user chooses (opened afterwards), or one picture file per page
    // appended to pictureFiles (at least one, also without output).
    enum class PrintOutput { Printer, PdfFile, ChosenPdfFile, Pictures };
    // The pages of the print scripts to the output. kind 0 and 1 reports, 2 the empty form, 3
    // the company list. Hits of highlightText (when not null) are marked in flowing text. False
    // when the output was cancelled before any script ran.
    bool runPrintScript(PrintOutput output, int kind, KAVDocument *document, QList<int> entryIds, QString pdfPath,
                        QStringList *pictureFiles, QString highlightText, bool caseSensitive, bool wholeWord);

    // Loads and evaluates one file of the scripts folder, or of folder when one is given; a
    // missing file or an uncaught exception is reported through scriptErrorOccurred.
    void runScript(QScriptEngine *engine, const QString &name, const QString &folder = QString());
    // The global "tr": translation in the context "Scripts", then the user's printout wording;
    // and the global "shortDate": an ISO date ("2024-03-05") as the program shows dates
    // (ovx::shortDateText), any other text as it is.
    static void installTr(QScriptEngine *engine);
    static QScriptValue scriptTr(QScriptContext *context, QScriptEngine *engine);
    static QScriptValue scriptShortDate(QScriptContext *context, QScriptEngine *engine);
    // The global "task" with entry_id and entry_ids.
    static void setTaskObject(QScriptEngine *engine, const QList<int> &entryIds, int entryId);

    // fonts.txt of the scripts folder turned into fontcreate.js in the generated folder.
    static void writeFontScript();
    // The text of fontcreate.js for the bytes of a font list; without a list, the built-in one.
    static QString fontScriptText(const QByteArray *fontList);

    // "../Scripts" beside the program folder, unless a test set another folder.
    static QString scriptsFolder();
    static void setScriptsFolder(const QString &folder);
    // The user's own folder for the scripts the program writes (fontcreate.js).
    static QString generatedScriptsFolder();

signals:
    void scriptErrorOccurred(const QString &file, int linenumber, const QString &message);

private:
    // A file outside the scripts folder runs only when the user says so.
    bool confirmForeignScript(const QString &path);
    // The engine with tr and document, and gui and io over the grants.
    void installCommon(QScriptEngine &engine, KAVDocument *document, KAVScriptFileGrants *grants);
};
