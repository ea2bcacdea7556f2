// The frame of every diary import: the stored source path, locating and opening the source
// with the check of the diary program's lock, pictures, company lookups, the questions with an
// answer for all further cases, and the run's transaction and progress window.
#include "woxostreldataimport.h"
#include "regularfile.h"

#include "windowport.h"
#include "dialogrunner.h"
#include "identity.h"
#include "kavreportnumber.h"
#include "ovxdocfiles.h"
#include "ovxhelpers.h"
#include "ovxwindowstate.h"
#include "ovxfiledialogs.h"
#include "progressdialog.h"
#include "woximportservice.h"
#include "woximportfromappdialog.h"
#include "woximportproject.h"
#include "woximportprogressdialog.h"
#include "woxpicturecopy.h"
#include "woxproject.h"
#include "woxsqltablemodel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <QSqlError>
#include <QStandardPaths>

namespace {
const QString KeyField = QStringLiteral("key");
const QString ValueField = QStringLiteral("value");
const QString InitialImportIcon = QStringLiteral(":/WOXMainWindow/Resources/icon-datenimport-initial-import.ico");
const QString UpdateImportIcon = QStringLiteral(":/WOXMainWindow/Resources/icon-datenimport-update-import.ico");

// Any kind other than AppSource falls back to the diary key. The key texts are matched literally
// against rows already stored in projects, so changing a letter here would make readSourcePath
// miss a path saved earlier and writeSourcePath add a second row beside it.
QString sourceKey(int sourceKind)
{
    return sourceKind == WOXOstrelDataImport::AppSource ? QStringLiteral("appImportlDatabasePath")
                                                         : QStringLiteral("ostrelDatabasePath");
}

QStringList trimmed(const QStringList &texts)
{
    QStringList result;
    for (const QString &text : texts)
        result << text.trimmed();
    return result;
}

// One key for an address record, its texts trimmed.
QString recordKey(const QStringList &texts)
{
    // The separator is a control character that address texts do not normally hold, so field
    // borders stay part of the key: "ab", "c" and "a", "bc" give different keys, where a plain
    // concatenation would make both "abc".
    return trimmed(texts).join(QChar(0x1f));
}
} // namespace

WOXOstrelDataImport::WOXOstrelDataImport(WOXProject *project, QWidget *parent)
    : QObject(parent)
    , project(project)
    , companiesStepText(tr("Firmendaten werden importiert ..."))
    , defectsStepText(tr("Mängel werden importiert ..."))
    , savingStepText(tr("Datenbank wird aktualisiert ..."))
    , importTitle(tr("Datenimport aus dem Ostrand"))
{
}

// A run still open here never reached finishRun. Marking it cancelled first makes finishRun take
// its rollback branch instead of committing half an import. The picture copy goes before that,
// because it must not outlive the run or the source.
WOXOstrelDataImport::~WOXOstrelDataImport()
{
    m_pictureCopy.reset();
    if (m_inRun) {
        // An object destroyed in the middle of a run keeps nothing of it.
        m_cancelled = true;
        finishRun();
    }
    closeProgress();
    delete m_importDefectModel;
}

