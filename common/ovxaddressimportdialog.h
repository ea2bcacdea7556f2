#pragma once
// First step of the address-file import of both programs: the file read in the chosen origin's
// code page (a byte-order mark wins), split with the chosen separator and shown as a preview
// (an unclosed quote, a file without addresses and one that is no text are told), and the
// record to begin with (after a line of column names when the file starts with one). "Weiter"
// hands the records to the program's next step; the dialog is accepted when that step was.
#include "ovxaddressfile.h"

#include <QDialog>

#include <memory>

namespace Ui {
class OvxAddressImportDialog;
}

class OvxAddressPreviewModel;

class OvxAddressImportDialog : public QDialog
{
    Q_OBJECT
public:
    // Reads and splits the file in the origin its bytes propose (UTF-8 when they are valid
    // UTF-8); a file that cannot be read or is no text is reported (the box's parent is the
    // caller's window) and leaves the preview empty.
    OvxAddressImportDialog(const QString &fileName, QWidget *parent = nullptr);
    ~OvxAddressImportDialog() override;

    // Runs the dialog (through ovx::execDialog); Rejected at once, without showing it, when
    // the file could not be read.
    int exec() override;
    bool fileRead() const { return m_fileRead; }

    const QList<QStringList> &records() const { return m_split.records; }
    int columnCount() const { return m_split.columnCount; }
    QChar separator() const { return m_separator; }

protected:
    // Runs the program's next step on the records, the import beginning at firstRecord
    // (0-based); its dialog result.
    virtual int runNextStep(const QList<QStringList> &records, int columnCount, int firstRecord) = 0;
    // The form's widget of that object name (the programs set their icons and help texts).
    QWidget *formWidget(const char *objectName) const;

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
    // Reads the file anew; false (reported) when it cannot be read or is no text.
    bool readAddressFile(QWidget *messageParent);
    // Tells a failed read (NotText, UnknownEncoding, Unreadable); true for Text.
    bool report(OvxAddressFile::ReadResult result, QWidget *messageParent);
    void refreshPreview();
    void updateNextButton();
    void setSeparator(QChar separator);

    std::unique_ptr<Ui::OvxAddressImportDialog> ui;
    OvxAddressPreviewModel *m_preview;
    QString m_fileName;
    // Why the file could not be read, when it is no regular file or cannot be opened.
    QString m_readReason;
    bool m_fileRead = false;
    QChar m_separator = QLatin1Char(',');
    QByteArray m_codecName;
    QString m_fileText;
    OvxAddressFile::Records m_split;
    // The first record holds column names and is no address.
    bool m_headerOnly = false;
    // The user set the first record; until then it follows the file's first line.
    bool m_firstRowChosen = false;
    bool m_presettingFirstRow = false;
};
