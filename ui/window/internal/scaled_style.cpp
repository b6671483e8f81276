/*
 * Overrides two style queries so that a handful of sizes grow or shrink with the displayScale of
 * the widget being asked about. Every other metric and sub-control is returned as the wrapped
 * style gives it.
 */
#include "scaled_style.h"

#include <cmath>

#include "display_scale.h"

int ScaledStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const {
    const int designed = QProxyStyle::pixelMetric(metric, option, widget);
    // Without a widget there is no scale to read, and zero or negative metrics are returned
    // unchanged.
    if (widget == nullptr || designed <= 0) return designed;
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
    case PM_LayoutHorizontalSpacing:
    case PM_LayoutVerticalSpacing: {
        const qreal scale = displayScale(widget);
        if (scale == 1.0) return designed;
        // The result is rounded and kept at 1 or more: a 13-pixel indicator at scale 1.5 gives
        // 19.5, which rounds to 20.
        return std::max(1, int(std::lround(designed * scale)));
    }
    default:
        return designed;
    }
}

QRect ScaledStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                  SubControl subControl, const QWidget* widget) const {
    const QRect designed = QProxyStyle::subControlRect(control, option, subControl, widget);
    if (control != CC_ComboBox || widget == nullptr) return designed;
    if (subControl != SC_ComboBoxArrow && subControl != SC_ComboBoxEditField) return designed;
    const qreal scale = displayScale(widget);
    if (scale == 1.0) return designed;
    // The arrow button keeps the right edge and takes a scaled width; the
    // text field gets what the arrow gives up, so a shrunk selector still
    // shows its whole caption.
    const QRect arrow = QProxyStyle::subControlRect(control, option, SC_ComboBoxArrow, widget);
    // For example, a 20-pixel arrow at scale 0.5 becomes 10, so freed is 10. Above scale 1 freed
    // is negative, so the arrow widens leftward and the field shrinks instead.
    const int freed = arrow.width() - std::max(1, int(std::lround(arrow.width() * scale)));
    if (subControl == SC_ComboBoxArrow) return designed.adjusted(freed, 0, 0, 0);
    return designed.adjusted(0, 0, freed, 0);
}