// The box is asked through a port of its own because no project is passed in. The reply's index
// counts customButtons, so 0 is OK and any other reply means no import. onlyNew is written
// whatever the answer was, so it must not be null and has meaning only when the result is true.
bool WOXOstrelDataImport::askUpdateImport(QWidget *parent, bool *onlyNew)
{
    ovx::Message request;
    request.icon = ovx::BoxIcon::Information;
    request.window = parent;
    request.title = tr("Mängel und Firmen aus dem Ostrand aktualisieren");
    request.windowIcon = QStringLiteral(":/WOXMainWindow/Resources/icon-datenimport-update-import.ico");
    request.text = tr("\nMängel und Firmen aus dem Ostrand werden aktualisiert:\n\n- neue Mängel / Firmen werden in "
                      "den Fendrix übernommen\n")
                   + tr("- Änderungen an Mängeln / Firmen werden in den Fendrix übernommen, \n  wenn der betroffene "
                        "Datensatz im Fendrix nicht geändert wurde\n")
                   + tr("- im Ostrand gelöschte Mängel / Firmen können im Fendrix gelöscht werden\n- im Fendrix "
                        "gelöschte Mängel / Firmen können erneut importiert werden\n");
    request.checkBoxText = tr("Nur neue Mängel und Firmen importieren");
    request.minimumWidth = 550;
    request.buttons = ovx::BoxButton::None;
    request.customButtons = QStringList{tr("OK"), tr("Abbrechen")};
    request.customRoles = {ovx::BoxRole::Accept, ovx::BoxRole::Reject};
    const ovx::Reply answer = ovx::WindowPort(parent).ask(request);
    *onlyNew = answer.checkBoxChecked;
    return answer.customButton == 0;
}

QWidget *WOXOstrelDataImport::mainWindow() const
{
    return project ? project->mainWindow() : nullptr;
}

// Without a project the boxes still appear, through the member port. It is mutable because this
// const method hands out a non-const reference to it.
ovx::UserPort &WOXOstrelDataImport::port() const
{
    return project ? project->userPort() : m_noProjectPort;
}

ovx::Message WOXOstrelDataImport::importBox(ovx::BoxIcon icon, bool update, const QString &text) const
{
    ovx::Message request;
    request.window = mainWindow();
    request.title = importTitle;
    request.windowIcon = update ? UpdateImportIcon : InitialImportIcon;
    request.icon = icon;
    request.text = text;
    return request;
}

// Source path.

QString WOXOstrelDataImport::readSourcePath(int sourceKind)
{
    WOXSqlTableModel *meta = project ? project->models().metaModel() : nullptr;
    if (!meta)
        return QString();
    // Qt's SQL models can load their rows in portions, and the loop below sees only what
    // rowCount() reports. Without fetching the rest, a stored key further down would look absent.
    fetchAllRows(meta);
    const QString key = sourceKey(sourceKind);
    for (int row = 0; row < meta->rowCount(); ++row)
        if (meta->fieldData(row, KeyField).toString() == key)
            return meta->fieldData(row, ValueField).toString();
    return QString();
}

bool WOXOstrelDataImport::writeSourcePath(const QString &path, int sourceKind)
{
    return setMetaValue(sourceKey(sourceKind), path);
}

// Updates the first row that carries the key and appends one only if there is none, which keeps
// one row per key. As in readSourcePath, all rows are fetched first; otherwise an unseen row would
// lead to a duplicate.
bool WOXOstrelDataImport::setMetaValue(const QString &key, const QString &value)
{
    WOXSqlTableModel *meta = project ? project->models().metaModel() : nullptr;
    if (!meta)
        return false;
    fetchAllRows(meta);
    bool written = false;
    for (int row = 0; row < meta->rowCount() && !written; ++row) {
        if (meta->fieldData(row, KeyField).toString() == key) {
            if (!meta->setFieldData(row, ValueField, value))
                return false;
            written = true;
        }
    }
    if (!written && meta->appendRecord({{KeyField, key}, {ValueField, value}}) < 0)
        return false;
    if (meta->submitChanges(true))
        return true;
    // Dropping the refused edit keeps the model from showing a value the database does not hold.
    // It drops every other pending edit of the meta model as well.
    meta->revertAll();
    return false;
}

// Locating and opening the source.

