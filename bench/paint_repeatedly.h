#pragma once

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QWidget>

// Renders the widget into an image of its size once per benchmark iteration,
// as a repaint on screen would.
inline void paintRepeatedly(benchmark::State& state, QWidget& widget) {
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        widget.render(&painter);
        benchmark::DoNotOptimize(image.constBits());
    }
}
