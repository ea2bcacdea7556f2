#pragma once
// A file written for the user (a PDF, a CSV file, an exported picture, an album page, a copy)
// appears whole or not at all, and only as a regular file at the name shown: it is written to a
// temporary file beside the target, which takes the target's name only when complete; until
// then the old file stays as it was. Only a regular file (or nothing) at the name is replaced:
// a symbolic link there is neither followed nor replaced, and a folder, a FIFO, a device or a
// socket is refused as well, with the reason naming what stands there (outputFileRefusal). The
// temporary file ".<name>.<8 hex digits>.ovxpart" is locked (flock) while it is written, so a
// killed run leaves an unlocked one behind; the first output into a folder in a run of the
// program removes such leftovers there.
//
//     ovx::OutputFile out(target);
//     if (!out.open())
//         return fail(out.errorString());
//     printer.setOutputFileName(out.temporaryPath());  // or write through out.device()
//     ... paint or write ...
//     if (!out.commit())                               // the target now holds the new file
//         return fail(out.errorString());
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include <memory>

class QFile;
class QFileDevice;

namespace ovx {

class OutputFile
{
public:
    explicit OutputFile(const QString &target);
    // A temporary file not committed is removed.
    ~OutputFile();
    OutputFile(const OutputFile &) = delete;
    OutputFile &operator=(const OutputFile &) = delete;

    // Creates and locks the empty temporary file beside the target, with the permissions of the
    // regular file at the target; false (errorString says why) when something other than a
    // regular file stands at the name, or the folder takes no new file.
    bool open();
    bool isOpen() const { return m_fd >= 0; }
    // The absolute path written: the name given, a link at it not followed.
    QString target() const { return m_target; }
    // Where a writer that opens files by name writes.
    QString temporaryPath() const { return m_temporary; }
    // The temporary file, open for writing; null before open.
    QFileDevice *device();
    // Flushes the temporary file to the disk and renames it over the target; false (the target
    // as it was, the temporary file removed) when that fails, or when something other than a
    // regular file has come to stand at the name meanwhile. After commitAndKeepOpen it flushes
    // the file and lets it go.
    bool commit();
    // As commit, but the file stays open through device() until commit, discard or the end of
    // the OutputFile: what is written later goes on at its end under its name.
    bool commitAndKeepOpen();
    // Removes the temporary file; the target stays as it was.
    void discard();
    QString errorString() const { return m_error; }

private:
    bool place(bool keepOpen);

    QString m_target;
    QString m_temporary;
    QString m_error;
    int m_fd = -1;
    // The file has the target's name and is kept open (commitAndKeepOpen).
    bool m_placed = false;
    std::unique_ptr<QFileDevice> m_device;
};

// Why no output file is written at the path: what stands there instead of a regular file, looked
// at without following a link, in the words of ovx::isRegularOrAbsent ("Die Datei ist eine
// symbolische Verknüpfung, der nicht gefolgt wird.", or a folder, a FIFO, a device, a socket);
// empty when a regular file or nothing stands there.
QString outputFileRefusal(const QString &path);

// A name (or a part of one) for a file written for the user: every character that a file name
// cannot hold on any system, and "..", replaced by "_", so that the name stays in the folder it
// is put in ("Haus 3/4" gives "Haus 3_4").
QString safeFileName(const QString &name);
// The most bytes a file name takes on the disks the programs write to (in UTF-8).
constexpr int LongestFileNameBytes = 255;

// head + part + tail, with part cut at its end (whole characters, blanks at the cut removed)
// so that the whole takes at most the bytes given in UTF-8. When head and tail alone take more,
// part is left out and the end of head is cut as well.
QString fittedFileName(const QString &head, const QString &part, const QString &tail,
                       int bytes = LongestFileNameBytes);

// The name proposed for a file of a project, from a pattern in which "%1" stands for the
// project's name and "%2", "%3" ... for further parts (tr("%1 - Bericht %2.pdf") with the
// report's number): each part made safe, and the project's name, without blanks around it,
// shortened at its end until the whole fits a file name, everything else kept. A blank project
// name is left out together with the " - " that joins it ("Bericht 001.pdf"); where only the
// extension would be left, blankName stands for the project (empty: no name is proposed).
QString projectFileName(const QString &pattern, const QString &projectName, const QStringList &parts = {},
                        const QString &blankName = QString());
// The name proposed for an output of a project: the safe project name, " - " and the output's
// own name without blanks around it ("Haus am See - Mängelliste.pdf"), as projectFileName.
QString projectOutputName(const QString &projectName, const QString &outputName);

// The bytes as the whole new content of the target, through an OutputFile; false and the
// reason when it cannot be written (the target then stays as it was).
bool writeOutputFile(const QString &target, const QByteArray &bytes, QString *error = nullptr);

// A new file may take the name's place: nothing stands there, or a regular file (a link is not
// followed) in a folder that takes new files.
bool isReplaceableFile(const QString &path);

// The file source copied to target through an OutputFile, with the permission bits of source (a
// private diary has private copies); false and the reason when target stays as it was.
bool copyToOutputFile(const QString &source, const QString &target, QString *error = nullptr);

// An existing regular file at path opened in place with mode (appending, or reading and
// writing), or one created there when none stands at the name and mode allows it; a link at the
// name is not followed and anything else there refused, as by OutputFile. Null and the reason
// when it cannot be opened. For writers that add to a file rather than replace it.
std::unique_ptr<QFile> openOutputInPlace(const QString &path, QIODevice::OpenMode mode, QString *reason = nullptr);

// Removes the temporary output files of killed runs in the folder (those no program holds);
// the number removed. OutputFile::open calls it once per folder and run.
int removeLeftoverOutputFiles(const QString &folder);

} // namespace ovx