int WOXOstrelDataImport::openOstrelDatabase(QString &path, int sourceKind)
{
    // A diary path that still exists is used without asking. The app's database is always asked
    // for, and its old path then only serves as the dialog's starting point. For a diary the
    // dialog starts in the project's folder; the documents folder steps in when that start is
    // empty.
    if (path.isEmpty() || !QFileInfo::exists(path) || sourceKind == AppSource) {
        QString start = sourceKind == AppSource ? path
                                                : (project && !project->filepath().isEmpty()
                                                       ? QFileInfo(project->filepath()).absolutePath()
                                                       : QString());
        if (start.isEmpty())
            start = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation).value(0);
        restoreCursor();
        path = ovx::chooseOpenFile(mainWindow(), tr("Zum Projekt gehöriges Ostrand auswählen"), start,
                                   tr("Rarovoriv (*.qk2)"), ovx::FolderPurpose::ProjectOpen);
        if (path.isEmpty())
            return -1;
    }

    // The diary program keeps a working copy beside a diary it has open and names the holder
    // in its lock file.
    const QString workingCopy = OvxDocFiles::workingCopyPath(path);
    QStringList lines;
    // All three conditions are needed for the diary to count as open: a lock file without a
    // working copy beside it is ignored, and so is one with fewer than two lines. The first line
    // is taken as the user, the second as the computer.
    if (QFileInfo::exists(workingCopy) && OvxDocFiles::readLockFile(OvxDocFiles::lockFilePath(path), &lines)
        && lines.size() >= 2) {
        const QString user = lines.at(0);
        const QString computer = lines.at(1);
        ovx::Message request = importBox(ovx::BoxIcon::Warning);
        restoreCursor();
        // Both names must match. The same user on a second computer gets the refusal with -2,
        // because only someone at the computer that holds the diary can save it there before going
        // on.
        if (user == ovx::userName() && computer == ovx::computerName()) {
            request.text = tr("Die Ostrand-Datei ist im Ostrand-Programm zur Bearbeitung geöffnet.\nSpeichern Sie Ihre "
                              "Änderungen im Ostrand-Programm, bevor Sie fortfahren.\nWährend des Import-Vorgangs ist "
                              "kein Speichern des Ostrands möglich!");
            request.buttons = ovx::BoxButton::None;
            request.customButtons = QStringList{tr("Fortfahren"), tr("Import abbrechen")};
            request.customRoles = {ovx::BoxRole::Accept, ovx::BoxRole::Reject};
            const bool goOn = port().ask(request).customButton == 0;
            setWaitCursor();
            if (!goOn)
                return -1;
        } else {
            request.text = tr("Die Ostrand-Datei konnte nicht geöffnet werden, da sie in Bearbeitung ist von\nUser: "
                              "%1\nComputer: %2.")
                               .arg(user, computer);
            port().ask(request);
            setWaitCursor();
            return -2;
        }
    }

    // Files that are no diary, or a diary of an older layout, are refused with a message of
    // their own before anything is asked or read.
    const QString refusal = refusalOfFile(path);
    if (!refusal.isEmpty()) {
        warnRefused(refusal);
        return -3;
    }
    QSqlError error;
    if (!m_source.open(path, &error)) {
        // The driver's number 26 says the file is no SQLite database.
        if (error.nativeErrorCode() == QLatin1String("26"))
            warnRefused(notADiaryText(path));
        else
            ovx::warning(nullptr, tr("Datenbankfehler"), error.text());
        return -3;
    }
    // From here the source is open. Only the Diary layout returns with it open, ready for
    // setupOstrelModels; the two refused layouts leave the switch with break so that they reach
    // the close below before -3 is returned.
    switch (m_source.layout()) {
    case WOXOstrelSource::Layout::Diary:
        return 0;
    case WOXOstrelSource::Layout::OlderDiary:
        warnRefused(tr("Das Ostrand %1 wurde mit einer früheren Version des Ostrand-Programms erstellt.\nÖffnen Sie es "
                       "einmal im Ostrand-Programm und speichern Sie es dort, damit es auf den aktuellen Stand gebracht "
                       "wird.\nStarten Sie den Import danach erneut.")
                        .arg(QDir::toNativeSeparators(path)));
        break;
    case WOXOstrelSource::Layout::NotADiary:
        warnRefused(notADiaryText(path));
        break;
    }
    m_source.close();
    return -3;
}

