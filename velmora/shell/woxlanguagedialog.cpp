/*
 * Offers four languages as radio buttons and hands each button with its language code to the base
 * class, which also gets the two settings keys. The constructor builds the widgets once, and
 * setProject may be called afterwards to supply or withdraw two callbacks: one names the file to
 * reopen, the other closes the project. OK goes to acceptAndOfferRestart, Cancel to reject. The
 * visible texts are German source strings, looked up in a single translation context while the
 * widgets are built.
 */
#include "woxlanguagedialog.h"

#include "ovxlanguagecode.h"
#include "woxkeys.h"
#include "woxmainwindow.h"
#include "woxproject.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
struct Choice {
    const char *objectName;
    const char *text;
    int code;
};

// The order here is the order of the buttons on screen and in the tab chain. QT_TRANSLATE_NOOP
// only marks a text for extraction; the lookup waits for formText, because this table may be
// initialised before a translator is installed.
const Choice Choices[] = {
    {"radioButtonLangGerman", QT_TRANSLATE_NOOP("WOXLanguageDialogClass", "Deutsch"), ovx::LanguageCode::German},
    {"radioButtonLangSpanish", QT_TRANSLATE_NOOP("WOXLanguageDialogClass", "Spanisch"), ovx::LanguageCode::Spanish},
    {"radioButtonLangEnglish", QT_TRANSLATE_NOOP("WOXLanguageDialogClass", "Englisch"), ovx::LanguageCode::BritishEnglish},
    {"radioButtonLangEnglishUS", QT_TRANSLATE_NOOP("WOXLanguageDialogClass", "Englisch USA"), ovx::LanguageCode::AmericanEnglish},
};

// The context must be the one named in the QT_TRANSLATE_NOOP marks, otherwise the lookup finds
// nothing and the German source text appears.
QString formText(const char *text)
{
    return QCoreApplication::translate("WOXLanguageDialogClass", text);
}
} // namespace

WOXLanguageDialog::WOXLanguageDialog(WOXMainWindow *parent)
    : OvxLanguageDialog(WoxKeys::Language, WoxKeys::ReopenFilename, false, parent), m_mainWindow(parent)
{
    setupUi();
}

void WOXLanguageDialog::setProject(WOXProject *project)
{
    // Empty callbacks replace those of an earlier call, which hold a raw pointer to their project.
    if (!project || !m_mainWindow) {
        setRestart({}, {});
        return;
    }
    // A project never saved has nothing to reopen.
    setRestart([project] { return project->isValid() && !project->isNewProject() ? project->filepath() : QString(); },
               [window = m_mainWindow] { return window->closeProject(true); });
}

void WOXLanguageDialog::setupUi()
{
    setObjectName(QStringLiteral("WOXLanguageDialogClass"));
    resize(500, 175);
    setWindowTitle(formText(QT_TRANSLATE_NOOP("WOXLanguageDialogClass", "Sprachauswahl")));
    setWindowIcon(QIcon(QStringLiteral(":/WOXMainWindow/Resources/icon-sprache.ico")));
    auto *layout = new QVBoxLayout(this);

    auto *box = new QGroupBox(formText(QT_TRANSLATE_NOOP("WOXLanguageDialogClass", "Sprache wählen")), this);
    box->setObjectName(QStringLiteral("groupBox"));
    auto *boxLayout = new QVBoxLayout(box);
    auto *buttonsRow = new QHBoxLayout;
    QList<QPair<QAbstractButton *, int>> choices;
    for (const Choice &choice : Choices) {
        auto *button = new QRadioButton(formText(choice.text), box);
        button->setObjectName(QString::fromLatin1(choice.objectName));
        buttonsRow->addWidget(button);
        choices.append({button, choice.code});
    }
    boxLayout->addLayout(buttonsRow);
    auto *label = new QLabel(formText(QT_TRANSLATE_NOOP("WOXLanguageDialogClass", "Die gewählte Sprache wird nach einem Neustart der Anwendung aktiviert.")), box);
    label->setObjectName(QStringLiteral("label"));
    boxLayout->addWidget(label);
    layout->addWidget(box);

    auto *row = new QWidget(this);
    row->setObjectName(QStringLiteral("horizontalLayoutWidget"));
    auto *buttons = new QHBoxLayout(row);
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->setSpacing(6);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch();
    auto *ok = new QPushButton(QIcon(QStringLiteral(":/WOXMainWindow/Resources/icon-allgemein-ok.png")),
                               formText(QT_TRANSLATE_NOOP("WOXLanguageDialogClass", "OK")), row);
    ok->setObjectName(QStringLiteral("pbOk"));
    auto *cancel = new QPushButton(QIcon(QStringLiteral(":/WOXMainWindow/Resources/icon-allgemein-cancel.png")),
                                   formText(QT_TRANSLATE_NOOP("WOXLanguageDialogClass", "Abbrechen")), row);
    cancel->setObjectName(QStringLiteral("pbCancel"));
    // Push buttons in a dialog are auto-default; turning it off here keeps Enter from choosing
    // Cancel.
    cancel->setAutoDefault(false);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addWidget(row);
    connect(ok, &QPushButton::clicked, this, &WOXLanguageDialog::acceptAndOfferRestart);
    connect(cancel, &QPushButton::clicked, this, &WOXLanguageDialog::reject);

    // Cancel, OK, then the languages.
    setTabOrder(cancel, ok);
    // Each step links the last widget to the next, giving Cancel, OK, German, Spanish, British
    // English, American English.
    QWidget *previous = ok;
    for (const auto &choice : qAsConst(choices)) {
        setTabOrder(previous, choice.first);
        previous = choice.first;
    }
    // Handed over last, when the list holds a button for every row of the table.
    setChoices(choices);
}
