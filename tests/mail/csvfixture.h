#pragma once
// Ground of the CSV export tests: a diary named "Halle 3" with reports, persons and companies
// made by code, the German locale, a save dialog that answers a path and records where it
// started, and the message boxes answered from recorded boxes.
#include "diaryfixture.h"
#include "kavcsvexport.h"
#include "recordedboxes.h"

#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <memory>

class KAVDocument;
class KAVMailDialog;

namespace csvtest {

class CsvDiary
{
public:
    CsvDiary();
    qint64 report(const QString &number, const QString &date);
    qint64 company(const QString &company, const QString &type = QString(), int category = 2,
                   const QString &lastname = QString());
    qint64 row(const QString &table, const QVariantMap &values);
    ovxtest::DiaryFixture diary;
    KAVDocument *doc = nullptr;
};

// Answers every file dialog (the PDF save dialog too) with the path (empty: cancelled) and records the start locations.
class SaveAnswer
{
public:
    explicit SaveAnswer(const QString &path);
    ~SaveAnswer();
    QStringList starts;
    QString answer;
};

// The options of an export of all reports sorted by date ascending, unless changed.
KAVCDataExport::Options allReports();

// A new address list of the mail dialog with these entries (active, bcc, lastname, company,
// type, email), made the dialog's current list; its id.
int makeAddressList(KAVMailDialog &dialog, KAVDocument *doc, const QList<QStringList> &entries);

class CsvTestCase : public QObject
{
    Q_OBJECT
protected slots:
    void initTestCase();
    void init();
    void cleanup();
};

} // namespace csvtest
