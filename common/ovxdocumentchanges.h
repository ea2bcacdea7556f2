#pragma once
// Whether the open document holds work its file lacks, so that closing it, New and Open ask to
// save first. Marked where the data change: a model's row written to the working copy, a picture
// or file stored, an import, a repair on opening; cleared by create, open, a successful save and
// a discard. Each document owns one (OvxDocumentLifecycle); the parts that edit the document
// reach it through the document they were given.
//
// What is written and then taken back leaves the state as it was: a transaction bracket notes
// state() when it begins and gives it back with restore() when it rolls back; a step the user
// cancels as a whole (OvxChangesStep) takes back the marks of its own writes only.
#include <QObject>

class OvxChangesStep;

class OvxDocumentChanges : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    bool isChanged() const { return m_changed; }
    // A write of the user's work; with a step open, one outside the step.
    void mark();
    // Gives written on, after marking when it is true: the writer's result passes through.
    bool markWritten(bool written)
    {
        if (written)
            mark();
        return written;
    }
    // Work of the open step's own: rows it wrote, or edits it holds pending (an ordinary mark
    // without an open step).
    void markStepWork() { set(true); }
    void clear() { set(false); }
    void set(bool changed);

    // The state a bracket notes when it begins and gives back when what it wrote is taken back:
    // the mark, and whether the open step had seen a write outside it.
    struct State {
        bool changed = false;
        const OvxChangesStep *step = nullptr;
        bool outsideStep = false;
    };
    State state() const;
    void restore(const State &state);

signals:
    void stateChanged(bool changed);

private:
    friend class OvxChangesStep;
    bool m_changed = false;
    OvxChangesStep *m_step = nullptr;
};

// A step the user may still cancel as a whole, whose cancel takes back what it wrote or holds (a
// new record whose editor is cancelled, a list whose pending edits Cancel drops). While it
// lives, work is its own (markStepWork) or outside it (mark). Cancelled, it takes back the marks
// of its own work: the document stays changed only when it was before the step or something
// outside the step was written meanwhile.
class OvxChangesStep
{
public:
    explicit OvxChangesStep(OvxDocumentChanges &changes);
    ~OvxChangesStep();
    OvxChangesStep(const OvxChangesStep &) = delete;
    OvxChangesStep &operator=(const OvxChangesStep &) = delete;

    void cancelled();

private:
    friend class OvxDocumentChanges;
    OvxDocumentChanges &m_changes;
    OvxChangesStep *m_outer;
    bool m_changedAtBegin;
    bool m_outside = false;
};

// While one lives, what is written leaves the state as it was: bookkeeping in the document that
// is no work of the user's (a notice marked as shown).
class OvxChangesKept
{
public:
    explicit OvxChangesKept(OvxDocumentChanges &changes)
        : m_changes(changes)
        , m_changed(changes.isChanged())
    {
    }
    ~OvxChangesKept() { m_changes.set(m_changed); }
    OvxChangesKept(const OvxChangesKept &) = delete;
    OvxChangesKept &operator=(const OvxChangesKept &) = delete;

private:
    OvxDocumentChanges &m_changes;
    bool m_changed;
};
