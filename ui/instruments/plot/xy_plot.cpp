/*
 * Qt widget that assembles an XY plot from a model, a renderer that paints that model, a navigator
 * over its two axes, a toolbar and a drawing canvas. Toolbar actions are forwarded to pause,
 * resume, zoom and mouse-mode methods, while copy, save and print go through the shared PlotFigure
 * dialogs. Each channel reports to this widget as its observer: new points make the axes track
 * them, then dataChanged asks for a repaint and queues one point-count announcement per batch.
 * Changes to the title, the fonts, the axes or a channel's appearance go through lookChanged,
 * which touches the model and updates the canvas.
 */
#include "xy_plot.h"

#include <algorithm>
#include <cmath>

#include "display_scale.h"

#include "plot_figure_dialogs.h"
#include "xy_plot_export.h"
#include "xy_plot_renderer.h"
#include "xy_plot_toolbar.h"

#include <QAction>
#include <QLayout>
#include <QPainter>
#include <QVBoxLayout>

// Members are built in declaration order: the model first, then the renderer that reads it, the
// navigator over its axes, the toolbar, and last the canvas, which needs all of them.
XYPlot::XYPlot(QWidget* parent)
    : QWidget(parent), renderer_(std::make_unique<XYPlotRenderer>(model_)),
      toolBar_(new XYPlotToolBar(this)),
      canvas_(new XYPlotCanvas(model_, *renderer_, navigator_, this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar_);
    layout->addWidget(canvas_, 1);

    // Painting the widget's own background with the dark theme keeps any area not covered by the
    // toolbar or the canvas in the plot's colour.
    QPalette dark = palette();
    dark.setColor(QPalette::Window, XYPlotTheme::dark().background);
    setPalette(dark);
    setAutoFillBackground(true);

    model_.xAxis().setTitle(QStringLiteral("X"));
    model_.yAxis().setTitle(QStringLiteral("Y"));
    // A change to either axis is a change of look: the model is touched and the canvas redrawn.
    model_.xAxis().setChangeHandler([this] { lookChanged(); });
    model_.yAxis().setChangeHandler([this] { lookChanged(); });
    // Every plot starts with one channel, which is the channel 0 that accessibleText,
    // announcePointCount and the CSV read.
    addChannel(QStringLiteral("Canal 1"));

    connectToolBar();
    // A pan or zoom done by hand stops the axes tracking, so the resume button has to become
    // enabled.
    connect(canvas_, &XYPlotCanvas::viewChangedByHand, this, &XYPlot::refreshActions);
    refreshActions();
}

// Detaches this widget from every channel before its members are destroyed, so no channel
// notification reaches a widget being torn down.
XYPlot::~XYPlot() {
    for (int i = 0; i < model_.channelCount(); ++i)
        model_.channel(i).setObserver(nullptr);
}

void XYPlot::connectToolBar() {
    const XYPlotToolBar* bar = toolBar_;
    connect(bar->resume(), &QAction::triggered, this, &XYPlot::resume);
    // Pause is a checkable button: checking it pauses, and unchecking it resumes.
    connect(bar->pause(), &QAction::triggered, this, [this](bool on) { on ? pause() : resume(); });
    connect(bar->zoomIn(), &QAction::triggered, this, &XYPlot::zoomIn);
    connect(bar->zoomOut(), &QAction::triggered, this, &XYPlot::zoomOut);
    connect(bar->edit(), &QAction::triggered, this, &XYPlot::editWithDialog);
    connect(bar->copy(), &QAction::triggered, this, &XYPlot::copyToClipboard);
    connect(bar->save(), &QAction::triggered, this, &XYPlot::saveWithDialog);
    connect(bar->print(), &QAction::triggered, this, &XYPlot::printWithDialog);
    // Whatever set the check marks (a click, the group, setMouseMode), the
    // mode follows the buttons as they end up.
    const auto followButtons = [this, bar] {
        using Mode = XYPlotMouseMode;
        // If more than one button is checked, Axes wins over ZoomBox, which wins over Cursor; if
        // none is checked, the mouse mode is None.
        const Mode mode = bar->axesMode()->isChecked()  ? Mode::Axes
                          : bar->zoomBox()->isChecked() ? Mode::ZoomBox
                          : bar->cursor()->isChecked()  ? Mode::Cursor
                                                        : Mode::None;
        // Switching buttons fires toggled once for each of them; this comparison keeps the mode
        // from being set again when it has not changed.
        if (mode != canvas_->mouseMode()) canvas_->setMouseMode(mode);
    };
    for (QAction* a : {bar->axesMode(), bar->zoomBox(), bar->cursor()})
        connect(a, &QAction::toggled, this, followButtons);
}

