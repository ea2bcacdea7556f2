#include "printfixture.h"

#include "covxconfig.h"
#include "dialogrunner.h"
#include "kavresources.h"
#include "ovxprintsupport.h"
#include "ovxtest.h"

#include <QBuffer>
#include <QDialog>
#include <QImage>
#include <QLocale>
#include <QProcess>
#include <QSettings>

namespace printtest {

PdfAnswer::PdfAnswer(const QString &path)
    : answer(path)
{
    ovx::setPdfFileAsker([this](QWidget *, const QString &, const QString &start, const QString &) {
        startPaths << start;
        return answer;
    });
}

PdfAnswer::~PdfAnswer()
{
    ovx::setPdfFileAsker({});
}

PrintDiary::PrintDiary(const QVariantMap &kav)
{
    QVariantMap row{{"id", 1},
                    {"name", "Neubau Halle 3"},
                    {"logo_align", 0},
                    {"headline_left", "Bauherr Muster"},
                    {"headline_center", "Bautagebuch"},
                    {"headline_right", "Projekt 4711"},
                    {"footer_left", "Fuss links"},
                    {"footer_center", "Fuss Mitte"},
                    {"footer_right", "Fuss rechts"},
                    {"createdate", "2024-01-01"},
                    {"display_empty_categories", 0}};
    for (auto it = kav.constBegin(); it != kav.constEnd(); ++it)
        row.insert(it.key(), it.value());
    diary.insert(QStringLiteral("kav"), row);
    doc = diary.open();
}

qint64 PrintDiary::insertImage(int width, int height, Qt::GlobalColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return diary.insert(QStringLiteral("image"), {{"image", bytes},
                                                 {"image_ct", "image/jpeg"},
                                                 {"image_width", width},
                                                 {"image_height", height},
                                                 {"thumbnail", bytes},
                                                 {"thumbnail_ct", "image/jpeg"},
                                                 {"thumbnail_width", width},
                                                 {"thumbnail_height", height}});
}

void PrintTestCase::initTestCase()
{
    kavInitResources();
}

void PrintTestCase::init()
{
    ovxtest::clearSettings();
    QSettings().setValue(QStringLiteral("language"), 42);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    COvxConfig *config = COvxConfig::instance();
    config->set_defaults();
    config->left_margin = config->right_margin = 15;
    config->top_margin = config->bottom_margin = 10;
    config->pdf_directory = ovxtest::freshDir(QStringLiteral("pdf"));
    // No modal dialog runs for real; a test that expects one installs its own runner.
    ovx::setDialogRunner([](QDialog *) { return int(QDialog::Rejected); });
}

void PrintTestCase::cleanup()
{
    ovx::setPdfFileAsker({});
    ovx::setDialogRunner({});
    QLocale::setDefault(QLocale::c());
}

} // namespace printtest
