#pragma once
// The stored word lists of the learning text fields, without widgets: their place in the
// settings ("completer_<language>/<table>/<column>"), the factory lists, and the process-wide
// flags, tab titles and fields setup that the word-list editor and the exchange read.
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

class QSettings;

// What differs between the word lists of the two programs: the keys they are stored under, the
// factory lists a new field gets, and what the fields and the word-list editor do around them.
struct CompleterProfile {
    QString languageKey;        // setting holding the language number
    QString groupPattern;       // language group, %1 the language number
    QString enabledKey;
    QString valuesKey;          // the array of words
    QString entryKey;           // one word of the array
    QString tableIdKey;
    QString columnIdKey;
    QString simpleGroup;        // field group of a list that belongs to no column
    QString hintOffKey;         // the empty-list hint is switched off
    QString buttonIcon;         // icon of the autotext button
    bool registrationIndex = false; // lists carry "regIdx", which orders them in the editor
    bool stampUpdateTime = false;   // the editor writes "updateTime" into a saved list
    QString editorGeometryGroup;    // where the word-list editor keeps its geometry
    int editorGeometryVersion = -1; // stored with it; -1 for none
    // The factory list of one field, written when the field's list is first built; without it
    // a new list writes all factory lists of the language once (initDefaultCompleterLists).
    std::function<QStringList(int tableId, int columnId)> fieldFactoryList;
    // The editor's "Zurücksetzen": replaces all lists of the language by the factory lists.
    std::function<void()> resetToFactoryLists;
    // "Autotexte bearbeiten" of the empty-list hint; empty for kavdesk's lists, whose fields
    // open the word-list editor (openWordListEditor, completereditor.h).
    std::function<void()> openEditor;

    // kavdesk's lists ("completer_<language>", lower-case keys, registration indexes).
    static const CompleterProfile &kavdesk();
};

// Language number the lists are stored under: setting "language" (the profile's key), default
// the system locale's.
int completerLanguage(const CompleterProfile &profile = CompleterProfile::kavdesk());
// "completer_%1" (the profile's pattern) for the current language.
QString completerLanguageGroup(const CompleterProfile &profile = CompleterProfile::kavdesk());

// Set by every write of a word list; the cloud exchange of the lists reads and clears it.
bool completerTextsChanged();
void setCompleterTextsChanged(bool changed);

// One-line popup form of an entry: line feeds as " | ", white space simplified, cut to 60.
QString completerDisplayText(const QString &entry);

// Reads the "values" array of the current group; blank entries (after simplifying) skipped.
QStringList readCompleterValues(QSettings &settings, const CompleterProfile &profile = CompleterProfile::kavdesk());
// Replaces the "values" array of the current group (size 0 for an empty list).
void writeCompleterValues(QSettings &settings, const QStringList &values,
                          const CompleterProfile &profile = CompleterProfile::kavdesk());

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

// The main window's setupCompleterFields, installed by the window (which runs it only while a
// main window is registered) and cleared when it goes; the word-list editor and a settings load
// run it.
void setCompleterFieldsSetup(std::function<void()> setup);
void runCompleterFieldsSetup();
