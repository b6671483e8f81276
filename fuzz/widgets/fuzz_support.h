#pragma once

// What every widget fuzz target shares: one offscreen application for the
// whole run, a check that turns a broken invariant into a crash libFuzzer
// records with its input, and ways to draw awkward numbers from the input.

#include <fuzzer/FuzzedDataProvider.h>

#include <QImage>

class QWidget;

// Creates the application once, on the offscreen platform; call it from
// LLVMFuzzerInitialize. Widgets need it before the first one is built.
void startOffscreenApplication();

[[noreturn]] void invariantBroken(const char* condition, const char* file, int line);

#define FUZZ_CHECK(condition)                                                                      \
    ((condition) ? static_cast<void>(0) : invariantBroken(#condition, __FILE__, __LINE__))

// Any double: half the time one of the values that break naive code (NaN,
// infinities, -0, denormals, the extremes, rounding halves), otherwise raw
// bits, so every NaN payload and exponent is reachable.
double consumeAnyDouble(FuzzedDataProvider& input);

// Any int, leaning on the edges: 0, +-1, the extremes, powers of ten.
int consumeAnyInt(FuzzedDataProvider& input);

// Paints the widget into an image of its size, as a repaint on screen would.
void paintOnce(QWidget& widget);
