/*
 * Supplies the texts, colours and reduction flags of the standard statuses by number, and one
 * shared black colour.
 */
#include "woxconstants.h"

#include <QCoreApplication>

namespace WoxConst {

QString defaultStatusText(int id)
{
    // The macro only marks the texts for translation. The lookup happens at each call, so the
    // result follows the translator installed at that time.
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("DefaultStatus", "Offen, zu beseitigen"),
        QT_TRANSLATE_NOOP("DefaultStatus", "Offen, in Arbeit"),
        QT_TRANSLATE_NOOP("DefaultStatus", "Offen, unzureichend beseitigt"),
        QT_TRANSLATE_NOOP("DefaultStatus", "Offen, streitig"),
        QT_TRANSLATE_NOOP("DefaultStatus", "Erledigt, komplett beseitigt"),
        QT_TRANSLATE_NOOP("DefaultStatus", "Erledigt, teilweise beseitigt"),
        QT_TRANSLATE_NOOP("DefaultStatus", "Erledigt, bleibt"),
        QT_TRANSLATE_NOOP("DefaultStatus", "Erledigt, streitig abgelehnt"),
    };
    // Ids count from 1 and the array from 0: id 8 reads names[7], while 0 or 9 gives an empty
    // text.
    if (id < 1 || id > 8)
        return QString();
    return QCoreApplication::translate("DefaultStatus", names[id - 1]);
}

int defaultStatusReductionOption(int id)
{
    // Ids 6, 7 and 8 give 1; id 5 and anything out of range give 0.
    return id >= 6 && id <= 8 ? 1 : 0;
}

QStringList defaultStatusColors()
{
    return {QStringLiteral("#f3752c"), QStringLiteral("#cb2821"), QStringLiteral("#ac323b"),
            QStringLiteral("#75151e"), QStringLiteral("#88ff00"), QStringLiteral("#70b69e"),
            QStringLiteral("#0f8558"), QStringLiteral("#005d52")};
}

const QColor &black()
{
    static const QColor colour(Qt::black);
    return colour;
}

} // namespace WoxConst
