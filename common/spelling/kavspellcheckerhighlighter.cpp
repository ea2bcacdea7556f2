/*
 * Finds the words of a text block that the engine refuses and underlines them. tokens cuts the
 * text, rejectedWords filters the pieces through the checker it is given, and highlightBlock
 * supplies the global spellChecker and draws the result.
 */
#include "kavspellcheckerhighlighter.h"

#include "kavspellchecker.h"

#include <QRegularExpression>

namespace spelling {

QVector<TextRange> tokens(const QString &text)
{
    // Unicode properties make \w match umlauts; without them "Größe" would split into "Gr" and
    // "e". "3,14" is one token, while "ab, cd" gives two.
    static const QRegularExpression token(QStringLiteral("\\\\?[\\w\\p{M}^]+(?:,[\\w\\p{M}^]+)*"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    QVector<TextRange> found;
    QRegularExpressionMatchIterator it = token.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        found.append({match.capturedStart(), match.capturedLength()});
    }
    return found;
}

QVector<TextRange> rejectedWords(const QString &text, const KAVSpellChecker &checker)
{
    QVector<TextRange> rejected;
    for (const TextRange &range : tokens(text)) {
        if (range.length <= 1 || text.at(range.start) == QLatin1Char('\\'))
            continue;
        if (!checker.spell(text.mid(range.start, range.length)))
            rejected.append(range);
    }
    return rejected;
}

} // namespace spelling

KAVSpellCheckerHighlighter::KAVSpellCheckerHighlighter(QTextDocument *document)
    : QSyntaxHighlighter(document)
{
}

void KAVSpellCheckerHighlighter::highlightBlock(const QString &text)
{
    // The flag is read only when a block is processed, so after switching it, existing marks stay
    // until the block is highlighted again.
    if (!spellChecker || !spellChecker->isActive())
        return;
    QTextCharFormat mark;
    mark.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    mark.setUnderlineColor(Qt::red);
    for (const spelling::TextRange &range : spelling::rejectedWords(text, *spellChecker))
        setFormat(range.start, range.length, mark);
}
