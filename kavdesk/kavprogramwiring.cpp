#include "kavprogramwiring.h"

#include "kavdataexportwiring.h"
#include "kavdictationwiring.h"
#include "kaveditorwiring.h"
#include "kavlistswiring.h"
#include "kavmasterdatawiring.h"
#include "kavphotoswiring.h"
#include "kavprintoutwiring.h"
#include "kavscriptwiring.h"
#include "kavwiring.h"

// Each subsystem registers the implementation of its service in kavServices(), where the main
// window and the report form find it; the shell's own services come with kavWireSubsystems.
void kavWireProgram(const QString &programDir)
{
    kavWireDictation();
    kavWireSubsystems(programDir);
    kavWireReportEditor();
    kavWirePhotos();
    kavWirePrintout();
    kavWireLists();
    kavWireMasterData();
    kavWireDataExport();
    kavWireScripts();
}
