#pragma once
// The small form "Gewerk / Baufirma anlegen" in which the user enters a new trade or
// construction company straight from the defect editor: firm, trade and the first and last
// name of a contact. It only collects the four texts; the caller appends the company.
#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

class WOXCompanyDialog : public QDialog
{
    Q_OBJECT
public:
    explicit WOXCompanyDialog(QWidget *parent = nullptr);

    // The texts taken at OK, untrimmed; empty after Cancel.
    QString company() const { return m_company; }
    QString lastname() const { return m_lastname; }
    QString firstname() const { return m_firstname; }
    QString type() const { return m_type; }

    // The once-only notice on personal data, for the German languages only (the translation and the user-made one).
    void showDataProtectionNotice();

protected:
    bool event(QEvent *event) override;

private slots:
    void takeEntries();
    void discardEntries();

private:
    QString m_company;
    QString m_lastname;
    QString m_firstname;
    QString m_type;
    bool m_helpToolTipShown = false;
    QLineEdit *m_leCompany;
    QLineEdit *m_leType;
    QLineEdit *m_leFirstName;
    QLineEdit *m_leName;
};
