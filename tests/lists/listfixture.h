#pragma once
// Diaries for the list printout tests: reports, firms, category rows and photos made by code,
// and a table printout laid out on the recording device (an A4 body at 150 dpi).
#include "reportfixture.h"

#include <QBitArray>
#include <QPainter>

class COvxTablePrintout;

namespace listtest {

using printtest::PrintDiary;

class ListDiary : public PrintDiary
{
public:
    qint64 report(const QString &date, const QString &number = QString());
    qint64 firm(const QString &company, const QString &type = QString(), int category = 2);
    qint64 defect(qint64 entry, const QString &description, const QVariantMap &values = QVariantMap());
    // A photo of the report (category 2 unless given) linked to a row (relation 0: none).
    qint64 photo(qint64 entry, qint64 relation, int width, int height, const QVariantMap &values = QVariantMap());
};

// The list selection's bits: current report only, rows without a firm, firm filter on.
QBitArray flags(bool current, bool anonymous, bool firmFilter);
// The sort bits for ascending by date.
QBitArray ascending();

// Sets the page geometry of a printout by hand and opens a painter on a recording device.
class Recorder
{
public:
    explicit Recorder(COvxTablePrintout &printout);
    ~Recorder();
    QStringList texts() const;
    int pagesOf(const QString &text) const;
    printtest::RecordingDevice device;
    QPainter painter;
};

} // namespace listtest
