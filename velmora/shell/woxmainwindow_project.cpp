// Project commands of the main window (new, open, save, save as, close, recent files,
// compaction) and the defect table with the plan preview.
#include "woxmainwindow.h"

#include "ovxstorednumber.h"
#include "windowport.h"
#include "ovxhelpers.h"
#include "ovxpicture.h"
#include "ovxrecentfileswriter.h"
#include "woxdefectcolumns.h"
#include "ovxfiledialogs.h"
#include "woxkeys.h"
#include "woxplangraphicsview.h"
#include "woxproject.h"
#include "woxsqltablemodel.h"
#include "woxtableview.h"
#include "woxtooltips.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsPixmapItem>
#include <QGraphicsView>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QToolTip>

namespace {
// Used by both the open and the save dialog, so that a project saved under this filter is listed
// when the user looks for it again.
QString projectFilter()
{
    return WOXMainWindow::tr("Fendrix Projekt (*.fxp)");
}

// For message texts only: paths that are stored, compared or handed to the project do not go
// through here.
QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}
} // namespace

// Serves two kinds of caller. With explicitSave the user has asked for the save; without it,
// something is about to replace or close the project, and the user is asked only if there are
// changes. Saved means "go on" and not "written": it also comes back when there is no project,
// nothing has changed or the user discards the changes.
ovx::SaveResult WOXMainWindow::maybeSaveProject(bool saveAs, bool explicitSave)
{
    if (!m_project->isValid())
        return ovx::SaveResult::Saved;
    bool readOnly = false;
    const QString path = m_project->filepath();
    // A file that is gone (it or its folder renamed, moved or deleted) is not write-protected:
    // the project's save then says what is gone.
    const QFileInfo file(path);
    // Skipped for "save as", because a new name is asked for below in any case, and for a project
    // without a path, which has no file to test.
    if (!saveAs && !path.isEmpty() && file.exists() && !file.isWritable()) {
        readOnly = true;
        // customButton is the position in the list of labels: 0 is "Speichern unter", 1 is
        // "Abbrechen". Going on with 0 leaves readOnly set, which leads to the name dialog further
        // down.
        if (explicitSave
            && ovx::askWithButtons(ovx::BoxIcon::Question, this, tr("Projekt speichern"),
                                   tr("Das Projekt kann nicht gespeichert werden, da die Datei\n%1\nschreibgeschützt "
                                      "ist.\n\nMöchten Sie die Änderungen in einer neuen Datei speichern?")
                                       .arg(native(path)),
                                   {tr("Speichern unter"), tr("Abbrechen")},
                                   {ovx::BoxRole::Accept, ovx::BoxRole::Reject})
                       .customButton
                   != 0)
            return ovx::SaveResult::Cancelled;
    }
    // An explicit save skips this block and so writes the project even when no change is recorded.
    if (!explicitSave) {
        if (!m_project->changes().isChanged())
            return ovx::SaveResult::Saved;
        if (!readOnly) {
            const ovx::BoxButton answer =
                ovx::question(this, tr("Projekt geändert"),
                              tr("Das Projekt wurde geändert. Möchten Sie die Änderungen speichern?"),
                              ovx::BoxButton::Save | ovx::BoxButton::Discard | ovx::BoxButton::Cancel);
            if (answer == ovx::BoxButton::Cancel)
                return ovx::SaveResult::Cancelled;
            // Cancel has been dealt with, so an answer other than Save means discard. The record
            // of changes is emptied and Saved returned, so that the caller goes on and a later
            // check does not ask about the same changes again.
            if (answer != ovx::BoxButton::Save) {
                m_project->changes().clear();
                return ovx::SaveResult::Saved;
            }
        } else if (ovx::askWithButtons(ovx::BoxIcon::Question, this, tr("Projekt geändert"),
                                       tr("Das Projekt wurde geändert.\nDie Datei \n%1\nist jedoch "
                                          "schreibgeschützt.\n\nMöchten Sie die Änderungen in einer neuen Datei "
                                          "speichern?")
                                           .arg(native(path)),
                                       {tr("Speichern unter"), tr("Abbrechen")},
                                       {ovx::BoxRole::Yes, ovx::BoxRole::Reject})
                       .customButton
                   == 1) {
            return ovx::SaveResult::Cancelled;
        }
    }
    QString newPath;
    // newPath stays empty for a project that has a writable file of its own. Only inside this
    // branch does an empty name mean a cancelled dialog.
    if (saveAs || readOnly || m_project->isNewProject()) {
        newPath = askProjectSaveName();
        if (newPath.isEmpty())
            return ovx::SaveResult::Cancelled;
    }
    // A failure has been told by the project, with what became of the file and the work.
    const ovx::SaveResult result = m_project->saveProject(newPath);
    if (result != ovx::SaveResult::Saved)
        return result;
    // The path is read again from the project, since the save may have given it a new one. The
    // changes are cleared only after a successful save; a failed or cancelled one leaves above,
    // and the next close asks again.
    addRecentFile(m_project->filepath());
    m_project->changes().clear();
    return ovx::SaveResult::Saved;
}

