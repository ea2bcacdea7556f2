#pragma once
// Underlines, in red waves, every word of a text block that the spell checker rejects, while
// spell checking is active. The word finder below it runs without a document.
#include <QSyntaxHighlighter>
#include <QVector>

class KAVSpellChecker;

namespace spelling {

struct TextRange {
    int start = 0;
    int length = 0;
    bool operator==(const TextRange &other) const { return start == other.start && length == other.length; }
};

// The tokens of a text with their offsets. A token is a run of word characters (letters,
// digits, marks, underscore) and carets, in which single commas between such characters stay
// (a decimal number written with a comma is one token); a token may begin with a backslash.
// Blanks, other punctuation and a comma at a token's end separate tokens.
QVector<TextRange> tokens(const QString &text);

// The tokens the checker rejects, skipping tokens of one character and tokens that begin with
// a backslash.
QVector<TextRange> rejectedWords(const QString &text, const KAVSpellChecker &checker);

} // namespace spelling

class KAVSpellCheckerHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT
public:
    explicit KAVSpellCheckerHighlighter(QTextDocument *document);

protected:
    // Marks the rejected words of one block; nothing while the process-wide engine is missing
    // or switched off.
    void highlightBlock(const QString &text) override;
};

using WOXSpellCheckerHighlighter = KAVSpellCheckerHighlighter;
