#pragma once
// The stored word lists of the learning text fields: their place in the settings
// ("completer_<language>/<table>/<column>"), the factory lists, the registration of grid
// columns, and the process-wide flags and tab titles the word-list editor reads.
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

class QObject;
class QSettings;

// Language number the lists are stored under: setting "language", default the system locale's.
int completerLanguage();
// "completer_%1" for the current language.
QString completerLanguageGroup();

// Set by every write of a word list; the cloud exchange of the lists reads and clears it.
bool completerTextsChanged();
void setCompleterTextsChanged(bool changed);

// One-line popup form of an entry: line feeds as " | ", white space simplified, cut to 60.
QString completerDisplayText(const QString &entry);

// Reads the "values" array of the current group; blank entries (after simplifying) skipped.
QStringList readCompleterValues(QSettings &settings);
// Replaces the "values" array of the current group (size 0 for an empty list).
void writeCompleterValues(QSettings &settings, const QStringList &values);

// Writes one factory list (regIdx and values) into the current language's group.
void writeDefaultCompleterList(int regIdx, const QString &tableGroup, const QString &columnGroup,
                               const QStringList &values);
// Writes the eleven factory lists of the current language, clearing its group first; with
// onlyIfMissing it does nothing when the language group exists already.
void initDefaultCompleterLists(bool onlyIfMissing);
// Start-up: gives the time-recording list of persons its words (moves the older
// "Bau-Besetzung"/"Personen" list there, or writes the factory words).
void ensureTimeRecordingPersonsList();

// Titles of the report form's tabs, published by the form when it is built.
void setReportTabTitles(const QStringList &titles);
QString reportTabTitle(int index);

// Grid columns that carry a stored list, by table kind.
struct CompleterColumnRegistration {
    int kind;
    QStringList fields;
    int regIdx;
    bool force;
};
const QVector<CompleterColumnRegistration> &completerColumnRegistrations();

// Registers one grid column: a temporary list reads its group, writes all keys when the table
// or column number was not stored yet, updates a differing stored table number and, with
// force, stores the registration index again.
void refreshColumnCompleter(int regIdx, const QString &tableGroup, int tableId, const QString &columnGroup,
                            int columnId, bool force);
// Registers the listed columns of a table model of the given kind. lookup gives the column
// index and header title of a field name, false when the model has no such field.
using CompleterColumnLookup = std::function<bool(const QString &field, int *column, QString *headerTitle)>;
void registerCompleterColumns(int kind, const QString &tableGroup, const CompleterColumnLookup &lookup);
// Brings the lists of every KAVCompleter below root up to date (registration index fix-ups,
// reread, missing keys written, stored table number updated).
void refreshCompleterRegistrations(QObject *root);

// The main window's setupCompleterFields, run by the word-list editor while a main window exists.
void setCompleterFieldsSetup(std::function<void()> setup);
void runCompleterFieldsSetup();