// Asks what closing needs to know and leaves part of the answer in m_keepWorkingCopy, which
// closeProject() reads. The callers therefore run this first and then closeProject(false), which
// does not ask a second time.
ovx::SaveResult WOXMainWindow::saveBeforeClose()
{
    // An earlier closing may have been broken off after "keep" was chosen; that choice must not
    // count for this one.
    m_keepWorkingCopy = false;
    // Once a save has failed, the usual question is replaced by the choice to keep the work,
    // discard it or stay.
    if (!m_project->isValid() || !m_project->saveFailed())
        return maybeSaveProject(false, false);
    ovx::WindowPort port(this);
    switch (OvxDocumentLifecycle::askToKeepWork(port, tr("Projekt geändert"),
                                                m_project->canKeepWork() ? m_project->filepath() : QString())) {
    // Nothing is written here although Saved is returned. The flag makes closeProject() take
    // closeForRecovery() instead of the ordinary close.
    case OvxDocumentLifecycle::KeepChoice::Keep:
        m_keepWorkingCopy = true;
        return ovx::SaveResult::Saved;
    case OvxDocumentLifecycle::KeepChoice::Discard:
        m_project->changes().clear();
        return ovx::SaveResult::Saved;
    case OvxDocumentLifecycle::KeepChoice::Cancel:
        break;
    }
    return ovx::SaveResult::Cancelled;
}

// Returns true when no project is open afterwards by this call's doing, or when none was open to
// begin with. Pass askToSave as false only when the question has been settled, as newProject() and
// openProjectFile() do.
bool WOXMainWindow::closeProject(bool askToSave)
{
    if (!m_project->isValid())
        return true;
    if (askToSave && saveBeforeClose() != ovx::SaveResult::Saved)
        return false;
    // The choice is taken out and reset before the close is tried, so that a close that fails does
    // not hand it on to the next one.
    const bool keep = m_keepWorkingCopy;
    m_keepWorkingCopy = false;
    if (keep ? m_project->closeForRecovery() : m_project->closeProject())
        return true;
    ovx::critical(this, tr("Fehler"), tr("Beim Schließen des Projekts ist ein Fehler aufgetreten!"));
    return false;
}

// Puts no question of its own: a project with unsaved changes or a failed save is closed for
// recovery first, and close() follows whatever that returned.
void WOXMainWindow::endOnRequest()
{
    if (m_project->isValid() && (m_project->changes().isChanged() || m_project->saveFailed()))
        m_project->closeForRecovery();
    close();
}

// The order is question, close, create. A cancelled question leaves the old project open, but when
// the creation fails the old one is already closed and the window has no project.
bool WOXMainWindow::newProject()
{
    if (saveBeforeClose() != ovx::SaveResult::Saved)
        return false;
    if (m_project->isValid() && !closeProject(false))
        return false;
    if (m_project->createProject())
        return true;
    ovx::critical(this, tr("Fehler"), tr("Beim Erstellen eines neuen Projekts ist ein Fehler aufgetreten!"));
    return false;
}

// A null path brings up the open dialog; an empty one that is not null counts as cancelled. Failed
// has two meanings: the save or the close went wrong and the old project is still there, or the
// old one was closed and the new one did not open. The callers tell them apart with isValid()
// before they create an untitled project.
ovx::OpenResult WOXMainWindow::openProjectFile(const QString &requestedPath, bool noRecentFile, bool noSaveQuestion)
{
    if (!noSaveQuestion) {
        const ovx::SaveResult answer = saveBeforeClose();
        if (answer != ovx::SaveResult::Saved)
            return answer == ovx::SaveResult::Cancelled ? ovx::OpenResult::Cancelled : ovx::OpenResult::Failed;
    }
    QString path = requestedPath;
    if (path.isNull())
        path = ovx::chooseOpenFile(this, tr("Projekt öffnen"), QString(), projectFilter(),
                                   ovx::FolderPurpose::ProjectOpen);
    // A cancelled dialog keeps the project that is open.
    if (path.isEmpty()) {
        // saveBeforeClose() may have set this a moment ago. The project stays open, so the choice
        // to keep its working copy ends with the dialog.
        m_keepWorkingCopy = false;
        return ovx::OpenResult::Cancelled;
    }
    // Only now, with a path in hand, is the old project closed. The save question has been put
    // above, or the caller has waived it.
    if (m_project->isValid() && !closeProject(false))
        return ovx::OpenResult::Failed;
    bool reportError = true;
    if (!m_project->openProject(path, reportError)) {
        if (reportError)
            ovx::critical(this, tr("Fehler"), tr("Beim Öffnen des gewählten Projekts ist ein Fehler aufgetreten!"));
        return ovx::OpenResult::Failed;
    }
    if (!noRecentFile)
        addRecentFile(m_project->filepath());
    return ovx::OpenResult::Opened;
}

