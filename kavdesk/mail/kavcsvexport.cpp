/*
 * Reads the rows of one diary table as a writer's spec describes them and writes them as a
 * semicolon-separated file. exportRows leads through the steps: read, sort, ask for the path,
 * encode, write. Every row is turned into its finished line while it is read, and the lines lie
 * one behind another in a single buffer. A Row keeps only where its line starts, its length and
 * its sort keys, so sorting moves small records and the file is put together by copying slices in
 * the new order. The lines stay Latin-1 bytes until a character needs more, then the buffer
 * becomes a QString.
 */
#include "kavcsvexport.h"

#include "windowport.h"
#include "covxlistprintout.h"
#include "covxprintoutequipment.h"
#include "kavfiledialogs.h"
#include "ovxfiledialogs.h"
#include "kavhelpers.h"
#include "ovxcsvfield.h"
#include "ovxdates.h"
#include "ovxhelpers.h"
#include "ovxoutputfile.h"
#include "ovxerrorboxes.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextCodec>
#include <QTime>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>

// These positions index the cells of a row, not the written columns, and are shared by all
// exporters.
int KAVCDataExport::datePosition = 3;
int KAVCDataExport::secondDatePosition = -1;
int KAVCDataExport::companyPosition = 1;
int KAVCDataExport::progressDelay = 400;

namespace {
const QString Separator = QStringLiteral(";");
const QString LineEnd = QStringLiteral("\r\n");
const char *const Context = "KAVCDataExport";

// The texts handed in are marked with QT_TRANSLATE_NOOP under the same context name; under another
// one the lookup would miss and the German source would be shown.
QString text(const char *source)
{
    return QCoreApplication::translate(Context, source);
}

// A flag the caller's array is too short for reads as false, where testBit alone would reach
// outside the array.
bool bit(const QBitArray &bits, int i)
{
    return bits.size() > i && bits.testBit(i);
}

QTextCodec *windowsCodec()
{
    return QTextCodec::codecForName("Windows-1252");
}

// The characters Windows-1252 cannot hold, each once, a surrogate pair as one.
QString unencodableCharacters(const QString &text, QTextCodec *codec)
{
    QString found;
    for (int i = 0; i < text.size(); ++i) {
        const ushort code = text.at(i).unicode();
        // These codes mean the same character in Windows-1252, so only the others are put to the
        // codec. It accepts "€", which has a place between 0x80 and 0x9F, and rejects "→".
        if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
            continue;
        QString character(text.at(i));
        // Takes the second half of the pair along and steps over it; each half alone would be
        // reported as a broken character.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            character += text.at(++i);
        if (codec->canEncode(character) || found.contains(character))
            continue;
        if (!found.isEmpty())
            found += QLatin1Char(' ');
        found += character;
    }
    return found;
}

// Windows-1252 text written straight into bytes: Windows-1252 is Latin-1 but for 0x80 to 0x9F,
// so while the text has no character of that range or beyond 0xFF, each character is its byte.
bool latin1Byte(QChar c)
{
    const ushort code = c.unicode();
    return code <= 0xFF && (code < 0x80 || code >= 0xA0);
}

// A byte buffer that is filled by position: m_bytes is the room, m_used the part that holds text.
// Both appends make room first and then write without further checks.
class Latin1Bytes
{
public:
    explicit Latin1Bytes(int estimate) { m_bytes.resize(estimate); }
    // Appends the text; false (nothing appended) when it has a character that needs more.
    bool append(QStringView text)
    {
        // Doubling keeps the number of reallocations low, and the second value covers a text
        // longer than that or an estimate of 0. With 90 of 100 bytes used, a text of 30 makes the
        // room 200.
        if (m_used + int(text.size()) > m_bytes.size())
            m_bytes.resize(std::max(2 * m_bytes.size(), m_used + int(text.size())));
        char *out = m_bytes.data() + m_used;
        for (const QChar c : text) {
            // The characters written so far lie behind m_used, so they do not count and the next
            // append overwrites them.
            if (!latin1Byte(c))
                return false;
            *out++ = char(c.unicode());
        }
        m_used += int(text.size());
        return true;
    }
    void append(const char *bytes, int size)
    {
        if (m_used + size > m_bytes.size())
            m_bytes.resize(std::max(2 * m_bytes.size(), m_used + size));
        std::memcpy(m_bytes.data() + m_used, bytes, size_t(size));
        m_used += size;
    }
    // Cuts off the unused room and gives the bytes away. m_used keeps its old value, so this has
    // to be the last call on the object.
    QByteArray take()
    {
        m_bytes.resize(m_used);
        return std::move(m_bytes);
    }

private:
    QByteArray m_bytes;
    int m_used = 0;
};

// The progress of reading the rows of a large diary: shown once the reading takes longer than
// the delay, with a cancel button; the wait cursor while it lives.
class ReadProgress
{
public:
    ReadProgress(QWidget *parent, const QString &title, int delay)
        : m_port(parent)
    {
        ovx::ProgressRequest request;
        request.title = title;
        request.label = text(QT_TRANSLATE_NOOP("KAVCDataExport", "Die Daten werden gelesen..."));
        request.cancelText = text(QT_TRANSLATE_NOOP("KAVCDataExport", "Abbrechen"));
        // The number of rows is not known while they are read, so the range stays 0 to 0 and step
        // shows the count in the label.
        request.minimum = 0;
        request.maximum = 0;
        request.minimumDuration = delay;
        request.autoReset = false;
        request.autoClose = false;
        // The box's timer starts with its first value, which the port sets.
        m_progress = m_port.startProgress(request);
        m_clock.start();
        setWaitCursor();
    }
    ~ReadProgress() { restoreCursor(); }
    // Lets the box show and paint every few hundred rows; false once the user cancelled.
    bool step(int rowsRead)
    {
        // Passes only at multiples of 512, so at rows 512, 1024 and so on; the rest of the rows
        // cost one comparison.
        if ((rowsRead & 511) != 0)
            return true;
        // The label changes at most about ten times a second, and only once the box is visible.
        // The cancel button is still asked about at each 512th row.
        if (m_progress->isVisible() && m_clock.elapsed() >= 100) {
            m_clock.restart();
            m_progress->setLabelText(text(QT_TRANSLATE_NOOP("KAVCDataExport", "Die Daten werden gelesen... (%1)"))
                                         .arg(QLocale().toString(rowsRead)));
        }
        m_progress->letCancelThrough();
        return !m_progress->wasCanceled();
    }

private:
    ovx::WindowPort m_port;
    std::unique_ptr<ovx::Progress> m_progress;
    QElapsedTimer m_clock;
};

// No subtraction, because the value that stands for "no date" is the lowest qint64 and the
// difference would overflow.
int compareNumbers(qint64 a, qint64 b)
{
    return a < b ? -1 : a > b ? 1 : 0;
}
} // namespace

