/*
 * Composes a marker's default label, turns it into formatted HTML and tests stored HTML against a
 * label. The test compares plain text only, so a marker whose font or style was changed still
 * counts as carrying its label.
 */
#include "woxmarkerlabel.h"

#include "ovxtextdocument.h"

#include <QCoreApplication>
#include <QFont>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

QString woxDefaultMarkerLabel(const QString &number, const QString &plainDescription)
{
    QString label;
    if (!number.isEmpty())
        label = plainDescription.isEmpty()
                    ? QCoreApplication::translate("WOXPlanGraphicsView", "Mangel ") + number
                    : number + QStringLiteral(": ") + plainDescription;
    else
        label = plainDescription;
    // A text of 100 characters stays whole. A longer one is cut to 100 and then back to its last
    // space or line break; without either it keeps all 100. The dots come on top, so the result
    // can reach 103.
    if (label.size() > 100) {
        label.truncate(100);
        const int cut = qMax(label.lastIndexOf(QLatin1Char(' ')), label.lastIndexOf(QLatin1Char('\n')));
        if (cut >= 0)
            label.truncate(cut);
        label += QStringLiteral("...");
    }
    return label;
}

QString woxDefectMarkerLabel(const QString &number, const QString &storedDescription)
{
    return woxDefaultMarkerLabel(number, ovx::shownText(storedDescription));
}

QString woxMarkerTextHtml(const QString &label, const QString &fontFamily, int fontSize, int properties)
{
    OvxTextDocument formatted;
    formatted.setPlainText(label);
    QTextCursor cursor(&formatted);
    cursor.select(QTextCursor::Document);
    QTextCharFormat format;
    format.setFontFamily(fontFamily);
    if (fontSize > 0)
        format.setFontPointSize(fontSize);
    format.setFontWeight(properties & 1 ? QFont::Bold : QFont::Normal);
    format.setFontItalic(properties & 2);
    format.setFontUnderline(properties & 4);
    cursor.mergeCharFormat(format);
    return formatted.toHtml();
}

bool woxMarkerTextReads(const QString &html, const QString &label)
{
    return ovx::plainTextOfHtml(html) == label;
}
