#pragma once
// The content of the dock "Volltextsuche": the search text with its two options, and the
// reports that hold it, each with its categories and hit counts. A double-click on a result
// asks for the report's preview with the text highlighted (entryClicked).
#include <QWidget>

#include <functional>
#include <memory>

class KAVDocument;
class KAVSearchIndex;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class KAVSearchWidget : public QWidget
{
    Q_OBJECT
public:
    explicit KAVSearchWidget(QWidget *parent = nullptr);
    ~KAVSearchWidget() override;

    // Runs before every search; the main window lets the report editor hand over its edits.
    void setBeforeSearch(const std::function<void()> &beforeSearch) { m_beforeSearch = beforeSearch; }

    QLineEdit *searchField() const { return m_text; }
    QCheckBox *caseSensitivity() const { return m_case; }
    QCheckBox *wholeWord() const { return m_wholeWord; }
    QPushButton *searchButton() const { return m_search; }
    QTreeWidget *resultTree() const { return m_tree; }

public slots:
    void slotDocumentOpened(KAVDocument *document);
    void slotDocumentClosed(KAVDocument *document);

signals:
    void entryClicked(int entry_id, const QString &searchText, bool caseSensitive, bool wholeWord);

private slots:
    // Lists the reports holding the search text.
    void search();
    // Asks for the preview of the result's report.
    void openResult(QTreeWidgetItem *item, int column);

private:
    // The result columns as wide as their shown texts.
    void fitResultColumns();

    KAVDocument *m_document = nullptr;
    std::unique_ptr<KAVSearchIndex> m_index;
    std::function<void()> m_beforeSearch;
    QLineEdit *m_text = nullptr;
    QCheckBox *m_case = nullptr;
    QCheckBox *m_wholeWord = nullptr;
    QPushButton *m_search = nullptr;
    QTreeWidget *m_tree = nullptr;
};
