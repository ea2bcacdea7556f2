#pragma once
// One dialog class in two uses: the tips "Tipps und Tricks", one of 21 numbered tips at a time,
// stepping on at every program start, and the welcome page "Starthilfe" with its links.
#include <QDialog>
#include <QStringList>

class QCheckBox;
class QPushButton;
class QTextBrowser;
class QUrl;

// What the welcome page's links do: open the sample project (without one the link is left
// out), open the help at a page, show the tips.
class KAVWelcomeLinks
{
public:
    virtual ~KAVWelcomeLinks();
    virtual bool hasSampleProject() const = 0;
    virtual void openSampleProject() = 0;
    virtual void openHelp(const QString &topic) = 0;
    virtual void showTips() = 0;
};

class KAVTipsWidget : public QDialog
{
    Q_OBJECT
public:
    // The tips: the tip after "tips/lastShownTip", whose index it stores.
    explicit KAVTipsWidget(QWidget *parent);
    // The welcome page with its links (not owned; none: only the help's video course and the
    // close link do anything).
    KAVTipsWidget(QWidget *parent, KAVWelcomeLinks *links);

    bool isWelcomeMode() const { return m_welcomeMode; }
    int currentTip() const { return m_currentTip; }
    const QStringList &tips() const { return m_tips; }
    // The next text in its display wrapper; empty without texts.
    QString nextTipText();
    // The next text into the browser; in tips mode its index into "tips/lastShownTip".
    void showNextTip();

    // The 21 tips, translated.
    static QStringList tipTexts();
    // The welcome text; the sample-project link only when asked for, the video course only
    // with a German default locale.
    static QString welcomeText(bool withSampleProject);
    // A text inside the rich-text document the browser shows, at 11 pt (tips) or 12 pt.
    static QString wrapped(const QString &text, bool welcomeMode);

private slots:
    // Tips: the next tip; welcome: closes and shows the tips.
    void showNext();
    // Stores whether the dialog shows at start.
    void storeShowAtStart(bool show);
    void slot_anchorClicked(const QUrl &url);

private:
    KAVTipsWidget(QWidget *parent, bool welcomeMode, KAVWelcomeLinks *links);
    void setupUi();
    QString settingsKey() const;

    bool m_welcomeMode;
    QStringList m_tips;
    int m_currentTip = -1;
    KAVWelcomeLinks *m_links = nullptr;
    QTextBrowser *m_textBrowser = nullptr;
    QCheckBox *m_checkBoxShowTips = nullptr;
    QPushButton *m_pushButtonNext = nullptr;
    QPushButton *m_pushButtonClose = nullptr;
};
