/*
 * Stores a scale as a dynamic property, and reads it from the nearest widget up the parent chain
 * that has one.
 */
#include "display_scale.h"

#include <QVariant>
#include <QWidget>

namespace {

constexpr const char* kProperty = "displayScale";

} // namespace

qreal displayScale(const QWidget* widget) {
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        const QVariant scale = w->property(kProperty);
        // A widget without the property yields an invalid variant, so the search continues to its
        // parent.
        if (scale.isValid()) return scale.toReal();
    }
    return 1.0;
}

void setDisplayScale(QWidget* widget, qreal scale) {
    widget->setProperty(kProperty, scale);
}
