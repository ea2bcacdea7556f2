// The runners of the script environment and their common steps: loading a file, the globals
// tr and task. The font script is kavscriptfonts.cpp, the print runner kavscriptenv_print.cpp.
#include "kavscriptenv.h"
#include "regularfile.h"

#include "windowport.h"
#include "covxtexts.h"
#include "filechooser.h"
#include "kavdocument.h"
#include "kavprinttextmodel.h"
#include "kavscriptapis.h"
#include "ovxdates.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScriptEngine>
#include <QStandardPaths>

namespace {
const QString CommonScript = QStringLiteral("common.js");
const QString ImportExportCommonScript = QStringLiteral("importexport-common.js");
constexpr int PocketPcDevice = 1;

// Empty means no override, so scriptsFolder() falls back to the folder derived from the program's
// place. The value is shared by the whole process.
QString g_scriptsFolder;

// The user's printout wording (default text -> text to print), refilled at every run.
QMap<QString, QString> &printTextMap()
{
    // Built at first use and returned by reference, so installTr() refills the same map that
    // scriptTr() reads. It belongs to the process and not to an engine: the latest installTr()
    // decides the wording for every engine.
    static QMap<QString, QString> map;
    return map;
}

// The file of an exchange operation; empty for the operations without one.
QString exchangeScript(int operation)
{
    // Operation 1 and unknown numbers give an empty name, which runImportExportScript() takes as
    // "common files only".
    switch (operation) {
    case 0: return QStringLiteral("import-pocketpc-entry.js");
    case 2: return QStringLiteral("export-pocketpc-entry.js");
    case 3: return QStringLiteral("export-pocketpc-companylist.js");
    default: return QString();
    }
}

QString photoAlbumScript(int layout)
{
    // Layout 3 also lands in the default branch; runPhotoAlbumScript() must therefore test for 3
    // before it treats an empty name as a failure.
    switch (layout) {
    case 0: return QStringLiteral("photoalbum-tab.js");
    case 1: return QStringLiteral("photoalbum.js");
    case 2: return QStringLiteral("photoalbum-ot.js");
    default: return QString();
    }
}

bool canOpen(const QString &path)
{
    // The file is opened only for the test and closed again at once. runScript() opens it anew and
    // reports it itself should it be gone by then.
    return bool(ovx::openRegularFile(path));
}

// The text of a script file: UTF-8 up to the first NUL byte.
QString scriptText(const QByteArray &bytes)
{
    // A file holding "a();", a NUL byte and "b();" yields only "a();"; without a NUL, indexOf
    // gives -1 and the whole text is used.
    const int nul = bytes.indexOf('\0');
    return QString::fromUtf8(nul < 0 ? bytes : bytes.left(nul));
}
} // namespace

KAVScriptEnv::KAVScriptEnv(QObject *parent)
    : QObject(parent)
{
}

KAVScriptEnv::~KAVScriptEnv() = default;

QString KAVScriptEnv::scriptsFolder()
{
    if (!g_scriptsFolder.isEmpty())
        return g_scriptsFolder;
    // A program in /opt/app/bin gives /opt/app/Scripts. cleanPath removes the ".." by text alone,
    // without looking at the disk.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../Scripts"));
}

void KAVScriptEnv::setScriptsFolder(const QString &folder)
{
    g_scriptsFolder = folder;
}

QString KAVScriptEnv::generatedScriptsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/Scripts");
}

void KAVScriptEnv::runScript(QScriptEngine *engine, const QString &name, const QString &folder)
{
    const QString path = folder.isEmpty() ? QDir::cleanPath(scriptsFolder() + QLatin1Char('/') + name)
                                          : folder + QLatin1Char('/') + name;
    QByteArray bytes;
    // The caller gets no result, only the signal, and goes on with its next file.
    if (!ovx::readRegularFile(path, &bytes)) {
        emit scriptErrorOccurred(path, 0, tr("Die Script-Datei %1 wurde nicht gefunden!").arg(path));
        return;
    }
    const QString text = scriptText(bytes);
    // Evaluation happens in the engine's global scope, so functions and variables of common.js
    // stay visible to the files run after it. Counting from 1 makes a reported line match the line
    // in the file.
    engine->evaluate(text, QString(), 1);
    if (engine->hasUncaughtException()) {
        const int line = engine->uncaughtExceptionLineNumber();
        const QString message = engine->uncaughtException().toString() + QStringLiteral("\n\n")
                                + engine->uncaughtExceptionBacktrace().join(QLatin1Char('\n'));
        // Line, message and backtrace have to be collected before this call, since it discards
        // them.
        engine->clearExceptions();
        emit scriptErrorOccurred(path, line, message);
    }
}

