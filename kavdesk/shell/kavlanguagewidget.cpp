#include "kavlanguagewidget.h"

#include "asker.h"
#include "kavconstants.h"
#include "kavmainwindow.h"
#include "kavstartup.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {
const QString LanguageKey = QStringLiteral("language");

struct Choice {
    const char *objectName;
    const char *text;
    bool translated;
    int code;
    int left;
    int top;
};

// The seven choices at their places: the languages in the first row, the user-made
// translations of German, Spanish and English under them.
const Choice Choices[] = {
    {"radioButtonLangGerman", QT_TRANSLATE_NOOP("KAVLanguageWidgetClass", "Deutsch"), true, 42, 20, 30},
    {"radioButtonLangSpanish", QT_TRANSLATE_NOOP("KAVLanguageWidgetClass", "Spanisch"), true, 111, 120, 30},
    {"radioButtonLangEnglish", QT_TRANSLATE_NOOP("KAVLanguageWidgetClass", "Englisch"), true, 31, 230, 30},
    {"radioButtonLangEnglishUS", QT_TRANSLATE_NOOP("KAVLanguageWidgetClass", "Englisch USA"), true, 51, 340, 30},
    {"radioButtonLangGerman_2", "Anwender", false, 53, 20, 50},
    {"radioButtonLangSpanish_2", "Usuario", false, 54, 120, 50},
    {"radioButtonLangEnglish_2", "User", false, 55, 230, 50},
};

QString formText(const char *text)
{
    return QCoreApplication::translate("KAVLanguageWidgetClass", text);
}
} // namespace

KAVLanguageWidget::KAVLanguageWidget(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setupUi();
    QMetaObject::connectSlotsByName(this);
    actionLoad();
    connect(this, &QDialog::accepted, this, &KAVLanguageWidget::actionSave);
    connect(this, &QDialog::rejected, this, &KAVLanguageWidget::actionLoad);
}

void KAVLanguageWidget::setupUi()
{
    setObjectName(QStringLiteral("KAVLanguageWidgetClass"));
    resize(478, 181);
    setWindowTitle(formText("Sprachauswahl"));
    setWindowIcon(QIcon(QStringLiteral(":/KAVMainWindow/Resources/6 Einstellungen/04-einstellungen-sptache.ico")));

    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);

    auto *box = new QGroupBox(formText("Sprache wählen"), this);
    box->setObjectName(QStringLiteral("groupBox"));
    box->setMinimumSize(460, 90);
    m_group = new QButtonGroup(this);
    for (const Choice &choice : Choices) {
        auto *button = new QRadioButton(choice.translated ? formText(choice.text) : QString::fromLatin1(choice.text), box);
        button->setObjectName(QString::fromLatin1(choice.objectName));
        button->move(choice.left, choice.top);
        m_group->addButton(button, choice.code);
    }
    layout->addWidget(box);

    layout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto *label = new QLabel(formText("Die gewählte Sprache wird nach einem Neustart der Anwendung aktiviert."), this);
    label->setObjectName(QStringLiteral("label"));
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    layout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->setSpacing(6);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *ok = new QPushButton(QIcon(QStringLiteral(":/KAVMainWindow/Resources/icon-allgemein-ok.png")),
                               formText("OK"), this);
    ok->setObjectName(QStringLiteral("pushButtonOk"));
    auto *cancel = new QPushButton(QIcon(QStringLiteral(":/KAVMainWindow/Resources/icon-allgemein-cancel.png")),
                                   formText("Abbrechen"), this);
    cancel->setObjectName(QStringLiteral("pushButtonCancel"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
}

int KAVLanguageWidget::checkedLanguage() const
{
    const int id = m_group->checkedId();
    return id == -1 ? 0 : id;
}

void KAVLanguageWidget::checkLanguage(int code)
{
    QAbstractButton *button = m_group->button(code);
    if (button) {
        button->setChecked(true);
        return;
    }
    // An exclusive group keeps one tick: lift it to show none.
    m_group->setExclusive(false);
    for (QAbstractButton *each : m_group->buttons())
        each->setChecked(false);
    m_group->setExclusive(true);
}

void KAVLanguageWidget::actionLoad()
{
    m_loadedLanguage = QSettings().value(LanguageKey, 0).toInt();
    checkLanguage(m_loadedLanguage);
}

void KAVLanguageWidget::actionSave()
{
    const int code = checkedLanguage();
    if (code == 0)
        return;
    QSettings().setValue(LanguageKey, code);
    m_savedLanguage = code;
}

void KAVLanguageWidget::on_pushButtonOk_clicked()
{
    accept();
    if (m_savedLanguage == m_loadedLanguage || !m_mainWindow)
        return;

    ovx::AskRequest request;
    request.icon = QMessageBox::Question;
    request.title = tr("Sprache wurde geändert");
    request.text = tr("Soll das Programm jetzt neu gestartet werden?");
    request.informativeText = tr("(Die neue Spracheinstellung erfordert einen Programm-Neustart)");
    request.buttons = QMessageBox::NoButton;
    request.customButtons = QStringList{tr("Jetzt neu starten"), tr("Später neu starten")};
    request.customRoles = {QMessageBox::YesRole, QMessageBox::NoRole};
    request.defaultCustomButton = 0;
    if (ovx::Asker::instance()->ask(request).customButton != 0) {
        actionLoad();
        return;
    }

    QSettings settings;
    settings.setValue(KavKeys::ReopenFilename, m_mainWindow->documentPath());
    settings.sync();
    if (!m_mainWindow->closeDocument(true)) {
        // The restart is off: nothing may reopen at the next ordinary start.
        settings.remove(KavKeys::ReopenFilename);
        settings.sync();
        return;
    }
    QCoreApplication::exit(KavRestartExitCode);
}

void KAVLanguageWidget::on_pushButtonCancel_clicked()
{
    reject();
}
