#pragma once
// The CSV writers of the thirteen report categories: each reads its category's rows of the open
// diary with the report number, the inspection date and the company, orders them, asks for
// the file and writes it: a header of the column titles, ";" after every cell, CR LF after
// every line, Windows-1252 text (UTF-8 with a byte-order mark when the user chooses it for
// characters that Windows-1252 cannot hold). The file replaces an old one only when it was
// written completely.
#include <QBitArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSqlDatabase>
#include <QStringList>
#include <QVector>

class QSqlQuery;
class QWidget;

// What a cell shows, read from the column its writer names.
enum class KAVCsvCellKind { Text, Company, ReportNumber, InspectionDate, Date, Time, Duration, ImageCount, Quantity };

struct KAVCsvCell {
    KAVCsvCellKind kind;
    const char *column;
};

struct KAVCsvColumn {
    // German header title, translated in the writer's context.
    const char *title;
    int position;
};

// Everything that sets one writer apart from the others.
struct KAVCsvWriterSpec {
    const char *className;
    const char *title;
    const char *table;
    // The writer's type condition on its table; -1 for none.
    int type;
    // Company output format 1 or 2.
    int companyFormat;
    int datePosition;
    // -1 leaves the class-wide second-date position as it is.
    int secondDatePosition;
    int companyPosition;
    QList<KAVCsvCell> cells;
    QList<KAVCsvColumn> columns;
};

class KAVCDataExport : public QObject
{
    Q_OBJECT
public:
    // The options of one export as the dialog hands them over.
    struct Options {
        QBitArray filter = QBitArray(3);
        bool dateFilter = false;
        QDate fromDate;
        QDate toDate;
        QList<int> companyIds;
        int sortMode = 0;
        QBitArray sortFlags = QBitArray(2);
        QString proposedFileName;
    };

    ~KAVCDataExport() override;

    // The cell as it goes into the file: ovx::csvField with the separator, the one rule of every
    // delimited export of both programs (quotes where needed, formulas behind an apostrophe).
    static QString csvField(const QString &cell, const QString &separator);
    // Orders the rows: mode 0 by date, 1 by second date (rows without one last), 2 by company,
    // in the direction of bit 1 of the flags (set: ascending); ties by date or company as the
    // export defines them. Another mode keeps the order of reading.
    void sortRows(int sortMode, const QBitArray &sortFlags);
    // An ISO time as "hh:mm"; 00:00 and a text that is no time give an empty text.
    static QString timeCell(const QString &storedTime);
    // A date cell's text (the locale's short date with the whole year) and back.
    static QString dateCell(const QDate &date);
    static QDate dateOfCell(const QString &cell);

    int entryId = 0;
    // The number of rows read.
    int rowCount() const { return m_rows.size(); }

    // The cell positions the row order reads, shared by all writers and set by every writer's
    // constructor.
    static int datePosition;
    static int secondDatePosition;
    static int companyPosition;
    // Milliseconds of reading before its progress box with Cancel shows.
    static int progressDelay;

    // The file's bytes: the header and the rows in the writer's column order, Windows-1252 or,
    // with utf8, UTF-8 behind a byte-order mark. unencodable receives the characters
    // Windows-1252 cannot hold (each once, in order of appearance).
    QByteArray fileBytes(bool utf8, QString *unencodable = nullptr) const;
    // The writer's header titles, translated.
    QStringList headerTitles() const;

protected:
    // Reads the rows on db, the document's connection.
    KAVCDataExport(QObject *parent, const QSqlDatabase &db, int entryId, const KAVCsvWriterSpec &spec);
    // The whole export; false when a query failed or the file could not be written.
    bool exportRows(const Options &options);

private:
    QWidget *parentWidget() const;
    QString tr2(const char *text) const;
    bool readRows(bool withCompany, const Options &options, bool *cancelled);
    // Texts made once per export: a company's cell by its id, a date cell by its stored text, an
    // image count by its number.
    struct CellTexts;
    // The cell texts of all companies; false when the query failed (its error has been shown).
    bool readCompanyTexts(CellTexts *made) const;
    // The row's cells, in the writer's cell order, into cells.
    void rowCells(const QSqlQuery &query, const QList<int> &columns, int companyIdColumn, CellTexts &made,
                  QVector<QString> &cells);
    // Adds a row read: its line of the file and what orders it.
    void addRow(const QVector<QString> &cells);
    // The day of a date cell; the lowest number for a cell that is no date.
    qint64 dayOfCell(const QString &cell);
    // Asks what to do with characters that Windows-1252 cannot hold: 0 UTF-8, 1 replaced, -1 cancel.
    int askEncoding(const QString &characters) const;
    bool writeFile(const QString &path, const QByteArray &bytes) const;

