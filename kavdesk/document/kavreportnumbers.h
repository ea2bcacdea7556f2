#pragma once
// Report numbers of the rows of the all-reports model. A diary stores a number without the
// draft mark (older diaries with one, in the language they were written in); the shown number
// carries the mark of the current language while the report is not locked.
#include <QChar>
#include <QCoreApplication>
#include <QString>

class QSqlError;

class KAVAllEntryTableModel;
class KAVDocument;

class KAVReportNumbers
{
    Q_DECLARE_TR_FUNCTIONS(KAVReportNumbers)

public:
    explicit KAVReportNumbers(KAVDocument &document)
        : m_document(document)
    {
    }
    KAVReportNumbers(const KAVReportNumbers &) = delete;
    KAVReportNumbers &operator=(const KAVReportNumbers &) = delete;

    int entryNumberDigitCount(int row) const;
    static int numberPrefixLength(const QString &text);
    QString entryNumberText(int row) const;
    int entryNumberValue(int row) const;
    QChar entryNumberIndexLetter(int row) const;
    QString externalEntryNumberText(int row) const;
    // The translated " (Entwurf)".
    static QString draftMark();
    // The number as shown, "012 (Entwurf)" for a draft, "012" for a locked report.
    QString entryNumberShown(int row) const;
    // The shown number with the author's id worked in: "012-MB (Entwurf)".
    QString entryNumberWithUserId(int row) const;
    int maxEntryNumber();
    // Row of the report with the highest number (letters break ties), -1 without reports.
    int highestEntry(int &maxNumber, QChar &maxLetter);
    // Stores the row's number without a draft mark, when an older diary, an import or an edit
    // left one in it.
    void updateEntryDraftMark(int row);
    // Pads every report number shorter than the width with leading "0"s and submits, showing a
    // notice meanwhile; only for width 4 or 5, and not when the first report has that many
    // digits already. The notice names the report being created (1000 or 10000), or, for an
    // import, the imported report's number. A widening the diary refuses is told to the user;
    // every number then stays as it was (pending edits of the list stay pending) and the result
    // is false.
    bool widenEntryNumbers(int width, const QString &importedNumber = QString());
    // The same widening (notice, wait cursor, every shorter number padded) written straight into
    // the report table without reading the report list, within the caller's transaction, for a
    // run that writes past the list and has it read again once it ended; the caller has found
    // that the width is needed. False when the table could not be read or written (the caller
    // takes back what was written).
    bool widenStoredNumbers(int width, const QString &importedNumber);
    bool hasUserIds();

private:
    void showWideningNotice(int width, const QString &importedNumber);
    // Every number of the report table shorter than the width padded, in one statement; error,
    // when given, tells why it failed.
    bool writeWidenedNumbers(int width, QSqlError *error = nullptr);
    // Tells the user that the numbers could not be widened, and why.
    void reportWideningFailure(int width, const QSqlError &error);
    QString storedEntryNumber(int row) const;
    KAVAllEntryTableModel *entryAll() const;

    KAVDocument &m_document;
};
