/*
 * A bar display that keeps one level per bar in levels_ within the range minValue_ to maxValue_.
 * Its geometry is never stored: every call recomputes it through bars::layoutFor from the current
 * size, column count and frame widths. Painting builds two cached column images, all lit and all
 * unlit, with each tick coloured by its height. Each bar is then drawn as two slices of those
 * images, cut at its lit height. A level change repaints only its own bar, and only when its lit
 * tick count changes. A range, colour or bevel change repaints the whole widget. Level and range
 * changes also send an accessible value change.
 */
#include "bar_spectrum.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

BarSpectrum::BarSpectrum(QWidget* parent) : QWidget(parent) {
    // Qt's named colours equal the classic 16-colour palette these bars are known by.
    pairs_ = {ColorPair{QColor(0, 128, 0), QColor(0, 255, 0)},
              ColorPair{QColor(128, 128, 0), QColor(255, 255, 0)},
              ColorPair{QColor(128, 0, 0), QColor(255, 0, 0)}};
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The pairs must be set first. This creates the default eight bars, each at minValue_ (0).
    setColumns(8);
}

BarSpectrum::~BarSpectrum() = default;

void BarSpectrum::setColumns(int count) {
    count = std::max(count, 1);
    // Existing levels are kept. When growing, new bars take the current minValue_; when shrinking,
    // bars are dropped from the end.
    levels_.resize(static_cast<size_t>(count), minValue_);
    update();
}

void BarSpectrum::setMinValue(int value) {
    minValue_ = value;
    relevel();
}

void BarSpectrum::setMaxValue(int value) {
    maxValue_ = value;
    relevel();
}

void BarSpectrum::relevel() {
    update();
    notifyAccessibleValueChanged(this, accessibleValue());
}

int BarSpectrum::position(int bar) const {
    return bar >= 0 && bar < columns() ? levels_[static_cast<size_t>(bar)] : minValue_;
}

void BarSpectrum::setPosition(int bar, int level) {
    // Setting a bar to its current level returns early, with no repaint and no notification.
    if (bar < 0 || bar >= columns() || levels_[static_cast<size_t>(bar)] == level) return;
    const int litBefore = litTicks(bar);
    levels_[static_cast<size_t>(bar)] = level;
    // A level can change without changing the lit count. For example, with range 0..1000 and 146
    // ticks, levels 500 and 505 both give percent 50 and 73 lit ticks, so nothing is repainted,
    // but the value is still announced.
    if (litTicks(bar) != litBefore) update(barRect(bar));
    notifyAccessibleValueChanged(this, accessibleValue());
}

int BarSpectrum::litTicks(int bar) const {
    return bars::litTicks(position(bar), minValue_, maxValue_, ticksPerBar());
}

void BarSpectrum::setColorPair(int index, const QColor& low, const QColor& high) {
    pairs_.at(static_cast<size_t>(index)) = ColorPair{low, high};
    // A null image's size never equals the layout's column size, because barWidth is at least 1.
    // This forces refreshColumns to rebuild both images.
    litColumn_ = QImage(); // repainted with the new colours on the next paint
    update();
}

void BarSpectrum::setOuterBevel(bars::Bevel style, int width) {
    outerBevel_ = style;
    outerWidth_ = std::max(width, 0);
    update();
}

void BarSpectrum::setInnerBevel(bars::Bevel style, int width) {
    innerBevel_ = style;
    innerWidth_ = std::max(width, 0);
    update();
}

void BarSpectrum::setBorderWidth(int width) {
    borderWidth_ = std::max(width, 0);
    update();
}

QString BarSpectrum::accessibleText() const {
    QStringList levels;
    for (int level : levels_)
        levels << QString::number(level);
    return levels.join(u' ');
}

double BarSpectrum::accessibleValue() const {
    // levels_ is never empty, because setColumns clamps the count to at least 1. Dereferencing
    // max_element is therefore valid.
    return *std::max_element(levels_.begin(), levels_.end());
}

void BarSpectrum::refreshColumns(const bars::Layout& layout) const {
    const QSize size(layout.barWidth, layout.area.height());
    // Only the lit image's size is checked; both images are always rebuilt together, so they share
    // one size.
    if (litColumn_.size() == size) return;
    litColumn_ = QImage(size, QImage::Format_RGB32);
    unlitColumn_ = QImage(size, QImage::Format_RGB32);
    litColumn_.fill(Qt::black);
    unlitColumn_.fill(Qt::black);
    QPainter lit(&litColumn_);
    QPainter unlit(&unlitColumn_);
    for (int tick = 0; tick < layout.ticks; ++tick) {
        // Rows are measured from the area's top so they match gradientAt's rows. The gaps between
        // ticks keep the black fill.
        const int row = layout.tickRect(0, tick).top() - layout.area.top();
        const QRect line(0, row, size.width(), bars::kTickHeight);
        lit.fillRect(line, bars::gradientAt(row, size.height(), pairs_[0].high, pairs_[1].high,
                                            pairs_[2].high));
        unlit.fillRect(line, bars::gradientAt(row, size.height(), pairs_[0].low, pairs_[1].low,
                                              pairs_[2].low));
    }
}

void BarSpectrum::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const bars::Layout layout = this->layout();
    // The frame is skipped when the dirty region lies inside the area, as with setPosition's
    // per-bar updates.
    if (!layout.area.contains(event->rect())) paintFrame(painter);
    painter.fillRect(layout.area.intersected(event->rect()), Qt::black);
    refreshColumns(layout);
    for (int bar = 0; bar < columns(); ++bar)
        if (event->rect().intersects(layout.barRect(bar))) paintBar(painter, layout, bar);
}

void BarSpectrum::paintFrame(QPainter& painter) const {
    painter.fillRect(rect(), bars::kFaceColor);
    bars::drawBevel(painter, rect(), outerBevel_, outerWidth_);
    const int inset = outerWidth_ + borderWidth_;
    bars::drawBevel(painter, rect().adjusted(inset, inset, -inset, -inset), innerBevel_,
                    innerWidth_);
}

void BarSpectrum::paintBar(QPainter& painter, const bars::Layout& layout, int bar) const {
    const int lit = bars::litTicks(position(bar), minValue_, maxValue_, layout.ticks);
    const QRect column = layout.barRect(bar);
    // Rows from `split` down are lit; the gap above the top lit tick stays black either way.
    const int split = lit > 0 ? layout.tickRect(bar, lit - 1).top() : column.bottom() + 1;
    // With area top 5, height 291 and 3 lit ticks, tick 2's top is 291. This gives 286 unlit rows,
    // and a 5-row lit slice from image row 286.
    const int unlitRows = split - column.top();
    if (unlitRows > 0)
        painter.drawImage(column.topLeft(), unlitColumn_, QRect(0, 0, column.width(), unlitRows));
    if (unlitRows < column.height())
        painter.drawImage(QPoint(column.left(), split), litColumn_,
                          QRect(0, unlitRows, column.width(), column.height() - unlitRows));
    // The white tick is drawn over the lit slice, so the top lit tick always shows white.
    if (lit > 0) painter.fillRect(layout.tickRect(bar, lit - 1), Qt::white);
}
