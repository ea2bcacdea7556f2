#pragma once
// The company lists written to files: the text export with its chosen lists, fields and separator
// (kept in the setting "exportoptions_companylist") and the company file of the mobile app (five
// lines per live company). Both are Windows-1252 text with CR LF line ends; only live rows
// (category above 0) are written.
#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>

class KAVDocument;
class QWidget;

struct KAVCompanyExportOptions {
    // 1 company list 1, 2 company list 2, 3 both; 0 as stored after clearing both.
    int lists = 3;
    QChar separator = QLatin1Char(';');
    // Column names in export order; a name that is no export field writes an empty value.
    QStringList columns;

    // "0,44,type,company,lastname,telephone" when the setting is missing or empty.
    static QString storedText();
    // The parts of a setting text: lists (0 read as 3) and separator code, then the columns;
    // valid is false with fewer than two parts.
    static KAVCompanyExportOptions fromText(const QString &text, bool *valid = nullptr);
    QString toText() const;
};

// The export fields in table order: column names and their labels.
const QStringList &kavExportFieldNames();
QString kavExportFieldLabel(const QString &column);
// The column of a label and its index; empty and -1 for a label that is no field.
QString kavExportFieldName(const QString &label, int *index = nullptr);

// The text export: per live row of the chosen lists one line of the fields, joined by the
// separator, preceded by the list number when both lists are exported. Each value is written as
// ovx::csvField makes it: in double quotes (quotes doubled) when it holds the separator, a double
// quote or a line break, behind an apostrophe when a spreadsheet would take it for a formula. lossyRows,
// when given, receives the rows (their names) whose values Windows-1252 cannot hold.
QString kavCompanyListString(KAVDocument *document, const KAVCompanyExportOptions &options,
                             QStringList *lossyRows = nullptr);
// The text export in Windows-1252 (characters it lacks become "?").
QByteArray kavCompanyListText(KAVDocument *document, const KAVCompanyExportOptions &options);
// Text in Windows-1252, and in UTF-8 with a byte-order mark (which the address import reads
// whatever origin is chosen).
QByteArray kavWindows1252(const QString &text);
QByteArray kavUtf8WithMark(const QString &text);
// The mobile file: for every live row of list 1, then list 2, the lines type, company, last name,
// list number and an empty line; line breaks inside values become blanks.
QByteArray kavCompanyListMobile(KAVDocument *document);

// Writes the bytes over the file through a temporary file; a failure is told to the user and
// leaves an existing file as it was.
bool kavWriteExportFile(QWidget *parent, const QString &path, const QByteArray &bytes);

// Asks for a qkx file, writes the mobile company file and reports success; false when nothing
// was written.
bool exportCompanyListToMobile(QWidget *parent, KAVDocument *document);
