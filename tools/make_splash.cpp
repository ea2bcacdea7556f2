// Renders resources/splash.jpg, the start picture of kavdesk: the product name in a band at the
// foot of a plain background (the splash writes the name once more in its middle). Run once when
// the picture is to change:
//   g++ -std=c++17 -fPIC tools/make_splash.cpp $(pkg-config --cflags --libs Qt5Gui) -o /tmp/make_splash
//   QT_QPA_PLATFORM=offscreen /tmp/make_splash resources/splash.jpg
#include <QFont>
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
    QFont line(QStringLiteral("DejaVu Sans"));
    line.setPixelSize(15);
    painter.setFont(line);
    painter.setPen(QColor(170, 190, 210));
    painter.drawText(QRect(0, 232, 480, 68), Qt::AlignCenter, QStringLiteral("Ostrand  \u00b7  Bautagebuch"));
    painter.end();
    return image.save(QString::fromLocal8Bit(argv[1]), nullptr, 90) ? 0 : 1;
}
