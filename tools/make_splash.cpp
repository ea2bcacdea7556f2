// Renders resources/splash.jpg, the start picture of kavdesk: a plain background with an empty
// band at its foot. The splash writes the product name of the user's language in its middle and
// the translated subtitle into the band. Run once when the picture is to change:
//   g++ -std=c++17 -fPIC tools/make_splash.cpp $(pkg-config --cflags --libs Qt5Gui) -o /tmp/make_splash
//   QT_QPA_PLATFORM=offscreen /tmp/make_splash resources/splash.jpg
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QImage image(480, 300, QImage::Format_RGB32);
    image.fill(QColor(47, 79, 111));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRect(0, 232, 480, 68), QColor(38, 64, 90));
    painter.end();
    return image.save(QString::fromLocal8Bit(argv[1]), nullptr, 90) ? 0 : 1;
}
