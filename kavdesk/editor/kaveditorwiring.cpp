#include "kaveditorwiring.h"

#include "kaventrydatewidget.h"
#include "kaventrylistwidget.h"
#include "kavshellhooks.h"

void kavWireReportEditor()
{
    KAVShellHooks &hooks = kavShellHooks();
    hooks.createEntryListWidget = [](QWidget *parent) -> QWidget * { return new KAVEntryListWidget(parent); };
    hooks.createEntryDateWidget = [](QWidget *parent) -> QWidget * { return new KAVEntryDateWidget(parent); };
}
