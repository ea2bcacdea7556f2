// Compaction: VACUUM of the working copy, then a save so that the smaller file replaces the
// project file, and the sizes before and after for the user.
#include "woxprojectcompaction.h"

#include "woxproject.h"

#include "windowport.h"
#include "ovxhelpers.h"
#include "ovxsqlerror.h"
#include "woxwindowhost.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

WOXProjectCompaction::SizeText WOXProjectCompaction::sizeText(qint64 bytes)
{
    const qint64 megabytes = bytes / 1024000;
    if (megabytes != 0)
        return {tr("%1 MB").arg(megabytes), true, megabytes};
    const qint64 kilobytes = bytes / 1024;
    return {tr("%1 KB").arg(kilobytes), false, kilobytes};
}

bool WOXProjectCompaction::SizeText::smallerThan(const SizeText &other) const
{
    if (inMegabytes != other.inMegabytes)
        return !inMegabytes;
    return number < other.number;
}

QString WOXProjectCompaction::compactionResultText(qint64 before, qint64 after)
{
    const SizeText first = sizeText(before);
    const SizeText second = sizeText(after);
    if (second.smallerThan(first))
        return tr("Die Datenbank wurde erfolgreich bereinigt.\nDie Dateigröße wurde von %1 auf %2 reduziert.")
            .arg(first.text, second.text);
    return tr("Die Datenbank wurde erfolgreich bereinigt.\n");
}

void WOXProjectCompaction::compactDatabase(bool silent)
{
    if (!m_project.isValid())
        return;
    // Told and asked through the project's port, over its window.
    ovx::UserPort &port = m_project.userPort();
    QWidget *window = m_project.mainWindow();
    const QString title = tr("Datenbank bereinigen");
    const QString icon = QStringLiteral(":/WOXMainWindow/Resources/icon-datei-datenbank.ico");
    setWaitCursor();
    if (!silent) {
        ovx::Message notice;
        notice.window = window;
        notice.title = title;
        notice.windowIcon = icon;
        notice.text = tr("Die Datenbank wird jetzt bereinigt.\nDieser Vorgang kann für größere Datenbanken mehrere "
                         "Minuten dauern.\n\nUnterbrechen Sie diesen Vorgang nicht und schalten Sie den Computer "
                         "nicht aus.\n");
        ovx::showNoticeWithPause(port, notice);
    }
    const qint64 before = QFileInfo(m_project.filepathWorkingCopy()).size();
    QSqlQuery vacuum(m_project.connection());
    const bool vacuumed = vacuum.exec(QStringLiteral("VACUUM"));
    if (!silent)
        port.closeNotice();
    ovx::letWindowsDraw();
    if (!vacuumed) {
        restoreCursor();
        // One box: what failed, and SQLite's reason below it.
        if (!silent)
            ovx::critical(port, title,
                          databaseErrorText(tr("Aufgrund eines SQL-Fehlers konnte die Datenbank nicht bereinigt werden."),
                                            vacuum.lastError()));
        // Nothing was written: the project keeps its state and its modified flag.
        return;
    }
    vacuum.finish();
    const qint64 after = QFileInfo(m_project.filepathWorkingCopy()).size();
    ovx::SaveResult saved = ovx::SaveResult::Cancelled;
    if (!silent) {
        saved = m_project.saveProject();
        if (saved == ovx::SaveResult::Failed) {
            restoreCursor();
            ovx::critical(port, title,
                          tr("Beim Speichern des Projekts ist ein Fehler aufgetreten!\nDie Datenbank konnte nicht "
                             "bereinigt werden.\n"));
            return;
        }
    }
    // Only a save clears the mark of unsaved changes; silent compaction saves nothing.
    if (saved == ovx::SaveResult::Saved)
        m_project.changes().clear();
    restoreCursor();
    if (!silent) {
        ovx::Message done;
        done.icon = ovx::BoxIcon::Information;
        done.window = window;
        done.title = title;
        done.windowIcon = icon;
        done.text = compactionResultText(before, after);
        port.ask(done);
    }
}