// The name to save the project under: proposed from the project's name in the folder of its
// file (a new project's in the folder last used), with the extension appended when the name
// chosen has none, so that the open dialog shows the file.
QString WOXMainWindow::askProjectSaveName()
{
    QString name;
    // The name comes from the first row of the project table. Without a model or a row it stays
    // empty, and "Neues Projekt" is handed over as the fallback.
    if (WOXSqlTableModel *model = m_project->models().projectModel(); model && model->rowCount() > 0)
        name = model->fieldData(0, QStringLiteral("projectname")).toString();
    const QString proposal = OvxDocumentLifecycle::saveNameProposal(name, m_project->filepath(), tr("Neues Projekt"),
                                                                    WOXProject::fileExtension());
    const QString chosen = ovx::chooseSaveFile(this, tr("Datei speichern"), proposal, projectFilter(),
                                               ovx::FolderPurpose::ProjectSave);
    // The callers read an empty result as a cancelled dialog, so an empty name has to come through
    // this step empty.
    return OvxDocumentLifecycle::withExtension(chosen, WOXProject::fileExtension());
}

ovx::OpenResult WOXMainWindow::openStartProject(const QString &path)
{
    // The last argument drops the save question: whatever project is open at that moment is closed
    // without asking.
    const ovx::OpenResult result = openProjectFile(path, false, true);
    // A failed open has closed the untitled project: the window never stands without one.
    if (result != ovx::OpenResult::Opened && !m_project->isValid())
        newProject();
    return result;
}

// The list runs from the newest to the oldest. Removing the path before putting it in front keeps
// one entry for each file: with A, B, C in the list, adding C gives C, A, B. The list is written
// and the menu rebuilt straight away.
void WOXMainWindow::addRecentFile(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    m_recentFiles.removeAll(absolute);
    m_recentFiles.prepend(absolute);
    m_recentFilesWriter->write(m_recentFiles);
    updateRecentFileMenu();
}

void WOXMainWindow::removeRecentFile(const QString &path)
{
    // The path is made absolute just as in addRecentFile(); a relative one would not match its
    // entry.
    m_recentFiles.removeAll(QFileInfo(path).absoluteFilePath());
    m_recentFilesWriter->write(m_recentFiles);
    updateRecentFileMenu();
}

void WOXMainWindow::createFile()
{
    newProject();
    m_defectTable->setCopyButtonVisible(false);
}

void WOXMainWindow::openFile()
{
    // The null string asks for the dialog. An untitled project is created only when the old one is
    // gone; after a cancel, or a save that failed, the old one is still open and must stay.
    if (openProjectFile(QString(), false, false) == ovx::OpenResult::Failed && !m_project->isValid())
        newProject();
}

void WOXMainWindow::slot_actionRecentFile_triggered()
{
    // sender() is null when this is called directly instead of through a signal, and the cast
    // gives null for a sender that is not an action. The action's data holds the path.
    auto *entry = qobject_cast<QAction *>(sender());
    if (!entry)
        return;
    if (openProjectFile(entry->data().toString(), false, false) == ovx::OpenResult::Failed && !m_project->isValid())
        newProject();
}

void WOXMainWindow::saveFile()
{
    maybeSaveProject(false, true);
}

void WOXMainWindow::saveFileAs()
{
    maybeSaveProject(true, true);
}

// The compaction comes last, after the user has agreed, a new project has been given a file and
// pending changes have been saved. A cancel or a failure at one of these steps returns before the
// database is compacted.
void WOXMainWindow::compactDatabase()
{
    const QString title = tr("Datenbank bereinigen");
    const QString text =
        tr(" Verringern der Datenbankgröße durch Bereinigung der Datenbank\n\nBestimmte Datenbankvorgänge, wie z.B. das "
           "Löschen von Daten, führen zur Fragmentierung der Datenbank-Datei.\n")
        + tr("Durch das Bereinigen der Datenbank werden die Tabellendaten zusammenhängend angeordnet und die "
             "Datenbankdatei-Struktur wird neu organisiert.\n")
        + tr("Dieser Vorgang kann, insbesondere nach dem Löschen von Fotos, zu einer z.T. erheblichen Reduzierung der "
             "Dateigröße führen.\n");
    if (ovx::askWithButtons(ovx::BoxIcon::Information, this, title, text, {tr("Datenbank bereinigen"), tr("Abbrechen")},
                            {ovx::BoxRole::Accept, ovx::BoxRole::Reject})
            .customButton
        != 0)
        return;
    // A project that was never saved has to get its name and file first; an empty name from the
    // dialog ends the command.
    if (m_project->isNewProject()) {
        if (ovx::question(this, tr("Neues Projekt"),
                          tr("Das Projekt wurde noch nicht gespeichert.\nSie müssen das Projekt vor der Bereinigung "
                             "der Datenbank speichern."),
                          ovx::BoxButton::Save | ovx::BoxButton::Cancel)
            != ovx::BoxButton::Save)
            return;
        const QString path = askProjectSaveName();
        if (path.isEmpty())
            return;
        // A failure has been told by the project.
        if (m_project->saveProject(path) != ovx::SaveResult::Saved)
            return;
        addRecentFile(path);
    }
    if (m_project->changes().isChanged()) {
        if (ovx::askWithButtons(ovx::BoxIcon::Question, this, title,
                                tr("Das Projekt wurde geändert.\nVor dem Bereinigen der Datenbank werden die "
                                   "Änderungen gespeichert.\n"),
                                {tr("Speichern und Bereinigen der Datenbank"), tr("Abbrechen")},
                                {ovx::BoxRole::Accept, ovx::BoxRole::Reject})
                .customButton
            != 0)
            return;
        const ovx::SaveResult saved = m_project->saveProject();
        if (saved == ovx::SaveResult::Failed) {
            ovx::critical(this, title,
                          tr("Beim Speichern des Projekts ist ein Fehler aufgetreten!\nDie Datenbank konnte nicht "
                             "bereinigt werden.\n"));
            return;
        }
        if (saved == ovx::SaveResult::Cancelled)
            return;
        // Reached only after a successful save, so changes that could not be written stay
        // recorded.
        m_project->changes().clear();
    }
    m_project->compaction().compactDatabase(false);
}

