#pragma once
// The table models of a diary, all on the document's connection and children of the document:
// the master models (meta, project data, address lists, the two company lists, all reports,
// external report numbers), the twenty category models of each report in use, and the rows
// appended to them. Models with ids draw them from the document's id generator.
#include <QCoreApplication>
#include <QDate>
#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <memory>
#include <QSqlError>

class KAVAllEntryTableModel;
class QTextDocument;
class KAVDocument;
class KAVSqlTableModel;
class QSqlQuery;

class KAVDocumentModels
{
    Q_DECLARE_TR_FUNCTIONS(KAVDocumentModels)

public:
    explicit KAVDocumentModels(KAVDocument &document)
        : m_document(document)
    {
    }
    KAVDocumentModels(const KAVDocumentModels &) = delete;
    KAVDocumentModels &operator=(const KAVDocumentModels &) = delete;

    // The models of the tables not tied to a report; null until setupMasterModels and after
    // releaseModels. setupMasterModels builds only the missing ones.
    void setupMasterModels();
    void setupAddresslistModels(int addresslistId);
    KAVSqlTableModel *modelMeta() const { return m_modelMeta; }
    KAVSqlTableModel *modelKav() const { return m_modelKav; }
    KAVSqlTableModel *modelAddresslist() const { return m_modelAddresslist; }
    KAVSqlTableModel *modelCompany1() const { return m_modelCompany1; }
    KAVSqlTableModel *modelCompany2() const { return m_modelCompany2; }
    KAVAllEntryTableModel *modelEntryAll() const { return m_modelEntryAll; }
    KAVSqlTableModel *modelExternalEntryNumber() const { return m_modelExternalEntryNumber; }
    // The item model of an address list, built on first use; never null.
    KAVSqlTableModel *modelAddresslistItem(int addresslistId);
    // Deletes every model the document holds (unsubmitted edits are lost).
    void releaseModels();
    // The report texts of the table entry that are stored as rich text; deficiencies is plain
    // text.
    static const QStringList &richTextFields();
    // The column is one of them; every other text column holds plain text.
    static bool isRichTextField(const QString &table, const QString &field);
    // The text is a rich-text document as the editor stores it or a peer's exchange file carries
    // it: an HTML document that opens with its document type or <html> (after white space).
    // Any other text is plain, "<" and ">" in it included.
    static bool isRichTextDocument(const QString &text);
    // Where a text comes from: a diary (rich as ovx::isStoredRichText reads it: an HTML document,
    // or a fragment such as "<p>...</p>" that a diary written elsewhere holds), or an exchange file
    // of the mobile app, whose texts are plain but for rich-text documents (isRichTextDocument):
    // "<Keller>" and "a < b" typed on the device stay what they are.
    enum class TextSource { Diary, ExchangeFile };
    // The text unchanged when it is rich text as read for its source, else its HTML form (the
    // characters escaped) without paragraph margins.
    static QString richTextOf(const QString &text, TextSource source = TextSource::Diary);
    // The same for a run over many texts (most of them equal, empty above all): each distinct
    // text is converted once, with one document for all, the results kept while it lives; a
    // text of one simple paragraph (most report texts) is written into the paragraph frame that
    // document gives, the same HTML without parsing and writing a document.
    class RichTexts
    {
    public:
        explicit RichTexts(TextSource source);
        ~RichTexts();
        RichTexts(const RichTexts &) = delete;
        RichTexts &operator=(const RichTexts &) = delete;
        QString of(const QString &text);

    private:
        bool learnParagraph();
        TextSource m_source;
        QHash<QString, QString> m_converted;
        std::unique_ptr<QTextDocument> m_document;
        // A text of one simple paragraph is written into the frame the document gives it.
        bool m_paragraphKnown = false;
        QString m_paragraphHead;
        QString m_paragraphTail;
    };

