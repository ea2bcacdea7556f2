/*
 * Divides a width by weight in repeated rounds: a round pins at most one column to its least width
 * and starts over with the others, so the loop ends once no open part falls short.
 */
#include "ovxcolumnwidth.h"

#include <QtGlobal>

namespace ovx {

QMap<int, int> shareWidths(const QMap<int, int> &weights, const QMap<int, int> &least, int available)
{
    QMap<int, int> widths;
    QMap<int, int> open = weights;
    for (;;) {
        int free = available;
        for (auto it = widths.constBegin(); it != widths.constEnd(); ++it)
            free -= it.value();
        qint64 sum = 0;
        for (auto it = open.constBegin(); it != open.constEnd(); ++it)
            sum += it.value();
        bool pinned = false;
        for (auto it = open.constBegin(); it != open.constEnd(); ++it) {
            // With 100 for the weights 1, 1 and 2 and a least width of 40 for the first, its part
            // of 25 falls short. It takes 40, and the others get 20 and 40 of the remaining 60.
            // The product is formed in 64 bits because width times weight can exceed an int.
            const int part = sum > 0 ? int(qint64(qMax(free, 0)) * it.value() / sum) : 0;
            if (part < least.value(it.key())) {
                const int column = it.key(); // remove() compares with its key after freeing the node
                widths.insert(column, least.value(column));
                open.remove(column);
                pinned = true;
                break;
            }
        }
        if (pinned)
            continue;
        for (auto it = open.constBegin(); it != open.constEnd(); ++it)
            widths.insert(it.key(), sum > 0 ? int(qint64(qMax(free, 0)) * it.value() / sum) : 0);
        return widths;
    }
}

} // namespace ovx
