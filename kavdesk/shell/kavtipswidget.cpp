/*
 * Runs one dialog in two modes. The tips mode goes round the list of tips and stores the last one
 * shown; the welcome mode shows a single page whose links are handled in slot_anchorClicked. Both
 * short constructors pass on to a third, which builds the widgets, loads the texts and settings of
 * the mode, connects the signals and shows the first text. The links object may be null, and the
 * actions that need it are then skipped. The check box writes to a settings key of its own for
 * each mode.
 */
#include "kavtipswidget.h"

#include "ovxdatatextedit.h"
#include "ovxstorednumber.h"
#include "ovxwidgethelpers.h"
#include "kavconstants.h"
#include "kavhelp.h"
#include "opener.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLocale>
#include <QPushButton>
#include <QSettings>
#include <QTextBrowser>
#include <QUrl>

namespace {
const QString TipsKey = QStringLiteral("tips/showTipsOnStart");
const QString WelcomeKey = QStringLiteral("tips/showWelcomePageOnStart");
// Holds the index from 0, not the printed number: after tip number 5 it is 4.
const QString LastShownKey = QStringLiteral("tips/lastShownTip");

// These texts use the context KAVTipsWidgetClass, while the tips and the welcome page use
// KAVTipsWidget. A literal marked under the wrong one would not be found.
QString formText(const char *text)
{
    return QCoreApplication::translate("KAVTipsWidgetClass", text);
}
} // namespace

KAVWelcomeLinks::~KAVWelcomeLinks() = default;

KAVTipsWidget::KAVTipsWidget(QWidget *parent)
    : KAVTipsWidget(parent, false, nullptr)
{
}

KAVTipsWidget::KAVTipsWidget(QWidget *parent, KAVWelcomeLinks *links)
    : KAVTipsWidget(parent, true, links)
{
}

KAVTipsWidget::KAVTipsWidget(QWidget *parent, bool welcomeMode, KAVWelcomeLinks *links)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_welcomeMode(welcomeMode)
    , m_links(links)
{
    setupUi();
    QSettings settings;
    if (m_welcomeMode) {
        setWindowTitle(formText(QT_TRANSLATE_NOOP("KAVTipsWidgetClass", "Starthilfe")));
        setWindowIcon(QIcon(QStringLiteral(":/KAVMainWindow/Resources/8 Hilfe/02-hilfe-starthilfe.ico")));
        m_checkBoxShowTips->setText(formText(QT_TRANSLATE_NOOP("KAVTipsWidgetClass", "Beim Start anzeigen")));
        m_pushButtonNext->setText(formText(QT_TRANSLATE_NOOP("KAVTipsWidgetClass", "Tipps anzeigen")));
        // The link targets are command words, not documents. Without this the browser would try to
        // load them itself; anchorClicked is emitted either way.
        m_textBrowser->setOpenLinks(false);
        connect(m_textBrowser, &QTextBrowser::anchorClicked, this, &KAVTipsWidget::slot_anchorClicked);
        m_checkBoxShowTips->setChecked(settings.value(WelcomeKey, false).toBool());
        m_currentTip = 0;
        m_tips << welcomeText(m_links && m_links->hasSampleProject());
    } else {
        setWindowIcon(QIcon(QStringLiteral(":/KAVMainWindow/Resources/8 Hilfe/01-hilfe-tipps.ico")));
        m_checkBoxShowTips->setChecked(settings.value(TipsKey, false).toBool());
        // The default of -1 makes the first call show index 0. A stored 4 shows index 5, so each
        // opening of the dialog moves on by one tip.
        m_currentTip = ovx::storedNumber(settings, LastShownKey, KavConst::LastShownTipRange, -1);
        m_tips = tipTexts();
    }
    // After the stored choice is shown, so that showing it stores nothing.
    connect(m_checkBoxShowTips, &QCheckBox::toggled, this, &KAVTipsWidget::storeShowAtStart);
    connect(m_pushButtonNext, &QPushButton::clicked, this, &KAVTipsWidget::showNext);
    connect(m_pushButtonClose, &QPushButton::clicked, this, &QDialog::accept);
    showNextTip();
    // The check box and the buttons stay whole in every language.
    keepLayoutWhole(this);
}

