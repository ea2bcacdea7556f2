#pragma once
// The modal preview of a printout's page images: one page at a time scaled to the window's
// width, previous and next wrapping around. It owns the page files and removes them when it
// is destroyed.
#include <QDialog>
#include <QStringList>

class QLabel;
class QPushButton;
class QScrollArea;

class COvxPrintPreview : public QDialog
{
    Q_OBJECT
public:
    COvxPrintPreview(QWidget *parent, const QStringList &pageFiles);
    ~COvxPrintPreview() override;

    void show_page(int index);
    int currentPage() const { return m_currentPage; }
    QString pageText() const;

public slots:
    void next();
    void previous();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QStringList m_pageFiles;
    QScrollArea *m_scrollArea = nullptr;
    QLabel *m_pageLabel = nullptr;
    QPushButton *m_previousButton = nullptr;
    QPushButton *m_nextButton = nullptr;
    QPushButton *m_okButton = nullptr;
    int m_currentPage = 0;
};
