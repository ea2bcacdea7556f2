#pragma once
// The three result dialogs as small Qt dialogs laid out in dialog units: 101 updates,
// 102 errors, 103 up to date. Each binds a ResultDialog.
#include "vcresultdialog.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QPushButton;
class QTextEdit;

namespace vercheck {

class ResultDialogWidget : public QDialog
{
    Q_OBJECT
public:
    ResultDialog &resultDialog() { return m_dialog; }

protected:
    // Size in dialog units.
    ResultDialogWidget(ResultDialog &dialog, int width, int height);

    QPushButton *addButton(const QString &text, const QString &name, ResultDialog::Button button, bool isDefault,
                           const QRect &units);
    QTextEdit *addEdit(const QString &name, const QString &text, bool border, const QRect &units);
    void addCheckBox(const QRect &units);
    void place(QWidget *widget, const QRect &units);

    void keyPressEvent(QKeyEvent *event) override;
    // Esc: does nothing unless a dialog says otherwise.
    virtual void escapePressed() {}
    void press(ResultDialog::Button button);

public slots:
    // The close box (and nothing else, Esc is handled apart): stores nothing.
    void reject() override;

private:
    ResultDialog &m_dialog;
    QCheckBox *m_checkBox = nullptr;
    int m_baseX = 1;
    int m_baseY = 1;
};

class UpdateDialog : public ResultDialogWidget
{
    Q_OBJECT
public:
    explicit UpdateDialog(ResultDialog &dialog);

protected:
    void escapePressed() override;
};

class ErrorDialog : public ResultDialogWidget
{
    Q_OBJECT
public:
    explicit ErrorDialog(ResultDialog &dialog);
};

class UpToDateDialog : public ResultDialogWidget
{
    Q_OBJECT
public:
    explicit UpToDateDialog(ResultDialog &dialog);
};

// The widget for a dialog's id.
std::unique_ptr<ResultDialogWidget> create_dialog_widget(ResultDialog &dialog);

// Shows the real dialogs.
class WidgetPresenter : public ResultDialogPresenter
{
public:
    int present(ResultDialog &dialog) override;
};

} // namespace vercheck
