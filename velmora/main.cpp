// Velmora, the defect-tracking program.
#include "privatetemp.h"

#include <QApplication>
#include <QSettings>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tarvelo - Software"));
    QCoreApplication::setApplicationName(QStringLiteral("Velmora"));
    // The settings are the user's own: private before the first value is written.
    ovx::makePrivateFile(QSettings().fileName());
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Velmora"));
    window.show();
    return app.exec();
}
