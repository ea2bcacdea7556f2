#pragma once
// Faces of the photo editor's tool buttons by their resource names ("icon-fotoeditor-...").
// A face the program's resources carry is taken from there; every other face is drawn from
// the shape the tool draws (arrows and symbols from their outlines, widths as lines).
#include <QIcon>
#include <QString>

namespace KAVImageEditorIcons {

QIcon icon(const QString &name);

} // namespace KAVImageEditorIcons
