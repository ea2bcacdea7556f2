#pragma once
// The full-text search over the reports of the open diary: every searched value of every
// report, read from the diary in one pass per table and kept until the diary changes, and the
// matching of a search text against it by report and category (the nine categories of the
// search dock). Rich text is searched as the text it shows.
#include <QHash>
#include <QList>
#include <QString>
#include <QVector>

class KAVDocument;

struct KAVSearchResult {
    int entryId = 0;
    // The report's row in the document's model of all reports.
    int row = -1;
    int total = 0;
    // Hit counts of the nine categories, in their order.
    QVector<int> counts;
};

class KAVSearchIndex
{
public:
    static constexpr int CategoryCount = 9;

    explicit KAVSearchIndex(KAVDocument *document);

    // The reports with hits, in the order of the model of all reports. Reads the diary again
    // first when it changed since the last search.
    QList<KAVSearchResult> search(const QString &text, bool caseSensitive, bool wholeWord);
    // Forgets what was read (the diary was opened anew).
    void invalidate() { m_version = -1; }

    // The translated title of a category (0 to 8).
    static QString categoryTitle(int category);
    // Rich text as the text it shows, as stored values are matched.
    static QString plainText(const QString &storedText);
    // The search text as the program shows it: a whole date typed with a two-digit year in the
    // four-digit form (ovx::shortDateText), any other text unchanged.
    static QString shownForm(const QString &text);

private:
    // One searched value: a text (dates as shown, with the other accepted forms one a line in
    // alternate), or the id of a company (matched by its last name, company name or type).
    struct Value {
        QString text;
        QString alternate;
        int companyId = -1;
    };
    struct Report {
        int id = 0;
        int row = -1;
        QVector<Value> values[CategoryCount];
    };
    struct Company {
        QString lastname;
        QString company;
        QString type;
    };

    bool load();
    qint64 changeCount() const;

    KAVDocument *m_document;
    qint64 m_version = -1;
    // The language whose date forms were read.
    QString m_localeName;
    QVector<Report> m_reports;
    QHash<int, Company> m_companies;
};
