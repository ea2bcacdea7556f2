/*
 * Connects the photo editor to an open document: it stores edited pictures, adds new sketches,
 * marks the document as changed and creates text editors. Failures come back as a return value
 * plus a text in *error, which must point to a string. The document is held as a plain pointer, is
 * used without a null check and has to outlive this object.
 */
#include "kavdocumentimageport.h"

#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "kavdocumentimages.h"
#include "kavphototransaction.h"
#include "kavsqltablemodel.h"
#include "kavtexteditor.h"

#include <QCoreApplication>
#include <QSqlError>

namespace {
QString databaseError(const KAVDocument *document)
{
    return document->connection().lastError().text();
}
} // namespace

KAVDocumentImagePort::KAVDocumentImagePort(KAVDocument *document)
    : m_document(document)
{
}

bool KAVDocumentImagePort::storeImage(int imageId, const QPixmap &picture, QString *error)
{
    // The document's storeImage() reports success as 0, which is turned into true here.
    if (m_document->images().storeImage(imageId, picture, false) == 0)
        return true;
    *error = m_document->images().lastImageError();
    return false;
}

int KAVDocumentImagePort::insertSketch(int entryId, int photoCategory, const QPixmap &picture, QString *error)
{
    KAVSqlTableModel *photos = nullptr;
    int imageId = -1;
    // The lambda's result decides whether the transaction succeeds, so each failing step returns
    // false. photos and imageId live outside it because the code after the transaction needs them.
    const bool ok = kavInDocumentTransaction(m_document, [&] {
        imageId = m_document->images().insertImage(picture);
        if (imageId <= 0) {
            *error = m_document->images().lastImageError();
            return false;
        }
        // For a category outside 1 to 3 the picture alone is the whole job, and the transaction
        // ends successfully without a photo row.
        if (photoCategory < 1 || photoCategory > 3)
            return true;
        // A sketch belongs to the day of its report.
        const QDate reportDate = kavReportDate(m_document, entryId);
        const QDate date = reportDate.isValid() ? reportDate : QDate::currentDate();
        const QString caption = QCoreApplication::translate("KAVImageEditorWidget", "Zeichnung");
        int row = -1;
        switch (photoCategory) {
        case 1:
            row = m_document->models().appendEntryPhoto1(entryId, date, caption, imageId);
            photos = m_document->models().modelEntryPhoto1(entryId);
            break;
        case 2:
            row = m_document->models().appendEntryPhoto2(entryId, date, caption, imageId);
            photos = m_document->models().modelEntryPhoto2(entryId);
            break;
        default:
            row = m_document->models().appendEntryPhoto3(entryId, date, caption, imageId);
            photos = m_document->models().modelEntryPhoto3(entryId);
            break;
        }
        if (row >= 0 && photos && photos->submitAllFetched())
            return true;
        if (photos)
            *error = photos->lastError().text();
        return false;
    });
    if (ok)
        return imageId;
    // This fallback is used when no step left a message, for instance when the transaction itself
    // failed. Text already in *error on entry would count as such a message.
    if (error->isEmpty())
        *error = databaseError(m_document);
    // The photo model shows what the file holds again.
    if (photos)
        photos->select();
    return -1;
}

void KAVDocumentImagePort::setModified()
{
    m_document->changes().mark();
}

std::unique_ptr<KAVTextEditorSession> KAVDocumentImagePort::createTextEditor(const QColor &colour, OvxTextEditorPurpose purpose,
                                                                             QWidget *parent)
{
    return std::make_unique<KAVTextEditorSessionOf<KAVTextEditor>>(colour, purpose, parent);
}