// Defect table and plan preview.

void WOXMainWindow::startWithNewProject()
{
    newProject();
    updatePlanPreviewWidth();
    applyDefectTableColumns();
    // Stored widths win over those of the rules. The key's presence in the settings is what tells
    // whether there are any.
    if (QSettings().contains(m_defectTable->columnWidthsKey()))
        m_defectTable->restoreColumnWidths();
    else
        setDefaultColumnWidths();
}

// Everything is hidden first, so a column that DefectColumns does not name stays hidden in both
// formats.
void WOXMainWindow::applyDefectTableColumns()
{
    m_defectTable->hideAllColumns();
    for (const ColumnRule &rule : DefectColumns) {
        // Format 2 is the long one, and other values use the short rule. An empty rule means the
        // column is not part of that format: a field with a longRule but no shortRule shows in
        // format 2 and is hidden otherwise.
        const bool shown = (m_defectTableFormat == 2 ? rule.longRule : rule.shortRule).has_value();
        m_defectTable->setColumnHiddenByName(QString::fromLatin1(rule.field), !shown);
    }
    m_defectTable->viewport()->update();
}

// Does nothing once widths are stored under the table's key, so it cannot overwrite the user's
// own.
void WOXMainWindow::setDefaultColumnWidths()
{
    if (QSettings().contains(m_defectTable->columnWidthsKey()))
        return;
    // The rules' widths until the user changes one (defectColumnResized).
    m_columnShares.clear();
    for (const ColumnRule &rule : DefectColumns) {
        const std::optional<ovx::ColumnWidth> widthRule = m_defectTableFormat == 2 ? rule.longRule : rule.shortRule;
        const int width = m_defectTableFormat == 2 ? rule.longWidth : rule.shortWidth;
        if (widthRule)
            m_defectTable->setColumnWidthByName(QString::fromLatin1(rule.field), *widthRule, width);
    }
    // Marks the widths as set by rule but not yet laid out. While it is set, slotProjectClosed()
    // does not store them, defectColumnResized() does not start taking proportions from them, and
    // refitShortColumns() does not apply the rules again.
    m_defectTable->columnRulesChanged = true;
}

void WOXMainWindow::slotProjectOpened()
{
    WOXSqlTableModel *defects = m_project->models().defectModel();
    m_defectTable->setModel(defects);
    // The defects stand in the order of their ids until the user sorts.
    m_defectTable->horizontalHeader()->setSortIndicator(defects->fieldIndex(QStringLiteral("id")), Qt::AscendingOrder);
    // Switching sorting on makes Qt sort at once by the header's indicator, so the indicator has
    // to be set before this.
    m_defectTable->setSortingEnabled(true);
    applyDefectTableLayout();
    // setModel() gives the view a new selection model, so the connection belongs after it and has
    // to be made again for each project opened.
    connect(m_defectTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &WOXMainWindow::defectRowChanged);
    clearPlanPreview();
    // A Qt SQL model may read its rows in portions, so they are fetched before the count is tested
    // and the first row gets the focus.
    fetchAllRows(defects);
    if (defects->rowCount() > 0)
        m_defectTable->slotSetItemFocus(0, 1);
    updateWindowTitle();
    // Done at the end, so that a change recorded while the table was being filled does not lead to
    // a save question for a project just opened.
    m_project->changes().clear();
}

