#pragma once

// Writes a trace's 1-pixel-wide vertical spans straight into the scanlines of
// the raster image a painter draws on (the widget's backing store, a grab, an
// image), honouring the painter's translation, the paint event's region and
// the given clip rectangle.
//
// Each row of a 1-pixel-wide fill through QPainter costs a call into the
// rasteriser; a dense trace lights tens of thousands of such rows per paint,
// which made the paint grow with the point count. A plain store per pixel
// keeps it near the cost of the blit underneath.
//
// Returns false, having drawn nothing, when the painter's target is anything
// else (a scaled or rotated painter, a vector device, an image format other
// than 32-bit RGB, a translucent colour); the caller then fills through the
// painter.

#include <QColor>
#include <QRect>
#include <QVector>

class QPainter;

bool writeSpansToRaster(QPainter& painter, const QVector<QRect>& spans, const QRect& clip,
                        const QColor& colour);