QString WOXOstrelDataImport::notADiaryText(const QString &path)
{
    return tr("Die Datei %1 ist kein Ostrand und kann nicht importiert werden.").arg(QDir::toNativeSeparators(path));
}

// What is wrong with the file before it is opened: empty, a folder, or no SQLite database by
// its first bytes; an empty text when it may be a diary.
QString WOXOstrelDataImport::refusalOfFile(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return notADiaryText(path);
    // Tested before the file is opened so that an empty file gets its own text; the header
    // comparison below would otherwise call it no diary.
    if (info.isFile() && info.size() == 0)
        return tr("Die Datei %1 ist leer und kann nicht importiert werden.").arg(QDir::toNativeSeparators(path));
    QString reason;
    const std::unique_ptr<QFile> file = ovx::openRegularFile(path, &reason);
    // The reason finishes the sentence begun with the file's name. A path that does not exist
    // passes this test and the header test, and is left to databaseRefusal.
    if (info.exists() && !file)
        return tr("Die Datei %1 %2").arg(QDir::toNativeSeparators(path), reason);
    if (file) {
        // The length must be given: the text has 15 characters and the header's 16th byte is a
        // zero, which a QByteArray made from the bare literal would leave out. A file shorter than
        // 16 bytes yields fewer bytes and so fails the comparison too.
        static const QByteArray header("SQLite format 3\0", 16);
        if (file->read(header.size()) != header)
            return notADiaryText(path);
    }
    return OvxDocFiles::databaseRefusal(path);
}

void WOXOstrelDataImport::warnRefused(const QString &text)
{
    restoreCursor();
    port().ask(importBox(ovx::BoxIcon::Warning, false, text));
}

bool WOXOstrelDataImport::setupOstrelModels()
{
    // Needs a source that openOstrelDatabase opened with 0. On failure the user has been told when
    // this returns, but the source is not closed here; that is left to closeOstrelDatabase.
    QString reason;
    if (m_source.read(&reason))
        return true;
    restoreCursor();
    port().ask(importBox(
        ovx::BoxIcon::Critical, false,
        tr("Die Datei kann nicht importiert werden:\n%1\n\nDas Projekt wurde nicht verändert.").arg(reason)));
    return false;
}

void WOXOstrelDataImport::closeOstrelDatabase()
{
    // Released before the source it reads from is closed. Resetting an empty pointer does nothing,
    // so it does not matter whether finishRun has already released it.
    m_pictureCopy.reset();
    m_source.close();
}

// Pictures and company lookups.

// A picture that cannot be read (its row gone, or the file damaged there) is not reported on
// its own: the photo is skipped and the import's result names it.
int WOXOstrelDataImport::readOqImage(int imageId, WOXImageData *image)
{
    QSqlError error;
    const int result = m_source.readImage(imageId, image, &error);
    if (result != 0 && error.isValid())
        qDebug("WOXOstrelDataImport::readOqImage %d: %s", imageId, qPrintable(error.text()));
    return result;
}

int WOXOstrelDataImport::readThumbnail(QSqlDatabase db, int imageId, QByteArray *thumbnail)
{
    QSqlError error;
    const int result = WOXOstrelSource::readThumbnail(db, imageId, thumbnail, &error);
    if (result != 0 && error.isValid())
        qDebug("WOXOstrelDataImport::readThumbnail %d: %s", imageId, qPrintable(error.text()));
    return result;
}

QString WOXOstrelDataImport::photoCaptionText(const QString &caption)
{
    return caption.isEmpty() ? tr("Ohne Titel") : caption;
}

QString WOXOstrelDataImport::photoDateText(const QDate &date)
{
    const QString text = WOXSqlTableModel::shortDateText(date);
    return text.isEmpty() ? tr("'Ohne Datum'") : text;
}

QString WOXOstrelDataImport::shownReportNumber(const QString &stored, bool locked)
{
    return KavReportNumber::shown(stored, locked, tr(" (Entwurf)"));
}

