#pragma once
// During the update import: a diary defect that matches no defect of the project is either
// imported as a new defect or assigned to one of the offered project defects, which is then
// updated from it. The dialog only collects the decision; "Details" shows all fields of an
// offered project defect. Descriptions wrap and the offered defects scroll, so that the dialog
// fits the screen however long they are and however many there are.
#include "ostreldefectrecord.h"

#include <QDialog>
#include <QList>

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;
class WOXProject;

class WOXDataImportDefectAssignDialog : public QDialog
{
    Q_OBJECT
public:
    WOXDataImportDefectAssignDialog(WOXProject *project, const OstrelDefectRecord &record, QWidget *parent);

    // -1 closed without a decision, 0 import as a new defect, else the chosen project defect.
    int assignedDefectId() const { return m_assignedDefectId; }
    QList<int> shownDefectIds() const { return m_shownIds; }
    // Per offered defect: its choice ("Mangel 0005:") and its description below it.
    QList<QRadioButton *> radioButtons() const { return m_radios; }
    QList<QLabel *> descriptionLabels() const { return m_descriptions; }
    QList<QPushButton *> detailsButtons() const { return m_details; }
    QPushButton *newDefectButton() const { return m_newButton; }
    QPushButton *assignButton() const { return m_assignButton; }
    // The text of the diary defect's description label.
    QString ostrelDefectText() const { return m_ostrelText; }
    // The details of a project defect as the details box shows them; empty when it has none.
    QString defectDetailsText(int defectId) const;

public slots:
    bool eventFilter(QObject *object, QEvent *event) override;

private slots:
    void slotNewDefectClicked();
    void slotAssignDefectClicked();

private:
    void showDefectDetails(int defectId);

    WOXProject *m_project;
    QList<int> m_shownIds;
    QList<QRadioButton *> m_radios;
    QList<QLabel *> m_descriptions;
    QList<QPushButton *> m_details;
    QButtonGroup *m_group = nullptr;
    QPushButton *m_newButton;
    QPushButton *m_assignButton;
    QString m_ostrelText;
    int m_assignedDefectId = -1;
};
