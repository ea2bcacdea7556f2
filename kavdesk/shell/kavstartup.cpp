/*
 * Works out which document the program opens at start, which translation files belong to a
 * language, and shows the splash picture. A path left in the settings by a restart is consumed
 * first; only without one are the arguments read.
 */
#include "kavstartup.h"

#include "ovxsqlerror.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QSettings>
#include <QSplashScreen>
#include <QTimer>

namespace {
const QString ReopenKey = QStringLiteral("file/reopenFilename");

// Only the part after the last dot counts, and the file is not looked up: "a.b.qkz" is an exchange
// file, while "a" without a suffix compares as "." and becomes a diary.
KAVStartDocument namedPath(const QString &path)
{
    KAVStartDocument start;
    start.named = true;
    start.path = path;
    // The exchange-file suffix counts only in lower case; "QKZ" opens as a diary.
    start.kind = QStringLiteral(".") + QFileInfo(path).suffix() == QLatin1String(".qkz") ? KAVStartDocument::ExchangeFile
                                                                                        : KAVStartDocument::Diary;
    return start;
}
} // namespace

QList<KAVTranslatorFile> kavTranslatorFiles(const KAVLanguage &language, const QString &programDir)
{
    // cleanPath resolves the "..": "/opt/app/bin" gives "/opt/app/NCreport/i18n".
    const QString ncreport = QDir::cleanPath(programDir + QStringLiteral("/../NCreport/i18n"));
    // Only the "kav_" name takes the language's suffix: translation "en" with suffix "_x" gives
    // "ncreport_en" but "kav_en_x".
    return ovxQtTranslatorFiles(language, programDir)
           << KAVTranslatorFile{QStringLiteral("ncreport_") + language.translation, ncreport, true}
           << KAVTranslatorFile{QStringLiteral("kav_") + language.translation + language.suffix,
                                ovxTranslationsFolder(programDir), true};
}

void kavInstallTranslators(const KAVLanguage &language, const QString &programDir)
{
    ovxInstallTranslators(kavTranslatorFiles(language, programDir));
}

void kavApplyLanguage(const KAVLanguage &language, const QString &programDir)
{
    ovxApplyLanguage(language, kavTranslatorFiles(language, programDir));
    // Has to follow ovxApplyLanguage(), since translate() looks the name up in the translators
    // installed at that moment.
    ovx::setProgramName(QCoreApplication::translate("Main", "Ostrand"));
}

KAVStartDocument kavStartDocumentFromArguments(const QStringList &arguments)
{
    const QString fileOption = QStringLiteral("-file");
    // One argument names the file, unless it is "-file" with nothing after it.
    if (arguments.size() == 2 && arguments.at(1) != fileOption)
        return namedPath(arguments.at(1));
    // The bound i + 1 keeps a trailing "-file" from reading past the end; the first "-file" with a
    // successor wins. Several arguments without it name no document.
    for (int i = 0; i + 1 < arguments.size(); ++i)
        if (arguments.at(i) == fileOption)
            return namedPath(arguments.at(i + 1));
    return KAVStartDocument();
}

KAVStartDocument kavTakeStartDocument(const QStringList &arguments)
{
    QSettings settings;
    // Asks for the key, not for its value: an empty stored path still counts as a restart, giving
    // named = true with kind None, and the arguments are not read.
    if (!settings.contains(ReopenKey))
        return kavStartDocumentFromArguments(arguments);
    const QString path = settings.value(ReopenKey).toString();
    // Removed and written out at once, so the next start does not open the same document again.
    settings.remove(ReopenKey);
    settings.sync();
    KAVStartDocument start;
    start.named = true;
    if (!path.isEmpty()) {
        start.kind = KAVStartDocument::Diary;
        start.path = path;
    }
    return start;
}

void kavShowSplash(QSplashScreen &splash)
{
    // The product name of the user's language, in the middle and in the band at the foot.
    QPixmap picture = splash.pixmap();
    if (!picture.isNull()) {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::TextAntialiasing);
        QFont line(QStringLiteral("DejaVu Sans"));
        line.setPixelSize(15);
        painter.setFont(line);
        painter.setPen(QColor(170, 190, 210));
        // The band is the lowest 68 pixels: in a picture 300 high it begins at y = 232.
        painter.drawText(QRect(0, picture.height() - 68, picture.width(), 68), Qt::AlignCenter,
                         QCoreApplication::translate("Main", "Ostrand  ·  Bautagebuch"));
        painter.end();
        splash.setPixmap(picture);
    }
    // Set before show(), because changing the flags of a visible widget hides it.
    splash.setWindowFlags(splash.windowFlags() | Qt::WindowStaysOnTopHint);
    splash.show();
    splash.showMessage(QStringLiteral("<p style=\"font-size:18pt; font-weight:600; color:#ffffff;\">%1</p>")
                           .arg(QCoreApplication::translate("Main", "Ostrand")),
                       Qt::AlignCenter, Qt::white);
    // With the splash as context the timer is dropped if the splash is destroyed earlier; it fires
    // only once an event loop runs.
    QTimer::singleShot(4000, &splash, &QWidget::close);
}
