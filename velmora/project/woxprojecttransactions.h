#pragma once
// The nesting transaction bracket on the project's connection: only the outermost pair runs
// BEGIN and COMMIT, and a level that failed makes the outermost end roll back. A bracket that
// does not reach the file (rolled back, or its commit failed) leaves the project's changes() as
// it found them: the marks of its writes go with them.
#include <QCoreApplication>

#include "ovxdocumentchanges.h"

class WOXProject;

class WOXProjectTransactions
{
    Q_DECLARE_TR_FUNCTIONS(WOXProject)

public:
    explicit WOXProjectTransactions(WOXProject &project) : m_project(project) {}
    WOXProjectTransactions(const WOXProjectTransactions &) = delete;
    WOXProjectTransactions &operator=(const WOXProjectTransactions &) = delete;

    // An exclusive transaction at the outermost level. A failed COMMIT is rolled back and
    // reported; false then. rollback ends a level and makes the outermost end roll back.
    bool begin();
    bool end();
    bool rollback();
    int depth() const { return m_depth; }
    // The connection is gone, and with it any open bracket.
    void connectionClosed()
    {
        m_depth = 0;
        m_rollbackPending = false;
    }

private:
    WOXProject &m_project;
    int m_depth = 0;
    bool m_rollbackPending = false;
    // The project's changes() when the outermost bracket began.
    OvxDocumentChanges::State m_changesAtBegin;
};
