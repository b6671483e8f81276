// The XY plot under arbitrary sequences of AddXY, appendPoints, setPoints
// and Clear (ordered traces,
// jumps back, NaN, infinities, the extremes), span changes, zooms, pauses,
// typed ranges and resizes, painted into an image now and then. It must not
// crash or hang, count exactly the points it was given, keep tracked ranges
// ordered and finite, and never let a range narrow once data arrived (Clear
// leaves ranges alone).

#include "fuzz_support.h"
#include "xy_plot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

struct Tracked {
    double min, max;
    bool seen;
};

Tracked trackedOf(const XYPlotAxis& axis) {
    return {axis.trackedMin(), axis.trackedMax(), axis.hasSeenValue()};
}

// Rounding at the ends may lose a few units in the last place of the larger
// end when a range slides far; anything more is a narrowed range.
void checkRange(const XYPlotAxis& axis, const Tracked& before) {
    const double min = axis.trackedMin();
    const double max = axis.trackedMax();
    FUZZ_CHECK(std::isfinite(min) && std::isfinite(max));
    FUZZ_CHECK(min <= max);
    if (before.seen) {
        const double magnitude = std::max({std::fabs(min), std::fabs(max), std::fabs(before.min),
                                           std::fabs(before.max)});
        const double slack = 4.0 * magnitude * std::numeric_limits<double>::epsilon();
        FUZZ_CHECK(max - min >= (before.max - before.min) - slack);
    }
    FUZZ_CHECK(axis.min() <= axis.max());
}

// An ordinary trace most of the time, so the plot fills up like in use.
double consumeCoordinate(FuzzedDataProvider& input, double& next) {
    switch (input.ConsumeIntegralInRange(0, 3)) {
    case 0:
        return consumeAnyDouble(input);
    case 1:
        return next = input.ConsumeFloatingPointInRange(-1e6, 1e6);
    default:
        return next += 1.0;
    }
}

// One point at a time, a segment in one call, or a whole new curve.
void addPoints(XYPlot& plot, FuzzedDataProvider& input, double& nextX, int& expected) {
    const int how = input.ConsumeIntegralInRange(0, 2);
    const int count = input.ConsumeBool() ? 1 : input.ConsumeIntegralInRange(1, 2000);
    const double y = input.ConsumeFloatingPointInRange(-1.0, 1.0);
    const bool raw = input.ConsumeIntegralInRange(0, 3) == 0;
    std::vector<QPointF> points;
    for (int i = 0; i < count; ++i) {
        const double x = raw ? consumeAnyDouble(input) : consumeCoordinate(input, nextX);
        points.emplace_back(x, raw ? consumeAnyDouble(input) : y);
        if (raw && input.remaining_bytes() == 0)
            break;
    }
    XYPlotChannel& channel = plot.channel(0);
    if (how == 0) {
        for (const QPointF& p : points)
            channel.AddXY(p.x(), p.y());
    } else if (how == 1) {
        channel.appendPoints(points);
    } else {
        channel.setPoints(points);
        expected = 0;
    }
    expected += int(points.size());
}

XYPlotView consumeView(FuzzedDataProvider& input) {
    return {consumeAnyDouble(input), consumeAnyDouble(input), consumeAnyDouble(input),
            consumeAnyDouble(input)};
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    startOffscreenApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    XYPlot plot;
    plot.resize(577, 302);
    plot.xAxis().setSpan(input.ConsumeBool() ? 100.0 : consumeAnyDouble(input));
    plot.yAxis().setSpan(input.ConsumeBool() ? 1.0 : consumeAnyDouble(input));

    int expected = 0;
    double nextX = 0.0;
    while (input.remaining_bytes() > 0) {
        const Tracked x = trackedOf(plot.xAxis());
        const Tracked y = trackedOf(plot.yAxis());
        switch (input.ConsumeIntegralInRange(0, 15)) {
        case 0:
            plot.channel(0).Clear();
            expected = 0;
            nextX = 0.0;
            break;
        case 1:
            plot.xAxis().setSpan(consumeAnyDouble(input));
            break;
        case 2:
            plot.yAxis().setSpan(consumeAnyDouble(input));
            break;
        case 3:
            plot.zoomIn();
            break;
        case 4:
            plot.zoomOut();
            break;
        case 5:
            input.ConsumeBool() ? plot.pause() : plot.resume();
            break;
        case 6:
            plot.applySettings({plot.title(), consumeView(input)});
            break;
        case 7:
            plot.resize(input.ConsumeIntegralInRange(0, 1200), input.ConsumeIntegralInRange(0, 700));
            break;
        case 8:
        case 9:
            (void)plot.toImage();
            break;
        default:
            addPoints(plot, input, nextX, expected);
        }
        FUZZ_CHECK(plot.channel(0).count() == expected);
        FUZZ_CHECK(plot.accessibleValue() == expected);
        checkRange(plot.xAxis(), x);
        checkRange(plot.yAxis(), y);
    }
    (void)plot.toImage();
    return 0;
}
