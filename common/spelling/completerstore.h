#pragma once
// The stored word lists of the learning text fields, without widgets: their place in the
// settings ("completer_<language>/<table>/<column>"), the factory lists, and the process-wide
// flags and tab titles that the word-list editor and the exchange read.
#include <QString>
#include <QStringList>
#include <QVector>

class QSettings;
class QWidget;

// Where a program keeps its word lists in the settings and the small differences in handling
// them: the plain data that the lists, their editor and the exchange read.
struct CompleterKeys {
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

    // kavdesk's lists ("completer_<language>", lower-case keys, registration indexes).
    static const CompleterKeys &kavdesk();
};

// The word lists of one program: their keys, and what the program does around them. Each
// program has one, which lives as long as the program (kavCompleterProfile(),
// woxCompleterProfile()); the lists, their fields and the word-list editor are given it.
class CompleterProfile : public CompleterKeys
{
public:
    explicit CompleterProfile(const CompleterKeys &keys) : CompleterKeys(keys) {}
    virtual ~CompleterProfile();
    CompleterProfile(const CompleterProfile &) = delete;
    CompleterProfile &operator=(const CompleterProfile &) = delete;

    // Gives the list of a new field its factory words before the list is first read (the
    // field's group is tableGroup/columnGroup).
    virtual void writeFactoryWords(const QString &tableGroup, const QString &columnGroup, int tableId,
                                   int columnId) const = 0;
    // The editor's "Zurücksetzen": replaces all lists of the language by the factory lists.
    virtual void resetToFactoryLists() const = 0;
    // "Autotexte bearbeiten" of the empty-list hint: the word-list editor over the window given.
    virtual void openEditor(QWidget *window) const = 0;
    // Registers the program's fields with their lists again: the word-list editor runs it before
    // it loads and after it saves, and so does a settings load.
    virtual void setUpFields() const = 0;
};

// Language number the lists are stored under: setting "language" (the keys' languageKey), default
// the system locale's.
int completerLanguage(const CompleterKeys &keys = CompleterKeys::kavdesk());
// "completer_%1" (the keys' groupPattern) for the current language.
QString completerLanguageGroup(const CompleterKeys &keys = CompleterKeys::kavdesk());

// Set by every write of a word list; the cloud exchange of the lists reads and clears it.
bool completerTextsChanged();
void setCompleterTextsChanged(bool changed);

// One-line popup form of an entry: line feeds as " | ", white space simplified, cut to 60.
QString completerDisplayText(const QString &entry);

// Reads the "values" array of the current group; blank entries (after simplifying) skipped.
QStringList readCompleterValues(QSettings &settings, const CompleterKeys &keys = CompleterKeys::kavdesk());
// Replaces the "values" array of the current group (size 0 for an empty list).
void writeCompleterValues(QSettings &settings, const QStringList &values,
                          const CompleterKeys &keys = CompleterKeys::kavdesk());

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
