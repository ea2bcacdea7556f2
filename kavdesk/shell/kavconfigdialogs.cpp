/*
 * Builds the one-value settings dialogs. A subclass passes a Setting (key, range, step, default)
 * and its Texts to the base class, which lays out the widgets and does the loading and storing.
 * The value goes from the settings into the spin box when the dialog is shown, and from the spin
 * box back into the settings when OK is clicked. In between, the spin box is the sole holder of
 * the edited number, so closing the dialog any other way leaves the stored value as it was.
 */
#include "kavconfigdialogs.h"

#include "kavconstants.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
const QString ResourcePrefix = QStringLiteral(":/KAVMainWindow/Resources/");
}

// CustomizeWindowHint switches off the window hints Qt would add by default, so the title and the
// close button have to be named here again.
Qt::WindowFlags kavSmallDialogFlags()
{
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
}

QPushButton *kavDialogButton(const QString &text, const QString &icon, const QString &objectName, QWidget *parent)
{
    auto *button = new QPushButton(QIcon(ResourcePrefix + icon), text, parent);
    button->setObjectName(objectName);
    // Push buttons in a QDialog are auto-default unless told otherwise. Without this, Enter in the
    // spin box could trigger the first button of the row, which puts the default value in place of
    // the number just typed.
    button->setAutoDefault(false);
    return button;
}

