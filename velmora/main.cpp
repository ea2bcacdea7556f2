// Velmora, the defect-tracking program.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tarvelo - Software"));
    QCoreApplication::setApplicationName(QStringLiteral("Velmora"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Velmora"));
    window.show();
    return app.exec();
}
