/*
 * Replays stored QPicture pages on a white sheet inside a scroll area. setPages() takes a new list
 * and opens its first page; the buttons go through showPage(), which alone loads a file and
 * updates the label.
 */
#include "kavprintpreviewwidget.h"

#include "ui_kavprintpreviewwidget.h"

#include <QPainter>

KAVPrintPreviewA4PageWidget::KAVPrintPreviewA4PageWidget(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    // 630 by 891 has the proportions of 21000 by 29700, so the sheet is not distorted at this
    // size.
    setMinimumSize(630, 891);
}

QSize KAVPrintPreviewA4PageWidget::sizeHint() const
{
    return minimumSize();
}

void KAVPrintPreviewA4PageWidget::setPicture(const QString &fileName)
{
    m_picture = QPicture();
    if (!fileName.isNull())
        m_picture.load(fileName);
    update();
}

void KAVPrintPreviewA4PageWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Pictures are drawn in these units whatever the widget's size. At 630 pixels wide, 100 units
    // become 3 pixels.
    painter.setWindow(0, 0, 21000, 29700);
    painter.fillRect(QRect(0, 0, 21000, 29700), Qt::white);
    if (!m_picture.isNull())
        m_picture.play(&painter);
}

KAVPrintPreviewWidget::KAVPrintPreviewWidget(QWidget *parent)
    : KAVPrintPreviewView(parent)
    , ui(std::make_unique<Ui::KAVPrintPreviewWidgetClass>())
{
    ui->setupUi(this);
    connect(ui->pushButtonNext, &QPushButton::clicked, this, &KAVPrintPreviewWidget::showNextPage);
    connect(ui->pushButtonPrev, &QPushButton::clicked, this, &KAVPrintPreviewWidget::showPreviousPage);
    m_page = new KAVPrintPreviewA4PageWidget;
    ui->scrollArea->setWidget(m_page);
    m_page->resize(m_page->sizeHint());
}

// Defined here because the unique_ptr needs the complete Ui class to delete it.
KAVPrintPreviewWidget::~KAVPrintPreviewWidget() = default;

QString KAVPrintPreviewWidget::pageLabelText() const
{
    return ui->labelPage->text();
}

void KAVPrintPreviewWidget::setPages(const QStringList &files)
{
    // With an empty list showPage(0) returns early and -1 stays, so neither button does anything.
    m_currentPage = -1;
    m_files = files;
    m_page->setPicture(QString());
    showPage(0);
}

void KAVPrintPreviewWidget::showPage(int index)
{
    if (index < 0 || index >= m_files.size())
        return;
    m_currentPage = index;
    m_page->setPicture(m_files.at(index));
    ui->labelPage->setText(tr("<b>Seite %1/%2</b>").arg(index + 1).arg(m_files.size()));
}

void KAVPrintPreviewWidget::showNextPage()
{
    if (m_currentPage < m_files.size() - 1)
        showPage(m_currentPage + 1);
}

void KAVPrintPreviewWidget::showPreviousPage()
{
    if (m_currentPage >= 1)
        showPage(m_currentPage - 1);
}
