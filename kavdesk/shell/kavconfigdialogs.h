#pragma once
// The one-value settings dialogs of the Settings menu: an explanation, a caption with a spin
// box, and "Standardeinstellung", "OK" and "Abbrechen". The value is read from the settings on
// every showing and written only by "OK".
#include <QDialog>
#include <QString>

class QHBoxLayout;
class QLabel;
class QSpinBox;
class QVBoxLayout;

// Window flags of the shell's small dialogs: title bar and close button, no help button.
Qt::WindowFlags kavSmallDialogFlags();
// Buttons of the small dialogs, with their icon under ":/KAVMainWindow/Resources/".
class QPushButton;
QPushButton *kavDialogButton(const QString &text, const QString &icon, const QString &objectName, QWidget *parent);

class KAVValueConfigDialog : public QDialog
{
    Q_OBJECT
public:
    struct Setting {
        QString key;
        int minimum;
        int maximum;
        int step;
        int defaultValue;
    };
    struct Texts {
        QString title;
        QString windowIcon;   // under ":/KAVMainWindow/Resources/"
        QString caption;
        QString suffix;
        int widthInX;         // spin box width in widths of the letter "X"
        QString explanation;
    };

    KAVValueConfigDialog(QWidget *parent, const Setting &setting, const Texts &texts);

    QSpinBox *spinBox() const { return m_spinBox; }
    const Setting &setting() const { return m_setting; }

public slots:
    void save_clicked();
    void default_clicked();

protected:
    void showEvent(QShowEvent *event) override;
    // The column of texts and the spin box; a subclass may put a picture beside it.
    QVBoxLayout *textColumn() const { return m_textColumn; }
    QHBoxLayout *contentRow() const { return m_contentRow; }

private:
    Setting m_setting;
    QSpinBox *m_spinBox = nullptr;
    QVBoxLayout *m_textColumn = nullptr;
    QHBoxLayout *m_contentRow = nullptr;
};

// "file/FileSize": the diary size in megabytes above which opening shows the follow-up notice.
class KAVFileSizeConfigDialog : public KAVValueConfigDialog
{
    Q_OBJECT
public:
    explicit KAVFileSizeConfigDialog(QWidget *parent = nullptr);
};

// "foto/imagesize": the size in pixels to which imported photos are reduced.
class KAVFotoConfigDialog : public KAVValueConfigDialog
{
    Q_OBJECT
public:
    explicit KAVFotoConfigDialog(QWidget *parent = nullptr);
};

// "file/NumberOfBackups": how many backup files saving keeps.
class KAVBackupConfigDialog : public KAVValueConfigDialog
{
    Q_OBJECT
public:
    explicit KAVBackupConfigDialog(QWidget *parent = nullptr);
};