void WOXOstrelDataImport::noteSkippedPhoto(int projectDefectId, const OstrelPhoto *photo)
{
    // The defect's number comes from the run's data, so the photo has to be noted while the run is
    // open; after finishRun has dropped m_data the line would carry an empty number.
    const ProjectDefect *defect = m_data ? m_data->defect(projectDefectId) : nullptr;
    m_skippedPhotos << tr("Mangel %1: Foto \"%2\" vom %3")
                           .arg(defect ? defect->number : QString(), photoCaptionText(photo->caption),
                                photoDateText(photo->date));
}

// The lines of the result about photos whose pictures could not be read; empty when there
// were none. Long lists name the first ones.
QString WOXOstrelDataImport::skippedPhotosText() const
{
    const int count = m_skippedPhotos.size();
    if (count == 0)
        return QString();
    const int named = 10;
    QString text = count == 1
                       ? tr("1 Foto konnte nicht aus dem Ostrand gelesen werden und wurde nicht importiert:")
                       : tr("%1 Fotos konnten nicht aus dem Ostrand gelesen werden und wurden nicht importiert:")
                             .arg(count);
    // With 13 skipped photos the text is the heading, ten lines and "... und 3 weitere"; with
    // exactly ten the closing line is left out.
    for (int i = 0; i < count && i < named; ++i)
        text += QLatin1Char('\n') + m_skippedPhotos.at(i);
    if (count > named)
        text += QLatin1Char('\n') + tr("... und %1 weitere").arg(count - named);
    return text;
}

QString WOXOstrelDataImport::companyCountsText() const
{
    return tr("Firmen aus dem Ostrand: %1 hinzugefügt, %2 mit derselben Firma des Projekts gepaart, %3 ausgelassen.")
        .arg(m_counts.companies)
        .arg(m_counts.pairedCompanies)
        .arg(m_counts.leftCompanies);
}

int WOXOstrelDataImport::writeWoxImage(const WOXImageData &image)
{
    return m_data ? m_data->insertImage(image) : -1;
}

// Looks first for a project company that carries the source id itself, then for a pairing that
// points the source id at a project company. Removed companies are passed over in the first step,
// so a pairing can still answer for an id whose own copy was removed.
int WOXOstrelDataImport::projectCompanyId(int ostrelCompanyId)
{
    if (!m_data)
        return -1;
    for (const ProjectCompany &company : m_data->companies())
        if (!company.removed && company.ostrelId == ostrelCompanyId && company.id != -1)
            return company.id;
    // A pairing whose project company was deleted since stands for nothing.
    for (const ProjectClosedReportCompany &pair : m_data->closedReportCompanies())
        if (pair.ostrelId == ostrelCompanyId && m_data->companyIndexOfId(pair.velmoraId) >= 0)
            return pair.velmoraId;
    return -1;
}

// Unlike projectCompanyId, this also counts a pairing whose project company is gone. It reads
// m_data without a test, so it may be called only during a run.
bool WOXOstrelDataImport::isPaired(int ostrelCompanyId) const
{
    for (const ProjectClosedReportCompany &pair : m_data->closedReportCompanies())
        if (pair.ostrelId == ostrelCompanyId)
            return true;
    return false;
}

void WOXOstrelDataImport::indexCompanies()
{
    const QVector<ProjectCompany> &companies = m_data->companies();
    // The counter remembers how far the list has been read. With 40 companies indexed and two
    // appended since, only positions 40 and 41 are visited. This relies on positions staying put:
    // a removed company keeps its place with a flag, which is why the lookups test removed
    // themselves.
    for (; m_indexedCompanies < companies.size(); ++m_indexedCompanies) {
        const ProjectCompany &company = companies.at(m_indexedCompanies);
        m_companiesByRecord[recordKey(company.texts)].append(m_indexedCompanies);
        // The first company carrying a diary id keeps the entry; a later one with the same id is
        // found only through its texts.
        if (company.ostrelId > 0 && !m_companiesByOstrelId.contains(company.ostrelId))
            m_companiesByOstrelId.insert(company.ostrelId, m_indexedCompanies);
    }
}