// Texts made once and used again for later rows with the same value: companies by id, dates by
// their stored text, counts by number. It lives for one readRows call.
struct KAVCDataExport::CellTexts {
    QHash<qint64, QString> companies;
    QHash<QString, QString> dates;
    QHash<int, QString> counts;
    // The form of a date cell (dateCell), read once.
    QLocale locale;
    QString dateFormat = ovx::shortDateFormat();
};

// Overwrites the class-wide positions with those of this spec. Since addRow reads them for every
// row, an export has to be finished before an exporter with another spec is created.
KAVCDataExport::KAVCDataExport(QObject *parent, const QSqlDatabase &db, int id, const KAVCsvWriterSpec &spec)
    : QObject(parent)
    , entryId(id)
    , m_db(db)
    , m_spec(spec)
{
    datePosition = spec.datePosition;
    if (spec.secondDatePosition >= 0)
        secondDatePosition = spec.secondDatePosition;
    companyPosition = spec.companyPosition;
}

KAVCDataExport::~KAVCDataExport() = default;

QString KAVCDataExport::csvField(const QString &cell, const QString &separator)
{
    return ovx::csvField(cell, separator);
}

// Midnight counts as "no time entered" and gives an empty cell; seconds are dropped. "07:05:00"
// becomes "07:05", while "00:00:30" becomes empty like "00:00:00".
QString KAVCDataExport::timeCell(const QString &storedTime)
{
    const QTime time = QTime::fromString(storedTime, Qt::ISODate);
    if (!time.isValid() || (time.hour() == 0 && time.minute() == 0))
        return QString();
    return time.toString(QStringLiteral("hh:mm"));
}

