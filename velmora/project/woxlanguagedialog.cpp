/*
 * Offers a fixed set of languages as radio buttons and keeps the chosen one as a number in the
 * settings. The ids in the button group are the stored codes, so loading finds a button by its
 * code and saving reads the checked id back. The widgets must exist before slots are connected by
 * name and the setting is loaded. Accepting saves and rejecting reloads; after a save, OK compares
 * the new code with the loaded one to decide whether to offer a restart.
 */
#include "woxlanguagedialog.h"

#include "asker.h"
#include "ovxstartup.h"
#include "woxkeys.h"
#include "woxmainwindow.h"
#include "woxproject.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QVBoxLayout>

namespace {
// The code is written to the settings, so renumbering a language makes existing settings tick
// another button or none. Zero and -1 must stay unused: the first means no choice here, the second
// is what the button group reports when nothing is checked.
struct Choice {
    const char *objectName;
    const char *text;
    int code;
};

const Choice Choices[] = {
    {"radioButtonLangGerman", QT_TRANSLATE_NOOP("WOXLanguageDialogClass", "Deutsch"), 42},
    {"radioButtonLangSpanish", QT_TRANSLATE_NOOP("WOXLanguageDialogClass", "Spanisch"), 111},
    {"radioButtonLangEnglish", QT_TRANSLATE_NOOP("WOXLanguageDialogClass", "Englisch"), 31},
    {"radioButtonLangEnglishUS", QT_TRANSLATE_NOOP("WOXLanguageDialogClass", "Englisch USA"), 51},
};

// The context must equal the one in the table above, where the texts are only marked for
// translation; the lookup happens here, at run time.
QString formText(const char *text)
{
    return QCoreApplication::translate("WOXLanguageDialogClass", text);
}
} // namespace

WOXLanguageDialog::WOXLanguageDialog(WOXMainWindow *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_mainWindow(parent)
{
    setupUi();
    // Connects on_pbOk_clicked and on_pbCancel_clicked through the object names set in setupUi, so
    // renaming a button there silently disconnects its slot.
    QMetaObject::connectSlotsByName(this);
    actionLoad();
    connect(this, &QDialog::accepted, this, &WOXLanguageDialog::actionSave);
    connect(this, &QDialog::rejected, this, &WOXLanguageDialog::actionLoad);
}

void WOXLanguageDialog::setupUi()
{
    setObjectName(QStringLiteral("WOXLanguageDialogClass"));
    resize(500, 175);
    setWindowTitle(formText("Sprachauswahl"));
    setWindowIcon(QIcon(QStringLiteral(":/WOXMainWindow/Resources/icon-sprache.ico")));
    auto *layout = new QVBoxLayout(this);

    auto *box = new QGroupBox(formText("Sprache wählen"), this);
    box->setObjectName(QStringLiteral("groupBox"));
    auto *boxLayout = new QVBoxLayout(box);
    auto *buttonsRow = new QHBoxLayout;
    m_group = new QButtonGroup(this);
    QList<QWidget *> tabOrder;
    for (const Choice &choice : Choices) {
        auto *button = new QRadioButton(formText(choice.text), box);
        button->setObjectName(QString::fromLatin1(choice.objectName));
        buttonsRow->addWidget(button);
        m_group->addButton(button, choice.code);
        tabOrder << button;
    }
    boxLayout->addLayout(buttonsRow);
    auto *label = new QLabel(formText("Die gewählte Sprache wird nach einem Neustart der Anwendung aktiviert."), box);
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
                               formText("OK"), row);
    ok->setObjectName(QStringLiteral("pbOk"));
    auto *cancel = new QPushButton(QIcon(QStringLiteral(":/WOXMainWindow/Resources/icon-allgemein-cancel.png")),
                                   formText("Abbrechen"), row);
    cancel->setObjectName(QStringLiteral("pbCancel"));
    // Leaves OK as the button that Enter presses, even while Cancel has the focus.
    cancel->setAutoDefault(false);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addWidget(row);

    // Cancel, OK, then the languages.
    setTabOrder(cancel, ok);
    QWidget *previous = ok;
    for (QWidget *button : qAsConst(tabOrder)) {
        setTabOrder(previous, button);
        previous = button;
    }
}

int WOXLanguageDialog::checkedLanguage() const
{
    const int id = m_group->checkedId();
    return id == -1 ? 0 : id;
}

void WOXLanguageDialog::actionLoad()
{
    // A stored code without a button is kept as the loaded one although nothing gets ticked, so
    // picking any language then counts as a change.
    m_loadedLanguage = QSettings().value(WoxKeys::Language, 0).toInt();
    if (QAbstractButton *button = m_group->button(m_loadedLanguage)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group keeps one tick: lifted for a moment to tick none.
    m_group->setExclusive(false);
    for (QAbstractButton *button : m_group->buttons())
        button->setChecked(false);
    m_group->setExclusive(true);
}

void WOXLanguageDialog::actionSave()
{
    const int code = checkedLanguage();
    // With nothing ticked the stored entry stays as it is and m_savedNow stays false, which keeps
    // OK from asking about a restart.
    if (code == 0)
        return;
    QSettings().setValue(WoxKeys::Language, code);
    m_savedLanguage = code;
    m_savedNow = true;
}

void WOXLanguageDialog::on_pbOk_clicked()
{
    // accept() emits accepted, which runs actionSave before it returns. Clearing the flag first
    // makes it tell whether this very click saved something.
    m_savedNow = false;
    accept();
    // Loaded 42 and saved 31 leads to the question; saving 42 again just closes the dialog.
    if (!m_savedNow || m_savedLanguage == m_loadedLanguage || !m_project)
        return;

    ovx::AskRequest request;
    request.icon = QMessageBox::Question;
    request.parent = this;
    request.title = tr("Sprache wurde geändert");
    request.text = tr("Soll das Programm jetzt neu gestartet werden?");
    request.informativeText = tr("(Die neue Spracheinstellung erfordert einen Programm-Neustart)");
    request.buttons = QMessageBox::NoButton;
    request.customButtons = QStringList{tr("Jetzt neu starten"), tr("Später neu starten")};
    request.customRoles = {QMessageBox::YesRole, QMessageBox::NoRole};
    // Index 0 is the restart button. Any other answer keeps the saved language and reloads it, so
    // that a later OK compares against the new code and does not ask again for the same choice.
    if (ovx::Asker::instance()->ask(request).customButton != 0) {
        actionLoad();
        return;
    }
    // Read before the project is closed. A new or invalid project has no file to reopen and yields
    // an empty path, which replaces any earlier entry.
    const QString path = m_project->isValid() && !m_project->isNewProject() ? m_project->filepath() : QString();
    // When the project is not closed the restart is dropped, but the language stays saved.
    if (!m_mainWindow || !m_mainWindow->closeProject(true))
        return;
    QSettings settings;
    settings.setValue(WoxKeys::ReopenFilename, path);
    // Written out before the program ends, so that the next start can find the path.
    settings.sync();
    QCoreApplication::exit(OvxRestartExitCode);
}

void WOXLanguageDialog::on_pbCancel_clicked()
{
    reject();
}
