#pragma once
// How the full-text search matches a text, written once for the search and for the marking of
// its hits in the preview: without case, letters compare case-folded across Unicode (as
// QString compares them); a whole word stands between Unicode word boundaries and is always
// matched with its case.
//
//     const OvxTextMatch match(QStringLiteral("übergabe"), false, false);
//     match.matches(QStringLiteral("Übergabe der Schlüssel"));  // true
//     match.hits(QStringLiteral("Die Übergabe"));               // {(4, 11)}
#include <QPair>
#include <QRegularExpression>
#include <QString>
#include <QVector>

class OvxTextMatch
{
public:
    OvxTextMatch(const QString &needle, bool caseSensitive, bool wholeWord);

    // The text holds at least one hit; never for an empty needle.
    bool matches(const QString &text) const;
    // Every hit as (first, last) character index, in order of their start; hits may overlap.
    QVector<QPair<int, int>> hits(const QString &text) const;

private:
    bool isWordAt(const QString &text, int position) const;

    QString m_needle;
    Qt::CaseSensitivity m_sensitivity;
    bool m_wholeWord;
    QRegularExpression m_word;
};
