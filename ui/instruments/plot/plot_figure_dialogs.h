#pragma once

// The plot toolbar's copy, save and print, for any figure: what they write
// goes through xy_plot_export.h; these talk to the operator through the
// clipboard, the file dialog, the printer dialog and, on a failure, a
// message box. `parent` owns the dialogs.

#include "xy_plot_export.h"

class QWidget;

// The picture as on screen and, as text, the CSV of the points.
void copyPlotFigure(PlotFigure& figure);
// PNG at 1x, 2x or 4x, SVG, PDF or CSV, with a check box for the screen's
// look (proposed for pictures, not for PDF: paper is light).
void savePlotFigureWithDialog(PlotFigure& figure, QWidget* parent);
// Saves as savePlotFigure does; a failure is reported in a message box with
// the system's reason. False on failure.
bool savePlotFigureReportingErrors(PlotFigure& figure, QWidget* parent, const QString& path,
                                   const XYPlotSaveOptions& options);
// Light paper unless the dialog's "Aspect" tab asks for the screen's look.
void printPlotFigureWithDialog(PlotFigure& figure, QWidget* parent);
