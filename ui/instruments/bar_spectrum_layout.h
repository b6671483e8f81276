#pragma once

// The arithmetic of the bar display, free of painting: how many ticks a level
// lights, where bars and ticks sit, and the colour of each tick height.

#include <QColor>
#include <QRect>
#include <QSize>

namespace bars {

inline constexpr int kBarGap = 1;
inline constexpr int kTickHeight = 1;
inline constexpr int kTickGap = 1;
// The gradient reaches the middle colour this many pixels below the top.
inline constexpr int kGradientBreak = 81;

// percent = trunc((level - min) * 100 / (max - min)), lit = trunc(ticks * percent / 100);
// a level at or above max lights the whole column, one below min nothing.
int litTicks(int level, int minValue, int maxValue, int ticks);

struct Layout {
    QRect area; // the black field inside the frame
    int columns = 0;
    int barWidth = 0;
    int firstBarLeft = 0;
    int ticks = 0; // per bar

    QRect barRect(int bar) const;
    QRect tickRect(int bar, int tick) const; // tick 0 is the bottom one
};

Layout layoutFor(QSize size, int columns, int frameWidth);

// Colour of the pixel row y (0 = top of the area): from `top` to `middle` over
// the first kGradientBreak pixels, then on to `bottom` at the last row.
QColor gradientAt(int y, int areaHeight, const QColor& bottom, const QColor& middle,
                  const QColor& top);

} // namespace bars