    QSqlDatabase m_db;
    const KAVCsvWriterSpec &m_spec;
    // The day of each date cell made while reading (the lowest number for no date), so that
    // sorting need not read the texts back.
    QHash<QString, qint64> m_cellDays;
    // A row read: where its line lies in m_lines, and its sort keys.
    struct Row {
        int start;
        int length;
        qint64 date;
        qint64 second;
        // Index into m_companies.
        int company;
    };
    // Every row's line as it goes into the file (its cells in the writer's column order, each
    // made a field and followed by the separator, then CR LF), in the order of reading: one
    // text rather than a list per row, which a diary of many thousand rows would spend most
    // of its export allocating. While every character is a byte of Windows-1252's Latin-1
    // part, the lines are kept as those bytes (half the memory, written as they are); the
    // first other character turns them into text. Positions are the same in both.
    void appendLine(const QString &line);
    QByteArray m_latin1Lines;
    int m_latin1Used = 0;
    QString m_lines;
    bool m_latin1 = true;
    // The line being made, kept for its memory.
    QString m_line;
    QVector<Row> m_rows;
    // The companies' cell texts, each once, and their indexes.
    QVector<QString> m_companies;
    QHash<QString, int> m_companyIndex;
};

// One writer per category; writeData2File runs one export with the dialog's options (see
// Options) and returns false only when a query failed or the file could not be written.
class KAVCDataExport4Acceptances : public KAVCDataExport
{
    Q_OBJECT
public:
    KAVCDataExport4Acceptances(QObject *parent, const QSqlDatabase &db, int entryId);
    static const KAVCsvWriterSpec &spec();
    bool writeData2File(const QBitArray &filter, bool dateFilter, QDate fromDate, QDate toDate,
                        const QList<int> &companyIds, int sortMode, const QBitArray &sortFlags,
                        QString proposedFileName);
};

class KAVCDataExport4Attendees : public KAVCDataExport
{
    Q_OBJECT
public:
    KAVCDataExport4Attendees(QObject *parent, const QSqlDatabase &db, int entryId);
    static const KAVCsvWriterSpec &spec();
    bool writeData2File(const QBitArray &filter, bool dateFilter, QDate fromDate, QDate toDate,
                        const QList<int> &companyIds, int sortMode, const QBitArray &sortFlags,
                        QString proposedFileName);
};

class KAVCDataExport4AuxiliaryServices : public KAVCDataExport
{
    Q_OBJECT
public:
    KAVCDataExport4AuxiliaryServices(QObject *parent, const QSqlDatabase &db, int entryId);
    static const KAVCsvWriterSpec &spec();
    bool writeData2File(const QBitArray &filter, bool dateFilter, QDate fromDate, QDate toDate,
                        const QList<int> &companyIds, int sortMode, const QBitArray &sortFlags,
                        QString proposedFileName);
};

class KAVCDataExport4Concerns : public KAVCDataExport
{
    Q_OBJECT
public:
    KAVCDataExport4Concerns(QObject *parent, const QSqlDatabase &db, int entryId);
    static const KAVCsvWriterSpec &spec();
    bool writeData2File(const QBitArray &filter, bool dateFilter, QDate fromDate, QDate toDate,
                        const QList<int> &companyIds, int sortMode, const QBitArray &sortFlags,
                        QString proposedFileName);
};

class KAVCDataExport4Deficiencies : public KAVCDataExport
{
    Q_OBJECT
public:
    KAVCDataExport4Deficiencies(QObject *parent, const QSqlDatabase &db, int entryId);
    static const KAVCsvWriterSpec &spec();
    bool writeData2File(const QBitArray &filter, bool dateFilter, QDate fromDate, QDate toDate,
                        const QList<int> &companyIds, int sortMode, const QBitArray &sortFlags,
                        QString proposedFileName);
};