QString KAVCDataExport::dateCell(const QDate &date)
{
    return ovx::shortDateText(date);
}

// The way back from dateCell, which works only while both use the same short format. An empty cell
// gives an invalid date.
QDate KAVCDataExport::dateOfCell(const QString &cell)
{
    return cell.isEmpty() ? QDate() : QLocale().toDate(cell, ovx::shortDateFormat());
}

// Sorts by report date (0), second date (1) or company (2); another mode leaves the order of
// reading. Rows equal in every key also keep that order.
void KAVCDataExport::sortRows(int sortMode, const QBitArray &sortFlags)
{
    if (sortMode < 0 || sortMode > 2)
        return;
    const bool ascending = bit(sortFlags, 1);
    // The companies are ordered once, lower-cased; the rows compare their places.
    QVector<QString> lowered;
    lowered.reserve(m_companies.size());
    for (const QString &company : qAsConst(m_companies))
        lowered.append(company.toLower());
    QVector<QString> order = lowered;
    std::sort(order.begin(), order.end());
    QVector<int> place(m_companies.size());
    // lower_bound gives equal names the same place. "Beta", "alfa", "beta" get 1, 0, 1, so names
    // that differ only in capitals count as one company and each comparison is one of two numbers.
    for (int i = 0; i < lowered.size(); ++i)
        place[i] = int(std::lower_bound(order.cbegin(), order.cend(), lowered.at(i)) - order.cbegin());
    const auto company = [&place](const Row &row) { return place.at(row.company); };
    const qint64 noDate = std::numeric_limits<qint64>::min();
    // Called only for keys that differ; a result of 0 would be false in both directions.
    const auto directed = [ascending](int order) { return ascending ? order < 0 : order > 0; };
    switch (sortMode) {
    case 0:
        std::stable_sort(m_rows.begin(), m_rows.end(), [&](const Row &a, const Row &b) {
            const int d = compareNumbers(a.date, b.date);
            // The direction applies to the date alone; within a day the companies run from A to Z
            // either way.
            return d != 0 ? directed(d) : company(a) < company(b);
        });
        break;
    case 1:
        std::stable_sort(m_rows.begin(), m_rows.end(), [&](const Row &a, const Row &b) {
            const bool aHas = a.second != noDate;
            const bool bHas = b.second != noDate;
            // Rows without a second date go to the end in both directions, since this test is not
            // turned round.
            if (aHas != bHas)
                return aHas;
            // Two rows without a second date are treated like two with the same one: the report
            // date decides, in the chosen direction.
            int d = aHas ? compareNumbers(a.second, b.second) : 0;
            if (d == 0)
                d = compareNumbers(a.date, b.date);
            return d != 0 ? directed(d) : company(a) < company(b);
        });
        break;
    default:
        std::stable_sort(m_rows.begin(), m_rows.end(), [&](const Row &a, const Row &b) {
            const int c = compareNumbers(company(a), company(b));
            // Within a company the earlier report date comes first, whatever the direction.
            return c != 0 ? directed(c) : a.date < b.date;
        });
        break;
    }
}

QStringList KAVCDataExport::headerTitles() const
{
    QStringList titles;
    for (const KAVCsvColumn &column : m_spec.columns)
        titles << tr2(column.title);
    return titles;
}

