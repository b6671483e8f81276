#pragma once

// The look the receiver window's displays share with the panel's plots: the
// plot toolbar on top, a title, a black data area with a green grid, axis
// labels in the window's font. A display says what its axes span and paints
// its data into the area.
//
// The toolbar is the panel plots' own (XYPlotToolBar) with what applies here:
// resume, pause, zoom in and out, copy, save and print. The displays draw
// what the XY plot does not (square axes with reference marks, stems and
// notch marks, shaded guard intervals), so they are not XY plots; each is a
// PlotFigure instead, and the files, dialogs and clipboard of the plots serve
// it unchanged. Files and printers get the figure without the toolbar.
//
// Pause freezes what is shown while the data keeps arriving; resume shows the
// data as it is by then and forgets the zoom. A zoom halves (or doubles) both
// ranges about their centre, over the ranges the display fits to its data.
//
// Everything drawn follows the window's display scale (display_scale.h): the
// margins, the text (the window's font) and the marks.

#include <QList>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <optional>

#include "instrument_accessible.h"
#include "plot_figure.h"

class QPainter;
struct XYPlotTheme;
class XYPlotToolBar;

class ScopeView : public QWidget, public AccessibleInstrument, public PlotFigure {
    Q_OBJECT

public:
    struct Axis {
        double min = 0.0;
        double max = 1.0;
        QList<double> ticks;
        QString title;
        // Zoomed in, ticks are laid out afresh, never closer than this (whole
        // carriers, say); 0 for any.
        double leastStep = 0.0;
    };

    QString title() const { return title_; }
    void setTitle(const QString& title);

    // The black area inside the frame, in the widget's coordinates; with
    // square axes one unit is as long across as up, and the area is centred
    // in the room there is.
    QRectF dataArea() const;
    QPointF toPixel(double x, double y) const;
    // The ranges and ticks shown, zoom included.
    const Axis& xAxis() const { return shownX_; }
    const Axis& yAxis() const { return shownY_; }

    // What the toolbar does, callable directly.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    void zoomIn();
    void zoomOut();
    int zoomSteps() const { return zoomSteps_; } // > 0 in, < 0 out
    void copyToClipboard();
    void saveWithDialog();
    void printWithDialog();
    XYPlotToolBar* toolBar() const { return toolBar_; }

    // The figure: the widget below its toolbar.
    QString figureTitle() const override { return title_; }
    QSize figureSize() const override;
    void paintFigure(QPainter& painter, bool screenLook) override;

    // Ticks at a round step (1, 2 or 5 times a power of ten, and at least
    // `leastStep`) inside [min, max], about five of them.
    static QList<double> niceTicks(double min, double max, double leastStep = 0.0);

    static constexpr int kMostZoomIn = 5;
    static constexpr int kMostZoomOut = -2;

protected:
    explicit ScopeView(QWidget* parent, bool squareAxes);

    // The ranges that fit the data; shown as they are unless zoomed.
    void setAxes(const Axis& x, const Axis& y);

    // Called after the data a display keeps changed: repaints, unless paused.
    void dataChanged();
    // The display keeps what it shows (held) or shows its data again (not
    // held), fitting its axes to it.
    virtual void holdData(bool held) = 0;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Draws the data in the theme's colours (theme.traceColour for traces),
    // clipped to the data area, in widget coordinates.
    virtual void paintData(QPainter& painter, const XYPlotTheme& theme) = 0;
    // Text for a tick label; plain numbers by default.
    virtual QString tickLabel(Qt::Orientation axis, double value) const;

    // The toolbar's bottom edge: where the figure starts.
    int figureTop() const;

private:
    void paintContents(QPainter& painter, const XYPlotTheme& theme);
    void paintGrid(QPainter& painter, const XYPlotTheme& theme) const;
    void applyZoom();
    void refreshActions();
    XYPlotTheme screenTheme() const;

    XYPlotToolBar* toolBar_;
    QString title_;
    Axis x_, y_;           // fitted to the data
    Axis shownX_, shownY_; // zoom included
    bool squareAxes_;
    bool paused_ = false;
    int zoomSteps_ = 0;
};

// A display's data and, while paused, the copy it shows.
template <class Data> class HeldData {
public:
    Data& live() { return live_; }
    const Data& shown() const { return held_ ? *held_ : live_; }
    void hold(bool held) {
        if (held)
            held_ = live_;
        else
            held_.reset();
    }

private:
    Data live_{};
    std::optional<Data> held_;
};
