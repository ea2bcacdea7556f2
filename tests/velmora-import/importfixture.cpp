/*
 * Writes test diaries row by row, opens a project window to import them into, and answers the file
 * choosers and dialogs that come up meanwhile. DiaryBuilder holds a document only between open()
 * and close(); its add methods change a model, submit it and hand back the new row's id or -1, and
 * later calls take that id. VelmoraWindow, ChosenFiles and DialogAnswers register themselves
 * process-wide when constructed and clear that registration when destroyed, so their effect lasts
 * as long as their scope.
 */
#include "importfixture.h"

#include "kavallentrytablemodel.h"
#include "kavdocument.h"
#include "kavreportoperations.h"
#include "kavdocumentmodels.h"
#include "kavdocumentimages.h"
#include "kavsqltablemodel.h"
#include "ovxwindowstate.h"
#include "ovxtest.h"
#include "woxinitialimportdialog.h"
#include "woxmainwindow.h"
#include "woxproject.h"

#include <QCheckBox>
#include <QFile>
#include <QRandomGenerator>
#include <QPixmap>
#include <QSqlQuery>
#include <QSqlRecord>

namespace woxtest {

// The kav row goes in before open(), so the document finds it when it loads. An unusable fixture
// or a failed open() leaves m_document null, which isValid() reports.
DiaryBuilder::DiaryBuilder(const QString &dirName) : m_diary(dirName)
{
    if (!m_diary.isValid())
        return;
    m_diary.insert(QStringLiteral("kav"), {{"id", 1}, {"name", "Haus am See"}, {"entrycounter", 0}});
    open();
}

DiaryBuilder::~DiaryBuilder()
{
    close();
}

bool DiaryBuilder::open()
{
    if (m_document)
        return true;
    m_document = m_diary.open();
    if (!m_document)
        return false;
    m_document->models().setupMasterModels();
    m_document->markOpened(m_diary.path(), m_diary.path());
    return true;
}

void DiaryBuilder::close()
{
    m_diary.close();
    // The document is only borrowed from m_diary, so the pointer must not outlive the close. The
    // add and set methods dereference it and need open() to be called again first.
    m_document = nullptr;
}

int DiaryBuilder::addCompany(const QVariantMap &fields)
{
    KAVSqlTableModel *companies = m_document->models().modelCompany2();
    const int row = m_document->models().appendCompany2();
    if (row < 0)
        return -1;
    const int id = companies->valueAt(row, "id", Qt::EditRole).toInt();
    for (auto it = fields.constBegin(); it != fields.constEnd(); ++it)
        if (!companies->setValueAt(row, it.key(), it.value()))
            return -1;
    return companies->submitAllFetched() ? id : -1;
}

int DiaryBuilder::addReport(const QDate &inspection, const QString &userId, const QDateTime &creation)
{
    KAVAllEntryTableModel *reports = m_document->models().modelEntryAll();
    const int row = m_document->models().appendEntry();
    if (row < 0)
        return -1;
    const int id = reports->valueAt(row, "id", Qt::EditRole).toInt();
    // A report without creation time gets a typed null, which makes it undated; the report merge
    // then goes by its id instead of time and author.
    if (!reports->setValueById(id, "inspection_date", inspection) || !reports->setValueById(id, "user_id", userId)
        || !reports->setValueById(id, "creation_date", creation.isValid() ? QVariant(creation)
                                                                           : QVariant(QVariant::DateTime)))
        return -1;
    return reports->submitAllFetched() ? id : -1;
}

int DiaryBuilder::addDefect(int entryId, const QString &description, const QString &room, const QString &roombook,
                            const QDate &date, int companyId)
{
    m_document->models().ensureEntryModels(entryId);
    KAVSqlTableModel *defects = m_document->models().modelEntryDfcy(entryId);
    const int row = m_document->models().appendEntryDfcy(entryId);
    if (row < 0)
        return -1;
    const int id = defects->valueAt(row, "id", Qt::EditRole).toInt();
    defects->setValueAt(row, "description", description);
    // A null QString would be bound as SQL NULL, so missing texts become empty strings here, while
    // a missing date or company (id 0 or less) is meant to be NULL.
    defects->setValueAt(row, "roomname", room.isNull() ? QStringLiteral("") : room);
    defects->setValueAt(row, "roombook_number", roombook.isNull() ? QStringLiteral("") : roombook);
    defects->setValueAt(row, "date", date.isValid() ? QVariant(date) : QVariant(QVariant::Date));
    defects->setValueAt(row, "company_id", companyId > 0 ? QVariant(companyId) : QVariant(QVariant::Int));
    return defects->submitAllFetched() ? id : -1;
}

int DiaryBuilder::addPhoto(int entryId, int defectId, const QString &caption, const QDate &date, const QColor &colour)
{
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(colour);
    return addPhoto(entryId, defectId, caption, date, picture);
}

QImage DiaryBuilder::noisePicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    // The fixed seed gives the same pixels on each run. The OR sets the top byte to 0xff, as
    // Format_RGB32 expects.
    QRandomGenerator random(4711);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, random.generate() | 0xff000000u);
    return picture;
}

