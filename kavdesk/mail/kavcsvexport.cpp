#include "kavcsvexport.h"

#include "asker.h"
#include "covxlistprintout.h"
#include "covxprintoutequipment.h"
#include "kavdocument.h"
#include "kavfiledialogs.h"
#include "ovxfiledialogs.h"
#include "kavhelpers.h"
#include "ovxdates.h"
#include "ovxhelpers.h"
#include "ovxoutputfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QProgressDialog>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextCodec>
#include <QTime>

#include <algorithm>
#include <limits>

int KAVCDataExport::datePosition = 3;
int KAVCDataExport::secondDatePosition = -1;
int KAVCDataExport::companyPosition = 1;

namespace {
const QString Separator = QStringLiteral(";");
const QString LineEnd = QStringLiteral("\r\n");
const char *const Context = "KAVCDataExport";

QString text(const char *source)
{
    return QCoreApplication::translate(Context, source);
}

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
        if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
            continue;
        QString character(text.at(i));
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
class Latin1Bytes
{
public:
    explicit Latin1Bytes(int estimate) { m_bytes.resize(estimate); }
    // Appends the text; false (nothing appended) when it has a character that needs more.
    bool append(const QString &text)
    {
        if (m_used + text.size() > m_bytes.size())
            m_bytes.resize(std::max(2 * m_bytes.size(), m_used + text.size()));
        char *out = m_bytes.data() + m_used;
        for (const QChar c : text) {
            const ushort code = c.unicode();
            if (code > 0xFF || (code >= 0x80 && code < 0xA0))
                return false;
            *out++ = char(code);
        }
        m_used += text.size();
        return true;
    }
    QByteArray take()
    {
        m_bytes.resize(m_used);
        return std::move(m_bytes);
    }

private:
    QByteArray m_bytes;
    int m_used = 0;
};

// The progress of reading the rows of a large diary: shown after a moment, with a cancel
// button; the wait cursor while it lives.
class ReadProgress
{
public:
    ReadProgress(QWidget *parent, const QString &title)
        : m_dialog(text(QT_TRANSLATE_NOOP("KAVCDataExport", "Die Daten werden gelesen...")),
                   text(QT_TRANSLATE_NOOP("KAVCDataExport", "Abbrechen")), 0, 0, parent)
    {
        m_dialog.setWindowTitle(title);
        m_dialog.setWindowModality(Qt::WindowModal);
        m_dialog.setMinimumDuration(500);
        m_dialog.setAutoReset(false);
        m_dialog.setAutoClose(false);
        m_clock.start();
        setWaitCursor();
    }
    ~ReadProgress() { restoreCursor(); }
    // Lets the dialog paint now and then; false once the user cancelled.
    bool step(int rowsRead)
    {
        if ((rowsRead & 511) != 0 || m_clock.elapsed() < 100)
            return true;
        m_clock.restart();
        m_dialog.setLabelText(text(QT_TRANSLATE_NOOP("KAVCDataExport", "Die Daten werden gelesen... (%1)"))
                                  .arg(QLocale().toString(rowsRead)));
        QCoreApplication::processEvents();
        return !m_dialog.wasCanceled();
    }

private:
    QProgressDialog m_dialog;
    QElapsedTimer m_clock;
};

// Day numbers of date cells for sorting; a cell that is no date is below every date.
class DayKeys
{
public:
    // known: days of cells already known.
    explicit DayKeys(const QHash<QString, qint64> &known)
        : m_cache(known)
    {
    }
    qint64 of(const QString &cell)
    {
        const auto it = m_cache.constFind(cell);
        if (it != m_cache.constEnd())
            return it.value();
        const QDate date = KAVCDataExport::dateOfCell(cell);
        const qint64 day = date.isValid() ? date.toJulianDay() : std::numeric_limits<qint64>::min();
        m_cache.insert(cell, day);
        return day;
    }

private:
    QHash<QString, qint64> m_cache;
};

struct SortKey {
    qint64 date;
    qint64 second;
    bool hasSecond;
    // The place of the row's company, lower-cased, among all companies of the rows.
    int company;
    int row;
};

int compareNumbers(qint64 a, qint64 b)
{
    return a < b ? -1 : a > b ? 1 : 0;
}

// A cell a spreadsheet takes for a formula: one beginning with "=", "@", a tab or a carriage
// return, or with "+" or "-" unless it is a number, a duration or a phone number (digits,
// blanks and ". , : / ( ) -" after the sign).
bool readAsFormula(const QString &cell)
{
    const QChar first = cell.at(0);
    if (first == QLatin1Char('=') || first == QLatin1Char('@') || first == QLatin1Char('\t')
        || first == QLatin1Char('\r'))
        return true;
    if (first != QLatin1Char('+') && first != QLatin1Char('-'))
        return false;
    bool digits = false;
    for (int i = 1; i < cell.size(); ++i) {
        const QChar c = cell.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits = true;
        else if (!QStringLiteral(" .,:/()-").contains(c))
            return true;
    }
    return !digits;
}
} // namespace