    // The twenty category models of a report, created together on the first request.
    void ensureEntryModels(int entryId);
    // Drops the category models of a report that no view shows; the next request creates them
    // again and reads them from the file.
    void dropEntryModels(int entryId);
    // Rows written straight into their table, past the models (for imports, where a model would
    // keep every row pending), as the table's model would store them: the fields converted to
    // their column kinds. Table kinds: the report categories and the master tables whose model
    // the document holds (reports, project row, the two company lists, address lists). Each
    // statement is prepared once within the outermost transaction bracket, which holds the rows;
    // the models show them once they read their rows again. lastRowError tells why a call failed.
    // A new row: the id drawn from the table's generator, or the id given (one the caller drew,
    // drawTableIds, or a row's own id). The new id, or 0 when nothing was written (an unknown
    // table kind or column, no id, a failed statement).
    int insertTableRow(int tableKind, const QHash<QString, QVariant> &fields, int id = 0);
    // The same for the row of a report category of a new report whose models are not in use.
    int insertEntryRow(int tableKind, const QHash<QString, QVariant> &fields, int id = 0);
    // The named fields of the row with the id changed; false when nothing was changed.
    bool updateTableRow(int tableKind, int id, const QHash<QString, QVariant> &fields);
    const QSqlError &lastRowError() const { return m_rowError; }
    KAVSqlTableModel *modelEntryAttendee(int entryId);
    KAVSqlTableModel *modelEntryWorkforce(int entryId);
    KAVSqlTableModel *modelEntryTimeRecording(int entryId);
    KAVSqlTableModel *modelEntryDelay(int entryId);
    KAVSqlTableModel *modelEntryObstruction(int entryId);
    KAVSqlTableModel *modelEntryDfcy(int entryId);
    KAVSqlTableModel *modelEntryAcceptance(int entryId);
    KAVSqlTableModel *modelEntryPhoto1(int entryId);
    KAVSqlTableModel *modelEntryPhoto2(int entryId);
    KAVSqlTableModel *modelEntryPhoto3(int entryId);
    KAVSqlTableModel *modelEntryPhoto4(int entryId);
    KAVSqlTableModel *modelEntryPhoto5(int entryId);
    KAVSqlTableModel *modelEntryDirective(int entryId);
    KAVSqlTableModel *modelEntryAuxiliaryservice(int entryId);
    KAVSqlTableModel *modelEntryTelephoneNotice(int entryId);
    KAVSqlTableModel *modelEntryConcern(int entryId);
    KAVSqlTableModel *modelEntryConstructionmeasure(int entryId);
    KAVSqlTableModel *modelEntryConstructionmaterial(int entryId);
    KAVSqlTableModel *modelEntryScheduleddelivery(int entryId);
    KAVSqlTableModel *modelEntryEquipment(int entryId);

    // Appending: each returns the new row, left pending in its model, or -1.
    // appendEntry numbers the report after the highest one, widening the diary first when the
    // next number needs more digits; above 99999 it refuses with a message.
    int appendEntry();
    int appendEntryAttendee(int entryId);
    int appendEntryWorkforce(int entryId);
    int appendEntryTimeRecording(int entryId, int workforceId);
    int appendEntryDelay(int entryId);
    int appendEntryObstruction(int entryId);
    int appendEntryAcceptance(int entryId);
    int appendEntryDfcy(int entryId);
    int appendEntryDirective(int entryId);
    int appendEntryAuxiliaryservice(int entryId);
    int appendEntryConstructionmeasure(int entryId);
    int appendEntryConstructionmaterial(int entryId);
    int appendEntryScheduleddelivery(int entryId);
    int appendEntryTelephoneNotice(int entryId);
    int appendEntryConcern(int entryId);
    int appendEntryEquipment(int entryId);
    int appendEntryPhoto1(int entryId, const QDate &date, const QString &caption, int imageId);
    int appendEntryPhoto2(int entryId, const QDate &date, const QString &caption, int imageId);
    int appendEntryPhoto3(int entryId, const QDate &date, const QString &caption, int imageId);
    int appendEntryPhoto4(int entryId, const QDate &date, const QString &caption, int imageId);
    int appendEntryPhoto5(int entryId, const QDate &date, const QString &caption, int imageId);
    int appendAddresslist();
    int appendAddresslistItem(int addresslistId, bool active, bool bcc);
    int appendCompany1(const QString &type);
    int appendCompany2();
    // A new row of company list 1 or 2 (category 1 or 2) written to the diary at once, past the
    // pending edits of the list's model, which stay as they are; the model shows the row after
    // its next select, at once when nothing is pending. The new row's id; -1 when it could not
    // be written (the model's lastError tells why).
    int insertCompanyNow(int category, const QString &company, const QString &lastname, const QString &type);

