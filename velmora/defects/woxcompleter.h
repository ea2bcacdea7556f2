#pragma once
// Velmora's word completion: the learning word lists of the defect fields, kept per language,
// table and field under "Completer_<language>", with the factory lists of the defect table's
// type, room, room-book number and priority fields. The list, its fields and its editor are
// the shared ones (common/spelling) run with Velmora's settings layout.
#include "completerlists.h"
#include "kavcompleter.h"
#include "kavcompleterlineedit.h"
#include "kavcompletertextedit.h"

// Velmora's word lists: its settings layout, the factory list of each new defect field, the
// reset to the four factory lists and the word-list editor over the main window; no fields are
// registered apart (each field builds its list when the defect editor makes it).
class WOXCompleterProfile final : public CompleterProfile
{
public:
    WOXCompleterProfile();

    // A new field's list that is switched on and holds no array yet gets woxFactoryCompleterList.
    void writeFactoryWords(const QString &tableGroup, const QString &columnGroup, int tableId,
                           int columnId) const override;
    void resetToFactoryLists() const override;
    void openEditor(QWidget *window) const override;
    void setUpFields() const override {}
};
const CompleterProfile &woxCompleterProfile();
// The factory list of a field of the defect table (table id 2) by its column id: 4 type,
// 7 room name, 8 room-book number, 12 priority; empty for every other field.
QStringList woxFactoryCompleterList(int tableId, int columnId);
// The word-list editor's reset: removes every list of the current language, sets "init" and
// writes the four factory lists of table "Mängel".
void woxResetCompleterLists();
// Writes one list of the current language; an empty column is the field group "Simple".
void woxWriteDefaultCompleterList(const QString &table, const QString &column, const QStringList &values);
// The word-list editor over the window (the main window): modified lists are written first;
// after OK every completer below the window rereads its list.
void woxOpenWordListEditor(QWidget *window);

class WOXCompleter : public KAVCompleter
{
    Q_OBJECT
public:
    // table: the table model's title ("Mängel"); column: the field's title; the parent is the
    // field that shows the completer.
    WOXCompleter(const QString &table, int tableId, const QString &column, int columnId, QObject *parent = nullptr);

    void loadValues() { readSettings(); }
    void saveValues(bool onlyIfModified) { writeSettings(onlyIfModified); }
    void reload() { refreshModel(); }
    QString fullValue(const QString &displayText) const { return fullEntry(displayText); }
};

class WOXCompleterLineEdit : public KAVCompleterLineEdit
{
    Q_OBJECT
public:
    explicit WOXCompleterLineEdit(QWidget *parent = nullptr);

    // Builds the field's list; a switched-off list leaves the field without completer.
    void createCompleter(const QString &table, int tableId, const QString &column, int columnId);
};