int XYPlot::addChannel(const QString& name, QColor colour) {
    XYPlotChannel& channel = model_.addChannel(name, colour);
    channel.setObserver(this);
    lookChanged();
    // The new channel is the last one, so with one channel already present the call returns 1.
    return model_.channelCount() - 1;
}

void XYPlot::removeChannelsFrom(int first) {
    // A negative `first` starts the detaching at 0, while the model still receives `first`
    // unchanged.
    for (int i = std::max(first, 0); i < model_.channelCount(); ++i)
        model_.channel(i).setObserver(nullptr);
    model_.removeChannelsFrom(first);
    lookChanged();
    // Repaints and announces the new point count, since the removed curves held points.
    dataChanged();
}

XYPlotMapping XYPlot::mapping() const {
    return renderer_->mapping();
}

void XYPlot::setTitle(const QString& title) {
    model_.setTitle(title);
    lookChanged();
}

void XYPlot::setLogarithmicY(bool logarithmic) {
    model_.yAxis().setLogarithmic(logarithmic);
    navigator_.resume(); // the zoom history holds ranges of the other scale
    refreshActions();
}

void XYPlot::setTitleFont(const QFont& font) {
    designedFonts_.title = font;
    applyFonts();
}

void XYPlot::setAxisTitleFont(const QFont& font) {
    designedFonts_.axisTitle = font;
    applyFonts();
}

void XYPlot::setLabelFont(const QFont& font) {
    designedFonts_.label = font;
    applyFonts();
}

void XYPlot::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The panel sets its scale before it places the plot, so a resize is
    // where a new scale shows (as for the toolbar).
    if (const qreal scale = displayScale(this); scale != fontScale_) {
        fontScale_ = scale;
        applyFonts();
    }
}

// Rounded down, as the panel's own font: a title never outgrows its room.
void XYPlot::applyFonts() {
    const auto scaled = [this](QFont font) {
        // The 1e-9 keeps an exact product from dropping a pixel through rounding error, as with 12
        // px at scale 1.25, which must give 15 and not 14; the result never goes below 1 px.
        if (font.pixelSize() > 0)
            font.setPixelSize(std::max(1, int(std::floor(font.pixelSize() * fontScale_ + 1e-9))));
        else if (font.pointSizeF() > 0)
            font.setPointSizeF(font.pointSizeF() * fontScale_);
        return font;
    };
    XYPlotFonts fonts;
    fonts.title = scaled(designedFonts_.title);
    fonts.axisTitle = scaled(designedFonts_.axisTitle);
    fonts.label = scaled(designedFonts_.label);
    model_.setFonts(fonts);
    lookChanged();
}

void XYPlot::pause() {
    if (isPaused()) return;
    model_.freeze();
    // Pinning the view to the current ranges stops the axes following while the model is frozen.
    navigator_.show(navigator_.current()); // hold the ranges where they are
    refreshActions();
    canvas_->update();
}

void XYPlot::resume() {
    // Works even when not paused: it brings back tracking and clears the zoom history.
    model_.unfreeze();
    navigator_.resume();
    refreshActions();
    canvas_->update();
}

void XYPlot::zoomIn() {
    navigator_.zoomIn();
    refreshActions();
}

void XYPlot::zoomOut() {
    navigator_.zoomOut();
    refreshActions();
}

void XYPlot::setMouseMode(XYPlotMouseMode mode) {
    using Mode = XYPlotMouseMode;
    toolBar_->axesMode()->setChecked(mode == Mode::Axes);
    toolBar_->zoomBox()->setChecked(mode == Mode::ZoomBox);
    toolBar_->cursor()->setChecked(mode == Mode::Cursor);
}

XYPlotSettings XYPlot::settings() const {
    return {model_.title(), navigator_.current()};
}

bool XYPlot::applySettings(const XYPlotSettings& settings) {
    // Ranges the navigator rejects leave both the title and the view unchanged.
    if (!navigator_.applyRanges(settings.ranges)) return false;
    setTitle(settings.title);
    refreshActions();
    return true;
}

QSize XYPlot::plotSize() const {
    // A hidden widget may not be laid out yet; activating the layout gives the canvas its real
    // size first.
    if (!isVisible() && layout()) layout()->activate();
    return canvas_->size();
}

