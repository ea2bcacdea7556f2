/*
 * Runs a full-text search over the open document and shows the hits as a tree of reports with
 * their categories. Opening a document creates the index and enables the panel; closing it drops
 * index and results again, so search() has something to ask only in between. The entry id stored
 * in each tree item links the two halves: search() writes it, and openResult() sends it on with
 * the search text and options through entryClicked.
 */
#include "kavsearchwidget.h"

#include "windowport.h"
#include "kavdocument.h"
#include "kavreportnumbers.h"
#include "kavsearchindex.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
const QString ResultIcon = QStringLiteral(":/KAVMainWindow/Resources/icon-einstellungen-suchen.png");
} // namespace

KAVSearchWidget::KAVSearchWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("KAVSearchWidgetClass"));
    setWindowTitle(tr("Volltextsuche"));
    resize(340, 400);
    setMinimumSize(340, 400);

    auto *top = new QVBoxLayout(this);
    top->setObjectName(QStringLiteral("vboxLayout"));
    top->setSpacing(6);
    top->setContentsMargins(11, 11, 11, 11);

    auto *searchBox = new QGroupBox(tr("Suchtext"), this);
    searchBox->setObjectName(QStringLiteral("groupBox"));
    auto *grid = new QGridLayout(searchBox);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(6);
    grid->setContentsMargins(11, 11, 11, 11);
    auto *label = new QLabel(tr("Bitte geben Sie hier den gewünschten Suchtext ein und klicken Sie auf \"Suchen\"."),
                             searchBox);
    label->setObjectName(QStringLiteral("label"));
    label->setWordWrap(true);
    grid->addWidget(label, 0, 0, 1, 2);
    m_text = new QLineEdit(searchBox);
    m_text->setObjectName(QStringLiteral("lineEditSearchText"));
    grid->addWidget(m_text, 1, 0, 1, 2);
    m_case = new QCheckBox(tr("Groß-/Kleinschreibung beachten"), searchBox);
    m_case->setObjectName(QStringLiteral("checkBoxCaseSensitivity"));
    grid->addWidget(m_case, 2, 0, 1, 2);
    m_wholeWord = new QCheckBox(tr("Ganzes Wort suchen"), searchBox);
    m_wholeWord->setObjectName(QStringLiteral("checkBoxWholeWord"));
    grid->addWidget(m_wholeWord, 3, 0);
    grid->addItem(new QSpacerItem(191, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 4, 0);
    m_search = new QPushButton(tr("Suchen"), searchBox);
    m_search->setObjectName(QStringLiteral("pushButtonSearch"));
    grid->addWidget(m_search, 4, 1);
    top->addWidget(searchBox);

    auto *resultBox = new QGroupBox(tr("Suchergebnis"), this);
    resultBox->setObjectName(QStringLiteral("groupBox_2"));
    auto *resultGrid = new QGridLayout(resultBox);
    resultGrid->setObjectName(QStringLiteral("gridLayout1"));
    resultGrid->setSpacing(6);
    resultGrid->setContentsMargins(11, 11, 11, 11);
    m_tree = new QTreeWidget(resultBox);
    m_tree->setObjectName(QStringLiteral("treeWidgetResult"));
    // Stands only until a document is opened; slotDocumentOpened() then sets two titled columns.
    m_tree->setHeaderLabels({QStringLiteral("1")});
    resultGrid->addWidget(m_tree, 0, 0);
    top->addWidget(resultBox);

    // Disabling the case option leaves its check mark as it was, and search() and openResult()
    // still pass that value on.
    connect(m_wholeWord, &QCheckBox::toggled, m_case, &QWidget::setDisabled);
    connect(m_search, &QPushButton::clicked, this, &KAVSearchWidget::search);
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, &KAVSearchWidget::openResult);
    // A category opened below a report may be wider than the reports.
    connect(m_tree, &QTreeWidget::itemExpanded, this, &KAVSearchWidget::fitResultColumns);
    // Without a document there is nothing to search, so the panel stays disabled until
    // slotDocumentOpened().
    setEnabled(false);
}

