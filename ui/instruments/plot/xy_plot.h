#pragma once

// An XY plot for an instrument panel: its own toolbar, the title, a black
// data area with a green grid, the Y axis on the left, the X axis below, a
// legend on the right, and one red line per channel joining the points in the
// order they were appended. Both axes follow the data (see XYPlotAxis).
//
// Built to be fed continuously: appending a point is a push and two
// comparisons, repaints are coalesced, and a paint blits the cached static
// layer and draws at most four vertices per pixel column per channel.
//
// Toolbar: resume / pause (the display freezes while points keep arriving;
// resume catches up, follows the data again and forgets the zoom history),
// axes mode, zoom in / out, zoom box, cursor (see XYPlotCanvas and
// XYPlotNavigator), edit (XYPlotEditDialog), copy (the picture without the
// toolbar, to the clipboard), save (PNG, SVG, PDF or CSV) and print.
//
// Assistive technology reads "<title> : <n> points" and the number of points
// of channel 0.

#include "instrument_accessible.h"
#include "plot_figure.h"
#include "xy_plot_canvas.h"
#include "xy_plot_edit_dialog.h"
#include "xy_plot_export.h"
#include "xy_plot_layout.h"
#include "xy_plot_model.h"
#include "xy_plot_navigator.h"
#include "xy_plot_theme.h"

#include <QFont>
#include <QImage>
#include <QWidget>

#include <memory>

class XYPlotRenderer;
class XYPlotToolBar;

class XYPlot : public QWidget,
               public AccessibleInstrument,
               public PlotFigure,
               private XYPlotChannel::Observer {
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle)
    Q_PROPERTY(QFont titleFont READ titleFont WRITE setTitleFont)
    Q_PROPERTY(QFont axisTitleFont READ axisTitleFont WRITE setAxisTitleFont)
    Q_PROPERTY(QFont labelFont READ labelFont WRITE setLabelFont)
    // Decades on the Y axis, for rates that span several of them.
    Q_PROPERTY(bool logarithmicY READ isLogarithmicY WRITE setLogarithmicY)

public:
    explicit XYPlot(QWidget* parent = nullptr);
    ~XYPlot() override;

    XYPlotChannel& channel(int index) { return model_.channel(index); }
    int channelCount() const { return model_.channelCount(); }
    int addChannel(const QString& name, QColor colour = Qt::red);
    // Removes channels `first` and after (curves kept for comparison).
    void removeChannelsFrom(int first);

    QString title() const { return model_.title(); }
    void setTitle(const QString& title);
    XYPlotAxis& xAxis() { return model_.xAxis(); }
    XYPlotAxis& yAxis() { return model_.yAxis(); }
    bool isLogarithmicY() const { return model_.yAxis().isLogarithmic(); }
    void setLogarithmicY(bool logarithmic);

    // The fonts at the designed size; on a scaled panel (display_scale.h)
    // the plot draws them at the panel's scale, as the rest of the panel.
    QFont titleFont() const { return designedFonts_.title; }
    void setTitleFont(const QFont& font);
    QFont axisTitleFont() const { return designedFonts_.axisTitle; }
    void setAxisTitleFont(const QFont& font);
    QFont labelFont() const { return designedFonts_.label; }
    void setLabelFont(const QFont& font);

    // What the toolbar does, callable directly.
    void pause();
    void resume();
    bool isPaused() const { return model_.isFrozen(); }
    void zoomIn();
    void zoomOut();
    void setMouseMode(XYPlotMouseMode mode);
    XYPlotMouseMode mouseMode() const { return canvas_->mouseMode(); }
    XYPlotSettings settings() const;
    bool applySettings(const XYPlotSettings& settings); // a manual view, like a zoom
    // The picture and, as text, the CSV of the points.
    void copyToClipboard();
    void editWithDialog();
    void saveWithDialog();
    // Saves as saveXYPlot does; a failure is reported in a message box with
    // the system's reason. False on failure.
    bool saveReportingErrors(const QString& path, const XYPlotSaveOptions& options);
    void printWithDialog();

    // The picture as shown, without the toolbar, and its vector form.
    QSize plotSize() const;
    QImage toImage();
    // The picture drawn as shapes, `scale` times the plot's size in pixels.
    QImage toImage(int scale, const XYPlotTheme& theme);
    void paintPlot(QPainter& painter, const XYPlotTheme& theme = XYPlotTheme::dark());
    const std::vector<QPointF>& shownPoints(int channel) const {
        return model_.shownPoints(channel);
    }
    const std::vector<XYPlotInterval>& shownIntervals(int channel) const {
        return model_.shownIntervals(channel);
    }

    // Data to canvas pixels and back, as last painted.
    XYPlotMapping mapping() const;

    XYPlotToolBar* toolBar() const { return toolBar_; }
    XYPlotCanvas* canvas() const { return canvas_; }
    int zoomHistoryDepth() const { return navigator_.historyDepth(); }

    QString accessibleText() const override;
    double accessibleValue() const override;

    // The figure the toolbar writes out: the plot without its toolbar, and
    // the points of channel 0.
    QString figureTitle() const override { return title(); }
    QSize figureSize() const override { return plotSize(); }
    void paintFigure(QPainter& painter, bool screenLook) override;
    bool writeFigureCsv(QIODevice& device) const override;
    QImage screenImage() override { return toImage(); }

    QSize sizeHint() const override { return {577, 302}; }
    QSize minimumSizeHint() const override { return {200, 140}; }

protected:
    void resizeEvent(QResizeEvent* event) override;

signals:
    // The number of points in channel 0, once after each batch of changes
    // (a tick's thousands of AddXY calls give one signal, when control
    // returns to the event loop). Assistive technology hears it too.
    void pointCountChanged(int count);

private:
    void channelPointAdded(double x, double y) override;
    void channelPointsAppended(std::span<const QPointF> points,
                               std::span<const XYPlotInterval> intervals) override;
    void channelCleared() override;
    void channelAppearanceChanged() override;
    void dataChanged();
    void lookChanged();
    void refreshActions();
    void connectToolBar();
    void announcePointCount();
    void applyFonts();

    XYPlotModel model_;
    std::unique_ptr<XYPlotRenderer> renderer_; // how it draws, private to the library
    XYPlotNavigator navigator_{model_.xAxis(), model_.yAxis()};
    XYPlotToolBar* toolBar_;
    XYPlotCanvas* canvas_;
    bool announcePending_ = false;
    XYPlotFonts designedFonts_;
    qreal fontScale_ = 1.0;
};
