/*
 * Converts between twips and logical pixels at 15 twips a pixel: 750 twips make 50 pixels, and
 * back again.
 */
#pragma once

#include "base/Numbers.h"

#include <QSize>

namespace zeb::ui {

constexpr int kTwipsPerPixel = 15;

/// To logical pixels.
inline int pixels(double twips)
{
    return roundHalfEven(twips / kTwipsPerPixel);
}

inline QSize pixels(double widthTwips, double heightTwips)
{
    return {pixels(widthTwips), pixels(heightTwips)};
}

constexpr int twips(int pixels)
{
    return pixels * kTwipsPerPixel;
}

} // namespace zeb::ui
