/*
 * Connects the shared photo editor to an open project. The port answers the editor's requests to
 * store a picture, open a text dialog or look up a help text, and the widget passes that port to
 * its base class, owns it and renames the child objects the base has created.
 */
#include "woxphotoeditor.h"

#include "woxproject.h"
#include "woxtexteditorport.h"
#include "woxtooltips.h"

#include <QCoreApplication>

WOXProjectImagePort::WOXProjectImagePort(WOXProject *project) : m_project(project) {}

bool WOXProjectImagePort::storeImage(int imageId, const QPixmap &picture, QString *)
{
    // The project reports success as 0, which becomes true here; without a project the result is
    // false.
    return m_project && m_project->images().storeImage(imageId, picture) == 0;
}

int WOXProjectImagePort::insertSketch(int, int, const QPixmap &, QString *error)
{
    if (error)
        *error = QCoreApplication::translate("WOXPhotoEditor", "Fendrix speichert nur Fotos eines Mangels.");
    return -1;
}

void WOXProjectImagePort::setModified()
{
    // The picture stored through the project marked it already.
}

std::unique_ptr<KAVTextEditorSession> WOXProjectImagePort::createTextEditor(const QColor &colour, OvxTextEditorPurpose purpose,
                                                                            QWidget *parent)
{
    return createWoxTextEditor(colour, purpose, parent);
}

QString WOXProjectImagePort::toolTip(int helpIndex, const QString &) const
{
    return helpToolTipsActive() ? WOXTooltips::instance()->text(helpIndex) : QString();
}

bool WOXProjectImagePort::helpToolTips() const
{
    return helpToolTipsActive();
}

WOXPhotoEditor::WOXPhotoEditor(WOXProject *project, int imageId, const QPixmap &picture, QWidget *parent)
    : WOXPhotoEditor(new WOXProjectImagePort(project), imageId, picture, parent)
{
}

WOXPhotoEditor::WOXPhotoEditor(WOXProjectImagePort *port, int imageId, const QPixmap &picture, QWidget *parent)
    : KAVImageEditorWidget(port, imageId, 0, picture, 0, parent), m_port(port)
{
    setObjectName(QStringLiteral("WOXPhotoEditorClass"));
    for (QObject *child : findChildren<QObject *>())
        child->setObjectName(velmoraObjectName(child->objectName()));
}

// The port is destroyed as a member, before the base class destructor runs, so that destructor
// must not call it.
WOXPhotoEditor::~WOXPhotoEditor() = default;

QString WOXPhotoEditor::velmoraObjectName(const QString &name)
{
    static const QList<QPair<QString, QString>> prefixes{
        {QStringLiteral("toolButton"), QStringLiteral("tb")},
        {QStringLiteral("pushButton"), QStringLiteral("pb")},
        {QStringLiteral("graphicsViewImageEditor"), QStringLiteral("gvImageEditor")},
        {QStringLiteral("label"), QStringLiteral("lbl")},
        {QStringLiteral("lbl_"), QStringLiteral("lbl")}};
    // The first matching prefix wins and the result is not matched again: "toolButtonSave" becomes
    // "tbSave" and "lbl_Text" becomes "lblText".
    for (const auto &prefix : prefixes)
        if (name.startsWith(prefix.first))
            return prefix.second + name.mid(prefix.first.size());
    return name;
}
