#pragma once
// The dialog "Autovervollständigen bearbeiten": switches the stored word lists of the current
// language on and off and edits their words; OK writes what changed. WordListEditor holds the
// logic over the widgets a form hands it; CompleterEditor is kavdesk's form of it.
#include "completerlists.h"

#include <QDialog>
#include <memory>

class CompleterModel;
class CompleterStringListModel;
class QAbstractButton;
class QListView;
class QModelIndex;
class QSortFilterProxyModel;
class QTableView;
namespace Ui {
class CompleterEditorClass;
}

class WordListEditor : public QDialog
{
    Q_OBJECT
public:
    // Stores the window geometry and the list table's vertical header.
    ~WordListEditor() override;

    CompleterModel *listModel() const { return m_model; }
    const CompleterProfile &profile() const { return *m_profile; }
    // A list was switched on or off, or its words were edited.
    bool hasChanges() const;

    // Asks before changes are discarded (Cancel, Escape, closing the window).
    void reject() override;

protected:
    // The widgets of the form that the editor drives.
    struct Widgets {
        QTableView *fields = nullptr;
        QListView *words = nullptr;
        QAbstractButton *addItem = nullptr;
        QAbstractButton *deleteItem = nullptr;
        QAbstractButton *deleteAllItems = nullptr;
        QAbstractButton *resetDefaults = nullptr;
        QAbstractButton *allOn = nullptr;
        QAbstractButton *allOff = nullptr;
    };

    WordListEditor(const CompleterProfile &profile, QWidget *parent);
    // Called by the form's constructor once its widgets exist: connects them and loads the lists.
    void setUpWidgets(const Widgets &widgets);

    // The commands of the form.
    void activateList(const QModelIndex &proxyIndex);
    void addItem();
    void deleteItem();
    void deleteAllItems();
    void resetToDefaults();
    void setAllEnabled(bool on);
    void updateButtons();
    // Writes the changed lists and accepts.
    void saveAndAccept();
    // True when nothing would be lost, or the user agreed to lose it.
    bool confirmDiscard();

    const Widgets &widgets() const { return m_widgets; }

private:
    void load();

    const CompleterProfile *m_profile;
    Widgets m_widgets;
    CompleterModel *m_model = nullptr;
    QSortFilterProxyModel *m_proxy = nullptr;
    CompleterStringListModel *m_words = nullptr;
};

class CompleterEditor : public WordListEditor
{
    Q_OBJECT
public:
    explicit CompleterEditor(QWidget *parent = nullptr);
    ~CompleterEditor() override;

public slots:
    void sl_activateFieldsForTable(const QModelIndex &idx);
    void sl_addItem();
    void sl_deleteItem();
    void sl_deleteAllItems();
    void sl_resetToDefaults();
    void sl_toggleAll();
    void sl_updateButtons();

private:
    std::unique_ptr<Ui::CompleterEditorClass> ui;
};

// Runs the word-list editor over the main window: completers store their pending changes
// first; after OK every completer line edit rebuilds its list and every completer rereads.
void openWordListEditor();
