// SPDX-License-Identifier: MIT
#include "accessibility/text_offsets.h"

#include <climits>
#include <algorithm>
#include <utility>

namespace {

// From the text's start, a character at a time (a surrogate pair is one), until
// `units` UTF-16 units or `characters` characters are passed: how many of each.
std::pair<qsizetype, int> walk(const QString& text, qsizetype units, int characters)
{
    qsizetype unit = 0;
    int character = 0;
    while (unit < text.size() && unit < units && character < characters) {
        const bool pair = text[unit].isHighSurrogate() && unit + 1 < text.size()
                          && text[unit + 1].isLowSurrogate();
        unit += pair ? 2 : 1;
        ++character;
    }
    return {unit, character};
}

} // namespace

int unitsOf(const QString& text, int offset)
{
    if (offset < 0)
        return offset;
    const auto [units, characters] = walk(text, text.size(), offset);
    const qsizetype past = qsizetype(offset) - characters; // beyond the end
    return units + past > INT_MAX ? INT_MAX : int(units + past);
}

int offsetOfUnits(const QString& text, int units)
{
    if (units < 0)
        return units;
    const auto [passed, characters] = walk(text, units, INT_MAX);
    return characters + int(units - std::min<qsizetype>(passed, units));
}
