/*
 * Exports the dictations of chosen reports as mp3 files or deletes them from the database. Both
 * actions start with chooseReports(), which turns the radio buttons and the number range into
 * model rows, and both honour the box for completed dictations. The export reads each recording by
 * the report's progress_audio_id and writes one file per report. The deletion removes audio rows
 * and report links in one transaction, so either all of them go or none. Afterwards it may offer
 * to compact the database, provided that a callback was set.
 */
#include "kaventryselectorwidget4audio.h"

#include "windowport.h"
#include "dialogrunner.h"
#include "kavallentrytablemodel.h"
#include "kavaudioplayer.h"
#include "kavconstants.h"
#include "kavdocument.h"
#include "kavdocumenttransactions.h"
#include "kavreportnumbers.h"
#include "kavdocumentmodels.h"
#include "kavdocumentimages.h"
#include "ovxfiledialogs.h"
#include "kavfileexistsdialog.h"
#include "kavhelpers.h"
#include "ovxdocfiles.h"
#include "ovxhelpers.h"
#include "ovxoutputfile.h"
#include "ovxsqlerror.h"
#include "ovxerrorboxes.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QVBoxLayout>

namespace {
const QString NumberField = QStringLiteral("number");
const QString AudioIdField = QStringLiteral("progress_audio_id");
const QString UserIdField = QStringLiteral("user_id");

// A free function has no translation context of its own, so it borrows the dialog's tr().
void showSqlError(QWidget *parent, const QSqlError &error)
{
    showDatabaseError(parent, KAVEntrySelectorWidget4Audio::tr("Die Diktate der gewählten Berichte konnten nicht bearbeitet werden."),
                      error);
}
} // namespace

// The number fields are watched through textEdited, which setText() does not emit. Filling them
// therefore does not switch the choice to the range, and the current report stays the initial
// selection.
KAVEntrySelectorWidget4Audio::KAVEntrySelectorWidget4Audio(KAVDocument *document, int currentRow, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_document(document)
    , m_currentRow(currentRow)
{
    setupUi();
    connect(m_from, &QLineEdit::textEdited, this, &KAVEntrySelectorWidget4Audio::slot_entryNumberEdited);
    connect(m_to, &QLineEdit::textEdited, this, &KAVEntrySelectorWidget4Audio::slot_entryNumberEdited);
    fillNumberFields();
    m_current->setChecked(true);
}

void KAVEntrySelectorWidget4Audio::setupUi()
{
    setObjectName(QStringLiteral("KAVEntrySelectorWidget4AudioClass"));
    resize(462, 180);
    setWindowTitle(tr("Diktate verwalten"));
    setWindowIcon(QIcon(QStringLiteral(":/KAVMainWindow/Resources/icon-dictation-none.png")));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("vboxLayout"));
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
    auto *label = new QLabel(tr("Bitte wählen Sie hier die Bauberichte aus, deren Diktate exportiert / gelöscht werden "
                                "sollen."),
                             this);
    label->setObjectName(QStringLiteral("label"));
    layout->addWidget(label);

    auto *box = new QGroupBox(this);
    box->setObjectName(QStringLiteral("groupBox"));
    auto *choices = new QVBoxLayout(box);
    choices->setObjectName(QStringLiteral("vboxLayout1"));
    choices->setSpacing(6);
    choices->setContentsMargins(11, 11, 11, 11);
    m_current = new QRadioButton(tr("Aktueller Bautagesbericht"), box);
    m_current->setObjectName(QStringLiteral("radioButtonEntry4"));
    m_all = new QRadioButton(tr("Alle Bautagesberichte"), box);
    m_all->setObjectName(QStringLiteral("radioButtonEntry1"));
    m_range = new QRadioButton(tr("Bestimmte Bautagesberichte (Bautagesbericht-Nr.):"), box);
    m_range->setObjectName(QStringLiteral("radioButtonEntry5"));
    choices->addWidget(m_current);
    choices->addWidget(m_all);
    choices->addWidget(m_range);
    auto *range = new QHBoxLayout;
    range->setObjectName(QStringLiteral("hboxLayout"));
    range->setSpacing(6);
    range->addWidget(new QLabel(tr("Von:"), box));
    m_from = new QLineEdit(box);
    m_from->setObjectName(QStringLiteral("lineEditEntry5From"));
    range->addWidget(m_from);
    range->addWidget(new QLabel(tr("Bis:"), box));
    m_to = new QLineEdit(box);
    m_to->setObjectName(QStringLiteral("lineEditEntry5To"));
    range->addWidget(m_to);
    choices->addLayout(range);
    layout->addWidget(box);

    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("hboxLayout1"));
    buttons->setSpacing(6);
    m_completedOnly = new QCheckBox(tr("nur erledigte Diktate"), this);
    m_completedOnly->setObjectName(QStringLiteral("cbCompletedDictationsOnly"));
    // Ticked from the start, so pending dictations are exported or deleted only after the user has
    // cleared the box.
    m_completedOnly->setChecked(true);
    buttons->addWidget(m_completedOnly);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *exportButton = new QPushButton(tr("Diktate exportieren"), this);
    exportButton->setObjectName(QStringLiteral("pbExportDictations"));
    exportButton->setToolTip(tr("ausgewählte Diktate im mp3-Format exportieren"));
    exportButton->setAutoDefault(false);
    auto *deleteButton = new QPushButton(tr("Diktate löschen"), this);
    deleteButton->setObjectName(QStringLiteral("pbDeleteDictations"));
    deleteButton->setToolTip(tr("ausgewählte Diktate löschen"));
    deleteButton->setAutoDefault(false);
    deleteButton->setDefault(false);
    auto *cancel = new QPushButton(QIcon(QStringLiteral(":/KAVMainWindow/Resources/icon-allgemein-cancel.png")),
                                   tr("Schließen"), this);
    cancel->setObjectName(QStringLiteral("pbCancel"));
    cancel->setAutoDefault(false);
    connect(exportButton, &QPushButton::clicked, this, &KAVEntrySelectorWidget4Audio::exportDictations);
    connect(deleteButton, &QPushButton::clicked, this, &KAVEntrySelectorWidget4Audio::deleteDictations);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(exportButton);
    buttons->addWidget(deleteButton);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
}

