#pragma once
// The update checker's texts in its three languages and the download addresses. The language
// follows the diary program's setting; the defect-tracking mode always speaks German.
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

// From the diary program's "language" setting: English, Spanish, else German.
Language detect_language(bool velmoraMode);

// One line ("- ...\r\n") per set bit, in the order of the bits.
QString error_text(int errorBits, Language language);

QString check_box_text(Language language);
QString error_heading(Language language);
QString uptodate_message(Language language, bool velmoraMode);
QString download_message(Language language);

// The edition's setup program on the maker's site, and the language's own download page.
QUrl setup_address(Language language);
QUrl fallback_address(Language language);

} // namespace vercheck