// Builds the whole file in the order of m_rows. There are three ways: plain copying while
// everything is Latin-1, UTF-8 on request, and otherwise the Windows-1252 codec. unencodable is
// filled only when utf8 is false, and then lists the characters that were lost.
QByteArray KAVCDataExport::fileBytes(bool utf8, QString *unencodable) const
{
    QString header;
    for (const QString &title : headerTitles()) {
        header += title;
        header += Separator;
    }
    header += LineEnd;
    const int estimate = header.size() + (m_latin1 ? m_latin1Used : m_lines.size());
    if (!utf8 && m_latin1) {
        Latin1Bytes bytes(estimate);
        // The header has not been checked before. A title with a character such as "–" makes this
        // fail, and the file goes through the codec below although all its rows are Latin-1.
        if (bytes.append(QStringView(header))) {
            for (const Row &row : m_rows)
                bytes.append(m_latin1Lines.constData() + row.start, row.length);
            if (unencodable)
                unencodable->clear();
            return bytes.take();
        }
    }
    QString content;
    content.reserve(estimate);
    content += header;
    for (const Row &row : m_rows) {
        // start and length fit either buffer, because a Latin-1 byte is exactly one character.
        if (m_latin1)
            content += QLatin1String(m_latin1Lines.constData() + row.start, row.length);
        else
            content.append(m_lines.constData() + row.start, row.length);
    }
    // The leading three bytes are the UTF-8 byte order mark, by which spreadsheet programs tell
    // the file from one in the Windows character set.
    if (utf8)
        return QByteArrayLiteral("\xEF\xBB\xBF") + content.toUtf8();
    QTextCodec *codec = windowsCodec();
    QTextCodec::ConverterState state;
    // The codec writes "?" for each character it cannot hold and counts them in state. The slower
    // search for which ones they were runs only when that count is above zero.
    const QByteArray bytes = codec->fromUnicode(content.constData(), content.size(), &state);
    if (unencodable)
        *unencodable = state.invalidChars > 0 ? unencodableCharacters(content, codec) : QString();
    return bytes;
}

// Adds a finished line to the buffer in use. The change from bytes to QString happens at most once
// and is never undone, because m_latin1 is not set again here.
void KAVCDataExport::appendLine(const QString &line)
{
    if (m_latin1) {
        // The bytes grow by doubling; m_latin1Used of them are lines.
        const int start = m_latin1Used;
        // The extra 65536 bytes give the first line a sizeable buffer at once; doubling an empty
        // one would get nowhere.
        if (start + line.size() > m_latin1Lines.size())
            m_latin1Lines.resize(std::max(2 * m_latin1Lines.size(), start + int(line.size()) + 65536));
        char *out = m_latin1Lines.data() + start;
        int i = 0;
        for (; i < line.size() && latin1Byte(line.at(i)); ++i)
            *out++ = char(line.at(i).unicode());
        if (i == line.size()) {
            m_latin1Used += line.size();
            return;
        }
        // For the line "Preis 5 €" the copy stops at the ninth character. Only the bytes before
        // start are taken over, so the half-written line is dropped and added whole below. Each
        // byte becomes one character, so a row that started at byte 500 now starts at character
        // 500 and no Row needs changing.
        m_lines = QString::fromLatin1(m_latin1Lines.constData(), start);
        m_latin1Lines = QByteArray();
        m_latin1Used = 0;
        m_latin1 = false;
    }
    m_lines += line;
}

// The day number of a shown date, worked out once per different text. A cell that is no date gives
// the lowest number, which sortRows takes as "no date".
qint64 KAVCDataExport::dayOfCell(const QString &cell)
{
    auto it = m_cellDays.constFind(cell);
    if (it == m_cellDays.constEnd()) {
        const QDate date = dateOfCell(cell);
        it = m_cellDays.insert(cell, date.isValid() ? date.toJulianDay() : std::numeric_limits<qint64>::min());
    }
    return it.value();
}

// Makes one CSV line of the cells and records its place and sort keys. A column whose position
// lies outside the cells is written as an empty field.
void KAVCDataExport::addRow(const QVector<QString> &cells)
{
    Row row;
    // Has to be read before appendLine moves the end of the buffer. It stays right even if that
    // call changes from bytes to characters.
    row.start = m_latin1 ? m_latin1Used : m_lines.size();
    m_line.resize(0);
    for (const KAVCsvColumn &column : m_spec.columns) {
        ovx::appendCsvField(m_line, cells.value(column.position), Separator);
        m_line += Separator;
    }
    m_line += LineEnd;
    row.length = m_line.size();
    appendLine(m_line);
    // The keys come from the cells and not from the columns, so the rows can be sorted by a value
    // the file does not contain.
    row.date = dayOfCell(cells.value(datePosition));
    row.second = secondDatePosition >= 0 ? dayOfCell(cells.value(secondDatePosition))
                                         : std::numeric_limits<qint64>::min();
    const QString company = cells.value(companyPosition);
    auto it = m_companyIndex.constFind(company);
    if (it == m_companyIndex.constEnd()) {
        // The size before the append is the index the new text is about to get. Rows with the same
        // company text share one number, with which sortRows looks up the place.
        it = m_companyIndex.insert(company, m_companies.size());
        m_companies.append(company);
    }
    row.company = it.value();
    m_rows.append(row);
}