    // After a rollback: drops pending edits and reads the master models and the category
    // models of the given reports again.
    void reloadModels(const QList<int> &entryIds);
    // The reports whose category models exist.
    QList<int> entryIdsInUse() const;
    // The category models a freeze looks at, in their order; only those that exist.
    QList<KAVSqlTableModel *> companyModelsOfEntry(int entryId) const;

private:
    friend class KAVReportOperations;
    // The report categories, in the order of the category model maps.
    enum EntryCategory {
        CatAttendee,
        CatWorkforce,
        CatTimeRecording,
        CatDelay,
        CatObstruction,
        CatDefect,
        CatAcceptance,
        CatPhoto1,
        CatPhoto2,
        CatPhoto3,
        CatPhoto4,
        CatPhoto5,
        CatDirective,
        CatAuxiliaryService,
        CatTelephoneNotice,
        CatConcern,
        CatConstructionMeasure,
        CatConstructionMaterial,
        CatScheduledDelivery,
        CatEquipment,
        EntryCategoryCount
    };

    KAVSqlTableModel *entryModel(EntryCategory category, int entryId);
    KAVSqlTableModel *createEntryModel(EntryCategory category, int entryId, bool read = true);
    // Connects a model's primeInsert to the id generator; its inserts then need a drawn id.
    void connectIdGenerator(KAVSqlTableModel *model);
    // Deletes every category model and empties the maps.
    void releaseEntryModels();
    // False when a write of it failed (what was written before stays).
    bool tidyEntryRows();
    // Appends a row of a report category at the end of the model (pos after the largest).
    int appendAtEnd(KAVSqlTableModel *model, QHash<QString, QVariant> values);
    int appendEntryPhoto(KAVSqlTableModel *model, int type, int entryId, const QDate &date,
                         const QString &caption, int imageId);
    // False after the predecessor question was answered No.
    bool confirmPredecessorNumbers(int highest, int width);

    KAVDocument &m_document;
    KAVSqlTableModel *m_modelMeta = nullptr;
    KAVSqlTableModel *m_modelKav = nullptr;
    KAVSqlTableModel *m_modelAddresslist = nullptr;
    QMap<int, KAVSqlTableModel *> m_modelAddresslistItems;
    KAVSqlTableModel *m_modelCompany1 = nullptr;
    KAVSqlTableModel *m_modelCompany2 = nullptr;
    KAVSqlTableModel *m_modelExternalEntryNumber = nullptr;
    KAVAllEntryTableModel *m_modelEntryAll = nullptr;
    // Per table kind of the rows written straight: the table, its columns with the kinds of its
    // model, and the insert and update statements for each set of columns written.
    struct TableRowLayout {
        QString table;
        QString escapedTable;
        QHash<QString, int> columns;
        QVector<int> kinds;
        QStringList escapedNames;
        QStringList placeholders;
        int idColumn = -1;
        QHash<QByteArray, QString> inserts;
        QHash<QByteArray, QString> updates;
    };
    // Null for a kind without a model to take it from.
    TableRowLayout *rowLayout(int tableKind);
    TableRowLayout *rowLayoutOf(int tableKind, KAVSqlTableModel *model);
    TableRowLayout *categoryRowLayout(int tableKind);
    QSqlQuery *rowStatement(const QString &sql);
    // Rows the statement changed; -1 when it failed (lastRowError).
    int runRowStatement(QSqlQuery *query);
    // A stored value as the statement binds it: a time or a local date-time as the text the
    // database driver writes for it (a time made once per value: the same few recur in many
    // rows, and formatting either costs more than writing the row); any other value as it is.
    QVariant boundValue(const QVariant &stored);
    QHash<int, TableRowLayout> m_rowLayouts;
    QHash<int, QString> m_timeTexts;
    QSqlError m_rowError;
    QMap<int, KAVSqlTableModel *> m_entryModels[EntryCategoryCount];
};
