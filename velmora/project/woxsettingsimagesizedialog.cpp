/*
 * Lets the user set the pixel limit for added photos or plans and, when the limit is lowered,
 * shrinks the project's existing pictures that exceed it. One class serves both kinds, with m_kind
 * choosing texts, icons, settings key and image calls. Showing the dialog loads the stored limit
 * into the spin box and into m_limitInForce, the baseline that OK compares the new value with. OK
 * stores the value first, then collects the ids of oversized pictures, closes the dialog and hands
 * them on. The shrinking asks for consent through the project's user port, can copy the project
 * file, and runs under a progress display that can stop it.
 */
#include "woxsettingsimagesizedialog.h"

#include "windowport.h"
#include "ovxhelpers.h"
#include "woxconfig.h"
#include "woxconstants.h"
#include "woxkeys.h"
#include "woxproject.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
constexpr int MinimumSize = WOXConfig::pictureSizeRange.minimum;
constexpr int MaximumSize = WOXConfig::pictureSizeRange.maximum;
// Applies to the arrows and the wheel only; a typed value such as 1005 is accepted as it is.
constexpr int SizeStep = 10;

// Shrinking's steps shown in the port's progress, whose cancel stops the work.
class PortProgress : public WOXStepProgress
{
public:
    // Only borrows the progress, so this object must not be called once shrinkExisting has reset
    // the pointer that owns it.
    explicit PortProgress(ovx::Progress &progress) : m_progress(progress) {}
    // Returning false is the request to stop. The second argument is not needed, because the range
    // was already fixed through the maximum of the ProgressRequest.
    bool stepDone(int done, int) override
    {
        m_progress.setValue(done);
        return !m_progress.wasCanceled();
    }

private:
    ovx::Progress &m_progress;
};
} // namespace

