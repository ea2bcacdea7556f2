#pragma once
// The choices of a photo export: which reports, photo categories, file format and folder
// (KAVImageExportSelectorDialog, the main window's export), and the file format of several
// photos exported from the photo manager (KAVImageFileFormatDialog).
#include <QBitArray>
#include <QDialog>
#include <QList>

class KAVDocument;
class QCheckBox;
class QLineEdit;
class QRadioButton;

class KAVImageExportSelectorDialog : public QDialog
{
    Q_OBJECT
public:
    explicit KAVImageExportSelectorDialog(QWidget *parent = nullptr);

    void setCurrentEntry(KAVDocument *document) { m_document = document; }
    QList<int> selectedEntryIds() const { return m_entryIds; }
    // Bit i set: photo category i + 1 chosen.
    QBitArray selectedCategories() const { return m_categories; }
    QString exportFolder() const { return m_folder; }
    // 1 png, 2 jpg, 3 tif, 4 bmp, 0 none.
    int fileFormat() const { return m_format; }

private slots:
    void chooseExportFolder();
    // Forgets the choice and closes.
    void cancel();
    // Takes the choice, asking for the folder when none was chosen; warns when nothing is.
    void acceptChoice();
    void slotEntriesByRangeToggled(bool checked);

private:
    void collectEntryIds();

    KAVDocument *m_document = nullptr;
    QList<int> m_entryIds;
    QBitArray m_categories{5};
    QString m_folder;
    int m_format = 0;
    QRadioButton *m_all;
    QRadioButton *m_locked;
    QRadioButton *m_drafts;
    QRadioButton *m_current;
    QRadioButton *m_range;
    QLineEdit *m_from;
    QLineEdit *m_to;
    QList<QCheckBox *> m_categoryBoxes;
    QList<QRadioButton *> m_formats;
};

class KAVImageFileFormatDialog : public QDialog
{
    Q_OBJECT
public:
    explicit KAVImageFileFormatDialog(QWidget *parent = nullptr);
    // 1 to 4; 1 when closed without OK.
    int fileFormat() const { return m_format; }

private slots:
    void acceptFormat();

private:
    QList<QRadioButton *> m_formats;
    int m_format = 1;
};

// The four format texts, as filters of the save dialog and as format choices.
QStringList kavImageFormatFilters();
