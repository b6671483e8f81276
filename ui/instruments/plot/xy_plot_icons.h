#pragma once

// The plot toolbar's icons, drawn with QPainter in a 16-unit square so they
// stay crisp at any size and match the dark instrument face.

#include <QIcon>

enum class XYPlotIcon {
    Resume,
    Pause,
    AxesMode,
    ZoomIn,
    ZoomOut,
    ZoomBox,
    Cursor,
    Edit,
    Copy,
    Save,
    Print
};

QIcon xyPlotIcon(XYPlotIcon icon);
