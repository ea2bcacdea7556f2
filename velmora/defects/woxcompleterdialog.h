#pragma once
// "Autovervollständigen bearbeiten" of Velmora: the shared word-list editor with Velmora's form,
// its lists shown as "table - field" and ordered by table, and the numbered help tips.
#include "completereditor.h"

class QListView;
class QPushButton;
class QTableView;

class WOXCompleterDialog : public WordListEditor
{
    Q_OBJECT
public:
    explicit WOXCompleterDialog(QWidget *parent = nullptr);

    void updateToolTips();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void slotActivateFields4Table(const QModelIndex &index);
    void slotAddItem();
    void slotDeleteItem();
    void slotDeleteAllItems();
    void slotResetToDefaults();
    void slotToggleAll();
    void slotUpdateButtons();

private:
    QPushButton *m_allOn;
    QPushButton *m_allOff;
    QPushButton *m_addItem;
    QPushButton *m_deleteItem;
    QPushButton *m_deleteAllItems;
    QPushButton *m_resetDefaults;
    QPushButton *m_ok;
    QPushButton *m_cancel;
    QTableView *m_fields;
    QListView *m_values;
    bool m_fieldsTipShown = false;
    bool m_valuesTipShown = false;
};
