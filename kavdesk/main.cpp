// kavdesk, the construction diary program.
#include <QApplication>
#include <QMainWindow>

#include "kavconstants.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    kavInitResources();
    QCoreApplication::setOrganizationName(QStringLiteral("Tarvelo - Software"));
    QCoreApplication::setApplicationName(QStringLiteral("Ostrand"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Ostrand"));
    window.show();
    return app.exec();
}
