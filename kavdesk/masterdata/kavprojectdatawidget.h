#pragma once
// The project data dialog: the project row of the open diary (name, number, headlines, footers,
// address, description, the choice of data for the project data sheet and three participants),
// the two company lists and the two company output formats. The main window builds it once and
// keeps it; it works directly on the document's shared models: OK writes them in one
// transaction, every other way out reads them back. "Drucken" and "Firmen importieren" write
// them first too, after asking when anything is pending.
// Topics: kavprojectdatawidget.cpp (running, reading and writing the form),
// kavprojectdatawidget_companies.cpp (company tables, participants, column widths),
// kavprojectdatawidget_formats.cpp (output formats and their previews).
#include "kavmasterdataservice.h"
#include "ovxpendingchanges.h"
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class AllCompanyModel;
class KAVCompanyTableView;
class KAVDocument;
class KAVSqlTableModel;
class QComboBox;

namespace Ui {
class KAVProjectDataWidgetClass;
}

class KAVProjectDataWidget : public KAVProjectDataView
{
    Q_OBJECT
public:
    explicit KAVProjectDataWidget(QWidget *parent = nullptr);
    ~KAVProjectDataWidget() override;

    // Selects the page shown by the next run: 0 project data, 1 company lists, any other value
    // the output formats.
    void showTab(int tab) override;

    // The preview line of a format: the plain fields one after the other, then the two last
    // fields with their bracket flags (format 2: plain fields 1 and 2, then 3 and 4; format 1:
    // plain field 1, then 2 and 3). Fields are company field indexes; 0 leaves a field out.
    static QString formatExample(const QList<int> &plainFields, int fieldA, bool bracketA, int fieldB,
                                 bool bracketB);
    // The example texts of the twelve company fields, index 0 empty.
    static const QStringList &exampleValues();

signals:
    void si_printProjectdata();
    void si_printCompanyList();
    void si_updateEntryWidget();

public slots:
    void slotDocumentOpened(KAVDocument *document);
    void slotDocumentClosed(KAVDocument *document);
    // Shows only the live rows of the lists while it runs; returns the dialog's result.
    int exec() override;
    void slot_rehighlight();

    // OK: writes the form and both formats, then closes; a failed write is reported and the
    // dialog stays open.
    void accept() override;
    // Cancel, Escape and the title bar's close button: reads the formats, the form and the
    // lists back (what printing or an import wrote meanwhile stays written).
    void reject() override;

protected slots:
    // Reads the lists, the project row and the participants into the form.
    void actionRevert();
    // Writes the lists and the project row in one transaction and sets the marks; false after a
    // failure (reported, rolled back, the models read again).
    bool actionSubmit();

private slots:
    // A headline other than the project name: reminds the user to put the name there.
    void remindOfProjectName();
    // The add and remove buttons of the two company lists.
    void appendCompany1();
    void appendCompany2();
    void removeCompany1();
    void markCompanies2Removed();
    void sl_printProjectData();
    // Writes the form, then the import source choice; the imports write what they add.
    void sl_importCompanyData();
    void slot_updateCompanyOutputFormat2FieldIdx1(int index);
    void slot_updateCompanyOutputFormat2FieldIdx2(int index);
    void slot_updateCompanyOutputFormat2FieldIdx3(int index);
    void slot_updateCompanyOutputFormat2FieldIdx4(int index);
    void slot_updateCompanyOutputFormat2Field3InBrackets(int state);
    void slot_updateCompanyOutputFormat2Field4InBrackets(int state);
    void slot_updateCompanyOutputFormat1FieldIdx1(int index);
    void slot_updateCompanyOutputFormat1FieldIdx2(int index);
    void slot_updateCompanyOutputFormat1FieldIdx3(int index);
    void slot_updateCompanyOutputFormat1Field2InBrackets(int state);
    void slot_updateCompanyOutputFormat1Field3InBrackets(int state);
    void slot_tabChanged(int index);
    void restoreFormat2Defaults();
    void restoreFormat1Defaults();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // kavprojectdatawidget.cpp
    // Live rows only, or live and archived rows; the lists are read again with the filter.
    void setListFilters(bool liveOnly);
    void updatePrintButton();
    // The check boxes' states, one bit each.
    quint64 checkBoxSnapshot() const;
    // What the form shows: its texts, check boxes and participants.
    QStringList formSnapshot() const;
    // The form or a list holds what is not written yet.
    bool hasPendingChanges() const;
    // actionSubmit while the dialog stays open (printing and importing), pending changes only
    // after the user agreed: the live rows shown again; false when the user said No or the
    // write failed.
    bool submitWhileRunning(OvxPendingChanges::Use use);
    void clearForm();
    // The lists and the project row read again after a failed write.
    void reloadModels();

    // kavprojectdatawidget_companies.cpp
    void setUpCompanyTables();
    void bindCompanyTable(KAVCompanyTableView *view, KAVSqlTableModel *model, bool removesRowsItself);
    void saveGeometryAndColumnWidths();
    void saveColumnWidths(KAVCompanyTableView *view, const QString &key);
    void reapplyImportedColumnWidths();
    QList<QComboBox *> participantCombos() const;
    void createAddressModel();
    void rebuildAddressModel();
    // Rows of a list about to be removed whose company a report still names are kept as
    // archived rows (category -1 or -2) instead; false when the check failed.
    bool archiveReferencedRemovals(KAVSqlTableModel *model, int archivedCategory);

    // kavprojectdatawidget_formats.cpp
    void setUpOutputFormats();
    void loadCompanyFormat1();
    void loadCompanyFormat2();
    void saveCompanyFormat1();
    void saveCompanyFormat2();
    void setFormat1Widgets();
    void setFormat2Widgets();
    void refreshCompanyFormatWidgets();
    void updateFormat1Example();
    void updateFormat2Example();

    std::unique_ptr<Ui::KAVProjectDataWidgetClass> ui;
    KAVDocument *m_document = nullptr;
    KAVSqlTableModel *m_listModel1 = nullptr;
    KAVSqlTableModel *m_listModel2 = nullptr;
    AllCompanyModel *m_addressModel = nullptr;
    // The form as last read or written.
    QStringList m_formSnapshot;
};
