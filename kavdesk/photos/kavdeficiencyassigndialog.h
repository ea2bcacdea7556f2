#pragma once
// The choice of the defect that photos are given to, when the report has several: one line per
// defect with a button for its details, in a list that scrolls vertically.
#include <QDialog>
#include <QList>
#include <QScrollArea>

class KAVDocument;
class QButtonGroup;
class QPushButton;

// A scroll area whose content keeps the area's width and scrolls only vertically.
class VerticalScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit VerticalScrollArea(QWidget *parent = nullptr);
    bool eventFilter(QObject *watched, QEvent *event) override;
};

class KAVDeficiencyAssignDialog : public QDialog
{
    Q_OBJECT
public:
    // imported: the photos were just imported; hint: a text under the buttons (may be empty).
    KAVDeficiencyAssignDialog(KAVDocument *document, int entryId, bool imported, const QString &hint,
                              QWidget *parent = nullptr);

    // The chosen defect's id; -1 until one was chosen.
    int chosenDeficiencyId() const { return m_chosenId; }
    // The line shown for a defect description: one line, at most 97 characters and "...".
    static QString shownDescription(const QString &description);
    // The text of the details box of a defect; empty when the report has no such defect.
    QString deficiencyDetails(int defectId) const;
    void showDeficiencyDetails(int defectId);

public slots:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void slotAssignDeficiencyClicked();

private:
    KAVDocument *m_document;
    int m_entryId;
    QList<int> m_defectIds;
    QList<QPushButton *> m_detailButtons;
    QButtonGroup *m_group = nullptr;
    int m_chosenId = -1;
};
