#pragma once
// A file written for the user (a PDF, a CSV file, an exported picture, an album page) appears
// whole or not at all: it is written to a temporary file beside the target, which takes the
// target's name only when complete; until then the old file stays as it was. The temporary
// file ".<name>.<8 hex digits>.ovxpart" is locked (flock) while it is written, so a killed
// run leaves an unlocked one behind; the first output into a folder in a run of the program
// removes such leftovers there.
//
//     ovx::OutputFile out(target);
//     if (!out.open())
//         return fail(out.errorString());
//     printer.setOutputFileName(out.temporaryPath());  // or write through out.device()
//     ... paint or write ...
//     if (!out.commit())                               // the target now holds the new file
//         return fail(out.errorString());
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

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

    // Creates and locks the empty temporary file beside the target, with the permissions of an
    // existing target; false (errorString says why) when the folder takes no new file.
    bool open();
    bool isOpen() const { return m_fd >= 0; }
    // The path of the real target (a link's target for a link), as given otherwise.
    QString target() const { return m_target; }
    // Where a writer that opens files by name writes.
    QString temporaryPath() const { return m_temporary; }
    // The temporary file, open for writing; null before open.
    QFileDevice *device();
    // Flushes the temporary file to the disk and renames it over the target; false (the target
    // as it was, the temporary file removed) when that fails.
    bool commit();
    // Removes the temporary file; the target stays as it was.
    void discard();
    QString errorString() const { return m_error; }

private:
    QString m_target;
    QString m_temporary;
    QString m_error;
    int m_fd = -1;
    std::unique_ptr<QFileDevice> m_device;
};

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

// A file of the name may take the target's place: it does not exist, or it is a file (or a
// link to one) in a folder that takes new files.
bool isReplaceableFile(const QString &path);

// Removes the temporary output files of killed runs in the folder (those no program holds);
// the number removed. OutputFile::open calls it once per folder and run.
int removeLeftoverOutputFiles(const QString &folder);

} // namespace ovx
