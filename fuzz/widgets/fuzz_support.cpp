/*
 * Holds the helpers shared by the widget fuzz targets: a Qt application created once on the
 * offscreen platform, the failure path behind FUZZ_CHECK, and draws of awkward doubles and ints
 * from the fuzzer's bytes. Each draw first spends one boolean to choose between a fixed table of
 * edge values and raw input, so edge cases come up about half the time while any value stays
 * reachable.
 */
#include "fuzz_support.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

void startOffscreenApplication() {
    // Set before the QApplication is built, because Qt picks its platform plugin at construction.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static, because QApplication keeps argc and argv by reference for its whole lifetime.
    static int argc = 1;
    static char name[] = "cofdm-fuzz";
    static char* argv[] = {name, nullptr};
    // Never destroyed: libFuzzer leaves through exit(), and tearing Qt down
    // from a static destructor only adds noise to a crash report.
    static auto* application = new QApplication(argc, argv);
    (void)application;
}

void invariantBroken(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "\ninvariant broken: %s\n  at %s:%d\n", condition, file, line);
    // abort() rather than exit(), so libFuzzer records a crash and keeps the input that caused it.
    std::abort();
}

double consumeAnyDouble(FuzzedDataProvider& input) {
    using limits = std::numeric_limits<double>;
    static constexpr double kAwkward[] = {
        limits::quiet_NaN(), -limits::quiet_NaN(), limits::infinity(), -limits::infinity(),
        0.0, -0.0, limits::denorm_min(), -limits::denorm_min(), limits::min(), -limits::min(),
        limits::max(), -limits::max(), limits::epsilon(), 0.005, -0.005, 0.995, 9999.995,
        99999.5, -99999.5, 0x1p52, 0x1p53 + 2.0, 1e15, -1e15, 1e300, -1e300, 4329.004329,
        0.3, -0.3, 0.1, 0.9, 896.0, 28.0};
    if (input.ConsumeBool())
        return input.PickValueInArray(kAwkward);
    // Eight raw bytes are copied bit for bit into a double through memcpy. This reaches every NaN
    // payload, every denormal and every exponent.
    const auto raw = input.ConsumeIntegral<std::uint64_t>();
    double value;
    std::memcpy(&value, &raw, sizeof value);
    return value;
}

int consumeAnyInt(FuzzedDataProvider& input) {
    using limits = std::numeric_limits<int>;
    static constexpr int kEdges[] = {0, 1, -1, limits::max(), limits::min(), limits::min() + 1,
                                     9, 10, 99, 100, 9999, 10000, -9999, -10000, 99999, 100000,
                                     999999999, 1000000000, -1000000000};
    if (input.ConsumeBool())
        return input.PickValueInArray(kEdges);
    return input.ConsumeIntegral<int>();
}

void paintOnce(QWidget& widget) {
    // expandedTo keeps the image at least 1x1 when a widget has been resized to zero width or
    // height. The transparent fill gives the pixels a defined start before render.
    QImage image(widget.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget.render(&image);
}
