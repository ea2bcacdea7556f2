#pragma once
// The print-preview dock of the main window: pages stored as QPicture files, each replayed on
// a white A4 sheet, browsed with previous and next (no wrap-around). It leaves the files on
// disk.
#include "kavprintingservice.h"

#include <QPicture>
#include <QStringList>
#include <QWidget>

#include <memory>

namespace Ui {
class KAVPrintPreviewWidgetClass;
}

// One A4 sheet (hundredths of a millimetre mapped onto the widget) with a picture played on it.
class KAVPrintPreviewA4PageWidget : public QWidget
{
    Q_OBJECT
public:
    explicit KAVPrintPreviewA4PageWidget(QWidget *parent = nullptr);

    // A null name gives an empty sheet.
    void setPicture(const QString &fileName);
    const QPicture &picture() const { return m_picture; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPicture m_picture;
};

class KAVPrintPreviewWidget : public KAVPrintPreviewView
{
    Q_OBJECT
public:
    explicit KAVPrintPreviewWidget(QWidget *parent = nullptr);
    ~KAVPrintPreviewWidget() override;

    void setPages(const QStringList &files) override;
    void showPage(int index);
    int currentPage() const { return m_currentPage; }
    QString pageLabelText() const;
    KAVPrintPreviewA4PageWidget *pageWidget() const { return m_page; }

private slots:
    void showNextPage();
    void showPreviousPage();

private:
    std::unique_ptr<Ui::KAVPrintPreviewWidgetClass> ui;
    int m_currentPage = -1;
    QStringList m_files;
    KAVPrintPreviewA4PageWidget *m_page = nullptr;
};
