/*
 * Holds the one text editor factory of the process in a function-local static. createWoxTextEditor
 * calls it for each new session and gives null while it is empty.
 */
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

std::unique_ptr<WOXTextEditorSession> createWoxTextEditor(const QColor &colour, OvxTextEditorPurpose purpose, QWidget *parent)
{
    if (!registeredFactory())
        return nullptr;
    return registeredFactory()(colour, purpose, parent);
}