// Chooses between three ways: the rules' widths when none are stored, the stored widths as they
// are in the long format, and the stored widths as proportions in the short one. Before the first
// paint the short format restores the stored widths and then fits them too.
void WOXMainWindow::applyDefectTableLayout()
{
    applyDefectTableColumns();
    if (!QSettings().contains(m_defectTable->columnWidthsKey())) {
        setDefaultColumnWidths();
    } else if (m_defectTableFormat != 2 && m_defectTable->firstPaintDone()) {
        fitShortColumnWidths();
    } else {
        m_defectTable->restoreColumnWidths();
        if (m_defectTableFormat != 2)
            fitShortColumnWidths();
    }
}

void WOXMainWindow::slotProjectClosed()
{
    // Widths never laid out (no paint yet, or rules not yet applied) are no choice to keep: a
    // project opened before the first paint would otherwise store the default width everywhere.
    if (m_defectTable->firstPaintDone() && !m_defectTable->columnRulesChanged)
        m_defectTable->saveColumnWidths();
    // The widths have to be stored before this, because a header without a model has no columns
    // left to measure.
    m_defectTable->setModel(nullptr);
    clearPlanPreview();
    // While a save holds the picture over the window the title stays as it is;
    // dropPictureAfterSaving() brings it up to date.
    if (!m_savingPicture)
        updateWindowTitle();
    m_project->changes().clear();
}

// Lays a still image of the central area over the area itself until dropPictureAfterSaving()
// removes it. A second call while one is up changes nothing, and an area that is missing or not
// visible gets no picture.
void WOXMainWindow::holdPictureWhileSaving()
{
    QWidget *area = centralWidget();
    if (m_savingPicture || !area || !area->isVisible())
        return;
    m_savingPicture = new QLabel(area);
    m_savingPicture->setObjectName(QStringLiteral("savingPicture"));
    // The label is a child of the area but still hidden at this point, so it does not appear in
    // the image that is grabbed.
    m_savingPicture->setPixmap(area->grab());
    m_savingPicture->setGeometry(area->rect());
    m_savingPicture->show();
    m_savingPicture->raise();
}

// May be called when no picture is held, since deleting a null pointer does nothing. The pointer
// has to be reset, because the other methods take it as the sign that a save is under way.
void WOXMainWindow::dropPictureAfterSaving()
{
    delete m_savingPicture;
    m_savingPicture = nullptr;
    updateWindowTitle();
}

void WOXMainWindow::switchDefectTableFormat()
{
    // Has to come before the format changes: the widths on screen belong to the format that is
    // being left.
    m_defectTable->saveColumnWidths();
    m_defectTableFormat = m_defectTableFormat == 2 ? 1 : 2;
    WOXTableView::setDefectTableFormat(m_defectTableFormat);
    m_formatButton->setText(m_defectTableFormat == 2 ? tr("Spalten ausblenden") : tr("Alle Spalten einblenden"));
    updatePlanPreviewWidth();
    applyDefectTableColumns();
    // The key is asked for again after the switch, so stored widths are looked up for the table as
    // it now is.
    if (!QSettings().contains(m_defectTable->columnWidthsKey()))
        setDefaultColumnWidths();
    else if (m_defectTableFormat != 2)
        fitShortColumnWidths();
    else
        m_defectTable->restoreColumnWidths();
    QSettings().setValue(WoxKeys::DefectTableFormat, m_defectTableFormat);
}

void WOXMainWindow::fitShortColumnWidths()
{
    const QString key = m_defectTable->columnWidthsKey();
    if (key.isEmpty())
        return;
    QSettings settings;
    if (!settings.contains(key)) {
        m_defectTable->applyColumnWidths();
        return;
    }
    // The stored numbers are taken as shares and not as widths to set. fitColumnsToTable() scales
    // them to the room there is, and they stay in m_columnShares for later fittings.
    m_columnShares = ovx::storedNumbers(settings, key, ovx::SectionSizeRange, ovx::MostSections);
    fitColumnsToTable();
}

void WOXMainWindow::fitColumnsToTable()
{
    // Works on a copy: the shares stay as they were, so repeated fittings do not add up rounding
    // errors.
    QList<int> widths = m_columnShares;
    int sum = 0;
    for (int width : qAsConst(widths))
        sum += width;
    // The table's own width: a later width fits the shares again, so that a table laid out
    // late, or made wider, keeps the columns' proportions.
    const int available = m_defectTable->viewport()->width();
    // Without shares, or before the table has a width, there is nothing to scale and the columns
    // stay as they are.
    if (sum <= 0 || available <= 0)
        return;
    // In the user's shares, but numbers and dates whole.
    const QList<int> fitted = m_defectTable->fittedWidths(widths, available, false);
    // For shares 100, 0, 300 and 800 pixels of room, say fittedWidths() gives 200, 0, 590. Then
    // used is 790 and last is 2, and the last column becomes 800 - (790 - 590) = 600, so that the
    // widths fill the table exactly.
    int last = -1;
    int used = 0;
    for (int i = 0; i < widths.size(); ++i) {
        // A share of 0 marks a hidden column and stays 0. A visible one gets at least 1, even if
        // the fitted list is too short, so it cannot turn into a hidden one.
        if (widths.at(i) != 0) {
            widths[i] = qMax(1, fitted.value(i));
            used += widths.at(i);
            last = i;
        }
    }
    // The last visible column takes what the others leave (the table stretches it anyway).
    if (last >= 0)
        widths[last] = qMax(1, available - (used - widths.at(last)));
    m_fittedLastColumn = last;
    // Setting the widths resizes columns, and defectColumnResized() would take that for the user's
    // doing and overwrite the shares. The flag holds it off until the widths are applied.
    m_fittingColumns = true;
    m_defectTable->setColumnList(widths);
    m_defectTable->applyColumnWidths();
    m_fittingColumns = false;
}