// Null when the exporter was created under an object that is not a widget.
QWidget *KAVCDataExport::parentWidget() const
{
    return qobject_cast<QWidget *>(parent());
}

QString KAVCDataExport::tr2(const char *source) const
{
    // translation context: each writer's spec marks its texts for its class name.
    return QCoreApplication::translate(m_spec.className, source);
}

// Reads one share of the rows: those with an existing company, or those without. The two
// conditions exclude each other, so a call for each brings every matching row once. Rows are added
// to what is already there. False means a database error; a cancelled reading returns true and
// sets *cancelled.
bool KAVCDataExport::readRows(bool withCompany, const Options &options, bool *cancelled)
{
    const QString table = QLatin1String(m_spec.table);
    QStringList selected;
    QStringList names;
    for (const KAVCsvCell &cell : m_spec.cells) {
        switch (cell.kind) {
        case KAVCsvCellKind::Company:
            // An empty name holds the place, since names must stay parallel to the spec's cells;
            // it becomes column -1 below.
            names << QString();
            break;
        case KAVCsvCellKind::ReportNumber:
            names << QStringLiteral("number");
            break;
        case KAVCsvCellKind::InspectionDate:
            names << QStringLiteral("inspection_date");
            break;
        default:
            names << QLatin1String(cell.column);
            selected << table + QLatin1Char('.') + QLatin1String(cell.column);
            break;
        }
    }
    selected << QStringLiteral("entry.inspection_date") << QStringLiteral("entry.number");
    QString sql = QStringLiteral("SELECT ") + selected.join(QStringLiteral(", "));
    // The company cells come from the texts made once per company.
    if (withCompany)
        sql += QStringLiteral(", company.id AS csv_company_id");
    sql += QStringLiteral(" FROM %1 JOIN entry ON entry.id = %1.entry_id").arg(table);
    if (withCompany)
        sql += QStringLiteral(" JOIN company ON company.id = %1.company_id").arg(table);
    QStringList where;
    // A negative type in the spec stands for a table that is read without regard to type.
    if (m_spec.type >= 0)
        where << QStringLiteral("%1.type = %2").arg(table).arg(m_spec.type);
    if (!withCompany)
        where << QStringLiteral("(%1.company_id IS NULL OR NOT EXISTS (SELECT 1 FROM company WHERE company.id = "
                                "%1.company_id))")
                     .arg(table);
    // The "1" keeps the statement valid when there is no condition, so the filters below can
    // always be added with AND.
    sql += QStringLiteral(" WHERE ") + (where.isEmpty() ? QStringLiteral("1") : where.join(QStringLiteral(" AND ")));
    QDate from = options.fromDate;
    QDate to = options.toDate;
    if (options.dateFilter) {
        // A range given the wrong way round is turned, because BETWEEN finds nothing when its
        // first bound is the higher one.
        if (to < from)
            std::swap(from, to);
        sql += QStringLiteral(" AND entry.inspection_date BETWEEN :fromDate AND :toDate");
    }
    // Bit 0 of the filter limits the export to the entry the exporter was made for, bit 2 to the
    // chosen companies. The latter cannot apply to rows that have none.
    if (bit(options.filter, 0))
        sql += QStringLiteral(" AND %1.entry_id=:id").arg(table);
    if (withCompany && bit(options.filter, 2))
        sql += appendCompanyFilter(table, options.companyIds);

    CellTexts made;
    // Done before the rows are read, so that rowCells only has to look a company up by its id.
    if (withCompany && !readCompanyTexts(&made))
        return false;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (query.prepare(sql)) {
        if (bit(options.filter, 0))
            query.bindValue(QStringLiteral(":id"), entryId);
        if (options.dateFilter) {
            query.bindValue(QStringLiteral(":fromDate"), from.toString(Qt::ISODate));
            query.bindValue(QStringLiteral(":toDate"), to.toString(Qt::ISODate));
        }
        if (query.exec()) {
            const QSqlRecord record = query.record();
            QList<int> columns;
            // The column numbers are looked up once here and not by name for every row.
            for (const QString &name : qAsConst(names))
                columns << (name.isEmpty() ? -1 : record.indexOf(name));
            const int companyIdColumn = withCompany ? record.indexOf(QStringLiteral("csv_company_id")) : -1;
            ReadProgress progress(parentWidget(), tr2(m_spec.title), progressDelay);
            // One set of cells serves all rows; rowCells overwrites each of them.
            QVector<QString> cells(m_spec.cells.size());
            while (query.next()) {
                rowCells(query, columns, companyIdColumn, made, cells);
                addRow(cells);
                if (!progress.step(m_rows.size())) {
                    *cancelled = true;
                    break;
                }
            }
        }
    }
    reportSqlError(QCoreApplication::translate("KAVCDataExport", "Die Daten für den Export konnten nicht gelesen werden."), query.lastError());
    return !(query.lastError().isValid() && query.lastError().type() != QSqlError::NoError);
}

