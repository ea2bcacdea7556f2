#pragma once
// Starting Velmora, the defect-tracking program, for the open diary from the report form: the
// diary is saved first when it never was, linked to a Velmora project file (a new one, or an
// existing one that belongs to no other diary), the project is checked against Velmora's lock
// file (a Velmora of this user that has it open comes to the front instead), and Velmora is
// started detached in the diary program's language with its connect mode, the project and the
// diary.
#include <QString>
#include <QStringList>

class KAVDocument;
class QWidget;

namespace ovx {
class Launcher;
}

namespace KavVelmoraStart {

// Connect modes of Velmora's command line (given there as 101, 102 and 103).
enum class ConnectMode { CreateAndImport, OpenAndImport, OpenOnly };

// The program file in the folder that InstallPathFX names (ovxinstall.h), or without that value
// in ownFolder (default: this program's folder); empty after telling the user that no
// installation was found.
QString programPath(QWidget *parent, const QString &ownFolder = QString());
// The project file against the diary: 0 free (no link or linked to this diary), 1 linked to
// another diary, -1 it cannot be read (missing, not a project; the user has been told). The
// file is only read.
int checkProjectFile(QWidget *parent, const QString &project, const QString &diary);
// Whether Velmora may be started for the project: true when no lock file names a holder, or
// when the user overrides a lock that no running Velmora holds. False after a running Velmora
// of this user on this computer was brought to the front, or after telling that another user
// or computer has the project open.
bool lockAllowsStart(QWidget *parent, const QString &project);
// "-connectmode", the mode's number, "-file", the project, "-ostrelfile", the diary.
QStringList arguments(ConnectMode connect, const QString &project, const QString &diary);

// The report form's "Tarvelo Fendrix" button for the document; Velmora is started through the
// launcher.
void start(QWidget *form, KAVDocument *document, ovx::Launcher &launcher);

} // namespace KavVelmoraStart
