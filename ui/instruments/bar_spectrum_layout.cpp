/*
 * Pure geometry and colour arithmetic for the bar display.
 */
#include "bar_spectrum_layout.h"

#include <algorithm>
#include <cmath>

namespace bars {

int litTicks(int level, int minValue, int maxValue, int ticks) {
    // Checking the bounds first also avoids dividing by zero when minValue equals maxValue.
    if (level >= maxValue) return ticks;
    if (level <= minValue) return 0;
    // 64-bit so that wide ranges cannot overflow the products.
    const long long percent = (static_cast<long long>(level) - minValue) * 100 /
                              (static_cast<long long>(maxValue) - minValue);
    return static_cast<int>(static_cast<long long>(ticks) * percent / 100);
}

QRect Layout::barRect(int bar) const {
    return QRect(firstBarLeft + bar * (barWidth + kBarGap), area.top(), barWidth, area.height());
}

QRect Layout::tickRect(int bar, int tick) const {
    // bottom is the top row of tick 0, the area's last pixel row. Tick t sits 2t rows above it.
    const int bottom = area.top() + area.height() - kTickHeight;
    return QRect(firstBarLeft + bar * (barWidth + kBarGap),
                 bottom - tick * (kTickHeight + kTickGap), barWidth, kTickHeight);
}

// For a size of 81x301, 8 columns and frame 5: the area is 71x291, barWidth is (71-7)/8 = 8, spare
// is 0, firstBarLeft is 5, and ticks is 146.
Layout layoutFor(QSize size, int columns, int frameWidth) {
    Layout layout;
    layout.area =
        QRect(QPoint(0, 0), size).adjusted(frameWidth, frameWidth, -frameWidth, -frameWidth);
    layout.columns = std::max(columns, 1);
    const int gaps = (layout.columns - 1) * kBarGap;
    layout.barWidth = std::max(1, (layout.area.width() - gaps) / layout.columns);
    const int spare = layout.area.width() - gaps - layout.barWidth * layout.columns;
    // Leftover width is split evenly, centring the bars within the area.
    layout.firstBarLeft = layout.area.left() + std::max(spare, 0) / 2;
    layout.ticks = std::max(0, (layout.area.height() + kTickGap) / (kTickHeight + kTickGap));
    return layout;
}

static QColor mix(const QColor& from, const QColor& to, double t) {
    // Each channel is interpolated linearly and rounded to the nearest integer.
    auto channel = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

QColor gradientAt(int y, int areaHeight, const QColor& bottom, const QColor& middle,
                  const QColor& top) {
    if (y <= kGradientBreak) return mix(top, middle, static_cast<double>(y) / kGradientBreak);
    const int span = areaHeight - 1 - kGradientBreak;
    // With area height 291 the span is 209, so row 290 reaches `bottom` exactly. A span of 0 or
    // less uses `bottom` outright.
    return mix(middle, bottom, span > 0 ? static_cast<double>(y - kGradientBreak) / span : 1.0);
}

} // namespace bars
