#pragma once
// The photo files the photo management offers to add.
#include <QString>
#include <QStringList>

// "Fotos (*.png *.jpg ...)", upper-case extensions included.
QString kavPhotoFileFilter();
// The photo files of a folder (any case of the extension), sorted by name, upper case first.
QStringList kavPhotoFilesOfFolder(const QString &folder);
