/*
 * Records the designed geometry of the client's controls once, then lays them out again at one
 * factor on every resize. captureDesign walks the children and keeps each widget's geometry; each
 * resize works out the factor, the centring offset, the display scale and the font, then moves
 * every recorded widget. Widgets deleted since the capture are skipped through their guarded
 * pointers.
 */
#include "scaled_panel.h"

#include <QFrame>
#include <QResizeEvent>
#include <cmath>

#include "display_scale.h"

ScaledPanel::ScaledPanel(QSize designed, QWidget* parent) : QWidget(parent), designed_(designed) {}

void ScaledPanel::captureDesign() {
    placed_.clear();
    designedFont_ = font();
    capture(this, true);
}

void ScaledPanel::capture(QWidget* parent, bool onPanel) {
    for (QObject* object : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(object);
        // Top-level windows parented here, such as dialogs, keep their own geometry.
        if (widget == nullptr || widget->isWindow()) continue;
        placed_.push_back({widget, widget->geometry(), onPanel});
        // Plain panels hold controls of the design; other widgets lay out their own parts.
        if (widget->metaObject() == &QFrame::staticMetaObject) capture(widget, false);
    }
}

qreal ScaledPanel::scaleToFit(QSize area) const {
    return std::min(area.width() / qreal(designed_.width()),
                    area.height() / qreal(designed_.height()));
}

void ScaledPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    applyScale();
}

QRect ScaledPanel::scaled(const QRect& designed) const {
    // Edges are scaled, not sizes: neighbours that touch keep touching.
    const auto at = [this](int coordinate) { return int(std::lround(coordinate * scale_)); };
    // Example at scale 1.5: a rect spanning x 0 to 9 maps to 0 to 14, and a neighbour starting at
    // 10 maps to 15, so no gap opens.
    return QRect(QPoint(at(designed.left()), at(designed.top())),
                 QPoint(at(designed.right() + 1) - 1, at(designed.bottom() + 1) - 1));
}

void ScaledPanel::applyScale() {
    // Before captureDesign has run, nothing is moved.
    if (placed_.empty()) return;
    scale_ = scaleToFit(size());
    // Example: a 1300 by 1060 area with a 650 by 1060 design gives a factor of 1 and an origin x
    // of 325.
    origin_ = QPoint(int((width() - std::lround(designed_.width() * scale_)) / 2),
                     int((height() - std::lround(designed_.height() * scale_)) / 2));
    setDisplayScale(this, scale_);
    QFont font = designedFont_;
    if (designedFont_.pixelSize() > 0) // rounded down: a caption never outgrows its label
        font.setPixelSize(std::max(1, int(std::floor(designedFont_.pixelSize() * scale_ + 1e-9))));
    else
        font.setPointSizeF(designedFont_.pointSizeF() * scale_);
    setFont(font);
    for (const Placed& placed : placed_) {
        if (placed.widget.isNull()) continue;
        const QRect r = scaled(placed.geometry);
        // Children of inner panels stay in their own parent's coordinates, so only direct children
        // are shifted by the margin.
        placed.widget->setGeometry(placed.onPanel ? r.translated(origin_) : r);
        placed.widget->update();
    }
}
