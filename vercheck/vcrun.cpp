/*
 * Runs one update check from the arguments to the exit code. run_update_check reads config.txt and
 * versions.txt, has fetch_version_list load the server's list from the address on the first config
 * line, and passes the lists to compare_versions. Problems are collected as bits and turned into
 * one error text; the comparison runs only when no bit is set. Updates are shown before errors,
 * errors before the up-to-date message. In a silent check, files left in the data folder by
 * earlier dialogs can suppress a result.
 */
#include "vcrun.h"

#include "vchttp.h"
#include "windowport.h"

#include <QFile>
#include <QStandardPaths>
#include <cctype>

namespace vercheck {

namespace {
const QString makerFolder = QStringLiteral("Tarvelo - Software");
const QString velmoraFolder = QStringLiteral("Tarvelo Velmora");
const QString updateFolder = QStringLiteral("Update");

bool names_velmora(const QByteArray &line)
{
    return line.contains("Fendrix") || line.contains("Velmora") || line.contains("Velmoro");
}

bool is_ignored(const QByteArray &line, bool velmoraMode)
{
    if (line.isEmpty() || std::isspace(static_cast<unsigned char>(line.at(0))) || line.at(0) == ';'
        || line.contains("MacOS"))
        return true;
    // The two modes split the remaining lines between them: a line with one of the three names
    // counts only in velmora mode, the others only outside it.
    return names_velmora(line) != velmoraMode;
}

void append_update(QByteArray *list, const QByteArray &name, const QByteArray &installed, const QByteArray &server)
{
    // The line is cut first, then fitted to the space left: with 900 bytes in the list, 99 of the
    // next line fit. So the list never passes 999 bytes and the difference never goes negative.
    const QByteArray line = (name + "\t " + installed + "\t Update: " + server + "\r\n").left(UpdateLineLimit);
    list->append(line.left(UpdateListLimit - list->size()));
}

struct Fetched {
    int errorBits = 0;
    QByteArray reply;
};

// A negative code from http_get_url and its 0 for no data both count as no connection.
Fetched fetch_version_list(const Lines &config)
{
    Fetched f;
    set_receive_timeout(ReceiveTimeout);
    // One reason, the first that holds: what follows a missing connection says nothing more.
    if (http_get_url(config.value(0), &f.reply) <= 0)
        f.errorBits |= NoConnection;
    else if (!f.reply.contains("200 OK"))
        f.errorBits |= ServerUnavailable;
    else if (!f.reply.contains("\r\n\r\n"))
        f.errorBits |= ServerFileInvalid;
    return f;
}

void show(ResultDialog::Id id, const RunState &state, ResultDialogPresenter &presenter)
{
    ResultDialog dialog(id, state);
    presenter.present(dialog);
}
} // namespace

bool is_velmora_mode(const QStringList &arguments)
{
    return arguments.contains(QStringLiteral("-vq"));
}

bool is_silent(const QStringList &arguments)
{
    // Only the first argument decides: "-s -vq" is silent, "-vq -s" is not, though
    // unknown_argument accepts both.
    return !arguments.isEmpty() && arguments.first().startsWith(QStringLiteral("-s"));
}

QString unknown_argument(const QStringList &arguments)
{
    for (const QString &argument : arguments) {
        if (argument != QLatin1String("-vq") && !argument.startsWith(QLatin1String("-s"))
            && !argument.startsWith(QLatin1String("-f")))
            return argument;
    }
    return QString();
}

QString local_data_folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString data_folder(const QString &localDataFolder, const QString &programFolder, bool velmoraMode)
{
    if (localDataFolder.isEmpty())
        return programFolder;
    const QString maker = localDataFolder + QLatin1Char('/') + makerFolder;
    QString full = maker;
    if (velmoraMode)
        full += QLatin1Char('/') + velmoraFolder;
    full += QLatin1Char('/') + updateFolder;
    // create_folder makes one level at a time. The middle folder of velmora mode is not made here,
    // so where it is absent the second step fails and the program folder is used.
    for (const QString &level : {maker, full}) {
        const FolderResult r = create_folder(level);
        if (r == FolderIsFile || r == FolderFailed)
            return programFolder;
    }
    return full;
}

QByteArray compare_versions(const Lines &installed, const Lines *known, const Lines &server, bool velmoraMode)
{
    QByteArray list;
    for (const QByteArray &line : installed) {
        if (is_ignored(line, velmoraMode))
            continue;
        const std::optional<QByteArray> installedVersion = entry_value(line);
        if (!installedVersion)
            continue;
        const QByteArray name = entry_name(line);
        // Stays empty when there is no known list, no entry of this name or no ":" in it; the
        // server's version then counts as new to the user.
        std::optional<QByteArray> knownVersion;
        if (known) {
            const int k = find_entry(*known, known->size(), name);
            if (k >= 0)
                knownVersion = entry_value(known->at(k));
        }
        const int s = find_entry(server, server.size(), name);
        if (s < 0)
            continue;
        const std::optional<QByteArray> serverVersion = entry_value(server.at(s));
        if (!serverVersion)
            continue;
        // Versions are compared for difference, not for order. Installed "A:5.1" and server
        // "A:5.2" give a line, unless the known list also says "A:5.2".
        if (*serverVersion != *installedVersion && (!knownVersion || *serverVersion != *knownVersion))
            append_update(&list, name, *installedVersion, *serverVersion);
    }
    return list;
}

int run_update_check(const QStringList &arguments, const QString &programFolder,
                     const QString &localDataFolder, ResultDialogPresenter &presenter)
{
    RunState state;
    state.velmoraMode = is_velmora_mode(arguments);
    state.silent = is_silent(arguments);
    state.language = detect_language(state.velmoraMode);
    const QString unknown = unknown_argument(arguments);
    // isNull, not isEmpty: an empty argument is unknown too and must be refused.
    if (!unknown.isNull()) {
        ovx::critical(nullptr, ResultDialog::title(), unknown_argument_message(state.language, unknown));
        return UnknownArgumentExit;
    }
    state.programFolder = programFolder;
    state.dataFolder = data_folder(localDataFolder, programFolder, state.velmoraMode);

    int errorBits = 0;
    const std::optional<QByteArray> configText = read_whole_file(programFolder + QStringLiteral("/config.txt"));
    Lines config;
    if (!configText) {
        errorBits |= ConfigMissing;
    } else {
        config = split_lines(*configText, '\n', ConfigLines);
        // "a\nb" splits into two lines and is invalid; "a\nb\n" gives a third, empty line and
        // passes. The fetch still runs with an invalid file, so its error can be reported along
        // with this one.
        if (config.size() < ConfigLines)
            errorBits |= ConfigInvalid;
    }
    const std::optional<QByteArray> versionsText = read_whole_file(programFolder + QStringLiteral("/versions.txt"));
    Lines installed;
    if (!versionsText)
        errorBits |= VersionsMissing;
    else
        installed = split_lines(*versionsText, '\n', VersionLines);
    std::optional<Lines> known;
    if (state.silent) {
        if (const std::optional<QByteArray> knownText = read_whole_file(known_versions_path(state)))
            known = split_lines(*knownText, '\n', VersionLines);
    }

    QByteArray reply;
    if (configText) {
        const Fetched fetched = fetch_version_list(config);
        errorBits |= fetched.errorBits;
        reply = fetched.reply;
    }

    if (errorBits) {
        if (state.silent && says_no_messages(error_messages_path(state)))
            return SilencedErrorExit;
        state.errorText = error_text(errorBits, state.language);
    } else {
        // With no error bit set, config.txt was read and fetch_version_list found the blank line,
        // so indexOf cannot return -1 here.
        const QByteArray body = reply.mid(reply.indexOf("\r\n\r\n") + 4);
        state.serverText = body.left(ServerTextLimit);
        const Lines server = split_lines(body, '\n', ServerLines);
        state.updateList = compare_versions(installed, known ? &*known : nullptr, server, state.velmoraMode);
    }

    if (!state.updateList.isEmpty()) {
        show(ResultDialog::Updates, state, presenter);
        // Found updates end earlier choices to hide errors or the up-to-date message.
        if (state.silent) {
            QFile::remove(error_messages_path(state));
            QFile::remove(uptodate_messages_path(state));
        }
    } else if (!state.errorText.isEmpty()) {
        show(ResultDialog::Errors, state, presenter);
    } else if (!(state.silent && says_no_messages(uptodate_messages_path(state))) && !known) {
        // A silent check that read a known list ends without this message. Outside silent checks
        // known is never filled, so the message appears.
        show(ResultDialog::UpToDate, state, presenter);
    }
    return 0;
}

} // namespace vercheck
