/*
 * Builds a small diary with two reports and opens the image manager widget on the first of them.
 * Photos and defects are inserted straight into the database, then open() creates the widget,
 * which select() and the tests work on. Photos added through addPhoto() belong to the fixture's
 * category, the same one the widget is opened with.
 */
#include "managerfixture.h"

#include "filechooser.h"
#include "fixtures.h"
#include "kavdocument.h"
#include "kavdocumentmodels.h"
#include "kavdocumentimages.h"
#include "kavphotofiles.h"
#include "kavsqltablemodel.h"
#include "kavtableview.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>

namespace phototest {

// The rows go in before the diary is opened, and entrycounter matches the two reports. doc can be
// null if opening fails, so the models are set up only when it exists.
ManagerFixture::ManagerFixture(int category)
    : category(category)
{
    diary.insert("kav", {{"id", 1}, {"name", "Schule"}, {"entrycounter", 2}});
    diary.insert("entry", {{"id", ManagedReport}, {"number", "007"}, {"user_id", "MK"}, {"inspection_date", "2024-03-04"},
                           {"locked", 0}});
    diary.insert("entry", {{"id", OtherReport}, {"number", "008 (Entwurf)"}, {"user_id", ""},
                           {"inspection_date", "2024-03-05"}, {"locked", 0}});
    doc = diary.open();
    if (doc)
        doc->models().setupMasterModels();
}

ManagerFixture::~ManagerFixture()
{
    // The widget was given doc, so it goes first. The file chooser is global and would otherwise
    // reach into the next test.
    manager.reset();
    ovx::setFileChooser({});
}

// With imageId 0 a plain picture is stored first; another id lets several photos share one image.
int ManagerFixture::addPhoto(const QString &caption, const QSize &size, int imageId)
{
    if (imageId == 0) {
        QPixmap picture(size);
        picture.fill(Qt::darkGreen);
        imageId = doc->images().insertImage(picture);
    }
    const int id = m_nextPhotoId++;
    // Positions count from 1 within the category: after two photos the next gets 3.
    const int pos = count("SELECT count(*) FROM entry_photo WHERE entry_id = ? AND type = ?", {ManagedReport, category}) + 1;
    diary.insert("entry_photo", {{"id", id}, {"entry_id", ManagedReport}, {"pos", pos}, {"type", category},
                                 {"photo_image_id", imageId}, {"caption", caption}, {"comment", ""},
                                 {"date", "2024-03-04"}, {"relation_id", -1}});
    return id;
}

int ManagerFixture::addDefect(int id, const QString &description, int imageCount, int companyId)
{
    diary.insert("entry_progress", {{"id", id}, {"entry_id", ManagedReport}, {"type", 4}, {"description", description},
                                    {"image_cnt", imageCount}, {"company_id", companyId}, {"date", ""}, {"pos", id}});
    return id;
}

KAVImageManagerWidget *ManagerFixture::open()
{
    manager = std::make_unique<KAVImageManagerWidget>(category);
    manager->slotDocumentOpened(doc);
    manager->setCategoryAndEntry(category, ManagedReport);
    manager->resize(1035, 554);
    manager->show();
    // Handles the pending show and layout events before the test touches the widget.
    QApplication::processEvents();
    return manager.get();
}

int ManagerFixture::count(const QString &sql, const QVariantList &values)
{
    return diary.scalar(sql, values).toInt();
}

QStringList ManagerFixture::column(const QString &sql, const QVariantList &values)
{
    return ovxtest::columnValues(diary.db(), sql, values);
}

void ManagerFixture::select(const QList<int> &rows, int current)
{
    KAVTableView *grid = manager->grid();
    grid->clearSelection();
    QAbstractItemModel *model = grid->model();
    for (int row : rows)
        grid->selectionModel()->select(model->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // NoUpdate moves the current cell without changing the rows selected above.
    grid->selectionModel()->setCurrentIndex(model->index(current, 5), QItemSelectionModel::NoUpdate);
}

QByteArray markedJpeg(int width, int height)
{
    const QImage image = ovxtest::markedPicture(width, height);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return bytes;
}

// True only if the file opened and took the full byte count.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace phototest
