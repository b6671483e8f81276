/*
 * Keeps the LEDs' on/off state in a row-major list and draws them as squares centred in the
 * widget, at the scale displayScale gives. Setters clamp their input and re-layout or repaint only
 * when a value changes. Toggling one LED repaints just its square and reports the new lit count to
 * accessibility clients. Painting, partial updates and accessible item rectangles all take their
 * geometry from indicatorRect.
 */
#include "led_matrix.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "display_scale.h"

// rows_ and cols_ are declared before active_, so their defaults (1 x 8) size the initial list.
LedMatrix::LedMatrix(QWidget* parent) : QWidget(parent), active_(rows_ * cols_, false) {}

void LedMatrix::resizeGrid(int rows, int cols) {
    rows = std::max(rows, 1);
    cols = std::max(cols, 1);
    if (rows == rows_ && cols == cols_) return;
    // LEDs that stay on the grid keep their state.
    QList<bool> resized(rows * cols, false);
    for (int r = 0; r < std::min(rows, rows_); ++r)
        for (int c = 0; c < std::min(cols, cols_); ++c)
            resized[r * cols + c] = active_[r * cols_ + c];
    active_ = resized;
    rows_ = rows;
    cols_ = cols;
    relayout();
}

void LedMatrix::setColCount(int count) {
    resizeGrid(rows_, count);
}
void LedMatrix::setRowCount(int count) {
    resizeGrid(count, cols_);
}

static void assignAndRelayout(int& field, int value, LedMatrix* matrix) {
    // Equal values return early, so setting a property to its current value costs no layout pass
    // or repaint.
    if (field == value) return;
    field = value;
    matrix->updateGeometry();
    matrix->update();
}

void LedMatrix::setIndicatorWidth(int pixels) {
    assignAndRelayout(indicatorWidth_, std::max(pixels, 1), this);
}
void LedMatrix::setIndicatorHeight(int pixels) {
    assignAndRelayout(indicatorHeight_, std::max(pixels, 1), this);
}
void LedMatrix::setSpacingHorizontal(int pixels) {
    assignAndRelayout(spacingH_, std::max(pixels, 0), this);
}
void LedMatrix::setSpacingVertical(int pixels) {
    assignAndRelayout(spacingV_, std::max(pixels, 0), this);
}

void LedMatrix::setActiveColor(const QColor& color) {
    activeColor_ = color;
    update();
}

void LedMatrix::setInactiveColor(const QColor& color) {
    inactiveColor_ = color;
    update();
}

void LedMatrix::relayout() {
    updateGeometry();
    update();
}

bool LedMatrix::contains(int row, int col) const {
    return row >= 0 && row < rows_ && col >= 0 && col < cols_;
}

void LedMatrix::setIndicatorActive(int row, int col, bool active) {
    // An unchanged LED returns early, so no repaint or accessibility event fires for it.
    if (!contains(row, col) || active_[row * cols_ + col] == active) return;
    active_[row * cols_ + col] = active;
    update(indicatorRect(row, col));
    notifyAccessibleValueChanged(this, activeCount());
}

bool LedMatrix::indicatorActive(int row, int col) const {
    return contains(row, col) && active_[row * cols_ + col];
}

int LedMatrix::activeCount() const {
    return static_cast<int>(std::count(active_.begin(), active_.end(), true));
}

QRect LedMatrix::indicatorRect(int row, int col) const {
    // Sizes are in designed pixels; a scaled panel scales them all alike.
    const qreal scale = displayScale(this);
    const auto px = [scale](int designed) { return int(std::lround(designed * scale)); };
    const int indicatorWidth = px(indicatorWidth_);
    const int indicatorHeight = px(indicatorHeight_);
    // The spacing is the rounded slot-plus-gap less the rounded LED, so the pitch is rounded only
    // once; at scale 1.25 the defaults give 15-pixel LEDs with 10-pixel gaps.
    const int spacingH = px(indicatorWidth_ + spacingH_) - indicatorWidth;
    const int spacingV = px(indicatorHeight_ + spacingV_) - indicatorHeight;
    const int gridWidth = cols_ * indicatorWidth + (cols_ - 1) * spacingH;
    const int gridHeight = rows_ * indicatorHeight + (rows_ - 1) * spacingV;
    // The grid is centred; integer division sends an odd leftover pixel to the right and bottom.
    const int left = (width() - gridWidth) / 2 + col * (indicatorWidth + spacingH);
    const int top = (height() - gridHeight) / 2 + row * (indicatorHeight + spacingV);
    // Square whatever the slot's proportions, centred in it.
    const int side = std::min(indicatorWidth, indicatorHeight);
    return QRect(left + (indicatorWidth - side) / 2, top + (indicatorHeight - side) / 2, side,
                 side);
}

QString LedMatrix::accessibleText() const {
    const int lit = activeCount();
    // One lit LED of the default 8 reads "1 allumé sur 8"; zero also takes the singular.
    return QStringLiteral("%1 %2 sur %3")
        .arg(lit)
        .arg(lit > 1 ? QStringLiteral("allumés") : QStringLiteral("allumé"))
        .arg(rows_ * cols_);
}

QString LedMatrix::accessibleItemText(int index) const {
    return accessibleItemValue(index) > 0 ? QStringLiteral("allumé") : QStringLiteral("éteint");
}

double LedMatrix::accessibleItemValue(int index) const {
    // Item indices are row-major: with 8 columns, item 10 is row 1, column 2; indices past the
    // grid read as off.
    return indicatorActive(index / cols_, index % cols_) ? 1.0 : 0.0;
}

QRect LedMatrix::accessibleItemRect(int index) const {
    return indicatorRect(index / cols_, index % cols_);
}

QSize LedMatrix::sizeHint() const {
    // Uses designed, unscaled pixels and adds one spacing on each side: the defaults give 168 x
    // 28.
    return QSize(cols_ * indicatorWidth_ + (cols_ - 1) * spacingH_ + 2 * spacingH_,
                 rows_ * indicatorHeight_ + (rows_ - 1) * spacingV_ + 2 * spacingV_);
}

void LedMatrix::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < cols_; ++c) {
            const QRect square = indicatorRect(r, c);
            // Skips LEDs outside the dirty region, which pairs with the single-square update in
            // setIndicatorActive.
            if (event->rect().intersects(square)) paintLed(painter, square, active_[r * cols_ + c]);
        }
}

void LedMatrix::paintLed(QPainter& painter, const QRect& square, bool active) const {
    const QColor face = active ? activeColor_ : inactiveColor_;
    painter.fillRect(square, face);
    // A darker rim gives the LED an edge against a light panel.
    painter.setPen(face.darker(220));
    // Shrunk by one so the one-pixel outline stays inside the filled square.
    painter.drawRect(square.adjusted(0, 0, -1, -1));
    // The glint: a short bent line inside the top left corner, brighter when lit.
    const int inset = std::max(2, square.width() / 6);
    const int length = std::max(2, square.width() / 3);
    // A 12-pixel LED gets an inset of 2 and a 4-pixel glint; squares under 6 pixels wide get no
    // glint, since it would not fit.
    if (square.width() < 2 * inset + 2) return;
    painter.setPen(QColor(255, 255, 255, active ? 220 : 110));
    const QPoint corner = square.topLeft() + QPoint(inset, inset);
    const QPoint points[] = {corner + QPoint(0, length - 1), corner,
                             corner + QPoint(length - 1, 0)};
    painter.drawPolyline(points, 3);
}
