#include "woxtexteditorport.h"

namespace {
WOXTextEditorFactory &registeredFactory()
{
    static WOXTextEditorFactory factory;
    return factory;
}
} // namespace

void setWoxTextEditorFactory(WOXTextEditorFactory factory)
{
    registeredFactory() = std::move(factory);
}

bool hasWoxTextEditor()
{
    return bool(registeredFactory());
}

std::unique_ptr<WOXTextEditorSession> createWoxTextEditor(const QColor &colour, int mode, QWidget *parent)
{
    if (!registeredFactory())
        return nullptr;
    return registeredFactory()(colour, mode, parent);
}
