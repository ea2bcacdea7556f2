#pragma once
// The small frameless window that shows how far an import has come: a description line, a
// progress bar and the line of the running step (bold blue while it runs, normal black when it
// is done). It has no buttons and cannot be cancelled; the importing code drives it.
#include <QDialog>

class QLabel;
class QProgressBar;

class WOXProgressDialog : public QDialog
{
    Q_OBJECT
public:
    WOXProgressDialog(QWidget *parent, const QString &description, const QString &stepText, int minimum, int maximum,
                      int value);

    void setTitle(const QString &text);
    void setStepText(const QString &text);
    void setMinimum(int minimum);
    void setMaximum(int maximum);
    void setValue(int value);
    void markStepActive();
    void markStepDone();

    QLabel *descriptionLabel() const { return m_description; }
    QLabel *stepLabel() const { return m_step; }
    QProgressBar *progressBar() const { return m_bar; }

private:
    QLabel *m_description;
    QProgressBar *m_bar;
    QLabel *m_step;
};
