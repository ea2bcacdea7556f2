#pragma once
// "Diktate verwalten": chooses reports (the current one, all, or a range of numbers) and exports
// their dictations as mp3 files into a folder or deletes them, on request only the completed
// ones.
#include <QDialog>
#include <QMultiMap>
#include <QPointer>

#include <functional>

class KAVDocument;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class KAVEntrySelectorWidget4Audio : public QDialog
{
    Q_OBJECT
public:
    // currentRow: the report editor's row in the model of all reports, -1 for none.
    KAVEntrySelectorWidget4Audio(KAVDocument *document, int currentRow, QWidget *parent = nullptr);

    // The clean-up offered after a deletion; without one the deletion only tells its count.
    // It compacts the diary and saves it, true when done.
    void setCompaction(std::function<bool()> compaction) { m_compaction = std::move(compaction); }

    // The rows of the chosen reports in ascending order of their number texts (drafts with
    // their marker); rebuilt from the choice on the form.
    QList<int> chooseReports();
    // "<diary>_Bericht_<number>[-<author>]_Leistungsstand_Diktat.mp3" for the report in a row;
    // every part made safe for a file name.
    QString exportFileName(int row) const;

    QLineEdit *fromField() const { return m_from; }
    QLineEdit *toField() const { return m_to; }

private slots:
    void exportDictations();
    void deleteDictations();
    void slot_entryNumberEdited();

private:
    void setupUi();
    void fillNumberFields();
    // The text with "0"s in front up to the diary's number width.
    QString paddedNumber(const QString &text, int width) const;
    bool warnWithoutReports(const QList<int> &rows);
    // Runs the deletion in one transaction; the count deleted, -1 after a failure (told).
    int deleteChosen(const QList<int> &rows);

    QPointer<KAVDocument> m_document;
    int m_currentRow;
    std::function<bool()> m_compaction;
    QRadioButton *m_current = nullptr;
    QRadioButton *m_all = nullptr;
    QRadioButton *m_range = nullptr;
    QLineEdit *m_from = nullptr;
    QLineEdit *m_to = nullptr;
    QCheckBox *m_completedOnly = nullptr;
};