struct KAVCDataExport::CellTexts {
    QHash<qint64, QString> companies;
    QHash<QString, QString> dates;
    QHash<int, QString> counts;
    // The form of a date cell (dateCell), read once.
    QLocale locale;
    QString dateFormat = ovx::shortDateFormat();
};

KAVCDataExport::KAVCDataExport(QObject *parent, int id, const KAVCsvWriterSpec &spec)
    : QObject(parent)
    , entryId(id)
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
    if (cell.isEmpty())
        return cell;
    const bool formula = readAsFormula(cell);
    const bool quotes = cell.contains(QLatin1Char('"'));
    if (!formula && !quotes && !cell.contains(QLatin1Char('\n')) && !cell.contains(QLatin1Char('\r'))
        && (separator.isEmpty() || !cell.contains(separator)))
        return cell;
    QString field;
    field.reserve(cell.size() + 4);
    field += QLatin1Char('"');
    if (formula)
        field += QLatin1Char('\'');
    if (quotes)
        field += QString(cell).replace(QLatin1Char('"'), QStringLiteral("\"\""));
    else
        field += cell;
    field += QLatin1Char('"');
    return field;
}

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

QDate KAVCDataExport::dateOfCell(const QString &cell)
{
    return cell.isEmpty() ? QDate() : QLocale().toDate(cell, ovx::shortDateFormat());
}

void KAVCDataExport::sortRows(int sortMode, const QBitArray &sortFlags)
{
    if (sortMode < 0 || sortMode > 2)
        return;
    const bool ascending = bit(sortFlags, 1);
    // The companies are ordered once; the rows compare their places.
    QHash<QString, int> companies;
    for (const QStringList &row : qAsConst(rows))
        companies.insert(row.value(companyPosition), 0);
    QVector<QString> lowered;
    lowered.reserve(companies.size());
    for (auto it = companies.cbegin(); it != companies.cend(); ++it)
        lowered.append(it.key().toLower());
    QVector<QString> order = lowered;
    std::sort(order.begin(), order.end());
    int index = 0;
    for (auto it = companies.begin(); it != companies.end(); ++it, ++index)
        it.value() = int(std::lower_bound(order.cbegin(), order.cend(), lowered.at(index)) - order.cbegin());
    DayKeys days(m_cellDays);
    QVector<SortKey> keys;
    keys.reserve(rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        const QStringList &row = rows.at(i);
        SortKey key;
        key.date = days.of(row.value(datePosition));
        key.second = sortMode == 1 ? days.of(row.value(secondDatePosition)) : 0;
        key.hasSecond = key.second != std::numeric_limits<qint64>::min();
        key.company = companies.value(row.value(companyPosition));
        key.row = i;
        keys.append(key);
    }
    const auto directed = [ascending](int order) { return ascending ? order < 0 : order > 0; };
    switch (sortMode) {
    case 0:
        std::stable_sort(keys.begin(), keys.end(), [&](const SortKey &a, const SortKey &b) {
            const int d = compareNumbers(a.date, b.date);
            return d != 0 ? directed(d) : compareNumbers(a.company, b.company) < 0;
        });
        break;
    case 1:
        std::stable_sort(keys.begin(), keys.end(), [&](const SortKey &a, const SortKey &b) {
            if (a.hasSecond != b.hasSecond)
                return a.hasSecond;
            int d = a.hasSecond ? compareNumbers(a.second, b.second) : 0;
            if (d == 0)
                d = compareNumbers(a.date, b.date);
            return d != 0 ? directed(d) : compareNumbers(a.company, b.company) < 0;
        });
        break;
    default:
        std::stable_sort(keys.begin(), keys.end(), [&](const SortKey &a, const SortKey &b) {
            const int c = compareNumbers(a.company, b.company);
            return c != 0 ? directed(c) : compareNumbers(a.date, b.date) < 0;
        });
        break;
    }
    QList<QStringList> sorted;
    sorted.reserve(rows.size());
    for (const SortKey &key : qAsConst(keys))
        sorted.append(std::move(rows[key.row]));
    rows = std::move(sorted);
}

