#pragma once
// What a run of photo imports tells at its end, in one message for the whole run (kavdesk's
// photos of a report, Velmora's photos of a defect): the photo whose store failed and stopped the
// run, the files that could not be imported, each with why, and the files imported although
// their picture ends early (its missing lower part grey).
#include <QCoreApplication>
#include <QString>
#include <QStringList>

class OvxPhotoImportReport
{
    Q_DECLARE_TR_FUNCTIONS(OvxPhotoImportReport)

public:
    // The photo (its path) could not be stored and the run stopped there; why, in words.
    void storeFailed(const QString &path, const QString &reason);
    // A file (its name) was left out: why, in words.
    void notImported(const QString &fileName, const QString &reason);
    // A file (its name) came in with a picture that ends early.
    void incomplete(const QString &fileName);

    bool isEmpty() const { return m_storeFailure.isEmpty() && m_notImported.isEmpty() && m_incomplete.isEmpty(); }
    // Whether a store failed: the message is then an error, not a warning.
    bool hasStoreFailure() const { return !m_storeFailure.isEmpty(); }
    // Whether a photo was left out or its store failed.
    bool hasFailures() const { return hasStoreFailure() || !m_notImported.isEmpty(); }
    // The message: the failed store first, then the files left out, then the incomplete ones,
    // each part a paragraph of its own; empty when there is nothing to tell.
    QString text() const;

private:
    QString m_storeFailure;
    QStringList m_notImported;
    QStringList m_incomplete;
};
