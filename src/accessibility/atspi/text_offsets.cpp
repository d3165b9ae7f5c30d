// SPDX-License-Identifier: MIT
#include "accessibility/text_offsets.h"

#include <climits>

namespace {

// The UTF-16 units of the character that starts at `at`: a surrogate pair is one.
int unitsAt(const QString& text, qsizetype at)
{
    return text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate() ? 2
                                                                                               : 1;
}

} // namespace

int unitsOf(const QString& text, int offset)
{
    if (offset < 0)
        return offset;
    qsizetype units = 0;
    int characters = 0;
    while (units < text.size() && characters < offset) {
        units += unitsAt(text, units);
        ++characters;
    }
    const qsizetype past = qsizetype(offset) - characters; // beyond the end
    return units + past > INT_MAX ? INT_MAX : int(units + past);
}

int offsetOfUnits(const QString& text, int units)
{
    if (units < 0)
        return units;
    int characters = 0;
    qsizetype at = 0;
    while (at < text.size() && at < units) {
        at += unitsAt(text, at);
        ++characters;
    }
    return characters + int(units - qMin<qsizetype>(at, units));
}
