#pragma once

// Writing a plot out: the picture (PNG, SVG, PDF, printer) and the shown
// points of channel 0 as CSV. Kept apart from the dialogs that choose the
// file or the printer, so each format can be written and checked directly.
//
// Pictures: PNG at 1, 2 or 4 times the plot's size, drawn at that size (not
// stretched); PNG and SVG look as on screen by default, PDF and print use
// the light paper theme by default; either can be asked for.
//
// CSV: a header line "x;y", then one line per point in append order, numbers
// with a decimal point and as many digits as it takes to read back the very
// same double, so the file opens as-is in a spreadsheet set to ";". A channel
// with intervals gets two more columns, "x;y;low;high"; the ends of an empty
// interval are left blank, which a spreadsheet reads as no value.
//
// A failed save gives the system's reason in `error` when asked.
//
// Any PlotFigure is written the same way; the XY plot's functions are those
// of its figure, its CSV the points of channel 0.

#include "plot_figure.h"
#include "xy_plot_model.h"

#include <QByteArray>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <vector>

class QIODevice;
class QPrinter;
class XYPlot;

struct XYPlotSaveOptions {
    int scale = 1;            // PNG only
    std::optional<bool> dark; // unset: dark for PNG and SVG, light for PDF
};

bool writeXYPlotCsv(const std::vector<QPointF>& points, QIODevice& device);
// `intervals` empty (the plain two columns) or one per point.
bool writeXYPlotCsv(const std::vector<QPointF>& points,
                    const std::vector<XYPlotInterval>& intervals, QIODevice& device);
bool saveXYPlotCsv(XYPlot& plot, const QString& path, QString* error = nullptr);
bool saveXYPlotPng(XYPlot& plot, const QString& path, int scale = 1, bool dark = true,
                   QString* error = nullptr);
bool saveXYPlotSvg(XYPlot& plot, const QString& path, bool dark = true, QString* error = nullptr);
bool saveXYPlotPdf(XYPlot& plot, const QString& path, bool dark = false, QString* error = nullptr);
// Chooses the format by the file's suffix (png, svg, pdf, csv); false for others.
bool saveXYPlot(XYPlot& plot, const QString& path, const XYPlotSaveOptions& options = {},
                QString* error = nullptr);

// Any figure; `screenLook` false is the light paper theme.
bool savePlotFigureCsv(PlotFigure& figure, const QString& path, QString* error = nullptr);
bool savePlotFigurePng(PlotFigure& figure, const QString& path, int scale = 1,
                       bool screenLook = true, QString* error = nullptr);
bool savePlotFigureSvg(PlotFigure& figure, const QString& path, bool screenLook = true,
                       QString* error = nullptr);
bool savePlotFigurePdf(PlotFigure& figure, const QString& path, bool screenLook = false,
                       QString* error = nullptr);
bool savePlotFigure(PlotFigure& figure, const QString& path, const XYPlotSaveOptions& options = {},
                    QString* error = nullptr);
// The picture drawn as shapes at `scale` times its size in pixels.
QImage plotFigureImage(PlotFigure& figure, int scale, bool screenLook);
void printPlotFigure(PlotFigure& figure, QPrinter& printer, bool screenLook = false);

// A table of numbers as CSV: `header` (without its newline), then the cells
// `columns` to a line, each written as writeXYPlotCsv writes a number; a NaN
// is left blank, which a spreadsheet reads as no value.
bool writeCsvTable(QIODevice& device, const QByteArray& header, std::span<const double> cells,
                   int columns);

// The save dialog's file types: PNG at 1x, 2x and 4x, SVG, PDF and CSV.
QStringList xyPlotSaveFilters();
// The PNG scale a file type names ("Image PNG 4× (*.png)" gives 4), else 1.
int xyPlotFilterScale(const QString& filter);
// The save dialog's answer as a file to write: a name typed without a suffix
// gets the one of the chosen file type ("Image SVG (*.svg)" gives ".svg").
QString xyPlotSavePath(const QString& typed, const QString& chosenFilter);
// A file name for a plot's title, safe on any system: lower-case ASCII
// letters and digits joined by hyphens ("Signal COFDM" gives "signal-cofdm").
QString xyPlotFileName(const QString& title);

// Scales the plot to fit the printer's page, keeping its proportions.
void printXYPlot(XYPlot& plot, QPrinter& printer, bool dark = false);
