#pragma once
// The numbered help texts of Velmora (0 to 244), shown as tool tips while the help switch is on.
#include <QObject>
#include <QStringList>

// The help switch: true until the main window has read the setting "TooltipHelpActive".
bool helpToolTipsActive();
void setHelpToolTipsActive(bool active);

class WOXTooltips : public QObject
{
    Q_OBJECT
public:
    // The one table, filled in the language loaded at start.
    static WOXTooltips *instance();
    // The text of an index from 0 to 244; empty for any other.
    QString text(int index) const;
    int count() const;

private:
    WOXTooltips();
    QStringList m_texts;
};
