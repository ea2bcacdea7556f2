#pragma once
// Whether the open document holds work its file lacks, so that closing it, New and Open ask to
// save first. Marked where the data change: a model's row written to the working copy, an
// operation that wrote rows, a dialog's OK, an import, a repair on opening; cleared by create,
// open, a successful save and a discard. Each document owns one (OvxDocumentLifecycle); the parts
// that edit the document reach it through the document they were given.
#include <QObject>

class OvxDocumentChanges : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    bool isChanged() const { return m_changed; }
    void mark() { set(true); }
    void clear() { set(false); }
    void set(bool changed);

signals:
    void stateChanged(bool changed);

private:
    bool m_changed = false;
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
