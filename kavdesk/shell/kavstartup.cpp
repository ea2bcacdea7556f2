#include "kavstartup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QSettings>
#include <QSplashScreen>
#include <QTimer>

namespace {
const QList<KAVLanguage> &languageTable()
{
    static const QList<KAVLanguage> table = {
        {31, QLocale::English, QLocale::UnitedKingdom, QStringLiteral("en"), QString(),
         QStringLiteral("../Dictionaries/kav_EN"), QStringLiteral("kav_userDict_EN.txt")},
        {42, QLocale::German, QLocale::Germany, QStringLiteral("de"), QString(),
         QStringLiteral("../Dictionaries/kav_DE"), QStringLiteral("kav_userDict_DE.txt")},
        {51, QLocale::English, QLocale::UnitedStates, QStringLiteral("usa"), QString(),
         QStringLiteral("../Dictionaries/kav_USA"), QStringLiteral("kav_userDict_USA.txt")},
        {53, QLocale::German, QLocale::Germany, QStringLiteral("de"), QStringLiteral("_user"),
         QStringLiteral("../Dictionaries/kav_DE"), QStringLiteral("kav_userDict_DE.txt")},
        {54, QLocale::Spanish, QLocale::Spain, QStringLiteral("es"), QStringLiteral("_user"),
         QStringLiteral("../Dictionaries/kav_ES"), QStringLiteral("kav_userDict_ES.txt")},
        {55, QLocale::English, QLocale::UnitedKingdom, QStringLiteral("en"), QStringLiteral("_user"),
         QStringLiteral("../Dictionaries/kav_EN"), QStringLiteral("kav_userDict_EN.txt")},
        {111, QLocale::Spanish, QLocale::Spain, QStringLiteral("es"), QString(),
         QStringLiteral("../Dictionaries/kav_ES"), QStringLiteral("kav_userDict_ES.txt")},
    };
    return table;
}

const QString LanguageKey = QStringLiteral("language");
const QString ReopenKey = QStringLiteral("file/reopenFilename");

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

bool kavIsLanguageCode(int code)
{
    for (const KAVLanguage &row : languageTable())
        if (row.code == code)
            return true;
    return false;
}

KAVLanguage kavLanguage(int code)
{
    for (const KAVLanguage &row : languageTable())
        if (row.code == code)
            return row;
    return languageTable().first();
}

int kavReadLanguageSetting()
{
    QSettings settings;
    const int code = settings.value(LanguageKey, int(QLocale::system().language())).toInt();
    if (kavIsLanguageCode(code))
        return code;
    settings.setValue(LanguageKey, 31);
    return 31;
}

QList<KAVTranslatorFile> kavTranslatorFiles(const KAVLanguage &language, const QString &programDir)
{
    const QString translations = QDir::cleanPath(programDir + QStringLiteral("/../Translations"));
    const QString ncreport = QDir::cleanPath(programDir + QStringLiteral("/../NCreport/i18n"));
    const QString locale = language.locale().name();
    return {
        {QStringLiteral("qt_") + locale, translations, false},
        {QStringLiteral("qtBase_") + locale, translations, false},
        {QStringLiteral("ncreport_") + language.translation, ncreport, true},
        {QStringLiteral("kav_") + language.translation + language.suffix, translations, true},
    };
}

void kavInstallTranslators(const KAVLanguage &language, const QString &programDir)
{
    ovxInstallTranslators(kavTranslatorFiles(language, programDir));
}

void kavApplyLanguage(const KAVLanguage &language, const QString &programDir)
{
    QLocale::setDefault(language.locale());
    kavInstallTranslators(language, programDir);
}

KAVStartDocument kavStartDocumentFromArguments(const QStringList &arguments)
{
    const QString fileOption = QStringLiteral("-file");
    // One argument names the file, unless it is "-file" with nothing after it.
    if (arguments.size() == 2 && arguments.at(1) != fileOption)
        return namedPath(arguments.at(1));
    for (int i = 0; i + 1 < arguments.size(); ++i)
        if (arguments.at(i) == fileOption)
            return namedPath(arguments.at(i + 1));
    return KAVStartDocument();
}

KAVStartDocument kavTakeStartDocument(const QStringList &arguments)
{
    QSettings settings;
    if (!settings.contains(ReopenKey))
        return kavStartDocumentFromArguments(arguments);
    const QString path = settings.value(ReopenKey).toString();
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
        painter.drawText(QRect(0, picture.height() - 68, picture.width(), 68), Qt::AlignCenter,
                         QCoreApplication::translate("Main", "Ostrand  ·  Bautagebuch"));
        painter.end();
        splash.setPixmap(picture);
    }
    splash.setWindowFlags(splash.windowFlags() | Qt::WindowStaysOnTopHint);
    splash.show();
    splash.showMessage(QStringLiteral("<p style=\"font-size:18pt; font-weight:600; color:#ffffff;\">%1</p>")
                           .arg(QCoreApplication::translate("Main", "Ostrand")),
                       Qt::AlignCenter, Qt::white);
    QTimer::singleShot(4000, &splash, &QWidget::close);
}