// Only for the short format, and only while the table shows the open project's defects. Shares the
// user has given are fitted again; without them the rules are applied.
void WOXMainWindow::refitShortColumns()
{
    WOXSqlTableModel *defects = m_project->models().defectModel();
    if (m_defectTableFormat == 2 || !defects || m_defectTable->model() != defects)
        return;
    if (!m_columnShares.isEmpty()) {
        fitColumnsToTable();
    } else if (m_defectTable->firstPaintDone() && !m_defectTable->columnRulesChanged) {
        // The widths of the rules, no user's yet: the rules again, so that the room a wider
        // table gains goes to the columns that hold the texts, not to the last one's stretch.
        m_defectTable->applyWidthRules();
    }
}

void WOXMainWindow::defectColumnResized(int column)
{
    // A column the user widened or narrowed gives the proportions of the next fitting; the last
    // one's width is the table's stretch over the rest, no choice of the user's.
    if (m_fittingColumns || m_defectTableFormat == 2 || m_defectTable->applyingWidthRules())
        return;
    QHeaderView *header = m_defectTable->horizontalHeader();
    if (m_columnShares.isEmpty() && m_defectTable->firstPaintDone() && !m_defectTable->columnRulesChanged) {
        // The user's first change of the widths the rules gave: from now on the widths as shown
        // are the proportions (the last column's is the table's stretch).
        int last = -1;
        // Searches from the right by visual position, since columns may stand in another order
        // than in the model, and stops at the first visible one.
        for (int visual = header->count() - 1; visual >= 0 && last < 0; --visual)
            if (!m_defectTable->isColumnHidden(header->logicalIndex(visual)))
                last = header->logicalIndex(visual);
        if (column == last)
            return;
        // Hidden columns enter as 0, the mark fitColumnsToTable() skips. Visible widths of 50, 200
        // and 150 with a hidden second column give the shares 50, 0, 200, 150.
        for (int i = 0; i < header->count(); ++i)
            m_columnShares << (m_defectTable->isColumnHidden(i) ? 0 : m_defectTable->columnWidth(i));
        m_fittedLastColumn = last;
    }
    // A list whose length differs from the header's column count belongs to another set of columns
    // and must not be written by index.
    if (column == m_fittedLastColumn || m_columnShares.size() != header->count())
        return;
    for (int i = 0; i < m_columnShares.size(); ++i)
        if (i != m_fittedLastColumn)
            m_columnShares[i] = m_defectTable->isColumnHidden(i) ? 0 : m_defectTable->columnWidth(i);
}

void WOXMainWindow::defectRowChanged(const QModelIndex &current, const QModelIndex &)
{
    // The current index becomes invalid, with row -1, when the table loses its current row; the
    // preview then stays as it is.
    if (!m_project->models().defectModel() || current.row() < 0 || current.column() < 0 || !current.model())
        return;
    showPlanPreview(current.row());
    updateCopyButton();
}

void WOXMainWindow::updateCopyButton()
{
    m_defectTable->setCopyButtonVisible(m_defectTable->model() && m_defectTable->model()->rowCount() > 0);
}

// Stands in for the preview when a defect has no plan. The label is shown after
// clearPlanPreview(), which hides it. Without fitLabel it is made 4 pixels smaller than the
// preview each way: 296 by 196 for 300 by 200.
void WOXMainWindow::showNoPlanHint(bool fitLabel)
{
    clearPlanPreview();
    if (fitLabel)
        adjustPreviewSizes();
    else
        m_noPlanLabel->resize(m_preview->size() - QSize(4, 4));
    m_noPlanLabel->show();
    m_fitButton->setEnabled(false);
}

void WOXMainWindow::showPlanPreview(int row)
{
    WOXSqlTableModel *defects = m_project->models().defectModel();
    if (!defects)
        return;
    m_noPlanLabel->hide();
    // A defect without a plan has no id here; an empty database value reads as 0 and so leads to
    // the hint.
    const int planId = defects->fieldData(row, QStringLiteral("plan_id")).toInt();
    if (planId > 0) {
        // A plan that cannot be read leaves the preview empty.
        loadPlanPreview(planId, row);
        m_fitButton->setEnabled(true);
    } else {
        showNoPlanHint(false);
    }
}