void KAVScriptEnv::installTr(QScriptEngine *engine)
{
    QMap<QString, QString> &map = printTextMap();
    // Without a text model the map is emptied, so no wording from an earlier run remains.
    map = COvxTexts::instance()->model() ? COvxTexts::instance()->model()->printTextMap() : QMap<QString, QString>();
    engine->globalObject().setProperty(QStringLiteral("tr"), engine->newFunction(&KAVScriptEnv::scriptTr));
    engine->globalObject().setProperty(QStringLiteral("shortDate"), engine->newFunction(&KAVScriptEnv::scriptShortDate));
}

QScriptValue KAVScriptEnv::scriptShortDate(QScriptContext *context, QScriptEngine *engine)
{
    const QString text = context->argumentCount() > 0 ? context->argument(0).toString() : QString();
    // Only the first ten characters are parsed, which drops a time: "2024-03-05T14:30" is read as
    // 2024-03-05. Text that is no date is returned whole, not cut to ten characters.
    const QDate date = QDate::fromString(text.left(10), Qt::ISODate);
    return QScriptValue(engine, date.isValid() ? ovx::shortDateText(date) : text);
}

QScriptValue KAVScriptEnv::scriptTr(QScriptContext *context, QScriptEngine *engine)
{
    const int count = context->argumentCount();
    if (count < 1 || count > 2) {
        context->throwError(tr("Ein oder zwei Parameter erwartet (%1)").arg(count));
        return engine->undefinedValue();
    }
    // There is no conversion: tr(5) raises a script error, which ends up in runScript() unless the
    // script catches it.
    if (!context->argument(0).isString()) {
        context->throwError(tr("Der erste Parameter muss ein String sein"));
        return engine->undefinedValue();
    }
    if (count == 2 && !context->argument(1).isString()) {
        context->throwError(tr("Der zweite Parameter muss ein String sein"));
        return engine->undefinedValue();
    }
    // Source texts and disambiguations are handed over as UTF-8, as the translator reads them.
    const QByteArray source = context->argument(0).toString().toUtf8();
    // The bytes are kept in a local because translate() below receives a bare pointer into them.
    // With one argument it gets a null pointer instead.
    const QByteArray disambiguation = count == 2 ? context->argument(1).toString().toUtf8() : QByteArray();
    // translation context: the texts of the layout scripts (scripts/*.js), which lupdate does not read.
    QString text = QCoreApplication::translate("Scripts", source.constData(),
                                               count == 2 ? disambiguation.constData() : nullptr);
    // The key is the translated text, not the script's source text. If the translation is
    // "Bericht" and the map holds "Bericht" -> "Tagesbericht", the script gets "Tagesbericht". A
    // missing or empty entry keeps the translation, so a text cannot be blanked this way.
    const QString edited = printTextMap().value(text);
    if (!edited.isEmpty())
        text = edited;
    return QScriptValue(engine, text);
}

void KAVScriptEnv::setTaskObject(QScriptEngine *engine, const QList<int> &entryIds, int entryId)
{
    QScriptValue task = engine->newObject();
    task.setProperty(QStringLiteral("entry_id"), QScriptValue(engine, entryId));
    // The ids 7 and 9 become entry_ids[0] = 7 and entry_ids[1] = 9; an empty list still gives an
    // array, of length 0.
    QScriptValue ids = engine->newArray(uint(entryIds.size()));
    for (int i = 0; i < entryIds.size(); ++i)
        ids.setProperty(quint32(i), QScriptValue(engine, entryIds.at(i)));
    task.setProperty(QStringLiteral("entry_ids"), ids);
    engine->globalObject().setProperty(QStringLiteral("task"), task);
}

