#pragma once
// The selection dialog of the ten list printouts of a diary (defects, obstructions, delays,
// directives, auxiliary services, materials, measures, plans and documents, time recording,
// equipment): scope, firm filter, rows without a firm, date range, sort order and photo or firm
// list options; prints on the printer or into a PDF file. Its choices are remembered in the
// settings group MangelPrintDialog, shared by all kinds.
#include "ovxprintoutput.h"

#include <QBitArray>
#include <QDate>
#include <QDialog>

class KAVDateEdit;
class KAVDocument;
struct COvxListChoices;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QListWidget;
class QPushButton;
class QRadioButton;

class COvxMangelListeDialog : public QDialog
{
    Q_OBJECT
public:
    enum ListKind {
        Defects = 0,
        Obstructions,
        Delays,
        Directives,
        AuxiliaryServices,
        Materials,
        Measures,
        Deliveries,
        TimeRecording,
        Equipment
    };

    COvxMangelListeDialog(QWidget *parent, int entryId, int listKind, KAVDocument *document);

    QString projectName;

    // The proposed PDF name: project name, " - " and the kind's file name.
    QString defaultPdfName() const;
    // Print title of the kind (also the title of the no-firm message).
    QString printTitle() const;

    // The widgets, for the callers' tests.
    QRadioButton *currentReportRadio = nullptr;
    QRadioButton *allReportsRadio = nullptr;
    QCheckBox *firmFilterBox = nullptr;
    QCheckBox *noFirmBox = nullptr;
    QCheckBox *dateFilterBox = nullptr;
    KAVDateEdit *fromDateEdit = nullptr;
    KAVDateEdit *toDateEdit = nullptr;
    QRadioButton *firstKeyRadio = nullptr;
    QRadioButton *secondDateRadio = nullptr;
    QRadioButton *companyKeyRadio = nullptr;
    QRadioButton *ascendingRadio = nullptr;
    QRadioButton *descendingRadio = nullptr;
    QCheckBox *companyListBox = nullptr;
    QCheckBox *imagesInListBox = nullptr;
    QCheckBox *imagesAsAnnexBox = nullptr;
    QCheckBox *unrelatedImagesBox = nullptr;
    QListWidget *firmList = nullptr;
    QPushButton *pdfButton = nullptr;
    QPushButton *printButton = nullptr;
    QPushButton *cancelButton = nullptr;

    int companyListOutput = 1;
    bool imagesInListOutput = true;
    bool imagesAsAnnexOutput = true;
    bool unrelatedImagesOutput = true;

    // The ids of the checked firms and of every company row of the same firm name.
    bool lookupCompany(QList<int> &ids);
    void checkCompaniesById(const QList<int> &ids);
    static QStringList intListToStringList(const QList<int> &ids);
    static QList<int> stringListToIntList(const QStringList &texts);

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void firma_changed(int state);
    void dateFilterChanged(int state);
    void print_clicked();
    void pdf_output_clicked();
    void check_clicked();
    void uncheck_clicked();
    void reverse_clicked();
    void companyListOutputChanged(int state);
    void imagesInListOutputChanged(int state);
    void imagesAsAnnexOutputChanged(int state);
    void unrelatedImagesOutputChanged(int state);

private:
    COvxListChoices choices() const;
    void read_data();
    void loadSettings();
    void saveSettings(const QList<int> &companyIds);
    // To the printer or to a PDF file.
    void printList(ovx::PrintOutput output);
    // The firm name of a company row; empty when there is none.
    QString firmName(int id) const;

    int m_kind;
    int m_entryId;
    KAVDocument *m_document;
};
