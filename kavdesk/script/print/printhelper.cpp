#include "printhelper.h"

#include <QVector>

namespace print {
namespace helper {

int unitFactor(int unit)
{
    switch (unit) {
    case UNIT_PIXEL:
    case UNIT_POINT: return 353;
    case UNIT_CENTIMETRE: return 1000;
    case UNIT_MILLIMETRE: return 100;
    case UNIT_LOMETRIC: return 10;
    case UNIT_HIMETRIC: return 1;
    default: return 0;
    }
}

int Scale::compute(int reference) const
{
    return unit == UNIT_PERCENT ? int(qint64(reference) * value / 100) : value;
}

namespace {
// The largest n in [low, high] for which fits(n) holds, given that fits(low) holds and that
// fits holds up to some n and no further: galloping from low, then halving.
template <typename Fits> int largestFitting(int low, int high, Fits fits)
{
    int good = low;
    int bad = high + 1;
    for (int step = 1; good + step <= high; step *= 2) {
        if (!fits(good + step)) {
            bad = good + step;
            break;
        }
        good += step;
    }
    while (bad - good > 1) {
        const int mid = good + (bad - good) / 2;
        if (fits(mid))
            good = mid;
        else
            bad = mid;
    }
    return good;
}
} // namespace

int fitCount(const QString &text, int width, const std::function<int(const QString &)> &widthOf, int guess)
{
    const int feed = text.indexOf(QLatin1Char('\n'));
    const int whole = feed < 0 ? text.size() : feed + 1;
    // A piece of one character or none is taken without measuring.
    auto fits = [&](int length) { return length <= 1 || widthOf(text.left(length)) <= width; };

    // The cuts in ascending order: every space of the piece, then the whole piece; found as
    // far as the search needs them.
    QVector<int> cuts;
    int scanned = 0;
    bool complete = false;
    auto cut = [&](int index) {
        while (cuts.size() <= index && !complete) {
            const int space = scanned < whole ? text.indexOf(QLatin1Char(' '), scanned) : -1;
            if (space >= 0 && space < whole) {
                cuts.append(space);
                scanned = space + 1;
            } else {
                cuts.append(whole);
                complete = true;
            }
        }
        return cuts.at(qMin(index, cuts.size() - 1));
    };

    int count = 0;
    if (whole > 0) {
        // The search starts at the last cut within the guess, or at the first cut.
        int start = 0;
        cut(0);
        if (guess > 0) {
            while (cut(start + 1) <= guess && start + 1 < cuts.size())
                ++start;
        }
        // good: a cut index known to fit (-1: not even the first one); bad: one known not to
        // fit (-1: none known, the piece may fit whole).
        int good = -1;
        int bad = -1;
        if (fits(cuts.at(start))) {
            good = start;
        } else {
            bad = start;
            // Galloping down from the guess to a cut that fits.
            for (int step = 1; good < 0; step *= 2) {
                const int next = start - step;
                if (next < 0) {
                    if (bad > 0 && fits(cuts.at(0)))
                        good = 0;
                    break;
                }
                if (fits(cuts.at(next)))
                    good = next;
                else
                    bad = next;
            }
        }
        if (good >= 0) {
            // The last cut that fits, galloping over the cut indexes; how many cuts there are
            // is known only once the search has scanned to the end of the piece.
            for (int step = 1; bad < 0; step *= 2) {
                const int next = good + step;
                cut(next);
                if (next >= cuts.size())
                    break;
                if (!fits(cuts.at(next))) {
                    bad = next;
                    break;
                }
                good = next;
            }
            if (bad < 0)
                bad = cuts.size();
            while (bad - good > 1) {
                const int mid = good + (bad - good) / 2;
                if (fits(cuts.at(mid)))
                    good = mid;
                else
                    bad = mid;
            }
            count = cuts.at(good);
        } else {
            // Not even the first word fits: it is shortened character by character.
            count = largestFitting(1, cuts.at(0) - 1, fits);
        }
    }
    while (count < text.size() && text.at(count) == QLatin1Char(' '))
        ++count;
    return count;
}

} // namespace helper
} // namespace print
