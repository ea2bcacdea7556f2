#pragma once
// Asks for one line of text below a word-wrapped explanation. A pattern restricts what can be
// typed, and OK accepts only a text that matches the pattern completely.
#include <QDialog>
#include <QRegExp>

class QRegExpValidator;
namespace Ui {
class KAVTextInputDialogClass;
}

class KAVTextInputDialog : public QDialog
{
    Q_OBJECT
public:
    explicit KAVTextInputDialog(QWidget *parent = nullptr);
    ~KAVTextInputDialog() override;

    // An empty pattern keeps the validator installed before (none on a fresh dialog).
    void setup(const QString &title, const QIcon &icon, const QString &header, const QString &label,
               const QString &text, int minimumWidth, int minimumHeight, const QRegExp &pattern);
    QString text() const;

protected:
    Ui::KAVTextInputDialogClass *ui;

private slots:
    // OK: accepts only a text the pattern takes whole.
    void acceptValidText();
    void updateOkButton();

private:
    QRegExpValidator *m_validator = nullptr;
};
