/*
 * Provides the frame shared by the receiver window's displays: the toolbar, title, grid, tick
 * labels and zoom, while subclasses supply the data and its painting. The fitted axes from setAxes
 * are turned into the shown axes by applyZoom at the current zoom step. Pause makes the subclass
 * hold a copy of its data, and resume releases it and resets the zoom. All painting goes through
 * paintContents, both on screen and for figures, which are shifted up by the toolbar's height.
 */
#include "scope_view.h"

#include <QAction>
#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "display_scale.h"
#include "plot_figure_dialogs.h"
#include "xy_plot_theme.h"
#include "xy_plot_toolbar.h"

namespace {

// Room around the data area for the title and the tick labels.
constexpr double kLeftMargin = 44.0;
constexpr double kRightMargin = 10.0;
constexpr double kTopMargin = 22.0;
constexpr double kBottomMargin = 34.0;

const QColor kGridColour(0, 128, 0);

ScopeView::Axis zoomed(const ScopeView::Axis& fitted, int steps) {
    if (steps == 0) return fitted;
    ScopeView::Axis axis = fitted;
    const double centre = (fitted.min + fitted.max) / 2;
    // Each step halves the span about the centre: fitted [-2, 2] becomes [-1, 1] at step 1 and
    // [-8, 8] at step -2.
    const double half = (fitted.max - fitted.min) / 2 * std::pow(2.0, -steps);
    axis.min = centre - half;
    axis.max = centre + half;
    // Ticks are recomputed for the zoomed range, but never closer than the fitted axis's
    // leastStep.
    axis.ticks = ScopeView::niceTicks(axis.min, axis.max, fitted.leastStep);
    return axis;
}

} // namespace

ScopeView::ScopeView(QWidget* parent, bool squareAxes)
    : QWidget(parent), toolBar_(new XYPlotToolBar(this)), squareAxes_(squareAxes) {
    // The plot's mouse modes and its edit dialog act on XY plots only.
    for (QAction* unused :
         {toolBar_->axesMode(), toolBar_->zoomBox(), toolBar_->cursor(), toolBar_->edit()})
        unused->setVisible(false);
    const XYPlotToolBar* bar = toolBar_;
    connect(bar->resume(), &QAction::triggered, this, &ScopeView::resume);
    // The pause action is checkable, so unchecking it resumes.
    connect(bar->pause(), &QAction::triggered, this, [this](bool on) { on ? pause() : resume(); });
    connect(bar->zoomIn(), &QAction::triggered, this, &ScopeView::zoomIn);
    connect(bar->zoomOut(), &QAction::triggered, this, &ScopeView::zoomOut);
    connect(bar->copy(), &QAction::triggered, this, &ScopeView::copyToClipboard);
    connect(bar->save(), &QAction::triggered, this, &ScopeView::saveWithDialog);
    connect(bar->print(), &QAction::triggered, this, &ScopeView::printWithDialog);
    refreshActions();
}

void ScopeView::setTitle(const QString& title) {
    title_ = title;
    update();
}

void ScopeView::setAxes(const Axis& x, const Axis& y) {
    x_ = x;
    y_ = y;
    applyZoom();
}

void ScopeView::applyZoom() {
    shownX_ = zoomed(x_, zoomSteps_);
    shownY_ = zoomed(y_, zoomSteps_);
    update();
}

void ScopeView::dataChanged() {
    if (!paused_) update();
}

void ScopeView::pause() {
    if (paused_) return;
    paused_ = true;
    holdData(true);
    refreshActions();
}

void ScopeView::resume() {
    paused_ = false;
    // Resuming also forgets the zoom, which is why resume is enabled while zoomed, even when not
    // paused.
    zoomSteps_ = 0;
    holdData(false);
    applyZoom();
    refreshActions();
}

void ScopeView::zoomIn() {
    // Zooming is clamped between kMostZoomOut and kMostZoomIn; the buttons are disabled at each
    // end.
    zoomSteps_ = std::min(zoomSteps_ + 1, kMostZoomIn);
    applyZoom();
    refreshActions();
}

void ScopeView::zoomOut() {
    zoomSteps_ = std::max(zoomSteps_ - 1, kMostZoomOut);
    applyZoom();
    refreshActions();
}

void ScopeView::refreshActions() {
    toolBar_->resume()->setEnabled(paused_ || zoomSteps_ != 0);
    toolBar_->pause()->setChecked(paused_);
    toolBar_->zoomIn()->setEnabled(zoomSteps_ < kMostZoomIn);
    toolBar_->zoomOut()->setEnabled(zoomSteps_ > kMostZoomOut);
}

void ScopeView::copyToClipboard() {
    copyPlotFigure(*this);
}

void ScopeView::saveWithDialog() {
    savePlotFigureWithDialog(*this, this);
}

void ScopeView::printWithDialog() {
    printPlotFigureWithDialog(*this, this);
}

int ScopeView::figureTop() const {
    toolBar_->ensurePolished(); // its style sheet gives its height
    // A hidden toolbar takes no room, and the figure then starts at the top.
    return toolBar_->isHidden() ? 0 : toolBar_->sizeHint().height();
}

QSize ScopeView::figureSize() const {
    return {width(), std::max(0, height() - figureTop())};
}

void ScopeView::resizeEvent(QResizeEvent* event) {
    // The toolbar's height follows the scale: set it before taking the height.
    toolBar_->setScale(displayScale(this));
    // The toolbar covers the widget's full width above the figure.
    toolBar_->setGeometry(0, 0, width(), figureTop());
    QWidget::resizeEvent(event);
}

