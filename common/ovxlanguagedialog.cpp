/*
 * Keeps a set of language buttons in step with a stored setting and, after a change, can lead on
 * to a restart. setChoices fills the button group and ties accepting to actionSave and rejecting
 * to actionLoad. acceptAndOfferRestart compares the loaded code with the saved one, asks the user,
 * and notes the document to reopen before it closes it. The button ids in the group are the
 * language codes themselves, and 0 stands for no choice.
 */
#include "ovxlanguagedialog.h"

#include "windowport.h"
#include "ovxstartup.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QSettings>

OvxLanguageDialog::OvxLanguageDialog(const QString &settingsKey, const QString &reopenKey, bool askAfterAnyOk,
                                     QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_settingsKey(settingsKey),
      m_reopenKey(reopenKey), m_askAfterAnyOk(askAfterAnyOk), m_group(new QButtonGroup(this))
{
}

void OvxLanguageDialog::setChoices(const QList<QPair<QAbstractButton *, int>> &buttons)
{
    for (const auto &button : buttons)
        m_group->addButton(button.first, button.second);
    // The buttons must be in the group by now, since loading ticks one of them by its code.
    actionLoad();
    connect(this, &QDialog::accepted, this, &OvxLanguageDialog::actionSave);
    connect(this, &QDialog::rejected, this, &OvxLanguageDialog::actionLoad);
}

void OvxLanguageDialog::setRestart(std::function<QString()> documentPath, std::function<bool()> closeDocument)
{
    m_documentPath = std::move(documentPath);
    m_closeDocument = std::move(closeDocument);
}

int OvxLanguageDialog::checkedLanguage() const
{
    const int id = m_group->checkedId();
    return id == -1 ? 0 : id;
}

void OvxLanguageDialog::checkLanguage(int code)
{
    // Looked up by id, so a code without a button, such as the 0 of an empty setting, falls
    // through to clearing the ticks.
    if (QAbstractButton *button = m_group->button(code)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group keeps one tick: lifted for a moment to tick none.
    m_group->setExclusive(false);
    for (QAbstractButton *button : m_group->buttons())
        button->setChecked(false);
    m_group->setExclusive(true);
}

void OvxLanguageDialog::actionLoad()
{
    m_loadedLanguage = QSettings().value(m_settingsKey, 0).toInt();
    checkLanguage(m_loadedLanguage);
}

void OvxLanguageDialog::actionSave()
{
    // With no button ticked the stored language stays as it is, and m_savedNow stays false.
    const int code = checkedLanguage();
    if (code == 0)
        return;
    QSettings().setValue(m_settingsKey, code);
    m_savedLanguage = code;
    m_savedNow = true;
}

void OvxLanguageDialog::acceptAndOfferRestart()
{
    // accept emits accepted, which runs actionSave before it returns; the flag then tells whether
    // this very OK stored a code.
    m_savedNow = false;
    accept();
    // Loaded 31 and saved 42 goes on to the question; saved 31 again returns here, as does a
    // dialog that was given no close function.
    if ((!m_askAfterAnyOk && !m_savedNow) || m_savedLanguage == m_loadedLanguage || !m_closeDocument)
        return;

    // QT_TRANSLATE_NOOP marks the texts for the translation tools, which could not find them
    // through the variable passed here.
    const auto text = [](const char *source) { return QCoreApplication::translate("OvxLanguageDialog", source); };
    ovx::Message request;
    request.icon = ovx::BoxIcon::Question;
    request.window = this;
    request.title = text(QT_TRANSLATE_NOOP("OvxLanguageDialog", "Sprache wurde geändert"));
    request.text = text(QT_TRANSLATE_NOOP("OvxLanguageDialog", "Soll das Programm jetzt neu gestartet werden?"));
    request.informativeText = text(QT_TRANSLATE_NOOP("OvxLanguageDialog", "(Die neue Spracheinstellung erfordert einen Programm-Neustart)"));
    request.buttons = ovx::BoxButton::None;
    request.customButtons = QStringList{text(QT_TRANSLATE_NOOP("OvxLanguageDialog", "Jetzt neu starten")), text(QT_TRANSLATE_NOOP("OvxLanguageDialog", "Später neu starten"))};
    request.customRoles = {ovx::BoxRole::Yes, ovx::BoxRole::No};
    request.defaultCustomButton = 0;
    // Any answer but the first button means later. Loading again makes the saved code the loaded
    // one, so another OK with the same choice does not ask again.
    if (ovx::WindowPort(this).ask(request).customButton != 0) {
        actionLoad();
        return;
    }

    QSettings settings;
    // Path and setting are written before the close, while the document is still open to be asked
    // for its path.
    settings.setValue(m_reopenKey, m_documentPath ? m_documentPath() : QString());
    settings.sync();
    if (!m_closeDocument()) {
        // The restart is off: nothing may reopen at the next ordinary start.
        settings.remove(m_reopenKey);
        settings.sync();
        return;
    }
    // This only ends the event loop with the given code; starting the program again is up to
    // whoever receives that code.
    QCoreApplication::exit(OvxRestartExitCode);
}
