#pragma once
// First step of the address-file import: the file read in the chosen origin's code page, split
// with the chosen separator and shown as a preview, and the record to begin with. "Weiter" hands
// the records to the column assignment; the dialog is accepted when the addresses were imported.
#include "ovxaddressfile.h"

#include <QDialog>

#include <memory>

class KAVDocument;

namespace Ui {
class KAVCompanyImportDialog;
}

class KAVCompanyImportDialog : public QDialog
{
    Q_OBJECT
public:
    // Reads and splits the file; a file that cannot be read is reported and leaves the preview
    // empty.
    KAVCompanyImportDialog(KAVDocument *document, const QString &fileName, QWidget *parent = nullptr);
    ~KAVCompanyImportDialog() override;

    // True (the default): the import writes the company lists. False: the imported rows stay
    // pending in the lists for the caller to write (the project data dialog).
    void setWritesLists(bool writes) { m_writesLists = writes; }

    const QList<QStringList> &records() const { return m_split.records; }
    int columnCount() const { return m_split.columnCount; }
    QChar separator() const { return m_separator; }

private slots:
    void slot_rbComma_clicked();
    void slot_rbTabStop_clicked();
    void slot_rbSemicolon_clicked();
    void slot_rbOther_clicked();
    void slot_leSeparator_changed(const QString &separator);
    void slot_cbxCodec_changed(int index);
    void slot_pbNext_clicked();
    void slot_pbCancel_clicked();

private:
    bool readAddressFile();
    void refreshPreview();
    void setSeparator(QChar separator);

    std::unique_ptr<Ui::KAVCompanyImportDialog> ui;
    KAVDocument *m_document;
    QString m_fileName;
    QChar m_separator = QLatin1Char(',');
    QByteArray m_codecName;
    QString m_fileText;
    OvxAddressFile::Records m_split;
    bool m_writesLists = true;
};