// Proposes the whole span of report numbers as the range. Numbers are compared as text, which
// gives their numeric order as long as they are padded to the same width.
void KAVEntrySelectorWidget4Audio::fillNumberFields()
{
    // Each bound starts at the opposite end, so the first report replaces both. With no reports
    // the fields read 99999 to 0, a range that selects nothing.
    QString highest = QStringLiteral("00000");
    QString lowest = QStringLiteral("99999");
    KAVAllEntryTableModel *reports = m_document ? m_document->models().modelEntryAll() : nullptr;
    if (reports) {
        reports->fetchAll();
        for (int row = 0; row < reports->rowCount(); ++row) {
            const QString number = m_document->numbers().entryNumberText(row);
            highest = qMax(highest, number);
            lowest = qMin(lowest, number);
        }
    }
    // Drops the padding for display: "00012" becomes "12". The last character always stays, so
    // "00000" becomes "0" and not an empty field. paddedNumber() puts the zeros back when the
    // range is evaluated.
    for (QString *text : {&highest, &lowest}) {
        while (text->size() >= 2 && text->startsWith(QLatin1Char('0')))
            text->remove(0, 1);
    }
    m_from->setText(lowest);
    m_to->setText(highest);
}

// Typing in either number field selects the range option, so the numbers entered take effect
// without a click on the radio button.
void KAVEntrySelectorWidget4Audio::slot_entryNumberEdited()
{
    m_range->setChecked(true);
}

// Adds leading zeros until the number at the start of the text has the given width. With a width
// of 5, a number of two digits gets three zeros, so "12" becomes "00012". A text that is already
// wide enough is returned unchanged.
QString KAVEntrySelectorWidget4Audio::paddedNumber(const QString &text, int width) const
{
    const int digits = KAVReportNumbers::numberPrefixLength(text);
    return digits < width ? QString(width - digits, QLatin1Char('0')) + text : text;
}

