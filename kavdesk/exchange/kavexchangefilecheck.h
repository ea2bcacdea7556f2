#pragma once
// The structural check of an exchange file (SQLite's quick check, which reads every page) on a
// read-only connection of its own in a thread of its own, so that the import reads the file
// meanwhile. The import awaits the result before it asks or tells the user anything and
// before it keeps anything it wrote.
#include <QString>

class QThread;

class KAVExchangeFileCheck
{
public:
    // Starts the check of the file.
    explicit KAVExchangeFileCheck(const QString &filePath);
    // Waits for the check to end.
    ~KAVExchangeFileCheck();
    KAVExchangeFileCheck(const KAVExchangeFileCheck &) = delete;
    KAVExchangeFileCheck &operator=(const KAVExchangeFileCheck &) = delete;

    // Waits for the result: the file opened and SQLite found it intact.
    bool intact();

private:
    QThread *m_thread = nullptr;
    bool m_intact = false;
};
