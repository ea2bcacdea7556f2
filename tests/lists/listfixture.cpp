/*
 * Fills a diary with linked rows and readies a printout for painting on a recording device. The
 * ids that the insert helpers return tie the rows together: a report's id goes into defects and
 * photos as entry_id, a defect's id into a photo as relation_id, so a test creates them in that
 * order. Values passed by the caller override the defaults of a row. The recorder sets the page
 * edges itself, so a table can be drawn without a real page setup.
 */
#include "listfixture.h"

#include "covxtableprintout.h"

namespace listtest {

QBitArray flags(bool current, bool anonymous, bool firmFilter)
{
    QBitArray b(3);
    b.setBit(0, current);
    b.setBit(1, anonymous);
    b.setBit(2, firmFilter);
    return b;
}

QBitArray ascending()
{
    QBitArray b(2);
    b.setBit(0, true);
    b.setBit(1, true);
    return b;
}

qint64 ListDiary::report(const QString &date, const QString &number)
{
    // Shared by every diary in the process, so default numbers run on from test to test ("001",
    // "002"); pass a number where a test compares it.
    static int counter = 0;
    return printtest::addReport(*this, number.isEmpty() ? QString::number(++counter).rightJustified(3, '0') : number,
                                {{"inspection_date", date}});
}

qint64 ListDiary::firm(const QString &company, const QString &type, int category)
{
    return insert("company", {{"category", category}, {"company", company}, {"type", type.isNull() ? QStringLiteral("") : type}, {"pos", 1}});
}

qint64 ListDiary::defect(qint64 entry, const QString &description, const QVariantMap &values)
{
    QVariantMap row{{"entry_id", entry}, {"type", 4}, {"description", description}, {"pos", 1}};
    // insert replaces an existing key, so {"pos", 2} from the caller wins over the default 1.
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        row.insert(it.key(), it.value());
    return insert("entry_progress", row);
}

qint64 ListDiary::photo(qint64 entry, qint64 relation, int width, int height, const QVariantMap &values)
{
    const qint64 image = insertImage(width, height);
    QVariantMap row{{"entry_id", entry}, {"pos", 1}, {"type", 2}, {"photo_image_id", image},
                    {"relation_id", relation}, {"date", "2024-03-15"}};
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        row.insert(it.key(), it.value());
    return insert("entry_photo", row);
}

Recorder::Recorder(COvxTablePrintout &printout)
{
    device.page = &printout.page_number;
    painter.begin(&device);
    printout.left_margin = 67;
    printout.content_width = 1106;
    printout.top_margin = 38;
    printout.content_top = 200;
    printout.page_bottom = 1650;
    // Both edges belong to the body: 1650 - 200 + 1 = 1451.
    printout.body_height = printout.page_bottom - printout.content_top + 1;
}

Recorder::~Recorder()
{
    painter.end();
}

QStringList Recorder::texts() const
{
    return device.allTexts();
}

int Recorder::pagesOf(const QString &text) const
{
    QSet<int> pages;
    for (const auto &t : device.texts) {
        if (t.text.contains(text))
            pages.insert(t.page);
    }
    return pages.size();
}

} // namespace listtest
