/*
 * Builds the language dialog in code and leaves storing and restarting to its base class. One
 * table gives each choice its text, language code and place; setupUi turns it into radio buttons
 * and hands them, paired with their codes, to the base through setChoices. OK runs the base's
 * acceptAndOfferRestart, Cancel only rejects. A restart needs two callbacks into the main window,
 * which setMainWindow supplies once the dialog exists.
 */
#include "kavlanguagewidget.h"

#include "kavconstants.h"
#include "kavmainwindow.h"
#include "ovxlanguagecode.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {
const QString LanguageKey = QStringLiteral("language");

// The texts are plain literals, since the table is filled before any translator is loaded;
// QT_TRANSLATE_NOOP only marks them, and the lookup happens when the dialog is built.
struct Choice {
    const char *objectName;
    const char *text;
    // False for the user-made translations, whose labels read the same in every interface
    // language: "Usuario" is shown as it stands.
    bool translated;
    int code;
    // Pixels inside the group box, not the dialog: the columns begin at 20, 120, 230 and 340, the
    // rows at 30 and 50.
    int left;
    int top;
};

// The seven choices at their places: the languages in the first row, the user-made
// translations of German, Spanish and English under them.
const Choice Choices[] = {
    {"radioButtonLangGerman", QT_TRANSLATE_NOOP("KAVLanguageWidgetClass", "Deutsch"), true, ovx::LanguageCode::German, 20, 30},
    {"radioButtonLangSpanish", QT_TRANSLATE_NOOP("KAVLanguageWidgetClass", "Spanisch"), true, ovx::LanguageCode::Spanish, 120, 30},
    {"radioButtonLangEnglish", QT_TRANSLATE_NOOP("KAVLanguageWidgetClass", "Englisch"), true, ovx::LanguageCode::BritishEnglish, 230, 30},
    {"radioButtonLangEnglishUS", QT_TRANSLATE_NOOP("KAVLanguageWidgetClass", "Englisch USA"), true, ovx::LanguageCode::AmericanEnglish, 340, 30},
    {"radioButtonLangGerman_2", "Anwender", false, ovx::LanguageCode::GermanUser, 20, 50},
    {"radioButtonLangSpanish_2", "Usuario", false, ovx::LanguageCode::SpanishUser, 120, 50},
    {"radioButtonLangEnglish_2", "User", false, ovx::LanguageCode::BritishEnglishUser, 230, 50},
};

// The context must be the one named in the QT_TRANSLATE_NOOP marks, or the lookup finds nothing
// and Qt returns the German source text.
QString formText(const char *text)
{
    return QCoreApplication::translate("KAVLanguageWidgetClass", text);
}
} // namespace

KAVLanguageWidget::KAVLanguageWidget(QWidget *parent)
    : OvxLanguageDialog(LanguageKey, KavKeys::ReopenFilename, true, parent)
{
    setupUi();
}

void KAVLanguageWidget::setMainWindow(KAVMainWindow *mainWindow)
{
    if (!mainWindow) {
        setRestart({}, {});
        return;
    }
    // Both callbacks ask the window when they run, so a restart sees the diary open at that time.
    // They hold a bare pointer: the window must outlive the dialog or be taken back with a null
    // call.
    setRestart([mainWindow] { return mainWindow->documentPath(); },
               [mainWindow] { return mainWindow->closeDocument(true); });
}

void KAVLanguageWidget::setupUi()
{
    setObjectName(QStringLiteral("KAVLanguageWidgetClass"));
    resize(478, 181);
    setWindowTitle(formText(QT_TRANSLATE_NOOP("KAVLanguageWidgetClass", "Sprachauswahl")));
    setWindowIcon(QIcon(QStringLiteral(":/KAVMainWindow/Resources/6 Einstellungen/04-einstellungen-sptache.ico")));

    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);

    auto *box = new QGroupBox(formText(QT_TRANSLATE_NOOP("KAVLanguageWidgetClass", "Sprache wählen")), this);
    box->setObjectName(QStringLiteral("groupBox"));
    // The buttons are placed by hand, without a layout, so the box cannot derive a size from them;
    // this minimum keeps the column at 340 and the row at 50 visible.
    box->setMinimumSize(460, 90);
    QList<QPair<QAbstractButton *, int>> choices;
    for (const Choice &choice : Choices) {
        // Sharing the box as parent makes the radio buttons exclude one another.
        auto *button = new QRadioButton(choice.translated ? formText(choice.text) : QString::fromLatin1(choice.text), box);
        button->setObjectName(QString::fromLatin1(choice.objectName));
        button->move(choice.left, choice.top);
        choices.append({button, choice.code});
    }
    layout->addWidget(box);

    layout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto *label = new QLabel(formText(QT_TRANSLATE_NOOP("KAVLanguageWidgetClass", "Die gewählte Sprache wird nach einem Neustart der Anwendung aktiviert.")), this);
    label->setObjectName(QStringLiteral("label"));
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    layout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->setSpacing(6);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *ok = new QPushButton(QIcon(QStringLiteral(":/KAVMainWindow/Resources/icon-allgemein-ok.png")),
                               formText(QT_TRANSLATE_NOOP("KAVLanguageWidgetClass", "OK")), this);
    ok->setObjectName(QStringLiteral("pushButtonOk"));
    auto *cancel = new QPushButton(QIcon(QStringLiteral(":/KAVMainWindow/Resources/icon-allgemein-cancel.png")),
                                   formText(QT_TRANSLATE_NOOP("KAVLanguageWidgetClass", "Abbrechen")), this);
    cancel->setObjectName(QStringLiteral("pushButtonCancel"));
    connect(ok, &QPushButton::clicked, this, &KAVLanguageWidget::acceptAndOfferRestart);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    setChoices(choices);
}
