#pragma once

// A picture the plot toolbar's copy, save and print can write out. The XY
// plot is one; the receiver window's displays (constellation, channel
// response, received signal) are others: they draw things the XY plot does
// not (square axes, reference marks, stems, shaded guard intervals), so
// rather than teach the plot all of them, each says here how to draw itself
// and what its points are, and the files, the dialogs and the clipboard
// (xy_plot_export.h, plot_figure_dialogs.h) serve them all alike.

#include <QImage>
#include <QSize>
#include <QString>

class QIODevice;
class QPainter;

class PlotFigure {
public:
    // Names the files ("spectre" gives spectre.png) and the documents.
    virtual QString figureTitle() const = 0;
    // The picture's size in pixels as on screen, without the toolbar.
    virtual QSize figureSize() const = 0;
    // Draws the whole picture, its background first, in figureSize() units,
    // as shapes and text so that a scaled painter gets it sharp. The screen's
    // look, or the light paper look (white, dark text, darker traces).
    virtual void paintFigure(QPainter& painter, bool screenLook) = 0;
    // The points shown, as a CSV table: a header line, ";" between fields,
    // "." as the decimal sign.
    virtual bool writeFigureCsv(QIODevice& device) const = 0;
    // The picture as on screen at 1x, for the clipboard and the plain PNG.
    virtual QImage screenImage();

protected:
    ~PlotFigure() = default;
};
