/*
 * Converts cell values to text and back, checks and sums times, places editors over cells, and
 * keeps defects and their photos consistent. The conversions, time sums and geometry work on their
 * arguments alone. The defect functions read and write model rows by field name, and mostly find
 * the defect model through shownDefects. assignPhotoDefect is the central one: it moves a photo
 * between defects, adjusts the image counts first and then uses the raised count to decide whether
 * other photos need the company too.
 */
#include "kavcellrules.h"

#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "kavdocumentshell.h"
#include "kavsqltablemodel.h"
#include "ovxdates.h"

#include <QtMath>

namespace {
const QString IdField = QStringLiteral("id");
const QString EntryIdField = QStringLiteral("entry_id");
const QString CompanyIdField = QStringLiteral("company_id");
const QString DescriptionField = QStringLiteral("description");
const QString ImageCountField = QStringLiteral("image_cnt");
const QString RelationIdField = QStringLiteral("relation_id");
constexpr int SecondsPerDay = 86400;
constexpr int MinimumEditorHeight = 100;
constexpr int EditorCellRows = 4;

// Seconds from one time of day to the next, past midnight when needed.
int secondsBetween(const QTime &from, const QTime &to)
{
    // secsTo is negative when the second time is earlier: 22:00 to 06:00 gives -57600, and a day
    // added makes 28800, which is 8 hours.
    const int seconds = from.secsTo(to);
    return seconds < 0 ? seconds + SecondsPerDay : seconds;
}

int intAt(KAVSqlTableModel *model, int row, const QString &field)
{
    // A NULL or non-numeric value reads as 0, which the callers take as no company or no linked
    // defect.
    return model->valueAt(row, field, Qt::EditRole).toInt();
}

} // namespace

namespace KavCellRules {

// One photo fewer for the defect of that id; a count of 1 or less becomes 0.
void lowerImageCount(KAVSqlTableModel *defects, int defectId)
{
    // An id without a row changes nothing, so a photo's former relation id can be passed
    // unchecked.
    const int row = defects->rowById(defectId);
    if (row < 0)
        return;
    const int count = intAt(defects, row, ImageCountField);
    defects->setValueAt(row, ImageCountField, count <= 1 ? 0 : count - 1);
}

// One photo more; a count below 1 becomes 1.
void raiseImageCount(KAVSqlTableModel *defects, int row)
{
    const int count = intAt(defects, row, ImageCountField);
    defects->setValueAt(row, ImageCountField, count < 1 ? 1 : count + 1);
}

QString collapseSpaces(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        // Only the last character kept so far is compared, so a blank is dropped after a blank but
        // kept after a tab or line break.
        if (c == QLatin1Char(' ') && result.endsWith(QLatin1Char(' ')))
            continue;
        result.append(c);
    }
    return result.isEmpty() ? QStringLiteral(" ") : result;
}

QString storedText(const QString &typed)
{
    // Collapsing turns an empty text into one blank, which the loop below removes again. Blanks at
    // the start are collapsed but stay: two blanks, "a" and a line break give " a".
    QString text = collapseSpaces(typed);
    int end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    text.truncate(end);
    return text;
}

QString hoursMinutesText(int minutes)
{
    if (minutes == 0)
        return QString();
    // The sign is taken off first because / and % would both carry it: -75 becomes 75, then
    // "1:15", then "-1:15".
    const int magnitude = qAbs(minutes);
    const QString text = QStringLiteral("%1:%2").arg(magnitude / 60).arg(magnitude % 60, 2, 10, QLatin1Char('0'));
    return minutes < 0 ? QLatin1Char('-') + text : text;
}

bool parseHoursMinutes(const QString &text, int *minutes)
{
    const QStringList parts = text.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (parts.size() != 2)
        return false;
    bool hoursOk = false;
    bool minutesOk = false;
    const int hours = parts[0].toInt(&hoursOk);
    const int rest = parts[1].toInt(&minutesOk);
    // The last condition keeps hours * 60 + rest within int by testing before multiplying. One
    // minute digit counts as units, so "1:5" is 65 minutes, and "1:005" fails on its length. On
    // failure the caller's value stays untouched.
    if (!hoursOk || !minutesOk || hours < 0 || rest < 0 || rest > 59 || parts[1].size() > 2
        || hours > (INT_MAX - rest) / 60)
        return false;
    *minutes = hours * 60 + rest;
    return true;
}

