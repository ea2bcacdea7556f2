#include "ovxdocumentchanges.h"

void OvxDocumentChanges::set(bool changed)
{
    if (changed == m_changed)
        return;
    m_changed = changed;
    emit stateChanged(changed);
}
