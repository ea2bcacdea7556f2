#pragma once
// The settings exchange file (sxf): the user's program settings as UTF-8 text, one value a
// line, in sections opened by "$KAV$" tokens; it carries settings to another computer and is
// the format of the automatic settings backups. Passwords and other secrets are never part of
// it: no section holds one.
#include <QList>
#include <QString>

class QTextStream;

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
