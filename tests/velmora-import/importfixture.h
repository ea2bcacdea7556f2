#pragma once
// Ground for the tests of the diary import: diaries written through the diary program's own
// document code (companies, reports, defects with photos, finished reports with their archived
// companies), and Velmora's real main window with a saved project to import into.
#include "diaryfixture.h"
#include "dialogrunner.h"
#include "filechooser.h"
#include "woxprojectmeta.h"

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <memory>

class KAVDocument;
class WOXMainWindow;
class WOXProject;

namespace woxtest {

// A diary being written through KAVDocument; close() leaves the file as the diary program
// would have saved it.
class DiaryBuilder
{
public:
    explicit DiaryBuilder(const QString &dirName = QString());
    ~DiaryBuilder();

    bool isValid() const { return m_document != nullptr; }
    QString path() const { return m_diary.path(); }
    QString dir() const { return m_diary.dir(); }
    KAVDocument *document() const { return m_document; }

    // A company of the project's list (category 2); fields by name (type, company, ...).
    int addCompany(const QVariantMap &fields);
    // A report with inspection date, author and creation time (none: an older diary's report).
    int addReport(const QDate &inspection, const QString &userId = QStringLiteral("ab"),
                  const QDateTime &creation = QDateTime());
    // A defect of the report: description, room, room-book number, date and company (0 none).
    int addDefect(int entryId, const QString &description, const QString &room = QString(),
                  const QString &roombook = QString(), const QDate &date = QDate(), int companyId = 0);
    // A photo of the defect in one colour (its picture and thumbnail stored by the document);
    // the defect's image count follows.
    int addPhoto(int entryId, int defectId, const QString &caption, const QDate &date, const QColor &colour);
    // The same with a picture of its own.
    int addPhoto(int entryId, int defectId, const QString &caption, const QDate &date, const QImage &picture);
    // A picture of coloured noise, which stays large when stored.
    static QImage noisePicture(int width = 400, int height = 300);
    bool setReportValue(int entryId, const QString &field, const QVariant &value);
    bool setDefectValue(int entryId, int defectId, const QString &field, const QVariant &value);
    bool setCompanyValue(int companyId, const QString &field, const QVariant &value);
    // Finishes the report: the companies it names are archived (category -2).
    bool lock(int entryId);
    bool deleteReport(int entryId);
    // Runs a statement on the diary (for what the document code does not offer).
    bool exec(const QString &sql, const QVariantList &values = QVariantList());
    // Closes the diary and breaks the page chain of the photo's picture in the file, as a damaged
    // disk would: the picture can no longer be read, everything else can. The picture must
    // span several pages (see noisePicture); false when it does not.
    bool damagePicture(int photoId);

    // Writes and lets go of the file; open() takes it up again for more changes.
    void close();
    bool open();

private:
    ovxtest::DiaryFixture m_diary;
    KAVDocument *m_document = nullptr;
};

// Velmora's main window registered as the process's, with a new project saved under the name
// in a fresh folder; settings cleared, boxes and dialogs left to the test.
class VelmoraWindow
{
public:
    explicit VelmoraWindow(const QString &projectName = QStringLiteral("project.fxp"));
    ~VelmoraWindow();

    WOXMainWindow &window() { return *m_window; }
    WOXProject *project() const;
    QString projectPath() const { return m_path; }

    // One column of a query on the project's working copy, as texts.
    QStringList column(const QString &sql) const;
    // All rows of a table, every column joined by "|", ordered by the given clause.
    QStringList rows(const QString &table, const QString &order = QStringLiteral("id")) const;

private:
    std::unique_ptr<WOXMainWindow> m_window;
    QString m_path;
};

// Answers the file dialogs with the path (the kind and start location are recorded).
struct ChosenFiles {
    explicit ChosenFiles(const QString &path = QString());
    ~ChosenFiles();
    QString path;
    QStringList kinds;
    QStringList starts;
};

// Runs every dialog through the function (which returns the dialog's result).
struct DialogAnswers {
    explicit DialogAnswers(std::function<int(QDialog *)> answer);
    ~DialogAnswers();
    QStringList shown; // object names
};

// Accepts the initial-import dialog with that automatic import ticked (off: neither box).
std::function<int(QDialog *)> acceptInitialImport(WOXAutomaticImport automatic = WOXAutomaticImport::Off);

} // namespace woxtest
