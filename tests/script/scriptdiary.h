/*
 * Fills a diary with fixed rows, opens it and then adds photos through the open document. The
 * order matters: the image folder must be there before pictures go in, and each photo row needs
 * the id that insertImage() returned.
 */
#pragma once
// A diary for the script tests, opened with its image folder.
#include "diaryfixture.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "kavdocumentimages.h"

#include <QColor>
#include <QPixmap>

// A diary "Haus Sonnenhang" with report 1 (number 0001): texts, a delay with its company,
// a workforce row, and photos with pictures.
struct ScriptDiary {
    ovxtest::DiaryFixture diary;
    // Stays null when opening fails; imageIds is then empty too, so tests should check this first.
    KAVDocument *doc = nullptr;
    QList<int> imageIds;

    explicit ScriptDiary(int photos = 2)
    {
        diary.insert("kav", {{"id", 1}, {"name", "Haus Sonnenhang"}});
        diary.insert("company", {{"id", 50}, {"category", 2}, {"company", "Beton AG"}, {"type", "Rohbau"},
                                 {"telephone", "0711 123"}, {"pos", 1}});
        diary.insert("entry", {{"id", 1}, {"number", "0001"}, {"inspection_date", "2024-03-05"},
                               {"progress", "Die Decke wurde betoniert. Beton C25/30 geliefert."},
                               {"special_incidents", "Kran ausgefallen"}});
        diary.insert("entry_progress", {{"id", 10}, {"entry_id", 1}, {"type", 1},
                                        {"description", "Lieferung Beton verspätet"}, {"company_id", 50}, {"pos", 1}});
        diary.insert("entry_workforce", {{"id", 30}, {"entry_id", 1}, {"company_id", 50}, {"person_count", 4},
                                         {"person_type", "Maurer"}, {"pos", 1}});
        doc = diary.open();
        if (!doc)
            return;
        doc->models().setupMasterModels();
        doc->images().createImageFolder();
        QPixmap picture(64, 48);
        for (int i = 0; i < photos; ++i) {
            // The remainder keeps red between 40 and 239, and neighbouring pictures differ in
            // colour.
            picture.fill(QColor(40 + i % 200, 90, 160));
            const int id = doc->images().insertImage(picture);
            imageIds << id;
            // Types run from 1 to 5 and start again: the sixth photo (i = 5) has id 105, type 1,
            // caption "Foto 6" and pos 6.
            diary.insert("entry_photo", {{"id", 100 + i}, {"entry_id", 1}, {"type", 1 + i % 5}, {"photo_image_id", id},
                                         {"caption", QString("Foto %1").arg(i + 1)}, {"comment", "Kommentar"},
                                         {"pos", i + 1}, {"date", "2024-03-05"}});
        }
    }
};