// Returns 0 when the plan is shown and -1 when the arguments do not fit or the picture cannot be
// read. In the latter case the scene holds a placeholder and m_shownPlanId stays at the -1 set by
// clearPlanPreview().
int WOXMainWindow::loadPlanPreview(int planId, int row)
{
    WOXSqlTableModel *defects = m_project->models().defectModel();
    if (!defects || planId < 0 || row < 0)
        return -1;
    m_preview->setZoomFactor(1.0);
    clearPlanPreview();
    m_preview->resetTransform();
    QString reason;
    m_previewPixmap = m_project->images().readPlanPixmap(planId, &reason);
    if (m_previewPixmap.isNull()) {
        // A stored plan that cannot be read stands as a placeholder saying why.
        const QPixmap standIn = QPixmap::fromImage(OvxPicture::placeholder(reason));
        m_previewScene.addPixmap(standIn);
        m_previewScene.setSceneRect(standIn.rect());
        m_preview->fitInView(standIn.rect(), Qt::KeepAspectRatio);
        return -1;
    }
    m_previewScene.addPixmap(m_previewPixmap);
    m_preview->setPlanPixmap(m_previewPixmap);
    // The marker loaders below take no arguments, so the project, the plan info and the defect are
    // set on the view, and the scale and line width on the scene, before they run.
    m_preview->setProject(m_project);
    m_preview->setPlanInfoId(defects->fieldData(row, QStringLiteral("plan_info_id")).toInt());
    m_preview->setCurrentDefectId(defects->fieldData(row, QStringLiteral("id")).toInt());
    m_previewScene.setMarkerScale(markerScaleForPlanHeight(m_previewPixmap.height()));
    m_previewScene.setMarkerLineWidth(9.0);
    m_preview->loadMarkers();
    m_preview->loadMarkerTexts();
    // Measured after the markers are loaded, so that an item reaching past the plan's edge is
    // inside the scene and the fitted view.
    m_previewScene.setSceneRect(m_previewScene.itemsBoundingRect());
    m_preview->fitInView(m_previewScene.sceneRect(), Qt::KeepAspectRatio);
    m_shownPlanId = planId;
    return 0;
}

// Clearing the scene deletes its items, so no pointer to one may be used after this. The window
// and the view each hold the pixmap, and both are emptied.
void WOXMainWindow::clearPlanPreview()
{
    m_noPlanLabel->hide();
    m_previewScene.clear();
    m_previewPixmap = QPixmap();
    m_shownPlanId = -1;
    m_preview->setPlanPixmap(QPixmap());
}

// Gives -1 without a project, without a selection model (a table with no model) and without a
// current row, so callers need only test for a negative row.
int WOXMainWindow::currentDefectRow() const
{
    if (!m_project->isValid() || !m_defectTable->selectionModel())
        return -1;
    return m_defectTable->selectionModel()->currentIndex().row();
}

int WOXMainWindow::currentDefectPlanInfoId() const
{
    const int row = currentDefectRow();
    if (row < 0 || !m_project->models().defectModel())
        return -1;
    // An empty database value reads as 0, so 0 says the defect has no plan info, while -1 says
    // there is no defect to ask about.
    return m_project->models().defectModel()->fieldData(row, QStringLiteral("plan_info_id")).toInt();
}

void WOXMainWindow::showCurrentPlanPreview()
{
    const int row = currentDefectRow();
    if (row >= 0)
        showPlanPreview(row);
}

void WOXMainWindow::fitPlanToWindow()
{
    m_preview->fitInView(m_previewScene.itemsBoundingRect(), Qt::KeepAspectRatio);
    // The factor 1.0 stands for the fitted view, as in loadPlanPreview(); later zooming starts
    // from there.
    m_preview->setZoomFactor(1.0);
}

void WOXMainWindow::showZoomInfo()
{
    QToolTip::showText(m_zoomInfoButton->mapToGlobal(QPoint(0, 0)), WOXTooltips::instance()->text(40));
}

// Records the selection, the current row and the top row by defect id and the sorting by field
// name, because row numbers change when the table is sorted or read again. A table that does not
// show the project's model gives an untouched default state.
WOXMainWindow::DefectTableState WOXMainWindow::defectTableState() const
{
    DefectTableState state;
    WOXSqlTableModel *defects = m_project->models().defectModel();
    QItemSelectionModel *selection = m_defectTable->selectionModel();
    if (!defects || !selection || m_defectTable->model() != defects)
        return state;
    for (const QModelIndex &index : selection->selectedRows())
        state.selectedIds << m_defectTable->idOfRow(index.row());
    const QModelIndex current = selection->currentIndex();
    state.currentId = m_defectTable->idOfRow(current.row());
    state.currentColumn = current.column();
    state.topId = m_defectTable->idOfRow(m_defectTable->rowAt(0));
    const QHeaderView *header = m_defectTable->horizontalHeader();
    state.sortField = defects->record().fieldName(header->sortIndicatorSection());
    state.sortOrder = header->sortIndicatorOrder();
    return state;
}

