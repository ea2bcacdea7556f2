#pragma once
// The update checker's texts in its three languages and the download addresses. The language
// follows the setting of the program that started the check: the diary program's, or in the
// defect-tracking mode the defect-tracking program's.
#include <QString>
#include <QUrl>

namespace vercheck {

enum Language { German = 1, English = 2, Spanish = 3 };

// Error bits of a check, summed into one number.
enum ErrorBit {
    ConfigMissing = 1,
    ConfigInvalid = 2,
    VersionsMissing = 4,
    NoConnection = 8,
    ServerUnavailable = 16,
    ServerFileInvalid = 32,
};

// From the "language" setting of the diary program, or in Velmora mode from Velmora's
// "Language" setting: English, Spanish, else German.
Language detect_language(bool velmoraMode);

// One line ("- ...\r\n") per set bit, in the order of the bits.
QString error_text(int errorBits, Language language);

QString check_box_text(Language language);
QString error_heading(Language language);
QString uptodate_message(Language language, bool velmoraMode);
QString download_message(Language language, bool velmoraMode);
// An argument the checker does not know: what it was, what it knows, and that nothing was checked.
QString unknown_argument_message(Language language, const QString &argument);

// The edition's setup program on the maker's site, and the language's own download page.
QUrl setup_address(Language language);
QUrl fallback_address(Language language);

} // namespace vercheck