bool parseDecimal(const QString &text, const QLocale &locale, double *value)
{
    bool ok = false;
    // Parsed into a local first, so the caller's value survives a text that is no number.
    const double number = locale.toDouble(text, &ok);
    if (ok)
        *value = number;
    return ok;
}

QString decimalText(double value, const QLocale &locale)
{
    return locale.toString(value, 'f', 2);
}

QString dateCellText(const QDate &date, const QLocale &locale)
{
    if (!date.isValid())
        return QString();
    // Only the language is compared, so German in any country qualifies.
    const QLocale::Language language = locale.language();
    return language == QLocale::German || language == QLocale::Spanish ? ovx::shortDateText(date, locale) : QString();
}

bool isEmptyTime(const QTime &time)
{
    // Seconds are ignored, so 00:00:30 counts as empty too.
    return !time.isValid() || (time.hour() == 0 && time.minute() == 0);
}

int minutesBetween(const QTime &from, const QTime &to)
{
    // The division drops a started minute: 08:00:00 to 08:01:59 gives 1.
    return secondsBetween(from, to) / 60;
}

bool breaksExceedWorkingTime(const QTime &from, const QTime &to, int breaks)
{
    // Breaks equal to the working time still pass: for 22:00 to 06:00, 480 minutes are accepted
    // and 481 are reported.
    return from.isValid() && to.isValid() && breaks > minutesBetween(from, to);
}

bool downtimeExceedsOperatingTime(int operatingMinutes, int downtimeMinutes)
{
    return operatingMinutes > 0 && downtimeMinutes > operatingMinutes;
}

double timeRecordingHours(int persons, const QTime &from, const QTime &to, int breaks)
{
    // For 3 persons from 07:00 to 16:00 with 60 minutes of breaks: 9 - 1 = 8 hours, times 3 gives
    // 24. Breaks longer than the working time make the result negative.
    const double hours = secondsBetween(from, to) / 3600.0 - breaks / 60.0;
    return hours * persons;
}

QString joinPersonTypes(const QStringList &types)
{
    QStringList distinct;
    for (const QString &type : types) {
        if (!type.isEmpty() && !distinct.contains(type))
            distinct << type;
    }
    // No kind is an empty text, not a null one: the workforce row's kinds are never NULL.
    return distinct.isEmpty() ? QStringLiteral("") : distinct.join(QStringLiteral(", "));
}

QRect textEditorGeometry(const QRect &cell, const QSize &viewport)
{
    // The viewport limit is applied last and so beats the minimum: a 20-pixel cell gives 80,
    // raised to 100, but a viewport 90 high cuts it to 88.
    const int height = qMin(qMax(EditorCellRows * cell.height(), MinimumEditorHeight), viewport.height() - 2);
    QRect rect(cell.topLeft(), QSize(cell.width(), height));
    // QRect::right() is the last pixel inside, left + width - 1, so reaching the viewport's width
    // already means one pixel too far.
    if (rect.right() >= viewport.width())
        rect.setWidth(viewport.width() - rect.left());
    // With top 250, height 100 and a viewport 300 high, the bottom is 349 and the top moves to
    // 200.
    if (rect.bottom() >= viewport.height())
        rect.moveTop(viewport.height() - rect.height());
    return rect;
}

QRect defectChooserGeometry(const QRect &cell)
{
    return QRect(cell.topLeft(), QSize(cell.width(), qMax(EditorCellRows * cell.height(), MinimumEditorHeight)));
}

bool isDuplicateDefect(KAVSqlTableModel *defects, const QString &description, int exceptedRow)
{
    if (!defects)
        return false;
    // Comes before the loop because rowCount() would leave out rows that are not loaded yet.
    defects->fetchAll();
    for (int row = 0; row < defects->rowCount(); ++row) {
        if (row != exceptedRow && defects->valueAt(row, DescriptionField, Qt::EditRole).toString() == description)
            return true;
    }
    return false;
}