// Must run before the rest of the constructor, which replaces some of these texts in the welcome
// mode.
void KAVTipsWidget::setupUi()
{
    setObjectName(QStringLiteral("KAVTipsWidgetClass"));
    resize(360, 282);
    setMinimumSize(350, 200);
    setWindowTitle(formText(QT_TRANSLATE_NOOP("KAVTipsWidgetClass", "Tipps und Tricks")));
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(6);
    m_textBrowser = new QTextBrowser(this);
    ovx::useTextDocumentForData(m_textBrowser);
    m_textBrowser->setObjectName(QStringLiteral("textBrowser"));
    grid->addWidget(m_textBrowser, 0, 0, 1, 3);
    m_checkBoxShowTips = new QCheckBox(formText(QT_TRANSLATE_NOOP("KAVTipsWidgetClass", "Tipps beim Starten anzeigen")), this);
    m_checkBoxShowTips->setObjectName(QStringLiteral("checkBoxShowTips"));
    grid->addWidget(m_checkBoxShowTips, 1, 0);
    m_pushButtonNext = new QPushButton(formText(QT_TRANSLATE_NOOP("KAVTipsWidgetClass", "Nächster Tipp")), this);
    m_pushButtonNext->setObjectName(QStringLiteral("pushButtonNext"));
    grid->addWidget(m_pushButtonNext, 1, 1);
    m_pushButtonClose = new QPushButton(formText(QT_TRANSLATE_NOOP("KAVTipsWidgetClass", "Schließen")), this);
    m_pushButtonClose->setObjectName(QStringLiteral("pushButtonClose"));
    // Keeps Enter from choosing this button, which leaves it to the button for the next tip.
    m_pushButtonClose->setAutoDefault(false);
    grid->addWidget(m_pushButtonClose, 1, 2);
}

// The href words must stay the same in every translation, since slot_anchorClicked compares them
// literally. The span opened in the first piece is closed in the last.
QString KAVTipsWidget::welcomeText(bool withSampleProject)
{
    QString text = QCoreApplication::translate("KAVTipsWidget",
                                               "<b>Willkommen!</b><br /><br />Wie möchten Sie beginnen?<br />"
                                               "<span style=\"line-height:1.5;\">");
    if (withSampleProject)
        text += QCoreApplication::translate("KAVTipsWidget",
                                            "<br /><a href=\"openDemoProject\">Musterprojekt öffnen</a><br />");
    text += QCoreApplication::translate("KAVTipsWidget", "<br /><a href=\"startHelp\">Kurzlehrgang starten</a><br />");
    // The link to the video course appears only under a German locale, so its text is not
    // translated.
    if (QLocale().language() == QLocale::German)
        text += QStringLiteral("<br /><a href=\"startYouTube\">Video-Lehrgang öffnen (YouTube)</a><br />");
    text += QCoreApplication::translate("KAVTipsWidget",
                                        "<br /><a href=\"startProgram\">Direkt zum Programm</a></span>");
    return text;
}

// The text goes in unescaped, so its markup takes effect. It is inserted last, so a percent sign
// followed by a digit in a tip is not taken for a placeholder.
QString KAVTipsWidget::wrapped(const QString &text, bool welcomeMode)
{
    return QStringLiteral(
               "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" \"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
               "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"
               "p, li { white-space: pre-wrap; }\n"
               "</style></head><body style=\" font-family:'MS Shell Dlg 2'; font-size:8.25pt; font-weight:400; "
               "font-style:normal;\">\n"
               "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; "
               "-qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:%1pt;\">%2</span></p></body></html>")
        .arg(welcomeMode ? 12 : 11)
        .arg(text);
}

// Advances the index and wraps at the end: with 21 tips, 20 is set to -1 and then raised to 0. A
// stored index beyond the list also starts again at 0, as does the single welcome page on each
// call.
QString KAVTipsWidget::nextTipText()
{
    if (m_tips.isEmpty())
        return QString();
    const int last = m_tips.size() - 1;
    if (m_currentTip >= last || m_currentTip < -1)
        m_currentTip = -1;
    ++m_currentTip;
    return wrapped(m_tips.at(m_currentTip), m_welcomeMode);
}

void KAVTipsWidget::showNextTip()
{
    m_textBrowser->setHtml(nextTipText());
    // The welcome page also has index 0, and storing that would lose the user's place in the tips.
    if (!m_welcomeMode)
        QSettings().setValue(LastShownKey, m_currentTip);
}

QString KAVTipsWidget::settingsKey() const
{
    return m_welcomeMode ? WelcomeKey : TipsKey;
}

// The same button shows the next tip in one mode; in the other it closes the welcome page before
// the tips are asked for.
void KAVTipsWidget::showNext()
{
    if (!m_welcomeMode) {
        showNextTip();
        return;
    }
    close();
    if (m_links)
        m_links->showTips();
}

void KAVTipsWidget::storeShowAtStart(bool show)
{
    QSettings settings;
    // A missing key counts as false, so clearing the box writes nothing unless true was stored.
    if (show != settings.value(settingsKey(), false).toBool())
        settings.setValue(settingsKey(), show);
}

// Opening the sample project or going straight to the program closes the dialog, while the help
// and the video course leave it open for another choice. An unknown target does nothing.
void KAVTipsWidget::slot_anchorClicked(const QUrl &url)
{
    const QString target = url.toString();
    if (target == QLatin1String("openDemoProject")) {
        // Asked again at the click, because the answer may have changed since the page was built.
        if (m_links && m_links->hasSampleProject())
            m_links->openSampleProject();
        close();
    } else if (target == QLatin1String("startHelp")) {
        if (m_links)
            m_links->openHelp(QStringLiteral("/Kurzlehrgang.htm"));
    } else if (target == QLatin1String("startYouTube")) {
        ovx::Opener::instance()->openUrl(QUrl(kavVideoCourseUrl()));
    } else if (target == QLatin1String("startProgram")) {
        close();
    }
}