// Defined here because the header only forward-declares KAVSearchIndex, and the unique_ptr needs
// the complete type to delete it.
KAVSearchWidget::~KAVSearchWidget() = default;

// Assigning the new index deletes one left from an earlier document. The document itself is only
// pointed to, not owned, so slotDocumentClosed() has to run before it goes away.
void KAVSearchWidget::slotDocumentOpened(KAVDocument *document)
{
    m_document = document;
    m_index = std::make_unique<KAVSearchIndex>(document);
    setEnabled(true);
    m_tree->setColumnCount(2);
    m_tree->setHeaderLabels({tr("Ergebnis"), tr("Anzahl")});
    m_tree->setColumnWidth(0, 170);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

// The index was built on the document, so it is released together with the pointer. The argument
// is ignored: whichever document is named, the current one is let go.
void KAVSearchWidget::slotDocumentClosed(KAVDocument *)
{
    m_tree->clear();
    setEnabled(false);
    m_document = nullptr;
    m_index.reset();
}

// The old results go first, so a rejected search leaves an empty tree. The text is not trimmed: a
// single space passes the empty check and is searched for.
void KAVSearchWidget::search()
{
    m_tree->clear();
    const QString text = m_text->text();
    if (text.isEmpty()) {
        ovx::warning(this, tr("Hinweis"), tr("Sie haben keinen Suchbegriff eingegeben!"), ovx::BoxButton::Ok);
        return;
    }
    if (!m_document || !m_index)
        return;
    // Has to come before the index is asked, so that edits handed over here can still count in
    // this search.
    if (m_beforeSearch)
        m_beforeSearch();
    const QIcon icon(ResultIcon);
    const QList<KAVSearchResult> results = m_index->search(text, m_case->isChecked(), m_wholeWord->isChecked());
    QList<QTreeWidgetItem *> items;
    for (const KAVSearchResult &result : results) {
        auto *report = new QTreeWidgetItem;
        report->setText(0, tr("Bericht %1").arg(m_document->numbers().entryNumberWithUserId(result.row), 0, QLatin1Char(' ')));
        report->setText(1, QString::number(result.total));
        report->setIcon(0, icon);
        report->setData(0, Qt::UserRole, result.entryId);
        report->setData(0, Qt::UserRole + 1, 1);
        for (int category = 0; category < KAVSearchIndex::CategoryCount; ++category) {
            // Categories without hits get no line: a report with 2 hits in one category and 0 in
            // the others has one child showing 2.
            if (result.counts.at(category) <= 0)
                continue;
            auto *child = new QTreeWidgetItem(report);
            child->setText(0, KAVSearchIndex::categoryTitle(category));
            child->setText(1, QString::number(result.counts.at(category)));
            child->setIcon(0, icon);
            // The child carries its report's id, so a double-click on a category opens the same
            // report as one on its parent.
            child->setData(0, Qt::UserRole, result.entryId);
            child->setData(0, Qt::UserRole + 1, 1);
        }
        items.append(report);
    }
    // The report items were created without a parent; from here the tree owns them and deletes
    // them in clear().
    m_tree->addTopLevelItems(items);
    fitResultColumns();
}

void KAVSearchWidget::fitResultColumns()
{
    // Every result whole, in the words of the language of the moment; the tree scrolls sideways
    // when the panel is narrower.
    for (int column = 0; column < m_tree->columnCount(); ++column)
        m_tree->resizeColumnToContents(column);
}

// Text and options are read from the controls at the double-click, not kept from the search, so a
// field changed since then decides what is highlighted.
void KAVSearchWidget::openResult(QTreeWidgetItem *item, int column)
{
    if (!item || column == -1)
        return;
    // The preview marks a date typed with a two-digit year where it shows it.
    emit entryClicked(item->data(0, Qt::UserRole).toInt(), KAVSearchIndex::shownForm(m_text->text()),
                      m_case->isChecked(), m_wholeWord->isChecked());
}