// Makes the text of every company in one pass, however many rows refer to it. False after a
// database error, which ends the export.
bool KAVCDataExport::readCompanyTexts(CellTexts *made) const
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (query.exec(QStringLiteral("SELECT id, type, firstname, lastname, company, street, plz, city, telephone, "
                                  "telefax, mobile, email FROM company"))) {
        while (query.next())
            made->companies.insert(query.value(0).toLongLong(),
                                   COvxListPrintout::companyText(query, m_spec.companyFormat, false));
    }
    reportSqlError(QCoreApplication::translate("KAVCDataExport", "Die Daten für den Export konnten nicht gelesen werden."), query.lastError());
    return !COvxListPrintout::failed(query);
}

// Fills cells from the current record according to each cell's kind. The vector still holds the
// previous row, so a new kind must assign its cell on every path or the old text would be
// repeated.
void KAVCDataExport::rowCells(const QSqlQuery &query, const QList<int> &columns, int companyIdColumn,
                              CellTexts &made, QVector<QString> &cells)
{
    for (int i = 0; i < m_spec.cells.size(); ++i) {
        QString &cell = cells[i];
        const QVariant value = columns.at(i) >= 0 ? query.value(columns.at(i)) : QVariant();
        switch (m_spec.cells.at(i).kind) {
        case KAVCsvCellKind::Text:
            cell = value.toString().trimmed();
            break;
        case KAVCsvCellKind::Company: {
            // The run for rows without a company has no id column, and the cell must be emptied
            // explicitly.
            if (companyIdColumn < 0) {
                cell = QString();
                break;
            }
            cell = made.companies.value(query.value(companyIdColumn).toLongLong());
            break;
        }
        case KAVCsvCellKind::ReportNumber:
            cell = value.toString();
            break;
        case KAVCsvCellKind::InspectionDate:
        case KAVCsvCellKind::Date: {
            const QString stored = value.toString();
            auto it = made.dates.constFind(stored);
            if (it == made.dates.constEnd()) {
                // Only the first ten characters count, so "2024-03-01T10:00:00" is read as
                // 2024-03-01. An unreadable date gives an empty cell.
                const QDate date = QDate::fromString(stored.trimmed().left(10), Qt::ISODate);
                it = made.dates.insert(stored,
                                       date.isValid() ? made.locale.toString(date, made.dateFormat) : QString());
                // Hands dayOfCell the day of the stored date for the text just made. The sort key
                // then does not depend on reading the shown text back, which would lose the
                // century if the format has two year digits.
                m_cellDays.insert(it.value(),
                                  date.isValid() ? date.toJulianDay() : std::numeric_limits<qint64>::min());
            }
            cell = it.value();
            break;
        }
        case KAVCsvCellKind::Time:
            cell = timeCell(value.toString().trimmed());
            break;
        case KAVCsvCellKind::Duration:
            cell = COvxPrintoutEquipment::formatDuration(value.toInt());
            break;
        case KAVCsvCellKind::ImageCount: {
            const int count = value.toInt();
            auto it = made.counts.constFind(count);
            if (it == made.counts.constEnd())
                it = made.counts.insert(count, QString::number(count));
            cell = it.value();
            break;
        }
        case KAVCsvCellKind::Quantity: {
            const QString stored = value.toString().trimmed();
            // A stored value with a decimal point is shown with two places in the user's number
            // format, so 12.5 becomes "12,50" under German settings. A value without one stays as
            // stored: 12 is not turned into "12,00".
            cell = (stored.contains(QLatin1Char('.')) ? QLocale().toString(value.toDouble(), 'f', 2) : stored);
            break;
        }
        }
    }
}

