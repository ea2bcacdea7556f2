#pragma once
// A diary with report 10 ("007" by "MK") and report 20, and a photo manager over one category of
// report 10; photos are inserted with pictures of their own. File choices are answered by the
// test.
#include "diaryfixture.h"
#include "kavimagemanagerwidget.h"

#include <QImage>
#include <memory>

class KAVDocument;

namespace phototest {

constexpr int ManagedReport = 10;
constexpr int OtherReport = 20;

class ManagerFixture
{
public:
    explicit ManagerFixture(int category = 1);
    ~ManagerFixture();

    // A photo row of the category at the end of report 10 with a picture of that size; its row id.
    int addPhoto(const QString &caption, const QSize &size = QSize(400, 300), int imageId = 0);
    // A defect of report 10; its id.
    int addDefect(int id, const QString &description, int imageCount, int companyId = 0);
    // Builds the manager (after the rows above) for report 10, shown offscreen.
    KAVImageManagerWidget *open();
    int count(const QString &sql, const QVariantList &values = QVariantList());
    QStringList column(const QString &sql, const QVariantList &values = QVariantList());
    // Selects the model rows, the last one current.
    void select(const QList<int> &rows, int current);

    ovxtest::DiaryFixture diary;
    KAVDocument *doc = nullptr;
    int category;
    std::unique_ptr<KAVImageManagerWidget> manager;

private:
    int m_nextPhotoId = 100;
};

// JPEG bytes of a picture whose top-left quarter is red.
QByteArray markedJpeg(int width, int height);
bool writeBytes(const QString &path, const QByteArray &bytes);

} // namespace phototest
