#pragma once
// The dialog "Plandaten eingeben": name, index and date of a plan file that the defect editor
// loads. OK accepts when at least one of the three is given.
#include <QDate>
#include <QDialog>
#include <QString>

class QLineEdit;
class WOXDateEdit;

class WOXPlanInfoEditor : public QDialog
{
    Q_OBJECT
public:
    explicit WOXPlanInfoEditor(QWidget *parent = nullptr);

    void setPlanName(const QString &name);
    void setDate(const QDate &date);

    // The values taken at OK; empty, empty and null after Cancel.
    QString planName() const { return m_planName; }
    QString planIndex() const { return m_planIndex; }
    QDate date() const { return m_date; }

protected:
    bool event(QEvent *event) override;

private slots:
    void takeEntries();
    void discardEntries();

private:
    QString m_planName;
    QString m_planIndex;
    QDate m_date;
    bool m_helpToolTipShown = false;
    QLineEdit *m_lePlanName;
    QLineEdit *m_lePlanIndex;
    WOXDateEdit *m_deDate;
};
