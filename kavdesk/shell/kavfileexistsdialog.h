#pragma once
// Asks whether an existing target file is replaced or kept, with an answer that may hold for
// every further file of the same run (photo and dictation exports).
#include <QDialog>

namespace Ui {
class KAVFileExistsDialogClass;
}

class KAVFileExistsDialog : public QDialog
{
    Q_OBJECT
public:
    // A non-empty title or message replaces the form's text.
    explicit KAVFileExistsDialog(QWidget *parent = nullptr, const QString &title = QString(),
                                 const QString &message = QString());
    ~KAVFileExistsDialog() override;

    // exec() gives Accepted for "Datei ersetzen", Rejected for "Datei behalten" and Escape.
    // applyToAll is the state of "Für alle" when a button closed the dialog.
    bool applyToAll() const { return m_applyToAll; }

private slots:
    void replaceFile();
    void keepFile();

private:
    Ui::KAVFileExistsDialogClass *ui;
    bool m_applyToAll = false;
};
