#pragma once
// The file and dialog objects of a script run: the globals "gui" (file dialogs, message boxes,
// opening a document with the desktop) and "io" (text files as streams). Each global is a plain
// object with "api", the QObject whose methods scripts call, and "flags", the named numbers of
// their arguments and results. Streams reach only the process's temporary folder and the files
// the user chose in a dialog of the same run.
#include <QIODevice>
#include <QObject>
#include <QScriptable>
#include <QSet>
#include <QString>

#include <memory>

class QFile;
class QScriptEngine;
class QTextStream;

namespace ovx {
class OutputFile;
}

// What the scripts of one run may open: the files the user chose in this run's dialogs, and
// everything inside the process's private temporary folder (the document's temporary and
// picture files live there).
class KAVScriptFileGrants
{
public:
    void grant(const QString &path);
    bool allows(const QString &path) const;

private:
    QSet<QString> m_chosen;
};

class KAVScriptGuiAPI : public QObject, protected QScriptable
{
    Q_OBJECT
public:
    explicit KAVScriptGuiAPI(KAVScriptFileGrants *grants, QObject *parent = nullptr);

    // Sets the global "gui" of the engine; the API object belongs to the engine.
    static void install(QScriptEngine *engine, KAVScriptFileGrants *grants);

    Q_INVOKABLE QString getOpenFileName(const QString &filter);
    Q_INVOKABLE QString getOpenFileName2(const QString &filter, const QString &filename);
    Q_INVOKABLE QString getSaveFileName(const QString &filter);
    Q_INVOKABLE QString getSaveFileName2(const QString &filter, const QString &filename);
    Q_INVOKABLE int critical(const QString &title, const QString &text, int buttons);
    Q_INVOKABLE int information(const QString &title, const QString &text, int buttons);
    Q_INVOKABLE int question(const QString &title, const QString &text, int buttons);
    Q_INVOKABLE int warning(const QString &title, const QString &text, int buttons);
    // Opens a document with the desktop's program for it; programs and scripts are refused
    // with a warning.
    Q_INVOKABLE void shellExec(const QString &file);

private:
    QString chosen(const QString &path);

    KAVScriptFileGrants *m_grants;
};

// One text file of a script, open from openFileStream until the end of the run. A file written
// anew (write-only, not appended to) is written beside its name and takes it at the first
// flush or at the end of the run; later writes go on at its end. A file is written or changed
// only where a regular file (or nothing) stands at the name: a link there is not followed.
class KAVScriptIoStream : public QObject, protected QScriptable
{
    Q_OBJECT
public:
    KAVScriptIoStream(const QString &filepath, QIODevice::OpenMode openMode, QObject *parent);
    ~KAVScriptIoStream() override;

    bool isOpen() const { return m_stream != nullptr; }

    Q_INVOKABLE void write(const QString &text);
    Q_INVOKABLE QString read(int maxlen);
    Q_INVOKABLE QString readAll();
    Q_INVOKABLE QString readLine();
    Q_INVOKABLE bool seek(int pos);
    Q_INVOKABLE int pos();
    Q_INVOKABLE bool atEnd();
    Q_INVOKABLE void flush();

private:
    QFile *m_file = nullptr;
    std::unique_ptr<ovx::OutputFile> m_output;
    QTextStream *m_stream = nullptr;
};

class KAVScriptIoAPI : public QObject, protected QScriptable
{
    Q_OBJECT
public:
    explicit KAVScriptIoAPI(const KAVScriptFileGrants *grants, QObject *parent = nullptr);

    static void install(QScriptEngine *engine, const KAVScriptFileGrants *grants);

    // A stream of the file opened with the flags (the script's sum of the flags of "io"); null
    // when the file may not be opened by scripts or does not open.
    Q_INVOKABLE QObject *openFileStream(const QString &filepath, int flags);

private:
    const KAVScriptFileGrants *m_grants;
};
