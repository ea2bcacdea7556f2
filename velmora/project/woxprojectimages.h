#pragma once
// The project's pictures: photos (table image) and plans (table plan) stored as JPEG pictures of
// quality 100 with a thumbnail, read back, deleted, and shrunk when the maximum sizes are
// lowered (shrinking a plan moves its markers and marker texts along); PDF plans through the
// converter bin/ptc/ptc (woxprojectimages_pdf.cpp). Each picture written marks the project
// changed.
#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QPixmap>
#include <QSqlDatabase>
#include <QString>

#include "ovxpicture.h"

class QImage;
class QSqlError;
class QSqlQuery;
class QWidget;
class WOXProject;

// Progress of long work, told after each step.
class WOXStepProgress
{
public:
    virtual ~WOXStepProgress() = default;
    // The steps done and the total; false stops the work after that step.
    virtual bool stepDone(int done, int total) = 0;
};

class WOXProjectImages
{
    Q_DECLARE_TR_FUNCTIONS(WOXProject)

public:
    explicit WOXProjectImages(WOXProject &project) : m_project(project) {}
    WOXProjectImages(const WOXProjectImages &) = delete;
    WOXProjectImages &operator=(const WOXProjectImages &) = delete;

    // A photo row of a file's picture, read within "Foto/Imagesize"; the id, or -1 with the
    // reason in words (no picture, too large a one, a full disk). truncated tells whether the
    // file is a JPEG that ends early (stored as it is, its lower part grey).
    int insertImage(const QString &path, QString *reason = nullptr, bool *truncated = nullptr);
    // A picture row of the image within "Foto/Imagesize" (a thumbnail of 240 x 240 at most,
    // small pictures grow into it); the id, or -1 with the error.
    int insertImage(const QImage &image, QSqlError *error);
    int storeImage(int imageId, const QPixmap &pixmap);
    // A plan picture from a file (the id, or -1 with *reason, when given, saying why).
    int storePlan(const QString &path, int maxSize, bool replace, int planId, QString *reason = nullptr);
    // A plan from a file of the user's, a picture or a PDF (importPdfPlan): the id, or -1 after
    // one box that says what failed and why (none when the user cancelled the conversion).
    int importPlan(const QString &path, int maxSize, bool replace, int planId);
    bool deleteImage(int imageId);
    bool deletePlan(int planId);
    QByteArray readImageBytes(int id);
    QByteArray readPlanBytes(int id);
    // The stored pictures decoded within the largest picture size and the thumbnail edge (a
    // larger picture is read smaller, one too large to read is refused); null, with the reason
    // in words where asked, when there are none or they don't decode.
    QPixmap readImagePixmap(int id, QString *reason = nullptr);
    QPixmap readPlanPixmap(int id, QString *reason = nullptr);
    QByteArray readImageThumbnail(int id);
    QByteArray readPlanThumbnail(int id);
    QPixmap readImageThumbnailPixmap(int id, QString *reason = nullptr);
    QPixmap readPlanThumbnailPixmap(int id, QString *reason = nullptr);
    int oversizedImageIds(int maxSize, QList<int> &ids);
    int oversizedPlanIds(int maxSize, QList<int> &ids);
    // Shrinks the pictures of the ids to fit maxSize, each row (a plan with its markers) written
    // on its own, so that stopping leaves every row whole. 0 done or stopped, -1 when a picture
    // could not be read (the rows before it stay shrunk); shrunk counts the rows written.
    int shrinkImages(int maxSize, const QList<int> &ids, WOXStepProgress *progress = nullptr, int *shrunk = nullptr);
    int shrinkPlans(int maxSize, const QList<int> &ids, WOXStepProgress *progress = nullptr, int *shrunk = nullptr);
    // Moves the markers and marker texts of a plan entry with its new size; false when they
    // could not be written.
    bool rescaleMarkers(int planInfoId, int oldWidth, int oldHeight, int newWidth, int newHeight);

    // PDF plans through the converter bin/ptc/ptc; the plan id, or -1 after one box that says
    // what failed and why (none when the user cancelled).
    int importPdfPlan(const QString &pdfPath, int maxSize, bool scale, bool replace, int planId);
    static QString converterPath();
    // Another converter program (tests); empty restores bin/ptc/ptc beside the program.
    static void setConverterPath(const QString &path);
    // How long a conversion may run, in milliseconds (1000 s unless changed).
    static int conversionTimeLimit() { return conversionTimeLimitRef(); }
    static void setConversionTimeLimit(int milliseconds) { conversionTimeLimitRef() = milliseconds; }

private:
    QSqlDatabase connection() const;
    QWidget *mainWindow() const;
    bool beginTransaction();
    bool endTransaction();
    bool rollbackTransaction();
    int oversizedIds(const QString &sql, int maxSize, QList<int> &ids);
    bool shrinkPlan(int id, const QImage &image, int maxSize);
    int insertEncoded(const OvxPicture::Encoded &picture, QSqlError *error);
    // A statement that changed a row of the table marks the project changed.
    void markIfWritten(const QSqlQuery &query, const QString &table);
    static int &conversionTimeLimitRef();

    WOXProject &m_project;
};
