#pragma once
// One-line text field with a learning word list: typing filters a popup of earlier texts, the
// autotext button shows the whole list, and leaving the field teaches the list its text.
#include <QLineEdit>
#include <QPointer>

class KAVCompleter;
class QToolButton;

class KAVCompleterLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit KAVCompleterLineEdit(QWidget *parent = nullptr);
    ~KAVCompleterLineEdit() override;

    // Names the stored list of a field that is no grid column (an empty column group is "simple").
    void setCompleterInfo(int regIdx, const QString &tableGroup, int tableNumber, const QString &columnGroup,
                          int columnNumber);
    // Builds the list named by setCompleterInfo; a switched-off list leaves the field without one.
    void createCompleter();
    // Takes the list (deleting the previous one); nullptr drops it.
    void setCompleter(KAVCompleter *completer);
    KAVCompleter *completer() const { return m_completer; }
    // While the field has the focus, shows or hides the autotext button.
    void updateCompleterModel(bool enabled);
    void setAutotextButtonVisible(bool visible) { updateCompleterModel(visible); }

    QToolButton *autotextButton() const { return m_toolButton; }

public slots:
    void showCompletions();
    void insertCompletion(const QString &completion_in);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QToolButton *m_toolButton = nullptr;
    int m_regIdx = -1;
    QString m_tableGroup;
    QString m_columnGroup;
    int m_tableNumber = -1;
    int m_columnNumber = -1;
    QPointer<KAVCompleter> m_completer;
};