int DiaryBuilder::addPhoto(int entryId, int defectId, const QString &caption, const QDate &date, const QImage &picture)
{
    // The picture is stored first because the photo row refers to it by id; relation_id then ties
    // the photo to its defect.
    const int imageId = m_document->images().insertImage(QPixmap::fromImage(picture));
    if (imageId < 0)
        return -1;
    m_document->models().ensureEntryModels(entryId);
    KAVSqlTableModel *photos = m_document->models().modelEntryPhoto2(entryId);
    const int row = m_document->models().appendEntryPhoto2(entryId, date, caption, imageId);
    if (row < 0)
        return -1;
    const int id = photos->valueAt(row, "id", Qt::EditRole).toInt();
    photos->setValueAt(row, "relation_id", defectId);
    if (!photos->submitAllFetched())
        return -1;
    // Counted by SQL in the diary itself, so the photo has to be submitted before this: after a
    // defect's second photo the query finds 2 and image_cnt becomes 2.
    const int count = m_diary.scalar("SELECT COUNT(*) FROM entry_photo WHERE type = 2 AND relation_id = ?", {defectId})
                          .toInt();
    return setDefectValue(entryId, defectId, "image_cnt", count) ? id : -1;
}

bool DiaryBuilder::setReportValue(int entryId, const QString &field, const QVariant &value)
{
    KAVAllEntryTableModel *reports = m_document->models().modelEntryAll();
    return reports->setValueById(entryId, field, value) && reports->submitAllFetched();
}

bool DiaryBuilder::setDefectValue(int entryId, int defectId, const QString &field, const QVariant &value)
{
    m_document->models().ensureEntryModels(entryId);
    KAVSqlTableModel *defects = m_document->models().modelEntryDfcy(entryId);
    return defects->setValueById(defectId, field, value) && defects->submitAllFetched();
}

bool DiaryBuilder::setCompanyValue(int companyId, const QString &field, const QVariant &value)
{
    KAVSqlTableModel *companies = m_document->models().modelCompany2();
    return companies->setValueById(companyId, field, value) && companies->submitAllFetched();
}

bool DiaryBuilder::lock(int entryId)
{
    m_document->models().ensureEntryModels(entryId);
    // setEntryLocked() takes a row of the all-reports model, not an id, hence the lookup.
    return m_document->reports().setEntryLocked(m_document->models().modelEntryAll()->rowById(entryId), true);
}

bool DiaryBuilder::deleteReport(int entryId)
{
    return m_document->reports().deleteEntry(m_document->models().modelEntryAll()->rowById(entryId));
}

bool DiaryBuilder::exec(const QString &sql, const QVariantList &values)
{
    return m_diary.exec(sql, values);
}

