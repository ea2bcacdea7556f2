/*
 * Keeps one changed flag and a chain of nested steps, linked through m_outer with the innermost in
 * m_step.
 */
#include "ovxdocumentchanges.h"

void OvxDocumentChanges::set(bool changed)
{
    if (changed == m_changed)
        return;
    m_changed = changed;
    emit stateChanged(changed);
}

void OvxDocumentChanges::mark()
{
    if (m_step)
        m_step->m_outside = true;
    set(true);
}

OvxDocumentChanges::State OvxDocumentChanges::state() const
{
    return {m_changed, m_step, m_step && m_step->m_outside};
}

void OvxDocumentChanges::restore(const State &state)
{
    // The noted step is only compared, not followed: it may have ended since.
    if (m_step && m_step == state.step)
        m_step->m_outside = state.outsideStep;
    set(state.changed);
}

OvxChangesStep::OvxChangesStep(OvxDocumentChanges &changes)
    : m_changes(changes)
    , m_outer(changes.m_step)
    , m_changedAtBegin(changes.isChanged())
{
    changes.m_step = this;
}

OvxChangesStep::~OvxChangesStep()
{
    // Steps must end innermost first, or m_step would be left pointing at a destroyed one.
    m_changes.m_step = m_outer;
    // A write outside this step is outside the step around it too.
    if (m_outer && m_outside)
        m_outer->m_outside = true;
}

void OvxChangesStep::cancelled()
{
    // Begun unchanged, markStepWork() alone ends in false; one mark() meanwhile keeps true.
    m_changes.set(m_changedAtBegin || m_outside);
}
