#pragma once
// Watches every key press of the application and marks the diary as changed by the user; the
// key still reaches its widget. Installed on the application object at start. Escape never
// counts, nor keys typed where nothing of the diary can be edited: in menus and the menu bar,
// message boxes, file dialogs, progress boxes, the colour and font pickers, and in the areas
// marked with setNoDocumentInput (the full-text search, the report list, the list of
// synchronised files, the exchange mail, the date, time and company pickers of the editor).
#include <QObject>

class KeyPressEater : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// While one lives, keys leave the user-input-modified flag alone: held by the commands whose
// dialogs only read the diary (printing, exporting photos, choosing the language) and by
// dialogs that mark their real changes themselves. What they do change sets the flag as ever.
class KAVKeyInputIgnored
{
public:
    KAVKeyInputIgnored();
    ~KAVKeyInputIgnored();
    KAVKeyInputIgnored(const KAVKeyInputIgnored &) = delete;
    KAVKeyInputIgnored &operator=(const KAVKeyInputIgnored &) = delete;

    static bool active();
};