KAVValueConfigDialog::KAVValueConfigDialog(QWidget *parent, const Setting &setting, const Texts &texts)
    : QDialog(parent, kavSmallDialogFlags())
    , m_setting(setting)
{
    setWindowTitle(texts.title);
    setWindowIcon(QIcon(ResourcePrefix + texts.windowIcon));

    auto *layout = new QVBoxLayout(this);
    m_contentRow = new QHBoxLayout;
    m_textColumn = new QVBoxLayout;
    // Stretch 1 lets the texts take the spare width, so a widget inserted beside them with stretch
    // 0 keeps its own size.
    m_contentRow->addLayout(m_textColumn, 1);
    layout->addLayout(m_contentRow);

    auto *explanation = new QLabel(texts.explanation, this);
    explanation->setObjectName(QStringLiteral("labelExplanation"));
    m_textColumn->addWidget(explanation);

    auto *valueRow = new QHBoxLayout;
    valueRow->setContentsMargins(4, 20, 4, 10);
    auto *caption = new QLabel(texts.caption, this);
    caption->setObjectName(QStringLiteral("labelCaption"));
    m_spinBox = new QSpinBox(this);
    m_spinBox->setObjectName(QStringLiteral("spinBoxValue"));
    // The range also limits what can be typed, so save_clicked can store the spin box value
    // without checking it again.
    m_spinBox->setRange(setting.minimum, setting.maximum);
    m_spinBox->setSingleStep(setting.step);
    m_spinBox->setSuffix(texts.suffix);
    // The width follows the dialog font: with widthInX 10 and an "X" 7 pixels wide, the box is 70
    // pixels wide.
    m_spinBox->setFixedWidth(texts.widthInX * QFontMetrics(font()).horizontalAdvance(QLatin1Char('X')));
    valueRow->addWidget(caption);
    valueRow->addWidget(m_spinBox);
    valueRow->addStretch();
    m_textColumn->addLayout(valueRow);
    layout->addStretch();

    auto *buttons = new QHBoxLayout;
    QPushButton *standard = kavDialogButton(tr("Standardeinstellung"), QStringLiteral("icon-allgemein-standardeinstellungen.png"),
                                            QStringLiteral("pushButtonDefault"), this);
    QPushButton *ok = kavDialogButton(tr("OK"), QStringLiteral("icon-allgemein-ok.png"), QStringLiteral("pushButtonOk"), this);
    QPushButton *cancel = kavDialogButton(tr("Abbrechen"), QStringLiteral("icon-allgemein-cancel.png"),
                                          QStringLiteral("pushButtonCancel"), this);
    buttons->addWidget(standard);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    connect(standard, &QPushButton::clicked, this, &KAVValueConfigDialog::default_clicked);
    connect(ok, &QPushButton::clicked, this, &KAVValueConfigDialog::save_clicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void KAVValueConfigDialog::showEvent(QShowEvent *event)
{
    // Loading here rather than in the constructor lets one dialog object be shown repeatedly: a
    // number left over from a cancelled showing is replaced by the stored one. The range and the
    // default go along with the key, so they must fit the spin box range set in the constructor.
    m_spinBox->setValue(ovx::storedNumber(m_setting.key, {m_setting.minimum, m_setting.maximum}, m_setting.defaultValue));
    QDialog::showEvent(event);
}

void KAVValueConfigDialog::save_clicked()
{
    // Stored before accept, so that code waiting for the dialog to finish already reads the new
    // value.
    QSettings().setValue(m_setting.key, m_spinBox->value());
    accept();
}

void KAVValueConfigDialog::default_clicked()
{
    // Changes the spin box alone; the default reaches the settings once OK is clicked, and
    // "Abbrechen" still discards it.
    m_spinBox->setValue(m_setting.defaultValue);
}

// The two brace lists fill Setting and Texts by position, so their order must follow the members
// of the structs. The null suffix leaves the number without a unit, since the caption already
// names it.
KAVFileSizeConfigDialog::KAVFileSizeConfigDialog(QWidget *parent)
    : KAVValueConfigDialog(
          parent, {KavKeys::FileSize, KavConst::FileSizeRange.minimum, KavConst::FileSizeRange.maximum, 10, KavConst::DefaultFileSize},
          {tr("Einstellungen Stammdaten Export"), QStringLiteral("6 Einstellungen/10-einstellungen-stammdaten.ico"),
           tr("Dateigröße (in MB):"), QString(), 10,
           tr("Hier stellen Sie die Dateigröße ein, ab der beim Laden eine\nAufforderung zum Anlegen einer "
              "Folgedatei angezeigt wird.\nHiermit wird das übermäßige Anwachsen der Datei vermieden.\n")})
{
}

KAVFotoConfigDialog::KAVFotoConfigDialog(QWidget *parent)
    : KAVValueConfigDialog(
          parent, {KavKeys::ImageSize, KavConst::ImageSizeRange.minimum, KavConst::ImageSizeRange.maximum, 10, KavConst::DefaultImageSize},
          {tr("Bildgröße Fotos"), QStringLiteral("icon-fotos.ico"), tr("Fotos komprimieren auf:"), tr(" Pixel"),
           12,
           tr("Hier können Sie festlegen auf welche Pixelanzahl große Fotos komprimiert werden sollen.\nMit höheren "
              "Werten steigt sowohl die Bildqualität als auch die Dateigröße.\nDie Komprimierung erfolgt nur für neu "
              "hinzugefügte Fotos.")})
{
    // Scaled into a 100 by 100 box with the proportions kept: a picture of 400 by 200 becomes 100
    // by 50.
    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("labelPicture"));
    picture->setPixmap(
        QPixmap(KavConst::SplashResource).scaled(100, 100, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // Index 0 puts the picture to the left of the text column, which the base constructor has
    // already added to the row.
    contentRow()->insertWidget(0, picture, 0, Qt::AlignTop | Qt::AlignHCenter);
}

// Step 1 and the default of 4 are written here as plain numbers, while the range comes from
// KavConst. Code that falls back to a default for the same key has to use 4 as well, or the dialog
// shows a different number from the one in effect.
KAVBackupConfigDialog::KAVBackupConfigDialog(QWidget *parent)
    : KAVValueConfigDialog(
          parent, {KavKeys::NumberOfBackups, KavConst::BackupsRange.minimum, KavConst::BackupsRange.maximum, 1, 4},
          {tr("Datensicherung Backups"), QStringLiteral("6 Einstellungen/09-einstellungen-texte-backup.ico"),
           tr("Anzahl der Sicherungs-Dateien:"), QString(), 7,
           tr("Hier legen Sie fest, wieviele Backup-Dateien maximal erzeugt werden.\nEine neue Backup-Datei wird "
              "immer dann erzeugt, wenn Sie das\nOstrand speichern.\nSie dient der Wiederherstellung vorheriger "
              "Versionen durch\nUmbenennen der Dateiendung.\nJe höher die Anzahl, desto ältere Versionen können\n"
              "wiederhergestellt werden aber desto größer ist der Speicherbedarf.\n")})
{
}
