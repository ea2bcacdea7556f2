#pragma once
// The small form in which the user creates one new person or trade/company from a company
// chooser of a report grid: company, last name and type, and, where the user chooses, which of the two it is.
// It writes nothing; the chooser appends the row to company list 1 or 2.
#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class KAVCompanyDialogClass;
}

class KAVCompanyDialog : public QDialog
{
    Q_OBJECT
public:
    // What the dialog may create.
    enum class Choice {
        Company,         // a trade or company (list 2)
        Person,          // a person (list 1)
        PersonOrCompany, // the user chooses
    };
    // The kinds, equal to the company lists' category values.
    enum Kind {
        PersonKind = 1,
        CompanyKind = 2,
    };

    KAVCompanyDialog(Choice choice, QWidget *parent = nullptr);
    ~KAVCompanyDialog() override;

    // The texts as typed (untrimmed) and the kind, valid after the dialog ran.
    QString enteredCompanyText() const { return m_companyText; }
    QString enteredNameText() const { return m_nameText; }
    QString enteredTypeText() const { return m_typeText; }
    int enteredKind() const { return m_kind; }

private slots:
    // Accepts when a field holds anything (after the personal-data notice), else rejects.
    void takeTexts();
    void cancel();
    void choosePerson(bool checked);
    void chooseCompany(bool checked);

private:
    std::unique_ptr<Ui::KAVCompanyDialogClass> ui;
    int m_kind = CompanyKind;
    QString m_companyText;
    QString m_nameText;
    QString m_typeText;
};
