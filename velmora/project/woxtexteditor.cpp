/*
 * Fits the shared text dialog to Velmora: its options go to the base constructor, then the form's
 * widgets get icons and help texts, looked up by widget name. All of it happens during
 * construction, so the base constructor must have built the form before the body runs.
 */
#include "woxtexteditor.h"

#include "woxtooltips.h"

#include <QPushButton>

namespace {
// A free function because its result is an argument of the base constructor, which runs before any
// member of WOXTextEditor exists.
OvxTextEditor::Options velmoraOptions()
{
    OvxTextEditor::Options options;
    options.askOnCancelInEveryMode = false;
    options.askWhenTextDeleted = true;
    return options;
}
} // namespace

WOXTextEditor::WOXTextEditor(const QColor &colour, OvxTextEditorPurpose purpose, QWidget *parent)
    : OvxTextEditor(colour, purpose, parent, velmoraOptions())
{
    setWindowModality(Qt::ApplicationModal);
    setWindowIcon(QIcon(QStringLiteral(":/WOXMainWindow/Resources/icon-einstellungen-markertext.ico")));
    const QList<QPair<const char *, QString>> icons{
        {"pushButtonTextBold", QStringLiteral("icon-plaintexteditor-fett.ico")},
        {"pushButtonTextItalic", QStringLiteral("icon-plaintexteditor-kursiv.ico")},
        {"pushButtonTextUnderline", QStringLiteral("icon-plaintexteditor-unterstrichen.ico")},
        {"pbRestoreDefaults", QStringLiteral("icon-allgemein-standardeinstellungen.png")},
        {"pushButtonOk", QStringLiteral("icon-allgemein-ok.png")},
        {"pushButtonCancel", QStringLiteral("icon-allgemein-cancel.png")}};
    // The cast is unchecked: each name in the list must belong to a push button of the form.
    for (const auto &icon : icons)
        static_cast<QPushButton *>(formWidget(icon.first))
            ->setIcon(QIcon(QStringLiteral(":/WOXMainWindow/Resources/") + icon.second));
    QList<QPair<QWidget *, int>> texts;
    // The numbers are positions in the table of woxtooltips.cpp, so pushButtonTextBold with 133
    // gets "Text fett".
    for (const auto &tip : QList<QPair<const char *, int>>{{"comboBoxFont", 131},         {"comboBoxSize", 132},
                                               {"pushButtonTextBold", 133},   {"pushButtonTextItalic", 134},
                                               {"pushButtonTextUnderline", 135}, {"pushButtonTextColor", 136},
                                               {"textEdit", 137},            {"pbRestoreDefaults", 138},
                                               {"pushButtonOk", 139},        {"pushButtonCancel", 140}})
        texts.append({formWidget(tip.first), tip.second});
    // Reads the help switch once, so a dialog already built keeps its tips as they are.
    setHelpToolTips(texts);
}