QImage XYPlot::toImage() {
    const QSize size = plotSize();
    const qreal ratio = devicePixelRatioF();
    // The image is allocated in device pixels while the painter works in logical units, so the
    // picture matches what the screen shows.
    QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    renderer_->paint(painter, size, ratio);
    return image;
}

QImage XYPlot::toImage(int scale, const XYPlotTheme& theme) {
    const QSize size = plotSize();
    // At scale 2, a 400×200 canvas gives an 800×400 image; the background fill goes first because
    // the image starts with undefined contents.
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(theme.background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    renderer_->paintForExport(painter, size, theme);
    return image;
}

void XYPlot::paintPlot(QPainter& painter, const XYPlotTheme& theme) {
    renderer_->paintForExport(painter, plotSize(), theme);
}

QString XYPlot::accessibleText() const {
    const int n = model_.channel(0).count();
    const QString points =
        n > 1 ? QStringLiteral("%1 points").arg(n) : QStringLiteral("%1 point").arg(n);
    return model_.title().isEmpty() ? points : model_.title() + QStringLiteral(" : ") + points;
}

double XYPlot::accessibleValue() const {
    return model_.channel(0).count();
}

void XYPlot::channelPointAdded(double x, double y) {
    model_.xAxis().track(x);
    model_.yAxis().track(y);
    dataChanged();
}

void XYPlot::channelPointsAppended(std::span<const QPointF> points,
                                   std::span<const XYPlotInterval> intervals) {
    // The axes track independently, so each can take the whole batch in turn.
    model_.xAxis().trackEach(points, [](const QPointF& p) { return p.x(); });
    // When intervals are present, the Y axis takes them into account along with the points.
    if (intervals.empty())
        model_.yAxis().trackEach(points, [](const QPointF& p) { return p.y(); });
    else
        model_.yAxis().trackEachWithIntervals(points, intervals);
    dataChanged();
}

void XYPlot::channelCleared() {
    dataChanged();
}

void XYPlot::channelAppearanceChanged() {
    model_.touch();
    lookChanged();
}

void XYPlot::dataChanged() {
    // While frozen, nothing is repainted, but the point count is still announced.
    if (!model_.isFrozen()) canvas_->requestRepaint();
    // Thousands of appends in one tick queue only one announcement, which runs once control
    // returns to the event loop.
    if (!announcePending_) {
        announcePending_ = true;
        QMetaObject::invokeMethod(this, &XYPlot::announcePointCount, Qt::QueuedConnection);
    }
}

void XYPlot::announcePointCount() {
    // The flag is cleared before emitting, so any changes made by a receiver queue a fresh
    // announcement.
    announcePending_ = false;
    const int count = model_.channel(0).count();
    emit pointCountChanged(count);
    notifyAccessibleValueChanged(this, count);
}

void XYPlot::lookChanged() {
    model_.touch();
    canvas_->update();
}

void XYPlot::refreshActions() {
    // Resume stays enabled while paused, and also whenever either axis has stopped tracking after
    // a zoom or pan.
    const bool following = model_.xAxis().isTracking() && model_.yAxis().isTracking();
    toolBar_->resume()->setEnabled(isPaused() || !following);
    toolBar_->pause()->setChecked(isPaused());
}

void XYPlot::paintFigure(QPainter& painter, bool screenLook) {
    paintPlot(painter, screenLook ? XYPlotTheme::dark() : XYPlotTheme::light());
}

bool XYPlot::writeFigureCsv(QIODevice& device) const {
    // Only channel 0's shown points and intervals go into the CSV.
    return writeXYPlotCsv(shownPoints(0), shownIntervals(0), device);
}

// The toolbar actions that talk to the operator through a dialog or the
// clipboard are those of every figure (plot_figure_dialogs.h).

void XYPlot::copyToClipboard() {
    copyPlotFigure(*this);
}

void XYPlot::editWithDialog() {
    XYPlotEditDialog dialog(this);
    dialog.setSettings(settings());
    if (dialog.exec() != QDialog::Accepted) return;
    if (const std::optional<XYPlotSettings> chosen = dialog.settings()) applySettings(*chosen);
}

void XYPlot::saveWithDialog() {
    savePlotFigureWithDialog(*this, this);
}

bool XYPlot::saveReportingErrors(const QString& path, const XYPlotSaveOptions& options) {
    return savePlotFigureReportingErrors(*this, this, path, options);
}

void XYPlot::printWithDialog() {
    printPlotFigureWithDialog(*this, this);
}
