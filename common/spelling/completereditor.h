#pragma once
// The dialog "Autovervollständigen bearbeiten": switches the stored word lists of the current
// language on and off and edits their words; OK writes what changed.
#include <QDialog>
#include <memory>

class CompleterModel;
class CompleterStringListModel;
class QModelIndex;
class QSortFilterProxyModel;
namespace Ui {
class CompleterEditorClass;
}

class CompleterEditor : public QDialog
{
    Q_OBJECT
public:
    explicit CompleterEditor(QWidget *parent = nullptr);
    // Stores the window geometry and the list table's vertical header.
    ~CompleterEditor() override;

    CompleterModel *listModel() const { return m_model; }
    // A list was switched on or off, or its words were edited.
    bool hasChanges() const;

public slots:
    void on_pushButtonOk_clicked();
    void on_pushButtonCancel_clicked();
    void sl_activateFieldsForTable(const QModelIndex &idx);
    void sl_addItem();
    void sl_deleteItem();
    void sl_deleteAllItems();
    void sl_resetToDefaults();
    void sl_toggleAll();
    void sl_updateButtons();
    // Asks before changes are discarded (Cancel, Escape, closing the window).
    void reject() override;

private:
    void load();

    std::unique_ptr<Ui::CompleterEditorClass> ui;
    CompleterModel *m_model = nullptr;
    QSortFilterProxyModel *m_proxy = nullptr;
    CompleterStringListModel *m_words = nullptr;
};

// Runs the word-list editor over the main window: completers store their pending changes
// first; after OK every completer line edit rebuilds its list and every completer rereads.
void openWordListEditor();
