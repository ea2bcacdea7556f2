/*
 * Finds the needle by plain text search and, for whole words, tests hits with a pattern built once
 * in the constructor.
 */
#include "ovxtextmatch.h"

OvxTextMatch::OvxTextMatch(const QString &needle, bool caseSensitive, bool wholeWord)
    : m_needle(needle)
    , m_sensitivity((caseSensitive || wholeWord) ? Qt::CaseSensitive : Qt::CaseInsensitive)
    , m_wholeWord(wholeWord)
{
    // The needle is escaped so that its punctuation counts literally; without the Unicode option
    // \b would see a boundary beside letters such as "ü".
    if (wholeWord)
        m_word = QRegularExpression(QStringLiteral("\\b") + QRegularExpression::escape(needle) + QStringLiteral("\\b"),
                                    QRegularExpression::UseUnicodePropertiesOption);
}

bool OvxTextMatch::isWordAt(const QString &text, int position) const
{
    // Anchored at the hit, the boundary before it still sees the character in front.
    return m_word.match(text, position, QRegularExpression::NormalMatch, QRegularExpression::AnchoredMatchOption)
        .hasMatch();
}

bool OvxTextMatch::matches(const QString &text) const
{
    if (m_needle.isEmpty() || !text.contains(m_needle, m_sensitivity))
        return false;
    return !m_wholeWord || text.contains(m_word);
}

QVector<QPair<int, int>> OvxTextMatch::hits(const QString &text) const
{
    QVector<QPair<int, int>> found;
    if (m_needle.isEmpty())
        return found;
    // Steps on by one character, not by the needle's length: "aa" in "aaa" gives (0, 1) and (1,
    // 2).
    for (int i = text.indexOf(m_needle, 0, m_sensitivity); i >= 0; i = text.indexOf(m_needle, i + 1, m_sensitivity)) {
        if (!m_wholeWord || isWordAt(text, i))
            found.append({i, i + m_needle.size() - 1});
    }
    return found;
}