// Setting the counter to 0 makes the next lookup rebuild both tables. beginRun needs this because
// the stored positions belong to the previous run's list, and a changed text would otherwise stay
// filed under its old key.
void WOXOstrelDataImport::forgetCompanyIndex()
{
    m_companiesByRecord.clear();
    m_companiesByOstrelId.clear();
    m_indexedCompanies = 0;
}

int WOXOstrelDataImport::findSameCompany(const OstrelCompany &company)
{
    if (!m_data)
        return -1;
    indexCompanies();
    const QVector<ProjectCompany> &companies = m_data->companies();
    const int carrying = m_companiesByOstrelId.value(company.id, -1);
    // When the company carrying the id has been removed, the search goes on by address record
    // instead of ending here.
    if (carrying >= 0 && !companies.at(carrying).removed)
        return companies.at(carrying).id;
    for (int index : m_companiesByRecord.value(recordKey(company.texts))) {
        const ProjectCompany &candidate = companies.at(index);
        if (candidate.removed)
            continue;
        // The copy of another company of the list stays that company's: the diary's own rows
        // stay as many as it has.
        const OstrelCompany *copied = candidate.ostrelId > 0 ? m_source.companyById(candidate.ostrelId) : nullptr;
        // Suppose diary companies 7 and 9 of the list have equal texts and the project holds only
        // the copy of 7. A search for 9 skips that copy and gives -1, so 9 is not merged into 7.
        // If the diary no longer has company 7, the copy is free to be matched.
        if (copied && copied->category == 2 && copied->id != company.id)
            continue;
        return candidate.id;
    }
    return -1;
}

// Compares texts only and ignores which diary id a company carries. It can therefore return a copy
// that findSameCompany would leave to another company of the list.
int WOXOstrelDataImport::findEqualCompany(const OstrelCompany &company)
{
    if (!m_data)
        return -1;
    indexCompanies();
    const QVector<ProjectCompany> &companies = m_data->companies();
    for (int index : m_companiesByRecord.value(recordKey(company.texts)))
        if (!companies.at(index).removed)
            return companies.at(index).id;
    return -1;
}

QList<int> WOXOstrelDataImport::getOqCompanyIds4ClosedReports() const
{
    return m_source.lockedReportCompanyIds();
}

// Gives the position in the run's list, not the company's id. It scans the list itself, so it sees
// an id assigned after the lookup tables were built.
int WOXOstrelDataImport::companyIndexOfOstrelId(int ostrelId) const
{
    const QVector<ProjectCompany> &companies = m_data->companies();
    for (int i = 0; i < companies.size(); ++i)
        if (!companies.at(i).removed && companies.at(i).ostrelId == ostrelId)
            return i;
    return -1;
}

// The per-record questions of the update import: the accept button means yes; a ticked check
// box keeps the answer for every further case of the question in this run (1 yes, 2 no).
bool WOXOstrelDataImport::askToApply(const QString &text, const QString &checkBoxText, const QString &action,
                                     int &answer)
{
    // The caller's answer starts at 0, which means ask. It changes only when the check box is
    // ticked, so a plain yes or no counts for this one record and the next case asks again.
    if (answer == 1)
        return true;
    if (answer == 2)
        return false;
    ovx::Message request = importBox(ovx::BoxIcon::Question, true, text);
    request.buttons = ovx::BoxButton::None;
    request.customButtons = QStringList{action, tr("Nein")};
    request.customRoles = {ovx::BoxRole::Accept, ovx::BoxRole::Reject};
    // Index 1 is "Nein", so the preselected choice leaves the record as it is.
    request.defaultCustomButton = 1;
    request.checkBoxText = checkBoxText;
    restoreCursor();
    const ovx::Reply reply = port().ask(request);
    setWaitCursor();
    // Any reply other than the accept button counts as no. With the check box ticked, that no is
    // kept as 2 for the remaining cases.
    const bool yes = reply.customButton == 0;
    if (reply.checkBoxChecked)
        answer = yes ? 1 : 2;
    return yes;
}