QRectF ScopeView::dataArea() const {
    // The margins hold text, so they grow with the window's scale.
    const qreal scale = displayScale(this);
    const double top = figureTop() + kTopMargin * scale;
    // At display scale 2, the left margin becomes 88 pixels.
    QRectF area(kLeftMargin * scale, top, width() - (kLeftMargin + kRightMargin) * scale,
                height() - top - kBottomMargin * scale);
    if (!squareAxes_ || area.width() <= 0 || area.height() <= 0) return area;
    const Axis& x = shownX_;
    const Axis& y = shownY_;
    // Example: a 400 by 200 area with both spans equal to 4 gives 50 pixels per unit, so the area
    // becomes a centred 200 by 200 square.
    const double perUnit =
        std::min(area.width() / (x.max - x.min), area.height() / (y.max - y.min));
    const QSizeF size((x.max - x.min) * perUnit, (y.max - y.min) * perUnit);
    return QRectF(area.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

QPointF ScopeView::toPixel(double x, double y) const {
    const QRectF area = dataArea();
    return {area.left() + (x - shownX_.min) / (shownX_.max - shownX_.min) * area.width(),
            area.bottom() - (y - shownY_.min) / (shownY_.max - shownY_.min) * area.height()};
}

QList<double> ScopeView::niceTicks(double min, double max, double leastStep) {
    QList<double> ticks;
    // An empty or inverted range, or a NaN bound, gives no ticks.
    if (!(max > min)) return ticks;
    const double rough = (max - min) / 5;
    const double decade = std::pow(10.0, std::floor(std::log10(rough)));
    double step = 10 * decade;
    for (double multiple : {1.0, 2.0, 5.0}) {
        // Example: for [0, 7], rough is 1.4 and the decade is 1, so step 2 gives ticks 0, 2, 4 and
        // 6. With a leastStep of 3, the ticks are 0, 3 and 6.
        if (multiple * decade >= rough) {
            step = multiple * decade;
            break;
        }
    }
    step = std::max(step, leastStep);
    // The small tolerances keep ticks that land on min or max despite rounding.
    for (double k = std::ceil(min / step - 1e-9); k * step <= max + step * 1e-9; ++k)
        ticks << (std::abs(k) < 0.5 ? 0.0 : k * step);
    return ticks;
}

QString ScopeView::tickLabel(Qt::Orientation, double value) const {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // Four significant digits, with no group separator.
    return locale.toString(value, 'g', 4);
}

XYPlotTheme ScopeView::screenTheme() const {
    // The window's face around a black data area with a green grid.
    XYPlotTheme theme = XYPlotTheme::dark();
    theme.background = palette().color(QPalette::Window);
    theme.frame = kGridColour;
    theme.text = Qt::black;
    return theme;
}

void ScopeView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintContents(painter, screenTheme());
}

void ScopeView::paintFigure(QPainter& painter, bool screenLook) {
    const XYPlotTheme theme = screenLook ? screenTheme() : XYPlotTheme::light();
    painter.save();
    // The background is filled in figure coordinates; the contents are then moved up by the
    // toolbar's height, so the toolbar is left out of the figure.
    painter.fillRect(QRect(QPoint(0, 0), figureSize()), theme.background);
    painter.translate(0, -figureTop());
    paintContents(painter, theme);
    painter.restore();
}

void ScopeView::paintContents(QPainter& painter, const XYPlotTheme& theme) {
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(theme.text);
    // The title sits in the top margin just under the toolbar, in bold.
    painter.drawText(QRectF(0, figureTop(), width(), kTopMargin * displayScale(this)),
                     Qt::AlignCenter, title_);
    painter.setFont(font());
    painter.fillRect(dataArea(), theme.dataArea);
    paintGrid(painter, theme);
    painter.save();
    // The data is clipped to the data area; the grid and its labels drawn before it lie outside
    // the clip.
    painter.setClipRect(dataArea());
    paintData(painter, theme);
    painter.restore();
}

void ScopeView::paintGrid(QPainter& painter, const XYPlotTheme& theme) const {
    const QRectF area = dataArea();
    const QFontMetricsF metrics(font());
    for (double x : shownX_.ticks) {
        // Only the pixel x is used, so any y value would do.
        const double px = toPixel(x, shownY_.min).x();
        painter.setPen(QPen(theme.grid, 0, Qt::DotLine));
        painter.drawLine(QPointF(px, area.top()), QPointF(px, area.bottom()));
        painter.setPen(theme.text);
        const QString label = tickLabel(Qt::Horizontal, x);
        painter.drawText(QPointF(px - metrics.horizontalAdvance(label) / 2,
                                 area.bottom() + metrics.ascent() + 2),
                         label);
    }
    for (double y : shownY_.ticks) {
        const double py = toPixel(shownX_.min, y).y();
        painter.setPen(QPen(theme.grid, 0, Qt::DotLine));
        painter.drawLine(QPointF(area.left(), py), QPointF(area.right(), py));
        painter.setPen(theme.text);
        const QString label = tickLabel(Qt::Vertical, y);
        // Labels sit right-aligned 4 pixels left of the area, vertically centred on their grid
        // line.
        painter.drawText(QPointF(area.left() - metrics.horizontalAdvance(label) - 4,
                                 py + metrics.ascent() / 2 - 1),
                         label);
    }
    painter.setPen(theme.text);
    // The x-axis title sits on the widget's bottom line, centred under the data area.
    painter.drawText(
        QRectF(area.left(), height() - metrics.height() - 1, area.width(), metrics.height()),
        Qt::AlignCenter, shownX_.title);
    painter.setPen(QPen(theme.frame, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area);
}