// Returns the model rows of the chosen reports, ordered by the text of their number field and not
// by row. Without a document the list is empty, and so it is when the current row lies outside the
// model or the range matches nothing.
QList<int> KAVEntrySelectorWidget4Audio::chooseReports()
{
    QMultiMap<QString, int> chosen;
    KAVAllEntryTableModel *reports = m_document ? m_document->models().modelEntryAll() : nullptr;
    if (!reports)
        return {};
    // Comes before any use of rowCount(), because the loops and the check of the current row rely
    // on the model being fully loaded.
    reports->fetchAll();
    // A multi map keeps reports that share a number; a plain map would let the later row replace
    // the earlier one.
    auto add = [&](int row) { chosen.insert(reports->valueAt(row, NumberField, Qt::EditRole).toString(), row); };
    if (m_all->isChecked()) {
        for (int row = 0; row < reports->rowCount(); ++row)
            add(row);
    } else if (m_current->isChecked()) {
        if (m_currentRow >= 0 && m_currentRow < reports->rowCount())
            add(m_currentRow);
    } else if (m_range->isChecked()) {
        // Both bounds are brought to the width of the report numbers because the comparison below
        // works on text. For 3 to 12 at width 5, "00007" lies between "00003" and "00012"; against
        // a bare "3" it would be too small.
        const int width = m_document->numbers().entryNumberDigitCount(0);
        const QString from = paddedNumber(m_from->text(), width);
        const QString to = paddedNumber(m_to->text(), width);
        for (int row = 0; row < reports->rowCount(); ++row) {
            const QString number = m_document->numbers().entryNumberText(row);
            // Both ends belong to the range. If the first bound is above the second, no report
            // matches; the bounds are not swapped.
            if (number >= from && number <= to)
                add(row);
        }
    }
    return chosen.values();
}

// Builds the name from the diary's file name, the report number and the author. A diary file with
// the base name Halle, report 00012 and author AB give
// Halle_Bericht_00012-AB_Leistungsstand_Diktat.mp3. A diary that is new or has no path drops the
// first part, and an empty author drops its part with the hyphen.
QString KAVEntrySelectorWidget4Audio::exportFileName(int row) const
{
    KAVAllEntryTableModel *reports = m_document->models().modelEntryAll();
    QString name;
    const QString diary = m_document->filepath();
    if (!diary.isEmpty() && !m_document->isNew())
        name = kavSafeFileName(QFileInfo(diary).completeBaseName()) + QLatin1Char('_');
    name += tr("Bericht") + QLatin1Char('_') + kavSafeFileName(m_document->numbers().entryNumberText(row));
    const QString author = reports->valueAt(row, UserIdField, Qt::EditRole).toString().trimmed();
    if (!author.isEmpty())
        name += QLatin1Char('-') + kavSafeFileName(author);
    return name + QLatin1Char('_') + tr("Leistungsstand_Diktat") + QStringLiteral(".mp3");
}

// True means that the list was empty and the user has been told, so the caller only has to stop.
bool KAVEntrySelectorWidget4Audio::warnWithoutReports(const QList<int> &rows)
{
    if (!rows.isEmpty())
        return false;
    ovx::warning(this, tr("Diktate verwalten"), tr("Sie haben keinen Bautagesbericht ausgewählt!"));
    return true;
}

