#pragma once
// The Windows font families the programs name, and the installed families that draw in their
// place: Liberation Sans for Arial, Symbola for Wingdings and Webdings, DejaVu Sans for
// Lucida Sans Unicode. Every other family is used as it is.
#include <QString>

namespace ovx {

// The base font size of the formatted report texts: the HTML they are stored as names it, and
// the enlarged editor shows them larger by replacing it.
constexpr double RichTextBasePointSize = 8.25;

// The installed family that stands in for the given family name.
QString installedFontFamily(const QString &family);

// True for the families offered for symbols: the Wingdings and Webdings families and the
// installed family that stands in for them.
bool isSymbolFontFamily(const QString &family);

} // namespace ovx
