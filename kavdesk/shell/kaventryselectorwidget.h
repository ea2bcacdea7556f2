#pragma once
// "Bautagesberichte auswählen": which reports an output covers (the current one, all, all
// finished, all drafts, or a range of numbers), and for printing whether a PDF was asked for.
// It only records the choice; the main window fills it in and reads it back.
#include <QDialog>

#include <QList>

#include <memory>

class QRadioButton;

namespace Ui {
class KAVEntrySelectorWidgetClass;
}

// Which reports the chooser covers.
enum class KAVReportChoice { None, All, Finished, Drafts, Current, NumberRange };

// What the chosen reports are for: printing or PDF ("PDF speichern", "Drucken", "Abbrechen"),
// or the photo album ("OK", "Abbrechen").
enum class KAVReportChooserPurpose { Output, PhotoAlbum };

class KAVEntrySelectorWidget : public QDialog
{
    Q_OBJECT
public:
    KAVEntrySelectorWidget(KAVReportChooserPurpose purpose, QWidget *parent);
    ~KAVEntrySelectorWidget() override;

    void setInfoText(const QString &text);
    // None checks no choice.
    void setSelectionMode(KAVReportChoice mode);
    // The checked choice, None when none is.
    KAVReportChoice selectionMode() const;
    void setFromNumberText(const QString &text);
    void setToNumberText(const QString &text);
    QString fromNumberText() const;
    QString toNumberText() const;

    // Set by "PDF speichern", cleared by "Drucken"; "OK" leaves it.
    bool pdfRequested = false;

private:
    QList<QRadioButton *> choiceButtons() const;

    std::unique_ptr<Ui::KAVEntrySelectorWidgetClass> m_ui;
};
