#include "autotextsupport.h"

#include "asker.h"
#include "completereditor.h"
#include "kavcompleter.h"
#include "ovxstate.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QSettings>
#include <QToolButton>

namespace autotext {

namespace {
QString trField(const char *text)
{
    return QCoreApplication::translate("KAVCompleterTextEdit", text);
}
} // namespace

QToolButton *createButton(QWidget *field)
{
    auto *button = new QToolButton(field);
    button->setObjectName(QStringLiteral("toolButtonCompleter"));
    button->setIcon(QIcon(QStringLiteral(":/KAVMainWindow/Resources/icon-completerbutton.png")));
    button->setIconSize(QSize(8, 8));
    button->setCursor(Qt::ArrowCursor);
    button->setToolTip(trField("Diese Funktion erlaubt das automatische Einfügen der \nTexte, die bisher in "
                               "dieses Feld eingetragen wurden."));
    button->hide();
    return button;
}

bool isShortcut(const QKeyEvent *event)
{
    return (event->modifiers() & Qt::ControlModifier) && event->key() == Qt::Key_E;
}

bool hasOtherModifier(const QKeyEvent *event)
{
    return bool(event->modifiers() & ~(Qt::ControlModifier | Qt::ShiftModifier | Qt::KeypadModifier));
}

bool endsWord(const QKeyEvent *event)
{
    static const QString endOfWord = QStringLiteral("~!@#$%^&*()_+{}|:\"<>?,./;'[]\\-=");
    const QString text = event->text();
    return !text.isEmpty() && endOfWord.contains(text.right(1));
}

void selectFirstRow(KAVCompleter *completer)
{
    completer->setCurrentRow(0);
    completer->popup()->setCurrentIndex(completer->completionModel()->index(0, 0));
}

void showEmptyListHint()
{
    QSettings settings;
    if (settings.value(QStringLiteral("Messages/dontShowCompleterMsg"), false).toBool())
        return;
    ovx::AskRequest request;
    request.icon = QMessageBox::Information;
    request.parent = ovxMainWindow();
    request.title = trField("Autotexte");
    request.text = trField("Diese Funktion erlaubt das automatische Einfügen der Texte, die bisher in dieses Feld "
                           "eingetragen wurden.\nFür dieses Feld stehen noch keine gespeicherten Eingaben zur "
                           "Verfügung. Sobald einmal Text eingegeben wurde, wird dieser für künftige Berichte in "
                           "diesem Feld zur Auswahl angeboten.\n\nSie können Ihre Textblöcke auch löschen, ändern, "
                           "oder manuell neue Texte hinzufügen.\n");
    request.buttons = QMessageBox::NoButton;
    request.customButtons = QStringList{trField("Autotexte bearbeiten"), trField("Schließen")};
    request.customRoles = {QMessageBox::AcceptRole, QMessageBox::RejectRole};
    request.checkBoxText = trField("Diese Meldung nicht mehr anzeigen");
    const ovx::AskAnswer answer = ovx::Asker::instance()->ask(request);
    if (answer.checkBoxChecked)
        settings.setValue(QStringLiteral("Messages/dontShowCompleterMsg"), true);
    if (answer.customButton == 0)
        openWordListEditor();
}

} // namespace autotext
