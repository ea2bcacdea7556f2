// The child of the layout tests, with the settings of the test that starts it.
//   layoutchild changed   every layout of layoutsamples.h with each byte changed in turn (and
//                         cut at every length) put back into its widget wherever the check
//                         lets it through; prints "put back <n> of <m>" and ends with 0
//   layoutchild crash <key>  ends by SIGSEGV while the window state under key is put back
#include "layoutsamples.h"
#include "ovxwindowstaterestore.h"

#include <QApplication>
#include <QWidget>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>

namespace {
using ovx::StoredLayout;

// Every layout that differs from bytes in one byte, and every cut of it.
QVector<QByteArray> changedLayouts(const QByteArray &bytes)
{
    QVector<QByteArray> changed;
    for (int at = 0; at < bytes.size(); ++at) {
        for (const quint8 value : {quint8(~quint8(bytes.at(at))), quint8(0x00), quint8(0x7f), quint8(0x80),
                                   quint8(bytes.at(at) + 1)}) {
            QByteArray one = bytes;
            one[at] = char(value);
            if (one != bytes)
                changed << one;
        }
        changed << bytes.left(at);
    }
    return changed;
}

int putBackChanged()
{
    int tried = 0;
    int putBack = 0;
    const auto tryAll = [&](StoredLayout kind, const QVector<layoutsamples::Sample> &samples,
                            const std::function<void(const QByteArray &)> &restore) {
        for (const layoutsamples::Sample &sample : samples) {
            for (const QByteArray &changed : changedLayouts(sample.bytes)) {
                ++tried;
                if (!ovx::isWellFormedLayout(kind, changed, 0))
                    continue;
                ++putBack;
                restore(changed);
            }
        }
    };
    auto window = layoutsamples::window(4, 4);
    tryAll(StoredLayout::WindowState, layoutsamples::windowStates(),
           [&window](const QByteArray &bytes) { window->restoreState(bytes, 0); });
    auto view = layoutsamples::table(20, 6);
    tryAll(StoredLayout::HeaderState, layoutsamples::headerStates(), [&view](const QByteArray &bytes) {
        view->horizontalHeader()->restoreState(bytes);
        view->verticalHeader()->restoreState(bytes);
    });
    QWidget widget;
    tryAll(StoredLayout::Geometry, layoutsamples::geometries(),
           [&widget](const QByteArray &bytes) { widget.restoreGeometry(bytes); });
    std::printf("put back %d of %d\n", putBack, tried);
    return 0;
}

int crashWhilePuttingBack(const QString &key)
{
    // No core file of the crash made on purpose.
    struct rlimit none = {0, 0};
    ::setrlimit(RLIMIT_CORE, &none);
    ovx::restoreStoredLayout(key, StoredLayout::WindowState, 0, [](const QByteArray &) {
        std::raise(SIGSEGV);
        return true;
    });
    std::printf("not ended\n");
    return 3;
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tarvelo - Software"));
    QCoreApplication::setApplicationName(QStringLiteral("Ostrand"));
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == QLatin1String("changed"))
        return putBackChanged();
    if (mode == QLatin1String("crash") && argc > 2)
        return crashWhilePuttingBack(QString::fromLocal8Bit(argv[2]));
    std::fprintf(stderr, "usage: layoutchild changed | crash <key>\n");
    return 2;
}
