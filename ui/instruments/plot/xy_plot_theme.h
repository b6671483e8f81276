#pragma once

#include <QColor>

// The colours of a plot. The screen is dark (the panel's black face, a green
// grid); paper gets the light theme: white, a dark grid and text, and the
// traces darkened so that they print.
struct XYPlotTheme {
    QColor background, dataArea, grid, frame, text, cursor;
    bool darkenTraces = false;

    QColor traceColour(const QColor& colour) const {
        return darkenTraces ? colour.darker(150) : colour;
    }
    static const XYPlotTheme& dark();
    static const XYPlotTheme& light();
};
