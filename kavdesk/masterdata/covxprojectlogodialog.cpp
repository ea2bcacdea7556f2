/*
 * Ties the logo dialog to the open diary document. KavLogoStore answers the dialog's requests by
 * passing them on to the document: its connection, images, transactions and change mark. The
 * dialog owns the store, but the store holds only references, so document and folder must outlive
 * the dialog. The folder of the last chosen logo is remembered through KAVLogoFolder.
 */
#include "covxprojectlogodialog.h"

#include "filechooser.h"
#include "kavdocument.h"
#include "kavdocumenttransactions.h"
#include "kavdocumentimages.h"
#include "kavhelpers.h"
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
    KavLogoStore(KAVDocument &document, KAVLogoFolder &folder)
        : m_document(document)
        , m_folder(folder)
    {
    }
    QSqlDatabase database() const override { return m_document.connection(); }
    QString logoTable() const override { return QStringLiteral("kav"); }
    int insertImage(const QImage &picture, QSqlError *error) override
    {
        return m_document.images().insertImageWithinPhotoSize(picture, error);
    }
    int pictureEdge() const override { return KAVDocumentImages::photoSize(); }
    void beginTransaction() override { m_document.transactions().begin(); }
    bool endTransaction() override { return m_document.transactions().end(); }
    void rollbackTransaction() override { m_document.transactions().rollback(); }
    QString chooseLogoFile(QWidget *parent) override
    {
        // The context must stay "COvxProjectLogoPanel", under which the translations of these
        // texts are looked up; with another name the texts would show untranslated.
        const QString file = ovx::getOpenFileName(parent, QCoreApplication::translate("COvxProjectLogoPanel", "Logo auswählen"),
                                                  QDir::toNativeSeparators(m_folder.folder()),
                                                  QCoreApplication::translate("COvxProjectLogoPanel",
                                                                              "Bilder (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)"));
        // A cancelled choice gives an empty name and must not overwrite the folder. After
        // "/logos/firm.png" the next choice starts in "/logos".
        if (!file.isEmpty())
            m_folder.setFolder(QFileInfo(file).absolutePath());
        return file;
    }
    void reportError(const QString &doing, const QSqlError &error) override
    {
        reportSqlError(doing, error);
    }
    void markModified() override { m_document.changes().mark(); }

private:
    KAVDocument &m_document;
    KAVLogoFolder &m_folder;
};
} // namespace

QString KAVSettingsLogoFolder::folder() const
{
    // Until a folder has been stored, the program's own folder is the starting point.
    return QSettings().value(LogoFolderKey, QCoreApplication::applicationDirPath()).toString();
}

void KAVSettingsLogoFolder::setFolder(const QString &folder)
{
    QSettings().setValue(LogoFolderKey, folder);
}

COvxProjectLogoDialog::COvxProjectLogoDialog(KAVDocument &document, KAVLogoFolder &folder, QWidget *parent)
    : OvxLogoDialog(std::make_unique<KavLogoStore>(document, folder), parent)
{
    setWindowIcon(QIcon(QStringLiteral(":/KAVMainWindow/Resources/4 Stammdaten/07-stammdaten-logo.ico")));
    // OvxLogoDialog creates the buttons and they are found by object name, so pbOk and pbCancel
    // must match the names given there.
    findChild<QPushButton *>(QStringLiteral("pbOk"))->setIcon(QIcon(QStringLiteral(":/KAVMainWindow/Resources/icon-allgemein-ok.png")));
    findChild<QPushButton *>(QStringLiteral("pbCancel"))
        ->setIcon(QIcon(QStringLiteral(":/KAVMainWindow/Resources/icon-allgemein-cancel.png")));
}
