#include "covxprojectlogodialog.h"

#include "filechooser.h"
#include "kavdocument.h"
#include "kavdocumenttransactions.h"
#include "kavdocumentimages.h"
#include "kavhelpers.h"
#include "kavuserinput.h"
#include "ovxerrorboxes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QPushButton>
#include <QSqlError>

namespace {
const QString LogoFolderKey = QStringLiteral("Logo/logo directory");

class KavLogoStore : public OvxLogoStore
{
public:
    QSqlDatabase database() const override { return KAVDocument::database(); }
    QString logoTable() const override { return QStringLiteral("kav"); }
    int insertImage(const QImage &picture, QSqlError *error) override
    {
        KAVDocument *document = KAVDocument::instance();
        return document ? document->images().insertImageWithinPhotoSize(picture, error) : -1;
    }
    void beginTransaction() override
    {
        if (KAVDocument *document = KAVDocument::instance())
            document->transactions().begin();
    }
    bool endTransaction() override
    {
        KAVDocument *document = KAVDocument::instance();
        return document && document->transactions().end();
    }
    void rollbackTransaction() override
    {
        if (KAVDocument *document = KAVDocument::instance())
            document->transactions().rollback();
    }
    QString chooseLogoFile(QWidget *parent) override
    {
        const QString file = ovx::getOpenFileName(parent, QCoreApplication::translate("COvxProjectLogoPanel", "Logo auswählen"),
                                                  QDir::toNativeSeparators(COvxProjectLogoDialog::logoFolder()),
                                                  QCoreApplication::translate("COvxProjectLogoPanel",
                                                                              "Bilder (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)"));
        if (!file.isEmpty())
            COvxProjectLogoDialog::setLogoFolder(QFileInfo(file).absolutePath());
        return file;
    }
    void reportError(const QSqlError &error, const QString &operation, int line) override
    {
        reportSqlError(error, QStringLiteral("COvxProjectLogoPanel"), operation, line);
    }
    void markModified() override { setUserInputModified(true); }
};
} // namespace

std::function<QString()> COvxProjectLogoDialog::logoFolder = [] {
    return QSettings().value(LogoFolderKey, QCoreApplication::applicationDirPath()).toString();
};
std::function<void(const QString &)> COvxProjectLogoDialog::setLogoFolder = [](const QString &folder) {
    QSettings().setValue(LogoFolderKey, folder);
};

COvxProjectLogoDialog::COvxProjectLogoDialog(QWidget *parent)
    : OvxLogoDialog(std::make_unique<KavLogoStore>(), parent)
{
    setWindowIcon(QIcon(QStringLiteral(":/KAVMainWindow/Resources/4 Stammdaten/07-stammdaten-logo.ico")));
    findChild<QPushButton *>(QStringLiteral("pbOk"))->setIcon(QIcon(QStringLiteral(":/KAVMainWindow/Resources/icon-allgemein-ok.png")));
    findChild<QPushButton *>(QStringLiteral("pbCancel"))
        ->setIcon(QIcon(QStringLiteral(":/KAVMainWindow/Resources/icon-allgemein-cancel.png")));
}