class KAVCDataExport4Delays : public KAVCDataExport
{
    Q_OBJECT
public:
    KAVCDataExport4Delays(QObject *parent, const QSqlDatabase &db, int entryId);
    static const KAVCsvWriterSpec &spec();
    bool writeData2File(const QBitArray &filter, bool dateFilter, QDate fromDate, QDate toDate,
                        const QList<int> &companyIds, int sortMode, const QBitArray &sortFlags,
                        QString proposedFileName);
};

class KAVCDataExport4Deliveries : public KAVCDataExport
{
    Q_OBJECT
public:
    KAVCDataExport4Deliveries(QObject *parent, const QSqlDatabase &db, int entryId);
    static const KAVCsvWriterSpec &spec();
    bool writeData2File(const QBitArray &filter, bool dateFilter, QDate fromDate, QDate toDate,
                        const QList<int> &companyIds, int sortMode, const QBitArray &sortFlags,
                        QString proposedFileName);
};

class KAVCDataExport4Directives : public KAVCDataExport
{
    Q_OBJECT
public:
    KAVCDataExport4Directives(QObject *parent, const QSqlDatabase &db, int entryId);
    static const KAVCsvWriterSpec &spec();
    bool writeData2File(const QBitArray &filter, bool dateFilter, QDate fromDate, QDate toDate,
                        const QList<int> &companyIds, int sortMode, const QBitArray &sortFlags,
                        QString proposedFileName);
};

class KAVCDataExport4Equipment : public KAVCDataExport
{
    Q_OBJECT
public:
    KAVCDataExport4Equipment(QObject *parent, const QSqlDatabase &db, int entryId);
    static const KAVCsvWriterSpec &spec();
    bool writeData2File(const QBitArray &filter, bool dateFilter, QDate fromDate, QDate toDate,
                        const QList<int> &companyIds, int sortMode, const QBitArray &sortFlags,
                        QString proposedFileName);
};

class KAVCDataExport4Material : public KAVCDataExport
{
    Q_OBJECT
public:
    KAVCDataExport4Material(QObject *parent, const QSqlDatabase &db, int entryId);
    static const KAVCsvWriterSpec &spec();
    bool writeData2File(const QBitArray &filter, bool dateFilter, QDate fromDate, QDate toDate,
                        const QList<int> &companyIds, int sortMode, const QBitArray &sortFlags,
                        QString proposedFileName);
};

class KAVCDataExport4Measures : public KAVCDataExport
{
    Q_OBJECT
public:
    KAVCDataExport4Measures(QObject *parent, const QSqlDatabase &db, int entryId);
    static const KAVCsvWriterSpec &spec();
    bool writeData2File(const QBitArray &filter, bool dateFilter, QDate fromDate, QDate toDate,
                        const QList<int> &companyIds, int sortMode, const QBitArray &sortFlags,
                        QString proposedFileName);
};

class KAVCDataExport4Obstructions : public KAVCDataExport
{
    Q_OBJECT
public:
    KAVCDataExport4Obstructions(QObject *parent, const QSqlDatabase &db, int entryId);
    static const KAVCsvWriterSpec &spec();
    bool writeData2File(const QBitArray &filter, bool dateFilter, QDate fromDate, QDate toDate,
                        const QList<int> &companyIds, int sortMode, const QBitArray &sortFlags,
                        QString proposedFileName);
};

class KAVCDataExport4TelephoneNotices : public KAVCDataExport
{
    Q_OBJECT
public:
    KAVCDataExport4TelephoneNotices(QObject *parent, const QSqlDatabase &db, int entryId);
    static const KAVCsvWriterSpec &spec();
    bool writeData2File(const QBitArray &filter, bool dateFilter, QDate fromDate, QDate toDate,
                        const QList<int> &companyIds, int sortMode, const QBitArray &sortFlags,
                        QString proposedFileName);
};

// The writer of a category index (0 "Abnahmen" to 12 "Geräte und Maschinen", in the order of
// the export dialog) runs one export on db; false for an index outside 0 to 12, a failed query
// or an unwritten file.
bool kavRunCsvExport(int category, QObject *parent, const QSqlDatabase &db, int entryId,
                     const KAVCDataExport::Options &options);
