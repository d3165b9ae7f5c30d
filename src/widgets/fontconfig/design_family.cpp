// SPDX-License-Identifier: MIT
#include "widgets/design_family.h"

#include <fontconfig/fontconfig.h>

namespace {

// Workaround: Qt 6.4, asked for a missing font family, first gathers every name of every
//   font: a third of the start-up.
// Drop when Qt looks a family up without gathering every name. Guarded by: bench/run.sh
//   (start-up against a bare Qt window).
// True when a font of this family is installed. Asked of fontconfig itself: Qt,
// asked for a missing family, first gathers every other name of every font,
// which would cost a third of the start-up.
bool fontInstalled(const char* family)
{
    FcPattern* pattern = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, nullptr);
    FcObjectSet* properties = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, properties);
    const bool found = fonts && fonts->nfont > 0;
    if (fonts)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(properties);
    FcPatternDestroy(pattern);
    return found;
}

} // namespace

// Where the design's face is not installed, the sans face of its metrics.
QString designFamily()
{
    return fontInstalled("MS Sans Serif") ? QStringLiteral("MS Sans Serif")
                                          : QStringLiteral("Liberation Sans");
}