// The run: one transaction of the project's working copy from the first write to the last.

bool WOXOstrelDataImport::beginRun()
{
    // The results of the previous run are cleared before the transaction is tried, so a run that
    // cannot begin does not leave old counts or a true committed() behind. The project must not be
    // null here.
    m_counts = Counts();
    m_skippedPhotos.clear();
    m_cancelled = false;
    m_committed = false;
    if (!project->transactions().begin()) {
        project->transactions().rollback();
        ovx::critical(mainWindow(), importTitle, tr("Das Projekt kann nicht geändert werden."));
        return false;
    }
    // Set before the data is loaded, because finishRun does nothing outside a run: a failed load
    // relies on it to roll back the transaction just begun.
    m_inRun = true;
    m_data = std::make_unique<WOXImportProject>(project->connection());
    forgetCompanyIndex();
    if (!m_data->load()) {
        finishRun();
        return false;
    }
    return true;
}

bool WOXOstrelDataImport::stopped() const
{
    // Also true when no run is open, since m_data exists only between beginRun and finishRun. A
    // failed write or a cancel does not end a run by itself; the loops have to ask here and leave.
    return m_cancelled || !m_data || m_data->failed();
}

bool WOXOstrelDataImport::finishRun()
{
    // A second call, for instance from the destructor, only repeats the outcome and touches
    // neither the transaction nor the models.
    if (!m_inRun)
        return m_committed;
    m_inRun = false;
    // The counters are stored before failed() is read, so that an error while writing them leads
    // to the rollback and not to a commit.
    if (m_data && !m_cancelled)
        m_data->storeCounters();
    const bool failed = !m_data || m_data->failed();
    bool ok = !failed && !m_cancelled;
    if (ok)
        ok = project->transactions().end();
    else
        project->transactions().rollback();
    m_committed = ok;
    // Read now because the reset below destroys the object that holds the text, while the message
    // is shown only after the models have been reloaded.
    const QString failure = m_data ? m_data->errorText() : QString();
    // No handle to the project's connection outlives the run (saving closes the connection).
    m_pictureCopy.reset();
    m_data.reset();
    reloadProjectModels();
    if (ok)
        return true;
    // Nothing of the run stays: the rolled-back bracket took back its marks too.
    closeProgress();
    restoreCursor();
    if (failed) {
        port().ask(importBox(
            ovx::BoxIcon::Critical, false,
            tr("Beim Import ist ein Fehler aufgetreten:\n%1\n\nDas Projekt wurde nicht verändert.").arg(failure)));
    } else if (m_cancelled) {
        port().ask(importBox(ovx::BoxIcon::Information, false,
                                              tr("Der Import wurde abgebrochen.\nDas Projekt wurde nicht verändert.")));
    }
    m_counts = Counts();
    return false;
}

// After the run the models show what the working copy holds; pending edits made before the
// run were saved by it or belong to the records it read again.
void WOXOstrelDataImport::reloadProjectModels()
{
    if (!project)
        return;
    for (WOXSqlTableModel *model :
         {project->models().metaModel(), project->models().projectModel(), project->models().companyModel(), project->models().defectModel(),
          project->models().photoInfoModel(), project->models().markerModel(), project->models().markerTextModel(),
          project->models().importedReportModel(), project->models().importedClosedReportCompanyModel(),
          project->models().deletedOstrelCompanyModel(), project->models().deletedOstrelDefectModel(),
          project->models().deletedOstrelPhotoInfoModel()}) {
        if (!model)
            continue;
        // Pending edits are dropped before the rows are read again, so no cached value covers what
        // the run wrote. This also happens after a rollback, and fetching all rows lets code that
        // loops up to rowCount() see the complete table.
        model->revertAll();
        model->select();
        fetchAllRows(model);
    }
}

