#pragma once
// A diary document of the diary program, or the mobile app's database, as the diary import
// reads it: opened read-only under the connection "OSTREL_DB" in exclusive locking mode, so
// that the diary program cannot write it while the import runs, and read once into memory
// (reports, defects, defect photos, companies of the project); pictures are read on demand.
// Nothing is ever written to the source.
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

// The eleven text fields of a company, in the order every comparison and question uses.
const QStringList &woxCompanyTextFields();

// One picture row: bytes, content types and sizes, passed on unchanged.
struct WOXImageData {
    QByteArray image;
    QString imageCt;
    int imageWidth = 0;
    int imageHeight = 0;
    QByteArray thumbnail;
    QString thumbnailCt;
    int thumbnailWidth = 0;
    int thumbnailHeight = 0;
};

// A report of the source (table entry).
struct OstrelReport {
    int id = 0;
    QString number;
    int locked = 0;
    QString userId;
    QDateTime creationDate;
    int exportedByApp = 0;
    QDateTime importVersion;
    QDate inspectionDate;
};

// A defect of the source (table entry_progress, type 4).
struct OstrelDefect {
    int id = 0;
    int entryId = 0;
    QString description;
    int companyId = 0; // 0 for none
    QDate date;
    QString roomname;
    QString roombookNumber;
    int imageCnt = 0;
};

// A photo of a defect (table entry_photo, type 2; relation_id names the defect).
struct OstrelPhoto {
    int id = 0;
    int relationId = 0;
    QString caption;
    QDate date;
    int imageId = 0;
};

// A company of the source's project (category 2) or its archived copy (-2).
struct OstrelCompany {
    int id = 0;
    int category = 0;
    QStringList texts; // woxCompanyTextFields()
};

class WOXOstrelSource
{
public:
    static const QString ConnectionName; // "OSTREL_DB"

    WOXOstrelSource() = default;
    ~WOXOstrelSource();
    WOXOstrelSource(const WOXOstrelSource &) = delete;
    WOXOstrelSource &operator=(const WOXOstrelSource &) = delete;

    // Opens the file read-only (a connection of that name is replaced) and takes the exclusive
    // locking mode; false with the driver's error when it does not open. A missing file is
    // never created.
    bool open(const QString &path, QSqlError *error);
    // Closes and removes the connection; harmless when none is open.
    void close();
    bool isOpen() const;
    QSqlDatabase database() const;

    // What the open file is, from its tables and columns: a diary the import can read; an
    // older diary that lacks columns the diary program adds when it opens it (room names, photo
    // links, image counts); or no diary at all. The author, creation, app and import-version
    // columns of reports may be missing (their values then read empty).
    enum class Layout { Diary, OlderDiary, NotADiary };
    Layout layout() const;

    // Reads what the import needs; false with a text for the user when the file is no diary of
    // the readable layout or a query fails.
    bool read(QString *errorText);

    // Reports by inspection date, oldest first (ties by id).
    const QVector<OstrelReport> &reports() const { return m_reports; }
    const OstrelReport *reportById(int id) const;
    // Defects in table order; those of one report; one by id.
    const QVector<OstrelDefect> &defects() const { return m_defects; }
    QList<const OstrelDefect *> defectsOfReport(int entryId) const;
    const OstrelDefect *defectById(int id) const;
    // The photos of a defect, in table order.
    QList<const OstrelPhoto *> photosOfDefect(int defectId) const;
    const OstrelPhoto *photoById(int id) const;
    // Companies of categories 2 and -2 in table order; one by id (null when none).
    const QVector<OstrelCompany> &companies() const { return m_companies; }
    const OstrelCompany *companyById(int id) const;
    // Company ids (above 0, each once) used by defects of finished reports.
    const QList<int> &lockedReportCompanyIds() const { return m_lockedCompanyIds; }

    // One picture row: 0 read, -1 no such row or the query failed (error set then).
    int readImage(int imageId, WOXImageData *image, QSqlError *error);
    // Only the thumbnail; the same results. An invalid handle gives -1 without error.
    static int readThumbnail(QSqlDatabase db, int imageId, QByteArray *thumbnail, QSqlError *error);

private:
    QVector<OstrelReport> m_reports;
    QVector<OstrelDefect> m_defects;
    QVector<OstrelPhoto> m_photos;
    QVector<OstrelCompany> m_companies;
    QHash<int, int> m_reportIndex;
    QHash<int, int> m_defectIndex;
    QHash<int, QList<int>> m_defectsOfReport;
    QHash<int, int> m_photoIndex;
    QHash<int, QList<int>> m_photosOfDefect;
    QHash<int, int> m_companyIndex;
    QList<int> m_lockedCompanyIds;
    std::unique_ptr<QSqlQuery> m_imageQuery;
    bool m_open = false;
};