// Writes the recordings into a folder the user picks. Reports without a usable dictation are
// passed over silently, a file that cannot be written is reported and the next one is tried, and a
// failing query ends the export. Files written before that remain.
void KAVEntrySelectorWidget4Audio::exportDictations()
{
    const QList<int> rows = chooseReports();
    // The document is tested first, so a missing one ends the action without the message that no
    // report was chosen.
    if (!m_document || warnWithoutReports(rows))
        return;
    QString startFolder;
    if (!m_document->isNew() && !m_document->filepath().isEmpty())
        startFolder = QFileInfo(m_document->filepath()).absolutePath();
    else
        startFolder = QSettings().value(QStringLiteral("currentDirectory"), QDir::homePath()).toString();
    // The folder of the last export wins; the diary's folder or the current directory serves only
    // until one has been stored.
    const QString start = QDir::toNativeSeparators(QSettings().value(KavKeys::AudioExportPath, startFolder).toString());
    const QString folder = ovx::chooseFolder(this, tr("Export-Ordner wählen"), start, ovx::FolderPurpose::None);
    if (folder.isEmpty())
        return;
    QSettings().setValue(KavKeys::AudioExportPath, QDir::fromNativeSeparators(folder));
    const QDir target(folder);
    const QString title = tr("Diktate exportieren");

    setWaitCursor();
    // Two separate answers for all further files: replaceAllSet overwrites without asking, keepAll
    // skips every name that is already taken. While both are false, each existing file brings up
    // the question.
    bool replaceAllSet = false;
    bool keepAll = false;
    int count = 0;
    KAVAllEntryTableModel *reports = m_document->models().modelEntryAll();
    for (const int row : rows) {
        const int audioId = reports->valueAt(row, AudioIdField, Qt::EditRole).toInt();
        // An id below 1 means that the report has no dictation; the deletion sets the link to 0.
        if (audioId < 1)
            continue;
        QSqlQuery query(m_document->connection());
        query.prepare(QStringLiteral("SELECT recording, recording_status FROM audio WHERE id = :id;"));
        query.bindValue(QStringLiteral(":id"), audioId);
        if (!query.exec()) {
            // The wait cursor is taken back before each message or question and set again if the
            // loop goes on, so the two calls stay in pairs up to the last restoreCursor().
            restoreCursor();
            showSqlError(this, query.lastError());
            return;
        }
        if (!query.next())
            continue;
        const QByteArray recording = query.value(0).toByteArray();
        // An empty recording would only produce an empty file. The status counts only while the
        // box is ticked.
        if (recording.isEmpty()
            || (m_completedOnly->isChecked() && query.value(1).toInt() != KAVAudioPlayer::Completed))
            continue;

        const QString fileName = exportFileName(row);
        const QString path = target.filePath(fileName);
        // The name was made safe; the file must still land in the chosen folder.
        if (QFileInfo(path).absolutePath() != target.absolutePath())
            continue;
        // Asked only before a regular file is replaced: whatever else stands at the name is
        // refused when written.
        if (!replaceAllSet && OvxDocFiles::nameState(path) == OvxDocFiles::NameState::RegularFile) {
            if (keepAll)
                continue;
            restoreCursor();
            KAVFileExistsDialog question(this, title,
                                         tr("Es existiert bereits eine Datei\n%1\nim Zielordner.\nSoll die Datei "
                                            "ersetzt werden?")
                                             .arg(fileName));
            const bool replace = ovx::execDialog(&question) == QDialog::Accepted;
            setWaitCursor();
            if (replace) {
                replaceAllSet = question.applyToAll();
            } else {
                keepAll = question.applyToAll();
                continue;
            }
        }
        QString reason;
        if (!ovx::writeOutputFile(path, recording, &reason)) {
            restoreCursor();
            ovx::critical(this, title,
                          tr("Fehler beim Export der Datei\n%1").arg(QDir::toNativeSeparators(path)) + QLatin1Char('\n')
                              + reason);
            setWaitCursor();
            continue;
        }
        // Reached only after a successful write, so the final message leaves out skipped and
        // failed reports.
        ++count;
    }
    restoreCursor();
    ovx::information(this, title, tr("Es wurden %1 Diktate exportiert.").arg(count));
}

