#pragma once
// The settings exchange file (sxf): the user's program settings as UTF-8 text, one value a
// line, in sections opened by "$KAV$" tokens; it carries settings to another computer and is
// the format of the automatic settings backups. Passwords and other secrets are never part of
// it: no section holds one.
#include <QList>
#include <QString>

#include <functional>

class QTextStream;

namespace ovx {
class UserPort;
}

// The values of the "language" setting whose print texts and word lists go into the file, in
// their order.
const QList<int> &settingsExchangeLanguageCodes();

// Writes every section in its fixed order through a file that replaces the old one only when
// complete. False for an empty name or when the file cannot be written (an existing file then
// stays as it was).
bool writeSettingsExchangeFile(const QString &fileName);

// One language's print-text group (only when the language has print texts) and its completer
// records.
void writePrintTextsSection(QTextStream &stream, int languageCode);
void writeCompleterSection(QTextStream &stream, int languageCode);

// Set once a settings exchange file has been read in: the project data dialog applies the
// stored company column widths again at its next showing and clears it. False at start.
bool kavCompanyColumnWidthsChanged();
void kavSetCompanyColumnWidthsChanged(bool changed);

// Reads the next line into line and counts it; at the end of the file it shows "unerwartetes
// Dateiende in Zeile %1!" through the port with the number of the missing line and returns false.
bool readSettingsLine(QTextStream &stream, int &lineNumber, QString &line, ovx::UserPort &port);

// The open dialog of the settings file: caption, start folder and filter in, the chosen path
// out (empty when cancelled).
using SettingsFileChooser = std::function<QString(const QString &caption, const QString &start, const QString &filter)>;
// Loads a file the user chooses (restoreBackup false) or one of the automatic backups (true)
// after a confirmation asked through the port; the caller's
// chooser shows the open dialog, and without one no file is chosen. True when a file was read
// to its end and stored; a file that fails anywhere changes no setting.
bool readSettingsExchangeFile(ovx::UserPort &port, bool restoreBackup, const SettingsFileChooser &chooseFile = {});
// The reading itself, from a file already chosen; a file that cannot be opened is reported
// through the port.
// The whole file is read and checked before anything is stored: every section the writer always
// writes must be there and every value of the kind and range its setting takes (numbers, a
// language the program runs in, known type words and field names); otherwise one message says
// what is wrong in which line and nothing is stored. A load merges each word list of the file
// into the stored one (their union, without doubles); in restore mode the word lists of every
// language are rebuilt from the file alone. The caller registers the fields with their lists
// again afterwards (CompleterProfile::setUpFields).
bool loadSettingsExchangeFile(const QString &fileName, bool restoreBackup, ovx::UserPort &port);

// Runs after every successful load: the parts of the program that keep settings in memory
// (print configuration, print texts) read them again. Set once by the program.
void setSettingsLoadedHandler(std::function<void()> handler);