bool DiaryBuilder::damagePicture(int photoId)
{
    // The bytes are changed behind the database's back, so the document is let go first. It stays
    // closed afterwards, and open() is needed for further changes.
    close();
    const QVariant imageId = m_diary.scalar("SELECT photo_image_id FROM entry_photo WHERE id = ?", {photoId});
    const QByteArray picture = m_diary.scalar("SELECT image FROM image WHERE id = ?", {imageId}).toByteArray();
    const int pageSize = m_diary.scalar("PRAGMA page_size").toInt();
    if (pageSize <= 0 || picture.size() < 4 * pageSize)
        return false;
    QFile file(m_diary.path());
    if (!file.open(QIODevice::ReadWrite))
        return false;
    const QByteArray bytes = file.readAll();
    // A piece from the middle of the picture lies on one of its overflow pages, whose first four
    // bytes name the next page of the chain.
    for (int offset = 2 * pageSize; offset + 64 < picture.size() - pageSize; offset += 97) {
        // The piece must occur exactly once in the file and lie wholly within one page, behind its
        // first four bytes. With 4096-byte pages and a match at 50000, the page starts at 49152
        // and the match lies 848 bytes into it, so the four bytes at 49152 are overwritten with
        // 0xff. A piece that does not qualify is skipped and the next one starts 97 bytes further
        // on.
        const QByteArray piece = picture.mid(offset, 64);
        const int at = bytes.indexOf(piece);
        if (at < 0 || bytes.indexOf(piece, at + 1) >= 0 || at % pageSize < 4 || at % pageSize + 64 > pageSize)
            continue;
        return file.seek(at - at % pageSize) && file.write(QByteArray(4, '\xff')) == 4 && file.flush();
    }
    return false;
}

VelmoraWindow::VelmoraWindow(const QString &projectName) : m_window(new WOXMainWindow)
{
    setOvxMainWindow(m_window.get());
    m_window->startWithNewProject();
    m_path = ovxtest::freshDir() + QLatin1Char('/') + projectName;
    // An empty projectPath() is the sign that saving failed. The change record is cleared below so
    // that tests see only what an import changes.
    if (m_window->project()->saveProject(m_path) != ovx::SaveResult::Saved)
        m_path.clear();
    m_window->project()->changes().clear();
}

VelmoraWindow::~VelmoraWindow()
{
    // The project is closed while the window is still registered; m_window itself is destroyed
    // after this body, when nothing points to it any more.
    m_window->closeProject(false);
    setOvxMainWindow(nullptr);
}

WOXProject *VelmoraWindow::project() const
{
    return m_window->project();
}

QStringList VelmoraWindow::column(const QString &sql) const
{
    return ovxtest::columnValues(project()->connection(), sql);
}

QStringList VelmoraWindow::rows(const QString &table, const QString &order) const
{
    QStringList result;
    QSqlQuery query(project()->connection());
    // Table and order are pasted in as SQL text. A failing query gives an empty list just like an
    // empty table, and NULL reads like an empty text.
    if (!query.exec(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(table, order)))
        return result;
    while (query.next()) {
        QStringList values;
        for (int i = 0; i < query.record().count(); ++i)
            values << query.value(i).toString();
        result << values.join(QLatin1Char('|'));
    }
    return result;
}

ChosenFiles::ChosenFiles(const QString &chosen) : path(chosen)
{
    ovx::setFileChooser([this](const ovx::FileChoice &choice) {
        // Indexed by the enum value, so the names must stay in the order of FileChoice's kinds.
        const char *const names[] = {"open", "openMany", "save", "folder"};
        kinds << QLatin1String(names[choice.kind]);
        starts << choice.start;
        // Read through this at each call, so a test can change path between two choosers; the
        // object must therefore stay where it was constructed.
        return path;
    });
}

ChosenFiles::~ChosenFiles()
{
    ovx::setFileChooser({});
}

DialogAnswers::DialogAnswers(std::function<int(QDialog *)> answer)
{
    ovx::setDialogRunner([this, answer](QDialog *dialog) {
        // Recorded before the answer runs, so a dialog opened from within the answer is listed
        // after its parent.
        shown << dialog->objectName();
        return answer(dialog);
    });
}

DialogAnswers::~DialogAnswers()
{
    ovx::setDialogRunner({});
}

std::function<int(QDialog *)> acceptInitialImport(WOXAutomaticImport automatic)
{
    return [automatic](QDialog *dialog) {
        if (auto *initial = qobject_cast<WOXInitialImportDialog *>(dialog)) {
            // Updates ticks both boxes, any other value but Off only the first. Dialogs of another
            // type are accepted untouched.
            if (automatic != WOXAutomaticImport::Off)
                initial->automaticImportCheckBox()->setChecked(true);
            if (automatic == WOXAutomaticImport::Updates)
                initial->updateImportCheckBox()->setChecked(true);
        }
        return int(QDialog::Accepted);
    };
}

} // namespace woxtest
