#pragma once

// Writing a plot out: the picture (PNG, SVG, PDF, printer) and the shown
// points of channel 0 as CSV. Kept apart from the dialogs that choose the
// file or the printer, so each format can be written and checked directly.
//
// CSV: a header line "x;y", then one line per point in append order, numbers
// with a decimal point and as many digits as it takes to read back the very
// same double, so the file opens as-is in a spreadsheet set to ";".

#include <QPointF>
#include <QString>

#include <vector>

class QIODevice;
class QPrinter;
class XYPlot;

bool writeXYPlotCsv(const std::vector<QPointF>& points, QIODevice& device);

bool saveXYPlotCsv(XYPlot& plot, const QString& path);
bool saveXYPlotPng(XYPlot& plot, const QString& path);
bool saveXYPlotSvg(XYPlot& plot, const QString& path);
bool saveXYPlotPdf(XYPlot& plot, const QString& path);
// Chooses the format by the file's suffix (png, svg, pdf, csv); false for others.
bool saveXYPlot(XYPlot& plot, const QString& path);

// The save dialog's answer as a file to write: a name typed without a suffix
// gets the one of the chosen file type ("Image SVG (*.svg)" gives ".svg").
QString xyPlotSavePath(const QString& typed, const QString& chosenFilter);

// Scales the plot to fit the printer's page, keeping its proportions.
void printXYPlot(XYPlot& plot, QPrinter& printer);