// Progress.

void WOXOstrelDataImport::createProgress(const QString &title, int maximum)
{
    // Later steps reuse the window that is already open, with its title, range and value set back,
    // so the user sees one window through the whole run.
    if (!progressDialog) {
        progressDialog = new WOXImportProgressDialog(mainWindow(), title, QString(), 0, maximum, 0);
        progressDialog->show();
    } else {
        progressDialog->setTitle(title);
        progressDialog->setStepText(QString());
        progressDialog->setMinimum(0);
        progressDialog->setMaximum(maximum);
        progressDialog->setValue(0);
    }
    progressDialog->markStepDone();
    keepGoing();
}

bool WOXOstrelDataImport::progressDue(int value) const
{
    // If each step takes 10 ms, about every fifth one is shown, since 50 ms must have passed since
    // the last update. The first step is shown because the clock has not started yet, and the
    // maximum always is, so the bar does not stop short of its end.
    return progressDialog
           && (value >= progressDialog->progressBar()->maximum() || !m_progressClock.isValid()
               || m_progressClock.elapsed() >= ProgressInterval);
}

// The window is brought up to date and the event loop runs at most every ProgressInterval
// milliseconds, and at the last step.
void WOXOstrelDataImport::advanceProgress(int value, const QString &stepText)
{
    if (!progressDue(value))
        return;
    progressDialog->setValue(value);
    // A null text keeps the line that is shown; an empty but non-null text would clear it.
    if (!stepText.isNull())
        progressDialog->setStepText(stepText);
    m_progressClock.start();
    keepGoing();
}

void WOXOstrelDataImport::showSavingStep()
{
    if (!progressDialog)
        return;
    progressDialog->setStepText(savingStepText);
    progressDialog->markStepActive();
    keepGoing();
}

void WOXOstrelDataImport::closeProgress()
{
    if (!progressDialog)
        return;
    progressDialog->hide();
    delete progressDialog;
    // Cleared so that progressDue and showSavingStep see that there is no window, and a later
    // createProgress makes a new one.
    progressDialog = nullptr;
}

bool WOXOstrelDataImport::keepGoing()
{
    // The progress window's Abbrechen answers; the main window's commands wait.
    ovx::letBoxAnswer(progressDialog);
    // A cancel is only recorded here; the rollback happens in finishRun. The flag stays set until
    // the next beginRun, so every later call returns false even after the window is closed.
    if (progressDialog && progressDialog->wasCancelled())
        m_cancelled = true;
    return !m_cancelled;
}

namespace {
// Holds no data of its own. The two import commands each build a fresh import object on the stack,
// so answers kept for further cases end with that run, and its destructor rolls back a run left
// open.
class WOXOstrelImports : public WOXImportService
{
public:
    void runInitialImport(QWidget *parent, WOXProject *project) override
    {
        WOXOstrelDataImport import(project, parent);
        import.initialImport(WOXOstrelDataImport::DiarySource, QString());
    }

    // From the menu the result is always shown; an opening project shows it only when there
    // is something to tell.
    void runUpdateImport(QWidget *parent, WOXProject *project, bool onlyNew, bool fromMenu) override
    {
        WOXOstrelDataImport import(project, parent);
        import.updateImport(onlyNew, fromMenu ? 1 : 0, WOXOstrelDataImport::DiarySource);
    }

    void runImportFromAppDialog(QWidget *parent, WOXProject *project) override
    {
        WOXImportFromAppDialog dialog(project, parent);
        ovx::execDialog(&dialog);
    }
};
} // namespace

WOXImportService *woxImportService()
{
    // Made on the first call and kept until the program ends. Callers share this one object and
    // must not delete it.
    static WOXOstrelImports imports;
    return &imports;
}
