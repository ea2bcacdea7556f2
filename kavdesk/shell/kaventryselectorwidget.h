#pragma once
// "Bautagesberichte auswählen": which reports an output covers (the current one, all, all
// finished, all drafts, or a range of numbers), and for printing whether a PDF was asked for.
// It only records the choice; the main window fills it in and reads it back.
#include <QDialog>

#include <memory>

namespace Ui {
class KAVEntrySelectorWidgetClass;
}

class KAVEntrySelectorWidget : public QDialog
{
    Q_OBJECT
public:
    // Purpose 0 printing or PDF ("PDF speichern", "Drucken", "Abbrechen"), 1 the photo album
    // ("OK", "Abbrechen"); any other value shows "OK" and "Abbrechen" without a window icon.
    KAVEntrySelectorWidget(int purpose, QWidget *parent);
    ~KAVEntrySelectorWidget() override;

    void setInfoText(const QString &text);
    // 1 all, 2 all finished, 3 all drafts, 4 the current report, 5 a number range; any other
    // value checks none.
    void setSelectionMode(int mode);
    // The checked mode, 0 when none is.
    int selectionMode() const;
    void setFromNumberText(const QString &text);
    void setToNumberText(const QString &text);
    QString fromNumberText() const;
    QString toNumberText() const;

    // Set by "PDF speichern", cleared by "Drucken"; "OK" leaves it.
    bool pdfRequested = false;

private slots:
    void on_pushButtonOk_clicked();
    void on_pushButtonCancel_clicked();
    void on_pushButtonPrint_clicked();
    void on_pushButtonPDF_clicked();
    // The user typed a number: the range is chosen.
    void slot_entryNumberEdited();

private:
    std::unique_ptr<Ui::KAVEntrySelectorWidgetClass> m_ui;
};
