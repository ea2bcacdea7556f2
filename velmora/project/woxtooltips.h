#pragma once
// The numbered help texts of Velmora (0 to 244), shown as tool tips while the help switch is on.
#include <QObject>
#include <QList>
#include <QPair>
#include <QStringList>

// The help switch: true until the main window has read the setting "TooltipHelpActive".
bool helpToolTipsActive();
void setHelpToolTipsActive(bool active);

class QEvent;
class QWidget;

// The help texts of the numbers as the widgets' tool tips while the help switch is on; empty
// tool tips while it is off.
void setHelpToolTips(const QList<QPair<QWidget *, int>> &widgets);

// A widget's help tip shown once: a tool-tip event while the help switch is on shows help
// text textIndex at the event's position the first time (shown is set), and later hides any
// tip and is ignored. True when the event was such a tool-tip event and is handled.
bool showHelpToolTipOnce(QEvent *event, int textIndex, bool &shown);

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