// Deletes the dictations of the given rows and returns how many, or -1 after a failure that has
// already been shown. Expects a live document, which deleteDictations() has checked. 0 is a normal
// result: no chosen report had a dictation that qualified.
int KAVEntrySelectorWidget4Audio::deleteChosen(const QList<int> &rows)
{
    KAVAllEntryTableModel *reports = m_document->models().modelEntryAll();
    if (!m_document->transactions().begin()) {
        m_document->transactions().rollback();
        showSqlError(this, m_document->connection().lastError());
        return -1;
    }
    int count = 0;
    QSqlError error;
    bool ok = true;
    for (const int row : rows) {
        const int audioId = reports->valueAt(row, AudioIdField, Qt::EditRole).toInt();
        if (audioId < 1)
            continue;
        // The status is read from the database inside the transaction; with the box cleared, the
        // query is left out and any linked dictation goes.
        if (m_completedOnly->isChecked()) {
            QSqlQuery query(m_document->connection());
            query.prepare(QStringLiteral("SELECT recording_status FROM audio WHERE id = :id;"));
            query.bindValue(QStringLiteral(":id"), audioId);
            if (!query.exec()) {
                error = query.lastError();
                ok = false;
                break;
            }
            // A dictation without a row or with another status stays.
            if (!query.next() || query.value(0).toInt() != KAVAudioPlayer::Completed)
                continue;
        }
        if (!m_document->images().deleteAudio(audioId, &error)) {
            ok = false;
            break;
        }
        // Empties the link in the model only; submitTogether() below writes it. Row and link are
        // thus changed in the same transaction, and no report is left pointing to a deleted
        // dictation.
        reports->setValueAt(row, AudioIdField, 0, Qt::EditRole);
        ++count;
    }
    // With nothing deleted there is nothing to submit, but the transaction that was begun is still
    // ended below.
    if (ok && count > 0)
        ok = m_document->transactions().submitTogether({reports}, &error);
    if (!ok) {
        m_document->transactions().rollback();
        // Nothing was deleted: the links the loop emptied come back.
        reports->revertAll();
        reports->fetchAll();
        showSqlError(this, error);
        return -1;
    }
    if (!m_document->transactions().end()) {
        reports->revertAll();
        // The emptied links were already submitted at this point, so reverting pending edits is
        // not enough; the rows are read anew from the database.
        reports->select();
        reports->fetchAll();
        showSqlError(this, m_document->connection().lastError());
        return -1;
    }
    return count;
}

// Deletes the chosen dictations without a further question, then reports the count and, where
// possible, offers the clean-up.
void KAVEntrySelectorWidget4Audio::deleteDictations()
{
    const QList<int> rows = chooseReports();
    if (!m_document || warnWithoutReports(rows))
        return;
    setWaitCursor();
    const int count = deleteChosen(rows);
    restoreCursor();
    // deleteChosen() has already shown the error; the dialog stays open with the choice unchanged.
    if (count < 0)
        return;
    if (count > 0) {
        // Marks the document as changed, but only if something was really deleted.
        m_document->changes().mark();
        // Saving need not offer a clean-up for these again.
        m_document->images().resetDeletionCount();
    }
    const QString title = tr("Diktate löschen");
    // The clean-up is offered only if something was deleted, the document is not the sample and a
    // compaction callback was set. Otherwise the count is all there is to tell and the dialog
    // closes.
    if (count == 0 || m_document->isSampleDocument() || !m_compaction) {
        ovx::information(this, title, tr("Es wurden %1 Diktate gelöscht.").arg(count));
        accept();
        return;
    }
    const ovx::Reply answer = ovx::askWithButtons(
        ovx::BoxIcon::Information, this, title,
        tr("Es wurden %1 Diktate gelöscht.\n\nDas Löschen von Daten führt zur Fragmentierung der "
           "Datenbank-Datei.\nDurch das Bereinigen der Datenbank werden die Tabellendaten zusammenhängend angeordnet "
           "und die Datenbankdatei-Struktur wird neu organisiert.\nDieser Vorgang kann zu einer z.T. erheblichen "
           "Reduzierung der Dateigröße führen.\nIm Zuge der Datenbank-Bereinigung werden Ihre Änderungen "
           "gespeichert.\n")
            .arg(count),
        {tr("Datenbank bereinigen"), tr("Abbrechen")}, {ovx::BoxRole::Accept, ovx::BoxRole::Reject});
    // Declining only skips the clean-up: the deletion stands, and the dialog stays open for
    // another choice.
    if (answer.customButton != 0)
        return;
    m_compaction();
    accept();
}
