/*
 * Pages through image files in a dialog and deletes them from disk when it is destroyed. next()
 * and previous() move m_currentPage and then call show_page(), which reads the file afresh and
 * puts a new label into the scroll area. showEvent() and resizeEvent() call it as well, so the
 * picture follows the window's width. No decoded picture is kept between calls, so the files have
 * to stay on disk while the dialog lives.
 */
#include "covxprintpreview.h"

#include "ovxhelpers.h"
#include "ovxpicture.h"
#include "ovxwidgethelpers.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

COvxPrintPreview::COvxPrintPreview(QWidget *parent, const QStringList &pageFiles)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_pageFiles(pageFiles)
{
    setWindowTitle(tr("Druck-Ansicht"));
    setWindowIcon(QIcon(QStringLiteral(":/KAVMainWindow/Resources/2 Drucken/01-drucken-seitenvorchau.ico")));

    m_previousButton = new QPushButton(this);
    m_previousButton->setObjectName(QStringLiteral("previousButton"));
    m_previousButton->setFlat(true);
    m_previousButton->setIcon(QIcon(QStringLiteral(":/KAVMainWindow/Resources/icon-navigation-vor.png")));
    m_nextButton = new QPushButton(this);
    m_nextButton->setObjectName(QStringLiteral("nextButton"));
    m_nextButton->setFlat(true);
    m_nextButton->setIcon(QIcon(QStringLiteral(":/KAVMainWindow/Resources/icon-navigation-zurueck.png")));
    for (QPushButton *button : {m_previousButton, m_nextButton})
        button->setFixedSize(button->iconSize() + QSize(4, 4));
    m_pageLabel = new QLabel(tr("Seite 0/0"), this);
    QFont bold = m_pageLabel->font();
    bold.setBold(true);
    m_pageLabel->setFont(bold);

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setBackgroundRole(QPalette::Dark);
    m_scrollArea->setAlignment(Qt::AlignCenter);

    m_okButton = new QPushButton(QIcon(QStringLiteral(":/KAVMainWindow/Resources/icon-allgemein-ok.png")),
                                 tr("OK"), this);
    m_okButton->setObjectName(QStringLiteral("okButton"));

    auto *top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(2);
    top->addWidget(m_previousButton);
    top->addWidget(m_pageLabel);
    top->addWidget(m_nextButton);
    top->addStretch();
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(m_okButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_scrollArea);
    layout->addLayout(bottom);

    connect(m_nextButton, &QPushButton::clicked, this, &COvxPrintPreview::next);
    connect(m_previousButton, &QPushButton::clicked, this, &COvxPrintPreview::previous);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
}

COvxPrintPreview::~COvxPrintPreview()
{
    for (const QString &file : qAsConst(m_pageFiles))
        QFile::remove(file);
}

QString COvxPrintPreview::pageText() const
{
    return m_pageLabel->text();
}

// Leaves m_currentPage as it is; next() and previous() set it before they call here.
void COvxPrintPreview::show_page(int index)
{
    // Returns before beginBusy(), so the busy state is not left without its endBusy(). With an
    // empty list even page 0 stops here and the label keeps "Seite 0/0".
    if (index < 0 || index >= m_pageFiles.size())
        return;
    beginBusy(this);
    auto *page = new QLabel;
    // A page picture that cannot be read stands as a placeholder saying why.
    QString reason;
    const QImage picture = OvxPicture::readFile(m_pageFiles.at(index), 0, &reason);
    // An 800 pixel wide scroll area gives a 768 pixel wide picture. The floor of 1 matters at 32
    // pixels and below, because scaling to a width of 0 or less yields a null pixmap.
    if (!picture.isNull())
        page->setPixmap(QPixmap::fromImage(picture).scaledToWidth(qMax(1, m_scrollArea->width() - 32), Qt::SmoothTransformation));
    else
        page->setPixmap(QPixmap::fromImage(OvxPicture::placeholder(reason)));
    // The scroll area deletes the label it held before and owns the new one. It sizes the label
    // from its size hint at this moment, so the pixmap has to be set first.
    m_scrollArea->setWidget(page);
    m_pageLabel->setText(tr("Seite %1/%2").arg(index + 1).arg(m_pageFiles.size()));
    endBusy(this);
}

void COvxPrintPreview::next()
{
    if (m_pageFiles.isEmpty())
        return;
    // With three pages, 0 goes to 1 and 2 goes back to 0.
    m_currentPage = m_currentPage + 1 >= m_pageFiles.size() ? 0 : m_currentPage + 1;
    show_page(m_currentPage);
}

void COvxPrintPreview::previous()
{
    if (m_pageFiles.isEmpty())
        return;
    // With three pages, 0 goes to 2. For an empty list this would give -1, hence the check above.
    m_currentPage = m_currentPage - 1 < 0 ? m_pageFiles.size() - 1 : m_currentPage - 1;
    show_page(m_currentPage);
}

void COvxPrintPreview::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    show_page(m_currentPage);
}

void COvxPrintPreview::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    resizeToScreen(this, 70, 70, true);
    // Draws the page even when the resizing above brings no resize event.
    show_page(m_currentPage);
}
