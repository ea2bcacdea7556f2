#pragma once
// One run of the update checker: reads the installed versions, fetches the server's list,
// compares them and shows at most one result dialog.
#include "vcfiles.h"
#include "vcresultdialog.h"

#include <QStringList>

namespace vercheck {

// Limits of the files and texts of a run.
constexpr int ConfigLines = 3;
constexpr int VersionLines = 20;
constexpr int ServerLines = 12;
constexpr int ServerTextLimit = 2000;
constexpr int UpdateLineLimit = 259;
constexpr int UpdateListLimit = 999;
constexpr int ReceiveTimeout = 10000;

// Exit code of a silent check that found errors the user no longer wants to see.
constexpr int SilencedErrorExit = -1;

// Exit code of a run refused for an argument it does not know.
constexpr int UnknownArgumentExit = 2;

// "-vq" as any argument: only the defect-tracking program's entries, in its language.
bool is_velmora_mode(const QStringList &arguments);
// A command line beginning with "-s": the silent check at a program's start.
bool is_silent(const QStringList &arguments);
// The first argument that is none of "-vq" and the words beginning with "-s" or "-f" (which
// count as the first argument only); a null string when every one is known.
QString unknown_argument(const QStringList &arguments);

// The user's local data folder ($XDG_DATA_HOME or ~/.local/share), empty when unknown.
QString local_data_folder();
// "<local>/Tarvelo - Software[/Tarvelo Velmora]/Update", creating only the last level of the
// maker's folder and of the full path; the program folder when that fails.
QString data_folder(const QString &localDataFolder, const QString &programFolder, bool velmoraMode);

// The update list: one "%s\t %s\t Update: %s\r\n" line per installed entry whose server version
// differs from the installed one and from the known one (when the known list was read).
QByteArray compare_versions(const Lines &installed, const Lines *known, const Lines &server, bool velmoraMode);

// The whole run; returns the exit code (0, SilencedErrorExit, or UnknownArgumentExit after the
// user was told which argument was not known and nothing was checked).
int run_update_check(const QStringList &arguments, const QString &programFolder,
                     const QString &localDataFolder, ResultDialogPresenter &presenter);

} // namespace vercheck
