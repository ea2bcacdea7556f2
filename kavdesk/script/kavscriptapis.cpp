/*
 * Gives scripts two global objects, gui with file choosers, message boxes and the opening of
 * files, and io with text streams on files. Both work on one KAVScriptFileGrants: a path picked in
 * a gui chooser is entered there, and io opens a file only if its resolved path was granted or
 * lies in the private temp folder. A script therefore has to send the user through a chooser
 * before it opens an ungranted file elsewhere. A file opened for writing alone goes through an
 * ovx::OutputFile and is committed at the first flush or when its stream is destroyed.
 */
#include "kavscriptapis.h"

#include "regularfile.h"

#include "windowport.h"
#include "ovxfiledialogs.h"
#include "opener.h"
#include "ovxoutputfile.h"
#include "privatetemp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScriptEngine>
#include <QTextStream>

namespace {
QString cleanAbsolute(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// The path with every existing part resolved (links included): the file's own canonical path
// when it exists, else its folder's followed by its name; empty when the folder is missing.
QString resolved(const QString &path)
{
    const QFileInfo info(cleanAbsolute(path));
    if (info.exists())
        return info.canonicalFilePath();
    // A file about to be written does not exist yet, so only its folder can be resolved. If /l is
    // a link to /d, /l/new.html gives /d/new.html.
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + info.fileName();
}

void setFlags(QScriptEngine *engine, QScriptValue &flags, const std::initializer_list<std::pair<const char *, int>> &values)
{
    for (const auto &value : values)
        flags.setProperty(QString::fromLatin1(value.first), QScriptValue(engine, value.second));
}

void installGlobal(QScriptEngine *engine, const QString &name, QObject *api,
                   const std::initializer_list<std::pair<const char *, int>> &flagValues)
{
    // The API objects made by the install methods have no parent; with script ownership the
    // engine's garbage collector deletes them.
    QScriptValue apiValue = engine->newQObject(api, QScriptEngine::ScriptOwnership);
    QScriptValue flags = engine->newObject();
    setFlags(engine, flags, flagValues);
    QScriptValue outer = engine->newObject();
    outer.setProperty(QStringLiteral("api"), apiValue);
    outer.setProperty(QStringLiteral("flags"), flags);
    // Scripts reach the two parts as, for example, gui.api.question(...) and gui.flags.Yes.
    engine->globalObject().setProperty(name, outer);
}
} // namespace

void KAVScriptFileGrants::grant(const QString &path)
{
    // Stored in resolved form, so that another spelling of the path, or a link to the file, still
    // matches in allows().
    if (!path.isEmpty())
        m_chosen.insert(resolved(path));
}

bool KAVScriptFileGrants::allows(const QString &path) const
{
    if (path.isEmpty())
        return false;
    const QString target = resolved(path);
    // Has to come before the lookup: grant() enters an empty string for a path whose folder is
    // missing, and every other such path would match it.
    if (target.isEmpty())
        return false;
    if (m_chosen.contains(target))
        return true;
    const QString temp = QFileInfo(ovx::privateTempDir()).canonicalFilePath();
    // The added slash keeps a sibling out: with the temp folder /t/x, /t/xy/a does not match. An
    // empty temp path must fail first, as the slash alone would match every absolute Unix path.
    return !temp.isEmpty() && target.startsWith(temp + QLatin1Char('/'));
}

KAVScriptGuiAPI::KAVScriptGuiAPI(KAVScriptFileGrants *grants, QObject *parent)
    : QObject(parent)
    , m_grants(grants)
{
}

void KAVScriptGuiAPI::install(QScriptEngine *engine, KAVScriptFileGrants *grants)
{
    installGlobal(engine, QStringLiteral("gui"), new KAVScriptGuiAPI(grants),
                  {{"Ok", int(ovx::BoxButton::Ok)}, {"Cancel", int(ovx::BoxButton::Cancel)},
                   {"Yes", int(ovx::BoxButton::Yes)}, {"No", int(ovx::BoxButton::No)}});
}

// The choosers return through here, so a picked path is granted before the script gets to see it.
QString KAVScriptGuiAPI::chosen(const QString &path)
{
    if (m_grants)
        m_grants->grant(path);
    return path;
}

QString KAVScriptGuiAPI::getOpenFileName(const QString &filter)
{
    return getOpenFileName2(filter, QString());
}

QString KAVScriptGuiAPI::getOpenFileName2(const QString &filter, const QString &filename)
{
    return chosen(ovx::chooseOpenFile(nullptr, tr("Datei öffnen"), filename, filter, ovx::FolderPurpose::None));
}

QString KAVScriptGuiAPI::getSaveFileName(const QString &filter)
{
    return getSaveFileName2(filter, QString());
}

QString KAVScriptGuiAPI::getSaveFileName2(const QString &filter, const QString &filename)
{
    return chosen(ovx::chooseSaveFile(nullptr, tr("Datei speichern"), filename, filter, ovx::FolderPurpose::None));
}

int KAVScriptGuiAPI::critical(const QString &title, const QString &text, int buttons)
{
    return int(ovx::critical(nullptr, title, text, ovx::BoxButtons(buttons)));
}

int KAVScriptGuiAPI::information(const QString &title, const QString &text, int buttons)
{
    return int(ovx::information(nullptr, title, text, ovx::BoxButtons(buttons)));
}

int KAVScriptGuiAPI::question(const QString &title, const QString &text, int buttons)
{
    return int(ovx::question(nullptr, title, text, ovx::BoxButtons(buttons)));
}

int KAVScriptGuiAPI::warning(const QString &title, const QString &text, int buttons)
{
    return int(ovx::warning(nullptr, title, text, ovx::BoxButtons(buttons)));
}

void KAVScriptGuiAPI::shellExec(const QString &file)
{
    const QFileInfo info(file);
    // Two tests, since a file can count as a program by its type or, whatever its name, by its
    // execute permission.
    if (ovx::isExecutableType(file) || (info.isFile() && info.isExecutable())) {
        ovx::warning(nullptr, tr("Warnung"),
                     tr("Die Datei %1 ist ein Programm oder Skript und wird nicht geöffnet.").arg(info.fileName()));
        return;
    }
    ovx::Opener::instance()->openFile(file);
}

KAVScriptIoStream::KAVScriptIoStream(const QString &filepath, QIODevice::OpenMode openMode, QObject *parent)
    : QObject(parent)
{
    // The mode picks one of three ways: writing alone takes an output file, reading alone a
    // regular file, and reading with writing or appending a plain QFile. A failed open leaves no
    // stream, and the methods below then do nothing or return an empty result.
    if ((openMode & QIODevice::WriteOnly) && !(openMode & (QIODevice::ReadOnly | QIODevice::Append))) {
        m_output = std::make_unique<ovx::OutputFile>(filepath);
        if (m_output->open() && m_output->device())
            m_stream = new QTextStream(m_output->device());
        else
            m_output.reset();
        return;
    }
    if (!(openMode & (QIODevice::WriteOnly | QIODevice::Append))) {
        // A file only read: a regular file, never a FIFO or a device.
        std::unique_ptr<QFile> file = ovx::openRegularFile(filepath);
        if (!file)
            return;
        m_file = file.release();
        m_file->setParent(this);
        m_stream = new QTextStream(m_file);
        return;
    }
    m_file = new QFile(filepath, this);
    if (m_file->open(openMode))
        m_stream = new QTextStream(m_file);
}

KAVScriptIoStream::~KAVScriptIoStream()
{
    // Writes what is still buffered before the file (a child) closes; a file written anew takes
    // its name now if it has not yet.
    delete m_stream;
    if (m_output)
        m_output->commit();
}

// Gives the text written so far its final name and points the stream at that file, so a script can
// go on writing after a flush.
void KAVScriptIoStream::putInPlace()
{
    // Read first, because m_output is gone after the reset below.
    const QString target = m_output->target();
    // The stream must let go of the device before commit and reset end it.
    m_stream->setDevice(nullptr);
    const bool placed = m_output->commit();
    m_output.reset();
    m_file = new QFile(target, this);
    // Append is needed here: WriteOnly alone would truncate the file just put in place.
    if (placed && m_file->open(QIODevice::WriteOnly | QIODevice::Append)) {
        m_stream->setDevice(m_file);
    } else {
        delete m_stream;
        m_stream = nullptr;
    }
}

void KAVScriptIoStream::write(const QString &text)
{
    if (m_stream)
        *m_stream << text;
}

QString KAVScriptIoStream::read(int maxlen)
{
    return m_stream ? m_stream->read(maxlen) : QString();
}

QString KAVScriptIoStream::readAll()
{
    return m_stream ? m_stream->readAll() : QString();
}

QString KAVScriptIoStream::readLine()
{
    return m_stream ? m_stream->readLine() : QString();
}

bool KAVScriptIoStream::seek(int pos)
{
    return m_stream && m_stream->seek(pos);
}

int KAVScriptIoStream::pos()
{
    return m_stream ? int(m_stream->pos()) : -1;
}

bool KAVScriptIoStream::atEnd()
{
    // A missing stream counts as ended, so a script that reads until atEnd() does not loop
    // forever.
    return !m_stream || m_stream->atEnd();
}

void KAVScriptIoStream::flush()
{
    if (!m_stream)
        return;
    m_stream->flush();
    // m_output is set only until the first flush; later ones just write the buffer out to the file
    // reopened for appending.
    if (m_output)
        putInPlace();
}

KAVScriptIoAPI::KAVScriptIoAPI(const KAVScriptFileGrants *grants, QObject *parent)
    : QObject(parent)
    , m_grants(grants)
{
}

// The grants are const here: io can only ask them, while gui can add to them.
void KAVScriptIoAPI::install(QScriptEngine *engine, const KAVScriptFileGrants *grants)
{
    installGlobal(engine, QStringLiteral("io"), new KAVScriptIoAPI(grants),
                  {{"ReadOnly", QIODevice::ReadOnly},
                   {"WriteOnly", QIODevice::WriteOnly},
                   {"ReadWrite", QIODevice::ReadWrite},
                   {"Append", QIODevice::Append},
                   {"Truncate", QIODevice::Truncate},
                   {"Text", QIODevice::Text}});
}

QObject *KAVScriptIoAPI::openFileStream(const QString &filepath, int flags)
{
    // Without a grants object no file is opened at all. A refusal and a failed open look the same
    // to the script, which gets null for both.
    if (!m_grants || !m_grants->allows(filepath))
        return nullptr;
    // As a child of the API object the stream is destroyed with it at the latest, and its
    // destructor then writes out what was not flushed.
    auto *stream = new KAVScriptIoStream(filepath, QIODevice::OpenMode(flags), this);
    return stream->isOpen() ? stream : nullptr;
}
