#pragma once
// A short guide in a read-only text field, shown modally (the synchronisation guides).
#include <QDialog>

class QPlainTextEdit;

class KAVSyncShortHelpDialog : public QDialog
{
    Q_OBJECT
public:
    explicit KAVSyncShortHelpDialog(QWidget *parent);
    void setText(const QString &text);
    QString text() const;

private:
    QPlainTextEdit *m_text;
};
