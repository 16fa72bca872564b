// Window geometry is laid out in twips, 1440 to the inch. At the toolkit's logical
// 96 dpi that is 15 twips to a pixel; the toolkit scales logical pixels on high-dpi
// screens, so this is the only conversion the windows need.
#pragma once

#include <QRect>
#include <QSize>

namespace ui {

inline constexpr int kTwipsPerPixel = 15;

// Nearest pixel, rounding halves away from zero.
constexpr int Px(int twips) {
    return (twips + (twips >= 0 ? kTwipsPerPixel / 2 : -(kTwipsPerPixel / 2))) / kTwipsPerPixel;
}

inline QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

inline QSize TwipsSize(int width, int height) {
    return QSize(Px(width), Px(height));
}

}  // namespace ui