// m_kind is declared before m_limitInForce and so is set before defaultSize(m_kind) reads it; keep
// that order in the class. The project may be null, in which case the dialog only edits the
// setting.
WOXSettingsImageSizeDialog::WOXSettingsImageSizeDialog(WOXPictureKind kind, WOXProject *project, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_project(project)
    , m_kind(kind)
    , m_limitInForce(defaultSize(m_kind))
{
    const bool plans = m_kind == WOXPictureKind::Plans;
    setObjectName(QStringLiteral("WOXSettingsImageSizeDialog"));
    setWindowTitle(plans ? tr("Bildgröße Pläne") : tr("Bildgröße Fotos"));
    m_icon = QIcon(plans ? QStringLiteral(":/WOXMainWindow/Resources/icon-plan-settings.ico")
                         : QStringLiteral(":/WOXMainWindow/Resources/icon-foto-settings.ico"));
    setWindowIcon(m_icon);

    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    auto *picture = new QLabel(this);
    picture->setPixmap(QPixmap(WoxConst::sampleImagePath).scaled(100, 100, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    top->addWidget(picture);
    auto *right = new QVBoxLayout;
    // Whole sentences for each kind: the word's gender and capital differ by language.
    auto *info = new QLabel(plans ? tr("Hier können Sie festlegen auf welche Pixelanzahl große Pläne komprimiert werden "
                                       "sollen.\nMit höheren Werten steigt sowohl die Bildqualität als auch die "
                                       "Dateigröße.\nDie Komprimierung erfolgt nur für neu hinzugefügte Pläne.")
                                  : tr("Hier können Sie festlegen auf welche Pixelanzahl große Fotos komprimiert werden "
                                       "sollen.\nMit höheren Werten steigt sowohl die Bildqualität als auch die "
                                       "Dateigröße.\nDie Komprimierung erfolgt nur für neu hinzugefügte Fotos."),
                            this);
    info->setObjectName(QStringLiteral("lblInfo"));
    right->addWidget(info);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(4, 20, 4, 10);
    row->addWidget(new QLabel(plans ? tr("Pläne komprimieren auf:") : tr("Fotos komprimieren auf:"), this));
    m_spinBox = new QSpinBox(this);
    m_spinBox->setObjectName(QStringLiteral("spinBoxSize"));
    // The range has to be set before any value: a new QSpinBox allows 0 to 99 and would cut a
    // limit of 1000 down to 99.
    m_spinBox->setRange(MinimumSize, MaximumSize);
    m_spinBox->setSingleStep(SizeStep);
    m_spinBox->setSuffix(tr(" Pixel"));
    // Measured in widths of the letter X so that the box follows the font: at 8 pixels for an X it
    // is 96 pixels wide.
    m_spinBox->setFixedWidth(12 * QFontMetrics(font()).horizontalAdvance(QLatin1Char('X')));
    row->addWidget(m_spinBox);
    row->addStretch();
    right->addLayout(row);
    right->addStretch();
    top->addLayout(right);
    layout->addLayout(top);

    auto *buttons = new QHBoxLayout;
    m_defaultButton = new QPushButton(QIcon(QStringLiteral(":/WOXMainWindow/Resources/icon-allgemein-standardeinstellungen.png")),
                                      tr("Standardeinstellung"), this);
    m_defaultButton->setObjectName(QStringLiteral("pbDefault"));
    m_okButton = new QPushButton(QIcon(QStringLiteral(":/WOXMainWindow/Resources/icon-allgemein-ok.png")), tr("OK"), this);
    m_okButton->setObjectName(QStringLiteral("pbOk"));
    m_cancelButton = new QPushButton(QIcon(QStringLiteral(":/WOXMainWindow/Resources/icon-allgemein-cancel.png")),
                                     tr("Abbrechen"), this);
    m_cancelButton->setObjectName(QStringLiteral("pbCancel"));
    buttons->addWidget(m_defaultButton);
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    layout->addLayout(buttons);
    connect(m_defaultButton, &QPushButton::clicked, this, &WOXSettingsImageSizeDialog::defaultClicked);
    // Cancel goes straight to reject(), and as only saveClicked writes the setting, an edited
    // value is simply dropped.
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_okButton, &QPushButton::clicked, this, &WOXSettingsImageSizeDialog::saveClicked);

    m_spinBox->setValue(defaultSize(m_kind));
}

int WOXSettingsImageSizeDialog::defaultSize(WOXPictureKind kind)
{
    return kind == WOXPictureKind::Plans ? WOXConfig::defaultPlanSize : WOXConfig::defaultImageSize;
}

QString WOXSettingsImageSizeDialog::settingsKey() const
{
    // Two separate keys keep the limits independent: changing the one for plans leaves the one for
    // photos alone.
    return m_kind == WOXPictureKind::Plans ? WoxKeys::PlanSize : WoxKeys::ImageSize;
}

QString WOXSettingsImageSizeDialog::backupName(const QString &projectFile)
{
    const QString base = projectFile + QStringLiteral(".Backup");
    QString name = base;
    // Tests the plain name first and numbers it only if taken: with "P.Backup" and "P.Backup.1"
    // present the result is "P.Backup.2". A free name is needed because QFile::copy does not
    // overwrite an existing file.
    for (int n = 1; QFile::exists(name); ++n)
        name = base + QLatin1Char('.') + QString::number(n);
    return name;
}

void WOXSettingsImageSizeDialog::showEvent(QShowEvent *event)
{
    // Read again at each showing, so a reused dialog drops values left from a cancelled edit and
    // compares against the limit stored now, not the one known at construction.
    m_limitInForce = m_kind == WOXPictureKind::Plans ? WOXConfig::storedPlanSize() : WOXConfig::storedImageSize();
    m_spinBox->setValue(m_limitInForce);
    QDialog::showEvent(event);
}

void WOXSettingsImageSizeDialog::defaultClicked()
{
    // Changes the spin box only; the default is stored when the user confirms with OK.
    m_spinBox->setValue(defaultSize(m_kind));
}

void WOXSettingsImageSizeDialog::saveClicked()
{
    const int size = m_spinBox->value();
    // Stored before the question about existing pictures, so the new limit stays in force even if
    // the user then declines to shrink them.
    QSettings().setValue(settingsKey(), size);
    QList<int> ids;
    int count = 0;
    // Only a lower limit can make stored pictures too large. With 1000 in force, 800 starts the
    // search, while 1000 or 1200 leaves count at 0 and nothing is asked.
    if (m_project && size < m_limitInForce)
        count = m_kind == WOXPictureKind::Plans ? m_project->images().oversizedPlanIds(size, ids) : m_project->images().oversizedImageIds(size, ids);
    // Hides the dialog but does not end this slot: a caller waiting in exec() gets control back
    // only after the shrinking below is over.
    accept();
    if (count > 0)
        shrinkExisting(size, ids);
}

// Needs a project and at least one id; saveClicked, its only caller here, ensures the project and
// calls it only for a positive count. The ids are those found for the same size.
void WOXSettingsImageSizeDialog::shrinkExisting(int size, const QList<int> &ids)
{
    const bool plans = m_kind == WOXPictureKind::Plans;
    // Decides both the backup advice in the text and the check box, so a project that still counts
    // as new is offered neither.
    const bool savedBefore = !m_project->isNewProject();
    const QString boxTitle = plans ? tr("Plangröße") : tr("Fotogröße");
    QString text = plans ? tr("<html><head/><body><p><br>Sie haben die Größe für den Import von Plänen reduziert.</p>%1 "
                              "bestehende Pläne sind größer als die aktuelle Einstellung. Sollen diese Pläne verkleinert "
                              "werden?<p><span style=\" font-weight:600;\">Achtung: <br>Dieser Vorgang kann nicht "
                              "rückgängig gemacht werden. </span>")
                         : tr("<html><head/><body><p><br>Sie haben die Größe für den Import von Fotos reduziert.</p>%1 "
                              "bestehende Fotos sind größer als die aktuelle Einstellung. Sollen diese Fotos verkleinert "
                              "werden?<p><span style=\" font-weight:600;\">Achtung: <br>Dieser Vorgang kann nicht "
                              "rückgängig gemacht werden. </span>");
    text = text.arg(ids.size());
    // Both branches close the paragraph that the translated text leaves open; a changed
    // translation has to keep this split or the markup no longer balances.
    text += savedBefore ? tr("Es wird daher empfohlen, ein Backup der Datei mit der bisherigen Auflösung zu erstellen.</p>")
                        : QStringLiteral("</p>");
    text += QStringLiteral("</body></html>");

    ovx::Message question;
    question.icon = ovx::BoxIcon::Information;
    question.window = this;
    question.title = boxTitle;
    question.text = text;
    question.richText = true;
    question.windowIcon = plans ? QStringLiteral(":/WOXMainWindow/Resources/icon-plan-settings.ico")
                                : QStringLiteral(":/WOXMainWindow/Resources/icon-foto-settings.ico");
    question.buttons = ovx::BoxButton::None;
    // The order matters: the reply gives the position in this list, and customRoles runs parallel
    // to it. Position 0 is the consent to shrink.
    question.customButtons = QStringList{plans ? tr("Bestehende Pläne verkleinern") : tr("Bestehende Fotos verkleinern"),
                                         tr("Abbrechen")};
    question.customRoles = {ovx::BoxRole::Accept, ovx::BoxRole::Reject};
    if (savedBefore) {
        question.checkBoxText = tr("Backup der Datei mit bisheriger Auflösung erstellen");
        question.checkBoxChecked = true;
    }
    // Asked, told and shown through the project's port, over this dialog.
    ovx::UserPort &port = m_project->userPort();
    const ovx::Reply answer = port.ask(question);
    // Every reply other than the first button counts as a refusal, and nothing in the project has
    // been touched up to here.
    if (answer.customButton != 0)
        return;
    // The check box state means something only if the box was offered, hence the test of
    // savedBefore as well.
    const bool backup = savedBefore && answer.checkBoxChecked;

    // Doubles as the record of whether a backup exists: the final report mentions one only if this
    // is not empty.
    QString backupFile;
    if (backup) {
        setWaitCursor();
        backupFile = backupName(m_project->filepath());
        const bool copied = QFile::copy(m_project->filepath(), backupFile);
        // Restored before a message can appear, so the user does not face a box under the wait
        // cursor.
        restoreCursor();
        if (!copied) {
            ovx::critical(this, tr("Dateifehler"), tr("Die Backup-Datei %1 konnte nicht erstellt werden.").arg(backupFile));
            backupFile.clear();
        }
    }

    ovx::ProgressRequest shown;
    shown.window = this;
    shown.title = boxTitle;
    shown.windowIcon = question.windowIcon;
    shown.label = plans ? tr("Die Pläne werden bearbeitet.") : tr("Die Fotos werden bearbeitet.");
    shown.cancelText = tr("Abbrechen");
    // One step for each picture, matching the count that PortProgress passes to setValue.
    shown.maximum = ids.size();
    std::unique_ptr<ovx::Progress> progress = port.startProgress(shown);
    setWaitCursor();
    // Each picture written marks the project.
    int shrunk = 0;
    PortProgress step(*progress);
    const int result = plans ? m_project->images().shrinkPlans(size, ids, &step, &shrunk)
                             : m_project->images().shrinkImages(size, ids, &step, &shrunk);
    // Must be read before the reset on the next line destroys the progress.
    const bool stopped = progress->wasCanceled();
    progress.reset();
    restoreCursor();

    if (result == -1) {
        ovx::critical(this, tr("Fehler"),
                      plans ? tr("Es ist ein Fehler aufgetreten.\nDie Größe der bestehenden Pläne konnte nicht geändert "
                                 "werden.")
                            : tr("Es ist ein Fehler aufgetreten.\nDie Größe der bestehenden Fotos konnte nicht geändert "
                                 "werden."));
        return;
    }
    const bool made = !backupFile.isEmpty();
    const QString shownBackup = QDir::toNativeSeparators(backupFile);
    QString report;
    // A cancel that arrives after the last picture counts as complete: with 5 ids and 5 shrunk the
    // full report appears, with 3 shrunk the text says 3 of 5.
    if (stopped && shrunk < ids.size()) {
        report = plans ? tr("Die Größe von %1 der %2 bestehenden Pläne wurde geändert, die übrigen sind unverändert.")
                       : tr("Die Größe von %1 der %2 bestehenden Fotos wurde geändert, die übrigen sind unverändert.");
        report = report.arg(shrunk).arg(ids.size());
        if (made)
            report += QLatin1Char('\n') + tr("Die Backup-Datei %1 wurde erstellt.").arg(shownBackup);
    } else if (plans) {
        report = made ? tr("Die Größe der bestehenden Pläne wurde erfolgreich geändert.\nDie Backup-Datei %1 wurde "
                           "erstellt.")
                            .arg(shownBackup)
                      : tr("Die Größe der bestehenden Pläne wurde erfolgreich geändert.");
    } else {
        report = made ? tr("Die Größe der bestehenden Fotos wurde erfolgreich geändert.\nDie Backup-Datei %1 wurde "
                           "erstellt.")
                            .arg(shownBackup)
                      : tr("Die Größe der bestehenden Fotos wurde erfolgreich geändert.");
    }
    // Added to the partial and the full report alike, because SQLite by default keeps freed pages
    // in the file until it is vacuumed, so smaller pictures alone do not make the file smaller.
    report += tr("\n\nKlicken Sie im Hauptfenster auf 'Datei->Datenbank bereinigen', um die Dateigröße zu reduzieren.");
    ovx::Message done;
    done.icon = ovx::BoxIcon::Information;
    done.window = this;
    done.title = boxTitle;
    done.text = report;
    done.windowIcon = question.windowIcon;
    // The reply is ignored, since this message only informs.
    port.ask(done);
}
