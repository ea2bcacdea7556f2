#pragma once
// The fixed label texts of the defect list printout, by number (0 to 28): labels, page titles,
// the page number pattern and the placeholders. Translated once, when first asked for.
#include <QObject>
#include <QStringList>

class WOXPrintTexts : public QObject
{
    Q_OBJECT
public:
    static WOXPrintTexts *instance();
    // Text n (0 to 28); an empty text for any other number.
    QString text(int n) const;

private:
    WOXPrintTexts();
    QStringList m_texts;
};
