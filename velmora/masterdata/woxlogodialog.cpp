/*
 * Connects the shared logo dialog to the open project. WOXLogoStore answers the base dialog's
 * storage requests by forwarding them to the project's connection, images, transactions and change
 * marks. The WOXLogoDialog constructor hands a new store to OvxLogoDialog, then finds the finished
 * widgets by object name to add icons and help texts.
 */
#include "woxlogodialog.h"

#include "ovxfiledialogs.h"
#include "woxconfig.h"
#include "woxhelpers.h"
#include "woxkeys.h"
#include "woxproject.h"
#include "woxtooltips.h"
#include "ovxerrorboxes.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSettings>
#include <QSpinBox>

namespace {
// The project is borrowed, not owned, and may be null. In that case the database is an invalid
// one, inserting gives -1, ending a transaction gives false, and beginning, rolling back and
// marking do nothing.
class WOXLogoStore : public OvxLogoStore
{
public:
    explicit WOXLogoStore(WOXProject *project) : m_project(project) {}

    QSqlDatabase database() const override { return m_project ? m_project->connection() : QSqlDatabase(); }
    QString logoTable() const override { return QStringLiteral("wox"); }
    int insertImage(const QImage &picture, QSqlError *error) override
    {
        return m_project ? m_project->images().insertImage(picture, error) : -1;
    }
    int pictureEdge() const override { return WOXConfig::storedImageSize(); }
    void beginTransaction() override
    {
        if (m_project)
            m_project->transactions().begin();
    }
    bool endTransaction() override { return m_project && m_project->transactions().end(); }
    void rollbackTransaction() override
    {
        if (m_project)
            m_project->transactions().rollback();
    }
    QString chooseLogoFile(QWidget *parent) override
    {
        return ovx::chooseOpenFile(parent, QCoreApplication::translate("WOXLogoPanel", "Logo auswählen"), QString(),
                                   QCoreApplication::translate("WOXLogoPanel",
                                                               "Bilder (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)"),
                                   ovx::FolderPurpose::LogoAdd);
    }
    void reportError(const QString &doing, const QSqlError &error) override
    {
        reportSqlError(doing, error);
    }
    void markModified() override
    {
        if (m_project)
            m_project->changes().mark();
    }

private:
    WOXProject *m_project;
};
} // namespace

WOXLogoDialog::WOXLogoDialog(WOXProject *project, QWidget *parent)
    : OvxLogoDialog(std::make_unique<WOXLogoStore>(project), parent)
{
    setObjectName(QStringLiteral("WOXLogoDialog"));
    setWindowIcon(QIcon(QStringLiteral(":/WOXMainWindow/Resources/icon-logo-dialog.ico")));
    // Both buttons are used straight after the lookup, so the base constructor must already have
    // created them under exactly these names.
    auto *ok = findChild<QPushButton *>(QStringLiteral("pbOk"));
    auto *cancel = findChild<QPushButton *>(QStringLiteral("pbCancel"));
    ok->setIcon(QIcon(QStringLiteral(":/WOXMainWindow/Resources/icon-allgemein-ok.png")));
    cancel->setIcon(QIcon(QStringLiteral(":/WOXMainWindow/Resources/icon-allgemein-cancel.png")));

    QList<QPair<QWidget *, int>> texts{{findChild<QSpinBox *>(QStringLiteral("spinBoxLogoHeight")), 204},
                                       {findChild<QCheckBox *>(QStringLiteral("checkBoxUnderHeader")), 205},
                                       {ok, 206},
                                       {cancel, 207}};
    // Both panels use the same object names, so the search starts at each panel; from the dialog
    // it would find the same panel's widgets twice. With 4 shared entries and 6 per panel the list
    // ends at 4 + 2 * 6 = 16.
    for (int index : {0, 1}) {
        const QList<QPair<const char *, int>> parts{{"saPreview", 198}, {"pbAppend", 199}, {"pbDelete", 200},
                                                    {"rbLeft", 201},    {"rbCentred", 202}, {"rbRight", 203}};
        for (const auto &part : parts)
            texts.append({panel(index)->findChild<QWidget *>(QString::fromLatin1(part.first)), part.second});
    }
    setHelpToolTips(texts);
}
