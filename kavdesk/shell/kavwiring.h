#pragma once
// The shell's own services: the document store behind the main window and the spell checker.
#include "kavdocumentservice.h"
#include "kavspellingservice.h"

#include <QString>

class KAVDesktopDocuments : public KAVDocumentService
{
public:
    // The adapter over the real document store.
    KAVDocumentLifecycle *createLifecycle(KAVDocument *document) override;
};

class KAVDesktopSpelling : public KAVSpellingService
{
public:
    // The word lists and dictionaries beside the program in programDir.
    explicit KAVDesktopSpelling(const QString &programDir)
        : m_programDir(programDir)
    {
    }
    void setUp() override;
    void reportProblems() override;
    bool isActive() const override;

private:
    QString m_programDir;
};

// Connects the document store to the shell (the word-list and settings writers, the rich-text
// fields) and registers the shell's own services. Called once by main before the main window is
// built.
void kavWireSubsystems(const QString &programDir);
