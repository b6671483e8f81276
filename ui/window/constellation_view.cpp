/*
 * Plots received 16-QAM points over crosses at the sixteen reference points, keeping the last
 * kTicksShown ticks of points and fading the older ones. Points go into the live copy of a
 * HeldData; while paused, the shown copy is kept, and releasing it refits the axes. fitAxes
 * chooses a square extent from the largest finite coordinate. With the loupe checked, each point
 * is drawn pulled away from its decided point by the loupe's factor, joined to it by a line, and a
 * caption says so.
 */
#include "constellation_view.h"

#include <QAction>
#include <QPainter>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <cmath>

#include "cofdm/transmitter/symbol_mapper.h"
#include "display_scale.h"
#include "xy_plot_export.h"
#include "xy_plot_theme.h"
#include "xy_plot_toolbar.h"

namespace {

bool isFinite(const QPointF& p) {
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// The least of ±1.5, 2, 2.5, 3, 4, 5, 6, 8, 10, 15, 20, ... that holds `peak`
// with a marker's width to spare.
double fittingExtent(double peak) {
    // A 5 % margin. For example, a peak of 7 needs 7.35 and gets 8, and a peak of 9 needs 9.45 and
    // gets 10, found on the second decade with step 1.
    const double needed = peak * 1.05;
    if (!(needed > ConstellationView::kLeastExtent)) return ConstellationView::kLeastExtent;
    constexpr std::array<double, 8> kSteps{1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 6.0, 8.0};
    for (double decade = 1.0; decade < 1e300; decade *= 10.0) {
        for (double step : kSteps) {
            if (step * decade >= needed) return step * decade;
        }
    }
    // Reached only when no step of any decade below 1e300 holds the need; the need is then used
    // unrounded.
    return needed;
}

} // namespace

ConstellationView::ConstellationView(QWidget* parent) : ScopeView(parent, true) {
    toolBar()->addSeparator();
    // Toggling the action only repaints, through the connection below; the points are unchanged.
    loupe_ = toolBar()->addAction(QStringLiteral("Loupe"));
    loupe_->setObjectName(QStringLiteral("loupe"));
    loupe_->setCheckable(true);
    loupe_->setToolTip(QStringLiteral("Loupe : écart au point décidé agrandi dix fois"));
    if (auto* button = qobject_cast<QToolButton*>(toolBar()->widgetForAction(loupe_))) {
        // A word rather than an icon, light on the toolbar's black; reached
        // by Tab and pressed by Space or Enter as the other buttons are.
        button->setObjectName(QStringLiteral("loupeButton"));
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // A thin frame tells it is a button, not a caption; its own sheet
        // wins over the toolbar's, so the checked and focus frames are
        // repeated here.
        button->setStyleSheet(
            QStringLiteral("QToolButton { color: #e1e4e8; border-color: #50565c; }"
                           "QToolButton:checked { border-color: #2e8b2e; }"
                           "QToolButton:focus { border-color: #ffd24a; }"));
        // Tab focus only, so a mouse click does not take the focus away from the plot.
        button->setFocusPolicy(Qt::TabFocus);
        button->setAccessibleName(QStringLiteral("Loupe"));
        button->setAccessibleDescription(loupe_->toolTip());
        button->installEventFilter(toolBar());
        loupeButton_ = button;
    }
    connect(loupe_, &QAction::toggled, this, [this] { update(); });
    fitAxes();
}

void ConstellationView::resizeEvent(QResizeEvent* event) {
    // A button with a style sheet of its own keeps the font it was polished
    // with; the window's scaled font is given again with the new size.
    if (loupeButton_) loupeButton_->setFont(font());
    ScopeView::resizeEvent(event);
}

void ConstellationView::addTick(const std::vector<Point>& points) {
    // The newest tick goes to the back and the oldest leave from the front, so at most kTicksShown
    // ticks are kept.
    Ticks& ticks = ticks_.live();
    ticks.push_back(points);
    while (static_cast<int>(ticks.size()) > kTicksShown)
        ticks.pop_front();
    // While paused, only the live copy grows; the held picture and its axes stay as they were.
    if (isPaused()) return;
    fitAxes();
    dataChanged();
    // The accessible value is the number of points shown.
    notifyAccessibleValueChanged(this, pointCount());
}

void ConstellationView::clear() {
    ticks_.live().clear();
    if (isPaused()) return;
    fitAxes();
    dataChanged();
    notifyAccessibleValueChanged(this, 0);
}

void ConstellationView::holdData(bool held) {
    ticks_.hold(held);
    if (held) return;
    fitAxes();
    notifyAccessibleValueChanged(this, pointCount());
}

int ConstellationView::pointCount() const {
    int count = 0;
    for (const auto& tick : ticks_.shown())
        count += static_cast<int>(tick.size());
    return count;
}

bool ConstellationView::isLoupeOn() const {
    return loupe_->isChecked();
}

void ConstellationView::setLoupeOn(bool on) {
    loupe_->setChecked(on);
}

QString ConstellationView::accessibleText() const {
    return QStringLiteral("%1 points").arg(pointCount());
}

void ConstellationView::fitAxes() {
    double peak = 0.0;
    for (const auto& tick : ticks_.shown()) {
        for (const Point& point : tick) {
            // Non-finite points are left out here, so they cannot blow up the extent.
            if (!isFinite(point.received)) continue;
            peak = std::max({peak, std::abs(point.received.x()), std::abs(point.received.y())});
        }
    }
    extent_ = fittingExtent(peak);
    // At the usual extent the ticks mark the reference levels.
    const QList<double> ticks = extent_ == kLeastExtent ? QList<double>{-1.0, -0.3, 0.3, 1.0}
                                                        : niceTicks(-extent_, extent_);
    setAxes({-extent_, extent_, ticks, QStringLiteral("partie réelle / partie imaginaire")},
            {-extent_, extent_, ticks, QString()});
}

bool ConstellationView::writeFigureCsv(QIODevice& device) const {
    std::vector<double> cells;
    for (const auto& tick : ticks_.shown()) {
        for (const Point& point : tick) {
            cells.insert(cells.end(), {point.received.x(), point.received.y(), point.decided.x(),
                                       point.decided.y()});
        }
    }
    return writeCsvTable(device, "re;im;decided_re;decided_im", cells, 4);
}

void ConstellationView::paintReferences(QPainter& painter, const XYPlotTheme& theme) const {
    // A pen of width 0 is Qt's cosmetic one-pixel pen, whatever the scale.
    painter.setPen(QPen(theme.darkenTraces ? QColor(90, 90, 90) : QColor(200, 200, 200), 0));
    const qreal scale = displayScale(this);
    QFont small = font();
    // At least one pixel, so a very small scale cannot give a zero-sized font.
    small.setPixelSize(std::max(1, int(10 * scale)));
    painter.setFont(small);
    const qreal arm = 4 * scale;
    for (int value = 0; value < 16; ++value) {
        const cofdm::BitString pattern = cofdm::NibbleToBitString(value);
        // The mapper's result is unwrapped directly; every nibble from 0 to 15 is expected to have
        // a point.
        const cofdm::ComplexPoint point = cofdm::PatternPoint(pattern).value();
        const QPointF centre = toPixel(point.re, point.im);
        painter.drawLine(centre - QPointF(arm, 0), centre + QPointF(arm, 0));
        painter.drawLine(centre - QPointF(0, arm), centre + QPointF(0, arm));
        painter.drawText(centre + QPointF(arm + scale, -arm), QString::fromStdString(pattern));
    }
}

// Said in the figure itself, so that a saved picture tells it too.
void ConstellationView::paintLoupeCaption(QPainter& painter, const XYPlotTheme& theme) const {
    const qreal scale = displayScale(this);
    painter.setPen(theme.darkenTraces ? theme.text : QColor(255, 210, 74));
    const QRectF area = dataArea().adjusted(4 * scale, 2 * scale, -4 * scale, 0);
    painter.drawText(area, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("loupe : écart × 10"));
}

void ConstellationView::paintData(QPainter& painter, const XYPlotTheme& theme) {
    painter.setRenderHint(QPainter::Antialiasing);
    paintReferences(painter, theme);
    const qreal scale = displayScale(this);
    const qreal radius = 2.5 * scale;
    const bool loupe = isLoupeOn();
    const Ticks& ticks = ticks_.shown();
    const int count = static_cast<int>(ticks.size());
    for (int age = 0; age < count; ++age) {
        // The newest tick is drawn last and fully opaque; older ones fade out.
        QColor colour = theme.traceColour(QColor(255, 40, 40));
        // Integer division. With four ticks, the alphas run 93, 147, 201 and 255, from the oldest
        // to the newest.
        colour.setAlpha(40 + 215 * (age + 1) / count);
        painter.setBrush(colour);
        for (const Point& point : ticks[age]) {
            if (!isFinite(point.received)) continue;
            QPointF shown = point.received;
            // A point with no finite decision is drawn where it was received, even with the loupe
            // on.
            if (loupe && isFinite(point.decided)) {
                // The received point's offset from its decided point is multiplied by the loupe's
                // factor, so small errors become visible around each reference.
                shown = point.decided + kLoupeMagnification * (point.received - point.decided);
                painter.setPen(QPen(colour, scale));
                painter.drawLine(toPixel(point.decided.x(), point.decided.y()),
                                 toPixel(shown.x(), shown.y()));
            }
            painter.setPen(Qt::NoPen);
            painter.drawEllipse(toPixel(shown.x(), shown.y()), radius, radius);
        }
    }
    // Drawn after the points, so the caption stays on top of them.
    if (loupe) paintLoupeCaption(painter, theme);
}
