#pragma once
// The photo editor's port over the open diary: pictures in table image, new sketches as a
// picture with a photo row of the report, the diary's changed state and KAVTextEditor.
#include "kavimageeditorport.h"

class KAVDocument;

class KAVDocumentImagePort : public KAVImageEditorPort
{
public:
    explicit KAVDocumentImagePort(KAVDocument *document);

    bool storeImage(int imageId, const QPixmap &picture, QString *error) override;
    // The picture and, for photo categories 1 to 3, its photo row captioned "Zeichnung" are
    // written in one transaction; the report's photo model is written with it.
    int insertSketch(int entryId, int photoCategory, const QPixmap &picture, QString *error) override;
    void setModified() override;
    std::unique_ptr<KAVTextEditorSession> createTextEditor(const QColor &colour, OvxTextEditorPurpose purpose, QWidget *parent) override;

private:
    KAVDocument *m_document;
};