// Returns the position of the chosen button: 0 for UTF-8, 1 for replacing the characters.
// Cancelling gives -1. exportRows relies on these numbers, so the order of the labels must not
// change alone.
int KAVCDataExport::askEncoding(const QString &characters) const
{
    const ovx::Reply answer = ovx::askWithButtons(
        ovx::BoxIcon::Warning, parentWidget(), tr2(m_spec.title),
        text(QT_TRANSLATE_NOOP("KAVCDataExport",
                               "Die Daten enthalten Zeichen, die der Windows-Zeichensatz der CSV-Datei nicht "
                               "darstellen kann:\n%1\n\nSoll die Datei im Format UTF-8 gespeichert werden, das alle "
                               "Zeichen darstellt, oder sollen diese Zeichen durch \"?\" ersetzt werden?"))
            .arg(characters),
        {text(QT_TRANSLATE_NOOP("KAVCDataExport", "Als UTF-8 speichern")),
         text(QT_TRANSLATE_NOOP("KAVCDataExport", "Zeichen ersetzen")),
         text(QT_TRANSLATE_NOOP("KAVCDataExport", "Abbrechen"))},
        {ovx::BoxRole::Accept, ovx::BoxRole::Destructive, ovx::BoxRole::Reject}, QString(), 0);
    return answer.customButton == 0 || answer.customButton == 1 ? answer.customButton : -1;
}

bool KAVCDataExport::writeFile(const QString &path, const QByteArray &bytes) const
{
    QString reason;
    if (ovx::writeOutputFile(path, bytes, &reason))
        return true;
    ovx::showFileWriteError(parentWidget(), path, reason);
    return false;
}

// Returns false only when reading or writing failed. Cancelling, an empty selection and a closed
// file dialog are ordinary ends and return true without a file.
bool KAVCDataExport::exportRows(const Options &options)
{
    bool cancelled = false;
    if (!readRows(true, options, &cancelled))
        return false;
    // Bit 1 of the filter adds the rows without a company behind the others; the sort below mixes
    // them in.
    if (!cancelled && bit(options.filter, 1) && !readRows(false, options, &cancelled))
        return false;
    if (cancelled)
        return true;
    const QString title = tr2(m_spec.title);
    if (m_rows.isEmpty()) {
        ovx::information(parentWidget(), title,
                         text(QT_TRANSLATE_NOOP("KAVCDataExport", "Die Auswahl enthält keine Datensätze.")),
                         ovx::BoxButton::Ok);
        return true;
    }
    sortRows(options.sortMode, options.sortFlags);

    const QString chosen = ovx::chooseSaveFileWithSuffix(
        nullptr, text(QT_TRANSLATE_NOOP("KAVCDataExport", "Wählen Sie die Datei für den Datenexport")),
        kavSafeFileName(options.proposedFileName), text(QT_TRANSLATE_NOOP("KAVCDataExport", "Export-Dateien (*.csv)")),
        QStringLiteral("csv"), ovx::FolderPurpose::ImportExport);
    const QString path = fileDialogPathWithSuffix(parentWidget(), title, chosen, QStringLiteral("csv"));
    if (path.isEmpty())
        return true;

    QString unencodable;
    // Windows-1252 is tried first, and the question comes up only if characters were lost. These
    // bytes already contain the "?", so the answer "replace" has nothing more to do, while UTF-8
    // builds the file anew.
    QByteArray bytes = fileBytes(false, &unencodable);
    if (!unencodable.isEmpty()) {
        switch (askEncoding(unencodable)) {
        case 0:
            bytes = fileBytes(true);
            break;
        case 1:
            break;
        default:
            return true;
        }
    }
    if (!writeFile(path, bytes))
        return false;
    ovx::information(parentWidget(), title,
                     text(QT_TRANSLATE_NOOP("KAVCDataExport", "Es wurden %1 Datensätze exportiert.")).arg(m_rows.size()),
                     ovx::BoxButton::Ok);
    return true;
}
