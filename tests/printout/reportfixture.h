#pragma once
// Reports made by code for the daily report printout tests, and a paint device that records
// every text drawn with its rectangle and every picture with its place.
#include "printfixture.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QRect>
#include <QStringList>

namespace printtest {

// A report row of the diary; returns its id.
qint64 addReport(PrintDiary &diary, const QString &number, const QVariantMap &values = QVariantMap());

// Records drawn texts (with their rectangles and pages) and images; pages are counted by the
// test through newPage().
class RecordingDevice : public QPaintDevice
{
public:
    explicit RecordingDevice(const QSize &size = QSize(1240, 1754), int dpi = 150);
    ~RecordingDevice() override;
    QPaintEngine *paintEngine() const override;

    struct Text {
        QString text;
        QRectF rect;
        int page;
    };
    // The page number recorded with every text (the printout's page_number).
    const int *page = nullptr;
    QList<Text> texts;
    QList<QRectF> images;
    QList<QLineF> lines;
    QStringList allTexts() const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSize m_size;
    int m_dpi;
    mutable QPaintEngine *m_engine = nullptr;
};

} // namespace printtest