void KAVScriptEnv::installCommon(QScriptEngine &engine, KAVDocument *document, KAVScriptFileGrants *grants)
{
    installTr(&engine);
    // The lambda keeps the bare grants pointer and is handed to the document for later use, so the
    // grants must outlive the engine's run. Null grants refuse every path.
    if (document)
        document->registerScriptDocument(&engine, [grants](const QString &path) { return grants && grants->allows(path); });
    // Both objects share one set of grants; that is how a file chosen through "gui" becomes one
    // that "io" may open.
    KAVScriptGuiAPI::install(&engine, grants);
    KAVScriptIoAPI::install(&engine, grants);
}

bool KAVScriptEnv::runImportExportScript(int device, int operation, KAVDocument *document, int entryId)
{
    // Declared before the engine and so destroyed after it, because objects of the engine hold a
    // pointer to the grants. The other runners keep the same order.
    KAVScriptFileGrants grants;
    QScriptEngine engine;
    installCommon(engine, document, &grants);
    setTaskObject(&engine, QList<int>(), entryId);
    runScript(&engine, CommonScript);
    runScript(&engine, ImportExportCommonScript);
    const QString operationScript = exchangeScript(operation);
    // Device 1 with operation 2 runs three files; device 2 with the same operation runs just the
    // two common ones.
    if (device == PocketPcDevice && !operationScript.isEmpty())
        runScript(&engine, operationScript);
    return true;
}

bool KAVScriptEnv::confirmForeignScript(const QString &path)
{
    // The canonical paths resolve links and "..", so a link inside the scripts folder that leads
    // elsewhere counts as a foreign file. A path that does not exist gives an empty string.
    const QString folder = QFileInfo(scriptsFolder()).canonicalFilePath();
    const QString file = QFileInfo(path).canonicalFilePath();
    // The added slash keeps /opt/app/Scripts2/x.js from matching /opt/app/Scripts. Without the
    // test for an empty folder, the prefix would be just "/" and match every absolute Unix path.
    if (!folder.isEmpty() && file.startsWith(folder + QLatin1Char('/')))
        return true;
    return ovx::question(nullptr, tr("Layout-Datei ausführen"),
                         tr("Die Datei %1 liegt nicht im Script-Ordner des Programms. Ein Script kann Dateien "
                            "lesen und schreiben.\n\nSoll es trotzdem ausgeführt werden?")
                             .arg(QDir::toNativeSeparators(path)),
                         ovx::BoxButton::Yes | ovx::BoxButton::No, ovx::BoxButton::No)
           == ovx::BoxButton::Yes;
}

QString KAVScriptEnv::runNamedScript(KAVDocument *document, const QString &name, const QString &folder)
{
    const QString scripts = scriptsFolder();
    const QString namedPath = (folder.isEmpty() ? scripts : folder) + QLatin1Char('/') + name;
    const QString commonPath = scripts + QLatin1Char('/') + CommonScript;
    // All checks come before the engine is built, so a missing second file does not leave
    // common.js already run. The user is asked only about a file that can be opened.
    if (!canOpen(commonPath))
        return commonPath;
    if (!canOpen(namedPath))
        return namedPath;
    if (!confirmForeignScript(namedPath))
        return namedPath;
    KAVScriptFileGrants grants;
    QScriptEngine engine;
    installCommon(engine, document, &grants);
    runScript(&engine, CommonScript);
    runScript(&engine, name, folder);
    // Script errors do not change this result; they are reported through the signal alone.
    return QString();
}

bool KAVScriptEnv::runPhotoAlbumScript(KAVDocument *document, int layout)
{
    QString name = photoAlbumScript(layout);
    QString folder;
    if (layout == 3) {
        const QString chosen = ovx::getOpenFileName(nullptr, tr("Layout-Datei auswählen"), scriptsFolder(),
                                                    tr("Fotoalbum Layout Dateien (*.js)"));
        if (chosen.isEmpty())
            return false;
        const QFileInfo info(QDir::fromNativeSeparators(chosen));
        if (!confirmForeignScript(info.absoluteFilePath()))
            return false;
        name = info.fileName();
        folder = info.absolutePath();
    } else if (name.isEmpty()) {
        return false;
    }
    KAVScriptFileGrants grants;
    QScriptEngine engine;
    installCommon(engine, document, &grants);
    // No folder is passed, so common.js comes from the scripts folder even when the layout file
    // lies elsewhere.
    runScript(&engine, CommonScript);
    runScript(&engine, name, folder);
    return true;
}