QStringList KAVCDataExport::headerTitles() const
{
    QStringList titles;
    for (const KAVCsvColumn &column : m_spec.columns)
        titles << tr2(column.title);
    return titles;
}

QByteArray KAVCDataExport::fileBytes(bool utf8, QString *unencodable) const
{
    // Hands each piece of the file's text to add, in order.
    const QStringList titles = headerTitles();
    const auto pieces = [&](const auto &add) {
        for (const QString &title : titles) {
            add(title);
            add(Separator);
        }
        add(LineEnd);
        for (const QStringList &row : rows) {
            for (const KAVCsvColumn &column : m_spec.columns) {
                add(csvField(row.value(column.position), Separator));
                add(Separator);
            }
            add(LineEnd);
        }
    };
    const int estimate = (rows.size() + 1) * 24 * m_spec.columns.size();
    if (!utf8) {
        Latin1Bytes bytes(estimate);
        bool latin1 = true;
        pieces([&](const QString &piece) { latin1 = latin1 && bytes.append(piece); });
        if (latin1) {
            if (unencodable)
                unencodable->clear();
            return bytes.take();
        }
    }
    QString content;
    content.reserve(estimate);
    pieces([&](const QString &piece) { content += piece; });
    if (utf8)
        return QByteArrayLiteral("\xEF\xBB\xBF") + content.toUtf8();
    QTextCodec *codec = windowsCodec();
    QTextCodec::ConverterState state;
    const QByteArray bytes = codec->fromUnicode(content.constData(), content.size(), &state);
    if (unencodable)
        *unencodable = state.invalidChars > 0 ? unencodableCharacters(content, codec) : QString();
    return bytes;
}

QWidget *KAVCDataExport::parentWidget() const
{
    return qobject_cast<QWidget *>(parent());
}

QString KAVCDataExport::tr2(const char *source) const
{
    return QCoreApplication::translate(m_spec.className, source);
}

bool KAVCDataExport::readRows(bool withCompany, const Options &options, bool *cancelled)
{
    const QString table = QLatin1String(m_spec.table);
    QStringList selected;
    QStringList names;
    for (const KAVCsvCell &cell : m_spec.cells) {
        switch (cell.kind) {
        case KAVCsvCellKind::Company:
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
    if (m_spec.type >= 0)
        where << QStringLiteral("%1.type = %2").arg(table).arg(m_spec.type);
    if (!withCompany)
        where << QStringLiteral("(%1.company_id IS NULL OR NOT EXISTS (SELECT 1 FROM company WHERE company.id = "
                                "%1.company_id))")
                     .arg(table);
    sql += QStringLiteral(" WHERE ") + (where.isEmpty() ? QStringLiteral("1") : where.join(QStringLiteral(" AND ")));
    QDate from = options.fromDate;
    QDate to = options.toDate;
    if (options.dateFilter) {
        if (to < from)
            std::swap(from, to);
        sql += QStringLiteral(" AND entry.inspection_date BETWEEN :fromDate AND :toDate");
    }
    if (bit(options.filter, 0))
        sql += QStringLiteral(" AND %1.entry_id=:id").arg(table);
    if (withCompany && bit(options.filter, 2))
        sql += appendCompanyFilter(table, options.companyIds);

    CellTexts made;
    if (withCompany && !readCompanyTexts(&made))
        return false;
    QSqlQuery query(KAVDocument::database());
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
            for (const QString &name : qAsConst(names))
                columns << (name.isEmpty() ? -1 : record.indexOf(name));
            const int companyIdColumn = withCompany ? record.indexOf(QStringLiteral("csv_company_id")) : -1;
            ReadProgress progress(parentWidget(), tr2(m_spec.title));
            while (query.next()) {
                rows.append(rowCells(query, columns, companyIdColumn, made));
                if (!progress.step(rows.size())) {
                    *cancelled = true;
                    break;
                }
            }
        }
    }
    reportSqlError(query.lastError(), QLatin1String(m_spec.className), QStringLiteral("writeData2File"), __LINE__);
    return !(query.lastError().isValid() && query.lastError().type() != QSqlError::NoError);
}

