#pragma once
// The Windows font families the programs name, and the installed families that draw in their
// place: Liberation Sans for Arial, Symbola for Wingdings and Webdings, DejaVu Sans for
// Lucida Sans Unicode. Every other family is used as it is. The stand-ins draw Unicode, so a
// Wingdings character code is drawn as the Unicode symbol Wingdings shows for it.
#include <QString>
#include <QStringList>

namespace ovx {

// The base font size of the formatted report texts: the HTML they are stored as names it, and
// the enlarged editor shows them larger by replacing it.
constexpr double RichTextBasePointSize = 8.25;

// The installed family that stands in for the given family name.
QString installedFontFamily(const QString &family);

// True for the families offered for symbols: the Wingdings and Webdings families and the
// installed family that stands in for them.
bool isSymbolFontFamily(const QString &family);

// The text that shows the character code of a family in its installed stand-in: for
// Wingdings the Unicode symbol Wingdings draws at that code (the code itself where no
// symbol is known), for every other family the code as a Unicode character.
QString symbolText(const QString &family, uint code);

// The installed stand-ins of the given families that the font database does not know, each
// once, in the order given.
QStringList missingFontFamilies(const QStringList &families);

} // namespace ovx
