#include "kavletterspinbox.h"

namespace {
// Code of the letter before "a": value 1 is "a".
constexpr int LetterOffset = 96;
} // namespace

KAVLetterSpinBox::KAVLetterSpinBox(QWidget *parent)
    : QSpinBox(parent)
{
}

QString KAVLetterSpinBox::textFromValue(int value) const
{
    if (value == 0)
        return QString();
    return QString(QChar(value + LetterOffset));
}

int KAVLetterSpinBox::valueFromText(const QString &text) const
{
    // A character outside Latin-1 counts as code 0, like the empty text.
    const int code = text.isEmpty() ? 0 : text.at(0).toLatin1();
    if (code == 0)
        return 0;
    return static_cast<unsigned char>(code) - LetterOffset;
}