bool KAVCDataExport::readCompanyTexts(CellTexts *made) const
{
    QSqlQuery query(KAVDocument::database());
    query.setForwardOnly(true);
    if (query.exec(QStringLiteral("SELECT id, type, firstname, lastname, company, street, plz, city, telephone, "
                                  "telefax, mobile, email FROM company"))) {
        while (query.next())
            made->companies.insert(query.value(0).toLongLong(),
                                   COvxListPrintout::companyText(query, m_spec.companyFormat, false));
    }
    reportSqlError(query.lastError(), QLatin1String(m_spec.className), QStringLiteral("writeData2File"), __LINE__);
    return !COvxListPrintout::failed(query);
}

QStringList KAVCDataExport::rowCells(const QSqlQuery &query, const QList<int> &columns, int companyIdColumn,
                                     CellTexts &made)
{
    QStringList cells;
    cells.reserve(m_spec.cells.size());
    for (int i = 0; i < m_spec.cells.size(); ++i) {
        const QVariant value = columns.at(i) >= 0 ? query.value(columns.at(i)) : QVariant();
        switch (m_spec.cells.at(i).kind) {
        case KAVCsvCellKind::Text:
            cells << value.toString().trimmed();
            break;
        case KAVCsvCellKind::Company: {
            if (companyIdColumn < 0) {
                cells << QString();
                break;
            }
            cells << made.companies.value(query.value(companyIdColumn).toLongLong());
            break;
        }
        case KAVCsvCellKind::ReportNumber:
            cells << value.toString();
            break;
        case KAVCsvCellKind::InspectionDate:
        case KAVCsvCellKind::Date: {
            const QString stored = value.toString();
            auto it = made.dates.constFind(stored);
            if (it == made.dates.constEnd()) {
                const QDate date = QDate::fromString(stored.trimmed().left(10), Qt::ISODate);
                it = made.dates.insert(stored,
                                       date.isValid() ? made.locale.toString(date, made.dateFormat) : QString());
                m_cellDays.insert(it.value(),
                                  date.isValid() ? date.toJulianDay() : std::numeric_limits<qint64>::min());
            }
            cells << it.value();
            break;
        }
        case KAVCsvCellKind::Time:
            cells << timeCell(value.toString().trimmed());
            break;
        case KAVCsvCellKind::Duration:
            cells << COvxPrintoutEquipment::formatDuration(value.toInt());
            break;
        case KAVCsvCellKind::ImageCount: {
            const int count = value.toInt();
            auto it = made.counts.constFind(count);
            if (it == made.counts.constEnd())
                it = made.counts.insert(count, QString::number(count));
            cells << it.value();
            break;
        }
        case KAVCsvCellKind::Quantity: {
            const QString stored = value.toString().trimmed();
            cells << (stored.contains(QLatin1Char('.')) ? QLocale().toString(value.toDouble(), 'f', 2) : stored);
            break;
        }
        }
    }
    return cells;
}

int KAVCDataExport::askEncoding(const QString &characters) const
{
    const ovx::AskAnswer answer = ovx::askWithButtons(
        QMessageBox::Warning, parentWidget(), tr2(m_spec.title),
        text(QT_TRANSLATE_NOOP("KAVCDataExport",
                               "Die Daten enthalten Zeichen, die der Windows-Zeichensatz der CSV-Datei nicht "
                               "darstellen kann:\n%1\n\nSoll die Datei im Format UTF-8 gespeichert werden, das alle "
                               "Zeichen darstellt, oder sollen diese Zeichen durch \"?\" ersetzt werden?"))
            .arg(characters),
        {text(QT_TRANSLATE_NOOP("KAVCDataExport", "Als UTF-8 speichern")),
         text(QT_TRANSLATE_NOOP("KAVCDataExport", "Zeichen ersetzen")),
         text(QT_TRANSLATE_NOOP("KAVCDataExport", "Abbrechen"))},
        {QMessageBox::AcceptRole, QMessageBox::DestructiveRole, QMessageBox::RejectRole}, QString(), 0);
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

bool KAVCDataExport::exportRows(const Options &options)
{
    bool cancelled = false;
    if (!readRows(true, options, &cancelled))
        return false;
    if (!cancelled && bit(options.filter, 1) && !readRows(false, options, &cancelled))
        return false;
    if (cancelled)
        return true;
    const QString title = tr2(m_spec.title);
    if (rows.isEmpty()) {
        ovx::information(parentWidget(), title,
                         text(QT_TRANSLATE_NOOP("KAVCDataExport", "Die Auswahl enthält keine Datensätze.")),
                         QMessageBox::Ok);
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
                     text(QT_TRANSLATE_NOOP("KAVCDataExport", "Es wurden %1 Datensätze exportiert.")).arg(rows.size()),
                     QMessageBox::Ok);
    return true;
}