KAVSqlTableModel *shownDefects(KAVDocument *document)
{
    const KAVDocumentShell *shell = document ? document->shell() : nullptr;
    const int entryId = shell ? shell->defectPhotoEntryId() : 0;
    return entryId > 0 ? document->models().modelEntryDfcy(entryId) : nullptr;
}

void carryPhotoCompanyToDefect(KAVDocument *document, KAVSqlTableModel *photos, int photoRow, int companyId)
{
    const int defectId = intAt(photos, photoRow, RelationIdField);
    KAVSqlTableModel *defects = defectId > 0 ? shownDefects(document) : nullptr;
    const int defectRow = defects ? defects->rowById(defectId) : -1;
    if (defectRow < 0)
        return;
    defects->setValueAt(defectRow, CompanyIdField, companyId);
    // A count of 1 stands for this photo alone, so the search for others is skipped; this relies
    // on the image counts being kept up to date.
    if (intAt(defects, defectRow, ImageCountField) > 1)
        photos->setCompanyOfRelatedRows(defectId, companyId, photoRow);
}

void carryDefectCompanyToPhotos(KAVDocument *document, KAVSqlTableModel *defects, int defectRow, int companyId)
{
    if (!document)
        return;
    // The photo model is found through the defect's own entry id, not through the entry the shell
    // shows.
    KAVSqlTableModel *photos = document->models().modelEntryPhoto2(intAt(defects, defectRow, EntryIdField));
    if (photos)
        photos->setCompanyOfRelatedRows(intAt(defects, defectRow, IdField), companyId, -1);
}

int assignPhotoDefect(KAVDocument *document, KAVSqlTableModel *photos, int photoRow, int chosenId,
                      const QString &typed, const QString &shown)
{
    KAVSqlTableModel *defects = shownDefects(document);
    const int photoCompany = intAt(photos, photoRow, CompanyIdField);
    if (chosenId == -1) {
        // A non-null defect model also proves that document and shell exist, which the append
        // below dereferences.
        if (typed.isEmpty() || !defects)
            return -1;
        // The row number is used on the model from shownDefects, so both calls must mean the same
        // entry; both take it from defectPhotoEntryId.
        const int row = document->models().appendEntryDfcy(document->shell()->defectPhotoEntryId());
        if (row < 0)
            return -1;
        defects->setValueAt(row, DescriptionField, typed);
        defects->setValueAt(row, CompanyIdField, photoCompany);
        defects->setValueAt(row, ImageCountField, 1);
        return intAt(defects, row, IdField);
    }

    const int oldId = intAt(photos, photoRow, RelationIdField);
    // Clearing the text removes the link even though an id was passed, so the former defect loses
    // a photo.
    if (typed.isEmpty()) {
        if (defects)
            lowerImageCount(defects, oldId);
        return -1;
    }
    // Without a row for the chosen id, the link is still returned, but no count, company or
    // description changes.
    const int row = defects ? defects->rowById(chosenId) : -1;
    if (row < 0)
        return chosenId;
    // Choosing the same defect again must not move the counts.
    if (chosenId != oldId) {
        lowerImageCount(defects, oldId);
        raiseImageCount(defects, row);
        const int defectCompany = intAt(defects, row, CompanyIdField);
        // A company already set on the defect wins: defect 7 and photo 3 make the photo 7. With
        // defect 0 and photo 3, the defect becomes 3, and so do its other photos if the count,
        // raised above, exceeds 1.
        if (defectCompany != 0 && defectCompany != photoCompany) {
            photos->setValueAt(photoRow, CompanyIdField, defectCompany);
        } else if (defectCompany == 0) {
            defects->setValueAt(row, CompanyIdField, photoCompany);
            if (intAt(defects, row, ImageCountField) > 1)
                photos->setCompanyOfRelatedRows(chosenId, photoCompany, photoRow);
        }
    }
    if (shown != typed)
        defects->setValueAt(row, DescriptionField, typed);
    return chosenId;
}

} // namespace KavCellRules
