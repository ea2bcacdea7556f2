/*
 * Puts kavdesk's icons on the window, on OK and Cancel and on the three text style buttons of the
 * shared dialog, all in the constructor.
 */
#include "kavtexteditor.h"

#include "ovxlanguagecode.h"

#include <QLocale>
#include <QPushButton>
#include <QSettings>

namespace {
// %1 takes the style's word and %2 the language suffix: bold gives icon-texteditor-fett.png, or
// icon-texteditor-fett.spanisch.png in Spanish.
const QString IconPath = QStringLiteral(":/KAVMainWindow/Resources/icon-texteditor-%1%2.png");
} // namespace

KAVTextEditor::KAVTextEditor(const QColor &colour, OvxTextEditorPurpose purpose, QWidget *parent)
    : OvxTextEditor(colour, purpose, parent)
{
    setWindowIcon(QIcon(QStringLiteral(":/KAVMainWindow/Resources/icon-texte.png")));
    // These casts are unchecked, so the form must hold a QPushButton under this name and the names
    // below.
    static_cast<QPushButton *>(formWidget("pushButtonOk"))->setIcon(QIcon(QStringLiteral(":/KAVMainWindow/Resources/icon-allgemein-ok.png")));
    static_cast<QPushButton *>(formWidget("pushButtonCancel"))
        ->setIcon(QIcon(QStringLiteral(":/KAVMainWindow/Resources/icon-allgemein-cancel.png")));
    // Read once here; an open dialog keeps its icons when the setting changes.
    const bool spanish = ovx::isSpanish(ovx::storedLanguageCode(QSettings(), QStringLiteral("language")));
    const QString suffix = spanish ? QStringLiteral(".spanisch") : QString();
    static_cast<QPushButton *>(formWidget("pushButtonTextBold"))->setIcon(QIcon(IconPath.arg(QStringLiteral("fett"), suffix)));
    static_cast<QPushButton *>(formWidget("pushButtonTextItalic"))
        ->setIcon(QIcon(IconPath.arg(QStringLiteral("kursiv"), suffix)));
    static_cast<QPushButton *>(formWidget("pushButtonTextUnderline"))
        ->setIcon(QIcon(IconPath.arg(QStringLiteral("unterstrichen"), suffix)));
}
