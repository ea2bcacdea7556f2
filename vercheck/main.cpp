// vercheck, the update checker: one check, at most one dialog.
#include "messageboxport.h"
#include "vcrun.h"
#include "vcwidgets.h"

#include <QApplication>

int main(int argc, char **argv)
{
    // Must exist before the arguments, the program folder and the widgets are used.
    QApplication app(argc, argv);
    ovx::MessageBoxPort userPort;
    ovx::UserPort::setInstance(&userPort);
    QCoreApplication::setOrganizationName(QStringLiteral("Tarvelo - Software"));
    QCoreApplication::setApplicationName(QStringLiteral("vercheck"));
    vercheck::WidgetPresenter presenter;
    // mid(1) drops the program's own name, so the first argument seen by is_silent is the user's
    // first.
    return vercheck::run_update_check(QCoreApplication::arguments().mid(1), QCoreApplication::applicationDirPath(),
                                      vercheck::local_data_folder(), presenter);
}