void WOXMainWindow::applyDefectTableState(const DefectTableState &state)
{
    WOXSqlTableModel *defects = m_project->models().defectModel();
    QItemSelectionModel *selection = m_defectTable->selectionModel();
    if (!defects || !selection || m_defectTable->model() != defects)
        return;
    // The sort first: it reads the rows again.
    QHeaderView *header = m_defectTable->horizontalHeader();
    const int sortColumn = defects->fieldIndex(state.sortField);
    // Left alone when the field is unknown (-1) or the table is already sorted that way, which
    // saves reading the rows again.
    if (sortColumn >= 0 && (header->sortIndicatorSection() != sortColumn || header->sortIndicatorOrder() != state.sortOrder))
        header->setSortIndicator(sortColumn, state.sortOrder);
    QItemSelection chosen;
    // Defects that no longer exist are skipped. Column 0 is enough, since the Rows flag below
    // widens the selection to whole rows.
    for (int id : state.selectedIds) {
        const int row = m_defectTable->viewRowOfId(id);
        if (row >= 0)
            chosen.select(defects->index(row, 0), defects->index(row, 0));
    }
    const int currentRow = m_defectTable->viewRowOfId(state.currentId);
    // Nothing of what was chosen is there any more: the table keeps what it chose.
    QModelIndex current;
    // If defects 5 and 7 were selected with 7 current and both are gone, all three conditions fail
    // and the table's own choice stays. If nothing was chosen when the state was taken, the last
    // condition holds and the selection is cleared to match.
    if (currentRow >= 0 || !chosen.isEmpty() || (state.currentId < 0 && state.selectedIds.isEmpty())) {
        current = currentRow >= 0
                      ? defects->index(currentRow, state.currentColumn >= 0 ? state.currentColumn : 1)
                      : QModelIndex();
        // The current cell is set without touching the selection, which the next line replaces as
        // a whole; the current row need not be among the selected ones.
        selection->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
        selection->select(chosen, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    // The rows shown from the same defect on, found by its id: the table lays its rows out now, so
    // that the position is not lost to a layout that comes later.
    const int topRow = m_defectTable->viewRowOfId(state.topId);
    if (topRow >= 0 && m_defectTable->columnAt(0) >= 0) {
        m_defectTable->doItemsLayout();
        // Aims at the column now at the left edge, so that the view moves up or down and is not
        // drawn to another column.
        m_defectTable->scrollTo(defects->index(topRow, m_defectTable->columnAt(0)), QAbstractItemView::PositionAtTop);
    } else if (current.isValid()) {
        m_defectTable->scrollTo(current, QAbstractItemView::EnsureVisible);
    }
}

void WOXMainWindow::slotDefectTableDeleteButtonClicked()
{
    // With the last defect gone there is no row left to change to, so the preview is replaced by
    // the hint here. Otherwise only the copy button is brought up to date.
    if (m_defectTable->model() && m_defectTable->model()->rowCount() == 0) {
        m_defectTable->setCopyButtonVisible(false);
        showNoPlanHint(true);
    } else {
        updateCopyButton();
    }
}

// The first half of a pair with slotRestoreSelectionAfterSorting(). It keeps the id of the first
// selected defect, as its row will change; -1 means there is nothing to restore and is set first,
// so that an id from an earlier sorting is not used.
void WOXMainWindow::slotSaveSelectionBeforeSorting(int, Qt::SortOrder)
{
    m_idBeforeSorting = -1;
    WOXSqlTableModel *defects = m_project->models().defectModel();
    QItemSelectionModel *selection = m_defectTable->selectionModel();
    if (!defects || !selection || selection->selectedIndexes().isEmpty())
        return;
    m_idBeforeSorting = defects->fieldData(selection->selectedIndexes().first().row(), QStringLiteral("id")).toInt();
}

// Brings back one row only, the one remembered, and scrolls to it; the rest of a multiple
// selection is not restored, unlike in applyDefectTableState().
void WOXMainWindow::slotRestoreSelectionAfterSorting(int)
{
    WOXSqlTableModel *defects = m_project->models().defectModel();
    if (!defects || m_idBeforeSorting == -1)
        return;
    const QModelIndex index = defects->indexOfId(m_idBeforeSorting, QStringLiteral("id"));
    if (!index.isValid())
        return;
    m_defectTable->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect
                                                                | QItemSelectionModel::Rows);
    m_defectTable->scrollTo(index, QAbstractItemView::EnsureVisible);
}

// There is room for one state: storing again replaces the earlier one. Restoring does not empty
// it, so the same state can be applied more than once.
void WOXMainWindow::storeDefectSelection()
{
    m_keptTableState = defectTableState();
}

void WOXMainWindow::restoreDefectSelection()
{
    applyDefectTableState(m_keptTableState);
}
