/*
 * Puts the printout's dialogs, preview and report output behind the shell's printing service.
 * kavWirePrintout() registers one provider in kavServices(), and the shell's calls then reach the
 * classes here through the KAVPrintingService interface. The provider has no state of its own:
 * settings live in COvxConfig and captions in COvxTexts, both reached through instance().
 */
#include "kavprintoutwiring.h"

#include "covxconfig.h"
#include "covxconfigdialog.h"
#include "covxprintout.h"
#include "covxprintoutreport.h"
#include "covxtexts.h"
#include "dialogrunner.h"
#include "kavdocument.h"
#include "kavprintpreviewwidget.h"
#include "kavprinttextseditor.h"
#include "kavprinttextmodel.h"
#include "kavsettingsexchange.h"
#include "kavservices.h"

void KAVPrintoutProvider::runFontsDialog(QWidget *parent)
{
    COvxConfigDialog dialog(parent);
    ovx::execDialog(&dialog);
}

void KAVPrintoutProvider::runMarginsDialog(QWidget *parent)
{
    COvxPrintoutSettings dialog(parent);
    ovx::execDialog(&dialog);
}

KAVPrintPreviewView *KAVPrintoutProvider::createPreview(QWidget *parent)
{
    return new KAVPrintPreviewWidget(parent);
}

void KAVPrintoutProvider::printReports(QWidget *parent, KAVDocument *document, const QList<int> &entryIds,
                                       KAVReportOutput output, const QString &fileName, const QString &folder)
{
    COvxPrintout::setMessageParent(parent);
    // The document is dereferenced at once, so it must not be null.
    COvxPrintoutReport printout(parent, document->connection(), entryIds);
    printout.print(output, fileName, folder);
}

void KAVPrintoutProvider::runPrintTexts(QWidget *parent)
{
    KAVPrintTextsEditor editor(COvxTexts::instance()->model(), parent);
    ovx::execDialog(&editor);
}

namespace {
// The logo folder of the print configuration.
class ConfigLogoFolder : public KAVLogoFolder
{
public:
    // Reads and writes go straight to the configuration, so a reload of the settings shows here
    // without any update.
    QString folder() const override { return COvxConfig::instance()->logo_directory; }
    void setFolder(const QString &folder) override { COvxConfig::instance()->logo_directory = folder; }
};
} // namespace

KAVLogoFolder &KAVPrintoutProvider::logoFolder()
{
    // Static because the caller receives a reference that outlives this call.
    static ConfigLogoFolder folder;
    return folder;
}

void kavWirePrintout()
{
    // Loaded settings replace what the print configuration and the print texts hold, so that
    // the configuration does not write its old values back at the end.
    setSettingsLoadedHandler([] {
        COvxConfig::instance()->load();
        if (KAVPrintTextModel *model = COvxTexts::instance()->model())
            model->load();
    });
    // Static because kavServices() keeps the bare pointer after this function returns.
    static KAVPrintoutProvider provider;
    kavServices().printing = &provider;
}
