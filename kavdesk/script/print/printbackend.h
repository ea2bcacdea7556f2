#pragma once
// The drawing interface of the layout engine and the adapter through which the manager reaches
// it: fonts, text metrics, the line fitting of flowing text and the drawing of fixed items all
// go through a backend; the engine itself never paints.
#include "printhelper.h"

namespace print {
class PrintManager;
namespace output {
namespace common {
class ImageItem;
}
namespace fixed {
class FixedTextItem;
class FixedImageItem;
class FixedLineItem;
} // namespace fixed
} // namespace output

namespace backend {

class BackendInterface
{
public:
    virtual ~BackendInterface() = default;
    virtual void begin(PrintManager *manager) = 0;
    virtual void end(PrintManager *manager) = 0;
    virtual bool beginPage(PrintManager *manager) = 0;
    virtual bool endPage(PrintManager *manager) = 0;
    virtual int unit(PrintManager *manager) = 0;
    virtual bool pageSize(PrintManager *manager, helper::Scale &width, helper::Scale &height) = 0;
    virtual bool registerFont(PrintManager *manager, const helper::Font &font) = 0;
    virtual bool fitText(PrintManager *manager, const QString &font, const QString &text, const helper::Scale &width,
                         unsigned int &count) = 0;
    virtual bool textWidth(PrintManager *manager, const QString &font, const QString &text, helper::Scale &width) = 0;
    virtual bool fontHeight(PrintManager *manager, const QString &font, helper::Scale &height) = 0;
    virtual bool drawText(PrintManager *manager, const output::fixed::FixedTextItem &item) = 0;
    virtual bool imageSize(PrintManager *manager, const output::common::ImageItem &item, helper::Scale &width,
                           helper::Scale &height) = 0;
    virtual bool drawImage(PrintManager *manager, const output::fixed::FixedImageItem &item) = 0;
    virtual bool drawLine(PrintManager *manager, const output::fixed::FixedLineItem &item) = 0;
    virtual void reserved(PrintManager *manager) = 0;
};

} // namespace backend

namespace adapter {

class PrintAdapter
{
public:
    virtual ~PrintAdapter() = default;
    virtual backend::BackendInterface *backend() = 0;
};

} // namespace adapter
} // namespace print
